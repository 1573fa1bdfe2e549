#include "ControlloEstrazione.h"

#include "CatalogoPersonale.h"
#include "FileGioco.h"
#include "base/ErroreProgramma.h"
#include "base/Lingua.h"

#include <QFile>
#include <algorithm>
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TORNAMATICA_BYTE_AMPI 1
#endif

namespace {

[[noreturn]] void Rifiuta(const QString& motivo) {
    throw EErroreIO(motivo);
}

[[noreturn]] void Illeggibile() {
    Rifiuta(Traduci(QStringLiteral("Errore durante il caricamento del file")) + u'.');
}

} // namespace

int TEsitoEstrazione::Migliore() const {
    for (int h = static_cast<int>(Combinazioni.size()) - 1; h > 0; --h)
        if (Combinazioni[std::size_t(h)] > 0)
            return h;
    return 0;
}

TNumeriEstratti SegnaEstratti(const std::vector<int>& estratti) {
    TNumeriEstratti estratto{};
    for (int n : estratti)
        if (n >= 1 && n <= 255)
            estratto[std::size_t(n)] = true;
    return estratto;
}

int NumeriPresi(const TColonna& colonna, const TNumeriEstratti& estratto) {
    int presi = 0;
    for (std::size_t i = 0; i < colonna.size() && colonna[i] != 0; ++i) {
        if (!estratto[colonna[i]])
            continue;
        bool giaContato = false; // the same number in an earlier place
        for (std::size_t j = 0; j < i && !giaContato; ++j)
            giaContato = colonna[j] == colonna[i];
        presi += !giaContato;
    }
    return presi;
}

