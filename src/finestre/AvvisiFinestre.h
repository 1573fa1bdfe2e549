#pragma once

#include "base/Avvisi.h"

// Notices as the user sees them: a modal information box over the active window, and the
// platform's busy cursor.
class TAvvisiFinestre final : public TAvvisi {
public:
    void Informazione(const QString& testo) override;
    void InizioAttesa() override;
    void FineAttesa() override;
};
