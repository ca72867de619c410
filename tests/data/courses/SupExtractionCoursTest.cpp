// The extraction of courses: families changed as a whole, the criteria as
// a matrix, the modes, lists with their report, memorised extractions and
// the special searches; the commands: the criteria card and the sites of
// the rooms, the walk over selected courses, the course displays' menu, the
// courses of resources and of teaching services, the parked extraction,
// resources made present, and the period change.
#include "data/courses/SupExtractionCours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCompactageCours.h"
#include "data/courses/SupFractionnementCours.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/Sites.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "netlib/NetHooks.h"

namespace {

using coursdetest::BaseDeCours;

class Extraction : public BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // The hooks are handed to hooks_ before the installers and the lambda replace them; kept
    // later, they would already be the test's own.
    hooks_.Keep(ServicesCommandesCours);
    hooks_.Keep(ServicesFamillesCours);
    hooks_.Keep(AfficherMessageHook);
    InstallerFusionEtFractionnement();
    InstallerExtractionCours();
    // Message boxes are answered here without a user: the text is recorded and reponse_ returned.
    // A test sets reponse_ to ID_Non before a call to play a refusal.
    AfficherMessageHook = [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages_.push_back(texte);
      return reponse_;
    };
  }
  static bool Extrait(Cardinal cours) { return Fiche(cours).Extrait != 0; }
  // The change applies to the family of the current course, hence the read first. The forced form
  // is used so that the whole family ends with the value whatever its flags were. A failed ASSERT
  // leaves only this helper, not the calling test.
  static void Extraire(Cardinal cours, bool valeur) {
    ASSERT_TRUE(LireCours(cours));
    ChangerExtractionFamilleCours(valeur, true);
  }
  std::vector<std::string> messages_;
  Integer reponse_ = ID_Oui;
};

TEST_F(Extraction, UneFamilleChangeEntiere) {
  const TFamille f = Famille();
  Extraire(f.Pere, false);
  ASSERT_TRUE(LireCours(f.Place));
  ChangerExtractionFamilleCours(true, false);
  // The change visits the other members of the family, yet the course that was current must be
  // current again afterwards.
  EXPECT_EQ(CoursCourant(), f.Place);
  for (Cardinal c : {f.Pere, f.Reste, f.Place}) EXPECT_TRUE(Extrait(c)) << c;
  // Without force, a course whose flag has the value changes nothing.
  ASSERT_TRUE(LireCours(f.Reste));
  // The flag is written straight into the record, past the family change, which leaves a mixed
  // family: f.Reste out, the two others in. Asking for true from f.Place, which already has it,
  // must then stop at once and leave f.Reste out.
  TableCours()->Extrait = 0;
  XiModifier(TableCours());
  ASSERT_TRUE(LireCours(f.Place));
  ChangerExtractionFamilleCours(true, false);
  EXPECT_FALSE(Extrait(f.Reste));
}

