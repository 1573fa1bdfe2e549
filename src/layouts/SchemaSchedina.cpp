#include "SchemaSchedina.h"

#include "base/Blocchi.h"
#include "base/Testi.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Pos {

// Offsets in the record.
constexpr int Nome = 0, PrimaColX = 31, PrimaColY = 39, ScrittaX = 47, ScrittaY = 55,
              StampaLaScritta = 63, BlocchiPerSchedina = 64, Blocco = 68, Segni = 108,
              ByteSegno = 44, DistanzaBlocchiOriz = 988, DistanzaBlocchiVert = 996,
              BlocchiPerRiga = 1004, QuantitaNumeri = 1008, Riservato = 1012;
// Offsets in Blocco.
constexpr int NumeriPerRigaBlocco = 0, DaSinistraADestra = 1, LarghezzaQuadratino = 4,
              AltezzaQuadratino = 12, DistanzaNumeriOriz = 20, DistanzaNumeriVert = 28,
              Spiazzamento = 37;
// Offsets in a sign.
constexpr int NomeSegno = 0, PosX = 28, PosY = 36;

} // namespace Pos

double InDecimiMm(double mm) {
    return std::nearbyint(mm * 10) / 10;
}

double LunghezzaDecimi(double mm, int massimoDecimi) {
    return std::clamp(InDecimiMm(mm), 0.0, massimoDecimi / 10.0);
}

void TSchemaSchedina::Copia(const TSchemaSchedina& s) {
    Nome = s.Nome.left(CapacitaNome);
    DistanzaBlocchiOriz = s.DistanzaBlocchiOriz;
    DistanzaBlocchiVert = s.DistanzaBlocchiVert;
    ScrittaX = s.ScrittaX;
    ScrittaY = s.ScrittaY;
    PrimaColX = s.PrimaColX;
    PrimaColY = s.PrimaColY;
    QuantitaNumeri = s.QuantitaNumeri;
    BlocchiPerRiga = s.BlocchiPerRiga;
    BlocchiPerSchedina = s.BlocchiPerSchedina;
    Blocco = s.Blocco;
    StampaLaScritta = s.StampaLaScritta;
    Segni = s.Segni;
}

TSchemaSchedina::Record TSchemaSchedina::Componi() const {
    Record r = byteLetti_;
    unsigned char* b = r.data();
    ScriviCampoTesto(b + Pos::Nome, CapacitaNome, Nome);
    InLittleEndian(b + Pos::PrimaColX, PrimaColX);
    InLittleEndian(b + Pos::PrimaColY, PrimaColY);
    InLittleEndian(b + Pos::ScrittaX, ScrittaX);
    InLittleEndian(b + Pos::ScrittaY, ScrittaY);
    // A boolean read as another non-zero byte is written back as that byte.
    if (bool(b[Pos::StampaLaScritta]) != StampaLaScritta)
        b[Pos::StampaLaScritta] = StampaLaScritta ? 1 : 0;
    InLittleEndian(b + Pos::BlocchiPerSchedina, BlocchiPerSchedina);
    unsigned char* blocco = b + Pos::Blocco;
    blocco[Pos::NumeriPerRigaBlocco] = Blocco.NumeriPerRigaBlocco;
    if (bool(blocco[Pos::DaSinistraADestra]) != Blocco.DaSinistraADestra)
        blocco[Pos::DaSinistraADestra] = Blocco.DaSinistraADestra ? 1 : 0;
    InLittleEndian(blocco + Pos::LarghezzaQuadratino, Blocco.LarghezzaQuadratino);
    InLittleEndian(blocco + Pos::AltezzaQuadratino, Blocco.AltezzaQuadratino);
    InLittleEndian(blocco + Pos::DistanzaNumeriOriz, Blocco.DistanzaNumeriOriz);
    InLittleEndian(blocco + Pos::DistanzaNumeriVert, Blocco.DistanzaNumeriVert);
    blocco[Pos::Spiazzamento] = Blocco.Spiazzamento;
    for (int s = 0; s < NumeroSegni; ++s) {
        unsigned char* segno = b + Pos::Segni + s * Pos::ByteSegno;
        ScriviCampoTesto(segno + Pos::NomeSegno, CapacitaNomeSegno, Segni[s].Nome);
        InLittleEndian(segno + Pos::PosX, Segni[s].PosX);
        InLittleEndian(segno + Pos::PosY, Segni[s].PosY);
    }
    InLittleEndian(b + Pos::DistanzaBlocchiOriz, DistanzaBlocchiOriz);
    InLittleEndian(b + Pos::DistanzaBlocchiVert, DistanzaBlocchiVert);
    InLittleEndian(b + Pos::BlocchiPerRiga, BlocchiPerRiga);
    InLittleEndian(b + Pos::QuantitaNumeri, QuantitaNumeri);
    std::memcpy(b + Pos::Riservato, Riservato.data(), Riservato.size());
    return r;
}

