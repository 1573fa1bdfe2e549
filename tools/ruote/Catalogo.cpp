#include "Catalogo.h"

#include "Allarga.h"
#include "Coppia.h"
#include "Esatta.h"
#include "Orbite.h"
#include "Pesi.h"
#include "Scambi.h"
#include "wheels/Ruota.h"
#include "wheels/Tabu.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>
#include <tuple>
#include <vector>

namespace ruote {

namespace {

namespace fs = std::filesystem;

// The next word of `in`, or nothing at its end.
std::string Parola(std::istream& in) {
    std::string parola;
    in >> parola;
    return parola;
}

// How a line's tabu search weighs the uncovered sets: "pesata", then "attenua" and a period.
struct Pesatura {
    bool pesata = false;
    int attenua = 0; // the period of the weights' decay, 0 for none
    bool operator==(const Pesatura&) const = default;
};

// Reads an optional "pesata [attenua PERIOD]" from `parola`, the next word of `in`, on; leaves in
// `parola` the word after it (empty at the end). False for a period below 1, or weights with a
// budget above what the weighted search takes.
bool LeggiPesatura(std::istream& in, std::string& parola, std::uint64_t passi, Pesatura& p) {
    if (parola != "pesata")
        return true;
    p.pesata = true;
    parola = Parola(in);
    bool periodo = true;
    if (parola == "attenua") {
        periodo = (in >> p.attenua) && p.attenua > 0;
        parola = Parola(in);
    }
    return periodo && passi <= PassiPesatiMassimi;
}

// How the index tells a tabu search (`ricerca`, from "tabu" on) with its weighting.
std::string TabuInTesto(const Pesatura& p, const std::string& ricerca) {
    return std::string(p.pesata ? "weighted " : "") + ricerca +
           (p.attenua > 0 ? ", decay every " + std::to_string(p.attenua) : "");
}

struct Voce {
    std::string riga; // as the list gives it
    int gioco = 0, N = 0;
    char tipo = 'R';
    int g = 0, volte = 1;
    std::uint64_t seme = 1, mosse = 0;
    double fredda = 0.2; // optional: the cold end of the search's cycles
    int iniziali = 0;    // optional after it: the size the search starts from (0: the default)
    int ciclo = 1;       // optional after it: the turn the system keeps (1: none)
    // optional after it: the moves of one cycle of cooling (0: derived from the moves, as the
    // annealing derives it)
    std::uint64_t raffreddamento = 0;
    // "pesi" or "esatta" in place of the cold end: the search by weights or the exhaustive one,
    // over the orbits of the group these generators make (none: the identity); "estende" and
    // "riduce": the catalogue's system of one number less or more, with one number more or less
    // (see ConUnNumeroInPiu, ConUnNumeroInMeno); "allarga" and a count: the catalogue's covering
    // of one number less per combination on that many numbers less, with them added (see
    // ConNumeriNuovi); "coppia": the catalogue's covering "3 if 3" of the same game on two numbers
    // less, with them added (see ConDueNumeriNuovi)
    // "legge" and a file: a published design, read from that text file (see DaUnTesto)
    std::string metodo;
    std::string testo; // after "legge": the file, from the list's folder
    int nuovi = 0;     // after "allarga"
    // optional after "esatta" and "tabu": the size it looks for (0: the best known)
    int cercati = 0;
    int attesa = 0;    // after "tabu" (and its size): how long a swapped number waits
    Pesatura pesatura; // optional after the wait
    // optional at the end, one or more times: "poi tabu" with a size, a wait, a seed and steps,
    // and a weighting, to go on from the system built so far with the tabu search (see
    // RiprendiConTabu)
    struct Poi {
        int misura = 0, attesa = 0;
        std::uint64_t seme = 1, passi = 0;
        Pesatura pesatura;
    };
    std::vector<Poi> poi;
    std::string gruppo;
    std::vector<Permutazione> generatori; // read from gruppo
    // optional after "pesi" and its generators: "ripresa" with a seed and steps, to take up the
    // best system once more without the group
    std::uint64_t semeRipresa = 1, passiRipresa = 0;

