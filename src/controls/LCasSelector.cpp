#include "LCasSelector.h"

#include "base/Avvisi.h"
#include "base/Lingua.h"
#include "base/Testi.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>

// ---- TLEditNum ----

TLEditNum::TLEditNum(QWidget* parent) : QLineEdit(parent) {}

namespace {

// The characters the box takes by typing besides Backspace and Enter.
bool CarattereAmmesso(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'%' || c == u'\'' || c == u'-' || c == u'.';
}

} // namespace

bool TLEditNum::DigitabileInteramente(const QString& testo) const {
    // A digit goes in only while the box holds fewer than two characters, selected or not;
    // the first character typed replaces the selection.
    qsizetype lunghezza = text().size();
    for (qsizetype i = 0; i < testo.size(); ++i) {
        const QChar c = testo.at(i);
        if (!CarattereAmmesso(c) || (c.isDigit() && lunghezza >= 2))
            return false;
        lunghezza = (i == 0 ? lunghezza - selectedText().size() : lunghezza) + 1;
    }
    return true;
}

void TLEditNum::Incolla(const QString& testo) {
    if (isReadOnly())
        return;
    static const QRegularExpression separatori(QStringLiteral("[\\s,;]+"));
    static const QRegularExpression numero(QStringLiteral("^[0-9]{1,2}$"));
    const QStringList pezzi = testo.split(separatori, Qt::SkipEmptyParts);
    if (pezzi.size() == 1) {
        if (DigitabileInteramente(pezzi.front()))
            insert(pezzi.front());
        return;
    }
    for (const QString& pezzo : pezzi)
        if (!numero.match(pezzo).hasMatch())
            return;
    if (!pezzi.isEmpty())
        emit OnIncollaNumeri(this, pezzi);
}

void TLEditNum::contextMenuEvent(QContextMenuEvent* evento) {
    // The edit box's own menu, whose "Paste" pastes as the keys do.
    // The paste entry is the one wired to QLineEdit::paste, whatever its text or language.
    // Qt wires it by name in some versions and by pointer in others: both are tried.
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* voce : menu->actions())
        if (disconnect(voce, &QAction::triggered, this, &QLineEdit::paste) ||
            disconnect(voce, SIGNAL(triggered()), this, SLOT(paste()))) {
            voce->setObjectName(QStringLiteral("edit-paste"));
            connect(voce, &QAction::triggered, this,
                    [this] { Incolla(QGuiApplication::clipboard()->text()); });
        }
    menu->exec(evento->globalPos());
}

void TLEditNum::mouseReleaseEvent(QMouseEvent* evento) {
    // The middle button pastes the selection where the system has one.
    if (evento->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        Incolla(QGuiApplication::clipboard()->text(QClipboard::Selection));
        evento->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(evento);
}

void TLEditNum::dropEvent(QDropEvent* evento) {
    // Dropped text is pasted, and stays where it came from.
    if (evento->mimeData()->hasText())
        Incolla(evento->mimeData()->text());
    evento->setDropAction(Qt::CopyAction);
    evento->accept();
}

void TLEditNum::keyPressEvent(QKeyEvent* evento) {
    // Key-down: Up and Down are the selector's, whatever the modifiers.
    if (evento->key() == Qt::Key_Up) {
        emit OnSu(this);
        return;
    }
    if (evento->key() == Qt::Key_Down) {
        emit OnGiu(this);
        return;
    }
    if (evento->matches(QKeySequence::Paste)) {
        Incolla(QGuiApplication::clipboard()->text());
        return;
    }
    // Character input passes a filter; keys that type no character (arrows, Delete, Home,
    // End) and shortcuts such as copy and paste work as in any edit box.
    const QString testo = evento->text();
    const bool carattere =
        !testo.isEmpty() && !(evento->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
    if (carattere) {
        const char16_t c = testo.at(0).unicode();
        if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter || c == u'\r') {
            emit OnInvio(this);
            return;
        }
        const bool cifra = c >= u'0' && c <= u'9';
        const bool ammesso = cifra || c == u'\b' || c == u'%' || c == u'\'' || c == u'-' ||
                             c == u'.' || evento->key() == Qt::Key_Backspace;
        if (!ammesso && QChar(c).isPrint())
            return;
        if (cifra && text().size() >= 2)
            return; // a full box must be emptied before a new number is typed
    }
    QLineEdit::keyPressEvent(evento);
}

// ---- TListCas ----

TListCas::TListCas(QWidget* selettore) : Casella(new TLEditNum(selettore)) {}

TListCas::~TListCas() {
    // The box is also a Qt child of the selector; deleting it takes it off the parent's child
    // list, so it is not deleted a second time.
    delete Casella;
}

// ---- TLCasSelector ----

TLCasSelector::TLCasSelector(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent); // it paints its whole area
    fontNormale_ = QFont(QStringLiteral("Ms Sans Serif"));
    fontNormale_.setPointSize(10);
    fontFisse_ = fontNormale_;
    coloreNormale_ = palette().text().color();
    testoFisse_ = Traduci(QStringLiteral("Fisse"));
    AggiornaCaselle();
}

