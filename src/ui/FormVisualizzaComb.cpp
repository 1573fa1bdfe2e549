#include "FormVisualizzaComb.h"

#include "base/Lingua.h"
#include "controls/GrigliaTesti.h"
#include "finestre/FinestraAiuto.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>

TFormVisualizzaComb::TFormVisualizzaComb(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormVisualizzaComb"));
    // 432 x 310 with its frame and title bar, as the window was designed.
    setFixedSize(424, 283);
    QFont carattere(QStringLiteral("MS Sans Serif"));
    carattere.setPixelSize(11);
    setFont(carattere);

    Grid = new TGrigliaTesti(this);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->SetColCount(2);
    // One row more than the page: row 0 holds the headings, so combinations start at row 1.
    Grid->SetRowCount(Righe + 1);
    Grid->SetDefaultColWidth(71);
    Grid->SetDefaultRowHeight(16);
    QFont courier(QStringLiteral("Courier"));
    courier.setPixelSize(11);
    Grid->setFont(courier);
    Grid->setGeometry(3, 4, 309, 276);

    ScrollBar1 = new QScrollBar(Qt::Vertical, this);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    ScrollBar1->setGeometry(312, 5, 16, 274);
    ScrollBar1->setSingleStep(1);
    ScrollBar1->setPageStep(10);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TFormVisualizzaComb::Aggiorna);
    Grid->SetBarraRotella(ScrollBar1);
    AiutoConF1(this, ArgomentoAiuto);

    Chiudi = new QPushButton(this);
    Chiudi->setObjectName(QStringLiteral("Chiudi"));
    Chiudi->setGeometry(338, 5, 81, 29);
    Chiudi->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(Chiudi, &QPushButton::clicked, this, &QDialog::accept);
    // Keys reach the focused child before the dialog. Filtering both children makes the list move
    // whichever of them has the focus.
    Chiudi->installEventFilter(this);
    Grid->installEventFilter(this);

    FormCreate();
}

void TFormVisualizzaComb::FormCreate() {
    Chiudi->setText(Traduci(QStringLiteral("Chiudi")));
    setWindowTitle(Traduci(QStringLiteral("Visualizzazione Combinazioni")));
    ScrollBar1->move(Grid->x() + Grid->width() + 1, ScrollBar1->y());
    // Runs within the constructor, before the caller develops a system into the list.
    Colonne.Inizializza();
    Grid->SetCells(0, 0, Traduci(QStringLiteral("Comb.")) + QString::fromUtf8(" Nº"));
    Grid->SetCells(1, 0, QStringLiteral("            ") + Traduci(QStringLiteral("Numeri")));
    Grid->SetColWidths(0, 69);
    Grid->SetColWidths(1, Grid->width() - 66);
    Grid->SetCurrent(-1, -1); // no cell drawn as selected
}

void TFormVisualizzaComb::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    FormShow();
}

void TFormVisualizzaComb::FormShow() {
    const int n = Colonne.Conteggio();
    // With 40 combinations the maximum is 25, and that position shows numbers 26 to 40. The page
    // step is then 25 / 10 = 2.
    const int massimo = n <= Righe - 1 ? 0 : n - Righe;
    ScrollBar1->setEnabled(n > Righe - 1);
    ScrollBar1->setMaximum(massimo);
    // A click in the trough moves a tenth of the list; below 10 it does not move.
    ScrollBar1->setPageStep(massimo / 10);
    // Setting the value a bar already has emits no signal, so at 0 the rows must be filled by a
    // direct call.
    if (ScrollBar1->value() != 0)
        ScrollBar1->setValue(0); // refills the rows
    else
        Aggiorna();
}

void TFormVisualizzaComb::Aggiorna() {
    const int p = ScrollBar1->value();
    // The list reaches any place at once, so a step costs the same at the end as at the start.
    const TNodoColonna* nodo = Colonne.Nodo(p);
    for (int r = 1; r <= Righe; ++r) {
        if (nodo) {
            Grid->SetCells(0, r, u' ' + QString::number(p + r));
            Grid->SetCells(1, r, ColonnaInTesto(nodo->Colonna, true));
            nodo = nodo->Successivo;
        } else {
            Grid->SetCells(0, r, QString());
            Grid->SetCells(1, r, QString());
        }
    }
}

bool TFormVisualizzaComb::Scorri(int tasto) {
    // The list moves as a list box would: a row, a page of rows, to either end.
    const int p = ScrollBar1->value();
    // The bar limits the value to its range, so no case tests the ends: a page up from 3 asks for
    // -12 and stops at 0. The key counts as handled even when nothing moves.
    switch (tasto) {
    case Qt::Key_Up:
        ScrollBar1->setValue(p - 1);
        return true;
    case Qt::Key_Down:
        ScrollBar1->setValue(p + 1);
        return true;
    case Qt::Key_PageUp:
        ScrollBar1->setValue(p - Righe);
        return true;
    case Qt::Key_PageDown:
        ScrollBar1->setValue(p + Righe);
        return true;
    case Qt::Key_Home:
        ScrollBar1->setValue(ScrollBar1->minimum());
        return true;
    case Qt::Key_End:
        ScrollBar1->setValue(ScrollBar1->maximum());
        return true;
    default:
        return false;
    }
}

void TFormVisualizzaComb::keyPressEvent(QKeyEvent* evento) {
    // With Shift, Ctrl or another modifier the key goes to the dialog's own handling, as do Escape
    // and Enter.
    if (evento->modifiers() == Qt::NoModifier && Scorri(evento->key()))
        evento->accept();
    else
        QDialog::keyPressEvent(evento);
}

bool TFormVisualizzaComb::eventFilter(QObject* oggetto, QEvent* evento) {
    // The button would take the arrows to move the focus among buttons: the list has them.
    if (evento->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(evento);
        // Returning true stops the event before the child sees it.
        if (tasto->modifiers() == Qt::NoModifier && Scorri(tasto->key()))
            return true;
    }
    return QDialog::eventFilter(oggetto, evento);
}

void TFormVisualizzaComb::done(int esito) {
    // Closing by the button, Escape or the title bar empties the list.
    Colonne.Svuota();
    // Accept and reject both end here, so the list is emptied in one place.
    QDialog::done(esito);
}
