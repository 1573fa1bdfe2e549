#pragma once

#include "wheels/Ruota.h"

#include <optional>
#include <vector>

namespace ruote {

// Searches for a system made of a fixed number of whole orbits of the group the generators make,
// each as long as the group is large (without generators, single combinations): as many as the
// goal's size holds. Each step swaps one chosen orbit for one that covers an uncovered orbit of
// draws, the swap that loses least weight, and the uncovered draws then weigh one more (see
// Scambi.cpp). Uses N, K, the guarantee (covered once), the seed, the budget in steps and the
// goal; the same parameters always give the same system. Nothing when the budget ends with draws
// uncovered. Throws where the search by weights would: a guarantee asked more than once, a table
// too large to hold.
std::optional<Sistema> CostruisciConScambi(const Ricerca& ricerca,
                                           const std::vector<Permutazione>& generatori);

} // namespace ruote