TEST_F(Extraction, LaMatriceDesCriteres) {
  const Cardinal prof = Ressource(GenreProfesseur, "P1");
  const Cardinal simple = Cours(Semaines(1, 4));
  const Cardinal verrouille = Cours(Semaines(1, 4), 3);
  FixerEtat(verrouille, EC_VerrouilleSouple, 10);
  const Cardinal avecProf = Cours(Semaines(1, 4));
  ASSERT_TRUE(AjouterRessourceAuCours(avecProf, prof, Semaines(1, 2)));
  const Cardinal courte = Cours(Semaines(1, 4));
  FixerEtat(courte, EC_Place, 5);
  // This writes to whichever course is current, so it counts on FixerEtat leaving courte current.
  TableCours()->Duree = 0;
  ASSERT_TRUE(ModifierCoursCourant());

  auto criteres = [](auto changer) {
    TCriteresExtractionCours k;
    changer(k);
    return k;
  };
  const TCriteresExtractionCours verrous = criteres([](auto& k) { k.Etats = EnsembleEtats({EC_Verrouille, EC_VerrouilleSouple}); });
  const TCriteresExtractionCours duree3 = criteres([](auto& k) { k.Duree = 3; });
  // The course runs over weeks 1 to 4 and shares no week with 20 and 21.
  const TCriteresExtractionCours semaines20 = criteres([](auto& k) { k.Semaines = TypeDomaineHebdomadaire::Intervalle(20, 21); });
  // Resource 0 with a kind asks for courses lacking a resource of that kind in at least one of the
  // weeks. With a teacher in weeks 1 and 2 only, weeks 3 and 4 are without one, so the course is
  // admitted.
  const TCriteresExtractionCours sansProf = criteres([](auto& k) {
    k.Ressources = {{GenreProfesseur, 0}};
    k.Semaines = TypeDomaineHebdomadaire::Intervalle(1, 4);
  });
  // A course of no duration at place 5 occupies no place. None of its places lies outside the
  // range {1}, so it counts as entirely inside; but none is shared with the range either, so the
  // overlap form below refuses it.
  const TCriteresExtractionCours dansPlage = criteres([](auto& k) { k.Places = {1}; });
  const TCriteresExtractionCours chevauche = criteres([](auto& k) {
    k.Places = {1};
    k.EntierementDansPlage = false;
  });
  // A simple course is neither parent nor child, and this leaves that sort out.
  const TCriteresExtractionCours nonFractionnes = criteres([](auto& k) { k.Simples = false; });
  const TCriteresExtractionCours placeVariable = criteres([](auto& k) { k.FixeNonMobile = k.FixeMobile = false; k.SansPropriete = false; });

  struct Cas {
    const char* nom;
    const TCriteresExtractionCours* criteres;
    Cardinal cours;
    bool admis;
  };
  // Criteria left at their defaults ask for nothing and admit a course.
  const TCriteresExtractionCours tout;
  const Cas cas[] = {
      {"aucun critère", &tout, simple, true},
      {"verrouillés: souple", &verrous, verrouille, true},
      {"verrouillés: non placé", &verrous, simple, false},
      {"durée 3", &duree3, verrouille, true},
      {"durée 3, durée 2", &duree3, simple, false},
      {"semaines hors du cours", &semaines20, simple, false},
      {"sans professeur: aucun", &sansProf, simple, true},
      {"sans professeur: deux semaines sur quatre", &sansProf, avecProf, true},
      {"durée 0 entièrement dans la plage", &dansPlage, courte, true},
      {"durée 0 chevauchant la plage", &chevauche, courte, false},
      {"un cours simple hors des non fractionnés", &nonFractionnes, simple, false},
      {"place fixe hors des places variables", &placeVariable, simple, false},
  };
  for (const Cas& k : cas) {
    // The criteria are judged on the current course, so each case has to read its own first.
    ASSERT_TRUE(LireCours(k.cours));
    EXPECT_EQ(CoursSatisfaitCriteresExtraction(*k.criteres), k.admis) << k.nom;
  }
  // A teacher over all the weeks: the course no longer lacks one.
  ASSERT_TRUE(LireCours(avecProf));
  // P1 holds weeks 1 and 2, P2 weeks 3 and 4. No teacher covers the course alone; it is the union
  // of their weeks that counts.
  ASSERT_TRUE(AjouterRessourceAuCours(avecProf, Ressource(GenreProfesseur, "P2"), Semaines(3, 4)));
  ASSERT_TRUE(LireCours(avecProf));
  EXPECT_FALSE(CoursSatisfaitCriteresExtraction(sansProf));
}

TEST_F(Extraction, UnPereSuitSesFils) {
  const TFamille f = Famille();
  // One child that meets the criteria is enough for the parent to be admitted, here f.Place once
  // it is placed.
  FixerEtat(f.Place, EC_Place, 4);
  TCriteresExtractionCours places;
  places.Etats = EnsembleEtats({EC_Place});
  ASSERT_TRUE(LireCours(f.Pere));
  EXPECT_TRUE(CoursSatisfaitCriteresExtraction(places));
  FixerEtat(f.Place, EC_NonPlace);
  ASSERT_TRUE(LireCours(f.Pere));
  TableCours()->Etat = EC_Place;  // the parent's own values are not looked at
  ASSERT_TRUE(ModifierCoursCourant());
  EXPECT_FALSE(CoursSatisfaitCriteresExtraction(places));
}

