#include "FormAnalisiSistema.h"

#include "base/AvanzamentoDiradato.h"
#include "base/ErroreProgramma.h"
#include "base/Lingua.h"
#include "controls/Costruttori.h"
#include "finestre/FinestraAiuto.h"
#include "systems/Catalogo.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QShowEvent>
#include <QTableWidget>
#include <algorithm>

namespace {

using TLivelli = std::vector<std::vector<std::uint64_t>>;

// Systems already counted in this run, by file, size and time of change.
QHash<QString, TLivelli>& Contati() {
    static QHash<QString, TLivelli> contati;
    return contati;
}

QString Chiave(const QString& percorso, int N) {
    const QFileInfo file(percorso);
    return percorso + u'|' + QString::number(N) + u'|' + QString::number(file.size()) + u'|' +
           QString::number(file.lastModified().toMSecsSinceEpoch());
}

} // namespace

QString Percentuale(double quota) {
    if (quota >= 1.0)
        return QStringLiteral("100%");
    // Only a full share reads 100 and only an empty one 0: one just below a full share would
    // round up to "100,0%", one just above nothing down to "0,0%", as if no draw gave it.
    // Decimals as the edition writes them: Italian without a table, the system's with one.
    const double cento = quota > 0 ? std::clamp(quota * 100, 0.1, 99.9) : 0.0;
    return LocaleEdizione().toString(cento, 'f', 1) + u'%';
}

TFormAnalisiSistema::TFormAnalisiSistema(const QString& percorso, const QString& nome, int N, int K,
                                         QWidget* parent)
    : QDialog(parent), percorso_(percorso), nome_(nome), N_(N), K_(K) {
    setObjectName(QStringLiteral("FormAnalisiSistema"));
    setFixedSize(600, 330);
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    setWindowTitle(Traduci(QStringLiteral("Analisi del Sistema")) + QStringLiteral(" - ") + nome);

    LabelStato = Crea<QLabel>(this, "LabelStato", {10, 8, 580, 36});
    LabelStato->setWordWrap(true);
    Avanzamento = Crea<QProgressBar>(this, "Avanzamento", {10, 48, 460, 22});
    Avanzamento->setRange(0, 1000);
    BtnInterrompi = Pulsante(this, "BtnInterrompi", {480, 45, 110, 29}, QStyle::SP_BrowserStop);
    BtnInterrompi->setText(Traduci(QStringLiteral("Interrompi")));
    Tabella = Crea<QTableWidget>(this, "Tabella", {10, 80, 580, 205});
    Tabella->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabella->verticalHeader()->hide();
    auto* BtnChiudi =
        Pulsante(this, "BtnChiudi", {364, 293, 110, 29}, QStyle::SP_DialogCloseButton);
    BtnChiudi->setText(Traduci(QStringLiteral("Chiudi")));
    auto* HelpBtn = Pulsante(this, "HelpBtn", {480, 293, 110, 29}, QStyle::SP_DialogHelpButton);
    HelpBtn->setText(Traduci(QStringLiteral("Aiuto")));

    connect(BtnInterrompi, &QPushButton::clicked, this, [this] { ferma_ = true; });
    connect(BtnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    CollegaAiuto(this, HelpBtn, ArgomentoAiuto);
}

TFormAnalisiSistema::~TFormAnalisiSistema() {
    Ferma();
}

void TFormAnalisiSistema::Ferma() {
    ferma_ = true;
    if (lavoro_.joinable())
        lavoro_.join();
}

void TFormAnalisiSistema::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous() && !lavoro_.joinable() && !pronta_)
        Avvia();
}

