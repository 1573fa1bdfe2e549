#include "FormAnalisiGiocata.h"

#include "FormAnalisiSistema.h"
#include "PannelloAnalisi.h"
#include "base/Lingua.h"
#include "controls/Costruttori.h"
#include "finestre/FinestraAiuto.h"
#include "systems/NumeriFissi.h"

#include <QLabel>
#include <QShowEvent>

TFormAnalisiGiocata::TFormAnalisiGiocata(int K, int fissi, const QString& nomeSistema,
                                         const TCombinazione& numeri, QWidget* parent)
    : QDialog(parent), K_(K), fissi_(fissi), numeri_(numeri) {
    setObjectName(QStringLiteral("FormAnalisiGiocata"));
    setFixedSize(600, 360);
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    setWindowTitle(Traduci(QStringLiteral("Analisi del Sistema")) + QStringLiteral(" - ") +
                   nomeSistema);
    Colonne.Inizializza();

    auto* LabelGaranzia = Crea<QLabel>(this, "LabelGaranzia", {10, 8, 580, 18});
    const QString garanzia = TestoGaranziaConFissi(nomeSistema, K, fissi);
    LabelGaranzia->setText(Traduci(QStringLiteral("Garanzia")) + QStringLiteral(": ") +
                           (garanzia.isEmpty() ? QStringLiteral("-") : garanzia));
    Analisi = new TPannelloAnalisi(this);
    Analisi->setGeometry(10, 32, 580, 283);
    auto* BtnChiudi =
        Pulsante(this, "BtnChiudi", {364, 323, 110, 29}, QStyle::SP_DialogCloseButton);
    BtnChiudi->setText(Traduci(QStringLiteral("Chiudi")));
    auto* HelpBtn = Pulsante(this, "HelpBtn", {480, 323, 110, 29}, QStyle::SP_DialogHelpButton);
    HelpBtn->setText(Traduci(QStringLiteral("Aiuto")));
    connect(BtnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    CollegaAiuto(this, HelpBtn, TFormAnalisiSistema::ArgomentoAiuto);
}

TFormAnalisiGiocata::~TFormAnalisiGiocata() {
    Analisi->Ferma();
}

void TFormAnalisiGiocata::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous() && !Analisi->Pronta() && !Analisi->InCorso())
        Analisi->Avvia(Colonne, numeri_, fissi_, K_);
}
