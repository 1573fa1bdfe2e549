#include "Condizioni.h"

#include "base/Lingua.h"

#include <algorithm>

bool TCondizioni::Nessuna() const {
    if (Somma.Attiva || Dispari.Attiva || Bassi.Attiva || Consecutivi.Attiva || PerDecina.Attiva ||
        StessaFinale.Attiva)
        return false;
    return Gruppi.empty();
}

QString ErroreCondizioni(const TCondizioni& condizioni) {
    const TIntervalloCondizione* intervalli[] = {&condizioni.Somma, &condizioni.Dispari,
                                                 &condizioni.Bassi, &condizioni.Consecutivi};
    for (const TIntervalloCondizione* intervallo : intervalli)
        if (intervallo->Attiva && intervallo->Minimo > intervallo->Massimo)
            return Traduci(QStringLiteral("Il valore minimo di una condizione supera il massimo."));
    if (static_cast<int>(condizioni.Gruppi.size()) > TCondizioni::GruppiMassimi)
        return Traduci(QStringLiteral("Troppi gruppi di numeri."));
    for (const TGruppoNumeri& gruppo : condizioni.Gruppi) {
        if (gruppo.Numeri.empty())
            return Traduci(QStringLiteral("Un gruppo non ha numeri."));
        if (gruppo.Minimo > gruppo.Massimo)
            return Traduci(QStringLiteral("Il valore minimo di una condizione supera il massimo."));
    }
    return {};
}

TCondizioni CondizioniSuNumeri(TCondizioni condizioni, const std::vector<int>& numeri) {
    for (TGruppoNumeri& gruppo : condizioni.Gruppi)
        std::erase_if(gruppo.Numeri, [&numeri](int n) {
            return !std::binary_search(numeri.begin(), numeri.end(), n);
        });
    std::erase_if(condizioni.Gruppi, [](const TGruppoNumeri& g) { return g.Numeri.empty(); });
    return condizioni;
}

TMisureColonna MisuraColonna(const TColonna& colonna, int ultimoBasso) {
    TMisureColonna misure;
    std::array<int, 10> decine{}, finali{};
    std::array<bool, 256> presente{};
    for (quint8 n : colonna) {
        if (n == 0)
            break;
        misure.Somma += n;
        misure.Dispari += n % 2;
        misure.Bassi += n <= ultimoBasso;
        misure.MassimoDecina = std::max(misure.MassimoDecina, ++decine[std::min(n / 10, 9)]);
        misure.MassimoFinale = std::max(misure.MassimoFinale, ++finali[n % 10]);
        presente[n] = true;
    }
    for (int n = 1, fila = 0; n < 256; ++n) {
        fila = presente[std::size_t(n)] ? fila + 1 : 0;
        misure.Consecutivi = std::max(misure.Consecutivi, fila);
    }
    return misure;
}

namespace {

constexpr quint64 BitAlti = 0x8080808080808080ull;

// The counters' places: word and byte.
struct TPosto {
    int Parola;
    int Byte;
};
TPosto PostoDecina(int d) {
    return d < 8 ? TPosto{0, d} : TPosto{1, d - 8};
}
constexpr TPosto PostoDispari{1, 2};
constexpr TPosto PostoBassi{1, 3};
TPosto PostoFinale(int c) {
    return c < 8 ? TPosto{2, c} : TPosto{1, 4 + c - 8};
}
TPosto PostoGruppo(int g) {
    return TPosto{3 + g / 8, g % 8};
}

quint64 InByte(int byte, int valore) {
    return quint64(static_cast<quint8>(valore)) << (8 * byte);
}

} // namespace

