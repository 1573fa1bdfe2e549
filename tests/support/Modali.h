#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>

// Answers the next modal window that opens: when it appears, risposta runs with it. Use it
// before the call that opens the window; the check runs from the event loop of that window.
// A window given as `gia` (one already answered) is not taken for the next.
inline void RispondiAlProssimoModale(std::function<void(QWidget*)> risposta, int tentativi = 3000,
                                     QPointer<QWidget> gia = nullptr) {
    QTimer::singleShot(10, [risposta = std::move(risposta), tentativi, gia]() mutable {
        QWidget* modale = QApplication::activeModalWidget();
        if (modale && modale->isVisible() && modale != gia.data()) {
            risposta(modale);
            return;
        }
        if (tentativi > 0)
            RispondiAlProssimoModale(std::move(risposta), tentativi - 1, gia);
    });
}

// Answers the next modal window of class T that opens, passing over any other modal window
// meanwhile (the progress window of a print run).
template <class T>
void RispondiAllaProssima(std::function<void(T*)> risposta, int tentativi = 3000,
                          QPointer<QWidget> gia = nullptr) {
    QTimer::singleShot(10, [risposta = std::move(risposta), tentativi, gia]() mutable {
        auto* modale = qobject_cast<T*>(QApplication::activeModalWidget());
        if (modale && modale->isVisible() && modale != gia.data()) {
            risposta(modale);
            return;
        }
        if (tentativi > 0)
            RispondiAllaProssima<T>(std::move(risposta), tentativi - 1, gia);
    });
}

// The same for the next message box.
inline void RispondiAlProssimoMessaggio(std::function<void(QWidget*)> risposta,
                                        int tentativi = 3000, QPointer<QWidget> gia = nullptr) {
    RispondiAllaProssima<QMessageBox>(
        [risposta = std::move(risposta)](QMessageBox* box) { risposta(box); }, tentativi, gia);
}

// Answers the message boxes that open one after the other, each with its own answer.
inline void RispondiAiMessaggi(QList<std::function<void(QWidget*)>> risposte,
                               QPointer<QWidget> gia = nullptr) {
    if (risposte.isEmpty())
        return;
    auto prima = risposte.takeFirst();
    RispondiAlProssimoMessaggio(
        [prima = std::move(prima), risposte](QWidget* modale) {
            QPointer<QWidget> questo(modale);
            RispondiAiMessaggi(risposte, questo);
            prima(modale);
        },
        3000, gia);
}

// Answers the modal windows that open one after the other, each with its own answer.
inline void RispondiInSequenza(QList<std::function<void(QWidget*)>> risposte,
                               QPointer<QWidget> gia = nullptr) {
    if (risposte.isEmpty())
        return;
    auto prima = risposte.takeFirst();
    RispondiAlProssimoModale(
        [prima = std::move(prima), risposte](QWidget* modale) {
            QPointer<QWidget> questo(modale);
            RispondiInSequenza(risposte, questo);
            prima(modale);
        },
        3000, gia);
}

// An answer that picks a file in the file dialog and confirms it; the dialog's title is
// handed back through titolo.
inline std::function<void(QWidget*)> ScegliFile(const QString& percorso,
                                                QString* titolo = nullptr) {
    return [percorso, titolo](QWidget* modale) {
        auto* dialogo = qobject_cast<QFileDialog*>(modale);
        if (!dialogo) {
            modale->close();
            return;
        }
        if (titolo)
            *titolo = dialogo->windowTitle();
        // Typed into the name box, as a user does: selectFile() leaves a focused box alone.
        if (auto* nome = dialogo->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
            nome->setText(percorso);
        else
            dialogo->selectFile(percorso);
        static_cast<QDialog*>(dialogo)->accept(); // the file dialog's own checks run
    };
}

// An answer that presses a button of a message box and hands back its text.
inline std::function<void(QWidget*)> Premi(QMessageBox::StandardButton pulsante,
                                           QString* testo = nullptr) {
    return [pulsante, testo](QWidget* modale) {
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
    };
}

// An answer that cancels whatever window opened.
inline void Annulla(QWidget* modale) {
    if (auto* dialogo = qobject_cast<QDialog*>(modale))
        dialogo->reject();
    else
        modale->close();
}
