// The exhaustive search over orbits. Depth first, it takes the uncovered row that the fewest
// columns cover and tries each of them in turn, those covering most draws per combination first.
// It turns back where the combinations the goal still allows could not cover the draws left:
// first against the most draws any combination covers, then against what the columns still
// allowed would add, best first (see Rese). A column whose branch failed is left out of the
// branches after it, at that node and below: a system holding it would have been found in its
// own branch. So each set of columns is tried once, not once per order, and a row whose columns
// have all been left out ends its branch at once. For "t if t" it also turns back where the
// combinations chosen give the numbers, pairs, ... more than their share beyond the count each
// of them needs (see Gradi). These cuts drop only branches that hold no system, so the first
// system found is the one the plain search finds, in far fewer nodes: the
// proof that no 55 blocks of three fives under their turn and the multiplier 4 cover every three
// of 15 numbers took 1.5 billion nodes without them and takes 8 million. Over a group large enough
// that its orbits are few, it finds within a few thousand nodes a system whose orbits fit together
// exactly, which the searches by moves pass by: "3 if 3" on 26 numbers with 260 combinations, for
// one.

#include "Esatta.h"

#include "wheels/Insiemi.h"
#include "Orbite.h"

#include <algorithm>
#include <bit>

namespace ruote {

namespace {

// For each column still allowed, the draws it would cover that no chosen column covers, kept as
// rows are covered and uncovered, and counted per length of orbit and per number of such draws:
// from the counts, the most draws any choice of columns within a budget could cover, taking them
// best per combination first and the last one in part. Where that falls short of the draws left,
// no system lies below the node, however the columns overlap.
class Rese {
public:
    explicit Rese(const Incidenza& inc)
        : inc_(inc), resa_(inc.colonne.size(), 0), fuori_(inc.colonne.size(), 0) {
        for (const auto& orbita : inc.colonne)
            costi_.push_back(static_cast<std::int64_t>(orbita.size()));
        std::sort(costi_.begin(), costi_.end());
        costi_.erase(std::unique(costi_.begin(), costi_.end()), costi_.end());
        conteggi_.resize(costi_.size());
        alto_.assign(costi_.size(), 0);
        livello_.resize(costi_.size());
        restano_.resize(costi_.size());
        for (std::size_t c = 0; c < inc.colonne.size(); ++c) {
            classe_.push_back(static_cast<std::uint32_t>(
                std::lower_bound(costi_.begin(), costi_.end(),
                                 static_cast<std::int64_t>(inc.colonne[c].size())) -
                costi_.begin()));
            for (std::uint32_t i = inc.inizio[c]; i < inc.inizio[c + 1]; ++i)
                resa_[c] += inc.lunghezzaRiga[inc.righe[i]];
            auto& conteggi = conteggi_[classe_[c]];
            if (conteggi.size() <= resa_[c])
                conteggi.resize(resa_[c] + 1, 0);
            Conta(c);
        }
    }

    // A row covered (or uncovered again): every column through it gains its draws no more.
    void Copri(std::uint32_t riga) { Sposta(riga, -1); }
    void Scopri(std::uint32_t riga) { Sposta(riga, +1); }
    // A column left out of the branch, or let back in.
    void Escludi(std::uint32_t c) {
        fuori_[c] = 1;
        --conteggi_[classe_[c]][resa_[c]];
    }
    void Riammetti(std::uint32_t c) {
        fuori_[c] = 0;
        Conta(c);
    }
    bool Fuori(std::uint32_t c) const { return fuori_[c] != 0; }
    // The uncovered draws column c covers: before any row is covered, all its draws.
    std::uint64_t Resa(std::uint32_t c) const { return resa_[c]; }

