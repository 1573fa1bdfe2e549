#include "NumeriFissi.h"

#include "base/Lingua.h"

#include <algorithm>

int FissiMassimi(int K) {
    return std::clamp(K - 5, 0, 2);
}

void SviluppaConFissi(const QString& percorso, TListaColonne& lista, const TCombinazione& numeri,
                      int fissi) {
    fissi = std::clamp(fissi, 0, numeri.PostiInUso());
    if (fissi == 0) {
        SviluppaSistema(percorso, lista, numeri);
        return;
    }
    // The system's positions stand for the numbers after the keys.
    TCombinazione altri(static_cast<qint16>(numeri.PostiInUso() - fissi));
    for (int p = fissi + 1; p <= TCombinazione::Posti; ++p)
        altri.ImpostaNumero(p - fissi, numeri.Numero(p));
    SviluppaSistema(percorso, lista, altri);
    for (TNodoColonna* nodo = lista.Testa(); nodo; nodo = nodo->Successivo) {
        TColonna& colonna = nodo->Colonna;
        int n = ContaNumeri(colonna);
        for (int f = 1; f <= fissi && n < static_cast<int>(colonna.size()); ++f)
            colonna[std::size_t(n++)] = static_cast<quint8>(numeri.Numero(f));
        OrdinaColonna(colonna);
    }
}

std::optional<TGaranziaSistema> GaranziaConFissi(const QString& nome, int K, int fissi) {
    std::optional<TGaranziaSistema> garanzia = GaranziaDelSistema(nome, GiocoDelSistema(K, fissi));
    if (garanzia) {
        garanzia->t += fissi;
        garanzia->m += fissi;
    }
    return garanzia;
}

namespace {

// What the catalogue's text puts before the guarantee: the count of times it holds, if any.
QString Prefisso(const QString& nome, int K, int fissi) {
    const QString testo = DecodificaSistema(nome, GiocoDelSistema(K, fissi)).Garanzia;
    const qsizetype virgolette = testo.indexOf(u'"');
    return virgolette > 0 ? testo.left(virgolette) : QString();
}

} // namespace

QString TestoGrigliaConFissi(const QString& nome, int K, int fissi) {
    if (fissi <= 0)
        return DecodificaSistema(nome, K).Garanzia;
    const std::optional<TGaranziaSistema> garanzia = GaranziaConFissi(nome, K, fissi);
    if (!garanzia)
        return {};
    return Prefisso(nome, K, fissi) + u'"' + QString::number(garanzia->t) + QStringLiteral("\" ") +
           Traduci(QStringLiteral("se")) + u' ' + QString::number(garanzia->m) +
           QStringLiteral(", ") +
           (fissi == 1 ? Traduci(QStringLiteral("fisso estratto"))
                       : Traduci(QStringLiteral("fissi estratti")));
}

TCaratteristicheSistema CaratteristicheConFissi(const QString& nome, int K, int fissi) {
    TCaratteristicheSistema s = DecodificaSistema(nome, GiocoDelSistema(K, fissi));
    if (fissi > 0 && s.Numeri >= 1) {
        s.Numeri += fissi;
        s.Garanzia = TestoGrigliaConFissi(nome, K, fissi);
    }
    return s;
}

QString TestoGaranziaConFissi(const QString& nome, int K, int fissi) {
    const std::optional<TGaranziaSistema> garanzia = GaranziaConFissi(nome, K, fissi);
    if (!garanzia)
        return {};
    QString testo = Prefisso(nome, K, fissi) + u'"' + QString::number(garanzia->t) +
                    QStringLiteral("\" ") + Traduci(QStringLiteral("se")) + u' ' +
                    QString::number(garanzia->m);
    if (fissi == 1)
        testo += QStringLiteral(", ") + Traduci(QStringLiteral("con il numero fisso estratto"));
    else if (fissi > 1)
        testo += QStringLiteral(", ") + Traduci(QStringLiteral("con i")) + u' ' +
                 QString::number(fissi) + u' ' + Traduci(QStringLiteral("numeri fissi estratti"));
    return testo;
}
