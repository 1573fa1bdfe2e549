#pragma once

// A group of permutations of the numbers, and the table of which orbits of combinations cover
// which orbits of draws: what the searches over a group work on.

#include "wheels/Ruota.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ruote {

// Reads permutations of 1..N in cycle notation, one after another divided by '/':
// "(1,2,3)(4,5)/(1,4)". Throws, naming the fault, on anything else.
std::vector<Permutazione> LeggiGeneratori(const std::string& testo, int N);

// Every element of the group the generators make, the identity first. Throws for a group of
// more than `massimo` elements.
std::vector<Permutazione> Gruppo(int N, const std::vector<Permutazione>& generatori,
                                 std::size_t massimo);

// The columns (combinations or, under a group, whole orbits of them) and the rows (draws or
// orbits of draws) as a table of incidence both ways. A column covers a row when one of its
// combinations covers one draw of it, and then, the table being symmetric, every draw of it.
struct Incidenza {
    std::vector<std::vector<Insieme>> colonne; // the combinations each column stands for
    std::vector<std::uint32_t> inizio;         // rows of column c: righe[inizio[c] .. inizio[c+1])
    std::vector<std::uint32_t> righe;
    std::vector<std::uint32_t> inizioRiga; // columns of row d: colonneDi[inizioRiga[d] ..]
    std::vector<std::uint32_t> colonneDi;
    std::vector<std::uint32_t> lunghezzaRiga; // the draws in each row
};

Incidenza Tabella(int N, int K, const Garanzia& g, const std::vector<Permutazione>& gruppo);

// Whether the table of every combination and the draws it covers, shared among the orbits of
// a group of this order, stays within memory: each column's rows are held twice.
bool TabellaCiSta(const Ricerca& r, std::size_t ordine);

// The group of a search over orbits (`ricerca` names it in the messages), after the checks such
// a search needs: each draw covered once, sound parameters, a table that fits in memory.
std::vector<Permutazione> GruppoDellaRicerca(const Ricerca& r,
                                             const std::vector<Permutazione>& generatori,
                                             const std::string& ricerca);

} // namespace ruote
