#include "FormIntro.h"

#include "base/Ambiente.h"
#include "base/Lingua.h"
#include "finestre/IconaProgramma.h"
#include "ui/FormPrincipale.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

TFormIntro::TFormIntro(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("FormIntro"));
    QFont carattere(QStringLiteral("MS Sans Serif"));
    carattere.setPixelSize(11);
    setFont(carattere);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel1->setLineWidth(1);
    // The lowered inner bevel, 2 pixels wide, inside a border of 6.
    auto* bevel = new QFrame(Panel1);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bevel->setLineWidth(2);

    ImageIntro = new QLabel(this);
    ImageIntro->setObjectName(QStringLiteral("ImageIntro"));
    ImageIntro->setGeometry(10, 10, 499, 283);

    LabelVer = new QLabel(this);
    LabelVer->setObjectName(QStringLiteral("LabelVer"));
    LabelVer->setGeometry(20, 200, 329, 25);
    QFont carattereVersione(QStringLiteral("Times New Roman"));
    carattereVersione.setPixelSize(19);
    LabelVer->setFont(carattereVersione);
    // White over the picture; a label paints no background of its own.
    QPalette tavolozza = LabelVer->palette();
    tavolozza.setColor(QPalette::WindowText, Qt::white);
    LabelVer->setPalette(tavolozza);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(IntervalloMs);
    Timer1->setSingleShot(true);
    Timer1->setTimerType(Qt::PreciseTimer); // a coarse timer may fire 5% early
    connect(Timer1, &QTimer::timeout, this, &TFormIntro::Timer1Timer);

    FormCreate();
    Panel1->setGeometry(rect());
    bevel->setGeometry(Panel1->rect().adjusted(7, 7, -7, -7));
}

void TFormIntro::FormCreate() {
    setFixedSize(522, 306);
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());
    // A missing or unreadable picture leaves the window without it.
    ImageIntro->setPixmap(QPixmap(PercorsoProgramma(QStringLiteral("intro.bmp"))));
    LabelVer->setText(Traduci(QStringLiteral("Versione")) + u' ' + TestoVersione() + u' ' +
                      Traduci(QStringLiteral("per")) + u' ' + NomePiattaforma());
    // Picture and label sit over the panel.
    Panel1->lower();
}

void TFormIntro::showEvent(QShowEvent* evento) {
    QWidget::showEvent(evento);
    Timer1->start();
}

void TFormIntro::paintEvent(QPaintEvent* evento) {
    QWidget::paintEvent(evento);
    if (iconaImpostata_)
        return;
    iconaImpostata_ = true;
    // Drawing the icon at every size takes longer than opening the splash: it is done once
    // the splash is on screen, and every window, the splash too, then shows it.
    QTimer::singleShot(0, this, [] { QApplication::setWindowIcon(IconaProgramma()); });
}

void TFormIntro::Timer1Timer() {
    Timer1->stop();
    TFormPrincipale principale;
    hide();
    principale.exec();
    emit Terminato();
}
