#include "Ruota.h"

#include "Insiemi.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>

namespace ruote {

using namespace insiemi;

std::uint64_t Binomiale(int n, int k) {
    if (k < 0 || n < 0 || k > n)
        return 0;
    if (n <= 64 && k <= 8)
        return binomiali.c[n][k];
    long double r = 1;
    for (int i = 1; i <= k; ++i)
        r = r * (n - k + i) / i;
    return static_cast<std::uint64_t>(std::llround(r));
}

std::uint64_t LimiteInferiore(int N, int K, int t) {
    if (t == 0)
        return 1;
    const std::uint64_t dentro = LimiteInferiore(N - 1, K - 1, t - 1);
    return (static_cast<std::uint64_t>(N) * dentro + static_cast<std::uint64_t>(K) - 1) /
           static_cast<std::uint64_t>(K);
}

std::uint64_t EstrazioniCoperte(int N, int K, const Garanzia& g) {
    std::uint64_t coperte = 0;
    for (int i = g.t; i <= std::min(K, g.m); ++i)
        coperte += Binomiale(K, i) * Binomiale(N - K, g.m - i);
    return coperte;
}

std::string InTesto(Insieme insieme) {
    std::string testo;
    while (insieme) {
        if (!testo.empty())
            testo += ' ';
        testo += std::to_string(std::countr_zero(insieme) + 1);
        insieme &= insieme - 1;
    }
    return testo;
}

Sistema LeggiSistema(const std::string& percorso, int N) {
    if (N < 1 || N > NumeriMassimi)
        throw ErroreFile("N must be between 1 and " + std::to_string(NumeriMassimi));
    std::ifstream file(percorso, std::ios::binary);
    if (!file)
        throw ErroreFile(percorso + ": cannot be opened");
    const std::vector<unsigned char> byte((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    if (byte.size() % 10 != 0)
        throw ErroreFile(percorso + ": truncated: " + std::to_string(byte.size()) +
                         " bytes is not a whole number of 10-byte combinations");
    Sistema sistema;
    sistema.N = N;
    for (std::size_t r = 0; r < byte.size() / 10; ++r) {
        const std::string dove = percorso + ": combination " + std::to_string(r + 1);
        Insieme blocco = 0;
        int k = 0;
        while (k < 10 && byte[r * 10 + k] != 0) {
            const int p = byte[r * 10 + k];
            if (p > N)
                throw ErroreFile(dove + ": position " + std::to_string(p) +
                                 " is above N = " + std::to_string(N));
            if (blocco & (Insieme(1) << (p - 1)))
                throw ErroreFile(dove + ": position " + std::to_string(p) + " repeated");
            blocco |= Insieme(1) << (p - 1);
            ++k;
        }
        for (int j = k; j < 10; ++j)
            if (byte[r * 10 + j] != 0)
                throw ErroreFile(dove + ": a number after the first empty place");
        if (k == 0)
            throw ErroreFile(dove + ": empty");
        if (sistema.K == 0)
            sistema.K = k;
        else if (k != sistema.K)
            throw ErroreFile(dove + ": holds " + std::to_string(k) + " numbers, the first held " +
                             std::to_string(sistema.K));
        sistema.Blocchi.push_back(blocco);
    }
    return sistema;
}

void OrdinaComeNelFile(std::vector<Insieme>& blocchi) {
    std::sort(blocchi.begin(), blocchi.end(), [](Insieme a, Insieme b) {
        while (a && b) {
            const int x = std::countr_zero(a), y = std::countr_zero(b);
            if (x != y)
                return x < y;
            a &= a - 1;
            b &= b - 1;
        }
        return b != 0;
    });
}

void ScriviSistema(const std::string& percorso, const Sistema& sistema) {
    std::vector<Insieme> ordinati = sistema.Blocchi;
    OrdinaComeNelFile(ordinati);
    std::ofstream file(percorso, std::ios::binary | std::ios::trunc);
    for (Insieme blocco : ordinati) {
        char record[10] = {};
        int k = 0;
        for (Insieme x = blocco; x && k < 10; x &= x - 1)
            record[k++] = static_cast<char>(std::countr_zero(x) + 1);
        file.write(record, 10);
    }
    if (!file.flush())
        throw ErroreFile(percorso + ": cannot be written");
}

namespace {

// Writes to `dove` the indices of the blocks that hold exactly `quanti` members of d.
CON_POPCNT std::size_t Incontrano(const Insieme* blocchi, std::size_t n, Insieme d, int quanti,
                                  std::uint32_t* dove) {
    std::size_t trovati = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (std::popcount(blocchi[i] & d) == quanti)
            dove[trovati++] = static_cast<std::uint32_t>(i);
    return trovati;
}

// The state of the search: the blocks and, for every m-set, how many blocks cover it.
class Ricottura {
public:
    Ricottura(const Ricerca& r, std::mt19937_64& caso)
        : r_(r), caso_(caso), tutti_(Primi(r.N)), copertura_(Binomiale(r.N, r.garanzia.m), 0),
          scoperti_(copertura_.size()), ciclo_(std::max(r.ciclo, 1)) {
        // The turns of the numbers: turno_[s][p] is where s steps take position p.
        turno_.resize(static_cast<std::size_t>(ciclo_));
        const int girano = r.N / ciclo_ * ciclo_;
        for (int s = 0; s < ciclo_; ++s)
            for (int p = 0; p < r.N; ++p)
                turno_[static_cast<std::size_t>(s)][static_cast<std::size_t>(p)] =
                    static_cast<std::int8_t>(p < girano ? p - p % ciclo_ + (p % ciclo_ + s) % ciclo_
                                                        : p);
        // Every m-set starts uncovered.
        scoperti_.reserve(copertura_.size());
        PerOgniSottoinsieme(r.N, r.garanzia.m, [&](Insieme d) { scoperti_.Scopri(Rango(d), d); });
        costo_ = static_cast<std::int64_t>(copertura_.size()) * r.garanzia.volte;
    }

    std::int64_t Costo() const { return costo_; }
    // How many blocks an orbit holds: the length of the turn, 1 with no symmetry.
    int Giro() const { return ciclo_; }
    const std::vector<Insieme>& Blocchi() const { return blocchi_; }

    void Aggiungi(Insieme blocco) {
        blocchi_.push_back(blocco);
        Applica(blocco, +1);
    }

    // Adds a block with all its turns: the blocks of one orbit stand together, turn s of the
    // orbit's first block at place s.
    void AggiungiOrbita(Insieme blocco) {
        for (int s = 0; s < ciclo_; ++s)
            Aggiungi(Gira(blocco, s));
    }

    // The blocks without repeats: a block that a turn maps onto itself repeats in its orbit.
    std::vector<Insieme> Diversi() const {
        std::vector<Insieme> diversi = blocchi_;
        std::sort(diversi.begin(), diversi.end());
        diversi.erase(std::unique(diversi.begin(), diversi.end()), diversi.end());
        return diversi;
    }

    Insieme BloccoCasuale() {
        Insieme b = 0;
        while (std::popcount(b) < r_.K)
            b |= Insieme(1) << Casuale(r_.N);
        return b;
    }

    // Removes the orbit (with no symmetry: the block) whose loss uncovers least.
    void TogliIlMenoUtile() {
        const std::size_t c = static_cast<std::size_t>(ciclo_);
        std::size_t migliore = 0;
        std::int64_t perdita = INT64_MAX;
        for (std::size_t i = 0; i < blocchi_.size(); i += c) {
            const std::int64_t prima = costo_;
            for (std::size_t s = i; s < i + c; ++s)
                Applica(blocchi_[s], -1);
            const std::int64_t questa = costo_ - prima;
            for (std::size_t s = i; s < i + c; ++s)
                Applica(blocchi_[s], +1);
            if (questa < perdita) {
                perdita = questa;
                migliore = i;
            }
        }
        for (std::size_t s = migliore; s < migliore + c; ++s)
            Applica(blocchi_[s], -1);
        blocchi_.erase(blocchi_.begin() + static_cast<std::ptrdiff_t>(migliore),
                       blocchi_.begin() + static_cast<std::ptrdiff_t>(migliore + c));
    }

    // One move: an uncovered m-set is brought closer to a block by swapping one number of it.
    // Only the draws that meet the rest of the block in exactly t-1 and hold one of the two
    // numbers change their count, so only those are looked at.
    void Mossa(double temperatura) {
        if (scoperti_.empty())
            return;
        const Insieme d = scoperti_[Casuale(scoperti_.size())];
        const std::size_t i = BloccoVicino(d);
        const Insieme b = blocchi_[i];
        const Insieme togli = Membro(b & ~d);
        const Insieme metti = Membro(d & ~b);
        if (ciclo_ > 1) {
            MossaInOrbita(i, togli, metti, temperatura);
            return;
        }
        const std::int64_t delta = Variazione(b & ~togli, togli, metti);
        if (delta <= 0 || Uniforme(caso_) < std::exp(-static_cast<double>(delta) / temperatura)) {
            blocchi_[i] = (b & ~togli) | metti;
            Scambia();
        }
    }

private:
    std::size_t Casuale(std::size_t n) { return static_cast<std::size_t>(caso_() % n); }

    Insieme Gira(Insieme insieme, int passi) const {
        return Immagine(turno_[static_cast<std::size_t>(passi)], insieme);
    }

    // The same swap in block i and, turned alike, in every other block of its orbit, so the
    // system keeps its symmetry. The swaps are made one after the other, each weighed on the
    // counts the previous ones left, and undone in reverse when the move is refused.
    void MossaInOrbita(std::size_t i, Insieme togli, Insieme metti, double temperatura) {
        const std::int64_t delta = ScambiaInOrbita(i, togli, metti, false);
        // Uncovered draws come in whole orbits too, so the change is weighed per orbit.
        if (delta > 0 &&
            Uniforme(caso_) >= std::exp(-static_cast<double>(delta) / ciclo_ / temperatura))
            ScambiaInOrbita(i, metti, togli, true);
    }

    // Swaps `via` for `dentro` in block i and the matching turn of them in every block of its
    // orbit, from the first block on or, `indietro`, from the last; returns the change in cost.
    std::int64_t ScambiaInOrbita(std::size_t i, Insieme via, Insieme dentro, bool indietro) {
        const std::size_t c = static_cast<std::size_t>(ciclo_);
        const std::size_t primo = i - i % c;
        const int passo = static_cast<int>(i % c);
        std::int64_t delta = 0;
        for (int k = 0; k < ciclo_; ++k) {
            const int s = indietro ? ciclo_ - 1 - k : k;
            const int passi = (s - passo + ciclo_) % ciclo_;
            Insieme& b = blocchi_[primo + static_cast<std::size_t>(s)];
            const Insieme fuori = Gira(via, passi), entra = Gira(dentro, passi);
            delta += Variazione(b & ~fuori, fuori, entra);
            b = (b & ~fuori) | entra;
            Scambia();
        }
        return delta;
    }

    // A block that one swap turns into a cover of d: one meeting it in t-1 numbers, chosen at
    // random among them; any block when none does.
    std::size_t BloccoVicino(Insieme d) {
        vicini_.resize(blocchi_.size());
        const std::size_t n =
            Incontrano(blocchi_.data(), blocchi_.size(), d, r_.garanzia.t - 1, vicini_.data());
        return n ? vicini_[Casuale(n)] : Casuale(blocchi_.size());
    }

    // A member of the set chosen at random.
    Insieme Membro(Insieme insieme) {
        std::size_t k = Casuale(static_cast<std::size_t>(std::popcount(insieme)));
        while (k--)
            insieme &= insieme - 1;
        return insieme & (~insieme + 1);
    }

    // The change in cost if the block `resto | togli` became `resto | metti`; remembers the
    // draws it would lose and gain for Scambia.
    std::int64_t Variazione(Insieme resto, Insieme togli, Insieme metti) {
        const int t = r_.garanzia.t, m = r_.garanzia.m;
        const std::uint16_t volte = static_cast<std::uint16_t>(r_.garanzia.volte);
        persi_.clear();
        presi_.clear();
        std::int64_t delta = 0;
        const Insieme fuori = tutti_ & ~(resto | togli | metti);
        PerOgniSottoinsiemeDi(resto, t - 1, [&](Insieme parte) {
            PerOgniSottoinsiemeDi(fuori, m - t, [&](Insieme altri) {
                const Insieme perso = parte | altri | togli, preso = parte | altri | metti;
                const std::uint32_t rPerso = Rango(perso), rPreso = Rango(preso);
                delta += copertura_[rPerso] <= volte;
                delta -= copertura_[rPreso] < volte;
                persi_.emplace_back(rPerso, perso);
                presi_.emplace_back(rPreso, preso);
            });
        });
        return delta;
    }

    // Carries out the change Variazione last measured.
    void Scambia() {
        const std::uint16_t volte = static_cast<std::uint16_t>(r_.garanzia.volte);
        for (const auto& [rango, d] : persi_) {
            std::uint16_t& c = copertura_[rango];
            if (--c < volte) {
                ++costo_;
                if (c + 1 == volte)
                    scoperti_.Scopri(rango, d);
            }
        }
        for (const auto& [rango, d] : presi_) {
            std::uint16_t& c = copertura_[rango];
            if (c < volte) {
                --costo_;
                if (c + 1 == volte)
                    scoperti_.Copri(rango);
            }
            ++c;
        }
    }

    // Adds (+1) or removes (-1) the block's coverage: every m-set meeting it in t or more.
    void Applica(Insieme blocco, int segno) {
        const int volte = r_.garanzia.volte;
        PerOgniEstrazioneCoperta(r_.N, r_.K, r_.garanzia.t, r_.garanzia.m, blocco, [&](Insieme d) {
            const std::uint32_t rango = Rango(d);
            std::uint16_t& c = copertura_[rango];
            if (segno > 0) {
                if (c < volte) {
                    --costo_;
                    if (c + 1 == volte)
                        scoperti_.Copri(rango);
                }
                ++c;
            } else {
                --c;
                if (c < volte) {
                    ++costo_;
                    if (c + 1 == volte)
                        scoperti_.Scopri(rango, d);
                }
            }
        });
    }

    const Ricerca& r_;
    std::mt19937_64& caso_;
    Insieme tutti_;
    std::vector<std::uint16_t> copertura_;
    Scoperti scoperti_; // the m-sets covered fewer times than asked
    std::vector<std::pair<std::uint32_t, Insieme>> persi_, presi_; // of the move being weighed
    std::vector<std::uint32_t> vicini_;
    std::vector<Insieme> blocchi_;
    std::int64_t costo_ = 0;
    int ciclo_;
    std::vector<Permutazione> turno_;
};

// How often the annealing tells its observer how it stands.
constexpr std::uint64_t OgniQuanteMosse = 256;

// Cycles of cooling from a warm start; a covered system gives up its least useful orbit (with no
// symmetry: block). Long cycles that stay warm find far smaller large systems than short cold
// ones; the largest ones need a colder end to be covered at all.
// `fermata` tells whether the search's observer stopped it.
std::optional<Sistema> Raffredda(const Ricerca& r, Ricottura& stato, bool& fermata) {
    const int giro = stato.Giro();
    std::optional<Sistema> migliore;
    const double Calda = 0.6 * r.scalaTemperatura;
    const double Fredda = r.temperaturaFredda * r.scalaTemperatura;
    const double ciclo = r.mosseCiclo > 0
                             ? static_cast<double>(r.mosseCiclo)
                             : std::clamp(static_cast<double>(r.mosseMassime) / 4, 1e5, 5e6);
    double temperatura = Calda;
    const double raffreddamento = std::pow(Fredda / Calda, 1.0 / ciclo);
    // Without a known best size the search ends when a quarter of its budget brings nothing new;
    // with one it spends the whole budget trying to reach it.
    const std::uint64_t pazienza = r.blocchiObiettivo > 1
                                       ? r.mosseMassime
                                       : std::max<std::uint64_t>(r.mosseMassime / 4, 1'000'000);
    std::uint64_t ultimoProgresso = 0;
    for (std::uint64_t mossa = 0; mossa < r.mosseMassime && mossa - ultimoProgresso < pazienza;
         ++mossa) {
        if (stato.Costo() == 0) {
            migliore = Sistema{r.N, r.K, giro > 1 ? stato.Diversi() : stato.Blocchi()};
            ultimoProgresso = mossa;
            if (static_cast<int>(migliore->Blocchi.size()) <= r.blocchiObiettivo ||
                stato.Blocchi().size() <= static_cast<std::size_t>(giro))
                break;
            stato.TogliIlMenoUtile();
        }
        if (r.osserva && mossa % OgniQuanteMosse == 0 &&
            !r.osserva({migliore ? migliore->Blocchi.size() : 0, stato.Blocchi().size(),
                        static_cast<std::uint64_t>(stato.Costo())})) {
            fermata = true;
            break;
        }
        stato.Mossa(temperatura);
        temperatura *= raffreddamento;
        if (temperatura < Fredda)
            temperatura = Calda;
    }
    return migliore;
}

} // namespace

void ControllaRicerca(const Ricerca& r) {
    if (r.N < r.K || r.K < 1 || r.N > NumeriMassimi || r.garanzia.m > r.N ||
        r.garanzia.t > std::min(r.K, r.garanzia.m) || r.garanzia.t < 1 || r.garanzia.m > 8 ||
        r.ciclo > r.N)
        throw ErroreFile("impossible parameters");
}

std::optional<Sistema> Costruisci(const Ricerca& r) {
    ControllaRicerca(r);
    std::mt19937_64 caso(r.seme);
    Ricottura stato(r, caso);
    const int giro = stato.Giro();
    for (int i = 0; i < std::max(r.blocchiIniziali, 1); i += giro)
        stato.AggiungiOrbita(stato.BloccoCasuale());
    bool fermata = false;
    std::optional<Sistema> migliore = Raffredda(r, stato, fermata);
    if (giro == 1 || fermata || !migliore ||
        static_cast<int>(migliore->Blocchi.size()) <= r.blocchiObiettivo)
        return migliore;
    // Short of the goal, the best symmetric system goes on without the symmetry, block by block:
    // it can still lose a few blocks that no whole orbit could.
    Ricerca libera = r;
    libera.ciclo = 1;
    Ricottura senza(libera, caso);
    for (Insieme blocco : migliore->Blocchi)
        senza.Aggiungi(blocco);
    if (auto minore = Raffredda(libera, senza, fermata);
        minore && minore->Blocchi.size() < migliore->Blocchi.size())
        return minore;
    return migliore;
}

} // namespace ruote
