/*
 * Works out the sites page's state from the mode and the three pauses, and what moving or clicking
 * a pause does. DeplacerPause changes its own copy, so the caller must keep the returned places
 * for EtatSites to show them.
 */
#include "viewmodel/settings/PausesSites.h"

#include <algorithm>

#include "framework/Traduction.h"

TPlacesPauses DeplacerPause(TPlacesPauses p, Integer tag, Integer index, Integer placesParJour) {
  const Integer derniere = std::max<Integer>(placesParJour - 1, 1);
  auto pousser = [derniere](Integer apres) { return std::min(apres + 1, derniere); };
  if (tag == 0) {
    p[0] = index + 1;
    if (p[0] >= p[1]) p[1] = pousser(p[0]);
  } else if (tag == 1) {
    p[1] = index + p[0] + 1;
  }
  // This comes after pause 2 is settled, as a push may carry on to pause 3: from {2, 5, 6} in a
  // day of 10, pause 1 at index 5 gives {6, 7, 8}. At index 7 the limit gives {8, 9, 9}.
  if ((tag == 0 || tag == 1) && p[1] >= p[2]) p[2] = pousser(p[1]);
  if (tag == 2) p[2] = index + p[1] + 1;
  return p;
}

bool PauseBasculable(Integer tag, const std::array<bool, 3>& actives, bool surPauses) {
  switch (tag) {
    case 0: return !surPauses;
    case 1: return !(actives[1] && actives[2]);
    // Testing its own flag too lets pause 3 be switched off when pause 2 is already off.
    case 2: return actives[1] || actives[2];
  }
  return false;
}

void EtatSites(const TDonneesSites& d, TVueSites& v) {
  const bool gestion = d.Mode != 0, options = gestion && d.Modifiable, surPauses = d.Mode == 2;
  v.ActiveSite.Coche = gestion;
  v.ActiveSite.Actif = !d.Consultation;
  v.GBGestionSite.Legende = TraduireCle(gestion ? "EcrEtatGestionSiteActivee" : "EcrEtatGestionSiteInactive");
  v.ListeTrajetSite.Actif = true;
  for (TEtatControle* c : {&v.GBTitreOptions, &v.RBToutMoment, &v.RBSurPauses, &v.ComboMaxProfs, &v.ComboMaxEleves})
    c->Actif = options;
  v.RBToutMoment.Coche = d.Mode == 1;
  v.RBSurPauses.Coche = surPauses;
  TEtatControle* const boites[3] = {&v.PanelPause0, &v.PanelPause1, &v.PanelPause2};
  TEtatControle* const listes[3] = {&v.ComboBoxPause0, &v.ComboBoxPause1, &v.ComboBoxPause2};
  const Integer derniere = d.PlacesParJour - 1;
  for (std::size_t t = 0; t < 3; ++t) {
    // Pause 1's stored flag is not read: mode 2 alone shows it.
    const bool montree = surPauses && (t == 0 || d.Actives[t]);
    const bool precedenteAvantFin = t == 0 || d.Places[t - 1] < derniere;
    boites[t]->Coche = montree;
    boites[t]->Actif = surPauses && d.Modifiable && precedenteAvantFin;
    listes[t]->Visible = montree;
    listes[t]->Actif = options;
  }
}
