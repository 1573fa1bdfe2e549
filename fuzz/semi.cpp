// Writes the seed corpus of every fuzz target from valid files: catalogue systems and their
// names, a play file and a layout store written by the program's own writers, the English
// translation. Usage: fuzz_semi <source folder> <corpus folder>
#include "layouts/GestoreSchemi.h"
#include "printing/ImpTabulato.h"
#include "systems/Estrazioni.h"
#include "systems/FileGioco.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdio>

namespace {

bool Scrivi(const QString& percorso, const QByteArray& byte) {
    QDir().mkpath(QFileInfo(percorso).path());
    QFile file(percorso);
    return file.open(QIODevice::WriteOnly) && file.write(byte) == byte.size();
}

QByteArray Leggi(const QString& percorso) {
    QFile file(percorso);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication applicazione(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: fuzz_semi <source folder> <corpus folder>\n");
        return 2;
    }
    const QString sorgenti = QString::fromLocal8Bit(argv[1]);
    const QString corpus = QString::fromLocal8Bit(argv[2]);
    bool fatto = true;

    // Systems: the player's count of numbers, then the file; names: game, records, name.
    int n = 0;
    for (const char* gioco : {"Pick5", "Pick6", "Pick7"}) {
        const QDir cartella(sorgenti + QStringLiteral("/data/") + QLatin1String(gioco));
        const QStringList nomi = cartella.entryList({QStringLiteral("*.cmb")}, QDir::Files);
        for (qsizetype i = 0; i < nomi.size(); i += 7, ++n) {
            const QByteArray sistema = Leggi(cartella.filePath(nomi[i]));
            const int numeri = nomi[i].left(2).toInt();
            if (sistema.size() <= 4000)
                fatto &=
                    Scrivi(corpus + QStringLiteral("/sistema/%1").arg(n), char(numeri) + sistema);
            fatto &= Scrivi(corpus + QStringLiteral("/nome_sistema/%1").arg(n),
                            QByteArray(1, char(gioco[4] - '5')) +
                                char(std::min<qsizetype>(sistema.size() / 10, 255)) +
                                nomi[i].toLatin1());
        }
    }

    TDatiGioco dati;
    dati.Versione = 100;
    dati.Gioco = 1;
    dati.NomeSistema = QStringLiteral("10F5R.cmb");
    dati.Numeri = TCombinazione(10);
    for (int p = 1; p <= 10; ++p)
        dati.Numeri.ImpostaNumero(p, static_cast<qint16>(p * 8));
    QBuffer gioco;
    gioco.open(QIODevice::WriteOnly);
    fatto &= ScriviDatiGioco(gioco, dati);
    fatto &= Scrivi(corpus + QStringLiteral("/file_gioco/1"), gioco.data());

    QDir().mkpath(corpus + QStringLiteral("/tikets"));
    for (int schemi : {0, 1, 3}) {
        TGestoreSchemiSchedine gestore;
        for (int s = 0; s < schemi; ++s) {
            auto schema = std::make_unique<TSchemaSchedina>();
            schema->Nome = QStringLiteral("Gioco %1").arg(s + 1);
            schema->Segni[0].Nome = QStringLiteral("Jolly");
            schema->Segni[2].Nome = QStringLiteral("Superstar");
            schema->QuantitaNumeri = 90;
            schema->Blocco.NumeriPerRigaBlocco = static_cast<quint8>(9 + s);
            gestore.Schemi.push_back(std::move(schema));
        }
        gestore.Corrente = schemi - 1;
        fatto &= gestore.Salva(corpus + QStringLiteral("/tikets/%1").arg(schemi));
    }

    // Files of draws: the program's own export and the forms lotteries and players keep.
    {
        std::vector<TEstrazione> estrazioni;
        for (int i = 0; i < 12; ++i) {
            TEstrazione e;
            e.Data = QDate(2020, 1, 2).addDays(3 * i);
            e.Quanti = 6;
            for (int k = 0; k < 6; ++k)
                e.Numeri[std::size_t(k)] = static_cast<quint8>(1 + (i * 7 + k * 13) % 90);
            std::sort(e.Numeri.begin(), e.Numeri.begin() + 6);
            e.NumeroAnno = i % 2 ? i + 1 : 0;
            e.Extra = i % 3 ? 0 : 90 - i;
            estrazioni.push_back(e);
        }
        fatto &= Scrivi(corpus + QStringLiteral("/estrazioni/csv"),
                        char(1) + TestoCsvEstrazioni(estrazioni, 6));
        fatto &= Scrivi(corpus + QStringLiteral("/estrazioni/spazi"),
                        QByteArray(1, char(0)) + "12-03-23   3  8 15 22 29\n14-03-23 1 2 3 4 5\n");
        fatto &= Scrivi(corpus + QStringLiteral("/estrazioni/intestazione"),
                        QByteArray("\x02") +
                            "Concorso\tData\tN1\tN2\tN3\tN4\tN5\tN6\tN7\tJolly\r\n"
                            "30\t2023-03-12\t3\t8\t15\t22\t29\t33\t41\t90\r\n"
                            "31\t2023/03/14\t1\t2\t3\t4\t5\t91\t7\t\r\n");
    }

    // A picture of a small blank ticket at 100 dpi: three blocks of 5 x 4 outlined boxes, as
    // the grid reader takes it (width byte, resolution byte, grey, then the pixels).
    {
        constexpr int larghezza = 8 + 150 * 2, altezza = 140;
        QByteArray immagine(3 + larghezza * altezza, char(250));
        immagine[0] = char(150);
        immagine[1] = char((100 - 40) / 3);
        immagine[2] = 0;
        const double scala = 100 / 25.4;
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 5; ++c)
                for (int r = 0; r < 4; ++r) {
                    const int x0 = int((5 + b * 25 + c * 4.2) * scala);
                    const int y0 = int((8 + r * 3.6) * scala);
                    const int x1 = x0 + int(2.6 * scala), y1 = y0 + int(2.0 * scala);
                    for (int y = y0; y <= y1; ++y)
                        for (int x = x0; x <= x1; ++x)
                            if (y == y0 || y == y1 || x == x0 || x == x1)
                                immagine[3 + y * larghezza + x] = char(20);
                }
        fatto &= Scrivi(corpus + QStringLiteral("/rileva_schedina/scheda"), immagine);
    }

    fatto &= Scrivi(corpus + QStringLiteral("/lingua/English.txt"),
                    Leggi(sorgenti + QStringLiteral("/data/languages/English.txt")));
    if (!fatto)
        std::fprintf(stderr, "fuzz_semi: could not write the corpus in %s\n", argv[2]);
    return fatto ? 0 : 1;
}
