// Without a printer, printing through the system printer fails with the printing error that
// the commands turn into their own message.
#include "printing/StampanteSistema.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QtTest>

class TestStampanteAssente : public QObject {
    Q_OBJECT
private slots:
    void nessunaStampante() {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a default printer");
        QVERIFY_THROWS_EXCEPTION(EErroreStampa, TStampanteSistema());
    }
    void unFilePdfSiStampaSempre() {
        QTemporaryDir dir;
        TStampanteSistema stampante(dir.filePath("prova.pdf"));
        QVERIFY(stampante.RisoluzioneX() > 0);
        stampante.IniziaLavoro();
        stampante.Pittore().fillRect(QRect(0, 0, 100, 100), Qt::black);
        stampante.NuovaPagina();
        stampante.FineLavoro();
        QVERIFY(QFileInfo(dir.filePath("prova.pdf")).size() > 0);
    }
};

int main(int argc, char** argv) {
    // A scheduler that does not exist: no printer at all, whatever the machine has.
    qputenv("CUPS_SERVER", "/nonexistent/tornamatica-cups.sock");
    QApplication applicazione(argc, argv);
    TestStampanteAssente prova;
    return QTest::qExec(&prova, argc, argv);
}
#include "tst_stampante_assente.moc"
