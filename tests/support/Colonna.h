#pragma once

#include "systems/Colonne.h"

#include <initializer_list>

// A combination from its numbers; the places after them hold 0.
inline TColonna ColonnaDi(std::initializer_list<int> valori) {
    TColonna c{};
    int i = 0;
    for (int v : valori)
        c[static_cast<std::size_t>(i++)] = static_cast<quint8>(v);
    return c;
}
