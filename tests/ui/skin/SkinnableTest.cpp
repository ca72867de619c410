#include "ui/skin/Skinnable.h"

#include <gtest/gtest.h>

#include "QtTestSupport.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"

namespace {

// A skinned panel as every skinned control is built: a holder, ISkinnable
// forwarded to it, the parent's data taken at the first erase.
class TPanneauSkinne : public TCustomPanel, public ISkinnable {
  Q_CLASS(TPanneauSkinne, TCustomPanel)
 public:
  explicit TPanneauSkinne(TComponent* owner = nullptr) : TCustomPanel(owner) {}
  Q_INTERFACE_CONTROLE
  Q_SKINNABLE(skin_)
  bool GetInterface(const TGUID& iid, void** obj) override {
    return InterfaceEntry<ISkinnable>(this, iid, obj) || TCustomPanel::GetInterface(iid, obj);
  }
  void Concevoir() { SetComponentState(csDesigning, true); }
  int Appels = 0;
  TJeuxCouleurs Jeu;
  std::unique_ptr<TQSCustomSkinnable> skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) {
    ++Appels;
    Jeu = d->SkinJeuxCouleurs();
  });

 protected:
  void WMEraseBkgnd(TMessage& m) override {
    skin_->InitialiserSkinData();
    TCustomPanel::WMEraseBkgnd(m);
  }
};

template <typename T>
T* Ajouter(TWinControl* parent) {
  auto* c = new T(parent);
  c->SetParent(parent);
  return c;
}

}  // namespace

TEST(Skinnable, AFormHandsItsDataDownToChildrenThatHaveNone) {
  TQSbsSkinData olive, azur;
  olive.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursOlive));
  azur.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  TForm fiche;
  auto* racine = Ajouter<TPanneauSkinne>(&fiche);
  auto* plat = Ajouter<TPanel>(racine);
  auto* petitEnfant = Ajouter<TPanneauSkinne>(plat);  // on a plain panel
  auto* deja = Ajouter<TPanneauSkinne>(racine);
  deja->SetQSSkinData(&azur);
  racine->SetQSSkinData(&olive);
  EXPECT_EQ(petitEnfant->GetQSSkinData(), &olive);
  EXPECT_EQ(petitEnfant->Jeu.Nom, "Olive");
  EXPECT_EQ(deja->GetQSSkinData(), &azur);  // a child with data keeps it
  // The same data again: the callback is not run again.
  racine->SetQSSkinData(&olive);
  EXPECT_EQ(racine->Appels, 1);
  // A new scheme on the data: every holder applies it again.
  olive.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  EXPECT_EQ(racine->Appels, 2);
  EXPECT_EQ(petitEnfant->Jeu.Nom, "Azur");
  // None clears them all, without calling back.
  racine->SetQSSkinData(nullptr);
  EXPECT_EQ(petitEnfant->GetQSSkinData(), nullptr);
  EXPECT_EQ(deja->GetQSSkinData(), nullptr);
  EXPECT_EQ(racine->Appels, 2);
}

TEST(Skinnable, AControlTakesItsAncestorsDataAtItsFirstErase) {
  auto* donnees = new TQSbsSkinData;
  TForm fiche;
  auto* parent = Ajouter<TPanneauSkinne>(&fiche);
  parent->SetQSSkinData(donnees);
  auto* plat = Ajouter<TPanel>(parent);
  auto* tard = Ajouter<TPanneauSkinne>(plat);  // arrives after the data
  EXPECT_FALSE(tard->EstSkine());
  TBitmap b;
  b.SetSize(10, 10);
  tard->Perform(WM_ERASEBKGND, reinterpret_cast<WPARAM>(b.Canvas()));
  EXPECT_EQ(tard->GetQSSkinData(), donnees);
  // Freed data reads as none.
  donnees->Free();
  EXPECT_EQ(tard->GetQSSkinData(), nullptr);
  EXPECT_FALSE(parent->EstSkine());
}

TEST(Skinnable, TheSearchUpTheParentsAndDesignTime) {
  TForm fiche;
  auto* plat = Ajouter<TPanel>(&fiche);
  auto* enfant = Ajouter<TPanneauSkinne>(plat);
  TQSbsSkinData* d = reinterpret_cast<TQSbsSkinData*>(1);
  EXPECT_FALSE(TOutilSkinnable::ChercherSkinDataParent(enfant, d));
  EXPECT_EQ(d, nullptr);
  // A skinnable ancestor without data is passed over...
  auto* sansDonnees = Ajouter<TPanneauSkinne>(&fiche);
  auto* dessous = Ajouter<TPanneauSkinne>(sansDonnees);
  EXPECT_FALSE(TOutilSkinnable::ChercherSkinDataParent(dessous, d));
  // ... unless it is being designed: it counts as skinned.
  sansDonnees->Concevoir();
  EXPECT_TRUE(TOutilSkinnable::ChercherSkinDataParent(dessous, d));
  EXPECT_EQ(d, nullptr);
  TQSbsSkinData propre;
  dessous->SetQSSkinData(&propre);
  EXPECT_TRUE(TOutilSkinnable::ChercherSkinData(dessous, d));
  EXPECT_EQ(d, &propre);
}

