#pragma once

#include "RilevaSchedina.h"
#include "printing/StampanteSistema.h"

#include <QDialog>
#include <QPointF>
#include <QSize>
#include <QString>

class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The resolution of a picture whose file states none (a phone's photo): the player types it,
// and sees how large the picture is on paper at it.
class TFormRisoluzione : public QDialog {
    Q_OBJECT
public:
    TFormRisoluzione(QSize pixel, QWidget* genitore = nullptr);
    int Risoluzione() const;

private:
    void Aggiorna();

    QSize pixel_;
    QLabel* LabelRisoluzione = nullptr;
    QSpinBox* SpinRisoluzione = nullptr;
    QLabel* LabelDimensione = nullptr;
    QPushButton* OK = nullptr;
    QPushButton* CancelBtn = nullptr;
};

// Where the layout's lengths start on the paper, as the wizard's page (breve) and the reading
// say it: the printable area of the game's printer, a PDF file's whole paper, or the paper's
// corner when the printer is missing.
QString TestoAreaStampabile(const TAreaStampabile& area, bool breve);

// What the reading of a ticket's picture found, before the wizard takes it: the values, how
// well the grid fits, the printer's printable-area offset that comes off the positions; the
// player confirms which way the numbers run and how many the game has.
class TFormRilevaSchedina : public QDialog {
    Q_OBJECT
public:
    // `area`: the printer the game prints on and where its printable area lies on the paper.
    TFormRilevaSchedina(const TRilevamentoSchedina& rilevamento, const TAreaStampabile& area,
                        bool daSinistraADestra, QWidget* genitore = nullptr);

    bool DaSinistraADestra() const;
    int QuantitaNumeri() const;

private:
    QLabel* LabelTrovate = nullptr;
    QLabel* LabelValori = nullptr;
    QLabel* LabelScarto = nullptr;
    QRadioButton* RadioRilevaLR = nullptr;
    QRadioButton* RadioRilevaTB = nullptr;
    QLabel* LabelQuantitaRilevata = nullptr;
    QSpinBox* SpinQuantitaRilevata = nullptr;
    QPushButton* BtnApplica = nullptr;
    QPushButton* CancelBtn = nullptr;
};
