#pragma once

// The builder the program offers the player: a system of his choice of numbers and guarantee,
// as small as it can get within a time, found by the searches that reach the smallest sizes in
// seconds, and proven before it is handed back.

#include "Ruota.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace ruote {

struct Richiesta {
    int N = 0, K = 0;
    Garanzia garanzia; // covered once
    int obiettivo = 0; // the size to stop at; 0: the smallest the builder can reach in time
    double secondi = 60;
    std::uint64_t seme = 1;
};

// Why the builder does not take a request.
enum class Rifiuto {
    Nessuno,
    Parametri,       // a guarantee the combinations cannot hold, or sizes out of range
    PiuVolte,        // a guarantee asked more than once
    TroppiNumeri,    // more numbers than a system can take (NumeriMassimiCostruttore)
    TroppeEstrazioni // too many draws to follow in reasonable time (EstrazioniMassime)
};

// The limits of the builder: counts of numbers and of draws (sets of m numbers, or of t for a
// covering) it can follow within seconds on one core.
constexpr int NumeriMassimiCostruttore = 60;
constexpr std::uint64_t EstrazioniMassime = 2'000'000;

Rifiuto ControllaRichiesta(const Richiesta& richiesta);

// How the builder stands: the size of the best system it has proven (0: none yet), the size it
// works at, the draws it leaves uncovered there, and the seconds since it started.
struct Progresso {
    std::size_t migliore = 0;
    std::size_t misura = 0;
    std::uint64_t scoperte = 0;
    double secondi = 0;
};

// Builds the system of the request, told how it stands every few milliseconds through `avanti`;
// when that answers false, or the time is up, or the goal (or the least size any system could
// have) is reached, it ends and gives back the best system it has proven, nothing when none.
// Throws ErroreFile for a request ControllaRichiesta refuses.
std::optional<Sistema> CostruisciSistema(const Richiesta& richiesta,
                                         const std::function<bool(const Progresso&)>& avanti);

// The fewest combinations any system of the request could have, as far as the builder knows
// (for a covering, Schönheim's bound; else 1).
std::size_t MisuraMinima(const Richiesta& richiesta);

} // namespace ruote
