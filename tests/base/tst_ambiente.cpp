/*
 * Checks how the program's folder is derived from the path of the executable, and what follows
 * from it: the working directory, the paths built on it and the language table.
 * InizializzaAmbiente sets this process-wide state and RilasciaAmbiente undoes the folder and the
 * table. The working directory is saved before each test and put back after it.
 */
#include "base/Ambiente.h"
#include "base/Lingua.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestAmbiente : public QObject {
    Q_OBJECT
private slots:
    void init() { iniziale_ = QDir::currentPath(); }
    void cleanup() {
        RilasciaAmbiente();
        // The test's QTemporaryDir is already deleted here, so without this step the process would
        // stay in a directory that no longer exists.
        QDir::setCurrent(iniziale_);
    }

    void cartellaDellEseguibile() {
        QTemporaryDir dir;
        InizializzaAmbiente(dir.path() + "/tornamatica");
        QCOMPARE(CartellaProgramma(), dir.path());
        // currentPath() gives the resolved path, which differs from dir.path() when the temporary
        // folder is reached through a symbolic link.
        QCOMPARE(QDir::currentPath(), QDir(dir.path()).canonicalPath());
        QCOMPARE(PercorsoProgramma("Tikets.dat"), dir.path() + "/Tikets.dat");
    }
    void radiceTieneIlSeparatore() {
        InizializzaAmbiente("/tornamatica");
        QCOMPARE(CartellaProgramma(), QStringLiteral("/"));
        QCOMPARE(QDir::currentPath(), QStringLiteral("/"));
        // The doubled separator is accepted by the file system.
        QVERIFY(QFileInfo(PercorsoProgramma("tmp")).isDir());
    }
    void cartellaNonDeterminabile_data() {
        QTest::addColumn<QString>("eseguibile");
        QTest::newRow("nessun separatore") << "tornamatica";
        QTest::newRow("vuoto") << "";
        QTest::newRow("cartella inesistente") << "/non/esiste/da/nessuna/parte/tornamatica";
    }
    void cartellaNonDeterminabile() {
        QFETCH(QString, eseguibile);
        InizializzaAmbiente(eseguibile);
        QCOMPARE(CartellaProgramma(), QStringLiteral("."));
        QCOMPARE(QDir::currentPath(), iniziale_); // the working folder is left as it was
    }
    void caricaLaLinguaDellaCartella() {
        QTemporaryDir dir;
        QFile lingua(dir.path() + "/language.txt");
        QVERIFY(lingua.open(QIODevice::WriteOnly));
        lingua.write("\"Esci\"=\"Exit\"\r\n");
        lingua.close();
        InizializzaAmbiente(dir.path() + "/tornamatica");
        QCOMPARE(Traduci("Esci"), QStringLiteral("Exit"));
        RilasciaAmbiente();
        QCOMPARE(Traduci("Esci"), QStringLiteral("Esci"));
        QCOMPARE(CartellaProgramma(), QStringLiteral("."));
    }

private:
    QString iniziale_;
};

QTEST_GUILESS_MAIN(TestAmbiente)
#include "tst_ambiente.moc"
