// Every system shipped beside the program keeps the guarantee its name states.
#include "support/CartellaProva.h"
#include "systems/Catalogo.h"

#include <QRegularExpression>
#include <QtTest>
#include <bit>

namespace {

struct Garanzia {
    int N = 0, t = 0, m = 0, volte = 1;
};

// N + "F" + hit digit + kind letter (+ g for G) (+ multiplicity).
std::optional<Garanzia> GaranziaDalNome(const QString& nome, int K) {
    static const QRegularExpression forma(QStringLiteral("^(\\d+)F(\\d)([RBTG])(\\d?)(\\d?)\\.cmb$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const auto esito = forma.match(nome);
    if (!esito.hasMatch())
        return std::nullopt;
    Garanzia g;
    g.N = esito.captured(1).toInt();
    const QChar tipo = esito.captured(3).at(0).toUpper();
    QString volte = esito.captured(4);
    if (tipo == u'G') {
        g.t = g.m = esito.captured(4).toInt();
        volte = esito.captured(5);
    } else {
        g.m = K;
        g.t = K - (tipo == u'R' ? 1 : tipo == u'B' ? 2 : 3);
    }
    g.volte = volte.isEmpty() ? 1 : volte.toInt();
    return g;
}

} // namespace

class TestSistemiForniti : public QObject {
    Q_OBJECT
private slots:
    void garanzie_data() {
        QTest::addColumn<int>("K");
        QTest::addColumn<QString>("nome");
        for (int K = 5; K <= 7; ++K) {
            const QString cartella =
                QStringLiteral(CARTELLA_SORGENTI "/data/Pick") + QString::number(K);
            const auto elenco = ElencoSistemi(cartella);
            QVERIFY(elenco && !elenco->isEmpty());
            for (const QString& nome : *elenco)
                QTest::newRow(qPrintable(QString("Pick%1/%2").arg(K).arg(nome))) << K << nome;
        }
    }
    void garanzie() {
        QFETCH(int, K);
        QFETCH(QString, nome);
        const auto g = GaranziaDalNome(nome, K);
        QVERIFY2(g, "name outside the catalogue's grammar");
        QVERIFY(g->N <= 30);
        QFile file(QStringLiteral(CARTELLA_SORGENTI "/data/Pick%1/%2").arg(K).arg(nome));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray dati = file.readAll();
        QCOMPARE(dati.size() % 10, 0);
        QList<quint32> blocchi;
        for (qsizetype i = 0; i < dati.size(); i += 10) {
            quint32 bit = 0;
            for (int j = 0; j < 10; ++j) {
                const int p = static_cast<quint8>(dati[i + j]);
                QCOMPARE(p == 0, j >= K); // exactly K numbers
                if (p) {
                    QVERIFY(p <= g->N);
                    bit |= 1u << (p - 1);
                }
            }
            QCOMPARE(std::popcount(bit), K); // all different
            blocchi.append(bit);
        }
        // Every draw of m numbers among the N has t of them in at least `volte` combinations.
        quint32 estrazione = (1u << g->m) - 1;
        const quint32 limite = 1u << g->N;
        while (estrazione < limite) {
            int coperte = 0;
            for (quint32 b : blocchi)
                coperte += std::popcount(b & estrazione) >= g->t;
            QVERIFY2(coperte >= g->volte, qPrintable(QString::number(estrazione, 2)));
            const quint32 c = estrazione & -estrazione; // next set of the same size
            const quint32 r = estrazione + c;
            estrazione = (((r ^ estrazione) >> 2) / c) | r;
        }
    }
};

QTEST_GUILESS_MAIN(TestSistemiForniti)
#include "tst_sistemi_forniti.moc"
