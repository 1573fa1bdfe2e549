#pragma once

#include <QString>

// Where a game prints: a printer by its name (empty: the system's default printer), or a PDF
// file that the player names at each run, to look at the run before using real tickets.
struct TSceltaStampante {
    QString Stampante;
    bool FilePdf = false;
    bool operator==(const TSceltaStampante&) const = default;
};

// What a game prints its tickets on, and its A4 listing: remembered per game in the program's
// own settings (never in Tikets.dat). A game never chosen for prints on the default printer.
enum class TUsoStampante { Schedine, Tabulato };
TSceltaStampante StampanteDelGioco(const QString& nomeGioco,
                                   TUsoStampante uso = TUsoStampante::Schedine);
void RicordaStampanteDelGioco(const QString& nomeGioco, const TSceltaStampante& scelta,
                              TUsoStampante uso = TUsoStampante::Schedine);

// What the program's own A4 pages print on (the list of systems, the print of a draw check and
// of a check on the archive): one choice for all of them, of the program and not of a game,
// since these pages are no game's tickets and their windows need no game. Never chosen: the
// system's default printer.
TSceltaStampante StampanteDellePagine();
void RicordaStampanteDellePagine(const TSceltaStampante& scelta);
