// The program installed as a Linux program: cmake --install into a temporary prefix, and the
// Debian package built by cpack and unpacked with dpkg-deb. Both must start, and an installed
// program keeps Tikets.dat in the user's data folder, its own folder untouched. The package
// follows Debian's conventions (lintian, desktop-file-validate, appstreamcli), and a normal
// user, not root, uses the installed program: his play saved where he can write, his English
// table in his data folder.
#include "base/Ambiente.h"
#include "layouts/GestoreSchemi.h"
#include "support/RegistroAvvisi.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs a command to its end; its exit status, its output in `uscita`.
int Esegui(const QString& programma, const QStringList& argomenti, QString* uscita = nullptr,
           const QString& cartella = {}) {
    QProcess processo;
    processo.setProcessChannelMode(QProcess::MergedChannels);
    // Never the working folder of the test, which the program's start-up moved into a
    // program folder that may be gone since.
    processo.setWorkingDirectory(cartella.isEmpty() ? QStringLiteral(CARTELLA_BUILD) : cartella);
    processo.start(programma, argomenti);
    if (!processo.waitForFinished(300000))
        return -1;
    if (uscita)
        *uscita = QString::fromLocal8Bit(processo.readAll());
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

// Installs the build into the prefix with cmake --install; its exit status.
int Installa(const QString& prefisso, QString* uscita = nullptr) {
    return Esegui(QStringLiteral("cmake"),
                  {"--install", QStringLiteral(CARTELLA_BUILD), "--prefix", prefisso}, uscita);
}

// Builds the Debian package in the build folder; its path, empty when cpack failed.
QString CreaPacchetto(QString* uscita) {
    for (const QString& vecchio :
         QDir(QStringLiteral(CARTELLA_BUILD)).entryList({"tornamatica_*.deb"}, QDir::Files))
        QFile::remove(QStringLiteral(CARTELLA_BUILD "/") + vecchio);
    if (Esegui(QStringLiteral("cpack"), {"-G", "DEB"}, uscita, QStringLiteral(CARTELLA_BUILD)) != 0)
        return {};
    const QStringList pacchetti =
        QDir(QStringLiteral(CARTELLA_BUILD)).entryList({"tornamatica_*.deb"}, QDir::Files);
    return pacchetti.size() == 1 ? QStringLiteral(CARTELLA_BUILD "/") + pacchetti.front()
                                 : QString();
}

// How to run a program as a normal user: directly when the test is not root, else as
// "nobody" through setpriv. Empty, with the reason, when neither can be done here.
struct TUtente {
    QStringList prefisso; // the command line put before the program's
    uid_t uid = 0;
    gid_t gid = 0;
    QString perche;
};
TUtente UtenteNormale() {
    TUtente utente;
    if (geteuid() != 0) {
        utente.uid = geteuid();
        utente.gid = getegid();
        return utente;
    }
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    const passwd* nessuno = getpwnam("nobody");
    if (setpriv.isEmpty() || !nessuno) {
        utente.perche = setpriv.isEmpty() ? QStringLiteral("no setpriv to run as a normal user")
                                          : QStringLiteral("no user \"nobody\"");
        return utente;
    }
    utente.uid = nessuno->pw_uid;
    utente.gid = nessuno->pw_gid;
    utente.prefisso = {setpriv, QStringLiteral("--reuid=%1").arg(utente.uid),
                       QStringLiteral("--regid=%1").arg(utente.gid), "--clear-groups", "--"};
    return utente;
}

// A folder of the user's own: his home, made by the test.
bool DaiAllUtente(const QString& cartella, const TUtente& utente) {
    return chown(QFile::encodeName(cartella).constData(), utente.uid, utente.gid) == 0 &&
           chmod(QFile::encodeName(cartella).constData(), 0700) == 0;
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
        QCOMPARE(Installa(prefisso.path(), &uscita), 0);
        ControllaInstallazione(prefisso.path());
        QTemporaryDir datiUtente;
        QVERIFY(SiAvvia(prefisso.filePath("bin/tornamatica"), datiUtente.path()));

        // The installed program folder, read-only: the store goes to the user's data folder.
        const QString cartella = prefisso.filePath("lib/tornamatica");
        const QStringList prima = FileDi(cartella);
        QCOMPARE(Esegui(QStringLiteral("chmod"), {"-R", "a-w", cartella}), 0);
        qputenv("XDG_DATA_HOME", datiUtente.path().toLocal8Bit());
        InizializzaAmbiente(cartella + QStringLiteral("/tornamatica"));
        TRegistroAvvisi avvisi;
        CreaGestoreSchemi();
        GestoreSchemi().Schemi.push_back(std::make_unique<TSchemaSchedina>());
        GestoreSchemi().Schemi.back()->Nome = QStringLiteral("Lotto");
        const QString file = FileSchemi();
        QVERIFY2(file.startsWith(datiUtente.path() + u'/'), qPrintable(file));
        QVERIFY(GestoreSchemi().Salva(file));
        QCOMPARE(QFileInfo(file).size(), 51 + 1132);
        QVERIFY(avvisi.Messaggi.isEmpty());
        RilasciaGestoreSchemi();
        RilasciaAmbiente();
        QCOMPARE(FileDi(cartella), prima);
        Esegui(QStringLiteral("chmod"), {"-R", "u+w", cartella});
    }

    // The package as Debian wants it: its fields, its documents, no lintian error, a desktop
    // entry and AppStream metadata that validate, and a menu entry that starts the program.
    void pacchettoDebian() {
        QString uscita;
        const QString deb = CreaPacchetto(&uscita);
        QVERIFY2(!deb.isEmpty(), qPrintable(uscita));
        QString campi;
        QCOMPARE(Esegui(QStringLiteral("dpkg-deb"), {"-f", deb}, &campi), 0);
        for (const char* pacchetto : {"libqt6widgets6", "libqt6printsupport6", "libqt6gui6",
                                      "libqt6core6", "fonts-liberation2"})
            QVERIFY2(campi.section(QStringLiteral("\nDepends:"), 1)
                         .section(u'\n', 0, 0)
                         .contains(QString::fromLatin1(pacchetto)),
                     pacchetto);
        // A summary and a long description of several paragraphs.
        const QString descrizione = campi.section(QStringLiteral("Description:"), 1);
        QVERIFY2(descrizione.count(QStringLiteral("\n ")) >= 10, qPrintable(descrizione));
        QVERIFY(descrizione.contains(QStringLiteral("\n .\n")));

        QTemporaryDir radice;
        QCOMPARE(Esegui(QStringLiteral("dpkg-deb"), {"-x", deb, radice.path()}), 0);
        const QString usr = radice.filePath("usr");
        ControllaInstallazione(usr);
        QFile copyright(usr + "/share/doc/tornamatica/copyright");
        QVERIFY(copyright.open(QIODevice::ReadOnly));
        QVERIFY(copyright.readLine().startsWith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"));
        QVERIFY(QFileInfo::exists(usr + "/share/doc/tornamatica/changelog.gz"));
        QVERIFY(QFileInfo::exists(usr + "/share/man/man1/tornamatica.1.gz"));

        QString rapporto;
        const int lintian =
            Esegui(QStringLiteral("lintian"), {"--tag-display-limit", "0", deb}, &rapporto);
        QVERIFY2(lintian == 0 && !rapporto.contains(QStringLiteral("\nE: ")) &&
                     !rapporto.startsWith(QStringLiteral("E: ")),
                 qPrintable(rapporto));
        const QString voce = usr + "/share/applications/tornamatica.desktop";
        QCOMPARE(Esegui(QStringLiteral("desktop-file-validate"), {voce}, &rapporto), 0);
        QVERIFY2(rapporto.trimmed().isEmpty(), qPrintable(rapporto));
        QCOMPARE(Esegui(QStringLiteral("appstreamcli"),
                        {"validate-tree", "--no-net", radice.path()}, &rapporto),
                 0);
        QVERIFY2(
            rapporto.contains(QStringLiteral("io.github.tornamatica.Tornamatica.metainfo.xml")),
            qPrintable(rapporto));

        // The menu entry: its command is the installed one, its icon installed, one main
        // category.
        QFile file(voce);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QHash<QString, QString> desktop;
        for (const QString& riga : QString::fromUtf8(file.readAll()).split(u'\n'))
            if (riga.contains(u'='))
                desktop.insert(riga.section(u'=', 0, 0), riga.section(u'=', 1));
        QCOMPARE(desktop.value("Exec"), QStringLiteral("tornamatica"));
        QVERIFY(QFileInfo(usr + "/bin/" + desktop.value("Exec")).isExecutable());
        QVERIFY(QFileInfo::exists(usr + "/share/icons/hicolor/scalable/apps/" +
                                  desktop.value("Icon") + ".svg"));
        QCOMPARE(desktop.value("Categories"), QStringLiteral("Utility;"));

        QTemporaryDir datiUtente;
        QVERIFY(SiAvvia(usr + "/bin/tornamatica", datiUtente.path()));
        QFile::remove(deb);
    }

    // A normal user, not root, on the installed program: the installed command starts for him
    // and makes his data folder, and the program's own windows save his play where he can
    // write and speak English with his table (the steps in prova_utente).
    void utenteNormale_data() {
        QTest::addColumn<bool>("pacchetto");
        QTest::newRow("cmake --install") << false;
        QTest::newRow("pacchetto Debian") << true;
    }
    void utenteNormale() {
        QFETCH(bool, pacchetto);
        const TUtente utente = UtenteNormale();
        if (!utente.perche.isEmpty())
            QSKIP(qPrintable(utente.perche));

        // Everything the user needs, readable by him; his home his own.
        QTemporaryDir tutto;
        QVERIFY(chmod(QFile::encodeName(tutto.path()).constData(), 0755) == 0);
        const QString prefisso = tutto.filePath("prefisso");
        QVERIFY(QDir().mkpath(prefisso));
        QString uscita;
        if (pacchetto) {
            const QString deb = CreaPacchetto(&uscita);
            QVERIFY2(!deb.isEmpty(), qPrintable(uscita));
            QCOMPARE(Esegui(QStringLiteral("dpkg-deb"), {"-x", deb, prefisso}), 0);
            QFile::remove(deb);
        } else {
            QCOMPARE(Installa(prefisso + "/usr", &uscita), 0);
        }
        const QString cartella = prefisso + "/usr/lib/tornamatica";
        for (QString c = cartella; c != tutto.path(); c = QFileInfo(c).path())
            QVERIFY(chmod(QFile::encodeName(c).constData(), 0755) == 0);
        const QString prova = tutto.filePath("prova_utente");
        QVERIFY(QFile::copy(QStringLiteral(PROVA_UTENTE), prova));
        const QString casa = tutto.filePath("casa");
        const QString corsa = tutto.filePath("corsa");
        QVERIFY(QDir().mkpath(casa) && QDir().mkpath(corsa));
        QVERIFY(DaiAllUtente(casa, utente) && DaiAllUtente(corsa, utente));
        if (geteuid() != 0) // a normal user already: the installation must be read-only to him
            QCOMPARE(Esegui(QStringLiteral("chmod"), {"-R", "a-w", cartella}), 0);
        const QStringList prima = FileDi(cartella);

        QProcessEnvironment ambiente;
        ambiente.insert("PATH", qEnvironmentVariable("PATH"));
        ambiente.insert("HOME", casa);
        ambiente.insert("XDG_RUNTIME_DIR", corsa);
        ambiente.insert("QT_QPA_PLATFORM", "offscreen");
        ambiente.insert("TORNAMATICA_INSTALLATO", cartella);
        const auto comeUtente = [&](const QString& programma, const QStringList& argomenti,
                                    int attesa) {
            QProcess processo;
            processo.setProcessEnvironment(ambiente);
            processo.setWorkingDirectory(casa);
            processo.setProcessChannelMode(QProcess::MergedChannels);
            QStringList riga = utente.prefisso + QStringList{programma} + argomenti;
            processo.start(riga.takeFirst(), riga);
            processo.waitForStarted(10000);
            const bool finito = processo.waitForFinished(attesa);
            if (!finito) {
                processo.kill();
                processo.waitForFinished(5000);
            }
            return std::make_pair(finito ? processo.exitCode() : -1,
                                  QString::fromLocal8Bit(processo.readAll()));
        };

        // The installed command starts for him, stays up, and makes his data folder.
        const auto avvio = comeUtente(prefisso + "/usr/bin/tornamatica", {}, 3000);
        QVERIFY2(avvio.first == -1, qPrintable(avvio.second));
        QVERIFY(QFileInfo(casa + "/.local/share/tornamatica").isDir());

        const auto esito = comeUtente(prova, {}, 120000);
        QVERIFY2(esito.first == 0, qPrintable(esito.second));
        // Its steps ran, none failed or skipped.
        static const QRegularExpression passati(
            QStringLiteral("Totals: [1-9][0-9]* passed, 0 failed, 0 skipped"));
        QVERIFY2(passati.match(esito.second).hasMatch(), qPrintable(esito.second));
        QCOMPARE(QFileInfo(casa + "/Documents/prova.Tnm").size(), 722);
        QVERIFY(QFileInfo::exists(casa + "/.local/share/tornamatica/Tikets.dat"));
        QVERIFY(QFileInfo::exists(casa + "/.config/tornamatica/tornamatica.ini"));
        QCOMPARE(FileDi(cartella), prima);
        Esegui(QStringLiteral("chmod"), {"-R", "u+w", tutto.path()});
    }
};

// No GUI application is needed: QImage works without one, and the started program brings its own
// offscreen platform.
QTEST_GUILESS_MAIN(TestInstallazione)
#include "tst_installazione.moc"
