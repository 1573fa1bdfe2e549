#pragma once

#include "SuperficieStampa.h"

#include <QPrinter>
#include <memory>

// The system's default printer (CUPS on Linux) as a printing surface: its resolution, its
// printable area with the painter's origin at its corner, the job title as document name.
// With a file name it prints into that PDF file instead.
class TStampanteSistema final : public TSuperficieStampa {
public:
    // Raises EErroreStampa when there is no printer to print on.
    explicit TStampanteSistema(const QString& filePdf = {});
    ~TStampanteSistema() override;

    int RisoluzioneX() const override { return stampante_->resolution(); }
    int RisoluzioneY() const override { return stampante_->resolution(); }
    int LarghezzaStampabile() const override;
    int AltezzaStampabile() const override;

    void IniziaLavoro() override;
    void NuovaPagina() override;
    void FineLavoro() override;
    void InterrompiLavoro() override;
    bool LavoroInCorso() const override { return lavoro_; }
    QPainter& Pittore() override;

    // Where the printable area starts on the paper, in device pixels.
    QPoint ScartoAreaStampabile() const override;
    QSizeF CartaMm() const override;
    QPrinter& Stampante() { return *stampante_; }

private:
    std::unique_ptr<QPrinter> stampante_;
    QPainter pittore_;
    bool lavoro_ = false;
};
