/*
 * Checks the tree of work groups, tabs and displays: key lookup, activation, visibility, fallback,
 * broadcast, colours and pictures. Most tests share a fixture whose handlers append to one
 * journal, so the order of calls is compared as a list of strings. Activation runs in two passes,
 * requests first and then changes, and a handler can stop it through `refus`. Path cutting, the
 * group's picture cache and the program folder are tested without that fixture.
 */
#include "display/ObjetAffichage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "display/AffichageZV.h"
#include "platform/Exceptions.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "ui/controls/QSPNGImage.h"

namespace {

// A main work group with two tabs; the first holds two displays, the
// second one. Every handler writes what it was asked into `journal`.
class ArbreAffichage : public ::testing::Test {
 protected:
  // Parents are built before children because each constructor takes the collection it joins. The
  // key LISTE is used under both tabs: keys have to differ within one collection, not across the
  // tree.
  void SetUp() override {
    groupe = new TGroupeDeTravail(&groupes, "PRINCIPAL");
    profs = new TOnglet(groupe->Onglets(), "PROFESSEURS");
    salles = new TOnglet(groupe->Onglets(), "SALLES");
    liste = new TAffichage(profs->Affichages(), "LISTE");
    grille = new TAffichage(profs->Affichages(), "GRILLEOWK");
    listeSalles = new TAffichage(salles->Affichages(), "LISTE");
    // The vector's type is spelled out because the pointers are of three classes and need a common
    // base to be looped over together.
    for (TObjetAffichage* o : std::vector<TObjetAffichage*>{groupe, profs, salles, liste, grille, listeSalles}) {
      o->SurDemandeActivation = [this](TObjetAffichage* objet, bool, bool& autoriser) {
        journal.push_back("demande " + objet->Cle());
        // The journal entry is written before the refusal, so the refusing object is still listed
        // last. The match is by key: "LISTE" stands for the displays of both tabs.
        if (objet->Cle() == refus) autoriser = false;
      };
      // `cible` tells the object Activer was called on from those activated along with it.
      o->SurActivation = [this](TObjetAffichage* objet, bool, bool cible) {
        journal.push_back(std::string(cible ? "cible " : "active ") + objet->Cle());
      };
      o->SurDesactivation = [this](TObjetAffichage* objet, bool) { journal.push_back("quitte " + objet->Cle()); };
    }
  }

