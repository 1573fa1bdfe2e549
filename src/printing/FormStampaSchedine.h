#pragma once

#include "SceltaStampante.h"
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
class TComposizioneSchedine;
class TSuperficieStampa;
struct TGeometriaPagina;

// Prints the developed system: onto the game's betting tickets, one ticket a page with its
// blocks, caption and chosen signs, all tickets or a range, with a pause between tickets if
// asked; or as an A4 listing. It shows the printer each of them uses and lets the player choose
// another one (remembered per game), previews the run as it will print, and opens the listing
// settings and the printer calibration. The caller develops the system into Colonne before
// showing it.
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

    // Where tickets and the listing print, and whose page the previews show: the printer
    // chosen for the game unless a caller says otherwise.
    std::function<std::shared_ptr<TSuperficieStampa>()> CreaStampante;

    // How a run ended: printed, stopped by the player, or never started (nothing to print, no
    // file named).
    enum class TEsito { Completata, Interrotta, Annullata };

    void ImpostaTutto();
    void AcquisiscePrimaUltima();
    // The listing of the chosen tickets, shown in the preview window or printed.
    TEsito StampaSuTabulato(bool anteprima);
    // The listing last composed (its pages are given back once shown or printed).
    const TTabulato& UltimoTabulato() const { return tabulato_; }
    // The printer the tickets, or the listing, print on for the current game.
    TSceltaStampante SceltaStampante(TUsoStampante uso) const;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormCreate();
    void OKBtnClick();
    void BtnAnteprimaClick();
    void BtnStampanteClick();
    TEsito Stampa();
    TEsito StampaSuSchedine();
    void BtnImpClick();
    void BtnTaraturaClick();
    void AbilitaIntervallo(bool abilitato);
    // How many tickets are chosen and what their combinations cost at the game's price.
    void AggiornaCosto();
    void AggiornaGioco();
    void AggiornaStampante();
    TUsoStampante UsoScelto() const;
    // True when the range may print; otherwise the player has been told why.
    bool IntervalloValido();
    // True when a game is chosen; otherwise says so and offers to open the game dialog.
    bool ControllaGioco();
    // The composition of the chosen tickets on the current game.
    std::unique_ptr<TComposizioneSchedine> NuovaComposizione();
    // The surface a run prints on; empty when the player named no PDF file.
    std::shared_ptr<TSuperficieStampa> NuovaStampante(TUsoStampante uso);
    // The page a preview shows: the surface's that the run would print on.
    TGeometriaPagina PaginaAnteprima(TUsoStampante uso);
    // The message between two tickets; false when the player stops the run there.
    bool Pausa();
    // Tells that the run was stopped.
    void AvvisaInterruzione();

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
    QLabel* LabelCosto = nullptr;
    QPushButton* BtnTaratura = nullptr;
    QLabel* LabelStampante = nullptr;
    QPushButton* BtnStampante = nullptr;
    QPushButton* StampaBtn = nullptr;
    QPushButton* BtnAnteprima = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
};
