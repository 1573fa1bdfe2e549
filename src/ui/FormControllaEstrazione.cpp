#include "FormControllaEstrazione.h"

#include "base/Blocchi.h"
#include "base/ErroreProgramma.h"
#include "base/Lingua.h"
#include "base/Testi.h"
#include "controls/ChiediFile.h"
#include "controls/Costruttori.h"
#include "controls/GrigliaTesti.h"
#include "controls/LCasSelector.h"
#include "finestre/FinestraAiuto.h"
#include "finestre/GuardiaComandi.h"
#include "finestre/IconaStampante.h"
#include "printing/FormSceltaStampante.h"
#include "printing/MmPrinter.h"
#include "systems/Catalogo.h"
#include "systems/GiocataCondizionata.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QSaveFile>

// The winning combinations, the drawn numbers among them in bold red.
class TGrigliaVincenti : public TGrigliaTesti {
public:
    TGrigliaVincenti(const TEsitoEstrazione& esito, const TListaColonne& colonne, QWidget* parent)
        : TGrigliaTesti(parent), esito_(esito), colonne_(colonne) {}
    std::vector<int> Estratti;

    // Row r below the heading is the result's winner r: its place in the play, its numbers,
    // how many were drawn.
    QString Cells(int c, int r) const override {
        if (r < 1 || r >= RowCount() || static_cast<std::size_t>(r) > esito_.Vincenti.size())
            return TGrigliaTesti::Cells(c, r);
        const std::size_t v = static_cast<std::size_t>(r) - 1;
        switch (c) {
        case 0:
            return u' ' + QString::number(esito_.Vincenti[v] + 1);
        case 1: {
            const TNodoColonna* nodo = colonne_.Nodo(esito_.Vincenti[v]);
            return nodo ? ColonnaInTesto(nodo->Colonna, true) : QString();
        }
        case 2:
            return QStringLiteral("  ") + QString::number(esito_.PresiVincenti[v]);
        default:
            return TGrigliaTesti::Cells(c, r);
        }
    }

protected:
    void DisegnaCella(QPainter& pittore, int c, int r, const QRect& rettangolo) override {
        if (c != 1 || r == 0) {
            TGrigliaTesti::DisegnaCella(pittore, c, r, rettangolo);
            return;
        }
        pittore.fillRect(rettangolo, Qt::white);
        QFont normale = font(), marcato = font();
        marcato.setBold(true);
        int x = rettangolo.left() + 2;
        const int y = rettangolo.top() + 2 + QFontMetrics(normale).ascent();
        for (const QString& parola : Cells(c, r).split(u' ', Qt::SkipEmptyParts)) {
            const bool estratto =
                std::find(Estratti.begin(), Estratti.end(), parola.toInt()) != Estratti.end();
            pittore.setFont(estratto ? marcato : normale);
            pittore.setPen(estratto ? QColor(200, 0, 0) : palette().text().color());
            const QString testo = parola.rightJustified(2) + u' ';
            pittore.drawText(x, y, testo);
            x += QFontMetrics(normale).horizontalAdvance(QStringLiteral("00 "));
        }
    }

private:
    const TEsitoEstrazione& esito_;
    const TListaColonne& colonne_;
};

