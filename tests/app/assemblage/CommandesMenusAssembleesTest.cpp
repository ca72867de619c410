// The menus of the assembled program, started on a base: every handler the
// menu tree names (both main menus) has its command, and every entry of the
// lists' and grids' context-menu table names an item of the tree whose
// handler, when it has one, has its command too; every print screen the
// print registry names has its factory. The outer test runs this
// test program again, the inner run does the work in a process of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/assemblage/BaseAssemblee.h"
#include "application/ApplicationZV.h"
#include "display/main/ArbreMenus.h"
#include "display/main/EcrMenus.h"
#include "print/framework/RegistreImpression.h"
#include "support/TestSupport.h"

namespace commandes_menus_assemblees_test {

TEST(CommandesMenusAssemblees, ChaqueGestionnaireASaCommande) {
  if (std::getenv("QUILLON_COMMANDES_MENUS_INTERNE")) GTEST_SKIP() << "the inner run";
  base_assemblee_test::ExecuterDansUnProcessus("QUILLON_COMMANDES_MENUS_INTERNE",
                                               "CommandesMenusAssembleesInterne.*");
}

TEST(CommandesMenusAssembleesInterne, ChaqueGestionnaireASaCommande) {
  if (!std::getenv("QUILLON_COMMANDES_MENUS_INTERNE")) GTEST_SKIP() << "runs in the inner run only";
  testsupport::TempDir dir;
  ASSERT_NO_FATAL_FAILURE(base_assemblee_test::DemarrerSurBaseDurand(dir));
  ASSERT_NE(Menus, nullptr);
  auto aSaCommande = [](const std::string& gestionnaire) {
    // The top menus' handler ends an in-place entry as they open.
    if (gestionnaire == "SortieEditionListe") return true;
    auto it = Menus->Commandes.find(gestionnaire);
    return it != Menus->Commandes.end() && bool(it->second);
  };
  std::vector<std::string> sansCommande;
  for (const TElementMenu& e : ElementsMenus())
    if (*e.Gestionnaire && !aSaCommande(e.Gestionnaire)) sansCommande.push_back(std::string(e.Nom));
  EXPECT_EQ(sansCommande, std::vector<std::string>{});

  const std::vector<TEntreeMenuContextuel>* contextuel = TApplicationClientGraphique::Instance()->ElementsMenuContextuel();
  ASSERT_NE(contextuel, nullptr);
  for (const TEntreeMenuContextuel& c : *contextuel) {
    const TElementMenu* e = ElementMenu(c.Commande);
    ASSERT_NE(e, nullptr) << c.Commande;
    EXPECT_TRUE(!*e->Gestionnaire || aSaCommande(e->Gestionnaire)) << c.Commande;
  }

  // The iCalendar export's rows only name its settings; its command opens
  // its form itself.
  std::vector<std::string> sansEcran;
  for (const TLigneRegistreImpression& l : LignesRegistreImpression())
    if (!FabriqueImpression(l.Classe) && std::string(l.Classe) != "TFicheExportICAL") sansEcran.push_back(l.Chemin);
  EXPECT_EQ(sansEcran, std::vector<std::string>{});
}

}  // namespace commandes_menus_assemblees_test
