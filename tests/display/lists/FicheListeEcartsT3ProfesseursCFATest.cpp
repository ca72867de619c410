// The T3 deviations list frame on the small base of the list tests: the
// teachers as rows under two header rows, its columns, the bands naming
// the realised period and the remaining volume by the user's preferences
// (an empty band for the working weeks' last week when they are empty),
// only name and first name editable, its settings dialog storing each
// click, its widths by size step, and its render checked by pngcheck.
#include "display/lists/FicheListeEcartsT3ProfesseursCFA.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ListeEssai.h"
#include "QtTestSupport.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "netlib/Droits.h"
#include "support/DescriptionControles.h"
#include "viewmodel/lists/ReglesEcartsT3CFA.h"
#include "support/HookGuard.h"
#include "ui/controls/QSFrame.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/lists/EtatListes.h"

namespace fiche_liste_ecarts_t3_test {

// Checks one teachers' list frame, built anew for each test in a borderless form of 1100 by 260.
// SetUp copies the preferences the tests change and keeps the global list state before it builds
// the frame. A test then sets preferences through ParametresUtilisateur and calls Initialiser,
// after which it reads header texts and columns from the frame. TearDown writes the preferences
// back and empties the teachers' selection, since both live outside the frame.
class FicheListeEcartsT3Test : public listesessai::TListeEssai {
 protected:
  void SetUp() override {
    TListeEssai::SetUp();
    // A fatal assertion in the base SetUp leaves only that function, so without this test the
    // frame would be built on a base that was not set up.
    if (HasFatalFailure()) return;
    gardes.Keep(ModeTravail);
    gardes.Keep(TypeListeCourante);
    gardes.Keep(GenreListeCourante);
    // The fields take copies because the tests change these preferences, and TearDown needs the
    // values from before.
    const TValeursParametresUtilisateur& v = ParametresUtilisateur()->Valeurs();
    semaine_ = v.SemaineCumulRealise;
    volume_ = v.AffichageEcartsT3;
    domaine_ = v.DomaineTravail;
    listesessai::ModeConsultationEssai(false);
    fiche = NewForm<TForm>();
    fiche->SetBorderStyle(bsNone);
    fiche->SetBounds(0, 0, 1100, 260);
    // CreerDeClasse works from the class reference and returns the base frame type. The cast holds
    // because the class asked for is the one cast to.
    cadre = static_cast<TFicheListeEcartsT3ProfesseursCFA*>(
        TQSCustomFrame::CreerDeClasse(TFicheListeEcartsT3ProfesseursCFA::StaticClass(), fiche));
    cadre->SetParent(fiche);
    cadre->SetBounds(0, 0, 1100, 260);
    cadre->Actualiser(false);
  }
  void TearDown() override {
    TParametresUtilisateur* p = ParametresUtilisateur();
    p->ModifierSemaineCumulRealise(semaine_);
    p->ModifierAffichageEcartsT3(volume_);
    p->ModifierDomaineTravail(domaine_);
    // The selection is global, so teachers left in it would reach the next test.
    TableIndVider(InfosListes[TypeListeProfesseurs].Selection);
    TableIndVider(InfosListes[TypeListeProfesseurs].SelectionAffichee);
    InfosListes[TypeListeProfesseurs].ElementCourant = 0;
    TListeEssai::TearDown();
  }
  // Calls the list's own handler instead of simulating a click. Rows count from 0, so FixedRows()
  // is the index of the first row under the header: 3 fixed rows give row 3.
  bool Modifiable(Integer colonne) {
    TQSSkinListe* l = cadre->ListeEcartsT3ProfesseursCFA;
    return l->SurRequeteModification(l, TListCoord{colonne, l->FixedRows()});
  }
  testsupport::HookGuard gardes;
  TFicheListeEcartsT3ProfesseursCFA* cadre = nullptr;
  Byte semaine_ = 1, volume_ = 0;
  TypeDomaineHebdomadaire domaine_;
};

TEST_F(FicheListeEcartsT3Test, TheTeachersUnderTwoHeaderRowsInTheFourteenColumns) {
  TQSSkinListe* l = cadre->ListeEcartsT3ProfesseursCFA;
  EXPECT_EQ(TypeListeCourante, TypeListeProfesseurs);
  EXPECT_EQ(l->FixedRows(), 3);
  EXPECT_EQ(l->RowCount(), 3 + 4);
  ASSERT_EQ(l->ColCount(), 14);
  // NomColonne counts from 1, while TexteEntete and Modifiable count from 0: the name is column 1
  // here and column 0 there.
  EXPECT_EQ(l->NomColonne(1), "ColProfNom");
  EXPECT_EQ(l->NomColonne(9), "ColProfTempDisponible");
  EXPECT_EQ(l->NomColonne(14), "ColProfA2Restant");
  EXPECT_EQ(cadre->Titre(), "EcrAffDonneeProfesseurHintSupervisionEcartsT3CFA");
  EXPECT_TRUE(cadre->PanelTitre->BoutonConfiguration());
  // Only name and first name have an entry, and never in consultation.
  auto entrees = [l] {
    std::vector<Integer> n;
    for (Integer c = 1; c <= 14; ++c)
      if (const auto* colonne = l->Liste()->Colonnes().Colonne(c); colonne && colonne->Edition) n.push_back(c);
    return n;
  };
  EXPECT_EQ(entrees(), (std::vector<Integer>{1, 2}));
  EXPECT_TRUE(Modifiable(0));
  listesessai::ModeConsultationEssai(true);
  // The columns are looked at again only after Initialiser has run in the new mode; the lambda
  // rereads them at each call.
  cadre->Initialiser(true);
  EXPECT_FALSE(Modifiable(0));
  EXPECT_TRUE(entrees().empty());
}

TEST_F(FicheListeEcartsT3Test, TheBandsFollowThePreferences) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  // An empty set of working weeks has no last week, which is why the third case below expects an
  // empty realised band.
  p->ModifierDomaineTravail(TypeDomaineHebdomadaire{});
  struct Cas {
    Byte semaine, volume;
    // The literals are cut after \xE9 because a hex escape takes every hex digit that follows: the
    // "a" of "alis" would otherwise join it and make a value too large for a char.
    std::string realise, restant, t2;
  } const cas[] = {
      {0, 0, "SupConstR\xE9" "alis\xE9_\xE0_la_fin_de_la_semaine_derni\xE8re12",
       "EcrListeEcartsT3ProfesseurCFAVolumeHoraireProgrammeRestant", "SupConstT22"},
      {1, 1, "SupConstR\xE9" "alis\xE9_\xE0_la_fin_de_cette_semaine10",
       "EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueRestant", "SupConstT2_conv.5"},
      {2, 2, "", "EcrListeEcartsT3ProfesseurCFAVolumeHoraireTheoriqueNonProgrammeRestant", "SupConstT22"},
  };
  for (const Cas& k : cas) {
    p->ModifierSemaineCumulRealise(k.semaine);
    p->ModifierAffichageEcartsT3(k.volume);
    cadre->Initialiser(true);
    // Each column under a band answers with the whole band's text, so columns 2 to 7 must agree,
    // as must 9 to 13. Column 8 between them belongs to neither.
    for (Integer col = 2; col <= 7; ++col) EXPECT_EQ(cadre->TexteEntete(col, 0), k.realise) << col;
    for (Integer col = 9; col <= 13; ++col) EXPECT_EQ(cadre->TexteEntete(col, 0), k.restant) << col;
    EXPECT_EQ(cadre->TexteEntete(10, 1), k.t2);
    // Name, first name and the gap span both rows.
    for (Integer rang : {0, 1}) {
      EXPECT_EQ(cadre->TexteEntete(0, rang), "SupConstNomProf");
      EXPECT_EQ(cadre->TexteEntete(8, rang), "EcrListeEcartsT3ProfesseurT2RealMoinsT2Conv");
    }
    EXPECT_EQ(cadre->TexteEntete(4, 1), "SupConstT32");
  }
  // A band covers its columns; a two-row title both rows.
  TQSSkinListe* l = cadre->ListeEcartsT3ProfesseursCFA;
  // Column 4 lies inside the first band, so its rectangle in row 0 runs from the left of column 2
  // to the right of column 7.
  EXPECT_EQ(cadre->RectangleEntete(4, 0).Left, l->RectangleCellule(2, 0).Left);
  EXPECT_EQ(cadre->RectangleEntete(4, 0).Right, l->RectangleCellule(7, 0).Right);
  EXPECT_EQ(cadre->RectangleEntete(8, 0).Bottom, l->RectangleCellule(8, 1).Bottom);
  EXPECT_EQ(cadre->Bulles().size(), 14u);
}

