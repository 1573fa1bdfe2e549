#include "finestre/GuardiaComandi.h"
#include "base/ErroreProgramma.h"
#include "support/Modali.h"

#include <QWidget>
#include <QtTest>

class TestGuardia : public QObject {
    Q_OBJECT
private slots:
    void erroreMostratoEProgrammaProsegue_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("testo");
        QTest::newRow("errore di I/O") << 0 << "Disco pieno";
        QTest::newRow("memoria esaurita")
            << 1 << "Memoria Esaurita. Impossibile Completare Lo Sviluppo";
        QTest::newRow("altra eccezione") << 2 << "qualcosa";
    }
    void erroreMostratoEProgrammaProsegue() {
        QFETCH(int, tipo);
        QFETCH(QString, testo);
        QWidget finestra;
        finestra.show();
        QString mostrato;
        QMessageBox::Icon icona = QMessageBox::NoIcon;
        RispondiAlProssimoModale([&](QWidget* modale) {
            auto* box = qobject_cast<QMessageBox*>(modale);
            QVERIFY(box);
            mostrato = box->text();
            icona = box->icon();
            box->accept();
        });
        bool dopo = false;
        EseguiComando(&finestra, [&] {
            if (tipo == 0)
                throw EErroreIO(testo);
            if (tipo == 1)
                throw EMemoriaEsaurita(testo);
            throw std::runtime_error(testo.toStdString());
        });
        dopo = true;
        QVERIFY(dopo);
        QCOMPARE(mostrato, testo);
        QCOMPARE(icona, QMessageBox::Critical);
    }
    void senzaErroreNessunMessaggio() {
        int eseguito = 0;
        EseguiComando(nullptr, [&] { ++eseguito; });
        QCOMPARE(eseguito, 1);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

QTEST_MAIN(TestGuardia)
#include "tst_guardia.moc"
