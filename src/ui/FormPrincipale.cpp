#include "FormPrincipale.h"

#include "ArchivioFinestre.h"
#include "CatalogoPersonaleFinestre.h"
#include "FormAnalisiGiocata.h"
#include "FormAnalisiSistema.h"
#include "FormArchivio.h"
#include "FormCondizioni.h"
#include "FormControllaEstrazione.h"
#include "FormCreaSistema.h"
#include "FormStatistiche.h"
#include "FormVerificaArchivio.h"
#include "FormVerificaSistema.h"
#include "FormVisualizzaComb.h"
#include "base/Ambiente.h"
#include "base/Avvisi.h"
#include "base/Blocchi.h"
#include "base/ErroreProgramma.h"
#include "base/Impostazioni.h"
#include "base/Lingua.h"
#include "base/Testi.h"
#include "controls/AdattaColonna.h"
#include "controls/ChiediFile.h"
#include "controls/Costruttori.h"
#include "controls/LCasSelector.h"
#include "controls/SelGrid.h"
#include "finestre/FinestraAiuto.h"
#include "finestre/GuardiaComandi.h"
#include "finestre/IconaStampante.h"
#include "layouts/FormSelezionaGioco.h"
#include "layouts/GestoreSchemi.h"
#include "printing/ElencoSistemi.h"
#include "printing/FormSceltaStampante.h"
#include "printing/FormStampaSchedine.h"
#include "systems/Catalogo.h"
#include "systems/CatalogoPersonale.h"
#include "systems/Colonne.h"
#include "systems/CostoGiocata.h"
#include "systems/FileGioco.h"
#include "systems/GiocataCondizionata.h"
#include "systems/NumeriFissi.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QShowEvent>
#include <QStyle>
#include <QTreeView>

int SistemaSelezionato = 0;

namespace {

// A column heading: aqua, with a raised bevel.
QLabel* Intestazione(QWidget* genitore, const char* nome, QRect posto) {
    auto* etichetta = Crea<QLabel>(genitore, nome, posto);
    etichetta->setFrameStyle(QFrame::Panel | QFrame::Raised);
    etichetta->setAlignment(Qt::AlignCenter);
    etichetta->setAutoFillBackground(true);
    QPalette colori = etichetta->palette();
    colori.setColor(QPalette::Window, QColor(0, 255, 255));
    colori.setColor(QPalette::WindowText, Qt::black);
    etichetta->setPalette(colori);
    return etichetta;
}

// The number in decimal, with blanks in front up to the width.
QString Allineato(int numero, int larghezza) {
    const QString testo = QString::number(numero);
    return Spazi(larghezza - static_cast<int>(testo.size())) + testo;
}

[[noreturn]] void Fallito(const char* testo) {
    throw EErroreIO(Traduci(QString::fromUtf8(testo)) + u'.');
}

} // namespace

