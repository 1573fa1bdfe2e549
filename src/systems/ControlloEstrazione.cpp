#include "ControlloEstrazione.h"

int TEsitoEstrazione::Migliore() const {
    for (int h = static_cast<int>(Combinazioni.size()) - 1; h > 0; --h)
        if (Combinazioni[std::size_t(h)] > 0)
            return h;
    return 0;
}

TEsitoEstrazione ControllaEstrazione(const TListaColonne& colonne, const std::vector<int>& estratti,
                                     const TCombinazione& numeriGiocatore, int minimo) {
    // One byte per value a place can hold: 1 for a drawn number. Place value 0 is no number.
    std::array<quint8, 256> estratto{};
    for (int n : estratti)
        if (n >= 1 && n <= 255)
            estratto[std::size_t(n)] = 1;
    TEsitoEstrazione esito;
    esito.Minimo = minimo;
    qint32 posto = 0;
    for (const TNodoColonna* n = colonne.Testa(); n; n = n->Successivo, ++posto) {
        int presi = 0;
        for (quint8 v : n->Colonna) {
            if (v == 0)
                break; // a combination ends at its first empty place
            presi += estratto[v];
        }
        ++esito.Combinazioni[std::size_t(presi)];
        if (presi >= minimo) {
            esito.Vincenti.push_back(posto);
            esito.PresiVincenti.push_back(static_cast<quint8>(presi));
        }
    }
    for (int p = 1; p <= numeriGiocatore.PostiInUso(); ++p) {
        const int numero = numeriGiocatore.Numero(p);
        esito.NumeriGiocatoreEstratti +=
            numero >= 1 && numero <= 255 && estratto[std::size_t(numero)];
    }
    return esito;
}
