#pragma once

// What main() does in a bench of widgets or painting: Qt's application offscreen, with the
// program's font substitutions, then the benchmarks asked for on the command line.
#include "base/Caratteri.h"

#include <QApplication>
#include <benchmark/benchmark.h>

inline int EseguiConFinestre(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication applicazione(argc, argv);
    ImpostaSostituzioniCaratteri();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
