// The course list frame over a small base: its rows are the courses shown
// in the sort's order, it paints offscreen (a PNG that pngcheck accepts,
// with the grouping bands when sorted on the grouping column), its title
// tells the counts, a selection follow-up of more than 50 rows runs under
// the wait window, the deletion hands on only the courses the user may
// delete, and each cell opens its dialog or pick list (or nothing) and
// gives the answer to the course or the selection.
#include "display/lists/FicheListeCours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "BaseListeCoursEssai.h"
#include "QtTestSupport.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "grid/ListesControles.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "platform/qt/WinApi.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TestSupport.h"
#include "ui/controls/Patience.h"
#include "ui/controls/SelectionListe.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/courses/SupSelection.h"
#include "viewmodel/lists/CellulesCours.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/ListesRelations.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/TriCours.h"

namespace {

using listecoursessai::TBaseListeCours;

// Gives each test an open base, the column catalogue and a frame placed in a 1000 x 420 form. The
// frame is registered as the courses' list, so code that reaches it through InfosListes works on
// this one.
class FicheListeCoursTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Kept before InstallerListesControles and the tests put their own functions in; TearDown does
    // not restore these services itself.
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(CrochetFairePatienter);
    hooks_.Keep(ServicesEditionListes);
    hooks_.Keep(ServicesListesGrille);
    InstallerListesControles();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    // The sort criteria are global, so they are read before the base is opened and written back in
    // TearDown.
    criteres_ = {CritereEcranCours(0), CritereEcranCours(1)};
    listecoursessai::OuvrirBase(base);
    // A fatal failure inside OuvrirBase returns from that function alone. Without this check the
    // frame would be built over a base that did not open; fiche stays null and TearDown allows for
    // it.
    if (HasFatalFailure()) return;
    // The table comes before the catalogue that describes the columns, and both before the frame.
    // TearDown undoes them in the opposite order.
    CreerTableColonnes();
    InitialiserCatalogueColonnes(false);
    InstallerCatalogueColonnes();
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 1000, 420);
    cadre = TQSCustomFrame::Creer<TFicheListeCours2>(fiche);
    // Read before the frame gets its parent and new bounds, which would replace the size it was
    // built with.
    construit = {cadre->Left(), cadre->Top(), cadre->Width(), cadre->Height()};
    cadre->SetParent(fiche);
    cadre->SetBounds(0, 0, 1000, 420);
    // Registered before Initialiser runs.
    InfosListes[TypeListeCours].Liste = cadre;
    cadre->Initialiser(false);
  }
  void TearDown() override {
    if (fiche) fiche->Free();
    // The registered frame was destroyed with the form, so the entry goes back to the default list
    // rather than keep a dangling pointer.
    InfosListes[TypeListeCours].Liste = ListeParDefaut();
    DesinstallerCatalogueColonnes();
    LibererTableColonnes();
    listecoursessai::FermerBase();
    FixerCritereEcranCours(0, criteres_[0]);
    FixerCritereEcranCours(1, criteres_[1]);
    TriCours = {};
  }
  // Sets both screen criteria, then asks for both sort keys to be redone; the sort works from the
  // criteria, so they must be in place first.
  void Trier(Byte premier, Byte second) {
    FixerCritereEcranCours(0, premier);
    FixerCritereEcranCours(1, second);
    TriCours.AFaire = TriCoursCle1 | TriCoursCle2;
    TrierListeCours(TriCours.AFaire, 0, false, true, false);
  }
  std::vector<Cardinal> Lignes() const {
    std::vector<Cardinal> lignes;
    // The grid's row count includes its fixed rows, while course lines are numbered from 1 without
    // them.
    const Integer n = cadre->Liste()->RowCount() - cadre->Liste()->FixedRows();
    for (Integer l = 1; l <= n; ++l) lignes.push_back(CoursDeLigne(l));
    return lignes;
  }
  // The form is shown before it is painted, and the image flushed before its pixels are read. A
  // failed ASSERT here leaves this helper alone, not the test.
  void Rendre(TBitmap& image) {
    fiche->Show();
    ASSERT_TRUE(HandleFromWnd(fiche->Handle())->PaintTo(image));
    image.Flush();
  }

  testsupport::HookGuard hooks_;
  std::array<Byte, 2> criteres_{};
  TBaseListeCours base;
  TForm* fiche = nullptr;
  TFicheListeCours2* cadre = nullptr;
  std::array<Integer, 4> construit{};  // left, top, width, height once built
};

