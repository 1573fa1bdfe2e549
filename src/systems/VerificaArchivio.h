#pragma once

#include "Colonne.h"
#include "Estrazioni.h"

#include <array>
#include <cstdint>
#include <vector>

// The numbers 1..90 as a set of bits: number n is bit n - 1 of the two words.
struct TBitNumeri {
    std::uint64_t Basso = 0; // 1..64
    std::uint64_t Alto = 0;  // 65..90
    void Aggiungi(int n) {
        if (n >= 1 && n <= 64)
            Basso |= std::uint64_t(1) << (n - 1);
        else if (n >= 65 && n <= 128)
            Alto |= std::uint64_t(1) << (n - 65);
    }
};

// A play tested against the draws of the archive, draw by draw.
struct TVerificaArchivio {
    static constexpr int Livelli = 11; // hits 0..10

    int K = 6;
    // The fewest hits that win a prize.
    int MinimoPremio = 2;
    qint64 Combinazioni = 0;
    // Per draw, in the order of the draws: the best hit and the count of combinations per hit.
    std::vector<quint8> Migliore;
    std::vector<std::array<qint32, Livelli>> PerLivello;
    // Over all the draws: combinations per hit, draws with a prize, the longest run of draws
    // in a row without one.
    std::array<qint64, Livelli> Totali{};
    qint64 EstrazioniPremiate = 0;
    qint64 SerieSenzaPremi = 0;
    // How many draws had each best hit.
    std::array<qint64, Livelli> EstrazioniPerMigliore{};

    qint64 Estrazioni() const { return static_cast<qint64>(Migliore.size()); }
};

// The combinations of a list as bit sets: each drawn number is counted once per combination,
// whatever a combination holds twice.
std::vector<TBitNumeri> BitDelleColonne(const TListaColonne& colonne);
TBitNumeri BitDellaEstrazione(const TEstrazione& estrazione);

// Tests every combination against every draw: the hits are the population count of the two
// sets' intersection.
TVerificaArchivio VerificaSuArchivio(const std::vector<TBitNumeri>& colonne,
                                     const std::vector<TEstrazione>& estrazioni, int K,
                                     int minimoPremio = 2);
TVerificaArchivio VerificaSuArchivio(const TListaColonne& colonne,
                                     const std::vector<TEstrazione>& estrazioni, int K,
                                     int minimoPremio = 2);

// The numbers' statistics over a run of draws (oldest first).
struct TStatisticaNumero {
    int Numero = 0;
    qint64 Uscite = 0;
    // Draws since it last came out (all of them when it never did).
    qint64 RitardoAttuale = 0;
    // The longest run of draws without it, the current one included.
    qint64 RitardoMassimo = 0;
    // Its share of the draws, and the share expected of a number: K / 90.
    double Frequenza = 0;
    double FrequenzaAttesa = 0;
};

// Numbers 1..90, at index n - 1.
std::vector<TStatisticaNumero> StatisticheNumeri(const std::vector<TEstrazione>& estrazioni, int K);
