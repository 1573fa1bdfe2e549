#include "base/Caratteri.h"
#include "controls/GrigliaTesti.h"
#include "ui/FormVisualizzaComb.h"

#include <QPushButton>
#include <QScrollBar>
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
};

QTEST_MAIN(TestVisualizza)
#include "tst_visualizza.moc"
