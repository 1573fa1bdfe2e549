#include "StampanteSistema.h"

#include <QPrinterInfo>

TStampanteSistema::TStampanteSistema(const QString& filePdf)
    : stampante_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {
    if (!filePdf.isEmpty()) {
        stampante_->setOutputFormat(QPrinter::PdfFormat);
        stampante_->setOutputFileName(filePdf);
    } else {
        const QPrinterInfo predefinita = QPrinterInfo::defaultPrinter();
        if (predefinita.isNull())
            throw EErroreStampa(QStringLiteral("Nessuna stampante installata"));
        stampante_->setPrinterName(predefinita.printerName());
    }
    stampante_->setPageSize(QPageSize(QPageSize::A4));
    stampante_->setFullPage(false); // the origin is the printable area's corner
}

TStampanteSistema::~TStampanteSistema() {
    ChiudiPittore(pittore_);
}

int TStampanteSistema::LarghezzaStampabile() const {
    return stampante_->pageRect(QPrinter::DevicePixel).toRect().width();
}

int TStampanteSistema::AltezzaStampabile() const {
    return stampante_->pageRect(QPrinter::DevicePixel).toRect().height();
}

QPoint TStampanteSistema::ScartoAreaStampabile() const {
    return stampante_->pageRect(QPrinter::DevicePixel).toRect().topLeft() -
           stampante_->paperRect(QPrinter::DevicePixel).toRect().topLeft();
}

void TStampanteSistema::IniziaLavoro() {
    ChiudiPittore(pittore_);
    stampante_->setDocName(TitoloLavoro);
    if (!ApriPittore(pittore_, stampante_.get()))
        throw EErroreStampa(QStringLiteral("Impossibile avviare la stampa"));
    lavoro_ = true;
}

void TStampanteSistema::NuovaPagina() {
    if (!stampante_->newPage())
        throw EErroreStampa(QStringLiteral("Impossibile passare alla pagina successiva"));
}

void TStampanteSistema::FineLavoro() {
    lavoro_ = false;
    ChiudiPittore(pittore_);
    if (stampante_->printerState() == QPrinter::Error)
        throw EErroreStampa(QStringLiteral("Impossibile completare la stampa"));
}

void TStampanteSistema::InterrompiLavoro() {
    if (lavoro_)
        stampante_->abort();
    lavoro_ = false;
    ChiudiPittore(pittore_);
}

QSizeF TStampanteSistema::CartaMm() const {
    return stampante_->pageLayout().fullRect(QPageLayout::Millimeter).size();
}

QPainter& TStampanteSistema::Pittore() {
    if (!pittore_.isActive())
        ApriMisura(pittore_, stampante_->resolution());
    return pittore_;
}
