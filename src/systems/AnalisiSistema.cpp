#include "AnalisiSistema.h"

#include "base/ErroreProgramma.h"
#include "base/Lingua.h"

#include "wheels/Ruota.h"
#include <QFile>

std::vector<TRigaAnalisi> RigheAnalisi(const std::vector<std::vector<std::uint64_t>>& livelli,
                                       int da) {
    std::vector<TRigaAnalisi> righe;
    for (int m = std::max(da, 0); m < static_cast<int>(livelli.size()); ++m) {
        const std::vector<std::uint64_t>& conti = livelli[std::size_t(m)];
        TRigaAnalisi riga;
        riga.Estratti = m;
        std::uint64_t totale = 0, somma = 0;
        for (int h = 0; h < static_cast<int>(conti.size()); ++h) {
            totale += conti[std::size_t(h)];
            somma += conti[std::size_t(h)] * std::uint64_t(h);
        }
        riga.PremioMinimo = 0;
        while (riga.PremioMinimo < static_cast<int>(conti.size()) - 1 &&
               conti[std::size_t(riga.PremioMinimo)] == 0)
            ++riga.PremioMinimo;
        riga.PremioMedio = totale > 0 ? double(somma) / double(totale) : 0.0;
        riga.Almeno.assign(conti.size(), 0.0);
        std::uint64_t daQui = 0;
        for (int h = static_cast<int>(conti.size()) - 1; h >= 0; --h) {
            daQui += conti[std::size_t(h)];
            riga.Almeno[std::size_t(h)] = totale > 0 ? double(daQui) / double(totale) : 0.0;
        }
        righe.push_back(std::move(riga));
    }
    return righe;
}

std::uint64_t PassiDelConto(int N, int K, std::int64_t combinazioni) {
    std::uint64_t estrazioni = 0;
    for (int j = 0; j <= std::min(N, K); ++j)
        estrazioni += ruote::Binomiale(N, j);
    return estrazioni *
           static_cast<std::uint64_t>(std::max<std::int64_t>(1, (combinazioni + 63) / 64));
}

std::optional<std::vector<std::vector<std::uint64_t>>>
ContaLivelli(const QString& percorso, int N,
             const std::function<bool(std::uint64_t, std::uint64_t)>& avanti) {
    // The count works on sets of positions held in 64 bits.
    if (N > ruote::NumeriMassimi)
        throw EErroreIO(
            Traduci(QStringLiteral("L'analisi conta i sistemi fino a %1 numeri: questo ne ha %2."))
                .arg(ruote::NumeriMassimi)
                .arg(N));
    ruote::Sistema sistema;
    try {
        sistema = ruote::LeggiSistema(QFile::encodeName(percorso).toStdString(), N);
    } catch (const std::exception&) {
        throw EErroreIO(Traduci(QStringLiteral("Errore di Lettura sul File.")));
    }
    return ruote::Livelli(sistema, avanti);
}
