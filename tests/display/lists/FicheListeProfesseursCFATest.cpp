// The apprentice-centre teachers list frame on the small base of the list
// tests, for each of its displays: the weekly follow-up's three columns
// without configuration button, the statutory base's and the summary's
// columns under their bands, the summary's annual-base choice and its
// settings dialog taking a column away at once, the entries kept in
// consultation, the period selector marked for refresh by a selection, and
// the render checked by pngcheck.
#include "display/lists/FicheListeProfesseursCFA.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ListeEssai.h"
#include "QtTestSupport.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupStatuts.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/SaisiesListes.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/controls/QSFrame.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace fiche_liste_professeurs_cfa_test {

// Builds the frame afresh for a given display key and compares its columns, headers and entries.
// SetUp puts the shared preferences and working mode in a known state, then each test on the frame
// calls Creer, since SetUp leaves cadre null. The key travels through affichage, which the hook
// set in SetUp returns to the frame.
class FicheListeProfesseursCFATest : public listesessai::TListeEssai {
 protected:
  void SetUp() override {
    TListeEssai::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so the failure has to be tested
    // here to stop this one too.
    if (HasFatalFailure()) return;
    gardes.Keep(ModeTravail);
    gardes.Keep(TypeListeCourante);
    gardes.Keep(GenreListeCourante);
    // The lambda reads affichage at each call, not now, so a later Creer can change the display
    // without replacing the hook.
    gardes.Replace(ServicesHotesAffichage.CleAffichageCourant, [this] { return affichage; });
    const TValeursParametresUtilisateur& v = ParametresUtilisateur()->Valeurs();
    // Both preferences are noted before the two calls below overwrite them; TearDown writes them
    // back.
    actualisee_ = v.AffichageCFA;
    options_ = v.ColonnesBilanCFA;
    ParametresUtilisateur()->ModifierAffichageCFA(false);
    // 7 is binary 111: the three optional columns of the summary all start shown, whatever the
    // user preferences held.
    ParametresUtilisateur()->ModifierColonnesBilanCFA(7);
    listesessai::ModeConsultationEssai(false);
  }
  void TearDown() override {
    ParametresUtilisateur()->ModifierAffichageCFA(actualisee_);
    ParametresUtilisateur()->ModifierColonnesBilanCFA(options_);
    TableIndVider(InfosListes[TypeListeProfesseurs].Selection);
    TableIndVider(InfosListes[TypeListeProfesseurs].SelectionAffichee);
    InfosListes[TypeListeProfesseurs].ElementCourant = 0;
    // Creer made the test's frame the registered list of this type; the default list goes back so
    // that the global table keeps no pointer to it.
    InfosListes[TypeListeProfesseurs].Liste = ListeParDefaut();
    TListeEssai::TearDown();
  }
  void Creer(const std::string& cle) {
    // Must come before CreerDeClasse: the display key has to be in place when the new frame asks
    // for it.
    affichage = cle;
    // A second call in the same test drops the earlier form first; any pointer taken from the old
    // cadre is then no longer valid.
    if (fiche) fiche->Free();
    fiche = NewForm<TForm>();
    fiche->SetBorderStyle(bsNone);
    fiche->SetBounds(0, 0, 1200, 260);
    cadre = static_cast<TFicheListeProfesseursCFA*>(
        TQSCustomFrame::CreerDeClasse(TFicheListeProfesseursCFA::StaticClass(), fiche));
    cadre->SetParent(fiche);
    cadre->SetBounds(0, 0, 1200, 260);
    cadre->Actualiser(false);
    // The composition makes the frame the list of its type.
    InfosListes[TypeListeProfesseurs].Liste = cadre;
  }
  // Column names in display order. Column numbers run from 1 to ColCount, unlike the cell
  // coordinates, which start at 0.
  std::vector<std::string> Colonnes() const {
    std::vector<std::string> c;
    TQSSkinListe* l = cadre->ListeProfesseursCFA;
    for (Integer n = 1; n <= l->ColCount(); ++n) c.push_back(l->NomColonne(n));
    return c;
  }
  // Keeps the columns whose description carries an Edition handler, in display order; a column
  // without a description is skipped. The result changes with the display, the annual base and the
  // working mode.
  std::vector<std::string> Entrees() const {
    std::vector<std::string> c;
    TQSSkinListe* l = cadre->ListeProfesseursCFA;
    for (Integer n = 1; n <= l->ColCount(); ++n)
      if (const auto* colonne = l->Liste()->Colonnes().Colonne(n); colonne && colonne->Edition)
        c.push_back(l->NomColonne(n));
    return c;
  }
  testsupport::HookGuard gardes;
  std::string affichage;
  TFicheListeProfesseursCFA* cadre = nullptr;
  bool actualisee_ = false;
  Cardinal options_ = 7;
};

