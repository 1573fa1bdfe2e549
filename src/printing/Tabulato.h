#pragma once

#include "ImpaginazioneTabulato.h"

#include <QPicture>
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

class TImpTabulato;
class TListaColonne;
class TSuperficieStampa;

// The A4 listing as a report: pages recorded once as pictures on a surface of R units per
// inch (the screen's logical resolution), the page being the printable area of the printer's
// paper, its origin that area's corner, so that no printer cuts a frame or a footer off; then
// shown in a preview or replayed onto a printer, one unit measuring 25.4 / R mm on paper.
class TTabulato {
public:
    QString Titolo;
    int Risoluzione = 96;
    QSizeF AreaMm; // the printable area the pages fill
    std::vector<QPicture> Pagine;
    TImpaginazioneTabulato Impaginazione;
    // False when the composition was stopped: no page is kept then.
    bool Completo = true;

    // Called as the boxes are drawn, with how many are done out of how many; false stops the
    // composition.
    using TAvanzamento = std::function<bool(int fatte, int totale)>;

    // Composes tickets prima..ultima of the list, `blocchi` combinations of `numeri` numbers
    // to a ticket, with the given settings, on a printable area of the given size.
    static TTabulato Componi(const TListaColonne& colonne, int blocchi, int numeri, int prima,
                             int ultima, QSizeF areaMm, const TImpTabulato& impostazioni,
                             const TAvanzamento& avanzamento = {});

    // Draws page i (from 0) with its top-left corner at the painter's origin, at the size it
    // has on paper whatever the resolution of the painter's device.
    void DisegnaPagina(QPainter& pittore, std::size_t i) const;
    // Prints every page as one job titled Titolo, each page from the printable area's corner;
    // the progress counts pages. Raises EErroreStampa; a job that fails or is stopped part way
    // is dropped (false when stopped).
    bool Stampa(TSuperficieStampa& stampante, const TAvanzamento& avanzamento = {}) const;
    // Gives the pages' memory back (to the system too, where it can).
    void Rilascia();
};

// The screen's logical resolution, as pictures record text.
int RisoluzioneReport();
