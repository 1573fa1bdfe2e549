#include "FormStampaSchedine.h"

#include "ComposizioneSchedine.h"
#include "FinestraAvanzamento.h"
#include "FormAnteprima.h"
#include "FormImpostaTabulato.h"
#include "FormSceltaStampante.h"
#include "ImpTabulato.h"
#include "MmPrinter.h"
#include "StampanteSistema.h"
#include "base/Avvisi.h"
#include "base/ErroreProgramma.h"
#include "base/Impostazioni.h"
#include "base/Lingua.h"
#include "base/Testi.h"
#include "controls/Costruttori.h"
#include "finestre/FinestraAiuto.h"
#include "finestre/GuardiaComandi.h"
#include "finestre/IconaStampante.h"
#include "layouts/FormEditSchema.h"
#include "layouts/FormSelezionaGioco.h"
#include "layouts/GestoreSchemi.h"
#include "systems/CostoGiocata.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>

namespace {

QString NomeGiocoCorrente() {
    const TSchemaSchedina* schema = GestoreSchemi().SchemaCorrente();
    return schema ? schema->Nome : QString();
}

} // namespace

TFormStampaSchedine::TFormStampaSchedine(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormStampaSchedine"));
    setFixedSize(384, 338);
    setFont(CaratterePunti(QStringLiteral("MS Sans Serif"), 10));
    const QFont piccolo = CaratterePunti(QStringLiteral("MS Sans Serif"), 8);

    QFrame* Panel3 = Pannello(this, "Panel3", {2, 4, 379, 245});
    auto* GroupStampaSu = Crea<QGroupBox>(Panel3, "GroupStampaSu", {8, 2, 361, 91});
    RadioSchedine = Crea<QRadioButton>(GroupStampaSu, "RadioSchedine", {16, 24, 81, 17});
    CheckPausa = Crea<QCheckBox>(GroupStampaSu, "CheckPausa", {36, 44, 149, 17});
    CheckPausa->setFont(piccolo);
    auto* Bevel1 = Crea<QFrame>(GroupStampaSu, "Bevel1", {195, 13, 13, 72});
    Bevel1->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    RadioTabulato = Crea<QRadioButton>(GroupStampaSu, "RadioTabulato", {208, 24, 101, 17});
    BtnImp = Pulsante(GroupStampaSu, "BtnImp", {231, 48, 102, 29}, QStyle::SP_FileDialogListView);
    BtnImp->setFont(piccolo);

    // The range's boxes take six digits, a run of hundreds of thousands of tickets.
    auto* GroupSelSched = Crea<QGroupBox>(Panel3, "GroupSelSched", {8, 97, 204, 97});
    RadioTutte = Crea<QRadioButton>(GroupSelSched, "RadioTutte", {8, 28, 53, 17});
    RadioTutte->setFont(piccolo);
    // Wide enough for "From" beside the style's indicator, up to the first field; the fields
    // in the small font, so that six digits fit.
    RadioDa = Crea<QRadioButton>(GroupSelSched, "RadioDa", {8, 56, 47, 17});
    RadioDa->setFont(piccolo);
    SpinMin = Crea<QSpinBox>(GroupSelSched, "SpinMin", {55, 54, 64, 26});
    SpinMin->setFont(piccolo);
    LabelTo = Crea<QLabel>(GroupSelSched, "LabelTo", {121, 56, 14, 17});
    LabelTo->setFont(piccolo);
    SpinMax = Crea<QSpinBox>(GroupSelSched, "SpinMax", {136, 54, 64, 26});
    SpinMax->setFont(piccolo);
    // Beside "Tutte": how many tickets the chosen ones are and what they cost.
    LabelCosto = Crea<QLabel>(GroupSelSched, "LabelCosto", {66, 20, 134, 30});
    LabelCosto->setFont(piccolo);
    LabelCosto->setWordWrap(true);
    LabelCosto->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    LabelSegni = Crea<QLabel>(Panel3, "LabelSegni", {216, 100, 154, 16});
    ListChecks = Crea<QListWidget>(Panel3, "ListChecks", {216, 117, 153, 76});
    // The game's name on a line of its own when it does not fit beside the words.
    LabelGioco = Crea<QLabel>(Panel3, "LabelGioco", {8, 198, 223, 40});
    LabelGioco->setWordWrap(true);
    BtnTaratura =
        Pulsante(Panel3, "BtnTaratura", {235, 204, 130, 29}, QStyle::SP_FileDialogDetailedView);
    BtnTaratura->setFont(piccolo);

    // Which printer the run uses, and the choice of another one.
    QFrame* PanelStampante = Pannello(this, "PanelStampante", {2, 252, 379, 36});
    LabelStampante = Crea<QLabel>(PanelStampante, "LabelStampante", {8, 2, 270, 32});
    LabelStampante->setFont(piccolo);
    LabelStampante->setWordWrap(true);
    BtnStampante =
        Pulsante(PanelStampante, "BtnStampante", {282, 4, 90, 28}, QStyle::SP_ComputerIcon);
    BtnStampante->setIcon(IconaStampante());
    BtnStampante->setFont(piccolo);

    QFrame* Panel1 = Pannello(this, "Panel1", {2, 290, 379, 46});
    StampaBtn = Pulsante(Panel1, "StampaBtn", {10, 8, 86, 28}, QStyle::SP_DialogOkButton);
    StampaBtn->setIcon(IconaStampante());
    StampaBtn->setDefault(true);
    BtnAnteprima =
        Pulsante(Panel1, "BtnAnteprima", {100, 8, 92, 28}, QStyle::SP_FileDialogContentsView);
    CancelBtn = Pulsante(Panel1, "CancelBtn", {196, 9, 86, 27}, QStyle::SP_DialogCancelButton);
    HelpBtn = Pulsante(Panel1, "HelpBtn", {286, 9, 86, 27}, QStyle::SP_DialogHelpButton);

    // The two radio buttons of each group exclude each other.
    auto* supporto = new QButtonGroup(this);
    supporto->addButton(RadioSchedine);
    supporto->addButton(RadioTabulato);
    auto* intervallo = new QButtonGroup(this);
    intervallo->addButton(RadioTutte);
    intervallo->addButton(RadioDa);

    connect(RadioTutte, &QRadioButton::clicked, this, [this] { AbilitaIntervallo(false); });
    connect(RadioDa, &QRadioButton::clicked, this, [this] { AbilitaIntervallo(true); });
    connect(SpinMin, &QSpinBox::valueChanged, this, &TFormStampaSchedine::AggiornaCosto);
    connect(SpinMax, &QSpinBox::valueChanged, this, &TFormStampaSchedine::AggiornaCosto);
    connect(RadioSchedine, &QRadioButton::toggled, this, [this] { AggiornaStampante(); });
    CollegaComando(StampaBtn, this, [this] { OKBtnClick(); });
    CollegaComando(BtnAnteprima, this, [this] { BtnAnteprimaClick(); });
    CollegaComando(BtnStampante, this, [this] { BtnStampanteClick(); });
    CollegaComando(BtnImp, this, [this] { BtnImpClick(); });
    CollegaComando(BtnTaratura, this, [this] { BtnTaraturaClick(); });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    CollegaAiuto(this, HelpBtn, ArgomentoAiuto);

    FormCreate();
}

