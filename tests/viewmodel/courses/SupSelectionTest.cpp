#include "viewmodel/courses/SupSelection.h"

#include <gtest/gtest.h>

#include <map>

#include "support/HookGuard.h"
#include "data/courses/FicheCours.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "viewmodel/lists/EtatListes.h"

namespace sup_selection_test {

// Every kind's settings back to the defaults around a test.
class SupSelection : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserReglagesSelection();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  }
  void TearDown() override { InitialiserReglagesSelection(); }
  testsupport::HookGuard hooks_;
};

TCandidatSelection Salle(Cardinal numero, Integer position, Integer effectif, Integer occurrences = 1) {
  TCandidatSelection c;
  c.Ressource = numero;
  c.Cle.Genre = 5;
  c.Cle.Position = position;
  c.Cle.Effectif = effectif;
  c.Cle.Occurrences = occurrences;
  return c;
}

std::vector<Cardinal> Elements(const TTableSelection& table, bool visiblesSeulement = true) {
  std::vector<Cardinal> e;
  for (const TypeLigneSelection& l : table.Lignes())
    if (!visiblesSeulement || l.Visible) e.push_back(l.Element);
  return e;
}

TEST_F(SupSelection, DefaultsByKind) {
  EXPECT_TRUE(ReglagesSelection(GS_Professeurs).CapaciteUniquement);
  EXPECT_TRUE(ReglagesSelection(GS_Professeurs).LibreSurTouteLaPeriode);
  EXPECT_FALSE(ReglagesSelection(GS_Salles).CapaciteUniquement);
  EXPECT_TRUE(ReglagesSelection(GS_Salles).SiteCompatibleUniquement);
  EXPECT_TRUE(ReglagesSelection(GS_PartiesTDEleves).AvecTri);
  EXPECT_FALSE(ReglagesSelection(GS_PartiesTDEleves).AvecExtraits);
  for (Integer g : {0, 10, 11}) EXPECT_EQ(ReglagesSelection(g), TypeReglagesSelection{}) << g;
  EXPECT_EQ(ReglagesSelection(GS_Salles).Site, SiteIndefiniSelection);
}

// A base read puts every kind's settings back.
TEST_F(SupSelection, ResetWithTheListsState) {
  ReglagesSelection(GS_Salles).CritereTri = CS_Site;
  ReglagesSelection(GS_Professeurs).ExtraitsUniquement = 0;
  ReinitialiserEtatListes();
  EXPECT_EQ(ReglagesSelection(GS_Salles).CritereTri, CS_Nom);
  EXPECT_TRUE(ReglagesSelection(GS_Professeurs).ExtraitsUniquement);
}

TEST_F(SupSelection, KindsOfResources) {
  const std::pair<Integer, Byte> cas[] = {{0, 2}, {5, 7}, {6, 0}, {-1, 0}};
  for (const auto& [ressource, genre] : cas) EXPECT_EQ(GenreSelectionDeRessource(ressource), genre) << ressource;
  EXPECT_EQ(GenreRessourceDeSelection(GS_Salles), 5);
  EXPECT_EQ(GenreRessourceDeSelection(GS_PartiesTDEleves), 2);
  EXPECT_EQ(TypeFamilleSelection(GS_Salles), 4);
  EXPECT_EQ(TypeFamilleSelection(GS_Groupes), 3);
}

// The preparation adapts the settings for itself only: what it changed
// comes back, a tick the user changed meanwhile stays.
TEST_F(SupSelection, PreparationUndoesItsAdaptationsAndKeepsTicks) {
  const TypeReglagesSelection avant = ReglagesSelection(GS_Salles);
  TContextePreparation c;
  c.ContexteCours = true;
  c.AvecRestrictions = true;
  c.UsageListesFiche = 1;  // the creation dialog: no free-time choice
  c.SitesUtilises = true;
  c.SiteCreation = 4;
  {
    TPreparationSelection prep(GS_Salles, c);
    EXPECT_EQ(prep.Reglages().AvecLibre, 0);
    EXPECT_EQ(prep.Reglages().LibreSurTouteLaPeriode, 0);
    EXPECT_EQ(prep.Reglages().Site, 4);
    EXPECT_EQ(prep.Reglages().AvecCapacite, 1);
    ReglagesSelection(GS_Salles).CapaciteUniquement = 1;  // the user's tick
  }
  TypeReglagesSelection attendu = avant;
  attendu.CapaciteUniquement = 1;
  EXPECT_EQ(ReglagesSelection(GS_Salles), attendu);
}

