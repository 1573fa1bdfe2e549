#include "GraficiArchivio.h"

#include "base/Lingua.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

const QColor Premiata(0, 120, 215);
const QColor SenzaPremio(190, 190, 190);
const QColor Scelta(220, 60, 20);
const QColor Griglia(225, 225, 225);

// A round step for about n marks over 0..massimo.
double Passo(double massimo, int n) {
    if (massimo <= 0)
        return 1;
    const double grezzo = massimo / n;
    const double dieci = std::pow(10.0, std::floor(std::log10(grezzo)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (grezzo <= m * dieci)
            return m * dieci;
    return 10 * dieci;
}

QString Etichetta(double valore) {
    return LocaleEdizione().toString(valore, 'g', 6);
}

// The frame of a chart: the plotting area inside margins for the marks, the horizontal lines
// and the marks of the vertical scale 0..massimo. The top line of text, above the plotting
// area, holds the chart's title and legend, clear of the bars.
QRectF Cornice(QPainter& p, const QRectF& area, double massimo, double passo, bool interi) {
    const QFontMetricsF misure(p.font(), p.device());
    const double alto = misure.height();
    double sinistra = 0;
    for (double v = 0; v <= massimo + 1e-9; v += passo)
        sinistra =
            std::max(sinistra, misure.horizontalAdvance(Etichetta(interi ? std::round(v) : v)));
    const QRectF grafico(area.left() + sinistra + alto * 0.6, area.top() + alto * 1.2,
                         area.width() - sinistra - alto * 1.2, area.height() - alto * 2.8);
    p.fillRect(area, Qt::white);
    for (double v = 0; v <= massimo + 1e-9; v += passo) {
        const double y = grafico.bottom() - grafico.height() * (massimo > 0 ? v / massimo : 0);
        p.setPen(QPen(Griglia, 0));
        p.drawLine(QPointF(grafico.left(), y), QPointF(grafico.right(), y));
        p.setPen(Qt::black);
        p.drawText(QRectF(area.left(), y - alto / 2, sinistra, alto),
                   Qt::AlignRight | Qt::AlignVCenter, Etichetta(interi ? std::round(v) : v));
    }
    p.setPen(QPen(Qt::black, 0));
    p.drawLine(grafico.bottomLeft(), grafico.bottomRight());
    p.drawLine(grafico.bottomLeft(), grafico.topLeft());
    return grafico;
}

} // namespace

void DisegnaGraficoVerifica(QPainter& p, const QRectF& area,
                            const std::vector<TEstrazione>& estrazioni,
                            const TVerificaArchivio& v) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    const int K = std::clamp(v.K, 1, TVerificaArchivio::Livelli - 1);
    const QRectF g = Cornice(p, area, K, 1, true);
    const std::size_t n = std::min(estrazioni.size(), v.Migliore.size());
    if (n == 0) {
        p.setPen(Qt::black);
        p.drawText(g, Qt::AlignCenter, Traduci(QStringLiteral("Nessuna estrazione")));
        p.restore();
        return;
    }
    // One column per draw; where draws are more than the columns, each column shows the best
    // of its draws.
    const int colonne = std::max(1, static_cast<int>(std::min<double>(double(n), g.width())));
    const double larghezza = g.width() / colonne;
    for (int c = 0; c < colonne; ++c) {
        const std::size_t da = n * std::size_t(c) / std::size_t(colonne);
        const std::size_t a = std::max(da + 1, n * std::size_t(c + 1) / std::size_t(colonne));
        int migliore = 0;
        for (std::size_t i = da; i < a && i < n; ++i)
            migliore = std::max(migliore, int(v.Migliore[i]));
        if (migliore == 0)
            continue;
        const double h = g.height() * std::min(migliore, K) / K;
        const QRectF barra(g.left() + c * larghezza, g.bottom() - h,
                           std::max(larghezza * (n > 200 ? 1.0 : 0.8), 1.0), h);
        p.fillRect(barra, migliore >= v.MinimoPremio ? Premiata : SenzaPremio);
    }
    // The years (or months, over a short range) along the bottom.
    const QFontMetricsF misure(p.font(), p.device());
    const QDate primo = estrazioni.front().Data, ultimo = estrazioni[n - 1].Data;
    const bool perAnni = primo.daysTo(ultimo) > 400;
    double ultimaX = -1e9;
    p.setPen(Qt::black);
    for (std::size_t i = 0; i < n; ++i) {
        const QDate d = estrazioni[i].Data;
        const bool inizio = i == 0 || (perAnni ? d.year() != estrazioni[i - 1].Data.year()
                                               : d.month() != estrazioni[i - 1].Data.month());
        if (!inizio)
            continue;
        const double x = g.left() + g.width() * double(i) / double(n);
        const QString testo =
            perAnni ? QString::number(d.year()) : d.toString(QStringLiteral("MM/yyyy"));
        const double w = misure.horizontalAdvance(testo);
        if (x < ultimaX + w * 1.3 || x + w > area.right())
            continue;
        p.drawLine(QPointF(x, g.bottom()), QPointF(x, g.bottom() + misure.height() * 0.3));
        p.drawText(QPointF(x, g.bottom() + misure.height() * 0.3 + misure.ascent()), testo);
        ultimaX = x;
    }
    p.setPen(Qt::black);
    p.drawText(QRectF(g.left() + 4, area.top(), g.width(), misure.height()),
               Qt::AlignLeft | Qt::AlignTop,
               Traduci(QStringLiteral("Miglior risultato per estrazione (in blu: con un premio)")));
    p.restore();
}

