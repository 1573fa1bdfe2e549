#include "Orbite.h"

#include "wheels/Insiemi.h"

#include <algorithm>
#include <sstream>
#include <utility>

namespace ruote {

using namespace insiemi;

std::vector<Permutazione> LeggiGeneratori(const std::string& testo, int N) {
    std::vector<Permutazione> generatori;
    const auto Errore = [&](const std::string& perche) {
        return ErroreFile("group \"" + testo + "\": " + perche);
    };
    std::istringstream in(testo);
    std::string generatore;
    while (std::getline(in, generatore, '/')) {
        Permutazione p = Identita();
        std::vector<bool> mossi(static_cast<std::size_t>(N), false);
        std::size_t i = 0;
        while (i < generatore.size()) {
            if (generatore[i] != '(')
                throw Errore("a cycle must start with (");
            const std::size_t fine = generatore.find(')', i);
            if (fine == std::string::npos)
                throw Errore("a cycle without )");
            std::vector<int> ciclo;
            std::istringstream numeri(generatore.substr(i + 1, fine - i - 1));
            std::string numero;
            while (std::getline(numeri, numero, ',')) {
                char* dopo = nullptr;
                const long n = std::strtol(numero.c_str(), &dopo, 10);
                if (numero.empty() || *dopo || n < 1 || n > N)
                    throw Errore("\"" + numero + "\" is not a number from 1 to " +
                                 std::to_string(N));
                if (mossi[static_cast<std::size_t>(n - 1)])
                    throw Errore(std::to_string(n) + " appears twice");
                mossi[static_cast<std::size_t>(n - 1)] = true;
                ciclo.push_back(static_cast<int>(n - 1));
            }
            for (std::size_t j = 0; j < ciclo.size(); ++j)
                p[static_cast<std::size_t>(ciclo[j])] =
                    static_cast<std::int8_t>(ciclo[(j + 1) % ciclo.size()]);
            i = fine + 1;
        }
        generatori.push_back(p);
    }
    return generatori;
}

std::vector<Permutazione> Gruppo(int N, const std::vector<Permutazione>& generatori,
                                 std::size_t massimo) {
    const Permutazione identita = Identita();
    std::vector<Permutazione> elementi{identita};
    for (std::size_t i = 0; i < elementi.size(); ++i)
        for (const Permutazione& g : generatori) {
            Permutazione prodotto = identita;
            for (int p = 0; p < N; ++p)
                prodotto[static_cast<std::size_t>(p)] =
                    g[static_cast<std::size_t>(elementi[i][static_cast<std::size_t>(p)])];
            if (std::find(elementi.begin(), elementi.end(), prodotto) == elementi.end()) {
                elementi.push_back(prodotto);
                if (elementi.size() > massimo)
                    throw ErroreFile("the group has more than " + std::to_string(massimo) +
                                     " elements");
            }
        }
    return elementi;
}

namespace {

// For every m-set (by rank) the number of its orbit; the length of each orbit.
std::vector<std::uint32_t> OrbiteDelleEstrazioni(int N, int m,
                                                 const std::vector<Permutazione>& gruppo,
                                                 std::vector<std::uint32_t>& lunghezze) {
    std::vector<std::uint32_t> orbita(Binomiale(N, m), UINT32_MAX);
    lunghezze.clear();
    PerOgniSottoinsieme(N, m, [&](Insieme d) {
        if (orbita[Rango(d)] != UINT32_MAX)
            return;
        const auto numero = static_cast<std::uint32_t>(lunghezze.size());
        std::uint32_t lunghezza = 0;
        for (const Permutazione& g : gruppo)
            if (std::exchange(orbita[Rango(Immagine(g, d))], numero) != numero)
                ++lunghezza;
        lunghezze.push_back(lunghezza);
    });
    return orbita;
}

} // namespace

Incidenza Tabella(int N, int K, const Garanzia& g, const std::vector<Permutazione>& gruppo) {
    Incidenza inc;
    const std::vector<std::uint32_t> orbitaRiga =
        OrbiteDelleEstrazioni(N, g.m, gruppo, inc.lunghezzaRiga);
    const auto nRighe = static_cast<std::uint32_t>(inc.lunghezzaRiga.size());
    std::vector<std::uint8_t> vista(Binomiale(N, K), 0);
    std::vector<std::uint32_t> perRiga(nRighe + 1, 0);
    std::vector<std::uint32_t> coperte;
    inc.inizio.push_back(0);
    PerOgniSottoinsieme(N, K, [&](Insieme primo) {
        if (vista[Rango(primo)])
            return;
        std::vector<Insieme> orbita;
        for (const Permutazione& p : gruppo) {
            const Insieme blocco = Immagine(p, primo);
            if (!std::exchange(vista[Rango(blocco)], 1))
                orbita.push_back(blocco);
        }
        // The orbit covers a row when any of its blocks covers a draw of it.
        coperte.clear();
        for (const Insieme blocco : orbita)
            PerOgniEstrazioneCoperta(N, K, g.t, g.m, blocco,
                                     [&](Insieme d) { coperte.push_back(orbitaRiga[Rango(d)]); });
        std::sort(coperte.begin(), coperte.end());
        coperte.erase(std::unique(coperte.begin(), coperte.end()), coperte.end());
        for (const std::uint32_t riga : coperte) {
            inc.righe.push_back(riga);
            ++perRiga[riga + 1];
        }
        inc.colonne.push_back(std::move(orbita));
        inc.inizio.push_back(static_cast<std::uint32_t>(inc.righe.size()));
    });
    for (std::size_t d = 0; d < nRighe; ++d)
        perRiga[d + 1] += perRiga[d];
    inc.inizioRiga = perRiga;
    inc.colonneDi.resize(inc.righe.size());
    for (std::uint32_t c = 0; c < inc.colonne.size(); ++c)
        for (std::uint32_t i = inc.inizio[c]; i < inc.inizio[c + 1]; ++i)
            inc.colonneDi[perRiga[inc.righe[i]]++] = c;
    return inc;
}

bool TabellaCiSta(const Ricerca& r, std::size_t ordine) {
    return static_cast<double>(Binomiale(r.N, r.K)) *
               static_cast<double>(EstrazioniCoperte(r.N, r.K, r.garanzia)) /
               static_cast<double>(ordine) <=
           1.5e8;
}

std::vector<Permutazione> GruppoDellaRicerca(const Ricerca& r,
                                             const std::vector<Permutazione>& generatori,
                                             const std::string& ricerca) {
    if (r.garanzia.volte != 1)
        throw ErroreFile("the " + ricerca + " covers each draw once only");
    ControllaRicerca(r);
    if (r.K > 8) // combinations are ranked like draws
        throw ErroreFile("impossible parameters");
    std::vector<Permutazione> gruppo = Gruppo(r.N, generatori, 5000);
    if (!TabellaCiSta(r, gruppo.size()))
        throw ErroreFile("too many combinations for the " + ricerca);
    return gruppo;
}

} // namespace ruote
