// The resource extraction dialog offscreen: its texts and groups by kind,
// the brushes painting the grid and the weeks enabled by a mark, the
// criteria it gathers, an action over a small base, its picture checked by
// pngcheck.
#include "screens/courses/EcrExtractionRessources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "ui/controls/Ressources.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupRelationsRessources.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "ui/controls/Patience.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/courses/SupExtractionDialogue.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "support/DescriptionControles.h"
#include "support/TestSupport.h"

namespace ecr_extraction_ressources_test {

// Fixture that owns at most one dialog at a time. A test opens it for a kind of resource, drives
// it through its methods as the mouse would (start, extend, end a drag), then reads back its
// marks, criteria and controls. Texts are replaced by their keys, so expectations don't depend on
// a language.
class DialogueExtractionRessources : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // The services are a global whose callbacks a test below assigns, so they are handed to hooks_
    // before any test touches them.
    hooks_.Keep(ServicesExtractionRessources);
  }
  // A test that never opened a dialog leaves fiche_ null. The form goes before the base it was
  // opened on.
  void TearDown() override {
    if (fiche_) fiche_->Free();
    BaseDeCours::TearDown();
  }
  // Frees the previous dialog first, so a pointer from an earlier call dangles once this is called
  // again.
  TFicheExtractionRessource* Ouvrir(Byte genre) {
    if (fiche_) fiche_->Free();
    fiche_ = NewForm<TFicheExtractionRessource>(nullptr, genre);
    return fiche_;
  }
  TFicheExtractionRessource* fiche_ = nullptr;
};

// Its tree of controls for each kind of resource: owners, bounds, states,
// tab order and captions.
TEST_F(DialogueExtractionRessources, ItsTreeOfControls) {
  const std::pair<Byte, const char*> genres[] = {{GenreProfesseur, "controles_extraction_enseignants.txt"},
                                                 {GenreClasse, "controles_extraction_classes.txt"},
                                                 {GenreGroupe, "controles_extraction_regroupements.txt"},
                                                 {GenreSalle, "controles_extraction_salles.txt"}};
  for (const auto& [genre, fichier] : genres) testsupport::EpinglerFormulaire(__FILE__, fichier, *Ouvrir(genre));
}

TEST_F(DialogueExtractionRessources, TextsAndGroupsFollowTheKind) {
  // One row per kind: only regroupements lack the family choice, and only classes offer the parts
  // box.
  const struct {
    Byte Genre;
    const char* Titre;
    bool Familles, Parties;
  } cas[] = {{GenreProfesseur, "EcrExtRsExtractionEnseignants", true, false},
             {GenreClasse, "EcrExtRsExtractionDiplomes", true, true},
             {GenreGroupe, "EcrExtRsExtractionRegroupements", false, false},
             {GenreSalle, "EcrExtRsExtractionSalles", true, false}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Titre);
    TFicheExtractionRessource* f = Ouvrir(c.Genre);
    EXPECT_EQ(f->Caption(), c.Titre);
    EXPECT_EQ(f->ComboBoxFamille->Visible(), c.Familles);
    EXPECT_EQ(f->CBAvecParties->Visible(), c.Parties);
    EXPECT_EQ(f->BtnDepuisListeCrs->Caption(), TextesExtractionRessources(c.Genre).Limite);
    // No site in this base: no site list; the access choice for rooms only.
    EXPECT_FALSE(f->ListeSite->Visible());
    EXPECT_EQ(f->ComboBoxAcces->Visible(), c.Genre == GenreSalle);
  }
}

TEST_F(DialogueExtractionRessources, TheBrushesPaintTheGridAndAMarkEnablesTheWeeks) {
  TFicheExtractionRessource* f = Ouvrir(GenreProfesseur);
  // A grid cell is numbered day * pas + slot, so 1 + pas is slot 1 of day 1.
  const Integer pas = PlacesParJour();
  EXPECT_TRUE(f->PinceauOccupe());
  // The grid's cursor is the brush's: the program's blue brush, then the
  // light blue one (their names in the program's cursors).
  EXPECT_EQ(f->GrilleExtraction->Cursor(), CurseurPinceauExtraction(true));
  EXPECT_EQ(NomCurseur(CurseurPinceauExtraction(true)), "CurseurPinceauBleu");
  EXPECT_EQ(NomCurseur(CurseurPinceauExtraction(false)), "CurseurPinceauBleuClair");
  EXPECT_FALSE(f->DomaineExtraction->Enabled());
  // Busy over slots 0-1 of days 0-1.
  f->CommencerGlissement(0);
  // The drag covers the rectangle between its two corners, not the run of cells from 0 to pas + 1,
  // which would also take slots 2 and up of day 0.
  f->PoursuivreGlissement(1 + pas);
  f->TerminerGlissement();
  EXPECT_EQ(f->Marques().Occupees, (std::set<Cardinal>{0, 1, Cardinal(pas), Cardinal(pas + 1)}));
  EXPECT_TRUE(f->DomaineExtraction->Enabled());
  // The free brush over one of them turns it free.
  f->ChoisirPinceau(false);
  EXPECT_EQ(f->GrilleExtraction->Cursor(), CurseurPinceauExtraction(false));
  f->CommencerGlissement(1);
  // With no PoursuivreGlissement in between, the drag covers its starting cell alone.
  f->TerminerGlissement();
  EXPECT_EQ(f->Marques().Libres, (std::set<Cardinal>{1}));
  // A cell is never both busy and free here: painting it free took it out of the busy set.
  EXPECT_EQ(f->Marques().Occupees.count(1), 0u);
  // Started on it again: the free mark goes.
  f->CommencerGlissement(1);
  f->TerminerGlissement();
  EXPECT_TRUE(f->Marques().Libres.empty());
  const TCriteresRessourcesExtraction k = f->Criteres(2);
  EXPECT_EQ(k.Mode, 2);
  EXPECT_EQ(k.Genre, GenreProfesseur);
  // Four cells were painted busy and one was turned free. Erasing that free mark leaves the cell
  // blank and doesn't make it busy again, hence 3.
  EXPECT_EQ(k.Marques.Occupees.size(), 3u);
  EXPECT_EQ(k.Famille, 0u);
  EXPECT_TRUE(k.Proprietaire.empty());
}

