// The course types page offscreen over the built-in types and one more:
// the pencils following the selection, the columns' refresh the page's
// while it exists, and the pencils and deletion refused to anyone but the
// administrator outside consultation.
#include "screens/settings/lists/FicheParametresListeTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "QtTestSupport.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/EcransHooks.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "viewmodel/lists/PlanningCalculs.h"
#include "display/lists/TypesCoursColonnes.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "screens/courses/EcrSelec.h"
#include "screens/settings/EpinglageFiches.h"
#include "screens/settings/InstallationReglages.h"
#include "screens/settings/lists/FicheEdition.h"
#include "support/HookGuard.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/grid/DonneesDeplacement.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/courses/SupSelection.h"
#include "viewmodel/lists/TypesCoursLignes.h"

namespace ficheparametreslistetypestest {

class PageTypes : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes_.Keep(ModeTravail);
    gardes_.Keep(ServicesColonnesTypes);
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    gardes_.Replace(ConnecteEstAdministrateurHook, [this] { return administrateur_; });
    gardes_.Replace(SignalerModificationHook, [] {});
    ModeTravail = 1;
    CreerTableTypologie();
    CreerTypologiesCoursParDefaut();
    ASSERT_TRUE(CreerTypologie("Labo", 1));
  }
  void TearDown() override { LibererTableTypologie(); }
  bool administrateur_ = true;
  testsupport::HookGuard gardes_;
};

// The page's controls as made (each pencil's button under its panel).
TEST_F(PageTypes, ItsControls) {
  auto* p = new TFicheParametresListeTypes(nullptr);
  testsupport::EpinglerFiche(__FILE__, "controles_types.txt", *p, [p] {
    return testsupport::TSousArbres{{"PanelCrayonDuree", p->PanelCrayonDuree},
                                    {"PanelCrayonStructure", p->PanelCrayonStructure}};
  });
  p->Free();
}

TEST_F(PageTypes, PencilsFollowTheSelection) {
  auto* p = new TFicheParametresListeTypes(nullptr);
  EXPECT_EQ(NombreLignesTypes(), 6);
  EXPECT_FALSE(p->BtnCrayonDuree->Enabled());
  p->SelectionnerLignes({2});
  EXPECT_TRUE(p->BtnCrayonDuree->Enabled());
  EXPECT_TRUE(p->BtnCrayonStructure->Enabled());
  EXPECT_EQ(RangTypeCourant(), 2);
  p->SelectionnerLignes({});
  EXPECT_FALSE(p->BtnCrayonStructure->Enabled());
  // Each pencil centred over its column's header, from the second header
  // row down, wherever the list sits.
  p->ListeTypes->SetLeft(40);
  p->PlacerCrayons();
  const Integer x0 = p->ListeTypes->Left() + p->ListeTypes->Liste()->Left();
  const Integer y0 = p->ListeTypes->Top() + p->ListeTypes->Liste()->Top();
  for (auto [panneau, colonne] : {std::pair{p->PanelCrayonDuree, 2}, std::pair{p->PanelCrayonStructure, 3}}) {
    const TRect r = p->ListeTypes->RectangleCellule(colonne, 1);
    EXPECT_EQ(panneau->Left(), x0 + r.Left + (r.Width() - 20) / 2 + 2) << colonne;
    EXPECT_EQ(panneau->Top(), y0 + r.Top) << colonne;
    EXPECT_EQ(panneau->Width(), 20);
  }
  const TRect titre0 = p->ListeTypes->RectangleCellule(2, 0), titre1 = p->ListeTypes->RectangleCellule(2, 1);
  EXPECT_EQ(p->PanelCrayonDuree->Height(), titre1.Top - titre0.Top);
  EXPECT_EQ(p->PanelCrayonStructure->Height(), 20);
  // The columns' refresh reaches the page while it exists: a type made
  // since shows once it is asked for; nothing once the page is gone.
  InstallerPageTypes();
  const Integer lignes = p->ListeTypes->RowCount();
  ASSERT_TRUE(CreerTypologie("Atelier", 1));
  EXPECT_EQ(p->ListeTypes->RowCount(), lignes);
  ServicesColonnesTypes.ActualiserListe();
  EXPECT_EQ(p->ListeTypes->RowCount(), lignes + 1);
  p->Free();
  ServicesColonnesTypes.ActualiserListe();
}

