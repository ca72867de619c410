// The course card's week column offscreen (an editor per row laid over its
// cell, an edit applied to the course or to the resource), and the main
// window's resource row the card's selected rows fill.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupAffDomaine.h"
#include "data/courses/SupEditeFiche.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupRessource.h"
#include "data/courses/SupCours.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/SupDomaine.h"
#include "data/resources/PlacementHooks.h"
#include "framework/Traduction.h"
#include "placement/DonneesPlacement.h"
#include "placement/SupCalcu.h"
#include "placement/SupContrain.h"
#include "placement/SupDiagno.h"
#include "viewmodel/grid/DiagnosticsDeplacement.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "screens/courses/InstallationEcransCours.h"
#include "viewmodel/courses/SupFicheCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"

namespace ecrfichecourssemainestest {

using D7 = TypeDomaineHebdomadaire;

// LigneRessourceSelectionFiche is called without a card or database: two entries overlapping on
// weeks 3 and 4 go in, and the returned row is compared case by case.
TEST(FicheCoursLigneRessource, FromTheSelectedRows) {
  // The hook returns the key itself, so the labels expected below are translation keys whatever
  // the language.
  testsupport::HookGuard cles(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  EntreeFicheCours a, b;
  a.Ressource = 4;
  a.Semaines = D7::Intervalle(1, 4);
  a.SemainesPartielles = D7::Intervalle(2, 2);
  b.Ressource = 5;
  b.Semaines = D7::Intervalle(3, 6);
  // The relief is distinct from the full 1 to 52 and from both entries' weeks, so a case shows
  // which source the result took: one row keeps 1 to 30, no usable row gives the whole year,
  // several rows give an empty relief.
  const D7 relief = D7::Intervalle(1, 30), cours = D7::Intervalle(1, 5);
  struct Cas {
    const char* Nom;
    std::vector<TEntreeSelectionFiche> Selection;
    std::size_t NombreCours;
    D7 Relief, Domaine, Particulieres;
    std::string Libelle;
    std::vector<std::string> Textes;
  };
  // Texts of weeks 1 to 7 for the two entries: weeks 1 and 2 belong to a alone, 3 and 4 to both, 5
  // to b alone. Week 6 is b's too but lies outside the course's weeks 1 to 5, so it stays blank,
  // as does week 7, which nobody has.
  const std::vector<std::string> compte{"1", "1", "2", "2", "1", "", ""};
  // With several rows the domain is the union, 1 to 4 with 3 to 6 giving 1 to 6. The partial week
  // 2 of a is reported only when a stands alone; with two courses the whole union becomes
  // particular and the counts disappear.
  const Cas cas[] = {
      {"nothing selected", {}, 1, D7::Intervalle(1, 52), {}, {}, "SupConstRessource...4", {}},
      {"a row without entry", {{nullptr, ""}}, 1, D7::Intervalle(1, 52), {}, {}, "SupConstRessource...4", {}},
      {"one row", {{&a, "DUPONT"}}, 1, relief, a.Semaines, a.SemainesPartielles, "DUPONT", {}},
      {"two rows, one course", {{&a, "DUPONT"}, {&b, "MARTIN"}}, 1, {}, D7::Intervalle(1, 6), {},
       "SupConstEnseignants1 (2)", compte},
      {"two rows, two courses", {{&a, "DUPONT"}, {&b, "MARTIN"}}, 2, {}, D7::Intervalle(1, 6), D7::Intervalle(1, 6),
       "SupConstEnseignants1 (2)", {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const TLigneRessourceFiche l =
        LigneRessourceSelectionFiche(c.Selection, "SupConstEnseignants1", c.NombreCours, relief, cours);
    EXPECT_EQ(l.Relief, c.Relief);
    EXPECT_EQ(l.Domaine, c.Domaine);
    EXPECT_EQ(l.Particulieres, c.Particulieres);
    EXPECT_EQ(l.Libelle, c.Libelle);
    // An empty list here expects no text vector at all, which differs from 52 blank texts.
    if (c.Textes.empty()) {
      EXPECT_TRUE(l.TextesSemaines.empty());
    } else {
      // The size must be asserted first, as the next line takes an iterator seven places in.
      ASSERT_EQ(l.TextesSemaines.size(), 52u);
      EXPECT_EQ(std::vector<std::string>(l.TextesSemaines.begin(), l.TextesSemaines.begin() + 7), c.Textes);
    }
  }
}

TEST(FicheCoursLigneRessource, TheRowsWeekEditors) {
  // Both partial ranges overrun the weeks they qualify, 9 to 12 against 1 to 10 and 20 to 22
  // against 1 to 20, so that the clipping shows in the results.
  DonneesFicheCours k;
  k.SemainesCours = D7::Intervalle(1, 10);
  k.SemainesCoursPartielles = D7::Intervalle(9, 12);
  k.SemainesPotentielles = D7::Intervalle(1, 20);
  k.SemainesPotentiellesPartielles = D7::Intervalle(20, 22);
  const D7 modifiables = D7::Intervalle(1, 40), verrou = D7::Intervalle(1, 2);
  // Courses with weeks of their own: the course weeks, green, mode 3.
  k.Resume.CoursAvecSemaines = 1;
  // A null entry asks for the course's own row; a resource's entry is passed further down.
  TEditeurLigneFiche e = EditeurLigneFiche(k, nullptr, modifiables, verrou);
  EXPECT_EQ(e.Mode, 3);
  EXPECT_EQ(e.Couleur, TColor(0x90FB90));
  EXPECT_EQ(e.Domaine, k.SemainesCours);
  EXPECT_EQ(e.Particulieres, D7::Intervalle(9, 10));
  // The relief is the modifiable weeks less the locked ones: 1 to 40 without 1 and 2 leaves 3 to
  // 40. The course's own weeks do not narrow it.
  EXPECT_EQ(e.Relief, D7::Intervalle(3, 40));
  EXPECT_EQ(LigneSemainesDuMode(e.Mode), LS_Semaines);
  // None: the potential weeks, mode 2.
  k.Resume.CoursAvecSemaines = 0;
  e = EditeurLigneFiche(k, nullptr, modifiables, verrou);
  EXPECT_EQ(e.Mode, 2);
  EXPECT_EQ(e.Couleur, TColor(0xFFB793));
  EXPECT_EQ(e.Domaine, k.SemainesPotentielles);
  // Only week 20 is common to the partial weeks 20 to 22 and the potential weeks 1 to 20.
  EXPECT_EQ(e.Particulieres, D7::Intervalle(20, 20));
  EXPECT_EQ(LigneSemainesDuMode(e.Mode), LS_SemainesPotentielles);
  // A resource: its own weeks, within the card's weeks the user may change.
  EntreeFicheCours r;
  r.Semaines = D7::Intervalle(4, 8);
  r.SemainesPartielles = D7::Intervalle(8, 8);
  e = EditeurLigneFiche(k, &r, D7::Intervalle(1, 15), verrou);
  EXPECT_EQ(e.Mode, 4);
  EXPECT_EQ(e.Couleur, TColor(0x85FAFC));
  EXPECT_EQ(e.Domaine, r.Semaines);
  EXPECT_EQ(e.Particulieres, r.SemainesPartielles);
  EXPECT_EQ(e.Relief, D7::Intervalle(3, 15));
  EXPECT_EQ(LigneSemainesDuMode(e.Mode), LS_Ressource);
}

// Fixture that opens the enlarged card on a two-teacher course and records what the program would
// ask, tell or send to the main window, so a test can edit a row's weeks and then check both the
// database and these records.
class ColonneSemaines : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // The service tables are kept before InstallerEcransCours fills them; kept afterwards, the
    // installed functions would be what is put back.
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesFicheCommandes);
    hooks_.Keep(ServicesEdite);
    hooks_.Keep(ServicesOuverture);
    hooks_.Keep(ServicesEditeursSemaines);
    hooks_.Keep(ServicesAffDomaine);
    InstallerEcransCours();
    CreerDonneesFichesCours();
    // The questions answered yes, after the installers (kept first, the
    // defaults come back last).
    hooks_.Replace(ServicesAffDomaine.Question, [this](const std::string& q) {
      questions_.push_back(q);
      return true;
    });
    // The messages are not expected by any test; the first one is printed when a question that
    // should have been asked is missing.
    hooks_.Replace(ServicesAffDomaine.Information, [this](const std::string& t) { messages_.push_back(t); });
    hooks_.Replace(ServicesEditeursSemaines.RemplirLigneRessource,
                   [this](const TLigneRessourceFiche& l) { lignes_.push_back(l); });
  }
  // The card goes before the data it displays, and the installed screens after both, the reverse
  // of the order in which they were made.
  void TearDown() override {
    LibererFicheCours();
    LibererDonneesFichesCours();
    DesinstallerEcransCours();
    ReinitialiserEtatListes();
    BaseDeCours::TearDown();
  }
  // A course of weeks 1 to 10 with two teachers, on the enlarged card.
  TFicheCours* CarteAgrandie() {
    cours_ = Cours(Semaines(1, 10));
    dupont_ = Ressource(GenreProfesseur, "DUPONT");
    martin_ = Ressource(GenreProfesseur, "MARTIN");
    EXPECT_TRUE(AjouterRessourceAuCours(cours_, dupont_, Semaines(1, 10)));
    // MARTIN has fewer weeks than DUPONT, so their editors can be told apart and weeks 3 to 5
    // count two teachers.
    EXPECT_TRUE(AjouterRessourceAuCours(cours_, martin_, Semaines(3, 5)));
    EXPECT_TRUE(LireCours(cours_));
    // The flags are set on the record LireCours has just made current, and ModifierCoursCourant
    // then stores them.
    TableCours()->Extrait = TableCours()->Visible = TableCours()->DansPeriode = 1;
    EXPECT_TRUE(ModifierCoursCourant());
    TEnsembleNumeros s;
    TableIndInsererTrie(cours_, s);
    // The selection comes before the opening because the card is filled from it.
    SelectionnerCours(s, true);
    ServicesHotesAffichage.OuvrirFicheCours(cours_, 0);
    TFicheCours* f = FicheCoursFenetre();
    if (!f) return nullptr;
    f->SetLeft(100);
    f->SetTop(100);
    // This toggles, so it enlarges only because the card has just opened reduced.
    f->BasculerAgrandissement();
    f->Repaint();
    Application->ProcessMessages();
    return f;
  }
  // The editor of a teacher's row (its rank in the list), once painted.
  TQSSkinCustomDomaine* EditeurProfesseur(TFicheCours* f, Integer rang) {
    DonneesFicheCours* k = DonneesFicheCoursCourante();
    // The heading's own entry is the first of its rubric, hence the shift: rank 1, the first
    // teacher, is entry 2.
    const EntreeFicheCours* e = NiemeEntreeDeRubrique(rang + 1, RF_Professeurs, *k);
    // Editors are found by the entry's position in the whole card, not by its rank under the
    // heading. A missing entry gives null.
    return e ? f->EditeurSemaines(PositionEntree(*k, e)) : nullptr;
  }
  TQSSkinCustomDomaine* EditeurCours(TFicheCours* f) {
    DonneesFicheCours* k = DonneesFicheCoursCourante();
    // Entry 1 is the subject itself; the course's weeks are edited on entry 2.
    const EntreeFicheCours* e = NiemeEntreeDeRubrique(2, RF_Matiere, *k);
    return e ? f->EditeurSemaines(PositionEntree(*k, e)) : nullptr;
  }
  Cardinal cours_ = 0, dupont_ = 0, martin_ = 0;
  std::vector<std::string> questions_, messages_;
  std::vector<TLigneRessourceFiche> lignes_;
};

TEST_F(ColonneSemaines, EachRowHasItsEditorAndIsPhotographed) {
  TFicheCours* f = CarteAgrandie();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->Agrandie());
  TQSSkinCustomDomaine* dupont = EditeurProfesseur(f, 1);
  TQSSkinCustomDomaine* martin = EditeurProfesseur(f, 2);
  ASSERT_NE(dupont, nullptr);
  ASSERT_NE(martin, nullptr);
  EXPECT_TRUE(dupont->Visible());
  // The editor is a child of the list, so its bounds are relative to that list and not to the
  // card.
  EXPECT_EQ(dupont->Parent(), f->ListeDeRubrique(RF_Professeurs));
  EXPECT_EQ(dupont->Domaine(), Semaines(1, 10));
  EXPECT_EQ(martin->Domaine(), Semaines(3, 5));
  EXPECT_EQ(martin->CouleurSelection(), TColor(0x85FAFC));
  TQSSkinCustomDomaine* cours = EditeurCours(f);
  ASSERT_NE(cours, nullptr);
  EXPECT_EQ(cours->Domaine(), Semaines(1, 10));
  EXPECT_EQ(cours->CouleurSelection(), TColor(0x90FB90));

  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(f->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "fiche_cours_semaines");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "fiche_cours_semaines.png";
  png.SaveToFile(fichier);
  // The quotes keep a path with spaces in one piece; pngcheck exits with 0 when it finds no error
  // in the picture.
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif

