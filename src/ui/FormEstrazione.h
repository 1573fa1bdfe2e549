#pragma once

#include "systems/Estrazioni.h"

#include <QDialog>
#include <functional>

class QDateEdit;
class QSpinBox;
class TLCasSelector;

// One draw typed by hand or corrected: its date, its number in the year, the K drawn numbers
// in number boxes and the extra number.
class TFormEstrazione : public QDialog {
    Q_OBJECT
public:
    TFormEstrazione(int K, const TEstrazione& estrazione, QWidget* parent = nullptr);

    // Checks the boxes: false, with the reason shown, when they hold no valid draw.
    bool Acquisisce();
    const TEstrazione& Estrazione() const { return estrazione_; }

    // Where OK puts the draw before the dialog closes (the archive). When it refuses the draw,
    // its error is shown over the dialog, which stays open with what was typed.
    std::function<void(const TEstrazione&)> Registra;

private:
    int K_;
    TEstrazione estrazione_;
    QDateEdit* DataEstrazione = nullptr;
    QSpinBox* NumeroConcorso = nullptr;
    TLCasSelector* Numeri = nullptr;
    QSpinBox* NumeroExtra = nullptr;
};
