#pragma once

#include "wheels/Costruttore.h"

#include <QDialog>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>

class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;

// Builds a system of the player's choice: the game, how many numbers, the guarantee ("t se m")
// and, if he wants, the most combinations it may have, within a time he sets. The builder runs on
// a worker thread; the window shows the best size so far and the draws left uncovered, and
// "Ferma" ends it with the best system found. What it offers has been proven over every draw,
// and "Salva nel mio catalogo" keeps it among the player's own systems.
class TFormCreaSistema : public QDialog {
    Q_OBJECT
public:
    // K: the game the main window shows, chosen at the start.
    explicit TFormCreaSistema(int K, QWidget* parent = nullptr);
    ~TFormCreaSistema() override;

    static constexpr int ArgomentoAiuto = 7;

    // The system found, proven; nothing before the end of a build or when none was found.
    const std::optional<ruote::Sistema>& Trovato() const { return trovato_; }
    // The catalogue entry of the last system saved in this window, empty when none was (a later
    // build, saved or not, keeps it); and its game.
    const QString& Salvato() const { return salvato_; }
    int GiocoSalvato() const { return giocoSalvato_; }
    bool InCorso() const { return lavoro_.joinable(); }
    // Closing stops the builder and waits for it.
    void reject() override;

signals:
    // A build has ended: with a system, stopped without one, or refused.
    void Terminata();

private:
    int Gioco() const;
    ruote::Richiesta Richiesta() const;
    // The refusal of the request in the program's words; empty when the builder takes it.
    QString MotivoRifiuto() const;
    void AggiornaNome();
    void AggiornaAvanzamento();
    void Checkenabled();
    void BtnCostruisciClick();
    void BtnFermaClick();
    void BtnSalvaClick();
    void Concludi(std::optional<ruote::Sistema> sistema, const QString& errore);
    void Ferma();
    void closeEvent(QCloseEvent* evento) override;

    std::thread lavoro_;
    std::atomic<bool> ferma_{false};
    std::mutex mutex_;
    ruote::Progresso progresso_; // the builder's last word, under mutex_
    ruote::Richiesta inCorso_;   // the request being built
    std::optional<ruote::Sistema> trovato_;
    bool trovatoSalvato_ = false; // the system found is in the player's catalogue
    QString salvato_;
    int giocoSalvato_ = 0;

    QComboBox* ComboGioco = nullptr;
    QSpinBox* SpinNumeri = nullptr;
    QSpinBox* SpinPunti = nullptr;
    QSpinBox* SpinSu = nullptr;
    QCheckBox* CheckObiettivo = nullptr;
    QSpinBox* SpinObiettivo = nullptr;
    QSpinBox* SpinTempo = nullptr;
    QLabel* LabelNome = nullptr;
    QProgressBar* Avanzamento = nullptr;
    QLabel* LabelMigliore = nullptr;
    QLabel* LabelScoperte = nullptr;
    QLabel* LabelEsito = nullptr;
    QPushButton* BtnCostruisci = nullptr;
    QPushButton* BtnFerma = nullptr;
    QPushButton* BtnSalva = nullptr;
    QPushButton* BtnChiudi = nullptr;
    QTimer* Orologio = nullptr;
};
