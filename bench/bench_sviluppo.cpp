// Developing a system onto the player's numbers, and loading it as it stands, against the
// floor of any loader: reading the file and writing the list's bytes; and the memory a
// developed system takes against its bytes on disk. At three sizes, to show how each grows.
#include "Pavimento.h"
#include "systems/Colonne.h"
#include "systems/Combinazione.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <random>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// A six-number system over 90 positions of n combinations.
const QString& FileDiProva(int n) {
    static QTemporaryDir dir;
    static std::map<int, QString> percorsi;
    QString& p = percorsi[n];
    if (p.isEmpty()) {
        p = dir.path() + QStringLiteral("/90F5R-%1.cmb").arg(n);
        QFile file(p);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(p));
        std::mt19937 caso(1);
        std::uniform_int_distribution<int> posizione(1, 90);
        QByteArray dati(qsizetype(n) * 10, '\0');
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < 6; ++j)
                dati[i * 10 + j] = static_cast<char>(posizione(caso));
        file.write(dati);
    }
    return p;
}

TCombinazione NumeriDelGiocatore() {
    TCombinazione numeri(90);
    for (int p = 1; p <= 90; ++p)
        numeri.ImpostaNumero(p, static_cast<qint16>(91 - p));
    return numeri;
}

// The floor: the file read in large pieces and its bytes written where a list of its
// combinations would hold them.
void LeggiEScrivi(const QString& percorso) {
    QFile file(percorso);
    file.open(QIODevice::ReadOnly);
    const qint64 byte = file.size();
    const auto lista = std::make_unique_for_overwrite<char[]>(std::size_t(byte));
    constexpr qint64 Pezzo = 6553 * 10;
    const auto buffer = std::make_unique_for_overwrite<char[]>(Pezzo);
    for (qint64 fatti = 0; fatti < byte;) {
        const qint64 letti = file.read(buffer.get(), Pezzo);
        if (letti <= 0)
            break;
        std::memcpy(lista.get() + fatti, buffer.get(), std::size_t(letti));
        fatti += letti;
    }
    benchmark::DoNotOptimize(lista.get());
    benchmark::ClobberMemory();
}

void Combinazioni(benchmark::State& stato) {
    stato.counters["combinazioni"] = double(stato.range(0));
}

void BM_SviluppaSistema(benchmark::State& stato) {
    const QString& percorso = FileDiProva(int(stato.range(0)));
    const TCombinazione numeri = NumeriDelGiocatore();
    pavimento::ControIlPavimento(
        stato,
        [&] {
            TListaColonne lista;
            SviluppaSistema(percorso, lista, numeri);
            benchmark::DoNotOptimize(lista.Coda());
        },
        [&] { LeggiEScrivi(percorso); });
    Combinazioni(stato);
}
BENCHMARK(BM_SviluppaSistema)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Loading alone, without developing.
void BM_CaricaDaFile(benchmark::State& stato) {
    const QString& percorso = FileDiProva(int(stato.range(0)));
    pavimento::ControIlPavimento(
        stato,
        [&] {
            QFile file(percorso);
            file.open(QIODevice::ReadOnly);
            TListaColonne lista;
            lista.CaricaDaFile(file);
            benchmark::DoNotOptimize(lista.Coda());
        },
        [&] { LeggiEScrivi(percorso); });
    Combinazioni(stato);
}
BENCHMARK(BM_CaricaDaFile)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// Appending one combination at a time, as a list built in memory is.
void BM_Aggiungi(benchmark::State& stato) {
    const int n = int(stato.range(0));
    TColonna c{};
    for (int j = 0; j < 6; ++j)
        c[std::size_t(j)] = quint8(j * 11 + 3);
    pavimento::ControIlPavimento(
        stato,
        [&] {
            TListaColonne lista;
            for (int i = 0; i < n; ++i)
                lista.Aggiungi(c);
            benchmark::DoNotOptimize(lista.Coda());
        },
        [&] {
            const auto lista = std::make_unique_for_overwrite<TColonna[]>(std::size_t(n));
            for (int i = 0; i < n; ++i)
                lista[std::size_t(i)] = c;
            benchmark::DoNotOptimize(lista.get());
            benchmark::ClobberMemory();
        });
    Combinazioni(stato);
}
BENCHMARK(BM_Aggiungi)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The memory of a developed system against its bytes on disk: what the list counts as its
// own, and what the heap grew by while the list was built and held.
void BM_Memoria(benchmark::State& stato) {
    const int n = int(stato.range(0));
    const QString& percorso = FileDiProva(n);
    const TCombinazione numeri = NumeriDelGiocatore();
    const double disco = double(n) * 10;
    for (auto _ : stato) {
#if defined(__GLIBC__)
        const auto prima = mallinfo2();
#endif
        TListaColonne lista;
        SviluppaSistema(percorso, lista, numeri);
#if defined(__GLIBC__)
        const auto dopo = mallinfo2();
        const double heap =
            double(dopo.uordblks + dopo.hblkhd) - double(prima.uordblks + prima.hblkhd);
        stato.counters["heap_su_disco"] = heap / disco;
#endif
        stato.counters["memoria_su_disco"] = double(lista.ByteOccupati()) / disco;
        stato.counters["byte_per_comb"] = double(lista.ByteOccupati()) / n;
    }
    Combinazioni(stato);
}
BENCHMARK(BM_Memoria)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Iterations(1);

} // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Every large block from the heap, and the heap kept: otherwise whether a list of a given
    // size gets pages the system must fault in anew depends on what the allocator saw before,
    // and a figure would swing fivefold between one run and the next. Work and floor alike.
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
#endif
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
