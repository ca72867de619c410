// What the print framework fills at start-up (app/InstallationProgramme.cpp):
// - the grid's text fitting (HauteurPoliceAjustee of grid/NotationGrille.h)
//   becomes the prints' one rule, TDessinImp::HauteurPoliceAjustee, so the
//   move block and the rating fit their texts as the prints do;
// - the program's print registry is made and filled
//   (TDefinitionImpressionClientGraphique, RegistreImpression.h), and
//   OuvrirImpressionHook opens a dotted path through it;
// - the program's print definitions are made: the display composition finds
//   them (ServicesHotesAffichage.DefinitionImpression) and they ride as the
//   last item of the per-user settings
//   (BlocsReglagesUtilisateur.DefinitionsImpression: written whole, read
//   with the block's version, reset before a user's settings are read).
// DesinstallerImpression empties those entries and frees the registry.
#pragma once

void InstallerImpression();
void DesinstallerImpression();
