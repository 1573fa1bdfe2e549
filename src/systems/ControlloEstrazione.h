#pragma once

#include "Catalogo.h"
#include "Colonne.h"
#include "Combinazione.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

// A play checked against the drawn numbers.
struct TEsitoEstrazione {
    // Combinazioni[h]: how many combinations hold exactly h of the drawn numbers.
    std::array<qint64, 11> Combinazioni{};
    // The places in the list (from 0) of the combinations that hold at least Minimo of them.
    std::vector<qint32> Vincenti;
    // How many drawn numbers each of them holds, in the same order.
    std::vector<quint8> PresiVincenti;
    int Minimo = 2;
    // How many of the player's own numbers were drawn.
    int NumeriGiocatoreEstratti = 0;
    // The most drawn numbers any combination holds.
    int Migliore() const;
};

// The drawn numbers as the check looks them up: one flag for each value a place can hold
// (1 to 255); values outside that range are never drawn.
using TNumeriEstratti = std::array<bool, 256>;
TNumeriEstratti SegnaEstratti(const std::vector<int>& estratti);

// How many of the drawn numbers a combination holds: each drawn number counts once, however
// many of its places hold it (a system file may repeat a position within a record), so a
// combination never holds more numbers than were drawn. It ends at its first empty place.
int NumeriPresi(const TColonna& colonna, const TNumeriEstratti& estratto);

// Counts, for every combination of the list, how many of the drawn numbers it holds.
TEsitoEstrazione ControllaEstrazione(const TListaColonne& colonne, const std::vector<int>& estratti,
                                     const TCombinazione& numeriGiocatore, int minimo = 2);

// The verdict on a system that states a guarantee: it has broken it when at least m of the
// player's numbers were drawn and no combination holds t of them.
bool GaranziaNonRispettata(const TEsitoEstrazione& esito,
                           const std::optional<TGaranziaSistema>& garanzia);

// A play to check: the system's file in its game's catalogue, its name there, and the
// player's numbers.
struct TGiocata {
    QString Percorso;
    QString NomeSistema;
    TCombinazione Numeri;
};

// Reads a play file for the draw check of game K as the main window takes a play up: the
// system is looked up by its name in the game's catalogue (never joined to the folder as it
// stands in the file), and the numbers are what the number boxes would show, validated as
// they validate them: as many as the system takes, 1 to 90, all different. Raises EErroreIO
// with the reason: the file cannot be read, a play of another game, "Sistema non trovato", or
// the boxes' own message.
TGiocata LeggiGiocata(const QString& file, int K);
