#include "base/Ambiente.h"
#include "base/CartelleUtente.h"
#include "base/Impostazioni.h"
#include "base/Lingua.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// The program's own settings and where the user's files live, for a portable copy and for an
// installed program (its folder marked by the installation).
class TestImpostazioni : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() {
        iniziale_ = QDir::currentPath();
        QVERIFY(programma_.isValid());
        InizializzaAmbiente(programma_.path() + "/tornamatica");
    }
    void cleanup() {
        RilasciaAmbiente();
        QDir::setCurrent(iniziale_);
        QFile::remove(programma_.path() + "/.installato");
        QFile::remove(programma_.path() + "/tornamatica.ini");
        QFile::remove(FileImpostazioni());
    }

    void copiaPortatileTieneTuttoAccanto() {
        QVERIFY(CartellaProgrammaPortatile());
        QCOMPARE(CartellaDatiUtente(), programma_.path());
        QCOMPARE(FileImpostazioni(), programma_.path() + "/tornamatica.ini");
        QVERIFY(ScriviImpostazione("Prova/Valore", 7));
        QVERIFY(QFile::exists(programma_.path() + "/tornamatica.ini"));
        QCOMPARE(LeggiImpostazione("Prova/Valore").toInt(), 7);
    }

    void programmaInstallatoUsaLeCartelleDellUtente() {
        QFile segno(programma_.path() + "/.installato");
        QVERIFY(segno.open(QIODevice::WriteOnly));
        segno.close();
        QVERIFY(!CartellaProgrammaPortatile());
        const QString dati = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QCOMPARE(CartellaDatiUtente(), dati);
        QVERIFY(QFileInfo(dati).isDir());
        QVERIFY(!FileImpostazioni().startsWith(programma_.path()));
        QVERIFY(ScriviImpostazione("Prova/Valore", 8));
        QVERIFY(!QFile::exists(programma_.path() + "/tornamatica.ini"));
        QCOMPARE(LeggiImpostazione("Prova/Valore").toInt(), 8);
    }

    // Any game name makes a key of its own: slashes, blanks, accents and a name that is the
    // start of another never meet.
    void chiaviDeiGiochiSeparate() {
        const QStringList nomi{"Lotto", "Lotto/Bari", "Lotto Bari", "Superenalottò", "Lott", ""};
        for (int i = 0; i < nomi.size(); ++i)
            ScriviImpostazione(ChiaveGioco(nomi[i], "Stampante"), i);
        for (int i = 0; i < nomi.size(); ++i)
            QCOMPARE(LeggiImpostazione(ChiaveGioco(nomi[i], "Stampante")).toInt(), i);
        QVERIFY(!ChiaveGioco("Lotto/Bari", "Stampante").contains("Lotto/"));
    }

    void prezzoDiUnaCombinazione_data() {
        QTest::addColumn<QVariant>("scritto");
        QTest::addColumn<double>("letto");
        QTest::newRow("un euro") << QVariant(1.0) << 1.0;
        QTest::newRow("centesimi") << QVariant(0.5) << 0.5;
        QTest::newRow("testo") << QVariant("abc") << 0.0;
        QTest::newRow("negativo") << QVariant(-3.0) << 0.0;
        QTest::newRow("enorme") << QVariant(1e300) << 0.0;
    }
    void prezzoDiUnaCombinazione() {
        QFETCH(QVariant, scritto);
        QFETCH(double, letto);
        QCOMPARE(PrezzoCombinazione("Lotto"), 0.0);
        ScriviImpostazione(ChiaveGioco("Lotto", "PrezzoCombinazione"), scritto);
        QCOMPARE(PrezzoCombinazione("Lotto"), letto);
        QCOMPARE(PrezzoCombinazione("Altro"), 0.0);
    }

    void ultimaCartellaUsata() {
        QTemporaryDir scelta;
        QCOMPARE(UltimaCartella("Giocate", "/predefinita"), QStringLiteral("/predefinita"));
        RicordaCartella("Giocate", scelta.path() + "/prova.Tnm");
        QCOMPARE(UltimaCartella("Giocate", "/predefinita"), scelta.path());
        QCOMPARE(UltimaCartella("Testi", "/predefinita"), QStringLiteral("/predefinita"));
        // A folder removed since is not offered again.
        scelta.remove();
        QCOMPARE(UltimaCartella("Giocate", "/predefinita"), QStringLiteral("/predefinita"));
    }

    // An installed program reads the user's own language.txt from his data folder before the
    // one beside it; a portable copy reads only its own, and so do Qt's dialogs.
    void tabellaDellaLingua() {
        QFile accanto(programma_.path() + "/language.txt");
        QVERIFY(accanto.open(QIODevice::WriteOnly));
        accanto.write("\"Esci\"=\"Exit\"\r\n");
        accanto.close();
        const QString dati = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(QDir().mkpath(dati));
        QFile mia(dati + "/language.txt");
        QVERIFY(mia.open(QIODevice::WriteOnly));
        mia.write("\"Esci\"=\"Quit\"\r\n");
        mia.close();
        const auto pulisci = qScopeGuard([&] {
            mia.remove();
            accanto.remove();
        });
        const auto lingua = [this] {
            InizializzaAmbiente(programma_.path() + "/tornamatica");
            return Traduci("Esci");
        };

        QCOMPARE(FileLingua(), accanto.fileName());
        QCOMPARE(lingua(), QStringLiteral("Exit"));
        QFile segno(programma_.path() + "/.installato");
        QVERIFY(segno.open(QIODevice::WriteOnly));
        segno.close();
        QCOMPARE(FileLingua(), mia.fileName());
        QCOMPARE(lingua(), QStringLiteral("Quit"));
        mia.remove();
        QCOMPARE(lingua(), QStringLiteral("Exit"));
        accanto.remove();
        QCOMPARE(lingua(), QStringLiteral("Esci"));
    }

private:
    QTemporaryDir programma_;
    QString iniziale_;
};

QTEST_GUILESS_MAIN(TestImpostazioni)
#include "tst_impostazioni.moc"
