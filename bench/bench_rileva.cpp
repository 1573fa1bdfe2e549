// Reading the grid off a 300 dpi picture of a blank ticket as a scanner gives it (outlines,
// printed text, turned by 1 degree, a white margin, noise; about 2,600 x 1,200 pixels),
// against one plain pass over the same picture (the darkest channel of every pixel counted
// against a level: what any reading of it costs at least).
#include "base/Caratteri.h"
#include "layouts/RilevaSchedina.h"
#include "support/SchedinaDiProva.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int Dpi = 300;

const QImage& Scansione() {
    static const QImage immagine = [] {
        const double scala = Dpi / 25.4;
        QImage pagina = SoloContorni(StampaDiProva(SchemaDiProva(), Dpi), 2);
        TestoIntorno(pagina, scala);
        pagina = RuotaConMargine(pagina, 1.0, QPoint(int(5 * scala), int(5 * scala)));
        Rumore(pagina, 10);
        return pagina;
    }();
    return immagine;
}

void BM_RilevaSchedina(benchmark::State& stato) {
    const QImage& immagine = Scansione();
    for (auto _ : stato) {
        const TRilevamentoSchedina r = RilevaSchedina(immagine, Dpi);
        if (!r.Trovata || r.CaselleTrovate != 630)
            stato.SkipWithError("the grid was not read");
        benchmark::DoNotOptimize(r);
    }
    stato.counters["pixel"] = double(immagine.width()) * immagine.height();
}
BENCHMARK(BM_RilevaSchedina)->Unit(benchmark::kMillisecond);

void BM_UnaPassata(benchmark::State& stato) {
    const QImage& immagine = Scansione();
    for (auto _ : stato) {
        std::size_t scuri = 0;
        for (int y = 0; y < immagine.height(); ++y) {
            const auto* riga = reinterpret_cast<const QRgb*>(immagine.constScanLine(y));
            for (int x = 0; x < immagine.width(); ++x)
                scuri += std::min({qRed(riga[x]), qGreen(riga[x]), qBlue(riga[x])}) < 128;
        }
        benchmark::DoNotOptimize(scuri);
    }
    stato.counters["pixel"] = double(immagine.width()) * immagine.height();
}
BENCHMARK(BM_UnaPassata)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    ImpostaSostituzioniCaratteri();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