TEST_F(FicheListeCoursTest, BuiltAtItsOwnSizeBeforeItIsPlaced) {
  // The size comes from the frame's construction, since SetUp later gives it 1000 x 420.
  EXPECT_EQ(construit, (std::array<Integer, 4>{0, 0, 800, 400}));
}

TEST_F(FicheListeCoursTest, ControlsPinned) {
  testsupport::EpinglerFormulaire(__FILE__, "controles_liste_cours.txt", *cadre);
}

TEST_F(FicheListeCoursTest, LesLignesSuiventLeTriEtLaListeSePeintEnPng) {
  EXPECT_EQ(TypeListeCourante, TypeListeCours);
  // The grouping column must be displayed before the list is sorted on it: a criterion on a hidden
  // column is replaced when the columns are applied.
  ModifierOptionColonne(14, "ColCoursRegroupement", true, OptionColonneAffichee);
  cadre->AppliquerColonnes(false);
  Trier(colonne_cours::Regroupement, colonne_cours::JourHeure);
  const std::vector<Cardinal> lignes = Lignes();
  ASSERT_EQ(lignes.size(), 15u);
  // The two grouped courses first, then the others; each child under its parent.
  EXPECT_EQ(lignes[0], base.Simples[6]);
  EXPECT_EQ(lignes[1], base.Simples[7]);
  // Both families are checked the same way: find the parent's line, then compare the lines just
  // under it with its children.
  for (const auto& [pere, fils] :
       {std::pair{base.PereMemeDuree, base.FilsMemeDuree}, std::pair{base.PereDurees, base.FilsDurees}}) {
    const std::size_t p = std::size_t(std::find(lignes.begin(), lignes.end(), pere) - lignes.begin());
    ASSERT_LT(p + fils.size(), lignes.size());
    std::vector<Cardinal> suivants(lignes.begin() + std::ptrdiff_t(p) + 1,
                                   lignes.begin() + std::ptrdiff_t(p + 1 + fils.size()));
    // The children's order among themselves is not checked, so the lines are sorted before being
    // compared with the base's list, which must be in ascending order.
    std::sort(suivants.begin(), suivants.end());
    EXPECT_EQ(suivants, fils);
  }
  auto image = qttest::WhiteBitmap(1000, 420);
  Rendre(*image);
  qttest::DumpPng(*image, "liste_cours");
  // The two band colours down the grouping column.
  EXPECT_GT(qttest::CountColor(*image, TColor(CouleurBandeA)), 50);
  // A loose lower bound: it shows that the band is drawn without tying the test to an exact row
  // height or column width.
  EXPECT_GT(qttest::CountColor(*image, TColor(CouleurBandeB)), 50);
  // Written as a PNG that pngcheck accepts.
  testsupport::TempDir dossier;
  // Written in a temporary directory that belongs to this test.
  const std::string fichier = dossier.File("liste_cours.png");
  TPngImage png;
  png.Assign(image.get());
  png.SaveToFile(fichier);
  // Needs pngcheck on the path; when the shell can't find it the status is not 0 and the test
  // fails.
  EXPECT_EQ(std::system(("pngcheck -q " + fichier + " > /dev/null").c_str()), 0);
}

TEST_F(FicheListeCoursTest, LeTitreDitLesComptes) {
  cadre->MettreAJourInfos();
  EXPECT_EQ(cadre->PanelTitreCours()->Caption(), "SupConstCours1");
  EXPECT_EQ(cadre->Liste()->LibelleExtraction()->Caption(), "15 / 15   (15)");
}

