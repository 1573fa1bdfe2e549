#include "base/Lingua.h"
#include "base/Testi.h"
#include "support/CartellaProva.h"

#include <QtTest>

namespace {
QString U(const char* utf8) {
    return QString::fromUtf8(utf8);
}
} // namespace

class TestLingua : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SvuotaLingua(); }

    void senzaFileTuttoInItaliano() {
        TCartellaProva cartella;
        QCOMPARE(RigheLingua(), 0);
        QCOMPARE(Traduci("Esci"), QStringLiteral("Esci"));
    }

    // A text the table translates into itself is found; one it lacks is not.
    void cercaTraduzione() {
        TCartellaProva cartella;
        cartella.Scrivi("language.txt", "\"Comb.\"=\"Comb.\"\r\n\"Esci\"=\"\"\r\n");
        cartella.RicaricaLingua();
        QCOMPARE(CercaTraduzione("Comb."), std::optional<QString>(QStringLiteral("Comb.")));
        QCOMPARE(CercaTraduzione("esci"), std::optional<QString>(QString()));
        QCOMPARE(CercaTraduzione("Chiudi"), std::nullopt);
        QCOMPARE(Traduci("Chiudi"), QStringLiteral("Chiudi"));
    }

    void ricerca_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("atteso");
        QTest::newRow("semplice") << QByteArray("\"Esci\"=\"Exit\"\r\n") << "Esci"
                                  << "Exit";
        QTest::newRow("vince la prima, a-z senza maiuscole")
            << QByteArray("\"Esci\"=\"Exit\"\r\n\"esci\"=\"Quit\"\r\n") << "Esci"
            << "Exit";
        QTest::newRow("minuscola trova la maiuscola")
            << QByteArray("\"Numeri\"=\"Numbers\"\r\n") << "numeri"
            << "Numbers";
        QTest::newRow("accentata maiuscola non coincide")
            << QByteArray("\"Il file esiste gi\xc0. Vuoi sovrascriverlo ?\"=\"Overwrite?\"\r\n")
            << U("Il file esiste già. Vuoi sovrascriverlo ?")
            << U("Il file esiste già. Vuoi sovrascriverlo ?");
        QTest::newRow("accentata uguale coincide")
            << QByteArray("\"Il file esiste gi\xe0. Vuoi sovrascriverlo ?\"=\"Overwrite?\"\r\n")
            << U("Il file esiste già. Vuoi sovrascriverlo ?") << "Overwrite?";
        QTest::newRow("traduzione vuota") << QByteArray("\"Esci\"=\"\"\r\n") << "Esci"
                                          << "";
        QTest::newRow("blank dopo la virgoletta finale")
            << QByteArray("\"Esci\"=\"Exit\" \r\n") << "Esci"
            << "Exit\"";
        QTest::newRow("separatore nella chiave si divide al primo")
            << QByteArray("\"a\"=\"b\"=\"c\"\r\n") << "a"
            << "b\"=\"c";
        QTest::newRow("riga senza separatore e un commento")
            << QByteArray("Esci\r\n; Esci\r\n\"Esci\"=\"Exit\"\r\n") << "Esci"
            << "Exit";
        QTest::newRow("traduzione troncata") << QByteArray("\"Esci\"=\"") << "Esci"
                                             << "";
        QTest::newRow("finali LF") << QByteArray("\"A\"=\"1\"\n\"Esci\"=\"Exit\"\n") << "Esci"
                                   << "Exit";
        QTest::newRow("finali CR soli") << QByteArray("\"A\"=\"1\"\r\"Esci\"=\"Exit\"\r") << "Esci"
                                        << "Exit";
        QTest::newRow("ultima riga senza fine")
            << QByteArray("\"A\"=\"1\"\r\n\"Esci\"=\"Exit\"") << "Esci"
            << "Exit";
        QTest::newRow("traduzione in Windows-1252")
            << QByteArray("\"Esci\"=\"Quitt\xe9r \xba\x80\"\r\n") << "Esci" << U("Quittér º€");
        QTest::newRow("niente corrisponde") << QByteArray("\"Esci\"=\"Exit\"\r\n") << "Stampa"
                                            << "Stampa";
        QTest::newRow("file vuoto") << QByteArray() << "Esci"
                                    << "Esci";
    }
    void ricerca() {
        QFETCH(QByteArray, file);
        QFETCH(QString, testo);
        QFETCH(QString, atteso);
        TCartellaProva cartella;
        cartella.Scrivi("language.txt", file);
        cartella.RicaricaLingua();
        QCOMPARE(Traduci(testo), atteso);
    }

    void righeContateComeLette() {
        TCartellaProva cartella;
        cartella.Scrivi("language.txt", "uno\r\n\r\ntre\rquattro\ncinque");
        cartella.RicaricaLingua();
        QCOMPARE(RigheLingua(), 5);
    }

    void oltreLaRiga500SiIgnora() {
        TCartellaProva cartella;
        QByteArray file;
        for (int i = 1; i <= 499; ++i)
            file += "\"k" + QByteArray::number(i) + "\"=\"v\"\r\n";
        file += "\"Cinquecento\"=\"500\"\r\n\"Esci\"=\"Exit\"\r\n";
        cartella.Scrivi("language.txt", file);
        cartella.RicaricaLingua();
        QCOMPARE(RigheLingua(), MassimoRigheLingua);
        QCOMPARE(Traduci("Cinquecento"), QStringLiteral("500"));
        QCOMPARE(Traduci("Esci"), QStringLiteral("Esci"));
    }

    // The shipped English table translates every text of the program's own list, as the
    // program looks it up ("numeri" through the line of "Numeri").
    void tabellaIngleseCompleta() {
        TCartellaProva cartella;
        QVERIFY(QFile::copy(QStringLiteral(CARTELLA_SORGENTI "/data/languages/English.txt"),
                            cartella.Percorso("language.txt")));
        cartella.RicaricaLingua();
        const QStringList attese = ChiaviDelProgramma();
        QCOMPARE(attese.size(), 110);
        for (const QString& chiave : attese)
            QVERIFY2(CercaTraduzione(chiave), qPrintable(chiave));
        QCOMPARE(Traduci("Esci"), QStringLiteral("Exit"));
        QCOMPARE(Traduci(U("Uno dei numeri è stato inserito più di una volta.")),
                 QStringLiteral("One of the numbers has been entered more than once."));
        QCOMPARE(Traduci(U("Schedina Nº XX")), QStringLiteral("Ticket No. XX"));
    }

