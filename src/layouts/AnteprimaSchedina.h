#pragma once

#include <QLabel>
#include <QPointF>

// A preview of the wizard: the picture it is given, and what the mouse does on it. The left
// button drags what lies under it, the right button drags the ticket's picture, the wheel
// zooms about the pointer, a double click shows the whole preview again. The wizard decides
// what each of these does to the layout.
class TAnteprimaSchedina : public QLabel {
    Q_OBJECT
public:
    explicit TAnteprimaSchedina(QWidget* genitore = nullptr);

signals:
    // A drag begins at a pixel of the preview, goes on, ends.
    void InizioTrascinamento(QPointF pixel, Qt::MouseButton pulsante);
    void Trascinamento(QPointF pixel);
    void FineTrascinamento();
    // The wheel turned by `passi` notches (positive away from the user) over a pixel.
    void Rotellina(QPointF pixel, double passi);
    void DoppioClic();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;

private:
    Qt::MouseButton pulsante_ = Qt::NoButton;
};
