#pragma once

#include "systems/FileGioco.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QString>

// A play file as "Salva Sistema" writes it: game `gioco` (0 to 2 for Pick 5 to Pick 7), the
// system `nome`, `numeri` in places 1 on and the count of numbers `totale` (by default as many
// as given).
inline QByteArray FileGiocata(const QString& nome, const QList<int>& numeri, int gioco = 1,
                              int totale = -1) {
    TDatiGioco dati;
    dati.Versione = 100;
    dati.Gioco = gioco;
    dati.NomeSistema = nome;
    dati.Numeri = TCombinazione(qint16(totale < 0 ? numeri.size() : totale));
    for (qsizetype p = 0; p < numeri.size(); ++p)
        dati.Numeri.ImpostaNumero(int(p + 1), qint16(numeri[p]));
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    ScriviDatiGioco(file, dati);
    return file.data();
}
