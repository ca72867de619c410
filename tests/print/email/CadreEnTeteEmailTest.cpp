// The e-mail header frame offscreen: the recipient-kind choice hidden when
// one kind is offered, the insert button's caption by the tags offered, the
// texts written back into the options, a tag inserted where the focus is,
// the menu of several tags, and the kind chosen kept in the settings.
#include "print/email/CadreEnTeteEmail.h"

#include <gtest/gtest.h>

#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "print/options/ImpressionCommunZV.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "platform/qt/StdCtrls.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinPanel.h"
#include "ui/skin/SkinData.h"
#include "framework/JeuxCouleurs.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/QSSkinMemoScrollBars.h"

namespace cadre_en_tete_email_test {

struct Cadre {
  TForm* Fiche = new TForm(nullptr);
  TFrameImpEnTeteEmail* C = nullptr;
  Cadre() {
    Fiche->SetBounds(0, 0, 480, 260);
    C = new TFrameImpEnTeteEmail(Fiche);
    C->SetParent(Fiche);
  }
  ~Cadre() { Fiche->Free(); }
};

// The frame's controls as built, each component by its owner (they belong
// to their parents), then once shown with a teacher's texts.
TEST(CadreEnTeteEmail, Controls) {
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  Cadre c;
  std::string texte = "== construit\n" + testsupport::DescriptionControles(c.C);
  TOptionsEmail o;
  o.GenresProposes = BitDestinataire(DestinataireProfesseur);
  o.DefinirTextesMail(DestinataireProfesseur, "Emploi", "Doc", "Bonjour");
  c.C->Initialiser(&o);
  texte += "== montre\n" + testsupport::DescriptionControles(c.C);
  testsupport::ComparerAuxAttendus(__FILE__, "composants_en_tete_email.txt", texte);
}

TEST(CadreEnTeteEmail, OneKindOfferedAndTheTeachersLabel) {
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  TOptionsEmail o;
  o.GenresProposes = BitDestinataire(DestinataireProfesseur);
  o.DefinirTextesMail(DestinataireProfesseur, "Emploi", "Doc", "Bonjour");
  Cadre c;
  c.C->DefinirBalises(DestinataireProfesseur, 1u << 1);
  c.C->Initialiser(&o);
  EXPECT_FALSE(c.C->ComboBoxDestinataire->Visible());
  EXPECT_EQ(c.C->PanelDestinataires->Height(), 0);
  EXPECT_EQ(c.C->GenreTextesCourant(), DestinataireProfesseur);
  EXPECT_EQ(c.C->MemoEMailObjet->Texte(), "Emploi");
  EXPECT_EQ(c.C->ButtonInserer->Caption(), "Insérer le nom de l'enseignant");
  EXPECT_EQ(c.C->ButtonInserer->Left(), c.C->LabelEMailObjet->Left());
  // Typed texts go to the teachers' texts, the document name kept.
  c.C->MemoEMailContenu->SetTexte("Bonjour,\r\nvoici.");
  EXPECT_EQ(o.TextesMail(DestinataireProfesseur).Contenu, "Bonjour,\r\nvoici.");
  EXPECT_EQ(o.TextesMail(DestinataireProfesseur).NomDocument, "Doc");
  // Without focus nothing is inserted and the button is off; in the
  // subject, the tag replaces the selection.
  c.Fiche->Show();
  c.C->ActualiserActivationButtonInserer();
  EXPECT_FALSE(c.C->ButtonInserer->Enabled());
  c.C->ButtonInsererMouseUp(mbLeft);
  EXPECT_EQ(o.TextesMail(DestinataireProfesseur).Objet, "Emploi");
  c.C->MemoEMailObjet->SetFocus();
  ASSERT_TRUE(c.C->MemoEMailObjet->MemoFocalise());
  {
    c.C->ActualiserActivationButtonInserer();
    EXPECT_TRUE(c.C->ButtonInserer->Enabled());
    c.C->MemoEMailObjet->ToutSelectionner();
    c.C->ButtonInsererMouseUp(mbLeft);
    EXPECT_EQ(o.TextesMail(DestinataireProfesseur).Objet, TBaliseImp::Balise(1));
  }
}

TEST(CadreEnTeteEmail, SeveralKindsAndTwoTags) {
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  TOptionsEmail o;
  o.DefinirTextesMail(DestinataireEleve, "Pour les etudiants", "", "");
  o.DefinirTextesMail(DestinataireAutre, "Pour les autres", "", "");
  Cadre c;
  c.C->DefinirBalises(DestinataireEleve, (1u << 0) | (1u << 2));
  c.C->Onglet = 2;
  c.C->Initialiser(&o);
  EXPECT_TRUE(c.C->ComboBoxDestinataire->Visible());
  EXPECT_EQ(c.C->ComboBoxDestinataire->Items()->Count(), 3);
  EXPECT_EQ(c.C->GenreTextesCourant(), DestinataireAutre);
  EXPECT_EQ(c.C->MemoEMailObjet->Texte(), "Pour les autres");
  EXPECT_FALSE(c.C->ButtonInserer->Visible());  // no tag for the others
  c.C->ComboBoxDestinataire->SetItemIndex(0);
  c.C->ComboBoxDestinataireChange();
  EXPECT_EQ(c.C->Onglet, 0);
  EXPECT_EQ(c.C->MemoEMailObjet->Texte(), "Pour les etudiants");
  EXPECT_TRUE(c.C->ButtonInserer->Visible());
  EXPECT_EQ(c.C->ButtonInserer->Caption(), "Insérer");
  EXPECT_EQ(c.C->ButtonInserer->Width(), 70);
  c.C->RemplirMenuInserer();
  ASSERT_EQ(c.C->PopUpInserer->Items()->Count(), 2);
  EXPECT_EQ(c.C->PopUpInserer->Items()->Items(0)->Caption, TBaliseImp::Libelle(0));
  EXPECT_EQ(c.C->PopUpInserer->Items()->Items(1)->Caption, TBaliseImp::Libelle(2));
  EXPECT_TRUE(c.C->PopUpInserer->Items()->Items(1)->RadioItem);
  // The kind chosen is kept and comes back at the next showing.
  TProprietes p;
  c.C->EcrireProprietes(p);
  Cadre d;
  d.C->LireProprietes(p);
  d.C->Initialiser(&o);
  EXPECT_EQ(d.C->ComboBoxDestinataire->ItemIndex(), 0);
  EXPECT_EQ(d.C->GenreTextesCourant(), DestinataireEleve);
}

// New skin data: the tags' menu takes its colours from the scheme.
TEST(CadreEnTeteEmail, MenuColoursFromTheSkin) {
  Cadre c;
  auto* skin = new TQSbsSkinData(nullptr);
  skin->SetSkinJeuxCouleurs(JeuCouleurs(JeuCouleursAzur));
  c.C->SetQSSkinData(skin);
  const TJeuxCouleurs jeu = JeuCouleurs(JeuCouleursAzur);
  EXPECT_EQ(c.C->PopUpInserer->Color, jeu.Couleurs[3]);
  EXPECT_EQ(c.C->PopUpInserer->BarColor, jeu.Couleurs[3]);
  EXPECT_EQ(c.C->PopUpInserer->SelectedColor, jeu.Couleurs[5]);
  EXPECT_EQ(c.C->PopUpInserer->SelectedBorderColor, jeu.Couleurs[3]);
  c.C->SetQSSkinData(nullptr);
  skin->Free();
}

// Its controls, each owner's walked in turn (the frame, its group box, the
// group box's three panels), as built, then once given two kinds.
TEST(CadreEnTeteEmail, ControlsPinned) {
  testsupport::HookGuard textes(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  Cadre c;
  auto arbres = [&c] {
    std::string s;
    for (TWinControl* w : std::initializer_list<TWinControl*>{c.C, c.C->GBEnteteEmail, c.C->PanelDestinataires,
                                                              c.C->PanelObjet, c.C->PanelContenu})
      s += testsupport::ArbreControles(*w);
    return s;
  };
  std::string obtenu = "== construit\n" + arbres();
  TOptionsEmail o;
  o.DefinirTextesMail(DestinataireEleve, "Pour les etudiants", "", "");
  c.C->DefinirBalises(DestinataireEleve, (1u << 0) | (1u << 2));
  c.C->Initialiser(&o);
  obtenu += "== montre\n" + arbres();
  testsupport::ComparerAuxAttendus(__FILE__, "controles_en_tete_email.txt", obtenu);
}

}  // namespace cadre_en_tete_email_test
