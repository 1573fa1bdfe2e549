

// Reading a ticket's grid of boxes off its picture.
//
// The picture becomes dark runs of pixels on each row (two levels between paper and ink: a low
// one joins pixels into shapes, a higher one places their edges); runs that touch make shapes;
// the shapes of a box's size and outline (rectangles and ellipses, hollow or filled) are the
// candidates, grouped by size. For each of the commonest sizes: the neighbours give the
// rotation and the steps across and down; boxes one step apart join into blocks, each box with
// its column and row in its block; the blocks' places give the block columns and rows; a
// least-squares fit of every box's centre on its indices gives the distances, the first box
// and the rotation, and tells the boxes off the grid. The size whose grid holds most boxes is
// the ticket's.
#include "RilevaSchedina.h"

#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>
#include <queue>
#include <unordered_map>
#include <vector>

namespace {

constexpr double MmPerPollice = 25.4;

// The sizes a number box may have, in mm, and how long it may be for its width.
constexpr double LatoMinimo = 0.7, LatoMassimo = 12.0, AllungamentoMassimo = 4.0;
// A picture with more runs than this is noise, not a ticket (a 600 dpi A4 page has 35 million
// pixels; a ticket's runs are a small part of them).
constexpr std::size_t TrattiMassimi = 12'000'000;
// Rotations looked for, in degrees either way.
constexpr double RotazioneMassima = 4.0;
// Fewest boxes that make a grid.
constexpr int CaselleMinime = 12;
// More shapes of a box's size than this are not a ticket (a dense halftone, a page of noise):
// a ticket has a few thousand boxes and letters at most.
constexpr std::size_t FormeMassime = 30'000;

// A run of dark pixels on row y, from x0 to x1 included.
struct TTratto {
    int y, x0, x1;
};

class TUnione {
public:
    explicit TUnione(std::size_t n) : padre_(n) { std::iota(padre_.begin(), padre_.end(), 0); }
    int Radice(int a) {
        while (padre_[std::size_t(a)] != a) {
            padre_[std::size_t(a)] = padre_[std::size_t(padre_[std::size_t(a)])];
            a = padre_[std::size_t(a)];
        }
        return a;
    }
    void Unisci(int a, int b) {
        a = Radice(a);
        b = Radice(b);
        if (a != b)
            padre_[std::size_t(std::max(a, b))] = std::min(a, b);
    }

private:
    std::vector<int> padre_;
};

// A shape of dark pixels that may be a box: its centre and size in mm, in the picture's frame.
struct TForma {
    double X = 0, Y = 0;
    double L = 0, A = 0; // width and height
    bool Ellisse = false;
    // Filled in as the grid is found.
    double U = 0, V = 0; // centre in the straightened frame
    int Blocco = -1;
    int Colonna = 0, Riga = 0;
};

// How dark each pixel is: 255 minus the darkest of its channels over white paper, so that an
// ink of any colour counts.
std::vector<std::uint8_t> Inchiostro(const QImage& sorgente) {
    const int w = sorgente.width(), h = sorgente.height();
    std::vector<std::uint8_t> inchiostro(std::size_t(w) * std::size_t(h));
    if (sorgente.format() == QImage::Format_Grayscale8) {
        for (int y = 0; y < h; ++y) {
            const uchar* riga = sorgente.constScanLine(y);
            std::uint8_t* d = inchiostro.data() + std::size_t(y) * std::size_t(w);
            for (int x = 0; x < w; ++x)
                d[x] = std::uint8_t(255 - riga[x]);
        }
        return inchiostro;
    }
    const QImage immagine = sorgente.convertToFormat(
        sorgente.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(immagine.constScanLine(y));
        std::uint8_t* d = inchiostro.data() + std::size_t(y) * std::size_t(w);
        for (int x = 0; x < w; ++x) {
            const QRgb p = riga[x];
            int scuro = 255 - std::min({qRed(p), qGreen(p), qBlue(p)});
            scuro = scuro * qAlpha(p) / 255; // a transparent pixel is paper
            d[x] = std::uint8_t(scuro);
        }
    }
    return inchiostro;
}

// Two levels between paper and ink. The paper is the grey most pixels have, among the lighter
// ones, its noise how far above it the lightest five pixels in six reach; the ink is what
// the pixels clearly darker than the paper are (their median). Past a third of the way a pixel
// joins a shape, so that a thin grey outline stays whole; past half the way it counts for the
// shape's edges, so that they lie where the ink's edges are. The ink of a ticket may be a tiny
// part of the picture or a large one, and of any colour.
struct TSoglie {
    int Debole = -1, Forte = -1;
    bool Valide() const { return Debole >= 0; }
};

TSoglie Soglie(const std::vector<std::uint8_t>& inchiostro) {
    std::array<std::size_t, 256> istogramma{};
    for (std::uint8_t v : inchiostro)
        ++istogramma[v];
    const std::size_t totale = inchiostro.size();
    int carta = 0;
    std::size_t piu = 0;
    for (int v = 0; v <= 160; ++v) {
        std::size_t intorno = 0;
        for (int d = std::max(0, v - 2); d <= v + 2; ++d)
            intorno += istogramma[std::size_t(d)];
        if (intorno > piu) {
            piu = intorno;
            carta = v;
        }
    }
    // The percentile of the values from `da` to `a`.
    auto percentile = [&](int da, int a, double frazione) {
        std::size_t quanti = 0, conta = 0;
        for (int v = da; v <= a; ++v)
            quanti += istogramma[std::size_t(v)];
        for (int v = da; v <= a; ++v) {
            conta += istogramma[std::size_t(v)];
            if (conta > 0 && double(conta) >= frazione * double(quanti))
                return v;
        }
        return a;
    };
    const int rumore = std::max(1, percentile(0, std::min(255, carta + 80), 0.84) - carta);
    const int chiaramente = std::min(255, carta + std::max(40, 4 * rumore));
    std::size_t scuri = 0;
    for (std::size_t v = std::size_t(chiaramente); v < 256; ++v)
        scuri += istogramma[v];
    if (scuri * 20000 < totale || scuri < 30)
        return {}; // no ink to speak of: a blank page
    const int inchiostroMedio = percentile(chiaramente, 255, 0.5);
    TSoglie soglie;
    soglie.Debole = std::max(carta + 3 * rumore, carta + (inchiostroMedio - carta) / 3);
    soglie.Forte = std::max(soglie.Debole, (carta + inchiostroMedio) / 2);
    if (soglie.Debole >= 255)
        return {};
    return soglie;
}

// The dark runs of every row, and for each the shape it belongs to.
struct TTratti {
    std::vector<TTratto> Tratti;
    std::vector<int> Forma; // index of each run's shape
    int Forme = 0;
};

bool TrovaTratti(const std::vector<std::uint8_t>& inchiostro, int w, int h, int soglia,
                 TTratti& esito) {
    std::vector<TTratto>& tratti = esito.Tratti;
    std::size_t inizioPrecedente = 0, fineprecedente = 0;
    std::vector<std::pair<int, int>> unioni;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* riga = inchiostro.data() + std::size_t(y) * std::size_t(w);
        const std::size_t inizio = tratti.size();
        for (int x = 0; x < w;) {
            if (riga[x] <= soglia) {
                ++x;
                continue;
            }
            const int x0 = x;
            while (x < w && riga[x] > soglia)
                ++x;
            tratti.push_back({y, x0, x - 1});
        }
        if (tratti.size() > TrattiMassimi)
            return false;
        // Runs that touch the row above, corners included, belong to the same shape.
        std::size_t i = inizioPrecedente, j = inizio;
        while (i < fineprecedente && j < tratti.size()) {
            const TTratto& a = tratti[i];
            const TTratto& b = tratti[j];
            if (a.x0 <= b.x1 + 1 && a.x1 + 1 >= b.x0)
                unioni.emplace_back(int(i), int(j));
            if (a.x1 < b.x1)
                ++i;
            else
                ++j;
        }
        inizioPrecedente = inizio;
        fineprecedente = tratti.size();
    }
    TUnione unione(tratti.size());
    for (const auto& [a, b] : unioni)
        unione.Unisci(a, b);
    esito.Forma.resize(tratti.size());
    std::vector<int> numero(tratti.size(), -1);
    for (std::size_t k = 0; k < tratti.size(); ++k) {
        const int r = unione.Radice(int(k));
        if (numero[std::size_t(r)] < 0)
            numero[std::size_t(r)] = esito.Forme++;
        esito.Forma[k] = numero[std::size_t(r)];
    }
    return true;
}

