/*
 * Exercises the message boxes: the code they answer with, their captions and title bands, the
 * queue of informations, a dialog built around a borrowed control, check boxes, and closing after
 * a delay. A box that is shown blocks its caller until it closes, so the tests queue the user's
 * part with QuandVisible first, and it runs from the box's own message loop. An information that
 * finds another message on screen waits its turn and its call returns at once, while a
 * confirmation opens above what is there. The Messages fixture keeps the hooks and starts and ends
 * the message system around each test; the check box tests mostly work on a dialog that is never
 * shown.
 */
#include "ui/skin/dialogs/QSMessages.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/Colors.h"
#include "support/HookGuard.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/dialogs/InstallationDialogues.h"
#include "ui/skin/dialogs/QSFichePatience.h"
#include "ui/skin/dialogs/QSMessagesNCheckBox.h"

namespace {

// Runs `action` on the next dialog that is on screen and modal, from the
// message loop (the test's stand-in for the user).
void QuandVisible(std::function<bool(TQSCustomBoiteDeDialogue*)> action, int essais = 200) {
  // Goes through the forms from the last to the first. An action that returns false means "not my
  // dialog": the search goes on, then is queued again, for 201 passes at most before it gives up.
  // The action is copied because the queued call outlives this one, but what it captures by
  // reference must still exist when it runs.
  Application->QueueCall([action, essais] {
    for (Integer i = Screen->FormCount() - 1; i >= 0; --i) {
      auto* d = dynamic_cast<TQSCustomBoiteDeDialogue*>(Screen->Forms(i));
      if (d && d->Visible() && action(d)) return;
    }
    if (essais > 0) QuandVisible(action, essais - 1);
  });
}

// Returns true so that QuandVisible takes the dialog as dealt with and stops looking.
bool Echap(TQSCustomBoiteDeDialogue* d) {
  d->Perform(WM_KEYDOWN, VK_ESCAPE, 0);
  return true;
}

// The hooks are kept before InitialiserMessages so that the guard holds their earlier values. On
// the way out the loop runs once more, so that calls still queued find the message system alive.
struct Messages : ::testing::Test {
  testsupport::HookGuard hooks;
  void SetUp() override {
    hooks.Keep(MontrerMessageSkinHook);
    hooks.Keep(CrochetAfficherMessage);
    hooks.Keep(CrochetAfficherMessageAvecDelai);
    hooks.Keep(MontrerFicheMessageHook);
    hooks.Keep(AfficherAideHook);
    hooks.Keep(TitreAideHook);
    InitialiserMessages();
  }
  void TearDown() override {
    Application->ProcessMessages();
    FinaliserMessages();
  }
};

}  // namespace

// The three columns follow different rules. Without a skin the buttons decide: 6 if Yes is
// offered, otherwise 1. With the skin but nothing shown the kind decides: 1 for information and
// help, 6 for the others. So an information with Yes and No gives 6, then 1. Escape goes by the
// buttons again: Cancel (2) if there is one, No (7) for a plain Yes and No, and OK (1) when it
// stands alone.
TEST_F(Messages, HookResultTable) {
  struct Cas {
    TypeGenreMessage genre;
    TypeBoutonsMessage boutons;
    Integer simple, skine;  // with nothing shown
    Integer echapSkine;     // closed with Escape
  } cas[] = {
      {GMS_Automatique, BMS_Ok, 1, 6, 1},
      {GMS_Confirmation, BMS_Oui | BMS_Non, 6, 6, 7},
      {GMS_Confirmation, BMS_Oui | BMS_Non | BMS_Annuler, 6, 6, 2},
      {GMS_Information, BMS_Oui | BMS_Non, 6, 1, 7},  // a question offers its answers, whatever its kind
      {GMS_Information, BMS_Ok, 1, 1, 1},
      {GMS_Aide, BMS_Ok, 1, 1, 1},
      {GMS_Alerte, BMS_Ok | BMS_Annuler, 1, 6, 2},
      {GMS_Conseil, BMS_Oui | BMS_Non | BMS_OuiPourTous | BMS_NonPourTous, 6, 6, 9},
  };
  for (const Cas& c : cas) {
    // An empty hook makes AfficherMessage give its simple answer. This pass has to come before the
    // skinned dialogs are installed, since they take the hook over.
    CrochetAfficherMessage = nullptr;
    EXPECT_EQ(AfficherMessage(false, "Texte", "Titre", c.genre, c.boutons), c.simple) << int(c.genre);
  }
  InstallerDialoguesSkines();
  // The help texts and their titles come with the skinned dialogs.
  EXPECT_TRUE(AfficherAideHook && TitreAideHook);
  for (const Cas& c : cas) {
    EXPECT_EQ(AfficherMessage(false, "Texte", "Titre", c.genre, c.boutons), c.skine) << int(c.genre);
    // Queued before the call, because AfficherMessage returns only when the box has closed.
    QuandVisible(&Echap);
    EXPECT_EQ(AfficherMessage(true, "Texte", "Titre", c.genre, c.boutons), c.echapSkine) << int(c.genre);
  }
  // A chosen button answers its code.
  QuandVisible([](TQSCustomBoiteDeDialogue* d) {
    d->Bouton(QSBYes)->Click();
    return true;
  });
  EXPECT_EQ(AfficherMessage(true, "Supprimer ?", "", GMS_Confirmation, BMS_Oui | BMS_Non), RM_Oui);
  FinaliserDialoguesSkines();
}

