// A play of explicit combinations read as "Carica Sistema" reads it. Whatever is refused leaves
// the caller's play as it was; whatever is read is written back and must read back the same.
#include "AmbienteFuzz.h"
#include "support/Colonna.h"
#include "systems/GiocataCondizionata.h"

#include <QBuffer>

AMBIENTE_FUZZ()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    QByteArray byte(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(dimensione));
    QBuffer file(&byte);
    file.open(QIODevice::ReadOnly);
    TGiocataCondizionata giocata;
    giocata.NomeSistema = QStringLiteral("prima");
    TListaColonne colonne;
    colonne.Inizializza();
    const TColonna sentinella{1, 2, 3, 4, 5, 6};
    colonne.Aggiungi(sentinella);
    const std::optional<QString> errore = LeggiGiocataCondizionata(file, giocata, colonne);
    if (errore) {
        VERIFICA(!errore->isEmpty());
        VERIFICA(giocata.NomeSistema == QStringLiteral("prima"));
        VERIFICA(colonne.Conteggio() == 1 && colonne.Testa()->Colonna == sentinella);
        return 0;
    }
    VERIFICA(HaFirmaGiocataCondizionata(byte));
    VERIFICA(giocata.K >= 5 && giocata.K <= 7);
    VERIFICA(giocata.Numeri.Totale >= giocata.K && giocata.Numeri.Totale <= 90);

    QBuffer scritto;
    scritto.open(QIODevice::ReadWrite);
    VERIFICA(ScriviGiocataCondizionata(scritto, giocata, colonne));
    scritto.seek(0);
    TGiocataCondizionata riletta;
    TListaColonne rilette;
    rilette.Inizializza();
    VERIFICA(!LeggiGiocataCondizionata(scritto, riletta, rilette));
    VERIFICA(riletta.K == giocata.K && riletta.Fissi == giocata.Fissi);
    VERIFICA(riletta.NomeSistema == giocata.NomeSistema);
    VERIFICA(riletta.Numeri.Totale == giocata.Numeri.Totale);
    VERIFICA(riletta.Numeri.Numeri == giocata.Numeri.Numeri);
    VERIFICA(riletta.Condizioni == giocata.Condizioni);
    VERIFICA(InVettore(rilette) == InVettore(colonne));
    return 0;
}
