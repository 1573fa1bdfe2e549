#pragma once

#include "Estrazioni.h"
#include "VerificaArchivio.h"

#include <QRectF>
#include <QString>
#include <vector>

class QPainter;

// The archive's charts, drawn with the painter's font into a rectangle of any device: the
// window's chart and the printed page share them.

// The best hit of every draw over time: a bar per draw, those with a prize in colour, the
// years marked along the bottom.
void DisegnaGraficoVerifica(QPainter& pittore, const QRectF& area,
                            const std::vector<TEstrazione>& estrazioni,
                            const TVerificaArchivio& verifica);

// A bar per number 1..90 of one measure; the chosen numbers in another colour, and the
// expected value as a line when there is one (attesa >= 0).
void DisegnaGraficoNumeri(QPainter& pittore, const QRectF& area, const std::vector<double>& valori,
                          const std::vector<bool>& scelti, const QString& misura, double attesa);