TEST_F(SupSelection, AdaptationsByContext) {
  TContextePreparation c;
  c.ContexteCours = c.AvecRestrictions = c.UneSeuleClasseOuPartie = c.UnSeulProfesseur = true;
  c.NombreCours = 1;
  TypeReglagesSelection r = AdapterReglagesSelection(GS_Professeurs, ReglagesSelection(GS_Professeurs), c);
  EXPECT_TRUE(r.AvecLibre && r.AvecIntervenants && r.AvecProfsDeLaMatiere);
  c.NombreCours = 2;
  c.CoursPlace = false;  // an unplaced course: no free-time choice
  r = AdapterReglagesSelection(GS_Professeurs, ReglagesSelection(GS_Professeurs), c);
  EXPECT_FALSE(r.AvecLibre || r.LibreSurTouteLaPeriode || r.AvecProfsDeLaMatiere);
  EXPECT_TRUE(AdapterReglagesSelection(GS_Matieres, ReglagesSelection(GS_Matieres), c).AvecCursus);
  c.SitesUtilises = true;
  c.SiteCommunCours = 2;
  EXPECT_EQ(AdapterReglagesSelection(GS_Salles, ReglagesSelection(GS_Salles), c).Site, 2);
  c.UsageListesFiche = 3;
  EXPECT_EQ(AdapterReglagesSelection(GS_Salles, ReglagesSelection(GS_Salles), c).Site, SiteIndefiniSelection);
}

// Rooms are compared with the card's common site: the first course's,
// when every course has it.
TEST_F(SupSelection, CommonSiteOfTheCardsCourses) {
  std::map<Cardinal, Cardinal> sites = {{11, 3}, {12, 3}, {13, 4}};
  Cardinal courant = 0;
  hooks_.Replace(ServicesSites.AllerCours, [&](Cardinal c) {
    courant = c;
    return sites.count(c) > 0;
  });
  hooks_.Replace(ServicesSites.SiteDuCours, [&] { return sites[courant]; });
  hooks_.Replace(ServicesSites.CoursCourant, [&] { return courant; });
  DonneesFicheCours fiche;
  fiche.Cours = {11, 12};
  EXPECT_EQ(SiteCommunDesCours(fiche), 3);
  fiche.Cours = {11, 13};
  EXPECT_EQ(SiteCommunDesCours(fiche), SiteIndefiniSelection);
  fiche.Cours = {};
  EXPECT_EQ(SiteCommunDesCours(fiche), SiteIndefiniSelection);
}

TEST_F(SupSelection, InitialsGiveHeadingBlocks) {
  const std::pair<const char*, Integer> cas[] = {
      {"\xC9" "conomie", 0}, {"\xE9" "t\xE9", 0}, {"0-maths", 1}, {"9e", 10}, {"Anglais", 11},
      {"zoologie", 36},       {"", 0},            {"(TP)", 0}};
  for (const auto& [texte, bloc] : cas) EXPECT_EQ(RangInitiale(texte), bloc) << texte;
  EXPECT_EQ(TexteRubriqueSelection(0), "EcrSelecRubriqueAutreCaractere");
  EXPECT_EQ(TexteRubriqueSelection(37), "???");
}

