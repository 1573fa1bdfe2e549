#pragma once

#include "Estrazioni.h"
#include "base/ErroreProgramma.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

// The archive could not be opened or written; the text says why, in the program's words.
class EErroreArchivio : public EErroreProgramma {
public:
    using EErroreProgramma::EErroreProgramma;
};

// The archive's file was damaged: it was set aside under another name (Accantonato) and
// nothing was created in its place.
class EArchivioDanneggiato : public EErroreArchivio {
public:
    EArchivioDanneggiato(QString messaggio, QString accantonato)
        : EErroreArchivio(std::move(messaggio)), Accantonato(std::move(accantonato)) {}
    QString Accantonato;
};

// What an import did.
struct TEsitoImportazione {
    int Aggiunte = 0;
    // Draws whose date the archive already held: skipped. Diverse of them held other numbers
    // than the archive's (or another extra number), which were kept.
    int GiaPresenti = 0;
    int Diverse = 0;
    bool Interrotta = false; // stopped by the player: nothing was written
};

// The archive of past draws: one SQLite database, a table of draws unique on the kind of game
// (K) and the date, in write-ahead logging; each import or edit is one transaction, so a
// failure or a killed program leaves the archive as it was before it.
class TArchivioEstrazioni {
public:
    // The version of the tables this program writes; an older archive is brought up to it
    // when opened.
    static constexpr int VersioneSchema = 1;

    // Opens the archive at the path, creating it when the file is missing. A file that is
    // not a sound archive is set aside and EArchivioDanneggiato raised; one written by a
    // later program, or that cannot be opened, raises EErroreArchivio and is left alone.
    explicit TArchivioEstrazioni(const QString& percorso);
    ~TArchivioEstrazioni();
    TArchivioEstrazioni(const TArchivioEstrazioni&) = delete;
    TArchivioEstrazioni& operator=(const TArchivioEstrazioni&) = delete;

    // The archive file of the user: "estrazioni.db" in the user's data folder.
    static QString PercorsoPredefinito();

    const QString& Percorso() const { return percorso_; }

    // The draws of a game from dal to al (both included; an invalid date sets no bound),
    // oldest first.
    std::vector<TEstrazione> Estrazioni(int K, QDate dal = {}, QDate al = {}) const;
    qint64 Conta(int K) const;
    // The first and last date of a game's draws; invalid dates when there is none.
    QDate PrimaData(int K) const;
    QDate UltimaData(int K) const;

    // Adds the draws that are new in one transaction. The progress is told every few draws
    // with how many were handled; when it answers false the transaction is dropped and
    // nothing is written. Every draw must be valid for K (EErroreArchivio otherwise, nothing
    // written).
    TEsitoImportazione Importa(int K, const std::vector<TEstrazione>& estrazioni,
                               const std::function<bool(int fatte)>& avanzamento = {});

    // One draw added, replaced (the one of the old date) or deleted, each a transaction.
    // Adding or moving a draw onto a date that holds one raises EErroreArchivio.
    void Aggiungi(int K, const TEstrazione& estrazione);
    void Correggi(int K, QDate vecchiaData, const TEstrazione& nuova);
    void Cancella(int K, QDate data);

private:
    void Prepara();
    void Migra(int da);
    [[noreturn]] void Fallito(const QString& cosa) const;

    QString percorso_;
    QString connessione_;
};
