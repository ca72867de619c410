// The week-change and presence primitives: the trial's verdicts as a table,
// applying a change to a course, a family and its links, and the resource
// commands built on them.
#include "data/courses/SupDomaine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/ResumeSemaines.h"
#include "data/courses/SupEdite.h"
#include "data/courses/SupRegroupementCours.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"

namespace {

using coursdetest::BaseDeCours;

class Domaine : public BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesCommandesCours);
    hooks_.Keep(ServicesDomaine);
    // A placement that does what it is asked: placed over the weeks, or
    // unplaced (a course with mobile sessions then keeps no weeks).
    ServicesCommandesCours.PoserCoursCourant = [this](Cardinal place, Byte etat, const TypeDomaineHebdomadaire& s) {
      poses_.push_back(place);
      TypeCours& c = *TableCours();
      c.Etat = etat;
      c.Place = place;
      if (EtatPlace(etat))
        c.Semaines = s;
      else if (c.SeancesMobiles)
        c.Semaines = {};
      return ModifierCoursCourant();
    };
  }
  void TearDown() override {
    ServicesCours.AccesAuCoursProtege = nullptr;
    ModeTravail = 0;
    BaseDeCours::TearDown();
  }
  // A simple course placed at `place` over the weeks (fixed sessions).
  Cardinal Place(const TypeDomaineHebdomadaire& semaines, Cardinal place, Cardinal duree = 2) {
    const Cardinal c = Cours(semaines, duree);
    TableCours()->Etat = EC_Place;
    TableCours()->Place = place;
    EXPECT_TRUE(ModifierCoursCourant());
    return c;
  }
  // A course with mobile sessions over the potential weeks.
  Cardinal Mobile(const TypeDomaineHebdomadaire& potentielles, Cardinal seances, Byte mode,
                  const TypeDomaineHebdomadaire& placees = {}, Byte genre = GC_Simple) {
    EXPECT_TRUE(CreerCours(1, 2, seances, true, {}, potentielles));
    TypeCours& c = *TableCours();
    c.ModePlace = mode;
    c.Genre = genre;
    c.NombreSeances = seances;
    if (!placees.EstVide()) {
      c.Etat = EC_Place;
      c.Place = 3;
      c.Semaines = placees;
    }
    EXPECT_TRUE(ModifierCoursCourant());
    return CoursCourant();
  }
  static void Lier(Cardinal cours, Cardinal ressource, const TypeDomaineHebdomadaire& semaines) {
    ASSERT_TRUE(AjouterRessourceAuCours(cours, ressource, semaines)) << cours << " " << ressource;
  }
  static TypeDomaineHebdomadaire SemainesLien(Cardinal ressource, Cardinal cours) {
    TypeDomaineHebdomadaire s;
    ParcourirRelationsRessourceCours(ressource, cours, [&s] {
      s += TableRelationsCours()->Semaines;
      return false;
    });
    return s;
  }
  static TypeDomaineHebdomadaire Une(Integer w) { return Semaines(w, w); }
  std::vector<Cardinal> poses_;
};

