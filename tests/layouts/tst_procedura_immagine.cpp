// The picture of the ticket in the layout wizard, driven as the player drives it: loaded
// through its file dialog, read with "Rileva", dragged on, remembered for the game.
#include "base/Caratteri.h"
#include "base/Impostazioni.h"
#include "layouts/AnteprimaSchedina.h"
#include "layouts/DialoghiImmagine.h"
#include "layouts/FormEditSchema.h"
#include "layouts/GestoreSchemi.h"
#include "printing/FormStampaSchedine.h"
#include "printing/SceltaStampante.h"
#include "support/CartellaProva.h"
#include "support/Figlio.h"
#include "support/Modali.h"
#include "support/Pixel.h"
#include "support/SchedinaDiProva.h"

#include <QComboBox>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>
#include <cmath>

namespace {

constexpr int Dpi = 300;
const QPointF ScartoProva(3.5, 4.0);

// A picture file, at 300 dpi unless told otherwise (0: no resolution stated).
QString Scrivi(const TCartellaProva& cartella, const QString& nome, QImage immagine,
               double dpi = Dpi) {
    const QImage predefinita(1, 1, QImage::Format_RGB32);
    const int punti = dpi > 0 ? int(std::lround(dpi / 0.0254)) : predefinita.dotsPerMeterX();
    immagine.setDotsPerMeterX(punti);
    immagine.setDotsPerMeterY(punti);
    const QString percorso = cartella.Percorso(nome);
    if (!QImageWriter(percorso).write(immagine))
        qFatal("cannot write %s", qPrintable(percorso));
    return percorso;
}

// The blank ticket of the known layout as a scanner gives it: outlines, printed text, turned
// by 0.8 degrees, a little noise. `spostamento` gets where the layout's paper lies in it.
QImage Scansione(QPointF* spostamento = nullptr) {
    QImage pagina = SoloContorni(StampaDiProva(SchemaDiProva(), Dpi), 2);
    TestoIntorno(pagina, Dpi / 25.4);
    QPointF pixel;
    pagina = RuotaConMargine(pagina, 0.8, QPoint(), &pixel);
    Rumore(pagina, 8);
    if (spostamento)
        *spostamento = pixel / (Dpi / 25.4);
    return pagina;
}

// The wizard on a copy of a layout, shown as its callers show it, with a printer whose
// printable area starts 3.5 mm right and 4 mm below the paper's corner.
struct TProcedura {
    TFormEditSchema finestra;
    explicit TProcedura(int pagina, const TSchemaSchedina& schema = SchemaDiProva()) {
        finestra.Schema().Copia(schema);
        finestra.Pagina = pagina;
        finestra.AreaStampabile = [] {
            TAreaStampabile area;
            area.Valida = true;
            area.Stampante = QStringLiteral("Stampante di prova");
            area.CartaMm = {210, 297};
            area.ScartoMm = ScartoProva;
            area.AreaMm = {200, 285};
            return area;
        };
        finestra.show();
    }
    template <class T> T* C(const char* nome) { return Figlio<T>(&finestra, nome); }
    QString Testo(const char* nome) { return C<QLineEdit>(nome)->text(); }
    int Valore(const char* nome) { return C<QSpinBox>(nome)->value(); }
    void Premi(const char* nome) { C<QPushButton>(nome)->click(); }
    // "Immagine della schedina..." and the file chosen in its dialog; then the answers to
    // whatever asks next.
    void CaricaImmagine(const QString& file, QList<std::function<void(QWidget*)>> poi = {}) {
        poi.prepend(ScegliFile(file));
        RispondiInSequenza(poi);
        Premi("BtnImmagine");
    }
};

// The dialog of "Rileva" confirmed as it stands, its texts handed back.
std::function<void(QWidget*)> Applica(QString* scarto = nullptr, int quantita = 0,
                                      bool dallAlto = false) {
    return [=](QWidget* modale) {
        auto* dialogo = qobject_cast<TFormRilevaSchedina*>(modale);
        if (!dialogo) {
            modale->close();
            return;
        }
        if (scarto)
            *scarto = dialogo->findChild<QLabel*>(QStringLiteral("LabelScarto"))->text();
        if (quantita)
            dialogo->findChild<QSpinBox*>(QStringLiteral("SpinQuantitaRilevata"))
                ->setValue(quantita);
        if (dallAlto)
            dialogo->findChild<QRadioButton*>(QStringLiteral("RadioRilevaTB"))->setChecked(true);
        dialogo->findChild<QPushButton*>(QStringLiteral("BtnApplica"))->click();
    };
}

// Pixels of a preview in the overlay's blue.
int Azzurri(const QImage& anteprima) {
    int azzurri = 0;
    for (int y = 0; y < anteprima.height(); ++y)
        for (int x = 0; x < anteprima.width(); ++x) {
            const QRgb p = anteprima.pixel(x, y);
            azzurri += qBlue(p) > qRed(p) + 60 && qBlue(p) > qGreen(p) + 30;
        }
    return azzurri;
}

} // namespace

