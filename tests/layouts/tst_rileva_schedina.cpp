#include "base/Caratteri.h"
#include "layouts/RilevaSchedina.h"
#include "support/SchedinaDiProva.h"

#include <QtTest>
#include <cmath>

namespace {

// The values a reading must give back for a layout: its lengths moved by where the picture
// puts the paper's corner (mm), and its counts.
struct TAtteso {
    double L, A, DNO, DNV, DBO, DBV, X, Y, Rotazione;
    int Colonne, Righe, Caselle, PerRiga, Blocchi;
};

TAtteso Atteso(const TSchemaSchedina& s, QPointF angolo, double rotazione, bool ellissi) {
    const double riduzione = ellissi ? M_SQRT1_2 : 1.0;
    const double l = s.Blocco.LarghezzaQuadratino, a = s.Blocco.AltezzaQuadratino;
    const int righe =
        (s.QuantitaNumeri + s.Blocco.NumeriPerRigaBlocco - 1) / s.Blocco.NumeriPerRigaBlocco;
    return {l * riduzione,
            a * riduzione,
            s.Blocco.DistanzaNumeriOriz,
            s.Blocco.DistanzaNumeriVert,
            s.BlocchiPerRiga > 1 && s.BlocchiPerSchedina > 1 ? s.DistanzaBlocchiOriz : 0.0,
            s.BlocchiPerSchedina > s.BlocchiPerRiga ? s.DistanzaBlocchiVert : 0.0,
            s.PrimaColX + angolo.x() + l * (1 - riduzione) / 2,
            s.PrimaColY + angolo.y() + a * (1 - riduzione) / 2,
            rotazione,
            s.Blocco.NumeriPerRigaBlocco,
            righe,
            s.QuantitaNumeri,
            s.BlocchiPerRiga,
            s.BlocchiPerSchedina};
}

// The second layout: 5 blocks of 49 in a single row, round boxes.
TSchemaSchedina SchemaEllissi() {
    TSchemaSchedina s;
    s.QuantitaNumeri = 49;
    s.Blocco.NumeriPerRigaBlocco = 7;
    s.Blocco.LarghezzaQuadratino = 3.2;
    s.Blocco.AltezzaQuadratino = 2.6;
    s.Blocco.DistanzaNumeriOriz = 4.5;
    s.Blocco.DistanzaNumeriVert = 3.9;
    s.BlocchiPerRiga = 5;
    s.BlocchiPerSchedina = 5;
    s.DistanzaBlocchiOriz = 38.4;
    s.PrimaColX = 9.6;
    s.PrimaColY = 24.3;
    return s;
}

} // namespace

