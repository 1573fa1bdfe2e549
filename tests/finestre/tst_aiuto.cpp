#include "finestre/FinestraAiuto.h"
#include "support/CartellaProva.h"

#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>

namespace {

const QString Sorgenti = QStringLiteral(CARTELLA_SORGENTI "/data/help");

} // namespace

class TestAiuto : public QObject {
    Q_OBJECT
private slots:
    // Every topic a window opens has its anchor in the help.
    void argomenti() {
        TCartellaProva cartella;
        cartella.CopiaGuida();
        for (int argomento : {1, 2, 3, 4, 5, 32}) {
            TFinestraAiuto aiuto(argomento);
            QCOMPARE(aiuto.Testo->source().fragment(), QString::number(argomento));
            QVERIFY(aiuto.Testo->toHtml().contains(QStringLiteral("name=\"%1\"").arg(argomento)) ||
                    aiuto.Testo->toHtml().contains(QStringLiteral("id=\"%1\"").arg(argomento)));
        }
    }

    // Every link of every page leads to a page that exists and, with an anchor, to an anchor
    // of that page; every picture exists.
    void collegamenti() {
        const QRegularExpression collegamento(QStringLiteral("(href|src)=\"([^\"]+)\""));
        const QStringList pagine = QDir(Sorgenti).entryList({"*.html"}, QDir::Files);
        QVERIFY(pagine.size() >= 2);
        for (const QString& pagina : pagine) {
            QFile file(Sorgenti + u'/' + pagina);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString testo = QString::fromUtf8(file.readAll());
            auto giro = collegamento.globalMatch(testo);
            while (giro.hasNext()) {
                const QString destinazione = giro.next().captured(2);
                const QString nome = destinazione.section(u'#', 0, 0);
                const QString ancora = destinazione.section(u'#', 1);
                const QString bersaglio = nome.isEmpty() ? pagina : nome;
                QVERIFY2(QFileInfo::exists(Sorgenti + u'/' + bersaglio),
                         qPrintable(pagina + " -> " + destinazione));
                if (!ancora.isEmpty()) {
                    QFile altro(Sorgenti + u'/' + bersaglio);
                    QVERIFY(altro.open(QIODevice::ReadOnly));
                    QVERIFY2(QString::fromUtf8(altro.readAll())
                                 .contains(QStringLiteral("id=\"%1\"").arg(ancora)),
                             qPrintable(pagina + " -> " + destinazione));
                }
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
