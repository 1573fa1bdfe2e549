// The player's own systems in the windows: "Crea Sistema..." builds one on its worker thread,
// proven, and the main window lists it after the shipped catalogue, marked as his; a stop gives
// back the best proven system or none; his catalogue survives a restart, a play file names his
// system and not the shipped one of the same name, and a system he removes is gone.
// "Importa Sistema..." proves a text wheel (the holes counted and listed, or the guarantee
// kept) and saves it; a malformed line is refused with its message. "Verifica" proves a system
// of the catalogue.
#include "base/Caratteri.h"
#include "controls/LCasSelector.h"
#include "controls/SelGrid.h"
#include "finestre/AvvisiFinestre.h"
#include "layouts/GestoreSchemi.h"
#include "printing/MmPrinter.h"
#include "printing/PagineImmagine.h"
#include "support/CartellaProva.h"
#include "support/Figlio.h"
#include "support/Modali.h"
#include "support/Pixel.h"
#include "systems/ArchivioEstrazioni.h"
#include "systems/CatalogoPersonale.h"
#include "systems/Colonne.h"
#include "systems/ControlloEstrazione.h"
#include "ui/FormCreaSistema.h"
#include "ui/FormPrincipale.h"
#include "ui/FormVerificaArchivio.h"
#include "ui/FormVerificaSistema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QtTest>

using namespace ruote;

namespace {

// The main window on a program folder of its own.
class TBanco {
public:
    TBanco() {
        ImpostaAvvisi(&avvisi_);
        SistemaSelezionato = 0;
        // Two shipped systems of Pick 5 and one of Pick 6 "3 if 6" on 20 numbers, as shipped.
        QFile spedito(QStringLiteral(CARTELLA_SORGENTI "/data/Pick6/20F3T.cmb"));
        if (spedito.open(QIODevice::ReadOnly))
            cartella.Scrivi("Pick6/20F3T.cmb", spedito.readAll());
        cartella.Scrivi("Pick5/6F4R.cmb", QByteArray("\1\2\3\4\5\0\0\0\0\0", 10));
        cartella.Scrivi("Pick5/7F2G2.cmb", QByteArray("\1\2\3\4\5\0\0\0\0\0", 10));
        CreaGestoreSchemi();
    }
    ~TBanco() {
        Chiudi();
        RilasciaGestoreSchemi();
        ImpostaAvvisi(nullptr);
    }
    void Apri() {
        finestra = new TFormPrincipale;
        finestra->show();
        QVERIFY(QTest::qWaitForWindowExposed(finestra));
    }
    void Chiudi() {
        delete finestra;
        finestra = nullptr;
    }
    template <class T> T* Controllo(const char* nome) const { return Figlio<T>(finestra, nome); }
    TSelGrid* Griglia() const { return Controllo<TSelGrid>("SelGrid"); }
    void ScegliGioco(int K) {
        auto* combo = Controllo<QComboBox>("ComboPick");
        combo->setCurrentIndex(K - 5);
        emit combo->activated(K - 5);
    }
    // Selects catalogue entry i by clicking its row.
    void Seleziona(int i) {
        Controllo<QScrollBar>("ScrollBar")->setValue(i);
        const int riga = i - Controllo<QScrollBar>("ScrollBar")->value();
        QTest::mouseClick(Griglia(), Qt::LeftButton, {}, Griglia()->CellRect(0, riga).center());
        QCOMPARE(SistemaSelezionato, i);
    }
    // The grid's row of the selected system, as shown.
    QString RigaSelezionata() const {
        const int r = SistemaSelezionato - Controllo<QScrollBar>("ScrollBar")->value();
        return Griglia()->Cells(0, r) + u'|' + Griglia()->Cells(1, r) + u'|' +
               Griglia()->Cells(2, r);
    }

    TCartellaProva cartella;
    TFormPrincipale* finestra = nullptr;

private:
    TAvvisiFinestre avvisi_;
};

// Delete pressed on the catalogue grid.
void PremiCanc(TBanco& b) {
    b.finestra->activateWindow();
    b.Griglia()->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(b.Griglia()));
    QTest::keyClick(b.Griglia(), Qt::Key_Delete);
}

void Imposta(QWidget* f, const char* nome, int valore) {
    Figlio<QSpinBox>(f, nome)->setValue(valore);
}

