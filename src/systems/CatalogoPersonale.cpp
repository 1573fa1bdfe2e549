#include "CatalogoPersonale.h"

#include "Catalogo.h"
#include "base/Blocchi.h"
#include "base/CartelleUtente.h"
#include "base/ErroreProgramma.h"
#include "base/Lingua.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <bit>

QString CartellaPersonale(int K) {
    return CartellaDatiUtente() + QStringLiteral("/MieiSistemi/Pick") + QString::number(K);
}

bool VocePersonale(const QString& voce) {
    return voce.startsWith(PrefissoPersonale);
}

QString NomeDellaVoce(const QString& voce) {
    return VocePersonale(voce) ? voce.mid(PrefissoPersonale.size()) : voce;
}

TMarcaPersonale MarcaPersonale(const QString& voce, int fissi) {
    if (!VocePersonale(voce))
        return {};
    if (fissi > 0)
        return {u' ' + Traduci(QStringLiteral("tuo")), {}};
    return {{}, u' ' + Traduci(QStringLiteral("(tuo)"))};
}

QString PercorsoVoce(const QString& voce, int K) {
    // A name read from a play file leads to no other folder.
    const QString nome = NomeDellaVoce(voce);
    if (nome.contains(u'/') || nome.contains(u'\\') || nome == QStringLiteral("..") ||
        nome.isEmpty())
        return {};
    if (VocePersonale(voce))
        return CartellaPersonale(K) + u'/' + NomeDellaVoce(voce);
    return CartellaGioco(K) + u'/' + voce;
}

std::optional<QStringList> ElencoCatalogo(int K) {
    std::optional<QStringList> elenco = ElencoSistemi(CartellaGioco(K));
    if (!elenco)
        return std::nullopt;
    if (const std::optional<QStringList> miei = ElencoSistemi(CartellaPersonale(K)))
        for (const QString& nome : *miei)
            elenco->append(PrefissoPersonale + nome);
    return elenco;
}

std::optional<QString> NomeDelSistema(int N, int K, int t, int m) {
    if (N < 1 || N > 99 || t < 1 || t > 9 || m < t)
        return std::nullopt;
    const QString numeri = QString::number(N) + u'F' + QString::number(t);
    if (m == t)
        return numeri + u'G' + QString::number(t) + QStringLiteral(".cmb");
    if (m == K && t >= K - 3)
        return numeri + (t == K - 1 ? u'R' : t == K - 2 ? u'B' : u'T') + QStringLiteral(".cmb");
    return std::nullopt;
}

QString SalvaSistemaPersonale(const ruote::Sistema& sistema, int K, const QString& nome) {
    const QString cartella = CartellaPersonale(K);
    std::vector<ruote::Insieme> blocchi = sistema.Blocchi;
    ruote::OrdinaComeNelFile(blocchi);
    QByteArray byte;
    byte.reserve(static_cast<qsizetype>(blocchi.size()) * 10);
    for (ruote::Insieme blocco : blocchi) {
        char record[10] = {};
        int k = 0;
        for (ruote::Insieme x = blocco; x && k < 10; x &= x - 1)
            record[k++] = static_cast<char>(std::countr_zero(x) + 1);
        byte.append(record, 10);
    }
    bool scritto = false;
    try {
        QSaveFile file(cartella + u'/' + nome);
        scritto = QDir().mkpath(cartella) && file.open(QIODevice::WriteOnly) &&
                  file.write(byte) == byte.size() && CompletaSalvataggio(file);
    } catch (const EErroreIO&) {
        scritto = false;
    }
    if (!scritto)
        throw EErroreIO(Traduci(QStringLiteral("Impossibile salvare il sistema in %1."))
                            .arg(QDir::toNativeSeparators(cartella)));
    return PrefissoPersonale + nome;
}

bool EliminaSistemaPersonale(const QString& voce, int K) {
    return VocePersonale(voce) && QFile::remove(PercorsoVoce(voce, K));
}
