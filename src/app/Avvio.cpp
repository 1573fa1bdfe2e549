#include "Avvio.h"

#include "Ambiente.h"
#include "AvvisiFinestre.h"
#include "FormIntro.h"
#include "layouts/GestoreSchemi.h"

#include <QApplication>
#include <QFont>

void ImpostaSostituzioniCaratteri() {
    const QString sans = QStringLiteral("Liberation Sans");
    for (const char* nome : {"MS Sans Serif", "Ms Sans Serif", "Ms sans serif", "Small Fonts",
                             "Small font", "Arial"})
        QFont::insertSubstitution(QString::fromLatin1(nome), sans);
    for (const char* nome : {"Courier New", "Courier"})
        QFont::insertSubstitution(QString::fromLatin1(nome), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}

int EseguiTornamatica(QApplication& applicazione) {
    InizializzaAmbiente(QCoreApplication::applicationFilePath());
    CreaGestoreSchemi();
    ImpostaSostituzioniCaratteri();
    TAvvisiFinestre avvisi;
    ImpostaAvvisi(&avvisi);

    int esito = 0;
    {
        TFormIntro intro;
        QObject::connect(&intro, &TFormIntro::Terminato, &applicazione, &QApplication::quit);
        intro.show();
        esito = applicazione.exec();
    }

    ImpostaAvvisi(nullptr);
    RilasciaGestoreSchemi(); // nothing is saved at exit
    RilasciaAmbiente();
    return esito;
}
