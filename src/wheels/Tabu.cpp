// The tabu search for coverings. Where the annealing weighs one random swap at a time, a step
// here weighs every swap that covers one of a few uncovered t-sets and makes the best of them,
// worse ones included; the waiting list keeps it from walking straight back. Near a covering few
// t-sets stay uncovered, so a step there weighs all of them: that is where the annealing spends
// most of its moves refusing swaps.
//
// The weighted search counts each uncovered t-set by a weight that grows by one at every step it
// stays uncovered, and makes the swap that leaves the least weight uncovered: a t-set that the
// plain search keeps leaving out soon outweighs the others, and the walk moves on elsewhere.
//
// With a decay the weights grow only where the walk is stuck: a step that cannot lower the
// uncovered weight adds one to each uncovered t-set, and after every so many such steps each
// weight above one drops by one. Old weights then fade, the weights tell where the walk is stuck
// now, and each step weighs the swaps for one uncovered t-set only, so it takes many more steps.

#include "Tabu.h"

#include "Insiemi.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <random>
#include <utility>
#include <vector>

namespace ruote {

using namespace insiemi;

namespace {

// How many uncovered t-sets a step looks at, from a random one on.
constexpr std::size_t ScoperteLette = 30;

// How often the search tells its observer how it stands.
constexpr std::uint64_t OgniQuantiPassi = 256;

// Counting t-sets is affordable up to this many of them (a count and a place each: 96 MB).
constexpr std::uint64_t TInsiemiMassimi = std::uint64_t(1) << 24;

class Tabu {
public:
    // Starts from `partenza`, or, when it is empty, from combinations drawn at random.
    Tabu(const Ricerca& r, int attesa, bool pesata, int attenua, std::vector<Insieme> partenza)
        : t_(r.garanzia.t), N_(r.N), attesa_(attesa), attenua_(attenua), caso_(r.seme),
          conta_(Binomiale(r.N, t_), 0), scoperti_(conta_.size()),
          contengono_(Binomiale(r.N, t_ - 1)), blocchi_(std::move(partenza)) {
        while (blocchi_.size() < static_cast<std::size_t>(r.blocchiObiettivo)) {
            Insieme b = 0;
            while (std::popcount(b) < r.K)
                b |= Insieme(1) << (caso_() % static_cast<std::uint64_t>(r.N));
            blocchi_.push_back(b);
        }
        vietato_.assign(blocchi_.size() * static_cast<std::size_t>(r.N), 0);
        for (std::size_t i = 0; i < blocchi_.size(); ++i) {
            PerOgniSottoinsiemeDi(blocchi_[i], t_ - 1, [&](Insieme s) {
                contengono_[Rango(s)].push_back(static_cast<int>(i));
            });
            PerOgniSottoinsiemeDi(blocchi_[i], t_, [&](Insieme s) { ++conta_[Rango(s)]; });
        }
        PerOgniSottoinsieme(r.N, t_, [&](Insieme s) {
            if (conta_[Rango(s)] == 0)
                scoperti_.Scopri(Rango(s), s);
        });
        minimo_ = scoperti_.size();
        if (pesata)
            peso_.assign(conta_.size(), 1);
    }

    bool Coperto() const { return scoperti_.empty(); }
    std::size_t QuantiScoperti() const { return scoperti_.size(); }
    const std::vector<Insieme>& Blocchi() const { return blocchi_; }

