#include "FormPrincipale.h"

#include "app/Ambiente.h"
#include "app/Lingua.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>

TFormPrincipale::TFormPrincipale(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormPrincipale"));
    setFixedSize(640, 472);
    QFont carattere(QStringLiteral("MS Sans Serif"));
    carattere.setPixelSize(11);
    setFont(carattere);
    if (const QScreen* schermo = QGuiApplication::primaryScreen())
        move(schermo->availableGeometry().center() - rect().center());

    auto* Panel4 = new QFrame(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel4->setGeometry(325, 398, 306, 45);
    BtnChiudi = new QPushButton(Panel4);
    BtnChiudi->setObjectName(QStringLiteral("BtnChiudi"));
    BtnChiudi->setGeometry(36, 7, 80, 29);
    BtnChiudi->setText(Traduci(QStringLiteral("Esci")));
    connect(BtnChiudi, &QPushButton::clicked, this, &TFormPrincipale::BtnChiudiClick);

    AggiornaTitolo();
}

void TFormPrincipale::AggiornaTitolo() {
    const qsizetype taglio =
        std::max({NomeFileGioco.lastIndexOf(u'\\'), NomeFileGioco.lastIndexOf(u'/'),
                  NomeFileGioco.lastIndexOf(u':')});
    setWindowTitle(QStringLiteral("Tornamatica ") + TestoVersione() + QStringLiteral(" - ") +
                   NomeFileGioco.mid(taglio + 1));
}

void TFormPrincipale::BtnChiudiClick() {
    accept();
}
