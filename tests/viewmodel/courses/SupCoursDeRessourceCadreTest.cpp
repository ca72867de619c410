// The courses-of-a-resource frame's width by size step, its range's dates
// kept in order, the rows shown, folded and unfolded, and its columns by
// list, presentation and options.
#include "viewmodel/courses/SupCoursDeRessourceCadre.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sup_cours_de_ressource_cadre_test {

// List type 3 adds 60 to the width of its step: 400 becomes 460 at step 1, and 1300 becomes 1360
// at step 7. A step outside 1 to 7 takes the nearest end, so step 0 gives 400 and step 9 gives the
// 1360 of step 7.
TEST(SupCoursDeRessourceCadre, WidthBySizeStepWiderBesideTheTeachers) {
  const struct {
    Integer Pas, Type, Largeur;
  } cas[] = {{1, 4, 400}, {2, 4, 540}, {3, 5, 700}, {4, 6, 850}, {5, 4, 950}, {6, 4, 1050},
             {7, 4, 1300}, {7, 3, 1360}, {1, 3, 460}, {0, 4, 400}, {9, 3, 1360}};
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Pas << " " << c.Type);
    EXPECT_EQ(LargeurCadreCoursDeRessource(c.Pas, c.Type), c.Largeur);
  }
}

// The start comes out as the earlier of the two dates and the end as the later, so a choice that
// would cross the other bound stops on it: a start of 45030 against 45020 becomes 45020.
TEST(SupCoursDeRessourceCadre, DatesChosenStayInOrder) {
  EXPECT_EQ(DebutCoursDeRessourceChoisi(45010, 45020), 45010);
  EXPECT_EQ(DebutCoursDeRessourceChoisi(45030, 45020), 45020);
  EXPECT_EQ(FinCoursDeRessourceChoisie(45030, 45020), 45030);
  EXPECT_EQ(FinCoursDeRessourceChoisie(45010, 45020), 45020);
}

// A teacher's tree: his total, one typology, two subjects, each with one
// group of sessions (courses 7 and 8 under the first, 9 under the second).
TTableCoursDeRessource Arbre() {
  TTableCoursDeRessource t;
  // Each row carries the keys of its ancestors: the type from level 1, the subject from level 2,
  // the group from level 3. A row's place in the tree follows from these keys and not from the
  // order of adding.
  const auto ligne = [&](Cardinal niveau, Cardinal matiere, Cardinal cours, TDateTime date) {
    TLigneCoursDeRessource l;
    // All rows start marked as shown, so the first display lists the full tree.
    l.Affichee = 1;
    l.Niveau = niveau;
    l.Rattachement = l.Relation = 1;
    l.Type = niveau >= 1 ? 1 : 0;
    l.Matiere = niveau >= 2 ? matiere : 0;
    // The group number is the same under both subjects, so only Matiere tells the two level 3 rows
    // apart.
    l.Groupement = niveau >= 3 ? 5 : 0;
    l.Cours = cours;
    l.Date = date;
    t.Ajouter(l, {});
  };
  ligne(0, 0, 0, 0);
  ligne(1, 0, 0, 0);
  // Rows count from 1: this loop makes rows 3 and 4 for the first subject, 5 and 6 for the second.
  for (Cardinal m : {1u, 2u}) {
    ligne(2, m, 0, 0);
    ligne(3, m, 0, 0);
  }
  // The sessions become rows 7 to 9, after both subjects, so the display has to move 7 and 8 up
  // under row 4.
  ligne(4, 1, 7, 10);
  ligne(4, 1, 8, 11);
  ligne(4, 2, 9, 12);
  return t;
}

// The sequence of levels serves as a picture of the tree: {0, 1, 2, 2} is the total, the typology
// and two folded subjects. With cumul false the rows come in date order instead.
std::vector<Cardinal> Niveaux(const TTableCoursDeRessource& t, bool cumul = true) {
  std::vector<Cardinal> n;
  for (Cardinal l : LignesAfficheesCoursDeRessource(t, cumul)) n.push_back(t.Ligne(l).Niveau);
  return n;
}

TEST(SupCoursDeRessourceCadre, ALevelZeroRowFoldsItsSubtreeAndUnfoldsItsChildrenOnly) {
  TTableCoursDeRessource t = Arbre();
  EXPECT_EQ(Niveaux(t), (std::vector<Cardinal>{0, 1, 2, 3, 4, 4, 2, 3, 4}));
  EXPECT_TRUE(BasculerNoeudCoursDeRessource(t, 1));
  EXPECT_EQ(Niveaux(t), (std::vector<Cardinal>{0}));
  // Folding also hid the deeper rows one by one, so opening the total again brings back its
  // typology alone and not the former display.
  EXPECT_TRUE(BasculerNoeudCoursDeRessource(t, 1));
  EXPECT_EQ(Niveaux(t), (std::vector<Cardinal>{0, 1}));
  EXPECT_TRUE(BasculerNoeudCoursDeRessource(t, 2));
  EXPECT_EQ(Niveaux(t), (std::vector<Cardinal>{0, 1, 2, 2}));
  // The first subject's row unfolds its own group only.
  EXPECT_TRUE(BasculerNoeudCoursDeRessource(t, 3));
  EXPECT_EQ(Niveaux(t), (std::vector<Cardinal>{0, 1, 2, 3, 2}));
  // A session row has nothing under it.
  EXPECT_FALSE(BasculerNoeudCoursDeRessource(t, 7));
  // A row number beyond the table is refused like a row without children.
  EXPECT_FALSE(BasculerNoeudCoursDeRessource(t, 99));
  // Chronological: every row whatever its mark, the sessions by date.
  EXPECT_EQ(Niveaux(t, false), (std::vector<Cardinal>{0, 1, 2, 2, 3, 3, 4, 4, 4}));
}

