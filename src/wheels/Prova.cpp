// Proving a guarantee and counting prize tiers over every draw.
#include "Insiemi.h"
#include "Ruota.h"

#include <algorithm>
#include <array>
#include <bit>
#include <functional>
#include <optional>
#include <vector>

namespace ruote {

using namespace insiemi;

namespace {

// Marking t-subsets is affordable up to this many of them (128 MB of bits).
constexpr std::uint64_t SottoinsiemiMassimi = std::uint64_t(1) << 30;

// The set of colex rank `rango` among the k-sets.
Insieme Disranga(std::uint64_t rango, int k) {
    Insieme insieme = 0;
    int p = NumeriMassimi;
    for (int i = k; i >= 1; --i) {
        while (binomiali.c[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)] > rango)
            --p;
        rango -= binomiali.c[static_cast<std::size_t>(p)][static_cast<std::size_t>(i)];
        insieme |= Insieme(1) << p;
    }
    return insieme;
}

void Buco(Esito& esito, Insieme estrazione, int esempiMassimi) {
    ++esito.Buchi;
    if (static_cast<int>(esito.Esempi.size()) < esempiMassimi)
        esito.Esempi.push_back(estrazione);
}

// Every draw against the combinations, until enough of them hold t of its numbers.
CON_POPCNT Esito Scorrendo(const Sistema& sistema, const Garanzia& garanzia, int esempiMassimi) {
    Esito esito;
    const std::vector<Insieme>& blocchi = sistema.Blocchi;
    const std::size_t b = blocchi.size();
    std::size_t ultimo = 0; // neighbouring draws tend to be covered by the same combination
    PerOgniSottoinsieme(sistema.N, garanzia.m, [&](Insieme estrazione) {
        ++esito.Estrazioni;
        int volte = 0;
        std::size_t primo = ultimo;
        for (std::size_t i = 0; i < b && volte < garanzia.volte; ++i) {
            const std::size_t j = ultimo + i < b ? ultimo + i : ultimo + i - b;
            if (std::popcount(blocchi[j] & estrazione) >= garanzia.t && ++volte == 1)
                primo = j;
        }
        ultimo = primo; // moved only after the scan, so that no combination counts twice
        if (volte < garanzia.volte)
            Buco(esito, estrazione, esempiMassimi);
    });
    return esito;
}

// How many times each t-set stands inside a combination, by rank, counted up to `volte`.
std::vector<std::uint8_t> Segna(const Sistema& sistema, int t, int volte) {
    std::vector<std::uint8_t> segnati(Binomiale(sistema.N, t), 0);
    for (Insieme blocco : sistema.Blocchi)
        PerOgniSottoinsiemeDi(blocco, t, [&](Insieme parte) {
            std::uint8_t& c = segnati[Rango(parte)];
            if (c < volte)
                ++c;
        });
    return segnati;
}

// "t if t": every t-set must be marked often enough.
Esito SegnandoSottoinsiemi(const Sistema& sistema, const Garanzia& garanzia, int esempiMassimi) {
    Esito esito;
    const std::vector<std::uint8_t> segnati = Segna(sistema, garanzia.t, garanzia.volte);
    esito.Estrazioni = segnati.size();
    for (std::size_t r = 0; r < segnati.size(); ++r)
        if (segnati[r] < garanzia.volte)
            Buco(esito, Disranga(r, garanzia.t), esempiMassimi);
    return esito;
}

// "t if m", once: the draws are built number by number in increasing order; as soon as the
// numbers taken so far hold a marked t-set, every draw that starts with them is covered and is
// counted without being visited.
class PerPrefissi {
public:
    PerPrefissi(const Sistema& sistema, const Garanzia& garanzia, int esempiMassimi)
        : N_(sistema.N), t_(garanzia.t), m_(garanzia.m), esempiMassimi_(esempiMassimi),
          segnati_(Segna(sistema, garanzia.t, 1)), ranghi_(static_cast<std::size_t>(t_)) {
        ranghi_[0].push_back(0);
    }

