// What the courses give the resource data, each through the resource
// operation that calls it: a deleted resource leaves every course (no link
// points to it afterwards), a group's components follow its courses, a
// deleted weighting or site leaves no course pointing to it, the course
// family's visibility, the days of presence of a teacher.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupCours_p.h"
#include "data/resources/CompositionGroupes.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupReferences.h"
#include "data/resources/Sites.h"
#include "data/resources/SitesUtilises.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "support/HookGuard.h"

namespace {

using coursdetest::BaseDeCours;
using SupCoursServices = BaseDeCours;

// The links that still name the resource.
Integer LiensVers(Cardinal ressource) {
  // Counts by walking the whole link table. The callback reads the relation being visited through
  // TableRelationsCours() and returns false each time, so a match does not end the walk and
  // several links of one resource are counted separately.
  Integer n = 0;
  UniteRelationsCours.PourChaque([&n, ressource] {
    if (TableRelationsCours()->Ressource == ressource) ++n;
    return false;
  });
  return n;
}

// Cleared, then installed: every member the courses give the resource data
// is set again.
template <class T>
std::function<bool()> Vider(testsupport::HookGuard& gardes, T& membre) {
  // Empties the member through the guard the caller owns, as a side effect of building the
  // caller's table entry.
  gardes.Replace(membre, nullptr);
  // The lambda holds a reference, not a copy of the member's state: the same check gives false
  // just after the clearing and true once something has been installed.
  return [&membre] { return bool(membre); };
}

TEST_F(SupCoursServices, ToutesLesFonctionsSontInstallees) {
  // Declared before the table, because each initializer below passes it to Vider.
  testsupport::HookGuard gardes;
  // Building this array is what clears the members, one entry after the other. The list is kept by
  // hand: a member the courses install is covered here once it has its own line, whose text is the
  // name shown on failure.
  const std::pair<const char*, std::function<bool()>> membres[] = {
      {"ReferencesMatieresCours.EmpilerCoursCourant", Vider(gardes, ReferencesMatieresCours.EmpilerCoursCourant)},
      {"ReferencesMatieresCours.DepilerCoursCourant", Vider(gardes, ReferencesMatieresCours.DepilerCoursCourant)},
      {"ReferencesMatieresCours.GenreCoursCourant", Vider(gardes, ReferencesMatieresCours.GenreCoursCourant)},
      {"ReferencesMatieresCours.MatiereCoursCourant", Vider(gardes, ReferencesMatieresCours.MatiereCoursCourant)},
      {"ReferencesMatieresCours.VisibleCoursCourant", Vider(gardes, ReferencesMatieresCours.VisibleCoursCourant)},
      {"ReferencesMatieresCours.EcrireVisibleCoursCourant",
       Vider(gardes, ReferencesMatieresCours.EcrireVisibleCoursCourant)},
      {"ReferencesMatieresCours.AllerAuCoursPere", Vider(gardes, ReferencesMatieresCours.AllerAuCoursPere)},
      {"ReferencesMatieresCours.ParcourirCoursFils", Vider(gardes, ReferencesMatieresCours.ParcourirCoursFils)},
      {"ReferencesMatieresCours.ParcourirRessourcesDuCours",
       Vider(gardes, ReferencesMatieresCours.ParcourirRessourcesDuCours)},
      {"ReferencesMatieresCours.PourChaqueCours", Vider(gardes, ReferencesMatieresCours.PourChaqueCours)},
      {"ServicesCompositionGroupes.EmpilerCoursCourant", Vider(gardes, ServicesCompositionGroupes.EmpilerCoursCourant)},
      {"ServicesCompositionGroupes.DepilerCoursCourant", Vider(gardes, ServicesCompositionGroupes.DepilerCoursCourant)},
      {"ServicesCompositionGroupes.ParcourirCoursDeRessource",
       Vider(gardes, ServicesCompositionGroupes.ParcourirCoursDeRessource)},
      {"ServicesCompositionGroupes.AjouterRessourceAuCours",
       Vider(gardes, ServicesCompositionGroupes.AjouterRessourceAuCours)},
      {"ServicesCompositionGroupes.RetirerRessourceDuCours",
       Vider(gardes, ServicesCompositionGroupes.RetirerRessourceDuCours)},
      {"CascadeRessource.RetirerRessourceDuCours", Vider(gardes, CascadeRessource.RetirerRessourceDuCours)},
      {"ServicesAppartenances.ParcourirCoursDeRessource",
       Vider(gardes, ServicesAppartenances.ParcourirCoursDeRessource)},
      {"ServicesAppartenances.SemainesLienCours", Vider(gardes, ServicesAppartenances.SemainesLienCours)},
      {"ServicesEffectifs.ParcourirCoursDeRessource", Vider(gardes, ServicesEffectifs.ParcourirCoursDeRessource)},
      {"ServicesSallesCours.ModeSallePartagee", Vider(gardes, ServicesSallesCours.ModeSallePartagee)},
      {"ReferencesPonderations.CoursUtilisantPonderation",
       Vider(gardes, ReferencesPonderations.CoursUtilisantPonderation)},
      {"ReferencesPonderations.RemplacerPonderationCours",
       Vider(gardes, ReferencesPonderations.RemplacerPonderationCours)},
      {"ServicesSites.CoursCourant", Vider(gardes, ServicesSites.CoursCourant)},
      {"ServicesSites.AllerCours", Vider(gardes, ServicesSites.AllerCours)},
      {"ServicesSites.SiteDuCours", Vider(gardes, ServicesSites.SiteDuCours)},
      {"ServicesSites.SemainesDuCours", Vider(gardes, ServicesSites.SemainesDuCours)},
      {"ServicesSites.SallesDuCours", Vider(gardes, ServicesSites.SallesDuCours)},
      {"ServicesSites.CoursDuSite", Vider(gardes, ServicesSites.CoursDuSite)},
      {"ServicesSites.CoursPorteSite", Vider(gardes, ServicesSites.CoursPorteSite)},
      {"ServicesSites.ModifierSiteDesCours", Vider(gardes, ServicesSites.ModifierSiteDesCours)},
      {"ServicesApports.TypologiePremierCours", Vider(gardes, ServicesApports.TypologiePremierCours)},
  };
  // Proves the starting point: if a member were still set here, the check after the installation
  // would pass without the installer having done anything. ASSERT stops the test at the first such
  // member.
  for (const auto& [nom, installe] : membres) ASSERT_FALSE(installe()) << nom;
  InstallerServicesCoursPourRessources();
  // EXPECT rather than ASSERT, so that one run names all the members the installer left empty.
  for (const auto& [nom, installe] : membres) EXPECT_TRUE(installe()) << nom;
}

// A deleted teacher and a deleted multiple room leave all their courses:
// a course without placed weeks (mobile sessions) and the several links of
// the room to one course included.
TEST_F(SupCoursServices, SupprimerUneRessourceLaRetireDeTousSesCours) {
  const Cardinal fixe = Cours(Semaines(1, 10));
  // Three mobile sessions: the placed weeks are empty and the potential weeks are 1 to 10, so a
  // removal that looked for courses through their placed weeks would miss this one.
  ASSERT_TRUE(CreerCours(1, 2, 3, true, {}, Semaines(1, 10)));
  // Creation leaves the new course current; its number has to be taken before another operation
  // moves the current course.
  const Cardinal mobile = CoursCourant();
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal salle = Ressource(GenreSalle, "Amphi", 2);
  const Cardinal autre = Ressource(GenreProfesseur, "Martin");
  ASSERT_TRUE(AjouterRessourceAuCours(fixe, prof, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(mobile, prof, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(fixe, salle, Semaines(1, 5)));
  // Second link of the same room to the same course, on the weeks the first one leaves free (1 to
  // 5, then 6 to 10). Removing a single link per course would leave one behind.
  ASSERT_TRUE(AjouterRessourceAuCours(fixe, salle, Semaines(6, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(mobile, autre, Semaines(1, 10)));
  EXPECT_TRUE(EstRessourceUtiliseeNumero(prof));
  // Fixes the current course before the deletions, which walk through courses; the last check of
  // the test expects to find it again.
  ASSERT_TRUE(LireCours(fixe));
  for (Cardinal r : {prof, salle}) {
    SCOPED_TRACE(r);
    ASSERT_TRUE(SupprimerRessourceNumero(r));
    EXPECT_FALSE(EstRessourceExistante(r));
    EXPECT_EQ(LiensVers(r), 0);
  }
  EXPECT_EQ(LiensVers(autre), 1);
  // Five links were created: two for the teacher, two for the room, one for the other teacher. The
  // two deletions take four of them, and the one left belongs to the resource that was not
  // deleted.
  EXPECT_EQ(NombreLiens(), 1u);
  EXPECT_EQ(CoursCourant(), fixe);
}

TEST_F(SupCoursServices, LesComposantesDUnGroupeSuiventSesCours) {
  const Cardinal groupe = Ressource(GenreGroupe, "G1");
  const Cardinal a = Ressource(GenreClasse, "6A");
  const Cardinal b = Ressource(GenreClasse, "6B");
  ASSERT_TRUE(AjouterComposanteAuGroupe(a, groupe));
  const Cardinal c = Cours(Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(c, groupe, Semaines(1, 10)));
  // The group already has its course when this class joins it, so the class must receive a link to
  // that course at this moment.
  ASSERT_TRUE(AjouterComposanteAuGroupe(b, groupe));
  // A successful search also makes the relation found the current one, which the next line reads:
  // the class has taken over the weeks of the group's link, 1 to 10.
  EXPECT_TRUE(AllerARelationCoursRessource(c, b, 1));
  EXPECT_TRUE(TableRelationsCours()->Semaines == Semaines(1, 10));
  ASSERT_TRUE(SoustraireComposanteDuGroupe(b, groupe));
  EXPECT_FALSE(AllerARelationCoursRessource(c, b, 1));
  // Leaving the group takes away the component's link, while the group keeps its own.
  EXPECT_TRUE(AllerARelationCoursRessource(c, groupe, 1));
}

TEST_F(SupCoursServices, UnePonderationSupprimeeQuitteSesCours) {
  ASSERT_TRUE(CreerPonderation(12345));
  const Cardinal demi = XiNumeroCourant(Ponderations());
  const Cardinal c = Cours(Semaines(1, 4));
  // Cours() left the new course in the table's buffer. The change stays in that buffer until
  // ModifierCoursCourant() writes it.
  TableCours()->PonderationT2 = demi;
  ASSERT_TRUE(ModifierCoursCourant());
  EXPECT_TRUE(PonderationUtilisee(demi));
  ASSERT_TRUE(SupprimerPonderationNumero(demi));
  // The course does not fall back to 0: the deleted weighting is replaced by the normal one, so
  // the field still names an existing record.
  EXPECT_EQ(Fiche(c).PonderationT2, PonderationNormale());
  EXPECT_TRUE(PonderationUtilisee(PonderationNormale()));
}

TEST_F(SupCoursServices, UnSiteSupprimeQuitteSesCours) {
  ASSERT_TRUE(CreerSite("Annexe", 0));
  const Cardinal site = XiNumeroCourant(TableSites());
  const Cardinal c = Cours(Semaines(1, 4));
  TableCours()->Site = site;
  ASSERT_TRUE(ModifierCoursCourant());
  EXPECT_TRUE(SitesInstance()->SiteUtilise(site));
  // The deletion takes no number and works on the current site, hence this read just before it.
  ASSERT_TRUE(XiLire(TableSites(), site));
  ASSERT_TRUE(SupprimerSiteCourant(false));
  // Unlike a weighting, a site has no replacement: 0 means that the course has no site of its own.
  EXPECT_EQ(Fiche(c).Site, 0u);
}

// A course's sites: its own site over its weeks, else its rooms' sites
// over their links' weeks; the walk over several courses gives the
// current course back.
TEST_F(SupCoursServices, LesSitesDUnCoursViennentDeSesSallesOuDeLuiMeme) {
  ASSERT_TRUE(CreerSite("Annexe", 0));
  const Cardinal annexe = XiNumeroCourant(TableSites());
  ASSERT_TRUE(CreerSite("Centre", 0));
  const Cardinal centre = XiNumeroCourant(TableSites());
  const Cardinal salle = Ressource(GenreSalle, "A1");
  // Ressource() left the room current, so the site goes into its buffer and the next line writes
  // it.
  Ressources()->DefinirSite(Integer(annexe));
  ASSERT_TRUE(UniteRessources.Modifier());
  const Cardinal c = Cours(Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(c, salle, Semaines(3, 6)));
  const Cardinal autre = Cours(Semaines(1, 10));
  // Creating the other course made that one current. The call below takes no course number and
  // works on the current course, so the first one is read back.
  ASSERT_TRUE(LireCours(c));
  TUsedSites* sites = nullptr;
  // Weeks 1 to 52 are asked for, yet the answer is limited to the weeks of the room's link: the
  // course runs over weeks 1 to 10, the room serves it in weeks 3 to 6, and the total is 3 to 6.
  SitesInstance()->SitesDuCoursAvecUtilisateurs(sites, Semaines(1, 52), false, false);
  ASSERT_NE(sites, nullptr);
  TypeDomaineHebdomadaire total;
  EXPECT_EQ(sites->NombreSites(), 1);
  EXPECT_TRUE(sites->UtiliseSite(annexe));
  sites->SemainesTotales(total);
  EXPECT_TRUE(total == Semaines(3, 6));
  // The caller owns the object handed back and must free it.
  delete sites;
  // From here the course has a site of its own, which takes precedence over the room's: one site
  // is still counted, but it is the other one, and its weeks are the course's own, 1 to 10.
  TableCours()->Site = centre;
  ASSERT_TRUE(ModifierCoursCourant());
  SitesInstance()->SitesDuCoursAvecUtilisateurs(sites, Semaines(1, 52), true, false);
  ASSERT_NE(sites, nullptr);
  EXPECT_EQ(sites->NombreSites(), 1);
  EXPECT_TRUE(sites->UtiliseSite(centre));
  sites->SemainesTotales(total);
  EXPECT_TRUE(total == Semaines(1, 10));
  delete sites;
  ASSERT_TRUE(LireCours(autre));
  // The walk has to visit a course other than the current one, so the check that follows would
  // show a current course that was not given back.
  TUsedSites* desCours = SitesInstance()->SitesDesCours(Semaines(1, 52), {autre, c}, 0);
  EXPECT_EQ(CoursCourant(), autre);
  EXPECT_EQ(desCours, nullptr);  // c has its own site now, autre no room
  // Deleting a null pointer does nothing. The line matters when the expectation above fails, since
  // EXPECT lets the test go on with an object to free.
  delete desCours;
  // The weeks of a resource's links to a course, met with the weeks asked.
  EXPECT_TRUE(SemainesDuCoursPourRessource(salle, c, Semaines(5, 20)) == Semaines(5, 6));
}

// Without the visibility filter every course is visible: a change of one
// child gives the whole family the flag again.
TEST_F(SupCoursServices, LaVisibiliteSeCalculeSurLaFamille) {
  const Cardinal pere = CoursDeGenre(GC_Pere, Semaines(1, 10));
  const Cardinal fils1 = CoursDeGenre(GC_Fils, Semaines(1, 5));
  const Cardinal fils2 = CoursDeGenre(GC_Fils, Semaines(6, 10));
  ASSERT_TRUE(CreerRelationParenteCours(pere, fils1));
  ASSERT_TRUE(CreerRelationParenteCours(pere, fils2));
  // Every flag starts at 0, so a 1 found at the end can come from the update alone. Each course is
  // read first because the flag is changed in the current record.
  for (Cardinal c : {pere, fils1, fils2}) {
    ASSERT_TRUE(LireCours(c));
    TableCours()->Visible = 0;
    XiModifier(TableCours());
  }
  // The update starts from a child, not from the father: the flag has to go up to the father and
  // across to the other child to satisfy the last loop.
  ASSERT_TRUE(LireCours(fils2));
  MettreAJourVisibiliteCours();
  EXPECT_EQ(CoursCourant(), fils2);
  for (Cardinal c : {pere, fils1, fils2}) EXPECT_EQ(Fiche(c).Visible, 1) << c;
}

TEST_F(SupCoursServices, LesJoursDePresenceDUnProfesseurViennentDeSesCoursPlaces) {
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal place = Cours(Semaines(1, 4));
  TableCours()->Etat = EC_Place;
  // Place 43: with 20 places a day, 43 / 20 gives day 2, counted from Monday as 0, and the
  // remainder 3 is the position within that day.
  TableCours()->Place = 2 * 20 + 3;  // Wednesday
  ASSERT_TRUE(ModifierCoursCourant());
  const Cardinal nonPlace = Cours(Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(place, prof, Semaines(1, 4)));
  ASSERT_TRUE(AjouterRessourceAuCours(nonPlace, prof, Semaines(1, 10)));
  // Neither call below takes a resource number: both work on the current resource.
  ASSERT_TRUE(XiLire(Ressources(), prof));
  // One placed day in each of the weeks 1 to 4 makes 4. The unplaced course covers ten weeks but
  // has no day to count, so it adds nothing.
  EXPECT_EQ(NombreJoursDePresence(), 4);
  TEnsembleNumeros cours;
  CoursDeRessource(cours);
  // The list of courses, by contrast, holds both, placed or not.
  EXPECT_EQ(cours.NombreElements, 2u);
}

// While a walk treats a multiple room, the rooms' operations know it.
TEST_F(SupCoursServices, LeNombreDeSallesSaitQuUnParcoursTraiteUneSalleMultiple) {
  const Cardinal salle = Ressource(GenreSalle, "Amphi", 2);
  const Cardinal c = Cours(Semaines(1, 4));
  ASSERT_TRUE(AjouterRessourceAuCours(c, salle, Semaines(1, 4)));
  EXPECT_EQ(VerifierNombreSalles(salle, 3), 0);
  // A value that differs from both results expected in this test, so a callback that was not
  // called cannot pass for an answer.
  Integer pendant = -1;
  ASSERT_TRUE(LireCours(c));
  // The comma expression stores the result and then returns false, which lets the walk continue.
  // The same call with the same arguments gives 0 before, 2 during and 0 after, so the difference
  // comes from the walk's state, which must be reset when it ends.
  ParcourirRessourcesDuCours([&] { return (pendant = VerifierNombreSalles(salle, 3)), false; }, false, {}, true);
  EXPECT_EQ(pendant, 2);
  EXPECT_EQ(VerifierNombreSalles(salle, 3), 0);
}

// A module's contribution of an old base takes the typology of the first
// course of its subject given to a class of the module's curriculum.
TEST_F(SupCoursServices, UnApportDeModuleAncienPrendLaTypologieDuPremierCours) {
  // Small stand-alone rules for what exists: the typologies 2, 5 and 6 and the subject 3 used
  // below all fall within 1 to 9, and the default typology is 1.
  ServicesApports.TypologieExiste = [](Cardinal t) { return t >= 1 && t <= 9; };
  ServicesApports.TypologieParDefaut = [] { return Cardinal(1); };
  ServicesApports.MatiereExiste = [](Cardinal m) { return m >= 1 && m <= 9; };
  ASSERT_TRUE(CreerCursus("BTS", "B1"));
  const Cardinal cursus = XiNumeroCourant(Cursus());
  ASSERT_TRUE(CreerModule("Maths"));
  const Cardinal module = XiNumeroCourant(Modules());
  ASSERT_TRUE(CreerRelationCursusModule(cursus, module));
  const Cardinal classe = Ressource(GenreClasse, "BTS1");
  // Ties the class to the curriculum. This completes the path the conversion follows:
  // contribution, module, curriculum, class, then the courses given to that class.
  Ressources()->DefinirCursus(Integer(cursus));
  ASSERT_TRUE(UniteRessources.Modifier());
  // Two courses of subject 3: only the second is given to the class.
  Cours(Semaines(1, 4));
  ASSERT_TRUE(CreerCours(3, 2, 0, false, Semaines(1, 4), Semaines(1, 4)));
  // The course that comes first for subject 3 but has no link to the class; a search by subject
  // alone would answer 5.
  TableCours()->Typologie = 5;
  ASSERT_TRUE(ModifierCoursCourant());
  ASSERT_TRUE(CreerCours(3, 2, 0, false, Semaines(1, 4), Semaines(1, 4)));
  TableCours()->Typologie = 6;
  ASSERT_TRUE(ModifierCoursCourant());
  // The course just modified is still current, so this link goes to the one with typology 6.
  ASSERT_TRUE(AjouterRessourceAuCours(CoursCourant(), classe, Semaines(1, 4)));
  UniteApportsMatiere.ViderTampon();
  ApportsMatiere()->Valeur = 300;
  ApportsMatiere()->Matiere = 3;
  ApportsMatiere()->GenreElement = GenreApportModule;
  ApportsMatiere()->Element = module;
  // Starts at 2 so that each outcome can be told apart: 2 is an untouched record, 1 the default, 5
  // the course not given to the class, 6 the expected one.
  ApportsMatiere()->Typologie = 2;
  ASSERT_TRUE(UniteApportsMatiere.Ajouter());
  const Cardinal apport = XiNumeroCourant(ApportsMatiere());
  ConvertirApportsMatiere({"", 4, 0, 50, 0});
  TFicheApportMatiere lu{};
  // Reads the record again by its number into a separate copy, so the check bears on what the
  // conversion wrote and not on what the buffer held before.
  ASSERT_TRUE(XiCopierFiche(ApportsMatiere(), apport, &lu));
  EXPECT_EQ(lu.Typologie, 6u);
}

}  // namespace
