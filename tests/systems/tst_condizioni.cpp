#include "support/Colonna.h"
#include "base/Lingua.h"
#include "systems/Condizioni.h"
#include "systems/CostoGiocata.h"

#include <QLocale>
#include <QtTest>
#include <algorithm>
#include <numeric>
#include <random>
#include <set>

namespace {

// The conditions as a player would check them by hand, one combination at a time.
bool AmmessaASemplice(const TColonna& colonna, const TCondizioni& c) {
    std::vector<int> numeri;
    for (quint8 n : colonna) {
        if (n == 0)
            break;
        numeri.push_back(n);
    }
    std::sort(numeri.begin(), numeri.end());
    auto dentro = [](const TIntervalloCondizione& i, int v) {
        return !i.Attiva || (v >= i.Minimo && v <= i.Massimo);
    };
    int somma = 0, dispari = 0, bassi = 0, fila = 0, piuLunga = 0;
    for (std::size_t i = 0; i < numeri.size(); ++i) {
        somma += numeri[i];
        dispari += numeri[i] % 2 == 1;
        bassi += numeri[i] <= c.NumeriDelGioco / 2;
        fila = i > 0 && numeri[i] == numeri[i - 1] + 1 ? fila + 1 : 1;
        piuLunga = std::max(piuLunga, fila);
    }
    if (!dentro(c.Somma, somma) || !dentro(c.Dispari, dispari) || !dentro(c.Bassi, bassi) ||
        !dentro(c.Consecutivi, piuLunga))
        return false;
    for (int d = 0; d <= 9; ++d) {
        // 1-9, 10-19, ... 80-89, and 90 alone
        const auto quanti = std::count_if(numeri.begin(), numeri.end(),
                                          [d](int n) { return d < 9 ? n / 10 == d : n >= 90; });
        if (c.PerDecina.Attiva && quanti > c.PerDecina.Massimo)
            return false;
    }
    for (int f = 0; f <= 9; ++f) {
        const auto quanti =
            std::count_if(numeri.begin(), numeri.end(), [f](int n) { return n % 10 == f; });
        if (c.StessaFinale.Attiva && quanti > c.StessaFinale.Massimo)
            return false;
    }
    for (const TGruppoNumeri& g : c.Gruppi) {
        const auto quanti = std::count_if(numeri.begin(), numeri.end(), [&g](int n) {
            return std::find(g.Numeri.begin(), g.Numeri.end(), n) != g.Numeri.end();
        });
        if (quanti < g.Minimo || quanti > g.Massimo)
            return false;
    }
    return true;
}

// A random play: combinations of K of the player's N numbers, in random order of places.
void GiocataACaso(std::mt19937& caso, int K, const std::vector<int>& giocatore, int quante,
                  TListaColonne& lista) {
    lista.Inizializza();
    for (int i = 0; i < quante; ++i) {
        std::vector<int> scelti = giocatore;
        std::shuffle(scelti.begin(), scelti.end(), caso);
        TColonna c{};
        for (int j = 0; j < K; ++j)
            c[std::size_t(j)] = static_cast<quint8>(scelti[std::size_t(j)]);
        lista.Aggiungi(c);
    }
}

TIntervalloCondizione Intervallo(int minimo, int massimo) {
    return {true, minimo, massimo};
}

} // namespace

Q_DECLARE_METATYPE(TCondizioni)

