// A form built from its table: each kind's control, named and filed, in
// its parent, placed and captioned; the lines aligned to a side stacking in
// table order; lines kept by their conditions; the lines without a name,
// or without a parent; a kind defined outside the library; and the view
// bound to the lines, copied onto the controls once its rules wrote it.
#include "ui/skin/DescriptionFormulaire.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "framework/Traduction.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/dialogs/QSRadioButton.h"

namespace description_formulaire_test {

struct TVueBase {
  TEtatControle CaseDate;
};
struct TVue : TVueBase {
  TEtatControle GroupeOptions, CaseSemaines, RadioA, RadioB, LibelleNombre;
};
struct TAutreVue {
  TEtatControle CaseDate;
};

// A kind of a higher layer: a panel holding a button named after it.
TControl* CreerPanneauBouton(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  auto* p = new TPanel(f.Proprietaire());
  p->SetParent(parent);
  p->SetBounds(d.X, d.Y, d.L, d.H);
  f.Nommer(d.Nom, p);
  auto* b = new TQSbsSkinButton(f.Proprietaire());
  b->SetParent(p);
  b->SetBounds(0, 0, d.L, d.H);
  f.Nommer(std::string(d.Nom.Texte) + "Bouton", b);
  return p;
}
const TGenreControle PanneauBouton{&CreerPanneauBouton};

constexpr Cardinal kSiOptions = 1, kSiAutre = 2;

const TDescriptionControle kTable[] = {
    {kGroupe, Q_LIE(TVue, GroupeOptions), nullptr, 4, 4, 300, 120, "CleOptions"},
    {kCase, Q_LIE(TVue, CaseDate), "GroupeOptions", 10, 0, 120, 0, "CleDate"},
    {kCase, Q_LIE(TVue, CaseSemaines), "GroupeOptions", 10, 20, 120, 0, nullptr, "Semaines"},
    {kRadio, Q_LIE(TVue, RadioA), "GroupeOptions", 10, 40, 100, 17, nullptr, "A", 3},
    {kRadio, Q_LIE(TVue, RadioB), "GroupeOptions", 120, 40, 100, 17, nullptr, "B", 3},
    {kLibelle, Q_LIE(TVue, LibelleNombre), "GroupeOptions", 10, 62, 150, 0, "CleNombre", " :"},
    {kCombo, "ComboNombre", "GroupeOptions", 170, 60, 60, 0, nullptr, nullptr, 0, alNone, kSiOptions},
    {kCombo, "ComboAutre", "GroupeOptions", 170, 60, 60, 0, nullptr, nullptr, 0, alNone, kSiAutre},
    // Stacked at the top and the bottom of a panel in their order.
    {kPanneau, SansNom("Pile"), nullptr, 320, 4, 200, 200, nullptr, nullptr, 3},
    {kPanneau, "Haut1", "Pile", 0, 0, 0, 30, nullptr, nullptr, 1, alTop},
    {kPanneau, "Haut2", "Pile", 0, 0, 0, 40, nullptr, nullptr, 1, alTop},
    {kPanneau, "Bas1", "Pile", 0, 0, 0, 20, nullptr, nullptr, 1, alBottom},
    {kPanneau, "Bas2", "Pile", 0, 0, 0, 25, nullptr, nullptr, 1, alBottom},
    {kLibelle, "LibelleFixe", "Haut1", 4, 4, 90, 0, nullptr, "Un texte bien plus long que sa place", 3},
    {kLibelle, "LibelleLibre", "Haut2", 4, 4, 0, 0, nullptr, "Court", 1},
    {kSaisieSkin, "Saisie", "Haut2", 100, 4, 50, 17, nullptr, "12,5", 6},
    {kBouton, "Bouton", "Bas1", 0, 0, 75, 0, nullptr, "OK"},
    {kPages, "Pages", nullptr, 4, 210, 300, 100},
    {kOnglet, "Onglet1", "Pages", 0, 0, 0, 0, nullptr, "Un"},
    {kOnglet, "OngletSeul", kSansParent, 0, 0, 0, 0, nullptr, "Deux"},
    {&PanneauBouton, "Rangee", nullptr, 320, 210, 100, 26},
};

struct DescriptionFormulaire : ::testing::Test {
  testsupport::HookGuard textes{TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; }};
  TForm fiche;
  TControlesNommes controles{&fiche};
  TVue vue;
  std::vector<TEtatControle*> clics;
  void SetUp() override {
    fiche.SetBounds(0, 0, 640, 400);
    controles.SurCase = [this](TQSSkinCheckBox* c, const TLienVue& lien) {
      TEtatControle* k = lien.Dans(vue);
      c->OnClick = [this, k](TObject*) { clics.push_back(k); };
    };
    controles.Construire(kTable, kSiOptions);
  }
  template <class T>
  T* Controle(const char* nom) {
    T* c = nullptr;
    controles.Lier(c, nom);
    return c;
  }
};

}  // namespace description_formulaire_test

