/*
 * Connects the course card to the timetable displays through function hooks, so that the zoomed
 * grid and the weekly planning reach it without depending on it. InstallerFenetreCours fills the
 * hooks and DesinstallerFenetreCours empties them. In between, a grid hands over its own-courses
 * flags, kept in Options, and a list of resources, which ChargerCoursRessourcesFiche widens to
 * related resources and uses to drop courses from the card. Rows dragged out of the card go the
 * other way, to the grid frame first and then to the planning.
 */
#include "screens/courses/FenetreCours.h"

#include <algorithm>

#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementsRessources.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "screens/courses/SupSelectionCours.h"
#include "data/courses/SupEditeFiche.h"
#include "data/resources/CommandesVisibilite.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "viewmodel/courses/FicheCoursAutresAffichages.h"
#include "screens/courses/EcrFicheCours.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

THook<bool(bool, bool, TObject*, TPoint)> DeposerSurPlanningHebdomadaireHook;
bool OptionVariableCoursPlaceFiche = false;

namespace {

// Module state shared by the accessors and the hooks below; installing and uninstalling both put
// it back to its start values.
Integer DerniereListe = 0;
TOptionsAffichageFiche Options;

// The own-courses flags that apply to a resource: those of the zoomed
// grid's panel that shows it, else of its first panel; without that frame
// the card's options.
TOptionsAffichageFiche OptionsDeRessource(Cardinal ressource) {
  TFicheAffichageGrilleZoom* cadre = FicheAffichageGrilleZoom();
  if (!cadre || !cadre->Grille(1)) return Options;
  TGrilleZoom* g = cadre->Grille(1);
  // Panel 1 is the fallback, so only 2 to 4 are searched. The loop does not stop at a match: a
  // resource shown in panels 2 and 4 takes the flags of panel 4.
  for (Integer i = 2; i <= 4; ++i)
    if (cadre->Grilles(i) && cadre->Grilles(i)->Ressource() == ressource) g = cadre->Grille(i);
  return {g->CoursPropresParties, g->CoursPropresClasses, g->CoursPropresGroupes};
}

void Ajouter(std::vector<Cardinal>& liste, Cardinal r) {
  // Number 0 stands for no resource and is dropped, as is a number already there; the first
  // insertion keeps its place.
  if (r != 0 && std::find(liste.begin(), liste.end(), r) == liste.end()) liste.push_back(r);
}

// The resource and those whose courses its grid shows with it.
void AjouterRessourceDeGrille(std::vector<Cardinal>& liste, Cardinal r) {
  Ajouter(liste, r);
  const Byte genre = GenreRessourceNumero(r);
  const TOptionsAffichageFiche o = OptionsDeRessource(r);
  // A group is always expanded, whatever its own flag. A class or a part is expanded only when its
  // flag is clear: with Classes set, a class brings in itself alone.
  const bool descendre = genre == GenreGroupe || (genre == GenreClasse && !o.Classes) ||
                         ((genre == GenrePartieTD || genre == GenrePartieOption) && !o.Parties);
  if (!descendre || !Ressources()) return;
  // XiLire and the walk move the resource table's current record, which callers may be relying on,
  // hence the guard before them. If r cannot be read, the list keeps r alone.
  TGardePosition garde(UniteRessources);
  if (!XiLire(Ressources(), r)) return;
  TraiterRessourceSelonGenreMethode(true, true, nullptr, [&liste](void*) {
    Ajouter(liste, XiNumeroCourant(Ressources()));
    return false;
  });
}

}  // namespace

bool DepotLigneVersAffichage(Byte typeListe, bool servicesAffiches) {
  switch (typeListe) {
    case TypeListeCours:
    case TypeListeEtudiants: return true;
    case TypeListeProfesseurs:
    case TypeListeClasses:
    case TypeListeGroupes:
    case TypeListeSalles: return !servicesAffiches;
    default: return false;
  }
}

bool DeposerLigneFicheCours(Byte genre, bool nonAffichable, TObject* liste, TPoint ecran) {
  if (TFicheAffichageGrilleZoom* cadre = FicheAffichageGrilleZoom())
    if (cadre->DeposerRessource(genre, nonAffichable, liste, ecran)) return true;
  // The second argument asks for the message: a subject row (genre 0) that is not showable passes
  // true, false, while a teacher's row passes true, true.
  return DeposerSurPlanningHebdomadaireHook(nonAffichable, nonAffichable && genre != 0, liste, ecran);
}

// Returned by reference, so a caller's change takes effect at once in OptionsDeRessource when no
// zoomed-grid frame exists.
TOptionsAffichageFiche& OptionsAffichageFicheCours() { return Options; }