TFormControllaEstrazione::TFormControllaEstrazione(int K, const QString& percorsoSistema,
                                                   const QString& nomeSistema,
                                                   const TCombinazione& numeri, QWidget* parent)
    : QDialog(parent), K_(K), percorso_(percorsoSistema), nome_(nomeSistema), numeri_(numeri) {
    setObjectName(QStringLiteral("FormControllaEstrazione"));
    setFixedSize(560, 430);
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    setWindowTitle(Traduci(QStringLiteral("Controlla Estrazione")));

    auto* etichetta = Crea<QLabel>(this, "LabelEstratti", {10, 8, 300, 18});
    etichetta->setText(Traduci(QStringLiteral("Numeri estratti")));
    Estratti = new TLCasSelector(this);
    Estratti->setObjectName(QStringLiteral("Estratti"));
    Estratti->move(6, 26);
    Estratti->SetFontNormale(Carattere(QStringLiteral("MS Sans Serif"), 13),
                             palette().windowText().color());
    Estratti->SetLarghezzaCella(31);
    Estratti->SetAltezzaCella(22);
    Estratti->SetNumeriPerRiga(10);
    Estratti->SetTotaleNumeri(K);
    auto* BtnControlla =
        Pulsante(this, "BtnControlla", {440, 26, 110, 29}, QStyle::SP_DialogApplyButton);
    BtnControlla->setText(Traduci(QStringLiteral("Controlla")));
    BtnControlla->setDefault(true);
    auto* BtnFile = Pulsante(this, "BtnFile", {440, 62, 110, 29}, QStyle::SP_DialogOpenButton);
    BtnFile->setText(Traduci(QStringLiteral("Altra giocata..")));
    LabelGiocata = Crea<QLabel>(this, "LabelGiocata", {10, 66, 425, 18});
    LabelRiepilogo = Crea<QLabel>(this, "LabelRiepilogo", {10, 92, 540, 150});
    LabelRiepilogo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelRiepilogo->setTextFormat(Qt::RichText);
    LabelRiepilogo->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    LabelRiepilogo->setMargin(4);

    GrigliaVincenti = new TGrigliaVincenti(esito_, colonne_, this);
    GrigliaVincenti->setObjectName(QStringLiteral("GrigliaVincenti"));
    GrigliaVincenti->setGeometry(10, 248, 420, 176);
    GrigliaVincenti->SetColCount(3);
    GrigliaVincenti->SetRowCount(1);
    GrigliaVincenti->SetFixedRows(1);
    GrigliaVincenti->SetDefaultRowHeight(16);
    GrigliaVincenti->SetColWidths(0, 70);
    GrigliaVincenti->SetColWidths(1, 250);
    GrigliaVincenti->SetColWidths(2, 70);
    GrigliaVincenti->SetScrollBars(TGrigliaTesti::TBarre::Verticale);
    GrigliaVincenti->setFont(Carattere(QStringLiteral("Courier New"), 12));
    GrigliaVincenti->SetCells(0, 0, Traduci(QStringLiteral("Comb.")) + QString::fromUtf8(" Nº"));
    GrigliaVincenti->SetCells(1, 0, Traduci(QStringLiteral("Numeri")));
    GrigliaVincenti->SetCells(2, 0, Traduci(QStringLiteral("Presi")));
    GrigliaVincenti->SetCurrent(-1, -1);

    BtnSalva = Pulsante(this, "BtnSalva", {440, 248, 110, 29}, QStyle::SP_FileIcon);
    BtnSalva->setText(Traduci(QStringLiteral("Salva come Txt")));
    BtnStampa = Pulsante(this, "BtnStampa", {440, 284, 110, 29}, QStyle::SP_DialogSaveButton);
    BtnStampa->setIcon(IconaStampante());
    BtnStampa->setText(Traduci(QStringLiteral("Stampa")));
    auto* BtnChiudi =
        Pulsante(this, "BtnChiudi", {440, 359, 110, 29}, QStyle::SP_DialogCloseButton);
    BtnChiudi->setText(Traduci(QStringLiteral("Chiudi")));
    auto* HelpBtn = Pulsante(this, "HelpBtn", {440, 395, 110, 29}, QStyle::SP_DialogHelpButton);
    HelpBtn->setText(Traduci(QStringLiteral("Aiuto")));
    BtnSalva->setEnabled(false);
    BtnStampa->setEnabled(false);

    CollegaComando(BtnControlla, this, [this] { Controlla(); });
    // Enter in the last box of the draw checks it, as "Controlla" does.
    connect(Estratti, &TLCasSelector::InvioUltimaCasella, this,
            [this] { EseguiComando(this, [this] { Controlla(); }); });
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
    CollegaAiuto(this, HelpBtn, ArgomentoAiuto);

    colonne_.Inizializza();
    Sviluppa();
}

void TFormControllaEstrazione::Sviluppa() {
    colonne_.Svuota();
    if (!percorso_.isEmpty()) // no path: the caller gives the play itself
        SviluppaSistema(percorso_, colonne_, numeri_);
    MostraGiocata();
}

void TFormControllaEstrazione::MostraGiocata() {
    LabelGiocata->setText(Traduci(QStringLiteral("Giocata: %1 (%2 combinazioni)"))
                              .arg(nome_)
                              .arg(TestoIntero(colonne_.Conteggio())));
}

void TFormControllaEstrazione::ImpostaGiocata(const TListaColonne& colonne, const QString& nome,
                                              const TCombinazione& numeri,
                                              std::optional<TGaranziaSistema> garanzia, int fissi) {
    colonne_.Svuota(); // the play held so far goes before the copy is made
    TListaColonne copia;
    copia.Inizializza();
    for (const TNodoColonna* n = colonne.Testa(); n; n = n->Successivo)
        copia.Aggiungi(n->Colonna);
    ImpostaGiocata(std::move(copia), nome, numeri, std::move(garanzia), fissi);
}

