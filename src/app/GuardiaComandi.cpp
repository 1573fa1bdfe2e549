#include "GuardiaComandi.h"

#include "base/ErroreProgramma.h"

#include <QMessageBox>
#include <QWidget>

QString TitoloApplicazione() {
    return QStringLiteral("Tornamatica");
}

void EseguiComando(QWidget* finestra, const std::function<void()>& lavoro) {
    QString testo;
    try {
        lavoro();
        return;
    } catch (const EErroreProgramma& errore) {
        testo = errore.Messaggio();
    } catch (const std::bad_alloc&) {
        testo = QStringLiteral("Memoria Esaurita.");
    } catch (const std::exception& errore) {
        testo = QString::fromLocal8Bit(errore.what());
    }
    QMessageBox::critical(finestra, TitoloApplicazione(), testo);
}
