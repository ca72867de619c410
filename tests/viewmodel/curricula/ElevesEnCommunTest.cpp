// The parts that share students without a link: the pairs found and their
// headings, the membership and link edits with the states they give, the
// validation gate, what the validation changes (dumps of the memberships,
// part links, groups and course links diffed), the report and the links
// computed from the students.
#include "viewmodel/curricula/ElevesEnCommun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CompositionGroupes.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"

namespace elevesencommuntest {

using TDump = std::set<std::string>;

// Class A (its links follow its students): partition P with A1 (s1, s2)
// and A2 (s3), partition Q with B1 (s1, s3), partition R with C1 (s1).
// Class B: partition X with X1 (s1). Students of A: s1, s2, s3; of B: s1.
class ElevesEnCommun : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string& titre, Integer) {
      messages.push_back(texte + "|" + titre);
      return ID_OK;
    });
    hooks_.Keep(ServicesElevesEnCommun);
    hooks_.Keep(ServicesAppartenances);
    hooks_.Keep(ServicesLiensEleves);
    ServicesAppartenances.LienSelonAutresClasses = [this] { return autresClasses; };
    ServicesAppartenances.GestionParEleves = [] { return true; };
    classeA = Classe("1A");
    ASSERT_TRUE(XiLire(Ressources(), classeA));
    Ressources()->DefinirLiensSelonEleves(1);
    XiModifier(Ressources());
    classeB = Classe("1B");
    a1 = Partie(classeA, "P", "A1");
    a2 = Partie(classeA, "P", "A2");
    b1 = Partie(classeA, "Q", "B1");
    c1 = Partie(classeA, "R", "C1");
    x1 = Partie(classeB, "X", "X1");
    for (const char* n : {"s1", "s2", "s3"}) {
      ASSERT_TRUE(CreerEleve(n, "", 0));
      eleves.push_back(UniteEleves.Courant());
      ASSERT_TRUE(AjouterRelationRessourceEleve(classeA, eleves.back()));
    }
    ASSERT_TRUE(AjouterRelationRessourceEleve(classeB, eleves[0]));
    Membres(a1, {0, 1});
    Membres(a2, {2});
    Membres(b1, {0, 2});
    Membres(c1, {0});
    Membres(x1, {0});
  }
  static Cardinal Classe(const std::string& nom) {
    EXPECT_TRUE(CreerRessource(GenreClasse, nom, nom, 0, false, 0, "")) << nom;
    return UniteRessources.Courant();
  }
  static Cardinal Partie(Cardinal classe, const std::string& partition, const std::string& nom) {
    Cardinal p = NumeroPartitionParClasseEtNom(classe, partition);
    if (p == 0) {
      EXPECT_TRUE(CreerPartition(partition, classe));
      p = NumeroPartitionParClasseEtNom(classe, partition);
    }
    EXPECT_TRUE(CreerRessource(GenrePartieTD, nom, nom, 0, false, Integer(p), "")) << nom;
    return UniteRessources.Courant();
  }
  void Membres(Cardinal partie, std::initializer_list<int> rangs) {
    for (int r : rangs) ASSERT_TRUE(AjouterRelationRessourceEleve(partie, eleves[std::size_t(r)]));
  }
  static std::string Nom(Cardinal r) {
    return UniteRessources.SurNumero(r, std::string(), [] { return LireChaineCourte(Ressources()->Nom, 30); });
  }

  // A pair by its two parts (0 when not found).
  Cardinal PaireDe(Cardinal p1, Cardinal p2) {
    for (Cardinal n : LignesPairesElevesEnCommun()) {
      XiLire(PairesDeParties, n);
      if (PairesDeParties->Partie1 == p1 && PairesDeParties->Partie2 == p2) return n;
    }
    return 0;
  }
  Byte Etat(Cardinal paire) {
    XiLire(PairesDeParties, paire);
    return PairesDeParties->Etat;
  }
  // "classe: partie1-partie2 etat", "== classe" for a heading.
  std::vector<std::string> Lignes() {
    std::vector<std::string> l;
    for (Cardinal n : LignesPairesElevesEnCommun()) {
      XiLire(PairesDeParties, n);
      const TFichePaireDeParties p = *PairesDeParties;
      const std::string classe = p.Classe ? Nom(p.Classe) : "*";
      l.push_back(EstEnTetePaire(n) ? "== " + classe
                                    : classe + ": " + Nom(p.Partie1) + "-" + Nom(p.Partie2) + " " +
                                          std::to_string(p.Etat));
    }
    return l;
  }
  // The record of a student in a pair.
  Cardinal EleveDe(Cardinal paire, int rang) {
    for (Cardinal e : ElevesDeLaPaire(paire)) {
      XiLire(ElevesDesPaires, e);
      if (ElevesDesPaires->Eleve == eleves[std::size_t(rang)]) return e;
    }
    return 0;
  }
  std::string Appartenances(Cardinal paire) {
    std::string t;
    for (Cardinal e : ElevesDeLaPaire(paire)) {
      XiLire(ElevesDesPaires, e);
      t += NomEleve(ElevesDesPaires->Eleve) + ":" + std::to_string(ElevesDesPaires->Appartenance) + "/" +
           std::to_string(ElevesDesPaires->AppartenanceModifiee) + " ";
    }
    return t;
  }
  // What the validation may change, one line an element.
  TDump Dump() {
    TDump d;
    const std::vector<Cardinal> tout = {classeA, classeB, a1, a2, b1, c1, x1, groupe};
    for (Cardinal r : tout) {
      for (Cardinal s : eleves)
        if (EleveEstDansClasse(s, r) || EleveEstDansPartie(s, r)) d.insert("eleve " + NomEleve(s) + " " + Nom(r));
      for (Cardinal o : tout) {
        bool obligatoire = false;
        if (r < o && LienPartieObligatoire(r, o, obligatoire))
          d.insert("lien " + Nom(r) + "-" + Nom(o) + (obligatoire ? " eleves" : ""));
      }
      for (Cardinal c : cours)
        if (RessourceLieeAuCours(r, c, Semaines(1, 52), false)) d.insert("cours " + std::to_string(c) + " " + Nom(r));
    }
    for (Cardinal c : cours) d.insert("etat " + std::to_string(c) + " " + std::to_string(Fiche(c).Etat));
    if (groupe != 0) {
      TEnsembleNumeros g;
      for (Cardinal r : {a2, b1}) {
        TableIndVider(g);
        ServicesAppartenances.GroupesDeRessource(r, g);
        if (TableIndContient(g, groupe)) d.insert("groupe " + Nom(r));
      }
    }
    return d;
  }
  static std::vector<std::string> Moins(const TDump& a, const TDump& b) {
    std::vector<std::string> r;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(r));
    return r;
  }
  bool Chercher(bool activation = false) {
    return ChercherPartiesElevesEnCommun(TEnsembleNumeros({classeA, classeB}), activation);
  }
  void TearDown() override {
    LibererTablesElevesEnCommun();
    BaseDeCours::TearDown();
  }

  bool autresClasses = false;
  Cardinal classeA = 0, classeB = 0, a1 = 0, a2 = 0, b1 = 0, c1 = 0, x1 = 0, groupe = 0;
  std::vector<Cardinal> eleves, cours;
  std::vector<std::string> messages;
};

