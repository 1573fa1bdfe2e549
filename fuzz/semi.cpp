// Writes the seed corpus of every fuzz target from valid files: catalogue systems and their
// names, a play file and a layout store written by the program's own writers, the English
// translation, plays of catalogue systems with a draw; and, beside them, the inputs that showed
// a fault once, so that each run tries them again. Usage: fuzz_semi <source folder> <corpus>
#include "layouts/GestoreSchemi.h"
#include "printing/ImpTabulato.h"
#include "systems/Estrazioni.h"
#include "systems/FileGioco.h"
#include "systems/GiocataCondizionata.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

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

QByteArray FileGiocata(int gioco, const QString& nome, const std::vector<int>& numeri) {
    TDatiGioco dati;
    dati.Versione = 100;
    dati.Gioco = gioco;
    dati.NomeSistema = nome;
    dati.Numeri = TCombinazione(static_cast<qint16>(numeri.size()));
    for (std::size_t p = 0; p < numeri.size(); ++p)
        dati.Numeri.ImpostaNumero(static_cast<int>(p + 1), static_cast<qint16>(numeri[p]));
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    ScriviDatiGioco(file, dati);
    return file.data();
}

// An input of fuzz_controllo_estrazione: game K, the catalogue system's name (its count of
// numbers, kind and digit), whether the play names it, the draw, the play file, the system.
QByteArray Controllo(int K, int N, char tipo, char cifra, bool nominata,
                     const std::vector<int>& estratti, const QByteArray& giocata,
                     const QByteArray& sistema) {
    QByteArray byte;
    byte += char(K - 5);
    byte += char(N - 1);
    byte += char(QByteArray("RBTGX").indexOf(tipo) | (nominata ? 0x80 : 0));
    byte += char(cifra - '0');
    for (int n : estratti)
        byte += char(n - 1);
    return byte + giocata + sistema;
}

// The player's numbers of a system of N: different, from 1 to 90.
std::vector<int> NumeriDi(int N) {
    std::vector<int> numeri;
    for (int p = 1; p <= N; ++p)
        numeri.push_back((p * 7) % 90 + 1);
    return numeri;
}

QByteArray Record(std::initializer_list<int> posizioni) {
    QByteArray r(10, '\0');
    int i = 0;
    for (int p : posizioni)
        r[i++] = char(p);
    return r;
}

// A layout store as the program writes it, with the listing settings of the moment.
QByteArray Tikets(const std::vector<std::unique_ptr<TSchemaSchedina>>& modelli, int corrente) {
    QTemporaryDir cartella;
    TGestoreSchemiSchedine gestore;
    for (const auto& modello : modelli) {
        gestore.Schemi.push_back(std::make_unique<TSchemaSchedina>());
        gestore.Schemi.back()->Copia(*modello);
    }
    gestore.Corrente = corrente;
    const QString file = cartella.filePath(QStringLiteral("Tikets.dat"));
    return gestore.Salva(file) ? Leggi(file) : QByteArray();
}

std::unique_ptr<TSchemaSchedina> Schema(int blocchi) {
    auto schema = std::make_unique<TSchemaSchedina>();
    schema->Nome = QStringLiteral("Superenalotto");
    schema->BlocchiPerSchedina = blocchi;
    schema->Segni[0].Nome = QStringLiteral("Jolly");
    return schema;
}

