#include "ImpaginazioneTabulato.h"

#include <algorithm>
#include <climits>
#include <cmath>

int PiuVicino(double x) {
    if (std::isnan(x))
        return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(x), INT_MIN, INT_MAX));
}

namespace {

// A length or position of the listing, worked out in double precision (64 bits, so no product
// of stored values wraps) and held within the limit; a value that is no number is 0.
double Limitato(double unita) {
    if (std::isnan(unita))
        return 0;
    return std::clamp<double>(unita, -LimiteUnitaTabulato, LimiteUnitaTabulato);
}

int Unita(double unita) {
    return PiuVicino(Limitato(unita));
}

int Spaziatura(int mm, double R) {
    return Unita(std::clamp(mm, 0, SpaziaturaMassimaTabulato) * 10 * R / 254);
}

} // namespace

TImpaginazioneTabulato ImpaginaTabulato(const TMisureTabulato& m, int colonne, int prima,
                                        int ultima) {
    TImpaginazioneTabulato t;
    const int B = std::max(m.Blocchi, 1);
    const int K = std::max(m.Numeri, 0);
    const double R = Limitato(m.Risoluzione);
    const double PW = Limitato(m.LarghezzaPagina), PL = Limitato(m.AltezzaPagina);
    // Text sizes are lengths: never below 0.
    const int larghezza00 = std::clamp(m.Larghezza00, 0, LimiteUnitaTabulato);
    const int altezza0 = std::clamp(m.Altezza0, 0, LimiteUnitaTabulato);
    t.IntervalloColonne = larghezza00 / 3;
    t.PassoColonne = larghezza00 + t.IntervalloColonne;
    t.IntervalloRighe = altezza0 / 5;
    t.PassoRighe = altezza0 + t.IntervalloRighe;
    t.LarghezzaBox = Unita(double(B) * t.PassoColonne * 1.06);
    // A box is never narrower than its label and a column gap: the number of a ticket of one
    // or two combinations stays inside its frame, clear of its neighbour's and of the margin.
    const int etichetta = std::clamp(m.LarghezzaEtichetta, 0, LimiteUnitaTabulato);
    t.LarghezzaBox = std::max(t.LarghezzaBox, Unita(double(etichetta) + t.IntervalloColonne));
    t.AltezzaNumeri = Unita(double(K) * t.PassoRighe * 1.06);
    t.AltezzaEtichetta = Unita(std::clamp(m.AltezzaEtichetta, 0, LimiteUnitaTabulato) * 1.3);
    t.SpazioOrizzontale = Spaziatura(m.SpaziaturaOrizzontale, R);
    t.SpazioVerticale = Spaziatura(m.SpaziaturaVerticale, R);
    t.ScartoX = Unita(
        std::trunc((t.LarghezzaBox - (double(B) * t.PassoColonne - t.IntervalloColonne)) / 2));
    t.ScartoY =
        Unita(std::trunc((t.AltezzaNumeri - (double(K) * t.PassoRighe - t.IntervalloRighe)) / 2));
    t.PiedeY = Unita(PL - std::clamp(m.AltezzaPiede, 0, LimiteUnitaTabulato) - 3);

    // Skip the tickets before the first, stopping at the end of the list. Every term is held
    // within the limit, so the positions, worked out in 64 bits, stay far inside an int.
    const long long saltate = std::max(0LL, static_cast<long long>(prima) - 1) * B;
    long long c = std::min<long long>(saltate, colonne);
    long long x = 2, y = 40, k = prima;
    int pagina = 1;
    while (c < colonne && k <= ultima) {
        const int prese = static_cast<int>(std::min<long long>(B, colonne - c));
        t.Box.push_back({pagina, static_cast<int>(x), static_cast<int>(y), static_cast<int>(k),
                         static_cast<int>(c), prese});
        c += prese;
        x += t.LarghezzaBox + t.SpazioOrizzontale;
        if (x + t.LarghezzaBox > PW) {
            x = 2;
            y += t.AltezzaNumeri + t.AltezzaEtichetta + t.SpazioVerticale;
            if (y + t.AltezzaNumeri + t.AltezzaEtichetta > PL - 10 && k != ultima) {
                ++pagina;
                y = 10;
            }
        }
        ++k;
    }
    t.Pagine = pagina;
    return t;
}
