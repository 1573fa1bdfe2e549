#include "FormSceltaStampante.h"

#include "StampanteSistema.h"
#include "base/Impostazioni.h"
#include "base/Lingua.h"
#include "controls/ChiediFile.h"
#include "controls/Costruttori.h"
#include "finestre/GuardiaComandi.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinterInfo>

namespace {

// The items' data: what each one chooses.
enum { RuoloStampante = Qt::UserRole, RuoloPdf };

QString Millimetri(double mm) {
    return QLocale().toString(mm, 'f', 1);
}

// The paper and the margins of a printer's printable area, or why it cannot print.
QString DettagliDi(const TSceltaStampante& scelta) {
    try {
        const TPaginaStampante pagina = PaginaDellaStampante(scelta);
        const QSizeF carta = pagina.CartaMm();
        const QMarginsF margini = pagina.Pagina.margins(QPageLayout::Millimeter);
        QString testo = Traduci(QStringLiteral("Carta")) + QStringLiteral(": ") +
                        pagina.Pagina.pageSize().name() + QStringLiteral(" (") +
                        Millimetri(carta.width()) + QStringLiteral(" x ") +
                        Millimetri(carta.height()) + QStringLiteral(" mm)\n");
        if (scelta.FilePdf)
            return testo + Traduci(QStringLiteral("Tutta la pagina è stampabile; il nome del file "
                                                  "si sceglie a ogni stampa."));
        return testo + Traduci(QStringLiteral("Margini non stampabili")) + QStringLiteral(": ") +
               Traduci(QStringLiteral("sinistro")) + u' ' + Millimetri(margini.left()) +
               QStringLiteral(", ") + Traduci(QStringLiteral("alto")) + u' ' +
               Millimetri(margini.top()) + QStringLiteral(", ") +
               Traduci(QStringLiteral("destro")) + u' ' + Millimetri(margini.right()) +
               QStringLiteral(", ") + Traduci(QStringLiteral("basso")) + u' ' +
               Millimetri(margini.bottom()) + QStringLiteral(" mm");
    } catch (const EErroreStampa& errore) {
        return errore.Messaggio();
    }
}

} // namespace

TFormSceltaStampante::TFormSceltaStampante(QWidget* genitore, const TSceltaStampante& attuale)
    : QDialog(genitore) {
    setObjectName(QStringLiteral("FormSceltaStampante"));
    setWindowTitle(Traduci(QStringLiteral("Scelta della Stampante")));
    setFixedSize(380, 280);
    setFont(CaratterePunti(QStringLiteral("MS Sans Serif"), 8));

    ListStampanti = Crea<QListWidget>(this, "ListStampanti", {8, 8, 364, 166});
    LabelDettagli = Crea<QLabel>(this, "LabelDettagli", {8, 180, 364, 50});
    LabelDettagli->setWordWrap(true);
    LabelDettagli->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    auto* OKBtn = Pulsante(this, "OKBtn", {196, 240, 86, 29}, QStyle::SP_DialogOkButton);
    OKBtn->setText(QStringLiteral("OK"));
    OKBtn->setDefault(true);
    auto* CancelBtn =
        Pulsante(this, "CancelBtn", {286, 240, 86, 29}, QStyle::SP_DialogCancelButton);
    CancelBtn->setText(Traduci(QStringLiteral("Annulla")));

    const QString predefinita = QPrinterInfo::defaultPrinterName();
    auto aggiungi = [this](const QString& testo, const QString& stampante, bool pdf) {
        auto* voce = new QListWidgetItem(testo, ListStampanti);
        voce->setData(RuoloStampante, stampante);
        voce->setData(RuoloPdf, pdf);
        return voce;
    };
    QListWidgetItem* scelta = aggiungi(
        Traduci(QStringLiteral("Stampante predefinita del sistema")) +
            (predefinita.isEmpty() ? QString() : QStringLiteral(" (") + predefinita + u')'),
        {}, false);
    QStringList installate = QPrinterInfo::availablePrinterNames();
    installate.sort(Qt::CaseInsensitive);
    // A printer chosen once and gone since is still listed, so that the list says so.
    if (!attuale.FilePdf && !attuale.Stampante.isEmpty() && !installate.contains(attuale.Stampante))
        installate.append(attuale.Stampante);
    for (const QString& nome : installate) {
        QListWidgetItem* voce = aggiungi(nome, nome, false);
        if (!attuale.FilePdf && nome == attuale.Stampante)
            scelta = voce;
    }
    QListWidgetItem* pdf = aggiungi(Traduci(QStringLiteral("File PDF")), {}, true);
    if (attuale.FilePdf)
        scelta = pdf;
    ListStampanti->setCurrentItem(scelta);
    AggiornaDettagli();

    connect(ListStampanti, &QListWidget::currentRowChanged, this,
            &TFormSceltaStampante::AggiornaDettagli);
    connect(ListStampanti, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
}

TSceltaStampante TFormSceltaStampante::Scelta() const {
    const QListWidgetItem* voce = ListStampanti->currentItem();
    if (!voce)
        return {};
    return {voce->data(RuoloStampante).toString(), voce->data(RuoloPdf).toBool()};
}

void TFormSceltaStampante::AggiornaDettagli() {
    LabelDettagli->setText(DettagliDi(Scelta()));
}

QString DescriviStampante(const TSceltaStampante& scelta) {
    const QString stampante = Traduci(QStringLiteral("Stampante")) + QStringLiteral(": ");
    if (scelta.FilePdf)
        return stampante + Traduci(QStringLiteral("File PDF"));
    try {
        const TPaginaStampante pagina = PaginaDellaStampante(scelta);
        return stampante + pagina.Stampante +
               (scelta.Stampante.isEmpty()
                    ? QStringLiteral(" (") + Traduci(QStringLiteral("predefinita")) + u')'
                    : QString());
    } catch (const EErroreStampa& errore) {
        if (scelta.Stampante.isEmpty())
            return stampante + errore.Messaggio();
        return stampante + scelta.Stampante + QStringLiteral(" (") +
               Traduci(QStringLiteral("non installata")) + u')';
    }
}

std::shared_ptr<TSuperficieStampa> ApriStampante(QWidget* genitore,
                                                 const TSceltaStampante& scelta) {
    if (!scelta.FilePdf)
        return std::make_shared<TStampanteSistema>(scelta, QString());
    const QString nome = ChiediFile(genitore, true, Traduci(QStringLiteral("Stampa su file PDF")),
                                    QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf"),
                                    UltimaCartella(QStringLiteral("Pdf"), QDir::homePath()));
    if (nome.isEmpty())
        return nullptr;
    RicordaCartella(QStringLiteral("Pdf"), nome);
    if (!ConfermaSovrascrittura(genitore, TitoloApplicazione(), nome))
        return nullptr;
    return std::make_shared<TStampanteSistema>(scelta, nome);
}

std::shared_ptr<TSuperficieStampa> ScegliStampanteDellePagine(QWidget* genitore) {
    TFormSceltaStampante scelta(genitore, StampanteDellePagine());
    if (scelta.exec() != QDialog::Accepted)
        return nullptr;
    RicordaStampanteDellePagine(scelta.Scelta());
    return ApriStampante(genitore, scelta.Scelta());
}
