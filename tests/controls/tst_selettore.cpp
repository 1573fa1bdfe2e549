#include "base/Caratteri.h"
#include "controls/LCasSelector.h"
#include "finestre/AvvisiFinestre.h"
#include "support/Modali.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A selector in a window of its own, shown and active, as the player meets it.
struct TBanco {
    QWidget finestra;
    TLCasSelector* selettore;
    TAvvisiFinestre avvisi;
    TBanco() : selettore(new TLCasSelector(&finestra)) {
        ImpostaAvvisi(&avvisi);
        finestra.resize(400, 300);
        finestra.show();
        finestra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&finestra));
    }
    ~TBanco() { ImpostaAvvisi(nullptr); }
    void Geometria(int totale, int perRiga, int larghezza, int altezza, int dv, int dor) {
        selettore->SetTotaleNumeri(totale);
        selettore->SetNumeriPerRiga(perRiga);
        selettore->SetLarghezzaCella(larghezza);
        selettore->SetAltezzaCella(altezza);
        selettore->SetDistanzaVerticale(dv);
        selettore->SetDistanzaOrizzontale(dor);
    }
    TLEditNum* Casella(int k) const { return selettore->Casella(k); }
    // The box that has the window's focus.
    int CasellaConFuoco() const {
        auto* c = qobject_cast<TLEditNum*>(finestra.focusWidget());
        return c ? c->Posizione : 0;
    }
    void Riempi(const QStringList& testi) {
        for (int k = 1; k <= testi.size(); ++k)
            Casella(k)->setText(testi[k - 1]);
    }
};

} // namespace

