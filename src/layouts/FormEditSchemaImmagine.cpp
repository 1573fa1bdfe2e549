// The wizard's picture of the ticket: loading it and remembering it for the game, reading the
// layout off it, the previews over it, and dragging the layout on them.
#include "AnteprimaSchedina.h"
#include "DialoghiImmagine.h"
#include "FormEditSchema.h"
#include "GestoreSchemi.h"
#include "base/Avvisi.h"
#include "base/ErroreProgramma.h"
#include "base/Impostazioni.h"
#include "base/Lingua.h"
#include "controls/ChiediFile.h"
#include "controls/Costruttori.h"
#include "finestre/GuardiaComandi.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <algorithm>
#include <cmath>

namespace {

TContenutoAnteprima Contenuto(int pagina) {
    return pagina == 2   ? TContenutoAnteprima::Blocco
           : pagina == 3 ? TContenutoAnteprima::Blocchi
                         : TContenutoAnteprima::Schedina;
}

// How far the wheel zooms a preview from its own scale, either way.
constexpr double IngrandimentoMinimo = 0.5, IngrandimentoMassimo = 32.0;

} // namespace

void TFormEditSchema::CreaImmagine() {
    // Below the previews of pages 2 to 4, the same controls on every page.
    PanelImmagine = Crea<QWidget>(this, "PanelImmagine", {350, 284, 290, 64});
    BtnImmagine = Pulsante(PanelImmagine, "BtnImmagine", {0, 0, 182, 25}, QStyle::SP_DirOpenIcon);
    BtnImmagine->setText(Traduci(QString::fromUtf8("Immagine della schedina...")));
    BtnRileva = Crea<QPushButton>(PanelImmagine, "BtnRileva", {186, 0, 54, 25});
    BtnRileva->setText(Traduci(QString::fromUtf8("Rileva")));
    BtnTogliImmagine = Crea<QPushButton>(PanelImmagine, "BtnTogliImmagine", {244, 0, 46, 25});
    BtnTogliImmagine->setText(Traduci(QString::fromUtf8("Togli")));
    for (QPushButton* pulsante : {BtnRileva, BtnTogliImmagine})
        pulsante->setAutoDefault(false);
    LabelImmagine = Crea<QLabel>(PanelImmagine, "LabelImmagine", {0, 28, 290, 36});
    LabelImmagine->setFont(Carattere(QStringLiteral("MS Sans Serif"), 10));
    LabelImmagine->setWordWrap(true);
    LabelImmagine->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CollegaComando(BtnImmagine, this, [this] { BtnImmagineClick(); });
    CollegaComando(BtnRileva, this, [this] { BtnRilevaClick(); });
    CollegaComando(BtnTogliImmagine, this, [this] { BtnTogliImmagineClick(); });

    const std::pair<int, TAnteprimaSchedina*> anteprime[] = {{2, Image2}, {3, Image3}, {4, Image4}};
    for (const auto& voce : anteprime) {
        // Named, not bound: Clang 14 cannot capture a structured binding.
        const int pagina = voce.first;
        TAnteprimaSchedina* anteprima = voce.second;
        connect(anteprima, &TAnteprimaSchedina::InizioTrascinamento, this,
                [this, pagina](QPointF pixel, Qt::MouseButton pulsante) {
                    InizioTrascinamento(pagina, pixel, pulsante);
                });
        connect(anteprima, &TAnteprimaSchedina::Trascinamento, this,
                [this, pagina](QPointF pixel) { Trascinamento(pagina, pixel); });
        connect(anteprima, &TAnteprimaSchedina::FineTrascinamento, this,
                [this] { trascinamento_.reset(); });
        connect(anteprima, &TAnteprimaSchedina::Rotellina, this,
                [this, pagina](QPointF pixel, double passi) { Rotellina(pagina, pixel, passi); });
        connect(anteprima, &TAnteprimaSchedina::DoppioClic, this,
                [this, pagina] { DoppioClic(pagina); });
    }
    PanelImmagine->raise();
    AggiornaImmagine();
}

const TAreaStampabile& TFormEditSchema::Area() {
    if (!area_)
        area_ = AreaStampabile ? AreaStampabile() : AreaStampabileDelGioco(schema_->Nome);
    return *area_;
}

