// The course types list on an offscreen form: its columns painted, a
// built-in type kept from renaming, a type created on the add line.
#include "display/lists/TypesCoursColonnes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "BaseListesEssai.h"
#include "QtTestSupport.h"
#include "display/HotesAffichageFactices.h"
#include "display/lists/TypesCoursLignes.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSSkinListe.h"

namespace {

class ListeTypes : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string dossier = QUILLON_DOSSIER_IMAGES;
    setenv("QUILLON_SHARE_DIR", dossier.substr(0, dossier.size() - std::string("/images").size()).c_str(), 1);
    listesessai::OuvrirBase(base);
    if (HasFatalFailure()) return;
    fiche = NewForm<TForm>();
    fiche->SetBorderStyle(bsNone);
    fiche->SetBounds(0, 0, 360, 190);
    liste = new TQSSkinListe(fiche);
    liste->SetParent(fiche);
    liste->SetBounds(0, 0, 360, 190);
    liste->SetFixedRows(2);  // the title, then the add line
    liste->SetFixedCols(0);
    for (const char* colonne : {"Couleur", "Nom", "Duree", "Structure"}) {
      const TRoutinesColonne r = RoutinesColonneType(colonne);
      liste->AjouterColonne(colonne, std::string(colonne) == "Couleur" ? 40 : 100, r.Entete, r.Creation, r.Donnee,
                            r.Edition);
    }
    liste->SetOWKOptions({AvecModification, AvecCreation});
    BrancherLignesTypes(liste);
    liste->SetRowCount(2 + NombreLignesTypes());
    fiche->Show();
    Application->ProcessMessages();
  }
  void TearDown() override {
    if (fiche) fiche->Free();
    listesessai::FermerBase();
  }
  // What the user types in the next entry, once it runs.
  void Taper(const std::string& texte, Word touche, Integer essais = 0) {
    Application->QueueCall([=, this] {
      TChampsSaisieSimple* champ = ChampsSaisieSimple();
      if (!champ || DrapeauxSaisie != 0) {
        if (essais < 500) Taper(texte, touche, essais + 1);
        return;
      }
      champ->SetText(texte);
      champ->Perform(WM_KEYDOWN, KeyWParam(touche, {}));
    });
  }

  testsupport::HotesAffichageFactices hotes;
  listesessai::TBaseListes base;
  TForm* fiche = nullptr;
  TQSSkinListe* liste = nullptr;
};

TEST_F(ListeTypes, PaintsItsTypesInNameOrder) {
  EXPECT_EQ(NombreLignesTypes(), 5);
  liste->Invalidate();
  auto image = qttest::WhiteBitmap(360, 190);
  ASSERT_TRUE(HandleFromWnd(fiche->Handle())->PaintTo(*image));
  qttest::DumpPng(*image, "liste_types");
  TPngImage png;
  png.Assign(image.get());
  const std::string fichier = ::testing::TempDir() + "liste_types.png";
  png.SaveToFile(fichier);
#ifdef QUILLON_PNGCHECK
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0) << fichier;
#endif
  ASSERT_TRUE(AccederLigneType(1));
  EXPECT_EQ(RangTypeCourant(), 1);
  EXPECT_TRUE(TypeCourantIntegre());
}

TEST_F(ListeTypes, ABuiltInTypeKeepsItsName) {
  liste->Liste()->EditionModification({liste->PositionColonne("Nom") - 1, 2});
  Application->ProcessMessages();
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte, "EcrEtatModifImpossibleDefaut");
  EXPECT_EQ(ChampsSaisieSimple(), nullptr);
}

TEST_F(ListeTypes, ATypeIsCreatedOnTheAddLine) {
  Taper("  Labo ", VK_RETURN);
  Taper("", VK_ESCAPE);
  liste->Liste()->EditionCreation({liste->PositionColonne("Nom") - 1, 1});
  Application->ProcessMessages();
  EXPECT_EQ(listesessai::NombreTypesEssai(), 6);
  EXPECT_TRUE(listesessai::TypeExiste("Labo"));
  // A name held by another type, in another case, is refused.
  hotes.messages.clear();
  Taper("labo", VK_RETURN);
  Taper("", VK_ESCAPE);
  liste->Liste()->EditionCreation({liste->PositionColonne("Nom") - 1, 1});
  Application->ProcessMessages();
  EXPECT_EQ(listesessai::NombreTypesEssai(), 6);
  ASSERT_FALSE(hotes.messages.empty());
  EXPECT_EQ(hotes.messages[0].texte, "SupConstCe_nom_est_déjà_dans_la_liste.10");
}

}  // namespace