// Only course a, with duration 3, meets the criteria. When the replacement is limited to shown
// courses, a is out at the start and stays out although it matches, while b is shown but does not
// match, so neither is left.
TEST_F(Extraction, LesModesDeLExtractionParCriteres) {
  const Cardinal a = Cours(Semaines(1, 4), 3);
  const Cardinal b = Cours(Semaines(1, 4), 2);
  TCriteresExtractionCours duree3;
  duree3.Duree = 3;
  struct Cas {
    const char* nom;
    bool avantA, avantB;
    TModeExtraction mode;
    bool limite;
    bool apresA, apresB;
  };
  const Cas cas[] = {
      {"remplacer", false, true, ME_Remplacer, false, true, false},
      {"remplacer limité aux extraits", false, true, ME_Remplacer, true, false, false},
      {"ajouter ne retire rien", false, true, ME_Ajouter, false, true, true},
      {"enlever retire ce qui répond", true, true, ME_Enlever, false, false, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    // The cases share the two courses, so both flags are set again before each run.
    Extraire(a, k.avantA);
    Extraire(b, k.avantB);
    ExtraireCoursSelonCriteres(duree3, k.mode, k.limite);
    EXPECT_EQ(Extrait(a), k.apresA);
    EXPECT_EQ(Extrait(b), k.apresB);
  }
}

TEST_F(Extraction, RetirerDesFilsDeLExtraction) {
  const TFamille f = Famille();
  TEnsembleNumeros liste;
  TableIndInitialiser(liste);
  TableIndInsererTrie(f.Reste, liste);
  TableIndInsererTrie(f.Place, liste);
  // With two children of one family in the list nothing is treated: the message says so, the list
  // keeps its two entries and the family stays extracted. The list doubles as a report, since what
  // is still in it on return was not removed.
  RetirerCoursListeDeLExtraction(liste);
  EXPECT_EQ(messages_, std::vector<std::string>{"SupTraiterCoursAucunAEteTraite"});
  EXPECT_EQ(liste.NombreElements, 2);
  EXPECT_TRUE(Extrait(f.Pere));

  messages_.clear();
  TableIndVider(liste);
  TableIndInsererTrie(f.Reste, liste);
  // A lone child is accepted and takes its parent and sibling out with it; the empty list tells
  // that everything was treated.
  RetirerCoursListeDeLExtraction(liste);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(liste.NombreElements, 0);
  for (Cardinal c : {f.Pere, f.Reste, f.Place}) EXPECT_FALSE(Extrait(c)) << c;
}

TEST_F(Extraction, LesExtractionsMemorisees) {
  const Cardinal a = Cours(Semaines(1, 4));
  const Cardinal b = Cours(Semaines(1, 4));
  // Nothing has been memorised under number 2 yet, so choosing it empties the extraction.
  ChoisirFamilleExtraction(2);
  EXPECT_FALSE(Extrait(a));
  EXPECT_FALSE(Extrait(b));

  ToutExtraire();
  Extraire(b, false);
  // Answering no makes the naming return false; the same call goes through once the answer is yes.
  reponse_ = ID_Non;
  EXPECT_FALSE(NommerFamilleExtraction(2));
  reponse_ = ID_Oui;
  ASSERT_TRUE(NommerFamilleExtraction(2));
  // Everything is shown again first, so that the result below can only come from the memorised
  // family.
  ToutExtraire();
  ChoisirFamilleExtraction(2);
  EXPECT_TRUE(Extrait(a));
  EXPECT_FALSE(Extrait(b));
  // Memorised again, the family holds only what is shown now.
  Extraire(a, false);
  Extraire(b, true);
  ASSERT_TRUE(NommerFamilleExtraction(2));
  ToutExtraire();
  // The first memorising held a, the second holds b. Were the two merged, a would come back here
  // as well.
  ChoisirFamilleExtraction(2);
  EXPECT_FALSE(Extrait(a));
  EXPECT_TRUE(Extrait(b));
}

TEST_F(Extraction, UneRechercheSansResultatNeLaisseRienExtrait) {
  const Cardinal a = Cours(Semaines(1, 4));
  ASSERT_TRUE(AjouterRessourceAuCours(a, Ressource(GenreProfesseur, "P1"), Semaines(1, 4)));
  Extraire(a, true);
  // The search matches no course, and a, which was shown, has to go out all the same: an empty
  // result replaces the extraction like a full one.
  ExtraireCoursComplexes();
  EXPECT_FALSE(Extrait(a));
  ExtraireCoursSansRessource();
  EXPECT_FALSE(Extrait(a));
  const Cardinal seul = Cours(Semaines(1, 4));
  // The new course has no resource and is found, whereas a has a teacher and stays out.
  ExtraireCoursSansRessource();
  EXPECT_TRUE(Extrait(seul));
  EXPECT_FALSE(Extrait(a));
}

TEST_F(Extraction, UneCommandeSurDesCoursTousProtegesEstRefusee) {
  const Cardinal a = Cours(Semaines(1, 4));
  Cours(Semaines(1, 4));
  bool tousProteges = true;
  // The hook answers for the current course and captures by reference, so changing tousProteges
  // changes its answer without installing it again.
  ServicesCours.AccesAuCoursProtege = [&] { return tousProteges || CoursCourant() == a; };
  EXPECT_TRUE(OperationInterditeCoursProteges(false, false));
  EXPECT_EQ(messages_, std::vector<std::string>{"SupTraiterCoursOpersInterditesCoursProtege"});
  tousProteges = false;
  messages_.clear();
  // One unprotected course is enough for the command to go on, without a message.
  EXPECT_FALSE(OperationInterditeCoursProteges(false, false));
  EXPECT_TRUE(messages_.empty());
  // Among the shown courses only: the one left is protected.
  tousProteges = false;
  ToutExtraire();
  // The loop follows the record numbers after a and stops at the first one that does not exist,
  // which leaves a as the only extracted course.
  for (Cardinal c = a + 1; ExisteCours(c); ++c) Extraire(c, false);
  for (Cardinal c : {a}) {
    ASSERT_TRUE(LireCours(c));
    TableCours()->Visible = 1;
    TableCours()->DansPeriode = 1;
    XiModifier(TableCours());
  }
  EXPECT_TRUE(OperationInterditeCoursProteges(true, false));
  // With a single course concerned the message key differs from the one used above for several.
  EXPECT_EQ(messages_, std::vector<std::string>{"SupTraiterCoursOperInterditeCoursProtege"});
  // The card form compares two counts. 2 and 2 is refused and 1 and 2 goes on; 0 and 0 also goes
  // on, so equal counts alone do not refuse an empty card.
  EXPECT_TRUE(OperationInterditeCoursProtegesFiche(2, 2));
  EXPECT_FALSE(OperationInterditeCoursProtegesFiche(1, 2));
  EXPECT_FALSE(OperationInterditeCoursProtegesFiche(0, 0));
}

TEST_F(Extraction, LesCoursDesMatieresChoisies) {
  EXPECT_TRUE(CreerCours(2, 2, 0, false, Semaines(1, 4), Semaines(1, 4)));
  // CreerCours leaves the new course current, so its number has to be read before the next
  // creation.
  const Cardinal m2 = CoursCourant();
  EXPECT_TRUE(CreerCours(3, 2, 0, false, Semaines(1, 4), Semaines(1, 4)));
  const Cardinal m3 = CoursCourant();
  // Replacing by subject 2 gives m2 alone, adding subject 3 gives both, and removing subject 2
  // leaves m3. Each step starts from the result of the one before.
  ExtraireCoursDesMatieres({2}, ME_Remplacer);
  EXPECT_TRUE(Extrait(m2));
  EXPECT_FALSE(Extrait(m3));
  ExtraireCoursDesMatieres({3}, ME_Ajouter);
  EXPECT_TRUE(Extrait(m2));
  EXPECT_TRUE(Extrait(m3));
  ExtraireCoursDesMatieres({2}, ME_Enlever);
  EXPECT_FALSE(Extrait(m2));
  EXPECT_TRUE(Extrait(m3));
}

// The extraction commands: the selection read and set through the card
// commands' hooks, a course card, sites and rooms.
class CommandesExtraction : public Extraction {
 protected:
  void SetUp() override {
    Extraction::SetUp();
    hooks_.Keep(ServicesFicheCommandes);
    hooks_.Keep(ServicesExtractionCours);
    // The selection is a plain vector here: a test fills it to play the user, and what a command
    // selects can be read back from it.
    ServicesFicheCommandes.LireSelectionCours = [this] { return selection_; };
    ServicesFicheCommandes.SelectionnerCours = [this](const std::vector<Cardinal>& c) { selection_ = c; };
    ServicesExtractionCours.Question = [this](const std::string&) { return oui_; };
    // The card is allocated and initialised before it becomes the current one. FicheCoursCourante
    // holds a bare pointer, while fiche_ keeps the ownership.
    fiche_ = AllouerDonneesFicheCours();
    InitialiserFicheCours(Semaines(1, 52), *fiche_);
    FicheCoursCourante() = fiche_.get();
  }
  void TearDown() override {
    // The bare pointer is cleared before the card is freed, otherwise it would point to freed
    // memory during the rest of the teardown.
    FicheCoursCourante() = nullptr;
    fiche_.reset();
    // Some tests narrow the working weeks, so the full range is put back before the base fixture
    // is taken down. The parameters may be null, hence the guard.
    if (ParametresUtilisateur()) ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 52));
    Extraction::TearDown();
  }
  static void Placer(Cardinal cours, Cardinal place) {
    ASSERT_TRUE(LireCours(cours));
    TableCours()->Etat = EC_Place;
    TableCours()->Place = place;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  // The result keeps the order of the argument, so an expected list must be written in that same
  // order.
  static std::vector<Cardinal> Extraits(const std::vector<Cardinal>& cours) {
    std::vector<Cardinal> r;
    for (Cardinal c : cours)
      if (Extrait(c)) r.push_back(c);
    return r;
  }
  static Cardinal Site(const std::string& nom) {
    EXPECT_TRUE(CreerSite(nom, 0));
    // The number comes from the current record of the site table, which CreerSite leaves on the
    // new site.
    return XiNumeroCourant(TableSites());
  }
  Cardinal Salle(const std::string& nom, Cardinal site) {
    const Cardinal s = Ressource(GenreSalle, nom);
    // The site goes to the current resource, the room just created, and reaches the table only
    // with Modifier.
    Ressources()->DefinirSite(Integer(site));
    EXPECT_TRUE(UniteRessources.Modifier());
    return s;
  }
  std::vector<Cardinal> selection_;
  bool oui_ = true;
  std::unique_ptr<DonneesFicheCours> fiche_;
};

