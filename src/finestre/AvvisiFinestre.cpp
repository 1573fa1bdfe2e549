#include "AvvisiFinestre.h"

#include "GuardiaComandi.h"

#include <QApplication>
#include <QCursor>
#include <QMessageBox>

void TAvvisiFinestre::Informazione(const QString& testo) {
    // The box must be answerable while the busy cursor is on.
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    QMessageBox::information(QApplication::activeWindow(), TitoloApplicazione(), testo);
    QGuiApplication::restoreOverrideCursor();
}

void TAvvisiFinestre::InizioAttesa() {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void TAvvisiFinestre::FineAttesa() {
    QGuiApplication::restoreOverrideCursor();
}
