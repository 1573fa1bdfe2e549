// The builder the program offers. A lotto design ("t if m", m above t) comes from the annealing,
// which covers a generous start and then gives up its least useful combination each time it
// covers again. A covering ("t if t") starts the same way, and once the annealing stops
// gaining, the tabu search takes the best covering down one combination at a time: for
// coverings it reaches in seconds sizes the annealing does not reach in minutes.

#include "Costruttore.h"

#include "Tabu.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace ruote {

namespace {

using Orologio = std::chrono::steady_clock;

// The wait of the tabu search: a number swapped out stays out this many steps. Within seconds
// the plain search reaches smaller coverings than the weighted one, whose weights need millions
// of steps to tell.
constexpr int Attesa = 5;
// The annealing's cycle of cooling, in moves: short, so that several fit within seconds even
// where a move weighs thousands of draws.
constexpr std::uint64_t MosseCiclo = 50'000;
// How long the annealing may take to cover its start before it starts again from a larger one.
constexpr double SecondiPerPartenza = 3;

// A start the annealing covers at once: three times the draws over what one combination covers
// or, for a covering, a quarter above the least size.
int Partenza(const Richiesta& q) {
    if (q.garanzia.t == q.garanzia.m)
        return static_cast<int>(LimiteInferiore(q.N, q.K, q.garanzia.t) * 5 / 4 + 2);
    const double perBlocco =
        static_cast<double>(std::max<std::uint64_t>(EstrazioniCoperte(q.N, q.K, q.garanzia), 1));
    return static_cast<int>(
               std::ceil(3.0 * static_cast<double>(Binomiale(q.N, q.garanzia.m)) / perBlocco)) +
           2;
}

class Costruzione {
public:
    Costruzione(const Richiesta& q, const std::function<bool(const Progresso&)>& avanti)
        : q_(q), avanti_(avanti), inizio_(Orologio::now()),
          fine_(std::max<std::size_t>(MisuraMinima(q), q.obiettivo > 0 ? q.obiettivo : 1)) {}

    std::optional<Sistema> Esegui() {
        const bool copertura = q_.garanzia.t == q_.garanzia.m;
        // The annealing from a start close to the size sought, which it covers in a moment when
        // it can; when it cannot, from a start larger by a third each time.
        for (double partenza = Partenza(q_); !fermata_ && !migliore_; partenza *= 4.0 / 3) {
            const double inizio = Secondi();
            Ricerca r = Base();
            r.blocchiIniziali = static_cast<int>(partenza);
            r.blocchiObiettivo = static_cast<int>(fine_);
            r.mosseCiclo = MosseCiclo;
            r.scalaTemperatura = Scala();
            double ultimoProgresso = inizio;
            std::size_t ultimaMisura = 0;
            r.osserva = [&](const Andamento& a) {
                const double ora = Secondi();
                if (a.migliore != ultimaMisura) {
                    ultimaMisura = a.migliore;
                    ultimoProgresso = ora;
                }
                // Nothing covered within a tenth of the time (at most a few seconds): a larger
                // start.
                if (a.migliore == 0 && ora - inizio > std::min(q_.secondi / 10, SecondiPerPartenza))
                    return false;
                // A covering goes on to the tabu search once the annealing has gained nothing for
                // a tenth of the time, or has had a third of it.
                if (copertura && a.migliore > 0 &&
                    (ora - ultimoProgresso > q_.secondi / 10 || ora > q_.secondi / 3))
                    return false;
                return Avanti({a.migliore, a.misura, a.scoperte, ora});
            };
            Proponi(Costruisci(r));
        }
        if (!copertura || fermata_ || !migliore_)
            return migliore_;
        // The tabu search, one combination less each time it covers, each size with a seed of
        // its own until the time is up.
        for (std::uint64_t seme = q_.seme; !fermata_ && migliore_->Blocchi.size() > fine_; ++seme) {
            Ricerca t = Base();
            t.seme = seme;
            t.blocchiObiettivo = static_cast<int>(migliore_->Blocchi.size() - 1);
            t.osserva = [&](const Andamento& a) {
                return Avanti({migliore_->Blocchi.size(), a.misura, a.scoperte, Secondi()});
            };
            Proponi(RiprendiConTabu(t, Attesa, *migliore_));
        }
        return migliore_;
    }

