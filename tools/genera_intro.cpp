// Draws the splash picture: the program's name over a dark board with a few lottery balls.
// Usage: genera_intro <output.bmp>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cstdio>

namespace {

void DisegnaPallina(QPainter& p, QPointF centro, double raggio, QColor colore, int numero) {
    // Shadow on the board.
    QRadialGradient ombra(centro + QPointF(raggio * 0.25, raggio * 0.9), raggio);
    ombra.setColorAt(0, QColor(0, 0, 0, 110));
    ombra.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(ombra);
    p.drawEllipse(centro + QPointF(raggio * 0.25, raggio * 0.9), raggio, raggio * 0.45);

    // The ball, lit from the upper left.
    QRadialGradient sfera(centro - QPointF(raggio * 0.35, raggio * 0.4), raggio * 1.35);
    sfera.setColorAt(0.0, colore.lighter(185));
    sfera.setColorAt(0.35, colore);
    sfera.setColorAt(1.0, colore.darker(260));
    p.setBrush(sfera);
    p.drawEllipse(centro, raggio, raggio);

    // The white disc with the number.
    const double disco = raggio * 0.55;
    p.setBrush(QColor(250, 250, 245));
    p.drawEllipse(centro, disco, disco);
    QFont carattere(QStringLiteral("Liberation Sans"));
    carattere.setBold(true);
    carattere.setPixelSize(static_cast<int>(disco * 1.05));
    p.setFont(carattere);
    p.setPen(QColor(30, 30, 30));
    p.drawText(QRectF(centro.x() - disco, centro.y() - disco, 2 * disco, 2 * disco),
               Qt::AlignCenter, QString::number(numero));

    // Highlight.
    QRadialGradient luce(centro - QPointF(raggio * 0.45, raggio * 0.5), raggio * 0.35);
    luce.setColorAt(0, QColor(255, 255, 255, 200));
    luce.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(luce);
    p.drawEllipse(centro - QPointF(raggio * 0.45, raggio * 0.5), raggio * 0.35, raggio * 0.3);
}

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: genera_intro <output.bmp>\n");
        return 2;
    }

    QImage immagine(499, 283, QImage::Format_RGB32);
    QPainter p(&immagine);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A deep green board, darker towards the bottom where the version stands in white.
    QLinearGradient fondo(0, 0, 0, 283);
    fondo.setColorAt(0.0, QColor(18, 92, 70));
    fondo.setColorAt(0.6, QColor(10, 58, 46));
    fondo.setColorAt(1.0, QColor(5, 30, 26));
    p.fillRect(immagine.rect(), fondo);

    // A faint grid of ticket boxes.
    p.setPen(QColor(255, 255, 255, 18));
    for (int x = 12; x < 499; x += 18)
        for (int y = 12; y < 283; y += 18)
            p.drawRect(x, y, 9, 9);

    // A gold rule under the title area.
    QLinearGradient oro(20, 0, 330, 0);
    oro.setColorAt(0, QColor(212, 175, 55));
    oro.setColorAt(1, QColor(212, 175, 55, 0));
    p.fillRect(QRectF(20, 128, 310, 3), oro);

    // The name.
    QFont titolo(QStringLiteral("Liberation Serif"));
    titolo.setPixelSize(56);
    titolo.setBold(true);
    titolo.setItalic(true);
    QPainterPath nome;
    nome.addText(20, 108, titolo, QStringLiteral("Tornamatica"));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawPath(nome.translated(3, 3));
    QLinearGradient lettere(0, 60, 0, 110);
    lettere.setColorAt(0, QColor(255, 236, 160));
    lettere.setColorAt(1, QColor(212, 160, 40));
    p.setBrush(lettere);
    p.drawPath(nome);

    QFont sottotitolo(QStringLiteral("Liberation Sans"));
    sottotitolo.setPixelSize(15);
    p.setFont(sottotitolo);
    p.setPen(QColor(225, 240, 232));
    // Words of no one language: the same picture serves every edition of the program.
    p.drawText(QPointF(22, 156), QString::fromUtf8("Pick 5 \u00b7 Pick 6 \u00b7 Pick 7"));

    // Balls on the right, in an arc.
    struct Pallina {
        double x, y, r;
        QColor colore;
        int numero;
    };
    const Pallina palline[] = {
        {408, 62, 34, QColor(200, 30, 40), 7},    {455, 128, 28, QColor(30, 90, 200), 23},
        {392, 150, 30, QColor(235, 180, 20), 45}, {440, 210, 32, QColor(30, 150, 60), 61},
        {370, 232, 24, QColor(130, 40, 160), 88}, {472, 44, 20, QColor(230, 110, 20), 12},
    };
    for (const Pallina& pallina : palline)
        DisegnaPallina(p, {pallina.x, pallina.y}, pallina.r, pallina.colore, pallina.numero);

    p.end();
    if (!immagine.convertToFormat(QImage::Format_RGB888)
             .save(QString::fromLocal8Bit(argv[1]), "BMP")) {
        std::fprintf(stderr, "genera_intro: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