TEST_F(SupSelection, SubjectHeadingsByBlock) {
  TTableSelection table;
  // An accented initial (block 0), then "B..." and "Z...".
  const std::pair<Cardinal, Integer> matieres[] = {{7, RangInitiale("\xC9" "co")}, {8, 12}, {9, 36}};
  Integer position = 0;
  for (const auto& [m, bloc] : matieres) {
    TypeLigneSelection l;
    l.Element = m;
    l.Selectionnable = true;
    l.Cle = CleTriMatiere(++position, bloc);
    l.Visible = VisibiliteLigneSelection({12}, false, GS_Matieres, 0, 0, bloc);
    table.Ajouter(l);
  }
  EXPECT_EQ(CreerRubriquesSelection(table, true, {}), 3);
  // Headings 0, 12 (open: its row shows), 36; the rows of closed blocks hidden.
  ASSERT_EQ(table.NombreVisibles(), 4);
  EXPECT_TRUE(table.Ligne(1).Rubrique);
  EXPECT_EQ(table.Ligne(1).Cle, 0);
  EXPECT_EQ(table.Ligne(3).Element, 8u);
  EXPECT_EQ(MemoriserRubriquesOuvertes(table, false), std::vector<Integer>{12});
  // Opening heading 0 shows its subject right under it.
  const Integer rubrique = BasculerRubriqueSelection(table, 1, false);
  EXPECT_EQ(rubrique, 1);
  EXPECT_EQ(table.Ligne(2).Element, 7u);
  EXPECT_TRUE(table.Ligne(2).Visible);
  EXPECT_EQ(MemoriserRubriquesOuvertes(table, false), (std::vector<Integer>{0, 12}));
  BasculerRubriqueSelection(table, 1, false);
  EXPECT_FALSE(table.Ligne(table.Chercher(7)).Visible);
}

// Typing opens the heading of the subject found; past the last subject the
// cursor goes to the last row.
TEST_F(SupSelection, SearchOpensTheHeadingOfTheSubjectFound) {
  TTableSelection table;
  const std::map<Cardinal, std::string> noms = {{1, "Anglais"}, {2, "Biologie"}, {3, "Zoologie"}};
  Integer position = 0;
  for (const auto& [m, nom] : noms) {
    TypeLigneSelection l;
    l.Element = m;
    l.Selectionnable = true;
    l.Cle = CleTriMatiere(++position, RangInitiale(nom));
    l.Visible = false;
    table.Ajouter(l);
  }
  CreerRubriquesSelection(table, true, {});
  auto nom = [&](const TypeLigneSelection& l) { return noms.at(l.Element); };
  ASSERT_EQ(table.NombreVisibles(), 3);  // the three headings
  const Integer ligne = ChercherLigneSelection(table, "bio", false, nom);
  ASSERT_EQ(table.NombreVisibles(), 4);
  EXPECT_EQ(table.Ligne(ligne).Element, 2u);
  EXPECT_TRUE(table.Ligne(ligne).Visible);
  EXPECT_TRUE(table.Ligne(ligne - 1).Rubrique);
  EXPECT_EQ(ChercherLigneSelection(table, "zz", false, nom), table.NombreVisibles());
}

// With a family, the resources without a sub-family come first under the
// key-1 heading; a sub-family gets a heading only with a selectable row.
TEST_F(SupSelection, FamilyHeadingsPutRowsWithoutSubFamilyFirst) {
  TTableSelection table;
  TContexteRemplissage contexte;
  contexte.Genre = GS_Professeurs;
  contexte.AvecFamille = true;
  contexte.RubriquesOuvertes = {1, 21, 31};
  std::vector<TCandidatSelection> candidats;
  const struct { Cardinal r; Integer relation, rang; Cardinal sousFamille; bool modifiable; } cas[] = {
      {1, 3, 2, 20, true}, {2, 4, 0, 0, true}, {3, 5, 3, 30, false}};
  for (const auto& c : cas) {
    TCandidatSelection x;
    x.Ressource = c.r;
    x.Cle.PositionRelation = c.relation;
    x.Cle.RangSousFamille = c.rang;
    x.SousFamille = c.sousFamille;
    x.Modifiable = c.modifiable;
    candidats.push_back(x);
  }
  RemplirRessourcesSimples(table, ReglagesSelection(GS_Salles), contexte, candidats);
  EXPECT_EQ(CreerRubriquesSelection(table, false, {{2, 20}, {3, 30}}), 2);
  std::vector<Cardinal> attendu{0, 2, 20, 1, 3};
  EXPECT_EQ(Elements(table), attendu);
  EXPECT_TRUE(table.Ligne(1).Rubrique);
  EXPECT_EQ(table.Ligne(1).Cle, 1);
}

