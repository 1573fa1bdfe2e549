// The A4 listing's arithmetic from a loaded Tikets.dat (its gaps and font, the current layout's
// combinations per ticket) against the same arithmetic in 64 bits without any bound: where
// every quantity of the 64-bit arithmetic lies within the listing's limit and the gaps within
// their range, both give the same boxes, pages and lengths; elsewhere the listing's positions
// stay within their bounds and nothing wraps. The listing is then composed as the preview does.
//
// Input: numbers per combination, count of combinations, first and last ticket, the paper;
// then Tikets.dat.
#include "AmbienteFuzz.h"
#include "layouts/GestoreSchemi.h"
#include "printing/ImpTabulato.h"
#include "printing/ImpaginazioneTabulato.h"
#include "printing/Tabulato.h"
#include "systems/Colonne.h"

#include <QPainter>
#include <QPicture>
#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr qsizetype Testa = 5;

// Real numbers in 64 bits, as the listing works them out.
using Reale = double;

// The listing's arithmetic as written, in 64 bits, with nothing bounded.
struct TRiferimento {
    Reale IntervalloColonne = 0, PassoColonne = 0, IntervalloRighe = 0, PassoRighe = 0;
    Reale LarghezzaBox = 0, AltezzaNumeri = 0, AltezzaEtichetta = 0;
    Reale SpazioOrizzontale = 0, SpazioVerticale = 0, ScartoX = 0, ScartoY = 0, PiedeY = 0;
    int Pagine = 1;
    struct TBox {
        int Pagina;
        Reale X, Y;
        long long Schedina, PrimaColonna, Colonne;
    };
    std::vector<TBox> Box;
};

Reale Vicino(Reale x) {
    return std::nearbyint(x);
}

TRiferimento Riferimento(const TMisureTabulato& m, int colonne, int prima, int ultima) {
    TRiferimento t;
    const long long B = std::max(m.Blocchi, 1);
    const long long K = std::max(m.Numeri, 0);
    const Reale R = m.Risoluzione;
    t.IntervalloColonne = m.Larghezza00 / 3;
    t.PassoColonne = m.Larghezza00 + t.IntervalloColonne;
    t.IntervalloRighe = m.Altezza0 / 5;
    t.PassoRighe = m.Altezza0 + t.IntervalloRighe;
    t.LarghezzaBox = std::max(Vicino(B * t.PassoColonne * 1.06),
                              Vicino(Reale(m.LarghezzaEtichetta) + t.IntervalloColonne));
    t.AltezzaNumeri = Vicino(K * t.PassoRighe * 1.06);
    t.AltezzaEtichetta = Vicino(m.AltezzaEtichetta * 1.3);
    t.SpazioOrizzontale = Vicino(Reale(m.SpaziaturaOrizzontale) * 10 * R / 254);
    t.SpazioVerticale = Vicino(Reale(m.SpaziaturaVerticale) * 10 * R / 254);
    t.ScartoX = std::trunc((t.LarghezzaBox - (B * t.PassoColonne - t.IntervalloColonne)) / 2);
    t.ScartoY = std::trunc((t.AltezzaNumeri - (K * t.PassoRighe - t.IntervalloRighe)) / 2);
    t.PiedeY = Vicino(Reale(m.AltezzaPagina) - m.AltezzaPiede - 3);
    long long c = std::min<long long>(std::max(0LL, prima - 1LL) * B, colonne);
    Reale x = 2, y = 40;
    long long k = prima;
    int pagina = 1;
    while (c < colonne && k <= ultima) {
        const long long prese = std::min<long long>(B, colonne - c);
        t.Box.push_back({pagina, x, y, k, c, prese});
        c += prese;
        x += t.LarghezzaBox + t.SpazioOrizzontale;
        if (x + t.LarghezzaBox > Reale(m.LarghezzaPagina)) {
            x = 2;
            y += t.AltezzaNumeri + t.AltezzaEtichetta + t.SpazioVerticale;
            if (y + t.AltezzaNumeri + t.AltezzaEtichetta > Reale(m.AltezzaPagina) - 10 &&
                k != ultima) {
                ++pagina;
                y = 10;
            }
        }
        ++k;
    }
    t.Pagine = pagina;
    return t;
}

bool Entro(Reale valore) {
    return std::isfinite(valore) && std::fabs(valore) <= LimiteUnitaTabulato;
}

QFont CaratterePiede() {
    QFont carattere(QStringLiteral("Ms Sans Serif"));
    carattere.setPointSize(10);
    return carattere;
}

} // namespace

