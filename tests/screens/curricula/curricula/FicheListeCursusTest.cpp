// The curricula and modules lists over the curricula base
// (tests/viewmodel/BaseCursusEssai.h): the rows shown, the selection read
// and applied, the pane of the selection, the deletion by tab through the
// installers, and a render checked by pngcheck.
#include "screens/curricula/curricula/FicheListeCursus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "QtTestSupport.h"
#include "containers/EnsembleNumeros.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "screens/curricula/InstallationCursus.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/BaseCursusEssai.h"
#include "viewmodel/EtatListes.h"
#include "viewmodel/ListesRelations.h"
#include "viewmodel/VoletsCursus.h"

namespace fichelistecursustest {

class FicheListeCursusTest : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    cursusessai::BaseCursus::SetUp();
    hooks_.Keep(TypeListeCourante);
    hooks_.Keep(ServicesListesGrille.SupprimerCursus);
    hooks_.Keep(ServicesListesGrille.SupprimerModules);
    hooks_.Replace(AfficherMessageHook, [](Integer, const std::string&, const std::string&, Integer) { return ID_Oui; });
    cursusessai::SuivreCursus(base_.Classe6B, base_.C1);
    fenetre_ = NewForm<TForm>(Application);
    fenetre_->SetBounds(0, 0, 440, 520);
  }
  void TearDown() override {
    fenetre_->Free();
    for (Byte t : {TypeListeCursus, TypeListeModules}) {
      TableIndVider(InfosListes[t].Selection);
      TableIndVider(InfosListes[t].SelectionAffichee);
      InfosListes[t].Liste = ListeParDefaut();
      InfosListes[t].ElementCourant = 0;
    }
    Application->ProcessMessages();
    cursusessai::BaseCursus::TearDown();
  }
  template <class T>
  T* Creer() {
    auto* f = static_cast<T*>(TQSCustomFrame::CreerDeClasse(T::StaticClass(), fenetre_));
    f->SetParent(fenetre_);
    InfosListes[f->TypeListe()].Liste = f;
    f->Initialiser(false);
    TypeTailleAffichage taille{};
    TRect r{0, 0, 420, 500};
    f->Positionner(taille, r);
    f->Actualiser(false);
    return f;
  }
  TForm* fenetre_ = nullptr;
};

TEST_F(FicheListeCursusTest, CurriculaWithTheirDiplomasPane) {
  auto* f = Creer<TFicheListeCursus>();
  EXPECT_EQ(TypeListeCourante, TypeListeCursus);
  TQSSkinListe* l = f->Liste();
  // Title and creation line, then Bac Pro, CAP, Vide in name order.
  EXPECT_EQ(l->FixedRows(), 2);
  EXPECT_EQ(l->RowCount(), 5);
  const TEnsembleNumeros bacPro(std::vector<Cardinal>{base_.C1});
  f->AppliquerSelection(bacPro);
  f->TraiterSelection();
  TEnsembleNumeros lue;
  f->LireSelection(lue);
  ASSERT_EQ(lue.NombreElements, 1u);
  EXPECT_EQ(lue.Elements[0], base_.C1);
  // 6A and 6B follow Bac Pro.
  EXPECT_EQ(f->LignesVolet(), 2);
  fenetre_->Show();
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(fenetre_->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "ListeCursus");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = ::testing::TempDir() + "ListeCursus.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

TEST_F(FicheListeCursusTest, ModulesAndTheDeletionByTab) {
  InstallerEcransCursus();
  const Cardinal libre = cursusessai::NouveauModuleEssai("Libre");
  auto* f = Creer<TFicheListeModules>();
  EXPECT_EQ(f->Liste()->RowCount(), 2 + 3);
  const TEnsembleNumeros selection(std::vector<Cardinal>{base_.M1, libre});
  f->AppliquerSelection(selection);
  f->TraiterSelection();
  // Atelier is in Bac Pro and CAP.
  EXPECT_EQ(f->LignesVolet(), 2);
  ServicesListesGrille.SupprimerModules();
  DesinstallerEcransCursus();
  EXPECT_FALSE(EstModuleExistant(libre));
  EXPECT_TRUE(EstModuleExistant(base_.M1));
  EXPECT_EQ(f->Liste()->RowCount(), 2 + 2);
}

TEST_F(FicheListeCursusTest, TheMenusDuplicationSelectsTheCopies) {
  auto* f = Creer<TFicheListeCursus>();
  const TEnsembleNumeros vide(std::vector<Cardinal>{base_.C3});
  f->AppliquerSelection(vide);
  DupliquerCursusListeCourante();
  EXPECT_EQ(f->Liste()->RowCount(), 2 + 4);
  TEnsembleNumeros lue;
  f->LireSelection(lue);
  ASSERT_EQ(lue.NombreElements, 1u);
  EXPECT_EQ(NomCursus(lue.Elements[0]), "SupConstCopieDe Vide");
}

TEST_F(FicheListeCursusTest, SortByDurationAndTypeAhead) {
  hooks_.Keep(ColonneTriCursus);
  auto* f = Creer<TFicheListeCursus>();
  TQSSkinListe* l = f->Liste();
  const TEnsembleNumeros cap(std::vector<Cardinal>{base_.C2});
  f->AppliquerSelection(cap);
  l->SetColonneTri(1, "ColModuleDuree");
  l->SurTrierColonnes(l, TypeTrisChanges{1});
  EXPECT_EQ(ColonneTriCursus, TriCursusDuree);
  // Vide 0h00, CAP 8h30, Bac Pro 17h24; CAP stays selected.
  EXPECT_EQ(f->TexteCellule(1, 1), "Vide");
  EXPECT_EQ(f->TexteCellule(1, 3), "Bac Pro");
  EXPECT_EQ(f->TexteCellule(3, 3), "17h24");
  TEnsembleNumeros lue;
  f->LireSelection(lue);
  ASSERT_EQ(lue.NombreElements, 1u);
  EXPECT_EQ(lue.Elements[0], base_.C2);
  // Back to names: "ca" finds CAP, "zz" the last row.
  l->SetColonneTri(1, "ColModuleLibelle");
  l->SurTrierColonnes(l, TypeTrisChanges{1});
  EXPECT_EQ(l->SurParseur(l, "ca"), 2);
  EXPECT_EQ(l->SurParseur(l, "zz"), 3);
}

}  // namespace fichelistecursustest
