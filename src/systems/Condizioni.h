#pragma once

#include "Colonne.h"

#include <QString>
#include <array>
#include <vector>

// A range a value of the combination must fall in, both ends included; off, it lets every
// combination through.
struct TIntervalloCondizione {
    bool Attiva = false;
    int Minimo = 0;
    int Massimo = 0;
    bool operator==(const TIntervalloCondizione&) const = default;
};

// A most a count may reach; off, it lets every combination through.
struct TLimiteCondizione {
    bool Attiva = false;
    int Massimo = 0;
    bool operator==(const TLimiteCondizione&) const = default;
};

// Some of the player's numbers under a name of his, and how many of them a combination must
// hold ("almeno 2 di questi 8").
struct TGruppoNumeri {
    static constexpr int LunghezzaNome = 40; // Windows-1252 characters, in the play file too
    QString Nome;
    std::vector<int> Numeri; // ascending, different, 1 to 90
    int Minimo = 0;
    int Massimo = 0;
    bool operator==(const TGruppoNumeri&) const = default;
};

// The conditions a combination of the conditioned play must meet, all of them at once. Counts
// never exceed 10 (a combination holds at most 10 numbers).
struct TCondizioni {
    static constexpr int GruppiMassimi = 16;
    static constexpr int SommaMassima = 10 * 90;

    // The numbers of the game: the low ones are 1 to NumeriDelGioco / 2.
    int NumeriDelGioco = 90;
    TIntervalloCondizione Somma;       // of its numbers
    TIntervalloCondizione Dispari;     // how many odd numbers
    TIntervalloCondizione Bassi;       // how many low numbers
    TIntervalloCondizione Consecutivi; // the longest run of consecutive numbers
    TLimiteCondizione PerDecina;       // at most so many in each decade 1-9, 10-19, ... 80-89, 90
    TLimiteCondizione StessaFinale;    // at most so many with the same last digit
    std::vector<TGruppoNumeri> Gruppi;

    // True when no condition is on: every combination passes.
    bool Nessuna() const;
    // The highest number counted as low.
    int UltimoBasso() const { return NumeriDelGioco / 2; }
    bool operator==(const TCondizioni&) const = default;
};

// What is wrong with the conditions, in the program's words; empty when they can be applied.
QString ErroreCondizioni(const TCondizioni& condizioni);

// The conditions for a play on these numbers (ascending): each group keeps only the numbers
// among them, and a group left with none is dropped. Conditions kept from a play on other
// numbers would otherwise count numbers the play cannot hold.
TCondizioni CondizioniSuNumeri(TCondizioni condizioni, const std::vector<int>& numeri);

// The plain measures of one combination, as the conditions read them.
struct TMisureColonna {
    int Somma = 0;
    int Dispari = 0;
    int Bassi = 0;
    int Consecutivi = 0;   // the longest run of consecutive numbers, 0 for an empty one
    int MassimoDecina = 0; // the most numbers in one decade
    int MassimoFinale = 0; // the most numbers with one last digit
};
TMisureColonna MisuraColonna(const TColonna& colonna, int ultimoBasso);

// The conditions made ready for a fast pass: per number, counters packed a byte each into a
// few words, so that a combination costs a handful of additions and a check per word.
// Numbers above 90 cannot stand in a play; should one appear, it counts in decade 9 with 90,
// and only numbers up to 127 count in runs.
class TFiltroCondizioni {
public:
    explicit TFiltroCondizioni(const TCondizioni& condizioni);

    bool Ammessa(const TColonna& colonna) const;
    // True when it lets every combination through.
    bool Libero() const { return libero_; }

private:
    static constexpr int Parole = 5;
    using TParole = std::array<quint64, Parole>;

    bool libero_ = false;
    bool sommaAttiva_ = false;
    int sommaMinima_ = 0, sommaMassima_ = 0;
    bool consecutiviAttivi_ = false;
    int consecutiviMinimi_ = 0, consecutiviMassimi_ = 0;
    // Per number: 1 in the byte of every counter it adds to.
    std::array<TParole, 256> contatori_{};
    // Added to the counters: a byte's high bit set by the first says it reached its least, set
    // by the second that it went past its most.
    TParole aggiuntaMinimo_{};
    TParole aggiuntaMassimo_{};
};

// How many combinations of the list meet the conditions; with `uscita`, each of them is
// appended to it, in the list's order.
qint64 ApplicaCondizioni(const TListaColonne& base, const TCondizioni& condizioni,
                         TListaColonne* uscita = nullptr);
