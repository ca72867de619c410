// The list editing dialog offscreen over a base: its height follows the
// entries (8 rows for 3, 12 with a scroll bar for 20), a place created and
// chosen, a name already listed refused, a place deleted after the
// question, a country created only with its third column, and Validate
// without a selected row answering Cancel.
#include "screens/settings/dialogs/FicheListeEdition.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/resources/SupReferences.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/ElevesEssai.h"
#include "viewmodel/InfosEleve.h"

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

}  // namespace fichelisteeditiontest
