#include "PannelloAnalisi.h"

#include "FormAnalisiSistema.h"
#include "base/AvanzamentoDiradato.h"
#include "base/ErroreProgramma.h"
#include "base/Lingua.h"
#include "controls/Costruttori.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>

QString TestoGaranzieRilevate(const TLivelli& livelli, int da) {
    QStringList parti;
    for (const TGaranziaRilevata& g : GaranzieRilevate(livelli))
        if (g.m >= da && g.t >= 1)
            parti.append(u'"' + QString::number(g.t) + QStringLiteral("\" ") +
                         Traduci(QStringLiteral("se")) + u' ' + QString::number(g.m));
    return parti.join(QStringLiteral(", "));
}

TPannelloAnalisi::TPannelloAnalisi(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PannelloAnalisi"));
    Avanzamento = Crea<QProgressBar>(this, "Avanzamento", {});
    Avanzamento->setRange(0, 1000);
    Avanzamento->setValue(0);
    BtnInterrompi = Pulsante(this, "BtnInterrompi", {}, QStyle::SP_BrowserStop);
    BtnInterrompi->setText(Traduci(QStringLiteral("Interrompi")));
    BtnInterrompi->setEnabled(false);
    LabelStato = Crea<QLabel>(this, "LabelStato", {});
    LabelStato->setWordWrap(true);
    LabelStato->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ComboEstrazioni = Crea<QComboBox>(this, "ComboEstrazioni", {});
    ComboEstrazioni->setVisible(false);
    Tabella = Crea<QTableWidget>(this, "Tabella", {});
    Tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabella->verticalHeader()->hide();
    Tabella->verticalHeader()->setDefaultSectionSize(20);
    Disponi();

    connect(BtnInterrompi, &QPushButton::clicked, this, [this] { ferma_ = true; });
    connect(ComboEstrazioni, &QComboBox::currentIndexChanged, this, [this] {
        if (analisi_)
            Mostra();
    });
}

TPannelloAnalisi::~TPannelloAnalisi() {
    Ferma();
}

void TPannelloAnalisi::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Disponi();
}

void TPannelloAnalisi::Disponi() {
    const int W = width(), H = height();
    Avanzamento->setGeometry(0, 3, std::max(W - 118, 10), 22);
    BtnInterrompi->setGeometry(W - 110, 0, 110, 29);
    const bool conScelta = ComboEstrazioni->isVisibleTo(this);
    LabelStato->setGeometry(0, 33, conScelta ? W - 228 : W, 44);
    ComboEstrazioni->setGeometry(W - 220, 36, 220, 22);
    Tabella->setGeometry(0, 80, W, std::max(H - 80, 20));
}

void TPannelloAnalisi::Ferma() {
    ferma_ = true;
    if (lavoro_.joinable())
        lavoro_.join();
    finito_ = true;
}

void TPannelloAnalisi::Svuota(const QString& stato) {
    Ferma();
    ++generazione_; // whatever the stopped count still sends is dropped
    analisi_.reset();
    righe_.clear();
    Tabella->clear();
    Tabella->setRowCount(0);
    Tabella->setColumnCount(0);
    Avanzamento->setValue(0);
    BtnInterrompi->setEnabled(false);
    LabelStato->setText(stato);
}

void TPannelloAnalisi::Avvia(const TListaColonne& colonne, const TCombinazione& numeri, int fissi,
                             int K, int da) {
    Svuota(Traduci(QStringLiteral("Conto di tutte le estrazioni possibili...")));
    K_ = K;
    da_ = da;
    // The keys' choice, for as many keys as the play has.
    ComboEstrazioni->blockSignals(true);
    ComboEstrazioni->clear();
    if (fissi > 0) {
        ComboEstrazioni->addItem(Traduci(QStringLiteral("Tutte le estrazioni")), -1);
        ComboEstrazioni->addItem(fissi == 1 ? Traduci(QStringLiteral("Con il fisso estratto"))
                                            : Traduci(QStringLiteral("Con i due fissi estratti")),
                                 fissi);
        if (fissi == 2)
            ComboEstrazioni->addItem(Traduci(QStringLiteral("Con un solo fisso estratto")), 1);
        ComboEstrazioni->addItem(Traduci(QStringLiteral("Senza fissi estratti")), 0);
    }
    ComboEstrazioni->blockSignals(false);
    ComboEstrazioni->setVisible(fissi > 0);
    Disponi();

    // The worker counts its own copy: the window may change its play meanwhile.
    auto copia = std::make_shared<TListaColonne>();
    copia->Inizializza();
    for (const TNodoColonna* n = colonne.Testa(); n; n = n->Successivo)
        copia->Aggiungi(n->Colonna);
    ferma_ = false;
    finito_ = false;
    BtnInterrompi->setEnabled(true);
    const int generazione = generazione_;
    lavoro_ = std::thread([this, copia, numeri, fissi, K, generazione] {
        QString errore;
        std::optional<TAnalisiGiocata> analisi;
        try {
            TAvanzamentoDiradato diradato;
            analisi = AnalizzaGiocata(
                *copia, numeri, fissi, K,
                [this, generazione, &diradato](std::uint64_t fatte, std::uint64_t tutte) {
                    if (diradato.DaMostrare()) {
                        const int valore =
                            static_cast<int>(fatte * 1000 / std::max<std::uint64_t>(tutte, 1));
                        QMetaObject::invokeMethod(
                            this,
                            [this, valore, generazione] {
                                if (generazione == generazione_)
                                    Avanzamento->setValue(valore);
                            },
                            Qt::QueuedConnection);
                    }
                    return !ferma_.load();
                });
        } catch (const EErroreProgramma& e) {
            errore = e.Messaggio();
        } catch (const std::exception&) {
            errore = Traduci(QStringLiteral("Memoria insufficiente per contare la giocata."));
        }
        QMetaObject::invokeMethod(
            this,
            [this, analisi, errore, generazione] {
                if (generazione != generazione_)
                    return;
                finito_ = true;
                BtnInterrompi->setEnabled(false);
                if (analisi) {
                    analisi_ = analisi;
                    Avanzamento->setValue(Avanzamento->maximum());
                    Mostra();
                } else {
                    LabelStato->setText(
                        errore.isEmpty() ? Traduci(QStringLiteral("Analisi interrotta.")) : errore);
                }
                emit Terminata();
            },
            Qt::QueuedConnection);
    });
}

void TPannelloAnalisi::Mostra() {
    const int scelta =
        ComboEstrazioni->isVisibleTo(this) ? ComboEstrazioni->currentData().toInt() : -1;
    const TLivelli& livelli = scelta < 0 || scelta >= static_cast<int>(analisi_->PerFissi.size())
                                  ? analisi_->Tutte
                                  : analisi_->PerFissi[std::size_t(scelta)];
    const int da = std::max(da_, scelta);
    righe_ = RigheAnalisi(livelli, da);
    const QString garanzie = TestoGaranzieRilevate(livelli, da);
    LabelStato->setText((garanzie.isEmpty()
                             ? QString()
                             : Traduci(QStringLiteral("Garantisce")) + QStringLiteral(": ") +
                                   garanzie + QStringLiteral(". ")) +
                        SpiegazioneAnalisi());
    MostraRigheAnalisi(*Tabella, righe_, K_);
}
