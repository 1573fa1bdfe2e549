#pragma once

#include "Ruota.h"

#include <cstdint>
#include <optional>

namespace ruote {

// The budget the weighted tabu search takes at most: a weight grows by one a step, in 32 bits.
constexpr std::uint64_t PassiPesatiMassimi = 4'000'000'000;

// Searches for a covering ("t if t", once) of exactly the goal's size by tabu search: the
// combinations start at random, and each step makes the one swap of one number of one
// combination, among those that bring a few uncovered t-sets into a combination, that leaves the
// fewest t-sets uncovered; a number swapped out may not come back into its combination for
// `attesa` steps, nor one swapped in leave it for half as many, unless the swap reaches fewer
// uncovered t-sets than ever before. Uses N, K, the guarantee, the seed, the budget in steps and
// the goal; the same parameters always give the same system. Nothing when the budget ends with
// t-sets uncovered. Throws for a guarantee other than "t if t" once, or too many t-sets to count.
// `pesata`: the weighted search, where each uncovered t-set counts by how long it has stayed
// uncovered, within PassiPesatiMassimi steps. `attenua`, above 0 and only when weighted: the
// weights grow only at steps where no swap lowers the uncovered weight, and after every `attenua`
// such steps each weight above one drops by one; each step then weighs the swaps for one uncovered
// t-set. Throws for a decay without the weights, or below 0. The search's observer, when it has
// one, is told how it stands every few hundred steps; when it answers false the search gives
// nothing.
std::optional<Sistema> CostruisciConTabu(const Ricerca& ricerca, int attesa, bool pesata = false,
                                         int attenua = 0);

// The same from a system of N and K numbers: the combination that alone holds the fewest t-sets
// goes, one after another, down to the goal's size, and the search goes on from what is left. A
// covering already no larger than the goal comes back as it is; a system within the goal that
// leaves t-sets uncovered is a start like any other, filled up with combinations drawn at random.
// The system's order does not matter: one read back from its file starts the same search.
std::optional<Sistema> RiprendiConTabu(const Ricerca& ricerca, int attesa, const Sistema& partenza,
                                       bool pesata = false, int attenua = 0);

} // namespace ruote