TEST_F(ElevesEnCommun, PairesEtEntetes) {
  ASSERT_TRUE(Chercher());
  // Class B's links do not follow its students (and it has one part only).
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"== 1A", "1A: A1-B1 1", "1A: A1-C1 1", "1A: A2-B1 1",
                                                "1A: B1-C1 1"}));
  EXPECT_EQ(Appartenances(PaireDe(a1, b1)), "s3:1/1 s2:2/2 s1:3/3 ");  // by membership
  EXPECT_EQ(TitreElevesDeLaPaire(PaireDe(a1, b1)), "EcrPartieElevesEnCommunElevesConcernes : 1/3");

  // A linked pair is not offered; across classes the pairs come first,
  // under their own heading, and a class's heading is stored once.
  ASSERT_TRUE(CreerLienPartieEntreRessources(a1, c1, false));
  autresClasses = true;
  ASSERT_TRUE(Chercher());
  // (A class has no partition: its pairs come first; TD parts are met before classes.)
  EXPECT_EQ(Lignes(), (std::vector<std::string>{"== *", "*: 1A-1B 1", "*: A1-1B 1", "*: A1-X1 1", "*: B1-1B 1",
                                                "*: B1-X1 1", "*: C1-1B 1", "*: C1-X1 1", "*: X1-1A 1", "== 1A",
                                                "1A: A1-B1 1", "1A: A2-B1 1", "1A: B1-C1 1"}));

  // Nothing shared: no dialog, the tables freed, nothing to report.
  for (Cardinal r : {b1, c1, x1}) ASSERT_TRUE(SupprimerRelationRessourceEleveDe(GenrePartieTD, r, eleves[0], true));
  ASSERT_TRUE(SupprimerRelationRessourceEleveDe(GenrePartieTD, b1, eleves[2], true));
  ASSERT_TRUE(SupprimerRelationRessourceEleveDe(GenreClasse, classeB, eleves[0], true));
  bool dialogue = false;
  ServicesElevesEnCommun.Dialogue = [&dialogue](TBilanElevesEnCommun&) { return dialogue = true; };
  TBilanElevesEnCommun bilan;
  bilan.NbGroupesModifies = 4;
  EXPECT_FALSE(VerifierPartiesElevesEnCommun(TEnsembleNumeros({classeA}), true, bilan));
  EXPECT_FALSE(dialogue);
  EXPECT_EQ(PairesDeParties, nullptr);
  EXPECT_EQ(bilan.NbGroupesModifies, 0);
  EXPECT_FALSE(bilan.Annule);
}

