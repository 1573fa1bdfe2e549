#pragma once

#include "CartellaProgramma.h"

#include <QString>

// The program version in hundredths: stored in every play file and shown in titles.
inline constexpr qint32 VersioneProgramma = 100;

// «1.0» for 100, «1.05» for 105, «2.50» for 250, «10.0» for 1000.
QString TestoVersione(qint32 versione = VersioneProgramma);

// The name of the operating system the program was built for, as the splash names it.
QString NomePiattaforma();

// Runs once before any window: fixes the program folder from the executable's path, makes it
// the working folder and loads the translation table. The path is an argument so that a test
// can run the program on a folder of its own.
void InizializzaAmbiente(const QString& percorsoEseguibile);
// Releases the translation table and the program folder at the end of the run.
void RilasciaAmbiente();
