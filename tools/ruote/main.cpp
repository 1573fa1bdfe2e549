// tornamatica-ruote: proves, builds and catalogues wheels.
//
//   tornamatica-ruote verifica FILE N t m [volte] [--livelli]
//   tornamatica-ruote costruisci N K t m [volte] --uscita FILE [--seme S] [--mosse M]
//                                                [--obiettivo B] [--iniziali B] [--fredda T]
//                                                [--ciclo C] [--pesi [--ripresa S M | --da FILE]
//                                                | --esatta | --scambi
//                                                | --tabu ATTESA [--pesata [--attenua P]]
//                                                  [--da FILE]]
//                                                [--gruppo G]
//   tornamatica-ruote catalogo ELENCO CARTELLA_DATI RECORD [i/n]
//   tornamatica-ruote indice ELENCO CARTELLA_DATI RECORD
#include "Catalogo.h"
#include "Esatta.h"
#include "Orbite.h"
#include "Pesi.h"
#include "Relazione.h"
#include "wheels/Ruota.h"
#include "Scambi.h"
#include "wheels/Tabu.h"

#include <algorithm>

#include <chrono>
#include <cstring>
#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

using namespace ruote;

namespace {

int Uso() {
    std::cerr << "usage:\n"
                 "  tornamatica-ruote verifica FILE N t m [volte] [--livelli]\n"
                 "  tornamatica-ruote costruisci N K t m [volte] --uscita FILE [--seme S]"
                 " [--mosse M] [--obiettivo B] [--iniziali B] [--fredda T] [--ciclo C]"
                 " [--pesi [--ripresa S M | --da FILE] | --esatta | --scambi"
                 " | --tabu ATTESA [--pesata [--attenua P]] [--da FILE]] [--gruppo G]\n"
                 "  tornamatica-ruote catalogo ELENCO CARTELLA_DATI RECORD [i/n]\n"
                 "  tornamatica-ruote indice ELENCO CARTELLA_DATI RECORD\n";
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
    std::vector<std::string> argomenti(argv + 2, argv + argc);
    const auto livelli = std::find(argomenti.begin(), argomenti.end(), "--livelli");
    const bool conLivelli = livelli != argomenti.end();
    if (conLivelli)
        argomenti.erase(livelli);
    if (argomenti.size() < 4 || argomenti.size() > 5)
        return Uso();
    const int N = Intero(argomenti[1].c_str());
    const Garanzia g{Intero(argomenti[2].c_str()), Intero(argomenti[3].c_str()),
                     argomenti.size() == 5 ? Intero(argomenti[4].c_str()) : 1};
    return RelazioneVerifica(std::cout, argomenti[0], N, g, conLivelli);
}

int ComandoCostruisci(int argc, char** argv) {
    Ricerca r;
    bool pesi = false, esatta = false, scambi = false, tabu = false, pesata = false;
    int attesa = 0, attenua = 0;
    std::string gruppo;
    std::string uscita, da;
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
        else if (a == "--fredda")
            r.temperaturaFredda = std::stod(valore());
        else if (a == "--iniziali")
            r.blocchiIniziali = Intero(valore());
        else if (a == "--ciclo")
            r.ciclo = Intero(valore());
        else if (a == "--ripresa") {
            r.semeRipresa = std::stoull(valore());
            r.passiRipresa = std::stoull(valore());
        } else if (a == "--da")
            da = valore();
        else if (a == "--pesi")
            pesi = true;
        else if (a == "--esatta")
            esatta = true;
        else if (a == "--scambi")
            scambi = true;
        else if (a == "--tabu") {
            tabu = true;
            attesa = Intero(valore());
        } else if (a == "--pesata")
            pesata = true;
        else if (a == "--attenua") {
            attenua = Intero(valore());
            if (attenua < 1)
                throw ErroreFile("--attenua needs a period of 1 or more");
        } else if (a == "--gruppo")
            gruppo = valore();
        else if (posizionali < 5)
            valori[posizionali++] = Intero(argv[i]);
        else
            return Uso();
    }
    if (posizionali < 4 || uscita.empty() || (!gruppo.empty() && !pesi && !esatta && !scambi) ||
        (r.passiRipresa > 0 && !pesi) || (pesata && !tabu) || (attenua != 0 && !pesata) ||
        int{pesi} + int{esatta} + int{scambi} + int{tabu} > 1 ||
        (!da.empty() && !tabu && (!pesi || !gruppo.empty() || r.passiRipresa > 0)))
        return Uso();
    r.N = valori[0];
    r.K = valori[1];
    r.garanzia = {valori[2], valori[3], valori[4]};
    if (r.blocchiIniziali == 0)
        r.blocchiIniziali = std::max(r.blocchiObiettivo * 5 / 4 + 2, 2);
    const auto inizio = std::chrono::steady_clock::now();
    const std::vector<Permutazione> generatori = LeggiGeneratori(gruppo, r.N);
    EsitoEsatta esito;
    const auto sistema = !da.empty() && tabu
                             ? RiprendiConTabu(r, attesa, LeggiSistema(da, r.N), pesata, attenua)
                         : !da.empty() ? RiprendiConPesi(r, LeggiSistema(da, r.N))
                         : pesi        ? CostruisciConPesi(r, generatori)
                         : esatta      ? CostruisciEsatta(r, generatori, &esito)
                         : scambi      ? CostruisciConScambi(r, generatori)
                         : tabu        ? CostruisciConTabu(r, attesa, pesata, attenua)
                                       : Costruisci(r);
    const double secondi =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
    if (!sistema) {
        if (esatta && esito.completa)
            std::cerr << "no system of " << r.blocchiObiettivo
                      << " combinations or fewer over the group: the search went through every"
                         " branch ("
                      << esito.nodi << " nodes)\n";
        else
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
        if (comando == "catalogo" && (argc == 5 || argc == 6))
            return CostruisciCatalogo(argv[2], argv[3], argv[4], argc == 6 ? argv[5] : "1/1");
        if (comando == "indice" && argc == 5)
            return ScriviIndice(argv[2], argv[3], argv[4]);
        return Uso();
    } catch (const std::exception& errore) {
        std::cerr << "tornamatica-ruote: " << errore.what() << "\n";
        return 2;
    }
}
