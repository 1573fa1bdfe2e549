// The conditions window, the key numbers of the main window and the cost of a play, driven as
// the player drives them: real windows, real files, tickets printed on 300-dpi pages.
#include "base/Caratteri.h"
#include "base/ErroreProgramma.h"
#include "base/Impostazioni.h"
#include "controls/LCasSelector.h"
#include "controls/SelGrid.h"
#include "finestre/AvvisiFinestre.h"
#include "layouts/FormPrezzo.h"
#include "layouts/FormSelezionaGioco.h"
#include "layouts/GestoreSchemi.h"
#include "printing/ElencoSistemi.h"
#include "printing/FormStampaSchedine.h"
#include "printing/MmPrinter.h"
#include "printing/PagineImmagine.h"
#include "support/CartellaProva.h"
#include "support/Colonna.h"
#include "support/Figlio.h"
#include "support/Modali.h"
#include "support/Pixel.h"
#include "support/SceltaPagine.h"
#include "systems/AnalisiGiocata.h"
#include "systems/ArchivioEstrazioni.h"
#include "systems/Catalogo.h"
#include "systems/ControlloEstrazione.h"
#include "systems/CostoGiocata.h"
#include "systems/FileGioco.h"
#include "systems/GiocataCondizionata.h"
#include "systems/NumeriFissi.h"
#include "systems/VerificaArchivio.h"
#include "ui/FormAnalisiGiocata.h"
#include "ui/FormCondizioni.h"
#include "ui/FormControllaEstrazione.h"
#include "ui/FormGruppo.h"
#include "ui/FormPrincipale.h"
#include "ui/FormVerificaArchivio.h"
#include "ui/FormVisualizzaComb.h"
#include "ui/PannelloAnalisi.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>
#include <algorithm>
#include <numeric>
#include <random>

namespace {

const QString Gioco = QStringLiteral("Superenalotto");

template <class T> T* C(QWidget* finestra, const char* nome) {
    return Figlio<T>(finestra, nome);
}

TCombinazione NumeriDi(const std::vector<int>& numeri) {
    TCombinazione c(static_cast<qint16>(numeri.size()));
    for (std::size_t p = 0; p < numeri.size(); ++p)
        c.ImpostaNumero(int(p) + 1, static_cast<qint16>(numeri[p]));
    return c;
}

// The player's 15 numbers, the first the key when there is one, and a play of 300 random
// combinations of 6 of them (holding the key when there is one), sorted.
const std::vector<int> Giocatore{7, 3, 12, 18, 25, 33, 41, 56, 62, 88, 90, 14, 29, 44, 45};

void Giocata(TListaColonne& lista, int fissi, int quante = 300) {
    std::mt19937 caso(17);
    for (int i = 0; i < quante; ++i) {
        std::vector<int> altri(Giocatore.begin() + fissi, Giocatore.end());
        std::shuffle(altri.begin(), altri.end(), caso);
        std::vector<int> numeri(Giocatore.begin(), Giocatore.begin() + fissi);
        numeri.insert(numeri.end(), altri.begin(), altri.begin() + (6 - fissi));
        std::sort(numeri.begin(), numeri.end());
        TColonna c{};
        std::copy(numeri.begin(), numeri.end(), c.begin());
        lista.Aggiungi(c);
    }
}

// A program folder with one game and its price, the catalogue's Pick 5 and Pick 6 systems the
// tests develop, and the main window's notices in message boxes.
struct TBanco {
    TCartellaProva cartella;
    TAvvisiFinestre avvisi;
    std::shared_ptr<TPagineImmagine> pagine = std::make_shared<TPagineImmagine>(300);

    TBanco() {
        ImpostaAvvisi(&avvisi);
        SistemaSelezionato = 0;
        for (const char* sistema : {"Pick5/10F4R.cmb", "Pick5/12F3B.cmb", "Pick6/10F5R.cmb",
                                    "Pick6/10F3G3.cmb", "Pick7/10F6R.cmb"}) {
            QFile file(QStringLiteral(CARTELLA_SORGENTI "/data/") + QLatin1String(sistema));
            if (!file.open(QIODevice::ReadOnly))
                qFatal("no %s", sistema);
            cartella.Scrivi(QLatin1String(sistema), file.readAll());
        }
        TGestoreSchemiSchedine store;
        store.Schemi.push_back(std::make_unique<TSchemaSchedina>());
        store.Schemi.back()->Nome = Gioco;
        store.Schemi.back()->QuantitaNumeri = 90;
        store.Schemi.back()->Blocco.NumeriPerRigaBlocco = 10;
        if (!store.Salva(FileSchemi()))
            qFatal("could not write Tikets.dat");
        CreaGestoreSchemi();
        ImpostaPrezzoCombinazione(Gioco, 0.5);
    }
    ~TBanco() {
        RilasciaGestoreSchemi();
        ImpostaAvvisi(nullptr);
    }

    std::unique_ptr<TFormCondizioni> Condizioni(int fissi, int quante = 300) {
        TPartenzaCondizioni partenza;
        partenza.K = 6;
        partenza.Fissi = fissi;
        partenza.NomeSistema = fissi ? QStringLiteral("14F3B.cmb") : QStringLiteral("15F3T.cmb");
        partenza.Numeri = NumeriDi(Giocatore);
        partenza.NomeGioco = Gioco;
        auto f = std::make_unique<TFormCondizioni>(partenza);
        Giocata(f->Base, fissi, quante);
        f->CreaStampante = [p = pagine] { return p; };
        f->show();
        if (!QTest::qWaitForWindowExposed(f.get()))
            qFatal("not shown");
        return f;
    }
};

void Metti(QWidget* f, const char* spin, int valore) {
    C<QSpinBox>(f, spin)->setValue(valore);
}

} // namespace

