#pragma once

#include <QString>

// The translation table: up to this many lines of language.txt, kept as read.
inline constexpr int MassimoRigheLingua = 500;

// Loads language.txt from the program folder. A missing or unreadable file is not an error:
// the table keeps the lines read so far and every text stays in Italian.
void CaricaLingua();
void CaricaLinguaDa(const QString& percorso);
void SvuotaLingua();
int RigheLingua();

// The translation of an Italian text, or the text itself when the table has none. Letters
// a to z compare without regard to case; every other character must match exactly.
QString Traduci(const QString& testo);
