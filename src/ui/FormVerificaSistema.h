#pragma once

#include "systems/ImportaSistema.h"

#include <QDialog>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

// Proves a system against the guarantee the player states, over every draw: either a wheel read
// from a text file ("Importa Sistema..."), which once proven can be saved among his own systems,
// or a system of the catalogue ("Verifica"), one of his own also to be removed from there. The
// window counts the holes (the draws that do not get the guarantee) and lists the first ones, or
// says that the guarantee holds.
class TFormVerificaSistema : public QDialog {
    Q_OBJECT
public:
    // A wheel from a text file.
    explicit TFormVerificaSistema(const QString& fileTesto, QWidget* parent = nullptr);
    // A system of the catalogue of game K, by its catalogue entry (CatalogoPersonale.h).
    TFormVerificaSistema(const QString& voce, int K, QWidget* parent = nullptr);

    static constexpr int ArgomentoAiuto = 7;
    static constexpr int BuchiMostrati = 20;

    // The wheel as read, nothing when the file was refused; and the last proof's holes.
    const std::optional<TRuotaImportata>& Ruota() const { return ruota_; }
    std::optional<quint64> Buchi() const { return buchi_; }
    // The catalogue entry of the system saved, or of the one removed; empty when none.
    const QString& Salvato() const { return salvato_; }
    int GiocoSalvato() const { return K_; }
    bool Eliminato() const { return eliminato_; }

private:
    void Costruisci();
    void LeggiFile();
    void Prova();
    void Checkenabled();
    void BtnSalvaClick();
    void BtnEliminaClick();
    void showEvent(QShowEvent* evento) override;

    QString fileTesto_, voce_;
    int K_ = 0;
    std::optional<TRuotaImportata> ruota_;
    std::optional<quint64> buchi_;
    ruote::Garanzia provata_;
    QString salvato_;
    bool eliminato_ = false;
    bool provato_ = false;
    bool garanziaProposta_ = false;

    QLabel* LabelFile = nullptr;
    QRadioButton* RadioNumeri = nullptr;
    QRadioButton* RadioPosizioni = nullptr;
    QLabel* LabelSistema = nullptr;
    QSpinBox* SpinPunti = nullptr;
    QSpinBox* SpinSu = nullptr;
    QPushButton* BtnProva = nullptr;
    QLabel* LabelEsito = nullptr;
    QListWidget* ListaBuchi = nullptr;
    QPushButton* BtnSalva = nullptr;
    QPushButton* BtnElimina = nullptr;
    QPushButton* BtnChiudi = nullptr;
};