TEST_F(SupSelection, ResourceKeysByCriterion) {
  TCleRessource simple;
  simple.Genre = 5;
  simple.Position = 3;
  simple.Occupation = 0;
  simple.RangSite = 2;
  TCleRessource partagee = simple;
  partagee.Occurrences = 2;
  partagee.Occupation = 500;
  // Criterion 2: a single room gets 1000 more, so a shared room less than
  // 1000 higher comes first.
  EXPECT_LT(CleTriRessource(partagee, CS_Occupation, false), CleTriRessource(simple, CS_Occupation, false));
  EXPECT_EQ(CleTriRessource(simple, CS_Occupation, false), 1000);
  EXPECT_EQ(CleTriRessource(simple, CS_Site, false), 2);
  // By name: a single room of a room group follows its group.
  TCleRessource dansGroupe = simple;
  dansGroupe.PositionGroupe = 40;
  EXPECT_EQ(CleTriRessource(dansGroupe, CS_Nom, false), 40 * 100000 + 3);
  // Criterion 3 falls back to the name while the base uses no sites.
  TypeReglagesSelection r;
  r.CritereTri = CS_Site;
  EXPECT_EQ(CritereTriSelection(GS_Salles, r, false), CS_Nom);
  EXPECT_EQ(CleLibelleTri(GS_Salles, r, false), "EcrSelecTriParNom");
  EXPECT_EQ(CleLibelleTri(GS_Salles, r, true), "EcrSelecTriParSite");
  r.CritereTri = CS_CodeOuCapacite;
  EXPECT_EQ(CleLibelleTri(GS_Matieres, r, false), "EcrSelecTriParCode");
  EXPECT_EQ(CleLibelleTri(GS_Salles, r, false), "EcrSelecTriParCapacite");
}

// A resource far down a large base keeps its order and heading block.
TEST_F(SupSelection, KeysOfLargeBasesDoNotWrap) {
  TCleRessource r;
  r.Genre = 0;
  r.Position = 30000;
  const Int64 cle = CleTriRessource(r, CS_Nom, false);
  EXPECT_EQ(cle, Int64(30000) * 100000);
  EXPECT_EQ(cle / BlocCleSelection, 30000);
  TCleRessource partie;
  partie.Genre = 3;
  partie.PositionClasse = 30000;
  partie.PositionPartition = 2;
  partie.RangPartie = 1;
  EXPECT_GT(CleTriRessource(partie, CS_Nom, false), cle);
  EXPECT_EQ(ClePartition(30000, 2), Int64(30000) * 100000 + 200);
}

TEST_F(SupSelection, CapacityBox) {
  std::array<Integer, 52> effectifs{};
  effectifs[10] = 30;
  EXPECT_EQ(MarqueCapacite(30, effectifs), 1);
  EXPECT_EQ(MarqueCapacite(29, effectifs), -1);
  TypeReglagesSelection r;
  r.AvecCapacite = r.CapaciteUniquement = 1;
  const struct { Integer marque, effectif; bool passe; } cas[] = {
      {1, 40, true}, {-1, 20, false}, {-1, 0, true} /* no headcount */};
  for (const auto& c : cas) EXPECT_EQ(PasseCapacite(r, c.marque, c.effectif), c.passe) << c.effectif;
  r.CapaciteUniquement = 0;
  EXPECT_TRUE(PasseCapacite(r, -1, 20));
}

TEST_F(SupSelection, RoomWithoutHeadcountPassesTheCapacityBox) {
  TypeReglagesSelection r = ReglagesSelection(GS_Salles);
  r.LibreSurTouteLaPeriode = 0;
  r.CapaciteUniquement = 1;
  TContexteRemplissage contexte;
  contexte.Genre = GS_Salles;
  contexte.EffectifsParSemaine.fill(25);
  std::vector<TCandidatSelection> candidats{Salle(1, 1, 0), Salle(2, 2, 20), Salle(3, 3, 30)};
  for (TCandidatSelection& c : candidats) c.Libre.Libres = c.Libre.Concernes = 1;
  TTableSelection table;
  RemplirRessourcesPourCours(table, r, contexte, candidats);
  EXPECT_EQ(Elements(table), (std::vector<Cardinal>{1, 3}));
  EXPECT_EQ(table.Ligne(table.Chercher(3)).Capacite, 1);
  EXPECT_EQ(table.Ligne(table.Chercher(1)).Capacite, -1);
  EXPECT_EQ(table.Ligne(1).Occurrences, 1);
  EXPECT_TRUE(contexte.Trouve);
}

