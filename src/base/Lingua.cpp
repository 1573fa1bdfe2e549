#include "Lingua.h"

#include "CartelleUtente.h"
#include "Testi.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace {

QStringList tabellaLingua;

const QString separatore = QStringLiteral("\"=\"");

// Splits at CR LF, LF or a lone CR; a last line without its end still counts.
QStringList DividiRighe(const QString& testo, int massimo) {
    QStringList righe;
    qsizetype inizio = 0;
    const qsizetype n = testo.size();
    while (inizio < n && righe.size() < massimo) {
        qsizetype fine = inizio;
        while (fine < n && testo.at(fine) != u'\r' && testo.at(fine) != u'\n')
            ++fine;
        righe.append(testo.mid(inizio, fine - inizio));
        if (fine < n && testo.at(fine) == u'\r' && fine + 1 < n && testo.at(fine + 1) == u'\n')
            ++fine;
        inizio = fine + 1;
    }
    return righe;
}

bool UgualiSenzaMaiuscole(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        char16_t x = a.at(i).unicode();
        char16_t y = b.at(i).unicode();
        if (x >= u'a' && x <= u'z')
            x = x - u'a' + u'A';
        if (y >= u'a' && y <= u'z')
            y = y - u'a' + u'A';
        if (x != y)
            return false;
    }
    return true;
}

} // namespace

void CaricaLingua() {
    CaricaLinguaDa(FileLingua());
}

void CaricaLinguaDa(const QString& percorso) {
    tabellaLingua.clear();
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return;
    // A read that fails part way keeps what arrived before the failure.
    QByteArray contenuto;
    char blocco[4096];
    for (;;) {
        const qint64 letti = file.read(blocco, sizeof blocco);
        if (letti <= 0)
            break;
        contenuto.append(blocco, letti);
    }
    tabellaLingua = DividiRighe(DaWindows1252(contenuto), MassimoRigheLingua);
}

void SvuotaLingua() {
    tabellaLingua.clear();
}

int RigheLingua() {
    return static_cast<int>(tabellaLingua.size());
}

QString Traduci(const QString& testo) {
    return CercaTraduzione(testo).value_or(testo);
}

std::optional<QString> CercaTraduzione(const QString& testo) {
    for (const QString& riga : std::as_const(tabellaLingua)) {
        const qsizetype p = riga.indexOf(separatore) + 1; // 1-based; 0 when absent
        if (p == 0)
            continue; // a line without the separator is a comment
        const QStringView chiave = p > 2 ? QStringView(riga).mid(1, p - 2) : QStringView();
        if (!UgualiSenzaMaiuscole(testo, chiave))
            continue;
        const qsizetype inizio = p + 2;
        const qsizetype lunghezza = riga.size() - 1 - inizio;
        return lunghezza > 0 ? riga.mid(inizio, lunghezza) : QString();
    }
    return std::nullopt;
}

QLocale LocaleEdizione() {
    if (QFileInfo::exists(FileLingua()))
        return QLocale::system();
    return QLocale(QLocale::Italian, QLocale::Italy);
}

QString TestoIntero(qint64 n) {
    return LocaleEdizione().toString(n);
}

QString TestoIntero(quint64 n) {
    return LocaleEdizione().toString(n);
}
