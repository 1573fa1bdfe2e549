// A file of draws as the import reads it, for each kind of game: whatever the bytes, every
// draw it accepts is a valid one of that game, dates are never doubled, every line is either
// a draw, a line set aside with its reason, a repeat, the header or blank, and what the
// program writes of the draws it reads back the same.
#include "AmbienteFuzz.h"
#include "systems/Estrazioni.h"

#include <set>

AMBIENTE_FUZZ()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    if (dimensione < 1 || dimensione > 64 * 1024)
        return 0;
    const int K = 5 + dati[0] % 3;
    const QByteArray byte(reinterpret_cast<const char*>(dati + 1),
                          static_cast<qsizetype>(dimensione - 1));
    const TLetturaEstrazioni l = LeggiEstrazioni(byte, K);
    VERIFICA(l.Estrazioni.size() == l.RigheEstrazioni.size());
    std::set<QDate> date;
    for (std::size_t i = 0; i < l.Estrazioni.size(); ++i) {
        VERIFICA(EstrazioneValida(l.Estrazioni[i], K));
        VERIFICA(date.insert(l.Estrazioni[i].Data).second);
        VERIFICA(l.RigheEstrazioni[i] >= 1);
        VERIFICA(i == 0 || l.RigheEstrazioni[i] > l.RigheEstrazioni[i - 1]);
    }
    for (const TRigaScartata& s : l.Scartate) {
        VERIFICA(s.Riga >= 1);
        VERIFICA(!s.Motivo.isEmpty());
    }
    VERIFICA(l.Ripetute >= 0);
    (void)l.Formato.Descrizione(K);

    // Written and read again: the same draws.
    if (!l.Estrazioni.empty()) {
        const TLetturaEstrazioni di_nuovo = LeggiEstrazioni(TestoCsvEstrazioni(l.Estrazioni, K), K);
        VERIFICA(di_nuovo.Scartate.empty());
        VERIFICA(di_nuovo.Estrazioni == l.Estrazioni);
    }
    return 0;
}
