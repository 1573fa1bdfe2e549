#pragma once

#include "layouts/SchemaSchedina.h"
#include "printing/MmPrinter.h"
#include "printing/PagineImmagine.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <random>

// Pictures of tickets for the tests and the bench: the program's own test print of a layout on
// a paper of a ticket's size, and what a scanner makes of a blank ticket (outlines only, noise,
// printed text around the grid, a slight rotation, a white margin).

// A ticket of 7 blocks of 90 numbers, 4 to a row, with two signs beside the last row: about
// 2,500 x 1,100 pixels at 300 dpi.
inline TSchemaSchedina SchemaDiProva() {
    TSchemaSchedina s;
    s.Nome = QStringLiteral("Prova");
    s.QuantitaNumeri = 90;
    s.Blocco.NumeriPerRigaBlocco = 10;
    s.Blocco.LarghezzaQuadratino = 2.6;
    s.Blocco.AltezzaQuadratino = 2.0;
    s.Blocco.DistanzaNumeriOriz = 4.2;
    s.Blocco.DistanzaNumeriVert = 3.4;
    s.BlocchiPerRiga = 4;
    s.BlocchiPerSchedina = 7;
    s.DistanzaBlocchiOriz = 48.7;
    s.DistanzaBlocchiVert = 36.3;
    s.PrimaColX = 11.3;
    s.PrimaColY = 17.9;
    s.ScrittaX = 160.0;
    s.ScrittaY = 80.0;
    s.Segni[0] = {QStringLiteral("Jolly"), 165.0, 62.0};
    s.Segni[1] = {QStringLiteral("Superstar"), 172.0, 62.0};
    return s;
}

inline constexpr QSizeF CartaDiProva{210.0, 95.0};

// The test print of the layout (every box, the named signs, the caption) on one page.
inline QImage StampaDiProva(const TSchemaSchedina& s, int dpi, QSizeF carta = CartaDiProva) {
    TPagineImmagine pagine(dpi, carta);
    TmmPrinter mm(pagine);
    pagine.IniziaLavoro();
    for (int b = 1; b <= s.BlocchiPerSchedina; ++b)
        s.DisegnaBlocco(mm, b, TColonna{}, true);
    s.DisegnaSegni(mm, 0, true);
    if (s.StampaLaScritta)
        s.DisegnaScritta(mm, QString(), true);
    pagine.FineLavoro();
    return pagine.Lavori().back().front();
}

// Each black patch kept as its outline `spessore` pixels thick, as a blank ticket prints its
// boxes.
inline QImage SoloContorni(const QImage& pagina, int spessore) {
    const QImage sorgente = pagina.convertToFormat(QImage::Format_Grayscale8);
    QImage contorni(sorgente.size(), QImage::Format_Grayscale8);
    contorni.fill(255);
    auto nero = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < sorgente.width() && y < sorgente.height() &&
               sorgente.constScanLine(y)[x] < 128;
    };
    for (int y = 0; y < sorgente.height(); ++y)
        for (int x = 0; x < sorgente.width(); ++x)
            if (nero(x, y) && (!nero(x - spessore, y) || !nero(x + spessore, y) ||
                               !nero(x, y - spessore) || !nero(x, y + spessore)))
                contorni.scanLine(y)[x] = 0;
    contorni.setDotsPerMeterX(pagina.dotsPerMeterX());
    contorni.setDotsPerMeterY(pagina.dotsPerMeterY());
    return contorni;
}

// The boxes of the layout drawn as ellipses outlined `spessoreMm` thick (the box is the
// ellipse's frame), on a white paper.
inline QImage EllissiDiProva(const TSchemaSchedina& s, int dpi, double spessoreMm,
                             QSizeF carta = CartaDiProva) {
    const double scala = dpi / 25.4;
    QImage pagina(int(carta.width() * scala), int(carta.height() * scala), QImage::Format_RGB32);
    pagina.fill(Qt::white);
    QPainter p(&pagina);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, spessoreMm * scala));
    const double mezzo = spessoreMm * scala / 2;
    for (int b = 1; b <= s.BlocchiPerSchedina; ++b)
        for (int k = 1; k <= s.QuantitaNumeri; ++k) {
            const TRettangoloMm r = s.RettangoloNumero(b, k);
            p.drawEllipse(QRectF(r.Sinistra * scala + mezzo, r.Alto * scala + mezzo,
                                 (r.Destra - r.Sinistra) * scala - 2 * mezzo,
                                 (r.Basso - r.Alto) * scala - 2 * mezzo));
        }
    p.end();
    return pagina;
}

