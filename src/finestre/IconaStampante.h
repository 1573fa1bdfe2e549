#pragma once

#include <QIcon>
#include <QImage>

// The picture of the print buttons: a printer with a sheet coming out of it, drawn at the size
// asked so it is sharp at every size, in the colours of the style's other button pictures.
QImage DisegnaIconaStampante(int lato);
QIcon IconaStampante();
