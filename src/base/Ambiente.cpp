#include "Ambiente.h"

#include "Lingua.h"

#include <QDir>

QString TestoVersione(qint32 versione) {
    QString testo = QString::number(versione / 100.0, 'f', 2);
    if (testo.contains(QStringLiteral("00")))
        testo.remove(3, 1);
    return testo;
}

QString NomePiattaforma() {
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows 95/98/NT/2000");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#elif defined(Q_OS_LINUX)
    return QStringLiteral("Linux");
#else
    return QStringLiteral("Unix");
#endif
}

void InizializzaAmbiente(const QString& percorsoEseguibile) {
    const QString percorso = QDir::fromNativeSeparators(percorsoEseguibile);
    const qsizetype ultimo = percorso.lastIndexOf(u'/');
    QString cartella;
    if (ultimo >= 0) {
        cartella = percorso.left(ultimo + 1);
        if (cartella.size() > 3)
            cartella.chop(1);
    }
    if (cartella.isEmpty() || !QDir::setCurrent(cartella))
        cartella = QStringLiteral(".");
    FissaCartellaProgramma(cartella);
    CaricaLingua();
}

void RilasciaAmbiente() {
    SvuotaLingua();
    FissaCartellaProgramma(QStringLiteral("."));
}