void TFormEditSchema::AggiornaImmagine() {
    const bool presente = immagine_ != nullptr;
    BtnRileva->setEnabled(presente);
    // A remembered picture that is gone can be taken away too.
    BtnTogliImmagine->setEnabled(presente || !immagineMancante_.isEmpty());
    // The file's name (or path) on one line, shortened in its middle to the label's width
    // when it is long; the tool tip says it whole.
    const QFontMetrics misure(LabelImmagine->font());
    auto riga = [&](const QString& modello, const QString& nome) {
        const int resto =
            misure.horizontalAdvance(QString(modello).replace(QStringLiteral("%1"), QString()));
        return QString(modello).replace(
            QStringLiteral("%1"),
            misure.elidedText(nome, Qt::ElideMiddle,
                              std::max(0, LabelImmagine->width() - resto - 2)));
    };
    QString testo, completo;
    if (presente) {
        const QString modello =
            Traduci(QString::fromUtf8("%1: %2 dpi, ruotata di %3°"))
                .arg(QStringLiteral("%1"), QString::number(immagine_->RisoluzioneX(), 'f', 0),
                     QString::number(std::abs(immagine_->Posa.Rotazione) < 0.005
                                         ? 0.0
                                         : immagine_->Posa.Rotazione,
                                     'f', 2));
        const QString nome = QFileInfo(immagine_->File()).fileName();
        // The picture measures from the paper's corner, the layout from the printable area's.
        const QString area = u'\n' + TestoAreaStampabile(Area(), true);
        testo = riga(modello, nome) + area;
        completo = QString(modello).replace(QStringLiteral("%1"), nome) + area;
    } else if (!immagineMancante_.isEmpty()) {
        const QString modello = Traduci(QString::fromUtf8("Immagine non trovata: %1"));
        const QString percorso = QDir::toNativeSeparators(immagineMancante_);
        testo = riga(modello, percorso);
        completo = QString(modello).replace(QStringLiteral("%1"), percorso);
    } else {
        testo = Traduci(QString::fromUtf8(
            "Nessuna immagine: caricane una per vedere lo schema sulla schedina."));
    }
    LabelImmagine->setText(testo);
    LabelImmagine->setToolTip(completo.isEmpty() ? testo : completo);
    const QString aiuto =
        presente ? Traduci(QString::fromUtf8(
                       "Trascina con il tasto sinistro per spostare lo schema, con il destro per "
                       "spostare l'immagine; la rotellina ingrandisce, il doppio clic torna alla "
                       "vista intera."))
                 : Traduci(QString::fromUtf8("Trascina per spostare lo schema."));
    for (QLabel* anteprima :
         {static_cast<QLabel*>(Image2), static_cast<QLabel*>(Image3), static_cast<QLabel*>(Image4)})
        anteprima->setToolTip(aiuto);
}

void TFormEditSchema::CaricaImmagineRicordata() {
    if (immagineRicordata_)
        return;
    immagineRicordata_ = true;
    nomeAperto_ = schema_->Nome;
    QString file;
    TPosaImmagine posa;
    if (schema_->Nome.isEmpty() || !LeggiImmagineGioco(schema_->Nome, file, posa))
        return;
    auto ricordata = std::make_unique<TImmagineSchedina>();
    if (ricordata->Carica(file) == TImmagineSchedina::TLettura::Illeggibile) {
        immagineMancante_ = file; // said on the page; the game keeps it until changed
        AggiornaImmagine();
        return;
    }
    ricordata->Posa = posa;
    if (!ricordata->RisoluzioneNota()) {
        immagineMancante_ = file;
        AggiornaImmagine();
        return;
    }
    immagine_ = std::move(ricordata);
    paginaVista_ = 0;
    AggiornaImmagine();
}

void TFormEditSchema::RicordaImpostazioni() {
    const QString& nome = schema_->Nome;
    if (nome.isEmpty())
        return;
    // A game renamed takes its settings along (its printers, its price, its picture); a name
    // the game did not have may hold what a game gone left, which is not this game's picture.
    // A name another game of the store has keeps that game's settings.
    const QString aperto = immagineRicordata_ ? nomeAperto_ : nome;
    const auto& schemi = GestoreSchemi().Schemi;
    const bool nomeLibero =
        nome != aperto && std::none_of(schemi.begin(), schemi.end(),
                                       [&](const auto& altro) { return altro->Nome == nome; });
    if (nomeLibero && !aperto.isEmpty())
        CopiaImpostazioniGioco(aperto, nome);
    if (immagine_)
        RicordaImmagineGioco(nome, immagine_->File(), immagine_->Posa);
    else if (immagineTolta_ || (nomeLibero && immagineMancante_.isEmpty()))
        DimenticaImmagineGioco(nome);
}

