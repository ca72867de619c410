/*
 * Checks the message dialogue at two levels: the functions that work out buttons, kind, sizes and
 * system styles, and AfficherMessage run from end to end. The fixture puts a hook where the form
 * would be shown; the hook reads the form into a FicheVue, lets the test act while the message is
 * up, then returns a scripted answer. What these tests share is the template returned by
 * ModeleMessages, set up by InitialiserMessages and released by FinaliserMessages around each
 * fixture test. The layout tables use plain TEST and set up no template.
 */
#include "ui/controls/VclDialogue.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "ui/controls/FichesMessage.h"

namespace {

// What a shown message form held.
struct FicheVue {
  std::string Titre, Texte, Legende;
  TSize Client;
  std::vector<std::pair<std::string, Integer>> Boutons;  // caption and left edge, left to right
  // Captions of the default and cancel buttons. Both name the same button when OK stands alone,
  // and they stay empty when no visible button has the role.
  std::string Defaut, Echap;
  bool Ascenseur = false;
  Integer AscenseurMax = 0;
};

// Must run while the message is up. Labels, buttons and scroll bar are reached through the
// template's own pointers, even though the form has borrowed the panels that hold them; the
// caption and the client size come from the form itself.
FicheVue Lire(TOWKMessageForm* f) {
  TOWKMessageJPEG* m = ModeleMessages();
  FicheVue v;
  v.Titre = m->LabelTitre->Caption();
  v.Texte = m->LabelTexte->Caption();
  v.Legende = f->Caption();
  v.Client = {f->ClientWidth(), f->ClientHeight()};
  std::vector<TOWKSpeedButton*> visibles;
  for (TOWKSpeedButton* b : m->Boutons)
    if (b->Visible()) visibles.push_back(b);
  // Sorted by left edge, so tests compare the order seen on screen and not the order in which the
  // template lists its buttons.
  std::sort(visibles.begin(), visibles.end(), [](auto* a, auto* b) { return a->Left() < b->Left(); });
  for (TOWKSpeedButton* b : visibles) {
    v.Boutons.push_back({b->Caption(), b->Left()});
    if (b->Default()) v.Defaut = b->Caption();
    if (b->Cancel()) v.Echap = b->Caption();
  }
  v.Ascenseur = m->ScrollBarTitreEtTexte->Visible();
  v.AscenseurMax = m->ScrollBarTitreEtTexte->Max();
  return v;
}

class VclDialogue : public ::testing::Test {
 protected:
  void SetUp() override {
    // The hook is handed to the guard before it is replaced. The lambda installed below captures
    // this, so it must not stay in place once the fixture is gone.
    hooks_.Keep(MontrerFicheMessageHook);
    InitialiserMessages();
    TitreMessages = "QUILLON";
    CrochetAfficherMessage = nullptr;
    CrochetAfficherMessageAvecDelai = nullptr;
    // Every form is looked at, then answered by the script (OK when it is empty).
    MontrerFicheMessageHook = [this](TOWKMessageForm* f) {
      // Recorded before pendant runs, so a form whose pendant throws still has its entry in vues.
      vues.push_back(Lire(f));
      if (pendant) pendant(f);
      Integer r = RM_Ok;
      if (!reponses.empty()) {
        r = reponses.front();
        reponses.erase(reponses.begin());
      }
      return r;
    };
  }
  void TearDown() override {
    FinaliserMessages();
  }
  std::vector<FicheVue> vues;
  // Taken from the front, one per form in the order the forms appear, and not one per call to
  // AfficherMessage: a single call can show several queued messages.
  std::vector<Integer> reponses;
  // Runs while the message is up and before its answer is picked, which makes it the place for
  // nested calls, failures and a look at borrowed controls.
  std::function<void(TOWKMessageForm*)> pendant;
  testsupport::HookGuard hooks_;
};

}  // namespace

