#include "Colonne.h"

#include "Combinazione.h"
#include "base/Avvisi.h"
#include "base/Blocchi.h"
#include "base/ErroreProgramma.h"
#include "base/Lingua.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TORNAMATICA_BYTE_AMPI 1
#endif

namespace {

// Index of the first 0 among the 10 places, or 10, from one word load.
inline int PrimoZero(const quint8* posti) {
    const quint64 otto = DaLittleEndian<quint64>(posti);
    // The lowest 0 byte sets its high bit here; bytes above it may too, which is harmless.
    const quint64 zeri = (otto - 0x0101010101010101ull) & ~otto & 0x8080808080808080ull;
    if (zeri)
        return std::countr_zero(zeri) / 8;
    return posti[8] == 0 ? 8 : (posti[9] == 0 ? 9 : 10);
}

} // namespace

int ContaNumeri(const TColonna& colonna) {
    return PrimoZero(colonna.data());
}

bool ContieneNumero(const TColonna& colonna, int valore) {
    for (quint8 v : colonna)
        if (v == valore)
            return true;
    return false;
}

namespace {

// Orders a pair without a branch: on random data a branch would be mispredicted half the time.
inline void Confronta(int& a, int& b) {
    const int differenza = b - a;
    const int scambio = differenza & (differenza >> 31); // b - a when b < a, else 0
    a += scambio;
    b -= scambio;
}

// Sorting networks over values held in registers, for the usual sizes of a combination.
template <int N, std::size_t C>
inline void Rete(quint8* posti, const std::array<std::pair<int, int>, C>& confronti) {
    std::array<int, N> v;
    for (int i = 0; i < N; ++i)
        v[i] = posti[i];
    for (const auto& [i, j] : confronti)
        Confronta(v[i], v[j]);
    for (int i = 0; i < N; ++i)
        posti[i] = static_cast<quint8>(v[i]);
}

constexpr std::array<std::pair<int, int>, 9> Rete5{
    {{0, 1}, {3, 4}, {2, 4}, {2, 3}, {0, 3}, {0, 2}, {1, 4}, {1, 3}, {1, 2}}};
constexpr std::array<std::pair<int, int>, 12> Rete6{{{1, 2},
                                                     {4, 5},
                                                     {0, 2},
                                                     {3, 5},
                                                     {0, 1},
                                                     {3, 4},
                                                     {2, 5},
                                                     {0, 3},
                                                     {1, 4},
                                                     {2, 4},
                                                     {1, 3},
                                                     {2, 3}}};
constexpr std::array<std::pair<int, int>, 16> Rete7{{{1, 2},
                                                     {3, 4},
                                                     {5, 6},
                                                     {0, 2},
                                                     {3, 5},
                                                     {4, 6},
                                                     {0, 1},
                                                     {4, 5},
                                                     {2, 6},
                                                     {0, 4},
                                                     {1, 5},
                                                     {0, 3},
                                                     {2, 5},
                                                     {1, 3},
                                                     {2, 4},
                                                     {2, 3}}};

// Puts the first n values in ascending order. Any correct sort leaves the same bytes; the
// usual sizes go through branch-free networks, since systems run to millions of rows.
inline void OrdinaPrimi(quint8* v, int n) {
    switch (n) {
    case 5:
        Rete<5>(v, Rete5);
        return;
    case 6:
        Rete<6>(v, Rete6);
        return;
    case 7:
        Rete<7>(v, Rete7);
        return;
    default:
        for (int i = 1; i < n; ++i) {
            const quint8 valore = v[i];
            int j = i;
            while (j > 0 && v[j - 1] > valore) {
                v[j] = v[j - 1];
                --j;
            }
            v[j] = valore;
        }
    }
}

} // namespace

void OrdinaColonna(TColonna& colonna) {
    OrdinaPrimi(colonna.data(), ContaNumeri(colonna));
}

QString ColonnaInTesto(const TColonna& colonna, bool allinea) {
    QString testo;
    for (int i = 0; i < 10 && colonna[i] != 0; ++i) {
        if (allinea && colonna[i] < 10)
            testo += u' ';
        testo += QString::number(colonna[i]);
        if (i < 9)
            testo += u' ';
    }
    return testo;
}