TEST_F(Messages, ConfirmationAndInformationLook) {
  // Set before the boxes are made: their titles are built from it.
  Application->Title = "Quillon";
  auto* c = NewForm<TQSConfirmation>(Application);
  EXPECT_EQ(c->Titre()->GetText(), "Confirmation - Quillon");
  ASSERT_NE(c->Bouton(QSBYes), nullptr);
  EXPECT_EQ(c->Bouton(QSBYes)->Caption(), "&Oui");
  EXPECT_EQ(c->Bouton(QSBNo)->Caption(), "&Non");
  EXPECT_FALSE(c->EnFile());
  // Focus can be read only while the box is on screen, so it is noted inside the action and
  // checked after Executer returns.
  bool focusOui = false;
  QuandVisible([&](TQSCustomBoiteDeDialogue* d) {
    focusOui = d->Bouton(QSBYes)->Focused();
    d->Bouton(QSBNo)->Click();
    return true;
  });
  c->Executer(true);
  EXPECT_TRUE(focusOui);
  EXPECT_EQ(c->Resultat(), QSBNo);
  c->Free();
  auto* i = NewForm<TQSInformation>(Application);
  EXPECT_TRUE(i->EnFile());
  EXPECT_EQ(i->Titre()->GetText(), "Information - Quillon");
  bool focusFermer = false;
  QuandVisible([&](TQSCustomBoiteDeDialogue* d) {
    focusFermer = d->Bouton(QSBFermer)->Focused();
    d->Bouton(QSBFermer)->Click();
    return true;
  });
  i->Executer(true);
  EXPECT_TRUE(focusFermer);
  // Close answers the same code as OK, so callers need not tell the two apart.
  EXPECT_EQ(ResultatMessage(i->Resultat()), 1);
  // Escape is the Close button too, never "no button".
  QuandVisible(&Echap);
  // The same box can be run a second time; Resultat() then holds the new answer.
  i->Executer(true);
  EXPECT_EQ(i->Resultat(), QSBFermer);
  i->Free();
}

// A message of another kind given no title reads as the information and
// confirmation boxes do: its kind's word and the application's title.
TEST_F(Messages, AnAlertWithoutTitleIsCaptionedByItsKind) {
  Application->Title = "Quillon";
  InstallerDialoguesSkines();
  struct Cas {
    TypeGenreMessage genre;
    std::string titre, attendu;
  } cas[] = {
      {GMS_Alerte, "", "Alerte - Quillon"},
      {GMS_Conseil, "", "Conseil - Quillon"},
      {GMS_Alerte, "Codes", "Codes"},
      {9, "", ""},  // a kind without a word
  };
  for (const Cas& c : cas) {
    // The last row expects an empty title, so the starting value must differ from it: an action
    // that never ran would otherwise pass.
    std::string vu = "(none)";
    QuandVisible([&](TQSCustomBoiteDeDialogue* d) {
      vu = d->Titre()->GetText();
      return Echap(d);
    });
    AfficherMessage(true, "Ce code est déjà dans la liste.", c.titre, c.genre, BMS_Ok);
    EXPECT_EQ(vu, c.attendu) << int(c.genre) << " " << c.titre;
  }
  FinaliserDialoguesSkines();
}

// Without a skin the message families keep their band colours: each band
// is of its one colour (not the title panel's own red-to-green gradient)
// and its title reads on it.
TEST_F(Messages, TitleBandsAreOneColourWithReadableText) {
  TCustomForm* formes[] = {NewForm<TQSInformation>(Application), NewForm<TQSConfirmation>(Application)};
  for (TCustomForm* f : formes) {
    auto* d = static_cast<TQSCustomBoiteDeDialogue*>(f);
    TQSCustomPanelTitre* t = d->Titre();
    // With both ends of the gradient on the band's colour, the contrast measured against Color()
    // holds over the whole band.
    EXPECT_EQ(t->CouleurDebutDegrade(), t->Color()) << f->ClassName();
    EXPECT_EQ(t->CouleurFinDegrade(), t->Color()) << f->ClassName();
    EXPECT_GE(ContrastRatio(t->Font()->Color(), t->Color()), MinimumTextContrast) << f->ClassName();
    f->Free();
  }
}