    // Whether columns of `budget` combinations in all could cover `scoperte` draws.
    bool Bastano(std::int64_t budget, std::uint64_t scoperte) {
        // The next count to take from each length of orbit, from the highest down.
        for (std::size_t k = 0; k < costi_.size(); ++k) {
            while (alto_[k] > 0 && conteggi_[k][alto_[k]] == 0)
                --alto_[k];
            livello_[k] = alto_[k] + 1;
            Abbassa(k);
        }
        double coperte = 0;
        std::int64_t resto = budget;
        while (resto > 0 && coperte < static_cast<double>(scoperte)) {
            std::size_t migliore = SIZE_MAX;
            for (std::size_t k = 0; k < costi_.size(); ++k)
                if (costi_[k] <= budget && restano_[k] > 0 &&
                    (migliore == SIZE_MAX ||
                     static_cast<double>(livello_[k]) * costi_[migliore] >
                         static_cast<double>(livello_[migliore]) * costi_[k]))
                    migliore = k;
            if (migliore == SIZE_MAX)
                break;
            const std::int64_t costo = costi_[migliore];
            const std::int64_t intere = std::min<std::int64_t>(restano_[migliore], resto / costo);
            coperte += static_cast<double>(intere) * static_cast<double>(livello_[migliore]);
            resto -= intere * costo;
            if (intere < restano_[migliore]) { // the budget ends inside this one
                coperte += static_cast<double>(livello_[migliore]) * static_cast<double>(resto) /
                           static_cast<double>(costo);
                break;
            }
            restano_[migliore] = 0;
            Abbassa(migliore);
        }
        return coperte >= static_cast<double>(scoperte) - 1e-9;
    }

private:
    void Sposta(std::uint32_t riga, int verso) {
        const std::uint64_t lunghezza = inc_.lunghezzaRiga[riga];
        for (std::uint32_t i = inc_.inizioRiga[riga]; i < inc_.inizioRiga[riga + 1]; ++i) {
            const std::uint32_t c = inc_.colonneDi[i];
            // A column left out is not counted; its draws still move, for when it comes back.
            const bool contata = !fuori_[c];
            if (contata)
                --conteggi_[classe_[c]][resa_[c]];
            resa_[c] = verso > 0 ? resa_[c] + lunghezza : resa_[c] - lunghezza;
            if (contata)
                Conta(c);
        }
    }
    void Conta(std::uint32_t c) {
        const std::uint32_t k = classe_[c];
        ++conteggi_[k][resa_[c]];
        alto_[k] = std::max<std::size_t>(alto_[k], resa_[c]);
    }
    // Moves the level of length k down to the next count that holds columns (0: none left).
    void Abbassa(std::size_t k) {
        while (livello_[k] > 1) {
            --livello_[k];
            if (conteggi_[k][livello_[k]] > 0) {
                restano_[k] = conteggi_[k][livello_[k]];
                return;
            }
        }
        livello_[k] = 0;
        restano_[k] = 0;
    }

    const Incidenza& inc_;
    std::vector<std::int64_t> costi_;                  // the lengths of orbit, increasing
    std::vector<std::uint32_t> classe_;                // each column's place among them
    std::vector<std::uint64_t> resa_;                  // uncovered draws each column covers
    std::vector<std::uint8_t> fuori_;                  // left out of the branch being explored
    std::vector<std::vector<std::uint32_t>> conteggi_; // columns allowed, per length and resa
    std::vector<std::size_t> alto_;      // per length, no column allowed above this resa
    std::vector<std::size_t> livello_;   // per length, the resa Bastano takes next
    std::vector<std::uint32_t> restano_; // and how many columns of it are left to take
};

// In a system that covers every t of the N numbers, each i of them (0 < i < t) stands in at least
// Schönheim's count of combinations: the combinations through those i numbers, less the i,
// cover every t - i of the other N - i. The combinations chosen give each i-set a count, and
// what they give an i-set beyond its count is spent: a system of `obiettivo` combinations holds
// C(K, i) * obiettivo i-sets in all, which leaves C(K, i) * obiettivo - C(N, i) * count to spend.
// Past that, no system of the goal's size holds the columns chosen. Only for "t if t": a draw
// larger than the guarantee asks no such count. Each column's i-sets are gathered once, with how
// many of its combinations hold each, so that choosing a column costs one pass over them; the
// levels whose lists would not fit in memory are left out.
class Gradi {
public:
    Gradi(const Incidenza& inc, int N, int K, const Garanzia& g, std::int64_t obiettivo) {
        if (g.m != g.t)
            return;
        std::size_t voci = 0;
        std::vector<std::uint32_t> volte;
        for (int i = 1; i < g.t; ++i) {
            Livello l;
            l.minimo = static_cast<std::int64_t>(LimiteInferiore(N - i, K - i, g.t - i));
            l.margine = static_cast<std::int64_t>(Binomiale(K, i)) * obiettivo -
                        static_cast<std::int64_t>(Binomiale(N, i)) * l.minimo;
            l.conta.assign(Binomiale(N, i), 0);
            volte.assign(l.conta.size(), 0);
            l.inizio.push_back(0);
            for (const auto& orbita : inc.colonne) {
                const std::size_t prima = l.voci.size();
                for (const Insieme blocco : orbita)
                    insiemi::PerOgniSottoinsiemeDi(blocco, i, [&](Insieme parte) {
                        const std::uint32_t rango = insiemi::Rango(parte);
                        if (volte[rango]++ == 0)
                            l.voci.push_back({rango, 0});
                    });
                for (std::size_t v = prima; v < l.voci.size(); ++v) {
                    l.voci[v].volte = volte[l.voci[v].rango];
                    volte[l.voci[v].rango] = 0;
                }
                l.inizio.push_back(static_cast<std::uint32_t>(l.voci.size()));
                if (voci + l.voci.size() > vociMassime)
                    return;
            }
            voci += l.voci.size();
            livelli_.push_back(std::move(l));
        }
    }