// The shapes that may be boxes: the size of a box, outlined or filled, convex both ways, with
// their edges, centre and form (rectangle or ellipse).
std::vector<TForma> Candidate(const TTratti& t, const std::vector<std::uint8_t>& inchiostro,
                              int larghezzaImmagine, int forte, double mmX, double mmY) {
    struct TRiquadro {
        int x0 = INT_MAX, y0 = INT_MAX, x1 = -1, y1 = -1;
        long pixel = 0;
    };
    std::vector<TRiquadro> riquadri(std::size_t(t.Forme));
    for (std::size_t k = 0; k < t.Tratti.size(); ++k) {
        const TTratto& tr = t.Tratti[k];
        TRiquadro& r = riquadri[std::size_t(t.Forma[k])];
        r.x0 = std::min(r.x0, tr.x0);
        r.x1 = std::max(r.x1, tr.x1);
        r.y0 = std::min(r.y0, tr.y);
        r.y1 = std::max(r.y1, tr.y);
        r.pixel += tr.x1 - tr.x0 + 1;
    }
    auto adatta = [&](const TRiquadro& r) {
        const double l = (r.x1 - r.x0 + 1) * mmX, a = (r.y1 - r.y0 + 1) * mmY;
        // A stray pixel stuck to a box makes it a little larger: a margin of two pixels.
        return l >= LatoMinimo && a >= LatoMinimo && l <= LatoMassimo + 2 * mmX &&
               a <= LatoMassimo + 2 * mmY && l <= AllungamentoMassimo * a &&
               a <= AllungamentoMassimo * l && r.pixel >= 6;
    };
    // The runs of each fitting shape, in row order.
    std::vector<int> posto(std::size_t(t.Forme), -1);
    int quante = 0;
    for (int f = 0; f < t.Forme; ++f)
        if (adatta(riquadri[std::size_t(f)]))
            posto[std::size_t(f)] = quante++;
    std::vector<int> inizio(std::size_t(quante) + 1, 0);
    for (std::size_t k = 0; k < t.Tratti.size(); ++k)
        if (const int p = posto[std::size_t(t.Forma[k])]; p >= 0)
            ++inizio[std::size_t(p) + 1];
    std::partial_sum(inizio.begin(), inizio.end(), inizio.begin());
    std::vector<int> indici(std::size_t(inizio.back()));
    {
        std::vector<int> riempito(inizio.begin(), inizio.end() - 1);
        for (std::size_t k = 0; k < t.Tratti.size(); ++k)
            if (const int p = posto[std::size_t(t.Forma[k])]; p >= 0)
                indici[std::size_t(riempito[std::size_t(p)]++)] = int(k);
    }

    std::vector<TForma> forme;
    std::vector<int> rigaMin, rigaMax, colMin, colMax;
    for (int f = 0; f < t.Forme; ++f) {
        const int p = posto[std::size_t(f)];
        if (p < 0)
            continue;
        const TRiquadro& r = riquadri[std::size_t(f)];
        const int larg = r.x1 - r.x0 + 1, alt = r.y1 - r.y0 + 1;
        rigaMin.assign(std::size_t(alt), INT_MAX);
        rigaMax.assign(std::size_t(alt), -1);
        colMin.assign(std::size_t(larg), INT_MAX);
        colMax.assign(std::size_t(larg), -1);
        for (int q = inizio[std::size_t(p)]; q < inizio[std::size_t(p) + 1]; ++q) {
            const TTratto& tr = t.Tratti[std::size_t(indici[std::size_t(q)])];
            const std::size_t ry = std::size_t(tr.y - r.y0);
            const std::uint8_t* riga =
                inchiostro.data() + std::size_t(tr.y) * std::size_t(larghezzaImmagine);
            for (int x = tr.x0; x <= tr.x1; ++x) {
                if (riga[x] <= forte)
                    continue; // joins the shape, but its edges are where the ink is darker
                rigaMin[ry] = std::min(rigaMin[ry], x);
                rigaMax[ry] = std::max(rigaMax[ry], x);
                const std::size_t cx = std::size_t(x - r.x0);
                colMin[cx] = std::min(colMin[cx], tr.y);
                colMax[cx] = std::max(colMax[cx], tr.y);
            }
        }
        // The edges: the first and last row (column) that the shape spans for a fair part of
        // its width (height), so that a speck of noise stuck to a side does not count.
        auto bordi = [](const std::vector<int>& minimi, const std::vector<int>& massimi, int& primo,
                        int& ultimo) {
            int piuLungo = 0;
            for (std::size_t i = 0; i < minimi.size(); ++i)
                if (massimi[i] >= 0)
                    piuLungo = std::max(piuLungo, massimi[i] - minimi[i] + 1);
            const int soglia = std::max(2, piuLungo / 5);
            primo = -1;
            ultimo = -1;
            for (std::size_t i = 0; i < minimi.size(); ++i)
                if (massimi[i] >= 0 && massimi[i] - minimi[i] + 1 >= soglia) {
                    if (primo < 0)
                        primo = int(i);
                    ultimo = int(i);
                }
        };
        int alto, basso, sinistra, destra;
        bordi(rigaMin, rigaMax, alto, basso);
        bordi(colMin, colMax, sinistra, destra);
        if (alto < 0 || sinistra < 0)
            continue;
        const int l = destra - sinistra + 1, a = basso - alto + 1;
        // How much of the box the shape spans, row by row and column by column: about 1 for a
        // rectangle, pi/4 for an ellipse, much less for a letter such as C, L or U.
        double spanRighe = 0, spanColonne = 0;
        for (int y = alto; y <= basso; ++y)
            if (rigaMax[std::size_t(y)] >= 0)
                spanRighe +=
                    std::max(0, std::min(rigaMax[std::size_t(y)] - r.x0, destra) -
                                    std::max(rigaMin[std::size_t(y)] - r.x0, sinistra) + 1);
        for (int x = sinistra; x <= destra; ++x)
            if (colMax[std::size_t(x)] >= 0)
                spanColonne += std::max(0, std::min(colMax[std::size_t(x)] - r.y0, basso) -
                                               std::max(colMin[std::size_t(x)] - r.y0, alto) + 1);
        const double area = double(l) * a;
        const double pienezza = std::min(spanRighe, spanColonne) / area;
        if (pienezza < 0.62)
            continue;
        TForma forma;
        forma.L = l * mmX;
        forma.A = a * mmY;
        if (forma.L < LatoMinimo || forma.A < LatoMinimo || forma.L > LatoMassimo ||
            forma.A > LatoMassimo)
            continue;
        forma.X = (r.x0 + (sinistra + destra + 1) * 0.5) * mmX;
        forma.Y = (r.y0 + (alto + basso + 1) * 0.5) * mmY;
        // A rectangle covers the corners of its frame, an ellipse leaves them empty: squares of
        // a fifth of the side (two pixels at least, more than a turned edge moves) at the four
        // corners, inside the shape's outline where both its row and its column reach.
        const int lc = std::max(2, (l + 2) / 5), ac = std::max(2, (a + 2) / 5);
        int coperti = 0;
        for (const int x0 : {sinistra, destra - lc + 1})
            for (const int y0 : {alto, basso - ac + 1})
                for (int y = y0; y < y0 + ac; ++y)
                    for (int x = x0; x < x0 + lc; ++x) {
                        const std::size_t ix = std::size_t(x), iy = std::size_t(y);
                        coperti += rigaMax[iy] >= 0 && x + r.x0 >= rigaMin[iy] &&
                                   x + r.x0 <= rigaMax[iy] && y + r.y0 >= colMin[ix] &&
                                   y + r.y0 <= colMax[ix];
                    }
        forma.Ellisse = coperti * 2 < 4 * lc * ac;
        forme.push_back(forma);
    }
    return forme;
}

