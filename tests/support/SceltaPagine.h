#pragma once

#include "Modali.h"
#include "Pixel.h"
#include "printing/FormSceltaStampante.h"

#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

// The printer chooser that an A4 print of the program opens first, answered as a player does:
// what it showed when it opened, and the row he picks by its text (none: "Annulla"). With a
// PDF file name, the file dialog that follows "File PDF" is answered with it.
struct TSceltaVista {
    bool Aperta = false;
    QString Preselezionata; // the row current when the chooser opened
    QString Titolo;
};

inline void RispondiAllaScelta(TSceltaVista* vista, const QString& voce,
                               const QString& filePdf = {}) {
    RispondiAllaProssima<TFormSceltaStampante>([=](TFormSceltaStampante* scelta) {
        vista->Aperta = true;
        vista->Titolo = scelta->windowTitle();
        auto* lista = scelta->findChild<QListWidget*>(QStringLiteral("ListStampanti"));
        if (lista && lista->currentItem())
            vista->Preselezionata = lista->currentItem()->text();
        if (voce.isEmpty() || !lista) {
            scelta->findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
            return;
        }
        const QList<QListWidgetItem*> righe = lista->findItems(voce, Qt::MatchStartsWith);
        if (righe.isEmpty()) {
            scelta->findChild<QPushButton*>(QStringLiteral("CancelBtn"))->click();
            return;
        }
        lista->setCurrentItem(righe.front());
        if (!filePdf.isEmpty())
            RispondiAlProssimoModale(ScegliFile(filePdf), 3000, scelta);
        scelta->findChild<QPushButton*>(QStringLiteral("OKBtn"))->click();
    });
}

// The pages of a PDF file (pdfinfo), -1 when it cannot be read.
inline int PagineDelPdf(const QString& pdf) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
    if (!pdfinfo.waitForFinished(30000) || pdfinfo.exitCode() != 0)
        return -1;
    const QRegularExpressionMatch m =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
            .match(QString::fromLocal8Bit(pdfinfo.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Page `pagina` (from 1) of a PDF rasterised at the given resolution (pdftoppm).
inline QImage PaginaDelPdf(const QString& pdf, int pagina, int risoluzione) {
    const QString png = pdf + QStringLiteral("-pagina");
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(risoluzione), QStringLiteral("-f"),
                    QString::number(pagina), QStringLiteral("-l"), QString::number(pagina),
                    QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0)
        return {};
    QImage immagine(png + QStringLiteral(".png"));
    QFile::remove(png + QStringLiteral(".png"));
    return immagine;
}

// The smallest rectangle holding every black pixel of a page (empty when there is none).
inline QRect Inchiostro(const QImage& pagina) {
    int sinistra = pagina.width(), alto = pagina.height(), destra = -1, basso = -1;
    for (int y = 0; y < pagina.height(); ++y)
        for (int x = 0; x < pagina.width(); ++x)
            if (Nero(pagina, {x, y})) {
                sinistra = std::min(sinistra, x);
                destra = std::max(destra, x);
                alto = std::min(alto, y);
                basso = std::max(basso, y);
            }
    return destra < 0 ? QRect() : QRect(QPoint(sinistra, alto), QPoint(destra, basso));
}

// True when two pages carry their ink in the same place, to `tolleranza` pixels: a page of a
// PDF file against the same page printed on pictures at the same resolution.
inline bool StessoInchiostro(const QImage& a, const QImage& b, int tolleranza = 3) {
    const QRect ia = Inchiostro(a), ib = Inchiostro(b);
    if (ia.isEmpty() || ib.isEmpty())
        return false;
    return std::abs(ia.left() - ib.left()) <= tolleranza &&
           std::abs(ia.top() - ib.top()) <= tolleranza &&
           std::abs(ia.right() - ib.right()) <= tolleranza &&
           std::abs(ia.bottom() - ib.bottom()) <= tolleranza;
}