using description_formulaire_test::DescriptionFormulaire;
using description_formulaire_test::TAutreVue;
using description_formulaire_test::TVue;

TEST_F(DescriptionFormulaire, EachLineBuiltNamedPlacedAndCaptioned) {
  auto* groupe = Controle<TQSSkinGroupBox>("GroupeOptions");
  ASSERT_NE(groupe, nullptr);
  EXPECT_EQ(groupe->Name(), "GroupeOptions");
  EXPECT_EQ(groupe->Parent(), &fiche);
  EXPECT_EQ(groupe->Owner(), &fiche);
  EXPECT_EQ(groupe->Caption(), " <CleOptions> ");  // a group's caption between blanks
  auto* date = Controle<TQSSkinCheckBox>("CaseDate");
  ASSERT_NE(date, nullptr);
  EXPECT_EQ(date->Parent(), groupe);
  EXPECT_EQ(date->Caption(), "<CleDate>");
  EXPECT_EQ(Controle<TQSSkinCheckBox>("CaseSemaines")->Caption(), "Semaines");  // a text without a key
  auto* a = Controle<TQSSkinRadioButton>("RadioA");
  EXPECT_EQ(a->GroupeIndex, 3);
  EXPECT_EQ(Controle<TLabel>("LibelleNombre")->Caption(), "<CleNombre> :");
  // The line's height wins over the kind's.
  EXPECT_EQ(Controle<TQSbsSkinEdit>("Saisie")->Height(), 17);
  EXPECT_EQ(Controle<TQSbsSkinEdit>("Saisie")->MaxLength(), 6);
  EXPECT_EQ(Controle<TQSbsSkinEdit>("Saisie")->Text(), "12,5");
  EXPECT_EQ(Controle<TQSbsSkinComboBox>("ComboNombre")->Height(), 20);
  EXPECT_EQ(Controle<TQSbsSkinButton>("Bouton")->Height(), 25);
  // Only the lines whose conditions hold.
  EXPECT_TRUE(controles.Contient("ComboNombre"));
  EXPECT_FALSE(controles.Contient("ComboAutre"));
  // A line left out answers no control; an unknown name is refused, as a
  // control of another type than asked.
  EXPECT_EQ(controles.Controle("ComboAutre"), nullptr);
  TQSbsSkinComboBox* autre = Controle<TQSbsSkinComboBox>("ComboNombre");
  controles.Lier(autre, "ComboAutre");
  EXPECT_EQ(autre, nullptr);
  EXPECT_THROW(controles.Controle("ComboInconnu"), std::logic_error);
  TQSbsSkinButton* pasUnBouton = nullptr;
  EXPECT_THROW(controles.Lier(pasUnBouton, "ComboNombre"), std::logic_error);
  EXPECT_THROW(controles.Lier(pasUnBouton, "BoutonInconnu"), std::logic_error);
  // A tab of its page control, another made for the code to attach.
  auto* pages = Controle<TQSbsSkinPageControl>("Pages");
  EXPECT_EQ(pages->PageCount(), 1);
  EXPECT_EQ(Controle<TQSbsSkinTabSheet>("OngletSeul")->Parent(), nullptr);
  // A kind defined outside the library.
  EXPECT_EQ(controles.Controle("RangeeBouton")->Parent(), controles.Controle("Rangee"));
}

TEST_F(DescriptionFormulaire, LinesWithoutANameAndLabelsKeptWide) {
  TControl* pile = controles.Controle("Pile");
  ASSERT_NE(pile, nullptr);
  EXPECT_EQ(pile->Name(), "");  // filed, not named
  EXPECT_EQ(fiche.FindComponent("Pile"), nullptr);
  EXPECT_EQ(controles.Controle("Haut1")->Parent(), pile);
  // A label kept wide is as high as its caption; a free one as wide too.
  auto* fixe = Controle<TLabel>("LibelleFixe");
  EXPECT_EQ(fixe->Width(), 90);
  EXPECT_FALSE(fixe->AutoSize());
  auto* libre = Controle<TLabel>("LibelleLibre");
  EXPECT_TRUE(libre->AutoSize());
  EXPECT_EQ(libre->Left(), 4);
  EXPECT_EQ(libre->Height(), fixe->Height());
  EXPECT_LT(libre->Width(), fixe->Width());
}

TEST_F(DescriptionFormulaire, AlignedLinesStackInTableOrder) {
  TControl* h1 = controles.Controle("Haut1");
  TControl* h2 = controles.Controle("Haut2");
  TControl* b1 = controles.Controle("Bas1");
  TControl* b2 = controles.Controle("Bas2");
  const Integer haut = controles.Controle("Pile")->ClientHeight();
  EXPECT_EQ(h1->Top(), 0);
  EXPECT_EQ(h2->Top(), 30);
  EXPECT_EQ(b1->Top() + b1->Height(), haut);
  EXPECT_EQ(b2->Top() + b2->Height(), b1->Top());
}

