#include "base/ErroreProgramma.h"
#include "support/DispositivoGuasto.h"
#include "systems/Combinazione.h"

#include <QBuffer>
#include <QtTest>

class TestCombinazione : public QObject {
    Q_OBJECT
private slots:
    void nuovaSuFileSono202Zeri() {
        QBuffer file;
        QVERIFY(file.open(QIODevice::WriteOnly));
        TCombinazione().ScriviSuFile(file);
        QCOMPARE(file.data(), QByteArray(202, '\0'));
    }
    void formaSuFile() {
        TCombinazione c(3);
        c.ImpostaNumero(1, 12);
        c.ImpostaNumero(2, 5);
        c.ImpostaNumero(3, 90);
        QBuffer file;
        QVERIFY(file.open(QIODevice::WriteOnly));
        c.ScriviSuFile(file);
        QByteArray atteso("\x03\x00\x0c\x00\x05\x00\x5a\x00", 8);
        atteso += QByteArray(194, '\0');
        QCOMPARE(file.data(), atteso);
    }
    void andataERitorno() {
        TCombinazione c(7);
        for (int p = 1; p <= 100; ++p)
            c.ImpostaNumero(p, static_cast<qint16>(p * 331 - 20000));
        QBuffer file;
        QVERIFY(file.open(QIODevice::ReadWrite));
        c.ScriviSuFile(file);
        file.seek(0);
        TCombinazione letta;
        letta.LeggiDaFile(file);
        QCOMPARE(letta.Totale, qint16(7));
        QCOMPARE(letta.Numeri, c.Numeri);
    }
    void letturaCortaLasciaIlResto() {
        QByteArray dati("\x02\x00\x07\x00\x08", 5); // count, place 1 and half of place 2
        QBuffer file(&dati);
        QVERIFY(file.open(QIODevice::ReadOnly));
        TCombinazione c;
        c.ImpostaNumero(2, 0x1111);
        c.ImpostaNumero(3, 33);
        c.LeggiDaFile(file);
        QCOMPARE(c.Totale, qint16(2));
        QCOMPARE(c.Numero(1), qint16(7));
        QCOMPARE(c.Numero(2), qint16(0x1108));
        QCOMPARE(c.Numero(3), qint16(33));
    }
    void contiene() {
        TCombinazione c(2);
        c.ImpostaNumero(1, 12);
        c.ImpostaNumero(2, 5);
        c.ImpostaNumero(3, 90); // beyond Totale
        QVERIFY(c.Contiene(5));
        QVERIFY(!c.Contiene(90));
        QVERIFY(!TCombinazione().Contiene(0));
    }
    // A count read from a file outside 0..100 never makes anything look past place 100.
    void totaleFuoriIntervallo_data() {
        QTest::addColumn<int>("totale");
        QTest::addColumn<int>("inUso");
        QTest::newRow("-1") << -1 << 0;
        QTest::newRow("101") << 101 << 100;
        QTest::newRow("32767") << 32767 << 100;
        QTest::newRow("-32768") << -32768 << 0;
    }
    void totaleFuoriIntervallo() {
        QFETCH(int, totale);
        QFETCH(int, inUso);
        TCombinazione c;
        c.Totale = static_cast<qint16>(totale);
        c.ImpostaNumero(100, 77);
        QCOMPARE(c.PostiInUso(), inUso);
        QCOMPARE(c.Contiene(77), inUso == 100);
        QVERIFY(!c.Contiene(1234));
        QCOMPARE(c.Numero(0), qint16(0));
        QCOMPARE(c.Numero(101), qint16(0));
    }
    void assegnaCopiaTutto() {
        TCombinazione a(3);
        a.ImpostaNumero(99, 4);
        TCombinazione b(50);
        b.Assegna(a);
        QCOMPARE(b.Totale, qint16(3));
        QCOMPARE(b.Numero(99), qint16(4));
    }
    void guastoDelDisco() {
        TDispositivoGuasto file(100);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY_THROWS_EXCEPTION(EErroreIO, TCombinazione().ScriviSuFile(file));
    }
};

QTEST_GUILESS_MAIN(TestCombinazione)
#include "tst_combinazione.moc"
