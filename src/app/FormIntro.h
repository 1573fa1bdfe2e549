#pragma once

#include <QWidget>

class QFrame;
class QLabel;
class QTimer;

// The start-up splash: the picture and the version for 1200 ms, then the main window, shown
// modally, takes over until the end of the run. Once on screen it gives the program its icon.
class TFormIntro : public QWidget {
    Q_OBJECT
public:
    explicit TFormIntro(QWidget* parent = nullptr);

    static constexpr int IntervalloMs = 1200;

signals:
    // The main window has been closed: the run is over.
    void Terminato();

protected:
    void showEvent(QShowEvent* evento) override;
    void paintEvent(QPaintEvent* evento) override;

private:
    void FormCreate();
    void Timer1Timer();

    QFrame* Panel1 = nullptr;
    QLabel* ImageIntro = nullptr;
    QLabel* LabelVer = nullptr;
    QTimer* Timer1 = nullptr;
    bool iconaImpostata_ = false;
};
