#pragma once

// A figure beside its floor in the same run. Every iteration runs the work and its floor one
// after the other, taking turns at going first, so that both meet the same machine at the
// same moment; the work's time is the benchmark's own (manual time), and the counters give
// the medians of both and the ratio of the medians, which is the figure the notes quote.
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace pavimento {

template <class F> double Secondi(F&& f) {
    const auto inizio = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inizio).count();
}

inline double Mediana(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// prepara runs untimed before each of the two.
template <class Lavoro, class Pavimento, class Prepara>
void ControIlPavimento(benchmark::State& stato, Lavoro&& lavoro, Pavimento&& pavimento,
                       Prepara&& prepara) {
    std::vector<double> tempi, pavimenti;
    bool primaIlPavimento = true;
    for (auto _ : stato) {
        double t = 0, p = 0;
        for (int volta = 0; volta < 2; ++volta) {
            prepara();
            if ((volta == 0) == primaIlPavimento)
                p = Secondi(pavimento);
            else
                t = Secondi(lavoro);
        }
        primaIlPavimento = !primaIlPavimento;
        stato.SetIterationTime(t);
        tempi.push_back(t);
        pavimenti.push_back(p);
    }
    const double mt = Mediana(tempi), mp = Mediana(pavimenti);
    stato.counters["lavoro_us"] = mt * 1e6;
    stato.counters["pavimento_us"] = mp * 1e6;
    stato.counters["rapporto"] = mp > 0 ? mt / mp : 0;
}

template <class Lavoro, class Pavimento>
void ControIlPavimento(benchmark::State& stato, Lavoro&& lavoro, Pavimento&& pavimento) {
    ControIlPavimento(stato, lavoro, pavimento, [] {});
}

} // namespace pavimento
