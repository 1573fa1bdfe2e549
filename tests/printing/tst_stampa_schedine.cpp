#include "base/Caratteri.h"
#include "layouts/FormEditSchema.h"
#include "layouts/FormSelezionaGioco.h"
#include "layouts/GestoreSchemi.h"
#include "printing/ComposizioneSchedine.h"
#include "printing/FinestraAvanzamento.h"
#include "printing/FormAnteprima.h"
#include "printing/FormImpostaTabulato.h"
#include "printing/FormSceltaCarattere.h"
#include "printing/FormSceltaStampante.h"
#include "printing/FormStampaSchedine.h"
#include "printing/ImpTabulato.h"
#include "printing/MmPrinter.h"
#include "printing/PagineImmagine.h"
#include "support/CartellaProva.h"
#include "support/Figlio.h"
#include "support/Modali.h"
#include "support/Pixel.h"
#include "support/RegistroAvvisi.h"
#include "support/StampanteGuasta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>

namespace {

// Combination i (from 0): six numbers that differ from one combination to the next.
TColonna Combinazione(int i) {
    // The cells start at zero and the first six are then filled in steps of 7, modulo 49, so the
    // six numbers are always distinct. The sets repeat after 49 combinations: i = 49 gives the
    // same numbers as i = 0.
    TColonna c{};
    for (int j = 0; j < 6; ++j)
        c[static_cast<std::size_t>(j)] = static_cast<quint8>((i + j * 7) % 49 + 1);
    // The modulo can wrap, so the numbers need sorting: i = 20 yields 21, 28, 35, 42, 49, 7 and
    // becomes 7, 21, 28, 35, 42, 49. Only the first six cells take part, because zeros in any
    // later cells would otherwise move to the front.
    std::sort(c.begin(), c.begin() + 6);
    return c;
}

// A store with one default game, its caption moved below the blocks, loaded as at start-up;
// the dialog on `n` developed combinations, printing on 300-dpi pages.
struct TBanco {
    // Declared first so that it is destroyed last, after the dialog and the layout manager are
    // gone.
    TCartellaProva cartella;
    TRegistroAvvisi avvisi;
    // Shared with the dialog through CreaStampante, so the finished pages can still be read after
    // the dialog has printed and closed.
    std::shared_ptr<TPagineImmagine> pagine = std::make_shared<TPagineImmagine>(300);
    std::unique_ptr<TFormStampaSchedine> dialogo;

    explicit TBanco(int n, const std::function<void(TSchemaSchedina&)>& prepara = {}) {
        TGestoreSchemiSchedine store;
        store.Schemi.push_back(std::make_unique<TSchemaSchedina>());
        store.Schemi.back()->Nome = QStringLiteral("Superenalotto");
        store.Schemi.back()->ScrittaY = 150;
        if (prepara)
            prepara(*store.Schemi.back());
        if (!store.Salva(FileSchemi()))
            qFatal("could not write Tikets.dat");
        CreaGestoreSchemi();
        dialogo = std::make_unique<TFormStampaSchedine>();
        for (int i = 0; i < n; ++i)
            dialogo->Colonne.Aggiungi(Combinazione(i));
        dialogo->CreaStampante = [p = pagine] { return p; };
        dialogo->show();
    }
    ~TBanco() {
        dialogo.reset();
        RilasciaGestoreSchemi();
    }
    template <class T> T* C(const char* nome) { return Figlio<T>(dialogo.get(), nome); }
    void Intervallo(int da, int a) {
        C<QRadioButton>("RadioDa")->click();
        C<QSpinBox>("SpinMin")->setValue(da);
        C<QSpinBox>("SpinMax")->setValue(a);
    }
    void Stampa() { C<QPushButton>("StampaBtn")->click(); }
    const TSchemaSchedina& Schema() { return *GestoreSchemi().SchemaCorrente(); }

    // Pages of paper with margins around their printable area, as a printer declares them.
    void ConMargini(const QMarginsF& margini) {
        pagine = std::make_shared<TPagineImmagine>(300, QSizeF(210, 297), margini);
        dialogo->CreaStampante = [p = pagine] { return p; };
    }
    // The rectangle of a box on a 300-dpi page, as the drawing converts it from the printable
    // area's corner.
    QRect Box(const TRettangoloMm& r) {
        TmmPrinter s(*pagine);
        return QRect(QPoint(s.MmInPixelX(r.Sinistra), s.MmInPixelY(r.Alto)),
                     QPoint(s.MmInPixelX(r.Destra) - 1, s.MmInPixelY(r.Basso) - 1))
            .translated(pagine->ScartoAreaStampabile());
    }
    // The whole area of block b.
    QRect Blocco(int b) {
        return Box(Schema().RettangoloNumero(b, 1)).united(Box(Schema().RettangoloNumero(b, 49)));
    }
    // True when block b of the page shows exactly combination i.
    bool BloccoMostra(const QImage& pagina, int b, int i) {
        const TColonna c = Combinazione(i);
        int attesi = 0;
        for (int k = 0; k < 6; ++k) {
            const QRect r = Box(Schema().RettangoloNumero(b, c[static_cast<std::size_t>(k)]));
            if (Neri(pagina, r) != r.width() * r.height())
                return false;
            attesi += r.width() * r.height();
        }
        return Neri(pagina, Blocco(b)) == attesi;
    }
    // The caption of ticket k as the layout prints it, on a page of its own.
    QImage Scritta(int k) {
        TPagineImmagine riferimento(300, pagine->CartaMm(), pagine->Geometria().MarginiMm());
        TmmPrinter s(riferimento);
        riferimento.IniziaLavoro();
        Schema().DisegnaScritta(s, QString::fromUtf8("Schedina Nº %1").arg(k), false);
        riferimento.FineLavoro();
        return riferimento.Pagine().front().copy(ZonaScritta());
    }
    QRect ZonaScritta() {
        TmmPrinter s(*pagine);
        return QRect(s.MmInPixelX(Schema().ScrittaX), s.MmInPixelY(Schema().ScrittaY), 700, 120)
            .translated(pagine->ScartoAreaStampabile());
    }
};

} // namespace