    Garanzia Garanzia_() const {
        if (tipo == 'G')
            return {g, g, volte};
        return {gioco - (tipo == 'R' ? 1 : tipo == 'B' ? 2 : 3), gioco, volte};
    }
    std::string Nome() const {
        std::string nome = std::to_string(N) + "F" + std::to_string(Garanzia_().t) + tipo;
        if (tipo == 'G')
            nome += std::to_string(g);
        if (volte > 1)
            nome += std::to_string(volte);
        return nome + ".cmb";
    }
    std::string File() const { return "Pick" + std::to_string(gioco) + "/" + Nome(); }
    std::string Percorso(const std::string& dati) const { return dati + "/" + File(); }
};

std::vector<Voce> LeggiElenco(const std::string& percorso) {
    std::ifstream file(percorso);
    if (!file)
        throw ErroreFile(percorso + ": cannot be opened");
    std::vector<Voce> voci;
    std::string riga;
    int numero = 0;
    while (std::getline(file, riga)) {
        ++numero;
        if (riga.empty() || riga[0] == '#')
            continue;
        Voce v;
        v.riga = riga;
        // A covering's line may end by going on with the tabu search from what it built, and
        // on again from that.
        std::string corpo = riga;
        if (const auto poi = riga.find(" poi "); poi != std::string::npos) {
            std::istringstream coda(riga.substr(poi + 1));
            std::string parola, tabu;
            for (parola = Parola(coda); !parola.empty();) {
                Voce::Poi p;
                const bool letta = parola == "poi" &&
                                   (coda >> tabu >> p.misura >> p.attesa >> p.seme >> p.passi) &&
                                   tabu == "tabu";
                parola = Parola(coda);
                const bool pesatura = LeggiPesatura(coda, parola, p.passi, p.pesatura);
                if (!letta || !pesatura || p.misura < 1 || p.attesa < 0 || p.passi == 0)
                    throw ErroreFile(percorso + ":" + std::to_string(numero) +
                                     ": \"poi\" needs \"tabu\", a size, a wait, a seed and "
                                     "steps (for \"pesata\" at most " +
                                     std::to_string(PassiPesatiMassimi) +
                                     ", and for \"attenua\" a period of 1 or more)");
                v.poi.push_back(p);
            }
            corpo = riga.substr(0, poi);
        }
        std::istringstream campi(corpo);
        std::string g;
        if (!(campi >> v.gioco >> v.N >> v.tipo >> g >> v.volte >> v.seme >> v.mosse) ||
            v.gioco < 5 || v.gioco > 7 || std::string("RBTG").find(v.tipo) == std::string::npos)
            throw ErroreFile(percorso + ":" + std::to_string(numero) + ": not a catalogue line");
        v.g = g == "-" ? 0 : std::stoi(g);
        const std::string dove = percorso + ":" + std::to_string(numero);
        std::string dopo;
        if (campi >> dopo && (dopo == "pesi" || dopo == "esatta" || dopo == "scambi")) {
            v.metodo = dopo;
            campi >> v.gruppo;
            if (dopo != "pesi" && !v.gruppo.empty() &&
                std::isdigit(static_cast<unsigned char>(v.gruppo[0]))) {
                if (v.gruppo.size() > 6 ||
                    v.gruppo.find_first_not_of("0123456789") != std::string::npos)
                    throw ErroreFile(dove + ": not a catalogue line");
                v.cercati = std::stoi(v.gruppo);
                v.gruppo.clear();
                campi >> v.gruppo;
            }
            std::string parola;
            if (v.gruppo == "ripresa")
                std::swap(parola, v.gruppo);
            else if (dopo == "pesi")
                campi >> parola;
            if (parola == "ripresa" && dopo == "pesi") {
                if (!(campi >> v.semeRipresa >> v.passiRipresa) || v.passiRipresa == 0)
                    throw ErroreFile(dove + ": \"ripresa\" needs a seed and a number of steps");
            } else if (!parola.empty()) {
                throw ErroreFile(dove + ": not a catalogue line");
            }
            try {
                v.generatori = LeggiGeneratori(v.gruppo, v.N);
            } catch (const ErroreFile& e) {
                throw ErroreFile(dove + ": " + e.what());
            }
        } else if (dopo == "tabu") {
            v.metodo = dopo;
            int primo = 0, secondo = 0;
            if (!(campi >> primo) || primo < 0)
                throw ErroreFile(dove + ": \"tabu\" needs a wait (after the size, if any)");
            if (campi >> secondo) {
                v.cercati = primo;
                v.attesa = secondo;
            } else {
                v.attesa = primo;
                campi.clear();
            }
            std::string parola = Parola(campi);
            // A word the weighting does not take is left over.
            const bool pesatura =
                LeggiPesatura(campi, parola, v.mosse, v.pesatura) && parola.empty();
            if (v.tipo != 'G' || v.volte != 1 || v.attesa < 0 || !pesatura)
                throw ErroreFile(dove +
                                 ": \"tabu\" builds a \"g if g\" system covering once, "
                                 "with a wait of 0 or more, then \"pesata\" (at most " +
                                 std::to_string(PassiPesatiMassimi) +
                                 " steps) and \"attenua\" with a period of 1 or more, if any");
        } else if (dopo == "estende") {
            v.metodo = dopo;
            if ((v.tipo == 'G' && v.g < 2) || v.volte != 1 || v.N <= v.gioco)
                throw ErroreFile(dove + ": only a system that covers once, of more numbers than it "
                                        "plays (\"g if g\" with g of 2 or more), grows by one "
                                        "number");
        } else if (dopo == "allarga") {
            v.metodo = dopo;
            if (!(campi >> v.nuovi) || v.nuovi < 1 || v.nuovi >= v.gioco || v.tipo != 'G' ||
                v.g < 2 || v.g >= v.gioco || v.volte != 1 || v.gioco < 6 || v.N - v.nuovi < v.gioco)
                throw ErroreFile(dove + ": \"allarga\" needs a count of new numbers from 1 to one "
                                        "less than the game, and grows a \"g if g\" system "
                                        "covering once of Pick 6 or 7, with g from 2 to one "
                                        "less than the game");
        } else if (dopo == "coppia") {
            v.metodo = dopo;
            if (v.tipo != 'G' || v.g != 3 || v.volte != 1 || v.N - 2 <= v.gioco)
                throw ErroreFile(dove + ": \"coppia\" grows a \"3 if 3\" system covering once "
                                        "of more numbers than it plays by two numbers");
        } else if (dopo == "legge") {
            v.metodo = dopo;
            if (!(campi >> v.testo) || !Parola(campi).empty() || v.volte != 1)
                throw ErroreFile(dove + ": \"legge\" needs the text file of a system covering "
                                        "once, and nothing after it");
        } else if (dopo == "riduce") {
            v.metodo = dopo;
            if (v.volte != 1 || v.N <= v.gioco)
                throw ErroreFile(dove + ": only a system that covers once, of more numbers than it "
                                        "plays, comes from one of a number more");
        } else if (!dopo.empty()) {
            char* fine = nullptr;
            v.fredda = std::strtod(dopo.c_str(), &fine);
            if (*fine)
                throw ErroreFile(dove + ": not a catalogue line");
            if (campi >> v.iniziali) {
                if (!(campi >> v.ciclo))
                    v.ciclo = 1;
                else if (!(campi >> v.raffreddamento))
                    v.raffreddamento = 0;
                else if (v.raffreddamento == 0 || !Parola(campi).empty())
                    throw ErroreFile(dove + ": the cycle of cooling must be 1 move or more, "
                                            "and nothing after it");
            }
        }
        if (!v.poi.empty() && (v.tipo != 'G' || v.volte != 1))
            throw ErroreFile(dove +
                             ": \"poi tabu\" goes on from a \"g if g\" system covering once");
        if (!(v.fredda > 0 && v.fredda < 0.6))
            throw ErroreFile(percorso + ":" + std::to_string(numero) +
                             ": the cold end must be between 0 and 0.6");
        if (v.iniziali < 0 || v.ciclo < 1 || v.ciclo > v.N)
            throw ErroreFile(percorso + ":" + std::to_string(numero) +
                             ": the start must be 0 or more, the turn between 1 and N");
        voci.push_back(v);
    }
    return voci;
}

struct Primato {
    int blocchi = 0;
    std::string fonte;
};

// Best-known sizes: (v, k, m, t) -> size and source; covering designs have m = t.
using Record = std::map<std::tuple<int, int, int, int>, Primato>;

Record LeggiRecord(const std::string& percorso) {
    std::ifstream file(percorso);
    if (!file)
        throw ErroreFile(percorso + ": cannot be opened");
    Record record;
    std::string riga;
    while (std::getline(file, riga)) {
        if (riga.empty() || !std::isdigit(static_cast<unsigned char>(riga[0])))
            continue; // comments and the header
        const auto virgolette = riga.find('"');
        std::string numeri = riga.substr(0, virgolette);
        std::replace(numeri.begin(), numeri.end(), ',', ' ');
        std::istringstream campi(numeri);
        int v, k, m, t, b;
        if (!(campi >> v >> k >> m >> t >> b))
            throw ErroreFile(percorso + ": not a record line: " + riga);
        std::string fonte;
        if (virgolette != std::string::npos)
            fonte = riga.substr(virgolette + 1, riga.rfind('"') - virgolette - 1);
        record[{v, k, m, t}] = {b, fonte};
    }
    return record;
}

// The best-known size of the line's system, and its source; nothing when none is known.
const Primato* Migliore(const Record& record, const Voce& v) {
    const Garanzia g = v.Garanzia_();
    if (g.volte != 1)
        return nullptr;
    const auto trovato = record.find({v.N, v.gioco, g.m, g.t});
    return trovato == record.end() ? nullptr : &trovato->second;
}

// A start that is easy to cover: a known size with room to spare or, where none is known (0),
// three times the draws over what one combination covers.
int Partenza(const Ricerca& r, int noto) {
    if (noto > 0)
        return noto * 5 / 4 + 2;
    const std::uint64_t perBlocco = EstrazioniCoperte(r.N, r.K, r.garanzia);
    const double stima = 3.0 * static_cast<double>(Binomiale(r.N, r.garanzia.m)) *
                         r.garanzia.volte /
                         static_cast<double>(std::max<std::uint64_t>(perBlocco, 1));
    return static_cast<int>(std::ceil(stima)) + 2;
}

// A system of the catalogue, read from the data folder (its line must come earlier), after
// proving it keeps its guarantee.
Sistema DalCatalogo(const Voce& v, const std::string& dati) {
    const Sistema s = LeggiSistema(v.Percorso(dati), v.N);
    const Garanzia g = v.Garanzia_();
    if (s.K != v.gioco || !Verifica(s, g).Mantenuta())
        throw ErroreFile(v.Percorso(dati) + ": not a system \"" + std::to_string(g.t) + " if " +
                         std::to_string(g.m) + "\" of " + std::to_string(v.gioco) + " numbers");
    return s;
}

// A system on N numbers from one on N - 1: its combinations, which hold every draw without N,
// and for the draws with N a system of K - 1 numbers per combination on the N - 1 that
// guarantees t - 1 if m - 1, each combination with N added. The second is the catalogue's own
// (Pick K - 1, the same kind) or, for K - 1 = 4, built by the annealing from the line's seed
// and moves, down to the bound at best for a covering.
std::optional<Sistema> ConUnNumeroInPiu(const Voce& v, const std::string& dati, const Ricerca& r) {
    Voce minore = v;
    --minore.N;
    const Sistema base = DalCatalogo(minore, dati);
    Voce parte = minore;
    --parte.gioco;
    if (parte.tipo == 'G')
        --parte.g;
    std::optional<Sistema> perIlNuovo;
    if (parte.gioco >= 5) {
        perIlNuovo = DalCatalogo(parte, dati);
    } else {
        Ricerca ricerca = r;
        ricerca.N = parte.N;
        ricerca.K = parte.gioco;
        ricerca.garanzia = parte.Garanzia_();
        const bool copertura = ricerca.garanzia.m == ricerca.garanzia.t;
        ricerca.blocchiObiettivo =
            copertura ? static_cast<int>(LimiteInferiore(ricerca.N, ricerca.K, ricerca.garanzia.t))
                      : 1;
        ricerca.blocchiIniziali = Partenza(ricerca, copertura ? ricerca.blocchiObiettivo : 0);
        perIlNuovo = Costruisci(ricerca);
        if (!perIlNuovo)
            return std::nullopt;
    }
    Sistema sistema{r.N, r.K, base.Blocchi};
    for (const Insieme blocco : perIlNuovo->Blocchi)
        sistema.Blocchi.push_back(blocco | Insieme{1} << (r.N - 1));
    return sistema;
}

// A system on N numbers from one on N + 1: in every combination holding N + 1, the smallest
// number it lacks takes its place, and repeated combinations go. A draw among the first N that a
// combination met in t numbers is still met in those t, so every guarantee that holds once holds.
Sistema ConUnNumeroInMeno(const Voce& v, const std::string& dati, const Ricerca& r) {
    Voce maggiore = v;
    ++maggiore.N;
    const Sistema base = DalCatalogo(maggiore, dati);
    const Insieme ultimo = Insieme{1} << r.N;
    std::vector<Insieme> blocchi;
    for (Insieme blocco : base.Blocchi) {
        if (blocco & ultimo) {
            blocco &= ~ultimo;
            blocco |= blocco + 1; // the lowest clear bit: K - 1 numbers leave one below N free
        }
        blocchi.push_back(blocco);
    }
    std::sort(blocchi.begin(), blocchi.end());
    blocchi.erase(std::unique(blocchi.begin(), blocchi.end()), blocchi.end());
    return {r.N, r.K, blocchi};
}

// A covering of K numbers from the catalogue's of K - 1 on the line's count of numbers less.
Sistema ConNumeriInPiu(const Voce& v, const std::string& dati, const Ricerca& r) {
    Voce base = v;
    --base.gioco;
    base.N -= v.nuovi;
    return ConNumeriNuovi(DalCatalogo(base, dati), v.nuovi, r.garanzia.t, v.seme, v.mosse);
}

// A covering "3 if 3" from the catalogue's of the same game on two numbers less.
Sistema ConDueNumeriInPiu(const Voce& v, const std::string& dati) {
    Voce base = v;
    base.N -= 2;
    return ConDueNumeriNuovi(DalCatalogo(base, dati));
}

// A published design from a text file beside the list: one combination a line, its numbers in
// 1..N divided by blanks. Refuses, naming the line, anything else.
Sistema DaUnTesto(const Voce& v, const std::string& elenco) {
    const std::string percorso = (fs::path(elenco).parent_path() / v.testo).string();
    std::ifstream file(percorso);
    if (!file)
        throw ErroreFile(percorso + ": cannot be opened");
    Sistema s{v.N, v.gioco, {}};
    std::string riga;
    for (int numero = 1; std::getline(file, riga); ++numero) {
        std::istringstream campi(riga);
        Insieme blocco = 0;
        int n = 0, quanti = 0;
        while (campi >> n) {
            if (n < 1 || n > v.N || (blocco & Insieme{1} << (n - 1)))
                throw ErroreFile(percorso + ":" + std::to_string(numero) + ": " +
                                 std::to_string(n) + " is repeated or not in 1.." +
                                 std::to_string(v.N));
            blocco |= Insieme{1} << (n - 1);
            ++quanti;
        }
        if (!campi.eof() || quanti != v.gioco)
            throw ErroreFile(percorso + ":" + std::to_string(numero) + ": not " +
                             std::to_string(v.gioco) + " numbers");
        s.Blocchi.push_back(blocco);
    }
    return s;
}

// How the index tells the tabu searches a line went on with, in their order.
// Searches in a row with the same seed, wait and weighting are told once, with their number.
std::string Seguiti(const Voce& v) {
    std::string testo;
    for (std::size_t i = 0; i < v.poi.size();) {
        const Voce::Poi& p = v.poi[i];
        std::size_t volte = 1;
        while (i + volte < v.poi.size() && v.poi[i + volte].seme == p.seme &&
               v.poi[i + volte].attesa == p.attesa && v.poi[i + volte].pesatura == p.pesatura)
            ++volte;
        testo += ", then " +
                 TabuInTesto(p.pesatura, "tabu with seed " + std::to_string(p.seme) + ", wait " +
                                             std::to_string(p.attesa)) +
                 (volte > 1 ? ", " + std::to_string(volte) + " times" : "");
        i += volte;
    }
    return testo;
}

std::string FileTempi(const std::string& elenco) {
    return (fs::path(elenco).parent_path() / "tempi.tsv").string();
}

} // namespace

int CostruisciCatalogo(const std::string& elenco, const std::string& dati,
                       const std::string& percorsoRecord, const std::string& parte) {
    const std::vector<Voce> voci = LeggiElenco(elenco);
    const Record record = LeggiRecord(percorsoRecord);
    const auto barra = parte.find('/');
    const int questa = std::stoi(parte.substr(0, barra)),
              parti = std::stoi(parte.substr(barra + 1));
    int errori = 0;
    for (std::size_t i = 0; i < voci.size(); ++i) {
        if (static_cast<int>(i % static_cast<std::size_t>(parti)) != questa - 1)
            continue;
        const Voce& v = voci[i];
        Ricerca r;
        r.N = v.N;
        r.K = v.gioco;
        r.garanzia = v.Garanzia_();
        r.seme = v.seme;
        r.mosseMassime = v.mosse;
        r.temperaturaFredda = v.fredda;
        r.ciclo = v.ciclo;
        r.mosseCiclo = v.raffreddamento;
        r.semeRipresa = v.semeRipresa;
        r.passiRipresa = v.passiRipresa;
        const Primato* primato = Migliore(record, v);
        const int migliore = primato ? primato->blocchi : 0;
        // A covering's record is the end of the search; published lotto designs are often
        // beaten, so for them the search goes on below the record until its budget is spent.
        // The exhaustive search looks for the record itself: below it, it would spend its whole
        // budget proving there is nothing and then keep nothing. The search by swaps keeps to
        // the size it is given, so it too looks for one size only, and so does the tabu search.
        const bool sottoIlPrimato = r.garanzia.m > r.garanzia.t && v.metodo != "esatta" &&
                                    v.metodo != "scambi" && v.metodo != "tabu";
        r.blocchiObiettivo = v.cercati > 0    ? v.cercati
                             : !primato       ? 1
                             : sottoIlPrimato ? migliore - 1
                                              : migliore;
        r.blocchiIniziali = v.iniziali > 0 ? v.iniziali : Partenza(r, migliore);
        fs::create_directories(fs::path(v.Percorso(dati)).parent_path());
        const auto inizio = std::chrono::steady_clock::now();
        auto sistema = v.metodo == "pesi"     ? CostruisciConPesi(r, v.generatori)
                       : v.metodo == "esatta" ? CostruisciEsatta(r, v.generatori)
                       : v.metodo == "scambi" ? CostruisciConScambi(r, v.generatori)
                       : v.metodo == "tabu"
                           ? CostruisciConTabu(r, v.attesa, v.pesatura.pesata, v.pesatura.attenua)
                       : v.metodo == "estende" ? ConUnNumeroInPiu(v, dati, r)
                       : v.metodo == "riduce"  ? std::optional(ConUnNumeroInMeno(v, dati, r))
                       : v.metodo == "allarga" ? std::optional(ConNumeriInPiu(v, dati, r))
                       : v.metodo == "coppia"  ? std::optional(ConDueNumeriInPiu(v, dati))
                       : v.metodo == "legge"   ? std::optional(DaUnTesto(v, elenco))
                                               : Costruisci(r);
        for (const Voce::Poi& p : v.poi) {
            if (!sistema)
                break;
            Ricerca poi = r;
            poi.blocchiObiettivo = p.misura;
            poi.seme = p.seme;
            poi.mosseMassime = p.passi;
            // Short of its size the tabu search leaves what the line built so far as it stands.
            if (auto minore =
                    RiprendiConTabu(poi, p.attesa, *sistema, p.pesatura.pesata, p.pesatura.attenua))
                sistema = std::move(minore);
        }
        const double secondi =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
        if (!sistema || !Verifica(*sistema, r.garanzia).Mantenuta()) {
            std::cerr << v.Nome() << " (Pick" << v.gioco << "): no system found\n";
            ++errori;
            continue;
        }
        ScriviSistema(v.Percorso(dati), *sistema);
        std::ofstream(FileTempi(elenco), std::ios::app)
            << v.gioco << '\t' << v.Nome() << '\t' << std::fixed << std::setprecision(1) << secondi
            << '\n';
        std::cout << "Pick" << v.gioco << "/" << v.Nome() << ": " << sistema->Blocchi.size();
        if (primato)
            std::cout << " (best known " << migliore << ")";
        std::cout << " in " << std::fixed << std::setprecision(1) << secondi << " s" << std::endl;
    }
    return errori == 0 ? 0 : 1;
}

std::vector<std::pair<std::string, std::string>> RigheDelCatalogo(const std::string& elenco) {
    std::vector<std::pair<std::string, std::string>> righe;
    for (const Voce& v : LeggiElenco(elenco))
        righe.emplace_back(v.riga, v.File());
    return righe;
}

std::map<std::string, double> UltimiTempi(const std::string& elenco) {
    std::map<std::string, double> tempi;
    std::ifstream file(FileTempi(elenco));
    int gioco;
    std::string nome;
    double secondi;
    while (file >> gioco >> nome >> secondi)
        tempi["Pick" + std::to_string(gioco) + "/" + nome] = secondi;
    return tempi;
}

int ScriviIndice(const std::string& elenco, const std::string& dati,
                 const std::string& percorsoRecord) {
    const std::vector<Voce> voci = LeggiElenco(elenco);
    const Record record = LeggiRecord(percorsoRecord);
    std::map<std::string, double> tempi = UltimiTempi(elenco);
    struct Somma {
        int sistemi = 0, conRecord = 0;
        double rapporti = 0, peggiore = 0, secondi = 0;
    };
    std::map<std::string, Somma> perGruppo;
    std::ostringstream tabella;
    tabella << "| game | file | N | kind | guarantee | combinations | best known | ratio | seed | "
               "build s "
               "| source |\n"
               "|---|---|---|---|---|---|---|---|---|---|---|\n";
    int errori = 0;
    for (const Voce& v : voci) {
        const Garanzia g = v.Garanzia_();
        const std::string chiave = v.File();
        Sistema s;
        try {
            s = LeggiSistema(v.Percorso(dati), v.N);
        } catch (const ErroreFile& e) {
            std::cerr << e.what() << "\n";
            ++errori;
            continue;
        }
        if (s.K != v.gioco || !Verifica(s, g).Mantenuta()) {
            std::cerr << chiave << ": the guarantee does not hold\n";
            ++errori;
            continue;
        }
        const Primato* primato = Migliore(record, v);
        const int migliore = primato ? primato->blocchi : 0;
        const double rapporto = primato ? static_cast<double>(s.Blocchi.size()) / migliore : 0;
        tabella << "| Pick " << v.gioco << " | " << v.Nome() << " | " << v.N << " | " << v.tipo
                << " | " << g.t << " if " << g.m
                << (g.volte > 1 ? " x" + std::to_string(g.volte) : "") << " | " << s.Blocchi.size()
                << " | " << (primato ? std::to_string(migliore) : "") << " | ";
        if (primato)
            tabella << std::fixed << std::setprecision(2) << rapporto;
        tabella << " | " << v.seme << (v.ciclo > 1 ? ", turn " + std::to_string(v.ciclo) : "")
                << (v.raffreddamento > 0
                        ? ", cooling every " + std::to_string(v.raffreddamento) + " moves"
                        : "")
                << (v.metodo == "pesi"     ? ", weights"
                    : v.metodo == "esatta" ? ", exhaustive"
                    : v.metodo == "scambi" ? ", swaps"
                    : v.metodo == "tabu"
                        ? ", " + TabuInTesto(v.pesatura, "tabu, wait " + std::to_string(v.attesa))
                    : v.metodo == "estende"
                        ? ", from " + std::to_string(v.N - 1) + " numbers and one more"
                    : v.metodo == "riduce"
                        ? ", from " + std::to_string(v.N + 1) + " numbers and one less"
                    : v.metodo == "allarga"
                        ? ", from " + std::to_string(v.N - v.nuovi) + " numbers of Pick " +
                              std::to_string(v.gioco - 1) + " and " + std::to_string(v.nuovi) +
                              " more"
                    : v.metodo == "coppia"
                        ? ", from " + std::to_string(v.N - 2) + " numbers and two more"
                    : v.metodo == "legge" ? ", the published design " + v.testo
                                          : "")
                << (v.gruppo.empty() ? "" : " over " + v.gruppo)
                << (v.passiRipresa > 0 ? ", taken up with seed " + std::to_string(v.semeRipresa)
                                       : "")
                << Seguiti(v) << " | " << std::fixed << std::setprecision(1) << tempi[chiave]
                << " | " << (primato ? primato->fonte : "") << " |\n";
        Somma& somma = perGruppo["Pick " + std::to_string(v.gioco) + " " + v.tipo];
        ++somma.sistemi;
        somma.secondi += tempi[chiave];
        if (primato) {
            ++somma.conRecord;
            somma.rapporti += rapporto;
            somma.peggiore = std::max(somma.peggiore, rapporto);
        }
    }
    std::ofstream indice(fs::path(elenco).parent_path() / "indice.md");
    indice << "# The shipped catalogue\n\n"
              "Every system below is proven by `tornamatica-ruote verifica`; best-known sizes come "
              "from `record.csv`, which names the source of each. Generated by `tornamatica-ruote "
              "indice`.\n\n"
              "| game and kind | systems | with a record | mean ratio | worst ratio | build s |\n"
              "|---|---|---|---|---|---|\n";
    for (const auto& [gruppo, s] : perGruppo) {
        indice << "| " << gruppo << " | " << s.sistemi << " | " << s.conRecord << " | ";
        if (s.conRecord)
            indice << std::fixed << std::setprecision(3) << s.rapporti / s.conRecord << " | "
                   << s.peggiore;
        else
            indice << " | ";
        indice << " | " << std::fixed << std::setprecision(1) << s.secondi << " |\n";
    }
    indice << "\n" << tabella.str();
    return errori == 0 ? 0 : 1;
}

} // namespace ruote
