// The column catalogue on the widgets: a title fitted to the canvas, the
// columns of the main tabs' lists opening wide enough for their titles in
// the lists' fonts, and the services list's placed columns taking their
// place in the list control the user rearranged.
#include "display/lists/SupColonControles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/CodePages.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/TablesColonnes.h"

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

namespace {

// How a list heads its columns: the size of its font, and the pixels its
// long titles leave to the cell's edges before the short one is taken.
struct TTitresListe {
  Byte Liste;
  Integer TaillePolice;
  Integer Retrait;
};

// The cell width a heading needs, in the list's bold font: a text centred
// with margins of 3 pixels, not read from its left edge (which takes 3
// more on each side); a fixed title without margins; a picture alone; the
// family heading beside its button.
Integer LargeurTitre(TCanvas& c, const TTitresListe& l, const TColonneDeTable& e, Integer largeur) {
  const std::string cle = e.Cle;
  const auto texte = [](const char* cle, bool fixe, std::size_t longueur) {
    return std::string(fixe ? cle : TraduireCle(cle)).substr(0, longueur);
  };
  // The palette is 14 pixels wide, the eye 16.
  if (cle == "ColMatiereCouleur" || cle == "ColCoursCouleur") return 14 + 2;
  if (cle.ends_with("Visible")) return 16 + 2;
  // The family button's panel is 17 pixels wide.
  if (cle.ends_with("Famille")) return 17 + 2 + c.TextWidth(TraduireCle("SupConstFamille1")) + 4;
  if (cle == "ColCoursMobile") return c.TextWidth(TraduireCle("SupConstMb.2")) + 3;
  if (cle == "ColCoursEtat") return c.TextWidth(TraduireCle("SupConstEtat1")) + 3;
  const std::string court = texte(e.TitreCourt, e.Marques & MarqueTitreCourtFixe, 8);
  const std::string longue = texte(e.TitreLong, e.Marques & MarqueTitreLongFixe, 21);
  const std::string titre = c.TextWidth(longue) + l.Retrait <= largeur ? longue : court;
  return c.TextWidth(titre) + 9;
}

// Every column a main tab's list shows at first opens, from the window
// of 800 pixels on, wide enough for the title its list gives it.
TEST(CatalogueTitres, EveryColumnShownAtFirstOpensWideEnoughForItsTitle) {
  const auto& francais = testsupport::CatalogueFrancais();
  // The catalogue's keys are in UTF-8, the program's in its code page.
  testsupport::HookGuard hooks(TexteDeCleHook, [&francais](const std::string& cle, Integer) {
    const auto t = francais.find(AnsiToUtf8(cle));
    return t == francais.end() ? cle : t->second;
  });
  const TTitresListe listes[] = {{0, 9, 0}, {4, 9, 10}, {6, 9, 10}, {8, 9, 10}, {10, 9, 10}, {14, 8, 10}};
  std::vector<std::string> etroites;
  for (const TTitresListe& l : listes) {
    TCanvas c;
    c.Font()->SetName("arial");
    c.Font()->SetSize(l.TaillePolice);
    c.Font()->SetStyle(TFontStyles{fsBold});
    for (const TColonneDeTable& e : TableCleColonnes(l.Liste)) {
      if (e.Marques & (MarqueBidon | MarqueJamaisProposee | MarqueCFASeulement))
        continue;
      for (int pas = 2; pas <= 6; ++pas) {
        const Integer besoin = LargeurTitre(c, l, e, e.Largeurs[pas]);
        if (besoin > e.Largeurs[pas])
          etroites.push_back(std::string(e.Cle) + " step " + std::to_string(pas) + ": " +
                             std::to_string(e.Largeurs[pas]) + " < " + std::to_string(besoin));
      }
    }
  }
  std::string liste;
  for (const std::string& e : etroites) liste += "\n  " + e;
  EXPECT_TRUE(etroites.empty()) << liste;
}

}  // namespace
