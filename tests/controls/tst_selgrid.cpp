#include "base/Caratteri.h"
#include "controls/AdattaColonna.h"
#include "controls/GrigliaTesti.h"
#include "controls/SelGrid.h"

#include <QSignalSpy>
#include <QtTest>

Q_DECLARE_METATYPE(Qt::MouseButton)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

const QColor Blu = ColoreDaValore(16744448); // red 0, green 128, blue 255

// Counts the paint events a widget receives.
class TContaPitture : public QObject {
public:
    int Pitture = 0;
    bool eventFilter(QObject*, QEvent* evento) override {
        if (evento->type() == QEvent::Paint)
            ++Pitture;
        return false;
    }
};

// A grid like the catalogue's: 3 columns by 19 rows of 15 pixels.
struct TBanco {
    TSelGrid griglia;
    TBanco() {
        griglia.setGeometry(0, 0, 289, 277);
        griglia.SetColCount(3);
        griglia.SetRowCount(19);
        griglia.SetDefaultColWidth(49);
        griglia.SetDefaultRowHeight(15);
        griglia.SetSelColor(Blu);
        griglia.show();
        QVERIFY(QTest::qWaitForWindowExposed(&griglia));
    }
    // A pixel near the cell's lower left corner; rows below the visible area are not painted.
    QColor Centro(int c, int r) {
        const QImage immagine = griglia.grab().toImage();
        const QRect cella = griglia.CellRect(c, r);
        if (!griglia.AreaCelle().contains(cella))
            return griglia.Color();
        return immagine.pixelColor(cella.left() + 1, cella.bottom() - 1);
    }
    QPoint Punto(int c, int r) const { return griglia.CellRect(c, r).center(); }
};

// Shows the grid as one column of 1000 rows 16 pixels high under a heading row, with its
// vertical bar.
void MostraMilleRighe(TGrigliaTesti& griglia) {
    griglia.SetColCount(1);
    griglia.SetRowCount(1000);
    griglia.SetFixedRows(1);
    griglia.SetDefaultRowHeight(16);
    griglia.SetScrollBars(TGrigliaTesti::TBarre::Verticale);
    griglia.show();
}

} // namespace

