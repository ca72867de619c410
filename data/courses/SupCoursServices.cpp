// What the courses give the resource data: the members of their service
// tables that concern courses, links and families (filled when the course
// tables are created), and the course table's handling of changes received
// from a peer.
#include <algorithm>
#include <vector>

#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupCours_p.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/CompositionGroupes.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/MAJRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupVisibiliteMatieres.h"

namespace {

TypeCours* C() { return TableCours(); }

// Every course linked to a resource, once each, with the union of the
// weeks of its links (a multiple room may have several links to a course);
// in the order of the links (by course).
struct TCoursLie {
  Cardinal Cours;
  TypeDomaineHebdomadaire Semaines;
};
std::vector<TCoursLie> CoursLies(Cardinal ressource) {
  std::vector<TCoursLie> cours;
  if (!TableRelationsCours()) return cours;
  UniteRelationsCours.PourChaqueDepuis(
      IndexRelationsCours::RessourceCours, [ressource] { TableRelationsCours()->Ressource = ressource; },
      [ressource] { return TableRelationsCours()->Ressource == ressource; },
      [&cours] {
        const TypeRelationCours& l = *TableRelationsCours();
        if (!cours.empty() && cours.back().Cours == l.Cours)
          cours.back().Semaines += l.Semaines;
        else
          cours.push_back({l.Cours, l.Semaines});
        return false;
      });
  return cours;
}

// Calls the routine with each course linked to the resource made current
// (the current course restored at the end).
bool PourChaqueCoursLie(Cardinal ressource, const std::function<bool(const TCoursLie&)>& routine) {
  TGardeCours garde;
  for (const TCoursLie& c : CoursLies(ressource))
    if (LireCours(c.Cours) && routine(c)) return true;
  return false;
}

}  // namespace

// The resources of the current course (all links) go to the pending
// updates of resources.
void NoterRessourcesDuCoursARafraichir() {
  if (!C() || CoursCourant() == 0) return;
  ParcourirRelationsDuCoursCourant([] {
    AjouterRessourceMAJ(TableRelationsCours()->Ressource);
    return false;
  });
}

// A change of a course received from a peer, before it is applied: the
// course leaves the grids once and its resources are noted.
void AvantModificationRecue(TypeGenreModif genre) {
  if (genre == GM_Creation || !C() || CoursCourant() == 0) return;
  const Cardinal cours = CoursCourant();
  Cardinal position = 0;
  if (!TableIndChercher(cours, CoursARafraichir, position)) {
    NoterCoursARafraichir(cours);
    ActualiserCoursSurGrilles(cours, false);
  }
  if (LireCours(cours)) NoterRessourcesDuCoursARafraichir();
}

// After it was applied: a created course's resources are noted; a child
// takes the extraction of its parent; the course is to be refreshed and its
// family's visibility recomputed.
void ApresModificationRecue(TypeGenreModif genre) {
  if (!C() || CoursCourant() == 0) return;
  if (genre == GM_Creation) NoterRessourcesDuCoursARafraichir();
  if (genre == GM_Suppression) return;
  if (C()->Genre == GC_Fils) {
    bool extrait = false;
    {
      TGardeCours garde;
      if (AllerAuCoursPere()) extrait = C()->Visible && C()->Extrait;
    }
    ChangerExtractionCours(extrait, false);
  }
  NoterCoursARafraichir(CoursCourant());
  MettreAJourVisibiliteCours();
}