// The trial's verdicts; the course is left as it was.
TEST_F(Domaine, LesVerdictsDeLEssai) {
  ParametresBase()->ModifierDomaineVerrouillage(Semaines(50, 52));
  struct Cas {
    const char* nom;
    std::function<Cardinal()> cours;
    std::function<void(TypeDemandeModificationSemaines&)> demande;
    TVerdictEssai attendu;
  };
  const std::vector<Cas> cas = {
      {"every week removed, none added", [&] { return Place(Semaines(1, 10), 3); },
       [&](auto& r) { r.SemainesARetirer = Semaines(1, 10); }, VE_Probleme},
      {"every week removed, others added", [&] { return Place(Semaines(1, 10), 3); },
       [&](auto& r) {
         r.SemainesARetirer = Semaines(1, 10);
         r.SemainesAAjouter = Semaines(20, 22);
       },
       VE_Applicable},
      {"weeks removed that the course lacks", [&] { return Place(Semaines(1, 10), 3); },
       [&](auto& r) { r.SemainesARetirer = Semaines(30, 40); }, VE_SansEffet},
      {"a locked week added", [&] { return Place(Semaines(1, 10), 3); },
       [&](auto& r) { r.SemainesAAjouter = Une(51); }, VE_Refuse},
      {"a protected course",
       [&] {
         const Cardinal c = Place(Semaines(1, 10), 3);
         ServicesCours.AccesAuCoursProtege = [c] { return CoursCourant() == c; };
         return c;
       },
       [&](auto& r) { r.SemainesAAjouter = Une(11); }, VE_Refuse},
      {"a locked state refused",
       [&] {
         const Cardinal c = Place(Semaines(1, 10), 3);
         TableCours()->Etat = EC_Verrouille;
         ModifierCoursCourant();
         return c;
       },
       [&](auto& r) {
         r.SemainesAAjouter = Une(11);
         r.EtatsVerrouillesRefuses = EnsembleEtats({EC_Verrouille});
       },
       VE_Refuse},
      {"weeks changed on an unplaced course without weeks",
       [&] { return Mobile(Semaines(1, 10), 3, MP_Variable); }, [&](auto& r) { r.SemainesAAjouter = Une(4); },
       VE_Refuse},
      {"a locked potential week added", [&] { return Mobile(Semaines(1, 10), 3, MP_Variable); },
       [&](auto& r) { r.PotentiellesAAjouter = Une(50); }, VE_Refuse},
      {"a free potential week added", [&] { return Mobile(Semaines(1, 10), 3, MP_Variable); },
       [&](auto& r) { r.PotentiellesAAjouter = Une(20); }, VE_Applicable},
      {"potential weeks on a course without mobile sessions", [&] { return Place(Semaines(1, 10), 3); },
       [&](auto& r) { r.PotentiellesAAjouter = Une(20); }, VE_Refuse},
      {"count below the minimum (fixed)", [&] { return Mobile(Semaines(1, 10), 3, MP_Fixe, Semaines(1, 3)); },
       [&](auto& r) { r.NouveauNombreSeances = 2; }, VE_Probleme},
      {"count below the minimum (variable)", [&] { return Mobile(Semaines(1, 10), 3, MP_Variable, Semaines(1, 3)); },
       [&](auto& r) { r.NouveauNombreSeances = 2; }, VE_Probleme},
      {"count below the minimum (cumulable)",
       [&] { return Mobile(Semaines(1, 10), 3, MP_VariableCumulable, Semaines(1, 3)); },
       [&](auto& r) { r.NouveauNombreSeances = 2; }, VE_Refuse},
      {"count above 999 (cumulable)", [&] { return Mobile(Semaines(1, 10), 3, MP_VariableCumulable); },
       [&](auto& r) { r.NouveauNombreSeances = 1000; }, VE_Refuse},
      {"count up to 999 (cumulable)", [&] { return Mobile(Semaines(1, 10), 3, MP_VariableCumulable); },
       [&](auto& r) { r.NouveauNombreSeances = 999; }, VE_Applicable},
      {"count beyond the potential weeks", [&] { return Mobile(Semaines(1, 4), 2, MP_Variable); },
       [&](auto& r) { r.NouveauNombreSeances = 6; }, VE_Probleme},
      {"every potential week removed", [&] { return Mobile(Semaines(1, 4), 2, MP_Variable); },
       [&](auto& r) { r.PotentiellesARetirer = Semaines(1, 4); }, VE_Probleme},
      {"potential weeks removed leaving too few", [&] { return Mobile(Semaines(1, 4), 3, MP_Variable); },
       [&](auto& r) { r.PotentiellesARetirer = Semaines(1, 2); }, VE_Probleme},
      {"potential weeks removed", [&] { return Mobile(Semaines(1, 6), 3, MP_Variable); },
       [&](auto& r) { r.PotentiellesARetirer = Semaines(1, 2); }, VE_Applicable},
  };
  for (const Cas& c : cas) {
    const Cardinal cours = c.cours();
    ASSERT_TRUE(LireCours(cours)) << c.nom;
    const TypeCours avant = Fiche(cours);
    TypeDemandeModificationSemaines r;
    c.demande(r);
    EXPECT_EQ(EssayerModificationSemaines(r, false), c.attendu) << c.nom;
    for (const TypeCours& apres : {Fiche(cours), *TableCours()}) {
      EXPECT_EQ(apres.Semaines, avant.Semaines) << c.nom;
      EXPECT_EQ(apres.SemainesPotentielles, avant.SemainesPotentielles) << c.nom;
      EXPECT_EQ(apres.NombreSeances, avant.NombreSeances) << c.nom;
      EXPECT_EQ(apres.Etat, avant.Etat) << c.nom;
    }
    ServicesCours.AccesAuCoursProtege = nullptr;
  }
}

TEST_F(Domaine, LEssaiReduitLaDemandeACeQuiChange) {
  const Cardinal c = Place(Semaines(1, 10), 3);
  LireCours(c);
  TypeDemandeModificationSemaines r;
  r.SemainesAAjouter = Semaines(8, 12);
  r.SemainesARetirer = Semaines(9, 20);
  EXPECT_EQ(EssayerModificationSemaines(r, true), VE_Applicable);
  EXPECT_EQ(r.SemainesARetirer, Semaines(9, 10));
  EXPECT_EQ(r.SemainesAAjouter, Semaines(9, 12));
}

