#include "printing/ImpaginazioneTabulato.h"

#include <QtTest>
#include <climits>

namespace {

// The worked example: R 96, A4, B 10, K 6, gaps 4 and 2 mm, "00" 14 units wide, "0" and
// "Sch. Nº" 13 high, a 13-unit footer font.
TMisureTabulato Esempio() {
    // The two spacings are not set here, so they stay at the defaults of TMisureTabulato, 4 mm
    // across and 2 mm down.
    TMisureTabulato m;
    m.Risoluzione = 96;
    // The page is given in tenths of a millimetre, 254 to the inch: 2100 * 96 / 254 is about 793.7
    // units, and the height comes to about 1122.5. The fractions are kept.
    m.LarghezzaPagina = 2100 * 96 / 254.0;
    m.AltezzaPagina = 2970 * 96 / 254.0;
    m.Larghezza00 = 14;
    m.Altezza0 = 13;
    m.AltezzaEtichetta = 13;
    m.AltezzaPiede = 13;
    m.Blocchi = 10;
    m.Numeri = 6;
    return m;
}

} // namespace

class TestImpaginazioneTabulato : public QObject {
    Q_OBJECT
private slots:
    void esempioSvolto() {
        // 540 columns at 10 to a ticket make exactly 54 tickets, which fill two pages of 27.
        const TImpaginazioneTabulato t = ImpaginaTabulato(Esempio(), 10 * 54, 1, 54);
        QCOMPARE(t.PassoColonne, 18);
        QCOMPARE(t.IntervalloColonne, 4);
        QCOMPARE(t.PassoRighe, 15);
        QCOMPARE(t.IntervalloRighe, 2);
        QCOMPARE(t.LarghezzaBox, 191);
        QCOMPARE(t.AltezzaNumeri, 95);
        QCOMPARE(t.AltezzaEtichetta, 17);
        // 4 mm at 96 units to the inch is 15.1, rounded to 15. The 2 mm below come to 7.6 and
        // round up to 8.
        QCOMPARE(t.SpazioOrizzontale, 15);
        QCOMPARE(t.SpazioVerticale, 8);
        QCOMPARE(t.ScartoX, 7);
        QCOMPARE(t.ScartoY, 3);
        QCOMPARE(t.PiedeY, 1107);
        QCOMPARE(t.Pagine, 2);
        QCOMPARE(t.Box.size(), std::size_t(54));
        // Page 1: three boxes a row at 2, 208, 414; rows at 40, 160, ... 1000.
        for (int i = 0; i < 27; ++i) {
            const TBoxTabulato& b = t.Box[static_cast<std::size_t>(i)];
            QCOMPARE(b.Pagina, 1);
            // The step across is the box width plus the gap, 191 + 15 = 206. A fourth box would
            // start at 620 and end at 811, past the page width of 793.7.
            QCOMPARE(b.X, 2 + (i % 3) * 206);
            // The step down is 95 for the numbers, 17 for the label and 8 for the gap, 120
            // together.
            QCOMPARE(b.Y, 40 + (i / 3) * 120);
            QCOMPARE(b.Schedina, i + 1);
            QCOMPARE(b.PrimaColonna, i * 10);
            QCOMPARE(b.Colonne, 10);
        }
        QCOMPARE(t.Box[26].Y, 1000);
        // Page 2 from top 10, nine rows of three as well.
        QCOMPARE(t.Box[27], (TBoxTabulato{2, 2, 10, 28, 270, 10}));
        QCOMPARE(t.Box[53], (TBoxTabulato{2, 414, 10 + 8 * 120, 54, 530, 10}));
    }

