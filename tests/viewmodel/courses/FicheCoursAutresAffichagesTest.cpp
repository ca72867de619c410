// The resource lists of the other displays kept in step with the course
// card: a selection tied to the card stays, else the card's first fitting
// entry of the list's kinds replaces it, else it is cleared.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/CommandesVisibilite.h"
#include "viewmodel/courses/FicheCoursAutresAffichages.h"
#include "viewmodel/lists/EtatListes.h"

namespace fichecoursautresaffichagestest {

// A card of one course (weeks 1 to 10) with the teacher P, the class K, the
// TD part T of the class C and the room S. The group G holds C; U is a part
// of K, V a part of C linked to T; Q, C2 (no part on the card), S2 and G2
// (holding nothing of the card) are off the card.
class ListesEnPhaseAvecLaFiche : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    p_ = Ressource(GenreProfesseur, "P");
    q_ = Ressource(GenreProfesseur, "Q");
    c_ = Ressource(GenreClasse, "C");
    k_ = Ressource(GenreClasse, "K");
    c2_ = Ressource(GenreClasse, "C2");
    t_ = Ressource(GenrePartieTD, "T", 1, 1);
    v_ = Ressource(GenrePartieTD, "V", 1, 1);
    u_ = Ressource(GenrePartieOption, "U", 1, 2);
    g_ = Ressource(GenreGroupe, "G");
    g2_ = Ressource(GenreGroupe, "G2");
    s_ = Ressource(GenreSalle, "S");
    s2_ = Ressource(GenreSalle, "S2");
    ASSERT_TRUE(CreerRelation(g_, c_));
    ASSERT_TRUE(CreerRelation(g2_, c2_));
    hooks_.Keep(ServicesRelations);
    const Cardinal c = c_, k = k_;
    ServicesRelations.ClasseDePartition = [c, k](Integer partition) { return partition == 1 ? c : partition == 2 ? k : 0u; };
    const Cardinal t = t_, v = v_;
    ServicesRelations.ExisteLienPartie = [t, v](Cardinal a, Cardinal b) {
      return (a == t && b == v) || (a == v && b == t);
    };
    ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 52));
    const Cardinal cours = Cours(Semaines(1, 10));
    for (Cardinal r : {p_, k_, t_, s_}) ASSERT_TRUE(AjouterRessourceAuCours(cours, r, Semaines(1, 10)));
    fiche_ = AllouerDonneesFicheCours();
    InitialiserFicheCours(Semaines(1, 52), *fiche_);
    ChargerCoursDansFiche(cours, true, false, {}, *fiche_);
    ReinitialiserEtatListes();
    AffichageGrilleActif = true;
    TypeListeCourante = TypeListeCours;
  }
  void TearDown() override {
    ReinitialiserEtatListes();
    fiche_.reset();
    ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 52));
    BaseDeCours::TearDown();
  }
  static void Selectionner(Integer type, Cardinal ressource) {
    TypeInfosListe& i = InfosListes[std::size_t(type)];
    i.ElementCourant = ressource;
    TableIndVider(i.SelectionAffichee);
    if (ressource != 0) TableIndAjouter(ressource, i.SelectionAffichee);
  }
  static Cardinal Selection(Integer type) { return InfosListes[std::size_t(type)].ElementCourant; }


 public:  // named by the table of cases
  Cardinal p_ = 0, q_ = 0, c_ = 0, k_ = 0, c2_ = 0, t_ = 0, v_ = 0, u_ = 0, g_ = 0, g2_ = 0, s_ = 0, s2_ = 0;
  std::unique_ptr<DonneesFicheCours> fiche_;
};

