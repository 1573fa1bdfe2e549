#include "systems/VerificaArchivio.h"

#include <QtTest>
#include <random>
#include <set>

namespace {

// Random draws of K different numbers of 1..90 on days in a row.
std::vector<TEstrazione> Archivio(int K, int quante, unsigned seme) {
    std::mt19937 caso(seme);
    std::vector<TEstrazione> estrazioni;
    QDate data(2015, 1, 3);
    for (int i = 0; i < quante; ++i, data = data.addDays(2)) {
        std::set<int> numeri;
        while (int(numeri.size()) < K)
            numeri.insert(int(caso() % 90) + 1);
        TEstrazione e;
        e.Data = data;
        for (int n : numeri)
            e.Numeri[std::size_t(e.Quanti++)] = static_cast<quint8>(n);
        estrazioni.push_back(e);
    }
    return estrazioni;
}

} // namespace

class TestVerificaArchivio : public QObject {
    Q_OBJECT
private slots:
    // Every count of the back-test against a count made number by number, on random plays and
    // archives of each kind of game; one combination holds a number twice, which counts once.
    void controForzaBruta_data() {
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("combinazioni");
        QTest::addColumn<int>("estrazioni");
        QTest::newRow("Pick 5") << 5 << 137 << 400;
        QTest::newRow("Pick 6") << 6 << 211 << 350;
        QTest::newRow("Pick 7") << 7 << 90 << 500;
        QTest::newRow("one combination") << 6 << 1 << 300;
        QTest::newRow("no draws") << 6 << 10 << 0;
    }
    void controForzaBruta() {
        QFETCH(int, K);
        QFETCH(int, combinazioni);
        QFETCH(int, estrazioni);
        std::mt19937 caso(K * 1000 + combinazioni);
        // A play on 20 numbers, of the player's; some combinations reach 89 and 90.
        TListaColonne lista;
        lista.Inizializza();
        std::vector<TColonna> colonne;
        for (int c = 0; c < combinazioni; ++c) {
            TColonna col{};
            std::set<int> usati;
            while (int(usati.size()) < K)
                usati.insert(c % 7 == 0 ? 70 + int(caso() % 21) : int(caso() % 90) + 1);
            int j = 0;
            for (int n : usati)
                col[std::size_t(j++)] = static_cast<quint8>(n);
            if (c == 3)
                col[1] = col[0]; // a number twice
            lista.Aggiungi(col);
            colonne.push_back(col);
        }
        const std::vector<TEstrazione> archivio = Archivio(K, estrazioni, 77u + unsigned(K));
        const TVerificaArchivio v = VerificaSuArchivio(lista, archivio, K);
        QCOMPARE(v.Estrazioni(), qint64(estrazioni));
        QCOMPARE(v.Combinazioni, qint64(combinazioni));

        std::array<qint64, TVerificaArchivio::Livelli> totali{};
        qint64 premiate = 0, serie = 0, serieMassima = 0;
        for (int d = 0; d < estrazioni; ++d) {
            std::array<qint32, TVerificaArchivio::Livelli> livelli{};
            int migliore = 0;
            for (const TColonna& col : colonne) {
                std::set<int> diversi;
                for (quint8 n : col)
                    if (n != 0)
                        diversi.insert(n);
                int presi = 0;
                for (int n : diversi)
                    for (int k = 0; k < archivio[std::size_t(d)].Quanti; ++k)
                        presi += archivio[std::size_t(d)].Numeri[std::size_t(k)] == n;
                ++livelli[std::size_t(presi)];
                migliore = std::max(migliore, presi);
            }
            QCOMPARE(v.PerLivello[std::size_t(d)], livelli);
            QCOMPARE(int(v.Migliore[std::size_t(d)]), migliore);
            for (std::size_t h = 0; h < livelli.size(); ++h)
                totali[h] += livelli[h];
            if (migliore >= 2) {
                ++premiate;
                serie = 0;
            } else {
                serieMassima = std::max(serieMassima, ++serie);
            }
        }
        QCOMPARE(v.Totali, totali);
        QCOMPARE(v.EstrazioniPremiate, premiate);
        QCOMPARE(v.SerieSenzaPremi, serieMassima);
        qint64 perMigliore = 0;
        for (qint64 n : v.EstrazioniPerMigliore)
            perMigliore += n;
        QCOMPARE(perMigliore, qint64(estrazioni));
    }

