#pragma once

#include <QString>

// Where the user's own files live. A portable program folder (writable, not marked by an
// installation) keeps them beside the program; an installed program, or a folder the user
// cannot write, keeps them in the user's folders.

// True for a portable copy: the program folder is writable and no installation marked it.
bool CartellaProgrammaPortatile();

// The folder of the user's data (Tikets.dat, the draw archive, his own systems): the program
// folder for a portable copy, else the user's data folder, created when missing. Falls back to
// the program folder when the user's folder cannot be made.
QString CartellaDatiUtente();

// A file of the user's data: CartellaDatiUtente + "/" + name.
QString PercorsoDatiUtente(const QString& nome);

// The program's own settings file (INI): beside the program for a portable copy, else in the
// user's configuration folder.
QString FileImpostazioni();

// The translation table: the user's own language.txt in his data folder for an installed
// program or a folder he cannot write, when he put one there; else the one beside the program.
QString FileLingua();

// Where a dialog for the user's own files (plays, exports) opens when it remembers no folder:
// the given folder of the program in a portable copy, else the user's documents folder (his
// home folder when he has none).
QString CartellaFileUtente(const QString& cartellaPortatile);
