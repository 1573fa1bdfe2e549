/*
 * Drives the real main window of a lottery program with clicks, keys and queued dialog answers,
 * and checks what the player sees and what lands on disk. Each test builds a TBanco, writes
 * catalogue files under its own folder, and then calls Apri, because the window takes its
 * catalogue, game and settings from what is already there. Dialogs are modal and run inside the
 * click that opens them, so RispondiInSequenza has to queue the answers before Premi is called.
 * The selected system is the global SistemaSelezionato, which TBanco resets so that no test
 * inherits the choice of the one before.
 */
#include "base/Caratteri.h"
#include "controls/GrigliaTesti.h"
#include "controls/LCasSelector.h"
#include "controls/SelGrid.h"
#include "finestre/AvvisiFinestre.h"
#include "finestre/FinestraAiuto.h"
#include "layouts/GestoreSchemi.h"
#include "printing/FormStampaSchedine.h"
#include "support/CartellaProva.h"
#include "support/DiscoPieno.h"
#include "support/Figlio.h"
#include "support/Modali.h"
#include "systems/Colonne.h"
#include "ui/FormPrincipale.h"
#include "ui/FormVisualizzaComb.h"

#include <QComboBox>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>

namespace {

// Builds one ten-byte catalogue record: the positions fill the first bytes and the rest stay zero.
// {1, 2, 3, 4, 5, 6} gives six used bytes and four zero ones. The list may hold at most ten
// positions, each small enough for one byte.
QByteArray Record(std::initializer_list<int> posizioni) {
    QByteArray r(10, '\0');
    int i = 0;
    for (int p : posizioni)
        r[i++] = static_cast<char>(p);
    return r;
}

// The main window on a program folder of its own, shown as the player meets it.
class TBanco {
public:
    TBanco() {
        // The notices object is handed over by address, so it has to outlive every use of it; the
        // destructor puts the null pointer back before the member is destroyed.
        ImpostaAvvisi(&avvisi_);
        // This global survives from one test to the next. Without the reset, a test that ended on
        // system 24 would make the next window start on a row its catalogue may not have.
        SistemaSelezionato = 0;
    }
    ~TBanco() {
        // Teardown runs in the reverse order of Apri: the window goes first, then the scheme
        // manager that was created before it. The folder and the notices are members, so they
        // still exist while the window is being destroyed. If Apri was never called the pointer is
        // null and the delete does nothing.
        delete finestra;
        RilasciaGestoreSchemi();
        ImpostaAvvisi(nullptr);
    }

    // `quanti` systems named 10F5R.cmb, 11F5R.cmb, ... in game K, each of `record` combinations
    // over positions 1..6.
    void Catalogo(int K, int quanti, int record = 1, int primo = 10) {
        // The first number in a name is the count of numbers the system plays and the second is K
        // - 1. Catalogo(6, 3) writes 10F5R.cmb, 11F5R.cmb and 12F5R.cmb, so system i plays primo +
        // i numbers. Many expected values below come from this sum.
        for (int i = 0; i < quanti; ++i)
            Sistema(K, QStringLiteral("%1F%2R.cmb").arg(primo + i).arg(K - 1), record);
    }
    // Writes the file into the folder of game K as bare ten-byte records with no header, so its
    // size is 10 * record. The positions are 1 to 6 whatever K and the name say, which shows that
    // the number of boxes is taken from the name and not from the data.
    void Sistema(int K, const QString& nome, int record) {
        QByteArray dati;
        for (int i = 0; i < record; ++i)
            dati += Record({1, 2, 3, 4, 5, 6});
        cartella.Scrivi(QStringLiteral("Pick%1/").arg(K) + nome, dati);
    }
    // Catalogue, scheme and marker files must be written before this call. The manager has to
    // exist before the window, which shows the current game's name as soon as it opens. QVERIFY
    // returns only from this helper, so a window that is not exposed marks the test as failed but
    // does not stop the caller.
    void Apri() {
        CreaGestoreSchemi();
        finestra = new TFormPrincipale;
        finestra->show();
        QVERIFY(QTest::qWaitForWindowExposed(finestra));
    }

    // The search starts from the present window at each call. A test can therefore destroy the
    // window, call Apri again and go on using the same accessors, but must not keep a control
    // pointer across the two.
    template <class T> T* Controllo(const char* nome) const { return Figlio<T>(finestra, nome); }
    TSelGrid* Griglia() const { return Controllo<TSelGrid>("SelGrid"); }
    QScrollBar* Barra() const { return Controllo<QScrollBar>("ScrollBar"); }
    TLCasSelector* Caselle() const { return Controllo<TLCasSelector>("Caselle"); }
    QComboBox* Combo() const { return Controllo<QComboBox>("ComboPick"); }
    // The row is counted on the visible page, not in the catalogue: the system clicked is the
    // scroll bar's value plus the row, so with the bar at 40 row 3 is system 43. CellRect takes
    // the column first.
    void Clic(int riga, int colonna = 0) {
        QTest::mouseClick(Griglia(), Qt::LeftButton, {},
                          Griglia()->CellRect(colonna, riga).center());
    }
    // Setting the index from code does not emit activated, which Qt keeps for a choice made by the
    // user. It is emitted by hand so that the window's reaction to a player's choice runs too.
    void ScegliGioco(int indice) {
        Combo()->setCurrentIndex(indice);
        emit Combo()->activated(indice);
    }
    // The rows whose three cells are marked.
    QList<int> RigheMarcate() const {
        // The page shows 19 rows. A row marked in only one or two of its cells is left out, so a
        // comparison with {5} fails both when row 5 is half marked and when another row is fully
        // marked.
        QList<int> righe;
        for (int r = 0; r < 19; ++r)
            if (Griglia()->Selezione().Marcata(0, r) && Griglia()->Selezione().Marcata(1, r) &&
                Griglia()->Selezione().Marcata(2, r))
                righe.append(r);
        return righe;
    }
    // Boxes are counted from 1 and the list from 0. The list must not be longer than the number of
    // boxes now shown; a shorter one leaves the remaining boxes as they were.
    void Numeri(const QList<int>& numeri) {
        for (int k = 1; k <= numeri.size(); ++k)
            Caselle()->Casella(k)->setText(QString::number(numeri[k - 1]));
    }
    // click() returns only when the button's handler has finished, including any modal dialog it
    // ran. What the handler changed can therefore be checked on the very next line.
    void Premi(const char* pulsante) { Controllo<QPushButton>(pulsante)->click(); }

    TCartellaProva cartella;
    // Owned by this class and deleted in the destructor. A test that deletes it early to imitate a
    // second run has to set it to null or open a new window.
    TFormPrincipale* finestra = nullptr;

private:
    TAvvisiFinestre avvisi_;
};

} // namespace