// While A is on screen, B and C are queued and the confirmation opens in a nested loop. Q is
// therefore recorded first, then A closes, then B and C follow in the order they were queued. A's
// Executer returns only once the queue is empty, which is why everything can be checked right
// after it.
TEST_F(Messages, QueuedInformationsAfterTheOneOnScreenAndAConfirmationAtOnce) {
  std::vector<std::string> ordre;
  auto* a = NewForm<TQSInformation>(Application);
  auto* b = NewForm<TQSInformation>(Application);
  auto* c = NewForm<TQSInformation>(Application);
  a->SetCaption("A");
  b->Titre()->SetText("B");
  c->Titre()->SetText("C");
  a->Titre()->SetText("A");
  // Notes the title before the click, then uses Close where the box has it and Yes otherwise, so
  // one lambda serves both kinds.
  auto fermer = [&](TQSCustomBoiteDeDialogue* d) {
    ordre.push_back(d->Titre()->GetText());
    d->Bouton(d->Boutons().Contains(QSBFermer) ? QSBFermer : QSBYes)->Click();
    return true;
  };
  // The queue will free B and C, so they are watched through references rather than by their
  // pointers.
  TComponentRef refB = b->Ref(), refC = c->Ref();
  QuandVisible([&](TQSCustomBoiteDeDialogue* d) {
    if (d != a) return false;
    // Returns at once although the argument is true: an information does not open over another
    // message.
    b->Executer(true);
    c->Executer(true);
    EXPECT_TRUE(b->EnAttente());
    EXPECT_TRUE(c->EnAttente());
    EXPECT_EQ(TQSCustomMessage::NombreMessagesEnAttente(), 2);
    auto* conf = NewForm<TQSConfirmation>(Application);
    conf->Titre()->SetText("Q");
    QuandVisible([&](TQSCustomBoiteDeDialogue* x) { return x == conf && fermer(x); });
    conf->Executer(true);  // shown at once, above A
    conf->Free();
    // The watcher for C is set before the one for B on purpose of order only in appearance: each
    // tests for its own box, so the order recorded is that of the queue.
    QuandVisible([&](TQSCustomBoiteDeDialogue* x) { return x == c && fermer(x); });
    QuandVisible([&](TQSCustomBoiteDeDialogue* x) { return x == b && fermer(x); });
    return fermer(d);
  });
  a->Executer(true);
  EXPECT_EQ(ordre, (std::vector<std::string>{"Q", "A", "B", "C"}));
  EXPECT_EQ(TQSCustomMessage::NombreMessagesEnAttente(), 0);
  EXPECT_FALSE(refB);  // the queue freed what it showed
  EXPECT_FALSE(refC);
  // A was run directly, not from the queue, so it remains the test's to free.
  a->Free();
}

TEST_F(Messages, InformationsQueuedBehindAConfirmationOrNothingAreNotLost) {
  std::vector<std::string> ordre;
  auto fermer = [&](TQSCustomBoiteDeDialogue* d) {
    ordre.push_back(d->Titre()->GetText());
    d->Bouton(d->Boutons().Contains(QSBFermer) ? QSBFermer : QSBYes)->Click();
    return true;
  };
  // Not immediate with nothing on screen: shown at the next pass of the loop.
  auto* seule = NewForm<TQSInformation>(Application);
  seule->Titre()->SetText("S");
  // With false the box waits even though nothing is on screen. The next pass of the loop shows it,
  // and the queued action closes it before ProcessMessages returns.
  seule->Executer(false);
  EXPECT_TRUE(seule->EnAttente());
  QuandVisible(fermer);
  Application->ProcessMessages();
  EXPECT_EQ(ordre, std::vector<std::string>{"S"});
  // Behind a confirmation: shown when it closes.
  ordre.clear();
  auto* conf = NewForm<TQSConfirmation>(Application);
  conf->Titre()->SetText("Q");
  QuandVisible([&](TQSCustomBoiteDeDialogue* d) {
    if (d != conf) return false;
    auto* i = NewForm<TQSInformation>(Application);
    i->Titre()->SetText("I");
    i->Executer(true);
    EXPECT_TRUE(i->EnAttente());
    // The pointer is captured by value: it is a local of the outer action, which has returned by
    // the time the information appears.
    QuandVisible([&, i](TQSCustomBoiteDeDialogue* x) { return x == i && fermer(x); });
    return fermer(d);
  });
  conf->Executer(true);
  EXPECT_EQ(ordre, (std::vector<std::string>{"Q", "I"}));
  conf->Free();
}

