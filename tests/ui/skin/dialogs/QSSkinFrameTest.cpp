/*
 * Checks when a frame takes over skin data and how it reports its own life. A small frame with one
 * edit box is built through the creation functions, then parented, reskinned, hidden or freed,
 * while handlers record the number and moment of its notifications.
 */
#include "ui/skin/dialogs/QSSkinFrame.h"

#include <gtest/gtest.h>

#include "platform/qt/Forms.h"
#include "ui/skin/QSSkinPanel.h"

namespace {

class TCadreSkine : public TQSSkinFrame {
  Q_CLASS(TCadreSkine, TQSSkinFrame)
 public:
  explicit TCadreSkine(TComponent* owner = nullptr) : TQSSkinFrame(owner) {}
  TEdit* Saisie = nullptr;

 protected:
  bool Construire() override {
    Saisie = new TEdit(this);
    Saisie->SetParent(this);
    SetBounds(0, 0, 200, 60);
    return true;
  }
};

}  // namespace

TEST(QSSkinFrame, PutOnASkinnedPanelItTakesItsData) {
  // Declared before the form so that they are destroyed after it, as the frame hands back pointers
  // to them.
  TQSbsSkinData azur, souris;
  azur.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  souris.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursSouris));
  TForm f;
  auto* p = new TQSSkinPanel(&f);
  p->SetParent(&f);
  p->SetQSSkinData(&azur);
  auto* c = TQSCustomFrame::Creer<TCadreSkine>(&f);
  std::vector<TObject*> recues;
  c->OnPostInitSkinData = [&](TObject* d) { recues.push_back(d); };
  EXPECT_EQ(c->GetQSSkinData(), nullptr);
  c->SetParent(p);
  EXPECT_EQ(c->GetQSSkinData(), &azur);
  EXPECT_EQ(c->Color(), azur.SkinJeuxCouleurs().Couleurs[0]);
  ASSERT_EQ(recues.size(), 1u);
  EXPECT_EQ(recues[0], &azur);
  c->SetQSSkinData(&souris);
  c->SetQSSkinData(&azur);
  // One call from SetParent and one from each SetQSSkinData.
  EXPECT_EQ(recues.size(), 3u);
  EXPECT_EQ(c->Color(), azur.SkinJeuxCouleurs().Couleurs[0]);
}

TEST(QSSkinFrame, EventsOfItsLife) {
  TQSbsSkinData azur;
  azur.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  auto* c = TQSSkinFrame::CreerAvecSkin<TCadreSkine>(nullptr, &azur);
  EXPECT_EQ(c->GetQSSkinData(), &azur);
  EXPECT_EQ(c->Width(), 200);
  bool saisieVivante = false;
  // The handler must run before the children are torn down, while the edit box still hangs on the
  // frame.
  c->OnDestroy = [&] { saisieVivante = c->Saisie && c->Saisie->Parent() == c; };
  c->Free();
  EXPECT_TRUE(saisieVivante);
}

TEST(QSSkinFrame, ShowingAndHidingAreTold) {
  TForm f;
  auto* c = TQSCustomFrame::Creer<TCadreSkine>(&f);
  int changements = 0;
  c->OnShowingChanged = [&] { ++changements; };
  f.Show();
  // The form is already showing, so parenting alone makes the frame show and counts as the first
  // change.
  c->SetParent(&f);
  EXPECT_EQ(changements, 1);
  c->SetVisible(false);
  EXPECT_EQ(changements, 2);
  c->SetVisible(true);
  EXPECT_EQ(changements, 3);
  f.Hide();
}
