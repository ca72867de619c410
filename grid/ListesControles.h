// The list commands' operations on the skinned list controls and the grids
// (ServicesListesGrille, viewmodel/lists/ListesRelations.h), filled at start-up by
// InstallerGrillesZoom; tests that drive real lists call it too.
#pragma once

void InstallerListesControles();
// The last press was on a block of a grid (grid/Blocs.h's flag).
bool SelectionDepuisGrilleZoom();
// The zoomed frame's grids hide their best-place and move blocks.
void CacherBlocsTemporairesCadreZoom();
