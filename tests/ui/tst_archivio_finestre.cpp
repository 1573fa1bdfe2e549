#include "base/Caratteri.h"
#include "base/CartelleUtente.h"
#include "base/Impostazioni.h"
#include "controls/LCasSelector.h"
#include "finestre/IconaStampante.h"
#include "layouts/GestoreSchemi.h"
#include "printing/PagineImmagine.h"
#include "support/CartellaProva.h"
#include "support/Figlio.h"
#include "support/GiocataDiProva.h"
#include "support/Modali.h"
#include "support/RegistroAvvisi.h"
#include "support/SceltaPagine.h"
#include "systems/GraficiArchivio.h"
#include "ui/ArchivioFinestre.h"
#include "ui/FormArchivio.h"
#include "ui/FormEstrazione.h"
#include "ui/FormImportaEstrazioni.h"
#include "ui/FormPrincipale.h"
#include "ui/FormStatistiche.h"
#include "ui/FormVerificaArchivio.h"

#include <QDateEdit>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>

namespace {

TEstrazione Estrazione(QDate data, std::initializer_list<int> numeri, int extra = 0) {
    TEstrazione e;
    e.Data = data;
    for (int n : numeri)
        e.Numeri[std::size_t(e.Quanti++)] = static_cast<quint8>(n);
    std::sort(e.Numeri.begin(), e.Numeri.begin() + e.Quanti);
    e.Extra = extra;
    return e;
}

// A 10-number system of four combinations over positions 1..10.
QByteArray Sistema() {
    const int righe[4][6] = {
        {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 4, 8, 9}, {1, 3, 8, 9, 10, 6}};
    QByteArray file;
    for (const auto& r : righe) {
        QByteArray record(10, '\0');
        for (int i = 0; i < 6; ++i)
            record[i] = char(r[i]);
        file += record;
    }
    return file;
}

// The player's numbers: positions 1..10 are 3 8 15 22 29 33 41 47 52 60.
TCombinazione Numeri() {
    TCombinazione numeri(10);
    const int mie[] = {3, 8, 15, 22, 29, 33, 41, 47, 52, 60};
    for (int p = 1; p <= 10; ++p)
        numeri.ImpostaNumero(p, qint16(mie[p - 1]));
    return numeri;
}

void Clic(QWidget* finestra, const char* pulsante) {
    Figlio<QPushButton>(finestra, pulsante)->click();
}

int PixelColorati(const QImage& immagine, QColor colore) {
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            n += immagine.pixelColor(x, y) == colore;
    return n;
}

// The pixels of about that colour, as a rasteriser of PDF files gives them back.
int PixelSimili(const QImage& immagine, QColor colore) {
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x) {
            const QColor c = immagine.pixelColor(x, y);
            n += std::abs(c.red() - colore.red()) <= 8 &&
                 std::abs(c.green() - colore.green()) <= 8 &&
                 std::abs(c.blue() - colore.blue()) <= 8;
        }
    return n;
}

const QColor BarraPremiata(0, 120, 215);
const QColor BarraScelta(220, 60, 20);

} // namespace

