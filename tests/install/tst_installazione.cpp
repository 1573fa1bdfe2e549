// The program installed as a Linux program: cmake --install into a temporary prefix, and the
// Debian package built by cpack and unpacked with dpkg-deb. Both must start, and an installed
// program keeps Tikets.dat in the user's data folder, its own folder untouched.
#include "base/Ambiente.h"
#include "layouts/GestoreSchemi.h"
#include "support/RegistroAvvisi.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs a command to its end; its exit status, its output in `uscita`.
int Esegui(const QString& programma, const QStringList& argomenti, QString* uscita = nullptr,
           const QString& cartella = {}) {
    QProcess processo;
    // Error output joins standard output, so `uscita` also holds what a failing command complains
    // about.
    processo.setProcessChannelMode(QProcess::MergedChannels);
    if (!cartella.isEmpty())
        processo.setWorkingDirectory(cartella);
    processo.start(programma, argomenti);
    // Five minutes instead of the default thirty seconds, since packaging can be slow. A command
    // that cannot start also ends here, and `uscita` is then left untouched.
    if (!processo.waitForFinished(300000))
        return -1;
    if (uscita)
        *uscita = QString::fromLocal8Bit(processo.readAll());
    // A crash gives -1 like a timeout, so callers need only compare with 0.
    return processo.exitStatus() == QProcess::NormalExit ? processo.exitCode() : -1;
}

// The program starts offscreen and is still running after three seconds: it found its
// libraries, its folder and its windows.
bool SiAvvia(const QString& eseguibile, const QString& datiUtente) {
    QProcess programma;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Sends the program's user data to a temporary folder, so a run neither reads nor changes the
    // data of whoever runs the tests.
    ambiente.insert(QStringLiteral("XDG_DATA_HOME"), datiUtente);
    programma.setProcessEnvironment(ambiente);
    programma.start(eseguibile, {});
    if (!programma.waitForStarted(10000))
        return false;
    // The sense is reversed here: ending within three seconds, even with status 0, counts as a
    // failed start.
    const bool finito = programma.waitForFinished(3000);
    programma.kill();
    // Waits for the killed process to be gone before callers go on to change or delete its folder.
    programma.waitForFinished(5000);
    return !finito;
}

// The files a program folder holds, relative to it.
QStringList FileDi(const QString& cartella) {
    QStringList file;
    // Hidden entries must be asked for, or `.installato` would be missing from the list that
    // ControllaInstallazione checks.
    QDirIterator giro(cartella, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (giro.hasNext())
        file.append(QDir(cartella).relativeFilePath(giro.next()));
    // Directory order is not defined; sorting lets two listings of the same folder be compared
    // directly.
    file.sort();
    return file;
}

// `radice` is the folder that holds bin, lib and share: the prefix itself after cmake --install,
// but the usr folder of an unpacked package.
void ControllaInstallazione(const QString& radice) {
    const QString cartella = radice + QStringLiteral("/lib/tornamatica");
    const QFileInfo comando(radice + QStringLiteral("/bin/tornamatica"));
    QVERIFY(comando.isSymLink());
    // Both sides are made canonical, because the temporary folder may itself be reached through a
    // link.
    QCOMPARE(comando.canonicalFilePath(), QFileInfo(cartella + "/tornamatica").canonicalFilePath());
    QVERIFY(comando.isExecutable());
    const QStringList file = FileDi(cartella);
    for (const char* atteso :
         {"tornamatica", "intro.bmp", ".installato", "help/index.html", "languages/English.txt",
          "Pick5/10F3G3.cmb", "Pick6/10F5R.cmb", "Pick7/10F6R.cmb"})
        QVERIFY2(file.contains(QString::fromLatin1(atteso)), atteso);
    for (const char* condiviso : {"share/applications/tornamatica.desktop",
                                  "share/icons/hicolor/scalable/apps/tornamatica.svg",
                                  "share/icons/hicolor/16x16/apps/tornamatica.png",
                                  "share/icons/hicolor/48x48/apps/tornamatica.png",
                                  "share/icons/hicolor/256x256/apps/tornamatica.png"})
        QVERIFY2(QFileInfo::exists(radice + u'/' + QString::fromLatin1(condiviso)), condiviso);
    // Decodes one icon as well, since an empty or damaged file would pass the existence checks
    // above.
    QVERIFY(!QImage(radice + "/share/icons/hicolor/48x48/apps/tornamatica.png").isNull());
}

} // namespace

