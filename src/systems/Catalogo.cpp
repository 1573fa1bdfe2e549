#include "Catalogo.h"

#include "CatalogoPersonale.h"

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

// The name as its grammar reads it: cut before its first ".", the letters a to z in capitals,
// one entry per character, so that a character outside the basic plane is one character and
// never two halves of one.
QList<char32_t> CaratteriDelNome(const QString& nome) {
    const qsizetype punto = nome.indexOf(u'.');
    QList<char32_t> S;
    for (const uint c : (punto >= 0 ? nome.left(punto) : nome).toUcs4())
        S.append(c >= U'a' && c <= U'z' ? char32_t(c - U'a' + U'A') : char32_t(c));
    return S;
}

QString InTesto(const QList<char32_t>& caratteri, qsizetype quanti) {
    return QString::fromUcs4(caratteri.constData(), std::min(quanti, caratteri.size()));
}

QString InTesto(char32_t carattere) {
    return QString::fromUcs4(&carattere, 1);
}

QString TestoGaranzia(const QString& punti, const QString& su) {
    return u'"' + punti + u'"' + u' ' + Traduci(QStringLiteral("con")) + u' ' + su + u' ' +
           Traduci(QStringLiteral("numeri"));
}

} // namespace

TCaratteristicheSistema DecodificaSistema(const QString& voce, int K) {
    TCaratteristicheSistema risultato;
    // One of the player's own systems is read from his folder, under its own file name.
    QFile file(PercorsoVoce(voce, K));
    const QString nome = NomeDellaVoce(voce);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 dimensione = file.size();
    file.close();
    risultato.NumCombinazioni = static_cast<int>(std::min<qint64>(dimensione / 10, INT_MAX));

    const QList<char32_t> S = CaratteriDelNome(nome);
    // Character at position p (from 1), or nothing past the end.
    auto carattere = [&S](qsizetype p) -> std::optional<char32_t> {
        return p >= 1 && p <= S.size() ? std::optional<char32_t>(S.at(p - 1)) : std::nullopt;
    };

    const qsizetype f = S.indexOf(U'F') + 1;
    if (f != 2 && f != 3)
        return risultato;
    const std::optional<int> numeri = InteroDecimale(InTesto(S, f - 1));
    if (!numeri)
        return {};
    risultato.Numeri = *numeri;

    qsizetype posizionePrefisso = f + 3;
    const std::optional<char32_t> tipo = carattere(f + 2);
    if (tipo == U'R' || tipo == U'B' || tipo == U'T') {
        const int scarto = *tipo == U'R' ? 1 : (*tipo == U'B' ? 2 : 3);
        risultato.Garanzia = TestoGaranzia(QString::number(K - scarto), QString::number(K));
    } else if (tipo == U'G') {
        // Orthogonal: the guarantee digit follows the letter, the prefix comes after it. A
        // name without its digit states no guarantee.
        if (const std::optional<char32_t> g = carattere(f + 3))
            risultato.Garanzia = TestoGaranzia(InTesto(*g), InTesto(*g));
        posizionePrefisso = f + 4;
    }
    const std::optional<char32_t> prefisso = carattere(posizionePrefisso);
    if (prefisso && *prefisso != U'1')
        risultato.Garanzia = InTesto(*prefisso) + u' ' + risultato.Garanzia;
    return risultato;
}

std::optional<TGaranziaSistema> GaranziaDelSistema(const QString& voce, int K) {
    // As DecodificaSistema reads it: the count before F, a character, the kind; for G the digit
    // of the guarantee follows the kind.
    const QList<char32_t> S = CaratteriDelNome(NomeDellaVoce(voce));
    const qsizetype f = S.indexOf(U'F'); // from 0
    if ((f != 1 && f != 2) || !InteroDecimale(InTesto(S, f)) || f + 2 >= S.size())
        return std::nullopt;
    const char32_t tipo = S.at(f + 2);
    if (tipo == U'R' || tipo == U'B' || tipo == U'T')
        return TGaranziaSistema{K - (tipo == U'R' ? 1 : tipo == U'B' ? 2 : 3), K};
    if (tipo == U'G' && f + 3 < S.size() && S.at(f + 3) >= U'0' && S.at(f + 3) <= U'9') {
        const int g = static_cast<int>(S.at(f + 3) - U'0');
        return TGaranziaSistema{g, g};
    }
    return std::nullopt;
}
