#pragma once

#include "wheels/Ruota.h"

#include <optional>
#include <vector>

namespace ruote {

// Searches for a system by weighting the draws that stay uncovered (see Pesi.cpp): for small
// systems, where every combination of the N numbers fits in memory with the draws it covers.
// With generators, the system is a union of whole orbits of the group they make. Uses N, K, the
// guarantee (covered once), the seed, the budget in steps and the goal; the same parameters
// always give the same system. Short of the goal, the best system goes on without the group from
// where it stands and then, when the search is given steps to take it up, once more from the
// best with a seed of its own. Throws for a system too large to hold.
std::optional<Sistema> CostruisciConPesi(const Ricerca& ricerca,
                                         const std::vector<Permutazione>& generatori = {});

// Takes up a system that keeps the guarantee with the search by weights, without a group, from
// its combinations in the order its file holds them; the smaller of the two. Throws for a
// system that does not keep the guarantee or is too large to hold.
std::optional<Sistema> RiprendiConPesi(const Ricerca& ricerca, const Sistema& sistema);

} // namespace ruote
