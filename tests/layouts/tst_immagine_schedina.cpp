#include "base/Caratteri.h"
#include "base/Impostazioni.h"
#include "layouts/ImmagineSchedina.h"
#include "layouts/SovrapposizioneSchedina.h"
#include "support/CartellaProva.h"
#include "support/Pixel.h"
#include "support/SchedinaDiProva.h"

#include <QImageWriter>
#include <QPainter>
#include <QtTest>
#include <cmath>

namespace {

// A picture file written by the test at a resolution (0: none stated).
QString ScriviImmagine(const QString& percorso, const QImage& immagine, double dpi,
                       const char* formato) {
    QImage copia = immagine;
    if (dpi > 0) {
        copia.setDotsPerMeterX(int(std::lround(dpi / 0.0254)));
        copia.setDotsPerMeterY(int(std::lround(dpi / 0.0254)));
    } else {
        const QImage predefinita(1, 1, QImage::Format_RGB32);
        copia.setDotsPerMeterX(predefinita.dotsPerMeterX());
        copia.setDotsPerMeterY(predefinita.dotsPerMeterY());
    }
    QImageWriter scrittore(percorso, formato);
    if (!scrittore.write(copia))
        qFatal("cannot write %s: %s", qPrintable(percorso), qPrintable(scrittore.errorString()));
    return percorso;
}

// The grey of the picture alone at a pixel of a preview.
bool ScuroSotto(const TImmagineSchedina& immagine, const TVistaAnteprima& vista, QPointF scarto,
                QPointF pixel) {
    QImage sotto(int(pixel.x()) + 2, int(pixel.y()) + 2, QImage::Format_RGB32);
    sotto.fill(Qt::white);
    QPainter p(&sotto);
    DisegnaImmagineSotto(p, immagine, scarto, vista);
    p.end();
    return qGray(sotto.pixel(pixel.toPoint())) < 128;
}

} // namespace

