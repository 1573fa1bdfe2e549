#include "PagineImmagine.h"

#include <cmath>

TPagineImmagine::TPagineImmagine(int risoluzione, QSizeF cartaMm)
    : risoluzione_(risoluzione), cartaMm_(cartaMm),
      dimensione_(static_cast<int>(std::lround(cartaMm.width() / 25.4 * risoluzione)),
                  static_cast<int>(std::lround(cartaMm.height() / 25.4 * risoluzione))) {}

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

void TPagineImmagine::IniziaLavoro() {
    ChiudiPittore(pittore_);
    pagine_.clear();
    pagine_.push_back(PaginaBianca());
    lavoro_ = true;
    if (!ApriPittore(pittore_, &pagine_.back()))
        throw EErroreStampa(QStringLiteral("Impossibile disegnare la pagina"));
}

void TPagineImmagine::NuovaPagina() {
    ChiudiPittore(pittore_);
    pagine_.push_back(PaginaBianca());
    if (!ApriPittore(pittore_, &pagine_.back()))
        throw EErroreStampa(QStringLiteral("Impossibile disegnare la pagina"));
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
