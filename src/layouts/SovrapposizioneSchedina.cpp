// The layout over the picture of the ticket in the wizard's previews, and dragging it there.
#include "SovrapposizioneSchedina.h"

#include "ImmagineSchedina.h"
#include "SchemaSchedina.h"
#include "base/Lingua.h"
#include "base/Testi.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The previews draw no more blocks and numbers than the wizard's fields allow.
constexpr int MassimoBlocchi = 20, MassimoNumeri = 99;
// The caption's size on paper: 8 points.
constexpr double AltezzaScrittaMm = 8.0 / 72.0 * 25.4;

const QColor CaselleRiempite(0, 90, 255, 90);
const QColor CaselleBordo(0, 60, 220, 150); // the printed outline shows through it
const QColor SegniRiempiti(230, 60, 0, 110);
const QColor SegniBordo(200, 40, 0, 240);
const QColor Testo(0, 40, 160);

QRectF InPixel(const TVistaAnteprima& vista, const TRettangoloMm& r) {
    return {vista.InPixel({r.Sinistra, r.Alto}), vista.InPixel({r.Destra, r.Basso})};
}

// The caption as the printer writes it, at the preview's scale.
QFont CarattereScritta(const TVistaAnteprima& vista) {
    QFont carattere(QStringLiteral("Ms Sans Serif"));
    carattere.setPixelSize(std::max(1, int(std::lround(AltezzaScrittaMm * vista.Scala))));
    return carattere;
}

QString TestoScritta() {
    return Traduci(QString::fromUtf8("Schedina Nº XX"));
}

QRectF RettangoloScritta(const TSchemaSchedina& s, const TVistaAnteprima& vista) {
    const QFontMetricsF misure(CarattereScritta(vista));
    return {vista.InPixel({s.ScrittaX, s.ScrittaY}),
            QSizeF(misure.horizontalAdvance(TestoScritta()), misure.height())};
}

// A box as small as a few pixels is still easy to take.
QRectF DaPrendere(QRectF r) {
    const double l = std::max(0.0, 6 - r.width()) / 2, a = std::max(0.0, 6 - r.height()) / 2;
    return r.adjusted(-l - 1, -a - 1, l + 1, a + 1);
}

int Blocchi(const TSchemaSchedina& s) {
    return std::clamp(s.BlocchiPerSchedina, 0, MassimoBlocchi);
}

int Numeri(const TSchemaSchedina& s) {
    return std::clamp(s.QuantitaNumeri, 0, MassimoNumeri);
}

// The frame of block b as the blocks' preview draws it: as large as the distance between
// blocks.
QRectF CorniceBlocco(const TSchemaSchedina& s, const TVistaAnteprima& vista, int b) {
    const TPosizione c = s.PosizioneBlocco(b);
    const QPointF alto((c.Colonna - 1) * s.DistanzaBlocchiOriz + s.PrimaColX,
                       (c.Riga - 1) * s.DistanzaBlocchiVert + s.PrimaColY);
    return {vista.InPixel(alto),
            vista.InPixel(alto + QPointF(s.DistanzaBlocchiOriz, s.DistanzaBlocchiVert))};
}

// A position on the page: within a kilometre either way, whatever is dragged.
double Posizione(double mm) {
    return std::clamp(InDecimiMm(mm), -1e6, 1e6);
}

} // namespace

void TVistaAnteprima::Ingrandisci(double fattore, QPointF perno) {
    const QPointF fermo = InMm(perno);
    Scala *= fattore;
    Origine = fermo - perno / Scala;
}

void DisegnaImmagineSotto(QPainter& pittore, const TImmagineSchedina& immagine, QPointF scartoMm,
                          const TVistaAnteprima& vista) {
    if (immagine.Vuota() || !immagine.RisoluzioneNota())
        return;
    int riduzione = 1;
    const QImage& ridotta = immagine.Ridotta(vista.Scala, riduzione);
    const QImage& intera = immagine.Immagine();
    // Reduced pixels to the picture's, to the paper's mm, to the layout's, to the preview's.
    const QTransform verso = QTransform::fromScale(double(intera.width()) / ridotta.width(),
                                                   double(intera.height()) / ridotta.height()) *
                             immagine.DaCarta().inverted() *
                             QTransform::fromTranslate(-scartoMm.x(), -scartoMm.y()) *
                             QTransform::fromTranslate(-vista.Origine.x(), -vista.Origine.y()) *
                             QTransform::fromScale(vista.Scala, vista.Scala);
    pittore.save();
    pittore.setRenderHint(QPainter::SmoothPixmapTransform);
    pittore.setTransform(verso, true);
    pittore.drawImage(0, 0, ridotta);
    pittore.restore();
}

