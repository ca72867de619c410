// The services rows computed by hand on a small base: the weighting
// supplement, public holidays counted or not, a course given to two classes
// in alternate weeks, a teacher's quota without courses, the 64-bit sums,
// the single-precision period difference, the interruption and the texts.
#include "viewmodel/settings/Services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupVisibilite.h"
#include "framework/Traduction.h"

namespace {

struct TLigneVue {
  Cardinal Niveau, Cours;
  Int64 SurOuvres, SurFeries, Ponderes, NonPlaces, Quota;
  std::vector<Cardinal> Partenaires;
  std::string Entite, Total, Ecart;
};

class ServicesTest : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesCalculServices);
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    ListeServices = 1;
    ProfondeurServices = {3, 3, 3, 3};
    TableDemandesServices.clear();
    ParametresUtilisateur()->ModifierCompterJoursFeries(false);
    ParametresUtilisateur()->ModifierCompterCoursNonPlaces(true);
    ParametresUtilisateur()->ModifierServicesCoursExtraitsSeulement(false);
    prof = Ressource(GenreProfesseur, "Martin");
    Quota(prof, 60000);  // 600 hours
    sansCours = Ressource(GenreProfesseur, "Bernard");
    Quota(sansCours, 60000);
    c1 = Ressource(GenreClasse, "C1");
    c2 = Ressource(GenreClasse, "C2");
    for (Cardinal r : {prof, sansCours, c1, c2}) ASSERT_TRUE(CreerRelation(r, r));
    ASSERT_EQ(NombrePlacesParHeure(), 2);
  }
  void TearDown() override {
    LibererServices();
    TableDemandesServices.clear();
    ListeServices = 0;
    RubriquesServicesEnseignants = 0;
    BaseDeCours::TearDown();
  }
  static void Quota(Cardinal r, Integer centiemes) {
    ASSERT_TRUE(XiLire(Ressources(), r));
    Ressources()->DefinirQuotiteService(centiemes);
    ASSERT_TRUE(UniteRessources.Modifier());
  }
  // A course of 2 places (one hour) placed on the first place of Monday.
  Cardinal Place(const TypeDomaineHebdomadaire& semaines, Cardinal ponderation = 0) {
    const Cardinal c = Cours(semaines, 2);
    TableCours()->Etat = EC_Place;
    TableCours()->Place = 0;
    if (ponderation) TableCours()->Ponderation = ponderation;
    EXPECT_TRUE(ModifierCoursCourant());
    return c;
  }
  static TypeDomaineHebdomadaire Impaires() {
    TypeDomaineHebdomadaire s{};
    s.Inclure(1).Inclure(3);
    return s;
  }
  static TypeDomaineHebdomadaire Paires() {
    TypeDomaineHebdomadaire s{};
    s.Inclure(2).Inclure(4);
    return s;
  }
  // The rows in display order, with what the list shows of them.
  static std::vector<TLigneVue> Lignes() {
    std::vector<TLigneVue> v;
    ParcourirLignesServices(
        [&](void*) {
          const TypeLigneService& l = *LigneServiceCourante();
          const TListesLigneService& s = *ListesLigneServiceCourante();
          const auto annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
          TLigneVue r{l.Niveau,
                      l.Cours,
                      s.SurOuvres.SommeSurDomaine(annee),
                      s.SurFeries.SommeSurDomaine(annee),
                      s.Ponderes.SommeSurDomaine(annee),
                      s.NonPlaces.SommeSurDomaine(annee),
                      l.Quota,
                      s.Partenaires,
                      {},
                      {},
                      {}};
          TexteEntiteService(1, r.Entite);
          TexteDureeTotaleService({}, r.Total);
          TexteEcartQuotaService({}, r.Ecart);
          v.push_back(r);
          return false;
        },
        nullptr);
    return v;
  }
  Cardinal prof = 0, sansCours = 0, c1 = 0, c2 = 0;
};

