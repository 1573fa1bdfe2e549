#include "ArchivioFinestre.h"

#include "base/Lingua.h"
#include "controls/Costruttori.h"
#include "finestre/GuardiaComandi.h"

#include <QDateEdit>
#include <QMessageBox>
#include <QPainter>

void TGrafico::paintEvent(QPaintEvent*) {
    QPainter pittore(this);
    pittore.fillRect(rect(), Qt::white);
    if (Disegna)
        Disegna(pittore, QRectF(rect()).adjusted(4, 4, -4, -4));
}

std::unique_ptr<TArchivioEstrazioni> ApriArchivio(QWidget* finestra) {
    const QString percorso = TArchivioEstrazioni::PercorsoPredefinito();
    try {
        return std::make_unique<TArchivioEstrazioni>(percorso);
    } catch (const EArchivioDanneggiato& danno) {
        QMessageBox::warning(finestra, TitoloApplicazione(), danno.Messaggio());
        if (QMessageBox::question(finestra, TitoloApplicazione(),
                                  Traduci(QStringLiteral("Creare un nuovo archivio vuoto?")),
                                  QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::Yes) != QMessageBox::Yes)
            return nullptr;
        return std::make_unique<TArchivioEstrazioni>(percorso);
    }
}

QDateEdit* CampoData(QWidget* genitore, const char* nome, QRect posto) {
    auto* campo = Crea<QDateEdit>(genitore, nome, posto);
    campo->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    campo->setCalendarPopup(true);
    campo->setMinimumDate(QDate(1000, 1, 1));
    campo->setMaximumDate(QDate(9999, 12, 31));
    return campo;
}
