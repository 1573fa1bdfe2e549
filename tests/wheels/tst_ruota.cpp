// The wheel library: reading and writing system files, the proofs of a guarantee, the prize
// tiers, the annealing and the tabu search, and how a search tells its observer where it stands.
#include "support/SistemaDiProva.h"
#include "wheels/Insiemi.h"
#include "wheels/Ruota.h"
#include "wheels/Tabu.h"

#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <fstream>
#include <random>

using namespace ruote;

namespace {

Sistema Casuale(int N, int K, int blocchi, std::mt19937_64& caso) {
    Sistema s{N, K, {}};
    while (static_cast<int>(s.Blocchi.size()) < blocchi) {
        Insieme b = 0;
        while (std::popcount(b) < K)
            b |= Insieme(1) << (caso() % static_cast<unsigned>(N));
        s.Blocchi.push_back(b);
    }
    return s;
}

std::vector<Insieme> Ordinati(std::vector<Insieme> blocchi) {
    std::sort(blocchi.begin(), blocchi.end());
    return blocchi;
}

} // namespace

class TestRuota : public QObject {
    Q_OBJECT
private slots:
    void sistemaCompletoMantiene() {
        Sistema completo{7, 5, {}};
        for (Insieme x = 0; x < (Insieme(1) << 7); ++x)
            if (std::popcount(x) == 5)
                completo.Blocchi.push_back(x);
        const Esito e = Verifica(completo, {5, 5, 1});
        QCOMPARE(e.Estrazioni, std::uint64_t(21));
        QVERIFY(e.Mantenuta());
        QVERIFY(Verifica(OttoCinqueSei(), {5, 6, 1}).Mantenuta());
        QVERIFY(!Verifica(OttoCinqueSei(), {5, 6, 2}).Mantenuta()); // once, not twice
    }

    void bucoTrovato() {
        Sistema s = OttoCinqueSei();
        s.Blocchi.pop_back(); // no combination leaves out 7 or 8 any more
        const Esito e = Verifica(s, {5, 6, 1});
        // A draw meets a combination in 5 when the two numbers each leaves out share one: only
        // the draw that leaves out 7 and 8 now misses.
        QCOMPARE(e.Buchi, std::uint64_t(1));
        QCOMPARE(e.Esempi.size(), std::size_t(1));
        QCOMPARE(InTesto(e.Esempi[0]), std::string("1 2 3 4 5 6"));
    }

    // The marking proofs, the plain scan and the choice between them agree on random systems,
    // holes included: few combinations leave many holes, many leave few or none.
    void metodiDiProvaConcordano_data() {
        QTest::addColumn<int>("N");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("volte");
        QTest::newRow("3 se 3 su 14 a 6") << 14 << 6 << 3 << 3 << 1;
        QTest::newRow("3 se 3 due volte") << 12 << 6 << 3 << 3 << 2;
        QTest::newRow("2 se 2 su 20 a 5") << 20 << 5 << 2 << 2 << 1;
        QTest::newRow("3 se 6 su 18") << 18 << 6 << 3 << 6 << 1;
        QTest::newRow("4 se 6 su 14") << 14 << 6 << 4 << 6 << 1;
        QTest::newRow("5 se 6 su 11") << 11 << 6 << 5 << 6 << 1;
        QTest::newRow("1 se 5 su 12") << 12 << 5 << 1 << 5 << 1;
        QTest::newRow("4 se 7 su 16") << 16 << 7 << 4 << 7 << 1;
        QTest::newRow("3 se 5 due volte") << 13 << 5 << 3 << 5 << 2;
    }

    void metodiDiProvaConcordano() {
        QFETCH(int, N);
        QFETCH(int, K);
        QFETCH(int, t);
        QFETCH(int, m);
        QFETCH(int, volte);
        std::mt19937_64 caso(static_cast<std::uint64_t>(N * 1000 + t * 10 + m));
        const Garanzia g{t, m, volte};
        for (int blocchi : {1, 3, 8, 20, 60, 200}) {
            const Sistema s = Casuale(N, K, blocchi, caso);
            const Esito scorrendo = VerificaScorrendo(s, g, 1 << 20);
            // Marking is forced here: Verifica alone would scan the small systems.
            const std::optional<Esito> segnando = VerificaSegnando(s, g, 1 << 20);
            // Marking proves "t if m" only once; more times are left to the scan.
            QCOMPARE(segnando.has_value(), m == t || volte == 1);
            for (const Esito& e : {Verifica(s, g, 1 << 20), segnando.value_or(scorrendo)}) {
                QCOMPARE(e.Estrazioni, Binomiale(N, m));
                QCOMPARE(e.Buchi, scorrendo.Buchi);
                QCOMPARE(Ordinati(e.Esempi), Ordinati(scorrendo.Esempi));
            }
        }
    }

