#pragma once

#include "systems/Colonne.h"

#include <QDialog>

class QPushButton;
class QScrollBar;
class TGrigliaTesti;

// Shows the developed combinations fifteen at a time, numbered, with a scroll bar. The caller
// creates it, develops the system into Colonne, shows it modally and destroys it.
class TFormVisualizzaComb : public QDialog {
    Q_OBJECT
public:
    explicit TFormVisualizzaComb(QWidget* parent = nullptr);

    static constexpr int Righe = 15;
    static constexpr int ArgomentoAiuto = 32;
    TListaColonne Colonne;

    // Refills rows 1 to 15 from the scroll bar's position.
    void Aggiorna();

protected:
    void showEvent(QShowEvent* evento) override;
    void done(int esito) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void FormCreate();
    void FormShow();
    // Moves the list for a key of the list's own; false for any other key.
    bool Scorri(int tasto);

    TGrigliaTesti* Grid = nullptr;
    QScrollBar* ScrollBar1 = nullptr;
    QPushButton* Chiudi = nullptr;
};
