#include "FormVerificaSistema.h"

#include "CatalogoPersonaleFinestre.h"
#include "base/Avvisi.h"
#include "base/ErroreProgramma.h"
#include "base/Lingua.h"
#include "controls/Costruttori.h"
#include "finestre/FinestraAiuto.h"
#include "finestre/GuardiaComandi.h"
#include "systems/Catalogo.h"
#include "systems/CatalogoPersonale.h"

#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <bit>

TFormVerificaSistema::TFormVerificaSistema(const QString& fileTesto, QWidget* parent)
    : QDialog(parent), fileTesto_(fileTesto) {
    Costruisci();
    setWindowTitle(Traduci(QStringLiteral("Importa Sistema")));
    // A long path keeps its start and its file name.
    LabelFile->setText(LabelFile->fontMetrics().elidedText(
        Traduci(QStringLiteral("File: %1")).arg(QDir::toNativeSeparators(fileTesto)),
        Qt::ElideMiddle, LabelFile->width()));
    LabelFile->setToolTip(QDir::toNativeSeparators(fileTesto));
    LeggiFile();
}

TFormVerificaSistema::TFormVerificaSistema(const QString& voce, int K, QWidget* parent)
    : QDialog(parent), voce_(voce), K_(K) {
    Costruisci();
    setWindowTitle(Traduci(QStringLiteral("Verifica Sistema")));
    RadioNumeri->hide();
    RadioPosizioni->hide();
    BtnSalva->hide();
    BtnElimina->setVisible(VocePersonale(voce));
    LabelFile->setText((VocePersonale(voce)
                            ? Traduci(QStringLiteral("Sistema del tuo catalogo Pick %1: %2"))
                            : Traduci(QStringLiteral("Sistema del catalogo Pick %1: %2")))
                           .arg(K)
                           .arg(NomeDellaVoce(voce)));
    const int N = DecodificaSistema(voce, K).Numeri;
    try {
        if (N < 1)
            throw ruote::ErroreFile("no count of numbers");
        TRuotaImportata ruota;
        ruota.Sistema =
            ruote::LeggiSistema(QFile::encodeName(PercorsoVoce(voce, K)).toStdString(), N);
        if (ruota.Sistema.K != K)
            throw ruote::ErroreFile("another game");
        for (int p = 1; p <= N; ++p)
            ruota.Numeri.append(p);
        ruota_ = std::move(ruota);
    } catch (const ruote::ErroreFile&) {
        LabelEsito->setText(
            Traduci(QStringLiteral("Il file del sistema non si legge come un sistema Pick %1."))
                .arg(K));
    }
    if (const std::optional<TGaranziaSistema> g = GaranziaDelSistema(voce, K)) {
        SpinPunti->setValue(g->t);
        SpinSu->setValue(g->m);
    }
    if (ruota_)
        LabelSistema->setText(Traduci(QStringLiteral("%1 combinazioni di %2 numeri su %3 numeri."))
                                  .arg(TestoIntero(ruota_->Sistema.Blocchi.size()))
                                  .arg(K)
                                  .arg(N));
    Checkenabled();
}

