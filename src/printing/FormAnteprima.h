#pragma once

#include "SuperficieStampa.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;

// The pages of a run on screen as they will print: the paper of the printer that will print
// them with its printable area, each page drawn, when it is shown, by the composer that also
// prints it. Page through it (buttons, Page Up / Page Down, Home / End, wherever the focus is:
// a page taller than the view scrolls first), zoom, print, close. Only the page on screen is
// held in memory, however long the run.
class TFormAnteprima : public QDialog {
    Q_OBJECT
public:
    // Draws page i (from 0) of the run on a page that the window has started.
    using TDisegnaPagina = std::function<void(TSuperficieStampa& pagina, int indice)>;

    TFormAnteprima(QWidget* genitore, const QString& titolo, const TGeometriaPagina& pagina,
                   int pagine, TDisegnaPagina disegna);

    // Page i as the window draws it, at the given resolution: the whole paper.
    QImage Pagina(int indice, int risoluzione) const;
    int PaginaCorrente() const { return corrente_; }
    int Pagine() const { return pagine_; }
    void MostraPagina(int indice);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void Ridisegna();
    int RisoluzioneVista() const;
    // The paging keys, pressed in the window or in the zoom's list or on the page; false for
    // a key that is no paging key there.
    bool TastoPagina(const QKeyEvent& tasto, const QObject* dove);

    TGeometriaPagina pagina_;
    int pagine_;
    TDisegnaPagina disegna_;
    int corrente_ = 0;

    QPushButton* BtnPrimaPagina = nullptr;
    QPushButton* BtnPaginaPrecedente = nullptr;
    QSpinBox* SpinPagina = nullptr;
    QLabel* LabelPagine = nullptr;
    QPushButton* BtnPaginaSuccessiva = nullptr;
    QPushButton* BtnUltimaPagina = nullptr;
    QComboBox* ComboZoom = nullptr;
    QPushButton* BtnStampa = nullptr;
    QPushButton* BtnChiudi = nullptr;
    QScrollArea* AreaPagina = nullptr;
    QLabel* VistaPagina = nullptr;
};
