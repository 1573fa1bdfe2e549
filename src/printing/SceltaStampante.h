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
