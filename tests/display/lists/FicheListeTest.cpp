// The list frames' common behaviour on a small frame of rooms: the list
// type it sets while it lives, rows and ranks, the selection read and
// applied, the editing conventions in consultation and modification, the
// sort criteria falling back when their column is hidden, the column
// widths of the size step the frame is laid out in, and stored only while
// the frame's data exist; the main window's list frames whose columns the
// user moves by their titles, the new order kept in the catalogue for the
// next frame of the list.
#include "display/lists/FicheListe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "ListeEssai.h"
#include "QtTestSupport.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/SupRelationsMatieres.h"
#include "display/lists/FicheListeEcartsT3ProfesseursCFA.h"
#include "display/lists/FicheListeGroupe.h"
#include "display/lists/FicheListeProfesseur.h"
#include "display/lists/FicheListeProfesseursCFA.h"
#include "display/lists/FicheListeSalle.h"
#include "display/lists/FichelisteMatiere.h"
#include "netlib/Droits.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "support/HookGuard.h"
#include "support/TitresListe.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"

namespace fiche_liste_test {

// The rooms' list type, and a catalogue code of its own.
constexpr Byte TypeSalles = 7;
constexpr Byte CodeEssai = 40;

// A catalogue that records what is written back.
class CatalogueEssai : public ICatalogueColonnes {
 public:
  std::map<std::string, TEntreeColonne> entrees;
  std::vector<std::string> modifiees;
  bool TrouverColonne(Byte genre, const std::string& cle, TEntreeColonne& entree) override {
    auto it = entrees.find(cle);
    if (genre != CodeEssai || it == entrees.end()) return false;
    entree = it->second;
    return true;
  }
  bool Suivante(TEntreeColonne&) override { return false; }
  void Modifier(const TEntreeColonne& entree) override {
    entrees[entree.Cle] = entree;
    modifiees.push_back(entree.Cle);
  }
};

// The code column alone, 50, 60 and 70 pixels wide at the first three steps.
CatalogueEssai CatalogueDuCode() {
  CatalogueEssai catalogue;
  TEntreeColonne entree;
  entree.Genre = CodeEssai;
  entree.Cle = "ColCode";
  entree.Largeurs = {50, 60, 70};
  catalogue.entrees["ColCode"] = entree;
  return catalogue;
}

// Four rooms 10, 20, 30, 40 in that order; criteria 1 code, 2 capacity, 3 name.
class FicheEssai : public TFicheListe {
 public:
  FicheEssai(TComponent* owner, Integer rangsSautes, Integer fixes)
      : TFicheListe(owner, TypeSalles, CodeEssai, rangsSautes) {
    titre = new TQSSkinPanelTitre(this);
    titre->SetParent(this);
    titre->SetHeight(20);
    liste = new TQSSkinListe(this);
    liste->SetParent(this);
    liste->SetFixedRows(fixes);
    liste->SetFixedCols(0);
    for (const char* cle : {"ColNom", "ColCode", "ColCapacite"})
      liste->AjouterColonne(cle, 80, nullptr, nullptr, nullptr, nullptr);
    TOWKOptions options = liste->OWKOptions();
    options.Include(AvecMultiSelec);
    liste->SetOWKOptions(options);
    Suppression = [](TObject*) {};
    InfoFantome = [](TObject*, Integer, Integer) { return std::string("salle"); };
    DefinirListe(liste, titre);
    liste->ActualiserNombreLignes(NombreElements(), 2, 0);
  }
  bool DonneesPresentes() const override { return donnees; }
  Integer NombreElements() const override { return Integer(elements.size()); }
  Cardinal ElementDeRang(Integer rang) const override {
    const Integer i = rang - 1 - sautes;
    return i >= 0 && i < Integer(elements.size()) ? elements[std::size_t(i)] : 0;
  }
  Integer RangDElement(Cardinal element) const override {
    auto it = std::find(elements.begin(), elements.end(), element);
    return it == elements.end() ? 0 : Integer(it - elements.begin()) + 1 + sautes;
  }
  void RendreCourant(Cardinal element) override { courants.push_back(element); }
  bool DroitSuppression() const override { return droit; }
  std::string CleDeCritere(Byte critere) const override {
    static const char* const cles[] = {"ColSalleBidon", "ColCode", "ColCapacite", "ColNom"};
    return critere < 4 ? cles[critere] : "";
  }
  void Trier() override { ++tris; }
  std::string Titre() const override { return "Salles"; }
  Integer NombreElementsDuGenre() const override { return 6; }