private:
    static QStringList ChiaviDelProgramma() {
        return QStringList{"Versione",
                           "per",
                           "con",
                           "numeri",
                           "Errore di Lettura sul File.",
                           "Carica Sistema",
                           "Errore Durante la Scrittura del File",
                           "Errore Durante la Scrittura del File di Combinazioni",
                           "Errore durante il caricamento del file",
                           "Errore nel file del ridotto",
                           U("Il file esiste già. Vuoi sovrascriverlo ?"),
                           "Risorse Esaurite",
                           "Salva Sistema",
                           "Salva come Txt",
                           "Aiuto",
                           "Azzera",
                           "Comb.",
                           "Esci",
                           "Garanzia",
                           "Gioco Selezionato",
                           "Inserire",
                           "Numeri",
                           "Pick 5",
                           "Pick 6",
                           "Pick 7",
                           "Seleziona il Sistema da Giocare",
                           "Seleziona..",
                           "Stampa Elenco",
                           "Stampa Sistema",
                           "Visualizza Sistema",
                           "Chiudi",
                           "Visualizzazione Combinazioni",
                           "Fisse",
                           "Non sono stati inseriti tutti i numeri.",
                           U("Uno dei numeri è stato inserito più di una volta."),
                           U("Uno o più numeri inseriti non sono validi."),
                           "Impossibile salvare la configurazione",
                           U("Schedina Nº XX"),
                           "Annulla",
                           "Cancella",
                           "Modifica",
                           "Nuovo Gioco",
                           "Seleziona",
                           "Seleziona Gioco",
                           "< Indietro",
                           "Altezza",
                           "Avanti >",
                           "Blocchi sulla stessa riga",
                           "Combinazioni (blocchi di numeri) nella schedina",
                           "Creazione guidata di Schedine",
                           "Da Sinistra a Destra",
                           "Dall'alto verso il basso",
                           "Dimensione Quadratini",
                           "Disposizione dei Blocchi nella Schema",
                           "Disposizione dei Numeri",
                           "Distanza Numeri",
                           "Distanza tra l'inizio di due Blocchi",
                           "Impostazione del Blocco dei Numeri",
                           "Larghezza",
                           "Margine sin.",
                           "Margine sup.",
                           "Nome",
                           "Nome del gioco",
                           "Numeri per ogni riga del blocco",
                           "Orizzontale",
                           "Posizione dei Segni",
                           "Posizione della Schedina",
                           "Posizione della scritta",
                           U("Quantità di Numeri"),
                           "Segno",
                           "Spiazzamento del primo numero",
                           "Stampa la Scritta",
                           "Test",
                           "Verticale",
                           "Pagina",
                           "Corsivo",
                           "Grassetto",
                           "Grassetto corsivo",
                           "Normale",
                           "Da",
                           U("Il Numero della Schedina Iniziale o Finale è Errato."),
                           "Impossibile Stampare le Schedine",
                           "Impostazioni..",
                           "Pausa tra due Schedine",
                           "Schedina",
                           "Schedine",
                           "Segni sulle Schedine",
                           "Seleziona le Schedine",
                           "Stampa",
                           "Stampa Schedine",
                           "Stampa Schedine in Pausa ( Ok per Continuare )",
                           "Stampa su",
                           "Tabulato",
                           "Taratura Stampante",
                           "Tutte",
                           "a",
                           "Elenco Sistemi",
                           "Impossibile Stampare la Tabella",
                           "Stampa dell'elenco dei sistemi disponibili",
                           "Impossibile Stampare il Tabulato",
                           "Stampa delle Combinazioni del Sistema",
                           "Tabulato delle Colonne",
                           "Anteprima",
                           "Cambia",
                           "Dimensione",
                           "Impostazione del tabulato",
                           "Nome del Font",
                           "Spaziatura tra le Schedine",
                           "Stile",
                           "Tipo di Carattere"};
    }
};

QTEST_GUILESS_MAIN(TestLingua)
#include "tst_lingua.moc"
