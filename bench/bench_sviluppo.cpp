// Developing a large system against reading the same file into memory.
#include "base/Ambiente.h"
#include "systems/Colonne.h"
#include "systems/Combinazione.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int Combinazioni = 1'000'000;

// A six-number system over 90 positions, 10 MB.
const QString& FileDiProva() {
    static QTemporaryDir dir;
    static const QString percorso = [] {
        const QString p = dir.path() + QStringLiteral("/90F5R.cmb");
        QFile file(p);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(p));
        std::mt19937 caso(1);
        std::uniform_int_distribution<int> posizione(1, 90);
        QByteArray dati(Combinazioni * 10, '\0');
        for (int i = 0; i < Combinazioni; ++i)
            for (int j = 0; j < 6; ++j)
                dati[i * 10 + j] = static_cast<char>(posizione(caso));
        file.write(dati);
        return p;
    }();
    return percorso;
}

TCombinazione NumeriDelGiocatore() {
    TCombinazione numeri(90);
    for (int p = 1; p <= 90; ++p)
        numeri.ImpostaNumero(p, static_cast<qint16>(91 - p));
    return numeri;
}

void BM_LetturaInMemoria(benchmark::State& stato) {
    const QString& percorso = FileDiProva();
    for (auto _ : stato) {
        QFile file(percorso);
        file.open(QIODevice::ReadOnly);
        QByteArray tutto = file.readAll();
        benchmark::DoNotOptimize(tutto.data());
    }
    stato.counters["ns_per_comb"] = benchmark::Counter(
        Combinazioni, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_LetturaInMemoria)->Unit(benchmark::kMillisecond);

// Loading alone: the nodes of the list, without developing them.
void BM_CaricaDaFile(benchmark::State& stato) {
    const QString& percorso = FileDiProva();
    for (auto _ : stato) {
        QFile file(percorso);
        file.open(QIODevice::ReadOnly);
        TListaColonne lista;
        lista.CaricaDaFile(file);
        benchmark::DoNotOptimize(lista.Coda());
    }
    stato.counters["ns_per_comb"] = benchmark::Counter(
        Combinazioni, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CaricaDaFile)->Unit(benchmark::kMillisecond);

void BM_SviluppaSistema(benchmark::State& stato) {
    const QString& percorso = FileDiProva();
    const TCombinazione numeri = NumeriDelGiocatore();
    std::size_t byte = 0;
    for (auto _ : stato) {
        TListaColonne lista;
        SviluppaSistema(percorso, lista, numeri);
        byte = lista.ByteOccupati();
        benchmark::DoNotOptimize(lista.Coda());
    }
    stato.counters["ns_per_comb"] = benchmark::Counter(
        Combinazioni, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    stato.counters["byte_per_comb"] = static_cast<double>(byte) / Combinazioni;
}
BENCHMARK(BM_SviluppaSistema)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
