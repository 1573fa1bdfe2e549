#pragma once

#include "systems/FileGioco.h"

#include <QBuffer>
#include <QByteArray>
#include <QList>
#include <QString>
#include <QtTest>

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

// The rows of a table test of play files a window refuses, for the system 10F5R.cmb of the
// catalogue: "nome" the system the file names, "numeri" the numbers in it, "messaggio" what the
// window says.
inline void RigheGiocateRifiutate() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<int>>("numeri");
        QTest::addColumn<QString>("messaggio");
        const QList<int> validi{81, 82, 83, 84, 85, 86, 87, 88, 89, 90};
        QTest::newRow("fuori dal catalogo")
            << "../fuori.cmb" << validi << QStringLiteral("Sistema non trovato.");
        QTest::newRow("primo numero 0")
            << "10F5R.cmb" << QList<int>{0, 82, 83, 84, 85, 86, 87, 88, 89, 90}
            << QStringLiteral("Non sono stati inseriti tutti i numeri.");
        QTest::newRow("sopra 90") << "10F5R.cmb"
                                  << QList<int>{81, 82, 83, 84, 85, 86, 87, 88, 89, 91}
                                  << QStringLiteral("Uno o più numeri inseriti non sono validi.");
        QTest::newRow("ripetuto") << "10F5R.cmb"
                                  << QList<int>{81, 82, 83, 84, 85, 81, 87, 88, 89, 90}
                                  << QStringLiteral(
                                         "Uno dei numeri è stato inserito più di una volta.");
}
