#include "FormGruppo.h"

#include "FormCondizioni.h"
#include "base/Lingua.h"
#include "controls/Costruttori.h"
#include "finestre/FinestraAiuto.h"
#include "finestre/GuardiaComandi.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QSpinBox>
#include <algorithm>

namespace {
constexpr int PerRiga = 10;
}

TFormGruppo::TFormGruppo(const std::vector<int>& numeri, int K, const TGruppoNumeri& gruppo,
                         QWidget* parent)
    : QDialog(parent), numeri_(numeri) {
    setObjectName(QStringLiteral("FormGruppo"));
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    setWindowTitle(Traduci(QStringLiteral("Gruppo di numeri")));

    auto* LabelNome = Crea<QLabel>(this, "LabelNome", {10, 12, 60, 20});
    LabelNome->setText(Traduci(QStringLiteral("Nome")));
    EditNome = Crea<QLineEdit>(this, "EditNome", {72, 10, 318, 22});
    EditNome->setMaxLength(TGruppoNumeri::LunghezzaNome);
    EditNome->setText(gruppo.Nome);
    auto* LabelNumeri = Crea<QLabel>(this, "LabelNumeri", {10, 40, 380, 18});
    LabelNumeri->setText(Traduci(QStringLiteral("I numeri del gruppo")));

    const int righe = (static_cast<int>(numeri_.size()) + PerRiga - 1) / PerRiga;
    for (std::size_t i = 0; i < numeri_.size(); ++i) {
        const int n = numeri_[i];
        auto* pulsante = Crea<QPushButton>(
            this, "", {10 + int(i % PerRiga) * 38, 60 + int(i / PerRiga) * 27, 36, 25});
        pulsante->setObjectName(QStringLiteral("Numero%1").arg(n));
        pulsante->setText(QString::number(n));
        pulsante->setCheckable(true);
        pulsante->setAutoDefault(false);
        pulsante->setChecked(std::find(gruppo.Numeri.begin(), gruppo.Numeri.end(), n) !=
                             gruppo.Numeri.end());
        pulsanti_.push_back(pulsante);
    }
    const int y = 66 + std::max(righe, 1) * 27;
    auto* LabelMinimo = Crea<QLabel>(this, "LabelMinimo", {10, y + 2, 150, 20});
    LabelMinimo->setText(Traduci(QStringLiteral("In ogni combinazione almeno")));
    SpinMinimo = Crea<QSpinBox>(this, "SpinMinimo", {160, y, 50, 22});
    SpinMinimo->setRange(0, K);
    SpinMinimo->setValue(gruppo.Numeri.empty() ? 1 : gruppo.Minimo);
    auto* LabelMassimo = Crea<QLabel>(this, "LabelMassimo", {220, y + 2, 60, 20});
    LabelMassimo->setText(Traduci(QStringLiteral("al più")));
    SpinMassimo = Crea<QSpinBox>(this, "SpinMassimo", {282, y, 50, 22});
    SpinMassimo->setRange(0, K);
    SpinMassimo->setValue(gruppo.Numeri.empty() ? K : gruppo.Massimo);

    auto* OKBtn = Pulsante(this, "OKBtn", {110, y + 36, 90, 29}, QStyle::SP_DialogOkButton);
    OKBtn->setText(QStringLiteral("OK"));
    OKBtn->setDefault(true);
    auto* CancelBtn =
        Pulsante(this, "CancelBtn", {206, y + 36, 90, 29}, QStyle::SP_DialogCancelButton);
    CancelBtn->setText(Traduci(QStringLiteral("Annulla")));
    auto* HelpBtn = Pulsante(this, "HelpBtn", {302, y + 36, 88, 29}, QStyle::SP_DialogHelpButton);
    HelpBtn->setText(Traduci(QStringLiteral("Aiuto")));
    setFixedSize(400, y + 74);

    CollegaComando(OKBtn, this, [this] { OKBtnClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    CollegaAiuto(this, HelpBtn, TFormCondizioni::ArgomentoAiuto);
}

QPushButton* TFormGruppo::PulsanteNumero(int numero) const {
    for (std::size_t i = 0; i < numeri_.size(); ++i)
        if (numeri_[i] == numero)
            return pulsanti_[i];
    return nullptr;
}

TGruppoNumeri TFormGruppo::Acquisisce() const {
    TGruppoNumeri gruppo;
    gruppo.Nome = EditNome->text().trimmed();
    for (std::size_t i = 0; i < numeri_.size(); ++i)
        if (pulsanti_[i]->isChecked())
            gruppo.Numeri.push_back(numeri_[i]);
    std::sort(gruppo.Numeri.begin(), gruppo.Numeri.end());
    gruppo.Minimo = SpinMinimo->value();
    gruppo.Massimo = SpinMassimo->value();
    return gruppo;
}

void TFormGruppo::OKBtnClick() {
    const TGruppoNumeri gruppo = Acquisisce();
    QString errore;
    if (gruppo.Numeri.empty())
        errore = Traduci(QStringLiteral("Un gruppo non ha numeri."));
    else if (gruppo.Minimo > gruppo.Massimo)
        errore = Traduci(QStringLiteral("Il valore minimo di una condizione supera il massimo."));
    if (!errore.isEmpty()) {
        QMessageBox::information(this, TitoloApplicazione(), errore);
        return;
    }
    accept();
}
