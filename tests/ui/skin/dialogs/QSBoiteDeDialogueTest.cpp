/*
 * Builds real dialogs from a set of buttons, optional skin data and an optional frame class, then
 * checks their layout, their result on closing and their colours. A dialog is shown, closed by a
 * key, a button or the title band, and only then asked for its Resultat: closing hides the window
 * without destroying it, so each test frees its own. Skin data is declared before the dialog that
 * uses it and outlives it. Small frame classes cover a frame that builds itself, one that does
 * not, and a class that is no frame.
 */
#include "ui/skin/dialogs/QSBoiteDeDialogue.h"

#include <gtest/gtest.h>

#include "ui/controls/QSFrame.h"
#include "ui/skin/dialogs/QSSkinFrame.h"

namespace {

class TCadreEssai : public TQSFrame {
  Q_CLASS(TCadreEssai, TQSFrame)
 public:
  explicit TCadreEssai(TComponent* owner = nullptr) : TQSFrame(owner) {}

 protected:
  // Returning true tells the creation that the frame has built itself. The 250 by 80 set here is
  // the size the tests later expect of the dialog's content.
  bool Construire() override {
    SetBounds(0, 0, 250, 80);
    return true;
  }
};

// Keeps the inherited Construire, so creating it must end in EResNotFound.
class TCadreSansConstruction : public TQSFrame {
  Q_CLASS(TCadreSansConstruction, TQSFrame)
 public:
  explicit TCadreSansConstruction(TComponent* owner = nullptr) : TQSFrame(owner) {}
};

// A panel that does not descend from TQSFrame, for the class check in DefinirCadre.
class TPasUnCadre : public TPanel {
  Q_CLASS(TPasUnCadre, TPanel)
 public:
  explicit TPasUnCadre(TComponent* owner = nullptr) : TPanel(owner) {}
};

TQSCustomBoiteDeDialogue* Dialogue(TQSBDBoutons boutons, TQSbsSkinData* donnees = nullptr) {
  auto* d = NewForm<TQSCustomBoiteDeDialogue>(nullptr, boutons, donnees, nullptr, nullptr, "Question");
  // Keeps the window at its own bounds instead of letting it be placed on the screen when shown.
  d->SetPosition(poDesigned);
  return d;
}

}  // namespace

TEST(BoiteDeDialogue, YesAndNoStandAtTheRight) {
  auto* d = Dialogue({QSBYes, QSBNo});
  TQSbsSkinButton* oui = d->Bouton(QSBYes);
  TQSbsSkinButton* non = d->Bouton(QSBNo);
  ASSERT_NE(oui, nullptr);
  ASSERT_NE(non, nullptr);
  EXPECT_EQ(non->GetText(), "&Non");
  EXPECT_EQ(oui->GetText(), "&Oui");
  TPanel* p = d->PanelBoutons();
  EXPECT_EQ(p->Height(), 30);
  const Integer largeur = 1 + oui->Width() + non->Width() + 4;  // + 2 a button without skin data
  EXPECT_EQ(d->Constraints()->MinWidth(), largeur + 16);
  // The row is packed from the right: No ends at the panel's edge, and Yes ends 2 pixels before No
  // begins.
  EXPECT_EQ(non->Left() + non->Width(), p->Width());
  EXPECT_EQ(oui->Left() + oui->Width() + 2, non->Left());
  // The Tab key must go from left to right, although the positions are worked out from the right.
  EXPECT_LT(oui->TabOrder(), non->TabOrder());
  // QSBAucun never becomes a button.
  d->SetBoutons({QSBAucun, QSBOK});
  EXPECT_EQ(d->Bouton(QSBAucun), nullptr);
  EXPECT_TRUE(d->Boutons().Contains(QSBOK));
  EXPECT_FALSE(d->Boutons().Contains(QSBAucun));
  // SetBoutons replaces the whole set, so the Yes of the first set is no longer found.
  EXPECT_EQ(d->Bouton(QSBYes), nullptr);
  d->Free();
}

