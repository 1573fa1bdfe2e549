#pragma once

#include "base/Ambiente.h"

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// A temporary program folder: the program's environment points at it for the life of the
// object, so each test works on a catalogue, language.txt and Tikets.dat of its own.
class TCartellaProva {
public:
    TCartellaProva() {
        QVERIFY2(dir_.isValid(), "temporary folder");
        InizializzaAmbiente(dir_.path() + QStringLiteral("/tornamatica"));
    }
    ~TCartellaProva() { RilasciaAmbiente(); }

    QString Percorso(const QString& relativo = {}) const {
        return relativo.isEmpty() ? dir_.path() : dir_.path() + u'/' + relativo;
    }

    // Writes a file under the folder, creating the folders on its way.
    void Scrivi(const QString& relativo, const QByteArray& contenuto) const {
        const QString percorso = Percorso(relativo);
        QDir().mkpath(QFileInfo(percorso).path());
        QFile file(percorso);
        QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(percorso));
        QCOMPARE(file.write(contenuto), contenuto.size());
    }

    QByteArray Leggi(const QString& relativo) const {
        QFile file(Percorso(relativo));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Reloads language.txt after the test has written it.
    void RicaricaLingua() const {
        InizializzaAmbiente(dir_.path() + QStringLiteral("/tornamatica"));
    }

    // The program's help pages in every language, copied from the sources into the folder's
    // help/.
    void CopiaGuida() const {
        const QDir sorgenti(QStringLiteral(CARTELLA_SORGENTI "/data/help"));
        QDirIterator giro(sorgenti.path(), QDir::Files, QDirIterator::Subdirectories);
        while (giro.hasNext()) {
            const QString file = sorgenti.relativeFilePath(giro.next());
            QDir().mkpath(QFileInfo(Percorso("help/" + file)).path());
            QVERIFY(QFile::copy(sorgenti.filePath(file), Percorso("help/" + file)));
        }
    }

private:
    QTemporaryDir dir_;
};
