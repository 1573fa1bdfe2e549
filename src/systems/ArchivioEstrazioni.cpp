#include "ArchivioEstrazioni.h"

#include "base/CartelleUtente.h"
#include "base/Lingua.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>
#include <map>

namespace {

const QString FormatoData = QStringLiteral("yyyy-MM-dd");
// How often an import tells its progress.
constexpr int PassoAvanzamento = 256;

std::atomic<int> connessioni{0};

// SQLite's own codes for a file that is not a database or whose pages are damaged.
bool ErroreDiDanno(const QSqlError& errore) {
    const QString codice = errore.nativeErrorCode();
    return codice == QStringLiteral("11") || codice == QStringLiteral("26");
}

// What is wrong with a damaged file, in the program's words.
QString MotivoDanno(const QSqlError& errore) {
    return errore.nativeErrorCode() == QStringLiteral("26")
               ? Traduci(QStringLiteral("il file non è un archivio di estrazioni"))
               : Traduci(QStringLiteral("il contenuto del file è rovinato"));
}

QString TestoNumeri(const TEstrazione& e) {
    return e.TestoNumeri();
}

// The draw of a row; nothing when the row does not hold one of K numbers.
std::optional<TEstrazione> DaRiga(const QSqlQuery& q, int K) {
    TEstrazione e;
    e.Data = QDate::fromString(q.value(0).toString(), FormatoData);
    e.NumeroAnno = q.value(1).isNull() ? 0 : q.value(1).toInt();
    const QStringList numeri = q.value(2).toString().split(u' ', Qt::SkipEmptyParts);
    if (numeri.size() != K || K > TEstrazione::MassimoNumeri)
        return std::nullopt;
    for (int k = 0; k < K; ++k) {
        bool ok = false;
        const int n = numeri[k].toInt(&ok);
        if (!ok || n < 1 || n > 90)
            return std::nullopt;
        e.Numeri[std::size_t(k)] = static_cast<quint8>(n);
    }
    e.Quanti = K;
    e.Extra = q.value(3).isNull() ? 0 : q.value(3).toInt();
    if (!EstrazioneValida(e, K))
        return std::nullopt;
    return e;
}

// Binds the fields of a draw to :gioco, :data, :numero, :numeri, :extra.
void Lega(QSqlQuery& q, int K, const TEstrazione& e) {
    q.bindValue(QStringLiteral(":gioco"), K);
    q.bindValue(QStringLiteral(":data"), e.Data.toString(FormatoData));
    q.bindValue(QStringLiteral(":numero"),
                e.NumeroAnno > 0 ? QVariant(e.NumeroAnno) : QVariant(QMetaType::fromType<int>()));
    q.bindValue(QStringLiteral(":numeri"), TestoNumeri(e));
    q.bindValue(QStringLiteral(":extra"),
                e.Extra > 0 ? QVariant(e.Extra) : QVariant(QMetaType::fromType<int>()));
}

// A file set aside: "<name>-danneggiato-<when>.<ext>", with its log files beside it.
QString Accantona(const QString& percorso) {
    const QFileInfo info(percorso);
    const QString quando = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString nuovo;
    for (int n = 0;; ++n) {
        nuovo = info.absolutePath() + u'/' + info.completeBaseName() +
                QStringLiteral("-danneggiato-") + quando +
                (n > 0 ? QStringLiteral("-") + QString::number(n) : QString()) + u'.' +
                info.suffix();
        if (!QFileInfo::exists(nuovo))
            break;
    }
    if (!QFile::rename(percorso, nuovo))
        return {};
    for (const char* coda : {"-wal", "-shm"})
        if (QFileInfo::exists(percorso + QLatin1String(coda)))
            QFile::rename(percorso + QLatin1String(coda), nuovo + QLatin1String(coda));
    return nuovo;
}

} // namespace

QString TArchivioEstrazioni::PercorsoPredefinito() {
    return PercorsoDatiUtente(QStringLiteral("estrazioni.db"));
}

