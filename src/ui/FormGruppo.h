#pragma once

#include "systems/Condizioni.h"

#include <QDialog>
#include <vector>

class QLineEdit;
class QPushButton;
class QSpinBox;

// One group of the player's numbers for the conditions: its name, which of his numbers it
// holds (a button each) and how many of them a combination must hold, at least and at most.
class TFormGruppo : public QDialog {
    Q_OBJECT
public:
    // The player's numbers, K numbers a combination, and the group to edit (a new one: empty).
    TFormGruppo(const std::vector<int>& numeri, int K, const TGruppoNumeri& gruppo,
                QWidget* parent = nullptr);

    // The group as the controls hold it.
    TGruppoNumeri Acquisisce() const;
    QPushButton* PulsanteNumero(int numero) const;

private:
    void OKBtnClick();

    std::vector<int> numeri_;
    std::vector<QPushButton*> pulsanti_;
    QLineEdit* EditNome = nullptr;
    QSpinBox* SpinMinimo = nullptr;
    QSpinBox* SpinMassimo = nullptr;
};