TEST_F(FicheListeEcartsT3Test, TheSettingsDialogsControlsPinned) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  // Set before the dialog is created, so that the checked buttons don't depend on values left by
  // the user's preferences.
  p->ModifierSemaineCumulRealise(0);
  p->ModifierAffichageEcartsT3(2);
  auto* d = NewForm<TFicheParamSupervisionEcartsT3CFA>();
  testsupport::EpinglerFormulaire(__FILE__, "controles_supervision_ecarts_t3.txt", *d);
  d->Free();
}

TEST_F(FicheListeEcartsT3Test, TheSettingsDialogStoresEachClick) {
  TParametresUtilisateur* p = ParametresUtilisateur();
  // Starting from 0 and 2 makes both clicks below change a value to 1; a click that stored nothing
  // would show.
  p->ModifierSemaineCumulRealise(0);
  p->ModifierAffichageEcartsT3(2);
  auto* d = NewForm<TFicheParamSupervisionEcartsT3CFA>();
  EXPECT_EQ(d->ClientWidth(), 409);
  EXPECT_EQ(d->ClientHeight(), 311);
  EXPECT_TRUE(d->RBSemainePrecedente->Checked());
  EXPECT_TRUE(d->RBVolumeRestantTheoriqueNonProgramme->Checked());
  EXPECT_EQ(d->BtnFermer->ModalResult, 1);
  d->RBSemaineCourante->Click();
  d->RBVolumeRestantTheorique->Click();
  // Read while the dialog still exists and without a click on BtnFermer: the radio buttons store
  // at once.
  EXPECT_EQ(p->Valeurs().SemaineCumulRealise, 1);
  EXPECT_EQ(p->Valeurs().AffichageEcartsT3, 1);
  d->Free();
  // The list follows once rebuilt.
  cadre->Initialiser(true);
  EXPECT_EQ(cadre->TexteEntete(2, 0), "SupConstR\xE9" "alis\xE9_\xE0_la_fin_de_cette_semaine10");
  EXPECT_EQ(cadre->TexteEntete(10, 1), "SupConstT2_conv.5");
}

TEST_F(FicheListeEcartsT3Test, WidthsByStepAndItsRender) {
  TQSSkinListe* l = cadre->ListeEcartsT3ProfesseursCFA;
  TypeTailleAffichage taille;
  taille.PasLargeur = 2;
  taille.IndiceLargeur = 1;
  taille.HauteurLigne = 18;
  TRect zone{0, 0, 1100, 260};
  cadre->Positionner(taille, zone);
  EXPECT_EQ(l->LargeurColonneNumero(5), 50);
  EXPECT_GE(l->LargeurColonneNumero(0), 105);
  fiche->Show();
  // Lets the pending show and paint events run before the image is taken.
  Application->ProcessMessages();
  auto image = listesessai::RenduVerifie(fiche, "liste_ecarts_t3");
  // The header's bold titles are drawn.
  EXPECT_GT(qttest::CountColor(*image, clBlack), 50);
}

}  // namespace fiche_liste_ecarts_t3_test
