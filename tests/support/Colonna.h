#pragma once

#include "systems/Colonne.h"

#include <initializer_list>
#include <vector>

// A combination from its numbers; the places after them hold 0.
inline TColonna ColonnaDi(std::initializer_list<int> valori) {
    TColonna c{};
    int i = 0;
    for (int v : valori)
        c[static_cast<std::size_t>(i++)] = static_cast<quint8>(v);
    return c;
}

// The combinations of a list, in its order.
inline std::vector<TColonna> InVettore(const TListaColonne& lista) {
    std::vector<TColonna> colonne;
    for (const TNodoColonna* n = lista.Testa(); n; n = n->Successivo)
        colonne.push_back(n->Colonna);
    return colonne;
}
