/*
 * Collects the weeks in which resources have placed courses and hands them to the week editors
 * laid over a list. A rebuild walks the courses and their links into the table that
 * DomainesPresenceCourants points at. The placing functions then look up the current resource, or
 * unite the entries of a student's classes and parts, and pass the result to the hooks of
 * ServicesEditeursPresence. What is counted depends on GenreListeCourante at the time of the
 * rebuild, so the table holds only for that kind of list.
 */
#include "viewmodel/lists/DomainesPresence.h"

#include "data/courses/SupCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Session.h"
#include "viewmodel/lists/EtatListes.h"

TDomainesDePresence* DomainesPresenceCourants = nullptr;
bool ReconstructionPresence = false;
TServicesEditeursPresence ServicesEditeursPresence = [] {
  TServicesEditeursPresence s;
  // The parameters are asked for at each call, so the date is 0 while there are none and their
  // first date afterwards.
  s.PremierJour = [] { return ParametresBase() ? ParametresBase()->PremiereDate() : TDateTime(0); };
  s.CouleurSelection = [] { return TColor(0x800000); };
  return s;
}();

void TDomainesDePresence::Ajouter(Byte genre, Cardinal ressource, const TypeDomaineHebdomadaire& semaines) {
  // The index operator creates an empty entry for a new key. Adding an empty set therefore makes a
  // resource findable without giving it a week.
  semaines_[{genre, ressource}] += semaines;
}

bool TDomainesDePresence::Chercher(Byte genre, Cardinal ressource, TypeDomaineHebdomadaire& semaines) const {
  const auto i = semaines_.find({genre, ressource});
  // The caller's set is left as it was when there is no entry, which is why
  // ChercherDomainePresence clears it beforehand.
  if (i == semaines_.end()) return false;
  semaines = i->second;
  return true;
}

namespace {

Byte GenreDe(Cardinal ressource) {
  TFicheRessource f{};
  return XiCopierFiche(Ressources(), ressource, &f) ? f.Genre : Byte(0xFF);
}

// One link of a placed course: its weeks met with the course's go to the
// resource the list shown counts.
void PresenceRessourceDuCours(const TypeRelationCours& lien, const TypeDomaineHebdomadaire& semainesCours) {
  const TypeDomaineHebdomadaire semaines = semainesCours * lien.Semaines;
  // Course weeks 1 to 10 and link weeks 5 to 20 give 5 to 10. With no common week the resource
  // gets no entry from this link.
  if (semaines.EstVide()) return;
  const Byte genre = GenreDe(lien.Ressource);
  const Byte liste = GenreListeCourante;
  if ((genre == GenreProfesseur && liste == GenreProfesseur) || (genre == GenreClasse && liste == GenreClasse)) {
    DomainesPresenceCourants->Ajouter(genre, lien.Ressource, semaines);
  } else if ((genre == GenrePartieTD || genre == GenrePartieOption) && liste == GenreClasse) {
    DomainesPresenceCourants->Ajouter(genre, lien.Ressource, semaines);
    // The class gets an entry, even when it has no course of its own.
    const Cardinal classe = ServicesAppartenances.RessourceDeRattachement(lien.Ressource);
    // Only an empty set goes to the class: the part's weeks stay with the part, and an existing
    // class entry is unchanged by the union.
    if (classe != 0 && classe != lien.Ressource) DomainesPresenceCourants->Ajouter(GenreClasse, classe, {});
  }
}

bool Actif() { return DomainesPresenceCourants != nullptr; }

}  // namespace

void CalculerDomainesPresence() {
  if (!Actif()) return;
  // Clearing comes before the check of the tables, so without them the result is an empty table
  // and not the former weeks.
  DomainesPresenceCourants->Vider();
  if (!TableCours() || !TableRelationsCours() || !Ressources()) return;
  PourChaqueCours([] {
    const TypeCours& cours = *TableCours();
    if (cours.Genre == GC_Pere || !EtatPlace(cours.Etat)) return false;
    // The weeks are copied out of the record before the links are walked, so the walk does not
    // depend on that course staying current.
    const TypeDomaineHebdomadaire semainesCours = cours.Semaines;
    TParcoursRelationsCours parcours;
    parcours.AjouterLiensDeCours(CoursCourant());
    parcours.Parcourir([&] {
      PresenceRessourceDuCours(parcours.Courant(), semainesCours);
      return false;
    });
    return false;
  });
}