// An unplaced course with mobile sessions keeps no weeks: new ones raise its count.
TEST_F(Domaine, DesSemainesDonneesAUnCoursMobileNonPlaceAugmententSesSeances) {
  const Cardinal c = Mobile(Semaines(1, 10), 3, MP_Variable);
  LireCours(c);
  AffecterSemainesCoursCourant({}, Semaines(4, 5), 0);
  EXPECT_TRUE(TableCours()->Semaines.EstVide());
  EXPECT_EQ(TableCours()->NombreSeances, 5u);
  EXPECT_EQ(TableCours()->SemainesPotentielles, Semaines(1, 10));
  // Without mobile sessions the weeks are the potential weeks.
  const Cardinal f = Place(Semaines(1, 4), 3);
  LireCours(f);
  AffecterSemainesCoursCourant({}, Semaines(1, 6), 0);
  EXPECT_EQ(TableCours()->SemainesPotentielles, Semaines(1, 6));
  EXPECT_EQ(TableCours()->NombreSeances, 6u);
}

// New weeks: the course is taken off the grid, its links follow its weeks,
// and it is put back at its place over the old weeks and the new ones that
// are not refused there.
TEST_F(Domaine, DesSemainesAjouteesSontReposeesHorsDesSemainesRefusees) {
  const Cardinal prof = Ressource(GenreProfesseur, "Prof");
  const Cardinal c = Place(Semaines(1, 5), 3);
  Lier(c, prof, Semaines(1, 5));
  ServicesDomaine.SemainesRefuseesPlace = [](Cardinal p, const TypeDomaineHebdomadaire& w, bool) {
    return p == 3 ? w * Une(7) : TypeDomaineHebdomadaire();
  };
  LireCours(c);
  TypeDemandeModificationSemaines r;
  r.SemainesAAjouter = Semaines(6, 8);
  EXPECT_TRUE(ModifierSemainesCoursCourant(r));
  EXPECT_EQ(CoursCourant(), c);
  const TypeCours apres = Fiche(c);
  EXPECT_EQ(apres.Semaines, Semaines(1, 6) + Une(8));
  EXPECT_EQ(apres.Etat, EC_Place);
  EXPECT_EQ(apres.Place, 3u);
  EXPECT_EQ(poses_, (std::vector<Cardinal>{PlaceIndefinie(), 3u}));
  EXPECT_TRUE(apres.Semaines.InclusDans(SemainesLien(prof, c)));
  // Taken away again, with the links following.
  LireCours(c);
  r = {};
  r.SemainesARetirer = Semaines(1, 2);
  r.PropagerRetraits = true;
  EXPECT_TRUE(ModifierSemainesCoursCourant(r));
  EXPECT_EQ(Fiche(c).Semaines, Semaines(3, 6) + Une(8));
  EXPECT_TRUE((SemainesLien(prof, c) * Semaines(1, 2)).EstVide());
}

// New weeks with a place of their own: the course goes back over its old
// weeks; the course a split left with the new ones goes to that place over
// those not refused there.
TEST_F(Domaine, LesSemainesAjouteesAUnePlaceVontAuCoursQueLePlacementNomme) {
  const Cardinal c = Place(Semaines(1, 5), 3);
  Cardinal reste = 0;
  TypeDomaineHebdomadaire reposees;
  ServicesDomaine.ReposerCoursCourant = [&](Cardinal place, Byte etat, const TypeDomaineHebdomadaire& w) {
    // Stands for a placement that splits: the new weeks go to another course.
    reposees = w;
    const TypeDomaineHebdomadaire nouvelles = TableCours()->Semaines - w;
    TableCours()->Semaines = w;
    TableCours()->Etat = etat;
    TableCours()->Place = place;
    EXPECT_TRUE(ModifierCoursCourant());
    if (nouvelles.EstVide()) return Cardinal(0);
    reste = Cours(nouvelles);
    return reste;
  };
  ServicesDomaine.SemainesRefuseesPlace = [](Cardinal p, const TypeDomaineHebdomadaire& w, bool) {
    return p == 9 ? w * Une(7) : TypeDomaineHebdomadaire();
  };
  LireCours(c);
  TypeDemandeModificationSemaines r;
  r.SemainesAAjouter = Semaines(6, 8);
  r.PlaceNouvellesSeances = 9;
  EXPECT_TRUE(ModifierSemainesCoursCourant(r));
  EXPECT_EQ(reposees, Semaines(1, 5));
  ASSERT_NE(reste, 0u);
  EXPECT_EQ(Fiche(c).Semaines, Semaines(1, 5));
  EXPECT_EQ(Fiche(c).Place, 3u);
  const TypeCours nouveau = Fiche(reste);
  EXPECT_EQ(nouveau.Etat, EC_Place);
  EXPECT_EQ(nouveau.Place, 9u);
  EXPECT_EQ(nouveau.Semaines, Une(6) + Une(8));
}

