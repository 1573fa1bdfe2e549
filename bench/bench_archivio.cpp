// The draw archive: a play of 1,000 combinations tested against 10,000 draws with bit sets and
// the processor's population count (floor: 20 ms on one core), beside a plain nested loop over
// the same combinations and draws; the numbers' statistics of 10,000 draws (floor: 10 ms);
// an import of 10,000 draws read from a file into a new archive (floor: 1 s).
#include "systems/ArchivioEstrazioni.h"
#include "systems/VerificaArchivio.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>
#include <set>

namespace {

constexpr int Combinazioni = 1000;
constexpr int Estrazioni = 10000;

const std::vector<TEstrazione>& Archivio() {
    static const std::vector<TEstrazione> archivio = [] {
        std::mt19937 caso(5);
        std::vector<TEstrazione> a;
        for (int i = 0; i < Estrazioni; ++i) {
            std::set<int> numeri;
            while (numeri.size() < 6)
                numeri.insert(int(caso() % 90) + 1);
            TEstrazione e;
            e.Data = QDate(1950, 1, 1).addDays(2 * i);
            for (int n : numeri)
                e.Numeri[std::size_t(e.Quanti++)] = static_cast<quint8>(n);
            a.push_back(e);
        }
        return a;
    }();
    return archivio;
}

const TListaColonne& Giocata() {
    static TListaColonne lista;
    static const bool pronta = [] {
        std::mt19937 caso(8);
        lista.Inizializza();
        for (int i = 0; i < Combinazioni; ++i) {
            std::set<int> numeri;
            while (numeri.size() < 6)
                numeri.insert(int(caso() % 90) + 1);
            TColonna c{};
            int j = 0;
            for (int n : numeri)
                c[std::size_t(j++)] = static_cast<quint8>(n);
            lista.Aggiungi(c);
        }
        return true;
    }();
    (void)pronta;
    return lista;
}

void Soglia(benchmark::State& stato, double millisecondi) {
    stato.counters["soglia_ms"] = millisecondi;
}

void BM_VerificaSuArchivio(benchmark::State& stato) {
    const std::vector<TBitNumeri> colonne = BitDelleColonne(Giocata());
    for (auto _ : stato)
        benchmark::DoNotOptimize(VerificaSuArchivio(colonne, Archivio(), 6));
    Soglia(stato, 20);
    stato.counters["coppie_al_s"] = benchmark::Counter(
        double(Combinazioni) * Estrazioni, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_VerificaSuArchivio)->Unit(benchmark::kMillisecond);

// The same counts with a plain nested loop: for each draw a table of its numbers, for each
// combination its numbers looked up one by one.
void BM_CicloSemplice(benchmark::State& stato) {
    std::vector<TColonna> colonne;
    for (const TNodoColonna* n = Giocata().Testa(); n; n = n->Successivo)
        colonne.push_back(n->Colonna);
    for (auto _ : stato) {
        std::vector<std::array<qint32, 11>> livelli;
        livelli.reserve(Archivio().size());
        for (const TEstrazione& e : Archivio()) {
            std::array<bool, 256> estratto{};
            for (int k = 0; k < e.Quanti; ++k)
                estratto[e.Numeri[std::size_t(k)]] = true;
            std::array<qint32, 11> conta{};
            for (const TColonna& c : colonne) {
                int presi = 0;
                for (quint8 v : c) {
                    if (v == 0)
                        break;
                    presi += estratto[v];
                }
                ++conta[std::size_t(presi)];
            }
            livelli.push_back(conta);
        }
        benchmark::DoNotOptimize(livelli);
    }
    stato.counters["coppie_al_s"] = benchmark::Counter(
        double(Combinazioni) * Estrazioni, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_CicloSemplice)->Unit(benchmark::kMillisecond);

void BM_StatisticheNumeri(benchmark::State& stato) {
    for (auto _ : stato)
        benchmark::DoNotOptimize(StatisticheNumeri(Archivio(), 6));
    Soglia(stato, 10);
}
BENCHMARK(BM_StatisticheNumeri)->Unit(benchmark::kMillisecond);

void BM_ImportaDiecimila(benchmark::State& stato) {
    const QByteArray file = TestoCsvEstrazioni(Archivio(), 6);
    for (auto _ : stato) {
        QTemporaryDir cartella;
        TArchivioEstrazioni archivio(cartella.filePath("estrazioni.db"));
        const TLetturaEstrazioni lettura = LeggiEstrazioni(file, 6);
        benchmark::DoNotOptimize(archivio.Importa(6, lettura.Estrazioni));
    }
    Soglia(stato, 1000);
}
BENCHMARK(BM_ImportaDiecimila)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication applicazione(argc, argv); // the database driver is a plugin
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
