#include "ImmagineSchedina.h"

#include "SchemaSchedina.h"
#include "base/Impostazioni.h"

#include <QImageReader>
#include <algorithm>
#include <cmath>

namespace {

constexpr double MmPerPollice = 25.4;
constexpr double PolliciPerMetro = 0.0254;

// A resolution a picture of a ticket can have.
bool RisoluzioneSensata(double dpi) {
    return dpi >= 50 && dpi <= 4800;
}

QString Voce(const char* nome) {
    return QStringLiteral("Immagine/") + QLatin1String(nome);
}

} // namespace

TImmagineSchedina::TLettura TImmagineSchedina::Carica(const QString& file) {
    QImageReader::setAllocationLimit(std::max(QImageReader::allocationLimit(), MegabyteMassimi));
    QImageReader lettore(file);
    lettore.setAutoTransform(true); // a photo stands as it was taken
    const QImage letta = lettore.read();
    if (letta.isNull())
        return TLettura::Illeggibile;
    immagine_ = letta;
    ridotte_.clear();
    file_ = file;
    // The file states a resolution when Qt's reader left something else than its default in
    // the picture; it is a ticket's when at it the picture is no larger than a ticket can be
    // (a phone states 72 dpi for a photo of thousands of pixels).
    const QImage predefinita(1, 1, QImage::Format_RGB32);
    const bool dichiarata = letta.dotsPerMeterX() != predefinita.dotsPerMeterX() ||
                            letta.dotsPerMeterY() != predefinita.dotsPerMeterY();
    const double dpiX = letta.dotsPerMeterX() * PolliciPerMetro;
    const double dpiY = letta.dotsPerMeterY() * PolliciPerMetro;
    const bool sensata = dichiarata && RisoluzioneSensata(dpiX) && RisoluzioneSensata(dpiY) &&
                         letta.width() * MmPerPollice / dpiX <= LatoMassimoMm &&
                         letta.height() * MmPerPollice / dpiY <= LatoMassimoMm;
    risoluzioneFileX_ = sensata ? dpiX : 0;
    risoluzioneFileY_ = sensata ? dpiY : 0;
    return sensata ? TLettura::Letta : TLettura::SenzaRisoluzione;
}

QSizeF TImmagineSchedina::DimensioneMm() const {
    if (!RisoluzioneNota())
        return {};
    return {immagine_.width() * MmPerPollice / RisoluzioneX(),
            immagine_.height() * MmPerPollice / RisoluzioneY()};
}

QTransform TImmagineSchedina::DaCarta() const {
    if (!RisoluzioneNota())
        return {};
    // Paper to the straightened picture, turned as the ticket lies in it, then to pixels.
    return QTransform::fromTranslate(-Posa.SpostamentoX, -Posa.SpostamentoY) *
           QTransform().rotate(Posa.Rotazione) *
           QTransform::fromScale(RisoluzioneX() / MmPerPollice, RisoluzioneY() / MmPerPollice);
}

TRilevamentoSchedina TImmagineSchedina::Rileva() const {
    if (Vuota() || !RisoluzioneNota())
        return {};
    return RilevaSchedina(immagine_, RisoluzioneX(), RisoluzioneY());
}