class TestProceduraImmagine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    // The picture loaded on page 4; the first block's box dragged by 17 pixels right and 34
    // up moves the first box by 10 mm right and 20 mm up (1.7 pixels a millimetre); the game
    // remembers the picture and its placement, and they come back when it is edited again.
    void trascinaLaPrimaCasellaERicorda() {
        TCartellaProva cartella;
        const QString file = Scrivi(cartella, "schedina.png", Scansione());
        {
            TProcedura w(4);
            QVERIFY(!w.C<QPushButton>("BtnRileva")->isEnabled());
            const QImage senza = w.finestra.Anteprima(4);
            w.CaricaImmagine(file);
            QVERIFY(w.finestra.ImmagineSchedina());
            const QString detto = w.C<QLabel>("LabelImmagine")->text();
            QVERIFY2(detto.contains(QStringLiteral("schedina.png: 300 dpi")), qPrintable(detto));
            QVERIFY2(detto.contains(QStringLiteral("Stampante di prova")) &&
                         detto.contains(QStringLiteral("3.5 × 4.0 mm")),
                     qPrintable(detto));
            QVERIFY(w.C<QPushButton>("BtnRileva")->isEnabled());
            QVERIFY(w.finestra.Anteprima(4) != senza);
            QVERIFY(!w.C<QLabel>("LScritta")->isVisible()); // drawn over the picture instead

            // The centre of block 1's first box: 11.3 + 1.3, 17.9 + 1.0 mm, at 1.7 px/mm + 2.
            auto* anteprima = w.C<TAnteprimaSchedina>("Image4");
            const QPoint centro(int(12.6 * 1.7 + 2), int(18.9 * 1.7 + 2));
            QTest::mousePress(anteprima, Qt::LeftButton, {}, centro);
            QTest::mouseMove(anteprima, centro + QPoint(8, -15));
            QTest::mouseMove(anteprima, centro + QPoint(17, -34));
            QTest::mouseRelease(anteprima, Qt::LeftButton, {}, centro + QPoint(17, -34));
            QCOMPARE(w.Testo("XPrimaCol"), QStringLiteral("213"));
            QCOMPARE(w.Testo("YPrimaCol"), QStringLiteral("-21"));
            QCOMPARE(w.finestra.Schema().PrimaColX, 21.3);
            QCOMPARE(w.finestra.Schema().PrimaColY, -2.1);
            // Nothing else moved.
            QCOMPARE(w.Testo("EScrittaX"), QStringLiteral("1600"));
            QCOMPARE(w.finestra.Schema().Segni[1].PosX, 172.0);

            // The picture itself moves with the right button, by the same measure.
            QTest::mousePress(anteprima, Qt::RightButton, {}, {200, 200});
            QTest::mouseMove(anteprima, {200 + 34, 200 + 17});
            QTest::mouseRelease(anteprima, Qt::RightButton, {}, {200 + 34, 200 + 17});
            QCOMPARE(w.finestra.ImmagineSchedina()->Posa.SpostamentoX, 20.0);
            QCOMPARE(w.finestra.ImmagineSchedina()->Posa.SpostamentoY, 10.0);
            QCOMPARE(w.Testo("XPrimaCol"), QStringLiteral("213"));
            w.Premi("OK");
            QVERIFY(w.finestra.Confermato);
        }
        TProcedura w(4);
        const TImmagineSchedina* ricordata = w.finestra.ImmagineSchedina();
        QVERIFY(ricordata);
        QCOMPARE(ricordata->File(), file);
        QCOMPARE(ricordata->Posa.SpostamentoX, 20.0);
        QCOMPARE(ricordata->Posa.SpostamentoY, 10.0);
        QVERIFY(w.C<QLabel>("LabelImmagine")->text().contains(QStringLiteral("300 dpi")));
        // Another game has no picture.
        TSchemaSchedina altro;
        altro.Nome = QStringLiteral("Altro");
        TProcedura senza(4, altro);
        QVERIFY(!senza.finestra.ImmagineSchedina());
    }

    // "Rileva" on a scan of the known ticket fills pages 2 to 4 with its values, the printer's
    // printable-area offset taken off the positions and said in the dialog; the picture stands
    // straight under the previews.
    void rileva() {
        TCartellaProva cartella;
        QPointF spostamento;
        const QString file = Scrivi(cartella, "scansione.png", Scansione(&spostamento));
        TSchemaSchedina nuovo;
        nuovo.Nome = QStringLiteral("Nuovo");
        TProcedura w(2, nuovo);
        w.CaricaImmagine(file);
        QString scarto;
        RispondiAlProssimoModale(Applica(&scarto));
        w.Premi("BtnRileva");
        QVERIFY2(scarto.contains(QStringLiteral("Stampante di prova")) &&
                     scarto.contains(QStringLiteral("3.5 × 4.0 mm")),
                 qPrintable(scarto));
        QVERIFY(std::abs(w.finestra.ImmagineSchedina()->Posa.Rotazione - 0.8) < 0.05);
        QCOMPARE(w.Valore("SpinNPerRiga"), 10);
        QVERIFY(w.C<QRadioButton>("RadioLR")->isChecked());
        QCOMPARE(w.Valore("DistanzaSegniOriz"), 42);
        QCOMPARE(w.Valore("distanzaSegniVert"), 34);
        QVERIFY(Azzurri(w.finestra.Anteprima(2)) > 500); // block 1's boxes over the picture
        w.Premi("ButtonAvanti");
        QCOMPARE(w.Valore("SpinNB"), 7);
        QCOMPARE(w.Valore("SpinBPR"), 4);
        QCOMPARE(w.Valore("SpinDBOriz"), 487);
        QCOMPARE(w.Valore("SpinDBVert"), 363);
        QVERIFY(Azzurri(w.finestra.Anteprima(3)) > 500);
        w.Premi("ButtonAvanti");
        QCOMPARE(w.Valore("SpinLargQuadr"), 26);
        QCOMPARE(w.Valore("SpinAltQuadr"), 20);
        const int x = w.Testo("XPrimaCol").toInt(), y = w.Testo("YPrimaCol").toInt();
        const double attesoX = (11.3 + spostamento.x() - ScartoProva.x()) * 10;
        const double attesoY = (17.9 + spostamento.y() - ScartoProva.y()) * 10;
        QVERIFY2(std::abs(x - attesoX) <= 1 && std::abs(y - attesoY) <= 1,
                 qPrintable(QStringLiteral("%1, %2 instead of %3, %4")
                                .arg(x)
                                .arg(y)
                                .arg(attesoX)
                                .arg(attesoY)));
        QVERIFY(Azzurri(w.finestra.Anteprima(4)) > 500);
        w.Premi("ButtonIndietro");
        w.Premi("ButtonIndietro");
        w.Premi("ButtonIndietro");
        QCOMPARE(w.Valore("SpinNums"), 90);
    }

    // The player chooses the direction and the quantity of numbers in the dialog.
    void rilevaDallAltoVersoIlBasso() {
        TCartellaProva cartella;
        const QString file = Scrivi(cartella, "s.png", Scansione());
        TProcedura w(2);
        w.CaricaImmagine(file);
        RispondiAlProssimoModale(Applica(nullptr, 85, true));
        w.Premi("BtnRileva");
        QVERIFY(w.C<QRadioButton>("RadioTB")->isChecked());
        QCOMPARE(w.finestra.Schema().QuantitaNumeri, 85);
        QCOMPARE(w.finestra.Schema().Blocco.NumeriPerRigaBlocco, quint8(10));
    }

    // A picture without a grid is refused in plain words, and the layout stays as it was;
    // cancelling the dialog of a reading changes nothing either.
    void rilevaSenzaGrigliaOAnnullata() {
        TCartellaProva cartella;
        QImage vuota(2480, 1100, QImage::Format_RGB32);
        vuota.fill(Qt::white);
        TestoIntorno(vuota, Dpi / 25.4);
        TProcedura w(3);
        const TSchemaSchedina prima = w.finestra.Schema();
        w.CaricaImmagine(Scrivi(cartella, "vuota.png", vuota));
        QString testo;
        RispondiAlProssimoModale(Premi(QMessageBox::Ok, &testo));
        w.Premi("BtnRileva");
        QVERIFY2(testo.startsWith(QStringLiteral("Griglia non trovata")), qPrintable(testo));
        QCOMPARE(w.finestra.Schema().DistanzaBlocchiOriz, prima.DistanzaBlocchiOriz);
        QCOMPARE(w.Valore("SpinDBOriz"), 487);

        w.CaricaImmagine(Scrivi(cartella, "s.png", Scansione()));
        w.finestra.Schema().PrimaColX = 50;
        RispondiAlProssimoModale(Annulla);
        w.Premi("BtnRileva");
        QCOMPARE(w.finestra.Schema().PrimaColX, 50.0);
        QCOMPARE(w.finestra.ImmagineSchedina()->Posa.Rotazione, 0.0);
    }

    // A file that is no picture says so and changes nothing: the picture already there stays.
    void immagineIlleggibile() {
        TCartellaProva cartella;
        const QString buona = Scrivi(cartella, "buona.png", Scansione());
        cartella.Scrivi("rotta.png", "\x89PNG\r\n\x1a\nniente");
        TProcedura w(4);
        QString testo;
        w.CaricaImmagine(cartella.Percorso("rotta.png"), {Premi(QMessageBox::Ok, &testo)});
        QVERIFY2(testo.startsWith(QStringLiteral("Impossibile leggere l'immagine")),
                 qPrintable(testo));
        QVERIFY(!w.finestra.ImmagineSchedina());
        w.CaricaImmagine(buona);
        const QImage prima = w.finestra.Anteprima(4);
        w.CaricaImmagine(cartella.Percorso("rotta.png"), {Premi(QMessageBox::Ok)});
        QCOMPARE(w.finestra.ImmagineSchedina()->File(), buona);
        QCOMPARE(w.finestra.Anteprima(4), prima);
    }

    // A picture whose file states no resolution (a phone's photo): the player types one,
    // seeing the size it gives, and it is remembered with the picture; cancelling loads
    // nothing.
    void risoluzioneScritta() {
        TCartellaProva cartella;
        const QString file = Scrivi(cartella, "foto.png", Scansione(), 0);
        {
            TProcedura w(4);
            w.CaricaImmagine(file, {Annulla});
            QVERIFY(!w.finestra.ImmagineSchedina());
            QString dimensione;
            w.CaricaImmagine(
                file, {[&](QWidget* modale) {
                    auto* spin = modale->findChild<QSpinBox*>(QStringLiteral("SpinRisoluzione"));
                    spin->setValue(254);
                    dimensione =
                        modale->findChild<QLabel*>(QStringLiteral("LabelDimensione"))->text();
                    static_cast<QDialog*>(modale)->accept();
                }});
            QVERIFY(w.finestra.ImmagineSchedina());
            QCOMPARE(w.finestra.ImmagineSchedina()->Posa.Risoluzione, 254.0);
            const QSize pixel = w.finestra.ImmagineSchedina()->Immagine().size();
            QCOMPARE(dimensione, QStringLiteral("L'immagine misura %1 × %2 mm")
                                     .arg(pixel.width() / 10.0, 0, 'f', 1)
                                     .arg(pixel.height() / 10.0, 0, 'f', 1));
            w.Premi("OK");
        }
        TProcedura w(4);
        QVERIFY(w.finestra.ImmagineSchedina());
        QCOMPARE(w.finestra.ImmagineSchedina()->Posa.Risoluzione, 254.0);
    }

    // The wheel zooms a preview about the pointer and a double click shows it whole again;
    // a drag then moves the layout by the zoomed measure.
    void ingrandimento() {
        TCartellaProva cartella;
        TProcedura w(4);
        w.CaricaImmagine(Scrivi(cartella, "s.png", Scansione()));
        auto* anteprima = w.C<TAnteprimaSchedina>("Image4");
        const QPointF perno(100, 60);
        const QPointF sotto = w.finestra.Vista(4).InMm(perno);
        for (int volte = 0; volte < 2; ++volte) {
            QWheelEvent rotella(perno, anteprima->mapToGlobal(perno), {}, {0, 120}, Qt::NoButton,
                                {}, Qt::NoScrollPhase, false);
            QApplication::sendEvent(anteprima, &rotella);
        }
        QCOMPARE(w.finestra.Vista(4).Scala, 1.7 * 1.25 * 1.25);
        QVERIFY(QLineF(w.finestra.Vista(4).InMm(perno), sotto).length() < 1e-9);
        // Everything moves with a drag where nothing is: 53.125 pixels are 20 mm now.
        const QPointF vuoto = w.finestra.Vista(4).InPixel({60, 14});
        QTest::mousePress(anteprima, Qt::LeftButton, {}, vuoto.toPoint());
        QTest::mouseRelease(anteprima, Qt::LeftButton, {},
                            (vuoto + QPointF(2.65625 * 20, 0)).toPoint());
        QVERIFY(std::abs(w.finestra.Schema().PrimaColX - (11.3 + 20)) < 0.15);
        QVERIFY(std::abs(w.finestra.Schema().ScrittaX - (160 + 20)) < 0.15);
        QVERIFY(std::abs(w.finestra.Schema().Segni[0].PosX - (165 + 20)) < 0.15);
        QTest::mouseDClick(anteprima, Qt::LeftButton, {}, perno.toPoint());
        QCOMPARE(w.finestra.Vista(4).Scala, 1.7);
    }

    // Dragging a sign shows that sign's fields and moves it; the pages keep their fields in
    // step with the drag.
    void trascinaUnSegno() {
        TCartellaProva cartella;
        TSchemaSchedina schema = SchemaDiProva();
        schema.Segni[1] = {QStringLiteral("Superstar"), 104.0, 10.0}; // where page 4 shows it
        TProcedura w(4, schema);
        w.CaricaImmagine(Scrivi(cartella, "s.png", Scansione()));
        auto* anteprima = w.C<TAnteprimaSchedina>("Image4");
        // Sign 2's centre, 104.9, 11.0 mm.
        const QPoint segno(int((104.9 + 2 / 1.7) * 1.7), int((11.0 + 2 / 1.7) * 1.7));
        QTest::mousePress(anteprima, Qt::LeftButton, {}, segno);
        QCOMPARE(w.C<QComboBox>("ComboSegno")->currentIndex(), 1);
        QTest::mouseRelease(anteprima, Qt::LeftButton, {}, segno + QPoint(0, 17));
        QCOMPARE(w.Testo("editnomesegno"), QStringLiteral("Superstar"));
        QCOMPARE(w.Testo("Editposy"), QStringLiteral("200"));
        QCOMPARE(w.Testo("EditPosX"), QStringLiteral("1040"));
    }

    // Without a picture the previews of pages 2 and 3 stand on the first box wherever it lies:
    // a drag there changes only what the page shows (the distances between numbers, between
    // blocks), never the first box or the whole layout, which would move unseen. Over a
    // picture the page shows them moving, and they move.
    void trascinaSenzaImmagine_data() {
        QTest::addColumn<int>("pagina");
        QTest::addColumn<bool>("immagine");
        QTest::addColumn<QPointF>("puntoMm");
        QTest::addColumn<QString>("cambia");
        QTest::newRow("pagina 2, fuori dal blocco") << 2 << false << QPointF(20, 55) << "";
        QTest::newRow("pagina 2, numero 1") << 2 << false << QPointF(12.6, 18.9) << "";
        QTest::newRow("pagina 2, numero 7") << 2 << false << QPointF(37.8, 18.9) << "numeri";
        QTest::newRow("pagina 3, primo blocco") << 3 << false << QPointF(30, 30) << "";
        QTest::newRow("pagina 3, fuori dai blocchi") << 3 << false << QPointF(40, 150) << "";
        QTest::newRow("pagina 3, blocco 2") << 3 << false << QPointF(80, 30) << "blocchi";
        QTest::newRow("pagina 4, fuori") << 4 << false << QPointF(100, 120) << "tutto";
        QTest::newRow("pagina 2 sull'immagine, fuori") << 2 << true << QPointF(20, 55) << "tutto";
    }
    void trascinaSenzaImmagine() {
        QFETCH(int, pagina);
        QFETCH(bool, immagine);
        QFETCH(QPointF, puntoMm);
        QFETCH(QString, cambia);
        TCartellaProva cartella;
        TProcedura w(pagina);
        if (immagine)
            w.CaricaImmagine(Scrivi(cartella, "s.png", Scansione()));
        const TSchemaSchedina prima = w.finestra.Schema();
        const char* nomi[] = {nullptr, nullptr, "Image2", "Image3", "Image4"};
        auto* anteprima = w.C<TAnteprimaSchedina>(nomi[pagina]);
        const QPoint punto = w.finestra.Vista(pagina).InPixel(puntoMm).toPoint();
        QTest::mousePress(anteprima, Qt::LeftButton, {}, punto);
        QTest::mouseMove(anteprima, punto + QPoint(5, 5));
        QTest::mouseRelease(anteprima, Qt::LeftButton, {}, punto + QPoint(10, 10));
        const TSchemaSchedina& dopo = w.finestra.Schema();
        QCOMPARE(dopo.PrimaColX != prima.PrimaColX, cambia == "tutto");
        QCOMPARE(dopo.PrimaColY != prima.PrimaColY, cambia == "tutto");
        QCOMPARE(dopo.ScrittaX != prima.ScrittaX, cambia == "tutto");
        QCOMPARE(dopo.Segni[0].PosY != prima.Segni[0].PosY, cambia == "tutto");
        QCOMPARE(dopo.Blocco.DistanzaNumeriOriz != prima.Blocco.DistanzaNumeriOriz,
                 cambia == "numeri");
        QCOMPARE(dopo.DistanzaBlocchiOriz != prima.DistanzaBlocchiOriz, cambia == "blocchi");
    }

    // "Togli" takes the picture away: the previews draw as without one, and the game forgets
    // it when the wizard is confirmed.
    void togliImmagine() {
        TCartellaProva cartella;
        const QString file = Scrivi(cartella, "s.png", Scansione());
        {
            TProcedura w(4);
            w.CaricaImmagine(file);
            w.Premi("OK");
        }
        {
            TProcedura w(4);
            QVERIFY(w.finestra.ImmagineSchedina());
            w.Premi("BtnTogliImmagine");
            QVERIFY(!w.finestra.ImmagineSchedina());
            QVERIFY(w.C<QLabel>("LScritta")->isVisible());
            QCOMPARE(Azzurri(w.finestra.Anteprima(4)), 0);
            w.Premi("OK");
        }
        TProcedura w(4);
        QVERIFY(!w.finestra.ImmagineSchedina());
    }

    // A remembered picture that is gone says so on the page, and nothing else changes.
    void immagineRicordataMancante() {
        TCartellaProva cartella;
        RicordaImmagineGioco(QStringLiteral("Prova"), cartella.Percorso("sparita.png"), {});
        TProcedura w(4);
        QVERIFY(!w.finestra.ImmagineSchedina());
        QVERIFY(w.C<QLabel>("LabelImmagine")
                    ->text()
                    .startsWith(QStringLiteral("Immagine non trovata")));
        QVERIFY(w.C<QLabel>("LScritta")->isVisible());
        // Cancelled, the wizard forgets nothing and remembers nothing.
        w.Premi("CancelBtn");
        QString file;
        TPosaImmagine posa;
        QVERIFY(LeggiImmagineGioco(QStringLiteral("Prova"), file, posa));
        // "Togli" takes away the picture that is gone, too: the page no longer speaks of it,
        // and the game forgets it when the wizard is confirmed.
        TProcedura togli(4);
        QVERIFY(togli.C<QPushButton>("BtnTogliImmagine")->isEnabled());
        togli.Premi("BtnTogliImmagine");
        QVERIFY(!togli.C<QLabel>("LabelImmagine")
                     ->text()
                     .startsWith(QStringLiteral("Immagine non trovata")));
        QVERIFY(!togli.C<QPushButton>("BtnTogliImmagine")->isEnabled());
        togli.Premi("OK");
        QVERIFY(!LeggiImmagineGioco(QStringLiteral("Prova"), file, posa));
    }

    // What the page says of the picture fits below its buttons whatever the file is called and
    // wherever it lies, the printable area's sentence whole; the tool tip says it all.
    void testoDellImmagineNellaPagina() {
        TCartellaProva cartella;
        const QString lungo = QStringLiteral(
            "Scansioni della schedina/gennaio 2027/"
            "scansione_della_schedina_vuota_superenalotto_2027-01-04_300dpi_scanner");
        QDir().mkpath(cartella.Percorso(lungo.section(u'/', 0, 1)));
        const QString file = Scrivi(cartella, lungo + QStringLiteral(".png"), Scansione());
        auto ciSta = [](const QLabel* etichetta) {
            const QRect serve = etichetta->fontMetrics().boundingRect(
                QRect(0, 0, etichetta->width(), 10000), Qt::TextWordWrap, etichetta->text());
            return serve.width() <= etichetta->width() && serve.height() <= etichetta->height();
        };
        {
            TProcedura w(4);
            w.CaricaImmagine(file);
            const auto* etichetta = w.C<QLabel>("LabelImmagine");
            QVERIFY2(ciSta(etichetta), qPrintable(etichetta->text()));
            QVERIFY2(
                etichetta->text().contains(TestoAreaStampabile(w.finestra.AreaStampabile(), true)),
                qPrintable(etichetta->text()));
            QVERIFY(etichetta->toolTip().contains(QFileInfo(file).fileName()));
            w.Premi("OK");
        }
        QVERIFY(QDir(cartella.Percorso(lungo.section(u'/', 0, 0))).removeRecursively());
        TProcedura w(4);
        const auto* etichetta = w.C<QLabel>("LabelImmagine");
        QVERIFY2(etichetta->text().startsWith(QStringLiteral("Immagine non trovata")),
                 qPrintable(etichetta->text()));
        QVERIFY2(ciSta(etichetta), qPrintable(etichetta->text()));
        QVERIFY(etichetta->toolTip().contains(QDir::toNativeSeparators(file)));
    }

    // A game renamed in the wizard takes its settings along to its new name: its picture
    // (found or gone), its printers and the price of a combination; what the new name held
    // before was another game's. The old name keeps them, for "Annulla" in the game selection
    // brings the game back under it.
    void rinominaConLeImpostazioni_data() {
        QTest::addColumn<bool>("sparita");
        QTest::newRow("immagine trovata") << false;
        QTest::newRow("immagine sparita") << true;
    }
    void rinominaConLeImpostazioni() {
        QFETCH(bool, sparita);
        TCartellaProva cartella;
        const QString file = Scrivi(cartella, "s.png", Scansione());
        const QString vecchio = QStringLiteral("Prova"), nuovo = QStringLiteral("Nuovo nome");
        const TPosaImmagine posa{0, 0.7, 1.5, -2.0};
        RicordaImmagineGioco(vecchio, file, posa);
        RicordaStampanteDelGioco(vecchio, {QStringLiteral("LaserJet"), false});
        RicordaStampanteDelGioco(vecchio, {QString(), true}, TUsoStampante::Tabulato);
        ImpostaPrezzoCombinazione(vecchio, 0.5);
        // Left behind by a game once called so.
        ImpostaPrezzoCombinazione(nuovo, 3.0);
        RicordaImmagineGioco(nuovo, cartella.Percorso("altra.png"), {});
        if (sparita)
            QVERIFY(QFile::remove(file));
        {
            TProcedura w(1);
            w.C<QLineEdit>("EditNome")->clear();
            QTest::keyClicks(w.C<QLineEdit>("EditNome"), nuovo);
            w.Premi("OK");
            QVERIFY(w.finestra.Confermato);
        }
        for (const QString& nome : {nuovo, vecchio}) {
            QString letto;
            TPosaImmagine posaLetta;
            QVERIFY2(LeggiImmagineGioco(nome, letto, posaLetta), qPrintable(nome));
            QCOMPARE(letto, file);
            QCOMPARE(posaLetta, posa);
            QCOMPARE(StampanteDelGioco(nome),
                     (TSceltaStampante{QStringLiteral("LaserJet"), false}));
            QCOMPARE(StampanteDelGioco(nome, TUsoStampante::Tabulato),
                     (TSceltaStampante{QString(), true}));
            QCOMPARE(PrezzoCombinazione(nome), 0.5);
        }
    }

    // A new game shows no picture and remembers none, even when a game once of its name left
    // one behind.
    void nuovoGiocoSenzaImmagineDiAltri() {
        TCartellaProva cartella;
        const QString nome = QStringLiteral("Nuovo");
        RicordaImmagineGioco(nome, Scrivi(cartella, "s.png", Scansione()), {});
        {
            TProcedura w(1, TSchemaSchedina()); // as "Nuovo Gioco" opens it, without a name
            QTest::keyClicks(w.C<QLineEdit>("EditNome"), nome);
            w.Premi("OK");
            QVERIFY(w.finestra.Confermato);
        }
        TSchemaSchedina schema;
        schema.Nome = nome;
        {
            TProcedura w(2, schema);
            QVERIFY(!w.finestra.ImmagineSchedina());
        }
        QString file;
        TPosaImmagine posa;
        QVERIFY(!LeggiImmagineGioco(nome, file, posa));

        // A game of the store that has the name keeps its picture and its settings.
        const QString altro = QStringLiteral("Altro");
        const QString suo = Scrivi(cartella, "suo.png", Scansione());
        RicordaImmagineGioco(altro, suo, {});
        ImpostaPrezzoCombinazione(altro, 2.0);
        schema.Nome = altro;
        GestoreSchemi().Schemi.push_back(std::make_unique<TSchemaSchedina>(schema));
        for (const QString& aperto : {QString(), QStringLiteral("Prova")}) {
            schema.Nome = aperto; // a new game, and one renamed
            TProcedura w(1, schema);
            w.C<QLineEdit>("EditNome")->setText(altro);
            w.Premi("OK");
            QVERIFY(w.finestra.Confermato);
            QVERIFY(LeggiImmagineGioco(altro, file, posa));
            QCOMPARE(file, suo);
            QCOMPARE(PrezzoCombinazione(altro), 2.0);
        }
        RilasciaGestoreSchemi();
    }

    // Printer calibration opens the wizard on page 4 of the current game: its picture is there.
    void taraturaConLImmagine() {
        TCartellaProva cartella;
        const QString file = Scrivi(cartella, "s.png", Scansione());
        {
            TGestoreSchemiSchedine store;
            store.Schemi.push_back(std::make_unique<TSchemaSchedina>(SchemaDiProva()));
            QVERIFY(store.Salva(FileSchemi()));
        }
        RicordaImmagineGioco(QStringLiteral("Prova"), file, {0, 0.7, 1.5, 0});
        CreaGestoreSchemi();
        {
            TFormStampaSchedine stampa;
            stampa.show();
            bool vista = false;
            TPosaImmagine posa;
            QString pagina;
            RispondiAlProssimoModale([&](QWidget* modale) {
                if (auto* procedura = qobject_cast<TFormEditSchema*>(modale)) {
                    vista = procedura->ImmagineSchedina() != nullptr;
                    if (vista)
                        posa = procedura->ImmagineSchedina()->Posa;
                    pagina = procedura->findChild<QWidget*>(QStringLiteral("PanelW4"))->isVisible()
                                 ? QStringLiteral("4")
                                 : QString();
                    procedura->reject();
                } else {
                    modale->close();
                }
            });
            stampa.findChild<QPushButton*>(QStringLiteral("BtnTaratura"))->click();
            QCOMPARE(pagina, QStringLiteral("4"));
            QVERIFY(vista);
            QCOMPARE(posa, (TPosaImmagine{0, 0.7, 1.5, 0}));
        }
        RilasciaGestoreSchemi();
    }

    // The controls of the picture stand on pages 2 to 4, not on page 1.
    void suQualiPagine() {
        TProcedura w(1);
        QVERIFY(!w.C<QWidget>("PanelImmagine")->isVisible());
        w.Premi("ButtonAvanti");
        QVERIFY(w.C<QWidget>("PanelImmagine")->isVisible());
    }
};

QTEST_MAIN(TestProceduraImmagine)
#include "tst_procedura_immagine.moc"