// Two courses on the card: partly free keeps a resource free for one whole
// course though busy for the other; free over the whole period does not.
TEST_F(SupSelection, FreeTimeFilter) {
  TypeReglagesSelection r;
  TLibreRessource unSurDeux;
  unSurDeux.Concernes = 2;
  unSurDeux.Libres = 1;
  unSurDeux.PartiellementLibres = 1;
  unSurDeux.NombreCoursFiche = 2;
  TLibreRessource partielSeul = unSurDeux;
  partielSeul.Libres = 0;
  TLibreRessource partielUnCours = partielSeul;
  partielUnCours.NombreCoursFiche = 1;
  partielUnCours.Concernes = 1;
  TLibreRessource nonExtraite = unSurDeux;
  nonExtraite.Extraite = false;
  TLibreRessource creation;
  creation.Contexte = 1;
  creation.LibrePourLigne = false;
  const struct { TLibreRessource libre; Byte toute, extraits; bool garde, trouve; } cas[] = {
      {unSurDeux, 0, 0, true, true},      {unSurDeux, 1, 0, false, true},   {partielSeul, 0, 0, false, true},
      {partielUnCours, 0, 0, true, true}, {nonExtraite, 0, 1, false, true}, {creation, 0, 0, false, false},
  };
  for (const auto& c : cas) {
    r.LibreSurTouteLaPeriode = c.toute;
    r.ExtraitsUniquement = c.extraits;
    bool trouve = false;
    EXPECT_EQ(RessourceRetenuePourCours(GS_Professeurs, r, c.libre, trouve), c.garde)
        << c.libre.Libres << "/" << c.libre.Concernes << " toute " << int(c.toute);
    EXPECT_EQ(trouve, c.trouve);
  }
  TLibreRessource sansDonnees;
  sansDonnees.AvecDonneesCours = false;
  bool trouve = false;
  EXPECT_TRUE(RessourceRetenuePourCours(GS_Professeurs, r, sansDonnees, trouve));
  EXPECT_TRUE(trouve);
}

TEST_F(SupSelection, TeachingTeamBoxes) {
  TypeReglagesSelection r;
  r.AvecIntervenants = r.IntervenantsUniquement = 1;
  using D = TDecisionEquipe;
  const struct { bool uneSeule, trouvee, equipe, matiere; Byte parMatiere; D attendu; } cas[] = {
      {true, true, true, false, 0, D::Ajouter},   {true, true, false, false, 0, D::Refuser},
      {false, true, true, false, 0, D::Suite},    {true, false, true, false, 0, D::Refuser},
      {true, true, true, false, 1, D::Refuser},   {true, true, true, true, 1, D::Ajouter},
  };
  for (const auto& c : cas) {
    r.AvecProfsDeLaMatiere = r.ProfsDeLaMatiereUniquement = c.parMatiere;
    EXPECT_EQ(DecisionEquipe(r, c.uneSeule, c.trouvee, c.equipe, c.matiere), c.attendu)
        << c.uneSeule << c.trouvee << c.equipe << c.matiere;
  }
  r.IntervenantsUniquement = 0;
  r.NonIntervenantsUniquement = 1;
  r.AvecProfsDeLaMatiere = r.ProfsDeLaMatiereUniquement = 0;
  EXPECT_EQ(DecisionEquipe(r, true, true, false, false), D::Ajouter);
  r.AvecIntervenants = 0;
  r.AvecProfsDeLaMatiere = r.ProfsDeLaMatiereUniquement = 1;
  EXPECT_EQ(DecisionEquipe(r, false, false, false, true), D::Ajouter);
  r.ProfsDeLaMatiereUniquement = 0;
  EXPECT_EQ(DecisionEquipe(r, false, false, false, false), D::Suite);
}

