#pragma once

#include "ImpaginazioneTabulato.h"

#include <QPicture>
#include <QSizeF>
#include <QString>
#include <vector>

class TImpTabulato;
class TListaColonne;
class TSuperficieStampa;

// The A4 listing as a report: pages recorded once as pictures on a surface of R units per
// inch (the screen's logical resolution), the page being the printer's paper; then shown in a
// preview or replayed onto a printer, one unit measuring 25.4 / R mm on paper.
class TTabulato {
public:
    QString Titolo;
    int Risoluzione = 96;
    QSizeF CartaMm;
    std::vector<QPicture> Pagine;
    TImpaginazioneTabulato Impaginazione;

    // Composes tickets prima..ultima of the list, `blocchi` combinations of `numeri` numbers
    // to a ticket, with the given settings, on paper of the given size.
    static TTabulato Componi(const TListaColonne& colonne, int blocchi, int numeri, int prima,
                             int ultima, QSizeF cartaMm, const TImpTabulato& impostazioni);

    // Draws page i (from 0) with its top-left corner at the painter's origin, at the size it
    // has on paper whatever the resolution of the painter's device.
    void DisegnaPagina(QPainter& pittore, std::size_t i) const;
    // Prints every page as one job titled Titolo. Raises EErroreStampa; a job that fails part
    // way is dropped.
    void Stampa(TSuperficieStampa& stampante) const;
};

// The screen's logical resolution, as pictures record text.
int RisoluzioneReport();
