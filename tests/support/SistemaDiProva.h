#pragma once

#include "wheels/Ruota.h"

#include <QByteArray>
#include <QString>
#include <QtTest>
#include <initializer_list>
#include <string>

// Small wheels for the tests of the wheel library, of its tool and of the program's readers.

// A combination from its positions, 1-based.
inline ruote::Insieme I(std::initializer_list<int> posizioni) {
    ruote::Insieme x = 0;
    for (int p : posizioni)
        x |= ruote::Insieme(1) << (p - 1);
    return x;
}

// One 10-byte record of a system file holding these positions; the places after them hold 0.
inline std::string Record(std::initializer_list<int> posizioni) {
    std::string r(10, '\0');
    int i = 0;
    for (int p : posizioni)
        r[static_cast<std::size_t>(i++)] = static_cast<char>(p);
    return r;
}

// "5 if 6" on 8 numbers: the complements of a perfect matching.
inline ruote::Sistema OttoCinqueSei() {
    return {8,
            6,
            {I({3, 4, 5, 6, 7, 8}), I({1, 2, 5, 6, 7, 8}), I({1, 2, 3, 4, 7, 8}),
             I({1, 2, 3, 4, 5, 6})}};
}

// A search for "t if t" with K of N numbers: its goal and its budget (moves, steps or nodes).
inline ruote::Ricerca Copertura(int N, int K, int t, int obiettivo, std::uint64_t budget) {
    ruote::Ricerca r;
    r.N = N;
    r.K = K;
    r.garanzia = {t, t, 1};
    r.blocchiObiettivo = obiettivo;
    r.mosseMassime = budget;
    return r;
}

// The system files the library's reader refuses (as bytes, read for N) and the words of why:
// the columns and rows of a table both the reader's test and the tool's test run.
inline void RigheFileRifiutati() {
    QTest::addColumn<QByteArray>("byte");
    QTest::addColumn<int>("N");
    QTest::addColumn<QString>("messaggio");
    QTest::newRow("troncato") << QByteArray(25, '\1') << 10 << "truncated: 25 bytes";
    QTest::newRow("oltre N") << QByteArray::fromStdString(Record({1, 2, 11, 4, 5})) << 10
                             << "combination 1: position 11 is above N = 10";
    QTest::newRow("ripetuto") << QByteArray::fromStdString(Record({1, 2, 2, 4, 5})) << 10
                              << "position 2 repeated";
    QTest::newRow("misure diverse")
        << QByteArray::fromStdString(Record({1, 2, 3, 4, 5}) + Record({1, 2, 3, 4})) << 10
        << "combination 2: holds 4 numbers";
    QTest::newRow("numero dopo lo zero")
        << QByteArray::fromStdString(Record({1, 2, 0, 4})) << 10 << "after the first empty place";
}