TEST_F(ElevesEnCommun, BasculesEtValidationPossible) {
  ASSERT_TRUE(Chercher());
  const Cardinal ab = PaireDe(a1, b1), ac = PaireDe(a1, c1), a2b = PaireDe(a2, b1), bc = PaireDe(b1, c1);
  EXPECT_FALSE(ValidationElevesEnCommunPossible());
  // A student of one part only cannot be toggled.
  EXPECT_FALSE(BasculerAppartenanceEleve(EleveDe(ab, 1), true));
  // s1 unticked in A1 for A1-B1: also for A1-C1, whose first part is A1.
  ASSERT_TRUE(BasculerAppartenanceEleve(EleveDe(ab, 0), true));
  EXPECT_EQ(Appartenances(ab), "s3:1/1 s2:2/2 s1:3/1 ");
  EXPECT_EQ(Appartenances(ac), "s2:2/2 s1:3/1 ");
  EXPECT_EQ(Appartenances(bc), "s3:2/2 s1:3/3 ");  // A1 is not one of its parts
  EXPECT_EQ(Etat(ab), EtatPaireSansLien);
  EXPECT_EQ(Etat(ac), EtatPaireSansLien);
  EXPECT_EQ(TitreElevesDeLaPaire(ab), "EcrPartieElevesEnCommunElevesConcernes : 0/3");
  EXPECT_FALSE(ValidationElevesEnCommunPossible());
  // Ticked again: unsettled again.
  ASSERT_TRUE(BasculerAppartenanceEleve(EleveDe(ab, 0), true));
  EXPECT_EQ(Etat(ab), EtatPaireNonReglee);
  ASSERT_TRUE(BasculerAppartenanceEleve(EleveDe(ab, 0), true));

  // Links asked and given up: 0 -> 3 -> 0; 1 -> 2; unticking under a link 2 -> 3.
  const struct {
    Cardinal paire;
    Byte etat;
  } liens[] = {{ab, EtatPaireLiee}, {ab, EtatPaireSansLien}, {a2b, EtatPaireLieeAvecEleves},
               {bc, EtatPaireLieeAvecEleves}};
  for (const auto& l : liens) {
    ASSERT_TRUE(BasculerLienPaire(l.paire));
    EXPECT_EQ(Etat(l.paire), l.etat);
  }
  EXPECT_TRUE(ValidationElevesEnCommunPossible());
  ASSERT_TRUE(BasculerAppartenanceEleve(EleveDe(bc, 0), false));  // s1 out of C1
  EXPECT_EQ(Etat(bc), EtatPaireLiee);
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(BasculerLienPaire(LignesPairesElevesEnCommun()[0]));  // a heading
}

