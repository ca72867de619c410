/*
 * Writes the states of the free-room search controls into a view that the caller keeps. Each
 * function sets only the fields it deals with, so the others hold their earlier values. Opening
 * and each step disable the place-or-create button, so it takes a later call to
 * BoutonPlacerSallesLibres to enable it.
 */
#include "viewmodel/courses/EtatSallesLibres.h"

#include "framework/Traduction.h"

void OuvrirSallesLibres(const TDonneesSallesLibres& d, Integer portee, bool auMoinsUneSemaine,
                        const std::string& duree, TVueSallesLibres& v) {
  v.SaisieDuree.Visible = !d.Cours;
  v.LabelDuree.Legende = TraduireCle("SupConstDurée2") + " : " + (d.Cours ? duree : std::string());
  v.PlacerCreerLeCours.Legende = TraduireCle(d.Cours ? "EcrLibrePlacerLeCours" : "EcrLibreCreerLeCours");
  v.CBRubrique.Actif = false;
  v.SallesSelectionnees.Visible = !d.Cours;
  v.SallesSelectionnees.Actif = !d.Cours;
  // In course mode a scope of 0 becomes 1, since the selected rooms' choice is hidden there; 2 is
  // kept in both modes. In creation, a value other than 1 or 2 gives 0.
  const Integer cochee = portee == 1 || (portee != 2 && d.Cours) ? 1 : portee == 2 ? 2 : 0;
  v.SallesSelectionnees.Coche = cochee == 0;
  v.SallesExtraites.Coche = cochee == 1;
  v.ToutesLesSalles.Coche = cochee == 2;
  v.LibresAuMoinsUneSemaine.Coche = auMoinsUneSemaine;
  v.GrilleSalles.Actif = false;
  BoutonPlacerSallesLibres(d, false, v);
}

void EtapeSallesLibres(const TDonneesSallesLibres& d, TEtapeSallesLibres etape, TVueSallesLibres& v) {
  v.GrilleSalles.Actif = etape != TEtapeSallesLibres::Criteres;
  v.Rechercher.Actif = etape != TEtapeSallesLibres::Cherchee;
  BoutonPlacerSallesLibres(d, false, v);
}

void BoutonPlacerSallesLibres(const TDonneesSallesLibres& d, bool placable, TVueSallesLibres& v) {
  v.PlacerCreerLeCours.Visible = d.Modification;
  v.PlacerCreerLeCours.Actif = d.Modification && placable;
}

void SitesSallesLibres(bool avecSites, TVueSallesLibres& v) {
  v.LabelSite.Visible = avecSites;
  v.CBSite.Visible = avecSites;
}

void FamilleSallesLibres(bool famille, TVueSallesLibres& v) { v.CBRubrique.Actif = famille; }

std::string MessageSallesLibres(const TSelectionSallesLibres& s) {
  // The first match wins: two selected courses give the multi-selection key even when a protected
  // one is among them.
  if (s.NombreCours == 0) return "EcrLibreAucuneSelection";
  if (s.NombreCours > 1) return "EcrLibreRechercheSalleMultiSelection";
  if (s.PereSuperposable) return "EcrMenusRechercheSallePourSuperposable";
  if (s.ProtegeSansDroit) return "EcrMenusAccesProteges";
  return {};
}

void MessageAfficheSallesLibres(const std::string& message, TVueSallesLibres& v) {
  // Only the visibility is set here; the label's caption is not written.
  v.LabelMessageAucuneSelection.Visible = !message.empty();
}
