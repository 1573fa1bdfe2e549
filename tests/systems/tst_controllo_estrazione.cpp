#include "base/ErroreProgramma.h"
#include "support/CartellaProva.h"
#include "support/Colonna.h"
#include "support/GiocataDiProva.h"
#include "systems/AnalisiSistema.h"
#include "systems/Catalogo.h"
#include "systems/ControlloEstrazione.h"
#include "systems/FileGioco.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <set>

namespace {

TColonna C(std::initializer_list<int> valori) {
    return ColonnaDi(valori);
}

void Riempi(TListaColonne& lista, const std::vector<TColonna>& colonne) {
    lista.Inizializza();
    for (const TColonna& c : colonne)
        lista.Aggiungi(c);
}

// Every k-subset of 1..n as a system file's records.
QByteArray Integrale(int n, int k) {
    QByteArray file;
    for (int maschera = 0; maschera < (1 << n); ++maschera) {
        if (__builtin_popcount(unsigned(maschera)) != k)
            continue;
        QByteArray record(10, '\0');
        int i = 0;
        for (int p = 1; p <= n; ++p)
            if (maschera & (1 << (p - 1)))
                record[i++] = char(p);
        file += record;
    }
    return file;
}

const QList<int> Dieci{81, 82, 83, 84, 85, 86, 87, 88, 89, 90};

} // namespace

Q_DECLARE_METATYPE(std::vector<int>)
Q_DECLARE_METATYPE(std::vector<quint8>)

class TestControlloEstrazione : public QObject {
    Q_OBJECT
private slots:
    // A ten-number play and draws with known hits.
    void esiti_data() {
        QTest::addColumn<std::vector<int>>("estratti");
        QTest::addColumn<QList<qint64>>("perPremio"); // h = 0..6
        QTest::addColumn<QList<qint32>>("vincenti");
        QTest::addColumn<int>("giocatore");
        QTest::newRow("un 6, un 5, un 4")
            << std::vector<int>{3, 8, 15, 22, 29, 33} << QList<qint64>{0, 0, 1, 0, 1, 1, 1}
            << QList<qint32>{0, 1, 2, 3} << 6;
        QTest::newRow("nessun numero in comune")
            << std::vector<int>{1, 2, 4, 5, 6, 7} << QList<qint64>{4, 0, 0, 0, 0, 0, 0}
            << QList<qint32>{} << 0;
        QTest::newRow("un ambo") << std::vector<int>{3, 60, 70, 80, 85, 90}
                                 << QList<qint64>{0, 3, 1, 0, 0, 0, 0} << QList<qint32>{3} << 2;
    }
    void esiti() {
        QFETCH(std::vector<int>, estratti);
        QFETCH(QList<qint64>, perPremio);
        QFETCH(QList<qint32>, vincenti);
        QFETCH(int, giocatore);
        TListaColonne lista;
        Riempi(lista, {C({3, 8, 15, 22, 29, 33}), C({3, 8, 15, 22, 29, 41}),
                       C({3, 8, 15, 22, 47, 52}), C({3, 15, 47, 52, 60, 99})});
        TCombinazione numeri(10);
        const int mie[] = {3, 8, 15, 22, 29, 33, 41, 47, 52, 60};
        for (int p = 1; p <= 10; ++p)
            numeri.ImpostaNumero(p, qint16(mie[p - 1]));
        const TEsitoEstrazione esito = ControllaEstrazione(lista, estratti, numeri);
        for (int h = 0; h <= 6; ++h)
            QCOMPARE(esito.Combinazioni[std::size_t(h)], perPremio[h]);
        QCOMPARE(QList<qint32>(esito.Vincenti.begin(), esito.Vincenti.end()), vincenti);
        QCOMPARE(esito.NumeriGiocatoreEstratti, giocatore);
    }

    // A combination ends at its first empty place: what stands after it is not counted.
    void postiDopoLoZero() {
        TListaColonne lista;
        TColonna c = C({5, 6});
        c[3] = 7;
        c[4] = 8;
        Riempi(lista, {c});
        const TEsitoEstrazione esito =
            ControllaEstrazione(lista, {5, 6, 7, 8, 9, 10}, TCombinazione(0));
        QCOMPARE(esito.Combinazioni[2], qint64(1));
        QCOMPARE(esito.Migliore(), 2);
    }

