// The extraction of courses: families changed as a whole, the criteria as
// a matrix, the modes, lists with their report, memorised extractions and
// a special search.
#include "data/courses/SupExtractionCours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/CommandesCours.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupCompactageCours.h"
#include "data/courses/SupFractionnementCours.h"
#include "netlib/NetHooks.h"

namespace {

using coursdetest::BaseDeCours;

class Extraction : public BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesCommandesCours);
    hooks_.Keep(ServicesFamillesCours);
    hooks_.Keep(AfficherMessageHook);
    InstallerFusionEtFractionnement();
    InstallerExtractionCours();
    AfficherMessageHook = [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages_.push_back(texte);
      return reponse_;
    };
  }
  // A family: a parent of weeks 1-10 with children over 5-10 and 1-4.
  struct TFamille {
    Cardinal Pere, Reste, Place;
  };
  TFamille Famille() {
    const Cardinal c = Cours(Semaines(1, 10));
    TResultatFractionnement r;
    EXPECT_TRUE(FractionnerCours(Semaines(1, 4), 4, Semaines(1, 52), r));
    return {c, r.CoursReste, r.CoursPlace};
  }
  static void Etat(Cardinal cours, Byte etat, Cardinal place = 0) {
    ASSERT_TRUE(LireCours(cours));
    TableCours()->Etat = etat;
    TableCours()->Place = EtatPlace(etat) ? place : PlaceIndefinie();
    ASSERT_TRUE(ModifierCoursCourant());
  }
  static bool Extrait(Cardinal cours) { return Fiche(cours).Extrait != 0; }
  static void Extraire(Cardinal cours, bool valeur) {
    ASSERT_TRUE(LireCours(cours));
    ChangerExtractionFamilleCours(valeur, true);
  }
  std::vector<std::string> messages_;
  Integer reponse_ = ID_Oui;
};

TEST_F(Extraction, UneFamilleChangeEntiere) {
  const TFamille f = Famille();
  Extraire(f.Pere, false);
  ASSERT_TRUE(LireCours(f.Place));
  ChangerExtractionFamilleCours(true, false);
  EXPECT_EQ(CoursCourant(), f.Place);
  for (Cardinal c : {f.Pere, f.Reste, f.Place}) EXPECT_TRUE(Extrait(c)) << c;
  // Without force, a course whose flag has the value changes nothing.
  ASSERT_TRUE(LireCours(f.Reste));
  TableCours()->Extrait = 0;
  XiModifier(TableCours());
  ASSERT_TRUE(LireCours(f.Place));
  ChangerExtractionFamilleCours(true, false);
  EXPECT_FALSE(Extrait(f.Reste));
}

TEST_F(Extraction, LaMatriceDesCriteres) {
  const Cardinal prof = Ressource(GenreProfesseur, "P1");
  const Cardinal simple = Cours(Semaines(1, 4));
  const Cardinal verrouille = Cours(Semaines(1, 4), 3);
  Etat(verrouille, EC_VerrouilleSouple, 10);
  const Cardinal avecProf = Cours(Semaines(1, 4));
  ASSERT_TRUE(AjouterRessourceAuCours(avecProf, prof, Semaines(1, 2)));
  const Cardinal courte = Cours(Semaines(1, 4));
  Etat(courte, EC_Place, 5);
  TableCours()->Duree = 0;
  ASSERT_TRUE(ModifierCoursCourant());

  auto criteres = [](auto changer) {
    TCriteresExtractionCours k;
    changer(k);
    return k;
  };
  const TCriteresExtractionCours verrous = criteres([](auto& k) { k.Etats = EnsembleEtats({EC_Verrouille, EC_VerrouilleSouple}); });
  const TCriteresExtractionCours duree3 = criteres([](auto& k) { k.Duree = 3; });
  const TCriteresExtractionCours semaines20 = criteres([](auto& k) { k.Semaines = TypeDomaineHebdomadaire::Intervalle(20, 21); });
  const TCriteresExtractionCours sansProf = criteres([](auto& k) {
    k.Ressources = {{GenreProfesseur, 0}};
    k.Semaines = TypeDomaineHebdomadaire::Intervalle(1, 4);
  });
  const TCriteresExtractionCours dansPlage = criteres([](auto& k) { k.Places = {1}; });
  const TCriteresExtractionCours chevauche = criteres([](auto& k) {
    k.Places = {1};
    k.EntierementDansPlage = false;
  });
  const TCriteresExtractionCours nonFractionnes = criteres([](auto& k) { k.Simples = false; });
  const TCriteresExtractionCours placeVariable = criteres([](auto& k) { k.FixeNonMobile = k.FixeMobile = false; k.SansPropriete = false; });

  struct Cas {
    const char* nom;
    const TCriteresExtractionCours* criteres;
    Cardinal cours;
    bool admis;
  };
  const TCriteresExtractionCours tout;
  const Cas cas[] = {
      {"aucun critère", &tout, simple, true},
      {"verrouillés: souple", &verrous, verrouille, true},
      {"verrouillés: non placé", &verrous, simple, false},
      {"durée 3", &duree3, verrouille, true},
      {"durée 3, durée 2", &duree3, simple, false},
      {"semaines hors du cours", &semaines20, simple, false},
      {"sans professeur: aucun", &sansProf, simple, true},
      {"sans professeur: deux semaines sur quatre", &sansProf, avecProf, true},
      {"durée 0 entièrement dans la plage", &dansPlage, courte, true},
      {"durée 0 chevauchant la plage", &chevauche, courte, false},
      {"un cours simple hors des non fractionnés", &nonFractionnes, simple, false},
      {"place fixe hors des places variables", &placeVariable, simple, false},
  };
  for (const Cas& k : cas) {
    ASSERT_TRUE(LireCours(k.cours));
    EXPECT_EQ(CoursSatisfaitCriteresExtraction(*k.criteres), k.admis) << k.nom;
  }
  // A teacher over all the weeks: the course no longer lacks one.
  ASSERT_TRUE(LireCours(avecProf));
  ASSERT_TRUE(AjouterRessourceAuCours(avecProf, Ressource(GenreProfesseur, "P2"), Semaines(3, 4)));
  ASSERT_TRUE(LireCours(avecProf));
  EXPECT_FALSE(CoursSatisfaitCriteresExtraction(sansProf));
}

