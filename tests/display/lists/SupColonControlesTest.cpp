// The column catalogue on the widgets: a title fitted to the canvas, and the
// services list's placed columns taking their place in the list control the
// user rearranged.
#include "display/lists/SupColonControles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/SupColon.h"

namespace {

// The placed columns of a list (position above 0) as key@position, in
// position order.
std::vector<std::string> Placees(Byte liste) {
  std::vector<std::string> cles;
  if (!TrouverColonneAPosition(liste, 1) && !(XiStatut > 0 && TableColonnes->Liste == liste)) return cles;
  do {
    cles.push_back(CleColonne() + "@" + std::to_string(TableColonnes->Position));
  } while (XiSuivant(TableColonnes, IndexColonnesPosition) && TableColonnes->Liste == liste);
  return cles;
}

std::string Cle(const std::string& cleArobasePosition) {
  return cleArobasePosition.substr(0, cleArobasePosition.find('@'));
}

TEST(CataloguePositions, TheServicesPlacedColumnsTakeTheirPlaceInTheListControl) {
  testsupport::HookGuard hooks;
  hooks.Keep(ServicesColonnes);
  hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  InitialiserCatalogueColonnes(false);
  const std::vector<std::string> avant = Placees(16);
  ASSERT_GE(avant.size(), 3u);
  const std::vector<std::string> autre = Placees(18);

  TForm* fiche = NewForm<TForm>();
  auto* liste = new TQSSkinListe(fiche);
  liste->SetParent(fiche);
  // The control shows the placed columns in reverse order, but the first,
  // which it does not show.
  for (std::size_t i = avant.size(); i-- > 1;)
    liste->Liste()->AjouterColonne(Cle(avant[i]), 60, nullptr, nullptr, nullptr, nullptr);

  // Nothing without a list control.
  MemoriserPositionsColonnes(nullptr);
  EXPECT_EQ(Placees(16), avant);

  TrouverColonne(0, "ColMatiereCode");
  MemoriserPositionsColonnes(liste);
  EXPECT_EQ(CleColonne(), "ColMatiereCode");  // the caller's place is kept
  std::vector<std::string> attendu;
  const std::size_t n = avant.size();
  for (std::size_t i = n; i-- > 1;) attendu.push_back(Cle(avant[i]) + "@" + std::to_string(n - i));
  // The column missing from the control keeps its position.
  std::vector<std::string> apres = Placees(16);
  std::vector<std::string> sansPremiere;
  for (const std::string& e : apres)
    if (Cle(e) != Cle(avant[0])) sansPremiere.push_back(e);
  EXPECT_EQ(sansPremiere, attendu);
  EXPECT_EQ(std::count(apres.begin(), apres.end(), avant[0]), 1);
  EXPECT_EQ(Placees(18), autre);  // another services list is not touched

  // The services list shown now decides which list takes the places.
  ServicesColonnes.ListeServicesCourante = [] { return Byte(18); };
  MemoriserPositionsColonnes(liste);
  EXPECT_EQ(Placees(18), autre);  // none of its keys is in the control

  fiche->Free();
  LibererTableColonnes();
}

}  // namespace

namespace {

TEST(CatalogueTitres, TheShortTitleWhenTheLongOneDoesNotFit) {
  testsupport::HookGuard hooks(TexteDeCleHook, [](const std::string& cle, Integer) {
    return cle == "SupConstDurée2" ? std::string("Durée") : cle == "SupConstMat.2" ? std::string("Mat.")
                                                                                   : std::string("Matière de cours");
  });
  InitialiserCatalogueColonnes(false);
  TCanvas canvas;
  const Integer largeur = canvas.TextWidth("Matière de cours");
  std::string titre;
  TitreColonne(&canvas, TRect(0, 0, largeur, 10), 14, "ColCoursMatiere", titre);
  EXPECT_EQ(titre, "Matière de cours");
  TitreColonne(&canvas, TRect(10, 0, 9 + largeur, 10), 14, "ColCoursMatiere", titre);
  EXPECT_EQ(titre, "Mat.");
  LibererTableColonnes();
}

}  // namespace
