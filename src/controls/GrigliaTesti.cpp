#include "GrigliaTesti.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

TGrigliaTesti::TGrigliaTesti(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken); // the 3-D look
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    colonneFisse_ = righeFisse_ = 1;
    SetColCount(5);
    SetRowCount(5);
    barraVerticale_ = new QScrollBar(Qt::Vertical, this);
    barraOrizzontale_ = new QScrollBar(Qt::Horizontal, this);
    barraVerticale_->hide();
    barraOrizzontale_->hide();
    connect(barraVerticale_, &QScrollBar::valueChanged, this, &TGrigliaTesti::SetTopRow);
    connect(barraOrizzontale_, &QScrollBar::valueChanged, this, &TGrigliaTesti::SetLeftCol);
}

void TGrigliaTesti::SetColCount(int n) {
    n = std::max(n, 0);
    larghezze_.resize(static_cast<std::size_t>(n), larghezzaPredefinita_);
    celle_.resize(static_cast<std::size_t>(n));
    AggiornaBarre();
    update();
}

void TGrigliaTesti::SetRowCount(int n) {
    n = std::max(n, 0);
    altezze_.resize(static_cast<std::size_t>(n), altezzaPredefinita_);
    for (auto& colonna : celle_)
        if (colonna.size() > static_cast<std::size_t>(n))
            colonna.resize(static_cast<std::size_t>(n));
    AggiornaBarre();
    update();
}

void TGrigliaTesti::SetDefaultColWidth(int larghezza) {
    larghezzaPredefinita_ = larghezza;
    std::fill(larghezze_.begin(), larghezze_.end(), larghezza);
    AggiornaBarre();
    update();
}

void TGrigliaTesti::SetDefaultRowHeight(int altezza) {
    altezzaPredefinita_ = altezza;
    std::fill(altezze_.begin(), altezze_.end(), altezza);
    AggiornaBarre();
    update();
}

void TGrigliaTesti::SetColWidths(int c, int larghezza) {
    if (c < 0 || c >= ColCount())
        return;
    larghezze_[static_cast<std::size_t>(c)] = larghezza;
    AggiornaBarre();
    update();
}

void TGrigliaTesti::SetRowHeights(int r, int altezza) {
    if (r < 0 || r >= RowCount())
        return;
    altezze_[static_cast<std::size_t>(r)] = altezza;
    AggiornaBarre();
    update();
}

void TGrigliaTesti::SetFixedCols(int n) {
    colonneFisse_ = std::clamp(n, 0, ColCount());
    primaColonna_ = std::max(primaColonna_, colonneFisse_);
    update();
}

void TGrigliaTesti::SetFixedRows(int n) {
    righeFisse_ = std::clamp(n, 0, RowCount());
    primaRiga_ = std::max(primaRiga_, righeFisse_);
    update();
}

void TGrigliaTesti::SetGridLineWidth(int spessore) {
    spessoreLinee_ = std::max(spessore, 0);
    update();
}

void TGrigliaTesti::SetLineeOrizzontali(bool linee) {
    lineeOrizzontali_ = linee;
    AggiornaBarre();
    update();
}

void TGrigliaTesti::SetColor(const QColor& colore) {
    colore_ = colore;
    update();
}

void TGrigliaTesti::SetScrollBars(TBarre barre) {
    barre_ = barre;
    AggiornaBarre();
}

QString TGrigliaTesti::Cells(int c, int r) const {
    if (c < 0 || c >= ColCount() || r < 0 || r >= RowCount())
        return {};
    const std::vector<QString>& colonna = celle_[static_cast<std::size_t>(c)];
    return static_cast<std::size_t>(r) < colonna.size() ? colonna[static_cast<std::size_t>(r)]
                                                        : QString();
}

void TGrigliaTesti::SetCells(int c, int r, const QString& testo) {
    if (c < 0 || c >= ColCount() || r < 0 || r >= RowCount())
        return;
    std::vector<QString>& colonna = celle_[static_cast<std::size_t>(c)];
    if (static_cast<std::size_t>(r) >= colonna.size()) {
        if (testo.isEmpty())
            return;
        colonna.resize(static_cast<std::size_t>(r) + 1);
    }
    QString& cella = colonna[static_cast<std::size_t>(r)];
    if (cella == testo)
        return;
    cella = testo;
    update(CellRect(c, r));
}

void TGrigliaTesti::SetCurrent(int c, int r) {
    colonnaCorrente_ = c;
    rigaCorrente_ = r;
    update();
}

void TGrigliaTesti::SetTopRow(int r) {
    r = std::clamp(r, righeFisse_, std::max(righeFisse_, RowCount() - 1));
    if (r == primaRiga_)
        return;
    primaRiga_ = r;
    barraVerticale_->setValue(r);
    update();
}

