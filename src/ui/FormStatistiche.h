#pragma once

#include "systems/ArchivioEstrazioni.h"
#include "systems/VerificaArchivio.h"

#include <QDialog>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TGrafico;

// The numbers' statistics over the archive or a date range: for every number how many times
// it was drawn, its current and its longest absence, its frequency against the expected one;
// a bar chart and a sortable table. The numbers chosen in the table (by hand, or the most
// absent or most frequent) go to the main window's number boxes.
class TFormStatistiche : public QDialog {
    Q_OBJECT
public:
    // K numbers a draw; caselle: how many boxes the main window has, the count first offered.
    TFormStatistiche(int K, int caselle, TArchivioEstrazioni& archivio, QWidget* parent = nullptr);

    enum class TMisura { Uscite, RitardoAttuale, RitardoMassimo, Frequenza };

    void Aggiorna();
    const std::vector<TStatisticaNumero>& Statistiche() const { return statistiche_; }
    qint64 EstrazioniContate() const { return contate_; }
    // Chooses in the table the n numbers with the highest value of the measure.
    void ScegliPrimi(TMisura misura, int n);
    // The numbers chosen, in the table's order.
    std::vector<int> Scelti() const;
    // What "Invia alle caselle" hands to the main window.
    const std::vector<int>& Inviati() const { return inviati_; }

private:
    double Valore(const TStatisticaNumero& s, TMisura misura) const;
    TMisura MisuraGrafico() const;
    void AggiornaScelti();

    int K_;
    TArchivioEstrazioni& archivio_;
    std::vector<TEstrazione> tutte_;
    std::vector<TStatisticaNumero> statistiche_;
    qint64 contate_ = 0;
    std::vector<int> inviati_;

    QDateEdit* DataDal = nullptr;
    QDateEdit* DataAl = nullptr;
    QLabel* LabelEstrazioni = nullptr;
    QComboBox* ComboMisura = nullptr;
    TGrafico* Grafico = nullptr;
    QTableWidget* Tabella = nullptr;
    QSpinBox* SpinQuanti = nullptr;
    QLabel* LabelScelti = nullptr;
    QPushButton* BtnRitardatari = nullptr;
    QPushButton* BtnFrequenti = nullptr;
    QPushButton* BtnInvia = nullptr;
};