class TestRilevaSchedina : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    // The test print of a known layout at 150, 300 and 600 dpi, then as a blank ticket shows
    // it (outlines), and as a scanner gives it: outlines, printed text around the grid, turned
    // by 1 degree, a white margin, noise. Every length within 0.1 mm (0.2 mm at 150 dpi),
    // every count exact.
    void letturaDellaGriglia_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QString>("variante");
        for (int dpi : {150, 300, 600})
            for (const char* variante : {"stampa", "contorni", "scansione"})
                QTest::addRow("%d dpi, %s", dpi, variante) << dpi << QString::fromLatin1(variante);
        for (const char* variante : {"rumore", "testo", "margine", "ruotata -2", "ruotata 2",
                                     "ellissi", "ellissi ruotate"})
            QTest::addRow("300 dpi, %s", variante) << 300 << QString::fromLatin1(variante);
    }
    void letturaDellaGriglia() {
        QFETCH(int, dpi);
        QFETCH(QString, variante);
        const double scala = dpi / 25.4;
        const bool ellissi = variante.startsWith(QStringLiteral("ellissi"));
        const TSchemaSchedina schema = ellissi ? SchemaEllissi() : SchemaDiProva();
        QImage immagine = ellissi ? EllissiDiProva(schema, dpi, 0.25) : StampaDiProva(schema, dpi);
        if (variante != QStringLiteral("stampa") && !ellissi)
            immagine = SoloContorni(immagine, std::max(1, int(std::lround(0.2 * scala))));
        if (variante == QStringLiteral("scansione") || variante == QStringLiteral("testo"))
            TestoIntorno(immagine, scala);
        double gradi = 0;
        QPoint margine;
        if (variante == QStringLiteral("scansione"))
            gradi = 1;
        if (variante.startsWith(QStringLiteral("ruotata")))
            gradi = variante.mid(8).toDouble();
        if (variante == QStringLiteral("ellissi ruotate"))
            gradi = -1.5;
        if (variante == QStringLiteral("scansione") || variante == QStringLiteral("margine"))
            margine = QPoint(int(8 * scala), int(6 * scala));
        QPointF spostamento;
        if (gradi != 0 || !margine.isNull())
            immagine = RuotaConMargine(immagine, gradi, margine, &spostamento);
        if (variante == QStringLiteral("scansione") || variante == QStringLiteral("rumore"))
            Rumore(immagine, 25);

        const TAtteso atteso = Atteso(schema, spostamento / scala, gradi, ellissi);
        const TRilevamentoSchedina r = RilevaSchedina(immagine, dpi);
        QVERIFY(r.Trovata);
        const double tolleranza = dpi < 300 ? 0.2 : 0.1;
        const struct {
            const char* nome;
            double trovato, atteso;
        } lunghezze[] = {{"LarghezzaQuadratino", r.LarghezzaQuadratino, atteso.L},
                         {"AltezzaQuadratino", r.AltezzaQuadratino, atteso.A},
                         {"DistanzaNumeriOriz", r.DistanzaNumeriOriz, atteso.DNO},
                         {"DistanzaNumeriVert", r.DistanzaNumeriVert, atteso.DNV},
                         {"DistanzaBlocchiOriz", r.DistanzaBlocchiOriz, atteso.DBO},
                         {"DistanzaBlocchiVert", r.DistanzaBlocchiVert, atteso.DBV},
                         {"PrimaColX", r.PrimaColX, atteso.X},
                         {"PrimaColY", r.PrimaColY, atteso.Y}};
        double peggiore = 0;
        for (const auto& l : lunghezze) {
            peggiore = std::max(peggiore, std::abs(l.trovato - l.atteso));
            QVERIFY2(std::abs(l.trovato - l.atteso) <= tolleranza,
                     qPrintable(QStringLiteral("%1: %2 mm instead of %3")
                                    .arg(QLatin1String(l.nome))
                                    .arg(l.trovato, 0, 'f', 3)
                                    .arg(l.atteso, 0, 'f', 3)));
        }
        QVERIFY2(std::abs(r.Rotazione - atteso.Rotazione) < 0.05,
                 qPrintable(QString::number(r.Rotazione)));
        QCOMPARE(r.Ellissi, ellissi);
        QCOMPARE(r.NumeriPerRigaBlocco, atteso.Colonne);
        QCOMPARE(r.RigheBlocco, atteso.Righe);
        QCOMPARE(r.CaselleBlocco, atteso.Caselle);
        QCOMPARE(r.BlocchiPerRiga, atteso.PerRiga);
        QCOMPARE(r.BlocchiPerSchedina, atteso.Blocchi);
        QCOMPARE(r.CaselleTrovate, atteso.Caselle * atteso.Blocchi);
        // The two signs are boxes of the same size off the grid; so may be a few letters of the
        // printed text.
        if (variante == QStringLiteral("scansione") || variante == QStringLiteral("testo"))
            QVERIFY(r.CaselleFuori >= 2 && r.CaselleFuori < 20);
        else
            QCOMPARE(r.CaselleFuori, ellissi ? 0 : 2);
        QVERIFY(r.ScartoMassimo < 0.5 * tolleranza + 25.4 / dpi);
        qInfo("largest error %.3f mm, rotation %.3f deg, largest box off its place %.3f mm",
              peggiore, r.Rotazione, r.ScartoMassimo);
    }

    // A picture without a grid is refused rather than read as nonsense.
    void senzaGriglia_data() {
        QTest::addColumn<QString>("quale");
        for (const char* quale : {"bianca", "testo", "rumore", "caselle sparse", "una riga",
                                  "minuscola", "vuota", "scacchiera"})
            QTest::newRow(quale) << QString::fromLatin1(quale);
    }
    void senzaGriglia() {
        QFETCH(QString, quale);
        const int dpi = 300;
        const double scala = dpi / 25.4;
        QImage immagine(int(210 * scala), int(95 * scala), QImage::Format_RGB32);
        immagine.fill(Qt::white);
        if (quale == QStringLiteral("testo"))
            TestoIntorno(immagine, scala);
        else if (quale == QStringLiteral("rumore"))
            Rumore(immagine, 60);
        else if (quale == QStringLiteral("caselle sparse") || quale == QStringLiteral("una riga")) {
            // 300 boxes of a number box's size strewn at random, or a single row of them.
            QPainter p(&immagine);
            p.setPen(QPen(Qt::black, 0.2 * scala));
            std::mt19937 caso(11);
            std::uniform_real_distribution<double> x(5, 200), y(5, 85);
            for (int i = 0; i < (quale == QStringLiteral("una riga") ? 30 : 300); ++i) {
                const QPointF angolo = quale == QStringLiteral("una riga")
                                           ? QPointF(10 + 4.2 * i, 40)
                                           : QPointF(x(caso), y(caso));
                p.drawRect(QRectF(angolo * scala, QSizeF(2.6, 2.0) * scala));
            }
        } else if (quale == QStringLiteral("minuscola"))
            immagine = QImage(3, 2, QImage::Format_RGB32);
        else if (quale == QStringLiteral("vuota"))
            immagine = QImage();
        else if (quale == QStringLiteral("scacchiera")) {
            // Alternate black and white pixels: runs of a single pixel everywhere.
            for (int y = 0; y < immagine.height(); ++y)
                for (int x = 0; x < immagine.width(); ++x)
                    immagine.setPixel(x, y, (x + y) % 2 ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
        const TRilevamentoSchedina r = RilevaSchedina(immagine, dpi);
        QVERIFY(!r.Trovata);
        QCOMPARE(r.CaselleTrovate, 0);
    }

    // A resolution that is no resolution reads nothing.
    void risoluzioneImpossibile() {
        const QImage immagine = StampaDiProva(SchemaDiProva(), 150);
        QVERIFY(RilevaSchedina(immagine, 150).Trovata);
        for (double dpi : {0.0, -300.0, std::nan(""), 1e9})
            QVERIFY(!RilevaSchedina(immagine, dpi).Trovata);
    }

    // Boxes printed in a light ink (a drop-out red, as lottery tickets have them) on a
    // greyscale or colour picture, each with its number printed inside.
    void inchiostroChiaroENumeriDentro() {
        const int dpi = 300;
        const double scala = dpi / 25.4;
        const TSchemaSchedina schema = SchemaDiProva();
        QImage contorni = SoloContorni(StampaDiProva(schema, dpi), 2);
        QImage colori(contorni.size(), QImage::Format_RGB32);
        colori.fill(Qt::white);
        QPainter p(&colori);
        for (int y = 0; y < contorni.height(); ++y)
            for (int x = 0; x < contorni.width(); ++x)
                if (contorni.constScanLine(y)[x] < 128)
                    colori.setPixel(x, y, qRgb(235, 110, 120));
        QFont cifre(QStringLiteral("Liberation Sans"));
        cifre.setPixelSize(int(1.3 * scala));
        p.setFont(cifre);
        p.setPen(QColor(235, 110, 120));
        for (int b = 1; b <= schema.BlocchiPerSchedina; ++b)
            for (int k = 1; k <= schema.QuantitaNumeri; ++k) {
                const TRettangoloMm r = schema.RettangoloNumero(b, k);
                p.drawText(QRectF(r.Sinistra * scala, r.Alto * scala,
                                  (r.Destra - r.Sinistra) * scala, (r.Basso - r.Alto) * scala),
                           Qt::AlignCenter, QString::number(k));
            }
        p.end();
        const TAtteso atteso = Atteso(schema, {}, 0, false);
        const TRilevamentoSchedina r = RilevaSchedina(colori, dpi);
        QVERIFY(r.Trovata);
        QCOMPARE(r.CaselleBlocco, 90);
        QCOMPARE(r.BlocchiPerSchedina, 7);
        QVERIFY(std::abs(r.PrimaColX - atteso.X) <= 0.1);
        QVERIFY(std::abs(r.PrimaColY - atteso.Y) <= 0.1);
        QVERIFY(std::abs(r.LarghezzaQuadratino - atteso.L) <= 0.1);
    }
};

QTEST_MAIN(TestRilevaSchedina)
#include "tst_rileva_schedina.moc"