  // Refilled with one teacher less: only the rows drawn keep an editor.
  auto visibles = [f] {
    Integer n = 0;
    // The bound merely exceeds the positions this small card uses; a position without an editor
    // yields null and is not counted.
    for (Integer p = 0; p < 40; ++p)
      if (TQSSkinCustomDomaine* d = f->EditeurSemaines(p); d && d->Visible()) ++n;
    return n;
  };
  // The course's row and the two teachers' rows.
  EXPECT_EQ(visibles(), 3);
  ASSERT_TRUE(RetirerRessourceDuCours(cours_, martin_));
  // The removal changes the database only: the card's data is rebuilt from it, then the window is
  // refilled from that data, and the paint settles which editors remain.
  ReconstruireFicheCours(*DonneesFicheCoursCourante());
  ActualiserFicheCours(DonneesFicheCoursCourante());
  f->Repaint();
  Application->ProcessMessages();
  EXPECT_EQ(f->Lignes()[RF_Professeurs], 1);
  EXPECT_EQ(visibles(), 2);

  // Reduced: the editors go.
  f->BasculerAgrandissement();
  // The pointers taken before the refill still serve here: reducing the card hides the editors
  // without destroying them.
  EXPECT_FALSE(dupont->Visible());
  EXPECT_FALSE(cours->Visible());
}

