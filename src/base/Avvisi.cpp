#include "Avvisi.h"

#include <QtGlobal>

namespace {

class TAvvisiNelLog final : public TAvvisi {
public:
    void Informazione(const QString& testo) override { qWarning("%s", qUtf8Printable(testo)); }
    void InizioAttesa() override {}
    void FineAttesa() override {}
};

TAvvisiNelLog avvisiNelLog;
TAvvisi* avvisiInUso = &avvisiNelLog;

} // namespace

TAvvisi& Avvisi() {
    return *avvisiInUso;
}

void ImpostaAvvisi(TAvvisi* avvisi) {
    avvisiInUso = avvisi ? avvisi : &avvisiNelLog;
}