namespace {

// The subjects' visibility.
void InstallerVisibiliteMatieres() {
  TReferencesMatieresCours& v = ReferencesMatieresCours;
  v.EmpilerCoursCourant = EmpilerCoursCourant;
  v.DepilerCoursCourant = DepilerCoursCourant;
  v.GenreCoursCourant = [] { return C() && CoursCourant() ? C()->Genre : Byte(GC_Simple); };
  v.MatiereCoursCourant = [] { return C() && CoursCourant() ? C()->Matiere : 0; };
  v.VisibleCoursCourant = [] { return C() && CoursCourant() ? C()->Visible : Byte(0); };
  v.EcrireVisibleCoursCourant = [](Byte visible) {
    if (!C() || CoursCourant() == 0) return;
    C()->Visible = visible;
    XiModifier(C());
  };
  v.AllerAuCoursPere = AllerAuCoursPere;
  v.ParcourirCoursFils = [](const std::function<bool()>& routine, bool avecPere) {
    return ParcourirCoursFils(routine, avecPere);
  };
  v.ParcourirRessourcesDuCours = [](const TypeDomaineHebdomadaire& semaines, const std::function<bool()>& routine) {
    return ParcourirRessourcesDuCours(routine, false, semaines, false);
  };
  v.PourChaqueCours = [](const std::function<bool()>& routine) { return PourChaqueCours(routine, IndexCours::Extraction); };
}

// The composition of groups, and the cascade of a resource's deletion.
void InstallerCompositionGroupes() {
  TServicesCompositionGroupes& g = ServicesCompositionGroupes;
  g.EmpilerCoursCourant = EmpilerCoursCourant;
  g.DepilerCoursCourant = DepilerCoursCourant;
  g.ParcourirCoursDeRessource = [](Cardinal ressource, const std::function<bool(Cardinal)>& routine) {
    return PourChaqueCoursLie(ressource, [&routine](const TCoursLie& c) { return routine(c.Cours); });
  };
  // Over the weeks the course may take place in (its weeks, or its
  // potential weeks for mobile sessions).
  g.AjouterRessourceAuCours = [](Cardinal cours, Cardinal ressource) {
    TypeCours c;
    if (C() && XiCopierFiche(C(), cours, &c)) AjouterRessourceAuCours(cours, ressource, c.SemainesPotentielles);
  };
  g.RetirerRessourceDuCours = RetirerRessourceDuCoursEntierement;

  // The deletion of a resource: every link of the pair goes, the several
  // links of a multiple room included.
  CascadeRessource.RetirerRessourceDuCours = RetirerRessourceDuCoursEntierement;
}

// Memberships: every course linked to the resource (the deletion's
// cascade must find them all), the union of its links' weeks met with the
// course's weeks (empty for an unplaced course with mobile sessions).
void InstallerAppartenances() {
  ServicesAppartenances.ParcourirCoursDeRessource = [](Cardinal ressource,
                                                       const std::function<bool(const TCoursDeRessource&)>& routine) {
    return PourChaqueCoursLie(ressource, [&routine](const TCoursLie& l) {
      TCoursDeRessource c;
      c.Cours = l.Cours;
      c.Semaines = l.Semaines * C()->Semaines;
      c.Place = EtatPlace(C()->Etat);
      c.PremierePlace = Integer(C()->Place);
      c.Duree = Integer(C()->Duree);
      return routine(c);
    });
  };
  ServicesAppartenances.SemainesLienCours = [](Cardinal ressource, Cardinal cours, TypeDomaineHebdomadaire& s) {
    s = TypeDomaineHebdomadaire();
    bool trouve = false;
    ParcourirRelationsRessourceCours(ressource, cours, [&] {
      s += TableRelationsCours()->Semaines;
      trouve = true;
      return false;
    });
    return trouve;
  };
}

// Headcounts and presence: one call per link meeting the weeks; and the
// rooms.
void InstallerEffectifs() {
  ServicesEffectifs.ParcourirCoursDeRessource =
      [](Cardinal ressource, const TypeDomaineHebdomadaire& semaines,
         const std::function<bool(const TCoursPresence&)>& routine) {
        TGardeCours garde;
        return ParcourirCoursLiesARessource(
            ressource,
            [&routine] {
              TCoursPresence p;
              p.Cours = CoursCourant();
              p.Genre = C()->Genre;
              p.Place = EtatPlace(C()->Etat);
              p.PlaceSemaine = Integer(C()->Place);
              p.Semaines = TableRelationsCours()->Semaines;
              return routine(p);
            },
            semaines, false, false, true);
      };

  // Rooms: the walks' multiple-room flag.
  ServicesSallesCours.ModeSallePartagee = [] { return SalleMultipleEnCours; };
}

// Weightings.
void InstallerPonderations() {
  ReferencesPonderations.CoursUtilisantPonderation = [](Cardinal ponderation) {
    return PourChaqueCours([ponderation] { return CoursDePonderation(ponderation, 3); });
  };
  // A weighting about to go: its courses take another (no course keeps a
  // deleted weighting).
  ReferencesPonderations.RemplacerPonderationCours = [](Cardinal ancienne, Cardinal nouvelle) {
    PourChaqueCours([ancienne, nouvelle] {
      if (!CoursDePonderation(ancienne, 3)) return false;
      if (C()->Ponderation == ancienne) C()->Ponderation = nouvelle;
      if (C()->PonderationT2 == ancienne) C()->PonderationT2 = nouvelle;
      ModifierCoursCourant();
      return false;
    });
  };
}

// Sites: the current course, its site, weeks and rooms; the courses of a site.
void InstallerSites() {
  ServicesSites.CoursCourant = CoursCourant;
  ServicesSites.AllerCours = LireCours;
  ServicesSites.SiteDuCours = [] { return C() && CoursCourant() ? C()->Site : 0; };
  ServicesSites.SemainesDuCours = [](bool propres) {
    if (!C() || CoursCourant() == 0) return TypeDomaineHebdomadaire();
    return propres ? C()->Semaines : C()->SemainesPotentielles;
  };
  ServicesSites.SallesDuCours = [](std::vector<TSalleDeCours>& salles) {
    salles.clear();
    if (!C() || CoursCourant() == 0) return;
    ParcourirRelationsDuCoursCourant([&salles] {
      const TypeRelationCours& l = *TableRelationsCours();
      if (l.Genre == GenreSalle) salles.push_back({l.Ressource, XiNumeroCourant(TableRelationsCours()), l.Semaines});
      return false;
    });
  };
  ServicesSites.CoursDuSite = [](Cardinal site, std::vector<Cardinal>& cours) {
    cours.clear();
    PourChaqueCours([site, &cours] {
      if (C()->Site == site) cours.push_back(CoursCourant());
      return false;
    });
  };
  ServicesSites.CoursPorteSite = [](Cardinal site) { return PourChaqueCours([site] { return C()->Site == site; }); };
  // A course takes the site when the weeks hold all the weeks it may take
  // place in (a site over part of a course's weeks is a change of the
  // course's own commands). A deleted site's courses lose it so.
  ServicesSites.ModifierSiteDesCours = [](const std::vector<Cardinal>& cours, Cardinal site,
                                          const TypeDomaineHebdomadaire& semaines) {
    TGardeCours garde;
    for (Cardinal n : cours) {
      if (!LireCours(n) || C()->Site == site) continue;
      if (!(C()->SemainesPotentielles + C()->Semaines).InclusDans(semaines)) continue;
      C()->Site = site;
      ModifierCoursCourant();
    }
  };
}

// Contributions: the typology of the first course (index 2 order) of the
// subject given to a class or part of the curriculum.
void InstallerApports() {
  ServicesApports.TypologiePremierCours = [](Cardinal matiere, Cardinal cursus, Cardinal& typologie) {
    typologie = 0;
    if (!C() || !Ressources()) return false;
    bool trouve = false;
    UniteCours.PourChaqueDepuis(
        IndexCours::Matiere, [matiere] { C()->Matiere = matiere; }, [matiere] { return C()->Matiere == matiere; },
        [&] {
          ParcourirRelationsDuCoursCourant([&] {
            const TypeRelationCours& l = *TableRelationsCours();
            if (l.Genre < GenreClasse || l.Genre > GenrePartieOption) return false;
            TFicheRessource r;
            if (XiCopierFiche(Ressources(), l.Ressource, &r) && Cardinal(r.Cursus()) == cursus) trouve = true;
            return trouve;
          });
          if (trouve) typologie = C()->Typologie;
          return trouve;
        });
    return trouve;
  };
}

}  // namespace

void InstallerServicesCoursPourRessources() {
  InstallerServicesOccupationCours();
  InstallerVisibiliteMatieres();
  InstallerCompositionGroupes();
  InstallerAppartenances();
  InstallerEffectifs();
  InstallerPonderations();
  InstallerSites();
  InstallerApports();
}
