// Which tabs of the print-settings panel each list print screen shows, made
// as the registry makes it: "Contenu" where the user chooses the columns,
// "Options" where the screen puts its options, "Autres Options" nowhere.
// The presence prints choose the columns in the weeks mode only.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/courses/CoursDeTest.h"
#include "framework/Traduction.h"
#include "platform/qt/ComCtrls.h"
#include "print/framework/InstallationImpression.h"
#include "print/framework/RegistreImpression.h"
#include "print/lists/FicheImpressionListe.h"
#include "print/lists/InstallationImpressionListes.h"
#include "print/lists/presence/FicheImpDomaineDePresence.h"
#include "print/resources/InstallationImpressionRessources.h"
#include "ui/skin/dialogs/QSSkinImprimante.h"
#include "viewmodel/common/HotesAffichage.h"

namespace onglets_impression_test {

// Each test asks the registry for a screen's factory by class name, builds the screen and sums up
// its three tabs as a short string to compare with the expected one. The factories are looked up
// after SetUp has run the three installers on top of the base opened by the parent fixture.
// TearDown undoes these steps in the opposite order.
class OngletsImpression : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    // Texts come back as their own keys, so building the screens does not depend on any
    // translation.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(ServicesHotesAffichage);
    InstallerImpression();
    InstallerImpressionListes();
    InstallerImpressionRessources();
  }
  void TearDown() override {
    DesinstallerImpressionRessources();
    DesinstallerImpressionListes();
    DesinstallerImpression();
    BaseDeCours::TearDown();
  }
  // The tabs "Contenu", "Options" and "Autres Options" as three letters:
  // C, O and A when shown, "-" when hidden.
  static std::string Onglets(const TQSSkinImprimante& p) {
    std::string s;
    // Pages counts from 1 and the letters from 0, hence i - 1. With the first two tabs shown and
    // the third hidden, the loop gives "CO-".
    for (Integer i = 1; i <= 3; ++i) s += p.Pages[i]->TabVisible() ? "COA"[i - 1] : '-';
    return s;
  }
  static std::unique_ptr<TFicheImpressionListe> Creer(const std::string& classe) {
    const TFabriqueImpression fabrique = FabriqueImpression(classe);
    // An unknown class name gives an empty factory, and calling an empty std::function would
    // throw. Null is returned instead, so the caller's ASSERT_TRUE can report it.
    if (!fabrique) return nullptr;
    return std::unique_ptr<TFicheImpressionListe>(
        dynamic_cast<TFicheImpressionListe*>(fabrique(nullptr, TArgumentsEcranImprimable{})));
  }
};

TEST_F(OngletsImpression, TabsOfEachScreen) {
  // Each row pairs a registry class name with the exact three characters expected, so a tab
  // wrongly shown fails as surely as one wrongly hidden. No row expects the third letter.
  const struct {
    const char* Classe;
    const char* Onglets;
  } cas[] = {
      {"TFicheImpMatiereListe", "C--"},
      {"TFicheimpServiceMatiere", "C--"},
      {"TFicheImpEnseignantListe", "C--"},
      {"TFicheimpServiceEnseignant", "C--"},
      {"TFicheImpCalendrier", "-O-"},
      {"TFicheImpCoursDeRessource", "-O-"},
      {"TFicheImpEnseignantFicheIdent", "---"},
      {"TFicheImpEnseignantDomaineDePresence", "CO-"},
      {"TFicheImpEnseignantBaseAnnuStat", "---"},
      {"TFicheImpCursus", "---"},
      {"TFicheImpModule", "---"},
      {"TFicheImpEnseignantVisualisationTempsNonUtilise", "---"},
      {"TFicheImpEnseignantRealiseParSemaine", "---"},
      {"TFicheImpEleveListe", "C--"},
      {"TFicheImpEleveFicheIdent", "---"},
      {"TFicheimpServiceDiplome", "C--"},
      {"TFicheImpDiplomeListe", "C--"},
      {"TFicheImpEnseignantRecapitulatifAnnuel", "---"},
      {"TFicheImpGroupeListe", "C--"},
      {"TFicheImpDiplomeEleve", "---"},
      {"TFicheImpGroupeEleve", "---"},
      {"TFicheImpGroupeParties", "---"},
      {"TFicheImpDiplomeLiens", "---"},
      {"TFicheImpDiplomeCursus", "---"},
      {"TFicheImpEquipePedagogique", "---"},
      {"TFicheImpDiplomeDomaineDePresence", "CO-"},
      {"TFicheImpEleveDomaineDePresence", "CO-"},
      {"TFicheImpSalleListe", "C--"},
      {"TFicheImpCoursListe", "C--"},
      {"TFicheimpServiceSalle", "C--"},
      {"TFicheImpEnseignantTauxOccupation", "---"},
      {"TFicheImpDiplomeTauxOccupation", "---"},
      {"TFicheImpSalleTauxOccupation", "---"},
      {"TFicheImpEtatsParticuliers", "-O-"},
  };
  for (const auto& c : cas) {
    // Adds the class name to any failure in this pass, since all the rows share the same checks.
    SCOPED_TRACE(c.Classe);
    std::unique_ptr<TFicheImpressionListe> f = Creer(c.Classe);
    // A screen that cannot be made ends the whole test here, before it is dereferenced. A wrong
    // set of tabs is only recorded by the next check, and the loop goes on.
    ASSERT_TRUE(f);
    EXPECT_EQ(Onglets(*f->QRVCLImprimante1), c.Onglets);
  }
}

TEST_F(OngletsImpression, PresenceChoosesTheColumnsForTheWeeksOnly) {
  for (const char* classe : {"TFicheImpEnseignantDomaineDePresence", "TFicheImpEleveDomaineDePresence"}) {
    SCOPED_TRACE(classe);
    std::unique_ptr<TFicheImpressionListe> f = Creer(classe);
    // The cast only gives access to ChoisirMode. The screen still belongs to f, so p must not
    // outlive this pass of the loop.
    auto* p = dynamic_cast<TFicheImpDomaineDePresenceEnModes*>(f.get());
    ASSERT_TRUE(p);
    // The table above expects "CO-" from a newly made presence screen, so true is chosen first to
    // make the columns tab disappear. Choosing false then proves that the tab comes back, with the
    // options tab shown in both modes.
    p->ChoisirMode(true);
    EXPECT_EQ(Onglets(*f->QRVCLImprimante1), "-O-");
    p->ChoisirMode(false);
    EXPECT_EQ(Onglets(*f->QRVCLImprimante1), "CO-");
  }
}

}  // namespace onglets_impression_test
