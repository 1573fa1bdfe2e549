/*
 * Prints combinations through the ticket dialog onto in-memory 300-dpi pages and checks the result
 * pixel by pixel, so no real printer is needed. Each test builds a TBanco, which saves a layout,
 * loads it through the layout manager and opens the dialog on generated combinations. The tests
 * press the dialog's own buttons, then read the finished jobs back from the page device shared
 * with the dialog. Expected positions come from the same layout and millimetre conversion as the
 * drawing. Because a modal window blocks the click that opens it, replies to messages and nested
 * dialogs must be queued before that click.
 */
#include "base/Caratteri.h"
#include "layouts/FormEditSchema.h"
#include "layouts/GestoreSchemi.h"
#include "printing/FormImpostaTabulato.h"
#include "printing/FormStampaSchedine.h"
#include "printing/ImpTabulato.h"
#include "printing/MmPrinter.h"
#include "printing/PagineImmagine.h"
#include "support/CartellaProva.h"
#include "support/Modali.h"
#include "support/Pixel.h"
#include "support/RegistroAvvisi.h"
#include "support/StampanteGuasta.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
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

    // The optional prepara changes the layout before it is saved, so those changes reach the
    // dialog through the file, as a user's own layout would.
    explicit TBanco(int n, const std::function<void(TSchemaSchedina&)>& prepara = {}) {
        TGestoreSchemiSchedine store;
        store.Schemi.push_back(std::make_unique<TSchemaSchedina>());
        store.Schemi.back()->Nome = QStringLiteral("Superenalotto");
        store.Schemi.back()->ScrittaY = 150;
        if (prepara)
            prepara(*store.Schemi.back());
        if (!store.Salva(FileSchemi()))
            qFatal("could not write Tikets.dat");
        // The manager must be created after the file is written and before the dialog, which works
        // on the manager's current layout.
        CreaGestoreSchemi();
        dialogo = std::make_unique<TFormStampaSchedine>();
        // The combinations go in before show(), so the ticket counts and spin box limits that the
        // tests read next already cover them.
        for (int i = 0; i < n; ++i)
            dialogo->Colonne.Aggiungi(Combinazione(i));
        // The lambda holds its own copy of the shared pointer and returns the same device at each
        // call, so all the jobs of one test collect in pagine.
        dialogo->CreaStampante = [p = pagine] { return p; };
        dialogo->show();
    }
    ~TBanco() {
        // The dialog has to go before the manager. Left to the automatic member destruction, it
        // would outlive the manager, since members are destroyed after this body has run.
        dialogo.reset();
        RilasciaGestoreSchemi();
    }
    // Looks a control up by type and object name. A missing one aborts the whole run, so callers
    // can use the result without a null check.
    template <class T> T* C(const char* nome) {
        T* c = dialogo->findChild<T*>(QString::fromLatin1(nome));
        if (!c)
            qFatal("no control %s", nome);
        return c;
    }
    // Chooses the range option first, which enables the two spin boxes. QSpinBox clamps setValue
    // to its limits, so da and a must lie within the number of tickets to arrive unchanged.
    void Intervallo(int da, int a) {
        C<QRadioButton>("RadioDa")->click();
        C<QSpinBox>("SpinMin")->setValue(da);
        C<QSpinBox>("SpinMax")->setValue(a);
    }
    void Stampa() { C<QPushButton>("StampaBtn")->click(); }
    // This is the manager's live layout and not a copy, so Box and the functions built on it
    // follow a change made by the calibration.
    const TSchemaSchedina& Schema() { return *GestoreSchemi().SchemaCorrente(); }

    // The device rectangle of a box on a 300-dpi page, as the drawing converts it.
    QRect Box(const TRettangoloMm& r) {
        // Each edge is converted on its own, so the rounding matches the drawing. A QRect built
        // from two points includes the second one, hence the - 1: edges at pixels 100 and 160 give
        // columns 100 to 159, a width of 60.
        TmmPrinter s(*pagine);
        return QRect(QPoint(s.MmInPixelX(r.Sinistra), s.MmInPixelY(r.Alto)),
                     QPoint(s.MmInPixelX(r.Destra) - 1, s.MmInPixelY(r.Basso) - 1));
    }
    // The whole area of block b.
    QRect Blocco(int b) {
        // Relies on numbers 1 and 49 lying at opposite corners of the block, so that the union of
        // their boxes covers all the others.
        return Box(Schema().RettangoloNumero(b, 1)).united(Box(Schema().RettangoloNumero(b, 49)));
    }
    // True when block b of the page shows exactly combination i.
    bool BloccoMostra(const QImage& pagina, int b, int i) {
        const TColonna c = Combinazione(i);
        int attesi = 0;
        // First, each of the six boxes must be completely black, while attesi adds up their areas.
        for (int k = 0; k < 6; ++k) {
            const QRect r = Box(Schema().RettangoloNumero(b, c[static_cast<std::size_t>(k)]));
            if (Neri(pagina, r) != r.width() * r.height())
                return false;
            attesi += r.width() * r.height();
        }
        // Then the whole block must hold no more black than those six boxes. With boxes of 100
        // pixels the total must be exactly 600, so one stray mark or a seventh filled number
        // fails.
        return Neri(pagina, Blocco(b)) == attesi;
    }
    // The caption of ticket k as the layout prints it, on a page of its own.
    QImage Scritta(int k) {
        // A separate device with the same resolution puts the caption at the same pixels as the
        // real page, so the two crops can be compared directly without touching the jobs under
        // test.
        TPagineImmagine riferimento(300);
        TmmPrinter s(riferimento);
        riferimento.IniziaLavoro();
        Schema().DisegnaScritta(s, QString::fromUtf8("Schedina Nº %1").arg(k), false);
        riferimento.FineLavoro();
        return riferimento.Pagine().front().copy(ZonaScritta());
    }
    QRect ZonaScritta() {
        // At 300 dpi, 700 x 120 pixels are about 59 x 10 mm from the caption's origin. The bench's
        // ScrittaY of 150 keeps this area free of block ink.
        TmmPrinter s(*pagine);
        return QRect(s.MmInPixelX(Schema().ScrittaX), s.MmInPixelY(Schema().ScrittaY), 700, 120);
    }
};

} // namespace

