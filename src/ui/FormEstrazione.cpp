#include "FormEstrazione.h"

#include "ArchivioFinestre.h"
#include "base/Avvisi.h"
#include "base/Lingua.h"
#include "controls/Costruttori.h"
#include "controls/LCasSelector.h"
#include "finestre/FinestraAiuto.h"
#include "finestre/GuardiaComandi.h"

#include <QDateEdit>
#include <QLabel>
#include <QSpinBox>

TFormEstrazione::TFormEstrazione(int K, const TEstrazione& estrazione, QWidget* parent)
    : QDialog(parent), K_(K), estrazione_(estrazione) {
    setObjectName(QStringLiteral("FormEstrazione"));
    setFixedSize(400, 200);
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    setWindowTitle(Traduci(QStringLiteral("Estrazione")) + QStringLiteral(" - ") +
                   Traduci(QStringLiteral("Pick %1")).arg(K));

    Crea<QLabel>(this, "LabelData", {10, 12, 100, 20})->setText(Traduci(QStringLiteral("Data")));
    DataEstrazione = CampoData(this, "DataEstrazione", {110, 10, 120, 24});
    DataEstrazione->setDate(estrazione.Data.isValid() ? estrazione.Data : QDate::currentDate());
    Crea<QLabel>(this, "LabelConcorso", {10, 42, 100, 20})
        ->setText(Traduci(QStringLiteral("Concorso")));
    NumeroConcorso = Crea<QSpinBox>(this, "NumeroConcorso", {110, 40, 120, 24});
    NumeroConcorso->setRange(0, 9999);
    NumeroConcorso->setSpecialValueText(Traduci(QStringLiteral("non noto")));
    NumeroConcorso->setValue(estrazione.NumeroAnno);

    Crea<QLabel>(this, "LabelNumeri", {10, 74, 100, 20})
        ->setText(Traduci(QStringLiteral("Numeri estratti")));
    Numeri = new TLCasSelector(this);
    Numeri->setObjectName(QStringLiteral("Numeri"));
    Numeri->move(110, 72);
    Numeri->SetFontNormale(Carattere(QStringLiteral("MS Sans Serif"), 13),
                           palette().windowText().color());
    Numeri->SetLarghezzaCella(31);
    Numeri->SetAltezzaCella(22);
    Numeri->SetNumeriPerRiga(K);
    Numeri->SetTotaleNumeri(K);
    TCombinazione numeri(static_cast<qint16>(K));
    for (int k = 0; k < estrazione.Quanti && k < K; ++k)
        numeri.ImpostaNumero(k + 1, estrazione.Numeri[std::size_t(k)]);
    Numeri->ImpostaCombinazione(numeri);

    Crea<QLabel>(this, "LabelExtra", {10, 108, 100, 20})
        ->setText(Traduci(QStringLiteral("Numero extra")));
    NumeroExtra = Crea<QSpinBox>(this, "NumeroExtra", {110, 106, 120, 24});
    NumeroExtra->setRange(0, 90);
    NumeroExtra->setSpecialValueText(Traduci(QStringLiteral("Nessuno")));
    NumeroExtra->setValue(estrazione.Extra);

    auto* BtnOK = Pulsante(this, "BtnOK", {10, 160, 100, 29}, QStyle::SP_DialogOkButton);
    BtnOK->setText(QStringLiteral("OK"));
    BtnOK->setDefault(true);
    auto* BtnAnnulla =
        Pulsante(this, "BtnAnnulla", {120, 160, 100, 29}, QStyle::SP_DialogCancelButton);
    BtnAnnulla->setText(Traduci(QStringLiteral("Annulla")));
    auto* HelpBtn = Pulsante(this, "HelpBtn", {290, 160, 100, 29}, QStyle::SP_DialogHelpButton);
    HelpBtn->setText(Traduci(QStringLiteral("Aiuto")));
    CollegaComando(BtnOK, this, [this] {
        if (!Acquisisce())
            return;
        if (Registra)
            Registra(estrazione_);
        accept();
    });
    connect(BtnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    CollegaAiuto(this, HelpBtn, ArgomentoAiutoArchivio);
}

bool TFormEstrazione::Acquisisce() {
    TCombinazione numeri(0);
    if (!Numeri->AcquisisceCombinazione(numeri))
        return false;
    TEstrazione e;
    e.Data = DataEstrazione->date();
    e.NumeroAnno = NumeroConcorso->value();
    e.Quanti = K_;
    for (int k = 0; k < K_; ++k)
        e.Numeri[std::size_t(k)] = static_cast<quint8>(numeri.Numero(k + 1));
    std::sort(e.Numeri.begin(), e.Numeri.begin() + K_);
    e.Extra = NumeroExtra->value();
    if (e.Extra != 0 && numeri.Contiene(e.Extra)) {
        Avvisi().Informazione(
            Traduci(QStringLiteral("Il numero extra non può essere uno dei numeri estratti.")));
        NumeroExtra->setFocus();
        return false;
    }
    estrazione_ = e;
    return true;
}
