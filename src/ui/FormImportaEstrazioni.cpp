#include "FormImportaEstrazioni.h"

#include "ArchivioFinestre.h"
#include "base/Lingua.h"
#include "controls/Costruttori.h"
#include "finestre/FinestraAiuto.h"
#include "finestre/GuardiaComandi.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QTableWidget>

namespace {

QTableWidgetItem* Voce(const QString& testo) {
    auto* voce = new QTableWidgetItem(testo);
    voce->setFlags(Qt::ItemIsEnabled);
    return voce;
}

} // namespace

TFormImportaEstrazioni::TFormImportaEstrazioni(const QString& nomeFile, const QByteArray& contenuto,
                                               int K, TArchivioEstrazioni& archivio,
                                               QWidget* parent)
    : QDialog(parent), K_(K), archivio_(archivio), lettura_(LeggiEstrazioni(contenuto, K)) {
    setObjectName(QStringLiteral("FormImportaEstrazioni"));
    setFixedSize(640, 520);
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    setWindowTitle(Traduci(QStringLiteral("Importa Estrazioni")) + QStringLiteral(" - ") +
                   QFileInfo(nomeFile).fileName());

    auto* LabelFile = Crea<QLabel>(this, "LabelFile", {10, 8, 620, 18});
    LabelFile->setText(Traduci(QStringLiteral("File: %1 (Pick %2)")).arg(nomeFile).arg(K));
    LabelFormato = Crea<QLabel>(this, "LabelFormato", {10, 28, 620, 32});
    LabelFormato->setWordWrap(true);
    LabelFormato->setText(lettura_.Formato.Descrizione(K));

    // The first lines of the file, each as the program reads it.
    Anteprima = Crea<QTableWidget>(this, "Anteprima", {10, 62, 620, 206});
    Anteprima->setColumnCount(5);
    Anteprima->setHorizontalHeaderLabels(
        {Traduci(QStringLiteral("Riga")), Traduci(QStringLiteral("Data")),
         Traduci(QStringLiteral("Concorso")), Traduci(QStringLiteral("Numeri")),
         Traduci(QStringLiteral("Extra"))});
    Anteprima->verticalHeader()->hide();
    Anteprima->verticalHeader()->setDefaultSectionSize(18);
    Anteprima->setColumnWidth(0, 60);
    Anteprima->setColumnWidth(1, 90);
    Anteprima->setColumnWidth(2, 70);
    Anteprima->setColumnWidth(3, 250);
    Anteprima->horizontalHeader()->setStretchLastSection(true);
    QString testo = TestoFileEstrazioni(contenuto.left(64 * 1024));
    testo.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    const QStringList righe = testo.split(u'\n');
    int intestazione = lettura_.Formato.RigheIntestazione; // header lines still to show
    int mostrate = 0;
    for (int i = 0; i < righe.size() && mostrate < RigheAnteprima; ++i) {
        if (righe[i].trimmed().isEmpty())
            continue;
        Anteprima->setRowCount(mostrate + 1);
        Anteprima->setItem(mostrate, 0, Voce(TestoIntero(i + 1)));
        if (intestazione > 0) {
            --intestazione;
            Anteprima->setItem(mostrate, 1, Voce(Traduci(QStringLiteral("(intestazione)"))));
        } else {
            const TRigaLetta letta = LeggiRigaEstrazione(righe[i], lettura_.Formato, K);
            if (letta.Estrazione) {
                const TEstrazione& e = *letta.Estrazione;
                Anteprima->setItem(mostrate, 1,
                                   Voce(e.Data.toString(QStringLiteral("dd/MM/yyyy"))));
                Anteprima->setItem(mostrate, 2,
                                   Voce(e.NumeroAnno ? QString::number(e.NumeroAnno) : QString()));
                Anteprima->setItem(mostrate, 3, Voce(e.TestoNumeri()));
                Anteprima->setItem(mostrate, 4,
                                   Voce(e.Extra ? QString::number(e.Extra) : QString()));
            } else {
                auto* motivo = Voce(letta.Motivo);
                motivo->setForeground(QColor(200, 0, 0));
                Anteprima->setItem(mostrate, 1, motivo);
                Anteprima->setSpan(mostrate, 1, 1, 4);
            }
        }
        ++mostrate;
    }

    LabelLette = Crea<QLabel>(this, "LabelLette", {10, 274, 620, 18});
    QString lette =
        Traduci(QStringLiteral("%1 estrazioni lette, %2 righe che non si possono leggere"))
            .arg(TestoIntero(qint64(lettura_.Estrazioni.size())),
                 TestoIntero(qint64(lettura_.Scartate.size())));
    if (lettura_.Ripetute > 0)
        lette +=
            Traduci(QStringLiteral(", %1 ripetute nel file")).arg(TestoIntero(lettura_.Ripetute));
    LabelLette->setText(lette);
    ListaScartate = Crea<QListWidget>(this, "ListaScartate", {10, 294, 620, 140});
    for (std::size_t i = 0; i < lettura_.Scartate.size() && i < std::size_t(ErroriMostrati); ++i)
        ListaScartate->addItem(lettura_.Scartate[i].Messaggio());
    if (lettura_.Scartate.size() > std::size_t(ErroriMostrati))
        ListaScartate->addItem(
            Traduci(QStringLiteral("... e altre %1"))
                .arg(TestoIntero(qint64(lettura_.Scartate.size()) - ErroriMostrati)));

    Avanzamento = Crea<QProgressBar>(this, "Avanzamento", {10, 442, 620, 20});
    Avanzamento->setRange(0, std::max<int>(1, int(lettura_.Estrazioni.size())));
    Avanzamento->setValue(0);

    BtnImporta = Pulsante(this, "BtnImporta", {10, 474, 200, 29}, QStyle::SP_DialogApplyButton);
    BtnImporta->setText(lettura_.Scartate.empty()
                            ? Traduci(QStringLiteral("Importa"))
                            : Traduci(QStringLiteral("Importa le righe valide")));
    BtnImporta->setEnabled(!lettura_.Estrazioni.empty());
    BtnImporta->setDefault(true);
    BtnInterrompi = Pulsante(this, "BtnInterrompi", {220, 474, 120, 29}, QStyle::SP_BrowserStop);
    BtnInterrompi->setText(Traduci(QStringLiteral("Interrompi")));
    BtnInterrompi->setEnabled(false);
    BtnAnnulla = Pulsante(this, "BtnAnnulla", {350, 474, 140, 29}, QStyle::SP_DialogCancelButton);
    BtnAnnulla->setText(Traduci(QStringLiteral("Non importare")));
    auto* HelpBtn = Pulsante(this, "HelpBtn", {530, 474, 100, 29}, QStyle::SP_DialogHelpButton);
    HelpBtn->setText(Traduci(QStringLiteral("Aiuto")));

    CollegaComando(BtnImporta, this, [this] {
        if (Importa()) {
            QMessageBox::information(this, TitoloApplicazione(), TestoEsito());
            accept();
        }
    });
    connect(BtnInterrompi, &QPushButton::clicked, this, [this] { Interrompi(); });
    connect(BtnAnnulla, &QPushButton::clicked, this, &TFormImportaEstrazioni::reject);
    CollegaAiuto(this, HelpBtn, ArgomentoAiutoArchivio);
}