// An information would normally wait behind the one on screen. Given a control to hold, it opens
// at once, borrows the control as its content, and returns it to its former parent and place when
// it closes.
TEST_F(Messages, ADialogAroundAControlIsShownAtOnceAndGivesItBack) {
  InstallerDialoguesSkines();
  TForm ecran;
  auto* panneau = new TPanel(&ecran);
  panneau->SetParent(&ecran);
  panneau->SetBounds(7, 9, 250, 90);
  auto* info = NewForm<TQSInformation>(Application);
  TWinControl* parentPendant = nullptr;
  Integer resultat = -1;
  QuandVisible([&](TQSCustomBoiteDeDialogue* d) {
    if (d != info) return false;
    QuandVisible([&](TQSCustomBoiteDeDialogue* x) {
      // The outer information is still visible and must be passed over, or the action would answer
      // the wrong box.
      if (x == info) return false;
      parentPendant = panneau->Parent();
      EXPECT_EQ(x->LargeurContenu(), 250);
      x->Bouton(QSBFermer)->Click();
      return true;
    });
    resultat = AfficherMessage(true, "", "", GMS_Information, BMS_Ok, panneau);
    d->Bouton(QSBFermer)->Click();
    return true;
  });
  info->Executer(true);
  EXPECT_EQ(resultat, 1);
  EXPECT_NE(parentPendant, &ecran);
  EXPECT_EQ(panneau->Parent(), &ecran);
  // Left 7 and top 9 with 250 by 90 give right 257 and bottom 99: the position is restored as well
  // as the size.
  EXPECT_EQ(panneau->BoundsRect(), (TRect{7, 9, 257, 99}));
  info->Free();
  FinaliserDialoguesSkines();
}

// --- check boxes and delays ------------------------------------------------------

namespace {

// The frame belongs to the dialog, so freeing the dialog is enough. It is fetched again for each
// test and must not be used after TearDown.
struct Cases : ::testing::Test {
  TQSConfirmationNCheckBox* d = nullptr;
  TFrameNCheckBox* f = nullptr;
  void SetUp() override {
    d = NewForm<TQSConfirmationNCheckBox>(Application);
    f = d->Cases()->Cadre();
    ASSERT_NE(f, nullptr);
  }
  void TearDown() override { d->Free(); }
};

}  // namespace

// The frame's height stays between 118 and 418. Short texts leave it at the minimum; beyond the
// maximum the frame stops growing and the texts scroll inside it.
TEST_F(Cases, TextsAndLimits) {
  d->Cases()->SetMessage("Une ligne");
  EXPECT_TRUE(f->LabelMessage->Visible());
  EXPECT_FALSE(f->LabelTitreMessage->Visible());
  EXPECT_EQ(f->LabelMessage->Top(), 0);
  EXPECT_EQ(f->Height(), 118);
  EXPECT_EQ(f->Width(), 418);
  d->Cases()->SetTitreMessage("Titre");
  const Integer h = f->LabelTitreMessage->Height();
  EXPECT_EQ(f->LabelTitreMessage->Top(), 0);
  // The message moves below the title with a gap of 15 pixels. The title adds no height while both
  // still fit in 118.
  EXPECT_EQ(f->LabelMessage->Top(), h + 15);
  EXPECT_EQ(f->Height(), 118);
  EXPECT_EQ(f->LabelMessage->Width(), 418 - 30);
  // A bottom check box with a short message sits near the bottom.
  d->Cases()->SetTexteCheckBoxBas("Ne plus demander");
  EXPECT_EQ(f->CheckBoxBas->Top(), 118 - f->CheckBoxBas->Height() - 4);
  d->Cases()->SetCheckBoxBasCoche(true);
  EXPECT_TRUE(d->Cases()->GetCheckBoxBasCoche());
  // Texts taller than the maximum: the scroll bar.
  std::string long_;
  for (int i = 0; i < 60; ++i) long_ += "Une ligne de texte assez longue pour remplir la largeur du cadre. ";
  d->Cases()->SetMessage(long_);
  EXPECT_TRUE(f->ScrollBar->Visible());
  EXPECT_EQ(f->ScrollBar->Left(), 400);
  // The scroll bar takes 21 pixels besides the usual margin of 30, which leaves 367 for the text.
  // The narrower text wraps into more lines, so the height must be that of the text at this width.
  EXPECT_EQ(f->LabelMessage->Width(), 418 - 21 - 30);
  EXPECT_EQ(f->Height(), 418);
  // The range is the part that does not fit, so at the maximum position the end of the text meets
  // the bottom of the frame.
  EXPECT_EQ(f->ScrollBar->Max(), f->PanelMessages->Height() - 418);
  f->ScrollBar->SetPosition(40);
  EXPECT_EQ(f->PanelMessages->Top(), -40);
  // The wheel over the text scrolls it, three lines of text a notch.
  f->PanelMessages->Perform(WM_MOUSEWHEEL, MakeLong(0, Word(SmallInt(-120))), 0);
  EXPECT_EQ(f->PanelMessages->Top(), -40 - 3 * 15);
  d->Cases()->SetMessage("Court");
  EXPECT_FALSE(f->ScrollBar->Visible());
  EXPECT_EQ(f->LabelMessage->Width(), 418 - 30);
}

