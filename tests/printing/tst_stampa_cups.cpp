// Printing through the system printer: the private CUPS queues of the test script, which write
// PDF files, one of them with an imageable area inside margins as real printers declare, one
// on Letter paper. Each job is waited for by its id; its PDF is rasterised back and the marks
// measured on the paper.
#include "base/Ambiente.h"
#include "base/Caratteri.h"
#include "controls/LCasSelector.h"
#include "layouts/GestoreSchemi.h"
#include "layouts/SchemaSchedina.h"
#include "printing/ElencoSistemi.h"
#include "printing/FinestraAvanzamento.h"
#include "printing/FormAnteprima.h"
#include "printing/FormStampaSchedine.h"
#include "printing/MmPrinter.h"
#include "printing/StampanteSistema.h"
#include "support/CartellaProva.h"
#include "support/CodaCups.h"
#include "support/Modali.h"
#include "support/Pixel.h"
#include "support/RegistroAvvisi.h"
#include "support/SceltaPagine.h"
#include "systems/Catalogo.h"
#include "ui/FormControllaEstrazione.h"

#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

namespace {

constexpr double PuntiInMm = 25.4 / 72;

// The margins of a queue's imageable area, in millimetres.
QMarginsF MarginiDellaCoda(const QString& coda) {
    if (coda != CodaCups::Margini)
        return {};
    return QMarginsF(CodaCups::MargineSinistroPt, CodaCups::MargineSopraPt,
                     CodaCups::MargineDestroPt, CodaCups::MargineSottoPt) *
           PuntiInMm;
}

// Page `pagina` (from 1) of a PDF at the given resolution, or its top-left corner of `lato`
// millimetres.
QImage Rasterizza(const QString& pdf, int risoluzione, int pagina = 1, double lato = 0) {
    const QString png = QDir::temp().filePath(
        QStringLiteral("tornamatica-cups-%1").arg(QCoreApplication::applicationPid()));
    QStringList argomenti{QStringLiteral("-r"), QString::number(risoluzione),
                          QStringLiteral("-f"), QString::number(pagina),
                          QStringLiteral("-l"), QString::number(pagina)};
    if (lato > 0) {
        const QString pixel = QString::number(int(lato / 25.4 * risoluzione));
        argomenti << QStringLiteral("-x") << QStringLiteral("0") << QStringLiteral("-y")
                  << QStringLiteral("0") << QStringLiteral("-W") << pixel << QStringLiteral("-H")
                  << pixel;
    }
    argomenti << QStringLiteral("-png") << QStringLiteral("-singlefile") << pdf << png;
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), argomenti);
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0)
        return {};
    QImage immagine(png + QStringLiteral(".png"));
    QFile::remove(png + QStringLiteral(".png"));
    return immagine;
}

