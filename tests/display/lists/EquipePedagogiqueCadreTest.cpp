// The teaching-team frame offscreen: what shows with and without a
// selection, and its columns by the right to consult teachers.
#include "display/lists/EquipePedagogique.h"

#include <gtest/gtest.h>

#include <string>

#include "display/HotesAffichageFactices.h"
#include "display/lists/EquipeEssai.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"

namespace {

// Each test gets a new frame in its own form over an empty base. The current list type and the
// selections are globals that SetUp leaves alone, so a test sets what it needs before it calls
// Actualiser.
class CadreEquipe : public ::testing::Test {
 protected:
  void SetUp() override {
    // Texts come back as their keys, so the expected captions depend on no language. The hook is
    // in place before the frame is built, so texts read during building are keys too.
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    equipeessai::PreparerBase();
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 800, 600);
    cadre = new TFicheAffEquipePedagogique(fiche);
    cadre->Initialiser();
    cadre->SetParent(fiche);
    fiche->Show();
  }
  void TearDown() override {
    // The frame is not freed by itself: it goes with the form, its owner and parent. The form goes
    // before the tables, so no widget is left over a freed base.
    fiche->Free();
    equipeessai::LibererBase();
  }
  testsupport::HotesAffichageFactices hotes;
  testsupport::HookGuard hooks_;
  TForm* fiche = nullptr;
  TFicheAffEquipePedagogique* cadre = nullptr;
};

TEST_F(CadreEquipe, ControlsPinned) {
  testsupport::EpinglerFormulaire(__FILE__, "controles_equipe_pedagogique.txt", *cadre);
}

TEST_F(CadreEquipe, WithNothingSelectedOnlyTheMessageShows) {
  TypeListeCourante = TypeListeClasses;
  cadre->Actualiser(0);
  EXPECT_TRUE(cadre->LabelMessageAucuneSelection->Visible());
  EXPECT_EQ(cadre->LabelMessageAucuneSelection->Caption(), "EcrAffEquipePedagogiqueMessageEquipe");
  EXPECT_FALSE(cadre->ListeEquipePedagogique->Visible());
  EXPECT_FALSE(cadre->PanelOptions->Visible());
  EXPECT_FALSE(cadre->PanelTitreEquipePedagogique->Visible());
  // The message follows the list type at the next refresh: the rooms list has its own key.
  TypeListeCourante = TypeListeSalles;
  cadre->Actualiser(0);
  EXPECT_EQ(cadre->LabelMessageAucuneSelection->Caption(), "EcrAffEquipePedagogiqueMessageEquipeSalle");
  bool fixe = false;
  TZoneAffichage zone;
  TypeTailleAffichage taille;
  // Step 2 asks for 540, the second of the widths 400, 540, 700. As fixe starts false, the true
  // expected below can come only from LargeurListe.
  taille.PasLargeur = 2;
  cadre->LargeurListe(taille, zone, fixe);
  EXPECT_EQ(zone.Largeur, 540);
  EXPECT_TRUE(fixe);
}

constexpr Byte Classe = 2, Salle = 5;  // resource kinds

TEST_F(CadreEquipe, WithoutTheRightToConsultTeachersTwoColumnsShareTheWidth) {
  // A user without the right to consult the teachers.
  hooks_.Replace(HeuresEquipeVisibles, [] { return false; });
  const Cardinal troisA = equipeessai::CreerRessource(Classe, "3A");
  TypeListeCourante = TypeListeClasses;
  // The selections hold the number of the listed line, which CreerRessource answers, not the
  // resource's identifier.
  TableIndAjouter(troisA, InfosListes[TypeListeClasses].Selection);
  TableIndAjouter(troisA, InfosListes[TypeListeClasses].SelectionAffichee);
  cadre->Actualiser(0);
  EXPECT_FALSE(cadre->LabelMessageAucuneSelection->Visible());
  EXPECT_TRUE(cadre->ListeEquipePedagogique->Visible());
  EXPECT_TRUE(cadre->PanelTitreEquipePedagogique->Visible());
  ASSERT_EQ(cadre->ListeEquipePedagogique->NombreColonnes(), 2);
  EXPECT_EQ(cadre->PanelTitreEquipePedagogique->GetText(),
            "3A EcrAffEquipePedagogiqueEtSesTDOptions - EcrAffEquipePedagogiqueTitre");
  // 25 and 22 forty-sevenths of the list less its scroll bar and 5.
  TOWKStringList* l = cadre->ListeEquipePedagogique->Liste();
  const Integer professeur = l->LargeurColonneParNom("2"), matiere = l->LargeurColonneParNom("3");
  // 25 / 47 is about 0.532; the margin of 0.02 leaves room for widths cut to whole pixels.
  EXPECT_NEAR(double(professeur) / (professeur + matiere), 25.0 / 47, 0.02);
}

TEST_F(CadreEquipe, TheSupervisorSeesTheHoursColumn) {
  ASSERT_TRUE(equipeessai::ConnecterSuperviseur());
  // No stub this time: the hook keeps its own function, and the third column is expected with the
  // supervisor connected.
  hooks_.Keep(HeuresEquipeVisibles);
  const Cardinal salle = equipeessai::CreerRessource(Salle, "101");
  TypeListeCourante = TypeListeSalles;
  // Filling the selection without the displayed one is enough here for the title to name the room.
  TableIndAjouter(salle, InfosListes[TypeListeSalles].Selection);
  cadre->Actualiser(0);
  EXPECT_EQ(cadre->ListeEquipePedagogique->NombreColonnes(), 3);
  EXPECT_EQ(cadre->PanelTitreEquipePedagogique->GetText(), "101 - EcrAffEquipePedagogiqueTitre");
  EXPECT_TRUE(cadre->AnneeComplete());
  cadre->RBEquipePedagogiqueSelonDomaineDeTravail->SetChecked(true);  // refreshes
  EXPECT_FALSE(cadre->AnneeComplete());
}

}  // namespace