TEST_F(FicheListeCoursTest, UnSuiviDePlusDeCinquanteLignesPasseParLaFenetreDAttente) {
  // 60 courses on top of the base's 15 give the 75 lines selected below. The frame must be
  // refreshed to show them.
  listecoursessai::AjouterCours(60);
  cadre->Actualiser(false);
  Integer attentes = 0;
  // The replacement has to run the routine itself: the selection is handed on inside it, and
  // without this call the second check would still find 50 rows.
  CrochetFairePatienter = [&](const std::string& texte, const TRoutinePatience& routine) {
    EXPECT_EQ(texte, "EcrCoursSelectionEnCours");
    ++attentes;
    routine();
  };
  std::vector<Cardinal> selection;
  ServicesHotesAffichage.SelectionnerCours = [&](const TypeTableIndices& s, bool, const TypeDomaineHebdomadaire&) {
    // The elements are copied, because the table belongs to the caller.
    selection.assign(s.Elements, s.Elements + s.NombreElements);
  };
  TQSSkinListe* l = cadre->Liste();
  // Exactly 50 rows stay on the direct path; the wait window is for more than 50.
  for (Integer ligne = 1; ligne <= 50; ++ligne) l->SelectionnerLigne(ligne);
  cadre->SynchroniserSelection();  // 50 rows against an empty card
  EXPECT_EQ(attentes, 0);
  EXPECT_EQ(selection.size(), 50u);
  for (Integer ligne = 1; ligne <= 75; ++ligne) l->SelectionnerLigne(ligne);
  cadre->SynchroniserSelection();  // 75 rows
  EXPECT_EQ(attentes, 1);
  EXPECT_EQ(selection.size(), 75u);
}

// The weighting cells open the weightings' picker under their column's
// caption, and the weighting picked goes to the course; a picker closed
// changes nothing.
TEST_F(FicheListeCoursTest, LesCellulesDePonderationOuvrentLeChoixDesPonderations) {
  const Cardinal cours = base.Simples[3];
  const Integer ligne = LigneDeCours(cours);
  // A line of 0 would mean that the course is not shown, and the row computed from it would be
  // meaningless.
  ASSERT_GT(ligne, 0);
  // Taken from the column's own pick list, so the value is one that the base knows.
  const Cardinal choisie = ValeurChoixColonneCours(colonne_cours::Pond, 2);
  ASSERT_NE(choisie, 0u);
  struct Cas {
    Byte Colonne;
    const char* Titre;
    // A pointer to member lets one loop body check both fields of the course, each against its own
    // column.
    Cardinal TypeCours::*Champ;
  };
  for (const Cas& k : {Cas{colonne_cours::Pond, "SupConstPondérations2", &TypeCours::Ponderation},
                       Cas{colonne_cours::PondT2, "SupConstPondérationT2", &TypeCours::PonderationT2}}) {
    // The course must start from another value, otherwise the final comparison would hold without
    // any change.
    ASSERT_NE(CopieCours(cours).*k.Champ, choisie) << k.Titre;
    std::vector<std::string> titres;
    bool valider = false;
    ServicesEditionListes.ChoisirPonderation = [&](const std::string& titre, Cardinal& ponderation) {
      titres.push_back(titre);
      // The value is filled in even when the answer is false, so the first edit shows that the
      // frame goes by the return value and ignores what a closed picker left behind.
      ponderation = choisie;
      return valider;
    };
    bool continuer = true;
    TypeToucheDeValidation touche = tvAucune;
    const Integer row = ligne + cadre->Liste()->FixedRows() - 1;
    cadre->EditerCellule(k.Colonne, 0, row, continuer, touche);
    EXPECT_NE(CopieCours(cours).*k.Champ, choisie) << k.Titre;
    // The hook holds valider by reference, so the second edit goes through the same picker and is
    // accepted this time.
    valider = true;
    cadre->EditerCellule(k.Colonne, 0, row, continuer, touche);
    EXPECT_EQ(CopieCours(cours).*k.Champ, choisie) << k.Titre;
    // The picker opened twice, under the column's own caption, whether or not its answer was kept.
    EXPECT_EQ(titres, (std::vector<std::string>{k.Titre, k.Titre}));
  }
}

