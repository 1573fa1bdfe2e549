// The windows' own bookkeeping, offscreen: a scroll step of the viewer at the end of the list
// against the same step at its start, at three sizes.
#include "Pavimento.h"
#include "base/Caratteri.h"
#include "ui/FormVisualizzaComb.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>

namespace {

void RiempiVisualizzatore(TFormVisualizzaComb& finestra, int n) {
    for (int i = 0; i < n; ++i)
        finestra.Colonne.Aggiungi(TColonna{quint8(i % 90 + 1), quint8(i / 90 % 90 + 1)});
}

// A step of one row near the end, against one near the start: both refill the fifteen rows.
void BM_PassoVisualizzatore(benchmark::State& stato) {
    TFormVisualizzaComb finestra;
    RiempiVisualizzatore(finestra, int(stato.range(0)));
    finestra.show();
    auto* barra = finestra.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
    const int ultima = barra->maximum();
    int passo = 0;
    pavimento::ControIlPavimento(
        stato, [&] { barra->setValue(ultima - (++passo & 1)); },
        [&] { barra->setValue(++passo & 1); });
    finestra.hide();
    stato.counters["combinazioni"] = double(stato.range(0));
}
BENCHMARK(BM_PassoVisualizzatore)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    ImpostaSostituzioniCaratteri();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
