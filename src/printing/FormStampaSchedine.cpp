#include "FormStampaSchedine.h"

#include "FormImpostaTabulato.h"
#include "ImpTabulato.h"
#include "MmPrinter.h"
#include "StampanteSistema.h"
#include "finestre/FinestraAiuto.h"
#include "finestre/GuardiaComandi.h"
#include "base/Avvisi.h"
#include "base/ErroreProgramma.h"
#include "base/Lingua.h"
#include "base/Testi.h"
#include "controls/Costruttori.h"
#include "layouts/FormEditSchema.h"
#include "layouts/GestoreSchemi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>

TFormStampaSchedine::TFormStampaSchedine(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormStampaSchedine"));
    setFixedSize(384, 300);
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

    auto* GroupSelSched = Crea<QGroupBox>(Panel3, "GroupSelSched", {8, 97, 197, 97});
    RadioTutte = Crea<QRadioButton>(GroupSelSched, "RadioTutte", {8, 28, 53, 17});
    RadioTutte->setFont(piccolo);
    // Wide enough for "From" beside the style's indicator, up to the first field.
    RadioDa = Crea<QRadioButton>(GroupSelSched, "RadioDa", {8, 56, 47, 17});
    RadioDa->setFont(piccolo);
    SpinMin = Crea<QSpinBox>(GroupSelSched, "SpinMin", {56, 54, 53, 26});
    LabelTo = Crea<QLabel>(GroupSelSched, "LabelTo", {114, 56, 18, 17});
    LabelTo->setFont(piccolo);
    SpinMax = Crea<QSpinBox>(GroupSelSched, "SpinMax", {136, 54, 53, 26});

    LabelSegni = Crea<QLabel>(Panel3, "LabelSegni", {210, 100, 160, 16});
    ListChecks = Crea<QListWidget>(Panel3, "ListChecks", {212, 117, 157, 76});
    LabelGioco = Crea<QLabel>(Panel3, "LabelGioco", {8, 210, 221, 16});
    BtnTaratura =
        Pulsante(Panel3, "BtnTaratura", {235, 204, 130, 29}, QStyle::SP_FileDialogDetailedView);
    BtnTaratura->setFont(piccolo);

    QFrame* Panel1 = Pannello(this, "Panel1", {2, 252, 379, 46});
    StampaBtn = Pulsante(Panel1, "StampaBtn", {20, 8, 80, 28}, QStyle::SP_DialogSaveButton);
    StampaBtn->setDefault(true);
    CancelBtn = Pulsante(Panel1, "CancelBtn", {149, 9, 80, 27}, QStyle::SP_DialogCancelButton);
    HelpBtn = Pulsante(Panel1, "HelpBtn", {277, 9, 80, 27}, QStyle::SP_DialogHelpButton);

    // The two radio buttons of each group exclude each other.
    auto* supporto = new QButtonGroup(this);
    supporto->addButton(RadioSchedine);
    supporto->addButton(RadioTabulato);
    auto* intervallo = new QButtonGroup(this);
    intervallo->addButton(RadioTutte);
    intervallo->addButton(RadioDa);

    connect(RadioTutte, &QRadioButton::clicked, this, [this] { AbilitaIntervallo(false); });
    connect(RadioDa, &QRadioButton::clicked, this, [this] { AbilitaIntervallo(true); });
    CollegaComando(StampaBtn, this, [this] { OKBtnClick(); });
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
    const TSchemaSchedina* schema = GestoreSchemi().SchemaCorrente();
    LabelGioco->setText(Traduci(QStringLiteral("Gioco Selezionato")) + QStringLiteral(" : ") +
                        (schema ? schema->Nome : QString()));
    BtnTaratura->setText(Traduci(QStringLiteral("Taratura Stampante")));
    StampaBtn->setText(Traduci(QStringLiteral("Stampa")));
    CancelBtn->setText(Traduci(QStringLiteral("Annulla")));
    HelpBtn->setText(Traduci(QStringLiteral("Aiuto")));
    Colonne.Inizializza();
}

void TFormStampaSchedine::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous())
        ImpostaTutto();
}

