#pragma once

#include "base/Avvisi.h"

#include <QStringList>

// Records what the program would have told the user, for the life of the object.
class TRegistroAvvisi final : public TAvvisi {
public:
    TRegistroAvvisi() { ImpostaAvvisi(this); }
    ~TRegistroAvvisi() override { ImpostaAvvisi(nullptr); }

    void Informazione(const QString& testo) override {
        Messaggi.append(testo);
        CursoreDuranteMessaggio.append(attese);
    }
    void InizioAttesa() override {
        ++attese;
        ++AttesePartite;
    }
    void FineAttesa() override { --attese; }

    int AtteseAperte() const { return attese; }

    QStringList Messaggi;
    QList<int> CursoreDuranteMessaggio; // how many busy cursors were on at each message
    int AttesePartite = 0;

private:
    int attese = 0;
};
