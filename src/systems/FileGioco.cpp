#include "FileGioco.h"

#include "base/Blocchi.h"
#include "base/Testi.h"

#include <array>

namespace {

std::array<unsigned char, TDatiGioco::ByteNome> CampoNome(const QString& nome) {
    std::array<unsigned char, TDatiGioco::ByteNome> campo{};
    ScriviCampoTesto(campo.data(), TDatiGioco::ByteNome - 1, nome);
    return campo;
}

} // namespace

bool ScriviDatiGioco(QIODevice& file, const TDatiGioco& dati) {
    const auto nome = CampoNome(dati.NomeSistema);
    if (!ScriviValore(file, dati.Versione) || !ScriviValore(file, dati.Gioco) ||
        !ScriviBlocco(file, nome.data(), TDatiGioco::ByteNome))
        return false;
    return dati.Numeri.ScriviSuFile(file) && ScriviBlocco(file, nome.data(), TDatiGioco::ByteNome);
}

bool LeggiIntestazioneGioco(QIODevice& file, qint32& versione, qint32& gioco) {
    return LeggiValore(file, versione) && LeggiValore(file, gioco);
}

bool LeggiNomeSistema(QIODevice& file, QString& nome) {
    std::array<unsigned char, TDatiGioco::ByteNome> campo{};
    if (!LeggiBlocco(file, campo.data(), TDatiGioco::ByteNome))
        return false;
    nome = LeggiCampoTesto(campo.data(), TDatiGioco::ByteNome - 1);
    return true;
}