AMBIENTE_FUZZ()

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dati, size_t dimensione) {
    if (qsizetype(dimensione) < Testa ||
        qsizetype(dimensione) >
            Testa + TImpTabulato::ByteSuFile + 4 + 4 * TSchemaSchedina::ByteSuFile)
        return 0;
    const int numeri = 1 + dati[0] % 10;
    const int colonne = dati[1];
    const int prima = 1 + dati[2] % 40, ultima = dati[3] % 60;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const QSizeF carte[] = {{210, 297}, {215.9, 279.4}, {105, 148}, {1, 1},
                            {0, 0},     {1e7, 1e7},     {1e12, 30}, {nan, nan}};
    const QSizeF carta = carte[dati[4] % std::size(carte)];

    ambiente->Scrivi(
        QStringLiteral("Tikets.dat"),
        QByteArray(reinterpret_cast<const char*>(dati + Testa), qsizetype(dimensione) - Testa));
    RipristinaImpostazioniTabulato();
    TGestoreSchemiSchedine gestore;
    gestore.Carica(ambiente->Percorso(QStringLiteral("Tikets.dat")));
    const TImpTabulato& impostazioni = ImpostazioniTabulato();
    const TSchemaSchedina* schema = gestore.SchemaCorrente();
    const int blocchi = schema ? schema->BlocchiInSchedina() : 1;

    // The sizes measured as the listing measures them, on the surface its pages are recorded on.
    TMisureTabulato m;
    {
        QPicture misura;
        QPainter p(&misura);
        p.setFont(impostazioni.Carattere);
        const QFontMetrics tabulato = p.fontMetrics();
        p.setFont(CaratterePiede());
        m.AltezzaPiede = p.fontMetrics().height();
        m.Larghezza00 = tabulato.horizontalAdvance(QStringLiteral("00"));
        m.Altezza0 = tabulato.height();
        m.AltezzaEtichetta = tabulato.height();
        m.LarghezzaEtichetta =
            tabulato.horizontalAdvance(QString::fromUtf8("Nº ") + QString::number(ultima));
    }
    m.Risoluzione = RisoluzioneReport();
    m.LarghezzaPagina = carta.width() * 10 * m.Risoluzione / 254;
    m.AltezzaPagina = carta.height() * 10 * m.Risoluzione / 254;
    m.Blocchi = blocchi;
    m.Numeri = numeri;
    m.SpaziaturaOrizzontale = impostazioni.SpaziaturaOrizzontale;
    m.SpaziaturaVerticale = impostazioni.SpaziaturaVerticale;

    const TImpaginazioneTabulato t = ImpaginaTabulato(m, colonne, prima, ultima);
    const TRiferimento r = Riferimento(m, colonne, prima, ultima);

    // Which combinations go to which ticket does not depend on any length.
    VERIFICA(t.Box.size() == r.Box.size());
    for (std::size_t i = 0; i < t.Box.size(); ++i) {
        VERIFICA(t.Box[i].Schedina == r.Box[i].Schedina);
        VERIFICA(t.Box[i].PrimaColonna == r.Box[i].PrimaColonna);
        VERIFICA(t.Box[i].Colonne == r.Box[i].Colonne);
        VERIFICA(t.Box[i].Pagina >= 1 && t.Box[i].Pagina <= t.Pagine);
        VERIFICA(i == 0 || t.Box[i].Pagina >= t.Box[i - 1].Pagina);
        VERIFICA(std::abs(static_cast<long long>(t.Box[i].X)) <= 5LL * LimiteUnitaTabulato);
        VERIFICA(std::abs(static_cast<long long>(t.Box[i].Y)) <= 5LL * LimiteUnitaTabulato);
    }
    const int lunghezze[] = {t.IntervalloColonne, t.PassoColonne,      t.IntervalloRighe,
                             t.PassoRighe,        t.LarghezzaBox,      t.AltezzaNumeri,
                             t.AltezzaEtichetta,  t.SpazioOrizzontale, t.SpazioVerticale,
                             t.ScartoX,           t.ScartoY,           t.PiedeY};
    for (int lunghezza : lunghezze)
        VERIFICA(std::abs(static_cast<long long>(lunghezza)) <= LimiteUnitaTabulato);

    // Within the bounds, the same arithmetic exactly.
    const Reale quantita[] = {r.IntervalloColonne, r.PassoColonne,      r.IntervalloRighe,
                              r.PassoRighe,        r.LarghezzaBox,      r.AltezzaNumeri,
                              r.AltezzaEtichetta,  r.SpazioOrizzontale, r.SpazioVerticale,
                              r.ScartoX,           r.ScartoY,           r.PiedeY};
    bool entro = Entro(m.LarghezzaPagina) && Entro(m.AltezzaPagina) &&
                 m.SpaziaturaOrizzontale >= 0 &&
                 m.SpaziaturaOrizzontale <= SpaziaturaMassimaTabulato &&
                 m.SpaziaturaVerticale >= 0 && m.SpaziaturaVerticale <= SpaziaturaMassimaTabulato;
    // Text sizes are lengths: Qt measures a font of millions of points as negative.
    for (int misura :
         {m.Larghezza00, m.Altezza0, m.AltezzaEtichetta, m.LarghezzaEtichetta, m.AltezzaPiede})
        entro = entro && misura >= 0 && Entro(misura);
    for (Reale q : quantita)
        entro = entro && Entro(q);
    for (const auto& box : r.Box)
        entro = entro && Entro(box.X) && Entro(box.Y);
    if (entro) {
        for (std::size_t i = 0; i < std::size(lunghezze); ++i)
            VERIFICA(Reale(lunghezze[i]) == quantita[i]);
        VERIFICA(t.Pagine == r.Pagine);
        for (std::size_t i = 0; i < t.Box.size(); ++i) {
            VERIFICA(t.Box[i].Pagina == r.Box[i].Pagina);
            VERIFICA(Reale(t.Box[i].X) == r.Box[i].X);
            VERIFICA(Reale(t.Box[i].Y) == r.Box[i].Y);
        }
    }

    // The listing composed as the preview composes it, whatever its lengths.
    TListaColonne lista;
    lista.Inizializza();
    TColonna colonna{};
    for (int c = 0; c < colonne; ++c) {
        for (int i = 0; i < numeri; ++i)
            colonna[std::size_t(i)] = static_cast<quint8>((c * 7 + i * 11) % 90 + 1);
        lista.Aggiungi(colonna);
    }
    const TTabulato tabulato =
        TTabulato::Componi(lista, blocchi, numeri, prima, ultima, carta, impostazioni);
    VERIFICA(!tabulato.Pagine.empty());
    return 0;
}
