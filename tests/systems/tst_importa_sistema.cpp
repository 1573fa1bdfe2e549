// A wheel read from text: numbers mapped to positions in ascending order, positions taken as
// they stand, what the reader skips, each malformed line refused with its number and why, and
// the holes of a wheel counted exactly (against a count of every draw made here).
#include "base/ErroreProgramma.h"
#include "support/SistemaDiProva.h"
#include "systems/ImportaSistema.h"

#include <QtTest>
#include <algorithm>
#include <bit>
#include <random>

using namespace ruote;

namespace {

// The draws of m of the N positions that no combination meets in t or more, counted one by
// one.
quint64 BuchiContati(const Sistema& s, int t, int m) {
    quint64 buchi = 0;
    std::vector<int> scelti(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i)
        scelti[std::size_t(i)] = i;
    while (true) {
        Insieme estratti = 0;
        for (int p : scelti)
            estratti |= Insieme(1) << p;
        bool coperta = false;
        for (Insieme b : s.Blocchi)
            coperta = coperta || std::popcount(b & estratti) >= t;
        buchi += !coperta;
        int i = m - 1;
        while (i >= 0 && scelti[std::size_t(i)] == s.N - m + i)
            --i;
        if (i < 0)
            return buchi;
        ++scelti[std::size_t(i)];
        for (int j = i + 1; j < m; ++j)
            scelti[std::size_t(j)] = scelti[std::size_t(j - 1)] + 1;
    }
}

} // namespace

class TestImportaSistema : public QObject {
    Q_OBJECT
private slots:
    // Numbers as played stand for the positions of the numbers used, in ascending order,
    // whatever the separators; comments, blank lines and CR LF endings are skipped.
    void numeri() {
        const QByteArray testo = "# a friend's wheel\r\n"
                                 "  ; 3 lines\r\n"
                                 "\r\n"
                                 "07 12 33 45 88\r\n"
                                 "7,12,33,45,90\r\n"
                                 "\t3-12;33 45 88   \r\n";
        const TRuotaImportata r = LeggiRuotaDiTesto(testo, TContenutoRighe::Numeri);
        QCOMPARE(r.Numeri, (QList<int>{3, 7, 12, 33, 45, 88, 90}));
        QCOMPARE(r.Sistema.N, 7);
        QCOMPARE(r.Sistema.K, 5);
        QCOMPARE(r.Sistema.Blocchi, (std::vector<Insieme>{I({2, 3, 4, 5, 6}), I({2, 3, 4, 5, 7}),
                                                          I({1, 3, 4, 5, 6})}));
    }

