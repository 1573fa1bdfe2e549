#include "GiocataCondizionata.h"

#include "NumeriFissi.h"
#include "base/Blocchi.h"
#include "base/Lingua.h"
#include "base/Testi.h"

#include "base/ErroreProgramma.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int ByteColonna = static_cast<int>(std::tuple_size_v<TColonna>);

QString NonGiocata() {
    return Traduci(QStringLiteral("Il file non è una giocata di Tornamatica."));
}
QString Danneggiata() {
    return Traduci(QStringLiteral("Il file della giocata è danneggiato."));
}
QString NumeriNonValidi() {
    return Traduci(QStringLiteral("La giocata contiene numeri non validi."));
}

// The conditions as bytes: the game's numbers, the four ranges, the two limits, the groups.
QByteArray CondizioniInByte(const TCondizioni& c) {
    QByteArray byte;
    auto u8 = [&byte](int v) { byte.append(static_cast<char>(std::clamp(v, 0, 255))); };
    auto u16 = [&byte](int v) {
        unsigned char b[2];
        InLittleEndian(b, static_cast<quint16>(std::clamp(v, 0, 65535)));
        byte.append(reinterpret_cast<const char*>(b), 2);
    };
    u16(c.NumeriDelGioco);
    for (const TIntervalloCondizione* i : {&c.Somma, &c.Dispari, &c.Bassi, &c.Consecutivi}) {
        u8(i->Attiva);
        u16(i->Minimo);
        u16(i->Massimo);
    }
    for (const TLimiteCondizione* l : {&c.PerDecina, &c.StessaFinale}) {
        u8(l->Attiva);
        u8(l->Massimo);
    }
    const int gruppi = std::min(static_cast<int>(c.Gruppi.size()), TCondizioni::GruppiMassimi);
    u8(gruppi);
    for (int g = 0; g < gruppi; ++g) {
        const TGruppoNumeri& gruppo = c.Gruppi[std::size_t(g)];
        const QByteArray nome = InWindows1252(gruppo.Nome).left(TGruppoNumeri::LunghezzaNome);
        u8(static_cast<int>(nome.size()));
        byte.append(nome);
        const int numeri = std::min(static_cast<int>(gruppo.Numeri.size()), 90);
        u8(numeri);
        for (int i = 0; i < numeri; ++i)
            u8(gruppo.Numeri[std::size_t(i)]);
        u8(gruppo.Minimo);
        u8(gruppo.Massimo);
    }
    return byte;
}

// Reads the bytes of a block in turn; any read past its end marks it short.
class TLettore {
public:
    explicit TLettore(const QByteArray& byte) : byte_(byte) {}
    int U8() {
        if (posto_ + 1 > byte_.size()) {
            corto_ = true;
            return 0;
        }
        return static_cast<unsigned char>(byte_[posto_++]);
    }
    int U16() {
        if (posto_ + 2 > byte_.size()) {
            corto_ = true;
            return 0;
        }
        const quint16 v = DaLittleEndian<quint16>(byte_.constData() + posto_);
        posto_ += 2;
        return v;
    }
    QByteArray Byte(int n) {
        if (posto_ + n > byte_.size()) {
            corto_ = true;
            return {};
        }
        const QByteArray parte = byte_.mid(posto_, n);
        posto_ += n;
        return parte;
    }
    bool Finito() const { return !corto_ && posto_ == byte_.size(); }
    bool Corto() const { return corto_; }

private:
    const QByteArray& byte_;
    qsizetype posto_ = 0;
    bool corto_ = false;
};

// The player's numbers in use, when they are K to 90 different numbers from 1 to 90.
bool NumeriValidi(const TCombinazione& numeri, int K, std::array<bool, 256>& delGiocatore) {
    if (numeri.Totale < K || numeri.Totale > 90)
        return false;
    for (int p = 1; p <= numeri.Totale; ++p) {
        const int n = numeri.Numero(p);
        if (n < 1 || n > 90 || delGiocatore[std::size_t(n)])
            return false;
        delGiocatore[std::size_t(n)] = true;
    }
    return true;
}

