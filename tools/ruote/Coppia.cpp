// Two numbers more for a "3 if 3" covering. Where the base is a Steiner system (every triple in
// exactly one combination) and the pairs of its numbers share out exactly into blocks, the new
// combinations hold each triple with a new number about once: Pick 6 on 26 numbers, 130
// combinations, grows to 187 on 28, where the combinations of both new numbers alone would
// take 59 (each of the 26 numbers needs 9 of them for its 25 pairs).

#include "Coppia.h"

#include "wheels/Insiemi.h"

#include <algorithm>
#include <string>
#include <vector>

namespace ruote {

using namespace insiemi;

namespace {

// The most nodes a search of this file visits before it gives up.
constexpr long NodiMassimi = 10'000'000;

// Z_p x Z_p, its element p * a + b standing for (a, b).
struct Gruppo {
    int p = 0;
    int Somma(int x, int y) const { return (x / p + y / p) % p * p + (x % p + y % p) % p; }
    int Differenza(int x, int y) const {
        return (x / p - y / p + p) % p * p + (x % p - y % p + p) % p;
    }
};

// Base blocks of k elements, each holding 0, whose differences give every element but 0 exactly
// once: developed over the group, every pair of elements is then in exactly one block.
class FamigliaDiDifferenze {
public:
    FamigliaDiDifferenze(Gruppo g, int k, int blocchi)
        : g_(g), k_(k), blocchi_(blocchi), usata_(static_cast<std::size_t>(g.p * g.p), false) {}

    // The first family in the order of its blocks' members; empty when there is none.
    std::vector<std::vector<int>> Cerca() {
        scelti_.assign(1, {0});
        return Prova(1) ? scelti_ : std::vector<std::vector<int>>{};
    }

private:
    bool Prova(int dopo) {
        if (++nodi_ > NodiMassimi)
            throw ErroreFile("the search for a Steiner system of pairs ran out of its budget");
        // By place, not by reference: the blocks after it may move the vector.
        const std::size_t qui = scelti_.size() - 1;
        if (static_cast<int>(scelti_[qui].size()) == k_) {
            if (static_cast<int>(scelti_.size()) == blocchi_)
                return true;
            // The next block's second member is above this one's, so each family comes once.
            scelti_.push_back({0});
            if (Prova(scelti_[scelti_.size() - 2][1] + 1))
                return true;
            scelti_.pop_back();
            return false;
        }
        const int elementi = g_.p * g_.p;
        for (int x = dopo; x < elementi; ++x) {
            std::vector<int> nuove;
            bool libere = true;
            for (const int y : scelti_[qui]) {
                for (const int d : {g_.Differenza(x, y), g_.Differenza(y, x)}) {
                    libere = libere && !usata_[static_cast<std::size_t>(d)] &&
                             std::find(nuove.begin(), nuove.end(), d) == nuove.end();
                    nuove.push_back(d);
                }
            }
            if (!libere)
                continue;
            for (const int d : nuove)
                usata_[static_cast<std::size_t>(d)] = true;
            scelti_[qui].push_back(x);
            if (Prova(x + 1))
                return true;
            scelti_[qui].pop_back();
            for (const int d : nuove)
                usata_[static_cast<std::size_t>(d)] = false;
        }
        return false;
    }

    Gruppo g_;
    int k_, blocchi_;
    long nodi_ = 0;
    std::vector<bool> usata_;
    std::vector<std::vector<int>> scelti_;
};

// The first `quanti` pairwise disjoint blocks, by their indices; empty when there are none.
class Disgiunti {
public:
    explicit Disgiunti(const std::vector<Insieme>& blocchi) : blocchi_(blocchi) {}

    std::vector<std::size_t> Cerca(std::size_t quanti) {
        scelti_.clear();
        quanti_ = quanti;
        return Prova(0, 0) ? scelti_ : std::vector<std::size_t>{};
    }

private:
    bool Prova(std::size_t da, Insieme presi) {
        if (scelti_.size() == quanti_)
            return true;
        if (++nodi_ > NodiMassimi)
            throw ErroreFile("the search for disjoint blocks ran out of its budget");
        for (std::size_t i = da; i + (quanti_ - scelti_.size()) <= blocchi_.size(); ++i) {
            if (blocchi_[i] & presi)
                continue;
            scelti_.push_back(i);
            if (Prova(i + 1, presi | blocchi_[i]))
                return true;
            scelti_.pop_back();
        }
        return false;
    }

