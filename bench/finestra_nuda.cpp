// The floor of the start-up: a bare Qt window of the splash's size, without a frame, centred,
// showing the same picture, and nothing else.
#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication applicazione(argc, argv);
    QWidget finestra(nullptr, Qt::Window | Qt::FramelessWindowHint);
    finestra.setFixedSize(522, 306);
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        finestra.move(schermo->availableGeometry().center() - finestra.rect().center());
    QLabel immagine(&finestra);
    immagine.setGeometry(10, 10, 499, 283);
    if (argc > 1)
        immagine.setPixmap(QPixmap(QString::fromLocal8Bit(argv[1])));
    finestra.show();
    return applicazione.exec();
}