TFormPrincipale::TFormPrincipale(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormPrincipale"));
    // 640 x 472 with its frame and title bar, as the window was designed: the client area
    // is what the panels fill; the column of added commands widens it on the right.
    setFixedSize(632 + LarghezzaStrumenti, 445);
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());

    Panel1 = Pannello(this, "Panel1", {2, 2, 320, 441});
    GroupGioco = Crea<QGroupBox>(Panel1, "GroupGioco", {8, 8, 287, 57});
    GroupGioco->setFont(Carattere(QStringLiteral("MS Sans Serif"), 13));
    LabelGioco = Crea<QLabel>(GroupGioco, "LabelGioco", {11, 26, 134, 21});
    LabelGioco->setFont(Carattere(QStringLiteral("MS Sans Serif"), 13, true));
    BtnSeleziona =
        Pulsante(GroupGioco, "BtnSeleziona", {184, 20, 89, 28}, QStyle::SP_FileDialogListView);
    BtnSeleziona->setFont(font());
    LabelVis = Crea<QLabel>(Panel1, "LabelVis", {7, 77, 102, 19});
    LabelVis->setFont(Carattere(QStringLiteral("MS Sans Serif"), 13));
    ComboPick = Crea<QComboBox>(Panel1, "ComboPick", {116, 76, 113, 21});
    Labelsist = Crea<QLabel>(Panel1, "Labelsist", {7, 108, 238, 19});
    Labelsist->setFont(Carattere(QStringLiteral("MS Sans Serif"), 13));
    PanelNum = Intestazione(Panel1, "PanelNum", {6, 128, 55, 25});
    PanelGar = Intestazione(Panel1, "PanelGar", {60, 128, 187, 25});
    PanelComb = Intestazione(Panel1, "PanelComb", {246, 128, 48, 25});
    SelGrid = Crea<TSelGrid>(Panel1, "SelGrid", {6, 152, 289, 277});
    SelGrid->SetColCount(3);
    SelGrid->SetRowCount(RigheGriglia);
    SelGrid->SetFixedCols(0);
    SelGrid->SetFixedRows(0);
    SelGrid->SetDefaultColWidth(49);
    // 19 rows of 14 pixels without lines between them: the whole page fits the grid's 273
    // pixels, where rows of 15 with their lines would hide the last two.
    SelGrid->SetDefaultRowHeight(14);
    SelGrid->SetLineeOrizzontali(false);
    SelGrid->setFont(Carattere(QStringLiteral("Courier New"), 12));
    SelGrid->SetScrollBars(TGrigliaTesti::TBarre::Nessuna);
    SelGrid->AutomaticSelect = false;
    SelGrid->SetSelColor(ColoreDaValore(16744448));
    ScrollBar = Crea<QScrollBar>(Panel1, "ScrollBar", {294, 152, 16, 277});
    ScrollBar->setOrientation(Qt::Vertical);
    ScrollBar->setRange(0, 0);
    ScrollBar->setPageStep(10);
    ScrollBar->setSingleStep(1);

    Panel3 = Pannello(this, "Panel3", {325, 2, 306, 153});
    auto* Bevel1 = Crea<QFrame>(Panel3, "Bevel1", {152, 8, 4, 137});
    Bevel1->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    BtnStampaRid = Pulsante(Panel3, "BtnStampaRid", {11, 11, 123, 29}, QStyle::SP_DialogSaveButton);
    BtnStampaRid->setIcon(IconaStampante());
    BtnVisualizza =
        Pulsante(Panel3, "BtnVisualizza", {11, 61, 123, 29}, QStyle::SP_FileDialogContentsView);
    BtnSalvaCol = Pulsante(Panel3, "BtnSalvaCol", {11, 111, 123, 29}, QStyle::SP_FileIcon);
    BtnCarica = Pulsante(Panel3, "BtnCarica", {171, 11, 123, 29}, QStyle::SP_DialogOpenButton);
    BtnSalva = Pulsante(Panel3, "BtnSalva", {171, 61, 123, 29}, QStyle::SP_DialogSaveButton);
    BtnstampaElenco =
        Pulsante(Panel3, "BtnstampaElenco", {171, 111, 123, 29}, QStyle::SP_FileDialogDetailedView);
    BtnstampaElenco->setIcon(IconaStampante());

    Panel2 = Pannello(this, "Panel2", {325, 157, 306, 238});
    LabelSug = Crea<QLabel>(Panel2, "LabelSug", {3, 4, 299, 21});
    LabelSug->setAlignment(Qt::AlignCenter);
    LabelSug->setFont(Carattere(QStringLiteral("MS Sans Serif"), 13));
    Caselle = new TLCasSelector(Panel2);
    Caselle->setObjectName(QStringLiteral("Caselle"));
    Caselle->move(9, 20);
    Caselle->SetFontNormale(Carattere(QStringLiteral("MS Sans Serif"), 13),
                            palette().windowText().color());
    Caselle->SetFontFisse(Carattere(QStringLiteral("MS Sans Serif"), 13), Qt::red);
    Caselle->SetTestoFisse(Traduci(QStringLiteral("Fisse"))); // shown over the key numbers
    Caselle->SetReadOnly(false);
    BtnAzzera = Pulsante(Panel2, "BtnAzzera", {210, 199, 85, 29}, QStyle::SP_DialogResetButton);

    Panel4 = Pannello(this, "Panel4", {325, 398, 306, 45});
    BtnChiudi = Pulsante(Panel4, "BtnChiudi", {36, 7, 80, 29}, QStyle::SP_DialogCloseButton);
    BtnHelp = Pulsante(Panel4, "BtnHelp", {188, 7, 80, 29}, QStyle::SP_DialogHelpButton);

    // The commands the program adds to the seed's, in a column of their own right of the
    // seed's panels, so that none of those moves and no button ever covers a number box.
    PanelStrumenti = Pannello(this, "PanelStrumenti", {634, 2, LarghezzaStrumenti - 4, 441});
    BtnAnalisi =
        Pulsante(PanelStrumenti, "BtnAnalisi", {8, 10, 152, 29}, QStyle::SP_FileDialogInfoView);
    BtnControlla =
        Pulsante(PanelStrumenti, "BtnControlla", {8, 44, 152, 29}, QStyle::SP_DialogApplyButton);
    BtnCreaSistema = Pulsante(PanelStrumenti, "BtnCreaSistema", {8, 88, 152, 29},
                              QStyle::SP_FileDialogNewFolder);
    BtnImportaSistema = Pulsante(PanelStrumenti, "BtnImportaSistema", {8, 122, 152, 29},
                                 QStyle::SP_DialogOpenButton);
    BtnVerificaSistema = Pulsante(PanelStrumenti, "BtnVerificaSistema", {8, 156, 152, 29},
                                  QStyle::SP_DialogYesButton);
    BtnArchivio =
        Pulsante(PanelStrumenti, "BtnArchivio", {8, 290, 152, 29}, QStyle::SP_DriveHDIcon);
    BtnVerificaArchivio = Pulsante(PanelStrumenti, "BtnVerificaArchivio", {8, 324, 152, 29},
                                   QStyle::SP_FileDialogContentsView);
    BtnStatistiche = Pulsante(PanelStrumenti, "BtnStatistiche", {8, 358, 152, 29},
                              QStyle::SP_FileDialogListView);
    // Conditions, key numbers and the cost of the play.
    BtnCondizioni =
        Pulsante(PanelStrumenti, "BtnCondizioni", {8, 200, 152, 29}, QStyle::SP_FileDialogListView);
    LabelFissi = Crea<QLabel>(PanelStrumenti, "LabelFissi", {8, 233, 96, 20});
    ComboFissi = Crea<QComboBox>(PanelStrumenti, "ComboFissi", {106, 232, 54, 22});
    LabelCosto = Crea<QLabel>(PanelStrumenti, "LabelCosto", {8, 255, 152, 25});
    LabelCosto->setWordWrap(true);
    LabelCosto->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    connect(ComboPick, &QComboBox::activated, this,
            [this] { EseguiComando(this, [this] { ComboPickChange(); }); });
    connect(SelGrid, &TGrigliaTesti::OnMouseDown, this, &TFormPrincipale::SelGridMouseDown);
    SelGrid->SetBarraRotella(ScrollBar);
    AiutoConF1(this, ArgomentoAiuto);
    connect(ScrollBar, &QScrollBar::valueChanged, this, &TFormPrincipale::ScrollBarChange);
    CollegaComando(BtnSeleziona, this, [this] { BtnSelezionaClick(); });
    CollegaComando(BtnAzzera, this, [this] { BtnAzzeraClick(); });
    CollegaComando(BtnVisualizza, this, [this] { BtnVisualizzaClick(); });
    CollegaComando(BtnStampaRid, this, [this] { BtnStampaRidClick(); });
    CollegaComando(BtnSalvaCol, this, [this] { BtnSalvaColClick(); });
    CollegaComando(BtnSalva, this, [this] { BtnSalvaClick(); });
    CollegaComando(BtnCarica, this, [this] { BtnCaricaClick(); });
    CollegaComando(BtnstampaElenco, this, [this] { BtnstampaElencoClick(); });
    CollegaComando(BtnChiudi, this, [this] { BtnChiudiClick(); });
    CollegaComando(BtnHelp, this, [this] { BtnHelpClick(); });
    CollegaComando(BtnControlla, this, [this] { BtnControllaClick(); });
    CollegaComando(BtnAnalisi, this, [this] { BtnAnalisiClick(); });
    CollegaComando(BtnCreaSistema, this, [this] { BtnCreaSistemaClick(); });
    CollegaComando(BtnImportaSistema, this, [this] { BtnImportaSistemaClick(); });
    CollegaComando(BtnVerificaSistema, this, [this] { BtnVerificaSistemaClick(); });
    // Delete on the catalogue removes the selected system when it is one of the player's own.
    auto* elimina = new QShortcut(QKeySequence::Delete, SelGrid);
    elimina->setContext(Qt::WidgetShortcut);
    connect(elimina, &QShortcut::activated, this,
            [this] { EseguiComando(this, [this] { EliminaSistemaSelezionato(); }); });
    CollegaComando(BtnArchivio, this, [this] { BtnArchivioClick(); });
    CollegaComando(BtnVerificaArchivio, this, [this] { BtnVerificaArchivioClick(); });
    CollegaComando(BtnStatistiche, this, [this] { BtnStatisticheClick(); });
    CollegaComando(BtnCondizioni, this, [this] { BtnCondizioniClick(); });
    connect(ComboFissi, &QComboBox::activated, this,
            [this] { EseguiComando(this, [this] { ComboFissiChange(); }); });

    FormCreate();
}

