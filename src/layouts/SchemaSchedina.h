#pragma once

#include "systems/Colonne.h"

#include <QIODevice>
#include <QString>
#include <array>
#include <climits>
#include <vector>

class TmmPrinter;

// The wizard's length fields count tenths of a millimetre, up to these across and down.
inline constexpr int DecimiMassimiOriz = 20000, DecimiMassimiVert = 11000;

// A length as the wizard's fields keep it: whole tenths of a millimetre, halves to the even
// neighbour.
double InDecimiMm(double mm);
// The same, within 0 and a field's largest number of tenths.
double LunghezzaDecimi(double mm, int massimoDecimi);

// A place in a grid of blocks or of numbers, both from 1.
struct TPosizione {
    int Colonna = 0;
    int Riga = 0;
    bool operator==(const TPosizione&) const = default;
};

// A box on paper in millimetres.
struct TRettangoloMm {
    double Sinistra = 0, Alto = 0, Destra = 0, Basso = 0;
    bool operator==(const TRettangoloMm&) const = default;
};

// How the numbers are arranged inside a block, and the size of a box.
struct TBloccoNumeri {
    quint8 NumeriPerRigaBlocco = 7; // numbers on a row of a block; at least 1 where it divides
    bool DaSinistraADestra = true;  // along the rows, then down; else down the columns
    double LarghezzaQuadratino = 1.8;
    double AltezzaQuadratino = 1.8;
    double DistanzaNumeriOriz = 3.0;
    double DistanzaNumeriVert = 3.0;
    quint8 Spiazzamento = 0; // empty places before number 1
};

// One sign box of the ticket; a sign whose name is blank does not exist.
struct TSegnoSchedina {
    QString Nome; // up to 27 characters
    double PosX = 90.0;
    double PosY = 75.0;
};

// The layout of a game's betting ticket, all lengths in millimetres from the top-left corner
// of the printable area.
class TSchemaSchedina {
public:
    static constexpr int ByteSuFile = 1132;
    static constexpr int CapacitaNome = 30;
    static constexpr int CapacitaNomeSegno = 27;
    static constexpr int NumeroSegni = 20;

    QString Nome;
    double DistanzaBlocchiOriz = 25.0;
    double DistanzaBlocchiVert = 30.0;
    double ScrittaX = 80.0;
    double ScrittaY = 60.0;
    double PrimaColX = 20.0;
    double PrimaColY = 20.0;
    qint32 QuantitaNumeri = 49;
    qint32 BlocchiPerRiga = 5;
    qint32 BlocchiPerSchedina = 10;
    TBloccoNumeri Blocco;
    bool StampaLaScritta = true;
    std::array<TSegnoSchedina, NumeroSegni> Segni; // signs 1 to 20 at index 0 to 19
    std::array<quint8, 120> Riservato{};

    // The counts that divide, never below 1: a stored 0 or less is kept as it is, so that an
    // unchanged store saves byte for byte, and read as 1 wherever it divides.
    int NumeriPerRiga() const {
        return Blocco.NumeriPerRigaBlocco > 0 ? Blocco.NumeriPerRigaBlocco : 1;
    }
    int BlocchiInRiga() const { return BlocchiPerRiga > 0 ? BlocchiPerRiga : 1; }
    int BlocchiInSchedina() const { return BlocchiPerSchedina > 0 ? BlocchiPerSchedina : 1; }

    // Geometry of the ticket: where block b stands among the blocks, where number k stands in
    // a block (the walk from Spiazzamento), and the box of number k of block b.
    TPosizione PosizioneBlocco(int b) const;
    TPosizione CellaNumero(int k) const;
    // The cells of numbers 1..QuantitaNumeri, or of the first `fino` of them, in one walk.
    std::vector<TPosizione> CelleNumeri(int fino = INT_MAX) const;
    TRettangoloMm RettangoloNumero(int b, int k) const;
    TRettangoloMm RettangoloSegno(int s) const; // sign s from 1 to 20

    // Drawing through the millimetre printer, on the page the caller has started: a filled
    // box; the numbers of a combination in block b (or all of them); sign s (or every sign
    // with a name); the caption or its placeholder "Schedina Nº XX".
    static void DisegnaQuadratino(TmmPrinter& stampante, const TRettangoloMm& box);
    void DisegnaBlocco(TmmPrinter& stampante, int b, const TColonna& colonna, bool tutti) const;
    void DisegnaSegni(TmmPrinter& stampante, int s, bool tutti) const;
    void DisegnaScritta(TmmPrinter& stampante, const QString& testo, bool segnaposto) const;

    // Every field from the source, Nome cut to 30 characters; Riservato keeps its value.
    void Copia(const TSchemaSchedina& sorgente);

    // The 1132-byte record in the file's own order. Bytes without meaning (padding, the
    // reserved byte, what follows a text) are written back as they were read.
    bool ScriviSuFile(QIODevice& file) const;
    // A field that the file ends before keeps its value; an I/O error raises EErroreIO.
    bool LeggiDaFile(QIODevice& file);

private:
    using Record = std::array<unsigned char, ByteSuFile>;
    Record Componi() const;
    void Scomponi(const Record& record);

    Record byteLetti_{}; // the last record read: where the bytes without meaning come from
};