void TListaColonne::Svuota() {
    decltype(allocazioni_)().swap(allocazioni_);
    byteAllocati_ = 0;
    restoAllocazione_ = fineAllocazione_ = nullptr;
    prossimaAllocazione_ = 0;
    decltype(blocchi_)().swap(blocchi_);
    decltype(inizi_)().swap(inizi_);
    libero_ = fineBlocco_ = coda_ = nullptr;
    conteggio_ = 0;
}

void TListaColonne::Scambia(TListaColonne& altra) noexcept {
    using std::swap;
    swap(allocazioni_, altra.allocazioni_);
    swap(byteAllocati_, altra.byteAllocati_);
    swap(restoAllocazione_, altra.restoAllocazione_);
    swap(fineAllocazione_, altra.fineAllocazione_);
    swap(prossimaAllocazione_, altra.prossimaAllocazione_);
    swap(blocchi_, altra.blocchi_);
    swap(inizi_, altra.inizi_);
    swap(libero_, altra.libero_);
    swap(fineBlocco_, altra.fineBlocco_);
    swap(coda_, altra.coda_);
    swap(conteggio_, altra.conteggio_);
}

std::size_t TListaColonne::ByteOccupati() const {
    return byteAllocati_ + allocazioni_.capacity() * sizeof(allocazioni_[0]) +
           blocchi_.capacity() * sizeof(blocchi_[0]) + inizi_.capacity() * sizeof(inizi_[0]);
}

TNodoColonna* TListaColonne::Nodo(qint32 posto) const {
    if (posto < 0 || posto >= conteggio_)
        return nullptr;
    const auto dopo = std::upper_bound(inizi_.begin(), inizi_.end(), posto);
    const std::size_t b = static_cast<std::size_t>(dopo - inizi_.begin()) - 1;
    return blocchi_[b]->Primo() + (posto - inizi_[b]);
}

void TListaColonne::NuovaAllocazione(std::size_t byte) {
    try {
        allocazioni_.reserve(allocazioni_.size() + 1);
        std::byte* memoria =
            static_cast<std::byte*>(::operator new(byte, std::align_val_t(TBloccoColonne::Lato)));
        allocazioni_.emplace_back(memoria);
        blocchi_.reserve(blocchi_.size() +
                         (byte + TBloccoColonne::Lato - 1) / TBloccoColonne::Lato);
        inizi_.reserve(blocchi_.capacity());
    } catch (const std::bad_alloc&) {
        Svuota();
        throw EMemoriaEsaurita(
            QStringLiteral("Memoria Esaurita. Impossibile Completare Lo Sviluppo"));
    }
    byteAllocati_ += byte;
    restoAllocazione_ = allocazioni_.back().get();
    fineAllocazione_ = restoAllocazione_ + byte;
}

void TListaColonne::Riserva(std::size_t n) {
    prossimaAllocazione_ = n;
    restoAllocazione_ = fineAllocazione_; // what is left of the current one goes unused
    libero_ = fineBlocco_;
}

void TListaColonne::ApriBlocco() {
    constexpr std::size_t Testata = sizeof(TBloccoColonne);
    if (fineAllocazione_ - restoAllocazione_ < static_cast<std::ptrdiff_t>(Testata + 10)) {
        std::size_t byte;
        if (prossimaAllocazione_ > 0) {
            // Whole blocks, the last only as long as its combinations need.
            const std::size_t n = prossimaAllocazione_;
            const std::size_t pieni = (n - 1) / NodiPerBlocco;
            byte = pieni * TBloccoColonne::Lato + Testata + (n - pieni * NodiPerBlocco) * 10;
            prossimaAllocazione_ = 0;
        } else {
            // One combination at a time: an eighth more each time, so what stands unused is
            // at most about an eighth of the list.
            const std::size_t blocchi = std::clamp<std::size_t>(blocchi_.size() / 8, 1, 256);
            byte = blocchi * TBloccoColonne::Lato;
        }
        NuovaAllocazione(byte);
    }
    auto* blocco = reinterpret_cast<TBloccoColonne*>(restoAllocazione_);
    const std::size_t spazio = std::min<std::size_t>(
        TBloccoColonne::Lato, static_cast<std::size_t>(fineAllocazione_ - restoAllocazione_));
    restoAllocazione_ += spazio;
    blocco->Prossimo = nullptr;
    blocco->Ultimo = nullptr;
    if (!blocchi_.empty())
        blocchi_.back()->Prossimo = blocco;
    blocchi_.push_back(blocco); // room was reserved with the allocation
    inizi_.push_back(conteggio_);
    libero_ = blocco->Primo();
    fineBlocco_ = libero_ + (spazio - sizeof(TBloccoColonne)) / 10;
}

