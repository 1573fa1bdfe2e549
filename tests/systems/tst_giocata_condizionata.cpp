#include "base/Lingua.h"
#include "support/Colonna.h"
#include "systems/FileGioco.h"
#include "systems/GiocataCondizionata.h"

#include <QBuffer>
#include <QtTest>
#include <algorithm>
#include <random>

namespace {

// Where the fields stand, as docs/giocata-condizionata.md gives them.
constexpr int PostoVersione = 8, PostoK = 12, PostoFissi = 16, PostoNome = 20, PostoNumeri = 276,
              PostoLunghezzaCondizioni = 478, PostoCondizioni = 482;

const std::vector<int> Giocatore{7, 3, 45, 12, 90, 21, 33, 8, 60, 15, 1, 88};

TGiocataCondizionata Giocata() {
    TGiocataCondizionata g;
    g.K = 6;
    g.Fissi = 1; // the 7
    g.NomeSistema = QStringLiteral("11F4R.cmb");
    g.Numeri = TCombinazione(static_cast<qint16>(Giocatore.size()));
    for (std::size_t p = 0; p < Giocatore.size(); ++p)
        g.Numeri.ImpostaNumero(int(p) + 1, static_cast<qint16>(Giocatore[p]));
    g.Numeri.ImpostaNumero(80, -4); // beyond the count: kept as it stands
    g.Condizioni.NumeriDelGioco = 90;
    g.Condizioni.Somma = {true, 120, 260};
    g.Condizioni.Dispari = {false, 1, 4};
    g.Condizioni.Consecutivi = {true, 1, 2};
    g.Condizioni.PerDecina = {true, 2};
    g.Condizioni.Gruppi.push_back({QString::fromUtf8("Più caldi"), {3, 12, 45, 90}, 1, 3});
    g.Condizioni.Gruppi.push_back({QString(), {8, 88}, 0, 1});
    return g;
}

void Colonne(TListaColonne& lista, int quante) {
    std::mt19937 caso(3);
    lista.Inizializza();
    for (int i = 0; i < quante; ++i) {
        std::vector<int> altri(Giocatore.begin() + 1, Giocatore.end());
        std::shuffle(altri.begin(), altri.end(), caso);
        std::vector<int> numeri{7};
        numeri.insert(numeri.end(), altri.begin(), altri.begin() + 5);
        std::sort(numeri.begin(), numeri.end());
        TColonna c{};
        std::copy(numeri.begin(), numeri.end(), c.begin());
        lista.Aggiungi(c);
    }
}

QByteArray FileValido(int combinazioni = 40) {
    TListaColonne lista;
    Colonne(lista, combinazioni);
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    if (!ScriviGiocataCondizionata(file, Giocata(), lista))
        qFatal("write");
    return file.data();
}

template <class T> void Metti(QByteArray& b, qsizetype posto, T valore) {
    std::memcpy(b.data() + posto, &valore, sizeof(T)); // the test runs on little-endian machines
}
template <class T> T Prendi(const QByteArray& b, qsizetype posto) {
    T valore;
    std::memcpy(&valore, b.constData() + posto, sizeof(T));
    return valore;
}

int LunghezzaCondizioni(const QByteArray& b) {
    return static_cast<int>(Prendi<quint32>(b, PostoLunghezzaCondizioni));
}
qsizetype PostoConteggio(const QByteArray& b) {
    return PostoCondizioni + LunghezzaCondizioni(b);
}
qsizetype PostoColonna(const QByteArray& b, int i) {
    return PostoConteggio(b) + 4 + 10 * i;
}

} // namespace

class TestGiocataCondizionata : public QObject {
    Q_OBJECT
private slots:
    void andataERitorno() {
        TListaColonne lista;
        Colonne(lista, 1000);
        const TGiocataCondizionata scritta = Giocata();
        QBuffer file;
        file.open(QIODevice::ReadWrite);
        QVERIFY(ScriviGiocataCondizionata(file, scritta, lista));
        const QByteArray b = file.data();
        QCOMPARE(b.left(8), QByteArray("TNMCOND\x1a"));
        QVERIFY(HaFirmaGiocataCondizionata(b));
        QCOMPARE(Prendi<quint32>(b, PostoVersione), quint32(1));
        QCOMPARE(Prendi<qint32>(b, PostoK), 6);
        QCOMPARE(Prendi<qint32>(b, PostoFissi), 1);
        QCOMPARE(b.mid(PostoNome, 10), QByteArray("\x09"
                                                  "11F4R.cmb"));
        QCOMPARE(Prendi<qint16>(b, PostoNumeri), qint16(12));
        QCOMPARE(Prendi<qint16>(b, PostoNumeri + 2), qint16(7));
        // the conditions: 27 bytes and each group's name, numbers, least and most
        QCOMPARE(LunghezzaCondizioni(b), 27 + (1 + 9 + 1 + 4 + 2) + (1 + 0 + 1 + 2 + 2));
        QCOMPARE(Prendi<quint32>(b, PostoConteggio(b)), quint32(1000));
        QCOMPARE(b.size(), PostoColonna(b, 1000));
        QCOMPARE(b.mid(PostoColonna(b, 0), 10),
                 QByteArray(reinterpret_cast<const char*>(lista.Testa()->Colonna.data()), 10));

        file.seek(0);
        TGiocataCondizionata letta;
        TListaColonne riletta;
        riletta.Inizializza();
        const std::optional<QString> errore = LeggiGiocataCondizionata(file, letta, riletta);
        QVERIFY2(!errore, qPrintable(errore.value_or(QString())));
        QCOMPARE(letta.K, scritta.K);
        QCOMPARE(letta.Fissi, scritta.Fissi);
        QCOMPARE(letta.NomeSistema, scritta.NomeSistema);
        QCOMPARE(letta.Numeri.Totale, scritta.Numeri.Totale);
        QCOMPARE(letta.Numeri.Numeri, scritta.Numeri.Numeri);
        QVERIFY(letta.Condizioni == scritta.Condizioni);
        QCOMPARE(InVettore(riletta), InVettore(lista));
    }