void DisegnaSchemaSopra(QPainter& pittore, const TSchemaSchedina& s, const TVistaAnteprima& vista,
                        TContenutoAnteprima contenuto) {
    pittore.save();
    pittore.setRenderHint(QPainter::Antialiasing, false);
    auto casella = [&](const TRettangoloMm& r, const QColor& pieno, const QColor& bordo) {
        const QRectF p = InPixel(vista, r);
        if (!(p.width() > 0 && p.height() > 0))
            return; // a box of no size, from a damaged layout, draws nothing
        pittore.fillRect(p, pieno);
        pittore.setPen(QPen(bordo, 0));
        pittore.setBrush(Qt::NoBrush);
        pittore.drawRect(p);
    };
    const std::vector<TPosizione> celle = s.CelleNumeri(Numeri(s));
    const int blocchi =
        contenuto == TContenutoAnteprima::Blocco ? std::min(1, Blocchi(s)) : Blocchi(s);
    for (int b = 1; b <= blocchi; ++b) {
        if (contenuto == TContenutoAnteprima::Blocchi) {
            pittore.setPen(QPen(Testo, 0, Qt::DashLine));
            pittore.setBrush(Qt::NoBrush);
            pittore.drawRect(CorniceBlocco(s, vista, b));
        }
        for (int k = 1; k <= int(celle.size()); ++k)
            casella(s.RettangoloNumero(b, k), CaselleRiempite, CaselleBordo);
    }
    if (contenuto == TContenutoAnteprima::Blocco && blocchi > 0) {
        // The numbers, each in its box.
        QFont carattere(QStringLiteral("Small Fonts"));
        carattere.setPixelSize(
            std::clamp(int(std::lround(s.Blocco.AltezzaQuadratino * vista.Scala * 0.8)), 6, 14));
        pittore.setFont(carattere);
        pittore.setPen(Testo);
        for (int k = 1; k <= int(celle.size()); ++k)
            pittore.drawText(InPixel(vista, s.RettangoloNumero(1, k)),
                             Qt::AlignCenter | Qt::TextDontClip, QString::number(k));
    }
    if (contenuto == TContenutoAnteprima::Schedina) {
        for (int segno = 1; segno <= TSchemaSchedina::NumeroSegni; ++segno)
            if (!RimuoviSpazi(s.Segni[std::size_t(segno - 1)].Nome).isEmpty())
                casella(s.RettangoloSegno(segno), SegniRiempiti, SegniBordo);
        if (s.StampaLaScritta) {
            pittore.setFont(CarattereScritta(vista));
            pittore.setPen(Testo);
            pittore.drawText(RettangoloScritta(s, vista), Qt::AlignLeft | Qt::AlignTop,
                             TestoScritta());
        }
        // The printable area's edges: where the layout's lengths are measured from.
        pittore.setPen(QPen(QColor(0, 140, 0), 0, Qt::DotLine));
        const QPointF angolo = vista.InPixel({0, 0});
        const QRect tutta = pittore.viewport();
        pittore.drawLine(QPointF(angolo.x(), angolo.y()), QPointF(tutta.right(), angolo.y()));
        pittore.drawLine(QPointF(angolo.x(), angolo.y()), QPointF(angolo.x(), tutta.bottom()));
    }
    pittore.restore();
}