// The site criterion: a course's own site, else its rooms' sites; rooms
// that put two sites in one week pass with the inconsistent-sites flag.
TEST_F(CommandesExtraction, LeCritereDesSitesRegardeLesSalles) {
  const Cardinal annexe = Site("Annexe"), centre = Site("Centre");
  const Cardinal s1 = Salle("S1", annexe), s2 = Salle("S2", centre);
  const Cardinal parSalle = Cours(Semaines(1, 4));
  ASSERT_TRUE(AjouterRessourceAuCours(parSalle, s1, Semaines(1, 4)));
  const Cardinal propre = Cours(Semaines(1, 4));
  // This course has its own site and no room, so it tests the first half of the rule.
  TableCours()->Site = centre;
  ASSERT_TRUE(ModifierCoursCourant());
  const Cardinal sansSite = Cours(Semaines(1, 4));
  const Cardinal deuxSites = Cours(Semaines(1, 4));
  ASSERT_TRUE(AjouterRessourceAuCours(deuxSites, s1, Semaines(1, 4)));
  // Both rooms hold weeks 1 to 4, which puts two sites in each week. The course therefore answers
  // to either site, and to the inconsistency flag as well.
  ASSERT_TRUE(AjouterRessourceAuCours(deuxSites, s2, Semaines(1, 4)));
  const std::vector<Cardinal> tous{parSalle, propre, sansSite, deuxSites};
  struct Cas {
    const char* nom;
    std::set<Cardinal> sites;
    bool incoherents;
    std::vector<Cardinal> admis;
  };
  const Cas cas[] = {
      {"annexe", {annexe}, false, {parSalle, deuxSites}},
      {"centre", {centre}, false, {propre, deuxSites}},
      {"sans site", {0}, false, {sansSite}},
      {"sites incohérents", {}, true, {deuxSites}},
  };
  for (const Cas& k : cas) {
    TCriteresExtractionCours criteres;
    criteres.Sites = k.sites;
    criteres.SitesIncoherents = k.incoherents;
    ExtraireCoursSelonCriteres(criteres, ME_Remplacer, false);
    EXPECT_EQ(Extraits(tous), k.admis) << k.nom;
  }
}