TFiltroCondizioni::TFiltroCondizioni(const TCondizioni& condizioni) {
    libero_ = condizioni.Nessuna();
    sommaAttiva_ = condizioni.Somma.Attiva;
    sommaMinima_ = condizioni.Somma.Minimo;
    sommaMassima_ = condizioni.Somma.Massimo;
    consecutiviAttivi_ = condizioni.Consecutivi.Attiva;
    consecutiviMinimi_ = condizioni.Consecutivi.Minimo;
    consecutiviMassimi_ = condizioni.Consecutivi.Massimo;

    const int gruppi =
        std::min(static_cast<int>(condizioni.Gruppi.size()), TCondizioni::GruppiMassimi);
    for (int n = 1; n < 256; ++n) {
        TParole& t = contatori_[std::size_t(n)];
        auto aggiungi = [&t](TPosto posto) {
            t[std::size_t(posto.Parola)] |= InByte(posto.Byte, 1);
        };
        aggiungi(PostoDecina(std::min(n / 10, 9)));
        aggiungi(PostoFinale(n % 10));
        if (n % 2)
            aggiungi(PostoDispari);
        if (n <= condizioni.UltimoBasso())
            aggiungi(PostoBassi);
        for (int g = 0; g < gruppi; ++g) {
            const std::vector<int>& numeri = condizioni.Gruppi[std::size_t(g)].Numeri;
            if (std::find(numeri.begin(), numeri.end(), n) != numeri.end())
                aggiungi(PostoGruppo(g));
        }
    }

    // Every byte starts as "no least, no most"; the conditions that are on narrow theirs. A
    // least above 10 or a most below 0 can never be met, and stay so within the byte.
    std::array<std::array<int, 8>, Parole> minimi{}, massimi{};
    for (auto& parola : massimi)
        parola.fill(127);
    auto imposta = [&](TPosto posto, int minimo, int massimo) {
        minimi[std::size_t(posto.Parola)][std::size_t(posto.Byte)] = std::clamp(minimo, 0, 11);
        massimi[std::size_t(posto.Parola)][std::size_t(posto.Byte)] = std::clamp(massimo, -1, 127);
    };
    if (condizioni.Dispari.Attiva)
        imposta(PostoDispari, condizioni.Dispari.Minimo, condizioni.Dispari.Massimo);
    if (condizioni.Bassi.Attiva)
        imposta(PostoBassi, condizioni.Bassi.Minimo, condizioni.Bassi.Massimo);
    if (condizioni.PerDecina.Attiva)
        for (int d = 0; d < 10; ++d)
            imposta(PostoDecina(d), 0, condizioni.PerDecina.Massimo);
    if (condizioni.StessaFinale.Attiva)
        for (int c = 0; c < 10; ++c)
            imposta(PostoFinale(c), 0, condizioni.StessaFinale.Massimo);
    for (int g = 0; g < gruppi; ++g)
        imposta(PostoGruppo(g), condizioni.Gruppi[std::size_t(g)].Minimo,
                condizioni.Gruppi[std::size_t(g)].Massimo);
    for (int w = 0; w < Parole; ++w)
        for (int b = 0; b < 8; ++b) {
            aggiuntaMinimo_[std::size_t(w)] |=
                InByte(b, 128 - minimi[std::size_t(w)][std::size_t(b)]);
            aggiuntaMassimo_[std::size_t(w)] |=
                InByte(b, 127 - massimi[std::size_t(w)][std::size_t(b)]);
        }
}

bool TFiltroCondizioni::Ammessa(const TColonna& colonna) const {
    if (libero_)
        return true;
    TParole conti{};
    int somma = 0;
    quint64 bassi = 0, alti = 0; // numbers 0-63 and 64-127, for the runs
    for (quint8 n : colonna) {
        if (n == 0)
            break;
        somma += n;
        const TParole& t = contatori_[n];
        for (int w = 0; w < Parole; ++w)
            conti[std::size_t(w)] += t[std::size_t(w)];
        const quint64 bit = quint64(1) << (n & 63);
        bassi |= n < 64 ? bit : 0;
        alti |= n >= 64 && n < 128 ? bit : 0;
    }
    // A byte holds at most 10, so no addition carries into the next byte.
    quint64 mancanti = 0, eccessi = 0;
    for (int w = 0; w < Parole; ++w) {
        mancanti |= ~(conti[std::size_t(w)] + aggiuntaMinimo_[std::size_t(w)]) & BitAlti;
        eccessi |= (conti[std::size_t(w)] + aggiuntaMassimo_[std::size_t(w)]) & BitAlti;
    }
    if (mancanti | eccessi)
        return false;
    if (sommaAttiva_ && (somma < sommaMinima_ || somma > sommaMassima_))
        return false;
    if (consecutiviAttivi_) {
        // Each step keeps the numbers whose predecessor is kept: as many steps as the longest run.
        int fila = 0;
        while (bassi | alti) {
            alti &= (alti << 1) | (bassi >> 63);
            bassi &= bassi << 1;
            ++fila;
        }
        if (fila < consecutiviMinimi_ || fila > consecutiviMassimi_)
            return false;
    }
    return true;
}

qint64 ApplicaCondizioni(const TListaColonne& base, const TCondizioni& condizioni,
                         TListaColonne* uscita) {
    const TFiltroCondizioni filtro(condizioni);
    qint64 ammesse = 0;
    // The list's runs of combinations, each walked as an array.
    base.PerOgniTratto([&](const TNodoColonna* primo, qint32 quanti) {
        for (qint32 i = 0; i < quanti; ++i)
            if (filtro.Ammessa(primo[i].Colonna)) {
                ++ammesse;
                if (uscita)
                    uscita->Aggiungi(primo[i].Colonna);
            }
    });
    return ammesse;
}