// A grid of cells over points in mm, for finding neighbours.
class TGriglia {
public:
    TGriglia(const std::vector<TForma>& forme, double lato, bool raddrizzate)
        : lato_(lato), raddrizzate_(raddrizzate) {
        for (std::size_t i = 0; i < forme.size(); ++i)
            celle_[Chiave(Cella(X(forme[i])), Cella(Y(forme[i])))].push_back(int(i));
    }
    // Every point within the square of half side `raggio` around (x, y).
    template <class F> void Vicini(double x, double y, double raggio, F&& fai) const {
        const long cx0 = Cella(x - raggio), cx1 = Cella(x + raggio);
        const long cy0 = Cella(y - raggio), cy1 = Cella(y + raggio);
        for (long cy = cy0; cy <= cy1; ++cy)
            for (long cx = cx0; cx <= cx1; ++cx) {
                const auto trovata = celle_.find(Chiave(cx, cy));
                if (trovata != celle_.end())
                    for (int j : trovata->second)
                        fai(j);
            }
    }
    double X(const TForma& f) const { return raddrizzate_ ? f.U : f.X; }
    double Y(const TForma& f) const { return raddrizzate_ ? f.V : f.Y; }

private:
    long Cella(double v) const { return long(std::floor(v / lato_)); }
    static long long Chiave(long x, long y) {
        return (static_cast<long long>(x) << 32) ^ (y & 0xffffffffLL);
    }
    double lato_;
    bool raddrizzate_;
    std::unordered_map<long long, std::vector<int>> celle_;
};