class TestCondizioni : public QObject {
    Q_OBJECT
private slots:
    // Each condition alone, at its edges, and all of them together, on random plays of the
    // three games, over numbers that cover every decade, 90 included.
    void comeIlFiltroSemplice_data() {
        QTest::addColumn<TCondizioni>("condizioni");
        TCondizioni c;
        QTest::newRow("nessuna") << c;
        c = {};
        c.Somma = Intervallo(150, 300);
        QTest::newRow("somma") << c;
        c.Somma = Intervallo(273, 273);
        QTest::newRow("somma esatta") << c;
        c = {};
        c.Dispari = Intervallo(3, 3);
        QTest::newRow("tre dispari") << c;
        c.Dispari = Intervallo(0, 0);
        QTest::newRow("nessun dispari") << c;
        c = {};
        c.Bassi = Intervallo(2, 4);
        QTest::newRow("bassi di 90") << c;
        c.NumeriDelGioco = 49; // low: 1 to 24
        QTest::newRow("bassi di 49") << c;
        c = {};
        c.Consecutivi = Intervallo(0, 2);
        QTest::newRow("non tre di fila") << c;
        c.Consecutivi = Intervallo(1, 1);
        QTest::newRow("nessuna coppia di fila") << c;
        c.Consecutivi = Intervallo(3, 10);
        QTest::newRow("almeno tre di fila") << c;
        c = {};
        c.PerDecina = {true, 2};
        QTest::newRow("due per decina") << c;
        c.PerDecina = {true, 1};
        QTest::newRow("una per decina") << c;
        c = {};
        c.StessaFinale = {true, 1};
        QTest::newRow("finali diverse") << c;
        c = {};
        c.Gruppi.push_back({QStringLiteral("caldi"), {3, 9, 10, 44, 45, 89, 90, 71}, 2, 8});
        QTest::newRow("almeno 2 di 8") << c;
        c.Gruppi.push_back({QStringLiteral("freddi"), {1, 2, 19, 20, 21}, 0, 1});
        QTest::newRow("due gruppi") << c;
        c.Gruppi.clear();
        for (int g = 0; g < TCondizioni::GruppiMassimi; ++g)
            c.Gruppi.push_back({QString::number(g), {g + 1, g + 30, 90 - g}, 0, g % 3});
        QTest::newRow("sedici gruppi") << c;
        c.Somma = Intervallo(100, 400);
        c.Dispari = Intervallo(1, 5);
        c.Bassi = Intervallo(1, 5);
        c.Consecutivi = Intervallo(1, 2);
        c.PerDecina = {true, 2};
        c.StessaFinale = {true, 2};
        QTest::newRow("tutte insieme") << c;
        c = {};
        c.Dispari = Intervallo(11, 12); // more than a combination can hold
        QTest::newRow("impossibile") << c;
    }
    void comeIlFiltroSemplice() {
        QFETCH(TCondizioni, condizioni);
        std::mt19937 caso(11);
        for (int K : {5, 6, 7}) {
            // 30 numbers with runs, every decade, 9 / 10 and 89 / 90 side by side.
            const std::vector<int> giocatore{1,  2,  3,  9,  10, 11, 19, 20, 21, 22,
                                             30, 33, 38, 44, 45, 46, 50, 57, 60, 61,
                                             67, 71, 72, 73, 79, 80, 81, 88, 89, 90};
            TListaColonne base;
            GiocataACaso(caso, K, giocatore, 3000, base);
            TListaColonne uscita;
            uscita.Inizializza();
            const qint64 ammesse = ApplicaCondizioni(base, condizioni, &uscita);
            std::vector<TColonna> attese;
            for (const TNodoColonna* n = base.Testa(); n; n = n->Successivo)
                if (AmmessaASemplice(n->Colonna, condizioni))
                    attese.push_back(n->Colonna);
            QCOMPARE(ammesse, qint64(attese.size()));
            QCOMPARE(uscita.Conteggio(), qint32(attese.size()));
            std::size_t i = 0;
            for (const TNodoColonna* n = uscita.Testa(); n; n = n->Successivo, ++i)
                QCOMPARE(n->Colonna, attese[i]); // the same ones, in the play's order
            QCOMPARE(ApplicaCondizioni(base, condizioni), ammesse);
        }
    }

    // Random conditions on random plays: the fast filter and the plain one never disagree.
    void condizioniACaso() {
        std::mt19937 caso(23);
        std::vector<int> tutti(90);
        std::iota(tutti.begin(), tutti.end(), 1);
        for (int prova = 0; prova < 300; ++prova) {
            const int K = 5 + prova % 3;
            std::shuffle(tutti.begin(), tutti.end(), caso);
            const std::vector<int> giocatore(tutti.begin(), tutti.begin() + 8 + prova % 40);
            TListaColonne base;
            GiocataACaso(caso, K, giocatore, 200, base);
            TCondizioni c;
            auto acaso = [&caso](int da, int a) {
                return std::uniform_int_distribution(da, a)(caso);
            };
            c.NumeriDelGioco = acaso(10, 90);
            auto forse = [&](TIntervalloCondizione& i, int massimo) {
                if (acaso(0, 2) == 0) {
                    const int a = acaso(0, massimo), b = acaso(0, massimo);
                    i = {true, std::min(a, b), std::max(a, b)};
                }
            };
            forse(c.Somma, 7 * 90);
            forse(c.Dispari, K);
            forse(c.Bassi, K);
            forse(c.Consecutivi, K);
            if (acaso(0, 2) == 0)
                c.PerDecina = {true, acaso(0, K)};
            if (acaso(0, 2) == 0)
                c.StessaFinale = {true, acaso(0, K)};
            for (int g = acaso(0, 3); g > 0; --g) {
                std::vector<int> numeri(giocatore.begin(), giocatore.begin() + acaso(1, 8));
                std::sort(numeri.begin(), numeri.end());
                const int a = acaso(0, K), b = acaso(0, K);
                c.Gruppi.push_back({QString(), numeri, std::min(a, b), std::max(a, b)});
            }
            qint64 attese = 0;
            for (const TNodoColonna* n = base.Testa(); n; n = n->Successivo)
                attese += AmmessaASemplice(n->Colonna, c);
            QCOMPARE(ApplicaCondizioni(base, c), attese);
        }
    }