TFormPrincipale::~TFormPrincipale() = default;

void TFormPrincipale::FormCreate() {
    nomeFileGioco_ = QStringLiteral("Noname.Tnm");
    numeriGiocatore_ = TCombinazione(0);
    SelGrid->SetColWidths(0, PanelNum->width() - 3);
    SelGrid->SetColWidths(1, PanelGar->width() - 2);
    AdattaColonna(*SelGrid, 2);
    AggiornaNomeGioco();
    AggiornaTitolo();
    GroupGioco->setTitle(Traduci(QStringLiteral("Gioco Selezionato")));
    BtnSeleziona->setText(Traduci(QStringLiteral("Seleziona..")));
    Labelsist->setText(Traduci(QStringLiteral("Seleziona il Sistema da Giocare")));
    PanelNum->setText(Traduci(QStringLiteral("Numeri")));
    PanelGar->setText(Traduci(QStringLiteral("Garanzia")));
    PanelComb->setText(Traduci(QStringLiteral("Comb.")));
    BtnHelp->setText(Traduci(QStringLiteral("Aiuto")));
    BtnChiudi->setText(Traduci(QStringLiteral("Esci")));
    BtnAzzera->setText(Traduci(QStringLiteral("Azzera")));
    BtnControlla->setText(Traduci(QStringLiteral("Controlla Estrazione")));
    BtnAnalisi->setText(Traduci(QStringLiteral("Analisi del Sistema")));
    BtnCreaSistema->setText(Traduci(QStringLiteral("Crea Sistema...")));
    BtnImportaSistema->setText(Traduci(QStringLiteral("Importa Sistema...")));
    BtnVerificaSistema->setText(Traduci(QStringLiteral("Verifica")));
    BtnArchivio->setText(Traduci(QStringLiteral("Archivio Estrazioni...")));
    BtnVerificaArchivio->setText(Traduci(QStringLiteral("Verifica sull'Archivio")));
    BtnStatistiche->setText(Traduci(QStringLiteral("Statistiche")));
    BtnCondizioni->setText(Traduci(QStringLiteral("Condizioni...")));
    LabelFissi->setText(Traduci(QStringLiteral("Numeri fissi")));
    LabelCosto->setToolTip(
        Traduci(QStringLiteral("Il prezzo di una combinazione si imposta in \"Seleziona..\".")));
    BtnStampaRid->setText(Traduci(QStringLiteral("Stampa Sistema")));
    BtnSalvaCol->setText(Traduci(QStringLiteral("Salva come Txt")));
    BtnSalva->setText(Traduci(QStringLiteral("Salva Sistema")));
    BtnCarica->setText(Traduci(QStringLiteral("Carica Sistema")));
    BtnstampaElenco->setText(Traduci(QStringLiteral("Stampa Elenco")));
    BtnVisualizza->setText(Traduci(QStringLiteral("Visualizza Sistema")));
    LabelVis->setText(QStringLiteral("Tipo di sistemi"));
    ComboPick->clear();
    ComboPick->addItems({Traduci(QStringLiteral("Pick 5")), Traduci(QStringLiteral("Pick 6")),
                         Traduci(QStringLiteral("Pick 7"))});
}

void TFormPrincipale::keyPressEvent(QKeyEvent* evento) {
    // Only "Esci" and the close box end the program: Escape, which would reject a dialog,
    // does nothing here.
    if (evento->matches(QKeySequence::Cancel)) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TFormPrincipale::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous())
        FormShow();
}

void TFormPrincipale::FormShow() {
    ComboPick->setCurrentIndex(1); // fires no change: only the user's choice does
    AggiornaFissi();
    AggiornaSistemi();
}