// With false as its first argument AfficherMessage shows no form and returns a fixed answer: 1
// (RM_Ok) when the set contains BMS_Ok, otherwise 6 (RM_Oui), even for Cancel alone or an empty
// set, where no Yes button is offered.
TEST_F(VclDialogue, NothingShownAnswersOkWhenOfferedElseYes) {
  struct Cas {
    TypeBoutonsMessage boutons;
    Integer reponse;
  } cas[] = {{BMS_Ok, 1}, {BMS_Ok | BMS_Annuler, 1}, {BMS_Oui | BMS_Non, 6}, {BMS_Annuler, 6}, {0, 6}};
  for (const Cas& c : cas) EXPECT_EQ(AfficherMessage(false, "texte", "", GMS_Confirmation, c.boutons), c.reponse);
  EXPECT_TRUE(vues.empty());
}

TEST_F(VclDialogue, QueuedMessagesAreShownOldestFirstByTheNextImmediateOne) {
  // One answer for each form: Oui goes to "premier", Non to "second" and Annuler to "troisième".
  reponses = {RM_Oui, RM_Non, RM_Annuler};
  // The last argument, false, queues the message instead of showing it. The call returns at once
  // with 2, the same number as RM_Annuler, so the real answer to a queued message never reaches
  // the code that asked for it.
  EXPECT_EQ(AfficherMessage(true, "premier", "", GMS_Information, BMS_Ok, nullptr, 0, 0, 0, false), 2);
  EXPECT_EQ(AfficherMessage(true, "second", "", GMS_Information, BMS_Ok, nullptr, 0, 0, 0, false), 2);
  EXPECT_EQ(NombreMessagesEnFile(), 2);
  EXPECT_TRUE(vues.empty());
  // The answer is the last message's.
  EXPECT_EQ(AfficherMessage(true, "troisième", "", GMS_Information, BMS_Ok), RM_Annuler);
  ASSERT_EQ(vues.size(), 3u);
  EXPECT_EQ(vues[0].Texte, "premier");
  EXPECT_EQ(vues[1].Texte, "second");
  EXPECT_EQ(vues[2].Texte, "troisième");
  EXPECT_EQ(NombreMessagesEnFile(), 0);
}

TEST_F(VclDialogue, AMessageAskedForWhileOneIsShownWaitsItsTurn) {
  Integer imbrique = -1;
  pendant = [&](TOWKMessageForm*) {
    pendant = nullptr;
    imbrique = AfficherMessage(true, "pendant", "", GMS_Information, BMS_Ok);
  };
  reponses = {RM_Oui, RM_Non};
  // The outer call returns after it has also shown the nested message: Oui answers "d'abord", Non
  // answers "pendant", and the outer caller receives Non. The nested call gets 2, as for any
  // queued message.
  EXPECT_EQ(AfficherMessage(true, "d'abord", "", GMS_Confirmation, BMS_Oui | BMS_Non), RM_Non);
  EXPECT_EQ(imbrique, 2);
  ASSERT_EQ(vues.size(), 2u);
  EXPECT_EQ(vues[1].Texte, "pendant");
}

TEST_F(VclDialogue, AFormThatFailsToShowLeavesTheQueueWorking) {
  // Thrown from inside the hook, so the exception crosses AfficherMessage in the middle of a
  // display. The empty queue and the restored parents checked below are what the next message
  // depends on.
  pendant = [&](TOWKMessageForm*) { throw std::runtime_error("affichage impossible"); };
  EXPECT_THROW(AfficherMessage(true, "perdu", "", GMS_Information, BMS_Ok), std::runtime_error);
  EXPECT_EQ(NombreMessagesEnFile(), 0);
  // The borrowed panels went back to the template.
  TOWKMessageJPEG* m = ModeleMessages();
  EXPECT_EQ(m->PanelPourLesBoutons->Parent(), m);
  EXPECT_EQ(m->PanelTitreTexteScrollbar->Parent(), m);
  pendant = nullptr;
  EXPECT_EQ(AfficherMessage(true, "suivant", "", GMS_Information, BMS_Ok), RM_Ok);
  // Read with back() because "perdu" was recorded before its failure and still sits first in vues.
  EXPECT_EQ(vues.back().Texte, "suivant");
}

