// The planning configuration dialog offscreen: the tabs its two flags show,
// the content lines of each resource kind (no site line while no site is
// used, the fixed first line of classes), the arrows and the moves, the
// shown flag toggled by the first column, the session-number box stored
// only when it changes, the colour modes, the modal run answering its
// result, and a render checked by pngcheck.
#include "screens/settings/dialogs/FicheConfigurationPlanning.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "data/courses/FicheCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/Sites.h"
#include "display/lists/FicheChoixAffichagePlanning.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "screens/settings/EpinglageFiches.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/grid/LignesAffichage.h"

namespace ficheconfigurationplanningtest {

class FicheConfigurationPlanning : public ::testing::Test {
 protected:
  void SetUp() override {
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    avant_ = ParametresUtilisateur()->Valeurs();
    modifie_ = ParametresUtilisateur()->EstModifie();
    if (TableLignesAffichage()) lignes_ = TableLignesAffichage()->Lignes();
    existait_ = TableLignesAffichage() != nullptr;
    LignesAffichageParDefaut();
    ASSERT_FALSE(SitesInstance()->SitesUtilises());
  }
  void TearDown() override {
    if (fiche_) fiche_->Free();
    ParametresUtilisateur()->Charger(avant_);
    ParametresUtilisateur()->MarquerModifie(modifie_);
    if (existait_) {
      TableLignesAffichage()->Vider();
      for (const TypeLigneAffichage& l : lignes_) TableLignesAffichage()->Inserer(l);
    } else {
      LibererTableLignesAffichage();
    }
    Application->ProcessMessages();
  }
  TFicheConfigurationPlanning* Ouvrir(bool grille, bool cours) {
    fiche_ = new TFicheConfigurationPlanning(Application);
    fiche_->AfficherGrille = grille;
    fiche_->AfficherCours = cours;
    fiche_->FormShow();
    return fiche_;
  }
  static std::vector<Byte> Types(const std::vector<TypeLigneAffichage>& lignes) {
    std::vector<Byte> t;
    for (const TypeLigneAffichage& l : lignes) t.push_back(l.TypeLigne);
    return t;
  }
  testsupport::HookGuard hooks_;
  TValeursParametresUtilisateur avant_;
  bool modifie_ = false, existait_ = false;
  std::vector<TypeLigneAffichage> lignes_;
  TFicheConfigurationPlanning* fiche_ = nullptr;
};

// The dialog's controls as made, then shown with both tabs (each tab's and
// the content frame's own controls under them).
TEST_F(FicheConfigurationPlanning, ItsControls) {
  fiche_ = new TFicheConfigurationPlanning(Application);
  fiche_->AfficherGrille = fiche_->AfficherCours = true;
  TFicheConfigurationPlanning* f = fiche_;
  testsupport::EpinglerFiche(
      __FILE__, "controles_configuration_planning.txt", *f,
      [f] {
        testsupport::TSousArbres s{{"TabGrille", f->TabGrille}, {"TabCours", f->TabCours}};
        if (f->FicheCours()) s.push_back({"PanelParent", f->FicheCours()->PanelParent});
        return s;
      },
      [f] { f->FormShow(); });
}

// Both flags set show both tabs; a flag cleared hides its tab, the other
// becomes the page shown; closing frees both frames.
TEST_F(FicheConfigurationPlanning, TabsByTheFlags) {
  struct Cas {
    bool grille, cours;
  };
  for (const Cas c : {Cas{true, true}, Cas{true, false}, Cas{false, true}}) {
    TFicheConfigurationPlanning* f = Ouvrir(c.grille, c.cours);
    EXPECT_EQ(f->TabGrille->TabVisible(), c.grille);
    EXPECT_EQ(f->TabCours->TabVisible(), c.cours);
    EXPECT_EQ(f->OngletConfigurationPlanning->ActivePage(), c.grille ? f->TabGrille : f->TabCours);
    ASSERT_NE(f->FicheGrille(), nullptr);
    ASSERT_NE(f->FicheCours(), nullptr);
    EXPECT_EQ(f->FicheCours()->PanelParent->Parent(), f->PanelConfigurationPlanningCours);
    EXPECT_EQ(f->GetText(), "EcrChoixAffichagePlanningTitreFenetre");
    f->FormClose();
    EXPECT_EQ(f->FicheGrille(), nullptr);
    EXPECT_EQ(f->FicheCours(), nullptr);
    f->Free();
    fiche_ = nullptr;
  }
}

// The lines of each kind without sites: teachers 0 2 3 4 5 6, classes
// with their fixed line first; the arrows by the selection; moves of
// teachers and classes; the first column toggles the shown flag only.
TEST_F(FicheConfigurationPlanning, ContentLinesAndMoves) {
  TFicheChoixAffichageCoursOrdre* o = Ouvrir(true, true)->FicheCours();
  TQSSkinListe* l = o->ListGenres;
  o->ComboChoixRessource->SetItemIndex(0);
  o->ComboChoixRessourceChange();
  EXPECT_EQ(o->GenreChoisi(), 0);
  EXPECT_EQ(Types(o->Lignes()), (std::vector<Byte>{LA_Matiere, LA_Classes, LA_Salles, LA_Ponderation, LA_Memo,
                                                   LA_Typologie}));
  EXPECT_EQ(l->RowCount(), 1 + 6);
  EXPECT_EQ(l->Liste()->Height(), 20 * 7 + 1);  // every row in sight
  // Nothing selected: no arrow. The first row: down only.
  EXPECT_FALSE(o->BtnUp->Enabled());
  EXPECT_FALSE(o->BtnDown->Enabled());
  l->SelectionnerLigne(1);
  o->ActualiserFleches();
  EXPECT_FALSE(o->BtnUp->Enabled());
  EXPECT_TRUE(o->BtnDown->Enabled());
  o->BtnDownClick();
  EXPECT_EQ(Types(o->Lignes()), (std::vector<Byte>{LA_Classes, LA_Matiere, LA_Salles, LA_Ponderation, LA_Memo,
                                                   LA_Typologie}));
  EXPECT_EQ(l->LigneSelectionnee(1), 2);
  EXPECT_TRUE(o->BtnUp->Enabled());
  o->BtnUpClick();
  EXPECT_EQ(o->Lignes()[0].TypeLigne, LA_Matiere);
  // The last row: up only. Two rows: none.
  l->ViderSelection();
  l->SelectionnerLigne(6);
  o->ActualiserFleches();
  EXPECT_TRUE(o->BtnUp->Enabled());
  EXPECT_FALSE(o->BtnDown->Enabled());
  l->SelectionnerLigne(5);
  o->ActualiserFleches();
  EXPECT_FALSE(o->BtnUp->Enabled());
  EXPECT_FALSE(o->BtnDown->Enabled());

  // Classes: the fixed line first, never moved, nothing above it.
  o->ComboChoixRessource->SetItemIndex(2);
  o->ComboChoixRessourceChange();
  EXPECT_EQ(o->GenreChoisi(), 2);
  ASSERT_EQ(o->Lignes().size(), 7u);
  EXPECT_EQ(o->Lignes()[0].TypeLigne, LA_Classes);
  l->SelectionnerLigne(1);
  o->ActualiserFleches();
  EXPECT_FALSE(o->BtnUp->Enabled());
  EXPECT_FALSE(o->BtnDown->Enabled());
  o->BtnDownClick();
  EXPECT_EQ(o->Lignes()[0].TypeLigne, LA_Classes);
  l->ViderSelection();
  l->SelectionnerLigne(2);
  o->ActualiserFleches();
  EXPECT_FALSE(o->BtnUp->Enabled());
  EXPECT_TRUE(o->BtnDown->Enabled());
  // The first column of row 3: hidden, its order kept; again: shown.
  const TypeLigneAffichage avant = o->Lignes()[2];
  o->BasculerLigne(3);
  EXPECT_FALSE(o->Lignes()[2].Affichee);
  EXPECT_EQ(o->Lignes()[2].Ordre, avant.Ordre);
  EXPECT_EQ(o->Lignes()[2].TypeLigne, avant.TypeLigne);
  o->BasculerLigne(3);
  EXPECT_TRUE(o->Lignes()[2].Affichee);
}

// The session-number box: stored, and the course list refreshed, only when
// it changes; the colour modes stored at once; no site colour without sites.
TEST_F(FicheConfigurationPlanning, SessionNumberAndColours) {
  hooks_.Keep(ServicesFicheCommandes.RafraichirListeCours);
  ParametresUtilisateur()->ModifierListeCoursNumeroOrdreSeance(false);
  ParametresUtilisateur()->ModifierModeCouleurCours(0);
  TFicheChoixAffichageCoursOrdre* o = Ouvrir(true, true)->FicheCours();
  EXPECT_FALSE(o->CheckBoxNumeroOrdreSession->Checked());
  EXPECT_TRUE(o->RadioBtnCouleurMatiere->Checked());
  EXPECT_FALSE(o->RadioBtnCouleurSite->Visible());
  o->CheckBoxNumeroOrdreSession->SetCheckedSansNotification(true);
  o->CheckBoxNumeroOrdreSessionClick();
  EXPECT_TRUE(ParametresUtilisateur()->Valeurs().ListeCoursNumeroOrdreSeance);
  ParametresUtilisateur()->MarquerModifie(false);
  o->CheckBoxNumeroOrdreSessionClick();
  EXPECT_FALSE(ParametresUtilisateur()->EstModifie());
  o->RadioBtnCouleurTypologie->SetChecked(true);
  EXPECT_EQ(ParametresUtilisateur()->ModeCouleurCours(), 1);
  EXPECT_FALSE(o->RadioBtnCouleurMatiere->Checked());
  o->ComboChoixRessource->SetItemIndex(1);
  o->ComboChoixRessourceChange();
  fiche_->Show();
  fiche_->OngletConfigurationPlanning->SetActivePage(fiche_->TabCours);
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(fiche_->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "FicheConfigurationPlanning");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "FicheConfigurationPlanning.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  fiche_->Hide();
}

// Closes the dialog once it shows, by its button or as cancelled; tells
// whether its grid tab was shown.
void FermerConfiguration(bool parBouton, std::shared_ptr<bool> grille, int attente = 2000) {
  Application->QueueCall([parBouton, grille, attente] {
    for (Integer i = Screen->FormCount() - 1; i >= 0; --i) {
      auto* d = dynamic_cast<TFicheConfigurationPlanning*>(Screen->Forms(i));
      if (!d || !d->Visible() || d->ModalResult() != mrNone) continue;
      *grille = d->TabGrille->TabVisible();
      if (parBouton)
        d->SetModalResult(d->BtnFermer->ModalResult);
      else
        d->SetModalResult(mrCancel);
      return;
    }
    if (attente > 0) FermerConfiguration(parBouton, grille, attente - 1);
  });
}

// The modal run answers the close button's result, or cancel; the dialog
// is freed after it.
TEST_F(FicheConfigurationPlanning, ModalRunAnswersItsResult) {
  auto grille = std::make_shared<bool>(true);
  FermerConfiguration(true, grille);
  EXPECT_EQ(AfficherConfigurationPlanning(0, 1), mrOk);
  EXPECT_FALSE(*grille);
  FermerConfiguration(false, grille);
  EXPECT_EQ(AfficherConfigurationPlanning(1, 1), mrCancel);
  EXPECT_TRUE(*grille);
  Application->ProcessMessages();
  for (Integer i = 0; i < Screen->FormCount(); ++i)
    EXPECT_EQ(dynamic_cast<TFicheConfigurationPlanning*>(Screen->Forms(i)), nullptr);
}

}  // namespace ficheconfigurationplanningtest
