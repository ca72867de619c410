// The list commands' operations on the skinned list controls.
#include "grid/ListesControles.h"

#include <vector>

#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/ListesRelations.h"

// Plain assignments to a global table, so a second call just puts the same functions back. The
// lambdas that take a list dereference it untested and need a non-null one.
void InstallerListesControles() {
  TServicesListesGrille& s = ServicesListesGrille;
  s.ViderSelection = [](TQSSkinListe* l) { l->ViderSelection(); };
  s.SelectionnerLigne = [](TQSSkinListe* l, Integer ligne) { l->SelectionnerLigne(ligne); };
  // Heading rows are not data: 10 rows with 1 fixed give 9.
  s.NombreLignesDonnees = [](TQSSkinListe* l) { return l->RowCount() - l->FixedRows(); };
  s.LignesSelectionnees = [](TQSSkinListe* l) {
    std::vector<Integer> lignes;
    // Selected lines are numbered from 1, hence the inclusive bound.
    for (Integer i = 1; i <= l->NombreLignesSelectionnees(); ++i) lignes.push_back(l->LigneSelectionnee(i));
    return lignes;
  };
  s.Notifier = [](TQSSkinListe* l) { l->Invalidate(); };
  s.ActualiserNombreLignes = [](TQSSkinListe* l, Integer nombre) { l->ActualiserNombreLignes(nombre, 2, 0); };
  s.SelectionDepuisGrille = SelectionDepuisGrilleZoom;
  s.CacherBlocsTemporaires = CacherBlocsTemporairesCadreZoom;
}
