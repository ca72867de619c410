// The list editing dialog offscreen over a base: its height follows the
// entries (8 rows for 3, 12 with a scroll bar for 20), a place created and
// chosen, a name already listed refused, a place deleted after the
// question, a country created only with its third column, and Validate
// without a selected row answering Cancel; through the program's installer,
// as the student frames' "..." buttons open it: a place created and picked,
// a cancel answering none, consultation offering only the choice.
#include "screens/settings/dialogs/FicheListeEdition.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/resources/SupReferences.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/Forms.h"
#include "screens/courses/EcrSelec.h"
#include "screens/settings/EpinglageFiches.h"
#include "screens/settings/InstallationReglages.h"
#include "support/HookGuard.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/ElevesEssai.h"
#include "viewmodel/main/InfosEleve.h"

namespace fichelisteeditiontest {

class ListeEdition : public eleves_essai::BaseEleves {
 protected:
  void SetUp() override {
    BaseEleves::SetUp();
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&,
                                                  TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                  Integer, bool) -> Integer {
      messages_.push_back(texte);
      return RM_Oui;
    });
  }
  static std::vector<std::string> Lieux(const TFicheListeEdition& f) {
    std::vector<std::string> r;
    for (Cardinal n : f.Fiches()) r.push_back(LibelleLieu(n));
    return r;
  }
  std::vector<std::string> messages_;
};

// The dialog's controls as made over three places and over the countries,
// then shown (the list under its panel, the buttons under theirs).
TEST_F(ListeEdition, ItsControls) {
  for (const char* l : {"Nantes", "Brest", "Vannes"}) ASSERT_TRUE(CreerLieu(l));
  for (Byte liste : {ListeEditionLieux, ListeEditionPays}) {
    auto* f = new TFicheListeEdition(nullptr, liste);
    testsupport::EpinglerFiche(
        __FILE__, "controles_liste_edition_" + std::to_string(liste) + ".txt", *f,
        [f] {
          return testsupport::TSousArbres{{"PanelListeEdition", f->PanelListeEdition},
                                          {"PanelBoutons", f->PanelBoutons}};
        },
        [f] {
          f->Show();
          Application->ProcessMessages();
        });
    f->Free();
  }
}

TEST_F(ListeEdition, ThePlacesCreatedChosenAndDeleted) {
  ASSERT_TRUE(EleveModifiable());
  for (const char* l : {"Nantes", "Brest", "Vannes"}) ASSERT_TRUE(CreerLieu(l));
  auto* f = new TFicheListeEdition(nullptr, ListeEditionLieux);
  EXPECT_EQ(Lieux(*f), (std::vector<std::string>{"Brest", "Nantes", "Vannes"}));
  EXPECT_EQ(f->Dimensions().LignesAffichees, 8);
  EXPECT_FALSE(f->Dimensions().AvecAscenseur);
  // Created on the creation line: selected and made current.
  EXPECT_TRUE(f->SaisirTexte(0, 0, " Lorient "));
  EXPECT_EQ(Lieux(*f), (std::vector<std::string>{"Brest", "Lorient", "Nantes", "Vannes"}));
  EXPECT_EQ(LibelleLieuCourant(), "Lorient");
  EXPECT_EQ(f->ListeEdition->LigneSelectionnee(1), 2);
  // A name already listed.
  EXPECT_FALSE(f->SaisirTexte(0, 0, "brest"));
  EXPECT_EQ(messages_, (std::vector<std::string>{"SupConstNomDejaDansListe"}));
  EXPECT_EQ(f->Fiches().size(), 4u);
  // Renamed on its row; deleted after the question.
  EXPECT_TRUE(f->SaisirTexte(1, 0, "Quimper"));
  EXPECT_EQ(f->Info(1), "Quimper");  // in place until the list is read again
  EXPECT_TRUE(f->SupprimerLigne(2));
  EXPECT_EQ(Lieux(*f), (std::vector<std::string>{"Nantes", "Quimper", "Vannes"}));
  EXPECT_EQ(messages_.back(), "SupAffInfosEleveIdentLieuConfirmerSuppressionLieu");
  f->Free();
  // Twenty entries: 12 rows and the scroll bar.
  for (Integer i = 0; i < 17; ++i) ASSERT_TRUE(CreerLieu("Lieu " + IntToStr(i)));
  f = new TFicheListeEdition(nullptr, ListeEditionLieux);
  EXPECT_EQ(f->Dimensions().LignesAffichees, 12);
  EXPECT_TRUE(f->Dimensions().AvecAscenseur);
  f->Free();
}

// A country waits for its third column; the hint is its nationality.
TEST_F(ListeEdition, ACountryCreatedWithItsThirdColumn) {
  auto* f = new TFicheListeEdition(nullptr, ListeEditionPays);
  const std::size_t avant = f->Fiches().size();
  EXPECT_TRUE(f->SaisirTexte(0, 0, "ISL"));
  EXPECT_TRUE(f->SaisirTexte(0, 1, "Islande"));
  EXPECT_EQ(f->Fiches().size(), avant);  // nothing yet
  EXPECT_TRUE(f->SaisirTexte(0, 2, "islandaise"));
  ASSERT_EQ(f->Fiches().size(), avant + 1);
  EXPECT_EQ(NomPaysCourant(), "Islande");
  EXPECT_EQ(CodePaysCourant(), "ISL");
  const Integer ligne = f->ListeEdition->LigneSelectionnee(1);
  EXPECT_EQ(f->Info(ligne), "islandaise");
  f->Free();
}

