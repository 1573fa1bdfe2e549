#pragma once

#include <QImage>

// The grid of number boxes read off the picture of a blank ticket (a scan, or the program's own
// test print), in millimetres. Positions are measured from the picture's top-left corner once
// the picture is turned straight, that is rotated by -Rotazione about that corner.
struct TRilevamentoSchedina {
    bool Trovata = false; // false: no regular grid of boxes in the picture

    double LarghezzaQuadratino = 0;
    double AltezzaQuadratino = 0;
    double DistanzaNumeriOriz = 0;
    double DistanzaNumeriVert = 0;
    int NumeriPerRigaBlocco = 0; // columns of boxes in a block
    int RigheBlocco = 0;         // rows of boxes in a block
    int CaselleBlocco = 0;       // boxes of the fullest block: the game's numbers, as a proposal
    int BlocchiPerRiga = 0;
    int BlocchiPerSchedina = 0;
    double DistanzaBlocchiOriz = 0; // 0 when the ticket has a single column of blocks
    double DistanzaBlocchiVert = 0; // 0 when it has a single row of blocks
    double PrimaColX = 0;           // top-left corner of the first box of the first block
    double PrimaColY = 0;
    double Rotazione = 0; // degrees the ticket is turned in the picture, clockwise on screen
    // Round boxes: the box given is the largest rectangle inside the ellipse, so that a mark
    // stays within the printed shape; for rectangles it is the printed box itself.
    bool Ellissi = false;

    // How well the grid fits.
    int CaselleTrovate = 0;   // boxes standing on the fitted grid
    int CaselleFuori = 0;     // boxes of the same size and shape off the grid (signs, strays)
    double ScartoMassimo = 0; // mm: the largest distance of a found box from its place
};

// Reads the grid off a picture at the given resolution (pixels per inch across and down).
// The boxes are small rectangles or ellipses, outlined or filled, dark on a light paper in any
// colour of ink, in blocks repeated on a regular grid; text, logos and noise around them are
// left out. The picture may be turned by up to a few degrees.
TRilevamentoSchedina RilevaSchedina(const QImage& immagine, double puntiPerPollice);
TRilevamentoSchedina RilevaSchedina(const QImage& immagine, double puntiPerPolliceX,
                                    double puntiPerPolliceY);
