#include "ControlloEstrazione.h"

#include "CatalogoPersonale.h"
#include "FileGioco.h"
#include "base/ErroreProgramma.h"
#include "base/Lingua.h"

#include <QFile>

namespace {

[[noreturn]] void Rifiuta(const QString& motivo) {
    throw EErroreIO(motivo);
}

[[noreturn]] void Illeggibile() {
    Rifiuta(Traduci(QStringLiteral("Errore durante il caricamento del file")) + u'.');
}

} // namespace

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
    // One pass over the list's runs of combinations, its counts held in locals. The drawn
    // numbers are gathered as they are met; only when two or more are drawn can one of them
    // stand in two places, and count once (as NumeriPresi counts).
    std::array<qint64, 11> conti{};
    qint32 inizio = 0;
    colonne.PerOgniTratto([&](const TNodoColonna* primo, qint32 quanti) {
        const TNumeriEstratti tabella = estratto;
        for (qint32 i = 0; i < quanti; ++i) {
            const TColonna& colonna = primo[i].Colonna;
            std::array<quint8, 11> colpiti{};
            int presi = 0;
            for (quint8 v : colonna) {
                if (v == 0)
                    break;
                colpiti[std::size_t(presi)] = v;
                presi += tabella[v];
            }
            if (presi >= 2) {
                int diversi = 0;
                for (int a = 0; a < presi; ++a) {
                    bool nuovo = true;
                    for (int b = 0; b < a; ++b)
                        nuovo &= colpiti[std::size_t(a)] != colpiti[std::size_t(b)];
                    diversi += nuovo;
                }
                presi = diversi;
            }
            ++conti[std::size_t(presi)];
            if (presi >= minimo) {
                esito.Vincenti.push_back(inizio + i);
                esito.PresiVincenti.push_back(static_cast<quint8>(presi));
            }
        }
        inizio += quanti;
    });
    esito.Combinazioni = conti;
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

bool GaranziaNonRispettata(const TEsitoEstrazione& esito,
                           const std::optional<TGaranziaSistema>& garanzia) {
    return garanzia && esito.NumeriGiocatoreEstratti >= garanzia->m &&
           esito.Migliore() < garanzia->t;
}

TGiocata LeggiGiocata(const QString& file, int K) {
    QFile giocata(file);
    qint32 versione = 0, gioco = 0;
    QString nome;
    TCombinazione numeri;
    try {
        if (!giocata.open(QIODevice::ReadOnly) ||
            !LeggiIntestazioneGioco(giocata, versione, gioco) || gioco < 0 || gioco > 2 ||
            !LeggiNomeSistema(giocata, nome) || !numeri.LeggiDaFile(giocata))
            Illeggibile();
    } catch (const EErroreIO&) { // a failure of the disk itself
        Illeggibile();
    }
    if (gioco + 5 != K)
        Rifiuta(Traduci(QStringLiteral("La giocata è di un altro tipo di sistemi")) + u'.');

    // Only a system the catalogue lists, under exactly that name: a name that leads out of
    // the folder or to a device is no system of the catalogue. One that cannot be played (its
    // name states no count of numbers) is none either.
    const std::optional<QStringList> catalogo = ElencoCatalogo(K);
    const int N = catalogo && catalogo->contains(nome) ? DecodificaSistema(nome, K).Numeri : 0;
    if (N < 1)
        Rifiuta(Traduci(QStringLiteral("Sistema non trovato")) + u'.');

    // The boxes would show the numbers by place, a number below 1 as an empty box.
    TGiocata letta;
    letta.Percorso = PercorsoVoce(nome, K);
    letta.NomeSistema = nome;
    for (int k = 1; k <= N; ++k) {
        const int numero = numeri.Numero(k);
        const QString errore =
            NumeroRifiutato(numero >= 1 ? std::optional<int>(numero) : std::nullopt, letta.Numeri);
        if (!errore.isEmpty())
            Rifiuta(errore);
        letta.Numeri.Totale = static_cast<qint16>(k);
        letta.Numeri.ImpostaNumero(k, static_cast<qint16>(numero));
    }
    return letta;
}