TFormStampaSchedine::~TFormStampaSchedine() {
    Colonne.Svuota();
}

void TFormStampaSchedine::FormCreate() {
    setWindowTitle(Traduci(QStringLiteral("Stampa Schedine")));
    findChild<QGroupBox*>(QStringLiteral("GroupStampaSu"))
        ->setTitle(Traduci(QStringLiteral("Stampa su")));
    RadioSchedine->setText(Traduci(QStringLiteral("Schedine")));
    RadioSchedine->setChecked(true);
    CheckPausa->setText(Traduci(QStringLiteral("Pausa tra due Schedine")));
    RadioTabulato->setText(Traduci(QStringLiteral("Tabulato")));
    BtnImp->setText(Traduci(QStringLiteral("Impostazioni..")));
    findChild<QGroupBox*>(QStringLiteral("GroupSelSched"))
        ->setTitle(Traduci(QStringLiteral("Seleziona le Schedine")));
    RadioTutte->setText(Traduci(QStringLiteral("Tutte")));
    RadioDa->setText(Traduci(QStringLiteral("Da")));
    LabelTo->setText(Traduci(QStringLiteral("a")));
    LabelSegni->setText(Traduci(QStringLiteral("Segni sulle Schedine")));
    AggiornaGioco();
    BtnTaratura->setText(Traduci(QStringLiteral("Taratura Stampante")));
    BtnStampante->setText(Traduci(QStringLiteral("Scegli...")));
    StampaBtn->setText(Traduci(QStringLiteral("Stampa")));
    BtnAnteprima->setText(Traduci(QStringLiteral("Anteprima")));
    CancelBtn->setText(Traduci(QStringLiteral("Annulla")));
    HelpBtn->setText(Traduci(QStringLiteral("Aiuto")));
    Colonne.Inizializza();
}

