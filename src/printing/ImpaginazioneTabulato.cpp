#include "ImpaginazioneTabulato.h"

#include <algorithm>
#include <cmath>

int PiuVicino(double x) {
    return static_cast<int>(std::nearbyint(x));
}

TImpaginazioneTabulato ImpaginaTabulato(const TMisureTabulato& m, int colonne, int prima,
                                        int ultima) {
    TImpaginazioneTabulato t;
    const int B = std::max(m.Blocchi, 1);
    const int K = std::max(m.Numeri, 0);
    const double R = m.Risoluzione;
    t.IntervalloColonne = m.Larghezza00 / 3;
    t.PassoColonne = m.Larghezza00 + t.IntervalloColonne;
    t.IntervalloRighe = m.Altezza0 / 5;
    t.PassoRighe = m.Altezza0 + t.IntervalloRighe;
    t.LarghezzaBox = PiuVicino(B * t.PassoColonne * 1.06);
    t.AltezzaNumeri = PiuVicino(K * t.PassoRighe * 1.06);
    t.AltezzaEtichetta = PiuVicino(m.AltezzaEtichetta * 1.3);
    t.SpazioOrizzontale = PiuVicino(m.SpaziaturaOrizzontale * 10 * R / 254);
    t.SpazioVerticale = PiuVicino(m.SpaziaturaVerticale * 10 * R / 254);
    t.ScartoX = (t.LarghezzaBox - (B * t.PassoColonne - t.IntervalloColonne)) / 2;
    t.ScartoY = (t.AltezzaNumeri - (K * t.PassoRighe - t.IntervalloRighe)) / 2;
    t.PiedeY = PiuVicino(m.AltezzaPagina - m.AltezzaPiede - 3);

    // Skip the tickets before the first, stopping at the end of the list.
    const long long saltate = std::max(0LL, static_cast<long long>(prima) - 1) * B;
    long long c = std::min<long long>(saltate, colonne);
    int x = 2, y = 40, k = prima, pagina = 1;
    while (c < colonne && k <= ultima) {
        const int prese = static_cast<int>(std::min<long long>(B, colonne - c));
        t.Box.push_back({pagina, x, y, k, static_cast<int>(c), prese});
        c += prese;
        x += t.LarghezzaBox + t.SpazioOrizzontale;
        if (x + t.LarghezzaBox > m.LarghezzaPagina) {
            x = 2;
            y += t.AltezzaNumeri + t.AltezzaEtichetta + t.SpazioVerticale;
            if (y + t.AltezzaNumeri + t.AltezzaEtichetta > m.AltezzaPagina - 10 && k != ultima) {
                ++pagina;
                y = 10;
            }
        }
        ++k;
    }
    t.Pagine = pagina;
    return t;
}
