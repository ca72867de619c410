// The checks of resources, families and part links over small fixtures:
// each defect written into a record directly, found by a full check (which
// changes nothing), mended by a repair.
#include <gtest/gtest.h>

#include "application/VerificationDeTest.h"
#include "data/courses/SupPartition.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupIndisponibilites.h"
#include "data/resources/SupRelationsRessources.h"
#include "database/RecordStore.h"

namespace {

using verificationdetest::BaseAVerifier;

class VerificationRessources : public BaseAVerifier {
 protected:
  // A resource record added as it stands (no relation, no partition).
  static Cardinal RessourceDirecte(Byte genre, const std::string& code, const std::string& nom) {
    InitialiserRessource(TGenreRessource(genre), 0);
    EcrireChaineCourte(Ressources()->Code, 16, code);
    EcrireChaineCourte(Ressources()->Nom, 30, nom);
    Ressources()->Genre = genre;
    Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
    EXPECT_TRUE(UniteRessources.Ajouter()) << nom;
    return UniteRessources.Courant();
  }
  static TFicheRessource FicheRessource(Cardinal n) {
    TFicheRessource r{};
    XiCopierFiche(Ressources(), n, &r);
    return r;
  }
  static bool Existe(Cardinal n) {
    TFicheRessource r{};
    return XiCopierFiche(Ressources(), n, &r);
  }
  // What a check must leave as it was.
  static std::string Etat(Cardinal n) {
    const TFicheRessource r = FicheRessource(n);
    return LireChaineCourte(r.Code, 16) + "|" + LireChaineCourte(r.Nom, 30) + "|" + LireChaineCourte(r.Prenom, 30) +
           "|" + std::to_string(r.Partition) + "|" + std::to_string(r.Genre);
  }
};

// Each resource defect: the code recorded against the resource, and what
// the repair leaves.
TEST_F(VerificationRessources, DefautsDesRessources) {
  struct Cas {
    const char* nom;
    std::function<Cardinal()> creer;
    Integer code;
    std::function<void(Cardinal)> verifierReparation;
  };
  const Cas cas[] = {
      {"classe dans une partition",
       [] {
         const Cardinal n = Ressource(GenreClasse, "6A");
         Ressources()->Partition = 7;
         XiModifier(Ressources());
         return n;
       },
       AN_NumeroPartitionInvalide, [](Cardinal n) { EXPECT_EQ(FicheRessource(n).Partition, 0); }},
      {"salle avec un prénom",
       [] {
         const Cardinal n = Ressource(GenreSalle, "B12");
         EcrireChaineCourte(Ressources()->Prenom, 30, "Jean");
         XiModifier(Ressources());
         return n;
       },
       AN_PrenomRessource, [](Cardinal n) { EXPECT_EQ(FicheRessource(n).Prenom[0], 0); }},
      {"code sans nom",
       [] {
         const Cardinal n = Ressource(GenreSalle, "C3");
         EcrireChaineCourte(Ressources()->Code, 16, "SC3");
         EcrireChaineCourte(Ressources()->Nom, 30, "");
         XiModifier(Ressources());
         return n;
       },
       AN_NomRessourceVide, [](Cardinal n) { EXPECT_EQ(LireChaineCourte(FicheRessource(n).Nom, 30), "SC3"); }},
      {"sans relation à elle-même",
       [] {
         const Cardinal n = Ressource(GenreProfesseur, "Martin");
         EXPECT_TRUE(SupprimerRelationsEntre(n, n));
         return n;
       },
       AN_RelationRessourceInvalide, [](Cardinal n) { EXPECT_TRUE(ExisteRelation(n, n)); }},
      {"genre inconnu", [] { return RessourceDirecte(9, "X", "Inconnue"); }, AN_GenreInvalide,
       [](Cardinal n) { EXPECT_FALSE(Existe(n)); }},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const Cardinal n = k.creer();
    const std::string avant = Etat(n);
    EXPECT_TRUE(VerifierBase(ModeVerificationComplete, false, nullptr));
    EXPECT_EQ(AnomaliesTrouvees().count(), 1u) << AnomaliesTrouvees();
    EXPECT_TRUE(AnomaliesRessource(n).test(std::size_t(k.code))) << AnomaliesTrouvees();
    EXPECT_EQ(Etat(n), avant) << "a check changes nothing";
    EXPECT_TRUE(VerifierBase(ModeReparation, false, nullptr));
    k.verifierReparation(n);
    EXPECT_FALSE(VerifierBase(ModeVerificationComplete, false, nullptr)) << AnomaliesTrouvees();
  }
}

// Family relations whose element does not belong to the family's kind, a
// relation repeated, a family of an unknown kind: deleted in every mode,
// with no anomaly.
TEST_F(VerificationRessources, RelationsDeFamilles) {
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal classe = Ressource(GenreClasse, "6A");
  ASSERT_TRUE(CreerFamille(GF_Classe, "Niveaux"));
  const Cardinal famille = UniteFamilles.Courant();
  const auto relation = [&](Cardinal element, Cardinal sousFamille) {
    TFicheRelationFamille& r = *RelationsFamille();
    r = TFicheRelationFamille{};
    r.Element = element;
    r.Famille = famille;
    r.SousFamille = sousFamille;
    EXPECT_TRUE(UniteRelationsFamille.Ajouter());
  };
  relation(prof, 1);
  relation(classe, 1);
  relation(classe, 2);  // the same class twice in the family
  EXPECT_FALSE(VerifierBase(ModeVerificationRapide, false, nullptr));
  std::vector<Cardinal> elements;
  UniteRelationsFamille.PourChaque([&] {
    if (RelationsFamille()->Famille == famille) elements.push_back(RelationsFamille()->Element);
    return false;
  });
  EXPECT_EQ(elements, std::vector<Cardinal>{classe});
  // A family of an unknown kind (a damaged record) goes with its
  // sub-families and relations: the next save would refuse a sub-family
  // without its family.
  ASSERT_TRUE(CreerSousFamille("Sixièmes", famille));
  ASSERT_TRUE(XiLire(Familles(), famille));
  Familles()->Genre = 9;
  XiModifier(Familles());
  EXPECT_FALSE(VerifierBase(ModeVerificationRapide, false, nullptr));
  EXPECT_FALSE(UniteFamilles.SurNumero(famille, false, [] { return true; }));
  UniteSousFamilles.PourChaque([&] {
    EXPECT_NE(SousFamilles()->Famille, famille) << LireChaineCourte(SousFamilles()->Nom, LongueurNomFamille);
    return false;
  });
  UniteRelationsFamille.PourChaque([&] {
    EXPECT_NE(RelationsFamille()->Famille, famille);
    return false;
  });
  EXPECT_EQ(Garder(base->Ecrire()), nullptr);
}

// A resource of an unknown kind (a damaged record) related to a class,
// in a family, linked to a course and with an unavailability: the repair
// deletes it with every record that points to it (left, the next opening
// would refuse them), and a relation to a resource that is gone goes too;
// a full check then finds nothing.
TEST_F(VerificationRessources, UneRessourceSupprimeeParLaReparationNeLaissePasDeReference) {
  const Cardinal classe = Ressource(GenreClasse, "6A");
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal inconnue = Ressource(GenreProfesseur, "Inconnue");
  ASSERT_TRUE(CreerFamille(GF_Professeur, "Sciences"));
  ASSERT_TRUE(CreerSousFamille("Physique", UniteFamilles.Courant()));
  ASSERT_TRUE(CreerRelationFamille(UniteSousFamilles.Courant(), inconnue));
  const Cardinal c = Cours(Semaines(1, 10));
  for (Cardinal r : {prof, inconnue}) ASSERT_TRUE(AjouterRessourceAuCours(c, r, Semaines(1, 10)));
  ASSERT_TRUE(AjouterIndisponibilite(inconnue, 1, 2, 3, Semaines(1, 52)));
  // The relation a damaged record leaves: written as it stands.
  const auto relationDirecte = [](Cardinal a, Cardinal b) {
    TFicheRelationRessource& r = *RelationsRessources();
    r = TFicheRelationRessource{};
    r.Ressource1 = a;
    r.Genre1 = FicheRessource(a).Genre;
    r.Ressource2 = b;
    r.Genre2 = FicheRessource(b).Genre;
    EXPECT_TRUE(UniteRelationsRessources.Ajouter());
  };
  relationDirecte(classe, inconnue);
  ASSERT_TRUE(XiLire(Ressources(), inconnue));
  Ressources()->Genre = 9;
  XiModifier(Ressources());
  // A relation whose second resource is gone.
  const Cardinal partie = Ressource(GenreSalle, "Partie");
  relationDirecte(classe, partie);
  ASSERT_TRUE(XiLire(Ressources(), partie));
  XiSupprimer(Ressources());

  EXPECT_TRUE(VerifierBase(ModeVerificationComplete, false, nullptr));
  EXPECT_TRUE(AnomaliesTrouvees().test(AN_GenreInvalide));
  EXPECT_TRUE(AnomaliesTrouvees().test(AN_RelationRessourceInvalide));
  EXPECT_TRUE(VerifierBase(ModeReparation, false, nullptr));
  EXPECT_FALSE(Existe(inconnue));
  const auto pointeVers = [](const TUniteTableBase& unite, auto&& champ) {
    Integer n = 0;
    const_cast<TUniteTableBase&>(unite).PourChaque([&] {
      if (champ()) ++n;
      return false;
    });
    return n;
  };
  for (const Cardinal r : {inconnue, partie}) {
    SCOPED_TRACE(r);
    EXPECT_EQ(pointeVers(UniteRelationsRessources,
                         [&] { return RelationsRessources()->Ressource1 == r || RelationsRessources()->Ressource2 == r; }),
              0);
    EXPECT_EQ(pointeVers(UniteRelationsFamille, [&] { return RelationsFamille()->Element == r; }), 0);
    EXPECT_EQ(pointeVers(UniteRelationsCours, [&] { return TableRelationsCours()->Ressource == r; }), 0);
    EXPECT_EQ(pointeVers(UniteIndisponibilites, [&] { return Indisponibilites()->Ressource == r; }), 0);
  }
  EXPECT_TRUE(ExisteCours(c));
  EXPECT_FALSE(VerifierBase(ModeVerificationComplete, false, nullptr)) << AnomaliesTrouvees();
}

}  // namespace

