#include "FormEditSchema.h"

#include "AnteprimaSchedina.h"
#include "base/Avvisi.h"
#include "base/Lingua.h"
#include "base/Testi.h"
#include "controls/Costruttori.h"
#include "finestre/FinestraAiuto.h"
#include "finestre/GuardiaComandi.h"
#include "finestre/IconaStampante.h"
#include "printing/FormSceltaStampante.h"
#include "printing/MmPrinter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <cmath>

namespace {

// Rounded to the nearest integer, halves to the even neighbour, held where an int and a
// picture can take it.
int Arrotonda(double valore) {
    const double r = std::nearbyint(valore);
    if (!(r > -1e6))
        return -1000000; // no number at all, too
    return r < 1e6 ? static_cast<int>(r) : 1000000;
}

// The previews' scales, pixels per millimetre, and their margins.
constexpr double ScalaNumeri = 5.0, ScalaBlocchi = 1.5, ScalaSchedina = 1.7;

// A ticket claims more blocks or numbers than its fields allow only when its file was
// damaged: previews and the test print draw no more than the fields allow.
constexpr int MassimoBlocchi = 20, MassimoNumeri = 99;

// The wizard keeps a sign's name to 25 characters, two fewer than its record holds.
constexpr int CapacitaNomeSegno = 25;

// The value of a numeric field as the wizard reads it: text that is not a whole number is the
// field's minimum, a number outside the range the nearest bound.
int ValoreCampo(const QSpinBox* campo) {
    const std::optional<int> valore = InteroDecimale(campo->cleanText());
    return valore ? std::clamp(*valore, campo->minimum(), campo->maximum()) : campo->minimum();
}

// Enter in a field moves the focus to the field given, instead of reaching the default button.
class TInvioPassaA : public QObject {
public:
    TInvioPassaA(QWidget* prossimo, QObject* genitore) : QObject(genitore), prossimo_(prossimo) {}

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override {
        if (evento->type() == QEvent::KeyPress) {
            const auto* tasto = static_cast<QKeyEvent*>(evento);
            if (tasto->key() == Qt::Key_Return || tasto->key() == Qt::Key_Enter) {
                prossimo_->setFocus(Qt::TabFocusReason);
                return true;
            }
        }
        return QObject::eventFilter(oggetto, evento);
    }

private:
    QWidget* prossimo_;
};

// A label whose field stands 10 pixels right of its translated text.
void AccostaCampo(QLabel* etichetta, QWidget* campo) {
    etichetta->adjustSize();
    campo->move(etichetta->geometry().right() + 1 + 10, campo->y());
}

} // namespace

int InDecimi(double mm) {
    return Arrotonda(mm * 10);
}