void TFormVerificaSistema::Costruisci() {
    setObjectName(QStringLiteral("FormVerificaSistema"));
    setFixedSize(500, 400);
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    LabelFile = Crea<QLabel>(this, "LabelFile", {10, 10, 480, 20});
    LabelFile->setTextFormat(Qt::PlainText);
    RadioNumeri = Crea<QRadioButton>(this, "RadioNumeri", {10, 36, 235, 22});
    RadioNumeri->setText(Traduci(QStringLiteral("Le righe hanno i numeri giocati")));
    RadioNumeri->setChecked(true);
    RadioPosizioni = Crea<QRadioButton>(this, "RadioPosizioni", {250, 36, 240, 22});
    RadioPosizioni->setText(Traduci(QStringLiteral("Le righe hanno le posizioni 1..N")));
    auto* righe = new QButtonGroup(this);
    righe->addButton(RadioNumeri);
    righe->addButton(RadioPosizioni);
    LabelSistema = Crea<QLabel>(this, "LabelSistema", {10, 64, 480, 20});
    auto* LabelGaranzia = Crea<QLabel>(this, "LabelGaranzia", {10, 94, 70, 20});
    LabelGaranzia->setText(Traduci(QStringLiteral("Garanzia")));
    SpinPunti = Crea<QSpinBox>(this, "SpinPunti", {84, 92, 50, 22});
    SpinPunti->setRange(1, 9);
    SpinPunti->setValue(3);
    auto* LabelSe = Crea<QLabel>(this, "LabelSe", {140, 94, 20, 20});
    LabelSe->setText(Traduci(QStringLiteral("se")));
    SpinSu = Crea<QSpinBox>(this, "SpinSu", {162, 92, 50, 22});
    SpinSu->setRange(1, 9);
    SpinSu->setValue(6);
    auto* LabelEstratti = Crea<QLabel>(this, "LabelEstratti", {218, 94, 170, 20});
    LabelEstratti->setText(Traduci(QStringLiteral("dei numeri sono estratti")));
    BtnProva = Pulsante(this, "BtnProva", {390, 89, 100, 29}, QStyle::SP_DialogApplyButton);
    BtnProva->setText(Traduci(QStringLiteral("Prova")));
    BtnProva->setDefault(true);
    LabelEsito = Crea<QLabel>(this, "LabelEsito", {10, 124, 480, 50});
    LabelEsito->setWordWrap(true);
    LabelEsito->setTextFormat(Qt::PlainText);
    ListaBuchi = Crea<QListWidget>(this, "ListaBuchi", {10, 178, 480, 176});
    BtnSalva = Pulsante(this, "BtnSalva", {10, 362, 160, 29}, QStyle::SP_DialogSaveButton);
    BtnSalva->setText(Traduci(QStringLiteral("Salva nel mio catalogo")));
    BtnElimina = Pulsante(this, "BtnElimina", {174, 362, 160, 29}, QStyle::SP_TrashIcon);
    BtnElimina->setText(Traduci(QStringLiteral("Elimina dal mio catalogo")));
    BtnElimina->hide();
    BtnChiudi = Pulsante(this, "BtnChiudi", {338, 362, 74, 29}, QStyle::SP_DialogCloseButton);
    BtnChiudi->setText(Traduci(QStringLiteral("Chiudi")));
    auto* HelpBtn = Pulsante(this, "HelpBtn", {416, 362, 74, 29}, QStyle::SP_DialogHelpButton);
    HelpBtn->setText(Traduci(QStringLiteral("Aiuto")));

    connect(RadioNumeri, &QRadioButton::toggled, this, [this] {
        if (!fileTesto_.isEmpty())
            EseguiComando(this, [this] { LeggiFile(); });
    });
    for (QSpinBox* spin : {SpinPunti, SpinSu})
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            provato_ = false;
            Checkenabled();
        });
    CollegaComando(BtnProva, this, [this] { Prova(); });
    CollegaComando(BtnSalva, this, [this] { BtnSalvaClick(); });
    CollegaComando(BtnElimina, this, [this] { BtnEliminaClick(); });
    connect(BtnChiudi, &QPushButton::clicked, this, &QDialog::accept);
    CollegaAiuto(this, HelpBtn, ArgomentoAiuto);
}

void TFormVerificaSistema::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // A system of the catalogue states its guarantee: it is proven at once.
    if (!evento->spontaneous() && !voce_.isEmpty() && ruota_ && !provato_)
        EseguiComando(this, [this] { Prova(); });
}

void TFormVerificaSistema::LeggiFile() {
    ruota_.reset();
    buchi_.reset();
    provato_ = false;
    ListaBuchi->clear();
    LabelSistema->clear();
    LabelEsito->clear();
    Checkenabled();
    QFile file(fileTesto_);
    if (!file.open(QIODevice::ReadOnly))
        throw EErroreIO(Traduci(QStringLiteral("Impossibile aprire il file.")));
    if (file.size() > ByteMassimiRuota)
        throw EErroreProgramma(
            Traduci(QStringLiteral("Il file è troppo grande per essere un sistema.")));
    const QByteArray testo = file.read(ByteMassimiRuota + 1);
    try {
        const TCursoreOccupato occupato;
        ruota_ = LeggiRuotaDiTesto(testo, RadioNumeri->isChecked() ? TContenutoRighe::Numeri
                                                                   : TContenutoRighe::Posizioni);
    } catch (const EErroreProgramma& e) {
        LabelEsito->setText(e.Messaggio());
        throw;
    }
    K_ = ruota_->Sistema.K;
    const QList<int>& numeri = ruota_->Numeri;
    if (RadioNumeri->isChecked())
        LabelSistema->setText(Traduci(QStringLiteral("%1 combinazioni di %2 numeri su %3 numeri, "
                                                     "da %4 a %5 (Pick %2)."))
                                  .arg(TestoIntero(ruota_->Sistema.Blocchi.size()))
                                  .arg(K_)
                                  .arg(numeri.size())
                                  .arg(numeri.front())
                                  .arg(numeri.back()));
    else
        LabelSistema->setText(
            Traduci(QStringLiteral("%1 combinazioni di %2 numeri su %3 posizioni (Pick %2)."))
                .arg(TestoIntero(ruota_->Sistema.Blocchi.size()))
                .arg(K_)
                .arg(numeri.size()));
    // A first guess at the guarantee, K-3 if K, which the player then changes as he likes: the
    // file read again keeps his.
    if (!garanziaProposta_) {
        SpinPunti->setValue(std::max(1, K_ - 3));
        SpinSu->setValue(std::min<int>(K_, static_cast<int>(numeri.size())));
        garanziaProposta_ = true;
    }
    provato_ = false;
    Checkenabled();
}