// The criteria card: its subject entries and resource entries; an entry of
// a resource without a name asks for courses lacking one of its kind.
TEST_F(CommandesExtraction, LesCriteresViennentDUneFiche) {
  const Cardinal prof = Ressource(GenreProfesseur, "P1");
  const Cardinal sansNom = RessourceSansNomDeGenre(GenreProfesseur);
  ASSERT_NE(sansNom, 0u);
  const TypeDomaineHebdomadaire w = Semaines(1, 4);
  AjouterRessourceFicheCours(2, 0, 0, *fiche_, false, false, w, w, RF_Matiere);
  AjouterRessourceFicheCours(prof, 0, 0, *fiche_, false, false, w, w, RF_Professeurs);
  AjouterRessourceFicheCours(sansNom, 0, 0, *fiche_, false, false, w, w, RF_Professeurs);
  TCriteresExtractionCours k;
  // A value is put in beforehand to show that the subjects of the card replace the old ones: 7
  // must be gone, not joined by 2.
  k.Matieres = {7};
  CriteresDepuisFiche(*fiche_, k);
  EXPECT_EQ(k.Matieres, (std::set<Cardinal>{2}));
  ASSERT_EQ(k.Ressources.size(), 2u);
  EXPECT_EQ(k.Ressources[0].Genre, GenreProfesseur);
  EXPECT_EQ(k.Ressources[0].Ressource, prof);
  // The unnamed teacher becomes resource 0, the form by which the criteria ask for a missing
  // resource of the kind.
  EXPECT_EQ(k.Ressources[1].Ressource, 0u);
  // An empty card asks for nothing.
  InitialiserFicheCours(Semaines(1, 52), *fiche_);
  // The same criteria are filled a second time, so anything left from the first card would show.
  CriteresDepuisFiche(*fiche_, k);
  EXPECT_TRUE(k.Matieres.empty());
  EXPECT_TRUE(k.Ressources.empty());
}

