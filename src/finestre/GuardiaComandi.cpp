#include "GuardiaComandi.h"

#include "base/ErroreProgramma.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>

void CollegaComando(QAbstractButton* pulsante, QWidget* finestra, std::function<void()> lavoro) {
    QObject::connect(pulsante, &QAbstractButton::clicked, finestra,
                     [finestra, lavoro = std::move(lavoro)] { EseguiComando(finestra, lavoro); });
}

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
