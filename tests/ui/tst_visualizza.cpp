#include "finestre/FinestraAiuto.h"
#include "base/Caratteri.h"
#include "controls/GrigliaTesti.h"
#include "support/CartellaProva.h"
#include "ui/FormVisualizzaComb.h"

#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

namespace {

TColonna Colonna(int base) {
    TColonna c{};
    for (int i = 0; i < 6; ++i)
        c[i] = static_cast<quint8>(base + i * 7);
    return c;
}

} // namespace

class TestVisualizza : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    void righe_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("abilitata");
        QTest::addColumn<int>("massimo");
        QTest::addColumn<int>("passoPagina");
        QTest::newRow("nessuna") << 0 << false << 0 << 0;
        QTest::newRow("14") << 14 << false << 0 << 0;
        QTest::newRow("15") << 15 << true << 0 << 0;
        QTest::newRow("16") << 16 << true << 1 << 0;
        QTest::newRow("250") << 250 << true << 235 << 23;
    }
    void righe() {
        QFETCH(int, n);
        QFETCH(bool, abilitata);
        QFETCH(int, massimo);
        QFETCH(int, passoPagina);
        TFormVisualizzaComb finestra;
        for (int i = 0; i < n; ++i)
            finestra.Colonne.Aggiungi(Colonna(i % 40 + 1));
        finestra.show();
        auto* griglia = finestra.findChild<TGrigliaTesti*>("Grid");
        auto* barra = finestra.findChild<QScrollBar*>("ScrollBar1");
        QVERIFY(griglia && barra);
        QCOMPARE(finestra.windowTitle(), QStringLiteral("Visualizzazione Combinazioni"));
        QCOMPARE(griglia->Cells(0, 0), QString::fromUtf8("Comb. Nº"));
        QCOMPARE(griglia->Cells(1, 0), QStringLiteral("            Numeri"));
        QCOMPARE(griglia->ColWidths(0), 69);
        QCOMPARE(griglia->ColWidths(1), 243);
        QCOMPARE(barra->x(), 3 + 309 + 1);
        QCOMPARE(barra->isEnabled(), abilitata);
        QCOMPARE(barra->maximum(), massimo);
        QCOMPARE(barra->pageStep(), passoPagina);
        for (int r = 1; r <= 15; ++r) {
            if (r <= n) {
                QCOMPARE(griglia->Cells(0, r), QStringLiteral(" %1").arg(r));
                QCOMPARE(griglia->Cells(1, r), ColonnaInTesto(Colonna((r - 1) % 40 + 1), true));
            } else {
                QCOMPARE(griglia->Cells(0, r), QString());
                QCOMPARE(griglia->Cells(1, r), QString());
            }
        }
        // At the last position the rows show the last fifteen.
        barra->setValue(barra->maximum());
        if (n >= 15) {
            QCOMPARE(griglia->Cells(0, 1), QStringLiteral(" %1").arg(n - 14));
            QCOMPARE(griglia->Cells(0, 15), QStringLiteral(" %1").arg(n));
        }
        // The arrows move one row; a click in the trough moves a page step.
        barra->setValue(0);
        barra->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(barra->value(), std::min(1, massimo));
        barra->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(barra->value(), std::min(1 + passoPagina, massimo));
        finestra.findChild<QPushButton*>("Chiudi")->click();
        QCOMPARE(finestra.Colonne.Conteggio(), 0);
        QVERIFY(!finestra.isVisible());
    }
    void chiusuraDallaBarraDelTitolo() {
        TFormVisualizzaComb finestra;
        finestra.Colonne.Aggiungi(Colonna(1));
        finestra.show();
        finestra.close();
        QCOMPARE(finestra.Colonne.Conteggio(), 0);
    }

    // The client area: 432 x 310 less the frame and title bar the window was designed with.
    void dimensione() {
        TFormVisualizzaComb finestra;
        finestra.show();
        QCOMPARE(finestra.size(), QSize(424, 283));
        const QWidget* griglia = finestra.findChild<TGrigliaTesti*>("Grid");
        QVERIFY(finestra.rect().contains(griglia->geometry()));
    }

    // Keys and wheel move the list as a list box would, through the scroll bar.
    void tastiERotella_data() {
        QTest::addColumn<int>("da");
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("a");
        QTest::newRow("giu") << 0 << int(Qt::Key_Down) << 1;
        QTest::newRow("su") << 5 << int(Qt::Key_Up) << 4;
        QTest::newRow("su da 0") << 0 << int(Qt::Key_Up) << 0;
        QTest::newRow("pagina giu") << 0 << int(Qt::Key_PageDown) << 15;
        QTest::newRow("pagina su") << 20 << int(Qt::Key_PageUp) << 5;
        QTest::newRow("pagina giu alla fine") << 80 << int(Qt::Key_PageDown) << 85;
        QTest::newRow("fine") << 0 << int(Qt::Key_End) << 85;
        QTest::newRow("inizio") << 40 << int(Qt::Key_Home) << 0;
    }
    void tastiERotella() {
        QFETCH(int, da);
        QFETCH(int, tasto);
        QFETCH(int, a);
        TFormVisualizzaComb finestra;
        for (int i = 0; i < 100; ++i)
            finestra.Colonne.Aggiungi(Colonna(i % 40 + 1));
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        auto* griglia = finestra.findChild<TGrigliaTesti*>("Grid");
        auto* barra = finestra.findChild<QScrollBar*>("ScrollBar1");
        barra->setValue(da);
        QTest::keyClick(finestra.findChild<QPushButton*>("Chiudi"), Qt::Key(tasto));
        QCOMPARE(barra->value(), a);
        QCOMPARE(griglia->Cells(0, 1), QStringLiteral(" %1").arg(a + 1));
        QVERIFY(finestra.isVisible());

        QWheelEvent giu(QPointF(40, 40), griglia->mapToGlobal(QPointF(40, 40)), {}, QPoint(0, -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(griglia, &giu);
        const int atteso = std::min(a + QApplication::wheelScrollLines(), barra->maximum());
        QCOMPARE(barra->value(), atteso);
        QCOMPARE(griglia->Cells(0, 1), QStringLiteral(" %1").arg(atteso + 1));
    }

    // F1 opens the help at the viewer's topic.
    void f1ApreLAiuto() {
        TCartellaProva cartella;
        cartella.CopiaGuida();
        TFormVisualizzaComb finestra;
        finestra.show();
        finestra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&finestra));
        int argomento = 0;
        QTimer::singleShot(50, [&] {
            if (auto* aiuto = qobject_cast<TFinestraAiuto*>(QApplication::activeModalWidget())) {
                argomento = aiuto->Testo->source().fragment().toInt();
                aiuto->reject();
            }
        });
        QTest::keyClick(finestra.findChild<QPushButton*>("Chiudi"), Qt::Key_F1);
        QCOMPARE(argomento, TFormVisualizzaComb::ArgomentoAiuto);
    }
};

QTEST_MAIN(TestVisualizza)
#include "tst_visualizza.moc"
