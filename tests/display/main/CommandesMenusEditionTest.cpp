// The Edit menu's commands on the current list: the check of the mode and
// of the right of the list's kind, by a table; the handlers filled are the
// menu tree's, and refuse to act in consultation mode.
#include "display/main/CommandesMenusEdition.h"

#include <gtest/gtest.h>

#include <set>

#include "data/resources/CommandesVisibilite.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/main/ArbreMenus.h"
#include "netlib/Droits.h"
#include "support/HookGuard.h"
#include "viewmodel/EtatListes.h"

namespace commandes_menus_edition_test {

TDroitsEdition Tous() {
  TDroitsEdition d;
  d.Matiere = d.Prof = d.Diplome = d.TD = d.Eleve = d.Salle = d.Cursus = true;
  return d;
}

TEST(CommandesMenusEdition, EachListNeedsModificationModeAndTheRightOfItsKind) {
  const struct {
    const char* Nom;
    Integer Type;
    bool TDroitsEdition::*Droit;  // the right taken away; nullptr: none needed
  } cas[] = {
      {"subjects", TypeListeMatieres, &TDroitsEdition::Matiere},
      {"teachers", TypeListeProfesseurs, &TDroitsEdition::Prof},
      {"students", TypeListeEleves, &TDroitsEdition::Eleve},
      {"rooms", TypeListeSalles, &TDroitsEdition::Salle},
      {"modules", TypeListeModules, &TDroitsEdition::Cursus},
      {"curricula", TypeListeCursus, &TDroitsEdition::Cursus},
      {"groups", TypeListeGroupes, nullptr},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    TDroitsEdition d = Tous();
    EXPECT_TRUE(EditionListePermise(c.Type, d));
    if (c.Droit) {
      d.*c.Droit = false;
      EXPECT_FALSE(EditionListePermise(c.Type, d));
    }
    d = Tous();
    d.Consultation = true;
    EXPECT_FALSE(EditionListePermise(c.Type, d));
  }
  // Classes: the right on classes or on their parts.
  TDroitsEdition d = Tous();
  d.Diplome = false;
  EXPECT_TRUE(EditionListePermise(TypeListeClasses, d));
  d.TD = false;
  EXPECT_FALSE(EditionListePermise(TypeListeClasses, d));
  // No list, the course list: not these commands'.
  EXPECT_FALSE(EditionListePermise(TypeListeAucune, Tous()));
  EXPECT_FALSE(EditionListePermise(TypeListeCours, Tous()));
}

TEST(CommandesMenusEdition, HandlersAreTheMenuTreesAndDoNothingInConsultation) {
  std::set<std::string> gestionnaires;
  for (const TElementMenu& e : ElementsMenus()) gestionnaires.insert(e.Gestionnaire);
  std::map<std::string, std::function<void(TMenuItem*)>> commandes;
  RemplirCommandesMenusEdition(commandes);
  for (const auto& [nom, commande] : commandes) {
    SCOPED_TRACE(nom);
    EXPECT_TRUE(gestionnaires.count(nom));
  }
  testsupport::HookGuard garde;
  Integer appels = 0;
  garde.Replace(ServicesEditionListes.ChoisirFamilleSelection, [&] { ++appels; });
  garde.Keep(ModeTravail);
  garde.Keep(TypeListeCourante);
  TypeListeCourante = TypeListeGroupes;  // no right needed
  ModeTravail = ModeConsultation;
  commandes.at("CmdAffecterFamilleClick")(nullptr);
  EXPECT_EQ(appels, 0);
  ModeTravail = 1;
  commandes.at("CmdAffecterFamilleClick")(nullptr);
  EXPECT_EQ(appels, 1);
}

}  // namespace commandes_menus_edition_test