// Drops the shapes inside a larger one (a digit printed in a box, a speck in a ring).
std::vector<TForma> SoloEsterne(const std::vector<TForma>& forme) {
    TGriglia griglia(forme, LatoMassimo, false);
    std::vector<char> dentro(forme.size(), 0);
    for (const TForma& grande : forme)
        griglia.Vicini(grande.X, grande.Y, grande.L / 2 + grande.A / 2, [&](int j) {
            const TForma& f = forme[std::size_t(j)];
            if (f.L * f.A * 2 <= grande.L * grande.A && std::abs(f.X - grande.X) < grande.L / 2 &&
                std::abs(f.Y - grande.Y) < grande.A / 2)
                dentro[std::size_t(j)] = 1;
        });
    std::vector<TForma> esterne;
    for (std::size_t i = 0; i < forme.size(); ++i)
        if (!dentro[i])
            esterne.push_back(forme[i]);
    return esterne;
}

double Mediana(std::vector<double> valori) {
    if (valori.empty())
        return 0;
    const auto meta = valori.begin() + std::ptrdiff_t(valori.size() / 2);
    std::nth_element(valori.begin(), meta, valori.end());
    return *meta;
}

// The mean of the middle four fifths.
double MediaCentrale(std::vector<double> valori) {
    if (valori.empty())
        return 0;
    std::sort(valori.begin(), valori.end());
    const std::size_t taglio = valori.size() / 10;
    double somma = 0;
    for (std::size_t i = taglio; i < valori.size() - taglio; ++i)
        somma += valori[i];
    return somma / double(valori.size() - 2 * taglio);
}

// The sizes most shapes share, most common first, at most `quante`: for each, the shapes of
// that size and of the form most of them have (rectangle or ellipse). A ticket's boxes are
// usually the most common size, but a small ticket with much small print may have more letters
// of one size than boxes.
std::vector<std::vector<TForma>> MisureComuni(std::vector<TForma> forme, double pixelMm,
                                              int quante) {
    auto tolleranza = [pixelMm](double lato) { return std::max(2.5 * pixelMm, 0.2 * lato); };
    std::vector<std::vector<TForma>> misure;
    if (forme.size() > FormeMassime)
        return misure;
    std::sort(forme.begin(), forme.end(),
              [](const TForma& a, const TForma& b) { return a.L < b.L; });
    while (int(misure.size()) < quante && int(forme.size()) >= CaselleMinime) {
        std::size_t migliore = 0;
        int piuVicine = -1;
        for (std::size_t p = 0; p < forme.size(); ++p) {
            const TForma& f = forme[p];
            const double tl = tolleranza(f.L), ta = tolleranza(f.A);
            int vicine = 0;
            for (std::size_t q = p; q-- > 0 && f.L - forme[q].L <= tl;)
                vicine += std::abs(forme[q].A - f.A) <= ta;
            for (std::size_t q = p + 1; q < forme.size() && forme[q].L - f.L <= tl; ++q)
                vicine += std::abs(forme[q].A - f.A) <= ta;
            if (vicine > piuVicine) {
                piuVicine = vicine;
                migliore = p;
            }
        }
        // The centre of that size: the medians of the shapes around the best one.
        const TForma centro = forme[migliore];
        std::vector<double> larghezze, altezze;
        for (const TForma& g : forme)
            if (std::abs(g.L - centro.L) <= tolleranza(centro.L) &&
                std::abs(g.A - centro.A) <= tolleranza(centro.A)) {
                larghezze.push_back(g.L);
                altezze.push_back(g.A);
            }
        const double l = Mediana(larghezze), a = Mediana(altezze);
        auto diQuestaMisura = [&](const TForma& g) {
            return (std::abs(g.L - l) <= tolleranza(l) && std::abs(g.A - a) <= tolleranza(a)) ||
                   (std::abs(g.L - centro.L) <= tolleranza(centro.L) &&
                    std::abs(g.A - centro.A) <= tolleranza(centro.A));
        };
        std::vector<TForma> scelte;
        int ellissi = 0;
        for (const TForma& g : forme)
            if (diQuestaMisura(g)) {
                scelte.push_back(g);
                ellissi += g.Ellisse;
            }
        std::erase_if(forme, diQuestaMisura);
        const bool comeEllissi = 2 * ellissi > int(scelte.size());
        std::erase_if(scelte, [comeEllissi](const TForma& g) { return g.Ellisse != comeEllissi; });
        if (int(scelte.size()) >= CaselleMinime)
            misure.push_back(std::move(scelte));
    }
    return misure;
}

// The value most of `valori` gather around: the bin of width `passo` (counted with its two
// neighbours) that holds most, refined as the median of the values near it. Needs at least
// `minimo` values there; NaN otherwise.
double Moda(const std::vector<double>& valori, double passo, double vicinanza, int minimo) {
    if (valori.empty())
        return NAN;
    const double minimoV = *std::min_element(valori.begin(), valori.end());
    const double massimoV = *std::max_element(valori.begin(), valori.end());
    const std::size_t bins = std::size_t((massimoV - minimoV) / passo) + 3;
    if (bins > 1'000'000)
        return NAN;
    std::vector<int> conta(bins, 0);
    for (double v : valori)
        ++conta[std::size_t((v - minimoV) / passo) + 1];
    std::size_t picco = 0;
    int meglio = -1;
    for (std::size_t b = 1; b + 1 < bins; ++b) {
        const int c = conta[b - 1] + conta[b] + conta[b + 1];
        if (c > meglio) {
            meglio = c;
            picco = b;
        }
    }
    const double centro = minimoV + (double(picco) - 0.5) * passo;
    std::vector<double> vicini;
    for (double v : valori)
        if (std::abs(v - centro) <= vicinanza)
            vicini.push_back(v);
    if (int(vicini.size()) < minimo)
        return NAN;
    return Mediana(vicini);
}

