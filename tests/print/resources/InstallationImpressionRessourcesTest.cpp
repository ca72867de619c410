// What the resource prints' installer gives the course-list print screen of
// print/lists: its state button opens the course screens' tick list of
// states; a validated set is written to the timetable list's options, shown
// on the panel and decides which courses the printed rows hold; a cancelled
// choice changes nothing.
#include "print/resources/InstallationImpressionRessources.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "data/courses/CoursDeTest.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "print/framework/InstallationImpression.h"
#include "print/modele/ConstructeurOWK.h"
#include "print/lists/coursderessource/FicheImpCoursDeRessource.h"
#include "print/options/ProprietesImpression.h"
#include "screens/courses/EcrSelectionAvecCoche.h"
#include "ui/skin/FlatBoutonImage.h"
#include "viewmodel/common/HotesAffichage.h"

namespace installation_impression_ressources_test {

class EtatsCoursDeRessource : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ChoisirEtatsCoursHook);
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    InstallerImpression();
    InstallerImpressionRessources();
    ServicesHotesAffichage.CleOngletCourant = [] { return std::string("PROFESSEURS"); };
    ServicesHotesAffichage.CleAffichageCourant = [] { return std::string("COURSRESSOURCE"); };
    prof = Ressource(GenreProfesseur, "Martin");
    ASSERT_TRUE(CreerRelation(prof, prof));
    const TypeDomaineHebdomadaire s = Semaines(1, 2);
    place = Cours(s);
    FixerEtat(place, EC_Place, 0);
    ASSERT_TRUE(AjouterRessourceAuCours(place, prof, s));
    nonPlace = Cours(s);
    FixerEtat(nonPlace, EC_NonPlace);
    ASSERT_TRUE(AjouterRessourceAuCours(nonPlace, prof, s));
  }
  void TearDown() override {
    *actif = false;
    Application->ProcessMessages();
    DesinstallerImpressionRessources();
    DesinstallerImpression();
    BaseDeCours::TearDown();
  }
  // Runs `faire` on the tick list once it shows, then validates or cancels.
  void Piloter(std::function<void(TFicheSelectionAvecCoche*)> faire, bool valider, int attente = 3000) {
    Application->QueueCall([this, faire, valider, attente] {
      if (!*actif) return;
      for (Integer i = Screen->FormCount() - 1; i >= 0; --i)
        if (auto* f = dynamic_cast<TFicheSelectionAvecCoche*>(Screen->Forms(i)); f && f->Visible()) {
          faire(f);
          if (valider)
            f->BoutonValiderClick();
          else
            f->SetModalResult(mrCancel);
          return;
        }
      if (attente > 0) Piloter(faire, valider, attente - 1);
    });
  }
  // The timetable list's screen on a settings tree of its own.
  std::unique_ptr<TFicheImpCoursDeRessource> Ouvrir() {
    auto f = std::make_unique<TFicheImpCoursDeRessource>(nullptr);
    f->FProprietes = &arbre;
    f->FParametreImpression = &modeOWK;
    f->FormShow();
    Options(*f).Semaines = Semaines(1, 52);
    return f;
  }
  static TOptionsOWK& Options(TFicheImpCoursDeRessource& f) { return static_cast<TOptionsOWK&>(f.Impression().Options()); }
  // The course entries among the printed rows of the teacher.
  Integer EntreesImprimees(TFicheImpCoursDeRessource& f) const {
    TConstructeurImpressionOWK b(TGenreImpCours::Enseignants, Options(f));
    b.Construire(TGenreConstruction::Simple, {prof}, 100);
    Integer n = 0;
    for (Cardinal l = 1; l <= b.NombreLignes(); ++l) {
      b.AllerALigne(l);
      if (b.LigneCourante().GenreLigne == 3) ++n;
    }
    return n;
  }
  Byte modeOWK = 1;
  TProprietes arbre;
  Cardinal prof = 0, place = 0, nonPlace = 0;
  std::shared_ptr<bool> actif = std::make_shared<bool>(true);
};

TEST_F(EtatsCoursDeRessource, TheChosenStatesReachThePrintedRows) {
  auto f = Ouvrir();
  // Placed, locked and always placed by default: the placed course only.
  EXPECT_EQ(Options(*f).EtatsCoursImprimes, EtatsCoursImprimesParDefaut);
  EXPECT_EQ(f->PanelChoixEtats->Caption(), "3/6");
  EXPECT_EQ(EntreesImprimees(*f), 1);

  // Not placed ticked, then cancelled: nothing changes.
  Piloter([](TFicheSelectionAvecCoche* d) { d->Selectionner(2); }, false);
  f->BoutonChoixEtat->OnClick(f->BoutonChoixEtat);
  EXPECT_EQ(Options(*f).EtatsCoursImprimes, EtatsCoursImprimesParDefaut);
  EXPECT_EQ(EntreesImprimees(*f), 1);

  // Not placed ticked and placed unticked, validated: the other course only.
  Piloter(
      [](TFicheSelectionAvecCoche* d) {
        d->Selectionner(2);
        d->Selectionner(1);
      },
      true);
  f->BoutonChoixEtat->OnClick(f->BoutonChoixEtat);
  EXPECT_EQ(Options(*f).EtatsCoursImprimes, Byte(1u << EC_Verrouille | 1u << EC_NonPlace | 1u << 5));
  EXPECT_EQ(f->PanelChoixEtats->Caption(), "3/6");
  EXPECT_EQ(f->PanelChoixEtats->Hint(),
            "SupAffSelectionEtatsCoursALaMemePlace, SupConstNon_placé3, SupAffSelectionEtatsCoursToujoursplace");
  EXPECT_EQ(EntreesImprimees(*f), 1);
  TConstructeurImpressionOWK b(TGenreImpCours::Enseignants, Options(*f));
  b.Construire(TGenreConstruction::Simple, {prof}, 100);
  bool vuNonPlace = false;
  for (Cardinal l = 1; l <= b.NombreLignes(); ++l) {
    b.AllerALigne(l);
    if (b.LigneCourante().GenreLigne == 3) vuNonPlace = b.LigneCourante().EtatCours == EC_NonPlace;
  }
  EXPECT_TRUE(vuNonPlace);

  // Written with the mode's options and read back on reopening.
  f->FormClose();
  f.reset();
  auto g = Ouvrir();
  EXPECT_EQ(Options(*g).EtatsCoursImprimes, Byte(1u << EC_Verrouille | 1u << EC_NonPlace | 1u << 5));
}

}  // namespace installation_impression_ressources_test