    // Column c chosen (verso +1) or given back (-1).
    void Cambia(std::uint32_t c, int verso) {
        for (Livello& l : livelli_)
            for (std::uint32_t v = l.inizio[c]; v < l.inizio[c + 1]; ++v) {
                const Voce voce = l.voci[v];
                std::int64_t& conta = l.conta[voce.rango];
                const std::int64_t prima = std::max<std::int64_t>(conta - l.minimo, 0);
                conta += verso * static_cast<std::int64_t>(voce.volte);
                l.speso += std::max<std::int64_t>(conta - l.minimo, 0) - prima;
            }
    }

    // Whether a system of the goal's size can still hold the columns chosen.
    bool Entro() const {
        return std::all_of(livelli_.begin(), livelli_.end(),
                           [](const Livello& l) { return l.speso <= l.margine; });
    }

private:
    static constexpr std::size_t vociMassime = 1 << 24;
    struct Voce {
        std::uint32_t rango; // an i-set, by colex rank
        std::uint32_t volte; // how many combinations of the column hold it
    };
    struct Livello {
        std::int64_t minimo = 0;         // the count each i-set needs
        std::int64_t margine = 0;        // what the goal leaves to spend
        std::int64_t speso = 0;          // what the columns chosen spend
        std::vector<std::int64_t> conta; // each i-set's count, by colex rank
        std::vector<Voce> voci;          // the i-sets of column c: voci[inizio[c] .. inizio[c+1])
        std::vector<std::uint32_t> inizio;
    };
    std::vector<Livello> livelli_;
};

class Esplorazione {
public:
    Esplorazione(const Incidenza& inc, std::uint64_t nodiMassimi, Gradi gradi)
        : inc_(inc), parole_((inc.lunghezzaRiga.size() + 63) / 64), nodiMassimi_(nodiMassimi),
          rese_(inc), gradi_(std::move(gradi)) {
        const std::size_t colonne = inc.colonne.size();
        copre_.assign(colonne * parole_, 0);
        std::vector<double> perBlocco(colonne, 0);
        for (std::size_t c = 0; c < colonne; ++c) {
            for (std::uint32_t i = inc.inizio[c]; i < inc.inizio[c + 1]; ++i) {
                const std::uint32_t riga = inc.righe[i];
                copre_[c * parole_ + riga / 64] |= std::uint64_t{1} << (riga % 64);
            }
            perBlocco[c] = static_cast<double>(rese_.Resa(static_cast<std::uint32_t>(c))) /
                           static_cast<double>(inc.colonne[c].size());
            massimoPerBlocco_ = std::max(massimoPerBlocco_, perBlocco[c]);
        }
        for (std::size_t d = 0; d + 1 < inc.inizioRiga.size(); ++d)
            ammesse_.push_back(inc.inizioRiga[d + 1] - inc.inizioRiga[d]);
        candidate_ = inc.colonneDi;
        for (std::size_t d = 0; d + 1 < inc.inizioRiga.size(); ++d)
            std::stable_sort(
                candidate_.begin() + inc.inizioRiga[d], candidate_.begin() + inc.inizioRiga[d + 1],
                [&](std::uint32_t a, std::uint32_t b) { return perBlocco[a] > perBlocco[b]; });
    }

