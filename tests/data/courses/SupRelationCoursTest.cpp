// Course-resource links: creation and its refusals, ranks of a multiple
// room's links, weeks kept within the course's, duplication reusing the
// target's links, removal through a family, the weeks of a resource in a
// course, and the stored record.
#include <gtest/gtest.h>

#include "data/courses/CoursDeTest.h"
#include "data/resources/IdentitesEnregistrement.h"
#include "data/resources/SupRelationsRessources.h"
#include "platform/ByteOrder.h"

#include <stdexcept>

namespace {

using coursdetest::BaseDeCours;
using SupRelationCours = BaseDeCours;

TEST_F(SupRelationCours, UnProfesseurNeSeLieQuUneFoisUneSalleMultiplePlusieurs) {
  const Cardinal c = Cours(Semaines(1, 10));
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal salle = Ressource(GenreSalle, "Amphi", 2);
  EXPECT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
  EXPECT_FALSE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
  EXPECT_TRUE(AjouterRessourceAuCours(c, salle, Semaines(1, 5)));
  EXPECT_TRUE(AjouterRessourceAuCours(c, salle, Semaines(6, 10)));
  EXPECT_EQ(NombreLiens(), 3u);
  for (Integer rang : {1, 2}) {
    ASSERT_TRUE(AllerARelationCoursRessource(c, salle, rang));
    EXPECT_EQ(RangRelationCourante(), rang);
    EXPECT_EQ(TableRelationsCours()->Genre, GenreSalle);
  }
  EXPECT_FALSE(AllerARelationCoursRessource(c, salle, 3));
  ASSERT_TRUE(AllerARelationCoursRessource(c, salle, 2));
  EXPECT_TRUE(TableRelationsCours()->Semaines == Semaines(6, 10));
  // Refused: missing course or resource, no week left.
  EXPECT_FALSE(AjouterRessourceAuCours(999, prof, Semaines(1, 10)));
  EXPECT_FALSE(AjouterRessourceAuCours(c, 999, Semaines(1, 10)));
  EXPECT_FALSE(AjouterRessourceAuCours(c, Ressource(GenreProfesseur, "Martin"), Semaines(20, 30)));
  EXPECT_EQ(NombreLiens(), 3u);
}

TEST_F(SupRelationCours, LesSemainesDUnLienRestentDansCellesDuCours) {
  const Cardinal fixe = Cours(Semaines(5, 10));
  ASSERT_TRUE(CreerCours(1, 2, 3, true, Semaines(5, 10), Semaines(5, 10)));
  const Cardinal mobile = CoursCourant();
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  ASSERT_TRUE(AjouterRessourceAuCours(fixe, prof, Semaines(1, 7)));
  EXPECT_TRUE(TableRelationsCours()->Semaines == Semaines(5, 7));
  // Mobile sessions: the weeks given are kept (the course has none while
  // it is not placed).
  ASSERT_TRUE(AjouterRessourceAuCours(mobile, prof, Semaines(1, 7)));
  EXPECT_TRUE(TableRelationsCours()->Semaines == Semaines(1, 7));
  // Weeks all outside the course's: the link goes.
  ASSERT_TRUE(AllerARelationCoursRessource(fixe, prof, 1));
  EXPECT_TRUE(ModifierSemainesRelationCours(Semaines(20, 22)));
  EXPECT_FALSE(AllerARelationCoursRessource(fixe, prof, 1));
  // A mobile course's link goes only when no week is left at all.
  ASSERT_TRUE(AllerARelationCoursRessource(mobile, prof, 1));
  EXPECT_TRUE(ModifierSemainesRelationCours(Semaines(20, 22)));
  ASSERT_TRUE(AllerARelationCoursRessource(mobile, prof, 1));
  EXPECT_TRUE(ModifierSemainesRelationCours(TypeDomaineHebdomadaire()));
  EXPECT_FALSE(AllerARelationCoursRessource(mobile, prof, 1));
  // Adjusting: weeks outside cut off, a link wholly outside deleted.
  const Cardinal autre = Ressource(GenreProfesseur, "Martin");
  ASSERT_TRUE(AjouterRessourceAuCours(fixe, prof, Semaines(5, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(fixe, autre, Semaines(9, 10)));
  ASSERT_TRUE(LireCours(fixe));
  TableCours()->Semaines = Semaines(5, 8);
  ASSERT_TRUE(ModifierCoursCourant());
  AjusterSemainesRelationsCoursCourant();
  ASSERT_TRUE(AllerARelationCoursRessource(fixe, prof, 1));
  EXPECT_TRUE(TableRelationsCours()->Semaines == Semaines(5, 8));
  EXPECT_FALSE(AllerARelationCoursRessource(fixe, autre, 1));
}

// Three source links onto a target with five: three reused with the
// source's resources and weeks, two removed.
TEST_F(SupRelationCours, DupliquerReutiliseLesLiensDeLaCible) {
  const Cardinal source = Cours(Semaines(1, 20));
  const Cardinal cible = Cours(Semaines(1, 20));
  std::vector<Cardinal> profs;
  for (const char* nom : {"A", "B", "C", "D", "E", "F", "G", "H"}) profs.push_back(Ressource(GenreProfesseur, nom));
  for (std::size_t i = 0; i < 3; ++i) ASSERT_TRUE(AjouterRessourceAuCours(source, profs[i], Semaines(1, 10)));
  for (std::size_t i = 3; i < 8; ++i) ASSERT_TRUE(AjouterRessourceAuCours(cible, profs[i], Semaines(1, 20)));
  const Cardinal avant = NombreLiens();
  DupliquerRelationsCours(source, cible, Semaines(5, 15), false);
  EXPECT_EQ(NombreLiens(), avant - 2);
  std::vector<Cardinal> ressources;
  ParcourirRelationsDeCours(cible, [&] {
    ressources.push_back(TableRelationsCours()->Ressource);
    EXPECT_TRUE(TableRelationsCours()->Semaines == Semaines(5, 10));
    return false;
  });
  EXPECT_EQ(ressources, (std::vector<Cardinal>{profs[0], profs[1], profs[2]}));
}

TEST_F(SupRelationCours, RetirerDUnPereRetireAussiDesFils) {
  const Cardinal pere = CoursDeGenre(GC_Pere, Semaines(1, 10));
  const Cardinal fils1 = CoursDeGenre(GC_Fils, Semaines(1, 5));
  const Cardinal fils2 = CoursDeGenre(GC_Fils, Semaines(6, 10));
  ASSERT_TRUE(CreerRelationParenteCours(pere, fils1));
  ASSERT_TRUE(CreerRelationParenteCours(pere, fils2));
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal autre = Ressource(GenreProfesseur, "Martin");
  ASSERT_TRUE(AjouterRessourceAuCours(pere, prof, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(fils1, prof, Semaines(1, 5)));
  ASSERT_TRUE(AjouterRessourceAuCours(fils2, autre, Semaines(6, 10)));  // no link of the teacher
  ASSERT_TRUE(AllerARelationCoursRessource(pere, prof, 1));
  ASSERT_TRUE(RetirerRelationCourante(true));
  EXPECT_FALSE(AllerARelationCoursRessource(pere, prof, 1));
  EXPECT_FALSE(AllerARelationCoursRessource(fils1, prof, 1));
  EXPECT_TRUE(AllerARelationCoursRessource(fils2, autre, 1));
  EXPECT_EQ(NombreLiens(), 1u);
}

// A TD part with its related resources takes the weeks in which its class
// is linked to the course; met with the course's weeks.
TEST_F(SupRelationCours, LesSemainesDUnePartieComprennentCellesDeSaClasse) {
  const Cardinal c = Cours(Semaines(1, 20));
  const Cardinal classe = Ressource(GenreClasse, "6A");
  const Cardinal partie = Ressource(GenrePartieTD, "6A-1", 1, 1);
  ASSERT_TRUE(CreerRelation(classe, partie));
  ASSERT_TRUE(AjouterRessourceAuCours(c, classe, Semaines(1, 4)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, partie, Semaines(10, 12)));
  TypeDomaineHebdomadaire s;
  SemainesRelationRessource(partie, c, false, s, false, false);
  EXPECT_TRUE(s == Semaines(10, 12));
  SemainesRelationRessource(partie, c, false, s, false, true);
  EXPECT_TRUE(s == Semaines(1, 4) + Semaines(10, 12));
  SemainesRelationRessource(classe, c, false, s, false, true);
  EXPECT_TRUE(s == Semaines(1, 4) + Semaines(10, 12));
  EXPECT_EQ(NombreClassesEtPartiesDuCours(c), 2);
}

TEST_F(SupRelationCours, LesLiensDUneRessourceFusionnentLesLiensRepetes) {
  const Cardinal c1 = Cours(Semaines(1, 20));
  const Cardinal c2 = Cours(Semaines(1, 20));
  const Cardinal salle = Ressource(GenreSalle, "Amphi", 3);
  ASSERT_TRUE(AjouterRessourceAuCours(c1, salle, Semaines(1, 2)));
  ASSERT_TRUE(AjouterRessourceAuCours(c1, salle, Semaines(5, 6)));
  ASSERT_TRUE(AjouterRessourceAuCours(c2, salle, Semaines(8, 9)));
  std::vector<std::pair<Cardinal, TypeDomaineHebdomadaire>> vus;
  TReglagesParcoursRelations r;
  r.LireCours = true;
  r.FusionnerRepetes = true;
  TParcoursRelationsCours p(r);
  p.AjouterLiensDeRessource(salle);
  EXPECT_EQ(p.Nombre(), 2u);
  p.Parcourir([&] {
    vus.emplace_back(CoursCourant(), p.Courant().Semaines);
    return false;
  });
  ASSERT_EQ(vus.size(), 2u);
  EXPECT_EQ(vus[0].first, c1);
  EXPECT_TRUE(vus[0].second == Semaines(1, 2) + Semaines(5, 6));
  EXPECT_EQ(vus[1].first, c2);
  // Repeated links kept: three visits; a week filter.
  Integer n = 0;
  ParcourirCoursLiesARessource(salle, [&n] { return CompterUn(&n); }, Semaines(5, 9), false, false, true);
  EXPECT_EQ(n, 2);
}

// The walks of links give back the link and course that were current, also
// when the routine throws; without keeping the position the last link
// visited stays current.
TEST_F(SupRelationCours, LesParcoursDeLiensRendentLeLienCourant) {
  const Cardinal c = Cours(Semaines(1, 10));
  const Cardinal autre = Cours(Semaines(1, 10));
  const Cardinal a = Ressource(GenreProfesseur, "A"), b = Ressource(GenreSalle, "B");
  ASSERT_TRUE(AjouterRessourceAuCours(c, a, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, b, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(autre, a, Semaines(1, 10)));
  const Cardinal lienAutre = XiNumeroCourant(TableRelationsCours());
  ASSERT_TRUE(LireCours(autre));
  EXPECT_THROW(ParcourirRelationsDeCours(c, []() -> bool { throw std::runtime_error("interrompu"); }),
               std::runtime_error);
  EXPECT_EQ(XiNumeroCourant(TableRelationsCours()), lienAutre);
  EXPECT_EQ(CoursCourant(), autre);
  std::vector<Cardinal> ressources;
  EXPECT_FALSE(ParcourirRelationsDeCours(c, [&] {
    ressources.push_back(TableRelationsCours()->Ressource);
    return false;
  }, false));
  EXPECT_EQ(ressources, (std::vector<Cardinal>{a, b}));  // by kind: the teacher first
  EXPECT_EQ(TableRelationsCours()->Ressource, b);
}

TEST_F(SupRelationCours, UnLienStockeVersUnCoursOuUneRessourceAbsentsNestPasCharge) {
  const Cardinal c = Cours(Semaines(1, 20));
  TableCours()->Adresse = 102;
  ASSERT_TRUE(ModifierCoursCourant());
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  Ressources()->Adresse = 560;
  ASSERT_TRUE(UniteRessources.Modifier());
  struct Cas {
    Integer ressource, cours;
    bool charge;
  };
  for (const Cas& k : {Cas{560, 102, true}, Cas{560, 204, false}, Cas{1120, 102, false}, Cas{0, 102, false},
                       Cas{560, 0, false}}) {
    Byte s[TailleStockeeRelationCours] = {};
    PutLEInt32(s, k.ressource);
    PutLEInt32(s + 4, k.cours);
    s[8] = 0x06;  // weeks 1 and 2
    TypeRelationCours lien{};
    EXPECT_EQ(LireRelationCoursStockee(s, lien), k.charge) << k.ressource << " " << k.cours;
    if (k.charge) {
      EXPECT_EQ(lien.Ressource, prof);
      EXPECT_EQ(lien.Cours, c);
      EXPECT_EQ(lien.Genre, GenreProfesseur);
      EXPECT_TRUE(lien.Semaines == Semaines(1, 2));
    }
  }
  // Writing: the identifiers of the resource and the course; a working
  // copy is refused.
  TypeRelationCours lien{};
  lien.Ressource = prof;
  lien.Cours = c;
  lien.Semaines = Semaines(3, 3);
  Byte s[TailleStockeeRelationCours];
  ASSERT_TRUE(EcrireRelationCoursStockee(lien, s));
  EXPECT_EQ(GetLEInt32(s), 560);
  EXPECT_EQ(GetLEInt32(s + 4), 102);
  EXPECT_EQ(s[8], 0x08);
  EXPECT_EQ(s[15], 0);
  lien.Transitoire = 1;
  EXPECT_FALSE(EcrireRelationCoursStockee(lien, s));
}

// The identities a save writes, read once per state of their table
// (TIdentitesEnregistrement), are those read from each record: for every
// number (0, a deleted record, a number past the table, live records), and
// again after a write to the table while the save goes on.
TEST_F(SupRelationCours, LesIdentitesDUnEnregistrementSontCellesDesFiches) {
  std::vector<Cardinal> cours, ressources;
  for (Integer i = 1; i <= 6; ++i) {
    cours.push_back(Cours(Semaines(1, 10)));
    TableCours()->Adresse = 100 + i;
    ASSERT_TRUE(ModifierCoursCourant());
    ressources.push_back(Ressource(GenreProfesseur, "P" + std::to_string(i)));
    Ressources()->Adresse = 500 + i;
    ASSERT_TRUE(UniteRessources.Modifier());
  }
  ASSERT_TRUE(XiLire(TableCours(), cours[2]) && XiSupprimer(TableCours()));
  ASSERT_TRUE(XiLire(Ressources(), ressources[0]) && XiSupprimer(Ressources()));
  std::vector<Cardinal> numeros = {0, 999};
  numeros.insert(numeros.end(), cours.begin(), cours.end());
  numeros.insert(numeros.end(), ressources.begin(), ressources.end());
  auto identites = [&] {
    std::vector<std::pair<Integer, Integer>> v;
    for (Cardinal n : numeros) v.emplace_back(NumeroReseauRessource(n), IdentifiantDeCours(n));
    return v;
  };
  const auto avant = identites();
  EXPECT_EQ(IdentifiantDeCours(cours[2]), 0);
  EXPECT_EQ(NumeroReseauRessource(ressources[0]), 0);
  Cardinal nouveau = 0;
  std::vector<std::pair<Integer, Integer>> pendant;
  {
    TIdentitesEnregistrement enregistrement;
    EXPECT_EQ(identites(), avant);
    // Writes during the save: the tables read again.
    ASSERT_TRUE(XiLire(Ressources(), ressources[3]));
    Ressources()->Adresse = 777;
    ASSERT_TRUE(UniteRessources.Modifier());
    EXPECT_EQ(NumeroReseauRessource(ressources[3]), 777);
    ASSERT_TRUE(XiLire(TableCours(), cours[4]) && XiSupprimer(TableCours()));
    EXPECT_EQ(IdentifiantDeCours(cours[4]), 0);
    nouveau = Cours(Semaines(1, 10));
    TableCours()->Adresse = 888;
    ASSERT_TRUE(ModifierCoursCourant());
    EXPECT_EQ(IdentifiantDeCours(nouveau), 888);
    numeros.push_back(nouveau);
    pendant = identites();
  }
  // The same answers as each record's field read alone.
  EXPECT_EQ(identites(), pendant);
}

}  // namespace

namespace suprelationcourstest {

using SupRelationCoursAtteints = coursdetest::BaseDeCours;

// Each course of a part once, with the resource by which it is reached: the
// part's own link before the group's; a course of the group alone is
// reached through the group.
TEST_F(SupRelationCoursAtteints, ChaqueCoursDUnePartieVientUneFoisAvecSaRessourceDAcces) {
  const Cardinal partie = Ressource(GenrePartieTD, "6A-1", 1, 1);
  const Cardinal groupe = Ressource(GenreGroupe, "G");
  const Cardinal propre = Cours(Semaines(1, 10));
  const Cardinal deuxFois = Cours(Semaines(1, 10));
  const Cardinal parGroupe = Cours(Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(propre, partie, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(deuxFois, partie, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(deuxFois, groupe, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(parGroupe, groupe, Semaines(1, 10)));
  ASSERT_TRUE(CreerRelation(groupe, partie));
  ASSERT_TRUE(LireCours(propre));
  std::vector<std::pair<Cardinal, Cardinal>> vus;
  EXPECT_FALSE(PourChaqueCoursDeRessource(partie, [&](Cardinal atteinte) {
    vus.emplace_back(CoursCourant(), atteinte);
    EXPECT_EQ(TableRelationsCours()->Ressource, atteinte);
    return false;
  }));
  const std::vector<std::pair<Cardinal, Cardinal>> attendus{{propre, partie}, {deuxFois, partie}, {parGroupe, groupe}};
  EXPECT_EQ(vus, attendus);
  EXPECT_EQ(CoursCourant(), propre);
  // A true answer ends the walk.
  Integer n = 0;
  EXPECT_TRUE(PourChaqueCoursDeRessource(partie, [&n](Cardinal) { return ++n == 2; }));
  EXPECT_EQ(n, 2);
}

// The resource in the course itself, or in another course placed at varying
// places whose places overlap the course's (placed so too) in a common week.
TEST_F(SupRelationCoursAtteints, UneRessourceEstDansUnCoursQuiChevaucheLeCoursPlace) {
  const Cardinal partie = Ressource(GenrePartieTD, "6A-2", 1, 2);
  struct TCas {
    const char* Nom;
    Byte EtatCours, EtatAutre;
    Cardinal PlaceCours, PlaceAutre;
    TypeDomaineHebdomadaire SemainesAutre;
    bool Attendu;
    Byte ModeCours = MP_Variable, ModeAutre = MP_Variable;
  };
  const TCas cas[] = {
      {"chevauchement", EC_Place, EC_Place, 10, 11, Semaines(1, 10), true},
      {"bout a bout", EC_Place, EC_Place, 10, 12, Semaines(1, 10), false},
      {"autres semaines", EC_Place, EC_Place, 10, 10, Semaines(11, 20), false},
      {"cours non place", EC_NonPlace, EC_Place, 10, 10, Semaines(1, 10), false},
      {"autre non place", EC_Place, EC_NonPlace, 10, 10, Semaines(1, 10), false},
      {"verrouilles", EC_Verrouille, EC_VerrouilleSouple, 11, 10, Semaines(1, 10), true},
      {"cours a place fixe", EC_Place, EC_Place, 10, 11, Semaines(1, 10), false, MP_Fixe},
      {"autre a place fixe", EC_Place, EC_Place, 10, 11, Semaines(1, 10), false, MP_Variable, MP_Fixe},
  };
  for (const TCas& k : cas) {
    SCOPED_TRACE(k.Nom);
    const Cardinal cours = Cours(Semaines(1, 10));
    const Cardinal autre = Cours(k.SemainesAutre);
    ASSERT_TRUE(AjouterRessourceAuCours(autre, partie, k.SemainesAutre));
    for (auto [n, mode] : {std::pair{cours, k.ModeCours}, {autre, k.ModeAutre}}) {
      ASSERT_TRUE(LireCours(n));
      TableCours()->ModePlace = mode;
      ASSERT_TRUE(ModifierCoursCourant());
    }
    FixerEtat(cours, k.EtatCours, k.PlaceCours);
    FixerEtat(autre, k.EtatAutre, k.PlaceAutre);
    EXPECT_EQ(RessourceDansCoursOuChevauchant(partie, cours, Semaines(1, 52)), k.Attendu);
    EXPECT_TRUE(RessourceDansCoursOuChevauchant(partie, autre, Semaines(1, 52)));
    RetirerRessourceDuCoursEntierement(autre, partie);
  }
}

}  // namespace suprelationcourstest