TEST_F(PageTypes, NothingChangesForAnyoneElse) {
  for (bool consultation : {false, true}) {
    administrateur_ = consultation;
    ModeTravail = consultation ? ModeConsultation : 1;
    auto* p = new TFicheParametresListeTypes(nullptr);
    p->SelectionnerLignes({1, 2});
    EXPECT_FALSE(p->BtnCrayonDuree->Enabled());
    EXPECT_FALSE(p->BtnCrayonStructure->Enabled());
    EXPECT_FALSE(p->BtnCrayonDureeClick());
    EXPECT_FALSE(p->BtnCrayonStructureClick());
    EXPECT_FALSE(p->SupprimerSelection());
    EXPECT_EQ(NombreLignesTypes(), 6);
    p->Free();
  }
}

// Runs `faire` once `pret` holds, from the event loop (the modal dialogs
// then being open).
void QuandPret(std::function<bool()> pret, std::function<void()> faire, int essais = 3000) {
  Application->QueueCall([pret, faire, essais] {
    if (pret()) faire();
    else if (essais > 0) QuandPret(pret, faire, essais - 1);
  });
}

TFicheEdition* EditeurOuvert() {
  for (Integer n = 0; n < Screen->FormCount(); ++n)
    if (auto* f = dynamic_cast<TFicheEdition*>(Screen->Forms(n))) return f->Visible() ? f : nullptr;
  return nullptr;
}

struct EtatSelection {
  std::string Titre;
  Integer Colonnes = 0, Lignes = 0, Table = 0;
  bool operator==(const EtatSelection&) const = default;
};

EtatSelection Etat(TFicheSelection* f) {
  return {f->Caption(), f->ListeSelection->Liste()->ColCount(), f->ListeSelection->RowCount(),
          TableSelection().Nombre()};
}

// The course-type chooser open, "Nouveau" opens the editor over the types,
// whose duration pencil asks for a duration: that choice has a dialog of
// its own, and the chooser comes back as it was (caption, columns, rows).
TEST_F(PageTypes, ANestedChoiceLeavesTheChooserAsItWas) {
  gardes_.Keep(ServicesDialoguesParametres);
  gardes_.Keep(ServicesEditionListes);
  gardes_.Keep(ServicesPlanning);
  gardes_.Keep(ServicesHotesAffichage);
  gardes_.Keep(ServicesDeplacement);
  gardes_.Keep(ServicesSelection);
  InstallerFicheSelection();
  InstallerEcransReglages();
  TFicheSelection* externe = nullptr;
  TFicheSelection* imbriquee = nullptr;
  EtatSelection avant, apres;
  std::string titreImbrique;
  bool editeurVu = false;
  QuandPret([] { return FicheSelectionExistante() && FicheSelectionExistante()->Visible(); }, [&] {
    externe = FicheSelectionExistante();
    avant = Etat(externe);
    QuandPret([] { return EditeurOuvert() != nullptr; }, [&] {
      TFicheEdition* editeur = EditeurOuvert();
      editeurVu = true;
      auto* page = dynamic_cast<TFicheParametresListeTypes*>(editeur->Fiche());
      if (page) {
        page->SelectionnerLignes({2});
        QuandPret([&] { return FicheSelectionExistante() && FicheSelectionExistante()->Visible(); }, [&] {
          TFicheSelection* f = FicheSelectionExistante();
          imbriquee = f;
          titreImbrique = f->Caption();
          f->ListeSelection->SelectionnerLigne(1);
          f->ListeSelectionSurSelection(f);
          f->BoutonValiderClick(f);
          if (f->ModalResult() == mrNone) f->SetModalResult(mrCancel);
        });
        page->BtnCrayonDureeClick();
      }
      editeur->SetModalResult(mrOk);
    });
    externe->PanelNouveauClick();
    apres = Etat(externe);
    EXPECT_EQ(FicheSelectionExistante(), externe);
    externe->SetModalResult(mrCancel);
  });
  EXPECT_EQ(ChoisirTypologieSelection(false), 0u);
  ASSERT_NE(externe, nullptr);
  EXPECT_TRUE(editeurVu);
  EXPECT_NE(imbriquee, nullptr);
  EXPECT_NE(imbriquee, externe);
  EXPECT_NE(titreImbrique, avant.Titre);
  EXPECT_EQ(avant.Titre, "EcrEditionTypes");
  EXPECT_GT(avant.Lignes, 1);
  EXPECT_TRUE(apres == avant) << apres.Titre << " " << apres.Colonnes << " " << apres.Lignes << " " << apres.Table;
  EXPECT_EQ(FicheSelectionExistante(), externe);
  DesinstallerEcransReglages();
  DesinstallerFicheSelection();
}

}  // namespace ficheparametreslistetypestest