    // Where the range ends decides the pages: no empty page after the last ticket.
    void pagine_data() {
        QTest::addColumn<int>("prima");
        QTest::addColumn<int>("ultima");
        QTest::addColumn<int>("colonne");
        QTest::addColumn<int>("pagine");
        QTest::addColumn<int>("box");
        QTest::newRow("27 chiudono la pagina") << 1 << 27 << 270 << 1 << 27;
        QTest::newRow("28") << 1 << 28 << 280 << 2 << 28;
        // An empty range gives no boxes but still one page.
        QTest::newRow("da 3 a 2") << 3 << 2 << 280 << 1 << 0;
        // 280 columns make 28 tickets, so ticket 30 does not exist and gets no box.
        QTest::newRow("oltre la fine") << 30 << 30 << 280 << 1 << 0;
        // The page count follows the tickets printed, not their numbers: 5 to 31 are 27 tickets
        // and fit on one page.
        QTest::newRow("da 5 a 31") << 5 << 31 << 400 << 1 << 27;
        QTest::newRow("lista vuota") << 1 << 0 << 0 << 1 << 0;
    }
    void pagine() {
        QFETCH(int, prima);
        QFETCH(int, ultima);
        QFETCH(int, colonne);
        QFETCH(int, pagine);
        QFETCH(int, box);
        const TImpaginazioneTabulato t = ImpaginaTabulato(Esempio(), colonne, prima, ultima);
        QCOMPARE(t.Pagine, pagine);
        QCOMPARE(int(t.Box.size()), box);
        if (box > 0) {
            QCOMPARE(t.Box.front().Schedina, prima);
            // Starting at a later ticket skips the columns of those before it: from ticket 5 the
            // first column is 40.
            QCOMPARE(t.Box.front().PrimaColonna, (prima - 1) * 10);
        }
    }

    void spaziature_data() {
        QTest::addColumn<int>("mm");
        QTest::addColumn<int>("unita");
        QTest::newRow("1 mm") << 1 << 4;
        QTest::newRow("4 mm") << 4 << 15;
        // 20 mm is 75.6 units and rounds to 76.
        QTest::newRow("20 mm") << 20 << 76;
        // A stored 0 is taken literally, so neighbouring boxes touch. It does not fall back to the
        // default.
        QTest::newRow("0 mm come memorizzato") << 0 << 0;
    }
    void spaziature() {
        QFETCH(int, mm);
        QFETCH(int, unita);
        TMisureTabulato m = Esempio();
        m.SpaziaturaOrizzontale = mm;
        m.SpaziaturaVerticale = mm;
        const TImpaginazioneTabulato t = ImpaginaTabulato(m, 30, 1, 3);
        QCOMPARE(t.SpazioOrizzontale, unita);
        QCOMPARE(t.SpazioVerticale, unita);
        QCOMPARE(t.Box[1].X, 2 + 191 + unita);
    }

    // Values from a damaged or foreign Tikets.dat: gaps far beyond any paper, and layouts of
    // millions of combinations a ticket. No product wraps: each box still stands where the
    // arithmetic puts it, on a row (and for gaps like these a page) of its own.
    void valoriMemorizzatiEnormi_data() {
        QTest::addColumn<int>("gapOriz");
        QTest::addColumn<int>("gapVert");
        QTest::addColumn<int>("blocchi");
        QTest::addColumn<QList<int>>("pagine"); // of the three boxes
        QTest::addColumn<QList<int>>("x");
        QTest::addColumn<QList<int>>("y");
        QTest::newRow("spaziature oltre 214.748.364 mm")
            << 214'748'365 << 214'748'365 << 10 << QList<int>{1, 2, 3} << QList<int>{2, 2, 2}
            << QList<int>{40, 10, 10};
        QTest::newRow("spaziature al massimo di 32 bit")
            << INT_MAX << INT_MAX << 10 << QList<int>{1, 2, 3} << QList<int>{2, 2, 2}
            << QList<int>{40, 10, 10};
        QTest::newRow("spaziatura orizzontale enorme")
            << 300'000'000 << 2 << 10 << QList<int>{1, 1, 1} << QList<int>{2, 2, 2}
            << QList<int>{40, 160, 280};
        // A gap below 0 counts as none: the boxes touch.
        QTest::newRow("spaziature negative") << INT_MIN << -5 << 10 << QList<int>{1, 1, 1}
                                             << QList<int>{2, 193, 384} << QList<int>{40, 40, 40};
        QTest::newRow("10^8 blocchi") << 4 << 2 << 100'000'000 << QList<int>{1, 1, 1}
                                      << QList<int>{2, 2, 2} << QList<int>{40, 160, 280};
        // A ticket takes the whole list.
        QTest::newRow("blocchi al massimo di 32 bit")
            << 4 << 2 << INT_MAX << QList<int>{1} << QList<int>{2} << QList<int>{40};
    }
    void valoriMemorizzatiEnormi() {
        QFETCH(int, gapOriz);
        QFETCH(int, gapVert);
        QFETCH(int, blocchi);
        QFETCH(QList<int>, pagine);
        QFETCH(QList<int>, x);
        QFETCH(QList<int>, y);
        TMisureTabulato m = Esempio();
        m.SpaziaturaOrizzontale = gapOriz;
        m.SpaziaturaVerticale = gapVert;
        m.Blocchi = blocchi;
        const TImpaginazioneTabulato t = ImpaginaTabulato(m, INT_MAX, 1, 3);
        QCOMPARE(t.Box.size(), std::size_t(pagine.size()));
        for (std::size_t i = 0; i < t.Box.size(); ++i) {
            QCOMPARE(t.Box[i].Pagina, pagine[qsizetype(i)]);
            QCOMPARE(t.Box[i].X, x[qsizetype(i)]);
            QCOMPARE(t.Box[i].Y, y[qsizetype(i)]);
            QCOMPARE(t.Box[i].Schedina, int(i) + 1);
            QCOMPARE(t.Box[i].PrimaColonna, int(i) * blocchi);
            QCOMPARE(t.Box[i].Colonne, blocchi);
        }
        QCOMPARE(t.Pagine, pagine.back());
        // Every length the boxes are drawn with lies within the limit.
        for (int lunghezza : {t.LarghezzaBox, t.AltezzaNumeri, t.SpazioOrizzontale,
                              t.SpazioVerticale, t.ScartoX, t.ScartoY})
            QVERIFY(std::abs(lunghezza) <= LimiteUnitaTabulato);
    }

