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

namespace {

// The price's box: a point or a comma before the cents, whichever the player types, is the
// locale's decimal sign. A price is never written with thousands' separators, and a player
// used to the other sign would otherwise get ten or a hundred times what he meant.
class TSpinPrezzo : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString& testo, int& posto) const override {
        testo = ConDecimaleDelLocale(testo);
        return QDoubleSpinBox::validate(testo, posto);
    }
    double valueFromText(const QString& testo) const override {
        return QDoubleSpinBox::valueFromText(ConDecimaleDelLocale(testo));
    }

private:
    // The text with either sign as the locale's, its prefix and suffix (a currency's sign
    // may hold a point, "kr.") left as they are.
    QString ConDecimaleDelLocale(QString testo) const {
        const QString decimale = locale().decimalPoint();
        if (decimale.size() != 1)
            return testo;
        const qsizetype inizio = testo.startsWith(prefix()) ? prefix().size() : 0;
        const qsizetype fine = testo.size() - inizio >= suffix().size() && testo.endsWith(suffix())
                                   ? testo.size() - suffix().size()
                                   : testo.size();
        for (qsizetype i = inizio; i < fine; ++i)
            if (testo[i] == u'.' || testo[i] == u',')
                testo[i] = decimale[0];
        return testo;
    }
};

} // namespace

TFormPrezzo::TFormPrezzo(const QString& nomeGioco, QWidget* parent)
    : QDialog(parent), nomeGioco_(nomeGioco) {
    setObjectName(QStringLiteral("FormPrezzo"));
    setFixedSize(320, 118);
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    setWindowTitle(Traduci(QStringLiteral("Prezzo")) + QStringLiteral(" - ") + nomeGioco);

    auto* LabelPrezzo = Crea<QLabel>(this, "LabelPrezzo", {10, 12, 300, 18});
    LabelPrezzo->setText(Traduci(QStringLiteral("Prezzo di una combinazione")));
    SpinPrezzo = Crea<TSpinPrezzo>(this, "SpinPrezzo", {10, 36, 140, 24});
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