// The owner's choice lists the users' codes; the access's leaves out the supervisor.
TEST_F(DialogueExtractionRessources, OwnerAndAccessChoicesListTheUsers) {
  const std::vector<std::string> proprietaires = ChoixCodesUtilisateurs(false), acces = ChoixCodesUtilisateurs(true);
  ASSERT_FALSE(proprietaires.empty());
  EXPECT_EQ(proprietaires.front(), "");
  EXPECT_NE(std::find(proprietaires.begin(), proprietaires.end(), "SPR"), proprietaires.end());
  EXPECT_EQ(std::find(acces.begin(), acces.end(), "SPR"), acces.end());
  EXPECT_EQ(CodeChoisi(proprietaires, 0), "");
  // A chosen code is cut to three characters, and an index past the end of the list (5 for two
  // entries) gives the empty code.
  EXPECT_EQ(CodeChoisi({"", "ABCD"}, 1), "ABC");
  EXPECT_EQ(CodeChoisi({"", "ABC"}, 5), "");
  TFicheExtractionRessource* f = Ouvrir(GenreSalle);
  // The position in the list serves as the combo's item index, so the combo must hold the same
  // entries in the same order, the empty first one included.
  const Integer spr = Integer(std::find(proprietaires.begin(), proprietaires.end(), "SPR") - proprietaires.begin());
  f->ComboBoxProprietaire->SetItemIndex(spr);
  EXPECT_EQ(f->Criteres(0).Proprietaire, "SPR");
}

TEST_F(DialogueExtractionRessources, AnActionExtractsTheTeachersBusyThere) {
  const Cardinal a = Ressource(GenreProfesseur, "A"), b = Ressource(GenreProfesseur, "B");
  // The extraction flag is read below on the relation of a resource with itself, so each teacher
  // needs that record.
  for (Cardinal r : {a, b}) ASSERT_TRUE(CreerRelation(r, r));
  const Cardinal c = Cours(Semaines(1, 52), 1);
  ASSERT_TRUE(AjouterRessourceAuCours(c, a, Semaines(1, 52)));
  // Placed at 3, the very cell marked below; A is on this course and B on none, so only A matches.
  FixerEtat(c, EC_Place, 3);
  Integer actualisations = 0;
  ServicesExtractionRessources.ActualiserListeExtraction = [&] { ++actualisations; };
  Integer attentes = 0;
  // The replacement must call the routine itself: the action's work is inside it, and nothing
  // would be extracted otherwise.
  hooks_.Replace(CrochetFairePatienter, [&attentes](const std::string& texte, const TRoutinePatience& routine) {
    EXPECT_EQ(texte, "SupConstExtraction_en_cours_...7");
    ++attentes;
    routine();
  });
  TFicheExtractionRessource* f = Ouvrir(GenreProfesseur);
  f->CommencerGlissement(3);
  f->TerminerGlissement();
  f->Extraire(0);
  EXPECT_EQ(actualisations, 1);
  EXPECT_EQ(attentes, 1);
  EXPECT_FALSE(f->BtnExtraire->Enabled());
  auto extraite = [](Cardinal r) {
    // The lookup comes first because it positions the table; the flag is read from the current
    // record only if the relation was found.
    return AllerRelationRessources(r, r) && RelationsRessources()->Extraction != 0;
  };
  EXPECT_TRUE(extraite(a));
  EXPECT_FALSE(extraite(b));
}

TEST_F(DialogueExtractionRessources, DrawsItself) {
  TFicheExtractionRessource* f = Ouvrir(GenreClasse);
  f->CommencerGlissement(0);
  // Marks slots 0 to 2 of days 0 and 1 busy; cell 5 is then painted free so that the picture shows
  // both kinds of mark.
  f->PoursuivreGlissement(2 + PlacesParJour());
  f->TerminerGlissement();
  f->ChoisirPinceau(false);
  f->CommencerGlissement(5);
  f->TerminerGlissement();
  f->Show();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "extraction_ressources");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "extraction_ressources.png";
  png.SaveToFile(fichier);
  // Zero means the checker ran and accepted the picture; a checker that can't be started fails the
  // test too. The quotes keep a path with spaces in one argument.
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

}  // namespace ecr_extraction_ressources_test
