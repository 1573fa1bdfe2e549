#pragma once

#include "Colonne.h"
#include "Combinazione.h"

#include <array>
#include <vector>

// A play checked against the drawn numbers.
struct TEsitoEstrazione {
    // Combinazioni[h]: how many combinations hold exactly h of the drawn numbers.
    std::array<qint64, 11> Combinazioni{};
    // The places in the list (from 0) of the combinations that hold at least Minimo of them.
    std::vector<qint32> Vincenti;
    // How many drawn numbers each of them holds, in the same order.
    std::vector<quint8> PresiVincenti;
    int Minimo = 2;
    // How many of the player's own numbers were drawn.
    int NumeriGiocatoreEstratti = 0;
    // The most drawn numbers any combination holds.
    int Migliore() const;
};

// The drawn numbers as the check looks them up: one flag for each value a place can hold
// (1 to 255); values outside that range are never drawn.
using TNumeriEstratti = std::array<bool, 256>;
TNumeriEstratti SegnaEstratti(const std::vector<int>& estratti);

// How many of the drawn numbers a combination holds: each drawn number counts once, however
// many of its places hold it (a system file may repeat a position within a record), so a
// combination never holds more numbers than were drawn. It ends at its first empty place.
int NumeriPresi(const TColonna& colonna, const TNumeriEstratti& estratto);

// Counts, for every combination of the list, how many of the drawn numbers it holds.
TEsitoEstrazione ControllaEstrazione(const TListaColonne& colonne, const std::vector<int>& estratti,
                                     const TCombinazione& numeriGiocatore, int minimo = 2);
