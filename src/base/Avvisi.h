#pragma once

#include <QString>

// How code without windows tells the user something: the windows implement it with message
// boxes and the busy cursor, tests with a recorder.
class TAvvisi {
public:
    virtual ~TAvvisi() = default;
    // A notice in a modal information box with a single OK button.
    virtual void Informazione(const QString& testo) = 0;
    // The busy cursor on and off; calls nest.
    virtual void InizioAttesa() = 0;
    virtual void FineAttesa() = 0;
};

// The notices in use. Without an installed implementation notices go to the log.
TAvvisi& Avvisi();
// Installs an implementation owned by the caller; nullptr restores the default.
void ImpostaAvvisi(TAvvisi* avvisi);

// The busy cursor for the life of the object.
class TCursoreOccupato {
public:
    TCursoreOccupato() { Avvisi().InizioAttesa(); }
    ~TCursoreOccupato() { Avvisi().FineAttesa(); }
    TCursoreOccupato(const TCursoreOccupato&) = delete;
    TCursoreOccupato& operator=(const TCursoreOccupato&) = delete;
};
