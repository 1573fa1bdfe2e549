#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// What a catalogue system really gives: for every count m of the player's numbers among the
// drawn ones, over every possible draw, the smallest and the average best prize, and the share
// of draws that give at least each prize.
struct TRigaAnalisi {
    int Estratti = 0;           // m
    int PremioMinimo = 0;       // the best prize of the worst draw
    double PremioMedio = 0;     // the best prize on average
    std::vector<double> Almeno; // [h], h = 0..m: the share of draws whose best prize is at least h
};

// The rows m = da..K of the counts by best prize (Livelli[m][h]: how many of the draws with m of
// the player's numbers give h at best).
std::vector<TRigaAnalisi> RigheAnalisi(const std::vector<std::vector<std::uint64_t>>& livelli,
                                       int da);

// How long a count of a system of N numbers, K a combination, takes, in steps of a few
// nanoseconds: every draw to count, times a word per 64 combinations.
std::uint64_t PassiDelConto(int N, int K, std::int64_t combinazioni);

// Counts a system file of the catalogue, a system of N numbers: every draw, all the counts.
// `avanti` hears how far it is (cases counted, cases in all) and stops it by answering false,
// which gives nothing. A file that is not a whole system, or a system of more numbers than the
// count can take (ruote::NumeriMassimi), raises EErroreIO with the reason.
std::optional<std::vector<std::vector<std::uint64_t>>>
ContaLivelli(const QString& percorso, int N,
             const std::function<bool(std::uint64_t, std::uint64_t)>& avanti = {});