void TSchemaSchedina::Scomponi(const Record& r) {
    const unsigned char* b = r.data();
    Nome = LeggiCampoTesto(b + Pos::Nome, CapacitaNome);
    PrimaColX = DaLittleEndian<double>(b + Pos::PrimaColX);
    PrimaColY = DaLittleEndian<double>(b + Pos::PrimaColY);
    ScrittaX = DaLittleEndian<double>(b + Pos::ScrittaX);
    ScrittaY = DaLittleEndian<double>(b + Pos::ScrittaY);
    StampaLaScritta = b[Pos::StampaLaScritta] != 0;
    BlocchiPerSchedina = DaLittleEndian<qint32>(b + Pos::BlocchiPerSchedina);
    const unsigned char* blocco = b + Pos::Blocco;
    Blocco.NumeriPerRigaBlocco = blocco[Pos::NumeriPerRigaBlocco];
    Blocco.DaSinistraADestra = blocco[Pos::DaSinistraADestra] != 0;
    Blocco.LarghezzaQuadratino = DaLittleEndian<double>(blocco + Pos::LarghezzaQuadratino);
    Blocco.AltezzaQuadratino = DaLittleEndian<double>(blocco + Pos::AltezzaQuadratino);
    Blocco.DistanzaNumeriOriz = DaLittleEndian<double>(blocco + Pos::DistanzaNumeriOriz);
    Blocco.DistanzaNumeriVert = DaLittleEndian<double>(blocco + Pos::DistanzaNumeriVert);
    Blocco.Spiazzamento = blocco[Pos::Spiazzamento];
    for (int s = 0; s < NumeroSegni; ++s) {
        const unsigned char* segno = b + Pos::Segni + s * Pos::ByteSegno;
        Segni[s].Nome = LeggiCampoTesto(segno + Pos::NomeSegno, CapacitaNomeSegno);
        Segni[s].PosX = DaLittleEndian<double>(segno + Pos::PosX);
        Segni[s].PosY = DaLittleEndian<double>(segno + Pos::PosY);
    }
    DistanzaBlocchiOriz = DaLittleEndian<double>(b + Pos::DistanzaBlocchiOriz);
    DistanzaBlocchiVert = DaLittleEndian<double>(b + Pos::DistanzaBlocchiVert);
    BlocchiPerRiga = DaLittleEndian<qint32>(b + Pos::BlocchiPerRiga);
    QuantitaNumeri = DaLittleEndian<qint32>(b + Pos::QuantitaNumeri);
    std::memcpy(Riservato.data(), b + Pos::Riservato, Riservato.size());
}

bool TSchemaSchedina::ScriviSuFile(QIODevice& file) const {
    const Record record = Componi();
    return ScriviBlocco(file, record.data(), ByteSuFile);
}

bool TSchemaSchedina::LeggiDaFile(QIODevice& file) {
    // The bytes the file holds replace those of the current values; a record cut short keeps
    // the values of the fields beyond its end.
    Record record = Componi();
    const bool completo = LeggiBlocco(file, record.data(), ByteSuFile);
    Scomponi(record);
    byteLetti_ = record;
    return completo;
}
