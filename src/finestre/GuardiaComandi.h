#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QWidget;

// The general error handler: every command handler runs its work inside it. The program's
// errors, and any other exception, are shown in an error box over the window, and the program
// goes on; no exception ever leaves a slot.
void EseguiComando(QWidget* finestra, const std::function<void()>& lavoro);

// A button whose clicks run the work inside the guard, over the window.
void CollegaComando(QAbstractButton* pulsante, QWidget* finestra, std::function<void()> lavoro);

// The caption of the program's message boxes.
QString TitoloApplicazione();
