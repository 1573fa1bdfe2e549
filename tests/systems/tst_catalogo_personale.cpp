// The player's own systems: their names by the catalogue's grammar, saved apart from the shipped
// catalogue, listed after it and decoded like it, removed; and a name that leads elsewhere leads
// nowhere.
#include "base/ErroreProgramma.h"
#include "support/CartellaProva.h"
#include "support/SistemaDiProva.h"
#include "systems/Catalogo.h"
#include "systems/CatalogoPersonale.h"
#include "systems/FileGioco.h"

#include <QtTest>

using namespace ruote;

class TestCatalogoPersonale : public QObject {
    Q_OBJECT
private slots:
    // The grammar's names: R, B, T for K-1, K-2, K-3 if K; G and its digit for t if t. Other
    // guarantees have none.
    void nomi_data() {
        QTest::addColumn<int>("N");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("m");
        QTest::addColumn<QString>("nome");
        QTest::newRow("R") << 23 << 5 << 4 << 5 << "23F4R.cmb";
        QTest::newRow("B") << 12 << 6 << 4 << 6 << "12F4B.cmb";
        QTest::newRow("T") << 20 << 6 << 3 << 6 << "20F3T.cmb";
        QTest::newRow("T di Pick 7") << 20 << 7 << 4 << 7 << "20F4T.cmb";
        QTest::newRow("G") << 31 << 6 << 3 << 3 << "31F3G3.cmb";
        QTest::newRow("G pieno") << 9 << 6 << 6 << 6 << "9F6G6.cmb";
        QTest::newRow("2 se 6") << 20 << 6 << 2 << 6 << "";
        QTest::newRow("3 se 5 in Pick 6") << 20 << 6 << 3 << 5 << "";
        QTest::newRow("3 se 7 in Pick 6") << 20 << 6 << 3 << 7 << "";
        QTest::newRow("m sotto t") << 20 << 6 << 4 << 3 << "";
        QTest::newRow("N di tre cifre") << 100 << 6 << 3 << 3 << "";
    }
    void nomi() {
        QFETCH(int, N);
        QFETCH(int, K);
        QFETCH(int, t);
        QFETCH(int, m);
        QFETCH(QString, nome);
        QCOMPARE(NomeDelSistema(N, K, t, m).value_or(QString()), nome);
        if (nome.isEmpty())
            return;
        // The catalogue reads back what the name says.
        const std::optional<TGaranziaSistema> g = GaranziaDelSistema(nome, K);
        QVERIFY(g);
        QCOMPARE(g->t, t);
        QCOMPARE(g->m, m);
    }

    // Saved into a folder of their own among the user's data (a portable copy's program
    // folder), listed after the shipped systems of the same game, decoded from their own file,
    // and gone once removed. A shipped system of the same name stays apart.
    void salvaElencaElimina() {
        TCartellaProva cartella;
        cartella.Scrivi("Pick6/20F3T.cmb", QByteArray(100, '\1'));
        cartella.Scrivi("Pick6/9F5R.cmb", QByteArray(70, '\1'));
        QCOMPARE(*ElencoCatalogo(6), (QStringList{"20F3T.cmb", "9F5R.cmb"}));
        const Sistema s{
            8, 6, {I({1, 2, 3, 4, 5, 6}), I({3, 4, 5, 6, 7, 8}), I({1, 2, 5, 6, 7, 8})}};
        const QString voce = SalvaSistemaPersonale(s, 6, QStringLiteral("20F3T.cmb"));
        QCOMPARE(voce, QStringLiteral("MieiSistemi/20F3T.cmb"));
        QVERIFY(VocePersonale(voce));
        QCOMPARE(NomeDellaVoce(voce), QStringLiteral("20F3T.cmb"));
        QCOMPARE(CartellaPersonale(6), cartella.Percorso("MieiSistemi/Pick6"));
        SalvaSistemaPersonale(s, 6, QStringLiteral("8F4B.cmb"));
        QCOMPARE(*ElencoCatalogo(6), (QStringList{"20F3T.cmb", "9F5R.cmb", "MieiSistemi/20F3T.cmb",
                                                  "MieiSistemi/8F4B.cmb"}));
        QVERIFY(!ElencoCatalogo(5)); // no shipped folder: no catalogue
        // The file holds the combinations as records, in the file's order.
        const QByteArray byte = cartella.Leggi("MieiSistemi/Pick6/20F3T.cmb");
        QCOMPARE(byte.size(), 30);
        QCOMPARE(byte.left(10), QByteArray("\1\2\3\4\5\6\0\0\0\0", 10));
        QCOMPARE(byte.mid(10, 10), QByteArray("\1\2\5\6\7\x08\0\0\0\0", 10));
        const TCaratteristicheSistema mio = DecodificaSistema(voce, 6);
        QCOMPARE(mio.Numeri, 20);
        QCOMPARE(mio.NumCombinazioni, 3);
        QCOMPARE(DecodificaSistema(QStringLiteral("20F3T.cmb"), 6).NumCombinazioni, 10);
        QCOMPARE(GaranziaDelSistema(voce, 6)->t, 3);

        QVERIFY(EliminaSistemaPersonale(voce, 6));
        QVERIFY(!EliminaSistemaPersonale(voce, 6));
        QVERIFY(!EliminaSistemaPersonale(QStringLiteral("20F3T.cmb"), 6)); // not his
        QVERIFY(QFile::exists(cartella.Percorso("Pick6/20F3T.cmb")));
        QCOMPARE(*ElencoCatalogo(6),
                 (QStringList{"20F3T.cmb", "9F5R.cmb", "MieiSistemi/8F4B.cmb"}));
    }

    // A save that cannot be written says so in the program's words, and leaves nothing.
    void salvataggioFallito() {
        TCartellaProva cartella;
        // A plain file where the folder of his systems should be.
        cartella.Scrivi("MieiSistemi", "x");
        try {
            SalvaSistemaPersonale(Sistema{6, 5, {I({1, 2, 3, 4, 5})}}, 5,
                                  QStringLiteral("6F4R.cmb"));
            QFAIL("saved");
        } catch (const EErroreIO& e) {
            QVERIFY2(e.Messaggio().startsWith(u"Impossibile salvare il sistema"),
                     qPrintable(e.Messaggio()));
        }
    }

    // A name that is not a plain file name (as a play file may hold) has no file.
    void percorsi_data() {
        QTest::addColumn<QString>("voce");
        QTest::addColumn<bool>("valida");
        QTest::newRow("fornito") << "10F5R.cmb" << true;
        QTest::newRow("mio") << "MieiSistemi/10F5R.cmb" << true;
        QTest::newRow("risale") << "../10F5R.cmb" << false;
        QTest::newRow("mio che risale") << "MieiSistemi/../Pick5/10F5R.cmb" << false;
        QTest::newRow("barra rovescia") << "MieiSistemi/..\\x.cmb" << false;
        QTest::newRow("vuoto") << "MieiSistemi/" << false;
    }
    void percorsi() {
        QFETCH(QString, voce);
        QFETCH(bool, valida);
        TCartellaProva cartella;
        QCOMPARE(!PercorsoVoce(voce, 6).isEmpty(), valida);
        if (valida)
            QVERIFY(PercorsoVoce(voce, 6).startsWith(cartella.Percorso()));
    }
};

QTEST_GUILESS_MAIN(TestCatalogoPersonale)
#include "tst_catalogo_personale.moc"
