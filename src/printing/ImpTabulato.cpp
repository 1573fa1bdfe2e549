#include "ImpTabulato.h"

#include "base/Blocchi.h"
#include "base/Lingua.h"
#include "base/Testi.h"

#include <memory>

namespace {

constexpr int ByteCarattere = 39;
constexpr int CapacitaNome = 30;
constexpr quint32 BitGrassetto = 1, BitCorsivo = 2, BitSottolineato = 4, BitBarrato = 8;

QFont CarattereIniziale() {
    QFont carattere(QStringLiteral("Ms Sans Serif"));
    carattere.setPointSize(10);
    return carattere;
}

std::unique_ptr<TImpTabulato> proprie;
TImpTabulato* sostitute = nullptr;

} // namespace

TImpTabulato::TImpTabulato() : Carattere(CarattereIniziale()) {}

bool TImpTabulato::ScriviSuFile(QIODevice& file) const {
    return ScriviValore(file, SpaziaturaOrizzontale) && ScriviValore(file, SpaziaturaVerticale) &&
           (Carattere == carattereLetto_ && recordCarattereLetto_.size() == ByteCarattere
                ? ScriviBlocco(file, recordCarattereLetto_.constData(), ByteCarattere)
                : ScriviCarattere(file, Carattere, recordCarattereLetto_));
}

bool TImpTabulato::LeggiDaFile(QIODevice& file) {
    if (!LeggiValore(file, SpaziaturaOrizzontale) || !LeggiValore(file, SpaziaturaVerticale))
        return false;
    if (!LeggiCarattere(file, Carattere, &recordCarattereLetto_))
        return false;
    carattereLetto_ = Carattere;
    return true;
}

bool ScriviCarattere(QIODevice& file, const QFont& carattere, const QByteArray& grezzo) {
    unsigned char record[ByteCarattere] = {};
    if (grezzo.size() == ByteCarattere)
        std::memcpy(record, grezzo.constData(), ByteCarattere);
    ScriviCampoTesto(record, CapacitaNome, carattere.family());
    InLittleEndian<qint32>(record + 31, carattere.pointSize());
    quint32 stile = DaLittleEndian<quint32>(record + 35) & ~quint32(0xF);
    stile |= (carattere.bold() ? BitGrassetto : 0) | (carattere.italic() ? BitCorsivo : 0) |
             (carattere.underline() ? BitSottolineato : 0) |
             (carattere.strikeOut() ? BitBarrato : 0);
    InLittleEndian<quint32>(record + 35, stile);
    // Field by field, stopping at the first that fails.
    return ScriviBlocco(file, record, 31) && ScriviBlocco(file, record + 31, 4) &&
           ScriviBlocco(file, record + 35, 4);
}

bool LeggiCarattere(QIODevice& file, QFont& carattere, QByteArray* grezzo) {
    unsigned char record[ByteCarattere] = {};
    if (!LeggiBlocco(file, record, 31) || !LeggiBlocco(file, record + 31, 4) ||
        !LeggiBlocco(file, record + 35, 4))
        return false;
    carattere.setFamily(LeggiCampoTesto(record, CapacitaNome));
    const qint32 punti = DaLittleEndian<qint32>(record + 31);
    if (punti > 0)
        carattere.setPointSize(punti);
    const quint32 stile = DaLittleEndian<quint32>(record + 35);
    carattere.setBold(stile & BitGrassetto);
    carattere.setItalic(stile & BitCorsivo);
    carattere.setUnderline(stile & BitSottolineato);
    carattere.setStrikeOut(stile & BitBarrato);
    if (grezzo)
        *grezzo = QByteArray(reinterpret_cast<const char*>(record), ByteCarattere);
    return true;
}

QString TestoStile(const QFont& carattere) {
    if (carattere.underline() || carattere.strikeOut())
        return {};
    if (carattere.bold())
        return Traduci(carattere.italic() ? QStringLiteral("Grassetto corsivo")
                                          : QStringLiteral("Grassetto"));
    return Traduci(carattere.italic() ? QStringLiteral("Corsivo") : QStringLiteral("Normale"));
}

TImpTabulato& ImpostazioniTabulato() {
    if (sostitute)
        return *sostitute;
    if (!proprie)
        proprie = std::make_unique<TImpTabulato>();
    return *proprie;
}

void SostituisciImpostazioniTabulato(TImpTabulato* nuove) {
    sostitute = nuove;
}

void RipristinaImpostazioniTabulato() {
    proprie = std::make_unique<TImpTabulato>();
}