    Esito Prova() {
        esito_.Estrazioni = Binomiale(N_, m_);
        Visita(0, 0, 0);
        return esito_;
    }

private:
    // `presi` holds d numbers, all below `da`, and no marked t-set.
    void Visita(int da, int d, Insieme presi) {
        for (int x = da; x <= N_ - (m_ - d); ++x) {
            const std::uint64_t conX = binomiali.c[static_cast<std::size_t>(x)][t_];
            bool coperta = false;
            if (d >= t_ - 1)
                for (std::uint64_t r : ranghi_[static_cast<std::size_t>(t_ - 1)])
                    if (segnati_[r + conX]) {
                        coperta = true;
                        break;
                    }
            if (coperta)
                continue; // all C(N - 1 - x, m - d - 1) draws that go on from here
            const Insieme conQuesto = presi | (Insieme(1) << x);
            if (d + 1 == m_) {
                Buco(esito_, conQuesto, esempiMassimi_);
                continue;
            }
            // The (r)-sets of the numbers taken, x included, for r < t.
            std::array<std::size_t, 9> prima{};
            for (int r = std::min(d + 1, t_ - 1); r >= 1; --r) {
                auto& questi = ranghi_[static_cast<std::size_t>(r)];
                const auto& minori = ranghi_[static_cast<std::size_t>(r - 1)];
                prima[static_cast<std::size_t>(r)] = questi.size();
                const std::uint64_t aggiunta = binomiali.c[static_cast<std::size_t>(x)][r];
                for (std::size_t i = 0, n = minori.size(); i < n; ++i)
                    questi.push_back(minori[i] + aggiunta);
            }
            Visita(x + 1, d + 1, conQuesto);
            for (int r = std::min(d + 1, t_ - 1); r >= 1; --r)
                ranghi_[static_cast<std::size_t>(r)].resize(prima[static_cast<std::size_t>(r)]);
        }
    }

    const int N_, t_, m_, esempiMassimi_;
    const std::vector<std::uint8_t> segnati_;
    std::vector<std::vector<std::uint64_t>> ranghi_;
    Esito esito_;
};

// Rough work of each method, to pick the cheaper one.
bool SiPuoSegnare(const Sistema& sistema, const Garanzia& g) {
    return g.t >= 1 && g.t <= 8 && g.m <= 8 && g.t <= g.m && g.m <= sistema.N && sistema.N <= 64 &&
           g.volte <= 255 && (g.m == g.t || g.volte == 1) &&
           Binomiale(sistema.N, g.t) <= SottoinsiemiMassimi;
}

bool MeglioSegnare(const Sistema& sistema, const Garanzia& g) {
    if (!SiPuoSegnare(sistema, g))
        return false;
    const double blocchi = static_cast<double>(sistema.Blocchi.size());
    const double segnare = blocchi * static_cast<double>(Binomiale(sistema.K, g.t)) +
                           static_cast<double>(Binomiale(sistema.N, g.t));
    const double scorrere = static_cast<double>(Binomiale(sistema.N, g.m)) * (blocchi + 3) / 4;
    return segnare < scorrere;
}

Esito Segnando(const Sistema& sistema, const Garanzia& garanzia, int esempiMassimi) {
    if (garanzia.m == garanzia.t)
        return SegnandoSottoinsiemi(sistema, garanzia, esempiMassimi);
    return PerPrefissi(sistema, garanzia, esempiMassimi).Prova();
}

} // namespace

Esito Verifica(const Sistema& sistema, const Garanzia& garanzia, int esempiMassimi) {
    return MeglioSegnare(sistema, garanzia) ? Segnando(sistema, garanzia, esempiMassimi)
                                            : Scorrendo(sistema, garanzia, esempiMassimi);
}

Esito VerificaScorrendo(const Sistema& sistema, const Garanzia& garanzia, int esempiMassimi) {
    return Scorrendo(sistema, garanzia, esempiMassimi);
}

std::optional<Esito> VerificaSegnando(const Sistema& sistema, const Garanzia& garanzia,
                                      int esempiMassimi) {
    if (!SiPuoSegnare(sistema, garanzia))
        return std::nullopt;
    return Segnando(sistema, garanzia, esempiMassimi);
}