// Every test slot creates its own TBanco, so dialog, layout file and collected jobs are new each
// time.
class TestStampaSchedine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    void impostaTutto() {
        // Three tickets come from 23 combinations at 10 each, the last one partly filled. Of the
        // three signs named here, the one with only spaces must get no row in the list.
        TBanco b(23, [](TSchemaSchedina& s) {
            s.Segni[0].Nome = QStringLiteral("Jolly");
            s.Segni[1].Nome = QStringLiteral("   ");
            s.Segni[2].Nome = QStringLiteral(" Superstar ");
        });
        QCOMPARE(b.dialogo->size(), QSize(384, 300));
        QCOMPARE(b.dialogo->windowTitle(), QStringLiteral("Stampa Schedine"));
        QCOMPARE(b.dialogo->NumeriPerColonna, 6);
        QCOMPARE(b.dialogo->ColonnePerSchedina, 10);
        QCOMPARE(b.dialogo->TotaleSchedine, 3);
        auto* segni = b.C<QListWidget>("ListChecks");
        QCOMPARE(segni->count(), 2);
        QCOMPARE(segni->item(1)->text(), QStringLiteral(" Superstar "));
        // IndiceSegni maps a list row, counted from 1, to a sign number. The blank sign 2 is
        // skipped, so row 2 leads to sign 3; without this map the second row would fill the wrong
        // sign.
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