TEST_F(ElevesEnCommun, DeuxClassesNeSeLientNiNeSeDelientSansEleves) {
  autresClasses = true;
  ASSERT_TRUE(Chercher());
  const Cardinal classes = PaireDe(classeA, classeB);
  ASSERT_NE(classes, 0u);
  EXPECT_EQ(Etat(classes), EtatPaireNonReglee);
  ASSERT_TRUE(BasculerLienPaire(classes));  // shared: linked, 2
  ASSERT_TRUE(BasculerAppartenanceEleve(EleveDe(classes, 0), false));
  EXPECT_EQ(Etat(classes), EtatPaireLiee);
  EXPECT_FALSE(BasculerLienPaire(classes));  // 3 cannot be unlinked
  ASSERT_TRUE(BasculerAppartenanceEleve(EleveDe(classes, 0), false));
  ASSERT_TRUE(BasculerLienPaire(classes));  // 2 -> 1
  ASSERT_TRUE(BasculerAppartenanceEleve(EleveDe(classes, 0), false));
  EXPECT_EQ(Etat(classes), EtatPaireSansLien);
  EXPECT_FALSE(BasculerLienPaire(classes));  // 0 cannot be linked
  EXPECT_EQ(messages, (std::vector<std::string>(2, "EcrPartieElevesEnCommunLienImpossible|EcrAffLiensLienImpossible")));
}

TEST_F(ElevesEnCommun, LaValidationEtSesEffets) {
  // A group of A2 and B1; a course of both; a placed course of A2 that a
  // placed course of B1 overlaps in weeks 3 and 4; another of A2 that it
  // does not overlap.
  groupe = Ressource(GenreGroupe, "G");
  ASSERT_TRUE(CreerRelation(groupe, groupe));
  ASSERT_TRUE(AjouterComposanteAuGroupe(a2, groupe));
  ASSERT_TRUE(AjouterComposanteAuGroupe(b1, groupe));
  const Cardinal commun = Cours(Semaines(1, 4));
  ASSERT_TRUE(AjouterRessourceAuCours(commun, a2, Semaines(1, 4)));
  ASSERT_TRUE(AjouterRessourceAuCours(commun, b1, Semaines(1, 4)));
  const Cardinal chevauche = Cours(Semaines(1, 4)), autre = Cours(Semaines(1, 4)), deB1 = Cours(Semaines(3, 6));
  ASSERT_TRUE(AjouterRessourceAuCours(chevauche, a2, Semaines(1, 4)));
  ASSERT_TRUE(AjouterRessourceAuCours(autre, a2, Semaines(1, 4)));
  ASSERT_TRUE(AjouterRessourceAuCours(deB1, b1, Semaines(3, 6)));
  FixerEtat(chevauche, EC_Place, 10);
  FixerEtat(autre, EC_Place, 20);
  FixerEtat(deB1, EC_Place, 11);
  cours = {commun, chevauche, autre, deB1};

  ASSERT_TRUE(Chercher());
  const Cardinal ab = PaireDe(a1, b1), ac = PaireDe(a1, c1), a2b = PaireDe(a2, b1), bc = PaireDe(b1, c1);
  ASSERT_TRUE(BasculerAppartenanceEleve(EleveDe(ab, 0), true));  // s1 out of A1: A1-B1 and A1-C1 settled
  ASSERT_TRUE(BasculerLienPaire(ab));                             // and A1-B1 linked again (3)
  ASSERT_TRUE(BasculerLienPaire(a2b));                            // 2
  ASSERT_TRUE(BasculerAppartenanceEleve(EleveDe(bc, 0), false));  // s1 out of C1: B1-C1 settled (0)
  ASSERT_EQ(Etat(ac), EtatPaireSansLien);
  ASSERT_TRUE(ValidationElevesEnCommunPossible());

  const TDump avant = Dump();
  TBilanElevesEnCommun bilan;
  ValiderElevesEnCommun(bilan);
  const TDump apres = Dump();
  const std::string c = std::to_string(commun), k = std::to_string(chevauche);
  EXPECT_EQ(Moins(avant, apres), (std::vector<std::string>{"cours " + c + " A2", "cours " + c + " B1",
                                                           "eleve s1 A1", "eleve s1 C1", "etat " + k + " 2",
                                                           "groupe B1"}));
  EXPECT_EQ(Moins(apres, avant), (std::vector<std::string>{"etat " + k + " 3", "lien A1-B1", "lien A2-B1 eleves"}));
  EXPECT_EQ(bilan.NbGroupesModifies, 1);
  EXPECT_EQ(bilan.NbCoursModifies, 1);
  EXPECT_EQ(bilan.NbCoursDepositionnes, 1);
  EXPECT_EQ(bilan.Groupes, std::vector<Cardinal>{groupe});
  std::vector<Cardinal> touches = {commun, chevauche};
  std::sort(touches.begin(), touches.end());
  EXPECT_EQ(bilan.Cours, touches);

  // The report, and its option that extracts them.
  std::string texte, option;
  bool coche = true;
  ServicesElevesEnCommun.InformerAvecCase = [&](const std::string& t, const std::string& o, bool& c) {
    texte = t;
    option = o;
    c = coche;
  };
  SignalerConsequencesElevesEnCommun(bilan);
  EXPECT_EQ(texte, "SupAffEleveCoherenceAffectation\n\n    - 1 SupAffEleveNbCoursDepositionne\n"
                   "    - 1 SupAffEleveNbCoursModifie\n    - 1 SupAffEleveNbGroupeModifie\n");
  EXPECT_EQ(option, "SupAffEleveExtraireCoursEtGroupesConcernes");
  EXPECT_NE(Fiche(commun).Extrait, 0);
  EXPECT_NE(Fiche(chevauche).Extrait, 0);
}

