#pragma once

#include <QString>
#include <QVariant>

// The program's own settings: what it remembers beyond Tikets.dat and the play files (the
// printer and the ticket picture of each game, the price of a combination, the folders last
// used). One INI file, FileImpostazioni(); Tikets.dat and the play files never hold them.
//
// Keys are "Group/Name". A game's settings sit under ChiaveGioco, which encodes the game's
// name so that any name (slashes, blanks, accents) makes one key of its own.

QVariant LeggiImpostazione(const QString& chiave, const QVariant& predefinito = {});
// Writes the value at once; false when the settings file cannot be written (the program goes
// on with what it has; nothing else is lost).
bool ScriviImpostazione(const QString& chiave, const QVariant& valore);
void RimuoviImpostazione(const QString& chiave);

// The key of one setting of a game: "Giochi/<name encoded>/<voce>".
QString ChiaveGioco(const QString& nomeGioco, const QString& voce);
// A game renamed: the settings of the game `a` become those of the game `da`, whatever `a`
// held before; `da` keeps its own. False when the settings file cannot be written.
bool CopiaImpostazioniGioco(const QString& da, const QString& a);

// The folder last used by a kind of file dialog ("Giocate", "Testi", ...), or the given folder
// when none was remembered or the remembered one is gone.
QString UltimaCartella(const QString& tipo, const QString& predefinita);
// Remembers the folder of a file just chosen in a dialog of that kind.
void RicordaCartella(const QString& tipo, const QString& fileScelto);

// The price of one combination of a game, in the currency of the system's locale; 0 when the
// player has set none.
double PrezzoCombinazione(const QString& nomeGioco);
void ImpostaPrezzoCombinazione(const QString& nomeGioco, double prezzo);