// Printed text and a logo around the grid: a title, lines of small print above and below the
// blocks, a round logo, a frame round the ticket. `scala` pixels per mm.
inline void TestoIntorno(QImage& pagina, double scala) {
    QPainter p(&pagina);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(Qt::black, 0.3 * scala));
    p.drawRect(
        QRectF(2 * scala, 2 * scala, pagina.width() - 4 * scala, pagina.height() - 4 * scala));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(180 * scala, 5 * scala, 9 * scala, 9 * scala));
    QFont titolo(QStringLiteral("Liberation Sans"));
    titolo.setPixelSize(int(6 * scala));
    titolo.setBold(true);
    p.setFont(titolo);
    p.drawText(QPointF(12 * scala, 10 * scala), QStringLiteral("SUPERGIOCO"));
    QFont piccolo(QStringLiteral("Liberation Sans"));
    piccolo.setPixelSize(int(2.2 * scala));
    p.setFont(piccolo);
    p.drawText(QPointF(90 * scala, 8 * scala),
               QStringLiteral("Segna da 1 a 10 numeri per ogni combinazione, a penna nera."));
    p.drawText(QPointF(90 * scala, 11.5 * scala),
               QStringLiteral("Non piegare la schedina. Gioco vietato ai minori di anni 18."));
    for (int r = 0; r < 3; ++r)
        p.drawText(QPointF(12 * scala, (88 + 2.8 * r) * scala),
                   QStringLiteral("Regolamento: la giocata minima e di due combinazioni; le "
                                  "vincite si riscuotono entro 90 giorni. Riga %1.")
                       .arg(r + 1));
    p.end();
}

// Gaussian noise of sigma grey levels on every pixel, and one pixel in a thousand black.
inline void Rumore(QImage& pagina, double sigma, unsigned seme = 5) {
    pagina = pagina.convertToFormat(QImage::Format_RGB32);
    std::mt19937 caso(seme);
    std::normal_distribution<double> normale(0.0, sigma);
    std::uniform_int_distribution<int> mille(0, 999);
    for (int y = 0; y < pagina.height(); ++y) {
        auto* riga = reinterpret_cast<QRgb*>(pagina.scanLine(y));
        for (int x = 0; x < pagina.width(); ++x) {
            const int g =
                mille(caso) == 0 ? 0 : std::clamp(int(qGray(riga[x]) + normale(caso)), 0, 255);
            riga[x] = qRgb(g, g, g);
        }
    }
}

// The picture turned by `gradi` (clockwise) about its top-left corner, on a white canvas
// large enough to hold it, and moved by `margine` pixels right and down inside a white margin
// of that size all round. `spostamento` gets where a point of the original ends up after the
// turn, straightened back: original point + spostamento.
inline QImage RuotaConMargine(const QImage& pagina, double gradi, QPoint margine,
                              QPointF* spostamento = nullptr) {
    const QTransform rotazione = QTransform().rotate(gradi);
    const QRectF contorno = rotazione.mapRect(QRectF(pagina.rect()));
    const QPointF verso = QPointF(margine) - contorno.topLeft();
    QImage tela(int(std::ceil(contorno.width())) + 2 * margine.x(),
                int(std::ceil(contorno.height())) + 2 * margine.y(), QImage::Format_RGB32);
    tela.fill(Qt::white);
    QPainter p(&tela);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.translate(verso);
    p.rotate(gradi);
    p.drawImage(0, 0, pagina);
    p.end();
    if (spostamento)
        *spostamento = QTransform().rotate(-gradi).map(verso);
    return tela;
}
