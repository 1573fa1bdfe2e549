#pragma once

#include "Ruota.h"

#include <optional>
#include <vector>

namespace ruote {

// Searches exhaustively, over the orbits of the group the generators make, for a system of the
// goal's size or less (see Esatta.cpp); the budget counts the nodes of the search, the seed plays
// no part. Nothing when no such system is found within the budget. Throws, as the search by
// weights, for a system too large to hold.
std::optional<Sistema> CostruisciEsatta(const Ricerca& ricerca,
                                        const std::vector<Permutazione>& generatori);

} // namespace ruote
