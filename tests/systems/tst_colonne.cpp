#include "base/ErroreProgramma.h"
#include "base/Lingua.h"
#include "support/CartellaProva.h"
#include "support/Colonna.h"
#include "support/DiscoPieno.h"
#include "support/DispositivoGuasto.h"
#include "support/RegistroAvvisi.h"
#include "systems/Colonne.h"
#include "systems/Combinazione.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QtTest>

Q_DECLARE_METATYPE(TColonna)

namespace {

TColonna C(std::initializer_list<int> valori) {
    return ColonnaDi(valori);
}

QList<TColonna> Elementi(const TListaColonne& lista) {
    QList<TColonna> elementi;
    for (const TNodoColonna* n = lista.Testa(); n; n = n->Successivo)
        elementi.append(n->Colonna);
    return elementi;
}

QByteArray Byte(std::initializer_list<TColonna> record) {
    QByteArray b;
    for (const TColonna& c : record)
        b.append(reinterpret_cast<const char*>(c.data()), 10);
    return b;
}

TCombinazione Giocatore(std::initializer_list<int> numeri) {
    TCombinazione c(static_cast<qint16>(numeri.size()));
    int p = 1;
    for (int n : numeri)
        c.ImpostaNumero(p++, static_cast<qint16>(n));
    return c;
}

} // namespace