class TestInstallazione : public QObject {
    Q_OBJECT
private slots:
    void installazioneNelPrefisso() {
        QTemporaryDir prefisso;
        QString uscita;
        // --install copies what is already built, so the build folder must be complete before this
        // test runs.
        QCOMPARE(Esegui(QStringLiteral("cmake"),
                        {"--install", QStringLiteral(CARTELLA_BUILD), "--prefix", prefisso.path()},
                        &uscita),
                 0);
        ControllaInstallazione(prefisso.path());
        QTemporaryDir datiUtente;
        QVERIFY(SiAvvia(prefisso.filePath("bin/tornamatica"), datiUtente.path()));

        // The installed program folder, read-only: the store goes to the user's data folder.
        const QString cartella = prefisso.filePath("lib/tornamatica");
        // Taken after the trial start and before the store is used, so the comparison at the end
        // covers only what saving does.
        const QStringList prima = FileDi(cartella);
        QCOMPARE(Esegui(QStringLiteral("chmod"), {"-R", "a-w", cartella}), 0);
        // Changes the environment of this process, because from here on the store is used directly
        // and not through a started program. It comes before the set-up that follows, so the path
        // asked for later lies in the temporary folder.
        qputenv("XDG_DATA_HOME", datiUtente.path().toLocal8Bit());
        // Receives the path of the installed program, not that of this test, so the read-only
        // folder plays the part of the program folder.
        InizializzaAmbiente(cartella + QStringLiteral("/tornamatica"));
        TRegistroAvvisi avvisi;
        CreaGestoreSchemi();
        GestoreSchemi().Schemi.push_back(std::make_unique<TSchemaSchedina>());
        GestoreSchemi().Schemi.back()->Nome = QStringLiteral("Lotto");
        const QString file = FileSchemi();
        QVERIFY2(file.startsWith(datiUtente.path() + u'/'), qPrintable(file));
        QVERIFY(GestoreSchemi().Salva(file));
        // One layout makes a file of exactly 1183 bytes, so a change in the stored format shows up
        // here.
        QCOMPARE(QFileInfo(file).size(), 51 + 1132);
        QVERIFY(avvisi.Messaggi.isEmpty());
        // Released in the reverse order of creation: the manager first, then the environment.
        RilasciaGestoreSchemi();
        RilasciaAmbiente();
        QCOMPARE(FileDi(cartella), prima);
        // Entries of a read-only folder cannot be deleted, so write permission comes back before
        // the temporary prefix is removed.
        Esegui(QStringLiteral("chmod"), {"-R", "u+w", cartella});
    }

    void pacchettoDebian() {
        QString uscita;
        QCOMPARE(
            Esegui(QStringLiteral("cpack"), {"-G", "DEB"}, &uscita, QStringLiteral(CARTELLA_BUILD)),
            0);
        const QStringList pacchetti =
            QDir(QStringLiteral(CARTELLA_BUILD)).entryList({"tornamatica_*.deb"}, QDir::Files);
        // Exactly one package must match, or front() could pick one left from an earlier build.
        QCOMPARE(pacchetti.size(), 1);
        const QString deb = QStringLiteral(CARTELLA_BUILD "/") + pacchetti.front();
        QString dipendenze;
        QCOMPARE(Esegui(QStringLiteral("dpkg-deb"), {"-f", deb, "Depends"}, &dipendenze), 0);
        // A substring is enough, so version bounds and suffixes do not matter: libqt6core6t64 also
        // satisfies libqt6core6.
        for (const char* pacchetto : {"libqt6widgets6", "libqt6printsupport6", "libqt6gui6",
                                      "libqt6core6", "fonts-liberation2"})
            QVERIFY2(dipendenze.contains(QString::fromLatin1(pacchetto)), pacchetto);
        QTemporaryDir radice;
        // -x only unpacks the files: it needs no root rights and registers nothing with the
        // system.
        QCOMPARE(Esegui(QStringLiteral("dpkg-deb"), {"-x", deb, radice.path()}), 0);
        ControllaInstallazione(radice.filePath("usr"));
        QTemporaryDir datiUtente;
        QVERIFY(SiAvvia(radice.filePath("usr/bin/tornamatica"), datiUtente.path()));
        // Removes the package, since one of another version would make the next run find two.
        QFile::remove(deb);
    }
};

// No GUI application is needed: QImage works without one, and the started program brings its own
// offscreen platform.
QTEST_GUILESS_MAIN(TestInstallazione)
#include "tst_installazione.moc"
