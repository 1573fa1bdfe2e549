#pragma once

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QtTest>

// The private CUPS scheduler that scripts/test starts (scripts/cups-privato): its queues, the
// jobs they took and the PDF file each job left. Jobs are known by their id ("Queue-12") and
// waited for through lpstat, never by the clock; each queue writes into a folder of its own,
// so nothing else that prints on the machine can be taken for a job of the test.
namespace CodaCups {

inline const QString Predefinita = QStringLiteral("TornamaticaPDF");
inline const QString Margini = QStringLiteral("TornamaticaMargini");
inline const QString Letter = QStringLiteral("TornamaticaLetter");

// The margins of the Margini queue's imageable area, in points (scripts/cups-privato).
constexpr double MargineSinistroPt = 12, MargineSottoPt = 15, MargineDestroPt = 14,
                 MargineSopraPt = 17;

// True when the scheduler runs; otherwise skips the test (or fails it in CI, which always has
// one). Use it as `if (!CodaCups::Presente()) return;`.
inline bool Presente() {
    if (!qEnvironmentVariableIsEmpty("CUPS_SERVER") &&
        !qEnvironmentVariableIsEmpty("TORNAMATICA_CUPS_PDF"))
        return true;
    if (qEnvironmentVariableIsSet("CI"))
        QTest::qFail("no private CUPS scheduler: scripts/test could not start one", __FILE__,
                     __LINE__);
    else
        QTest::qSkip("no private CUPS scheduler: scripts/test starts one where it can (it needs "
                     "the cups and cups-pdf packages and the right to run the cups-pdf backend)",
                     __FILE__, __LINE__);
    return false;
}

// The folder where a queue writes its PDF files.
inline QString Cartella(const QString& coda) {
    return qEnvironmentVariable("TORNAMATICA_CUPS_PDF") + u'/' + coda;
}

// The ids of a queue's jobs in the given state ("all", "completed", "not-completed").
inline QStringList Lavori(const QString& coda, const QString& stato = QStringLiteral("all")) {
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"),
                 {QStringLiteral("-W"), stato, QStringLiteral("-o"), coda});
    if (!lpstat.waitForFinished(30000))
        return {};
    QStringList id;
    for (const QString& riga : QString::fromLocal8Bit(lpstat.readAllStandardOutput()).split(u'\n'))
        if (riga.startsWith(coda + u'-'))
            id.append(riga.section(u' ', 0, 0));
    return id;
}

// The jobs of a queue that were not there before.
inline QStringList Nuovi(const QString& coda, const QStringList& prima) {
    QStringList nuovi;
    for (const QString& id : Lavori(coda))
        if (!prima.contains(id))
            nuovi.append(id);
    // In the order they were sent: by the number after the queue's name.
    std::sort(nuovi.begin(), nuovi.end(), [](const QString& a, const QString& b) {
        return a.section(u'-', -1).toInt() < b.section(u'-', -1).toInt();
    });
    return nuovi;
}

// Waits (two minutes at most) until every job has ended; false when one has not.
inline bool Attendi(const QString& coda, const QStringList& id) {
    QElapsedTimer attesa;
    attesa.start();
    while (attesa.elapsed() < 120000) {
        const QStringList finiti = Lavori(coda, QStringLiteral("completed"));
        if (std::all_of(id.begin(), id.end(), [&](const QString& i) { return finiti.contains(i); }))
            return true;
        QTest::qWait(100);
    }
    return false;
}

// The PDF file a finished job left in its queue's folder ("<title>-job_<n>.pdf"), or nothing.
inline QString FileDelLavoro(const QString& coda, const QString& id) {
    const QString numero = id.section(u'-', -1);
    const QStringList file =
        QDir(Cartella(coda))
            .entryList({QStringLiteral("*-job_") + numero + QStringLiteral(".pdf")}, QDir::Files);
    return file.size() == 1 ? Cartella(coda) + u'/' + file.front() : QString();
}

// The files of the given jobs once they have all ended, in the jobs' order; an empty entry for
// a job that left none.
inline QStringList FileDeiLavori(const QString& coda, const QStringList& id) {
    QStringList file;
    if (!Attendi(coda, id))
        return file;
    for (const QString& i : id)
        file.append(FileDelLavoro(coda, i));
    return file;
}

// The number of pages of a PDF file, -1 when it cannot be read.
inline int Pagine(const QString& pdf) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    if (!pdfinfo.waitForFinished(30000))
        return -1;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
            .match(QString::fromLocal8Bit(pdfinfo.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

} // namespace CodaCups
