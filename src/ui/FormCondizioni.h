#pragma once

#include "systems/Colonne.h"
#include "systems/Combinazione.h"
#include "systems/Condizioni.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;
class TPannelloAnalisi;
class TSuperficieStampa;

// The play the conditions cut, as the main window hands it over.
struct TPartenzaCondizioni {
    int K = 6;               // numbers a combination
    int Fissi = 0;           // key numbers: the first Fissi of Numeri
    QString NomeSistema;     // the catalogue system developed (game K - Fissi)
    TCombinazione Numeri;    // the player's numbers
    QString NomeGioco;       // the game whose price of a combination applies
    int NumeriDelGioco = 90; // the game's numbers: the low half is counted from them
    // Where the play comes from, when it is not the system developed: a saved play.
    QString Origine;
};

// "Condizioni": the developed play cut down by conditions on each combination (the sum, how
// many odd, how many low, the longest run, at most so many per decade and per last digit,
// groups of the player's numbers), with how many combinations are left and what they cost as
// the conditions change; on demand the exact count of what the conditioned play gives over
// every draw among the player's numbers. The conditioned play can be viewed, printed, saved as
// text, checked against a draw and saved as a play of its own. The caller fills Base before
// showing it.
class TFormCondizioni : public QDialog {
    Q_OBJECT
public:
    explicit TFormCondizioni(const TPartenzaCondizioni& partenza, QWidget* parent = nullptr);
    ~TFormCondizioni() override;

    static constexpr int ArgomentoAiuto = 41;

    TListaColonne Base;
    const TListaColonne& Condizionate() const { return condizionate_; }
    const TPartenzaCondizioni& Partenza() const { return partenza_; }

    // The conditions as the controls hold them, and the controls from conditions (their
    // groups keep only the player's numbers).
    TCondizioni AcquisisceCondizioni() const;
    void ImpostaCondizioni(const TCondizioni& condizioni);
    // The conditions to open with next time, on whatever play: those of AcquisisceCondizioni,
    // but a condition that is off and still holds only what this play suggested is left unset,
    // so that on another play it starts from what that play holds.
    TCondizioni CondizioniDaRicordare() const;
    // Counts again the combinations that meet the conditions and shows them and their cost.
    void Aggiorna();
    // Starts the count of what the conditioned play gives.
    void Calcola();
    // Writes the conditioned play as a play of explicit combinations. Raises EErroreIO.
    void SalvaGiocata(const QString& nome);

    // Where the ticket dialog prints and where the draw check prints: the system printer
    // unless a caller says otherwise.
    std::function<std::shared_ptr<TSuperficieStampa>()> CreaStampante;

    TPannelloAnalisi* Analisi = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    struct TRigaCondizione {
        QCheckBox* Check = nullptr;
        QSpinBox* Minimo = nullptr; // none for a limit
        QSpinBox* Massimo = nullptr;
        // What the play holds, as last suggested beside it.
        bool Suggerita = false;
        int MinimoSuggerito = 0, MassimoSuggerito = 0;
    };
    TRigaCondizione CreaRiga(QWidget* genitore, int riga, const char* nome, const QString& testo,
                             bool intervallo, int massimo);
    void ImpostaRiga(TRigaCondizione& riga, bool attiva, int minimo, int massimo);
    void AggiornaGruppi();
    void AggiornaSuggerimenti();
    void Checkenabled();
    // The player's numbers in use, for the groups.
    std::vector<int> NumeriGiocatore() const;
    void CopiaIn(TListaColonne& lista) const;

    void BtnAggiungiGruppoClick();
    void BtnModificaGruppoClick();
    void BtnRimuoviGruppoClick();
    void BtnVisualizzaClick();
    void BtnStampaClick();
    void BtnSalvaTxtClick();
    void BtnControllaClick();
    void BtnSalvaGiocataClick();

    TPartenzaCondizioni partenza_;
    double prezzo_ = 0;
    TListaColonne condizionate_;
    std::vector<TGruppoNumeri> gruppi_;
    bool impostando_ = false;

    QLabel* LabelGiocata = nullptr;
    TRigaCondizione Somma, Dispari, Bassi, Consecutivi, PerDecina, StessaFinale;
    QTableWidget* TabellaGruppi = nullptr;
    QPushButton* BtnAggiungiGruppo = nullptr;
    QPushButton* BtnModificaGruppo = nullptr;
    QPushButton* BtnRimuoviGruppo = nullptr;
    QLabel* LabelPrima = nullptr;
    QLabel* LabelDopo = nullptr;
    QPushButton* BtnCalcola = nullptr;
    QPushButton* BtnVisualizza = nullptr;
    QPushButton* BtnStampa = nullptr;
    QPushButton* BtnSalvaTxt = nullptr;
    QPushButton* BtnControlla = nullptr;
    QPushButton* BtnSalvaGiocata = nullptr;
};