TEST(BoiteDeDialogue, SkinnedButtonsTouch) {
  TQSbsSkinData donnees;
  donnees.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  auto* d = NewForm<TQSSkinBoiteDeDialogue>(nullptr, &donnees, nullptr, "Question", TQSBDBoutons{QSBYes, QSBNo});
  // With skin data there is no 2-pixel gap, so the minimum width below has only the 1 and the two
  // button widths before the 16.
  EXPECT_EQ(d->Bouton(QSBYes)->Left() + d->Bouton(QSBYes)->Width(), d->Bouton(QSBNo)->Left());
  EXPECT_EQ(d->Constraints()->MinWidth(), 1 + d->Bouton(QSBYes)->Width() + d->Bouton(QSBNo)->Width() + 16);
  EXPECT_EQ(d->Bouton(QSBNo)->Left() + d->Bouton(QSBNo)->Width(), d->PanelBoutons()->Width());
  EXPECT_EQ(d->Color(), donnees.SkinJeuxCouleurs().Couleurs[0]);
  d->Free();
}

TEST(BoiteDeDialogue, EscapeAndTheBandsCloseButtonAnswerTheCloseButton) {
  struct Cas {
    TQSBDBoutons boutons;
    TQSBDBouton attendu;
    Integer code;
  } cas[] = {{{QSBYes, QSBNo, QSBCancel}, QSBCancel, 2},
             {{QSBYes, QSBNo}, QSBNo, 7},
             {{QSBFermer}, QSBFermer, 1}};
  for (const Cas& c : cas) {
    auto* d = Dialogue(c.boutons);
    d->Show();
    // Nothing is answered before the close, so the value read afterwards can only come from the
    // way the dialog was closed.
    EXPECT_EQ(d->Resultat(), QSBAucun);
    d->Perform(WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(d->Visible());
    // Never QSBAucun (0): a Yes/No/Cancel caller cannot take Escape for "No".
    EXPECT_EQ(d->Resultat(), c.attendu);
    EXPECT_EQ(ResultatMessage(d->Resultat()), c.code);
    d->Free();
    // The first dialog already has its result; a new one is needed to test the title band's button
    // alone.
    auto* e = Dialogue(c.boutons);
    e->Show();
    e->Titre()->OnFermerClick(e->Titre()->BoutonFermerControle());
    EXPECT_FALSE(e->Visible());
    EXPECT_EQ(e->Resultat(), c.attendu);
    e->Free();
  }
}

TEST(BoiteDeDialogue, AButtonClosesWithItsValue) {
  auto* d = Dialogue({QSBYes, QSBNo, QSBCancel});
  d->Show();
  d->Bouton(QSBYes)->Cliquer();
  EXPECT_FALSE(d->Visible());
  EXPECT_EQ(d->Resultat(), QSBYes);
  // Finds the dialog from a control inside it, here after closing, since the hidden window and its
  // buttons still exist.
  EXPECT_EQ(TQSCustomBoiteDeDialogue::BoiteDeDialogueParente(d->Bouton(QSBNo)), d);
  d->Free();
}

TEST(BoiteDeDialogue, ContentSizes) {
  auto* d = Dialogue({QSBOK});
  // Without a frame the content starts at 300 by 100.
  EXPECT_EQ(d->LargeurContenu(), 300);
  EXPECT_EQ(d->HauteurContenu(), 100);
  d->SetHauteurContenu(100);
  const Integer bandeau = d->Titre()->Height() + 4;
  // The band counts for its height plus 4 and the button row for 30 + 4, while the client panel
  // keeps exactly the 100 asked for.
  EXPECT_EQ(d->HauteurClienteAvecBandeau(), 100 + bandeau + 34);
  EXPECT_EQ(d->PanelClient()->Height(), 100);
  d->Free();
  auto* sansBoutons = Dialogue({});
  EXPECT_EQ(sansBoutons->ClientHeight(), 100);
  sansBoutons->Free();
  auto* avecCadre =
      NewForm<TQSCustomBoiteDeDialogue>(nullptr, TQSBDBoutons{QSBOK}, nullptr, nullptr, TCadreEssai::StaticClass(), "");
  ASSERT_NE(avecCadre->Cadre(), nullptr);
  // The content takes the size the frame gave itself, not the default 300 by 100.
  EXPECT_EQ(avecCadre->LargeurContenu(), 250);
  EXPECT_EQ(avecCadre->HauteurContenu(), 80);
  EXPECT_EQ(avecCadre->Cadre()->Align(), alClient);
  avecCadre->Free();
}

// A content size set after the dialog was made (the help window sets its
// own) lays the buttons out again: the last one ends at the panel's right
// edge, and the panel spans the narrower form, so no button is cut.
TEST(BoiteDeDialogue, ButtonsFollowAContentSizeSetLater) {
  TQSbsSkinData donnees;
  donnees.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  auto* d = NewForm<TQSSkinBoiteDeDialogue>(nullptr, &donnees, nullptr, "Aide", TQSBDBoutons{QSBFermer});
  // One width above the default 300 and one below, so the row has to follow both a widening and a
  // narrowing.
  for (Integer largeur : {500, 260}) {
    d->SetLargeurContenu(largeur);
    d->SetHauteurContenu(120);
    EXPECT_EQ(d->PanelBoutons()->Width(), d->ClientWidth()) << largeur;
    EXPECT_EQ(d->Bouton(QSBFermer)->Left() + d->Bouton(QSBFermer)->Width(), d->PanelBoutons()->Width()) << largeur;
    EXPECT_EQ(d->PanelBoutons()->Top() + d->PanelBoutons()->Height(), d->ClientHeight()) << largeur;
  }
  d->Free();
}

TEST(BoiteDeDialogue, FrameClassesAreChecked) {
  auto* d = Dialogue({QSBOK});
  EXPECT_THROW(d->DefinirCadre(TPasUnCadre::StaticClass()), EInvalidCast);
  // A try block rather than EXPECT_THROW, because the message must be read too: it names the class
  // that could not be built.
  try {
    d->DefinirCadre(TCadreSansConstruction::StaticClass());
    FAIL();
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.Message, "Ressource TCadreSansConstruction non trouvée");
  }
  // Neither refused class may leave a frame attached to the dialog.
  EXPECT_EQ(d->Cadre(), nullptr);
  d->Free();
}