// listaCaselle_ is destroyed before the QWidget base, so the cells delete their boxes while the
// parent still exists.
TLCasSelector::~TLCasSelector() = default;

// The caller passes one of the selector's own fields by reference. It must be written before
// AggiornaCaselle, which reads all the settings again; update() is for the bracket, which no box
// paints.
void TLCasSelector::Imposta(int& campo, int valore) {
    campo = valore;
    AggiornaCaselle();
    update();
}

void TLCasSelector::SetTotaleNumeri(int valore) {
    // The boxes are places of a number set: no more than its 100.
    totaleNumeri_ = std::clamp(valore, 0, TCombinazione::Posti);
    AggiornaCaselle();
    update();
}

void TLCasSelector::SetNumFisse(int valore) {
    Imposta(numFisse_, valore);
}

void TLCasSelector::SetNumeriPerRiga(int valore) {
    Imposta(numeriPerRiga_, std::max(valore, 1)); // a divisor of every layout formula
}

void TLCasSelector::SetLarghezzaCella(int valore) {
    Imposta(larghezzaCella_, valore);
}

void TLCasSelector::SetAltezzaCella(int valore) {
    Imposta(altezzaCella_, valore);
}

void TLCasSelector::SetDistanzaVerticale(int valore) {
    Imposta(distanzaVerticale_, valore);
}

void TLCasSelector::SetDistanzaOrizzontale(int valore) {
    Imposta(distanzaOrizzontale_, valore);
}

void TLCasSelector::SetFontNormale(const QFont& carattere, const QColor& colore) {
    fontNormale_ = carattere;
    coloreNormale_ = colore;
    AggiornaCaselle();
    update();
}

void TLCasSelector::SetFontFisse(const QFont& carattere, const QColor& colore) {
    fontFisse_ = carattere;
    coloreFisse_ = colore;
    AggiornaCaselle();
    update();
}

// The caption is painted by the selector and no box depends on it, so a repaint is enough.
void TLCasSelector::SetTestoFisse(const QString& testo) {
    testoFisse_ = testo;
    update();
}

// Only the boxes change, and they repaint themselves.
void TLCasSelector::SetReadOnly(bool valore) {
    readOnly_ = valore;
    AggiornaCaselle();
}

// SpostaFuocoSu relies on the null result for a place that does not exist. AcquisisceCombinazione
// does not test for it, because its k stays within 1..totaleNumeri_, the length AggiornaCaselle
// gives the list.
TLEditNum* TLCasSelector::Casella(int k) const {
    if (k < 1 || k > static_cast<int>(listaCaselle_.size()))
        return nullptr;
    return listaCaselle_[static_cast<std::size_t>(k - 1)]->Casella;
}

// The 3 pixels leave room for the bracket's left stroke, drawn at x = 0.
int TLCasSelector::MargineSinistro() const {
    return ConIntestazione() ? 3 : 0;
}

// Must measure the same font that DisegnaIntestazione uses for the caption, or the text would run
// into the bracket.
int TLCasSelector::AltezzaIntestazione() const {
    if (!ConIntestazione())
        return 0;
    QFont carattere(QStringLiteral("Small font"));
    carattere.setPointSize(8);
    return QFontMetrics(carattere).height() + 4;
}

