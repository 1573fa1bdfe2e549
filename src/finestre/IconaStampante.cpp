#include "IconaStampante.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

QImage DisegnaIconaStampante(int lato) {
    QImage icona(lato, lato, QImage::Format_ARGB32_Premultiplied);
    icona.fill(Qt::transparent);
    QPainter p(&icona);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(lato / 32.0, lato / 32.0); // drawn on a 32 x 32 square
    const QColor tratto(60, 64, 72);

    // The sheet waiting at the back.
    p.setPen(QPen(tratto, 1.2));
    p.setBrush(QColor(250, 250, 250));
    p.drawRect(QRectF(9, 2.5, 14, 10));
    // The body, with its paper slot and a green light.
    QPainterPath corpo;
    corpo.addRoundedRect(QRectF(2.5, 11.5, 27, 12), 2.5, 2.5);
    QLinearGradient grigio(0, 11, 0, 24);
    grigio.setColorAt(0.0, QColor(205, 208, 214));
    grigio.setColorAt(1.0, QColor(140, 145, 155));
    p.setBrush(grigio);
    p.drawPath(corpo);
    p.setPen(QPen(tratto, 1.4));
    p.drawLine(QPointF(8, 20.5), QPointF(24, 20.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 170, 70));
    p.drawEllipse(QPointF(25.5, 15), 1.3, 1.3);
    // The printed sheet coming out, with its lines.
    p.setPen(QPen(tratto, 1.2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8.5, 20.5, 15, 9));
    p.setPen(QPen(QColor(120, 130, 150), 1));
    for (double y : {23.5, 26.0})
        p.drawLine(QPointF(11, y), QPointF(21, y));
    return icona;
}

QIcon IconaStampante() {
    // Drawn once, at the first button that shows it; every later button shares the pictures.
    static const QIcon icona = [] {
        QIcon disegnata;
        for (int lato : {16, 20, 24, 32, 48, 64})
            disegnata.addPixmap(QPixmap::fromImage(DisegnaIconaStampante(lato)));
        return disegnata;
    }();
    return icona;
}
