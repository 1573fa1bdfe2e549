#include "FormArchivio.h"

#include "ArchivioFinestre.h"
#include "FormEstrazione.h"
#include "FormImportaEstrazioni.h"
#include "base/Avvisi.h"
#include "base/Blocchi.h"
#include "base/CartelleUtente.h"
#include "base/Impostazioni.h"
#include "base/Lingua.h"
#include "controls/ChiediFile.h"
#include "controls/Costruttori.h"
#include "finestre/FinestraAiuto.h"
#include "finestre/GuardiaComandi.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QSaveFile>
#include <QScrollBar>
#include <QTableWidget>

namespace {

// A file of draws larger than this is not a file of draws (a century and a half of draws of
// every wheel of a game takes a few megabytes).
constexpr qint64 MassimoFile = 16 * 1024 * 1024;
const QString FiltroEstrazioni = QStringLiteral("Estrazioni (*.csv *.txt);;* (*)");

QTableWidgetItem* Voce(const QString& testo) {
    auto* voce = new QTableWidgetItem(testo);
    voce->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return voce;
}

// The row of the draw of a date among those shown; -1 when it is not shown.
int RigaDellaData(const std::vector<TEstrazione>& mostrate, QDate data) {
    for (std::size_t r = 0; r < mostrate.size(); ++r)
        if (mostrate[r].Data == data)
            return static_cast<int>(r);
    return -1;
}

} // namespace

