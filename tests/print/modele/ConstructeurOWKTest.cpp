// The rows of the timetable written as a list: no page for an empty list,
// each resource on pages of its own counted from 1, a heading and its
// first entry on one page, a page beginning inside a heading repeating it
// as a continuation without its total, the component row of every group,
// and the resources each run of a mailing prints.
#include "print/modele/ConstructeurOWK.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"

namespace constructeur_owk_test {

class ConstructeurOWKTest : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    ParametresUtilisateur()->ModifierCompterJoursFeries(true);
    martin = Nouvelle(GenreProfesseur, "Martin");
    bernard = Nouvelle(GenreProfesseur, "Bernard");
    options.Semaines = Semaines(1, 52);
    options.RenduCours.Salle.Actif = false;
    options.RenduCours.Enseignant.Actif = false;
    options.RenduCours.Diplome.Actif = false;
  }
  Cardinal Nouvelle(TGenreRessource genre, const std::string& nom) {
    const Cardinal r = Ressource(genre, nom);
    EXPECT_TRUE(CreerRelation(r, r));
    return r;
  }
  Cardinal Placer(Cardinal matiere, const TypeDomaineHebdomadaire& s, std::vector<Cardinal> ressources) {
    EXPECT_TRUE(CreerCours(matiere, 2, 0, false, s, s));
    const Cardinal c = CoursCourant();
    FixerEtat(c, EC_Place, 0);
    for (Cardinal r : ressources) EXPECT_TRUE(AjouterRessourceAuCours(c, r, s));
    return c;
  }
  // The rows' kinds: '.' blank, 'T' heading, 't' heading inside a composite
  // list, 'E' entry, 'R' resource row, 'C' component.
  static std::string Genres(const TConstructeurImpressionOWK& b) {
    std::string s;
    for (Cardinal n = 1; n <= b.NombreLignes(); ++n) s += ".TtERC"[b[n].GenreLigne];
    return s;
  }
  Cardinal martin = 0, bernard = 0;
  TOptionsOWK options;
};

TEST_F(ConstructeurOWKTest, AnEmptyListAddsNoPageAndEachResourceRestartsItsPages) {
  // Martin: subject 2 in weeks 1 and 3 (two entries), subject 3 in week 5.
  Placer(2, Semaines(1, 1) + Semaines(3, 3), {martin});
  Placer(3, Semaines(5, 5), {martin});
  Placer(2, Semaines(2, 2), {bernard});
  const Cardinal seul = Nouvelle(GenreProfesseur, "Seul");
  TConstructeurImpressionOWK b(TGenreImpCours::Enseignants, options);
  b.Initialiser();
  b.Construire(TGenreConstruction::Simple, {seul}, 6);
  EXPECT_EQ(b.NombreLignes(), 0u);
  b.Construire(TGenreConstruction::Simple, {martin, seul, bernard}, 6);
  // Martin: heading, blank, two entries; heading, blank, entry (one row too
  // many for the page: the second heading and its entry go together to the
  // next); Bernard from a new page.
  EXPECT_EQ(Genres(b), "T.EE.." "T.E..." "T.E...");
  EXPECT_EQ(b[1].TexteEnTete, b[3].TexteMatiere);
  EXPECT_EQ(b[1].TexteHoraire, " (SupConstDurée2 : 2h00)");
  EXPECT_EQ(b[3].TexteHoraire.substr(0, 11), "SupConstDe ");
  EXPECT_EQ(b[3].JourLigne, 1);
  const struct {
    Cardinal Ligne, Ressource, Page;
  } cas[] = {{1, martin, 1}, {4, martin, 1}, {7, martin, 2}, {9, martin, 2}, {13, bernard, 1}, {15, bernard, 1}};
  for (const auto& k : cas) {
    EXPECT_EQ(b[k.Ligne].RessourceLigne, k.Ressource) << k.Ligne;
    EXPECT_EQ(b[k.Ligne].PageRessource, k.Page) << k.Ligne;
  }
  EXPECT_EQ(b.NombrePagesRessource(martin, 1), 2u);
  EXPECT_EQ(b.NombrePagesRessource(bernard, 1), 1u);
}

TEST_F(ConstructeurOWKTest, APageBeginningInsideAHeadingRepeatsItAsAContinuation) {
  options.AvecParSeanceEnseignement = true;  // one entry per week
  Placer(2, Semaines(1, 6), {martin});
  TConstructeurImpressionOWK b(TGenreImpCours::Enseignants, options);
  b.Initialiser();
  b.Construire(TGenreConstruction::Simple, {martin}, 5);
  EXPECT_EQ(Genres(b), "T.EEE" "T.EEE");
  EXPECT_EQ(b[1].TexteHoraire, " (SupConstDurée2 : 6h00)");
  EXPECT_EQ(b[6].TexteEnTete, b[1].TexteEnTete + " - (SupImpressionSuite)");
  EXPECT_EQ(b[6].TexteHoraire, "");
  EXPECT_EQ(b[6].PageRessource, 2u);
  // By dates: one heading per week, which goes with its entry to the next
  // page when both do not fit.
  options.TriCours = 1;
  b.Initialiser();
  b.Construire(TGenreConstruction::Simple, {martin}, 5);
  EXPECT_EQ(Genres(b).substr(0, 10), "T.E..T.E..");
  EXPECT_EQ(b[1].TexteEnTete.substr(0, 24), "SupImpCoursDeRessourceLe");
}

