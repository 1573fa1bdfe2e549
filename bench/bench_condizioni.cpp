// The conditions on a play, against the floor: one pass over an array of the same combinations
// adding up each one's numbers (the least a condition can read of a combination). At 10,000,
// 100,000 (at most 5 ms) and 1,000,000 combinations, every condition on.
// The conditioned analysis of 1,000 combinations on 20 numbers (at most 1 s), against the floor
// of the wheel library's count of the same combinations already as positions; at 100, 1,000
// and 10,000 combinations.
#include "Pavimento.h"
#include "systems/AnalisiGiocata.h"
#include "systems/Condizioni.h"
#include "wheels/Ruota.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <numeric>
#include <random>

namespace {

struct TGiocata {
    TListaColonne lista;
    std::vector<TColonna> vettore;
};

// n combinations of 6 of the player's numbers, sorted, in a random order.
const TGiocata& Giocata(const std::vector<int>& giocatore, int n) {
    static std::map<std::pair<std::size_t, int>, std::unique_ptr<TGiocata>> giocate;
    std::unique_ptr<TGiocata>& g = giocate[{giocatore.size(), n}];
    if (!g) {
        g = std::make_unique<TGiocata>();
        std::mt19937 caso(7);
        g->lista.Inizializza();
        std::vector<int> scelti = giocatore;
        for (int i = 0; i < n; ++i) {
            std::shuffle(scelti.begin(), scelti.end(), caso);
            TColonna c{};
            std::copy(scelti.begin(), scelti.begin() + 6, c.begin());
            std::sort(c.begin(), c.begin() + 6);
            g->lista.Aggiungi(c);
            g->vettore.push_back(c);
        }
    }
    return *g;
}

const std::vector<int> TrentaNumeri{2,  5,  7,  9,  11, 14, 18, 21, 23, 27, 30, 33, 36, 40, 44,
                                    45, 49, 52, 58, 61, 63, 66, 70, 72, 75, 79, 83, 86, 88, 90};

// Every condition on at once: the slowest case.
TCondizioni TutteLeCondizioni() {
    TCondizioni c;
    c.Somma = {true, 150, 330};
    c.Dispari = {true, 2, 4};
    c.Bassi = {true, 2, 4};
    c.Consecutivi = {true, 1, 2};
    c.PerDecina = {true, 2};
    c.StessaFinale = {true, 2};
    c.Gruppi.push_back({QStringLiteral("Caldi"), {5, 21, 33, 44, 61, 70, 83, 90}, 2, 6});
    c.Gruppi.push_back({QStringLiteral("Freddi"), {2, 9, 14, 27}, 0, 1});
    c.Gruppi.push_back({QStringLiteral("Ritardatari"), {11, 36, 52, 75, 88}, 1, 3});
    return c;
}

// The floor of the conditions: every number of every combination read once, added up.
void SommaDeiNumeri(const TGiocata& g) {
    unsigned somme = 0;
    for (const TColonna& c : g.vettore)
        for (quint8 v : c)
            somme += v;
    benchmark::DoNotOptimize(somme);
}

void BM_Condizioni(benchmark::State& stato) {
    const TGiocata& g = Giocata(TrentaNumeri, int(stato.range(0)));
    const TCondizioni condizioni = TutteLeCondizioni();
    qint64 ammesse = 0;
    pavimento::ControIlPavimento(
        stato, [&] { benchmark::DoNotOptimize(ammesse = ApplicaCondizioni(g.lista, condizioni)); },
        [&] { SommaDeiNumeri(g); });
    stato.counters["combinazioni"] = double(stato.range(0));
    stato.counters["ammesse"] = double(ammesse);
    stato.counters["limite_100000_us"] = 5000;
}
BENCHMARK(BM_Condizioni)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same, with the combinations that pass copied into a list of their own, as the
// conditions window keeps them.
void BM_CondizioniInLista(benchmark::State& stato) {
    const TGiocata& g = Giocata(TrentaNumeri, int(stato.range(0)));
    const TCondizioni condizioni = TutteLeCondizioni();
    pavimento::ControIlPavimento(
        stato,
        [&] {
            TListaColonne uscita;
            uscita.Inizializza();
            ApplicaCondizioni(g.lista, condizioni, &uscita);
            benchmark::DoNotOptimize(uscita.Coda());
        },
        [&] { SommaDeiNumeri(g); });
    stato.counters["combinazioni"] = double(stato.range(0));
    stato.counters["limite_100000_us"] = 5000;
}
BENCHMARK(BM_CondizioniInLista)->Arg(100'000)->UseManualTime()->Unit(benchmark::kMicrosecond);

std::vector<int> VentiNumeri() {
    std::vector<int> numeri(20);
    std::iota(numeri.begin(), numeri.end(), 31);
    return numeri;
}

void BM_AnalisiCondizionata(benchmark::State& stato) {
    const std::vector<int> venti = VentiNumeri();
    const TGiocata& g = Giocata(venti, int(stato.range(0)));
    TCombinazione numeri(20);
    for (int p = 1; p <= 20; ++p)
        numeri.ImpostaNumero(p, static_cast<qint16>(venti[std::size_t(p - 1)]));
    ruote::Sistema sistema;
    sistema.N = 20;
    sistema.K = 6;
    for (const TColonna& c : g.vettore) {
        ruote::Insieme blocco = 0;
        for (int j = 0; j < 6; ++j)
            blocco |= ruote::Insieme(1) << (c[std::size_t(j)] - 31);
        sistema.Blocchi.push_back(blocco);
    }
    pavimento::ControIlPavimento(
        stato,
        [&] {
            benchmark::DoNotOptimize(
                AnalizzaGiocata(g.lista, numeri, 0, 6, [](auto, auto) { return true; }));
        },
        [&] { benchmark::DoNotOptimize(ruote::Livelli(sistema)); });
    stato.counters["combinazioni"] = double(stato.range(0));
    stato.counters["limite_1000_us"] = 1e6;
}
BENCHMARK(BM_AnalisiCondizionata)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
