#include "IconaProgramma.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

QImage DisegnaIcona(int lato) {
    QImage icona(lato, lato, QImage::Format_ARGB32_Premultiplied);
    icona.fill(Qt::transparent);
    QPainter p(&icona);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lato / 64.0, lato / 64.0); // drawn on a 64 x 64 square

    QLinearGradient fondo(0, 0, 0, 64);
    fondo.setColorAt(0.0, QColor(18, 92, 70));
    fondo.setColorAt(1.0, QColor(5, 30, 26));
    QPainterPath quadro;
    quadro.addRoundedRect(QRectF(1, 1, 62, 62), 10, 10);
    p.fillPath(quadro, fondo);
    if (lato >= 32) {
        p.setPen(QPen(QColor(255, 255, 255, 40), 1));
        for (int x = 8; x < 60; x += 12)
            for (int y = 8; y < 60; y += 12)
                p.drawRect(x, y, 6, 6);
    }

    // The ball, lit from the upper left, with its white disc.
    const QPointF centro(32, 33);
    const double raggio = 23;
    QRadialGradient sfera(centro - QPointF(8, 9), raggio * 1.35);
    sfera.setColorAt(0.0, QColor(200, 30, 40).lighter(185));
    sfera.setColorAt(0.35, QColor(200, 30, 40));
    sfera.setColorAt(1.0, QColor(200, 30, 40).darker(260));
    p.setPen(Qt::NoPen);
    p.setBrush(sfera);
    p.drawEllipse(centro, raggio, raggio);
    p.setBrush(QColor(250, 250, 245));
    p.drawEllipse(centro, 13, 13);

    // A gold T on the disc.
    QFont carattere(QStringLiteral("Liberation Serif"));
    carattere.setPixelSize(22);
    carattere.setBold(true);
    QPainterPath lettera;
    lettera.addText(0, 0, carattere, QStringLiteral("T"));
    const QRectF misure = lettera.boundingRect();
    lettera.translate(centro - misure.center());
    p.setBrush(QColor(170, 120, 20));
    p.drawPath(lettera);
    return icona;
}

QIcon IconaProgramma() {
    QIcon icona;
    for (int lato : {16, 24, 32, 48, 64, 128, 256})
        icona.addPixmap(QPixmap::fromImage(DisegnaIcona(lato)));
    return icona;
}
