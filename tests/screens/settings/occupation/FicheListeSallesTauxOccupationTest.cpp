// The occupation list frame over a small base: two teachers, one with an
// hour a week; the rows, the week columns of the working weeks, the title
// telling whether some places are left out, the selection read back as the
// teachers' relations, an offscreen render with its month band, the
// extraction caption and the over-100 % extraction command.
#include "screens/settings/occupation/FicheListeSallesTauxOccupation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupVisibilite.h"
#include "framework/Traduction.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/WinApi.h"
#include "screens/settings/occupation/ParametresListeSalles.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Patience.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/EtatListes.h"
#include "viewmodel/HotesAffichage.h"
#include "viewmodel/SupTriListes.h"
#include "viewmodel/TauxOccupation.h"

namespace fichelistesallestauxoccupationtest {

class ListeTauxOccupation : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(ServicesHotesAffichage.CleOngletCourant, [] { return std::string("PROFESSEURS"); });
    hooks_.Keep(TypeListeCourante);
    hooks_.Keep(TrisListes);
    preferences_ = ParametresUtilisateur()->Valeurs();
    ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 3));
    ParametresUtilisateur()->ModifierOccupationCompterCoursExtraits(false);
    ParametresUtilisateur()->ModifierAffichageOccupation(2);
    CreerPlacesFermees();
    for (const char* nom : {"Martin", "Bernard"}) {
      const Cardinal r = Ressource(GenreProfesseur, nom);
      ASSERT_TRUE(CreerRelation(r, r));
      ASSERT_TRUE(UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [&] {
        RelationsRessources()->Genre1 = GenreProfesseur;
        RelationsRessources()->Ressource1 = r;
        RelationsRessources()->Genre2 = GenreProfesseur;
        RelationsRessources()->Ressource2 = r;
      }));
      RelationsRessources()->Extraction = 1;
      RelationsRessources()->Listee = 1;
      ASSERT_TRUE(XiModifier(RelationsRessources()));
      relations_.push_back(UniteRelationsRessources.Courant());
      if (ressources_.empty()) {
        const Cardinal c = Cours(Semaines(2, 4), 2);
        TableCours()->Etat = EC_Place;
        TableCours()->Place = 0;
        ASSERT_TRUE(ModifierCoursCourant());
        ASSERT_TRUE(AjouterRessourceAuCours(c, r, Semaines(2, 4)));
      }
      ressources_.push_back(r);
    }
    fenetre_ = NewForm<TForm>(Application);
    fenetre_->SetBounds(0, 0, 700, 300);
  }
  void TearDown() override {
    fenetre_->Free();
    TableIndVider(InfosListes[TypeListeProfesseurs].Selection);
    TableIndVider(InfosListes[TypeListeProfesseurs].SelectionAffichee);
    InfosListes[TypeListeProfesseurs].ElementCourant = 0;
    LibererPlacesFermees();
    LibererTableOccupation();
    const TValeursParametresUtilisateur& p = preferences_;
    ParametresUtilisateur()->ModifierDomaineTravail(p.DomaineTravail);
    ParametresUtilisateur()->ModifierOccupationCompterCoursExtraits(p.OccupationCompterCoursExtraits);
    ParametresUtilisateur()->ModifierAffichageOccupation(p.AffichageOccupation);
    BaseDeCours::TearDown();
  }
  TFicheListeSallesTauxOccupation* Creer() {
    auto* f = static_cast<TFicheListeSallesTauxOccupation*>(
        TQSCustomFrame::CreerDeClasse(TFicheListeSallesTauxOccupation::StaticClass(), fenetre_));
    f->SetParent(fenetre_);
    f->Initialiser(false);
    TypeTailleAffichage taille{};
    TRect r{0, 0, 700, 300};
    f->Positionner(taille, r);
    EXPECT_TRUE(f->ActualiserOccupation(false));
    return f;
  }
  TValeursParametresUtilisateur preferences_;
  std::vector<Cardinal> ressources_, relations_;
  TForm* fenetre_ = nullptr;
};