    // A combination that holds a drawn number in more than one place (a system file that
    // repeats a position within a record) has taken that number once: it never holds more
    // numbers than were drawn.
    void numeroInPiuPostiContatoUnaVolta_data() {
        QTest::addColumn<QList<int>>("colonna");
        QTest::addColumn<std::vector<int>>("estratti");
        QTest::addColumn<int>("presi");
        QTest::newRow("un estratto due volte")
            << QList<int>{5, 5, 6, 7, 8, 9} << std::vector<int>{5, 6, 40, 41, 42, 43} << 2;
        QTest::newRow("dieci posti, un numero")
            << QList<int>{5, 5, 5, 5, 5, 5, 5, 5, 5, 5} << std::vector<int>{5, 1, 2, 3, 4, 6} << 1;
        QTest::newRow("due numeri a turno")
            << QList<int>{1, 2, 1, 2, 1, 2} << std::vector<int>{1, 2, 3, 4, 5, 6} << 2;
        QTest::newRow("ripetuto ma non estratto")
            << QList<int>{4, 4, 5, 9} << std::vector<int>{5, 9, 10, 11, 12, 13} << 2;
        QTest::newRow("tutti diversi")
            << QList<int>{1, 2, 3, 4, 5, 6} << std::vector<int>{1, 2, 3, 4, 5, 6} << 6;
    }
    void numeroInPiuPostiContatoUnaVolta() {
        QFETCH(QList<int>, colonna);
        QFETCH(std::vector<int>, estratti);
        QFETCH(int, presi);
        TColonna c{};
        for (qsizetype i = 0; i < colonna.size(); ++i)
            c[std::size_t(i)] = quint8(colonna[i]);
        QCOMPARE(NumeriPresi(c, SegnaEstratti(estratti)), presi);
        TListaColonne lista;
        Riempi(lista, {c});
        const TEsitoEstrazione esito = ControllaEstrazione(lista, estratti, TCombinazione(0), 1);
        QCOMPARE(esito.Combinazioni[std::size_t(presi)], qint64(1));
        QCOMPARE(esito.Migliore(), presi);
        QCOMPARE(esito.PresiVincenti, std::vector<quint8>{quint8(presi)});
    }

    // Random lists of every size around a run's and a block's edges, with repeated numbers,
    // zeros before later numbers, values from 128 up, draws of one to ten numbers (a number
    // drawn twice among them, values above 90 and 127) and every threshold, checked with and
    // without the wide instructions against a plain count of each combination.
    void comeUnConteggioSemplice_data() {
        QTest::addColumn<bool>("ampie");
        QTest::addColumn<std::vector<int>>("estratti");
        QTest::addColumn<int>("minimo");
        const std::vector<std::pair<const char*, std::vector<int>>> estrazioni{
            {"sei numeri", {3, 17, 29, 44, 61, 88}},
            {"uno", {7}},
            {"nessuno", {}},
            {"otto con un doppio e fuori scala", {1, 2, 2, 90, 0, -4, 300, 127, 128, 255, 5, 6}},
            {"nove", {1, 2, 3, 4, 5, 6, 7, 8, 9}},
            {"dieci alti", {200, 201, 202, 203, 204, 205, 206, 207, 208, 130}},
            {"otto tra 100 e 250", {100, 120, 127, 128, 129, 180, 240, 250}},
        };
        for (bool ampie : {true, false})
            for (const auto& [nome, estratti] : estrazioni)
                for (int minimo : {-1, 0, 2, 5, 11})
                    QTest::addRow("%s, %s, minimo %d", ampie ? "ampie" : "senza", nome, minimo)
                        << ampie << estratti << minimo;
    }
    void comeUnConteggioSemplice() {
        QFETCH(bool, ampie);
        QFETCH(std::vector<int>, estratti);
        QFETCH(int, minimo);
        ImpostaIstruzioniAmpie(ampie);
        const auto ripristina = qScopeGuard([] { ImpostaIstruzioniAmpie(true); });
        const std::set<int> estratto(estratti.begin(), estratti.end());
        QRandomGenerator caso(5);
        for (const int quante : {1, 3, 4, 5, 63, 64, 65, 407, 408, 409, 817, 3001}) {
            std::vector<TColonna> colonne;
            for (int i = 0; i < quante; ++i) {
                TColonna c{};
                const int misura = int(caso.bounded(0, 11));
                for (int j = 0; j < misura; ++j) {
                    const quint32 tipo = caso.bounded(100);
                    int v = int(caso.bounded(1, 91));
                    if (tipo < 4)
                        v = 0; // perhaps before more numbers
                    else if (tipo < 14)
                        v = int(caso.bounded(256));
                    else if (tipo < 30 && j > 0)
                        v = c[std::size_t(caso.bounded(j))];
                    else if (tipo < 60 && !estratti.empty())
                        v = estratti[std::size_t(caso.bounded(int(estratti.size())))];
                    c[std::size_t(j)] = quint8(v);
                }
                if (caso.bounded(4) == 0) // a drawn number in many places
                    c.fill(quint8(estratti.empty() ? 1 : std::clamp(estratti[0], 0, 255)));
                colonne.push_back(c);
            }
            TListaColonne lista;
            Riempi(lista, colonne);
            const TEsitoEstrazione esito =
                ControllaEstrazione(lista, estratti, TCombinazione(0), minimo);

            std::array<qint64, 11> conti{};
            std::vector<qint32> vincenti;
            std::vector<quint8> presiVincenti;
            for (int i = 0; i < quante; ++i) {
                std::set<int> presi;
                for (quint8 v : colonne[std::size_t(i)]) {
                    if (v == 0)
                        break;
                    if (estratto.count(v))
                        presi.insert(v);
                }
                ++conti[presi.size()];
                if (int(presi.size()) >= minimo) {
                    vincenti.push_back(i);
                    presiVincenti.push_back(quint8(presi.size()));
                }
            }
            QCOMPARE(esito.Combinazioni, conti);
            QCOMPARE(esito.Vincenti, vincenti);
            QCOMPARE(esito.PresiVincenti, presiVincenti);
            lista.Svuota();
        }
    }

