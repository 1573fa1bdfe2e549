#pragma once

#include "RilevaSchedina.h"

#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QTransform>
#include <vector>

class TSchemaSchedina;

// Where the picture of a game's blank ticket lies under its layout.
struct TPosaImmagine {
    double Risoluzione = 0; // pixels per inch the player typed; 0: the file's own
    double Rotazione = 0;   // degrees the ticket is turned in the picture, clockwise on screen
    // Where the corner of the straightened picture lies from the paper's corner, in mm: 0, 0
    // for a scan with the ticket in the scanner's corner.
    double SpostamentoX = 0;
    double SpostamentoY = 0;
    bool operator==(const TPosaImmagine&) const = default;
};

// The picture of a blank ticket (a scan or a photo) and how it lies on the paper.
class TImmagineSchedina {
public:
    enum class TLettura {
        Letta,            // read, at the resolution its file states
        SenzaRisoluzione, // read, but its file states no resolution a ticket can have
        Illeggibile,      // not a picture Qt's readers can read
    };

    // Pictures up to this many megabytes of pixels are read (a 600 dpi A4 scan is about 140).
    static constexpr int MegabyteMassimi = 512;
    // A picture of a ticket at its resolution is at most this long on either side, in mm.
    static constexpr double LatoMassimoMm = 450.0;

    // Reads a picture (PNG, JPEG, BMP, TIFF, ...), turned as its file says. On failure the
    // object keeps what it had.
    TLettura Carica(const QString& file);

    bool Vuota() const { return immagine_.isNull(); }
    const QImage& Immagine() const { return immagine_; }
    const QString& File() const { return file_; }
    // What the file states, pixels per inch; 0 when it states nothing a ticket can have.
    double RisoluzioneFile() const { return risoluzioneFileX_; }

    TPosaImmagine Posa;

    // The resolution in use: the player's, or the file's.
    double RisoluzioneX() const {
        return Posa.Risoluzione > 0 ? Posa.Risoluzione : risoluzioneFileX_;
    }
    double RisoluzioneY() const {
        return Posa.Risoluzione > 0 ? Posa.Risoluzione : risoluzioneFileY_;
    }
    bool RisoluzioneNota() const { return RisoluzioneX() > 0 && RisoluzioneY() > 0; }
    QSizeF DimensioneMm() const;

    // From millimetres on the paper to pixels of the picture.
    QTransform DaCarta() const;

    // The grid read off the picture at its resolution.
    TRilevamentoSchedina Rileva() const;

    // The picture halved as many times as keeps at least `pixelPerMm` pixels a millimetre,
    // averaged, so that thin outlines stay visible in a small preview; `riduzione` gets the
    // factor (1, 2, 4, ...). Made once for each factor.
    const QImage& Ridotta(double pixelPerMm, int& riduzione) const;

private:
    QImage immagine_;
    mutable std::vector<QImage> ridotte_; // ridotte_[k]: halved k + 1 times
    QString file_;
    double risoluzioneFileX_ = 0, risoluzioneFileY_ = 0;
};

// The layout's values from the grid read off its picture: the box, the distances, the counts,
// the first box, the direction of the numbers and their quantity as the player confirmed them.
// The reading measures from the picture's corner; the layout measures from the printable
// area's corner, which lies at `scartoMm` from the paper's corner. Lengths go in as the wizard
// shows them, whole tenths of a millimetre, and counts within the wizard's ranges; what the
// picture cannot tell (the first number's offset, the signs, the caption) stays as it was.
void ApplicaRilevamento(TSchemaSchedina& schema, const TRilevamentoSchedina& rilevamento,
                        const TPosaImmagine& posa, QPointF scartoMm, int quantitaNumeri,
                        bool daSinistraADestra);

// The picture of each game, remembered in the program's own settings: its file and its
// placement. False when the game has none.
bool LeggiImmagineGioco(const QString& nomeGioco, QString& file, TPosaImmagine& posa);
void RicordaImmagineGioco(const QString& nomeGioco, const QString& file, const TPosaImmagine& posa);
void DimenticaImmagineGioco(const QString& nomeGioco);
