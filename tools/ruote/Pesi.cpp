// The search by weights: every draw carries a weight that grows while no combination covers it,
// and each step swaps one combination for one that covers an uncovered draw, picked by the weight
// the swap gains and loses. Draws that stay hard to cover weigh more and more until the search
// bends round them; where the annealing stalls a few combinations above the best known size of a
// small system, this search, over the orbits of a small group, often reaches it. It holds every
// combination of the N numbers (or every orbit) with the draws it covers, so it serves systems
// of up to about twenty numbers whose draws each meet a modest share of the combinations; over
// a large group (numbers in pairs or in threes) also the lotto designs of twenty-odd numbers,
// whose draws each meet thousands.

#include "Pesi.h"

#include "wheels/Insiemi.h"
#include "Orbite.h"

#include <algorithm>
#include <random>
#include <utility>

namespace ruote {

using namespace insiemi;

namespace {

class Pesatura {
public:
    Pesatura(const Incidenza& inc, std::uint64_t seme)
        : inc_(inc), caso_(seme), conta_(inc.inizioRiga.size() - 1, 0), unica_(conta_.size(), 0),
          peso_(conta_.size(), 1), posScoperta_(conta_.size(), -1), punti_(inc.colonne.size(), 0),
          scelta_(inc.colonne.size(), -1), tempo_(inc.colonne.size(), 0),
          puoEntrare_(inc.colonne.size(), 1) {
        for (const auto& orbita : inc.colonne)
            costo_.push_back(static_cast<std::int64_t>(orbita.size()));
        for (std::uint32_t d = 0; d < conta_.size(); ++d)
            Scopri(d);
        for (std::uint32_t c = 0; c < punti_.size(); ++c)
            punti_[c] = static_cast<std::int64_t>(inc.inizio[c + 1] - inc.inizio[c]);
    }

    std::size_t Scoperte() const { return scoperte_.size(); }
    const std::vector<std::uint32_t>& Scelte() const { return scelte_; }
    // The combinations chosen, counting every combination of each chosen orbit.
    std::int64_t Costo() const { return totale_; }

    // Starts from the given columns; while draws stay uncovered, adds the column covering most.
    void Avvia(const std::vector<std::uint32_t>& iniziali = {}) {
        for (const std::uint32_t c : iniziali)
            if (scelta_[c] < 0)
                Aggiungi(c);
        while (!scoperte_.empty()) {
            const std::uint32_t d = scoperte_[Casuale(scoperte_.size())];
            Aggiungi(MiglioreDa(d, false));
        }
    }

    // Takes out the chosen column that loses least weight, leaving out the one just added.
    void TogliMigliore(bool rispettaTabu) {
        if (scelte_.empty())
            return;
        std::size_t migliore = SIZE_MAX;
        for (std::size_t i = 0; i < scelte_.size(); ++i) {
            const std::uint32_t c = scelte_[i];
            if (rispettaTabu && c == tabu_)
                continue;
            if (migliore == SIZE_MAX || Prima(c, scelte_[migliore]))
                migliore = i;
        }
        if (migliore == SIZE_MAX) // the only chosen column is the one just added
            return TogliMigliore(false);
        const std::uint32_t c = scelte_[migliore];
        Togli(c);
        puoEntrare_[c] = 0;
    }

    // Covers an uncovered draw with the best column through it, then weighs the uncovered draws
    // one more.
    void Passo() {
        const std::uint32_t d = scoperte_[Casuale(scoperte_.size())];
        const std::uint32_t c = MiglioreDa(d, true);
        Aggiungi(c);
        tabu_ = c;
        for (const std::uint32_t s : scoperte_) {
            ++peso_[s];
            for (std::uint32_t i = inc_.inizioRiga[s]; i < inc_.inizioRiga[s + 1]; ++i)
                ++punti_[inc_.colonneDi[i]];
        }
    }

    void Avanza() { ++ora_; }

private:
    std::size_t Casuale(std::size_t n) { return static_cast<std::size_t>(caso_() % n); }

    // a before b: more points for each of its combinations, then the one that has waited
    // longest.
    bool Prima(std::uint32_t a, std::uint32_t b) const {
        const std::int64_t pa = punti_[a] * costo_[b], pb = punti_[b] * costo_[a];
        return pa != pb ? pa > pb : tempo_[a] < tempo_[b];
    }

