#pragma once

#include <QFrame>
#include <QString>
#include <vector>

class QScrollBar;

// A small grid of text cells addressed by column and row (both from 0): column widths, row
// heights, fixed rows and columns, a current cell, a grid line width, a background colour and
// optional scroll bars. Each cell is painted by DisegnaCella, which a derived grid replaces.
class TGrigliaTesti : public QFrame {
    Q_OBJECT
public:
    enum class TBarre { Nessuna, Verticale, Orizzontale, Entrambe };

    explicit TGrigliaTesti(QWidget* parent = nullptr);

    int ColCount() const { return static_cast<int>(larghezze_.size()); }
    int RowCount() const { return static_cast<int>(altezze_.size()); }
    void SetColCount(int n);
    void SetRowCount(int n);

    int DefaultColWidth() const { return larghezzaPredefinita_; }
    int DefaultRowHeight() const { return altezzaPredefinita_; }
    // Sets the width (height) of every column (row).
    void SetDefaultColWidth(int larghezza);
    void SetDefaultRowHeight(int altezza);
    int ColWidths(int c) const { return larghezze_.at(static_cast<std::size_t>(c)); }
    int RowHeights(int r) const { return altezze_.at(static_cast<std::size_t>(r)); }
    void SetColWidths(int c, int larghezza);
    void SetRowHeights(int r, int altezza);

    int FixedCols() const { return colonneFisse_; }
    int FixedRows() const { return righeFisse_; }
    void SetFixedCols(int n);
    void SetFixedRows(int n);

    int GridLineWidth() const { return spessoreLinee_; }
    void SetGridLineWidth(int spessore);
    // Lines between the rows; without them the rows stand one under the other.
    bool LineeOrizzontali() const { return lineeOrizzontali_; }
    void SetLineeOrizzontali(bool linee);

    QColor Color() const { return colore_; }
    void SetColor(const QColor& colore);

    TBarre ScrollBars() const { return barre_; }
    void SetScrollBars(TBarre barre);

    // The text of a cell. A derived grid may give its rows' texts from its own data, asked
    // only for the cells it shows, so that a grid of a million rows costs what ten cost.
    virtual QString Cells(int c, int r) const;
    void SetCells(int c, int r, const QString& testo);

    // The current cell; -1 when no cell is current.
    int Col() const { return colonnaCorrente_; }
    int Row() const { return rigaCorrente_; }
    void SetCurrent(int c, int r);

    // First scrollable column and row shown.
    int LeftCol() const { return primaColonna_; }
    int TopRow() const { return primaRiga_; }
    void SetTopRow(int r);
    void SetLeftCol(int c);

    // A scroll bar outside the grid that the mouse wheel over the grid moves, as its own
    // vertical bar would; the bar's change handler then refills the grid.
    void SetBarraRotella(QScrollBar* barra) { barraRotella_ = barra; }

    // The cells' area: inside the border, beside the scroll bars.
    QRect AreaCelle() const;
    int ClientWidth() const { return AreaCelle().width(); }
    int ClientHeight() const { return AreaCelle().height(); }

    // The rectangle of a cell in widget coordinates; empty when it is not on screen.
    QRect CellRect(int c, int r) const;
    // The cell under a point of the widget: false when there is none.
    bool MouseToCell(QPoint punto, int& c, int& r) const;

signals:
    // A mouse button pressed on the grid, after the current cell has moved.
    void OnMouseDown(Qt::MouseButton pulsante, Qt::KeyboardModifiers tasti, int x, int y);

protected:
    // Draws one cell: the default writes its text at the left, fixed cells on the button face.
    virtual void DisegnaCella(QPainter& pittore, int c, int r, const QRect& rettangolo);
    // The grid's own handling of a pressed button: the current cell moves, then OnMouseDown.
    void GestionePremuto(QMouseEvent* evento);

    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // The columns (rows) on screen with their left (top) edges, in order: the fixed ones, then
    // the scrolled ones from the first shown, up to the last that begins before fine.
    struct TBordo {
        int Indice;
        int Posizione;
    };
    static std::vector<TBordo> Bordi(const std::vector<int>& misure, int fisse, int prima,
                                     int inizio, int linea, int fine);
    // The left (top) edge of one column (row), -1 when it is scrolled out of view.
    static int Bordo(const std::vector<int>& misure, int fisse, int prima, int inizio, int linea,
                     int indice);
    int LineaRighe() const { return lineeOrizzontali_ ? spessoreLinee_ : 0; }
    void AggiornaBarre();

    std::vector<int> larghezze_;
    std::vector<int> altezze_;
    // By column, then row; a column holds the rows up to the last one given a text.
    std::vector<std::vector<QString>> celle_;
    int larghezzaPredefinita_ = 64;
    int altezzaPredefinita_ = 24;
    int colonneFisse_ = 0;
    int righeFisse_ = 0;
    int spessoreLinee_ = 1;
    bool lineeOrizzontali_ = true;
    QColor colore_ = Qt::white;
    TBarre barre_ = TBarre::Nessuna;
    int colonnaCorrente_ = -1;
    int rigaCorrente_ = -1;
    int primaColonna_ = 0;
    int primaRiga_ = 0;
    QScrollBar* barraVerticale_ = nullptr;
    QScrollBar* barraRotella_ = nullptr;
    QScrollBar* barraOrizzontale_ = nullptr;
};
