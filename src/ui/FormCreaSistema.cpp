/*
 * Lets the player ask for a system by game, count of numbers and guarantee, builds it on a worker
 * thread and offers to save it in the personal catalogue. BtnCostruisciClick checks the request,
 * freezes it in inCorso_ and starts the thread; the builder's callback leaves its progress in
 * progresso_ under mutex_, and a timer copies it to the widgets. The worker hands its outcome to
 * Concludi through the event queue, so widgets are touched only by the dialog's own thread.
 * Stopping goes through the flag ferma_, which the callback reads; the thread must be joined
 * before the dialog goes away.
 */
#include "FormCreaSistema.h"

#include "CatalogoPersonaleFinestre.h"
#include "base/Lingua.h"
#include "controls/Costruttori.h"
#include "finestre/AvvisiFinestre.h"
#include "finestre/FinestraAiuto.h"
#include "finestre/GuardiaComandi.h"
#include "systems/CatalogoPersonale.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QProgressBar>
#include <QSpinBox>
#include <QTimer>

namespace {

// For the captions written once; the labels whose text changes are created in the constructor and
// kept as members.
QLabel* Etichetta(QWidget* genitore, const char* nome, QRect posto, const QString& testo) {
    auto* etichetta = Crea<QLabel>(genitore, nome, posto);
    etichetta->setText(testo);
    return etichetta;
}

} // namespace