namespace {

// A first name cleared where the store refuses it (another resource has the
// same name without a first name): the name is cut to 26 characters and
// numbered, the first number the store accepts.
TEST_F(VerificationRessources, UnPrenomQuiNePeutEtreEffaceRenommeLaRessource) {
  const std::string nom = "Salle polyvalente du batiment";  // 29 characters
  Ressource(GenreSalle, nom);
  Ressource(GenreSalle, nom.substr(0, 26) + "_2");
  InitialiserRessource(GenreSalle, 0);
  EcrireChaineCourte(Ressources()->Nom, 30, nom);
  EcrireChaineCourte(Ressources()->Prenom, 30, "Jean");
  Ressources()->Identifiant = ++CompteurIdentifiantsRessources;
  ASSERT_TRUE(UniteRessources.Ajouter());
  const Cardinal n = UniteRessources.Courant();
  ASSERT_TRUE(CreerRelation(n, n));
  EXPECT_TRUE(VerifierBase(ModeReparation, false, nullptr));
  EXPECT_TRUE(AnomaliesRessource(n).test(AN_PrenomRessource));
  EXPECT_EQ(LireChaineCourte(FicheRessource(n).Nom, 30), nom.substr(0, 26) + "_3");
  EXPECT_EQ(FicheRessource(n).Prenom[0], 0);
}

// A class and one of its parts linked to one course in the same weeks: the
// part's link loses the weeks it shares with the class's.
TEST_F(VerificationRessources, UneClasseEtSaPartieDansLesMemesSemaines) {
  const Cardinal classe = Ressource(GenreClasse, "6A");
  ASSERT_TRUE(CreerPartition("Groupes", classe));
  const Cardinal partition = UnitePartitions.Courant();
  ASSERT_TRUE(CreerRessource(GenrePartieTD, "", "G1", 0, false, Integer(partition), ""));
  const Cardinal partie = UniteRessources.Courant();
  ASSERT_TRUE(ExisteRelation(classe, partie));
  const Cardinal c = Cours(Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(c, classe, Semaines(1, 4)));
  TypeRelationCours& l = *TableRelationsCours();
  InitialiserRelationCours();
  l.Cours = c;
  l.Ressource = partie;
  l.Genre = GenrePartieTD;
  l.Semaines = Semaines(1, 10);
  ASSERT_TRUE(UniteRelationsCours.Ajouter());
  EXPECT_TRUE(VerifierBase(ModeVerificationComplete, false, nullptr));
  EXPECT_TRUE(AnomaliesCours(c).test(AN_Superposition)) << AnomaliesTrouvees();
  EXPECT_TRUE(VerifierBase(ModeReparation, false, nullptr));
  TypeDomaineHebdomadaire semainesPartie;
  ParcourirRelationsDeCours(c, [&] {
    if (TableRelationsCours()->Ressource == partie) semainesPartie = TableRelationsCours()->Semaines;
    return false;
  });
  EXPECT_EQ(semainesPartie, Semaines(5, 10));
  EXPECT_FALSE(VerifierBase(ModeVerificationComplete, false, nullptr)) << AnomaliesTrouvees();
}

// A placed course of both halves of a class overlaps no other course: the
// check finds nothing and a repair leaves it placed. Another course of one
// half at the same place and weeks overlaps it.
TEST_F(VerificationRessources, LesDeuxPartiesDUneClasseDansUnCoursPlace) {
  const Cardinal classe = Ressource(GenreClasse, "6A");
  ASSERT_TRUE(CreerPartition("Groupes", classe));
  const Integer partition = Integer(UnitePartitions.Courant());
  ASSERT_TRUE(CreerRessource(GenrePartieTD, "", "G1", 0, false, partition, ""));
  const Cardinal g1 = UniteRessources.Courant();
  ASSERT_TRUE(CreerRessource(GenrePartieTD, "", "G2", 0, false, partition, ""));
  const Cardinal g2 = UniteRessources.Courant();
  const Cardinal prof = Ressource(GenreProfesseur, "Durand"), autreProf = Ressource(GenreProfesseur, "Martin");
  auto placer = [](Cardinal c) {
    Abimer(c, [](TypeCours& f) {
      f.Etat = EC_Place;
      f.Place = 4;
    });
  };
  const Cardinal c = Cours(Semaines(1, 10));
  for (Cardinal r : {prof, g1, g2}) ASSERT_TRUE(AjouterRessourceAuCours(c, r, Semaines(1, 10)));
  placer(c);
  EXPECT_FALSE(VerifierBase(ModeVerificationComplete, false, nullptr)) << AnomaliesTrouvees();
  EXPECT_FALSE(VerifierBase(ModeReparation, false, nullptr)) << AnomaliesTrouvees();
  EXPECT_EQ(Fiche(c).Etat, EC_Place);

  const Cardinal d = Cours(Semaines(5, 6));
  for (Cardinal r : {autreProf, g2}) ASSERT_TRUE(AjouterRessourceAuCours(d, r, Semaines(5, 6)));
  placer(d);
  EXPECT_TRUE(VerifierBase(ModeVerificationComplete, false, nullptr));
  EXPECT_TRUE(AnomaliesCours(c).test(AN_Superposition)) << AnomaliesTrouvees();
  EXPECT_TRUE(AnomaliesCours(d).test(AN_Superposition)) << AnomaliesTrouvees();
}

}  // namespace

