#pragma once

// What every fuzz target needs once: an offscreen application for fonts and painting, a
// program folder of its own in a temporary folder, and notices that stay silent.
#include "base/Ambiente.h"
#include "base/Avvisi.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

class TAvvisiMuti final : public TAvvisi {
public:
    int Messaggi = 0;
    void Informazione(const QString&) override { ++Messaggi; }
    void InizioAttesa() override {}
    void FineAttesa() override {}
};

struct TAmbienteFuzz {
    QTemporaryDir cartella;
    TAvvisiMuti avvisi;

    explicit TAmbienteFuzz(int* argc, char*** argv) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static QGuiApplication applicazione(*argc, *argv);
        if (!cartella.isValid())
            std::abort();
        // The program works in its folder; libFuzzer's paths stay those of the command line.
        const QString qui = QDir::currentPath();
        InizializzaAmbiente(cartella.path() + QStringLiteral("/tornamatica"));
        QDir::setCurrent(qui);
        ImpostaAvvisi(&avvisi);
    }

    QString Percorso(const QString& nome) const { return cartella.path() + u'/' + nome; }

    void Scrivi(const QString& nome, const QByteArray& byte) const {
        QFile file(Percorso(nome));
        if (!file.open(QIODevice::WriteOnly) || file.write(byte) != byte.size())
            std::abort();
    }
};

// A check that failed: the input is a finding, whatever the sanitizers say.
#define VERIFICA(condizione)                                                                       \
    do {                                                                                           \
        if (!(condizione)) {                                                                       \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condizione, __FILE__, __LINE__);   \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

// The environment of a target, made once before the first input.
#define AMBIENTE_FUZZ(...)                                                                         \
    namespace {                                                                                    \
    std::unique_ptr<TAmbienteFuzz> ambiente;                                                       \
    }                                                                                              \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {                                 \
        ambiente = std::make_unique<TAmbienteFuzz>(argc, argv);                                    \
        __VA_ARGS__;                                                                               \
        return 0;                                                                                  \
    }
