// Without a printer, printing through the system printer fails with the printing error that
// the commands turn into their own message; a PDF file always prints, on A4 all printable,
// and a job dropped before its end leaves no file, nor changes the one there was.
#include "base/Ambiente.h"
#include "printing/StampanteSistema.h"

#include <QApplication>
#include <QPrinterInfo>
#include <QtTest>

class TestStampanteAssente : public QObject {
    Q_OBJECT
private slots:
    void nessunaStampante() {
        if (!QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a default printer");
        QVERIFY_THROWS_EXCEPTION(EErroreStampa, TStampanteSistema());
    }
    void unFilePdfSiStampaSempre() {
        QTemporaryDir dir;
        TStampanteSistema stampante(dir.filePath("prova.pdf"));
        QVERIFY(stampante.RisoluzioneX() > 0);
        stampante.IniziaLavoro();
        stampante.Pittore().fillRect(QRect(0, 0, 100, 100), Qt::black);
        stampante.NuovaPagina();
        stampante.FineLavoro();
        QVERIFY(QFileInfo(dir.filePath("prova.pdf")).size() > 0);
        QVERIFY(stampante.UltimoLavoro().isEmpty());

        const TPaginaStampante pagina = PaginaDellaStampante({{}, true});
        QCOMPARE(pagina.CartaMm().toSize(), QSize(210, 297));
        QCOMPARE(pagina.AreaMm(), QRectF(QPointF(0, 0), pagina.CartaMm()));
        QCOMPARE(stampante.ScartoAreaStampabile(), QPoint(0, 0));
    }

    void unLavoroInterrottoNonLasciaNulla() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath("interrotto.pdf");
        {
            TStampanteSistema stampante(pdf);
            stampante.IniziaLavoro();
            stampante.Pittore().fillRect(QRect(0, 0, 100, 100), Qt::black);
            stampante.NuovaPagina();
            stampante.InterrompiLavoro();
        }
        QVERIFY(!QFileInfo::exists(pdf));
        QFile vecchio(pdf);
        QVERIFY(vecchio.open(QIODevice::WriteOnly));
        vecchio.write("the player's earlier run");
        vecchio.close();
        {
            TStampanteSistema stampante(pdf);
            stampante.IniziaLavoro();
            stampante.Pittore().fillRect(QRect(0, 0, 100, 100), Qt::black);
        } // destroyed in the middle of its job
        QVERIFY(vecchio.open(QIODevice::ReadOnly));
        QCOMPARE(vecchio.readAll(), QByteArray("the player's earlier run"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"interrotto.pdf"});
    }

    // A game's printer that is not installed: the area says so, the surface will not start.
    void stampanteDelGiocoAssente() {
        QTemporaryDir dir;
        InizializzaAmbiente(dir.filePath("tornamatica"));
        RicordaStampanteDelGioco(QStringLiteral("Lotto"), {QStringLiteral("Sparita"), false});
        const TAreaStampabile area = AreaStampabileDelGioco(QStringLiteral("Lotto"));
        QVERIFY(!area.Valida);
        QCOMPARE(area.Stampante, QStringLiteral("Sparita"));
        QVERIFY_THROWS_EXCEPTION(EErroreStampa,
                                 TStampanteSistema(StampanteDelGioco(QStringLiteral("Lotto")), {}));
        RicordaStampanteDelGioco(QStringLiteral("Lotto"), {{}, true});
        const TAreaStampabile pdf = AreaStampabileDelGioco(QStringLiteral("Lotto"));
        QVERIFY(pdf.Valida && pdf.FilePdf);
        QCOMPARE(pdf.ScartoMm, QPointF(0, 0));
        RilasciaAmbiente();
    }
};

int main(int argc, char** argv) {
    // A scheduler that does not exist: no printer at all, whatever the machine has.
    qputenv("CUPS_SERVER", "/nonexistent/tornamatica-cups.sock");
    QApplication applicazione(argc, argv);
    TestStampanteAssente prova;
    return QTest::qExec(&prova, argc, argv);
}
#include "tst_stampante_assente.moc"
