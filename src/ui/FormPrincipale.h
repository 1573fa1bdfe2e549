#pragma once

#include "systems/Combinazione.h"
#include "systems/Condizioni.h"

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class TLCasSelector;
class TSelGrid;
class TListaColonne;
class TSuperficieStampa;

// The index of the selected system in the catalogue of the chosen game: one for the program.
extern int SistemaSelezionato;

// The window the player works in: the game, the catalogue of systems, his numbers and the
// commands. Closing it ends the program.
class TFormPrincipale : public QDialog {
    Q_OBJECT
public:
    explicit TFormPrincipale(QWidget* parent = nullptr);
    ~TFormPrincipale() override;

    static constexpr int RigheGriglia = 19;
    // The width of the column of commands the program adds right of the seed's panels.
    static constexpr int LarghezzaStrumenti = 172;
    static constexpr int ArgomentoAiuto = 1;

    // K, the numbers of a combination of the chosen game: 5, 6 or 7.
    int Gioco() const;
    // The key numbers chosen, 0 to FissiMassimi(K): the first boxes hold them.
    int Fissi() const { return fissi_; }
    // The catalogue the systems come from: K less the key numbers.
    int GiocoSistemi() const { return Gioco() - fissi_; }
    // The conditions last set in the conditions window, for the next time it opens.
    const TCondizioni& Condizioni() const { return condizioni_; }
    // The catalogue of the chosen game, as last read.
    const QStringList& FileList() const { return fileList_; }
    const QString& NomeFileGioco() const { return nomeFileGioco_; }
    const TCombinazione& NumeriGiocatore() const { return numeriGiocatore_; }
    int NumeriSistema() const { return numeriSistema_; }

    void AggiornaTitolo();
    void AggiornaNomeGioco();
    void AggiornaSistemi();
    void AggiornaSelGrid();
    void AggiornaSelezione();
    void AggiornaCaratteristiche();
    void ImpostaCaselleAdattamento();

    // Where the list of systems prints: the printer the player chooses for the program's A4
    // pages, unless a caller gives the surface (then nothing is asked).
    std::function<std::shared_ptr<TSuperficieStampa>()> CreaStampante;

    // The play file: written from the window's state and read back into it. Failures raise
    // EErroreIO with the program's text.
    void SalvaRidotto(const QString& nome);
    void CaricaRidotto(const QString& nome);
    // A play of explicit combinations: the play with its key numbers written, and a saved one
    // (conditioned or with keys) read back: the window takes its game, keys, system and
    // numbers, and a conditioned play, or one the catalogue no longer gives, opens in the
    // conditions window. A file that is not sound changes nothing. Raise EErroreIO.
    void SalvaGiocataConFissi(const QString& nome);
    void CaricaGiocataCondizionata(const QString& nome);
    // Sets the key numbers, as the list beside the boxes does.
    void ImpostaFissi(int fissi);
    void AggiornaCosto();

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void FormCreate();
    void FormShow();
    // The full path of the selected system; empty when the catalogue has none.
    QString PercorsoSistemaSelezionato() const;

    void ComboPickChange();
    void SelGridMouseDown(Qt::MouseButton pulsante, Qt::KeyboardModifiers tasti, int x, int y);
    void ScrollBarChange();
    void BtnSelezionaClick();
    void BtnAzzeraClick();
    void BtnVisualizzaClick();
    void BtnStampaRidClick();
    void BtnSalvaColClick();
    void BtnSalvaClick();
    void BtnCaricaClick();
    void BtnstampaElencoClick();
    void BtnChiudiClick();
    void BtnHelpClick();
    void BtnControllaClick();
    void BtnAnalisiClick();
    void BtnCreaSistemaClick();
    void BtnImportaSistemaClick();
    void BtnVerificaSistemaClick();
    // Removes the selected system, after asking, when it is one of the player's own.
    void EliminaSistemaSelezionato();
    void AggiornaDopoEliminazione();
    // Shows game K's catalogue with the entry selected and on the page.
    void MostraSistema(const QString& voce, int K);
    void BtnArchivioClick();
    void BtnVerificaArchivioClick();
    void BtnStatisticheClick();

public:
    // Numbers sent from the statistics: they fill the boxes from the first one, as many as
    // there are boxes; the boxes after them keep what they hold.
    void ImpostaNumeriScelti(const std::vector<int>& numeri);

private:
    void BtnCondizioniClick();
    void ComboFissiChange();
    // The key numbers the chosen game allows, in the list beside the boxes.
    void AggiornaFissi();
    // Develops the selected system onto the player's numbers, with the key numbers.
    void SviluppaGiocata(TListaColonne& lista) const;
    // The conditions window on a play; the conditions it ends with are kept for the next time.
    // The low numbers are the first half of numeriDelGioco, of the selected game's when 0.
    void ApriCondizioni(TListaColonne& base, const QString& nomeSistema, const QString& origine,
                        int numeriDelGioco = 0);

    int numeriSistema_ = 0;
    int fissi_ = 0;
    TCondizioni condizioni_;
    TCombinazione numeriGiocatore_{0};
    QString nomeFileGioco_;
    QStringList fileList_;

    QFrame* Panel1 = nullptr;
    QGroupBox* GroupGioco = nullptr;
    QLabel* LabelGioco = nullptr;
    QPushButton* BtnSeleziona = nullptr;
    QLabel* LabelVis = nullptr;
    QComboBox* ComboPick = nullptr;
    QLabel* Labelsist = nullptr;
    QLabel* PanelNum = nullptr;
    QLabel* PanelGar = nullptr;
    QLabel* PanelComb = nullptr;
    TSelGrid* SelGrid = nullptr;
    QScrollBar* ScrollBar = nullptr;
    QFrame* Panel3 = nullptr;
    QPushButton* BtnStampaRid = nullptr;
    QPushButton* BtnVisualizza = nullptr;
    QPushButton* BtnSalvaCol = nullptr;
    QPushButton* BtnCarica = nullptr;
    QPushButton* BtnSalva = nullptr;
    QPushButton* BtnstampaElenco = nullptr;
    QFrame* Panel2 = nullptr;
    QLabel* LabelSug = nullptr;
    TLCasSelector* Caselle = nullptr;
    QPushButton* BtnAzzera = nullptr;
    QFrame* Panel4 = nullptr;
    QPushButton* BtnChiudi = nullptr;
    QPushButton* BtnHelp = nullptr;
    QFrame* PanelStrumenti = nullptr;
    QPushButton* BtnAnalisi = nullptr;
    QPushButton* BtnControlla = nullptr;
    QPushButton* BtnCreaSistema = nullptr;
    QPushButton* BtnImportaSistema = nullptr;
    QPushButton* BtnVerificaSistema = nullptr;
    QPushButton* BtnArchivio = nullptr;
    QPushButton* BtnVerificaArchivio = nullptr;
    QPushButton* BtnStatistiche = nullptr;
    QPushButton* BtnCondizioni = nullptr;
    QLabel* LabelFissi = nullptr;
    QComboBox* ComboFissi = nullptr;
    QLabel* LabelCosto = nullptr;
};