    void livelliDiPremio() {
        const Sistema s{7, 6, {I({1, 2, 3, 4, 5, 6})}};
        const auto livelli = Livelli(s);
        QCOMPARE(livelli.size(), std::size_t(7));
        QCOMPARE(livelli[6], (std::vector<std::uint64_t>{0, 0, 0, 0, 0, 6, 1}));
        QCOMPARE(livelli[0], (std::vector<std::uint64_t>{1}));
        QCOMPARE(livelli[1], (std::vector<std::uint64_t>{1, 6}));
    }

    // Small systems whose best sizes are known are reached, and the same seed gives the same
    // system. With a turn, the system found is mapped onto itself by it: the plane of 7 points
    // and of 13 (one orbit each, as the search must find), and the 14 blocks of 4 on 8 numbers
    // that cover every three (two orbits of seven, the eighth number staying). No symmetric
    // system of 8 blocks of 5 covers every three of 8 numbers: the search reaches it without.
    void costruzione_data() {
        QTest::addColumn<int>("N");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("migliore");
        QTest::addColumn<int>("giro");
        QTest::addColumn<bool>("simmetrico");
        QTest::newRow("5 se 6 su 8") << 8 << 6 << 5 << 6 << 4 << 1 << false;
        QTest::newRow("3 se 3 su 8 a 5") << 8 << 5 << 3 << 3 << 8 << 1 << false;
        QTest::newRow("3 se 3 su 12 a 6") << 12 << 6 << 3 << 3 << 15 << 1 << false;
        QTest::newRow("4 se 5 su 7") << 7 << 5 << 4 << 5 << 3 << 1 << false;
        QTest::newRow("2 se 2 su 7 a 3, giro 7") << 7 << 3 << 2 << 2 << 7 << 7 << true;
        QTest::newRow("2 se 2 su 13 a 4, giro 13") << 13 << 4 << 2 << 2 << 13 << 13 << true;
        QTest::newRow("3 se 3 su 8 a 4, giro 7") << 8 << 4 << 3 << 3 << 14 << 7 << true;
        QTest::newRow("2 se 2 su 9 a 3, giro 3") << 9 << 3 << 2 << 2 << 12 << 3 << true;
        QTest::newRow("3 se 3 su 8 a 5, giro 7") << 8 << 5 << 3 << 3 << 8 << 7 << false;
    }

    void costruzione() {
        QFETCH(int, N);
        QFETCH(int, K);
        QFETCH(int, t);
        QFETCH(int, m);
        QFETCH(int, migliore);
        QFETCH(int, giro);
        QFETCH(bool, simmetrico);
        Ricerca r;
        r.N = N;
        r.K = K;
        r.garanzia = {t, m, 1};
        r.blocchiIniziali = migliore * 2;
        r.blocchiObiettivo = migliore;
        r.seme = 7;
        // A symmetric search that cannot reach the goal spends its whole budget before going on
        // without the symmetry.
        r.mosseMassime = giro > 1 && !simmetrico ? 200'000 : 2'000'000;
        r.ciclo = giro;
        const auto a = Costruisci(r);
        QVERIFY(a);
        QCOMPARE(int(a->Blocchi.size()), migliore);
        QVERIFY(Verifica(*a, r.garanzia).Mantenuta());
        for (Insieme b : a->Blocchi)
            QCOMPARE(std::popcount(b), K);
        const auto b = Costruisci(r);
        QCOMPARE(b->Blocchi, a->Blocchi);
        if (!simmetrico)
            return;
        // One step of the turn maps every block onto a block of the system.
        const int girano = N / giro * giro;
        for (Insieme blocco : a->Blocchi) {
            Insieme girato = 0;
            for (int p = 0; p < N; ++p)
                if (blocco & (Insieme(1) << p))
                    girato |= Insieme(1) << (p < girano ? p - p % giro + (p % giro + 1) % giro : p);
            QVERIFY2(std::find(a->Blocchi.begin(), a->Blocchi.end(), girato) != a->Blocchi.end(),
                     InTesto(blocco).c_str());
        }
    }

    void fileRifiutati_data() {
        RigheFileRifiutati();
        QTest::newRow("vuota") << QByteArray::fromStdString(Record({})) << 10 << "empty";
    }
    void fileRifiutati() {
        QFETCH(QByteArray, byte);
        QFETCH(int, N);
        QFETCH(QString, messaggio);
        QTemporaryDir dir;
        const std::string percorso = (dir.path() + "/s.cmb").toStdString();
        std::ofstream(percorso, std::ios::binary) << byte.toStdString();
        try {
            LeggiSistema(percorso, N);
            QFAIL("the file was accepted");
        } catch (const ErroreFile& e) {
            QVERIFY2(QString(e.what()).contains(messaggio), e.what());
        }
    }