TEST(Skinnable, TheLayersSkinnedControlsKeepTheirOwnData) {
  TForm fiche;
  auto* c = Ajouter<TbsSkinCustomControl>(&fiche);
  int appels = 0;
  TQSBSCustomSkinnable h(c, [&](TQSbsSkinData*) { ++appels; });
  EXPECT_FALSE(h.EstSkine());
  TQSbsSkinData d;
  h.SetQSSkinData(&d);
  EXPECT_EQ(c->SkinData(), &d);
  EXPECT_EQ(h.GetQSSkinData(), &d);
  EXPECT_EQ(appels, 1);
  h.Detacher(false);
  EXPECT_EQ(c->SkinData(), nullptr);
  EXPECT_EQ(c->FIndex(), -1);
  // Data of another kind cannot be read as the program's.
  TbsSkinData autre;
  c->SetSkinData(&autre);
  EXPECT_THROW(h.GetQSSkinData(), EInvalidCast);
  c->SetSkinData(nullptr);
}

TEST(Skinnable, TextPlacementTruncationAndAmpersands) {
  struct Cas {
    TRect rect;
    Cardinal format;
    Integer largeur;
    TRect attendu;
    Cardinal formatAttendu;
  } cas[] = {
      // A centred text wider than the rectangle: 3 pixels in, left-aligned.
      {{0, 0, 40, 20}, DT_CENTER | DT_VCENTER, 60, {3, 0, 37, 20}, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX},
      // One that fits keeps its centring.
      {{0, 0, 40, 20}, DT_CENTER, 30, {0, 0, 40, 20}, DT_CENTER | DT_SINGLELINE | DT_NOPREFIX},
      // Word-wrapped: no single line; still narrowed when too wide.
      {{0, 0, 40, 20}, DT_CENTER | DT_WORDBREAK, 80, {3, 0, 37, 20}, DT_WORDBREAK | DT_NOPREFIX},
  };
  for (const Cas& c : cas) {
    TRect r = c.rect;
    Cardinal f = c.format;
    TQSEcrireTexte::PlacerTexte(r, f, c.largeur);
    EXPECT_EQ(r, c.attendu);
    EXPECT_EQ(f, c.formatAttendu);
  }
  EXPECT_EQ(TQSEcrireTexte::DoublerEsperluettes("A&B&&"), "A&&B&&&&");

  TCanvas canvas;
  canvas.Font()->SetName("Arial");
  canvas.Font()->SetSize(8);
  std::string t = "Emploi du temps";
  TQSEcrireTexte::TronquerTexte(t, &canvas, "...", canvas.TextWidth(t) + 1);
  EXPECT_EQ(t, "Emploi du temps");  // fits: unchanged, no suffix
  Integer w = canvas.TextWidth("Emploi...");
  TQSEcrireTexte::TronquerTexte(t, &canvas, "...", w + 1);
  EXPECT_EQ(t, "Emploi...");
  t = "Emploi";
  TQSEcrireTexte::TronquerTexte(t, &canvas, "...", canvas.TextWidth("E...") - 1);
  EXPECT_EQ(t, "Emploi");  // not even one character fits: left whole
  TQSEcrireTexte::TronquerTexte(t, &canvas, "...", 0);
  EXPECT_EQ(t, "");
}

TEST(Skinnable, GradientsInEqualBandsAndHatching) {
  auto b = qttest::WhiteBitmap(100, 4);
  TQSDessinerObjet::DegradeCanvas(b->Canvas(), {0, 0, 100, 4}, {clRed, clBlue}, true);
  EXPECT_EQ(b->Canvas()->Pixel(0, 1), clRed);
  TColor fin = b->Canvas()->Pixel(99, 1);  // one band, almost blue at its end
  EXPECT_GT(GetBValue(fin), 240);
  EXPECT_LT(GetRValue(fin), 15);
  TQSDessinerObjet::DegradeCanvas(b->Canvas(), {0, 0, 100, 4}, {clRed, clBlue, clRed}, true);
  EXPECT_EQ(b->Canvas()->Pixel(0, 1), clRed);
  EXPECT_EQ(b->Canvas()->Pixel(50, 1), clBlue);  // the second band starts at the middle
  EXPECT_NE(b->Canvas()->Pixel(49, 1), clBlue);
  EXPECT_EQ(b->Canvas()->Pixel(99, 1) == clRed, false);
  EXPECT_GT(GetRValue(b->Canvas()->Pixel(99, 1)), 240);
  EXPECT_THROW(TQSDessinerObjet::DegradeCanvas(b->Canvas(), {0, 0, 100, 4}, {clBtnFace, clRed}, true), ERangeError);

  auto h = qttest::WhiteBitmap(8, 4);
  h->Canvas()->Brush()->SetColor(clLime);
  TQSDessinerObjet::Hachurer(h.get(), {0, 0, 8, 4}, clBlack, 1, 3);
  const char* attendu[] = {"X.XXX.XX", "XX.XXX.X", "XXX.XXX.", ".XXX.XXX"};
  for (Integer y = 0; y < 4; ++y) {
    std::string ligne;
    for (Integer x = 0; x < 8; ++x) ligne += h->Canvas()->Pixel(x, y) == clBlack ? 'X' : '.';
    EXPECT_EQ(ligne, attendu[y]) << y;
  }
  EXPECT_EQ(h->Canvas()->Brush()->Color(), clLime);  // given back
}
