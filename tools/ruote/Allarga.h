#pragma once

#include "wheels/Ruota.h"

#include <cstdint>

namespace ruote {

// A start for a covering "t if t" of K + 1 numbers on N + `nuovi` from a covering "t if t" of K
// numbers on N, the base: each base combination takes one of the new numbers N + 1 .. N + nuovi,
// then combinations hold every new number and K + 1 - nuovi of the first N, these in order from
// 1 (the last one filled up from 1), until each of the first N has been in one. The new number
// each base combination takes is chosen by annealing, from the seed and within the moves, so that
// as many (t - 1)-sets of the first N as it can are, for each new number, in a base combination
// that took it: every t-set with one new number is then covered but for the (t - 1)-sets it
// missed. For t of 2 or 3 those are the only holes, since every t-set with two new numbers or more
// is in a combination of all of them; for larger t there are more. The tabu search fills them.
// The same base, seed and moves always give the same start. Throws for t below 2, for no new
// number or more than K, and for more than the numbers a system holds.
Sistema ConNumeriNuovi(const Sistema& base, int nuovi, int t, std::uint64_t seme,
                       std::uint64_t mosse);

} // namespace ruote
