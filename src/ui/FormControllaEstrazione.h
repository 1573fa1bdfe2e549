#pragma once

#include "systems/Catalogo.h"
#include "systems/Colonne.h"
#include "systems/Combinazione.h"
#include "systems/ControlloEstrazione.h"

#include <QDialog>
#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QRadioButton;
class TGrigliaVincenti;
class TLCasSelector;
class TSuperficieStampa;

// After the draw: the drawn numbers typed into boxes, checked against the play in the main
// window (the selected system developed onto the player's numbers) or a play file. It shows
// how many combinations hit each prize, how many of the player's numbers were drawn, the
// guarantee that applied, and the winning combinations with the drawn numbers marked; the
// result can be saved as text and printed.
class TFormControllaEstrazione : public QDialog {
    Q_OBJECT
public:
    // K numbers a draw; the play of the main window: its system file, name and numbers.
    TFormControllaEstrazione(int K, const QString& percorsoSistema, const QString& nomeSistema,
                             const TCombinazione& numeri, QWidget* parent = nullptr);

    static constexpr int ArgomentoAiuto = 5;
    // Up to so many winners (about five pages) the print lists them all without asking.
    static constexpr int VincentiSenzaDomanda = 300;

    // Where the result prints: the printer the player chooses for the program's A4 pages,
    // unless a caller gives the surface (then nothing is asked).
    std::function<std::shared_ptr<TSuperficieStampa>()> CreaStampante;

    // Checks the drawn numbers in the boxes; false, with the boxes' own message, when they are
    // not K different numbers from 1 to 90.
    bool Controlla();
    const TEsitoEstrazione& Esito() const { return esito_; }
    // The result as text lines, as saved and printed.
    QStringList Riepilogo() const;
    QStringList RigheVincenti() const;
    // Takes the play from a play file instead of the main window's. Raises EErroreIO.
    void CaricaGiocata(const QString& file);
    // Takes a play of explicit combinations (conditioned, or with key numbers: the first
    // `fissi` of the numbers) instead of the system developed. Its guarantee, when it has one,
    // holds with every key drawn.
    void ImpostaGiocata(const TListaColonne& colonne, const QString& nome,
                        const TCombinazione& numeri, std::optional<TGaranziaSistema> garanzia,
                        int fissi);
    // The same, taking the list's combinations themselves instead of a copy: the list is
    // left empty.
    void ImpostaGiocata(TListaColonne&& colonne, const QString& nome, const TCombinazione& numeri,
                        std::optional<TGaranziaSistema> garanzia, int fissi);

private:
    void Sviluppa();
    void SvuotaRisultati();
    void MostraGiocata();
    // The guarantee the play checked has, which holds only with all its keys drawn.
    std::optional<TGaranziaSistema> GaranziaGiocata() const;
    bool FissiEstratti() const;
    void BtnSalvaClick();
    void BtnStampaClick();

    int K_;
    QString percorso_, nome_;
    TCombinazione numeri_;
    TListaColonne colonne_;
    std::vector<int> estratti_;
    TEsitoEstrazione esito_;
    bool controllato_ = false;
    // A play of explicit combinations, given as it stands: not developed again.
    bool esplicita_ = false;
    std::optional<TGaranziaSistema> garanzia_;
    int fissi_ = 0;

    TLCasSelector* Estratti = nullptr;
    QLabel* LabelGiocata = nullptr;
    QLabel* LabelRiepilogo = nullptr;
    TGrigliaVincenti* GrigliaVincenti = nullptr;
    QPushButton* BtnSalva = nullptr;
    QPushButton* BtnStampa = nullptr;
};
