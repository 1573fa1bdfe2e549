// The search by swaps: a fixed number of orbits, all of the group's full length, stand chosen,
// and each step puts in place of one of them an orbit that covers a draw left uncovered, the
// swap that loses least weight among every orbit through that draw and every chosen one. After
// each step the draws still uncovered weigh one more, so the search bends round those that stay
// hard to cover. Where the search by weights settles one orbit above a system (it adds an orbit
// before it takes one out, so it rarely stands at the smallest count long enough), this one never
// leaves the count it is given. A draw that one chosen orbit alone covers knows which: so one pass
// over a candidate's draws weighs its swap for every chosen orbit at once. Without generators the
// group is the identity alone, and each orbit a single combination.

#include "Scambi.h"

#include "Orbite.h"

#include <algorithm>
#include <random>

namespace ruote {

namespace {

// A swapped-out orbit waits this many steps before it may come back, so a step does not
// simply undo the last.
constexpr std::uint64_t Attesa = 10;

// How many candidates ahead a step asks for the rows it will read: their places in the table
// first, twice as far, then the rows themselves.
constexpr std::uint32_t Avanti = 8;

class Scambi {
public:
    Scambi(const Incidenza& inc, std::size_t lunghezza, std::size_t quante, std::uint64_t seme)
        : inc_(inc), caso_(seme), conta_(inc.inizioRiga.size() - 1, 0), unico_(conta_.size(), 0),
          peso_(conta_.size(), 1), libera_(inc.colonne.size(), 0), piene_(inc.colonne.size(), 0) {
        std::vector<std::uint32_t> intere;
        for (std::uint32_t c = 0; c < inc.colonne.size(); ++c)
            if (inc.colonne[c].size() == lunghezza) {
                piene_[c] = 1;
                intere.push_back(c);
            }
        if (intere.empty())
            return;
        for (std::uint32_t p = 0; p < quante; ++p) {
            scelte_.push_back(intere[Casuale(intere.size())]);
            Conta(p, +1);
        }
        perdita_.resize(quante);
        restano_.resize(quante);
        Scoperte();
    }

    bool Pronto() const { return !scelte_.empty(); }
    bool Coperto() const { return !scelte_.empty() && scoperte_.empty(); }
    const std::vector<std::uint32_t>& Scelte() const { return scelte_; }

    void Passo(std::uint64_t passo) {
        const std::uint32_t d = scoperte_[Casuale(scoperte_.size())];
        // What each chosen orbit alone holds: the weight it loses when it goes.
        std::fill(perdita_.begin(), perdita_.end(), 0);
        for (std::uint32_t r = 0; r < conta_.size(); ++r)
            if (conta_[r] == 1)
                perdita_[unico_[r]] += peso_[r];
        std::int64_t migliore = INT64_MAX;
        std::size_t via = 0, pari = 0;
        std::uint32_t dentro = UINT32_MAX;
        const std::uint32_t fine = inc_.inizioRiga[d + 1];
        for (std::uint32_t i = inc_.inizioRiga[d]; i < fine; ++i) {
            const std::uint32_t c = inc_.colonneDi[i];
            // The candidates' rows lie apart in a large table: ask for those of a later one
            // while this one is weighed.
            if (i + 2 * Avanti < fine) {
                const std::uint32_t poi = inc_.colonneDi[i + 2 * Avanti];
                __builtin_prefetch(&inc_.inizio[poi]);
                __builtin_prefetch(&libera_[poi]);
            }
            if (i + Avanti < fine) {
                const std::uint32_t poi = inc_.colonneDi[i + Avanti];
                const std::uint32_t da = inc_.inizio[poi], a = inc_.inizio[poi + 1];
                if (a > da) {
                    __builtin_prefetch(&inc_.righe[da]);
                    __builtin_prefetch(&inc_.righe[(da + a) / 2]);
                    __builtin_prefetch(&inc_.righe[a - 1]);
                }
            }
            if (!piene_[c] || libera_[c] > passo)
                continue;
            // One pass over its draws: what it would cover anew, and what it would keep
            // covered of each chosen orbit's own when that one goes.
            std::int64_t guadagno = 0;
            for (std::uint32_t j = inc_.inizio[c]; j < inc_.inizio[c + 1]; ++j) {
                const std::uint32_t r = inc_.righe[j];
                if (conta_[r] == 0)
                    guadagno += peso_[r];
                else if (conta_[r] == 1)
                    restano_[unico_[r]] += peso_[r];
            }
            // Most candidates cannot reach the best swap so far at any place: a pass without
            // branches tells, and only the others go place by place to draw their ties.
            std::int64_t minimo = INT64_MAX;
            for (std::size_t p = 0; p < scelte_.size(); ++p)
                minimo = std::min(minimo, perdita_[p] - restano_[p]);
            if (minimo - guadagno > migliore) {
                std::fill(restano_.begin(), restano_.end(), 0);
                continue;
            }
            for (std::size_t p = 0; p < scelte_.size(); ++p) {
                const std::int64_t delta = perdita_[p] - restano_[p] - guadagno;
                restano_[p] = 0;
                if (delta < migliore) {
                    migliore = delta;
                    dentro = c;
                    via = p;
                    pari = 1;
                } else if (delta == migliore && Casuale(++pari) == 0) {
                    dentro = c;
                    via = p;
                }
            }
        }
        if (dentro == UINT32_MAX)
            return; // every orbit through the draw waits: another draw next step
        Conta(static_cast<std::uint32_t>(via), -1);
        libera_[scelte_[via]] = passo + Attesa;
        scelte_[via] = dentro;
        Conta(static_cast<std::uint32_t>(via), +1);
        Scoperte();
        for (const std::uint32_t s : scoperte_)
            ++peso_[s];
    }

private:
    std::size_t Casuale(std::size_t n) { return static_cast<std::size_t>(caso_() % n); }

