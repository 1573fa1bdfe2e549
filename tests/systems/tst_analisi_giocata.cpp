#include "base/ErroreProgramma.h"
#include "support/Colonna.h"
#include "systems/AnalisiGiocata.h"

#include <QtTest>
#include <algorithm>
#include <bit>
#include <numeric>
#include <random>

namespace {

// Every draw among the player's numbers, one by one: for m of them drawn (m up to K), the best
// hit over the combinations, counted by how many of the keys the draw holds.
struct TContoDiretto {
    TLivelli Tutte;
    std::vector<TLivelli> PerFissi;
};

TContoDiretto ContaADirettamente(const std::vector<TColonna>& colonne,
                                 const std::vector<int>& giocatore, int fissi, int K) {
    const int N = static_cast<int>(giocatore.size());
    const int massimo = std::min(K, N);
    TContoDiretto conto;
    conto.Tutte.resize(std::size_t(massimo) + 1);
    for (int m = 0; m <= massimo; ++m)
        conto.Tutte[std::size_t(m)].assign(std::size_t(m) + 1, 0);
    conto.PerFissi.assign(std::size_t(fissi) + 1, conto.Tutte);
    for (std::uint32_t scelta = 0; scelta < (1u << N); ++scelta) {
        const int m = std::popcount(scelta);
        if (m > massimo)
            continue;
        std::vector<int> estratti;
        int chiavi = 0;
        for (int p = 0; p < N; ++p)
            if (scelta >> p & 1) {
                estratti.push_back(giocatore[std::size_t(p)]);
                chiavi += p < fissi;
            }
        int migliore = 0;
        for (const TColonna& c : colonne) {
            int presi = 0;
            for (int n : estratti)
                presi += ContieneNumero(c, n);
            migliore = std::max(migliore, presi);
        }
        ++conto.Tutte[std::size_t(m)][std::size_t(migliore)];
        ++conto.PerFissi[std::size_t(chiavi)][std::size_t(m)][std::size_t(migliore)];
    }
    return conto;
}

TCombinazione Numeri(const std::vector<int>& giocatore) {
    TCombinazione numeri(static_cast<qint16>(giocatore.size()));
    for (std::size_t p = 0; p < giocatore.size(); ++p)
        numeri.ImpostaNumero(int(p) + 1, static_cast<qint16>(giocatore[p]));
    return numeri;
}

} // namespace

class TestAnalisiGiocata : public QObject {
    Q_OBJECT
private slots:
    // Random plays of the three games on up to 14 numbers, with none, one or two keys in every
    // combination, some combinations repeated: the counts equal a count draw by draw.
    void comeIlContoDiretto_data() {
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("N");
        QTest::addColumn<int>("fissi");
        QTest::addColumn<int>("combinazioni");
        QTest::newRow("Pick 5 su 9") << 5 << 9 << 0 << 12;
        QTest::newRow("Pick 6 su 12") << 6 << 12 << 0 << 30;
        QTest::newRow("Pick 6 su 11, un fisso") << 6 << 11 << 1 << 25;
        QTest::newRow("Pick 7 su 14, un fisso") << 7 << 14 << 1 << 40;
        QTest::newRow("Pick 7 su 13, due fissi") << 7 << 13 << 2 << 20;
        QTest::newRow("Pick 6 su 6, una sola") << 6 << 6 << 0 << 1;
        QTest::newRow("Pick 7 su 8, due fissi") << 7 << 8 << 2 << 3;
        QTest::newRow("nessuna combinazione") << 6 << 10 << 1 << 0;
    }
    void comeIlContoDiretto() {
        QFETCH(int, K);
        QFETCH(int, N);
        QFETCH(int, fissi);
        QFETCH(int, combinazioni);
        std::mt19937 caso(static_cast<unsigned>(K * 100 + N * 10 + fissi));
        std::vector<int> tutti(90);
        std::iota(tutti.begin(), tutti.end(), 1);
        std::shuffle(tutti.begin(), tutti.end(), caso);
        const std::vector<int> giocatore(tutti.begin(), tutti.begin() + N);
        std::vector<TColonna> colonne;
        TListaColonne lista;
        lista.Inizializza();
        for (int i = 0; i < combinazioni; ++i) {
            std::vector<int> altri(giocatore.begin() + fissi, giocatore.end());
            std::shuffle(altri.begin(), altri.end(), caso);
            std::vector<int> numeri(giocatore.begin(), giocatore.begin() + fissi);
            numeri.insert(numeri.end(), altri.begin(), altri.begin() + (K - fissi));
            std::sort(numeri.begin(), numeri.end());
            TColonna c{};
            std::copy(numeri.begin(), numeri.end(), c.begin());
            colonne.push_back(c);
            lista.Aggiungi(c);
            if (i % 7 == 3) { // a repeat changes nothing but must be harmless
                colonne.push_back(c);
                lista.Aggiungi(c);
            }
        }
        const std::optional<TAnalisiGiocata> analisi =
            AnalizzaGiocata(lista, Numeri(giocatore), fissi, K);
        QVERIFY(analisi);
        const TContoDiretto atteso = ContaADirettamente(colonne, giocatore, fissi, K);
        QCOMPARE(analisi->Fissi, fissi);
        QCOMPARE(analisi->Tutte, atteso.Tutte);
        QCOMPARE(analisi->PerFissi, atteso.PerFissi);
    }

