#pragma once

#include "MmPrinter.h"

#include <QStringList>
#include <array>

// The catalogue of one game as a printed table: a heading row and one row per system file,
// with the three columns of the main window's catalogue grid.
class TTabellaElenco final : public TTabellaStampa {
public:
    // The grid's column widths in screen pixels; rows are 15 pixels, as the window was designed.
    // With key numbers the systems are those of K less the keys, shown as the grid shows them.
    TTabellaElenco(const QStringList& sistemi, int K, const std::array<int, 3>& larghezze,
                   int fissi = 0);

    static constexpr int AltezzaRighe = 15;

    int LarghezzaColonna(int c) const override { return larghezze_.at(std::size_t(c)); }
    int AltezzaRiga(int) const override { return AltezzaRighe; }
    QString Testo(int c, int r) const override;
    int Righe() const { return static_cast<int>(righe_.size()); }

private:
    std::array<int, 3> larghezze_;
    std::vector<std::array<QString, 3>> righe_;
};

// Prints the table through the millimetre printer with its page footers: the title on page 1,
// 52 rows a page, the heading row repeated on later pages. `larghezzaGriglia` is the grid's
// whole width in pixels, which centres the table. Any failure raises EErroreIO with the
// program's text, and a job already started is dropped.
void StampaElencoSistemi(TSuperficieStampa& stampante, const TTabellaElenco& tabella,
                         int larghezzaGriglia);
