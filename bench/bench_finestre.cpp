// The windows' own bookkeeping, offscreen, each at three sizes: a scroll step of the viewer at
// the end of the list against the same step at its start; the draw check in its window
// against the count alone; the analysis window from show to result against its count alone.
#include "ConFinestre.h"
#include "Pavimento.h"
#include "base/Ambiente.h"
#include "controls/LCasSelector.h"
#include "systems/AnalisiSistema.h"
#include "systems/ControlloEstrazione.h"
#include "ui/FormAnalisiSistema.h"
#include "ui/FormControllaEstrazione.h"
#include "ui/FormVisualizzaComb.h"

#include <QEventLoop>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <random>

namespace {

void RiempiVisualizzatore(TFormVisualizzaComb& finestra, int n) {
    for (int i = 0; i < n; ++i)
        finestra.Colonne.Aggiungi(TColonna{quint8(i % 90 + 1), quint8(i / 90 % 90 + 1)});
}

// A step of one row near the end, against one near the start: both refill the fifteen rows.
void BM_PassoVisualizzatore(benchmark::State& stato) {
    TFormVisualizzaComb finestra;
    RiempiVisualizzatore(finestra, int(stato.range(0)));
    finestra.show();
    auto* barra = finestra.findChild<QScrollBar*>(QStringLiteral("ScrollBar1"));
    const int ultima = barra->maximum();
    int passo = 0;
    pavimento::ControIlPavimento(
        stato, [&] { barra->setValue(ultima - (++passo & 1)); },
        [&] { barra->setValue(++passo & 1); });
    finestra.hide();
    stato.counters["combinazioni"] = double(stato.range(0));
}
BENCHMARK(BM_PassoVisualizzatore)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

QTemporaryDir& Cartella() {
    static QTemporaryDir cartella;
    return cartella;
}

// A play of n six-number combinations over 90 positions, and the player's 90 numbers.
const QString& Giocata(int n) {
    static std::map<int, QString> giocate;
    QString& percorso = giocate[n];
    if (percorso.isEmpty()) {
        percorso = Cartella().filePath(QStringLiteral("90F5R-%1.cmb").arg(n));
        QFile file(percorso);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(percorso));
        std::mt19937 caso(5);
        QByteArray dati(qsizetype(n) * 10, '\0');
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < 6; ++j)
                dati[i * 10 + j] = char(caso() % 90 + 1);
        file.write(dati);
    }
    return percorso;
}

TCombinazione Numeri(int quanti) {
    TCombinazione numeri(static_cast<qint16>(quanti));
    for (int p = 1; p <= quanti; ++p)
        numeri.ImpostaNumero(p, static_cast<qint16>(p));
    return numeri;
}

// "Controlla" in the window, with the drawn numbers in its boxes, against the count alone on
// the same combinations.
void BM_ControllaNellaFinestra(benchmark::State& stato) {
    const int n = int(stato.range(0));
    const TCombinazione numeri = Numeri(90);
    TFormControllaEstrazione finestra(6, Giocata(n), QStringLiteral("90F5R.cmb"), numeri);
    TCombinazione estratti(6);
    const std::vector<int> numeriEstratti{3, 17, 29, 44, 61, 88};
    for (int p = 1; p <= 6; ++p)
        estratti.ImpostaNumero(p, static_cast<qint16>(numeriEstratti[std::size_t(p - 1)]));
    finestra.findChild<TLCasSelector*>(QStringLiteral("Estratti"))->ImpostaCombinazione(estratti);
    finestra.show();
    TListaColonne lista;
    SviluppaSistema(Giocata(n), lista, numeri);
    pavimento::ControIlPavimento(
        stato,
        [&] {
            finestra.Controlla();
            QCoreApplication::sendPostedEvents();
            finestra.repaint(); // what the user then sees, drawn
        },
        [&] { benchmark::DoNotOptimize(ControllaEstrazione(lista, numeriEstratti, numeri)); });
    stato.counters["combinazioni"] = double(n);
    stato.counters["vincenti"] = double(finestra.Esito().Vincenti.size());
}
BENCHMARK(BM_ControllaNellaFinestra)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Arg(1'000'000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The analysis window from show to its table filled, against the count alone. Each window
// counts a copy of its own, since a system counted once is not counted again.
void BM_AnalisiNellaFinestra(benchmark::State& stato) {
    const int N = int(stato.range(0));
    const QString nome = QStringLiteral("%1F3G3.cmb").arg(N);
    const QString sorgente = QStringLiteral(CARTELLA_DATI "/Pick6/") + nome;
    int copia = 0;
    QString percorso;
    std::unique_ptr<TFormAnalisiSistema> finestra;
    pavimento::ControIlPavimento(
        stato,
        [&] {
            bool finita = false;
            QEventLoop ciclo;
            QObject::connect(finestra.get(), &TFormAnalisiSistema::Terminata, &ciclo, [&] {
                finita = true;
                ciclo.quit();
            });
            finestra->show();
            if (!finita && !finestra->Pronta())
                ciclo.exec();
        },
        [&] { benchmark::DoNotOptimize(ContaLivelli(percorso, N)); },
        [&] {
            finestra.reset();
            percorso = Cartella().filePath(QStringLiteral("copia%1-").arg(++copia) + nome);
            QFile::remove(percorso);
            QFile::copy(sorgente, percorso);
            finestra = std::make_unique<TFormAnalisiSistema>(percorso, nome, N, 6);
        });
    finestra.reset();
    stato.counters["numeri"] = N;
}
BENCHMARK(BM_AnalisiNellaFinestra)
    ->Arg(12)
    ->Arg(20)
    ->Arg(30)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return EseguiConFinestre(argc, argv);
}
