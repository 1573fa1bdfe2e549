// The grid of boxes read off any picture: the first byte chooses the width, the second the
// resolution, the third whether the pixels are grey or colour with transparency; the rest are
// the pixels. A grid found has lengths and counts a layout can take.
#include "AmbienteFuzz.h"
#include "layouts/RilevaSchedina.h"

#include <QImage>
#include <cmath>

AMBIENTE_FUZZ()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    if (dimensione < 3 || dimensione > 400'000)
        return 0;
    const int larghezza = 8 + dati[0] * 2;
    const double dpi = 40 + dati[1] * 3;
    const bool colore = dati[2] & 1;
    const uint8_t* pixel = dati + 3;
    const std::size_t quanti = dimensione - 3;
    const int altezza = int(quanti / std::size_t(colore ? 2 * larghezza : larghezza));
    if (altezza < 1)
        return 0;
    QImage immagine(larghezza, altezza, colore ? QImage::Format_ARGB32 : QImage::Format_Grayscale8);
    for (int y = 0; y < altezza; ++y)
        for (int x = 0; x < larghezza; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(larghezza) + std::size_t(x);
            if (colore)
                reinterpret_cast<QRgb*>(immagine.scanLine(y))[x] =
                    qRgba(pixel[2 * i], pixel[2 * i] ^ 0x55, pixel[2 * i] / 2, pixel[2 * i + 1]);
            else
                immagine.scanLine(y)[x] = pixel[i];
        }
    const TRilevamentoSchedina r = RilevaSchedina(immagine, dpi, dpi * (colore ? 2 : 1));
    if (r.Trovata) {
        for (double mm : {r.LarghezzaQuadratino, r.AltezzaQuadratino, r.DistanzaNumeriOriz,
                          r.DistanzaNumeriVert, r.DistanzaBlocchiOriz, r.DistanzaBlocchiVert,
                          r.PrimaColX, r.PrimaColY, r.ScartoMassimo})
            VERIFICA(std::isfinite(mm) && std::abs(mm) < 1e5);
        VERIFICA(r.LarghezzaQuadratino > 0 && r.AltezzaQuadratino > 0);
        VERIFICA(r.NumeriPerRigaBlocco >= 2 && r.RigheBlocco >= 2);
        VERIFICA(r.CaselleBlocco >= 1 && r.CaselleBlocco <= r.NumeriPerRigaBlocco * r.RigheBlocco);
        VERIFICA(r.BlocchiPerRiga >= 1 && r.BlocchiPerSchedina >= 1);
        VERIFICA(r.CaselleTrovate >= 12 && r.CaselleFuori >= 0);
        VERIFICA(std::abs(r.Rotazione) <= 10);
    }
    return 0;
}
