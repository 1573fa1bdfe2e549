// language.txt as the program loads it, and Traduci over the keys it holds: a key finds the
// translation of the first line whose key matches it with a to z folded.
#include "AmbienteFuzz.h"
#include "base/Lingua.h"
#include "base/Testi.h"

#include <QStringList>
#include <memory>

namespace {

QStringList Righe(const QString& testo) {
    QString unificato = testo;
    unificato.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList righe = unificato.split(u'\n');
    if (!righe.isEmpty() && righe.constLast().isEmpty())
        righe.removeLast(); // the end of the last line starts no new one
    return righe.mid(0, MassimoRigheLingua);
}

QString Piegata(QString testo) {
    for (QChar& c : testo)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return testo;
}
} // namespace

AMBIENTE_FUZZ()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    const QByteArray byte(reinterpret_cast<const char*>(dati), static_cast<qsizetype>(dimensione));
    ambiente->Scrivi(QStringLiteral("language.txt"), byte);
    CaricaLinguaDa(ambiente->Percorso(QStringLiteral("language.txt")));
    const QStringList righe = Righe(DaWindows1252(byte));
    VERIFICA(RigheLingua() == righe.size());

    const QString separatore = QStringLiteral("\"=\"");
    QStringList chiaviViste;
    for (const QString& riga : righe) {
        const qsizetype p = riga.indexOf(separatore);
        if (p < 0)
            continue;
        const QString chiave = riga.mid(1, std::max<qsizetype>(p - 1, 0));
        const QString traduzione = riga.mid(p + 3, std::max<qsizetype>(riga.size() - p - 4, 0));
        const bool primaVolta = !chiaviViste.contains(Piegata(chiave));
        chiaviViste.append(Piegata(chiave));
        if (primaVolta)
            VERIFICA(Traduci(chiave) == traduzione);
        if (chiaviViste.size() > 50)
            break;
    }
    // A text that no line holds as its key comes back as it is.
    const QString assente = QStringLiteral("\x01nessuna chiave\x02");
    VERIFICA(Traduci(assente) == assente);
    SvuotaLingua();
    return 0;
}