class TestImmagineSchedina : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    // Pictures of every kind Qt's readers know, at the resolution their file states; a file
    // that states none, or one no ticket can have (a phone's 72 dpi on thousands of pixels),
    // is read without one; what is not a picture is not read and changes nothing.
    void lettura_data() {
        QTest::addColumn<QString>("formato");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QSize>("pixel");
        QTest::addColumn<int>("esito");
        QTest::addColumn<double>("letti");
        const int letta = int(TImmagineSchedina::TLettura::Letta);
        const int senza = int(TImmagineSchedina::TLettura::SenzaRisoluzione);
        QTest::newRow("png 300") << "png" << 300.0 << QSize(1240, 560) << letta << 300.0;
        QTest::newRow("png 600") << "png" << 600.0 << QSize(2480, 1120) << letta << 600.0;
        QTest::newRow("jpeg 150") << "jpg" << 150.0 << QSize(620, 280) << letta << 150.0;
        QTest::newRow("bmp 200") << "bmp" << 200.0 << QSize(800, 300) << letta << 200.0;
        QTest::newRow("tiff 300") << "tiff" << 300.0 << QSize(1240, 560) << letta << 300.0;
        QTest::newRow("png senza") << "png" << 0.0 << QSize(1240, 560) << senza << 0.0;
        QTest::newRow("foto a 72") << "jpg" << 72.0 << QSize(4000, 1800) << senza << 0.0;
    }
    void lettura() {
        QFETCH(QString, formato);
        QFETCH(double, dpi);
        QFETCH(QSize, pixel);
        QFETCH(int, esito);
        QFETCH(double, letti);
        QTemporaryDir dir;
        QImage disegno(pixel, QImage::Format_RGB32);
        disegno.fill(Qt::white);
        const QString file = ScriviImmagine(dir.filePath("schedina." + formato), disegno, dpi,
                                            formato.toLatin1().constData());
        TImmagineSchedina immagine;
        QCOMPARE(int(immagine.Carica(file)), esito);
        QCOMPARE(immagine.Immagine().size(), pixel);
        QCOMPARE(immagine.File(), file);
        QVERIFY(std::abs(immagine.RisoluzioneFile() - letti) < 0.1);
        QCOMPARE(immagine.RisoluzioneNota(), letti > 0);
        // The resolution the player types comes before the file's.
        immagine.Posa.Risoluzione = 254;
        QCOMPARE(immagine.DimensioneMm(), QSizeF(pixel.width() / 10.0, pixel.height() / 10.0));

        // Not a picture, and no file at all: nothing changes.
        QFile rotto(dir.filePath("rotto.png"));
        QVERIFY(rotto.open(QIODevice::WriteOnly));
        rotto.write("\x89PNG\r\n\x1a\n questo non e' un'immagine");
        rotto.close();
        for (const QString& cattivo : {dir.filePath("rotto.png"), dir.filePath("manca.png")}) {
            QCOMPARE(immagine.Carica(cattivo), TImmagineSchedina::TLettura::Illeggibile);
            QCOMPARE(immagine.File(), file);
            QCOMPARE(immagine.Immagine().size(), pixel);
        }
    }

    // From the paper to the picture's pixels: the picture's corner moved on the paper, the
    // ticket turned in it, at its resolution.
    void dallaCartaAllImmagine() {
        TImmagineSchedina immagine;
        QTemporaryDir dir;
        QImage disegno(600, 300, QImage::Format_RGB32);
        disegno.fill(Qt::white);
        QVERIFY(immagine.Carica(ScriviImmagine(dir.filePath("a.png"), disegno, 254, "png")) ==
                TImmagineSchedina::TLettura::Letta);
        QCOMPARE(immagine.DaCarta().map(QPointF(3, 4)), QPointF(30, 40));
        immagine.Posa.SpostamentoX = -5;
        immagine.Posa.SpostamentoY = 2;
        QCOMPARE(immagine.DaCarta().map(QPointF(3, 4)), QPointF(80, 20));
        immagine.Posa.Rotazione = 90; // a quarter turn clockwise: right becomes down
        const QPointF p = immagine.DaCarta().map(QPointF(3, 4));
        QVERIFY(std::abs(p.x() - -20) < 1e-9 && std::abs(p.y() - 80) < 1e-9);
    }

    // The values a reading gives the layout: in whole tenths of a millimetre, the positions
    // moved from the picture's corner to the printable area's, counts within the wizard's
    // ranges, the rest of the layout left as it was.
    void valoriDellaLettura() {
        TRilevamentoSchedina r;
        r.Trovata = true;
        r.LarghezzaQuadratino = 2.63;
        r.AltezzaQuadratino = 1.97;
        r.DistanzaNumeriOriz = 4.204;
        r.DistanzaNumeriVert = 3.35; // halves go to the even tenth
        r.NumeriPerRigaBlocco = 10;
        r.BlocchiPerRiga = 4;
        r.BlocchiPerSchedina = 7;
        r.DistanzaBlocchiOriz = 48.71;
        r.DistanzaBlocchiVert = 0; // one row of blocks: no distance down
        r.PrimaColX = 14.83;
        r.PrimaColY = 21.88;
        TSchemaSchedina s;
        s.Blocco.Spiazzamento = 3;
        s.Segni[0] = {QStringLiteral("Jolly"), 100, 70};
        TPosaImmagine posa;
        posa.SpostamentoX = 1.0;
        posa.SpostamentoY = -0.5;
        ApplicaRilevamento(s, r, posa, {3.5, 4.2}, 90, false);
        QCOMPARE(s.Blocco.LarghezzaQuadratino, 2.6);
        QCOMPARE(s.Blocco.AltezzaQuadratino, 2.0);
        QCOMPARE(s.Blocco.DistanzaNumeriOriz, 4.2);
        QCOMPARE(s.Blocco.DistanzaNumeriVert, 3.4);
        QCOMPARE(s.Blocco.NumeriPerRigaBlocco, quint8(10));
        QVERIFY(!s.Blocco.DaSinistraADestra);
        QCOMPARE(s.QuantitaNumeri, 90);
        QCOMPARE(s.BlocchiPerRiga, 4);
        QCOMPARE(s.BlocchiPerSchedina, 7);
        QCOMPARE(s.DistanzaBlocchiOriz, 48.7);
        QCOMPARE(s.DistanzaBlocchiVert, 30.0);
        QCOMPARE(s.PrimaColX, 12.3); // 14.83 + 1.0 - 3.5
        QCOMPARE(s.PrimaColY, 17.2); // 21.88 - 0.5 - 4.2
        QCOMPARE(s.Blocco.Spiazzamento, quint8(3));
        QCOMPARE(s.Segni[0].PosX, 100.0);

        r.NumeriPerRigaBlocco = 140;
        r.BlocchiPerSchedina = 30;
        ApplicaRilevamento(s, r, posa, {}, 150, true);
        QCOMPARE(s.Blocco.NumeriPerRigaBlocco, quint8(90));
        QCOMPARE(s.BlocchiPerSchedina, 20);
        QCOMPARE(s.QuantitaNumeri, 99);

        // A reading that found nothing changes nothing.
        const TSchemaSchedina prima = s;
        ApplicaRilevamento(s, TRilevamentoSchedina{}, posa, {}, 49, true);
        QCOMPARE(s.PrimaColX, prima.PrimaColX);
        QCOMPARE(s.QuantitaNumeri, prima.QuantitaNumeri);
    }

    // Each game's picture in the program's own settings file, not in Tikets.dat; a
    // hand-edited value stays within what a picture can be.
    void ricordataPerGioco() {
        TCartellaProva cartella;
        TPosaImmagine posa{0, 1.25, -3.5, 2.0};
        RicordaImmagineGioco(QStringLiteral("Lotto/Sabato"), QStringLiteral("/scansioni/a.png"),
                             posa);
        RicordaImmagineGioco(QStringLiteral("Superenalotto"), QStringLiteral("/b.jpg"),
                             {300, 0, 0, 0});
        QString file;
        TPosaImmagine letta;
        QVERIFY(LeggiImmagineGioco(QStringLiteral("Lotto/Sabato"), file, letta));
        QCOMPARE(file, QStringLiteral("/scansioni/a.png"));
        QCOMPARE(letta, posa);
        QVERIFY(LeggiImmagineGioco(QStringLiteral("Superenalotto"), file, letta));
        QCOMPARE(letta.Risoluzione, 300.0);
        QVERIFY(!LeggiImmagineGioco(QStringLiteral("Lotto"), file, letta));
        QVERIFY(!QFile::exists(cartella.Percorso("Tikets.dat")));

        ScriviImpostazione(ChiaveGioco(QStringLiteral("Superenalotto"), "Immagine/Rotazione"),
                           QStringLiteral("storto"));
        ScriviImpostazione(ChiaveGioco(QStringLiteral("Superenalotto"), "Immagine/SpostamentoX"),
                           1e12);
        ScriviImpostazione(ChiaveGioco(QStringLiteral("Superenalotto"), "Immagine/Risoluzione"), 7);
        QVERIFY(LeggiImmagineGioco(QStringLiteral("Superenalotto"), file, letta));
        QCOMPARE(letta.Rotazione, 0.0);
        QCOMPARE(letta.SpostamentoX, 1000.0);
        QCOMPARE(letta.Risoluzione, 0.0);

        DimenticaImmagineGioco(QStringLiteral("Lotto/Sabato"));
        QVERIFY(!LeggiImmagineGioco(QStringLiteral("Lotto/Sabato"), file, letta));
        QVERIFY(LeggiImmagineGioco(QStringLiteral("Superenalotto"), file, letta));
    }

    // The layout read off a scan, drawn over the scan: each box of the layout stands inside
    // the printed box of the picture, on the first block and the last, with the scan turned
    // and its corner moved, and with the printer's offset taken off the positions and put
    // back by the preview.
    void loSchemaSullaSuaImmagine_data() {
        QTest::addColumn<double>("gradi");
        QTest::addColumn<QPointF>("scarto");
        QTest::newRow("dritta") << 0.0 << QPointF();
        QTest::newRow("ruotata, con lo scarto della stampante") << 1.2 << QPointF(3.5, 4.2);
        QTest::newRow("ruotata all'indietro") << -1.8 << QPointF(0.0, 6.0);
    }
    void loSchemaSullaSuaImmagine() {
        QFETCH(double, gradi);
        QFETCH(QPointF, scarto);
        const int dpi = 300;
        const TSchemaSchedina originale = SchemaDiProva();
        QImage scansione = SoloContorni(StampaDiProva(originale, dpi), 2);
        scansione = RuotaConMargine(scansione, gradi, QPoint(40, 30));
        QTemporaryDir dir;
        TImmagineSchedina immagine;
        QVERIFY(immagine.Carica(ScriviImmagine(dir.filePath("s.png"), scansione, dpi, "png")) ==
                TImmagineSchedina::TLettura::Letta);
        const TRilevamentoSchedina r = immagine.Rileva();
        QVERIFY(r.Trovata);
        immagine.Posa.Rotazione = r.Rotazione;
        TSchemaSchedina schema;
        ApplicaRilevamento(schema, r, immagine.Posa, scarto, r.CaselleBlocco, true);

        for (const QPoint bk : {QPoint(1, 1), QPoint(1, 90), QPoint(7, 90)}) {
            const int b = bk.x(), k = bk.y();
            const TRettangoloMm box = schema.RettangoloNumero(b, k);
            // A view of 12 pixels a millimetre around the box.
            TVistaAnteprima vista;
            vista.Scala = 12;
            vista.Origine = QPointF(box.Sinistra - 2, box.Alto - 2);
            const QPointF sinistra = vista.InPixel({box.Sinistra, (box.Alto + box.Basso) / 2});
            const QPointF destra = vista.InPixel({box.Destra, (box.Alto + box.Basso) / 2});
            const QPointF centro = (sinistra + destra) / 2;
            QVERIFY2(!ScuroSotto(immagine, vista, scarto, centro), "inside the printed box");
            // The printed outline, 0.17 mm thick, lies within 0.15 mm of the box's edges.
            auto bordo = [&](QPointF da, double verso) {
                for (double d = -0.15; d <= 0.3; d += 0.05)
                    if (ScuroSotto(immagine, vista, scarto, da + QPointF(verso * d * 12, 0)))
                        return true;
                return false;
            };
            QVERIFY2(bordo(sinistra, 1),
                     qPrintable(QStringLiteral("left edge of %1/%2").arg(b).arg(k)));
            QVERIFY2(bordo(destra, -1),
                     qPrintable(QStringLiteral("right edge of %1/%2").arg(b).arg(k)));
            // Outside the box, a box's width away, the paper is white.
            QVERIFY(!ScuroSotto(immagine, vista, scarto, sinistra - QPointF(12 * 0.6, 0)));
        }

        // The overlay drawn over it is see-through: the printed outline still shows through
        // the box drawn on it.
        const TRettangoloMm box = schema.RettangoloNumero(1, 1);
        TVistaAnteprima vista{QPointF(box.Sinistra - 2, box.Alto - 2), 12};
        QImage anteprima(80, 80, QImage::Format_RGB32);
        anteprima.fill(Qt::white);
        QPainter p(&anteprima);
        DisegnaImmagineSotto(p, immagine, scarto, vista);
        DisegnaSchemaSopra(p, schema, vista, TContenutoAnteprima::Schedina);
        p.end();
        const QPointF centro =
            vista.InPixel({(box.Sinistra + box.Destra) / 2, (box.Alto + box.Basso) / 2});
        const QRgb dentro = anteprima.pixel(centro.toPoint());
        QVERIFY(qBlue(dentro) > qRed(dentro) + 40); // tinted, not covered
        QVERIFY(qGray(dentro) > 128);
    }

    // Zooming keeps the point under the pointer where it is.
    void ingrandimento() {
        TVistaAnteprima vista{QPointF(-1, -1), 1.7};
        const QPointF sotto = vista.InMm({100, 50});
        vista.Ingrandisci(4, {100, 50});
        QCOMPARE(vista.Scala, 6.8);
        QVERIFY(QLineF(vista.InMm({100, 50}), sotto).length() < 1e-9);
    }

    // What a point of each preview takes, on the default layout: page 4 the caption, a named
    // sign, any box of a block, else the whole layout; page 3 a block's frame; page 2 a
    // number's cell, the first one holding the block.
    void cosaSiPrende_data() {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<QPointF>("mm");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("indice");
        using T = TElementoSchema::TTipo;
        QTest::newRow("4: prima casella") << 4 << QPointF(20.9, 20.9) << int(T::Blocco) << 1;
        QTest::newRow("4: blocco 5, numero 7")
            << 4 << QPointF(120.9 + 18, 20.9) << int(T::Blocco) << 5;
        QTest::newRow("4: blocco 7") << 4 << QPointF(45.9, 50.9) << int(T::Blocco) << 7;
        QTest::newRow("4: segno") << 4 << QPointF(90.9, 75.9) << int(T::Segno) << 1;
        QTest::newRow("4: scritta") << 4 << QPointF(82, 61) << int(T::Scritta) << 0;
        QTest::newRow("4: vuoto") << 4 << QPointF(150, 10) << int(T::Tutto) << 0;
        QTest::newRow("3: blocco 1") << 3 << QPointF(30, 30) << int(T::Blocco) << 1;
        QTest::newRow("3: blocco 6") << 3 << QPointF(30, 60) << int(T::Blocco) << 6;
        QTest::newRow("2: numero 1") << 2 << QPointF(20.5, 20.5) << int(T::Blocco) << 1;
        QTest::newRow("2: numero 9") << 2 << QPointF(23.5, 23.5) << int(T::Numero) << 9;
        QTest::newRow("2: fuori") << 2 << QPointF(60, 60) << int(T::Tutto) << 0;
    }
    void cosaSiPrende() {
        QFETCH(int, pagina);
        QFETCH(QPointF, mm);
        QFETCH(int, tipo);
        QFETCH(int, indice);
        TSchemaSchedina s;
        s.Segni[0].Nome = QStringLiteral("Jolly");
        const TVistaAnteprima viste[] = {{},
                                         {},
                                         {{19, 19}, 5},
                                         {{20 - 2 / 1.5, 20 - 8 / 1.5}, 1.5},
                                         {{-2 / 1.7, -2 / 1.7}, 1.7}};
        const TContenutoAnteprima contenuti[] = {
            TContenutoAnteprima::Schedina, TContenutoAnteprima::Schedina,
            TContenutoAnteprima::Blocco, TContenutoAnteprima::Blocchi,
            TContenutoAnteprima::Schedina};
        const TElementoSchema e =
            ElementoInPunto(s, viste[pagina], contenuti[pagina], viste[pagina].InPixel(mm));
        QCOMPARE(int(e.Tipo), tipo);
        QCOMPARE(e.Indice, indice);
    }

    // A drag from the layout as it was: the first box moves the blocks; another block the
    // distance between blocks, shared among the blocks before it; a number the distance
    // between numbers; a sign, the caption, or everything at once. In whole tenths.
    void trascinamento_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QPointF>("spostamento");
        QTest::addColumn<QList<double>>("attesi"); // PrimaColX, PrimaColY, DBO, DBV, DNO, DNV,
                                                   // segno 1 X, Y, ScrittaX, ScrittaY
        using T = TElementoSchema::TTipo;
        QTest::newRow("prima casella") << int(T::Blocco) << 1 << QPointF(1.23, -0.47)
                                       << QList<double>{21.2, 19.5, 25, 30, 3, 3, 90, 75, 80, 60};
        QTest::newRow("blocco 5") << int(T::Blocco) << 5 << QPointF(4.0, 9.0)
                                  << QList<double>{20, 20, 26, 30, 3, 3, 90, 75, 80, 60};
        QTest::newRow("blocco 8") << int(T::Blocco) << 8 << QPointF(-1.0, 2.0)
                                  << QList<double>{20, 20, 24.5, 32, 3, 3, 90, 75, 80, 60};
        QTest::newRow("numero 49") << int(T::Numero) << 49 << QPointF(1.2, 0.61)
                                   << QList<double>{20, 20, 25, 30, 3.2, 3.1, 90, 75, 80, 60};
        QTest::newRow("numero 7 non va sotto zero")
            << int(T::Numero) << 7 << QPointF(-30, 0)
            << QList<double>{20, 20, 25, 30, 0, 3, 90, 75, 80, 60};
        QTest::newRow("segno") << int(T::Segno) << 1 << QPointF(0.5, -0.5)
                               << QList<double>{20, 20, 25, 30, 3, 3, 90.5, 74.5, 80, 60};
        QTest::newRow("scritta") << int(T::Scritta) << 0 << QPointF(-10, 5)
                                 << QList<double>{20, 20, 25, 30, 3, 3, 90, 75, 70, 65};
        QTest::newRow("tutto") << int(T::Tutto) << 0 << QPointF(2, 3)
                               << QList<double>{22, 23, 25, 30, 3, 3, 92, 78, 82, 63};
    }
    void trascinamento() {
        QFETCH(int, tipo);
        QFETCH(int, indice);
        QFETCH(QPointF, spostamento);
        QFETCH(QList<double>, attesi);
        const TSchemaSchedina partenza;
        TSchemaSchedina s = partenza;
        TrascinaElemento(s, partenza, {TElementoSchema::TTipo(tipo), indice}, spostamento);
        const QList<double> trovati{s.PrimaColX,
                                    s.PrimaColY,
                                    s.DistanzaBlocchiOriz,
                                    s.DistanzaBlocchiVert,
                                    s.Blocco.DistanzaNumeriOriz,
                                    s.Blocco.DistanzaNumeriVert,
                                    s.Segni[0].PosX,
                                    s.Segni[0].PosY,
                                    s.ScrittaX,
                                    s.ScrittaY};
        for (qsizetype i = 0; i < trovati.size(); ++i)
            QVERIFY2(std::abs(trovati[i] - attesi[i]) < 1e-9,
                     qPrintable(QStringLiteral("value %1: %2 instead of %3")
                                    .arg(i)
                                    .arg(trovati[i])
                                    .arg(attesi[i])));
        // Every sign moves with the whole layout, even those without a name.
        QCOMPARE(s.Segni[19].PosX, tipo == int(TElementoSchema::TTipo::Tutto) ? 92.0 : 90.0);
    }
};

QTEST_MAIN(TestImmagineSchedina)
#include "tst_immagine_schedina.moc"
