#include "base/Lingua.h"
#include "finestre/FinestraAiuto.h"
#include "support/CartellaProva.h"

#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

namespace {

const QString Sorgenti = QStringLiteral(CARTELLA_SORGENTI "/data/help");

// The folders of help pages shipped: help/ (Italian) and one under it per language.
QStringList CartelleGuida() {
    QStringList cartelle{Sorgenti};
    for (const QString& lingua : QDir(Sorgenti).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        cartelle.append(Sorgenti + u'/' + lingua);
    return cartelle;
}

QString Leggi(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The anchors of a folder's pages, as "page#anchor".
QStringList Ancore(const QString& cartella) {
    const QRegularExpression ancora(QStringLiteral("id=\"([^\"]+)\""));
    QStringList ancore;
    for (const QString& pagina : QDir(cartella).entryList({"*.html"}, QDir::Files))
        for (const auto& m : ancora.globalMatch(Leggi(cartella + u'/' + pagina)))
            ancore.append(pagina + u'#' + m.captured(1));
    ancore.sort();
    return ancore;
}

} // namespace

class TestAiuto : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { SvuotaLingua(); }

    // Every topic a window opens has its anchor in the help, in Italian and in English.
    void argomenti_data() {
        QTest::addColumn<QByteArray>("tabella");
        QTest::addColumn<QString>("pagina");
        QTest::newRow("italiano") << QByteArray() << "help/index.html";
        QTest::newRow("English") << QByteArray("\"help\"=\"help/en\"\r\n") << "help/en/index.html";
    }
    void argomenti() {
        QFETCH(QByteArray, tabella);
        QFETCH(QString, pagina);
        TCartellaProva cartella;
        cartella.CopiaGuida();
        if (!tabella.isEmpty()) {
            cartella.Scrivi("language.txt", tabella);
            cartella.RicaricaLingua();
        }
        QCOMPARE(FileAiuto(), cartella.Percorso(pagina));
        for (int argomento : {1, 2, 3, 4, 5, 7, 32, 41}) {
            TFinestraAiuto aiuto(argomento);
            QCOMPARE(aiuto.Testo->source().toLocalFile(), cartella.Percorso(pagina));
            QCOMPARE(aiuto.Testo->source().fragment(), QString::number(argomento));
            QVERIFY(aiuto.Testo->toHtml().contains(QStringLiteral("name=\"%1\"").arg(argomento)) ||
                    aiuto.Testo->toHtml().contains(QStringLiteral("id=\"%1\"").arg(argomento)));
        }
    }

    // Each language's pages have every page and topic of the Italian ones, so that a topic a
    // window opens is there in every language.
    void stessiArgomentiInOgniLingua() {
        const QStringList italiane = Ancore(Sorgenti);
        QVERIFY(italiane.contains(QStringLiteral("index.html#32")));
        for (const QString& cartella : CartelleGuida())
            for (const QString& ancora : italiane)
                QVERIFY2(Ancore(cartella).contains(ancora), qPrintable(cartella + ": " + ancora));
    }

    // The table names its pages' folder; a folder outside the program's, or one without pages,
    // gives the Italian pages.
    void cartellaDellaTabella_data() {
        QTest::addColumn<QByteArray>("riga");
        QTest::addColumn<QString>("cartella");
        QTest::newRow("inglese") << QByteArray("\"help\"=\"help/en\"") << "help/en";
        QTest::newRow("barra finale") << QByteArray("\"help\"=\"help/en/\"") << "help/en";
        QTest::newRow("senza pagine") << QByteArray("\"help\"=\"help/de\"") << "help";
        QTest::newRow("fuori") << QByteArray("\"help\"=\"../fuori\"") << "help";
        QTest::newRow("fuori per giri") << QByteArray("\"help\"=\"help/../../fuori\"") << "help";
        QTest::newRow("assoluta") << QByteArray("\"help\"=\"@/fuori\"") << "help";
        QTest::newRow("vuota") << QByteArray("\"help\"=\"\"") << "help";
    }
    void cartellaDellaTabella() {
        QFETCH(QByteArray, riga);
        QFETCH(QString, cartella);
        QTemporaryDir radice;
        QDir(radice.path()).mkpath("programma");
        QDir(radice.path()).mkpath("fuori");
        QFile fuori(radice.filePath("fuori/index.html"));
        QVERIFY(fuori.open(QIODevice::WriteOnly));
        fuori.close();
        InizializzaAmbiente(radice.filePath("programma/tornamatica"));
        const auto rilascia = qScopeGuard([] { RilasciaAmbiente(); });
        for (const QString& lingua : {QStringLiteral("help"), QStringLiteral("help/en")}) {
            QDir().mkpath(PercorsoProgramma(lingua));
            QVERIFY(QFile::copy(QDir(CARTELLA_SORGENTI "/data/" + lingua).filePath("index.html"),
                                PercorsoProgramma(lingua + "/index.html")));
        }
        QFile tabella(PercorsoProgramma("language.txt"));
        QVERIFY(tabella.open(QIODevice::WriteOnly));
        tabella.write(riga.replace('@', radice.path().toLocal8Bit()) + "\r\n");
        tabella.close();
        InizializzaAmbiente(radice.filePath("programma/tornamatica"));
        QCOMPARE(CartellaAiuto(), cartella);
        QCOMPARE(FileAiuto(), PercorsoProgramma(cartella + "/index.html"));
    }

    // Every link of every page leads to a page that exists and, with an anchor, to an anchor
    // of that page; every picture exists.
    void collegamenti_data() {
        QTest::addColumn<QString>("cartella");
        for (const QString& cartella : CartelleGuida())
            QTest::newRow(qPrintable(QDir(Sorgenti).relativeFilePath(cartella))) << cartella;
    }
    void collegamenti() {
        QFETCH(QString, cartella);
        const QRegularExpression collegamento(QStringLiteral("(href|src)=\"([^\"]+)\""));
        const QStringList pagine = QDir(cartella).entryList({"*.html"}, QDir::Files);
        QVERIFY(pagine.size() >= 2);
        for (const QString& pagina : pagine) {
            auto giro = collegamento.globalMatch(Leggi(cartella + u'/' + pagina));
            while (giro.hasNext()) {
                const QString destinazione = giro.next().captured(2);
                const QString nome = destinazione.section(u'#', 0, 0);
                const QString ancora = destinazione.section(u'#', 1);
                const QString bersaglio = nome.isEmpty() ? pagina : nome;
                QVERIFY2(QFileInfo::exists(cartella + u'/' + bersaglio),
                         qPrintable(pagina + " -> " + destinazione));
                if (!ancora.isEmpty())
                    QVERIFY2(Leggi(cartella + u'/' + bersaglio)
                                 .contains(QStringLiteral("id=\"%1\"").arg(ancora)),
                             qPrintable(pagina + " -> " + destinazione));
            }
        }
    }

    // Following a link to another page shows it in the same window.
    void segueUnCollegamento() {
        TCartellaProva cartella;
        cartella.CopiaGuida();
        TFinestraAiuto aiuto(1);
        aiuto.Testo->setSource(
            aiuto.Testo->source().resolved(QUrl(QStringLiteral("sistemi.html"))));
        QVERIFY(aiuto.Testo->toPlainText().contains(
            QStringLiteral("I sistemi ridotti e le loro garanzie")));
    }

    // Without the help folder the window says so, with the file it looked for.
    void guidaMancante() {
        TCartellaProva cartella;
        TFinestraAiuto aiuto(1);
        const QString testo = aiuto.Testo->toPlainText();
        QVERIFY2(testo.contains(QStringLiteral("Guida non trovata")), qPrintable(testo));
        QVERIFY(testo.contains(cartella.Percorso("help/index.html")));
    }
};

QTEST_MAIN(TestAiuto)
#include "tst_aiuto.moc"