// A resource joins a placed course only where it is free at the course's place.
TEST_F(Domaine, UneRessourceRejointUnCoursPlaceOuElleEstLibre) {
  const Cardinal prof = Ressource(GenreProfesseur, "Prof");
  const Cardinal c = Place(Semaines(1, 8), 3);
  const Cardinal autre = Place(Une(7), 4);  // overlaps places 3-4 in week 7
  Lier(autre, prof, Une(7));
  const Cardinal loin = Place(Une(5), 10);  // does not overlap
  Lier(loin, prof, Une(5));
  LireCours(c);
  LireRessourceCours(prof);
  EXPECT_EQ(SemainesLibresRessourceCours(true, Semaines(1, 8), 0), Semaines(1, 6) + Une(8));
  // An unavailability of the teacher at the course's place in week 2.
  ASSERT_TRUE(AjouterIndisponibilite(prof, 1, 4, 4, Une(2)));
  LireCours(c);
  LireRessourceCours(prof);
  EXPECT_EQ(SemainesLibresRessourceCours(true, Semaines(1, 8), 0), Une(1) + Semaines(3, 6) + Une(8));
  EXPECT_EQ(SemainesLibresRessourceCours(false, Semaines(1, 8), 0), Semaines(1, 6) + Une(8));
}

// In a family with mobile sessions, a week that a child takes is taken from
// its siblings' potential weeks; the parent is rebuilt from its children.
TEST_F(Domaine, UneSemainePriseParUnFilsQuitteSesFreres) {
  const Cardinal pere = Mobile(Semaines(1, 10), 4, MP_Variable, {}, GC_Pere);
  const Cardinal f1 = Mobile(Semaines(1, 10), 2, MP_Variable, Semaines(1, 2), GC_Fils);
  const Cardinal f2 = Mobile(Semaines(1, 10), 2, MP_Variable, Semaines(3, 4), GC_Fils);
  ASSERT_TRUE(CreerRelationParenteCours(pere, f1));
  ASSERT_TRUE(CreerRelationParenteCours(pere, f2));
  LireCours(pere);
  TableCours()->Semaines = Semaines(1, 4);
  ModifierCoursCourant();
  LireCours(f1);
  TypeDemandeModificationSemaines r;
  r.SemainesAAjouter = Une(5);
  EXPECT_TRUE(ModifierSemainesCoursCourant(r));
  EXPECT_EQ(Fiche(f1).Semaines, Semaines(1, 2) + Une(5));
  EXPECT_EQ(Fiche(f1).NombreSeances, 3u);
  EXPECT_EQ(Fiche(f2).SemainesPotentielles, Semaines(1, 4) + Semaines(6, 10));
  EXPECT_EQ(Fiche(pere).Semaines, Semaines(1, 5));
  EXPECT_EQ(Fiche(pere).NombreSeances, 5u);
  // The same in place mode cumulable leaves the siblings as they are.
  LireCours(f2);
  TableCours()->ModePlace = MP_VariableCumulable;
  ModifierCoursCourant();
  r.SemainesAAjouter = Une(6);
  LireCours(f2);
  EXPECT_TRUE(ModifierSemainesCoursCourant(r));
  EXPECT_TRUE(Fiche(f1).SemainesPotentielles.Contient(6));
}

// A parent's change goes to its first child and, with mobile sessions, to
// its siblings; the parent is then rebuilt, its links mirroring its
// children's.
TEST_F(Domaine, UnPereRecoitLeChangementParSonPremierFils) {
  const Cardinal prof = Ressource(GenreProfesseur, "Prof");
  const Cardinal pere = Mobile(Semaines(1, 10), 4, MP_Variable, {}, GC_Pere);
  const Cardinal f1 = Mobile(Semaines(1, 10), 2, MP_Variable, {}, GC_Fils);
  const Cardinal f2 = Mobile(Semaines(1, 10), 2, MP_Variable, {}, GC_Fils);
  ASSERT_TRUE(CreerRelationParenteCours(pere, f1));
  ASSERT_TRUE(CreerRelationParenteCours(pere, f2));
  Lier(f1, prof, Semaines(1, 10));
  Lier(pere, prof, Semaines(1, 10));
  LireCours(pere);
  TypeDemandeModificationSemaines r;
  r.PotentiellesAAjouter = Semaines(11, 12);
  EXPECT_TRUE(ModifierSemainesCoursCourant(r));
  EXPECT_EQ(Fiche(f1).SemainesPotentielles, Semaines(1, 12));
  EXPECT_EQ(Fiche(f2).SemainesPotentielles, Semaines(1, 12));
  EXPECT_EQ(Fiche(pere).SemainesPotentielles, Semaines(1, 12));
  EXPECT_EQ(Fiche(pere).NombreSeances, 4u);
  EXPECT_EQ(SemainesLien(prof, f1), Semaines(1, 12));
  EXPECT_EQ(SemainesLien(prof, pere), Semaines(1, 12));
  // The weeks of a parent without mobile sessions are its children's own:
  // the trial refuses to give it weeks directly.
  const Cardinal fixe = CoursDeGenre(GC_Pere, Semaines(1, 5));
  LireCours(fixe);
  r = {};
  r.SemainesAAjouter = Une(6);
  EXPECT_EQ(EssayerModificationSemaines(r, false), VE_Refuse);
}