// Gaps stand between cells only, hence one less than the cells in each direction. With the
// defaults (10 boxes, 4 per row, cells 30 x 20, gaps of 5) the width is 4 * 35 - 5 = 135 and the
// height 2 * 25 + 20 = 70.
QSize TLCasSelector::DimensioneCalcolata() const {
    const int larghezza = MargineSinistro() +
                          numeriPerRiga_ * (larghezzaCella_ + distanzaOrizzontale_) -
                          distanzaOrizzontale_;
    const int altezza =
        AltezzaIntestazione() +
        ((totaleNumeri_ - 1) / numeriPerRiga_) * (altezzaCella_ + distanzaVerticale_) +
        altezzaCella_;
    return {larghezza, altezza};
}

void TLCasSelector::ApplicaDimensione() {
    // A fixed size: any other size a caller or a layout asks for is replaced by this one.
    setFixedSize(DimensioneCalcolata());
}

void TLCasSelector::AggiornaCaselle() {
    const int margine = MargineSinistro();
    const int intestazione = AltezzaIntestazione();
    for (int k = 1; k <= totaleNumeri_; ++k) {
        const bool nuova = static_cast<int>(listaCaselle_.size()) < k;
        if (nuova) {
            listaCaselle_.push_back(std::make_unique<TListCas>(this));
            TLEditNum* casella = listaCaselle_.back()->Casella;
            connect(casella, &TLEditNum::OnInvio, this, &TLCasSelector::CasellaSuccessiva);
            connect(casella, &TLEditNum::OnSu, this, &TLCasSelector::CasellaSopra);
            connect(casella, &TLEditNum::OnGiu, this, &TLCasSelector::CasellaSotto);
            connect(casella, &TLEditNum::OnIncollaNumeri, this, &TLCasSelector::CaselleIncollate);
            connect(casella, &QLineEdit::textChanged, this,
                    [this, casella] { CasellaCambiata(casella); });
        }
        TLEditNum* casella = listaCaselle_[static_cast<std::size_t>(k - 1)]->Casella;
        casella->Posizione = k;
        casella->setObjectName(QStringLiteral("Casella%1").arg(k));
        const qint16 valore = valoriCaselle_.Numero(k);
        casella->setText(valore >= 1 ? QString::number(valore) : QString());
        casella->setReadOnly(readOnly_);
        const bool fissa = k <= numFisse_;
        casella->setFont(fissa ? fontFisse_ : fontNormale_);
        QPalette colori = casella->palette();
        colori.setColor(QPalette::Text, fissa ? coloreFisse_ : coloreNormale_);
        casella->setPalette(colori);
        casella->setGeometry(
            margine + ((k - 1) % numeriPerRiga_) * (larghezzaCella_ + distanzaOrizzontale_),
            intestazione + ((k - 1) / numeriPerRiga_) * (altezzaCella_ + distanzaVerticale_),
            larghezzaCella_, altezzaCella_);
        if (nuova)
            casella->show();
    }
    // Surplus boxes go from the end.
    while (static_cast<int>(listaCaselle_.size()) > totaleNumeri_)
        listaCaselle_.pop_back();
    OrdinaTab();
    ApplicaDimensione();
}

void TLCasSelector::OrdinaTab() {
    // A box made after the window's other controls would come after them in the Tab order:
    // the boxes are chained by place right where the selector stands, so that Tab from the
    // last box reaches the control that follows the selector. Qt chains only widgets that take
    // focus, so the selector takes it for as long as it is chained.
    const Qt::FocusPolicy politica = focusPolicy();
    setFocusPolicy(Qt::TabFocus);
    QWidget* precedente = this;
    for (const auto& cella : listaCaselle_) {
        QWidget::setTabOrder(precedente, cella->Casella);
        precedente = cella->Casella;
    }
    setFocusPolicy(politica);
}

void TLCasSelector::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    // WA_OpaquePaintEvent stops Qt from clearing the background, so every pixel has to be filled
    // here.
    pittore.fillRect(rect(), palette().button().color());
    DisegnaIntestazione(pittore);
}