TEST_F(ColonneSemaines, AWeekTakenOffTheResourceRowLeavesTheResource) {
  TFicheCours* f = CarteAgrandie();
  ASSERT_NE(f, nullptr);
  TQSSkinCustomDomaine* dupont = EditeurProfesseur(f, 1);
  ASSERT_NE(dupont, nullptr);
  // The three calls reproduce a user's edit: the change is announced, the weeks are set, and the
  // closing call has them applied to the database.
  dupont->PreModification();
  dupont->SetDomaine(Semaines(1, 9));
  dupont->PostModification();
  EXPECT_EQ(questions_.size(), 1u) << (messages_.empty() ? "" : messages_.front());
  EXPECT_TRUE(RessourceLieeAuCours(dupont_, cours_, Semaines(1, 9), false));
  // Checked together with the line above, this shows that week 10 alone was lost and the link
  // itself survives.
  EXPECT_FALSE(RessourceLieeAuCours(dupont_, cours_, Semaines(10, 10), false));
  // The card shows the new weeks, the teacher's row still selected.
  ASSERT_EQ(f->RessourcesSelectionnees(), std::vector<Cardinal>{dupont_});
  f->Repaint();
  EXPECT_EQ(EditeurProfesseur(f, 1)->Domaine(), Semaines(1, 9));
}

