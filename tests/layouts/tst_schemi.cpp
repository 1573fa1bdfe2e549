/*
 * Checks the binary store of ticket layouts, Tikets.dat: the exact bytes of one record,
 * whole-store round trips, damaged or missing input and failed saves. The file is a 51-byte head,
 * holding the current index and the tabulato settings among other bytes, followed by 1132 bytes
 * for each layout. Most tests put bytes in a temporary folder, load them through
 * TGestoreSchemiSchedine, save, and compare the file with what was there before. The tabulato
 * settings and the shared manager are global state, so a test that checks them sets them up
 * itself.
 */
#include "base/ErroreProgramma.h"
#include "base/Testi.h"
#include "layouts/GestoreSchemi.h"
#include "printing/ImpTabulato.h"
#include "support/CartellaProva.h"
#include "support/DiscoPieno.h"
#include "support/DispositivoGuasto.h"
#include "support/RegistroAvvisi.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// Gives the bytes that one layout writes, without the 51-byte head of a store, so offsets in the
// result count from the start of the record.
QByteArray Record(const TSchemaSchedina& schema) {
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    schema.ScriviSuFile(file);
    return file.data();
}

// Copies the bytes instead of casting the pointer, because fields such as the one at offset 31 are
// not aligned for a double. The caller must leave 8 bytes after the offset; nothing here checks
// it.
double Reale(const QByteArray& b, int offset) {
    double d;
    std::memcpy(&d, b.constData() + offset, 8);
    return d;
}

qint32 Intero(const QByteArray& b, int offset) {
    qint32 i;
    std::memcpy(&i, b.constData() + offset, 4);
    return i;
}

// A store file of random bytes: every byte without meaning, and text lengths above their
// capacity, carry something that a careless writer would lose.
QByteArray FileCasuale(quint32 seme, int schemi) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated. Two layouts
    // make 51 + 2 * 1132 = 2315 bytes.
    QRandomGenerator caso(seme);
    QByteArray b(51 + schemi * TSchemaSchedina::ByteSuFile, '\0');
    for (char& c : b)
        c = static_cast<char>(caso.bounded(256));
    return b;
}

} // namespace