void TFormControllaEstrazione::ImpostaGiocata(TListaColonne&& colonne, const QString& nome,
                                              const TCombinazione& numeri,
                                              std::optional<TGaranziaSistema> garanzia, int fissi) {
    esplicita_ = true;
    percorso_.clear();
    nome_ = nome;
    numeri_ = numeri;
    garanzia_ = std::move(garanzia);
    fissi_ = fissi;
    colonne_.Svuota();
    colonne_.Scambia(colonne);
    MostraGiocata();
    if (controllato_)
        Controlla();
}

void TFormControllaEstrazione::CaricaGiocata(const QString& file) {
    if (FileGiocataCondizionata(file)) {
        // A play of explicit combinations, checked as it was saved.
        TGiocataCondizionata esplicita;
        TListaColonne colonne;
        colonne.Inizializza();
        CaricaGiocataCondizionataDelGioco(file, K_, esplicita, colonne);
        ImpostaGiocata(
            std::move(colonne),
            NomeGiocataCondizionata(esplicita.NomeSistema, !esplicita.Condizioni.Nessuna()),
            esplicita.Numeri, GaranziaGiocataCondizionata(esplicita), esplicita.Fissi);
        return;
    }
    const TGiocata giocata = LeggiGiocata(file, K_);
    // A play whose system cannot be developed leaves the play that was being checked, a play
    // of explicit combinations too: it is developed aside first.
    TListaColonne sviluppate;
    sviluppate.Inizializza();
    SviluppaSistema(giocata.Percorso, sviluppate, giocata.Numeri);
    percorso_ = giocata.Percorso;
    nome_ = giocata.NomeSistema;
    numeri_ = giocata.Numeri;
    esplicita_ = false;
    garanzia_.reset();
    fissi_ = 0;
    colonne_.Svuota();
    colonne_.Scambia(sviluppate);
    MostraGiocata();
    if (controllato_)
        Controlla();
}

void TFormControllaEstrazione::SvuotaRisultati() {
    controllato_ = false;
    esito_ = {};
    estratti_.clear();
    LabelRiepilogo->clear();
    GrigliaVincenti->Estratti.clear();
    GrigliaVincenti->SetRowCount(1);
    GrigliaVincenti->update();
    BtnSalva->setEnabled(false);
    BtnStampa->setEnabled(false);
}

bool TFormControllaEstrazione::Controlla() {
    TCombinazione estratti(0);
    if (!Estratti->AcquisisceCombinazione(estratti)) {
        // No result stands under numbers that are not a draw.
        SvuotaRisultati();
        return false;
    }
    estratti_.clear();
    for (int p = 1; p <= estratti.PostiInUso(); ++p)
        estratti_.push_back(estratti.Numero(p));
    esito_ = ControllaEstrazione(colonne_, estratti_, numeri_);
    controllato_ = true;

    // The summary.
    QString testo;
    for (const QString& riga : Riepilogo())
        testo += riga.toHtmlEscaped() + QStringLiteral("<br>");
    if (FissiEstratti() && GaranziaNonRispettata(esito_, GaranziaGiocata()))
        testo += QStringLiteral("<b><font color=\"#c00000\">") +
                 Traduci(QStringLiteral("Garanzia non rispettata: il sistema è difettoso"))
                     .toHtmlEscaped() +
                 QStringLiteral("</font></b>");
    LabelRiepilogo->setText(testo);

    // The winning combinations.
    // The winning combinations: a row each, whose texts the grid asks for when it shows it.
    GrigliaVincenti->Estratti = estratti_;
    GrigliaVincenti->SetRowCount(static_cast<int>(esito_.Vincenti.size()) + 1);
    GrigliaVincenti->update();
    BtnSalva->setEnabled(true);
    BtnStampa->setEnabled(true);
    return true;
}

std::optional<TGaranziaSistema> TFormControllaEstrazione::GaranziaGiocata() const {
    // A play of explicit combinations has the guarantee it was given, if any.
    return esplicita_ ? garanzia_ : GaranziaDelSistema(nome_, K_);
}

bool TFormControllaEstrazione::FissiEstratti() const {
    for (int f = 1; f <= fissi_; ++f)
        if (std::find(estratti_.begin(), estratti_.end(), numeri_.Numero(f)) == estratti_.end())
            return false;
    return true;
}

