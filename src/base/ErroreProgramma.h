#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

// An error that ends the command that met it: the command guard shows its text in an
// error box and the program goes on.
class EErroreProgramma : public std::exception {
public:
    explicit EErroreProgramma(QString messaggio)
        : messaggio_(std::move(messaggio)), utf8_(messaggio_.toUtf8()) {}
    const QString& Messaggio() const noexcept { return messaggio_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString messaggio_;
    QByteArray utf8_;
};

// A failure of a file or of the printer reported by the operating system.
class EErroreIO : public EErroreProgramma {
public:
    using EErroreProgramma::EErroreProgramma;
};

// Memory ran out while a system was being developed.
class EMemoriaEsaurita : public EErroreProgramma {
public:
    using EErroreProgramma::EErroreProgramma;
};
