// Checking a draw against a play of 1,000,000 combinations, against a plain pass over the list.
#include "systems/ControlloEstrazione.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

const TListaColonne& Lista() {
    static TListaColonne lista;
    static const bool pronta = [] {
        std::mt19937 caso(9);
        lista.Inizializza();
        for (int i = 0; i < 1'000'000; ++i) {
            TColonna c{};
            for (int j = 0; j < 6; ++j)
                c[std::size_t(j)] = static_cast<quint8>(caso() % 90 + 1);
            lista.Aggiungi(c);
        }
        return true;
    }();
    (void)pronta;
    return lista;
}

void BM_ControllaEstrazione(benchmark::State& stato) {
    const std::vector<int> estratti{3, 17, 29, 44, 61, 88};
    const TCombinazione giocatore(0);
    for (auto _ : stato)
        benchmark::DoNotOptimize(ControllaEstrazione(Lista(), estratti, giocatore));
    stato.counters["combinazioni_al_s"] =
        benchmark::Counter(1'000'000, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ControllaEstrazione)->Unit(benchmark::kMillisecond);

// The same walk reading one byte of every combination.
void BM_PassaggioSemplice(benchmark::State& stato) {
    for (auto _ : stato) {
        unsigned somma = 0;
        for (const TNodoColonna* n = Lista().Testa(); n; n = n->Successivo)
            somma += n->Colonna[0];
        benchmark::DoNotOptimize(somma);
    }
    stato.counters["combinazioni_al_s"] =
        benchmark::Counter(1'000'000, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_PassaggioSemplice)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
