#pragma once

#include "systems/ArchivioEstrazioni.h"

#include <QDialog>
#include <memory>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;

// The draw archive: the draws of a kind of game in a grid, newest first, within a date range;
// import from a file, export to one, a draw added by hand, corrected or deleted.
class TFormArchivio : public QDialog {
    Q_OBJECT
public:
    // K: the kind of game shown first.
    TFormArchivio(int K, TArchivioEstrazioni& archivio, QWidget* parent = nullptr);

    int Gioco() const;
    // The draws shown, newest first.
    const std::vector<TEstrazione>& Mostrate() const { return mostrate_; }
    void AggiornaGriglia();

    // The commands, also for a caller that has the file already.
    void ImportaDa(const QString& file);
    void EsportaIn(const QString& file) const;

private:
    // The archive's whole range of the game in the date boxes.
    void ImpostaIntervallo();
    // The draw of the grid's selected row; nothing when none is selected.
    const TEstrazione* Selezionata() const;
    // Chooses the row and brings it into sight, when the grid has it.
    void ScegliRiga(int riga);
    void BtnImportaClick();
    void BtnEsportaClick();
    void BtnAggiungiClick();
    void BtnCorreggiClick();
    void BtnCancellaClick();

    TArchivioEstrazioni& archivio_;
    std::vector<TEstrazione> mostrate_;

    QComboBox* ComboTipo = nullptr;
    QDateEdit* DataDal = nullptr;
    QDateEdit* DataAl = nullptr;
    QTableWidget* Tabella = nullptr;
    QLabel* LabelConteggio = nullptr;
    QPushButton* BtnCorreggi = nullptr;
    QPushButton* BtnCancella = nullptr;
};
