#include "Avvio.h"

#include "FormIntro.h"
#include "base/Ambiente.h"
#include "base/Caratteri.h"
#include "finestre/AvvisiFinestre.h"
#include "finestre/TraduzioneQt.h"
#include "layouts/GestoreSchemi.h"

#include <QApplication>
#include <QTranslator>

int EseguiTornamatica(QApplication& applicazione) {
    // The name of the user's folders (~/.local/share/tornamatica, ...), whatever the
    // executable is called.
    QCoreApplication::setApplicationName(QStringLiteral("tornamatica"));
    InizializzaAmbiente(QCoreApplication::applicationFilePath());
    QTranslator traduzioneQt;
    if (CaricaTraduzioneQt(traduzioneQt))
        QCoreApplication::installTranslator(&traduzioneQt);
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
