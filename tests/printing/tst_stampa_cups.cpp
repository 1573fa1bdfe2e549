// A ticket printed through the system printer: a CUPS queue that writes PDF files, started by
// the test script on a scheduler of its own. The PDF is rasterised back and the filled boxes
// must stand where the layout puts them, shifted only by the printable area's offset.
#include "base/Ambiente.h"
#include "base/Caratteri.h"
#include "layouts/GestoreSchemi.h"
#include "layouts/SchemaSchedina.h"
#include "printing/ElencoSistemi.h"
#include "printing/FormStampaSchedine.h"
#include "printing/MmPrinter.h"
#include "printing/StampanteSistema.h"
#include "support/CartellaProva.h"
#include "support/CodaCups.h"
#include "support/Modali.h"
#include "support/RegistroAvvisi.h"
#include "systems/Catalogo.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QtTest>

namespace {

// The dialog on n combinations of six numbers, with a default game as the current one.
struct TStampaDaDialogo {
    TCartellaProva cartella;
    TRegistroAvvisi avvisi;
    std::unique_ptr<TFormStampaSchedine> dialogo;
    explicit TStampaDaDialogo(int n) {
        TGestoreSchemiSchedine store;
        store.Schemi.push_back(std::make_unique<TSchemaSchedina>());
        store.Schemi.back()->Nome = QStringLiteral("Superenalotto");
        store.Salva(FileSchemi());
        CreaGestoreSchemi();
        dialogo = std::make_unique<TFormStampaSchedine>();
        for (int i = 0; i < n; ++i) {
            TColonna c{};
            for (int j = 0; j < 6; ++j)
                c[static_cast<std::size_t>(j)] = static_cast<quint8>(i % 40 + j * 8 + 1);
            dialogo->Colonne.Aggiungi(c);
        }
        dialogo->show();
    }
    ~TStampaDaDialogo() {
        dialogo.reset();
        RilasciaGestoreSchemi();
    }
};

} // namespace

class TestStampaCups : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    void schedinaSullaStampante() {
        if (!CodaCups::Presente())
            return;
        if (QPrinterInfo::defaultPrinter().isNull())
            QSKIP("the private CUPS scheduler has no default printer");

        const QStringList prima = CodaCups::Lavori(CodaCups::Predefinita);
        TStampanteSistema stampante;
        const QPoint scarto = stampante.ScartoAreaStampabile();
        const int risoluzione = stampante.RisoluzioneX();
        qInfo("printer %s, %d dpi, printable area offset %d,%d px",
              qPrintable(stampante.Stampante().printerName()), risoluzione, scarto.x(), scarto.y());
        TmmPrinter mm(stampante);
        const TSchemaSchedina schema;
        TColonna colonna{};
        colonna[0] = 1;
        colonna[1] = 7;
        colonna[2] = 49;
        stampante.TitoloLavoro = QStringLiteral("Tornamatica prova");
        stampante.IniziaLavoro();
        schema.DisegnaBlocco(mm, 1, colonna, false);
        stampante.FineLavoro();

        // cups-pdf writes the job into its queue's folder.
        const QStringList lavori = CodaCups::Nuovi(CodaCups::Predefinita, prima);
        QCOMPARE(lavori.size(), 1);
        const QString pdf = CodaCups::FileDeiLavori(CodaCups::Predefinita, lavori).value(0);
        QVERIFY2(!pdf.isEmpty(), "no PDF from the queue");

        // Rasterise the ticket's corner at the printer's own resolution.
        const QString png = QDir::temp().filePath("tornamatica-cups");
        const int lato = mm.MmInPixelX(45) + std::max(scarto.x(), scarto.y());
        QProcess pdftoppm;
        pdftoppm.start("pdftoppm", {"-r", QString::number(risoluzione), "-x", "0", "-y", "0", "-W",
                                    QString::number(lato), "-H", QString::number(lato), "-png",
                                    "-singlefile", pdf, png});
        QVERIFY(pdftoppm.waitForFinished(60000));
        QCOMPARE(pdftoppm.exitCode(), 0);
        const QImage immagine(png + ".png");
        QVERIFY(!immagine.isNull());

