#pragma once

#include <QIODevice>
#include <QString>
#include <array>
#include <memory>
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

struct TNodoColonna {
    TColonna Colonna;
    TNodoColonna* Successivo;
};

// A singly linked list of combinations, walked from Testa through Successivo. Its nodes come
// from blocks allocated thousands at a time, so a system of a million combinations loads
// without an allocation per combination.
class TListaColonne {
public:
    TListaColonne() = default;
    TListaColonne(const TListaColonne&) = delete;
    TListaColonne& operator=(const TListaColonne&) = delete;

    TNodoColonna* Testa() const { return testa_; }
    TNodoColonna* Coda() const { return coda_; }
    qint32 Conteggio() const { return conteggio_; }

    // Makes the list empty; its owner calls it before first use.
    void Inizializza() { Svuota(); }
    // Releases every combination and makes the list empty.
    void Svuota();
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

    // Bytes taken by the nodes' blocks.
    std::size_t ByteOccupati() const { return byteOccupati_; }

    static constexpr std::size_t NodiPerBlocco = 8192;

private:
    friend void SviluppaSistema(const QString&, TListaColonne&, const TCombinazione&);
    // Loads the records and, with a table, replaces each position by its number and sorts.
    void Carica(QIODevice& file, const quint8* numeroAlPosto);
    // Sixteen records of 5, 6 or 7 positions developed side by side; false, with nothing added,
    // when they are not all of one such size with positions that all give a number.
    bool AggiungiSediciSviluppate(const char* record, const quint8* numeroAlPosto);
    template <int N, std::size_t C>
    bool AggiungiSedici(const char* record, const quint8* numeroAlPosto,
                        const std::array<std::pair<int, int>, C>& rete);
    TNodoColonna* NuovoNodo();
    // Makes room for n more nodes in one block.
    void Riserva(std::size_t n);
    void Accoda(TNodoColonna* nodo);

    TNodoColonna* testa_ = nullptr;
    TNodoColonna* coda_ = nullptr;
    qint32 conteggio_ = 0;
    std::vector<std::unique_ptr<TNodoColonna[]>> blocchi_;
    TNodoColonna* liberi_ = nullptr; // next free node of the last block
    std::size_t liberiNellUltimo_ = 0;
    std::size_t byteOccupati_ = 0;
};

// Loads the system file at percorso into the list and replaces every position p (1 to 100)
// by the low 8 bits of the player's number at place p; a position outside 1 to 100 gives 0.
// Each combination is then sorted. A file that cannot be opened raises EErroreIO and leaves
// the list as it was.
void SviluppaSistema(const QString& percorso, TListaColonne& lista, const TCombinazione& numeri);
