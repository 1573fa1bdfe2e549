#include "DialoghiImmagine.h"

#include "base/Lingua.h"
#include "controls/Costruttori.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <algorithm>
#include <cmath>

namespace {

QString Mm(double mm) {
    return QString::number(mm, 'f', 1);
}

} // namespace

TFormRisoluzione::TFormRisoluzione(QSize pixel, QWidget* genitore)
    : QDialog(genitore), pixel_(pixel) {
    setObjectName(QStringLiteral("FormRisoluzione"));
    setWindowTitle(Traduci(QString::fromUtf8("Risoluzione dell'immagine")));
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(380, 150);
    LabelRisoluzione = Crea<QLabel>(this, "LabelRisoluzione", {12, 10, 356, 42});
    LabelRisoluzione->setWordWrap(true);
    LabelRisoluzione->setText(Traduci(QString::fromUtf8(
        "Il file non dice la risoluzione dell'immagine. Quanti punti per pollice ha?")));
    SpinRisoluzione = Crea<QSpinBox>(this, "SpinRisoluzione", {12, 58, 90, 23});
    SpinRisoluzione->setRange(50, 4800);
    SpinRisoluzione->setValue(300);
    SpinRisoluzione->setSuffix(QStringLiteral(" dpi"));
    LabelDimensione = Crea<QLabel>(this, "LabelDimensione", {112, 61, 256, 21});
    OK = Pulsante(this, "OK", {196, 114, 84, 25}, QStyle::SP_DialogOkButton);
    OK->setText(QStringLiteral("OK"));
    OK->setDefault(true);
    CancelBtn = Pulsante(this, "CancelBtn", {284, 114, 84, 25}, QStyle::SP_DialogCancelButton);
    CancelBtn->setText(Traduci(QString::fromUtf8("Annulla")));
    connect(SpinRisoluzione, &QSpinBox::valueChanged, this, &TFormRisoluzione::Aggiorna);
    connect(OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    Aggiorna();
}

int TFormRisoluzione::Risoluzione() const {
    return SpinRisoluzione->value();
}

void TFormRisoluzione::Aggiorna() {
    const double mm = 25.4 / std::max(1, SpinRisoluzione->value());
    LabelDimensione->setText(Traduci(QString::fromUtf8("L'immagine misura %1 × %2 mm"))
                                 .arg(Mm(pixel_.width() * mm), Mm(pixel_.height() * mm)));
}

QString TestoAreaStampabile(const TAreaStampabile& area, bool breve) {
    if (area.FilePdf)
        return Traduci(
            QString::fromUtf8("Il gioco stampa su un file PDF: tutto il foglio è stampabile."));
    if (!area.Valida && area.Stampante.isEmpty())
        return breve ? Traduci(QString::fromUtf8(
                           "Nessuna stampante: lo schema parte dall'angolo del foglio."))
                     : Traduci(QString::fromUtf8("Nessuna stampante: le posizioni restano "
                                                 "misurate dall'angolo del foglio."));
    if (!area.Valida)
        return (breve ? Traduci(QString::fromUtf8("La stampante %1 non è installata: lo schema "
                                                  "parte dall'angolo del foglio."))
                      : Traduci(QString::fromUtf8("La stampante %1 non è installata: le posizioni "
                                                  "restano misurate dall'angolo del foglio.")))
            .arg(area.Stampante);
    const QString x = Mm(area.ScartoMm.x()), y = Mm(area.ScartoMm.y());
    return breve
               ? Traduci(QString::fromUtf8(
                             "L'area stampabile di %1 inizia a %2 × %3 mm dall'angolo del foglio."))
                     .arg(area.Stampante, x, y)
               : Traduci(QString::fromUtf8("L'area stampabile di %1 inizia a %2 × %3 mm "
                                           "dall'angolo del foglio: si tolgono dalle posizioni."))
                     .arg(area.Stampante, x, y);
}

TFormRilevaSchedina::TFormRilevaSchedina(const TRilevamentoSchedina& r, const TAreaStampabile& area,
                                         bool daSinistraADestra, QWidget* genitore)
    : QDialog(genitore) {
    setObjectName(QStringLiteral("FormRilevaSchedina"));
    setWindowTitle(Traduci(QString::fromUtf8("Rileva la schedina")));
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    setFixedSize(460, 330);

    LabelTrovate = Crea<QLabel>(this, "LabelTrovate", {12, 8, 436, 36});
    LabelTrovate->setWordWrap(true);
    LabelTrovate->setText(
        Traduci(QString::fromUtf8(
                    "Trovate %1 caselle in %2 blocchi; la più lontana dista %3 mm dal suo posto."))
            .arg(r.CaselleTrovate)
            .arg(r.BlocchiPerSchedina)
            .arg(QString::number(r.ScartoMassimo, 'f', 2)));

    QStringList righe;
    righe << Traduci(QString::fromUtf8("Dimensione Quadratini: %1 × %2 mm"))
                 .arg(Mm(r.LarghezzaQuadratino), Mm(r.AltezzaQuadratino));
    if (r.Ellissi)
        righe.back() += u' ' + Traduci(QString::fromUtf8("(dentro le caselle ovali)"));
    righe << Traduci(QString::fromUtf8("Distanza Numeri: %1 × %2 mm"))
                 .arg(Mm(r.DistanzaNumeriOriz), Mm(r.DistanzaNumeriVert));
    righe << Traduci(QString::fromUtf8("Numeri per ogni riga del blocco: %1, in %2 righe"))
                 .arg(r.NumeriPerRigaBlocco)
                 .arg(r.RigheBlocco);
    righe << Traduci(QString::fromUtf8("Blocchi nella schedina: %1, %2 sulla stessa riga"))
                 .arg(r.BlocchiPerSchedina)
                 .arg(r.BlocchiPerRiga);
    righe << Traduci(QString::fromUtf8("Distanza tra l'inizio di due Blocchi: %1 × %2 mm"))
                 .arg(r.DistanzaBlocchiOriz > 0 ? Mm(r.DistanzaBlocchiOriz) : QStringLiteral("-"),
                      r.DistanzaBlocchiVert > 0 ? Mm(r.DistanzaBlocchiVert) : QStringLiteral("-"));
    righe << Traduci(QString::fromUtf8("Prima casella: %1 × %2 mm dall'angolo dell'immagine"))
                 .arg(Mm(r.PrimaColX), Mm(r.PrimaColY));
    righe << Traduci(QString::fromUtf8("Immagine ruotata di %1°"))
                 .arg(QString::number(std::abs(r.Rotazione) < 0.005 ? 0.0 : r.Rotazione, 'f', 2));
    LabelValori = Crea<QLabel>(this, "LabelValori", {12, 48, 436, 110});
    LabelValori->setText(righe.join(u'\n'));
    LabelValori->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    LabelScarto = Crea<QLabel>(this, "LabelScarto", {12, 162, 436, 36});
    LabelScarto->setWordWrap(true);
    LabelScarto->setText(TestoAreaStampabile(area, false));

    auto* gruppo = Crea<QGroupBox>(this, "GroupDisposizioneRilevata", {12, 204, 250, 78});
    gruppo->setTitle(Traduci(QString::fromUtf8("Disposizione dei Numeri")));
    RadioRilevaLR = Crea<QRadioButton>(gruppo, "RadioRilevaLR", {12, 22, 230, 21});
    RadioRilevaLR->setText(Traduci(QString::fromUtf8("Da Sinistra a Destra")));
    RadioRilevaTB = Crea<QRadioButton>(gruppo, "RadioRilevaTB", {12, 48, 230, 21});
    RadioRilevaTB->setText(Traduci(QString::fromUtf8("Dall'alto verso il basso")));
    (daSinistraADestra ? RadioRilevaLR : RadioRilevaTB)->setChecked(true);

    LabelQuantitaRilevata = Crea<QLabel>(this, "LabelQuantitaRilevata", {276, 212, 172, 21});
    LabelQuantitaRilevata->setText(Traduci(QString::fromUtf8("Quantità di Numeri")));
    SpinQuantitaRilevata = Crea<QSpinBox>(this, "SpinQuantitaRilevata", {276, 236, 70, 23});
    SpinQuantitaRilevata->setRange(20, 99);
    SpinQuantitaRilevata->setValue(std::clamp(r.CaselleBlocco, 20, 99));

    BtnApplica = Pulsante(this, "BtnApplica", {276, 294, 84, 25}, QStyle::SP_DialogApplyButton);
    BtnApplica->setText(Traduci(QString::fromUtf8("Applica")));
    BtnApplica->setDefault(true);
    CancelBtn = Pulsante(this, "CancelBtn", {364, 294, 84, 25}, QStyle::SP_DialogCancelButton);
    CancelBtn->setText(Traduci(QString::fromUtf8("Annulla")));
    connect(BtnApplica, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

bool TFormRilevaSchedina::DaSinistraADestra() const {
    return RadioRilevaLR->isChecked();
}

int TFormRilevaSchedina::QuantitaNumeri() const {
    return SpinQuantitaRilevata->value();
}