// The rotation of the grid in degrees: the direction of the lines joining neighbouring boxes,
// folded onto the quarter turn around 0.
double StimaRotazione(const std::vector<TForma>& caselle, double raggio) {
    TGriglia griglia(caselle, raggio, false);
    std::vector<double> angoli;
    for (std::size_t i = 0; i < caselle.size(); ++i) {
        const TForma& a = caselle[i];
        griglia.Vicini(a.X, a.Y, raggio, [&](int j) {
            if (std::size_t(j) <= i)
                return;
            const TForma& b = caselle[std::size_t(j)];
            const double dx = b.X - a.X, dy = b.Y - a.Y;
            if (dx * dx + dy * dy > raggio * raggio)
                return;
            double angolo = std::atan2(dy, dx) * 180.0 / M_PI;
            angolo = std::fmod(angolo + 360.0 + 45.0, 90.0) - 45.0;
            if (std::abs(angolo) <= RotazioneMassima)
                angoli.push_back(angolo);
        });
    }
    const int minimo = std::max(6, int(caselle.size() / 10));
    return Moda(angoli, 0.05, 0.3, minimo);
}

// Least squares: the coefficients c of y ~ sum c_k x_k, over the columns of x that vary. A
// column that does not vary gets 0.
std::vector<double> MinimiQuadrati(const std::vector<std::array<double, 5>>& x,
                                   const std::vector<double>& y, std::array<bool, 5> usate) {
    constexpr int n = 5;
    std::array<std::array<double, n + 1>, n> m{};
    for (std::size_t r = 0; r < x.size(); ++r)
        for (int i = 0; i < n; ++i) {
            if (!usate[std::size_t(i)])
                continue;
            for (int j = 0; j < n; ++j)
                if (usate[std::size_t(j)])
                    m[std::size_t(i)][std::size_t(j)] +=
                        x[r][std::size_t(i)] * x[r][std::size_t(j)];
            m[std::size_t(i)][n] += x[r][std::size_t(i)] * y[r];
        }
    for (int i = 0; i < n; ++i)
        if (!usate[std::size_t(i)])
            m[std::size_t(i)][std::size_t(i)] = 1; // and 0 on the right: coefficient 0
    for (int c = 0; c < n; ++c) {
        int perno = c;
        for (int r = c + 1; r < n; ++r)
            if (std::abs(m[std::size_t(r)][std::size_t(c)]) >
                std::abs(m[std::size_t(perno)][std::size_t(c)]))
                perno = r;
        std::swap(m[std::size_t(c)], m[std::size_t(perno)]);
        const double d = m[std::size_t(c)][std::size_t(c)];
        if (std::abs(d) < 1e-12)
            return {};
        for (int r = 0; r < n; ++r) {
            if (r == c)
                continue;
            const double f = m[std::size_t(r)][std::size_t(c)] / d;
            for (int k = c; k <= n; ++k)
                m[std::size_t(r)][std::size_t(k)] -= f * m[std::size_t(c)][std::size_t(k)];
        }
    }
    std::vector<double> coefficienti(n);
    for (int i = 0; i < n; ++i)
        coefficienti[std::size_t(i)] = m[std::size_t(i)][n] / m[std::size_t(i)][std::size_t(i)];
    return coefficienti;
}

// One block found: its boxes, its extent in columns and rows, where its first cell lies.
struct TBlocco {
    std::vector<int> Caselle;
    int Colonne = 0, Righe = 0;
    double U = 0, V = 0;
    int ColonnaBlocchi = 0, RigaBlocchi = 0;
};

// Groups sorted values where they are further apart than `distacco`: the groups' means.
std::vector<double> Gruppi(std::vector<double> valori, double distacco) {
    std::sort(valori.begin(), valori.end());
    std::vector<double> medie;
    double somma = 0;
    int quanti = 0;
    for (std::size_t i = 0; i < valori.size(); ++i) {
        if (i > 0 && valori[i] - valori[i - 1] > distacco) {
            medie.push_back(somma / quanti);
            somma = 0;
            quanti = 0;
        }
        somma += valori[i];
        ++quanti;
    }
    if (quanti > 0)
        medie.push_back(somma / quanti);
    return medie;
}

// The place of each block among the block columns (or rows), from where its first cell lies:
// the step between the full blocks' places, and each block's index along it. A block that
// lost its first columns (rows) is off by whole cells: `spostamenti` gets the cells to add to
// its columns (rows).
bool PostiBlocchi(std::vector<TBlocco>& blocchi, const std::vector<int>& pieni, bool oriz,
                  double passoNumeri, double larghezzaBlocco, std::vector<int>& spostamenti) {
    std::vector<double> posti;
    for (int b : pieni)
        posti.push_back(oriz ? blocchi[std::size_t(b)].U : blocchi[std::size_t(b)].V);
    const std::vector<double> gruppi = Gruppi(posti, larghezzaBlocco / 2);
    double passo = 0;
    for (std::size_t g = 1; g < gruppi.size(); ++g)
        passo = passo == 0 ? gruppi[g] - gruppi[g - 1] : std::min(passo, gruppi[g] - gruppi[g - 1]);
    const double primo = gruppi.front();
    spostamenti.assign(blocchi.size(), 0);
    std::vector<int> indici(blocchi.size());
    for (std::size_t b = 0; b < blocchi.size(); ++b) {
        const double posto = oriz ? blocchi[b].U : blocchi[b].V;
        indici[b] = passo > 0 ? int(std::lround((posto - primo) / passo)) : 0;
        const double resto = posto - primo - indici[b] * passo;
        spostamenti[b] = int(std::lround(resto / passoNumeri));
        if (std::abs(resto - spostamenti[b] * passoNumeri) > 0.3 * passoNumeri)
            return false;
    }
    const int minimo = *std::min_element(indici.begin(), indici.end());
    for (std::size_t b = 0; b < blocchi.size(); ++b)
        (oriz ? blocchi[b].ColonnaBlocchi : blocchi[b].RigaBlocchi) = indici[b] - minimo;
    return true;
}

