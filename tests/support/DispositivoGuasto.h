#pragma once

#include <QBuffer>

// A device over a memory buffer whose reads or writes fail, as a broken disk would, once a
// given number of bytes has gone through.
class TDispositivoGuasto : public QBuffer {
public:
    explicit TDispositivoGuasto(qint64 byteBuoni, QObject* parent = nullptr)
        : QBuffer(parent), byteBuoni_(byteBuoni) {}
    TDispositivoGuasto(const QByteArray& contenuto, qint64 byteBuoni) : byteBuoni_(byteBuoni) {
        setData(contenuto);
    }

protected:
    qint64 readData(char* dati, qint64 massimo) override {
        return Passa(massimo, [&](qint64 n) { return QBuffer::readData(dati, n); });
    }
    qint64 writeData(const char* dati, qint64 n) override {
        return Passa(n, [&](qint64 m) { return QBuffer::writeData(dati, m); });
    }

private:
    template <class F> qint64 Passa(qint64 n, F operazione) {
        const qint64 restano = byteBuoni_ - passati_;
        if (restano <= 0) {
            setErrorString(QStringLiteral("Errore del dispositivo"));
            return -1;
        }
        const qint64 fatti = operazione(std::min(n, restano));
        if (fatti > 0)
            passati_ += fatti;
        return fatti;
    }

    qint64 byteBuoni_;
    qint64 passati_ = 0;
};
