#include "GestoreSchemi.h"

#include "base/Ambiente.h"
#include "base/Avvisi.h"
#include "base/Blocchi.h"
#include "base/CartelleUtente.h"
#include "base/ErroreProgramma.h"
#include "base/Lingua.h"
#include "printing/ImpTabulato.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
std::unique_ptr<TGestoreSchemiSchedine> gestore;
}

TSchemaSchedina* TGestoreSchemiSchedine::SchemaCorrente() const {
    if (Corrente < 0 || static_cast<std::size_t>(Corrente) >= Schemi.size())
        return nullptr;
    return Schemi[static_cast<std::size_t>(Corrente)].get();
}

void TGestoreSchemiSchedine::Carica(const QString& nomeFile) {
    Schemi.clear();
    try {
        QFile file(nomeFile);
        if (!file.open(QIODevice::ReadOnly)) {
            Corrente = 0;
            return;
        }
        ImpostazioniTabulato().LeggiDaFile(file);
        qint32 corrente = 0;
        Corrente = LeggiValore(file, corrente) ? corrente : 0;
        while (!file.atEnd()) {
            auto schema = std::make_unique<TSchemaSchedina>();
            schema->LeggiDaFile(file);
            Schemi.push_back(std::move(schema));
        }
    } catch (const EErroreProgramma&) {
        Corrente = 0; // what was read before the failure stays
    }
}

bool TGestoreSchemiSchedine::Salva(const QString& nomeFile) const {
    bool scritto = false;
    try {
        QSaveFile file(nomeFile);
        scritto = file.open(QIODevice::WriteOnly) && ImpostazioniTabulato().ScriviSuFile(file) &&
                  ScriviValore(file, Corrente);
        for (const auto& schema : Schemi)
            scritto = scritto && schema->ScriviSuFile(file);
        scritto = scritto && CompletaSalvataggio(file);
    } catch (const EErroreProgramma&) {
        scritto = false;
    }
    if (!scritto)
        Avvisi().Informazione(Traduci(QStringLiteral("Impossibile salvare la configurazione")));
    return scritto;
}

TGestoreSchemiSchedine& GestoreSchemi() {
    if (!gestore)
        gestore = std::make_unique<TGestoreSchemiSchedine>();
    return *gestore;
}

QString FileSchemi() {
    // A portable program folder keeps the store beside the program. An installed program or a
    // folder the user cannot write keeps it in the user's data folder, starting from the
    // program folder's copy.
    const QString accanto = PercorsoProgramma(QStringLiteral("Tikets.dat"));
    const QString mio = PercorsoDatiUtente(QStringLiteral("Tikets.dat"));
    if (mio == accanto)
        return accanto;
    if (!QFileInfo::exists(mio) && QFileInfo::exists(accanto) && QFile::copy(accanto, mio))
        QFile::setPermissions(mio, QFile::ReadOwner | QFile::WriteOwner); // the user's own
    return mio;
}

void CreaGestoreSchemi() {
    gestore = std::make_unique<TGestoreSchemiSchedine>();
    RipristinaImpostazioniTabulato();
    gestore->Carica(FileSchemi());
}

void RilasciaGestoreSchemi() {
    gestore.reset();
    RipristinaImpostazioniTabulato();
}
