#include "base/Caratteri.h"
#include "layouts/GestoreSchemi.h"
#include "layouts/SchemaSchedina.h"
#include "printing/MmPrinter.h"
#include "printing/PagineImmagine.h"
#include "support/CartellaProva.h"
#include "support/Colonna.h"
#include "support/Pixel.h"

#include <QtTest>
#include <cmath>
#include <limits>

Q_DECLARE_METATYPE(TPosizione)

namespace {

TColonna C(std::initializer_list<int> valori) {
    return ColonnaDi(valori);
}

// The device rectangle of a box, as the drawing converts it.
QRect Dispositivo(const TmmPrinter& s, const TRettangoloMm& r) {
    return QRect(QPoint(s.MmInPixelX(r.Sinistra), s.MmInPixelY(r.Alto)),
                 QPoint(s.MmInPixelX(r.Destra) - 1, s.MmInPixelY(r.Basso) - 1));
}

// A ticket drawn on a 300-dpi page.
struct TProva {
    TPagineImmagine pagine{300};
    TmmPrinter stampante{pagine};
    TProva() { pagine.IniziaLavoro(); }
    const QImage& Pagina() {
        pagine.FineLavoro();
        return pagine.Pagine().at(0);
    }
};

} // namespace

class TestDisegnoSchedina : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    void scatoleDelloSchemaIniziale_data() {
        QTest::addColumn<int>("blocco");
        QTest::addColumn<int>("numero");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::newRow("1/1") << 1 << 1 << 20.0 << 20.0;
        QTest::newRow("1/7") << 1 << 7 << 38.0 << 20.0;
        QTest::newRow("1/8") << 1 << 8 << 20.0 << 23.0;
        QTest::newRow("1/49") << 1 << 49 << 38.0 << 38.0;
        QTest::newRow("5/1") << 5 << 1 << 120.0 << 20.0;
        QTest::newRow("6/1") << 6 << 1 << 20.0 << 50.0;
        QTest::newRow("10/49") << 10 << 49 << 138.0 << 68.0;
    }
    void scatoleDelloSchemaIniziale() {
        QFETCH(int, blocco);
        QFETCH(int, numero);
        QFETCH(double, x);
        QFETCH(double, y);
        const TSchemaSchedina s;
        const TRettangoloMm r = s.RettangoloNumero(blocco, numero);
        QCOMPARE(r.Sinistra, x);
        QCOMPARE(r.Alto, y);
        QCOMPARE(r.Destra, x + 1.8);
        QCOMPARE(r.Basso, y + 1.8);
    }

    void percorsi_data() {
        QTest::addColumn<int>("N");
        QTest::addColumn<int>("P");
        QTest::addColumn<bool>("sinistraDestra");
        QTest::addColumn<int>("spiazzamento");
        QTest::addColumn<int>("k");
        QTest::addColumn<TPosizione>("cella");
        QTest::newRow("90/10 alto-basso, 9") << 90 << 10 << false << 0 << 9 << TPosizione{1, 9};
        QTest::newRow("90/10 alto-basso, 10") << 90 << 10 << false << 0 << 10 << TPosizione{2, 1};
        QTest::newRow("90/10 alto-basso, 90") << 90 << 10 << false << 0 << 90 << TPosizione{10, 9};
        QTest::newRow("90/10 spiazz. 1, 1") << 90 << 10 << true << 1 << 1 << TPosizione{2, 1};
        QTest::newRow("90/10 spiazz. 1, 9") << 90 << 10 << true << 1 << 9 << TPosizione{10, 1};
        QTest::newRow("90/10 spiazz. 1, 10") << 90 << 10 << true << 1 << 10 << TPosizione{1, 2};
        QTest::newRow("90/10 spiazz. 1, 90") << 90 << 10 << true << 1 << 90 << TPosizione{1, 10};
        QTest::newRow("49/7 spiazz. 9, 1") << 49 << 7 << true << 9 << 1 << TPosizione{10, 1};
        QTest::newRow("49/7 spiazz. 9, 2") << 49 << 7 << true << 9 << 2 << TPosizione{1, 2};
        QTest::newRow("49/7 spiazz. 9, 49") << 49 << 7 << true << 9 << 49 << TPosizione{6, 8};
        QTest::newRow("10/3 alto-basso, 4") << 10 << 3 << false << 0 << 4 << TPosizione{1, 4};
        QTest::newRow("10/3 alto-basso, 5") << 10 << 3 << false << 0 << 5 << TPosizione{2, 1};
        QTest::newRow("10/3 alto-basso, 8") << 10 << 3 << false << 0 << 8 << TPosizione{2, 4};
        QTest::newRow("10/3 alto-basso, 10") << 10 << 3 << false << 0 << 10 << TPosizione{3, 2};
        QTest::newRow("P 0 letto come 1") << 5 << 0 << true << 0 << 3 << TPosizione{1, 3};
    }
    void percorsi() {
        QFETCH(int, N);
        QFETCH(int, P);
        QFETCH(bool, sinistraDestra);
        QFETCH(int, spiazzamento);
        QFETCH(int, k);
        QFETCH(TPosizione, cella);
        TSchemaSchedina s;
        s.QuantitaNumeri = N;
        s.Blocco.NumeriPerRigaBlocco = static_cast<quint8>(P);
        s.Blocco.DaSinistraADestra = sinistraDestra;
        s.Blocco.Spiazzamento = static_cast<quint8>(spiazzamento);
        const TPosizione trovata = s.CellaNumero(k);
        QCOMPARE(trovata.Colonna, cella.Colonna);
        QCOMPARE(trovata.Riga, cella.Riga);
    }
    void posizioneBlocco() {
        TSchemaSchedina s;
        QCOMPARE(s.PosizioneBlocco(5), (TPosizione{5, 1}));
        QCOMPARE(s.PosizioneBlocco(6), (TPosizione{1, 2}));
        s.BlocchiPerRiga = 0; // read as 1 where it divides
        QCOMPARE(s.PosizioneBlocco(3), (TPosizione{1, 3}));
    }

    // Block 1, number 1 of the default layout: the device rectangle 236,236 to 257,257, that
    // is 21 x 21 black pixels and nothing else.
    void numeroUnoA300Dpi() {
        TProva p;
        TSchemaSchedina().DisegnaBlocco(p.stampante, 1, C({1}), false);
        const QImage& pagina = p.Pagina();
        QCOMPARE(Neri(pagina, QRect(200, 200, 100, 100)), 21 * 21);
        QCOMPARE(Neri(pagina, QRect(236, 236, 21, 21)), 21 * 21);
        QCOMPARE(qGray(pagina.pixel(257, 246)), 255);
        QCOMPARE(qGray(pagina.pixel(246, 257)), 255);
        QCOMPARE(qGray(pagina.pixel(235, 246)), 255);
        QCOMPARE(Neri(pagina), 21 * 21);
    }
    void bloccoConZeriETutti() {
        TSchemaSchedina s;
        {
            TProva p;
            s.DisegnaBlocco(p.stampante, 3, C({}), false);
            QCOMPARE(Neri(p.Pagina()), 0);
        }
        TProva p;
        s.DisegnaBlocco(p.stampante, 3, C({}), true);
        int attesi = 0;
        for (int k = 1; k <= 49; ++k) {
            const QRect r = Dispositivo(p.stampante, s.RettangoloNumero(3, k));
            attesi += r.width() * r.height();
        }
        const QImage& pagina = p.Pagina();
        QCOMPARE(Neri(pagina), attesi);
        for (int k = 1; k <= 49; ++k)
            QVERIFY(qGray(pagina.pixel(
                        Dispositivo(p.stampante, s.RettangoloNumero(3, k)).center())) < 128);
    }
    void numeriOltreNIgnorati() {
        TSchemaSchedina s;
        TProva p;
        s.DisegnaBlocco(p.stampante, 2, C({5, 50, 49, 200}), false);
        int attesi = 0;
        for (int k : {5, 49}) {
            const QRect r = Dispositivo(p.stampante, s.RettangoloNumero(2, k));
            attesi += r.width() * r.height();
        }
        QCOMPARE(Neri(p.Pagina()), attesi);
    }
    void segni() {
        TSchemaSchedina s;
        s.Segni[2].Nome = QStringLiteral("Superstar");
        s.Segni[2].PosX = 100;
        s.Segni[2].PosY = 120;
        s.Segni[4].Nome = QStringLiteral("   ");
        s.Segni[4].PosX = 150;
        s.Segni[7].Nome = QStringLiteral("X");
        s.Segni[7].PosX = 60;
        s.Segni[7].PosY = 200;
        {
            TProva p; // a sign named "   " does not exist
            s.DisegnaSegni(p.stampante, 5, false);
            s.DisegnaSegni(p.stampante, 0, false);
            QCOMPARE(Neri(p.Pagina()), 0);
        }
        {
            TProva p;
            s.DisegnaSegni(p.stampante, 3, false);
            const QRect r = Dispositivo(p.stampante, s.RettangoloSegno(3));
            const QImage& pagina = p.Pagina();
            QCOMPARE(Neri(pagina), r.width() * r.height());
            QCOMPARE(Neri(pagina, r), r.width() * r.height());
        }
        TProva p; // all: exactly the named signs
        s.DisegnaSegni(p.stampante, 0, true);
        const QRect a = Dispositivo(p.stampante, s.RettangoloSegno(3));
        const QRect b = Dispositivo(p.stampante, s.RettangoloSegno(8));
        const QImage& pagina = p.Pagina();
        QCOMPARE(Neri(pagina), a.width() * a.height() + b.width() * b.height());
        QCOMPARE(Neri(pagina, b), b.width() * b.height());
    }
    // Two stored layouts whose lengths no page holds: a first column at NaN, a named sign at
    // 1e300 mm. Every box, sign and caption of each is drawn; what lands off the page leaves
    // nothing on it and the rest is drawn as usual.
    void schemiFuoriDallaPagina() {
        TCartellaProva cartella;
        {
            TGestoreSchemiSchedine gestore;
            auto nan = std::make_unique<TSchemaSchedina>();
            nan->PrimaColX = std::numeric_limits<double>::quiet_NaN();
            nan->Segni[0].Nome = QStringLiteral("Jolly");
            auto lontano = std::make_unique<TSchemaSchedina>();
            lontano->Segni[0].Nome = QStringLiteral("Jolly");
            lontano->Segni[0].PosY = 1e300;
            lontano->Segni[1].Nome = QStringLiteral("Superstar");
            gestore.Schemi.push_back(std::move(nan));
            gestore.Schemi.push_back(std::move(lontano));
            QVERIFY(gestore.Salva(FileSchemi()));
        }
        TGestoreSchemiSchedine gestore;
        gestore.Carica(FileSchemi());
        QCOMPARE(gestore.Schemi.size(), std::size_t(2));
        QVERIFY(std::isnan(gestore.Schemi[0]->PrimaColX));
        QCOMPARE(gestore.Schemi[1]->Segni[0].PosY, 1e300);

        auto disegnaTutto = [](const TSchemaSchedina& s, TProva& p) {
            for (int b = 1; b <= s.BlocchiPerSchedina; ++b)
                s.DisegnaBlocco(p.stampante, b, C({1, 2, 3}), true);
            s.DisegnaSegni(p.stampante, 0, true);
        };
        // The first: the sign only, at its usual place.
        TProva p1;
        disegnaTutto(*gestore.Schemi[0], p1);
        const QRect segno = Dispositivo(p1.stampante, gestore.Schemi[0]->RettangoloSegno(1));
        QCOMPARE(Neri(p1.Pagina()), segno.width() * segno.height());

        // The second: as the default layout with only its second sign.
        TProva p2, atteso;
        disegnaTutto(*gestore.Schemi[1], p2);
        gestore.Schemi[1]->DisegnaScritta(p2.stampante, {}, true);
        TSchemaSchedina normale;
        normale.Segni[1].Nome = QStringLiteral("Superstar");
        disegnaTutto(normale, atteso);
        normale.DisegnaScritta(atteso.stampante, {}, true);
        QVERIFY(Neri(atteso.Pagina()) > 10 * 49 * 21 * 21);
        QCOMPARE(p2.Pagina(), atteso.Pagina());
    }

    // Boxes of a stored layout with no positive extent, across or down: they fill nothing,
    // neither the area left of (or above) each cell nor a band across the page.
    void scatoleSenzaEstensione_data() {
        QTest::addColumn<double>("larghezza");
        QTest::addColumn<double>("altezza");
        QTest::addColumn<bool>("piene");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("normali") << 1.8 << 1.8 << true;
        QTest::newRow("larghezza negativa") << -1.8 << 1.8 << false;
        QTest::newRow("altezza negativa") << 1.8 << -1.8 << false;
        QTest::newRow("entrambe negative") << -1.8 << -1.8 << false;
        QTest::newRow("larghezza NaN") << nan << 1.8 << false;
        QTest::newRow("altezza NaN") << 1.8 << nan << false;
        QTest::newRow("larghezza zero") << 0.0 << 1.8 << false;
        QTest::newRow("meno infinito") << -std::numeric_limits<double>::infinity() << 1.8 << false;
    }
    void scatoleSenzaEstensione() {
        QFETCH(double, larghezza);
        QFETCH(double, altezza);
        QFETCH(bool, piene);
        TSchemaSchedina s;
        s.Blocco.LarghezzaQuadratino = larghezza;
        s.Blocco.AltezzaQuadratino = altezza;
        s.Segni[0].Nome = QStringLiteral("Jolly");
        TProva p;
        for (int b = 1; b <= s.BlocchiPerSchedina; ++b)
            s.DisegnaBlocco(p.stampante, b, C({1, 2, 3}), true);
        s.DisegnaSegni(p.stampante, 0, true);
        int attesi = 0; // the boxes do not overlap
        if (piene) {
            for (int b = 1; b <= s.BlocchiPerSchedina; ++b)
                for (int k = 1; k <= s.QuantitaNumeri; ++k)
                    attesi += Dispositivo(p.stampante, s.RettangoloNumero(b, k)).width() *
                              Dispositivo(p.stampante, s.RettangoloNumero(b, k)).height();
            const QRect segno = Dispositivo(p.stampante, s.RettangoloSegno(1));
            attesi += segno.width() * segno.height();
        }
        QCOMPARE(Neri(p.Pagina()), attesi);
    }

    // A combination marks its numbers of a layout read with millions of them without walking
    // them all.
    void moltissimiNumeri() {
        TSchemaSchedina s;
        s.QuantitaNumeri = std::numeric_limits<qint32>::max();
        s.Blocco.NumeriPerRigaBlocco = 1;
        TProva p;
        s.DisegnaBlocco(p.stampante, 1, C({2}), false);
        const QRect r = Dispositivo(p.stampante, s.RettangoloNumero(1, 2));
        QCOMPARE(r.top(), p.stampante.MmInPixelY(23.0));
        QCOMPARE(Neri(p.Pagina()), r.width() * r.height());
    }

    void scritta() {
        TSchemaSchedina s;
        TProva p;
        QFont grande(QStringLiteral("Arial"));
        grande.setPointSize(30);
        grande.setBold(true);
        p.stampante.Canvas().setFont(grande);
        s.DisegnaScritta(p.stampante, QStringLiteral("ignorata"), true);
        QCOMPARE(p.stampante.Canvas().font().pointSize(), 8);
        QVERIFY(p.stampante.Canvas().font().bold()); // other attributes stay
        QCOMPARE(p.stampante.Canvas().brush().color(), QColor(Qt::white));
        // Boxes drawn after the caption are black again.
        s.DisegnaBlocco(p.stampante, 1, C({1}), false);
        const QImage& pagina = p.Pagina();
        const QRect zona(p.stampante.MmInPixelX(80), p.stampante.MmInPixelY(60), 600, 120);
        const int inchiostro = Neri(pagina, zona);
        QVERIFY(inchiostro > 200);
        QCOMPARE(Neri(pagina, QRect(236, 236, 21, 21)), 21 * 21);
        // The given text, when no placeholder is asked.
        TProva altra;
        s.DisegnaScritta(altra.stampante, QStringLiteral("."), false);
        QVERIFY(Neri(altra.Pagina(), zona) < inchiostro / 5);
    }
};

QTEST_MAIN(TestDisegnoSchedina)
#include "tst_disegno_schedina.moc"
