/*
 * Checks block and value transfer on Qt devices, drawing the line between two outcomes. Running
 * out of data is an ordinary false that leaves the unread part of the target alone, while a device
 * failure raises EErroreIO. Memory buffers serve the first case and a failing test device the
 * second.
 */
#include "base/Blocchi.h"
#include "base/ErroreProgramma.h"
#include "support/DispositivoGuasto.h"

#include <QBuffer>
#include <QtTest>

class TestBlocchi : public QObject {
    Q_OBJECT
private slots:
    void letturaCortaNonEErrore() {
        QByteArray dati("ABCD");
        QBuffer file(&dati);
        QVERIFY(file.open(QIODevice::ReadOnly));
        char destinazione[10];
        std::memset(destinazione, 'x', sizeof destinazione);
        QVERIFY(!LeggiBlocco(file, destinazione, 10));
        QCOMPARE(QByteArray(destinazione, 10), QByteArray("ABCDxxxxxx"));
        std::memset(destinazione, 'y', sizeof destinazione);
        QVERIFY(!LeggiBlocco(file, destinazione, 10));
        QCOMPARE(QByteArray(destinazione, 10), QByteArray(10, 'y'));
    }
    void letturaEScritturaComplete() {
        QBuffer file;
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(ScriviBlocco(file, "0123456789", 10));
        QVERIFY(ScriviValore<qint32>(file, -2));
        QVERIFY(ScriviValore<double>(file, 20.0));
        // Ten ASCII digits, then -2 as feffffff, then 20.0 as the IEEE double 0x4034000000000000,
        // both numbers with the low byte first.
        QCOMPARE(file.data().toHex(), QByteArray("30313233343536373839feffffff0000000000003440"));
        file.seek(0);
        char testo[10];
        qint32 intero = 0;
        double reale = 0;
        QVERIFY(LeggiBlocco(file, testo, 10));
        QVERIFY(LeggiValore(file, intero));
        QVERIFY(LeggiValore(file, reale));
        QCOMPARE(intero, -2);
        QCOMPARE(reale, 20.0);
    }
    void valoreLettoInParteTieneIByteNonLetti() {
        QByteArray dati("\x01\x02", 2);
        QBuffer file(&dati);
        QVERIFY(file.open(QIODevice::ReadOnly));
        qint32 valore = 0x7f7f7f7f;
        QVERIFY(!LeggiValore(file, valore));
        // Bytes 01 and 02 replace the low half; the upper 7f7f stays.
        QCOMPARE(valore, qint32(0x7f7f0201));
    }
    void guastoDelSistemaSollevaErrore() {
        TDispositivoGuasto scrittura(4);
        QVERIFY(scrittura.open(QIODevice::WriteOnly));
        QVERIFY(ScriviBlocco(scrittura, "abcd", 4));
        QVERIFY_THROWS_EXCEPTION(EErroreIO, ScriviBlocco(scrittura, "e", 1));

        // Twenty bytes are available for a request of ten, so the end of the data cannot be what
        // stops this read.
        TDispositivoGuasto lettura(QByteArray(20, 'z'), 6);
        QVERIFY(lettura.open(QIODevice::ReadOnly));
        char destinazione[10];
        QVERIFY_THROWS_EXCEPTION(EErroreIO, LeggiBlocco(lettura, destinazione, 10));
    }
};

QTEST_GUILESS_MAIN(TestBlocchi)
#include "tst_blocchi.moc"