// The text panel follows the content height between 118 and 418 pixels, and the client height is
// the panel plus 37: a content of 300 gives 337, while 100 is raised to 118 and gives 155. Above
// 418 the scroll bar appears, and its maximum is the part that does not fit: 500 - 418 = 82.
TEST(VclDialogueDisposition, FormSizesForTheContentHeight) {
  struct Cas {
    Integer contenu;
    Integer clientHauteur, panneau;
    bool ascenseur;
    Integer ascenseurMax;
  } cas[] = {
      {100, 155, 118, false, 0},
      {117, 155, 118, false, 0},
      {118, 155, 118, false, 0},
      {300, 337, 300, false, 0},
      {417, 454, 417, false, 0},
      {418, 455, 418, false, 0},
      {500, 455, 418, true, 82},
  };
  for (const Cas& c : cas) {
    // A title of 20 pixels and the rest of the text; 23 pixels around them.
    TDispositionMessage d = DisposerMessage([](Integer) { return 20; }, [&](Integer) { return c.contenu - 43; });
    EXPECT_EQ(d.HauteurContenu, c.contenu);
    EXPECT_EQ(d.ClientLargeur, 500) << c.contenu;
    EXPECT_EQ(d.ClientHauteur, c.clientHauteur) << c.contenu;
    EXPECT_EQ(d.PanneauTexte, Bounds(58, 4, 438, c.panneau)) << c.contenu;
    EXPECT_EQ(d.AvecAscenseur, c.ascenseur) << c.contenu;
    EXPECT_EQ(d.AscenseurMax, c.ascenseurMax) << c.contenu;
    EXPECT_EQ(d.Texte, (TPoint{15, 39})) << c.contenu;
  }
  // With the scroll bar the labels are narrower and measured again.
  std::vector<Integer> largeurs;
  // The first measure, at 408, gives 20 + 600 + 23 = 643. That is over 418, so 15 pixels go to the
  // scroll bar and the labels are measured again at 393, where the text needs 700 and the content
  // 743. The height has to come from this second pass, or the end of the text would lie beyond the
  // scroll range.
  TDispositionMessage d = DisposerMessage([&](Integer l) { largeurs.push_back(l); return 20; },
                                          [](Integer l) { return l == 408 ? 600 : 700; });
  EXPECT_EQ(largeurs, (std::vector<Integer>{408, 393}));
  EXPECT_EQ(d.HauteurContenu, 743);
  EXPECT_EQ(d.LargeurLibelles, 393);
  // The inner area gets the panel's 438 pixels less the 15 of the bar, and the bar starts where it
  // ends, at 423.
  EXPECT_EQ(d.Interieur, Bounds(0, 0, 423, 743));
  EXPECT_EQ(d.Ascenseur, Bounds(423, 0, 15, 418));
}

TEST_F(VclDialogue, ALongTextGetsTheScrollBar) {
  std::string texte;
  for (int i = 0; i < 60; ++i) texte += "Ligne " + std::to_string(i) + "\\crlf\\";
  AfficherMessage(true, texte, "Titre", GMS_Information, BMS_Ok);
  ASSERT_EQ(vues.size(), 1u);
  // The height is exact whatever the font, since the panel stops at 418 and 37 is added. The
  // scroll range depends on the measured text, so it is just checked to be above 0.
  EXPECT_EQ(vues[0].Client, (TSize{500, 455}));
  EXPECT_TRUE(vues[0].Ascenseur);
  EXPECT_GT(vues[0].AscenseurMax, 0);
  // Shown with the same template as the long text, so the scroll bar left visible by the first
  // message has to be hidden again.
  AfficherMessage(true, "Court.", "Titre", GMS_Information, BMS_Ok);
  EXPECT_EQ(vues[1].Client, (TSize{500, 155}));
  EXPECT_FALSE(vues[1].Ascenseur);
}

