#include "PagineImmagine.h"

#include "base/Lingua.h"

#include <cmath>

namespace {

int InPixel(double mm, int risoluzione) {
    return static_cast<int>(std::lround(mm / 25.4 * risoluzione));
}

} // namespace

TPagineImmagine::TPagineImmagine(int risoluzione, QSizeF cartaMm, QMarginsF marginiMm)
    : risoluzione_(risoluzione), cartaMm_(cartaMm),
      dimensione_(InPixel(cartaMm.width(), risoluzione), InPixel(cartaMm.height(), risoluzione)) {
    const QPoint angolo(InPixel(marginiMm.left(), risoluzione),
                        InPixel(marginiMm.top(), risoluzione));
    const QPoint opposto(dimensione_.width() - InPixel(marginiMm.right(), risoluzione),
                         dimensione_.height() - InPixel(marginiMm.bottom(), risoluzione));
    area_ = QRect(angolo, QSize(std::max(0, opposto.x() - angolo.x()),
                                std::max(0, opposto.y() - angolo.y())));
}

TPagineImmagine::~TPagineImmagine() {
    ChiudiPittore(pittore_);
}

QImage TPagineImmagine::PaginaBianca() const {
    QImage pagina(dimensione_, QImage::Format_RGB32);
    pagina.fill(Qt::white);
    const int puntiPerMetro = static_cast<int>(std::lround(risoluzione_ / 0.0254));
    pagina.setDotsPerMeterX(puntiPerMetro);
    pagina.setDotsPerMeterY(puntiPerMetro);
    return pagina;
}

void TPagineImmagine::ApriPagina() {
    pagine_.push_back(PaginaBianca());
    if (!ApriPittore(pittore_, &pagine_.back()))
        throw EErroreStampa(Traduci(QStringLiteral("Impossibile disegnare la pagina")));
    pittore_.translate(area_.topLeft());
}

void TPagineImmagine::IniziaLavoro() {
    ChiudiPittore(pittore_);
    pagine_.clear();
    lavoro_ = true;
    ApriPagina();
}

void TPagineImmagine::NuovaPagina() {
    ChiudiPittore(pittore_);
    ApriPagina();
}

void TPagineImmagine::FineLavoro() {
    ChiudiPittore(pittore_);
    if (lavoro_)
        lavori_.push_back(pagine_);
    lavoro_ = false;
}

void TPagineImmagine::InterrompiLavoro() {
    ChiudiPittore(pittore_);
    if (lavoro_)
        ++interrotti_;
    pagine_.clear();
    lavoro_ = false;
}

QPainter& TPagineImmagine::Pittore() {
    if (!pittore_.isActive())
        ApriMisura(pittore_, risoluzione_);
    return pittore_;
}