    std::uint64_t Nodi() const { return nodi_; }
    bool Completa() const { return nodi_ <= nodiMassimi_; }

    // The columns of a system of `budget` combinations or less, if one is found.
    std::optional<std::vector<std::uint32_t>> Cerca(std::int64_t budget) {
        std::vector<std::uint64_t> coperte(parole_, 0);
        if (const std::size_t resto = inc_.lunghezzaRiga.size() % 64)
            coperte.back() = ~std::uint64_t{0} << resto; // past the last row
        scelte_.clear();
        nodi_ = 0;
        if (Scendi(coperte, budget, nullptr))
            return scelte_;
        return std::nullopt;
    }

private:
    // One node: `coperte` the rows covered, `prima` those covered before the node's last column
    // (none at the root).
    bool Scendi(const std::vector<std::uint64_t>& coperte, std::int64_t budget,
                const std::vector<std::uint64_t>* prima) {
        if (++nodi_ > nodiMassimi_)
            return false;
        if (!gradi_.Entro())
            return false;
        // The uncovered row with the fewest columns, and the draws left.
        std::uint32_t scelta = UINT32_MAX, minime = UINT32_MAX;
        double scoperte = 0;
        for (std::size_t w = 0; w < parole_; ++w)
            for (std::uint64_t x = ~coperte[w]; x; x &= x - 1) {
                const auto d = static_cast<std::uint32_t>(w * 64 + std::countr_zero(x));
                if (ammesse_[d] == 0)
                    return false; // no column left that could cover it
                scoperte += inc_.lunghezzaRiga[d];
                const std::uint32_t quante = inc_.inizioRiga[d + 1] - inc_.inizioRiga[d];
                if (quante < minime) {
                    minime = quante;
                    scelta = d;
                }
            }
        if (scelta == UINT32_MAX)
            return true;
        if (scoperte > static_cast<double>(budget) * massimoPerBlocco_ + 1e-9)
            return false;
        if (!pesaRese_)
            return Rami(coperte, budget, scelta);
        // Most nodes end above; only those that get here bring the counts up to date, and put
        // them back on leaving.
        if (prima)
            NuoveRighe(*prima, coperte, &Rese::Copri);
        ++prove_;
        const bool bastano = rese_.Bastano(budget, static_cast<std::uint64_t>(scoperte));
        tagli_ += bastano ? 0 : 1;
        if (prove_ == provePerGiudicare && tagli_ * 100 < prove_)
            pesaRese_ = false;
        const bool trovato = bastano && Rami(coperte, budget, scelta);
        if (prima && pesaRese_) // once turned off, the counts are not read again
            NuoveRighe(*prima, coperte, &Rese::Scopri);
        return trovato;
    }

    // Tries each column allowed through the row `scelta`, leaving out those that failed.
    bool Rami(const std::vector<std::uint64_t>& coperte, std::int64_t budget,
              std::uint32_t scelta) {
        std::vector<std::uint64_t> dopo(parole_);
        const std::size_t escluseQui = escluse_.size();
        bool trovato = false;
        for (std::uint32_t i = inc_.inizioRiga[scelta]; i < inc_.inizioRiga[scelta + 1]; ++i) {
            const std::uint32_t c = candidate_[i];
            const auto costo = static_cast<std::int64_t>(inc_.colonne[c].size());
            if (costo > budget || rese_.Fuori(c))
                continue;
            for (std::size_t w = 0; w < parole_; ++w)
                dopo[w] = coperte[w] | copre_[c * parole_ + w];
            scelte_.push_back(c);
            gradi_.Cambia(c, +1);
            if (Scendi(dopo, budget - costo, &coperte)) {
                trovato = true;
                break;
            }
            gradi_.Cambia(c, -1);
            scelte_.pop_back();
            if (nodi_ > nodiMassimi_)
                break;
            Escludi(c);
        }
        while (escluse_.size() > escluseQui) {
            Riammetti(escluse_.back());
            escluse_.pop_back();
        }
        return trovato;
    }