namespace {

// How many bits each byte has set.
constexpr std::array<quint8, 256> BitInByte = [] {
    std::array<quint8, 256> t{};
    for (std::size_t b = 1; b < t.size(); ++b)
        t[b] = static_cast<quint8>(t[b / 2] + (b & 1));
    return t;
}();

// A draw of up to eight different numbers, each with a bit of its own (its order among the
// drawn): a combination's bits put together hold every drawn number once, however many
// places hold it, and how many are set is how many it holds.
struct TBitEstratti {
    std::array<quint8, 256> Bit{}; // 0 for a value never drawn (0 among them)
    bool Alti = false;             // a drawn number from 128 up
};

std::optional<TBitEstratti> BitEstratti(const TNumeriEstratti& estratto) {
    TBitEstratti bit;
    int diversi = 0;
    for (std::size_t n = 1; n < estratto.size(); ++n) {
        if (!estratto[n])
            continue;
        if (diversi == 8)
            return std::nullopt;
        bit.Bit[n] = static_cast<quint8>(1u << diversi++);
        bit.Alti |= n >= 128;
    }
    return bit;
}

// The combinations from primo[0] to primo[quanti - 1], at places inizio onwards, counted one
// after the other by the set of drawn numbers each holds.
void ContaTratto(const TNodoColonna* primo, qint32 quanti, qint32 inizio,
                 const std::array<quint8, 256>& bit, const std::array<quint8, 256>& vince,
                 std::array<qint64, 256>& perInsieme, TEsitoEstrazione& esito) {
    // The winners of a stretch of combinations are written down without a branch, each
    // combination's place stored and kept or overwritten by the next, then appended whole:
    // which combinations win is as unforeseeable as the draw.
    constexpr qint32 Lotto = 512;
    std::array<qint32, Lotto> posti;
    std::array<quint8, Lotto> insiemi;
    const std::array<quint8, 256> tabella = bit; // in locals that no store can touch
    const std::array<quint8, 256> vincente = vince;
    for (qint32 da = 0; da < quanti; da += Lotto) {
        const qint32 a = std::min(quanti, da + Lotto);
        std::size_t vinti = 0;
        for (qint32 i = da; i < a; ++i) {
            unsigned insieme = 0;
            for (quint8 v : primo[i].Colonna) {
                if (v == 0)
                    break;
                insieme |= tabella[v];
            }
            ++perInsieme[insieme];
            posti[vinti] = inizio + i;
            insiemi[vinti] = static_cast<quint8>(insieme);
            vinti += vincente[insieme];
        }
        esito.Vincenti.insert(esito.Vincenti.end(), posti.begin(),
                              posti.begin() + std::ptrdiff_t(vinti));
        for (std::size_t v = 0; v < vinti; ++v)
            esito.PresiVincenti.push_back(BitInByte[insiemi[v]]);
    }
}

#if defined(TORNAMATICA_BYTE_AMPI)
// The same count, 64 combinations at a time, four to a 512-bit register, one in each 16-byte
// lane: the places become their bits through a table in one step, those before the first 0
// are kept (in a lane's mask of 0 bytes, the bits below its lowest one), and the lane is
// put together into one byte. Each count of drawn numbers is then counted over the 64 at
// once. Alti: some drawn number is 128 or more, so the table takes two steps.
template <bool Alti>
__attribute__((target("avx512f,avx512bw,avx512vbmi,popcnt"))) void
ContaTrattoAmpio(const TNodoColonna* primo, qint32 quanti, qint32 inizio,
                 const std::array<quint8, 256>& bit, int minimo, std::array<qint64, 11>& conti,
                 TEsitoEstrazione& esito) {
    struct TIndici {
        alignas(64) quint8 Raccolta[64]; // lane byte 16c + k <- byte 10c + k, k below 10
        alignas(64) quint8 Ordine[64];   // combination r <- byte 16(r % 4) + r / 4
    };
    static constexpr TIndici Indici = [] {
        TIndici t{};
        for (int i = 0; i < 64; ++i) {
            t.Raccolta[i] = quint8(i % 16 < 10 ? 10 * (i / 16) + i % 16 : 0);
            t.Ordine[i] = quint8(16 * (i % 4) + i / 4);
        }
        return t;
    }();
    const __m512i raccolta = _mm512_load_si512(Indici.Raccolta);
    const __m512i ordine = _mm512_load_si512(Indici.Ordine);
    const __m512i t0 = _mm512_loadu_si512(bit.data());
    const __m512i t1 = _mm512_loadu_si512(bit.data() + 64);
    const __m512i t2 = _mm512_loadu_si512(bit.data() + 128);
    const __m512i t3 = _mm512_loadu_si512(bit.data() + 192);
    const __m512i c0 = _mm512_loadu_si512(BitInByte.data());
    const __m512i c1 = _mm512_loadu_si512(BitInByte.data() + 64);
    const __m512i uno = _mm512_set1_epi8(1);
    const __m512i zero = _mm512_setzero_si512();
    const __m512i soglia = _mm512_set1_epi8(static_cast<char>(std::clamp(minimo, 0, 255)));
    constexpr quint64 Posti = 0x03FF03FF03FF03FFull;       // the 10 places of each lane
    constexpr quint64 PrimoDiOgni = 0x0001000100010001ull; // each lane's first byte
    const char* dati = reinterpret_cast<const char*>(primo);
    alignas(64) quint8 presiDi[64];

    // The run is a page of its own, and the processor fetches ahead on its own only within a
    // page: it is asked for the whole run at once.
    for (std::ptrdiff_t b = 0; b < 10 * std::ptrdiff_t(quanti); b += 64)
        _mm_prefetch(dati + b, _MM_HINT_T0);
    for (qint32 da = 0; da < quanti; da += 64) {
        const int n = static_cast<int>(std::min<qint32>(64, quanti - da));
        // Byte 16c + g: the bits of combination 4g + c of these 64.
        __m512i insiemi = zero;
        for (int g = 0; 4 * g < n; ++g) {
            const int quattro = std::min(4, n - 4 * g);
            const __m512i record = _mm512_maskz_loadu_epi8((quint64(1) << (10 * quattro)) - 1,
                                                           dati + 10 * (da + 4 * g));
            const __m512i x = _mm512_maskz_permutexvar_epi8(Posti, raccolta, record);
            const quint64 zeri = _mm512_testn_epi8_mask(x, x);
            const quint64 prima = (zeri - PrimoDiOgni) & ~zeri;
            __m512i t;
            if constexpr (Alti)
                t = _mm512_maskz_mov_epi8(
                    prima, _mm512_mask_blend_epi8(_mm512_movepi8_mask(x),
                                                  _mm512_permutex2var_epi8(t0, x, t1),
                                                  _mm512_permutex2var_epi8(t2, x, t3)));
            else
                t = _mm512_maskz_permutex2var_epi8(prima & ~quint64(_mm512_movepi8_mask(x)), t0, x,
                                                   t1);
            t = _mm512_or_si512(t, _mm512_bsrli_epi128(t, 8));
            t = _mm512_or_si512(t, _mm512_maskz_srli_epi64(0xFF, t, 32));
            t = _mm512_or_si512(t, _mm512_maskz_srli_epi64(0xFF, t, 16));
            t = _mm512_or_si512(t, _mm512_maskz_srli_epi64(0xFF, t, 8));
            // Byte 0 of each lane, into byte g of its lane.
            insiemi = _mm512_mask_shuffle_epi8(insiemi, PrimoDiOgni << g, t, zero);
        }
        insiemi = _mm512_maskz_permutexvar_epi8(~quint64(0), ordine, insiemi);
        __m512i presi = _mm512_permutex2var_epi8(c0, insiemi, c1);
        presi = _mm512_mask_add_epi8(presi, _mm512_movepi8_mask(insiemi), presi, uno);

        const quint64 presenti = n == 64 ? ~quint64(0) : (quint64(1) << n) - 1;
        int contati = 0;
        for (int h = 1; h <= 8; ++h) {
            const int con = __builtin_popcountll(
                _mm512_cmpeq_epi8_mask(presi, _mm512_set1_epi8(static_cast<char>(h))) & presenti);
            conti[std::size_t(h)] += con;
            contati += con;
        }
        conti[0] += n - contati;
        quint64 vinti = _mm512_cmpge_epu8_mask(presi, soglia) & presenti;
        if (vinti) {
            _mm512_store_si512(presiDi, presi);
            for (; vinti; vinti &= vinti - 1) {
                const int r = __builtin_ctzll(vinti);
                esito.Vincenti.push_back(inizio + da + r);
                esito.PresiVincenti.push_back(presiDi[r]);
            }
        }
    }
}
#endif

} // namespace