// A row per extracted teacher, a column per working week, the title of the
// whole grid until a place is left out.
TEST_F(ListeTauxOccupation, RowsWeeksAndTitle) {
  TFicheListeSallesTauxOccupation* f = Creer();
  EXPECT_EQ(f->TypeListe(), TypeListeProfesseurs);
  EXPECT_EQ(f->ListeSallesTauxOccupation->RowCount(), 2 + 2);
  EXPECT_EQ(f->ListeSallesTauxOccupation2->RowCount(), 2 + 2);
  EXPECT_GT(f->ListeSallesTauxOccupation->NumeroColonne("Occ3"), 0);
  EXPECT_LE(f->ListeSallesTauxOccupation->NumeroColonne("Occ4"), 0);
  EXPECT_GT(f->ListeTotaux->NumeroColonne("Occ1"), 0);
  EXPECT_EQ(TFicheListeSallesTauxOccupation::LargeurSemaine(), 44);
  std::vector<Cardinal> lignes;
  for (Integer l = 1; l <= 3; ++l)
    if (const TAffichageOccupation* a = f->LigneDeDonnee(l)) lignes.push_back(a->NumeroRessource);
  EXPECT_EQ(lignes.size(), 2u);
  EXPECT_NE(std::find(lignes.begin(), lignes.end(), ressources_[0]), lignes.end());
  EXPECT_EQ(f->Titre(), "EcrSalleTauxOccupationTitreTauxOccupationProf - EcrSalleTauxOccupationTouteLaGrille");
  ModifierPlaceFermee(3, true);
  EXPECT_EQ(f->Titre(), "EcrSalleTauxOccupationTitreTauxOccupationProf - EcrSalleTauxOccupationPersonalise");
  ParametresUtilisateur()->ModifierAffichageOccupation(1);
  EXPECT_EQ(TFicheListeSallesTauxOccupation::LargeurSemaine(), 88);
}

// A selected row reads back as its teacher's relation; applying the set
// selects the same row again after a recomputation that keeps it.
TEST_F(ListeTauxOccupation, SelectionAsRelations) {
  TFicheListeSallesTauxOccupation* f = Creer();
  f->ListeSallesTauxOccupation->SelectionnerLigne(1);
  TEnsembleNumeros lue;
  f->LireSelection(lue);
  ASSERT_EQ(lue.NombreElements, 1u);
  EXPECT_NE(std::find(relations_.begin(), relations_.end(), lue.Elements[0]), relations_.end());
  EXPECT_TRUE(f->ActualiserOccupation(true));
  TEnsembleNumeros encore;
  f->LireSelection(encore);
  ASSERT_EQ(encore.NombreElements, 1u);
  EXPECT_EQ(encore.Elements[0], lue.Elements[0]);
}

// The totals row follows the week list's scrolling, the month band moving
// with the first visible week; the names as drawn and hinted; a week cell
// without anything to explain has no hint.
TEST_F(ListeTauxOccupation, ScrollingMovesTotalsAndMonths) {
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 40));
  TFicheListeSallesTauxOccupation* f = Creer();
  f->ListeSallesTauxOccupation->SetPremiereColonneVisible(2);
  EXPECT_EQ(f->ListeSallesTauxOccupation->PremiereColonneVisible(), 2);
  EXPECT_EQ(f->ListeTotaux->PremiereColonneVisible(), 2);
  EXPECT_EQ(f->PanelMois->Left(), -2 * 45);
  EXPECT_EQ(f->ListeSallesTauxOccupation2->PremiereLigneVisible(), f->ListeSallesTauxOccupation->PremiereLigneVisible());
  for (Integer l = 1; l <= 2; ++l) {
    const TAffichageOccupation* a = f->LigneDeDonnee(l);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(TFicheListeSallesTauxOccupation::TexteRessource(a, 1),
              a->NumeroRessource == ressources_[0] ? "Martin" : "Bernard");
    EXPECT_EQ(TFicheListeSallesTauxOccupation::TexteRessource(a, 2), "");
  }
  std::string titre;
  EXPECT_EQ(f->HintSemaine(1, 2, titre), "");
  EXPECT_FALSE(titre.empty());
}