void TFormStampaSchedine::AggiornaGioco() {
    const QString parole = Traduci(QStringLiteral("Gioco Selezionato")) + QStringLiteral(" :");
    const QString testo = parole + u' ' + NomeGiocoCorrente();
    // A name that does not fit beside the words goes whole on the line below them.
    const bool sta = LabelGioco->fontMetrics().horizontalAdvance(testo) <= LabelGioco->width();
    LabelGioco->setText(sta ? testo : parole + u'\n' + NomeGiocoCorrente());
    LabelGioco->setToolTip(testo);
}

void TFormStampaSchedine::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) {
        ImpostaTutto();
        AggiornaStampante();
    }
}

void TFormStampaSchedine::AbilitaIntervallo(bool abilitato) {
    SpinMin->setEnabled(abilitato);
    SpinMax->setEnabled(abilitato);
    AggiornaCosto();
}

void TFormStampaSchedine::AggiornaCosto() {
    // The tickets chosen, and the combinations they hold: the last ticket may hold fewer.
    const bool tutte = RadioTutte->isChecked();
    const qint64 prima = tutte ? 1 : SpinMin->value();
    const qint64 ultima = tutte ? TotaleSchedine : SpinMax->value();
    const qint64 schedine = std::max<qint64>(ultima - prima + 1, 0);
    const qint64 combinazioni =
        std::max<qint64>(std::min<qint64>(ultima * ColonnePerSchedina, Colonne.Conteggio()) -
                             (prima - 1) * ColonnePerSchedina,
                         0);
    QString testo = (schedine == 1 ? Traduci(QStringLiteral("%1 schedina"))
                                   : Traduci(QStringLiteral("%1 schedine")))
                        .arg(TestoIntero(schedine));
    const double prezzo = PrezzoCombinazione(NomeGiocoCorrente());
    if (prezzo > 0)
        testo += QStringLiteral(", ") + TestoImporto(CostoGiocata(combinazioni, prezzo));
    LabelCosto->setText(testo);
    LabelCosto->setToolTip(TestoCosto(combinazioni, prezzo));
}

void TFormStampaSchedine::ImpostaTutto() {
    const TSchemaSchedina* schema = GestoreSchemi().SchemaCorrente();
    NumeriPerColonna = Colonne.Testa() ? ContaNumeri(Colonne.Testa()->Colonna) : 0;
    ColonnePerSchedina = schema ? schema->BlocchiInSchedina() : 1;
    ListChecks->clear();
    IndiceSegni.fill(0);
    if (schema)
        for (int i = 1; i <= TSchemaSchedina::NumeroSegni; ++i) {
            const QString& nome = schema->Segni[static_cast<std::size_t>(i - 1)].Nome;
            if (RimuoviSpazi(nome).isEmpty())
                continue;
            auto* voce = new QListWidgetItem(nome, ListChecks);
            voce->setFlags(voce->flags() | Qt::ItemIsUserCheckable);
            voce->setCheckState(Qt::Unchecked);
            IndiceSegni[static_cast<std::size_t>(ListChecks->count())] = i;
        }
    AbilitaIntervallo(false);
    RadioTutte->setChecked(true);
    const qint32 n = Colonne.Conteggio();
    TotaleSchedine = n / ColonnePerSchedina + (n % ColonnePerSchedina > 0 ? 1 : 0);
    SpinMin->setMinimum(1);
    SpinMin->setMaximum(TotaleSchedine);
    SpinMin->setValue(1);
    SpinMax->setMaximum(TotaleSchedine);
    SpinMax->setMinimum(1);
    SpinMax->setValue(TotaleSchedine);
    AggiornaCosto();
}

void TFormStampaSchedine::AcquisiscePrimaUltima() {
    if (RadioTutte->isChecked()) {
        PrimaSchedina = 1;
        UltimaSchedina = SpinMin->maximum();
    } else {
        PrimaSchedina = SpinMin->value();
        UltimaSchedina = SpinMax->value();
    }
}

