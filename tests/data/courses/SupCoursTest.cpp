// The course table: a new course's values, creation by its sessions, the
// searches of its indexes, the filters, the stamp's suspension, the
// verification rules and the guard of the current course.
#include <gtest/gtest.h>

#include <stdexcept>

#include "data/courses/SupVerificationCours.h"
#include "data/resources/SupReferences.h"
#include "data/courses/CoursDeTest.h"
#include "support/TextesDesCles.h"

namespace {

using coursdetest::BaseDeCours;

using SupCours = BaseDeCours;

TEST_F(SupCours, UnNouveauCoursALesValeursDUnCoursNeuf) {
  const Cardinal c = Cours(Semaines(3, 8));
  const TypeCours f = Fiche(c);
  EXPECT_EQ(f.Etat, EC_NonPlace);
  EXPECT_EQ(f.Place, PlaceIndefinie());
  EXPECT_EQ(PlaceIndefinie(), 120u);  // 20 places a day, 6 working days
  EXPECT_EQ(f.Genre, GC_Simple);
  EXPECT_EQ(f.Matiere, 1u);
  EXPECT_EQ(f.Extrait, 1);
  EXPECT_EQ(f.Visible, 1);
  EXPECT_EQ(f.Adresse, 0);  // not written yet
  EXPECT_EQ(f.ModePlace, MP_Fixe);
  EXPECT_NE(f.Ponderation, 0u);
  EXPECT_EQ(ValeurPonderation(f.Ponderation), PonderationNormaleValeur);
  // The second weighting is the default one too, not a record that reading
  // would turn into record 1.
  EXPECT_EQ(f.PonderationT2, f.Ponderation);
  EXPECT_EQ(f.Site, 0u);
  EXPECT_EQ(f.Transitoire, 0);
}

TEST_F(SupCours, LaCreationSuitSesSeances) {
  struct Cas {
    const char* nom;
    Cardinal matiere, duree, seances;
    bool mobiles;
    TypeDomaineHebdomadaire semaines, potentielles;
    bool cree;
    TypeDomaineHebdomadaire semainesAttendues;
    Cardinal seancesAttendues;
  };
  const Cas cas[] = {
      {"séances fixes", 2, 3, 99, false, Semaines(5, 9), Semaines(1, 10), true, Semaines(5, 9), 10},
      {"séances mobiles", 2, 3, 4, true, Semaines(5, 9), Semaines(1, 10), true, TypeDomaineHebdomadaire(), 4},
      {"durée nulle", 2, 0, 4, false, Semaines(5, 9), Semaines(5, 9), false, {}, 0},
      {"matière inexistante", 10, 2, 4, false, Semaines(5, 9), Semaines(5, 9), false, {}, 0},
      {"sans matière", 0, 2, 4, false, Semaines(5, 9), Semaines(5, 9), false, {}, 0},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const Cardinal avant = XiNombreFiches(TableCours());
    ASSERT_EQ(CreerCours(k.matiere, k.duree, k.seances, k.mobiles, k.semaines, k.potentielles), k.cree);
    if (!k.cree) {
      EXPECT_EQ(XiNombreFiches(TableCours()), avant);
      continue;
    }
    const TypeCours f = Fiche(CoursCourant());
    EXPECT_EQ(f.Matiere, k.matiere);
    EXPECT_EQ(f.Duree, k.duree);
    EXPECT_EQ(f.SeancesMobiles, k.mobiles ? 1 : 0);
    EXPECT_TRUE(f.Semaines == k.semainesAttendues);
    EXPECT_TRUE(f.SemainesPotentielles == k.potentielles);
    EXPECT_EQ(f.NombreSeances, k.seancesAttendues);
  }
}

// Searching index 1 from (visible, in period, not extracted, state 0, kind
// 0, lowest value) stops at the first course that is not at once visible,
// in period and extracted: the courses before it are the extraction.
TEST_F(SupCours, LIndexDeLExtractionEnDonneLaTaille) {
  struct Drapeaux {
    Byte visible, periode, extrait;
  };
  const Drapeaux cours[] = {{1, 1, 1}, {1, 1, 0}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}, {1, 1, 1}};
  for (const Drapeaux& d : cours) {
    Cours(Semaines(1, 4));
    TableCours()->Visible = d.visible;
    TableCours()->DansPeriode = d.periode;
    TableCours()->Extrait = d.extrait;
    TableCours()->ValeurPlacement = -5;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  std::memset(static_cast<void*>(TableCours()), 0, sizeof(TypeCours));
  TableCours()->Visible = 1;
  TableCours()->DansPeriode = 1;
  TableCours()->Extrait = 0;
  TableCours()->ValeurPlacement = -2147483647;
  const Cardinal position = XiChercher(TableCours(), IndexCours::Extraction);
  EXPECT_EQ(position - 1, 3u);
  EXPECT_EQ(TableCours()->Extrait, 0);
}

TEST_F(SupCours, UnIdentifiantNulOuInconnuNeDesigneAucunCours) {
  const Cardinal a = Cours(Semaines(1, 4));
  TableCours()->Adresse = 204;
  ASSERT_TRUE(ModifierCoursCourant());
  const Cardinal b = Cours(Semaines(1, 4));
  ASSERT_TRUE(ChercherCoursParIdentifiant(204));
  EXPECT_EQ(CoursCourant(), a);
  ASSERT_TRUE(LireCours(b));
  EXPECT_FALSE(ChercherCoursParIdentifiant(0));  // slot 0 is the file's header
  EXPECT_EQ(CoursCourant(), b);
  EXPECT_FALSE(ChercherCoursParIdentifiant(-102));
  EXPECT_EQ(CoursCourant(), b);
  EXPECT_FALSE(ChercherCoursParIdentifiant(306));  // unknown: the former course read back
  EXPECT_EQ(CoursCourant(), b);
  EXPECT_EQ(IdentifiantDeCours(a), 204);
  EXPECT_EQ(IdentifiantDeCours(999), 0);
}

TEST_F(SupCours, LesFiltresSuiventGenreEtEtat) {
  struct Cas {
    TypeGenreCours genre;
    TypeEtatCours etat;
    // CoursNonPlace, CoursHorsEtatPlace, CoursPlaceOuVerrouille,
    // CoursPlaceOuVerrouilleSouple, CoursVerrouille, CoursVerrouilleSouple,
    // CoursVerrouilleDurOuSouple, CoursNonPlacableOuPere
    const char* attendus;
  };
  const Cas cas[] = {
      {GC_Simple, EC_EnEchec, "11000000"},      {GC_Simple, EC_Verrouille, "01101010"},
      {GC_Simple, EC_Place, "00110000"},        {GC_Simple, EC_NonPlace, "11000000"},
      {GC_Simple, EC_NonPlacable, "11000001"},  {GC_Fils, EC_VerrouilleSouple, "01010110"},
      {GC_Pere, EC_Place, "00000001"},          {GC_Pere, EC_NonPlace, "00000001"},
  };
  for (const Cas& k : cas) {
    Cours(Semaines(1, 4));
    TableCours()->Genre = k.genre;
    TableCours()->Etat = k.etat;
    const bool lus[] = {CoursNonPlace(),           CoursHorsEtatPlace(),     CoursPlaceOuVerrouille(),
                        CoursPlaceOuVerrouilleSouple(), CoursVerrouille(), CoursVerrouilleSouple(),
                        CoursVerrouilleDurOuSouple(), CoursNonPlacableOuPere()};
    std::string texte;
    for (bool b : lus) texte += b ? '1' : '0';
    EXPECT_EQ(texte, k.attendus) << int(k.genre) << " " << int(k.etat);
    EXPECT_EQ(CoursDansEtats(EnsembleEtats({k.etat})), true);
    EXPECT_EQ(CoursDansEtats(EnsembleEtats({6})), k.genre == GC_Pere);
  }
}

TEST_F(SupCours, LeMarquageSeSuspendEtSeRetablitSansDescendreSousZero) {
  EXPECT_TRUE(MarquageCoursAutorise());
  AutoriserMarquageCours(true);  // an extra permission does not count
  AutoriserMarquageCours(false);
  AutoriserMarquageCours(false);
  AutoriserMarquageCours(true);
  EXPECT_FALSE(MarquageCoursAutorise());
  AutoriserMarquageCours(true);
  EXPECT_TRUE(MarquageCoursAutorise());
  AutoriserMarquageCours(false);
  EXPECT_FALSE(MarquageCoursAutorise());
  AutoriserMarquageCours(true);
}

TEST_F(SupCours, UneSemaineHorsDeLAnneeFaitEchouerLaVerificationQuiLaRetire) {
  const Cardinal c = Cours(Semaines(2, 5));
  EXPECT_EQ(ControlerDomainesCours(), "");
  for (Integer hors : {0, 53, 55}) {
    ASSERT_TRUE(LireCours(c));
    TableCours()->Semaines.Inclure(hors);
    ASSERT_TRUE(ModifierCoursCourant());
    EXPECT_NE(ControlerDomainesCours(), "") << hors;
    CorrigerDomainesCours();
    EXPECT_EQ(ControlerDomainesCours(), "") << hors;
    EXPECT_TRUE(Fiche(c).Semaines == Semaines(2, 5));
  }
  ASSERT_TRUE(LireCours(c));
  TableCours()->SemainesPotentielles.Inclure(0);
  ASSERT_TRUE(ModifierCoursCourant());
  EXPECT_NE(ControlerDomainesCours(), "");
}

// The guard gives the current course back once: at Restaurer() or at the
// end of its scope, also when the scope is left by an exception.
TEST_F(SupCours, LaGardeDuCoursCourantRestaureUneSeuleFois) {
  const Cardinal a = Cours(Semaines(1, 4));
  const Cardinal b = Cours(Semaines(1, 4));
  ASSERT_TRUE(LireCours(a));
  const Cardinal profondeur = UniteCours.ProfondeurPile();
  try {
    TGardeCours garde;
    ASSERT_TRUE(LireCours(b));
    throw std::runtime_error("interrompu");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(CoursCourant(), a);
  EXPECT_EQ(UniteCours.ProfondeurPile(), profondeur);
  {
    TGardeCours garde;
    LireCours(b);
    garde.Restaurer();
    EXPECT_EQ(CoursCourant(), a);
    LireCours(b);
  }
  EXPECT_EQ(CoursCourant(), b);  // nothing popped a second time
  EXPECT_EQ(UniteCours.ProfondeurPile(), profondeur);
}

TEST_F(SupCours, CoursModifiableParSonProprietaireOuParQuiPeutSupprimer) {
  Cours(Semaines(1, 4));
  EXPECT_TRUE(CoursModifiableParUtilisateur());  // the supervisor may delete courses
}

}  // namespace
