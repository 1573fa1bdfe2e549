#pragma once

#include <QIODevice>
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

// A number in the files' little-endian form, to and from a record's bytes.
template <class T> void InLittleEndian(void* destinazione, T valore) {
    static_assert(std::is_arithmetic_v<T>);
    unsigned char* byte = static_cast<unsigned char*>(destinazione);
    std::memcpy(byte, &valore, sizeof(T));
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN)
        std::reverse(byte, byte + sizeof(T));
}
template <class T> T DaLittleEndian(const void* sorgente) {
    static_assert(std::is_arithmetic_v<T>);
    unsigned char byte[sizeof(T)];
    std::memcpy(byte, sorgente, sizeof(T));
    if constexpr (Q_BYTE_ORDER == Q_BIG_ENDIAN)
        std::reverse(byte, byte + sizeof(T));
    T valore;
    std::memcpy(&valore, byte, sizeof(T));
    return valore;
}

// A number in the files' little-endian form, through the two block functions.
template <class T> bool ScriviValore(QIODevice& file, T valore) {
    unsigned char byte[sizeof(T)];
    InLittleEndian(byte, valore);
    return ScriviBlocco(file, byte, sizeof(T));
}

// A short read changes only the bytes it delivered, as a block read into the field would.
template <class T> bool LeggiValore(QIODevice& file, T& valore) {
    unsigned char byte[sizeof(T)];
    InLittleEndian(byte, valore);
    const bool completo = LeggiBlocco(file, byte, sizeof(T));
    valore = DaLittleEndian<T>(byte);
    return completo;
}

class QSaveFile;
// Completes a save: the data reach the disk and replace the old file, or the old file stays
// whole and the result is false. A failure while flushing what was still buffered counts too.
bool CompletaSalvataggio(QSaveFile& file);