    // Counts the orbit at place p in (+1) or out (-1). Where one place alone covers a draw,
    // unico_ names it: the xor of the places covering it.
    void Conta(std::uint32_t p, int segno) {
        const std::uint32_t c = scelte_[p];
        for (std::uint32_t i = inc_.inizio[c]; i < inc_.inizio[c + 1]; ++i) {
            const std::uint32_t r = inc_.righe[i];
            conta_[r] = static_cast<std::uint16_t>(conta_[r] + segno);
            unico_[r] ^= p;
        }
    }

    void Scoperte() {
        scoperte_.clear();
        for (std::uint32_t d = 0; d < conta_.size(); ++d)
            if (conta_[d] == 0)
                scoperte_.push_back(d);
    }

    const Incidenza& inc_;
    std::mt19937_64 caso_;
    std::vector<std::uint16_t> conta_; // chosen orbits covering each orbit of draws
    std::vector<std::uint32_t> unico_; // xor of the places covering it: the one, when one
    std::vector<std::int64_t> peso_;
    std::vector<std::uint64_t> libera_; // the step from which each orbit may come back
    std::vector<std::uint8_t> piene_;   // orbits of the group's full length
    std::vector<std::uint32_t> scelte_; // the orbit at each place
    std::vector<std::uint32_t> scoperte_;
    std::vector<std::int64_t> perdita_, restano_; // per place, during a step
};

} // namespace

std::optional<Sistema> CostruisciConScambi(const Ricerca& r,
                                           const std::vector<Permutazione>& generatori) {
    const std::vector<Permutazione> gruppo = GruppoDellaRicerca(r, generatori, "search by swaps");
    const std::size_t quante =
        static_cast<std::size_t>(std::max(r.blocchiObiettivo, 0)) / gruppo.size();
    if (quante == 0)
        return std::nullopt;
    const Incidenza inc = Tabella(r.N, r.K, r.garanzia, gruppo);
    Scambi stato(inc, gruppo.size(), quante, r.seme);
    if (!stato.Pronto()) // no orbit of the group's full length
        return std::nullopt;
    for (std::uint64_t passo = 0; passo < r.mosseMassime && !stato.Coperto(); ++passo)
        stato.Passo(passo);
    if (!stato.Coperto())
        return std::nullopt;
    // An orbit chosen twice counts once.
    std::vector<std::uint32_t> scelte = stato.Scelte();
    std::sort(scelte.begin(), scelte.end());
    scelte.erase(std::unique(scelte.begin(), scelte.end()), scelte.end());
    Sistema sistema{r.N, r.K, {}};
    for (const std::uint32_t c : scelte)
        for (const Insieme blocco : inc.colonne[c])
            sistema.Blocchi.push_back(blocco);
    return sistema;
}

} // namespace ruote