TEST_F(DescriptionFormulaire, TheViewReachesTheControlsItsRulesWrote) {
  auto* date = Controle<TQSSkinCheckBox>("CaseDate");
  auto* groupe = controles.Controle("GroupeOptions");
  // Nothing written yet: the controls keep what the code set.
  date->SetEnabled(false);
  controles.Appliquer(vue);
  EXPECT_FALSE(date->Enabled());
  // The base view's member, ticked without its handler.
  vue.CaseDate.Coche = true;
  vue.GroupeOptions.Legende = "Options";
  vue.RadioB.Coche = true;
  controles.Appliquer(vue);
  EXPECT_TRUE(date->Checked());
  EXPECT_TRUE(date->Enabled());
  EXPECT_TRUE(clics.empty());
  EXPECT_EQ(groupe->Caption(), "Options");
  EXPECT_TRUE(Controle<TQSSkinRadioButton>("RadioB")->Checked());
  // A click tells the member it came from.
  date->SetChecked(false);
  ASSERT_EQ(clics.size(), 1u);
  EXPECT_EQ(clics[0], &vue.CaseDate);
  // The control bound to a member, none for another view's.
  EXPECT_EQ(controles.ControleLie(vue, vue.RadioA), controles.Controle("RadioA"));
  TAutreVue autre;
  autre.CaseDate.Visible = false;
  controles.Appliquer(autre);
  EXPECT_TRUE(date->Visible());
  EXPECT_EQ(controles.ControleLie(autre, autre.CaseDate), nullptr);
}

// Built as a form built by hand was: each control owned by its parent, a
// line without a parent by the form; a kind of another library the same.
TEST(DescriptionFormulaireParParent, EachControlOwnedByItsParent) {
  TForm fiche;
  TControlesNommes controles{&fiche, TControlesNommes::TPropriete::Parent};
  const TDescriptionControle table[] = {
      {kGroupe, "Groupe", nullptr, 4, 4, 300, 120},
      {kLibelle, "Libelle", "Groupe", 10, 20, 0, 0, nullptr, "Nom :"},
      {kCase, "Case", "Groupe", 10, 40, 120},
      {kPanneau, "Panneau", "Groupe", 10, 60, 100, 30},
      {kBouton, "Bouton", "Panneau", 0, 0, 75},
      {kOnglet, "Onglet", kSansParent},
  };
  controles.Construire(table);
  TControl* groupe = controles.Controle("Groupe");
  EXPECT_EQ(groupe->Owner(), &fiche);
  EXPECT_EQ(controles.Controle("Libelle")->Owner(), groupe);
  EXPECT_EQ(controles.Controle("Case")->Owner(), groupe);
  EXPECT_EQ(controles.Controle("Bouton")->Owner(), controles.Controle("Panneau"));
  EXPECT_EQ(controles.Controle("Onglet")->Owner(), &fiche);
  // The form finds only its own by name.
  EXPECT_EQ(fiche.FindComponent("Libelle"), nullptr);
  EXPECT_EQ(static_cast<TComponent*>(groupe)->FindComponent("Libelle"), controles.Controle("Libelle"));
  // A kind of another library made through PlacerControle.
  const TDescriptionControle dessin{kDessin, "Dessin", "Groupe", 1, 2, 30, 0};
  auto* image = PlacerControle<TPaintBox>(controles, dessin, static_cast<TWinControl*>(groupe), 18);
  EXPECT_EQ(image->Owner(), groupe);
  EXPECT_EQ(image->Height(), 18);
  EXPECT_EQ(controles.Controle("Dessin"), image);
}

// A password entry, as any entry of its length and height.
TEST(DescriptionFormulaireParParent, APasswordEntryAsAnyEntry) {
  TForm fiche;
  TControlesNommes controles{&fiche, TControlesNommes::TPropriete::Parent};
  const TDescriptionControle table[] = {
      {kPanneau, "Cadre", nullptr, 0, 0, 300, 100, nullptr, nullptr, 1},
      {kSaisieMotDePasse, "MotDePasse", "Cadre", 120, 70, 80, 0, nullptr, nullptr, 8},
  };
  controles.Construire(table);
  TQSbsSkinPasswordEdit* motDePasse = nullptr;
  controles.Lier(motDePasse, "MotDePasse");
  ASSERT_NE(motDePasse, nullptr);
  EXPECT_EQ(motDePasse->Owner(), controles.Controle("Cadre"));
  EXPECT_EQ(motDePasse->MaxLength(), 8);
  EXPECT_EQ(motDePasse->Height(), 20);
}