void TListaColonne::Aggiungi(const TColonna& colonna) {
    NuovoNodo()->Colonna = colonna;
}

template <int N, std::size_t C>
bool TListaColonne::SviluppaSedici(const char* record, const quint8* numeroAlPosto,
                                   TNodoColonna* posti,
                                   const std::array<std::pair<int, int>, C>& rete) {
#if defined(__GNUC__)
    // Place j of the sixteen records is lane i of vector j: one sorting network of byte-wise
    // minimum and maximum sorts all sixteen combinations at once.
    using Sedici = quint8 __attribute__((vector_size(16)));
    alignas(16) quint8 corsie[N][16];
    for (int i = 0; i < 16; ++i) {
        const quint8* r = reinterpret_cast<const quint8*>(record + 10 * i);
        if (PrimoZero(r) != N)
            return false;
        for (int j = 0; j < N; ++j)
            corsie[j][i] = numeroAlPosto[r[j]];
    }
    Sedici v[N];
    Sedici zeri{};
    for (int j = 0; j < N; ++j) {
        std::memcpy(&v[j], corsie[j], 16);
        zeri |= v[j] == 0;
    }
    quint64 parti[2];
    std::memcpy(parti, &zeri, 16);
    if (parti[0] | parti[1])
        return false; // a position that gives no number ends its combination early
    for (const auto& [a, b] : rete) {
        const Sedici minore = v[a] < v[b] ? v[a] : v[b];
        v[b] = v[a] < v[b] ? v[b] : v[a];
        v[a] = minore;
    }
    for (int j = 0; j < N; ++j)
        std::memcpy(corsie[j], &v[j], 16);
    for (int i = 0; i < 16; ++i) {
        quint8* colonna = posti[i].Colonna.data();
        std::memcpy(colonna, record + 10 * i, 10);
        for (int j = 0; j < N; ++j)
            colonna[j] = corsie[j][i];
    }
    return true;
#else
    Q_UNUSED(record);
    Q_UNUSED(numeroAlPosto);
    Q_UNUSED(posti);
    Q_UNUSED(rete);
    return false; // the records go one by one
#endif
}

bool TListaColonne::SviluppaSedici(const char* record, const quint8* numeroAlPosto,
                                   TNodoColonna* posti) {
    switch (PrimoZero(reinterpret_cast<const quint8*>(record))) {
    case 5:
        return SviluppaSedici<5>(record, numeroAlPosto, posti, Rete5);
    case 6:
        return SviluppaSedici<6>(record, numeroAlPosto, posti, Rete6);
    case 7:
        return SviluppaSedici<7>(record, numeroAlPosto, posti, Rete7);
    default:
        return false;
    }
}

namespace {

bool usaIstruzioniAmpie = true;

#if defined(TORNAMATICA_BYTE_AMPI)
// Eight records in one 64-byte register, a record's first 8 places in each 8-byte lane: the
// positions become numbers through a 128-entry table in one step, and a sorting network runs
// as a few layers of disjoint exchanges, each a shuffle, a minimum, a maximum and a blend.
struct TTabelleAmpie {
    alignas(64) quint8 Raccolta[64]; // lane byte 8r + k <- record byte 10r + k
    alignas(64) quint8 UscitaA[64];  // the first 64 bytes of the eight records written back
    alignas(64) quint8 UscitaB[64];  // their last 16
    struct TStrato {
        alignas(64) quint8 Scambio[64];
        quint64 Maggiori; // the lanes that take the larger of their pair
    };
    struct TRete {
        int Strati = 0;
        TStrato Strato[6];
    };
    TRete Reti[8]; // by the count of numbers, 5 to 7

