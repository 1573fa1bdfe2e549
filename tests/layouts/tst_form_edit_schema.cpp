#include "base/Caratteri.h"
#include "layouts/FormEditSchema.h"
#include "printing/PagineImmagine.h"
#include "support/Figlio.h"
#include "support/Modali.h"
#include "support/Pixel.h"
#include "support/RegistroAvvisi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>
#include <functional>
#include <limits>

namespace {

// The wizard shown as a caller shows it, with its controls found by name.
struct TProcedura {
    TFormEditSchema finestra;
    explicit TProcedura(int pagina = 1) {
        finestra.Pagina = pagina;
        finestra.show();
    }
    template <class T> T* C(const char* nome) { return Figlio<T>(&finestra, nome); }
    QString Testo(const char* nome) { return C<QLineEdit>(nome)->text(); }
    int Valore(const char* nome) { return C<QSpinBox>(nome)->value(); }
    void Premi(const char* nome) { C<QPushButton>(nome)->click(); }
    // Types into a field as a user does: all its text selected, then the keys.
    void Scrivi(const char* nome, const QString& testo) {
        QWidget* campo = finestra.findChild<QWidget*>(QString::fromLatin1(nome));
        QVERIFY(campo);
        campo->setFocus();
        QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(campo, Qt::Key_Delete);
        QTest::keyClicks(campo, testo);
    }
};

// The solid black rectangles of a page, by their size: each connected patch of black pixels
// that fills its bounding box counts once under its size.
QMap<QPair<int, int>, int> Rettangoli(const QImage& pagina, int* altro = nullptr) {
    QMap<QPair<int, int>, int> trovati;
    int macchie = 0;
    for (const TMacchia& m : Macchie(pagina))
        if (m.Piena())
            ++trovati[{m.Box.width(), m.Box.height()}];
        else
            ++macchie;
    if (altro)
        *altro = macchie;
    return trovati;
}

} // namespace