void TFormAnalisiSistema::Avvia() {
    const QString chiave = Chiave(percorso_, N_);
    if (const auto trovati = Contati().constFind(chiave); trovati != Contati().cend()) {
        Mostra(*trovati);
        return;
    }
    // A small system is counted sooner than a worker would start and report back: at once.
    if (PassiDelConto(N_, K_, QFileInfo(percorso_).size() / 10) <= PassiSenzaAttesa) {
        QString errore;
        std::optional<TLivelli> livelli;
        try {
            livelli = ContaLivelli(percorso_, N_);
        } catch (const EErroreProgramma& e) {
            errore = e.Messaggio();
        }
        Concludi(chiave, livelli, errore, false);
        return;
    }
    LabelStato->setText(Traduci(QStringLiteral("Conto di tutte le estrazioni possibili...")));
    ferma_ = false;
    lavoro_ = std::thread([this, chiave, percorso = percorso_, N = N_] {
        QString errore;
        std::optional<TLivelli> livelli;
        try {
            TAvanzamentoDiradato diradato;
            livelli = ContaLivelli(percorso, N, [&](std::uint64_t fatte, std::uint64_t tutte) {
                if (diradato.DaMostrare()) {
                    const int valore =
                        static_cast<int>(fatte * 1000 / std::max<std::uint64_t>(tutte, 1));
                    QMetaObject::invokeMethod(
                        this, [this, valore] { Avanzamento->setValue(valore); },
                        Qt::QueuedConnection);
                }
                return !ferma_.load();
            });
        } catch (const EErroreProgramma& e) {
            errore = e.Messaggio();
        }
        QMetaObject::invokeMethod(
            this, [this, chiave, livelli, errore] { Concludi(chiave, livelli, errore, true); },
            Qt::QueuedConnection);
    });
}

void TFormAnalisiSistema::Concludi(const QString& chiave, const std::optional<TLivelli>& livelli,
                                   const QString& errore, bool subito) {
    if (livelli) {
        Contati().insert(chiave, *livelli);
        Mostra(*livelli);
    } else {
        LabelStato->setText(errore.isEmpty() ? Traduci(QStringLiteral("Analisi interrotta."))
                                             : errore);
        BtnInterrompi->setEnabled(false);
    }
    // Whoever showed the window hears the end once the showing is over, as from the worker.
    if (subito)
        emit Terminata();
    else
        QMetaObject::invokeMethod(this, &TFormAnalisiSistema::Terminata, Qt::QueuedConnection);
}

void TFormAnalisiSistema::Mostra(const TLivelli& livelli) {
    const std::optional<TGaranziaSistema> garanzia = GaranziaDelSistema(nome_, K_);
    const int da = garanzia ? garanzia->m : 2;
    righe_ = RigheAnalisi(livelli, da);
    pronta_ = true;
    Avanzamento->setValue(Avanzamento->maximum());
    BtnInterrompi->setEnabled(false);
    LabelStato->setText((garanzia ? Traduci(QStringLiteral("Garanzia: \"%1\" con %2 numeri."))
                                            .arg(garanzia->t)
                                            .arg(garanzia->m) +
                                        u' '
                                  : QString()) +
                        SpiegazioneAnalisi());
    MostraRigheAnalisi(*Tabella, righe_, K_);
}

QString SpiegazioneAnalisi() {
    return Traduci(QStringLiteral("Per quanti dei tuoi numeri sono estratti: il premio più basso, "
                                  "il premio medio e la quota delle estrazioni che danno almeno "
                                  "ogni premio."));
}

void MostraRigheAnalisi(QTableWidget& tabella, const std::vector<TRigaAnalisi>& righe, int K) {
    QStringList intestazioni{Traduci(QStringLiteral("Estratti")), Traduci(QStringLiteral("Minimo")),
                             Traduci(QStringLiteral("Medio"))};
    for (int h = 2; h <= K; ++h)
        intestazioni.append(Traduci(QStringLiteral("almeno %1")).arg(h));
    tabella.clear();
    tabella.setColumnCount(static_cast<int>(intestazioni.size()));
    tabella.setHorizontalHeaderLabels(intestazioni);
    tabella.setRowCount(static_cast<int>(righe.size()));
    for (int r = 0; r < static_cast<int>(righe.size()); ++r) {
        const TRigaAnalisi& riga = righe[std::size_t(r)];
        auto cella = [&](int c, const QString& testo) {
            auto* voce = new QTableWidgetItem(testo);
            voce->setTextAlignment(Qt::AlignCenter);
            tabella.setItem(r, c, voce);
        };
        cella(0, QString::number(riga.Estratti));
        cella(1, QString::number(riga.PremioMinimo));
        cella(2, LocaleEdizione().toString(riga.PremioMedio, 'f', 2));
        for (int h = 2; h <= K; ++h)
            cella(h + 1, h <= riga.Estratti && h < static_cast<int>(riga.Almeno.size())
                             ? Percentuale(riga.Almeno[std::size_t(h)])
                             : QString());
    }
    tabella.resizeColumnsToContents();
}