    // The last ticket holds what is left; its box keeps the full width.
    void ultimaSchedinaCorta() {
        // 23 columns split into 10, 10 and 3, so the third ticket starts at column 20.
        const TImpaginazioneTabulato t = ImpaginaTabulato(Esempio(), 23, 1, 3);
        QCOMPARE(t.Box.size(), std::size_t(3));
        QCOMPARE(t.Box[2].Colonne, 3);
        QCOMPARE(t.Box[2].PrimaColonna, 20);
    }

    // A box is at least as wide as its label and a column gap: with one or two combinations a
    // ticket, "Nº 1000" stays inside its frame and clear of the next box; where the columns
    // are wider than the label, as in the worked example, nothing changes.
    void boxLargoQuantoLEtichetta_data() {
        QTest::addColumn<int>("blocchi");
        QTest::addColumn<int>("etichetta");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("scartoX");
        QTest::newRow("un blocco") << 1 << 45 << 49 << 17;
        QTest::newRow("due blocchi") << 2 << 45 << 49 << 8;
        QTest::newRow("tre blocchi, colonne più larghe") << 3 << 45 << 57 << 3;
        QTest::newRow("esempio svolto") << 10 << 45 << 191 << 7;
    }
    void boxLargoQuantoLEtichetta() {
        QFETCH(int, blocchi);
        QFETCH(int, etichetta);
        QFETCH(int, larghezza);
        QFETCH(int, scartoX);
        TMisureTabulato m = Esempio();
        m.Blocchi = blocchi;
        m.LarghezzaEtichetta = etichetta;
        const TImpaginazioneTabulato t = ImpaginaTabulato(m, 1000 * blocchi, 1, 1000);
        QCOMPARE(t.LarghezzaBox, larghezza);
        QCOMPARE(t.ScartoX, scartoX);
        QVERIFY(t.LarghezzaBox - etichetta >= t.IntervalloColonne); // room on both sides
        QCOMPARE(t.Box[1].X - t.Box[0].X, larghezza + t.SpazioOrizzontale);
        for (const TBoxTabulato& b : t.Box)
            QVERIFY(b.X + t.LarghezzaBox <= m.LarghezzaPagina);
    }

    // A box wider than the page still takes a row of its own.
    void boxPiuLargoDellaPagina() {
        TMisureTabulato m = Esempio();
        // 50 columns at a step of 18 already take 900 units, more than the 793.7 of the page.
        m.Blocchi = 50;
        const TImpaginazioneTabulato t = ImpaginaTabulato(m, 150, 1, 3);
        QVERIFY(t.LarghezzaBox > m.LarghezzaPagina);
        QCOMPARE(t.Box.size(), std::size_t(3));
        // Back at the left edge and lower down: the second box starts a new row instead of
        // standing beside the first.
        QCOMPARE(t.Box[1].X, 2);
        QVERIFY(t.Box[1].Y > t.Box[0].Y);
    }
};

QTEST_GUILESS_MAIN(TestImpaginazioneTabulato)
#include "tst_impaginazione_tabulato.moc"
