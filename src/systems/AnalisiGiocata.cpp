#include "AnalisiGiocata.h"

#include "base/ErroreProgramma.h"
#include "base/Lingua.h"

#include "wheels/Ruota.h"

#include <algorithm>
#include <array>

std::optional<TAnalisiGiocata>
AnalizzaGiocata(const TListaColonne& colonne, const TCombinazione& numeri, int fissi, int K,
                const std::function<bool(std::uint64_t, std::uint64_t)>& avanti) {
    const int N = numeri.PostiInUso();
    fissi = std::clamp(fissi, 0, N);
    K = std::clamp(K, 0, static_cast<int>(TColonna().size()));
    if (N - fissi > NumeriAnalisiMassimi)
        throw EErroreProgramma(
            Traduci(QStringLiteral("La giocata ha troppi numeri per contare ogni estrazione.")));

    // The numbers beyond the keys become the positions of a system; the keys are set aside:
    // every combination holds them, so a draw with i of them gives i more than its other
    // numbers give on the combinations without the keys.
    std::array<int, 256> posizione;
    posizione.fill(-1);
    std::array<bool, 256> fisso{};
    int altri = 0;
    for (int p = 1; p <= N; ++p) {
        const int n = numeri.Numero(p);
        if (n < 1 || n > 255 || posizione[std::size_t(n)] >= 0 || fisso[std::size_t(n)])
            continue; // not a number of a play, or one already counted
        if (p <= fissi)
            fisso[std::size_t(n)] = true;
        else
            posizione[std::size_t(n)] = altri++;
    }
    const int chiavi = static_cast<int>(std::count(fisso.begin(), fisso.end(), true));

    ruote::Sistema sistema;
    sistema.N = altri;
    sistema.K = K; // the draw's size: the counts go up to K of the player's numbers
    sistema.Blocchi.reserve(std::size_t(std::max(colonne.Conteggio(), 0)));
    for (const TNodoColonna* nodo = colonne.Testa(); nodo; nodo = nodo->Successivo) {
        ruote::Insieme blocco = 0;
        int chiaviTrovate = 0;
        for (quint8 n : nodo->Colonna) {
            if (n == 0)
                break;
            if (fisso[n])
                ++chiaviTrovate;
            else if (posizione[n] >= 0)
                blocco |= ruote::Insieme(1) << posizione[n];
        }
        if (chiaviTrovate != chiavi)
            throw EErroreProgramma(Traduci(
                QStringLiteral("Una combinazione della giocata non contiene i numeri fissi.")));
        sistema.Blocchi.push_back(blocco);
    }

    const std::optional<TLivelli> senzaFissi = ruote::Livelli(sistema, avanti);
    if (!senzaFissi)
        return std::nullopt;

    TAnalisiGiocata analisi;
    analisi.K = K;
    analisi.Fissi = chiavi;
    const int massimo = std::min(K, N); // the most of the player's numbers a draw can hold
    analisi.Tutte.assign(std::size_t(massimo) + 1, {});
    for (int m = 0; m <= massimo; ++m)
        analisi.Tutte[std::size_t(m)].assign(std::size_t(m) + 1, 0);
    analisi.PerFissi.assign(std::size_t(chiavi) + 1, analisi.Tutte);
    for (int i = 0; i <= chiavi; ++i) {
        const std::uint64_t modi = ruote::Binomiale(chiavi, i); // which i of the keys
        const int presi = colonne.Testa() ? i : 0;              // an empty play gives nothing
        for (int j = 0; j < static_cast<int>(senzaFissi->size()) && i + j <= massimo; ++j) {
            const std::vector<std::uint64_t>& conti = (*senzaFissi)[std::size_t(j)];
            for (int h = 0; h < static_cast<int>(conti.size()); ++h) {
                const std::uint64_t casi = conti[std::size_t(h)] * modi;
                analisi.PerFissi[std::size_t(i)][std::size_t(i + j)][std::size_t(presi + h)] +=
                    casi;
                analisi.Tutte[std::size_t(i + j)][std::size_t(presi + h)] += casi;
            }
        }
    }
    return analisi;
}

std::vector<TGaranziaRilevata> GaranzieRilevate(const TLivelli& livelli) {
    std::vector<TGaranziaRilevata> garanzie;
    for (int m = 1; m < static_cast<int>(livelli.size()); ++m) {
        const std::vector<std::uint64_t>& conti = livelli[std::size_t(m)];
        for (int h = 0; h < static_cast<int>(conti.size()); ++h)
            if (conti[std::size_t(h)] > 0) {
                garanzie.push_back({m, h});
                break;
            }
    }
    return garanzie;
}
