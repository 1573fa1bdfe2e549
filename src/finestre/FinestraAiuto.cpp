#include "FinestraAiuto.h"

#include "base/Ambiente.h"
#include "base/Lingua.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

QString CartellaAiuto() {
    const QString italiana = QStringLiteral("help");
    const QString cartella = QDir::cleanPath(Traduci(italiana));
    // Only a folder of the program's own: the table is a file its user may have written.
    if (cartella.isEmpty() || QDir::isAbsolutePath(cartella) || cartella == u".." ||
        cartella.startsWith(QStringLiteral("../")) ||
        !QFileInfo::exists(PercorsoProgramma(cartella + QStringLiteral("/index.html"))))
        return italiana;
    return cartella;
}

QString FileAiuto() {
    return PercorsoProgramma(CartellaAiuto() + QStringLiteral("/index.html"));
}

TFinestraAiuto::TFinestraAiuto(int argomento, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FinestraAiuto"));
    setWindowTitle(QStringLiteral("Tornamatica - ") + Traduci(QStringLiteral("Aiuto")));
    resize(880, 660); // the pictures of the windows, up to 822 pixels wide, fit across
    Testo = new QTextBrowser(this);
    Testo->setObjectName(QStringLiteral("Testo"));
    Testo->setOpenExternalLinks(false);
    auto* pulsanti = new QDialogButtonBox(QDialogButtonBox::Close, this);
    pulsanti->button(QDialogButtonBox::Close)->setText(Traduci(QStringLiteral("Chiudi")));
    connect(pulsanti, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* impaginazione = new QVBoxLayout(this);
    impaginazione->addWidget(Testo);
    impaginazione->addWidget(pulsanti);

    if (QFileInfo::exists(FileAiuto())) {
        QUrl indirizzo = QUrl::fromLocalFile(FileAiuto());
        indirizzo.setFragment(QString::number(argomento));
        Testo->setSource(indirizzo);
    } else {
        // Said plainly, rather than an empty window.
        Testo->setHtml(QStringLiteral("<h3>") + Traduci(QStringLiteral("Guida non trovata")) +
                       QStringLiteral("</h3><p>") +
                       Traduci(QStringLiteral("La guida del programma deve trovarsi nel file")) +
                       QStringLiteral("</p><p><code>") + FileAiuto().toHtmlEscaped() +
                       QStringLiteral("</code></p><p>") +
                       Traduci(QStringLiteral("Reinstalla il programma per ripristinarla.")) +
                       QStringLiteral("</p>"));
    }
}

void AiutoConF1(QWidget* finestra, int argomento) {
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), finestra);
    f1->setObjectName(QStringLiteral("AiutoF1"));
    QObject::connect(f1, &QShortcut::activated, finestra,
                     [finestra, argomento] { TFinestraAiuto::Mostra(finestra, argomento); });
}

void CollegaAiuto(QWidget* finestra, QAbstractButton* pulsante, int argomento) {
    QObject::connect(pulsante, &QAbstractButton::clicked, finestra,
                     [finestra, argomento] { TFinestraAiuto::Mostra(finestra, argomento); });
    AiutoConF1(finestra, argomento);
}

void TFinestraAiuto::Mostra(QWidget* parent, int argomento) {
    TFinestraAiuto finestra(argomento, parent);
    finestra.exec();
}
