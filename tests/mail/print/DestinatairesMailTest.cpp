// The recipients of the course card's alert and of the students of classes
// and groupings: each person once, greyed entries, groupings and rooms
// leaving nobody, the students only when the establishment manages them.
#include "mail/print/DestinatairesMail.h"

#include <gtest/gtest.h>

#include <memory>

#include "BaseMailEssai.h"

namespace destinataires_mail_test {

class DestinatairesMail : public ::testing::Test {
 protected:
  void SetUp() override {
    base.hooks.Replace(ServicesAppartenances.GestionParEleves, [this] { return gerer; });
    prof = base.Ressource(GenreProfesseur, "Dupont", "Jean", "jean@lycee.invalid");
    autre = base.Ressource(GenreProfesseur, "Martin", "Anne", "");
    a = base.Ressource(GenreClasse, "6A");
    b = base.Ressource(GenreClasse, "6B");
    salle = base.Ressource(GenreSalle, "B12");
    lea = base.Eleve("Leroy", "Léa", "lea@lycee.invalid");
    tom = base.Eleve("Petit", "Tom", "");
    EXPECT_TRUE(AjouterRelationRessourceEleve(a, lea));
    EXPECT_TRUE(AjouterRelationRessourceEleve(a, tom));
    EXPECT_TRUE(AjouterRelationRessourceEleve(b, lea));
  }
  void Entree(Byte rubrique, Cardinal ressource, bool grise = false) {
    auto e = std::make_unique<EntreeFicheCours>();
    e->Rubrique = rubrique;
    e->Ressource = ressource;
    e->HorsSemaines = grise;
    fiche.Entrees.push_back(std::move(e));
  }
  basemail::BaseMailEssai base;
  bool gerer = true;
  Cardinal prof = 0, autre = 0, a = 0, b = 0, salle = 0, lea = 0, tom = 0;
  DonneesFicheCours fiche;
  TListeDestinataireMail profs{DestinatairesProfesseurs}, eleves{DestinatairesEleves};
};

TEST_F(DestinatairesMail, TheCourseCardsPeople) {
  for (Byte r = 0; r < NombreRubriquesFiche; ++r) Entree(r, 0);  // the headings' empty entries
  Entree(RF_Professeurs, prof);
  Entree(RF_Professeurs, autre, true);  // out of the card's weeks
  Entree(RF_Classes, a);
  Entree(RF_Classes, b);
  Entree(RF_Salles, salle);
  profs.Ajouter(autre);  // emptied first
  RemplirDestinatairesCours(fiche, profs, eleves);
  ASSERT_EQ(profs.Nombre(), 1);
  EXPECT_EQ(profs.Element(1), prof);
  ASSERT_EQ(eleves.Nombre(), 2);  // Léa of both classes once
  EXPECT_EQ(eleves.NombreAvecAdresse(), 1);
  EXPECT_TRUE(AlerteActivable(profs, eleves));
  EXPECT_TRUE(DestinataireValideDisponible(profs, eleves));
  EXPECT_EQ(TEnvoiMail::Destinataires(&profs, &eleves),
            (std::vector<std::string>{"\"Leroy Léa\" <lea@lycee.invalid>", "\"Dupont Jean\" <jean@lycee.invalid>"}));
  // Students not managed: the classes add nobody.
  gerer = false;
  RemplirDestinatairesCours(fiche, profs, eleves);
  EXPECT_EQ(eleves.Nombre(), 0);
  EXPECT_TRUE(AlerteActivable(profs, eleves));
  profs.Vider();
  EXPECT_FALSE(AlerteActivable(profs, eleves));
  EXPECT_FALSE(DestinataireValideDisponible(profs, eleves));
}

TEST_F(DestinatairesMail, StudentsOfClassesOnce) {
  for (Cardinal r : {a, b, salle, prof}) AjouterElevesDeRessource(r, eleves);
  EXPECT_EQ(eleves.Nombre(), 2);
  AjouterElevesDeRegroupement(b, eleves);  // a class given for a grouping
  EXPECT_EQ(eleves.Nombre(), 2);
  // The students list's filters: Léa shown and marked, Tom shown only.
  for (auto [e, marque] : {std::pair{lea, Byte(1)}, std::pair{tom, Byte(0)}}) {
    XiLire(Eleves(), e);
    Eleves()->Visible = 1;
    Eleves()->Marque = marque;
    ASSERT_TRUE(UniteEleves.Modifier());
  }
  TListeDestinataireMail extraits(DestinatairesEleves), tous(DestinatairesEleves), visibles(DestinatairesEleves);
  AjouterElevesDeLaListe(1, extraits);
  AjouterElevesDeLaListe(2, tous);
  EXPECT_EQ(extraits.Nombre(), 1);
  EXPECT_EQ(extraits.Element(1), lea);
  EXPECT_EQ(tous.Nombre(), 2);
  XiLire(Eleves(), tom);
  Eleves()->Visible = 0;
  ASSERT_TRUE(UniteEleves.Modifier());
  AjouterElevesDeRessource(a, visibles, true);
  EXPECT_EQ(visibles.Nombre(), 1);
}

TEST_F(DestinatairesMail, SourceDescriptions) {
  base.hooks.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
  TCompteursSource c;
  c.Regroupements = 2;
  c.Diplomes = 1;
  c.TD = 3;
  EXPECT_EQ(DescriptionSource(c, 4, true),
            "2 SupConstRegroupements, 1 SupConstDiplome1, 3 SupConstTd2 (4 SupConstEtudiants)");
  EXPECT_EQ(DescriptionSource(c, 1, false), " 1 SupConstEtudiant");  // the parts not shown
  EXPECT_EQ(DescriptionSource(TCompteursSource{}, 0, true), " EcrEnvoiMailAucunEtudiant");
  EXPECT_EQ(c.Total(true, false), 2);
  EXPECT_EQ(c.Total(false, false), 1);
  EXPECT_EQ(c.Total(false, true), 6);
}

// The e-mail window's sources read through the lists' relations: the
// selection (relation numbers), the extracted relations and all the listed
// ones, for the teachers', the classes' and the groups' lists, with their
// counters. Class 6A and teacher Martin are listed but not extracted.
TEST_F(DestinatairesMail, SourcesReadThroughTheListsRelations) {
  for (Cardinal e : {lea, tom}) {
    XiLire(Eleves(), e);
    Eleves()->Visible = 1;
    ASSERT_TRUE(UniteEleves.Modifier());
  }
  const Cardinal groupe = base.Ressource(GenreGroupe, "G1");
  // A TD part listed under 6A (not extracted), with a student of its own.
  const Cardinal td = base.Ressource(GenrePartieTD, "TD1");
  const Cardinal sam = base.Eleve("Roux", "Sam", "");
  XiLire(Eleves(), sam);
  Eleves()->Visible = 1;
  ASSERT_TRUE(UniteEleves.Modifier());
  ASSERT_TRUE(AjouterRelationRessourceEleve(td, sam));
  auto relation = [](Cardinal r1, Cardinal r2) {
    EXPECT_TRUE(CreerRelation(r1, r2));
    return XiNumeroCourant(RelationsRessources());
  };
  const Cardinal relProf = relation(prof, prof), relAutre = relation(autre, autre);
  const Cardinal relA = relation(a, a), relB = relation(b, b);
  relation(groupe, groupe);
  relation(groupe, b);
  relation(a, td);
  for (Cardinal r : {relAutre, relA}) {
    ASSERT_TRUE(XiLire(RelationsRessources(), r));
    RelationsRessources()->Extraction = 0;
    ASSERT_TRUE(XiModifier(RelationsRessources()));
  }
  XiLire(RelationsRessources(), relProf);  // the position the walks keep
  auto personnes = [](Byte genre, Integer source, const std::vector<Cardinal>& selection) {
    TListeDestinataireMail l(genre == GenreProfesseur ? DestinatairesProfesseurs : DestinatairesEleves);
    AjouterDestinatairesDeListe(genre, source, selection, l);
    std::vector<Cardinal> v;
    for (Integer i = 1; i <= l.Nombre(); ++i) v.push_back(l.Element(i));
    return v;
  };
  using V = std::vector<Cardinal>;
  struct Cas {
    Byte genre;
    Integer source;
    V selection, attendus;
  };
  const Cas cas[] = {
      {GenreProfesseur, 0, {relAutre, relA}, {autre}},  // a class's relation adds no teacher
      {GenreProfesseur, 1, {}, {prof}},
      {GenreProfesseur, 2, {}, {prof, autre}},
      {GenreClasse, 0, {relA}, {lea, tom}},
      {GenreClasse, 1, {}, {lea}},
      {GenreClasse, 2, {}, {lea, tom, sam}},  // the listed part too
      {GenreGroupe, 2, {}, {lea}},  // the group's member 6B
  };
  for (const Cas& c : cas)
    EXPECT_EQ(personnes(c.genre, c.source, c.selection), c.attendus) << int(c.genre) << " " << c.source;
  EXPECT_EQ(XiNumeroCourant(RelationsRessources()), relProf);
  // The counters: the selection by its relations' kinds, the others by the
  // list's relations of each kind.
  const TCompteursSource selection = CompterSource(GenreClasse, 0, {relA, relB, relProf});
  EXPECT_EQ(selection.Diplomes, 2);
  EXPECT_EQ(selection.Regroupements + selection.TD + selection.Options, 0);
  EXPECT_EQ(CompterSource(GenreClasse, 1, {}).Diplomes, 1);
  EXPECT_EQ(CompterSource(GenreClasse, 2, {}).Diplomes, 2);
  EXPECT_EQ(CompterSource(GenreClasse, 2, {}).TD, 1);
  EXPECT_EQ(CompterSource(GenreClasse, 1, {}).TD, 0);
  const TCompteursSource groupes = CompterSource(GenreGroupe, 2, {});
  EXPECT_EQ(groupes.Regroupements, 1);
}

}  // namespace destinataires_mail_test
