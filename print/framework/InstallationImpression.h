// What the print framework fills at start-up (app/InstallationProgramme.cpp):
// the grid's text fitting (HauteurPoliceAjustee of grid/NotationGrille.h)
// becomes the prints' one rule, TDessinImp::HauteurPoliceAjustee, so the
// move block and the rating fit their texts as the prints do.
#pragma once

void InstallerImpression();
