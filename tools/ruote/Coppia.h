#pragma once

#include "wheels/Ruota.h"

namespace ruote {

// A covering "3 if 3" of K numbers on N + 2 from one of K numbers on N, the base, and the two new
// numbers N + 1 and N + 2. The base holds every triple of the first N. A triple with both new
// numbers needs a combination of both and K - 2 old numbers, and a triple with one new number
// needs one of it and the pair of old numbers. Both come from a Steiner system of pairs (every
// pair in exactly one block) of K - 2 numbers on the first N - 1: the most disjoint blocks it has
// take number N and go once with each new number, every other block goes with both, and
// combinations of both new numbers, N and the numbers the disjoint blocks left out (filled up
// from 1) hold the pairs of N that remain. The Steiner system is developed from base blocks
// over the group Z_p x Z_p, N - 1 = p * p for a prime p, found by exhaustive search; the
// first found is taken, so the same base always gives the same system. Throws where N - 1 is
// not such a square, where the pairs do not share out into blocks of K - 2 (N - 2 must be a
// multiple of (K - 2)(K - 3)), where no such base blocks exist or the search for them or for the
// disjoint blocks runs out of its budget, and for more numbers than a system holds. The base is
// taken as it is: the caller proves it covers every triple.
Sistema ConDueNumeriNuovi(const Sistema& base);

} // namespace ruote
