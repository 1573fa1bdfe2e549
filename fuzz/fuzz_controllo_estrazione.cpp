// The draw check of a play file, as "Altra giocata.." takes it up. The play is taken only when
// it names the one system of its game's catalogue and holds numbers the boxes accept; every
// combination's hits are a plain count of the drawn numbers it holds, each once, with the
// processor's wide instructions and without; and a system whose guarantee a proof over every
// draw confirms is never declared defective.
//
// Input: the game; the count of numbers, the kind and the digit of the catalogue system's name
// (the kind's top bit puts that name into the play file); the draw; the 722 bytes of the play
// file; the system file.
#include "AmbienteFuzz.h"
#include "base/ErroreProgramma.h"
#include "systems/Catalogo.h"
#include "systems/ControlloEstrazione.h"
#include "systems/FileGioco.h"
#include "wheels/Ruota.h"

#include <QDir>
#include <algorithm>
#include <array>
#include <memory>
#include <set>

namespace {

constexpr qsizetype Testa = 4;
constexpr qsizetype RecordMassimi = 2000;

// The draw as the boxes give it: K different numbers from 1 to 90.
std::vector<int> Estrazione(const uint8_t* dati, int K) {
    std::vector<int> estratti;
    std::array<bool, 91> preso{};
    for (int i = 0; i < K; ++i) {
        int n = dati[i] % 90 + 1;
        while (preso[std::size_t(n)])
            n = n % 90 + 1;
        preso[std::size_t(n)] = true;
        estratti.push_back(n);
    }
    return estratti;
}

} // namespace

