#include "Combinazione.h"

#include "base/Blocchi.h"
#include "base/Lingua.h"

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

QString NumeroRifiutato(std::optional<int> numero, const TCombinazione& precedenti) {
    if (!numero)
        return Traduci(QStringLiteral("Non sono stati inseriti tutti i numeri."));
    if (*numero < 1 || *numero > 90)
        return Traduci(QStringLiteral("Uno o più numeri inseriti non sono validi."));
    if (precedenti.Contiene(*numero))
        return Traduci(QStringLiteral("Uno dei numeri è stato inserito più di una volta."));
    return {};
}
