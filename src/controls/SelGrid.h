#pragma once

#include "GrigliaTesti.h"

#include <array>

// The selection mark of every cell of a grid of up to 27 columns and 41 rows, stored column
// by column: the mark of column c, row r is byte c * 41 + r; 0 = not marked.
struct TMatriceSelezione {
    static constexpr int Colonne = 27;
    static constexpr int Righe = 41;
    std::array<quint8, Colonne * Righe> Byte{};

    bool Marcata(int c, int r) const {
        return c >= 0 && c < Colonne && r >= 0 && r < Righe &&
               Byte[std::size_t(c * Righe + r)] != 0;
    }
    void Marca(int c, int r, bool marcata) {
        if (c >= 0 && c < Colonne && r >= 0 && r < Righe)
            Byte[std::size_t(c * Righe + r)] = marcata ? 1 : 0;
    }
};

// A text grid whose cells carry selection marks of their own: marked cells are painted in
// SelColor, and every text is centred in its cell.
class TSelGrid : public TGrigliaTesti {
    Q_OBJECT
public:
    explicit TSelGrid(QWidget* parent = nullptr);

    const TMatriceSelezione& Selezione() const { return selezione_; }
    // Copies all the marks and repaints the grid.
    void ImpostaSelezione(const TMatriceSelezione& marcature);

    QColor SelColor() const { return selColor_; }
    // Repaints only when the colour changes.
    void SetSelColor(const QColor& colore);

    // Left clicks toggle the clicked cell's mark.
    bool AutomaticSelect = false;

signals:
    // A click has toggled a mark.
    void OnChange(TSelGrid* griglia);

protected:
    void DisegnaCella(QPainter& pittore, int c, int r, const QRect& rettangolo) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    TMatriceSelezione selezione_;
    QColor selColor_ = Qt::black;
};

// A Delphi-style colour value (red in the low byte, then green, then blue) as a QColor.
inline QColor ColoreDaValore(quint32 valore) {
    return QColor(int(valore & 0xFF), int((valore >> 8) & 0xFF), int((valore >> 16) & 0xFF));
}