TArchivioEstrazioni::TArchivioEstrazioni(const QString& percorso)
    : percorso_(percorso),
      connessione_(QStringLiteral("archivio-") + QString::number(++connessioni)) {
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        throw EErroreArchivio(
            Traduci(QStringLiteral(
                "Impossibile aprire l'archivio delle estrazioni: manca il modulo SQLite di Qt")) +
            u'.');
    bool danneggiato = false;
    QString motivo;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connessione_);
        db.setDatabaseName(percorso_);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        try {
            Prepara();
        } catch (const EArchivioDanneggiato& e) {
            danneggiato = true;
            motivo = e.Messaggio();
        } catch (...) {
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(connessione_);
            throw;
        }
        if (danneggiato)
            db.close();
    }
    if (!danneggiato)
        return;
    QSqlDatabase::removeDatabase(connessione_);
    const QString accantonato = Accantona(percorso_);
    if (accantonato.isEmpty())
        throw EErroreArchivio(Traduci(QStringLiteral("L'archivio delle estrazioni è danneggiato e "
                                                     "non è stato possibile metterlo da parte: %1"))
                                  .arg(percorso_));
    throw EArchivioDanneggiato(
        Traduci(QStringLiteral("L'archivio delle estrazioni è danneggiato (%1). Il file è stato "
                               "conservato come %2 e non verrà più usato."))
            .arg(motivo, accantonato),
        accantonato);
}

TArchivioEstrazioni::~TArchivioEstrazioni() {
    if (!QSqlDatabase::contains(connessione_))
        return;
    {
        QSqlDatabase db = QSqlDatabase::database(connessione_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connessione_);
}

void TArchivioEstrazioni::Fallito(const QString& cosa) const {
    throw EErroreArchivio(cosa + QStringLiteral(": ") + percorso_);
}

void TArchivioEstrazioni::Prepara() {
    QSqlDatabase db = QSqlDatabase::database(connessione_, false);
    if (!db.open()) {
        if (ErroreDiDanno(db.lastError()))
            throw EArchivioDanneggiato(MotivoDanno(db.lastError()), {});
        Fallito(Traduci(QStringLiteral("Impossibile aprire l'archivio delle estrazioni")));
    }
    QSqlQuery q(db);
    // The first read of the file finds out whether it is a database at all.
    if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
        if (ErroreDiDanno(q.lastError()))
            throw EArchivioDanneggiato(MotivoDanno(q.lastError()), {});
        Fallito(Traduci(QStringLiteral("Impossibile aprire l'archivio delle estrazioni")));
    }
    if (!q.next() || q.value(0).toString() != QStringLiteral("ok"))
        throw EArchivioDanneggiato(Traduci(QStringLiteral("il contenuto del file è rovinato")), {});
    q.finish();
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        Fallito(Traduci(QStringLiteral("Impossibile aprire l'archivio delle estrazioni")));
    const int versione = q.value(0).toInt();
    q.finish();
    if (versione > VersioneSchema)
        Fallito(Traduci(QStringLiteral(
            "L'archivio delle estrazioni è stato scritto da una versione più recente "
            "del programma")));
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !q.next() ||
        q.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0)
        Fallito(Traduci(QStringLiteral("Impossibile aprire l'archivio delle estrazioni")));
    q.finish();
    q.exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    if (versione < VersioneSchema)
        Migra(versione);
    // A file of ours has the table as we made it.
    if (!q.exec(
            QStringLiteral("SELECT gioco, data, numero, numeri, extra FROM estrazioni LIMIT 1")))
        throw EArchivioDanneggiato(
            Traduci(QStringLiteral("la tabella delle estrazioni manca o è alterata")), {});
}

void TArchivioEstrazioni::Migra(int da) {
    QSqlDatabase db = QSqlDatabase::database(connessione_, false);
    if (!db.transaction())
        Fallito(Traduci(QStringLiteral("Impossibile scrivere nell'archivio delle estrazioni")));
    QSqlQuery q(db);
    bool fatto = true;
    if (da < 1) {
        // A file with tables of its own that are not ours is not an archive of ours.
        if (q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'")) &&
            q.next() && q.value(0).toInt() > 0) {
            db.rollback();
            throw EArchivioDanneggiato(
                Traduci(QStringLiteral("il file non è un archivio di estrazioni")), {});
        }
        q.finish();
        fatto = q.exec(QStringLiteral("CREATE TABLE estrazioni ("
                                      " gioco INTEGER NOT NULL,"
                                      " data TEXT NOT NULL,"
                                      " numero INTEGER,"
                                      " numeri TEXT NOT NULL,"
                                      " extra INTEGER,"
                                      " PRIMARY KEY (gioco, data))"));
    }
    // Later versions add their steps here, each from the one before.
    fatto = fatto && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(VersioneSchema));
    if (!fatto || !db.commit()) {
        db.rollback();
        Fallito(Traduci(QStringLiteral("Impossibile scrivere nell'archivio delle estrazioni")));
    }
}

