#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Answers the next modal window that opens: when it appears, risposta runs with it. Use it
// before the call that opens the window; the check runs from the event loop of that window.
inline void RispondiAlProssimoModale(std::function<void(QWidget*)> risposta, int tentativi = 400) {
    QTimer::singleShot(10, [risposta = std::move(risposta), tentativi]() mutable {
        QWidget* modale = QApplication::activeModalWidget();
        if (modale && modale->isVisible()) {
            risposta(modale);
            return;
        }
        if (tentativi > 0)
            RispondiAlProssimoModale(std::move(risposta), tentativi - 1);
    });
}

// Closes the next message box and reports its text through testo.
inline void ChiudiProssimoMessaggio(QString* testo, QMessageBox::StandardButton pulsante =
                                                       QMessageBox::Ok) {
    RispondiAlProssimoModale([testo, pulsante](QWidget* modale) {
        auto* box = qobject_cast<QMessageBox*>(modale);
        if (!box) {
            modale->close();
            return;
        }
        if (testo)
            *testo = box->text();
        if (QAbstractButton* b = box->button(pulsante))
            b->click();
        else
            box->close();
    });
}