TEST(VclDialogueDisposition, CrLfMarksBecomeLineBreaks) {
  EXPECT_EQ(RemplacerCrLf("a\\crlf\\b"), "a\r\nb");
  EXPECT_EQ(RemplacerCrLf("\\crlf\\\\crlf\\"), "\r\n\r\n");
  EXPECT_EQ(RemplacerCrLf("sans"), "sans");
  EXPECT_EQ(RemplacerCrLf("\\crlf"), "\\crlf");
}

// The title goes through the same mark replacement as the text, then keeps at most 255 characters:
// 300 come back as 255.
TEST_F(VclDialogue, TitleLineBreaksAndATitleCutAt255) {
  AfficherMessage(true, "texte", "Première ligne\\crlf\\seconde", GMS_Information, BMS_Ok);
  EXPECT_EQ(vues[0].Titre, "Première ligne\r\nseconde");
  AfficherMessage(true, "texte", std::string(300, 'x'), GMS_Information, BMS_Ok);
  EXPECT_EQ(vues[1].Titre, std::string(255, 'x'));
}

// The order on screen is not a fixed order of flags: Annuler sits to the right of Oui and Non but
// to the left of OK. The default is Oui or OK. Escape goes to Annuler when it is there, else to
// Non, else to the lone OK.
TEST(VclDialogueDisposition, ButtonsOfEachSet) {
  struct Cas {
    TypeBoutonsMessage boutons;
    std::vector<TBoutonMessage> ordre;
    TBoutonMessage defaut, echap;
  } cas[] = {
      {BMS_Oui | BMS_Non, {bmOui, bmNon}, bmOui, bmNon},
      {BMS_Oui | BMS_Annuler, {bmOui, bmAnnuler}, bmOui, bmAnnuler},
      {BMS_Oui | BMS_Non | BMS_Annuler, {bmOui, bmNon, bmAnnuler}, bmOui, bmAnnuler},
      {BMS_Ok, {bmOk}, bmOk, bmOk},
      {BMS_Ok | BMS_Annuler, {bmAnnuler, bmOk}, bmOk, bmAnnuler},
      {BMS_Oui | BMS_Non | BMS_OuiPourTous | BMS_NonPourTous, {bmOui, bmOuiPourTous, bmNon, bmNonPourTous}, bmOui,
       bmNon},
  };
  for (const Cas& c : cas) {
    TBoutonsDuMessage b = BoutonsDuMessage(c.boutons);
    EXPECT_EQ(b.DeGaucheADroite, c.ordre) << int(c.boutons);
    EXPECT_EQ(b.Defaut, c.defaut) << int(c.boutons);
    EXPECT_EQ(b.Echap, c.echap) << int(c.boutons);
  }
  // Sets outside the table give an empty list, not a partial row of buttons.
  for (Integer autre : {0, 0x02, 0x09, 0x14})
    EXPECT_TRUE(BoutonsDuMessage(TypeBoutonsMessage(autre)).DeGaucheADroite.empty()) << autre;
  // From the right edge of a 500-pixel panel, 4 pixels apart.
  EXPECT_EQ(PlacerBoutons({bmOk}, 500), (std::vector<Integer>{421}));
  // Worked out from right to left: 500 - 4 - 75 = 421 for OK, then 421 - 4 - 75 = 342 for Annuler.
  // In the next case the two "PourTous" buttons are 97 wide, hence 399, 320, 219 and 140.
  EXPECT_EQ(PlacerBoutons({bmAnnuler, bmOk}, 500), (std::vector<Integer>{342, 421}));
  EXPECT_EQ(PlacerBoutons({bmOui, bmOuiPourTous, bmNon, bmNonPourTous}, 500),
            (std::vector<Integer>{140, 219, 320, 399}));
}

