#include "FinestraAvanzamento.h"

#include "base/Lingua.h"
#include "controls/Costruttori.h"
#include "finestre/GuardiaComandi.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

TFinestraAvanzamento::TFinestraAvanzamento(QWidget* genitore, const QString& modello, int totale)
    : QDialog(genitore), modello_(modello), totale_(std::max(totale, 0)) {
    setObjectName(QStringLiteral("Avanzamento"));
    setWindowTitle(TitoloApplicazione());
    setWindowModality(Qt::WindowModal);
    setFixedSize(320, 104);
    setFont(CaratterePunti(QStringLiteral("MS Sans Serif"), 8));
    Testo = Crea<QLabel>(this, "Testo", {12, 10, 296, 18});
    Barra = Crea<QProgressBar>(this, "Barra", {12, 32, 296, 20});
    Barra->setRange(0, std::max(totale_, 1));
    // The button's picture from the style comes when the window first shows (showEvent).
    BtnInterrompi = Crea<QPushButton>(this, "BtnInterrompi", {115, 64, 90, 28});
    BtnInterrompi->setAutoDefault(false);
    BtnInterrompi->setText(Traduci(QStringLiteral("Interrompi")));
    connect(BtnInterrompi, &QPushButton::clicked, this, &TFinestraAvanzamento::Interrompi);
    Scrivi(0);
    // Shown at the run's first tick, when it also first listens to the player: a run over
    // sooner could not have been stopped anyway, and shows no window for an instant.
    orologio_.start();
}

void TFinestraAvanzamento::showEvent(QShowEvent* evento) {
    // Looking the picture up takes longer than a short run that never shows the window.
    if (BtnInterrompi->icon().isNull())
        BtnInterrompi->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    QDialog::showEvent(evento);
}

void TFinestraAvanzamento::Interrompi() {
    interrotta_ = true;
    BtnInterrompi->setEnabled(false);
}

void TFinestraAvanzamento::Scrivi(int fatti) {
    // The counts written as the dialog that started the run writes them ("250.000 schedine").
    const QLocale locale = LocaleEdizione();
    Testo->setText(modello_.arg(locale.toString(std::min(fatti + 1, std::max(totale_, 1))))
                       .arg(locale.toString(totale_)));
    Barra->setValue(std::clamp(fatti, 0, Barra->maximum()));
}

void TFinestraAvanzamento::Ridisegna(int fatti) {
    Scrivi(fatti);
    orologio_.start();
    if (sospesa_)
        return;
    if (!isVisible())
        show();
    QCoreApplication::processEvents();
}

void TFinestraAvanzamento::Sospendi() {
    sospesa_ = true;
    hide();
}

void TFinestraAvanzamento::Riprendi() {
    sospesa_ = false;
    orologio_.invalidate(); // shown and repainted at the next step
}