int TFormPrincipale::Gioco() const {
    return ComboPick->currentIndex() + 5;
}

QString TFormPrincipale::PercorsoSistemaSelezionato() const {
    if (SistemaSelezionato < 0 || SistemaSelezionato >= fileList_.size())
        return {};
    return PercorsoVoce(fileList_.at(SistemaSelezionato), GiocoSistemi());
}

void TFormPrincipale::AggiornaNomeGioco() {
    // A name longer than the label ends in an ellipsis; the whole name is its tooltip.
    const TSchemaSchedina* schema = GestoreSchemi().SchemaCorrente();
    const QString nome = schema ? schema->Nome : QString();
    const QString visto =
        LabelGioco->fontMetrics().elidedText(nome, Qt::ElideRight, LabelGioco->width());
    LabelGioco->setText(visto);
    LabelGioco->setToolTip(visto == nome ? QString() : nome);
}

void TFormPrincipale::AggiornaTitolo() {
    const qsizetype taglio =
        std::max({nomeFileGioco_.lastIndexOf(u'\\'), nomeFileGioco_.lastIndexOf(u'/'),
                  nomeFileGioco_.lastIndexOf(u':')});
    setWindowTitle(QStringLiteral("Tornamatica ") + TestoVersione() + QStringLiteral(" - ") +
                   nomeFileGioco_.mid(taglio + 1));
}

void TFormPrincipale::AggiornaSistemi() {
    // A folder that cannot be read leaves the previous list.
    // The shipped systems, then the player's own.
    if (const std::optional<QStringList> elenco = ElencoCatalogo(GiocoSistemi()))
        fileList_ = *elenco;
    AggiornaSelGrid();
    if (SistemaSelezionato > RigheGriglia - 1)
        ScrollBar->setValue(SistemaSelezionato); // limited to the range; a change refills
    AggiornaSelezione();
    AggiornaCaratteristiche();
}

void TFormPrincipale::AggiornaSelGrid() {
    const int p = ScrollBar->value();
    const int n = static_cast<int>(fileList_.size());
    // With key numbers the systems are those of K less the keys; they take the keys as more
    // numbers, and their guarantee holds with the keys drawn.
    for (int r = 0; r < RigheGriglia; ++r) {
        if (p + r <= n - 1) {
            const TCaratteristicheSistema s =
                CaratteristicheConFissi(fileList_.at(p + r), Gioco(), fissi_);
            if (s.Numeri < 1) {
                for (int c = 0; c < 3; ++c)
                    SelGrid->SetCells(c, r, QStringLiteral("NV"));
            } else {
                // The player's own systems carry a mark, after the guarantee where it fits.
                const TMarcaPersonale marca = MarcaPersonale(fileList_.at(p + r), fissi_);
                SelGrid->SetCells(0, r, Allineato(s.Numeri, 2) + marca.DopoNumeri);
                const QString garanzia = s.Garanzia + marca.DopoGaranzia;
                SelGrid->SetCells(1, r, garanzia + Spazi(7 - static_cast<int>(garanzia.size())));
                SelGrid->SetCells(2, r, Allineato(s.NumCombinazioni, 5));
            }
        } else {
            for (int c = 0; c < 3; ++c)
                SelGrid->SetCells(c, r, QString());
        }
    }
    // Lowering the maximum below the position moves it, which refills the grid at once.
    ScrollBar->setMaximum(n > RigheGriglia ? n - RigheGriglia : 0);
    AggiornaSelezione();
}

void TFormPrincipale::AggiornaSelezione() {
    TMatriceSelezione marche;
    const int p = ScrollBar->value();
    if (p <= SistemaSelezionato && SistemaSelezionato <= p + RigheGriglia - 1)
        for (int c = 0; c < 3; ++c)
            marche.Marca(c, SistemaSelezionato - p, true);
    SelGrid->ImpostaSelezione(marche);
}

void TFormPrincipale::AggiornaCaratteristiche() {
    // An empty catalogue has no entry to decode: no boxes.
    numeriSistema_ =
        SistemaSelezionato >= 0 && SistemaSelezionato < fileList_.size()
            ? DecodificaSistema(fileList_.at(SistemaSelezionato), GiocoSistemi()).Numeri
            : 0;
    if (numeriSistema_ >= 1)
        numeriSistema_ += fissi_; // the keys take boxes of their own, the first ones
    ImpostaCaselleAdattamento();
    AggiornaCosto();
}

void TFormPrincipale::AggiornaCosto() {
    if (SistemaSelezionato < 0 || SistemaSelezionato >= fileList_.size() || numeriSistema_ < 1) {
        LabelCosto->clear();
        return;
    }
    const QString nome = fileList_.at(SistemaSelezionato);
    const TSchemaSchedina* schema = GestoreSchemi().SchemaCorrente();
    const double prezzo = schema ? PrezzoCombinazione(schema->Nome) : 0.0;
    LabelCosto->setText(
        TestoCosto(DecodificaSistema(nome, GiocoSistemi()).NumCombinazioni, prezzo));
    if (fissi_ > 0)
        LabelCosto->setToolTip(TestoGaranziaConFissi(nome, Gioco(), fissi_));
    else
        LabelCosto->setToolTip(Traduci(
            QStringLiteral("Il prezzo di una combinazione si imposta in \"Seleziona..\".")));
}

void TFormPrincipale::AggiornaFissi() {
    const int massimi = FissiMassimi(Gioco());
    ComboFissi->clear();
    for (int k = 0; k <= massimi; ++k)
        ComboFissi->addItem(QString::number(k));
    fissi_ = std::min(fissi_, massimi);
    ComboFissi->setCurrentIndex(fissi_);
    ComboFissi->setEnabled(massimi > 0);
}