// The conditions from their block: nothing when the block is not whole and sound. Group
// numbers must be the player's.
std::optional<QString> LeggiCondizioni(const QByteArray& byte,
                                       const std::array<bool, 256>& delGiocatore, TCondizioni& c) {
    TLettore l(byte);
    c.NumeriDelGioco = l.U16();
    bool fuori = c.NumeriDelGioco < 1 || c.NumeriDelGioco > 90;
    const int massimi[] = {TCondizioni::SommaMassima, 10, 10, 10};
    int k = 0;
    for (TIntervalloCondizione* i : {&c.Somma, &c.Dispari, &c.Bassi, &c.Consecutivi}) {
        const int attiva = l.U8();
        i->Attiva = attiva == 1;
        i->Minimo = l.U16();
        i->Massimo = l.U16();
        fuori = fuori || attiva > 1 || i->Minimo > massimi[k] || i->Massimo > massimi[k] ||
                (i->Attiva && i->Minimo > i->Massimo);
        ++k;
    }
    for (TLimiteCondizione* limite : {&c.PerDecina, &c.StessaFinale}) {
        const int attiva = l.U8();
        limite->Attiva = attiva == 1;
        limite->Massimo = l.U8();
        fuori = fuori || attiva > 1 || limite->Massimo > 10;
    }
    const int gruppi = l.U8();
    if (gruppi > TCondizioni::GruppiMassimi)
        return Danneggiata();
    c.Gruppi.clear();
    for (int g = 0; g < gruppi && !l.Corto(); ++g) {
        TGruppoNumeri gruppo;
        const int lunghezza = l.U8();
        if (lunghezza > TGruppoNumeri::LunghezzaNome)
            return Danneggiata();
        gruppo.Nome = DaWindows1252(l.Byte(lunghezza));
        const int numeri = l.U8();
        if (numeri < 1 || numeri > 90)
            return Danneggiata();
        int precedente = 0;
        for (int i = 0; i < numeri; ++i) {
            const int n = l.U8();
            if (n <= precedente || n > 90 || !delGiocatore[std::size_t(n)])
                fuori = true;
            gruppo.Numeri.push_back(n);
            precedente = n;
        }
        gruppo.Minimo = l.U8();
        gruppo.Massimo = l.U8();
        fuori = fuori || gruppo.Minimo > gruppo.Massimo || gruppo.Massimo > 10;
        c.Gruppi.push_back(std::move(gruppo));
    }
    if (!l.Finito())
        return Danneggiata();
    if (fuori)
        return NumeriNonValidi();
    return std::nullopt;
}

} // namespace

bool HaFirmaGiocataCondizionata(const QByteArray& inizio) {
    return inizio.size() >= 8 &&
           std::memcmp(inizio.constData(), TGiocataCondizionata::Firma, 8) == 0;
}

bool ScriviGiocataCondizionata(QIODevice& file, const TGiocataCondizionata& giocata,
                               const TListaColonne& colonne) {
    std::array<unsigned char, TGiocataCondizionata::ByteNome> nome{};
    ScriviCampoTesto(nome.data(), TGiocataCondizionata::ByteNome - 1, giocata.NomeSistema);
    const QByteArray condizioni = CondizioniInByte(giocata.Condizioni);
    if (!ScriviBlocco(file, TGiocataCondizionata::Firma, 8) ||
        !ScriviValore(file, TGiocataCondizionata::VersioneFormato) ||
        !ScriviValore(file, giocata.K) || !ScriviValore(file, giocata.Fissi) ||
        !ScriviBlocco(file, nome.data(), TGiocataCondizionata::ByteNome) ||
        !giocata.Numeri.ScriviSuFile(file) ||
        !ScriviValore(file, static_cast<quint32>(condizioni.size())) ||
        !ScriviBlocco(file, condizioni.constData(), condizioni.size()) ||
        !ScriviValore(file, static_cast<quint32>(std::max(colonne.Conteggio(), 0))))
        return false;
    // The combinations in blocks of a few thousand records.
    QByteArray blocco;
    constexpr int PerBlocco = 4096;
    blocco.reserve(PerBlocco * ByteColonna);
    for (const TNodoColonna* nodo = colonne.Testa(); nodo; nodo = nodo->Successivo) {
        blocco.append(reinterpret_cast<const char*>(nodo->Colonna.data()), ByteColonna);
        if (blocco.size() == PerBlocco * ByteColonna || !nodo->Successivo) {
            if (!ScriviBlocco(file, blocco.constData(), blocco.size()))
                return false;
            blocco.clear();
        }
    }
    return true;
}