TEST_F(FicheListeProfesseursCFATest, TheWeeklyFollowUpShowsThreeColumnsAndNoConfigurationButton) {
  Creer("CFASUIVIHEBDO");
  EXPECT_EQ(Colonnes(), (std::vector<std::string>{"ColProfCivilite", "ColProfNom", "ColProfPrenom"}));
  EXPECT_FALSE(cadre->PanelTitre->BoutonConfiguration());
  // Three fixed rows on top, then one row for each of the four teachers shown: 7 in all.
  EXPECT_EQ(cadre->ListeProfesseursCFA->RowCount(), 3 + 4);
  // The same text in header rows 0 and 1 means that no band stands above these columns.
  for (Integer c = 0; c < 3; ++c) EXPECT_EQ(cadre->TexteEntete(c, 0), cadre->TexteEntete(c, 1)) << c;
  EXPECT_EQ(cadre->Titre(), "SupConstEnseignants1");
}

TEST_F(FicheListeProfesseursCFATest, TheStatutoryBaseUnderItsBand) {
  Creer("CFABASESTATUTAIRE");
  ASSERT_EQ(Colonnes().size(), 14u);
  EXPECT_FALSE(cadre->PanelTitre->BoutonConfiguration());
  EXPECT_EQ(cadre->TexteEntete(1, 0), "SupConstNomProf");
  EXPECT_EQ(cadre->TexteEntete(3, 0), "SupConstBase_annuelle_statutaire3");
  // Cell columns start at 0, so 13 is the last of the 14: the band runs from column 3 to the end.
  EXPECT_EQ(cadre->TexteEntete(13, 0), "SupConstBase_annuelle_statutaire3");
  EXPECT_EQ(cadre->TexteEntete(8, 1), "SupConstStatut1");
  EXPECT_EQ(cadre->Titre(), "EcrListeProfesseurCFATitreBaseStatutaire");
  TQSSkinListe* l = cadre->ListeProfesseursCFA;
  // Asked for a column inside the band, the header rectangle covers the whole band: column 5 gives
  // the right edge of column 13.
  EXPECT_EQ(cadre->RectangleEntete(5, 0).Right, l->RectangleCellule(13, 0).Right);
}

TEST_F(FicheListeProfesseursCFATest, TheSummarysControlsPinned) {
  Creer("CFARECAPANNUEL");
  testsupport::EpinglerFormulaire(__FILE__, "controles_recapitulatif_annuel.txt", *cadre);
}

TEST_F(FicheListeProfesseursCFATest, TheSummarySettingsControlsPinned) {
  auto* d = NewForm<TFicheParamRecapitulatifAnnuelCFA>();
  testsupport::EpinglerFormulaire(__FILE__, "controles_recapitulatif_annuel_cfa.txt", *d);
  d->Free();
}

TEST_F(FicheListeProfesseursCFATest, TheSummaryFollowsTheAnnualBaseAndItsSettings) {
  Creer("CFARECAPANNUEL");
  EXPECT_TRUE(cadre->PanelTitre->BoutonConfiguration());
  std::vector<std::string> c = Colonnes();
  ASSERT_EQ(c.size(), 16u);
  EXPECT_EQ(c[12], "ColProfHSS");
  EXPECT_EQ(cadre->TexteEntete(3, 0), "SupConstBase_annuelle_statutaire3");
  // The literal is cut after \xE9 because a hexadecimal escape takes every hex digit that follows,
  // and the c of "capitulatif" is one.
  EXPECT_EQ(cadre->TexteEntete(7, 0), "SupConstR\xE9" "capitulatif_annuel3");
  EXPECT_EQ(Entrees(), (std::vector<std::string>{"ColProfNom", "ColProfPrenom", "ColProfT1", "ColProfT3",
                                                 "ColProfT1Annuel", "ColProfA1", "ColProfA2"}));
  // The updated base: its band, its quotas no longer entered.
  cadre->ChoisirBaseAnnuelle(true);
  EXPECT_TRUE(ParametresUtilisateur()->Valeurs().AffichageCFA);
  EXPECT_EQ(cadre->TexteEntete(3, 0), "EcrProfesseurBaseAnnuelleActualisee");
  EXPECT_EQ(Entrees(), (std::vector<std::string>{"ColProfNom", "ColProfPrenom", "ColProfT1Annuel", "ColProfA1",
                                                 "ColProfA2"}));
  // Unticking the weekly overtime in the dialog takes its column away at once.
  auto* d = NewForm<TFicheParamRecapitulatifAnnuelCFA>();
  EXPECT_TRUE(d->CheckBoxHSS->Checked());
  d->CheckBoxHSS->SetChecked(false);
  // The handler is called by hand after the box is unticked; its second argument names the column
  // concerned. The options go from 7 to 6, the lowest bit cleared.
  d->CheckBoxMouseUp(d->CheckBoxHSS, ColonneBilanHSS);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().ColonnesBilanCFA, 6u);
  // Read again with no refresh by the test: the dialog's handler itself must have rebuilt the open
  // frame's columns, 16 becoming 15.
  c = Colonnes();
  EXPECT_EQ(c.size(), 15u);
  EXPECT_EQ(std::find(c.begin(), c.end(), "ColProfHSS"), c.end());
  d->Free();
  // In consultation only the weekly entries stay.
  listesessai::ModeConsultationEssai(true);
  cadre->Initialiser(true);
  EXPECT_EQ(Entrees(), (std::vector<std::string>{"ColProfT1Annuel", "ColProfA1", "ColProfA2"}));
}