// The right to modify courses and the working mode guard the list change.
TEST_F(Domaine, LaListeDemandeLeDroitDeModifier) {
  const Cardinal a = Place(Semaines(1, 5), 3), b = Place(Semaines(1, 5), 6);
  TypeDemandeModificationSemaines r;
  r.SemainesAAjouter = Une(6);
  TypeListesModificationSemaines listes;
  listes.AModifier = {a, b};
  ModeTravail = ModeConsultation;
  ModifierSemainesCours(r, listes, false);
  EXPECT_EQ(Fiche(a).Semaines, Semaines(1, 5));
  ModeTravail = 0;
  ServicesCours.AccesAuCoursProtege = [b] { return CoursCourant() == b; };
  ModifierSemainesCours(r, listes, false);
  EXPECT_EQ(listes.AModifier, std::vector<Cardinal>{a});
  EXPECT_EQ(listes.Refuses, std::vector<Cardinal>{b});
  EXPECT_EQ(Fiche(a).Semaines, Semaines(1, 6));
}

TEST_F(Domaine, LesSeancesAjouteesEtLesJoursFeries) {
  const Cardinal c = Place(Semaines(1, 5), 3);
  LireCours(c);
  EXPECT_EQ(EvaluerSeancesAjoutees(PlaceIndefinie(), Une(6), false), SA_UneNonPlacee);
  EXPECT_EQ(EvaluerSeancesAjoutees(PlaceIndefinie(), Semaines(6, 7), false), SA_PlusieursNonPlacees);
  EXPECT_EQ(EvaluerSeancesAjoutees(3, Une(6), false), SA_UnePlacee);
  EXPECT_EQ(EvaluerSeancesAjoutees(3, Semaines(6, 8), false), SA_PlusieursPlacees);
  // Weeks refused at the place stay unplaced.
  ServicesDomaine.SemainesRefuseesPlace = [](Cardinal, const TypeDomaineHebdomadaire& w, bool) { return w * Une(7); };
  EXPECT_EQ(EvaluerSeancesAjoutees(3, Semaines(6, 7), false), SA_UneNonPlacee | SA_UnePlacee);
  EXPECT_EQ(EvaluerSeancesAjoutees(3, Semaines(6, 8), false), SA_UneNonPlacee | SA_PlusieursPlacees);
}

// --- presence and the resource commands ------------------------------------------------------

TEST_F(Domaine, AjouterUneRessourceOccupeeSeulementSiPartiel) {
  const Cardinal prof = Ressource(GenreProfesseur, "Prof"), salle = Ressource(GenreSalle, "Salle");
  const Cardinal c = Place(Semaines(1, 5), 3);
  Lier(c, salle, Semaines(1, 5));
  const Cardinal autre = Place(Une(2), 4);
  Lier(autre, prof, Une(2));
  EXPECT_FALSE(AjouterRessourceACours(c, prof, Semaines(1, 52), false));
  EXPECT_TRUE(SemainesLien(prof, c).EstVide());
  EXPECT_TRUE(AjouterRessourceACours(c, prof, Semaines(1, 52), true));
  EXPECT_EQ(SemainesLien(prof, c), Une(1) + Semaines(3, 5));
  // An unplaced course has no place to clash: only the weeks it has the
  // resource already are not free.
  const Cardinal libre = Cours(Semaines(1, 5));
  LireCours(libre);
  LireRessourceCours(prof);
  EXPECT_EQ(SemainesLibresRessourceCours(true, Semaines(1, 5), 0), Semaines(1, 5));
  // Consultation mode refuses.
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(AjouterRessourceACours(libre, prof, Semaines(1, 5), true));
}

