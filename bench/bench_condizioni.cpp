// The conditions on a play of 100,000 combinations (at most 5 ms), beside a plain walk of the
// same list; and the conditioned analysis of 1,000 combinations on 20 numbers (at most 1 s),
// beside the wheel library's count of the same combinations as positions.
#include "systems/AnalisiGiocata.h"
#include "systems/Condizioni.h"
#include "wheels/Ruota.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <numeric>
#include <random>

namespace {

// Combinations of 6 of the player's numbers, sorted, in a random order.
void Giocata(TListaColonne& lista, const std::vector<int>& giocatore, int quante, unsigned seme) {
    std::mt19937 caso(seme);
    lista.Inizializza();
    std::vector<int> scelti = giocatore;
    for (int i = 0; i < quante; ++i) {
        std::shuffle(scelti.begin(), scelti.end(), caso);
        TColonna c{};
        std::copy(scelti.begin(), scelti.begin() + 6, c.begin());
        std::sort(c.begin(), c.begin() + 6);
        lista.Aggiungi(c);
    }
}

const std::vector<int>& TrentaNumeri() {
    static const std::vector<int> numeri{2,  5,  7,  9,  11, 14, 18, 21, 23, 27,
                                         30, 33, 36, 40, 44, 45, 49, 52, 58, 61,
                                         63, 66, 70, 72, 75, 79, 83, 86, 88, 90};
    return numeri;
}

const TListaColonne& CentoMila() {
    static TListaColonne lista;
    static const bool pronta = (Giocata(lista, TrentaNumeri(), 100'000, 7), true);
    (void)pronta;
    return lista;
}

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

void BM_PassaggioSemplice(benchmark::State& stato) {
    const TListaColonne& lista = CentoMila();
    for (auto _ : stato) {
        unsigned somma = 0;
        for (const TNodoColonna* n = lista.Testa(); n; n = n->Successivo)
            somma += n->Colonna[0];
        benchmark::DoNotOptimize(somma);
    }
}
BENCHMARK(BM_PassaggioSemplice)->Unit(benchmark::kMillisecond);

void BM_Condizioni(benchmark::State& stato) {
    const TListaColonne& lista = CentoMila();
    const TCondizioni condizioni = TutteLeCondizioni();
    qint64 ammesse = 0;
    for (auto _ : stato)
        benchmark::DoNotOptimize(ammesse = ApplicaCondizioni(lista, condizioni));
    stato.counters["ammesse"] = double(ammesse);
    stato.counters["limite_ms"] = 5;
}
BENCHMARK(BM_Condizioni)->Unit(benchmark::kMillisecond);

// The same, with the combinations that pass copied into a list of their own.
void BM_CondizioniInLista(benchmark::State& stato) {
    const TListaColonne& lista = CentoMila();
    const TCondizioni condizioni = TutteLeCondizioni();
    for (auto _ : stato) {
        TListaColonne uscita;
        uscita.Inizializza();
        ApplicaCondizioni(lista, condizioni, &uscita);
        benchmark::DoNotOptimize(uscita.Coda());
    }
    stato.counters["limite_ms"] = 5;
}
BENCHMARK(BM_CondizioniInLista)->Unit(benchmark::kMillisecond);

std::vector<int> VentiNumeri() {
    std::vector<int> numeri(20);
    std::iota(numeri.begin(), numeri.end(), 31);
    return numeri;
}

const TListaColonne& Mille() {
    static TListaColonne lista;
    static const bool pronta = (Giocata(lista, VentiNumeri(), 1000, 11), true);
    (void)pronta;
    return lista;
}

void BM_AnalisiCondizionata(benchmark::State& stato) {
    const std::vector<int> venti = VentiNumeri();
    TCombinazione numeri(20);
    for (int p = 1; p <= 20; ++p)
        numeri.ImpostaNumero(p, static_cast<qint16>(venti[std::size_t(p - 1)]));
    for (auto _ : stato)
        benchmark::DoNotOptimize(
            AnalizzaGiocata(Mille(), numeri, 0, 6, [](auto, auto) { return true; }));
    stato.counters["limite_ms"] = 1000;
}
BENCHMARK(BM_AnalisiCondizionata)->Unit(benchmark::kMillisecond);

// The engine alone, on the same combinations already as positions.
void BM_LivelliDelMotore(benchmark::State& stato) {
    ruote::Sistema sistema;
    sistema.N = 20;
    sistema.K = 6;
    for (const TNodoColonna* n = Mille().Testa(); n; n = n->Successivo) {
        ruote::Insieme blocco = 0;
        for (int j = 0; j < 6; ++j)
            blocco |= ruote::Insieme(1) << (n->Colonna[std::size_t(j)] - 31);
        sistema.Blocchi.push_back(blocco);
    }
    for (auto _ : stato)
        benchmark::DoNotOptimize(ruote::Livelli(sistema));
}
BENCHMARK(BM_LivelliDelMotore)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
