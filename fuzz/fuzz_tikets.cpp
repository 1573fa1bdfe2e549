// Tikets.dat loaded as at start-up: a store of whole records saves back byte for byte, and
// every layout read can be drawn on a ticket (the marks of a combination in every block, the
// signs, the caption), whatever its lengths and counts.
#include "AmbienteFuzz.h"
#include "layouts/GestoreSchemi.h"
#include "printing/ImpTabulato.h"
#include "printing/MmPrinter.h"
#include "printing/PagineImmagine.h"

#include <algorithm>
#include <memory>

namespace {
constexpr int Testa = TImpTabulato::ByteSuFile + 4;
} // namespace

AMBIENTE_FUZZ()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    if (dimensione > 16 * TSchemaSchedina::ByteSuFile)
        return 0;
    const QByteArray originale(reinterpret_cast<const char*>(dati),
                               static_cast<qsizetype>(dimensione));
    ambiente->Scrivi(QStringLiteral("Tikets.dat"), originale);
    RipristinaImpostazioniTabulato();
    TGestoreSchemiSchedine gestore;
    gestore.Carica(ambiente->Percorso(QStringLiteral("Tikets.dat")));

    const qsizetype dopoTesta = std::max<qsizetype>(originale.size() - Testa, 0);
    VERIFICA(gestore.Schemi.size() ==
             static_cast<std::size_t>((dopoTesta + TSchemaSchedina::ByteSuFile - 1) /
                                      TSchemaSchedina::ByteSuFile));
    if (originale.size() >= Testa && dopoTesta % TSchemaSchedina::ByteSuFile == 0) {
        VERIFICA(gestore.Salva(ambiente->Percorso(QStringLiteral("Copia.dat"))));
        QFile copia(ambiente->Percorso(QStringLiteral("Copia.dat")));
        VERIFICA(copia.open(QIODevice::ReadOnly));
        VERIFICA(copia.readAll() == originale);
    }

    // A small page keeps each run quick; the conversions are the same at any resolution.
    TPagineImmagine pagine(50, {100.0, 100.0});
    TmmPrinter stampante(pagine);
    pagine.IniziaLavoro();
    const TColonna colonna{1, 7, 13, 49, 90, 0, 0, 0, 0, 0};
    for (const auto& schema : gestore.Schemi) {
        // The blocks a ticket has, as the ticket print walks them, up to the most a real
        // ticket could hold.
        for (int b = 1; b <= std::min(schema->BlocchiInSchedina(), 12); ++b)
            schema->DisegnaBlocco(stampante, b, colonna, false);
        schema->DisegnaSegni(stampante, 0, true);
        schema->DisegnaScritta(stampante, QStringLiteral("Schedina 1"), false);
        pagine.NuovaPagina();
    }
    pagine.FineLavoro();
    return 0;
}
