/*
 * Fills Qt's process-wide font substitution table in three groups, sans-serif, fixed-pitch and
 * serif names, each group tied to a single Liberation family.
 */
#include "Caratteri.h"

#include <QFont>
#include <QString>

void ImpostaSostituzioniCaratteri() {
    const QString sans = QStringLiteral("Liberation Sans");
    for (const char* nome :
         {"MS Sans Serif", "Ms Sans Serif", "Ms sans serif", "Small Fonts", "Small font", "Arial"})
        QFont::insertSubstitution(QString::fromLatin1(nome), sans);
    for (const char* nome : {"Courier New", "Courier"})
        QFont::insertSubstitution(QString::fromLatin1(nome), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}
