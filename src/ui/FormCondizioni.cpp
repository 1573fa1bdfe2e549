#include "FormCondizioni.h"

#include "FormControllaEstrazione.h"
#include "FormGruppo.h"
#include "FormVisualizzaComb.h"
#include "PannelloAnalisi.h"
#include "base/Ambiente.h"
#include "base/Blocchi.h"
#include "base/ErroreProgramma.h"
#include "base/Impostazioni.h"
#include "base/Lingua.h"
#include "controls/ChiediFile.h"
#include "controls/Costruttori.h"
#include "finestre/FinestraAiuto.h"
#include "finestre/GuardiaComandi.h"
#include "finestre/IconaStampante.h"
#include "printing/FormStampaSchedine.h"
#include "systems/Catalogo.h"
#include "systems/CostoGiocata.h"
#include "systems/GiocataCondizionata.h"
#include "systems/NumeriFissi.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QShowEvent>
#include <QSpinBox>
#include <QTableWidget>

namespace {

// The row of a condition: a check box with its text, then "da" and "a", or "al più".
constexpr int AltezzaRiga = 31;

} // namespace

TFormCondizioni::TFormCondizioni(const TPartenzaCondizioni& partenza, QWidget* parent)
    : QDialog(parent), partenza_(partenza) {
    setObjectName(QStringLiteral("FormCondizioni"));
    setFixedSize(700, 590);
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    setWindowTitle(Traduci(QStringLiteral("Condizioni")) +
                   (partenza_.NomeSistema.isEmpty()
                        ? QString()
                        : QStringLiteral(" - ") + partenza_.NomeSistema));
    Base.Inizializza();
    condizionate_.Inizializza();
    prezzo_ = PrezzoCombinazione(partenza_.NomeGioco);

    LabelGiocata = Crea<QLabel>(this, "LabelGiocata", {10, 6, 680, 30});
    LabelGiocata->setWordWrap(true);

    auto* GroupCondizioni = Crea<QGroupBox>(this, "GroupCondizioni", {10, 38, 370, 222});
    GroupCondizioni->setTitle(Traduci(QStringLiteral("Condizioni su ogni combinazione")));
    const int K = partenza_.K;
    Somma = CreaRiga(GroupCondizioni, 0, "Somma", Traduci(QStringLiteral("Somma dei numeri")), true,
                     TCondizioni::SommaMassima);
    Dispari =
        CreaRiga(GroupCondizioni, 1, "Dispari", Traduci(QStringLiteral("Numeri dispari")), true, K);
    Bassi = CreaRiga(GroupCondizioni, 2, "Bassi",
                     Traduci(QStringLiteral("Numeri bassi")) +
                         QStringLiteral(" (1-%1)").arg(std::max(partenza_.NumeriDelGioco / 2, 1)),
                     true, K);
    Consecutivi = CreaRiga(GroupCondizioni, 3, "Consecutivi",
                           Traduci(QStringLiteral("Numeri consecutivi di fila")), true, K);
    PerDecina = CreaRiga(GroupCondizioni, 4, "Decina",
                         Traduci(QStringLiteral("Numeri della stessa decina")), false, K);
    StessaFinale = CreaRiga(GroupCondizioni, 5, "Finale",
                            Traduci(QStringLiteral("Numeri con la stessa finale")), false, K);

    auto* GroupGruppi = Crea<QGroupBox>(this, "GroupGruppi", {390, 38, 300, 222});
    GroupGruppi->setTitle(Traduci(QStringLiteral("Gruppi di numeri")));
    TabellaGruppi = Crea<QTableWidget>(GroupGruppi, "TabellaGruppi", {8, 20, 284, 160});
    TabellaGruppi->setColumnCount(4);
    TabellaGruppi->setHorizontalHeaderLabels(
        {Traduci(QStringLiteral("Nome")), Traduci(QStringLiteral("Numeri")),
         Traduci(QStringLiteral("da")), Traduci(QStringLiteral("a"))});
    TabellaGruppi->verticalHeader()->hide();
    TabellaGruppi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TabellaGruppi->setSelectionBehavior(QAbstractItemView::SelectRows);
    TabellaGruppi->setSelectionMode(QAbstractItemView::SingleSelection);
    // The numbers take what the name and the two counts leave.
    TabellaGruppi->setColumnWidth(0, 74);
    TabellaGruppi->setColumnWidth(2, 36);
    TabellaGruppi->setColumnWidth(3, 36);
    TabellaGruppi->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    TabellaGruppi->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TabellaGruppi->verticalHeader()->setDefaultSectionSize(20);
    BtnAggiungiGruppo = Pulsante(GroupGruppi, "BtnAggiungiGruppo", {8, 186, 90, 29},
                                 QStyle::SP_FileDialogNewFolder);
    BtnAggiungiGruppo->setText(Traduci(QStringLiteral("Aggiungi...")));
    BtnModificaGruppo = Pulsante(GroupGruppi, "BtnModificaGruppo", {104, 186, 90, 29},
                                 QStyle::SP_FileDialogDetailedView);
    BtnModificaGruppo->setText(Traduci(QStringLiteral("Modifica...")));
    BtnRimuoviGruppo =
        Pulsante(GroupGruppi, "BtnRimuoviGruppo", {200, 186, 92, 29}, QStyle::SP_TrashIcon);
    BtnRimuoviGruppo->setText(Traduci(QStringLiteral("Rimuovi")));

    LabelPrima = Crea<QLabel>(this, "LabelPrima", {10, 266, 330, 20});
    LabelDopo = Crea<QLabel>(this, "LabelDopo", {350, 266, 340, 20});
    LabelDopo->setFont(Carattere(QStringLiteral("MS Sans Serif"), 11, true));

    auto* GroupAnalisi = Crea<QGroupBox>(this, "GroupAnalisi", {10, 290, 680, 252});
    GroupAnalisi->setTitle(Traduci(QStringLiteral("Che cosa dà la giocata condizionata")));
    BtnCalcola = Pulsante(GroupAnalisi, "BtnCalcola", {8, 20, 100, 29}, QStyle::SP_MediaPlay);
    BtnCalcola->setText(Traduci(QStringLiteral("Calcola")));
    Analisi = new TPannelloAnalisi(GroupAnalisi);
    Analisi->setGeometry(116, 20, 556, 224);

    const int yb = 552;
    BtnVisualizza =
        Pulsante(this, "BtnVisualizza", {10, yb, 84, 29}, QStyle::SP_FileDialogContentsView);
    BtnVisualizza->setText(Traduci(QStringLiteral("Visualizza")));
    BtnStampa = Pulsante(this, "BtnStampa", {98, yb, 84, 29}, QStyle::SP_DialogSaveButton);
    BtnStampa->setIcon(IconaStampante());
    BtnStampa->setText(Traduci(QStringLiteral("Stampa...")));
    BtnSalvaTxt = Pulsante(this, "BtnSalvaTxt", {186, yb, 100, 29}, QStyle::SP_FileIcon);
    BtnSalvaTxt->setText(Traduci(QStringLiteral("Salva come Txt")));
    BtnControlla = Pulsante(this, "BtnControlla", {290, yb, 122, 29}, QStyle::SP_DialogApplyButton);
    BtnControlla->setText(Traduci(QStringLiteral("Controlla Estrazione")));
    BtnSalvaGiocata =
        Pulsante(this, "BtnSalvaGiocata", {416, yb, 100, 29}, QStyle::SP_DialogSaveButton);
    BtnSalvaGiocata->setText(Traduci(QStringLiteral("Salva Giocata")));
    auto* BtnChiudi = Pulsante(this, "BtnChiudi", {520, yb, 82, 29}, QStyle::SP_DialogCloseButton);
    BtnChiudi->setText(Traduci(QStringLiteral("Chiudi")));
    auto* HelpBtn = Pulsante(this, "HelpBtn", {606, yb, 84, 29}, QStyle::SP_DialogHelpButton);
    HelpBtn->setText(Traduci(QStringLiteral("Aiuto")));

    for (TRigaCondizione* riga :
         {&Somma, &Dispari, &Bassi, &Consecutivi, &PerDecina, &StessaFinale}) {
        connect(riga->Check, &QCheckBox::toggled, this, [this] { Aggiorna(); });
        if (riga->Minimo)
            connect(riga->Minimo, &QSpinBox::valueChanged, this, [this] { Aggiorna(); });
        connect(riga->Massimo, &QSpinBox::valueChanged, this, [this] { Aggiorna(); });
    }
    connect(TabellaGruppi, &QTableWidget::itemSelectionChanged, this,
            &TFormCondizioni::Checkenabled);
    connect(TabellaGruppi, &QTableWidget::cellDoubleClicked, this,
            [this] { EseguiComando(this, [this] { BtnModificaGruppoClick(); }); });
    CollegaComando(BtnAggiungiGruppo, this, [this] { BtnAggiungiGruppoClick(); });
    CollegaComando(BtnModificaGruppo, this, [this] { BtnModificaGruppoClick(); });
    CollegaComando(BtnRimuoviGruppo, this, [this] { BtnRimuoviGruppoClick(); });
    CollegaComando(BtnCalcola, this, [this] { Calcola(); });
    CollegaComando(BtnVisualizza, this, [this] { BtnVisualizzaClick(); });
    CollegaComando(BtnStampa, this, [this] { BtnStampaClick(); });
    CollegaComando(BtnSalvaTxt, this, [this] { BtnSalvaTxtClick(); });
    CollegaComando(BtnControlla, this, [this] { BtnControllaClick(); });
    CollegaComando(BtnSalvaGiocata, this, [this] { BtnSalvaGiocataClick(); });
    connect(BtnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    CollegaAiuto(this, HelpBtn, ArgomentoAiuto);
}

TFormCondizioni::~TFormCondizioni() {
    Analisi->Ferma();
}

TFormCondizioni::TRigaCondizione TFormCondizioni::CreaRiga(QWidget* genitore, int riga,
                                                           const char* nome, const QString& testo,
                                                           bool intervallo, int massimo) {
    TRigaCondizione r;
    const int y = 22 + riga * AltezzaRiga;
    const QByteArray nomeCheck = QByteArray("Check") + nome;
    r.Check = Crea<QCheckBox>(genitore, nomeCheck.constData(), {10, y, 182, 22});
    r.Check->setText(testo);
    if (intervallo) {
        auto* da = Crea<QLabel>(genitore, "", {192, y + 2, 34, 18});
        da->setText(Traduci(QStringLiteral("da")));
        da->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const QByteArray nomeMinimo = QByteArray("SpinMinimo") + nome;
        r.Minimo = Crea<QSpinBox>(genitore, nomeMinimo.constData(), {228, y, 56, 22});
        r.Minimo->setRange(0, massimo);
        auto* a = Crea<QLabel>(genitore, "", {286, y + 2, 18, 18});
        a->setText(Traduci(QStringLiteral("a")));
        a->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else {
        auto* alPiu = Crea<QLabel>(genitore, "", {204, y + 2, 100, 18});
        alPiu->setText(Traduci(QStringLiteral("al più")));
        alPiu->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    const QByteArray nomeMassimo = QByteArray("SpinMassimo") + nome;
    r.Massimo = Crea<QSpinBox>(genitore, nomeMassimo.constData(), {306, y, 56, 22});
    r.Massimo->setRange(0, massimo);
    r.Massimo->setValue(massimo);
    return r;
}

void TFormCondizioni::ImpostaRiga(TRigaCondizione& riga, bool attiva, int minimo, int massimo) {
    riga.Check->setChecked(attiva);
    if (riga.Minimo)
        riga.Minimo->setValue(minimo);
    riga.Massimo->setValue(massimo);
}

TCondizioni TFormCondizioni::AcquisisceCondizioni() const {
    TCondizioni c;
    c.NumeriDelGioco = partenza_.NumeriDelGioco;
    auto intervallo = [](const TRigaCondizione& r) {
        return TIntervalloCondizione{r.Check->isChecked(), r.Minimo->value(), r.Massimo->value()};
    };
    c.Somma = intervallo(Somma);
    c.Dispari = intervallo(Dispari);
    c.Bassi = intervallo(Bassi);
    c.Consecutivi = intervallo(Consecutivi);
    c.PerDecina = {PerDecina.Check->isChecked(), PerDecina.Massimo->value()};
    c.StessaFinale = {StessaFinale.Check->isChecked(), StessaFinale.Massimo->value()};
    c.Gruppi = gruppi_;
    return c;
}

TCondizioni TFormCondizioni::CondizioniDaRicordare() const {
    TCondizioni c = AcquisisceCondizioni();
    auto soloSuggerita = [](const TRigaCondizione& r) {
        return r.Suggerita && !r.Check->isChecked() &&
               (!r.Minimo || r.Minimo->value() == r.MinimoSuggerito) &&
               r.Massimo->value() == r.MassimoSuggerito;
    };
    const std::pair<const TRigaCondizione*, TIntervalloCondizione*> intervalli[] = {
        {&Somma, &c.Somma},
        {&Dispari, &c.Dispari},
        {&Bassi, &c.Bassi},
        {&Consecutivi, &c.Consecutivi}};
    for (const auto& [riga, intervallo] : intervalli)
        if (soloSuggerita(*riga))
            *intervallo = {};
    const std::pair<const TRigaCondizione*, TLimiteCondizione*> limiti[] = {
        {&PerDecina, &c.PerDecina}, {&StessaFinale, &c.StessaFinale}};
    for (const auto& [riga, limite] : limiti)
        if (soloSuggerita(*riga))
            *limite = {};
    return c;
}

void TFormCondizioni::ImpostaCondizioni(const TCondizioni& c) {
    impostando_ = true;
    ImpostaRiga(Somma, c.Somma.Attiva, c.Somma.Minimo, c.Somma.Massimo);
    ImpostaRiga(Dispari, c.Dispari.Attiva, c.Dispari.Minimo, c.Dispari.Massimo);
    ImpostaRiga(Bassi, c.Bassi.Attiva, c.Bassi.Minimo, c.Bassi.Massimo);
    ImpostaRiga(Consecutivi, c.Consecutivi.Attiva, c.Consecutivi.Minimo, c.Consecutivi.Massimo);
    ImpostaRiga(PerDecina, c.PerDecina.Attiva, 0, c.PerDecina.Massimo);
    ImpostaRiga(StessaFinale, c.StessaFinale.Attiva, 0, c.StessaFinale.Massimo);
    // Groups made on other numbers keep only the ones played now.
    gruppi_ = CondizioniSuNumeri(c, NumeriGiocatore()).Gruppi;
    impostando_ = false;
    AggiornaGruppi();
    Aggiorna();
}

void TFormCondizioni::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (evento->spontaneous())
        return;
    AggiornaSuggerimenti();
    Aggiorna();
}

std::vector<int> TFormCondizioni::NumeriGiocatore() const {
    std::vector<int> numeri;
    for (int p = 1; p <= partenza_.Numeri.PostiInUso(); ++p)
        numeri.push_back(partenza_.Numeri.Numero(p));
    std::sort(numeri.begin(), numeri.end());
    return numeri;
}

// What the base play holds, beside each condition: from its smallest to its largest value. A
// condition that is off and was never set starts from them, so that turning it on cuts nothing
// until it is narrowed.
void TFormCondizioni::AggiornaSuggerimenti() {
    TMisureColonna minimi{1 << 20, 1 << 20, 1 << 20, 1 << 20, 1 << 20, 1 << 20}, massimi{};
    const int ultimoBasso = partenza_.NumeriDelGioco / 2;
    for (const TNodoColonna* n = Base.Testa(); n; n = n->Successivo) {
        const TMisureColonna m = MisuraColonna(n->Colonna, ultimoBasso);
        auto piu = [](int& minimo, int& massimo, int v) {
            minimo = std::min(minimo, v);
            massimo = std::max(massimo, v);
        };
        piu(minimi.Somma, massimi.Somma, m.Somma);
        piu(minimi.Dispari, massimi.Dispari, m.Dispari);
        piu(minimi.Bassi, massimi.Bassi, m.Bassi);
        piu(minimi.Consecutivi, massimi.Consecutivi, m.Consecutivi);
        piu(minimi.MassimoDecina, massimi.MassimoDecina, m.MassimoDecina);
        piu(minimi.MassimoFinale, massimi.MassimoFinale, m.MassimoFinale);
    }
    if (!Base.Testa())
        return;
    impostando_ = true;
    auto suggerisci = [](TRigaCondizione& r, int minimo, int massimo) {
        r.Suggerita = true;
        r.MinimoSuggerito = minimo;
        r.MassimoSuggerito = massimo;
        r.Check->setToolTip(Traduci(QStringLiteral("Nella giocata: da")) + u' ' +
                            QString::number(minimo) + u' ' + Traduci(QStringLiteral("a")) + u' ' +
                            QString::number(massimo));
        const bool maiImpostata =
            !r.Check->isChecked() && (!r.Minimo || r.Minimo->value() == 0) &&
            (r.Massimo->value() == 0 || r.Massimo->value() == r.Massimo->maximum());
        if (maiImpostata) {
            if (r.Minimo)
                r.Minimo->setValue(minimo);
            r.Massimo->setValue(massimo);
        }
    };
    suggerisci(Somma, minimi.Somma, massimi.Somma);
    suggerisci(Dispari, minimi.Dispari, massimi.Dispari);
    suggerisci(Bassi, minimi.Bassi, massimi.Bassi);
    suggerisci(Consecutivi, minimi.Consecutivi, massimi.Consecutivi);
    suggerisci(PerDecina, minimi.MassimoDecina, massimi.MassimoDecina);
    suggerisci(StessaFinale, minimi.MassimoFinale, massimi.MassimoFinale);
    impostando_ = false;
}

void TFormCondizioni::Aggiorna() {
    if (impostando_)
        return;
    QString giocata = partenza_.NomeSistema.isEmpty() ? QString()
                                                      : Traduci(QStringLiteral("Sistema")) + u' ' +
                                                            partenza_.NomeSistema + u' ';
    giocata += Traduci(QStringLiteral("su")) + u' ' +
               QString::number(partenza_.Numeri.PostiInUso()) + u' ' +
               Traduci(QStringLiteral("numeri"));
    // The system's guarantee holds for the play it develops, not for saved combinations the
    // catalogue no longer gives.
    const bool sviluppata = partenza_.Origine.isEmpty();
    if (sviluppata && partenza_.Fissi == 0 && !partenza_.NomeSistema.isEmpty()) {
        const QString garanzia = DecodificaSistema(partenza_.NomeSistema, partenza_.K).Garanzia;
        if (!garanzia.isEmpty())
            giocata += QStringLiteral(": ") + garanzia;
    }
    if (partenza_.Fissi > 0) {
        const QString garanzia =
            sviluppata ? TestoGaranziaConFissi(partenza_.NomeSistema, partenza_.K, partenza_.Fissi)
                       : QString();
        giocata += QStringLiteral(", ") + QString::number(partenza_.Fissi) + u' ' +
                   (partenza_.Fissi == 1 ? Traduci(QStringLiteral("fisso"))
                                         : Traduci(QStringLiteral("fissi"))) +
                   (garanzia.isEmpty() ? QString() : QStringLiteral(": ") + garanzia);
    }
    if (!partenza_.Origine.isEmpty())
        giocata += QStringLiteral(". ") + partenza_.Origine;
    LabelGiocata->setText(giocata);

    const TCondizioni condizioni = AcquisisceCondizioni();
    condizionate_.Svuota();
    const QString errore = ErroreCondizioni(condizioni);
    if (errore.isEmpty())
        ApplicaCondizioni(Base, condizioni, &condizionate_);
    LabelPrima->setText(Traduci(QStringLiteral("Prima")) + QStringLiteral(": ") +
                        TestoCosto(Base.Conteggio(), prezzo_));
    LabelDopo->setText(errore.isEmpty() ? Traduci(QStringLiteral("Dopo")) + QStringLiteral(": ") +
                                              TestoCosto(condizionate_.Conteggio(), prezzo_)
                                        : errore);
    Analisi->Svuota(condizionate_.Conteggio() > 0
                        ? Traduci(QStringLiteral("\"Calcola\" conta che cosa dà la giocata "
                                                 "condizionata in ogni estrazione possibile."))
                        : QString());
    Checkenabled();
}

void TFormCondizioni::Checkenabled() {
    const bool qualcuna = condizionate_.Conteggio() > 0;
    for (QPushButton* b :
         {BtnCalcola, BtnVisualizza, BtnStampa, BtnSalvaTxt, BtnControlla, BtnSalvaGiocata})
        b->setEnabled(qualcuna);
    const bool scelto = !TabellaGruppi->selectedItems().isEmpty();
    BtnModificaGruppo->setEnabled(scelto);
    BtnRimuoviGruppo->setEnabled(scelto);
    BtnAggiungiGruppo->setEnabled(static_cast<int>(gruppi_.size()) < TCondizioni::GruppiMassimi);
}

void TFormCondizioni::AggiornaGruppi() {
    const int scelto = TabellaGruppi->currentRow();
    TabellaGruppi->setRowCount(static_cast<int>(gruppi_.size()));
    for (int r = 0; r < static_cast<int>(gruppi_.size()); ++r) {
        const TGruppoNumeri& g = gruppi_[std::size_t(r)];
        QStringList numeri;
        for (int n : g.Numeri)
            numeri.append(QString::number(n));
        const QString celle[] = {g.Nome, numeri.join(u' '), QString::number(g.Minimo),
                                 QString::number(g.Massimo)};
        for (int c = 0; c < 4; ++c)
            TabellaGruppi->setItem(r, c, new QTableWidgetItem(celle[c]));
    }
    if (scelto >= 0 && scelto < TabellaGruppi->rowCount())
        TabellaGruppi->selectRow(scelto);
    Checkenabled();
}

void TFormCondizioni::Calcola() {
    if (condizionate_.Conteggio() == 0)
        return;
    Analisi->Avvia(condizionate_, partenza_.Numeri, partenza_.Fissi, partenza_.K);
}

void TFormCondizioni::BtnAggiungiGruppoClick() {
    if (static_cast<int>(gruppi_.size()) >= TCondizioni::GruppiMassimi)
        return;
    TFormGruppo gruppo(NumeriGiocatore(), partenza_.K, {}, this);
    if (gruppo.exec() != QDialog::Accepted)
        return;
    gruppi_.push_back(gruppo.Acquisisce());
    AggiornaGruppi();
    TabellaGruppi->selectRow(static_cast<int>(gruppi_.size()) - 1);
    Aggiorna();
}

void TFormCondizioni::BtnModificaGruppoClick() {
    const int r = TabellaGruppi->currentRow();
    if (r < 0 || r >= static_cast<int>(gruppi_.size()))
        return;
    TFormGruppo gruppo(NumeriGiocatore(), partenza_.K, gruppi_[std::size_t(r)], this);
    if (gruppo.exec() != QDialog::Accepted)
        return;
    gruppi_[std::size_t(r)] = gruppo.Acquisisce();
    AggiornaGruppi();
    Aggiorna();
}

void TFormCondizioni::BtnRimuoviGruppoClick() {
    const int r = TabellaGruppi->currentRow();
    if (r < 0 || r >= static_cast<int>(gruppi_.size()))
        return;
    gruppi_.erase(gruppi_.begin() + r);
    AggiornaGruppi();
    Aggiorna();
}

void TFormCondizioni::CopiaIn(TListaColonne& lista) const {
    lista.Svuota();
    for (const TNodoColonna* n = condizionate_.Testa(); n; n = n->Successivo)
        lista.Aggiungi(n->Colonna);
}

void TFormCondizioni::BtnVisualizzaClick() {
    TFormVisualizzaComb visualizza(this);
    CopiaIn(visualizza.Colonne);
    visualizza.exec();
}

void TFormCondizioni::BtnStampaClick() {
    TFormStampaSchedine stampa(this);
    if (CreaStampante)
        stampa.CreaStampante = CreaStampante;
    CopiaIn(stampa.Colonne);
    stampa.exec();
}

void TFormCondizioni::BtnSalvaTxtClick() {
    const QString nome = ChiediFileUtente(this, true, Traduci(QStringLiteral("Salva come Txt")),
                                          QStringLiteral("Txt file (*.Txt)"), QStringLiteral("Txt"),
                                          QStringLiteral("Testi"), CartellaProgramma());
    if (nome.isEmpty() || !ConfermaSovrascrittura(this, TitoloApplicazione(), nome))
        return;
    try {
        condizionate_.SalvaComeTesto(nome);
    } catch (const EErroreIO&) {
        throw EErroreIO(
            Traduci(QStringLiteral("Errore Durante la Scrittura del File di Combinazioni")) + u'.');
    }
}

void TFormCondizioni::BtnControllaClick() {
    // No guarantee: the conditions may have cut what the system's name promises.
    TFormControllaEstrazione controllo(partenza_.K, QString(), partenza_.NomeSistema,
                                       partenza_.Numeri, this);
    if (CreaStampante)
        controllo.CreaStampante = CreaStampante;
    controllo.ImpostaGiocata(condizionate_, NomeGiocataCondizionata(partenza_.NomeSistema, true),
                             partenza_.Numeri, std::nullopt, partenza_.Fissi);
    controllo.exec();
}

void TFormCondizioni::SalvaGiocata(const QString& nome) {
    TGiocataCondizionata giocata;
    giocata.K = partenza_.K;
    giocata.Fissi = partenza_.Fissi;
    giocata.NomeSistema = partenza_.NomeSistema;
    giocata.Numeri = partenza_.Numeri;
    giocata.Condizioni = AcquisisceCondizioni();
    if (!SalvaFileGiocataCondizionata(nome, giocata, condizionate_))
        throw EErroreIO(Traduci(QStringLiteral("Errore Durante la Scrittura del File")) + u'.');
}

void TFormCondizioni::BtnSalvaGiocataClick() {
    const QString nome = ChiediFileUtente(this, true, Traduci(QStringLiteral("Salva Giocata")),
                                          QStringLiteral("Tnc file (*.Tnc)"), QStringLiteral("Tnc"),
                                          QStringLiteral("Giocate"), CartellaSistemi());
    if (nome.isEmpty() || !ConfermaSovrascrittura(this, TitoloApplicazione(), nome))
        return;
    SalvaGiocata(nome);
}