class TestArchivioFinestre : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    // A file chosen in the archive window: the preview shows the columns found, the lines as
    // read and the bad ones with their reason; the good lines are imported, newest first in
    // the grid, and the same file again adds nothing.
    void importaConAnteprima() {
        TCartellaProva cartella;
        cartella.Scrivi("estrazioni.csv", "Concorso;Data;N1;N2;N3;N4;N5;N6;Jolly\r\n"
                                          "1;02/01/2020;3;8;15;22;29;33;41\r\n"
                                          "2;04/01/2020;1;2;3;4;5;91;7\r\n"
                                          "3;07/01/2020;10;20;30;40;50;60;\r\n");
        TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
        TFormArchivio f(6, archivio);
        f.show();
        QString formato, lette, esito;
        QStringList scartate, anteprima;
        auto guardaEImporta = [&](QWidget* modale) {
            formato = Figlio<QLabel>(modale, "LabelFormato")->text();
            lette = Figlio<QLabel>(modale, "LabelLette")->text();
            auto* lista = Figlio<QListWidget>(modale, "ListaScartate");
            for (int i = 0; i < lista->count(); ++i)
                scartate.append(lista->item(i)->text());
            auto* tabella = Figlio<QTableWidget>(modale, "Anteprima");
            for (int r = 0; r < tabella->rowCount(); ++r)
                anteprima.append(tabella->item(r, 1)->text());
            QCOMPARE(Figlio<QPushButton>(modale, "BtnImporta")->text(),
                     QStringLiteral("Importa le righe valide"));
            Clic(modale, "BtnImporta");
        };
        RispondiInSequenza({ScegliFile(cartella.Percorso("estrazioni.csv")), guardaEImporta,
                            Premi(QMessageBox::Ok, &esito)});
        Clic(&f, "BtnImporta");
        QVERIFY(formato.contains(QStringLiteral("data in colonna 2")));
        QVERIFY(formato.contains(QStringLiteral("numero extra in colonna 9")));
        QVERIFY(lette.startsWith(QStringLiteral("2 estrazioni lette, 1 righe")));
        QCOMPARE(scartate, QStringList{"riga 3: 91 non è un numero del gioco"});
        QCOMPARE(anteprima.size(), 4);
        QCOMPARE(anteprima[0], QStringLiteral("(intestazione)"));
        QCOMPARE(anteprima[1], QStringLiteral("02/01/2020"));
        QCOMPARE(anteprima[2], QStringLiteral("91 non è un numero del gioco"));
        QVERIFY(esito.contains(QStringLiteral("Estrazioni aggiunte all'archivio: 2.")));
        QCOMPARE(archivio.Conta(6), qint64(2));
        auto* griglia = Figlio<QTableWidget>(&f, "Tabella");
        QCOMPARE(griglia->rowCount(), 2);
        QCOMPARE(griglia->item(0, 0)->text(), QStringLiteral("07/01/2020"));
        QCOMPARE(griglia->item(1, 2)->text().simplified(), QStringLiteral("3 8 15 22 29 33"));
        QCOMPARE(griglia->item(1, 3)->text(), QStringLiteral("41"));

        // Again: nothing added, the draws counted as already there.
        RispondiInSequenza({ScegliFile(cartella.Percorso("estrazioni.csv")),
                            [](QWidget* m) { Clic(m, "BtnImporta"); },
                            Premi(QMessageBox::Ok, &esito)});
        Clic(&f, "BtnImporta");
        QVERIFY(esito.contains(QStringLiteral("Estrazioni aggiunte all'archivio: 0.")));
        QVERIFY(esito.contains(QStringLiteral("Già nell'archivio, saltate: 2.")));
        QCOMPARE(archivio.Conta(6), qint64(2));

        // "Non importare" writes nothing.
        cartella.Scrivi("altre.csv", "12/03/2021 1 2 3 4 5 6\n");
        RispondiInSequenza({ScegliFile(cartella.Percorso("altre.csv")),
                            [](QWidget* m) { Clic(m, "BtnAnnulla"); }});
        Clic(&f, "BtnImporta");
        QCOMPARE(archivio.Conta(6), qint64(2));
    }

    // An import stopped half way by the player leaves the archive as it was and says so.
    void importaInterrotta() {
        TCartellaProva cartella;
        TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
        archivio.Importa(6, {Estrazione({2000, 1, 1}, {1, 2, 3, 4, 5, 6})});
        QByteArray file;
        for (int i = 0; i < 8000; ++i)
            file += QDate(1980, 1, 1).addDays(i).toString("yyyy-MM-dd").toLatin1() + ",1,2,3,4,5," +
                    QByteArray::number(6 + i % 80) + "\n";
        TFormImportaEstrazioni f("grande.csv", file, 6, archivio);
        f.show();
        QCOMPARE(f.Lettura().Estrazioni.size(), std::size_t(8000));
        QString messaggio;
        RispondiAlProssimoModale(Premi(QMessageBox::Ok, &messaggio));
        QTimer::singleShot(0, &f, [&f] { Clic(&f, "BtnInterrompi"); });
        QVERIFY(!f.Importa());
        QVERIFY(messaggio.contains(QStringLiteral("l'archivio non è cambiato")));
        QCOMPARE(archivio.Conta(6), qint64(1));
        QVERIFY(!f.InCorso());
        QVERIFY(Figlio<QPushButton>(&f, "BtnImporta")->isEnabled());
    }

    // A draw typed by hand, corrected and deleted through the grid; a draw on a date that has
    // one is refused with the program's message and nothing changes.
    void aggiungiCorreggiCancella() {
        TCartellaProva cartella;
        TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
        archivio.Importa(5, {Estrazione({2022, 5, 3}, {1, 2, 3, 4, 5})});
        TFormArchivio f(5, archivio);
        f.show();
        auto scrivi = [](QDate data, QList<int> numeri, int extra) {
            return [=](QWidget* m) {
                Figlio<QDateEdit>(m, "DataEstrazione")->setDate(data);
                auto* caselle = Figlio<TLCasSelector>(m, "Numeri");
                for (int k = 1; k <= numeri.size(); ++k) {
                    caselle->Casella(k)->clear();
                    QTest::keyClicks(caselle->Casella(k), QString::number(numeri[k - 1]));
                }
                Figlio<QSpinBox>(m, "NumeroExtra")->setValue(extra);
                Clic(m, "BtnOK");
            };
        };
        RispondiAlProssimoModale(scrivi({2022, 5, 7}, {44, 12, 90, 7, 31}, 8));
        Clic(&f, "BtnAggiungi");
        QCOMPARE(archivio.Estrazioni(5).back(), Estrazione({2022, 5, 7}, {7, 12, 31, 44, 90}, 8));
        auto* griglia = Figlio<QTableWidget>(&f, "Tabella");
        QCOMPARE(griglia->rowCount(), 2);

        // The extra number among the drawn ones: the dialog says so and stays open.
        TRegistroAvvisi avvisi;
        TFormEstrazione dialogo(5, Estrazione({2022, 5, 9}, {1, 2, 3, 4, 5}, 0));
        Figlio<QSpinBox>(&dialogo, "NumeroExtra")->setValue(3);
        QVERIFY(!dialogo.Acquisisce());
        QCOMPARE(avvisi.Messaggi.size(), 1);

        // The newest row corrected onto the date of the other draw: refused over the dialog,
        // which stays open with what was typed; then moved back to its own date from there.
        griglia->selectRow(0);
        QString errore;
        QList<int> rimasti;
        RispondiInSequenza({scrivi({2022, 5, 3}, {44, 12, 89, 7, 31}, 0),
                            Premi(QMessageBox::Ok, &errore), [&](QWidget* m) {
                                QCOMPARE(archivio.Conta(5), qint64(2));
                                auto* caselle = Figlio<TLCasSelector>(m, "Numeri");
                                for (int k = 1; k <= 5; ++k)
                                    rimasti.append(caselle->Casella(k)->text().toInt());
                                Figlio<QDateEdit>(m, "DataEstrazione")->setDate({2022, 5, 7});
                                Clic(m, "BtnOK");
                            }});
        Clic(&f, "BtnCorreggi");
        QVERIFY(errore.contains(QStringLiteral("già un'estrazione del 03/05/2022")));
        QCOMPARE(rimasti, (QList<int>{44, 12, 89, 7, 31}));
        QCOMPARE(archivio.Estrazioni(5).back(), Estrazione({2022, 5, 7}, {7, 12, 31, 44, 89}));
        QCOMPARE(archivio.Conta(5), qint64(2));
        QCOMPARE(griglia->item(0, 2)->text().simplified(), QStringLiteral("7 12 31 44 89"));

        griglia->selectRow(1);
        RispondiAlProssimoModale(Premi(QMessageBox::Yes));
        Clic(&f, "BtnCancella");
        QCOMPARE(archivio.Estrazioni(5),
                 std::vector<TEstrazione>{Estrazione({2022, 5, 7}, {7, 12, 31, 44, 89})});
    }

    // Deep in a long archive, a draw corrected stays in sight and chosen, and after a draw is
    // deleted the grid keeps its place with the next older draw chosen.
    void postoNellaGriglia() {
        TCartellaProva cartella;
        TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
        std::vector<TEstrazione> estrazioni;
        for (int i = 0; i < 300; ++i)
            estrazioni.push_back(
                Estrazione(QDate(2010, 1, 1).addDays(2 * i), {1 + i % 80, 82, 83, 84, 85, 86}));
        archivio.Importa(6, estrazioni);
        TFormArchivio f(6, archivio);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* griglia = Figlio<QTableWidget>(&f, "Tabella");
        auto inVista = [griglia](int riga) {
            const QRect cella = griglia->visualRect(griglia->model()->index(riga, 0));
            return griglia->viewport()->rect().contains(cella);
        };
        griglia->scrollToBottom();
        const int scelta = 280; // far below the rows shown first
        griglia->selectRow(scelta);
        const QDate data = f.Mostrate()[scelta].Data;
        RispondiAlProssimoModale([](QWidget* m) {
            auto* caselle = Figlio<TLCasSelector>(m, "Numeri");
            caselle->Casella(6)->clear();
            QTest::keyClicks(caselle->Casella(6), "87");
            Clic(m, "BtnOK");
        });
        Clic(&f, "BtnCorreggi");
        QCOMPARE(f.Mostrate()[scelta].Numeri[5], quint8(87));
        QCOMPARE(griglia->currentRow(), scelta);
        QVERIFY(griglia->item(scelta, 0)->isSelected());
        QVERIFY(inVista(scelta));
        QCOMPARE(griglia->item(scelta, 0)->text(), data.toString("dd/MM/yyyy"));

        RispondiAlProssimoModale(Premi(QMessageBox::Yes));
        Clic(&f, "BtnCancella");
        QCOMPARE(archivio.Conta(6), qint64(299));
        QVERIFY(griglia->item(scelta, 0)->isSelected());
        QCOMPARE(f.Mostrate()[scelta].Data, data.addDays(-2));
        QVERIFY(inVista(scelta));
        QVERIFY(Figlio<QPushButton>(&f, "BtnCancella")->isEnabled());
    }

    // The draws shown exported, then imported into another archive: the same draws.
    void esportaEReimporta() {
        TCartellaProva cartella;
        TArchivioEstrazioni archivio(cartella.Percorso("uno.db"));
        const std::vector<TEstrazione> estrazioni{
            Estrazione({2019, 1, 1}, {1, 2, 3, 4, 5, 6, 7}, 9),
            Estrazione({2019, 1, 8}, {11, 22, 33, 44, 55, 66, 77}),
            Estrazione({2019, 2, 1}, {10, 20, 30, 40, 50, 60, 70}, 1)};
        archivio.Importa(7, estrazioni);
        TFormArchivio f(7, archivio);
        Figlio<QDateEdit>(&f, "DataAl")->setDate({2019, 1, 31});
        QCOMPARE(f.Mostrate().size(), std::size_t(2));
        RispondiAlProssimoModale(ScegliFile(cartella.Percorso("esportate.csv")));
        Clic(&f, "BtnEsporta");
        TArchivioEstrazioni altro(cartella.Percorso("due.db"));
        TFormArchivio g(7, altro);
        RispondiInSequenza({[](QWidget* m) { Clic(m, "BtnImporta"); }, Premi(QMessageBox::Ok)});
        g.ImportaDa(cartella.Percorso("esportate.csv"));
        QCOMPARE(altro.Estrazioni(7),
                 std::vector<TEstrazione>(estrazioni.begin(), estrazioni.begin() + 2));
    }

    // The play tested against three draws: the counts, the summary with the spend at the
    // game's price, the table newest first, the chart's prize bars, the text saved and the
    // page printed with the chart on it.
    void verifica() {
        TCartellaProva cartella;
        cartella.Scrivi("Pick6/10F5R.cmb", Sistema());
        ImpostaPrezzoCombinazione(QStringLiteral("Superenalotto"), 1.5);
        TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
        archivio.Importa(6, {Estrazione({2023, 1, 3}, {3, 8, 15, 22, 29, 33}),   // 6 5 4 3
                             Estrazione({2023, 1, 5}, {70, 71, 72, 73, 74, 75}), // nothing
                             Estrazione({2023, 1, 7}, {3, 8, 41, 80, 81, 82})}); // 2 3 2 1
        TFormVerificaArchivio f(6, cartella.Percorso("Pick6/10F5R.cmb"), "10F5R.cmb", Numeri(),
                                "Superenalotto", archivio);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Clic(&f, "BtnVerifica");
        const TVerificaArchivio& v = f.Risultato();
        QCOMPARE(v.Estrazioni(), qint64(3));
        QCOMPARE(v.Migliore, (std::vector<quint8>{6, 0, 3}));
        QCOMPARE(v.Totali[6], qint64(1));
        QCOMPARE(v.Totali[3], qint64(2));
        QCOMPARE(v.Totali[2], qint64(2));
        QCOMPARE(v.EstrazioniPremiate, qint64(2));
        QCOMPARE(v.SerieSenzaPremi, qint64(1));
        const QString riepilogo = f.findChild<QLabel*>("LabelRiepilogo")->text();
        QVERIFY(
            riepilogo.contains(QStringLiteral("Numeri giocati: 3 8 15 22 29 33 41 47 52 60<br>")));
        QVERIFY(riepilogo.contains(QStringLiteral("Combinazioni con 6 numeri: 1")));
        QVERIFY(riepilogo.contains(QStringLiteral("Estrazioni con almeno un premio: 2 su 3")));
        QVERIFY(riepilogo.contains(QStringLiteral("Serie più lunga senza premi: 1 estrazioni")));
        const QLocale locale = QLocale::system();
        QVERIFY2(riepilogo.contains(locale.toCurrencyString(1.5 * 3 * 4).toHtmlEscaped()),
                 qPrintable(riepilogo));
        auto* tabella = Figlio<QTableWidget>(&f, "Tabella");
        QCOMPARE(tabella->rowCount(), 3);
        QCOMPARE(tabella->item(0, 0)->text(), QStringLiteral("07/01/2023"));
        QCOMPARE(tabella->item(0, 2)->text(), QStringLiteral("3"));
        QCOMPARE(tabella->item(2, 3)->text(), QStringLiteral("1")); // "Con 6" of the first draw
        // Two draws with a prize: two bars in the prize colour, none for the draw without.
        const QImage grafico = Figlio<QWidget>(&f, "Grafico")->grab().toImage();
        QVERIFY(PixelColorati(grafico, BarraPremiata) > 100);

        RispondiAlProssimoModale(ScegliFile(cartella.Percorso("verifica.Txt")));
        Clic(&f, "BtnSalva");
        const QByteArray testo = cartella.Leggi("verifica.Txt");
        QVERIFY(testo.contains("Giocata: 10F5R.cmb (4 combinazioni)\r\n"
                               "Numeri giocati: 3 8 15 22 29 33 41 47 52 60\r\n"));
        QVERIFY(testo.contains("Combinazioni con 6 numeri: 1 (il migliore in 1 estrazioni)\r\n"));
        QVERIFY(testo.contains("03/01/2023   3  8 15 22 29 33"));

        // The print button carries the printer's picture, as every print button does.
        QCOMPARE(Figlio<QPushButton>(&f, "BtnStampa")->icon().pixmap(16).toImage(),
                 IconaStampante().pixmap(16).toImage());
        auto pagine = std::make_shared<TPagineImmagine>(150);
        f.CreaStampante = [pagine] { return pagine; };
        Clic(&f, "BtnStampa");
        QCOMPARE(pagine->Lavori().size(), std::size_t(1));
        QVERIFY(PixelColorati(pagine->Lavori()[0][0], BarraPremiata) > 1000);
    }

    // A play file is read as the draw check reads it: its system only from the catalogue, its
    // numbers as the number boxes take them; one refused leaves the play that was being tested.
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
        TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
        archivio.Importa(6, {Estrazione({2023, 1, 3}, {3, 8, 15, 22, 29, 33})});
        TFormVerificaArchivio f(6, cartella.Percorso("Pick6/10F5R.cmb"), "10F5R.cmb", Numeri(),
                                "Superenalotto", archivio);
        f.show();
        QString testo;
        RispondiInSequenza(
            {ScegliFile(cartella.Percorso("giocata.Tnm")), Premi(QMessageBox::Ok, &testo)});
        Clic(&f, "BtnFile");
        QCOMPARE(testo, messaggio);
        QVERIFY(
            Figlio<QLabel>(&f, "LabelGiocata")->text().contains(QStringLiteral("10F5R.cmb (4")));
        Clic(&f, "BtnVerifica");
        QCOMPARE(f.Risultato().Migliore, (std::vector<quint8>{6}));
    }

    // The print of the check on the archive first asks where to print, on the printer last
    // chosen for the program's A4 pages: "Annulla" prints nothing, "File PDF" writes the page
    // into the file he names, chart and all, and the choice is offered again.
    void verificaSullaStampanteScelta() {
        TCartellaProva cartella;
        cartella.Scrivi("Pick6/10F5R.cmb", Sistema());
        TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
        archivio.Importa(6, {Estrazione({2023, 1, 3}, {3, 8, 15, 22, 29, 33}),
                             Estrazione({2023, 1, 5}, {70, 71, 72, 73, 74, 75})});
        TFormVerificaArchivio f(6, cartella.Percorso("Pick6/10F5R.cmb"), "10F5R.cmb", Numeri(),
                                "Superenalotto", archivio);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        Clic(&f, "BtnVerifica");
        auto attese = std::make_shared<TPagineImmagine>(100);
        f.CreaStampante = [attese] { return attese; };
        Clic(&f, "BtnStampa");
        QCOMPARE(attese->Lavori().size(), std::size_t(1));
        const std::vector<QImage> pagine = attese->Lavori().front();
        f.CreaStampante = nullptr;

        TSceltaVista annullata;
        RispondiAllaScelta(&annullata, {});
        Clic(&f, "BtnStampa");
        QVERIFY(annullata.Aperta);
        QVERIFY2(annullata.Preselezionata.startsWith(
                     QStringLiteral("Stampante predefinita del sistema")),
                 qPrintable(annullata.Preselezionata));
        QVERIFY(QDir(cartella.Percorso()).entryList({"*.pdf"}).isEmpty());

        const QString pdf = cartella.Percorso("verifica.pdf");
        TSceltaVista suPdf;
        RispondiAllaScelta(&suPdf, QStringLiteral("File PDF"), pdf);
        Clic(&f, "BtnStampa");
        QVERIFY(suPdf.Aperta);
        QCOMPARE(PagineDelPdf(pdf), int(pagine.size()));
        const QImage carta = PaginaDelPdf(pdf, 1, 100);
        QVERIFY(StessoInchiostro(carta, pagine.front()));
        // The prize bar of the first draw, as large as on the pictures.
        const int barra = PixelColorati(pagine.front(), BarraPremiata);
        QVERIFY(barra > 100);
        QVERIFY2(std::abs(PixelSimili(carta, BarraPremiata) - barra) < barra / 10,
                 qPrintable(QString::number(PixelSimili(carta, BarraPremiata))));
        QCOMPARE(StampanteDellePagine(), (TSceltaStampante{{}, true}));

        TSceltaVista dopo;
        RispondiAllaScelta(&dopo, {});
        Clic(&f, "BtnStampa");
        QCOMPARE(dopo.Preselezionata, QStringLiteral("File PDF"));
    }

    // The statistics of a small archive: the table against the draws, the most absent chosen
    // with their button, the chart marking them, and sent on.
    void statistiche() {
        TCartellaProva cartella;
        TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
        // 1..4 in the first three draws, 5 in two of them, 6 only in the first, 7 only in the last.
        archivio.Importa(5, {Estrazione({2023, 1, 3}, {1, 2, 3, 4, 6}),
                             Estrazione({2023, 1, 5}, {1, 2, 3, 4, 5}),
                             Estrazione({2023, 1, 7}, {1, 2, 3, 4, 5}),
                             Estrazione({2023, 1, 9}, {10, 11, 12, 13, 7})});
        TFormStatistiche f(5, 2, archivio);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.EstrazioniContate(), qint64(4));
        const TStatisticaNumero& sei = f.Statistiche()[5];
        QCOMPARE(sei.Uscite, qint64(1));
        QCOMPARE(sei.RitardoAttuale, qint64(3));
        QCOMPARE(f.Statistiche()[4].RitardoMassimo, qint64(1)); // 5: absent in the first and last
        QCOMPARE(Figlio<QSpinBox>(&f, "SpinQuanti")->value(), 2);
        Clic(&f, "BtnRitardatari");
        // Absent for the most draws: 90 numbers never drawn (4) come before 6 (3); of those
        // the lowest numbers first.
        QCOMPARE(f.Scelti(), (std::vector<int>{8, 9}));
        Figlio<QSpinBox>(&f, "SpinQuanti")->setValue(3);
        Clic(&f, "BtnFrequenti");
        QCOMPARE(f.Scelti(), (std::vector<int>{1, 2, 3}));
        auto* tabella = Figlio<QTableWidget>(&f, "Tabella");
        QCOMPARE(tabella->item(0, 1)->text(), QStringLiteral("3"));
        // Sorted by a column with the header, by number.
        tabella->sortItems(2, Qt::AscendingOrder);
        QCOMPARE(tabella->item(0, 2)->text().toInt(), 0);
        QCOMPARE(tabella->item(89, 2)->text().toInt(), 4);
        const QImage grafico = Figlio<QWidget>(&f, "Grafico")->grab().toImage();
        QVERIFY(PixelColorati(grafico, BarraScelta) > 50);
        Clic(&f, "BtnInvia");
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QCOMPARE(f.Inviati(), (std::vector<int>{1, 2, 3}));
    }

    // The numbers chosen are listed whole when they fit under the buttons; all 90 of a large
    // system end in an ellipsis within the label, every one of them in its tooltip.
    void statisticheMoltiScelti() {
        TCartellaProva cartella;
        TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
        archivio.Importa(6, {Estrazione({2023, 1, 3}, {1, 2, 3, 4, 5, 6})});
        TFormStatistiche f(6, 90, archivio);
        f.show();
        auto* scelti = Figlio<QLabel>(&f, "LabelScelti");
        auto alto = [scelti] {
            return scelti->fontMetrics()
                .boundingRect(QRect(0, 0, scelti->width(), 10000), Qt::TextWordWrap, scelti->text())
                .height();
        };
        Clic(&f, "BtnFrequenti");
        QCOMPARE(f.Scelti().size(), std::size_t(90));
        QVERIFY2(alto() <= scelti->height(), qPrintable(scelti->text()));
        QVERIFY(scelti->text().startsWith(QStringLiteral("Scelti (90): ")));
        QVERIFY(scelti->text().endsWith(QStringLiteral(" …")));
        QStringList tutti;
        for (int n : f.Scelti())
            tutti.append(QString::number(n));
        QCOMPARE(scelti->toolTip(), tutti.join(u' '));
        // Clear of the button below it.
        QVERIFY(scelti->geometry().bottom() < Figlio<QPushButton>(&f, "BtnInvia")->y());

        Figlio<QSpinBox>(&f, "SpinQuanti")->setValue(10);
        Clic(&f, "BtnFrequenti");
        tutti.clear();
        for (int n : f.Scelti())
            tutti.append(QString::number(n));
        QCOMPARE(scelti->text(), QStringLiteral("Scelti (10): ") + tutti.join(u' '));
        QVERIFY(scelti->toolTip().isEmpty());
    }

    // Dates with no draw: no frequency and nothing against the expected one is made up, and
    // there is nothing to choose the most absent or most frequent from.
    void statisticheSenzaEstrazioni() {
        TCartellaProva cartella;
        TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
        archivio.Importa(5, {Estrazione({2023, 1, 3}, {1, 2, 3, 4, 6}),
                             Estrazione({2023, 1, 5}, {1, 2, 3, 4, 5})});
        TFormStatistiche f(5, 5, archivio);
        f.show();
        auto* tabella = Figlio<QTableWidget>(&f, "Tabella");
        auto testi = [tabella](int colonna) {
            QStringList t;
            for (int r = 0; r < tabella->rowCount(); ++r)
                t.append(tabella->item(r, colonna)->text());
            t.removeDuplicates();
            return t;
        };
        Figlio<QDateEdit>(&f, "DataDal")->setDate({2020, 1, 1});
        Figlio<QDateEdit>(&f, "DataAl")->setDate({2020, 12, 31});
        QCOMPARE(f.EstrazioniContate(), qint64(0));
        QCOMPARE(tabella->rowCount(), 90);
        QCOMPARE(testi(4), QStringList{QString()}); // frequency
        QCOMPARE(testi(5), QStringList{QString()}); // against the expected
        QVERIFY(!Figlio<QPushButton>(&f, "BtnRitardatari")->isEnabled());
        QVERIFY(!Figlio<QPushButton>(&f, "BtnFrequenti")->isEnabled());
        Figlio<QDateEdit>(&f, "DataAl")->setDate({2023, 12, 31});
        QCOMPARE(f.EstrazioniContate(), qint64(2));
        QVERIFY(!testi(5).contains(QString()));
        QVERIFY(Figlio<QPushButton>(&f, "BtnRitardatari")->isEnabled());
    }

    // The charts' words stand clear of the bars: bars of the same height are drawn whole,
    // under the title, the word of the expected line or anywhere else (the expected line
    // itself crosses them, a pixel high).
    void graficiInteri() {
        auto altezze = [](const QImage& immagine, QColor colore) {
            std::vector<int> colonne;
            for (int x = 0; x < immagine.width(); ++x) {
                int n = 0;
                for (int y = 0; y < immagine.height(); ++y)
                    n += immagine.pixelColor(x, y) == colore;
                if (n > 0)
                    colonne.push_back(n);
            }
            return colonne;
        };
        QImage numeri(800, 220, QImage::Format_RGB32);
        numeri.fill(Qt::white);
        {
            QPainter p(&numeri);
            DisegnaGraficoNumeri(p, QRectF(4, 4, 792, 212), std::vector<double>(90, 60.0),
                                 std::vector<bool>(90, false), QStringLiteral("Uscite"), 50.0);
        }
        std::vector<int> colonne = altezze(numeri, BarraPremiata);
        QVERIFY(colonne.size() > 300);
        auto [basso, alto] = std::minmax_element(colonne.begin(), colonne.end());
        QVERIFY2(*basso >= *alto - 1, qPrintable(QStringLiteral("%1 %2").arg(*basso).arg(*alto)));

        std::vector<TEstrazione> estrazioni;
        TVerificaArchivio v;
        for (int i = 0; i < 300; ++i) {
            estrazioni.push_back(Estrazione(QDate(2020, 1, 1).addDays(3 * i), {1, 2, 3, 4, 5, 6}));
            v.Migliore.push_back(6);
            v.PerLivello.push_back({});
        }
        QImage verifica(464, 240, QImage::Format_RGB32);
        verifica.fill(Qt::white);
        {
            QPainter p(&verifica);
            DisegnaGraficoVerifica(p, QRectF(4, 4, 456, 232), estrazioni, v);
        }
        colonne = altezze(verifica, BarraPremiata);
        QVERIFY(colonne.size() > 300);
        std::tie(basso, alto) = std::minmax_element(colonne.begin(), colonne.end());
        QVERIFY2(*basso >= *alto - 1, qPrintable(QStringLiteral("%1 %2").arg(*basso).arg(*alto)));
    }

    // F1 in each of the archive's windows opens the help at the archive's page.
    void aiuto() {
        TCartellaProva cartella;
        cartella.CopiaGuida();
        TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
        TFormArchivio a(6, archivio);
        TFormStatistiche s(6, 6, archivio);
        for (QWidget* f : std::initializer_list<QWidget*>{&a, &s}) {
            f->show();
            QVERIFY(QTest::qWaitForWindowExposed(f));
            QString frammento, testo;
            RispondiAlProssimoModale([&](QWidget* m) {
                auto* aiuto = Figlio<QTextBrowser>(m, "Testo");
                frammento = aiuto->source().fragment();
                testo = aiuto->toPlainText();
                m->close();
            });
            QTest::keyClick(f, Qt::Key_F1);
            QCOMPARE(frammento, QStringLiteral("6"));
            QVERIFY(testo.contains(QStringLiteral("Verifica sull'Archivio")));
            f->hide();
        }
    }

    // From the main window: statistics sent to the number boxes, the boxes after them kept;
    // a damaged archive reported, set aside and replaced by a new one at the player's word.
    void finestraPrincipale() {
        TCartellaProva cartella;
        cartella.Scrivi("Pick6/10F5R.cmb", Sistema());
        {
            TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
            archivio.Importa(6, {Estrazione({2023, 1, 3}, {1, 2, 3, 4, 5, 6})});
        }
        CreaGestoreSchemi();
        SistemaSelezionato = 0;
        {
            TFormPrincipale f;
            f.show();
            QVERIFY(QTest::qWaitForWindowExposed(&f));
            auto* caselle = Figlio<TLCasSelector>(&f, "Caselle");
            QCOMPARE(caselle->TotaleNumeri(), 10);
            caselle->Casella(10)->setText("77");
            RispondiAlProssimoModale([](QWidget* m) {
                Figlio<QSpinBox>(m, "SpinQuanti")->setValue(4);
                Clic(m, "BtnFrequenti");
                Clic(m, "BtnInvia");
            });
            Clic(&f, "BtnStatistiche");
            for (int k = 1; k <= 4; ++k)
                QCOMPARE(caselle->Casella(k)->text(), QString::number(k));
            QCOMPARE(caselle->Casella(5)->text(), QString());
            QCOMPARE(caselle->Casella(10)->text(), QStringLiteral("77"));

            // The archive's file damaged: told, kept aside, a new one made when asked.
            const QString percorso = TArchivioEstrazioni::PercorsoPredefinito();
            cartella.Scrivi("estrazioni.db", QByteArray(4096, 'x'));
            QString avviso;
            int righe = -1;
            RispondiInSequenza(
                {Premi(QMessageBox::Ok, &avviso), Premi(QMessageBox::Yes), [&righe](QWidget* m) {
                     righe = Figlio<QTableWidget>(m, "Tabella")->rowCount();
                     Clic(m, "BtnChiudi");
                 }});
            Clic(&f, "BtnArchivio");
            QVERIFY(avviso.contains(QStringLiteral("danneggiato")));
            QCOMPARE(righe, 0);
            const QStringList messi =
                QDir(CartellaDatiUtente())
                    .entryList({QStringLiteral("estrazioni-danneggiato-*.db")});
            QCOMPARE(messi.size(), 1);
            QVERIFY(avviso.contains(messi[0]));
            QCOMPARE(cartella.Leggi(messi[0]), QByteArray(4096, 'x'));
            QVERIFY(QFileInfo::exists(percorso));
        }
        RilasciaGestoreSchemi();
    }
};

QTEST_MAIN(TestArchivioFinestre)
#include "tst_archivio_finestre.moc"
