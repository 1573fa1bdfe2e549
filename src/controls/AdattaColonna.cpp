/*
 * Subtracts from the client width: 200 with two other columns of 64 and lines of 1 leaves 70.
 */
#include "AdattaColonna.h"

#include "GrigliaTesti.h"

void AdattaColonna(TGrigliaTesti& griglia, int colonna) {
    int larghezza = griglia.ClientWidth();
    for (int i = 0; i < griglia.ColCount(); ++i)
        if (i != colonna)
            larghezza -= griglia.ColWidths(i) + griglia.GridLineWidth();
    griglia.SetColWidths(colonna, larghezza);
}
