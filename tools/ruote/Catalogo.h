#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ruote {

// Builds the systems listed in `elenco` (one per line: game, N, kind, digit for G, multiplicity,
// seed, moves) into cartellaDati/Pick<game>/, proving each one, and records the build times
// beside the list. `parte` "i/n" builds only every n-th line from the i-th.
// `record` is the CSV of best-known sizes (v,k,m,t,best_known,source): a system with a known
// size stops searching on reaching it.
int CostruisciCatalogo(const std::string& elenco, const std::string& cartellaDati,
                       const std::string& record, const std::string& parte = "1/1");

// Every line of the list with the file it builds, "Pick<game>/<name>", in the list's order.
// Throws ErroreFile on a line outside the list's grammar.
std::vector<std::pair<std::string, std::string>> RigheDelCatalogo(const std::string& elenco);

// The seconds of the last build of each listed file ("Pick<game>/<name>"), from the times
// recorded beside the list; a file never built there is missing.
std::map<std::string, double> UltimiTempi(const std::string& elenco);

// Proves every listed system again and writes the index beside the list: every system with N,
// kind, guarantee, size, the seed that built it and, where a record is known, the best-known
// size, the ratio and the source.
int ScriviIndice(const std::string& elenco, const std::string& cartellaDati,
                 const std::string& record);

} // namespace ruote