    // A number of a combination that is not the player's never counts.
    void numeriNonDelGiocatore() {
        TListaColonne lista;
        lista.Inizializza();
        lista.Aggiungi(ColonnaDi({1, 2, 3, 80, 81, 82}));
        const std::vector<int> giocatore{1, 2, 3, 4, 5, 6};
        const std::optional<TAnalisiGiocata> analisi =
            AnalizzaGiocata(lista, Numeri(giocatore), 0, 6);
        QVERIFY(analisi);
        QCOMPARE(analisi->Tutte,
                 ContaADirettamente({ColonnaDi({1, 2, 3, 80, 81, 82})}, giocatore, 0, 6).Tutte);
        QCOMPARE(GaranzieRilevate(analisi->Tutte).back().t, 3); // all six drawn: still 3
    }

    void garanzieRilevate() {
        // m = 1: 0 at worst; m = 2: 1 at worst; m = 3: 3 always.
        const TLivelli livelli{{1}, {2, 3}, {0, 4, 1}, {0, 0, 0, 5}};
        const std::vector<TGaranziaRilevata> g = GaranzieRilevate(livelli);
        QCOMPARE(g.size(), std::size_t(3));
        QCOMPARE(g[0].t, 0);
        QCOMPARE(g[1].m, 2);
        QCOMPARE(g[1].t, 1);
        QCOMPARE(g[2].t, 3);
    }

    void interrotta() {
        // 20 numbers: about 60,000 draws, enough for the count to ask several times.
        std::vector<int> giocatore(20);
        std::iota(giocatore.begin(), giocatore.end(), 1);
        TListaColonne lista;
        lista.Inizializza();
        for (int i = 0; i < 15; ++i)
            lista.Aggiungi(ColonnaDi({i + 1, i + 2, i + 3, i + 4, i + 5, i + 6}));
        int domande = 0;
        std::uint64_t ultima = 0, tutte = 0;
        bool inAvanti = true;
        const auto completa = AnalizzaGiocata(
            lista, Numeri(giocatore), 0, 6, [&](std::uint64_t fatte, std::uint64_t totale) {
                ++domande;
                inAvanti = inAvanti && fatte > ultima && fatte <= totale;
                ultima = fatte;
                tutte = totale;
                return true;
            });
        QVERIFY(completa);
        QVERIFY(inAvanti);
        QVERIFY(domande > 3);
        QCOMPARE(tutte, std::uint64_t(1 + 20 + 190 + 1140 + 4845 + 15504 + 38760));
        int chiamate = 0;
        const auto fermata =
            AnalizzaGiocata(lista, Numeri(giocatore), 0, 6,
                            [&](std::uint64_t, std::uint64_t) { return ++chiamate < 2; });
        QVERIFY(!fermata);
        QCOMPARE(chiamate, 2);
    }

    void nonContabile() {
        TListaColonne lista;
        lista.Inizializza();
        lista.Aggiungi(ColonnaDi({1, 2, 3, 4, 5, 6}));
        lista.Aggiungi(ColonnaDi({2, 3, 4, 5, 6, 7})); // without the key 1
        std::vector<int> giocatore{1, 2, 3, 4, 5, 6, 7};
        QVERIFY_THROWS_EXCEPTION(EErroreProgramma, AnalizzaGiocata(lista, Numeri(giocatore), 1, 6));
        QVERIFY(AnalizzaGiocata(lista, Numeri(giocatore), 0, 6));
        std::vector<int> molti(65);
        std::iota(molti.begin(), molti.end(), 1);
        QVERIFY_THROWS_EXCEPTION(EErroreProgramma, AnalizzaGiocata(lista, Numeri(molti), 1, 6));
    }
};

QTEST_GUILESS_MAIN(TestAnalisiGiocata)
#include "tst_analisi_giocata.moc"
