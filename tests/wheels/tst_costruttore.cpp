// The builder the program offers: small systems built to their best sizes and proven, a goal
// that ends the search, a stop that gives back the best proven system so far or none, and the
// requests it refuses.
#include "wheels/Costruttore.h"
#include "wheels/Insiemi.h"

#include <QtTest>
#include <algorithm>
#include <bit>

using namespace ruote;

namespace {

Richiesta Chiedi(int N, int K, int t, int m, int obiettivo = 0, double secondi = 20) {
    Richiesta q;
    q.N = N;
    q.K = K;
    q.garanzia = {t, m, 1};
    q.obiettivo = obiettivo;
    q.secondi = secondi;
    return q;
}

// The system keeps the guarantee (by the plain scan, not the proof the builder used), and its
// combinations are distinct, of K numbers among the N.
void ControllaSistema(const Sistema& s, const Richiesta& q) {
    QCOMPARE(s.N, q.N);
    QCOMPARE(s.K, q.K);
    QVERIFY(VerificaScorrendo(s, q.garanzia).Mantenuta());
    std::vector<Insieme> ordinati = s.Blocchi;
    std::sort(ordinati.begin(), ordinati.end());
    QVERIFY(std::adjacent_find(ordinati.begin(), ordinati.end()) == ordinati.end());
    for (Insieme b : s.Blocchi)
        QVERIFY(std::popcount(b) == q.K && b < (Insieme(1) << q.N));
}

} // namespace

class TestCostruttore : public QObject {
    Q_OBJECT
private slots:
    // Without a goal the builder ends as soon as it reaches the least size any system could
    // have: the planes of 7 and 13 points, the twelve triples covering the pairs of 9 numbers,
    // the Steiner system of 66 fives on 11 numbers that holds every 4 of them once. With a goal
    // it ends there: "5 if 6" on 8 numbers in 4, "4 if 5" on 7 in 3, "3 if 6" on 12 in 2, "3 if
    // 6" on 20 in 14 (the bench's goal), "4 if 4" on 16 in sevens in 80 (the record is 76).
    void costruisce_data() {
        QTest::addColumn<int>("N");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("obiettivo");
        QTest::addColumn<int>("misura");
        QTest::newRow("piano di 7") << 7 << 3 << 2 << 2 << 0 << 7;
        QTest::newRow("piano di 13") << 13 << 4 << 2 << 2 << 0 << 13;
        QTest::newRow("coppie di 9") << 9 << 3 << 2 << 2 << 0 << 12;
        QTest::newRow("4 se 4 su 11 a 5") << 11 << 5 << 4 << 4 << 0 << 66;
        QTest::newRow("5 se 6 su 8") << 8 << 6 << 5 << 6 << 4 << 4;
        QTest::newRow("4 se 5 su 7") << 7 << 5 << 4 << 5 << 3 << 3;
        QTest::newRow("3 se 6 su 12") << 12 << 6 << 3 << 6 << 2 << 2;
        QTest::newRow("3 se 6 su 20") << 20 << 6 << 3 << 6 << 14 << 14;
        QTest::newRow("4 se 4 su 16 a 7") << 16 << 7 << 4 << 4 << 80 << 80;
    }
    void costruisce() {
        QFETCH(int, N);
        QFETCH(int, K);
        QFETCH(int, t);
        QFETCH(int, m);
        QFETCH(int, obiettivo);
        QFETCH(int, misura);
        const Richiesta q = Chiedi(N, K, t, m, obiettivo, 60);
        QCOMPARE(ControllaRichiesta(q), Rifiuto::Nessuno);
        std::vector<Progresso> visti;
        const auto s = CostruisciSistema(q, [&](const Progresso& p) {
            visti.push_back(p);
            return true;
        });
        QVERIFY(s);
        QVERIFY2(int(s->Blocchi.size()) <= misura, qPrintable(QString::number(s->Blocchi.size())));
        ControllaSistema(*s, q);
        // It ended by reaching its size, long before its time; the last word it told was the
        // system it gives back.
        QVERIFY(!visti.empty());
        QVERIFY(visti.back().secondi < q.secondi);
        QCOMPARE(visti.back().migliore, s->Blocchi.size());
        QCOMPARE(visti.back().scoperte, std::uint64_t(0));
        QVERIFY(
            std::is_sorted(visti.begin(), visti.end(), [](const Progresso& a, const Progresso& b) {
                return a.secondi < b.secondi;
            }));
    }

