#pragma once

#include <QFont>
#include <QFrame>
#include <QPushButton>
#include <QRect>
#include <QString>
#include <QStyle>
#include <QWidget>

// How the windows build their controls in code: each with its name and its place.

// A font of the given pixel height.
inline QFont Carattere(const QString& nome, int pixel, bool grassetto = false) {
    QFont carattere(nome);
    carattere.setPixelSize(pixel);
    carattere.setBold(grassetto);
    return carattere;
}

// A font of the given size in points.
inline QFont CaratterePunti(const QString& nome, int punti) {
    QFont carattere(nome);
    carattere.setPointSize(punti);
    return carattere;
}

// A control with its objectName and its place in the parent.
template <class T> T* Crea(QWidget* genitore, const char* nome, QRect posto) {
    auto* controllo = new T(genitore);
    controllo->setObjectName(QString::fromLatin1(nome));
    controllo->setGeometry(posto);
    return controllo;
}

// A panel with a single flat border line.
inline QFrame* Pannello(QWidget* genitore, const char* nome, QRect posto) {
    auto* pannello = Crea<QFrame>(genitore, nome, posto);
    pannello->setFrameStyle(QFrame::Box | QFrame::Plain);
    return pannello;
}

// A button with a picture from the style; it does not take Enter unless made the default.
inline QPushButton* Pulsante(QWidget* genitore, const char* nome, QRect posto,
                             QStyle::StandardPixmap icona) {
    auto* pulsante = Crea<QPushButton>(genitore, nome, posto);
    pulsante->setIcon(pulsante->style()->standardIcon(icona));
    pulsante->setAutoDefault(false);
    return pulsante;
}
