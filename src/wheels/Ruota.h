#pragma once

// Wheels (reduced lottery systems): reading and writing "*.cmb" files, proving a guarantee
// exhaustively, and searching for small systems by simulated annealing.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace ruote {

// Positions 1..N are bits 0..N-1.
using Insieme = std::uint64_t;
// So a system takes at most this many numbers.
constexpr int NumeriMassimi = 63;
// A permutation of the positions: p[i] is where position i goes.
using Permutazione = std::array<std::int8_t, 64>;

struct Sistema {
    int N = 0;                    // count of numbers
    int K = 0;                    // numbers per combination
    std::vector<Insieme> Blocchi; // the combinations
};

// What a system guarantees: whenever m of the drawn numbers are among the player's N, at least
// `volte` combinations hold t of them.
struct Garanzia {
    int t = 0;
    int m = 0;
    int volte = 1;
};

class ErroreFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a system file of 10-byte records. Refuses, with a message naming the place, a file that
// is not a whole number of records, a record whose numbers are not all different or not in
// 1..N, and records of different sizes.
Sistema LeggiSistema(const std::string& percorso, int N);
// Writes the combinations in the order OrdinaComeNelFile gives them.
void ScriviSistema(const std::string& percorso, const Sistema& sistema);
// A stable, readable order: by the numbers of each combination from the smallest, compared in
// turn.
void OrdinaComeNelFile(std::vector<Insieme>& blocchi);

struct Esito {
    std::uint64_t Estrazioni = 0; // m-sets examined
    std::uint64_t Buchi = 0;      // m-sets whose guarantee fails
    std::vector<Insieme> Esempi;  // a few of them
    bool Mantenuta() const { return Buchi == 0; }
};

// Proves the guarantee over every m-set of the N numbers. Where it is cheaper, it marks the t-sets
// the combinations hold and looks for the draws that hold none: the holes are then listed in
// increasing order rather than in the order of the scan.
Esito Verifica(const Sistema& sistema, const Garanzia& garanzia, int esempiMassimi = 5);
// The same by the plain scan: every draw against the combinations.
Esito VerificaScorrendo(const Sistema& sistema, const Garanzia& garanzia, int esempiMassimi = 5);
// The same by marking, whatever it costs; nothing for a guarantee marking cannot prove ("t if m"
// asked more than once, or too many t-sets to mark).
std::optional<Esito> VerificaSegnando(const Sistema& sistema, const Garanzia& garanzia,
                                      int esempiMassimi = 5);

// For j drawn numbers among the player's (j = 0..K), how many of the C(N, j) cases give a best
// hit of h (h = 0..j): Livelli[j][h].
std::vector<std::vector<std::uint64_t>> Livelli(const Sistema& sistema);
// The same, telling `avanti` every few thousand cases how many of all it has counted; when
// `avanti` answers false the count stops and gives nothing.
std::optional<std::vector<std::vector<std::uint64_t>>>
Livelli(const Sistema& sistema, const std::function<bool(std::uint64_t, std::uint64_t)>& avanti);

// What a search tells of itself while it runs: the size of the best system it has found that
// keeps the guarantee (0 before the first), the size it works at, and how far it is there from
// keeping it (the draws it leaves uncovered; in the tabu search, the sets of t numbers).
struct Andamento {
    std::size_t migliore = 0;
    std::size_t misura = 0;
    std::uint64_t scoperte = 0;
};

struct Ricerca {
    int N = 0, K = 0;
    Garanzia garanzia;
    int blocchiIniziali = 0;  // where the search starts
    int blocchiObiettivo = 1; // it stops on reaching this size
    std::uint64_t seme = 1;
    std::uint64_t mosseMassime = 20'000'000; // the budget, in moves over all sizes
    double temperaturaFredda = 0.2;          // where each cycle of cooling ends, 0.6 its start
    // When above 1, the search keeps to systems that a turn of the numbers onto themselves maps
    // onto themselves: 1..c, c+1..2c, ... each move round by one place, the numbers left over
    // stay. Every combination then comes with its c turns, the search space shrinks c-fold, and
    // many of the smallest known systems have such a symmetry. Short of the goal, the best
    // symmetric system found then goes on without the symmetry, on the same budget.
    int ciclo = 1;
    // The search by weights only: short of the goal, it takes up its best system once more,
    // without any group, with this seed and budget in steps (no steps: it does not).
    std::uint64_t semeRipresa = 1;
    std::uint64_t passiRipresa = 0;
    // The annealing only: the moves of one cycle of cooling (0 derives it from the budget), and
    // a factor on its temperatures, for searches whose moves each change the count of hundreds
    // of draws.
    std::uint64_t mosseCiclo = 0;
    double scalaTemperatura = 1;
    // The annealing and the tabu search: told how they stand every few thousand moves; when it
    // answers false the search ends there and gives back the best system it has found so far
    // (nothing, when none).
    std::function<bool(const Andamento&)> osserva = {};
};

// Throws for parameters no search can take (sizes out of range, a guarantee the combinations
// cannot hold, a turn longer than N).
void ControllaRicerca(const Ricerca& ricerca);

// Searches for a system that keeps the guarantee with as few combinations as it can reach
// within the budget; the same parameters always give the same system. Returns nothing when not
// even the initial size could be covered.
std::optional<Sistema> Costruisci(const Ricerca& ricerca);

// Binomial coefficient for small arguments.
std::uint64_t Binomiale(int n, int k);
// The fewest combinations of K that could cover every t-set of N numbers (Schönheim's bound).
std::uint64_t LimiteInferiore(int N, int K, int t);
// How many m-sets of the N numbers one combination of K meets in t or more.
std::uint64_t EstrazioniCoperte(int N, int K, const Garanzia& garanzia);
// The positions of a set, from 1, as text.
std::string InTesto(Insieme insieme);

} // namespace ruote