// GMS_Automatique takes its word from the buttons, Confirmation for Yes and No, yet keeps the
// colour and picture of an information. A kind outside the list, such as 9, gives an empty word,
// that same colour and no picture.
TEST(VclDialogueDisposition, KindsGiveTheirWordColourAndPicture) {
  struct Cas {
    TypeGenreMessage genre;
    TypeBoutonsMessage boutons;
    const char* mot;
    TColor couleur;
    TImageMessage image;
  } cas[] = {
      {GMS_Automatique, BMS_Ok, "Information", RGB(0x99, 0xCC, 0x99), imInformation},
      {GMS_Automatique, BMS_Oui | BMS_Non, "Confirmation", RGB(0x99, 0xCC, 0x99), imInformation},
      {GMS_Confirmation, BMS_Ok, "Confirmation", RGB(0xCC, 0x99, 0x99), imConfirmation},
      {GMS_Conseil, BMS_Ok, "Conseil", RGB(0x99, 0xCC, 0x99), imInformation},
      {GMS_Information, BMS_Ok, "Information", RGB(0x99, 0xCC, 0x99), imInformation},
      {GMS_Aide, BMS_Ok, "Aide", RGB(0x99, 0xCC, 0xCC), imAide},
      {GMS_Alerte, BMS_Ok, "Alerte", RGB(0xFF, 0, 0), imAucune},
      {9, BMS_Ok, "", RGB(0x99, 0xCC, 0x99), imAucune},
  };
  for (const Cas& c : cas) {
    TApparenceGenre a = ApparenceGenre(c.genre, c.boutons);
    EXPECT_EQ(a.Mot, c.mot) << int(c.genre);
    EXPECT_EQ(a.Couleur, c.couleur) << int(c.genre);
    EXPECT_EQ(a.Image, c.image) << int(c.genre);
  }
}

TEST_F(VclDialogue, OkAndCancelReadValiderOkAloneReadsFermer) {
  AfficherMessage(true, "Enregistrer ?", "", GMS_Confirmation, BMS_Ok | BMS_Annuler);
  AfficherMessage(true, "C'est fait.", "", GMS_Information, BMS_Ok);
  ASSERT_EQ(vues.size(), 2u);
  using P = std::pair<std::string, Integer>;
  // The spaces belong to the captions, so an exact comparison needs them. The positions are the
  // ones PlacerBoutons gives for the same sets.
  EXPECT_EQ(vues[0].Boutons, (std::vector<P>{{" Annuler ", 342}, {" Valider ", 421}}));
  EXPECT_EQ(vues[0].Defaut, " Valider ");
  EXPECT_EQ(vues[0].Echap, " Annuler ");
  // TitreMessages, then the word of the kind; the caption is complete even when the message has no
  // title of its own.
  EXPECT_EQ(vues[0].Legende, "QUILLON - Confirmation");
  EXPECT_EQ(vues[1].Boutons, (std::vector<P>{{" Fermer ", 421}}));
  EXPECT_EQ(vues[1].Legende, "QUILLON - Information");
}

// These hooks replace the fixture's, so nothing is added to vues. No modal loop runs: the click
// sets ModalResult on the form, and the hook hands it back as the answer.
TEST_F(VclDialogue, FormAnswersTheButtonClickedAndEscape) {
  // The real form, its buttons clicked: each gives its result.
  MontrerFicheMessageHook = [](TOWKMessageForm* f) {
    ModeleMessages()->Bouton(bmNon)->Click();
    return f->ModalResult();
  };
  EXPECT_EQ(AfficherMessage(true, "Quitter ?", "", GMS_Confirmation, BMS_Oui | BMS_Non), RM_Non);
  MontrerFicheMessageHook = [](TOWKMessageForm* f) {
    // Non and Annuler are both present here, and Escape has to reach Annuler, the cancel button of
    // that set.
    f->Perform(CM_DIALOGKEY, KeyWParam(VK_ESCAPE, {}), 0);
    return f->ModalResult();
  };
  EXPECT_EQ(AfficherMessage(true, "Quitter ?", "", GMS_Confirmation, BMS_Oui | BMS_Non | BMS_Annuler), RM_Annuler);
}

