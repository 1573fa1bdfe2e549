#include "ImportaSistema.h"

#include "base/ErroreProgramma.h"
#include "base/Lingua.h"

#include <algorithm>
#include <array>

namespace {

bool Separatore(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == ';' || c == '-';
}

// A word of the file as the message shows it: a few printable characters at most.
QString ParolaLeggibile(QByteArrayView parola) {
    QString testo;
    for (char c : parola.first(std::min<qsizetype>(parola.size(), 12)))
        testo += c >= 0x20 && c < 0x7F ? QChar(c) : QChar(u'?');
    if (parola.size() > 12)
        testo += QStringLiteral("...");
    return testo;
}

[[noreturn]] void Rifiuta(const QString& testo) {
    throw EErroreProgramma(testo);
}

} // namespace

TRuotaImportata LeggiRuotaDiTesto(const QByteArray& testo, TContenutoRighe contenuto) {
    if (testo.size() > ByteMassimiRuota)
        Rifiuta(Traduci(QStringLiteral("Il file è troppo grande per essere un sistema.")));
    const int massimo = contenuto == TContenutoRighe::Numeri ? 90 : NumeriMassimiRuota;
    std::vector<std::array<quint8, 10>> righe;
    int K = 0, primaRiga = 0;
    std::array<bool, 91> usati{};
    qsizetype inizio = 0;
    for (int numeroRiga = 1; inizio < testo.size(); ++numeroRiga) {
        qsizetype fine = testo.indexOf('\n', inizio);
        if (fine < 0)
            fine = testo.size();
        QByteArrayView riga(testo.constData() + inizio, fine - inizio);
        inizio = fine + 1;
        if (riga.endsWith('\r'))
            riga.chop(1);
        qsizetype p = 0;
        while (p < riga.size() && (riga[p] == ' ' || riga[p] == '\t'))
            ++p;
        if (p == riga.size() || riga[p] == '#' || riga[p] == ';')
            continue;
        std::array<quint8, 10> combinazione{};
        std::array<bool, 91> nellaRiga{};
        int quanti = 0;
        while (p < riga.size()) {
            if (Separatore(riga[p])) {
                ++p;
                continue;
            }
            qsizetype q = p;
            while (q < riga.size() && !Separatore(riga[q]))
                ++q;
            const QByteArrayView parola = riga.sliced(p, q - p);
            p = q;
            bool cifre = parola.size() <= 9;
            for (char c : parola)
                cifre = cifre && c >= '0' && c <= '9';
            if (!cifre)
                Rifiuta(Traduci(QStringLiteral("Riga %1: «%2» non è un numero."))
                            .arg(numeroRiga)
                            .arg(ParolaLeggibile(parola)));
            const int numero = parola.toInt();
            if (numero < 1 || numero > massimo)
                Rifiuta(
                    (contenuto == TContenutoRighe::Numeri
                         ? Traduci(QStringLiteral("Riga %1: il numero %2 non è tra 1 e %3."))
                         : Traduci(QStringLiteral("Riga %1: la posizione %2 non è tra 1 e %3.")))
                        .arg(numeroRiga)
                        .arg(numero)
                        .arg(massimo));
            if (nellaRiga[static_cast<std::size_t>(numero)])
                Rifiuta(Traduci(QStringLiteral("Riga %1: il numero %2 è ripetuto."))
                            .arg(numeroRiga)
                            .arg(numero));
            nellaRiga[static_cast<std::size_t>(numero)] = true;
            if (quanti == 10)
                Rifiuta(Traduci(QStringLiteral("Riga %1: più di 10 numeri.")).arg(numeroRiga));
            combinazione[static_cast<std::size_t>(quanti++)] = static_cast<quint8>(numero);
        }
        if (K == 0) {
            if (quanti < 5 || quanti > 7)
                Rifiuta(Traduci(QStringLiteral("Riga %1: %2 numeri; le combinazioni dei "
                                               "sistemi ne hanno 5, 6 o 7."))
                            .arg(numeroRiga)
                            .arg(quanti));
            K = quanti;
            primaRiga = numeroRiga;
        } else if (quanti != K) {
            Rifiuta(Traduci(QStringLiteral("Riga %1: %2 numeri, dove la riga %3 ne ha %4."))
                        .arg(numeroRiga)
                        .arg(quanti)
                        .arg(primaRiga)
                        .arg(K));
        }
        if (righe.size() == CombinazioniMassimeRuota)
            Rifiuta(Traduci(QStringLiteral("Il file ha più di %1 combinazioni."))
                        .arg(TestoIntero(CombinazioniMassimeRuota)));
        for (int i = 0; i < quanti; ++i)
            usati[combinazione[static_cast<std::size_t>(i)]] = true;
        righe.push_back(combinazione);
    }
    if (righe.empty())
        Rifiuta(Traduci(QStringLiteral("Il file non contiene combinazioni.")));

    // Positions: the numbers used in ascending order, or the positions as they stand, up to the
    // highest one used.
    std::array<int, 91> posizione{};
    TRuotaImportata ruota;
    const int ultimo = static_cast<int>(
        std::distance(usati.begin(), std::find(usati.rbegin(), usati.rend(), true).base() - 1));
    for (int n = 1; n <= ultimo; ++n)
        if (contenuto == TContenutoRighe::Posizioni || usati[std::size_t(n)]) {
            ruota.Numeri.append(n);
            posizione[std::size_t(n)] = static_cast<int>(ruota.Numeri.size());
        }
    const int N = static_cast<int>(ruota.Numeri.size());
    if (N > NumeriMassimiRuota)
        Rifiuta(Traduci(QStringLiteral("Il sistema usa %1 numeri: un sistema ne prende al più %2."))
                    .arg(N)
                    .arg(NumeriMassimiRuota));
    ruota.Sistema.N = N;
    ruota.Sistema.K = K;
    ruota.Sistema.Blocchi.reserve(righe.size());
    for (const auto& combinazione : righe) {
        ruote::Insieme blocco = 0;
        for (int i = 0; i < K; ++i)
            blocco |= ruote::Insieme(1)
                      << (posizione[combinazione[static_cast<std::size_t>(i)]] - 1);
        ruota.Sistema.Blocchi.push_back(blocco);
    }
    return ruota;
}