// The walk over the selection: parents by their children, the courses
// treated selected; refused when every course of the card is protected.
TEST_F(CommandesExtraction, TraiterCoursParcourtLaSelection) {
  const TFamille f = Famille();
  const Cardinal simple = Cours(Semaines(1, 4));
  // This course is not selected and must not be visited by the first walk.
  Cours(Semaines(1, 4));
  selection_ = {f.Pere, simple};
  std::vector<Cardinal> vus;
  Integer avancees = 0, apres = 0;
  ServicesExtractionCours.AvancerProgression = [&] { ++avancees; };
  TOptionsTraiterCours o;
  o.Progression = true;
  o.SelectionnerTraites = true;
  // The value returned by the first callback says whether the course was treated. Returning false
  // for simple keeps it out of the result, but it is still visited and still moves the progress
  // on.
  const std::vector<Cardinal> traites = TraiterCours(
      [&] {
        vus.push_back(CoursCourant());
        return CoursCourant() != simple;
      },
      o, [&] { ++apres; });
  // The walk goes by course number, and the parent is replaced by its two children. Sorting avoids
  // relying on the order in which Famille creates them.
  std::vector<Cardinal> attendus{f.Reste, f.Place, simple};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(vus, attendus);
  EXPECT_EQ(avancees, 3);
  // The closing callback runs once for the whole walk, not once per course.
  EXPECT_EQ(apres, 1);
  std::vector<Cardinal> fils{f.Reste, f.Place};
  std::sort(fils.begin(), fils.end());
  EXPECT_EQ(traites, fils);
  // The selection held the parent and simple; it now holds just the courses treated, the two
  // children.
  EXPECT_EQ(selection_, fils);
  // Every course: in record order.
  vus.clear();
  o = {};
  o.Cours = CT_Tous;
  TraiterCours(
      [&] {
        vus.push_back(CoursCourant());
        return false;
      },
      o);
  // The count equals the records of the table, so parents are visited too, unlike in the walk over
  // the selection. Returning false does not stop the walk.
  EXPECT_EQ(vus.size(), XiNombreFiches(TableCours()));
  EXPECT_TRUE(std::is_sorted(vus.begin(), vus.end()));
  // The card's courses all protected: refused with the message.
  ChargerCoursDansFiche(simple, true, true, {}, *fiche_);
  ServicesCours.AccesAuCoursProtege = [] { return true; };
  ChargerCoursDansFiche(simple, true, true, {}, *fiche_);
  // The count of protected courses is set equal to the number of courses in the card, the
  // condition for a refusal.
  fiche_->CoursProteges = Integer(fiche_->Cours.size());
  o = {};
  o.RefuserProteges = true;
  vus.clear();
  EXPECT_TRUE(TraiterCours([&] { return vus.push_back(CoursCourant()), true; }, o).empty());
  // The refusal comes before the walk, so the callback is never called.
  EXPECT_TRUE(vus.empty());
  EXPECT_EQ(messages_.back(), "SupTraiterCoursOperInterditeCoursProtege");
}