TEST_F(Extraction, UnPereSuitSesFils) {
  const TFamille f = Famille();
  Etat(f.Place, EC_Place, 4);
  TCriteresExtractionCours places;
  places.Etats = EnsembleEtats({EC_Place});
  ASSERT_TRUE(LireCours(f.Pere));
  EXPECT_TRUE(CoursSatisfaitCriteresExtraction(places));
  Etat(f.Place, EC_NonPlace);
  ASSERT_TRUE(LireCours(f.Pere));
  TableCours()->Etat = EC_Place;  // the parent's own values are not looked at
  ASSERT_TRUE(ModifierCoursCourant());
  EXPECT_FALSE(CoursSatisfaitCriteresExtraction(places));
}

TEST_F(Extraction, LesModesDeLExtractionParCriteres) {
  const Cardinal a = Cours(Semaines(1, 4), 3);
  const Cardinal b = Cours(Semaines(1, 4), 2);
  TCriteresExtractionCours duree3;
  duree3.Duree = 3;
  struct Cas {
    const char* nom;
    bool avantA, avantB;
    TModeExtraction mode;
    bool limite;
    bool apresA, apresB;
  };
  const Cas cas[] = {
      {"remplacer", false, true, ME_Remplacer, false, true, false},
      {"remplacer limité aux extraits", false, true, ME_Remplacer, true, false, false},
      {"ajouter ne retire rien", false, true, ME_Ajouter, false, true, true},
      {"enlever retire ce qui répond", true, true, ME_Enlever, false, false, true},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    Extraire(a, k.avantA);
    Extraire(b, k.avantB);
    ExtraireCoursSelonCriteres(duree3, k.mode, k.limite);
    EXPECT_EQ(Extrait(a), k.apresA);
    EXPECT_EQ(Extrait(b), k.apresB);
  }
}

TEST_F(Extraction, RetirerDesFilsDeLExtraction) {
  const TFamille f = Famille();
  TypeTableIndices liste;
  TableIndInitialiser(liste);
  TableIndInsererTrie(f.Reste, liste);
  TableIndInsererTrie(f.Place, liste);
  RetirerCoursListeDeLExtraction(liste);
  EXPECT_EQ(messages_, std::vector<std::string>{"SupTraiterCoursAucunAEteTraite"});
  EXPECT_EQ(liste.NombreElements, 2);
  EXPECT_TRUE(Extrait(f.Pere));

  messages_.clear();
  TableIndVider(liste);
  TableIndInsererTrie(f.Reste, liste);
  RetirerCoursListeDeLExtraction(liste);
  EXPECT_TRUE(messages_.empty());
  EXPECT_EQ(liste.NombreElements, 0);
  for (Cardinal c : {f.Pere, f.Reste, f.Place}) EXPECT_FALSE(Extrait(c)) << c;
  TableIndLiberer(liste);
}

