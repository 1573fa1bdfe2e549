// Checking a draw against a play, against the floor: one pass over an array of the same
// combinations counting each one's drawn numbers. At three sizes.
#include "Pavimento.h"
#include "systems/ControlloEstrazione.h"

#include <benchmark/benchmark.h>
#include <map>
#include <random>

namespace {

struct TGiocata {
    TListaColonne lista;
    std::vector<TColonna> vettore;
};

const TGiocata& Giocata(int n) {
    static std::map<int, std::unique_ptr<TGiocata>> giocate;
    std::unique_ptr<TGiocata>& g = giocate[n];
    if (!g) {
        g = std::make_unique<TGiocata>();
        std::mt19937 caso(9);
        g->lista.Inizializza();
        for (int i = 0; i < n; ++i) {
            TColonna c{};
            for (int j = 0; j < 6; ++j)
                c[std::size_t(j)] = static_cast<quint8>(caso() % 90 + 1);
            g->lista.Aggiungi(c);
            g->vettore.push_back(c);
        }
    }
    return *g;
}

void BM_ControllaEstrazione(benchmark::State& stato) {
    const TGiocata& g = Giocata(int(stato.range(0)));
    const std::vector<int> estratti{3, 17, 29, 44, 61, 88};
    const TCombinazione giocatore(0);
    std::array<quint8, 256> estratto{};
    for (int e : estratti)
        estratto[std::size_t(e)] = 1;
    pavimento::ControIlPavimento(
        stato, [&] { benchmark::DoNotOptimize(ControllaEstrazione(g.lista, estratti, giocatore)); },
        [&] {
            std::array<qint64, 11> conti{};
            for (const TColonna& c : g.vettore) {
                int presi = 0;
                for (quint8 v : c) {
                    if (v == 0)
                        break;
                    presi += estratto[v];
                }
                ++conti[std::size_t(presi)];
            }
            benchmark::DoNotOptimize(conti);
        });
    stato.counters["combinazioni"] = double(stato.range(0));
}
BENCHMARK(BM_ControllaEstrazione)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The same on a processor without the wide instructions the check uses where it finds them.
void BM_ControllaEstrazioneSenzaIstruzioniAmpie(benchmark::State& stato) {
    ImpostaIstruzioniAmpie(false);
    BM_ControllaEstrazione(stato);
    ImpostaIstruzioniAmpie(true);
}
BENCHMARK(BM_ControllaEstrazioneSenzaIstruzioniAmpie)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// A walk of the list through Successivo against the same pass over the array.
void BM_PassaggioLista(benchmark::State& stato) {
    const TGiocata& g = Giocata(int(stato.range(0)));
    pavimento::ControIlPavimento(
        stato,
        [&] {
            unsigned somma = 0;
            for (const TNodoColonna* n = g.lista.Testa(); n; n = n->Successivo)
                somma += n->Colonna[0];
            benchmark::DoNotOptimize(somma);
        },
        [&] {
            unsigned somma = 0;
            for (const TColonna& c : g.vettore)
                somma += c[0];
            benchmark::DoNotOptimize(somma);
        });
    stato.counters["combinazioni"] = double(stato.range(0));
}
BENCHMARK(BM_PassaggioLista)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