TEST_F(Domaine, RetirerLaDerniereRessourceDemandeDeNePasVerifier) {
  const Cardinal prof = Ressource(GenreProfesseur, "Prof"), salle = Ressource(GenreSalle, "Salle");
  const Cardinal c = Cours(Semaines(1, 5));
  Lier(c, prof, Semaines(1, 5));
  LireCours(c);
  EXPECT_FALSE(RetirerRessourceDuCoursCourant(prof, Semaines(1, 52), false));
  EXPECT_EQ(SemainesLien(prof, c), Semaines(1, 5));
  EXPECT_TRUE(RetirerRessourceDuCoursCourant(prof, Semaines(1, 2), false));  // the link keeps weeks
  EXPECT_EQ(SemainesLien(prof, c), Semaines(3, 5));
  Lier(c, salle, Semaines(1, 5));
  LireCours(c);
  EXPECT_TRUE(RetirerRessourceDuCoursCourant(prof, Semaines(1, 52), false));
  EXPECT_EQ(NombreLiens(), 1u);
  LireCours(c);
  EXPECT_TRUE(RetirerRessourceDuCoursCourant(salle, Semaines(1, 52), true));
  EXPECT_EQ(NombreLiens(), 0u);
  EXPECT_EQ(CoursCourant(), c);
}

TEST_F(Domaine, RemplacerUneRessourceDansUneListe) {
  const Cardinal a = Ressource(GenreProfesseur, "A"), b = Ressource(GenreProfesseur, "B");
  const Cardinal c1 = Cours(Semaines(1, 5)), c2 = Cours(Semaines(1, 10)), c3 = Cours(Semaines(1, 5));
  Lier(c1, a, Semaines(1, 5));
  Lier(c2, a, Semaines(1, 10));
  TEnsembleNumeros liste;
  for (Cardinal c : {c1, c2, c3}) TableIndInsererTrie(c, liste);
  EXPECT_TRUE(RemplacerRessourceListeCours(a, {b}, liste, 1, false, Semaines(1, 52), false));
  EXPECT_EQ(liste.NombreElements, 3u);
  EXPECT_TRUE(SemainesLien(a, c1).EstVide());
  EXPECT_EQ(SemainesLien(b, c1), Semaines(1, 5));
  EXPECT_EQ(SemainesLien(b, c2), Semaines(1, 10));
  EXPECT_EQ(SemainesLien(b, c3), Semaines(1, 5));  // nothing to remove: B is added
  // An addition to every course of the list.
  TableIndVider(liste);
  TableIndInsererTrie(c3, liste);
  EXPECT_TRUE(RemplacerRessourceListeCours(0, {a}, liste, 1, false, Semaines(1, 52), false));
  EXPECT_EQ(SemainesLien(a, c3), Semaines(1, 5));
  // Neither an old nor a new resource: nothing.
  EXPECT_FALSE(RemplacerRessourceListeCours(0, {}, liste, 1, false, Semaines(1, 52), false));
}

TEST_F(Domaine, ChangerLaDureeGardeLaFinSurDemande) {
  const Cardinal c = Place(Semaines(1, 5), 5, 2);
  LireCours(c);
  EXPECT_EQ(VerifierModificationDuree(c, 0, false, Semaines(1, 52)), RC_DureeInvalide);
  EXPECT_FALSE(ModifierDureeCours(0, false, false, Semaines(1, 52)));
  LireCours(c);
  EXPECT_TRUE(ModifierDureeCours(3, true, false, Semaines(1, 52)));
  EXPECT_EQ(Fiche(c).Duree, 3u);
  EXPECT_EQ(Fiche(c).Place, 4u);
  LireCours(c);
  EXPECT_TRUE(ModifierDureeCours(1, false, false, Semaines(1, 52)));
  EXPECT_EQ(Fiche(c).Place, 4u);
  // The margins: a start refused before the course limits the lengthening.
  ServicesDomaine.SemainesRefuseesPlace = [](Cardinal p, const TypeDomaineHebdomadaire& w, bool) {
    return p == 2 ? w : TypeDomaineHebdomadaire();
  };
  LireCours(c);
  EXPECT_EQ(MargesCoursCourant(true, false, Semaines(1, 52)), 2);  // place 3 open, 2 refused
  EXPECT_EQ(VerifierModificationDuree(c, 3, true, Semaines(1, 52)), RC_TropLong);
}