// The occupation criterion shows as the total's sort column; the name
// column chosen sorts the teachers by name and becomes the criterion; the
// frame's end puts the occupation criterion back.
TEST_F(ListeTauxOccupation, SortColumnAndCriterion) {
  const Byte avant = CritereEcran(TypeListeTri::Professeurs);
  FixerCritereEcran(TypeListeTri::Professeurs, 52);
  TFicheListeSallesTauxOccupation* f = Creer();
  EXPECT_EQ(f->ListeSallesTauxOccupation2->NomColonneTri(1), "Total");
  f->ListeSallesTauxOccupation2->SetColonneTri(1, "ColProfNom");
  f->TrierSurColonne();
  EXPECT_NE(CritereEcran(TypeListeTri::Professeurs), 52);
  ASSERT_NE(f->LigneDeDonnee(1), nullptr);
  EXPECT_EQ(f->LigneDeDonnee(1)->NumeroRessource, ressources_[1]);  // Bernard before Martin
  // By the code column: Martin's code comes first.
  for (std::size_t i = 0; i < 2; ++i) {
    ASSERT_TRUE(XiLire(Ressources(), ressources_[i]));
    EcrireChaineCourte(Ressources()->Code, 16, i == 0 ? "AA" : "ZZ");
    ASSERT_TRUE(UniteRessources.Modifier());
  }
  f->ListeSallesTauxOccupation2->SetColonneTri(1, "ColProfCode");
  f->TrierSurColonne();
  const Byte parCode = CritereEcran(TypeListeTri::Professeurs);
  EXPECT_NE(parCode, 52);
  ASSERT_NE(f->LigneDeDonnee(1), nullptr);
  EXPECT_EQ(f->LigneDeDonnee(1)->NumeroRessource, ressources_[0]);
  ASSERT_NE(f->LigneDeDonnee(2), nullptr);
  EXPECT_EQ(f->LigneDeDonnee(2)->NumeroRessource, ressources_[1]);
  f->ListeSallesTauxOccupation2->SetColonneTri(1, "ColProfNom");
  f->TrierSurColonne();
  EXPECT_NE(CritereEcran(TypeListeTri::Professeurs), parCode);
  EXPECT_EQ(f->LigneDeDonnee(1)->NumeroRessource, ressources_[1]);
  f->Free();
  EXPECT_EQ(CritereEcran(TypeListeTri::Professeurs), 52);
  FixerCritereEcran(TypeListeTri::Professeurs, avant);
}

// The frame drawn offscreen, the month band over the three weeks.
TEST_F(ListeTauxOccupation, Render) {
  TFicheListeSallesTauxOccupation* f = Creer();
  EXPECT_TRUE(f->PanelMois->Visible());
  EXPECT_EQ(f->PanelMois->Width(), 3 * 45);
  auto image = qttest::WhiteBitmap(f->Width(), f->Height());
  EXPECT_TRUE(HandleFromWnd(f->Handle())->PaintTo(*image));
  qttest::DumpPng(*image, "liste_taux_occupation");
}

// A counting box changed on the rooms list's settings page recomputes the
// initialised occupation list (here over a working domain grown meanwhile);
// a box left as it was recomputes nothing.
TEST_F(ListeTauxOccupation, RoomsSettingsPageRecomputes) {
  TFicheListeSallesTauxOccupation* f = Creer();
  EXPECT_EQ(TFicheListeSallesTauxOccupation::Initialisee(), f);
  const bool nonPlaces = ParametresUtilisateur()->Valeurs().OccupationCompterCoursNonPlaces;
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 4));
  auto* page = new TFicheParametresListeSalles(fenetre_);
  page->SetParent(fenetre_);
  page->CheckBoxOccupationClick(page->CheckBoxOccupationCoursNonPlaces);
  EXPECT_LE(f->ListeSallesTauxOccupation->NumeroColonne("Occ4"), 0);
  page->CheckBoxOccupationCoursNonPlaces->SetChecked(!nonPlaces);
  EXPECT_GT(f->ListeSallesTauxOccupation->NumeroColonne("Occ4"), 0);
  ParametresUtilisateur()->ModifierOccupationCompterCoursNonPlaces(nonPlaces);
  page->Free();
  EXPECT_TRUE(RecalculerTauxOccupationAffiches());
  f->Free();
  EXPECT_EQ(TFicheListeSallesTauxOccupation::Initialisee(), nullptr);
  EXPECT_FALSE(RecalculerTauxOccupationAffiches());
}

}  // namespace fichelistesallestauxoccupationtest

