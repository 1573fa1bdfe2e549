#include "finestre/FinestraAiuto.h"
#include "base/Caratteri.h"
#include "layouts/FormEditSchema.h"
#include "layouts/FormSelezionaGioco.h"
#include "layouts/GestoreSchemi.h"
#include "support/CartellaProva.h"
#include "support/Modali.h"
#include "support/RegistroAvvisi.h"
#include "ui/FormPrincipale.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest>

namespace {

// A store of games with the given names and current game, saved as Tikets.dat of a program
// folder of the test's own and loaded as at start-up.
struct TBanco {
    TCartellaProva cartella;
    TRegistroAvvisi avvisi;

    TBanco(const QStringList& giochi, qint32 corrente) {
        TGestoreSchemiSchedine store;
        for (const QString& nome : giochi) {
            store.Schemi.push_back(std::make_unique<TSchemaSchedina>());
            store.Schemi.back()->Nome = nome;
        }
        store.Corrente = corrente;
        if (!store.Salva(FileSchemi()))
            qFatal("could not write Tikets.dat");
        CreaGestoreSchemi();
    }
    ~TBanco() { RilasciaGestoreSchemi(); }

    QByteArray File() const { return cartella.Leggi("Tikets.dat"); }
    static qint32 CorrenteNelFile(const QByteArray& file) {
        qint32 corrente = 0;
        std::memcpy(&corrente, file.constData() + 47, 4);
        return corrente;
    }
};

// The dialog shown as the main window shows it.
struct TDialogo {
    TFormSelezionaGioco finestra;
    TDialogo() { finestra.show(); }
    QListWidget* Lista() { return finestra.findChild<QListWidget*>("ListBox"); }
    QPushButton* P(const char* nome) {
        return finestra.findChild<QPushButton*>(QString::fromLatin1(nome));
    }
    QStringList Righe() {
        QStringList righe;
        for (int i = 0; i < Lista()->count(); ++i)
            righe.append(Lista()->item(i)->text());
        return righe;
    }
    // Which buttons are enabled, in the order of the dialog.
    QString Abilitati() {
        QString stato;
        for (const char* nome : {"aggiungi", "Modifica", "Cancella", "BtnSeleziona", "BtnChiudi",
                                 "CancelBtn", "HelpBtn"})
            stato += P(nome)->isEnabled() ? u'1' : u'0';
        return stato;
    }
};

// Answers the wizard: a name typed on page 1, then OK; or Annulla.
std::function<void(QWidget*)> Procedura(const QString& nome, bool conferma = true) {
    return [nome, conferma](QWidget* modale) {
        auto* procedura = qobject_cast<TFormEditSchema*>(modale);
        if (!procedura) {
            modale->close();
            return;
        }
        if (!conferma) {
            procedura->findChild<QPushButton*>("CancelBtn")->click();
            return;
        }
        procedura->findChild<QLineEdit*>("EditNome")->setText(nome);
        procedura->findChild<QPushButton*>("OK")->click();
    };
}

} // namespace

