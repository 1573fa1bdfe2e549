#include "support/CartellaProva.h"
#include "support/Colonna.h"
#include "systems/Catalogo.h"
#include "systems/NumeriFissi.h"
#include "wheels/Ruota.h"

#include <QtTest>
#include <algorithm>
#include <numeric>
#include <random>

namespace {

QString CatalogoFornito(int K) {
    return QStringLiteral(CARTELLA_SORGENTI "/data/Pick%1").arg(K);
}

// N different numbers from 1 to 90 in a random order.
TCombinazione NumeriACaso(std::mt19937& caso, int N) {
    std::vector<int> tutti(90);
    std::iota(tutti.begin(), tutti.end(), 1);
    std::shuffle(tutti.begin(), tutti.end(), caso);
    TCombinazione numeri(static_cast<qint16>(N));
    for (int p = 1; p <= N; ++p)
        numeri.ImpostaNumero(p, static_cast<qint16>(tutti[std::size_t(p - 1)]));
    return numeri;
}

// Every system of the catalogue of K - k numbers, with its count of numbers.
std::vector<std::pair<QString, int>> SistemiCheServono(int K, int fissi) {
    std::vector<std::pair<QString, int>> sistemi;
    const QStringList nomi = ElencoSistemi(CatalogoFornito(GiocoDelSistema(K, fissi))).value();
    for (const QString& nome : nomi)
        sistemi.emplace_back(nome, nome.left(nome.indexOf(u'F')).toInt());
    return sistemi;
}

} // namespace

class TestNumeriFissi : public QObject {
    Q_OBJECT
private slots:
    void quantiFissi() {
        QCOMPARE(FissiMassimi(5), 0);
        QCOMPARE(FissiMassimi(6), 1);
        QCOMPARE(FissiMassimi(7), 2);
        QCOMPARE(GiocoDelSistema(6, 1), 5);
        QCOMPARE(GiocoDelSistema(7, 2), 5);
        QCOMPARE(GiocoDelSistema(7, 1), 6);
    }

    // The three plays with keys on every system that fits them: each combination holds the
    // keys, and without them it is the smaller system developed onto the other numbers, in
    // the same order; and what the name of the smaller system guarantees holds for the play
    // with its keys drawn, proven over every draw of the other numbers.
    void comeLaDefinizione_data() {
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("fissi");
        QTest::newRow("Pick 6, un fisso (Pick 5)") << 6 << 1;
        QTest::newRow("Pick 7, un fisso (Pick 6)") << 7 << 1;
        QTest::newRow("Pick 7, due fissi (Pick 5)") << 7 << 2;
    }
    void comeLaDefinizione() {
        QFETCH(int, K);
        QFETCH(int, fissi);
        TCartellaProva cartella; // the catalogue's guarantees read from the names alone
        std::mt19937 caso(static_cast<unsigned>(K * 10 + fissi));
        const auto sistemi = SistemiCheServono(K, fissi);
        QVERIFY(sistemi.size() >= 100);
        for (const auto& [nome, numeriSistema] : sistemi) {
            const QString percorso = CatalogoFornito(GiocoDelSistema(K, fissi)) + u'/' + nome;
            const TCombinazione numeri = NumeriACaso(caso, numeriSistema + fissi);
            TListaColonne conFissi;
            conFissi.Inizializza();
            SviluppaConFissi(percorso, conFissi, numeri, fissi);

            TCombinazione altri(static_cast<qint16>(numeriSistema));
            for (int p = 1; p <= numeriSistema; ++p)
                altri.ImpostaNumero(p, numeri.Numero(p + fissi));
            TListaColonne senza;
            senza.Inizializza();
            SviluppaSistema(percorso, senza, altri);
            const std::vector<TColonna> attese = InVettore(senza);
            const std::vector<TColonna> avute = InVettore(conFissi);
            QCOMPARE(avute.size(), attese.size());

            // The other numbers as positions, for the proof.
            ruote::Sistema ridotto;
            ridotto.N = numeriSistema;
            ridotto.K = K - fissi;
            for (std::size_t i = 0; i < avute.size(); ++i) {
                const TColonna& c = avute[i];
                QCOMPARE(ContaNumeri(c), K);
                QVERIFY(std::is_sorted(c.begin(), c.begin() + K));
                std::vector<int> resto;
                for (int j = 0; j < K; ++j) {
                    const bool chiave =
                        std::find(numeri.Numeri.begin(), numeri.Numeri.begin() + fissi,
                                  c[std::size_t(j)]) != numeri.Numeri.begin() + fissi;
                    if (!chiave)
                        resto.push_back(c[std::size_t(j)]);
                }
                QCOMPARE(int(resto.size()), K - fissi); // every key is in it, once
                std::vector<int> atteso(attese[i].begin(), attese[i].begin() + (K - fissi));
                QCOMPARE(resto, atteso);
                ruote::Insieme blocco = 0;
                for (int n : resto)
                    for (int p = 1; p <= numeriSistema; ++p)
                        if (altri.Numero(p) == n)
                            blocco |= ruote::Insieme(1) << (p - 1);
                ridotto.Blocchi.push_back(blocco);
            }

            const std::optional<TGaranziaSistema> piccola =
                GaranziaDelSistema(nome, GiocoDelSistema(K, fissi));
            const std::optional<TGaranziaSistema> conChiavi = GaranziaConFissi(nome, K, fissi);
            QVERIFY2(piccola && conChiavi, qPrintable(nome));
            QCOMPARE(conChiavi->t, piccola->t + fissi);
            QCOMPARE(conChiavi->m, piccola->m + fissi);
            const ruote::Esito esito = ruote::Verifica(ridotto, {piccola->t, piccola->m, 1});
            QVERIFY2(esito.Mantenuta(), qPrintable(nome));
        }
    }

