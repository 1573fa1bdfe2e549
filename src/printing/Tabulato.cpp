#include "Tabulato.h"

#include "ImpTabulato.h"
#include "SuperficieStampa.h"
#include "base/Lingua.h"
#include "systems/Colonne.h"

#include <QPainter>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

QFont CaratterePiede() {
    QFont carattere(QStringLiteral("Ms Sans Serif"));
    carattere.setPointSize(10);
    return carattere;
}

// Writes a text with its top-left corner at (x, y).
void Scrivi(QPainter& p, int x, int y, const QString& testo) {
    p.drawText(x, y + p.fontMetrics().ascent(), testo);
}

} // namespace

int RisoluzioneReport() {
    return QPicture().logicalDpiY();
}

TTabulato TTabulato::Componi(const TListaColonne& colonne, int blocchi, int numeri, int prima,
                             int ultima, QSizeF areaMm, const TImpTabulato& impostazioni,
                             const TAvanzamento& avanzamento) {
    TTabulato t;
    t.Titolo = Traduci(QStringLiteral("Tabulato delle Colonne"));
    t.Risoluzione = RisoluzioneReport();
    t.AreaMm = areaMm;
    const double R = t.Risoluzione;

    // Sizes measured on the surface the pages are recorded on.
    QPicture misura;
    QPainter p(&misura);
    p.setFont(impostazioni.Carattere);
    const QFontMetrics tabulato = p.fontMetrics();
    p.setFont(CaratterePiede());
    const QFontMetrics piede = p.fontMetrics();
    p.end();

    TMisureTabulato m;
    m.Risoluzione = t.Risoluzione;
    m.LarghezzaPagina = areaMm.width() * 10 * R / 254;
    m.AltezzaPagina = areaMm.height() * 10 * R / 254;
    m.Larghezza00 = tabulato.horizontalAdvance(QStringLiteral("00"));
    m.Altezza0 = tabulato.height();
    m.AltezzaEtichetta = tabulato.height();
    // The widest label: the last ticket's, or as many zeros, whichever is wider.
    const qint64 schedine =
        (qint64(colonne.Conteggio()) + std::max(blocchi, 1) - 1) / std::max(blocchi, 1);
    const qint64 ultimaNumerata = std::max<qint64>({1, prima, std::min<qint64>(ultima, schedine)});
    const QString numero = QString::number(ultimaNumerata);
    m.LarghezzaEtichetta = std::max(
        tabulato.horizontalAdvance(QString::fromUtf8("Nº ") + numero),
        tabulato.horizontalAdvance(QString::fromUtf8("Nº ") + QString(numero.size(), u'0')));
    m.AltezzaPiede = piede.height();
    m.Blocchi = blocchi;
    m.Numeri = numeri;
    m.SpaziaturaOrizzontale = impostazioni.SpaziaturaOrizzontale;
    m.SpaziaturaVerticale = impostazioni.SpaziaturaVerticale;
    t.Impaginazione = ImpaginaTabulato(m, colonne.Conteggio(), prima, ultima);
    const TImpaginazioneTabulato& imp = t.Impaginazione;

    // The combinations the boxes show, by their place in the list.
    std::vector<const TColonna*> perIndice;
    perIndice.reserve(static_cast<std::size_t>(colonne.Conteggio()));
    for (const TNodoColonna* n = colonne.Testa(); n; n = n->Successivo)
        perIndice.push_back(&n->Colonna);

    t.Pagine.resize(static_cast<std::size_t>(imp.Pagine));
    std::size_t prossimo = 0;
    for (int pagina = 1; pagina <= imp.Pagine; ++pagina) {
        QPainter s(&t.Pagine[static_cast<std::size_t>(pagina - 1)]);
        s.setBrush(Qt::white);
        if (pagina == 1) {
            s.setFont(CaratterePiede());
            const QString titolo = Traduci(QStringLiteral("Stampa delle Combinazioni del Sistema"));
            Scrivi(s,
                   PiuVicino((m.LarghezzaPagina - s.fontMetrics().horizontalAdvance(titolo)) / 2),
                   3, titolo);
        }
        s.setFont(impostazioni.Carattere);
        const QFontMetrics fm = s.fontMetrics();
        for (; prossimo < imp.Box.size() && imp.Box[prossimo].Pagina == pagina; ++prossimo) {
            if (avanzamento && !avanzamento(int(prossimo), int(imp.Box.size()))) {
                s.end();
                t.Pagine.clear();
                t.Completo = false;
                return t;
            }
            const TBoxTabulato& box = imp.Box[prossimo];
            s.setPen(QPen(Qt::black, 2));
            s.drawRect(box.X, box.Y, imp.LarghezzaBox, imp.AltezzaEtichetta + imp.AltezzaNumeri);
            s.drawLine(box.X, box.Y + imp.AltezzaEtichetta, box.X + imp.LarghezzaBox - 1,
                       box.Y + imp.AltezzaEtichetta);
            const QString etichetta = QString::fromUtf8("Nº ") + QString::number(box.Schedina);
            Scrivi(s, box.X + (imp.LarghezzaBox - fm.horizontalAdvance(etichetta)) / 2,
                   box.Y + (imp.AltezzaEtichetta - fm.height()) / 2, etichetta);
            for (int j = 0; j < box.Colonne; ++j) {
                const TColonna& c = *perIndice[static_cast<std::size_t>(box.PrimaColonna + j)];
                for (int i = 0; i < numeri && i < 10; ++i)
                    Scrivi(s, box.X + j * imp.PassoColonne + imp.ScartoX,
                           box.Y + imp.AltezzaEtichetta + imp.ScartoY + i * imp.PassoRighe,
                           QString::number(c[static_cast<std::size_t>(i)]));
            }
        }
        s.setFont(CaratterePiede());
        const QString testo =
            Traduci(QStringLiteral("Pagina")) + QString::fromUtf8(" Nº ") + QString::number(pagina);
        Scrivi(s, PiuVicino((m.LarghezzaPagina - s.fontMetrics().horizontalAdvance(testo)) / 2),
               imp.PiedeY, testo);
    }
    return t;
}

void TTabulato::DisegnaPagina(QPainter& pittore, std::size_t i) const {
    // A picture plays scaled by its device's resolution over the one it was recorded at.
    pittore.drawPicture(0, 0, Pagine.at(i));
}

bool TTabulato::Stampa(TSuperficieStampa& stampante, const TAvanzamento& avanzamento) const {
    stampante.TitoloLavoro = Titolo;
    try {
        stampante.IniziaLavoro();
        for (std::size_t i = 0; i < Pagine.size(); ++i) {
            if (avanzamento && !avanzamento(int(i), int(Pagine.size()))) {
                stampante.InterrompiLavoro();
                return false;
            }
            if (i > 0)
                stampante.NuovaPagina();
            // The pages are the printable area, as the printer's origin is.
            DisegnaPagina(stampante.Pittore(), i);
        }
        if (avanzamento && !avanzamento(int(Pagine.size()), int(Pagine.size()))) {
            stampante.InterrompiLavoro();
            return false;
        }
        stampante.FineLavoro();
        return true;
    } catch (...) {
        stampante.InterrompiLavoro();
        throw;
    }
}

void TTabulato::Rilascia() {
    std::vector<QPicture>().swap(Pagine);
#if defined(__GLIBC__)
    // Thousands of small pictures leave the heap in pieces that glibc keeps unless asked.
    malloc_trim(0);
#endif
}
