#include "systems/ArchivioEstrazioni.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>

namespace {

// Draws of K numbers every other day from a date, numbers from a seed.
std::vector<TEstrazione> Estrazioni(int quante, QDate da = {2010, 1, 2}, unsigned seme = 1,
                                    int K = 6) {
    std::mt19937 caso(seme);
    std::vector<TEstrazione> estrazioni;
    for (int i = 0; i < quante; ++i) {
        std::set<int> numeri;
        while (int(numeri.size()) < K)
            numeri.insert(int(caso() % 90) + 1);
        TEstrazione e;
        e.Data = da.addDays(2 * i);
        for (int n : numeri)
            e.Numeri[std::size_t(e.Quanti++)] = static_cast<quint8>(n);
        e.NumeroAnno = i % 3 ? i % 150 + 1 : 0;
        for (int x = 1; e.Extra == 0 && i % 2; ++x)
            if (!numeri.count(x * 7 % 90 + 1))
                e.Extra = x * 7 % 90 + 1;
        estrazioni.push_back(e);
    }
    return estrazioni;
}

QByteArray Contenuto(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The child of the kill test: a large import that stops half way and waits to be killed.
int ImportaEAttendi(const QString& percorso) {
    TArchivioEstrazioni archivio(percorso);
    archivio.Importa(6, Estrazioni(20000, {1950, 1, 1}, 9), [](int fatte) {
        if (fatte >= 10000) {
            std::puts("a metà");
            std::fflush(stdout);
            QThread::sleep(60);
        }
        return true;
    });
    return 0;
}

} // namespace

class TestArchivio : public QObject {
    Q_OBJECT
private slots:
    // A new archive: the table, the schema's version, the write-ahead log.
    void nuovo() {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath("estrazioni.db");
        {
            TArchivioEstrazioni archivio(percorso);
            QCOMPARE(archivio.Conta(6), qint64(0));
            QVERIFY(!archivio.PrimaData(6).isValid());
        }
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "verifica");
        db.setDatabaseName(percorso);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec("PRAGMA user_version") && q.next());
        QCOMPARE(q.value(0).toInt(), TArchivioEstrazioni::VersioneSchema);
        QVERIFY(q.exec("PRAGMA journal_mode") && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("wal"));
        q.finish();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("verifica");
    }

    // An import: the draws back as they went in, per game, in a date range; a second import
    // of the same draws adds none and counts those whose numbers differ.
    void importaERileggi() {
        QTemporaryDir cartella;
        TArchivioEstrazioni archivio(cartella.filePath("estrazioni.db"));
        const std::vector<TEstrazione> sei = Estrazioni(300);
        const std::vector<TEstrazione> cinque = Estrazioni(40, {2010, 1, 2}, 2, 5);
        int ultimo = -1;
        TEsitoImportazione esito = archivio.Importa(6, sei, [&](int fatte) {
            ultimo = fatte;
            return true;
        });
        QCOMPARE(ultimo, 300);
        QCOMPARE(esito.Aggiunte, 300);
        QCOMPARE(archivio.Importa(5, cinque).Aggiunte, 40);
        QCOMPARE(archivio.Estrazioni(6), sei);
        QCOMPARE(archivio.Estrazioni(5), cinque);
        QCOMPARE(archivio.Conta(7), qint64(0));
        QCOMPARE(archivio.PrimaData(6), sei.front().Data);
        QCOMPARE(archivio.UltimaData(6), sei.back().Data);

        const std::vector<TEstrazione> intervallo =
            archivio.Estrazioni(6, sei[10].Data, sei[20].Data);
        QCOMPARE(intervallo, std::vector<TEstrazione>(sei.begin() + 10, sei.begin() + 21));
        QCOMPARE(archivio.Estrazioni(6, sei[299].Data.addDays(1)).size(), std::size_t(0));

        std::vector<TEstrazione> ancora(sei.begin(), sei.begin() + 50);
        ancora[7] = Estrazioni(1, ancora[7].Data, 99).front(); // the same date, other numbers
        QVERIFY(ancora[7].Numeri != sei[7].Numeri);
        // The same numbers with an extra the archive lacks are the same draw; with another
        // extra than the archive's, a different one.
        auto altroExtra = [](const TEstrazione& e) {
            for (int x = 1;; ++x)
                if (x != e.Extra && std::find(e.Numeri.begin(), e.Numeri.begin() + e.Quanti, x) ==
                                        e.Numeri.begin() + e.Quanti)
                    return x;
        };
        QCOMPARE(sei[8].Extra, 0);
        QVERIFY(sei[9].Extra != 0);
        ancora[8].Extra = altroExtra(ancora[8]);
        ancora[9].Extra = altroExtra(ancora[9]);
        ancora.push_back(Estrazioni(1, {2030, 1, 1}).front());
        esito = archivio.Importa(6, ancora);
        QCOMPARE(esito.Aggiunte, 1);
        QCOMPARE(esito.GiaPresenti, 50);
        QCOMPARE(esito.Diverse, 2);
        QCOMPARE(archivio.Conta(6), qint64(301));
        QCOMPARE(archivio.Estrazioni(6, sei[7].Data, sei[7].Data).front(), sei[7]); // kept
    }

    // An import stopped half way, or holding a draw that is not valid, writes nothing.
    void importaInterrotta() {
        QTemporaryDir cartella;
        TArchivioEstrazioni archivio(cartella.filePath("estrazioni.db"));
        archivio.Importa(6, Estrazioni(10));
        const std::vector<TEstrazione> prima = archivio.Estrazioni(6);
        const TEsitoImportazione esito = archivio.Importa(6, Estrazioni(5000, {1990, 1, 1}),
                                                          [](int fatte) { return fatte < 2500; });
        QVERIFY(esito.Interrotta);
        QCOMPARE(archivio.Estrazioni(6), prima);

        std::vector<TEstrazione> guasta = Estrazioni(20, {1980, 1, 1});
        guasta[15].Numeri[0] = 0;
        QVERIFY_THROWS_EXCEPTION(EErroreArchivio, archivio.Importa(6, guasta));
        QCOMPARE(archivio.Estrazioni(6), prima);
    }

    // A program killed in the middle of a large import leaves the archive as it was.
    void importaUccisa() {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath("estrazioni.db");
        std::vector<TEstrazione> prima;
        {
            TArchivioEstrazioni archivio(percorso);
            archivio.Importa(6, Estrazioni(100, {2020, 1, 1}));
            prima = archivio.Estrazioni(6);
        }
        QProcess figlio;
        figlio.start(QCoreApplication::applicationFilePath(), {"--importa-e-attendi", percorso});
        QVERIFY(figlio.waitForStarted());
        QByteArray uscita;
        while (!uscita.contains("a metà") && figlio.waitForReadyRead(30000))
            uscita += figlio.readAllStandardOutput();
        QVERIFY2(uscita.contains("a metà"), figlio.readAllStandardError().constData());
        figlio.kill(); // SIGKILL
        QVERIFY(figlio.waitForFinished());
        QCOMPARE(figlio.exitStatus(), QProcess::CrashExit);

        TArchivioEstrazioni archivio(percorso);
        QCOMPARE(archivio.Estrazioni(6), prima);
        QCOMPARE(archivio.Conta(6), qint64(100));
        // And the archive still takes an import.
        QCOMPARE(archivio.Importa(6, Estrazioni(10, {1990, 1, 1})).Aggiunte, 10);
    }

    // A damaged file is set aside whole under another name and reported; the next opening
    // makes a new, empty archive.
    // The reason is the program's own.
    void danneggiato_data() {
        QTest::addColumn<QByteArray>("contenuto");
        QTest::addColumn<QString>("motivo");
        const QString nonArchivio = QStringLiteral("il file non è un archivio di estrazioni");
        const QString rovinato = QStringLiteral("il contenuto del file è rovinato");
        QTest::newRow("not a database")
            << QByteArray("questo non è un archivio\n").repeated(200) << nonArchivio;
        QByteArray pagine(8192, '\x5a');
        pagine.replace(0, 16, QByteArray("SQLite format 3\0", 16));
        QTest::newRow("a database's header, pages of noise") << pagine << nonArchivio;
        // An archive of ours cut short, as a full disk or a copy broken off leaves it.
        QTemporaryDir cartella;
        {
            TArchivioEstrazioni archivio(cartella.filePath("intero.db"));
            archivio.Importa(6, Estrazioni(3000));
        }
        const QByteArray intero = Contenuto(cartella.filePath("intero.db"));
        QTest::newRow("an archive cut short") << intero.left(intero.size() / 2) << rovinato;
    }
    void danneggiato() {
        QFETCH(QByteArray, contenuto);
        QFETCH(QString, motivo);
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath("estrazioni.db");
        {
            QFile file(percorso);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contenuto);
        }
        QString accantonato;
        try {
            TArchivioEstrazioni archivio(percorso);
            QFAIL("a damaged archive opened");
        } catch (const EArchivioDanneggiato& e) {
            accantonato = e.Accantonato;
            QVERIFY(e.Messaggio().contains(QStringLiteral("danneggiato")));
            QVERIFY2(e.Messaggio().contains(QStringLiteral("danneggiato (%1)").arg(motivo)),
                     qPrintable(e.Messaggio()));
            QVERIFY(e.Messaggio().contains(accantonato));
        }
        QVERIFY(!QFileInfo::exists(percorso));
        QCOMPARE(Contenuto(accantonato), contenuto);
        QVERIFY(QFileInfo(accantonato).fileName().startsWith("estrazioni-danneggiato-"));
        TArchivioEstrazioni nuovo(percorso);
        QCOMPARE(nuovo.Conta(6), qint64(0));
    }

    // A database of another program is not taken for ours: set aside as well.
    void databaseAltrui() {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath("estrazioni.db");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "altrui");
            db.setDatabaseName(percorso);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec("CREATE TABLE clienti (nome TEXT)"));
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase("altrui");
        QVERIFY_THROWS_EXCEPTION(EArchivioDanneggiato, TArchivioEstrazioni{percorso});
        QVERIFY(!QFileInfo::exists(percorso));
    }

    // An archive of a later program is refused and left as it is; an empty database of
    // version 0 is brought up to this one.
    void versioni() {
        QTemporaryDir cartella;
        const QString recente = cartella.filePath("recente.db");
        const QString vuoto = cartella.filePath("vuoto.db");
        for (const auto& [percorso, versione] : {std::pair{recente, 99}, std::pair{vuoto, 0}}) {
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "versione");
                db.setDatabaseName(percorso);
                QVERIFY(db.open());
                QSqlQuery q(db);
                QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = %1").arg(versione)));
                q.finish();
                db.close();
            }
            QSqlDatabase::removeDatabase("versione");
        }
        const QByteArray prima = Contenuto(recente);
        try {
            TArchivioEstrazioni archivio(recente);
            QFAIL("a later archive opened");
        } catch (const EArchivioDanneggiato&) {
            QFAIL("a later archive set aside");
        } catch (const EErroreArchivio& e) {
            QVERIFY(e.Messaggio().contains(QStringLiteral("più recente")));
        }
        QCOMPARE(Contenuto(recente), prima);

        TArchivioEstrazioni migrato(vuoto);
        QCOMPARE(migrato.Importa(6, Estrazioni(3)).Aggiunte, 3);
    }

    // Adding, correcting and deleting one draw; a date that holds a draw takes no other.
    void modifiche() {
        QTemporaryDir cartella;
        TArchivioEstrazioni archivio(cartella.filePath("estrazioni.db"));
        const std::vector<TEstrazione> tre = Estrazioni(3);
        archivio.Importa(6, tre);
        TEstrazione nuova = Estrazioni(1, {2011, 5, 5}, 4).front();
        archivio.Aggiungi(6, nuova);
        QCOMPARE(archivio.Conta(6), qint64(4));
        QVERIFY_THROWS_EXCEPTION(EErroreArchivio, archivio.Aggiungi(6, nuova));

        TEstrazione corretta = nuova;
        corretta.Data = QDate(2011, 5, 6);
        corretta.NumeroAnno = 42;
        archivio.Correggi(6, nuova.Data, corretta);
        QCOMPARE(archivio.Estrazioni(6).back(), corretta);
        // Onto the date of another draw: refused, both kept.
        TEstrazione sopra = corretta;
        sopra.Data = tre[1].Data;
        QVERIFY_THROWS_EXCEPTION(EErroreArchivio, archivio.Correggi(6, corretta.Data, sopra));
        QCOMPARE(archivio.Conta(6), qint64(4));
        QCOMPARE(archivio.Estrazioni(6).back(), corretta);
        QCOMPARE(archivio.Estrazioni(6)[1], tre[1]);

        archivio.Cancella(6, tre[0].Data);
        QCOMPARE(archivio.Estrazioni(6), (std::vector<TEstrazione>{tre[1], tre[2], corretta}));
        TEstrazione guasta = nuova;
        guasta.Extra = guasta.Numeri[0];
        QVERIFY_THROWS_EXCEPTION(EErroreArchivio, archivio.Aggiungi(6, guasta));
    }

    // A file of 10,000 draws made here, read and imported whole, then exported and read back.
    void diecimila() {
        QTemporaryDir cartella;
        const std::vector<TEstrazione> estrazioni = Estrazioni(10000, {1960, 1, 1}, 3);
        const QByteArray file = TestoCsvEstrazioni(estrazioni, 6);
        const TLetturaEstrazioni lettura = LeggiEstrazioni(file, 6);
        QVERIFY(lettura.Scartate.empty());
        QCOMPARE(lettura.Estrazioni.size(), std::size_t(10000));
        TArchivioEstrazioni archivio(cartella.filePath("estrazioni.db"));
        QCOMPARE(archivio.Importa(6, lettura.Estrazioni).Aggiunte, 10000);
        const std::vector<TEstrazione> lette = archivio.Estrazioni(6);
        QCOMPARE(lette, estrazioni);
        QCOMPARE(TestoCsvEstrazioni(lette, 6), file);
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication applicazione(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "--importa-e-attendi") == 0)
        return ImportaEAttendi(QString::fromLocal8Bit(argv[2]));
    TestArchivio prova;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&prova, argc, argv);
}

#include "tst_archivio.moc"
