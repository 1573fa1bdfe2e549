// The translation tables shipped in data/languages are complete: every Italian text the
// program gives to Traduci (read from the sources, so a new window is covered as soon as it is
// written) has its line, within the lines the table holds, and no line is lost behind another
// with the same key.
#include "base/Lingua.h"
#include "base/Testi.h"
#include "support/TestiDaTradurre.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString separatore = QStringLiteral("\"=\"");

QStringList TabelleFornite() {
    const QDir cartella(QStringLiteral(CARTELLA_SORGENTI "/data/languages"));
    QStringList tabelle;
    for (const QString& nome : cartella.entryList({QStringLiteral("*.txt")}, QDir::Files))
        tabelle.append(cartella.filePath(nome));
    return tabelle;
}

// The key of a line as Traduci compares it: a to z in capitals.
QString ChiavePiegata(QStringView chiave) {
    QString piegata = chiave.toString();
    for (QChar& c : piegata)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return piegata;
}

} // namespace

class TestTraduzioni : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SvuotaLingua(); }

    // The reader of the sources finds what a call holds and nothing else.
    void testiDeiSorgenti() {
        QTemporaryDir cartella;
        QFile file(cartella.filePath(QStringLiteral("prova.cpp")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("// Traduci(QStringLiteral(\"in un commento\"))\n"
                   "/* Traduci(\"neanche\") */\n"
                   "x = Traduci(QStringLiteral(\"Esci\")) + QStringLiteral(\": \\\"\");\n"
                   "y = Traduci(a ? QStringLiteral(\"Corsivo\")\n"
                   "              : QStringLiteral(\"Normale\"));\n"
                   "z = Traduci(QStringLiteral(\"Per quanti \"\n"
                   "                           \"numeri\"));\n"
                   "const char* e[] = {DaTradurre(\"Margine sin.\"), \"Margine sup.\"};\n"
                   "w = Traduci(QString::fromUtf8(\"Quantit\xc3\xa0 di \\\"Numeri\\\"\"));\n"
                   "c = '\"'; v = Traduci(QStringLiteral(\"Da\"));\n"
                   "QString Traduci(const QString& testo);\n");
        file.close();
        const TTestiDaTradurre testi(cartella.path());
        QCOMPARE(testi.FileLetti, 1);
        QCOMPARE(QStringList(testi.Testi.keys()),
                 (QStringList{"Corsivo", "Da", "Esci", "Margine sin.", "Normale",
                              "Per quanti numeri", QString::fromUtf8("Quantità di \"Numeri\"")}));
        QCOMPARE(testi.Testi.value("Normale").front().Riga, 5);
        QCOMPARE(testi.Testi.value("Da").front().Riga, 10);
    }

    void tabelle_data() {
        QTest::addColumn<QString>("tabella");
        for (const QString& tabella : TabelleFornite())
            QTest::newRow(qPrintable(QFileInfo(tabella).fileName())) << tabella;
    }

    // Every text of the program, as the program loads the table.
    void tabelle() {
        QFETCH(QString, tabella);
        const TTestiDaTradurre testi(QStringLiteral(CARTELLA_SORGENTI "/src"));
        QVERIFY(testi.Illeggibili.isEmpty());
        QVERIFY2(testi.Testi.contains(QStringLiteral("Esci")), "the sources were not read");
        CaricaLinguaDa(tabella);
        QStringList mancanti;
        for (auto t = testi.Testi.cbegin(); t != testi.Testi.cend(); ++t) {
            const std::optional<QString> traduzione = CercaTraduzione(t.key());
            // The numbers a sentence takes (%1, %2, ...) must all have their place.
            static const QRegularExpression segnaposto(QStringLiteral("%[1-9]"));
            QStringList posti, postiTradotti;
            for (const auto& m : segnaposto.globalMatch(t.key()))
                posti.append(m.captured());
            if (traduzione)
                for (const auto& m : segnaposto.globalMatch(*traduzione))
                    postiTradotti.append(m.captured());
            posti.sort();
            postiTradotti.sort();
            if (!traduzione || traduzione->isEmpty() || posti != postiTradotti) {
                const auto& luogo = t.value().front();
                mancanti.append(
                    QStringLiteral("%1:%2: \"%3\"").arg(luogo.File).arg(luogo.Riga).arg(t.key()));
            }
        }
        // One line each: a long message would be cut.
        for (const QString& mancante : std::as_const(mancanti))
            qWarning().noquote() << "no line for" << mancante;
        QVERIFY2(
            mancanti.isEmpty(),
            qPrintable(
                QStringLiteral("%1 texts have no line in %2").arg(mancanti.size()).arg(tabella)));
    }

    // The file itself: Windows-1252 lines ending in CR LF, each a comment or a key and its
    // translation in quotes, no key twice (the second line would never be used), and no more
    // lines than the table holds.
    void formaDelleTabelle_data() { tabelle_data(); }
    void formaDelleTabelle() {
        QFETCH(QString, tabella);
        QFile file(tabella);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray contenuto = file.readAll();
        QVERIFY(contenuto.endsWith("\r\n"));
        QCOMPARE(contenuto.count("\r\n"), contenuto.count('\n'));
        QCOMPARE(contenuto.count("\r\n"), contenuto.count('\r'));
        // Text written as UTF-8 would show as two Windows-1252 characters per accented letter.
        QVERIFY2(!contenuto.contains("\xc3"), "the table is Windows-1252, not UTF-8");
        const QStringList righe = DaWindows1252(contenuto.chopped(2)).split(QStringLiteral("\r\n"));
        QVERIFY2(righe.size() <= MassimoRigheLingua,
                 qPrintable(QStringLiteral("%1 lines: the table holds %2")
                                .arg(righe.size())
                                .arg(MassimoRigheLingua)));
        QHash<QString, int> chiavi;
        QStringList difetti;
        for (int n = 0; n < righe.size(); ++n) {
            const QString& riga = righe[n];
            const qsizetype p = riga.indexOf(separatore);
            if (p < 0) {
                if (!riga.startsWith(u';'))
                    difetti.append(
                        QStringLiteral("line %1: not a comment: %2").arg(n + 1).arg(riga));
                continue;
            }
            if (!riga.startsWith(u'"') || !riga.endsWith(u'"') || riga.size() < p + 4)
                difetti.append(QStringLiteral("line %1: not in quotes: %2").arg(n + 1).arg(riga));
            const QString chiave = ChiavePiegata(QStringView(riga).mid(1, p - 1));
            if (chiavi.contains(chiave))
                difetti.append(QStringLiteral("line %1: the key of line %2 again: %3")
                                   .arg(n + 1)
                                   .arg(chiavi.value(chiave))
                                   .arg(riga));
            else
                chiavi.insert(chiave, n + 1);
        }
        for (const QString& difetto : std::as_const(difetti))
            qWarning().noquote() << difetto;
        QVERIFY2(difetti.isEmpty(),
                 qPrintable(QStringLiteral("%1 faulty lines").arg(difetti.size())));
    }
};

QTEST_GUILESS_MAIN(TestTraduzioni)
#include "tst_traduzioni.moc"