TEST_F(VclDialogue, DelayedMessageClosesItselfWithOk) {
  // The real modal loop; the test fires the closing timer in its place.
  Integer intervalle = 0, resultat = -1;
  MontrerFicheMessageHook = [&](TOWKMessageForm* f) {
    EXPECT_NE(f->Minuteur, nullptr);
    // Without the timer nothing would end the modal loop below and the test would hang, so the
    // hook leaves early.
    if (!f->Minuteur) return 0;
    intervalle = Integer(f->Minuteur->Interval());
    EXPECT_TRUE(f->Minuteur->Enabled());
    // Queued before ShowModal because that call blocks. It runs once the loop is turning and
    // closes the form without waiting for the 5000 milliseconds.
    Application->QueueCall([f] { f->Minuteur->Fire(); }, f);
    resultat = f->ShowModal();
    return resultat;
  };
  AfficherMessageAvecDelai("Base enregistrée.", "", 5000, GMS_Information, BMS_Ok);
  EXPECT_EQ(intervalle, 5000);
  EXPECT_EQ(resultat, 1);
  // Without a delay there is no timer.
  MontrerFicheMessageHook = [&](TOWKMessageForm* f) { return f->Minuteur ? 1 : 7; };
  // 7 comes from the branch without a timer; 1 would mean that the form still had one.
  EXPECT_EQ(AfficherMessage(true, "x", "", GMS_Information, BMS_Ok), 7);
}

TEST_F(VclDialogue, ControlShownInThePlaceOfTitleAndText) {
  TForm* ecran = NewForm<TForm>();
  auto* panneau = new TPanel(ecran);
  panneau->SetParent(ecran);
  panneau->SetBounds(7, 9, 300, 120);
  TWinControl* parentPendant = nullptr;
  TRect placePendant;
  TSize client;
  // The panel must be looked at while the message is up, since it is back on its own form when
  // AfficherMessage returns.
  pendant = [&](TOWKMessageForm* f) {
    parentPendant = panneau->Parent();
    placePendant = panneau->BoundsRect();
    client = {f->ClientWidth(), f->ClientHeight()};
  };
  AfficherMessage(true, "", "", GMS_Information, BMS_Ok, panneau);
  EXPECT_NE(parentPendant, ecran);
  EXPECT_EQ(placePendant, Bounds(58, 4, 300, 120));
  // 58 + 300 + 4 wide and 120 + 37 high: the form fits the control and does not keep the 500 by
  // 155 of a short text.
  EXPECT_EQ(client, (TSize{362, 157}));
  EXPECT_EQ(panneau->Parent(), ecran);  // given back
  // A control freed while its message waited: nothing is shown.
  auto* autre = new TPanel(ecran);
  AfficherMessage(true, "", "", GMS_Information, BMS_Ok, autre, 0, 0, 0, false);
  // Freed while its message is still queued. The next immediate call has to pass over that entry,
  // as showing it would use a deleted control.
  autre->Free();
  vues.clear();
  AfficherMessage(true, "après", "", GMS_Information, BMS_Ok);
  ASSERT_EQ(vues.size(), 1u);
  EXPECT_EQ(vues[0].Texte, "après");
  ecran->Free();
}

// BMS_Oui alone matches no system set and falls back to MB_OK. The default answer is taken from
// the expected style, not from what StyleBoiteMessage returned, so the two functions are checked
// separately.
TEST(VclDialogueDisposition, SystemMessageBoxOfEachSet) {
  struct Cas {
    TypeBoutonsMessage boutons;
    Cardinal style;
    Integer reponse;
  } cas[] = {
      {BMS_Oui | BMS_Non | BMS_Annuler, MB_YESNOCANCEL, IDYES},
      {BMS_Oui | BMS_Non, MB_YESNO, IDYES},
      {BMS_Annuler | BMS_Reessayer, MB_RETRYCANCEL, IDRETRY},
      {BMS_Annuler | BMS_Ok, MB_OKCANCEL, IDOK},
      {BMS_Ok, MB_OK, IDOK},
      {BMS_Oui, MB_OK, IDOK},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(StyleBoiteMessage(c.boutons), c.style) << int(c.boutons);
    EXPECT_EQ(ReponseParDefautBoite(c.style), c.reponse) << int(c.boutons);
  }
}

