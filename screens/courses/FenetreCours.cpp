#include "screens/courses/FenetreCours.h"

#include "data/courses/SupEditeFiche.h"
#include "data/resources/CommandesVisibilite.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "screens/courses/DonneesFichesCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "viewmodel/EtatListes.h"
#include "viewmodel/HotesAffichage.h"

THook<bool(bool, bool, TObject*, TPoint)> DeposerSurPlanningHebdomadaireHook;
bool OptionVariableCoursPlaceFiche = false;

namespace {

Integer DerniereListe = 0;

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
  return DeposerSurPlanningHebdomadaireHook(nonAffichable, nonAffichable && genre != 0, liste, ecran);
}

Integer ListeRessourcesFicheCours() { return DerniereListe; }
void NoterListeRessourcesFicheCours(Integer liste) { DerniereListe = liste; }

void InstallerFenetreCours() {
  DerniereListe = 0;
  ServicesHotesAffichage.ListeRessourcesFicheCours = ListeRessourcesFicheCours;
  ServicesEdite.OptionVariableCoursPlace = [] { return OptionVariableCoursPlaceFiche; };
  // The card is the course window of the zoomed grid and the weekly planning.
  ServicesCadreZoom.RessourceDeListeFenetreCours = [](TObject* liste, Byte& genre, Cardinal& ressource) {
    TFicheCours* f = FicheCoursFenetre();
    return f && f->RessourceDeLigneLachee(liste, genre, ressource);
  };
  ServicesCadreZoom.MasquerFenetreCours = [] {
    const bool visible = FicheCoursVisible();
    MasquerFicheCours();
    return visible;
  };
  ServicesCadreZoom.MontrerFenetreCours = [] { OuvrirFicheCours(DonneesFicheCoursCourante(), true); };
  ServicesCadreZoom.RemplirListesFenetreCours = [] {
    if (TFicheCours* f = FicheCoursFenetre()) f->RafraichirListes();
  };
}

void DesinstallerFenetreCours() {
  ServicesHotesAffichage.ListeRessourcesFicheCours = nullptr;
  ServicesEdite.OptionVariableCoursPlace = nullptr;
  ServicesCadreZoom.RessourceDeListeFenetreCours = nullptr;
  ServicesCadreZoom.MasquerFenetreCours = nullptr;
  ServicesCadreZoom.MontrerFenetreCours = nullptr;
  ServicesCadreZoom.RemplirListesFenetreCours = nullptr;
  DerniereListe = 0;
}
