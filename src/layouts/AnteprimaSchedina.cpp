#include "AnteprimaSchedina.h"

#include <QMouseEvent>
#include <QWheelEvent>

TAnteprimaSchedina::TAnteprimaSchedina(QWidget* genitore) : QLabel(genitore) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void TAnteprimaSchedina::mousePressEvent(QMouseEvent* evento) {
    if (pulsante_ != Qt::NoButton ||
        (evento->button() != Qt::LeftButton && evento->button() != Qt::RightButton)) {
        QLabel::mousePressEvent(evento);
        return;
    }
    pulsante_ = evento->button();
    emit InizioTrascinamento(evento->position(), pulsante_);
    evento->accept();
}

void TAnteprimaSchedina::mouseMoveEvent(QMouseEvent* evento) {
    if (pulsante_ == Qt::NoButton) {
        QLabel::mouseMoveEvent(evento);
        return;
    }
    emit Trascinamento(evento->position());
    evento->accept();
}

void TAnteprimaSchedina::mouseReleaseEvent(QMouseEvent* evento) {
    if (evento->button() != pulsante_) {
        QLabel::mouseReleaseEvent(evento);
        return;
    }
    emit Trascinamento(evento->position());
    pulsante_ = Qt::NoButton;
    emit FineTrascinamento();
    evento->accept();
}

void TAnteprimaSchedina::mouseDoubleClickEvent(QMouseEvent* evento) {
    if (evento->button() == Qt::LeftButton)
        emit DoppioClic();
    evento->accept();
}

void TAnteprimaSchedina::wheelEvent(QWheelEvent* evento) {
    const double passi = evento->angleDelta().y() / 120.0;
    if (passi == 0) {
        QLabel::wheelEvent(evento);
        return;
    }
    emit Rotellina(evento->position(), passi);
    evento->accept();
}
