// The list commands' default operations on the skinned list controls.
#include "grid/ListesRelations.h"
#include "ui/skin/QSSkinListe.h"

TServicesListesGrille ServicesListesGrille = [] {
  TServicesListesGrille s;
  s.ViderSelection = [](TQSSkinListe* l) { l->ViderSelection(); };
  s.SelectionnerLigne = [](TQSSkinListe* l, Integer ligne) { l->SelectionnerLigne(ligne); };
  s.NombreLignesDonnees = [](TQSSkinListe* l) { return l->RowCount() - l->FixedRows(); };
  s.Notifier = [](TQSSkinListe* l) { l->Invalidate(); };
  s.RangRelationDe = RangRelationCourante;
  return s;
}();
