// The students' pick list opened offscreen through the students list's hook
// on a small students table: the students offered, the one chosen handed
// back, the students without a class shown or not by the filter box (the
// selection kept), and a capture.
#include "screens/courses/EcrLstSelection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "containers/EnsembleNumeros.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SuperviseurDeTest.h"
#include "database/RecordStore.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "viewmodel/lists/PlanningCalculs.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "screens/courses/InstallationEcransCours.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/RessourcesEssai.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/courses/SupSelection.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/lists/EtatListes.h"
#include "support/DescriptionControles.h"
#include "viewmodel/lists/SupAffEleve.h"

namespace ecrlstselection_test {

// Opens the students' pick list offscreen and checks its controls, its layout and the choice it
// gives back. SetUp builds empty tables and installs the course screens, and TearDown undoes this.
// Since the hook that opens the list returns only once the dialog is closed, a test first queues
// its actions with Piloter, then calls the hook, and checks afterwards what the queued actions
// stored in its locals.
class EcrLstSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(supervisortest::ConnecterSuperviseur(), 0);
    hooks.Keep(ReferencesRessource);
    hooks.Keep(ServicesRelations);
    hooks.Keep(ServicesListeEleves);
    hooks.Keep(ServicesEditionListes);
    hooks.Keep(ServicesPlanning);
    hooks.Keep(ServicesHotesAffichage);
    hooks.Keep(ServicesDeplacement);
    hooks.Keep(ServicesSelection);
    hooks.Keep(AfficherElevesSansClasse);
    // Each text key stands for its own text, so the pinned captions don't depend on a translation.
    hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    ReferencesRessource = {};
    ServicesRelations = {};
    CreerTableRessources();
    CreerTableRelationsRessources();
    CreerTableEleves();
    CreerTableRelationsRessourceEleve();
    CreerTableLiensPartie();
    InstallerEcransCours();
  }
  // The flag drops first, so that a Piloter call still queued returns at once when ProcessMessages
  // runs it. The tables are then freed in the reverse order of their creation.
  void TearDown() override {
    *actif = false;
    DesinstallerEcransCours();
    Application->ProcessMessages();
    LibererTableLiensPartie();
    LibererTableRelationsRessourceEleve();
    LibererTableEleves();
    LibererTableRelationsRessources();
    LibererTableRessources();
    LibererTablesUtilisateurs();
  }
  // Relies on CreerEleve leaving the new student current: the visible flag is set on that record,
  // and its number is the one returned.
  static Cardinal Eleve(const std::string& nom, const std::string& prenom) {
    EXPECT_TRUE(CreerEleve(nom, prenom, 0)) << nom;
    Eleves()->Visible = 1;
    XiModifier(Eleves());
    return XiNumeroCourant(Eleves());
  }
  // Must be called before the dialog is opened. Each pass that finds no visible pick list queues
  // the next with one try less, so 3000 gives at most 3001 passes; after that nothing runs and vu
  // stays false.
  void Piloter(std::function<void(TFicheListeSelection*)> faire, int attente = 3000) {
    Application->QueueCall([this, faire, attente] {
      if (!*actif) return;
      for (Integer i = Screen->FormCount() - 1; i >= 0; --i)
        if (auto* f = dynamic_cast<TFicheListeSelection*>(Screen->Forms(i)); f && f->Visible()) {
          vu = true;
          faire(f);
          // A dialog left open by the actions is cancelled, otherwise the modal call under test
          // would not return.
          if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
          return;
        }
      if (attente > 0) Piloter(faire, attente - 1);
    });
  }
  testsupport::HookGuard hooks;
  std::shared_ptr<bool> actif = std::make_shared<bool>(true);
  bool vu = false;
};

// Its tree of controls: owners, bounds, states, tab order and captions.
TEST_F(EcrLstSelectionTest, ItsTreeOfControls) {
  auto* f = NewForm<TFicheListeSelection>(nullptr);
  testsupport::EpinglerFormulaire(__FILE__, "controles_liste_selection.txt", *f);
  f->Free();
}

// Sized for a class's students and placed: its buttons at the right, the
// filter box across its band.
TEST_F(EcrLstSelectionTest, ItsLayoutPlacedForAClass) {
  const Cardinal classe = testsupport::CreerRessourceEssai(GenreClasse, "3A");
  const Cardinal dupont = Eleve("DUPONT", "Jean");
  Eleve("ZOLA", "Emile");
  ASSERT_TRUE(AjouterRelationRessourceEleve(classe, dupont));
  auto* f = NewForm<TFicheListeSelection>(nullptr);
  f->ConfigurerListeEleves(classe);
  f->Placer(TPoint(10, 20));
  testsupport::ComparerAuxAttendus(__FILE__, "disposition_liste_selection.txt", testsupport::ArbreControles(*f));
  f->Free();
}

TEST_F(EcrLstSelectionTest, StudentsChosenForAClass) {
  const Cardinal classe = testsupport::CreerRessourceEssai(GenreClasse, "3A");
  const Cardinal autre = testsupport::CreerRessourceEssai(GenreClasse, "3B");
  const Cardinal dupont = Eleve("DUPONT", "Jean");
  const Cardinal libre = Eleve("ZOLA", "Emile");
  // DUPONT belongs to 3B, not to the class asked for, so he is offered but is not a student
  // without a class; ZOLA is the one the filter box hides.
  ASSERT_TRUE(AjouterRelationRessourceEleve(autre, dupont));
  std::size_t avant = 0, apres = 0;
  bool occupee = false;
  Piloter([&](TFicheListeSelection* f) {
    // Read while the dialog is open; the same call must answer false once it has closed.
    occupee = ServicesListeEleves.ListeSelectionOccupee();
    avant = f->Lignes().size();
    // Row 1 DUPONT (3B), row 2 ZOLA (no class): DUPONT chosen, then the
    // students without a class hidden, DUPONT still chosen.
    f->ListeSelection->SelectionnerLigne(1);
    f->ListeSelectionSurSelection(f);
    f->CaseSansClasse->SetChecked(false);
    apres = f->Lignes().size();
    TBitmap image;
    if (HandleFromWnd(f->Handle())->PaintTo(image)) {
      image.Flush();
      qttest::DumpPng(image, "selection_eleves");
#ifdef QUILLON_PNGCHECK
      TPngImage png;
      png.Assign(&image);
      const std::string fichier = testsupport::ProcessTempDir() + "selection_eleves.png";
      png.SaveToFile(fichier);
      EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
    }
    // A failure here leaves only the lambda, not the test; Piloter then cancels the dialog, and
    // the checks after the hook still run.
    ASSERT_TRUE(f->BtnValider->Enabled());
    f->BtnValider->Click();
  });
  TEnsembleNumeros coches;
  EXPECT_TRUE(ServicesListeEleves.ListeSelectionEleves(classe, 0, coches));
  // Checked before the values below, which mean nothing if the dialog was never reached.
  ASSERT_TRUE(vu);
  EXPECT_TRUE(occupee);
  EXPECT_FALSE(ServicesListeEleves.ListeSelectionOccupee());
  EXPECT_EQ(avant, 2u);
  // Two rows before the box is unticked, one after: only DUPONT remains.
  EXPECT_EQ(apres, 1u);
  ASSERT_EQ(coches.NombreElements, 1u);
  EXPECT_EQ(coches.Elements[0], dupont);
  // Unticking the box also changes this global setting, which is why SetUp keeps it among the
  // hooks.
  EXPECT_FALSE(AfficherElevesSansClasse);
  (void)libre;
}

}  // namespace ecrlstselection_test
