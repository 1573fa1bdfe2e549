#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// One draw of a kind of game (K = 5, 6 or 7 numbers of 1..90): its date, its number in the
// year when known, the drawn numbers in ascending order and an optional extra number.
struct TEstrazione {
    static constexpr int MassimoNumeri = 10;

    QDate Data;
    int NumeroAnno = 0; // 0: not known
    int Quanti = 0;     // how many drawn numbers
    std::array<quint8, MassimoNumeri> Numeri{};
    int Extra = 0; // 0: none

    bool operator==(const TEstrazione&) const = default;
    // The drawn numbers as text, "3 8 15 22 29 33".
    QString TestoNumeri() const;
};

// True when the draw is one of a game of K numbers: a valid date, K different numbers of
// 1..90 in ascending order, an extra number of 0..90 that is not one of them, a number in
// the year of 0..9999.
bool EstrazioneValida(const TEstrazione& estrazione, int K);

// The text of a file of draws: UTF-16 after a UTF-16 byte order mark, UTF-8 when its bytes
// are valid UTF-8 (a byte order mark is dropped), else Windows-1252.
QString TestoFileEstrazioni(const QByteArray& byte);

// A date as lotteries and players write it: dd/mm/yyyy, d/m/yy, yyyy-mm-dd, dd-mm-yy,
// dd.mm.yyyy, yyyy/mm/dd. Two-digit years up to this year's are 20yy, the others 19yy.
std::optional<QDate> LeggiData(QStringView testo);

// Where the reader finds the fields of a line.
struct TFormatoEstrazioni {
    QChar Separatore;          // ';', ',', '\t', or ' ' for any run of blanks
    bool Intestazione = false; // the first lines name the columns (and may title the file)
    int RigheIntestazione = 0; // how many lines, not counting blank ones, the header takes
    int ColonnaData = -1;
    int ColonnaNumeroAnno = -1; // -1: none
    int PrimaColonnaNumeri = -1;
    int ColonnaExtra = -1; // -1: none
    int Colonne = 0;       // fields a line holds

    bool Riconosciuto() const { return ColonnaData >= 0 && PrimaColonnaNumeri >= 0; }
    // What the program found, in its words: "separatore ;, intestazione, data in colonna 1, ..."
    QString Descrizione(int K) const;
};

// A line that cannot be read: its number in the file (from 1) and the reason.
struct TRigaScartata {
    int Riga = 0;
    QString Motivo;
    // "riga 1.204: 91 non è un numero del gioco"
    QString Messaggio() const;
};

// A file of draws as read.
struct TLetturaEstrazioni {
    TFormatoEstrazioni Formato;
    std::vector<TEstrazione> Estrazioni; // in file order
    std::vector<int> RigheEstrazioni;    // the line of each draw
    std::vector<TRigaScartata> Scartate;
    // Lines that repeat a draw of an earlier line of the same file, skipped.
    int Ripetute = 0;
};

// Finds the separator, the header and the columns from the first lines of a file.
TFormatoEstrazioni RiconosciFormato(const QStringList& righe, int K);

// Reads one line in the given format: a draw, or the reason why it is none. An empty line
// gives neither (nothing, empty reason).
struct TRigaLetta {
    std::optional<TEstrazione> Estrazione;
    QString Motivo;
};
TRigaLetta LeggiRigaEstrazione(const QString& riga, const TFormatoEstrazioni& formato, int K);

// Reads a whole file of draws of a game of K numbers. Every draw it gives is valid
// (EstrazioneValida); a second line with the date of an earlier one is counted in Ripetute
// when it holds the same draw, and set aside with its reason when it holds another.
TLetturaEstrazioni LeggiEstrazioni(const QByteArray& byte, int K);

// The file the program writes and reads back: a header, then one draw a line,
// "dd/mm/yyyy;number in the year;n1;...;nK;extra", CR LF, UTF-8; an unknown number in the
// year and a missing extra number are empty fields.
QByteArray TestoCsvEstrazioni(const std::vector<TEstrazione>& estrazioni, int K);
