#include "TraduzioneQt.h"

#include "base/CartelleUtente.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

QLocale LinguaFinestreQt() {
    if (QFileInfo::exists(FileLingua()))
        return QLocale::system();
    return QLocale(QLocale::Italian, QLocale::Italy);
}

bool CaricaTraduzioneQt(QTranslator& traduzione) {
    return traduzione.load(LinguaFinestreQt(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
