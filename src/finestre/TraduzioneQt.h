#pragma once

#include <QLocale>

class QTranslator;

// The language of Qt's own dialogs (file dialogs, message box buttons, the font dialog) and of
// the decimals the windows write: Italian, as the program, when there is no language.txt; with
// one, the system's.
QLocale LinguaFinestreQt();
// Loads Qt's translation for that language from Qt's translations folder; false when Qt has
// none (English needs none).
bool CaricaTraduzioneQt(QTranslator& traduzione);
