#pragma once

// Small sets of positions as bits: enumeration, ranks and binomials shared by the checker and
// the builder.

#include "Ruota.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

// Hot loops that count members are compiled twice, with and without the processor's
// population-count instruction, and the loader picks the one the processor runs: the tools are
// built for plain x86-64, where a population count would otherwise be a library call.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define CON_POPCNT __attribute__((target_clones("popcnt", "default")))
#else
#define CON_POPCNT
#endif

namespace ruote::insiemi {

// A draw in [0, 1) from the top 53 bits of the generator, the same on every platform.
inline double Uniforme(std::mt19937_64& caso) {
    return static_cast<double>(caso() >> 11) * 0x1.0p-53;
}

// The next set with the same number of members (Gosper).
inline Insieme Successivo(Insieme x) {
    const Insieme c = x & (~x + 1);
    const Insieme r = x + c;
    return (((r ^ x) >> 2) / c) | r;
}

inline Insieme Primi(int n) {
    return n >= 64 ? ~Insieme(0) : (Insieme(1) << n) - 1;
}

// Calls f for every k-set of the n lowest positions.
template <class F> inline void PerOgniSottoinsieme(int n, int k, F&& f) {
    if (k < 0 || k > n)
        return;
    if (k == 0) {
        f(Insieme(0));
        return;
    }
    const Insieme limite = Insieme(1) << n;
    for (Insieme x = Primi(k); x < limite; x = Successivo(x))
        f(x);
}

// Calls f for every k-set of the members of `insieme`.
template <class F> inline void PerOgniSottoinsiemeDi(Insieme insieme, int k, F&& f) {
    std::array<Insieme, 64> membri;
    int n = 0;
    for (Insieme x = insieme; x; x &= x - 1)
        membri[static_cast<std::size_t>(n++)] = x & (~x + 1);
    if (k < 0 || k > n)
        return;
    std::array<int, 64> indice;
    for (int i = 0; i < k; ++i)
        indice[static_cast<std::size_t>(i)] = i;
    while (true) {
        Insieme scelti = 0;
        for (int i = 0; i < k; ++i)
            scelti |= membri[static_cast<std::size_t>(indice[static_cast<std::size_t>(i)])];
        f(scelti);
        int i = k - 1;
        while (i >= 0 && indice[static_cast<std::size_t>(i)] == n - k + i)
            --i;
        if (i < 0)
            return;
        ++indice[static_cast<std::size_t>(i)];
        for (int j = i + 1; j < k; ++j)
            indice[static_cast<std::size_t>(j)] = indice[static_cast<std::size_t>(j - 1)] + 1;
    }
}

// Spreads the low bits of `indici` over the members of `insieme`, in order.
inline Insieme Distribuisci(Insieme indici, Insieme insieme) {
    Insieme risultato = 0;
    while (insieme) {
        const Insieme membro = insieme & (~insieme + 1);
        if (indici & 1)
            risultato |= membro;
        indici >>= 1;
        insieme ^= membro;
    }
    return risultato;
}

inline Permutazione Identita() {
    Permutazione p{};
    for (int i = 0; i < 64; ++i)
        p[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(i);
    return p;
}

// Where the permutation takes the members of the set.
inline Insieme Immagine(const Permutazione& p, Insieme insieme) {
    Insieme immagine = 0;
    for (; insieme; insieme &= insieme - 1)
        immagine |= Insieme(1) << p[static_cast<std::size_t>(std::countr_zero(insieme))];
    return immagine;
}

// Calls f for every m-set of the n lowest positions that meets the k-set `blocco` in t or more,
// in a fixed order (the builder's reproducibility rests on it).
template <class F>
inline void PerOgniEstrazioneCoperta(int n, int k, int t, int m, Insieme blocco, F&& f) {
    const Insieme fuori = Primi(n) & ~blocco;
    const int nFuori = n - k;
    for (int i = t; i <= std::min(k, m); ++i) {
        if (m - i > nFuori)
            continue;
        PerOgniSottoinsieme(k, i, [&](Insieme dentro) {
            const Insieme parte = Distribuisci(dentro, blocco);
            PerOgniSottoinsieme(nFuori, m - i,
                                [&](Insieme resto) { f(parte | Distribuisci(resto, fuori)); });
        });
    }
}

struct TabellaBinomiali {
    std::array<std::array<std::uint64_t, 9>, 65> c{};
    TabellaBinomiali() {
        for (int n = 0; n <= 64; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= 8; ++k)
                c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
        }
    }
};
inline const TabellaBinomiali binomiali;

// Colex rank of a set of up to 8 members.
inline std::uint32_t Rango(Insieme x) {
    std::uint64_t rango = 0;
    int i = 1;
    while (x) {
        rango += binomiali.c[std::countr_zero(x)][i++];
        x &= x - 1;
    }
    return static_cast<std::uint32_t>(rango);
}

// The sets a search still has to cover, each under its rank (below the count given): one comes
// in or goes out in constant time, the last taking the place of one that goes, and any can be
// drawn by its place. The order follows from the calls alone, so a seeded search repeats.
class Scoperti {
public:
    explicit Scoperti(std::size_t ranghi) : posizione_(ranghi, -1) {}

    void Scopri(std::uint32_t rango, Insieme insieme) {
        posizione_[rango] = static_cast<std::int32_t>(elenco_.size());
        elenco_.emplace_back(rango, insieme);
    }
    void Copri(std::uint32_t rango) {
        const std::int32_t p = posizione_[rango];
        elenco_[static_cast<std::size_t>(p)] = elenco_.back();
        posizione_[elenco_.back().first] = p;
        elenco_.pop_back();
        posizione_[rango] = -1;
    }
    bool empty() const { return elenco_.empty(); }
    std::size_t size() const { return elenco_.size(); }
    Insieme operator[](std::size_t i) const { return elenco_[i].second; }
    std::uint32_t Rango(std::size_t i) const { return elenco_[i].first; }
    void reserve(std::size_t n) { elenco_.reserve(n); }

private:
    std::vector<std::int32_t> posizione_;
    std::vector<std::pair<std::uint32_t, Insieme>> elenco_;
};

} // namespace ruote::insiemi
