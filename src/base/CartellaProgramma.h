#pragma once

#include <QString>

// The folder of the executable without a trailing separator ("/" stays "/"); "." when it
// could not be determined or made the working folder.
const QString& CartellaProgramma();
// A file beside the executable: CartellaProgramma + "/" + name.
QString PercorsoProgramma(const QString& nome);
// Set by the environment's initialisation and release only.
void FissaCartellaProgramma(const QString& cartella);