TFormCreaSistema::TFormCreaSistema(int K, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormCreaSistema"));
    setFixedSize(500, 340);
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    setWindowTitle(Traduci(QStringLiteral("Crea Sistema")));

    Etichetta(this, "LabelGioco", {10, 12, 125, 20}, Traduci(QStringLiteral("Tipo di sistemi")));
    ComboGioco = Crea<QComboBox>(this, "ComboGioco", {140, 10, 110, 22});
    ComboGioco->addItems({Traduci(QStringLiteral("Pick 5")), Traduci(QStringLiteral("Pick 6")),
                          Traduci(QStringLiteral("Pick 7"))});
    // Index 0 stands for Pick 5, so the game is the index plus 5, as Gioco() reads it back. A K
    // outside the three games takes the nearest: 4 selects Pick 5 and 9 selects Pick 7.
    ComboGioco->setCurrentIndex(std::clamp(K, 5, 7) - 5);
    Etichetta(this, "LabelNumeri", {10, 42, 125, 20}, Traduci(QStringLiteral("Quanti numeri")));
    SpinNumeri = Crea<QSpinBox>(this, "SpinNumeri", {140, 40, 60, 22});
    SpinNumeri->setRange(Gioco() + 1, ruote::NumeriMassimiCostruttore);
    SpinNumeri->setValue(20);
    Etichetta(this, "LabelGaranzia", {10, 72, 125, 20}, Traduci(QStringLiteral("Garanzia")));
    SpinPunti = Crea<QSpinBox>(this, "SpinPunti", {140, 70, 50, 22});
    // The two halves of the guarantee move freely from 1 to 9, so pairs that make no sense can be
    // entered; MotivoRifiuto explains them instead of the boxes preventing them.
    SpinPunti->setRange(1, 9);
    Etichetta(this, "LabelSe", {196, 72, 20, 20}, Traduci(QStringLiteral("se")));
    SpinSu = Crea<QSpinBox>(this, "SpinSu", {218, 70, 50, 22});
    SpinSu->setRange(1, 9);
    Etichetta(this, "LabelEstratti", {274, 72, 216, 20},
              Traduci(QStringLiteral("dei numeri sono estratti")));
    LabelNome = Crea<QLabel>(this, "LabelNome", {10, 100, 480, 20});
    CheckObiettivo = Crea<QCheckBox>(this, "CheckObiettivo", {10, 130, 125, 22});
    CheckObiettivo->setText(Traduci(QStringLiteral("Fermati a")));
    SpinObiettivo = Crea<QSpinBox>(this, "SpinObiettivo", {140, 130, 80, 22});
    SpinObiettivo->setRange(1, 99999);
    SpinObiettivo->setValue(100);
    Etichetta(this, "LabelObiettivo", {226, 132, 264, 20},
              Traduci(QStringLiteral("combinazioni o meno")));
    Etichetta(this, "LabelTempo", {10, 162, 125, 20}, Traduci(QStringLiteral("Tempo massimo")));
    SpinTempo = Crea<QSpinBox>(this, "SpinTempo", {140, 160, 80, 22});
    SpinTempo->setRange(1, 3600);
    SpinTempo->setValue(30);
    SpinTempo->setSuffix(QStringLiteral(" s"));

    Avanzamento = Crea<QProgressBar>(this, "Avanzamento", {10, 196, 480, 20});
    // The bar counts thousandths of the time allowed, not combinations found.
    Avanzamento->setRange(0, 1000);
    Avanzamento->setValue(0);
    LabelMigliore = Crea<QLabel>(this, "LabelMigliore", {10, 222, 480, 18});
    LabelScoperte = Crea<QLabel>(this, "LabelScoperte", {10, 242, 480, 18});
    LabelEsito = Crea<QLabel>(this, "LabelEsito", {10, 262, 480, 34});
    LabelEsito->setWordWrap(true);

    BtnCostruisci = Pulsante(this, "BtnCostruisci", {10, 302, 95, 29}, QStyle::SP_MediaPlay);
    BtnCostruisci->setText(Traduci(QStringLiteral("Costruisci")));
    BtnCostruisci->setDefault(true);
    BtnFerma = Pulsante(this, "BtnFerma", {109, 302, 75, 29}, QStyle::SP_BrowserStop);
    BtnFerma->setText(Traduci(QStringLiteral("Ferma")));
    BtnSalva = Pulsante(this, "BtnSalva", {188, 302, 150, 29}, QStyle::SP_DialogSaveButton);
    BtnSalva->setText(Traduci(QStringLiteral("Salva nel mio catalogo")));
    BtnChiudi = Pulsante(this, "BtnChiudi", {342, 302, 72, 29}, QStyle::SP_DialogCloseButton);
    BtnChiudi->setText(Traduci(QStringLiteral("Chiudi")));
    auto* HelpBtn = Pulsante(this, "HelpBtn", {418, 302, 72, 29}, QStyle::SP_DialogHelpButton);
    HelpBtn->setText(Traduci(QStringLiteral("Aiuto")));

    // A guarantee the game's own kinds name: K-3 if K to start with.
    const int k = Gioco();
    SpinPunti->setValue(k - 3);
    SpinSu->setValue(k);

    Orologio = new QTimer(this);
    // Ten times a second is how often the worker's progress is read. The timer runs only from the
    // start of a build until Concludi.
    Orologio->setInterval(100);
    connect(Orologio, &QTimer::timeout, this, &TFormCreaSistema::AggiornaAvanzamento);
    // Connected after the starting values are set, so building the dialog does not run
    // AggiornaNome for each of them; one call at the end of the constructor does it with all the
    // values in place.
    for (QSpinBox* spin : {SpinNumeri, SpinPunti, SpinSu, SpinObiettivo})
        connect(spin, &QSpinBox::valueChanged, this, [this] { AggiornaNome(); });
    // A system takes more numbers than a combination of its game holds.
    connect(ComboGioco, &QComboBox::currentIndexChanged, this, [this] {
        // Raising the minimum also lifts a value that falls below it: 6 numbers for Pick 5 become
        // 8 when Pick 7 is chosen. The name is refreshed explicitly because it depends on the game
        // even when the value does not move.
        SpinNumeri->setMinimum(Gioco() + 1);
        AggiornaNome();
    });
    connect(CheckObiettivo, &QCheckBox::toggled, this, [this] { Checkenabled(); });
    CollegaComando(BtnCostruisci, this, [this] { BtnCostruisciClick(); });
    // Stopping is a plain flag and needs no command wrapper, unlike building and saving.
    connect(BtnFerma, &QPushButton::clicked, this, &TFormCreaSistema::BtnFermaClick);
    CollegaComando(BtnSalva, this, [this] { BtnSalvaClick(); });
    connect(BtnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    CollegaAiuto(this, HelpBtn, ArgomentoAiuto);
    AggiornaNome();
    Checkenabled();
}

// The worker uses this object's members, and destroying a std::thread that is still joinable ends
// the program, so the thread is stopped and joined before the members go.
TFormCreaSistema::~TFormCreaSistema() {
    Ferma();
}

int TFormCreaSistema::Gioco() const {
    return ComboGioco->currentIndex() + 5;
}

// Gathers the boxes into one request for the builder. A target of 0 means none was asked, which is
// why the box's own range starts at 1.
ruote::Richiesta TFormCreaSistema::Richiesta() const {
    ruote::Richiesta q;
    q.N = SpinNumeri->value();
    q.K = Gioco();
    q.garanzia = {SpinPunti->value(), SpinSu->value(), 1};
    q.obiettivo = CheckObiettivo->isChecked() ? SpinObiettivo->value() : 0;
    q.secondi = SpinTempo->value();
    return q;
}

// Gives the reason the request cannot be built, or an empty string when it can. The tests go from
// plain arithmetic to the builder's own limits, so the player reads the simplest reason: for Pick
// 6, 7 points fail the first test, and 4 points with 3 numbers drawn fail the second.
QString TFormCreaSistema::MotivoRifiuto() const {
    const ruote::Richiesta q = Richiesta();
    const int t = q.garanzia.t, m = q.garanzia.m;
    if (t > q.K)
        return Traduci(QStringLiteral("Una combinazione Pick %1 ha %1 numeri: non può garantire "
                                      "%2 punti."))
            .arg(q.K)
            .arg(t);
    if (m < t)
        return Traduci(QStringLiteral("Per fare %1 punti servono almeno %1 numeri estratti, non "
                                      "%2."))
            .arg(t)
            .arg(m);
    if (m > q.N)
        return Traduci(QStringLiteral("La garanzia chiede %1 numeri estratti, ma il sistema ne ha "
                                      "solo %2."))
            .arg(m)
            .arg(q.N);
    // A system is saved under its catalogue name, so a guarantee without one is refused here,
    // before any time is spent on building. For Pick 6 the sentence offers 5, 4 or 3 points if 6
    // numbers are drawn, or g points if g are.
    if (!NomeDelSistema(q.N, q.K, t, m))
        return Traduci(QStringLiteral("I sistemi Pick %1 garantiscono %2, %3 o %4 punti se %1 "
                                      "numeri sono estratti, oppure g punti se g numeri sono "
                                      "estratti: \"%5\" se %6 non ha un nome nel catalogo."))
            .arg(q.K)
            .arg(q.K - 1)
            .arg(q.K - 2)
            .arg(q.K - 3)
            .arg(t)
            .arg(m);
    // Every refusal returns its own sentence; only Nessuno leaves the switch and goes on to the
    // target below.
    switch (ruote::ControllaRichiesta(q)) {
    case ruote::Rifiuto::Nessuno:
        break;
    case ruote::Rifiuto::TroppiNumeri:
        return Traduci(QStringLiteral("Il costruttore prende al più %1 numeri."))
            .arg(ruote::NumeriMassimiCostruttore);
    case ruote::Rifiuto::TroppeEstrazioni:
        // The count is of the possible draws of m numbers among N: with 20 numbers and m = 6 there
        // are 38760 to follow.
        return Traduci(QStringLiteral("%1 estrazioni di %2 numeri sono troppe da seguire in "
                                      "tempi ragionevoli: il costruttore ne segue al più %3. "
                                      "Scegli meno numeri o una garanzia su meno estratti."))
            .arg(TestoIntero(ruote::Binomiale(q.N, m)))
            .arg(m)
            .arg(TestoIntero(ruote::EstrazioniMassime));
    case ruote::Rifiuto::Parametri:
    case ruote::Rifiuto::PiuVolte:
        return Traduci(QStringLiteral("Il costruttore non prende questa garanzia."));
    }
    // Tested only when a target was set. The comparison with zero comes first, so the conversion
    // to an unsigned type is made on a positive number.
    if (q.obiettivo > 0 && static_cast<std::size_t>(q.obiettivo) < ruote::MisuraMinima(q))
        return Traduci(QStringLiteral("Nessun sistema di %1 combinazioni ha questa garanzia: ne "
                                      "servono almeno %2."))
            .arg(TestoIntero(static_cast<std::uint64_t>(q.obiettivo)))
            .arg(TestoIntero(ruote::MisuraMinima(q)));
    return {};
}

// Shows, while the values change, either the catalogue name the system would have or that it
// cannot be built, with the full reason in the tooltip since the label has one line.
void TFormCreaSistema::AggiornaNome() {
    const ruote::Richiesta q = Richiesta();
    const QString motivo = MotivoRifiuto();
    QPalette colori = LabelNome->palette();
    // The normal colour is taken from the dialog and not from the label, whose own palette may
    // still hold the red of an earlier refusal.
    colori.setColor(QPalette::WindowText,
                    motivo.isEmpty() ? palette().windowText().color() : QColor(160, 0, 0));
    LabelNome->setPalette(colori);
    if (!motivo.isEmpty()) {
        LabelNome->setText(Traduci(QStringLiteral("Non si può costruire.")));
        LabelNome->setToolTip(motivo);
        return;
    }
    LabelNome->setToolTip({});
    // The optional name is read without a test because an empty reason already implies that it
    // exists.
    LabelNome->setText(Traduci(QStringLiteral("Nel catalogo: %1, garanzia \"%2\" con %3 numeri."))
                           .arg(*NomeDelSistema(q.N, q.K, q.garanzia.t, q.garanzia.m))
                           .arg(q.garanzia.t)
                           .arg(q.garanzia.m));
}

// Sets the controls from the state alone, so it can be called after any change. While a build runs
// the request cannot be altered and only stopping is possible; saving needs a finished system that
// has not been saved yet.
void TFormCreaSistema::Checkenabled() {
    const bool libero = !InCorso();
    for (QWidget* w : std::initializer_list<QWidget*>{ComboGioco, SpinNumeri, SpinPunti, SpinSu,
                                                      CheckObiettivo, SpinTempo, BtnCostruisci})
        w->setEnabled(libero);
    SpinObiettivo->setEnabled(libero && CheckObiettivo->isChecked());
    BtnFerma->setEnabled(!libero);
    BtnSalva->setEnabled(libero && trovato_.has_value() && !trovatoSalvato_);
}

void TFormCreaSistema::BtnCostruisciClick() {
    if (InCorso())
        return;
    // The request is examined at the moment of the click, and here the reason is shown in a
    // message rather than only in the tooltip.
    const QString motivo = MotivoRifiuto();
    if (!motivo.isEmpty()) {
        QMessageBox::information(this, TitoloApplicazione(), motivo);
        return;
    }
    trovato_.reset();
    trovatoSalvato_ = false;
    // A copy of the request that stays with the result: the boxes can be changed after the build,
    // while the progress, the final message and the saving must speak of what was built.
    inCorso_ = Richiesta();
    // Progress and stop flag are reset before the thread exists, so no lock is needed. A flag left
    // set by an earlier stop would end the new build at its first callback.
    progresso_ = {};
    ferma_ = false;
    Avanzamento->setValue(0);
    LabelMigliore->setText(Traduci(QStringLiteral("Nessun sistema ancora.")));
    LabelScoperte->clear();
    LabelEsito->setText(Traduci(QStringLiteral("Costruzione in corso...")));
    // The request is captured by value, so the worker has its own copy. No exception may leave
    // this function, since one escaping a thread ends the program: failures are turned into a text
    // and travel with the result.
    lavoro_ = std::thread([this, q = inCorso_] {
        std::optional<ruote::Sistema> sistema;
        QString errore;
        try {
            // The builder calls this as it works: the progress is stored under the lock, held just
            // for the copy, and a false return asks it to stop. A stop therefore takes effect at
            // the next call, not at once.
            sistema = ruote::CostruisciSistema(q, [this](const ruote::Progresso& p) {
                {
                    const std::lock_guard<std::mutex> chiave(mutex_);
                    progresso_ = p;
                }
                return !ferma_.load();
            });
        } catch (const std::bad_alloc&) {
            errore = Traduci(QStringLiteral("Memoria insufficiente per costruire il sistema."));
        } catch (const std::exception&) {
            errore = Traduci(QStringLiteral("Il costruttore non prende questa garanzia."));
        }
        // Queued, so Concludi runs in the dialog's thread when control returns to its event loop.
        // Called directly it would touch widgets from the worker and make the thread join itself.
        QMetaObject::invokeMethod(
            this, [this, sistema, errore] { Concludi(sistema, errore); }, Qt::QueuedConnection);
    });
    // Even a build that ends immediately cannot reach Concludi before these two calls, because the
    // queued call waits for this function to return.
    Orologio->start();
    Checkenabled();
}

void TFormCreaSistema::AggiornaAvanzamento() {
    ruote::Progresso p;
    {
        // The lock covers only the copy, so the worker is not kept waiting while the labels are
        // redrawn.
        const std::lock_guard<std::mutex> chiave(mutex_);
        p = progresso_;
    }
    // With 30 seconds allowed, 15 elapsed give 500 and 33 are held at 1000. The divisor is at
    // least 1, the lowest value of its box.
    Avanzamento->setValue(static_cast<int>(std::min(p.secondi / inCorso_.secondi, 1.0) * 1000));
    // Until there is a first system the text set at the start stays.
    if (p.migliore > 0)
        LabelMigliore->setText(Traduci(QStringLiteral("Il migliore finora: %1 combinazioni."))
                                   .arg(TestoIntero(p.migliore)));
    if (p.misura > 0 && p.scoperte > 0)
        LabelScoperte->setText(Traduci(QStringLiteral("Con %1 combinazioni restano scoperte %2 "
                                                      "estrazioni."))
                                   .arg(TestoIntero(p.misura))
                                   .arg(TestoIntero(p.scoperte)));
    else
        LabelScoperte->clear();
}

// Closes a build in the dialog's thread, whether it gave a system, nothing or an error. The join
// is short, because queuing this call is the worker's last act; when Ferma has already joined the
// thread there is nothing to wait for.
void TFormCreaSistema::Concludi(std::optional<ruote::Sistema> sistema, const QString& errore) {
    if (lavoro_.joinable())
        lavoro_.join();
    Orologio->stop();
    // One more reading after the timer stops, to pick up progress reported since its last tick;
    // the final texts are then written over it.
    AggiornaAvanzamento();
    // The builder gives back only a system it has proven over every draw, stopped or not.
    const ruote::Garanzia garanzia = inCorso_.garanzia;
    trovato_ = std::move(sistema);
    LabelScoperte->clear();
    if (!errore.isEmpty()) {
        LabelEsito->setText(errore);
    } else if (trovato_) {
        // A build that ends before its time still fills the bar.
        Avanzamento->setValue(Avanzamento->maximum());
        LabelMigliore->setText(Traduci(QStringLiteral("Il migliore: %1 combinazioni."))
                                   .arg(TestoIntero(trovato_->Blocchi.size())));
        LabelEsito->setText(Traduci(QStringLiteral("Sistema di %1 combinazioni, provato su tutte "
                                                   "le %2 estrazioni di %3 numeri: garanzia "
                                                   "rispettata."))
                                .arg(TestoIntero(trovato_->Blocchi.size()))
                                .arg(TestoIntero(ruote::Binomiale(inCorso_.N, garanzia.m)))
                                .arg(garanzia.m));
    } else {
        LabelMigliore->setText(Traduci(QStringLiteral("Nessun sistema.")));
        // With no system and no error, the stop flag tells a build halted by the player from one
        // that ran out of time, which alone gets the advice to allow more.
        LabelEsito->setText(ferma_ ? Traduci(QStringLiteral("Costruzione fermata prima del primo "
                                                            "sistema: nessun sistema da salvare."))
                                   : Traduci(QStringLiteral("Nessun sistema trovato nel tempo "
                                                            "dato: prova con più tempo.")));
    }
    Checkenabled();
    // Sent last, so that whoever listens finds the result stored and the buttons already up to
    // date.
    emit Terminata();
}

// Only raises the flag and returns, so the window keeps responding; the build then ends through
// Concludi, which keeps a system if the builder returned one.
void TFormCreaSistema::BtnFermaClick() {
    ferma_ = true;
}

void TFormCreaSistema::BtnSalvaClick() {
    if (!trovato_ || trovatoSalvato_ || InCorso())
        return;
    // Game and name come from the request that was built, not from the boxes, which may show
    // another by now.
    const int K = inCorso_.K;
    const std::optional<QString> nome =
        NomeDelSistema(inCorso_.N, K, inCorso_.garanzia.t, inCorso_.garanzia.m);
    if (!nome)
        return;
    const std::optional<QString> voce = SalvaNelCatalogoPersonale(this, *trovato_, K, *nome);
    // No entry means nothing was saved: the state is untouched and the button stays available for
    // another try.
    if (!voce)
        return;
    salvato_ = *voce;
    giocoSalvato_ = K;
    // Keeps the same system from being saved twice; the next build clears it.
    trovatoSalvato_ = true;
    LabelEsito->setText(
        LabelEsito->text() + u' ' +
        Traduci(QStringLiteral("Salvato nel tuo catalogo Pick %1 come %2.")).arg(K).arg(*nome));
    Checkenabled();
}

// The flag is raised before the wait, otherwise the join could last for all the time allowed to
// the build. It blocks until the builder's next callback, and calling it again or with no thread
// running does nothing more.
void TFormCreaSistema::Ferma() {
    ferma_ = true;
    if (lavoro_.joinable())
        lavoro_.join();
}

// QDialog's handler calls reject() on a visible dialog, so Ferma may run twice; the second time
// the thread is already joined.
void TFormCreaSistema::closeEvent(QCloseEvent* evento) {
    Ferma();
    QDialog::closeEvent(evento);
}

// The Chiudi button and the Escape key come here without a close event, so the worker has to be
// stopped on this path too.
void TFormCreaSistema::reject() {
    Ferma();
    QDialog::reject();
}