// A system message box shown as the program's message: its set and kind,
// and back to the style of the set (the answers are the same numbers).
TEST(VclDialogueDisposition, SystemStylesAsMessages) {
  // Stop and warning icons both give GMS_Alerte. A style without an icon gives GMS_Automatique,
  // which leaves the word to be chosen from the buttons.
  struct Cas {
    Cardinal style;
    TypeBoutonsMessage boutons;
    TypeGenreMessage genre;
  } cas[] = {
      {MB_OK | MB_ICONSTOP, BMS_Ok, GMS_Alerte},
      {MB_OK | MB_ICONWARNING, BMS_Ok, GMS_Alerte},
      {MB_OK | MB_ICONINFORMATION, BMS_Ok, GMS_Information},
      {MB_YESNO | MB_ICONQUESTION, BMS_Oui | BMS_Non, GMS_Confirmation},
      {MB_YESNOCANCEL, BMS_Oui | BMS_Non | BMS_Annuler, GMS_Automatique},
      {MB_OKCANCEL, BMS_Ok | BMS_Annuler, GMS_Automatique},
      {MB_RETRYCANCEL, BMS_Reessayer | BMS_Annuler, GMS_Automatique},
      {MB_ABORTRETRYIGNORE, BMS_Reessayer | BMS_Annuler, GMS_Automatique},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(BoutonsDeStyleBoite(c.style), c.boutons) << c.style;
    EXPECT_EQ(GenreDeStyleBoite(c.style), c.genre) << c.style;
    // The mask keeps the button part of the style and drops the icon. MB_ABORTRETRYIGNORE cannot
    // make the round trip: it becomes Reessayer and Annuler, and that set gives MB_RETRYCANCEL.
    if ((c.style & 0xF) != MB_ABORTRETRYIGNORE) {
      EXPECT_EQ(StyleBoiteMessage(c.boutons), c.style & 0xF) << c.style;
    }
  }
  EXPECT_EQ(RM_Ok, IDOK);
  EXPECT_EQ(RM_Annuler, IDCANCEL);
  EXPECT_EQ(RM_Reessayer, IDRETRY);
  EXPECT_EQ(RM_Oui, IDYES);
  EXPECT_EQ(RM_Non, IDNO);
}

TEST(VclDialogueSansEcran, WritesToStandardErrorAndAnswersTheBoxsDefault) {
  ::testing::internal::CaptureStderr();
  Integer r = AfficherMessageSansEcran("Fichier absent", "Ouverture", BMS_Oui | BMS_Non);
  std::string sortie = ::testing::internal::GetCapturedStderr();
  // The same answer as ReponseParDefautBoite gives for MB_YESNO; no form and no user are involved.
  EXPECT_EQ(r, IDYES);
  EXPECT_EQ(sortie, "Ouverture : Fichier absent\n");
}

// Runs outside the fixture, whose SetUp would call InitialiserMessages before QUILLON_SHARE_DIR is
// set.
TEST(VclDialogueImages, TemplateHoldsTheProgramsPictures) {
  std::string dossier = QUILLON_DOSSIER_IMAGES;
  // The macro must end in "/images"; the variable receives the folder above it, so
  // "/p/share/images" becomes "/p/share".
  setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
  InitialiserMessages();
  TOWKMessageJPEG* m = ModeleMessages();
  for (TImage* i : {m->ImageInformationND, m->ImageConfirmationND, m->ImageAideND}) {
    EXPECT_EQ(i->Picture()->Width(), 32) << i->Name();
    EXPECT_EQ(i->Picture()->Height(), 32) << i->Name();
  }
  FinaliserMessages();
  unsetenv("QUILLON_SHARE_DIR");
}