TEST_F(ColonneSemaines, WeeksTakenOffTheCourseRowLeaveTheCourse) {
  TFicheCours* f = CarteAgrandie();
  ASSERT_NE(f, nullptr);
  TQSSkinCustomDomaine* cours = EditeurCours(f);
  ASSERT_NE(cours, nullptr);
  cours->PreModification();
  cours->SetDomaine(Semaines(1, 8));
  cours->PostModification();
  EXPECT_FALSE(questions_.empty()) << (messages_.empty() ? "" : messages_.front());
  // The course is read back from the database, so the card's display cannot hide an edit that was
  // not stored.
  EXPECT_EQ(CopieCours(cours_).Semaines, Semaines(1, 8));
}

TEST_F(ColonneSemaines, TheSelectedRowsFillTheMainWindowsResourceRow) {
  TFicheCours* f = CarteAgrandie();
  ASSERT_NE(f, nullptr);
  TOWKCustomList* profs = f->ListeDeRubrique(RF_Professeurs);
  // Opening the card may already have sent rows; clearing them ties what follows to this
  // selection.
  lignes_.clear();
  profs->SelectionnerLigne(2);
  // The test tells the card of the change itself after selecting the row.
  f->SelectionChangee(profs);
  ASSERT_FALSE(lignes_.empty());
  EXPECT_EQ(lignes_.back().Libelle, "MARTIN");
  EXPECT_EQ(lignes_.back().Domaine, Semaines(3, 5));
  EXPECT_TRUE(ObjetDomaineARafraichir);
  ObjetDomaineARafraichir = false;
  // The row is added to the selection, MARTIN's staying in it, hence the count of 2 in the label
  // below.
  profs->SelectionnerLigne(1);
  f->SelectionChangee(profs);
  EXPECT_EQ(lignes_.back().Libelle, "SupConstEnseignants1 (2)");
  ASSERT_EQ(lignes_.back().TextesSemaines.size(), 52u);
  // The index is the week less one: index 3 is week 4, which both teachers have, and index 11 is
  // week 12, outside the course's weeks 1 to 10.
  EXPECT_EQ(lignes_.back().TextesSemaines[3], "2");
  EXPECT_EQ(lignes_.back().TextesSemaines[11], "");
  // The flag is global, so it is lowered again for the tests that follow.
  ObjetDomaineARafraichir = false;
}

