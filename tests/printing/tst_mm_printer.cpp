/*
 * Checks the millimetre printer by letting it draw on page images and then looking at the pixels.
 * Conversions are compared as plain numbers, while text, frames, footers and grids are located
 * with Inchiostro, which gives the rectangle around the dark pixels. Tests of a single drawing
 * start the job on the device itself, so that no footer from the document calls gets into the
 * measured area. The document tests go through IniziaDocumento, NuovaPagina and FineDocumento to
 * check footers, page numbers and fonts.
 */
#include "base/Caratteri.h"
#include "base/Lingua.h"
#include "printing/MmPrinter.h"
#include "printing/PagineImmagine.h"
#include "support/CartellaProva.h"

#include <QtTest>
#include <limits>

namespace {

// The bounding box of the dark pixels of an area of a page.
QRect Inchiostro(const QImage& pagina, QRect area = {}) {
    // The default argument is a null rectangle and stands for the whole page.
    if (area.isNull())
        area = pagina.rect();
    QRect scatola;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(pagina.pixel(x, y)) < 128)
                scatola |= QRect(x, y, 1, 1);
    return scatola;
}

class TTabellaProva : public TTabellaStampa {
public:
    // One less than a round number, because the grid adds 1 for the line: 60 and 20 units make
    // steps of 15 and 5 mm at a scale of 0.25.
    int LarghezzaColonna(int) const override { return 59; }
    int AltezzaRiga(int) const override { return 19; }
    QString Testo(int c, int r) const override { return QStringLiteral("%1/%2").arg(c).arg(r); }
};

} // namespace