// A course reached through a group holding the first part loses the group
// and the second part; a course of the first part at varying places that
// such a course of the second overlaps loses the first part instead of
// being unplaced.
TEST_F(ElevesEnCommun, LesCoursAtteintsParUnGroupeOuChevauchesEnPlacesVariables) {
  groupe = Ressource(GenreGroupe, "G");
  ASSERT_TRUE(CreerRelation(groupe, groupe));
  const Cardinal parGroupe = Cours(Semaines(1, 4));
  ASSERT_TRUE(AjouterRessourceAuCours(parGroupe, groupe, Semaines(1, 4)));
  ASSERT_TRUE(AjouterRessourceAuCours(parGroupe, b1, Semaines(1, 4)));
  ASSERT_TRUE(CreerRelation(groupe, a2));
  const Cardinal variable = Cours(Semaines(1, 4)), deB1 = Cours(Semaines(3, 6));
  ASSERT_TRUE(AjouterRessourceAuCours(variable, a2, Semaines(1, 4)));
  ASSERT_TRUE(AjouterRessourceAuCours(deB1, b1, Semaines(3, 6)));
  for (Cardinal n : {variable, deB1}) {
    ASSERT_TRUE(LireCours(n));
    TableCours()->ModePlace = MP_Variable;
    ASSERT_TRUE(ModifierCoursCourant());
  }
  FixerEtat(variable, EC_Place, 10);
  FixerEtat(deB1, EC_Place, 11);
  cours = {parGroupe, variable, deB1};

  ASSERT_TRUE(Chercher());
  for (Cardinal paire : {PaireDe(a1, b1), PaireDe(a1, c1), PaireDe(a2, b1), PaireDe(b1, c1)})
    ASSERT_TRUE(BasculerLienPaire(paire));
  ASSERT_TRUE(ValidationElevesEnCommunPossible());
  const TDump avant = Dump();
  TBilanElevesEnCommun bilan;
  ValiderElevesEnCommun(bilan);
  std::vector<std::string> perdus;
  for (const std::string& l : Moins(avant, Dump()))
    if (l.rfind("cours ", 0) == 0 || l.rfind("etat ", 0) == 0) perdus.push_back(l);
  const std::string g = std::to_string(parGroupe), v = std::to_string(variable);
  EXPECT_EQ(perdus, (std::vector<std::string>{"cours " + g + " B1", "cours " + g + " G", "cours " + v + " A2"}));
  EXPECT_EQ(bilan.NbCoursModifies, 2);
  EXPECT_EQ(bilan.NbCoursDepositionnes, 0);
  std::vector<Cardinal> touches = {parGroupe, variable};
  std::sort(touches.begin(), touches.end());
  EXPECT_EQ(bilan.Cours, touches);
}

