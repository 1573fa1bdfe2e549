// A play file read as the main window reads it: header, system name, the player's numbers.
// Whatever was read whole is written back and must read back the same.
#include "AmbienteFuzz.h"
#include "systems/FileGioco.h"

#include <QBuffer>
#include <memory>

namespace {

struct TLetto {
    bool Completo = false;
    TDatiGioco Dati;
};

TLetto Leggi(const QByteArray& byte) {
    QBuffer file;
    file.setData(byte);
    file.open(QIODevice::ReadOnly);
    TLetto letto;
    letto.Completo = LeggiIntestazioneGioco(file, letto.Dati.Versione, letto.Dati.Gioco) &&
                     LeggiNomeSistema(file, letto.Dati.NomeSistema) &&
                     letto.Dati.Numeri.LeggiDaFile(file);
    return letto;
}
} // namespace

AMBIENTE_FUZZ()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const QByteArray byte(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(dimensione));
    const TLetto letto = Leggi(byte);
    VERIFICA(letto.Completo ==
             (dimensione >= 8 + TDatiGioco::ByteNome + TCombinazione::ByteSuFile));
    if (!letto.Completo)
        return 0;
    VERIFICA(letto.Dati.NomeSistema.size() <= TDatiGioco::ByteNome - 1);

    QBuffer scritto;
    scritto.open(QIODevice::WriteOnly);
    VERIFICA(ScriviDatiGioco(scritto, letto.Dati));
    VERIFICA(scritto.data().size() == TDatiGioco::ByteSuFile);
    const TLetto riletto = Leggi(scritto.data());
    VERIFICA(riletto.Completo);
    VERIFICA(riletto.Dati.Versione == letto.Dati.Versione);
    VERIFICA(riletto.Dati.Gioco == letto.Dati.Gioco);
    VERIFICA(riletto.Dati.NomeSistema == letto.Dati.NomeSistema);
    VERIFICA(riletto.Dati.Numeri.Totale == letto.Dati.Numeri.Totale);
    VERIFICA(riletto.Dati.Numeri.Numeri == letto.Dati.Numeri.Numeri);
    return 0;
}