    // The same through the development of a system file: a record that repeats a position,
    // and the player's numbers 3 and 259, which both develop to 3.
    void numeroRipetutoDalloSviluppo() {
        TCartellaProva cartella;
        cartella.Scrivi("Pick6/6F5R.cmb", QByteArray("\1\1\2\3\4\5\0\0\0\0"
                                                     "\1\2\3\4\5\6\0\0\0\0",
                                                     20));
        TCombinazione numeri(6);
        const int mie[] = {10, 20, 30, 40, 3, 259};
        for (int p = 1; p <= 6; ++p)
            numeri.ImpostaNumero(p, qint16(mie[p - 1]));
        TListaColonne lista;
        lista.Inizializza();
        SviluppaSistema(cartella.Percorso("Pick6/6F5R.cmb"), lista, numeri);
        const TEsitoEstrazione esito = ControllaEstrazione(lista, {10, 20, 30, 40, 3, 77}, numeri);
        // 10 10 20 30 40 3 holds five drawn numbers, 10 20 30 40 3 3 also five.
        QCOMPARE(esito.Combinazioni[5], qint64(2));
        QCOMPARE(esito.Combinazioni[6], qint64(0));
        QCOMPARE(esito.NumeriGiocatoreEstratti, 5);
        lista.Svuota();
    }

