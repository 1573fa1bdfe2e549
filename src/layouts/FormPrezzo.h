#pragma once

#include <QDialog>

class QDoubleSpinBox;

// The price of one combination of a game, in the currency of the system's locale: a setting
// of the program's own, per game name, that the main window, the ticket dialog and the
// conditions window use for the cost of a play.
class TFormPrezzo : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrezzo(const QString& nomeGioco, QWidget* parent = nullptr);

    double Prezzo() const;
    QDoubleSpinBox* SpinPrezzo = nullptr;

private:
    void OKBtnClick();
    QString nomeGioco_;
};