  std::vector<Cardinal> elements{10, 20, 30, 40};
  Integer sautes = 0;
  bool donnees = true, droit = true;
  std::vector<Cardinal> courants;
  Integer tris = 0;
  TQSSkinPanelTitre* titre = nullptr;
  TQSSkinListe* liste = nullptr;
};

class FicheListeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gardes.Keep(ModeTravail);
    gardes.Keep(TypeListeCourante);
    gardes.Keep(ConserverSelectionListe);
    gardes.Keep(CatalogueColonnes);
    gardes.Keep(IndexPasLargeur);
    ModeTravail = 1;
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 600, 400);
  }
  void TearDown() override {
    fiche->Free();
    TableIndVider(InfosListes[TypeSalles].Selection);
    TableIndVider(InfosListes[TypeSalles].SelectionAffichee);
    InfosListes[TypeSalles].ElementCourant = 0;
  }
  // `fixes`: the header alone, or the header and the creation line of the
  // editable lists.
  FicheEssai* Creer(Integer rangsSautes = 0, Integer fixes = 1) {
    auto* f = new FicheEssai(fiche, rangsSautes, fixes);
    f->sautes = rangsSautes;
    f->SetParent(fiche);
    return f;
  }
  testsupport::HookGuard gardes;
  TForm* fiche = nullptr;
};

TEST_F(FicheListeTest, TheFrameSetsItsListTypeWhileItLives) {
  FicheEssai* f = Creer();
  EXPECT_EQ(TypeListeCourante, TypeSalles);
  EXPECT_EQ(f->TypeListe(), TypeSalles);
  EXPECT_EQ(f->Fiche(), f);
  delete f;
  EXPECT_EQ(TypeListeCourante, 0);
}

// The list's selection holds data rows (1 under the fixed rows, however
// many): ranks convert to them past the skipped elements only. The
// selection goes through them both ways on the rows of its elements, an
// element not shown selecting nothing, and the first selected row's
// element is made current.
TEST_F(FicheListeTest, RowsAndRanksAndTheSelectionBothWays) {
  for (const Integer fixes : {1, 2})
    for (const Integer sautes : {0, 1}) {
      SCOPED_TRACE(::testing::Message() << "fixes " << fixes << " sautes " << sautes);
      FicheEssai* f = Creer(sautes, fixes);
      EXPECT_EQ(f->RangDeLigne(1), 1 + sautes);
      EXPECT_EQ(f->LigneDeRang(3 + sautes), 3);
      TEnsembleNumeros voulue;
      for (Cardinal n : {40u, 20u, 99u}) TableIndInsererTrie(n, voulue);
      f->AppliquerSelection(voulue);
      EXPECT_EQ(f->liste->NombreLignesSelectionnees(), 2);
      EXPECT_EQ(f->liste->LigneSelectionnee(1), 2);
      EXPECT_EQ(f->liste->LigneSelectionnee(2), 4);
      TEnsembleNumeros lue;
      f->LireSelection(lue);
      ASSERT_EQ(lue.NombreElements, 2u);
      EXPECT_EQ(lue.Elements[0], 20u);
      EXPECT_EQ(lue.Elements[1], 40u);
      // A click on the first and third rows under the fixed ones.
      f->liste->ViderSelection();
      f->liste->SelectionnerLigne(1);
      f->liste->SelectionnerLigne(3);
      ConserverSelectionListe = true;
      f->TraiterSelection();
      const TypeInfosListe& infos = InfosListes[TypeSalles];
      ASSERT_EQ(infos.Selection.NombreElements, 2u);
      EXPECT_EQ(infos.Selection.Elements[0], 10u);
      EXPECT_EQ(infos.Selection.Elements[1], 30u);
      EXPECT_EQ(infos.ElementCourant, 10u);
      ConserverSelectionListe = false;
      delete f;
    }
}

