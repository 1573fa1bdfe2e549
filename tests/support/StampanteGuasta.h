#pragma once

#include "printing/PagineImmagine.h"

// A printer that fails on cue: image pages that refuse to start a job, or to add a page after
// the first. A real printer cannot be made to fail at a chosen step here; everything else is
// the image surface's own.
class TStampanteGuasta final : public TSuperficieStampa {
public:
    enum class TGuasto { AllInizio, AllaSecondaPagina };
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
    void NuovaPagina() override { throw EErroreStampa(QStringLiteral("carta inceppata")); }
    void FineLavoro() override { Pagine.FineLavoro(); }
    void InterrompiLavoro() override { Pagine.InterrompiLavoro(); }
    bool LavoroInCorso() const override { return Pagine.LavoroInCorso(); }
    QPainter& Pittore() override { return Pagine.Pittore(); }

private:
    TGuasto guasto_;
};
