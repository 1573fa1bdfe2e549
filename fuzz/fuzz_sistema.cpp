// A system file developed onto the player's numbers and exported as text: every combination
// must be the plain development of its record (each position before the record's first 0
// replaced by its number, then the numbers before the first 0 sorted), and the export one
// line per combination.
#include "AmbienteFuzz.h"
#include "systems/Colonne.h"
#include "systems/Combinazione.h"

#include <QBuffer>
#include <cstring>
#include <memory>

AMBIENTE_FUZZ()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    if (dimensione < 1)
        return 0;
    // The first byte says how many numbers the player typed; they are 1 to 90, all different.
    TCombinazione numeri(static_cast<qint16>(dati[0] % (TCombinazione::Posti + 1)));
    for (int p = 1; p <= TCombinazione::Posti; ++p)
        numeri.ImpostaNumero(p, static_cast<qint16>(p <= numeri.Totale ? (p * 37) % 90 + 1 : 0));
    const QByteArray sistema(reinterpret_cast<const char*>(dati + 1),
                             static_cast<qsizetype>(dimensione - 1));
    const QString percorso = ambiente->Percorso(QStringLiteral("sistema.cmb"));
    ambiente->Scrivi(QStringLiteral("sistema.cmb"), sistema);

    TListaColonne lista;
    lista.Inizializza();
    SviluppaSistema(percorso, lista, numeri);
    const qsizetype record = (sistema.size() + 9) / 10;
    VERIFICA(lista.Conteggio() == record);

    QByteArray attese;
    const TNodoColonna* nodo = lista.Testa();
    for (qsizetype r = 0; r < record; ++r, nodo = nodo->Successivo) {
        VERIFICA(nodo != nullptr);
        TColonna colonna{};
        std::memcpy(colonna.data(), sistema.constData() + r * 10,
                    static_cast<size_t>(std::min<qsizetype>(10, sistema.size() - r * 10)));
        // The places before the record's first 0 are its positions; what follows stays.
        const int n = ContaNumeri(colonna);
        for (int i = 0; i < n; ++i)
            colonna[i] = colonna[i] <= TCombinazione::Posti
                             ? static_cast<quint8>(numeri.Numero(colonna[i]) & 0xFF)
                             : 0;
        OrdinaColonna(colonna);
        VERIFICA(nodo->Colonna == colonna);
        attese += ' ' + ColonnaInTesto(colonna, true).toLatin1() + "\r\n";
    }
    VERIFICA(nodo == nullptr);

    QBuffer testo;
    testo.open(QIODevice::WriteOnly);
    lista.ScriviComeTesto(testo);
    VERIFICA(testo.data() == attese);
    return 0;
}
