// A ticket printed through the system printer: a CUPS queue that writes PDF files, started by
// the test script on a scheduler of its own. The PDF is rasterised back and the filled boxes
// must stand where the layout puts them, shifted only by the printable area's offset.
#include "base/Caratteri.h"
#include "layouts/SchemaSchedina.h"
#include "printing/MmPrinter.h"
#include "printing/StampanteSistema.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <QtTest>

class TestStampaCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    void schedinaSullaStampante() {
        const QString uscita = qEnvironmentVariable("TORNAMATICA_CUPS_PDF");
        if (qEnvironmentVariableIsEmpty("CUPS_SERVER") || uscita.isEmpty()) {
            if (qEnvironmentVariableIsSet("CI")) // continuous integration runs it, always
                QFAIL("no private CUPS scheduler: scripts/test could not start one");
            QSKIP("no private CUPS scheduler: scripts/test starts one where it can (it needs the "
                  "cups and cups-pdf packages and the right to run the cups-pdf backend)");
        }
        if (QPrinterInfo::defaultPrinter().isNull())
            QSKIP("the private CUPS scheduler has no default printer");

        const QDateTime prima = QDateTime::currentDateTime().addSecs(-1);
        TStampanteSistema stampante;
        const QPoint scarto = stampante.ScartoAreaStampabile();
        const int risoluzione = stampante.RisoluzioneX();
        qInfo("printer %s, %d dpi, printable area offset %d,%d px",
              qPrintable(stampante.Stampante().printerName()), risoluzione, scarto.x(), scarto.y());
        TmmPrinter mm(stampante);
        const TSchemaSchedina schema;
        TColonna colonna{};
        colonna[0] = 1;
        colonna[1] = 7;
        colonna[2] = 49;
        stampante.TitoloLavoro = QStringLiteral("Tornamatica prova");
        stampante.IniziaLavoro();
        schema.DisegnaBlocco(mm, 1, colonna, false);
        stampante.FineLavoro();

        // cups-pdf writes the job into its folder.
        QString pdf;
        QElapsedTimer attesa;
        attesa.start();
        while (pdf.isEmpty() && attesa.elapsed() < 60000) {
            for (const QFileInfo& f :
                 QDir(uscita).entryInfoList({"*.pdf"}, QDir::Files, QDir::Time))
                if (f.lastModified() >= prima && f.size() > 0) {
                    pdf = f.absoluteFilePath();
                    break;
                }
            if (pdf.isEmpty())
                QTest::qWait(200);
        }
        QVERIFY2(!pdf.isEmpty(), "no PDF from the queue within a minute");
        QTest::qWait(500); // the backend may still be closing the file

        // Rasterise the ticket's corner at the printer's own resolution.
        const QString png = QDir::temp().filePath("tornamatica-cups");
        const int lato = mm.MmInPixelX(45) + std::max(scarto.x(), scarto.y());
        QProcess pdftoppm;
        pdftoppm.start("pdftoppm", {"-r", QString::number(risoluzione), "-x", "0", "-y", "0", "-W",
                                    QString::number(lato), "-H", QString::number(lato), "-png",
                                    "-singlefile", pdf, png});
        QVERIFY(pdftoppm.waitForFinished(60000));
        QCOMPARE(pdftoppm.exitCode(), 0);
        const QImage immagine(png + ".png");
        QVERIFY(!immagine.isNull());

        for (int numero = 1; numero <= 49; ++numero) {
            const TRettangoloMm r = schema.RettangoloNumero(1, numero);
            const QRect atteso(QPoint(mm.MmInPixelX(r.Sinistra), mm.MmInPixelY(r.Alto)) + scarto,
                               QPoint(mm.MmInPixelX(r.Destra) - 1, mm.MmInPixelY(r.Basso) - 1) +
                                   scarto);
            const bool marcato = numero == 1 || numero == 7 || numero == 49;
            // Inside the box, away from its edges by 2 pixels for the rasteriser's rounding.
            const QRect dentro = atteso.adjusted(2, 2, -2, -2);
            int neri = 0;
            for (int y = dentro.top(); y <= dentro.bottom(); ++y)
                for (int x = dentro.left(); x <= dentro.right(); ++x)
                    neri += qGray(immagine.pixel(x, y)) < 128;
            QCOMPARE(neri, marcato ? dentro.width() * dentro.height() : 0);
            if (marcato) // and white just outside it
                for (const QPoint punto :
                     {atteso.topLeft() - QPoint(3, 3), atteso.bottomRight() + QPoint(3, 3)})
                    QVERIFY(qGray(immagine.pixel(punto)) > 200);
        }
        QFile::remove(pdf);
        QFile::remove(png + ".png");
    }
};

QTEST_MAIN(TestStampaCups)
#include "tst_stampa_cups.moc"
