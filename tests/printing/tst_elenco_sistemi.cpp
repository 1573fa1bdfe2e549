#include "base/Caratteri.h"
#include "printing/ElencoSistemi.h"
#include "printing/PagineImmagine.h"
#include "support/CartellaProva.h"
#include "support/Pixel.h"
#include "support/StampanteGuasta.h"
#include "systems/Catalogo.h"

#include <QtTest>

namespace {

// The widths of the main window's catalogue grid: 52, 185 and 46 pixels; 289 in all.
constexpr std::array<int, 3> Larghezze{52, 185, 46};
constexpr int LarghezzaGriglia = 289;

// A Pick 6 catalogue of n systems named 10F5R.cmb, 11F5R.cmb, ... (the names repeat the
// count of numbers from 10 on, with letters after them so that each file is new).
QStringList Catalogo(TCartellaProva& cartella, int n) {
    for (int i = 0; i < n; ++i)
        cartella.Scrivi(
            QStringLiteral("Pick6/%1F5R%2.cmb").arg(10 + i % 30).arg(i, 3, 10, QChar(u'0')),
            QByteArray(10 * (i + 1), '\1'));
    return ElencoSistemi(CartellaGioco(6)).value_or(QStringList());
}

} // namespace

class TestElencoSistemi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    void testiDelleRighe() {
        TCartellaProva cartella;
        cartella.Scrivi("Pick6/7F5R.cmb", QByteArray(30, '\1'));
        cartella.Scrivi("Pick6/10F4B.cmb", QByteArray(120, '\1'));
        cartella.Scrivi("Pick6/sistema.cmb", QByteArray(50, '\1')); // readable, not decodable
        const QStringList sistemi = *ElencoSistemi(CartellaGioco(6));
        QCOMPARE(sistemi, (QStringList{"10F4B.cmb", "7F5R.cmb", "sistema.cmb"}));
        const TTabellaElenco t(sistemi + QStringList{"12F5R.cmb"}, 6, Larghezze); // 12: no file
        QCOMPARE(t.Righe(), 5);
        QCOMPARE(t.Testo(0, 0), QStringLiteral(" Numeri"));
        QCOMPARE(t.Testo(1, 0), QStringLiteral("       Garanzia"));
        QCOMPARE(t.Testo(2, 0), QStringLiteral(" Comb."));
        QCOMPARE(t.Testo(0, 1), QStringLiteral("  10"));
        QCOMPARE(t.Testo(1, 1), QStringLiteral("       \"4\" con 6 numeri"));
        QCOMPARE(t.Testo(2, 1), QStringLiteral("  12"));
        QCOMPARE(t.Testo(0, 2), QStringLiteral("   7"));
        QCOMPARE(t.Testo(2, 2), QStringLiteral("  3"));
        for (int r : {3, 4})
            for (int c = 0; c < 3; ++c)
                QCOMPARE(t.Testo(c, r), QStringLiteral("NV"));
        QCOMPARE(t.AltezzaRiga(3), 15);
        QCOMPARE(t.LarghezzaColonna(1), 185);
    }

    // Rows of 16 x 0.3 = 4.8 mm: page 1 holds the heading and 51 systems, every later page
    // the heading again at 15 mm and 52 systems from 20 mm.
    void pagine_data() {
        QTest::addColumn<int>("sistemi");
        QTest::addColumn<int>("pagine");
        QTest::newRow("vuoto") << 0 << 1;
        QTest::newRow("51") << 51 << 1;
        QTest::newRow("52") << 52 << 2;
        QTest::newRow("155") << 155 << 3;
        QTest::newRow("156") << 156 << 4;
    }
    void pagine() {
        QFETCH(int, sistemi);
        QFETCH(int, pagine);
        TCartellaProva cartella;
        const QStringList elenco = Catalogo(cartella, sistemi);
        QCOMPARE(elenco.size(), sistemi);
        TPagineImmagine stampante(300);
        StampaElencoSistemi(stampante, TTabellaElenco(elenco, 6, Larghezze), LarghezzaGriglia);
        QCOMPARE(stampante.Lavori().size(), std::size_t(1));
        const auto& fogli = stampante.Lavori().front();
        QCOMPARE(int(fogli.size()), pagine);
        TmmPrinter mm(stampante);
        const int larghezza = fogli.front().width();
        const int sinistra = mm.MmInPixelX((mm.LarghezzaPagina() - LarghezzaGriglia * 0.3) / 2);
        for (int p = 0; p < pagine; ++p) {
            const QImage& foglio = fogli[std::size_t(p)];
            // The title on page 1 only; a footer on every page.
            QCOMPARE(Neri(foglio, QRect(0, mm.MmInPixelY(5), larghezza, mm.MmInPixelY(5))) > 0,
                     p == 0);
            QVERIFY(Neri(foglio, QRect(0, foglio.height() - mm.MmInPixelY(6), larghezza,
                                       mm.MmInPixelY(5))) > 0);
            // The table's top edge at 15 mm, and on later pages the data's top at 20 mm.
            const int riga15 = mm.MmInPixelY(15);
            QVERIFY(Neri(foglio, QRect(sinistra + 20, riga15 - 2, 100, 5)) > 80);
            if (p > 0)
                QVERIFY(Neri(foglio, QRect(sinistra + 20, mm.MmInPixelY(20) - 2, 100, 5)) > 80);
            // Rows below the last one printed on the page are blank.
            const int righeQui =
                p == 0 ? std::min(sistemi + 1, 52) : std::min(sistemi + 1 - 52 * p, 52) + 1;
            const double fine = (p == 0 ? 15 : 20 - 4.8) + righeQui * 4.8;
            QCOMPARE(
                Neri(foglio, QRect(sinistra, mm.MmInPixelY(fine) + 10, 300, mm.MmInPixelY(4.8))),
                0);
        }
    }

    // A printer that cannot start: the program's message, with the printer's reason below.
    void stampanteGuasta() {
        TCartellaProva cartella;
        TStampanteGuasta guasta(TStampanteGuasta::TGuasto::AllInizio);
        try {
            StampaElencoSistemi(guasta, TTabellaElenco({}, 6, Larghezze), LarghezzaGriglia);
            QFAIL("no error");
        } catch (const EErroreIO& errore) {
            QCOMPARE(errore.Messaggio(),
                     QStringLiteral("Impossibile Stampare la Tabella\nstampante spenta"));
        }
    }
};

QTEST_MAIN(TestElencoSistemi)
#include "tst_elenco_sistemi.moc"
