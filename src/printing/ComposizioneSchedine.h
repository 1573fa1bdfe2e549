#pragma once

#include "layouts/SchemaSchedina.h"
#include "systems/Colonne.h"

#include <QColor>
#include <vector>

// What goes on each ticket of a run and how one ticket is drawn, for paper and screen alike:
// ticket t holds combinations (t - 1) x per-ticket + 1 to t x per-ticket of the list, in list
// order, block 1 first; on it the blocks, then the caption "Schedina Nº t" if the layout asks
// for it, then the chosen signs. The list must outlive the composition.
class TComposizioneSchedine {
public:
    // Tickets prima..ultima (from 1) of the list, `perSchedina` combinations a ticket; `segni`
    // are the numbers (1 to 20) of the signs marked on every ticket, in the order they are
    // filled.
    TComposizioneSchedine(const TListaColonne& colonne, int perSchedina, int prima, int ultima,
                          const TSchemaSchedina& schema, std::vector<int> segni);

    // How many tickets the run prints, and the number (from 1) of its i-th (from 0).
    int Schedine() const { return static_cast<int>(inizi_.size()); }
    int NumeroSchedina(int i) const { return prima_ + i; }
    const TSchemaSchedina& Schema() const { return schema_; }

    // Draws the run's i-th ticket on the page in progress. With contorni every box of the
    // layout is first outlined faintly, so the screen shows where each mark falls; paper never
    // gets them.
    void Disegna(TmmPrinter& stampante, int i, bool contorni = false) const;
    // The outlines alone.
    void DisegnaContorni(TmmPrinter& stampante) const;

    // The outlines' colour: light enough to be told from a mark at a glance.
    static QColor ColoreContorni() { return {170, 190, 215}; }

private:
    TSchemaSchedina schema_;
    int perSchedina_;
    int prima_;
    std::vector<int> segni_;
    std::vector<const TNodoColonna*> inizi_; // the first combination of each ticket of the run
};