void TFormEditSchema::BtnImmagineClick() {
    const QString file =
        ChiediFile(this, false, Traduci(QString::fromUtf8("Immagine della schedina")),
                   Traduci(QString::fromUtf8("Immagini")) +
                       QStringLiteral(" (*.png *.jpg *.jpeg *.bmp *.tif *.tiff);;") +
                       Traduci(QString::fromUtf8("Tutti i file")) + QStringLiteral(" (*)"),
                   QString(), UltimaCartella(QStringLiteral("Immagini"), QDir::homePath()));
    if (file.isEmpty())
        return;
    RicordaCartella(QStringLiteral("Immagini"), file);
    // Read aside: a picture that cannot be read changes nothing.
    auto nuova = std::make_unique<TImmagineSchedina>();
    if (nuova->Carica(file) == TImmagineSchedina::TLettura::Illeggibile)
        throw EErroreIO(Traduci(QString::fromUtf8("Impossibile leggere l'immagine %1"))
                            .arg(QDir::toNativeSeparators(file)));
    if (!nuova->RisoluzioneNota()) {
        TFormRisoluzione domanda(nuova->Immagine().size(), this);
        if (domanda.exec() != QDialog::Accepted)
            return;
        nuova->Posa.Risoluzione = domanda.Risoluzione();
    }
    immagine_ = std::move(nuova);
    immagineTolta_ = false;
    immagineMancante_.clear();
    paginaVista_ = 0;
    AggiornaImmagine();
    preview();
}

void TFormEditSchema::BtnRilevaClick() {
    if (!immagine_)
        return;
    TRilevamentoSchedina rilevamento;
    {
        const TCursoreOccupato occupato;
        rilevamento = immagine_->Rileva();
    }
    if (!rilevamento.Trovata) {
        QMessageBox::information(
            this, TitoloApplicazione(),
            Traduci(QString::fromUtf8("Griglia non trovata")) + QStringLiteral("\n\n") +
                Traduci(QString::fromUtf8(
                    "Nell'immagine non c'è una griglia regolare di caselle della stessa misura. "
                    "Serve l'immagine della schedina vuota, dritta, a 150 punti per pollice o "
                    "più.")));
        return;
    }
    const TAreaStampabile area = Area();
    TFormRilevaSchedina conferma(rilevamento, area, schema_->Blocco.DaSinistraADestra, this);
    if (conferma.exec() != QDialog::Accepted)
        return;
    // The picture stands as straight as the grid found it.
    immagine_->Posa.Rotazione = rilevamento.Rotazione;
    ApplicaRilevamento(*schema_, rilevamento, immagine_->Posa, area.ScartoMm,
                       conferma.QuantitaNumeri(), conferma.DaSinistraADestra());
    paginaVista_ = 0;
    AggiornaImmagine();
    AggiornaSezione();
}

void TFormEditSchema::BtnTogliImmagineClick() {
    immagine_.reset();
    immagineTolta_ = true;
    immagineMancante_.clear();
    trascinamento_.reset();
    AggiornaImmagine();
    preview();
}

TVistaAnteprima TFormEditSchema::VistaIniziale(int pagina) const {
    // As the previews draw without a picture: page 2 puts block 1's first box 5 pixels in at
    // 5 pixels a millimetre, page 3 the first block at (2, 8) at 1.5, page 4 the printable
    // area's corner at (2, 2) at 1.7.
    const QPointF primo(schema_->PrimaColX, schema_->PrimaColY);
    switch (pagina) {
    case 2:
        return {primo - QPointF(1.0, 1.0), 5.0};
    case 3:
        return {primo - QPointF(2 / 1.5, 8 / 1.5), 1.5};
    default:
        return {QPointF(-2 / 1.7, -2 / 1.7), 1.7};
    }
}

