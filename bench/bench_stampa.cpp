// Printing tickets to PDF through the printing surface and the millimetre printer, against
// drawing the same rectangles straight with QPainter on a QPdfWriter.
#include "base/Caratteri.h"
#include "layouts/SchemaSchedina.h"
#include "printing/MmPrinter.h"
#include "printing/StampanteSistema.h"

#include <QApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int Schedine = 1000;
constexpr int Blocchi = 10;

// The combinations of 1,000 tickets of 10 blocks of 6 numbers out of 90.
const std::vector<TColonna>& Colonne() {
    static const std::vector<TColonna> colonne = [] {
        std::mt19937 caso(3);
        std::vector<TColonna> c(Schedine * Blocchi);
        for (TColonna& colonna : c) {
            colonna = {};
            for (int i = 0; i < 6; ++i)
                colonna[i] = static_cast<quint8>(caso() % 90 + 1);
        }
        return c;
    }();
    return colonne;
}

TSchemaSchedina Schema() {
    TSchemaSchedina s;
    s.QuantitaNumeri = 90;
    s.Blocco.NumeriPerRigaBlocco = 10;
    s.BlocchiPerRiga = 5;
    s.BlocchiPerSchedina = Blocchi;
    return s;
}

void BM_SchedineAttraversoLaSuperficie(benchmark::State& stato) {
    QTemporaryDir dir;
    const TSchemaSchedina schema = Schema();
    for (auto _ : stato) {
        TStampanteSistema stampante(dir.filePath("schedine.pdf"));
        TmmPrinter mm(stampante);
        stampante.TitoloLavoro = QStringLiteral("Schedine");
        stampante.IniziaLavoro();
        for (int t = 0; t < Schedine; ++t) {
            if (t > 0)
                stampante.NuovaPagina();
            for (int b = 1; b <= Blocchi; ++b)
                schema.DisegnaBlocco(mm, b, Colonne()[std::size_t(t * Blocchi + b - 1)], false);
        }
        stampante.FineLavoro();
    }
    stato.counters["schedine_al_s"] =
        benchmark::Counter(Schedine, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_SchedineAttraversoLaSuperficie)->Unit(benchmark::kMillisecond)->MinTime(3);

// The same boxes computed once and filled straight on a PDF writer.
void BM_RettangoliDiretti(benchmark::State& stato) {
    QTemporaryDir dir;
    const TSchemaSchedina schema = Schema();
    for (auto _ : stato) {
        QPdfWriter scrittore(dir.filePath("diretti.pdf"));
        scrittore.setResolution(1200);
        scrittore.setPageSize(QPageSize(QPageSize::A4));
        QPainter pittore(&scrittore);
        const double scala = 0.03937 * 1200;
        for (int t = 0; t < Schedine; ++t) {
            if (t > 0)
                scrittore.newPage();
            for (int b = 1; b <= Blocchi; ++b) {
                const TColonna& c = Colonne()[std::size_t(t * Blocchi + b - 1)];
                for (int i = 0; i < 6; ++i) {
                    const TRettangoloMm r = schema.RettangoloNumero(b, c[i]);
                    pittore.fillRect(
                        QRect(QPoint(int(r.Sinistra * scala), int(r.Alto * scala)),
                              QPoint(int(r.Destra * scala) - 1, int(r.Basso * scala) - 1)),
                        Qt::black);
                }
            }
        }
    }
    stato.counters["schedine_al_s"] =
        benchmark::Counter(Schedine, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RettangoliDiretti)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    ImpostaSostituzioniCaratteri();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
