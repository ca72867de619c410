/*
 * Saves and reloads the timetable print's options after those of the grid base class, and decides
 * whether the apprenticeship summary is printed. Reading does not reset anything first: a missing
 * key leaves the field's current value, so a new object gives the defaults.
 */
#include "print/modele/OptionsEmploi.h"

#include "data/resources/SupParametres.h"
#include "print/options/ProprietesImpression.h"

using namespace props_imp;

bool TOptionsImprimableEmploi::AvecRecapitulatifKMWA() const {
  if (!RecapitulatifKMWAPourProf || GrilleAImprimer == GrilleLigneParSemaine) return false;
  // The base's parameters can be absent, and the summary is then left out. They are fetched only
  // once the option and the grid kind allow it.
  const TParametresBase* b = ParametresBase();
  return b && b->CFA();
}

void TOptionsImprimableEmploi::LireProprietes(const TProprietes& p) {
  TOptionsImprimableGrilleZV::LireProprietes(p);
  // The stored key is an Integer and the field a Byte, hence the local variable; it starts from
  // the current value so that a missing key changes nothing.
  Integer grille = GrilleAImprimer;
  Lire(p, "GrilleAImprimer", grille);
  GrilleAImprimer = Byte(grille);
  LireOctet(p, "ContenuTitre", ContenuTitre);
  LireOctet(p, "ComplementTitre", ComplementTitre);
  Lire(p, "PeriodesCalendrierEnBasPage", PeriodesCalendrierEnBasPage);
  Lire(p, "RecapitulatifKMWAPourProf", RecapitulatifKMWAPourProf);
  Lire(p, "CumulDebutAnneePourProf", CumulDebutAnneePourProf);
  Lire(p, "CompositionRegroupements", CompositionRegroupements);
  Lire(p, "GenererEmploisModifies", GenererEmploisModifies);
}

void TOptionsImprimableEmploi::EcrireProprietes(TProprietes& p) const {
  TOptionsImprimableGrilleZV::EcrireProprietes(p);
  Ecrire(p, "GrilleAImprimer", Integer(GrilleAImprimer));
  EcrireOctet(p, "ContenuTitre", ContenuTitre);
  EcrireOctet(p, "ComplementTitre", ComplementTitre);
  Ecrire(p, "PeriodesCalendrierEnBasPage", PeriodesCalendrierEnBasPage);
  Ecrire(p, "RecapitulatifKMWAPourProf", RecapitulatifKMWAPourProf);
  Ecrire(p, "CumulDebutAnneePourProf", CumulDebutAnneePourProf);
  Ecrire(p, "CompositionRegroupements", CompositionRegroupements);
  Ecrire(p, "GenererEmploisModifies", GenererEmploisModifies);
}