class TestColonne : public QObject {
    Q_OBJECT
private slots:
    void funzioniDellaColonna_data() {
        QTest::addColumn<TColonna>("colonna");
        QTest::addColumn<int>("conta");
        QTest::addColumn<TColonna>("ordinata");
        QTest::addColumn<QString>("allineata");
        QTest::addColumn<QString>("semplice");
        QTest::newRow("sei numeri")
            << C({41, 3, 88, 12, 33, 25}) << 6 << C({3, 12, 25, 33, 41, 88}) << " 3 12 25 33 41 88 "
            << "3 12 25 33 41 88 ";
        QTest::newRow("vuota") << C({}) << 0 << C({}) << ""
                               << "";
        QTest::newRow("dieci numeri")
            << C({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}) << 10 << C({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
            << " 1  2  3  4  5  6  7  8  9 10"
            << "1 2 3 4 5 6 7 8 9 10";
        QTest::newRow("zero in mezzo") << C({9, 4, 0, 1, 2}) << 2 << C({4, 9, 0, 1, 2}) << " 4  9 "
                                       << "4 9 ";
        QTest::newRow("valori ripetuti e grandi")
            << C({255, 7, 255, 7}) << 4 << C({7, 7, 255, 255}) << " 7  7 255 255 "
            << "7 7 255 255 ";
    }
    void funzioniDellaColonna() {
        QFETCH(TColonna, colonna);
        QFETCH(int, conta);
        QFETCH(TColonna, ordinata);
        QFETCH(QString, allineata);
        QFETCH(QString, semplice);
        QCOMPARE(ContaNumeri(colonna), conta);
        OrdinaColonna(colonna);
        QCOMPARE(colonna, ordinata);
        QCOMPARE(ColonnaInTesto(colonna, true), allineata);
        QCOMPARE(ColonnaInTesto(colonna, false), semplice);
    }
    // Every arrangement of three values, for every length: the sort agrees with std::sort and
    // leaves the places after the first 0 alone.
    void ordinaColonnaEsaustivo() {
        for (int n = 1; n <= 10; ++n) {
            int casi = 1;
            for (int i = 0; i < n; ++i)
                casi *= 3;
            for (int caso = 0; caso < casi; ++caso) {
                TColonna c{};
                for (int i = 0, resto = caso; i < n; ++i, resto /= 3)
                    c[i] = static_cast<quint8>(resto % 3 == 2 ? 255 : resto % 3 + 1);
                if (n < 9)
                    c[9] = 77; // after the 0 at place n + 1: untouched
                TColonna atteso = c;
                std::sort(atteso.begin(), atteso.begin() + n);
                OrdinaColonna(c);
                QCOMPARE(c, atteso);
            }
        }
    }
    void contieneNumero() {
        QVERIFY(ContieneNumero(C({1, 2, 3, 4, 5, 6, 7, 8, 9}), 0));
        QVERIFY(!ContieneNumero(C({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 0));
        QVERIFY(ContieneNumero(C({1, 2, 0, 4}), 4)); // places after a 0 count too
        QVERIFY(!ContieneNumero(C({1, 2}), 3));
    }

    void listaAggiungiESvuota() {
        TListaColonne lista;
        QCOMPARE(lista.Conteggio(), 0);
        QVERIFY(!lista.Testa());
        // Across the boundary of a block of nodes.
        const int n = static_cast<int>(TListaColonne::NodiPerBlocco) + 3;
        for (int i = 0; i < n; ++i)
            lista.Aggiungi(C({i % 250 + 1}));
        QCOMPARE(lista.Conteggio(), n);
        int visti = 0;
        for (const TNodoColonna* nodo = lista.Testa(); nodo; nodo = nodo->Successivo) {
            QCOMPARE(nodo->Colonna[0], quint8(visti % 250 + 1));
            ++visti;
        }
        QCOMPARE(visti, n);
        QCOMPARE(lista.Coda()->Colonna[0], quint8((n - 1) % 250 + 1));
        lista.Svuota();
        QCOMPARE(lista.Conteggio(), 0);
        QVERIFY(!lista.Testa());
        lista.Aggiungi(C({5}));
        QCOMPARE(Elementi(lista), QList<TColonna>{C({5})});
    }

    // A list loaded from a file (its combinations in one allocation, the last block only as
    // long as it needs) and then grown one combination at a time: every place is reached the
    // same through Nodo, through Successivo and through the runs, the links go across every
    // block boundary, and the old last combination links to the first one added after it.
    void postiELegamiAttraversoIBlocchi_data() {
        QTest::addColumn<int>("caricate");
        QTest::addColumn<int>("aggiunte");
        const int b = static_cast<int>(TListaColonne::NodiPerBlocco);
        QTest::newRow("vuota") << 0 << 0;
        QTest::newRow("una caricata") << 1 << 0;
        QTest::newRow("un blocco meno una") << b - 1 << 0;
        QTest::newRow("un blocco esatto, poi una") << b << 1;
        QTest::newRow("un blocco e una, poi tre blocchi") << b + 1 << 3 * b;
        QTest::newRow("solo aggiunte, molte allocazioni") << 0 << 40 * b + 7;
        QTest::newRow("tre blocchi e cinque, poi cinquecento") << 3 * b + 5 << 500;
    }
    void postiELegamiAttraversoIBlocchi() {
        QFETCH(int, caricate);
        QFETCH(int, aggiunte);
        auto colonnaDi = [](int i) { return C({i % 90 + 1, i / 90 % 90 + 1, i / 8100 + 1}); };
        QByteArray file;
        for (int i = 0; i < caricate; ++i)
            file += Byte({colonnaDi(i)});
        QBuffer dispositivo(&file);
        QVERIFY(dispositivo.open(QIODevice::ReadOnly));
        TListaColonne lista;
        lista.CaricaDaFile(dispositivo);
        const TNodoColonna* codaCaricata = lista.Coda();
        for (int i = caricate; i < caricate + aggiunte; ++i) {
            lista.Aggiungi(colonnaDi(i));
            if (i == caricate && codaCaricata)
                QCOMPARE(static_cast<const TNodoColonna*>(codaCaricata->Successivo), lista.Coda());
        }
        const int n = caricate + aggiunte;
        QCOMPARE(lista.Conteggio(), n);
        QCOMPARE(lista.Testa(), lista.Nodo(0));
        QVERIFY(!lista.Nodo(-1));
        QVERIFY(!lista.Nodo(n));
        int i = 0;
        for (const TNodoColonna* nodo = lista.Testa(); nodo; nodo = nodo->Successivo, ++i) {
            QVERIFY(i < n);
            QCOMPARE(lista.Nodo(i), nodo);
            QCOMPARE(nodo->Colonna, colonnaDi(i));
            if (i == n - 1) {
                QCOMPARE(lista.Coda(), nodo);
                QVERIFY(!nodo->Successivo);
            }
        }
        QCOMPARE(i, n);
        int nelTratti = 0;
        lista.PerOgniTratto([&](const TNodoColonna* primo, qint32 quanti) {
            QVERIFY(quanti > 0);
            for (qint32 k = 0; k < quanti; ++k, ++nelTratti)
                QCOMPARE(&primo[k], lista.Nodo(nelTratti));
        });
        QCOMPARE(nelTratti, n);
    }

    // Two lists exchanged, one loaded from a file (one allocation, its last block short) and
    // one grown a combination at a time: each then holds the other's combinations at the
    // other's very nodes, whole, and grows on from there across its blocks' edges.
    void scambiaDueListe_data() {
        QTest::addColumn<int>("caricate");
        QTest::addColumn<int>("aggiunte");
        const int b = static_cast<int>(TListaColonne::NodiPerBlocco);
        QTest::newRow("due vuote") << 0 << 0;
        QTest::newRow("vuota e una") << 0 << 1;
        QTest::newRow("una e vuota") << 1 << 0;
        QTest::newRow("un blocco meno una e un blocco e una") << b - 1 << b + 1;
        QTest::newRow("un blocco esatto e due") << b << 2 * b;
        QTest::newRow("tre blocchi e cinque e vuota") << 3 * b + 5 << 0;
        QTest::newRow("una e molte allocazioni") << 1 << 40 * b + 7;
    }
    void scambiaDueListe() {
        QFETCH(int, caricate);
        QFETCH(int, aggiunte);
        const int b = static_cast<int>(TListaColonne::NodiPerBlocco);
        auto primaDi = [](int i) { return C({i % 90 + 1, i / 90 % 90 + 1, 1}); };
        auto secondaDi = [](int i) { return C({i % 90 + 1, i / 90 % 90 + 1, 2, 3}); };
        QByteArray file;
        for (int i = 0; i < caricate; ++i)
            file += Byte({primaDi(i)});
        QBuffer dispositivo(&file);
        QVERIFY(dispositivo.open(QIODevice::ReadOnly));
        TListaColonne prima;
        prima.CaricaDaFile(dispositivo);
        TListaColonne seconda;
        seconda.Inizializza();
        for (int i = 0; i < aggiunte; ++i)
            seconda.Aggiungi(secondaDi(i));
        const TNodoColonna* testaPrima = prima.Testa();
        const TNodoColonna* codaPrima = prima.Coda();
        const TNodoColonna* testaSeconda = seconda.Testa();
        const TNodoColonna* codaSeconda = seconda.Coda();

        prima.Scambia(seconda);
        QCOMPARE(prima.Testa(), testaSeconda);
        QCOMPARE(prima.Coda(), codaSeconda);
        QCOMPARE(seconda.Testa(), testaPrima);
        QCOMPARE(seconda.Coda(), codaPrima);

        // Each grows on by more than a block, then is read back whole, by walk and by place.
        for (int i = aggiunte; i < aggiunte + b + 2; ++i)
            prima.Aggiungi(secondaDi(i));
        for (int i = caricate; i < caricate + b + 2; ++i)
            seconda.Aggiungi(primaDi(i));
        auto controlla = [](const TListaColonne& lista, int n, auto colonnaDi) {
            QCOMPARE(lista.Conteggio(), n);
            int i = 0;
            for (const TNodoColonna* nodo = lista.Testa(); nodo; nodo = nodo->Successivo, ++i) {
                QVERIFY(i < n);
                QCOMPARE(nodo->Colonna, colonnaDi(i));
                QCOMPARE(lista.Nodo(i), nodo);
            }
            QCOMPARE(i, n);
            QCOMPARE(lista.Coda(), lista.Nodo(n - 1));
        };
        controlla(prima, aggiunte + b + 2, secondaDi);
        if (QTest::currentTestFailed())
            return;
        controlla(seconda, caricate + b + 2, primaDi);
        if (QTest::currentTestFailed())
            return;
        if (testaSeconda)
            QCOMPARE(prima.Testa(), testaSeconda);
        if (testaPrima)
            QCOMPARE(seconda.Testa(), testaPrima);

        // Exchanged back, and one of them emptied: the other keeps its own.
        prima.Scambia(seconda);
        seconda.Svuota();
        controlla(prima, caricate + b + 2, primaDi);
        QCOMPARE(seconda.Conteggio(), 0);
        QVERIFY(!seconda.Testa());
    }

    void caricaDaFile_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QList<TColonna>>("attese");
        QTest::newRow("vuoto") << QByteArray() << QList<TColonna>{};
        QTest::newRow("25 byte") << QByteArray("\1\2\3\4\5\6\7\x08\x09\x0a"
                                               "\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\x13\x14"
                                               "\x15\x16\x17\x18\x19")
                                 << QList<TColonna>{C({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
                                                    C({11, 12, 13, 14, 15, 16, 17, 18, 19, 20}),
                                                    C({21, 22, 23, 24, 25})};
    }
    void caricaDaFile() {
        QFETCH(QByteArray, file);
        QFETCH(QList<TColonna>, attese);
        TRegistroAvvisi avvisi;
        QBuffer dispositivo(&file);
        QVERIFY(dispositivo.open(QIODevice::ReadOnly));
        TListaColonne lista;
        lista.Aggiungi(C({99})); // replaced, not appended to
        lista.CaricaDaFile(dispositivo);
        QCOMPARE(Elementi(lista), attese);
        QCOMPARE(lista.Conteggio(), attese.size());
        QVERIFY(avvisi.Messaggi.isEmpty());
        QCOMPARE(avvisi.AttesePartite, 1);
        QCOMPARE(avvisi.AtteseAperte(), 0);
    }
    void caricaDallaPosizioneCorrente() {
        QByteArray dati = QByteArray(3, '\x50') + Byte({C({1, 2})});
        QBuffer dispositivo(&dati);
        QVERIFY(dispositivo.open(QIODevice::ReadOnly));
        dispositivo.seek(3);
        TListaColonne lista;
        lista.CaricaDaFile(dispositivo);
        QCOMPARE(Elementi(lista), QList<TColonna>{C({1, 2})});
    }
    void erroreDiLetturaSvuotaEAvvisa() {
        TCartellaProva cartella;
        cartella.Scrivi("language.txt", "\"Errore di Lettura sul File.\"=\"Read error.\"\r\n");
        cartella.RicaricaLingua();
        TRegistroAvvisi avvisi;
        // Fails after two and a half records, across the reads of the loader.
        TDispositivoGuasto dispositivo(QByteArray(100000, '\1'), 25);
        QVERIFY(dispositivo.open(QIODevice::ReadOnly));
        TListaColonne lista;
        lista.CaricaDaFile(dispositivo);
        QCOMPARE(lista.Conteggio(), 0);
        QVERIFY(!lista.Testa());
        QCOMPARE(avvisi.Messaggi, QStringList{"Read error."});
        QCOMPARE(avvisi.CursoreDuranteMessaggio, QList<int>{1}); // the cursor goes back after it
        QCOMPARE(avvisi.AtteseAperte(), 0);
    }

    void sviluppa() {
        TCartellaProva cartella;
        cartella.Scrivi("Pick6/10F5R.cmb", Byte({C({1, 2, 3, 4, 5, 6}), C({2, 5, 7, 8, 9, 10}),
                                                 C({10, 9, 1, 0, 4, 5}), C({3, 1})}));
        TListaColonne lista;
        lista.Inizializza();
        SviluppaSistema(cartella.Percorso("Pick6/10F5R.cmb"), lista,
                        Giocatore({7, 3, 45, 12, 90, 21, 33, 8, 60, 15}));
        QCOMPARE(Elementi(lista),
                 (QList<TColonna>{C({3, 7, 12, 21, 45, 90}), C({3, 8, 15, 33, 60, 90}),
                                  // only the places before the first 0 are mapped and sorted
                                  C({7, 15, 60, 0, 4, 5}), C({7, 45})}));
    }
    // A position outside 1..100 reads no place: it gives 0, which ends the combination.
    void posizioniFuoriDalleCento() {
        TCartellaProva cartella;
        cartella.Scrivi("s.cmb", Byte({C({2, 101, 1}), C({255, 1}), C({100, 1})}));
        TCombinazione numeri = Giocatore({40, 50});
        numeri.ImpostaNumero(100, 300); // low 8 bits: 44
        TListaColonne lista;
        SviluppaSistema(cartella.Percorso("s.cmb"), lista, numeri);
        QCOMPARE(Elementi(lista), (QList<TColonna>{C({50, 0, 40}), C({0, 40}), C({40, 44})}));
    }
    // Large random systems, in runs of equal sizes as real systems have them and with every
    // oddity mixed in (positions beyond 100 or the player's count, zeros, repeated numbers,
    // short and long records, a short last record), develop as the plain rule says.
    void sviluppoCasualeComeLaRegola_data() {
        QTest::addColumn<bool>("ampie");
        QTest::newRow("con le istruzioni ampie, dove ci sono") << true;
        QTest::newRow("senza") << false;
    }
    void sviluppoCasualeComeLaRegola() {
        QFETCH(bool, ampie);
        ImpostaIstruzioniAmpie(ampie);
        const auto ripristina = qScopeGuard([] { ImpostaIstruzioniAmpie(true); });
        TCartellaProva cartella;
        QRandomGenerator caso(11);
        QByteArray file;
        while (file.size() < 200000) {
            const int misura = int(caso.bounded(1, 11));
            const int quante = int(caso.bounded(1, 40));
            for (int r = 0; r < quante; ++r) {
                QByteArray record(10, '\0');
                for (int j = 0; j < misura; ++j)
                    record[j] =
                        char(caso.bounded(1000) < 995 ? caso.bounded(1, 91) : caso.bounded(256));
                file += record;
            }
        }
        file += QByteArray("\x05\x09\x01", 3);
        cartella.Scrivi("casuale.cmb", file);
        for (int prova = 0; prova < 3; ++prova) {
            TCombinazione numeri(90);
            for (int p = 1; p <= 100; ++p)
                numeri.ImpostaNumero(p, qint16(prova == 0 ? p : caso.bounded(-300, 300)));
            TListaColonne lista;
            SviluppaSistema(cartella.Percorso("casuale.cmb"), lista, numeri);
            QCOMPARE(lista.Conteggio(), int((file.size() + 9) / 10));
            const TNodoColonna* nodo = lista.Testa();
            for (qsizetype i = 0; i < file.size(); i += 10, nodo = nodo->Successivo) {
                TColonna atteso{};
                std::memcpy(atteso.data(), file.constData() + i,
                            size_t(std::min<qsizetype>(10, file.size() - i)));
                const int n = ContaNumeri(atteso);
                for (int j = 0; j < n; ++j)
                    atteso[j] = quint8(numeri.Numero(atteso[j]));
                // The places before the first 0, in order.
                for (int a = 1, m = ContaNumeri(atteso); a < m; ++a)
                    for (int b = a; b > 0 && atteso[b - 1] > atteso[b]; --b)
                        std::swap(atteso[b - 1], atteso[b]);
                QCOMPARE(nodo->Colonna, atteso);
            }
        }
    }
    void fileMancanteSollevaErroreELasciaLaLista() {
        TCartellaProva cartella;
        TListaColonne lista;
        lista.Aggiungi(C({1, 2, 3}));
        QVERIFY_THROWS_EXCEPTION(EErroreIO, SviluppaSistema(cartella.Percorso("Pick6/manca.cmb"),
                                                            lista, TCombinazione()));
        QCOMPARE(Elementi(lista), QList<TColonna>{C({1, 2, 3})});
    }

    void salvaComeTesto() {
        TCartellaProva cartella;
        TListaColonne lista;
        lista.Aggiungi(C({3, 12, 25, 33, 41, 88}));
        lista.Aggiungi(C({}));
        lista.Aggiungi(C({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
        const QString percorso = cartella.Percorso("uscita.txt");
        cartella.Scrivi("uscita.txt", "contenuto vecchio e piu' lungo del nuovo");
        lista.SalvaComeTesto(percorso);
        QCOMPARE(cartella.Leggi("uscita.txt"), QByteArray("  3 12 25 33 41 88 \r\n"
                                                          " \r\n"
                                                          "  1  2  3  4  5  6  7  8  9 10\r\n"));
        TListaColonne vuota;
        vuota.SalvaComeTesto(percorso);
        QCOMPARE(cartella.Leggi("uscita.txt"), QByteArray());
    }
    void salvaComeTestoInCartellaImpossibile() {
        TCartellaProva cartella;
        cartella.Scrivi("file", "x");
        TListaColonne lista;
        lista.Aggiungi(C({1}));
        QVERIFY_THROWS_EXCEPTION(EErroreIO,
                                 lista.SalvaComeTesto(cartella.Percorso("file/sotto.txt")));
    }
    void scritturaFallitaLasciaIlFileVecchio() {
        TCartellaProva cartella;
        const QByteArray vecchio("il file che c'era\r\n");
        cartella.Scrivi("uscita.txt", vecchio);
        TListaColonne lista;
        for (int i = 0; i < 2000; ++i)
            lista.Aggiungi(C({1, 2, 3, 4, 5, 6}));
        bool sollevato = false;
        try {
            TDiscoPieno pieno(4096); // the disk fills up part way
            lista.SalvaComeTesto(cartella.Percorso("uscita.txt"));
        } catch (const EErroreIO&) {
            sollevato = true;
        }
        QVERIFY(sollevato);
        QCOMPARE(cartella.Leggi("uscita.txt"), vecchio);
        QCOMPARE(QDir(cartella.Percorso()).entryList(QDir::Files), QStringList{"uscita.txt"});
    }
    void scritturaSuDispositivoGuasto() {
        TListaColonne lista;
        for (int i = 0; i < 10; ++i)
            lista.Aggiungi(C({1, 2, 3}));
        TDispositivoGuasto dispositivo(50);
        QVERIFY(dispositivo.open(QIODevice::WriteOnly));
        QVERIFY_THROWS_EXCEPTION(EErroreIO, lista.ScriviComeTesto(dispositivo));
    }
};

QTEST_GUILESS_MAIN(TestColonne)
#include "tst_colonne.moc"