TEST(QSFrame, AFrameMadeInCodeIs320By240) {
  // TQSFrame itself can be created without a resource or a Construire of its own and gets the
  // default size; the descendant without construction, below, throws instead.
  auto* c = TQSCustomFrame::Creer<TQSFrame>(nullptr);
  EXPECT_EQ(c->Width(), 320);
  EXPECT_EQ(c->Height(), 240);
  EXPECT_FALSE(c->ChargerRessource());
  c->Free();
  EXPECT_THROW(TQSCustomFrame::Creer<TCadreSansConstruction>(nullptr), EResNotFound);
  auto* construit = TQSCustomFrame::Creer<TCadreEssai>(nullptr);
  EXPECT_EQ(construit->Width(), 250);
  construit->Free();
}

TEST(BoiteDeDialogue, TheSkinnedDialogFollowsItsScheme) {
  TQSbsSkinData donnees;
  donnees.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursSouris));
  auto* d = NewForm<TQSSkinBoiteDeDialogue>(nullptr, &donnees, nullptr, "Question", TQSBDBoutons{QSBOK, QSBCancel});
  d->SetPosition(poDesigned);
  EXPECT_EQ(d->Color(), JeuCouleurs(JeuCouleursSouris).Couleurs[0]);
  EXPECT_TRUE(dynamic_cast<TQSSkinPanelTitreDlg*>(d->Titre()) != nullptr);
  // The scheme changes on data the dialog already holds. It must take the new colours without
  // being given the data again.
  donnees.SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  EXPECT_EQ(d->Color(), JeuCouleurs(JeuCouleursAzur).Couleurs[0]);
  EXPECT_EQ(d->Arrondi()->CouleurBordure()->Couleur(true), JeuCouleurs(JeuCouleursAzur).Couleurs[5]);
  d->Show();
  d->DonnerFocusBouton(QSBCancel);
  // The focus has to be on Cancel for the Enter test below, which expects that button's value and
  // not that of OK.
  EXPECT_EQ(d->ActiveControl(), d->Bouton(QSBCancel));
  // Enter on the focused button closes with its value.
  d->Bouton(QSBCancel)->Perform(WM_KEYDOWN, VK_RETURN, 0);
  EXPECT_EQ(d->Resultat(), QSBCancel);
  EXPECT_FALSE(d->Visible());
  d->Free();
}