TEST_F(ElevesEnCommun, LeDialogueAnnuleEtLeRapport) {
  ServicesElevesEnCommun.Dialogue = [this](TBilanElevesEnCommun& b) {
    EXPECT_EQ(Lignes().size(), 5u);  // the tables are there while it shows
    b.NbCoursModifies = 2;
    return false;
  };
  TBilanElevesEnCommun bilan;
  EXPECT_TRUE(VerifierPartiesElevesEnCommun(TEnsembleNumeros({classeA}), false, bilan));
  EXPECT_TRUE(bilan.Annule);
  EXPECT_EQ(PairesDeParties, nullptr);

  struct Cas {
    Integer deplaces, modifies, groupes;
    std::string lignes, option;
  } cas[] = {
      {0, 0, 0, "", ""},
      {2, 0, 0, "    - 2 SupAffEleveNbCoursDepositionnes\n", "SupAffEleveExtraireCoursConcernes"},
      {0, 3, 1, "    - 3 SupAffEleveNbCoursModifies\n    - 1 SupAffEleveNbGroupeModifie\n",
       "SupAffEleveExtraireCoursEtGroupesConcernes"},
      {0, 0, 2, "    - 2 SupAffEleveNbGroupesModifies\n", "SupAffEleveExtraireGroupesConcernes"},
  };
  bool montre = false;
  ServicesElevesEnCommun.InformerAvecCase = [&montre](const std::string&, const std::string&, bool&) { montre = true; };
  for (const Cas& c : cas) {
    TBilanElevesEnCommun b;
    b.NbCoursDepositionnes = c.deplaces;
    b.NbCoursModifies = c.modifies;
    b.NbGroupesModifies = c.groupes;
    std::string option = "x";
    const std::string texte = TexteConsequencesElevesEnCommun(b, option);
    EXPECT_EQ(texte, c.lignes.empty() ? "" : "SupAffEleveCoherenceAffectation\n\n" + c.lignes);
    EXPECT_EQ(option, c.option);
    montre = false;
    SignalerConsequencesElevesEnCommun(b);
    EXPECT_EQ(montre, !c.lignes.empty());
  }
}

TEST_F(ElevesEnCommun, LiensCalculesSelonLesEleves) {
  ASSERT_TRUE(CreerLienPartieEntreRessources(a1, b1, false));
  CalculerLiensSelonElevesClasse(classeA);
  bool obligatoire = false;
  for (const auto& [p, q] : std::vector<std::pair<Cardinal, Cardinal>>{{a1, b1}, {a1, c1}, {a2, b1}, {b1, c1}}) {
    EXPECT_TRUE(LienPartieObligatoire(p, q, obligatoire) && obligatoire) << Nom(p) << "-" << Nom(q);
  }
  EXPECT_FALSE(ExisteLienPartie(a1, a2));  // nothing shared
  EXPECT_FALSE(ExisteLienPartie(a1, x1));
  CalculerLiensSelonElevesEntreClasses();
  EXPECT_TRUE(LienPartieObligatoire(a1, x1, obligatoire) && obligatoire);
  EXPECT_TRUE(LienPartieObligatoire(classeA, classeB, obligatoire) && obligatoire);

  InstallerLiensSelonEleves();
  ServicesLiensEleves.CalculerLiensClasse(classeA);  // filled
}

}  // namespace elevesencommuntest
