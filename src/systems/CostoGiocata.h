#pragma once

#include <QString>
#include <QtGlobal>

// What a play costs: its combinations at the game's price of one combination.

// The cost of so many combinations, rounded to the cent.
double CostoGiocata(qint64 combinazioni, double prezzo);
// An amount in the currency of the system's locale, with its sign: "84,00 €".
QString TestoImporto(double importo);
// "84 combinazioni, 84,00 €": the count as the edition writes numbers, the amount as the
// system's locale writes money; without a price (0) only the combinations.
QString TestoCosto(qint64 combinazioni, double prezzo);
