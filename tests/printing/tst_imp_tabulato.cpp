/*
 * Pins down the byte layout of the printout settings: two 4-byte spacings followed by a 39-byte
 * font record, 47 bytes in all. The tests go in both directions, building records by hand and
 * reading them into a QFont, or writing settings to a QBuffer and comparing bytes. Beyond the
 * plain round trip they cover names that do not fit, records cut short, bits the program does not
 * know and devices that fail halfway. Scritto and RecordCarattere produce the two sides of these
 * comparisons.
 */
#include "base/ErroreProgramma.h"
#include "printing/ImpTabulato.h"
#include "support/CartellaProva.h"
#include "support/DispositivoGuasto.h"

#include <QBuffer>
#include <QtTest>

namespace {

// A failed write gives an empty array, which matches none of the expected records, so the caller's
// comparison reports it.
QByteArray Scritto(const TImpTabulato& impostazioni) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    if (!impostazioni.ScriviSuFile(file))
        return {};
    return file.data();
}

// Builds the font record by hand: one length byte, 30 bytes of name, then size and style of four
// bytes each, 39 in total. A negative lunghezza means the true length of nome. Another value is
// stored as given, so that a test can make the length disagree with the text.
QByteArray RecordCarattere(const QByteArray& nome, qint32 punti, quint32 stile,
                           int lunghezza = -1) {
    QByteArray r(1, static_cast<char>(lunghezza < 0 ? nome.size() : lunghezza));
    // Pads with zero bytes up to 30 and, because of the last argument, also cuts a longer name, so
    // the fields after it keep their offsets.
    r += nome.leftJustified(30, '\0', true);
    r += QByteArray(reinterpret_cast<const char*>(&punti), 4);
    r += QByteArray(reinterpret_cast<const char*>(&stile), 4);
    return r;
}

} // namespace

class TestImpTabulato : public QObject {
    Q_OBJECT
private slots:
    void recordIniziale() {
        TImpTabulato impostazioni;
        QCOMPARE(impostazioni.SpaziaturaOrizzontale, 4);
        QCOMPARE(impostazioni.SpaziaturaVerticale, 2);
        QCOMPARE(impostazioni.Carattere.family(), QStringLiteral("Ms Sans Serif"));
        QCOMPARE(impostazioni.Carattere.pointSize(), 10);
        // The numbers are little-endian: 4 and 2 for the spacings, 0d for the 13 letters of the
        // name, 0a for 10 points. The name's 13 bytes and 17 zeros fill its 30.
        const QByteArray atteso = QByteArray::fromHex("04000000"
                                                      "02000000"
                                                      "0d") +
                                  "Ms Sans Serif" + QByteArray(17, '\0') +
                                  QByteArray::fromHex("0a000000"
                                                      "00000000");
        QCOMPARE(Scritto(impostazioni), atteso);
        QCOMPARE(atteso.size(), TImpTabulato::ByteSuFile);
    }

    void stili_data() {
        QTest::addColumn<quint32>("bit");
        QTest::addColumn<QString>("testo");
        QTest::newRow("normale") << 0u << "Normale";
        QTest::newRow("grassetto") << 1u << "Grassetto";
        QTest::newRow("corsivo") << 2u << "Corsivo";
        QTest::newRow("grassetto corsivo") << 3u << "Grassetto corsivo";
        // The style is a sum of bits: 1 bold, 2 italic, 4 underline, 8 strikeout. So 5 is bold
        // with underline.
        QTest::newRow("grassetto sottolineato") << 5u << "";
        QTest::newRow("barrato") << 8u << "";
    }
    // A stored style reads into the font, is described, and is stored again with its bits.
    void stili() {
        QFETCH(quint32, bit);
        QFETCH(QString, testo);
        QByteArray record = RecordCarattere("Arial", 12, bit);
        QBuffer lettura(&record);
        lettura.open(QIODevice::ReadOnly);
        QFont carattere;
        QVERIFY(LeggiCarattere(lettura, carattere));
        QCOMPARE(carattere.family(), QStringLiteral("Arial"));
        QCOMPARE(carattere.pointSize(), 12);
        QCOMPARE(TestoStile(carattere), testo);
        QBuffer scrittura;
        scrittura.open(QIODevice::WriteOnly);
        QVERIFY(ScriviCarattere(scrittura, carattere));
        // The whole record is compared, so the length byte and the padding after "Arial" must come
        // back too, not just the style.
        QCOMPARE(scrittura.data(), record);
    }
    void stileDaUnCarattereNuovo() {
        QFont carattere(QStringLiteral("Arial"), 9);
        carattere.setBold(true);
        carattere.setItalic(true);
        QBuffer scrittura;
        scrittura.open(QIODevice::WriteOnly);
        QVERIFY(ScriviCarattere(scrittura, carattere));
        // This font was never read from a record, so its style has to come from its own flags:
        // bold 1 plus italic 2 gives 3.
        QCOMPARE(scrittura.data(), RecordCarattere("Arial", 9, 3));
        QCOMPARE(TestoStile(carattere), QStringLiteral("Grassetto corsivo"));
    }

