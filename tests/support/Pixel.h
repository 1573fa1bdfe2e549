#pragma once

#include <QImage>
#include <QRect>
#include <vector>

// What printing and preview tests look for on a page: black pixels.
inline bool Nero(const QImage& pagina, QPoint punto) {
    return qGray(pagina.pixel(punto)) < 128;
}

// The black pixels of a rectangle of the page, or of the whole page.
inline int Neri(const QImage& pagina, QRect area = {}) {
    if (area.isNull())
        area = pagina.rect();
    int neri = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            neri += Nero(pagina, {x, y});
    return neri;
}

// A patch of black pixels joined side to side: its bounding box and how many pixels it holds.
struct TMacchia {
    QRect Box;
    int Pixel = 0;
    // Whether it fills its box: a solid rectangle.
    bool Piena() const { return Pixel == Box.width() * Box.height(); }
};

// The black patches of a page, in the order their first pixels come, row by row.
inline std::vector<TMacchia> Macchie(const QImage& pagina) {
    std::vector<TMacchia> trovate;
    std::vector<char> visto(std::size_t(pagina.width()) * std::size_t(pagina.height()), 0);
    auto indice = [&](QPoint p) {
        return std::size_t(p.y()) * std::size_t(pagina.width()) + std::size_t(p.x());
    };
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x) {
            if (visto[indice({x, y})] || !Nero(pagina, {x, y}))
                continue;
            TMacchia macchia{QRect(x, y, 1, 1), 0};
            std::vector<QPoint> pila{{x, y}};
            visto[indice({x, y})] = 1;
            while (!pila.empty()) {
                const QPoint p = pila.back();
                pila.pop_back();
                ++macchia.Pixel;
                macchia.Box |= QRect(p, QSize(1, 1));
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    if (pagina.rect().contains(q) && !visto[indice(q)] && Nero(pagina, q)) {
                        visto[indice(q)] = 1;
                        pila.push_back(q);
                    }
                }
            }
            trovate.push_back(macchia);
        }
    return trovate;
}
