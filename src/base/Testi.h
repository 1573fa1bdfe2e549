#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The text without its leading and trailing blanks (character 32 only; tabs stay).
QString TagliaSpazi(const QString& testo);
// The text with every blank (character 32) removed.
QString RimuoviSpazi(const QString& testo);
// A text of n blanks; empty when n is 0 or negative.
QString Spazi(int n);

// Texts in the program's files are Windows-1252 bytes; these two are the only place
// where they are converted. A character that Windows-1252 lacks is written as "?".
QString DaWindows1252(const QByteArray& byte);
QByteArray InWindows1252(const QString& testo);

// A text field of a record: a length byte, then `capacita` Windows-1252 character bytes.
// A stored length above the capacity is read as the capacity. Writing sets the length and
// the text's bytes (cut to the capacity) and leaves the bytes after the text as they are; a
// text equal to what the field reads leaves the field untouched.
QString LeggiCampoTesto(const unsigned char* campo, int capacita);
void ScriviCampoTesto(unsigned char* campo, int capacita, const QString& testo);

// A whole text as a decimal integer with an optional sign; nothing when the text holds
// anything else, is empty, or overflows.
std::optional<int> InteroDecimale(QStringView testo);
