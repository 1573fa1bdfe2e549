#pragma once

#include "SuperficieStampa.h"

#include <QImage>
#include <QMarginsF>
#include <QSizeF>
#include <vector>

// Printing onto pictures: white pages of the whole paper at a chosen resolution, with the
// printable area inside the given margins (none: the whole page), the painter's origin at its
// corner as on a printer. Tests check them pixel by pixel; previews show them.
class TPagineImmagine final : public TSuperficieStampa {
public:
    explicit TPagineImmagine(int risoluzione = 300, QSizeF cartaMm = {210.0, 297.0},
                             QMarginsF marginiMm = {});
    ~TPagineImmagine() override;

    int RisoluzioneX() const override { return risoluzione_; }
    int RisoluzioneY() const override { return risoluzione_; }
    int LarghezzaStampabile() const override { return area_.width(); }
    int AltezzaStampabile() const override { return area_.height(); }
    QPoint ScartoAreaStampabile() const override { return area_.topLeft(); }

    void IniziaLavoro() override;
    void NuovaPagina() override;
    void FineLavoro() override;
    void InterrompiLavoro() override;
    QSizeF CartaMm() const override { return cartaMm_; }
    bool LavoroInCorso() const override { return lavoro_; }
    QPainter& Pittore() override;

    // The pages of the last job, finished or in progress: the whole paper each.
    const std::vector<QImage>& Pagine() const { return pagine_; }
    // The pages of every job finished, job by job, and how many jobs were dropped.
    const std::vector<std::vector<QImage>>& Lavori() const { return lavori_; }
    int LavoriInterrotti() const { return interrotti_; }

private:
    QImage PaginaBianca() const;
    void ApriPagina();

    int risoluzione_;
    QSizeF cartaMm_;
    QSize dimensione_; // the paper in pixels
    QRect area_;       // the printable area on it
    std::vector<std::vector<QImage>> lavori_;
    int interrotti_ = 0;
    std::vector<QImage> pagine_;
    bool lavoro_ = false;
    QPainter pittore_;
};
