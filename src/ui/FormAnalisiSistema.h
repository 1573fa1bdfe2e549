#pragma once

#include "systems/AnalisiSistema.h"

#include <QDialog>
#include <atomic>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

// What the selected system really gives, over every possible draw: for each count of the
// player's numbers among the drawn ones, from the guarantee's up to K, the smallest and the
// average best prize and the share of draws that give at least each prize. Counted on a worker
// thread with a progress bar and a way to stop; a system counted once is not counted again.
class TFormAnalisiSistema : public QDialog {
    Q_OBJECT
public:
    TFormAnalisiSistema(const QString& percorso, const QString& nome, int N, int K,
                        QWidget* parent = nullptr);
    ~TFormAnalisiSistema() override;

    static constexpr int ArgomentoAiuto = 5;
    // A count of at most so many steps (a few milliseconds) is done at once, without a worker.
    static constexpr std::uint64_t PassiSenzaAttesa = 500'000;

    bool Pronta() const { return pronta_; }
    const std::vector<TRigaAnalisi>& Righe() const { return righe_; }

signals:
    // The count has ended: complete, stopped, or failed with a message.
    void Terminata();

protected:
    void showEvent(QShowEvent* evento) override;

private:
    using TLivelli = std::vector<std::vector<std::uint64_t>>;
    void Avvia();
    // The count is over: its result shown and kept, or why there is none; Terminata follows
    // at once, or from the event loop when the count was done while showing.
    void Concludi(const QString& chiave, const std::optional<TLivelli>& livelli,
                  const QString& errore, bool subito);
    void Mostra(const TLivelli& livelli);
    void Ferma();

    QString percorso_, nome_;
    int N_, K_;
    bool pronta_ = false;
    std::vector<TRigaAnalisi> righe_;
    std::thread lavoro_;
    std::atomic<bool> ferma_{false};

    QLabel* LabelStato = nullptr;
    QProgressBar* Avanzamento = nullptr;
    QPushButton* BtnInterrompi = nullptr;
    QTableWidget* Tabella = nullptr;
};

// The share as the tables show it: "100%" for a full share only, "31,2%", "99,9%" for one
// just below a full share.
QString Percentuale(double quota);

// The sentence over an analysis table, and the table itself: a row for each count of the
// player's numbers drawn, K the numbers of a combination.
QString SpiegazioneAnalisi();
void MostraRigheAnalisi(QTableWidget& tabella, const std::vector<TRigaAnalisi>& righe, int K);