TFormEditSchema::TFormEditSchema(QWidget* parent)
    : QDialog(parent), schema_(std::make_unique<TSchemaSchedina>()) {
    setObjectName(QStringLiteral("FormEditSchema"));
    // The pages and the buttons below them fill the 648 x 378 client area.
    setFixedSize(648, 378);
    setFont(Carattere(QStringLiteral("MS Sans Serif"), 11));
    for (int n = 1; n <= 4; ++n) {
        const QByteArray nome = "PanelW" + QByteArray::number(n);
        PanelW[n] = Pannello(this, nome.constData(), {2, 2, 644, 347});
    }
    CreaPagina1();
    CreaPagina2();
    CreaPagina3();
    CreaPagina4();
    CreaImmagine();

    TestBtn = Pulsante(this, "TestBtn", {4, 351, 96, 25}, QStyle::SP_FileDialogDetailedView);
    TestBtn->setIcon(IconaStampante());
    ButtonIndietro = Crea<QPushButton>(this, "ButtonIndietro", {196, 351, 86, 25});
    ButtonAvanti = Crea<QPushButton>(this, "ButtonAvanti", {286, 351, 86, 25});
    OK = Pulsante(this, "OK", {384, 351, 84, 25}, QStyle::SP_DialogOkButton);
    OK->setDefault(true);
    CancelBtn = Pulsante(this, "CancelBtn", {472, 351, 84, 25}, QStyle::SP_DialogCancelButton);
    HelpBtn = Pulsante(this, "HelpBtn", {560, 351, 84, 25}, QStyle::SP_DialogHelpButton);
    for (QPushButton* pulsante : {ButtonIndietro, ButtonAvanti})
        pulsante->setAutoDefault(false);

    connect(ButtonAvanti, &QPushButton::clicked, this, &TFormEditSchema::ButtonAvantiClick);
    connect(ButtonIndietro, &QPushButton::clicked, this, &TFormEditSchema::ButtonIndietroClick);
    connect(OK, &QPushButton::clicked, this, &TFormEditSchema::OKClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    CollegaComando(TestBtn, this, [this] { TestBtnClick(); });
    CollegaAiuto(this, HelpBtn, ArgomentoAiuto);

    FormCreate();
}

TFormEditSchema::~TFormEditSchema() = default;

QSpinBox* TFormEditSchema::Numerico(QWidget* genitore, const char* nome, QRect posto, int massimo,
                                    int minimo) {
    auto* campo = Crea<QSpinBox>(genitore, nome, posto);
    campo->setRange(minimo, massimo);
    connect(campo, &QSpinBox::valueChanged, this, &TFormEditSchema::Cambiato);
    return campo;
}

void TFormEditSchema::Posizioni(QWidget* gruppo, int alto, std::array<const char*, 2> nomi,
                                std::array<const char*, 4> frecce, QLineEdit*& x, QLineEdit*& y,
                                bool segni) {
    const char* etichette[] = {DaTradurre("Margine sin."), DaTradurre("Margine sup.")};
    QLineEdit** campi[] = {&x, &y};
    for (int i = 0; i < 2; ++i) {
        const int riga = alto + 31 * i;
        Crea<QLabel>(gruppo, (QByteArray("Label") + nomi[i]).constData(), {8, riga + 3, 64, 21})
            ->setText(Traduci(QString::fromUtf8(etichette[i])));
        *campi[i] = Crea<QLineEdit>(gruppo, nomi[i], {74, riga, 46, 23});
        connect(*campi[i], &QLineEdit::textChanged, this, &TFormEditSchema::Cambiato);
    }
    // Up and down move y, left and right move x, by a tenth of a millimetre.
    struct Freccia {
        QPoint scarto;
        QStyle::StandardPixmap icona;
        QLineEdit* campo;
        int passo;
    };
    const Freccia versi[] = {{{0, -18}, QStyle::SP_ArrowUp, y, -1},
                             {{-18, 0}, QStyle::SP_ArrowLeft, x, -1},
                             {{18, 0}, QStyle::SP_ArrowRight, x, +1},
                             {{0, 18}, QStyle::SP_ArrowDown, y, +1}};
    const QPoint centro(151, alto + 27);
    for (int i = 0; i < 4; ++i) {
        const Freccia& f = versi[i];
        auto* pulsante = Pulsante(gruppo, frecce[std::size_t(i)],
                                  {centro + f.scarto - QPoint(9, 9), QSize(18, 18)}, f.icona);
        connect(pulsante, &QPushButton::clicked, this,
                [this, campo = f.campo, passo = f.passo, segni] { Sposta(campo, passo, segni); });
    }
}

QGroupBox* TFormEditSchema::GruppoDistanze(QWidget* genitore, const char* nome, QRect posto,
                                           const char* nomeOriz, const char* nomeVert,
                                           QSpinBox*& oriz, QSpinBox*& vert) {
    auto* gruppo = Crea<QGroupBox>(genitore, nome, posto);
    const QByteArray prefisso = QByteArray("Label") + nome;
    Crea<QLabel>(gruppo, (prefisso + "Oriz").constData(), {12, 27, 110, 21})
        ->setText(Traduci(QStringLiteral("Orizzontale")));
    oriz = Numerico(gruppo, nomeOriz, {130, 24, 80, 23}, DecimiMassimiOriz);
    Crea<QLabel>(gruppo, (prefisso + "Vert").constData(), {12, 58, 110, 21})
        ->setText(Traduci(QStringLiteral("Verticale")));
    vert = Numerico(gruppo, nomeVert, {130, 55, 80, 23}, DecimiMassimiVert);
    Crea<QLabel>(gruppo, (prefisso + "Unita").constData(), {130, 84, 120, 21})
        ->setText(QStringLiteral("1 = 0.1 mm"));
    return gruppo;
}

void TFormEditSchema::CreaPagina1() {
    QWidget* p = PanelW[1];
    LabelNomeGioco = Crea<QLabel>(p, "LabelNomeGioco", {24, 40, 200, 21});
    EditNome = Crea<QLineEdit>(p, "EditNome", {24, 64, 280, 23});
    EditNome->setMaxLength(TSchemaSchedina::CapacitaNome);
    LabelQuantita = Crea<QLabel>(p, "LabelQuantita", {24, 112, 200, 21});
    SpinNums = Crea<QSpinBox>(p, "SpinNums", {180, 109, 60, 23});
    SpinNums->setRange(20, 99);
    // Enter after the name goes on to the quantity, as a user typing the name expects, where
    // it would confirm the whole wizard.
    EditNome->installEventFilter(new TInvioPassaA(SpinNums, EditNome));
}

void TFormEditSchema::CreaPagina2() {
    QWidget* p = PanelW[2];
    LabelImpBlocconumeri = Crea<QLabel>(p, "LabelImpBlocconumeri", {10, 8, 360, 21});
    LabelImpBlocconumeri->setFont(Carattere(QStringLiteral("MS Sans Serif"), 13, true));
    LabelNumPerRiga = Crea<QLabel>(p, "LabelNumPerRiga", {10, 48, 200, 21});
    SpinNPerRiga = Numerico(p, "SpinNPerRiga", {220, 45, 60, 23}, 90, 1);
    LabelOffset = Crea<QLabel>(p, "LabelOffset", {10, 82, 200, 21});
    SpinOffset = Numerico(p, "SpinOffset", {220, 79, 60, 23}, 90);
    GroupDispNum = Crea<QGroupBox>(p, "GroupDispNum", {10, 116, 330, 78});
    RadioLR = Crea<QRadioButton>(GroupDispNum, "RadioLR", {12, 22, 300, 21});
    RadioTB = Crea<QRadioButton>(GroupDispNum, "RadioTB", {12, 48, 300, 21});
    connect(RadioLR, &QRadioButton::toggled, this, &TFormEditSchema::Cambiato);
    GroupDistNum = GruppoDistanze(p, "GroupDistNum", {10, 204, 330, 112}, "DistanzaSegniOriz",
                                  "distanzaSegniVert", DistanzaSegniOriz, distanzaSegniVert);
    Image2 = Crea<TAnteprimaSchedina>(p, "Image2", {380, 40, 235, 235});
}

void TFormEditSchema::CreaPagina3() {
    QWidget* p = PanelW[3];
    LabelDispBlocchi = Crea<QLabel>(p, "LabelDispBlocchi", {10, 8, 360, 21});
    LabelDispBlocchi->setFont(Carattere(QStringLiteral("MS Sans Serif"), 13, true));
    LabelCombPerSched = Crea<QLabel>(p, "LabelCombPerSched", {10, 48, 260, 21});
    SpinNB = Numerico(p, "SpinNB", {280, 45, 50, 23}, 20, 1);
    LabelPerRiga = Crea<QLabel>(p, "LabelPerRiga", {10, 82, 260, 21});
    SpinBPR = Numerico(p, "SpinBPR", {280, 79, 50, 23}, 20, 1);
    GroupDistBlocchi = GruppoDistanze(p, "GroupDistBlocchi", {10, 120, 330, 112}, "SpinDBOriz",
                                      "SpinDBVert", SpinDBOriz, SpinDBVert);
    Image3 = Crea<TAnteprimaSchedina>(p, "Image3", {360, 40, 261, 241});
}

void TFormEditSchema::CreaPagina4() {
    QWidget* p = PanelW[4];
    auto etichetta = [](QWidget* genitore, const char* nome, QRect posto, const char* testo) {
        Crea<QLabel>(genitore, nome, posto)->setText(Traduci(QString::fromUtf8(testo)));
    };
    GroupPos = Crea<QGroupBox>(p, "GroupPos", {4, 4, 180, 90});
    Posizioni(GroupPos, 24, {"XPrimaCol", "YPrimaCol"}, {"BtnSu", "BtnSin", "BtnDesS", "BtnGiu"},
              XPrimaCol, YPrimaCol, false);

    GroupScritta = Crea<QGroupBox>(p, "GroupScritta", {4, 98, 180, 116});
    Posizioni(GroupScritta, 24, {"EScrittaX", "EScrittaY"},
              {"BtnSuS", "BtnSinS", "BitBtn3", "BtnGiuS"}, EScrittaX, EScrittaY, false);
    CheckScritta = Crea<QCheckBox>(GroupScritta, "CheckScritta", {8, 88, 166, 21});
    connect(CheckScritta, &QCheckBox::toggled, this, &TFormEditSchema::Cambiato);

    GroupDim = Crea<QGroupBox>(p, "GroupDim", {4, 218, 180, 90});
    etichetta(GroupDim, "LabelLarghezza", {8, 27, 64, 21}, DaTradurre("Larghezza"));
    SpinLargQuadr = Numerico(GroupDim, "SpinLargQuadr", {80, 24, 80, 23}, DecimiMassimiOriz);
    etichetta(GroupDim, "LabelAltezza", {8, 58, 64, 21}, DaTradurre("Altezza"));
    SpinAltQuadr = Numerico(GroupDim, "SpinAltQuadr", {80, 55, 80, 23}, DecimiMassimiVert);

    GroupPosSegni = Crea<QGroupBox>(p, "GroupPosSegni", {188, 4, 180, 210});
    etichetta(GroupPosSegni, "LabelSegno", {8, 27, 50, 21}, DaTradurre("Segno"));
    ComboSegno = Crea<QComboBox>(GroupPosSegni, "ComboSegno", {60, 24, 110, 23});
    etichetta(GroupPosSegni, "LabelNomeSegno", {8, 58, 50, 21}, DaTradurre("Nome"));
    editnomesegno = Crea<QLineEdit>(GroupPosSegni, "editnomesegno", {60, 55, 110, 23});
    connect(editnomesegno, &QLineEdit::textChanged, this, &TFormEditSchema::NomeSegnoCambiato);
    Posizioni(GroupPosSegni, 94, {"EditPosX", "Editposy"},
              {"BtnSuG", "BtnSing", "BtnDesG", "BtnGiuG"}, EditPosX, Editposy, true);

    Crea<QLabel>(p, "LabelUnita4", {8, 314, 170, 21})->setText(QStringLiteral("1 = 0.1 mm"));

    // The ticket's preview: the picture 4 pixels in from its frame, the caption over it.
    CornicePreview = Crea<QFrame>(p, "CornicePreview", {372, 4, 267, 267});
    CornicePreview->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Image4 = Crea<TAnteprimaSchedina>(CornicePreview, "Image4", {4, 4, 259, 259});
    LScritta = Crea<QLabel>(CornicePreview, "LScritta", {0, 0, 120, 12});
    LScritta->setFont(Carattere(QStringLiteral("Small Fonts"), 9));
    LScritta->setAttribute(Qt::WA_TranslucentBackground);
    LScritta->setAttribute(Qt::WA_TransparentForMouseEvents); // the caption is dragged below it
    LScritta->raise();
}

void TFormEditSchema::FormCreate() {
    setWindowTitle(Traduci(QStringLiteral("Creazione guidata di Schedine")));
    OK->setText(QStringLiteral("OK"));
    CancelBtn->setText(Traduci(QStringLiteral("Annulla")));
    HelpBtn->setText(Traduci(QStringLiteral("Aiuto")));
    TestBtn->setText(Traduci(QStringLiteral("Test")));
    ButtonIndietro->setText(Traduci(QStringLiteral("< Indietro")));
    ButtonAvanti->setText(Traduci(QStringLiteral("Avanti >")));
    LabelNomeGioco->setText(Traduci(QStringLiteral("Nome del gioco")));
    LabelQuantita->setText(Traduci(QString::fromUtf8("Quantità di Numeri")));
    LabelImpBlocconumeri->setText(Traduci(QStringLiteral("Impostazione del Blocco dei Numeri")));
    LabelNumPerRiga->setText(Traduci(QStringLiteral("Numeri per ogni riga del blocco")));
    LabelOffset->setText(Traduci(QStringLiteral("Spiazzamento del primo numero")));
    GroupDispNum->setTitle(Traduci(QStringLiteral("Disposizione dei Numeri")));
    RadioLR->setText(Traduci(QStringLiteral("Da Sinistra a Destra")));
    RadioTB->setText(Traduci(QStringLiteral("Dall'alto verso il basso")));
    GroupDistNum->setTitle(Traduci(QStringLiteral("Distanza Numeri")));
    LabelDispBlocchi->setText(Traduci(QStringLiteral("Disposizione dei Blocchi nella Schema")));
    LabelCombPerSched->setText(
        Traduci(QStringLiteral("Combinazioni (blocchi di numeri) nella schedina")));
    LabelPerRiga->setText(Traduci(QStringLiteral("Blocchi sulla stessa riga")));
    GroupDistBlocchi->setTitle(Traduci(QStringLiteral("Distanza tra l'inizio di due Blocchi")));
    GroupPos->setTitle(Traduci(QStringLiteral("Posizione della Schedina")));
    GroupScritta->setTitle(Traduci(QStringLiteral("Posizione della scritta")));
    CheckScritta->setText(Traduci(QStringLiteral("Stampa la Scritta")));
    GroupDim->setTitle(Traduci(QStringLiteral("Dimensione Quadratini")));
    GroupPosSegni->setTitle(Traduci(QStringLiteral("Posizione dei Segni")));
    LScritta->setText(Traduci(QString::fromUtf8("Schedina Nº XX")));
    LScritta->adjustSize();

    for (int n = 1; n <= TSchemaSchedina::NumeroSegni; ++n)
        ComboSegno->addItem(Traduci(QStringLiteral("Segno")) + QString::fromUtf8(" Nº ") +
                            QString::number(n));
    ComboSegno->setCurrentIndex(0);
    connect(ComboSegno, &QComboBox::currentIndexChanged, this, &TFormEditSchema::AggiornaSezione);

    AccostaCampo(LabelQuantita, SpinNums);
    AccostaCampo(LabelNumPerRiga, SpinNPerRiga);
    AccostaCampo(LabelOffset, SpinOffset);
    AccostaCampo(LabelCombPerSched, SpinNB);
    AccostaCampo(LabelPerRiga, SpinBPR);
    Pagina = 1;
    Confermato = false;
}

void TFormEditSchema::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    if (!evento->spontaneous()) {
        CaricaImmagineRicordata();
        AggiornaSezione();
    }
}