// The page size of a PDF's first page in points, as pdfinfo gives it.
QSizeF CartaDelPdf(const QString& pdf) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    pdfinfo.waitForFinished(30000);
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+) pts"))
            .match(QString::fromLocal8Bit(pdfinfo.readAllStandardOutput()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// The smallest rectangle holding every black pixel of a zone (empty when there is none).
QRect Inchiostro(const QImage& immagine, QRect zona) {
    zona &= immagine.rect();
    QRect trovato;
    for (int y = zona.top(); y <= zona.bottom(); ++y)
        for (int x = zona.left(); x <= zona.right(); ++x)
            if (Nero(immagine, {x, y}))
                trovato |= QRect(x, y, 1, 1);
    return trovato;
}

// The dialog on n combinations, with one default game as the current one; the game prints on
// the given queue, remembered as the player would choose it.
struct TStampaDaDialogo {
    TCartellaProva cartella;
    std::unique_ptr<TFormStampaSchedine> dialogo;
    TStampaDaDialogo(const QString& coda, int n, const std::function<TColonna(int)>& colonna,
                     int blocchi = TSchemaSchedina().BlocchiPerSchedina) {
        TGestoreSchemiSchedine store;
        store.Schemi.push_back(std::make_unique<TSchemaSchedina>());
        store.Schemi.back()->Nome = QStringLiteral("Superenalotto");
        store.Schemi.back()->BlocchiPerSchedina = blocchi;
        store.Salva(FileSchemi());
        CreaGestoreSchemi();
        RicordaStampanteDelGioco(QStringLiteral("Superenalotto"), {coda, false});
        RicordaStampanteDelGioco(QStringLiteral("Superenalotto"), {coda, false},
                                 TUsoStampante::Tabulato);
        dialogo = std::make_unique<TFormStampaSchedine>();
        for (int i = 0; i < n; ++i)
            dialogo->Colonne.Aggiungi(colonna(i));
        dialogo->show();
    }
    ~TStampaDaDialogo() {
        dialogo.reset();
        RilasciaGestoreSchemi();
    }
    void Premi(const char* nome) { dialogo->findChild<QPushButton*>(nome)->click(); }
};

TColonna Diverse(int i) {
    TColonna c{};
    for (int j = 0; j < 6; ++j)
        c[static_cast<std::size_t>(j)] = static_cast<quint8>(i % 40 + j * 8 + 1);
    return c;
}

} // namespace

class TestStampaCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    void schedinaSullaCoda_data() {
        QTest::addColumn<QString>("coda");
        QTest::newRow("the whole page printable") << CodaCups::Predefinita;
        QTest::newRow("margins on every side") << CodaCups::Margini;
    }

    // A ticket through the dialog onto the queue: its marks stand where the layout puts them
    // from the corner of the printable area the queue declares, on paper.
    void schedinaSullaCoda() {
        QFETCH(QString, coda);
        if (!CodaCups::Presente())
            return;
        const QStringList prima = CodaCups::Lavori(coda);
        TStampaDaDialogo d(coda, 1, [](int) { return TColonna{1, 7, 49}; });
        d.Premi("StampaBtn");
        QVERIFY(!d.dialogo->isVisible());
        const QStringList lavori = CodaCups::Nuovi(coda, prima);
        QCOMPARE(lavori.size(), 1);
        const QString pdf = CodaCups::FileDeiLavori(coda, lavori).value(0);
        QVERIFY2(!pdf.isEmpty(), "no PDF from the queue");
        QCOMPARE(CodaCups::Pagine(pdf), 1);
        QVERIFY(qAbs(CartaDelPdf(pdf).width() - 595) < 1); // A4, not scaled

        // The page set up for the queue: its margins, read from its PPD.
        const TPaginaStampante pagina = PaginaDellaStampante({coda, false});
        const QMarginsF margini = MarginiDellaCoda(coda);
        QVERIFY(qAbs(pagina.AreaMm().left() - margini.left()) < 0.01);
        QVERIFY(qAbs(pagina.AreaMm().top() - margini.top()) < 0.01);
        QVERIFY(qAbs(pagina.CartaMm().width() - pagina.AreaMm().right() - margini.right()) < 0.01);

        constexpr int R = 600;
        const QImage immagine = Rasterizza(pdf, R, 1, 70);
        QVERIFY(!immagine.isNull());
        auto pixel = [](double mm) { return int(std::lround(mm / 25.4 * R)); };
        auto mm = [](int px) { return px * 25.4 / R; };

        // The first column's first box: at margin + PrimaColX, margin + PrimaColY.
        const TSchemaSchedina schema;
        const QRect primo =
            Inchiostro(immagine, QRect(QPoint(pixel(margini.left() + schema.PrimaColX - 3),
                                              pixel(margini.top() + schema.PrimaColY - 3)),
                                       QPoint(pixel(margini.left() + schema.PrimaColX + 2.5),
                                              pixel(margini.top() + schema.PrimaColY + 2.5))));
        QVERIFY(!primo.isEmpty());
        qInfo("%s: first box at %.2f, %.2f mm from the paper's corner (margins %.2f, %.2f)",
              qPrintable(coda), mm(primo.left()), mm(primo.top()), margini.left(), margini.top());
        QVERIFY(qAbs(mm(primo.left()) - (margini.left() + schema.PrimaColX)) <= 0.2);
        QVERIFY(qAbs(mm(primo.top()) - (margini.top() + schema.PrimaColY)) <= 0.2);
        QVERIFY(qAbs(mm(primo.width()) - schema.Blocco.LarghezzaQuadratino) <= 0.2);

        // Every box of block 1: filled for 1, 7 and 49, white for the others.
        for (int numero = 1; numero <= 49; ++numero) {
            const TRettangoloMm r = schema.RettangoloNumero(1, numero);
            const QRect dentro(QPoint(pixel(margini.left() + r.Sinistra + 0.2),
                                      pixel(margini.top() + r.Alto + 0.2)),
                               QPoint(pixel(margini.left() + r.Destra - 0.2),
                                      pixel(margini.top() + r.Basso - 0.2)));
            const bool marcato = numero == 1 || numero == 7 || numero == 49;
            QCOMPARE(Neri(immagine, dentro), marcato ? dentro.width() * dentro.height() : 0);
        }
        QFile::remove(pdf);
    }

    // The listing on the queue with margins: every frame, label and the footer inside the
    // imageable area, none cut off at the paper's edge; with one combination a ticket too,
    // whose labels are wider than its column of numbers.
    void tabulatoNellAreaStampabile_data() {
        QTest::addColumn<int>("blocchi");
        QTest::addColumn<int>("colonne");
        QTest::newRow("dieci combinazioni a schedina") << 10 << 600;
        QTest::newRow("una combinazione a schedina") << 1 << 1200;
    }
    void tabulatoNellAreaStampabile() {
        if (!CodaCups::Presente())
            return;
        QFETCH(int, blocchi);
        QFETCH(int, colonne);
        const QString coda = CodaCups::Margini;
        const QStringList prima = CodaCups::Lavori(coda);
        TStampaDaDialogo d(coda, colonne, Diverse, blocchi);
        d.dialogo->findChild<QRadioButton*>("RadioTabulato")->click();
        d.Premi("StampaBtn");
        const int pagine = d.dialogo->UltimoTabulato().Impaginazione.Pagine;
        QVERIFY(pagine >= 2);
        const QStringList lavori = CodaCups::Nuovi(coda, prima);
        QCOMPARE(lavori.size(), 1);
        const QString pdf = CodaCups::FileDeiLavori(coda, lavori).value(0);
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(CodaCups::Pagine(pdf), pagine);
        constexpr int R = 150;
        const QImage pagina = Rasterizza(pdf, R);
        QVERIFY(!pagina.isNull());
        const QRect inchiostro = Inchiostro(pagina, pagina.rect());
        QVERIFY(Neri(pagina) > 1000); // boxes and numbers, not a blank page
        const QMarginsF margini = MarginiDellaCoda(coda);
        const double cartaL = pagina.width() * 25.4 / R, cartaA = pagina.height() * 25.4 / R;
        qInfo("listing ink from %.2f, %.2f to %.2f, %.2f mm on %.1f x %.1f mm paper",
              inchiostro.left() * 25.4 / R, inchiostro.top() * 25.4 / R,
              (inchiostro.right() + 1) * 25.4 / R, (inchiostro.bottom() + 1) * 25.4 / R, cartaL,
              cartaA);
        // The first frame starts 2 units (0.5 mm) inside the printable area.
        QVERIFY(inchiostro.left() * 25.4 / R >= margini.left());
        QVERIFY(inchiostro.left() * 25.4 / R <= margini.left() + 1.0);
        QVERIFY((inchiostro.right() + 1) * 25.4 / R <= cartaL - margini.right());
        QVERIFY((inchiostro.bottom() + 1) * 25.4 / R <= cartaA - margini.bottom());
        QVERIFY(inchiostro.top() * 25.4 / R >= margini.top());
        QFile::remove(pdf);
    }

    // On a queue whose paper is Letter the preview and the print paginate on that paper, to
    // the same count of pages.
    void anteprimaEStampaSullaStessaCarta() {
        if (!CodaCups::Presente())
            return;
        const QString coda = CodaCups::Letter;
        const QStringList prima = CodaCups::Lavori(coda);
        TStampaDaDialogo d(coda, 900, Diverse);
        d.dialogo->findChild<QRadioButton*>("RadioTabulato")->click();
        int pagineAnteprima = -1;
        QSizeF cartaAnteprima;
        RispondiAllaProssima<TFormAnteprima>([&](TFormAnteprima* anteprima) {
            pagineAnteprima = anteprima->Pagine();
            cartaAnteprima = anteprima->Pagina(0, 72).size();
            anteprima->reject();
        });
        d.Premi("BtnAnteprima");
        QVERIFY(pagineAnteprima > 1);
        QCOMPARE(cartaAnteprima, QSizeF(612, 792)); // Letter at 72 dpi
        d.Premi("StampaBtn");
        const QStringList lavori = CodaCups::Nuovi(coda, prima);
        QCOMPARE(lavori.size(), 1);
        const QString pdf = CodaCups::FileDeiLavori(coda, lavori).value(0);
        QVERIFY(!pdf.isEmpty());
        QCOMPARE(CodaCups::Pagine(pdf), pagineAnteprima);
        QCOMPARE(CartaDelPdf(pdf).toSize(), QSize(612, 792));
        QFile::remove(pdf);
    }

    // Three tickets with the pause, the message answered with the keyboard: three jobs of one
    // page each, never a blank one, and the message alone on top while it waits.
    void pausaConLaTastiera() {
        if (!CodaCups::Presente())
            return;
        const QString coda = CodaCups::Predefinita;
        const QStringList prima = CodaCups::Lavori(coda);
        TStampaDaDialogo d(coda, 30, Diverse);
        d.dialogo->findChild<QCheckBox*>("CheckPausa")->setChecked(true);
        int messaggi = 0;
        bool soloIlMessaggio = true;
        auto invio = [&](QWidget* modale) {
            ++messaggi;
            auto* avanzamento = d.dialogo->findChild<TFinestraAvanzamento*>();
            soloIlMessaggio = soloIlMessaggio && QApplication::activeModalWidget() == modale &&
                              (!avanzamento || !avanzamento->isVisible());
            QTest::keyClick(modale, Qt::Key_Return);
        };
        RispondiAiMessaggi({invio, invio});
        d.Premi("StampaBtn");
        QVERIFY(!d.dialogo->isVisible());
        QCOMPARE(messaggi, 2);
        QVERIFY(soloIlMessaggio);
        const QStringList lavori = CodaCups::Nuovi(coda, prima);
        QCOMPARE(lavori.size(), 3);
        const QStringList pdf = CodaCups::FileDeiLavori(coda, lavori);
        QCOMPARE(pdf.size(), 3);
        for (const QString& file : pdf) {
            QCOMPARE(CodaCups::Pagine(file), 1);
            QVERIFY(Neri(Rasterizza(file, 50)) > 0);
            QFile::remove(file);
        }
    }

    // A long run stopped from its progress window: nothing of it reaches the queue, the
    // dialog says so and stays open. With the pause, the tickets already delivered stay.
    void interruzione() {
        if (!CodaCups::Presente())
            return;
        const QString coda = CodaCups::Predefinita;
        const QStringList prima = CodaCups::Lavori(coda);
        TStampaDaDialogo d(coda, 20000, Diverse);
        QString titolo, testo, avviso;
        RispondiAllaProssima<TFinestraAvanzamento>([&](TFinestraAvanzamento* avanzamento) {
            titolo = avanzamento->windowTitle();
            testo = avanzamento->findChild<QLabel*>("Testo")->text();
            RispondiAlProssimoMessaggio(::Premi(QMessageBox::Ok, &avviso));
            avanzamento->findChild<QPushButton*>("BtnInterrompi")->click();
        });
        d.Premi("StampaBtn");
        QCOMPARE(titolo, QStringLiteral("Tornamatica"));
        QVERIFY2(testo.startsWith(QStringLiteral("Schedina ")) &&
                     testo.endsWith(QStringLiteral(" / 2.000")),
                 qPrintable(testo));
        QCOMPARE(avviso, QStringLiteral("Stampa interrotta"));
        QVERIFY(d.dialogo->isVisible());
        QVERIFY(CodaCups::Nuovi(coda, prima).isEmpty());

        d.dialogo->findChild<QCheckBox*>("CheckPausa")->setChecked(true);
        RispondiAiMessaggi(
            {::Premi(QMessageBox::Ok),
             [](QWidget* modale) { modale->findChild<QPushButton*>("BtnInterrompi")->click(); },
             ::Premi(QMessageBox::Ok, &avviso)});
        avviso.clear();
        d.Premi("StampaBtn");
        QCOMPARE(avviso, QStringLiteral("Stampa interrotta"));
        const QStringList lavori = CodaCups::Nuovi(coda, prima);
        QCOMPARE(lavori.size(), 2); // tickets 1 and 2, delivered before the stop
        for (const QString& file : CodaCups::FileDeiLavori(coda, lavori)) {
            QCOMPARE(CodaCups::Pagine(file), 1);
            QFile::remove(file);
        }
    }

    // A printer the run cannot use: none is the system's default (though printers are
    // installed), or the game's one was removed since it was chosen. The dialog says which,
    // under the program's own words, and nothing reaches any queue.
    void stampanteCheNonCe_data() {
        QTest::addColumn<QString>("stampante");
        QTest::addColumn<QString>("motivo");
        QTest::addColumn<QString>("etichetta");
        QTest::newRow("nessuna predefinita")
            << QString() << QStringLiteral("Nessuna stampante predefinita nel sistema")
            << QStringLiteral("Stampante: Nessuna stampante predefinita nel sistema");
        QTest::newRow("tolta dopo la scelta")
            << QStringLiteral("TornamaticaTolta")
            << QStringLiteral("Stampante non installata: TornamaticaTolta")
            << QStringLiteral("Stampante: TornamaticaTolta (non installata)");
    }
    void stampanteCheNonCe() {
        if (!CodaCups::Presente())
            return;
        QFETCH(QString, stampante);
        QFETCH(QString, motivo);
        QFETCH(QString, etichetta);
        // The default as CUPS takes it for this process: a printer that is not there.
        const QByteArray prima = qgetenv("LPDEST");
        qputenv("LPDEST", "TornamaticaNonInstallata");
        const auto ripristina = qScopeGuard([&] {
            if (prima.isEmpty())
                qunsetenv("LPDEST");
            else
                qputenv("LPDEST", prima);
        });
        QVERIFY(!QPrinterInfo::availablePrinterNames().isEmpty());
        const QStringList lavori = CodaCups::Lavori(CodaCups::Predefinita);
        TStampaDaDialogo d(stampante, 20, Diverse);
        QCOMPARE(d.dialogo->findChild<QLabel*>("LabelStampante")->text(), etichetta);
        QString testo;
        RispondiAlProssimoMessaggio(::Premi(QMessageBox::Ok, &testo));
        d.Premi("StampaBtn");
        QCOMPARE(testo, QStringLiteral("Impossibile Stampare le Schedine\n") + motivo);
        QVERIFY(d.dialogo->isVisible());
        d.dialogo->findChild<QRadioButton*>("RadioTabulato")->click();
        RispondiAlProssimoMessaggio(::Premi(QMessageBox::Ok, &testo));
        d.Premi("StampaBtn");
        QCOMPARE(testo, QStringLiteral("Impossibile Stampare il Tabulato\n") + motivo);
        QCOMPARE(CodaCups::Nuovi(CodaCups::Predefinita, lavori), QStringList());
    }

    // The shipped Pick 6 catalogue's list of systems: one PDF with a page per 52 rows.
    void elencoDeiSistemi() {
        if (!CodaCups::Presente())
            return;
        InizializzaAmbiente(QStringLiteral(CARTELLA_PROGRAMMA "/tornamatica"));
        const QStringList sistemi = ElencoSistemi(CartellaGioco(6)).value_or(QStringList());
        QVERIFY(sistemi.size() > 51);
        const QStringList prima = CodaCups::Lavori(CodaCups::Predefinita);
        TStampanteSistema stampante;
        StampaElencoSistemi(stampante, TTabellaElenco(sistemi, 6, {52, 185, 46}), 289);
        RilasciaAmbiente();
        const QStringList lavori = CodaCups::Nuovi(CodaCups::Predefinita, prima);
        QCOMPARE(lavori, QStringList{stampante.UltimoLavoro()});
        const QStringList pdf = CodaCups::FileDeiLavori(CodaCups::Predefinita, lavori);
        QCOMPARE(pdf.size(), 1);
        QCOMPARE(CodaCups::Pagine(pdf.front()), (int(sistemi.size()) + 1 + 51) / 52);
        QFile::remove(pdf.front());
    }

    // The draw check's print goes to the queue the player chooses for the program's A4 pages,
    // not to the default one.
    void paginaSullaCodaScelta() {
        if (!CodaCups::Presente())
            return;
        TCartellaProva cartella;
        QFile sistema(QStringLiteral(CARTELLA_SORGENTI "/data/Pick6/10F5R.cmb"));
        QVERIFY(sistema.open(QIODevice::ReadOnly));
        cartella.Scrivi("Pick6/10F5R.cmb", sistema.readAll());
        TCombinazione numeri(10);
        for (int p = 1; p <= 10; ++p)
            numeri.ImpostaNumero(p, qint16(p * 3));
        TFormControllaEstrazione f(6, cartella.Percorso("Pick6/10F5R.cmb"), "10F5R.cmb", numeri);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* estratti = f.findChild<TLCasSelector*>("Estratti");
        const int estratto[] = {3, 6, 9, 12, 15, 18};
        for (int k = 1; k <= 6; ++k)
            estratti->Casella(k)->setText(QString::number(estratto[k - 1]));
        QVERIFY(f.Controlla());
        const QStringList primaPredefinita = CodaCups::Lavori(CodaCups::Predefinita);
        const QStringList primaMargini = CodaCups::Lavori(CodaCups::Margini);
        TSceltaVista vista;
        RispondiAllaScelta(&vista, CodaCups::Margini);
        f.findChild<QPushButton*>("BtnStampa")->click();
        QVERIFY(vista.Aperta);
        QCOMPARE(StampanteDellePagine(), (TSceltaStampante{CodaCups::Margini, false}));
        const QStringList lavori = CodaCups::Nuovi(CodaCups::Margini, primaMargini);
        QCOMPARE(lavori.size(), 1);
        const QStringList pdf = CodaCups::FileDeiLavori(CodaCups::Margini, lavori);
        QCOMPARE(pdf.size(), 1);
        QVERIFY(!pdf.front().isEmpty());
        QCOMPARE(CodaCups::Pagine(pdf.front()), 1);
        // The text starts 10 mm into the queue's printable area, which lies inside its margins.
        const QImage pagina = Rasterizza(pdf.front(), 100);
        QVERIFY(!pagina.isNull());
        const QMarginsF margini = MarginiDellaCoda(CodaCups::Margini);
        const QRect inchiostro = Inchiostro(pagina);
        QVERIFY(!inchiostro.isEmpty());
        const int sinistra = qRound((margini.left() + 10) / 25.4 * 100);
        QVERIFY2(std::abs(inchiostro.left() - sinistra) <= 3,
                 qPrintable(QStringLiteral("%1 %2").arg(inchiostro.left()).arg(sinistra)));
        QVERIFY(inchiostro.top() > qRound((margini.top() + 10) / 25.4 * 100) - 3);
        QFile::remove(pdf.front());
        QCOMPARE(CodaCups::Nuovi(CodaCups::Predefinita, primaPredefinita), QStringList());
    }
};

QTEST_MAIN(TestStampaCups)
#include "tst_stampa_cups.moc"