TEsitoEstrazione ControllaEstrazione(const TListaColonne& colonne, const std::vector<int>& estratti,
                                     const TCombinazione& numeriGiocatore, int minimo) {
    const TNumeriEstratti estratto = SegnaEstratti(estratti);
    TEsitoEstrazione esito;
    esito.Minimo = minimo;
    std::array<qint64, 11> conti{};
    qint32 inizio = 0;
    const std::optional<TBitEstratti> bit = BitEstratti(estratto);
    if (!bit) {
        // More drawn numbers than a byte has bits: each combination's drawn numbers are
        // gathered as they are met and looked over for a repeat.
        colonne.PerOgniTratto([&](const TNodoColonna* primo, qint32 quanti) {
            for (qint32 i = 0; i < quanti; ++i) {
                const int presi = NumeriPresi(primo[i].Colonna, estratto);
                ++conti[std::size_t(presi)];
                if (presi >= minimo) {
                    esito.Vincenti.push_back(inizio + i);
                    esito.PresiVincenti.push_back(static_cast<quint8>(presi));
                }
            }
            inizio += quanti;
        });
#if defined(TORNAMATICA_BYTE_AMPI)
    } else if (UsaIstruzioniAmpie()) {
        colonne.PerOgniTratto([&](const TNodoColonna* primo, qint32 quanti) {
            if (bit->Alti)
                ContaTrattoAmpio<true>(primo, quanti, inizio, bit->Bit, minimo, conti, esito);
            else
                ContaTrattoAmpio<false>(primo, quanti, inizio, bit->Bit, minimo, conti, esito);
            inizio += quanti;
        });
#endif
    } else {
        // The pass counts the combinations by the set of drawn numbers they hold; how many
        // hold each count of them is added up from those at the end.
        std::array<quint8, 256> vince{};
        for (std::size_t insieme = 0; insieme < vince.size(); ++insieme)
            vince[insieme] = BitInByte[insieme] >= minimo;
        std::array<qint64, 256> perInsieme{};
        colonne.PerOgniTratto([&](const TNodoColonna* primo, qint32 quanti) {
            ContaTratto(primo, quanti, inizio, bit->Bit, vince, perInsieme, esito);
            inizio += quanti;
        });
        for (std::size_t insieme = 0; insieme < perInsieme.size(); ++insieme)
            conti[BitInByte[insieme]] += perInsieme[insieme];
    }
    esito.Combinazioni = conti;
    // The player's numbers are different from one another when they passed the boxes; a
    // number repeated all the same is one number drawn.
    TNumeriEstratti contato{};
    for (int p = 1; p <= numeriGiocatore.PostiInUso(); ++p) {
        const int numero = numeriGiocatore.Numero(p);
        if (numero >= 1 && numero <= 255 && estratto[std::size_t(numero)] &&
            !contato[std::size_t(numero)]) {
            contato[std::size_t(numero)] = true;
            ++esito.NumeriGiocatoreEstratti;
        }
    }
    return esito;
}