    // A system written and read back holds the same combinations, in the file's order.
    void leggiEScrivi() {
        QTemporaryDir dir;
        const std::string percorso = (dir.path() + "/8F5R.cmb").toStdString();
        Sistema s = OttoCinqueSei();
        std::reverse(s.Blocchi.begin(), s.Blocchi.end());
        ScriviSistema(percorso, s);
        const Sistema letto = LeggiSistema(percorso, 8);
        QCOMPARE(letto.K, 6);
        std::vector<Insieme> nelFile = s.Blocchi;
        OrdinaComeNelFile(nelFile);
        QCOMPARE(letto.Blocchi, nelFile);
        QVERIFY(Verifica(letto, {5, 6, 1}).Mantenuta());
    }

    // The tabu search keeps the size it is given. "3 if 3" with 5 of 14 numbers at its record
    // (43) needs between 300 and 1,000 steps with seed 1 and a wait of 5; the plane of 7 points
    // is reached at once, and no 6 triples cover every pair of 7 numbers. Weighing the uncovered
    // sets gets "4 if 4" with 6 of 12 numbers to its record of 41 within 10,000 steps, where the
    // plain search does not.
    void tabu_data() {
        QTest::addColumn<int>("N");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("obiettivo");
        QTest::addColumn<int>("passi");
        QTest::addColumn<int>("attesa");
        QTest::addColumn<bool>("pesata");
        QTest::addColumn<int>("trovati"); // 0: none
        QTest::newRow("3 se 3 su 14") << 14 << 5 << 3 << 43 << 1000 << 5 << false << 43;
        QTest::newRow("3 se 3 su 14, passi finiti") << 14 << 5 << 3 << 43 << 300 << 5 << false << 0;
        QTest::newRow("4 se 4 su 10") << 10 << 5 << 4 << 51 << 10000 << 5 << false << 51;
        QTest::newRow("piano di 7") << 7 << 3 << 2 << 7 << 100 << 5 << false << 7;
        QTest::newRow("piano di 7, senza attesa") << 7 << 3 << 2 << 7 << 100 << 0 << false << 7;
        QTest::newRow("piano di 7, uno in meno") << 7 << 3 << 2 << 6 << 20000 << 5 << false << 0;
        QTest::newRow("4 se 4 su 12 a 6") << 12 << 6 << 4 << 41 << 10000 << 5 << false << 0;
        QTest::newRow("4 se 4 su 12 a 6, pesata") << 12 << 6 << 4 << 41 << 10000 << 5 << true << 41;
    }
    void tabu() {
        QFETCH(int, N);
        QFETCH(int, K);
        QFETCH(int, t);
        QFETCH(int, obiettivo);
        QFETCH(int, passi);
        QFETCH(int, attesa);
        QFETCH(bool, pesata);
        QFETCH(int, trovati);
        Ricerca r = Copertura(N, K, t, obiettivo, static_cast<std::uint64_t>(passi));
        r.seme = pesata ? 2 : 1;
        const auto s = CostruisciConTabu(r, attesa, pesata);
        QCOMPARE(s ? int(s->Blocchi.size()) : 0, trovati);
        if (!s)
            return;
        QVERIFY(std::all_of(s->Blocchi.begin(), s->Blocchi.end(), [&](Insieme b) {
            return std::popcount(b) == K && b < (Insieme(1) << N);
        }));
        QVERIFY(Verifica(*s, r.garanzia).Mantenuta());
        QCOMPARE(Ordinati(CostruisciConTabu(r, attesa, pesata)->Blocchi), Ordinati(s->Blocchi));
    }

    // Going on from a larger covering: "3 if 3" with 6 of 15 numbers, from 36 combinations down
    // to the record of 31. The start's order does not change the search; short of its budget
    // it finds nothing; a start no larger than the goal stands as it is; a start within the goal
    // that leaves sets uncovered is filled up to the goal; a start over other numbers is refused.
    void tabuDaUnSistema() {
        Ricerca r = Copertura(15, 6, 3, 36, 100000);
        const auto partenza = CostruisciConTabu(r, 5);
        QVERIFY(partenza);
        QCOMPARE(partenza->Blocchi.size(), std::size_t(36));
        r.blocchiObiettivo = 31;
        const auto s = RiprendiConTabu(r, 5, *partenza);
        QVERIFY(s);
        QCOMPARE(s->Blocchi.size(), std::size_t(31));
        QVERIFY(Verifica(*s, r.garanzia).Mantenuta());
        Sistema mescolato = *partenza;
        std::shuffle(mescolato.Blocchi.begin(), mescolato.Blocchi.end(), std::mt19937(7));
        QCOMPARE(Ordinati(RiprendiConTabu(r, 5, mescolato)->Blocchi), Ordinati(s->Blocchi));
        r.mosseMassime = 300;
        QVERIFY(!RiprendiConTabu(r, 5, *partenza));
        r.blocchiObiettivo = 40;
        QCOMPARE(RiprendiConTabu(r, 5, *partenza)->Blocchi, partenza->Blocchi);
        Sistema corto = *partenza;
        corto.Blocchi.resize(30);
        r.blocchiObiettivo = 31;
        r.mosseMassime = 0;
        QVERIFY(!RiprendiConTabu(r, 5, corto));
        r.mosseMassime = 100000;
        const auto riempito = RiprendiConTabu(r, 5, corto);
        QVERIFY(riempito);
        QCOMPARE(riempito->Blocchi.size(), std::size_t(31));
        QVERIFY(Verifica(*riempito, r.garanzia).Mantenuta());
        r.N = 16;
        QVERIFY_THROWS_EXCEPTION(ErroreFile, RiprendiConTabu(r, 5, *partenza));
    }