void TFormPrincipale::ImpostaFissi(int fissi) {
    fissi_ = std::clamp(fissi, 0, FissiMassimi(Gioco()));
    ComboFissi->setCurrentIndex(fissi_);
    SistemaSelezionato = 0;
    AggiornaSistemi();
}

void TFormPrincipale::ComboFissiChange() {
    ImpostaFissi(ComboFissi->currentIndex());
}

void TFormPrincipale::SviluppaGiocata(TListaColonne& lista) const {
    SviluppaConFissi(PercorsoSistemaSelezionato(), lista, numeriGiocatore_, fissi_);
}

void TFormPrincipale::ImpostaCaselleAdattamento() {
    LabelSug->setText(fileList_.isEmpty() ? QString()
                                          : Traduci(QStringLiteral("Inserire")) + u' ' +
                                                QString::number(numeriSistema_) + u' ' +
                                                Traduci(QStringLiteral("Numeri")));
    // Below 60 numbers rows of 8 boxes, from 60 rows of 10. "Azzera" stands below the right
    // end of the rows: an eighth row of 10 from the top at 40 would reach it, so from 71
    // numbers the rows start under the label and close up, and nine of them (90 numbers) end
    // above the button.
    const bool grandi = numeriSistema_ < 60;
    const bool fitte = numeriSistema_ > 70;
    Caselle->SetTotaleNumeri(std::max(numeriSistema_, 0));
    Caselle->SetNumFisse(fissi_);
    Caselle->SetLarghezzaCella(grandi ? 31 : 26);
    Caselle->SetAltezzaCella(grandi ? 20 : (fitte ? 18 : 19));
    Caselle->SetDistanzaVerticale(grandi ? 5 : (fitte ? 1 : 2));
    Caselle->SetDistanzaOrizzontale(grandi ? 4 : 3);
    Caselle->SetNumeriPerRiga(grandi ? 8 : 10);
    Caselle->move(Caselle->x(), grandi || fitte ? 25 : 40);
}

void TFormPrincipale::SelGridMouseDown(Qt::MouseButton pulsante, Qt::KeyboardModifiers, int x,
                                       int y) {
    if (pulsante != Qt::LeftButton)
        return;
    int c = -1, r = -1;
    if (!SelGrid->MouseToCell({x, y}, c, r))
        return;
    const int p = ScrollBar->value();
    if (p + r > fileList_.size() - 1)
        return;
    if (TagliaSpazi(SelGrid->Cells(c, r)) == QStringLiteral("NV"))
        return;
    SistemaSelezionato = p + r;
    AggiornaSelezione();
    AggiornaCaratteristiche();
}

void TFormPrincipale::ScrollBarChange() {
    AggiornaSelGrid();
}

void TFormPrincipale::ComboPickChange() {
    SistemaSelezionato = 0;
    AggiornaFissi();
    AggiornaSistemi();
}

void TFormPrincipale::BtnSelezionaClick() {
    {
        TFormSelezionaGioco dialogo(this);
        dialogo.exec();
    }
    AggiornaNomeGioco();
    AggiornaCosto(); // the game's price may have changed with the game
}

void TFormPrincipale::BtnAzzeraClick() {
    const TCombinazione vuota(0);
    Caselle->ImpostaCombinazione(vuota);
}

void TFormPrincipale::BtnVisualizzaClick() {
    if (fileList_.isEmpty() || !Caselle->AcquisisceCombinazione(numeriGiocatore_))
        return;
    TFormVisualizzaComb visualizza(this);
    SviluppaGiocata(visualizza.Colonne);
    visualizza.exec();
}

void TFormPrincipale::BtnStampaRidClick() {
    if (fileList_.isEmpty() || !Caselle->AcquisisceCombinazione(numeriGiocatore_))
        return;
    TFormStampaSchedine stampa(this);
    SviluppaGiocata(stampa.Colonne);
    stampa.exec();
    // Without a game the dialog offers the game dialog: the game chosen there is shown here.
    AggiornaNomeGioco();
    AggiornaCosto();
}

void TFormPrincipale::BtnSalvaColClick() {
    if (fileList_.isEmpty() || !Caselle->AcquisisceCombinazione(numeriGiocatore_))
        return;
    TListaColonne lista;
    lista.Inizializza();
    SviluppaGiocata(lista);
    const QString nome = ChiediFileUtente(this, true, Traduci(QStringLiteral("Salva come Txt")),
                                          QStringLiteral("Txt file (*.Txt)"), QStringLiteral("Txt"),
                                          QStringLiteral("Testi"), CartellaProgramma());
    if (nome.isEmpty() || !ConfermaSovrascrittura(this, TitoloApplicazione(), nome))
        return;
    try {
        lista.SalvaComeTesto(nome);
    } catch (const EErroreIO&) {
        Fallito(DaTradurre("Errore Durante la Scrittura del File di Combinazioni"));
    }
}

void TFormPrincipale::BtnSalvaClick() {
    if (fileList_.isEmpty() || !Caselle->AcquisisceCombinazione(numeriGiocatore_))
        return;
    // A play with key numbers is more than the play file holds: it is saved with its
    // combinations, in the file of a play of its own.
    const bool conFissi = fissi_ > 0;
    const QString nome = ChiediFileUtente(this, true, Traduci(QStringLiteral("Salva Sistema")),
                                          conFissi ? QStringLiteral("Tnc file (*.Tnc)")
                                                   : QStringLiteral("Tnm file (*.Tnm)"),
                                          conFissi ? QStringLiteral("Tnc") : QStringLiteral("Tnm"),
                                          QStringLiteral("Giocate"), CartellaSistemi());
    if (nome.isEmpty() || !ConfermaSovrascrittura(this, TitoloApplicazione(), nome))
        return;
    // The title names the play only once it is on disk: a failed save, of a new file or over
    // an old one, leaves the title as it was.
    if (conFissi)
        SalvaGiocataConFissi(nome);
    else
        SalvaRidotto(nome);
    nomeFileGioco_ = nome;
    AggiornaTitolo();
}