// The position given decides the order: -1 adds at the end, 0 puts first, and one past the end,
// such as 5, also adds at the end. The result is c, a, b, Tous.
TEST_F(Cases, AddedControlsByName) {
  int clics = 0;
  d->Cases()->AjouterCheckBox("Cours", 0, "a", -1, false, [&](TObject*) { ++clics; });
  d->Cases()->AjouterCheckBox("Salles", 1, "b", -1, true);
  d->Cases()->AjouterCheckBox("Profs", 0, "c", 0, false);
  d->Cases()->AjouterRadioButton("Tous", 0, "", 5, false);
  EXPECT_EQ(f->NomControle(0), "c");
  EXPECT_EQ(f->NomControle(3), "Tous");
  EXPECT_EQ(f->Controle("b")->Left(), 8);
  EXPECT_TRUE(d->Cases()->GetCoche("b"));
  // An unknown name reads as unchecked instead of failing.
  EXPECT_FALSE(d->Cases()->GetCoche("inconnu"));
  d->Cases()->SetCoche("Tous", true);
  EXPECT_TRUE(d->Cases()->GetCoche("Tous"));
  d->Cases()->SetCoche("a", true);
  // Checking a box from code runs its click handler, just as a user's click would.
  EXPECT_EQ(clics, 1);
  EXPECT_EQ(f->Controle("a")->Top(), f->Controle("c")->Height() + 4);
  d->Cases()->SetGroupe("Tous", 3);
  EXPECT_EQ(d->Cases()->GetGroupe("Tous"), 3);
  EXPECT_EQ(d->Cases()->GetGroupe("a"), 0);
  d->Cases()->AjouterBouton("Détails", "d", -1);
  EXPECT_FALSE(d->Cases()->GetCoche("d"));
  EXPECT_EQ(d->Cases()->NombreVisibles(), 5);
  // NomVisible counts from 1, unlike NomControle above, which counts from 0: the second of c, a,
  // b, Tous, d is "a". Beyond the end it answers an empty name.
  EXPECT_EQ(d->Cases()->NomVisible(2), "a");
  EXPECT_EQ(d->Cases()->NomVisible(9), "");
  d->Cases()->SupprimerCheckBox("a");
  EXPECT_EQ(f->Controle("a"), nullptr);
  EXPECT_EQ(f->NombreControles(), 4);
  EXPECT_TRUE(f->PanelCheckBox->Visible());
  // A dialog without the frame answers nothing.
  auto* autre = NewForm<TQSConfirmation>(Application);
  TQSCustomNCheckBox sansCadre(autre);
  sansCadre.SetMessage("x");
  EXPECT_EQ(sansCadre.GetMessage(), "");
  autre->Free();
}

// The timer is fired by hand from the box's loop, so the test does not wait the 3000 ms. The modal
// result is 1 but Resultat() is QSBAucun, which is how a caller can tell that the delay, and not a
// button, closed the box.
TEST(MessagesAvecDelai, ADelayClosesWithModalResultOne) {
  auto* d = NewForm<TQSInformationNCheckBoxAvecDelai>(Application);
  d->Delai()->SetDelai(3000);
  ASSERT_NE(d->Delai()->Minuteur(), nullptr);
  EXPECT_EQ(d->Delai()->GetDelai(), 3000);
  Application->QueueCall([d] { d->Delai()->Minuteur()->Fire(); }, d);
  d->Executer(true);
  EXPECT_EQ(d->ModalResult(), 1);
  EXPECT_EQ(d->Resultat(), QSBAucun);
  d->Delai()->SetDelai(0);
  EXPECT_EQ(d->Delai()->GetDelai(), 0);
  d->Free();
}
