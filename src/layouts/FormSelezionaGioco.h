#pragma once

#include <QDialog>

class QListWidget;
class QPushButton;

// The player's games, the ticket layouts of the store: pick the one to play with, define a
// new one with the wizard, edit or delete one. It works on the store itself: "Seleziona" and
// "Chiudi" save Tikets.dat, "Annulla" (and Escape) reloads it; the close box does neither.
class TFormSelezionaGioco : public QDialog {
    Q_OBJECT
public:
    explicit TFormSelezionaGioco(QWidget* parent = nullptr);

    static constexpr int ArgomentoAiuto = 3;

    void Aggiorna();
    int Selezionato() const;
    void Checkenabled();

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void aggiungiClick();
    void ModificaClick();
    void CancellaClick();
    // The price of a combination of the selected game.
    void BtnPrezzoClick();
    void BtnSelezionaClick();
    void BtnChiudiClick();
    void CancelBtnClick();

    QListWidget* ListBox = nullptr;
    QPushButton* aggiungi = nullptr;
    QPushButton* Modifica = nullptr;
    QPushButton* Cancella = nullptr;
    QPushButton* BtnPrezzo = nullptr;
    QPushButton* BtnSeleziona = nullptr;
    QPushButton* BtnChiudi = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
};
