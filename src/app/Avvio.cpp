#include "Avvio.h"

#include "Ambiente.h"
#include "AvvisiFinestre.h"
#include "Caratteri.h"
#include "FormIntro.h"
#include "layouts/GestoreSchemi.h"

#include <QApplication>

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