class TestSchemi : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function and each data row, so a manager made by
    // CreaGestoreSchemi does not reach the next one.
    void cleanup() { RilasciaGestoreSchemi(); }

    void recordDiUnoSchemaNuovo() {
        const QByteArray b = Record(TSchemaSchedina());
        // The record has a fixed size whatever the texts hold: the last 120 bytes, Riservato,
        // start at 1012, and 1012 + 120 = 1132. Moving any field breaks the stores already
        // written.
        QCOMPARE(b.size(), 1132);
        // The name takes one length byte and 30 bytes of text, so the first coordinate follows at
        // 31 with no padding between them.
        QCOMPARE(b.left(31), QByteArray(31, '\0'));
        QCOMPARE(Reale(b, 31), 20.0); // PrimaColX
        QCOMPARE(Reale(b, 39), 20.0);
        QCOMPARE(Reale(b, 47), 80.0); // ScrittaX
        QCOMPARE(Reale(b, 55), 60.0);
        QCOMPARE(b.at(63), char(1));
        QCOMPARE(Intero(b, 64), 10);
        QCOMPARE(b.mid(68, 4), QByteArray::fromHex("07010000"));
        QCOMPARE(Reale(b, 72), 1.8);
        QCOMPARE(Reale(b, 96), 3.0);
        QCOMPARE(b.mid(104, 4), QByteArray(4, '\0')); // reserved, Spiazzamento, padding
        QCOMPARE(b.mid(108, 28), QByteArray(28, '\0'));
        // A sign takes 44 bytes: 28 for its name with the length byte, then PosX at +28 and PosY
        // at +36. The last of the 20 starts at 108 + 19 * 44 = 944, so its PosY is at 980 and the
        // next field at 988.
        QCOMPARE(Reale(b, 108 + 28), 90.0);
        QCOMPARE(Reale(b, 108 + 19 * 44 + 36), 75.0);
        QCOMPARE(Reale(b, 988), 25.0);
        QCOMPARE(Reale(b, 996), 30.0);
        QCOMPARE(Intero(b, 1004), 5);
        QCOMPARE(Intero(b, 1008), 49);
        QCOMPARE(b.mid(1012), QByteArray(120, '\0'));
    }

    void treSchemiAndataERitorno() {
        TCartellaProva cartella;
        TGestoreSchemiSchedine gestore;
        for (int i = 0; i < 3; ++i) {
            // Each layout gets different values, and the first and last signs are both used, so
            // records swapped or shifted by a few bytes would show up in the comparison below.
            auto schema = std::make_unique<TSchemaSchedina>();
            schema->Nome = QString::fromUtf8("Gioco Nº %1 è").arg(i);
            schema->QuantitaNumeri = 90 - i;
            schema->Blocco.DaSinistraADestra = i != 1;
            schema->Blocco.Spiazzamento = static_cast<quint8>(i);
            schema->Segni[i].Nome = QStringLiteral("Superstar");
            schema->Segni[19].PosY = 100.25 + i;
            gestore.Schemi.push_back(std::move(schema));
        }
        gestore.Corrente = 7; // not a valid index: stored as it is
        ImpostazioniTabulato().SpaziaturaOrizzontale = 9;
        QVERIFY(gestore.Salva(FileSchemi()));
        const QByteArray salvato = cartella.Leggi("Tikets.dat");
        // 51 + 3 * 1132 = 3447.
        QCOMPARE(salvato.size(), 3447);

        // The settings are global, so without this reset the 9 checked below could be the value
        // left from before the save and not the one read from the file.
        RipristinaImpostazioniTabulato();
        TGestoreSchemiSchedine letto;
        letto.Carica(FileSchemi());
        QCOMPARE(letto.Corrente, 7);
        // Index 7 with three layouts gives a null pointer, so callers must test the result of
        // SchemaCorrente before using it.
        QVERIFY(!letto.SchemaCorrente());
        QCOMPARE(ImpostazioniTabulato().SpaziaturaOrizzontale, 9);
        QCOMPARE(letto.Schemi.size(), std::size_t(3));
        for (int i = 0; i < 3; ++i) {
            const TSchemaSchedina& s = *letto.Schemi[i];
            QCOMPARE(s.Nome, QString::fromUtf8("Gioco Nº %1 è").arg(i));
            QCOMPARE(s.QuantitaNumeri, 90 - i);
            QCOMPARE(s.Blocco.DaSinistraADestra, i != 1);
            QCOMPARE(s.Blocco.Spiazzamento, quint8(i));
            QCOMPARE(s.Segni[i].Nome, QStringLiteral("Superstar"));
            QCOMPARE(s.Segni[19].PosY, 100.25 + i);
        }
        QVERIFY(letto.Salva(FileSchemi()));
        QCOMPARE(cartella.Leggi("Tikets.dat"), salvato);
    }

    // Loading and saving a store nobody changed gives the same bytes, padding, the reserved
    // bytes, the bytes after each text and Riservato included.
    void byteSenzaSignificatoConservati() {
        // Random bytes also fill flags with values other than 0 and 1, which have to come back
        // unchanged and not as a plain true. The comparison is made in hexadecimal so that a
        // failure can be read.
        for (quint32 seme : {1u, 2u, 3u, 4u}) {
            TCartellaProva cartella;
            const QByteArray originale = FileCasuale(seme, 2);
            cartella.Scrivi("Tikets.dat", originale);
            TGestoreSchemiSchedine gestore;
            gestore.Carica(FileSchemi());
            QCOMPARE(gestore.Schemi.size(), std::size_t(2));
            QVERIFY(gestore.Salva(FileSchemi()));
            QCOMPARE(cartella.Leggi("Tikets.dat").toHex(), originale.toHex());
        }
    }
    // Copia takes over the meaningful fields but leaves the target's Riservato as it was, here all
    // zero. It also cuts the name to the 30 characters the file can hold.
    void copiaNonPortaRiservato() {
        TSchemaSchedina sorgente;
        sorgente.Riservato.fill(0xAB);
        sorgente.Nome = QString(40, u'n');
        sorgente.QuantitaNumeri = 90;
        TSchemaSchedina nuovo;
        nuovo.Copia(sorgente);
        QCOMPARE(nuovo.Riservato, (std::array<quint8, 120>{}));
        QCOMPARE(nuovo.Nome, QString(30, u'n'));
        QCOMPARE(nuovo.QuantitaNumeri, 90);
    }

    void fileTroncati_data() {
        QTest::addColumn<int>("lunghezza");
        QTest::addColumn<int>("schemi");
        // A store shorter than its head gives no layouts, even at 50 bytes, where one byte is
        // missing.
        for (int l : {0, 1, 8, 30, 46, 47, 48, 50})
            QTest::newRow(qPrintable(QString("testa %1").arg(l))) << l << 0;
        QTest::newRow("51") << 51 << 0;
        // One byte past the head is enough to count as a layout. The lengths fall inside and at
        // the edges of fields: +31 ends just after the name, +35 in the middle of PrimaColX, +1131
        // one byte short of a full record.
        for (int l : {1, 31, 35, 64, 100, 700, 1011, 1131})
            QTest::newRow(qPrintable(QString("record +%1").arg(l))) << 51 + l << 1;
        QTest::newRow("un record intero") << 51 + 1132 << 1;
        QTest::newRow("secondo record a meta") << 51 + 1132 + 566 << 2;
    }
    void fileTroncati() {
        QFETCH(int, lunghezza);
        QFETCH(int, schemi);
        TCartellaProva cartella;
        TSchemaSchedina scritto;
        scritto.Nome = QStringLiteral("Lotto");
        scritto.PrimaColX = 12.5;
        scritto.QuantitaNumeri = 90;
        TGestoreSchemiSchedine pieno;
        pieno.Corrente = 1;
        pieno.Schemi.push_back(std::make_unique<TSchemaSchedina>(scritto));
        pieno.Schemi.push_back(std::make_unique<TSchemaSchedina>(scritto));
        QVERIFY(pieno.Salva(FileSchemi()));
        // The store is first saved whole and then cut, so the bytes that remain are exactly those
        // a real save writes.
        cartella.Scrivi("Tikets.dat", cartella.Leggi("Tikets.dat").left(lunghezza));

        TGestoreSchemiSchedine gestore;
        gestore.Carica(FileSchemi());
        QCOMPARE(int(gestore.Schemi.size()), schemi);
        // The index counts only when the whole head is present; with less it stays 0, although 1
        // was saved.
        QCOMPARE(gestore.Corrente, lunghezza >= 51 ? 1 : 0);
        // At +1011 only three of the four bytes of QuantitaNumeri are left, yet 90 is expected:
        // the low byte comes first, and the missing high byte is zero in both 90 and the default
        // 49.
        if (schemi == 1) {
            const TSchemaSchedina& s = *gestore.Schemi[0];
            QCOMPARE(s.Nome, lunghezza >= 51 + 31 ? QStringLiteral("Lotto") : s.Nome);
            // Fields wholly beyond the end keep the defaults of a new layout.
            if (lunghezza < 51 + 1008)
                QCOMPARE(s.QuantitaNumeri, 49);
            else
                QCOMPARE(s.QuantitaNumeri, 90);
            // PrimaColX takes bytes 31 to 38 of the record. At +35 it is cut in two and neither
            // this check nor the next applies, so its value is left open there.
            if (lunghezza >= 51 + 39)
                QCOMPARE(s.PrimaColX, 12.5);
            if (lunghezza <= 51 + 31)
                QCOMPARE(s.PrimaColX, 20.0);
        }
    }
    // Loading a missing file still empties the manager and sets the index to 0, so nothing from an
    // earlier load survives. The tabulato settings are the exception.
    void fileMancante() {
        TCartellaProva cartella;
        TGestoreSchemiSchedine gestore;
        gestore.Schemi.push_back(std::make_unique<TSchemaSchedina>());
        gestore.Corrente = 3;
        ImpostazioniTabulato().SpaziaturaVerticale = 8;
        gestore.Carica(FileSchemi());
        QVERIFY(gestore.Schemi.empty());
        QCOMPARE(gestore.Corrente, 0);
        QCOMPARE(ImpostazioniTabulato().SpaziaturaVerticale, 8); // untouched
    }
    void avvioCaricaLoStore() {
        TCartellaProva cartella;
        TGestoreSchemiSchedine pieno;
        pieno.Schemi.push_back(std::make_unique<TSchemaSchedina>());
        pieno.Schemi.back()->Nome = QStringLiteral("Superenalotto");
        QVERIFY(pieno.Salva(FileSchemi()));
        // Creating the shared manager also loads the store. After the release, GestoreSchemi can
        // still be called and gives an empty one.
        CreaGestoreSchemi();
        QCOMPARE(GestoreSchemi().SchemaCorrente()->Nome, QStringLiteral("Superenalotto"));
        RilasciaGestoreSchemi();
        QVERIFY(GestoreSchemi().Schemi.empty());
    }

    // A stored length above the capacity reads as the capacity and saves back as stored
    // while the text is unchanged; a changed text writes its own length.
    void testiOltreLaCapacita_data() {
        QTest::addColumn<int>("lunghezzaNome");
        QTest::addColumn<int>("lunghezzaSegno");
        // One above each capacity, 30 for a layout's name and 27 for a sign's.
        QTest::newRow("31 e 28") << 31 << 28;
        QTest::newRow("45 e 200") << 45 << 200;
        QTest::newRow("255 e 255") << 255 << 255;
    }
    void testiOltreLaCapacita() {
        QFETCH(int, lunghezzaNome);
        QFETCH(int, lunghezzaSegno);
        TCartellaProva cartella;
        QByteArray file = FileCasuale(9, 1);
        // Sign 4 has index 3, so its length byte is at 51 + 108 + 3 * 44 = 291 in the file.
        const int r = 51, segno4 = r + 108 + 44 * 3;
        file[r] = char(lunghezzaNome);        // Nome: a field of 30
        file[r + 108] = char(lunghezzaSegno); // sign 1: a field of 27
        file[segno4] = char(lunghezzaSegno);  // sign 4
        cartella.Scrivi("Tikets.dat", file);
        TGestoreSchemiSchedine gestore;
        gestore.Carica(FileSchemi());
        QCOMPARE(gestore.Schemi[0]->Nome.size(), 30);
        QCOMPARE(gestore.Schemi[0]->Segni[3].Nome.size(), 27);
        // The text is stored in Windows-1252, one byte per character, so 27 bytes give 27
        // characters.
        QCOMPARE(gestore.Schemi[0]->Segni[3].Nome, DaWindows1252(file.mid(segno4 + 1, 27)));

        QVERIFY(gestore.Salva(FileSchemi()));
        QCOMPARE(cartella.Leggi("Tikets.dat").toHex(), file.toHex());

        gestore.Schemi[0]->Nome = QStringLiteral("Lotto");
        gestore.Schemi[0]->Segni[3].Nome = QString(40, u's');
        QVERIFY(gestore.Salva(FileSchemi()));
        const QByteArray salvato = cartella.Leggi("Tikets.dat");
        QCOMPARE(int(quint8(salvato[r])), 5);
        QCOMPARE(salvato.mid(r + 1, 5), QByteArray("Lotto"));
        QCOMPARE(int(quint8(salvato[segno4])), 27);
        QCOMPARE(salvato.mid(segno4 + 1, 27), QByteArray(27, 's'));
        QCOMPARE(int(quint8(salvato[r + 108])), lunghezzaSegno); // sign 1 untouched
        // Everything after the layout's name must equal the old file except the 28 bytes of sign
        // 4, which are taken from the new one. They start at 291 - 51 - 31 = 209 in the compared
        // part.
        QCOMPARE(salvato.mid(r + 31),
                 file.mid(r + 31).replace(segno4 - r - 31, 28, salvato.mid(segno4, 28)));
    }
    // The raw fields keep zero or negative counts so that saving returns the same bytes, while the
    // three methods give 1 in their place. Code that divides by a count must use the methods, not
    // the fields.
    void conteggiNulliNonDividono() {
        TCartellaProva cartella;
        TSchemaSchedina schema;
        schema.Blocco.NumeriPerRigaBlocco = 0;
        schema.BlocchiPerRiga = -3;
        schema.BlocchiPerSchedina = 0;
        TGestoreSchemiSchedine gestore;
        gestore.Schemi.push_back(std::make_unique<TSchemaSchedina>(schema));
        QVERIFY(gestore.Salva(FileSchemi()));
        const QByteArray salvato = cartella.Leggi("Tikets.dat");
        gestore.Carica(FileSchemi());
        const TSchemaSchedina& letto = *gestore.Schemi[0];
        QCOMPARE(letto.BlocchiPerRiga, -3); // kept as stored
        QCOMPARE(letto.NumeriPerRiga(), 1);
        QCOMPARE(letto.BlocchiInRiga(), 1);
        QCOMPARE(letto.BlocchiInSchedina(), 1);
        QVERIFY(gestore.Salva(FileSchemi()));
        QCOMPARE(cartella.Leggi("Tikets.dat"), salvato);
    }

    // The disk fills up part way through a save: the previous store stays whole and the user
    // is told.
    void salvataggioInterrottoLasciaIlFileVecchio() {
        TCartellaProva cartella;
        TRegistroAvvisi avvisi;
        const QByteArray vecchio = FileCasuale(5, 2);
        cartella.Scrivi("Tikets.dat", vecchio);
        TGestoreSchemiSchedine gestore;
        gestore.Carica(FileSchemi());
        // Five layouts need 51 + 5 * 1132 = 5711 bytes, well over the 2000 allowed below, so the
        // save fails after part of the data has been written.
        for (int i = 0; i < 3; ++i)
            gestore.Schemi.push_back(std::make_unique<TSchemaSchedina>());
        bool salvato = true;
        {
            // The inner block ends the shortage before the checks, which need the file system to
            // work normally.
            TDiscoPieno pieno(2000);
            salvato = gestore.Salva(FileSchemi());
        }
        QVERIFY(!salvato);
        QCOMPARE(cartella.Leggi("Tikets.dat"), vecchio);
        QCOMPARE(avvisi.Messaggi, QStringList{"Impossibile salvare la configurazione"});
        // No partly written or temporary file may stay beside the store.
        QCOMPARE(QDir(cartella.Percorso()).entryList(QDir::Files), QStringList{"Tikets.dat"});
    }
    void cartellaNonScrivibile() {
        TCartellaProva cartella;
        TRegistroAvvisi avvisi;
        QDir().mkpath(cartella.Percorso("chiusa"));
        const QByteArray vecchio = FileCasuale(6, 1);
        cartella.Scrivi("chiusa/Tikets.dat", vecchio);
        QFile::setPermissions(cartella.Percorso("chiusa"), QFile::ReadOwner | QFile::ExeOwner |
                                                               QFile::ReadUser | QFile::ExeUser);
        // Permissions do not bind every account, so the test tries to create a file and picks a
        // destination that fails in either case.
        const bool scrivibile = QFile(cartella.Percorso("chiusa/prova")).open(QIODevice::WriteOnly);
        QFile::remove(cartella.Percorso("chiusa/prova"));
        if (scrivibile) // the superuser writes anyway: a folder that is a plain file stops him
            cartella.Scrivi("file", "x");
        const QString destinazione = scrivibile ? cartella.Percorso("file/Tikets.dat")
                                                : cartella.Percorso("chiusa/Tikets.dat");
        TGestoreSchemiSchedine gestore;
        gestore.Schemi.push_back(std::make_unique<TSchemaSchedina>());
        QVERIFY(!gestore.Salva(destinazione));
        QCOMPARE(avvisi.Messaggi, QStringList{"Impossibile salvare la configurazione"});
        QCOMPARE(cartella.Leggi("chiusa/Tikets.dat"), vecchio);
        // Gives back the write permission, without which the file inside the folder could not be
        // deleted.
        QFile::setPermissions(cartella.Percorso("chiusa"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // ScriviSuFile reports failure in two ways: with a limit of 500, less than one record, it
    // returns false, and with 0 it throws EErroreIO. A caller has to handle both.
    void dispositivoGuasto() {
        TDispositivoGuasto corto(500);
        corto.open(QIODevice::WriteOnly);
        QVERIFY(!TSchemaSchedina().ScriviSuFile(corto));
        TDispositivoGuasto guasto(0);
        guasto.open(QIODevice::WriteOnly);
        QVERIFY_THROWS_EXCEPTION(EErroreIO, TSchemaSchedina().ScriviSuFile(guasto));
    }
};

// Starts only a QCoreApplication, so these tests run without a display and must not create
// widgets.
QTEST_GUILESS_MAIN(TestSchemi)
#include "tst_schemi.moc"