    // Positions keep their places: a position no line uses below the highest one still counts
    // among the N.
    void posizioni() {
        const QByteArray testo = "1 2 3 4 5 6\n1 2 3 4 5 8\n";
        const TRuotaImportata r = LeggiRuotaDiTesto(testo, TContenutoRighe::Posizioni);
        QCOMPARE(r.Sistema.N, 8);
        QCOMPARE(r.Numeri, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        QCOMPARE(r.Sistema.Blocchi[1], I({1, 2, 3, 4, 5, 8}));
        // As numbers, the 7 nobody plays is no number of the system.
        QCOMPARE(LeggiRuotaDiTesto(testo, TContenutoRighe::Numeri).Sistema.N, 7);
    }

    // Each malformed line is refused with its number and why.
    void rifiuti_data() {
        QTest::addColumn<QByteArray>("testo");
        QTest::addColumn<bool>("posizioni");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("parola") << QByteArray("1 2 3 4 5 6\n1 2 x3 4 5 6\n") << false
                                << "Riga 2: «x3» non è un numero.";
        QTest::newRow("parola lunga") << QByteArray("1 2 3 4 5 abcdefghijklmnopq\n") << false
                                      << "Riga 1: «abcdefghijkl...» non è un numero.";
        QTest::newRow("byte nullo")
            << QByteArray("1 2 3 4 5 \0\n", 12) << false << "Riga 1: «?» non è un numero.";
        QTest::newRow("segno") << QByteArray("1 2 3 4 +5 6\n") << false
                               << "Riga 1: «+5» non è un numero.";
        QTest::newRow("zero") << QByteArray("1 2 3 4 5 6\n\n0 2 3 4 5 6\n") << false
                              << "Riga 3: il numero 0 non è tra 1 e 90.";
        QTest::newRow("oltre 90") << QByteArray("1 2 3 4 5 91\n") << false
                                  << "Riga 1: il numero 91 non è tra 1 e 90.";
        QTest::newRow("posizione oltre 63")
            << QByteArray("1 2 3 4 5 64\n") << true << "Riga 1: la posizione 64 non è tra 1 e 63.";
        QTest::newRow("ripetuto") << QByteArray("1 2 3 4 5 6\n1 2 3 3 5 6\n") << false
                                  << "Riga 2: il numero 3 è ripetuto.";
        QTest::newRow("quattro numeri") << QByteArray("# x\n1 2 3 4\n") << false
                                        << "Riga 2: 4 numeri; le combinazioni dei sistemi ne hanno "
                                           "5, 6 o 7.";
        QTest::newRow("otto numeri") << QByteArray("1 2 3 4 5 6 7 8\n") << false
                                     << "Riga 1: 8 numeri; le combinazioni dei sistemi ne hanno "
                                        "5, 6 o 7.";
        QTest::newRow("undici numeri")
            << QByteArray("1 2 3 4 5 6 7 8 9 10 11\n") << false << "Riga 1: più di 10 numeri.";
        QTest::newRow("misure diverse") << QByteArray("1 2 3 4 5 6\n\n1 2 3 4 5 6 7\n") << false
                                        << "Riga 3: 7 numeri, dove la riga 1 ne ha 6.";
        QTest::newRow("vuoto") << QByteArray("# nothing\n\n   \n") << false
                               << "Il file non contiene combinazioni.";
        QTest::newRow("troppo grande") << QByteArray(ByteMassimiRuota + 1, ' ') << false
                                       << "Il file è troppo grande per essere un sistema.";
    }
    void rifiuti() {
        QFETCH(QByteArray, testo);
        QFETCH(bool, posizioni);
        QFETCH(QString, messaggio);
        try {
            LeggiRuotaDiTesto(testo,
                              posizioni ? TContenutoRighe::Posizioni : TContenutoRighe::Numeri);
            QFAIL("accepted");
        } catch (const EErroreProgramma& e) {
            QCOMPARE(e.Messaggio(), messaggio);
        }
    }

    // A wheel of more numbers than a system takes, and one of more combinations than the reader
    // takes, are refused as a whole.
    void troppi() {
        QByteArray larga;
        for (int i = 0; i < 11; ++i)
            larga += QByteArray::number(i * 6 + 1) + ' ' + QByteArray::number(i * 6 + 2) + ' ' +
                     QByteArray::number(i * 6 + 3) + ' ' + QByteArray::number(i * 6 + 4) + ' ' +
                     QByteArray::number(i * 6 + 5) + ' ' + QByteArray::number(i * 6 + 6) + '\n';
        QVERIFY_THROWS_EXCEPTION(EErroreProgramma,
                                 LeggiRuotaDiTesto(larga, TContenutoRighe::Numeri));
        QByteArray lunga;
        for (int i = 0; i <= CombinazioniMassimeRuota; ++i)
            lunga += "1 2 3 4 5\n";
        try {
            LeggiRuotaDiTesto(lunga, TContenutoRighe::Numeri);
            QFAIL("accepted");
        } catch (const EErroreProgramma& e) {
            QCOMPARE(e.Messaggio(), QStringLiteral("Il file ha più di 100.000 combinazioni."));
        }
    }

    // Random wheels of numbers, read and proven: the holes the proof counts are the holes
    // counted draw by draw here, for coverings and lotto designs alike, and every hole it lists
    // is one.
    void buchiEsatti_data() {
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("combinazioni");
        QTest::addColumn<int>("N");
        QTest::newRow("3 se 6, poche") << 6 << 3 << 6 << 4 << 20;
        QTest::newRow("3 se 6, molte") << 6 << 3 << 6 << 12 << 20;
        QTest::newRow("3 se 3") << 6 << 3 << 3 << 30 << 14;
        QTest::newRow("4 se 5 a 5") << 5 << 4 << 5 << 40 << 14;
        QTest::newRow("4 se 7 a 7") << 7 << 4 << 7 << 10 << 20;
    }
    void buchiEsatti() {
        QFETCH(int, K);
        QFETCH(int, t);
        QFETCH(int, m);
        QFETCH(int, combinazioni);
        QFETCH(int, N);
        std::mt19937 caso(static_cast<unsigned>(K * 100 + t * 10 + m));
        // N numbers among 1..90, each line K of them.
        std::vector<int> numeri(90);
        std::iota(numeri.begin(), numeri.end(), 1);
        std::shuffle(numeri.begin(), numeri.end(), caso);
        numeri.resize(static_cast<std::size_t>(N));
        QByteArray testo;
        for (int c = 0; c < combinazioni; ++c) {
            std::shuffle(numeri.begin(), numeri.end(), caso);
            for (int i = 0; i < K; ++i)
                testo += QByteArray::number(numeri[std::size_t(i)]) + (i + 1 < K ? " " : "\n");
        }
        const TRuotaImportata r = LeggiRuotaDiTesto(testo, TContenutoRighe::Numeri);
        const Esito esito = Verifica(r.Sistema, {t, m, 1}, 10);
        QCOMPARE(esito.Buchi, BuchiContati(r.Sistema, t, m));
        QVERIFY(esito.Buchi > 0); // random lines leave holes
        for (Insieme buco : esito.Esempi)
            for (Insieme b : r.Sistema.Blocchi)
                QVERIFY(std::popcount(b & buco) < t);
    }
};

QTEST_GUILESS_MAIN(TestImportaSistema)
#include "tst_importa_sistema.moc"