class TestSelGrid : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        ImpostaSostituzioniCaratteri();
        qRegisterMetaType<Qt::MouseButton>();
        qRegisterMetaType<Qt::KeyboardModifiers>();
    }

    void valoriIniziali() {
        TSelGrid g;
        QCOMPARE(g.FixedCols(), 0);
        QCOMPARE(g.FixedRows(), 0);
        QCOMPARE(g.DefaultRowHeight(), 15);
        QCOMPARE(g.DefaultColWidth(), 20);
        QVERIFY(!g.AutomaticSelect);
        QCOMPARE(g.SelColor(), QColor(Qt::black));
        for (quint8 b : g.Selezione().Byte)
            QCOMPARE(b, quint8(0));
        QCOMPARE(Blu, QColor(0, 128, 255));
    }

    void matriceColonnaPerColonna() {
        TMatriceSelezione m;
        m.Marca(2, 5, true);
        QCOMPARE(m.Byte[2 * 41 + 5], quint8(1));
        QVERIFY(m.Marcata(2, 5));
        m.Byte[26 * 41 + 40] = 7; // any non-zero byte marks
        QVERIFY(m.Marcata(26, 40));
        QVERIFY(!m.Marcata(27, 0)); // outside the matrix nothing is marked
        QCOMPARE(sizeof(m.Byte), std::size_t(1107));
    }

    void coloriDipinti() {
        TBanco b;
        for (int r = 0; r < 19; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(b.Centro(c, r), b.griglia.Color());
        TMatriceSelezione m;
        for (int c = 0; c < 3; ++c)
            m.Marca(c, 4, true);
        b.griglia.ImpostaSelezione(m);
        for (int r = 0; r < 19; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(b.Centro(c, r), r == 4 ? Blu : b.griglia.Color());
        b.griglia.ImpostaSelezione(TMatriceSelezione());
        QCOMPARE(b.Centro(1, 4), b.griglia.Color());
    }

    // The text stands in the middle of its cell, computed with integer halves.
    void testoCentrato() {
        TBanco b;
        b.griglia.SetCells(1, 2, QStringLiteral("MMMM"));
        const QImage immagine = b.griglia.grab().toImage();
        const QRect cella = b.griglia.CellRect(1, 2);
        int sinistra = INT_MAX, destra = -1;
        for (int x = cella.left(); x <= cella.right(); ++x)
            for (int y = cella.top(); y <= cella.bottom(); ++y)
                if (immagine.pixelColor(x, y).lightness() < 100) {
                    sinistra = std::min(sinistra, x);
                    destra = std::max(destra, x);
                }
        QVERIFY(destra > sinistra);
        const int margineSinistro = sinistra - cella.left();
        const int margineDestro = cella.right() - destra;
        QVERIFY2(std::abs(margineSinistro - margineDestro) <= 3,
                 qPrintable(QString("%1 %2").arg(margineSinistro).arg(margineDestro)));
    }

    void clicAlternaLaMarca() {
        TBanco b;
        b.griglia.AutomaticSelect = true;
        QSignalSpy cambi(&b.griglia, &TSelGrid::OnChange);
        QSignalSpy premuti(&b.griglia, &TGrigliaTesti::OnMouseDown);
        QTest::mouseClick(&b.griglia, Qt::LeftButton, {}, b.Punto(2, 7));
        QVERIFY(b.griglia.Selezione().Marcata(2, 7));
        QCOMPARE(b.Centro(2, 7), Blu);
        QCOMPARE(b.griglia.Col(), 2);
        QCOMPARE(b.griglia.Row(), 7);
        QTest::mouseClick(&b.griglia, Qt::LeftButton, {}, b.Punto(2, 7));
        QVERIFY(!b.griglia.Selezione().Marcata(2, 7));
        QCOMPARE(b.Centro(2, 7), b.griglia.Color());
        QCOMPARE(cambi.count(), 2);
        QCOMPARE(premuti.count(), 2);
    }
    void senzaAutomaticSelectNessunaMarca() {
        TBanco b;
        QSignalSpy cambi(&b.griglia, &TSelGrid::OnChange);
        QSignalSpy premuti(&b.griglia, &TGrigliaTesti::OnMouseDown);
        QTest::mouseClick(&b.griglia, Qt::LeftButton, {}, b.Punto(0, 3));
        QVERIFY(!b.griglia.Selezione().Marcata(0, 3));
        QCOMPARE(cambi.count(), 0);
        QCOMPARE(premuti.count(), 1);
        QCOMPARE(premuti.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    }
    void clicFuoriDalleCelle() {
        TBanco b;
        b.griglia.SetRowCount(5); // rows end well above the bottom
        b.griglia.AutomaticSelect = true;
        QSignalSpy cambi(&b.griglia, &TSelGrid::OnChange);
        QSignalSpy premuti(&b.griglia, &TGrigliaTesti::OnMouseDown);
        QTest::mouseClick(&b.griglia, Qt::LeftButton, {}, QPoint(20, 250));
        QCOMPARE(cambi.count(), 0);
        QCOMPARE(premuti.count(), 1); // the grid's own handling still runs
        for (quint8 m : b.griglia.Selezione().Byte)
            QCOMPARE(m, quint8(0));
    }
    void clicDestroIgnorato() {
        TBanco b;
        b.griglia.AutomaticSelect = true;
        b.griglia.SetCurrent(0, 0);
        QSignalSpy cambi(&b.griglia, &TSelGrid::OnChange);
        QSignalSpy premuti(&b.griglia, &TGrigliaTesti::OnMouseDown);
        QTest::mouseClick(&b.griglia, Qt::RightButton, {}, b.Punto(1, 1));
        QTest::mouseClick(&b.griglia, Qt::MiddleButton, {}, b.Punto(1, 1));
        QCOMPARE(cambi.count(), 0);
        QCOMPARE(premuti.count(), 0);
        QVERIFY(!b.griglia.Selezione().Marcata(1, 1));
        QCOMPARE(b.griglia.Col(), 0);
        QCOMPARE(b.griglia.Row(), 0);
    }
    void stessoColoreNessunaPittura() {
        TBanco b;
        TContaPitture conta;
        b.griglia.installEventFilter(&conta);
        QCoreApplication::processEvents();
        conta.Pitture = 0;
        b.griglia.SetSelColor(Blu);
        QCoreApplication::processEvents();
        QCOMPARE(conta.Pitture, 0);
        b.griglia.SetSelColor(Qt::green);
        QCoreApplication::processEvents();
        QVERIFY(conta.Pitture > 0);
    }

    void adattaColonna() {
        TBanco b;
        QCOMPARE(b.griglia.ClientWidth(), 285);
        QCOMPARE(b.griglia.GridLineWidth(), 1);
        b.griglia.SetColWidths(0, 52);
        b.griglia.SetColWidths(1, 185);
        AdattaColonna(b.griglia, 2);
        QCOMPARE(b.griglia.ColWidths(2), 46);
        AdattaColonna(b.griglia, 0); // without a lower bound
        b.griglia.SetColWidths(1, 400);
        AdattaColonna(b.griglia, 0);
        QCOMPARE(b.griglia.ColWidths(0), 285 - 401 - 47);
    }

    // A grid with its own vertical bar (the draw check's winners) scrolls with the keys as
    // its bar would, a page being the rows that fit under the heading, and the wheel moves
    // as many rows a notch as the desktop scrolls lines.
    void grigliaConBarraScorreConITasti_data() {
        QTest::addColumn<QList<int>>("tasti");
        QTest::addColumn<int>("primaRiga");
        QTest::newRow("giù") << QList<int>{Qt::Key_Down, Qt::Key_Down} << 3;
        QTest::newRow("su dal principio") << QList<int>{Qt::Key_Up} << 1;
        QTest::newRow("pagina giù") << QList<int>{Qt::Key_PageDown} << 1 + 10;
        QTest::newRow("pagina giù e su")
            << QList<int>{Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp} << 1 + 10;
        QTest::newRow("fine") << QList<int>{Qt::Key_End} << 1000 - 10;
        QTest::newRow("fine e inizio") << QList<int>{Qt::Key_End, Qt::Key_Home} << 1;
    }
    void grigliaConBarraScorreConITasti() {
        QFETCH(QList<int>, tasti);
        QFETCH(int, primaRiga);
        TGrigliaTesti griglia;
        // Room for the heading and ten rows of 16 with their lines, inside the border.
        griglia.resize(300, 200);
        griglia.resize(300, 11 * 17 + griglia.height() - griglia.ClientHeight());
        MostraMilleRighe(griglia);
        QVERIFY(QTest::qWaitForWindowExposed(&griglia));
        QCOMPARE(griglia.TopRow(), 1);
        for (int tasto : tasti)
            QTest::keyClick(&griglia, Qt::Key(tasto));
        QCOMPARE(griglia.TopRow(), primaRiga);
    }
    void rotellaDiTreRighe() {
        TGrigliaTesti griglia;
        griglia.resize(300, 200);
        MostraMilleRighe(griglia);
        QWheelEvent giu(QPointF(50, 50), griglia.mapToGlobal(QPointF(50, 50)), QPoint(),
                        QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&griglia, &giu);
        QCOMPARE(griglia.TopRow(), 1 + QApplication::wheelScrollLines());
    }
};

QTEST_MAIN(TestSelGrid)
#include "tst_selgrid.moc"
