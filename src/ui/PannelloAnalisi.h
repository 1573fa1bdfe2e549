#pragma once

#include "systems/AnalisiGiocata.h"
#include "systems/AnalisiSistema.h"

#include <QWidget>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

// What a play of explicit combinations gives over every draw among the player's numbers,
// counted on a worker thread with a progress bar and a way to stop, shown as the table of
// "Analisi del Sistema": for each count of the player's numbers among the drawn ones, the
// smallest and the average best prize and the share of draws that give at least each prize.
// With key numbers a list chooses the draws: all of them, with every key drawn, with some,
// with none.
class TPannelloAnalisi : public QWidget {
    Q_OBJECT
public:
    explicit TPannelloAnalisi(QWidget* parent = nullptr);
    ~TPannelloAnalisi() override;

    // Counts a copy of the combinations; a count under way is stopped first. The table's rows
    // start at `da` of the player's numbers drawn.
    void Avvia(const TListaColonne& colonne, const TCombinazione& numeri, int fissi, int K,
               int da = 2);
    // Stops a count under way and waits for it.
    void Ferma();
    // No count to show: the table is emptied and the text says why.
    void Svuota(const QString& stato);

    bool Pronta() const { return analisi_.has_value(); }
    bool InCorso() const { return lavoro_.joinable() && !finito_; }
    const std::optional<TAnalisiGiocata>& Analisi() const { return analisi_; }
    // The rows the table shows now.
    const std::vector<TRigaAnalisi>& Righe() const { return righe_; }

    QLabel* LabelStato = nullptr;
    QProgressBar* Avanzamento = nullptr;
    QPushButton* BtnInterrompi = nullptr;
    QComboBox* ComboEstrazioni = nullptr;
    QTableWidget* Tabella = nullptr;

signals:
    // The count has ended: complete, stopped, or failed with a message.
    void Terminata();

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void Mostra();
    void Disponi();

    std::thread lavoro_;
    std::atomic<bool> ferma_{false};
    bool finito_ = true;
    int generazione_ = 0;
    int K_ = 0, da_ = 2;
    std::optional<TAnalisiGiocata> analisi_;
    std::vector<TRigaAnalisi> righe_;
};

// The guarantees a count shows, as text: «"3" se 4, "4" se 5, "5" se 6».
QString TestoGaranzieRilevate(const TLivelli& livelli, int da);