    // The least size the builder knows: Schönheim's bound for a covering, 1 otherwise.
    void misuraMinima() {
        QCOMPARE(MisuraMinima(Chiedi(7, 3, 2, 2)), std::size_t(7));
        QCOMPARE(MisuraMinima(Chiedi(20, 6, 3, 3)), std::size_t(64));
        QCOMPARE(MisuraMinima(Chiedi(20, 6, 3, 6)), std::size_t(1));
    }

    // A stop as soon as a proven system is told gives back that one; a stop at once gives
    // nothing. The time runs out the same way: a covering of 30 numbers in sevens asked in a
    // fraction of a second gives back what it had, proven, or nothing.
    void fermata_data() {
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("m");
        QTest::newRow("copertura") << 3 << 3;
        QTest::newRow("3 se 6") << 3 << 6;
    }
    void fermata() {
        QFETCH(int, t);
        QFETCH(int, m);
        const Richiesta q = Chiedi(18, 6, t, m);
        std::size_t detto = 0;
        const auto primo = CostruisciSistema(q, [&](const Progresso& p) {
            detto = p.migliore;
            return p.migliore == 0;
        });
        QVERIFY(primo);
        QCOMPARE(primo->Blocchi.size(), detto);
        ControllaSistema(*primo, q);
        QVERIFY(!CostruisciSistema(q, [](const Progresso&) { return false; }));

        const Richiesta breve = Chiedi(30, 7, t, t == m ? 3 : 5, 0, 0.05);
        QCOMPARE(ControllaRichiesta(breve), Rifiuto::Nessuno);
        QElapsedTimer orologio;
        orologio.start();
        const auto s = CostruisciSistema(breve, {});
        QVERIFY(orologio.elapsed() < 5000);
        if (s)
            ControllaSistema(*s, breve);
    }

    // What the builder refuses, before it starts.
    void rifiuti_data() {
        QTest::addColumn<int>("N");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("volte");
        QTest::addColumn<int>("rifiuto");
        QTest::newRow("troppi numeri") << 61 << 6 << 3 << 3 << 1 << int(Rifiuto::TroppiNumeri);
        QTest::newRow("t oltre K") << 20 << 6 << 7 << 7 << 1 << int(Rifiuto::Parametri);
        QTest::newRow("m sotto t") << 20 << 6 << 4 << 3 << 1 << int(Rifiuto::Parametri);
        QTest::newRow("m oltre N") << 8 << 6 << 3 << 9 << 1 << int(Rifiuto::Parametri);
        QTest::newRow("N sotto K") << 5 << 6 << 3 << 3 << 1 << int(Rifiuto::Parametri);
        QTest::newRow("due volte") << 20 << 6 << 3 << 6 << 2 << int(Rifiuto::PiuVolte);
        // C(40, 6) = 3,838,380 draws.
        QTest::newRow("troppe estrazioni")
            << 40 << 6 << 3 << 6 << 1 << int(Rifiuto::TroppeEstrazioni);
        QTest::newRow("al limite") << 60 << 6 << 3 << 3 << 1 << int(Rifiuto::Nessuno);
    }
    void rifiuti() {
        QFETCH(int, N);
        QFETCH(int, K);
        QFETCH(int, t);
        QFETCH(int, m);
        QFETCH(int, volte);
        QFETCH(int, rifiuto);
        Richiesta q = Chiedi(N, K, t, m);
        q.garanzia.volte = volte;
        QCOMPARE(int(ControllaRichiesta(q)), rifiuto);
        if (rifiuto != int(Rifiuto::Nessuno))
            QVERIFY_THROWS_EXCEPTION(ErroreFile, CostruisciSistema(q, {}));
    }
};

QTEST_GUILESS_MAIN(TestCostruttore)
#include "tst_costruttore.moc"
