#include "StampanteSistema.h"

#include "base/Lingua.h"

#include <QDir>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// The paper of a PDF file: the default printer's, A4 without one.
QPageSize CartaPredefinita() {
    const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
    if (!predefinita.isNull() && predefinita.defaultPageSize().isValid())
        return predefinita.defaultPageSize();
    return QPageSize(QPageSize::A4);
}

} // namespace

TPaginaStampante PaginaDellaStampante(const TSceltaStampante& scelta) {
    TPaginaStampante pagina;
    if (scelta.FilePdf) {
        pagina.Pagina = QPageLayout(CartaPredefinita(), QPageLayout::Portrait, QMarginsF(),
                                    QPageLayout::Millimeter);
        return pagina;
    }
    const QPrinterInfo info = scelta.Stampante.isEmpty()
                                  ? QPrinterInfo::defaultPrinter()
                                  : QPrinterInfo::printerInfo(scelta.Stampante);
    if (info.isNull()) {
        if (!scelta.Stampante.isEmpty())
            throw EErroreStampa(Traduci(QStringLiteral("Stampante non installata")) +
                                QStringLiteral(": ") + scelta.Stampante);
        // Printers may be installed with none of them the system's default one.
        throw EErroreStampa(
            QPrinterInfo::availablePrinterNames().isEmpty()
                ? Traduci(QStringLiteral("Nessuna stampante installata"))
                : Traduci(QStringLiteral("Nessuna stampante predefinita nel sistema")));
    }
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setPrinterName(info.printerName());
    stampante.setPageOrientation(QPageLayout::Portrait);
    // The printer's own paper; the driver then gives the margins of its imageable area on it.
    const QPageSize carta = info.defaultPageSize();
    if (carta.isValid())
        stampante.setPageSize(carta);
    QPageLayout impostata = stampante.pageLayout();
    impostata.setMargins(impostata.minimumMargins());
    pagina.Stampante = info.printerName();
    pagina.Pagina = impostata;
    pagina.Risoluzione = stampante.resolution() > 0 ? stampante.resolution() : 1200;
    return pagina;
}

TAreaStampabile AreaStampabileDelGioco(const QString& nomeGioco) {
    TAreaStampabile area;
    const TSceltaStampante scelta = StampanteDelGioco(nomeGioco);
    area.FilePdf = scelta.FilePdf;
    try {
        const TPaginaStampante pagina = PaginaDellaStampante(scelta);
        area.Valida = true;
        area.Stampante = pagina.Stampante;
        area.CartaMm = pagina.CartaMm();
        area.ScartoMm = pagina.AreaMm().topLeft();
        area.AreaMm = pagina.AreaMm().size();
    } catch (const EErroreStampa&) {
        area.Stampante = scelta.Stampante;
    }
    return area;
}

TStampanteSistema::TStampanteSistema(const QString& filePdf)
    : TStampanteSistema(TSceltaStampante{{}, !filePdf.isEmpty()}, filePdf) {}

TStampanteSistema::TStampanteSistema(const TSceltaStampante& scelta, const QString& filePdf)
    : pagina_(PaginaDellaStampante(scelta)), filePdf_(scelta.FilePdf ? filePdf : QString()) {
    if (scelta.FilePdf && filePdf.isEmpty())
        throw EErroreStampa(Traduci(QStringLiteral("Nessun file PDF indicato")));
}

TStampanteSistema::~TStampanteSistema() {
    if (lavoro_)
        Scarta();
    ChiudiPittore(pittore_);
}

int TStampanteSistema::LarghezzaStampabile() const {
    return pagina_.Pagina.paintRectPixels(pagina_.Risoluzione).width();
}

int TStampanteSistema::AltezzaStampabile() const {
    return pagina_.Pagina.paintRectPixels(pagina_.Risoluzione).height();
}

QPoint TStampanteSistema::ScartoAreaStampabile() const {
    return pagina_.Pagina.paintRectPixels(pagina_.Risoluzione).topLeft();
}

