#include "ComposizioneSchedine.h"

#include "MmPrinter.h"
#include "base/Lingua.h"
#include "base/Testi.h"

#include <QPainter>

TComposizioneSchedine::TComposizioneSchedine(const TListaColonne& colonne, int perSchedina,
                                             int prima, int ultima, const TSchemaSchedina& schema,
                                             std::vector<int> segni)
    : schema_(schema), perSchedina_(std::max(1, perSchedina)), prima_(std::max(1, prima)),
      segni_(std::move(segni)) {
    const TNodoColonna* c = colonne.Testa();
    for (qint64 i = 0; c && i < qint64(prima_ - 1) * perSchedina_; ++i)
        c = c->Successivo;
    for (qint64 k = prima_; c && k <= ultima; ++k) {
        inizi_.push_back(c);
        for (int b = 0; b < perSchedina_ && c; ++b)
            c = c->Successivo;
    }
}

void TComposizioneSchedine::Disegna(TmmPrinter& stampante, int i, bool contorni) const {
    if (contorni)
        DisegnaContorni(stampante);
    const TNodoColonna* c = inizi_.at(static_cast<std::size_t>(i));
    for (int b = 1; b <= perSchedina_ && c; ++b, c = c->Successivo)
        schema_.DisegnaBlocco(stampante, b, c->Colonna, false);
    if (schema_.StampaLaScritta)
        schema_.DisegnaScritta(stampante,
                               Traduci(QStringLiteral("Schedina")) + QString::fromUtf8(" Nº ") +
                                   QString::number(NumeroSchedina(i)),
                               false);
    for (const int segno : segni_)
        schema_.DisegnaSegni(stampante, segno, false);
}

void TComposizioneSchedine::DisegnaContorni(TmmPrinter& stampante) const {
    QPainter& canvas = stampante.Canvas();
    canvas.save();
    canvas.setPen(QPen(ColoreContorni(), 0));
    canvas.setBrush(Qt::NoBrush);
    auto contorno = [&](const TRettangoloMm& r) {
        const int sinistra = stampante.MmInPixelX(r.Sinistra);
        const int alto = stampante.MmInPixelY(r.Alto);
        canvas.drawRect(QRect(sinistra, alto, stampante.MmInPixelX(r.Destra) - sinistra - 1,
                              stampante.MmInPixelY(r.Basso) - alto - 1));
    };
    // A combination holds numbers up to 255 at most, a ticket has a few blocks: a damaged
    // layout's millions are not outlined.
    const int numeri = std::min(schema_.QuantitaNumeri, 255);
    for (int b = 1; b <= std::min(perSchedina_, 100); ++b)
        for (int k = 1; k <= numeri; ++k)
            contorno(schema_.RettangoloNumero(b, k));
    for (int s = 1; s <= TSchemaSchedina::NumeroSegni; ++s)
        if (!RimuoviSpazi(schema_.Segni[static_cast<std::size_t>(s - 1)].Nome).isEmpty())
            contorno(schema_.RettangoloSegno(s));
    canvas.restore();
}