void ReconstruireAffichageDomaineDePresence() {
  if (!Actif()) return;
  // While this is set the placing functions refuse, so no editor shows weeks from a half filled
  // table. The destructor of `fin` lowers it on every way out, an exception included.
  ReconstructionPresence = true;
  struct TFin {
    ~TFin() { ReconstructionPresence = false; }
  } fin;
  FairePatienterHook(TraduireCle("SupAffDomaineDePresencePatienceReconstructionAffichage"),
                     [] { CalculerDomainesPresence(); });
}

bool ChercherDomainePresence(TypeDomaineHebdomadaire& semaines) {
  // Cleared first, so that every refusal leaves an empty set and not the caller's former weeks.
  semaines = {};
  if (!Actif() || !Ressources() || XiNumeroCourant(Ressources()) == 0) return false;
  return DomainesPresenceCourants->Chercher(Ressources()->Genre, XiNumeroCourant(Ressources()), semaines);
}

TypeDomaineHebdomadaire UnirPresenceEleve(Cardinal eleve) {
  TypeDomaineHebdomadaire domaine;
  if (!Actif() || !Ressources()) return domaine;
  const auto unir = [&] {
    TypeDomaineHebdomadaire s;
    if (ChercherDomainePresence(s)) domaine += s;
    return false;
  };
  // The walks change the current resource, which ChercherDomainePresence reads; the guard is taken
  // before the first of them to keep the caller's position. A class with weeks 1 to 10 and an
  // option with 8 to 12 give 1 to 12.
  TGardePosition garde(UniteRessources);
  PourChaqueClasseDeEleve(eleve, unir);
  PourChaqueTDDeEleve(eleve, unir);
  PourChaqueOptionDeEleve(eleve, unir);
  return domaine;
}

// --- editors ----------------------------------------------------------------------------------

void CreerEditeursPresence() { ServicesEditeursPresence.Creer(); }
void DetruireEditeursPresence() { ServicesEditeursPresence.Detruire(); }
void DetacherEditeursPresence() { ServicesEditeursPresence.Detacher(); }

namespace {

TPlacementEditeurPresence Placement(const TRect& rectangle) {
  TPlacementEditeurPresence p;
  p.Limites = rectangle;
  p.PremierJour = ServicesEditeursPresence.PremierJour();
  p.CouleurSelection = ServicesEditeursPresence.CouleurSelection();
  return p;
}

bool PeutPlacer(Integer n) { return Actif() && !ReconstructionPresence && n >= 1 && n <= DernierEditeurPresence; }

}  // namespace

bool PlacerEnTetePresence(const TRect& rectangle, void* parent) {
  if (!Actif() || ReconstructionPresence) return false;
  TPlacementEditeurPresence p = Placement(rectangle);
  // Only the top moves: the bottom edge stays and the editor is 3 pixels less high.
  p.Limites.Top += 3;
  p.Entete = true;
  ServicesEditeursPresence.Placer(0, parent, p, {});
  return true;
}

bool PlacerEditeurPresenceRessource(const TRect& rectangle, Integer n, void* parent, const TInfoSemaineEditeur& info) {
  if (!PeutPlacer(n)) return false;
  TPlacementEditeurPresence p = Placement(rectangle);
  // The result is not tested: a resource without entry still gets its editor, with an empty
  // domain, and the function returns true.
  ChercherDomainePresence(p.Domaine);
  ServicesEditeursPresence.Placer(n, parent, p, info);
  return true;
}

bool PlacerEditeurPresenceEleve(const TRect& rectangle, Integer n, Cardinal eleve, void* parent,
                                const TInfoSemaineEditeur& info) {
  if (!PeutPlacer(n)) return false;
  TPlacementEditeurPresence p = Placement(rectangle);
  p.Domaine = UnirPresenceEleve(eleve);
  ServicesEditeursPresence.Placer(n, parent, p, info);
  return true;
}
