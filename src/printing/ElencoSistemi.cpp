#include "ElencoSistemi.h"

#include "base/ErroreProgramma.h"
#include "base/Lingua.h"
#include "base/Testi.h"
#include "systems/Catalogo.h"
#include "systems/CatalogoPersonale.h"
#include "systems/NumeriFissi.h"

namespace {

constexpr double Scala = 0.3; // millimetres per screen pixel
constexpr int RighePerPagina = 52;

} // namespace

TTabellaElenco::TTabellaElenco(const QStringList& sistemi, int K,
                               const std::array<int, 3>& larghezze, int fissi)
    : larghezze_(larghezze) {
    const QString sette = Spazi(7);
    righe_.push_back({u' ' + Traduci(QStringLiteral("Numeri")),
                      sette + Traduci(QStringLiteral("Garanzia")),
                      u' ' + Traduci(QStringLiteral("Comb."))});
    for (const QString& nome : sistemi) {
        const TCaratteristicheSistema s = CaratteristicheConFissi(nome, K, fissi);
        if (s.Numeri < 1) {
            righe_.push_back({QStringLiteral("NV"), QStringLiteral("NV"), QStringLiteral("NV")});
            continue;
        }
        const QString numeri = QString::number(s.Numeri);
        // The player's own systems carry the mark they carry on screen.
        const TMarcaPersonale marca = MarcaPersonale(nome, fissi);
        righe_.push_back({Spazi(4 - static_cast<int>(numeri.size())) + numeri + marca.DopoNumeri,
                          sette + s.Garanzia + marca.DopoGaranzia,
                          Spazi(2) + QString::number(s.NumCombinazioni)});
    }
}

QString TTabellaElenco::Testo(int c, int r) const {
    if (r < 0 || r >= Righe() || c < 0 || c > 2)
        return {};
    return righe_[std::size_t(r)][std::size_t(c)];
}

void StampaElencoSistemi(TSuperficieStampa& superficie, const TTabellaElenco& tabella,
                         int larghezzaGriglia) {
    try {
        TmmPrinter stampante(superficie);
        superficie.TitoloLavoro = Traduci(QStringLiteral("Elenco Sistemi"));
        stampante.IniziaDocumento();
        QPainter& canvas = stampante.Canvas();
        QFont carattere(QStringLiteral("Ms sans Serif"));
        carattere.setPointSize(12);
        canvas.setFont(carattere);
        stampante.ScriviCentrato(
            Traduci(QStringLiteral("Stampa dell'elenco dei sistemi disponibili")), 5);
        carattere.setPointSize(8);
        canvas.setFont(carattere);
        const double sinistra = (stampante.LarghezzaPagina() - larghezzaGriglia * Scala) / 2;
        const int righe = tabella.Righe();
        for (int p = 0; p < righe;) {
            const int n = std::min(righe - p, RighePerPagina);
            if (p == 0) {
                stampante.StampaGriglia(tabella, 0, 3, 0, n, Scala, sinistra, 15);
            } else {
                stampante.StampaGriglia(tabella, 0, 3, 0, 1, Scala, sinistra, 15);
                stampante.StampaGriglia(tabella, 0, 3, p, n, Scala, sinistra, 20);
            }
            p += n;
            if (p < righe)
                stampante.NuovaPagina();
        }
        stampante.FineDocumento();
    } catch (const std::exception& errore) {
        if (superficie.LavoroInCorso())
            superficie.InterrompiLavoro();
        throw EErroreIO(
            TestoStampaFallita(Traduci(QStringLiteral("Impossibile Stampare la Tabella")), errore));
    }
}