  TGroupesDeTravail groupes{nullptr};
  TGroupeDeTravail* groupe = nullptr;
  TOnglet *profs = nullptr, *salles = nullptr;
  TAffichage *liste = nullptr, *grille = nullptr, *listeSalles = nullptr;
  std::vector<std::string> journal;
  std::string refus;
};

TEST_F(ArbreAffichage, KeysCollideWithoutRegardToCase) {
  // The constructor tries to join the collection by itself. "liste" equals the existing "LISTE"
  // apart from case, so the object stays outside.
  auto* doublon = new TAffichage(profs->Affichages(), "liste");
  EXPECT_EQ(doublon->CollectionAffichage(), nullptr);  // refused: its creator frees it
  // An explicit second attempt fails the same way, with -1 in place of an index.
  EXPECT_EQ(profs->Affichages()->Ajouter(doublon), -1);
  delete doublon;
  EXPECT_EQ(profs->Affichages()->Rechercher("Liste"), liste);
  EXPECT_EQ(profs->Affichages()->Rechercher("GRILLEowk"), grille);
  EXPECT_EQ(profs->Affichages()->Rechercher("AUTRE"), nullptr);
  EXPECT_EQ(profs->Affichages()->Objet(-1), nullptr);
  // The two displays have indexes 0 and 1, so 2 is the first index past the end; out of range
  // gives null at both ends.
  EXPECT_EQ(profs->Affichages()->Objet(2), nullptr);
}

TEST_F(ArbreAffichage, ActivationWithParentsAsksFromTheTopThenActivatesFromTheTop) {
  // The requests all come before the first activation, which is what lets a refusal leave the tree
  // unchanged.
  ASSERT_TRUE(grille->Activer(true, 1));
  EXPECT_EQ(journal, (std::vector<std::string>{"demande PRINCIPAL", "demande PROFESSEURS", "demande GRILLEOWK",
                                               "active PRINCIPAL", "active PROFESSEURS", "cible GRILLEOWK"}));
  EXPECT_EQ(groupes.Actif(), groupe);
  EXPECT_EQ(groupe->Onglets()->OngletActif(), profs);
  EXPECT_EQ(profs->Affichages()->AffichageActif(), grille);
}

TEST_F(ArbreAffichage, ActivationWithoutParentsChangesOnlyTheObjectAndItsDescendants) {
  // Setting the active display directly calls no handler: the journal below starts with the tab's
  // request. Being already active, that display gets "quitte" before "active", while the tab, not
  // active before, does not.
  salles->Affichages()->SetAffichageActif(listeSalles);
  ASSERT_TRUE(salles->Activer(false, 1));
  EXPECT_EQ(journal, (std::vector<std::string>{"demande SALLES", "demande LISTE", "cible SALLES", "quitte LISTE",
                                               "active LISTE"}));
  EXPECT_EQ(groupe->Onglets()->OngletActif(), salles);
  EXPECT_EQ(groupes.Actif(), nullptr);
}

TEST_F(ArbreAffichage, ActivatingTheCurrentDisplayDeactivatesItFirst) {
  ASSERT_TRUE(liste->Activer(true, 1));
  // The first activation just sets the scene; its six entries are dropped.
  journal.clear();
  ASSERT_TRUE(liste->Activer(false, 1));
  EXPECT_EQ(journal, (std::vector<std::string>{"demande LISTE", "quitte LISTE", "cible LISTE"}));
  // The tab made active again tells its active display too.
  journal.clear();
  ASSERT_TRUE(profs->Activer(false, 1));
  // LISTE is left twice: once when the tab is deactivated together with its active display, and
  // again when the tab, now active, activates that display, which leaves before it enters.
  EXPECT_EQ(journal, (std::vector<std::string>{"demande PROFESSEURS", "demande LISTE", "quitte PROFESSEURS",
                                               "quitte LISTE", "cible PROFESSEURS", "quitte LISTE", "active LISTE"}));
}

TEST_F(ArbreAffichage, ARefusalAtTheTopStopsBeforeAnyLowerHandler) {
  refus = "PRINCIPAL";
  EXPECT_FALSE(liste->Activer(true, 1));
  EXPECT_EQ(journal, (std::vector<std::string>{"demande PRINCIPAL"}));
  EXPECT_EQ(groupes.Actif(), nullptr);
  EXPECT_EQ(profs->Affichages()->Actif(), nullptr);
  // A refusal lower down also leaves every active item as it was.
  refus = "LISTE";
  journal.clear();
  EXPECT_FALSE(liste->Activer(true, 1));
  // The group and the tab had already agreed when the display refused, yet neither became active.
  EXPECT_EQ(journal.back(), "demande LISTE");
  EXPECT_EQ(groupe->Onglets()->Actif(), nullptr);
}

TEST_F(ArbreAffichage, IndexVisibleSkipsTheHiddenItemsBefore) {
  auto* troisieme = new TAffichage(profs->Affichages(), "PLANNING");
  liste->SetVisible(false);
  // PLANNING is third, so its index is 2. With LISTE hidden, one visible item (GRILLEOWK) stands
  // before it, hence visible index 1.
  EXPECT_EQ(troisieme->Index(), 2);
  EXPECT_EQ(troisieme->IndexVisible(), 1);
  EXPECT_EQ(profs->Affichages()->NombreVisibles(), 2);
  // An object in no collection has no position and cannot be active.
  TObjetAffichage seul("SEUL");
  EXPECT_EQ(seul.Index(), -1);
  EXPECT_EQ(seul.IndexVisible(), -1);
  EXPECT_FALSE(seul.EstActif());
}

TEST_F(ArbreAffichage, PathsAreDottedKeys) {
  EXPECT_EQ(grille->Chemin(), "PRINCIPAL.PROFESSEURS.GRILLEOWK");
  EXPECT_EQ(groupe->Chemin(), "PRINCIPAL");
  EXPECT_EQ(grille->NomOnglet(), "PROFESSEURS");
  EXPECT_EQ(grille->GroupeDeTravail(), groupe);
  EXPECT_EQ(grille->Parent(), profs);
  // The group does sit in a collection, but it has no parent object, which is why paths start at
  // its key.
  EXPECT_EQ(groupe->Parent(), nullptr);
}

TEST(DecomposerChemin, CutsAtDotsAndSkipsEmptyPieces) {
  struct Cas {
    std::string chemin;
    std::vector<std::string> cles;
  };
  // ".A." cuts into an empty piece, "A" and an empty piece; just "A" is kept. A path made of dots
  // alone gives an empty list.
  for (const Cas& c : std::vector<Cas>{{"PRINCIPAL.PROFESSEURS.LISTE", {"PRINCIPAL", "PROFESSEURS", "LISTE"}},
                                       {"PRINCIPAL..LISTE", {"PRINCIPAL", "LISTE"}},
                                       {".A.", {"A"}},
                                       {"..", {}},
                                       {"", {}},
                                       {"SEUL", {"SEUL"}}})
    EXPECT_EQ(DecomposerChemin(c.chemin), c.cles) << c.chemin;
}

TEST_F(ArbreAffichage, AccessibilityAndFallback) {
  EXPECT_TRUE(grille->EstAccessible());
  profs->SetDisponible(false);
  EXPECT_FALSE(grille->EstAccessible());
  // The parent is not accessible: its own fallback, the other tab.
  EXPECT_EQ(grille->AutreAccessible(), salles);
  // With the tab available again, a sibling in the same tab is preferred; the other tab serves
  // once no sibling is accessible.
  profs->SetDisponible(true);
  EXPECT_EQ(grille->AutreAccessible(), liste);
  liste->SetVisible(false);
  EXPECT_EQ(grille->AutreAccessible(), salles);
  salles->SetDisponible(false);
  EXPECT_EQ(grille->AutreAccessible(), nullptr);  // the group has no other item
}

TEST_F(ArbreAffichage, BroadcastReachesTheChildrenOfAccessibleItems) {
  std::vector<std::string> testes;
  for (TObjetAffichage* o : std::vector<TObjetAffichage*>{profs, salles, liste, grille, listeSalles})
    o->SurTest = [&](Integer, TObjetAffichage* objet, bool& change) {
      testes.push_back(objet->Cle());
      // Each handler overwrites the flag. listeSalles is visited last, so its true is what the
      // caller sees.
      change = objet == listeSalles;
    };
  bool change = false;
  groupe->Onglets()->Diffuser(0, change);
  EXPECT_TRUE(change);
  EXPECT_EQ(testes, (std::vector<std::string>{"PROFESSEURS", "LISTE", "GRILLEOWK", "SALLES", "LISTE"}));
  testes.clear();
  salles->SetVisible(false);
  // `change` enters this call as true and must come back false. The hidden tab is still told
  // itself, but not its display: five calls become four.
  groupe->Onglets()->Diffuser(0, change);
  EXPECT_FALSE(change);
  EXPECT_EQ(testes.size(), 4u);
}

TEST_F(ArbreAffichage, ColoursComeFromTheGroupsScheme) {
  TJeuxCouleurs jeu;
  // Entry i holds 0x100 * (i + 1), so a result names its entry: 0x400 is entry 3, 0x600 entry 5
  // and 0x100 entry 0.
  for (size_t i = 0; i < jeu.Couleurs.size(); ++i) jeu.Couleurs[i] = TColor(0x100 * (i + 1));
  groupe->SetJeuxCouleurs(jeu);
  EXPECT_EQ(groupe->CouleurActive(), 0x400);
  EXPECT_EQ(groupe->CouleurSelection(), 0x600);
  EXPECT_EQ(groupe->CouleurBordure(), 0x100);
  EXPECT_EQ(profs->CouleurActive(), 0x600);
  EXPECT_EQ(profs->CouleurFond(), 0x400);
  EXPECT_EQ(profs->CouleurBordure(), 0x100);
  EXPECT_EQ(liste->CouleurActive(), 0x400);
  EXPECT_EQ(liste->CouleurSelection(), clHighlight);
  // Without a group there is no scheme, so fixed default colours are returned.
  TOnglet seul;
  EXPECT_EQ(seul.CouleurActive(), 0);
  EXPECT_EQ(seul.CouleurFond(), clBtnFace);
  EXPECT_EQ(seul.CouleurBordure(), clHighlight);
  EXPECT_EQ(groupe->Onglets()->GroupeDeTravail(), groupe);
}

TEST_F(ArbreAffichage, TypedAccessorsRefuseAnotherClass) {
  auto* intrus = new TObjetAffichage(groupe->Onglets(), "INTRUS");
  // The collection accepts the base class, after the two tabs. The typed accessor throws on the
  // wrong class, yet gives null for an index out of range.
  EXPECT_EQ(groupe->Onglets()->Objet(2), intrus);
  EXPECT_THROW(groupe->Onglets()->Onglet(2), EInvalidCast);
  EXPECT_EQ(groupe->Onglets()->Onglet(5), nullptr);
  EXPECT_EQ(groupes.GroupeDeTravail(0), groupe);
}

// A strip of five 20 x 20 squares, each of its own colour.
TQSPngObject* BandeDeCinqCarres() {
  // The caller owns the picture returned.
  auto* png = new TQSPngObject();
  png->SetSize(100, 20);
  for (Integer y = 0; y < 20; ++y) {
    Byte* ligne = png->ScanLine(y);
    for (Integer x = 0; x < 100; ++x) {
      // The integer division numbers the squares 0 to 4, giving blues of 0, 40, 80, 120 and 160,
      // which fit in a byte.
      ligne[4 * x] = Byte(40 * (x / 20));  // blue
      ligne[4 * x + 1] = 0;
      ligne[4 * x + 2] = 0;
      ligne[4 * x + 3] = 255;
    }
  }
  return png;
}

TEST_F(ArbreAffichage, TheIconIsTheFifthSquareOfTheStripMadeOnce) {
  std::unique_ptr<TQSPngObject> png(BandeDeCinqCarres());
  EXPECT_TRUE(liste->ImagePropre());
  liste->AffecterImage(png.get());
  EXPECT_FALSE(liste->ImagePropre());
  TBitmap* icone = liste->Icone();
  ASSERT_NE(icone, nullptr);
  EXPECT_EQ(icone->Width(), 20);
  EXPECT_EQ(icone->Height(), 20);
  // TColor keeps blue in bits 16 to 23, hence the shift.
  EXPECT_EQ(icone->Canvas()->Pixel(0, 0), TColor(160 << 16));  // from x = 80 (blue 160)
  EXPECT_EQ(icone->Canvas()->Pixel(19, 19), TColor(160 << 16));
  EXPECT_TRUE(icone->Transparent());
  EXPECT_EQ(icone->TransparentColor(), clFuchsia);
  // The same pointer comes back: the bitmap is kept after the first call.
  EXPECT_EQ(liste->Icone(), icone);
  // `png` goes at the end of this body, before the fixture's tree, so the display must let go of
  // it first.
  liste->AffecterImage(nullptr);  // the display never frees a picture it was given
}

TEST(GroupeDeTravailZV, APictureNameIsLoadedOnceInAnyCase) {
  auto groupe = std::make_unique<TGroupeDeTravailZV>("PRINCIPAL");
  auto* onglet = new TOnglet(groupe->Onglets(), "CLASSES");
  auto* a = new TListeEtAffichageZV(onglet->Affichages(), "COMPOSANTE");
  auto* b = new TListeEtAffichageZV(onglet->Affichages(), "AUTRE");
  TQSPngObject* image = groupe->Image("AffichageParties");
  EXPECT_EQ(groupe->Image("AFFICHAGEPARTIES"), image);
  EXPECT_EQ(groupe->NombreImagesEnCache(), 1);
  a->AffecterImage(image);
  b->AffecterImage(groupe->Image("affichageparties"));
  EXPECT_EQ(b->Image(), image);
  EXPECT_NE(groupe->Image("AffichageListe"), image);
  EXPECT_EQ(groupe->NombreImagesEnCache(), 2);
  // Both displays share one picture that the group's cache owns; destroying the group must not
  // free it through them as well.
  groupe.reset();  // each picture freed once (the sanitizers would tell)
}

TEST(RepertoireProgramme, IsTheSameFolderEndingWithASlash) {
  const std::string dossier = RepertoireProgramme();
  ASSERT_FALSE(dossier.empty());
  EXPECT_EQ(dossier.back(), '/');
  EXPECT_EQ(RepertoireProgramme(), dossier);
}

}  // namespace
