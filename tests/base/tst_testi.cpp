/*
 * Checks the small text helpers: writing a version number, removing blanks, building runs of
 * blanks and converting to and from Windows-1252. Version numbers, blanks and encodings are fed in
 * as data rows, and the encoding rows are checked in both directions. The last two tests cover
 * what those rows leave out, namely the full byte range and characters the encoding lacks.
 */
#include "base/Ambiente.h"
#include "base/Testi.h"

#include <QtTest>

class TestTesti : public QObject {
    Q_OBJECT
private slots:
    void testoVersione_data() {
        QTest::addColumn<int>("versione");
        QTest::addColumn<QString>("testo");
        // The number counts hundredths. Both decimals are written unless they are 00, which
        // shrinks to a single 0: 100 gives 1.0, while 250 keeps its zero and gives 2.50.
        QTest::newRow("100") << 100 << "1.0";
        QTest::newRow("105") << 105 << "1.05";
        QTest::newRow("250") << 250 << "2.50";
        QTest::newRow("1000") << 1000 << "10.0";
        QTest::newRow("1") << 1 << "0.01";
    }
    void testoVersione() {
        QFETCH(int, versione);
        QFETCH(QString, testo);
        QCOMPARE(TestoVersione(versione), testo);
    }
    void versioneDelProgramma() { QCOMPARE(TestoVersione(), QStringLiteral("1.0")); }

    void spazi_data() {
        QTest::addColumn<QString>("funzione");
        QTest::addColumn<QString>("ingresso");
        QTest::addColumn<QString>("uscita");
        QTest::newRow("taglia ai due capi") << "taglia"
                                            << "  12 "
                                            << "12";
        QTest::newRow("taglia solo blanks") << "taglia"
                                            << "    "
                                            << "";
        QTest::newRow("taglia vuoto") << "taglia"
                                      << ""
                                      << "";
        // Only the blank is removed; a tab stays, which QString::trimmed() would take away too.
        QTest::newRow("taglia lascia il tab") << "taglia"
                                              << "\t7 "
                                              << "\t7";
        QTest::newRow("taglia lascia gli interni") << "taglia"
                                                   << " a b "
                                                   << "a b";
        QTest::newRow("rimuovi") << "rimuovi"
                                 << " 1 2 3 "
                                 << "123";
        QTest::newRow("rimuovi lascia il tab") << "rimuovi"
                                               << "1\t 2"
                                               << "1\t2";
        QTest::newRow("rimuovi solo blanks") << "rimuovi"
                                             << "   "
                                             << "";
    }
    void spazi() {
        QFETCH(QString, funzione);
        QFETCH(QString, ingresso);
        QFETCH(QString, uscita);
        // The funzione column picks the helper: "taglia" trims the ends, any other value removes
        // blanks everywhere.
        QCOMPARE(funzione == "taglia" ? TagliaSpazi(ingresso) : RimuoviSpazi(ingresso), uscita);
    }
    void spaziN() {
        QCOMPARE(Spazi(0), QString());
        // A negative count is taken as zero.
        QCOMPARE(Spazi(-4), QString());
        QCOMPARE(Spazi(3), QStringLiteral("   "));
    }

    void windows1252_data() {
        QTest::addColumn<QByteArray>("byte");
        QTest::addColumn<QString>("testo");
        QTest::newRow("ascii") << QByteArray("Esci") << "Esci";
        QTest::newRow("accenti") << QByteArray("gi\xe0 pi\xf9 \xe8")
                                 << QString::fromUtf8("già più è");
        QTest::newRow("ordinale") << QByteArray("N\xba") << QString::fromUtf8("Nº");
        QTest::newRow("euro") << QByteArray("\x80") << QString::fromUtf8("€");
        QTest::newRow("virgolette") << QByteArray("\x93x\x94") << QString::fromUtf8("“x”");
    }
    void windows1252() {
        QFETCH(QByteArray, byte);
        QFETCH(QString, testo);
        QCOMPARE(DaWindows1252(byte), testo);
        QCOMPARE(InWindows1252(testo), byte);
    }
    void windows1252TuttiIByte() {
        // Every byte must become exactly one character and come back unchanged, including 0, which
        // must not end the text, and the five values, 0x81 among them, to which Windows-1252
        // assigns no character.
        QByteArray tutti(256, '\0');
        for (int i = 0; i < 256; ++i)
            tutti[i] = static_cast<char>(i);
        const QString testo = DaWindows1252(tutti);
        QCOMPARE(testo.size(), 256);
        QCOMPARE(InWindows1252(testo), tutti);
    }
    void carattereMancanteDiventaPuntoInterrogativo() {
        QCOMPARE(InWindows1252(QString::fromUtf8("a✓b")), QByteArray("a?b"));
        // The emoji takes two QChar units in UTF-16, yet must give a single question mark.
        QCOMPARE(InWindows1252(QString::fromUtf8("😀")), QByteArray("?")); // one character, one byte
    }
};

QTEST_GUILESS_MAIN(TestTesti)
#include "tst_testi.moc"
