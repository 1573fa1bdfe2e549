#include "systems/FileGioco.h"

#include <QBuffer>
#include <QtTest>

class TestFileGioco : public QObject {
    Q_OBJECT
private slots:
    void formaSuFile() {
        TDatiGioco dati;
        dati.Versione = 100;
        dati.Gioco = 1;
        dati.NomeSistema = QStringLiteral("12F4B2.cmb"); // 10 characters
        dati.NomeSistema += u'x';                        // 11
        dati.Numeri.Totale = 2;
        dati.Numeri.ImpostaNumero(1, 90);
        dati.Numeri.ImpostaNumero(2, 7);
        dati.Numeri.ImpostaNumero(50, -3); // beyond Totale: written all the same
        QBuffer file;
        file.open(QIODevice::ReadWrite);
        QVERIFY(ScriviDatiGioco(file, dati));
        const QByteArray b = file.data();
        QCOMPARE(b.size(), 722);
        QCOMPARE(b.left(8), QByteArray::fromHex("6400000001000000"));
        QCOMPARE(int(b.at(8)), 11);
        QCOMPARE(b.mid(9, 11), QByteArray("12F4B2.cmbx"));
        QCOMPARE(b.mid(20, 244), QByteArray(244, '\0'));
        QCOMPARE(b.mid(264, 6), QByteArray::fromHex("02005a000700"));
        QCOMPARE(b.mid(266 + 49 * 2, 2), QByteArray::fromHex("fdff"));
        QCOMPARE(b.mid(466), b.mid(8, 256));

        file.seek(0);
        qint32 versione = 0, gioco = 0;
        QString nome;
        TCombinazione numeri;
        QVERIFY(LeggiIntestazioneGioco(file, versione, gioco));
        QVERIFY(LeggiNomeSistema(file, nome));
        QVERIFY(numeri.LeggiDaFile(file));
        QCOMPARE(versione, 100);
        QCOMPARE(gioco, 1);
        QCOMPARE(nome, dati.NomeSistema);
        QCOMPARE(numeri.Numeri, dati.Numeri.Numeri);
    }
    void nomiLunghiEAccentati() {
        TDatiGioco dati;
        dati.NomeSistema = QString(300, u'a');
        QBuffer file;
        file.open(QIODevice::ReadWrite);
        QVERIFY(ScriviDatiGioco(file, dati));
        QCOMPARE(file.data().size(), 722);
        QCOMPARE(quint8(file.data().at(8)), quint8(255));
        dati.NomeSistema = QString::fromUtf8("Più.cmb");
        QBuffer accentato;
        accentato.open(QIODevice::ReadWrite);
        QVERIFY(ScriviDatiGioco(accentato, dati));
        QCOMPARE(accentato.data().mid(8, 8), QByteArray("\x07Pi\xf9.cmb"));
    }
    void fileCorto() {
        QByteArray corto = QByteArray::fromHex("64000000020000000341");
        QBuffer file(&corto);
        file.open(QIODevice::ReadOnly);
        qint32 versione = 0, gioco = 0;
        QString nome;
        QVERIFY(LeggiIntestazioneGioco(file, versione, gioco));
        QCOMPARE(gioco, 2);
        QVERIFY(!LeggiNomeSistema(file, nome));
    }
};

QTEST_GUILESS_MAIN(TestFileGioco)
#include "tst_file_gioco.moc"
