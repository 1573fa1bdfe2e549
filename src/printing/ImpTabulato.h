#pragma once

#include <QByteArray>
#include <QFont>
#include <QIODevice>

// The settings of the A4 listing: the gaps between the ticket boxes, in whole millimetres,
// and the listing's font. Stored as a 47-byte record at the start of Tikets.dat.
class TImpTabulato {
public:
    static constexpr int ByteSuFile = 47;

    TImpTabulato();

    qint32 SpaziaturaOrizzontale = 4;
    qint32 SpaziaturaVerticale = 2;
    QFont Carattere;

    // True when the whole record was written / read; they stop at the first step that fails.
    // A font nobody changed since it was read is written back with the bytes it was read from.
    bool ScriviSuFile(QIODevice& file) const;
    bool LeggiDaFile(QIODevice& file);

private:
    QFont carattereLetto_;
    QByteArray recordCarattereLetto_;
};

// The font record, 39 bytes: name (length byte, 30 Windows-1252 bytes), size in points and
// style bits (1 bold, 2 italic, 4 underline, 8 strike-out). `grezzo` gives the bytes that a
// writer keeps where nothing significant goes: after the name, and the unknown style bits.
bool ScriviCarattere(QIODevice& file, const QFont& carattere, const QByteArray& grezzo = {});
// After a complete read sets the font and, when asked, hands back the 39 bytes as read.
bool LeggiCarattere(QIODevice& file, QFont& carattere, QByteArray* grezzo = nullptr);

// The word for the font's style: "Normale", "Grassetto", "Grassetto corsivo", "Corsivo", or
// an empty text for a style with underline or strike-out.
QString TestoStile(const QFont& carattere);

// The listing settings the program uses: its own, or those that a preview put in their place.
TImpTabulato& ImpostazioniTabulato();
// Puts the given settings in place of the program's own; nullptr gives them back.
void SostituisciImpostazioniTabulato(TImpTabulato* sostitute);
// Puts the program's own settings back to the defaults.
void RipristinaImpostazioniTabulato();
