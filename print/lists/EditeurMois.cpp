/*
 * Builds the month editor, then loads it with the base's first date and a month mask; loading is
 * separate, so it can be repeated on the same editor.
 */
#include "print/lists/EditeurMois.h"

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "framework/Semaines.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"

TQSSkinCustomDomaine* CreerEditeurMois(TWinControl* parent) {
  auto* e = new TQSSkinCustomDomaine(parent);
  e->SetParent(parent);
  e->SetAlign(alClient);
  e->SetModeEdition(meMois);
  e->SetInfosMois(true);
  e->SetValeurMinimale(1);
  e->SetValeurMaximale(52);
  e->SetOptions(Ocd_Nombres | Ocd_Rect3d);
  e->CellHint = true;
  return e;
}

void PreparerEditeurMois(TQSSkinCustomDomaine& editeur, Word mois) {
  editeur.SetPremierJour(PremiereDateBase());
  TParametresUtilisateur* p = ParametresUtilisateur();
  // Without user parameters the editor falls back to weeks that don't follow the calendar.
  editeur.SemainesCalendaires = p && p->Valeurs().NumerosSemainesCalendaires;
  TypeEnsembleMois m;
  m.Bits = mois;
  editeur.SetMoisSelectionnes(m);
}
