#pragma once

#include <QPointF>

class QPainter;
class TImmagineSchedina;
class TSchemaSchedina;

// How a preview shows the paper: the layout's millimetres (from the printable area's corner)
// at the preview's top-left pixel, and pixels per millimetre.
struct TVistaAnteprima {
    QPointF Origine;
    double Scala = 1.0;

    QPointF InPixel(QPointF mm) const { return (mm - Origine) * Scala; }
    QPointF InMm(QPointF pixel) const { return pixel / Scala + Origine; }
    // Zoomed by `fattore`, the point under the pixel `perno` staying where it is.
    void Ingrandisci(double fattore, QPointF perno);
};

// What a preview shows of the layout: the numbers of a block, the blocks of the ticket, the
// whole ticket with its signs and caption.
enum class TContenutoAnteprima { Blocco, Blocchi, Schedina };

// The picture of the ticket under a preview, at true scale, as the paper lies under the
// layout: the printable area's corner at `scartoMm` from the paper's corner.
void DisegnaImmagineSotto(QPainter& pittore, const TImmagineSchedina& immagine, QPointF scartoMm,
                          const TVistaAnteprima& vista);

// The layout over the picture, see-through so that each printed box shows under the box that
// stands for it: the boxes of block 1 with their numbers, or every block's boxes with the
// blocks' frames, or the whole ticket with the signs, the caption and the printable area's
// edges.
void DisegnaSchemaSopra(QPainter& pittore, const TSchemaSchedina& schema,
                        const TVistaAnteprima& vista, TContenutoAnteprima contenuto);

// What stands under a point of a preview, for dragging.
struct TElementoSchema {
    enum class TTipo {
        Tutto,   // the whole layout: blocks, signs and caption
        Blocco,  // block Indice: the first moves the first box, another the distance between blocks
        Numero,  // number Indice of block 1: the distance between numbers
        Segno,   // sign Indice, 1 to 20
        Scritta, // the caption
    };
    TTipo Tipo = TTipo::Tutto;
    int Indice = 0;
    bool operator==(const TElementoSchema&) const = default;
};

TElementoSchema ElementoInPunto(const TSchemaSchedina& schema, const TVistaAnteprima& vista,
                                TContenutoAnteprima contenuto, QPointF pixel);

// The layout as dragging `elemento` by `spostamentoMm` leaves it, from the layout as it was
// when the drag began; every length changed goes in whole tenths of a millimetre, within the
// wizard's ranges.
void TrascinaElemento(TSchemaSchedina& schema, const TSchemaSchedina& partenza,
                      TElementoSchema elemento, QPointF spostamentoMm);