// An unplaced course may take any duration up to the day's length, on
// either side; the day's length still bounds it.
TEST_F(Domaine, UnCoursNonPlaceSAllongeJusquALaJournee) {
  const Cardinal c = Cours(Semaines(1, 5), 2);
  const Integer parJour = NombrePlacesParJour();
  ASSERT_GT(parJour, 3);
  for (const bool garderFin : {false, true})
    EXPECT_EQ(VerifierModificationDuree(c, Cardinal(parJour), garderFin, Semaines(1, 52)), RC_Accepte) << garderFin;
  EXPECT_EQ(VerifierModificationDuree(c, Cardinal(parJour + 1), false, Semaines(1, 52)), RC_DureeInvalide);
  LireCours(c);
  EXPECT_TRUE(ModifierDureeCours(3, false, false, Semaines(1, 52)));
  EXPECT_EQ(Fiche(c).Duree, 3u);
  EXPECT_GE(Fiche(c).Place, PlaceIndefinie());
}

TEST_F(Domaine, LesRegroupementsGeneres) {
  const Cardinal prof = Ressource(GenreProfesseur, "Prof"), autre = Ressource(GenreProfesseur, "Autre");
  const Cardinal a = Cours(Semaines(1, 5)), b = Cours(Semaines(6, 10)), c = Cours(Semaines(1, 5));
  Lier(a, prof, Semaines(1, 5));
  Lier(b, prof, Semaines(6, 10));
  Lier(c, autre, Semaines(1, 5));
  TEnsembleNumeros liste;
  for (Cardinal n : {a, b, c}) TableIndInsererTrie(n, liste);
  EXPECT_TRUE(GenererRegroupementsCours(liste));
  EXPECT_NE(Fiche(a).Regroupement, 0u);
  EXPECT_EQ(Fiche(a).Regroupement, Fiche(b).Regroupement);
  EXPECT_EQ(Fiche(c).Regroupement, 0u);
  EXPECT_EQ(NomRegroupement(Fiche(a).Regroupement), "0001");
  // Generated again: the grouping is kept.
  const Cardinal avant = Fiche(a).Regroupement;
  GenererRegroupementsCours(liste);
  EXPECT_EQ(Fiche(a).Regroupement, avant);
}

TEST_F(Domaine, SupprimerUnFilsReconstruitSonPere) {
  const Cardinal prof = Ressource(GenreProfesseur, "Prof");
  const Cardinal pere = CoursDeGenre(GC_Pere, Semaines(1, 10));
  const Cardinal f1 = CoursDeGenre(GC_Fils, Semaines(1, 5));
  const Cardinal f2 = CoursDeGenre(GC_Fils, Semaines(6, 10));
  ASSERT_TRUE(CreerRelationParenteCours(pere, f1));
  ASSERT_TRUE(CreerRelationParenteCours(pere, f2));
  Lier(pere, prof, Semaines(1, 10));
  Lier(f1, prof, Semaines(1, 5));
  Lier(f2, prof, Semaines(6, 10));
  LireCours(f2);
  EXPECT_TRUE(SupprimerCoursSurSemaines(Semaines(6, 10), false, 0));
  EXPECT_FALSE(ExisteCours(f2));
  EXPECT_EQ(Fiche(pere).Semaines, Semaines(1, 5));
  EXPECT_EQ(Fiche(pere).SemainesPotentielles, Semaines(1, 5));
  EXPECT_EQ(SemainesLien(prof, pere), Semaines(1, 5));
  EXPECT_EQ(NombreLiens(), 2u);
}

// The upgrade step and the queries on links.
TEST_F(Domaine, LesLiensDesCoursMobilesCompletes) {
  const Cardinal prof = Ressource(GenreProfesseur, "Prof"), autre = Ressource(GenreProfesseur, "Autre");
  const Cardinal salle = Ressource(GenreSalle, "Salle");
  const Cardinal mobile = Mobile(Semaines(1, 10), 3, MP_Variable);
  Lier(mobile, prof, Semaines(1, 5));
  const Cardinal complet = Cours(Semaines(1, 5));
  Lier(complet, salle, Semaines(1, 5));
  EXPECT_EQ(CoursAuxSemainesSansRessource(false), std::vector<Cardinal>{mobile});
  CompleterLiensCoursMobiles();
  EXPECT_EQ(SemainesLien(prof, mobile), Semaines(1, 10));
  EXPECT_TRUE(CoursAuxSemainesSansRessource(false).empty());
  // Two teachers in one week; a teacher and a room are two kind families.
  LireCours(complet);
  EXPECT_FALSE(CoursAvecGenreEnDouble(Semaines(1, 52)));
  Lier(complet, prof, Semaines(1, 5));
  LireCours(complet);
  EXPECT_FALSE(CoursAvecGenreEnDouble(Semaines(1, 52)));
  Lier(complet, autre, Une(3));
  LireCours(complet);
  EXPECT_TRUE(CoursAvecGenreEnDouble(Semaines(1, 52)));
  EXPECT_FALSE(CoursAvecGenreEnDouble(Une(4)));
  // The weeks of the current resource's link gathered.
  LireRessourceCours(prof);
  TypeDomaineHebdomadaire cumul = Semaines(40, 52);
  EXPECT_FALSE(CumulerSemainesLienRessource(cumul));
  EXPECT_EQ(cumul, Semaines(1, 5) + Semaines(40, 52));
}