QStringList TFormControllaEstrazione::Riepilogo() const {
    QStringList righe;
    QStringList numeri;
    for (int n : estratti_)
        numeri.append(QString::number(n));
    righe.append(Traduci(QStringLiteral("Numeri estratti")) + QStringLiteral(": ") +
                 numeri.join(u' '));
    // Whole sentences with their numbers as %1, %2, so that a translation orders its words.
    for (int h = K_; h >= 2; --h)
        righe.append(Traduci(QStringLiteral("Combinazioni con %1 numeri: %2"))
                         .arg(h)
                         .arg(TestoIntero(esito_.Combinazioni[std::size_t(h)])));
    righe.append(
        Traduci(QStringLiteral("%1 dei tuoi numeri estratti")).arg(esito_.NumeriGiocatoreEstratti));
    const std::optional<TGaranziaSistema> garanzia = GaranziaGiocata();
    if (!garanzia && esplicita_)
        righe.append(
            Traduci(QStringLiteral("La giocata condizionata non ha la garanzia del sistema")));
    else if (!garanzia)
        righe.append(Traduci(QStringLiteral("Il sistema non dichiara una garanzia")));
    else if (!FissiEstratti())
        righe.append(Traduci(QStringLiteral("La garanzia vale con i numeri fissi estratti")));
    else if (esito_.NumeriGiocatoreEstratti >= garanzia->m)
        righe.append(Traduci(QStringLiteral("il sistema garantiva almeno un %1")).arg(garanzia->t));
    else
        righe.append(
            Traduci(QStringLiteral(
                        "il sistema garantisce almeno un %1 con %2 dei tuoi numeri estratti"))
                .arg(garanzia->t)
                .arg(garanzia->m));
    return righe;
}

QStringList TFormControllaEstrazione::RigheVincenti() const {
    QStringList righe;
    for (int r = 1; r < GrigliaVincenti->RowCount(); ++r)
        righe.append(GrigliaVincenti->Cells(0, r).trimmed().rightJustified(6) +
                     QStringLiteral("  ") + GrigliaVincenti->Cells(1, r) + QStringLiteral("  ") +
                     GrigliaVincenti->Cells(2, r).trimmed());
    return righe;
}

void TFormControllaEstrazione::BtnSalvaClick() {
    const QString nome = ChiediFileUtente(this, true, Traduci(QStringLiteral("Salva come Txt")),
                                          QStringLiteral("Txt file (*.Txt)"), QStringLiteral("Txt"),
                                          QStringLiteral("Testi"), CartellaSistemi());
    if (nome.isEmpty())
        return;
    QByteArray testo;
    for (const QString& riga : Riepilogo() + QStringList{QString()} + RigheVincenti())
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

void TFormControllaEstrazione::BtnStampaClick() {
    // Hundreds of winners make pages by the dozen: the player chooses whether they all go on
    // paper or only the summary does.
    QStringList righe = Riepilogo();
    const qsizetype vincenti = GrigliaVincenti->RowCount() - 1;
    bool tutte = true;
    if (vincenti > VincentiSenzaDomanda) {
        const auto risposta = QMessageBox::question(
            this, TitoloApplicazione(),
            Traduci(QStringLiteral("Le combinazioni vincenti sono %1. Stamparle tutte? Con «No» "
                                   "si stampa solo il riepilogo."))
                .arg(TestoIntero(vincenti)),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
        if (risposta == QMessageBox::Cancel || risposta == QMessageBox::Escape)
            return;
        tutte = risposta == QMessageBox::Yes;
    }
    if (tutte)
        righe += QStringList{QString()} + RigheVincenti();
    std::shared_ptr<TSuperficieStampa> superficie;
    try {
        superficie = CreaStampante ? CreaStampante() : ScegliStampanteDellePagine(this);
        if (!superficie)
            return; // the player cancelled the choice of the printer or of the PDF file
        TmmPrinter stampante(*superficie);
        superficie->TitoloLavoro = windowTitle();
        stampante.IniziaDocumento();
        QFont carattere(QStringLiteral("Courier New"));
        carattere.setPointSize(10);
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
        for (const QString& r : righe)
            scrivi(r);
        stampante.FineDocumento();
    } catch (const std::exception& errore) {
        if (superficie && superficie->LavoroInCorso())
            superficie->InterrompiLavoro();
        throw EErroreIO(
            TestoStampaFallita(Traduci(QStringLiteral("Impossibile Stampare la Tabella")), errore));
    }
}
