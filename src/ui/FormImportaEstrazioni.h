#pragma once

#include "systems/ArchivioEstrazioni.h"
#include "systems/Estrazioni.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QTableWidget;

// The import of a file of draws: a preview of its first lines as the program reads them, with
// the columns it found and every line it cannot read with the reason; then the import of the
// good lines, with a progress bar and a way to stop it. Nothing is written unless the import
// runs to its end.
class TFormImportaEstrazioni : public QDialog {
    Q_OBJECT
public:
    // The file's bytes, read by the caller; K numbers a draw.
    TFormImportaEstrazioni(const QString& nomeFile, const QByteArray& contenuto, int K,
                           TArchivioEstrazioni& archivio, QWidget* parent = nullptr);

    static constexpr int RigheAnteprima = 20;
    // Read errors listed at most; a line tells how many more there are.
    static constexpr int ErroriMostrati = 1000;

    const TLetturaEstrazioni& Lettura() const { return lettura_; }
    const TEsitoImportazione& Esito() const { return esito_; }
    // The summary of a finished import, as it is shown.
    QString TestoEsito() const;

    // Imports the good lines; false when the player stopped it.
    bool Importa();
    void Interrompi() { interrotta_ = true; }
    bool InCorso() const { return inCorso_; }

protected:
    void reject() override;

private:
    int K_;
    TArchivioEstrazioni& archivio_;
    TLetturaEstrazioni lettura_;
    TEsitoImportazione esito_;
    bool inCorso_ = false;
    bool interrotta_ = false;

    QLabel* LabelFormato = nullptr;
    QTableWidget* Anteprima = nullptr;
    QLabel* LabelLette = nullptr;
    QListWidget* ListaScartate = nullptr;
    QProgressBar* Avanzamento = nullptr;
    QPushButton* BtnImporta = nullptr;
    QPushButton* BtnInterrompi = nullptr;
    QPushButton* BtnAnnulla = nullptr;
};
