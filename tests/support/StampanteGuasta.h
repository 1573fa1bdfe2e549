#pragma once

#include "printing/PagineImmagine.h"

#include <QThread>

// A printer that fails on cue, or a slow one: image pages that refuse to start a job, or to add
// a page after the first, or that take their time over every new page. A real printer cannot
// be made to fail or crawl at a chosen step here; everything else is the image surface's own.
class TStampanteGuasta final : public TSuperficieStampa {
public:
    enum class TGuasto { AllInizio, AllaSecondaPagina, Lenta };
    explicit TStampanteGuasta(TGuasto guasto) : guasto_(guasto) {}

    TPagineImmagine Pagine{100};

    int RisoluzioneX() const override { return Pagine.RisoluzioneX(); }
    int RisoluzioneY() const override { return Pagine.RisoluzioneY(); }
    int LarghezzaStampabile() const override { return Pagine.LarghezzaStampabile(); }
    int AltezzaStampabile() const override { return Pagine.AltezzaStampabile(); }
    QSizeF CartaMm() const override { return Pagine.CartaMm(); }
    void IniziaLavoro() override {
        if (guasto_ == TGuasto::AllInizio)
            throw EErroreStampa(QStringLiteral("stampante spenta"));
        Pagine.IniziaLavoro();
    }
    void NuovaPagina() override {
        if (guasto_ != TGuasto::Lenta)
            throw EErroreStampa(QStringLiteral("carta inceppata"));
        QThread::msleep(10);
        Pagine.NuovaPagina();
    }
    void FineLavoro() override { Pagine.FineLavoro(); }
    void InterrompiLavoro() override { Pagine.InterrompiLavoro(); }
    bool LavoroInCorso() const override { return Pagine.LavoroInCorso(); }
    QPainter& Pittore() override { return Pagine.Pittore(); }

private:
    TGuasto guasto_;
};