// Qt Test calls the private slots one after another, and a slot with the same name plus _data
// supplies the rows for which its test is repeated. Every test makes its own TBanco, so none
// depends on the order in which they run.
class TestPrincipale : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, so the substitutions are in place before any window is
    // built and measured.
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    void statoIniziale() {
        TBanco b;
        b.Catalogo(6, 3);
        // The scheme is saved before Apri because the manager is created there. A scheme stored
        // later would not be behind the name that LabelGioco shows at start-up.
        TGestoreSchemiSchedine store;
        store.Schemi.push_back(std::make_unique<TSchemaSchedina>());
        store.Schemi.back()->Nome = QStringLiteral("Lotto Italia");
        QVERIFY(store.Salva(FileSchemi()));
        b.Apri();
        QCOMPARE(b.finestra->windowTitle(), QStringLiteral("Tornamatica 1.0 - Noname.Tnm"));
        // 640 x 472 with frame and title, and the column of added commands on the right.
        QCOMPARE(b.finestra->size(), QSize(632 + TFormPrincipale::LarghezzaStrumenti, 445));
        // The combo index is the game minus 5: index 0 is Pick 5, 1 is Pick 6 and 2 is Pick 7. The
        // window starts on index 1, which is why most tests fill the catalogue of game 6.
        QCOMPARE(b.Combo()->currentIndex(), 1);
        QCOMPARE(b.Combo()->count(), 3);
        QCOMPARE(b.Combo()->itemText(2), QStringLiteral("Pick 7"));
        QCOMPARE(SistemaSelezionato, 0);
        QCOMPARE(b.RigheMarcate(), QList<int>{0});
        QCOMPARE(b.Controllo<QLabel>("LabelSug")->text(), QStringLiteral("Inserire 10 Numeri"));
        QCOMPARE(b.Controllo<QLabel>("LabelGioco")->text(), QStringLiteral("Lotto Italia"));
        QCOMPARE(b.Controllo<QLabel>("LabelVis")->text(), QStringLiteral("Tipo di sistemi"));
        QCOMPARE(b.Caselle()->TotaleNumeri(), 10);
        // The three cells of the first row come from 10F5R.cmb: 10 numbers, the "5" and "6" of a
        // Pick 6 system, and the single record of the file, padded on the left to five characters.
        QCOMPARE(b.Griglia()->Cells(0, 0), QStringLiteral("10"));
        QCOMPARE(b.Griglia()->Cells(1, 0), QStringLiteral("\"5\" con 6 numeri"));
        QCOMPARE(b.Griglia()->Cells(2, 0), QStringLiteral("    1"));
        QCOMPARE(b.Griglia()->ColWidths(0), 52);
        QCOMPARE(b.Griglia()->ColWidths(1), 185);
        QCOMPARE(b.Griglia()->ColWidths(2), 46);
        // Every control at its place.
        QCOMPARE(b.Controllo<QPushButton>("BtnVisualizza")->geometry(), QRect(11, 61, 123, 29));
        QCOMPARE(b.Controllo<QPushButton>("BtnChiudi")->text(), QStringLiteral("Esci"));
        QCOMPARE(b.Griglia()->geometry(), QRect(6, 152, 289, 277));
        QCOMPARE(b.Barra()->geometry(), QRect(294, 152, 16, 277));
        QCOMPARE(b.Controllo<QPushButton>("BtnAzzera")->geometry(), QRect(210, 199, 85, 29));
        // The added commands stand right of every panel of the seed.
        const QWidget* strumenti = b.Controllo<QFrame>("PanelStrumenti");
        QCOMPARE(strumenti->x(), 634);
        QCOMPARE(b.Controllo<QPushButton>("BtnAnalisi")->parentWidget(), strumenti);
        QCOMPARE(b.Controllo<QPushButton>("BtnControlla")->parentWidget(), strumenti);
    }
    void senzaGiocoEtichettaVuota() {
        TBanco b;
        // No scheme file is written here, so there is no game to name and the label must be empty.
        b.Catalogo(6, 1);
        b.Apri();
        QCOMPARE(b.Controllo<QLabel>("LabelGioco")->text(), QString());
    }
    // Without a game the ticket dialog offers the game dialog: the game described and chosen
    // there is the main window's game too once the ticket dialog closes.
    // A game described and chosen from a window the main window opened (the ticket dialog,
    // or the conditions window through its print) is the main window's game once it closes.
    void giocoSceltoDallaStampa_data() {
        QTest::addColumn<QString>("pulsante");
        QTest::newRow("Stampa Sistema") << QStringLiteral("BtnStampaRid");
        QTest::newRow("Condizioni") << QStringLiteral("BtnCondizioni");
    }
    void giocoSceltoDallaStampa() {
        QFETCH(QString, pulsante);
        TBanco b;
        b.Catalogo(6, 1);
        b.Apri();
        b.Numeri({7, 3, 45, 12, 90, 21, 33, 8, 60, 15});
        // The question mark is a value the label never shows. If the answer below did not run, the
        // comparison with an empty text would fail instead of passing by chance.
        QString gioco = QStringLiteral("?");
        // Runs while the window opened by the button is still up. It changes the shared scheme
        // manager as the game dialog would, and reads the label before closing to show that the
        // main window updates only after the window has closed.
        RispondiInSequenza({[&](QWidget* modale) {
            QVERIFY(modale != b.finestra);
            // What the game dialog leaves behind: a game described and made the current one.
            GestoreSchemi().Schemi.push_back(std::make_unique<TSchemaSchedina>());
            GestoreSchemi().Schemi.back()->Nome = QStringLiteral("Lotto Italia");
            // Index 0 is right because the manager starts empty in this test, so the scheme just
            // added is the first one.
            GestoreSchemi().Corrente = 0;
            gioco = b.Controllo<QLabel>("LabelGioco")->text();
            modale->close();
        }});
        // The Latin-1 copy is a temporary that lives until the end of this statement, so the
        // pointer stays valid for the whole click, dialogs included.
        b.Premi(pulsante.toLatin1().constData());
        QCOMPARE(gioco, QString()); // none while the window was open
        QCOMPARE(b.Controllo<QLabel>("LabelGioco")->text(), QStringLiteral("Lotto Italia"));
    }
    // A game's name wider than its label ends in an ellipsis inside the label, whole in the
    // tooltip; a name that fits has no tooltip.
    void nomeDelGiocoLungo() {
        TBanco b;
        b.Catalogo(6, 1);
        const QString nome = QStringLiteral("Superenalotto del sabato sera"); // 29 of its 30
        TGestoreSchemiSchedine store;
        store.Schemi.push_back(std::make_unique<TSchemaSchedina>());
        store.Schemi.back()->Nome = nome;
        QVERIFY(store.Salva(FileSchemi()));
        b.Apri();
        const QLabel* etichetta = b.Controllo<QLabel>("LabelGioco");
        QVERIFY(etichetta->text() != nome);
        QVERIFY(etichetta->text().endsWith(QChar(0x2026)));
        // The shortened text is measured with the label's own font, so the check holds whatever
        // font the machine supplies.
        QVERIFY(etichetta->fontMetrics().horizontalAdvance(etichetta->text()) <=
                etichetta->width());
        QCOMPARE(etichetta->toolTip(), nome);
    }
    void catalogoVuoto() {
        TBanco b;
        // The folder exists but holds no system, so the catalogue is empty rather than absent.
        QDir().mkpath(b.cartella.Percorso("Pick6"));
        b.Apri();
        QCOMPARE(b.Caselle()->TotaleNumeri(), 0);
        QCOMPARE(b.Controllo<QLabel>("LabelSug")->text(), QString());
        b.Premi("BtnVisualizza"); // nothing to develop: nothing happens
        b.Premi("BtnSalvaCol");
        b.Premi("BtnSalva");
        // No answer was queued for the three buttons. A dialog that ran its own loop would have
        // kept Premi from returning, and one that was only shown would be found here.
        QVERIFY(!QApplication::activeModalWidget());
        // Row 0 is empty, so the click selects nothing. The value 0 stays as it was set at the
        // start and does not mean that a system exists.
        b.Clic(0);
        QCOMPARE(SistemaSelezionato, 0);
    }

    void catalogoDi25() {
        TBanco b;
        b.Catalogo(6, 25);
        b.Apri();
        QCOMPARE(b.Barra()->minimum(), 0);
        // With 19 rows on a page, 25 systems leave 25 - 19 = 6 steps to scroll.
        QCOMPARE(b.Barra()->maximum(), 6);
        QCOMPARE(b.Barra()->pageStep(), 10);
        b.Barra()->setValue(6);
        QCOMPARE(b.Griglia()->Cells(0, 0), QStringLiteral("16"));  // system 6
        QCOMPARE(b.Griglia()->Cells(0, 18), QStringLiteral("34")); // system 24
        QVERIFY(b.RigheMarcate().isEmpty());                       // system 0 is above the page
        b.Clic(18);
        // Row 18 with the bar at 6 is system 24, and its file 34F5R.cmb asks for 10 + 24 = 34
        // boxes.
        QCOMPARE(SistemaSelezionato, 24);
        QCOMPARE(b.RigheMarcate(), QList<int>{18});
        QCOMPARE(b.Caselle()->TotaleNumeri(), 34);
        b.Barra()->setValue(0);
        // The page step of 10 would go from 0 to 10, beyond the maximum of 6.
        b.Barra()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(b.Barra()->value(), 6); // a large step, held to the range
    }
    void catalogoDi12() {
        TBanco b;
        b.Catalogo(6, 12);
        b.Apri();
        // Twelve systems fit on one page, so the bar has no range and rows 12 to 18 must be blank
        // in all three columns.
        QCOMPARE(b.Barra()->maximum(), 0);
        for (int r = 12; r < 19; ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(b.Griglia()->Cells(c, r), QString());
        // System 5 is 15F5R.cmb, hence the 15 boxes at the end. The click on row 15 that follows
        // must leave selection, marks and boxes alone.
        b.Clic(5);
        QCOMPARE(SistemaSelezionato, 5);
        b.Clic(15, 1); // an empty row
        QCOMPARE(SistemaSelezionato, 5);
        QCOMPARE(b.RigheMarcate(), QList<int>{5});
        QCOMPARE(b.Caselle()->TotaleNumeri(), 15);
    }
    void cambioDiGiocoDaPosizione40() {
        TBanco b;
        b.Catalogo(6, 60);
        b.Catalogo(7, 30);
        b.Apri();
        // Sixty systems allow positions up to 41, so 40 is accepted and row 3 is system 43. Pick 7
        // has neither that position nor that system, which is what the change of game has to cope
        // with.
        b.Barra()->setValue(40);
        b.Clic(3);
        QCOMPARE(SistemaSelezionato, 43);
        b.ScegliGioco(2);
        QCOMPARE(b.Barra()->value(), 11); // 30 - 19
        QCOMPARE(b.Barra()->maximum(), 11);
        // The selection goes back to 0 while the bar stays as far down as the shorter catalogue
        // allows. System 0 is above the page, so no row is marked, and the first row shows system
        // 11, which plays 10 + 11 = 21 numbers.
        QCOMPARE(SistemaSelezionato, 0);
        QVERIFY(b.RigheMarcate().isEmpty());
        QCOMPARE(b.Griglia()->Cells(0, 0), QStringLiteral("21"));
        QCOMPARE(b.Griglia()->Cells(1, 0), QStringLiteral("\"6\" con 7 numeri"));
        QCOMPARE(b.Caselle()->TotaleNumeri(), 10); // system 0 of Pick 7
    }
    void geometrieDelleCaselle_data() {
        QTest::addColumn<int>("numeri");
        QTest::addColumn<int>("perRiga");
        QTest::addColumn<QSize>("casella");
        QTest::addColumn<int>("alto");
        // The rows sit on both sides of each change of layout. 59 numbers at 8 to a row need 8
        // rows; from 60 on there are 10 to a row, so 70 numbers fill 7 rows and 71 start the
        // eighth.
        QTest::newRow("59") << 59 << 8 << QSize(31, 20) << 25;
        QTest::newRow("60") << 60 << 10 << QSize(26, 19) << 40;
        QTest::newRow("70") << 70 << 10 << QSize(26, 19) << 40;
        // An eighth row would reach "Azzera": the rows start higher and close up.
        QTest::newRow("71") << 71 << 10 << QSize(26, 18) << 25;
        QTest::newRow("90") << 90 << 10 << QSize(26, 18) << 25;
    }
    void geometrieDelleCaselle() {
        QFETCH(int, numeri);
        QFETCH(int, perRiga);
        QFETCH(QSize, casella);
        QFETCH(int, alto);
        TBanco b;
        // The file name alone sets the number of boxes: the record inside uses only positions 1 to
        // 6 even for 90 numbers.
        b.Sistema(6, QStringLiteral("%1F5R.cmb").arg(numeri), 1);
        b.Apri();
        QCOMPARE(b.Caselle()->TotaleNumeri(), numeri);
        QCOMPARE(b.Caselle()->NumeriPerRiga(), perRiga);
        QCOMPARE(b.Caselle()->Casella(1)->size(), casella);
        QCOMPARE(b.Caselle()->y(), alto);
        QCOMPARE(b.Caselle()->NumFisse(), 0);
    }
    // With every system size from 1 to 90 numbers each box lies whole inside its panel, clear
    // of "Azzera", and nothing covers any part of it.
    void caselleMaiCoperte() {
        TBanco b;
        b.Catalogo(6, 90, 1, 1); // 1F5R.cmb to 90F5R.cmb
        b.Apri();
        auto* pannello = b.Controllo<QFrame>("Panel2");
        const QRect azzera = b.Controllo<QPushButton>("BtnAzzera")->geometry();
        // Collects the sizes actually met, so the loop need not know in what order the catalogue
        // lists the files. The final count of 90 proves that no size was skipped or seen twice.
        QSet<int> provate;
        for (int p = 0; p < 90; ++p) {
            // The maximum is 90 - 19 = 71. Up to p = 71 the system wanted is on row 0; after that
            // the bar stays at 71 and the row grows, so p = 89 is clicked on row 18.
            b.Barra()->setValue(p); // held to its maximum
            b.Clic(p - b.Barra()->value());
            const int numeri = b.Caselle()->TotaleNumeri();
            provate.insert(numeri);
            for (int k = 1; k <= numeri; ++k) {
                TLEditNum* casella = b.Caselle()->Casella(k);
                // A box's own position is relative to the selector that holds it. It is converted
                // to the panel's coordinates, in which "Azzera" and childAt are expressed as well.
                const QRect r(casella->mapTo(pannello, QPoint(0, 0)), casella->size());
                QVERIFY2(pannello->contentsRect().contains(r),
                         qPrintable(QStringLiteral("%1 numeri, casella %2").arg(numeri).arg(k)));
                QVERIFY2(!r.intersects(azzera),
                         qPrintable(QStringLiteral("%1 numeri, casella %2").arg(numeri).arg(k)));
                // The corners of a QRect are its outermost pixels, still inside the box. childAt
                // gives the widget on top at each point, so a neighbour overlapping by a single
                // pixel at a corner is noticed.
                for (const QPoint punto :
                     {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()})
                    QCOMPARE(pannello->childAt(punto), casella);
            }
        }
        QCOMPARE(provate.size(), 90);
    }

    // With 90 numbers every box can be clicked and typed into.
    void novantaCaselleCliccate() {
        TBanco b;
        b.Sistema(6, QStringLiteral("90F5R.cmb"), 1);
        b.Apri();
        // The application has a focus widget only while one of its windows is active, so the focus
        // checks below need the window activated first.
        b.finestra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.finestra));
        QCOMPARE(b.Caselle()->TotaleNumeri(), 90);
        for (int k = 1; k <= 90; ++k) {
            TLEditNum* casella = b.Caselle()->Casella(k);
            const QPoint centro = casella->mapTo(b.finestra, casella->rect().center());
            // The click goes to whatever widget is found under the point, not straight to the box.
            // A box hidden beneath another widget would otherwise still receive the event and
            // pass.
            QWidget* sotto = b.finestra->childAt(centro);
            QCOMPARE(sotto, casella);
            QTest::mouseClick(sotto, Qt::LeftButton, {}, sotto->mapFrom(b.finestra, centro));
            QCOMPARE(QApplication::focusWidget(), casella);
            // Box 1 gets 90 and box 90 gets 1. All the values differ, so a number typed into the
            // wrong box shows up when the combination is read back.
            QTest::keyClicks(casella, QString::number(91 - k));
        }
        TCombinazione numeri(0);
        QVERIFY(b.Caselle()->AcquisisceCombinazione(numeri));
        QCOMPARE(numeri.Totale, qint16(90));
        for (int k = 1; k <= 90; ++k)
            QCOMPARE(numeri.Numero(k), qint16(91 - k));
    }

    void clicSuRigaNV() {
        TBanco b;
        b.Catalogo(6, 2);
        // This name has no numbers in the form the others have. The file is still listed, after
        // the two regular systems, but its row shows NV and cannot be chosen.
        b.Sistema(6, QStringLiteral("AB.cmb"), 1);
        b.Apri();
        QCOMPARE(b.Griglia()->Cells(0, 2), QStringLiteral("NV"));
        b.Clic(1);
        QCOMPARE(SistemaSelezionato, 1);
        // The click falls on the third column, so the refusal covers the whole row and not only
        // its first cell. System 1 and its 11 boxes stay in place.
        b.Clic(2, 2);
        QCOMPARE(SistemaSelezionato, 1);
        QCOMPARE(b.RigheMarcate(), QList<int>{1});
        QCOMPARE(b.Caselle()->TotaleNumeri(), 11);
    }
    void clicDestroNonSeleziona() {
        TBanco b;
        b.Catalogo(6, 4);
        b.Apri();
        // Clic sends the left button, so the event is sent directly here. Row 2 holds a real
        // system, which means that only the button can be the reason for the unchanged selection.
        QTest::mouseClick(b.Griglia(), Qt::RightButton, {}, b.Griglia()->CellRect(0, 2).center());
        QCOMPARE(SistemaSelezionato, 0);
    }

    void azzeraPoiVisualizza() {
        TBanco b;
        b.Catalogo(6, 1);
        b.Apri();
        b.Numeri({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        b.Premi("BtnAzzera");
        for (int k = 1; k <= 10; ++k)
            QCOMPARE(b.Caselle()->Casella(k)->text(), QString());
        QString messaggio;
        // Queued before the button is pressed, because the message box opens and waits inside the
        // click. Its text is copied out before it is dismissed.
        RispondiInSequenza({Premi(QMessageBox::Ok, &messaggio)});
        b.Premi("BtnVisualizza");
        QCOMPARE(messaggio, QStringLiteral("Non sono stati inseriti tutti i numeri."));
    }
    void visualizzaSistema() {
        TBanco b;
        // The second record gives the expected lines below. Positions 2, 5, 7, 8, 9 and 10 of the
        // typed numbers are 3, 90, 33, 8, 60 and 15, which are shown in ascending order as 3 8 15
        // 33 60 90.
        b.cartella.Scrivi("Pick6/10F5R.cmb",
                          Record({1, 2, 3, 4, 5, 6}) + Record({2, 5, 7, 8, 9, 10}));
        b.Apri();
        b.Numeri({7, 3, 45, 12, 90, 21, 33, 8, 60, 15});
        QStringList righe;
        RispondiInSequenza({[&](QWidget* modale) {
            auto* visualizza = qobject_cast<TFormVisualizzaComb*>(modale);
            QVERIFY(visualizza);
            QCOMPARE(visualizza->Colonne.Conteggio(), 2);
            auto* griglia = visualizza->findChild<TGrigliaTesti*>("Grid");
            // The cells are copied while the viewer is open. Rows 1 and 2 hold the two
            // combinations and row 3 must be empty, so an extra combination would be seen.
            righe << griglia->Cells(1, 1) << griglia->Cells(1, 2) << griglia->Cells(1, 3);
            visualizza->close();
        }});
        b.Premi("BtnVisualizza");
        QCOMPARE(righe, (QStringList{" 3  7 12 21 45 90 ", " 3  8 15 33 60 90 ", ""}));
    }
    void sistemaMancanteAllaVisualizzazione() {
        TBanco b;
        b.Catalogo(6, 1);
        b.Apri();
        // Removed after the window has listed it, so the system is still selected and has its ten
        // boxes. The failure comes only when its file is read to develop the combinations.
        QFile::remove(b.cartella.Percorso("Pick6/10F5R.cmb"));
        b.Numeri({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QString messaggio;
        QMessageBox::Icon icona = QMessageBox::NoIcon;
        RispondiInSequenza({[&](QWidget* modale) {
            auto* box = qobject_cast<QMessageBox*>(modale);
            QVERIFY(box); // the error box, no viewer
            messaggio = box->text();
            icona = box->icon();
            box->accept();
        }});
        b.Premi("BtnVisualizza");
        QCOMPARE(icona, QMessageBox::Critical);
        QVERIFY(messaggio.contains("10F5R.cmb"));
    }

    void salvaECarica() {
        TBanco b;
        b.Catalogo(6, 3);
        b.Catalogo(7, 4);
        b.Catalogo(5, 2);
        b.Apri();
        b.ScegliGioco(2);
        b.Clic(2);
        QCOMPARE(SistemaSelezionato, 2);
        // Twelve numbers, because row 2 of Pick 7 is 12F6R.cmb. None of them equals its own
        // position, so saving positions instead of numbers would be detected.
        const QList<int> numeri = {5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49};
        b.Numeri(numeri);
        const QString file = b.cartella.Percorso("gioco.Tnm");
        QString titoloDialogo;
        RispondiInSequenza({ScegliFile(file, &titoloDialogo)});
        b.Premi("BtnSalva");
        QCOMPARE(titoloDialogo, QStringLiteral("Salva Sistema"));
        QCOMPARE(b.finestra->windowTitle(), QStringLiteral("Tornamatica 1.0 - gioco.Tnm"));
        const QByteArray dati = b.cartella.Leggi("gioco.Tnm");
        // The file has a fixed length: 8 bytes of header, 256 for the name, 2 for the count, 200
        // for the numbers and 256 for the name again, which makes 722. Every saved play has this
        // size, however many numbers it holds.
        QCOMPARE(dati.size(), 722);
        // Integers are stored with the low byte first. The second group of four bytes is the combo
        // index of the game, here 2 for Pick 7.
        QCOMPARE(dati.left(8), QByteArray::fromHex("6400000002000000"));
        // The name field is a length byte followed by the characters, then zeros up to its end: 8
        // + 1 + 9 = 18, and the 246 zero bytes checked from there reach offset 264.
        QCOMPARE(int(dati.at(8)), 9); // "12F6R.cmb"
        QCOMPARE(dati.mid(9, 9), QByteArray("12F6R.cmb"));
        QCOMPARE(dati.mid(18, 246), QByteArray(246, '\0'));
        // The count takes two bytes, 0c 00 for 12, and so does each number after it: 05 00 09 00
        // are the first two, 5 and 9. Their area runs from 266 to 466, where the second copy of
        // the name field begins.
        QCOMPARE(dati.mid(264, 2), QByteArray::fromHex("0c00"));
        QCOMPARE(dati.mid(266, 4), QByteArray::fromHex("05000900"));
        QCOMPARE(dati.mid(466, 256), dati.mid(8, 256));

        // Back to another game and other numbers, then the play is loaded again.
        b.ScegliGioco(0);
        b.Premi("BtnAzzera");
        QCOMPARE(SistemaSelezionato, 0);
        RispondiInSequenza({ScegliFile(file, &titoloDialogo)});
        b.Premi("BtnCarica");
        QCOMPARE(titoloDialogo, QStringLiteral("Carica Sistema"));
        // Loading has to restore the game first, then the system in that game's catalogue, then
        // its numbers, since the number of boxes depends on the system.
        QCOMPARE(b.Combo()->currentIndex(), 2);
        QCOMPARE(SistemaSelezionato, 2);
        QCOMPARE(b.RigheMarcate(), QList<int>{2});
        QCOMPARE(b.Caselle()->TotaleNumeri(), 12);
        for (int k = 1; k <= 12; ++k)
            QCOMPARE(b.Caselle()->Casella(k)->text(), QString::number(numeri[k - 1]));
        QCOMPARE(b.finestra->windowTitle(), QStringLiteral("Tornamatica 1.0 - gioco.Tnm"));
    }
    void caricaSistemaNonPiuNelCatalogo() {
        TBanco b;
        b.Catalogo(6, 5);
        b.Apri();
        b.Clic(4);
        b.Numeri({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
        const QString file = b.cartella.Percorso("gioco.Tnm");
        RispondiInSequenza({ScegliFile(file)});
        b.Premi("BtnSalva");
        // The window listed this file at start-up, so the loading has to look at the folder again
        // to find out that the saved system is gone.
        QFile::remove(b.cartella.Percorso("Pick6/14F5R.cmb"));
        b.Premi("BtnAzzera");
        QString avviso;
        // Two dialogs follow each other in a single click, the file choice and then the warning,
        // and the answers are used in the same order.
        RispondiInSequenza({ScegliFile(file), Premi(QMessageBox::Ok, &avviso)});
        b.Premi("BtnCarica");
        QCOMPARE(avviso, QStringLiteral("Errore nel file del ridotto"));
        // The missing system is replaced by system 0 with its 10 boxes, and the first ten of the
        // 14 saved numbers fill them. The title changes as well: apart from the system, the play
        // counts as loaded.
        QCOMPARE(SistemaSelezionato, 0);
        QCOMPARE(b.Caselle()->TotaleNumeri(), 10);
        QCOMPARE(b.Caselle()->Casella(3)->text(), QStringLiteral("3")); // numbers kept
        QCOMPARE(b.finestra->windowTitle(), QStringLiteral("Tornamatica 1.0 - gioco.Tnm"));
    }
    void caricaConSelezioneOltreIlNuovoCatalogo() {
        TBanco b;
        b.Catalogo(6, 30);
        b.Catalogo(5, 2);
        b.Apri();
        b.Clic(0);
        b.Numeri({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        const QString file = b.cartella.Percorso("g.Tnm");
        // The play to be saved belongs to Pick 5, whose catalogue has only two systems; it uses
        // system 1 with its 11 numbers.
        b.ScegliGioco(0);
        b.Clic(1);
        b.Numeri({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
        RispondiInSequenza({ScegliFile(file)});
        b.Premi("BtnSalva");
        b.ScegliGioco(1);
        // Position 11 plus row 18 gives system 29, the last of Pick 6. During the loading this
        // index is far beyond the two systems of Pick 5 and must not be used to reach into them.
        b.Barra()->setValue(11);
        b.Clic(18);
        QCOMPARE(SistemaSelezionato, 29);
        RispondiInSequenza({ScegliFile(file)});
        b.Premi("BtnCarica");
        QCOMPARE(b.Combo()->currentIndex(), 0);
        QCOMPARE(SistemaSelezionato, 1);
        QCOMPARE(b.RigheMarcate(), QList<int>{1});
    }
    void caricaFileSbagliati_data() {
        QTest::addColumn<QByteArray>("contenuto");
        // These two rows have the full length of 8 + 714 = 722 bytes, so the file is refused for
        // its game index and not for its size. Valid indexes are 0 to 2, and ffffffff reads as -1.
        QTest::newRow("gioco 5") << (QByteArray::fromHex("6400000005000000") +
                                     QByteArray(714, '\0'));
        QTest::newRow("gioco -1") << (QByteArray::fromHex("64000000ffffffff") +
                                      QByteArray(714, '\0'));
        QTest::newRow("tre byte") << QByteArray("abc");
        QTest::newRow("vuoto") << QByteArray();
        // The dash is a marker for the test below: no file is written, and the dialog returns a
        // path that does not exist.
        QTest::newRow("manca") << QByteArray("-");
    }
    void caricaFileSbagliati() {
        QFETCH(QByteArray, contenuto);
        TBanco b;
        b.Catalogo(6, 3);
        b.Catalogo(7, 3);
        b.Apri();
        b.Clic(2);
        // Only three of the twelve boxes are filled, enough to tell afterwards whether a refused
        // file has touched them.
        b.Numeri({4, 5, 6});
        const QString file = b.cartella.Percorso("rotto.Tnm");
        if (contenuto != "-")
            b.cartella.Scrivi("rotto.Tnm", contenuto);
        QString errore;
        RispondiInSequenza({ScegliFile(file), Premi(QMessageBox::Ok, &errore)});
        b.Premi("BtnCarica");
        QCOMPARE(errore, QStringLiteral("Errore durante il caricamento del file."));
        // Nothing was applied.
        QCOMPARE(b.Combo()->currentIndex(), 1);
        QCOMPARE(SistemaSelezionato, 2);
        QCOMPARE(b.Caselle()->Casella(1)->text(), QStringLiteral("4"));
        QCOMPARE(b.finestra->windowTitle(), QStringLiteral("Tornamatica 1.0 - Noname.Tnm"));
    }
    void caricaFileTroncatoDopoIlGioco() {
        TBanco b;
        b.Catalogo(6, 3);
        b.Catalogo(7, 3);
        b.Apri();
        const QString file = b.cartella.Percorso("corto.Tnm");
        // The header is whole and names a valid game, but only 100 of the 714 bytes after it are
        // there. The game is switched before the rest is read, so the error leaves the combo on
        // Pick 7, while the title still changes only for a complete load.
        b.cartella.Scrivi("corto.Tnm",
                          QByteArray::fromHex("6400000002000000") + QByteArray(100, '\0'));
        QString errore;
        RispondiInSequenza({ScegliFile(file), Premi(QMessageBox::Ok, &errore)});
        b.Premi("BtnCarica");
        QCOMPARE(errore, QStringLiteral("Errore durante il caricamento del file."));
        QCOMPARE(b.Combo()->currentIndex(), 2); // the game switch had been applied
        QCOMPARE(b.finestra->windowTitle(), QStringLiteral("Tornamatica 1.0 - Noname.Tnm"));
    }

    void sovrascritturaRifiutata() {
        TBanco b;
        b.Catalogo(6, 1);
        b.Apri();
        b.Numeri({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        b.cartella.Scrivi("vecchio.Tnm", "contenuto vecchio");
        const QString file = b.cartella.Percorso("vecchio.Tnm");
        QString domanda;
        // The question about overwriting is a message box that follows the file dialog, so a name
        // already in use takes two answers. A refusal must leave both the file and the title
        // untouched.
        RispondiInSequenza({ScegliFile(file), Premi(QMessageBox::No, &domanda)});
        b.Premi("BtnSalva");
        QCOMPARE(domanda, QString::fromUtf8("Il file esiste già. Vuoi sovrascriverlo ?"));
        QCOMPARE(b.cartella.Leggi("vecchio.Tnm"), QByteArray("contenuto vecchio"));
        QCOMPARE(b.finestra->windowTitle(), QStringLiteral("Tornamatica 1.0 - Noname.Tnm"));
        RispondiInSequenza({ScegliFile(file), Premi(QMessageBox::Yes)});
        b.Premi("BtnSalva");
        QCOMPARE(b.cartella.Leggi("vecchio.Tnm").size(), 722);
        QCOMPARE(b.finestra->windowTitle(), QStringLiteral("Tornamatica 1.0 - vecchio.Tnm"));
    }
    // A failed overwrite keeps the old play file whole, a failed save of a new file leaves no
    // file, and both leave the title as it was: it names only a play that is on disk.
    void salvataggioFallito() {
        TBanco b;
        b.Catalogo(6, 1);
        b.Apri();
        b.Numeri({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        b.cartella.Scrivi("vecchio.Tnm", "la giocata di ieri");
        QString errore;
        {
            // The object lives only in this block, so the simulated full disk covers this one save
            // and is over before the file is read back.
            TDiscoPieno pieno;
            RispondiInSequenza({ScegliFile(b.cartella.Percorso("vecchio.Tnm")),
                                Premi(QMessageBox::Yes), Premi(QMessageBox::Ok, &errore)});
            b.Premi("BtnSalva");
        }
        QCOMPARE(errore, QStringLiteral("Errore Durante la Scrittura del File."));
        QCOMPARE(b.cartella.Leggi("vecchio.Tnm"), QByteArray("la giocata di ieri"));
        QCOMPARE(b.finestra->windowTitle(), QStringLiteral("Tornamatica 1.0 - Noname.Tnm"));
        {
            TDiscoPieno pieno;
            // One answer fewer than above: the file does not exist yet, so there is no question
            // about overwriting before the error.
            RispondiInSequenza(
                {ScegliFile(b.cartella.Percorso("nuovo.Tnm")), Premi(QMessageBox::Ok, &errore)});
            b.Premi("BtnSalva");
        }
        QCOMPARE(errore, QStringLiteral("Errore Durante la Scrittura del File."));
        QVERIFY(!QFileInfo::exists(b.cartella.Percorso("nuovo.Tnm")));
        QCOMPARE(b.finestra->windowTitle(), QStringLiteral("Tornamatica 1.0 - Noname.Tnm"));
    }

    // The play-file and export dialogs open where the player last chose a file of their kind,
    // remembered between runs; the first time, in the program's folders for a portable copy
    // and in his documents folder for an installed program, whose folder is not his.
    void cartelleDeiDialoghi_data() {
        QTest::addColumn<bool>("installato");
        QTest::newRow("copia portatile") << false;
        QTest::newRow("programma installato") << true;
    }
    void cartelleDeiDialoghi() {
        QFETCH(bool, installato);
        QTemporaryDir casa; // the player's home, with his documents folder
        const QString documenti = casa.filePath("Documents");
        QVERIFY(QDir().mkpath(documenti));
        // The old values are taken before the variables are changed, since the later lines put
        // them back from here.
        const QByteArray prima[] = {qgetenv("HOME"), qgetenv("XDG_CONFIG_HOME"),
                                    qgetenv("XDG_DATA_HOME")};
        qputenv("HOME", casa.path().toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", casa.filePath(".config").toLocal8Bit());
        qputenv("XDG_DATA_HOME", casa.filePath(".local/share").toLocal8Bit());
        // Restores the environment however the test ends, including the early return of a failed
        // QVERIFY. It is declared before the bench, so the window is destroyed while the variables
        // still point to the temporary home.
        const auto ripristina = qScopeGuard([&] {
            qputenv("HOME", prima[0]);
            qputenv("XDG_CONFIG_HOME", prima[1]);
            qputenv("XDG_DATA_HOME", prima[2]);
        });

        TBanco b;
        b.Catalogo(6, 1);
        // The presence of this empty file makes the copy count as installed. It has to be in place
        // before Apri.
        if (installato)
            b.cartella.Scrivi(".installato", {});
        QVERIFY(QDir().mkpath(b.cartella.Percorso("Systems")));
        b.Apri();
        b.Numeri({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        // Presses the button, notes the folder in which the file dialog opens and cancels it, so
        // asking does not change the remembered folder. If something other than a file dialog
        // appears, the result is an empty text and the comparison fails.
        const auto apreIn = [&](const char* pulsante) {
            QString cartella;
            RispondiInSequenza({[&](QWidget* modale) {
                auto* dialogo = qobject_cast<QFileDialog*>(modale);
                if (dialogo)
                    cartella = dialogo->directory().absolutePath();
                Annulla(modale);
            }});
            b.Premi(pulsante);
            return cartella;
        };
        // A portable copy separates the two kinds, with plays in Systems and exported text in the
        // program folder. An installed one starts both in the documents folder.
        const QString giocate = installato ? documenti : b.cartella.Percorso("Systems");
        const QString testi = installato ? documenti : b.cartella.Percorso();
        QCOMPARE(apreIn("BtnSalva"), giocate);
        QCOMPARE(apreIn("BtnCarica"), giocate);
        QCOMPARE(apreIn("BtnSalvaCol"), testi);

        // A play saved in a folder of his own: the play dialogs open there from now on, in this
        // run and the next; the export keeps its own folder.
        const QString mie = casa.filePath("giocate");
        QVERIFY(QDir().mkpath(mie));
        RispondiInSequenza({ScegliFile(mie + "/mia.Tnm")});
        b.Premi("BtnSalva");
        QCOMPARE(QFileInfo(mie + "/mia.Tnm").size(), 722);
        QCOMPARE(b.finestra->windowTitle(), QStringLiteral("Tornamatica 1.0 - mia.Tnm"));
        QCOMPARE(apreIn("BtnCarica"), mie);
        // Stands in for closing and restarting the program. The window and the scheme manager are
        // both released because Apri creates them anew, and only what was written to disk can
        // carry the folder over.
        delete b.finestra;
        b.finestra = nullptr;
        RilasciaGestoreSchemi();
        b.Apri();
        b.Numeri({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        QCOMPARE(apreIn("BtnCarica"), mie);
        QCOMPARE(apreIn("BtnSalvaCol"), testi);

        // The folder is gone: the first one again.
        QVERIFY(QDir(mie).removeRecursively());
        QCOMPARE(apreIn("BtnCarica"), giocate);
        // An installed program writes nothing into its own folder.
        QCOMPARE(QFileInfo::exists(b.cartella.Percorso("tornamatica.ini")), !installato);
    }

    void esportaComeTesto() {
        TBanco b;
        b.cartella.Scrivi("Pick6/10F5R.cmb",
                          Record({1, 2, 3, 4, 5, 6}) + Record({2, 5, 7, 8, 9, 10}));
        b.Apri();
        b.Numeri({7, 3, 45, 12, 90, 21, 33, 8, 60, 15});
        const QString file = b.cartella.Percorso("colonne.Txt");
        QString titolo;
        RispondiInSequenza({ScegliFile(file, &titolo)});
        b.Premi("BtnSalvaCol");
        QCOMPARE(titolo, QStringLiteral("Salva come Txt"));
        // In the file each number takes three characters and the line ends with a space and CR LF.
        // The bytes are compared exactly, so a change in padding or line ending is caught.
        QCOMPARE(b.cartella.Leggi("colonne.Txt"),
                 QByteArray("  3  7 12 21 45 90 \r\n  3  8 15 33 60 90 \r\n"));
        // Cancelling writes nothing; declining the overwrite keeps the file.
        RispondiInSequenza({Annulla});
        b.Premi("BtnSalvaCol");
        // The earlier export is replaced by a short text, so a file written in spite of the
        // refusal could not pass for the old one.
        b.cartella.Scrivi("colonne.Txt", "mio");
        RispondiInSequenza({ScegliFile(file), Premi(QMessageBox::No)});
        b.Premi("BtnSalvaCol");
        QCOMPARE(b.cartella.Leggi("colonne.Txt"), QByteArray("mio"));
        // The title names the play file, and an export to text must never change it.
        QCOMPARE(b.finestra->windowTitle(), QStringLiteral("Tornamatica 1.0 - Noname.Tnm"));
    }
    void esportazioneFallita() {
        TBanco b;
        b.Catalogo(6, 1);
        b.Apri();
        b.Numeri({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        b.cartella.Scrivi("colonne.Txt", "le colonne di ieri");
        QString errore;
        {
            TDiscoPieno pieno;
            // Choice of the file, consent to overwrite, then the error. The old columns must
            // survive although the player agreed to replace them.
            RispondiInSequenza({ScegliFile(b.cartella.Percorso("colonne.Txt")),
                                Premi(QMessageBox::Yes), Premi(QMessageBox::Ok, &errore)});
            b.Premi("BtnSalvaCol");
        }
        QCOMPARE(errore, QStringLiteral("Errore Durante la Scrittura del File di Combinazioni."));
        QCOMPARE(b.cartella.Leggi("colonne.Txt"), QByteArray("le colonne di ieri"));
    }

    void aiuto() {
        TBanco b;
        b.Catalogo(6, 1);
        // Copied before the help is asked for, since the help window reads its pages from the
        // program folder.
        b.cartella.CopiaGuida();
        b.Apri();
        QString sorgente, testo;
        RispondiInSequenza({[&](QWidget* modale) {
            auto* aiuto = qobject_cast<TFinestraAiuto*>(modale);
            QVERIFY(aiuto);
            // Source and text are copied while the help window is open. The fragment is the topic
            // within the guide, and "1" is the one for the main window.
            sorgente = aiuto->Testo->source().fragment();
            testo = aiuto->Testo->toPlainText();
            aiuto->reject();
        }});
        b.Premi("BtnHelp");
        QCOMPARE(sorgente, QStringLiteral("1"));
        QVERIFY(testo.contains(QStringLiteral("La finestra principale")));
    }
    // Boxes made after start-up take their places in the Tab order: typing a number and Tab
    // box after box fills every box in order, and Tab from the last reaches "Azzera".
    void tabSegueLeCaselle_data() {
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("numeri");
        QTest::newRow("11 numeri") << 1 << 11;
        QTest::newRow("20 numeri") << 10 << 20;
        // The -1 is not a row to click: it selects the branch that goes to 20 boxes and back to
        // 11.
        QTest::newRow("20 poi 11") << -1 << 11;
    }
    void tabSegueLeCaselle() {
        QFETCH(int, riga);
        QFETCH(int, numeri);
        TBanco b;
        b.Catalogo(6, 11); // 10 to 20 numbers
        b.Apri();
        b.finestra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.finestra));
        if (riga < 0) { // more boxes, then fewer: the boxes kept keep their order
            b.Clic(10);
            b.Clic(1);
        } else {
            b.Clic(riga);
        }
        QCOMPARE(b.Caselle()->TotaleNumeri(), numeri);
        // The window starts with the 10 boxes of system 0, so this Tab passes from the last box
        // made at start-up to the first one added later.
        b.Caselle()->Casella(10)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), b.Caselle()->Casella(11));

        b.Caselle()->Casella(1)->setFocus();
        // The keys go to whichever widget has the focus and never to box k by name. A wrong step
        // in the Tab order therefore leaves a number in the wrong box. The values are distinct and
        // reach 20 * 4 = 80, two digits at most.
        for (int k = 1; k <= numeri; ++k) {
            QTest::keyClicks(QApplication::focusWidget(), QString::number(k * 4));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), b.Controllo<QPushButton>("BtnAzzera"));
        for (int k = 1; k <= numeri; ++k)
            QCOMPARE(b.Caselle()->Casella(k)->text(), QString::number(k * 4));
        // Going backwards from "Azzera" must meet the same order, first the last box and then the
        // one before it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), b.Caselle()->Casella(numeri));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), b.Caselle()->Casella(numeri - 1));
    }

    // Escape does not end the program, wherever the focus is; "Esci" and the close box do.
    void escapeNonChiude() {
        TBanco b;
        b.Catalogo(6, 1);
        b.Apri();
        // The window is a QDialog, which by default ends on Escape and then emits finished. The
        // spy counts these endings, while isVisible would miss one after which the window was
        // shown again.
        QSignalSpy chiusa(b.finestra, &QDialog::finished);
        for (QWidget* dove : {static_cast<QWidget*>(b.Caselle()->Casella(1)),
                              static_cast<QWidget*>(b.Controllo<QPushButton>("BtnAzzera")),
                              static_cast<QWidget*>(b.finestra)}) {
            QTest::keyClick(dove, Qt::Key_Escape);
            QVERIFY(b.finestra->isVisible());
        }
        QCOMPARE(chiusa.count(), 0);
        QVERIFY(b.finestra->close());
        QCOMPARE(chiusa.count(), 1);
    }

    // The wheel over the grid moves the scroll bar, whose handler refills the grid.
    void rotellaSullaGriglia() {
        TBanco b;
        b.Catalogo(6, 40);
        b.Apri();
        // An angle of -120 is one notch of the wheel downwards. The lines moved per notch are a
        // setting of the application, so the expected step is read from it instead of being
        // written as a number.
        QWheelEvent giu(QPointF(40, 40), b.Griglia()->mapToGlobal(QPointF(40, 40)), {},
                        QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(b.Griglia(), &giu);
        const int passo = QApplication::wheelScrollLines();
        QCOMPARE(b.Barra()->value(), passo);
        QCOMPARE(b.Griglia()->Cells(0, 0), QString::number(10 + passo));
        // Two notches up from a position only one notch down would pass the top, so this also
        // checks that the bar stops at 0 and the grid shows system 0 again.
        QWheelEvent su(QPointF(40, 40), b.Griglia()->mapToGlobal(QPointF(40, 40)), {},
                       QPoint(0, 240), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(b.Griglia(), &su);
        QCOMPARE(b.Barra()->value(), 0);
        QCOMPARE(b.Griglia()->Cells(0, 0), QStringLiteral("10"));
    }

    // F1 opens the help at the window's topic, wherever the focus is.
    void f1ApreLAiuto() {
        TBanco b;
        b.Catalogo(6, 1);
        b.cartella.CopiaGuida();
        b.Apri();
        b.finestra->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.finestra));
        // The starting text can only remain if no help window opened, so a failure says so at
        // once. The answer cancels whatever modal window appears, which lets the key press return.
        QString sorgente = QStringLiteral("nessuna finestra");
        RispondiInSequenza({[&](QWidget* modale) {
            if (auto* aiuto = qobject_cast<TFinestraAiuto*>(modale))
                sorgente = aiuto->Testo->source().fragment();
            Annulla(modale);
        }});
        b.Caselle()->Casella(1)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QCOMPARE(sorgente, QStringLiteral("1"));
    }

    void esciChiude() {
        TBanco b;
        b.Catalogo(6, 1);
        b.Apri();
        // The spy is attached before the click, since the signal is emitted while the button's
        // handler runs.
        QSignalSpy chiusa(b.finestra, &QDialog::finished);
        b.Premi("BtnChiudi");
        QCOMPARE(chiusa.count(), 1);
    }
};

// Supplies main with the application object the widgets need. The class with Q_OBJECT is declared
// in a source file, so the generated moc code has to be included after it.
QTEST_MAIN(TestPrincipale)
#include "tst_principale.moc"
