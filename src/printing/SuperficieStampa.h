#pragma once

#include "base/ErroreProgramma.h"

#include <QFontMetrics>
#include <QImage>
#include <QMarginsF>
#include <QPainter>
#include <QRectF>
#include <QString>

// A failure of the printer: none installed, a job that cannot start, a page that cannot be
// added. The operations that print turn it into their own message.
class EErroreStampa : public EErroreProgramma {
public:
    using EErroreProgramma::EErroreProgramma;
};

// The message of a print that failed: the command's own words, and below them the printer's
// reason when the printer gave one (not installed, no default printer, a job refused).
inline QString TestoStampaFallita(const QString& testo, const std::exception& errore) {
    const auto* stampa = dynamic_cast<const EErroreStampa*>(&errore);
    if (!stampa || stampa->Messaggio().isEmpty())
        return testo;
    return testo + u'\n' + stampa->Messaggio();
}

// A page as a printer sets it up: the paper, and the printable area on it from the paper's
// top-left corner, in millimetres.
struct TGeometriaPagina {
    QSizeF CartaMm;
    QRectF AreaMm;
    QMarginsF MarginiMm() const {
        return {AreaMm.left(), AreaMm.top(), CartaMm.width() - AreaMm.right(),
                CartaMm.height() - AreaMm.bottom()};
    }
};

// Everything the program prints on: resolution, printable area, a painter with its font, pen
// and brush (the canvas), and the job with its title and pages. Coordinates are device pixels
// from the corner of the printable area.
class TSuperficieStampa {
public:
    virtual ~TSuperficieStampa() = default;

    // Pixels per inch.
    virtual int RisoluzioneX() const = 0;
    virtual int RisoluzioneY() const = 0;
    // The printable area in pixels.
    virtual int LarghezzaStampabile() const = 0;
    virtual int AltezzaStampabile() const = 0;
    // The paper in millimetres, and where the printable area starts on it in pixels.
    virtual QSizeF CartaMm() const = 0;
    virtual QPoint ScartoAreaStampabile() const { return {}; }

    // The title the next job carries.
    QString TitoloLavoro;
    virtual void IniziaLavoro() = 0;
    virtual void NuovaPagina() = 0;
    virtual void FineLavoro() = 0;
    // Drops the job in progress: nothing of it is delivered.
    virtual void InterrompiLavoro() = 0;
    virtual bool LavoroInCorso() const = 0;

    // The canvas; its font, pen and brush stay set across pages.
    virtual QPainter& Pittore() = 0;

    // The paper and the printable area, as its pixels give them.
    TGeometriaPagina Geometria() const {
        const double x = 25.4 / RisoluzioneX(), y = 25.4 / RisoluzioneY();
        const QPoint scarto = ScartoAreaStampabile();
        return {CartaMm(), QRectF(scarto.x() * x, scarto.y() * y, LarghezzaStampabile() * x,
                                  AltezzaStampabile() * y)};
    }

    // Width and height of a text in the canvas font, in pixels.
    int LarghezzaTesto(const QString& testo) {
        return QFontMetrics(Pittore().font(), Pittore().device()).horizontalAdvance(testo);
    }
    int AltezzaTesto(const QString&) {
        return QFontMetrics(Pittore().font(), Pittore().device()).height();
    }

protected:
    // The canvas's font, pen and brush outlive the painter: they are kept when it ends and
    // given back when it begins again, on the next page, job or measurement.
    void ChiudiPittore(QPainter& pittore) {
        if (!pittore.isActive())
            return;
        carattere_ = pittore.font();
        penna_ = pittore.pen();
        pennello_ = pittore.brush();
        pittore.end();
    }
    bool ApriPittore(QPainter& pittore, QPaintDevice* dispositivo) {
        if (!pittore.begin(dispositivo))
            return false;
        pittore.setFont(carattere_);
        pittore.setPen(penna_);
        pittore.setBrush(pennello_);
        return true;
    }

    // Outside a job the canvas measures on a small picture of the surface's resolution.
    void ApriMisura(QPainter& pittore, int risoluzione) {
        misura_ = QImage(1, 1, QImage::Format_RGB32);
        const int puntiPerMetro = qRound(risoluzione / 0.0254);
        misura_.setDotsPerMeterX(puntiPerMetro);
        misura_.setDotsPerMeterY(puntiPerMetro);
        ApriPittore(pittore, &misura_);
    }

private:
    QImage misura_;
    QFont carattere_;
    QPen penna_;
    QBrush pennello_;
};