namespace {

// The best hit of every draw of up to K numbers, in one walk: draws grow number by number in
// increasing order, and adding x can only raise the best hit through the combinations that hold
// x. How many of the draw's numbers each combination holds is kept bit-sliced: bit p of every
// combination's count in one row of words, so a count is raised for all the combinations holding
// x, and their highest count found, a word of 64 combinations at a time.
class ContaLivelli {
public:
    ContaLivelli(const Sistema& sistema,
                 const std::function<bool(std::uint64_t, std::uint64_t)>& avanti)
        : N_(sistema.N), massimo_(std::min(sistema.K, sistema.N)), avanti_(avanti),
          parole_((sistema.Blocchi.size() + 63) / 64),
          piani_(static_cast<std::size_t>(std::bit_width(static_cast<unsigned>(massimo_)))),
          conX_(static_cast<std::size_t>(N_) * parole_, 0),
          conti_((static_cast<std::size_t>(massimo_) + 1) * piani_ * parole_, 0),
          scelti_(parole_, 0) {
        for (std::size_t b = 0; b < sistema.Blocchi.size(); ++b)
            for (Insieme x = sistema.Blocchi[b] & Primi(N_); x; x &= x - 1)
                conX_[static_cast<std::size_t>(std::countr_zero(x)) * parole_ + b / 64] |=
                    std::uint64_t(1) << (b % 64);
        for (int j = 0; j <= massimo_; ++j) {
            livelli_.emplace_back(static_cast<std::size_t>(j) + 1, 0);
            totale_ += Binomiale(N_, j);
        }
    }

    std::optional<std::vector<std::vector<std::uint64_t>>> Conta() {
        livelli_[0][0] = 1; // no number drawn: no hit
        if (massimo_ > 0)
            Visita(0, 0, 0);
        if (fermato_)
            return std::nullopt;
        return livelli_;
    }

private:
    // The highest count among the combinations in `insieme`, with counts at depth j; -1 when
    // the set is empty.
    int PiuAlto(const std::uint64_t* conti, const std::uint64_t* insieme, int j) {
        std::uint64_t qualcuno = 0;
        for (std::size_t w = 0; w < parole_; ++w)
            qualcuno |= scelti_[w] = insieme[w];
        if (!qualcuno)
            return -1;
        int valore = 0;
        for (int p = std::bit_width(static_cast<unsigned>(j)) - 1; p >= 0; --p) {
            const std::uint64_t* piano = conti + static_cast<std::size_t>(p) * parole_;
            std::uint64_t alti = 0;
            for (std::size_t w = 0; w < parole_; ++w)
                alti |= scelti_[w] & piano[w];
            if (!alti)
                continue;
            for (std::size_t w = 0; w < parole_; ++w)
                scelti_[w] &= piano[w];
            valore |= 1 << p;
        }
        return valore;
    }

    void Visita(int da, int j, int migliore) {
        auto& riga = livelli_[static_cast<std::size_t>(j) + 1];
        const std::size_t passo = piani_ * parole_;
        const std::uint64_t* conti = conti_.data() + static_cast<std::size_t>(j) * passo;
        std::uint64_t* seguenti = conti_.data() + static_cast<std::size_t>(j + 1) * passo;
        for (int x = da; x < N_ && !fermato_; ++x) {
            const std::uint64_t* conX = conX_.data() + static_cast<std::size_t>(x) * parole_;
            const int questo = std::max(migliore, PiuAlto(conti, conX, j) + 1);
            ++riga[static_cast<std::size_t>(questo)];
            if (avanti_ && (++fatte_ & 0xFFF) == 0 && !avanti_(fatte_, totale_))
                fermato_ = true;
            if (j + 1 == massimo_)
                continue;
            // The counts with x drawn too: one added to every combination holding x.
            for (std::size_t w = 0; w < parole_; ++w) {
                std::uint64_t riporto = conX[w];
                for (std::size_t p = 0; p < piani_; ++p) {
                    const std::uint64_t prima = conti[p * parole_ + w];
                    seguenti[p * parole_ + w] = prima ^ riporto;
                    riporto &= prima;
                }
            }
            Visita(x + 1, j + 1, questo);
        }
    }

    const int N_, massimo_;
    const std::function<bool(std::uint64_t, std::uint64_t)>& avanti_;
    const std::size_t parole_, piani_; // words per row of combinations, bits per count
    std::vector<std::uint64_t> conX_;  // per number: the combinations holding it
    std::vector<std::uint64_t> conti_; // per depth, per bit of the count: a row of words
    std::vector<std::uint64_t> scelti_;
    std::vector<std::vector<std::uint64_t>> livelli_;
    std::uint64_t totale_ = 0, fatte_ = 0;
    bool fermato_ = false;
};

} // namespace

std::vector<std::vector<std::uint64_t>> Livelli(const Sistema& sistema) {
    return *Livelli(sistema, {});
}

std::optional<std::vector<std::vector<std::uint64_t>>>
Livelli(const Sistema& sistema, const std::function<bool(std::uint64_t, std::uint64_t)>& avanti) {
    return ContaLivelli(sistema, avanti).Conta();
}

} // namespace ruote