TEST_F(ConstructeurOWKTest, EveryGroupGetsItsComponentRow) {
  const Cardinal g1 = Nouvelle(GenreGroupe, "G1");
  const Cardinal g2 = Nouvelle(GenreGroupe, "G2");
  const Cardinal c1 = Nouvelle(GenreClasse, "C1");
  const Cardinal c2 = Nouvelle(GenreClasse, "C2");
  ASSERT_TRUE(CreerRelation(g1, c1));
  ASSERT_TRUE(CreerRelation(g2, c1));
  ASSERT_TRUE(CreerRelation(g2, c2));
  Placer(2, Semaines(1, 1), {g1});
  Placer(2, Semaines(2, 2), {g2});
  options.AvecOWKDetailComposante = true;
  TConstructeurImpressionOWK b(TGenreImpCours::Regroupements, options);
  b.Initialiser();
  b.Construire(TGenreConstruction::Simple, {g1, g2}, 6);
  // A group stands for its member classes too: a composite list, each
  // carrier under its own heading.
  EXPECT_EQ(Genres(b), "CTt.E." "CTt.E.");
  EXPECT_EQ(b[1].TexteEnTete, "SupConstComposante1 : C1");
  EXPECT_EQ(b[7].TexteEnTete, "SupConstComposantes1 : C1, C2");
  EXPECT_EQ(b[7].RessourceLigne, g2);
  EXPECT_EQ(b[7].PageRessource, 1u);
  // Groups are not printed in the printed part of a mailing.
  options.Email.Mode = ModeMailEtImprimer;
  b.Initialiser();
  b.Construire(TGenreConstruction::PartieImprimee, {g1, g2}, 6);
  EXPECT_EQ(b.NombreLignes(), 0u);
}

TEST_F(ConstructeurOWKTest, WhatEachRunOfAMailingHolds) {
  Placer(2, Semaines(1, 1), {martin});
  Placer(2, Semaines(1, 1), {bernard});
  ASSERT_TRUE(XiLire(Ressources(), martin));
  EcrireChaineCourte(Ressources()->EMail, 50, "martin@example.org");
  ASSERT_TRUE(UniteRessources.Modifier());
  options.Email.DefinirGenresChoisis(BitDestinataire(DestinataireProfesseur));
  TConstructeurImpressionOWK b(TGenreImpCours::Enseignants, options);
  auto imprimes = [&](TGenreConstruction run) {
    b.Initialiser();
    b.Construire(run, {bernard, martin}, 4);
    std::vector<Cardinal> r;
    for (Cardinal n = 1; n <= b.NombreLignes(); ++n)
      if (b[n].GenreLigne == 1) r.push_back(b[n].RessourceLigne);
    return r;
  };
  options.Email.Mode = ModeMailOuImprimer;
  EXPECT_EQ(imprimes(TGenreConstruction::Courriel), (std::vector<Cardinal>{martin}));
  ASSERT_NE(b.PagesParRessource.Objet(martin), nullptr);
  EXPECT_EQ(*b.PagesParRessource.Objet(martin), (std::vector<Cardinal>{1}));
  EXPECT_EQ(imprimes(TGenreConstruction::PartieImprimee), (std::vector<Cardinal>{bernard}));
  options.Email.Mode = ModeMailSeul;
  EXPECT_TRUE(imprimes(TGenreConstruction::PartieImprimee).empty());
  options.Email.Mode = ModeMailEtImprimer;
  EXPECT_EQ(imprimes(TGenreConstruction::PartieImprimee), (std::vector<Cardinal>{bernard, martin}));
  EXPECT_EQ(imprimes(TGenreConstruction::Simple), (std::vector<Cardinal>{bernard, martin}));
}

TEST_F(ConstructeurOWKTest, ADiplomasPrintedCopiesNameTheirRecipients) {
  const Cardinal classe = Nouvelle(GenreClasse, "C1");
  Placer(2, Semaines(1, 1), {classe});
  ASSERT_TRUE(XiLire(Ressources(), martin));
  EcrireChaineCourte(Ressources()->EMail, 50, "martin@example.org");
  ASSERT_TRUE(UniteRessources.Modifier());
  auto profs = std::make_unique<TTableauIndices>();
  profs->Ajouter(bernard);
  profs->Ajouter(martin);
  options.Email.ProfesseursParRessource.Definir(classe, std::move(profs));
  options.Email.DefinirGenresChoisis(BitDestinataire(DestinataireProfesseur));
  options.Email.TexteImpression = true;
  TConstructeurImpressionOWK b(TGenreImpCours::Diplomes, options);
  auto copies = [&] {
    b.Initialiser();
    b.Construire(TGenreConstruction::PartieImprimee, {classe}, 4);
    std::vector<Cardinal> r;
    for (Cardinal n = 1; n <= b.NombreLignes(); ++n)
      if (b[n].GenreLigne == 1) r.push_back(b[n].DestinataireEnseignant);
    return r;
  };
  options.Email.Mode = ModeMailOuImprimer;  // Bernard has no address
  EXPECT_EQ(copies(), (std::vector<Cardinal>{bernard}));
  options.Email.Mode = ModeMailEtImprimer;
  EXPECT_EQ(copies(), (std::vector<Cardinal>{bernard, martin}));
  options.Email.TexteImpression = false;  // copies naming nobody
  EXPECT_EQ(copies(), (std::vector<Cardinal>{0, 0}));
}

}  // namespace constructeur_owk_test
