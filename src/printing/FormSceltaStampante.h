#pragma once

#include "SceltaStampante.h"

#include <QDialog>
#include <memory>

class QLabel;
class QListWidget;
class TSuperficieStampa;

// The choice of where a game prints: the system's default printer, one of the printers
// installed, or a PDF file named at each run. The list shows each printer's paper and the
// margins of its printable area.
class TFormSceltaStampante : public QDialog {
    Q_OBJECT
public:
    TFormSceltaStampante(QWidget* genitore, const TSceltaStampante& attuale);

    TSceltaStampante Scelta() const;

private:
    void AggiornaDettagli();

    QListWidget* ListStampanti = nullptr;
    QLabel* LabelDettagli = nullptr;
};

// A line that says where a choice prints: the printer's name (the default one's, marked so),
// "File PDF", or a printer that is not installed any more.
QString DescriviStampante(const TSceltaStampante& scelta);

// The surface a run prints on: the chosen printer, or the PDF file that the player names now
// (the file dialog opens in the folder last used for PDF files and asks before overwriting).
// Empty when he cancels; raises EErroreStampa when the printer is not installed.
std::shared_ptr<TSuperficieStampa> ApriStampante(QWidget* genitore, const TSceltaStampante& scelta);

// The surface for one of the program's A4 pages: the chooser first, on the printer last chosen
// for them (StampanteDellePagine), the choice remembered on OK; then the printer, or the PDF
// file that the player names. Empty when he cancels either; raises EErroreStampa when the
// printer is not installed.
std::shared_ptr<TSuperficieStampa> ScegliStampanteDellePagine(QWidget* genitore);
