#pragma once

#include "wheels/Ruota.h"

#include <QByteArray>
#include <QList>
#include <QString>

// A wheel from a text file, as players pass them round: one combination a line, its numbers
// divided by blanks, tabs, commas, semicolons or dashes; blank lines and lines that start with
// '#' or ';' are skipped. The numbers are either positions 1..N of the player's numbers, or
// numbers as played (1 to 90), which then stand for the positions of the numbers used, in
// ascending order.
enum class TContenutoRighe { Numeri, Posizioni };

struct TRuotaImportata {
    ruote::Sistema Sistema; // over the positions 1..N
    // The number each position stands for: the numbers used in ascending order, or 1..N.
    QList<int> Numeri;
};

// What the reader takes at most: a file's bytes and its combinations.
constexpr qint64 ByteMassimiRuota = 4 * 1024 * 1024;
constexpr int CombinazioniMassimeRuota = 100'000;
// The largest count of numbers a system can take (positions 1..63).
constexpr int NumeriMassimiRuota = 63;

// Reads the text. A line it cannot take is refused with an EErroreProgramma whose text, in the
// program's words, names the line and why; so is a text with no combination, one too large,
// and one whose combinations do not all hold 5, 6 or 7 numbers alike.
TRuotaImportata LeggiRuotaDiTesto(const QByteArray& testo, TContenutoRighe contenuto);

// The draws a proof of "t if m" over N numbers looks at (the m-sets), and the most the program
// proves while the player waits.
constexpr quint64 EstrazioniMassimeProva = 70'000'000;
