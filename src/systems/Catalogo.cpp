#include "Catalogo.h"

#include "base/Ambiente.h"
#include "base/Lingua.h"
#include "base/Testi.h"

#include <QDir>
#include <QFile>
#include <algorithm>

QString CartellaGioco(int K) {
    return PercorsoProgramma(QStringLiteral("Pick") + QString::number(K));
}

QString CartellaSistemi() {
    return PercorsoProgramma(QStringLiteral("Systems"));
}

std::optional<QStringList> ElencoSistemi(const QString& cartella) {
    QDir dir(cartella);
    if (!dir.exists() || !dir.isReadable())
        return std::nullopt;
    QStringList nomi = dir.entryList({QStringLiteral("*.cmb")}, QDir::Files, QDir::NoSort);
    std::sort(nomi.begin(), nomi.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b; // names equal but for case: a fixed order all the same
    });
    return nomi;
}

namespace {

QString MaiuscoleAscii(QString testo) {
    for (QChar& c : testo)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return testo;
}

QString TestoGaranzia(const QString& punti, const QString& su) {
    return u'"' + punti + u'"' + u' ' + Traduci(QStringLiteral("con")) + u' ' + su + u' ' +
           Traduci(QStringLiteral("numeri"));
}

} // namespace

TCaratteristicheSistema DecodificaSistema(const QString& nome, int K) {
    TCaratteristicheSistema risultato;
    QFile file(CartellaGioco(K) + u'/' + nome);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 dimensione = file.size();
    file.close();
    risultato.NumCombinazioni = static_cast<int>(std::min<qint64>(dimensione / 10, INT_MAX));

    const qsizetype punto = nome.indexOf(u'.');
    const QString S = MaiuscoleAscii(punto >= 0 ? nome.left(punto) : nome);
    // Character at position p (from 1), or nothing past the end.
    auto carattere = [&S](qsizetype p) -> std::optional<QChar> {
        return p >= 1 && p <= S.size() ? std::optional<QChar>(S.at(p - 1)) : std::nullopt;
    };

    const qsizetype f = S.indexOf(u'F') + 1;
    if (f != 2 && f != 3)
        return risultato;
    const std::optional<int> numeri = InteroDecimale(QStringView(S).left(f - 1));
    if (!numeri)
        return {};
    risultato.Numeri = *numeri;

    qsizetype posizionePrefisso = f + 3;
    const std::optional<QChar> tipo = carattere(f + 2);
    if (tipo == u'R' || tipo == u'B' || tipo == u'T') {
        const int scarto = *tipo == u'R' ? 1 : (*tipo == u'B' ? 2 : 3);
        risultato.Garanzia = TestoGaranzia(QString::number(K - scarto), QString::number(K));
    } else if (tipo == u'G') {
        // Orthogonal: the guarantee digit follows the letter, the prefix comes after it. A
        // name without its digit states no guarantee.
        if (const std::optional<QChar> g = carattere(f + 3))
            risultato.Garanzia = TestoGaranzia(QString(*g), QString(*g));
        posizionePrefisso = f + 4;
    }
    const std::optional<QChar> prefisso = carattere(posizionePrefisso);
    if (prefisso && *prefisso != u'1')
        risultato.Garanzia = QString(*prefisso) + u' ' + risultato.Garanzia;
    return risultato;
}

std::optional<TGaranziaSistema> GaranziaDelSistema(const QString& nome, int K) {
    // As DecodificaSistema reads it: the count before F, a digit, the kind; for G the digit of
    // the guarantee follows the kind.
    const qsizetype punto = nome.indexOf(u'.');
    const QString S = MaiuscoleAscii(punto >= 0 ? nome.left(punto) : nome);
    const qsizetype f = S.indexOf(u'F'); // from 0
    if ((f != 1 && f != 2) || !InteroDecimale(QStringView(S).left(f)) || f + 2 >= S.size())
        return std::nullopt;
    const QChar tipo = S.at(f + 2);
    if (tipo == u'R' || tipo == u'B' || tipo == u'T')
        return TGaranziaSistema{K - (tipo == u'R' ? 1 : tipo == u'B' ? 2 : 3), K};
    if (tipo == u'G' && f + 3 < S.size() && S.at(f + 3) >= u'0' && S.at(f + 3) <= u'9') {
        const int g = S.at(f + 3).unicode() - u'0';
        return TGaranziaSistema{g, g};
    }
    return std::nullopt;
}