// While the move block stands at a place where the last valuation found
// the teacher busy and the place closed some weeks, the teacher's editor
// shows the busy weeks and the course's editor the closed ones; nothing
// once the block is gone.
TEST_F(ColonneSemaines, TheMoveBlocksDiagnosticsInTheEditors) {
  // Declared before the cleanup object below, the guard is destroyed after it: the block is
  // withdrawn and the placement data released while the engine's services are still installed,
  // even if an assertion ends the test early.
  testsupport::HookGuard moteur;
  moteur.Keep(ServicesCommandesCours);
  moteur.Keep(ServicesPlacement);
  moteur.Keep(CoursDeplacableHook);
  moteur.Keep(ServicesCalcul);
  moteur.Keep(ServicesDomaine);
  InstallerPlacement();
  CreerDonneesPlacement(100);
  struct DonneesRendues {
    ~DonneesRendues() {
      SignalerBlocDeplace(nullptr);
      LibererDonneesPlacement();
    }
  } rendues;
  TFicheCours* f = CarteAgrandie();
  ASSERT_NE(f, nullptr);
  TDiagnostics* d = DiagnosticsPrincipaux();
  d->Vider(true);
  // The first diagnostic names DUPONT, so it concerns his row alone; the second has resource 0 and
  // goes to the course's row.
  d->Ajouter(30, Semaines(4, 6), CD_Occupation, true, dupont_, 0);
  d->Ajouter(30, Semaines(7, 7), CD_JourFerie, false, 0, 0);
  TBlocDeplaceFiche b;
  b.Cours = cours_;
  // The place must be the one the diagnostics were filed under, and the weeks concerned below must
  // cover 4 to 7, for them to reach the editors.
  b.Place = 30;
  b.SemainesConcernees = Semaines(1, 10);
  SignalerBlocDeplace(&b);
  ASSERT_NE(f->BlocDeplacement(), nullptr);
  f->Repaint();
  EXPECT_EQ(EditeurProfesseur(f, 1)->SemainesSignalees(), Semaines(4, 6));
  // MARTIN is also on the course in weeks 4 and 5, but no diagnostic names him.
  EXPECT_TRUE(EditeurProfesseur(f, 2)->SemainesSignalees().EstVide());
  EXPECT_EQ(EditeurCours(f)->SemainesFeriees(), Semaines(7, 7));
  SignalerBlocDeplace(nullptr);
  f->Repaint();
  EXPECT_TRUE(EditeurProfesseur(f, 1)->SemainesSignalees().EstVide());
  EXPECT_TRUE(EditeurCours(f)->SemainesFeriees().EstVide());
}

}  // namespace ecrfichecourssemainestest
