// A system's name decoded as the catalogue shows it. The name is given a file of a known size
// in the game's folder when it can be a file name there; otherwise it must decode to nothing.
#include "AmbienteFuzz.h"
#include "base/Testi.h"
#include "systems/Catalogo.h"

#include <QDir>
#include <memory>

namespace {

bool NomeDiFile(const QString& nome) {
    return !nome.isEmpty() && QFile::encodeName(nome).size() <= 200 && nome != u"." &&
           nome != u".." && !nome.contains(u'/') && !nome.contains(QChar(0)) &&
           !nome.contains(u'\\');
}
} // namespace

AMBIENTE_FUZZ(for (int K = 5; K <= 7; ++K) QDir().mkpath(CartellaGioco(K)))

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    if (dimensione < 2)
        return 0;
    const int K = 5 + (dati[0] & 0x7F) % 3;
    const int record = dati[1];
    // The name's bytes in Windows-1252, as a play file holds it, or (the first byte's top bit)
    // in UTF-8, as a system file's own name may be.
    const QByteArray byte(reinterpret_cast<const char*>(dati + 2),
                          static_cast<qsizetype>(dimensione - 2));
    const QString nome = dati[0] & 0x80 ? QString::fromUtf8(byte) : DaWindows1252(byte);
    const bool esiste = NomeDiFile(nome);
    const QString percorso = CartellaGioco(K) + u'/' + nome;
    if (esiste) {
        QFile file(percorso);
        VERIFICA(file.open(QIODevice::WriteOnly));
        VERIFICA(file.write(QByteArray(record * 10 + 7, '\1')) == record * 10 + 7);
    }

    const TCaratteristicheSistema s = DecodificaSistema(nome, K);
    const bool niente = s.NumCombinazioni == 0 && s.Numeri == 0 && s.Garanzia.isEmpty();
    // A name without a file, or whose count of numbers is not a number, gives nothing.
    VERIFICA(esiste ? (s.NumCombinazioni == record || niente) : niente);
    // A count of numbers is read only from the one or two characters before the first F of
    // the name's part before its first dot.
    if (s.Numeri != 0 || !s.Garanzia.isEmpty()) {
        const QString parte = nome.left(nome.indexOf(u'.'));
        qsizetype f = 0;
        while (f < parte.size() && parte[f] != u'F' && parte[f] != u'f')
            ++f;
        VERIFICA(f == 1 || f == 2);
        VERIFICA(s.Numeri >= -9 && s.Numeri <= 99);
    }
    // Whole characters: the guarantee text holds no half of one.
    VERIFICA(s.Garanzia.isValidUtf16());
    // The same name decodes the same way every time.
    const TCaratteristicheSistema ancora = DecodificaSistema(nome, K);
    VERIFICA(ancora.Numeri == s.Numeri && ancora.Garanzia == s.Garanzia &&
             ancora.NumCombinazioni == s.NumCombinazioni);
    if (esiste)
        QFile::remove(percorso);
    return 0;
}
