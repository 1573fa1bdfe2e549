#include "Combinazione.h"

#include "base/Blocchi.h"

bool TCombinazione::Contiene(int valore) const {
    const int inUso = PostiInUso();
    for (int i = 0; i < inUso; ++i)
        if (Numeri[i] == valore)
            return true;
    return false;
}

bool TCombinazione::ScriviSuFile(QIODevice& file) const {
    if (!ScriviValore(file, Totale))
        return false;
    for (qint16 numero : Numeri)
        if (!ScriviValore(file, numero))
            return false;
    return true;
}

bool TCombinazione::LeggiDaFile(QIODevice& file) {
    if (!LeggiValore(file, Totale))
        return false;
    for (qint16& numero : Numeri)
        if (!LeggiValore(file, numero))
            return false;
    return true;
}