const QImage& TImmagineSchedina::Ridotta(double pixelPerMm, int& riduzione) const {
    riduzione = 1;
    if (!RisoluzioneNota() || !(pixelPerMm > 0))
        return immagine_;
    const double proprio = std::min(RisoluzioneX(), RisoluzioneY()) / MmPerPollice;
    std::size_t volte = 0;
    while (proprio / double(2 << volte) >= pixelPerMm && volte < 8)
        ++volte;
    const QImage* ridotta = &immagine_;
    for (std::size_t k = 0; k < volte; ++k) {
        if (ridotte_.size() <= k) {
            const QImage& prima = k == 0 ? immagine_ : ridotte_[k - 1];
            if (prima.width() < 4 || prima.height() < 4)
                break;
            ridotte_.push_back(prima.scaled(prima.width() / 2, prima.height() / 2,
                                            Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        }
        ridotta = &ridotte_[k];
        riduzione = 2 << k;
    }
    return *ridotta;
}

void ApplicaRilevamento(TSchemaSchedina& schema, const TRilevamentoSchedina& r,
                        const TPosaImmagine& posa, QPointF scartoMm, int quantitaNumeri,
                        bool daSinistraADestra) {
    if (!r.Trovata)
        return;
    TBloccoNumeri& blocco = schema.Blocco;
    blocco.LarghezzaQuadratino = LunghezzaDecimi(r.LarghezzaQuadratino, DecimiMassimiOriz);
    blocco.AltezzaQuadratino = LunghezzaDecimi(r.AltezzaQuadratino, DecimiMassimiVert);
    blocco.DistanzaNumeriOriz = LunghezzaDecimi(r.DistanzaNumeriOriz, DecimiMassimiOriz);
    blocco.DistanzaNumeriVert = LunghezzaDecimi(r.DistanzaNumeriVert, DecimiMassimiVert);
    blocco.NumeriPerRigaBlocco = static_cast<quint8>(std::clamp(r.NumeriPerRigaBlocco, 1, 90));
    blocco.DaSinistraADestra = daSinistraADestra;
    schema.QuantitaNumeri = std::clamp(quantitaNumeri, 20, 99);
    schema.BlocchiPerRiga = std::clamp(r.BlocchiPerRiga, 1, 20);
    schema.BlocchiPerSchedina = std::clamp(r.BlocchiPerSchedina, 1, 20);
    // A single column (row) of blocks tells no distance between blocks across (down).
    if (r.DistanzaBlocchiOriz > 0)
        schema.DistanzaBlocchiOriz = LunghezzaDecimi(r.DistanzaBlocchiOriz, DecimiMassimiOriz);
    if (r.DistanzaBlocchiVert > 0)
        schema.DistanzaBlocchiVert = LunghezzaDecimi(r.DistanzaBlocchiVert, DecimiMassimiVert);
    // From the picture's corner to the paper's, then to the printable area's.
    schema.PrimaColX = InDecimiMm(r.PrimaColX + posa.SpostamentoX - scartoMm.x());
    schema.PrimaColY = InDecimiMm(r.PrimaColY + posa.SpostamentoY - scartoMm.y());
}

bool LeggiImmagineGioco(const QString& nomeGioco, QString& file, TPosaImmagine& posa) {
    file = LeggiImpostazione(ChiaveGioco(nomeGioco, Voce("File"))).toString();
    if (file.isEmpty())
        return false;
    // A hand-edited settings file stays within what a picture of a ticket can be.
    auto numero = [&](const char* nome, double minimo, double massimo) {
        bool letto = false;
        const double valore =
            LeggiImpostazione(ChiaveGioco(nomeGioco, Voce(nome))).toDouble(&letto);
        return letto && std::isfinite(valore) ? std::clamp(valore, minimo, massimo) : 0.0;
    };
    posa = {};
    posa.Risoluzione = numero("Risoluzione", 0, 4800);
    if (!RisoluzioneSensata(posa.Risoluzione))
        posa.Risoluzione = 0;
    posa.Rotazione = numero("Rotazione", -10, 10);
    posa.SpostamentoX = numero("SpostamentoX", -1000, 1000);
    posa.SpostamentoY = numero("SpostamentoY", -1000, 1000);
    return true;
}

void RicordaImmagineGioco(const QString& nomeGioco, const QString& file,
                          const TPosaImmagine& posa) {
    ScriviImpostazione(ChiaveGioco(nomeGioco, Voce("File")), file);
    ScriviImpostazione(ChiaveGioco(nomeGioco, Voce("Risoluzione")), posa.Risoluzione);
    ScriviImpostazione(ChiaveGioco(nomeGioco, Voce("Rotazione")), posa.Rotazione);
    ScriviImpostazione(ChiaveGioco(nomeGioco, Voce("SpostamentoX")), posa.SpostamentoX);
    ScriviImpostazione(ChiaveGioco(nomeGioco, Voce("SpostamentoY")), posa.SpostamentoY);
}

void DimenticaImmagineGioco(const QString& nomeGioco) {
    RimuoviImpostazione(ChiaveGioco(nomeGioco, QStringLiteral("Immagine")));
}