void TFormVerificaSistema::Prova() {
    if (!ruota_)
        return;
    const ruote::Sistema& s = ruota_->Sistema;
    const ruote::Garanzia g{SpinPunti->value(), SpinSu->value(), 1};
    QString motivo;
    if (g.t > s.K)
        motivo = Traduci(QStringLiteral("Una combinazione Pick %1 ha %1 numeri: non può garantire "
                                        "%2 punti."))
                     .arg(s.K)
                     .arg(g.t);
    else if (g.m < g.t)
        motivo = Traduci(QStringLiteral("Per fare %1 punti servono almeno %1 numeri estratti, non "
                                        "%2."))
                     .arg(g.t)
                     .arg(g.m);
    else if (g.m > s.N)
        motivo = Traduci(QStringLiteral("La garanzia chiede %1 numeri estratti, ma il sistema ne "
                                        "ha solo %2."))
                     .arg(g.m)
                     .arg(s.N);
    else if (ruote::Binomiale(s.N, g.m) > EstrazioniMassimeProva)
        motivo = Traduci(QStringLiteral("%1 estrazioni di %2 numeri sono troppe da provare in "
                                        "tempi ragionevoli: al più %3."))
                     .arg(TestoIntero(ruote::Binomiale(s.N, g.m)))
                     .arg(g.m)
                     .arg(TestoIntero(EstrazioniMassimeProva));
    if (!motivo.isEmpty()) {
        QMessageBox::information(this, TitoloApplicazione(), motivo);
        return;
    }
    ruote::Esito esito;
    {
        const TCursoreOccupato occupato;
        esito = ruote::Verifica(s, g, BuchiMostrati);
    }
    provato_ = true;
    provata_ = g;
    buchi_ = esito.Buchi;
    ListaBuchi->clear();
    if (esito.Mantenuta()) {
        LabelEsito->setText(Traduci(QStringLiteral("Garanzia rispettata: provata su tutte le %1 "
                                                   "estrazioni di %2 numeri."))
                                .arg(TestoIntero(esito.Estrazioni))
                                .arg(g.m));
    } else {
        LabelEsito->setText(
            Traduci(QStringLiteral("Garanzia non rispettata: %1 estrazioni di %2 numeri su %3 "
                                   "non hanno \"%4\" (i buchi). Le prime:"))
                .arg(TestoIntero(esito.Buchi))
                .arg(g.m)
                .arg(TestoIntero(esito.Estrazioni))
                .arg(g.t));
        for (ruote::Insieme buco : esito.Esempi) {
            QStringList numeri;
            for (ruote::Insieme x = buco; x; x &= x - 1)
                numeri.append(QString::number(
                    ruota_->Numeri.at(static_cast<qsizetype>(std::countr_zero(x)))));
            ListaBuchi->addItem(numeri.join(u' '));
        }
        ListaBuchi->scrollToTop();
    }
    Checkenabled();
}

void TFormVerificaSistema::Checkenabled() {
    BtnProva->setEnabled(ruota_.has_value());
    const bool salvabile =
        ruota_ && provato_ && buchi_ == 0u &&
        NomeDelSistema(ruota_->Sistema.N, ruota_->Sistema.K, provata_.t, provata_.m).has_value();
    BtnSalva->setEnabled(salvabile && salvato_.isEmpty());
    BtnSalva->setToolTip(
        ruota_ && provato_ && buchi_ == 0u && !salvabile
            ? Traduci(QStringLiteral("Questa garanzia non ha un nome nel catalogo: il sistema si "
                                     "prova ma non si salva."))
            : QString());
    BtnElimina->setEnabled(!eliminato_);
}

void TFormVerificaSistema::BtnSalvaClick() {
    if (!ruota_ || !provato_ || buchi_ != 0u)
        return;
    const ruote::Sistema& s = ruota_->Sistema;
    const std::optional<QString> nome = NomeDelSistema(s.N, s.K, provata_.t, provata_.m);
    if (!nome)
        return;
    const std::optional<QString> voce = SalvaNelCatalogoPersonale(this, s, s.K, *nome);
    if (!voce)
        return;
    salvato_ = *voce;
    LabelEsito->setText(
        LabelEsito->text() + u' ' +
        Traduci(QStringLiteral("Salvato nel tuo catalogo Pick %1 come %2.")).arg(s.K).arg(*nome));
    Checkenabled();
}

void TFormVerificaSistema::BtnEliminaClick() {
    if (eliminato_ || !VocePersonale(voce_))
        return;
    if (!EliminaDalCatalogoPersonale(this, voce_, K_))
        return;
    eliminato_ = true;
    salvato_ = voce_;
    accept();
}
