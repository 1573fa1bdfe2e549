/*
 * Paints a text grid with a mark per cell and, when AutomaticSelect is on, turns a left click into
 * a toggled mark, a repaint of that one cell and an OnChange signal.
 */
#include "SelGrid.h"

#include <QMouseEvent>
#include <QPainter>

TSelGrid::TSelGrid(QWidget* parent) : TGrigliaTesti(parent) {
    SetFixedCols(0);
    SetFixedRows(0);
    SetDefaultRowHeight(15);
    SetDefaultColWidth(20);
}

void TSelGrid::ImpostaSelezione(const TMatriceSelezione& marcature) {
    selezione_ = marcature;
    update();
}

void TSelGrid::SetSelColor(const QColor& colore) {
    if (colore == selColor_)
        return;
    selColor_ = colore;
    update();
}

void TSelGrid::DisegnaCella(QPainter& pittore, int c, int r, const QRect& rettangolo) {
    pittore.setPen(palette().text().color());
    const QString testo = Cells(c, r);
    // A cell outside the 27 x 41 marks counts as unmarked and gets the grid's own colour.
    pittore.fillRect(rettangolo, selezione_.Marcata(c, r) ? selColor_ : Color());
    const QFontMetrics misure(pittore.font());
    const int larghezza = misure.horizontalAdvance(testo);
    // Centred with integer halves, as the cell's text always was; never clipped to the cell.
    const int x = rettangolo.left() + (rettangolo.width() - larghezza) / 2;
    const int y = rettangolo.top() + (rettangolo.height() - misure.height()) / 2;
    pittore.setClipping(false);
    pittore.drawText(x, y + misure.ascent(), testo);
}

void TSelGrid::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton)
        return; // any other button is ignored completely
    int c = -1, r = -1;
    if (MouseToCell(evento->position().toPoint(), c, r) && AutomaticSelect) {
        selezione_.Marca(c, r, !selezione_.Marcata(c, r));
        // The mark is stored first and repaint() does not wait, so a listener of OnChange finds
        // the new state.
        repaint(CellRect(c, r));
        emit OnChange(this);
    }
    // Reached by left clicks whether or not they toggled a mark.
    GestionePremuto(evento);
}
