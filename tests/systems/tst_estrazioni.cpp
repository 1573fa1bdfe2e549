#include "base/Testi.h"
#include "systems/Estrazioni.h"

#include <QtTest>

namespace {

TEstrazione Estrazione(QDate data, std::initializer_list<int> numeri, int extra = 0,
                       int numeroAnno = 0) {
    TEstrazione e;
    e.Data = data;
    for (int n : numeri)
        e.Numeri[std::size_t(e.Quanti++)] = static_cast<quint8>(n);
    std::sort(e.Numeri.begin(), e.Numeri.begin() + e.Quanti);
    e.Extra = extra;
    e.NumeroAnno = numeroAnno;
    return e;
}

} // namespace

class TestEstrazioni : public QObject {
    Q_OBJECT
private slots:
    void date_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QDate>("data");
        const int anno = QDate::currentDate().year() % 100;
        QTest::newRow("dd/mm/yyyy") << "12/03/2023" << QDate(2023, 3, 12);
        QTest::newRow("d/m/yyyy") << "2/3/2023" << QDate(2023, 3, 2);
        QTest::newRow("yyyy-mm-dd") << "2023-03-12" << QDate(2023, 3, 12);
        QTest::newRow("yyyy/mm/dd") << "2023/03/12" << QDate(2023, 3, 12);
        QTest::newRow("dd-mm-yy") << "12-03-23" << QDate(2023, 3, 12);
        QTest::newRow("dd.mm.yyyy") << "12.03.2023" << QDate(2023, 3, 12);
        QTest::newRow("yy this year")
            << QStringLiteral("01/01/%1").arg(anno, 2, 10, QChar(u'0')) << QDate(2000 + anno, 1, 1);
        QTest::newRow("yy last century") << "01/01/99" << QDate(1999, 1, 1);
        QTest::newRow("with a time") << "2023-03-12 20:00:00" << QDate(2023, 3, 12);
        QTest::newRow("31 February") << "31/02/2023" << QDate();
        QTest::newRow("month 13") << "12/13/2023" << QDate();
        QTest::newRow("mixed separators") << "12/03-2023" << QDate();
        QTest::newRow("three-digit year") << "12/03/202" << QDate();
        QTest::newRow("a number") << "12" << QDate();
        QTest::newRow("words") << "Data" << QDate();
    }
    void date() {
        QFETCH(QString, testo);
        QFETCH(QDate, data);
        const std::optional<QDate> letta = LeggiData(testo);
        QCOMPARE(letta.value_or(QDate()), data);
    }

    // Files as lotteries and players keep them: each separator, with and without a header,
    // the columns found wherever they stand.
    void formati_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("K");
        QTest::addColumn<QString>("separatore");
        QTest::addColumn<bool>("intestazione");
        QTest::addColumn<int>("numeroAnno");
        QTest::addColumn<int>("extra");
        QTest::newRow("semicolons, header, numero and jolly")
            << QByteArray("Concorso;Data;N1;N2;N3;N4;N5;N6;Jolly\r\n"
                          "30;12/03/2023;33;8;15;22;29;3;41\r\n"
                          "31;14/03/2023;1;2;3;4;5;6;\r\n")
            << 6 << ";" << true << 30 << 41;
        QTest::newRow("commas, no header")
            << QByteArray("2023-03-12,3,8,15,22,29,33\n2023-03-14,1,2,3,4,5,6\n") << 6 << ","
            << false << 0 << 0;
        QTest::newRow("tabs, date first, number in the year after it")
            << QByteArray("12/03/2023\t130\t3\t8\t15\t22\t29\n14/03/2023\t131\t1\t2\t3\t4\t5\n")
            << 5 << "\t" << false << 130 << 0;
        QTest::newRow("blanks, extra at the end")
            << QByteArray("12-03-23   3  8 15 22 29 33   41\n14-03-23 1 2 3 4 5 6 7\n") << 6 << " "
            << false << 0 << 41;
        QTest::newRow("blanks, number before the date")
            << QByteArray("30 12/03/2023 3 8 15 22 29 33\n31 14/03/2023 1 2 3 4 5 6\n") << 6 << " "
            << false << 30 << 0;
        QTest::newRow("a text column is passed over")
            << QByteArray("Data;Ruota;1;2;3;4;5\n12/03/2023;Bari;3;8;15;22;29\n"
                          "14/03/2023;Bari;1;2;3;4;5\n")
            << 5 << ";" << true << 0 << 0;
        // Without names, a column beside the drawn numbers is the number in the year when it
        // counts the draws (up, or down across a new year), and otherwise one more number.
        QTest::newRow("no header, number in the year after the date, no extra")
            << QByteArray("12/03/2023;30;3;8;15;22;29;33\n14/03/2023;31;1;2;3;4;5;6\n"
                          "16/03/2023;32;7;9;40;41;60;61\n18/03/2023;33;2;4;6;8;10;12\n")
            << 6 << ";" << false << 30 << 0;
        QTest::newRow("no header, newest first across a new year")
            << QByteArray("12/03/2023 2 3 8 15 22 29 33\n10/03/2023 1 1 2 3 4 5 6\n"
                          "30/12/2022 88 7 9 40 41 60 61\n28/12/2022 87 2 4 6 8 10 12\n")
            << 6 << " " << false << 2 << 0;
        QTest::newRow("no header, an extra and one more number")
            << QByteArray("12/03/2023,3,8,15,22,29,33,41,7\n14/03/2023,5,6,23,40,51,77,2,13\n"
                          "16/03/2023,1,9,40,41,60,61,70,18\n18/03/2023,12,14,16,18,20,22,3,4\n"
                          "21/03/2023,2,44,45,46,47,48,1,9\n23/03/2023,20,21,30,31,50,51,5,81\n"
                          "25/03/2023,7,17,27,37,47,57,67,1\n28/03/2023,4,8,12,16,20,24,28,33\n")
            << 6 << "," << false << 0 << 41;
        QTest::newRow("a title above the header")
            << QByteArray("Estrazioni del 2023\r\n\r\nData;N1;N2;N3;N4;N5;N6;Jolly\r\n"
                          "12/03/2023;3;8;15;22;29;33;41\r\n14/03/2023;1;2;3;4;5;6;7\r\n")
            << 6 << ";" << true << 0 << 41;
        QTest::newRow("quoted fields")
            << QByteArray("\"Data\",\"N1\",\"N2\",\"N3\",\"N4\",\"N5\",\"N6\",\"N7\"\n"
                          "\"12/03/2023\",\"3\",\"8\",\"15\",\"22\",\"29\",\"33\",\"41\"\n")
            << 7 << "," << true << 0 << 0;
    }
    void formati() {
        QFETCH(QByteArray, file);
        QFETCH(int, K);
        QFETCH(QString, separatore);
        QFETCH(bool, intestazione);
        QFETCH(int, numeroAnno);
        QFETCH(int, extra);
        const TLetturaEstrazioni l = LeggiEstrazioni(file, K);
        QVERIFY2(l.Scartate.empty(),
                 l.Scartate.empty() ? "" : qPrintable(l.Scartate[0].Messaggio()));
        QCOMPARE(QString(l.Formato.Separatore), separatore);
        QCOMPARE(l.Formato.Intestazione, intestazione);
        QVERIFY(l.Estrazioni.size() >= 1);
        const TEstrazione& prima = l.Estrazioni[0];
        QCOMPARE(prima.Data, QDate(2023, 3, 12));
        QCOMPARE(prima.Quanti, K);
        const int attesi[] = {3, 8, 15, 22, 29, 33, 41};
        for (int k = 0; k < K; ++k)
            QCOMPARE(int(prima.Numeri[std::size_t(k)]), attesi[k]);
        QCOMPARE(prima.NumeroAnno, numeroAnno);
        QCOMPARE(prima.Extra, extra);
        for (const TEstrazione& e : l.Estrazioni)
            QVERIFY(EstrazioneValida(e, K));
        QVERIFY(!l.Formato.Descrizione(K).isEmpty());
    }

    // The same draws in Windows-1252, in UTF-8 (with and without a byte order mark) and in the
    // UTF-16 of a spreadsheet's "Unicode text" (with its mark): the header's accents read
    // every way.
    void codifiche() {
        const QString testo = QStringLiteral("Città;Data;N1;N2;N3;N4;N5\r\n"
                                             "Forlì;12/03/2023;3;8;15;22;29\r\n");
        QByteArray utf16le("\xFF\xFE"), utf16be("\xFE\xFF");
        for (QChar c : testo) {
            utf16le += char(c.unicode() & 0xFF);
            utf16le += char(c.unicode() >> 8);
            utf16be += char(c.unicode() >> 8);
            utf16be += char(c.unicode() & 0xFF);
        }
        for (const QByteArray& byte :
             {InWindows1252(testo), testo.toUtf8(), QByteArray("\xEF\xBB\xBF") + testo.toUtf8(),
              utf16le, utf16be}) {
            QCOMPARE(TestoFileEstrazioni(byte), testo);
            const TLetturaEstrazioni l = LeggiEstrazioni(byte, 5);
            QCOMPARE(l.Estrazioni.size(), std::size_t(1));
            QVERIFY(l.Formato.Intestazione);
        }
    }

    // A bad line of each kind: its number and the reason, the good lines kept.
    void righeScartate_data() {
        QTest::addColumn<QByteArray>("riga");
        QTest::addColumn<QString>("messaggio");
        QTest::newRow("out of the game")
            << QByteArray("14/03/2023;1;2;3;4;91;6") << "riga 3: 91 non è un numero del gioco";
        QTest::newRow("zero") << QByteArray("14/03/2023;0;2;3;4;5;6")
                              << "riga 3: 0 non è un numero del gioco";
        QTest::newRow("a word") << QByteArray("14/03/2023;1;2;tre;4;5;6")
                                << "riga 3: tre non è un numero del gioco";
        QTest::newRow("bad date") << QByteArray("31/02/2023;1;2;3;4;5;6")
                                  << "riga 3: 31/02/2023 non è una data";
        QTest::newRow("repeated") << QByteArray("14/03/2023;1;2;3;4;5;5")
                                  << "riga 3: il numero è ripetuto: 5";
        QTest::newRow("too few") << QByteArray("14/03/2023;1;2;3;4")
                                 << "riga 3: mancano dei numeri: ne servono 6";
        QTest::newRow("bad extra") << QByteArray("14/03/2023;1;2;3;4;5;6;95")
                                   << "riga 3: numero extra 95 non è un numero del gioco";
        QTest::newRow("extra among the drawn")
            << QByteArray("14/03/2023;1;2;3;4;5;6;6")
            << "riga 3: il numero extra è tra i numeri estratti: 6";
        QTest::newRow("same date, other numbers")
            << QByteArray("12/03/2023;1;2;3;4;5;6")
            << "riga 3: un'altra estrazione ha la stessa data alla riga 1";
    }
    void righeScartate() {
        QFETCH(QByteArray, riga);
        QFETCH(QString, messaggio);
        const QByteArray file =
            "12/03/2023;3;8;15;22;29;33;41\n\n" + riga + "\n15/03/2023;7;8;9;10;11;12;\n";
        const TLetturaEstrazioni l = LeggiEstrazioni(file, 6);
        QCOMPARE(l.Scartate.size(), std::size_t(1));
        QCOMPARE(l.Scartate[0].Riga, 3);
        QCOMPARE(l.Scartate[0].Messaggio(), messaggio);
        QCOMPARE(l.Estrazioni.size(), std::size_t(2));
        QCOMPARE(l.RigheEstrazioni, (std::vector<int>{1, 4}));
    }

    // The line number in the program's words: thousands with a dot.
    void rigaLontana() {
        QByteArray file;
        QDate d(2000, 1, 1);
        for (int r = 1; r < 1204; ++r, d = d.addDays(1))
            file += d.toString("dd/MM/yyyy").toLatin1() + " 1 2 3 4 5 6\n";
        file += d.toString("dd/MM/yyyy").toLatin1() + " 1 2 3 4 5 91\n";
        const TLetturaEstrazioni l = LeggiEstrazioni(file, 6);
        QCOMPARE(l.Scartate.size(), std::size_t(1));
        QCOMPARE(l.Scartate[0].Messaggio(),
                 QStringLiteral("riga 1.204: 91 non è un numero del gioco"));
    }

    // A draw repeated in the file is counted once.
    void ripetute() {
        const TLetturaEstrazioni l = LeggiEstrazioni(
            "12/03/2023 1 2 3 4 5\n12/03/2023 5 4 3 2 1\n13/03/2023 1 2 3 4 6\n", 5);
        QCOMPARE(l.Estrazioni.size(), std::size_t(2));
        QCOMPARE(l.Ripetute, 1);
        QVERIFY(l.Scartate.empty());
    }

    // A first line without words and without a date is a draw badly written, not a header:
    // it is told with its reason and the draws after it are read.
    void primaRigaSbagliata() {
        const TLetturaEstrazioni l = LeggiEstrazioni(
            "31/02/2023;1;2;3;4;5;6\n12/03/2023;3;8;15;22;29;33\n14/03/2023;1;2;3;4;5;6\n", 6);
        QVERIFY(!l.Formato.Intestazione);
        QCOMPARE(l.Scartate.size(), std::size_t(1));
        QCOMPARE(l.Scartate[0].Messaggio(), QStringLiteral("riga 1: 31/02/2023 non è una data"));
        QCOMPARE(l.Estrazioni.size(), std::size_t(2));
    }

    // Nothing to read: no format, every line said so; an empty file, nothing at all.
    void senzaFormato() {
        TLetturaEstrazioni l = LeggiEstrazioni("uno due tre\nquattro cinque\n", 6);
        QVERIFY(!l.Formato.Riconosciuto());
        QVERIFY(l.Estrazioni.empty());
        QCOMPARE(l.Scartate.size(), std::size_t(1)); // the first line is taken as the header
        l = LeggiEstrazioni("", 6);
        QVERIFY(l.Estrazioni.empty() && l.Scartate.empty());
    }

    // What the program writes it reads back the same, unknown numbers and extras included.
    void esportazioneRiletta() {
        const std::vector<TEstrazione> estrazioni{
            Estrazione({2021, 1, 2}, {3, 8, 15, 22, 29, 33}, 41, 1),
            Estrazione({2021, 1, 5}, {1, 2, 3, 4, 5, 90}),
            Estrazione({2021, 1, 7}, {10, 20, 30, 40, 50, 60}, 0, 3),
            Estrazione({2021, 1, 9}, {11, 21, 31, 41, 51, 61}, 7)};
        const QByteArray csv = TestoCsvEstrazioni(estrazioni, 6);
        QVERIFY(csv.startsWith(
            "Data;Concorso;N1;N2;N3;N4;N5;N6;Extra\r\n02/01/2021;1;3;8;15;22;29;33;41\r\n"));
        const TLetturaEstrazioni l = LeggiEstrazioni(csv, 6);
        QVERIFY(l.Scartate.empty());
        QCOMPARE(l.Estrazioni, estrazioni);
    }

    void validita() {
        TEstrazione e = Estrazione({2023, 3, 12}, {3, 8, 15, 22, 29, 33}, 41);
        QVERIFY(EstrazioneValida(e, 6));
        QVERIFY(!EstrazioneValida(e, 5));
        TEstrazione non = e;
        std::swap(non.Numeri[0], non.Numeri[1]);
        QVERIFY(!EstrazioneValida(non, 6)); // not in order
        non = e;
        non.Extra = 33;
        QVERIFY(!EstrazioneValida(non, 6));
        non = e;
        non.Data = QDate();
        QVERIFY(!EstrazioneValida(non, 6));
    }
};

QTEST_GUILESS_MAIN(TestEstrazioni)
#include "tst_estrazioni.moc"
