// A game described from the scan of its blank ticket and its test ticket printed on the game's
// printer (the private CUPS queues that scripts/test starts: one whose whole paper is
// printable, one with margins on every side): the wizard reads the grid off the scan, takes
// the printer's printable-area offset off the positions, and every mark of the test print,
// rasterised back from the queue's PDF, falls in its printed box of the scan.
#include "base/Caratteri.h"
#include "layouts/DialoghiImmagine.h"
#include "layouts/FormEditSchema.h"
#include "printing/SceltaStampante.h"
#include "support/CartellaProva.h"
#include "support/CodaCups.h"
#include "support/Modali.h"
#include "support/Pixel.h"
#include "support/SchedinaDiProva.h"

#include <QCheckBox>
#include <QImageWriter>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

namespace {

constexpr int Dpi = 300;

// The solid black rectangles of a page, as device rectangles.
QList<QRect> Segni(const QImage& pagina) {
    QList<QRect> trovati;
    for (const TMacchia& m : Macchie(pagina))
        if (m.Piena() && m.Pixel > 20)
            trovati.append(m.Box);
    return trovati;
}

} // namespace

class TestRilevaCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    void segniNelleCaselleDellaScansione_data() {
        QTest::addColumn<QString>("coda");
        QTest::newRow("senza margini") << CodaCups::Predefinita;
        QTest::newRow("con margini") << CodaCups::Margini;
    }
    void segniNelleCaselleDellaScansione() {
        QFETCH(QString, coda);
        if (!CodaCups::Presente())
            return;
        TCartellaProva cartella;
        RicordaStampanteDelGioco(QStringLiteral("Supergioco"), {coda, false});
        // The scan: the blank ticket of a known layout, outlines, printed text and noise, with
        // the ticket against the scanner's corner.
        QImage scansione = SoloContorni(StampaDiProva(SchemaDiProva(), Dpi), 2);
        TestoIntorno(scansione, Dpi / 25.4);
        Rumore(scansione, 8);
        scansione.setDotsPerMeterX(int(std::lround(Dpi / 0.0254)));
        scansione.setDotsPerMeterY(int(std::lround(Dpi / 0.0254)));
        const QString file = cartella.Percorso("scansione.png");
        QVERIFY(QImageWriter(file).write(scansione));

        // A new game described from it, on the system printer.
        TFormEditSchema procedura;
        procedura.Schema().Nome = QStringLiteral("Supergioco");
        procedura.Pagina = 4;
        procedura.show();
        RispondiAlProssimoModale(ScegliFile(file));
        procedura.findChild<QPushButton*>(QStringLiteral("BtnImmagine"))->click();
        QVERIFY(procedura.ImmagineSchedina());
        const QString detto = procedura.findChild<QLabel*>(QStringLiteral("LabelImmagine"))->text();
        QVERIFY2(detto.contains(coda), qPrintable(detto));
        if (coda == CodaCups::Margini) // the printable area starts 12 and 17 points in
            QVERIFY2(detto.contains(QString::fromUtf8("4.2 × 6.0 mm")), qPrintable(detto));
        RispondiAlProssimoModale([](QWidget* modale) {
            if (auto* conferma = qobject_cast<TFormRilevaSchedina*>(modale))
                conferma->findChild<QPushButton*>(QStringLiteral("BtnApplica"))->click();
            else
                modale->close();
        });
        procedura.findChild<QPushButton*>(QStringLiteral("BtnRileva"))->click();
        QCOMPARE(procedura.Schema().BlocchiPerSchedina, 7);
        // The caption would print over the blocks: the test ticket holds the boxes only.
        procedura.findChild<QCheckBox*>(QStringLiteral("CheckScritta"))->setChecked(false);

        const QStringList prima = CodaCups::Lavori(coda);
        procedura.findChild<QPushButton*>(QStringLiteral("TestBtn"))->click();
        const QStringList lavori = CodaCups::Nuovi(coda, prima);
        QCOMPARE(lavori.size(), 1);
        const QString pdf = CodaCups::FileDeiLavori(coda, lavori).value(0);
        QVERIFY2(!pdf.isEmpty(), "no PDF from the queue");
        QProcess pdftoppm;
        pdftoppm.start(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-gray"),
                        QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf,
                        cartella.Percorso("stampa")});
        QVERIFY(pdftoppm.waitForFinished(60000) && pdftoppm.exitCode() == 0);
        const QImage pagina(cartella.Percorso("stampa.png"));
        QVERIFY(!pagina.isNull());

        // Every box of the ticket has its mark, centred on it within 0.2 mm and no more than a
        // pixel beyond its printed edges; no mark stands anywhere else.
        const QList<QRect> segni = Segni(pagina);
        const TSchemaSchedina vero = SchemaDiProva();
        const double scala = Dpi / 25.4;
        double peggiore = 0;
        int trovati = 0;
        for (int b = 1; b <= vero.BlocchiPerSchedina; ++b)
            for (int k = 1; k <= vero.QuantitaNumeri; ++k) {
                const TRettangoloMm r = vero.RettangoloNumero(b, k);
                const QRectF casella(QPointF(r.Sinistra, r.Alto) * scala,
                                     QPointF(r.Destra, r.Basso) * scala);
                const QRect* vicino = nullptr;
                for (const QRect& s : segni)
                    if (casella.adjusted(-5, -5, 5, 5).contains(QRectF(s).center()))
                        vicino = &s;
                QVERIFY2(vicino,
                         qPrintable(QStringLiteral("no mark in box %1 of block %2").arg(k).arg(b)));
                ++trovati;
                const double scarto =
                    QLineF(QRectF(*vicino).center(), casella.center()).length() / scala;
                peggiore = std::max(peggiore, scarto);
                QVERIFY2(
                    scarto <= 0.2,
                    qPrintable(
                        QStringLiteral("box %1 of block %2: %3 mm off").arg(k).arg(b).arg(scarto)));
                QVERIFY(casella.adjusted(-1.5, -1.5, 1.5, 1.5).contains(QRectF(*vicino)));
            }
        QCOMPARE(segni.size(), trovati);
        qInfo("%d marks, the farthest %.3f mm from its box's centre", trovati, peggiore);
    }
};

QTEST_MAIN(TestRilevaCups)
#include "tst_rileva_cups.moc"
