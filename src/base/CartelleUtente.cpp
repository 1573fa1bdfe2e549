#include "CartelleUtente.h"

#include "CartellaProgramma.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The user's folder of a kind, created when missing; empty when it cannot be.
QString CartellaUtente(QStandardPaths::StandardLocation tipo) {
    const QString cartella = QStandardPaths::writableLocation(tipo);
    if (cartella.isEmpty() || !QDir().mkpath(cartella))
        return {};
    return cartella;
}

} // namespace

bool CartellaProgrammaPortatile() {
    return !QFileInfo::exists(PercorsoProgramma(QStringLiteral(".installato"))) &&
           QFileInfo(CartellaProgramma()).isWritable();
}

QString CartellaDatiUtente() {
    if (CartellaProgrammaPortatile())
        return CartellaProgramma();
    const QString dati = CartellaUtente(QStandardPaths::AppDataLocation);
    return dati.isEmpty() ? CartellaProgramma() : dati;
}

QString PercorsoDatiUtente(const QString& nome) {
    return CartellaDatiUtente() + u'/' + nome;
}

QString FileImpostazioni() {
    const QString nome = QStringLiteral("tornamatica.ini");
    if (CartellaProgrammaPortatile())
        return PercorsoProgramma(nome);
    const QString configurazione = CartellaUtente(QStandardPaths::AppConfigLocation);
    return configurazione.isEmpty() ? PercorsoDatiUtente(nome) : configurazione + u'/' + nome;
}

QString FileLingua() {
    const QString nome = QStringLiteral("language.txt");
    if (!CartellaProgrammaPortatile()) {
        const QString dati = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (!dati.isEmpty() && QFileInfo::exists(dati + u'/' + nome))
            return dati + u'/' + nome;
    }
    return PercorsoProgramma(nome);
}

QString CartellaFileUtente(const QString& cartellaPortatile) {
    if (CartellaProgrammaPortatile())
        return cartellaPortatile;
    const QString documenti = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documenti.isEmpty() && QFileInfo(documenti).isDir() ? documenti : QDir::homePath();
}
