// Every system shipped beside the program keeps the guarantee its name states: proven by the
// wheel checker over every draw.
#include "ruote/Catalogo.h"
#include "wheels/Insiemi.h"
#include "wheels/Ruota.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <bit>
#include <filesystem>
#include <fstream>

namespace {

struct Atteso {
    int N = 0;
    ruote::Garanzia garanzia;
};

// N + "F" + hit digit + kind letter (+ g for G) (+ multiplicity).
std::optional<Atteso> DalNome(const QString& nome, int K) {
    static const QRegularExpression forma(
        QStringLiteral("^(\\d+)F(\\d)([RBTG])(\\d?)(\\d?)\\.cmb$"));
    const auto esito = forma.match(nome);
    if (!esito.hasMatch())
        return std::nullopt;
    Atteso a;
    a.N = esito.captured(1).toInt();
    const QChar tipo = esito.captured(3).at(0);
    QString volte = esito.captured(4);
    if (tipo == u'G') {
        a.garanzia.t = a.garanzia.m = esito.captured(4).toInt();
        volte = esito.captured(5);
    } else {
        a.garanzia.m = K;
        a.garanzia.t = K - (tipo == u'R' ? 1 : tipo == u'B' ? 2 : 3);
    }
    a.garanzia.volte = volte.isEmpty() ? 1 : volte.toInt();
    if (esito.captured(2).toInt() != a.garanzia.t)
        return std::nullopt; // the hit digit must be the guarantee's
    return a;
}

// Prize tiers the plain way: every draw of up to K numbers against every combination.
std::vector<std::vector<std::uint64_t>> LivelliScorrendo(const ruote::Sistema& s) {
    std::vector<std::vector<std::uint64_t>> livelli;
    for (int j = 0; j <= std::min(s.K, s.N); ++j) {
        livelli.emplace_back(static_cast<std::size_t>(j) + 1, 0);
        ruote::insiemi::PerOgniSottoinsieme(s.N, j, [&](ruote::Insieme estratti) {
            int migliore = 0;
            for (ruote::Insieme blocco : s.Blocchi)
                migliore = std::max(migliore, std::popcount(blocco & estratti));
            ++livelli.back()[static_cast<std::size_t>(migliore)];
        });
    }
    return livelli;
}

} // namespace

class TestCatalogoFornito : public QObject {
    Q_OBJECT
private slots:
    void garanzie_data() {
        QTest::addColumn<int>("K");
        QTest::addColumn<QString>("nome");
        for (int K = 5; K <= 7; ++K) {
            const QDir cartella(QStringLiteral(CARTELLA_SORGENTI "/data/Pick%1").arg(K));
            const QStringList nomi = cartella.entryList({"*.cmb"}, QDir::Files);
            QVERIFY(!nomi.isEmpty());
            for (const QString& nome : nomi)
                QTest::newRow(qPrintable(QString("Pick%1/%2").arg(K).arg(nome))) << K << nome;
        }
    }
    void garanzie() {
        QFETCH(int, K);
        QFETCH(QString, nome);
        const auto atteso = DalNome(nome, K);
        QVERIFY2(atteso, "name outside the catalogue's grammar");
        const QString percorso =
            QStringLiteral(CARTELLA_SORGENTI "/data/Pick%1/%2").arg(K).arg(nome);
        ruote::Sistema sistema;
        try {
            sistema = ruote::LeggiSistema(percorso.toStdString(), atteso->N);
        } catch (const ruote::ErroreFile& e) {
            QFAIL(e.what());
        }
        QCOMPARE(sistema.K, K); // every combination holds exactly K numbers in 1..N
        const ruote::Esito esito = ruote::Verifica(sistema, atteso->garanzia);
        if (!esito.Mantenuta())
            QFAIL(qPrintable(QString("%1 holes, e.g. %2")
                                 .arg(esito.Buchi)
                                 .arg(QString::fromStdString(ruote::InTesto(esito.Esempi.at(0))))));
        // The walk that counts prize tiers for the analysis window agrees with the plain count.
        QCOMPARE(ruote::Livelli(sistema), LivelliScorrendo(sistema));
    }