        for (int numero = 1; numero <= 49; ++numero) {
            const TRettangoloMm r = schema.RettangoloNumero(1, numero);
            const QRect atteso(QPoint(mm.MmInPixelX(r.Sinistra), mm.MmInPixelY(r.Alto)) + scarto,
                               QPoint(mm.MmInPixelX(r.Destra) - 1, mm.MmInPixelY(r.Basso) - 1) +
                                   scarto);
            const bool marcato = numero == 1 || numero == 7 || numero == 49;
            // Inside the box, away from its edges by 2 pixels for the rasteriser's rounding.
            const QRect dentro = atteso.adjusted(2, 2, -2, -2);
            int neri = 0;
            for (int y = dentro.top(); y <= dentro.bottom(); ++y)
                for (int x = dentro.left(); x <= dentro.right(); ++x)
                    neri += qGray(immagine.pixel(x, y)) < 128;
            QCOMPARE(neri, marcato ? dentro.width() * dentro.height() : 0);
            if (marcato) // and white just outside it
                for (const QPoint punto :
                     {atteso.topLeft() - QPoint(3, 3), atteso.bottomRight() + QPoint(3, 3)})
                    QVERIFY(qGray(immagine.pixel(punto)) > 200);
        }
        QFile::remove(pdf);
        QFile::remove(png + ".png");
    }

    // Three tickets with the pause: three jobs, three PDF files of one page each.
    void schedineConPausa() {
        if (!CodaCups::Presente())
            return;
        const QStringList prima = CodaCups::Lavori(CodaCups::Predefinita);
        TStampaDaDialogo d(30);
        d.dialogo->findChild<QCheckBox*>("CheckPausa")->setChecked(true);
        RispondiInSequenza({Premi(QMessageBox::Ok), Premi(QMessageBox::Ok)});
        d.dialogo->findChild<QPushButton*>("StampaBtn")->click();
        QVERIFY(!d.dialogo->isVisible());
        const QStringList lavori = CodaCups::Nuovi(CodaCups::Predefinita, prima);
        QCOMPARE(lavori.size(), 3);
        const QStringList pdf = CodaCups::FileDeiLavori(CodaCups::Predefinita, lavori);
        QCOMPARE(pdf.size(), 3);
        for (const QString& file : pdf) {
            QCOMPARE(CodaCups::Pagine(file), 1);
            QFile::remove(file);
        }
    }

    // The A4 listing of 60 tickets printed from the dialog: one PDF with its pages.
    void tabulato() {
        if (!CodaCups::Presente())
            return;
        const QStringList prima = CodaCups::Lavori(CodaCups::Predefinita);
        TStampaDaDialogo d(600);
        d.dialogo->findChild<QRadioButton*>("RadioTabulato")->click();
        d.dialogo->findChild<QPushButton*>("StampaBtn")->click();
        QVERIFY(d.avvisi.Messaggi.isEmpty());
        const int pagine = d.dialogo->UltimoTabulato().Impaginazione.Pagine;
        QVERIFY(pagine >= 2);
        const QStringList lavori = CodaCups::Nuovi(CodaCups::Predefinita, prima);
        QCOMPARE(lavori.size(), 1);
        const QStringList pdf = CodaCups::FileDeiLavori(CodaCups::Predefinita, lavori);
        QCOMPARE(pdf.size(), 1);
        QCOMPARE(CodaCups::Pagine(pdf.front()), pagine);
        const QString png = QDir::temp().filePath("tornamatica-tabulato");
        QProcess pdftoppm;
        pdftoppm.start("pdftoppm",
                       {"-r", "50", "-f", "1", "-l", "1", "-png", "-singlefile", pdf.front(), png});
        QVERIFY(pdftoppm.waitForFinished(60000));
        QImage pagina(png + ".png");
        QVERIFY(!pagina.isNull());
        int neri = 0;
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x)
                neri += qGray(pagina.pixel(x, y)) < 128;
        QVERIFY(neri > 1000); // boxes and numbers, not a blank page
        QFile::remove(pdf.front());
        QFile::remove(png + ".png");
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
        QCOMPARE(lavori.size(), 1);
        const QStringList pdf = CodaCups::FileDeiLavori(CodaCups::Predefinita, lavori);
        QCOMPARE(pdf.size(), 1);
        QCOMPARE(CodaCups::Pagine(pdf.front()), (int(sistemi.size()) + 1 + 51) / 52);
        QFile::remove(pdf.front());
    }
};

QTEST_MAIN(TestStampaCups)
#include "tst_stampa_cups.moc"
