#include "CatalogoPersonaleFinestre.h"

#include "base/ErroreProgramma.h"
#include "base/Lingua.h"
#include "finestre/GuardiaComandi.h"
#include "systems/CatalogoPersonale.h"

#include <QFileInfo>
#include <QMessageBox>

namespace {

bool Conferma(QWidget* finestra, const QString& domanda) {
    return QMessageBox::question(finestra, TitoloApplicazione(), domanda,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

} // namespace

std::optional<QString> SalvaNelCatalogoPersonale(QWidget* finestra, const ruote::Sistema& sistema,
                                                 int K, const QString& nome) {
    if (QFileInfo::exists(CartellaPersonale(K) + u'/' + nome) &&
        !Conferma(finestra, Traduci(QStringLiteral("Il tuo catalogo Pick %1 ha già un sistema "
                                                   "%2. Vuoi sostituirlo?"))
                                .arg(K)
                                .arg(nome)))
        return std::nullopt;
    return SalvaSistemaPersonale(sistema, K, nome);
}

bool EliminaDalCatalogoPersonale(QWidget* finestra, const QString& voce, int K) {
    if (!Conferma(finestra, Traduci(QStringLiteral("Eliminare il sistema %1 dal tuo catalogo?"))
                                .arg(NomeDellaVoce(voce))))
        return false;
    if (!EliminaSistemaPersonale(voce, K))
        throw EErroreIO(Traduci(QStringLiteral("Impossibile eliminare il sistema %1."))
                            .arg(NomeDellaVoce(voce)));
    return true;
}
