#pragma once

#include "SuperficieStampa.h"

#include <QImage>
#include <QSizeF>
#include <vector>

// Printing onto pictures: white pages at a chosen resolution and paper size, the whole page
// printable. Tests check them pixel by pixel; previews show them.
class TPagineImmagine final : public TSuperficieStampa {
public:
    explicit TPagineImmagine(int risoluzione = 300, QSizeF cartaMm = {210.0, 297.0});
    ~TPagineImmagine() override;

    int RisoluzioneX() const override { return risoluzione_; }
    int RisoluzioneY() const override { return risoluzione_; }
    int LarghezzaStampabile() const override { return dimensione_.width(); }
    int AltezzaStampabile() const override { return dimensione_.height(); }

    void IniziaLavoro() override;
    void NuovaPagina() override;
    void FineLavoro() override;
    void InterrompiLavoro() override;
    QSizeF CartaMm() const override { return cartaMm_; }
    bool LavoroInCorso() const override { return lavoro_; }
    QPainter& Pittore() override;

    // The pages of the last job, finished or in progress.
    const std::vector<QImage>& Pagine() const { return pagine_; }
    // The pages of every job finished, job by job, and how many jobs were dropped.
    const std::vector<std::vector<QImage>>& Lavori() const { return lavori_; }
    int LavoriInterrotti() const { return interrotti_; }

private:
    QImage PaginaBianca() const;

    int risoluzione_;
    QSizeF cartaMm_;
    std::vector<std::vector<QImage>> lavori_;
    int interrotti_ = 0;
    QSize dimensione_;
    std::vector<QImage> pagine_;
    bool lavoro_ = false;
    QPainter pittore_;
};
