#pragma once

#include "Catalogo.h"
#include "Colonne.h"
#include "Combinazione.h"
#include "Condizioni.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <optional>

// A play of explicit combinations ("*.Tnc"): a conditioned play or a play with key numbers,
// saved with what it came from (the game, the catalogue system, the player's numbers, the keys,
// the conditions) and the combinations themselves. The format is described in
// docs/giocata-condizionata.md; it starts with a signature and a version, and every length and
// count in it is checked before it is used.
struct TGiocataCondizionata {
    static constexpr char Firma[8] = {'T', 'N', 'M', 'C', 'O', 'N', 'D', '\x1a'};
    static constexpr quint32 VersioneFormato = 1;
    static constexpr int ByteNome = 256;
    // Offset of the conditions' length: signature, version, K, keys, system name, numbers.
    static constexpr int ByteTestata = 8 + 4 + 4 + 4 + ByteNome + TCombinazione::ByteSuFile;
    static constexpr qint64 CombinazioniMassime = 50'000'000;

    qint32 K = 6;        // numbers a combination: 5, 6 or 7 (the game Pick K)
    qint32 Fissi = 0;    // key numbers: the first Fissi of Numeri, 0 to K - 5
    QString NomeSistema; // the catalogue system it was developed from, game K - Fissi; may be empty
    TCombinazione Numeri;   // the player's numbers, K to 90 of them, different, 1 to 90
    TCondizioni Condizioni; // the conditions that cut the play; none for a plain play with keys
};

// True when the bytes start as a play of explicit combinations does (the seed's play files
// never do: they start with the version 100).
bool HaFirmaGiocataCondizionata(const QByteArray& inizio);

// Writes the play and its combinations; false when a write transfers less than asked. An
// operating-system failure raises EErroreIO.
bool ScriviGiocataCondizionata(QIODevice& file, const TGiocataCondizionata& giocata,
                               const TListaColonne& colonne);

// Reads a whole file from its start. On success fills `giocata` and `colonne` and gives
// nothing; otherwise gives the reason in the program's words and leaves both as they were. An
// operating-system failure raises EErroreIO, also with both unchanged.
std::optional<QString> LeggiGiocataCondizionata(QIODevice& file, TGiocataCondizionata& giocata,
                                                TListaColonne& colonne);

// Saves the play and its combinations into the file through a save file, so that a failed save
// leaves the file as it was: false when anything of it could not be written.
bool SalvaFileGiocataCondizionata(const QString& file, const TGiocataCondizionata& giocata,
                                  const TListaColonne& colonne);

// True when the file starts as a play of explicit combinations does; false too when it cannot
// be read.
bool FileGiocataCondizionata(const QString& file);

// Reads the play file: a failure of the disk raises EErroreIO with "Errore durante il caricamento
// del file.", a file that is not sound EErroreIO with its reason; both leave `giocata` and
// `colonne` as they were.
void CaricaFileGiocataCondizionata(const QString& file, TGiocataCondizionata& giocata,
                                   TListaColonne& colonne);

// The same for a window of game K (the draw check, the test on the archive): a play of another
// game raises EErroreIO with "La giocata è di un altro tipo di sistemi.".
void CaricaGiocataCondizionataDelGioco(const QString& file, int K, TGiocataCondizionata& giocata,
                                       TListaColonne& colonne);

// The name a window gives a play of explicit combinations: its system's, marked when conditions
// cut it; a conditioned play of no system is "Giocata condizionata".
QString NomeGiocataCondizionata(const QString& nomeSistema, bool condizionata);

// What the play still guarantees, with all its keys drawn: the system's guarantee with its keys
// when no condition cut it, else nothing (what is left the conditions window counts).
std::optional<TGaranziaSistema> GaranziaGiocataCondizionata(const TGiocataCondizionata& giocata);