// The grid of blocks that shapes of one size and form make.
TRilevamentoSchedina LeggiGriglia(std::vector<TForma> caselle, double mmX, double mmY) {
    TRilevamentoSchedina esito;
    std::vector<double> lati;
    for (const TForma& c : caselle)
        lati.push_back(std::max(c.L, c.A));
    const double lato = Mediana(lati);

    // Turned straight by the rotation of the lines between neighbours.
    const double raggio = 4 * lato;
    const double rotazione0 = StimaRotazione(caselle, raggio);
    if (std::isnan(rotazione0))
        return esito;
    const QTransform raddrizza = QTransform().rotate(-rotazione0);
    for (TForma& c : caselle) {
        const QPointF p = raddrizza.map(QPointF(c.X, c.Y));
        c.U = p.x();
        c.V = p.y();
    }
    const TGriglia griglia(caselle, raggio, true);

    // The steps across and down: the distance to the nearest box to the right (below) in line.
    std::vector<double> passiU, passiV;
    for (const TForma& a : caselle) {
        double destra = INFINITY, sotto = INFINITY;
        griglia.Vicini(a.U, a.V, raggio, [&](int j) {
            const TForma& b = caselle[std::size_t(j)];
            const double du = b.U - a.U, dv = b.V - a.V;
            if (du > 0.5 * a.L && std::abs(dv) < 0.5 * a.A)
                destra = std::min(destra, du);
            if (dv > 0.5 * a.A && std::abs(du) < 0.5 * a.L)
                sotto = std::min(sotto, dv);
        });
        if (std::isfinite(destra))
            passiU.push_back(destra);
        if (std::isfinite(sotto))
            passiV.push_back(sotto);
    }
    const int minimo = std::max(6, int(caselle.size() / 10));
    const double passoU = Moda(passiU, std::max(0.05, mmX), std::max(0.3, 0.08 * lato), minimo);
    const double passoV = Moda(passiV, std::max(0.05, mmY), std::max(0.3, 0.08 * lato), minimo);
    if (std::isnan(passoU) || std::isnan(passoV))
        return esito;

    // Boxes a step apart are neighbours in a block; each box gets its column and row.
    const double tollU = 0.2 * passoU, tollV = 0.2 * passoV;
    const std::size_t n = caselle.size();
    std::vector<int> aDestra(n, -1), diSotto(n, -1), aSinistra(n, -1), diSopra(n, -1);
    for (std::size_t i = 0; i < n; ++i) {
        const TForma& a = caselle[i];
        double meglioD = INFINITY, meglioS = INFINITY;
        griglia.Vicini(a.U, a.V, raggio, [&](int j) {
            const TForma& b = caselle[std::size_t(j)];
            const double du = b.U - a.U, dv = b.V - a.V;
            const double eD = std::hypot((du - passoU) / tollU, dv / tollV);
            if (eD < 1 && eD < meglioD) {
                meglioD = eD;
                aDestra[i] = j;
            }
            const double eS = std::hypot(du / tollU, (dv - passoV) / tollV);
            if (eS < 1 && eS < meglioS) {
                meglioS = eS;
                diSotto[i] = j;
            }
        });
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (aDestra[i] >= 0) {
            int& s = aSinistra[std::size_t(aDestra[i])];
            if (s < 0)
                s = int(i);
            else
                aDestra[i] = -1; // two boxes claim the same neighbour: the first keeps it
        }
        if (diSotto[i] >= 0) {
            int& s = diSopra[std::size_t(diSotto[i])];
            if (s < 0)
                s = int(i);
            else
                diSotto[i] = -1;
        }
    }
    std::vector<TBlocco> blocchi;
    for (std::size_t partenza = 0; partenza < n; ++partenza) {
        if (caselle[partenza].Blocco >= 0)
            continue;
        TBlocco blocco;
        const int numero = int(blocchi.size());
        std::queue<int> coda;
        caselle[partenza].Blocco = numero;
        coda.push(int(partenza));
        while (!coda.empty()) {
            const int i = coda.front();
            coda.pop();
            blocco.Caselle.push_back(i);
            const TForma& a = caselle[std::size_t(i)];
            const std::array<std::array<int, 3>, 4> vicini{{{aDestra[std::size_t(i)], 1, 0},
                                                            {aSinistra[std::size_t(i)], -1, 0},
                                                            {diSotto[std::size_t(i)], 0, 1},
                                                            {diSopra[std::size_t(i)], 0, -1}}};
            for (const auto& [j, dc, dr] : vicini)
                if (j >= 0 && caselle[std::size_t(j)].Blocco < 0) {
                    caselle[std::size_t(j)].Blocco = numero;
                    caselle[std::size_t(j)].Colonna = a.Colonna + dc;
                    caselle[std::size_t(j)].Riga = a.Riga + dr;
                    coda.push(j);
                }
        }
        blocchi.push_back(std::move(blocco));
    }

    // The blocks: groups of at least 2 rows and 2 columns and 9 cells, mostly filled, not much
    // smaller than the largest one (a few letters of the same size one above the other in
    // lines of small print make no block). Each counts its cells from its top-left one.
    std::vector<TBlocco> tenuti;
    std::size_t piuGrande = 0;
    for (const TBlocco& b : blocchi)
        piuGrande = std::max(piuGrande, b.Caselle.size());
    for (TBlocco& b : blocchi) {
        if (b.Caselle.size() < 5 || double(b.Caselle.size()) < 0.3 * double(piuGrande))
            continue;
        int c0 = INT_MAX, c1 = INT_MIN, r0 = INT_MAX, r1 = INT_MIN;
        for (int i : b.Caselle) {
            c0 = std::min(c0, caselle[std::size_t(i)].Colonna);
            c1 = std::max(c1, caselle[std::size_t(i)].Colonna);
            r0 = std::min(r0, caselle[std::size_t(i)].Riga);
            r1 = std::max(r1, caselle[std::size_t(i)].Riga);
        }
        b.Colonne = c1 - c0 + 1;
        b.Righe = r1 - r0 + 1;
        if (b.Colonne < 2 || b.Righe < 2 || b.Colonne * b.Righe < 9 ||
            double(b.Caselle.size()) < 0.5 * b.Colonne * b.Righe)
            continue;
        double su = 0, sv = 0;
        for (int i : b.Caselle) {
            TForma& c = caselle[std::size_t(i)];
            c.Colonna -= c0;
            c.Riga -= r0;
            su += c.U - c.Colonna * passoU;
            sv += c.V - c.Riga * passoV;
        }
        b.U = su / double(b.Caselle.size());
        b.V = sv / double(b.Caselle.size());
        tenuti.push_back(std::move(b));
    }
    if (tenuti.empty())
        return esito;
    int colonne = 0, righe = 0;
    for (const TBlocco& b : tenuti) {
        colonne = std::max(colonne, b.Colonne);
        righe = std::max(righe, b.Righe);
    }
    std::vector<int> pieni;
    for (std::size_t b = 0; b < tenuti.size(); ++b)
        if (tenuti[b].Colonne == colonne && tenuti[b].Righe == righe)
            pieni.push_back(int(b));
    if (pieni.empty())
        return esito;
    // Where each block stands among the blocks; a block that lost its first columns or rows
    // has its cells counted again from the full blocks' first cell.
    std::vector<int> avantiC, avantiR;
    const double larghezza = (colonne - 1) * passoU + lato, altezza = (righe - 1) * passoV + lato;
    if (!PostiBlocchi(tenuti, pieni, true, passoU, larghezza, avantiC) ||
        !PostiBlocchi(tenuti, pieni, false, passoV, altezza, avantiR))
        return esito;
    for (std::size_t b = 0; b < tenuti.size(); ++b)
        for (int i : tenuti[b].Caselle) {
            caselle[std::size_t(i)].Colonna += avantiC[b];
            caselle[std::size_t(i)].Riga += avantiR[b];
        }

    // The fit: x and y of each box's centre against its block column, column, block row, row.
    struct TOsservazione {
        int Casella;
        std::array<double, 5> Indici;
    };
    std::vector<TOsservazione> osservazioni;
    for (const TBlocco& b : tenuti)
        for (int i : b.Caselle) {
            const TForma& c = caselle[std::size_t(i)];
            if (c.Colonna < 0 || c.Riga < 0 || c.Colonna >= colonne || c.Riga >= righe)
                continue;
            osservazioni.push_back({i,
                                    {1.0, double(b.ColonnaBlocchi), double(c.Colonna),
                                     double(b.RigaBlocchi), double(c.Riga)}});
        }
    std::vector<double> cx, cy;
    std::array<bool, 5> usate{true, false, false, false, false};
    std::vector<char> dentro;
    double scartoMassimo = 0;
    const double limite = 0.3 * std::min(passoU, passoV);
    for (int giro = 0; giro < 3; ++giro) {
        std::vector<std::array<double, 5>> x;
        std::vector<double> yx, yy;
        usate = {true, false, false, false, false};
        for (std::size_t k = 0; k < osservazioni.size(); ++k) {
            if (giro > 0 && !dentro[k])
                continue;
            const TOsservazione& o = osservazioni[k];
            x.push_back(o.Indici);
            yx.push_back(caselle[std::size_t(o.Casella)].X);
            yy.push_back(caselle[std::size_t(o.Casella)].Y);
            for (std::size_t v = 1; v < 5; ++v)
                usate[v] = usate[v] || o.Indici[v] != x.front()[v];
        }
        if (int(x.size()) < CaselleMinime || !usate[2] || !usate[4])
            return esito;
        cx = MinimiQuadrati(x, yx, usate);
        cy = MinimiQuadrati(x, yy, usate);
        if (cx.empty() || cy.empty())
            return esito;
        dentro.assign(osservazioni.size(), 0);
        scartoMassimo = 0;
        for (std::size_t k = 0; k < osservazioni.size(); ++k) {
            const TOsservazione& o = osservazioni[k];
            double px = 0, py = 0;
            for (std::size_t v = 0; v < 5; ++v) {
                px += cx[v] * o.Indici[v];
                py += cy[v] * o.Indici[v];
            }
            const TForma& c = caselle[std::size_t(o.Casella)];
            const double scarto = std::hypot(c.X - px, c.Y - py);
            if (scarto <= limite) {
                dentro[k] = 1;
                scartoMassimo = std::max(scartoMassimo, scarto);
            }
        }
    }
    const int trovate = int(std::count(dentro.begin(), dentro.end(), 1));
    // Most boxes of the blocks stand on the grid, and the grid holds a fair part of the shapes
    // of a box's size: not a few letters that happen to line up among many.
    if (trovate < CaselleMinime || trovate * 10 < int(osservazioni.size()) * 8 ||
        trovate * 4 < int(caselle.size()))
        return esito;

    // The rotation from the fitted steps, each weighed by how far it reaches.
    double sommaPesi = 0, sommaAngoli = 0;
    auto angolo = [&](std::size_t v, bool giu) {
        if (!usate[v])
            return;
        const double a = giu ? std::atan2(-cx[v], cy[v]) : std::atan2(cy[v], cx[v]);
        const double peso = cx[v] * cx[v] + cy[v] * cy[v];
        sommaAngoli += a * peso;
        sommaPesi += peso;
    };
    angolo(1, false);
    angolo(2, false);
    angolo(3, true);
    angolo(4, true);
    const double rotazione = sommaAngoli / sommaPesi * 180.0 / M_PI;
    const double radianti = rotazione * M_PI / 180.0;
    // The fitted grid turns as the neighbours said, or the boxes were put in the wrong places.
    if (!(std::abs(rotazione - rotazione0) <= 1.0))
        return esito;

    // The box's size from the boxes on the grid; a rectangle's frame grows with the rotation.
    std::vector<double> larghezze, altezze;
    for (std::size_t k = 0; k < osservazioni.size(); ++k)
        if (dentro[k]) {
            larghezze.push_back(caselle[std::size_t(osservazioni[k].Casella)].L);
            altezze.push_back(caselle[std::size_t(osservazioni[k].Casella)].A);
        }
    double l = MediaCentrale(larghezze), a = MediaCentrale(altezze);
    const bool ellissi = caselle.front().Ellisse;
    if (ellissi) {
        l *= M_SQRT1_2;
        a *= M_SQRT1_2;
    } else {
        const double c = std::cos(std::abs(radianti)), s = std::sin(std::abs(radianti));
        const double ll = (l * c - a * s) / (c * c - s * s);
        const double aa = (a * c - l * s) / (c * c - s * s);
        l = ll;
        a = aa;
    }

    esito.LarghezzaQuadratino = l;
    esito.AltezzaQuadratino = a;
    esito.DistanzaNumeriOriz = std::hypot(cx[2], cy[2]);
    esito.DistanzaNumeriVert = std::hypot(cx[4], cy[4]);
    esito.DistanzaBlocchiOriz = usate[1] ? std::hypot(cx[1], cy[1]) : 0.0;
    esito.DistanzaBlocchiVert = usate[3] ? std::hypot(cx[3], cy[3]) : 0.0;
    const QPointF primo = QTransform().rotate(-rotazione).map(QPointF(cx[0], cy[0]));
    esito.PrimaColX = primo.x() - l / 2;
    esito.PrimaColY = primo.y() - a / 2;
    esito.Rotazione = rotazione;
    esito.Ellissi = ellissi;
    esito.NumeriPerRigaBlocco = colonne;
    esito.RigheBlocco = righe;
    int perRiga = 0;
    for (const TBlocco& b : tenuti)
        perRiga = std::max(perRiga, b.ColonnaBlocchi + 1);
    int blocchiTotali = 0;
    for (const TBlocco& b : tenuti)
        blocchiTotali = std::max(blocchiTotali, b.RigaBlocchi * perRiga + b.ColonnaBlocchi + 1);
    // The numbers of a block: the cells that hold a box in at least half of the blocks, so that
    // a box lost in one block (a speck, a stain) does not change the count.
    std::vector<int> occupate(std::size_t(colonne) * std::size_t(righe), 0);
    for (const TBlocco& b : tenuti) {
        std::vector<char> presenti(occupate.size(), 0);
        for (int i : b.Caselle) {
            const TForma& c = caselle[std::size_t(i)];
            if (c.Colonna >= 0 && c.Riga >= 0 && c.Colonna < colonne && c.Riga < righe)
                presenti[std::size_t(c.Riga) * std::size_t(colonne) + std::size_t(c.Colonna)] = 1;
        }
        for (std::size_t k = 0; k < occupate.size(); ++k)
            occupate[k] += presenti[k];
    }
    esito.CaselleBlocco = int(std::count_if(occupate.begin(), occupate.end(), [&](int quanti) {
        return 2 * quanti >= int(tenuti.size());
    }));
    // Blocks that do not agree on their cells are no ticket's.
    if (2 * esito.CaselleBlocco < int(occupate.size()) || esito.CaselleBlocco < 9)
        return {};
    esito.BlocchiPerRiga = perRiga;
    esito.BlocchiPerSchedina = blocchiTotali;
    esito.CaselleTrovate = trovate;
    esito.CaselleFuori = int(caselle.size()) - trovate;
    esito.ScartoMassimo = scartoMassimo;
    esito.Trovata = true;
    return esito;
}

} // namespace

