#pragma once

#include "ImmagineSchedina.h"
#include "SchemaSchedina.h"
#include "SovrapposizioneSchedina.h"
#include "printing/StampanteSistema.h"

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class TAnteprimaSchedina;
class TSuperficieStampa;

// The wizard in which the player describes his game's betting ticket, in four pages: the game,
// the block of numbers, the blocks on the ticket, the positions on paper. It edits a working
// copy of a layout; the caller copies a layout in before showing it and takes the copy back
// when Confermato. Lengths are shown as whole tenths of a millimetre.
class TFormEditSchema : public QDialog {
    Q_OBJECT
public:
    explicit TFormEditSchema(QWidget* parent = nullptr);
    ~TFormEditSchema() override;

    static constexpr int ArgomentoAiuto = 2;

    // The working copy; callers read and write it with Copia.
    TSchemaSchedina& Schema() { return *schema_; }
    // The page shown, 1 to 4; a caller may set 4 before showing the wizard.
    int Pagina = 1;
    // True only after OK.
    bool Confermato = false;
    // Where the test print goes: the system printer unless a caller says otherwise.
    std::function<std::shared_ptr<TSuperficieStampa>()> CreaStampante;
    // The printer the game prints on and where its printable area lies on the paper: the
    // game's chosen printer unless a caller says otherwise.
    std::function<TAreaStampabile()> AreaStampabile;

    void AggiornaSezione();
    bool AcquisisceSezione();
    void preview();

    // The preview of each page as last drawn.
    const QImage& Anteprima(int pagina) const;
    // The picture of the ticket under the previews, if any.
    const TImmagineSchedina* ImmagineSchedina() const { return immagine_.get(); }
    // How the preview of a page shows the paper.
    TVistaAnteprima Vista(int pagina) const;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void FormCreate();
    void CreaPagina1();
    void CreaPagina2();
    void CreaPagina3();
    void CreaPagina4();
    // A numeric field of a page whose change stores the page and redraws its preview.
    QSpinBox* Numerico(QWidget* genitore, const char* nome, QRect posto, int massimo,
                       int minimo = 0);
    // Two position fields of page 4, across and down from `alto`, with their labels and the four
    // arrow buttons beside them (named up, left, right, down).
    void Posizioni(QWidget* gruppo, int alto, std::array<const char*, 2> nomi,
                   std::array<const char*, 4> frecce, QLineEdit*& x, QLineEdit*& y, bool segni);
    // A group of two lengths in tenths of a millimetre, across and down, with their unit.
    QGroupBox* GruppoDistanze(QWidget* genitore, const char* nome, QRect posto,
                              const char* nomeOriz, const char* nomeVert, QSpinBox*& oriz,
                              QSpinBox*& vert);
    void Cambiato();
    void Sposta(QLineEdit* campo, int passo, bool segni);
    void NomeSegnoCambiato(const QString& testo);
    void ButtonAvantiClick();
    void ButtonIndietroClick();
    void OKClick();
    void TestBtnClick();
    int SegnoScelto() const;

    // The picture of the ticket under the previews (FormEditSchemaImmagine.cpp).
    void CreaImmagine();
    void CaricaImmagineRicordata();
    void BtnImmagineClick();
    void BtnRilevaClick();
    void BtnTogliImmagineClick();
    void AggiornaImmagine();
    void AnteprimaConImmagine();
    // At OK: the picture for the game, and its settings along when it was renamed.
    void RicordaImpostazioni();
    const TAreaStampabile& Area();
    TVistaAnteprima VistaIniziale(int pagina) const;
    void InizioTrascinamento(int pagina, QPointF pixel, Qt::MouseButton pulsante);
    void Trascinamento(int pagina, QPointF pixel);
    void Rotellina(int pagina, QPointF pixel, double passi);
    void DoppioClic(int pagina);