AMBIENTE_FUZZ(
    // Files a play could name outside the catalogue: beside the program, in a folder of the
    // catalogue's, in another game's catalogue.
    ambiente->Scrivi(QStringLiteral("fuori.cmb"), QByteArray("\1\2\3\4\5\6\0\0\0\0", 10)))

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const int K = 5 + (dimensione > 0 ? dati[0] % 3 : 0);
    const qsizetype inizioGiocata = Testa + K;
    const qsizetype inizioSistema = inizioGiocata + TDatiGioco::ByteSuFile;
    if (qsizetype(dimensione) < inizioGiocata ||
        qsizetype(dimensione) > inizioSistema + RecordMassimi * 10)
        return 0;
    const int N = 1 + dati[1] % 99;
    const char tipo = "RBTGX"[(dati[2] & 0x7F) % 5];
    const bool nominata = dati[2] & 0x80;
    const QString nome = QString::number(N) + QStringLiteral("F5") + QChar(tipo) +
                         QChar(u'0' + dati[3] % 10) + QStringLiteral(".cmb");
    const std::vector<int> estratti = Estrazione(dati + Testa, K);

    // The catalogue of the game: this one system; two more files where a name could lead.
    for (int k = 5; k <= 7; ++k)
        QDir(CartellaGioco(k)).removeRecursively();
    const QByteArray sistema = qsizetype(dimensione) > inizioSistema
                                   ? QByteArray(reinterpret_cast<const char*>(dati + inizioSistema),
                                                qsizetype(dimensione) - inizioSistema)
                                   : QByteArray();
    QDir().mkpath(CartellaGioco(K) + QStringLiteral("/sotto"));
    QDir().mkpath(CartellaGioco(K == 5 ? 6 : 5));
    ambiente->Scrivi(QStringLiteral("Pick%1/").arg(K) + nome, sistema);
    ambiente->Scrivi(QStringLiteral("Pick%1/sotto/").arg(K) + nome, sistema);
    ambiente->Scrivi(QStringLiteral("Pick%1/").arg(K == 5 ? 6 : 5) + nome, sistema);

    QByteArray giocata(
        reinterpret_cast<const char*>(dati + inizioGiocata),
        std::min<qsizetype>(qsizetype(dimensione) - inizioGiocata, TDatiGioco::ByteSuFile));
    if (nominata && giocata.size() >= 8 + TDatiGioco::ByteNome) {
        QByteArray campo(TDatiGioco::ByteNome, '\0');
        campo[0] = char(nome.size());
        campo.replace(1, nome.size(), nome.toLatin1());
        giocata.replace(8, TDatiGioco::ByteNome, campo);
    }
    ambiente->Scrivi(QStringLiteral("giocata.Tnm"), giocata);

    TGiocata letta;
    try {
        letta = LeggiGiocata(ambiente->Percorso(QStringLiteral("giocata.Tnm")), K);
    } catch (const EErroreIO&) {
        return 0;
    }
    // Only the catalogue's system, by its name there, with numbers the boxes accept.
    VERIFICA(letta.NomeSistema == nome);
    VERIFICA(letta.Percorso == CartellaGioco(K) + u'/' + nome);
    VERIFICA(N <= 90);
    VERIFICA(letta.Numeri.Totale == N);
    std::set<int> numeri;
    for (int p = 1; p <= N; ++p) {
        const int n = letta.Numeri.Numero(p);
        VERIFICA(n >= 1 && n <= 90);
        VERIFICA(numeri.insert(n).second);
    }

    TListaColonne lista;
    lista.Inizializza();
    SviluppaSistema(letta.Percorso, lista, letta.Numeri);
    const TEsitoEstrazione esito = ControllaEstrazione(lista, estratti, letta.Numeri);
    // The same without the processor's wide instructions, where it has them.
    ImpostaIstruzioniAmpie(false);
    const TEsitoEstrazione stretto = ControllaEstrazione(lista, estratti, letta.Numeri);
    ImpostaIstruzioniAmpie(true);
    VERIFICA(stretto.Combinazioni == esito.Combinazioni);
    VERIFICA(stretto.Vincenti == esito.Vincenti);
    VERIFICA(stretto.PresiVincenti == esito.PresiVincenti);

    // A plain count: the drawn numbers each combination holds before its first empty place.
    const std::set<int> estratto(estratti.begin(), estratti.end());
    std::array<qint64, 11> conti{};
    std::vector<qint32> vincenti;
    std::vector<quint8> presiVincenti;
    qint32 posto = 0;
    for (const TNodoColonna* n = lista.Testa(); n; n = n->Successivo, ++posto) {
        std::set<int> presi;
        for (std::size_t i = 0; i < n->Colonna.size() && n->Colonna[i] != 0; ++i)
            if (estratto.count(n->Colonna[i]))
                presi.insert(n->Colonna[i]);
        const int h = static_cast<int>(presi.size());
        VERIFICA(h <= K);
        ++conti[std::size_t(h)];
        if (h >= esito.Minimo) {
            vincenti.push_back(posto);
            presiVincenti.push_back(static_cast<quint8>(h));
        }
    }
    VERIFICA(esito.Combinazioni == conti);
    VERIFICA(esito.Vincenti == vincenti);
    VERIFICA(esito.PresiVincenti == presiVincenti);
    int giocatore = 0;
    for (int n : numeri)
        giocatore += static_cast<int>(estratto.count(n));
    VERIFICA(esito.NumeriGiocatoreEstratti == giocatore);
    VERIFICA(esito.Migliore() <= K);

    // The verdict against a proof: a system whose file is a whole system and whose guarantee
    // holds over every draw is never declared defective.
    const std::optional<TGaranziaSistema> garanzia = GaranziaDelSistema(nome, K);
    if (!GaranziaNonRispettata(esito, garanzia))
        return 0;
    ruote::Sistema ruota;
    try {
        ruota = ruote::LeggiSistema(QFile::encodeName(letta.Percorso).toStdString(), N);
    } catch (const std::exception&) {
        return 0; // not a system the proof can read: nothing to hold the verdict against
    }
    const ruote::Garanzia g{garanzia->t, garanzia->m, 1};
    VERIFICA(g.t >= 1 && g.m <= K && g.m <= N); // a verdict needs m of the player's drawn
    if (g.t > g.m ||
        ruote::Binomiale(N, g.m) * std::max<std::uint64_t>(ruota.Blocchi.size(), 1) > 20'000'000)
        return 0; // too long a proof for a fuzz run
    VERIFICA(!ruote::Verifica(ruota, g).Mantenuta());
    return 0;
}
