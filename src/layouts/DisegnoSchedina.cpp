// Geometry and drawing of a ticket layout.
#include "SchemaSchedina.h"

#include "base/Lingua.h"
#include "base/Testi.h"
#include "printing/MmPrinter.h"

#include <algorithm>
#include <climits>

// Blocks are counted from 1 and fill row by row: with 3 per row, block 5 gives 4 % 3 + 1 = column
// 2 and 4 / 3 + 1 = row 2. BlocchiInRiga must not be 0.
TPosizione TSchemaSchedina::PosizioneBlocco(int b) const {
    const int perRiga = BlocchiInRiga();
    return {(b - 1) % perRiga + 1, (b - 1) / perRiga + 1};
}

// Walks the cells from number 1, so number k is at index k - 1, and stops at fino or at the last
// number. Left to right with 10 per row and an offset of 2, number 1 is in column 3, number 8 in
// column 10 and number 9 in column 1 of row 2.
std::vector<TPosizione> TSchemaSchedina::CelleNumeri(int fino) const {
    const int N = std::max(QuantitaNumeri, 0);
    const int quante = std::clamp(fino, 0, N);
    const int P = NumeriPerRiga();
    // Rows needed without the offset, rounded up: 25 numbers, 10 per row, give 3. Only the
    // top-down walk uses it, as the height at which it starts a new column.
    const int R = N / P + (N % P > 0 ? 1 : 0);
    std::vector<TPosizione> celle;
    celle.reserve(static_cast<std::size_t>(quante));
    TPosizione cella = Blocco.DaSinistraADestra ? TPosizione{Blocco.Spiazzamento + 1, 1}
                                                : TPosizione{1, Blocco.Spiazzamento + 1};
    for (int k = 1; k <= quante; ++k) {
        celle.push_back(cella);
        // A large offset only moves number 1: the first step wraps at once.
        if (Blocco.DaSinistraADestra) {
            if (cella.Colonna < P)
                ++cella.Colonna;
            else
                cella = {1, cella.Riga + 1};
        } else {
            if (cella.Riga < R)
                ++cella.Riga;
            else
                cella = {cella.Colonna + 1, 1};
        }
    }
    return celle;
}

// Repeats the walk up to k at each call, which is why DisegnaBlocco takes the whole list once
// instead. A k outside the layout gives a default position.
TPosizione TSchemaSchedina::CellaNumero(int k) const {
    const std::vector<TPosizione> celle = CelleNumeri(k);
    if (k < 1 || k > static_cast<int>(celle.size()))
        return {};
    return celle[static_cast<std::size_t>(k - 1)];
}

namespace {

// Millimetres from the ticket's origin. Column 2 of blocks 60 apart, a first column at 10 and cell
// column 3 with a step of 5 give x = 60 + 10 + 10 = 80.
TRettangoloMm Rettangolo(const TSchemaSchedina& s, TPosizione blocco, TPosizione cella) {
    // Left to right in double precision, each sum rounded to double before the box is added.
    const double x = (blocco.Colonna - 1) * s.DistanzaBlocchiOriz + s.PrimaColX +
                     (cella.Colonna - 1) * s.Blocco.DistanzaNumeriOriz;
    const double y = (blocco.Riga - 1) * s.DistanzaBlocchiVert + s.PrimaColY +
                     (cella.Riga - 1) * s.Blocco.DistanzaNumeriVert;
    return {x, y, x + s.Blocco.LarghezzaQuadratino, y + s.Blocco.AltezzaQuadratino};
}

} // namespace

TRettangoloMm TSchemaSchedina::RettangoloNumero(int b, int k) const {
    return Rettangolo(*this, PosizioneBlocco(b), CellaNumero(k));
}

// Signs are counted from 1 and their positions are absolute: neither the first column's margin nor
// a block's distance is added. They share the size of the number boxes.
TRettangoloMm TSchemaSchedina::RettangoloSegno(int s) const {
    const TSegnoSchedina& segno = Segni.at(static_cast<std::size_t>(s - 1));
    return {segno.PosX, segno.PosY, segno.PosX + Blocco.LarghezzaQuadratino,
            segno.PosY + Blocco.AltezzaQuadratino};
}

void TSchemaSchedina::DisegnaQuadratino(TmmPrinter& stampante, const TRettangoloMm& box) {
    // The canvas is left with a black pen and brush. Both are made once and given to the
    // painter only when it holds others: a pen and a brush made anew for every box (tens of
    // thousands in a run) cost the printer path more than filling the box does.
    static const QPen penna(Qt::black);
    static const QBrush pennello(Qt::black);
    QPainter& canvas = stampante.Canvas();
    if (canvas.brush() != pennello)
        canvas.setBrush(pennello);
    if (canvas.pen() != penna)
        canvas.setPen(penna);
    const int sinistra = stampante.MmInPixelX(box.Sinistra);
    const int destra = stampante.MmInPixelX(box.Destra);
    const int alto = stampante.MmInPixelY(box.Alto);
    const int basso = stampante.MmInPixelY(box.Basso);
    // The left column and top row are filled, the right column and bottom row are not. A box
    // whose right edge is not right of its left one (a negative or NaN size from a stored
    // layout) fills nothing: a rectangle of negative size would be turned round and fill what
    // lies left of the box.
    if (destra <= sinistra || basso <= alto)
        return;
    canvas.fillRect(QRect(sinistra, alto, destra - sinistra, basso - alto), Qt::black);
}

void TSchemaSchedina::DisegnaBlocco(TmmPrinter& stampante, int b, const TColonna& colonna,
                                    bool tutti) const {
    if (QuantitaNumeri <= 0)
        return;
    const TPosizione blocco = PosizioneBlocco(b);
    // A combination holds numbers up to 255 at most: a layout read with millions of numbers
    // walks no further than that to mark one.
    const int ultimo = tutti ? QuantitaNumeri : *std::max_element(colonna.begin(), colonna.end());
    const std::vector<TPosizione> celle = CelleNumeri(ultimo);
    for (int k = 1; k <= static_cast<int>(celle.size()); ++k)
        if (tutti || ContieneNumero(colonna, k))
            DisegnaQuadratino(stampante,
                              Rettangolo(*this, blocco, celle[static_cast<std::size_t>(k - 1)]));
}

// A sign with a blank name counts as unused and is skipped even when tutti is set. Without tutti,
// an s of 0 draws nothing.
void TSchemaSchedina::DisegnaSegni(TmmPrinter& stampante, int s, bool tutti) const {
    for (int j = 1; j <= NumeroSegni; ++j)
        if ((j == s || tutti) &&
            !RimuoviSpazi(Segni[static_cast<std::size_t>(j - 1)].Nome).isEmpty())
            DisegnaQuadratino(stampante, RettangoloSegno(j));
}

// With segnaposto the fixed caption is printed and testo is ignored.
void TSchemaSchedina::DisegnaScritta(TmmPrinter& stampante, const QString& testo,
                                     bool segnaposto) const {
    QPainter& canvas = stampante.Canvas();
    QFont carattere = canvas.font();
    carattere.setFamily(QStringLiteral("Ms Sans Serif"));
    carattere.setPointSize(8);
    canvas.setFont(carattere);
    canvas.setBrush(Qt::white);
    stampante.ScriviTesto(segnaposto ? Traduci(QString::fromUtf8("Schedina Nº XX")) : testo,
                          ScrittaX, ScrittaY);
}
