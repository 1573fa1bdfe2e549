#include "base/Caratteri.h"
#include "base/ErroreProgramma.h"
#include "controls/GrigliaTesti.h"
#include "controls/LCasSelector.h"
#include "printing/PagineImmagine.h"
#include "support/CartellaProva.h"
#include "support/GiocataDiProva.h"
#include "support/Modali.h"
#include "support/RegistroAvvisi.h"
#include "support/SceltaPagine.h"
#include "systems/FileGioco.h"
#include "ui/FormAnalisiSistema.h"
#include "ui/FormControllaEstrazione.h"

#include <QBuffer>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

// A 10-number "5 if 6" of four combinations over positions 1..10.
QByteArray Sistema() {
    const int righe[4][6] = {
        {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 8, 9}, {1, 3, 8, 9, 10, 6}};
    QByteArray file;
    for (const auto& r : righe) {
        // A record is ten bytes long: six positions first, then four that stay zero.
        QByteArray record(10, '\0');
        for (int i = 0; i < 6; ++i)
            record[i] = char(r[i]);
        file += record;
    }
    return file;
}

// Maps positions 1..10 to the player's numbers, so position 1 stands for 3 and position 6 for 33.
// The array counts from 0 and the positions from 1, hence `p - 1`.
TCombinazione Numeri() {
    TCombinazione numeri(10);
    const int mie[] = {3, 8, 15, 22, 29, 33, 41, 47, 52, 60};
    for (int p = 1; p <= 10; ++p)
        numeri.ImpostaNumero(p, qint16(mie[p - 1]));
    return numeri;
}

// The player's numbers 11, 12, ..., `quanti` of them.
TCombinazione DaUndici(int quanti) {
    TCombinazione numeri(static_cast<qint16>(quanti));
    for (int p = 1; p <= quanti; ++p)
        numeri.ImpostaNumero(p, qint16(p + 10));
    return numeri;
}

// Fills the boxes from number 1 upwards. A list shorter than the draw leaves the remaining boxes
// as they were, which is how an incomplete draw is made.
void Digita(TFormControllaEstrazione& f, const QList<int>& estratti) {
    auto* caselle = f.findChild<TLCasSelector*>("Estratti");
    for (int k = 1; k <= estratti.size(); ++k)
        caselle->Casella(k)->setText(QString::number(estratti[k - 1]));
}

// Every k-subset of 1..n as a system file's records, in the order of their bit masks.
QByteArray Integrale(int n, int k) {
    QByteArray file;
    for (int maschera = 0; maschera < (1 << n); ++maschera) {
        if (__builtin_popcount(unsigned(maschera)) != k)
            continue;
        QByteArray record(10, '\0');
        int i = 0;
        for (int p = 1; p <= n; ++p)
            if (maschera & (1 << (p - 1)))
                record[i++] = char(p);
        file += record;
    }
    return file;
}

} // namespace

