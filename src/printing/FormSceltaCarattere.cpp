#include "FormSceltaCarattere.h"

#include "base/Lingua.h"
#include "controls/Costruttori.h"

#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>

namespace {

// The styles in the order of the list: bit 0 bold, bit 1 italic.
int StileDi(const QFont& carattere) {
    return (carattere.bold() ? 1 : 0) | (carattere.italic() ? 2 : 0);
}

} // namespace

TFormSceltaCarattere::TFormSceltaCarattere(QWidget* genitore, const QFont& attuale)
    : QDialog(genitore), attuale_(attuale) {
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(Traduci(QStringLiteral("Tipo di Carattere")));
    setFixedSize(420, 320);
    setFont(CaratterePunti(QStringLiteral("MS Sans Serif"), 8));

    auto etichetta = [this](const char* nome, QRect posto, const QString& testo) {
        auto* l = Crea<QLabel>(this, nome, posto);
        l->setText(testo);
        return l;
    };
    etichetta("LabelCaratteri", {8, 8, 200, 16}, Traduci(QStringLiteral("Nome del Font")));
    ListCaratteri = Crea<QListWidget>(this, "ListCaratteri", {8, 26, 212, 190});
    etichetta("LabelStili", {228, 8, 100, 16}, Traduci(QStringLiteral("Stile")));
    ListStili = Crea<QListWidget>(this, "ListStili", {228, 26, 110, 76});
    etichetta("LabelDimensione", {346, 8, 70, 16}, Traduci(QStringLiteral("Dimensione")));
    SpinDimensione = Crea<QSpinBox>(this, "SpinDimensione", {346, 26, 66, 26});
    SpinDimensione->setRange(1, 999); // no size limits but a sane one
    auto* GroupEsempio = Crea<QGroupBox>(this, "GroupEsempio", {8, 222, 404, 56});
    GroupEsempio->setTitle(Traduci(QStringLiteral("Esempio")));
    LabelEsempio = Crea<QLabel>(GroupEsempio, "LabelEsempio", {8, 16, 388, 36});
    LabelEsempio->setAlignment(Qt::AlignCenter);
    LabelEsempio->setText(QStringLiteral("Nº 12  3 18 27 45 61 90"));
    auto* OKBtn = Pulsante(this, "OKBtn", {236, 284, 86, 29}, QStyle::SP_DialogOkButton);
    OKBtn->setText(QStringLiteral("OK"));
    OKBtn->setDefault(true);
    auto* CancelBtn =
        Pulsante(this, "CancelBtn", {326, 284, 86, 29}, QStyle::SP_DialogCancelButton);
    CancelBtn->setText(Traduci(QStringLiteral("Annulla")));

    // Fonts of the 8-bit character set only, that exist on this machine; the working font's
    // own name first when the machine knows it only through a substitute.
    QStringList famiglie;
    for (const QString& f : QFontDatabase::families(QFontDatabase::Latin))
        if (!QFontDatabase::isPrivateFamily(f))
            famiglie.append(f);
    famigliaIniziale_ = attuale.family();
    if (!famiglie.contains(famigliaIniziale_, Qt::CaseInsensitive))
        famiglie.prepend(famigliaIniziale_);
    ListCaratteri->addItems(famiglie);
    for (int i = 0; i < ListCaratteri->count(); ++i)
        if (ListCaratteri->item(i)->text().compare(famigliaIniziale_, Qt::CaseInsensitive) == 0) {
            ListCaratteri->setCurrentRow(i);
            ListCaratteri->scrollToItem(ListCaratteri->item(i),
                                        QAbstractItemView::PositionAtCenter);
            famigliaIniziale_ = ListCaratteri->item(i)->text();
            break;
        }
    ListStili->addItems({Traduci(QStringLiteral("Normale")), Traduci(QStringLiteral("Grassetto")),
                         Traduci(QStringLiteral("Corsivo")),
                         Traduci(QStringLiteral("Grassetto corsivo"))});
    stileIniziale_ = StileDi(attuale);
    ListStili->setCurrentRow(stileIniziale_);
    dimensioneIniziale_ = attuale.pointSize() > 0 ? attuale.pointSize() : 10;
    SpinDimensione->setValue(dimensioneIniziale_);
    AggiornaEsempio();

    connect(ListCaratteri, &QListWidget::currentRowChanged, this,
            &TFormSceltaCarattere::AggiornaEsempio);
    connect(ListStili, &QListWidget::currentRowChanged, this,
            &TFormSceltaCarattere::AggiornaEsempio);
    connect(SpinDimensione, &QSpinBox::valueChanged, this, &TFormSceltaCarattere::AggiornaEsempio);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

QFont TFormSceltaCarattere::Carattere() const {
    const QString famiglia =
        ListCaratteri->currentItem() ? ListCaratteri->currentItem()->text() : famigliaIniziale_;
    const int stile = std::max(ListStili->currentRow(), 0);
    if (famiglia == famigliaIniziale_ && stile == stileIniziale_ &&
        SpinDimensione->value() == dimensioneIniziale_)
        return attuale_; // nothing chosen: nothing changes
    QFont scelto(attuale_);
    scelto.setFamily(famiglia);
    scelto.setStyleName(QString());
    scelto.setPointSize(SpinDimensione->value());
    scelto.setBold(stile & 1);
    scelto.setItalic(stile & 2);
    scelto.setUnderline(false);
    scelto.setStrikeOut(false);
    return scelto;
}

void TFormSceltaCarattere::AggiornaEsempio() {
    QFont esempio = Carattere();
    esempio.setPointSize(std::min(esempio.pointSize(), 24)); // the sample fits its box
    LabelEsempio->setFont(esempio);
}