namespace {

class VerificationParties : public VerificationRessources {
 protected:
  void SetUp() override {
    VerificationRessources::SetUp();
    classe = Ressource(GenreClasse, "6A");
    ASSERT_TRUE(CreerPartition("Groupes", classe));
    ASSERT_TRUE(CreerRessource(GenrePartieTD, "", "G1", 0, false, Integer(UnitePartitions.Courant()), ""));
    partie = UniteRessources.Courant();
    autre = Ressource(GenreClasse, "6B");
  }
  Cardinal classe = 0, partie = 0, autre = 0;
};

// A part related to a class other than the one that carries it.
TEST_F(VerificationParties, UnePartieRelieeAUneAutreClasse) {
  ASSERT_TRUE(CreerRelation(autre, partie));
  EXPECT_TRUE(VerifierBase(ModeVerificationComplete, false, nullptr));
  EXPECT_TRUE(AnomaliesRessource(partie).test(AN_RelationRessourceInvalide));
  EXPECT_TRUE(ExisteRelation(autre, partie));
  EXPECT_TRUE(VerifierBase(ModeReparation, false, nullptr));
  EXPECT_FALSE(ExisteRelation(autre, partie));
  EXPECT_TRUE(ExisteRelation(classe, partie));
  EXPECT_FALSE(VerifierBase(ModeVerificationComplete, false, nullptr)) << AnomaliesTrouvees();
}

// A part link between a class and its own part, and one between parts of
// two classes (management by students off): both go.
TEST_F(VerificationParties, LiensEntrePartiesSansRaison) {
  ASSERT_TRUE(CreerPartition("Groupes", autre));
  ASSERT_TRUE(CreerRessource(GenrePartieTD, "", "G2", 0, false, Integer(UnitePartitions.Courant()), ""));
  const Cardinal partieAutre = UniteRessources.Courant();
  for (auto [a, b] : {std::pair{classe, partie}, std::pair{partie, partieAutre}}) {
    TFicheLienPartie& l = *LiensPartie();
    l = TFicheLienPartie{};
    l.RessourceA = a;
    l.RessourceB = b;
    ASSERT_TRUE(UniteLiensPartie.Ajouter());
  }
  EXPECT_TRUE(VerifierBase(ModeVerificationComplete, false, nullptr));
  EXPECT_TRUE(AnomaliesTrouvees().test(AN_LienPartiesInvalide));
  EXPECT_EQ(Nombre(UniteLiensPartie), 2u);
  EXPECT_TRUE(VerifierBase(ModeReparation, false, nullptr));
  EXPECT_EQ(Nombre(UniteLiensPartie), 0u);
}

// Parts whose partition record is lost (a damaged or missing partitions'
// file): a part's class is its partition's, so the repair gives each part
// a partition of the class it is still related to (a TD part one named for
// the recovery, shared by the parts of that class, numbered again where a
// part of the same name is there already; an option part the class's option
// partition), or of the recovery class when it is related to none; its
// relations to other classes go. The repair holds: the next check finds
// nothing, and a second repair changes nothing.
TEST_F(VerificationParties, DesPartiesSansLeurPartition) {
  const Cardinal autrePartition = NumeroPartitionParClasseEtNom(classe, "Groupes");
  ASSERT_TRUE(CreerPartition("Langues", classe));
  const Cardinal langues = UnitePartitions.Courant();
  ASSERT_TRUE(CreerRessource(GenrePartieTD, "", "G2", 0, false, Integer(autrePartition), ""));
  const Cardinal g2 = UniteRessources.Courant();
  ASSERT_TRUE(CreerRessource(GenrePartieTD, "", "G1", 0, false, Integer(langues), ""));
  const Cardinal g1Langues = UniteRessources.Courant();
  ASSERT_TRUE(CreerPartition("Groupes", autre));
  ASSERT_TRUE(CreerRessource(GenrePartieTD, "", "H1", 0, false, Integer(UnitePartitions.Courant()), ""));
  const Cardinal seule = UniteRessources.Courant();
  const Cardinal options = NumeroPartitionOptions(classe);
  ASSERT_NE(options, 0u);
  ASSERT_TRUE(CreerRessource(GenrePartieOption, "", "Latin", 0, false, Integer(options), ""));
  const Cardinal latin = UniteRessources.Courant();
  ASSERT_TRUE(CreerRelation(autre, g2));
  // Every partition of 6A lost but its option partition, which its option
  // part keeps; the partition of H1 lost, and its relation from 6B.
  const Cardinal groupesAutre = NumeroPartitionParClasseEtNom(autre, "Groupes");
  for (const Cardinal p : {autrePartition, langues, groupesAutre}) {
    ASSERT_TRUE(LirePartition(p));
    XiSupprimer(TablePartitions());
  }
  ASSERT_TRUE(SupprimerRelationsEntre(autre, seule));
  ASSERT_TRUE(XiLire(Ressources(), latin));
  Ressources()->Partition = 9999;
  XiModifier(Ressources());

  EXPECT_TRUE(VerifierBase(ModeVerificationComplete, false, nullptr));
  for (const Cardinal p : {partie, g2, g1Langues, seule, latin})
    EXPECT_TRUE(AnomaliesRessource(p).test(AN_RelationRessourceInvalide)) << p;
  EXPECT_TRUE(VerifierBase(ModeReparation, false, nullptr));
  for (const Cardinal p : {partie, g2, g1Langues, latin}) {
    SCOPED_TRACE(p);
    EXPECT_EQ(RessourceDeRattachement(p), classe);
    EXPECT_TRUE(ExisteRelation(classe, p));
  }
  EXPECT_FALSE(ExisteRelation(autre, g2));
  const std::string recuperation = "##Récupération§§";
  EXPECT_EQ(LibellePartition(FicheRessource(partie).Partition), recuperation);
  EXPECT_EQ(FicheRessource(g2).Partition, FicheRessource(partie).Partition);
  EXPECT_EQ(LibellePartition(FicheRessource(g1Langues).Partition), recuperation + " 2");
  EXPECT_EQ(FicheRessource(latin).Partition, NumeroDePartition(options));
  const Cardinal classeRecuperation = RessourceDeRattachement(seule);
  EXPECT_NE(classeRecuperation, seule);
  EXPECT_EQ(LireChaineCourte(FicheRessource(classeRecuperation).Nom, 30), recuperation);
  EXPECT_TRUE(ExisteRelation(classeRecuperation, seule));
  EXPECT_FALSE(VerifierBase(ModeVerificationComplete, false, nullptr)) << AnomaliesTrouvees();
  EXPECT_FALSE(VerifierBase(ModeReparation, false, nullptr)) << AnomaliesTrouvees();
}

}  // namespace