void TFormPrincipale::BtnCaricaClick() {
    const QString nome = ChiediFileUtente(
        this, false, Traduci(QStringLiteral("Carica Sistema")),
        QStringLiteral("Tnm, Tnc file (*.Tnm *.Tnc);;Tnm file (*.Tnm);;Tnc file (*.Tnc)"),
        QStringLiteral("Tnm"), QStringLiteral("Giocate"), CartellaSistemi());
    if (nome.isEmpty())
        return;
    // The two kinds of play file by their first bytes, whatever their names end with.
    if (FileGiocataCondizionata(nome))
        CaricaGiocataCondizionata(nome);
    else
        CaricaRidotto(nome);
    nomeFileGioco_ = nome;
    AggiornaTitolo();
}

void TFormPrincipale::SalvaRidotto(const QString& nome) {
    if (SistemaSelezionato < 0 || SistemaSelezionato >= fileList_.size())
        Fallito(DaTradurre("Errore Durante la Scrittura del File"));
    TDatiGioco dati;
    dati.Versione = VersioneProgramma;
    dati.Gioco = ComboPick->currentIndex();
    dati.NomeSistema = fileList_.at(SistemaSelezionato);
    dati.Numeri = numeriGiocatore_;
    // Through a save file: a write that fails leaves an existing play file whole.
    bool scritto = false;
    try {
        QSaveFile file(nome);
        scritto = file.open(QIODevice::WriteOnly) && ScriviDatiGioco(file, dati) &&
                  CompletaSalvataggio(file);
    } catch (const EErroreIO&) {
        scritto = false;
    }
    if (!scritto)
        Fallito(DaTradurre("Errore Durante la Scrittura del File"));
}

void TFormPrincipale::CaricaRidotto(const QString& nome) {
    try {
        QFile file(nome);
        if (!file.open(QIODevice::ReadOnly))
            Fallito(DaTradurre("Errore durante il caricamento del file"));
        qint32 versione = 0, gioco = 0;
        if (!LeggiIntestazioneGioco(file, versione, gioco) || gioco < 0 || gioco > 2)
            Fallito(DaTradurre("Errore durante il caricamento del file"));
        ComboPick->setCurrentIndex(gioco);
        fissi_ = 0; // the play file holds a plain play: its system is of the game itself
        AggiornaFissi();
        SistemaSelezionato = 0;
        AggiornaSistemi();
        QString sistema;
        if (!LeggiNomeSistema(file, sistema) || !numeriGiocatore_.LeggiDaFile(file))
            Fallito(DaTradurre("Errore durante il caricamento del file"));
        Caselle->ImpostaCombinazione(numeriGiocatore_);
        file.close();
        const qsizetype trovato = fileList_.indexOf(sistema);
        SistemaSelezionato = trovato >= 0 ? static_cast<int>(trovato) : 0;
        if (trovato < 0)
            QMessageBox::information(this, TitoloApplicazione(),
                                     Traduci(QStringLiteral("Errore nel file del ridotto")));
        if (SistemaSelezionato >= RigheGriglia)
            ScrollBar->setValue(SistemaSelezionato);
        AggiornaSelezione();
        AggiornaCaratteristiche();
    } catch (const EErroreIO&) { // a short file, or a failure of the disk itself
        Fallito(DaTradurre("Errore durante il caricamento del file"));
    }
}

void TFormPrincipale::BtnstampaElencoClick() {
    // The list as the grid shows it: with key numbers, the smaller game's systems with the keys.
    const TTabellaElenco tabella(
        fileList_, Gioco(), {SelGrid->ColWidths(0), SelGrid->ColWidths(1), SelGrid->ColWidths(2)},
        fissi_);
    std::shared_ptr<TSuperficieStampa> stampante;
    try {
        stampante = CreaStampante ? CreaStampante() : ScegliStampanteDellePagine(this);
    } catch (const EErroreProgramma& errore) {
        throw EErroreIO(
            TestoStampaFallita(Traduci(QStringLiteral("Impossibile Stampare la Tabella")), errore));
    }
    if (!stampante)
        return; // the player cancelled the choice of the printer or of the PDF file
    const TCursoreOccupato occupato;
    StampaElencoSistemi(*stampante, tabella, SelGrid->width());
}

void TFormPrincipale::BtnChiudiClick() {
    accept();
}

void TFormPrincipale::BtnControllaClick() {
    if (fileList_.isEmpty() || !Caselle->AcquisisceCombinazione(numeriGiocatore_))
        return;
    TFormControllaEstrazione controllo(Gioco(), PercorsoSistemaSelezionato(),
                                       fileList_.at(SistemaSelezionato), numeriGiocatore_, this);
    if (fissi_ > 0) {
        TListaColonne lista;
        lista.Inizializza();
        SviluppaGiocata(lista);
        controllo.ImpostaGiocata(
            std::move(lista), fileList_.at(SistemaSelezionato), numeriGiocatore_,
            GaranziaConFissi(fileList_.at(SistemaSelezionato), Gioco(), fissi_), fissi_);
    }
    controllo.exec();
}

