// The A4 listing of 10,000 tickets (10 blocks of 6 numbers): composing all its pages, against
// recording the same drawing operations straight onto pictures with nothing computed.
#include "ConFinestre.h"
#include "printing/ImpTabulato.h"
#include "printing/Tabulato.h"
#include "systems/Colonne.h"

#include <QPainter>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int Blocchi = 10;

void Riempi(TListaColonne& lista, int schedine) {
    std::mt19937 caso(5);
    lista.Inizializza();
    for (int i = 0; i < schedine * Blocchi; ++i) {
        TColonna c{};
        for (int j = 0; j < 6; ++j)
            c[std::size_t(j)] = static_cast<quint8>(caso() % 90 + 1);
        lista.Aggiungi(c);
    }
}

const TListaColonne& Lista10000() {
    static TListaColonne lista;
    static const bool pronta = (Riempi(lista, 10000), true);
    (void)pronta;
    return lista;
}

void BM_ComponiTabulato(benchmark::State& stato) {
    const TImpTabulato impostazioni;
    for (auto _ : stato) {
        const TTabulato t =
            TTabulato::Componi(Lista10000(), Blocchi, 6, 1, 10000, {210, 297}, impostazioni);
        benchmark::DoNotOptimize(t.Pagine.data());
    }
    stato.counters["schedine_al_s"] =
        benchmark::Counter(10000, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ComponiTabulato)->Unit(benchmark::kMillisecond)->MinTime(3);

// The same pages, boxes, lines, labels and numbers recorded from positions computed once.
void BM_RegistraStessiDisegni(benchmark::State& stato) {
    const TImpTabulato impostazioni;
    const TTabulato modello =
        TTabulato::Componi(Lista10000(), Blocchi, 6, 1, 10000, {210, 297}, impostazioni);
    const TImpaginazioneTabulato& imp = modello.Impaginazione;
    std::vector<const TColonna*> colonne;
    for (const TNodoColonna* n = Lista10000().Testa(); n; n = n->Successivo)
        colonne.push_back(&n->Colonna);
    QFont piede(QStringLiteral("Ms Sans Serif"));
    piede.setPointSize(10);
    for (auto _ : stato) {
        std::vector<QPicture> pagine(static_cast<std::size_t>(imp.Pagine));
        std::size_t prossimo = 0;
        for (int p = 1; p <= imp.Pagine; ++p) {
            QPainter s(&pagine[std::size_t(p - 1)]);
            s.setBrush(Qt::white);
            s.setFont(impostazioni.Carattere);
            const int ascesa = s.fontMetrics().ascent();
            for (; prossimo < imp.Box.size() && imp.Box[prossimo].Pagina == p; ++prossimo) {
                const TBoxTabulato& box = imp.Box[prossimo];
                s.setPen(QPen(Qt::black, 2));
                s.drawRect(box.X, box.Y, imp.LarghezzaBox,
                           imp.AltezzaEtichetta + imp.AltezzaNumeri);
                s.drawLine(box.X, box.Y + imp.AltezzaEtichetta, box.X + imp.LarghezzaBox - 1,
                           box.Y + imp.AltezzaEtichetta);
                s.drawText(box.X + 60, box.Y + ascesa, QString::number(box.Schedina));
                for (int j = 0; j < box.Colonne; ++j)
                    for (int i = 0; i < 6; ++i)
                        s.drawText(
                            box.X + j * imp.PassoColonne, box.Y + 20 + i * imp.PassoRighe + ascesa,
                            QString::number(
                                (*colonne[std::size_t(box.PrimaColonna + j)])[std::size_t(i)]));
            }
            s.setFont(piede);
            s.drawText(300, imp.PiedeY + ascesa, QString::number(p));
        }
        benchmark::DoNotOptimize(pagine.data());
    }
    stato.counters["schedine_al_s"] =
        benchmark::Counter(10000, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_RegistraStessiDisegni)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace

int main(int argc, char** argv) {
    return EseguiConFinestre(argc, argv);
}