// The menu on a course display.
TEST_F(CommandesExtraction, LeMenuDesAffichagesDeCours) {
  const TFamille f = Famille();
  const Cardinal a = Cours(Semaines(1, 4)), b = Cours(Semaines(1, 4));
  const std::vector<Cardinal> tous{f.Pere, f.Reste, f.Place, a, b};
  selection_ = {f.Pere};
  ExtraireCoursAffichageCours(1);  // the selection becomes the extraction
  // Only the parent was selected, yet its children come with it: a family enters the extraction
  // whole.
  EXPECT_EQ(Extraits(tous), (std::vector<Cardinal>{f.Pere, f.Reste, f.Place}));
  selection_ = {a};
  ExtraireCoursAffichageCours(3);  // added
  EXPECT_EQ(Extraits(tous), (std::vector<Cardinal>{f.Pere, f.Reste, f.Place, a}));
  selection_ = {f.Reste};
  ASSERT_TRUE(LireCours(f.Reste));
  ExtraireCoursAffichageCours(2);  // a single child takes its family out
  EXPECT_EQ(Extraits(tous), std::vector<Cardinal>{a});
  // The selected course is no longer shown, so it leaves the selection as well.
  EXPECT_TRUE(selection_.empty());
  EXPECT_EQ(CoursCourant(), a);  // the first shown course made current
  selection_ = {b};
  // Entry 0 extracts everything and, unlike the removal, leaves the selection alone.
  ExtraireCoursAffichageCours(0);
  EXPECT_EQ(Extraits(tous), tous);
  EXPECT_EQ(selection_, std::vector<Cardinal>{b});
}

// The courses of resources: replace, add, remove; the courses of teaching
// services: exactly those (a child through its family), after a yes.
TEST_F(CommandesExtraction, LesCoursDesRessourcesEtDesServices) {
  const Cardinal p1 = Ressource(GenreProfesseur, "P1"), p2 = Ressource(GenreProfesseur, "P2");
  const Cardinal a = Cours(Semaines(1, 4)), b = Cours(Semaines(1, 4)), c = Cours(Semaines(1, 4));
  ASSERT_TRUE(AjouterRessourceAuCours(a, p1, Semaines(1, 4)));
  ASSERT_TRUE(AjouterRessourceAuCours(b, p1, Semaines(1, 2)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, p2, Semaines(1, 4)));
  const std::vector<Cardinal> tous{a, b, c};
  // The teacher has course b for weeks 1 and 2 only; a link over part of the weeks is enough.
  ExtraireCoursDesRessources({p1}, ME_Remplacer, false);
  EXPECT_EQ(Extraits(tous), (std::vector<Cardinal>{a, b}));
  ExtraireCoursDesRessources({p2}, ME_Ajouter, false);
  EXPECT_EQ(Extraits(tous), tous);
  ExtraireCoursDesRessources({p1}, ME_Enlever, false);
  EXPECT_EQ(Extraits(tous), std::vector<Cardinal>{c});
  // Teaching services.
  const TFamille f = Famille();
  oui_ = false;
  // A no gives false and leaves the extraction as it was, with c alone.
  EXPECT_FALSE(ExtraireCoursDesServices({f.Place, a}));
  EXPECT_EQ(Extraits(tous), std::vector<Cardinal>{c});
  oui_ = true;
  EXPECT_TRUE(ExtraireCoursDesServices({f.Place, a}));
  // f.Place brings its parent and sibling, a comes in by its own number, and c goes out because it
  // is not in the list.
  EXPECT_EQ(Extraits({a, b, c, f.Pere, f.Reste, f.Place}), (std::vector<Cardinal>{a, f.Pere, f.Reste, f.Place}));
  // Removing works by family too: naming f.Reste takes out all three and leaves a.
  EXPECT_TRUE(EnleverCoursDesServices({f.Reste}));
  EXPECT_EQ(Extraits({a, b, c, f.Pere, f.Reste, f.Place}), std::vector<Cardinal>{a});
}

// Placed courses with a session on a public holiday of the working weeks;
// a search that finds nothing leaves no course extracted.
TEST_F(CommandesExtraction, LesCoursSurUnJourFerie) {
  const Cardinal a = Cours(Semaines(1, 4)), b = Cours(Semaines(5, 8)), libre = Cours(Semaines(1, 4));
  Placer(a, 0);
  Placer(b, 0);
  const std::vector<Cardinal> tous{a, b, libre};
  // No holiday exists yet, so the search finds nothing and the three courses go out.
  ExtraireCoursSurFeries();
  EXPECT_TRUE(Extraits(tous).empty());
  const Integer jour = ParametresBase()->JourDePlace(0);
  // The holiday falls in week 3 on the weekday of place 0. Course a has a session there; b starts
  // in week 5, and libre has the right weeks but is not placed.
  ASSERT_TRUE(AjouterUnJourFerie(DateDuJourDeSemaineNumero(jour, 3, PremiereDateBase())));
  ExtraireCoursSurFeries();
  EXPECT_EQ(Extraits(tous), std::vector<Cardinal>{a});
  // Out of the working weeks, it does not count.
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(5, 52));
  ExtraireCoursSurFeries();
  EXPECT_TRUE(Extraits(tous).empty());
}

