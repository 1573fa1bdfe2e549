#pragma once

class TGrigliaTesti;

// Gives one column of a grid all the client width that the other columns and their grid
// lines leave, without a lower bound.
void AdattaColonna(TGrigliaTesti& griglia, int colonna);