std::vector<TEstrazione> TArchivioEstrazioni::Estrazioni(int K, QDate dal, QDate al) const {
    QSqlDatabase db = QSqlDatabase::database(connessione_, false);
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT data, numero, numeri, extra FROM estrazioni"
                             " WHERE gioco = :gioco AND data >= :dal AND data <= :al"
                             " ORDER BY data"));
    q.bindValue(QStringLiteral(":gioco"), K);
    q.bindValue(QStringLiteral(":dal"),
                dal.isValid() ? dal.toString(FormatoData) : QStringLiteral("0000-00-00"));
    q.bindValue(QStringLiteral(":al"),
                al.isValid() ? al.toString(FormatoData) : QStringLiteral("9999-99-99"));
    if (!q.exec())
        Fallito(Traduci(QStringLiteral("Impossibile leggere l'archivio delle estrazioni")));
    std::vector<TEstrazione> estrazioni;
    while (q.next())
        if (const std::optional<TEstrazione> e = DaRiga(q, K))
            estrazioni.push_back(*e);
    return estrazioni;
}

qint64 TArchivioEstrazioni::Conta(int K) const {
    QSqlQuery q(QSqlDatabase::database(connessione_, false));
    q.prepare(QStringLiteral("SELECT count(*) FROM estrazioni WHERE gioco = :gioco"));
    q.bindValue(QStringLiteral(":gioco"), K);
    if (!q.exec() || !q.next())
        Fallito(Traduci(QStringLiteral("Impossibile leggere l'archivio delle estrazioni")));
    return q.value(0).toLongLong();
}

QDate TArchivioEstrazioni::PrimaData(int K) const {
    QSqlQuery q(QSqlDatabase::database(connessione_, false));
    q.prepare(QStringLiteral("SELECT min(data) FROM estrazioni WHERE gioco = :gioco"));
    q.bindValue(QStringLiteral(":gioco"), K);
    if (!q.exec() || !q.next())
        Fallito(Traduci(QStringLiteral("Impossibile leggere l'archivio delle estrazioni")));
    return QDate::fromString(q.value(0).toString(), FormatoData);
}

QDate TArchivioEstrazioni::UltimaData(int K) const {
    QSqlQuery q(QSqlDatabase::database(connessione_, false));
    q.prepare(QStringLiteral("SELECT max(data) FROM estrazioni WHERE gioco = :gioco"));
    q.bindValue(QStringLiteral(":gioco"), K);
    if (!q.exec() || !q.next())
        Fallito(Traduci(QStringLiteral("Impossibile leggere l'archivio delle estrazioni")));
    return QDate::fromString(q.value(0).toString(), FormatoData);
}

TEsitoImportazione TArchivioEstrazioni::Importa(int K, const std::vector<TEstrazione>& estrazioni,
                                                const std::function<bool(int)>& avanzamento) {
    for (const TEstrazione& e : estrazioni)
        if (!EstrazioneValida(e, K))
            Fallito(Traduci(QStringLiteral("Estrazione non valida")));
    // What the archive holds already, by date.
    std::map<QDate, TEstrazione> presenti;
    for (const TEstrazione& e : Estrazioni(K))
        presenti.emplace(e.Data, e);

    QSqlDatabase db = QSqlDatabase::database(connessione_, false);
    if (!db.transaction())
        Fallito(Traduci(QStringLiteral("Impossibile scrivere nell'archivio delle estrazioni")));
    TEsitoImportazione esito;
    QSqlQuery q(db);
    bool fatto =
        q.prepare(QStringLiteral("INSERT INTO estrazioni (gioco, data, numero, numeri, extra)"
                                 " VALUES (:gioco, :data, :numero, :numeri, :extra)"));
    for (std::size_t i = 0; fatto && i < estrazioni.size(); ++i) {
        if (avanzamento && i % PassoAvanzamento == 0 && !avanzamento(static_cast<int>(i))) {
            db.rollback();
            return {0, 0, 0, true};
        }
        const TEstrazione& e = estrazioni[i];
        const auto [posto, nuova] = presenti.try_emplace(e.Data, e);
        if (!nuova) {
            ++esito.GiaPresenti;
            // An extra number known on one side only does not make another draw.
            const TEstrazione& presente = posto->second;
            esito.Diverse += presente.Numeri != e.Numeri ||
                             (presente.Extra != 0 && e.Extra != 0 && presente.Extra != e.Extra);
            continue;
        }
        Lega(q, K, e);
        fatto = q.exec();
        ++esito.Aggiunte;
    }
    if (fatto && avanzamento && !avanzamento(static_cast<int>(estrazioni.size()))) {
        db.rollback();
        return {0, 0, 0, true};
    }
    q.finish();
    if (!fatto || !db.commit()) {
        db.rollback();
        Fallito(Traduci(QStringLiteral("Impossibile scrivere nell'archivio delle estrazioni")));
    }
    return esito;
}