class TestFormEditSchema : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    // A new layout as the four pages show it, and the buttons each page enables.
    void valoriPredefiniti() {
        TProcedura w;
        QCOMPARE(w.finestra.size(), QSize(648, 378));
        QCOMPARE(w.finestra.windowTitle(), QStringLiteral("Creazione guidata di Schedine"));
        QCOMPARE(w.Testo("EditNome"), QString());
        QCOMPARE(w.Valore("SpinNums"), 49);
        QVERIFY(!w.C<QPushButton>("ButtonIndietro")->isEnabled());
        QVERIFY(!w.C<QPushButton>("TestBtn")->isEnabled());
        QVERIFY(w.C<QWidget>("PanelW1")->isVisible());

        w.Premi("ButtonAvanti");
        QVERIFY(w.C<QWidget>("PanelW2")->isVisible() && !w.C<QWidget>("PanelW1")->isVisible());
        QCOMPARE(w.Valore("SpinNPerRiga"), 7);
        QCOMPARE(w.Valore("SpinOffset"), 0);
        QVERIFY(w.C<QRadioButton>("RadioLR")->isChecked());
        QCOMPARE(w.C<QRadioButton>("RadioLR")->text(), QStringLiteral("Da Sinistra a Destra"));
        QCOMPARE(w.Valore("DistanzaSegniOriz"), 30);
        QCOMPARE(w.Valore("distanzaSegniVert"), 30);
        QCOMPARE(w.C<QLabel>("LabelGroupDistNumUnita")->text(), QStringLiteral("1 = 0.1 mm"));
        QVERIFY(w.C<QPushButton>("TestBtn")->isEnabled());

        w.Premi("ButtonAvanti");
        QCOMPARE(w.Valore("SpinNB"), 10);
        QCOMPARE(w.Valore("SpinBPR"), 5);
        QCOMPARE(w.Valore("SpinDBOriz"), 250);
        QCOMPARE(w.Valore("SpinDBVert"), 300);

        w.Premi("ButtonAvanti");
        QCOMPARE(w.Testo("XPrimaCol"), QStringLiteral("200"));
        QCOMPARE(w.Testo("YPrimaCol"), QStringLiteral("200"));
        QCOMPARE(w.Testo("EScrittaX"), QStringLiteral("800"));
        QCOMPARE(w.Testo("EScrittaY"), QStringLiteral("600"));
        QVERIFY(w.C<QCheckBox>("CheckScritta")->isChecked());
        QCOMPARE(w.Valore("SpinLargQuadr"), 18);
        QCOMPARE(w.Valore("SpinAltQuadr"), 18);
        QCOMPARE(w.C<QComboBox>("ComboSegno")->count(), 20);
        QCOMPARE(w.C<QComboBox>("ComboSegno")->itemText(19), QString::fromUtf8("Segno Nº 20"));
        QCOMPARE(w.Testo("editnomesegno"), QString());
        QCOMPARE(w.Testo("EditPosX"), QStringLiteral("900"));
        QCOMPARE(w.Testo("Editposy"), QStringLiteral("750"));
        QVERIFY(!w.C<QPushButton>("ButtonAvanti")->isEnabled());
    }

    // Each of the five numeric fields stands 10 pixels right of its label.
    void campiDopoLeEtichette_data() {
        QTest::addColumn<QString>("etichetta");
        QTest::addColumn<QString>("campo");
        QTest::newRow("quantita") << "LabelQuantita"
                                  << "SpinNums";
        QTest::newRow("per riga") << "LabelNumPerRiga"
                                  << "SpinNPerRiga";
        QTest::newRow("spiazzamento") << "LabelOffset"
                                      << "SpinOffset";
        QTest::newRow("blocchi") << "LabelCombPerSched"
                                 << "SpinNB";
        QTest::newRow("blocchi per riga") << "LabelPerRiga"
                                          << "SpinBPR";
    }
    void campiDopoLeEtichette() {
        QFETCH(QString, etichetta);
        QFETCH(QString, campo);
        TFormEditSchema w;
        const auto* l = w.findChild<QLabel*>(etichetta);
        const auto* c = w.findChild<QSpinBox*>(campo);
        QVERIFY(l->width() >= QFontMetrics(l->font()).horizontalAdvance(l->text()));
        QCOMPARE(c->x(), l->x() + l->width() + 10);
    }

    // Tenths of a millimetre: 25 typed is 2.5 mm, which shows again as 25; rounding of a
    // stored length to tenths goes to the even neighbour.
    void decimiDiMillimetro() {
        TProcedura w(2);
        w.Scrivi("DistanzaSegniOriz", QStringLiteral("25"));
        QCOMPARE(w.finestra.Schema().Blocco.DistanzaNumeriOriz, 2.5);
        w.Premi("ButtonIndietro");
        w.Premi("ButtonAvanti");
        QCOMPARE(w.Valore("DistanzaSegniOriz"), 25);
        QCOMPARE(InDecimi(0.25), 2);
        QCOMPARE(InDecimi(0.35), 4);
        QCOMPARE(InDecimi(-1.25), -12);
        QCOMPARE(InDecimi(std::numeric_limits<double>::quiet_NaN()), -1000000);
    }

    // Page 1 is read only when it is left; the name keeps 30 characters.
    void paginaUnoLettaAllUscita() {
        TProcedura w;
        w.Scrivi("EditNome", QString(35, u'x'));
        w.C<QSpinBox>("SpinNums")->setValue(90);
        QCOMPARE(w.finestra.Schema().Nome, QString());
        QCOMPARE(w.finestra.Schema().QuantitaNumeri, 49);
        w.Premi("ButtonAvanti");
        QCOMPARE(w.finestra.Schema().Nome, QString(30, u'x'));
        QCOMPARE(w.finestra.Schema().QuantitaNumeri, 90);
    }

    // A position field that holds no whole number is put back at once; the arrows do not go
    // below 0; a sign's name keeps 25 characters.
    void campiDiPosizione() {
        TProcedura w(4);
        w.Scrivi("XPrimaCol", QString());
        QCOMPARE(w.Testo("XPrimaCol"), QStringLiteral("200"));
        QCOMPARE(w.finestra.Schema().PrimaColX, 20.0);
        w.C<QLineEdit>("XPrimaCol")->setText(QStringLiteral("-35"));
        QCOMPARE(w.finestra.Schema().PrimaColX, -3.5);

        w.C<QLineEdit>("XPrimaCol")->setText(QStringLiteral("1"));
        for (int i = 0; i < 3; ++i)
            w.Premi("BtnSin");
        QCOMPARE(w.Testo("XPrimaCol"), QStringLiteral("0"));
        QCOMPARE(w.finestra.Schema().PrimaColX, 0.0);
        w.Premi("BtnGiu");
        QCOMPARE(w.finestra.Schema().PrimaColY, 20.1);
        w.Premi("BtnDesG");
        QCOMPARE(w.finestra.Schema().Segni[0].PosX, 90.1);

        w.Scrivi("editnomesegno", QString(30, u's'));
        QCOMPARE(w.finestra.Schema().Segni[0].Nome, QString(25, u's'));
        // Another sign shows its own fields; the first keeps what was typed.
        w.C<QComboBox>("ComboSegno")->setCurrentIndex(2);
        QCOMPARE(w.Testo("editnomesegno"), QString());
        w.C<QLineEdit>("Editposy")->setText(QStringLiteral("123"));
        QCOMPARE(w.finestra.Schema().Segni[2].PosY, 12.3);
        QCOMPARE(w.finestra.Schema().Segni[0].PosY, 75.0);
    }

    void previewPagina2() {
        TProcedura w(2);
        const QImage& immagine = w.finestra.Anteprima(2);
        QCOMPARE(immagine.size(), QSize(235, 235));
        // Numbers 1, 7 and 49 start at (5, 5), (95, 5) and (95, 95).
        for (const QPoint angolo : {QPoint(5, 5), QPoint(95, 5), QPoint(95, 95)}) {
            QVERIFY(Neri(immagine, QRect(angolo, QSize(12, 12))) > 0);
            QCOMPARE(Neri(immagine, QRect(angolo - QPoint(4, 0), QSize(4, 12))), 0);
            QCOMPARE(Neri(immagine, QRect(angolo - QPoint(0, 4), QSize(12, 4))), 0);
        }
        QCOMPARE(Neri(immagine, QRect(125, 0, 110, 235)), 0); // seven columns, no eighth
    }

    void previewPagina3() {
        TProcedura w(3);
        const QImage& immagine = w.finestra.Anteprima(3);
        QCOMPARE(immagine.size(), QSize(261, 241));
        QList<int> bordi;
        for (int x = 0; x < immagine.width(); ++x)
            if (Nero(immagine, {x, 30}))
                bordi.append(x);
        QCOMPARE(bordi, (QList<int>{2, 40, 77, 114, 152, 190}));
        QList<int> righe;
        for (int y = 0; y < immagine.height(); ++y)
            if (Nero(immagine, {20, y}))
                righe.append(y);
        QCOMPARE(righe, (QList<int>{8, 53, 98}));
    }

    void previewPagina4() {
        TProcedura w(4);
        w.Scrivi("editnomesegno", QStringLiteral("Jolly"));
        const QImage& immagine = w.finestra.Anteprima(4);
        QCOMPARE(immagine.size(), QSize(259, 259));
        // Block 1 number 1, block 5 number 7, sign 1: 3 x 3 pixels from their corners.
        for (const QPoint angolo : {QPoint(36, 36), QPoint(237, 36), QPoint(155, 130)}) {
            QCOMPARE(Neri(immagine, QRect(angolo, QSize(3, 3))), 9);
            QCOMPARE(Neri(immagine, QRect(angolo - QPoint(1, 1), QSize(5, 5))), 9);
        }
        auto* scritta = w.C<QLabel>("LScritta");
        QVERIFY(scritta->isVisible());
        QCOMPARE(scritta->pos(), QPoint(138, 104)); // 80 and 60 mm at 1.7 pixels per mm, + 2
        QCOMPARE(scritta->text(), QString::fromUtf8("Schedina Nº XX"));
        QCOMPARE(w.C<QLabel>("Image4")->geometry(), QRect(4, 4, 259, 259));
        w.C<QCheckBox>("CheckScritta")->setChecked(false);
        QVERIFY(!scritta->isVisible());
        QVERIFY(!w.finestra.Schema().StampaLaScritta);
    }

    // The page 4 preview of a stored layout whose boxes have no positive size: nothing black,
    // where a negative or NaN size filled the area left of every cell, or a whole band.
    void previewScatoleSenzaEstensione_data() {
        QTest::addColumn<double>("larghezza");
        QTest::addColumn<double>("altezza");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("larghezza negativa") << -1.8 << 1.8;
        QTest::newRow("altezza negativa") << 1.8 << -5.0;
        QTest::newRow("larghezza NaN") << nan << 1.8;
        QTest::newRow("altezza NaN") << 1.8 << nan;
    }
    void previewScatoleSenzaEstensione() {
        QFETCH(double, larghezza);
        QFETCH(double, altezza);
        TFormEditSchema finestra;
        finestra.Schema().Blocco.LarghezzaQuadratino = larghezza;
        finestra.Schema().Blocco.AltezzaQuadratino = altezza;
        finestra.Schema().Segni[0].Nome = QStringLiteral("Jolly");
        finestra.Pagina = 4;
        finestra.show();
        const QImage& immagine = finestra.Anteprima(4);
        QCOMPARE(immagine.size(), QSize(259, 259));
        QCOMPARE(Neri(immagine), 0);
    }

    // Opened on page 4, as printer calibration opens it.
    void apertaSullaPagina4() {
        TProcedura w(4);
        QVERIFY(w.C<QWidget>("PanelW4")->isVisible());
        QVERIFY(w.C<QPushButton>("ButtonIndietro")->isEnabled());
        QVERIFY(w.C<QPushButton>("TestBtn")->isEnabled());
        QVERIFY(!w.C<QPushButton>("ButtonAvanti")->isEnabled());
        w.Premi("ButtonIndietro");
        QVERIFY(w.C<QWidget>("PanelW3")->isVisible());
    }

    void okEAnnulla() {
        {
            TProcedura w;
            w.Scrivi("EditNome", QStringLiteral("Lotto"));
            w.Premi("OK");
            QVERIFY(w.finestra.Confermato);
            QCOMPARE(w.finestra.Schema().Nome, QStringLiteral("Lotto"));
        }
        TProcedura w;
        QTest::keyClick(&w.finestra, Qt::Key_Escape);
        QVERIFY(!w.finestra.Confermato);
        QVERIFY(!w.finestra.isVisible());
    }

    // Enter in the name field goes on to the quantity of numbers and confirms nothing.
    void invioNelNomeVaAvanti() {
        TProcedura w;
        w.finestra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.finestra));
        w.Scrivi("EditNome", QStringLiteral("Lotto"));
        QTest::keyClick(w.C<QLineEdit>("EditNome"), Qt::Key_Return);
        QVERIFY(w.finestra.isVisible());
        QVERIFY(!w.finestra.Confermato);
        QCOMPARE(QApplication::focusWidget(), w.C<QSpinBox>("SpinNums"));
        // Enter there presses OK, as in any field of a dialog.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(w.finestra.Confermato);
        QCOMPARE(w.finestra.Schema().Nome, QStringLiteral("Lotto"));
    }

    // No game is confirmed without a name: OK, from any page, says so and goes back to the
    // name field.
    void nomeRichiesto_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("pagina");
        QTest::addColumn<bool>("confermato");
        QTest::newRow("vuoto") << "" << 1 << false;
        QTest::newRow("solo blank") << "   " << 1 << false;
        QTest::newRow("vuoto, dalla pagina 4") << "" << 4 << false;
        QTest::newRow("con un nome") << "Lotto" << 1 << true;
        QTest::newRow("con un nome, dalla pagina 4") << "Lotto" << 4 << true;
    }
    void nomeRichiesto() {
        QFETCH(QString, nome);
        QFETCH(int, pagina);
        QFETCH(bool, confermato);
        TRegistroAvvisi avvisi;
        TFormEditSchema finestra;
        finestra.Schema().Nome = nome;
        finestra.Pagina = pagina;
        finestra.show();
        finestra.findChild<QPushButton*>("OK")->click();
        QCOMPARE(finestra.Confermato, confermato);
        QCOMPARE(finestra.isVisible(), !confermato);
        QCOMPARE(avvisi.Messaggi,
                 confermato ? QStringList() : QStringList{"Scrivere il nome del gioco."});
        if (!confermato) {
            QCOMPARE(finestra.Pagina, 1);
            QVERIFY(finestra.findChild<QWidget*>("PanelW1")->isVisible());
            QCOMPARE(finestra.focusWidget(), finestra.findChild<QWidget*>("EditNome"));
        }
    }

    // The test print of a default layout: 10 x 49 boxes, one per named sign, the caption.
    void stampaDiProva() {
        TProcedura w(4);
        w.Scrivi("editnomesegno", QStringLiteral("Jolly"));
        // The default caption covers part of row 2 of the blocks: here it stands below them.
        w.C<QLineEdit>("EScrittaY")->setText(QStringLiteral("1500"));
        auto pagine = std::make_shared<TPagineImmagine>(300);
        w.finestra.CreaStampante = [pagine] { return pagine; };
        w.Premi("TestBtn");
        QCOMPARE(pagine->Pagine().size(), std::size_t(1));
        int altro = 0;
        const auto rettangoli = Rettangoli(pagine->Pagine().front(), &altro);
        // 1.8 mm at 300 dpi, truncated at both edges: 21 or 22 pixels a side. Letters of the
        // caption may hold smaller solid strokes.
        int caselle = 0;
        for (auto r = rettangoli.cbegin(); r != rettangoli.cend(); ++r)
            if (r.key().first >= 21 && r.key().first <= 22 && r.key().second >= 21 &&
                r.key().second <= 22)
                caselle += r.value();
        QCOMPARE(caselle, 10 * 49 + 1);
        QVERIFY(altro > 5); // the letters of "Schedina Nº XX"
        QVERIFY(!pagine->LavoroInCorso());
    }

    // A printer that fails: its error in an error box, and the wizard stays open.
    void stampanteGuasta() {
        TProcedura w(2);
        w.finestra.CreaStampante = []() -> std::shared_ptr<TSuperficieStampa> {
            throw EErroreStampa(QStringLiteral("Nessuna stampante"));
        };
        QString testo;
        RispondiAlProssimoModale(Premi(QMessageBox::Ok, &testo));
        w.Premi("TestBtn");
        QCOMPARE(testo, QStringLiteral("Nessuna stampante"));
        QVERIFY(w.finestra.isVisible());
    }
};

QTEST_MAIN(TestFormEditSchema)
#include "tst_form_edit_schema.moc"