// Fills the builder's request: game K, N numbers, "t if m", the time in seconds.
void Chiedi(QWidget* f, int K, int N, int t, int m, int secondi = 30) {
    Figlio<QComboBox>(f, "ComboGioco")->setCurrentIndex(K - 5);
    Imposta(f, "SpinNumeri", N);
    Imposta(f, "SpinPunti", t);
    Imposta(f, "SpinSu", m);
    Imposta(f, "SpinTempo", secondi);
}

} // namespace

class TestSistemiPersonali : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    // The three commands stand in their slots of the column of added commands.
    void pulsanti() {
        TBanco b;
        b.Apri();
        const QWidget* strumenti = b.Controllo<QFrame>("PanelStrumenti");
        const std::pair<const char*, int> posti[] = {
            {"BtnCreaSistema", 88}, {"BtnImportaSistema", 122}, {"BtnVerificaSistema", 156}};
        const char* testi[] = {"Crea Sistema...", "Importa Sistema...", "Verifica"};
        for (int i = 0; i < 3; ++i) {
            auto* pulsante = b.Controllo<QPushButton>(posti[i].first);
            QCOMPARE(pulsante->parentWidget(), strumenti);
            QCOMPARE(pulsante->geometry(), QRect(8, posti[i].second, 152, 29));
            QCOMPARE(pulsante->text(), QString::fromUtf8(testi[i]));
        }
    }

    // A small system built on the worker thread, proven, saved, and listed in the main window
    // after the shipped systems of its game, selected and marked as his; it survives a restart,
    // a play file names it, and once removed with Delete it is gone, after a restart too.
    void costruitoElencatoEliminato() {
        TBanco b;
        b.Apri();
        QString esito;
        std::size_t misura = 0;
        RispondiAlProssimoModale([&](QWidget* m) {
            auto* f = qobject_cast<TFormCreaSistema*>(m);
            QVERIFY(f);
            QCOMPARE(Figlio<QComboBox>(f, "ComboGioco")->currentIndex(), 1); // the main window's
            Chiedi(f, 5, 7, 2, 2);
            QCOMPARE(Figlio<QLabel>(f, "LabelNome")->text(),
                     QStringLiteral("Nel catalogo: 7F2G2.cmb, garanzia \"2\" con 2 numeri."));
            QVERIFY(!Figlio<QPushButton>(f, "BtnSalva")->isEnabled());
            Figlio<QPushButton>(f, "BtnCostruisci")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!f->InCorso() && f->Trovato(), 20000);
            misura = f->Trovato()->Blocchi.size();
            esito = Figlio<QLabel>(f, "LabelEsito")->text();
            QVERIFY(Figlio<QPushButton>(f, "BtnSalva")->isEnabled());
            Figlio<QPushButton>(f, "BtnSalva")->click();
            QVERIFY(!Figlio<QPushButton>(f, "BtnSalva")->isEnabled());
            Figlio<QPushButton>(f, "BtnChiudi")->click();
        });
        b.Controllo<QPushButton>("BtnCreaSistema")->click();
        // The least any system of pairs of 7 numbers in fives can have: 3.
        QCOMPARE(misura, std::size_t(3));
        QVERIFY2(esito.startsWith(u"Sistema di 3 combinazioni, provato su tutte le 21 estrazioni "
                                  u"di 2 numeri: garanzia rispettata."),
                 qPrintable(esito));
        // Pick 5 shows, the shipped systems first (the same name too), his last and selected.
        QCOMPARE(b.Controllo<QComboBox>("ComboPick")->currentIndex(), 0);
        const QStringList atteso{"6F4R.cmb", "7F2G2.cmb", "MieiSistemi/7F2G2.cmb"};
        QCOMPARE(b.finestra->FileList(), atteso);
        QCOMPARE(SistemaSelezionato, 2);
        QCOMPARE(b.RigaSelezionata(), QStringLiteral(" 7|\"2\" con 2 numeri (tuo)|    3"));
        QCOMPARE(b.Controllo<TLCasSelector>("Caselle")->TotaleNumeri(), 7);
        const Sistema salvato = LeggiSistema(
            QFile::encodeName(b.cartella.Percorso("MieiSistemi/Pick5/7F2G2.cmb")).toStdString(), 7);
        QCOMPARE(salvato.Blocchi.size(), std::size_t(3));
        QVERIFY(VerificaScorrendo(salvato, {2, 2, 1}).Mantenuta());

        // A play of his system, saved and loaded, selects his system, not the shipped one.
        const QString giocata = b.cartella.Percorso("mia.Tnm");
        b.finestra->SalvaRidotto(giocata);
        b.Seleziona(1);
        b.finestra->CaricaRidotto(giocata);
        QCOMPARE(SistemaSelezionato, 2);

        // A restart lists it again.
        b.Chiudi();
        SistemaSelezionato = 0;
        b.Apri();
        b.ScegliGioco(5);
        QCOMPARE(b.finestra->FileList(), atteso);
        // Delete on a shipped system does nothing; on his, after a yes, removes it.
        b.Seleziona(1);
        PremiCanc(b);
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(b.finestra->FileList().size(), 3);
        b.Seleziona(2);
        QString domanda;
        RispondiAlProssimoModale(Premi(QMessageBox::No, &domanda));
        PremiCanc(b);
        QCOMPARE(domanda, QStringLiteral("Eliminare il sistema 7F2G2.cmb dal tuo catalogo?"));
        QCOMPARE(b.finestra->FileList().size(), 3);
        RispondiAlProssimoModale(Premi(QMessageBox::Yes));
        PremiCanc(b);
        QCOMPARE(b.finestra->FileList(), (QStringList{"6F4R.cmb", "7F2G2.cmb"}));
        QCOMPARE(SistemaSelezionato, 1);
        QVERIFY(!QFile::exists(b.cartella.Percorso("MieiSistemi/Pick5/7F2G2.cmb")));
        b.Chiudi();
        b.Apri();
        b.ScegliGioco(5);
        QCOMPARE(b.finestra->FileList(), (QStringList{"6F4R.cmb", "7F2G2.cmb"}));
    }

    // His system's mark stays visible and its guarantee whole, in the grid and on the printed
    // list: after the guarantee; with a key number, whose guarantee text fills its column,
    // after the count of numbers. Every text of his rows fits its column, in both editions.
    void marcaDelMioSistema_data() {
        QTest::addColumn<bool>("inglese");
        QTest::addColumn<int>("fissi");
        QTest::addColumn<QString>("dopoNumeri");
        QTest::addColumn<QString>("dopoGaranzia");
        QTest::newRow("senza fissi") << false << 0 << ""
                                     << " (tuo)";
        QTest::newRow("un fisso") << false << 1 << " tuo"
                                  << "";
        QTest::newRow("inglese senza fissi") << true << 0 << ""
                                             << " (own)";
        QTest::newRow("inglese, un fisso") << true << 1 << " own"
                                           << "";
    }
    void marcaDelMioSistema() {
        QFETCH(bool, inglese);
        QFETCH(int, fissi);
        QFETCH(QString, dopoNumeri);
        QFETCH(QString, dopoGaranzia);
        TBanco b;
        if (inglese) {
            QFile tabella(QStringLiteral(CARTELLA_SORGENTI "/data/languages/English.txt"));
            QVERIFY(tabella.open(QIODevice::ReadOnly));
            b.cartella.Scrivi("language.txt", tabella.readAll());
            b.cartella.RicaricaLingua();
        }
        // His "4 if 6" on 13 (Pick 6) and "3 if 5" on 12 (Pick 5: "4 if 6" on 13 with a key),
        // beside shipped systems of the same names.
        b.cartella.Scrivi("Pick6/13F4B.cmb", QByteArray(110, '\1'));
        b.cartella.Scrivi("Pick5/12F3B.cmb", QByteArray(60, '\1'));
        b.cartella.Scrivi("MieiSistemi/Pick6/13F4B.cmb", QByteArray(100, '\1'));
        b.cartella.Scrivi("MieiSistemi/Pick5/12F3B.cmb", QByteArray(50, '\1'));
        auto pagine = std::make_shared<TPagineImmagine>(300);
        b.Apri();
        b.finestra->CreaStampante = [pagine] { return pagine; };
        b.ScegliGioco(6);
        auto* combo = b.Controllo<QComboBox>("ComboFissi");
        combo->setCurrentIndex(fissi);
        emit combo->activated(fissi);
        const QString nome = fissi ? QStringLiteral("12F3B.cmb") : QStringLiteral("13F4B.cmb");
        const QStringList elenco = b.finestra->FileList();
        const int mio = int(elenco.size()) - 1, spedito = int(elenco.indexOf(nome));
        QCOMPARE(elenco.at(mio), PrefissoPersonale + nome);
        QVERIFY(spedito >= 0);
        // The shipped one carries no mark; his the same texts with the mark, the guarantee whole.
        b.Seleziona(spedito);
        const QString numeri =
            b.Griglia()->Cells(0, spedito - b.Controllo<QScrollBar>("ScrollBar")->value());
        const QString garanzia =
            b.Griglia()
                ->Cells(1, spedito - b.Controllo<QScrollBar>("ScrollBar")->value())
                .trimmed();
        QCOMPARE(numeri, QStringLiteral("13"));
        QVERIFY2(garanzia.startsWith(QStringLiteral("\"4\" ")), qPrintable(garanzia));
        QCOMPARE(garanzia.contains(u','), fissi > 0);
        b.Seleziona(mio);
        const int r = mio - b.Controllo<QScrollBar>("ScrollBar")->value();
        TSelGrid* griglia = b.Griglia();
        QCOMPARE(griglia->Cells(0, r), numeri + dopoNumeri);
        QCOMPARE(griglia->Cells(1, r).trimmed(), garanzia + dopoGaranzia);
        const QFontMetrics misure(griglia->font());
        for (int c = 0; c < 3; ++c)
            QVERIFY2(misure.horizontalAdvance(griglia->Cells(c, r).trimmed()) <=
                         griglia->ColWidths(c),
                     qPrintable(griglia->Cells(c, r)));

        // On paper: the list's rows of 4.8 mm from 15 mm, heading first; in his row nothing of
        // the texts before the count of combinations crosses into its cell, which starts with
        // blanks before the count.
        b.Controllo<QPushButton>("BtnstampaElenco")->click();
        QCOMPARE(pagine->Lavori().size(), std::size_t(1));
        const QImage& foglio = pagine->Lavori().front().front();
        TmmPrinter mm(*pagine);
        const double sinistra = (mm.LarghezzaPagina() - griglia->width() * 0.3) / 2;
        const double comb =
            sinistra + (griglia->ColWidths(0) + 1 + griglia->ColWidths(1) + 1) * 0.3;
        for (int riga : {mio, spedito}) {
            const double alto = 15 + (riga + 1) * 4.8;
            const QRect margine(mm.MmInPixelX(comb) + 3, mm.MmInPixelY(alto) + 4,
                                mm.MmInPixelX(comb + 1.2) - mm.MmInPixelX(comb) - 3,
                                mm.MmInPixelY(alto + 4.8) - mm.MmInPixelY(alto) - 8);
            QCOMPARE(Neri(foglio, margine), 0);
            // The row has its count there, a little further on.
            QVERIFY(Neri(foglio, margine.translated(margine.width() + 4, 0)) > 0);
        }
    }

    // A system saved and then another built in the same window, not saved: the main window still
    // lists and selects the one saved.
    void salvatoPoiRicostruito() {
        TBanco b;
        b.Apri();
        bool salvabileDiNuovo = false;
        RispondiAlProssimoModale([&](QWidget* m) {
            auto* f = qobject_cast<TFormCreaSistema*>(m);
            QVERIFY(f);
            Chiedi(f, 5, 7, 2, 2);
            Figlio<QPushButton>(f, "BtnCostruisci")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!f->InCorso() && f->Trovato(), 20000);
            Figlio<QPushButton>(f, "BtnSalva")->click();
            Figlio<QPushButton>(f, "BtnCostruisci")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!f->InCorso() && f->Trovato(), 20000);
            // The new system is not his yet: it can be saved.
            salvabileDiNuovo = Figlio<QPushButton>(f, "BtnSalva")->isEnabled();
            Figlio<QPushButton>(f, "BtnChiudi")->click();
        });
        b.Controllo<QPushButton>("BtnCreaSistema")->click();
        QVERIFY(salvabileDiNuovo);
        QCOMPARE(b.Controllo<QComboBox>("ComboPick")->currentIndex(), 0);
        QCOMPARE(b.finestra->FileList(),
                 (QStringList{"6F4R.cmb", "7F2G2.cmb", "MieiSistemi/7F2G2.cmb"}));
        QCOMPARE(SistemaSelezionato, 2);
    }

    // A stop before the first covering gives none, and nothing to save; a stop once a system
    // is told gives back that best system, proven.
    void fermata() {
        TBanco b;
        b.Apri();
        RispondiAlProssimoModale([&](QWidget* m) {
            auto* f = qobject_cast<TFormCreaSistema*>(m);
            QVERIFY(f);
            // "3 if 3" on 60 numbers in sevens: the first covering takes seconds.
            Chiedi(f, 7, 60, 3, 3, 600);
            Figlio<QPushButton>(f, "BtnCostruisci")->click();
            QVERIFY(f->InCorso());
            QVERIFY(!Figlio<QPushButton>(f, "BtnCostruisci")->isEnabled());
            Figlio<QPushButton>(f, "BtnFerma")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!f->InCorso(), 10000);
            QVERIFY(!f->Trovato());
            QCOMPARE(Figlio<QLabel>(f, "LabelEsito")->text(),
                     QStringLiteral("Costruzione fermata prima del primo sistema: nessun sistema "
                                    "da salvare."));
            QVERIFY(!Figlio<QPushButton>(f, "BtnSalva")->isEnabled());

            // "3 if 3" on 24 numbers in sixes: stopped once a size is told.
            Chiedi(f, 6, 24, 3, 3, 600);
            Figlio<QPushButton>(f, "BtnCostruisci")->click();
            auto* migliore = Figlio<QLabel>(f, "LabelMigliore");
            QTRY_VERIFY_WITH_TIMEOUT(migliore->text().startsWith(u"Il migliore finora"), 20000);
            Figlio<QPushButton>(f, "BtnFerma")->click();
            QTRY_VERIFY_WITH_TIMEOUT(!f->InCorso(), 10000);
            QVERIFY(f->Trovato());
            QVERIFY(VerificaScorrendo(*f->Trovato(), {3, 3, 1}).Mantenuta());
            QVERIFY(Figlio<QPushButton>(f, "BtnSalva")->isEnabled());
            QVERIFY(Figlio<QLabel>(f, "LabelEsito")->text().endsWith(u"garanzia rispettata."));
            Figlio<QPushButton>(f, "BtnChiudi")->click();
        });
        b.Controllo<QPushButton>("BtnCreaSistema")->click();
        // Nothing was saved.
        QCOMPARE(b.finestra->FileList(), QStringList{"20F3T.cmb"});
    }

    // Closing the window while it builds stops the builder and waits for it.
    void chiusoDuranteLaCostruzione() {
        TBanco b;
        b.Apri();
        bool inCorso = false;
        RispondiAlProssimoModale([&](QWidget* m) {
            auto* f = qobject_cast<TFormCreaSistema*>(m);
            Chiedi(f, 7, 60, 3, 3, 600);
            Figlio<QPushButton>(f, "BtnCostruisci")->click();
            inCorso = f->InCorso();
            f->close();
        });
        b.Controllo<QPushButton>("BtnCreaSistema")->click();
        QVERIFY(inCorso);
        QVERIFY(!QApplication::activeModalWidget());
    }

    // Requests the builder does not take, each refused in the program's words, and nothing
    // built.
    void rifiuti_data() {
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("N");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("obiettivo");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("senza nome")
            << 6 << 20 << 3 << 5 << 0
            << "I sistemi Pick 6 garantiscono 5, 4 o 3 punti se 6 numeri sono estratti, oppure g "
               "punti se g numeri sono estratti: \"3\" se 5 non ha un nome nel catalogo.";
        QTest::newRow("punti oltre il tipo")
            << 6 << 20 << 7 << 7 << 0
            << "Una combinazione Pick 6 ha 6 numeri: non può garantire 7 punti.";
        QTest::newRow("estratti sotto i punti")
            << 6 << 20 << 4 << 3 << 0
            << "Per fare 4 punti servono almeno 4 numeri estratti, non 3.";
        QTest::newRow("estratti oltre i numeri")
            << 6 << 7 << 3 << 8 << 0
            << "La garanzia chiede 8 numeri estratti, ma il sistema ne ha solo 7.";
        QTest::newRow("troppe estrazioni")
            << 7 << 60 << 4 << 7 << 0
            << "386.206.920 estrazioni di 7 numeri sono troppe da seguire in tempi ragionevoli: "
               "il costruttore ne segue al più 2.000.000. Scegli meno numeri o una garanzia su "
               "meno estratti.";
        QTest::newRow("sotto il minimo")
            << 6 << 20 << 3 << 3 << 10
            << "Nessun sistema di 10 combinazioni ha questa garanzia: ne servono almeno 64.";
    }
    void rifiuti() {
        QFETCH(int, K);
        QFETCH(int, N);
        QFETCH(int, t);
        QFETCH(int, m);
        QFETCH(int, obiettivo);
        QFETCH(QString, motivo);
        TBanco b;
        b.Apri();
        QString testo, etichetta;
        bool avviato = true;
        RispondiAlProssimoModale([&](QWidget* finestra) {
            auto* f = qobject_cast<TFormCreaSistema*>(finestra);
            Chiedi(f, K, N, t, m);
            if (obiettivo > 0) {
                Figlio<QCheckBox>(f, "CheckObiettivo")->setChecked(true);
                Imposta(f, "SpinObiettivo", obiettivo);
            }
            etichetta = Figlio<QLabel>(f, "LabelNome")->text();
            RispondiAlProssimoModale(Premi(QMessageBox::Ok, &testo), 3000, f);
            Figlio<QPushButton>(f, "BtnCostruisci")->click();
            avviato = f->InCorso() || f->Trovato().has_value();
            f->reject();
        });
        b.Controllo<QPushButton>("BtnCreaSistema")->click();
        QCOMPARE(testo, motivo);
        QCOMPARE(etichetta, QStringLiteral("Non si può costruire."));
        QVERIFY(!avviato);
    }

    // A wheel of numbers imported: the guarantee proven ("garanzia rispettata"), saved, and
    // listed as his in its game's catalogue.
    void importata() {
        TBanco b;
        // The shipped "3 if 6" on 20 numbers, written as numbers a friend plays.
        const QList<int> numeri{3,  7,  11, 12, 15, 18, 21, 22, 25, 29,
                                33, 36, 40, 44, 47, 51, 55, 60, 70, 88};
        const QByteArray sistema = b.cartella.Leggi("Pick6/20F3T.cmb");
        QCOMPARE(sistema.size(), 100);
        QByteArray testo = "# un sistema di un amico\n";
        for (int r = 0; r < 10; ++r) {
            QStringList riga;
            for (int i = 0; i < 6; ++i)
                riga << QString::number(numeri[sistema[r * 10 + i] - 1]).rightJustified(2, u'0');
            testo += riga.join(QStringLiteral(" - ")).toLatin1() + "\r\n";
        }
        b.cartella.Scrivi("amico.txt", testo);
        b.Apri();
        b.ScegliGioco(5); // the game follows from the wheel, not from the main window
        QString esito, sistemaLetto;
        RispondiInSequenza({ScegliFile(b.cartella.Percorso("amico.txt")), [&](QWidget* m) {
                                auto* f = qobject_cast<TFormVerificaSistema*>(m);
                                QVERIFY(f);
                                sistemaLetto = Figlio<QLabel>(f, "LabelSistema")->text();
                                Imposta(f, "SpinPunti", 3);
                                Imposta(f, "SpinSu", 6);
                                QVERIFY(!Figlio<QPushButton>(f, "BtnSalva")->isEnabled());
                                Figlio<QPushButton>(f, "BtnProva")->click();
                                QCOMPARE(f->Buchi(), std::optional<quint64>(0));
                                QCOMPARE(Figlio<QListWidget>(f, "ListaBuchi")->count(), 0);
                                Figlio<QPushButton>(f, "BtnSalva")->click();
                                esito = Figlio<QLabel>(f, "LabelEsito")->text();
                                Figlio<QPushButton>(f, "BtnChiudi")->click();
                            }});
        b.Controllo<QPushButton>("BtnImportaSistema")->click();
        QCOMPARE(sistemaLetto, QStringLiteral("10 combinazioni di 6 numeri su 20 numeri, da 3 a 88 "
                                              "(Pick 6)."));
        QCOMPARE(esito, QStringLiteral("Garanzia rispettata: provata su tutte le 38.760 estrazioni "
                                       "di 6 numeri. Salvato nel tuo catalogo Pick 6 come "
                                       "20F3T.cmb."));
        QCOMPARE(b.Controllo<QComboBox>("ComboPick")->currentIndex(), 1);
        QCOMPARE(b.finestra->FileList(), (QStringList{"20F3T.cmb", "MieiSistemi/20F3T.cmb"}));
        QCOMPARE(SistemaSelezionato, 1);
        // Over positions, the same combinations as shipped.
        QCOMPARE(b.cartella.Leggi("MieiSistemi/Pick6/20F3T.cmb"), sistema);
    }

    // A wheel with holes: their exact count (brute force in tests/systems) and the first ones,
    // in the player's numbers; it cannot be saved. Read as positions, the same wheel counts
    // the positions nobody uses, and its holes grow.
    void importataConBuchi() {
        TBanco b;
        b.cartella.Scrivi("buchi.txt", "10 20 30 40 50\n10 20 30 60 63\n");
        b.Apri();
        quint64 numeri = 0, posizioni = 0;
        QString esito, primo;
        int elencati = 0;
        RispondiInSequenza({ScegliFile(b.cartella.Percorso("buchi.txt")), [&](QWidget* m) {
                                auto* f = qobject_cast<TFormVerificaSistema*>(m);
                                Imposta(f, "SpinPunti", 3);
                                Imposta(f, "SpinSu", 3);
                                Figlio<QPushButton>(f, "BtnProva")->click();
                                numeri = f->Buchi().value_or(0);
                                esito = Figlio<QLabel>(f, "LabelEsito")->text();
                                elencati = Figlio<QListWidget>(f, "ListaBuchi")->count();
                                primo = Figlio<QListWidget>(f, "ListaBuchi")->item(0)->text();
                                QVERIFY(!Figlio<QPushButton>(f, "BtnSalva")->isEnabled());
                                Figlio<QRadioButton>(f, "RadioPosizioni")->setChecked(true);
                                Figlio<QPushButton>(f, "BtnProva")->click();
                                posizioni = f->Buchi().value_or(0);
                                f->accept();
                            }});
        b.Controllo<QPushButton>("BtnImportaSistema")->click();
        // Seven numbers, 35 triples; the two lines hold 10 + 10 - 1 of them.
        QCOMPARE(numeri, quint64(16));
        QCOMPARE(esito, QStringLiteral("Garanzia non rispettata: 16 estrazioni di 3 numeri su 35 "
                                       "non hanno \"3\" (i buchi). Le prime:"));
        QCOMPARE(elencati, 16);
        // The first in the order of the draws: by their highest number, then the next.
        QCOMPARE(primo, QStringLiteral("10 40 60"));
        // Positions 1..63: C(63, 3) - 19 triples.
        QCOMPARE(posizioni, quint64(39711 - 19));
        QCOMPARE(b.finestra->FileList(), QStringList{"20F3T.cmb"});
    }

    // A malformed line refuses the file, with its number and why.
    void importataMalformata() {
        TBanco b;
        b.cartella.Scrivi("rotto.txt", "1 2 3 4 5 6\n1 2 3 x 5 6\n");
        b.Apri();
        QString testo;
        RispondiInSequenza(
            {ScegliFile(b.cartella.Percorso("rotto.txt")), Premi(QMessageBox::Ok, &testo)});
        b.Controllo<QPushButton>("BtnImportaSistema")->click();
        QCOMPARE(testo, QStringLiteral("Riga 2: «x» non è un numero."));
        QVERIFY(!QApplication::activeModalWidget());
    }

    // A play of one of his systems, saved by the main window, is taken up by the draw check
    // and by the test against the archive from his folder, not the shipped catalogue's.
    void giocataDelMioSistema() {
        TBanco b;
        SalvaSistemaPersonale(Sistema{7, 6, {0b0111111, 0b1111110}}, 6, QStringLiteral("7F5R.cmb"));
        b.cartella.Scrivi("Pick6/7F5R.cmb", QByteArray(10, '\1')); // not a system at all
        b.Apri();
        QCOMPARE(b.finestra->FileList(),
                 (QStringList{"20F3T.cmb", "7F5R.cmb", "MieiSistemi/7F5R.cmb"}));
        b.Seleziona(2);
        auto* caselle = b.Controllo<TLCasSelector>("Caselle");
        for (int k = 1; k <= 7; ++k)
            caselle->Casella(k)->setText(QString::number(k * 11));
        const QString giocata = b.cartella.Percorso("mia.Tnm");
        RispondiAlProssimoModale(ScegliFile(giocata));
        b.Controllo<QPushButton>("BtnSalva")->click();
        QVERIFY(QFile::exists(giocata));
        const TGiocata letta = LeggiGiocata(giocata, 6);
        QCOMPARE(letta.NomeSistema, QStringLiteral("MieiSistemi/7F5R.cmb"));
        QCOMPARE(letta.Percorso, b.cartella.Percorso("MieiSistemi/Pick6/7F5R.cmb"));
        TArchivioEstrazioni archivio(TArchivioEstrazioni::PercorsoPredefinito());
        TFormVerificaArchivio f(6, b.cartella.Percorso("Pick6/20F3T.cmb"), "20F3T.cmb",
                                TCombinazione(20), QString(), archivio);
        f.CaricaGiocata(giocata);
        TListaColonne attese;
        attese.Inizializza();
        SviluppaSistema(letta.Percorso, attese, letta.Numeri);
        QCOMPARE(attese.Conteggio(), 2);
    }

    // With a translation table the counts are written as the edition writes numbers, as in the
    // program's other windows, not in the Italian way.
    void numeriDellEdizione() {
        TBanco b;
        QFile tabella(QStringLiteral(CARTELLA_SORGENTI "/data/languages/English.txt"));
        QVERIFY(tabella.open(QIODevice::ReadOnly));
        b.cartella.Scrivi("language.txt", tabella.readAll());
        b.cartella.RicaricaLingua();
        const QLocale edizione = QLocale::system();
        QVERIFY(edizione.language() != QLocale::Italian);
        {
            TFormVerificaSistema f(QStringLiteral("20F3T.cmb"), 6);
            f.show();
            QTRY_VERIFY(f.Buchi().has_value());
            QCOMPARE(Figlio<QLabel>(&f, "LabelEsito")->text(),
                     QStringLiteral("Guarantee kept: proven over all %1 draws of 6 numbers.")
                         .arg(edizione.toString(38760)));
        }
        TFormCreaSistema f(7);
        Chiedi(&f, 7, 60, 4, 7);
        QVERIFY2(
            Figlio<QLabel>(&f, "LabelNome")
                ->toolTip()
                .startsWith(edizione.toString(386206920) + QStringLiteral(" draws of 7 numbers")),
            qPrintable(Figlio<QLabel>(&f, "LabelNome")->toolTip()));
    }

    // "Verifica" proves a shipped system at once, by its name's guarantee, and offers no
    // removal; one of his own it can remove.
    void verifica() {
        TBanco b;
        b.Apri();
        QString esito;
        bool elimina = true;
        RispondiAlProssimoModale([&](QWidget* m) {
            auto* f = qobject_cast<TFormVerificaSistema*>(m);
            QTRY_VERIFY(f->Buchi().has_value());
            esito = Figlio<QLabel>(f, "LabelEsito")->text();
            elimina = Figlio<QPushButton>(f, "BtnElimina")->isVisible();
            f->accept();
        });
        b.Controllo<QPushButton>("BtnVerificaSistema")->click();
        QCOMPARE(esito, QStringLiteral("Garanzia rispettata: provata su tutte le 38.760 estrazioni "
                                       "di 6 numeri."));
        QVERIFY(!elimina);

        SalvaSistemaPersonale(Sistema{7, 6, {0b0111111, 0b1111110}}, 6, QStringLiteral("7F5R.cmb"));
        b.ScegliGioco(6);
        b.Seleziona(1);
        QString domanda;
        RispondiAlProssimoModale([&](QWidget* m) {
            auto* f = qobject_cast<TFormVerificaSistema*>(m);
            QTRY_VERIFY(f->Buchi().has_value());
            esito = Figlio<QLabel>(f, "LabelEsito")->text();
            RispondiAlProssimoModale(Premi(QMessageBox::Yes, &domanda), 3000, f);
            Figlio<QPushButton>(f, "BtnElimina")->click();
        });
        b.Controllo<QPushButton>("BtnVerificaSistema")->click();
        // Any two sixes of seven numbers share five: every draw of six gets a 5.
        QCOMPARE(esito, QStringLiteral("Garanzia rispettata: provata su tutte le 7 estrazioni di "
                                       "6 numeri."));
        QCOMPARE(domanda, QStringLiteral("Eliminare il sistema 7F5R.cmb dal tuo catalogo?"));
        QCOMPARE(b.finestra->FileList(), QStringList{"20F3T.cmb"});
        QCOMPARE(SistemaSelezionato, 0);
    }
};

QTEST_MAIN(TestSistemiPersonali)
#include "tst_sistemi_personali.moc"
