#pragma once

#include "systems/ArchivioEstrazioni.h"
#include "systems/Colonne.h"
#include "systems/Combinazione.h"
#include "systems/VerificaArchivio.h"

#include <QDialog>
#include <functional>
#include <memory>

class QDateEdit;
class QLabel;
class QPushButton;
class QTableWidget;
class TGrafico;
class TSuperficieStampa;

// A play tested against the archive: the play in the main window (or a play file) checked
// against every draw of its kind in a date range, draw by draw (best hit, combinations per
// prize) and for the whole range (totals, draws with a prize, the longest run without one,
// the spend at the game's price of a combination); a table, a chart of the best hit over
// time, saved as text and printed.
class TFormVerificaArchivio : public QDialog {
    Q_OBJECT
public:
    // K numbers a draw; the play: its system file, name and numbers; the game whose price of
    // a combination gives the spend.
    TFormVerificaArchivio(int K, const QString& percorsoSistema, const QString& nomeSistema,
                          const TCombinazione& numeri, const QString& nomeGioco,
                          TArchivioEstrazioni& archivio, QWidget* parent = nullptr);
    ~TFormVerificaArchivio() override;

    // Where the result prints: the printer the player chooses for the program's A4 pages,
    // unless a caller gives the surface (then nothing is asked).
    std::function<std::shared_ptr<TSuperficieStampa>()> CreaStampante;

    // Tests the play against the draws of the range in the date boxes.
    void Verifica();
    const TVerificaArchivio& Risultato() const { return verifica_; }
    const std::vector<TEstrazione>& Estrazioni() const { return estrazioni_; }
    // The result as text lines: the summary, then a line per draw.
    QStringList Riepilogo() const;
    QStringList RigheEstrazioni() const;
    // Takes the play from a play file. Raises EErroreIO.
    void CaricaGiocata(const QString& file);
    // Takes the play's combinations as they stand (a play with key numbers) instead of the
    // system developed: the list's combinations themselves, the list is left empty.
    void ImpostaColonne(TListaColonne&& colonne);
    // Draws the chart into a rectangle of any painter.
    void DisegnaGrafico(QPainter& pittore, const QRectF& area) const;

private:
    void Sviluppa();
    void BtnSalvaClick();
    void BtnStampaClick();

    int K_;
    QString percorso_, nome_, nomeGioco_;
    TCombinazione numeri_;
    TArchivioEstrazioni& archivio_;
    TListaColonne colonne_;
    std::vector<TEstrazione> estrazioni_;
    TVerificaArchivio verifica_;
    bool verificata_ = false;

    QLabel* LabelGiocata = nullptr;
    QDateEdit* DataDal = nullptr;
    QDateEdit* DataAl = nullptr;
    QLabel* LabelRiepilogo = nullptr;
    TGrafico* Grafico = nullptr;
    QTableWidget* Tabella = nullptr;
    QPushButton* BtnSalva = nullptr;
    QPushButton* BtnStampa = nullptr;
};
