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
