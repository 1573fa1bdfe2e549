#include "CostoGiocata.h"

#include "base/Lingua.h"

#include <QLocale>
#include <cmath>

double CostoGiocata(qint64 combinazioni, double prezzo) {
    if (combinazioni <= 0 || !(prezzo > 0))
        return 0.0;
    return std::round(static_cast<double>(combinazioni) * prezzo * 100.0) / 100.0;
}

QString TestoImporto(double importo) {
    const QLocale locale = QLocale::system();
    return locale.toCurrencyString(importo, locale.currencySymbol(), 2);
}

QString TestoCosto(qint64 combinazioni, double prezzo) {
    QString testo = TestoIntero(combinazioni) + u' ' +
                    (combinazioni == 1 ? Traduci(QStringLiteral("combinazione"))
                                       : Traduci(QStringLiteral("combinazioni")));
    if (prezzo > 0)
        testo += QStringLiteral(", ") + TestoImporto(CostoGiocata(combinazioni, prezzo));
    return testo;
}