TFormArchivio::TFormArchivio(int K, TArchivioEstrazioni& archivio, QWidget* parent)
    : QDialog(parent), archivio_(archivio) {
    setObjectName(QStringLiteral("FormArchivio"));
    setFixedSize(660, 480);
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    setWindowTitle(Traduci(QStringLiteral("Archivio Estrazioni")));

    Crea<QLabel>(this, "LabelTipo", {10, 12, 90, 20})
        ->setText(Traduci(QStringLiteral("Tipo di sistemi")));
    ComboTipo = Crea<QComboBox>(this, "ComboTipo", {100, 10, 100, 24});
    ComboTipo->addItems({Traduci(QStringLiteral("Pick 5")), Traduci(QStringLiteral("Pick 6")),
                         Traduci(QStringLiteral("Pick 7"))});
    ComboTipo->setCurrentIndex(std::clamp(K - 5, 0, 2));
    Crea<QLabel>(this, "LabelDal", {214, 12, 30, 20})->setText(Traduci(QStringLiteral("Dal")));
    DataDal = CampoData(this, "DataDal", {244, 10, 110, 24});
    Crea<QLabel>(this, "LabelAl", {364, 12, 24, 20})->setText(Traduci(QStringLiteral("al")));
    DataAl = CampoData(this, "DataAl", {388, 10, 110, 24});

    Tabella = Crea<QTableWidget>(this, "Tabella", {10, 44, 488, 400});
    Tabella->setColumnCount(4);
    Tabella->setHorizontalHeaderLabels(
        {Traduci(QStringLiteral("Data")), Traduci(QStringLiteral("Concorso")),
         Traduci(QStringLiteral("Numeri")), Traduci(QStringLiteral("Extra"))});
    Tabella->verticalHeader()->hide();
    Tabella->verticalHeader()->setDefaultSectionSize(18);
    Tabella->setSelectionBehavior(QAbstractItemView::SelectRows);
    Tabella->setSelectionMode(QAbstractItemView::SingleSelection);
    Tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabella->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Tabella->horizontalHeader()->setMinimumSectionSize(40);
    Tabella->setColumnWidth(0, 96);
    Tabella->setColumnWidth(1, 76);
    Tabella->setColumnWidth(2, 220);
    Tabella->horizontalHeader()->setStretchLastSection(true);
    Tabella->setFont(Carattere(QStringLiteral("Courier New"), 12));
    LabelConteggio = Crea<QLabel>(this, "LabelConteggio", {10, 450, 488, 20});

    auto* BtnImporta =
        Pulsante(this, "BtnImporta", {510, 44, 140, 29}, QStyle::SP_DialogOpenButton);
    BtnImporta->setText(Traduci(QStringLiteral("Importa Estrazioni...")));
    auto* BtnEsporta =
        Pulsante(this, "BtnEsporta", {510, 78, 140, 29}, QStyle::SP_DialogSaveButton);
    BtnEsporta->setText(Traduci(QStringLiteral("Esporta...")));
    auto* BtnAggiungi = Pulsante(this, "BtnAggiungi", {510, 132, 140, 29}, QStyle::SP_FileIcon);
    BtnAggiungi->setText(Traduci(QStringLiteral("Aggiungi...")));
    BtnCorreggi =
        Pulsante(this, "BtnCorreggi", {510, 166, 140, 29}, QStyle::SP_FileDialogDetailedView);
    BtnCorreggi->setText(Traduci(QStringLiteral("Correggi...")));
    BtnCancella = Pulsante(this, "BtnCancella", {510, 200, 140, 29}, QStyle::SP_TrashIcon);
    BtnCancella->setText(Traduci(QStringLiteral("Cancella")));
    auto* BtnChiudi =
        Pulsante(this, "BtnChiudi", {510, 380, 140, 29}, QStyle::SP_DialogCloseButton);
    BtnChiudi->setText(Traduci(QStringLiteral("Chiudi")));
    auto* HelpBtn = Pulsante(this, "HelpBtn", {510, 414, 140, 29}, QStyle::SP_DialogHelpButton);
    HelpBtn->setText(Traduci(QStringLiteral("Aiuto")));

    connect(ComboTipo, &QComboBox::activated, this, [this] {
        EseguiComando(this, [this] {
            ImpostaIntervallo();
            AggiornaGriglia();
        });
    });
    for (QDateEdit* campo : {DataDal, DataAl})
        connect(campo, &QDateEdit::dateChanged, this,
                [this] { EseguiComando(this, [this] { AggiornaGriglia(); }); });
    connect(Tabella, &QTableWidget::itemSelectionChanged, this, [this] {
        BtnCorreggi->setEnabled(Selezionata() != nullptr);
        BtnCancella->setEnabled(Selezionata() != nullptr);
    });
    connect(Tabella, &QTableWidget::cellDoubleClicked, this,
            [this] { EseguiComando(this, [this] { BtnCorreggiClick(); }); });
    CollegaComando(BtnImporta, this, [this] { BtnImportaClick(); });
    CollegaComando(BtnEsporta, this, [this] { BtnEsportaClick(); });
    CollegaComando(BtnAggiungi, this, [this] { BtnAggiungiClick(); });
    CollegaComando(BtnCorreggi, this, [this] { BtnCorreggiClick(); });
    CollegaComando(BtnCancella, this, [this] { BtnCancellaClick(); });
    connect(BtnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    CollegaAiuto(this, HelpBtn, ArgomentoAiutoArchivio);

    ImpostaIntervallo();
    AggiornaGriglia();
}

int TFormArchivio::Gioco() const {
    return ComboTipo->currentIndex() + 5;
}

void TFormArchivio::ImpostaIntervallo() {
    const QDate prima = archivio_.PrimaData(Gioco()), ultima = archivio_.UltimaData(Gioco());
    const QSignalBlocker fermaDal(DataDal), fermaAl(DataAl);
    DataDal->setDate(prima.isValid() ? prima : QDate::currentDate().addYears(-1));
    DataAl->setDate(ultima.isValid() ? std::max(ultima, QDate::currentDate())
                                     : QDate::currentDate());
}

void TFormArchivio::AggiornaGriglia() {
    mostrate_ = archivio_.Estrazioni(Gioco(), DataDal->date(), DataAl->date());
    std::reverse(mostrate_.begin(), mostrate_.end());
    Tabella->clearContents();
    Tabella->setRowCount(static_cast<int>(mostrate_.size()));
    for (int r = 0; r < static_cast<int>(mostrate_.size()); ++r) {
        const TEstrazione& e = mostrate_[std::size_t(r)];
        Tabella->setItem(r, 0, Voce(e.Data.toString(QStringLiteral("dd/MM/yyyy"))));
        Tabella->setItem(r, 1, Voce(e.NumeroAnno ? QString::number(e.NumeroAnno) : QString()));
        QString numeri;
        for (int k = 0; k < e.Quanti; ++k)
            numeri += QString::number(e.Numeri[std::size_t(k)]).rightJustified(2) + u' ';
        Tabella->setItem(r, 2, Voce(numeri));
        Tabella->setItem(r, 3, Voce(e.Extra ? QString::number(e.Extra) : QString()));
    }
    const QLocale locale = LocaleEdizione();
    LabelConteggio->setText(
        Traduci(QStringLiteral("%1 estrazioni nell'archivio, %2 nelle date scelte"))
            .arg(locale.toString(archivio_.Conta(Gioco())),
                 locale.toString(qint64(mostrate_.size()))));
    BtnCorreggi->setEnabled(false);
    BtnCancella->setEnabled(false);
}

const TEstrazione* TFormArchivio::Selezionata() const {
    const QList<QTableWidgetItem*> scelte = Tabella->selectedItems();
    if (scelte.isEmpty())
        return nullptr;
    const int r = scelte.constFirst()->row();
    return r >= 0 && r < static_cast<int>(mostrate_.size()) ? &mostrate_[std::size_t(r)] : nullptr;
}

void TFormArchivio::BtnImportaClick() {
    const QString file = ChiediFileUtente(
        this, false, Traduci(QStringLiteral("Importa Estrazioni")), FiltroEstrazioni, QString(),
        QStringLiteral("Estrazioni"), CartellaDatiUtente());
    if (file.isEmpty())
        return;
    ImportaDa(file);
}

void TFormArchivio::ImportaDa(const QString& file) {
    QFile ingresso(file);
    if (!ingresso.open(QIODevice::ReadOnly))
        throw EErroreIO(Traduci(QStringLiteral("Errore durante il caricamento del file")) + u'.');
    if (ingresso.size() > MassimoFile)
        throw EErroreIO(Traduci(QStringLiteral(
                            "Il file è troppo grande per essere un archivio di estrazioni")) +
                        u'.');
    std::unique_ptr<TFormImportaEstrazioni> importa;
    {
        const TCursoreOccupato occupato; // reading and checking every line
        const QByteArray contenuto = ingresso.readAll();
        if (ingresso.error() != QFileDevice::NoError)
            throw EErroreIO(Traduci(QStringLiteral("Errore durante il caricamento del file")) +
                            u'.');
        importa =
            std::make_unique<TFormImportaEstrazioni>(file, contenuto, Gioco(), archivio_, this);
    }
    importa->exec();
    importa.reset();
    ImpostaIntervallo();
    AggiornaGriglia();
}

void TFormArchivio::BtnEsportaClick() {
    const QString file = ChiediFileUtente(
        this, true, Traduci(QStringLiteral("Esporta...")), QStringLiteral("Estrazioni (*.csv)"),
        QStringLiteral("csv"), QStringLiteral("Estrazioni"), CartellaDatiUtente());
    if (file.isEmpty())
        return;
    if (!ConfermaSovrascrittura(this, TitoloApplicazione(), file))
        return;
    EsportaIn(file);
}

void TFormArchivio::EsportaIn(const QString& file) const {
    // The draws shown, oldest first, as the import reads them back.
    std::vector<TEstrazione> estrazioni(mostrate_.rbegin(), mostrate_.rend());
    const QByteArray testo = TestoCsvEstrazioni(estrazioni, Gioco());
    bool scritto = false;
    try {
        QSaveFile uscita(file);
        scritto = uscita.open(QIODevice::WriteOnly) &&
                  ScriviBlocco(uscita, testo.constData(), static_cast<int>(testo.size())) &&
                  CompletaSalvataggio(uscita);
    } catch (const EErroreIO&) {
        scritto = false;
    }
    if (!scritto)
        throw EErroreIO(Traduci(QStringLiteral("Errore Durante la Scrittura del File")) + u'.');
}

void TFormArchivio::ScegliRiga(int riga) {
    if (riga < 0 || riga >= Tabella->rowCount())
        return;
    Tabella->selectRow(riga);
    Tabella->scrollToItem(Tabella->item(riga, 0));
}

void TFormArchivio::BtnAggiungiClick() {
    TEstrazione nuova;
    nuova.Data = QDate::currentDate();
    TFormEstrazione dialogo(Gioco(), nuova, this);
    dialogo.Registra = [this](const TEstrazione& e) { archivio_.Aggiungi(Gioco(), e); };
    if (dialogo.exec() != QDialog::Accepted)
        return;
    ImpostaIntervallo();
    AggiornaGriglia();
    ScegliRiga(RigaDellaData(mostrate_, dialogo.Estrazione().Data));
}

void TFormArchivio::BtnCorreggiClick() {
    const TEstrazione* scelta = Selezionata();
    if (!scelta)
        return;
    const TEstrazione vecchia = *scelta;
    TFormEstrazione dialogo(Gioco(), vecchia, this);
    dialogo.Registra = [this, &vecchia](const TEstrazione& e) {
        archivio_.Correggi(Gioco(), vecchia.Data, e);
    };
    if (dialogo.exec() != QDialog::Accepted)
        return;
    AggiornaGriglia();
    ScegliRiga(RigaDellaData(mostrate_, dialogo.Estrazione().Data));
}

void TFormArchivio::BtnCancellaClick() {
    const TEstrazione* scelta = Selezionata();
    if (!scelta)
        return;
    const TEstrazione vecchia = *scelta;
    const int riga = static_cast<int>(scelta - mostrate_.data());
    if (QMessageBox::question(this, TitoloApplicazione(),
                              Traduci(QStringLiteral("Cancellare l'estrazione del %1?"))
                                  .arg(vecchia.Data.toString(QStringLiteral("dd/MM/yyyy"))),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return;
    archivio_.Cancella(Gioco(), vecchia.Data);
    // The grid stays where it was, the next older draw chosen in the place of the one deleted.
    const int posto = Tabella->verticalScrollBar()->value();
    AggiornaGriglia();
    Tabella->verticalScrollBar()->setValue(posto);
    ScegliRiga(std::min(riga, Tabella->rowCount() - 1));
}
