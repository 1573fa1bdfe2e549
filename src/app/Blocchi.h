#pragma once

#include <QIODevice>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <type_traits>

// Writes n bytes at the device's position: true exactly when all n were written.
// A failure reported by the device raises EErroreIO.
bool ScriviBlocco(QIODevice& file, const void* sorgente, qint64 n);
// Reads up to n bytes: true exactly when all n were read. A short read at the end of the
// file is not an error; the bytes not read keep what the destination held. A failure
// reported by the device raises EErroreIO.
bool LeggiBlocco(QIODevice& file, void* destinazione, qint64 n);

// A number in the files' little-endian form, through the two functions above.
template <class T> bool ScriviValore(QIODevice& file, T valore) {
    static_assert(std::is_arithmetic_v<T>);
    unsigned char byte[sizeof(T)];
    std::memcpy(byte, &valore, sizeof(T));
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN)
        std::reverse(byte, byte + sizeof(T));
    return ScriviBlocco(file, byte, sizeof(T));
}

// A short read changes only the bytes it delivered, as a block read into the field would.
template <class T> bool LeggiValore(QIODevice& file, T& valore) {
    static_assert(std::is_arithmetic_v<T>);
    unsigned char byte[sizeof(T)];
    std::memcpy(byte, &valore, sizeof(T));
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN)
        std::reverse(byte, byte + sizeof(T));
    const bool completo = LeggiBlocco(file, byte, sizeof(T));
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN)
        std::reverse(byte, byte + sizeof(T));
    std::memcpy(&valore, byte, sizeof(T));
    return completo;
}
