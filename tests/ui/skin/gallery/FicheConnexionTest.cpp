/*
 * Drives the login form through the paths a user takes: key messages to the focused control, the
 * buttons and the title band's close button. The form gets a raw pointer to the skin data, so a
 * test keeps that data in a local and frees the form before the local goes out of scope. Where the
 * modal answer is tested, the action is queued before ShowModal, which returns only once the form
 * has been answered.
 */
#include "ui/skin/gallery/FicheConnexion.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<TQSbsSkinData> Souris() {
  auto d = std::make_unique<TQSbsSkinData>();
  d->SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursSouris));
  return d;
}

// A key as the window system gives it to the control that has the focus.
void Touche(TCustomForm* f, Word touche) {
  // The assertion below leaves this helper only; the calling test goes on.
  TWinControl* cible = f->ActiveControl();
  ASSERT_NE(cible, nullptr);
  cible->Perform(WM_KEYDOWN, touche, 0);
  // The key down may have moved the focus or closed the form, so the focused control is asked for
  // again and may be null.
  if (TWinControl* apres = f->ActiveControl()) apres->Perform(WM_KEYUP, touche, 0);
}

}  // namespace

TEST(FicheConnexion, ShapeOfTheLoginForm) {
  auto donnees = Souris();
  TFicheConnexion c = CreerFicheConnexion(donnees.get());
  EXPECT_EQ(c.Fiche->ClientWidth(), 208);
  EXPECT_EQ(c.Fiche->ClientHeight(), 135);
  EXPECT_TRUE(c.Fiche->Fermer());
  EXPECT_FALSE(c.Fiche->Aide());
  EXPECT_FALSE(c.Fiche->Configuration());
  EXPECT_EQ(c.Code->MaxLength(), 3);
  EXPECT_TRUE(c.Code->Font()->Style().Contains(fsBold));
  EXPECT_EQ(c.MotDePasse->PasswordChar(), '*');
  EXPECT_EQ(c.Ok->Width(), 75);
  EXPECT_EQ(c.Ok->Left() + c.Ok->Width(), c.Annuler->Left());
  c.Fiche->Free();
}

TEST(FicheConnexion, TabFollowsTheTabOrder) {
  auto donnees = Souris();
  TFicheConnexion c = CreerFicheConnexion(donnees.get());
  c.Fiche->Show();
  c.Code->SetFocus();
  // Starts after Code, where the focus is set, and ends on it, so the wrap from the last control
  // to the first is covered too.
  TWinControl* ordre[] = {c.MotDePasse, c.Ok, c.Annuler, c.Code};
  for (TWinControl* suivant : ordre) {
    Touche(c.Fiche, VK_TAB);
    EXPECT_EQ(c.Fiche->ActiveControl(), suivant);
  }
  // The focused button acts as the default one; back on an edit, OK does again.
  Touche(c.Fiche, VK_TAB);
  // The loop left the focus on Code: the first Tab reached MotDePasse, this one reaches Ok.
  Touche(c.Fiche, VK_TAB);
  EXPECT_TRUE(c.Ok->EstDefautActuel());
  Touche(c.Fiche, VK_TAB);
  EXPECT_TRUE(c.Annuler->EstDefautActuel());
  EXPECT_FALSE(c.Ok->EstDefautActuel());
  Touche(c.Fiche, VK_TAB);
  EXPECT_TRUE(c.Ok->EstDefautActuel());
  c.Fiche->Free();
}

TEST(FicheConnexion, EnterAnswersOkAndEscapeAnswersCancel) {
  struct Cas {
    Word touche;
    bool surLeCode;
    TModalResult attendu;
  } cas[] = {{VK_RETURN, true, mrOk}, {VK_RETURN, false, mrOk}, {VK_ESCAPE, true, mrCancel},
             {VK_ESCAPE, false, mrCancel}};
  for (const Cas& k : cas) {
    auto donnees = Souris();
    TFicheConnexion c = CreerFicheConnexion(donnees.get());
    int ok = 0;
    c.Ok->OnClick = [&](TObject*) { ++ok; };
    TWinControl* depart = k.surLeCode ? static_cast<TWinControl*>(c.Code) : c.MotDePasse;
    // Runs inside the modal loop; the captured locals are still alive then because ShowModal has
    // not returned.
    Application->QueueCall([&] {
      depart->SetFocus();
      Touche(c.Fiche, k.touche);
    });
    EXPECT_EQ(c.Fiche->ShowModal(), k.attendu) << k.touche;
    // Enter must run the button's click exactly once, even from an edit; Escape must not run it.
    EXPECT_EQ(ok, k.attendu == mrOk ? 1 : 0);
    EXPECT_FALSE(c.Fiche->Visible());
    c.Fiche->Free();
  }
}

TEST(FicheConnexion, TheBandsCloseButtonAnswersCancel) {
  auto donnees = Souris();
  TFicheConnexion c = CreerFicheConnexion(donnees.get());
  Application->QueueCall([&] { c.Fiche->Titre()->OnFermerClick(c.Fiche->Titre()->BoutonFermerControle()); });
  EXPECT_EQ(c.Fiche->ShowModal(), mrCancel);
  c.Fiche->Free();
}
