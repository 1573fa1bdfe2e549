#include "FormPrezzo.h"

#include "FormSelezionaGioco.h"
#include "base/Impostazioni.h"
#include "base/Lingua.h"
#include "controls/Costruttori.h"
#include "finestre/FinestraAiuto.h"
#include "finestre/GuardiaComandi.h"

#include <QDoubleSpinBox>
#include <QLabel>
#include <QLocale>

TFormPrezzo::TFormPrezzo(const QString& nomeGioco, QWidget* parent)
    : QDialog(parent), nomeGioco_(nomeGioco) {
    setObjectName(QStringLiteral("FormPrezzo"));
    setFixedSize(320, 118);
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    setWindowTitle(Traduci(QStringLiteral("Prezzo")) + QStringLiteral(" - ") + nomeGioco);

    auto* LabelPrezzo = Crea<QLabel>(this, "LabelPrezzo", {10, 12, 300, 18});
    LabelPrezzo->setText(Traduci(QStringLiteral("Prezzo di una combinazione")));
    SpinPrezzo = Crea<QDoubleSpinBox>(this, "SpinPrezzo", {10, 36, 140, 24});
    // The amount as the system's locale writes it, with its currency's sign on its side.
    const QLocale locale = QLocale::system();
    SpinPrezzo->setLocale(locale);
    SpinPrezzo->setDecimals(2);
    SpinPrezzo->setRange(0.0, 100000.0);
    SpinPrezzo->setSingleStep(0.5);
    const QString segno = locale.currencySymbol();
    const bool prima = locale.toCurrencyString(1.0).startsWith(segno);
    if (!segno.isEmpty()) {
        if (prima)
            SpinPrezzo->setPrefix(segno + u' ');
        else
            SpinPrezzo->setSuffix(u' ' + segno);
    }
    SpinPrezzo->setValue(PrezzoCombinazione(nomeGioco));

    auto* OKBtn = Pulsante(this, "OKBtn", {34, 80, 90, 29}, QStyle::SP_DialogOkButton);
    OKBtn->setText(QStringLiteral("OK"));
    OKBtn->setDefault(true);
    auto* CancelBtn = Pulsante(this, "CancelBtn", {130, 80, 90, 29}, QStyle::SP_DialogCancelButton);
    CancelBtn->setText(Traduci(QStringLiteral("Annulla")));
    auto* HelpBtn = Pulsante(this, "HelpBtn", {226, 80, 84, 29}, QStyle::SP_DialogHelpButton);
    HelpBtn->setText(Traduci(QStringLiteral("Aiuto")));
    CollegaComando(OKBtn, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    CollegaAiuto(this, HelpBtn, TFormSelezionaGioco::ArgomentoAiuto);
}

double TFormPrezzo::Prezzo() const {
    return SpinPrezzo->value();
}

void TFormPrezzo::OKBtnClick() {
    ImpostaPrezzoCombinazione(nomeGioco_, Prezzo());
    accept();
}
