// The module and subject selection dialog over the curricula base
// (tests/viewmodel/BaseCursusEssai.h): the closed groups, a group opened,
// ticks, the validate button, the validation adding the pairs, the sort
// menu, and a render checked by pngcheck.
#include "screens/curricula/curricula/FicheListeSelectionModule.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/resources/SupFamilles.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/WidgetSet.h"
#include "support/HookGuard.h"
#include "support/ImagesPartagees.h"
#include "support/TestSupport.h"
#include "ui/controls/Patience.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/BaseCursusEssai.h"
#include "viewmodel/curricula/SelectionModules.h"
#include "support/DescriptionControles.h"

namespace fichelisteselectionmoduletest {

class FicheListeSelectionModuleTest : public cursusessai::BaseCursus {
 protected:
  void TearDown() override {
    RangFamilleTriSelection = 0;
    TriSelectionParCode = false;
    Application->ProcessMessages();
    cursusessai::BaseCursus::TearDown();
  }
};

// The dialog's controls as built, then once shown for a module
// (data/controles_selection_module.txt).
TEST_F(FicheListeSelectionModuleTest, ControlesEpingles) {
  const Cardinal m3 = cursusessai::NouveauModuleEssai("Pratique");
  auto* f = NewForm<TFicheListeSelectionModule>(Application);
  testsupport::EpinglerFormulaire(__FILE__, "controles_selection_module.txt", *f, [f, m3] {
    f->Elements = {m3};
    f->Genre = GenreApportModule;
    f->Show();
    Application->ProcessMessages();
  });
  f->Free();
}

TEST_F(FicheListeSelectionModuleTest, TicksAndValidation) {
  const Cardinal m3 = cursusessai::NouveauModuleEssai("Pratique");
  auto* f = NewForm<TFicheListeSelectionModule>(Application);
  f->Elements = {m3};
  f->Genre = GenreApportModule;
  // One closed header; four typologies with a structure.
  EXPECT_EQ(f->ListeSelectionMatiere->RowCount(), 1 + 1);
  EXPECT_EQ(f->ListeSelectionType->RowCount(), 1 + 4);
  EXPECT_FALSE(f->BtnValider->Enabled());
  f->CliquerMatiere(1, false);
  EXPECT_EQ(f->ListeSelectionMatiere->RowCount(), 1 + 9);
  f->CliquerMatiere(2, true);  // Matiere 2
  f->CliquerType(1);           // the first typology in name order
  EXPECT_TRUE(f->BtnValider->Enabled());
  f->Show();
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "SelectionModule");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "SelectionModule.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  f->BtnValiderClick(nullptr);
  EXPECT_EQ(f->ModalResult(), mrOk);
  EXPECT_EQ(NombreApportsMatiereElement(m3, GenreApportModule), 1);
  f->Free();
}

// The sort menu offers the name, the code and each subject family; a
// changed choice refills the subjects inside a wait window and names the
// sort in the label; the family picture beside the label pops the menu up.
TEST_F(FicheListeSelectionModuleTest, SortMenu) {
  ASSERT_TRUE(CreerFamille(GF_Matiere, "Pole"));
  testsupport::HookGuard hooks;
  testsupport::TImagesPartagees images(QUILLON_DOSSIER_PARTAGE);
  std::vector<std::string> attentes;
  hooks.Replace(CrochetFairePatienter, [&attentes](const std::string& texte, const TRoutinePatience& r) {
    attentes.push_back(texte);
    r();
  });
  auto* f = NewForm<TFicheListeSelectionModule>(Application);
  EXPECT_EQ(f->ImageMenu->Parent(), f->PanelTri);
  EXPECT_EQ(f->LabelTri->Parent(), f->PanelTri);
  EXPECT_EQ(f->ImageMenu->Width(), 12);  // one frame of the picture's strip
  std::vector<Integer> menus;
  hooks.Replace(PopupMenuChoiceHook, [&menus](TPopupMenu* m, TPoint) -> TMenuItem* {
    menus.push_back(m->Items()->Count());
    return nullptr;
  });
  f->ImageMenu->OnClick(f->ImageMenu);
  EXPECT_EQ(menus, (std::vector<Integer>{3}));
  ASSERT_EQ(f->ConstruireMenuTri(), 3);
  TMenuItem* items = f->PopUpTri->Items();
  EXPECT_EQ(items->Items(0)->Caption, " " + TraduireCle("EcrSelecNom"));
  EXPECT_EQ(items->Items(1)->Tag, -1);
  EXPECT_EQ(items->Items(2)->Caption, " - Pole");
  EXPECT_EQ(f->LabelTri->Caption(), "       " + TraduireCle("EcrSelecTriParNom"));
  items->Items(1)->OnClick(items->Items(1));
  EXPECT_TRUE(TriSelectionParCode);
  EXPECT_EQ(f->LabelTri->Caption(), "       " + TraduireCle("EcrSelecTriParCode"));
  EXPECT_EQ(f->ListeSelectionMatiere->RowCount(), 1 + 1);  // "M", closed
  items->Items(2)->OnClick(items->Items(2));
  EXPECT_FALSE(TriSelectionParCode);
  EXPECT_EQ(RangFamilleTriSelection, 1u);
  EXPECT_EQ(f->LabelTri->Caption(), "       " + TraduireCle("EcrSelecTriPar") + " Pole");
  f->CliquerMatiere(1, false);  // every subject without heading
  EXPECT_EQ(f->ListeSelectionMatiere->RowCount(), 1 + 9);
  f->ChangerLeTriDeLaSelection(0);
  EXPECT_EQ(RangFamilleTriSelection, 0u);
  EXPECT_EQ(f->ListeSelectionMatiere->RowCount(), 1 + 1);
  f->ChangerLeTriDeLaSelection(0);  // unchanged: no refill
  const std::string attente = TraduireCle("EcrSelecSelectionEnCours");
  EXPECT_EQ(attentes, (std::vector<std::string>{attente, attente, attente}));
  f->Free();
}

}  // namespace fichelisteselectionmoduletest