class TestStampaSchedine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    void impostaTutto() {
        TBanco b(23, [](TSchemaSchedina& s) {
            s.Segni[0].Nome = QStringLiteral("Jolly");
            s.Segni[1].Nome = QStringLiteral("   ");
            s.Segni[2].Nome = QStringLiteral(" Superstar ");
        });
        QCOMPARE(b.dialogo->size(), QSize(384, 338)); // with the printer's row below the panel
        QCOMPARE(b.dialogo->windowTitle(), QStringLiteral("Stampa Schedine"));
        QCOMPARE(b.dialogo->NumeriPerColonna, 6);
        QCOMPARE(b.dialogo->ColonnePerSchedina, 10);
        QCOMPARE(b.dialogo->TotaleSchedine, 3);
        auto* segni = b.C<QListWidget>("ListChecks");
        QCOMPARE(segni->count(), 2);
        QCOMPARE(segni->item(1)->text(), QStringLiteral(" Superstar "));
        QCOMPARE(b.dialogo->IndiceSegni[1], 1);
        QCOMPARE(b.dialogo->IndiceSegni[2], 3);
        QVERIFY(b.C<QRadioButton>("RadioTutte")->isChecked());
        QVERIFY(b.C<QRadioButton>("RadioSchedine")->isChecked());
        QVERIFY(!b.C<QSpinBox>("SpinMin")->isEnabled());
        QCOMPARE(b.C<QSpinBox>("SpinMax")->value(), 3);
        QCOMPARE(b.C<QSpinBox>("SpinMin")->maximum(), 3);
        b.C<QRadioButton>("RadioDa")->click();
        QVERIFY(b.C<QSpinBox>("SpinMin")->isEnabled() && b.C<QSpinBox>("SpinMax")->isEnabled());
        QCOMPARE(b.C<QLabel>("LabelGioco")->text(),
                 QStringLiteral("Gioco Selezionato : Superenalotto"));
    }

    // 23 combinations, 10 blocks a ticket: three pages with blocks 1-10, 1-10 and 1-3.
    void tutteLeSchedine() {
        TBanco b(23);
        b.Stampa();
        QVERIFY(!b.dialogo->isVisible());
        QCOMPARE(b.pagine->Lavori().size(), std::size_t(1));
        const auto& pagine = b.pagine->Lavori().front();
        QCOMPARE(pagine.size(), std::size_t(3));
        for (int p = 0; p < 3; ++p)
            for (int blocco = 1; blocco <= 10; ++blocco) {
                // Combinations run on from page to page: on the third page (p = 2) block 3 shows i
                // = 22, the last one, and block 4 would be i = 23, so it must stay blank.
                const int i = p * 10 + blocco - 1;
                if (i < 23)
                    QVERIFY2(b.BloccoMostra(pagine[std::size_t(p)], blocco, i),
                             qPrintable(QStringLiteral("page %1 block %2").arg(p + 1).arg(blocco)));
                else
                    QCOMPARE(Neri(pagine[std::size_t(p)], b.Blocco(blocco)), 0);
            }
        QCOMPARE(pagine[2].copy(b.ZonaScritta()), b.Scritta(3));
    }

    void soloLaSeconda() {
        TBanco b(23);
        // A range of one ticket: the single page must carry combinations 10 to 19, and its caption
        // must keep the number 2 instead of restarting from 1.
        b.Intervallo(2, 2);
        b.Stampa();
        const auto& pagine = b.pagine->Lavori().front();
        QCOMPARE(pagine.size(), std::size_t(1));
        QVERIFY(b.BloccoMostra(pagine[0], 1, 10));
        QVERIFY(b.BloccoMostra(pagine[0], 10, 19));
        QCOMPARE(pagine[0].copy(b.ZonaScritta()), b.Scritta(2));
        // Proves that the caption comparison can tell two ticket numbers apart; two blank crops
        // would pass the check above.
        QVERIFY(pagine[0].copy(b.ZonaScritta()) != b.Scritta(1));
    }

    // With the pause each ticket is a job; the message comes between tickets only, alone on
    // top (the progress window hidden), and Enter goes on with the next ticket.
    void pausaTraLeSchedine() {
        TBanco b(30);
        b.C<QCheckBox>("CheckPausa")->setChecked(true);
        QStringList testi;
        QList<std::size_t> lavoriPrima;
        bool solo = true;
        auto invio = [&](QWidget* modale) {
            testi.append(static_cast<QMessageBox*>(modale)->text());
            lavoriPrima.append(b.pagine->Lavori().size());
            auto* avanzamento = b.dialogo->findChild<TFinestraAvanzamento*>();
            solo = solo && avanzamento && !avanzamento->isVisible() &&
                   QApplication::activeModalWidget() == modale;
            QTest::keyClick(modale, Qt::Key_Return);
        };
        RispondiAiMessaggi({invio, invio});
        b.Stampa();
        QCOMPARE(testi,
                 QStringList(2, QStringLiteral("Stampa Schedine in Pausa ( Ok per Continuare )")));
        QVERIFY(solo);
        QCOMPARE(lavoriPrima,
                 (QList<std::size_t>{1, 2})); // each ticket delivered before the message
        QVERIFY(!b.dialogo->isVisible());
        QCOMPARE(b.pagine->Lavori().size(), std::size_t(3));
        for (const auto& lavoro : b.pagine->Lavori())
            QCOMPARE(lavoro.size(), std::size_t(1));
        QVERIFY(b.BloccoMostra(b.pagine->Lavori()[2][0], 1, 20));
        QVERIFY(!QApplication::activeModalWidget() ||
                !qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
    }

    // The second item names sign 3: it is filled on every ticket, sign 1 on none.
    void segniSceltiSuOgniSchedina() {
        TBanco b(13, [](TSchemaSchedina& s) {
            s.Segni[0].Nome = QStringLiteral("Jolly");
            s.Segni[2].Nome = QStringLiteral("Superstar");
            s.Segni[2].PosX = 150;
            s.Segni[2].PosY = 120;
        });
        b.C<QListWidget>("ListChecks")->item(1)->setCheckState(Qt::Checked);
        b.Stampa();
        const auto& pagine = b.pagine->Lavori().front();
        QCOMPARE(pagine.size(), std::size_t(2));
        // Signs are numbered from 1 here, so RettangoloSegno(3) is the box of Segni[2], the one
        // moved by the lambda above.
        const QRect segno3 = b.Box(b.Schema().RettangoloSegno(3));
        const QRect segno1 = b.Box(b.Schema().RettangoloSegno(1));
        for (const QImage& pagina : pagine) {
            QCOMPARE(Neri(pagina, segno3), segno3.width() * segno3.height());
            QCOMPARE(Neri(pagina, segno1), 0);
        }
    }

    void senzaScritta() {
        TBanco b(5, [](TSchemaSchedina& s) { s.StampaLaScritta = false; });
        b.Stampa();
        QCOMPARE(Neri(b.pagine->Lavori().front()[0], b.ZonaScritta()), 0);
    }

    void intervalloRovesciato() {
        TBanco b(40);
        // With 40 combinations there are four tickets, so 3 and 2 are both accepted by the spin
        // boxes and only their order is wrong.
        b.Intervallo(3, 2);
        QString testo;
        RispondiAlProssimoModale(Premi(QMessageBox::Ok, &testo));
        b.Stampa();
        QCOMPARE(testo, QString::fromUtf8("Il Numero della Schedina Iniziale o Finale è Errato."));
        QVERIFY(b.pagine->Lavori().empty());
        QVERIFY(b.dialogo->isVisible());
    }

    // An empty list: no ticket to print, so no sheet is spent on a blank page; the dialog
    // says so and stays open.
    void listaVuota() {
        TBanco b(0);
        QCOMPARE(b.dialogo->NumeriPerColonna, 0);
        QCOMPARE(b.dialogo->TotaleSchedine, 0);
        QString testo;
        RispondiAlProssimoMessaggio(Premi(QMessageBox::Ok, &testo));
        b.Stampa();
        QCOMPARE(testo, QStringLiteral("Nessuna schedina da stampare."));
        QVERIFY(b.pagine->Lavori().empty());
        QVERIFY(b.dialogo->isVisible());
    }

    // A printer that cannot start, and one that fails on the second page: the program's
    // message with the printer's reason below it, the job dropped, the dialog still open.
    void stampanteGuasta() {
        TBanco b(23);
        b.dialogo->CreaStampante = []() -> std::shared_ptr<TSuperficieStampa> {
            throw EErroreStampa(QStringLiteral("Nessuna stampante installata"));
        };
        QString testo;
        RispondiAlProssimoMessaggio(Premi(QMessageBox::Ok, &testo));
        b.Stampa();
        QCOMPARE(testo,
                 QStringLiteral("Impossibile Stampare le Schedine\nNessuna stampante installata"));
        QVERIFY(b.dialogo->isVisible());

        auto guasta =
            std::make_shared<TStampanteGuasta>(TStampanteGuasta::TGuasto::AllaSecondaPagina);
        b.dialogo->CreaStampante = [guasta] { return guasta; };
        RispondiAlProssimoMessaggio(Premi(QMessageBox::Ok, &testo));
        b.Stampa();
        QCOMPARE(testo, QStringLiteral("Impossibile Stampare le Schedine\ncarta inceppata"));
        QCOMPARE(guasta->Pagine.LavoriInterrotti(), 1);
        QVERIFY(guasta->Pagine.Lavori().empty());
        QVERIFY(b.dialogo->isVisible());
    }

    // A long run shows how far it is in a window of its own, under the program's name, and can
    // be stopped there: the job is dropped, nothing is delivered, the dialog says so and stays
    // open for another try.
    void lungaStampaInterrotta() {
        TBanco b(3000);
        auto lenta = std::make_shared<TStampanteGuasta>(TStampanteGuasta::TGuasto::Lenta);
        b.dialogo->CreaStampante = [lenta] { return lenta; };
        QString titolo, etichetta, avviso;
        RispondiAllaProssima<TFinestraAvanzamento>([&](TFinestraAvanzamento* avanzamento) {
            titolo = avanzamento->windowTitle();
            etichetta = avanzamento->findChild<QLabel*>("Testo")->text();
            RispondiAlProssimoMessaggio(Premi(QMessageBox::Ok, &avviso));
            QTest::keyClick(avanzamento, Qt::Key_Escape);
        });
        b.Stampa();
        QCOMPARE(titolo, QStringLiteral("Tornamatica"));
        QVERIFY2(etichetta.startsWith(QStringLiteral("Schedina ")) &&
                     etichetta.endsWith(QStringLiteral(" / 300")),
                 qPrintable(etichetta));
        QCOMPARE(avviso, QStringLiteral("Stampa interrotta"));
        QCOMPARE(lenta->Pagine.LavoriInterrotti(), 1);
        QVERIFY(lenta->Pagine.Lavori().empty());
        QVERIFY(b.dialogo->isVisible());
    }

    // The listing's composition of a long run shows its progress too and stops there: nothing
    // is printed, the dialog says so and stays open.
    void tabulatoInterrotto() {
        TBanco b(60000);
        b.C<QRadioButton>("RadioTabulato")->click();
        QString testo, avviso;
        RispondiAllaProssima<TFinestraAvanzamento>([&](TFinestraAvanzamento* avanzamento) {
            testo = avanzamento->findChild<QLabel*>("Testo")->text();
            RispondiAlProssimoMessaggio(Premi(QMessageBox::Ok, &avviso));
            avanzamento->findChild<QPushButton*>("BtnInterrompi")->click();
        });
        b.Stampa();
        QVERIFY2(testo.startsWith(QStringLiteral("Composizione del tabulato: schedina ")) &&
                     testo.endsWith(QStringLiteral(" / 6.000")), // as the dialog writes it
                 qPrintable(testo));
        QCOMPARE(avviso, QStringLiteral("Stampa interrotta"));
        QVERIFY(b.pagine->Lavori().empty());
        QVERIFY(b.dialogo->UltimoTabulato().Pagine.empty());
        QVERIFY(b.dialogo->isVisible());
    }

    // The message of the pause can stop the run too: the tickets delivered before it stay.
    void interruzioneInPausa() {
        TBanco b(50);
        b.C<QCheckBox>("CheckPausa")->setChecked(true);
        QString avviso;
        RispondiAiMessaggi(
            {Premi(QMessageBox::Ok),
             [](QWidget* m) { m->findChild<QPushButton*>("BtnInterrompi")->click(); },
             Premi(QMessageBox::Ok, &avviso)});
        b.Stampa();
        QCOMPARE(avviso, QStringLiteral("Stampa interrotta"));
        QCOMPARE(b.pagine->Lavori().size(), std::size_t(2));
        QCOMPARE(b.pagine->LavoriInterrotti(), 0);
        QVERIFY(b.dialogo->isVisible());
    }

    // Calibration: the wizard on page 4 with a copy of the layout; OK copies it back and
    // saves Tikets.dat, Annulla touches nothing.
    void taratura() {
        TBanco b(23);
        // The bytes of the saved file are the reference for the two runs that must leave its
        // content unchanged.
        const QByteArray prima = b.cartella.Leggi("Tikets.dat");
        RispondiAlProssimoModale([](QWidget* modale) {
            auto* procedura = qobject_cast<TFormEditSchema*>(modale);
            QVERIFY(procedura);
            QCOMPARE(procedura->Pagina, 4);
            QVERIFY(!procedura->findChild<QPushButton*>("ButtonAvanti")->isEnabled());
            procedura->findChild<QLineEdit*>("XPrimaCol")->setText(QStringLiteral("215"));
            procedura->findChild<QPushButton*>("CancelBtn")->click();
        });
        b.C<QPushButton>("BtnTaratura")->click();
        QCOMPARE(b.Schema().PrimaColX, 20.0);
        QCOMPARE(b.cartella.Leggi("Tikets.dat"), prima);

        // With the file removed, its return after OK can only come from a new save, even though no
        // field was edited.
        QVERIFY(QFile::remove(b.cartella.Percorso("Tikets.dat")));
        RispondiAlProssimoModale(
            [](QWidget* modale) { modale->findChild<QPushButton*>("OK")->click(); });
        b.C<QPushButton>("BtnTaratura")->click();
        QCOMPARE(b.cartella.Leggi("Tikets.dat"), prima); // rewritten though nothing changed

        RispondiAlProssimoModale([](QWidget* modale) {
            modale->findChild<QLineEdit*>("XPrimaCol")->setText(QStringLiteral("215"));
            modale->findChild<QPushButton*>("OK")->click();
        });
        b.C<QPushButton>("BtnTaratura")->click();
        // The field takes tenths of a millimetre: 215 becomes 21.5, against the 20.0 left by the
        // cancelled run.
        QCOMPARE(b.Schema().PrimaColX, 21.5);
        // A second store reads the file again, so the new value is checked on disk as well as in
        // the live layout.
        TGestoreSchemiSchedine riletto;
        riletto.Carica(FileSchemi());
        QCOMPARE(riletto.Schemi.front()->PrimaColX, 21.5);
    }

    // A calibration that renames the game, gives its tickets fewer blocks and names a sign:
    // the dialog shows the new name and cuts the combinations into tickets anew, so that no
    // ticket is printed with combinations its layout has no block for.
    void taraturaCambiaLaSchedina() {
        TBanco b(23, [](TSchemaSchedina& s) { s.BlocchiPerSchedina = 10; });
        QCOMPARE(b.dialogo->TotaleSchedine, 3);
        QCOMPARE(b.C<QListWidget>("ListChecks")->count(), 0);
        RispondiAlProssimoModale([](QWidget* modale) {
            auto* procedura = qobject_cast<TFormEditSchema*>(modale);
            QVERIFY(procedura);
            procedura->Schema().Nome = QStringLiteral("Superenalotto piccola");
            procedura->Schema().BlocchiPerSchedina = 4;
            procedura->findChild<QLineEdit*>("editnomesegno")->setText(QStringLiteral("Superstar"));
            procedura->findChild<QPushButton*>("OK")->click();
        });
        b.C<QPushButton>("BtnTaratura")->click();
        QCOMPARE(b.Schema().BlocchiInSchedina(), 4);
        QVERIFY(
            b.C<QLabel>("LabelGioco")->text().contains(QStringLiteral("Superenalotto piccola")));
        QCOMPARE(b.dialogo->ColonnePerSchedina, 4);
        QCOMPARE(b.dialogo->TotaleSchedine, 6); // 23 combinations, 4 a ticket
        QCOMPARE(b.C<QSpinBox>("SpinMax")->maximum(), 6);
        QCOMPARE(b.C<QListWidget>("ListChecks")->count(), 1);
        b.Stampa();
        QCOMPARE(b.pagine->Pagine().size(), std::size_t(6));
    }

    // The listing of 60 tickets printed on 300-dpi pages: boxes, labels and footers where the
    // arithmetic puts them, one unit measuring 25.4 / R mm on paper.
    void tabulatoDi60Schedine() {
        TBanco b(600);
        b.C<QRadioButton>("RadioTabulato")->click();
        b.Stampa();
        QVERIFY(!b.dialogo->isVisible());
        const TTabulato& t = b.dialogo->UltimoTabulato();
        QCOMPARE(t.Titolo, QStringLiteral("Tabulato delle Colonne"));
        QCOMPARE(b.pagine->Lavori().size(), std::size_t(1));
        const auto& pagine = b.pagine->Lavori().front();
        QCOMPARE(int(pagine.size()), t.Impaginazione.Pagine);
        QVERIFY(pagine.size() >= 2);
        QCOMPARE(int(t.Impaginazione.Box.size()), 60);
        const TImpaginazioneTabulato& imp = t.Impaginazione;
        // Pixels per listing unit. If Risoluzione were 96, the factor would be 3.125 and 40 units
        // would fall on pixel 125.
        const double scala = 300.0 / t.Risoluzione;
        auto px = [scala](double unita) { return int(std::lround(unita * scala)); };
        // Black somewhere in the 5 x 5 pixels around a point given in units.
        auto linea = [&](const QImage& pagina, double x, double y) {
            // The margin of two pixels on each side absorbs the rounding of units to pixels.
            return Neri(pagina, QRect(px(x) - 2, px(y) - 2, 5, 5)) > 0;
        };
        for (const TBoxTabulato& box : imp.Box) {
            // Box pages are counted from 1, the vector of images from 0.
            const QImage& pagina = pagine[std::size_t(box.Pagina - 1)];
            const int alto = box.Y, basso = box.Y + imp.AltezzaEtichetta + imp.AltezzaNumeri;
            const double mezzo = (alto + basso) / 2.0;
            // The frame's four sides and the label strip's line, white just inside the frame.
            QVERIFY(linea(pagina, box.X, mezzo));
            QVERIFY(linea(pagina, box.X + imp.LarghezzaBox, mezzo));
            QVERIFY(linea(pagina, box.X + imp.LarghezzaBox / 2.0, alto));
            QVERIFY(linea(pagina, box.X + imp.LarghezzaBox / 2.0, basso));
            QVERIFY(linea(pagina, box.X + imp.LarghezzaBox / 3.0, alto + imp.AltezzaEtichetta));
            // Starts two units and two further pixels to the right of the left side, so the
            // thickness of the frame line is not counted as ink.
            QCOMPARE(Neri(pagina, QRect(px(box.X + 2) + 2, px(mezzo), 3, 3)), 0);
            // Ink in the label and in the first column of numbers.
            QVERIFY(Neri(pagina, QRect(px(box.X + 3), px(alto + 3), px(imp.LarghezzaBox - 6),
                                       px(imp.AltezzaEtichetta - 6))) > 0);
            QVERIFY(Neri(pagina, QRect(px(box.X + imp.ScartoX), px(alto + imp.AltezzaEtichetta + 3),
                                       px(imp.PassoColonne), px(imp.AltezzaNumeri - 6))) > 0);
        }
        for (const QImage& pagina : pagine)
            QVERIFY(Neri(pagina, QRect(0, px(imp.PiedeY), pagina.width(), px(12))) > 0);
        QVERIFY(Neri(pagine[0], QRect(0, px(3), pagine[0].width(), px(12))) > 0); // heading
        // The band ends at 9 units, and on the second page it must be empty, which shows that the
        // heading is not repeated.
        QCOMPARE(Neri(pagine[1], QRect(0, 0, pagine[1].width(), px(9))), 0);      // page 1 only
    }

    // "Anteprima" in the listing settings: the preview uses the dialog's values, the
    // program's settings are back, unchanged, when the preview closes, and so is the memory
    // of its pages.
    void anteprimaDalleImpostazioni() {
        TBanco b(60);
        ImpostazioniTabulato().SpaziaturaOrizzontale = 0; // as a file may store it
        bool anteprima = false;
        RispondiAllaProssima<TFormImpostaTabulato>([&](TFormImpostaTabulato* imp) {
            auto* oriz = imp->findChild<QSpinBox*>("SpinOriz");
            QCOMPARE(oriz->value(), 1); // 0 shown as 1
            oriz->setValue(12);
            RispondiAllaProssima<TFormAnteprima>([&](TFormAnteprima* finestra) {
                anteprima = true;
                QCOMPARE(ImpostazioniTabulato().SpaziaturaOrizzontale, 12);
                QCOMPARE(finestra->Pagine(), b.dialogo->UltimoTabulato().Impaginazione.Pagine);
                QVERIFY(Neri(finestra->Pagina(0, 100)) > 500);
                RispondiAllaProssima<TFormImpostaTabulato>([](TFormImpostaTabulato* di) {
                    di->findChild<QPushButton*>("CancelBtn")->click();
                });
                finestra->findChild<QPushButton*>("BtnChiudi")->click();
            });
            imp->findChild<QPushButton*>("BtnAnt")->click();
        });
        b.C<QPushButton>("BtnImp")->click();
        QVERIFY(anteprima);
        QCOMPARE(b.dialogo->UltimoTabulato().Impaginazione.SpazioOrizzontale,
                 PiuVicino(120 * RisoluzioneReport() / 254.0));
        QVERIFY(b.dialogo->UltimoTabulato().Pagine.empty());
        QCOMPARE(ImpostazioniTabulato().SpaziaturaOrizzontale, 0);
        QVERIFY(b.pagine->Lavori().empty()); // nothing printed
        QVERIFY(b.dialogo->isVisible());

        // Accepted: the settings change in memory only.
        RispondiAlProssimoModale([](QWidget* modale) {
            modale->findChild<QSpinBox*>("SpinVert")->setValue(7);
            modale->findChild<QPushButton*>("OKBtn")->click();
        });
        b.C<QPushButton>("BtnImp")->click();
        QCOMPARE(ImpostazioniTabulato().SpaziaturaVerticale, 7);
        QCOMPARE(ImpostazioniTabulato().SpaziaturaOrizzontale, 1);
    }

    // On paper whose printable area lies inside margins every mark moves with the area's
    // corner, and the listing starts inside it too.
    void areaStampabile() {
        const QMarginsF margini(4.2, 6.0, 4.9, 5.3);
        TBanco b(23);
        b.ConMargini(margini);
        b.Stampa();
        const auto& pagine = b.pagine->Lavori().front();
        QCOMPARE(pagine.size(), std::size_t(3));
        QCOMPARE(b.pagine->ScartoAreaStampabile(), QPoint(50, 71)); // 4.2 and 6.0 mm at 300 dpi
        QVERIFY(b.BloccoMostra(pagine[0], 1, 0));
        QVERIFY(b.BloccoMostra(pagine[2], 3, 22));
        QCOMPARE(pagine[2].copy(b.ZonaScritta()), b.Scritta(3));
        // The first box's corner, in mm from the paper's.
        const QRect primo = b.Box(b.Schema().RettangoloNumero(1, Combinazione(0)[0]));
        QVERIFY(qAbs(primo.left() * 25.4 / 300 - (margini.left() + b.Schema().PrimaColX +
                                                  (Combinazione(0)[0] - 1) % 7 * 3.0)) < 0.2);

        TBanco t(600);
        t.ConMargini(margini);
        t.C<QRadioButton>("RadioTabulato")->click();
        t.Stampa();
        const QImage& pagina = t.pagine->Lavori().front().front();
        const QRect fuori(0, 0, t.pagine->ScartoAreaStampabile().x(), pagina.height());
        QCOMPARE(Neri(pagina, fuori), 0);
        QCOMPARE(Neri(pagina, QRect(0, 0, pagina.width(), t.pagine->ScartoAreaStampabile().y())),
                 0);
        QVERIFY(Neri(pagina, QRect(fuori.right() + 1, 0, 12, pagina.height())) > 0);
    }

    // "Anteprima" beside "Stampa": the tickets as they will print, page for page, with the
    // layout's boxes faintly outlined; paging with the keyboard; "Stampa" there prints them.
    void anteprimaDelleSchedine() {
        TBanco b(23, [](TSchemaSchedina& s) { s.Segni[0].Nome = QStringLiteral("Jolly"); });
        b.ConMargini({4.2, 6.0, 4.9, 5.3});
        b.C<QListWidget>("ListChecks")->item(0)->setCheckState(Qt::Checked);
        QList<QImage> viste;
        RispondiAllaProssima<TFormAnteprima>([&](TFormAnteprima* finestra) {
            QCOMPARE(finestra->Pagine(), 3);
            QCOMPARE(finestra->PaginaCorrente(), 0);
            QTest::keyClick(finestra, Qt::Key_PageDown);
            QCOMPARE(finestra->PaginaCorrente(), 1);
            QTest::keyClick(finestra, Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(finestra->PaginaCorrente(), 2);
            for (int i = 0; i < 3; ++i)
                viste.append(finestra->Pagina(i, 300));
            finestra->findChild<QPushButton*>("BtnStampa")->click();
        });
        b.C<QPushButton>("BtnAnteprima")->click();
        QCOMPARE(viste.size(), 3);
        QVERIFY(!b.dialogo->isVisible()); // printed from the preview
        const auto& stampate = b.pagine->Lavori().front();
        QCOMPARE(stampate.size(), std::size_t(3));
        const QRgb contorno = TComposizioneSchedine::ColoreContorni().rgb();
        for (int i = 0; i < 3; ++i) {
            const QImage& vista = viste[i];
            const QImage& carta = stampate[std::size_t(i)];
            QCOMPARE(vista.size(), carta.size());
            // The same marks on screen and on paper.
            for (int y = 0; y < carta.height(); y += 2)
                for (int x = 0; x < carta.width(); x += 2)
                    if (Nero(carta, {x, y}) != Nero(vista, {x, y}))
                        QFAIL(qPrintable(
                            QStringLiteral("page %1 differs at %2,%3").arg(i).arg(x).arg(y)));
            // The outline of a box left empty, on screen only.
            const QRect box = b.Box(b.Schema().RettangoloNumero(1, 2));
            if (!ContieneNumero(Combinazione(i * 10), 2)) {
                QCOMPARE(vista.pixel(box.topLeft()), contorno);
                QCOMPARE(carta.pixel(box.topLeft()), QColor(Qt::white).rgb());
            }
        }
    }

    // The paging keys turn the pages wherever the focus is: in the zoom's list, which would
    // take them for its own items, and on the page, which scrolls a page taller than the view
    // first and then turns it.
    void anteprimaDaTastiera() {
        TBanco b(23);
        RispondiAllaProssima<TFormAnteprima>([&](TFormAnteprima* finestra) {
            const auto chiudi = qScopeGuard([finestra] { finestra->reject(); });
            auto* zoom = finestra->findChild<QComboBox*>("ComboZoom");
            auto* area = finestra->findChild<QScrollArea*>("AreaPagina");
            const int zoomIniziale = zoom->currentIndex();
            zoom->setFocus();
            QTest::keyClick(zoom, Qt::Key_PageDown);
            QCOMPARE(finestra->PaginaCorrente(), 1);
            QTest::keyClick(zoom, Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(finestra->PaginaCorrente(), 2);
            QTest::keyClick(zoom, Qt::Key_Home);
            QCOMPARE(finestra->PaginaCorrente(), 0);
            QCOMPARE(zoom->currentIndex(), zoomIniziale);
            QCOMPARE(finestra->findChild<QSpinBox*>("SpinPagina")->value(), 1);

            // At 200% a page is taller than the view: Page Down scrolls it to its end first.
            zoom->setCurrentIndex(zoom->findData(200));
            area->setFocus();
            QScrollBar* barra = area->verticalScrollBar();
            QVERIFY(barra->maximum() > 0);
            int premuti = 0;
            while (finestra->PaginaCorrente() == 0 && premuti < 100) {
                QTest::keyClick(area, Qt::Key_PageDown);
                ++premuti;
            }
            QVERIFY2(premuti > 1, qPrintable(QString::number(premuti)));
            QCOMPARE(finestra->PaginaCorrente(), 1);
            QCOMPARE(barra->value(), barra->minimum()); // the next page from its top
            QTest::keyClick(area, Qt::Key_PageUp);
            QCOMPARE(finestra->PaginaCorrente(), 0);
            QCOMPARE(barra->value(), barra->maximum()); // the page before from its end
        });
        b.C<QPushButton>("BtnAnteprima")->click();
    }

    // Without a game the ticket commands say what to do first and offer the game dialog.
    void nessunGioco_data() {
        QTest::addColumn<QString>("pulsante");
        QTest::newRow("Stampa") << QStringLiteral("StampaBtn");
        QTest::newRow("Anteprima") << QStringLiteral("BtnAnteprima");
        QTest::newRow("Taratura Stampante") << QStringLiteral("BtnTaratura");
    }
    void nessunGioco() {
        QFETCH(QString, pulsante);
        TCartellaProva cartella;
        CreaGestoreSchemi(); // no Tikets.dat: no game
        TFormStampaSchedine dialogo;
        for (int i = 0; i < 30; ++i)
            dialogo.Colonne.Aggiungi(Combinazione(i));
        auto pagine = std::make_shared<TPagineImmagine>(100);
        dialogo.CreaStampante = [pagine] { return pagine; };
        dialogo.show();
        QString domanda;
        bool giochi = false;
        RispondiAiMessaggi({[&](QWidget* m) {
            domanda = static_cast<QMessageBox*>(m)->text();
            RispondiAllaProssima<TFormSelezionaGioco>([&](TFormSelezionaGioco* g) {
                giochi = true;
                g->reject();
            });
            static_cast<QMessageBox*>(m)->button(QMessageBox::Yes)->click();
        }});
        dialogo.findChild<QPushButton*>(pulsante)->click();
        QVERIFY2(domanda.startsWith(QStringLiteral("Nessun gioco selezionato.")),
                 qPrintable(domanda));
        QVERIFY(giochi);
        QVERIFY(pagine->Lavori().empty());
        QVERIFY(dialogo.isVisible());
        RispondiAiMessaggi({Premi(QMessageBox::No)});
        dialogo.findChild<QPushButton*>(pulsante)->click();
        QVERIFY(pagine->Lavori().empty());
        RilasciaGestoreSchemi();
    }

    // The printer of the player's choice: shown in the dialog, chosen in a list of the
    // installed printers and "File PDF", remembered per game and per use between runs.
    void sceltaDellaStampante() {
        TBanco b(23);
        const QString nome = QStringLiteral("Superenalotto");
        QVERIFY(!StampanteDelGioco(nome).FilePdf);
        RispondiAllaProssima<TFormSceltaStampante>([](TFormSceltaStampante* scelta) {
            auto* lista = scelta->findChild<QListWidget*>("ListStampanti");
            QCOMPARE(lista->currentRow(), 0); // the system's default printer
            lista->setCurrentRow(lista->count() - 1);
            QCOMPARE(lista->currentItem()->text(), QStringLiteral("File PDF"));
            scelta->findChild<QPushButton*>("OKBtn")->click();
        });
        b.C<QPushButton>("BtnStampante")->click();
        QCOMPARE(b.C<QLabel>("LabelStampante")->text(), QStringLiteral("Stampante: File PDF"));
        QCOMPARE(StampanteDelGioco(nome), (TSceltaStampante{{}, true}));
        QCOMPARE(StampanteDelGioco(nome, TUsoStampante::Tabulato), TSceltaStampante{});
        // The listing keeps its own choice.
        b.C<QRadioButton>("RadioTabulato")->click();
        QVERIFY(b.C<QLabel>("LabelStampante")->text() != QStringLiteral("Stampante: File PDF"));
        // Remembered for the next run of the game.
        TFormStampaSchedine altro;
        altro.show();
        QCOMPARE(altro.findChild<QLabel*>("LabelStampante")->text(),
                 QStringLiteral("Stampante: File PDF"));
        // Annulla keeps the choice.
        RispondiAllaProssima<TFormSceltaStampante>([](TFormSceltaStampante* scelta) {
            scelta->findChild<QListWidget*>("ListStampanti")->setCurrentRow(0);
            scelta->findChild<QPushButton*>("CancelBtn")->click();
        });
        altro.findChild<QPushButton*>("BtnStampante")->click();
        QCOMPARE(StampanteDelGioco(nome), (TSceltaStampante{{}, true}));
    }

    // "File PDF" chosen: the run goes into the file the player names, page for page what the
    // preview shows; a run stopped part way leaves the file as it was.
    void suFilePdf() {
        TBanco b(23);
        b.dialogo->CreaStampante = nullptr; // the real surface, on a file
        RicordaStampanteDelGioco(QStringLiteral("Superenalotto"), {{}, true});
        b.dialogo->close();
        b.dialogo->show(); // the dialog reads the choice when shown
        QList<QImage> viste;
        RispondiAllaProssima<TFormAnteprima>([&](TFormAnteprima* finestra) {
            for (int i = 0; i < finestra->Pagine(); ++i)
                viste.append(finestra->Pagina(i, 100));
            finestra->reject();
        });
        b.C<QPushButton>("BtnAnteprima")->click();
        QCOMPARE(viste.size(), 3);
        const QString pdf = b.cartella.Percorso("run.pdf");
        RispondiAlProssimoModale(ScegliFile(pdf));
        b.Stampa();
        QVERIFY(!b.dialogo->isVisible());
        QVERIFY(QFileInfo(pdf).size() > 0);
        for (int i = 0; i < 3; ++i) {
            QProcess pdftoppm;
            const QString png = b.cartella.Percorso(QStringLiteral("pagina%1").arg(i));
            pdftoppm.start("pdftoppm", {"-r", "100", "-f", QString::number(i + 1), "-l",
                                        QString::number(i + 1), "-png", "-singlefile", pdf, png});
            QVERIFY(pdftoppm.waitForFinished(60000));
            const QImage carta(png + ".png");
            // The same paper, but for the rasteriser rounding its size up.
            QVERIFY(qAbs(carta.width() - viste[i].width()) <= 1);
            QVERIFY(qAbs(carta.height() - viste[i].height()) <= 1);
            // Every box of every block marked on both or on neither, and the caption on both.
            auto centro = [](const TRettangoloMm& r) {
                return QPoint(int((r.Sinistra + r.Destra) / 2 / 25.4 * 100),
                              int((r.Alto + r.Basso) / 2 / 25.4 * 100));
            };
            int marcati = 0;
            for (int blocco = 1; blocco <= 10; ++blocco)
                for (int numero = 1; numero <= 49; ++numero) {
                    const QPoint p = centro(b.Schema().RettangoloNumero(blocco, numero));
                    QCOMPARE(Nero(carta, p), Nero(viste[i], p));
                    marcati += Nero(carta, p);
                }
            QCOMPARE(marcati, i < 2 ? 60 : 18);
            const QRect scritta(int(b.Schema().ScrittaX / 25.4 * 100),
                                int(b.Schema().ScrittaY / 25.4 * 100), 200, 30);
            QVERIFY(Neri(carta, scritta) > 0 && Neri(viste[i], scritta) > 0);
        }
        QProcess pdfinfo;
        pdfinfo.start("pdfinfo", {pdf});
        QVERIFY(pdfinfo.waitForFinished(30000));
        QVERIFY(QString::fromLatin1(pdfinfo.readAllStandardOutput())
                    .contains(QRegularExpression("Pages:\\s+3\\b")));

        // Stopped: the file keeps what it had.
        const QByteArray prima = b.cartella.Leggi("run.pdf");
        for (int i = 0; i < 30000; ++i)
            b.dialogo->Colonne.Aggiungi(Combinazione(i));
        b.dialogo->show();
        RispondiInSequenza({ScegliFile(pdf), Premi(QMessageBox::Yes)}); // overwrite: yes
        RispondiAllaProssima<TFinestraAvanzamento>([](TFinestraAvanzamento* a) {
            RispondiAlProssimoMessaggio(Premi(QMessageBox::Ok));
            a->Interrompi();
        });
        b.Stampa();
        QVERIFY(b.dialogo->isVisible());
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), prima);
    }

    // The range's boxes hold six digits and a long game name shows whole.
    void campiAbbastanzaLarghi() {
        TBanco b(2500000 / 10, [](TSchemaSchedina& s) {
            s.Nome = QStringLiteral("Lotto Ruota di Napoli e Roma 1");
        });
        auto* massimo = b.C<QSpinBox>("SpinMax");
        QCOMPARE(massimo->value(), 25000);
        massimo->setMaximum(250000);
        massimo->setValue(250000);
        QVERIFY2(massimo->minimumSizeHint().width() <= massimo->width(),
                 qPrintable(QString::number(massimo->minimumSizeHint().width())));
        QVERIFY(b.C<QSpinBox>("SpinMin")->width() == massimo->width());
        auto* gioco = b.C<QLabel>("LabelGioco");
        QVERIFY(gioco->heightForWidth(gioco->width()) <= gioco->height());
        QVERIFY(b.dialogo->findChild<QPushButton*>("StampaBtn")->icon().cacheKey() !=
                b.dialogo->style()->standardIcon(QStyle::SP_DialogSaveButton).cacheKey());
    }

    // The listing's font chooser: no underline, strike-out or colour; it opens on the font's
    // own family, size and style, and OK on an unchanged choice changes nothing.
    void sceltaDelCarattere() {
        TBanco b(10);
        QFont dejavu(QStringLiteral("DejaVu Sans"));
        dejavu.setPointSize(11);
        ImpostazioniTabulato().Carattere = dejavu;
        QFont dopo, scelto;
        RispondiAllaProssima<TFormImpostaTabulato>([&](TFormImpostaTabulato* imp) {
            RispondiAllaProssima<TFormSceltaCarattere>([&](TFormSceltaCarattere* f) {
                QVERIFY(f->findChildren<QCheckBox*>().isEmpty());
                QCOMPARE(f->findChild<QListWidget*>("ListCaratteri")->currentItem()->text(),
                         QStringLiteral("DejaVu Sans"));
                QCOMPARE(f->findChild<QListWidget*>("ListStili")->currentRow(), 0);
                QCOMPARE(f->findChild<QSpinBox*>("SpinDimensione")->value(), 11);
                f->findChild<QPushButton*>("OKBtn")->click();
            });
            imp->findChild<QPushButton*>("BtnCambia")->click();
            dopo = imp->CarattereScelto();
            RispondiAllaProssima<TFormSceltaCarattere>([&](TFormSceltaCarattere* f) {
                f->findChild<QListWidget*>("ListStili")->setCurrentRow(3);
                f->findChild<QSpinBox*>("SpinDimensione")->setValue(14);
                f->findChild<QPushButton*>("OKBtn")->click();
            });
            imp->findChild<QPushButton*>("BtnCambia")->click();
            scelto = imp->CarattereScelto();
            QCOMPARE(imp->findChild<QLabel*>("LStile")->text(),
                     QStringLiteral("Grassetto corsivo"));
            imp->findChild<QPushButton*>("CancelBtn")->click();
        });
        b.C<QPushButton>("BtnImp")->click();
        QCOMPARE(dopo, dejavu);
        QVERIFY(!dopo.italic());
        QVERIFY(scelto.bold() && scelto.italic() && !scelto.underline() && !scelto.strikeOut());
        QCOMPARE(scelto.pointSize(), 14);
        QCOMPARE(scelto.family(), QStringLiteral("DejaVu Sans"));
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the slots in the order of
// their declaration. The .moc include below is required because the Q_OBJECT class is defined in a
// source file.
QTEST_MAIN(TestStampaSchedine)
#include "tst_stampa_schedine.moc"