class TestMmPrinter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    void conversioni_data() {
        QTest::addColumn<int>("risoluzione");
        QTest::addColumn<double>("mm");
        QTest::addColumn<int>("pixel");
        // An inch is taken as 1 / 0.03937 mm, so 25.4 mm come to 299.9994 pixels. The fraction is
        // cut off, not rounded, which gives 299.
        QTest::newRow("25.4 a 300") << 300 << 25.4 << 299;
        QTest::newRow("25.4 a 600") << 600 << 25.4 << 599;
        QTest::newRow("10 a 600") << 600 << 10.0 << 236;
        QTest::newRow("0.5 a 300") << 300 << 0.5 << 5;
        // -11.8 becomes -11: the cut goes towards zero, not down.
        QTest::newRow("-1 a 300") << 300 << -1.0 << -11;
        QTest::newRow("20 a 300") << 300 << 20.0 << 236;
        QTest::newRow("21.8 a 300") << 300 << 21.8 << 257;
    }
    void conversioni() {
        QFETCH(int, risoluzione);
        QFETCH(double, mm);
        QFETCH(int, pixel);
        TPagineImmagine pagine(risoluzione);
        TmmPrinter stampante(pagine);
        QCOMPARE(stampante.MmInPixelX(mm), pixel);
        QCOMPARE(stampante.MmInPixelY(mm), pixel);
    }
    // Values a layout file can hold that no page can: held to the bounds, never wrapped.
    void conversioniOltreILimite_data() {
        QTest::addColumn<double>("mm");
        QTest::addColumn<int>("pixel");
        const double infinito = std::numeric_limits<double>::infinity();
        const int limite = TmmPrinter::LimitePixel;
        // NaN compares false with everything, so it needs a result of its own. It is held to the
        // lower bound.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << -limite;
        QTest::newRow("+inf") << infinito << limite;
        QTest::newRow("-inf") << -infinito << -limite;
        QTest::newRow("1e300") << 1e300 << limite;
        QTest::newRow("-1e300") << -1e300 << -limite;
        // 3e8 mm at 1200 dpi are about 1.4e10 pixels, more than an int can hold, so the bound must
        // be applied before the conversion to int.
        QTest::newRow("int oltre") << 3e8 << limite;
        // 100000 * 0.03937 * 1200 = 4724400 is large but within the bounds, so it must pass
        // unchanged.
        QTest::newRow("ancora dentro") << 1e5 << 4724400; // 10 m
    }
    void conversioniOltreILimite() {
        QFETCH(double, mm);
        QFETCH(int, pixel);
        TPagineImmagine pagine(1200);
        TmmPrinter stampante(pagine);
        QCOMPARE(stampante.MmInPixelX(mm), pixel);
        QCOMPARE(stampante.MmInPixelY(mm), pixel);
    }

    void pixelInMm() {
        TPagineImmagine pagine(300);
        TmmPrinter stampante(pagine);
        // The way back divides by the same 0.03937, so 300 pixels are slightly more than 25.4 mm.
        QVERIFY(qAbs(stampante.PixelInMmX(300) - 25.40005080010160) < 1e-9);
        QVERIFY(qAbs(stampante.PixelInMmY(300) - 25.40005) < 1e-5);
        QCOMPARE(stampante.RisoluzioneX, 300.0);
        QCOMPARE(stampante.NumeroPagina, 0);
        // A4 at 300 dpi: 2480 pixels wide.
        QCOMPARE(pagine.LarghezzaStampabile(), 2480);
        QVERIFY(qAbs(stampante.LarghezzaPagina() - 2480 / 300.0 / 0.03937) < 1e-9);
    }

    void testoELinee() {
        TPagineImmagine pagine(300);
        TmmPrinter stampante(pagine);
        // The job is started on the device and not with IniziaDocumento, so the page holds only
        // what is drawn here.
        pagine.IniziaLavoro();
        QFont carattere(QStringLiteral("Arial"));
        carattere.setPointSize(12);
        stampante.Canvas().setFont(carattere);
        stampante.Canvas().setBrush(Qt::white);
        stampante.ScriviTesto(QStringLiteral("MMM"), 10, 10);
        stampante.Riquadro(50, 50, 60, 55);
        pagine.FineLavoro();
        const QImage& p = pagine.Pagine().at(0);
        const QRect testo = Inchiostro(p, QRect(0, 0, 600, 400));
        QVERIFY(!testo.isNull());
        // 10 mm are 118 pixels. The few pixels of slack allow for the blank edge of the letter M,
        // and the 20 below for the space above the capitals.
        QVERIFY(qAbs(testo.left() - 118) <= 4); // 10 mm
        QVERIFY(testo.top() >= 118 && testo.top() < 118 + 20);
        // This area surrounds the frame, which runs from about 590 to 708 across and 590 to 649
        // down, and leaves out the text.
        const QRect riquadro = Inchiostro(p, QRect(500, 500, 400, 300));
        QCOMPARE(riquadro.left(), stampante.MmInPixelX(50));
        QCOMPARE(riquadro.right(), stampante.MmInPixelX(60));
        QCOMPARE(riquadro.top(), stampante.MmInPixelY(50));
        QCOMPARE(riquadro.bottom(), stampante.MmInPixelY(55));
    }

    // Footers 1 and 2 in the caller's font, footer 3 in "Ms sans serif" 8; the caller's font
    // comes back afterwards.
    void documentoDiTrePagine() {
        TCartellaProva cartella;
        TPagineImmagine pagine(150);
        TmmPrinter stampante(pagine);
        stampante.IniziaDocumento();
        QCOMPARE(stampante.NumeroPagina, 1);
        QFont grande(QStringLiteral("Times New Roman"));
        grande.setPointSize(20);
        grande.setItalic(true);
        // Set after the document has begun, yet footer 1 is expected in it: a footer is drawn when
        // its page is finished, not when it starts.
        stampante.Canvas().setFont(grande);
        stampante.NuovaPagina();
        stampante.NuovaPagina();
        stampante.FineDocumento();
        // Closing the last page counts on as well, so the number ends one above the three pages
        // printed.
        QCOMPARE(stampante.NumeroPagina, 4);
        QCOMPARE(stampante.Canvas().font().family(), QStringLiteral("Times New Roman"));
        QCOMPARE(stampante.Canvas().font().pointSize(), 20);
        QVERIFY(stampante.Canvas().font().italic());
        QCOMPARE(pagine.Pagine().size(), std::size_t(3));
        QList<QRect> piedi;
        for (const QImage& p : pagine.Pagine()) {
            const QRect piede = Inchiostro(p);
            QVERIFY(!piede.isNull());
            // The footer ends about 1 mm above the bottom edge. The 2 pixels allow for rounding.
            QVERIFY(piede.bottom() < p.height() - stampante.MmInPixelY(1.0) + 2);
            QVERIFY(piede.top() > p.height() * 9 / 10);
            QVERIFY(qAbs((piede.left() + piede.right()) / 2 - p.width() / 2) < 15); // centred
            piedi.append(piede);
        }
        // 20 points against 8 would be a ratio of 2.5. Asking for more than 1.5 leaves room for
        // the different shapes of the two fonts.
        QVERIFY(piedi[0].height() > piedi[2].height() * 3 / 2);
        QVERIFY(qAbs(piedi[0].height() - piedi[1].height()) <= 1);
    }
    void piedeTradotto() {
        TCartellaProva cartella;
        cartella.Scrivi("language.txt", "\"Pagina\"=\"Pagina lunghissima di prova\"\r\n");
        // The texts are loaded again now that language.txt exists, before the first document
        // prints its footer.
        cartella.RicaricaLingua();
        TPagineImmagine pagine(100);
        TmmPrinter stampante(pagine);
        stampante.IniziaDocumento();
        stampante.FineDocumento();
        TPagineImmagine breve(100);
        TmmPrinter altra(breve);
        // Emptied only after the first document is finished, so the long footer is already on its
        // page and the second one is printed with the built-in word.
        SvuotaLingua();
        altra.IniziaDocumento();
        altra.FineDocumento();
        const QRect lungo = Inchiostro(pagine.Pagine().at(0));
        const QRect corto = Inchiostro(breve.Pagine().at(0));
        QVERIFY(lungo.width() > corto.width() * 2);
        QCOMPARE(lungo.bottom(), corto.bottom()); // placed by the height of "Pagina Nº "
    }

    void stampaGrigliaDallaRiga52() {
        TPagineImmagine pagine(300);
        TmmPrinter stampante(pagine);
        pagine.IniziaLavoro();
        TTabellaProva tabella;
        // From column 1 two columns, from row 52 three rows, at scale 0.25, with the left edge at
        // 30 mm and the top at 40 mm.
        stampante.StampaGriglia(tabella, 1, 2, 52, 3, 0.25, 30, 40);
        pagine.FineLavoro();
        const QImage& p = pagine.Pagine().at(0);
        // Row 52 stands at Alto; each row is (19 + 1) * 0.25 = 5 mm, each column 15 mm.
        const QRect tutto = Inchiostro(p);
        // The first row asked for stands at the top position itself. If the 52 rows before it took
        // up space, the block would start 260 mm lower.
        QVERIFY(qAbs(tutto.top() - stampante.MmInPixelY(40)) <= 1);
        QVERIFY(qAbs(tutto.left() - stampante.MmInPixelX(30)) <= 1);
        // Three rows of 5 mm end at 40 + 15 = 55 mm, and two columns of 15 mm end at 30 + 30 = 60
        // mm.
        QVERIFY(qAbs(tutto.bottom() - stampante.MmInPixelY(55)) <= 1);
        QVERIFY(qAbs(tutto.right() - stampante.MmInPixelX(60)) <= 1);
        // The line between rows 52 and 53 at 45 mm runs across the block.
        const int y = stampante.MmInPixelY(45);
        // Samples every 20 pixels, keeping 1 mm away from the outer edges so that their lines
        // cannot stand in for this one.
        for (int x = stampante.MmInPixelX(31); x < stampante.MmInPixelX(59); x += 20)
            QVERIFY(qGray(p.pixel(x, y)) < 128);
        QCOMPARE(stampante.Canvas().brush().color(), QColor(Qt::white));
        // The grid leaves its own brush and pen on the canvas, so code that draws after it must
        // set its own.
        QCOMPARE(stampante.Canvas().pen().width(), 2);
    }
    void stampaGrigliaVuota() {
        TPagineImmagine pagine(100);
        TmmPrinter stampante(pagine);
        pagine.IniziaLavoro();
        // A conspicuous pen and brush, so that the checks below can tell whether the grid sets its
        // own even when it has nothing to draw.
        stampante.Canvas().setPen(QPen(Qt::red, 7));
        stampante.Canvas().setBrush(Qt::blue);
        TTabellaProva tabella;
        // First three columns without rows, then three rows without columns. Either count at zero
        // must leave the page blank.
        stampante.StampaGriglia(tabella, 0, 3, 0, 0, 1.0, 10, 10);
        stampante.StampaGriglia(tabella, 0, 0, 0, 3, 1.0, 10, 10);
        QCOMPARE(stampante.Canvas().brush().color(), QColor(Qt::white));
        QCOMPARE(stampante.Canvas().pen().color(), QColor(Qt::black));
        QCOMPARE(stampante.Canvas().pen().width(), 2);
        pagine.FineLavoro();
        // Red and blue both count as dark for Inchiostro, so a stray mark in the earlier colours
        // would be found too.
        QVERIFY(Inchiostro(pagine.Pagine().at(0)).isNull());
    }
};

QTEST_MAIN(TestMmPrinter)
#include "tst_mm_printer.moc"