    // A play file for the draw check: its system only from the game's catalogue, by the name
    // the catalogue lists, and its numbers only as the number boxes would accept them.
    void giocataDaFile_data() {
        QTest::addColumn<int>("gioco");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<int>>("numeri");
        QTest::addColumn<int>("totale");
        QTest::addColumn<QString>("errore"); // empty: the play is taken
        const QString nonTrovato = QStringLiteral("Sistema non trovato.");
        const QString mancanti = QStringLiteral("Non sono stati inseriti tutti i numeri.");
        const QString nonValidi = QStringLiteral("Uno o più numeri inseriti non sono validi.");
        const QString ripetuti =
            QStringLiteral("Uno dei numeri è stato inserito più di una volta.");
        auto con = [](int posto, int valore) {
            QList<int> numeri = Dieci;
            numeri[posto - 1] = valore;
            return numeri;
        };
        QTest::newRow("valida") << 1 << "10F5R.cmb" << Dieci << 10 << QString();
        // The boxes show the numbers by place, whatever count the file states.
        QTest::newRow("conteggio diverso") << 1 << "10F5R.cmb" << Dieci << 3 << QString();
        QTest::newRow("fuori dal catalogo") << 1 << "../fuori.cmb" << Dieci << 10 << nonTrovato;
        QTest::newRow("un dispositivo")
            << 1 << QString("../").repeated(30) + "dev/zero" << Dieci << 10 << nonTrovato;
        QTest::newRow("percorso assoluto") << 1 << "/dev/zero" << Dieci << 10 << nonTrovato;
        QTest::newRow("in una sottocartella")
            << 1 << "sotto/10F5R.cmb" << Dieci << 10 << nonTrovato;
        QTest::newRow("un altro gioco per nome")
            << 1 << "../Pick5/10F5R.cmb" << Dieci << 10 << nonTrovato;
        QTest::newRow("maiuscole diverse") << 1 << "10f5r.cmb" << Dieci << 10 << nonTrovato;
        QTest::newRow("sistema non valido") << 1 << "AB.cmb" << Dieci << 10 << nonTrovato;
        QTest::newRow("nome vuoto") << 1 << "" << Dieci << 10 << nonTrovato;
        QTest::newRow("primo numero 0") << 1 << "10F5R.cmb" << con(1, 0) << 10 << mancanti;
        QTest::newRow("un numero negativo") << 1 << "10F5R.cmb" << con(4, -3) << 10 << mancanti;
        QTest::newRow("uno in meno") << 1 << "10F5R.cmb" << con(10, 0) << 9 << mancanti;
        QTest::newRow("sopra 90") << 1 << "10F5R.cmb" << con(2, 91) << 10 << nonValidi;
        QTest::newRow("sopra 255") << 1 << "10F5R.cmb" << con(1, 300) << 10 << nonValidi;
        QTest::newRow("uguale a un altro modulo 256")
            << 1 << "10F5R.cmb" << con(2, 81 + 256) << 10 << nonValidi;
        QTest::newRow("ripetuto") << 1 << "10F5R.cmb" << con(7, 81) << 10 << ripetuti;
        QTest::newRow("di un altro gioco")
            << 0 << "10F5R.cmb" << Dieci << 10
            << QStringLiteral("La giocata è di un altro tipo di sistemi.");
        QTest::newRow("gioco fuori dai tre")
            << 7 << "10F5R.cmb" << Dieci << 10
            << QStringLiteral("Errore durante il caricamento del file.");
    }
    void giocataDaFile() {
        QFETCH(int, gioco);
        QFETCH(QString, nome);
        QFETCH(QList<int>, numeri);
        QFETCH(int, totale);
        QFETCH(QString, errore);
        TCartellaProva cartella;
        const QByteArray sistema(10 * 4, '\1');
        for (const char* file : {"Pick6/10F5R.cmb", "Pick6/AB.cmb", "Pick6/sotto/10F5R.cmb",
                                 "Pick5/10F5R.cmb", "fuori.cmb"})
            cartella.Scrivi(file, sistema);
        cartella.Scrivi("giocata.Tnm", FileGiocata(nome, numeri, gioco, totale));
        QString motivo;
        try {
            const TGiocata letta = LeggiGiocata(cartella.Percorso("giocata.Tnm"), 6);
            QCOMPARE(letta.NomeSistema, nome);
            QCOMPARE(letta.Percorso, CartellaGioco(6) + "/10F5R.cmb");
            QCOMPARE(letta.Numeri.Totale, qint16(10));
            for (int p = 1; p <= 10; ++p)
                QCOMPARE(letta.Numeri.Numero(p), qint16(Dieci[p - 1]));
        } catch (const EErroreIO& e) {
            motivo = e.Messaggio();
        }
        QCOMPARE(motivo, errore);
    }

    // A file that ends before the numbers do is no play.
    void giocataCorta() {
        TCartellaProva cartella;
        cartella.Scrivi("Pick6/10F5R.cmb", QByteArray(40, '\1'));
        cartella.Scrivi("giocata.Tnm", FileGiocata("10F5R.cmb", Dieci, 1, 10).left(400));
        QVERIFY_THROWS_EXCEPTION(EErroreIO, LeggiGiocata(cartella.Percorso("giocata.Tnm"), 6));
        QVERIFY_THROWS_EXCEPTION(EErroreIO, LeggiGiocata(cartella.Percorso("nessuna.Tnm"), 6));
    }