    TTabelleAmpie() {
        for (int r = 0; r < 8; ++r)
            for (int k = 0; k < 8; ++k)
                Raccolta[8 * r + k] = quint8(10 * r + k);
        for (int o = 0; o < 64; ++o) {
            const int r = o / 10, k = o % 10;
            UscitaA[o] = quint8(k < 8 ? 8 * r + k : 64 + o);
        }
        for (int i = 0; i < 64; ++i) {
            const int o = 64 + i, r = o / 10, k = o % 10;
            UscitaB[i] = quint8(i >= 16 ? 0 : k < 8 ? 8 * r + k : 64 + i);
        }
        using TStrati = std::initializer_list<std::initializer_list<std::pair<int, int>>>;
        const TStrati cinque{
            {{0, 3}, {1, 4}}, {{0, 2}, {1, 3}}, {{0, 1}, {2, 4}}, {{1, 2}, {3, 4}}, {{2, 3}}};
        const TStrati sei{{{0, 5}, {1, 3}, {2, 4}},
                          {{1, 2}, {3, 4}},
                          {{0, 3}, {2, 5}},
                          {{0, 1}, {2, 3}, {4, 5}},
                          {{1, 2}, {3, 4}}};
        const TStrati sette{{{0, 6}, {2, 3}, {4, 5}}, {{0, 2}, {1, 4}, {3, 6}},
                            {{0, 1}, {2, 5}, {3, 4}}, {{1, 2}, {4, 6}},
                            {{2, 3}, {4, 5}},         {{1, 2}, {3, 4}, {5, 6}}};
        auto imposta = [](TRete& rete, const TStrati& strati) {
            for (const auto& coppie : strati) {
                TStrato& strato = rete.Strato[rete.Strati++];
                strato.Maggiori = 0;
                for (int i = 0; i < 64; ++i)
                    strato.Scambio[i] = quint8(i);
                for (const auto& [a, b] : coppie)
                    for (int r = 0; r < 8; ++r) {
                        strato.Scambio[8 * r + a] = quint8(8 * r + b);
                        strato.Scambio[8 * r + b] = quint8(8 * r + a);
                        strato.Maggiori |= quint64(1) << (8 * r + b);
                    }
            }
        };
        imposta(Reti[5], cinque);
        imposta(Reti[6], sei);
        imposta(Reti[7], sette);
    }
};

const TTabelleAmpie& TabelleAmpie() {
    static const TTabelleAmpie tabelle;
    return tabelle;
}

bool HaIstruzioniAmpie() {
    static const bool ha =
        __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
    return ha;
}

template <int N>
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) qint64
SviluppaAmpioDi(const char* record, qint64 quanti, const quint8* numeroAlPosto,
                TNodoColonna* posti) {
    const TTabelleAmpie& t = TabelleAmpie();
    const TTabelleAmpie::TRete& rete = t.Reti[N];
    constexpr int Strati = N == 7 ? 6 : 5;
    // The network's shuffles stay in registers across the loop.
    __m512i scambi[Strati];
    __mmask64 maggiori[Strati];
    for (int s = 0; s < Strati; ++s) {
        scambi[s] = _mm512_load_si512(rete.Strato[s].Scambio);
        maggiori[s] = rete.Strato[s].Maggiori;
    }
    const __m512i raccolta = _mm512_load_si512(t.Raccolta);
    const __m512i uscitaA = _mm512_load_si512(t.UscitaA);
    const __m512i uscitaB = _mm512_load_si512(t.UscitaB);
    const __m512i basso = _mm512_loadu_si512(numeroAlPosto);
    const __m512i alto = _mm512_loadu_si512(numeroAlPosto + 64);
    constexpr quint64 Ogni = 0x0101010101010101ull;
    constexpr quint64 Numeri = ((quint64(1) << N) - 1) * Ogni;
    constexpr quint64 ConLoZero = ((quint64(1) << (N + 1)) - 1) * Ogni;
    qint64 fatti = 0;
    for (; fatti + 8 <= quanti; fatti += 8, record += 80) {
        const __m512i a = _mm512_loadu_si512(record);
        const __m512i b = _mm512_loadu_si512(record + 64);
        const __m512i x = _mm512_permutex2var_epi8(a, raccolta, b);
        // N numbers, then a 0, and no position beyond the table.
        if ((_mm512_test_epi8_mask(x, x) & ConLoZero) != Numeri ||
            (_mm512_movepi8_mask(x) & Numeri) != 0)
            break;
        __m512i y = _mm512_mask2_permutex2var_epi8(basso, x, Numeri, alto);
        if ((_mm512_test_epi8_mask(y, y) & Numeri) != Numeri)
            break; // a position that gives no number ends its combination early
        for (int s = 0; s < Strati; ++s) {
            const __m512i altro = _mm512_maskz_permutexvar_epi8(~0ull, scambi[s], y);
            y = _mm512_mask_blend_epi8(maggiori[s], _mm512_min_epu8(y, altro),
                                       _mm512_max_epu8(y, altro));
        }
        char* uscita = reinterpret_cast<char*>(posti + fatti);
        _mm512_storeu_si512(uscita, _mm512_permutex2var_epi8(y, uscitaA, a));
        _mm512_mask_storeu_epi8(uscita + 64, 0xFFFF, _mm512_permutex2var_epi8(y, uscitaB, b));
    }
    return fatti;
}