// The status cell: the picker closed stops the chain; a picked status is
// asked for, and taken only on yes.
TEST_F(FicheListeProfesseursCFATest, TheStatusIsPickedThenConfirmed) {
  Creer("CFABASESTATUTAIRE");
  TQSSkinListe* l = cadre->ListeProfesseursCFA;
  const Integer col = l->NumeroColonne("ColProfStatut") - 1;
  const Integer row = l->FixedRows();
  // This request also has to make the row's teacher the current resource, which the next two lines
  // read.
  ASSERT_TRUE(l->SurRequeteModification(l, TListCoord{col, row}));
  const Cardinal prof = XiNumeroCourant(Ressources());
  const Integer statutActuel = Ressources()->Statut();
  ASSERT_TRUE(CreerStatut("Vacataire", 50000, 20000, 10000));
  const Cardinal autre = XiNumeroCourant(Statuts());
  // The new status must differ from the teacher's own, or an accepted change could not be told
  // from a refused one.
  ASSERT_NE(Integer(autre), statutActuel);
  // Reads the teacher again from the store, so the result is the saved status and not a value left
  // in the buffer.
  auto statutProf = [prof] {
    XiLire(Ressources(), prof);
    return Cardinal(Ressources()->Statut());
  };
  const Cardinal avant = statutProf();
  std::vector<TRect> places;
  bool choisi = false;
  gardes.Replace(ChoisirStatutProfesseurCFAHook, [&](const TRect& place, Cardinal& statut) {
    places.push_back(place);
    // The status is filled in even when the picker reports false, so the first case shows that the
    // return value alone decides.
    statut = autre;
    return choisi;
  });
  struct Cas {
    bool choisi, oui;
    bool continuer;
    std::size_t confirmations;
    bool change;
  } const cas[] = {{false, true, false, 0, false}, {true, false, true, 1, false}, {true, true, true, 2, true}};
  for (const Cas& k : cas) {
    choisi = k.choisi;
    // Assigned afresh for each case, so the answer left unused when the picker is closed does not
    // serve the next one.
    hotes.reponsesConfirmations = {k.oui};
    bool continuer = true;
    TypeToucheDeValidation touche{};
    XiLire(Ressources(), prof);
    EditerStatutProfesseurCFA(l->Liste(), col, row, continuer, touche);
    EXPECT_EQ(continuer, k.continuer) << k.choisi << k.oui;
    EXPECT_EQ(hotes.confirmations.size(), k.confirmations) << k.choisi << k.oui;
    EXPECT_EQ(statutProf(), k.change ? autre : avant) << k.choisi << k.oui;
  }
  ASSERT_EQ(places.size(), 3u);
  EXPECT_EQ(hotes.confirmations.back(), "SupConstConfirmez-vous_cette_modification_?6");
}

// A change of selection asks the menus to refresh the period selector
// exactly when the base manages an apprentice centre.
TEST_F(FicheListeProfesseursCFATest, TheSelectionMarksThePeriodSelectorByTheCentresOption) {
  gardes.Keep(ObjetDomaineARafraichir);
  const bool avant = ParametresBase()->CFA();
  Creer("CFASUIVIHEBDO");
  TQSSkinListe* l = cadre->ListeProfesseursCFA;
  for (const bool cfa : {true, false}) {
    ParametresBase()->ModifierActivationCFA(cfa);
    // The flag starts at the opposite of the expected value, so the handler must write it both
    // ways: set it with the option on, clear it with the option off.
    ObjetDomaineARafraichir = !cfa;
    l->SelectionnerLigne(1);
    ASSERT_TRUE(l->SurSelection);
    l->SurSelection(l);
    EXPECT_EQ(ObjetDomaineARafraichir, cfa) << cfa;
  }
  // The base's parameters are shared, so the option is put back, and the modified mark is cleared
  // last because the calls before it are changes too.
  ParametresBase()->ModifierActivationCFA(avant);
  ParametresBase()->MarquerModifie(false);
}

TEST_F(FicheListeProfesseursCFATest, TheSummarysRender) {
  Creer("CFARECAPANNUEL");
  TypeTailleAffichage taille;
  taille.IndiceLargeur = 3;
  taille.HauteurLigne = 18;
  TRect zone{0, 0, 1200, 260};
  // Placed before the form is shown, so that the render uses the widths and row height given here.
  cadre->Positionner(taille, zone);
  EXPECT_EQ(cadre->ListeProfesseursCFA->LargeurColonneNumero(6), 59);
  fiche->Show();
  Application->ProcessMessages();
  EXPECT_TRUE(cadre->PanelBtnPopup1->Visible());
  auto image = listesessai::RenduVerifie(fiche, "liste_professeurs_cfa");
  // A minimum of black pixels makes sure that text or lines were really drawn, apart from the
  // comparison of the render.
  EXPECT_GT(qttest::CountColor(*image, clBlack), 50);
}

}  // namespace fiche_liste_professeurs_cfa_test
