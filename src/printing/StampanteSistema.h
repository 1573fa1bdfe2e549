#pragma once

#include "SceltaStampante.h"
#include "SuperficieStampa.h"

#include <QPageLayout>
#include <QPointF>
#include <QSizeF>
#include <memory>

class QPdfWriter;
class QPrinter;
class QSaveFile;
class QTemporaryFile;

// How a printer's page is set up; PaginaDellaStampante is the one place that does it: the
// printer's own paper (the default paper its driver reports) with its minimum margins (the
// imageable area the driver declares), never Qt's default margins nor a paper of our choosing.
// Every length on paper is measured from that printable area's corner.
struct TPaginaStampante {
    QString Stampante;      // the printer's name; empty for a PDF file
    QPageLayout Pagina;     // the paper and the margins around its printable area
    int Risoluzione = 1200; // device pixels per inch

    QSizeF CartaMm() const { return Pagina.fullRect(QPageLayout::Millimeter).size(); }
    // The printable area on the paper, from the paper's top-left corner.
    QRectF AreaMm() const { return Pagina.paintRect(QPageLayout::Millimeter); }
};

// The page of the chosen printer (the system's default one when no name is given). A PDF
// file is the default printer's paper (A4 without a printer), all of it printable. Raises
// EErroreStampa when the printer is not installed.
TPaginaStampante PaginaDellaStampante(const TSceltaStampante& scelta);

// The printer a game's tickets print on and where its printable area lies on the paper, for
// code that measures on the paper itself (a ticket read off a scanned picture converts its
// millimetres from the paper's corner to the printable area's by subtracting ScartoMm).
struct TAreaStampabile {
    bool Valida = false; // false: the chosen printer (or any printer) is not installed
    QString Stampante;   // the printer's name; empty when the game prints to a PDF file
    bool FilePdf = false;
    QSizeF CartaMm;   // the paper
    QPointF ScartoMm; // the printable area's top-left corner from the paper's
    QSizeF AreaMm;    // the printable area's size
};
TAreaStampabile AreaStampabileDelGioco(const QString& nomeGioco);

// The chosen printer (CUPS on Linux), or a PDF file, as a printing surface: its resolution,
// its printable area with the painter's origin at its corner, the job title as the
// document's. A job is composed whole before anything is delivered: into a temporary PDF
// that goes to the printer's queue only when the job ends (on Windows straight on the
// printer, whose jobs can be dropped), or into the player's PDF file, written only when the
// job ends. A job dropped with InterrompiLavoro delivers nothing.
class TStampanteSistema final : public TSuperficieStampa {
public:
    // The system's default printer; with a file name, that PDF file instead. Raises
    // EErroreStampa when there is no printer to print on.
    explicit TStampanteSistema(const QString& filePdf = {});
    // The chosen printer, or with scelta.FilePdf the file given.
    TStampanteSistema(const TSceltaStampante& scelta, const QString& filePdf);
    ~TStampanteSistema() override;

    int RisoluzioneX() const override { return pagina_.Risoluzione; }
    int RisoluzioneY() const override { return pagina_.Risoluzione; }
    int LarghezzaStampabile() const override;
    int AltezzaStampabile() const override;
    // Where the printable area starts on the paper, in device pixels.
    QPoint ScartoAreaStampabile() const override;
    QSizeF CartaMm() const override { return pagina_.CartaMm(); }

    void IniziaLavoro() override;
    void NuovaPagina() override;
    void FineLavoro() override;
    void InterrompiLavoro() override;
    bool LavoroInCorso() const override { return lavoro_; }
    QPainter& Pittore() override;

    const TPaginaStampante& Pagina() const { return pagina_; }
    // The id the printer's queue gave the last job delivered ("Queue-12"); empty for a file.
    const QString& UltimoLavoro() const { return ultimoLavoro_; }

private:
    void Consegna();
    void Scarta();

    TPaginaStampante pagina_;
    QString filePdf_;
    std::unique_ptr<QSaveFile> fileScelto_;
    std::unique_ptr<QTemporaryFile> fileTemporaneo_;
    std::unique_ptr<QPdfWriter> scrittore_;
    std::unique_ptr<QPrinter> stampante_; // Windows: the printer itself
    QPainter pittore_;
    bool lavoro_ = false;
    QString ultimoLavoro_;
};