// --- texts ----------------------------------------------------------------------------------------

TEST_F(Domaine, LesTextesDuCours) {
  hooks_.Replace(ServicesAffichage.LibelleDebutPlace, [](Integer p) { return "d" + std::to_string(p); });
  hooks_.Replace(ServicesAffichage.LibelleFinPlace, [](Integer p) { return "f" + std::to_string(p); });
  const Cardinal c = Place(Semaines(1, 5), 0, 2);
  LireCours(c);
  EXPECT_EQ(LibellePlaceCours(true), ServicesSites.NomDuJour(ServicesSites.JourDePlace(0)) + " d0 - f1");
  // For a narrow cell the day's first three letters and a full stop (a
  // name of four letters or fewer kept whole).
  const std::string jour = ServicesSites.NomDuJour(ServicesSites.JourDePlace(0));
  EXPECT_EQ(LibellePlaceCoursCourt(), (jour.size() > 4 ? jour.substr(0, 3) + "." : jour) + " d0");
  EXPECT_EQ(LibelleDateMarquageCours(), "");
  TableCours()->DateMarque = 0;
  EXPECT_EQ(LibelleDateMarquageCours(), "");
  // Rooms: a multiple room twice, then another.
  const Cardinal multiple = Ressource(GenreSalle, "Amphi", 3), autre = Ressource(GenreSalle, "B12");
  const Cardinal s = Cours(Semaines(1, 5));
  Lier(s, multiple, Semaines(1, 5));
  Lier(s, multiple, Semaines(1, 5));
  Lier(s, autre, Semaines(1, 5));
  LireCours(s);
  EXPECT_EQ(LibelleSallesCours(Semaines(1, 52), 4), "Amphi(2), B12");
  const Cardinal np = Cours(Semaines(1, 5));
  LireCours(np);
  EXPECT_EQ(LibellePlaceCours(false), TraduireCle("SupConstNon_placé3"));
  EXPECT_EQ(LibellePlaceCoursCourt(), TraduireCle("SupConstNon_placé3"));
}

TEST_F(Domaine, LesEffectifsParSemaine) {
  const Cardinal petite = Ressource(GenreSalle, "Petite"), grande = Ressource(GenreSalle, "Grande");
  for (auto [salle, capacite] : {std::pair{petite, 25}, std::pair{grande, 40}}) {
    XiLire(Ressources(), salle);
    Ressources()->EffectifSaisi = capacite;
    XiModifier(Ressources());
  }
  const Cardinal c = Cours(Semaines(1, 10));
  TableCours()->Effectif = 30;
  ModifierCoursCourant();
  Lier(c, petite, Semaines(1, 10));
  LireCours(c);
  TypeDomaineHebdomadaire s;
  Integer effectifs[52];
  EXPECT_TRUE(EffectifsParSemaineCours(Semaines(1, 52), 0, s, effectifs));
  EXPECT_EQ(s, Semaines(1, 10));
  EXPECT_EQ(effectifs[0], 5);
  EXPECT_EQ(effectifs[20], 0);
  EXPECT_FALSE(EffectifsDansLimite(4, effectifs, Semaines(1, 52)));
  // Without the small room nobody is seated; in the large room, nobody is left over.
  EXPECT_TRUE(EffectifsParSemaineCours(Semaines(1, 52), petite, s, effectifs));
  EXPECT_EQ(effectifs[0], 30);
  Lier(c, grande, Semaines(1, 10));
  LireCours(c);
  EXPECT_FALSE(EffectifsParSemaineCours(Semaines(1, 52), petite, s, effectifs));
  EXPECT_TRUE(s.EstVide());
}

TEST_F(Domaine, LeNumeroDeSeance) {
  const Cardinal pere = CoursDeGenre(GC_Pere, Semaines(1, 2));
  const Cardinal f1 = Place(Semaines(1, 2), 3), f2 = Place(Une(2), 10);
  for (Cardinal f : {f1, f2}) {
    LireCours(f);
    TableCours()->Genre = GC_Fils;
    ModifierCoursCourant();
    ASSERT_TRUE(CreerRelationParenteCours(pere, f));
  }
  LireCours(f2);
  EXPECT_EQ(NumeroSeanceCours(Une(2)), 3);
  LireCours(f1);
  EXPECT_EQ(NumeroSeanceCours(Une(2)), 2);
  EXPECT_EQ(NumeroSeanceCours(Semaines(1, 2)), 0);  // two weeks
}

}  // namespace
