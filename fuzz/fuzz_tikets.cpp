// Tikets.dat loaded as at start-up: a store of whole records saves back byte for byte, and
// every layout read can be drawn on a ticket (the marks of a combination in every block, the
// signs, the caption), whatever its lengths and counts. The marks lie only inside boxes of a
// positive extent: a box of negative or NaN size fills nothing.
#include "AmbienteFuzz.h"
#include "base/Testi.h"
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

    // The marks of the blocks and signs alone, each page against the boxes it may fill.
    TPagineImmagine segni(50, {100.0, 100.0});
    TmmPrinter segnatore(segni);
    segni.IniziaLavoro();
    std::vector<QImage> permesse;
    for (const auto& schema : gestore.Schemi) {
        QImage permessa(segni.LarghezzaStampabile(), segni.AltezzaStampabile(),
                        QImage::Format_Grayscale8);
        permessa.fill(0);
        auto permetti = [&](const TRettangoloMm& r) {
            const QRect box(
                QPoint(segnatore.MmInPixelX(r.Sinistra), segnatore.MmInPixelY(r.Alto)),
                QPoint(segnatore.MmInPixelX(r.Destra) - 1, segnatore.MmInPixelY(r.Basso) - 1));
            if (!box.isValid())
                return; // no positive extent: nothing may be filled for it
            const QRect dentro = box.intersected(permessa.rect());
            for (int y = dentro.top(); y <= dentro.bottom(); ++y)
                for (int x = dentro.left(); x <= dentro.right(); ++x)
                    permessa.scanLine(y)[x] = 1;
        };
        for (int b = 1; b <= std::min(schema->BlocchiInSchedina(), 12); ++b) {
            for (quint8 k : colonna)
                if (k >= 1 && k <= schema->QuantitaNumeri)
                    permetti(schema->RettangoloNumero(b, k));
            schema->DisegnaBlocco(segnatore, b, colonna, false);
        }
        for (int j = 1; j <= TSchemaSchedina::NumeroSegni; ++j)
            if (!RimuoviSpazi(schema->Segni[std::size_t(j - 1)].Nome).isEmpty())
                permetti(schema->RettangoloSegno(j));
        schema->DisegnaSegni(segnatore, 0, true);
        permesse.push_back(std::move(permessa));
        segni.NuovaPagina();
    }
    segni.FineLavoro();
    for (std::size_t i = 0; i < permesse.size(); ++i) {
        const QImage& pagina = segni.Pagine().at(i);
        for (int y = 0; y < pagina.height(); ++y)
            for (int x = 0; x < pagina.width(); ++x)
                VERIFICA(qGray(pagina.pixel(x, y)) >= 128 || permesse[i].constScanLine(y)[x]);
    }
    return 0;
}
