#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// What the catalogue shows of a system: count of numbers (below 1: not valid, shown "NV"),
// guarantee text and count of combinations.
struct TCaratteristicheSistema {
    int Numeri = 0;
    QString Garanzia;
    int NumCombinazioni = 0;
};

// The catalogue folder of game K (5, 6 or 7): CartellaProgramma + "/Pick" + K.
QString CartellaGioco(int K);
// The folder where the play-file dialogs open: CartellaProgramma + "/Systems".
QString CartellaSistemi();

// The "*.cmb" plain files of a folder, sorted as texts without regard to case;
// nothing when the folder cannot be read.
std::optional<QStringList> ElencoSistemi(const QString& cartella);

// Decodes a system of game K from its file name and the size of its file in the game's folder
// (for one of the player's own systems, an entry of CatalogoPersonale.h: in his folder).
// Never reports an error: an unreadable file or a name outside the grammar gives Numeri 0.
TCaratteristicheSistema DecodificaSistema(const QString& voce, int K);

// What a system guarantees, read from its name as the catalogue shows it: at least t of the
// drawn numbers in some combination whenever m of the player's numbers are drawn. Nothing for
// a name that states no guarantee.
struct TGaranziaSistema {
    int t = 0;
    int m = 0;
};
std::optional<TGaranziaSistema> GaranziaDelSistema(const QString& voce, int K);