    std::uint32_t MiglioreDa(std::uint32_t d, bool conControllo) {
        std::uint32_t migliore = UINT32_MAX, qualsiasi = UINT32_MAX;
        for (std::uint32_t i = inc_.inizioRiga[d]; i < inc_.inizioRiga[d + 1]; ++i) {
            const std::uint32_t c = inc_.colonneDi[i];
            if (qualsiasi == UINT32_MAX || Prima(c, qualsiasi))
                qualsiasi = c;
            if (conControllo && !puoEntrare_[c])
                continue;
            if (migliore == UINT32_MAX || Prima(c, migliore))
                migliore = c;
        }
        return migliore == UINT32_MAX ? qualsiasi : migliore;
    }

    void Scopri(std::uint32_t d) {
        posScoperta_[d] = static_cast<std::int32_t>(scoperte_.size());
        scoperte_.push_back(d);
    }
    void Copri(std::uint32_t d) {
        const std::int32_t p = posScoperta_[d];
        scoperte_[static_cast<std::size_t>(p)] = scoperte_.back();
        posScoperta_[scoperte_.back()] = p;
        scoperte_.pop_back();
        posScoperta_[d] = -1;
    }

    void Aggiungi(std::uint32_t c) {
        scelta_[c] = static_cast<std::int32_t>(scelte_.size());
        scelte_.push_back(c);
        totale_ += costo_[c];
        tempo_[c] = ora_;
        for (std::uint32_t i = inc_.inizio[c]; i < inc_.inizio[c + 1]; ++i) {
            const std::uint32_t d = inc_.righe[i];
            const std::int64_t w = peso_[d];
            if (conta_[d] == 0) {
                // Covered now: no other column gains it, and c alone holds it.
                for (std::uint32_t j = inc_.inizioRiga[d]; j < inc_.inizioRiga[d + 1]; ++j) {
                    const std::uint32_t altra = inc_.colonneDi[j];
                    punti_[altra] -= w;
                    puoEntrare_[altra] = 1;
                }
                punti_[c] -= w;
                Copri(d);
            } else if (conta_[d] == 1) {
                punti_[unica_[d]] += w; // its only holder no longer loses it alone
            }
            ++conta_[d];
            unica_[d] ^= c;
        }
    }

    void Togli(std::uint32_t c) {
        const std::int32_t p = scelta_[c];
        scelte_[static_cast<std::size_t>(p)] = scelte_.back();
        scelta_[scelte_.back()] = p;
        scelte_.pop_back();
        scelta_[c] = -1;
        totale_ -= costo_[c];
        tempo_[c] = ora_;
        for (std::uint32_t i = inc_.inizio[c]; i < inc_.inizio[c + 1]; ++i) {
            const std::uint32_t d = inc_.righe[i];
            const std::int64_t w = peso_[d];
            --conta_[d];
            unica_[d] ^= c;
            if (conta_[d] == 0) {
                for (std::uint32_t j = inc_.inizioRiga[d]; j < inc_.inizioRiga[d + 1]; ++j) {
                    const std::uint32_t altra = inc_.colonneDi[j];
                    punti_[altra] += w;
                    puoEntrare_[altra] = 1;
                }
                punti_[c] += w;
                Scopri(d);
            } else if (conta_[d] == 1) {
                punti_[unica_[d]] -= w;
            }
        }
    }

