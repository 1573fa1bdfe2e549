#pragma once

class QApplication;

// The whole run: program environment, fonts, stores, splash, main window, and the release of
// everything at the end. Returns the process's exit status.
int EseguiTornamatica(QApplication& applicazione);
