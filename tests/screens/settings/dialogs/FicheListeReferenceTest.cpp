// The reference list's editor opened through the program's installer, as
// the student frames' "..." buttons open it: the places shown, a place
// added and picked, a duplicate and an empty label refused with their
// messages, a cancel answering none, consultation offering only the choice.
#include "screens/settings/dialogs/FicheListeReference.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "netlib/Droits.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/InstallationReglages.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/ElevesEssai.h"
#include "viewmodel/InfosEleve.h"

namespace fichelistereference_test {

// Each test queues a callback with Piloter, then calls the installed EditerListeReference service,
// which returns only once the editor has a modal result. The callback therefore runs inside that
// call, while the editor is shown, and results reach the test through locals captured by
// reference. Piloter must come before the service call, or nothing would close the editor.
// Messages are recorded instead of shown, and vu_ tells the test that the callback really ran.
class FicheListeReference : public eleves_essai::BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    // Kept before the installer runs, because the installation is what sets this service.
    hooks_.Keep(ServicesInfosEleve.EditerListeReference);
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&,
                                                  TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer,
                                                  Integer, Integer, bool) -> Integer {
      messages_.push_back(texte);
      return 0;
    });
    mode_ = ModeTravail;
    InstallerEcransReglages();
  }
  // Order matters: with the flag down, calls still queued by Piloter return at once when
  // ProcessMessages runs them, while the fixture they captured still exists.
  void TearDown() override {
    *actif_ = false;
    DesinstallerEcransReglages();
    Application->ProcessMessages();
    ModeTravail = mode_;
    BaseEleves::TearDown();
  }
  // Hands the editor, once shown, to `faire`; an editor left open is cancelled.
  void Piloter(std::function<void(TFicheListeReference*)> faire, int attente = 3000) {
    // Each queued call looks once and, when no visible editor is found, queues another with one
    // try fewer. The default 3000 gives at most 3001 looks, after which vu_ stays false.
    Application->QueueCall([this, faire, attente] {
      if (!*actif_) return;
      for (Integer i = Screen->FormCount() - 1; i >= 0; --i)
        if (auto* f = dynamic_cast<TFicheListeReference*>(Screen->Forms(i)); f && f->Visible()) {
          vu_ = true;
          faire(f);
          // Without a modal result the service call in the test would not return, so a callback
          // that decides nothing ends as a cancel.
          if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
          return;
        }
      if (attente > 0) Piloter(faire, attente - 1);
    });
  }
  static std::vector<std::string> Textes(TFicheListeReference* f) {
    std::vector<std::string> r;
    for (Integer i = 0; i < f->ListeElements->Items()->Count(); ++i) r.push_back(f->ListeElements->Items()->Strings(i));
    return r;
  }

  std::vector<std::string> messages_;
  std::shared_ptr<bool> actif_ = std::make_shared<bool>(true);
  bool vu_ = false;
  Byte mode_ = 0;
};

TEST_F(FicheListeReference, AddRefuseAndPickThroughTheInstaller) {
  Cardinal rennes = 0;
  ASSERT_EQ(AjouterElementReference(TListeReference::Ville, "Rennes", rennes), TIssueReference::Fait);
  ASSERT_TRUE(ServicesInfosEleve.EditerListeReference);
  Cardinal brest = 0;
  Piloter([&](TFicheListeReference* f) {
    EXPECT_EQ(f->Caption(), "Villes");
    EXPECT_EQ(Textes(f), (std::vector<std::string>{"Rennes"}));
    EXPECT_TRUE(f->BtnAjouter->Enabled());
    f->EditLibelle->SetText("Brest");
    EXPECT_TRUE(f->Ajouter());
    // Brest was added after Rennes but is listed first, so rows follow the label order and the new
    // element's index is 0.
    EXPECT_EQ(Textes(f), (std::vector<std::string>{"Brest", "Rennes"}));
    // The new element is selected.
    EXPECT_EQ(f->ListeElements->ItemIndex(), 0);
    brest = f->Fiches()[0];
    f->EditLibelle->SetText("Rennes");
    EXPECT_FALSE(f->Ajouter());
    // Two spaces count as an empty label, hence the second message below.
    f->EditLibelle->SetText("  ");
    EXPECT_FALSE(f->Ajouter());
    EXPECT_EQ(messages_, (std::vector<std::string>{"EcrLstEditionLibelleExistant", "EcrLstEditionLibelleVide"}));
    EXPECT_EQ(Textes(f), (std::vector<std::string>{"Brest", "Rennes"}));
    // The two refusals left Brest selected, so this picks Brest without selecting it again.
    f->Choisir();
  });
  const Cardinal choix = ServicesInfosEleve.EditerListeReference(TListeReference::Ville, "Villes");
  EXPECT_TRUE(vu_);
  // Stops the test if the callback never stored a record, since 0 compared with a cancelled answer
  // of 0 would pass.
  ASSERT_NE(brest, 0u);
  EXPECT_EQ(choix, brest);
  EXPECT_EQ(ElementsReference(TListeReference::Ville)[0].Fiche, choix);
}

TEST_F(FicheListeReference, CancelAnswersNoneAndConsultationOnlyPicks) {
  Cardinal concours = 0;
  ASSERT_EQ(AjouterElementReference(TListeReference::Modalite, "Concours", concours), TIssueReference::Fait);
  ModeTravail = ModeConsultation;
  Piloter([&](TFicheListeReference* f) {
    EXPECT_EQ(Textes(f), (std::vector<std::string>{"Concours"}));
    EXPECT_FALSE(f->BtnAjouter->Enabled());
    EXPECT_FALSE(f->BtnRenommer->Enabled());
    f->ListeElements->SetItemIndex(0);
    f->EditLibelle->SetText("Dossier");
    // Called directly, past the disabled button, to show that the method itself refuses in
    // consultation.
    EXPECT_FALSE(f->Renommer());
    EXPECT_EQ(messages_, (std::vector<std::string>{"EcrLstEditionModificationInterdite"}));
    // Choosing nothing keeps the editor open; the fixture then cancels it.
    f->ListeElements->SetItemIndex(-1);
    f->Choisir();
    EXPECT_EQ(f->ModalResult(), mrNone);
  });
  EXPECT_EQ(ServicesInfosEleve.EditerListeReference(TListeReference::Modalite, "Modes"), 0u);
  EXPECT_TRUE(vu_);
  // Read back from the list rather than the editor: the refused "Dossier" must not have replaced
  // the label.
  const std::vector<TElementReference> modes = ElementsReference(TListeReference::Modalite);
  ASSERT_EQ(modes.size(), 1u);
  EXPECT_EQ(modes[0].Fiche, concours);
  EXPECT_EQ(modes[0].Texte, "Concours");
}

}  // namespace fichelistereference_test
