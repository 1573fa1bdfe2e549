// Printing tickets to PDF, each figure beside its floor in the same run (Pavimento.h): through
// the ticket printing dialog itself, from its "Stampa" button (the composer, the printing
// surface, the millimetre printer, the progress window), and through the printing surface
// alone, against the same boxes computed once and filled straight with QPainter on a
// QPdfWriter; at 100, 1,000 and 10,000 tickets of 10 blocks of 6 numbers out of 90.
#include "ConFinestre.h"
#include "Pavimento.h"
#include "base/Ambiente.h"
#include "layouts/GestoreSchemi.h"
#include "layouts/SchemaSchedina.h"
#include "printing/FormStampaSchedine.h"
#include "printing/MmPrinter.h"
#include "printing/StampanteSistema.h"

#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int MassimoSchedine = 10000;
constexpr int Blocchi = 10;

// The combinations of 10,000 tickets of 10 blocks of 6 numbers out of 90.
const std::vector<TColonna>& Colonne() {
    static const std::vector<TColonna> colonne = [] {
        std::mt19937 caso(3);
        std::vector<TColonna> c(MassimoSchedine * Blocchi);
        for (TColonna& colonna : c) {
            colonna = {};
            for (int i = 0; i < 6; ++i)
                colonna[i] = static_cast<quint8>(caso() % 90 + 1);
        }
        return c;
    }();
    return colonne;
}

TSchemaSchedina Schema() {
    TSchemaSchedina s;
    s.Nome = QStringLiteral("Lotto");
    s.QuantitaNumeri = 90;
    s.Blocco.NumeriPerRigaBlocco = 10;
    s.BlocchiPerRiga = 5;
    s.BlocchiPerSchedina = Blocchi;
    s.StampaLaScritta = false; // the floor draws boxes only
    return s;
}

// The floor: the boxes computed once by the layout, filled straight on a PDF writer at the
// printer's resolution.
void RettangoliDiretti(const QString& file, int schedine) {
    static const TSchemaSchedina schema = Schema();
    QPdfWriter scrittore(file);
    scrittore.setResolution(1200);
    scrittore.setPageSize(QPageSize(QPageSize::A4));
    QPainter pittore(&scrittore);
    const double scala = 0.03937 * 1200;
    for (int t = 0; t < schedine; ++t) {
        if (t > 0)
            scrittore.newPage();
        for (int b = 1; b <= Blocchi; ++b) {
            const TColonna& c = Colonne()[std::size_t(t * Blocchi + b - 1)];
            for (int i = 0; i < 6; ++i) {
                const TRettangoloMm r = schema.RettangoloNumero(b, c[i]);
                pittore.fillRect(QRect(QPoint(int(r.Sinistra * scala), int(r.Alto * scala)),
                                       QPoint(int(r.Destra * scala) - 1, int(r.Basso * scala) - 1)),
                                 Qt::black);
            }
        }
    }
}

void Conta(benchmark::State& stato) {
    stato.counters["schedine"] = double(stato.range(0));
}

// The tickets through the printing surface and the layout's drawing, without the dialog.
void BM_SchedineAttraversoLaSuperficie(benchmark::State& stato) {
    const int schedine = int(stato.range(0));
    QTemporaryDir dir;
    const TSchemaSchedina schema = Schema();
    pavimento::ControIlPavimento(
        stato,
        [&] {
            TStampanteSistema stampante(dir.filePath("schedine.pdf"));
            TmmPrinter mm(stampante);
            stampante.TitoloLavoro = QStringLiteral("Schedine");
            stampante.IniziaLavoro();
            for (int t = 0; t < schedine; ++t) {
                if (t > 0)
                    stampante.NuovaPagina();
                for (int b = 1; b <= Blocchi; ++b)
                    schema.DisegnaBlocco(mm, b, Colonne()[std::size_t(t * Blocchi + b - 1)], false);
            }
            stampante.FineLavoro();
        },
        [&] { RettangoliDiretti(dir.filePath("diretti.pdf"), schedine); });
    Conta(stato);
}
BENCHMARK(BM_SchedineAttraversoLaSuperficie)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The tickets printed by the ticket printing dialog, from its "Stampa" button, to a PDF
// printer. Making the dialog, filling its list of combinations and painting it on the screen,
// as the player sees it before he presses the button, is not timed.
void BM_SchedineDalDialogo(benchmark::State& stato) {
    const int schedine = int(stato.range(0));
    QTemporaryDir dir;
    InizializzaAmbiente(dir.filePath("tornamatica"));
    {
        TGestoreSchemiSchedine store;
        store.Schemi.push_back(std::make_unique<TSchemaSchedina>(Schema()));
        store.Salva(FileSchemi());
    }
    CreaGestoreSchemi();
    const QString pdf = dir.filePath("dialogo.pdf");
    std::unique_ptr<TFormStampaSchedine> dialogo;
    pavimento::ControIlPavimento(
        stato, [&] { dialogo->findChild<QPushButton*>(QStringLiteral("StampaBtn"))->click(); },
        [&] { RettangoliDiretti(dir.filePath("diretti.pdf"), schedine); },
        [&] {
            dialogo = std::make_unique<TFormStampaSchedine>();
            for (int i = 0; i < schedine * Blocchi; ++i)
                dialogo->Colonne.Aggiungi(Colonne()[std::size_t(i)]);
            dialogo->CreaStampante = [pdf] { return std::make_shared<TStampanteSistema>(pdf); };
            dialogo->show();
            QCoreApplication::processEvents();
        });
    dialogo.reset();
    RilasciaGestoreSchemi();
    RilasciaAmbiente();
    Conta(stato);
}
BENCHMARK(BM_SchedineDalDialogo)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return EseguiConFinestre(argc, argv);
}
