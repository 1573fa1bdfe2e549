// The search by swaps: a fixed number of orbits, all of the group's full length, stand chosen,
// and each step puts in place of one of them an orbit that covers a draw left uncovered, the
// swap that loses least weight among every orbit through that draw and every chosen one. After
// each step the draws still uncovered weigh one more, so the search bends round those that stay
// hard to cover. Where the search by weights settles one orbit above a system (it adds an orbit
// before it takes one out, so it rarely stands at the smallest count long enough), this one never
// leaves the count it is given. The orbits of draws are few under a group of twenty-odd
// elements, so each orbit's draws are held as a bitset and a swap is weighed word by word.

#include "Scambi.h"

#include "Orbite.h"

#include <algorithm>
#include <bit>
#include <random>

namespace ruote {

namespace {

// A swapped-out orbit waits this many steps before it may come back, so a step does not
// simply undo the last.
constexpr std::uint64_t Attesa = 10;

class Scambi {
public:
    Scambi(const Incidenza& inc, std::size_t lunghezza, std::size_t quante, std::uint64_t seme)
        : inc_(inc), caso_(seme), parole_((inc.inizioRiga.size() - 1 + 63) / 64),
          conta_(inc.inizioRiga.size() - 1, 0), peso_(conta_.size(), 1),
          libera_(inc.colonne.size(), 0), piene_(inc.colonne.size(), 0) {
        bit_.assign(inc.colonne.size() * parole_, 0);
        std::vector<std::uint32_t> intere;
        for (std::uint32_t c = 0; c < inc.colonne.size(); ++c) {
            if (inc.colonne[c].size() != lunghezza)
                continue;
            piene_[c] = 1;
            intere.push_back(c);
            for (std::uint32_t i = inc.inizio[c]; i < inc.inizio[c + 1]; ++i)
                bit_[c * parole_ + inc.righe[i] / 64] |= std::uint64_t{1} << (inc.righe[i] % 64);
        }
        if (intere.empty())
            return;
        for (std::size_t i = 0; i < quante; ++i) {
            const std::uint32_t c = intere[Casuale(intere.size())];
            scelte_.push_back(c);
            Conta(c, +1);
        }
        Scoperte();
    }

    bool Pronto() const { return !scelte_.empty(); }
    bool Coperto() const { return !scelte_.empty() && scoperte_.empty(); }
    const std::vector<std::uint32_t>& Scelte() const { return scelte_; }

    void Passo(std::uint64_t passo) {
        const std::uint32_t d = scoperte_[Casuale(scoperte_.size())];
        // What each chosen orbit alone holds: the weight it loses when it goes.
        std::vector<std::int64_t> perdita(scelte_.size(), 0);
        for (std::size_t p = 0; p < scelte_.size(); ++p)
            perdita[p] = Somma(Bit(scelte_[p]), nullptr, 1);
        std::int64_t migliore = INT64_MAX;
        std::size_t via = 0, pari = 0;
        std::uint32_t dentro = UINT32_MAX;
        for (std::uint32_t i = inc_.inizioRiga[d]; i < inc_.inizioRiga[d + 1]; ++i) {
            const std::uint32_t c = inc_.colonneDi[i];
            if (!piene_[c] || libera_[c] > passo)
                continue;
            const std::int64_t guadagno = Somma(Bit(c), nullptr, 0);
            for (std::size_t p = 0; p < scelte_.size(); ++p) {
                // Draws both hold, held by the outgoing one alone, stay covered.
                const std::int64_t restano = Somma(Bit(c), Bit(scelte_[p]), 1);
                const std::int64_t delta = perdita[p] - restano - guadagno;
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
        Conta(scelte_[via], -1);
        libera_[scelte_[via]] = passo + Attesa;
        scelte_[via] = dentro;
        Conta(dentro, +1);
        Scoperte();
        for (const std::uint32_t s : scoperte_)
            ++peso_[s];
    }

private:
    std::size_t Casuale(std::size_t n) { return static_cast<std::size_t>(caso_() % n); }
    const std::uint64_t* Bit(std::uint32_t c) const { return &bit_[c * parole_]; }

    // The weight of the draws of `a` (and of `b`, when given) whose count is `conta`.
    std::int64_t Somma(const std::uint64_t* a, const std::uint64_t* b, std::uint16_t conta) const {
        std::int64_t somma = 0;
        for (std::size_t w = 0; w < parole_; ++w) {
            std::uint64_t x = b ? a[w] & b[w] : a[w];
            while (x) {
                const std::size_t d = w * 64 + static_cast<std::size_t>(std::countr_zero(x));
                x &= x - 1;
                if (conta_[d] == conta)
                    somma += peso_[d];
            }
        }
        return somma;
    }

    void Conta(std::uint32_t c, int segno) {
        for (std::uint32_t i = inc_.inizio[c]; i < inc_.inizio[c + 1]; ++i)
            conta_[inc_.righe[i]] = static_cast<std::uint16_t>(conta_[inc_.righe[i]] + segno);
    }

    void Scoperte() {
        scoperte_.clear();
        for (std::uint32_t d = 0; d < conta_.size(); ++d)
            if (conta_[d] == 0)
                scoperte_.push_back(d);
    }

    const Incidenza& inc_;
    std::mt19937_64 caso_;
    std::size_t parole_;               // words of each orbit's bitset of draws
    std::vector<std::uint64_t> bit_;   // the draws of each orbit, parole_ words each
    std::vector<std::uint16_t> conta_; // chosen orbits covering each orbit of draws
    std::vector<std::int64_t> peso_;
    std::vector<std::uint64_t> libera_; // the step from which each orbit may come back
    std::vector<std::uint8_t> piene_;   // orbits of the group's full length
    std::vector<std::uint32_t> scelte_;
    std::vector<std::uint32_t> scoperte_;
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
