/*
 * Exercises the shared state behind the displayed lists: the table of list frames by type, the
 * current list type and the composition options. The later tests install the display's hooks,
 * register a fake frame in the table, make its type current, and then call through the hooks as
 * the lower layers do. Since this state and the hooks are global, the tests save the hooks before
 * installing and put them back at the end.
 */
#include "viewmodel/lists/EtatListes.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/EcransHooks.h"
#include "display/AffichageZV.h"
#include "display/HotesAffichageFactices.h"
#include "display/InstallationAffichage.h"
#include "display/OngletsCourants.h"
#include "platform/WinTypes.h"
#include "support/HookGuard.h"

namespace {

// The two conversions are not inverses. Kinds 2, 3 and 4 share list type 4, which converts back to
// 2, so kind 3 becomes 4 and then 2. Unknown values give 0 in both directions, but 0 is also the
// proper kind for list type 3, so a kind of 0 alone does not prove that the list type was
// recognised.
TEST(EtatListes, ListTypesAndResourceKindsConvertBothWays) {
  struct Cas {
    Byte typeListe;
    Byte genre;
  };
  for (const Cas& c : std::vector<Cas>{{4, 2}, {6, 1}, {7, 5}, {3, 0}, {1, 0}, {8, 0}, {0, 0}})
    EXPECT_EQ(GenreDuTypeListe(c.typeListe), c.genre) << int(c.typeListe);
  for (const Cas& c : std::vector<Cas>{{3, 0}, {6, 1}, {4, 2}, {4, 3}, {4, 4}, {7, 5}, {0, 6}, {0, 200}})
    EXPECT_EQ(TypeListeDuGenre(c.genre), c.typeListe) << int(c.genre);
}

TEST(EtatListes, StartsWithTheDefaultListsAndTheRoomsComposed) {
  testsupport::HotesAffichageFactices hotes;
  for (const TypeInfosListe& i : InfosListes) {
    EXPECT_EQ(i.Liste, ListeParDefaut());
    EXPECT_EQ(i.Selection.NombreElements, 0u);
  }
  EXPECT_EQ(OptionsComposition, (std::array<bool, 6>{false, false, false, false, false, true}));
  EXPECT_EQ(FamilleAfficheeParGenre, (std::array<Cardinal, 7>{1, 1, 1, 1, 1, 1, 1}));
  EXPECT_EQ(TypeListeCourante, 0);
  // The rectangle starts with a right edge of 300, so reading 0 afterwards shows that the default
  // list collapsed it and takes no width.
  TRect r{5, 5, 300, 200};
  ListeParDefaut()->Positionner(TypeTailleAffichage{}, r);
  EXPECT_EQ(r.Right, 0);
  EXPECT_EQ(ListeParDefaut()->Liste(), nullptr);
  EXPECT_EQ(ListeParDefaut()->TypeListe(), 0);
}

TEST(EtatListes, TogglingTheCompositionDetachesThePresenceEditorsOnThePresenceDisplay) {
  testsupport::HotesAffichageFactices hotes;
  std::vector<std::string> appels;
  ServicesHotesAffichage.DetacherEditeursPresence = [&] { appels.push_back("detacher"); };
  ServicesHotesAffichage.ExtraireRessourcesSelectionnees = [&] { appels.push_back("extraire"); };
  // The data half reads the current display's key through the hook the
  // display's installer fills.
  testsupport::HookGuard gardes;
  // The hooks must be kept before InstallerAffichage overwrites them, otherwise the guard would
  // hold the installed values and later tests would inherit them.
  gardes.Keep(ListesHook);
  gardes.Keep(ServicesAffichage);
  gardes.Keep(GenreListeAfficheeHook);
  gardes.Keep(SelectionListeHook);
  InstallerAffichage();
  TGroupeDeTravailZV groupe("PRINCIPAL");
  auto* onglet = new TOnglet(groupe.Onglets(), "CLASSES");
  auto* presence = new TListeEtAffichageZV(onglet->Affichages(), "PRESENCE");
  SetGroupeDeTravailPrincipal(&groupe);
  // The kind chosen here is the index of the option that gets toggled: OptionsComposition[2] goes
  // from false to true, then back to false on the second toggle.
  GenreListeCourante = 2;
  BasculerAffichageComposition();
  EXPECT_TRUE(OptionsComposition[2]);
  EXPECT_EQ(appels, (std::vector<std::string>{"extraire"}));
  // With the presence display active, the next toggle detaches the editors before it extracts the
  // selected resources; the first toggle only extracted.
  ASSERT_TRUE(presence->Activer(true, 1));
  BasculerAffichageComposition();
  EXPECT_FALSE(OptionsComposition[2]);
  EXPECT_EQ(appels, (std::vector<std::string>{"extraire", "detacher", "extraire"}));
  EXPECT_EQ(CleOngletCourant(), "CLASSES");
  // The group is a local object, so the global pointer is cleared before it goes out of scope.
  // Without a main group the current display's key reads as empty.
  SetGroupeDeTravailPrincipal(nullptr);
  EXPECT_EQ(CleAffichageCourant(), "");
}

// A list frame that selects records 3 and 8.
class TListeFactice : public IAffichageListe {
 public:
  TQSSkinListe* Liste() const override { return nullptr; }
  Byte TypeListe() const override { return TypeListeMatieres; }
  void LireSelection(TypeTableIndices& selection) override {
    // Emptying first makes the result independent of what the caller's set held, so it ends with
    // exactly two elements, 3 and then 8.
    TableIndVider(selection);
    TableIndInsererTrie(3, selection);
    TableIndInsererTrie(8, selection);
  }
};

TEST(EtatListes, TheLowerLayersReadTheListShownAndItsSelection) {
  testsupport::HotesAffichageFactices hotes;
  testsupport::HookGuard gardes;
  gardes.Keep(ListesHook);
  gardes.Keep(ServicesAffichage);
  gardes.Keep(GenreListeAfficheeHook);
  gardes.Keep(SelectionListeHook);
  InstallerAffichage();
  TListeFactice matieres;
  InfosListes[TypeListeMatieres].Liste = &matieres;
  TypeListeCourante = TypeListeMatieres;
  EXPECT_EQ(ServicesAffichage.GenreListeCourant(), 1);
  EXPECT_EQ(GenreListeAffichee(), 1);
  EXPECT_EQ(InfosListe(TypeListeMatieres), &matieres);
  // A number outside the table gives null, unlike a type with no frame of its own, which gives the
  // default list.
  EXPECT_EQ(InfosListe(12), nullptr);
  TEnsembleNumeros selection;
  ServicesAffichage.SelectionDeListe(TypeListeMatieres, selection);
  ASSERT_EQ(selection.NombreElements, 2u);
  EXPECT_EQ(selection.Elements[1], 8u);
  SelectionListe(TypeListeSalles, selection);  // the default list does nothing
  EXPECT_EQ(selection.NombreElements, 2u);
  DesinstallerAffichage();
}

// A list frame that records its refreshes and whether it keeps its selection.
class TListeActualisee : public IAffichageListe {
 public:
  TQSSkinListe* Liste() const override { return nullptr; }
  Byte TypeListe() const override { return TypeListeMatieres; }
  // The keep flag is read during the call because the refresh sets it just for that time; reading
  // it after the return would miss the value used.
  void Actualiser(bool valeur) override { appels.push_back({valeur, ConserverSelectionListe}); }
  std::vector<std::pair<bool, bool>> appels;
};

TEST(EtatListes, TheUnitsBelowTheWidgetsRefreshTheDisplayAndBeepThroughTheInstalledHooks) {
  testsupport::HotesAffichageFactices hotes;
  testsupport::HookGuard gardes;
  gardes.Keep(ListesHook);
  gardes.Keep(ServicesAffichage);
  gardes.Keep(GenreListeAfficheeHook);
  gardes.Keep(SelectionListeHook);
  // Both services start empty, so the calls below can work only if InstallerAffichage filled them.
  ServicesHotesAffichage.RafraichirAffichageCourant = nullptr;
  ServicesHotesAffichage.Bip = nullptr;
  InstallerAffichage();
  TListeActualisee matieres;
  InfosListes[TypeListeMatieres].Liste = &matieres;
  TypeListeCourante = TypeListeMatieres;
  // The third argument reaches the frame as its value and the second becomes the keep flag: (true,
  // true, false) is recorded as {false, true}, and (true, false, true) as {true, false}.
  ServicesHotesAffichage.RafraichirAffichageCourant(true, true, false, 0);
  ServicesHotesAffichage.RafraichirAffichageCourant(true, false, true, 0);
  EXPECT_EQ(matieres.appels, (std::vector<std::pair<bool, bool>>{{false, true}, {true, false}}));
  // The beep is checked for presence and not called.
  EXPECT_TRUE(static_cast<bool>(ServicesHotesAffichage.Bip));
  DesinstallerAffichage();
  EXPECT_FALSE(static_cast<bool>(ServicesHotesAffichage.RafraichirAffichageCourant));
  EXPECT_FALSE(static_cast<bool>(ServicesHotesAffichage.Bip));
}

}  // namespace
