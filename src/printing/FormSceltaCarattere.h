#pragma once

#include <QDialog>
#include <QFont>

class QLabel;
class QListWidget;
class QSpinBox;

// The font chooser of the listing settings: the fonts that write the program's 8-bit texts,
// the four styles a listing font can be stored with (regular, bold, italic, bold italic) and
// any size; no colour, underline or strike-out. It opens on the font's own family, size and
// style, and OK on an unchanged choice gives the font back as it was.
class TFormSceltaCarattere : public QDialog {
    Q_OBJECT
public:
    TFormSceltaCarattere(QWidget* genitore, const QFont& attuale);

    QFont Carattere() const;

private:
    void AggiornaEsempio();

    QFont attuale_;
    QString famigliaIniziale_;
    int stileIniziale_ = 0;
    int dimensioneIniziale_ = 0;
    QListWidget* ListCaratteri = nullptr;
    QListWidget* ListStili = nullptr;
    QSpinBox* SpinDimensione = nullptr;
    QLabel* LabelEsempio = nullptr;
};
