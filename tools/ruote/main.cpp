// tornamatica-ruote: proves, builds and catalogues wheels.
//
//   tornamatica-ruote verifica FILE N t m [volte]
//   tornamatica-ruote costruisci N K t m [volte] --uscita FILE [--seme S] [--mosse M]
//                                                [--obiettivo B] [--iniziali B]
//   tornamatica-ruote catalogo ELENCO CARTELLA_DATI RECORD_COPERTURE RECORD_LOTTO [i/n]
//   tornamatica-ruote indice ELENCO CARTELLA_DATI RECORD_COPERTURE RECORD_LOTTO
#include "Catalogo.h"
#include "Ruota.h"

#include <chrono>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <string>

using namespace ruote;

namespace {

int Uso() {
    std::cerr << "usage:\n"
                 "  tornamatica-ruote verifica FILE N t m [volte]\n"
                 "  tornamatica-ruote costruisci N K t m [volte] --uscita FILE [--seme S]"
                 " [--mosse M] [--obiettivo B] [--iniziali B]\n"
                 "  tornamatica-ruote catalogo ELENCO CARTELLA_DATI RECORD_COPERTURE"
                 " RECORD_LOTTO [i/n]\n"
                 "  tornamatica-ruote indice ELENCO CARTELLA_DATI RECORD_COPERTURE RECORD_LOTTO\n";
    return 2;
}

int Intero(const char* testo) {
    char* fine = nullptr;
    const long valore = std::strtol(testo, &fine, 10);
    if (!*testo || *fine)
        throw ErroreFile(std::string("not a number: ") + testo);
    return static_cast<int>(valore);
}

int ComandoVerifica(int argc, char** argv) {
    if (argc < 6 || argc > 7)
        return Uso();
    const int N = Intero(argv[3]);
    const Garanzia g{Intero(argv[4]), Intero(argv[5]), argc == 7 ? Intero(argv[6]) : 1};
    const Sistema s = LeggiSistema(argv[2], N);
    const auto inizio = std::chrono::steady_clock::now();
    const Esito e = Verifica(s, g);
    const double secondi =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    std::cout << argv[2] << ": " << s.Blocchi.size() << " combinations of " << s.K << " over " << N
              << " numbers; guarantee " << g.t << " if " << g.m;
    if (g.volte > 1)
        std::cout << " (" << g.volte << " times)";
    std::cout << "\n"
              << e.Estrazioni << " draws examined in " << std::fixed << std::setprecision(3)
              << secondi << " s; holes: " << e.Buchi << "\n";
    for (Insieme buco : e.Esempi)
        std::cout << "  hole: " << InTesto(buco) << "\n";
    std::cout << "prize tiers (drawn numbers among the player's: share of cases by best hit)\n";
    const auto livelli = Livelli(s);
    for (std::size_t j = 0; j < livelli.size(); ++j) {
        std::uint64_t totale = 0;
        for (auto n : livelli[j])
            totale += n;
        std::cout << "  " << j << " drawn:";
        for (std::size_t h = 0; h < livelli[j].size(); ++h)
            if (livelli[j][h])
                std::cout << "  hit " << h << " " << std::setprecision(2)
                          << 100.0 * static_cast<double>(livelli[j][h]) /
                                 static_cast<double>(totale)
                          << "%";
        std::cout << "\n";
    }
    return e.Mantenuta() ? 0 : 1;
}

int ComandoCostruisci(int argc, char** argv) {
    Ricerca r;
    std::string uscita;
    int posizionali = 0;
    int valori[5] = {0, 0, 0, 0, 1};
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        auto valore = [&] {
            if (i + 1 >= argc)
                throw ErroreFile(a + " needs a value");
            return argv[++i];
        };
        if (a == "--uscita")
            uscita = valore();
        else if (a == "--seme")
            r.seme = std::stoull(valore());
        else if (a == "--mosse")
            r.mosseMassime = std::stoull(valore());
        else if (a == "--obiettivo")
            r.blocchiObiettivo = Intero(valore());
        else if (a == "--iniziali")
            r.blocchiIniziali = Intero(valore());
        else if (posizionali < 5)
            valori[posizionali++] = Intero(argv[i]);
        else
            return Uso();
    }
    if (posizionali < 4 || uscita.empty())
        return Uso();
    r.N = valori[0];
    r.K = valori[1];
    r.garanzia = {valori[2], valori[3], valori[4]};
    if (r.blocchiIniziali == 0)
        r.blocchiIniziali = std::max(r.blocchiObiettivo * 5 / 4 + 2, 2);
    const auto inizio = std::chrono::steady_clock::now();
    const auto sistema = Costruisci(r);
    const double secondi =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    if (!sistema) {
        std::cerr << "no system found within the budget\n";
        return 1;
    }
    ScriviSistema(uscita, *sistema);
    std::cout << uscita << ": " << sistema->Blocchi.size() << " combinations in " << std::fixed
              << std::setprecision(1) << secondi << " s\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return Uso();
    try {
        const std::string comando = argv[1];
        if (comando == "verifica")
            return ComandoVerifica(argc, argv);
        if (comando == "costruisci")
            return ComandoCostruisci(argc, argv);
        if (comando == "catalogo" && (argc == 6 || argc == 7))
            return CostruisciCatalogo(argv[2], argv[3], argv[4], argv[5],
                                      argc == 7 ? argv[6] : "1/1");
        if (comando == "indice" && argc == 6)
            return ScriviIndice(argv[2], argv[3], argv[4], argv[5]);
        return Uso();
    } catch (const std::exception& errore) {
        std::cerr << "tornamatica-ruote: " << errore.what() << "\n";
        return 2;
    }
}
