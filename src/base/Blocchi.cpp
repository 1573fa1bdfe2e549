#include "Blocchi.h"

#include "ErroreProgramma.h"

#include <QSaveFile>

bool ScriviBlocco(QIODevice& file, const void* sorgente, qint64 n) {
    if (n <= 0)
        return n == 0;
    const qint64 scritti = file.write(static_cast<const char*>(sorgente), n);
    if (scritti < 0)
        throw EErroreIO(file.errorString());
    return scritti == n;
}

bool LeggiBlocco(QIODevice& file, void* destinazione, qint64 n) {
    if (n <= 0)
        return n == 0;
    char* dove = static_cast<char*>(destinazione);
    qint64 letti = 0;
    // A device may deliver less than asked before its end; keep reading until it has no more.
    while (letti < n) {
        const qint64 questa = file.read(dove + letti, n - letti);
        if (questa < 0)
            throw EErroreIO(file.errorString());
        if (questa == 0)
            break;
        letti += questa;
    }
    return letti == n;
}

bool CompletaSalvataggio(QSaveFile& file) {
    // commit() alone does not report a failure of its final flush.
    if (!file.flush()) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}