TElementoSchema ElementoInPunto(const TSchemaSchedina& s, const TVistaAnteprima& vista,
                                TContenutoAnteprima contenuto, QPointF pixel) {
    using T = TElementoSchema::TTipo;
    const std::vector<TPosizione> celle = s.CelleNumeri(Numeri(s));
    switch (contenuto) {
    case TContenutoAnteprima::Blocco:
        // Each number's cell, as far as the next number: the first cell holds the block.
        for (int k = 1; k <= int(celle.size()); ++k) {
            const TRettangoloMm r = s.RettangoloNumero(1, k);
            const QRectF cella = DaPrendere(InPixel(
                vista, {r.Sinistra, r.Alto,
                        r.Sinistra + std::max(s.Blocco.DistanzaNumeriOriz, r.Destra - r.Sinistra),
                        r.Alto + std::max(s.Blocco.DistanzaNumeriVert, r.Basso - r.Alto)}));
            if (cella.contains(pixel)) {
                const TPosizione c = celle[std::size_t(k - 1)];
                if (c.Colonna == 1 && c.Riga == 1)
                    return {T::Blocco, 1};
                return {T::Numero, k};
            }
        }
        break;
    case TContenutoAnteprima::Blocchi:
        for (int b = 1; b <= Blocchi(s); ++b)
            if (CorniceBlocco(s, vista, b).normalized().contains(pixel))
                return {T::Blocco, b};
        break;
    case TContenutoAnteprima::Schedina:
        if (s.StampaLaScritta && RettangoloScritta(s, vista).contains(pixel))
            return {T::Scritta, 0};
        for (int segno = 1; segno <= TSchemaSchedina::NumeroSegni; ++segno)
            if (!RimuoviSpazi(s.Segni[std::size_t(segno - 1)].Nome).isEmpty() &&
                DaPrendere(InPixel(vista, s.RettangoloSegno(segno))).contains(pixel))
                return {T::Segno, segno};
        for (int b = 1; b <= Blocchi(s); ++b)
            for (int k = 1; k <= int(celle.size()); ++k)
                if (DaPrendere(InPixel(vista, s.RettangoloNumero(b, k))).contains(pixel))
                    return {T::Blocco, b};
        break;
    }
    return {T::Tutto, 0};
}

void TrascinaElemento(TSchemaSchedina& s, const TSchemaSchedina& p, TElementoSchema elemento,
                      QPointF d) {
    using T = TElementoSchema::TTipo;
    switch (elemento.Tipo) {
    case T::Tutto:
        for (std::size_t i = 0; i < s.Segni.size(); ++i) {
            s.Segni[i].PosX = Posizione(p.Segni[i].PosX + d.x());
            s.Segni[i].PosY = Posizione(p.Segni[i].PosY + d.y());
        }
        s.ScrittaX = Posizione(p.ScrittaX + d.x());
        s.ScrittaY = Posizione(p.ScrittaY + d.y());
        [[fallthrough]];
    case T::Blocco:
        if (elemento.Tipo == T::Tutto || elemento.Indice <= 1) {
            s.PrimaColX = Posizione(p.PrimaColX + d.x());
            s.PrimaColY = Posizione(p.PrimaColY + d.y());
        } else {
            // Block b follows the pointer: the distance between blocks grows by the drag shared
            // among the blocks before it.
            const TPosizione c = p.PosizioneBlocco(elemento.Indice);
            if (c.Colonna > 1)
                s.DistanzaBlocchiOriz = LunghezzaDecimi(
                    p.DistanzaBlocchiOriz + d.x() / (c.Colonna - 1), DecimiMassimiOriz);
            if (c.Riga > 1)
                s.DistanzaBlocchiVert = LunghezzaDecimi(
                    p.DistanzaBlocchiVert + d.y() / (c.Riga - 1), DecimiMassimiVert);
        }
        break;
    case T::Numero: {
        const TPosizione c = p.CellaNumero(elemento.Indice);
        if (c.Colonna > 1)
            s.Blocco.DistanzaNumeriOriz = LunghezzaDecimi(
                p.Blocco.DistanzaNumeriOriz + d.x() / (c.Colonna - 1), DecimiMassimiOriz);
        if (c.Riga > 1)
            s.Blocco.DistanzaNumeriVert = LunghezzaDecimi(
                p.Blocco.DistanzaNumeriVert + d.y() / (c.Riga - 1), DecimiMassimiVert);
        break;
    }
    case T::Segno:
        if (elemento.Indice >= 1 && elemento.Indice <= TSchemaSchedina::NumeroSegni) {
            const std::size_t i = std::size_t(elemento.Indice - 1);
            s.Segni[i].PosX = Posizione(p.Segni[i].PosX + d.x());
            s.Segni[i].PosY = Posizione(p.Segni[i].PosY + d.y());
        }
        break;
    case T::Scritta:
        s.ScrittaX = Posizione(p.ScrittaX + d.x());
        s.ScrittaY = Posizione(p.ScrittaY + d.y());
        break;
    }
}