void TFormImportaEstrazioni::reject() {
    // Escape or the close box while importing stop the import; the window closes after it.
    if (inCorso_) {
        interrotta_ = true;
        return;
    }
    QDialog::reject();
}

bool TFormImportaEstrazioni::Importa() {
    if (inCorso_)
        return false;
    inCorso_ = true;
    interrotta_ = false;
    BtnImporta->setEnabled(false);
    BtnAnnulla->setEnabled(false);
    BtnInterrompi->setEnabled(true);
    struct TFine {
        TFormImportaEstrazioni* f;
        ~TFine() {
            f->inCorso_ = false;
            f->BtnImporta->setEnabled(true);
            f->BtnAnnulla->setEnabled(true);
            f->BtnInterrompi->setEnabled(false);
        }
    } fine{this};
    esito_ = archivio_.Importa(K_, lettura_.Estrazioni, [this](int fatte) {
        Avanzamento->setValue(fatte);
        QCoreApplication::processEvents();
        return !interrotta_;
    });
    if (esito_.Interrotta) {
        Avanzamento->setValue(0);
        QMessageBox::information(
            this, TitoloApplicazione(),
            Traduci(QStringLiteral("Importazione interrotta: l'archivio non è cambiato.")));
        return false;
    }
    return true;
}

QString TFormImportaEstrazioni::TestoEsito() const {
    QString testo = Traduci(QStringLiteral("Estrazioni aggiunte all'archivio: %1."))
                        .arg(TestoIntero(esito_.Aggiunte));
    if (esito_.GiaPresenti > 0) {
        testo += u'\n' + Traduci(QStringLiteral("Già nell'archivio, saltate: %1."))
                             .arg(TestoIntero(esito_.GiaPresenti));
        if (esito_.Diverse > 0)
            testo += u'\n' + Traduci(QStringLiteral("%1 di esse hanno numeri diversi da quelli "
                                                    "dell'archivio, che sono stati tenuti."))
                                 .arg(TestoIntero(esito_.Diverse));
    }
    if (!lettura_.Scartate.empty())
        testo += u'\n' + Traduci(QStringLiteral("Righe non importate: %1."))
                             .arg(TestoIntero(qint64(lettura_.Scartate.size())));
    return testo;
}
