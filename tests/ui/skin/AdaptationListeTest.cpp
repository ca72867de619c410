/*
 * Tests how a class list takes its column widths, visibility, order, sorting and selection from a
 * column catalogue and global settings. An in-memory catalogue and a frame that just returns the
 * list stand in for the real ones, reached through global pointers and hooks that the fixture sets
 * before each test and clears after it. Writes to the catalogue and sort requests are recorded, so
 * tests compare both the list's final state and the calls made on the way.
 */
#include "ui/skin/AdaptationListe.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "platform/qt/Forms.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/ArbreAffichage.h"

namespace {

// A catalogue in memory, ordered by kind then key like the catalogue's index.
class TCatalogueFactice : public ICatalogueColonnes {
 public:
  std::vector<TEntreeColonne> Entrees;
  std::vector<std::string> Ecrites;
  // Besides filling entree, a successful search moves courante_, the cursor shared with Suivante
  // and Modifier. A failed search leaves the cursor where it was.
  bool TrouverColonne(Byte genre, const std::string& cle, TEntreeColonne& entree) override {
    for (size_t i = 0; i < Entrees.size(); ++i)
      if (Entrees[i].Genre == genre && Entrees[i].Cle == cle) {
        courante_ = i;
        entree = Entrees[i];
        return true;
      }
    return false;
  }
  bool Suivante(TEntreeColonne& entree) override {
    // Steps before testing, so the entry just found is not returned a second time. It does not
    // stop at a change of kind: the caller has to check Genre itself.
    if (++courante_ >= Entrees.size()) return false;
    entree = Entrees[courante_];
    return true;
  }
  // Writes at the cursor and not by key, so it must follow a successful TrouverColonne or
  // Suivante, with no other search in between.
  void Modifier(const TEntreeColonne& entree) override {
    Entrees[courante_] = entree;
    Ecrites.push_back(entree.Cle);
  }

 private:
  size_t courante_ = 0;
};

class TCadreFactice : public IAffichageListe {
 public:
  TQSSkinListe* L = nullptr;
  TQSSkinListe* Liste() const override { return L; }
};

struct AdaptationListe : ::testing::Test {
  TForm* fiche = nullptr;
  TQSSkinListe* l = nullptr;
  TCatalogueFactice catalogue;
  TCadreFactice cadre;
  std::vector<std::string> journal;

  void SetUp() override {
    fiche = NewForm<TForm>();
    l = new TQSSkinListe(fiche);
    l->SetParent(fiche);
    l->SetBounds(0, 0, 500, 300);
    for (const char* c : {"ColClasseCode", "ColClasseNom", "ColClasseEffectif"})
      l->Liste()->AjouterColonne(c, 50, nullptr, nullptr, nullptr, nullptr);
    // Ten data rows below the fixed ones, which gives the selection test a row 3 to select.
    l->Liste()->SetRowCount(l->Liste()->FixedRows() + 10);
    cadre.L = l;
    CatalogueColonnes = &catalogue;
    // Answers for the class list alone; other list types get null.
    ListesHook = [this](Integer t) -> IAffichageListe* { return t == TypeListeClasses ? &cadre : nullptr; };
    BaseChargeeHook = [] { return true; };
    TrierListeClassesHook = [this](Integer c, Integer d, bool r) {
      journal.push_back("trier " + std::to_string(c) + " " + std::to_string(d) + " " + (r ? "oui" : "non"));
    };
    CriteresTriClasses = {2, 2};
    // Picks the second of an entry's two widths when the catalogue is applied: ColClasseCode with
    // {30, 45} becomes 45 wide.
    IndexPasLargeur = 1;
  }
  // The globals point into this fixture and the hooks capture it, so they are cleared before it
  // goes away; otherwise a later test would call into a destroyed object.
  void TearDown() override {
    CatalogueColonnes = nullptr;
    ListesHook = nullptr;
    BaseChargeeHook = nullptr;
    TrierListeClassesHook = nullptr;
    IndexPasLargeur = 0;
    fiche->Free();
  }
  TEntreeColonne Entree(Byte genre, const std::string& cle, Byte options, Integer position, Integer l0, Integer l1) {
    TEntreeColonne e;
    e.Genre = genre;
    e.Cle = cle;
    e.Options = options;
    e.Position = position;
    e.Largeurs = {l0, l1};
    return e;
  }
};

}  // namespace

