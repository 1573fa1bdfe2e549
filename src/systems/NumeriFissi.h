#pragma once

#include "Catalogo.h"
#include "Colonne.h"
#include "Combinazione.h"

#include <QString>
#include <optional>

// Key numbers ("numeri fissi"): the first k of the player's numbers stand in every combination.
// A play of K numbers a combination with k keys is a system of K - k numbers from the
// catalogue of that size, developed onto the player's other numbers, with the keys added to
// each combination: Pick 5 for Pick 6 with one key, Pick 5 for Pick 7 with two, Pick 6 for
// Pick 7 with one.

// The most key numbers a play of K can have: the catalogue holds systems of 5, 6 and 7.
int FissiMassimi(int K);
// The catalogue whose systems a play of K with k keys develops: K - k.
inline int GiocoDelSistema(int K, int fissi) {
    return K - fissi;
}

// Develops the system file at percorso (of K - k numbers) onto the player's numbers after the
// first `fissi`, and adds those first ones to every combination, which is then sorted. With
// no keys it is SviluppaSistema. Failures as SviluppaSistema's.
void SviluppaConFissi(const QString& percorso, TListaColonne& lista, const TCombinazione& numeri,
                      int fissi);

// What the play with keys guarantees when all its keys are drawn: the system's "t if m", read
// from its name for the game K - k, becomes "t + k if m + k". Nothing for a name that states
// no guarantee.
std::optional<TGaranziaSistema> GaranziaConFissi(const QString& nome, int K, int fissi);

// A system as the main window's grid and the printed list of systems show it in a play of K
// with so many keys: read from the catalogue of K - k, its numbers with the keys, its guarantee
// with them drawn. With no keys it is DecodificaSistema's.
TCaratteristicheSistema CaratteristicheConFissi(const QString& nome, int K, int fissi);

// The guarantee as the main window's grid shows it, short enough for its column: «"5" se 6,
// fisso estratto» for a Pick 5 "4 if 5" with one key, the prefix of a guarantee held more than
// once kept in front. With no keys it is DecodificaSistema's.
QString TestoGrigliaConFissi(const QString& nome, int K, int fissi);
// The same in words: «"5" se 6, con il numero fisso estratto».
QString TestoGaranziaConFissi(const QString& nome, int K, int fissi);
