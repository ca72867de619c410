// The plain kinds: each line's control of its class, placed at its bounds
// with the kind's standard height, its Option read as the kind says; a line
// without a size keeping the control's own bounds where the kind says so;
// the widget layer's group box placing its lines below its caption, the
// unskinned one from its top edge.
#include "ui/skin/GenresSimples.h"

#include <gtest/gtest.h>

#include "platform/qt/ComCtrls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Spin.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinMemoScrollBars.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"

namespace {

// The form is declared first, so it exists before controles takes its address and is destroyed
// after it. Each test gets its own pair, which lets the tables reuse names such as "Case" and
// "Bouton".
struct GenresSimples : ::testing::Test {
  TForm fiche;
  TControlesNommes controles{&fiche};
  void SetUp() override { fiche.SetBounds(0, 0, 800, 600); }
  template <class T>
  T* Controle(const char* nom) {
    // c starts at null, so a name that Lier leaves unbound comes back as null, which ExpectBounds
    // reports. The caller's T must be the class that the line's kind creates.
    T* c = nullptr;
    controles.Lier(c, nom);
    return c;
  }
};

// The assertion leaves only this helper, so a missing control is reported without being read and
// the test goes on to its next check.
void ExpectBounds(const TControl* c, Integer x, Integer y, Integer l, Integer h) {
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->Left(), x);
  EXPECT_EQ(c->Top(), y);
  EXPECT_EQ(c->Width(), l);
  EXPECT_EQ(c->Height(), h);
}

TEST_F(GenresSimples, EachLineItsControlAtItsBoundsWithItsOption) {
  // A line gives kind, name, parent (null for the form), left, top and width, then optionally
  // height, two pointers and Option. "ComboDessine" writes a height of 0 only to reach its Option.
  const TDescriptionControle table[] = {
      {kBoutonSimple, "Bouton", nullptr, 10, 10, 80},
      {kCaseSimple, "Case", nullptr, 10, 40, 120},
      {kCaseNative, "CaseNative", nullptr, 140, 40, 120},
      {kComboSimple, "Combo", nullptr, 10, 70, 150},
      {kComboSimple, "ComboDessine", nullptr, 170, 70, 150, 0, nullptr, nullptr, csOwnerDrawFixed},
      {kComboSimple, "ComboListe", nullptr, 330, 70, 150, 21, nullptr, nullptr, csDropDownList},
      {kRadioSimple, "Radio", nullptr, 10, 100, 100},
      {kRadioSansSkin, "RadioSansSkin", nullptr, 120, 100, 100, 0, nullptr, nullptr, 4},
      {kSaisieNumerique, "Nombre", nullptr, 10, 130, 60},
      {kSaisieDate, "Date", nullptr, 80, 130, 110, 21},
      {kMemoDefilant, "MemoDefilant", nullptr, 10, 160, 200, 60},
      {kObjetDomaine, "Domaine", nullptr, 220, 160, 300, 60},
      {kDefilementSimple, "Defilement", nullptr, 10, 230, 100, 100},
      {kDefilementSimple, "DefilementSansBord", nullptr, 120, 230, 100, 100, nullptr, nullptr, 1},
      {kPanneauNu, "Panneau", nullptr, 230, 230, 100, 100},
  };
  controles.Construire(table);
  // Given no height, each kind's standard one (the unskinned check box and
  // radio button then size themselves to their caption).
  ExpectBounds(Controle<TButton>("Bouton"), 10, 10, 80, 24);
  EXPECT_EQ(Controle<TQSCheckBox>("Case")->Left(), 10);
  EXPECT_EQ(Controle<TQSCheckBox>("Case")->Top(), 40);
  ExpectBounds(Controle<TCheckBox>("CaseNative"), 140, 40, 120, 20);
  // The two combos show where a height comes from: "Combo" gives none and gets the kind's 22,
  // while "ComboListe" gives 21 and keeps it.
  ExpectBounds(Controle<TComboBox>("Combo"), 10, 70, 150, 22);
  ExpectBounds(Controle<TComboBox>("ComboListe"), 330, 70, 150, 21);
  ExpectBounds(Controle<TRadioButton>("Radio"), 10, 100, 100, 20);
  EXPECT_EQ(Controle<TQSRadioButton>("RadioSansSkin")->Left(), 120);
  EXPECT_EQ(Controle<TQSRadioButton>("RadioSansSkin")->Top(), 100);
  ExpectBounds(Controle<TSpinEdit>("Nombre"), 10, 130, 60, 22);
  ExpectBounds(Controle<TQSbsSkinDateEdit>("Date"), 80, 130, 110, 21);
  ExpectBounds(Controle<TQSSkinMemoScrollBars>("MemoDefilant"), 10, 160, 200, 60);
  ExpectBounds(Controle<TQSSkinObjetDomaine>("Domaine"), 220, 160, 300, 60);
  // The combo's style, the radio button's group, the scroll box's border.
  EXPECT_EQ(Controle<TComboBox>("Combo")->Style(), csDropDown);
  EXPECT_EQ(Controle<TComboBox>("ComboDessine")->Style(), csOwnerDrawFixed);
  EXPECT_EQ(Controle<TComboBox>("ComboListe")->Style(), csDropDownList);
  // The same Option field is a style for a combo, a group number here, and for a scroll box a
  // border switch: 0 keeps bsSingle, 1 gives bsNone.
  EXPECT_EQ(Controle<TQSRadioButton>("RadioSansSkin")->GroupeIndex, 4);
  EXPECT_EQ(Controle<TScrollBox>("Defilement")->BorderStyle, bsSingle);
  EXPECT_EQ(Controle<TScrollBox>("DefilementSansBord")->BorderStyle, bsNone);
  auto* panneau = Controle<TPanel>("Panneau");
  EXPECT_EQ(panneau->BevelOuter(), bvNone);
  EXPECT_TRUE(panneau->ParentColor());
  // The panel must show no text even though its line names it "Panneau".
  EXPECT_EQ(panneau->Caption(), "");
}

