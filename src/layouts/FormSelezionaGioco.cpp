#include "FormSelezionaGioco.h"

#include "FormEditSchema.h"
#include "FormPrezzo.h"
#include "GestoreSchemi.h"
#include "finestre/FinestraAiuto.h"
#include "finestre/GuardiaComandi.h"
#include "base/Lingua.h"
#include "controls/Costruttori.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QShowEvent>

TFormSelezionaGioco::TFormSelezionaGioco(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormSelezionaGioco"));
    setFixedSize(404, 270);
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    setWindowTitle(Traduci(QStringLiteral("Seleziona Gioco")));

    QFrame* sopra = Pannello(this, "PanelSopra", {2, 2, 400, 217});
    ListBox = Crea<QListWidget>(sopra, "ListBox", {8, 8, 250, 201});
    ListBox->setFont(Carattere(QStringLiteral("MS Sans Serif"), 13));
    ListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    ListBox->setUniformItemSizes(true);
    aggiungi = Pulsante(sopra, "aggiungi", {268, 8, 124, 29}, QStyle::SP_FileDialogNewFolder);
    Modifica = Pulsante(sopra, "Modifica", {268, 94, 124, 29}, QStyle::SP_FileDialogDetailedView);
    BtnPrezzo = Pulsante(sopra, "BtnPrezzo", {268, 137, 124, 29}, QStyle::SP_FileDialogInfoView);
    Cancella = Pulsante(sopra, "Cancella", {268, 180, 124, 29}, QStyle::SP_TrashIcon);

    QFrame* sotto = Pannello(this, "PanelSotto", {2, 222, 400, 46});
    BtnSeleziona = Pulsante(sotto, "BtnSeleziona", {8, 8, 90, 29}, QStyle::SP_DialogOkButton);
    BtnSeleziona->setDefault(true);
    BtnChiudi = Pulsante(sotto, "BtnChiudi", {106, 8, 90, 29}, QStyle::SP_DialogCloseButton);
    CancelBtn = Pulsante(sotto, "CancelBtn", {204, 8, 90, 29}, QStyle::SP_DialogCancelButton);
    HelpBtn = Pulsante(sotto, "HelpBtn", {302, 8, 90, 29}, QStyle::SP_DialogHelpButton);

    aggiungi->setText(Traduci(QStringLiteral("Nuovo Gioco")));
    Modifica->setText(Traduci(QStringLiteral("Modifica")));
    Cancella->setText(Traduci(QStringLiteral("Cancella")));
    BtnPrezzo->setText(Traduci(QStringLiteral("Prezzo...")));
    BtnSeleziona->setText(Traduci(QStringLiteral("Seleziona")));
    BtnChiudi->setText(Traduci(QStringLiteral("Chiudi")));
    CancelBtn->setText(Traduci(QStringLiteral("Annulla")));
    HelpBtn->setText(Traduci(QStringLiteral("Aiuto")));

    connect(ListBox, &QListWidget::itemSelectionChanged, this, &TFormSelezionaGioco::Checkenabled);
    CollegaComando(aggiungi, this, [this] { aggiungiClick(); });
    CollegaComando(Modifica, this, [this] { ModificaClick(); });
    CollegaComando(Cancella, this, [this] { CancellaClick(); });
    CollegaComando(BtnPrezzo, this, [this] { BtnPrezzoClick(); });
    CollegaComando(BtnSeleziona, this, [this] { BtnSelezionaClick(); });
    CollegaComando(BtnChiudi, this, [this] { BtnChiudiClick(); });
    CollegaComando(CancelBtn, this, [this] { CancelBtnClick(); });
    CollegaAiuto(this, HelpBtn, ArgomentoAiuto);
}

void TFormSelezionaGioco::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous())
        Aggiorna();
}

void TFormSelezionaGioco::keyPressEvent(QKeyEvent* evento) {
    // Escape is "Annulla": it reloads the store. The close box only closes.
    if (evento->matches(QKeySequence::Cancel)) {
        EseguiComando(this, [this] { CancelBtnClick(); });
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TFormSelezionaGioco::Aggiorna() {
    const TGestoreSchemiSchedine& gestore = GestoreSchemi();
    ListBox->clear();
    for (const auto& schema : gestore.Schemi)
        ListBox->addItem(schema->Nome);
    if (gestore.Corrente >= 0 && static_cast<std::size_t>(gestore.Corrente) < gestore.Schemi.size())
        ListBox->setCurrentRow(gestore.Corrente);
    else
        ListBox->setCurrentRow(-1);
    Checkenabled();
}

int TFormSelezionaGioco::Selezionato() const {
    int scelto = -1;
    for (int i = 0; i < ListBox->count(); ++i)
        if (ListBox->item(i)->isSelected())
            scelto = i;
    return scelto;
}

void TFormSelezionaGioco::Checkenabled() {
    Cancella->setEnabled(Selezionato() >= 0);
    Modifica->setEnabled(Cancella->isEnabled());
    BtnSeleziona->setEnabled(Modifica->isEnabled());
    BtnPrezzo->setEnabled(Modifica->isEnabled());
}

void TFormSelezionaGioco::BtnPrezzoClick() {
    const int scelto = Selezionato();
    if (scelto < 0)
        return;
    TFormPrezzo prezzo(GestoreSchemi().Schemi[static_cast<std::size_t>(scelto)]->Nome, this);
    prezzo.exec();
}

void TFormSelezionaGioco::aggiungiClick() {
    TFormEditSchema procedura(this);
    procedura.exec();
    if (procedura.Confermato) {
        TGestoreSchemiSchedine& gestore = GestoreSchemi();
        auto schema = std::make_unique<TSchemaSchedina>();
        schema->Copia(procedura.Schema());
        gestore.Schemi.push_back(std::move(schema));
        gestore.Corrente = static_cast<qint32>(gestore.Schemi.size() - 1);
    }
    Aggiorna();
}

void TFormSelezionaGioco::ModificaClick() {
    const int scelto = Selezionato();
    if (scelto < 0)
        return;
    TSchemaSchedina& schema = *GestoreSchemi().Schemi[static_cast<std::size_t>(scelto)];
    TFormEditSchema procedura(this);
    procedura.Schema().Copia(schema);
    procedura.exec();
    if (procedura.Confermato) {
        schema.Copia(procedura.Schema());
        Aggiorna();
    }
}

void TFormSelezionaGioco::CancellaClick() {
    const int scelto = Selezionato();
    if (scelto < 0)
        return;
    auto& schemi = GestoreSchemi().Schemi;
    schemi.erase(schemi.begin() + scelto); // Corrente keeps its value
    Aggiorna();
}

void TFormSelezionaGioco::BtnSelezionaClick() {
    const int scelto = Selezionato();
    if (scelto < 0)
        return;
    GestoreSchemi().Corrente = scelto;
    GestoreSchemi().Salva(FileSchemi()); // a failure shows its message; the dialog closes
    accept();
}

void TFormSelezionaGioco::BtnChiudiClick() {
    GestoreSchemi().Salva(FileSchemi());
    accept();
}

void TFormSelezionaGioco::CancelBtnClick() {
    GestoreSchemi().Carica(FileSchemi());
    reject();
}