int TFormEditSchema::SegnoScelto() const {
    return std::max(ComboSegno->currentIndex(), 0);
}

void TFormEditSchema::AggiornaSezione() {
    pronto_ = false;
    for (int n = 1; n <= 4; ++n) {
        PanelW[n]->setVisible(n == Pagina);
        PanelW[n]->move(2, 2);
    }
    ButtonIndietro->setEnabled(Pagina > 1);
    ButtonAvanti->setEnabled(Pagina < 4);
    TestBtn->setEnabled(Pagina > 1);
    PanelImmagine->setVisible(Pagina > 1);
    const TSchemaSchedina& s = *schema_;
    switch (Pagina) {
    case 1:
        EditNome->setText(s.Nome);
        SpinNums->setValue(s.QuantitaNumeri);
        break;
    case 2:
        SpinNPerRiga->setValue(s.Blocco.NumeriPerRigaBlocco);
        SpinOffset->setValue(s.Blocco.Spiazzamento);
        RadioLR->setChecked(s.Blocco.DaSinistraADestra);
        RadioTB->setChecked(!s.Blocco.DaSinistraADestra);
        DistanzaSegniOriz->setValue(InDecimi(s.Blocco.DistanzaNumeriOriz));
        distanzaSegniVert->setValue(InDecimi(s.Blocco.DistanzaNumeriVert));
        break;
    case 3:
        SpinNB->setValue(s.BlocchiPerSchedina);
        SpinBPR->setValue(s.BlocchiPerRiga);
        SpinDBOriz->setValue(InDecimi(s.DistanzaBlocchiOriz));
        SpinDBVert->setValue(InDecimi(s.DistanzaBlocchiVert));
        break;
    case 4: {
        XPrimaCol->setText(QString::number(InDecimi(s.PrimaColX)));
        YPrimaCol->setText(QString::number(InDecimi(s.PrimaColY)));
        EScrittaX->setText(QString::number(InDecimi(s.ScrittaX)));
        EScrittaY->setText(QString::number(InDecimi(s.ScrittaY)));
        CheckScritta->setChecked(s.StampaLaScritta);
        SpinLargQuadr->setValue(InDecimi(s.Blocco.LarghezzaQuadratino));
        SpinAltQuadr->setValue(InDecimi(s.Blocco.AltezzaQuadratino));
        const TSegnoSchedina& segno = s.Segni[static_cast<std::size_t>(SegnoScelto())];
        editnomesegno->setText(segno.Nome);
        EditPosX->setText(QString::number(InDecimi(segno.PosX)));
        Editposy->setText(QString::number(InDecimi(segno.PosY)));
        break;
    }
    default:
        break;
    }
    if (Pagina > 1)
        preview();
    pronto_ = true;
}