    // The shipped index is the one the tool writes from today's list and files, and the list
    // names every shipped file: a file added, rebuilt or dropped by hand shows up here.
    void indiceAggiornato() {
        const QString cartellaRuote = QStringLiteral(CARTELLA_SORGENTI "/tools/ruote");
        QTemporaryDir copia;
        QVERIFY(copia.isValid());
        for (const char* nome : {"catalogo.txt", "tempi.tsv"})
            QVERIFY(QFile::copy(cartellaRuote + "/" + nome, copia.filePath(nome)));
        QCOMPARE(ruote::ScriviIndice(copia.filePath("catalogo.txt").toStdString(),
                                     CARTELLA_SORGENTI "/data",
                                     (cartellaRuote + "/record.csv").toStdString()),
                 0);
        QFile scritto(copia.filePath("indice.md")), fornito(cartellaRuote + "/indice.md");
        QVERIFY(scritto.open(QIODevice::ReadOnly) && fornito.open(QIODevice::ReadOnly));
        const QByteArray testo = scritto.readAll();
        QVERIFY2(testo == fornito.readAll(),
                 "indice.md is stale: run tornamatica-ruote indice and commit the result");

        QStringList elencati, spediti;
        static const QRegularExpression riga(QStringLiteral("^\\| Pick (\\d) \\| (\\S+\\.cmb) \\|"),
                                             QRegularExpression::MultilineOption);
        for (auto it = riga.globalMatch(QString::fromUtf8(testo)); it.hasNext();) {
            const auto esito = it.next();
            elencati << QString("Pick%1/%2").arg(esito.captured(1), esito.captured(2));
        }
        for (int K = 5; K <= 7; ++K) {
            const QDir cartella(QStringLiteral(CARTELLA_SORGENTI "/data/Pick%1").arg(K));
            for (const QString& nome : cartella.entryList({"*.cmb"}, QDir::Files))
                spediti << QString("Pick%1/%2").arg(K).arg(nome);
        }
        // (A listed file that is missing already failed the index above.)
        QStringList fuoriElenco;
        for (const QString& f : spediti)
            if (!elencati.contains(f))
                fuoriElenco << f;
        QVERIFY2(fuoriElenco.isEmpty(),
                 qPrintable("shipped but not listed: " + fuoriElenco.join(' ')));
        QCOMPARE(elencati.size(), spediti.size()); // and no file listed twice
    }

    // The list says how each file was built, down to the seed: the lines that build within two
    // seconds (by their last recorded time) are built again here, and give the shipped files
    // byte for byte.
    void righeRicostruite() {
        namespace fs = std::filesystem;
        const std::string cartellaRuote = CARTELLA_SORGENTI "/tools/ruote";
        const auto tempi = ruote::UltimiTempi(cartellaRuote + "/catalogo.txt");
        QTemporaryDir copia;
        QVERIFY(copia.isValid());
        const fs::path cartella = copia.path().toStdString();
        // The whole data folder: a line may start from another shipped system; and the
        // published designs a line reads, beside the list.
        fs::copy(CARTELLA_SORGENTI "/data", cartella / "data", fs::copy_options::recursive);
        fs::copy(cartellaRuote + "/coperture", cartella / "coperture", fs::copy_options::recursive);
        std::vector<std::string> rifatti;
        {
            std::ofstream elenco(cartella / "catalogo.txt");
            for (const auto& [riga, file] :
                 ruote::RigheDelCatalogo(cartellaRuote + "/catalogo.txt")) {
                const auto tempo = tempi.find(file);
                if (tempo == tempi.end() || tempo->second > 2.0)
                    continue;
                elenco << riga << '\n';
                fs::remove(cartella / "data" / file);
                rifatti.push_back(file);
            }
        }
        QVERIFY(rifatti.size() >= 150); // about half the list
        QCOMPARE(ruote::CostruisciCatalogo((cartella / "catalogo.txt").string(),
                                           (cartella / "data").string(),
                                           cartellaRuote + "/record.csv"),
                 0);
        const auto contenuto = [](const fs::path& percorso) {
            QFile file(QString::fromStdString(percorso.string()));
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        for (const std::string& file : rifatti) {
            const QByteArray spedito = contenuto(fs::path(CARTELLA_SORGENTI "/data") / file);
            QVERIFY(!spedito.isEmpty());
            QVERIFY2(contenuto(cartella / "data" / file) == spedito,
                     qPrintable(QString::fromStdString(file + " is not what its line builds")));
        }
    }
};

QTEST_GUILESS_MAIN(TestCatalogoFornito)
#include "tst_catalogo_fornito.moc"