// The parked extraction comes back once.
TEST_F(CommandesExtraction, LExtractionParqueeRevient) {
  const Cardinal a = Cours(Semaines(1, 4)), b = Cours(Semaines(1, 4));
  Extraire(a, true);
  Extraire(b, false);
  EXPECT_FALSE(ExtractionParquee());
  ParquerExtraction();
  EXPECT_TRUE(ExtractionParquee());
  Extraire(a, false);
  Extraire(b, true);
  RestaurerExtractionParquee();
  EXPECT_FALSE(ExtractionParquee());
  EXPECT_EQ(Extraits({a, b}), std::vector<Cardinal>{a});
  // b is shown again so that a second restoring would be noticed: if the parked state were still
  // held, b would go out once more.
  Extraire(b, true);
  RestaurerExtractionParquee();  // nothing parked any more
  EXPECT_EQ(Extraits({a, b}), (std::vector<Cardinal>{a, b}));
  // A special search puts the parked extraction back before it runs.
  ParquerExtraction();
  ExtraireCoursSansRessource();
  // The cleared flag shows that the parked state was used up by the search.
  EXPECT_FALSE(ExtractionParquee());
}

// Resources made present in the card's courses over every week (where
// they already have a link: none is created); the period change takes out
// of the card the courses that leave the period.
TEST_F(CommandesExtraction, RessourcesPresentesEtChangementDePeriode) {
  const Cardinal prof = Ressource(GenreProfesseur, "P1");
  const Cardinal a = Cours(Semaines(1, 4)), b = Cours(Semaines(10, 12));
  ASSERT_TRUE(AjouterRessourceAuCours(a, prof, Semaines(1, 2)));
  ChargerCoursDansFiche(a, true, true, {}, *fiche_);
  ChargerCoursDansFiche(b, true, true, {}, *fiche_);
  Integer montree = 0;
  ServicesExtractionCours.MontrerFicheCours = [&] { ++montree; };
  // The teacher is linked to a for weeks 1 and 2 and has no link to b. The call stretches the
  // first link to weeks 1 to 4 and leaves b without one. The number 9999, for which the test
  // creates no resource, does not stop it.
  RendrePresentesRessourcesFicheCours({prof, 9999}, *fiche_);
  EXPECT_TRUE(RessourceLieeAuCours(prof, a, Semaines(1, 4), false));
  EXPECT_FALSE(RessourceLieeAuCours(prof, b, Semaines(10, 12), false));
  // The card is shown once for the whole call, not once per course or resource.
  EXPECT_EQ(montree, 1);
  selection_ = {a, b};
  bool vuesRafraichies = false;
  ServicesExtractionCours.RafraichirApresPeriode = [&] { vuesRafraichies = true; };
  // Weeks 1 to 5 contain course a; b, in weeks 10 to 12, falls outside, so its period flag drops
  // and it leaves the card. The selection is not touched and still names both.
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 5));
  RafraichirApresChangementPeriode();
  EXPECT_EQ(Fiche(a).DansPeriode, 1);
  EXPECT_EQ(Fiche(b).DansPeriode, 0);
  EXPECT_EQ(fiche_->Cours, std::vector<Cardinal>{a});
  EXPECT_EQ(selection_, (std::vector<Cardinal>{a, b}));
  EXPECT_TRUE(vuesRafraichies);
  // A grid showing the courses keeps the card as it is.
  ServicesExtractionCours.PlanningOuGrilleAffiche = [] { return true; };
  // The period is widened first so that b belongs to it again and can be loaded beside a. The same
  // narrowing as before then leaves both in the card, where it earlier took b out.
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 52));
  RafraichirApresChangementPeriode();
  ChargerCoursDansFiche(b, true, true, {}, *fiche_);
  ASSERT_EQ(fiche_->Cours.size(), 2u);
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 5));
  RafraichirApresChangementPeriode();
  EXPECT_EQ(fiche_->Cours.size(), 2u);
}

}  // namespace