// Despite its name this adds no course: it only removes from the current card those linked to none
// of the resources.
void ChargerCoursRessourcesFiche(const std::vector<Cardinal>& ressources, bool eleve) {
  DonneesFicheCours* k = DonneesFicheCoursCourante();
  if (!k || !TableCours() || !Ressources()) return;
  std::vector<Cardinal> liste;
  for (Cardinal r : ressources) {
    if (!eleve) {
      AjouterRessourceDeGrille(liste, r);
      continue;
    }
    // The student's own number is not put in the list, only the resources visited for that
    // student.
    PourChaqueRessourceDeEleve(r, [&liste] {
      Ajouter(liste, XiNumeroCourant(Ressources()));
      return false;
    });
  }
  // Without user settings the whole range of weeks 1 to 52 is used.
  const TypeDomaineHebdomadaire periode = ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().DomaineTravail
                                                                  : TypeDomaineHebdomadaire::Intervalle(1, 52);
  // Iterates over a copy, because the removal works on the same card data and would disturb a loop
  // over k->Cours. With an empty resource list none_of is true for each course, so all are
  // removed.
  const std::vector<Cardinal> cours = k->Cours;
  for (Cardinal c : cours)
    if (std::none_of(liste.begin(), liste.end(), [&](Cardinal r) { return RessourceLieeAuCours(r, c, periode, true); }))
      RetirerCoursDeFiche(c, true, false, TypeDomaineHebdomadaire(), *k);
  // Weeks and values are worked out once, after the last removal, rather than for each course.
  CalculerSemainesFicheCours(*k);
  CalculerValeursFicheCours(*k);
}

Integer ListeRessourcesFicheCours() { return DerniereListe; }
void NoterListeRessourcesFicheCours(Integer liste) { DerniereListe = liste; }

void InstallerFenetreCours() {
  DerniereListe = 0;
  Options = {};
  ServicesHotesAffichage.ListeRessourcesFicheCours = ListeRessourcesFicheCours;
  // Reads the variable at each call, so a change made after installation is seen.
  ServicesEdite.OptionVariableCoursPlace = [] { return OptionVariableCoursPlaceFiche; };
  // The card is the course window of the zoomed grid and the weekly planning.
  ServicesCadreZoom.RessourceDeListeFenetreCours = [](TObject* liste, Byte& genre, Cardinal& ressource) {
    TFicheCours* f = FicheCoursFenetre();
    return f && f->RessourceDeLigneLachee(liste, genre, ressource);
  };
  ServicesCadreZoom.MasquerFenetreCours = [] {
    // Visibility is read before hiding, since afterwards it would be lost; the result tells the
    // caller whether there was a window to show again.
    const bool visible = FicheCoursVisible();
    MasquerFicheCours();
    return visible;
  };
  ServicesCadreZoom.MontrerFenetreCours = [] { OuvrirFicheCours(DonneesFicheCoursCourante(), true); };
  ServicesCadreZoom.RechargerSelectionFicheCours = RechargerSelectionDansFiche;
  ServicesCadreZoom.ChargerCoursRessources = ChargerCoursRessourcesFiche;
  // The card takes the grid's own-courses flags, and the resource lists of
  // the other displays follow it: the courses tab's grid then shows the
  // chosen course's resource of the kind it showed last.
  ServicesCadreZoom.OptionsAffichageFicheCours = [](bool parties, bool classes, bool groupes) {
    // The flags are stored even when no card data exists, so that a later load finds them; only
    // the deselection needs a card.
    Options = {parties, classes, groupes};
    if (DonneesFicheCours* k = DonneesFicheCoursCourante())
      DeselectionnerRessourcesHorsFiche(*k, TLiensFicheCoursCoupes{parties, classes, groupes});
  };
  ServicesCadreZoom.RemplirListesFenetreCours = [] {
    if (TFicheCours* f = FicheCoursFenetre()) f->RafraichirListes();
  };
}

// Clears each hook that InstallerFenetreCours sets; a hook added there needs its line here too.
void DesinstallerFenetreCours() {
  ServicesHotesAffichage.ListeRessourcesFicheCours = nullptr;
  ServicesEdite.OptionVariableCoursPlace = nullptr;
  ServicesCadreZoom.RessourceDeListeFenetreCours = nullptr;
  ServicesCadreZoom.MasquerFenetreCours = nullptr;
  ServicesCadreZoom.MontrerFenetreCours = nullptr;
  ServicesCadreZoom.RemplirListesFenetreCours = nullptr;
  ServicesCadreZoom.RechargerSelectionFicheCours = nullptr;
  ServicesCadreZoom.ChargerCoursRessources = nullptr;
  ServicesCadreZoom.OptionsAffichageFicheCours = nullptr;
  DerniereListe = 0;
  Options = {};
}
