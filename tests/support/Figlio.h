#pragma once

#include <QObject>
#include <QString>

// A control of a window found by its objectName, as the window tests drive them; a test that
// asks for a control the window lacks stops there, naming it.
template <class T> T* Figlio(const QObject* finestra, const char* nome) {
    T* c = finestra->findChild<T*>(QString::fromLatin1(nome));
    if (!c)
        qFatal("no control %s", nome);
    return c;
}