// As the program starts (the lists' state put back as at start-up): a
// click on a row makes its element current and memorises the selection,
// which the next display's list selects again, however it is refreshed.
TEST_F(FicheListeTest, AClickFromTheStartUpStateMakesItsRowCurrentAndIsMemorised) {
  ReinitialiserEtatListes();
  FicheEssai* f = Creer(0, 2);
  f->liste->ViderSelection();
  f->liste->SelectionnerLigne(2);
  f->liste->SurSelection(f->liste);
  const TypeInfosListe& infos = InfosListes[TypeSalles];
  EXPECT_EQ(infos.ElementCourant, 20u);
  EXPECT_EQ(f->courants, std::vector<Cardinal>{20});
  ASSERT_EQ(infos.SelectionAffichee.NombreElements, 1u);
  EXPECT_EQ(infos.SelectionAffichee.Elements[0], 20u);
  delete f;
  for (const bool suivre : {false, true}) {
    SCOPED_TRACE(suivre);
    f = Creer(0, 2);
    f->AppliquerSelection(infos.SelectionAffichee);
    f->Actualiser(suivre);
    TEnsembleNumeros lue;
    f->LireSelection(lue);
    ASSERT_EQ(lue.NombreElements, 1u);
    EXPECT_EQ(lue.Elements[0], 20u);
    EXPECT_EQ(infos.ElementCourant, 20u);
    delete f;
  }
}

// The refresh selects the memorised selection unless the list keeps its
// own; the selection handling makes the first selected row's element
// current.
TEST_F(FicheListeTest, TheRefreshKeepsOrAppliesTheMemorisedSelection) {
  FicheEssai* f = Creer();
  TableIndInsererTrie(30, InfosListes[TypeSalles].SelectionAffichee);
  TEnsembleNumeros propre;
  TableIndInsererTrie(10, propre);
  f->AppliquerSelection(propre);
  ConserverSelectionListe = true;
  f->Actualiser(false);
  TEnsembleNumeros lue;
  f->LireSelection(lue);
  ASSERT_EQ(lue.NombreElements, 1u);
  EXPECT_EQ(lue.Elements[0], 10u);
  ConserverSelectionListe = false;
  f->Actualiser(true);
  f->LireSelection(lue);
  ASSERT_EQ(lue.NombreElements, 1u);
  EXPECT_EQ(lue.Elements[0], 30u);
  EXPECT_EQ(InfosListes[TypeSalles].ElementCourant, 30u);
  EXPECT_EQ(f->courants.back(), 30u);
  delete f;
}

// In consultation: no deletion, no phantom, no creation line, no editable
// cell. Outside it the deletion needs the right.
TEST_F(FicheListeTest, TheEditingConventionsFollowTheWorkingModeAndTheRight) {
  const struct {
    Byte mode;
    bool droit;
    bool suppression, fantome, creation;
  } cas[] = {{2, true, false, false, false}, {1, true, true, true, true}, {1, false, false, true, true}};
  for (const auto& k : cas) {
    ModeTravail = k.mode;
    FicheEssai* f = Creer();
    f->droit = k.droit;
    f->PreparerEdition();
    TQSSkinListe* l = f->liste;
    EXPECT_EQ(l->OWKOptions().Contains(AvecSuppression), k.suppression) << int(k.mode) << k.droit;
    EXPECT_EQ(bool(l->SurSuppression), k.suppression) << int(k.mode) << k.droit;
    EXPECT_EQ(bool(l->SurAccederInfoFantome), k.fantome) << int(k.mode) << k.droit;
    ASSERT_TRUE(l->SurRequeteCreation);
    EXPECT_EQ(l->SurRequeteCreation(l, TListCoord{0, 0}), k.creation);
    EXPECT_EQ(l->SurRequeteModification(l, TListCoord{1, 1}), k.creation);
    delete f;
  }
}

