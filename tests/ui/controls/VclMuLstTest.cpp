/*
 * Checks that Delete alone reaches the overridable EffacerSelection while Ctrl+Delete does not,
 * and that a list destroys the objects added to its Objets().
 */
#include "ui/controls/VclMuLst.h"

#include <gtest/gtest.h>

#include "platform/qt/Messages.h"

namespace {

class TCompteur : public TObject {
 public:
  explicit TCompteur(int& vivants) : vivants_(vivants) { ++vivants_; }
  ~TCompteur() override { --vivants_; }

 private:
  int& vivants_;
};

class TListeEssai : public TMListe {
 public:
  using TMListe::TMListe;
  using TMListe::KeyDown;
  int effacements = 0;
  void EffacerSelection() override { ++effacements; }
};

}  // namespace

TEST(VclMuLst, DeleteWithoutCtrlClearsTheSelection) {
  TListeEssai l;
  l.Perform(WM_KEYDOWN, VK_DELETE, 0);
  EXPECT_EQ(l.effacements, 1);
  // The key is passed by reference, so it needs a named variable.
  Word touche = VK_DELETE;
  TShiftState ctrl;
  ctrl.Include(ssCtrl);
  l.KeyDown(touche, ctrl);
  EXPECT_EQ(l.effacements, 1);
}

TEST(VclMuLst, FreeingTheListFreesItsObjects) {
  // Declared outside the inner block because the objects' destructors still write to it when the
  // list dies.
  int vivants = 0;
  {
    TMListe l;
    l.Objets()->Add(new TCompteur(vivants));
    l.Objets()->Add(new TCompteur(vivants));
    EXPECT_EQ(vivants, 2);
    l.SetNombreLignes(4);
    EXPECT_EQ(l.NombreLignes(), 4);
  }
  EXPECT_EQ(vivants, 0);
}
