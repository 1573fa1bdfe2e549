#include "VerificaArchivio.h"

#include <algorithm>
#include <bit>

namespace {

using TIstogramma = std::array<qint32, TVerificaArchivio::Livelli>;

#if defined(__GNUC__) || defined(__clang__)
#define SEMPRE_IN_LINEA [[gnu::always_inline]] inline
#else
#define SEMPRE_IN_LINEA inline
#endif

// The hits of a combination: the population count of the intersection. At most 10.
struct TContaPresi {
    SEMPRE_IN_LINEA unsigned operator()(const TBitNumeri& c, const TBitNumeri& e) const {
        return static_cast<unsigned>(std::popcount(c.Basso & e.Basso) +
                                     std::popcount(c.Alto & e.Alto)) &
               15u;
    }
};

// Counts, for one draw, the combinations per hit. Four histograms side by side keep the
// increments from waiting on each other; they are summed at the end.
SEMPRE_IN_LINEA TIstogramma ContaLivelli(const TBitNumeri* colonne, std::size_t n,
                                         TBitNumeri estratti) {
    const TContaPresi conta;
    std::array<std::array<qint32, 16>, 4> parziali{};
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4) {
        ++parziali[0][conta(colonne[i], estratti)];
        ++parziali[1][conta(colonne[i + 1], estratti)];
        ++parziali[2][conta(colonne[i + 2], estratti)];
        ++parziali[3][conta(colonne[i + 3], estratti)];
    }
    for (; i < n; ++i)
        ++parziali[0][conta(colonne[i], estratti)];
    TIstogramma livelli{};
    for (std::size_t h = 0; h < livelli.size(); ++h)
        livelli[h] = parziali[0][h] + parziali[1][h] + parziali[2][h] + parziali[3][h];
    return livelli;
}

TIstogramma ContaLivelliPortabile(const TBitNumeri* colonne, std::size_t n, TBitNumeri estratti) {
    return ContaLivelli(colonne, n, estratti);
}

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define TORNAMATICA_POPCNT 1
// The same count compiled for the processor's population count instruction, taken where the
// processor has it (every x86-64 one since 2008); the build targets the plain instruction set.
__attribute__((target("popcnt"))) TIstogramma
ContaLivelliPopcnt(const TBitNumeri* colonne, std::size_t n, TBitNumeri estratti) {
    return ContaLivelli(colonne, n, estratti);
}

bool ConPopcnt() {
    static const bool c = __builtin_cpu_supports("popcnt");
    return c;
}
#endif

TIstogramma Livelli(const std::vector<TBitNumeri>& colonne, TBitNumeri estratti) {
#ifdef TORNAMATICA_POPCNT
    if (ConPopcnt())
        return ContaLivelliPopcnt(colonne.data(), colonne.size(), estratti);
#endif
    return ContaLivelliPortabile(colonne.data(), colonne.size(), estratti);
}

} // namespace

std::vector<TBitNumeri> BitDelleColonne(const TListaColonne& colonne) {
    std::vector<TBitNumeri> bit;
    bit.reserve(static_cast<std::size_t>(std::max(colonne.Conteggio(), 0)));
    for (const TNodoColonna* n = colonne.Testa(); n; n = n->Successivo) {
        TBitNumeri b;
        for (quint8 v : n->Colonna) {
            if (v == 0)
                break; // a combination ends at its first empty place
            b.Aggiungi(v);
        }
        bit.push_back(b);
    }
    return bit;
}

TBitNumeri BitDellaEstrazione(const TEstrazione& estrazione) {
    TBitNumeri b;
    for (int i = 0; i < estrazione.Quanti && i < TEstrazione::MassimoNumeri; ++i)
        b.Aggiungi(estrazione.Numeri[std::size_t(i)]);
    return b;
}

TVerificaArchivio VerificaSuArchivio(const std::vector<TBitNumeri>& colonne,
                                     const std::vector<TEstrazione>& estrazioni, int K,
                                     int minimoPremio) {
    TVerificaArchivio v;
    v.K = K;
    v.MinimoPremio = minimoPremio;
    v.Combinazioni = static_cast<qint64>(colonne.size());
    v.Migliore.reserve(estrazioni.size());
    v.PerLivello.reserve(estrazioni.size());
    qint64 serie = 0;
    for (const TEstrazione& e : estrazioni) {
        const TIstogramma livelli = Livelli(colonne, BitDellaEstrazione(e));
        int migliore = 0;
        for (int h = TVerificaArchivio::Livelli - 1; h > 0; --h)
            if (livelli[std::size_t(h)] > 0) {
                migliore = h;
                break;
            }
        for (std::size_t h = 0; h < livelli.size(); ++h)
            v.Totali[h] += livelli[h];
        ++v.EstrazioniPerMigliore[std::size_t(migliore)];
        if (migliore >= minimoPremio && !colonne.empty()) {
            ++v.EstrazioniPremiate;
            serie = 0;
        } else {
            v.SerieSenzaPremi = std::max(v.SerieSenzaPremi, ++serie);
        }
        v.Migliore.push_back(static_cast<quint8>(migliore));
        v.PerLivello.push_back(livelli);
    }
    return v;
}

TVerificaArchivio VerificaSuArchivio(const TListaColonne& colonne,
                                     const std::vector<TEstrazione>& estrazioni, int K,
                                     int minimoPremio) {
    return VerificaSuArchivio(BitDelleColonne(colonne), estrazioni, K, minimoPremio);
}

std::vector<TStatisticaNumero> StatisticheNumeri(const std::vector<TEstrazione>& estrazioni,
                                                 int K) {
    constexpr int Numeri = 90;
    std::vector<TStatisticaNumero> s(Numeri);
    std::array<qint64, Numeri + 1> ultima{}; // the draw after its last (1-based), 0 for never
    const qint64 tutte = static_cast<qint64>(estrazioni.size());
    for (qint64 i = 0; i < tutte; ++i) {
        const TEstrazione& e = estrazioni[std::size_t(i)];
        for (int k = 0; k < e.Quanti && k < TEstrazione::MassimoNumeri; ++k) {
            const int n = e.Numeri[std::size_t(k)];
            if (n < 1 || n > Numeri)
                continue;
            TStatisticaNumero& x = s[std::size_t(n - 1)];
            if (ultima[std::size_t(n)] == i + 1)
                continue; // a number the draw holds twice counts once
            ++x.Uscite;
            x.RitardoMassimo = std::max(x.RitardoMassimo, i - ultima[std::size_t(n)]);
            ultima[std::size_t(n)] = i + 1;
        }
    }
    for (int n = 1; n <= Numeri; ++n) {
        TStatisticaNumero& x = s[std::size_t(n - 1)];
        x.Numero = n;
        x.RitardoAttuale = tutte - ultima[std::size_t(n)];
        x.RitardoMassimo = std::max(x.RitardoMassimo, x.RitardoAttuale);
        x.Frequenza = tutte > 0 ? double(x.Uscite) / double(tutte) : 0.0;
        x.FrequenzaAttesa = double(K) / Numeri;
    }
    return s;
}
