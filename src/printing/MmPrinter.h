#pragma once

#include "SuperficieStampa.h"

#include <QPoint>
#include <QString>

// A table printed by StampaGriglia: column widths and row heights in screen pixels, and texts.
class TTabellaStampa {
public:
    virtual ~TTabellaStampa() = default;
    virtual int LarghezzaColonna(int c) const = 0;
    virtual int AltezzaRiga(int r) const = 0;
    virtual QString Testo(int c, int r) const = 0;
};

// Places text and lines on the printed page in millimetres from the corner of the printable
// area, converting with the printer's resolution and 0.03937 inches per millimetre, truncated.
// It does not own the printer: callers also set the canvas's font, pen and brush directly.
class TmmPrinter {
public:
    static constexpr double PolliciPerMm = 0.03937;
    // Device coordinates are held within this many pixels of the page's corner (over 700 m
    // at 9600 dpi): whatever a layout stores, the sum or difference of two coordinates, and a
    // text's height added to one, stays inside an int.
    static constexpr int LimitePixel = 1 << 28;

    explicit TmmPrinter(TSuperficieStampa& stampante);

    double RisoluzioneX;
    double RisoluzioneY;
    qint32 NumeroPagina = 0; // the number the next footer prints

    TSuperficieStampa& Stampante() { return stampante_; }
    QPainter& Canvas() { return stampante_.Pittore(); }

    // Millimetres to device pixels, truncated; not a number, infinities and lengths beyond
    // the bounds give -LimitePixel or LimitePixel.
    int MmInPixelX(double mm) const;
    int MmInPixelY(double mm) const;
    double PixelInMmX(int pixel) const;
    double PixelInMmY(int pixel) const;
    double LarghezzaPagina() const;
    double AltezzaPagina() const;
    double LarghezzaTesto(const QString& testo);
    double AltezzaTesto(const QString& testo);

    // The text with its top-left corner at (x, y), in the canvas font, on the canvas brush.
    void ScriviTesto(const QString& testo, double x, double y);
    // Centred across the printable width.
    void ScriviCentrato(const QString& testo, double y);
    void SpostaA(double x, double y);
    void LineaA(double x, double y);
    // The outline of a rectangle.
    void Riquadro(double x1, double y1, double x2, double y2);

    // The document cycle with page footers "Pagina Nº n".
    void IniziaDocumento();
    void NuovaPagina();
    void FineDocumento();

    // A block of table cells as boxed texts: the table's pixels times scala are millimetres,
    // one pixel of grid line between cells; the block's top-left corner at (sinistra, alto).
    void StampaGriglia(const TTabellaStampa& tabella, int primaColonna, int numeroColonne,
                       int primaRiga, int numeroRighe, double scala, double sinistra, double alto);

private:
    void PiePagina();

    TSuperficieStampa& stampante_;
    QPoint penna_;
};
