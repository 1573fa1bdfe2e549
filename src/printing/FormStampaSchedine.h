#pragma once

#include "Tabulato.h"
#include "systems/Colonne.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TSuperficieStampa;

// Prints the developed system: onto the game's betting tickets, one ticket a page with its
// blocks, caption and chosen signs, all tickets or a range, with a pause between tickets if
// asked; or as an A4 listing. It also opens the listing settings and the printer calibration.
// The caller develops the system into Colonne before showing it.
class TFormStampaSchedine : public QDialog {
    Q_OBJECT
public:
    explicit TFormStampaSchedine(QWidget* parent = nullptr);
    ~TFormStampaSchedine() override;

    static constexpr int ArgomentoAiuto = 4;

    TListaColonne Colonne;
    qint32 NumeriPerColonna = 0;
    qint32 ColonnePerSchedina = 1;
    qint32 PrimaSchedina = 1;
    qint32 UltimaSchedina = 0;
    qint32 TotaleSchedine = 0;
    std::array<qint32, 21> IndiceSegni{}; // places 1 to 20: the sign of each item of ListChecks

    // Where tickets and the listing print: the system printer unless a caller says otherwise.
    std::function<std::shared_ptr<TSuperficieStampa>()> CreaStampante;

    void ImpostaTutto();
    void AcquisiscePrimaUltima();
    // The listing of the chosen tickets, shown in the preview window or printed.
    void StampaSuTabulato(bool anteprima);
    // The listing last composed, for whoever shows or checks it.
    const TTabulato& UltimoTabulato() const { return tabulato_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormCreate();
    void OKBtnClick();
    // False when the user stopped the run.
    bool Stampa();
    bool StampaSuSchedine();
    void BtnImpClick();
    void BtnTaraturaClick();
    void AbilitaIntervallo(bool abilitato);
    std::shared_ptr<TSuperficieStampa> NuovaStampante() const;

    TTabulato tabulato_;

    QRadioButton* RadioSchedine = nullptr;
    QCheckBox* CheckPausa = nullptr;
    QRadioButton* RadioTabulato = nullptr;
    QPushButton* BtnImp = nullptr;
    QRadioButton* RadioTutte = nullptr;
    QRadioButton* RadioDa = nullptr;
    QSpinBox* SpinMin = nullptr;
    QLabel* LabelTo = nullptr;
    QSpinBox* SpinMax = nullptr;
    QLabel* LabelSegni = nullptr;
    QListWidget* ListChecks = nullptr;
    QLabel* LabelGioco = nullptr;
    QPushButton* BtnTaratura = nullptr;
    QPushButton* StampaBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
};
