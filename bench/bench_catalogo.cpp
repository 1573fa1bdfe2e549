// Decoding the rows of a catalogue of 1,000 systems, as the grid and the printed list do.
#include "base/Ambiente.h"
#include "systems/Catalogo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Sistemi = 1000;

const QStringList& Catalogo() {
    static QTemporaryDir dir;
    static const QStringList nomi = [] {
        QDir().mkpath(dir.path() + QStringLiteral("/Pick6"));
        InizializzaAmbiente(dir.path() + QStringLiteral("/tornamatica"));
        for (int i = 0; i < Sistemi; ++i) {
            const QString nome = QStringLiteral("%1F%2%3%4.cmb")
                                     .arg(7 + i % 80)
                                     .arg(3 + i % 3)
                                     .arg(QChar("RBTG"[i % 4]))
                                     .arg(i / 4 % 10);
            QFile file(CartellaGioco(6) + u'/' + nome);
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(10 * (1 + i % 300), '\1'));
        }
        return *ElencoSistemi(CartellaGioco(6));
    }();
    return nomi;
}

void BM_ElencoSistemi(benchmark::State& stato) {
    Catalogo();
    for (auto _ : stato)
        benchmark::DoNotOptimize(ElencoSistemi(CartellaGioco(6)));
}
BENCHMARK(BM_ElencoSistemi)->Unit(benchmark::kMicrosecond);

void BM_DecodificaSistema(benchmark::State& stato) {
    const QStringList& nomi = Catalogo();
    for (auto _ : stato)
        for (const QString& nome : nomi)
            benchmark::DoNotOptimize(DecodificaSistema(nome, 6));
    stato.counters["ns_per_riga"] = benchmark::Counter(
        nomi.size(), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DecodificaSistema)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
