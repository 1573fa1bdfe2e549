#pragma once

#include "wheels/Ruota.h"

#include <QString>
#include <QStringList>
#include <optional>

// The player's own systems: those he built or imported, kept in a folder of their own among his
// data (for a portable copy, beside the program but apart from the shipped catalogue), one
// folder per game as the catalogue has. The main window lists them after the shipped systems of
// the same game, each under its file name with PrefissoPersonale in front, so that a play file
// names which of two systems of the same name it was.

// How a catalogue entry names one of the player's systems: this, then the file name.
inline const QString PrefissoPersonale = QStringLiteral("MieiSistemi/");

// The folder of the player's systems of game K (5, 6 or 7): CartellaDatiUtente() +
// "/MieiSistemi/Pick" + K. It is not created here.
QString CartellaPersonale(int K);

// Whether a catalogue entry is one of the player's systems, and its file name without the prefix.
bool VocePersonale(const QString& voce);
QString NomeDellaVoce(const QString& voce);
// How a catalogue row marks one of the player's systems, in the main window's grid and in the
// printed list: what follows the count of numbers and what follows the guarantee. Nothing for a
// shipped system; " (tuo)" after the guarantee; with key numbers, whose guarantee text fills
// its column, a shorter " tuo" after the count of numbers instead.
struct TMarcaPersonale {
    QString DopoNumeri;
    QString DopoGaranzia;
};
TMarcaPersonale MarcaPersonale(const QString& voce, int fissi);
// The file of a catalogue entry of game K: in the game's catalogue folder, or among the
// player's systems; empty for a name that is not a plain file name (from a play file, say).
QString PercorsoVoce(const QString& voce, int K);

// The catalogue of game K as the main window lists it: the shipped systems, then the player's,
// each list sorted as the catalogue sorts; nothing when the shipped folder cannot be read. A
// missing or unreadable folder of his own adds nothing.
std::optional<QStringList> ElencoCatalogo(int K);

// The name the catalogue's grammar gives a system of N numbers of game K with the guarantee "t
// if m": "R", "B", "T" for K-1, K-2, K-3 if K, "G" and the digit for t if t; nothing for a
// guarantee the grammar cannot name.
std::optional<QString> NomeDelSistema(int N, int K, int t, int m);

// Saves a system into the player's systems of game K under the name (QSaveFile: a failed save
// leaves a file of that name whole), and gives back its catalogue entry. Raises EErroreIO with
// the program's text when it cannot be written.
QString SalvaSistemaPersonale(const ruote::Sistema& sistema, int K, const QString& nome);

// Removes one of the player's systems; false when the entry is not his or the file could not be
// removed.
bool EliminaSistemaPersonale(const QString& voce, int K);