TEST_F(ListeEdition, ValidateWithoutARowIsCancel) {
  ASSERT_TRUE(CreerModalite("Concours"));
  bool vu = false;
  Application->QueueCall([&vu] {
    for (Integer n = 0; n < Screen->FormCount(); ++n)
      if (auto* f = dynamic_cast<TFicheListeEdition*>(Screen->Forms(n))) {
        vu = true;
        f->SetModalResult(mrOk);
      }
  });
  EXPECT_FALSE(EditerListeModalitesAdmission({10, 10}));
  EXPECT_TRUE(vu);
  Application->ProcessMessages();
}

TEST_F(ListeEdition, NothingChangesInConsultation) {
  hooks_.Keep(ModeTravail);
  ModeTravail = ModeConsultation;
  auto* f = new TFicheListeEdition(nullptr, ListeEditionModalites);
  EXPECT_FALSE(f->SaisirTexte(0, 0, "Dossier"));
  EXPECT_TRUE(f->Fiches().empty());
  f->Free();
}

// The dialog as the student frames' buttons open it, through the installer.
class ListeEditionEleve : public ListeEdition {
 protected:
  void SetUp() override {
    ListeEdition::SetUp();
    hooks_.Keep(ServicesInfosEleve.EditerListeReference);
    hooks_.Keep(ModeTravail);
    selectionAvant_ = FicheSelectionExistante() != nullptr;
    InstallerEcransReglages();
  }
  void TearDown() override {
    *actif_ = false;
    DesinstallerEcransReglages();
    Application->ProcessMessages();
    if (!selectionAvant_) LibererFicheSelection();
    ListeEdition::TearDown();
  }
  // Hands the dialog, once shown, to `faire`; a dialog left open is cancelled.
  void Piloter(std::function<void(TFicheListeEdition*)> faire, int attente = 3000) {
    Application->QueueCall([this, faire, attente] {
      if (!*actif_) return;
      for (Integer i = Screen->FormCount() - 1; i >= 0; --i)
        if (auto* f = dynamic_cast<TFicheListeEdition*>(Screen->Forms(i)); f && f->Visible()) {
          vu_ = true;
          faire(f);
          if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
          return;
        }
      if (attente > 0) Piloter(faire, attente - 1);
    });
  }
  std::shared_ptr<bool> actif_ = std::make_shared<bool>(true);
  bool vu_ = false;
  bool selectionAvant_ = false;
};

TEST_F(ListeEditionEleve, APlaceCreatedAndPickedThroughTheInstaller) {
  ASSERT_TRUE(CreerLieu("Rennes"));
  ASSERT_TRUE(ServicesInfosEleve.EditerListeReference);
  Cardinal brest = 0;
  Piloter([&](TFicheListeEdition* f) {
    EXPECT_EQ(f->Caption(), "Villes");
    EXPECT_EQ(f->Liste(), ListeEditionLieux);
    // At the shared selection dialog's top-left corner.
    EXPECT_EQ(f->Left(), FicheSelection()->Left());
    EXPECT_EQ(f->Top(), FicheSelection()->Top());
    EXPECT_EQ(Lieux(*f), (std::vector<std::string>{"Rennes"}));
    EXPECT_TRUE(f->SaisirTexte(0, 0, "Brest"));
    EXPECT_EQ(Lieux(*f), (std::vector<std::string>{"Brest", "Rennes"}));
    // The new entry is selected; a name already listed is refused.
    EXPECT_EQ(f->ListeEdition->LigneSelectionnee(1), 1);
    brest = f->Fiches()[0];
    EXPECT_FALSE(f->SaisirTexte(0, 0, "rennes"));
    EXPECT_EQ(messages_, (std::vector<std::string>{"SupConstNomDejaDansListe"}));
    f->SetModalResult(mrOk);
  });
  const Cardinal choix = ServicesInfosEleve.EditerListeReference(TListeReference::Ville, "Villes");
  EXPECT_TRUE(vu_);
  ASSERT_NE(brest, 0u);
  EXPECT_EQ(choix, brest);
}

TEST_F(ListeEditionEleve, CancelAnswersNoneAndConsultationOnlyPicks) {
  ASSERT_TRUE(CreerModalite("Concours"));
  ASSERT_TRUE(CreerPays("Islande", "islandaise", "ISL"));
  // Cancelled: none.
  Piloter([](TFicheListeEdition* f) {
    EXPECT_EQ(f->Liste(), ListeEditionPays);
    f->ListeEdition->SelectionnerLigne(1);
  });
  EXPECT_EQ(ServicesInfosEleve.EditerListeReference(TListeReference::Nationalite, "Pays"), 0u);
  EXPECT_TRUE(vu_);
  // In consultation nothing is created, an entry is still chosen.
  ModeTravail = ModeConsultation;
  Cardinal concours = 0;
  vu_ = false;
  Piloter([&](TFicheListeEdition* f) {
    EXPECT_EQ(f->Liste(), ListeEditionModalites);
    EXPECT_FALSE(f->SaisirTexte(0, 0, "Dossier"));
    ASSERT_EQ(f->Fiches().size(), 1u);
    concours = f->Fiches()[0];
    f->ListeEdition->SelectionnerLigne(1);
    f->SetModalResult(mrOk);
  });
  EXPECT_EQ(ServicesInfosEleve.EditerListeReference(TListeReference::Modalite, "Modes"), concours);
  EXPECT_TRUE(vu_);
  EXPECT_NE(concours, 0u);
}

}  // namespace fichelisteeditiontest