TUsoStampante TFormStampaSchedine::UsoScelto() const {
    return RadioSchedine->isChecked() ? TUsoStampante::Schedine : TUsoStampante::Tabulato;
}

TSceltaStampante TFormStampaSchedine::SceltaStampante(TUsoStampante uso) const {
    return StampanteDelGioco(NomeGiocoCorrente(), uso);
}

void TFormStampaSchedine::AggiornaStampante() {
    LabelStampante->setText(DescriviStampante(SceltaStampante(UsoScelto())));
}

void TFormStampaSchedine::BtnStampanteClick() {
    TFormSceltaStampante scelta(this, SceltaStampante(UsoScelto()));
    if (scelta.exec() != QDialog::Accepted)
        return;
    RicordaStampanteDelGioco(NomeGiocoCorrente(), scelta.Scelta(), UsoScelto());
    AggiornaStampante();
}

bool TFormStampaSchedine::IntervalloValido() {
    if (!RadioTutte->isChecked() && SpinMin->value() > SpinMax->value()) {
        QMessageBox::information(
            this, TitoloApplicazione(),
            Traduci(QString::fromUtf8("Il Numero della Schedina Iniziale o Finale è Errato.")));
        return false;
    }
    return true;
}

bool TFormStampaSchedine::ControllaGioco() {
    if (GestoreSchemi().SchemaCorrente())
        return true;
    const auto risposta = QMessageBox::question(
        this, TitoloApplicazione(),
        Traduci(QStringLiteral(
            "Nessun gioco selezionato. Prima di stampare sulle schedine bisogna descrivere la "
            "schedina del proprio gioco e sceglierla nella finestra dei giochi. Aprire ora la "
            "finestra dei giochi?")),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (risposta == QMessageBox::Yes) {
        TFormSelezionaGioco giochi(this);
        giochi.exec();
        // The game chosen there is the one the dialog now prints on.
        AggiornaGioco();
        ImpostaTutto();
        AggiornaStampante();
    }
    return false;
}

void TFormStampaSchedine::OKBtnClick() {
    if (!IntervalloValido())
        return;
    if (RadioSchedine->isChecked() && !ControllaGioco())
        return;
    AcquisiscePrimaUltima();
    // An error of the ticket print, or a run that did not end, leaves the dialog open.
    switch (Stampa()) {
    case TEsito::Completata:
        accept();
        break;
    case TEsito::Interrotta:
        AvvisaInterruzione();
        break;
    case TEsito::Annullata:
        break;
    }
}

TFormStampaSchedine::TEsito TFormStampaSchedine::Stampa() {
    if (!RadioSchedine->isChecked())
        return StampaSuTabulato(false);
    return StampaSuSchedine();
}

void TFormStampaSchedine::AvvisaInterruzione() {
    QMessageBox::information(this, TitoloApplicazione(),
                             Traduci(QStringLiteral("Stampa interrotta")));
}

std::shared_ptr<TSuperficieStampa> TFormStampaSchedine::NuovaStampante(TUsoStampante uso) {
    return CreaStampante ? CreaStampante() : ApriStampante(this, SceltaStampante(uso));
}

TGeometriaPagina TFormStampaSchedine::PaginaAnteprima(TUsoStampante uso) {
    if (CreaStampante)
        return CreaStampante()->Geometria();
    const TPaginaStampante pagina = PaginaDellaStampante(SceltaStampante(uso));
    return {pagina.CartaMm(), pagina.AreaMm()};
}

std::unique_ptr<TComposizioneSchedine> TFormStampaSchedine::NuovaComposizione() {
    std::vector<int> segni;
    for (int voce = 1; voce <= ListChecks->count(); ++voce)
        if (ListChecks->item(voce - 1)->checkState() == Qt::Checked)
            segni.push_back(IndiceSegni[static_cast<std::size_t>(voce)]);
    return std::make_unique<TComposizioneSchedine>(Colonne, ColonnePerSchedina, PrimaSchedina,
                                                   UltimaSchedina,
                                                   *GestoreSchemi().SchemaCorrente(), segni);
}

bool TFormStampaSchedine::Pausa() {
    QMessageBox messaggio(QMessageBox::Information, TitoloApplicazione(),
                          Traduci(QStringLiteral("Stampa Schedine in Pausa ( Ok per Continuare )")),
                          QMessageBox::Ok, this);
    messaggio.setObjectName(QStringLiteral("MessaggioPausa"));
    QPushButton* interrompi =
        messaggio.addButton(Traduci(QStringLiteral("Interrompi")), QMessageBox::RejectRole);
    interrompi->setObjectName(QStringLiteral("BtnInterrompi"));
    messaggio.setDefaultButton(QMessageBox::Ok);
    messaggio.setEscapeButton(interrompi);
    messaggio.exec();
    return messaggio.clickedButton() != interrompi;
}

TFormStampaSchedine::TEsito TFormStampaSchedine::StampaSuSchedine() {
    std::shared_ptr<TSuperficieStampa> superficie;
    std::unique_ptr<TFinestraAvanzamento> avanzamento;
    try {
        const std::unique_ptr<TComposizioneSchedine> composizione = NuovaComposizione();
        const int schedine = composizione->Schedine();
        if (schedine == 0) {
            // No sheet is spoiled for nothing.
            QMessageBox::information(this, TitoloApplicazione(),
                                     Traduci(QStringLiteral("Nessuna schedina da stampare.")));
            return TEsito::Annullata;
        }
        superficie = NuovaStampante(TUsoStampante::Schedine);
        if (!superficie)
            return TEsito::Annullata;
        // A PDF file holds the whole run: there is no ticket to feed between two pages.
        const bool pausa = CheckPausa->isChecked() &&
                           (CreaStampante || !SceltaStampante(TUsoStampante::Schedine).FilePdf);
        TmmPrinter stampante(*superficie);
        const QString titolo = Traduci(QStringLiteral("Schedine"));
        superficie->TitoloLavoro = titolo;
        superficie->IniziaLavoro();
        avanzamento = std::make_unique<TFinestraAvanzamento>(
            this, Traduci(QStringLiteral("Schedina")) + QStringLiteral(" %1 / %2"), schedine);
        for (int i = 0; i < schedine; ++i) {
            if (!avanzamento->Avanza(i)) {
                superficie->InterrompiLavoro(); // nothing of the unfinished job is delivered
                return TEsito::Interrotta;
            }
            composizione->Disegna(stampante, i);
            if (i + 1 == schedine)
                break;
            if (pausa) {
                // Each ticket is a job of its own, delivered before the next one is fed; the
                // message stands alone meanwhile.
                superficie->FineLavoro();
                avanzamento->Sospendi();
                if (!Pausa())
                    return TEsito::Interrotta;
                avanzamento->Riprendi();
                superficie->TitoloLavoro = titolo;
                superficie->IniziaLavoro();
            } else {
                superficie->NuovaPagina();
            }
        }
        if (!avanzamento->Avanza(schedine)) {
            superficie->InterrompiLavoro();
            return TEsito::Interrotta;
        }
        superficie->FineLavoro();
        return TEsito::Completata;
    } catch (const std::exception& errore) {
        // A job already started is dropped, never delivered half-printed as if it had worked.
        avanzamento.reset();
        if (superficie && superficie->LavoroInCorso())
            superficie->InterrompiLavoro();
        AggiornaStampante(); // the printer may have gone meanwhile
        throw EErroreIO(TestoStampaFallita(
            Traduci(QStringLiteral("Impossibile Stampare le Schedine")), errore));
    }
}

TFormStampaSchedine::TEsito TFormStampaSchedine::StampaSuTabulato(bool anteprima) {
    TEsito esito = TEsito::Completata;
    try {
        AcquisiscePrimaUltima();
        std::shared_ptr<TSuperficieStampa> superficie;
        TGeometriaPagina pagina;
        if (anteprima) {
            pagina = PaginaAnteprima(TUsoStampante::Tabulato);
        } else {
            superficie = NuovaStampante(TUsoStampante::Tabulato);
            if (!superficie)
                return TEsito::Annullata;
            pagina = superficie->Geometria();
        }
        const int schedine =
            std::max(0, std::min(UltimaSchedina, TotaleSchedine) - std::max(PrimaSchedina, 1) + 1);
        {
            TFinestraAvanzamento avanzamento(
                this,
                Traduci(QStringLiteral("Composizione del tabulato")) + QStringLiteral(": ") +
                    Traduci(QStringLiteral("schedina")) + QStringLiteral(" %1 / %2"),
                schedine);
            const TCursoreOccupato occupato;
            tabulato_ = TTabulato::Componi(
                Colonne, ColonnePerSchedina, NumeriPerColonna, PrimaSchedina, UltimaSchedina,
                pagina.AreaMm.size(), ImpostazioniTabulato(),
                [&avanzamento](int fatte, int) { return avanzamento.Avanza(fatte); });
        }
        if (!tabulato_.Completo)
            return TEsito::Interrotta;
        bool stampa = !anteprima;
        if (anteprima) {
            TFormAnteprima finestra(this, tabulato_.Titolo, pagina,
                                    static_cast<int>(tabulato_.Pagine.size()),
                                    [this](TSuperficieStampa& foglio, int i) {
                                        tabulato_.DisegnaPagina(foglio.Pittore(), std::size_t(i));
                                    });
            finestra.setObjectName(QStringLiteral("AnteprimaTabulato"));
            stampa = finestra.exec() == QDialog::Accepted;
            if (stampa && !(superficie = NuovaStampante(TUsoStampante::Tabulato)))
                stampa = false;
        }
        if (stampa) {
            TFinestraAvanzamento avanzamento(
                this, Traduci(QStringLiteral("Pagina")) + QStringLiteral(" %1 / %2"),
                static_cast<int>(tabulato_.Pagine.size()));
            if (!tabulato_.Stampa(*superficie, [&avanzamento](int fatte, int) {
                    return avanzamento.Avanza(fatte);
                }))
                esito = TEsito::Interrotta;
        }
    } catch (const std::exception& errore) {
        AggiornaStampante();
        QMessageBox::information(
            this, TitoloApplicazione(),
            TestoStampaFallita(Traduci(QStringLiteral("Impossibile Stampare il Tabulato")),
                               errore));
    }
    tabulato_.Rilascia(); // a preview of thousands of tickets gives its memory back
    return esito;
}

void TFormStampaSchedine::BtnAnteprimaClick() {
    if (!IntervalloValido())
        return;
    if (!RadioSchedine->isChecked()) {
        if (StampaSuTabulato(true) == TEsito::Interrotta)
            AvvisaInterruzione();
        return;
    }
    if (!ControllaGioco())
        return;
    AcquisiscePrimaUltima();
    const std::unique_ptr<TComposizioneSchedine> composizione = NuovaComposizione();
    TFormAnteprima finestra(this, Traduci(QStringLiteral("Schedine")),
                            PaginaAnteprima(TUsoStampante::Schedine), composizione->Schedine(),
                            [&composizione](TSuperficieStampa& foglio, int i) {
                                TmmPrinter stampante(foglio);
                                composizione->Disegna(stampante, i, true);
                            });
    finestra.setObjectName(QStringLiteral("AnteprimaSchedine"));
    if (finestra.exec() == QDialog::Accepted)
        OKBtnClick();
}

void TFormStampaSchedine::BtnImpClick() {
    TFormImpostaTabulato impostazioni(this);
    impostazioni.Anteprima = [this] {
        if (StampaSuTabulato(true) == TEsito::Interrotta)
            AvvisaInterruzione();
    };
    impostazioni.exec();
}

void TFormStampaSchedine::BtnTaraturaClick() {
    if (!ControllaGioco())
        return;
    TSchemaSchedina* schema = GestoreSchemi().SchemaCorrente();
    TFormEditSchema procedura(this);
    procedura.Schema().Copia(*schema);
    procedura.Pagina = 4;
    procedura.CreaStampante = CreaStampante;
    procedura.exec();
    if (procedura.Confermato) {
        QStringList segni;
        for (const auto& segno : schema->Segni)
            segni.append(segno.Nome);
        schema->Copia(procedura.Schema());
        GestoreSchemi().Salva(FileSchemi());
        // The calibration may rename the game, give its tickets another count of blocks or
        // rename its signs: the dialog shows the game as it now is, and cuts the tickets anew
        // when their blocks or signs changed, or combinations would be left off every ticket.
        AggiornaGioco();
        AggiornaStampante();
        QStringList ora;
        for (const auto& segno : schema->Segni)
            ora.append(segno.Nome);
        if (schema->BlocchiInSchedina() != ColonnePerSchedina || ora != segni)
            ImpostaTutto();
    }
}