TEST_F(SupSelection, PlainResourcesExtractsAndEmptyChoice) {
  TypeReglagesSelection r = ReglagesSelection(GS_Groupes);
  TContexteRemplissage contexte;
  contexte.Genre = GS_Groupes;
  contexte.AvecAucun = true;
  std::vector<TCandidatSelection> candidats(4);
  for (Cardinal i = 0; i < 4; ++i) {
    candidats[i].Ressource = 10 + i;
    candidats[i].Cle.Genre = 1;
    candidats[i].Cle.Position = Integer(i + 1);
  }
  candidats[0].SansNom = true;
  candidats[0].Extraite = false;
  candidats[2].Extraite = false;
  candidats[3].Modifiable = false;
  candidats[3].Proprietaire = "ABC";
  TTableSelection table;
  RemplirRessourcesSimples(table, r, contexte, candidats);
  // The empty choice first (key 0), the extracted groups; the one the user
  // may not change shows its owner and cannot be validated.
  EXPECT_EQ(Elements(table), (std::vector<Cardinal>{10, 11, 13}));
  EXPECT_EQ(table.Ligne(1).Occurrences, 1);
  EXPECT_FALSE(table.Ligne(3).Selectionnable);
  EXPECT_EQ(table.Ligne(3).Proprietaire, "ABC");
}

TEST_F(SupSelection, PartsBringTheirPartitionAndClassRows) {
  TypeReglagesSelection r = ReglagesSelection(GS_PartiesTD);
  r.LibreSurTouteLaPeriode = 0;
  TContexteRemplissage contexte;
  contexte.Genre = GS_PartiesTD;
  std::vector<TCandidatSelection> candidats;
  for (Cardinal p : {31u, 32u}) {
    TCandidatSelection c;
    c.Ressource = p;
    c.Cle.Genre = 3;
    c.Cle.PositionClasse = 5;
    c.Cle.PositionPartition = 1;
    c.Cle.RangPartie = Integer(p - 30);
    c.Classe = 20;
    c.Partition = 2;
    c.CleClasse = 5 * 100000;
    c.CleLignePartition = ClePartition(5, 1);
    c.Libre.Libres = c.Libre.Concernes = 1;
    candidats.push_back(c);
  }
  TTableSelection table;
  RemplirRessourcesPourCours(table, r, contexte, candidats);
  ASSERT_EQ(table.Nombre(), 4);  // the class and partition rows once
  EXPECT_EQ(Elements(table), std::vector<Cardinal>{20});
  const TypeLigneSelection& classe = table.Ligne(1);
  EXPECT_TRUE(classe.LigneClasse && !classe.Selectionnable);
  EXPECT_EQ(classe.GenreRessource, 3);
  EXPECT_TRUE(table.Ligne(table.Chercher(2, true)).LignePartition);
}

// Kind 8: the classes the group carries are never offered; a class some
// of whose parts are taken cannot be chosen whole; a partition with nothing
// left gives no row.
TEST_F(SupSelection, ClassesOfAGroup) {
  auto classe = [](Cardinal c, Int64 cle, std::vector<TPartitionGroupe> partitions) {
    TClasseGroupe g;
    g.Classe = c;
    g.Cle = cle;
    g.Partitions = std::move(partitions);
    return g;
  };
  auto partition = [](Cardinal p, Int64 cle, std::vector<Cardinal> parties) {
    TPartitionGroupe x;
    x.Partition = p;
    x.Cle = cle;
    for (Cardinal q : parties) x.Parties.push_back({q, true, cle + q});
    return x;
  };
  const std::vector<TClasseGroupe> classes{
      classe(1, 100000, {}),                                                   // carried by the group
      classe(2, 200000, {partition(7, 200100, {21, 22}), partition(8, 200200, {23})}),  // 21 and 23 taken
      classe(3, 300000, {partition(9, 300100, {31})}),                         // all its parts taken
      classe(4, 400000, {})};
  TContexteRemplissage contexte;
  contexte.Genre = GS_ClassesDuGroupe;
  TTableSelection table;
  RemplirClassesEtParties(table, ReglagesSelection(GS_ClassesDuGroupe), contexte, classes, {1}, {21, 23, 31}, true);
  EXPECT_EQ(Elements(table), (std::vector<Cardinal>{2, 4}));
  const TypeLigneSelection& deux = table.Ligne(table.Chercher(2));
  EXPECT_FALSE(deux.Selectionnable || deux.Selectionnable2);
  EXPECT_TRUE(deux.AvecPartitions);
  EXPECT_NE(table.Chercher(7, true), 0);
  EXPECT_EQ(table.Chercher(8, true), 0);
  EXPECT_NE(table.Chercher(22), 0);
  EXPECT_EQ(table.Chercher(21), 0);
  EXPECT_TRUE(table.Ligne(table.Chercher(4)).Selectionnable);
  EXPECT_TRUE(contexte.Trouve);
}