// A criterion whose column is hidden falls back to the name; with the data
// the list is sorted and sort cursor 1 set on criterion 1's column.
TEST_F(FicheListeTest, AHiddenSortColumnFallsBackToTheName) {
  FicheEssai* f = Creer();
  f->Criteres = {1, 2};
  f->liste->SetColonneAffichee("ColCode", false);
  f->AppliquerColonnes(true);
  EXPECT_EQ(f->Criteres[0], 3);
  EXPECT_EQ(f->Criteres[1], 2);
  EXPECT_EQ(f->tris, 1);
  EXPECT_EQ(f->liste->NomColonneTri(1), "ColNom");
  // Without the data nothing is sorted.
  f->donnees = false;
  f->AppliquerColonnes(true);
  EXPECT_EQ(f->tris, 1);
  delete f;
}

// Applying the columns sorts the list once: when setting sort cursor 1
// moves it, its handler's sort (on the cursor's criterion) is the one made.
TEST_F(FicheListeTest, ApplyingTheColumnsSortsOnceWhetherTheSortCursorMovesOrNot) {
  FicheEssai* f = Creer();
  f->liste->SetNombreTris(1);
  const struct {
    Byte critere;
    const char* colonne;
  } cas[] = {{1, "ColCode"}, {1, "ColCode"}, {2, "ColCapacite"}, {3, "ColNom"}, {3, "ColNom"}};
  Integer tris = 0;
  for (const auto& c : cas) {
    f->Criteres[0] = c.critere;
    f->AppliquerColonnes(true);
    EXPECT_EQ(f->tris, ++tris) << c.colonne;
    EXPECT_EQ(f->liste->NomColonneTri(1), c.colonne);
    EXPECT_EQ(f->Criteres[0], c.critere) << c.colonne;
  }
  delete f;
}

// The information line only while the data exist: the title and "shown /
// of the kind".
TEST_F(FicheListeTest, TheInformationLineCountsTheShownElementsAgainstTheKind) {
  FicheEssai* f = Creer();
  f->donnees = false;
  f->AfficherInfos();
  EXPECT_NE(f->liste->LibelleExtraction()->Caption(), "4 / 6");
  f->donnees = true;
  f->AfficherInfos();
  EXPECT_EQ(f->liste->LibelleExtraction()->Caption(), "4 / 6");
  EXPECT_EQ(f->titre->GetText(), "Salles");
  delete f;
}

TEST_F(FicheListeTest, AResizeWithoutItsDataChangesNothingInTheCatalogue) {
  CatalogueEssai catalogue = CatalogueDuCode();
  CatalogueColonnes = &catalogue;
  IndexPasLargeur = 1;
  FicheEssai* f = Creer();
  const Integer numero = f->liste->NumeroColonne("ColCode");
  f->liste->SetLargeurColonne(numero, 95);
  f->donnees = false;
  f->ColonneRedimensionnee(numero);
  EXPECT_TRUE(catalogue.modifiees.empty());
  EXPECT_EQ(catalogue.entrees["ColCode"].Largeurs[1], 60);
  f->donnees = true;
  f->ColonneRedimensionnee(numero);
  EXPECT_EQ(catalogue.modifiees, std::vector<std::string>{"ColCode"});
  EXPECT_EQ(catalogue.entrees["ColCode"].Largeurs[1], f->liste->LargeurColonne(numero));
  EXPECT_EQ(catalogue.entrees["ColCode"].Largeurs[0], 50);
  delete f;
}

