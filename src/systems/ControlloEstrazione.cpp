#include "ControlloEstrazione.h"

int TEsitoEstrazione::Migliore() const {
    for (int h = static_cast<int>(Combinazioni.size()) - 1; h > 0; --h)
        if (Combinazioni[std::size_t(h)] > 0)
            return h;
    return 0;
}

TNumeriEstratti SegnaEstratti(const std::vector<int>& estratti) {
    TNumeriEstratti estratto{};
    for (int n : estratti)
        if (n >= 1 && n <= 255)
            estratto[std::size_t(n)] = true;
    return estratto;
}

int NumeriPresi(const TColonna& colonna, const TNumeriEstratti& estratto) {
    int presi = 0;
    for (std::size_t i = 0; i < colonna.size() && colonna[i] != 0; ++i) {
        if (!estratto[colonna[i]])
            continue;
        bool giaContato = false; // the same number in an earlier place
        for (std::size_t j = 0; j < i && !giaContato; ++j)
            giaContato = colonna[j] == colonna[i];
        presi += !giaContato;
    }
    return presi;
}

TEsitoEstrazione ControllaEstrazione(const TListaColonne& colonne, const std::vector<int>& estratti,
                                     const TCombinazione& numeriGiocatore, int minimo) {
    const TNumeriEstratti estratto = SegnaEstratti(estratti);
    TEsitoEstrazione esito;
    esito.Minimo = minimo;
    qint32 posto = 0;
    for (const TNodoColonna* n = colonne.Testa(); n; n = n->Successivo, ++posto) {
        const int presi = NumeriPresi(n->Colonna, estratto);
        ++esito.Combinazioni[std::size_t(presi)];
        if (presi >= minimo) {
            esito.Vincenti.push_back(posto);
            esito.PresiVincenti.push_back(static_cast<quint8>(presi));
        }
    }
    // The player's numbers are different from one another when they passed the boxes; a
    // number repeated all the same is one number drawn.
    TNumeriEstratti contato{};
    for (int p = 1; p <= numeriGiocatore.PostiInUso(); ++p) {
        const int numero = numeriGiocatore.Numero(p);
        if (numero >= 1 && numero <= 255 && estratto[std::size_t(numero)] &&
            !contato[std::size_t(numero)]) {
            contato[std::size_t(numero)] = true;
            ++esito.NumeriGiocatoreEstratti;
        }
    }
    return esito;
}