// The typology cell's pick list (with the new-entry button over the types'
// list) gives the course the row chosen; the menu command gives it to the
// selection, and a pick list closed gives nothing.
TEST_F(FicheListeCoursTest, LeTypeChoisiVaAuCoursEtALaSelection) {
  const Cardinal cours = base.Simples[3];
  const Integer ligne = LigneDeCours(cours);
  ASSERT_GT(ligne, 0);
  const Cardinal choisi = ValeurChoixColonneCours(colonne_cours::Typologie, 2);
  ASSERT_NE(choisi, 0u);
  ASSERT_NE(listecoursessai::TypologieCours(cours), choisi);
  Integer lignes = 0;
  Byte cibleVue = 0;
  ServicesEditionListes.ChoisirLigneAvecNouveau = [&](const std::string& titre, Integer, const TDessinColonne&,
                                                      Integer n, Byte cible, const std::function<Integer()>&,
                                                      Integer& l) {
    EXPECT_EQ(titre, "EcrEditionTypes");
    lignes = n;
    cibleVue = cible;
    // Row 2 of the list is the entry that ValeurChoixColonneCours gave for index 2 above.
    l = 2;
    return true;
  };
  bool continuer = true;
  TypeToucheDeValidation touche = tvAucune;
  cadre->EditerCellule(colonne_cours::Typologie, 0, ligne + cadre->Liste()->FixedRows() - 1, continuer, touche);
  // The pick list must offer as many rows as the column has choices, or the row chosen would not
  // match its value.
  EXPECT_EQ(lignes, NombreChoixColonneCours(colonne_cours::Typologie));
  EXPECT_EQ(cibleVue, 1);
  EXPECT_EQ(listecoursessai::TypologieCours(cours), choisi);

  const Cardinal autre = base.Simples[4];
  const Cardinal troisieme = ValeurChoixColonneCours(colonne_cours::Typologie, 3);
  // The menu command takes its courses from this service. Another course than the edited one is
  // used, so the cell's change can't pass for the command's.
  ServicesHotesAffichage.LireSelectionCours = [&](TypeTableIndices& s) { TableIndInsererTrie(autre, s); };
  ServicesEditionListes.ChoisirLigneAvecNouveau = [](const std::string&, Integer, const TDessinColonne&, Integer,
                                                     Byte, const std::function<Integer()>&, Integer&) { return false; };
  // The pick list closes without an answer, and the selected course must not take the third type.
  ChangerTypologieSelection();
  EXPECT_NE(listecoursessai::TypologieCours(autre), troisieme);
  ServicesEditionListes.ChoisirLigneAvecNouveau = [](const std::string&, Integer, const TDessinColonne&, Integer,
                                                     Byte, const std::function<Integer()>&, Integer& l) {
    l = 3;
    return true;
  };
  ChangerTypologieSelection();  // the question answered yes
  EXPECT_EQ(listecoursessai::TypologieCours(autre), troisieme);
}

TEST_F(FicheListeCoursTest, UnCritereSurUneColonneCacheeRetombeSurLaMatiere) {
  // The criteria are set directly, without Trier: the replacement happens when the columns are
  // applied, not when the list is sorted.
  FixerCritereEcranCours(0, colonne_cours::Memo);
  FixerCritereEcranCours(1, colonne_cours::Matiere);
  // The column is hidden in the list and in the column options alike before AppliquerColonnes
  // looks at it.
  cadre->Liste()->SetColonneAffichee("ColCoursMemo", false);
  ModifierOptionColonne(14, "ColCoursMemo", false, OptionColonneAffichee);
  cadre->AppliquerColonnes(false);
  // The first criterion, on the hidden column, becomes Prof. The second is on Matiere and stays as
  // it was.
  EXPECT_EQ(CritereEcranCours(0), colonne_cours::Prof);
  EXPECT_EQ(CritereEcranCours(1), colonne_cours::Matiere);
}

