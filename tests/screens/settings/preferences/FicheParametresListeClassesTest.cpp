// The diplomas list's page offscreen: the headcount typed (blanks, letters,
// consultation mode), the part names stored only on a change and the
// current list refreshed on the classes' tab, the occupation options.
#include "screens/settings/preferences/FicheParametresListeClasses.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/resources/CommandesVisibilite.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace ficheparametreslisteclassestest {

// Drives a TFicheParametresListeClasses page on a bare form by calling its handlers and ticking
// its buttons, then reads the outcome back from the shared ParametresUtilisateur object. A
// counting list registered in InfosListes under TypeListeClasses turns the page's refresh requests
// into numbers, and a replaced hook decides which tab counts as current. Settings and list table
// are global, so the fixture saves them before each test and puts them back afterwards.
class TListeClassesComptee : public IAffichageListe {
 public:
  TQSSkinListe* Liste() const override { return nullptr; }
  void Initialiser(bool valeur) override { ++initialisations; }
  void Actualiser(bool valeur) override { ++actualisations; }
  // Counted apart because the two kinds of option refresh differently: part names go through
  // Actualiser, occupation options through Initialiser.
  Integer initialisations = 0, actualisations = 0;
};

class PageClasses : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // Reads onglet_ at each call, so a test can change tab after its page is built.
    hooks_.Replace(ServicesHotesAffichage.CleOngletCourant, [this] { return onglet_; });
    hooks_.Keep(ModeTravail);
    hooks_.Keep(TypeListeCourante);
    // Copied before the Modifier calls below, otherwise TearDown would restore the test's own
    // values.
    avant_ = ParametresUtilisateur()->Valeurs();
    modifie_ = ParametresUtilisateur()->EstModifie();
    listes_ = InfosListes;
    InfosListes[TypeListeClasses].Liste = &liste_;
    TypeListeCourante = TypeListeClasses;
    ModeTravail = 0;
    ParametresUtilisateur()->ModifierEffectifClasseParDefaut(25);
    // The pair (1, 0) is the naming that RBDiplomeNom stands for, hence the button found ticked at
    // the start.
    ParametresUtilisateur()->ModifierNommageClasses(0, 1);
    ParametresUtilisateur()->ModifierNommageClasses(1, 0);
    fiche = NewForm<TForm>();
  }
  void TearDown() override {
    fiche->Free();
    InfosListes = listes_;
    ParametresUtilisateur()->Charger(avant_);
    // Set after Charger, so the saved flag is what remains whatever loading does to it.
    ParametresUtilisateur()->MarquerModifie(modifie_);
  }
  // Each call builds another page on the same form, which shows what a fresh page reads from the
  // current settings.
  TFicheParametresListeClasses* Page() {
    auto* p = new TFicheParametresListeClasses(fiche);
    p->SetParent(fiche);
    return p;
  }
  testsupport::HookGuard hooks_;
  TValeursParametresUtilisateur avant_;
  bool modifie_ = false;
  std::array<TypeInfosListe, NombreTypesListe> listes_;
  TListeClassesComptee liste_;
  std::string onglet_ = "MATIERES";
  TForm* fiche = nullptr;
};

TEST_F(PageClasses, TheDefaultHeadcount) {
  auto* p = Page();
  EXPECT_EQ(p->PanelSaisieEffectifParDefaut->Text(), "25");
  struct Cas {
    std::string texte;
    Integer attendu;
  };
  // The cases build on each other: "1 200" stores 1200, the blanks and "3a" leave that 1200 and
  // put it back in the field, then "30" replaces it.
  const std::vector<Cas> cas = {{"1 200", 1200}, {"   ", 1200}, {"3a", 1200}, {"30", 30}};
  for (const Cas& c : cas) {
    p->EffectifSaisi(c.texte);
    EXPECT_EQ(ParametresUtilisateur()->Valeurs().EffectifClasseParDefaut, c.attendu) << c.texte;
    EXPECT_EQ(p->PanelSaisieEffectifParDefaut->Text(), std::to_string(c.attendu)) << c.texte;
  }
  // The mode changes after p was built, so p must refuse at entry time; q, built in this mode,
  // starts disabled.
  ModeTravail = 2;
  EXPECT_FALSE(p->EffectifSaisi("12"));
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().EffectifClasseParDefaut, 30);
  auto* q = Page();
  EXPECT_FALSE(q->PanelSaisieEffectifParDefaut->Enabled());
  EXPECT_FALSE(q->LabelEffectifClasses->Enabled());
}

TEST_F(PageClasses, PartNamesStoredOnlyOnAChange) {
  auto* p = Page();
  EXPECT_TRUE(p->RBDiplomeNom->Checked());
  struct Cas {
    TQSSkinRadioButton* bouton;
    std::string onglet;
    Byte diplome, partition;
    Integer actualisations;
  };
  // Order matters, as the last column is a running total: 0, 1, still 1 on the other tab, then 2.
  const std::vector<Cas> cas = {
      {p->RBDiplomeNom, "CLASSES", 1, 0, 0},          // already ticked: nothing
      {p->RBDiplomePartitionNom, "CLASSES", 1, 1, 1},
      {p->RBNom, "MATIERES", 0, 0, 1},               // another tab: stored, not refreshed
      {p->RBDiplomeNom, "CLASSES", 1, 0, 2},
  };
  for (const Cas& c : cas) {
    onglet_ = c.onglet;
    ParametresUtilisateur()->MarquerModifie(false);
    // A ticked button has no change to make, so its handler is called directly to show that an
    // unchanged name refreshes nothing.
    if (c.bouton->Checked())
      c.bouton->OnClick(c.bouton);
    else
      c.bouton->SetChecked(true);
    const auto& n = ParametresUtilisateur()->Valeurs().NommageClasses;
    EXPECT_EQ(n[0], c.diplome) << c.bouton->Caption();
    EXPECT_EQ(n[1], c.partition) << c.bouton->Caption();
    EXPECT_EQ(liste_.actualisations, c.actualisations) << c.bouton->Caption();
  }
  auto* q = Page();
  EXPECT_TRUE(q->RBDiplomeNom->Checked());
}

TEST_F(PageClasses, OccupationOptionsRefreshTheClassesList) {
  // Starts at 1 so that ticking the partial option is a real change, to 0.
  ParametresUtilisateur()->ModifierModeCalculOccupation(1);
  auto* p = Page();
  p->RadioBtnOccupationPartielle->SetChecked(true);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().ModeCalculOccupation, 0);
  // The tab is still "MATIERES", so the option is stored without setting the list up again.
  EXPECT_EQ(liste_.initialisations, 0);
  onglet_ = "CLASSES";
  p->RadioBtnOccupationTotale->SetChecked(true);
  EXPECT_EQ(liste_.initialisations, 1);
  const bool nonPlaces = ParametresUtilisateur()->Valeurs().OccupationCompterCoursNonPlaces;
  // The box is flipped silently, then its handler run once, so the count rises by exactly one,
  // from 1 to 2.
  p->CheckBoxOccupationCoursNonPlaces->SetCheckedSansNotification(!nonPlaces);
  p->CheckBoxOccupationCoursNonPlaces->OnClick(p->CheckBoxOccupationCoursNonPlaces);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().OccupationCompterCoursNonPlaces, !nonPlaces);
  EXPECT_EQ(liste_.initialisations, 2);
}

}  // namespace ficheparametreslisteclassestest