TEST_F(SupSelection, ClassesForTheDayPlanning) {
  auto classe = [](Cardinal c, Int64 cle, std::vector<TPartitionGroupe> partitions, bool extraite = true,
                   bool visible = true) {
    TClasseGroupe g;
    g.Classe = c;
    g.Cle = cle;
    g.Extraite = extraite;
    g.VisiblePreference = visible;
    g.Partitions = std::move(partitions);
    return g;
  };
  auto partition = [](Cardinal p, Int64 cle, std::vector<Cardinal> parties) {
    TPartitionGroupe x;
    x.Partition = p;
    x.Cle = cle;
    for (Cardinal q : parties) x.Parties.push_back({q, true, cle + q});
    return x;
  };
  const std::vector<TClasseGroupe> classes{
      classe(1, 100000, {}),                                   // shown by the planning already
      classe(2, 200000, {partition(7, 200100, {21, 22})}),     // 21 shown already
      classe(3, 300000, {}, false),                            // not extracted
      classe(4, 400000, {}, true, false)};                     // hidden by the user's preference
  for (const bool extraits : {false, true}) {
    TypeReglagesSelection r = ReglagesSelection(GS_Classes);
    r.ExtraitsUniquement = extraits;
    TContexteRemplissage contexte;
    contexte.Genre = GS_Classes;
    TTableSelection table;
    RemplirClassesPourPlanning(table, r, contexte, classes, {1}, {21});
    // Unlike a group's classes, a class the planning shows keeps its row,
    // not selectable; a class some of whose parts it shows stays selectable.
    EXPECT_EQ(Elements(table), extraits ? (std::vector<Cardinal>{1, 2}) : (std::vector<Cardinal>{1, 2, 3}));
    EXPECT_FALSE(table.Ligne(table.Chercher(1)).Selectionnable);
    const TypeLigneSelection& deux = table.Ligne(table.Chercher(2));
    EXPECT_TRUE(deux.Selectionnable && deux.LigneClasse && deux.AvecPartitions);
    EXPECT_FALSE(table.Ligne(table.Chercher(1)).AvecPartitions);
    // Its partition row and the part not shown yet, hidden until opened.
    EXPECT_NE(table.Chercher(7, true), 0);
    EXPECT_EQ(table.Chercher(21), 0);
    const Integer partie = table.Chercher(22);
    ASSERT_NE(partie, 0);
    EXPECT_TRUE(table.Ligne(partie).Selectionnable);
    EXPECT_FALSE(table.Ligne(partie).Visible);
    EXPECT_TRUE(contexte.Trouve);
  }
}

TEST_F(SupSelection, TitleRowCalculationMenuByKind) {
  const struct {
    Integer Genre;
    bool CFA, Annuelle, Volumes;
    bool Ouvert;
    Integer Decalage, Coche;
  } cas[] = {{GS_Professeurs, false, true, false, true, 360, 0},  {GS_Professeurs, false, false, true, true, 360, 1},
             {GS_Professeurs, true, true, true, false, 0, 0},     {GS_Classes, true, false, true, true, 360, 0},
             {GS_PartiesTD, false, true, false, true, 400, 1},    {GS_PartiesOption, false, true, true, true, 400, 0},
             {GS_Groupes, false, true, true, false, 0, 0},        {GS_Salles, false, true, true, false, 0, 0},
             {GS_Matieres, false, true, true, false, 0, 0}};
  for (const auto& k : cas) {
    const TMenuCalculSelection m = MenuCalculSelection(k.Genre, k.CFA, k.Annuelle, k.Volumes);
    EXPECT_EQ(m.Ouvert, k.Ouvert) << k.Genre << k.CFA;
    if (!k.Ouvert) continue;
    EXPECT_EQ(m.Decalage, k.Decalage) << k.Genre;
    EXPECT_EQ(m.Coche, k.Coche) << k.Genre;
    EXPECT_EQ(m.Cles[0], k.Genre == GS_Professeurs ? "EcrParametresListeProfesseursOccupationAnnuelle"
                                                   : "EcrSelecVolumeHoraireAnnuel");
  }
}

