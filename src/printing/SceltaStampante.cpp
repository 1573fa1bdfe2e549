#include "SceltaStampante.h"

#include "base/Impostazioni.h"

namespace {

// "Stampante" holds the printer's name, "StampaSuPdf" whether a PDF file is chosen instead;
// the listing's choice has keys of its own.
QString Voce(TUsoStampante uso, const char* voce) {
    return (uso == TUsoStampante::Tabulato ? QStringLiteral("Tabulato") : QString()) +
           QString::fromLatin1(voce);
}

} // namespace

TSceltaStampante StampanteDelGioco(const QString& nomeGioco, TUsoStampante uso) {
    TSceltaStampante scelta;
    scelta.Stampante = LeggiImpostazione(ChiaveGioco(nomeGioco, Voce(uso, "Stampante"))).toString();
    scelta.FilePdf =
        LeggiImpostazione(ChiaveGioco(nomeGioco, Voce(uso, "StampaSuPdf")), false).toBool();
    return scelta;
}

void RicordaStampanteDelGioco(const QString& nomeGioco, const TSceltaStampante& scelta,
                              TUsoStampante uso) {
    ScriviImpostazione(ChiaveGioco(nomeGioco, Voce(uso, "Stampante")), scelta.Stampante);
    ScriviImpostazione(ChiaveGioco(nomeGioco, Voce(uso, "StampaSuPdf")), scelta.FilePdf);
}

TSceltaStampante StampanteDellePagine() {
    TSceltaStampante scelta;
    scelta.Stampante = LeggiImpostazione(QStringLiteral("PagineA4/Stampante")).toString();
    scelta.FilePdf = LeggiImpostazione(QStringLiteral("PagineA4/StampaSuPdf"), false).toBool();
    return scelta;
}

void RicordaStampanteDellePagine(const TSceltaStampante& scelta) {
    ScriviImpostazione(QStringLiteral("PagineA4/Stampante"), scelta.Stampante);
    ScriviImpostazione(QStringLiteral("PagineA4/StampaSuPdf"), scelta.FilePdf);
}
