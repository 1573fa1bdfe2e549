#pragma once

#include "wheels/Ruota.h"

#include <QString>
#include <optional>

class QWidget;

// Saves a system into the player's catalogue of game K under the name, first asking whether to
// replace a system of his of that name; gives the catalogue entry saved, or nothing when he
// keeps the one he has. Raises EErroreIO when it cannot be written.
std::optional<QString> SalvaNelCatalogoPersonale(QWidget* finestra, const ruote::Sistema& sistema,
                                                 int K, const QString& nome);

// Asks whether to remove one of the player's systems and removes it: false when he says no.
// Raises EErroreIO when it cannot be removed.
bool EliminaDalCatalogoPersonale(QWidget* finestra, const QString& voce, int K);