void TGrigliaTesti::SetLeftCol(int c) {
    c = std::clamp(c, colonneFisse_, std::max(colonneFisse_, ColCount() - 1));
    if (c == primaColonna_)
        return;
    primaColonna_ = c;
    barraOrizzontale_->setValue(c);
    update();
}

QRect TGrigliaTesti::AreaCelle() const {
    const int bordo = frameWidth();
    const int spessore = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const bool verticale = barre_ == TBarre::Verticale || barre_ == TBarre::Entrambe;
    const bool orizzontale = barre_ == TBarre::Orizzontale || barre_ == TBarre::Entrambe;
    return rect().adjusted(bordo, bordo, -bordo - (verticale ? spessore : 0),
                           -bordo - (orizzontale ? spessore : 0));
}

std::vector<TGrigliaTesti::TBordo> TGrigliaTesti::Bordi(const std::vector<int>& misure, int fisse,
                                                        int prima, int inizio, int linea,
                                                        int fine) {
    std::vector<TBordo> bordi;
    const int n = static_cast<int>(misure.size());
    int posizione = inizio;
    auto aggiungi = [&](int i) {
        bordi.push_back({i, posizione});
        posizione += misure[static_cast<std::size_t>(i)] + linea;
    };
    for (int i = 0; i < std::min(fisse, n); ++i)
        aggiungi(i);
    for (int i = std::max(prima, fisse); i < n && posizione <= fine; ++i)
        aggiungi(i);
    return bordi;
}

int TGrigliaTesti::Bordo(const std::vector<int>& misure, int fisse, int prima, int inizio,
                         int linea, int indice) {
    if (indice >= fisse && indice < prima)
        return -1; // scrolled out of view
    int posizione = inizio;
    for (int i = 0; i < std::min(fisse, indice); ++i)
        posizione += misure[static_cast<std::size_t>(i)] + linea;
    for (int i = std::max(prima, fisse); i < indice; ++i)
        posizione += misure[static_cast<std::size_t>(i)] + linea;
    return posizione;
}

QRect TGrigliaTesti::CellRect(int c, int r) const {
    if (c < 0 || c >= ColCount() || r < 0 || r >= RowCount())
        return {};
    const QRect area = AreaCelle();
    const int x = Bordo(larghezze_, colonneFisse_, primaColonna_, area.left(), spessoreLinee_, c);
    const int y = Bordo(altezze_, righeFisse_, primaRiga_, area.top(), LineaRighe(), r);
    if (x < 0 || y < 0)
        return {};
    return QRect(x, y, ColWidths(c), RowHeights(r));
}

bool TGrigliaTesti::MouseToCell(QPoint punto, int& c, int& r) const {
    const QRect area = AreaCelle();
    if (!area.contains(punto))
        return false;
    auto trova = [](const std::vector<int>& misure, const std::vector<TBordo>& bordi, int valore,
                    int linea) {
        for (const TBordo& b : bordi)
            if (valore >= b.Posizione &&
                valore < b.Posizione + misure[static_cast<std::size_t>(b.Indice)] + linea)
                return b.Indice;
        return -1;
    };
    c = trova(
        larghezze_,
        Bordi(larghezze_, colonneFisse_, primaColonna_, area.left(), spessoreLinee_, area.right()),
        punto.x(), spessoreLinee_);
    r = trova(altezze_,
              Bordi(altezze_, righeFisse_, primaRiga_, area.top(), LineaRighe(), area.bottom()),
              punto.y(), LineaRighe());
    return c >= 0 && r >= 0;
}

void TGrigliaTesti::DisegnaCella(QPainter& pittore, int c, int r, const QRect& rettangolo) {
    const bool fissa = c < colonneFisse_ || r < righeFisse_;
    const bool corrente = !fissa && c == colonnaCorrente_ && r == rigaCorrente_;
    pittore.fillRect(rettangolo, fissa      ? palette().button().color()
                                 : corrente ? palette().highlight().color()
                                            : colore_);
    pittore.setPen(corrente ? palette().highlightedText().color() : palette().text().color());
    const QFontMetrics misure(font());
    pittore.drawText(rettangolo.left() + 2, rettangolo.top() + 2 + misure.ascent(), Cells(c, r));
}

void TGrigliaTesti::paintEvent(QPaintEvent* evento) {
    QFrame::paintEvent(evento); // the border
    QPainter pittore(this);
    const QRect area = AreaCelle();
    pittore.setClipRect(area);
    pittore.fillRect(area, colore_);
    pittore.setFont(font());
    // Only the cells on screen are drawn, and only their texts are asked for.
    const std::vector<TBordo> x =
        Bordi(larghezze_, colonneFisse_, primaColonna_, area.left(), spessoreLinee_, area.right());
    const std::vector<TBordo> y =
        Bordi(altezze_, righeFisse_, primaRiga_, area.top(), LineaRighe(), area.bottom());
    const QColor linee = palette().mid().color();
    for (const TBordo& colonna : x) {
        if (colonna.Posizione > area.right())
            continue;
        const int c = colonna.Indice;
        for (const TBordo& riga : y) {
            if (riga.Posizione > area.bottom())
                continue;
            const int r = riga.Indice;
            const QRect cella(colonna.Posizione, riga.Posizione, ColWidths(c), RowHeights(r));
            // The grid lines, right of and below the cell.
            pittore.fillRect(QRect(cella.right() + 1, cella.top(), spessoreLinee_,
                                   cella.height() + LineaRighe()),
                             linee);
            pittore.fillRect(QRect(cella.left(), cella.bottom() + 1, cella.width(), LineaRighe()),
                             linee);
            pittore.save();
            DisegnaCella(pittore, c, r, cella);
            pittore.restore();
        }
    }
}