    void Passo(std::uint64_t passo) {
        struct Mossa {
            int blocco = -1;
            Insieme via = 0, dentro = 0;
        } scelta;
        std::int64_t migliore = std::numeric_limits<std::int64_t>::max();
        std::uint64_t pari = 0;
        const std::size_t n = scoperti_.size(),
                          lette = std::min(n, attenua_ > 0 ? std::size_t(1) : ScoperteLette);
        const std::size_t da = Casuale(n);
        for (std::size_t q = 0; q < lette; ++q) {
            const Insieme d = scoperti_[(da + q) % n];
            // A combination that holds all of d but one number y covers d once y comes in.
            for (Insieme resto = d; resto; resto &= resto - 1) {
                const Insieme dentro = resto & (~resto + 1);
                for (int i : contengono_[Rango(d & ~dentro)]) {
                    const Insieme b = blocchi_[static_cast<std::size_t>(i)];
                    for (Insieme fuori = b & ~d; fuori; fuori &= fuori - 1) {
                        const Insieme via = fuori & (~fuori + 1);
                        const Variazione v = Varia(b & ~via, via, dentro);
                        const std::int64_t delta = v.peso;
                        const bool aspira = static_cast<std::int64_t>(n) + v.scoperti <
                                            static_cast<std::int64_t>(minimo_);
                        if (!aspira && (Vietato(i, dentro) > passo || Vietato(i, via) > passo))
                            continue;
                        if (delta < migliore) {
                            migliore = delta;
                            pari = 1;
                            scelta = {i, via, dentro};
                        } else if (delta == migliore && Casuale(++pari) == 0) {
                            scelta = {i, via, dentro};
                        }
                    }
                }
            }
        }
        if (scelta.blocco < 0)
            return; // every swap waits
        Scambia(scelta.blocco, scelta.via, scelta.dentro);
        Vietato(scelta.blocco, scelta.via) =
            passo + static_cast<std::uint64_t>(attesa_) + Casuale(3);
        Vietato(scelta.blocco, scelta.dentro) = passo + static_cast<std::uint64_t>(attesa_ / 2);
        minimo_ = std::min(minimo_, scoperti_.size());
        if (peso_.empty() || (attenua_ > 0 && migliore < 0))
            return;
        for (std::size_t q = 0; q < scoperti_.size(); ++q)
            ++peso_[scoperti_.Rango(q)];
        if (attenua_ > 0 && ++cresciuti_ % static_cast<std::uint64_t>(attenua_) == 0)
            for (std::uint32_t& p : peso_)
                p -= p > 1;
    }

private:
    std::uint64_t Casuale(std::uint64_t n) { return caso_() % n; }

    // The step until which `numero` may not come into or leave combination i (which of the two
    // follows from whether the combination holds it).
    std::uint64_t& Vietato(int i, Insieme numero) {
        return vietato_[static_cast<std::size_t>(i) * static_cast<std::size_t>(N_) +
                        static_cast<std::size_t>(std::countr_zero(numero))];
    }

    // The change in uncovered t-sets, and in their weight (in the plain search each weighs one),
    // if the combination `resto | via` became `resto | dentro`.
    struct Variazione {
        std::int64_t scoperti = 0, peso = 0;
    };
    // Without branches: which t-sets change is as good as random, so a branch would miss often.
    Variazione Varia(Insieme resto, Insieme via, Insieme dentro) const {
        Variazione v;
        if (peso_.empty()) {
            PerOgniSottoinsiemeDi(resto, t_ - 1, [&](Insieme s) {
                v.scoperti += conta_[Rango(s | via)] == 1;
                v.scoperti -= conta_[Rango(s | dentro)] == 0;
            });
            v.peso = v.scoperti;
            return v;
        }
        PerOgniSottoinsiemeDi(resto, t_ - 1, [&](Insieme s) {
            const std::uint32_t fuori = Rango(s | via), entra = Rango(s | dentro);
            const std::int64_t scopre = conta_[fuori] == 1, copre = conta_[entra] == 0;
            v.scoperti += scopre - copre;
            v.peso += scopre * peso_[fuori] - copre * peso_[entra];
        });
        return v;
    }

    void Scambia(int i, Insieme via, Insieme dentro) {
        Insieme& b = blocchi_[static_cast<std::size_t>(i)];
        const Insieme resto = b & ~via;
        PerOgniSottoinsiemeDi(resto, t_ - 1, [&](Insieme s) {
            if (const std::uint32_t fuori = Rango(s | via); --conta_[fuori] == 0)
                scoperti_.Scopri(fuori, s | via);
            if (const std::uint32_t entra = Rango(s | dentro); conta_[entra]++ == 0)
                scoperti_.Copri(entra);
        });
        PerOgniSottoinsiemeDi(resto, t_ - 2, [&](Insieme s) {
            Togli(contengono_[Rango(s | via)], i);
            contengono_[Rango(s | dentro)].push_back(i);
        });
        b = resto | dentro;
    }

    static void Togli(std::vector<int>& lista, int i) {
        for (int& j : lista)
            if (j == i) {
                j = lista.back();
                lista.pop_back();
                return;
            }
    }