// One hour on Mondays in weeks 1 to 4, weighted 1.5, given to C1 in the odd
// weeks and to C2 in the even ones; the Monday of week 3 is a holiday.
TEST_F(ServicesTest, PonderationFeriesEtSemainesAlternees) {
  // The weighting 1.5 (one of the default weightings, else made).
  Cardinal ponderation = 0;
  UnitePonderations.PourChaque([&] {
    if (Ponderations()->Valeur == 54000) ponderation = XiNumeroCourant(Ponderations());
    return ponderation != 0;
  });
  if (ponderation == 0) {
    ASSERT_TRUE(CreerPonderation(54000));
    ponderation = XiNumeroCourant(Ponderations());
  }
  ASSERT_EQ(ValeurPonderation(ponderation), 54000u);
  const Cardinal c = Place(Semaines(1, 4), ponderation);
  ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 4)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, c1, Impaires()));
  ASSERT_TRUE(AjouterRessourceAuCours(c, c2, Paires()));
  ASSERT_TRUE(AjouterUnJourFerie(PremiereDateBase() + 14));

  ASSERT_TRUE(CalculerServices());
  std::vector<TLigneVue> l = Lignes();
  ASSERT_EQ(l.size(), 5u);  // family, teacher, and per partner a subtotal and a detail row
  EXPECT_EQ(l[0].Niveau, 0u);
  EXPECT_EQ(l[1].Niveau, 1u);
  EXPECT_EQ(l[1].Entite, "Martin");
  // Weeks 1, 2 and 4 on working days; week 3 on a holiday not counted;
  // the weighting adds half of each hour.
  EXPECT_EQ(l[1].SurOuvres, 3 * 3600);
  EXPECT_EQ(l[1].SurFeries, 0);
  EXPECT_EQ(l[1].Ponderes, 3 * 1800);
  EXPECT_EQ(l[1].Total, "4h30");
  EXPECT_EQ(l[1].Quota, 600 * 3600);
  // Two detail rows, one per set of partners (C1 alone, C2 alone).
  std::vector<std::pair<Int64, std::size_t>> details;
  for (const TLigneVue& r : l)
    if (r.Niveau == 3) details.emplace_back(r.SurOuvres, r.Partenaires.size());
  EXPECT_EQ(details, (std::vector<std::pair<Int64, std::size_t>>{{3600, 1}, {7200, 1}}));

  // Holidays counted: week 3 goes to the holiday column, weighted too.
  ParametresUtilisateur()->ModifierCompterJoursFeries(true);
  ASSERT_TRUE(CalculerServices());
  l = Lignes();
  EXPECT_EQ(l[1].SurOuvres, 3 * 3600);
  EXPECT_EQ(l[1].SurFeries, 3600);
  EXPECT_EQ(l[1].Ponderes, 4 * 1800);
  EXPECT_EQ(l[1].Total, "6h00");
  // The grand totals come from the family row.
  EXPECT_EQ(TotauxServices().SurOuvres, 3 * 3600);
  EXPECT_EQ(TotauxServices().SurFeries, 3600);
  EXPECT_EQ(TotauxServices().Quota, 600 * 3600);
}

TEST_F(ServicesTest, ClassesDesMemesSemainesUneSeuleLigne) {
  const Cardinal c = Place(Semaines(1, 4));
  ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 4)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, c1, Semaines(1, 4)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, c2, Semaines(1, 4)));
  ASSERT_TRUE(CalculerServices());
  Integer details = 0;
  for (const TLigneVue& r : Lignes()) {
    if (r.Niveau != 3) continue;
    ++details;
    EXPECT_EQ(r.Partenaires.size(), 2u);
    EXPECT_EQ(r.SurOuvres, 4 * 3600);
    EXPECT_EQ(r.Ponderes, 0);  // weighting 1
  }
  EXPECT_EQ(details, 1);
}

// A request over every course with the extracted teachers as entities: the
// teacher without courses is listed with minus his quota; his quota is in
// no family row and not in the totals (kept as it is).
TEST_F(ServicesTest, QuotaSansCoursDonneMoinsLeQuota) {
  const Cardinal c = Place(Semaines(1, 2));
  ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 2)));
  for (Cardinal r : {prof, sansCours}) {
    ASSERT_TRUE(ExisteRelationPropre(r));
    ASSERT_TRUE(UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [&] {
      RelationsRessources()->Genre1 = GenreProfesseur;
      RelationsRessources()->Ressource1 = r;
      RelationsRessources()->Genre2 = GenreProfesseur;
      RelationsRessources()->Ressource2 = r;
    }));
    RelationsRessources()->Extraction = 1;
    ASSERT_TRUE(XiModifier(RelationsRessources()));
  }
  TableDemandesServices.push_back(TypeDemandeService{});
  ASSERT_TRUE(CalculerServices());
  const std::vector<TLigneVue> l = Lignes();
  const TLigneVue* bernard = nullptr;
  const TLigneVue* martin = nullptr;
  for (const TLigneVue& r : l) {
    if (r.Niveau != 1) continue;
    if (r.Entite == "Bernard") bernard = &r;
    if (r.Entite == "Martin") martin = &r;
  }
  ASSERT_NE(bernard, nullptr);
  ASSERT_NE(martin, nullptr);
  EXPECT_EQ(bernard->Quota, 600 * 3600);
  EXPECT_EQ(bernard->Ecart, "-600h00");
  EXPECT_EQ(martin->Ecart, "-598h00");
  EXPECT_EQ(TotauxServices().Quota, 600 * 3600);  // Martin's only
}