void TGrigliaTesti::GestionePremuto(QMouseEvent* evento) {
    const QPoint punto = evento->position().toPoint();
    int c = -1, r = -1;
    if (MouseToCell(punto, c, r) && c >= colonneFisse_ && r >= righeFisse_)
        SetCurrent(c, r);
    setFocus(Qt::MouseFocusReason);
    emit OnMouseDown(evento->button(), evento->modifiers(), punto.x(), punto.y());
}

void TGrigliaTesti::mousePressEvent(QMouseEvent* evento) {
    GestionePremuto(evento);
}

void TGrigliaTesti::resizeEvent(QResizeEvent* evento) {
    QFrame::resizeEvent(evento);
    AggiornaBarre();
}

void TGrigliaTesti::wheelEvent(QWheelEvent* evento) {
    if (barraRotella_ && !barraVerticale_->isVisible()) {
        QCoreApplication::sendEvent(barraRotella_, evento);
        evento->accept();
        return;
    }
    // As many rows a notch as the desktop scrolls lines (three unless the user chose).
    if (barraVerticale_->isVisible())
        SetTopRow(primaRiga_ -
                  evento->angleDelta().y() * QApplication::wheelScrollLines() / 120);
    evento->accept();
}

void TGrigliaTesti::keyPressEvent(QKeyEvent* evento) {
    // A grid with its own vertical bar scrolls with the keys as the bar would.
    if (barraVerticale_->isVisible()) {
        QScrollBar& barra = *barraVerticale_;
        switch (evento->key()) {
        case Qt::Key_Up:
            barra.setValue(barra.value() - 1);
            return;
        case Qt::Key_Down:
            barra.setValue(barra.value() + 1);
            return;
        case Qt::Key_PageUp:
            barra.setValue(barra.value() - barra.pageStep());
            return;
        case Qt::Key_PageDown:
            barra.setValue(barra.value() + barra.pageStep());
            return;
        case Qt::Key_Home:
            barra.setValue(barra.minimum());
            return;
        case Qt::Key_End:
            barra.setValue(barra.maximum());
            return;
        default:
            break;
        }
    }
    QFrame::keyPressEvent(evento);
}

void TGrigliaTesti::AggiornaBarre() {
    if (!barraVerticale_)
        return;
    const bool verticale = barre_ == TBarre::Verticale || barre_ == TBarre::Entrambe;
    const bool orizzontale = barre_ == TBarre::Orizzontale || barre_ == TBarre::Entrambe;
    const int spessore = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const QRect area = AreaCelle();
    barraVerticale_->setVisible(verticale);
    barraOrizzontale_->setVisible(orizzontale);
    barraVerticale_->setGeometry(area.right() + 1, area.top(), spessore, area.height());
    barraOrizzontale_->setGeometry(area.left(), area.bottom() + 1, area.width(), spessore);
    // The last first-row that still fills the view from there to the last row.
    auto ultimaPrima = [](const std::vector<int>& misure, int fisse, int spazio, int linea) {
        for (int i = 0; i < fisse && i < static_cast<int>(misure.size()); ++i)
            spazio -= misure[static_cast<std::size_t>(i)] + linea;
        int prima = static_cast<int>(misure.size());
        while (prima > fisse && spazio >= misure[static_cast<std::size_t>(prima - 1)]) {
            spazio -= misure[static_cast<std::size_t>(prima - 1)] + linea;
            --prima;
        }
        return std::max(fisse, std::min(prima, static_cast<int>(misure.size()) - 1));
    };
    barraVerticale_->setRange(righeFisse_,
                              ultimaPrima(altezze_, righeFisse_, area.height(), LineaRighe()));
    // A page is the scrolled rows that fit under the fixed ones, one row at the least.
    int fisse = 0;
    for (int i = 0; i < righeFisse_ && i < RowCount(); ++i)
        fisse += altezze_[static_cast<std::size_t>(i)] + LineaRighe();
    barraVerticale_->setPageStep(
        std::max(1, (area.height() - fisse) / std::max(1, altezzaPredefinita_ + LineaRighe())));
    barraOrizzontale_->setRange(
        colonneFisse_, ultimaPrima(larghezze_, colonneFisse_, area.width(), spessoreLinee_));
}
