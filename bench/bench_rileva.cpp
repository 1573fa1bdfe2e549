// Reading the grid off the picture of a blank ticket as a scanner gives it (the known ticket's
// outlines, printed text, turned by 1 degree, a white margin, noise) at 150, 300 and 600 dpi
// (at 300 dpi about 2,600 x 1,300 pixels), against one plain pass over the same picture: the
// darkest channel of every pixel counted against a level, what any reading of it costs at
// least.
#include "Pavimento.h"
#include "base/Caratteri.h"
#include "layouts/RilevaSchedina.h"
#include "support/SchedinaDiProva.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <map>

namespace {

const QImage& Scansione(int dpi) {
    static std::map<int, QImage> fatte;
    QImage& immagine = fatte[dpi];
    if (immagine.isNull()) {
        const double scala = dpi / 25.4;
        immagine = SoloContorni(StampaDiProva(SchemaDiProva(), dpi),
                                std::max(1, int(std::lround(0.2 * scala))));
        TestoIntorno(immagine, scala);
        immagine = RuotaConMargine(immagine, 1.0, QPoint(int(5 * scala), int(5 * scala)));
        Rumore(immagine, 10);
    }
    return immagine;
}

void BM_RilevaSchedina(benchmark::State& stato) {
    const int dpi = int(stato.range(0));
    const QImage& immagine = Scansione(dpi);
    bool letta = true;
    pavimento::ControIlPavimento(
        stato,
        [&] {
            const TRilevamentoSchedina r = RilevaSchedina(immagine, dpi);
            letta = letta && r.Trovata && r.CaselleTrovate == 630;
            benchmark::DoNotOptimize(r);
        },
        [&] {
            std::size_t scuri = 0;
            for (int y = 0; y < immagine.height(); ++y) {
                const auto* riga = reinterpret_cast<const QRgb*>(immagine.constScanLine(y));
                for (int x = 0; x < immagine.width(); ++x)
                    scuri += std::min({qRed(riga[x]), qGreen(riga[x]), qBlue(riga[x])}) < 128;
            }
            benchmark::DoNotOptimize(scuri);
        });
    if (!letta)
        stato.SkipWithError("the grid was not read");
    stato.counters["pixel"] = double(immagine.width()) * immagine.height();
}
BENCHMARK(BM_RilevaSchedina)
    ->Arg(150)
    ->Arg(300)
    ->Arg(600)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    ImpostaSostituzioniCaratteri();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