    const Incidenza& inc_;
    std::mt19937_64 caso_;
    std::vector<std::uint16_t> conta_; // chosen columns covering each draw
    std::vector<std::uint32_t> unica_; // xor of them: the one, when there is one
    std::vector<std::int64_t> peso_;
    std::vector<std::int32_t> posScoperta_;
    std::vector<std::uint32_t> scoperte_;
    std::vector<std::int64_t>
        punti_; // weight a column gains if added, minus what it loses if taken out
    std::vector<std::int32_t> scelta_; // place in scelte_, -1 if not chosen
    std::vector<std::uint32_t> scelte_;
    std::vector<std::uint64_t> tempo_; // step of the last change
    std::vector<std::uint8_t> puoEntrare_;
    std::vector<std::int64_t> costo_; // combinations in each column
    std::int64_t totale_ = 0;
    std::uint32_t tabu_ = UINT32_MAX;
    std::uint64_t ora_ = 0;
};

// Steps until the budget is spent or the goal reached; the smallest system covered, if any.
std::optional<Sistema> Cerca(const Ricerca& r, const Incidenza& inc,
                             const std::vector<std::uint32_t>& iniziali) {
    Pesatura stato(inc, r.seme);
    stato.Avvia(iniziali);
    std::optional<Sistema> migliore;
    std::int64_t costoMigliore = INT64_MAX;
    for (std::uint64_t passo = 0; passo < r.mosseMassime; ++passo) {
        while (stato.Scoperte() == 0) {
            if (stato.Costo() < costoMigliore) {
                costoMigliore = stato.Costo();
                migliore = Sistema{r.N, r.K, {}};
                for (const std::uint32_t c : stato.Scelte())
                    for (const Insieme blocco : inc.colonne[c])
                        migliore->Blocchi.push_back(blocco);
                if (costoMigliore <= r.blocchiObiettivo)
                    return migliore;
            }
            stato.TogliMigliore(false);
        }
        stato.Avanza();
        stato.TogliMigliore(true);
        stato.Passo();
        // Orbits of different lengths: the search stays below the best size found.
        while (stato.Costo() >= costoMigliore && stato.Scelte().size() > 1)
            stato.TogliMigliore(true);
    }
    return migliore;
}

// Whether a step without the group stays cheap: every draw whose count moves between 0, 1 and 2
// updates every combination through it. Where each combination covers thousands of draws and
// each draw lies in thousands of combinations (a lotto design, m > t), a step would touch
// millions of counts, and the symmetric system stands as it is.
bool PassoLeggero(const Ricerca& r) {
    const Garanzia rovescia{r.garanzia.t, r.K};
    return static_cast<double>(EstrazioniCoperte(r.N, r.K, r.garanzia)) *
               static_cast<double>(EstrazioniCoperte(r.N, r.garanzia.m, rovescia)) <=
           1e7;
}

std::vector<std::uint32_t> Ranghi(const Sistema& sistema) {
    std::vector<std::uint32_t> ranghi;
    for (const Insieme blocco : sistema.Blocchi)
        ranghi.push_back(Rango(blocco));
    return ranghi;
}

bool Migliora(const std::optional<Sistema>& nuovo, const std::optional<Sistema>& vecchio) {
    return nuovo && (!vecchio || nuovo->Blocchi.size() < vecchio->Blocchi.size());
}

// The search without a group, from a system's combinations in the order its file holds them:
// the same system takes up the same way, however it was reached.
std::optional<Sistema> Riprendi(const Ricerca& r, const Incidenza& libera, Sistema sistema) {
    OrdinaComeNelFile(sistema.Blocchi);
    return Cerca(r, libera, Ranghi(sistema));
}

} // namespace

std::optional<Sistema> CostruisciConPesi(const Ricerca& r,
                                         const std::vector<Permutazione>& generatori) {
    const std::vector<Permutazione> gruppo = GruppoDellaRicerca(r, generatori, "search by weights");
    const bool ripresa = r.passiRipresa > 0;
    const bool liberaCiSta = TabellaCiSta(r, 1) && PassoLeggero(r);
    if (ripresa && !liberaCiSta)
        throw ErroreFile("the search by weights cannot take up a system of " + std::to_string(r.N) +
                         " numbers without a group: too large");
    // Without a group the columns are the combinations in the order of their ranks.
    std::optional<Incidenza> libera;
    auto Libera = [&]() -> const Incidenza& {
        if (!libera)
            libera = Tabella(r.N, r.K, r.garanzia, Gruppo(r.N, {}, 1));
        return *libera;
    };
    auto trovato = gruppo.size() == 1 ? Cerca(r, Libera(), {})
                                      : Cerca(r, Tabella(r.N, r.K, r.garanzia, gruppo), {});
    auto Raggiunto = [&] {
        return trovato && static_cast<int>(trovato->Blocchi.size()) <= r.blocchiObiettivo;
    };
    if (!trovato || Raggiunto() || !liberaCiSta)
        return trovato;
    // Short of the goal, the best symmetric system goes on without the symmetry, from where it
    // stands.
    if (gruppo.size() > 1) {
        auto libero = Cerca(r, Libera(), Ranghi(*trovato));
        if (Migliora(libero, trovato))
            trovato = std::move(libero);
    }
    if (!ripresa || Raggiunto())
        return trovato;
    // Still short, the best system so far is taken up once more with a seed of its own: where
    // the search has settled, a new course of steps from it may still take a combination out.
    Ricerca ripresaDa = r;
    ripresaDa.seme = r.semeRipresa;
    ripresaDa.mosseMassime = r.passiRipresa;
    auto ripreso = Riprendi(ripresaDa, Libera(), *trovato);
    return Migliora(ripreso, trovato) ? ripreso : trovato;
}

std::optional<Sistema> RiprendiConPesi(const Ricerca& r, const Sistema& sistema) {
    GruppoDellaRicerca(r, {}, "search by weights");
    if (sistema.N != r.N || sistema.K != r.K || !Verifica(sistema, r.garanzia).Mantenuta())
        throw ErroreFile("the system to take up does not keep the guarantee it is asked for");
    auto ripreso = Riprendi(r, Tabella(r.N, r.K, r.garanzia, Gruppo(r.N, {}, 1)), sistema);
    return Migliora(ripreso, sistema) ? ripreso : sistema;
}

} // namespace ruote