void TFormPrincipale::BtnAnalisiClick() {
    if (SistemaSelezionato < 0 || SistemaSelezionato >= fileList_.size() || numeriSistema_ < 1)
        return;
    if (fissi_ > 0) {
        // The system with its keys, developed onto positions: the count needs no numbers of
        // the player's, only which of them are the keys.
        TCombinazione posizioni(static_cast<qint16>(numeriSistema_));
        for (int p = 1; p <= numeriSistema_; ++p)
            posizioni.ImpostaNumero(p, static_cast<qint16>(p));
        TFormAnalisiGiocata analisi(Gioco(), fissi_, fileList_.at(SistemaSelezionato), posizioni,
                                    this);
        SviluppaConFissi(PercorsoSistemaSelezionato(), analisi.Colonne, posizioni, fissi_);
        analisi.exec();
        return;
    }
    TFormAnalisiSistema analisi(PercorsoSistemaSelezionato(), fileList_.at(SistemaSelezionato),
                                numeriSistema_, Gioco(), this);
    analisi.exec();
}

void TFormPrincipale::BtnArchivioClick() {
    const std::unique_ptr<TArchivioEstrazioni> archivio = ApriArchivio(this);
    if (!archivio)
        return;
    TFormArchivio finestra(Gioco(), *archivio, this);
    finestra.exec();
}

void TFormPrincipale::BtnVerificaArchivioClick() {
    if (fileList_.isEmpty() || !Caselle->AcquisisceCombinazione(numeriGiocatore_))
        return;
    const std::unique_ptr<TArchivioEstrazioni> archivio = ApriArchivio(this);
    if (!archivio)
        return;
    const TSchemaSchedina* schema = GestoreSchemi().SchemaCorrente();
    TFormVerificaArchivio verifica(Gioco(), PercorsoSistemaSelezionato(),
                                   fileList_.at(SistemaSelezionato), numeriGiocatore_,
                                   schema ? schema->Nome : QString(), *archivio, this);
    if (fissi_ > 0) { // the play with its keys, not the smaller system alone
        TListaColonne lista;
        lista.Inizializza();
        SviluppaGiocata(lista);
        verifica.ImpostaColonne(std::move(lista));
    }
    verifica.CreaStampante = CreaStampante;
    verifica.exec();
}

void TFormPrincipale::BtnStatisticheClick() {
    const std::unique_ptr<TArchivioEstrazioni> archivio = ApriArchivio(this);
    if (!archivio)
        return;
    TFormStatistiche statistiche(Gioco(), Caselle->TotaleNumeri(), *archivio, this);
    if (statistiche.exec() == QDialog::Accepted)
        ImpostaNumeriScelti(statistiche.Inviati());
}

void TFormPrincipale::ImpostaNumeriScelti(const std::vector<int>& numeri) {
    // What the boxes hold now, by place: the boxes beyond the numbers sent keep it.
    TCombinazione caselle(static_cast<qint16>(Caselle->TotaleNumeri()));
    for (int k = 1; k <= Caselle->TotaleNumeri(); ++k)
        caselle.ImpostaNumero(
            k, static_cast<qint16>(
                   InteroDecimale(RimuoviSpazi(Caselle->Casella(k)->text())).value_or(0)));
    const int inviati = std::min(static_cast<int>(numeri.size()), Caselle->TotaleNumeri());
    for (int k = 1; k <= inviati; ++k)
        caselle.ImpostaNumero(k, static_cast<qint16>(numeri[std::size_t(k - 1)]));
    Caselle->ImpostaCombinazione(caselle);
    if (static_cast<int>(numeri.size()) > Caselle->TotaleNumeri())
        QMessageBox::information(this, TitoloApplicazione(),
                                 Traduci(QStringLiteral("Le caselle sono %1: sono stati inviati i "
                                                        "primi %1 numeri scelti."))
                                     .arg(Caselle->TotaleNumeri()));
}

void TFormPrincipale::ApriCondizioni(TListaColonne& base, const QString& nomeSistema,
                                     const QString& origine, int numeriDelGioco) {
    TPartenzaCondizioni partenza;
    partenza.K = Gioco();
    partenza.Fissi = fissi_;
    partenza.NomeSistema = nomeSistema;
    partenza.Numeri = numeriGiocatore_;
    const TSchemaSchedina* schema = GestoreSchemi().SchemaCorrente();
    partenza.NomeGioco = schema ? schema->Nome : QString();
    if (numeriDelGioco < 1 || numeriDelGioco > 90)
        numeriDelGioco = schema && schema->QuantitaNumeri >= 2 && schema->QuantitaNumeri <= 90
                             ? schema->QuantitaNumeri
                             : 90;
    partenza.NumeriDelGioco = numeriDelGioco;
    partenza.Origine = origine;
    TFormCondizioni condizioni(partenza, this);
    condizioni.CreaStampante = CreaStampante;
    condizioni.Base.Scambia(base);
    base.Svuota();
    TCondizioni ultime = condizioni_;
    ultime.NumeriDelGioco = partenza.NumeriDelGioco;
    condizioni.ImpostaCondizioni(ultime);
    condizioni.exec();
    condizioni_ = condizioni.CondizioniDaRicordare();
    // Its print may have had the game described and chosen: it is shown here too.
    AggiornaNomeGioco();
    AggiornaCosto();
}

void TFormPrincipale::BtnCondizioniClick() {
    if (fileList_.isEmpty() || !Caselle->AcquisisceCombinazione(numeriGiocatore_))
        return;
    TListaColonne base;
    base.Inizializza();
    SviluppaGiocata(base);
    ApriCondizioni(base, fileList_.at(SistemaSelezionato), QString());
}

void TFormPrincipale::SalvaGiocataConFissi(const QString& nome) {
    if (SistemaSelezionato < 0 || SistemaSelezionato >= fileList_.size())
        Fallito(DaTradurre("Errore Durante la Scrittura del File"));
    TListaColonne colonne;
    colonne.Inizializza();
    SviluppaGiocata(colonne);
    TGiocataCondizionata giocata;
    giocata.K = Gioco();
    giocata.Fissi = fissi_;
    giocata.NomeSistema = fileList_.at(SistemaSelezionato);
    giocata.Numeri = numeriGiocatore_;
    if (!SalvaFileGiocataCondizionata(nome, giocata, colonne))
        Fallito(DaTradurre("Errore Durante la Scrittura del File"));
}