void DisegnaGraficoNumeri(QPainter& p, const QRectF& area, const std::vector<double>& valori,
                          const std::vector<bool>& scelti, const QString& misura, double attesa) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    double massimo = std::max(attesa, 0.0);
    for (double x : valori)
        massimo = std::max(massimo, x);
    const double passo = Passo(massimo, 5);
    massimo = std::max(passo, std::ceil(massimo / passo) * passo);
    const bool interi = passo >= 1;
    const QRectF g = Cornice(p, area, massimo, passo, interi);
    const QFontMetricsF misure(p.font(), p.device());
    const std::size_t n = valori.size();
    const double larghezza = n ? g.width() / double(n) : 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double h = g.height() * std::max(valori[i], 0.0) / massimo;
        const bool scelto = i < scelti.size() && scelti[i];
        p.fillRect(
            QRectF(g.left() + i * larghezza + larghezza * 0.15, g.bottom() - h, larghezza * 0.7, h),
            scelto ? Scelta : Premiata);
        const int numero = static_cast<int>(i) + 1;
        if (numero == 1 || numero % 10 == 0) {
            const QString testo = QString::number(numero);
            const double x = g.left() + (i + 0.5) * larghezza - misure.horizontalAdvance(testo) / 2;
            p.setPen(Qt::black);
            p.drawText(QPointF(x, g.bottom() + misure.height() * 0.2 + misure.ascent()), testo);
        }
    }
    if (attesa >= 0) {
        const double y = g.bottom() - g.height() * attesa / massimo;
        const QPen tratteggio(QColor(0, 150, 0), 0, Qt::DashLine);
        p.setPen(tratteggio);
        p.drawLine(QPointF(g.left(), y), QPointF(g.right(), y));
        // Its legend at the right of the title's line: a piece of the line and its word.
        const QString testo = Traduci(QStringLiteral("attesa"));
        const double largo = misure.horizontalAdvance(testo);
        const double riga = area.top() + misure.height() / 2;
        const double fine = g.right() - largo - misure.height() * 0.4;
        p.drawLine(QPointF(fine - misure.height() * 2, riga), QPointF(fine, riga));
        p.setPen(QColor(0, 120, 0));
        p.drawText(QRectF(g.right() - largo, area.top(), largo, misure.height()),
                   Qt::AlignRight | Qt::AlignTop, testo);
    }
    p.setPen(Qt::black);
    p.drawText(QRectF(g.left() + 4, area.top(), g.width(), misure.height()),
               Qt::AlignLeft | Qt::AlignTop, misura);
    p.restore();
}
