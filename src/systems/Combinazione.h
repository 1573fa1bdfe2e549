#pragma once

#include <QIODevice>
#include <QString>
#include <array>
#include <optional>

// The player's numbers in the order of the number boxes: up to 100 places and the count of
// places in use. Stored as 202 bytes: the count, then all 100 places, signed 16-bit each.
class TCombinazione {
public:
    static constexpr int Posti = 100;
    static constexpr int ByteSuFile = 2 + 2 * Posti;

    explicit TCombinazione(qint16 totale = 0) : Totale(totale) {}

    // Places 1 to 100; places not in use hold whatever was last stored there.
    std::array<qint16, Posti> Numeri{};
    // How many places, from place 1, are in use. A file may hold any value: every operation
    // looks at no more than the 100 places.
    qint16 Totale = 0;

    // The number at place p (1 to 100); 0 for a place outside them.
    qint16 Numero(int p) const { return p >= 1 && p <= Posti ? Numeri[p - 1] : 0; }
    void ImpostaNumero(int p, qint16 valore) {
        if (p >= 1 && p <= Posti)
            Numeri[p - 1] = valore;
    }
    // Places in use, limited to 0..100.
    int PostiInUso() const { return Totale < 0 ? 0 : (Totale > Posti ? Posti : Totale); }

    void Assegna(const TCombinazione& altra) { *this = altra; }
    bool Contiene(int valore) const;

    // Block transfers through ScriviBlocco / LeggiBlocco, true when all 202 bytes went through;
    // a short read leaves the fields it did not reach unchanged, an operating-system failure
    // raises EErroreIO.
    bool ScriviSuFile(QIODevice& file) const;
    bool LeggiDaFile(QIODevice& file);
};

// What the number boxes say of the number in the box after those already in `precedenti`
// (its numbers 1 to Totale): nothing in the box, a number outside 1 to 90, or one already
// among them, in that order. Gives the boxes' message, translated, or an empty text when the
// number is accepted.
QString NumeroRifiutato(std::optional<int> numero, const TCombinazione& precedenti);