TEST_F(Extraction, LesExtractionsMemorisees) {
  const Cardinal a = Cours(Semaines(1, 4));
  const Cardinal b = Cours(Semaines(1, 4));
  ChoisirFamilleExtraction(2);
  EXPECT_FALSE(Extrait(a));
  EXPECT_FALSE(Extrait(b));

  ToutExtraire();
  Extraire(b, false);
  reponse_ = ID_Non;
  EXPECT_FALSE(NommerFamilleExtraction(2));
  reponse_ = ID_Oui;
  ASSERT_TRUE(NommerFamilleExtraction(2));
  ToutExtraire();
  ChoisirFamilleExtraction(2);
  EXPECT_TRUE(Extrait(a));
  EXPECT_FALSE(Extrait(b));
  // Memorised again, the family holds only what is shown now.
  Extraire(a, false);
  Extraire(b, true);
  ASSERT_TRUE(NommerFamilleExtraction(2));
  ToutExtraire();
  ChoisirFamilleExtraction(2);
  EXPECT_FALSE(Extrait(a));
  EXPECT_TRUE(Extrait(b));
}

TEST_F(Extraction, UneRechercheSansResultatNeLaisseRienExtrait) {
  const Cardinal a = Cours(Semaines(1, 4));
  ASSERT_TRUE(AjouterRessourceAuCours(a, Ressource(GenreProfesseur, "P1"), Semaines(1, 4)));
  Extraire(a, true);
  ExtraireCoursComplexes();
  EXPECT_FALSE(Extrait(a));
  ExtraireCoursSansRessource();
  EXPECT_FALSE(Extrait(a));
  const Cardinal seul = Cours(Semaines(1, 4));
  ExtraireCoursSansRessource();
  EXPECT_TRUE(Extrait(seul));
  EXPECT_FALSE(Extrait(a));
}

TEST_F(Extraction, UneCommandeSurDesCoursTousProtegesEstRefusee) {
  const Cardinal a = Cours(Semaines(1, 4));
  Cours(Semaines(1, 4));
  bool tousProteges = true;
  ServicesCours.AccesAuCoursProtege = [&] { return tousProteges || CoursCourant() == a; };
  EXPECT_TRUE(OperationInterditeCoursProteges(false, false));
  EXPECT_EQ(messages_, std::vector<std::string>{"SupTraiterCoursOpersInterditesCoursProtege"});
  tousProteges = false;
  messages_.clear();
  EXPECT_FALSE(OperationInterditeCoursProteges(false, false));
  EXPECT_TRUE(messages_.empty());
  // Among the shown courses only: the one left is protected.
  tousProteges = false;
  ToutExtraire();
  for (Cardinal c = a + 1; ExisteCours(c); ++c) Extraire(c, false);
  for (Cardinal c : {a}) {
    ASSERT_TRUE(LireCours(c));
    TableCours()->Visible = 1;
    TableCours()->DansPeriode = 1;
    XiModifier(TableCours());
  }
  EXPECT_TRUE(OperationInterditeCoursProteges(true, false));
  EXPECT_EQ(messages_, std::vector<std::string>{"SupTraiterCoursOperInterditeCoursProtege"});
  EXPECT_TRUE(OperationInterditeCoursProtegesFiche(2, 2));
  EXPECT_FALSE(OperationInterditeCoursProtegesFiche(1, 2));
  EXPECT_FALSE(OperationInterditeCoursProtegesFiche(0, 0));
}

TEST_F(Extraction, LesCoursDesMatieresChoisies) {
  EXPECT_TRUE(CreerCours(2, 2, 0, false, Semaines(1, 4), Semaines(1, 4)));
  const Cardinal m2 = CoursCourant();
  EXPECT_TRUE(CreerCours(3, 2, 0, false, Semaines(1, 4), Semaines(1, 4)));
  const Cardinal m3 = CoursCourant();
  ExtraireCoursDesMatieres({2}, ME_Remplacer);
  EXPECT_TRUE(Extrait(m2));
  EXPECT_FALSE(Extrait(m3));
  ExtraireCoursDesMatieres({3}, ME_Ajouter);
  EXPECT_TRUE(Extrait(m2));
  EXPECT_TRUE(Extrait(m3));
  ExtraireCoursDesMatieres({2}, ME_Enlever);
  EXPECT_FALSE(Extrait(m2));
  EXPECT_TRUE(Extrait(m3));
}

}  // namespace