TEST_F(SupSelection, LayoutOfTheTopPanels) {
  // Teachers for a course with one class: extracts, two radios, the block
  // with its label and three teacher boxes.
  TypeReglagesSelection r = ReglagesSelection(GS_Professeurs);
  TDispositionSelection d = DisposerSelection(r, 0);
  EXPECT_TRUE(d.BlocUniquement && d.Separateur && d.Separateur2);
  EXPECT_EQ(d.HautSeparateur, 22);
  EXPECT_EQ(d.HautLibre, 25);
  EXPECT_EQ(d.HautSeparateur2, 62);
  EXPECT_EQ(d.HautsCases[3], 65 + 17);
  EXPECT_EQ(d.HautsCases[4], 65 + 34);
  EXPECT_EQ(d.HautsCases[0], -1);
  EXPECT_EQ(d.HauteurCases, 17 + 34 + 3 * 17 + 2 + 17 + 13);
  EXPECT_EQ(d.HauteurTri, 17);
  // A plain list: nothing but the 8 pixels.
  d = DisposerSelection(TypeReglagesSelection{}, 1);
  EXPECT_EQ(d.HauteurCases, 8);
  EXPECT_EQ(d.HauteurNouveau, 25);
}

TEST_F(SupSelection, HeightOfTheList) {
  TMesureSelection m;
  m.HauteurFixe = 60;
  m.HauteurLigne = 16;
  m.HautPrincipale = 0;
  m.HauteurPrincipale = 900;
  m.HautFiche = 100;
  const struct { Integer lignes, haut, hauteur; } cas[] = {
      {3, 100, 8 * 17 + 60},    // fewer than 8 rows: sized for 8
      {20, 100, 20 * 17 + 60},  // fits
      {100, 100, 600},          // cut to two thirds of the main window
      {100, 400, 490},          // two thirds do not fit under the top: what is left
      {100, 760, HauteurMinimaleSelection(60, 16)},  // nothing worth it left
  };
  for (const auto& c : cas) {
    m.NombreLignes = c.lignes;
    m.HautFiche = c.haut;
    EXPECT_EQ(HauteurClientSelection(m), c.hauteur) << c.lignes << " at " << c.haut;
  }
  // The frame counts: 26 teachers under a dialog at the top of a main
  // window 768 pixels high fit as a client area (26 x 25 + 100 = 750), not
  // as a window with its 37-pixel title band: cut to two thirds.
  m.HauteurFixe = 100;
  m.HauteurLigne = 24;
  m.HauteurPrincipale = 768;
  m.HautFiche = 0;
  m.NombreLignes = 26;
  EXPECT_EQ(HauteurClientSelection(m), 750);
  m.HauteurCadre = 37;
  EXPECT_EQ(HauteurClientSelection(m), 512);
}

TEST_F(SupSelection, WidthAndPlace) {
  Integer plus = 0;
  EXPECT_EQ(LargeurColonnesSelection({140}, false, false, plus), 141);
  EXPECT_EQ(plus, 0);
  EXPECT_EQ(LargeurColonnesSelection({140}, true, false, plus), 200);
  EXPECT_EQ(plus, 59);
  EXPECT_EQ(LargeurColonnesSelection({140}, true, true, plus), 141);
  const TRect principale(0, 0, 1000, 800);
  // Beside a control: 12 pixels higher, at its right edge.
  EXPECT_EQ(HautSelection(TRect(100, 200, 300, 220), principale), 188);
  EXPECT_EQ(GaucheSelection(TRect(100, 200, 300, 220), principale, 200), 300);
  // Past the right edge: left of the control; over the main window itself:
  // its top, 50 pixels from its left.
  EXPECT_EQ(GaucheSelection(TRect(700, 200, 900, 220), principale, 200), 500);
  EXPECT_EQ(HautSelection(principale, principale), 0);
  EXPECT_EQ(GaucheSelection(principale, principale, 200), 50);
  EXPECT_EQ(HautSelection(TRect(100, 790, 300, 820), principale), 266);
}

}  // namespace sup_selection_test