class TestControllaEstrazione : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this once before the first test, so the substitutions are in place before a
    // window is built.
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    // A draw typed into the boxes: the counts, the player's numbers drawn, the guarantee, and
    // the winning combinations with the drawn numbers marked.
    void estrazioneDigitata() {
        TCartellaProva cartella;
        cartella.Scrivi("Pick6/10F5R.cmb", Sistema());
        TFormControllaEstrazione f(6, cartella.Percorso("Pick6/10F5R.cmb"), "10F5R.cmb", Numeri());
        f.show();
        // These are the numbers at positions 1..6. The four combinations therefore hold 6, 5, 4
        // and 3 of them, the last through positions 1, 3 and 6.
        Digita(f, {3, 8, 15, 22, 29, 33});
        f.findChild<QPushButton*>("BtnControlla")->click();
        const TEsitoEstrazione& e = f.Esito();
        QCOMPARE(e.Combinazioni[6], qint64(1));
        QCOMPARE(e.Combinazioni[5], qint64(1));
        QCOMPARE(e.Combinazioni[4], qint64(1));
        QCOMPARE(e.Combinazioni[3], qint64(1));
        QCOMPARE(e.NumeriGiocatoreEstratti, 6);
        const QString riepilogo = f.findChild<QLabel*>("LabelRiepilogo")->text();
        QVERIFY(riepilogo.contains(QStringLiteral("Combinazioni con 6 numeri: 1")));
        QVERIFY(riepilogo.contains(QStringLiteral("Combinazioni con 2 numeri: 0")));
        QVERIFY(riepilogo.contains(QStringLiteral("6 dei tuoi numeri estratti")));
        QVERIFY(riepilogo.contains(QStringLiteral("il sistema garantiva almeno un 5")));
        QVERIFY(!riepilogo.contains(QStringLiteral("difettoso")));
        auto* griglia = f.findChild<TGrigliaTesti*>("GrigliaVincenti");
        // A heading row plus the four winners. Column 0 holds the combination's place in the
        // system, column 1 its numbers and column 2 the count of hits.
        QCOMPARE(griglia->RowCount(), 5);
        QCOMPARE(griglia->Cells(1, 1), QStringLiteral(" 3  8 15 22 29 33 "));
        QCOMPARE(griglia->Cells(2, 1).trimmed(), QStringLiteral("6"));
        QCOMPARE(griglia->Cells(0, 4).trimmed(), QStringLiteral("4"));
        // The drawn numbers are marked in red: six of them in the first row, three in the last.
        const QImage immagine = griglia->grab().toImage();
        // Counts the clearly red pixels in the numbers cell of a row. The thresholds leave room
        // for the softened edges of the glyphs.
        auto rossi = [&](int riga) {
            const QRect cella = griglia->CellRect(1, riga);
            int n = 0;
            for (int y = cella.top(); y <= cella.bottom(); ++y)
                for (int x = cella.left(); x <= cella.right(); ++x) {
                    const QColor c = immagine.pixelColor(x, y);
                    n += c.red() > 150 && c.green() < 80 && c.blue() < 80;
                }
            return n;
        };
        QVERIFY(rossi(4) > 0);
        // Six marked numbers against three should give about twice the red. Asking for more than
        // one and a half times allows for digits of different shapes.
        QVERIFY(rossi(1) > rossi(4) * 3 / 2);
        QCOMPARE(rossi(0), 0);
    }

    // Numbers that are not a draw: the boxes' own message, nothing checked.
    void estrazioneIncompleta() {
        TCartellaProva cartella;
        cartella.Scrivi("Pick6/10F5R.cmb", Sistema());
        TFormControllaEstrazione f(6, cartella.Percorso("Pick6/10F5R.cmb"), "10F5R.cmb", Numeri());
        f.show();
        Digita(f, {3, 8, 15});
        // Set up before the check so that the message is recorded here and can be counted.
        TRegistroAvvisi avvisi;
        QVERIFY(!f.Controlla());
        QCOMPARE(avvisi.Messaggi.size(), 1);
        QVERIFY(!f.findChild<QPushButton*>("BtnSalva")->isEnabled());
    }

    // "Altra giocata..": a play file that names a system outside the catalogue, or holds
    // numbers the boxes would refuse, is refused with the reason; the play being checked
    // stays, and no verdict is given on the refused one.
    void giocataRifiutata_data() {
        RigheGiocateRifiutate();
    }
    void giocataRifiutata() {
        QFETCH(QString, nome);
        QFETCH(QList<int>, numeri);
        QFETCH(QString, messaggio);
        TCartellaProva cartella;
        cartella.Scrivi("Pick6/10F5R.cmb", Sistema());
        cartella.Scrivi("fuori.cmb", Sistema());
        cartella.Scrivi("giocata.Tnm", FileGiocata(nome, numeri));
        TFormControllaEstrazione f(6, cartella.Percorso("Pick6/10F5R.cmb"), "10F5R.cmb", Numeri());
        f.show();
        QString testo;
        RispondiInSequenza(
            {ScegliFile(cartella.Percorso("giocata.Tnm")), Premi(QMessageBox::Ok, &testo)});
        f.findChild<QPushButton*>("BtnFile")->click();
        QCOMPARE(testo, messaggio);
        QVERIFY(
            f.findChild<QLabel*>("LabelGiocata")->text().contains(QStringLiteral("10F5R.cmb (4")));
        // The window's play is what is checked: none of its numbers is among these.
        Digita(f, {82, 83, 84, 85, 86, 87});
        QVERIFY(f.Controlla());
        QCOMPARE(f.Esito().NumeriGiocatoreEstratti, 0);
        QVERIFY(
            !f.findChild<QLabel*>("LabelRiepilogo")->text().contains(QStringLiteral("difettoso")));
    }

    // Enter in the last box of the draw runs the check; in the others it moves on.
    void invioNellUltimaCasella() {
        TCartellaProva cartella;
        cartella.Scrivi("Pick6/10F5R.cmb", Sistema());
        TFormControllaEstrazione f(6, cartella.Percorso("Pick6/10F5R.cmb"), "10F5R.cmb", Numeri());
        f.show();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
        auto* caselle = f.findChild<TLCasSelector*>("Estratti");
        caselle->Casella(1)->setFocus();
        for (const char* numero : {"3", "8", "15", "22", "29"}) {
            QTest::keyClicks(QApplication::focusWidget(), numero);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), caselle->Casella(6));
        QCOMPARE(f.findChild<QLabel*>("LabelRiepilogo")->text(), QString());
        QTest::keyClicks(caselle->Casella(6), "33");
        QTest::keyClick(caselle->Casella(6), Qt::Key_Return);
        QCOMPARE(f.Esito().Combinazioni[6], qint64(1));
        QVERIFY(f.findChild<QLabel*>("LabelRiepilogo")
                    ->text()
                    .contains(QStringLiteral("Combinazioni con 6 numeri: 1")));
        QVERIFY(f.isVisible());
    }

    // A draw that the boxes refuse clears the result of the draw before it.
    void risultatoVecchioCancellato() {
        TCartellaProva cartella;
        cartella.Scrivi("Pick6/10F5R.cmb", Sistema());
        TFormControllaEstrazione f(6, cartella.Percorso("Pick6/10F5R.cmb"), "10F5R.cmb", Numeri());
        f.show();
        Digita(f, {3, 8, 15, 22, 29, 33});
        QVERIFY(f.Controlla());
        auto* riepilogo = f.findChild<QLabel*>("LabelRiepilogo");
        auto* griglia = f.findChild<TGrigliaTesti*>("GrigliaVincenti");
        QCOMPARE(griglia->RowCount(), 5);
        QVERIFY(f.findChild<QPushButton*>("BtnSalva")->isEnabled());

        TRegistroAvvisi avvisi;
        f.findChild<TLCasSelector*>("Estratti")->Casella(4)->setText(QStringLiteral("95"));
        QVERIFY(!f.Controlla());
        QCOMPARE(avvisi.Messaggi, QStringList{"Uno o più numeri inseriti non sono validi."});
        QCOMPARE(riepilogo->text(), QString());
        QCOMPARE(griglia->RowCount(), 1);
        QCOMPARE(f.Esito().Migliore(), 0);
        QVERIFY(!f.findChild<QPushButton*>("BtnSalva")->isEnabled());
        QVERIFY(!f.findChild<QPushButton*>("BtnStampa")->isEnabled());
    }

    // Thousands of winners: the grid holds a row for each and draws the ones it shows, the
    // last ones as the first, with the drawn numbers marked; a second draw's rows replace
    // the first's entirely, and what is saved lists every winner.
    void moltiVincenti() {
        TCartellaProva cartella;
        // Every 6-subset of 1..14 (3003 combinations): a draw of 1..6 wins in 2 or more places
        // in most of them.
        cartella.Scrivi("Pick6/14F2G2.cmb", Integrale(14, 6));
        const TCombinazione numeri = DaUndici(14);
        TFormControllaEstrazione f(6, cartella.Percorso("Pick6/14F2G2.cmb"), "14F2G2.cmb", numeri);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Digita(f, {11, 12, 13, 14, 15, 16});
        QVERIFY(f.Controlla());
        const std::size_t vincenti = f.Esito().Vincenti.size();
        QVERIFY(vincenti > 1000);
        auto* griglia = f.findChild<TGrigliaTesti*>("GrigliaVincenti");
        QCOMPARE(griglia->RowCount(), int(vincenti) + 1);
        // The last winner in the file's order holds 15 and 16 with 21 to 24.
        const int ultima = griglia->RowCount() - 1;
        QCOMPARE(griglia->Cells(0, ultima).trimmed(),
                 QString::number(f.Esito().Vincenti.back() + 1));
        QCOMPARE(griglia->Cells(1, ultima), QStringLiteral("15 16 21 22 23 24 "));
        QCOMPARE(griglia->Cells(2, ultima).trimmed(), QStringLiteral("2"));
        griglia->SetTopRow(ultima);
        const QImage immagine = griglia->grab().toImage();
        const QRect cella = griglia->CellRect(1, ultima);
        QVERIFY(!cella.isEmpty());
        int rossi = 0;
        for (int y = cella.top(); y <= cella.bottom(); ++y)
            for (int x = cella.left(); x <= cella.right(); ++x) {
                const QColor c = immagine.pixelColor(x, y);
                rossi += c.red() > 150 && c.green() < 80 && c.blue() < 80;
            }
        QVERIFY(rossi > 0);
        // Counts of thousands are written as the edition writes numbers.
        QCOMPARE(f.findChild<QLabel*>("LabelGiocata")->text(),
                 QStringLiteral("Giocata: 14F2G2.cmb (3.003 combinazioni)"));
        const qint64 con2 = f.Esito().Combinazioni[2];
        QVERIFY(con2 >= 1000);
        QVERIFY(f.Riepilogo().contains(QStringLiteral("Combinazioni con 2 numeri: ") +
                                       QLocale(QLocale::Italian).toString(con2)));
        QCOMPARE(f.RigheVincenti().size(), qsizetype(vincenti));
        QCOMPARE(f.RigheVincenti().back(),
                 QString::number(f.Esito().Vincenti.back() + 1).rightJustified(6) +
                     QStringLiteral("  15 16 21 22 23 24   2"));

        // A draw that only the combination of 19..24 wins in full.
        Digita(f, {19, 20, 21, 22, 23, 24});
        QVERIFY(f.Controlla());
        QCOMPARE(griglia->RowCount(), int(f.Esito().Vincenti.size()) + 1);
        QCOMPARE(griglia->Cells(1, griglia->RowCount() - 1), QStringLiteral("19 20 21 22 23 24 "));
        QCOMPARE(griglia->Cells(2, griglia->RowCount() - 1).trimmed(), QStringLiteral("6"));
    }

    // Hundreds of winners: the print asks whether they all go on paper; "No" prints the
    // summary alone, "Annulla" nothing. A few winners print without a question.
    void stampaDiMoltiVincenti_data() {
        QTest::addColumn<QList<int>>("estratti");
        QTest::addColumn<int>("risposta");
        QTest::addColumn<int>("lavori");
        QTest::addColumn<bool>("molte");
        const QList<int> molti{11, 12, 13, 14, 15, 16}, pochi{11, 1, 2, 3, 4, 5};
        QTest::newRow("tutte") << molti << int(QMessageBox::Yes) << 1 << true;
        QTest::newRow("solo il riepilogo") << molti << int(QMessageBox::No) << 1 << false;
        QTest::newRow("annulla") << molti << int(QMessageBox::Cancel) << 0 << false;
        QTest::newRow("pochi vincenti") << pochi << -1 << 1 << false;
    }
    void stampaDiMoltiVincenti() {
        QFETCH(QList<int>, estratti);
        QFETCH(int, risposta);
        QFETCH(int, lavori);
        QFETCH(bool, molte);
        TCartellaProva cartella;
        cartella.Scrivi("Pick6/14F2G2.cmb", Integrale(14, 6));
        const TCombinazione numeri = DaUndici(14);
        TFormControllaEstrazione f(6, cartella.Percorso("Pick6/14F2G2.cmb"), "14F2G2.cmb", numeri);
        auto pagine = std::make_shared<TPagineImmagine>(100);
        f.CreaStampante = [pagine] { return pagine; };
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Digita(f, estratti);
        QVERIFY(f.Controlla());
        const bool domanda = f.Esito().Vincenti.size() > TFormControllaEstrazione::VincentiSenzaDomanda;
        QCOMPARE(domanda, risposta >= 0);
        QString testo;
        if (domanda)
            RispondiAlProssimoMessaggio(Premi(QMessageBox::StandardButton(risposta), &testo));
        f.findChild<QPushButton*>("BtnStampa")->click();
        QCOMPARE(int(pagine->Lavori().size()), lavori);
        if (domanda)
            QVERIFY2(testo.contains(QLocale(QLocale::Italian).toString(
                         qlonglong(f.Esito().Vincenti.size()))),
                     qPrintable(testo));
        if (lavori > 0)
            QCOMPARE(pagine->Lavori().front().size() > 5, molte);
    }

    // "Stampa" first asks where to print, on the printer last chosen for the program's A4
    // pages: "Annulla" prints nothing, "File PDF" writes into the file he names the pages the
    // print makes, all of them, and the choice is offered again at the next print.
    void stampaSullaStampanteScelta() {
        TCartellaProva cartella;
        cartella.Scrivi("Pick6/10F6.cmb", Integrale(10, 6)); // 210 combinations
        const TCombinazione numeri = DaUndici(10);
        TFormControllaEstrazione f(6, cartella.Percorso("Pick6/10F6.cmb"), "10F6.cmb", numeri);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Digita(f, {11, 12, 13, 14, 1, 2});
        QVERIFY(f.Controlla());
        QVERIFY(f.Esito().Vincenti.size() <= TFormControllaEstrazione::VincentiSenzaDomanda);
        // The pages the print makes, on pictures.
        auto attese = std::make_shared<TPagineImmagine>(100);
        f.CreaStampante = [attese] { return attese; };
        f.findChild<QPushButton*>("BtnStampa")->click();
        QCOMPARE(attese->Lavori().size(), std::size_t(1));
        const std::vector<QImage> pagine = attese->Lavori().front();
        QVERIFY(pagine.size() > 1);
        f.CreaStampante = nullptr;

        TSceltaVista annullata;
        RispondiAllaScelta(&annullata, {});
        f.findChild<QPushButton*>("BtnStampa")->click();
        QVERIFY(annullata.Aperta);
        QVERIFY2(annullata.Preselezionata.startsWith(
                     QStringLiteral("Stampante predefinita del sistema")),
                 qPrintable(annullata.Preselezionata));
        QVERIFY(QDir(cartella.Percorso()).entryList({"*.pdf"}).isEmpty());
        QCOMPARE(StampanteDellePagine(), TSceltaStampante{});

        const QString pdf = cartella.Percorso("controllo.pdf");
        TSceltaVista suPdf;
        RispondiAllaScelta(&suPdf, QStringLiteral("File PDF"), pdf);
        f.findChild<QPushButton*>("BtnStampa")->click();
        QVERIFY(suPdf.Aperta);
        QCOMPARE(PagineDelPdf(pdf), int(pagine.size()));
        for (std::size_t p = 0; p < pagine.size(); ++p)
            QVERIFY2(StessoInchiostro(PaginaDelPdf(pdf, int(p) + 1, 100), pagine[p]),
                     qPrintable(QString::number(p + 1)));
        QCOMPARE(StampanteDellePagine(), (TSceltaStampante{{}, true}));

        // Offered again; the file dialog cancelled prints nothing either.
        TSceltaVista dopo;
        RispondiAllaScelta(&dopo, QStringLiteral("File PDF"));
        RispondiAllaProssima<QFileDialog>([](QFileDialog* d) { d->reject(); });
        const QByteArray prima = cartella.Leggi("controllo.pdf");
        f.findChild<QPushButton*>("BtnStampa")->click();
        QCOMPARE(dopo.Preselezionata, QStringLiteral("File PDF"));
        QCOMPARE(cartella.Leggi("controllo.pdf"), prima);
        QCOMPARE(QDir(cartella.Percorso()).entryList({"*.pdf"}).size(), 1);
    }

    // Only a full share reads 100, and only an empty one 0.
    void percentuali_data() {
        QTest::addColumn<double>("quota");
        QTest::addColumn<QString>("testo");
        QTest::newRow("piena") << 1.0 << "100%";
        QTest::newRow("3002 su 3003") << 3002.0 / 3003 << "99,9%";
        QTest::newRow("appena sotto") << 0.99999 << "99,9%";
        QTest::newRow("a metà del decimo") << 0.9995 << "99,9%";
        QTest::newRow("99,94") << 0.9994 << "99,9%";
        QTest::newRow("209 su 210") << 209.0 / 210 << "99,5%";
        QTest::newRow("31,2") << 0.312 << "31,2%";
        QTest::newRow("nessuna") << 0.0 << "0,0%";
        QTest::newRow("21 su 593.775") << 21.0 / 593775 << "0,1%";
        QTest::newRow("a metà del primo decimo") << 0.0005 << "0,1%";
        QTest::newRow("0,06") << 0.0006 << "0,1%";
    }
    void percentuali() {
        QFETCH(double, quota);
        QFETCH(QString, testo);
        QCOMPARE(Percentuale(quota), testo);
    }

    // A row whose smallest prize is below a tier never says that every draw reaches it: the
    // full system of 14 numbers less one combination gives 6 in 3002 of the 3003 draws.
    void analisiQuasiPiena() {
        TCartellaProva cartella;
        cartella.Scrivi("Pick6/14F5R.cmb", Integrale(14, 6).mid(10));
        TFormAnalisiSistema a(cartella.Percorso("Pick6/14F5R.cmb"), "14F5R.cmb", 14, 6);
        QSignalSpy finita(&a, &TFormAnalisiSistema::Terminata);
        a.show();
        if (!a.Pronta())
            QVERIFY(finita.wait(20000));
        QVERIFY(a.Pronta());
        auto* tabella = a.findChild<QTableWidget*>("Tabella");
        QCOMPARE(tabella->rowCount(), 1);
        QCOMPARE(tabella->item(0, 1)->text(), QStringLiteral("5"));     // the smallest prize
        QCOMPARE(tabella->item(0, 6)->text(), QStringLiteral("100%"));  // at least 5
        QCOMPARE(tabella->item(0, 7)->text(), QStringLiteral("99,9%")); // at least 6
    }

    // A system above the size the analysis can count says what that size is.
    void analisiOltreIlLimite_data() {
        QTest::addColumn<int>("N");
        QTest::newRow("64") << 64;
        QTest::newRow("90") << 90;
    }
    void analisiOltreIlLimite() {
        QFETCH(int, N);
        TCartellaProva cartella;
        const QString nome = QString::number(N) + QStringLiteral("F5R.cmb");
        cartella.Scrivi("Pick6/" + nome, QByteArray("\1\2\3\4\5\6\0\0\0\0", 10));
        TFormAnalisiSistema a(cartella.Percorso("Pick6/" + nome), nome, N, 6);
        QSignalSpy finita(&a, &TFormAnalisiSistema::Terminata);
        a.show();
        QVERIFY(finita.wait(10000));
        QVERIFY(!a.Pronta());
        QCOMPARE(
            a.findChild<QLabel*>("LabelStato")->text(),
            QStringLiteral("L'analisi conta i sistemi fino a 63 numeri: questo ne ha %1.").arg(N));
    }

    // A play file instead of the window's play; the result saved as text.
    void giocataDaFileESalvataggio() {
        TCartellaProva cartella;
        cartella.Scrivi("Pick6/10F5R.cmb", Sistema());
        TDatiGioco dati;
        dati.Versione = 100;
        dati.Gioco = 1;
        dati.NomeSistema = QStringLiteral("10F5R.cmb");
        dati.Numeri = TCombinazione(10);
        // The file's play holds 81..90, none of which is in the window's own play, so hits on
        // 81..86 can come from the loaded file alone.
        for (int p = 1; p <= 10; ++p)
            dati.Numeri.ImpostaNumero(p, qint16(p + 80));
        QBuffer giocata;
        giocata.open(QIODevice::WriteOnly);
        QVERIFY(ScriviDatiGioco(giocata, dati));
        cartella.Scrivi("giocata.Tnm", giocata.data());

        TFormControllaEstrazione f(6, cartella.Percorso("Pick6/10F5R.cmb"), "10F5R.cmb", Numeri());
        f.show();
        // A play of a system the catalogue no longer has: an error, the play stays.
        QByteArray altra = giocata.data();
        // Byte 8 is the length of the system name and the name starts at byte 9. Writing five
        // characters over five keeps the file's size and the later offsets unchanged.
        altra[8] = 5;
        altra.replace(9, 5, "99F5R");
        cartella.Scrivi("altra.Tnm", altra);
        QVERIFY_THROWS_EXCEPTION(EErroreIO, f.CaricaGiocata(cartella.Percorso("altra.Tnm")));
        // The label still names the play the window was opened with, so the failed load has
        // replaced nothing.
        QVERIFY(
            f.findChild<QLabel*>("LabelGiocata")->text().contains(QStringLiteral("10F5R.cmb (4")));
        f.CaricaGiocata(cartella.Percorso("giocata.Tnm"));
        Digita(f, {81, 82, 83, 84, 85, 86});
        QVERIFY(f.Controlla());
        QCOMPARE(f.Esito().Combinazioni[6], qint64(1));
        QCOMPARE(f.Esito().NumeriGiocatoreEstratti, 6);

        // The answer is queued first because the click does not return until the file dialog is
        // closed.
        RispondiAlProssimoModale(ScegliFile(cartella.Percorso("esito.Txt")));
        f.findChild<QPushButton*>("BtnSalva")->click();
        const QByteArray testo = cartella.Leggi("esito.Txt");
        QVERIFY(testo.contains("Combinazioni con 6 numeri: 1\r\n"));
        QVERIFY(testo.contains("81 82 83 84 85 86"));
    }

    // The analysis of a small system on its worker thread, and again from what was counted.
    void analisi() {
        TCartellaProva cartella;
        cartella.Scrivi("Pick6/10F5R.cmb", Sistema());
        for (int volta = 0; volta < 2; ++volta) {
            TFormAnalisiSistema a(cartella.Percorso("Pick6/10F5R.cmb"), "10F5R.cmb", 10, 6);
            QSignalSpy finita(&a, &TFormAnalisiSistema::Terminata);
            a.show();
            if (!a.Pronta())
                QVERIFY(finita.wait(10000));
            QVERIFY(a.Pronta());
            QCOMPARE(a.Righe().size(), std::size_t(1)); // m = 6 only
            auto* tabella = a.findChild<QTableWidget*>("Tabella");
            QCOMPARE(tabella->rowCount(), 1);
            QCOMPARE(tabella->item(0, 0)->text(), QStringLiteral("6"));
            // With 6 of the 10 drawn (210 draws) the best prize is 6 only for the 4 combinations.
            QCOMPARE(tabella->item(0, 7)->text(), Percentuale(4.0 / 210));
            QCOMPARE(tabella->horizontalHeaderItem(7)->text(), QStringLiteral("almeno 6"));
        }
        // Small enough to be counted at once: the result is there when the window shows.
        QVERIFY(PassiDelConto(10, 6, 4) <= TFormAnalisiSistema::PassiSenzaAttesa);
        QCOMPARE(Percentuale(1.0), QStringLiteral("100%"));
        QCOMPARE(Percentuale(0.312), QStringLiteral("31,2%"));
    }

    // A large system is counted on the worker: the window shows at once, still counting, and
    // "Interrompi" stops the count.
    void analisiGrandeSulLavoratore() {
        TCartellaProva cartella;
        QFile sistema(QStringLiteral(CARTELLA_SORGENTI "/data/Pick6/30F3G3.cmb"));
        QVERIFY(sistema.open(QIODevice::ReadOnly));
        cartella.Scrivi("Pick6/30F3G3.cmb", sistema.readAll());
        QVERIFY(PassiDelConto(30, 6, 225) > TFormAnalisiSistema::PassiSenzaAttesa);
        TFormAnalisiSistema a(cartella.Percorso("Pick6/30F3G3.cmb"), "30F3G3.cmb", 30, 6);
        QSignalSpy finita(&a, &TFormAnalisiSistema::Terminata);
        a.show();
        QVERIFY(!a.Pronta());
        QCOMPARE(finita.count(), 0);
        a.findChild<QPushButton*>("BtnInterrompi")->click();
        QVERIFY(finita.wait(10000));
        QVERIFY(!a.Pronta());
        QCOMPARE(a.findChild<QLabel*>("LabelStato")->text(), QStringLiteral("Analisi interrotta."));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(TestControllaEstrazione)
#include "tst_controlla_estrazione.moc"