    const std::vector<Insieme>& blocchi_;
    std::size_t quanti_ = 0;
    long nodi_ = 0;
    std::vector<std::size_t> scelti_;
};

bool Primo(int n) {
    if (n < 2)
        return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0)
            return false;
    return true;
}

} // namespace

Sistema ConDueNumeriNuovi(const Sistema& base) {
    const int N = base.N + 2, K = base.K, q = base.N - 1, k = K - 2;
    int p = 1;
    while ((p + 1) * (p + 1) <= q)
        ++p;
    if (k < 2 || N > NumeriMassimi || p * p != q || !Primo(p) || (q - 1) % (k * (k - 1)) != 0)
        throw ErroreFile("two numbers more need a base of p * p + 1 numbers for a prime p, up to " +
                         std::to_string(NumeriMassimi - 2) +
                         ", and combinations of K numbers, 4 or more, with p * p - 1 a multiple "
                         "of (K - 2)(K - 3)");
    const Gruppo gruppo{p};
    const auto famiglia = FamigliaDiDifferenze(gruppo, k, (q - 1) / (k * (k - 1))).Cerca();
    if (famiglia.empty())
        throw ErroreFile("no Steiner system of pairs in blocks of " + std::to_string(k) +
                         " developed over Z_" + std::to_string(p) + " x Z_" + std::to_string(p));
    std::vector<Insieme> steiner;
    for (const auto& blocco : famiglia)
        for (int g = 0; g < q; ++g) {
            Insieme b = 0;
            for (const int x : blocco)
                b |= Insieme{1} << gruppo.Somma(x, g);
            steiner.push_back(b);
        }
    // The most disjoint blocks there are: as many as fit, or fewer where they do not.
    std::vector<std::size_t> disgiunti;
    for (std::size_t quanti = static_cast<std::size_t>(q / k); disgiunti.empty() && quanti > 0;
         --quanti)
        disgiunti = Disgiunti(steiner).Cerca(quanti);
    const Insieme infinito = Insieme{1} << q, primo = Insieme{1} << base.N,
                  secondo = Insieme{1} << (base.N + 1);
    Sistema sistema{N, K, base.Blocchi};
    Insieme fuori = Primi(q); // the numbers no disjoint block holds
    for (std::size_t i = 0; i < steiner.size(); ++i) {
        if (std::find(disgiunti.begin(), disgiunti.end(), i) == disgiunti.end()) {
            sistema.Blocchi.push_back(steiner[i] | primo | secondo);
        } else {
            sistema.Blocchi.push_back(steiner[i] | infinito | primo);
            sistema.Blocchi.push_back(steiner[i] | infinito | secondo);
            fuori &= ~steiner[i];
        }
    }
    // The base's last number with each number left out, k - 1 at a time, and with both new
    // numbers: at least one such combination, for the triples of it and both new numbers.
    do {
        Insieme compagni = 0;
        for (int preso = 0; preso < k - 1 && fuori; ++preso) {
            compagni |= fuori & (~fuori + 1);
            fuori &= fuori - 1;
        }
        while (std::popcount(compagni) < k - 1)
            compagni |= compagni + 1; // the lowest number not yet in it
        sistema.Blocchi.push_back(compagni | infinito | primo | secondo);
    } while (fuori);
    // No two combinations are alike: the base holds no new number, the kinds above differ in
    // which new numbers and whether the base's last number they hold, within a kind the Steiner
    // blocks differ (no pair is in two of them), and each of the last kind takes a number left
    // out that no earlier one took (with none left out there is one of that kind alone).
    std::sort(sistema.Blocchi.begin(), sistema.Blocchi.end());
    return sistema;
}

} // namespace ruote
