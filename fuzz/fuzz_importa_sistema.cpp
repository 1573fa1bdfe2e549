// A wheel read from text, as "Importa Sistema..." reads a player's file, its lines holding
// numbers or positions as the first byte says: whatever the bytes, a wheel it accepts holds
// only combinations of 5, 6 or 7 positions alike among its N (at most 63), each standing for a
// number it lists in ascending order, every one of them used when they are numbers; written
// back as text it reads the same; and a text it refuses says why in words.
#include "AmbienteFuzz.h"
#include "base/ErroreProgramma.h"
#include "systems/ImportaSistema.h"

#include <bit>

AMBIENTE_FUZZ()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    if (dimensione < 1 || dimensione > 256 * 1024)
        return 0;
    const TContenutoRighe contenuto =
        dati[0] % 2 ? TContenutoRighe::Posizioni : TContenutoRighe::Numeri;
    const QByteArray testo(reinterpret_cast<const char*>(dati + 1),
                           static_cast<qsizetype>(dimensione - 1));
    TRuotaImportata ruota;
    try {
        ruota = LeggiRuotaDiTesto(testo, contenuto);
    } catch (const EErroreProgramma& e) {
        VERIFICA(!e.Messaggio().isEmpty());
        return 0;
    }
    const ruote::Sistema& s = ruota.Sistema;
    VERIFICA(s.K >= 5 && s.K <= 7);
    VERIFICA(s.N >= s.K && s.N <= NumeriMassimiRuota);
    VERIFICA(ruota.Numeri.size() == s.N);
    VERIFICA(!s.Blocchi.empty() && s.Blocchi.size() <= std::size_t(CombinazioniMassimeRuota));
    for (qsizetype i = 0; i < ruota.Numeri.size(); ++i) {
        VERIFICA(ruota.Numeri[i] >= 1 && ruota.Numeri[i] <= 90);
        VERIFICA(i == 0 || ruota.Numeri[i] > ruota.Numeri[i - 1]);
        if (contenuto == TContenutoRighe::Posizioni)
            VERIFICA(ruota.Numeri[i] == i + 1);
    }
    ruote::Insieme usate = 0;
    for (ruote::Insieme b : s.Blocchi) {
        VERIFICA(std::popcount(b) == s.K);
        VERIFICA(s.N == 64 || b >> s.N == 0);
        usate |= b;
    }
    // Numbers nobody plays are no numbers of the wheel; the highest position is always used.
    if (contenuto == TContenutoRighe::Numeri)
        VERIFICA(std::popcount(usate) == s.N);
    else
        VERIFICA(usate >> (s.N - 1) == 1);

    // Written back one line per combination, it reads the same.
    QByteArray scritto;
    for (ruote::Insieme b : s.Blocchi) {
        for (ruote::Insieme x = b; x; x &= x - 1)
            scritto += QByteArray::number(ruota.Numeri[std::countr_zero(x)]) + ' ';
        scritto += '\n';
    }
    const TRuotaImportata di_nuovo = LeggiRuotaDiTesto(scritto, contenuto);
    VERIFICA(di_nuovo.Numeri == ruota.Numeri);
    VERIFICA(di_nuovo.Sistema.N == s.N && di_nuovo.Sistema.K == s.K);
    VERIFICA(di_nuovo.Sistema.Blocchi == s.Blocchi);
    return 0;
}