namespace fichelistesallestauxoccupationtest {

// The extraction caption counts the extracted teachers of all; the eye
// button follows the reduction option. The extraction command, with one
// place a week left counted: Martin's hour is over-occupied, he alone stays
// extracted and listed, his row still selected; the caption follows.
TEST_F(ListeTauxOccupation, OverAHundredPercentExtractionAndCaption) {
  hooks_.Keep(FiltrageVisibiliteHook);
  FiltrageVisibiliteHook = [] { return true; };
  TFicheListeSallesTauxOccupation* f = Creer();
  f->AfficherInfos();
  EXPECT_EQ(f->ListeSallesTauxOccupation2->LibelleExtraction()->Caption(), "2 / 2");
  EXPECT_NE(f->BoutonReduction(), nullptr);
  FiltrageVisibiliteHook = [] { return false; };
  f->AfficherInfos();
  EXPECT_EQ(f->BoutonReduction(), nullptr);
  f->MenuContextuel();

  f->AppliquerSelection(TEnsembleNumeros(std::vector<Cardinal>{relations_[0]}));
  for (Integer p = 1; p < TaillePlacesFermees; ++p) ModifierPlaceFermee(p, true);
  ASSERT_TRUE(f->ExtraireRessourcesOccupeesPlusDe100());
  EXPECT_EQ(f->ListeSallesTauxOccupation->RowCount(), 2 + 1);
  TEnsembleNumeros selection;
  f->LireSelection(selection);
  EXPECT_EQ(std::vector<Cardinal>(selection.Elements, selection.Elements + selection.NombreElements),
            std::vector<Cardinal>{relations_[0]});
  f->AfficherInfos();
  EXPECT_EQ(f->ListeSallesTauxOccupation2->LibelleExtraction()->Caption(), "1 / 2");
}

}  // namespace fichelistesallestauxoccupationtest

namespace fichelistesallestauxoccupationtest {

// The computation runs under the wait window with its stop button; stopped,
// the lists stay hidden and the display is left for the tab's list.
TEST_F(ListeTauxOccupation, StoppedComputationLeavesTheDisplay) {
  std::vector<std::string> attentes;
  bool arreter = false;
  hooks_.Replace(CrochetFairePatienterImpression, [&](const std::string& texte, const TRoutinePatience& routine,
                                                      bool, bool interruption, TNotifyEvent surInterrompre) {
    attentes.push_back(texte + (interruption ? " (stop)" : ""));
    if (arreter) surInterrompre(nullptr);
    routine();
  });
  std::vector<std::string> affichages;
  hooks_.Replace(ServicesHotesAffichage.ActiverAffichage,
                 [&](const std::string& onglet, const std::string& cle, bool, bool) {
                   affichages.push_back(onglet + "/" + cle);
                 });
  TFicheListeSallesTauxOccupation* f = Creer();
  EXPECT_EQ(attentes, std::vector<std::string>{"SupConstCalculDesTauxDOccupationEnCours (stop)"});
  EXPECT_TRUE(affichages.empty());
  EXPECT_TRUE(f->PanelListeSallesTauxOccupation->Visible());
  arreter = true;
  EXPECT_FALSE(f->ActualiserOccupation(true));
  EXPECT_FALSE(f->PanelListeSallesTauxOccupation->Visible());
  EXPECT_FALSE(f->PanelTitreTauxOccupation->Visible());
  EXPECT_EQ(affichages, std::vector<std::string>{"PROFESSEURS/LISTE"});
}

}  // namespace fichelistesallestauxoccupationtest
