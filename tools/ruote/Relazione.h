#pragma once

// What `tornamatica-ruote verifica` reports: the proof and, on request, the prize tiers.

#include "wheels/Ruota.h"

#include <ostream>
#include <string>

namespace ruote {

// Reads the system, proves the guarantee and writes the outcome; with `livelli` also the share
// of cases by best hit for every count of drawn numbers among the player's. Returns 0 when the
// guarantee holds, 1 when it does not; a bad file throws ErroreFile.
int RelazioneVerifica(std::ostream& uscita, const std::string& percorso, int N,
                      const Garanzia& garanzia, bool livelli);

} // namespace ruote