void TStampanteSistema::IniziaLavoro() {
    if (lavoro_)
        Scarta();
    ChiudiPittore(pittore_);
    QPaintDevice* dispositivo = nullptr;
#if defined(Q_OS_WIN)
    // The system's own print engine drops a job it is told to abort.
    if (filePdf_.isEmpty()) {
        stampante_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        stampante_->setPrinterName(pagina_.Stampante);
        stampante_->setPageLayout(pagina_.Pagina);
        stampante_->setFullPage(false);
        stampante_->setDocName(TitoloLavoro);
        dispositivo = stampante_.get();
    }
#endif
    if (!dispositivo) {
        QFileDevice* file = nullptr;
        if (!filePdf_.isEmpty()) {
            // Written only when the job ends: a stopped run leaves no file, nor a half one.
            fileScelto_ = std::make_unique<QSaveFile>(filePdf_);
            file = fileScelto_.get();
        } else {
            fileTemporaneo_ = std::make_unique<QTemporaryFile>(
                QDir::temp().filePath(QStringLiteral("tornamatica-XXXXXX.pdf")));
            file = fileTemporaneo_.get();
        }
        if (!file->open(QIODevice::WriteOnly)) {
            Scarta();
            throw EErroreStampa(Traduci(QStringLiteral("Impossibile avviare la stampa")));
        }
        scrittore_ = std::make_unique<QPdfWriter>(file);
        scrittore_->setResolution(pagina_.Risoluzione);
        scrittore_->setPageLayout(pagina_.Pagina);
        scrittore_->setTitle(TitoloLavoro);
        scrittore_->setCreator(QStringLiteral("Tornamatica"));
        dispositivo = scrittore_.get();
    }
    if (!ApriPittore(pittore_, dispositivo)) {
        Scarta();
        throw EErroreStampa(Traduci(QStringLiteral("Impossibile avviare la stampa")));
    }
    lavoro_ = true;
}

void TStampanteSistema::NuovaPagina() {
    const bool fatto = scrittore_ ? scrittore_->newPage() : stampante_ && stampante_->newPage();
    if (!fatto)
        throw EErroreStampa(Traduci(QStringLiteral("Impossibile passare alla pagina successiva")));
}

void TStampanteSistema::FineLavoro() {
    if (!lavoro_)
        return;
    lavoro_ = false;
    ChiudiPittore(pittore_);
    try {
        Consegna();
    } catch (...) {
        Scarta();
        throw;
    }
}

void TStampanteSistema::Consegna() {
    if (stampante_) {
        const bool errore = stampante_->printerState() == QPrinter::Error;
        stampante_.reset();
        if (errore)
            throw EErroreStampa(Traduci(QStringLiteral("Impossibile completare la stampa")));
        return;
    }
    scrittore_.reset(); // the PDF is whole once its painter has ended
    if (fileScelto_) {
        const bool scritto = fileScelto_->commit();
        fileScelto_.reset();
        if (!scritto)
            throw EErroreStampa(Traduci(QStringLiteral("Impossibile scrivere il file PDF")));
        return;
    }
    if (!fileTemporaneo_ || !fileTemporaneo_->flush())
        throw EErroreStampa(Traduci(QStringLiteral("Impossibile completare la stampa")));
    // The finished job goes to the printer's queue by its name, as an argument of the
    // system's print command, never through a shell.
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty())
        throw EErroreStampa(Traduci(QStringLiteral("Comando lp non trovato")));
    QProcess invio;
    invio.start(lp, {QStringLiteral("-d"), pagina_.Stampante, QStringLiteral("-t"), TitoloLavoro,
                     QStringLiteral("--"), fileTemporaneo_->fileName()});
    const bool finito = invio.waitForFinished(120000);
    fileTemporaneo_.reset(); // lp has sent the file to the queue
    if (!finito || invio.exitStatus() != QProcess::NormalExit || invio.exitCode() != 0)
        throw EErroreStampa(Traduci(QStringLiteral("La stampante non ha accettato il lavoro")) +
                            QStringLiteral(": ") +
                            QString::fromLocal8Bit(invio.readAllStandardError()).trimmed());
    const QRegularExpressionMatch id =
        QRegularExpression(QRegularExpression::escape(pagina_.Stampante) + QStringLiteral("-\\d+"))
            .match(QString::fromLocal8Bit(invio.readAllStandardOutput()));
    ultimoLavoro_ = id.hasMatch() ? id.captured(0) : QString();
}

void TStampanteSistema::Scarta() {
    ChiudiPittore(pittore_);
    if (stampante_)
        stampante_->abort();
    scrittore_.reset();
    stampante_.reset();
    if (fileScelto_)
        fileScelto_->cancelWriting();
    fileScelto_.reset();     // never committed: the player's file stays as it was
    fileTemporaneo_.reset(); // removed, never sent
}

void TStampanteSistema::InterrompiLavoro() {
    lavoro_ = false;
    Scarta();
}

QPainter& TStampanteSistema::Pittore() {
    if (!pittore_.isActive())
        ApriMisura(pittore_, pagina_.Risoluzione);
    return pittore_;
}
