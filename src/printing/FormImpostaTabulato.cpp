#include "FormImpostaTabulato.h"

#include "FormSceltaCarattere.h"
#include "ImpTabulato.h"
#include "base/Lingua.h"
#include "controls/Costruttori.h"
#include "finestre/GuardiaComandi.h"

#include <QGroupBox>
#include <QLabel>
#include <QShowEvent>
#include <QSpinBox>
#include <memory>

namespace {

// Puts the program's own settings back however the preview ends.
class TRipristinoImpostazioni {
public:
    explicit TRipristinoImpostazioni(TImpTabulato* sostitute) {
        SostituisciImpostazioniTabulato(sostitute);
    }
    ~TRipristinoImpostazioni() { SostituisciImpostazioniTabulato(nullptr); }
    TRipristinoImpostazioni(const TRipristinoImpostazioni&) = delete;
    TRipristinoImpostazioni& operator=(const TRipristinoImpostazioni&) = delete;
};

} // namespace

TFormImpostaTabulato::TFormImpostaTabulato(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormImpostaTabulato"));
    // 311 x 252 with its frame and title bar, as the window was designed.
    setFixedSize(303, 225);
    setFont(CaratterePunti(QStringLiteral("MS Sans Serif"), 8));
    setWindowTitle(Traduci(QStringLiteral("Impostazione del tabulato")));

    auto* GroupTipo = Crea<QGroupBox>(this, "GroupTipo", {4, 4, 197, 105});
    GroupTipo->setTitle(Traduci(QStringLiteral("Tipo di Carattere")));
    auto etichetta = [](QWidget* genitore, const char* nome, QRect posto, const QString& testo) {
        auto* l = Crea<QLabel>(genitore, nome, posto);
        l->setText(testo);
        return l;
    };
    etichetta(GroupTipo, "LabelNomeFont", {8, 20, 90, 16},
              Traduci(QStringLiteral("Nome del Font")));
    LNomeFont = etichetta(GroupTipo, "LNomeFont", {100, 20, 95, 16}, {});
    etichetta(GroupTipo, "LabelDim", {8, 40, 75, 16}, Traduci(QStringLiteral("Dimensione")));
    LDimFont = etichetta(GroupTipo, "LDimFont", {84, 40, 60, 16}, {});
    etichetta(GroupTipo, "LabelStile", {8, 60, 40, 16}, Traduci(QStringLiteral("Stile")));
    LStile = etichetta(GroupTipo, "LStile", {48, 60, 140, 16}, {});
    auto* BtnCambia =
        Pulsante(GroupTipo, "BtnCambia", {116, 73, 73, 25}, QStyle::SP_FileDialogListView);
    BtnCambia->setText(Traduci(QStringLiteral("Cambia")));

    auto* GroupSpazio = Crea<QGroupBox>(this, "GroupSpazio", {4, 116, 197, 105});
    GroupSpazio->setTitle(Traduci(QStringLiteral("Spaziatura tra le Schedine")));
    etichetta(GroupSpazio, "LabelOriz", {16, 32, 80, 16}, Traduci(QStringLiteral("Orizzontale")));
    SpinOriz = Crea<QSpinBox>(GroupSpazio, "SpinOriz", {100, 28, 49, 26});
    SpinOriz->setRange(1, 20);
    etichetta(GroupSpazio, "Label7", {160, 32, 30, 16}, QStringLiteral("mm"));
    etichetta(GroupSpazio, "LabelVert", {16, 72, 80, 16}, Traduci(QStringLiteral("Verticale")));
    SpinVert = Crea<QSpinBox>(GroupSpazio, "SpinVert", {100, 68, 49, 26});
    SpinVert->setRange(1, 20);
    etichetta(GroupSpazio, "Label8", {160, 72, 30, 16}, QStringLiteral("mm"));

    auto* OKBtn = Pulsante(this, "OKBtn", {210, 12, 86, 29}, QStyle::SP_DialogOkButton);
    OKBtn->setText(QStringLiteral("OK"));
    OKBtn->setDefault(true);
    auto* CancelBtn = Pulsante(this, "CancelBtn", {210, 53, 86, 29}, QStyle::SP_DialogCancelButton);
    CancelBtn->setText(Traduci(QStringLiteral("Annulla")));
    auto* BtnAnt = Pulsante(this, "BtnAnt", {210, 95, 86, 29}, QStyle::SP_FileDialogContentsView);
    BtnAnt->setText(Traduci(QStringLiteral("Anteprima")));

    connect(BtnCambia, &QPushButton::clicked, this, &TFormImpostaTabulato::BtnCambiaClick);
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        Acquisisce(ImpostazioniTabulato());
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    CollegaComando(BtnAnt, this, [this] { BtnAntClick(); });
}

void TFormImpostaTabulato::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (evento->spontaneous())
        return;
    // A stored gap outside 1..20 is shown brought into range.
    SpinOriz->setValue(ImpostazioniTabulato().SpaziaturaOrizzontale);
    SpinVert->setValue(ImpostazioniTabulato().SpaziaturaVerticale);
    carattere_ = ImpostazioniTabulato().Carattere;
    Aggiorna();
}

void TFormImpostaTabulato::ImpostaCarattere(const QFont& carattere) {
    carattere_ = carattere;
    Aggiorna();
}

void TFormImpostaTabulato::Aggiorna() {
    LNomeFont->setText(carattere_.family());
    LDimFont->setText(QString::number(carattere_.pointSize()));
    LStile->setText(TestoStile(carattere_));
}

void TFormImpostaTabulato::Acquisisce(TImpTabulato& destinazione) const {
    destinazione.SpaziaturaOrizzontale = SpinOriz->value();
    destinazione.SpaziaturaVerticale = SpinVert->value();
    destinazione.Carattere = carattere_;
}

void TFormImpostaTabulato::BtnCambiaClick() {
    // The fonts that write the program's 8-bit texts; no colour, underline or strike-out.
    TFormSceltaCarattere scelta(this, carattere_);
    if (scelta.exec() == QDialog::Accepted)
        ImpostaCarattere(scelta.Carattere());
}

void TFormImpostaTabulato::BtnAntClick() {
    auto temporanee = std::make_unique<TImpTabulato>();
    Acquisisce(*temporanee);
    const TRipristinoImpostazioni ripristino(temporanee.get());
    if (Anteprima)
        Anteprima();
}
