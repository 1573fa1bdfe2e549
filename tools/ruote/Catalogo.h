#pragma once

#include <string>

namespace ruote {

// Builds the systems listed in `elenco` (one per line: game, N, kind, digit for G, multiplicity,
// seed, moves) into cartellaDati/Pick<game>/, proving each one, and records the build times
// beside the list. `parte` "i/n" builds only every n-th line from the i-th.
int CostruisciCatalogo(const std::string& elenco, const std::string& cartellaDati,
                       const std::string& recordCoperture, const std::string& recordLotto,
                       const std::string& parte = "1/1");

// Proves every listed system again and writes the index beside the list: every system with N,
// kind, guarantee, size and, where a record is known, the best-known size and the ratio.
int ScriviIndice(const std::string& elenco, const std::string& cartellaDati,
                 const std::string& recordCoperture, const std::string& recordLotto);

} // namespace ruote