void TFormStampaSchedine::AbilitaIntervallo(bool abilitato) {
    SpinMin->setEnabled(abilitato);
    SpinMax->setEnabled(abilitato);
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

void TFormStampaSchedine::OKBtnClick() {
    if (!RadioTutte->isChecked() && SpinMin->value() > SpinMax->value()) {
        QMessageBox::information(
            this, TitoloApplicazione(),
            Traduci(QString::fromUtf8("Il Numero della Schedina Iniziale o Finale è Errato.")));
        return;
    }
    AcquisiscePrimaUltima();
    // An error of the ticket print, or a run the user stopped, leaves the dialog open.
    if (Stampa())
        accept();
}

bool TFormStampaSchedine::Stampa() {
    if (!RadioSchedine->isChecked()) {
        StampaSuTabulato(false);
        return true;
    }
    return StampaSuSchedine();
}

std::shared_ptr<TSuperficieStampa> TFormStampaSchedine::NuovaStampante() const {
    return CreaStampante ? CreaStampante() : std::make_shared<TStampanteSistema>();
}

bool TFormStampaSchedine::StampaSuSchedine() {
    std::shared_ptr<TSuperficieStampa> superficie;
    try {
        const TSchemaSchedina* schema = GestoreSchemi().SchemaCorrente();
        if (!schema)
            throw EErroreStampa(QStringLiteral("Nessun gioco selezionato"));
        superficie = NuovaStampante();
        TmmPrinter stampante(*superficie);
        const QString titolo = Traduci(QStringLiteral("Schedine"));
        superficie->TitoloLavoro = titolo;
        superficie->IniziaLavoro();

        const TNodoColonna* c = Colonne.Testa();
        for (qint64 i = 0; c && i < qint64(PrimaSchedina - 1) * ColonnePerSchedina; ++i)
            c = c->Successivo;
        qint32 k = PrimaSchedina;

        // A long run shows its progress and can be stopped; a short one shows nothing.
        const int schedine = std::max(0, std::min(UltimaSchedina, TotaleSchedine) - k + 1);
        QProgressDialog avanzamento(Traduci(QStringLiteral("Stampa Schedine")),
                                    Traduci(QStringLiteral("Interrompi")), 0, schedine, this);
        avanzamento.setObjectName(QStringLiteral("Avanzamento"));
        avanzamento.setWindowModality(Qt::WindowModal);
        avanzamento.setMinimumDuration(800);
        avanzamento.setAutoReset(false);

        while (c && k <= UltimaSchedina) {
            avanzamento.setLabelText(
                Traduci(QStringLiteral("Schedina")) +
                QStringLiteral(" %1 / %2").arg(k - PrimaSchedina + 1).arg(schedine));
            avanzamento.setValue(k - PrimaSchedina);
            if (avanzamento.wasCanceled()) {
                superficie->InterrompiLavoro();
                return false;
            }
            for (int b = 1; b <= ColonnePerSchedina && c; ++b, c = c->Successivo)
                schema->DisegnaBlocco(stampante, b, c->Colonna, false);
            if (schema->StampaLaScritta)
                schema->DisegnaScritta(stampante,
                                       Traduci(QStringLiteral("Schedina")) +
                                           QString::fromUtf8(" Nº ") + QString::number(k),
                                       false);
            for (int voce = 1; voce <= ListChecks->count(); ++voce)
                if (ListChecks->item(voce - 1)->checkState() == Qt::Checked)
                    schema->DisegnaSegni(stampante, IndiceSegni[static_cast<std::size_t>(voce)],
                                         false);
            ++k;
            if (c && k <= UltimaSchedina) {
                if (CheckPausa->isChecked()) {
                    // Each ticket is a job of its own, delivered before the next is fed.
                    superficie->FineLavoro();
                    QMessageBox::information(
                        this, TitoloApplicazione(),
                        Traduci(QStringLiteral("Stampa Schedine in Pausa ( Ok per Continuare )")));
                    superficie->TitoloLavoro = titolo;
                    superficie->IniziaLavoro();
                } else {
                    superficie->NuovaPagina();
                }
            }
        }
        avanzamento.setValue(schedine);
        superficie->FineLavoro();
        return true;
    } catch (const std::exception&) {
        // A job already started is dropped, never delivered half-printed as if it had worked.
        if (superficie && superficie->LavoroInCorso())
            superficie->InterrompiLavoro();
        throw EErroreIO(Traduci(QStringLiteral("Impossibile Stampare le Schedine")));
    }
}

void TFormStampaSchedine::StampaSuTabulato(bool anteprima) {
    try {
        AcquisiscePrimaUltima();
        std::shared_ptr<TSuperficieStampa> superficie;
        QSizeF carta;
        std::unique_ptr<QPrinter> stampanteAnteprima;
        if (anteprima) {
            stampanteAnteprima = std::make_unique<QPrinter>(QPrinter::HighResolution);
            stampanteAnteprima->setFullPage(true);
            carta = stampanteAnteprima->pageLayout().fullRect(QPageLayout::Millimeter).size();
        } else {
            superficie = NuovaStampante();
            carta = superficie->CartaMm();
        }
        {
            const TCursoreOccupato occupato; // thousands of tickets take seconds to compose
            tabulato_ =
                TTabulato::Componi(Colonne, ColonnePerSchedina, NumeriPerColonna, PrimaSchedina,
                                   UltimaSchedina, carta, ImpostazioniTabulato());
        }
        if (anteprima) {
            stampanteAnteprima->setDocName(tabulato_.Titolo);
            QPrintPreviewDialog finestra(stampanteAnteprima.get(), this);
            finestra.setObjectName(QStringLiteral("AnteprimaTabulato"));
            finestra.setWindowTitle(tabulato_.Titolo);
            finestra.resize(900, 700); // room for a whole page at a readable zoom
            connect(&finestra, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) {
                QPainter pittore(p);
                for (std::size_t i = 0; i < tabulato_.Pagine.size(); ++i) {
                    if (i > 0)
                        p->newPage();
                    tabulato_.DisegnaPagina(pittore, i);
                }
            });
            finestra.exec();
        } else {
            tabulato_.Stampa(*superficie);
        }
    } catch (const std::exception&) {
        QMessageBox::information(this, TitoloApplicazione(),
                                 Traduci(QStringLiteral("Impossibile Stampare il Tabulato")));
    }
}

void TFormStampaSchedine::BtnImpClick() {
    TFormImpostaTabulato impostazioni(this);
    impostazioni.Anteprima = [this] { StampaSuTabulato(true); };
    impostazioni.exec();
}

void TFormStampaSchedine::BtnTaraturaClick() {
    TSchemaSchedina* schema = GestoreSchemi().SchemaCorrente();
    if (!schema)
        return;
    TFormEditSchema procedura(this);
    procedura.Schema().Copia(*schema);
    procedura.Pagina = 4;
    procedura.CreaStampante = CreaStampante;
    procedura.exec();
    if (procedura.Confermato) {
        schema->Copia(procedura.Schema());
        GestoreSchemi().Salva(FileSchemi());
    }
}