// The headcount goes through the list's headcount entries: the menu
// command's (from none, its question without the weeks remark, the
// headcount given to the selection) and the cell's (from the course's
// headcount, given to the course); an entry closed changes nothing.
TEST_F(FicheListeCoursTest, LEffectifPasseParSesSaisies) {
  std::vector<std::string> questions;
  // Each question is recorded and answered yes, so the entry's own answer is what decides whether
  // the headcount changes.
  hooks_.Replace(AfficherMessageHook, [&](Integer, const std::string& texte, const std::string&, Integer) {
    questions.push_back(texte);
    return ID_Oui;
  });
  hooks_.Keep(ServicesEffectifListeCours);
  const Cardinal a = base.Simples[3], b = base.Simples[4];
  ServicesHotesAffichage.LireSelectionCours = [&](TypeTableIndices& s) {
    TableIndInsererTrie(a, s);
    TableIndInsererTrie(b, s);
  };
  struct Cas {
    bool valide;
    // The value that the entry leaves behind, including when it is closed.
    Integer tape;
    Integer apres;  // both courses' headcount afterwards
  } cas[] = {{true, 24, 24}, {false, 31, 24}, {true, 0, 0}, {true, -5, 0}};
  // The cases run in order on the same two courses, each from the previous result: 24 is given, a
  // closed entry with 31 keeps 24, then 0 is given, and -5 ends as 0.
  for (const Cas& c : cas) {
    std::vector<Integer> departs;
    questions.clear();
    ServicesEffectifListeCours.SaisirEffectif = [&](Integer& effectif) {
      departs.push_back(effectif);
      effectif = c.tape;
      return c.valide;
    };
    ChangerEffectifSelection();
    // One entry for the whole selection, starting from 0 even in the second and third cases, where
    // both courses hold 24.
    EXPECT_EQ(departs, std::vector<Integer>{0}) << c.tape;
    // The question follows an accepted entry; a closed one must not ask anything.
    EXPECT_EQ(questions, c.valide ? std::vector<std::string>{"EcrCoursVVChangerEffectifSelection"}
                                  : std::vector<std::string>{})
        << c.tape;
    EXPECT_EQ(listecoursessai::EffectifCours(a), c.apres) << c.tape;
    EXPECT_EQ(listecoursessai::EffectifCours(b), c.apres) << c.tape;
  }

  // The cell: the list's own, from the course's headcount.
  ServicesEffectifListeCours.SaisirEffectif = [](Integer& effectif) {
    effectif = 9;
    return true;
  };
  // Puts 9 on both courses, so the cell's entry starts from a value other than 0 and any spill
  // onto the second course would show.
  ChangerEffectifSelection();
  ASSERT_EQ(listecoursessai::EffectifCours(a), 9);
  const Integer ligne = LigneDeCours(a);
  ASSERT_GT(ligne, 0);
  const Integer row = ligne + cadre->Liste()->FixedRows() - 1;
  // From 9, the entry gives 17; closing it on 40 keeps 17; -2 is brought up to 0.
  for (const Cas& c : {Cas{true, 17, 17}, Cas{false, 40, 17}, Cas{true, -2, 0}}) {
    // Starting values that a real call would not leave, so the checks below also prove that the
    // entry was opened.
    TOWKCustomList* listeVue = nullptr;
    Integer colVue = -1, rowVue = -1, depart = -1;
    ServicesEffectifListeCours.SaisirEffectifCellule = [&](TOWKCustomList* liste, Integer col, Integer r,
                                                           Integer& effectif, TypeToucheDeValidation&) {
      listeVue = liste;
      colVue = col;
      rowVue = r;
      depart = effectif;
      effectif = c.tape;
      return c.valide;
    };
    const Integer avant = listecoursessai::EffectifCours(a);
    bool continuer = true;
    TypeToucheDeValidation touche = tvAucune;
    // The 3 is the grid column, passed separately from the column's identifier; both it and the
    // row must reach the entry unchanged.
    cadre->EditerCellule(colonne_cours::Eff, 3, row, continuer, touche);
    EXPECT_EQ(listeVue, cadre->Liste()->Liste()) << c.tape;
    EXPECT_EQ(colVue, 3) << c.tape;
    EXPECT_EQ(rowVue, row) << c.tape;
    EXPECT_EQ(depart, avant) << c.tape;
    EXPECT_EQ(listecoursessai::EffectifCours(a), c.apres) << c.tape;
    // Editing a cell concerns its own course, so the second one keeps its 9.
    EXPECT_EQ(listecoursessai::EffectifCours(b), 9) << c.tape;
  }
}

}  // namespace