    // The tabu search counts t-sets covered once: other guarantees are refused, and so are a
    // size of none, more t-sets than it can count and a decay without the weights.
    void tabuRifiutata_data() {
        QTest::addColumn<int>("N");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("volte");
        QTest::addColumn<int>("obiettivo");
        QTest::addColumn<bool>("pesata");
        QTest::addColumn<int>("attenua");
        QTest::newRow("5 se 6") << 8 << 6 << 5 << 6 << 1 << 4 << false << 0;
        QTest::newRow("due volte") << 8 << 4 << 2 << 2 << 2 << 20 << false << 0;
        QTest::newRow("nessuna combinazione") << 8 << 4 << 2 << 2 << 1 << 0 << false << 0;
        QTest::newRow("troppi insiemi") << 63 << 7 << 6 << 6 << 1 << 1000 << false << 0;
        QTest::newRow("attenua senza pesata") << 8 << 4 << 2 << 2 << 1 << 8 << false << 50;
    }
    void tabuRifiutata() {
        QFETCH(int, N);
        QFETCH(int, K);
        QFETCH(int, t);
        QFETCH(int, m);
        QFETCH(int, volte);
        QFETCH(int, obiettivo);
        QFETCH(bool, pesata);
        QFETCH(int, attenua);
        Ricerca r = Copertura(N, K, t, obiettivo, 1000);
        r.garanzia = {t, m, volte};
        QVERIFY_THROWS_EXCEPTION(ErroreFile, CostruisciConTabu(r, 5, pesata, attenua));
    }

    // A search told to stop ends there. The annealing gives back the best system it had covered
    // (what it told its observer), and the same seed with no stop goes on to a smaller one; a
    // stop before the first covering gives nothing. The tabu search stopped gives nothing. The
    // observer sees the size the search works at and what it leaves uncovered.
    void osservatore() {
        Ricerca r;
        r.N = 14;
        r.K = 6;
        r.garanzia = {3, 3, 1};
        r.blocchiIniziali = 60;
        r.blocchiObiettivo = 25;
        r.mosseMassime = 5'000'000;
        std::size_t migliore = 0;
        int chiamate = 0;
        bool scoperteViste = false;
        r.osserva = [&](const Andamento& a) {
            ++chiamate;
            scoperteViste |= a.scoperte > 0 && a.misura >= 25;
            migliore = a.migliore;
            return a.migliore == 0 || a.migliore > 40;
        };
        const auto fermato = Costruisci(r);
        QVERIFY(fermato);
        QCOMPARE(fermato->Blocchi.size(), migliore);
        QVERIFY(migliore > 0 && migliore <= 40);
        QVERIFY(Verifica(*fermato, r.garanzia).Mantenuta());
        QVERIFY(chiamate > 1);
        QVERIFY(scoperteViste);
        r.osserva = nullptr;
        const auto intero = Costruisci(r);
        QVERIFY(intero && intero->Blocchi.size() < fermato->Blocchi.size());
        r.osserva = [](const Andamento&) { return false; };
        QVERIFY(!Costruisci(r));

        Ricerca t = Copertura(14, 5, 3, 43, 1000);
        QVERIFY(CostruisciConTabu(t, 5));
        std::uint64_t scoperte = 0;
        std::size_t misura = 0, migliorePrima = 1;
        t.osserva = [&](const Andamento& a) {
            scoperte = a.scoperte;
            misura = a.misura;
            migliorePrima = a.migliore;
            return false; // stopped at its first report
        };
        QVERIFY(!CostruisciConTabu(t, 5));
        QVERIFY(scoperte > 0);                   // a random start leaves sets of three uncovered
        QCOMPARE(misura, std::size_t(43));       // the tabu search works at the size it is given
        QCOMPARE(migliorePrima, std::size_t(0)); // nothing covered yet
    }
};

QTEST_GUILESS_MAIN(TestRuota)
#include "tst_ruota.moc"
