#include "MmPrinter.h"

#include "base/Lingua.h"

#include <algorithm>
#include <cmath>

TmmPrinter::TmmPrinter(TSuperficieStampa& stampante)
    : RisoluzioneX(stampante.RisoluzioneX()), RisoluzioneY(stampante.RisoluzioneY()),
      stampante_(stampante) {}

namespace {

// Truncated to a whole pixel and held within the printer's bounds; a value that is no number
// lies before the page, where nothing is seen.
int InPixel(double mm, double risoluzione) {
    const double pixel = std::trunc(mm * TmmPrinter::PolliciPerMm * risoluzione);
    if (std::isnan(pixel))
        return -TmmPrinter::LimitePixel;
    return static_cast<int>(
        std::clamp<double>(pixel, -TmmPrinter::LimitePixel, TmmPrinter::LimitePixel));
}

} // namespace

int TmmPrinter::MmInPixelX(double mm) const {
    return InPixel(mm, RisoluzioneX);
}

int TmmPrinter::MmInPixelY(double mm) const {
    return InPixel(mm, RisoluzioneY);
}

double TmmPrinter::PixelInMmX(int pixel) const {
    return pixel / RisoluzioneX / PolliciPerMm;
}

double TmmPrinter::PixelInMmY(int pixel) const {
    return pixel / RisoluzioneY / PolliciPerMm;
}

double TmmPrinter::LarghezzaPagina() const {
    return PixelInMmX(stampante_.LarghezzaStampabile());
}

double TmmPrinter::AltezzaPagina() const {
    return PixelInMmY(stampante_.AltezzaStampabile());
}

double TmmPrinter::LarghezzaTesto(const QString& testo) {
    return PixelInMmX(stampante_.LarghezzaTesto(testo));
}

double TmmPrinter::AltezzaTesto(const QString& testo) {
    return PixelInMmY(stampante_.AltezzaTesto(testo));
}

void TmmPrinter::ScriviTesto(const QString& testo, double x, double y) {
    QPainter& canvas = Canvas();
    const QPoint punto(MmInPixelX(x), MmInPixelY(y));
    const QFontMetrics misure(canvas.font(), canvas.device());
    // The text's cell takes the brush's colour, as a printer's text output does.
    if (canvas.brush().style() != Qt::NoBrush)
        canvas.fillRect(QRect(punto, QSize(misure.horizontalAdvance(testo), misure.height())),
                        canvas.brush());
    canvas.drawText(punto.x(), punto.y() + misure.ascent(), testo);
}

void TmmPrinter::ScriviCentrato(const QString& testo, double y) {
    ScriviTesto(testo, (LarghezzaPagina() - LarghezzaTesto(testo)) / 2, y);
}

void TmmPrinter::SpostaA(double x, double y) {
    penna_ = QPoint(MmInPixelX(x), MmInPixelY(y));
}

void TmmPrinter::LineaA(double x, double y) {
    const QPoint arrivo(MmInPixelX(x), MmInPixelY(y));
    Canvas().drawLine(penna_, arrivo);
    penna_ = arrivo;
}

void TmmPrinter::Riquadro(double x1, double y1, double x2, double y2) {
    SpostaA(x1, y1);
    LineaA(x2, y1);
    LineaA(x2, y2);
    LineaA(x1, y2);
    LineaA(x1, y1);
}

void TmmPrinter::IniziaDocumento() {
    NumeroPagina = 1;
    stampante_.IniziaLavoro();
}

void TmmPrinter::PiePagina() {
    const QString testo = Traduci(QStringLiteral("Pagina")) + QString::fromUtf8(" Nº ") +
                          QString::number(NumeroPagina);
    const double y = AltezzaPagina() - AltezzaTesto(QString::fromUtf8("Pagina Nº ")) - 1.0;
    ScriviCentrato(testo, y);
    ++NumeroPagina;
}

void TmmPrinter::NuovaPagina() {
    PiePagina();
    stampante_.NuovaPagina();
}

void TmmPrinter::FineDocumento() {
    QPainter& canvas = Canvas();
    const QFont caratterePrima = canvas.font();
    QFont piccolo = caratterePrima;
    piccolo.setFamily(QStringLiteral("Ms sans serif"));
    piccolo.setPointSize(8);
    canvas.setFont(piccolo);
    PiePagina();
    canvas.setFont(caratterePrima);
    stampante_.FineLavoro();
}

void TmmPrinter::StampaGriglia(const TTabellaStampa& tabella, int primaColonna, int numeroColonne,
                               int primaRiga, int numeroRighe, double scala, double sinistra,
                               double alto) {
    QPainter& canvas = Canvas();
    canvas.setBrush(Qt::white);
    QPen penna(Qt::black);
    penna.setWidth(2);
    canvas.setPen(penna);
    // Offsets from the block's first column and row; "+ 1" is the table's grid line.
    auto scartoColonna = [&](int k) {
        double scarto = 0;
        for (int j = primaColonna; j < k; ++j)
            scarto += (tabella.LarghezzaColonna(j) + 1) * scala;
        return scarto;
    };
    auto scartoRiga = [&](int k) {
        double scarto = 0;
        for (int j = primaRiga; j < k; ++j)
            scarto += (tabella.AltezzaRiga(j) + 1) * scala;
        return scarto;
    };
    for (int r = primaRiga; r < primaRiga + numeroRighe; ++r) {
        for (int c = primaColonna; c < primaColonna + numeroColonne; ++c) {
            const double x1 = sinistra + scartoColonna(c), x2 = sinistra + scartoColonna(c + 1);
            const double y1 = alto + scartoRiga(r), y2 = alto + scartoRiga(r + 1);
            Riquadro(x1, y1, x2, y2);
            const QString testo = tabella.Testo(c, r);
            ScriviTesto(testo, x1 + LarghezzaTesto(QStringLiteral(" ")) / 2,
                        y1 + ((tabella.AltezzaRiga(r) + 1) * scala - AltezzaTesto(testo)) / 2);
        }
    }
}