    void senzaFissiComeIlSistema() {
        std::mt19937 caso(5);
        const TCombinazione numeri = NumeriACaso(caso, 10);
        const QString percorso = CatalogoFornito(6) + QStringLiteral("/10F5R.cmb");
        TListaColonne a, b;
        a.Inizializza();
        b.Inizializza();
        SviluppaConFissi(percorso, a, numeri, 0);
        SviluppaSistema(percorso, b, numeri);
        QCOMPARE(InVettore(a), InVettore(b));
    }

    void testi_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("fissi");
        QTest::addColumn<QString>("griglia");
        QTest::addColumn<QString>("frase");
        QTest::newRow("Pick 6, un fisso") << "10F4R.cmb" << 6 << 1 << "\"5\" se 6, fisso estratto"
                                          << "\"5\" se 6, con il numero fisso estratto";
        QTest::newRow("Pick 7, due fissi") << "10F3B.cmb" << 7 << 2 << "\"5\" se 7, fissi estratti"
                                           << "\"5\" se 7, con i 2 numeri fissi estratti";
        QTest::newRow("Pick 7, un fisso, G")
            << "12F3G3.cmb" << 7 << 1 << "\"4\" se 4, fisso estratto"
            << "\"4\" se 4, con il numero fisso estratto";
        QTest::newRow("prefisso") << "10F4R2.cmb" << 6 << 1 << "2 \"5\" se 6, fisso estratto"
                                  << "2 \"5\" se 6, con il numero fisso estratto";
        QTest::newRow("senza fissi") << "10F5R.cmb" << 6 << 0 << "\"5\" con 6 numeri"
                                     << "\"5\" se 6";
        QTest::newRow("nessuna garanzia") << "10F4X.cmb" << 6 << 1 << ""
                                          << "";
    }
    void testi() {
        QFETCH(QString, nome);
        QFETCH(int, K);
        QFETCH(int, fissi);
        TCartellaProva cartella;
        cartella.Scrivi(QStringLiteral("Pick%1/").arg(K - fissi) + nome, QByteArray(840, '\1'));
        QTEST(TestoGrigliaConFissi(nome, K, fissi), "griglia");
        QTEST(TestoGaranziaConFissi(nome, K, fissi), "frase");
    }
};

QTEST_GUILESS_MAIN(TestNumeriFissi)
#include "tst_numeri_fissi.moc"
