/*
 * Checks how skinned panels obtain their colours, when they raise resize events and how far
 * disabling them reaches. Skin data comes down the chain of parents, so the tests move panels
 * between forms and read the colour after each move. The event tests count handler calls around a
 * change of bounds or of enabled state.
 */
#include "ui/skin/QSSkinPanel.h"

#include <gtest/gtest.h>

#include "platform/qt/Forms.h"
#include "ui/skin/SkinForm.h"

namespace {

std::unique_ptr<TQSbsSkinData> Azur() {
  auto d = std::make_unique<TQSbsSkinData>();
  d->SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  return d;
}

}  // namespace

TEST(QSSkinPanel, APanelPutOnASkinnedFormTakesItsColours) {
  auto donnees = Azur();
  auto* f = NewForm<TQSSkinForm>();
  f->SetQSSkinData(donnees.get());
  auto* p = new TQSSkinPanel(f);
  TQSbsSkinData* recues = nullptr;
  // The sender here is the skin data and not the panel, hence the cast to TQSbsSkinData.
  p->OnPostInitSkinData = [&](TObject* s) { recues = dynamic_cast<TQSbsSkinData*>(s); };
  p->SetParent(f);
  EXPECT_EQ(p->GetQSSkinData(), donnees.get());
  EXPECT_EQ(p->Color(), donnees->SkinJeuxCouleurs().Couleurs[0]);
  EXPECT_EQ(recues, donnees.get());
  // Under a plain panel first: the first erase finds the form's data.
  auto* plat = new TPanel(f);
  plat->SetParent(f);
  auto* dessous = new TQSSkinPanel(f);
  auto* sansForme = new TQSSkinPanelArrondi(f);
  TForm autre;
  dessous->SetParent(&autre);
  sansForme->SetParent(&autre);
  // Both panels are owned by the skinned form but sit on a plain one: the data is looked up
  // through the parent, so the owner's skin does not count.
  EXPECT_EQ(dessous->GetQSSkinData(), nullptr);
  dessous->SetParent(plat);
  sansForme->SetParent(plat);
  EXPECT_EQ(dessous->Color(), donnees->SkinJeuxCouleurs().Couleurs[0]);
  EXPECT_EQ(sansForme->Color(), donnees->SkinJeuxCouleurs().Couleurs[0]);
  EXPECT_EQ(sansForme->Arrondi()->CouleurBordure()->Couleur(true), donnees->SkinJeuxCouleurs().Couleurs[5]);
  f->Free();
}

TEST(QSSkinPanel, ResizeEventsOutsideLoadingOnly) {
  TForm f;
  auto* p = new TQSSkinPanel(&f);
  p->SetParent(&f);
  int avant = 0, apres = 0;
  p->OnPreResize = [&](TObject*) { ++avant; };
  p->OnPostResize = [&](TObject*) { ++apres; };
  // Bounds set between BeginLoading and EndLoading raise neither event; the next change, to 150 by
  // 60, raises one of each.
  p->BeginLoading();
  p->SetBounds(0, 0, 120, 40);
  p->EndLoading();
  EXPECT_EQ(avant, 0);
  EXPECT_EQ(apres, 0);
  p->SetBounds(0, 0, 150, 60);
  EXPECT_EQ(avant, 1);
  EXPECT_EQ(apres, 1);
}

TEST(QSSkinPanel, DisablingPassesDownOnlyWithGestionActivation) {
  TForm f;
  auto* p = new TQSSkinPanel(&f);
  p->SetParent(&f);
  auto* enfant = new TEdit(&f);
  enfant->SetParent(p);
  p->SetEnabled(false);
  EXPECT_TRUE(enfant->Enabled());
  // The panel is enabled again before the switch is turned on, so that panel and child both start
  // the second half enabled.
  p->SetEnabled(true);
  p->GestionActivation = true;
  int activations = 0;
  p->SetSurActivation([&](TObject*) { ++activations; });
  p->SetEnabled(false);
  EXPECT_FALSE(enfant->Enabled());
  p->SetEnabled(true);
  EXPECT_TRUE(enfant->Enabled());
  // Disabling and enabling again calls the handler once in total, not once per change.
  EXPECT_EQ(activations, 1);
}
