/*
 * Holds one process-wide folder string that PercorsoProgramma puts before file names; until
 * FissaCartellaProgramma replaces it, paths start with "./".
 */
#include "CartellaProgramma.h"

namespace {
QString cartellaProgramma = QStringLiteral(".");
}

const QString& CartellaProgramma() {
    return cartellaProgramma;
}

QString PercorsoProgramma(const QString& nome) {
    return cartellaProgramma + u'/' + nome;
}

void FissaCartellaProgramma(const QString& cartella) {
    cartellaProgramma = cartella;
}