bool GaranziaNonRispettata(const TEsitoEstrazione& esito,
                           const std::optional<TGaranziaSistema>& garanzia) {
    return garanzia && esito.NumeriGiocatoreEstratti >= garanzia->m &&
           esito.Migliore() < garanzia->t;
}

TGiocata LeggiGiocata(const QString& file, int K) {
    QFile giocata(file);
    qint32 versione = 0, gioco = 0;
    QString nome;
    TCombinazione numeri;
    try {
        if (!giocata.open(QIODevice::ReadOnly) ||
            !LeggiIntestazioneGioco(giocata, versione, gioco) || gioco < 0 || gioco > 2 ||
            !LeggiNomeSistema(giocata, nome) || !numeri.LeggiDaFile(giocata))
            Illeggibile();
    } catch (const EErroreIO&) { // a failure of the disk itself
        Illeggibile();
    }
    if (gioco + 5 != K)
        Rifiuta(Traduci(QStringLiteral("La giocata è di un altro tipo di sistemi")) + u'.');

    // Only a system the catalogue lists, under exactly that name: a name that leads out of
    // the folder or to a device is no system of the catalogue. One that cannot be played (its
    // name states no count of numbers) is none either.
    const std::optional<QStringList> catalogo = ElencoCatalogo(K);
    const int N = catalogo && catalogo->contains(nome) ? DecodificaSistema(nome, K).Numeri : 0;
    if (N < 1)
        Rifiuta(Traduci(QStringLiteral("Sistema non trovato")) + u'.');

    // The boxes would show the numbers by place, a number below 1 as an empty box.
    TGiocata letta;
    letta.Percorso = PercorsoVoce(nome, K);
    letta.NomeSistema = nome;
    for (int k = 1; k <= N; ++k) {
        const int numero = numeri.Numero(k);
        const QString errore =
            NumeroRifiutato(numero >= 1 ? std::optional<int>(numero) : std::nullopt, letta.Numeri);
        if (!errore.isEmpty())
            Rifiuta(errore);
        letta.Numeri.Totale = static_cast<qint16>(k);
        letta.Numeri.ImpostaNumero(k, static_cast<qint16>(numero));
    }
    return letta;
}