    int t_, N_, attesa_;
    int attenua_;                 // the weighted search's decay: its period, 0 for none
    std::uint64_t cresciuti_ = 0; // with a decay: the steps that made the weights grow
    std::mt19937_64 caso_;
    std::vector<std::uint16_t> conta_;         // per t-set: the combinations that hold it
    Scoperti scoperti_;                        // the t-sets no combination holds
    std::vector<std::vector<int>> contengono_; // per (t-1)-set: the combinations that hold it
    std::vector<std::uint64_t> vietato_;
    std::vector<Insieme> blocchi_;
    std::size_t minimo_ = 0; // the fewest uncovered t-sets so far
    // per t-set, in the weighted search: one more than the steps it has ended uncovered
    std::vector<std::uint32_t> peso_;
};

void ControllaTabu(const Ricerca& r, int attesa, bool pesata, int attenua) {
    ControllaRicerca(r);
    if (r.garanzia.m != r.garanzia.t || r.garanzia.volte != 1)
        throw ErroreFile("the tabu search builds coverings (\"t if t\", once) only");
    if (Binomiale(r.N, r.garanzia.t) > TInsiemiMassimi)
        throw ErroreFile("too many sets of " + std::to_string(r.garanzia.t) +
                         " numbers to count for the tabu search");
    if (r.blocchiObiettivo < 1 || r.blocchiObiettivo > 65535 || attesa < 0)
        throw ErroreFile("the tabu search needs a size from 1 to 65535 and a wait of 0 or more");
    if (attenua < 0 || (attenua > 0 && !pesata))
        throw ErroreFile("a decay of the weights needs the weighted tabu search and a period of 1 "
                         "or more");
    if (pesata && r.mosseMassime > PassiPesatiMassimi)
        throw ErroreFile("the weighted tabu search takes at most " +
                         std::to_string(PassiPesatiMassimi) + " steps");
}

std::optional<Sistema> Cerca(const Ricerca& r, int attesa, bool pesata, int attenua,
                             std::vector<Insieme> partenza) {
    Tabu tabu(r, attesa, pesata, attenua, std::move(partenza));
    for (std::uint64_t passo = 0; !tabu.Coperto(); ++passo) {
        if (passo >= r.mosseMassime)
            return std::nullopt;
        if (r.osserva && passo % OgniQuantiPassi == 0 &&
            !r.osserva({0, tabu.Blocchi().size(), tabu.QuantiScoperti()}))
            return std::nullopt;
        tabu.Passo(passo);
    }
    // Two equal combinations would be one: the covering is then smaller than asked.
    std::vector<Insieme> blocchi = tabu.Blocchi();
    std::sort(blocchi.begin(), blocchi.end());
    blocchi.erase(std::unique(blocchi.begin(), blocchi.end()), blocchi.end());
    return Sistema{r.N, r.K, blocchi};
}

} // namespace

std::optional<Sistema> CostruisciConTabu(const Ricerca& r, int attesa, bool pesata, int attenua) {
    ControllaTabu(r, attesa, pesata, attenua);
    return Cerca(r, attesa, pesata, attenua, {});
}

std::optional<Sistema> RiprendiConTabu(const Ricerca& r, int attesa, const Sistema& partenza,
                                       bool pesata, int attenua) {
    ControllaTabu(r, attesa, pesata, attenua);
    if (partenza.N != r.N || partenza.K != r.K)
        throw ErroreFile("the system to start from has other numbers than the search");
    // In the file's order, so a system read back from its file starts the same search.
    std::vector<Insieme> blocchi = partenza.Blocchi;
    OrdinaComeNelFile(blocchi);
    const int t = r.garanzia.t;
    std::vector<std::uint16_t> conta(Binomiale(r.N, t), 0);
    for (Insieme b : blocchi)
        PerOgniSottoinsiemeDi(b, t, [&](Insieme s) { ++conta[Rango(s)]; });
    // A covering already within the size stands; one with holes is only a start, which the
    // search fills up to the size.
    if (blocchi.size() <= static_cast<std::size_t>(r.blocchiObiettivo) &&
        std::find(conta.begin(), conta.end(), 0) == conta.end())
        return partenza;
    while (blocchi.size() > static_cast<std::size_t>(r.blocchiObiettivo)) {
        // The combination that alone holds the fewest t-sets goes (the first of equals).
        std::size_t via = 0;
        int minima = std::numeric_limits<int>::max();
        for (std::size_t i = 0; i < blocchi.size(); ++i) {
            int sole = 0;
            PerOgniSottoinsiemeDi(blocchi[i], t, [&](Insieme s) { sole += conta[Rango(s)] == 1; });
            if (sole < minima) {
                minima = sole;
                via = i;
            }
        }
        PerOgniSottoinsiemeDi(blocchi[via], t, [&](Insieme s) { --conta[Rango(s)]; });
        blocchi.erase(blocchi.begin() + static_cast<std::ptrdiff_t>(via));
    }
    return Cerca(r, attesa, pesata, attenua, std::move(blocchi));
}

} // namespace ruote
