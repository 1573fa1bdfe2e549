// The installed program as a normal user meets it: run by the install test as a user who is
// not root, on the program folder of an installation (TORNAMATICA_INSTALLATO, read-only for
// him), with his own empty home. The windows are the program's own, driven offscreen.
#include "base/Ambiente.h"
#include "base/Caratteri.h"
#include "base/CartelleUtente.h"
#include "controls/LCasSelector.h"
#include "finestre/AvvisiFinestre.h"
#include "finestre/FinestraAiuto.h"
#include "layouts/GestoreSchemi.h"
#include "support/Modali.h"
#include "ui/FormPrincipale.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>
#include <memory>
#include <unistd.h>

namespace {

QString CartellaInstallata() {
    return QString::fromLocal8Bit(qgetenv("TORNAMATICA_INSTALLATO"));
}

// The main window of the installed program, as it opens.
class TSessione {
public:
    TSessione() {
        InizializzaAmbiente(CartellaInstallata() + QStringLiteral("/tornamatica"));
        ImpostaAvvisi(&avvisi_);
        CreaGestoreSchemi();
        SistemaSelezionato = 0;
        finestra = std::make_unique<TFormPrincipale>();
        finestra->show();
        if (!QTest::qWaitForWindowExposed(finestra.get()))
            qFatal("the main window did not show");
        auto* caselle = finestra->findChild<TLCasSelector*>(QStringLiteral("Caselle"));
        for (int k = 1; k <= caselle->TotaleNumeri(); ++k)
            caselle->Casella(k)->setText(QString::number(2 * k + 1));
    }
    ~TSessione() {
        finestra.reset();
        RilasciaGestoreSchemi();
        ImpostaAvvisi(nullptr);
        RilasciaAmbiente();
    }
    QPushButton* Pulsante(const char* nome) const {
        return finestra->findChild<QPushButton*>(QString::fromLatin1(nome));
    }

    std::unique_ptr<TFormPrincipale> finestra;

private:
    TAvvisiFinestre avvisi_;
};

} // namespace

class ProvaUtente : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(geteuid() != 0, "run as a normal user");
        QCoreApplication::setApplicationName(QStringLiteral("tornamatica")); // as the program
        QVERIFY2(QFileInfo::exists(CartellaInstallata() + "/tornamatica"),
                 qPrintable(CartellaInstallata()));
        QVERIFY(!QFileInfo(CartellaInstallata()).isWritable());
        ImpostaSostituzioniCaratteri();
    }

    // His play goes where he can write, and the title names it only once it is saved.
    void salvaUnaGiocata() {
        TSessione s;
        QVERIFY(!CartellaProgrammaPortatile());
        const QString documenti = QDir::homePath() + "/Documents";
        QVERIFY(QDir().mkpath(documenti));
        QString cartella, errore;
        // Into the program folder first, as the seed's dialog offered: refused, title unchanged.
        RispondiInSequenza({[&](QWidget* modale) {
                                if (auto* d = qobject_cast<QFileDialog*>(modale))
                                    cartella = d->directory().absolutePath();
                                ScegliFile(CartellaInstallata() + "/prova.Tnm")(modale);
                            },
                            Premi(QMessageBox::Ok, &errore)});
        s.Pulsante("BtnSalva")->click();
        QCOMPARE(cartella, documenti);
        QCOMPARE(errore, QStringLiteral("Errore Durante la Scrittura del File."));
        QCOMPARE(s.finestra->windowTitle(), QStringLiteral("Tornamatica 1.0 - Noname.Tnm"));
        QVERIFY(!QFileInfo::exists(CartellaInstallata() + "/prova.Tnm"));

        // The next save opens in his documents again, not in the folder he could not write.
        cartella.clear();
        RispondiInSequenza({[&](QWidget* modale) {
            if (auto* d = qobject_cast<QFileDialog*>(modale))
                cartella = d->directory().absolutePath();
            ScegliFile(documenti + "/prova.Tnm")(modale);
        }});
        s.Pulsante("BtnSalva")->click();
        QCOMPARE(cartella, documenti);
        QCOMPARE(QFileInfo(documenti + "/prova.Tnm").size(), 722);
        QCOMPARE(s.finestra->windowTitle(), QStringLiteral("Tornamatica 1.0 - prova.Tnm"));

        // The next run's dialog opens where he saved.
        QVERIFY(QFileInfo(FileImpostazioni()).absoluteFilePath().startsWith(QDir::homePath()));
    }

    // His games are kept in his data folder.
    void salvaIGiochi() {
        TSessione s;
        QVERIFY(FileSchemi().startsWith(QDir::homePath() + u'/'));
        GestoreSchemi().Schemi.push_back(std::make_unique<TSchemaSchedina>());
        GestoreSchemi().Schemi.back()->Nome = QStringLiteral("Superenalotto");
        QVERIFY(GestoreSchemi().Salva(FileSchemi()));
    }

    // The English table copied into his data folder gives English windows and English help.
    void inInglese() {
        const QString dati = QDir::homePath() + "/.local/share/tornamatica";
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), dati);
        QVERIFY(QDir().mkpath(dati));
        QVERIFY(
            QFile::copy(CartellaInstallata() + "/languages/English.txt", dati + "/language.txt"));
        TSessione s;
        QCOMPARE(s.Pulsante("BtnChiudi")->text(), QStringLiteral("Exit"));
        QCOMPARE(s.Pulsante("BtnSalva")->text(), QStringLiteral("Save System"));
        QCOMPARE(s.finestra->findChild<QGroupBox*>("GroupGioco")->title(),
                 QStringLiteral("Selected Game"));
        QCOMPARE(FileAiuto(), CartellaInstallata() + "/help/en/index.html");
        QString errore;
        RispondiInSequenza(
            {ScegliFile(CartellaInstallata() + "/prova.Tnm"), Premi(QMessageBox::Ok, &errore)});
        s.Pulsante("BtnSalva")->click();
        QCOMPARE(errore, QStringLiteral("Error while writing the file."));
    }
};

QTEST_MAIN(ProvaUtente)
#include "prova_utente.moc"