// An input of fuzz_tabulato: numbers per combination, combinations, first and last ticket,
// the paper (its index in the target's list), then Tikets.dat.
QByteArray Tabulato(int numeri, int colonne, int prima, int ultima, int carta,
                    const QByteArray& tikets) {
    QByteArray byte;
    byte += char(numeri - 1);
    byte += char(colonne);
    byte += char(prima - 1);
    byte += char(ultima);
    byte += char(carta);
    return byte + tikets;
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

    // Plays of explicit combinations: with a key and conditions, and a plain one of Pick 5.
    for (int k = 0; k < 2; ++k) {
        TGiocataCondizionata giocata;
        giocata.K = k == 0 ? 6 : 5;
        giocata.Fissi = k == 0 ? 1 : 0;
        giocata.NomeSistema = QStringLiteral("10F4R.cmb");
        giocata.Numeri = TCombinazione(11);
        for (int p = 1; p <= 11; ++p)
            giocata.Numeri.ImpostaNumero(p, static_cast<qint16>(p * 8));
        if (k == 0) {
            giocata.Condizioni.Somma = {true, 150, 400};
            giocata.Condizioni.Consecutivi = {true, 1, 2};
            giocata.Condizioni.PerDecina = {true, 2};
            giocata.Condizioni.Gruppi.push_back({QStringLiteral("Caldi"), {16, 24, 40}, 1, 2});
        }
        TListaColonne colonne;
        colonne.Inizializza();
        for (int i = 0; i < 6; ++i) {
            TColonna c{};
            for (int j = 0; j < giocata.K; ++j)
                c[std::size_t(j)] = static_cast<quint8>(8 * (1 + (i + j) % 11));
            std::sort(c.begin(), c.begin() + giocata.K);
            if (k == 0 && c[0] != 8) { // the key, 8, in every combination
                c[0] = 8;
                std::sort(c.begin(), c.begin() + giocata.K);
            }
            colonne.Aggiungi(c);
        }
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        fatto &= ScriviGiocataCondizionata(file, giocata, colonne);
        fatto &= Scrivi(corpus + QStringLiteral("/giocata_condizionata/%1").arg(k), file.data());
    }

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
                        QByteArray("\x02") + "Concorso\tData\tN1\tN2\tN3\tN4\tN5\tN6\tN7\tJolly\r\n"
                                             "30\t2023-03-12\t3\t8\t15\t22\t29\t33\t41\t90\r\n"
                                             "31\t2023/03/14\t1\t2\t3\t4\t5\t91\t7\t\r\n");
    }

    // Wheels as text: numbers as a player writes them, with a comment and dashes, and positions.
    fatto &= Scrivi(corpus + QStringLiteral("/importa_sistema/numeri"),
                    QByteArray("\x00") + "# 3 if 6 on 8 numbers\r\n"
                                         "03 - 07 - 11 - 12 - 25 - 29\r\n"
                                         "3,7,15,18,25,29\r\n\r\n"
                                         "11 12 15 18 25 29\r\n");
    fatto &= Scrivi(corpus + QStringLiteral("/importa_sistema/posizioni"),
                    QByteArray("\x01") + "1 2 3 4 5\n1 2 3 4 6\n; last\n2 3 4 5 7\n");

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

    // Reproducers of the layout store: boxes of a negative and of a NaN size, which once filled
    // the area left of every cell or a band across the page.
    {
        std::vector<std::unique_ptr<TSchemaSchedina>> modelli;
        modelli.push_back(Schema(10));
        modelli.back()->Blocco.LarghezzaQuadratino = -1.8;
        modelli.push_back(Schema(10));
        modelli.back()->Blocco.AltezzaQuadratino = std::numeric_limits<double>::quiet_NaN();
        fatto &= Scrivi(corpus + QStringLiteral("/tikets/riproduce_scatole_senza_estensione"),
                        Tikets(modelli, 0));
    }

    // Reproducers of the system names: a character outside the basic plane, which once gave
    // half of itself to the guarantee text as its prefix or as the digit of a G system; and
    // the same character where the grammar takes one character it does not read.
    for (const auto& [file, nome] :
         {std::pair{"riproduce_prefisso_fuori_dal_piano_di_base", "10F5R\xF0\x9F\x98\x80.cmb"},
          std::pair{"riproduce_cifra_G_fuori_dal_piano_di_base", "20F2G\xF0\x9F\x98\x80.cmb"},
          std::pair{"dopo_F_fuori_dal_piano_di_base", "10F\xF0\x9F\x98\x80R2.cmb"}})
        fatto &= Scrivi(corpus + QStringLiteral("/nome_sistema/") + QLatin1String(file),
                        QByteArray("\x81\x54") + nome);

    // The draw check: plays of catalogue systems, a draw of the player's first numbers.
    static const QRegularExpression grammatica(QStringLiteral("^(\\d{1,2})F.([RBTG])(\\d?)"));
    int giocate = 0;
    for (int K = 5; K <= 7; ++K) {
        const QDir cartella(sorgenti + QStringLiteral("/data/Pick%1").arg(K));
        const QStringList nomi = cartella.entryList({QStringLiteral("*.cmb")}, QDir::Files);
        for (qsizetype i = 0; i < nomi.size(); i += 11) {
            const QRegularExpressionMatch m = grammatica.match(nomi[i].toUpper());
            const QByteArray sistema = Leggi(cartella.filePath(nomi[i]));
            if (!m.hasMatch() || sistema.size() > 20000 ||
                (m.captured(2) == u"G" && m.captured(3).isEmpty()))
                continue;
            const int N = m.captured(1).toInt();
            const char tipo = m.captured(2).at(0).toLatin1();
            const char cifra = m.captured(3).isEmpty() ? '1' : m.captured(3).at(0).toLatin1();
            const std::vector<int> numeri = NumeriDi(N);
            const std::vector<int> estratti(numeri.begin(), numeri.begin() + std::min(N, K));
            if (int(estratti.size()) < K)
                continue;
            fatto &= Scrivi(corpus + QStringLiteral("/controllo_estrazione/%1").arg(giocate++),
                            Controllo(K, N, tipo, cifra, true, estratti,
                                      FileGiocata(K - 5, nomi[i], numeri), sistema));
        }
    }

    // Reproducers of the draw check, on the catalogue's 10-number "5 if 6".
    const QByteArray dieci = Leggi(sorgenti + QStringLiteral("/data/Pick6/10F5R.cmb"));
    const std::vector<int> numeri = NumeriDi(10);
    const std::vector<int> sei(numeri.begin(), numeri.begin() + 6);
    auto controllo = [&](const char* nome, const QByteArray& byte) {
        fatto &= Scrivi(corpus + QStringLiteral("/controllo_estrazione/riproduce_") +
                            QLatin1String(nome),
                        byte);
    };
    // A play that named a file outside the catalogue, or a device, was developed all the same.
    controllo("nome_fuori_dal_catalogo", Controllo(6, 10, 'R', '1', false, sei,
                                                   FileGiocata(1, "../fuori.cmb", numeri), dieci));
    controllo("nome_di_un_dispositivo",
              Controllo(6, 10, 'R', '1', false, sei,
                        FileGiocata(1, QStringLiteral("../").repeated(30) + "dev/zero", numeri),
                        dieci));
    // A first number 0: every combination through the first position developed to nothing,
    // and a draw of six of the other numbers that those left do not cover with 5 was declared
    // a broken guarantee of a system that keeps it.
    {
        std::vector<int> zero = numeri;
        zero[0] = 0;
        std::vector<unsigned> record;
        for (qsizetype r = 0; r + 10 <= dieci.size(); r += 10) {
            unsigned posizioni = 0;
            for (int i = 0; i < 10 && dieci[r + i] != 0; ++i)
                posizioni |= 1u << (static_cast<unsigned char>(dieci[r + i]) - 1);
            record.push_back(posizioni);
        }
        for (unsigned estrazione = 0; estrazione < (1u << 10); ++estrazione) {
            if ((estrazione & 1u) || __builtin_popcount(estrazione) != 6)
                continue;
            int migliore = 0;
            for (unsigned r : record)
                if (!(r & 1u))
                    migliore = std::max(migliore, __builtin_popcount(r & estrazione));
            if (migliore >= 5)
                continue;
            std::vector<int> estratti;
            for (int p = 0; p < 10; ++p)
                if (estrazione & (1u << p))
                    estratti.push_back(numeri[std::size_t(p)]);
            controllo("primo_numero_zero", Controllo(6, 10, 'R', '1', true, estratti,
                                                     FileGiocata(1, "10F5R.cmb", zero), dieci));
            break;
        }
    }
    // Numbers the boxes refuse: above 255, and two numbers equal but for 256 that developed to
    // the same number.
    {
        std::vector<int> grandi = numeri;
        grandi[0] = 300;
        controllo("numero_sopra_255", Controllo(6, 10, 'R', '1', true, sei,
                                                FileGiocata(1, "10F5R.cmb", grandi), dieci));
        std::vector<int> modulo = numeri;
        modulo[1] = numeri[0] + 256;
        controllo(
            "numeri_uguali_modulo_256",
            Controllo(6, 10, 'R', '1', true, sei, FileGiocata(1, "10F5R.cmb", modulo), dieci));
    }
    // A record that repeats a position: its number counted twice.
    controllo("posizione_ripetuta",
              Controllo(6, 6, 'R', '1', true, NumeriDi(6), FileGiocata(1, "6F5R1.cmb", NumeriDi(6)),
                        Record({1, 1, 2, 3, 4, 5}) + Record({1, 2, 3, 4, 5, 6})));

    // The listing: a store of one layout of 10 combinations a ticket, on A4 and Letter.
    {
        std::vector<std::unique_ptr<TSchemaSchedina>> modelli;
        modelli.push_back(Schema(10));
        const QByteArray tikets = Tikets(modelli, 0);
        fatto &=
            Scrivi(corpus + QStringLiteral("/tabulato/a4"), Tabulato(6, 255, 1, 30, 0, tikets));
        fatto &=
            Scrivi(corpus + QStringLiteral("/tabulato/letter"), Tabulato(5, 80, 3, 7, 1, tikets));
        // Reproducers: no paper size at all; gaps beyond 214,748,364 mm; 10^8 combinations a
        // ticket. Each once wrapped a position or converted a value no int holds.
        fatto &= Scrivi(corpus + QStringLiteral("/tabulato/riproduce_carta_senza_misura"),
                        Tabulato(6, 60, 1, 30, 7, tikets));
        ImpostazioniTabulato().SpaziaturaOrizzontale = 214'748'365;
        ImpostazioniTabulato().SpaziaturaVerticale = 214'748'365;
        fatto &= Scrivi(corpus + QStringLiteral("/tabulato/riproduce_spaziature_enormi"),
                        Tabulato(6, 60, 1, 30, 0, Tikets(modelli, 0)));
        RipristinaImpostazioniTabulato();
        modelli.front()->BlocchiPerSchedina = 100'000'000;
        fatto &= Scrivi(corpus + QStringLiteral("/tabulato/riproduce_10_alla_8_blocchi"),
                        Tabulato(6, 255, 1, 30, 0, Tikets(modelli, 0)));
    }
    if (!fatto)
        std::fprintf(stderr, "fuzz_semi: could not write the corpus in %s\n", argv[2]);
    return fatto ? 0 : 1;
}
