/*
 * Trims and builds texts, converts them to and from Windows-1252, reads and writes length-prefixed
 * record fields, and parses integers. Both conversions rest on one 256-character table built at
 * first use; its inverse is derived from it, so the two directions agree. The field functions go
 * through these conversions, and a write first reads the field to see whether anything changed.
 */
#include "Testi.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <cstring>

QString TagliaSpazi(const QString& testo) {
    qsizetype inizio = 0;
    qsizetype fine = testo.size();
    // On a text of blanks only, this loop runs up to fine, the next one does nothing, and the
    // result is empty.
    while (inizio < fine && testo.at(inizio) == u' ')
        ++inizio;
    while (fine > inizio && testo.at(fine - 1) == u' ')
        --fine;
    return testo.mid(inizio, fine - inizio);
}

QString RimuoviSpazi(const QString& testo) {
    QString risultato;
    risultato.reserve(testo.size());
    for (QChar c : testo)
        if (c != u' ')
            risultato.append(c);
    return risultato;
}

QString Spazi(int n) {
    return n > 0 ? QString(n, u' ') : QString();
}

namespace {

// The 256 characters of the code page, decoded once by the platform's converter.
const QString& TabellaWindows1252() {
    static const QString tabella = [] {
        QByteArray tutti(256, '\0');
        for (int i = 0; i < 256; ++i)
            tutti[i] = static_cast<char>(i);
        QStringDecoder decodificatore("windows-1252");
        QString decodificati = decodificatore.decode(tutti);
        // The size test guarantees an entry for every byte value, since the callers index the
        // table without checking.
        if (!decodificatore.isValid() || decodificati.size() != 256)
            decodificati = QString::fromLatin1(tutti); // no converter: Latin-1 is the closest
        return decodificati;
    }();
    return tabella;
}

const QHash<char32_t, char>& InversaWindows1252() {
    static const QHash<char32_t, char> inversa = [] {
        QHash<char32_t, char> mappa;
        const QString& tabella = TabellaWindows1252();
        for (int i = 0; i < 256; ++i)
            mappa.insert(tabella.at(i).unicode(), static_cast<char>(i));
        return mappa;
    }();
    return inversa;
}

} // namespace

QString DaWindows1252(const QByteArray& byte) {
    const QString& tabella = TabellaWindows1252();
    QString testo(byte.size(), Qt::Uninitialized);
    // The cast keeps bytes above 127 from becoming negative indexes: 0xE8 must select entry 232,
    // not -24.
    for (qsizetype i = 0; i < byte.size(); ++i)
        testo[i] = tabella.at(static_cast<unsigned char>(byte.at(i)));
    return testo;
}

QByteArray InWindows1252(const QString& testo) {
    const auto& inversa = InversaWindows1252();
    QByteArray byte;
    byte.reserve(testo.size());
    // Going through UCS-4 makes a character stored as a surrogate pair one "?" instead of two.
    for (char32_t carattere : testo.toUcs4())
        byte.append(inversa.value(carattere, '?'));
    return byte;
}

QString LeggiCampoTesto(const unsigned char* campo, int capacita) {
    const int lunghezza = std::min<int>(campo[0], capacita);
    return DaWindows1252(QByteArray(reinterpret_cast<const char*>(campo + 1), lunghezza));
}

void ScriviCampoTesto(unsigned char* campo, int capacita, const QString& testo) {
    // A text that the field already reads as keeps the field's bytes, its length byte too:
    // a length stored above the capacity survives an unchanged save.
    if (LeggiCampoTesto(campo, capacita) == testo)
        return;
    // Each character has become exactly one byte, so the cut cannot split one. The capacity must
    // not exceed 255, the most that the length byte can hold.
    const QByteArray byte = InWindows1252(testo).left(capacita);
    campo[0] = static_cast<unsigned char>(byte.size());
    std::memcpy(campo + 1, byte.constData(), static_cast<size_t>(byte.size()));
}

std::optional<int> InteroDecimale(QStringView testo) {
    qsizetype i = 0;
    bool negativo = false;
    if (i < testo.size() && (testo[i] == u'+' || testo[i] == u'-'))
        negativo = testo[i++] == u'-';
    // A sign with no digit after it is rejected here, as is an empty text.
    if (i == testo.size())
        return std::nullopt;
    qint64 valore = 0;
    for (; i < testo.size(); ++i) {
        if (testo[i] < u'0' || testo[i] > u'9')
            return std::nullopt;
        valore = valore * 10 + (testo[i].unicode() - u'0');
        // One more than INT_MAX passes for now, because -2147483648 is valid; the test after the
        // sign is applied rejects +2147483648. Stopping inside the loop also keeps long digit
        // strings from overflowing the 64-bit value.
        if (valore > qint64(INT_MAX) + 1)
            return std::nullopt;
    }
    valore = negativo ? -valore : valore;
    if (valore > INT_MAX)
        return std::nullopt;
    return static_cast<int>(valore);
}
