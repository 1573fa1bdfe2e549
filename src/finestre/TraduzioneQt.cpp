#include "TraduzioneQt.h"

#include "base/Lingua.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

QLocale LinguaFinestreQt() {
    return LocaleEdizione();
}

bool CaricaTraduzioneQt(QTranslator& traduzione) {
    return traduzione.load(LinguaFinestreQt(), QStringLiteral("qtbase"), QStringLiteral("_"),
                           QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}