TVistaAnteprima TFormEditSchema::Vista(int pagina) const {
    // Over a picture the view stays where it was put, so that what is dragged moves on it.
    if (immagine_ && paginaVista_ == pagina)
        return viste_[pagina];
    return VistaIniziale(pagina);
}

void TFormEditSchema::AnteprimaConImmagine() {
    if (paginaVista_ != Pagina) {
        viste_[Pagina] = VistaIniziale(Pagina);
        paginaVista_ = Pagina;
    }
    const QSize dimensioni[] = {{}, {}, {235, 235}, {261, 241}, {259, 259}};
    TAnteprimaSchedina* anteprime[] = {nullptr, nullptr, Image2, Image3, Image4};
    QImage& immagine = anteprime_[Pagina] = QImage(dimensioni[Pagina], QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    DisegnaImmagineSotto(p, *immagine_, Area().ScartoMm, viste_[Pagina]);
    DisegnaSchemaSopra(p, *schema_, viste_[Pagina], Contenuto(Pagina));
    p.end();
    anteprime[Pagina]->setPixmap(QPixmap::fromImage(immagine));
    if (Pagina == 4)
        LScritta->setVisible(false); // the caption is drawn over the picture at its true size
}

void TFormEditSchema::InizioTrascinamento(int pagina, QPointF pixel, Qt::MouseButton pulsante) {
    if (pagina != Pagina)
        return;
    TTrascinamento trascinamento;
    trascinamento.Pagina = pagina;
    trascinamento.Partenza = pixel;
    if (pulsante == Qt::RightButton) {
        if (!immagine_)
            return;
        trascinamento.Immagine = true;
        trascinamento.Posa = immagine_->Posa;
    } else {
        trascinamento.Elemento = ElementoInPunto(*schema_, Vista(pagina), Contenuto(pagina), pixel);
        // Without a picture the previews of pages 2 and 3 stand on the first box wherever it
        // lies: the first box, or the whole layout, dragged there would move unseen.
        using T = TElementoSchema::TTipo;
        const TElementoSchema& e = trascinamento.Elemento;
        if (!immagine_ && pagina < 4 &&
            (e.Tipo == T::Tutto || (e.Tipo == T::Blocco && e.Indice <= 1)))
            return;
        // A sign dragged is the sign the page shows.
        if (trascinamento.Elemento.Tipo == TElementoSchema::TTipo::Segno)
            ComboSegno->setCurrentIndex(trascinamento.Elemento.Indice - 1);
        trascinamento.Schema = *schema_;
    }
    trascinamento_ = std::move(trascinamento);
}

void TFormEditSchema::Trascinamento(int pagina, QPointF pixel) {
    if (!trascinamento_ || trascinamento_->Pagina != pagina || pagina != Pagina)
        return;
    const QPointF spostamento = (pixel - trascinamento_->Partenza) / Vista(pagina).Scala;
    if (trascinamento_->Immagine) {
        if (!immagine_)
            return;
        immagine_->Posa.SpostamentoX =
            InDecimiMm(trascinamento_->Posa.SpostamentoX + spostamento.x());
        immagine_->Posa.SpostamentoY =
            InDecimiMm(trascinamento_->Posa.SpostamentoY + spostamento.y());
        preview();
        return;
    }
    TrascinaElemento(*schema_, trascinamento_->Schema, trascinamento_->Elemento, spostamento);
    AggiornaSezione(); // the fields follow, and the preview
}

void TFormEditSchema::Rotellina(int pagina, QPointF pixel, double passi) {
    if (!immagine_ || pagina != Pagina)
        return;
    if (paginaVista_ != pagina) {
        viste_[pagina] = VistaIniziale(pagina);
        paginaVista_ = pagina;
    }
    const double base = VistaIniziale(pagina).Scala;
    const double scala = std::clamp(viste_[pagina].Scala * std::pow(1.25, passi),
                                    base * IngrandimentoMinimo, base * IngrandimentoMassimo);
    viste_[pagina].Ingrandisci(scala / viste_[pagina].Scala, pixel);
    preview();
}

void TFormEditSchema::DoppioClic(int pagina) {
    if (!immagine_ || pagina != Pagina)
        return;
    viste_[pagina] = VistaIniziale(pagina);
    paginaVista_ = pagina;
    preview();
}