class TestSelettore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    void valoriIniziali() {
        TLCasSelector s;
        QCOMPARE(s.TotaleNumeri(), 10);
        QCOMPARE(s.NumFisse(), 0);
        QCOMPARE(s.NumeriPerRiga(), 4);
        QCOMPARE(s.LarghezzaCella(), 30);
        QCOMPARE(s.AltezzaCella(), 20);
        QCOMPARE(s.DistanzaVerticale(), 5);
        QCOMPARE(s.DistanzaOrizzontale(), 5);
        QCOMPARE(s.TestoFisse(), QStringLiteral("Fisse"));
        QCOMPARE(s.FontNormale().family(), QStringLiteral("Ms Sans Serif"));
        QCOMPARE(s.FontNormale().pointSize(), 10);
        QCOMPARE(s.ColoreFisse(), QColor(Qt::red));
        QVERIFY(!s.ReadOnly());
        QVERIFY(s.Casella(10) && !s.Casella(11));
        QCOMPARE(s.size(), QSize(4 * 35 - 5, 2 * 25 + 20));
    }

    void dimensioni_data() {
        QTest::addColumn<int>("totale");
        QTest::addColumn<int>("perRiga");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        QTest::addColumn<int>("dv");
        QTest::addColumn<int>("dor");
        QTest::addColumn<QSize>("dimensione");
        QTest::newRow("90 numeri") << 90 << 10 << 26 << 19 << 2 << 3 << QSize(287, 187);
        QTest::newRow("12 numeri") << 12 << 8 << 31 << 20 << 5 << 4 << QSize(276, 45);
        QTest::newRow("nessuna casella: una riga")
            << 0 << 8 << 31 << 20 << 5 << 4 << QSize(276, 20);
        QTest::newRow("una riga piena") << 8 << 8 << 31 << 20 << 5 << 4 << QSize(276, 20);
        QTest::newRow("nove: due righe") << 9 << 8 << 31 << 20 << 5 << 4 << QSize(276, 45);
    }
    void dimensioni() {
        QFETCH(int, totale);
        QFETCH(int, perRiga);
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QFETCH(int, dv);
        QFETCH(int, dor);
        QFETCH(QSize, dimensione);
        TBanco b;
        b.Geometria(totale, perRiga, larghezza, altezza, dv, dor);
        QCOMPARE(b.selettore->size(), dimensione);
        b.selettore->resize(50, 50); // the size follows the settings, whatever is asked
        QCOMPARE(b.selettore->size(), dimensione);
        // Box k in its row and column; names tell the position.
        for (int k = 1; k <= totale; ++k) {
            TLEditNum* c = b.selettore->findChild<TLEditNum*>(QStringLiteral("Casella%1").arg(k));
            QVERIFY(c);
            QCOMPARE(c->Posizione, k);
            QCOMPARE(c->geometry(),
                     QRect(((k - 1) % perRiga) * (larghezza + dor),
                           ((k - 1) / perRiga) * (altezza + dv), larghezza, altezza));
        }
        QVERIFY(!b.Casella(totale + 1));
    }

    void ordineDiTabulazione() {
        TBanco b;
        b.Geometria(12, 8, 31, 20, 5, 4);
        b.selettore->SetTotaleNumeri(5);
        b.selettore->SetTotaleNumeri(12); // boxes 6..12 are created again
        b.Casella(1)->setFocus();
        for (int k = 2; k <= 12; ++k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(b.CasellaConFuoco(), k);
        }
    }

    void filtroDeiTasti_data() {
        QTest::addColumn<QString>("tasti");
        QTest::addColumn<QString>("testo");
        QTest::newRow("due cifre") << "12"
                                   << "12";
        QTest::newRow("la terza cifra si perde") << "123"
                                                 << "12";
        QTest::newRow("lettere scartate") << "a1bZ"
                                          << "1";
        QTest::newRow("segno") << "-5"
                               << "-5";
        QTest::newRow("punto") << "5."
                               << "5.";
        QTest::newRow("punteggiatura senza limite") << "%'-.%'"
                                                    << "%'-.%'";
        QTest::newRow("cifra dopo la punteggiatura") << "..7"
                                                     << "..";
        QTest::newRow("blank scartato") << " 7"
                                        << "7";
    }
    void filtroDeiTasti() {
        QFETCH(QString, tasti);
        QFETCH(QString, testo);
        TBanco b;
        b.Casella(1)->setFocus();
        QTest::keyClicks(b.Casella(1), tasti);
        QCOMPARE(b.Casella(1)->text(), testo);
    }
    void casellaPienaVaSvuotata() {
        TBanco b;
        TLEditNum* c = b.Casella(1);
        c->setFocus();
        QTest::keyClicks(c, "45");
        c->selectAll();
        QTest::keyClicks(c, "6"); // even with the text selected
        QCOMPARE(c->text(), QStringLiteral("45"));
        QTest::keyClick(c, Qt::Key_End);
        QTest::keyClick(c, Qt::Key_Backspace);
        QTest::keyClicks(c, "6");
        QCOMPARE(c->text(), QStringLiteral("46"));
        QTest::keyClick(c, Qt::Key_Home);
        QTest::keyClick(c, Qt::Key_Delete);
        QCOMPARE(c->text(), QStringLiteral("6"));
    }

    // Pasting takes only what typing would: a single piece goes in only if every one of its
    // characters would have been typed; a list of numbers fills the boxes in turn from the one
    // pasted into; anything else leaves the boxes as they were.
    void incolla_data() {
        QTest::addColumn<int>("casella");      // pasted into, of 4 boxes
        QTest::addColumn<QString>("prima");    // its text before, the caret at its end
        QTest::addColumn<bool>("selezionato"); // its text selected
        QTest::addColumn<QString>("appunti");
        QTest::addColumn<QStringList>("dopo"); // the four boxes
        QTest::addColumn<int>("fuoco");
        const QStringList vuote{"", "", "", ""};
        QTest::newRow("lettere") << 1 << "" << false << "abc" << vuote << 1;
        QTest::newRow("lettere e cifre") << 1 << "" << false << "5a" << vuote << 1;
        QTest::newRow("tre cifre") << 1 << "" << false << "123" << vuote << 1;
        QTest::newRow("due cifre")
            << 1 << "" << false << "12" << QStringList{"12", "", "", ""} << 1;
        QTest::newRow("blank prima")
            << 2 << "" << false << " 7" << QStringList{"", "7", "", ""} << 2;
        QTest::newRow("blank dopo e a capo") << 2 << "" << false << "7 \r\n"
                                             << QStringList{"", "7", "", ""} << 2;
        QTest::newRow("segno") << 1 << "" << false << "-5" << QStringList{"-5", "", "", ""} << 1;
        QTest::newRow("una cifra dopo una")
            << 1 << "1" << false << "2" << QStringList{"12", "", "", ""} << 1;
        QTest::newRow("una terza cifra")
            << 1 << "12" << false << "3" << QStringList{"12", "", "", ""} << 1;
        QTest::newRow("anche sul testo selezionato")
            << 1 << "12" << true << "3" << QStringList{"12", "", "", ""} << 1;
        QTest::newRow("sostituisce la selezione")
            << 1 << "7" << true << "45" << QStringList{"45", "", "", ""} << 1;
        QTest::newRow("elenco") << 1 << "" << false << "7 8 9" << QStringList{"7", "8", "9", ""}
                                << 4;
        QTest::newRow("elenco con virgole e righe")
            << 2 << "33" << false << "7,8;\n90" << QStringList{"", "7", "8", "90"} << 4;
        QTest::newRow("elenco oltre l'ultima casella")
            << 3 << "" << false << "4 5 6 7" << QStringList{"", "", "4", "5"} << 4;
        QTest::newRow("elenco con una parola") << 1 << "" << false << "7 abc 9" << vuote << 1;
        QTest::newRow("elenco con tre cifre") << 1 << "" << false << "7 123" << vuote << 1;
        QTest::newRow("elenco con un segno") << 1 << "" << false << "7 -8" << vuote << 1;
        QTest::newRow("solo blank") << 1 << "" << false << "  \t " << vuote << 1;
    }
    void incolla() {
        QFETCH(int, casella);
        QFETCH(QString, prima);
        QFETCH(bool, selezionato);
        QFETCH(QString, appunti);
        QFETCH(QStringList, dopo);
        QFETCH(int, fuoco);
        TBanco b;
        b.selettore->SetTotaleNumeri(4);
        TLEditNum* c = b.Casella(casella);
        c->setText(prima);
        c->setFocus();
        if (selezionato)
            c->selectAll();
        QGuiApplication::clipboard()->setText(appunti);
        QTest::keyClick(c, Qt::Key_V, Qt::ControlModifier);
        for (int k = 1; k <= 4; ++k)
            QCOMPARE(b.Casella(k)->text(), dopo[k - 1]);
        QCOMPARE(b.CasellaConFuoco(), fuoco);
    }

    // The other ways of pasting take the same road: Shift+Insert, the box's menu, a drop.
    void incollaDaMenuEDaTrascinamento() {
        TBanco b;
        b.selettore->SetTotaleNumeri(4);
        QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
        b.Casella(1)->setFocus();
        QTest::keyClick(b.Casella(1), Qt::Key_Insert, Qt::ShiftModifier);
        QCOMPARE(b.Casella(1)->text(), QString());

        // The menu's "Paste", chosen while the menu is open.
        auto incollaDalMenu = [&](TLEditNum* c) {
            bool scelto = false;
            QTimer::singleShot(50, [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* menu = qobject_cast<QMenu*>(w);
                    if (!menu || !menu->isVisible())
                        continue;
                    if (auto* incolla = menu->findChild<QAction*>(QStringLiteral("edit-paste"))) {
                        incolla->trigger();
                        scelto = true;
                    }
                    menu->close();
                }
            });
            QContextMenuEvent evento(QContextMenuEvent::Mouse, c->rect().center(),
                                     c->mapToGlobal(c->rect().center()));
            QApplication::sendEvent(c, &evento);
            QVERIFY(scelto);
        };
        incollaDalMenu(b.Casella(1));
        QCOMPARE(b.Casella(1)->text(), QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("3 4"));
        incollaDalMenu(b.Casella(2));
        QCOMPARE(b.Casella(2)->text(), QStringLiteral("3"));
        QCOMPARE(b.Casella(3)->text(), QStringLiteral("4"));

        auto lascia = [](TLEditNum* c, const QString& testo) {
            QMimeData dati;
            dati.setText(testo);
            const QPoint dove = c->rect().center();
            const Qt::DropActions azioni = Qt::CopyAction | Qt::MoveAction;
            QDragEnterEvent entra(dove, azioni, &dati, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(c, &entra);
            QDropEvent evento(QPointF(dove), azioni, &dati, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(c, &evento);
            QCOMPARE(evento.dropAction(), Qt::CopyAction); // the source keeps its text
        };
        lascia(b.Casella(4), QStringLiteral("x9"));
        QCOMPARE(b.Casella(4)->text(), QString());
        lascia(b.Casella(4), QStringLiteral("9"));
        QCOMPARE(b.Casella(4)->text(), QStringLiteral("9"));
    }

    // Enter in the last box tells the selector's window, which may act on it (the draw check
    // runs its check); in the other boxes it moves on and says nothing.
    void invioNellUltimaCasella() {
        TBanco b;
        b.selettore->SetTotaleNumeri(3);
        QSignalSpy ultima(b.selettore, &TLCasSelector::InvioUltimaCasella);
        b.Casella(2)->setFocus();
        QTest::keyClick(b.Casella(2), Qt::Key_Return);
        QCOMPARE(ultima.count(), 0);
        QCOMPARE(b.CasellaConFuoco(), 3);
        QTest::keyClick(b.Casella(3), Qt::Key_Enter);
        QCOMPARE(ultima.count(), 1);
        QCOMPARE(b.CasellaConFuoco(), 3);
    }

    void navigazione_data() {
        QTest::addColumn<int>("da");
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("a");
        QTest::newRow("giu da 4 a 12") << 4 << int(Qt::Key_Down) << 12;
        QTest::newRow("giu da 5: niente") << 5 << int(Qt::Key_Down) << 5;
        QTest::newRow("giu da 1 a 9") << 1 << int(Qt::Key_Down) << 9;
        QTest::newRow("su da 9 a 1") << 9 << int(Qt::Key_Up) << 1;
        QTest::newRow("su in prima riga: niente") << 8 << int(Qt::Key_Up) << 8;
        QTest::newRow("invio passa alla successiva") << 3 << int(Qt::Key_Return) << 4;
        QTest::newRow("invio del tastierino") << 8 << int(Qt::Key_Enter) << 9;
        QTest::newRow("invio nell'ultima: niente") << 12 << int(Qt::Key_Return) << 12;
    }
    void navigazione() {
        QFETCH(int, da);
        QFETCH(int, tasto);
        QFETCH(int, a);
        TBanco b;
        b.Geometria(12, 8, 31, 20, 5, 4);
        b.Riempi({"10", "20", "30", "40", "50", "60", "70", "80", "90", "11", "12", "13"});
        b.Casella(a)->setSelection(0, 2);
        b.Casella(a)->setCursorPosition(2);
        b.Casella(da)->setFocus();
        QTest::keyClick(b.Casella(da), Qt::Key(tasto));
        QCOMPARE(b.CasellaConFuoco(), a);
        if (a != da) { // the caret at the start, nothing selected
            QCOMPARE(b.Casella(a)->cursorPosition(), 0);
            QVERIFY(!b.Casella(a)->hasSelectedText());
        }
        QCOMPARE(b.Casella(da)->text(), b.Casella(da)->text().left(2)); // Enter types nothing
    }

    void validazione_data() {
        QTest::addColumn<QStringList>("caselle");
        QTest::addColumn<QString>("messaggio");
        QTest::addColumn<int>("fuoco");
        QTest::newRow("vuota") << QStringList{"1", "2", "", "4"}
                               << "Non sono stati inseriti tutti i numeri." << 3;
        QTest::newRow("negativo") << QStringList{"1", "-5", "3", "4"}
                                  << QString::fromUtf8("Uno o più numeri inseriti non sono validi.")
                                  << 2;
        QTest::newRow("91") << QStringList{"91", "2", "3", "4"}
                            << QString::fromUtf8("Uno o più numeri inseriti non sono validi.") << 1;
        QTest::newRow("zero") << QStringList{"1", "2", "3", "0"}
                              << QString::fromUtf8("Uno o più numeri inseriti non sono validi.")
                              << 4;
        QTest::newRow("punto") << QStringList{"5.", "2", "3", "4"}
                               << "Non sono stati inseriti tutti i numeri." << 1;
        QTest::newRow("ripetuto") << QStringList{"8", "33", "9", "33"}
                                  << QString::fromUtf8(
                                         "Uno dei numeri è stato inserito più di una volta.")
                                  << 4;
        QTest::newRow("prima il non numero")
            << QStringList{"33", "33", "x", "95"}
            << QString::fromUtf8("Uno dei numeri è stato inserito più di una volta.") << 2;
    }
    void validazione() {
        QFETCH(QStringList, caselle);
        QFETCH(QString, messaggio);
        QFETCH(int, fuoco);
        TBanco b;
        b.Geometria(4, 4, 30, 20, 5, 5);
        b.Riempi(caselle);
        b.Casella(1)->setFocus();
        QString mostrato;
        int fuocoDuranteIlMessaggio = -1;
        RispondiAlProssimoModale([&](QWidget* modale) {
            auto* box = qobject_cast<QMessageBox*>(modale);
            QVERIFY(box);
            QCOMPARE(box->icon(), QMessageBox::Information);
            mostrato = box->text();
            fuocoDuranteIlMessaggio = b.CasellaConFuoco();
            box->button(QMessageBox::Ok)->click();
        });
        TCombinazione numeri;
        QVERIFY(!b.selettore->AcquisisceCombinazione(numeri));
        QCOMPARE(mostrato, messaggio);
        QCOMPARE(fuocoDuranteIlMessaggio, 1); // the focus moves after the box closes
        QCOMPARE(b.CasellaConFuoco(), fuoco);
        QCOMPARE(b.Casella(fuoco)->cursorPosition(), 0);
        QCOMPARE(int(numeri.Totale), fuoco - 1); // the boxes before the failing one
    }
    void validazioneRiuscita() {
        TBanco b;
        b.Geometria(5, 4, 30, 20, 5, 5);
        b.Riempi({" 7", "7 ", "1 2", "90", "1"}); // blanks anywhere are removed
        QCOMPARE(b.Casella(1)->text(), QStringLiteral(" 7"));
        b.Casella(2)->setText("8");
        TCombinazione numeri;
        numeri.ImpostaNumero(50, 99);
        QVERIFY(b.selettore->AcquisisceCombinazione(numeri));
        QCOMPARE(int(numeri.Totale), 5);
        for (int p = 1; p <= 5; ++p)
            QCOMPARE(int(numeri.Numero(p)), QList<int>({7, 8, 12, 90, 1})[p - 1]);
        QCOMPARE(int(numeri.Numero(50)), 99); // places beyond Totale keep what they held
        b.selettore->SetTotaleNumeri(0);
        QVERIFY(b.selettore->AcquisisceCombinazione(numeri));
        QCOMPARE(int(numeri.Totale), 0);
    }

    void ricostruzioneTieneINumeri() {
        TBanco b;
        b.Geometria(5, 4, 30, 20, 5, 5);
        b.Casella(3)->setFocus();
        QTest::keyClicks(b.Casella(3), "17");
        b.selettore->SetTotaleNumeri(2);
        QVERIFY(!b.Casella(3));
        b.selettore->SetTotaleNumeri(6);
        QCOMPARE(b.Casella(3)->text(), QStringLiteral("17"));
        // Emptied by the player, never stored: another system brings it back.
        b.Casella(3)->setFocus();
        b.Casella(3)->selectAll();
        QTest::keyClick(b.Casella(3), Qt::Key_Delete);
        QCOMPARE(b.Casella(3)->text(), QString());
        b.selettore->SetNumeriPerRiga(8);
        QCOMPARE(b.Casella(3)->text(), QStringLiteral("17"));
    }
    void impostaCombinazione() {
        TBanco b;
        b.Geometria(6, 4, 30, 20, 5, 5);
        TCombinazione numeri(2);
        numeri.ImpostaNumero(1, 12);
        numeri.ImpostaNumero(2, 0);
        numeri.ImpostaNumero(3, -4);
        numeri.ImpostaNumero(4, 95); // beyond Totale and out of range: shown all the same
        b.selettore->ImpostaCombinazione(numeri);
        QCOMPARE(b.Casella(1)->text(), QStringLiteral("12"));
        QCOMPARE(b.Casella(2)->text(), QString());
        QCOMPARE(b.Casella(3)->text(), QString());
        QCOMPARE(b.Casella(4)->text(), QStringLiteral("95"));
        b.selettore->ImpostaCombinazione(TCombinazione());
        for (int k = 1; k <= 6; ++k)
            QCOMPARE(b.Casella(k)->text(), QString());
    }

    void numeriFissiConParentesi() {
        TBanco b;
        b.Geometria(10, 5, 26, 19, 2, 3);
        b.selettore->SetNumFisse(2);
        QCOMPARE(b.selettore->MargineSinistro(), 3);
        const int y = b.selettore->AltezzaIntestazione();
        QVERIFY(y > 4);
        QCOMPARE(b.Casella(1)->pos(), QPoint(3, y));
        QCOMPARE(b.selettore->size(), QSize(3 + 5 * 29 - 3, y + 19 + 2 + 19));
        QCOMPARE(b.Casella(1)->palette().color(QPalette::Text), QColor(Qt::red));
        QCOMPARE(b.Casella(3)->palette().color(QPalette::Text), b.selettore->ColoreNormale());
        const QImage immagine = b.selettore->grab().toImage();
        const int xr = 2 * 3 + 2 * 29 - 3 - 1;
        QCOMPARE(immagine.pixelColor(0, y - 1), QColor(Qt::red));      // left tick, beside box 1
        QCOMPARE(immagine.pixelColor(xr, y - 1), QColor(Qt::red));     // right tick, in the gap
        QCOMPARE(immagine.pixelColor(xr / 2, y - 3), QColor(Qt::red)); // the bar
        // The caption over the fixed numbers: black pixels in the band above the bar.
        bool nero = false;
        for (int x = 0; x < xr && !nero; ++x)
            for (int yy = 0; yy < y - 4 && !nero; ++yy)
                nero = immagine.pixelColor(x, yy).lightness() < 80;
        QVERIFY(nero);
        // Fixed numbers that fill the first row: no margin, no header, the font stays.
        b.selettore->SetNumFisse(5);
        QCOMPARE(b.selettore->AltezzaIntestazione(), 0);
        QCOMPARE(b.Casella(1)->pos(), QPoint(0, 0));
        QCOMPARE(b.Casella(5)->palette().color(QPalette::Text), QColor(Qt::red));
        const QImage senza = b.selettore->grab().toImage();
        for (int x = 0; x < senza.width(); ++x)
            QVERIFY(senza.pixelColor(x, 0) != QColor(Qt::red));
    }
    void solaLettura() {
        TBanco b;
        b.selettore->SetReadOnly(true);
        QVERIFY(b.Casella(1)->isReadOnly());
        b.Casella(1)->setFocus();
        QTest::keyClicks(b.Casella(1), "12");
        QCOMPARE(b.Casella(1)->text(), QString());
    }
};

QTEST_MAIN(TestSelettore)
#include "tst_selettore.moc"