    std::unique_ptr<TSchemaSchedina> schema_;
    bool pronto_ = false;
    QImage anteprime_[5];

    std::unique_ptr<TImmagineSchedina> immagine_;
    bool immagineRicordata_ = false; // the game's remembered picture was looked for
    QString nomeAperto_;             // the game's name then
    bool immagineTolta_ = false;     // the player took the picture away
    QString immagineMancante_;       // the remembered picture that could not be read
    std::optional<TAreaStampabile> area_;
    TVistaAnteprima viste_[5];
    int paginaVista_ = 0; // the page whose view viste_ holds; another page starts afresh
    // The drag in progress.
    struct TTrascinamento {
        int Pagina = 0;
        bool Immagine = false;
        QPointF Partenza;
        TElementoSchema Elemento;
        TSchemaSchedina Schema;
        TPosaImmagine Posa;
    };
    std::optional<TTrascinamento> trascinamento_;

    QWidget* PanelImmagine = nullptr;
    QPushButton* BtnImmagine = nullptr;
    QPushButton* BtnRileva = nullptr;
    QPushButton* BtnTogliImmagine = nullptr;
    QLabel* LabelImmagine = nullptr;

    QFrame* PanelW[5] = {};
    QPushButton* OK = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* HelpBtn = nullptr;
    QPushButton* TestBtn = nullptr;
    QPushButton* ButtonIndietro = nullptr;
    QPushButton* ButtonAvanti = nullptr;

    QLabel* LabelNomeGioco = nullptr;
    QLineEdit* EditNome = nullptr;
    QLabel* LabelQuantita = nullptr;
    QSpinBox* SpinNums = nullptr;

    QLabel* LabelImpBlocconumeri = nullptr;
    QLabel* LabelNumPerRiga = nullptr;
    QSpinBox* SpinNPerRiga = nullptr;
    QLabel* LabelOffset = nullptr;
    QSpinBox* SpinOffset = nullptr;
    QGroupBox* GroupDispNum = nullptr;
    QRadioButton* RadioLR = nullptr;
    QRadioButton* RadioTB = nullptr;
    QGroupBox* GroupDistNum = nullptr;
    QSpinBox* DistanzaSegniOriz = nullptr;
    QSpinBox* distanzaSegniVert = nullptr;
    TAnteprimaSchedina* Image2 = nullptr;

    QLabel* LabelDispBlocchi = nullptr;
    QLabel* LabelCombPerSched = nullptr;
    QSpinBox* SpinNB = nullptr;
    QLabel* LabelPerRiga = nullptr;
    QSpinBox* SpinBPR = nullptr;
    QGroupBox* GroupDistBlocchi = nullptr;
    QSpinBox* SpinDBOriz = nullptr;
    QSpinBox* SpinDBVert = nullptr;
    TAnteprimaSchedina* Image3 = nullptr;

    QGroupBox* GroupPos = nullptr;
    QLineEdit* XPrimaCol = nullptr;
    QLineEdit* YPrimaCol = nullptr;
    QGroupBox* GroupScritta = nullptr;
    QLineEdit* EScrittaX = nullptr;
    QLineEdit* EScrittaY = nullptr;
    QCheckBox* CheckScritta = nullptr;
    QGroupBox* GroupDim = nullptr;
    QSpinBox* SpinLargQuadr = nullptr;
    QSpinBox* SpinAltQuadr = nullptr;
    QGroupBox* GroupPosSegni = nullptr;
    QComboBox* ComboSegno = nullptr;
    QLineEdit* editnomesegno = nullptr;
    QLineEdit* EditPosX = nullptr;
    QLineEdit* Editposy = nullptr;
    QFrame* CornicePreview = nullptr;
    TAnteprimaSchedina* Image4 = nullptr;
    QLabel* LScritta = nullptr;
};

// Lengths in the wizard's fields: whole tenths of a millimetre, halves to the even neighbour.
int InDecimi(double mm);