void TFormPrincipale::CaricaGiocataCondizionata(const QString& nome) {
    TGiocataCondizionata giocata;
    TListaColonne salvate;
    salvate.Inizializza();
    CaricaFileGiocataCondizionata(nome, giocata, salvate);

    // The window takes the play's game, keys, system and numbers.
    ComboPick->setCurrentIndex(giocata.K - 5);
    AggiornaFissi();
    fissi_ = giocata.Fissi;
    ComboFissi->setCurrentIndex(fissi_);
    SistemaSelezionato = 0;
    AggiornaSistemi();
    numeriGiocatore_ = giocata.Numeri;
    Caselle->ImpostaCombinazione(numeriGiocatore_);
    const qsizetype trovato = fileList_.indexOf(giocata.NomeSistema);
    SistemaSelezionato = trovato >= 0 ? static_cast<int>(trovato) : 0;
    if (SistemaSelezionato >= RigheGriglia)
        ScrollBar->setValue(SistemaSelezionato);
    AggiornaSelezione();
    AggiornaCaratteristiche();
    condizioni_ = giocata.Condizioni;
    nomeFileGioco_ = nome;
    AggiornaTitolo();

    // The system developed again gives the saved play when the catalogue still holds it as it
    // was: the conditions then work on the whole system. Otherwise they work on the saved
    // combinations, which stay the play.
    TListaColonne sviluppate;
    sviluppate.Inizializza();
    bool uguale = false;
    if (trovato >= 0 && numeriSistema_ == numeriGiocatore_.PostiInUso()) {
        try {
            SviluppaGiocata(sviluppate);
            TListaColonne condizionate;
            condizionate.Inizializza();
            ApplicaCondizioni(sviluppate, giocata.Condizioni, &condizionate);
            uguale = condizionate.Conteggio() == salvate.Conteggio();
            for (const TNodoColonna *a = condizionate.Testa(), *b = salvate.Testa();
                 uguale && a && b; a = a->Successivo, b = b->Successivo)
                uguale = a->Colonna == b->Colonna;
        } catch (const EErroreProgramma&) {
            uguale = false;
        }
    }
    if (uguale && giocata.Condizioni.Nessuna())
        return; // the window holds the play as it was saved
    // The saved combinations keep the name of the system they came from, whichever the window
    // now shows, and the low numbers of the game they were saved under.
    const int numeriDelGioco = giocata.Condizioni.NumeriDelGioco;
    if (uguale)
        ApriCondizioni(sviluppate, giocata.NomeSistema, QString(), numeriDelGioco);
    else
        ApriCondizioni(
            salvate, giocata.NomeSistema,
            Traduci(QStringLiteral("Le combinazioni sono quelle della giocata salvata.")),
            numeriDelGioco);
}

void TFormPrincipale::MostraSistema(const QString& voce, int K) {
    // Game K's own catalogue, without key numbers, which would list the systems of another.
    if (ComboPick->currentIndex() != K - 5) {
        ComboPick->setCurrentIndex(K - 5);
        AggiornaFissi();
    }
    ImpostaFissi(0);
    const qsizetype trovato = fileList_.indexOf(voce);
    if (trovato < 0)
        return;
    SistemaSelezionato = static_cast<int>(trovato);
    if (SistemaSelezionato < ScrollBar->value() ||
        SistemaSelezionato > ScrollBar->value() + RigheGriglia - 1)
        ScrollBar->setValue(SistemaSelezionato);
    AggiornaSelezione();
    AggiornaCaratteristiche();
}

void TFormPrincipale::BtnCreaSistemaClick() {
    TFormCreaSistema crea(Gioco(), this);
    crea.exec();
    if (!crea.Salvato().isEmpty())
        MostraSistema(crea.Salvato(), crea.GiocoSalvato());
}

void TFormPrincipale::BtnImportaSistemaClick() {
    const QString nome = ChiediFileUtente(
        this, false, Traduci(QStringLiteral("Importa Sistema")),
        Traduci(QStringLiteral("Sistemi in testo (*.txt *.Txt *.csv);;Tutti i file (*)")),
        QStringLiteral("txt"), QStringLiteral("Sistemi"), CartellaProgramma());
    if (nome.isEmpty())
        return;
    TFormVerificaSistema importa(nome, this);
    importa.exec();
    if (!importa.Salvato().isEmpty())
        MostraSistema(importa.Salvato(), importa.GiocoSalvato());
}

void TFormPrincipale::BtnVerificaSistemaClick() {
    if (SistemaSelezionato < 0 || SistemaSelezionato >= fileList_.size() || numeriSistema_ < 1)
        return;
    TFormVerificaSistema verifica(fileList_.at(SistemaSelezionato), GiocoSistemi(), this);
    verifica.exec();
    if (verifica.Eliminato())
        AggiornaDopoEliminazione();
}

void TFormPrincipale::EliminaSistemaSelezionato() {
    if (SistemaSelezionato < 0 || SistemaSelezionato >= fileList_.size())
        return;
    const QString voce = fileList_.at(SistemaSelezionato);
    if (!VocePersonale(voce))
        return;
    if (!EliminaDalCatalogoPersonale(this, voce, GiocoSistemi()))
        return;
    AggiornaDopoEliminazione();
}

void TFormPrincipale::AggiornaDopoEliminazione() {
    // The system before the one removed stays selected, or the first.
    SistemaSelezionato = std::max(0, SistemaSelezionato - 1);
    AggiornaSistemi();
}

void TFormPrincipale::BtnHelpClick() {
    TFinestraAiuto::Mostra(this, ArgomentoAiuto);
}