TEST_F(AdaptationListe, FitsWidthsRowHeightAndNarrowsTheZone) {
  catalogue.Entrees = {Entree(8, "ColClasseCode", 3, 1, 30, 40), Entree(8, "ColClasseNom", 3, 2, 100, 120)};
  TRect zone{10, 0, 900, 600};
  // The step {1, 20, 9} selects width index 1, row height 20 and font size 9. Code therefore goes
  // from 50 to 40 and not to 30.
  AdapterListeATaille(l, 8, TPasTaille{1, 20, 9}, zone);
  EXPECT_EQ(l->Liste()->LargeurColonneParNom("ColClasseCode"), 40);
  EXPECT_EQ(l->Liste()->LargeurColonneParNom("ColClasseNom"), 120);
  // Not in the catalogue: kept.
  EXPECT_EQ(l->Liste()->LargeurColonneParNom("ColClasseEffectif"), 50);
  EXPECT_EQ(l->Liste()->DefaultRowHeight(), 20);
  EXPECT_EQ(l->Font()->Size(), 9);
  EXPECT_TRUE(l->Visible());
  // The right edge is counted from the zone's left edge, here 10, and not from 0. It is moved only
  // when the list is narrower than the zone, as the next case shows.
  EXPECT_EQ(zone.Right, 10 + l->LargeurTotale());
  // A narrower zone stays as it is.
  TRect etroite{0, 0, 100, 600};
  AdapterListeATaille(l, 8, TPasTaille{1, 20, 9}, etroite);
  EXPECT_EQ(etroite.Right, 100);
}

TEST_F(AdaptationListe, ColumnsAbsentFromTheCatalogueChangeOnlyFontsAndRowHeight) {
  TRect zone{0, 0, 900, 600};
  AdapterListeATaille(l, 8, TPasTaille{0, 18, 8}, zone);
  for (const char* c : {"ColClasseCode", "ColClasseNom", "ColClasseEffectif"})
    EXPECT_EQ(l->Liste()->LargeurColonneParNom(c), 50) << c;
  EXPECT_EQ(l->Liste()->DefaultRowHeight(), 18);
}

TEST_F(AdaptationListe, CatalogueAppliedAndAbsentColumnsMarked) {
  // Bit 1 of the options records whether the list has the column. Code starts at 2 with the bit
  // clear and gains it; MHH starts at 3 but the list has no such column, so it loses the bit. Both
  // are written back, while the Bidon entry and the entry of kind 9 are not.
  catalogue.Entrees = {Entree(8, "ColClasseBidon", 0, 0, 0, 0), Entree(8, "ColClasseCode", 2, 2, 30, 45),
                       Entree(8, "ColClasseNom", 2 | 4, 1, 80, 90), Entree(8, "ColClasseMHH", 3, 3, 10, 10),
                       Entree(9, "Autre", 3, 1, 10, 10)};
  AppliquerColonnesClasses(false);
  EXPECT_EQ(catalogue.Ecrites, (std::vector<std::string>{"ColClasseCode", "ColClasseNom", "ColClasseMHH"}));
  EXPECT_EQ(catalogue.Entrees[1].Options & 1, 1);
  EXPECT_EQ(catalogue.Entrees[3].Options & 1, 0);
  EXPECT_EQ(l->Liste()->LargeurColonneParNom("ColClasseCode"), 45);
  // Nom has position 1 and Code position 2, so Nom moves ahead of Code although it was added after
  // it.
  EXPECT_EQ(l->Liste()->PositionColonne("ColClasseNom"), 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"trier 0 1 non"}));
  EXPECT_EQ(l->NomColonneTri(1), "ColClasseNom");
}

TEST_F(AdaptationListe, HiddenCriterionFallsBackToTheNameColumn) {
  l->SetNombreTris(1);
  // The criterion 5 refers to the column hidden on the next line, so it is replaced by 2, the name
  // column. Criterion 1 is still shown and stays.
  CriteresTriClasses = {1, 5};  // code, headcount
  l->Liste()->SetColonneAffichee("ColClasseEffectif", false);
  AppliquerColonnesClasses(true);
  EXPECT_EQ(CriteresTriClasses[0], 1);
  EXPECT_EQ(CriteresTriClasses[1], 2);
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_EQ(l->NomColonneTri(1), "ColClasseCode");
  // Without a base nothing is sorted.
  BaseChargeeHook = [] { return false; };
  AppliquerColonnesClasses(true);
  // The count is still 1 from the first call, so this second call added no sort.
  EXPECT_EQ(journal.size(), 1u);
}

TEST_F(AdaptationListe, EmptySelectionsWithoutRelations) {
  TEnsembleNumeros t;
  TableIndInitialiser(t);
  // Put in beforehand so that the count of 0 shows that reading the selection emptied the set, not
  // that it was empty from the start.
  TableIndInsererTrie(7, t);
  LireSelectionClasses(t);
  EXPECT_EQ(t.NombreElements, 0u);
  l->Liste()->SelectionnerLigne(3);
  // Applying an empty set also clears what was selected: row 3 does not stay selected.
  AppliquerSelectionClasses(t);
  EXPECT_EQ(l->Liste()->NombreLignesSelectionnees(), 0);
}