    void misure_data() {
        QTest::addColumn<TColonna>("colonna");
        QTest::addColumn<int>("somma");
        QTest::addColumn<int>("dispari");
        QTest::addColumn<int>("bassi");
        QTest::addColumn<int>("consecutivi");
        QTest::addColumn<int>("decina");
        QTest::addColumn<int>("finale");
        QTest::newRow("sparsi") << ColonnaDi({3, 17, 29, 44, 61, 88}) << 242 << 4 << 4 << 1 << 1
                                << 1;
        QTest::newRow("fila di tre")
            << ColonnaDi({5, 6, 7, 40, 50, 60}) << 168 << 2 << 4 << 3 << 3 << 3;
        QTest::newRow("9 e 10 di fila, decine diverse")
            << ColonnaDi({9, 10, 11, 90, 89, 80}) << 289 << 3 << 3 << 3 << 2 << 3;
        QTest::newRow("non ordinata") << ColonnaDi({46, 45, 1}) << 92 << 2 << 2 << 2 << 2 << 1;
        QTest::newRow("vuota") << TColonna{} << 0 << 0 << 0 << 0 << 0 << 0;
    }
    void misure() {
        QFETCH(TColonna, colonna);
        const TMisureColonna m = MisuraColonna(colonna, 45);
        QTEST(m.Somma, "somma");
        QTEST(m.Dispari, "dispari");
        QTEST(m.Bassi, "bassi");
        QTEST(m.Consecutivi, "consecutivi");
        QTEST(m.MassimoDecina, "decina");
        QTEST(m.MassimoFinale, "finale");
    }

    void errori() {
        TCondizioni c;
        QVERIFY(ErroreCondizioni(c).isEmpty());
        c.Somma = {false, 300, 100}; // off: its values do not matter
        QVERIFY(ErroreCondizioni(c).isEmpty());
        c.Somma.Attiva = true;
        QVERIFY(!ErroreCondizioni(c).isEmpty());
        c = {};
        c.Gruppi.push_back({QStringLiteral("vuoto"), {}, 0, 1});
        QVERIFY(!ErroreCondizioni(c).isEmpty());
        c.Gruppi.back().Numeri = {4, 5};
        QVERIFY(ErroreCondizioni(c).isEmpty());
        c.Gruppi.back().Minimo = 2;
        c.Gruppi.back().Massimo = 1;
        QVERIFY(!ErroreCondizioni(c).isEmpty());
    }

    void costo_data() {
        QTest::addColumn<qint64>("combinazioni");
        QTest::addColumn<double>("prezzo");
        QTest::addColumn<double>("costo");
        QTest::newRow("un euro") << qint64(84) << 1.0 << 84.0;
        QTest::newRow("decimi") << qint64(3) << 0.1 << 0.3;
        QTest::newRow("al centesimo") << qint64(7) << 0.333 << 2.33;
        QTest::newRow("senza prezzo") << qint64(84) << 0.0 << 0.0;
        QTest::newRow("nessuna") << qint64(0) << 1.5 << 0.0;
        QTest::newRow("molte") << qint64(1'000'000) << 0.5 << 500000.0;
    }
    void costo() {
        QFETCH(qint64, combinazioni);
        QFETCH(double, prezzo);
        QFETCH(double, costo);
        QCOMPARE(CostoGiocata(combinazioni, prezzo), costo);
        const QString testo = TestoCosto(combinazioni, prezzo);
        QVERIFY(testo.startsWith(LocaleEdizione().toString(combinazioni) + u' '));
        // The amount in the system's currency, only where there is a price.
        QCOMPARE(testo.contains(QLocale::system().toCurrencyString(costo)), prezzo > 0);
    }
};

QTEST_GUILESS_MAIN(TestCondizioni)
#include "tst_condizioni.moc"