class TestSelezionaGioco : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    void correnteSelezionato() {
        TBanco b({"A", "B", "C", "D", "E"}, 2);
        TDialogo d;
        QCOMPARE(d.finestra.windowTitle(), QStringLiteral("Seleziona Gioco"));
        QCOMPARE(d.Righe(), (QStringList{"A", "B", "C", "D", "E"}));
        QCOMPARE(d.finestra.Selezionato(), 2);
        QCOMPARE(d.Abilitati(), QStringLiteral("1111111"));
    }

    void storeVuoto() {
        TBanco b({}, 0);
        TDialogo d;
        QCOMPARE(d.Lista()->count(), 0);
        QCOMPARE(d.finestra.Selezionato(), -1);
        QCOMPARE(d.Abilitati(), QStringLiteral("1000111"));
    }

    // A new game, then "Annulla": gone, and the file as it was.
    void nuovoPoiAnnulla() {
        TBanco b({"A"}, 0);
        const QByteArray prima = b.File();
        TDialogo d;
        RispondiAlProssimoModale(Procedura(QStringLiteral("Nuovo")));
        d.P("aggiungi")->click();
        QCOMPARE(d.Righe(), (QStringList{"A", "Nuovo"}));
        QCOMPARE(d.finestra.Selezionato(), 1);
        QCOMPARE(GestoreSchemi().Corrente, 1);
        QCOMPARE(b.File(), prima); // nothing saved yet
        d.P("CancelBtn")->click();
        QVERIFY(!d.finestra.isVisible());
        QCOMPARE(GestoreSchemi().Schemi.size(), std::size_t(1));
        QCOMPARE(GestoreSchemi().Corrente, 0);
        QCOMPARE(b.File(), prima);
    }

    // A new game, then "Seleziona": the file grows by one record and names it current.
    void nuovoPoiSeleziona() {
        TBanco b({"A"}, 0);
        const QByteArray prima = b.File();
        TDialogo d;
        RispondiAlProssimoModale(Procedura(QStringLiteral("Nuovo")));
        d.P("aggiungi")->click();
        d.P("BtnSeleziona")->click();
        QVERIFY(!d.finestra.isVisible());
        const QByteArray dopo = b.File();
        QCOMPARE(dopo.size(), prima.size() + 1132);
        QCOMPARE(TBanco::CorrenteNelFile(dopo), 1);
        QCOMPARE(int(quint8(dopo[51 + 1132])), 5);
        QCOMPARE(dopo.mid(51 + 1133, 5), QByteArray("Nuovo"));
    }

    void nuovoAnnullatoNellaProcedura() {
        TBanco b({"A", "B"}, 1);
        TDialogo d;
        RispondiAlProssimoModale(Procedura({}, false));
        d.P("aggiungi")->click();
        QCOMPARE(d.Righe(), (QStringList{"A", "B"}));
        QCOMPARE(GestoreSchemi().Corrente, 1);
        QCOMPARE(d.finestra.Selezionato(), 1);
    }

    // Deleting keeps Corrente's value, whatever it then names.
    void cancellazioni_data() {
        QTest::addColumn<int>("corrente");
        QTest::addColumn<int>("cancellato");
        QTest::addColumn<QStringList>("righe");
        QTest::addColumn<int>("selezionato");
        QTest::addColumn<QString>("abilitati");
        QTest::newRow("A con C corrente") << 2 << 0 << QStringList{"B", "C"} << -1 << "1000111";
        QTest::newRow("A con B corrente") << 1 << 0 << QStringList{"B", "C"} << 1 << "1111111";
        QTest::newRow("C corrente") << 2 << 2 << QStringList{"A", "B"} << -1 << "1000111";
    }
    void cancellazioni() {
        QFETCH(int, corrente);
        QFETCH(int, cancellato);
        QFETCH(QStringList, righe);
        QFETCH(int, selezionato);
        QFETCH(QString, abilitati);
        TBanco b({"A", "B", "C"}, corrente);
        TDialogo d;
        d.Lista()->setCurrentRow(cancellato);
        d.P("Cancella")->click();
        QCOMPARE(d.Righe(), righe);
        QCOMPARE(GestoreSchemi().Corrente, corrente);
        QCOMPARE(d.finestra.Selezionato(), selezionato);
        QCOMPARE(d.Abilitati(), abilitati);
    }

    // "Chiudi" after a deletion saves the store with Corrente unchanged.
    void chiudiDopoUnaCancellazione() {
        TBanco b({"A", "B", "C"}, 2);
        const QByteArray prima = b.File();
        TDialogo d;
        d.Lista()->setCurrentRow(0);
        d.P("Cancella")->click();
        d.P("BtnChiudi")->click();
        const QByteArray dopo = b.File();
        QCOMPARE(dopo.size(), prima.size() - 1132);
        QCOMPARE(TBanco::CorrenteNelFile(dopo), 2);
        QCOMPARE(dopo.mid(52, 1), QByteArray("B"));
    }

    // Editing B while A is current: B's new name, A selected again.
    void modificaDiUnAltroGioco() {
        TBanco b({"A", "B"}, 0);
        TDialogo d;
        d.Lista()->setCurrentRow(1);
        RispondiAlProssimoModale([](QWidget* modale) {
            auto* procedura = qobject_cast<TFormEditSchema*>(modale);
            QVERIFY(procedura);
            QCOMPARE(procedura->findChild<QLineEdit*>("EditNome")->text(), QStringLiteral("B"));
            Procedura(QStringLiteral("Bingo"))(modale);
        });
        d.P("Modifica")->click();
        QCOMPARE(d.Righe(), (QStringList{"A", "Bingo"}));
        QCOMPARE(d.finestra.Selezionato(), 0);
        QCOMPARE(GestoreSchemi().Corrente, 0);
    }

    // The close box saves nothing and reloads nothing; Escape reloads.
    void casellaDiChiusuraEdEscape() {
        TBanco b({"A", "B"}, 0);
        const QByteArray prima = b.File();
        {
            TDialogo d;
            d.Lista()->setCurrentRow(1);
            d.P("Cancella")->click();
            d.finestra.close();
            QCOMPARE(GestoreSchemi().Schemi.size(), std::size_t(1));
            QCOMPARE(b.File(), prima);
        }
        TDialogo d;
        QTest::keyClick(d.Lista(), Qt::Key_Escape);
        QVERIFY(!d.finestra.isVisible());
        QCOMPARE(GestoreSchemi().Schemi.size(), std::size_t(2));
    }

    // A save that fails shows the store's message and the dialog closes all the same.
    void salvataggioFallito() {
        TBanco b({"A"}, 0);
        TDialogo d;
        QVERIFY(QFile::remove(b.cartella.Percorso("Tikets.dat")));
        QVERIFY(QDir().mkdir(b.cartella.Percorso("Tikets.dat"))); // a folder in its place
        d.P("BtnSeleziona")->click();
        QCOMPARE(b.avvisi.Messaggi, QStringList{"Impossibile salvare la configurazione"});
        QVERIFY(!d.finestra.isVisible());
    }

    // "Seleziona.." in the main window opens the dialog and then shows the current game.
    void dallaFinestraPrincipale() {
        TBanco b({"Lotto", "Superenalotto"}, 0);
        b.cartella.Scrivi("Pick6/10F5R.cmb", QByteArray(10, '\1'));
        TFormPrincipale principale;
        principale.show();
        auto* etichetta = principale.findChild<QLabel*>("LabelGioco");
        QCOMPARE(etichetta->text(), QStringLiteral("Lotto"));
        RispondiAlProssimoModale([](QWidget* modale) {
            auto* dialogo = qobject_cast<TFormSelezionaGioco*>(modale);
            QVERIFY(dialogo);
            dialogo->findChild<QListWidget*>("ListBox")->setCurrentRow(1);
            dialogo->findChild<QPushButton*>("BtnSeleziona")->click();
        });
        principale.findChild<QPushButton*>("BtnSeleziona")->click();
        QCOMPARE(etichetta->text(), QStringLiteral("Superenalotto"));

        // A deletion that leaves Corrente outside the store: no game named.
        RispondiAlProssimoModale([](QWidget* modale) {
            modale->findChild<QPushButton*>("Cancella")->click();
            modale->findChild<QPushButton*>("BtnChiudi")->click();
        });
        principale.findChild<QPushButton*>("BtnSeleziona")->click();
        QCOMPARE(etichetta->text(), QString());
    }

    // "Aiuto" opens the help at the dialog's topic, and the wizard's at its own.
    void aiuto() {
        TBanco b({"A"}, 0);
        b.cartella.CopiaGuida();
        QStringList argomenti;
        auto leggi = [&argomenti](QWidget* modale) {
            if (auto* aiuto = qobject_cast<TFinestraAiuto*>(modale))
                argomenti.append(aiuto->Testo->source().fragment());
            Annulla(modale);
        };
        TDialogo d;
        RispondiAlProssimoModale(leggi);
        d.P("HelpBtn")->click();
        TFormEditSchema procedura;
        procedura.show();
        RispondiAlProssimoModale(leggi);
        procedura.findChild<QPushButton*>("HelpBtn")->click();
        QCOMPARE(argomenti, (QStringList{"3", "2"}));
    }
};

QTEST_MAIN(TestSelezionaGioco)
#include "tst_seleziona_gioco.moc"
