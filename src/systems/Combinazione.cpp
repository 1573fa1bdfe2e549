#include "Combinazione.h"

#include "app/Blocchi.h"

bool TCombinazione::Contiene(int valore) const {
    const int inUso = PostiInUso();
    for (int i = 0; i < inUso; ++i)
        if (Numeri[i] == valore)
            return true;
    return false;
}

void TCombinazione::ScriviSuFile(QIODevice& file) const {
    if (!ScriviValore(file, Totale))
        return;
    for (qint16 numero : Numeri)
        if (!ScriviValore(file, numero))
            return;
}

void TCombinazione::LeggiDaFile(QIODevice& file) {
    if (!LeggiValore(file, Totale))
        return;
    for (qint16& numero : Numeri)
        if (!LeggiValore(file, numero))
            return;
}