    // The longest run without a prize: a prize ends a run, a run still going at the last draw
    // counts too.
    void serieSenzaPremi_data() {
        QTest::addColumn<QString>("premi"); // one letter per draw: P a prize, . none
        QTest::addColumn<int>("serie");
        QTest::addColumn<int>("premiate");
        QTest::newRow("inside") << "P....P..P" << 4 << 3;
        QTest::newRow("at the end") << "P..P......" << 6 << 2;
        QTest::newRow("at the start") << "...P" << 3 << 1;
        QTest::newRow("never") << "PPP" << 0 << 3;
    }
    void serieSenzaPremi() {
        QFETCH(QString, premi);
        QFETCH(int, serie);
        QFETCH(int, premiate);
        std::vector<TEstrazione> archivio;
        for (int i = 0; i < premi.size(); ++i) {
            TEstrazione e;
            e.Data = QDate(2020, 1, 1).addDays(i);
            e.Quanti = 6;
            const int primo = premi[i] == u'P' ? 1 : 40; // 1 2 ... a prize of 2 for {1, 2}
            for (int k = 0; k < 6; ++k)
                e.Numeri[std::size_t(k)] = static_cast<quint8>(primo + k);
            archivio.push_back(e);
        }
        TListaColonne lista;
        lista.Inizializza();
        lista.Aggiungi(TColonna{1, 2, 30, 31, 32, 33});
        const TVerificaArchivio v = VerificaSuArchivio(lista, archivio, 6);
        QCOMPARE(v.SerieSenzaPremi, qint64(serie));
        QCOMPARE(v.EstrazioniPremiate, qint64(premiate));
    }

    // The statistics against a plain count over the draws, absences walked draw by draw.
    void statistiche_data() {
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("estrazioni");
        QTest::newRow("Pick 6, 500") << 6 << 500;
        QTest::newRow("Pick 5, 30") << 5 << 30;
        QTest::newRow("none") << 6 << 0;
    }
    void statistiche() {
        QFETCH(int, K);
        QFETCH(int, estrazioni);
        const std::vector<TEstrazione> archivio = Archivio(K, estrazioni, 11);
        const std::vector<TStatisticaNumero> s = StatisticheNumeri(archivio, K);
        QCOMPARE(s.size(), std::size_t(90));
        for (int n = 1; n <= 90; ++n) {
            qint64 uscite = 0, assenza = 0, massima = 0;
            for (const TEstrazione& e : archivio) {
                const bool uscito = std::find(e.Numeri.begin(), e.Numeri.begin() + e.Quanti, n) !=
                                    e.Numeri.begin() + e.Quanti;
                uscite += uscito;
                assenza = uscito ? 0 : assenza + 1;
                massima = std::max(massima, assenza);
            }
            const TStatisticaNumero& x = s[std::size_t(n - 1)];
            QCOMPARE(x.Numero, n);
            QCOMPARE(x.Uscite, uscite);
            QCOMPARE(x.RitardoAttuale, assenza);
            QCOMPARE(x.RitardoMassimo, massima);
            QCOMPARE(x.Frequenza, estrazioni ? double(uscite) / estrazioni : 0.0);
            QCOMPARE(x.FrequenzaAttesa, K / 90.0);
        }
    }
};

QTEST_GUILESS_MAIN(TestVerificaArchivio)
#include "tst_verifica_archivio.moc"
