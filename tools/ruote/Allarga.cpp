// A large covering from a smaller one of a combination's size less: the new numbers share out the
// smaller one's combinations among them, and a few combinations hold them all. With a Steiner
// system for the smaller one (every t-set in exactly one combination) this starts the tabu search
// a few combinations from a covering of the published size, where a random start is far off.

#include "Allarga.h"

#include "wheels/Insiemi.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace ruote {

using namespace insiemi;

namespace {

// Gives each combination one of `colori` colours so that the (t - 1)-sets of the combinations
// miss as few colours as they can: the cost is the count of (set, colour) pairs where no
// combination of that colour holds the set. One move recolours one combination at random; a move
// that costs more is taken with the annealing's chance, cooling linearly over the moves.
std::vector<int> Colora(const std::vector<Insieme>& blocchi, int N, int sotto, int colori,
                        std::uint64_t seme, std::uint64_t mosse) {
    const std::size_t c = static_cast<std::size_t>(colori);
    std::vector<std::vector<std::uint32_t>> insiemi(blocchi.size());
    for (std::size_t i = 0; i < blocchi.size(); ++i)
        PerOgniSottoinsiemeDi(blocchi[i], sotto,
                              [&](Insieme s) { insiemi[i].push_back(Rango(s)); });
    std::mt19937_64 caso(seme);
    std::vector<int> colore(blocchi.size());
    for (int& k : colore)
        k = static_cast<int>(caso() % c);
    // conta[s * c + k]: the combinations of colour k that hold the set of rank s.
    std::vector<std::uint32_t> conta(Binomiale(N, sotto) * c, 0);
    for (std::size_t i = 0; i < blocchi.size(); ++i)
        for (const std::uint32_t s : insiemi[i])
            ++conta[s * c + static_cast<std::size_t>(colore[i])];
    std::int64_t costo = 0;
    for (std::size_t s = 0; s < conta.size(); s += c) {
        const bool tenuto = std::any_of(conta.begin() + static_cast<std::ptrdiff_t>(s),
                                        conta.begin() + static_cast<std::ptrdiff_t>(s + c),
                                        [](std::uint32_t n) { return n > 0; });
        if (tenuto)
            costo += std::count(conta.begin() + static_cast<std::ptrdiff_t>(s),
                                conta.begin() + static_cast<std::ptrdiff_t>(s + c), 0u);
    }
    std::vector<int> migliore = colore;
    std::int64_t minimo = costo;
    const double calda = 0.5;
    for (std::uint64_t mossa = 0; mossa < mosse && minimo > 0 && colori > 1; ++mossa) {
        const std::size_t i = static_cast<std::size_t>(caso() % blocchi.size());
        const std::size_t da = static_cast<std::size_t>(colore[i]);
        const std::size_t a = (da + 1 + caso() % (c - 1)) % c;
        std::int64_t delta = 0;
        for (const std::uint32_t s : insiemi[i])
            delta += (conta[s * c + da] == 1) - (conta[s * c + a] == 0);
        const double temperatura =
            calda * (1.0 - static_cast<double>(mossa) / static_cast<double>(mosse)) + 1e-3;
        // Drawn at every move, refused or not, so a seed keeps building the same system.
        const double uniforme = Uniforme(caso);
        if (delta > 0 && uniforme >= std::exp(-static_cast<double>(delta) / temperatura))
            continue;
        for (const std::uint32_t s : insiemi[i]) {
            --conta[s * c + da];
            ++conta[s * c + a];
        }
        colore[i] = static_cast<int>(a);
        costo += delta;
        if (costo < minimo) {
            minimo = costo;
            migliore = colore;
        }
    }
    return migliore;
}

} // namespace

Sistema ConNumeriNuovi(const Sistema& base, int nuovi, int t, std::uint64_t seme,
                       std::uint64_t mosse) {
    const int N = base.N + nuovi, K = base.K + 1;
    if (t < 2 || nuovi < 1 || nuovi > base.K || N > NumeriMassimi)
        throw ErroreFile("a system grows by 1 to " + std::to_string(base.K) +
                         " new numbers, up to " + std::to_string(NumeriMassimi) +
                         ", for a guarantee of 2 or more");
    const std::vector<int> colore = Colora(base.Blocchi, base.N, t - 1, nuovi, seme, mosse);
    Sistema sistema{N, K, {}};
    for (std::size_t i = 0; i < base.Blocchi.size(); ++i)
        sistema.Blocchi.push_back(base.Blocchi[i] | Insieme{1} << (base.N + colore[i]));
    const Insieme tuttiINuovi = Primi(N) & ~Primi(base.N);
    const int vecchi = K - nuovi;
    for (int primo = 0; primo < base.N; primo += vecchi) {
        Insieme gruppo = Primi(std::min(primo + vecchi, base.N)) & ~Primi(primo);
        while (std::popcount(gruppo) < vecchi)
            gruppo |= gruppo + 1; // the lowest number not yet in it
        sistema.Blocchi.push_back(gruppo | tuttiINuovi);
    }
    // With one new number a group may be a base combination that took it.
    std::sort(sistema.Blocchi.begin(), sistema.Blocchi.end());
    sistema.Blocchi.erase(std::unique(sistema.Blocchi.begin(), sistema.Blocchi.end()),
                          sistema.Blocchi.end());
    return sistema;
}

} // namespace ruote