bool TFormEditSchema::AcquisisceSezione() {
    TSchemaSchedina& s = *schema_;
    switch (Pagina) {
    case 1:
        s.Nome = EditNome->text().left(TSchemaSchedina::CapacitaNome);
        s.QuantitaNumeri = ValoreCampo(SpinNums);
        break;
    case 2:
        s.Blocco.DistanzaNumeriOriz = ValoreCampo(DistanzaSegniOriz) / 10.0;
        s.Blocco.DistanzaNumeriVert = ValoreCampo(distanzaSegniVert) / 10.0;
        s.Blocco.DaSinistraADestra = RadioLR->isChecked();
        s.Blocco.NumeriPerRigaBlocco = static_cast<quint8>(ValoreCampo(SpinNPerRiga));
        s.Blocco.Spiazzamento = static_cast<quint8>(ValoreCampo(SpinOffset));
        break;
    case 3:
        s.DistanzaBlocchiOriz = ValoreCampo(SpinDBOriz) / 10.0;
        s.DistanzaBlocchiVert = ValoreCampo(SpinDBVert) / 10.0;
        s.BlocchiPerSchedina = ValoreCampo(SpinNB);
        s.BlocchiPerRiga = ValoreCampo(SpinBPR);
        break;
    case 4: {
        // The six position fields hold whole numbers; at the first that does not, reading
        // stops and the page shows again what was stored.
        auto leggi = [](const QLineEdit* campo, double& destinazione) {
            const std::optional<int> valore = InteroDecimale(campo->text());
            if (valore)
                destinazione = *valore / 10.0;
            return valore.has_value();
        };
        TSegnoSchedina& segno = s.Segni[static_cast<std::size_t>(SegnoScelto())];
        bool letto = leggi(XPrimaCol, s.PrimaColX) && leggi(YPrimaCol, s.PrimaColY) &&
                     leggi(EScrittaX, s.ScrittaX) && leggi(EScrittaY, s.ScrittaY);
        if (letto) {
            s.StampaLaScritta = CheckScritta->isChecked();
            s.Blocco.LarghezzaQuadratino = ValoreCampo(SpinLargQuadr) / 10.0;
            s.Blocco.AltezzaQuadratino = ValoreCampo(SpinAltQuadr) / 10.0;
            segno.Nome = editnomesegno->text().left(CapacitaNomeSegno);
            letto = leggi(EditPosX, segno.PosX) && leggi(Editposy, segno.PosY);
        }
        if (!letto)
            AggiornaSezione();
        break;
    }
    default:
        break;
    }
    return true;
}