// The form's own line: its bounds and caption, filed without its name.
TEST(DescriptionFormulaireFiche, TheFormsOwnLine) {
  testsupport::HookGuard textes{TexteDeCleHook, [](const std::string& cle, Integer) { return "<" + cle + ">"; }};
  TForm fiche;
  fiche.SetName("MaFiche");
  TControlesNommes controles{&fiche};
  const TDescriptionControle table[] = {
      {kFiche, "Fiche", nullptr, 0, 0, 420, 260, "CleTitre"},
      {kPanneau, "Cadre", "Fiche", 4, 4, 300, 100},
  };
  controles.Construire(table);
  EXPECT_EQ(fiche.BoundsRect(), Bounds(0, 0, 420, 260));
  EXPECT_EQ(fiche.Caption(), "<CleTitre>");
  EXPECT_EQ(fiche.Name(), "MaFiche");
  EXPECT_EQ(controles.Controle("Fiche"), &fiche);
  EXPECT_EQ(controles.Controle("Cadre")->Parent(), &fiche);
}

namespace description_formulaire_test {

// A form whose lines fill its members, one of them in a base form.
struct TFicheBase : TForm {
  TQSSkinGroupBox* GroupeOptions = nullptr;
};
struct TFicheMembres : TFicheBase {
  TQSSkinCheckBox* CaseDate = nullptr;
  TQSbsSkinButton* boutonOk_ = nullptr;
  TPanel* Pile = nullptr;
  TQSbsSkinButton* PasUneCase = nullptr;
};
struct TVueMembres {
  TEtatControle CaseDate;
};

}  // namespace description_formulaire_test

using description_formulaire_test::TFicheBase;
using description_formulaire_test::TFicheMembres;
using description_formulaire_test::TVueMembres;

// Each line bound to a member of the form fills it with its control, named
// as the member (or as the line says), the view's binding beside it.
TEST(DescriptionFormulaireMembres, EachLineFillsItsMember) {
  TFicheMembres fiche;
  TControlesNommes controles{&fiche};
  const TDescriptionControle table[] = {
      {kGroupe, Q_MEMBRE(TFicheBase, GroupeOptions), nullptr, 4, 4, 300, 120},
      {kCase, Q_LIE_MEMBRE(TVueMembres, TFicheMembres, CaseDate), "GroupeOptions", 10, 20, 120},
      {kBouton, Q_MEMBRE_NOMME(TFicheMembres, boutonOk_, "Ok"), "GroupeOptions", 10, 50, 75},
      {kPanneau, SansNom(Q_MEMBRE(TFicheMembres, Pile)), nullptr, 320, 4, 200, 200},
  };
  controles.Construire(table);
  ASSERT_NE(fiche.GroupeOptions, nullptr);
  EXPECT_EQ(fiche.GroupeOptions->Name(), "GroupeOptions");
  ASSERT_NE(fiche.CaseDate, nullptr);
  EXPECT_EQ(fiche.CaseDate->Parent(), fiche.GroupeOptions);
  ASSERT_NE(fiche.boutonOk_, nullptr);
  EXPECT_EQ(fiche.boutonOk_->Name(), "Ok");
  EXPECT_EQ(controles.Controle("Ok"), fiche.boutonOk_);
  // Filed and stored without taking its name.
  ASSERT_NE(fiche.Pile, nullptr);
  EXPECT_EQ(fiche.Pile->Name(), "");
  TVueMembres vue;
  vue.CaseDate.Coche = true;
  controles.Appliquer(vue);
  EXPECT_TRUE(fiche.CaseDate->Checked());
}

// A member of another control type, or of a form that owns none of the
// walk's controls, stops the walk at its line.
TEST(DescriptionFormulaireMembres, AMemberOfAnotherTypeIsRefused) {
  TFicheMembres fiche;
  TControlesNommes controles{&fiche};
  const TDescriptionControle autreType[] = {{kCase, Q_MEMBRE(TFicheMembres, PasUneCase), nullptr, 0, 0, 80}};
  EXPECT_THROW(controles.Construire(autreType), std::logic_error);
  EXPECT_EQ(fiche.PasUneCase, nullptr);
  TForm autre;
  TControlesNommes controlesAutre{&autre};
  const TDescriptionControle autreFiche[] = {{kCase, Q_MEMBRE(TFicheMembres, CaseDate), nullptr, 0, 0, 80}};
  EXPECT_THROW(controlesAutre.Construire(autreFiche), std::logic_error);
  // A walk owned by one of the form's panels fills the form's members.
  auto* panneau = new TPanel(&fiche);
  TControlesNommes dansPanneau{panneau};
  dansPanneau.Construire(autreFiche);
  EXPECT_NE(fiche.CaseDate, nullptr);
  EXPECT_EQ(fiche.CaseDate->Owner(), panneau);
}
