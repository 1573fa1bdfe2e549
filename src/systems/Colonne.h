#pragma once

#include <QIODevice>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

class TCombinazione;

// One combination: places 1 to 10 (index 0 to 9), 0 = no number. A combination ends at its
// first 0 place. In a system file the values are positions into the player's numbers, in a
// developed list the numbers themselves. On disk: the 10 bytes in place order.
using TColonna = std::array<quint8, 10>;

// How many numbers it holds: the places before the first 0, 0 to 10.
int ContaNumeri(const TColonna& colonna);
// True when any of the 10 places equals the value (the 0 places count too).
bool ContieneNumero(const TColonna& colonna, int valore);
// Puts the leading numbers in ascending order; places after them are not touched.
void OrdinaColonna(TColonna& colonna);
// The combination as text: every number followed by a blank except one in place 10; with
// allinea a number below 10 gets a blank in front, so every number takes two columns.
QString ColonnaInTesto(const TColonna& colonna, bool allinea);

struct TNodoColonna;

// What a place that takes no room is marked with: the link of a combination to the next one.
#if defined(_MSC_VER)
#define TORNAMATICA_SENZA_SPAZIO [[msvc::no_unique_address]]
#else
#define TORNAMATICA_SENZA_SPAZIO [[no_unique_address]]
#endif

// The link from a combination of a list to the next one. It takes no room: the list keeps its
// combinations one after the other in blocks of 4 KiB, each block beginning with a small head
// (the next block, the last combination held), so the next combination is the one stored
// after this one or, after a block's last, the first of the next block; none after the last.
// It reads as the pointer it stands for: `n = n->Successivo`, `if (n->Successivo)`.
class TLegameColonna {
public:
    TLegameColonna() = default;
    TLegameColonna(const TLegameColonna&) = delete;
    TLegameColonna& operator=(const TLegameColonna&) = delete;
    inline operator TNodoColonna*() const;
};

// One combination where its list keeps it, 10 bytes: Colonna, and Successivo, the next one
// (none for the last). A node lives only inside its list, reached through Testa, Coda, Nodo
// and Successivo; it is never made or copied by anyone else.
struct TNodoColonna {
    TColonna Colonna;
    TORNAMATICA_SENZA_SPAZIO TLegameColonna Successivo;

private:
    friend class TListaColonne;
    TNodoColonna() = default;
};
static_assert(sizeof(TNodoColonna) == 10, "a node is its 10 bytes and nothing more");

// The head of a block of combinations, at the block's start, an address multiple of Lato.
struct TBloccoColonne {
    static constexpr std::uintptr_t Lato = 4096;
    // The next block of the list, none for the last.
    TBloccoColonne* Prossimo;
    // The last combination the block holds (a block in a list holds at least one).
    TNodoColonna* Ultimo;

    TNodoColonna* Primo() {
        return reinterpret_cast<TNodoColonna*>(reinterpret_cast<char*>(this) +
                                               sizeof(TBloccoColonne));
    }
    static TBloccoColonne* Di(const void* nodo) {
        return reinterpret_cast<TBloccoColonne*>(reinterpret_cast<std::uintptr_t>(nodo) &
                                                 ~(Lato - 1));
    }
};
static_assert(sizeof(TBloccoColonne) == 16);

inline TLegameColonna::operator TNodoColonna*() const {
    static_assert(offsetof(TNodoColonna, Successivo) == 0);
    // The link sits at its node's address.
    auto* nodo = reinterpret_cast<TNodoColonna*>(const_cast<TLegameColonna*>(this));
    TBloccoColonne* blocco = TBloccoColonne::Di(nodo);
    if (nodo != blocco->Ultimo)
        return nodo + 1;
    return blocco->Prossimo ? blocco->Prossimo->Primo() : nullptr;
}

// A singly linked list of combinations, walked from Testa through Successivo, 10 bytes and a
// little more a combination: the combinations stand one after the other in blocks of 4 KiB,
// which come from allocations of many blocks at a time (a loaded file's in one), so a system
// of a million combinations loads with no allocation per combination. A place in the list is
// reached at once (Nodo), and a pass can take the blocks' runs of combinations whole.
class TListaColonne {
public:
    TListaColonne() = default;
    TListaColonne(const TListaColonne&) = delete;
    TListaColonne& operator=(const TListaColonne&) = delete;

    TNodoColonna* Testa() const { return blocchi_.empty() ? nullptr : blocchi_.front()->Primo(); }
    TNodoColonna* Coda() const { return coda_; }
    qint32 Conteggio() const { return conteggio_; }
    // The combination at place posto (from 0), none outside the list.
    TNodoColonna* Nodo(qint32 posto) const;
    // Calls f(first, count) for every run of combinations that stand one after the other, in
    // list order: first[0] .. first[count - 1].
    template <class F> void PerOgniTratto(F&& f) const {
        for (std::size_t b = 0; b < blocchi_.size(); ++b) {
            const qint32 fine = b + 1 < blocchi_.size() ? inizi_[b + 1] : conteggio_;
            f(static_cast<const TNodoColonna*>(blocchi_[b]->Primo()), fine - inizi_[b]);
        }
    }

