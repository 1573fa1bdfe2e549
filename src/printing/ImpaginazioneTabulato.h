#pragma once

#include <vector>

// The arithmetic of the A4 listing, apart from any printer: from the sizes measured in the
// listing's font, the paper and the settings, where every ticket box, the heading and the
// footers go. Units are the report surface's: R per inch.
struct TMisureTabulato {
    int Risoluzione = 96;          // R
    double LarghezzaPagina = 0;    // PW: paper width in tenths of a mm x R / 254
    double AltezzaPagina = 0;      // PL
    int Larghezza00 = 0;           // width of "00" in the listing font
    int Altezza0 = 0;              // height of "0"
    int AltezzaEtichetta = 0;      // height of "Sch. Nº"
    int LarghezzaEtichetta = 0;    // width of the widest ticket label ("Nº " and its number)
    int AltezzaPiede = 0;          // height of "Pagina Nº " in the footer font
    int Blocchi = 1;               // B: combinations per ticket
    int Numeri = 0;                // K: numbers per combination
    int SpaziaturaOrizzontale = 4; // mm, as stored
    int SpaziaturaVerticale = 2;
};

// One ticket box: its page (from 1), its top-left corner, the ticket's number, and which
// combinations of the list it shows (from 0, at most Blocchi of them).
struct TBoxTabulato {
    int Pagina = 1;
    int X = 0;
    int Y = 0;
    int Schedina = 0;
    int PrimaColonna = 0;
    int Colonne = 0;
    bool operator==(const TBoxTabulato&) const = default;
};

struct TImpaginazioneTabulato {
    int IntervalloColonne = 0; // column gap
    int PassoColonne = 0;      // column pitch
    int IntervalloRighe = 0;   // line gap
    int PassoRighe = 0;        // line pitch
    int LarghezzaBox = 0;
    int AltezzaNumeri = 0;
    int AltezzaEtichetta = 0;
    int SpazioOrizzontale = 0;
    int SpazioVerticale = 0;
    int ScartoX = 0; // offsets that centre the numbers in a box
    int ScartoY = 0;
    int PiedeY = 0; // top of every footer
    int Pagine = 1;
    std::vector<TBoxTabulato> Box;
};

// What the arithmetic takes of a stored value, so that no file can wrap a position: a gap
// between the boxes is used as stored from 0 to 1000 mm (the settings dialog offers 1 to 20),
// and no length or position goes beyond LimiteUnitaTabulato units (some 26 km at 96 units an
// inch), however many combinations a layout puts on a ticket or whatever the paper measures.
inline constexpr int SpaziaturaMassimaTabulato = 1000;
inline constexpr int LimiteUnitaTabulato = 100'000'000;

// Integer nearest to x, halves to the even neighbour; held within the int range, and 0 for a
// value that is no number.
int PiuVicino(double x);

// The listing of tickets prima..ultima of a list of `colonne` combinations.
TImpaginazioneTabulato ImpaginaTabulato(const TMisureTabulato& m, int colonne, int prima,
                                        int ultima);