    void senzaCondizioniNeCombinazioni() {
        TGiocataCondizionata g;
        g.K = 5;
        g.Numeri = TCombinazione(5);
        for (int p = 1; p <= 5; ++p)
            g.Numeri.ImpostaNumero(p, static_cast<qint16>(p));
        TListaColonne vuota;
        vuota.Inizializza();
        QBuffer file;
        file.open(QIODevice::ReadWrite);
        QVERIFY(ScriviGiocataCondizionata(file, g, vuota));
        file.seek(0);
        TGiocataCondizionata letta;
        TListaColonne colonne;
        colonne.Inizializza();
        colonne.Aggiungi(ColonnaDi({1, 2, 3, 4, 5})); // replaced by the file's none
        QVERIFY(!LeggiGiocataCondizionata(file, letta, colonne));
        QVERIFY(letta.Condizioni.Nessuna());
        QCOMPARE(colonne.Conteggio(), 0);
    }

    // Every damaged form is refused with its reason, and what the caller held stays as it was.
    void danneggiati_data() {
        QTest::addColumn<QByteArray>("byte");
        QTest::addColumn<QString>("messaggio");
        const QString nonGiocata = QString::fromUtf8("Il file non è una giocata di Tornamatica.");
        const QString danneggiata = QString::fromUtf8("Il file della giocata è danneggiato.");
        const QString recente = QString::fromUtf8(
            "La giocata è stata scritta da una versione più recente del programma.");
        const QString numeri = QStringLiteral("La giocata contiene numeri non validi.");
        const QByteArray buono = FileValido();
        QByteArray b;

        QTest::newRow("vuoto") << QByteArray() << nonGiocata;
        QTest::newRow("corto nella firma") << buono.left(5) << nonGiocata;
        b = buono;
        b[3] = 'X';
        QTest::newRow("firma sbagliata") << b << nonGiocata;
        {
            TDatiGioco tnm;
            tnm.Versione = 100;
            QBuffer f;
            f.open(QIODevice::WriteOnly);
            ScriviDatiGioco(f, tnm);
            QVERIFY(!HaFirmaGiocataCondizionata(f.data()));
            QTest::newRow("file di gioco del programma") << f.data() << nonGiocata;
        }
        QTest::newRow("corto nella versione") << buono.left(10) << danneggiata;
        b = buono;
        Metti<quint32>(b, PostoVersione, 2);
        QTest::newRow("versione successiva") << b << recente;
        Metti<quint32>(b, PostoVersione, 0);
        QTest::newRow("versione zero") << b << danneggiata;
        QTest::newRow("corto nella testata") << buono.left(300) << danneggiata;
        QTest::newRow("corto prima delle condizioni")
            << buono.left(PostoCondizioni + 3) << danneggiata;
        b = buono;
        Metti<qint32>(b, PostoK, 8);
        QTest::newRow("K oltre 7") << b << danneggiata;
        b = buono;
        Metti<qint32>(b, PostoFissi, 2);
        QTest::newRow("due fissi in Pick 6") << b << danneggiata;
        Metti<qint32>(b, PostoFissi, -1);
        QTest::newRow("fissi negativi") << b << danneggiata;
        b = buono;
        Metti<quint32>(b, PostoLunghezzaCondizioni, 0xFFFFFFF0u);
        QTest::newRow("condizioni oltre il file") << b << danneggiata;
        b = buono;
        Metti<quint32>(b, PostoLunghezzaCondizioni, quint32(LunghezzaCondizioni(buono) + 1));
        QTest::newRow("condizioni di un byte più lunghe") << b << danneggiata;
        b = buono;
        Metti<quint32>(b, PostoLunghezzaCondizioni, quint32(LunghezzaCondizioni(buono) - 1));
        QTest::newRow("condizioni di un byte più corte") << b << danneggiata;
        b = buono;
        b[PostoCondizioni + 26] = char(17); // groups
        QTest::newRow("troppi gruppi") << b << danneggiata;
        b = buono;
        b[PostoCondizioni + 27] = char(41); // the first group's name
        QTest::newRow("nome di gruppo troppo lungo") << b << danneggiata;
        b = buono;
        Metti<quint32>(b, PostoConteggio(buono), 41);
        QTest::newRow("una combinazione in più del file") << b << danneggiata;
        Metti<quint32>(b, PostoConteggio(buono), 39);
        QTest::newRow("una combinazione in meno del file") << b << danneggiata;
        Metti<quint32>(b, PostoConteggio(buono), 0xFFFFFFFFu);
        QTest::newRow("conteggio enorme") << b << danneggiata;
        QTest::newRow("un byte in più") << buono + '\0' << danneggiata;
        QTest::newRow("tagliato in una combinazione")
            << buono.left(buono.size() - 3) << danneggiata;

        b = buono;
        Metti<qint16>(b, PostoNumeri + 2 + 2 * 4, 91);
        QTest::newRow("numero del giocatore 91") << b << numeri;
        Metti<qint16>(b, PostoNumeri + 2 + 2 * 4, 0);
        QTest::newRow("numero del giocatore 0") << b << numeri;
        Metti<qint16>(b, PostoNumeri + 2 + 2 * 4, 45);
        QTest::newRow("numero del giocatore ripetuto") << b << numeri;
        b = buono;
        Metti<qint16>(b, PostoNumeri, 5);
        QTest::newRow("meno numeri di K") << b << numeri;
        Metti<qint16>(b, PostoNumeri, 91);
        QTest::newRow("più di 90 numeri") << b << numeri;
        b = buono;
        b[PostoCondizioni + 2] = char(2); // the sum's "on"
        QTest::newRow("condizione né accesa né spenta") << b << numeri;
        b = buono;
        Metti<quint16>(b, PostoCondizioni + 3, 300); // the sum from 300 to 260
        QTest::newRow("minimo sopra il massimo") << b << numeri;
        b = buono;
        b[PostoCondizioni + 27 + 1 + 9 + 1] = char(2); // the first group's first number
        QTest::newRow("gruppo con un numero non del giocatore") << b << numeri;

        auto colonna = [&](int i, std::initializer_list<int> valori) {
            QByteArray c = buono;
            const TColonna nuova = ColonnaDi(valori);
            std::memcpy(c.data() + PostoColonna(buono, i), nuova.data(), 10);
            return c;
        };
        QTest::newRow("combinazione con 91") << colonna(5, {3, 7, 8, 12, 15, 91}) << numeri;
        QTest::newRow("combinazione con un numero non del giocatore")
            << colonna(0, {3, 7, 8, 12, 15, 16}) << numeri;
        QTest::newRow("combinazione non in ordine") << colonna(39, {3, 8, 7, 12, 15, 21}) << numeri;
        QTest::newRow("combinazione ripete un numero")
            << colonna(2, {3, 7, 7, 12, 15, 21}) << numeri;
        QTest::newRow("combinazione senza il fisso")
            << colonna(1, {3, 8, 12, 15, 21, 33}) << numeri;
        QTest::newRow("combinazione di 5") << colonna(1, {3, 7, 8, 12, 15}) << danneggiata;
        QTest::newRow("combinazione di 7") << colonna(1, {3, 7, 8, 12, 15, 21, 33}) << danneggiata;
    }
    void danneggiati() {
        QFETCH(QByteArray, byte);
        QFETCH(QString, messaggio);
        QBuffer file(&byte);
        file.open(QIODevice::ReadOnly);
        TGiocataCondizionata giocata;
        giocata.NomeSistema = QStringLiteral("prima");
        giocata.Condizioni.Dispari = {true, 2, 3};
        TListaColonne colonne;
        colonne.Inizializza();
        colonne.Aggiungi(ColonnaDi({1, 2, 3, 4, 5, 6}));
        const std::optional<QString> errore = LeggiGiocataCondizionata(file, giocata, colonne);
        QVERIFY(errore);
        QCOMPARE(*errore, messaggio);
        QCOMPARE(giocata.NomeSistema, QStringLiteral("prima"));
        QCOMPARE(giocata.Condizioni.Dispari, (TIntervalloCondizione{true, 2, 3}));
        QCOMPARE(InVettore(colonne), std::vector<TColonna>{ColonnaDi({1, 2, 3, 4, 5, 6})});
    }
};

QTEST_GUILESS_MAIN(TestGiocataCondizionata)
#include "tst_giocata_condizionata.moc"
