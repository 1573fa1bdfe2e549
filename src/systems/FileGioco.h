#pragma once

#include "Combinazione.h"

#include <QIODevice>
#include <QString>

// A play file ("*.Tnm", 722 bytes): the version of the program that wrote it, the game (0, 1, 2
// for Pick 5, 6, 7), the system's file name as the catalogue lists it, and the player's numbers;
// the name is stored twice.
struct TDatiGioco {
    static constexpr int ByteSuFile = 722;
    static constexpr int ByteNome = 256;

    qint32 Versione = 0;
    qint32 Gioco = 0;
    QString NomeSistema; // up to 255 Windows-1252 characters
    TCombinazione Numeri;
};

// Writes the whole record; false when a write transfers less than asked. An operating-system
// failure raises EErroreIO.
bool ScriviDatiGioco(QIODevice& file, const TDatiGioco& dati);

// The steps of reading a play file, in the file's order, so that a caller can act between them.
// Each returns false when the file ends before the field does.
bool LeggiIntestazioneGioco(QIODevice& file, qint32& versione, qint32& gioco);
bool LeggiNomeSistema(QIODevice& file, QString& nome);