    // The annealing's temperatures grow with the draws one move weighs: where a move changes
    // the count of thousands, the cost moves in hundreds at a time.
    double Scala() const {
        const double pesate =
            static_cast<double>(Binomiale(q_.K - 1, q_.garanzia.t - 1)) *
            static_cast<double>(Binomiale(q_.N - q_.K - 1, q_.garanzia.m - q_.garanzia.t));
        return std::max(1.0, pesate / 600);
    }

private:
    Ricerca Base() const {
        Ricerca r;
        r.N = q_.N;
        r.K = q_.K;
        r.garanzia = {q_.garanzia.t, q_.garanzia.m, 1};
        r.seme = q_.seme;
        r.mosseMassime = ~std::uint64_t(0) / 2;
        return r;
    }

    double Secondi() const {
        return std::chrono::duration<double>(Orologio::now() - inizio_).count();
    }

    bool Avanti(const Progresso& p) {
        if (fermata_ || p.secondi >= q_.secondi || (avanti_ && !avanti_(p)))
            fermata_ = true;
        return !fermata_;
    }

    // A system a search found becomes the best when it is smaller and the proof holds.
    void Proponi(std::optional<Sistema> trovato) {
        if (!trovato || (migliore_ && trovato->Blocchi.size() >= migliore_->Blocchi.size()))
            return;
        std::sort(trovato->Blocchi.begin(), trovato->Blocchi.end());
        trovato->Blocchi.erase(std::unique(trovato->Blocchi.begin(), trovato->Blocchi.end()),
                               trovato->Blocchi.end());
        if (!Verifica(*trovato, {q_.garanzia.t, q_.garanzia.m, 1}, 0).Mantenuta())
            return;
        migliore_.emplace(std::move(*trovato));
        const bool finito = migliore_->Blocchi.size() <= fine_;
        if (avanti_ &&
            !avanti_({migliore_->Blocchi.size(), migliore_->Blocchi.size(), 0, Secondi()}))
            fermata_ = true;
        if (finito)
            fermata_ = true;
    }

    const Richiesta& q_;
    const std::function<bool(const Progresso&)>& avanti_;
    const Orologio::time_point inizio_;
    const std::size_t fine_; // the size at which the builder is done
    std::optional<Sistema> migliore_;
    bool fermata_ = false;
};

} // namespace

Rifiuto ControllaRichiesta(const Richiesta& q) {
    const Garanzia& g = q.garanzia;
    if (q.N > NumeriMassimiCostruttore)
        return Rifiuto::TroppiNumeri;
    if (q.K < 1 || q.K > 10 || q.N < q.K || g.t < 1 || g.t > q.K || g.m < g.t || g.m > q.N ||
        g.m > 8 || q.obiettivo < 0 || !(q.secondi > 0))
        return Rifiuto::Parametri;
    if (g.volte != 1)
        return Rifiuto::PiuVolte;
    if (Binomiale(q.N, g.m) > EstrazioniMassime)
        return Rifiuto::TroppeEstrazioni;
    return Rifiuto::Nessuno;
}

std::size_t MisuraMinima(const Richiesta& q) {
    if (q.garanzia.t == q.garanzia.m)
        return static_cast<std::size_t>(LimiteInferiore(q.N, q.K, q.garanzia.t));
    return 1;
}

std::optional<Sistema> CostruisciSistema(const Richiesta& q,
                                         const std::function<bool(const Progresso&)>& avanti) {
    if (ControllaRichiesta(q) != Rifiuto::Nessuno)
        throw ErroreFile("the builder does not take this request");
    return Costruzione(q, avanti).Esegui();
}

} // namespace ruote