class TestCondizioniFinestra : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    // Each condition the player turns on cuts the play at once, and before and after shows the
    // count and the cost at the game's price; a condition turned on but not narrowed cuts
    // nothing, since it starts from what the play holds.
    void condizioniDalVivo() {
        TBanco b;
        auto f = b.Condizioni(0);
        QCOMPARE(C<QLabel>(f.get(), "LabelPrima")->text(),
                 QStringLiteral("Prima: ") + TestoCosto(300, 0.5));
        QCOMPARE(f->Condizionate().Conteggio(), 300);
        int sommaMinima = 1000, sommaMassima = 0;
        for (const TNodoColonna* n = f->Base.Testa(); n; n = n->Successivo) {
            sommaMinima = std::min(sommaMinima, MisuraColonna(n->Colonna, 45).Somma);
            sommaMassima = std::max(sommaMassima, MisuraColonna(n->Colonna, 45).Somma);
        }
        QCOMPARE(C<QSpinBox>(f.get(), "SpinMinimoSomma")->value(), sommaMinima);
        QCOMPARE(C<QSpinBox>(f.get(), "SpinMassimoSomma")->value(), sommaMassima);
        C<QCheckBox>(f.get(), "CheckSomma")->click();
        QCOMPARE(f->Condizionate().Conteggio(), 300);

        Metti(f.get(), "SpinMinimoSomma", 150);
        Metti(f.get(), "SpinMassimoSomma", 260);
        C<QCheckBox>(f.get(), "CheckConsecutivi")->click();
        Metti(f.get(), "SpinMassimoConsecutivi", 1);
        C<QCheckBox>(f.get(), "CheckDecina")->click();
        Metti(f.get(), "SpinMassimoDecina", 2);
        TCondizioni attese;
        attese.Somma = {true, 150, 260};
        attese.Consecutivi = {true, 1, 1};
        attese.PerDecina = {true, 2};
        const qint64 rimaste = ApplicaCondizioni(f->Base, attese);
        QVERIFY(rimaste > 0 && rimaste < 300);
        QCOMPARE(f->Condizionate().Conteggio(), qint32(rimaste));
        QCOMPARE(C<QLabel>(f.get(), "LabelDopo")->text(),
                 QStringLiteral("Dopo: ") + TestoCosto(rimaste, 0.5));
        const TCondizioni lette = f->AcquisisceCondizioni();
        QCOMPARE(lette.Somma, attese.Somma);
        QCOMPARE(lette.Consecutivi.Massimo, 1);
        QCOMPARE(lette.PerDecina, attese.PerDecina);
        QVERIFY(!lette.Dispari.Attiva);

        // A range turned the wrong way round says so and leaves nothing to print.
        Metti(f.get(), "SpinMinimoSomma", 270);
        QCOMPARE(f->Condizionate().Conteggio(), 0);
        QVERIFY(C<QLabel>(f.get(), "LabelDopo")->text().contains(QStringLiteral("supera")));
        QVERIFY(!C<QPushButton>(f.get(), "BtnStampa")->isEnabled());
        QVERIFY(!C<QPushButton>(f.get(), "BtnSalvaGiocata")->isEnabled());
    }

    // A group of the player's numbers made in its own window, edited and removed.
    void gruppi() {
        TBanco b;
        auto f = b.Condizioni(0);
        QString nomeFinestra;
        RispondiAlProssimoModale([&](QWidget* modale) {
            nomeFinestra = modale->objectName();
            auto* g = static_cast<TFormGruppo*>(modale);
            C<QLineEdit>(g, "EditNome")->setText(QStringLiteral("Caldi"));
            for (int n : {3, 12, 41, 88})
                g->PulsanteNumero(n)->click();
            C<QSpinBox>(g, "SpinMinimo")->setValue(2);
            C<QPushButton>(g, "OKBtn")->click();
        });
        C<QPushButton>(f.get(), "BtnAggiungiGruppo")->click();
        QCOMPARE(nomeFinestra, QStringLiteral("FormGruppo"));
        auto* tabella = C<QTableWidget>(f.get(), "TabellaGruppi");
        QCOMPARE(tabella->rowCount(), 1);
        QCOMPARE(tabella->item(0, 0)->text(), QStringLiteral("Caldi"));
        QCOMPARE(tabella->item(0, 1)->text(), QStringLiteral("3 12 41 88"));
        TCondizioni attese;
        attese.Gruppi.push_back({QStringLiteral("Caldi"), {3, 12, 41, 88}, 2, 6});
        QVERIFY(f->AcquisisceCondizioni().Gruppi == attese.Gruppi);
        QCOMPARE(f->Condizionate().Conteggio(), qint32(ApplicaCondizioni(f->Base, attese)));

        // A group left without numbers is refused with a message; the window stays open.
        tabella->selectRow(0);
        QString messaggio;
        RispondiAlProssimoModale([&](QWidget* modale) {
            auto* g = static_cast<TFormGruppo*>(modale);
            for (int n : {3, 12, 41, 88})
                g->PulsanteNumero(n)->click();
            RispondiAlProssimoModale(
                [&, g](QWidget* avviso) {
                    Premi(QMessageBox::Ok, &messaggio)(avviso);
                    QTimer::singleShot(0, g, [g] { C<QPushButton>(g, "CancelBtn")->click(); });
                },
                3000, g);
            C<QPushButton>(g, "OKBtn")->click();
        });
        C<QPushButton>(f.get(), "BtnModificaGruppo")->click();
        QCOMPARE(messaggio, QStringLiteral("Un gruppo non ha numeri."));
        QVERIFY(f->AcquisisceCondizioni().Gruppi == attese.Gruppi); // cancelled: as it was

        C<QPushButton>(f.get(), "BtnRimuoviGruppo")->click();
        QCOMPARE(tabella->rowCount(), 0);
        QCOMPARE(f->Condizionate().Conteggio(), 300);
    }

    // The conditions kept from a play on other numbers: a group keeps only the numbers the
    // player plays now, and one left with none goes, so that it counts what the play holds and
    // the play saved with it loads back.
    void gruppiDiAltriNumeri() {
        TBanco b;
        auto f = b.Condizioni(0);
        TCondizioni vecchie;
        vecchie.Gruppi.push_back({QStringLiteral("Caldi"), {3, 5, 12, 13}, 1, 2}); // not 5, 13
        vecchie.Gruppi.push_back({QStringLiteral("Freddi"), {1, 2}, 1, 1});        // none
        f->ImpostaCondizioni(vecchie);
        TCondizioni attese;
        attese.Gruppi.push_back({QStringLiteral("Caldi"), {3, 12}, 1, 2});
        QVERIFY(f->AcquisisceCondizioni().Gruppi == attese.Gruppi);
        auto* tabella = C<QTableWidget>(f.get(), "TabellaGruppi");
        QCOMPARE(tabella->rowCount(), 1);
        QCOMPARE(tabella->item(0, 1)->text(), QStringLiteral("3 12"));
        const qint64 rimaste = ApplicaCondizioni(f->Base, attese);
        QVERIFY(rimaste > 0 && rimaste < 300);
        QCOMPARE(f->Condizionate().Conteggio(), qint32(rimaste));

        const QString nome = b.cartella.Percorso("gruppi.Tnc");
        f->SalvaGiocata(nome);
        QFile file(nome);
        QVERIFY(file.open(QIODevice::ReadOnly));
        TGiocataCondizionata letta;
        TListaColonne colonne;
        colonne.Inizializza();
        const std::optional<QString> errore = LeggiGiocataCondizionata(file, letta, colonne);
        QVERIFY2(!errore, qPrintable(errore.value_or(QString())));
        QVERIFY(letta.Condizioni.Gruppi == attese.Gruppi);
        QCOMPARE(colonne.Conteggio(), qint32(rimaste));
    }

    // Opened again on another play, a condition that is off shows what this play holds, so that
    // turning it on cuts nothing, unless the player set its values himself: those stay.
    void suggerimentiDiUnAltraGiocata() {
        TBanco b;
        TFormPrincipale f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* caselle = C<TLCasSelector>(&f, "Caselle");
        auto apri = [&](const std::vector<int>& numeri,
                        const std::function<void(TFormCondizioni*)>& fai) {
            for (int k = 1; k <= 10; ++k)
                caselle->Casella(k)->setText(QString::number(numeri[std::size_t(k - 1)]));
            RispondiAlProssimoModale([&](QWidget* modale) {
                fai(static_cast<TFormCondizioni*>(modale));
                static_cast<QDialog*>(modale)->accept();
            });
            C<QPushButton>(&f, "BtnCondizioni")->click();
        };
        int sommaMinima = 0, sommaMassima = 0;
        apri({7, 3, 12, 18, 25, 33, 41, 56, 62, 88}, [&](TFormCondizioni* c) {
            // The sum narrowed and left off; the other conditions untouched.
            sommaMinima = C<QSpinBox>(c, "SpinMinimoSomma")->value() + 10;
            sommaMassima = C<QSpinBox>(c, "SpinMassimoSomma")->value() - 10;
            Metti(c, "SpinMinimoSomma", sommaMinima);
            Metti(c, "SpinMassimoSomma", sommaMassima);
        });
        QVERIFY(sommaMinima > 20);

        // Ten numbers in a row: runs and decades quite unlike the first play's.
        apri({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, [&](TFormCondizioni* c) {
            QCOMPARE(C<QSpinBox>(c, "SpinMinimoSomma")->value(), sommaMinima);
            QCOMPARE(C<QSpinBox>(c, "SpinMassimoSomma")->value(), sommaMassima);
            int filaMinima = 99, filaMassima = 0, decinaMassima = 0;
            for (const TNodoColonna* n = c->Base.Testa(); n; n = n->Successivo) {
                const TMisureColonna m = MisuraColonna(n->Colonna, 45);
                filaMinima = std::min(filaMinima, m.Consecutivi);
                filaMassima = std::max(filaMassima, m.Consecutivi);
                decinaMassima = std::max(decinaMassima, m.MassimoDecina);
            }
            QCOMPARE(C<QSpinBox>(c, "SpinMinimoConsecutivi")->value(), filaMinima);
            QCOMPARE(C<QSpinBox>(c, "SpinMassimoConsecutivi")->value(), filaMassima);
            QCOMPARE(C<QSpinBox>(c, "SpinMassimoDecina")->value(), decinaMassima);
            for (const char* check :
                 {"CheckConsecutivi", "CheckDecina", "CheckDispari", "CheckBassi", "CheckFinale"})
                C<QCheckBox>(c, check)->click();
            QCOMPARE(c->Condizionate().Conteggio(), c->Base.Conteggio());
        });
    }

    // "Calcola" counts the conditioned play on a worker thread: the table is the count's, for
    // all draws and, with a key, for the draws with it and without; a change of the conditions
    // drops a table that no longer holds.
    void calcola_data() {
        QTest::addColumn<int>("fissi");
        QTest::newRow("senza fissi") << 0;
        QTest::newRow("un fisso") << 1;
    }
    void calcola() {
        QFETCH(int, fissi);
        TBanco b;
        auto f = b.Condizioni(fissi);
        C<QCheckBox>(f.get(), "CheckDispari")->click();
        Metti(f.get(), "SpinMinimoDispari", 2);
        Metti(f.get(), "SpinMassimoDispari", 4);
        QSignalSpy finita(f->Analisi, &TPannelloAnalisi::Terminata);
        C<QPushButton>(f.get(), "BtnCalcola")->click();
        QVERIFY(finita.wait(30000));
        QVERIFY(f->Analisi->Pronta());
        const std::optional<TAnalisiGiocata> attesa =
            AnalizzaGiocata(f->Condizionate(), NumeriDi(Giocatore), fissi, 6);
        QVERIFY(attesa);
        auto righe = [](const std::vector<TRigaAnalisi>& r) {
            QList<QList<double>> l;
            for (const TRigaAnalisi& riga : r)
                l.append(QList<double>{double(riga.Estratti), double(riga.PremioMinimo),
                                       riga.PremioMedio} +
                         QList<double>(riga.Almeno.begin(), riga.Almeno.end()));
            return l;
        };
        QCOMPARE(righe(f->Analisi->Righe()), righe(RigheAnalisi(attesa->Tutte, 2)));
        auto* tabella = C<QTableWidget>(f->Analisi, "Tabella");
        QCOMPARE(tabella->rowCount(), 5); // 2 to 6 of the player's numbers drawn
        QCOMPARE(tabella->item(4, 0)->text(), QStringLiteral("6"));
        auto* scelta = C<QComboBox>(f->Analisi, "ComboEstrazioni");
        QCOMPARE(scelta->isVisibleTo(f.get()), fissi > 0);
        if (fissi > 0) {
            QCOMPARE(scelta->count(), 3);
            scelta->setCurrentIndex(1); // the draws with the key
            QCOMPARE(righe(f->Analisi->Righe()), righe(RigheAnalisi(attesa->PerFissi[1], 2)));
            // With the key drawn every combination holds at least it.
            QVERIFY(std::all_of(f->Analisi->Righe().begin(), f->Analisi->Righe().end(),
                                [](const TRigaAnalisi& r) { return r.PremioMinimo >= 1; }));
        }
        Metti(f.get(), "SpinMassimoDispari", 3);
        QVERIFY(!f->Analisi->Pronta());
        QCOMPARE(tabella->rowCount(), 0);
    }

    // A long count stops at once at "Interrompi" and says so.
    void interrompi() {
        TBanco b;
        TPannelloAnalisi pannello;
        pannello.resize(556, 224);
        pannello.show();
        std::vector<int> trenta(30);
        std::iota(trenta.begin(), trenta.end(), 1);
        TListaColonne lista;
        lista.Inizializza();
        std::mt19937 caso(3);
        for (int i = 0; i < 3000; ++i) {
            std::shuffle(trenta.begin(), trenta.end(), caso);
            TColonna c{};
            std::copy(trenta.begin(), trenta.begin() + 7, c.begin());
            std::sort(c.begin(), c.begin() + 7);
            lista.Aggiungi(c);
        }
        std::sort(trenta.begin(), trenta.end());
        QSignalSpy finita(&pannello, &TPannelloAnalisi::Terminata);
        pannello.Avvia(lista, NumeriDi(trenta), 0, 7);
        QVERIFY(pannello.BtnInterrompi->isEnabled());
        pannello.BtnInterrompi->click();
        QVERIFY(finita.wait(30000));
        QVERIFY(!pannello.Pronta());
        QCOMPARE(pannello.LabelStato->text(), QStringLiteral("Analisi interrotta."));
        QVERIFY(!pannello.BtnInterrompi->isEnabled());
    }

    // The conditioned play on tickets: as many tickets as its combinations need, each block
    // with the boxes of its combination, in the play's order.
    void stampaSuSchedine() {
        TBanco b;
        auto f = b.Condizioni(0);
        C<QCheckBox>(f.get(), "CheckBassi")->click();
        Metti(f.get(), "SpinMinimoBassi", 5);
        const std::vector<TColonna> condizionate = InVettore(f->Condizionate());
        QVERIFY(condizionate.size() > 10 && condizionate.size() < 300);
        int schedine = 0;
        RispondiAlProssimoModale([&](QWidget* modale) {
            auto* stampa = static_cast<TFormStampaSchedine*>(modale);
            schedine = stampa->TotaleSchedine;
            C<QPushButton>(stampa, "StampaBtn")->click();
        });
        C<QPushButton>(f.get(), "BtnStampa")->click();
        const TSchemaSchedina& schema = *GestoreSchemi().SchemaCorrente();
        const int blocchi = schema.BlocchiInSchedina();
        QCOMPARE(schedine, int((condizionate.size() + blocchi - 1) / blocchi));
        QCOMPARE(int(b.pagine->Pagine().size()), schedine);
        TmmPrinter s(*b.pagine);
        auto box = [&](int blocco, int numero) {
            const TRettangoloMm r = schema.RettangoloNumero(blocco, numero);
            return QRect(QPoint(s.MmInPixelX(r.Sinistra), s.MmInPixelY(r.Alto)),
                         QPoint(s.MmInPixelX(r.Destra) - 1, s.MmInPixelY(r.Basso) - 1));
        };
        // The last ticket: its first block holds the combination after all earlier tickets'.
        const QImage& ultima = b.pagine->Pagine().back();
        const TColonna& prima = condizionate[std::size_t((schedine - 1) * blocchi)];
        for (int n = 1; n <= 90; ++n) {
            const QRect r = box(1, n);
            const bool marcato = Neri(ultima, r) == r.width() * r.height();
            QCOMPARE(marcato, ContieneNumero(prima, n));
        }
    }

    // The conditioned play as text, and checked against a draw: every combination counted once,
    // as the draw check of the play itself counts them, and no claim of a guarantee.
    void testoEControllo() {
        TBanco b;
        auto f = b.Condizioni(0);
        C<QCheckBox>(f.get(), "CheckFinale")->click();
        Metti(f.get(), "SpinMassimoFinale", 1);
        const qint32 n = f->Condizionate().Conteggio();
        QVERIFY(n > 0 && n < 300);
        const QString testo = b.cartella.Percorso("condizionata.Txt");
        RispondiAlProssimoModale(ScegliFile(testo));
        C<QPushButton>(f.get(), "BtnSalvaTxt")->click();
        QFile file(testo);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().count("\r\n"), qsizetype(n));

        const std::vector<int> estratti{3, 12, 25, 41, 62, 90};
        TEsitoEstrazione esito;
        QString riepilogo;
        RispondiAlProssimoModale([&](QWidget* modale) {
            auto* controllo = static_cast<TFormControllaEstrazione*>(modale);
            auto* caselle = C<TLCasSelector>(controllo, "Estratti");
            for (int k = 1; k <= 6; ++k)
                caselle->Casella(k)->setText(QString::number(estratti[std::size_t(k - 1)]));
            C<QPushButton>(controllo, "BtnControlla")->click();
            esito = controllo->Esito();
            riepilogo = C<QLabel>(controllo, "LabelRiepilogo")->text();
            controllo->accept();
        });
        C<QPushButton>(f.get(), "BtnControlla")->click();
        const TEsitoEstrazione attesa =
            ControllaEstrazione(f->Condizionate(), estratti, NumeriDi(Giocatore));
        QCOMPARE(esito.Combinazioni, attesa.Combinazioni);
        QCOMPARE(esito.Vincenti, attesa.Vincenti);
        QVERIFY(!riepilogo.contains(QStringLiteral("difettoso")));
        QVERIFY(riepilogo.contains(QStringLiteral("non ha la garanzia del sistema")));
    }

    // Key numbers in the main window: the systems of K less the keys, each taking the keys as
    // more numbers, with the guarantee as it becomes; the first boxes are the keys, and the
    // play viewed is the smaller system developed onto the other numbers with the keys added.
    void fissiNelPrincipale() {
        TBanco b;
        TFormPrincipale f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* fissi = C<QComboBox>(&f, "ComboFissi");
        QCOMPARE(fissi->count(), 2); // Pick 6: none or one
        fissi->setCurrentIndex(1);
        emit fissi->activated(1);
        QCOMPARE(f.Fissi(), 1);
        QCOMPARE(f.FileList(), QStringList({"10F4R.cmb", "12F3B.cmb"})); // Pick 5's
        auto* griglia = C<TSelGrid>(&f, "SelGrid");
        QCOMPARE(griglia->Cells(0, 0).trimmed(), QStringLiteral("11"));
        QCOMPARE(griglia->Cells(1, 0).trimmed(), QStringLiteral("\"5\" se 6, fisso estratto"));
        auto* caselle = C<TLCasSelector>(&f, "Caselle");
        QCOMPARE(caselle->TotaleNumeri(), 11);
        QCOMPARE(caselle->NumFisse(), 1);
        const TCaratteristicheSistema sistema = DecodificaSistema("10F4R.cmb", 5);
        QCOMPARE(C<QLabel>(&f, "LabelCosto")->text(), TestoCosto(sistema.NumCombinazioni, 0.5));
        QCOMPARE(C<QLabel>(&f, "LabelCosto")->toolTip(),
                 QStringLiteral("\"5\" se 6, con il numero fisso estratto"));

        const std::vector<int> numeri(Giocatore.begin(), Giocatore.begin() + 11);
        for (int k = 1; k <= 11; ++k)
            caselle->Casella(k)->setText(QString::number(numeri[std::size_t(k - 1)]));
        std::vector<TColonna> viste;
        RispondiAlProssimoModale([&](QWidget* modale) {
            viste = InVettore(static_cast<TFormVisualizzaComb*>(modale)->Colonne);
            static_cast<QDialog*>(modale)->accept();
        });
        C<QPushButton>(&f, "BtnVisualizza")->click();
        TListaColonne attese;
        attese.Inizializza();
        SviluppaConFissi(CartellaGioco(5) + QStringLiteral("/10F4R.cmb"), attese, NumeriDi(numeri),
                         1);
        QCOMPARE(viste, InVettore(attese));
        QCOMPARE(int(viste.size()), sistema.NumCombinazioni);

        // The draw check of the play with its key: its guarantee holds with the key drawn.
        auto controlla = [&](const std::vector<int>& estratti) -> QString {
            QString riepilogo;
            TEsitoEstrazione esito;
            RispondiAlProssimoModale([&](QWidget* modale) {
                auto* controllo = static_cast<TFormControllaEstrazione*>(modale);
                auto* boxes = C<TLCasSelector>(controllo, "Estratti");
                for (int k = 1; k <= 6; ++k)
                    boxes->Casella(k)->setText(QString::number(estratti[std::size_t(k - 1)]));
                C<QPushButton>(controllo, "BtnControlla")->click();
                riepilogo = C<QLabel>(controllo, "LabelRiepilogo")->text();
                esito = controllo->Esito();
                controllo->accept();
            });
            C<QPushButton>(&f, "BtnControlla")->click();
            if (esito.Combinazioni !=
                ControllaEstrazione(attese, estratti, NumeriDi(numeri)).Combinazioni)
                return QStringLiteral("other counts");
            return riepilogo;
        };
        QVERIFY(
            controlla({7, 3, 12, 18, 25, 33}).contains(QStringLiteral("garantiva almeno un 5")));
        QVERIFY(controlla({3, 12, 18, 25, 33, 41})
                    .contains(QStringLiteral("vale con i numeri fissi estratti")));

        // The archive tests the play with its key too.
        {
            TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
            const int estratti[3][6] = {
                {3, 7, 12, 18, 25, 33}, {7, 41, 56, 62, 88, 90}, {1, 2, 3, 12, 14, 29}};
            for (int giorno = 1; giorno <= 3; ++giorno) {
                TEstrazione e;
                e.Data = QDate(2024, 3, giorno);
                e.Quanti = 6;
                std::copy(std::begin(estratti[giorno - 1]), std::end(estratti[giorno - 1]),
                          e.Numeri.begin());
                archivio.Aggiungi(6, e);
            }
        }
        TVerificaArchivio risultato;
        std::vector<TEstrazione> estrazioni;
        RispondiAlProssimoModale([&](QWidget* modale) {
            auto* verifica = static_cast<TFormVerificaArchivio*>(modale);
            verifica->Verifica();
            risultato = verifica->Risultato();
            estrazioni = verifica->Estrazioni();
            verifica->accept();
        });
        C<QPushButton>(&f, "BtnVerificaArchivio")->click();
        QCOMPARE(int(estrazioni.size()), 3);
        const TVerificaArchivio attesa = VerificaSuArchivio(attese, estrazioni, 6);
        QCOMPARE(risultato.Combinazioni, qint64(viste.size()));
        QCOMPARE(risultato.Migliore, attesa.Migliore);
        QCOMPARE(risultato.Totali, attesa.Totali);
        QVERIFY(risultato.Migliore[0] >= 5); // the key and five others: "5" if 6 with the key

        // Pick 7 offers two keys: with both, the systems of Pick 5 take two numbers more.
        auto* pick = C<QComboBox>(&f, "ComboPick");
        pick->setCurrentIndex(2);
        emit pick->activated(2);
        QCOMPARE(fissi->count(), 3);
        QCOMPARE(f.Fissi(), 1);                                           // kept: Pick 7 takes it
        QCOMPARE(f.FileList(), QStringList({"10F3G3.cmb", "10F5R.cmb"})); // Pick 6's
        fissi->setCurrentIndex(2);
        emit fissi->activated(2);
        QCOMPARE(f.FileList(), QStringList({"10F4R.cmb", "12F3B.cmb"}));
        QCOMPARE(griglia->Cells(0, 0).trimmed(), QStringLiteral("12"));
        QCOMPARE(griglia->Cells(1, 1).trimmed(), QStringLiteral("\"5\" se 7, fissi estratti"));
        QCOMPARE(caselle->NumFisse(), 2);

        // The analysis knows the keys: the table for the draws with both, one, none of them.
        std::optional<TAnalisiGiocata> analisi;
        RispondiAlProssimoModale([&](QWidget* modale) {
            auto* a = static_cast<TFormAnalisiGiocata*>(modale);
            QSignalSpy finita(a->Analisi, &TPannelloAnalisi::Terminata);
            if (!a->Analisi->Pronta())
                finita.wait(30000);
            analisi = a->Analisi->Analisi();
            a->accept();
        });
        C<QPushButton>(&f, "BtnAnalisi")->click();
        QVERIFY(analisi);
        QCOMPARE(analisi->Fissi, 2);
        QCOMPARE(int(analisi->PerFissi.size()), 3);
        // "4 if 5" of Pick 5 with both keys drawn: 6 whenever 7 of the numbers are drawn.
        const std::vector<TGaranziaRilevata> garanzie = GaranzieRilevate(analisi->PerFissi[2]);
        QCOMPARE(garanzie.back().m, 7);
        QVERIFY(garanzie.back().t >= 6);

        // Pick 5 takes none.
        pick->setCurrentIndex(0);
        emit pick->activated(0);
        QCOMPARE(fissi->count(), 1);
        QCOMPARE(f.Fissi(), 0);
        QVERIFY(!fissi->isEnabled());
    }

    // The printed list of systems with a key is the list the grid shows: the smaller game's
    // systems with the key among their numbers and their guarantee with it drawn, and not their
    // names looked up in the catalogue of K.
    void elencoConFissi() {
        TBanco b;
        TFormPrincipale f;
        f.CreaStampante = [p = b.pagine] { return p; };
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* fissi = C<QComboBox>(&f, "ComboFissi");
        fissi->setCurrentIndex(1);
        emit fissi->activated(1);
        auto* griglia = C<TSelGrid>(&f, "SelGrid");
        const TTabellaElenco tabella(
            f.FileList(), 6, {griglia->ColWidths(0), griglia->ColWidths(1), griglia->ColWidths(2)},
            1);
        QCOMPARE(tabella.Righe(), int(f.FileList().size()) + 1);
        for (int r = 0; r < int(f.FileList().size()); ++r)
            for (int c = 0; c < 3; ++c)
                QCOMPARE(tabella.Testo(c, r + 1).trimmed(), griglia->Cells(c, r).trimmed());
        QCOMPARE(tabella.Testo(0, 1).trimmed(), QStringLiteral("11"));

        C<QPushButton>(&f, "BtnstampaElenco")->click();
        QCOMPARE(b.pagine->Lavori().size(), std::size_t(1));
        TPagineImmagine attese(300);
        StampaElencoSistemi(attese, tabella, griglia->width());
        QCOMPARE(b.pagine->Lavori().front().size(), attese.Lavori().front().size());
        for (std::size_t p = 0; p < attese.Lavori().front().size(); ++p)
            QVERIFY(b.pagine->Lavori().front()[p] == attese.Lavori().front()[p]);
    }

    // "Stampa Elenco" first asks where to print, on the printer last chosen for the program's
    // A4 pages: "Annulla" prints nothing, "File PDF" writes the pages into the file he names,
    // the very pages of the list, and the choice is offered again at the next print.
    void elencoSullaStampanteScelta() {
        TBanco b;
        TFormPrincipale f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* griglia = C<TSelGrid>(&f, "SelGrid");
        TPagineImmagine attese(100);
        StampaElencoSistemi(
            attese,
            TTabellaElenco(f.FileList(), 6,
                           {griglia->ColWidths(0), griglia->ColWidths(1), griglia->ColWidths(2)}),
            griglia->width());
        QCOMPARE(attese.Lavori().size(), std::size_t(1));

        TSceltaVista annullata;
        RispondiAllaScelta(&annullata, {});
        C<QPushButton>(&f, "BtnstampaElenco")->click();
        QVERIFY(annullata.Aperta);
        QVERIFY2(annullata.Preselezionata.startsWith(
                     QStringLiteral("Stampante predefinita del sistema")),
                 qPrintable(annullata.Preselezionata));
        QCOMPARE(StampanteDellePagine(), TSceltaStampante{});
        QVERIFY(QDir(b.cartella.Percorso()).entryList({"*.pdf"}).isEmpty());

        const QString pdf = b.cartella.Percorso("elenco.pdf");
        TSceltaVista suPdf;
        RispondiAllaScelta(&suPdf, QStringLiteral("File PDF"), pdf);
        C<QPushButton>(&f, "BtnstampaElenco")->click();
        QVERIFY(suPdf.Aperta);
        QCOMPARE(PagineDelPdf(pdf), int(attese.Lavori().front().size()));
        for (std::size_t p = 0; p < attese.Lavori().front().size(); ++p)
            QVERIFY(
                StessoInchiostro(PaginaDelPdf(pdf, int(p) + 1, 100), attese.Lavori().front()[p]));
        QCOMPARE(StampanteDellePagine(), (TSceltaStampante{{}, true}));
        // Not a setting of the selected game: its ticket printers stay as they were.
        QCOMPARE(StampanteDelGioco(Gioco), TSceltaStampante{});

        TSceltaVista dopo;
        RispondiAllaScelta(&dopo, {});
        C<QPushButton>(&f, "BtnstampaElenco")->click();
        QCOMPARE(dopo.Preselezionata, QStringLiteral("File PDF"));
    }

    // A play with keys saved from the main window is a play of explicit combinations, and
    // loads back into the window as it was; a conditioned play saved from the conditions
    // window loads back into it, with its conditions.
    void salvaECarica() {
        TBanco b;
        TFormPrincipale f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* fissi = C<QComboBox>(&f, "ComboFissi");
        fissi->setCurrentIndex(1);
        emit fissi->activated(1);
        auto* caselle = C<TLCasSelector>(&f, "Caselle");
        for (int k = 1; k <= 11; ++k)
            caselle->Casella(k)->setText(QString::number(Giocatore[std::size_t(k - 1)]));

        const QString conFissi = b.cartella.Percorso("fisso.Tnc");
        RispondiAlProssimoModale(ScegliFile(conFissi));
        C<QPushButton>(&f, "BtnSalva")->click();
        QFile file(conFissi);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(HaFirmaGiocataCondizionata(file.read(8)));
        file.close();
        QVERIFY(f.windowTitle().endsWith(QStringLiteral("fisso.Tnc")));

        // The conditioned play, saved from its window.
        const QString condizionata = b.cartella.Percorso("condizionata.Tnc");
        qint32 salvate = 0;
        TCondizioni condizioni;
        RispondiAlProssimoModale([&](QWidget* modale) {
            auto* c = static_cast<TFormCondizioni*>(modale);
            C<QCheckBox>(c, "CheckDispari")->click();
            Metti(c, "SpinMinimoDispari", 2);
            Metti(c, "SpinMassimoDispari", 3);
            salvate = c->Condizionate().Conteggio();
            condizioni = c->AcquisisceCondizioni();
            RispondiAlProssimoModale(ScegliFile(condizionata), 3000, c);
            C<QPushButton>(c, "BtnSalvaGiocata")->click();
            c->accept();
        });
        C<QPushButton>(&f, "BtnCondizioni")->click();
        QVERIFY(salvate > 0 && salvate < DecodificaSistema("10F4R.cmb", 5).NumCombinazioni);

        // Elsewhere: another game, no keys, other numbers.
        auto* pick = C<QComboBox>(&f, "ComboPick");
        pick->setCurrentIndex(0);
        emit pick->activated(0);
        caselle->ImpostaCombinazione(TCombinazione(0));

        // The play with keys comes back as it was, with no window of its own.
        RispondiAlProssimoModale(ScegliFile(conFissi));
        C<QPushButton>(&f, "BtnCarica")->click();
        QCOMPARE(f.Gioco(), 6);
        QCOMPARE(f.Fissi(), 1);
        QCOMPARE(SistemaSelezionato, 0);
        for (int k = 1; k <= 11; ++k)
            QCOMPARE(caselle->Casella(k)->text(), QString::number(Giocatore[std::size_t(k - 1)]));

        // The conditioned play opens in the conditions window, on the system developed again.
        pick->setCurrentIndex(2);
        emit pick->activated(2);
        qint32 ricaricate = -1, base = -1;
        TCondizioni rilette;
        RispondiInSequenza({ScegliFile(condizionata), [&](QWidget* modale) {
                                auto* c = qobject_cast<TFormCondizioni*>(modale);
                                QVERIFY(c);
                                ricaricate = c->Condizionate().Conteggio();
                                base = c->Base.Conteggio();
                                rilette = c->AcquisisceCondizioni();
                                c->accept();
                            }});
        C<QPushButton>(&f, "BtnCarica")->click();
        QCOMPARE(ricaricate, salvate);
        QCOMPARE(base, DecodificaSistema("10F4R.cmb", 5).NumCombinazioni);
        QCOMPARE(rilette.Dispari, condizioni.Dispari);
        QCOMPARE(f.Condizioni().Dispari, condizioni.Dispari);
        QCOMPARE(f.Gioco(), 6);
        QCOMPARE(f.Fissi(), 1);
        QVERIFY(f.windowTitle().endsWith(QStringLiteral("condizionata.Tnc")));

        // A damaged play: its message, and the window as it was.
        QByteArray danneggiata = b.cartella.Leggi("condizionata.Tnc");
        danneggiata.chop(4);
        b.cartella.Scrivi("danneggiata.Tnc", danneggiata);
        pick->setCurrentIndex(2);
        emit pick->activated(2);
        QString errore;
        RispondiInSequenza(
            {ScegliFile(b.cartella.Percorso("danneggiata.Tnc")), Premi(QMessageBox::Ok, &errore)});
        C<QPushButton>(&f, "BtnCarica")->click();
        QVERIFY2(errore.contains(QString::fromUtf8("Il file della giocata è danneggiato.")),
                 qPrintable(errore));
        QCOMPARE(f.Gioco(), 7);
        QVERIFY(f.windowTitle().endsWith(QStringLiteral("condizionata.Tnc")));
    }

    // A conditioned play saved under a game of other numbers reopens as it was saved: its low
    // numbers are the low half of that game's, not of the game selected now.
    void giocataDiUnAltroGioco() {
        TBanco b;
        const std::vector<int> numeri(Giocatore.begin(), Giocatore.begin() + 10);
        TGiocataCondizionata giocata;
        giocata.K = 6;
        giocata.NomeSistema = QStringLiteral("10F5R.cmb");
        giocata.Numeri = NumeriDi(numeri);
        giocata.Condizioni.NumeriDelGioco = 40; // low: 1 to 20
        giocata.Condizioni.Bassi = {true, 2, 3};
        TListaColonne sviluppate, salvate;
        sviluppate.Inizializza();
        salvate.Inizializza();
        SviluppaSistema(CartellaGioco(6) + QStringLiteral("/10F5R.cmb"), sviluppate,
                        giocata.Numeri);
        ApplicaCondizioni(sviluppate, giocata.Condizioni, &salvate);
        TCondizioni novanta = giocata.Condizioni;
        novanta.NumeriDelGioco = 90;
        QVERIFY(ApplicaCondizioni(sviluppate, novanta) != salvate.Conteggio());
        const QString nome = b.cartella.Percorso("quaranta.Tnc");
        {
            QFile file(nome);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(ScriviGiocataCondizionata(file, giocata, salvate));
        }

        TFormPrincipale f; // the game selected has 90 numbers
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        std::vector<TColonna> riaperte;
        QString bassi;
        RispondiInSequenza({ScegliFile(nome), [&](QWidget* modale) {
                                auto* c = qobject_cast<TFormCondizioni*>(modale);
                                QVERIFY(c);
                                riaperte = InVettore(c->Condizionate());
                                bassi = C<QCheckBox>(c, "CheckBassi")->text();
                                c->accept();
                            }});
        C<QPushButton>(&f, "BtnCarica")->click();
        QCOMPARE(riaperte, InVettore(salvate));
        QVERIFY2(bassi.endsWith(QStringLiteral("(1-20)")), qPrintable(bassi));
    }

    // A plain play file holds no key numbers: loaded while keys are on, it is the play saved,
    // not a system of the same name from the smaller game's catalogue with a key.
    void giocataSenzaFissiConFissiAccesi() {
        TBanco b;
        QFile piccolo(QStringLiteral(CARTELLA_SORGENTI "/data/Pick5/10F3G3.cmb"));
        QVERIFY(piccolo.open(QIODevice::ReadOnly));
        b.cartella.Scrivi("Pick5/10F3G3.cmb", piccolo.readAll()); // a name both games have
        TFormPrincipale f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(f.FileList().at(0), QStringLiteral("10F3G3.cmb"));
        auto* caselle = C<TLCasSelector>(&f, "Caselle");
        for (int k = 1; k <= 10; ++k)
            caselle->Casella(k)->setText(QString::number(Giocatore[std::size_t(k - 1)]));
        const QString nome = b.cartella.Percorso("semplice.Tnm");
        RispondiAlProssimoModale(ScegliFile(nome));
        C<QPushButton>(&f, "BtnSalva")->click();
        const QStringList sistemiPick6 = f.FileList();

        auto* fissi = C<QComboBox>(&f, "ComboFissi");
        fissi->setCurrentIndex(1);
        emit fissi->activated(1);
        QCOMPARE(f.Fissi(), 1);
        RispondiAlProssimoModale(ScegliFile(nome));
        C<QPushButton>(&f, "BtnCarica")->click();
        QCOMPARE(f.Gioco(), 6);
        QCOMPARE(f.Fissi(), 0);
        QCOMPARE(fissi->currentIndex(), 0);
        QCOMPARE(f.FileList(), sistemiPick6);
        QCOMPARE(SistemaSelezionato, 0);
        QCOMPARE(f.NumeriSistema(), 10);
        QCOMPARE(caselle->NumFisse(), 0);
        QCOMPARE(C<QLabel>(&f, "LabelCosto")->text(),
                 TestoCosto(DecodificaSistema("10F3G3.cmb", 6).NumCombinazioni, 0.5));
    }

    // A saved play whose system the catalogue no longer holds opens on its own combinations
    // under its own system's name, and claims no guarantee: neither its system's, which its
    // conditions cut, nor that of the system the main window falls back on.
    void giocataDiUnSistemaScomparso() {
        TBanco b;
        const std::vector<int> numeri(Giocatore.begin(), Giocatore.begin() + 11);
        TGiocataCondizionata giocata;
        giocata.K = 6;
        giocata.Fissi = 1;
        giocata.NomeSistema = QStringLiteral("10F4X.cmb");
        giocata.Numeri = NumeriDi(numeri);
        giocata.Condizioni.Dispari = {true, 2, 4};
        TListaColonne sviluppate, salvate;
        sviluppate.Inizializza();
        salvate.Inizializza();
        SviluppaConFissi(CartellaGioco(5) + QStringLiteral("/10F4R.cmb"), sviluppate,
                         giocata.Numeri, 1);
        ApplicaCondizioni(sviluppate, giocata.Condizioni, &salvate);
        QVERIFY(salvate.Conteggio() > 0 && salvate.Conteggio() < sviluppate.Conteggio());
        const QString nome = b.cartella.Percorso("scomparso.Tnc");
        {
            QFile file(nome);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(ScriviGiocataCondizionata(file, giocata, salvate));
        }

        TFormPrincipale f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QString titolo, testo, nomeSistema;
        std::vector<TColonna> base;
        RispondiInSequenza({ScegliFile(nome), [&](QWidget* modale) {
                                auto* c = qobject_cast<TFormCondizioni*>(modale);
                                QVERIFY(c);
                                titolo = c->windowTitle();
                                testo = C<QLabel>(c, "LabelGiocata")->text();
                                nomeSistema = c->Partenza().NomeSistema;
                                base = InVettore(c->Base);
                                c->accept();
                            }});
        C<QPushButton>(&f, "BtnCarica")->click();
        QCOMPARE(base, InVettore(salvate));
        QCOMPARE(nomeSistema, giocata.NomeSistema);
        QVERIFY2(titolo.endsWith(giocata.NomeSistema), qPrintable(titolo));
        QVERIFY2(testo.contains(giocata.NomeSistema), qPrintable(testo));
        QVERIFY2(!testo.contains(u'"'), qPrintable(testo)); // no "t" se m
        QVERIFY2(testo.contains(QStringLiteral("giocata salvata")), qPrintable(testo));
    }

    // The ticket dialog says how many tickets are chosen and what their combinations cost: the
    // last ticket may hold fewer combinations than the others.
    void costoDelleSchedine_data() {
        QTest::addColumn<int>("da");
        QTest::addColumn<int>("a");
        QTest::addColumn<QString>("schedine");
        QTest::addColumn<int>("combinazioni");
        QTest::newRow("tutte") << 0 << 0 << "3 schedine" << 23;
        QTest::newRow("la seconda") << 2 << 2 << "1 schedina" << 10;
        QTest::newRow("l'ultima") << 3 << 3 << "1 schedina" << 3;
        QTest::newRow("dalla seconda") << 2 << 3 << "2 schedine" << 13;
        QTest::newRow("al contrario") << 3 << 2 << "0 schedine" << 0;
    }
    void costoDelleSchedine() {
        QFETCH(int, da);
        QFETCH(int, a);
        QFETCH(QString, schedine);
        QFETCH(int, combinazioni);
        TBanco b;
        ImpostaPrezzoCombinazione(Gioco, 1.5);
        TFormStampaSchedine stampa;
        Giocata(stampa.Colonne, 0, 23); // 10 blocks a ticket: 10, 10 and 3
        stampa.show();
        QVERIFY(QTest::qWaitForWindowExposed(&stampa));
        if (da > 0) {
            C<QRadioButton>(&stampa, "RadioDa")->click();
            C<QSpinBox>(&stampa, "SpinMin")->setValue(da);
            C<QSpinBox>(&stampa, "SpinMax")->setValue(a);
        }
        QCOMPARE(C<QLabel>(&stampa, "LabelCosto")->text(),
                 schedine + QStringLiteral(", ") + TestoImporto(1.5 * combinazioni));
        if (da > 0) { // back to all of them
            C<QRadioButton>(&stampa, "RadioTutte")->click();
            QCOMPARE(C<QLabel>(&stampa, "LabelCosto")->text(),
                     QStringLiteral("3 schedine, ") + TestoImporto(1.5 * 23));
        }
    }

    // A saved play of explicit combinations checked against a draw and tested on the archive
    // from their "Altra giocata..": its own combinations, and no guarantee once conditions cut
    // it; a play that then fails to load leaves it in place.
    void altraGiocataEsplicita() {
        TBanco b;
        TGiocataCondizionata giocata;
        giocata.K = 6;
        giocata.Fissi = 1;
        giocata.NomeSistema = QStringLiteral("14F3B.cmb");
        giocata.Numeri = NumeriDi(Giocatore);
        giocata.Condizioni.Dispari = {true, 1, 5};
        TListaColonne colonne;
        colonne.Inizializza();
        Giocata(colonne, 1, 120);
        {
            QFile file(b.cartella.Percorso("giocata.Tnc"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(ScriviGiocataCondizionata(file, giocata, colonne));
        }
        giocata.K = 7;
        {
            QFile file(b.cartella.Percorso("sette.Tnc"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(ScriviGiocataCondizionata(file, giocata, colonne));
        }
        TFormControllaEstrazione controllo(6, CartellaGioco(6) + QStringLiteral("/10F5R.cmb"),
                                           QStringLiteral("10F5R.cmb"),
                                           NumeriDi({3, 8, 15, 22, 29, 33, 41, 47, 52, 60}));
        controllo.show();
        controllo.CaricaGiocata(b.cartella.Percorso("giocata.Tnc"));
        QVERIFY(
            C<QLabel>(&controllo, "LabelGiocata")->text().contains(QStringLiteral("condizionato")));
        const std::vector<int> estratti{7, 3, 12, 18, 25, 33};
        auto* caselle = C<TLCasSelector>(&controllo, "Estratti");
        for (int k = 1; k <= 6; ++k)
            caselle->Casella(k)->setText(QString::number(estratti[std::size_t(k - 1)]));
        QVERIFY(controllo.Controlla());
        const TEsitoEstrazione attesa = ControllaEstrazione(colonne, estratti, NumeriDi(Giocatore));
        QCOMPARE(controllo.Esito().Combinazioni, attesa.Combinazioni);
        QVERIFY(C<QLabel>(&controllo, "LabelRiepilogo")
                    ->text()
                    .contains(QStringLiteral("non ha la garanzia")));
        QVERIFY_THROWS_EXCEPTION(EErroreIO,
                                 controllo.CaricaGiocata(b.cartella.Percorso("sette.Tnc")));
        b.cartella.Scrivi("assente.Tnm", [] {
            TDatiGioco dati;
            dati.Versione = 100;
            dati.Gioco = 1;
            dati.NomeSistema = QStringLiteral("99F5R.cmb"); // no such system
            dati.Numeri = NumeriDi({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
            QBuffer buffer;
            buffer.open(QIODevice::WriteOnly);
            ScriviDatiGioco(buffer, dati);
            return buffer.data();
        }());
        QVERIFY_THROWS_EXCEPTION(EErroreIO,
                                 controllo.CaricaGiocata(b.cartella.Percorso("assente.Tnm")));
        QVERIFY(controllo.Controlla());
        QCOMPARE(controllo.Esito().Combinazioni, attesa.Combinazioni); // still the saved play

        {
            TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
            TEstrazione e;
            e.Data = QDate(2024, 5, 2);
            e.Quanti = 6;
            std::copy(estratti.begin(), estratti.end(), e.Numeri.begin());
            std::sort(e.Numeri.begin(), e.Numeri.begin() + 6); // a draw is stored in order
            archivio.Aggiungi(6, e);
        }
        TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
        TFormVerificaArchivio verifica(
            6, CartellaGioco(6) + QStringLiteral("/10F5R.cmb"), QStringLiteral("10F5R.cmb"),
            NumeriDi({3, 8, 15, 22, 29, 33, 41, 47, 52, 60}), Gioco, archivio);
        verifica.show();
        verifica.CaricaGiocata(b.cartella.Percorso("giocata.Tnc"));
        QVERIFY_THROWS_EXCEPTION(EErroreIO,
                                 verifica.CaricaGiocata(b.cartella.Percorso("assente.Tnm")));
        verifica.Verifica();
        const TVerificaArchivio risultato = verifica.Risultato();
        const TVerificaArchivio attesoArchivio =
            VerificaSuArchivio(colonne, verifica.Estrazioni(), 6);
        QCOMPARE(risultato.Combinazioni, qint64(120));
        QCOMPARE(risultato.Migliore, attesoArchivio.Migliore);
        QCOMPARE(risultato.Totali, attesoArchivio.Totali);
    }

    // The price of a combination is set for the game beside its list, kept in the program's
    // settings, and the main window shows the cost of the selected system at it.
    void prezzoDelGioco() {
        TBanco b;
        {
            TFormSelezionaGioco gioco;
            gioco.show();
            QVERIFY(QTest::qWaitForWindowExposed(&gioco));
            C<QListWidget>(&gioco, "ListBox")->setCurrentRow(0);
            double mostrato = -1;
            RispondiAlProssimoModale([&](QWidget* modale) {
                auto* prezzo = static_cast<TFormPrezzo*>(modale);
                mostrato = prezzo->SpinPrezzo->value();
                prezzo->SpinPrezzo->setValue(1.25);
                C<QPushButton>(prezzo, "OKBtn")->click();
            });
            C<QPushButton>(&gioco, "BtnPrezzo")->click();
            QCOMPARE(mostrato, 0.5);
            QCOMPARE(PrezzoCombinazione(Gioco), 1.25);
            // Cancelled, it changes nothing.
            RispondiAlProssimoModale([&](QWidget* modale) {
                static_cast<TFormPrezzo*>(modale)->SpinPrezzo->setValue(9);
                Annulla(modale);
            });
            C<QPushButton>(&gioco, "BtnPrezzo")->click();
            QCOMPARE(PrezzoCombinazione(Gioco), 1.25);
        }
        TFormPrincipale f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QCOMPARE(C<QLabel>(&f, "LabelCosto")->text(),
                 TestoCosto(DecodificaSistema(f.FileList().at(0), 6).NumCombinazioni, 1.25));
    }

    // The price typed as the player types it: a point or a comma before the cents, whatever
    // the system's locale writes, and never a price ten or a hundred times what he meant.
    void prezzoScritto_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<double>("prezzo");
        for (const char* locale : {"it_IT", "en_US", "de_CH"}) {
            auto riga = [locale](const char* caso, const char* scritto, double prezzo) {
                QTest::addRow("%s, %s", locale, caso)
                    << QString::fromLatin1(locale) << QString::fromLatin1(scritto) << prezzo;
            };
            riga("virgola", "1,5", 1.5);
            riga("punto", "1.5", 1.5);
            riga("due decimali, punto", "0.25", 0.25);
            riga("due decimali, virgola", "12,75", 12.75);
            riga("intero", "3", 3.0);
            riga("zero", "0", 0.0);
            riga("assurdo: il massimo", "99999999", 99999.0);
        }
    }
    void prezzoScritto() {
        QFETCH(QString, locale);
        QFETCH(QString, scritto);
        QFETCH(double, prezzo);
        TBanco b;
        TFormPrezzo finestra(Gioco);
        finestra.SpinPrezzo->setLocale(QLocale(locale)); // as if it were the system's
        finestra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&finestra));
        auto* casella = finestra.SpinPrezzo->findChild<QLineEdit*>();
        QVERIFY(casella);
        casella->setFocus();
        casella->selectAll();
        QTest::keyClicks(casella, scritto);
        QTest::keyClick(casella, Qt::Key_Tab);
        QCOMPARE(finestra.Prezzo(), prezzo);
        C<QPushButton>(&finestra, "OKBtn")->click();
        QCOMPARE(PrezzoCombinazione(Gioco), prezzo);
    }
};

QTEST_MAIN(TestCondizioniFinestra)
#include "tst_condizioni_finestra.moc"
