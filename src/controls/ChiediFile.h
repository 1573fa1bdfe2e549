#pragma once

#include <QString>

class QWidget;

// A file dialog as the play-file and export commands use it: the name box empty, the chosen
// folder must exist (else the program folder), no question about overwriting (the commands ask,
// with ConfermaSovrascrittura) and no demand that the file exists. Empty when the user cancels.
QString ChiediFile(QWidget* genitore, bool salva, const QString& titolo, const QString& filtro,
                   const QString& estensione, QString cartella);

// The same for a file of the user's own of a kind ("Giocate", "Testi"): the dialog opens in the
// folder where he last chose one, remembered between runs, or the first time in
// CartellaFileUtente(cartellaPortatile); the folder of the file chosen is remembered (for a
// save, only a folder he can write).
QString ChiediFileUtente(QWidget* genitore, bool salva, const QString& titolo,
                         const QString& filtro, const QString& estensione, const QString& tipo,
                         const QString& cartellaPortatile);

// Whether a save may go to the file: yes when it does not exist, else what the user answers to
// "overwrite?" (No is the default), in a box with the program's title. The controls stand below
// the windows' helpers, so the caller gives the title.
bool ConfermaSovrascrittura(QWidget* genitore, const QString& titolo, const QString& nome);
