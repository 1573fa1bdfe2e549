// Draws the program's icon at the sizes the desktop asks for, as data/icons/<size>.png: run it
// after changing the drawing (src/finestre/IconaProgramma.cpp); data/icons/tornamatica.svg is
// the same picture by hand. Usage: genera_icona <folder>
#include "finestre/IconaProgramma.h"

#include <QDir>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication applicazione(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: genera_icona <folder>\n");
        return 2;
    }
    const QDir cartella(QString::fromLocal8Bit(argv[1]));
    for (int lato : {16, 24, 32, 48, 64, 128, 256})
        if (!DisegnaIcona(lato).save(cartella.filePath(QStringLiteral("%1.png").arg(lato))))
            return 1;
    return 0;
}