    // Makes the list empty; its owner calls it before first use.
    void Inizializza() { Svuota(); }
    // Releases every combination and makes the list empty.
    void Svuota();
    // Exchanges the two lists' combinations, with no copy and no allocation: each list's
    // nodes, Testa and Coda are then the other's, still walked and appended to the same
    // (a block never points back to its list).
    void Scambia(TListaColonne& altra) noexcept;
    // Appends a copy at the end. Memory exhaustion empties the list and raises
    // EMemoriaEsaurita.
    void Aggiungi(const TColonna& colonna);
    // Replaces the content with the device's 10-byte records from its position to its end; a
    // last short record is completed with 0 places. A read error or memory exhaustion empties
    // the list and shows "Errore di Lettura sul File.". Shows the busy cursor meanwhile.
    void CaricaDaFile(QIODevice& file);
    // Writes one line per combination: a blank, ColonnaInTesto aligned, CR LF. Written through
    // a save file, so a failure leaves an existing file of that name whole. Raises EErroreIO.
    void SalvaComeTesto(const QString& percorso) const;
    // The text of SalvaComeTesto onto an open device; raises EErroreIO on a failed write.
    void ScriviComeTesto(QIODevice& file) const;

    // Bytes taken by the combinations' blocks and the list's own index of them.
    std::size_t ByteOccupati() const;

    // Combinations in a whole block.
    static constexpr std::size_t NodiPerBlocco =
        (TBloccoColonne::Lato - sizeof(TBloccoColonne)) / sizeof(TNodoColonna);

private:
    friend void SviluppaSistema(const QString&, TListaColonne&, const TCombinazione&);
    // Loads the records and, with a table, replaces each position by its number and sorts.
    void Carica(QIODevice& file, const quint8* numeroAlPosto);
    // Sixteen records of 5, 6 or 7 positions developed side by side into sixteen places;
    // false, with nothing written, when they are not all of one such size with positions that
    // all give a number.
    static bool SviluppaSedici(const char* record, const quint8* numeroAlPosto,
                               TNodoColonna* posti);
    template <int N, std::size_t C>
    static bool SviluppaSedici(const char* record, const quint8* numeroAlPosto, TNodoColonna* posti,
                               const std::array<std::pair<int, int>, C>& rete);
    // The place of one more combination at the end.
    TNodoColonna* NuovoNodo() {
        if (libero_ == fineBlocco_)
            ApriBlocco();
        return Occupa(1);
    }
    // Takes the next n places of the current block, which has them.
    TNodoColonna* Occupa(qint32 n) {
        TNodoColonna* primo = libero_;
        libero_ += n;
        coda_ = libero_ - 1;
        blocchi_.back()->Ultimo = coda_;
        conteggio_ += n;
        return primo;
    }
    qint32 LiberiNelBlocco() const { return static_cast<qint32>(fineBlocco_ - libero_); }
    // Starts the next block, from the current allocation or a new one.
    void ApriBlocco();
    // The next allocation holds exactly n more combinations.
    void Riserva(std::size_t n);
    void NuovaAllocazione(std::size_t byte);

    struct TLiberaAllocazione {
        void operator()(std::byte* p) const {
            ::operator delete(p, std::align_val_t(TBloccoColonne::Lato));
        }
    };
    std::vector<std::unique_ptr<std::byte, TLiberaAllocazione>> allocazioni_;
    std::size_t byteAllocati_ = 0;
    std::byte* restoAllocazione_ = nullptr; // where the current allocation's next block starts
    std::byte* fineAllocazione_ = nullptr;
    std::size_t prossimaAllocazione_ = 0;  // combinations the next allocation must hold, or 0
    std::vector<TBloccoColonne*> blocchi_; // the blocks in list order
    std::vector<qint32> inizi_;            // the place of each block's first combination
    TNodoColonna* libero_ = nullptr;       // the current block's next free place
    TNodoColonna* fineBlocco_ = nullptr;
    TNodoColonna* coda_ = nullptr;
    qint32 conteggio_ = 0;
};

// Whether development and the draw check may use the processor's 512-bit byte instructions
// where it has them; they do unless told otherwise. The result is the same either way (tests
// compare both).
void ImpostaIstruzioniAmpie(bool usa);
// True when they may and this processor has them (AVX-512 BW and VBMI).
bool UsaIstruzioniAmpie();

// Loads the system file at percorso into the list and replaces every position p (1 to 100)
// by the low 8 bits of the player's number at place p; a position outside 1 to 100 gives 0.
// Each combination is then sorted. A file that cannot be opened raises EErroreIO and leaves
// the list as it was.
void SviluppaSistema(const QString& percorso, TListaColonne& lista, const TCombinazione& numeri);
