#include "support/CartellaProva.h"
#include "systems/Catalogo.h"

#include <QtTest>

namespace {
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}
} // namespace

class TestCatalogo : public QObject {
    Q_OBJECT
private slots:
    void decodifica_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("byte"); // -1: no file
        QTest::addColumn<int>("numeri");
        QTest::addColumn<QString>("garanzia");
        QTest::addColumn<int>("combinazioni");
        // The worked examples: game 6, files of 840 bytes.
        QTest::newRow("10F5R") << "10F5R.cmb" << 6 << 840 << 10 << U("\"5\" con 6 numeri") << 84;
        QTest::newRow("10F5R2") << "10F5R2.cmb" << 6 << 840 << 10 << U("2 \"5\" con 6 numeri")
                                << 84;
        QTest::newRow("10F5R1") << "10F5R1.cmb" << 6 << 840 << 10 << U("\"5\" con 6 numeri") << 84;
        QTest::newRow("12F4B") << "12F4B.cmb" << 6 << 840 << 12 << U("\"4\" con 6 numeri") << 84;
        QTest::newRow("9F3T3") << "9F3T3.cmb" << 6 << 840 << 9 << U("3 \"3\" con 6 numeri") << 84;
        QTest::newRow("20F2G3") << "20F2G3.cmb" << 6 << 840 << 20 << U("\"3\" con 3 numeri") << 84;
        QTest::newRow("20F2G32") << "20F2G32.cmb" << 6 << 840 << 20 << U("2 \"3\" con 3 numeri")
                                 << 84;
        QTest::newRow("10f5r") << "10f5r.cmb" << 6 << 840 << 10 << U("\"5\" con 6 numeri") << 84;
        QTest::newRow("10F5X2") << "10F5X2.cmb" << 6 << 840 << 10 << U("2 ") << 84;
        QTest::newRow("100F5R") << "100F5R.cmb" << 6 << 840 << 0 << QString() << 84;
        QTest::newRow("AB") << "AB.cmb" << 6 << 840 << 0 << QString() << 84;
        QTest::newRow("1AF5R") << "1AF5R.cmb" << 6 << 840 << 0 << QString() << 0;
        // The game changes the guarantee of R, B and T, not of G.
        QTest::newRow("10F5R in Pick 5")
            << "10F5R.cmb" << 5 << 840 << 10 << U("\"4\" con 5 numeri") << 84;
        QTest::newRow("10F5R in Pick 7")
            << "10F5R.cmb" << 7 << 840 << 10 << U("\"6\" con 7 numeri") << 84;
        QTest::newRow("12F4B in Pick 7")
            << "12F4B.cmb" << 7 << 840 << 12 << U("\"5\" con 7 numeri") << 84;
        QTest::newRow("9F3T in Pick 5")
            << "9F3T.cmb" << 5 << 840 << 9 << U("\"2\" con 5 numeri") << 84;
        QTest::newRow("20F2G3 in Pick 5")
            << "20F2G3.cmb" << 5 << 840 << 20 << U("\"3\" con 3 numeri") << 84;
        // Edge cases.
        QTest::newRow("845 byte") << "10F5R.cmb" << 6 << 845 << 10 << U("\"5\" con 6 numeri") << 84;
        QTest::newRow("file vuoto") << "10F5R.cmb" << 6 << 0 << 10 << U("\"5\" con 6 numeri") << 0;
        QTest::newRow("due punti")
            << "10F5R.old.cmb" << 6 << 840 << 10 << U("\"5\" con 6 numeri") << 84;
        QTest::newRow("negativo") << "-1F5R.cmb" << 6 << 840 << -1 << U("\"5\" con 6 numeri") << 84;
        QTest::newRow("G con prefisso 1")
            << "20F2G31.cmb" << 6 << 840 << 20 << U("\"3\" con 3 numeri") << 84;
        QTest::newRow("niente dopo F") << "10F.cmb" << 6 << 840 << 10 << QString() << 84;
        QTest::newRow("niente tipo") << "10F5.cmb" << 6 << 840 << 10 << QString() << 84;
        QTest::newRow("G senza cifra") << "20F2G.cmb" << 6 << 840 << 20 << QString() << 84;
        QTest::newRow("F in prima posizione") << "F5R.cmb" << 6 << 840 << 0 << QString() << 84;
        QTest::newRow("blank prima del numero") << " 9F5R.cmb" << 6 << 840 << 0 << QString() << 0;
        QTest::newRow("senza estensione")
            << "8F5R" << 6 << 840 << 8 << U("\"5\" con 6 numeri") << 84;
        // A character outside the basic plane is one character of the name, never two halves.
        QTest::newRow("prefisso fuori dal piano di base")
            << U("10F5R😀.cmb") << 6 << 840 << 10 << U("😀 \"5\" con 6 numeri") << 84;
        QTest::newRow("cifra G fuori dal piano di base")
            << U("20F2G😀.cmb") << 6 << 840 << 20 << U("\"😀\" con 😀 numeri") << 84;
        QTest::newRow("G con prefisso fuori dal piano di base")
            << U("20F2G3😀.cmb") << 6 << 840 << 20 << U("😀 \"3\" con 3 numeri") << 84;
        QTest::newRow("dopo F fuori dal piano di base")
            << U("10F😀R2.cmb") << 6 << 840 << 10 << U("2 \"5\" con 6 numeri") << 84;
        QTest::newRow("prima di F fuori dal piano di base")
            << U("😀F5R.cmb") << 6 << 840 << 0 << QString() << 0;
        QTest::newRow("file mancante") << "10F5R.cmb" << 6 << -1 << 0 << QString() << 0;
    }
    void decodifica() {
        QFETCH(QString, nome);
        QFETCH(int, K);
        QFETCH(int, byte);
        QFETCH(int, numeri);
        QFETCH(QString, garanzia);
        QFETCH(int, combinazioni);
        TCartellaProva cartella;
        if (byte >= 0)
            cartella.Scrivi("Pick" + QString::number(K) + "/" + nome, QByteArray(byte, '\1'));
        const TCaratteristicheSistema c = DecodificaSistema(nome, K);
        QCOMPARE(c.Numeri, numeri);
        QCOMPARE(c.Garanzia, garanzia);
        QCOMPARE(c.NumCombinazioni, combinazioni);
    }

    void garanziaTradotta() {
        TCartellaProva cartella;
        cartella.Scrivi("language.txt", "\"con\"=\"with\"\r\n\"numeri\"=\"numbers\"\r\n");
        cartella.RicaricaLingua();
        cartella.Scrivi("Pick6/10F5R2.cmb", QByteArray(20, '\1'));
        QCOMPARE(DecodificaSistema("10F5R2.cmb", 6).Garanzia, U("2 \"5\" with 6 numbers"));
    }

    void elenco() {
        TCartellaProva cartella;
        for (const char* nome : {"9F5R.cmb", "10F5R.cmb", "10f4r.cmb", "abc.CMB", "x.txt", "cmb",
                                 ".nascosto.cmb", "Pick6.cmb.bak"})
            cartella.Scrivi(QStringLiteral("Pick6/") + nome, "0123456789");
        QDir().mkpath(cartella.Percorso("Pick6/cartella.cmb"));
        const std::optional<QStringList> elenco = ElencoSistemi(CartellaGioco(6));
        QVERIFY(elenco);
        QCOMPARE(*elenco, (QStringList{"10f4r.cmb", "10F5R.cmb", "9F5R.cmb", "abc.CMB"}));
    }
    void elencoCartellaVuotaEMancante() {
        TCartellaProva cartella;
        QDir().mkpath(cartella.Percorso("Pick5"));
        QCOMPARE(ElencoSistemi(CartellaGioco(5)), std::optional<QStringList>(QStringList{}));
        QCOMPARE(ElencoSistemi(CartellaGioco(7)), std::nullopt);
    }
    void cartelle() {
        TCartellaProva cartella;
        QCOMPARE(CartellaGioco(5), cartella.Percorso("Pick5"));
        QCOMPARE(CartellaSistemi(), cartella.Percorso("Systems"));
    }
};

QTEST_GUILESS_MAIN(TestCatalogo)
#include "tst_catalogo.moc"
