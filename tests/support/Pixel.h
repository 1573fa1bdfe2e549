#pragma once

#include <QImage>
#include <QRect>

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