TEST(SupCoursDeRessourceCadre, LevelButtonsAndTheRowsOfTheCardsCourses) {
  TTableCoursDeRessource t = Arbre();
  // Button n shows levels 0 to n - 1. The last row displayed is always one of the deepest, because
  // the last branch goes down to a session. The final pass leaves the tree fully open, which the
  // positions checked below depend on.
  for (Integer niveau = 1; niveau <= 5; ++niveau) {
    AfficherJusquAuNiveauCoursDeRessource(t, niveau);
    const std::vector<Cardinal> n = Niveaux(t);
    EXPECT_EQ(Integer(n.back()), niveau - 1) << niveau;
  }
  const std::vector<Cardinal> ordre = LignesAfficheesCoursDeRessource(t, true);
  // The answers are positions in the display counted from 1, not row numbers: course 8 is stored
  // in row 8 but displayed sixth, after 0, 1, 2, 3 and course 7.
  EXPECT_EQ(LignesDesCoursDeRessource(t, ordre, {8, 9}), (std::vector<Integer>{6, 9}));
  EXPECT_TRUE(LignesDesCoursDeRessource(t, ordre, {}).empty());
}

TEST(SupCoursDeRessourceCadre, ColumnsByListPresentationAndOptions) {
  using V = std::vector<std::string>;
  // Totals put the typology and subject ahead of the state, place and duration; date order puts
  // place, state and duration right after the main resource. In date order even options 15 add
  // only the room. Type 5 has its own main column, and grouping by families removes the two Cursus
  // columns of type 4.
  const struct {
    Integer Type;
    bool Cumul;
    Byte Options;
    bool Familles;
    V Colonnes;
  } cas[] = {
      {3, true, 15, false,
       V{"RessourcePrincipale", "DeploiementNiveau2", "Matiere", "RessourceSecondaire", "Salle", "Etat", "Place",
         "Duree", "DureePonderee", "DureeTotale", "ApportDuree", "ApportEcart"}},
      {3, false, 0, false,
       V{"RessourcePrincipale", "Place", "Etat", "Duree", "DeploiementNiveau2", "Matiere", "RessourceSecondaire"}},
      {5, false, 7, false,
       V{"RessourcePrincipaleEleve", "Place", "Etat", "Duree", "DeploiementNiveau2", "Matiere", "RessourceSecondaire",
         "Salle"}},
      {4, true, 8, false,
       V{"RessourcePrincipale", "DeploiementNiveau2", "Matiere", "RessourceSecondaire", "Etat", "Place", "Duree",
         "CursusDuree", "CursusEcart"}},
      {4, true, 8, true,
       V{"RessourcePrincipale", "DeploiementNiveau2", "Matiere", "RessourceSecondaire", "Etat", "Place", "Duree"}},
      {6, false, 15, false,
       V{"RessourcePrincipale", "Place", "Etat", "Duree", "DeploiementNiveau2", "Matiere", "RessourceSecondaire",
         "Salle"}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Type << " " << c.Cumul << " " << Integer(c.Options));
    EXPECT_EQ(ColonnesCoursDeRessource(c.Type, c.Cumul, c.Options, c.Familles), c.Colonnes);
  }
  // Widths: the optional columns take none when left out; the teachers'
  // second resource takes the room left by the duration columns.
  EXPECT_EQ(LargeurColonneCoursDeRessource("DureePonderee", 7, 3, 0), 0);
  EXPECT_EQ(LargeurColonneCoursDeRessource("DureePonderee", 7, 3, 2), 50);
  // The duration column keeps one width at steps 2 and 4.
  EXPECT_EQ(LargeurColonneCoursDeRessource("Duree", 2, 3, 0), LargeurColonneCoursDeRessource("Duree", 4, 3, 0));
  // Options 6 contain option 2, whose column takes 50, and the second resource gives up 100 in
  // total.
  EXPECT_EQ(LargeurColonneCoursDeRessource("RessourceSecondaire", 7, 3, 0) -
                LargeurColonneCoursDeRessource("RessourceSecondaire", 7, 3, 6),
            100);
}

TEST(SupCoursDeRessourceCadre, TheListForASelectionTheLevelButtonsForTotalsByFamilies) {
  struct {
    TDonneesVueCadreCoursDeRessource d;
    bool liste, message, niveaux;
  } const cas[] = {
      {{.Selection = true, .Cumul = true, .ParFamilles = true}, true, false, true},
      {{.Selection = true, .Cumul = true, .ParFamilles = false}, true, false, false},
      // The courses in date order have no levels to fold, by families or not.
      {{.Selection = true, .Cumul = false, .ParFamilles = true}, true, false, false},
      {{.Selection = false, .Cumul = true, .ParFamilles = true}, false, true, false},
      {{}, false, true, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.Selection << c.d.Cumul << c.d.ParFamilles);
    // A fresh view for each case keeps a value set by one case from passing the checks of the
    // next.
    TVueCadreCoursDeRessource v;
    ReglerVueCadreCoursDeRessource(c.d, v);
    EXPECT_EQ(v.TitreCoursRessource.Visible, c.liste);
    EXPECT_EQ(v.ListeCoursRessource.Visible, c.liste);
    EXPECT_EQ(v.LabelMessageAucuneSelection.Visible, c.message);
    EXPECT_EQ(v.PanelBtnPopup.Visible, c.niveaux);
    // Checked for the hidden cases too, so a rule that sets the panel only when it is shown fails
    // here.
    EXPECT_TRUE(v.PanelBtnPopup.Visible.Ecrit());
  }
}

}  // namespace sup_cours_de_ressource_cadre_test
