#include "FormAnteprima.h"

#include "PagineImmagine.h"
#include "base/Lingua.h"
#include "controls/Costruttori.h"
#include "finestre/IconaStampante.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QSpinBox>

namespace {

// The zoom choices: fitting the page or its width, or a share of its size on paper.
enum { ZoomPaginaIntera = -2, ZoomLarghezza = -1 };

constexpr int AltezzaBarra = 40;

} // namespace

TFormAnteprima::TFormAnteprima(QWidget* genitore, const QString& titolo,
                               const TGeometriaPagina& pagina, int pagine, TDisegnaPagina disegna)
    : QDialog(genitore), pagina_(pagina), pagine_(std::max(pagine, 0)),
      disegna_(std::move(disegna)) {
    setObjectName(QStringLiteral("Anteprima"));
    setWindowTitle(Traduci(QStringLiteral("Anteprima di stampa")) + QStringLiteral(" - ") + titolo);
    setFont(CaratterePunti(QStringLiteral("MS Sans Serif"), 8));
    setSizeGripEnabled(true);
    setMinimumSize(560, 300);
    resize(900, 720); // room for a whole page at a readable zoom

    BtnPrimaPagina = Pulsante(this, "BtnPrimaPagina", {8, 7, 30, 26}, QStyle::SP_MediaSkipBackward);
    BtnPaginaPrecedente =
        Pulsante(this, "BtnPaginaPrecedente", {40, 7, 30, 26}, QStyle::SP_MediaSeekBackward);
    auto* LabelPagina = Crea<QLabel>(this, "LabelPagina", {78, 11, 44, 18});
    LabelPagina->setText(Traduci(QStringLiteral("Pagina")));
    LabelPagina->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SpinPagina = Crea<QSpinBox>(this, "SpinPagina", {126, 7, 76, 26});
    SpinPagina->setRange(pagine_ > 0 ? 1 : 0, std::max(pagine_, 0));
    LabelPagine = Crea<QLabel>(this, "LabelPagine", {206, 11, 90, 18});
    LabelPagine->setText(Traduci(QStringLiteral("di")) + u' ' + QString::number(pagine_));
    BtnPaginaSuccessiva =
        Pulsante(this, "BtnPaginaSuccessiva", {298, 7, 30, 26}, QStyle::SP_MediaSeekForward);
    BtnUltimaPagina =
        Pulsante(this, "BtnUltimaPagina", {330, 7, 30, 26}, QStyle::SP_MediaSkipForward);
    ComboZoom = Crea<QComboBox>(this, "ComboZoom", {370, 7, 130, 26});
    ComboZoom->addItem(Traduci(QStringLiteral("Pagina intera")), int(ZoomPaginaIntera));
    ComboZoom->addItem(Traduci(QStringLiteral("Larghezza pagina")), int(ZoomLarghezza));
    for (int percento : {50, 75, 100, 150, 200})
        ComboZoom->addItem(QStringLiteral("%1%").arg(percento), percento);
    BtnStampa = Pulsante(this, "BtnStampa", {510, 7, 90, 26}, QStyle::SP_DialogOkButton);
    BtnStampa->setIcon(IconaStampante());
    BtnStampa->setText(Traduci(QStringLiteral("Stampa")));
    BtnChiudi = Pulsante(this, "BtnChiudi", {604, 7, 90, 26}, QStyle::SP_DialogCloseButton);
    BtnChiudi->setText(Traduci(QStringLiteral("Chiudi")));

    AreaPagina = Crea<QScrollArea>(this, "AreaPagina", {0, AltezzaBarra, 900, 680});
    AreaPagina->setAlignment(Qt::AlignCenter);
    AreaPagina->setBackgroundRole(QPalette::Dark);
    VistaPagina = new QLabel;
    VistaPagina->setObjectName(QStringLiteral("VistaPagina"));
    AreaPagina->setWidget(VistaPagina);

    connect(BtnPrimaPagina, &QPushButton::clicked, this, [this] { MostraPagina(0); });
    connect(BtnPaginaPrecedente, &QPushButton::clicked, this,
            [this] { MostraPagina(corrente_ - 1); });
    connect(BtnPaginaSuccessiva, &QPushButton::clicked, this,
            [this] { MostraPagina(corrente_ + 1); });
    connect(BtnUltimaPagina, &QPushButton::clicked, this, [this] { MostraPagina(pagine_ - 1); });
    connect(SpinPagina, &QSpinBox::valueChanged, this, [this](int n) {
        if (n >= 1)
            MostraPagina(n - 1);
    });
    connect(ComboZoom, &QComboBox::currentIndexChanged, this, [this] { Ridisegna(); });
    // The zoom's list and the page area would take the paging keys for themselves.
    ComboZoom->installEventFilter(this);
    AreaPagina->installEventFilter(this);
    connect(BtnStampa, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

QImage TFormAnteprima::Pagina(int indice, int risoluzione) const {
    TPagineImmagine foglio(risoluzione, pagina_.CartaMm, pagina_.MarginiMm());
    foglio.IniziaLavoro();
    if (disegna_ && indice >= 0 && indice < pagine_)
        disegna_(foglio, indice);
    foglio.FineLavoro();
    QImage immagine = foglio.Lavori().back().front();
    // The printable area's edge, dotted, where the printer's margins begin.
    if (!pagina_.MarginiMm().isNull()) {
        QPainter p(&immagine);
        p.setPen(QPen(QColor(160, 160, 160), 0, Qt::DotLine));
        p.drawRect(QRect(foglio.ScartoAreaStampabile(),
                         QSize(foglio.LarghezzaStampabile() - 1, foglio.AltezzaStampabile() - 1)));
    }
    return immagine;
}

void TFormAnteprima::MostraPagina(int indice) {
    if (pagine_ == 0)
        return;
    indice = std::clamp(indice, 0, pagine_ - 1);
    const bool cambiata = indice != corrente_;
    corrente_ = indice;
    {
        const QSignalBlocker blocco(SpinPagina);
        SpinPagina->setValue(corrente_ + 1);
    }
    if (cambiata || VistaPagina->pixmap().isNull())
        Ridisegna();
}

int TFormAnteprima::RisoluzioneVista() const {
    const double schermo = logicalDpiX() > 0 ? logicalDpiX() : 96;
    const int scelta = ComboZoom->currentData().toInt();
    const QSize spazio = AreaPagina->viewport()->size() - QSize(16, 16);
    const double larghezza = std::max(pagina_.CartaMm.width(), 1.0) / 25.4;
    const double altezza = std::max(pagina_.CartaMm.height(), 1.0) / 25.4;
    double risoluzione = schermo * scelta / 100.0;
    if (scelta == ZoomLarghezza)
        risoluzione = spazio.width() / larghezza;
    else if (scelta == ZoomPaginaIntera)
        risoluzione = std::min(spazio.width() / larghezza, spazio.height() / altezza);
    return std::clamp(int(risoluzione), 10, 600);
}

void TFormAnteprima::Ridisegna() {
    const QImage immagine = pagine_ > 0 ? Pagina(corrente_, RisoluzioneVista()) : QImage();
    VistaPagina->setPixmap(QPixmap::fromImage(immagine));
    VistaPagina->resize(immagine.size());
    BtnPrimaPagina->setEnabled(corrente_ > 0);
    BtnPaginaPrecedente->setEnabled(corrente_ > 0);
    BtnPaginaSuccessiva->setEnabled(corrente_ + 1 < pagine_);
    BtnUltimaPagina->setEnabled(corrente_ + 1 < pagine_);
    BtnStampa->setEnabled(pagine_ > 0);
}

bool TFormAnteprima::TastoPagina(const QKeyEvent& tasto, const QObject* dove) {
    QScrollBar* barra = AreaPagina->verticalScrollBar();
    const bool sullaPagina = dove == AreaPagina;
    switch (tasto.key()) {
    case Qt::Key_PageDown:
        // On a page taller than the view the key scrolls it down, then turns to the next one.
        if (sullaPagina && barra->value() < barra->maximum())
            return false;
        if (corrente_ + 1 < pagine_) {
            MostraPagina(corrente_ + 1);
            barra->setValue(barra->minimum());
        }
        return true;
    case Qt::Key_PageUp:
        if (sullaPagina && barra->value() > barra->minimum())
            return false;
        if (corrente_ > 0) {
            MostraPagina(corrente_ - 1);
            barra->setValue(barra->maximum());
        }
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
        // In the page number's box Home and End move its cursor; Ctrl goes to a page anyway.
        if (!(tasto.modifiers() & Qt::ControlModifier) && SpinPagina->hasFocus())
            return false;
        MostraPagina(tasto.key() == Qt::Key_Home ? 0 : pagine_ - 1);
        return true;
    default:
        return false;
    }
}

bool TFormAnteprima::eventFilter(QObject* oggetto, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && (oggetto == ComboZoom || oggetto == AreaPagina) &&
        TastoPagina(*static_cast<QKeyEvent*>(evento), oggetto))
        return true;
    return QDialog::eventFilter(oggetto, evento);
}

void TFormAnteprima::keyPressEvent(QKeyEvent* evento) {
    if (TastoPagina(*evento, this))
        return;
    QDialog::keyPressEvent(evento);
}

void TFormAnteprima::resizeEvent(QResizeEvent* evento) {
    QDialog::resizeEvent(evento);
    AreaPagina->setGeometry(0, AltezzaBarra, width(), height() - AltezzaBarra);
    if (isVisible() && ComboZoom->currentData().toInt() < 0)
        Ridisegna();
}

void TFormAnteprima::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) {
        AreaPagina->setGeometry(0, AltezzaBarra, width(), height() - AltezzaBarra);
        Ridisegna();
        BtnChiudi->setFocus();
    }
}
