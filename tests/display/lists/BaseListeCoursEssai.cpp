/*
 * Fills an in-memory course base and hands the numbers of the created courses back in a struct, so
 * that a test can pick a course by its role. Courses go through one helper that creates the
 * record, changes it in place and writes it back. Resources and groupings are made before the
 * courses that refer to them, and a parent before its children. The data layer's current record is
 * the shared state: a number is read right after a creation, before the next one moves it.
 */
#include "BaseListeCoursEssai.h"

#include <gtest/gtest.h>

#include "data/courses/CommandesCours.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupRegroupementCours.h"
#include "data/resources/SupRelationsRessources.h"
#include "placement/BaseGeneree.h"
#include "platform/SysUtils.h"

namespace listecoursessai {

namespace {

const TypeDomaineHebdomadaire kSemaines = TypeDomaineHebdomadaire::Intervalle(1, 10);

// A course of a subject, kind and duration, then its record's fields set
// without a change signal.
template <class Changer>
Cardinal Cours(Cardinal matiere, TypeGenreCours genre, Cardinal duree, Changer changer) {
  EXPECT_TRUE(CreerCours(matiere, duree, 0, false, kSemaines, kSemaines));
  const Cardinal c = CoursCourant();
  TableCours()->Genre = genre;
  // 0.375 of a day is 9:00, on a fixed past day. The changer runs afterwards, so it can override
  // this default, as ModifieAujourdhui does.
  TableCours()->DateMarque = 45000 + 0.375;
  changer(*TableCours());
  EXPECT_TRUE(XiModifier(TableCours()));
  return c;
}

}  // namespace

void OuvrirBase(TBaseListeCours& b) {
  coursdetest::OuvrirBaseDeCours();
  // A fatal failure in a called function only leaves that function, so it has to be tested here to
  // stop the building.
  if (::testing::Test::HasFatalFailure()) return;
  const TColor couleurs[] = {0x80C0FF, 0xFFC080, 0x80FF80, 0xC0C0FF, 0x40A0A0, 0xF0F0F0, 0x804000, 0xE0B0FF};
  for (Cardinal m = 2; m <= 9; ++m) EXPECT_TRUE(ModifierCouleurMatiere(m, couleurs[m - 2]));
  const Cardinal prof = basegeneree::Ressource(GenreProfesseur, "Martin");
  const Cardinal classe = basegeneree::Ressource(GenreClasse, "6A");
  const Cardinal salle = basegeneree::Ressource(GenreSalle, "S101");
  ASSERT_TRUE(CreerRegroupement("A"));
  const Cardinal a = XiNumeroCourant(TableRegroupements());
  ASSERT_TRUE(CreerRegroupement("B"));
  const Cardinal bb = XiNumeroCourant(TableRegroupements());

  // The state is also the index in Simples, and the subject is 2 + etat. A placed state gets place
  // 4 * etat, so state 3 would get 12; the others get PlaceIndefinie().
  for (Byte etat = 0; etat < 6; ++etat)
    b.Simples.push_back(Cours(Cardinal(2 + etat), GC_Simple, 2, [etat](TypeCours& c) {
      c.Etat = etat;
      c.Place = EtatPlace(etat) ? Cardinal(4 * etat) : PlaceIndefinie();
    }));
  b.Simples.push_back(Cours(8, GC_Simple, 3, [a](TypeCours& c) { c.Regroupement = a; }));
  b.Simples.push_back(Cours(9, GC_Simple, 3, [bb](TypeCours& c) { c.Regroupement = bb; }));
  for (Cardinal c : b.Simples)
    for (Cardinal r : {prof, classe, salle}) EXPECT_TRUE(AjouterRessourceAuCours(c, r, kSemaines));

  // Both parents carry the same difference flag; only their children's durations tell them apart,
  // 2 and 2 here against 2 and 3 below.
  b.PereMemeDuree = Cours(3, GC_Pere, 2, [](TypeCours& c) { c.DifferencesFamille = DF_DureesOuMatieres; });
  for (Integer i = 0; i < 2; ++i) {
    const Cardinal f = Cours(3, GC_Fils, 2, [i](TypeCours& c) {
      c.Etat = EC_Place;
      c.Place = Cardinal(10 + i);
      c.Semaines = kSemaines;
    });
    EXPECT_TRUE(CreerRelationParenteCours(b.PereMemeDuree, f));
    b.FilsMemeDuree.push_back(f);
  }
  b.PereDurees = Cours(4, GC_Pere, 2, [](TypeCours& c) { c.DifferencesFamille = DF_DureesOuMatieres; });
  for (Cardinal d : {2u, 3u}) {
    const Cardinal f = Cours(4, GC_Fils, d, [](TypeCours&) {});
    EXPECT_TRUE(CreerRelationParenteCours(b.PereDurees, f));
    b.FilsDurees.push_back(f);
  }
  b.ModifieAujourdhui = Cours(5, GC_Simple, 2, [](TypeCours& c) { c.DateMarque = Date() + EncodeTime(10, 15, 0, 0); });
}

void FermerBase() { coursdetest::FermerBaseDeCours(); }

std::vector<Cardinal> AjouterCours(Integer nombre) {
  std::vector<Cardinal> cours;
  for (Integer i = 0; i < nombre; ++i) cours.push_back(Cours(2, GC_Simple, 2, [](TypeCours&) {}));
  return cours;
}

Cardinal DureeCours(Cardinal cours) { return CopieCours(cours).Duree; }
Cardinal TypologieCours(Cardinal cours) { return CopieCours(cours).Typologie; }
Integer EffectifCours(Cardinal cours) { return CopieCours(cours).Effectif; }

}  // namespace listecoursessai