TRilevamentoSchedina RilevaSchedina(const QImage& immagine, double puntiPerPollice) {
    return RilevaSchedina(immagine, puntiPerPollice, puntiPerPollice);
}

TRilevamentoSchedina RilevaSchedina(const QImage& immagine, double dpiX, double dpiY) {
    TRilevamentoSchedina esito;
    if (immagine.isNull() || !(dpiX >= 20 && dpiX <= 10000) || !(dpiY >= 20 && dpiY <= 10000))
        return esito;
    const double mmX = MmPerPollice / dpiX, mmY = MmPerPollice / dpiY;
    const double pixelMm = std::max(mmX, mmY);

    const std::vector<std::uint8_t> inchiostro = Inchiostro(immagine);
    const TSoglie soglie = Soglie(inchiostro);
    if (!soglie.Valide())
        return esito;
    TTratti tratti;
    if (!TrovaTratti(inchiostro, immagine.width(), immagine.height(), soglie.Debole, tratti))
        return esito;
    // The grid the shapes of one of the commonest sizes make, the one with most boxes on it.
    const std::vector<std::vector<TForma>> misure = MisureComuni(
        SoloEsterne(Candidate(tratti, inchiostro, immagine.width(), soglie.Forte, mmX, mmY)),
        pixelMm, 4);
    for (const std::vector<TForma>& caselle : misure) {
        const TRilevamentoSchedina griglia = LeggiGriglia(caselle, mmX, mmY);
        if (griglia.Trovata && griglia.CaselleTrovate > esito.CaselleTrovate)
            esito = griglia;
    }
    return esito;
}