    void nomeDi35Caratteri() {
        const QString lungo = QStringLiteral("Abcdefghij Klmnopqrst Uvwxyz 123456"); // 35
        QFont carattere(lungo, 10);
        QBuffer file;
        file.open(QIODevice::ReadWrite);
        QVERIFY(ScriviCarattere(file, carattere));
        // The record keeps its 39 bytes however long the name is. The last five characters are
        // dropped, and the length byte says 30, not 35.
        QCOMPARE(file.data().size(), 39);
        QCOMPARE(file.data().at(0), char(30));
        QCOMPARE(file.data().mid(1, 30), lungo.left(30).toLatin1());
        // Writing left the position at the end of the buffer, so it goes back before the same
        // record is read.
        file.seek(0);
        QFont letto;
        QVERIFY(LeggiCarattere(file, letto));
        QCOMPARE(letto.family(), lungo.left(30));
    }
    void lunghezzaOltreLaCapacita() {
        // The length byte claims 200 characters where the field has 30. The reader must stop at
        // 30, or the size and style bytes would be taken as part of the name.
        QByteArray record = RecordCarattere(QByteArray(30, 'x'), 10, 0, 200);
        QBuffer file(&record);
        file.open(QIODevice::ReadOnly);
        QFont letto;
        QVERIFY(LeggiCarattere(file, letto));
        QCOMPARE(letto.family(), QString(30, u'x'));
    }
    void nomeInWindows1252() {
        // One byte for each character: e9 is é and ba is º, so the length byte is 7. Read as
        // UTF-8, these bytes would not give the same name.
        QByteArray record = RecordCarattere("Caf\xe9 N\xba", 10, 0);
        QBuffer file(&record);
        file.open(QIODevice::ReadOnly);
        QFont letto;
        QVERIFY(LeggiCarattere(file, letto));
        QCOMPARE(letto.family(), QString::fromUtf8("Café Nº"));
    }

    void recordCorto() {
        // The cuts fall before the first number, inside it, right after it, between the spacings
        // and the font record, twice inside the name, and one byte before the end.
        for (int lunghezza : {0, 3, 4, 8, 20, 38, 46}) {
            QByteArray dati = Scritto(TImpTabulato()).left(lunghezza);
            QBuffer file(&dati);
            file.open(QIODevice::ReadOnly);
            TImpTabulato impostazioni;
            QVERIFY2(!impostazioni.LeggiDaFile(file), qPrintable(QString::number(lunghezza)));
        }
    }
    // A record nobody changed is written back as it was read, whatever its unused bytes hold.
    void andataERitornoByteUguali() {
        // The values are chosen to be awkward: f6ffffff is -10, the bytes after "Arial" are not
        // zero, the size is 0, which a QFont cannot take as a point size, and the style has bits
        // above the four known ones. Writing from the font alone would lose these.
        QByteArray dati = QByteArray::fromHex("07000000"
                                              "f6ffffff"
                                              "05") +
                          "Arial" + QByteArray(25, '\x5a') +
                          QByteArray::fromHex("00000000"
                                              "f3000000");
        QBuffer lettura(&dati);
        lettura.open(QIODevice::ReadOnly);
        TImpTabulato impostazioni;
        QVERIFY(impostazioni.LeggiDaFile(lettura));
        QCOMPARE(impostazioni.SpaziaturaVerticale, -10);
        QCOMPARE(Scritto(impostazioni), dati);
        // A changed font keeps the bytes after its name and the unknown style bits.
        impostazioni.Carattere.setBold(false);
        const QByteArray cambiato = Scritto(impostazioni);
        // The font record starts at 8 and its name at 9. After the five letters of "Arial" the
        // unused bytes run from 14 to 38.
        QCOMPARE(cambiato.mid(14, 25), QByteArray(25, '\x5a'));
        // The style is the last field, at 43. Clearing bold takes 1 from f3 and leaves f2, with
        // the unknown upper bits f0 still set.
        QCOMPARE(cambiato.mid(43, 4), QByteArray::fromHex("f2000000"));
    }
    void guastoDelDisco() {
        // The spacings take 8 of the 10 bytes, so only 2 bytes of the font record get through. A
        // partial write is reported by the return value.
        TDispositivoGuasto corto(10); // takes part of the font record, then fails
        corto.open(QIODevice::WriteOnly);
        QVERIFY(!TImpTabulato().ScriviSuFile(corto));
        // Here the spacings fill the device exactly and the font record gets nothing through. This
        // case throws instead of returning false.
        TDispositivoGuasto guasto(8); // the font record meets the failure
        guasto.open(QIODevice::WriteOnly);
        QVERIFY_THROWS_EXCEPTION(EErroreIO, TImpTabulato().ScriviSuFile(guasto));
    }
};

QTEST_GUILESS_MAIN(TestImpTabulato)
#include "tst_imp_tabulato.moc"