// Develops the records, eight at a time, while they are all of n numbers (5 to 7) with
// positions below 128 that all give a number; returns how many it developed, a multiple of
// eight. Reads up to 48 bytes past the last whole group of records it is given.
qint64 SviluppaAmpio(const char* record, qint64 quanti, const quint8* numeroAlPosto, int n,
                     TNodoColonna* posti) {
    switch (n) {
    case 5:
        return SviluppaAmpioDi<5>(record, quanti, numeroAlPosto, posti);
    case 6:
        return SviluppaAmpioDi<6>(record, quanti, numeroAlPosto, posti);
    case 7:
        return SviluppaAmpioDi<7>(record, quanti, numeroAlPosto, posti);
    default:
        return 0;
    }
}
#endif

} // namespace

void ImpostaIstruzioniAmpie(bool usa) {
    usaIstruzioniAmpie = usa;
}

bool UsaIstruzioniAmpie() {
#if defined(TORNAMATICA_BYTE_AMPI)
    return usaIstruzioniAmpie && HaIstruzioniAmpie();
#else
    return false;
#endif
}

void TListaColonne::CaricaDaFile(QIODevice& file) {
    Carica(file, nullptr);
}

void TListaColonne::Carica(QIODevice& file, const quint8* numeroAlPosto) {
    TCursoreOccupato cursore;
    Svuota();
    try {
        // A file of known size gets its combinations in a single allocation.
        if (!file.isSequential() && file.size() > file.pos())
            Riserva(static_cast<std::size_t>((file.size() - file.pos() + 9) / 10));

        auto aggiungi = [this, numeroAlPosto](const char* record) {
            quint8* posti = NuovoNodo()->Colonna.data();
            std::memcpy(posti, record, 10);
            if (numeroAlPosto) {
                // Counted on the record as read, and the places rewritten byte by byte: a
                // word load of bytes just stored would stall the processor.
                const int n = PrimoZero(reinterpret_cast<const quint8*>(record));
                int numeri = n; // a position that gives 0 ends the combination
                for (int j = n - 1; j >= 0; --j) {
                    posti[j] = numeroAlPosto[posti[j]];
                    if (posti[j] == 0)
                        numeri = j;
                }
                OrdinaPrimi(posti, numeri);
            }
        };

        // Whole records from large reads; what is left at the end is a short last record.
        // The buffer has room past its end for the wide path's reads.
        constexpr qint64 Capienza = 6553 * 10;
        const auto buffer = std::make_unique<char[]>(Capienza + 64);
#if defined(TORNAMATICA_BYTE_AMPI)
        const bool ampio = numeroAlPosto && usaIstruzioniAmpie && HaIstruzioniAmpie();
#endif
        qint64 riempiti = 0;
        for (;;) {
            const qint64 letti = file.read(buffer.get() + riempiti, Capienza - riempiti);
            if (letti < 0)
                throw EErroreIO(file.errorString());
            if (letti == 0)
                break;
            riempiti += letti;
            const qint64 interi = riempiti / 10 * 10;
            for (qint64 i = 0; i < interi;) {
#if defined(TORNAMATICA_BYTE_AMPI)
                if (ampio && interi - i >= 80) {
                    if (libero_ == fineBlocco_)
                        ApriBlocco();
                    const int n = PrimoZero(reinterpret_cast<const quint8*>(buffer.get() + i));
                    if (n >= 5 && n <= 7 && LiberiNelBlocco() >= 8) {
                        const qint64 fatti =
                            SviluppaAmpio(buffer.get() + i,
                                          std::min<qint64>((interi - i) / 10, LiberiNelBlocco()),
                                          numeroAlPosto, n, libero_);
                        if (fatti > 0) {
                            Occupa(static_cast<qint32>(fatti));
                            i += 10 * fatti;
                            continue;
                        }
                    }
                }
#endif
                if (numeroAlPosto && interi - i >= 160) {
                    if (libero_ == fineBlocco_)
                        ApriBlocco();
                    if (LiberiNelBlocco() >= 16 &&
                        SviluppaSedici(buffer.get() + i, numeroAlPosto, libero_)) {
                        Occupa(16);
                        i += 160;
                        continue;
                    }
                }
                aggiungi(buffer.get() + i);
                i += 10;
            }
            riempiti -= interi;
            std::memmove(buffer.get(), buffer.get() + interi, static_cast<size_t>(riempiti));
        }
        if (riempiti > 0) {
            char ultimo[10] = {};
            std::memcpy(ultimo, buffer.get(), static_cast<size_t>(riempiti));
            aggiungi(ultimo);
        }
    } catch (const std::exception&) { // a read error, or memory run out
        Svuota();
        Avvisi().Informazione(Traduci(QStringLiteral("Errore di Lettura sul File.")));
    }
}