void TLCasSelector::DisegnaIntestazione(QPainter& pittore) {
    if (!ConIntestazione())
        return;
    QFont arial(QStringLiteral("Arial"));
    arial.setPointSize(8);
    pittore.fillRect(QRect(0, 0, width(), QFontMetrics(arial).height() + 10),
                     palette().button().color());
    const int y = AltezzaIntestazione();
    // Places the right stroke as far from the last fixed box as the left one is from the first.
    // With two fixed boxes and default sizes xr = 6 + 70 - 5 - 1 = 70, while the second box ends
    // at pixel 67.
    const int xr = 2 * MargineSinistro() + numFisse_ * (larghezzaCella_ + distanzaOrizzontale_) -
                   distanzaOrizzontale_ - 1;
    pittore.setPen(Qt::red);
    const QPoint parentesi[] = {{0, y + 3}, {0, y - 3}, {xr, y - 3}, {xr, y + 3}};
    pittore.drawPolyline(parentesi, 4);
    QFont piccolo(QStringLiteral("Small font"));
    piccolo.setPointSize(8);
    pittore.setFont(piccolo);
    pittore.setPen(Qt::black);
    const QFontMetrics misure(piccolo);
    // drawText wants the baseline, so the ascent puts the top of the text at y = 0.
    pittore.drawText((xr - misure.horizontalAdvance(testoFisse_)) / 2, misure.ascent(),
                     testoFisse_);
}

void TLCasSelector::ImpostaCombinazione(const TCombinazione& numeri) {
    // The textChanged signals set off by the refresh only store the same numbers again.
    valoriCaselle_.Assegna(numeri);
    AggiornaCaselle();
    update();
}

void TLCasSelector::SpostaFuocoSu(int k) {
    if (TLEditNum* casella = Casella(k)) {
        casella->setFocus(Qt::OtherFocusReason);
        casella->setCursorPosition(0); // caret at the start, nothing selected
        casella->deselect();
    }
}

bool TLCasSelector::AcquisisceCombinazione(TCombinazione& numeri) {
    numeri.Totale = 0;
    for (int k = 1; k <= totaleNumeri_; ++k) {
        const std::optional<int> numero = InteroDecimale(RimuoviSpazi(Casella(k)->text()));
        const QString errore = NumeroRifiutato(numero, numeri);
        if (!errore.isEmpty()) {
            Avvisi().Informazione(errore);
            SpostaFuocoSu(k); // after the box has been closed
            return false;
        }
        numeri.Totale = static_cast<qint16>(numeri.Totale + 1);
        numeri.ImpostaNumero(numeri.Totale, static_cast<qint16>(*numero));
    }
    return true;
}

void TLCasSelector::CasellaSuccessiva(TLEditNum* casella) {
    if (casella->Posizione < totaleNumeri_)
        SpostaFuocoSu(casella->Posizione + 1);
    else
        emit InvioUltimaCasella();
}

void TLCasSelector::CaselleIncollate(TLEditNum* casella, const QStringList& numeri) {
    // The numbers fill the boxes in turn from the one pasted into, as far as there are boxes;
    // the focus goes to the box after the last one filled.
    int k = casella->Posizione;
    for (const QString& numero : numeri) {
        if (k > totaleNumeri_)
            break;
        Casella(k++)->setText(numero);
    }
    SpostaFuocoSu(std::min(k, totaleNumeri_));
}

// With 4 per row, Up from box 6 goes to box 2; from the first row nothing moves.
void TLCasSelector::CasellaSopra(TLEditNum* casella) {
    if (casella->Posizione > numeriPerRiga_)
        SpostaFuocoSu(casella->Posizione - numeriPerRiga_);
}

// With 10 boxes, 4 per row, Down from box 6 goes to 10, while from box 7 it stays, as 11 does not
// exist.
void TLCasSelector::CasellaSotto(TLEditNum* casella) {
    if (casella->Posizione + numeriPerRiga_ <= totaleNumeri_)
        SpostaFuocoSu(casella->Posizione + numeriPerRiga_);
}

// Text that is no whole number leaves the earlier number stored. The range 1..90 is checked only
// in AcquisisceCombinazione.
void TLCasSelector::CasellaCambiata(TLEditNum* casella) {
    if (const std::optional<int> numero = InteroDecimale(casella->text()))
        valoriCaselle_.ImpostaNumero(casella->Posizione, static_cast<qint16>(*numero));
}