    void garanzieDaiNomi_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("K");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("m");
        QTest::newRow("R") << "10F5R.cmb" << 6 << 5 << 6;
        QTest::newRow("B") << "12F4B.cmb" << 6 << 4 << 6;
        QTest::newRow("T Pick 7") << "20F4T.cmb" << 7 << 4 << 7;
        QTest::newRow("G3") << "16F3G3.cmb" << 6 << 3 << 3;
        QTest::newRow("minuscole") << "9f2g2.cmb" << 5 << 2 << 2;
        QTest::newRow("G senza cifra") << "20F2G.cmb" << 6 << 0 << 0;
        QTest::newRow("tipo sconosciuto") << "10F5X.cmb" << 6 << 0 << 0;
        QTest::newRow("nessuna F") << "sistema.cmb" << 6 << 0 << 0;
        QTest::newRow("carattere fuori dal piano di base")
            << QString::fromUtf8("10F😀R.cmb") << 6 << 5 << 6;
        QTest::newRow("G con cifra fuori dal piano di base")
            << QString::fromUtf8("16F3G😀.cmb") << 6 << 0 << 0;
    }
    void garanzieDaiNomi() {
        QFETCH(QString, nome);
        QFETCH(int, K);
        QFETCH(int, t);
        QFETCH(int, m);
        const std::optional<TGaranziaSistema> g = GaranziaDelSistema(nome, K);
        QCOMPARE(g.has_value(), m > 0);
        if (g) {
            QCOMPARE(g->t, t);
            QCOMPARE(g->m, m);
        }
    }

    // The full system of 7 numbers in Pick 6: any m of them drawn lie in some combination.
    void analisiDellIntegraleDi7() {
        TCartellaProva cartella;
        cartella.Scrivi("7F.cmb", Integrale(7, 6));
        const auto livelli = ContaLivelli(cartella.Percorso("7F.cmb"), 7);
        QVERIFY(livelli);
        const std::vector<TRigaAnalisi> righe = RigheAnalisi(*livelli, 0);
        QCOMPARE(righe.size(), std::size_t(7));
        for (const TRigaAnalisi& r : righe) {
            QCOMPARE(r.PremioMinimo, r.Estratti);
            QCOMPARE(r.PremioMedio, double(r.Estratti));
            for (int h = 0; h <= r.Estratti; ++h)
                QCOMPARE(r.Almeno[std::size_t(h)], 1.0);
        }
    }

    // One combination of 1..6 in 7 numbers, worked out by hand: with 6 drawn, one draw in
    // seven gives 6 and the other six give 5; with 1 drawn, six in seven give 1.
    void analisiDiUnaSolaCombinazione() {
        TCartellaProva cartella;
        cartella.Scrivi("7F5R.cmb", QByteArray("\1\2\3\4\5\6\0\0\0\0", 10));
        const std::vector<TRigaAnalisi> righe =
            RigheAnalisi(*ContaLivelli(cartella.Percorso("7F5R.cmb"), 7), 1);
        QCOMPARE(righe.front().Estratti, 1);
        QCOMPARE(righe.front().PremioMinimo, 0);
        QCOMPARE(righe.front().PremioMedio, 6.0 / 7);
        QCOMPARE(righe.front().Almeno[1], 6.0 / 7);
        const TRigaAnalisi& sei = righe.back();
        QCOMPARE(sei.Estratti, 6);
        QCOMPARE(sei.PremioMinimo, 5);
        QCOMPARE(sei.PremioMedio, 36.0 / 7);
        QCOMPARE(sei.Almeno[5], 1.0);
        QCOMPARE(sei.Almeno[6], 1.0 / 7);
    }

    // The count stops when asked, and gives nothing; a file that is no system is an error.
    void analisiFermataEFileGuasto() {
        TCartellaProva cartella;
        cartella.Scrivi("20F.cmb", Integrale(20, 6).left(10 * 50));
        int chiamate = 0;
        const auto fermata = ContaLivelli(cartella.Percorso("20F.cmb"), 20,
                                          [&](std::uint64_t fatte, std::uint64_t tutte) {
                                              ++chiamate;
                                              return fatte < tutte / 4;
                                          });
        QVERIFY(!fermata);
        QVERIFY(chiamate >= 1);
        cartella.Scrivi("rotto.cmb", QByteArray(15, '\1'));
        QVERIFY_THROWS_EXCEPTION(EErroreIO, ContaLivelli(cartella.Percorso("rotto.cmb"), 10));
    }
};

QTEST_GUILESS_MAIN(TestControlloEstrazione)
#include "tst_controllo_estrazione.moc"
