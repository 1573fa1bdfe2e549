#pragma once

#include <QIcon>
#include <QImage>

// The program's icon, in the splash's style: a lottery ball on the dark green board with its
// faint grid of ticket boxes. Drawn at the size asked, so it is sharp at every size.
QImage DisegnaIcona(int lato);
// The icon at the sizes window managers ask for, 16 to 256 pixels.
QIcon IconaProgramma();
