#pragma once

#include "systems/Combinazione.h"

#include <QFont>
#include <QLineEdit>
#include <QWidget>
#include <memory>
#include <vector>

// A numeric box of the selector: digits, at most two of them by typing, and three
// notifications of its own for Up, Down and Enter. Pasted or dropped text goes in only as far
// as typing would take it; a list of numbers is handed to the selector to fill the boxes.
class TLEditNum : public QLineEdit {
    Q_OBJECT
public:
    explicit TLEditNum(QWidget* parent = nullptr);

    // Place of the box in the selector, 1 for the first.
    int Posizione = 0;

    // Takes a text as pasted: a single piece goes in only when typing it key by key would have
    // taken every character; several numbers of one or two digits (between blanks, line ends,
    // commas or semicolons) go to OnIncollaNumeri; anything else is refused whole.
    void Incolla(const QString& testo);

signals:
    void OnSu(TLEditNum* casella);
    void OnGiu(TLEditNum* casella);
    void OnInvio(TLEditNum* casella);
    void OnIncollaNumeri(TLEditNum* casella, const QStringList& numeri);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void contextMenuEvent(QContextMenuEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void dropEvent(QDropEvent* evento) override;

private:
    // Whether typing the text into the box, key by key, would take every character.
    bool DigitabileInteramente(const QString& testo) const;
};

// A cell of the selector: it owns one box.
class TListCas {
public:
    explicit TListCas(QWidget* selettore);
    ~TListCas();
    TListCas(const TListCas&) = delete;
    TListCas& operator=(const TListCas&) = delete;

    TLEditNum* Casella;
};

// The block of number boxes in which the player types his numbers, one box per number of the
// selected system. The first NumFisse boxes are fixed numbers: they use FontFisse and, when
// they all sit in the first row, a red bracket with a caption stands above them.
class TLCasSelector : public QWidget {
    Q_OBJECT
public:
    explicit TLCasSelector(QWidget* parent = nullptr);
    ~TLCasSelector() override;

    int TotaleNumeri() const { return totaleNumeri_; }
    int NumFisse() const { return numFisse_; }
    int NumeriPerRiga() const { return numeriPerRiga_; }
    int LarghezzaCella() const { return larghezzaCella_; }
    int AltezzaCella() const { return altezzaCella_; }
    int DistanzaVerticale() const { return distanzaVerticale_; }
    int DistanzaOrizzontale() const { return distanzaOrizzontale_; }
    const QFont& FontNormale() const { return fontNormale_; }
    const QFont& FontFisse() const { return fontFisse_; }
    const QColor& ColoreNormale() const { return coloreNormale_; }
    const QColor& ColoreFisse() const { return coloreFisse_; }
    const QString& TestoFisse() const { return testoFisse_; }
    bool ReadOnly() const { return readOnly_; }

    // Each setter stores the value, rebuilds the boxes and repaints.
    void SetTotaleNumeri(int valore);
    void SetNumFisse(int valore);
    void SetNumeriPerRiga(int valore);
    void SetLarghezzaCella(int valore);
    void SetAltezzaCella(int valore);
    void SetDistanzaVerticale(int valore);
    void SetDistanzaOrizzontale(int valore);
    void SetFontNormale(const QFont& carattere, const QColor& colore);
    void SetFontFisse(const QFont& carattere, const QColor& colore);
    void SetTestoFisse(const QString& testo);
    void SetReadOnly(bool valore);

    // The boxes show the numbers of the set by place; a number below 1 leaves its box empty.
    void ImpostaCombinazione(const TCombinazione& numeri);
    // Validates the boxes in order and rebuilds the set from them: false, with a message and
    // the focus on the first box that holds no number, a number outside 1..90 or a repeat.
    bool AcquisisceCombinazione(TCombinazione& numeri);

    // Box k (1..TotaleNumeri), or nothing.
    TLEditNum* Casella(int k) const;

signals:
    // Enter in the last box, where there is no next box to go to.
    void InvioUltimaCasella();

public:
    // The control's size follows from its settings, whatever a caller asks.
    QSize DimensioneCalcolata() const;
    int MargineSinistro() const;
    int AltezzaIntestazione() const;

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    // Stores a setting, rebuilds the boxes and repaints.
    void Imposta(int& campo, int valore);
    void AggiornaCaselle();
    void OrdinaTab();
    void ApplicaDimensione();
    void DisegnaIntestazione(QPainter& pittore);
    bool ConIntestazione() const { return numFisse_ > 0 && numFisse_ < numeriPerRiga_; }
    void SpostaFuocoSu(int k);

    void CasellaSuccessiva(TLEditNum* casella);
    void CasellaSopra(TLEditNum* casella);
    void CasellaSotto(TLEditNum* casella);
    void CasellaCambiata(TLEditNum* casella);
    void CaselleIncollate(TLEditNum* casella, const QStringList& numeri);

    TCombinazione valoriCaselle_{0}; // by place: the number last read from each box
    std::vector<std::unique_ptr<TListCas>> listaCaselle_;
    int totaleNumeri_ = 10;
    int numFisse_ = 0;
    int numeriPerRiga_ = 4;
    int larghezzaCella_ = 30;
    int altezzaCella_ = 20;
    int distanzaVerticale_ = 5;
    int distanzaOrizzontale_ = 5;
    QFont fontNormale_;
    QFont fontFisse_;
    QColor coloreNormale_;
    QColor coloreFisse_ = Qt::red;
    QString testoFisse_;
    bool readOnly_ = false;
};
