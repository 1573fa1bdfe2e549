#pragma once

#include "SchemaSchedina.h"

#include <QString>
#include <memory>
#include <vector>

// The store of the user's ticket layouts and the current game, kept in Tikets.dat together
// with the listing settings.
class TGestoreSchemiSchedine {
public:
    std::vector<std::unique_ptr<TSchemaSchedina>> Schemi;
    // Index of the current layout. Neither loading nor deleting keeps it inside Schemi.
    qint32 Corrente = 0;

    // The current layout, or nothing when Corrente is not an index of Schemi.
    TSchemaSchedina* SchemaCorrente() const;

    // Replaces the store and the listing settings with the file's; never reports an error.
    void Carica(const QString& nomeFile);
    // Writes the listing settings, Corrente and every layout. A failure shows
    // "Impossibile salvare la configurazione" and leaves the previous file whole.
    bool Salva(const QString& nomeFile) const;
};

// The program's store, created and loaded from Tikets.dat at start, before any window, with
// the listing settings; released at exit without saving.
TGestoreSchemiSchedine& GestoreSchemi();
void CreaGestoreSchemi();
void RilasciaGestoreSchemi();
// Where the store is kept: Tikets.dat beside the program in a portable program folder; in the
// user's data folder for an installed program or a program folder that cannot be written.
QString FileSchemi();
