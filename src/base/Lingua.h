#pragma once

#include <QLocale>
#include <QString>
#include <concepts>
#include <optional>
#include <type_traits>

// The translation table: up to this many lines of language.txt, kept as read.
inline constexpr int MassimoRigheLingua = 500;

// Loads language.txt: the user's own for an installed program when he has one, else the one
// beside the program (FileLingua). A missing or unreadable file is not an error: the table
// keeps the lines read so far and every text stays in Italian.
void CaricaLingua();
void CaricaLinguaDa(const QString& percorso);
void SvuotaLingua();
int RigheLingua();

// The translation of an Italian text, or the text itself when the table has none. Letters
// a to z compare without regard to case; every other character must match exactly.
QString Traduci(const QString& testo);
// The translation the table holds for the text: the first matching line's, nothing when no
// line matches (a line may translate a text into itself).
std::optional<QString> CercaTraduzione(const QString& testo);

// How the edition writes numbers and how Qt's own dialogs speak: Italian, as the program,
// when there is no language.txt; with one, the system's.
QLocale LocaleEdizione();

// A count as the edition writes numbers, with its thousands.
QString TestoIntero(qint64 n);
QString TestoIntero(quint64 n);
// Any other integer goes to the one of its sign.
template <std::integral T> QString TestoIntero(T n) {
    if constexpr (std::is_signed_v<T>)
        return TestoIntero(static_cast<qint64>(n));
    else
        return TestoIntero(static_cast<quint64>(n));
}

// Marks an Italian text written in one place and given to Traduci in another (a table of
// captions, a message handed to a helper), so that the check of the translation tables finds
// it beside the texts written in the call itself.
constexpr const char* DaTradurre(const char* testo) {
    return testo;
}
