#pragma once

#include <QDialog>
#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QPushButton;

// The progress of a long run in a small window of its own over the dialog that started it,
// under the program's name: a line of text, a bar and "Interrompi". The run reports every
// step, and at most ten times a second the window is repainted and lets the player press
// "Interrompi" (or Escape); it shows at the first of these ticks, a tenth of a second into the
// run. While the run waits on a message of its own (the pause between two tickets) the window
// is hidden, so the message stands alone.
class TFinestraAvanzamento : public QDialog {
    Q_OBJECT
public:
    // `modello` is the text with %1 for the step under way (from 1) and %2 for the total.
    TFinestraAvanzamento(QWidget* genitore, const QString& modello, int totale);

    // Step `fatti` (from 0) is under way; false once the run was stopped.
    bool Avanza(int fatti) {
        if (!orologio_.isValid() || orologio_.elapsed() >= 100)
            Ridisegna(fatti);
        return !interrotta_;
    }
    bool Interrotta() const { return interrotta_; }
    void Interrompi();

    // Hides the window while the run waits, and shows it again.
    void Sospendi();
    void Riprendi();

    void reject() override { Interrompi(); }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void Scrivi(int fatti);
    void Ridisegna(int fatti);

    QString modello_;
    int totale_;
    bool interrotta_ = false;
    bool sospesa_ = false;
    QElapsedTimer orologio_;
    QLabel* Testo = nullptr;
    QProgressBar* Barra = nullptr;
    QPushButton* BtnInterrompi = nullptr;
};