void TListaColonne::ScriviComeTesto(QIODevice& file) const {
    QByteArray riga;
    for (const TNodoColonna* nodo = Testa(); nodo; nodo = nodo->Successivo) {
        riga = ' ' + ColonnaInTesto(nodo->Colonna, true).toLatin1() + "\r\n";
        if (!ScriviBlocco(file, riga.constData(), riga.size()))
            throw EErroreIO(file.errorString());
    }
}

void TListaColonne::SalvaComeTesto(const QString& percorso) const {
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly))
        throw EErroreIO(QDir::toNativeSeparators(percorso) + u'\n' + file.errorString());
    ScriviComeTesto(file);
    if (!CompletaSalvataggio(file))
        throw EErroreIO(QDir::toNativeSeparators(percorso) + u'\n' + file.errorString());
}

void SviluppaSistema(const QString& percorso, TListaColonne& lista, const TCombinazione& numeri) {
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        throw EErroreIO(QDir::toNativeSeparators(percorso) + u'\n' + file.errorString());
    // What each position byte becomes: the low 8 bits of the player's number at that place.
    quint8 numeroAlPosto[256] = {};
    for (int p = 1; p <= TCombinazione::Posti; ++p)
        numeroAlPosto[p] = static_cast<quint8>(numeri.Numero(p));
    // Loading and developing in one pass over the records: the result is the same as loading
    // the list and then developing each combination, with half the walks through memory.
    lista.Carica(file, numeroAlPosto);
}
