/*
 * Drives the tab strip and the combined tabs-and-displays control over a small object tree in
 * memory. A test fills the tree, usually binds it to a control on the form, then acts through
 * clicks, window messages or timer ticks and reads back the active object, the recorded menus or
 * the geometry. Clock, pointer and menu display go through hooks set by the fixture, so a hover of
 * 1.6 seconds takes no real time. Those hooks and the hover timer are shared state, which is why
 * they are reset after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/WinApi.h"
#include "ui/skin/QSControleCollectionAffichage.h"
#include "ui/skin/QSControleOngletsEtAffichages.h"
#include "ui/skin/QSPopupMenu.h"

namespace {

class TCollectionFactice;

// A display object of a small tree in memory: activation refusable, with
// its parent's chain.
class TObjetFactice : public IObjetAffichage {
 public:
  TObjetFactice(std::string cle, std::string libelle) : cle_(std::move(cle)), libelle_(std::move(libelle)) {}
  std::string Cle() const override { return cle_; }
  std::string Libelle() const override { return libelle_; }
  std::string LibelleCourt() const override { return court_; }
  bool Visible() const override { return visible_; }
  bool Disponible() const override { return disponible_; }
  // Defined after the collection class, like Collection and Activer, because the bodies need its
  // full definition.
  ICollectionAffichage* Enfants() const override;
  ICollectionAffichage* Collection() const override;
  bool Activer(bool avecParents, Integer valeur) override;
  TColor CouleurFond() const override { return fond_; }
  TColor CouleurBordure() const override { return bordure_; }

  TColor fond_ = clBtnFace, bordure_ = 0;
  std::string court_;
  // refuser_ makes Activer fail for this object and, when parents are included, for the objects
  // below it.
  bool visible_ = true, disponible_ = true, refuser_ = false;
  TCollectionFactice* collection_ = nullptr;
  // Ownership runs downwards only: an object owns its child collection, while collection_ and
  // parent_ are plain pointers back up the tree.
  std::unique_ptr<TCollectionFactice> enfants_;
  TObjetFactice* parent_ = nullptr;

 private:
  std::string cle_, libelle_;
};

class TCollectionFactice : public ICollectionAffichage, public IGroupeDeTravail {
 public:
  // Held by pointer so that an object's address survives the vector's growth; tests keep the
  // result of one Ajouter across later calls.
  std::vector<std::unique_ptr<TObjetFactice>> Objets;
  IObjetAffichage* ActifCourant = nullptr;
  bool AvecGroupe = false;
  Integer Nombre() const override { return Integer(Objets.size()); }
  IObjetAffichage* Objet(Integer n) const override {
    return n >= 0 && n < Nombre() ? Objets[size_t(n)].get() : nullptr;
  }
  IObjetAffichage* Actif() const override { return ActifCourant; }
  void SetActif(IObjetAffichage* o) override { ActifCourant = o; }
  IGroupeDeTravail* GroupeDeTravail() const override {
    // The collection is its own work group; the cast is needed because the method is const and the
    // interface pointer it returns is not.
    return AvecGroupe ? const_cast<TCollectionFactice*>(this) : nullptr;
  }
  void JeuxCouleurs(TJeuxCouleurs& jeu) const override { jeu = JeuCouleurs(JeuCouleursOlive); }
  // Sets collection_, which Activer dereferences without a check, so objects must enter the tree
  // through here. The parent isn't deduced: for a child collection the caller passes the owning
  // object.
  TObjetFactice* Ajouter(const std::string& cle, const std::string& libelle, TObjetFactice* parent = nullptr) {
    Objets.push_back(std::make_unique<TObjetFactice>(cle, libelle));
    Objets.back()->collection_ = this;
    Objets.back()->parent_ = parent;
    return Objets.back().get();
  }
};

ICollectionAffichage* TObjetFactice::Enfants() const { return enfants_.get(); }
ICollectionAffichage* TObjetFactice::Collection() const { return collection_; }
// Asks the whole chain before changing anything, so a refusal by a parent leaves the active object
// of each collection as it was. Without avecParents both loops stop after the object itself.
bool TObjetFactice::Activer(bool avecParents, Integer) {
  for (TObjetFactice* o = this; o; o = avecParents ? o->parent_ : nullptr)
    if (o->refuser_) return false;
  for (TObjetFactice* o = this; o; o = avecParents ? o->parent_ : nullptr) o->collection_->SetActif(o);
  return true;
}

// TearDown frees the form before the members are destroyed, so the controls go before the tree
// they are bound to.
struct Onglets : ::testing::Test {
  TForm* fiche = nullptr;
  TCollectionFactice tree;
  std::vector<std::string> menus;
  Cardinal horloge = 100000;
  TPoint pointeur{-100, -100};

  void SetUp() override {
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 700, 200);
    // Stands in for showing the menu: it records the captions, each followed by ";", and returns
    // null for "nothing chosen". As it returns at once, the menu opens and closes within a single
    // tick.
    PopupMenuChoiceHook = [this](TPopupMenu* m, TPoint) -> TMenuItem* {
      std::string s;
      for (Integer i = 0; i < m->Items()->Count(); ++i) s += m->Items()->Items(i)->Caption + ";";
      menus.push_back(s);
      return nullptr;
    };
    // Both lambdas read the fixture's fields at each call, so changing horloge or pointeur is
    // enough to move time or the mouse.
    SetTickCountSource([this] { return horloge; });
    PositionPointeurOnglets = [this] { return pointeur; };
  }
  void TearDown() override {
    fiche->Free();
    LibererMinuterieOnglets();
    // The hooks capture the fixture and must not outlive it. The pointer hook gets back a reading
    // of the real cursor instead of being emptied.
    PopupMenuChoiceHook = nullptr;
    SetTickCountSource(nullptr);
    PositionPointeurOnglets = [] {
      TPoint p;
      GetCursorPos(p);
      return p;
    };
  }
  TQSControleCollectionAffichage* Bande() {
    auto* s = new TQSControleCollectionAffichage(fiche);
    s->SetParent(fiche);
    s->SetBounds(0, 0, 600, 23);
    return s;
  }
  void Survoler(TGraphicTab* t) {
    // The pointer is moved before Entrer because ticks check where it is; 10, 10 lies inside even
    // the narrowest tab, clear of its rounded edge.
    pointeur = t->ClientToScreen({10, 10});
    t->Entrer();
  }
  // One tick of the shared timer, 100 ms later.
  void Tic() {
    // The clock moves first, so the handler that Fire runs directly sees the new time.
    horloge += 100;
    MinuterieOnglets()->Fire();
  }
};

}  // namespace

TEST_F(Onglets, HiddenActiveItemGivesWayToTheLastVisibleWithoutEvents) {
  tree.Ajouter("a", "Cours");
  tree.Ajouter("b", "Salles");
  tree.Ajouter("c", "Masqué")->visible_ = false;
  tree.ActifCourant = tree.Objets[2].get();
  auto* s = Bande();
  int activations = 0;
  // Set before the binding, so that events fired during it are counted too.
  s->OnPageActivate = [&](TObject*, IObjetAffichage*) { ++activations; };
  s->AffecterCollection(&tree);
  EXPECT_EQ(tree.Actif(), tree.Objets[1].get());
  ASSERT_EQ(s->Onglets().size(), 2u);
  // Index 0 holds the last visible object's tab; tabs read left to right.
  EXPECT_EQ(s->Onglets()[0]->Objet(), tree.Objets[1].get());
  EXPECT_LT(s->Onglets()[1]->Left(), s->Onglets()[0]->Left());
  // The binding notifies the active tab once (the plain assignment fired nothing else).
  EXPECT_EQ(activations, 1);
}

TEST_F(Onglets, NoTabNarrowerThan40AndShortCaptionsWhenTight) {
  // An empty caption leaves the width to the 40 pixel minimum.
  tree.Ajouter("a", "");
  tree.Ajouter("b", "Une catégorie au libellé très long")->court_ = "Cat.";
  auto* s = Bande();
  s->AffecterCollection(&tree);
  for (TGraphicTab* t : s->Onglets()) EXPECT_GE(t->Width(), 40);
  EXPECT_EQ(s->ModeLibelle, 0);
  // Changing the width makes the strip choose its caption mode again: the long caption fits in 600
  // but not in 120.
  s->SetWidth(120);
  EXPECT_EQ(s->ModeLibelle, 1);
  EXPECT_EQ(s->TrouverOnglet(tree.Objets[1].get())->Texte(), "Cat.");
}

TEST_F(Onglets, ClickInTheTransparentCornerDoesNothing) {
  tree.Ajouter("a", "Cours");
  tree.Ajouter("b", "Salles");
  tree.ActifCourant = tree.Objets[0].get();
  auto* s = Bande();
  s->AffecterCollection(&tree);
  TGraphicTab* t = s->TrouverOnglet(tree.Objets[1].get());
  const Integer w = t->Width();
  // The last column of the top row is within the tab's rectangle but outside its rounded shape, so
  // neither press nor release may count.
  t->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(w - 1, 0));
  t->Perform(WM_LBUTTONUP, 0, MakeLParam(w - 1, 0));
  EXPECT_FALSE(t->Enfonce);
  EXPECT_EQ(tree.Actif(), tree.Objets[0].get());
  t->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
  t->Perform(WM_LBUTTONUP, 0, MakeLParam(5, 5));
  EXPECT_EQ(tree.Actif(), tree.Objets[1].get());
}

TEST_F(Onglets, RefusedActivationKeepsTheActiveTab) {
  tree.Ajouter("a", "Cours");
  tree.Ajouter("b", "Salles");
  tree.ActifCourant = tree.Objets[0].get();
  auto* s = Bande();
  s->AffecterCollection(&tree);
  s->OnQueryPageActivate = [](TObject*, IObjetAffichage*, bool& activer) { activer = false; };
  s->TrouverOnglet(tree.Objets[1].get())->Cliquer();
  EXPECT_EQ(tree.Actif(), tree.Objets[0].get());
  // With the handler gone, the second click reaches the object, whose own refusal is then the only
  // reason to keep the first tab.
  s->OnQueryPageActivate = nullptr;
  tree.Objets[1]->refuser_ = true;
  s->TrouverOnglet(tree.Objets[1].get())->Cliquer();
  EXPECT_EQ(tree.Actif(), tree.Objets[0].get());
}

TEST_F(Onglets, HoverMenuDropsAfter16TicksThenAtOnceOnAnotherTab) {
  TObjetFactice* a = tree.Ajouter("a", "Cours");
  a->enfants_ = std::make_unique<TCollectionFactice>();
  a->enfants_->Ajouter("x", "Liste", a);
  // An object without a caption is listed by its key and a reminder, hence "y Oubli de la
  // description !" below.
  a->enfants_->Ajouter("y", "", a);
  TObjetFactice* b = tree.Ajouter("b", "Salles");
  b->enfants_ = std::make_unique<TCollectionFactice>();
  b->enfants_->Ajouter("z", "Plan", b);
  auto* s = Bande();
  s->AffecterCollection(&tree);
  Survoler(s->TrouverOnglet(a));
  for (int i = 1; i <= 15; ++i) Tic();
  EXPECT_TRUE(menus.empty());
  Tic();
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0], "Liste;y Oubli de la description !;");
  // Another tab within 1.5 s of the close: at the first tick.
  horloge += 500;
  // The first menu closed on the sixteenth tick. The 500 ms added here and the next tick's 100
  // make 600, under the 1500 that allow an immediate drop.
  Survoler(s->TrouverOnglet(b));
  Tic();
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(menus[1], "Plan;");
  // Leaving the tab stops the timer.
  horloge += 5000;
  Survoler(s->TrouverOnglet(a));
  // Only the pointer moves and no leave message is sent, so the tick itself has to notice that the
  // tab was left.
  pointeur = {-100, -100};
  Tic();
  EXPECT_FALSE(MinuterieOnglets()->Enabled());
  EXPECT_FALSE(s->TrouverOnglet(a)->Survole);
}

// The hover menu's colours are the object's, their saturation and lightness
// moved by fractions of a percent (lost in the conversions rounded to whole
// percents): a light scheme gives a light menu.
TEST_F(Onglets, HoverMenuTakesTheObjectsColoursSlightlyShifted) {
  TObjetFactice* a = tree.Ajouter("a", "Cours");
  a->bordure_ = 0xF2F9FF;  // "Caramel", its lightest colour
  a->fond_ = 0x66B2FF;     // its fourth
  auto* s = Bande();
  s->AffecterCollection(&tree);
  TQSPopupMenu* menu = s->TrouverOnglet(a)->CreerMenu();
  auto proche = [](TColor x, TColor y) {
    // Compares the three colour bytes one by one and accepts a gap of 4, so F2 against EE passes
    // and F2 against ED does not.
    for (int decalage : {0, 8, 16})
      if (std::abs(int((x >> decalage) & 0xFF) - int((y >> decalage) & 0xFF)) > 4) return false;
    return true;
  };
  EXPECT_TRUE(proche(menu->Color, a->bordure_)) << std::hex << menu->Color;
  EXPECT_EQ(menu->BarColor, menu->Color);
  EXPECT_TRUE(proche(menu->EndGradientColor, a->fond_)) << std::hex << menu->EndGradientColor;
  // CreerMenu hands the menu over to its caller, who frees it.
  menu->Free();
}

TEST_F(Onglets, NoHoverMenuWhileAModalWindowDisablesTheTabsWindow) {
  TObjetFactice* a = tree.Ajouter("a", "Cours");
  a->enfants_ = std::make_unique<TCollectionFactice>();
  a->enfants_->Ajouter("x", "Liste", a);
  auto* s = Bande();
  s->AffecterCollection(&tree);
  fiche->Show();
  Survoler(s->TrouverOnglet(a));
  {
    // What a modal window or dialog does to the other windows while it is up.
    TTaskWindowsDisabled modale;
    // Checks the premise: if the form stayed enabled, the absence of menus below would prove
    // nothing about modal windows.
    ASSERT_FALSE(fiche->Enabled());
    // 40 ticks are well past the 16 of a normal hover. Had they counted, the first tick after the
    // block would drop the menu.
    for (int i = 0; i < 40; ++i) Tic();
    EXPECT_TRUE(menus.empty());
  }
  // Back from the modal window, the hover waits its whole delay again.
  for (int i = 1; i <= 15; ++i) Tic();
  EXPECT_TRUE(menus.empty());
  Tic();
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0], "Liste;");
  fiche->Hide();
}

TEST_F(Onglets, WorkGroupDisplayButtonsSlideInByTenMilliseconds) {
  tree.AvecGroupe = true;
  TObjetFactice* a = tree.Ajouter("a", "Ressources");
  TObjetFactice* b = tree.Ajouter("b", "Emploi du temps");
  for (TObjetFactice* o : {a, b}) {
    o->enfants_ = std::make_unique<TCollectionFactice>();
    o->enfants_->Ajouter("1", "Liste", o);
    o->enfants_->Ajouter("2", "Fiche", o);
    o->enfants_->Ajouter("3", "Grille", o);
    // The first display is active in both objects, which is why clicking the second tab reports
    // "Liste".
    o->enfants_->ActifCourant = o->enfants_->Objet(0);
  }
  tree.ActifCourant = a;
  auto* s = new TQSControleOngletsEtAffichages(fiche);
  s->SetParent(fiche);
  s->SetBounds(0, 0, 600, 39);
  EXPECT_EQ(s->Height(), 21 + 18);
  std::vector<Integer> pauses;
  // Records the pauses instead of sleeping, so the slide can be read as a list: one entry of 10
  // for each of the three buttons.
  PauseBoutonsAffichage = [&](Integer ms) { pauses.push_back(ms); };
  std::vector<std::string> affichages;
  s->OnAffichageActivate = [&](TObject*, IObjetAffichage* o) { affichages.push_back(o ? o->Libelle() : "-"); };
  s->AffecterOnglets(&tree);
  // Binding places the buttons at once.
  EXPECT_TRUE(pauses.empty());
  ASSERT_EQ(s->Boutons().size(), 3u);
  s->TrouverOnglet(b)->Cliquer();
  EXPECT_EQ(pauses, (std::vector<Integer>{10, 10, 10}));
  EXPECT_EQ(affichages.back(), "Liste");
  const auto& bt = s->Boutons();
  TGraphicTab* ob = s->TrouverOnglet(b);
  // The row starts 10 after the caption and leaves 10 between buttons: with a tab at 100, a
  // caption of 50 and buttons 16 wide, the lefts are 160, 186 and 212.
  EXPECT_EQ(bt[0]->Left(), ob->LargeurTexte(ob->Texte()) + ob->Left() + 10);
  EXPECT_EQ(bt[1]->Left(), bt[0]->Left() + bt[0]->Width() + 10);
  EXPECT_TRUE(bt[0]->EstEnfonce());
  // A display button activates its display; refused, the former stays down.
  s->BoutonClick(bt[2]);
  EXPECT_EQ(affichages.back(), "Grille");
  b->enfants_->Objets[1]->refuser_ = true;
  // Puts the button down by hand, as BoutonClick is called without a real press; the refusal must
  // then bring "Grille" back down.
  bt[1]->SetEnfonce(true);
  s->BoutonClick(bt[1]);
  EXPECT_TRUE(bt[2]->EstEnfonce());
  // Re-reading the collection places them again after the caption.
  s->Actualiser(false);
  ASSERT_EQ(s->Boutons().size(), 3u);
  EXPECT_EQ(s->Boutons()[0]->Left(), ob->LargeurTexte(ob->Texte()) + ob->Left() + 10);
  EXPECT_TRUE(s->Boutons()[2]->Visible());
  // An enabled change places them at once.
  pauses.clear();
  s->SetEnabled(true);
  EXPECT_TRUE(pauses.empty());
  // The recording hook refers to a local vector, so the real pause is put back before that vector
  // goes away.
  PauseBoutonsAffichage = [](Integer ms) { Sleep(Cardinal(ms)); };
}

TEST_F(Onglets, WhileAMenuIsShownTheTabStaysHot) {
  TObjetFactice* a = tree.Ajouter("a", "Cours");
  a->enfants_ = std::make_unique<TCollectionFactice>();
  a->enfants_->Ajouter("x", "Liste", a);
  auto* s = Bande();
  s->AffecterCollection(&tree);
  TGraphicTab* onglet = s->TrouverOnglet(a);
  bool survoleDansLeMenu = false;
  // The menu is on screen while the hook answers for it: the pointer leaving
  // the tab then closes menus instead of leaving the tab.
  PopupMenuChoiceHook = [&](TPopupMenu*, TPoint) -> TMenuItem* {
    pointeur = {-100, -100};
    // This tick runs inside the sixteenth one, whose handler is still waiting for the menu's
    // answer.
    Tic();
    onglet->Perform(CM_MOUSELEAVE);
    survoleDansLeMenu = onglet->Survole;
    return nullptr;
  };
  Survoler(onglet);
  for (int i = 0; i < 16; ++i) Tic();
  EXPECT_TRUE(survoleDansLeMenu);
  // Once it closed, the tab is left.
  EXPECT_FALSE(onglet->Survole);
}

// Painting a tab leaves its font alone when the font it paints with is the
// one it has: a font change repaints the tab, so painting must not give one.
TEST_F(Onglets, PaintingATabGivesItsFontOnlyWhenItChanges) {
  tree.Ajouter("a", "Cours");
  tree.Ajouter("b", "Salles");
  tree.ActifCourant = tree.Objets[0].get();
  auto* s = Bande();
  s->AffecterCollection(&tree);
  fiche->Show();
  TBitmap image;
  // The first painting lets the tabs settle on their fonts; only changes made by the second one
  // are counted.
  ASSERT_TRUE(HandleFromWnd(fiche->Handle())->PaintTo(image));
  std::vector<TNotifyEvent> avant;
  int changements = 0;
  for (TGraphicTab* t : s->Onglets()) {
    avant.push_back(t->Font()->OnChange);
    // The counter wraps the tab's own handler and still calls it, so a font change keeps its usual
    // effect.
    t->Font()->OnChange = [&changements, suite = t->Font()->OnChange](TObject* o) {
      ++changements;
      if (suite) suite(o);
    };
  }
  fiche->Invalidate();
  ASSERT_TRUE(HandleFromWnd(fiche->Handle())->PaintTo(image));
  EXPECT_EQ(changements, 0);
  // The wrappers refer to a local counter, while the tabs live until TearDown, so the former
  // handlers are put back here.
  for (std::size_t i = 0; i < avant.size(); ++i) s->Onglets()[i]->Font()->OnChange = avant[i];
}