TEST_F(ServicesTest, SommesSur64BitsEtSemaines1A52) {
  TypeArrayOfInt64AvecCumul a;
  a.AffecterSurDomaine(Int64(100'000'000), TypeDomaineHebdomadaire::Intervalle(1, 52));
  // 52 x 100,000,000 s is about 1,444,000 hours: no wrap at 2^31.
  EXPECT_EQ(a.SommeSurDomaine(TypeDomaineHebdomadaire::Intervalle(1, 52)), Int64(5'200'000'000));
  // Bits 53 to 55 of a set hold no week.
  TypeDomaineHebdomadaire tout = TypeDomaineHebdomadaire::Intervalle(1, 55);
  EXPECT_EQ(a.SommeSurDomaine(tout), Int64(5'200'000'000));
  TypeArrayOfInt64AvecCumul b;
  b.Cumuler(a, TypeDomaineHebdomadaire::Intervalle(50, 55));
  EXPECT_EQ(b.SommeSurDomaine(tout), Int64(300'000'000));
  b.AffecterSurDomaine(7, TypeDomaineHebdomadaire::Intervalle(52, 55));
  EXPECT_EQ(b.SommeSurDomaine(tout), 7);
}

TEST_F(ServicesTest, EcartDePeriodeEnSimplePrecision) {
  // 100,000 hours over 30 weeks of 52: the exact share is 207,692,307.7 s,
  // the single-precision ratio gives 207,692,306.0 s.
  EXPECT_EQ(EcartQuotaPeriode(0, Int64(360'000'000), 30), -207'692'306);
  EXPECT_EQ(EcartQuotaPeriode(Int64(7200), Int64(7200), 52), 0);
}

TEST_F(ServicesTest, InterrompuEtSansReentree) {
  Place(Semaines(1, 2));
  AjouterRessourceAuCours(CoursCourant(), prof, Semaines(1, 2));
  Place(Semaines(1, 2));
  AjouterRessourceAuCours(CoursCourant(), prof, Semaines(1, 2));
  bool reentree = true;
  Integer interrompus = 0;
  hooks_.Replace(ServicesCalculServices.CalculInterrompu, [&] { ++interrompus; });
  hooks_.Replace(ServicesCalculServices.PatienterAvecCompteurInterruptible,
                 [&](const std::string& titre, const TServicesCalculServices::TTraitement& traitement) {
                   EXPECT_EQ(titre, "SupConstCalcul_des_services_en_cours_...9");
                   EXPECT_TRUE(CalculServicesEnCours());
                   Integer pas = 0;
                   traitement([&] {
                     reentree = CalculerServices();  // refused while running
                     return ++pas > 1;
                   });
                   return true;
                 });
  EXPECT_FALSE(CalculerServices());
  EXPECT_FALSE(reentree);
  EXPECT_EQ(interrompus, 1);
  EXPECT_FALSE(CalculServicesEnCours());
  // The first course's rows stay, with no subtotal above them.
  ASSERT_EQ(NombreTotalLignesServices(), 1u);
}

TEST_F(ServicesTest, TextesSansEntiteEtRubrique) {
  const Cardinal c = Place(Semaines(1, 1));
  ASSERT_TRUE(AjouterRessourceAuCours(c, c1, Semaines(1, 1)));  // no teacher
  ASSERT_TRUE(CalculerServices());
  std::vector<std::string> entites, rubriques;
  ParcourirLignesServices(
      [&](void*) {
        std::string t;
        TexteEntiteService(1, t);
        entites.push_back(t);
        TexteRubriqueService(t);
        rubriques.push_back(t);
        return false;
      },
      nullptr);
  ASSERT_EQ(entites.size(), 4u);
  EXPECT_EQ(entites[1], "SupServiSansEnseignant");
  EXPECT_EQ(rubriques[0], "SupConstSans_rubrique2");
  // Subjects list: no entity text on the first column.
  ListeServices = 0;
  std::string t = "x";
  TexteSansEntiteService(1, t);
  EXPECT_EQ(t, "");
  TexteSansEntiteService(2, t);
  EXPECT_EQ(t, "SupServiSansEnseignant");
  ListeServices = 3;
  TexteSansEntiteService(4, t);
  EXPECT_EQ(t, "SupServiSansDiplome");
}

// The teachers list by subject family: a column per sub-family, the row's
// hours under its subject's; the totals add them up. The diplomas list
// names the teacher among the partners.
TEST_F(ServicesTest, ColonnesDeRubriquesEtListeDesDiplomes) {
  ASSERT_TRUE(CreerFamille(GF_Matiere, "Sciences"));
  const Cardinal sciences = XiNumeroCourant(Familles());
  ASSERT_TRUE(CreerSousFamille("Info", sciences));
  ASSERT_TRUE(CreerSousFamille("Maths", sciences));
  const Cardinal maths = XiNumeroCourant(SousFamilles());
  ASSERT_TRUE(CreerRelationFamille(maths, 1));  // subject 1
  const Cardinal c = Place(Semaines(1, 2));
  ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 2)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, c1, Semaines(1, 2)));
  RubriquesServicesEnseignants = 1;
  ASSERT_TRUE(CalculerServices());
  std::vector<std::string> info, math;
  ParcourirLignesServices(
      [&](void*) {
        std::string t;
        TexteDureeParIndexService("Sciences/Info", {}, t);
        info.push_back(t);
        TexteDureeParIndexService("Sciences/Maths", {}, t);
        math.push_back(t);
        return false;
      },
      nullptr);
  EXPECT_EQ(info, std::vector<std::string>(info.size(), ""));
  EXPECT_EQ(math, std::vector<std::string>(math.size(), "2h00"));
  ASSERT_EQ(TotauxServices().Colonnes.size(), 2u);
  std::string total;
  TexteTotalRubriqueService("Sciences/Maths", {}, total);
  EXPECT_EQ(total, "2h00");

  // By diploma: the class is the entity, the teacher its partner; no
  // weighting supplement.
  ListeServices = 2;
  ASSERT_TRUE(CalculerServices());
  std::vector<std::string> entites, partenaires;
  ParcourirLignesServices(
      [&](void*) {
        std::string t;
        TexteEntiteService(1, t);
        entites.push_back(t);
        TexteEntiteService(3, t);
        partenaires.push_back(t);
        return false;
      },
      nullptr);
  ASSERT_EQ(entites.size(), 4u);
  EXPECT_EQ(entites[1], "C1");
  EXPECT_EQ(partenaires.back(), "Martin");
}

// With the list-content reduction, only the courses of a resource the user
// sees keep their rows.
TEST_F(ServicesTest, ReductionAuxRessourcesVues) {
  const Cardinal c = Place(Semaines(1, 1));
  ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 1)));
  hooks_.Replace(FiltrageVisibiliteHook, [] { return true; });
  for (Cardinal r : {prof, sansCours, c1, c2}) {
    if (XiLire(Ressources(), r) && AllerVisibiliteRessourceCourante()) {
      ASSERT_TRUE(ModifierVisibiliteRessource(0));
    } else {
      ASSERT_TRUE(CreerVisibiliteRessource(r, 0));
    }
  }
  ASSERT_FALSE(EstRessourceAffichee(prof));
  ASSERT_TRUE(CalculerServices());
  EXPECT_EQ(NombreTotalLignesServices(), 0u);
  ASSERT_TRUE(XiLire(Ressources(), prof));
  ASSERT_TRUE(AllerVisibiliteRessourceCourante());
  ASSERT_TRUE(ModifierVisibiliteRessource(1));
  ASSERT_TRUE(CalculerServices());
  EXPECT_EQ(NombreTotalLignesServices(), 4u);
}

}  // namespace
