#pragma once

#include "AnalisiSistema.h"
#include "Colonne.h"
#include "Combinazione.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// Livelli[m][h]: of the draws with m of the player's numbers among the drawn ones, how many
// give h at best.
using TLivelli = std::vector<std::vector<std::uint64_t>>;

// What a play of explicit combinations (a conditioned play, a play with key numbers) gives over
// every draw among the player's numbers: the counts of "Analisi del Sistema", for all draws and
// by how many of the key numbers were drawn.
struct TAnalisiGiocata {
    int K = 0;     // numbers a combination, and drawn
    int Fissi = 0; // key numbers, in every combination
    TLivelli Tutte;
    // PerFissi[i]: the draws with exactly i of the key numbers among the drawn ones, i = 0..Fissi.
    std::vector<TLivelli> PerFissi;
};

// The most numbers beyond the keys the count can take: the engine holds a draw in 64 bits.
inline constexpr int NumeriAnalisiMassimi = 63;

// Counts the play over every draw of K numbers, by how many of the player's numbers are among
// them (0 to K): the player's numbers are the first PostiInUso() places of `numeri`, the keys
// the first `fissi` of them. Numbers of a combination that are not the player's never count
// (they are not among these draws). `avanti` hears how far it is and stops it by answering
// false, which gives nothing. Raises EErroreProgramma, with the program's text, when the play
// cannot be counted: more than NumeriAnalisiMassimi numbers beyond the keys, or a combination
// without the keys.
std::optional<TAnalisiGiocata>
AnalizzaGiocata(const TListaColonne& colonne, const TCombinazione& numeri, int fissi, int K,
                const std::function<bool(std::uint64_t, std::uint64_t)>& avanti = {});

// What the counts guarantee: for each m from 1 to K, the smallest best prize over the draws
// with m of the player's numbers ("t se m"), where some draw has m of them.
struct TGaranziaRilevata {
    int m = 0;
    int t = 0;
};
std::vector<TGaranziaRilevata> GaranzieRilevate(const TLivelli& livelli);