    // With the pause each ticket is a job; the message comes between tickets only.
    void pausaTraLeSchedine() {
        TBanco b(30);
        b.C<QCheckBox>("CheckPausa")->setChecked(true);
        QString primo, secondo;
        // Thirty combinations make three tickets and so two gaps between them, hence exactly two
        // replies.
        RispondiInSequenza({Premi(QMessageBox::Ok, &primo), Premi(QMessageBox::Ok, &secondo)});
        b.Stampa();
        QCOMPARE(primo, QStringLiteral("Stampa Schedine in Pausa ( Ok per Continuare )"));
        QCOMPARE(secondo, primo);
        QCOMPARE(b.pagine->Lavori().size(), std::size_t(3));
        for (const auto& lavoro : b.pagine->Lavori())
            QCOMPARE(lavoro.size(), std::size_t(1));
        // The third job starts with i = 20, so the combinations carry on across jobs.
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

    // An empty list: no ticket, and a job that starts and ends without a mark.
    void listaVuota() {
        TBanco b(0);
        QCOMPARE(b.dialogo->NumeriPerColonna, 0);
        QCOMPARE(b.dialogo->TotaleSchedine, 0);
        b.Stampa();
        QCOMPARE(b.pagine->Lavori().size(), std::size_t(1));
        // Even without tickets the job holds a first page, which is what gets checked for ink.
        const QImage& pagina = b.pagine->Lavori().front().front();
        QCOMPARE(Neri(pagina, pagina.rect()), 0);
    }

    // A printer that cannot start, and one that fails on the second page: the program's
    // message, the job dropped, the dialog still open.
    void stampanteGuasta() {
        TBanco b(23);
        // The exception comes from the factory itself, before the dialog has any device to start a
        // job on.
        b.dialogo->CreaStampante = []() -> std::shared_ptr<TSuperficieStampa> {
            throw EErroreStampa(QStringLiteral("Nessuna stampante installata"));
        };
        QString testo;
        RispondiAlProssimoModale(Premi(QMessageBox::Ok, &testo));
        b.Stampa();
        QCOMPARE(testo, QStringLiteral("Impossibile Stampare le Schedine"));
        QVERIFY(b.dialogo->isVisible());

        // The test keeps its own pointer to this device, so it can count interrupted and delivered
        // jobs after the dialog has given up.
        auto guasta =
            std::make_shared<TStampanteGuasta>(TStampanteGuasta::TGuasto::AllaSecondaPagina);
        b.dialogo->CreaStampante = [guasta] { return guasta; };
        RispondiAlProssimoModale(Premi(QMessageBox::Ok, &testo));
        b.Stampa();
        QCOMPARE(testo, QStringLiteral("Impossibile Stampare le Schedine"));
        QCOMPARE(guasta->Pagine.LavoriInterrotti(), 1);
        // The first page had been accepted before the failure, yet no job may appear as delivered.
        QVERIFY(guasta->Pagine.Lavori().empty());
        QVERIFY(b.dialogo->isVisible());
    }

    // A long run shows how far it is and can be stopped: the job is dropped, nothing is
    // delivered, and the dialog stays open for another try.
    void lungaStampaInterrotta() {
        TBanco b(3000);
        auto lenta = std::make_shared<TStampanteGuasta>(TStampanteGuasta::TGuasto::Lenta);
        b.dialogo->CreaStampante = [lenta] { return lenta; };
        QString etichetta;
        // The label is copied out while the progress window is open, because it is checked only
        // after Stampa has returned. The 3000 combinations make 300 tickets, the total at the
        // label's end.
        RispondiAlProssimoModale([&](QWidget* modale) {
            auto* avanzamento = qobject_cast<QProgressDialog*>(modale);
            QVERIFY(avanzamento);
            etichetta = avanzamento->labelText();
            avanzamento->cancel();
        });
        b.Stampa();
        QVERIFY2(etichetta.startsWith(QStringLiteral("Schedina ")) &&
                     etichetta.endsWith(QStringLiteral(" / 300")),
                 qPrintable(etichetta));
        QCOMPARE(lenta->Pagine.LavoriInterrotti(), 1);
        QVERIFY(lenta->Pagine.Lavori().empty());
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

    // "Anteprima" in the listing settings: the preview uses the dialog's values, and the
    // program's settings are back, unchanged, when the preview closes.
    void anteprimaDalleImpostazioni() {
        TBanco b(60);
        ImpostazioniTabulato().SpaziaturaOrizzontale = 0; // as a file may store it
        // Three modal windows in order: the settings, the preview opened from them, and the
        // settings again once the preview has closed. The first reply's click on BtnAnt opens the
        // second window, so the replies are nested.
        RispondiInSequenza({[](QWidget* modale) {
                                auto* imp = qobject_cast<TFormImpostaTabulato*>(modale);
                                QVERIFY(imp);
                                auto* oriz = imp->findChild<QSpinBox*>("SpinOriz");
                                QCOMPARE(oriz->value(), 1); // 0 shown as 1
                                oriz->setValue(12);
                                imp->findChild<QPushButton*>("BtnAnt")->click();
                            },
                            [](QWidget* modale) {
                                QVERIFY(qobject_cast<QPrintPreviewDialog*>(modale));
                                // While the preview is open the program's settings really hold the
                                // dialog's value, which is why they have to be put back
                                // afterwards.
                                QCOMPARE(ImpostazioniTabulato().SpaziaturaOrizzontale, 12);
                                Annulla(modale);
                            },
                            [](QWidget* modale) {
                                QVERIFY(qobject_cast<TFormImpostaTabulato*>(modale));
                                modale->findChild<QPushButton*>("CancelBtn")->click();
                            }});
        b.C<QPushButton>("BtnImp")->click();
        // The spacing of 12 mm is 120 tenths, and an inch is 254 tenths, so the result is in
        // report units. At 96 units per inch that would be 45.35, rounded to 45.
        QCOMPARE(b.dialogo->UltimoTabulato().Impaginazione.SpazioOrizzontale,
                 PiuVicino(120 * RisoluzioneReport() / 254.0));
        // The stored 0 must return, and not the 1 that the spin box showed in its place.
        QCOMPARE(ImpostazioniTabulato().SpaziaturaOrizzontale, 0);
        QVERIFY(b.dialogo->isVisible());

        // Accepted: the settings change in memory only.
        RispondiAlProssimoModale([](QWidget* modale) {
            modale->findChild<QSpinBox*>("SpinVert")->setValue(7);
            modale->findChild<QPushButton*>("OKBtn")->click();
        });
        b.C<QPushButton>("BtnImp")->click();
        QCOMPARE(ImpostazioniTabulato().SpaziaturaVerticale, 7);
        // OK takes over every spacing as displayed, so the 0 shown as 1 is now stored as 1
        // although only the vertical value was edited.
        QCOMPARE(ImpostazioniTabulato().SpaziaturaOrizzontale, 1);
    }
};

// Supplies main() with a QApplication, which the widgets need, and runs the slots in the order of
// their declaration. The .moc include below is required because the Q_OBJECT class is defined in a
// source file.
QTEST_MAIN(TestStampaSchedine)
#include "tst_stampa_schedine.moc"