namespace {

// The cells that open a dialog or a command: each column opens its own for
// the courses it edits, and nothing for the others, nor while the creation
// line is entered; in consultation only the place's sessions open.
TEST_F(FicheListeCoursTest, ChaqueCelluleOuvreSonDialogueOuRien) {
  namespace k = colonne_cours;
  hooks_.Keep(ServicesCommandesListeCours);
  hooks_.Keep(ServicesDialoguesListeCours);
  hooks_.Keep(ServicesSelection);
  // Any question is answered no, so nothing in the table of cases is carried out on the base.
  hooks_.Replace(AfficherMessageHook, [](Integer, const std::string&, const std::string&, Integer) { return ID_Non; });
  std::vector<std::string> ouverts;
  // The comma operator records the name and then returns false, as a dialog closed without a
  // change would. The courses stay as they were from one case to the next.
  ServicesCommandesListeCours.ModifierDuree = [&](const TRect&) { return ouverts.push_back("duree"), false; };
  ServicesCommandesListeCours.ModifierProprietesPlacement = [&] { return ouverts.push_back("proprietes"), false; };
  ServicesCommandesListeCours.ModifierEtat = [&] { return ouverts.push_back("etat"), false; };
  ServicesDialoguesListeCours.SaisirRegroupement = [&](const std::string&, Integer, std::string&) {
    return ouverts.push_back("regroupement"), false;
  };
  ServicesDialoguesListeCours.AfficherDetailPlace = [&] { ouverts.push_back("place"); };
  ServicesDialoguesListeCours.ModifierProtection = [&](Cardinal, const TPoint&, bool) {
    return ouverts.push_back("protection"), false;
  };
  ServicesSelection.ChoisirMatieres = [&](bool, std::vector<Cardinal>&, const TRect&) {
    // The answer 2 comes with no position filled in; the next test answers 1 when it does choose a
    // subject.
    return ouverts.push_back("matiere"), Integer(2);
  };
  // The simple courses are indexed by their state, which gives one course of each state needed
  // here.
  const Cardinal place = base.Simples[EC_Place], nonPlace = base.Simples[EC_NonPlace];
  const Cardinal nonPlacable = base.Simples[EC_NonPlacable];
  const Cardinal pere = base.PereMemeDuree, fils = base.FilsMemeDuree[0];
  struct Cas {
    const char* Nom;
    Cardinal Cours;
    Byte Colonne;
    const char* Ouvert;  // nullptr: nothing
  };
  // The same column can open or not depending on the course: a child opens nothing for grouping,
  // mobility or owner, a course without a place has no sessions to show, and the subject opens for
  // a parent but not for a simple course.
  const Cas cas[] = {
      {"grouping", place, k::Regroupement, "regroupement"}, {"a child's grouping", fils, k::Regroupement, nullptr},
      {"duration", place, k::Duree, "duree"},                {"place", place, k::JourHeure, "place"},
      {"a parent's place", pere, k::JourHeure, "place"},     {"no place", nonPlace, k::JourHeure, nullptr},
      {"mobility", place, k::Mobile, "proprietes"},          {"splitting", place, k::Fractionnement, "proprietes"},
      {"a child's mobility", fils, k::Mobile, nullptr},      {"not placeable", nonPlacable, k::Mobile, nullptr},
      {"state", place, k::Etat, "etat"},                     {"a parent's state", pere, k::Etat, nullptr},
      {"a parent's subject", pere, k::Matiere, "matiere"},   {"a subject", place, k::Matiere, nullptr},
      {"owner", place, k::Proprietaire, "protection"},       {"a child's owner", fils, k::Proprietaire, nullptr},
      {"teachers", place, k::Prof, nullptr},
  };
  auto editer = [this](Cardinal cours, Byte colonne) {
    const Integer ligne = LigneDeCours(cours);
    ASSERT_GT(ligne, 0) << cours;
    // Starts true so that the check after the edit proves the frame set it to false, also for
    // cells that open nothing.
    bool continuer = true;
    TypeToucheDeValidation touche = tvAucune;
    cadre->EditerCellule(colonne, 0, ligne + cadre->Liste()->FixedRows() - 1, continuer, touche);
    EXPECT_FALSE(continuer);
  };
  for (const Cas& c : cas) {
    // Cleared for each case, so the comparison catches an extra dialog as well as a missing one.
    ouverts.clear();
    editer(c.Cours, c.Colonne);
    EXPECT_EQ(ouverts, c.Ouvert ? std::vector<std::string>{c.Ouvert} : std::vector<std::string>{}) << c.Nom;
  }
  // Nothing while the creation line is entered.
  ouverts.clear();
  // The duration cell opened its command in the table above, so silence here comes from the
  // creation mode.
  cadre->Liste()->Liste()->ModeInteraction = ModeListeCreation;
  editer(place, k::Duree);
  cadre->Liste()->Liste()->ModeInteraction = ModeListeNormal;
  EXPECT_TRUE(ouverts.empty());
  // In consultation the place's sessions alone.
  ModeTravail = ModeConsultation;
  // All four columns opened something for this course in modification mode; the place must be the
  // one left.
  for (Byte colonne : {k::Duree, k::Regroupement, k::Etat, k::JourHeure}) editer(place, colonne);
  // Put back before the check, because TearDown does not reset this global. The asserts inside
  // editer leave the lambda alone, so this line is reached even if one fails.
  ModeTravail = ModeModification;
  EXPECT_EQ(ouverts, std::vector<std::string>{"place"});
}

// What the dialogs start from and what their answers give: the grouping
// entry from the course's grouping, the grouping typed given to it after
// the question; the subjects' pick list placed under the list's top, the
// subject chosen given to the parent; the access rights opened at the
// list's top-right corner, not read-only for the supervisor; the
// durations' pick list beside the list.
TEST_F(FicheListeCoursTest, LesDialoguesDesCellulesEtLeursReponses) {
  namespace k = colonne_cours;
  hooks_.Keep(ServicesCommandesListeCours);
  hooks_.Keep(ServicesDialoguesListeCours);
  hooks_.Keep(ServicesSelection);
  std::vector<std::string> questions;
  // Questions are answered yes here, unlike in the previous test, so that the answers of the
  // dialogs reach the courses.
  hooks_.Replace(AfficherMessageHook, [&](Integer, const std::string& texte, const std::string&, Integer) {
    questions.push_back(texte);
    return ID_Oui;
  });
  auto editer = [this](Cardinal cours, Byte colonne) {
    bool continuer = true;
    TypeToucheDeValidation touche = tvAucune;
    cadre->EditerCellule(colonne, 0, LigneDeCours(cours) + cadre->Liste()->FixedRows() - 1, continuer, touche);
  };
  TControl* liste = cadre->Liste();
  const TPoint haut = liste->ClientToScreen(TPoint{0, 0});
  // The list's rectangle in screen coordinates, from which the expected position of each dialog is
  // taken.
  const TRect ecran{haut.X, haut.Y, haut.X + liste->Width(), haut.Y + liste->Height()};

  const Cardinal groupe = base.Simples[6];
  std::string initial;
  ServicesDialoguesListeCours.SaisirRegroupement = [&](const std::string& depart, Integer, std::string& nom) {
    initial = depart;
    nom = "B";
    return true;
  };
  editer(groupe, k::Regroupement);
  EXPECT_EQ(initial, "A");
  EXPECT_EQ(questions, std::vector<std::string>{"EcrCoursConfirmerChangerRegroupement"});
  // The course stores a reference to its grouping, so the name is looked up again from the value
  // it now holds.
  EXPECT_EQ(NomRegroupement(CopieCours(groupe).Regroupement), "B");

  TRect placeMatiere{};
  ServicesSelection.ChoisirMatieres = [&](bool, std::vector<Cardinal>& positions, const TRect& place) {
    placeMatiere = place;
    // The pick list answers with positions in the name index, not with record numbers, so subject
    // 7 has to be turned into its position first.
    positions = {XiPositionDeFiche(TableMatieres(), 7, IndexMatieres::NomCode)};
    return Integer(1);
  };
  editer(base.PereMemeDuree, k::Matiere);
  EXPECT_EQ(placeMatiere, PlaceChoixMatiereListeCours(ecran));
  // This family's children may differ in subject: they keep theirs.
  EXPECT_EQ(CopieCours(base.PereMemeDuree).Matiere, 7u);
  // The parent takes subject 7 while the children keep 3.
  for (Cardinal c : base.FilsMemeDuree) EXPECT_EQ(CopieCours(c).Matiere, 3u) << c;

  Cardinal protege = 0;
  TPoint coin{};
  // Starts true, so the final check shows that the frame passed false.
  bool lectureSeule = true;
  ServicesDialoguesListeCours.ModifierProtection = [&](Cardinal cours, const TPoint& c, bool lecture) {
    protege = cours;
    coin = c;
    lectureSeule = lecture;
    return false;
  };
  editer(base.Simples[EC_Place], k::Proprietaire);
  EXPECT_EQ(protege, base.Simples[EC_Place]);
  EXPECT_EQ(coin.X, ecran.Right);
  EXPECT_EQ(coin.Y, ecran.Top);
  EXPECT_FALSE(lectureSeule);

  TRect placeDuree{};
  ServicesCommandesListeCours.ModifierDuree = [&](const TRect& place) {
    placeDuree = place;
    return false;
  };
  editer(base.Simples[EC_Place], k::Duree);
  // The durations receive the list's whole rectangle, where the subjects received a place worked
  // out from it.
  EXPECT_EQ(placeDuree, ecran);
}

}  // namespace