std::optional<QString> LeggiGiocataCondizionata(QIODevice& file, TGiocataCondizionata& giocata,
                                                TListaColonne& colonne) {
    char firma[8] = {};
    if (!LeggiBlocco(file, firma, 8) || std::memcmp(firma, TGiocataCondizionata::Firma, 8) != 0)
        return NonGiocata();
    quint32 versione = 0;
    if (!LeggiValore(file, versione))
        return Danneggiata();
    if (versione > TGiocataCondizionata::VersioneFormato)
        return Traduci(QStringLiteral(
            "La giocata è stata scritta da una versione più recente del programma."));
    if (versione < 1)
        return Danneggiata();

    TGiocataCondizionata letta;
    std::array<unsigned char, TGiocataCondizionata::ByteNome> nome{};
    quint32 lunghezzaCondizioni = 0;
    if (!LeggiValore(file, letta.K) || !LeggiValore(file, letta.Fissi) ||
        !LeggiBlocco(file, nome.data(), TGiocataCondizionata::ByteNome) ||
        !letta.Numeri.LeggiDaFile(file) || !LeggiValore(file, lunghezzaCondizioni))
        return Danneggiata();
    if (letta.K < 5 || letta.K > 7 || letta.Fissi < 0 || letta.Fissi > FissiMassimi(letta.K))
        return Danneggiata();
    letta.NomeSistema = LeggiCampoTesto(nome.data(), TGiocataCondizionata::ByteNome - 1);
    std::array<bool, 256> delGiocatore{};
    if (!NumeriValidi(letta.Numeri, letta.K, delGiocatore))
        return NumeriNonValidi();

    // Every length is held against what the file still has before anything is read by it.
    const qint64 resto = file.size() - file.pos();
    if (qint64(lunghezzaCondizioni) + 4 > resto)
        return Danneggiata();
    QByteArray condizioni(static_cast<qsizetype>(lunghezzaCondizioni), '\0');
    if (!LeggiBlocco(file, condizioni.data(), condizioni.size()))
        return Danneggiata();
    if (std::optional<QString> errore = LeggiCondizioni(condizioni, delGiocatore, letta.Condizioni))
        return errore;

    quint32 conteggio = 0;
    if (!LeggiValore(file, conteggio))
        return Danneggiata();
    if (qint64(conteggio) > TGiocataCondizionata::CombinazioniMassime ||
        qint64(conteggio) * ByteColonna != file.size() - file.pos())
        return Danneggiata();

    // Each combination: K of the player's numbers in ascending order, the keys among them,
    // then empty places.
    QByteArray record(static_cast<qsizetype>(conteggio) * ByteColonna, '\0');
    if (!LeggiBlocco(file, record.data(), record.size()))
        return Danneggiata();
    std::array<bool, 256> chiave{};
    for (int f = 1; f <= letta.Fissi; ++f)
        chiave[std::size_t(letta.Numeri.Numero(f))] = true;
    const unsigned char* r = reinterpret_cast<const unsigned char*>(record.constData());
    for (quint32 i = 0; i < conteggio; ++i, r += ByteColonna) {
        int precedente = 0, chiavi = 0;
        for (int p = 0; p < ByteColonna; ++p) {
            const int n = r[p];
            if (p >= letta.K) {
                if (n != 0)
                    return Danneggiata();
                continue;
            }
            if (n == 0)
                return Danneggiata();
            if (n <= precedente || !delGiocatore[std::size_t(n)])
                return NumeriNonValidi();
            chiavi += chiave[std::size_t(n)];
            precedente = n;
        }
        if (chiavi != letta.Fissi)
            return NumeriNonValidi();
    }

    // All sound: only now does anything of the caller's change.
    colonne.Svuota();
    r = reinterpret_cast<const unsigned char*>(record.constData());
    for (quint32 i = 0; i < conteggio; ++i, r += ByteColonna) {
        TColonna colonna;
        std::memcpy(colonna.data(), r, ByteColonna);
        colonne.Aggiungi(colonna);
    }
    giocata = std::move(letta);
    return std::nullopt;
}

bool SalvaFileGiocataCondizionata(const QString& file, const TGiocataCondizionata& giocata,
                                  const TListaColonne& colonne) {
    try {
        QSaveFile salvato(file);
        return salvato.open(QIODevice::WriteOnly) &&
               ScriviGiocataCondizionata(salvato, giocata, colonne) && CompletaSalvataggio(salvato);
    } catch (const EErroreIO&) {
        return false;
    }
}

bool FileGiocataCondizionata(const QString& file) {
    QFile giocata(file);
    return giocata.open(QIODevice::ReadOnly) && HaFirmaGiocataCondizionata(giocata.read(8));
}

void CaricaFileGiocataCondizionata(const QString& file, TGiocataCondizionata& giocata,
                                   TListaColonne& colonne) {
    std::optional<QString> errore;
    try {
        QFile letto(file);
        if (!letto.open(QIODevice::ReadOnly))
            throw EErroreIO(QString());
        errore = LeggiGiocataCondizionata(letto, giocata, colonne);
    } catch (const EErroreIO&) { // a failure of the disk itself
        throw EErroreIO(Traduci(QStringLiteral("Errore durante il caricamento del file")) + u'.');
    }
    if (errore)
        throw EErroreIO(*errore);
}

void CaricaGiocataCondizionataDelGioco(const QString& file, int K, TGiocataCondizionata& giocata,
                                       TListaColonne& colonne) {
    CaricaFileGiocataCondizionata(file, giocata, colonne);
    if (giocata.K != K)
        throw EErroreIO(Traduci(QStringLiteral("La giocata è di un altro tipo di sistemi")) + u'.');
}

QString NomeGiocataCondizionata(const QString& nomeSistema, bool condizionata) {
    if (!condizionata)
        return nomeSistema;
    if (nomeSistema.isEmpty())
        return Traduci(QStringLiteral("Giocata condizionata"));
    return nomeSistema + QStringLiteral(" (") + Traduci(QStringLiteral("condizionato")) + u')';
}

std::optional<TGaranziaSistema> GaranziaGiocataCondizionata(const TGiocataCondizionata& giocata) {
    if (!giocata.Condizioni.Nessuna())
        return std::nullopt;
    return GaranziaConFissi(giocata.NomeSistema, giocata.K, giocata.Fissi);
}