void TArchivioEstrazioni::Aggiungi(int K, const TEstrazione& estrazione) {
    if (!EstrazioneValida(estrazione, K))
        Fallito(Traduci(QStringLiteral("Estrazione non valida")));
    QSqlDatabase db = QSqlDatabase::database(connessione_, false);
    if (!db.transaction())
        Fallito(Traduci(QStringLiteral("Impossibile scrivere nell'archivio delle estrazioni")));
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO estrazioni (gioco, data, numero, numeri, extra)"
                             " VALUES (:gioco, :data, :numero, :numeri, :extra)"));
    Lega(q, K, estrazione);
    if (!q.exec()) {
        db.rollback();
        throw EErroreArchivio(Traduci(QStringLiteral("L'archivio ha già un'estrazione del %1."))
                                  .arg(estrazione.Data.toString(QStringLiteral("dd/MM/yyyy"))));
    }
    q.finish();
    if (!db.commit()) {
        db.rollback();
        Fallito(Traduci(QStringLiteral("Impossibile scrivere nell'archivio delle estrazioni")));
    }
}

void TArchivioEstrazioni::Correggi(int K, QDate vecchiaData, const TEstrazione& nuova) {
    if (!EstrazioneValida(nuova, K))
        Fallito(Traduci(QStringLiteral("Estrazione non valida")));
    QSqlDatabase db = QSqlDatabase::database(connessione_, false);
    if (!db.transaction())
        Fallito(Traduci(QStringLiteral("Impossibile scrivere nell'archivio delle estrazioni")));
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM estrazioni WHERE gioco = :gioco AND data = :data"));
    q.bindValue(QStringLiteral(":gioco"), K);
    q.bindValue(QStringLiteral(":data"), vecchiaData.toString(FormatoData));
    bool fatto = q.exec();
    q.finish();
    fatto = fatto &&
            q.prepare(QStringLiteral("INSERT INTO estrazioni (gioco, data, numero, numeri, extra)"
                                     " VALUES (:gioco, :data, :numero, :numeri, :extra)"));
    if (fatto) {
        Lega(q, K, nuova);
        if (!q.exec()) {
            db.rollback();
            throw EErroreArchivio(Traduci(QStringLiteral("L'archivio ha già un'estrazione del %1."))
                                      .arg(nuova.Data.toString(QStringLiteral("dd/MM/yyyy"))));
        }
        q.finish();
    }
    if (!fatto || !db.commit()) {
        db.rollback();
        Fallito(Traduci(QStringLiteral("Impossibile scrivere nell'archivio delle estrazioni")));
    }
}

void TArchivioEstrazioni::Cancella(int K, QDate data) {
    QSqlDatabase db = QSqlDatabase::database(connessione_, false);
    if (!db.transaction())
        Fallito(Traduci(QStringLiteral("Impossibile scrivere nell'archivio delle estrazioni")));
    QSqlQuery q(db);
    q.prepare(QStringLiteral("DELETE FROM estrazioni WHERE gioco = :gioco AND data = :data"));
    q.bindValue(QStringLiteral(":gioco"), K);
    q.bindValue(QStringLiteral(":data"), data.toString(FormatoData));
    const bool fatto = q.exec();
    q.finish();
    if (!fatto || !db.commit()) {
        db.rollback();
        Fallito(Traduci(QStringLiteral("Impossibile scrivere nell'archivio delle estrazioni")));
    }
}
