#pragma once

#include <QDialog>
#include <QFont>
#include <functional>

class QLabel;
class QPushButton;
class QSpinBox;
class TImpTabulato;

// The settings of the A4 listing: the gaps between the ticket boxes and the font. OK changes
// the settings in memory; "Anteprima" shows the listing with the values in the dialog without
// accepting them.
class TFormImpostaTabulato : public QDialog {
    Q_OBJECT
public:
    explicit TFormImpostaTabulato(QWidget* parent = nullptr);

    // Shows the listing's preview; the settings in use are the dialog's while it runs.
    std::function<void()> Anteprima;
    // The font the dialog works on.
    const QFont& CarattereScelto() const { return carattere_; }
    void ImpostaCarattere(const QFont& carattere);

    void Aggiorna();
    void Acquisisce(TImpTabulato& destinazione) const;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void BtnCambiaClick();
    void BtnAntClick();

    QFont carattere_;
    QLabel* LNomeFont = nullptr;
    QLabel* LDimFont = nullptr;
    QLabel* LStile = nullptr;
    QSpinBox* SpinOriz = nullptr;
    QSpinBox* SpinVert = nullptr;
};
