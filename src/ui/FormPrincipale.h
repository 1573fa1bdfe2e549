#pragma once

#include <QDialog>

class QPushButton;

// The window the player works in; closing it ends the program.
class TFormPrincipale : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrincipale(QWidget* parent = nullptr);

    QString NomeFileGioco = QStringLiteral("Noname.Tnm");
    void AggiornaTitolo();

private:
    void BtnChiudiClick();

    QPushButton* BtnChiudi = nullptr;
};