    // Tells the counts of draws each row `dopo` covers and `prima` did not.
    void NuoveRighe(const std::vector<std::uint64_t>& prima, const std::vector<std::uint64_t>& dopo,
                    void (Rese::*cambia)(std::uint32_t)) {
        for (std::size_t w = 0; w < parole_; ++w)
            for (std::uint64_t x = dopo[w] & ~prima[w]; x; x &= x - 1)
                (rese_.*cambia)(static_cast<std::uint32_t>(w * 64 + std::countr_zero(x)));
    }

    void Escludi(std::uint32_t c) {
        rese_.Escludi(c);
        escluse_.push_back(c);
        for (std::uint32_t i = inc_.inizio[c]; i < inc_.inizio[c + 1]; ++i)
            --ammesse_[inc_.righe[i]];
    }
    void Riammetti(std::uint32_t c) {
        rese_.Riammetti(c);
        for (std::uint32_t i = inc_.inizio[c]; i < inc_.inizio[c + 1]; ++i)
            ++ammesse_[inc_.righe[i]];
    }

    const Incidenza& inc_;
    std::size_t parole_;
    std::vector<std::uint64_t> copre_;     // the rows each column covers, as bits
    std::vector<std::uint32_t> candidate_; // the columns of each row, best first
    std::vector<std::uint32_t> escluse_;   // the columns left out, in order
    std::vector<std::uint32_t> ammesse_;   // the columns of each row not left out
    double massimoPerBlocco_ = 0;          // the most draws a column covers per combination
    std::uint64_t nodi_ = 0, nodiMassimi_;
    std::vector<std::uint32_t> scelte_;
    Rese rese_;
    Gradi gradi_;
    // Whether the second cut still pays: its counts cost every node that reaches it a pass over
    // the columns of the rows it covers, which only cutting a fair share of the nodes repays.
    // Where it has cut fewer than one in a hundred of its first trials, it is left off for the
    // rest of the search. Where each row lies in hundreds of columns, the pass can cost more than
    // the cut saves even so: "4 if 4" with 7 of 18 numbers over a group of order 36 is proven in
    // a hundredth of the nodes but in 1.7 times the time.
    static constexpr std::uint64_t provePerGiudicare = 1 << 16;
    bool pesaRese_ = true;
    std::uint64_t prove_ = 0, tagli_ = 0;
};

} // namespace

std::optional<Sistema> CostruisciEsatta(const Ricerca& r,
                                        const std::vector<Permutazione>& generatori,
                                        EsitoEsatta* esito) {
    const std::vector<Permutazione> gruppo = GruppoDellaRicerca(r, generatori, "exhaustive search");
    // The rows each column covers, as bits: about C(N, K) / order columns of C(N, m) / order.
    const auto ordine = static_cast<double>(gruppo.size());
    if (static_cast<double>(Binomiale(r.N, r.K)) / ordine *
            (static_cast<double>(Binomiale(r.N, r.garanzia.m)) / ordine / 64 + 1) >
        4e7)
        throw ErroreFile("too many combinations for the exhaustive search");
    const Incidenza inc = Tabella(r.N, r.K, r.garanzia, gruppo);
    Esplorazione esplorazione(inc, r.mosseMassime,
                              Gradi(inc, r.N, r.K, r.garanzia, r.blocchiObiettivo));
    const auto colonne = esplorazione.Cerca(r.blocchiObiettivo);
    if (esito)
        *esito = {esplorazione.Nodi(), esplorazione.Completa()};
    if (!colonne)
        return std::nullopt;
    Sistema sistema{r.N, r.K, {}};
    for (const std::uint32_t c : *colonne)
        for (const Insieme blocco : inc.colonne[c])
            sistema.Blocchi.push_back(blocco);
    return sistema;
}

} // namespace ruote