void TFormEditSchema::preview() {
    if (immagine_ && Pagina > 1) {
        AnteprimaConImmagine();
        return;
    }
    const TSchemaSchedina& s = *schema_;
    switch (Pagina) {
    case 2: {
        QImage& immagine = anteprime_[2] = QImage(235, 235, QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QPainter p(&immagine);
        p.setPen(Qt::black);
        QFont carattere(QStringLiteral("Small Font"));
        carattere.setPointSize(7);
        p.setFont(carattere);
        const QFontMetrics misure(carattere, &immagine);
        const std::vector<TPosizione> celle =
            s.CelleNumeri(std::min<int>(s.QuantitaNumeri, MassimoNumeri));
        for (std::size_t i = 0; i < celle.size(); ++i) {
            const int x =
                Arrotonda((celle[i].Colonna - 1) * s.Blocco.DistanzaNumeriOriz * ScalaNumeri) + 5;
            const int y =
                Arrotonda((celle[i].Riga - 1) * s.Blocco.DistanzaNumeriVert * ScalaNumeri) + 5;
            p.drawText(x, y + misure.ascent(), QString::number(i + 1));
        }
        p.end();
        Image2->setPixmap(QPixmap::fromImage(immagine));
        break;
    }
    case 3: {
        QImage& immagine = anteprime_[3] = QImage(261, 241, QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QPainter p(&immagine);
        p.setPen(QPen(Qt::black, 0));
        for (int b = 1; b <= std::min(s.BlocchiPerSchedina, MassimoBlocchi); ++b) {
            const TPosizione c = s.PosizioneBlocco(b);
            const int x1 = Arrotonda((c.Colonna - 1) * s.DistanzaBlocchiOriz * ScalaBlocchi) + 2;
            const int y1 = Arrotonda((c.Riga - 1) * s.DistanzaBlocchiVert * ScalaBlocchi) + 8;
            const int x2 = Arrotonda(c.Colonna * s.DistanzaBlocchiOriz * ScalaBlocchi) + 2;
            const int y2 = Arrotonda(c.Riga * s.DistanzaBlocchiVert * ScalaBlocchi) + 8;
            p.drawRect(x1, y1, x2 - x1, y2 - y1);
        }
        p.end();
        Image3->setPixmap(QPixmap::fromImage(immagine));
        break;
    }
    case 4: {
        QImage& immagine = anteprime_[4] = QImage(259, 259, QImage::Format_RGB32);
        immagine.fill(Qt::white);
        QPainter p(&immagine);
        auto lato = [](double mm) { return Arrotonda(mm * ScalaSchedina) + 2; };
        auto riempi = [&](const TRettangoloMm& r) {
            const int sinistra = lato(r.Sinistra), alto = lato(r.Alto);
            const int destra = lato(r.Destra), basso = lato(r.Basso);
            if (destra > sinistra && basso > alto) // a box of no size fills nothing
                p.fillRect(QRect(sinistra, alto, destra - sinistra, basso - alto), Qt::black);
        };
        LScritta->move(lato(s.ScrittaX), lato(s.ScrittaY));
        LScritta->setVisible(s.StampaLaScritta);
        for (int segno = 1; segno <= TSchemaSchedina::NumeroSegni; ++segno)
            if (!RimuoviSpazi(s.Segni[static_cast<std::size_t>(segno - 1)].Nome).isEmpty())
                riempi(s.RettangoloSegno(segno));
        const int numeri = std::min<int>(s.QuantitaNumeri, MassimoNumeri);
        for (int b = 1; b <= std::min(s.BlocchiPerSchedina, MassimoBlocchi); ++b)
            for (int k = 1; k <= numeri; ++k)
                riempi(s.RettangoloNumero(b, k));
        p.end();
        Image4->setPixmap(QPixmap::fromImage(immagine));
        break;
    }
    default:
        break;
    }
}

const QImage& TFormEditSchema::Anteprima(int pagina) const {
    return anteprime_[std::clamp(pagina, 0, 4)];
}

void TFormEditSchema::Cambiato() {
    if (!pronto_)
        return;
    AcquisisceSezione();
    preview();
}

void TFormEditSchema::NomeSegnoCambiato(const QString& testo) {
    schema_->Segni[static_cast<std::size_t>(SegnoScelto())].Nome = testo.left(CapacitaNomeSegno);
    if (pronto_)
        preview();
}

void TFormEditSchema::Sposta(QLineEdit* campo, int passo, bool segni) {
    const std::optional<int> valore = InteroDecimale(campo->text());
    if (!valore || (passo < 0 && *valore <= 0) || (passo > 0 && *valore == INT_MAX))
        return;
    campo->setText(QString::number(*valore + passo));
    if (segni)
        AcquisisceSezione();
}

void TFormEditSchema::ButtonAvantiClick() {
    if (Pagina < 4 && AcquisisceSezione()) {
        ++Pagina;
        AggiornaSezione();
    }
}

void TFormEditSchema::ButtonIndietroClick() {
    if (Pagina > 1 && AcquisisceSezione()) {
        --Pagina;
        AggiornaSezione();
    }
}

void TFormEditSchema::OKClick() {
    if (!AcquisisceSezione())
        return;
    // A game is told apart by its name: none is confirmed without one.
    if (TagliaSpazi(schema_->Nome).isEmpty()) {
        Avvisi().Informazione(Traduci(QStringLiteral("Scrivere il nome del gioco.")));
        Pagina = 1;
        AggiornaSezione();
        EditNome->setFocus(Qt::OtherFocusReason);
        return;
    }
    Confermato = true;
    RicordaImpostazioni();
    accept();
}

void TFormEditSchema::TestBtnClick() {
    // Every box of the ticket on paper, to hold against a real ticket: no footer. It prints
    // on the printer the game's tickets print on, from its printable area's corner.
    const std::shared_ptr<TSuperficieStampa> superficie =
        CreaStampante ? CreaStampante() : ApriStampante(this, StampanteDelGioco(schema_->Nome));
    if (!superficie)
        return;
    TSchemaSchedina s;
    s.Copia(*schema_);
    s.BlocchiPerSchedina = std::min(s.BlocchiPerSchedina, MassimoBlocchi);
    s.QuantitaNumeri = std::min(s.QuantitaNumeri, MassimoNumeri);
    TmmPrinter stampante(*superficie);
    superficie->TitoloLavoro = windowTitle();
    superficie->IniziaLavoro();
    const TColonna qualsiasi{};
    for (int b = 1; b <= s.BlocchiPerSchedina; ++b)
        s.DisegnaBlocco(stampante, b, qualsiasi, true);
    s.DisegnaSegni(stampante, 0, true);
    if (s.StampaLaScritta)
        s.DisegnaScritta(stampante, QString(), true);
    superficie->FineLavoro();
}