// The list frames of the main window on the small base of the list tests,
// with the program's column catalogue.
class ColonnesDeplaceesTest : public listesessai::TListeEssai {
 protected:
  void SetUp() override {
    TListeEssai::SetUp();
    if (HasFatalFailure()) return;
    gardes.Keep(ModeTravail);
    gardes.Keep(TypeListeCourante);
    gardes.Keep(GenreListeCourante);
    gardes.Keep(CatalogueColonnes);
    gardes.Keep(ServicesMatieres);
    listesessai::ModeConsultationEssai(false);
    CreerTableMatieres();
    CreerMatieresParDefaut();
    InstallerCatalogueColonnes();
    InitialiserCatalogueColonnes(false);
    fiche = NewForm<TForm>();
    fiche->SetBorderStyle(bsNone);
    fiche->SetBounds(0, 0, 1200, 300);
  }
  void TearDown() override {
    DesinstallerCatalogueColonnes();
    if (fiche) fiche->Free();
    fiche = nullptr;
    LibererTableMatieres();
    TListeEssai::TearDown();
  }
  TFicheListe* Cadre(TClass classe) {
    auto* cadre = dynamic_cast<TFicheListe*>(TQSCustomFrame::CreerDeClasse(classe, fiche));
    EXPECT_NE(cadre, nullptr);
    if (!cadre) return nullptr;
    cadre->SetParent(fiche);
    cadre->SetBounds(0, 0, 1200, 300);
    cadre->AppliquerColonnes(false);
    cadre->Actualiser(false);
    return cadre;
  }
  testsupport::HookGuard gardes;
};

// The subjects', teachers', groups' and rooms' lists: the first shown
// column dragged by its title onto the third takes its place, every
// column's new place goes to the catalogue, and the list made again shows
// that order; their columns are sized by their titles' edges too. The apprentice-centre teachers' lists keep their columns
// where they are.
TEST_F(ColonnesDeplaceesTest, TheListsWhoseColumnsMoveKeepTheOrderTheUserMade) {
  struct Cas {
    TClass classe;
    Byte code;
    bool mobiles;
  };
  const Cas cas[] = {{TFichelisteMatiere::StaticClass(), 0, true},
                     {TFicheListeProfesseur::StaticClass(), 4, true},
                     {TFicheListeGroupe::StaticClass(), 6, true},
                     {TFicheListeSalle::StaticClass(), 10, true},
                     {TFicheListeProfesseursCFA::StaticClass(), 4, false},
                     {TFicheListeEcartsT3ProfesseursCFA::StaticClass(), 4, false}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.classe->ClassName());
    TFicheListe* cadre = Cadre(c.classe);
    ASSERT_NE(cadre, nullptr);
    TQSSkinListe* l = cadre->Liste();
    const std::vector<std::string> avant = testsupport::ColonnesAffichees(l);
    const std::vector<std::string> mobiles = testsupport::GlisserPremierSurTroisieme(l);
    const std::vector<std::string>& attendu = c.mobiles ? mobiles : avant;
    EXPECT_EQ(testsupport::ColonnesAffichees(l), attendu);
    if (!c.mobiles) {
      cadre->Free();
      continue;
    }
    // Their titles' right edges size them too.
    EXPECT_TRUE(l->Liste()->Options().Contains(goColSizing));
    testsupport::PlacesDuCatalogue(l, c.code);
    cadre->Free();
    TFicheListe* autre = Cadre(c.classe);
    ASSERT_NE(autre, nullptr);
    EXPECT_EQ(testsupport::ColonnesAffichees(autre->Liste()), attendu);
    autre->Free();
  }
}

// A layout gives the frame its size step: the columns take that step's
// widths even before the step is published for the rest of the program
// (the first layout of a display in a wider window than the last one).
TEST_F(FicheListeTest, ColumnsOpenWithTheWidthsOfTheStepGiven) {
  CatalogueEssai catalogue = CatalogueDuCode();
  CatalogueColonnes = &catalogue;
  IndexPasLargeur = 0;
  FicheEssai* f = Creer();
  TypeTailleAffichage taille{};
  taille.IndiceLargeur = 2;
  taille.HauteurLigne = 19;
  taille.TaillePolice = 9;
  TRect r{0, 0, 500, 300};
  f->Positionner(taille, r);
  EXPECT_EQ(f->liste->LargeurColonne(f->liste->NumeroColonne("ColCode")), 70);
  delete f;
}

}  // namespace fiche_liste_test
