#include "FormVerificaArchivio.h"

#include "ArchivioFinestre.h"
#include "base/Avvisi.h"
#include "base/Blocchi.h"
#include "base/ErroreProgramma.h"
#include "base/Impostazioni.h"
#include "base/Lingua.h"
#include "base/Testi.h"
#include "controls/ChiediFile.h"
#include "controls/Costruttori.h"
#include "finestre/FinestraAiuto.h"
#include "finestre/GuardiaComandi.h"
#include "finestre/IconaStampante.h"
#include "printing/FormSceltaStampante.h"
#include "printing/MmPrinter.h"
#include "systems/Catalogo.h"
#include "systems/ControlloEstrazione.h"
#include "systems/CostoGiocata.h"
#include "systems/GiocataCondizionata.h"
#include "systems/GraficiArchivio.h"

#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QSaveFile>
#include <QTableWidget>

namespace {

QString Data(QDate d) {
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

QTableWidgetItem* Voce(const QString& testo, bool destra = false) {
    auto* voce = new QTableWidgetItem(testo);
    voce->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (destra)
        voce->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return voce;
}

} // namespace

TFormVerificaArchivio::TFormVerificaArchivio(int K, const QString& percorsoSistema,
                                             const QString& nomeSistema,
                                             const TCombinazione& numeri, const QString& nomeGioco,
                                             TArchivioEstrazioni& archivio, QWidget* parent)
    : QDialog(parent), K_(K), percorso_(percorsoSistema), nome_(nomeSistema), nomeGioco_(nomeGioco),
      numeri_(numeri), archivio_(archivio) {
    setObjectName(QStringLiteral("FormVerificaArchivio"));
    setFixedSize(820, 600);
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    setWindowTitle(Traduci(QStringLiteral("Verifica sull'Archivio")));

    LabelGiocata = Crea<QLabel>(this, "LabelGiocata", {10, 10, 560, 20});
    auto* BtnFile = Pulsante(this, "BtnFile", {690, 8, 120, 29}, QStyle::SP_DialogOpenButton);
    BtnFile->setText(Traduci(QStringLiteral("Altra giocata..")));
    Crea<QLabel>(this, "LabelDal", {10, 42, 30, 20})->setText(Traduci(QStringLiteral("Dal")));
    DataDal = CampoData(this, "DataDal", {40, 40, 110, 24});
    Crea<QLabel>(this, "LabelAl", {160, 42, 24, 20})->setText(Traduci(QStringLiteral("al")));
    DataAl = CampoData(this, "DataAl", {184, 40, 110, 24});
    const QDate prima = archivio_.PrimaData(K), ultima = archivio_.UltimaData(K);
    DataDal->setDate(prima.isValid() ? prima : QDate::currentDate().addYears(-1));
    DataAl->setDate(ultima.isValid() ? ultima : QDate::currentDate());
    auto* BtnVerifica =
        Pulsante(this, "BtnVerifica", {304, 38, 110, 29}, QStyle::SP_DialogApplyButton);
    BtnVerifica->setText(Traduci(QStringLiteral("Verifica")));
    BtnVerifica->setDefault(true);

    LabelRiepilogo = Crea<QLabel>(this, "LabelRiepilogo", {10, 74, 330, 240});
    LabelRiepilogo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelRiepilogo->setWordWrap(true);
    LabelRiepilogo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    LabelRiepilogo->setMargin(4);
    Grafico = Crea<TGrafico>(this, "Grafico", {346, 74, 464, 240});
    Grafico->Disegna = [this](QPainter& p, const QRectF& area) { DisegnaGrafico(p, area); };

    Tabella = Crea<QTableWidget>(this, "Tabella", {10, 322, 670, 268});
    QStringList titoli{Traduci(QStringLiteral("Data")), Traduci(QStringLiteral("Numeri estratti")),
                       Traduci(QStringLiteral("Migliore"))};
    for (int h = K; h >= 2; --h)
        titoli.append(Traduci(QStringLiteral("Con %1")).arg(h));
    Tabella->setColumnCount(static_cast<int>(titoli.size()));
    Tabella->setHorizontalHeaderLabels(titoli);
    Tabella->verticalHeader()->hide();
    Tabella->verticalHeader()->setDefaultSectionSize(18);
    Tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabella->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabella->setColumnWidth(0, 80);
    Tabella->setColumnWidth(1, 160);
    Tabella->setColumnWidth(2, 64);
    for (int c = 3; c < Tabella->columnCount(); ++c)
        Tabella->setColumnWidth(c, 60);

    BtnSalva = Pulsante(this, "BtnSalva", {690, 322, 120, 29}, QStyle::SP_FileIcon);
    BtnSalva->setText(Traduci(QStringLiteral("Salva come Txt")));
    BtnStampa = Pulsante(this, "BtnStampa", {690, 356, 120, 29}, QStyle::SP_DialogSaveButton);
    BtnStampa->setIcon(IconaStampante());
    BtnStampa->setText(Traduci(QStringLiteral("Stampa")));
    auto* BtnChiudi =
        Pulsante(this, "BtnChiudi", {690, 527, 120, 29}, QStyle::SP_DialogCloseButton);
    BtnChiudi->setText(Traduci(QStringLiteral("Chiudi")));
    auto* HelpBtn = Pulsante(this, "HelpBtn", {690, 561, 120, 29}, QStyle::SP_DialogHelpButton);
    HelpBtn->setText(Traduci(QStringLiteral("Aiuto")));
    BtnSalva->setEnabled(false);
    BtnStampa->setEnabled(false);

    CollegaComando(BtnVerifica, this, [this] { Verifica(); });
    CollegaComando(BtnFile, this, [this] {
        const QString file =
            ChiediFileUtente(this, false, Traduci(QStringLiteral("Carica Sistema")),
                             QStringLiteral("Tnm, Tnc file (*.Tnm *.Tnc);;Tnm file (*.Tnm);;Tnc "
                                            "file (*.Tnc)"),
                             QStringLiteral("Tnm"), QStringLiteral("Giocate"), CartellaSistemi());
        if (!file.isEmpty())
            CaricaGiocata(file);
    });
    CollegaComando(BtnSalva, this, [this] { BtnSalvaClick(); });
    CollegaComando(BtnStampa, this, [this] { BtnStampaClick(); });
    connect(BtnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    CollegaAiuto(this, HelpBtn, ArgomentoAiutoArchivio);

    colonne_.Inizializza();
    Sviluppa();
}

TFormVerificaArchivio::~TFormVerificaArchivio() = default;

void TFormVerificaArchivio::Sviluppa() {
    colonne_.Svuota();
    SviluppaSistema(percorso_, colonne_, numeri_);
    LabelGiocata->setText(Traduci(QStringLiteral("Giocata: %1 (%2 combinazioni)"))
                              .arg(nome_, TestoIntero(colonne_.Conteggio())));
}

void TFormVerificaArchivio::ImpostaColonne(TListaColonne&& colonne) {
    colonne_.Svuota();
    colonne_.Scambia(colonne);
    LabelGiocata->setText(Traduci(QStringLiteral("Giocata: %1 (%2 combinazioni)"))
                              .arg(nome_, TestoIntero(colonne_.Conteggio())));
    if (verificata_)
        Verifica();
}

void TFormVerificaArchivio::CaricaGiocata(const QString& file) {
    if (FileGiocataCondizionata(file)) {
        // A play of explicit combinations, tested as it was saved.
        TGiocataCondizionata esplicita;
        TListaColonne colonne;
        colonne.Inizializza();
        CaricaGiocataCondizionataDelGioco(file, K_, esplicita, colonne);
        percorso_.clear();
        nome_ = NomeGiocataCondizionata(esplicita.NomeSistema, !esplicita.Condizioni.Nessuna());
        numeri_ = esplicita.Numeri;
        ImpostaColonne(std::move(colonne));
        return;
    }
    // Read as the draw check reads a play: its system only from the catalogue, its numbers
    // validated as the number boxes validate them.
    const TGiocata giocata = LeggiGiocata(file, K_);
    // A play whose system cannot be developed leaves the play that was being tested, one of
    // explicit combinations too: it is developed aside first.
    TListaColonne sviluppate;
    sviluppate.Inizializza();
    SviluppaSistema(giocata.Percorso, sviluppate, giocata.Numeri);
    percorso_ = giocata.Percorso;
    nome_ = giocata.NomeSistema;
    numeri_ = giocata.Numeri;
    ImpostaColonne(std::move(sviluppate));
}

void TFormVerificaArchivio::Verifica() {
    const TCursoreOccupato occupato;
    estrazioni_ = archivio_.Estrazioni(K_, DataDal->date(), DataAl->date());
    verifica_ = VerificaSuArchivio(colonne_, estrazioni_, K_);
    verificata_ = true;

    QString testo;
    for (const QString& riga : Riepilogo())
        testo += riga.toHtmlEscaped() + QStringLiteral("<br>");
    LabelRiepilogo->setText(testo);

    // Newest first, as the archive shows them.
    const int n = static_cast<int>(estrazioni_.size());
    Tabella->clearContents();
    Tabella->setRowCount(n);
    for (int r = 0; r < n; ++r) {
        const std::size_t i = std::size_t(n - 1 - r);
        const TEstrazione& e = estrazioni_[i];
        Tabella->setItem(r, 0, Voce(Data(e.Data)));
        Tabella->setItem(r, 1, Voce(e.TestoNumeri()));
        auto* migliore = Voce(QString::number(verifica_.Migliore[i]), true);
        if (verifica_.Migliore[i] >= verifica_.MinimoPremio)
            migliore->setForeground(QColor(0, 90, 180));
        Tabella->setItem(r, 2, migliore);
        for (int h = K_, c = 3; h >= 2; --h, ++c)
            Tabella->setItem(r, c,
                             Voce(QString::number(verifica_.PerLivello[i][std::size_t(h)]), true));
    }
    Grafico->update();
    BtnSalva->setEnabled(true);
    BtnStampa->setEnabled(true);
}

void TFormVerificaArchivio::DisegnaGrafico(QPainter& pittore, const QRectF& area) const {
    DisegnaGraficoVerifica(pittore, area, estrazioni_, verifica_);
}

QStringList TFormVerificaArchivio::Riepilogo() const {
    QStringList righe;
    righe.append(Traduci(QStringLiteral("Giocata: %1 (%2 combinazioni)"))
                     .arg(nome_, TestoIntero(verifica_.Combinazioni)));
    // The player's numbers, in the order of his boxes: what the text and the page record,
    // twenty a line so that a line of the printed page holds them.
    QStringList giocati;
    for (int p = 1; p <= numeri_.PostiInUso(); ++p) {
        giocati.append(QString::number(numeri_.Numero(p)));
        if (giocati.size() == 20 || p == numeri_.PostiInUso()) {
            righe.append(righe.size() == 1
                             ? Traduci(QStringLiteral("Numeri giocati: %1")).arg(giocati.join(u' '))
                             : giocati.join(u' '));
            giocati.clear();
        }
    }
    const qint64 n = verifica_.Estrazioni();
    if (n == 0) {
        righe.append(Traduci(QStringLiteral("Nessuna estrazione dell'archivio nelle date scelte")));
        return righe;
    }
    righe.append(
        Traduci(QStringLiteral("Estrazioni dal %1 al %2: %3"))
            .arg(Data(estrazioni_.front().Data), Data(estrazioni_.back().Data), TestoIntero(n)));
    for (int h = K_; h >= verifica_.MinimoPremio; --h)
        righe.append(
            Traduci(QStringLiteral("Combinazioni con %1 numeri: %2 (il migliore in %3 estrazioni)"))
                .arg(QString::number(h), TestoIntero(verifica_.Totali[std::size_t(h)]),
                     TestoIntero(verifica_.EstrazioniPerMigliore[std::size_t(h)])));
    righe.append(Traduci(QStringLiteral("Estrazioni con almeno un premio: %1 su %2"))
                     .arg(TestoIntero(verifica_.EstrazioniPremiate), TestoIntero(n)));
    righe.append(Traduci(QStringLiteral("Serie più lunga senza premi: %1 estrazioni"))
                     .arg(TestoIntero(verifica_.SerieSenzaPremi)));
    const double prezzo = PrezzoCombinazione(nomeGioco_);
    if (prezzo > 0) {
        righe.append(Traduci(QStringLiteral("Spesa: %1 estrazioni x %2 combinazioni x %3 = %4"))
                         .arg(TestoIntero(n), TestoIntero(verifica_.Combinazioni),
                              TestoImporto(prezzo),
                              TestoImporto(CostoGiocata(n * verifica_.Combinazioni, prezzo))));
    } else if (nomeGioco_.isEmpty()) {
        righe.append(Traduci(QStringLiteral("Spesa: nessun gioco selezionato")));
    } else {
        righe.append(
            Traduci(QStringLiteral("Spesa: nessun prezzo della combinazione per il gioco %1"))
                .arg(nomeGioco_));
    }
    return righe;
}

QStringList TFormVerificaArchivio::RigheEstrazioni() const {
    QStringList righe;
    QString titolo = Traduci(QStringLiteral("Data")).leftJustified(12) +
                     Traduci(QStringLiteral("Numeri estratti")).leftJustified(24) +
                     Traduci(QStringLiteral("Migliore")).leftJustified(10);
    for (int h = K_; h >= 2; --h)
        titolo += (Traduci(QStringLiteral("Con %1")).arg(h)).rightJustified(8);
    righe.append(titolo);
    for (std::size_t i = 0; i < estrazioni_.size() && i < verifica_.Migliore.size(); ++i) {
        QString riga = Data(estrazioni_[i].Data).leftJustified(12);
        QString numeri;
        for (int k = 0; k < estrazioni_[i].Quanti; ++k)
            numeri +=
                QString::number(estrazioni_[i].Numeri[std::size_t(k)]).rightJustified(2) + u' ';
        riga += numeri.leftJustified(24) + QString::number(verifica_.Migliore[i]).leftJustified(10);
        for (int h = K_; h >= 2; --h)
            riga += QString::number(verifica_.PerLivello[i][std::size_t(h)]).rightJustified(8);
        righe.append(riga);
    }
    return righe;
}

void TFormVerificaArchivio::BtnSalvaClick() {
    const QString nome = ChiediFileUtente(this, true, Traduci(QStringLiteral("Salva come Txt")),
                                          QStringLiteral("Txt file (*.Txt)"), QStringLiteral("Txt"),
                                          QStringLiteral("Testi"), CartellaSistemi());
    if (nome.isEmpty())
        return;
    QByteArray testo;
    for (const QString& riga : Riepilogo() + QStringList{QString()} + RigheEstrazioni())
        testo += InWindows1252(riga) + "\r\n";
    bool scritto = false;
    try {
        QSaveFile file(nome);
        scritto = file.open(QIODevice::WriteOnly) &&
                  ScriviBlocco(file, testo.constData(), static_cast<int>(testo.size())) &&
                  CompletaSalvataggio(file);
    } catch (const EErroreIO&) {
        scritto = false;
    }
    if (!scritto)
        throw EErroreIO(Traduci(QStringLiteral("Errore Durante la Scrittura del File")) + u'.');
}

void TFormVerificaArchivio::BtnStampaClick() {
    std::shared_ptr<TSuperficieStampa> superficie;
    try {
        superficie = CreaStampante ? CreaStampante() : ScegliStampanteDellePagine(this);
        if (!superficie)
            return; // the player cancelled the choice of the printer or of the PDF file
        TmmPrinter stampante(*superficie);
        superficie->TitoloLavoro = windowTitle();
        stampante.IniziaDocumento();
        QFont carattere(QStringLiteral("Courier New"));
        carattere.setPointSize(9);
        stampante.Canvas().setFont(carattere);
        const double riga = stampante.AltezzaTesto(QStringLiteral("0")) * 1.2;
        double y = 10;
        auto scrivi = [&](const QString& testo) {
            if (y + riga > stampante.AltezzaPagina() - 12) {
                stampante.NuovaPagina();
                y = 10;
            }
            stampante.ScriviTesto(testo, 10, y);
            y += riga;
        };
        scrivi(windowTitle() + QStringLiteral(" - ") + nome_);
        scrivi({});
        for (const QString& r : Riepilogo())
            scrivi(r);
        // The chart across the page, below the summary.
        const double altezzaGrafico = 70;
        y += riga;
        if (y + altezzaGrafico > stampante.AltezzaPagina() - 12) {
            stampante.NuovaPagina();
            y = 10;
        }
        const QRectF area(QPointF(stampante.MmInPixelX(10), stampante.MmInPixelY(y)),
                          QPointF(stampante.MmInPixelX(stampante.LarghezzaPagina() - 10),
                                  stampante.MmInPixelY(y + altezzaGrafico)));
        QPainter& pittore = stampante.Canvas();
        pittore.save();
        pittore.setPen(QPen(Qt::black, 0));
        DisegnaGrafico(pittore, area);
        pittore.restore();
        y += altezzaGrafico + riga;
        for (const QString& r : RigheEstrazioni())
            scrivi(r);
        stampante.FineDocumento();
    } catch (const std::exception& errore) {
        if (superficie && superficie->LavoroInCorso())
            superficie->InterrompiLavoro();
        throw EErroreIO(
            TestoStampaFallita(Traduci(QStringLiteral("Impossibile Stampare la Tabella")), errore));
    }
}
