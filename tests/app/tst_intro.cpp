#include "app/FormIntro.h"
#include "base/Caratteri.h"
#include "finestre/IconaProgramma.h"
#include "finestre/TraduzioneQt.h"
#include "support/CartellaProva.h"
#include "support/Modali.h"
#include "ui/FormPrincipale.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

class TestIntro : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { ImpostaSostituzioniCaratteri(); }

    void aspettoDelloSplash() {
        TCartellaProva cartella;
        QVERIFY(QFile::copy(QStringLiteral(CARTELLA_SORGENTI "/data/intro.bmp"),
                            cartella.Percorso("intro.bmp")));
        TFormIntro intro;
        QCOMPARE(intro.size(), QSize(522, 306));
        QVERIFY(intro.windowFlags().testFlag(Qt::FramelessWindowHint));
        auto* immagine = intro.findChild<QLabel*>("ImageIntro");
        QVERIFY(immagine);
        QCOMPARE(immagine->geometry(), QRect(10, 10, 499, 283));
        QCOMPARE(immagine->pixmap().size(), QSize(499, 283));
        auto* versione = intro.findChild<QLabel*>("LabelVer");
        QVERIFY(versione);
        QCOMPARE(versione->geometry(), QRect(20, 200, 329, 25));
        QCOMPARE(versione->text(), QStringLiteral("Versione 1.0 per Linux"));
        QCOMPARE(versione->font().pixelSize(), 19);
    }

    void versioneTradotta() {
        TCartellaProva cartella;
        cartella.Scrivi("language.txt", "\"Versione\"=\"Version\"\r\n\"per\"=\"for\"\r\n");
        cartella.RicaricaLingua();
        TFormIntro intro;
        QCOMPARE(intro.findChild<QLabel*>("LabelVer")->text(),
                 QStringLiteral("Version 1.0 for Linux"));
    }

    void senzaImmagineLaVersioneCeComunque() {
        TCartellaProva cartella;
        cartella.Scrivi("intro.bmp", "non un'immagine");
        TFormIntro intro;
        QVERIFY(intro.findChild<QLabel*>("ImageIntro")->pixmap().isNull());
        QCOMPARE(intro.findChild<QLabel*>("LabelVer")->text(),
                 QStringLiteral("Versione 1.0 per Linux"));
    }

    // Left alone, the splash gives way to the main window after 1200 ms; closing the main
    // window ends the run.
    void dopo1200msLaFinestraPrincipale() {
        TCartellaProva cartella;
        TFormIntro intro;
        QSignalSpy terminato(&intro, &TFormIntro::Terminato);
        QString titolo;
        bool introNascostoQuandoApre = false;
        QElapsedTimer cronometro;
        qint64 apertaDopo = -1;
        RispondiAlProssimoModale([&](QWidget* modale) {
            apertaDopo = cronometro.elapsed();
            introNascostoQuandoApre = !intro.isVisible();
            titolo = modale->windowTitle();
            QVERIFY(qobject_cast<TFormPrincipale*>(modale));
            modale->close();
        });
        cronometro.start();
        intro.show();
        QVERIFY(terminato.wait(5000));
        QVERIFY2(apertaDopo >= TFormIntro::IntervalloMs, qPrintable(QString::number(apertaDopo)));
        QVERIFY(introNascostoQuandoApre);
        QCOMPARE(titolo, QStringLiteral("Tornamatica 1.0 - Noname.Tnm"));
        QCOMPARE(terminato.count(), 1);
    }

    // Qt's own dialogs speak Italian with the program; with a language.txt, the system's
    // language.
    void dialoghiDiQtInItaliano() {
        TCartellaProva cartella;
        QCOMPARE(LinguaFinestreQt().language(), QLocale::Italian);
        QTranslator traduzione;
        QVERIFY2(CaricaTraduzioneQt(traduzione), "qtbase_it.qm: scripts/deps installs it");
        QCoreApplication::installTranslator(&traduzione);
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"),
                 QStringLiteral("Cerca in:"));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sì"));
        QCoreApplication::removeTranslator(&traduzione);

        cartella.Scrivi("language.txt", "\"Versione\"=\"Version\"\r\n");
        QCOMPARE(LinguaFinestreQt(), QLocale::system());
    }

    // The icon is drawn once the splash is on screen, not before it, and then every window
    // shows it, the splash and the windows opened after it.
    void iconaQuandoLoSplashECompare() {
        TCartellaProva cartella;
        QApplication::setWindowIcon(QIcon());
        TFormIntro intro;
        QVERIFY(QApplication::windowIcon().isNull());
        intro.show();
        QVERIFY(QTest::qWaitForWindowExposed(&intro));
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        QCOMPARE(intro.windowIcon().availableSizes().size(), 7);
        QWidget dopo;
        QCOMPARE(dopo.windowIcon().pixmap(32).toImage(), IconaProgramma().pixmap(32).toImage());
    }

    // The icon is drawn sharp at every size a window manager asks for.
    void icona() {
        const QIcon icona = IconaProgramma();
        for (int lato : {16, 32, 48, 256}) {
            const QImage immagine = icona.pixmap(lato).toImage();
            QCOMPARE(immagine.size(), QSize(lato, lato));
            QVERIFY(qAlpha(immagine.pixel(0, 0)) < 32); // rounded corners
            const QColor centro = immagine.pixelColor(lato / 2, lato / 2 + lato / 4);
            QVERIFY(centro.alpha() == 255);
        }
    }
};

QTEST_MAIN(TestIntro)
#include "tst_intro.moc"