TEST_F(ListesEnPhaseAvecLaFiche, GardeRemplaceOuVideChaqueListe) {
  enum Coupe { Aucune, Parties, Classes, Groupes };
  struct Cas {
    const char* nom;
    Integer type;
    Cardinal ListesEnPhaseAvecLaFiche::*selection;
    Coupe coupe;
    Cardinal ListesEnPhaseAvecLaFiche::*attendue;  // nullptr: cleared
  };
  using F = ListesEnPhaseAvecLaFiche;
  const Cas cas[] = {
      {"teacher on the card", TypeListeProfesseurs, &F::p_, Aucune, &F::p_},
      {"teacher off the card", TypeListeProfesseurs, &F::q_, Aucune, &F::p_},
      {"class on the card", TypeListeClasses, &F::k_, Aucune, &F::k_},
      {"class by its part", TypeListeClasses, &F::c_, Aucune, &F::c_},
      {"class by its part, switched off", TypeListeClasses, &F::c_, Classes, &F::k_},
      {"class with nothing on the card", TypeListeClasses, &F::c2_, Aucune, &F::k_},
      {"part on the card", TypeListeClasses, &F::t_, Parties, &F::t_},
      {"part by its class", TypeListeClasses, &F::u_, Aucune, &F::u_},
      {"part by its class, switched off", TypeListeClasses, &F::u_, Parties, &F::k_},
      {"part by a part link", TypeListeClasses, &F::v_, Aucune, &F::v_},
      {"part by a part link, switched off", TypeListeClasses, &F::v_, Parties, &F::k_},
      {"group by a member's part", TypeListeGroupes, &F::g_, Aucune, &F::g_},
      {"group by its members, switched off", TypeListeGroupes, &F::g_, Groupes, nullptr},
      {"group holding nothing of the card", TypeListeGroupes, &F::g2_, Aucune, nullptr},
      {"the part link switch leaves groups", TypeListeGroupes, &F::g_, Parties, &F::g_},
      {"room off the card", TypeListeSalles, &F::s2_, Aucune, &F::s_},
      {"no room selected", TypeListeSalles, nullptr, Aucune, &F::s_},
  };
  for (const Cas& x : cas) {
    ReinitialiserEtatListes();
    AffichageGrilleActif = true;
    TypeListeCourante = TypeListeCours;
    Selectionner(x.type, x.selection ? this->*x.selection : 0);
    TLiensFicheCoursCoupes coupes;
    coupes.PartiesParRattachement = x.coupe == Parties;
    coupes.ClassesParParties = x.coupe == Classes;
    coupes.GroupesParMembres = x.coupe == Groupes;
    DeselectionnerRessourcesHorsFiche(*fiche_, coupes);
    const Cardinal attendue = x.attendue ? this->*x.attendue : 0;
    EXPECT_EQ(Selection(x.type), attendue) << x.nom;
    const TypeInfosListe& i = InfosListes[std::size_t(x.type)];
    if (attendue == 0) {
      EXPECT_EQ(i.SelectionAffichee.NombreElements, 0u) << x.nom;
      EXPECT_EQ(i.Selection.NombreElements, 0u) << x.nom;
    }
  }
}

// Nothing moves unless a grid display is up and the card has courses, and
// the current list type is left alone.
TEST_F(ListesEnPhaseAvecLaFiche, SeulementAvecUnAffichageEtDesCours) {
  for (bool* affichage : {&AffichageGrilleActif, &AffichagePlanningActif, &AffichagePlanningHebdomadaireActif}) {
    ReinitialiserEtatListes();
    *affichage = true;
    TypeListeCourante = TypeListeCours;
    Selectionner(TypeListeProfesseurs, q_);
    DeselectionnerRessourcesHorsFiche(*fiche_);
    EXPECT_EQ(Selection(TypeListeProfesseurs), p_);
  }
  ReinitialiserEtatListes();
  TypeListeCourante = TypeListeCours;
  Selectionner(TypeListeProfesseurs, q_);
  DeselectionnerRessourcesHorsFiche(*fiche_);  // no display up
  EXPECT_EQ(Selection(TypeListeProfesseurs), q_);

  AffichageGrilleActif = true;
  TypeListeCourante = TypeListeProfesseurs;
  DeselectionnerRessourcesHorsFiche(*fiche_);
  EXPECT_EQ(Selection(TypeListeProfesseurs), q_);

  TypeListeCourante = TypeListeCours;
  auto vide = AllouerDonneesFicheCours();
  InitialiserFicheCours(Semaines(1, 52), *vide);
  DeselectionnerRessourcesHorsFiche(*vide);
  EXPECT_EQ(Selection(TypeListeProfesseurs), q_);
}

// The card's entries must meet the user's weeks; outside the courses list a
// replacing entry must be extracted in its list.
TEST_F(ListesEnPhaseAvecLaFiche, LesSemainesDeLUtilisateurEtLExtraction) {
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(20, 30));
  Selectionner(TypeListeProfesseurs, p_);
  DeselectionnerRessourcesHorsFiche(*fiche_);
  EXPECT_EQ(Selection(TypeListeProfesseurs), 0u);
  EXPECT_FALSE(RessourceVisibleDansFiche(*fiche_));

  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(5, 30));
  EXPECT_TRUE(RessourceVisibleDansFiche(*fiche_));
  TypeListeCourante = TypeListeGroupes;  // nothing of the card is extracted
  Selectionner(TypeListeProfesseurs, q_);
  DeselectionnerRessourcesHorsFiche(*fiche_);
  EXPECT_EQ(Selection(TypeListeProfesseurs), 0u);
  // The group list shows no entry of the card: the first entry of another kind answers.
  EXPECT_TRUE(RessourceVisibleDansFiche(*fiche_));
}

}  // namespace fichecoursautresaffichagestest
