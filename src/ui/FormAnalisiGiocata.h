#pragma once

#include "systems/Colonne.h"
#include "systems/Combinazione.h"

#include <QDialog>

class QLabel;
class TPannelloAnalisi;

// "Analisi del Sistema" for a play with key numbers: what the system with its keys gives over
// every draw, for all draws and for those with the keys drawn and without, counted on a worker
// thread as soon as the window shows. The caller fills Colonne before showing it.
class TFormAnalisiGiocata : public QDialog {
    Q_OBJECT
public:
    // K numbers a combination; the keys are the first `fissi` of the numbers.
    TFormAnalisiGiocata(int K, int fissi, const QString& nomeSistema, const TCombinazione& numeri,
                        QWidget* parent = nullptr);
    ~TFormAnalisiGiocata() override;

    TListaColonne Colonne;
    TPannelloAnalisi* Analisi = nullptr;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    int K_, fissi_;
    TCombinazione numeri_;
};