TEST_F(GenresSimples, ALineWithoutASizeKeepsItsControlsBoundsWhereItsKindSays) {
  // These lines stop after the top, so width and height are both left out.
  const TDescriptionControle table[] = {
      {kCaseSimple, "Case", nullptr, 10, 10},
      {kGroupeSimple, "Groupe", nullptr, 10, 40},
      {kBoutonSimple, "Bouton", nullptr, 10, 200},
      {kGroupeSansSkin, "GroupeSansSkin", nullptr, 300, 40},
      {kCaseNative, "CaseNative", nullptr, 300, 200},
  };
  controles.Construire(table);
  // A check box built on its own supplies the expected size, which therefore isn't written as
  // numbers that would depend on the caption's measure.
  const TQSCheckBox seule;
  ExpectBounds(Controle<TQSCheckBox>("Case"), 0, 0, seule.Width(), seule.Height());
  // The position is dropped along with the size: the line says 10, 40 and the box stays at 0, 0
  // with its own 185 x 105.
  ExpectBounds(Controle<TGroupBox>("Groupe"), 0, 0, 185, 105);
  ExpectBounds(Controle<TButton>("Bouton"), 0, 0, 75, 25);
  // These are always at the line's bounds.
  ExpectBounds(Controle<TQSGroupBox>("GroupeSansSkin"), 300, 40, 0, 0);
  // Here the missing width stays 0 while the height still becomes the kind's 20.
  ExpectBounds(Controle<TCheckBox>("CaseNative"), 300, 200, 0, 20);
}

TEST_F(GenresSimples, TheLayersGroupBoxPlacesItsLinesBelowItsCaption) {
  // With alClient a panel fills the area its parent leaves to children, so its Top tells where
  // that area starts, and the zero sizes don't matter.
  const TDescriptionControle table[] = {
      {kGroupeSimple, "Groupe", nullptr, 10, 10, 200, 100},
      {kPanneauNu, "DansGroupe", "Groupe", 0, 0, 0, 0, nullptr, nullptr, 0, alClient},
      {kGroupeSansSkin, "GroupeSansSkin", nullptr, 220, 10, 200, 100},
      {kPanneauNu, "DansGroupeSansSkin", "GroupeSansSkin", 0, 0, 0, 0, nullptr, nullptr, 0, alClient},
  };
  controles.Construire(table);
  // Only the sign is checked, as the exact offset is the group box's own affair.
  EXPECT_GT(controles.Controle("DansGroupe")->Top(), 0);
  EXPECT_EQ(controles.Controle("DansGroupeSansSkin")->Top(), 0);
}

}  // namespace
