#include "Impostazioni.h"

#include "CartelleUtente.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace {

QSettings File() {
    return QSettings(FileImpostazioni(), QSettings::IniFormat);
}

} // namespace

QVariant LeggiImpostazione(const QString& chiave, const QVariant& predefinito) {
    return File().value(chiave, predefinito);
}

bool ScriviImpostazione(const QString& chiave, const QVariant& valore) {
    QSettings impostazioni = File();
    impostazioni.setValue(chiave, valore);
    impostazioni.sync();
    return impostazioni.status() == QSettings::NoError;
}

void RimuoviImpostazione(const QString& chiave) {
    QSettings impostazioni = File();
    impostazioni.remove(chiave);
    impostazioni.sync();
}

QString ChiaveGioco(const QString& nomeGioco, const QString& voce) {
    // Hex of the UTF-8 name: letters and digits only, so no name can open a group of its own
    // or meet another game's key.
    return QStringLiteral("Giochi/g") + QString::fromLatin1(nomeGioco.toUtf8().toHex()) + u'/' +
           voce;
}

bool CopiaImpostazioniGioco(const QString& da, const QString& a) {
    QSettings impostazioni = File();
    const QString gruppoDa = ChiaveGioco(da, QString()), gruppoA = ChiaveGioco(a, QString());
    if (gruppoDa == gruppoA)
        return true;
    impostazioni.beginGroup(gruppoDa.chopped(1));
    QList<std::pair<QString, QVariant>> voci;
    for (const QString& voce : impostazioni.allKeys())
        voci.append({voce, impostazioni.value(voce)});
    impostazioni.endGroup();
    impostazioni.remove(gruppoA.chopped(1));
    for (const auto& [voce, valore] : voci)
        impostazioni.setValue(gruppoA + voce, valore);
    impostazioni.sync();
    return impostazioni.status() == QSettings::NoError;
}

QString UltimaCartella(const QString& tipo, const QString& predefinita) {
    const QString cartella = LeggiImpostazione(QStringLiteral("Cartelle/") + tipo).toString();
    if (!cartella.isEmpty() && QFileInfo(cartella).isDir())
        return cartella;
    return predefinita;
}

void RicordaCartella(const QString& tipo, const QString& fileScelto) {
    if (fileScelto.isEmpty())
        return;
    ScriviImpostazione(QStringLiteral("Cartelle/") + tipo, QFileInfo(fileScelto).absolutePath());
}

double PrezzoCombinazione(const QString& nomeGioco) {
    bool numero = false;
    const double prezzo =
        LeggiImpostazione(ChiaveGioco(nomeGioco, QStringLiteral("PrezzoCombinazione")))
            .toDouble(&numero);
    return numero && prezzo > 0 && prezzo < 1e9 ? prezzo : 0.0; // a hand-edited file stays sane
}

void ImpostaPrezzoCombinazione(const QString& nomeGioco, double prezzo) {
    ScriviImpostazione(ChiaveGioco(nomeGioco, QStringLiteral("PrezzoCombinazione")), prezzo);
}
