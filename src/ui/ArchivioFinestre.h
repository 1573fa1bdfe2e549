#pragma once

#include "systems/ArchivioEstrazioni.h"

#include <QWidget>
#include <functional>
#include <memory>

class QDateEdit;
class QPainter;

// A chart drawn by a function of the painter and the rectangle.
class TGrafico : public QWidget {
    Q_OBJECT
public:
    explicit TGrafico(QWidget* parent = nullptr) : QWidget(parent) {}
    std::function<void(QPainter&, const QRectF&)> Disegna;

protected:
    void paintEvent(QPaintEvent* evento) override;
};

// Opens the user's archive for a window. A damaged archive is reported, with the name it was
// kept under, and a new empty archive offered: nothing when the player declines. Other
// failures raise EErroreArchivio.
std::unique_ptr<TArchivioEstrazioni> ApriArchivio(QWidget* finestra);

// The archive window's help topic, shared by its windows.
inline constexpr int ArgomentoAiutoArchivio = 6;

// A date box as the archive's windows use it: day/month/year, a calendar to pick from.
QDateEdit* CampoData(QWidget* genitore, const char* nome, QRect posto);
