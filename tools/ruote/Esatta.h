#pragma once

#include "wheels/Ruota.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace ruote {

// How the search ended: the nodes it visited and whether it ended within its budget. Without a
// system, a search that ended within its budget went through every branch and so proves that no
// system of the goal's size is a union of the group's orbits; one that ran out proves nothing.
struct EsitoEsatta {
    std::uint64_t nodi = 0;
    bool completa = false;
};

// Searches exhaustively, over the orbits of the group the generators make, for a system of the
// goal's size or less (see Esatta.cpp); the budget counts the nodes of the search, the seed plays
// no part. Nothing when no such system is found within the budget; `esito`, when given, says
// whether that proves there is none. Throws, as the search by weights, for a system too large
// to hold.
std::optional<Sistema> CostruisciEsatta(const Ricerca& ricerca,
                                        const std::vector<Permutazione>& generatori,
                                        EsitoEsatta* esito = nullptr);

} // namespace ruote
