// What the services display works out without a widget: the title split,
// the level colours, the teachers' totals line, the day boxes of the
// period, the sub-family keys, the column editor's positions after a move,
// and the services tree of a small base dumped level by level against
// golden files.
#include "viewmodel/settings/ServicesEcran.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "support/TestSupport.h"
#include "viewmodel/common/HotesAffichage.h"

namespace servicesecrantest {

TEST(ServicesEcranTitres, DecoupageSurDeuxRangees) {
  struct Cas {
    std::string titre;
    bool tient;
    TTitreServices attendu;
  };
  const std::vector<Cas> cas = {
      {"Total", true, {true, "Total", ""}},
      {"Heures placées", true, {true, "Heures placées", ""}},
      {"Heures placées", false, {false, "Heures ", " placées"}},
      {"Non placés ici", false, {false, "Non ", " placés ici"}},
      {"Pondération", false, {false, "", "Pondération"}},
      {"Apport ", false, {false, "Apport ", ""}},
      {"", false, {false, "", ""}},
  };
  for (const Cas& c : cas) EXPECT_EQ(DecouperTitreServices(c.titre, c.tient), c.attendu) << c.titre;
}

TEST(ServicesEcranCouleurs, ParNiveauEtColonne) {
  using T = TexteCelluleServices;
  struct Cas {
    Integer colonne, niveau;
    TStyleCelluleServices attendu;
  };
  const std::vector<Cas> cas = {
      {0, 0, {5, T::Blanc, true}}, {3, 0, {5, T::Blanc, true}},  {0, 1, {-1, T::Gris, true}},
      {1, 1, {4, T::Noir, true}},  {4, 1, {4, T::Noir, true}},   {1, 2, {-1, T::Gris, true}},
      {2, 2, {2, T::Noir, true}},  {0, 3, {-1, T::Gris, false}}, {2, 3, {-1, T::Gris, false}},
      {3, 3, {-1, T::Noir, false}},
  };
  for (const Cas& c : cas) EXPECT_EQ(StyleCelluleServices(c.colonne, c.niveau), c.attendu) << c.colonne << "," << c.niveau;
}

// 10 hours on working days, 2 on holidays, 1 not placed, -0h30 of
// weighting, a contribution of 12h30: with holidays counted the placed
// column holds the working days only; the gap is blank when the
// contribution equals the hours counted.
TEST(ServicesEcranTotaux, AvecEtSansJoursFeries) {
  TTotauxServices t;
  t.SurOuvres = 36000;
  t.SurFeries = 7200;
  t.NonPlaces = 3600;
  t.Ponderes = -1800;
  t.Quota = 45000;
  using C = ColonneTotalServices;
  struct Cas {
    C colonne;
    bool feries;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {C::Enseignee, true, "10h00"}, {C::Enseignee, false, "12h00"}, {C::SurFeries, true, "2h00"},
      {C::NonPlaces, true, "1h00"},  {C::Ponderee, true, "-0h30"},   {C::Totale, true, "12h30"},
      {C::Totale, false, "10h30"},   {C::Apport, false, "12h30"},    {C::EcartApport, true, ""},
      {C::EcartApport, false, ""},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TexteTotalServices(c.colonne, t, c.feries), c.attendu) << int(c.colonne) << c.feries;
  t.Quota = 0;
  t.Ponderes = 0;
  t.NonPlaces = 0;
  t.SurOuvres = 0;
  EXPECT_EQ(TexteTotalServices(C::Enseignee, t, true), "");
  EXPECT_EQ(TexteTotalServices(C::Enseignee, t, false), "2h00");
  EXPECT_EQ(TexteTotalServices(C::Apport, t, true), "");
  EXPECT_EQ(TexteTotalServices(C::EcartApport, t, true), "2h00");
  ColonneTotalServices col{};
  EXPECT_TRUE(ColonneTotalDeCle("ColEcartApportSP", col));
  EXPECT_EQ(col, C::EcartApport);
  EXPECT_FALSE(ColonneTotalDeCle("ColEcartApportSM", col));
  EXPECT_EQ(TexteDureeTotalisee(DureesDifferentes), "XXh00");
  EXPECT_EQ(TexteDureeTotalisee(5400), "1h30");
}

TEST(ServicesEcranColonnes, ClesDeSousFamilles) {
  EXPECT_EQ(CleColonneSousFamille("Sciences", "Maths"), "Sciences/Maths");
  EXPECT_EQ(CleColonneSousFamille("Enseignements généraux", "Maths"), "Enseignements/Maths");
  EXPECT_EQ(CleColonneSousFamille("Enseignements généraux", "Mathématiques appliquées"), "Enseignements/Mathématiques");
  EXPECT_EQ(CleColonneSousFamille("Arts", "Arts plastiques et visuels du XXe"), "Arts/Arts plastiques et vis");
  EXPECT_EQ(CleColonneSousFamille("Arts", "Arts plastiques et visuels du XXe").size(), 27u);
}

// Positions of the shown list, the moved pair at 1 and 2.
TEST(ServicesEcranColonnes, PositionsApresUnDeplacement) {
  struct Cas {
    bool monte;
    std::vector<Cardinal> avant, apres;
    std::vector<std::size_t> changees;
  };
  const std::vector<Cas> cas = {
      // Up, the moved entry had the larger position: exchanged.
      {true, {1, 3, 2, 4}, {1, 2, 3, 4}, {1, 2}},
      // Up, two shown columns on one position: the lower one and every
      // later one one above the upper one's.
      {true, {1, 2, 2, 5}, {1, 2, 3, 3}, {2, 3}},
      // Down, the usual case: renumbered from the moved entry on.
      {false, {1, 3, 2, 4}, {1, 3, 4, 5}, {2, 3}},
      // Down when the moved entry's position is above: exchanged.
      {false, {1, 2, 3, 4}, {1, 3, 2, 4}, {1, 2}},
  };
  for (const Cas& c : cas) {
    std::vector<Cardinal> p = c.avant;
    const auto changees = c.monte ? PositionsApresMontee(p, 1) : PositionsApresDescente(p, 1);
    EXPECT_EQ(p, c.apres) << c.monte;
    EXPECT_EQ(changees, c.changees) << c.monte;
  }
  std::vector<Cardinal> seule{1};
  EXPECT_TRUE(PositionsApresMontee(seule, 0).empty());
}

// --- the period and the tree over a small base --------------------------------------------------------

// The label's "personalised" test over tables of requests: M stands for
// the marker of the extracted courses, V for the empty extraction row, and
// a digit for a request of that operation on one teacher.
TEST(ServicesEcranSelection, SelectionPersonnalisee) {
  const std::vector<TypeDemandeService> avant = TableDemandesServices;
  auto demande = [](char c) {
    TypeDemandeService d;
    if (c == 'M') {
      d.Operation = 1;
      d.Drapeau = 1;
    } else if (c != 'V') {
      d.Operation = Byte(c - '0');
      d.Enseignants = {7};
    }
    return d;
  };
  struct Cas {
    std::string table;
    bool attendu;
  };
  const std::vector<Cas> cas = {
      {"", false},   {"V", false},  {"VM", false},  {"MV", false}, {"M", false}, {"0", true},  {"M0", true},
      {"VV", true},  {"MVV", true}, {"2M", false},  {"20", true},  {"V2", true}, {"32", true}, {"V3M", true},
  };
  for (const Cas& c : cas) {
    TableDemandesServices.clear();
    for (char x : c.table) TableDemandesServices.push_back(demande(x));
    EXPECT_EQ(SelectionServicesPersonnalisee(), c.attendu) << c.table;
  }
  // The marker is told apart from a request of the same operation.
  EXPECT_TRUE(EstMarqueCoursExtraits(demande('M')));
  EXPECT_FALSE(EstMarqueCoursExtraits(demande('1')));
  TypeDemandeService limitee;
  limitee.Operation = 1;
  EXPECT_FALSE(EstMarqueCoursExtraits(limitee));
  TableDemandesServices = avant;
}

class ServicesEcranBase : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesCalculServices);
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    ordre_ = OrdreEntitesServices;
    profondeurs_ = ProfondeurServices;
    preferences_ = ParametresUtilisateur()->Valeurs();
    ListeServices = 1;
    ProfondeurServices = {3, 3, 3, 3};
    TableDemandesServices.clear();
    ParametresUtilisateur()->ModifierCompterJoursFeries(false);
    ParametresUtilisateur()->ModifierCompterCoursNonPlaces(true);
    ParametresUtilisateur()->ModifierServicesCoursExtraitsSeulement(false);
  }
  void TearDown() override {
    LibererServices();
    ListeServices = 0;
    OrdreEntitesServices = ordre_;
    ProfondeurServices = profondeurs_;
    ParametresUtilisateur()->ModifierDomaineTravail(preferences_.DomaineTravail);
    for (Integer i = 0; i < NombrePeriodesTravail; ++i)
      ParametresUtilisateur()->ModifierPeriodeTravail(i, preferences_.PeriodesTravail[i]);
    BaseDeCours::TearDown();
  }
  // Martin teaches C1 "Matiere 2" 2 hours (weeks 1-2) and C2 "Matiere 3" 1
  // hour (week 1); Bernard teaches C1 "Matiere 3" 3 hours (weeks 1-3) and 1
  // hour not placed (week 4).
  void Fixture() {
    martin_ = Ressource(GenreProfesseur, "Martin");
    bernard_ = Ressource(GenreProfesseur, "Bernard");
    c1_ = Ressource(GenreClasse, "C1");
    c2_ = Ressource(GenreClasse, "C2");
    for (Cardinal r : {martin_, bernard_, c1_, c2_}) ASSERT_TRUE(CreerRelation(r, r));
    Donne(Place(2, Semaines(1, 2)), martin_, c1_, Semaines(1, 2));
    Donne(Place(3, Semaines(1, 1)), martin_, c2_, Semaines(1, 1));
    Donne(Place(3, Semaines(1, 3)), bernard_, c1_, Semaines(1, 3));
    EXPECT_TRUE(CreerCours(3, 2, 0, false, Semaines(4, 4), Semaines(4, 4)));
    Donne(CoursCourant(), bernard_, c1_, Semaines(4, 4));
  }
  Cardinal Place(Cardinal matiere, const TypeDomaineHebdomadaire& semaines) {
    EXPECT_TRUE(CreerCours(matiere, 2, 0, false, semaines, semaines));
    const Cardinal c = CoursCourant();
    TableCours()->Etat = EC_Place;
    TableCours()->Place = 0;
    EXPECT_TRUE(ModifierCoursCourant());
    return c;
  }
  static void Donne(Cardinal cours, Cardinal prof, Cardinal classe, const TypeDomaineHebdomadaire& s) {
    ASSERT_TRUE(AjouterRessourceAuCours(cours, prof, s));
    ASSERT_TRUE(AjouterRessourceAuCours(cours, classe, s));
  }
  static std::string Attendu(const std::string& nom) {
    if (std::getenv("QUILLON_ECRIRE_ATTENDUS")) return {};
    const std::vector<Byte> b = testsupport::FixtureBytes(__FILE__, "services/" + nom);
    return {b.begin(), b.end()};
  }
  static void Comparer(const std::string& nom) {
    const std::string csv = ServicesEnCsv();
    if (std::getenv("QUILLON_ECRIRE_ATTENDUS")) {
      const std::string f = __FILE__;
      testsupport::WriteFileBytes(f.substr(0, f.rfind('/')) + "/data/services/" + nom,
                                  std::vector<Byte>(csv.begin(), csv.end()));
    }
    EXPECT_EQ(csv, Attendu(nom)) << nom;
  }
  std::array<std::array<Byte, 4>, 4> ordre_{};
  std::array<Integer, 4> profondeurs_{};
  TValeursParametresUtilisateur preferences_;
  Cardinal martin_ = 0, bernard_ = 0, c1_ = 0, c2_ = 0;
};

TEST_F(ServicesEcranBase, NiveauxDesEnseignants) {
  Fixture();
  ASSERT_TRUE(CalculerServices());
  for (Integer niveau = 1; niveau <= 4; ++niveau) {
    AfficherNiveauServices(niveau);
    EXPECT_EQ(ProfondeurServices[1], niveau - 1);
    Comparer("enseignants-niveau" + std::to_string(niveau) + ".csv");
  }
}

// Level 1, the family row opened: its teachers only; opened again, it
// closes; a teacher opened shows its level-2 rows; a course row does
// nothing.
TEST_F(ServicesEcranBase, OuvrirEtFermerUneLigne) {
  Fixture();
  ASSERT_TRUE(CalculerServices());
  AfficherNiveauServices(1);
  ASSERT_EQ(NombreLignesServices(), 1u);
  ASSERT_TRUE(BasculerLigneServices(0));
  EXPECT_EQ(ServicesEnCsv(), Attendu("enseignants-niveau2.csv"));
  ASSERT_TRUE(BasculerLigneServices(0));
  EXPECT_EQ(NombreLignesServices(), 1u);
  AfficherNiveauServices(4);
  const Cardinal toutes = NombreLignesServices();
  ASSERT_TRUE(BasculerLigneServices(1));  // the first teacher closes
  EXPECT_LT(NombreLignesServices(), toutes);
  ASSERT_TRUE(BasculerLigneServices(1));  // and opens on its level-2 rows
  const Cardinal n = LigneServiceALaLigne(2);
  ASSERT_NE(n, 0u);
  ASSERT_TRUE(AllerLigneService(n));
  EXPECT_EQ(LigneServiceCourante()->Niveau, 2u);
  AfficherNiveauServices(4);
  Integer cours = -1;
  for (Integer i = 0; i < Integer(NombreLignesServices()); ++i) {
    ASSERT_TRUE(AllerLigneService(LigneServiceALaLigne(i)));
    if (LigneServiceCourante()->Niveau == 3) {
      cours = i;
      break;
    }
  }
  ASSERT_GE(cours, 0);
  EXPECT_FALSE(BasculerLigneServices(cours));
  EXPECT_EQ(NombreLignesServices(), toutes);
}

// Swapping the entity columns twice gives back the first tree.
TEST_F(ServicesEcranBase, InverserDeuxFois) {
  Fixture();
  ASSERT_TRUE(CalculerServices());
  AfficherNiveauServices(4);
  const std::string premier = ServicesEnCsv();
  InverserEntitesServices();
  EXPECT_EQ(OrdreEntitesServices[1][1], 4);
  EXPECT_EQ(OrdreEntitesServices[1][2], 2);
  ASSERT_TRUE(CalculerServices());
  Comparer("enseignants-inverses.csv");
  InverserEntitesServices();
  ASSERT_TRUE(CalculerServices());
  EXPECT_EQ(ServicesEnCsv(), premier);
  EXPECT_EQ(ColonnesEntitesInversees(0, true), (std::pair<Integer, Integer>{2, 3}));
  EXPECT_EQ(ColonnesEntitesInversees(0, false), (std::pair<Integer, Integer>{1, 2}));
  EXPECT_EQ(ColonnesEntitesInversees(3, false), (std::pair<Integer, Integer>{3, 4}));
}

// The day boxes: a first day after the last one becomes the last one, a
// last day before the first one the first one; an empty working domain
// disables both boxes and keeps the dates; "-" when the weeks are not one
// run.
TEST_F(ServicesEcranBase, BoitesDesJours) {
  const TJoursOuvres& jours = JoursOuvresBase();
  const TDateTime d0 = PremiereDateBase();
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(2, 3));
  ParametresUtilisateur()->ModifierPeriodeTravail(1, {});
  TPeriodeServices p = ChoisirPeriodeServices();
  ASSERT_TRUE(p.Debut.Active);
  ASSERT_EQ(p.Debut.Dates.size(), std::size_t(jours.NombreJoursOuvres()));
  EXPECT_EQ(p.Debut.Selection, 0);
  EXPECT_EQ(p.Fin.Selection, Integer(p.Fin.Dates.size()) - 1);
  TPeriodeTravail stockee = ParametresUtilisateur()->Valeurs().PeriodesTravail[1];
  EXPECT_EQ(stockee.Debut, DateDuJourDeSemaineNumero(jours.PremierJourOuvre(), 2, d0));
  EXPECT_EQ(stockee.Fin, DateDuJourDeSemaineNumero(jours.DernierJourOuvre(), 3, d0));

  // Domain of one week: the first day chosen after the last one.
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(2, 2));
  ParametresUtilisateur()->ModifierPeriodeTravail(1, {DateDuJourDeSemaineNumero(1, 2, d0), DateDuJourDeSemaineNumero(2, 2, d0)});
  ChoisirDebutServices(3);
  stockee = ParametresUtilisateur()->Valeurs().PeriodesTravail[1];
  EXPECT_EQ(stockee.Debut, stockee.Fin);
  ParametresUtilisateur()->ModifierPeriodeTravail(1, {DateDuJourDeSemaineNumero(3, 2, d0), DateDuJourDeSemaineNumero(4, 2, d0)});
  ChoisirFinServices(0);
  stockee = ParametresUtilisateur()->Valeurs().PeriodesTravail[1];
  EXPECT_EQ(stockee.Fin, stockee.Debut);
  EXPECT_EQ(stockee.Debut, DateDuJourDeSemaineNumero(3, 2, d0));

  // A stored end before the start is settled on the start, its box on
  // the start's day.
  ParametresUtilisateur()->ModifierPeriodeTravail(1, {DateDuJourDeSemaineNumero(4, 2, d0), DateDuJourDeSemaineNumero(2, 2, d0)});
  p = ChoisirPeriodeServices();
  stockee = ParametresUtilisateur()->Valeurs().PeriodesTravail[1];
  EXPECT_EQ(stockee.Fin, stockee.Debut);
  EXPECT_EQ(p.Fin.Dates[std::size_t(p.Fin.Selection)], stockee.Debut);

  // Empty domain: both boxes disabled and empty, the dates kept.
  const TPeriodeTravail avant = stockee;
  ParametresUtilisateur()->ModifierDomaineTravail({});
  ParametresUtilisateur()->ModifierPeriodeTravail(1, avant);
  p = ChoisirPeriodeServices();
  EXPECT_FALSE(p.Debut.Active);
  EXPECT_FALSE(p.Fin.Active);
  EXPECT_TRUE(p.Debut.Dates.empty());
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().PeriodesTravail[1], avant);
  ChoisirDebutServices(0);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().PeriodesTravail[1], avant);

  EXPECT_STREQ(CleLabelAuServices({}), "-");
  EXPECT_STREQ(CleLabelAuServices(Semaines(1, 5)), "SupConstAu");
  TypeDomaineHebdomadaire trous = Semaines(1, 2);
  trous.Inclure(4);
  EXPECT_STREQ(CleLabelAuServices(trous), "-");
}

// Two course rows of one split course: the card loads their parent once
// and is shown once; both rows are selected again; with no course row
// selected the card stays hidden.
TEST_F(ServicesEcranBase, CarteDesCoursDUneFamille) {
  martin_ = Ressource(GenreProfesseur, "Martin");
  c1_ = Ressource(GenreClasse, "C1");
  for (Cardinal r : {martin_, c1_}) ASSERT_TRUE(CreerRelation(r, r));
  const TFamille f = Famille();
  for (Cardinal c : {f.Reste, f.Place}) {
    ASSERT_TRUE(AjouterRessourceAuCours(c, martin_, Fiche(c).Semaines));
    ASSERT_TRUE(AjouterRessourceAuCours(c, c1_, Fiche(c).Semaines));
  }
  hooks_.Keep(ServicesHotesAffichage);
  std::vector<Cardinal> ouvertes;
  Integer masquees = 0;
  ServicesHotesAffichage.OuvrirFicheCours = [&](Cardinal cours, Integer) { ouvertes.push_back(cours); };
  ServicesHotesAffichage.MasquerFicheCours = [&] { ++masquees; };
  auto fiche = AllouerDonneesFicheCours();
  DonneesFicheCours* avant = FicheCoursCourante();
  FicheCoursCourante() = fiche.get();
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 52));
  ASSERT_TRUE(CalculerServices());
  AfficherNiveauServices(4);
  std::vector<Integer> lignesCours;
  for (Integer i = 0; i < Integer(NombreLignesServices()); ++i) {
    ASSERT_TRUE(AllerLigneService(LigneServiceALaLigne(i)));
    if (LigneServiceCourante()->Cours != 0) lignesCours.push_back(i);
  }
  ASSERT_EQ(lignesCours.size(), 2u);
  const std::vector<Integer> choisies = AfficherCoursSelectionnesServices({0, lignesCours[0], lignesCours[1]});
  EXPECT_EQ(choisies, lignesCours);
  EXPECT_EQ(fiche->Cours, std::vector<Cardinal>{f.Pere});
  EXPECT_EQ(ouvertes, std::vector<Cardinal>{f.Pere});
  EXPECT_EQ(masquees, 1);
  EXPECT_EQ(LignesServicesSelectionnees.size(), 2u);
  // The family row alone: the card stays hidden and empty.
  EXPECT_TRUE(AfficherCoursSelectionnesServices({0}).empty());
  EXPECT_TRUE(fiche->Cours.empty());
  EXPECT_EQ(ouvertes.size(), 1u);
  EXPECT_EQ(masquees, 2);
  EXPECT_TRUE(LignesServicesSelectionnees.empty());
  FicheCoursCourante() = avant;
  LignesServicesSelectionnees.clear();
}

// The marker follows the option "extracted courses only": added once when
// it is set, removed when it is not, kept when the selection starts again;
// with it the services count only the extracted course, without it every
// course again.
TEST_F(ServicesEcranBase, MarqueDesCoursExtraits) {
  Fixture();
  TParametresUtilisateur* p = ParametresUtilisateur();
  const bool option = p->Valeurs().ServicesCoursExtraitsSeulement;
  auto coursDetailles = [] {
    std::set<Cardinal> cours;
    ParcourirLignesServices(
        [&](void*) {
          if (LigneServiceCourante()->Cours != 0) cours.insert(LigneServiceCourante()->Cours);
          return false;
        },
        nullptr);
    return cours;
  };
  auto marques = [] { return std::count_if(TableDemandesServices.begin(), TableDemandesServices.end(), EstMarqueCoursExtraits); };
  // The display becoming current starts from the empty row.
  PreparerSelectionServices();
  ASSERT_EQ(TableDemandesServices.size(), 1u);
  EXPECT_FALSE(EstMarqueCoursExtraits(TableDemandesServices[0]));
  ASSERT_TRUE(CalculerServices());
  const std::set<Cardinal> tous = coursDetailles();
  ASSERT_EQ(tous.size(), 4u);
  const Cardinal extrait = *tous.begin();
  for (Cardinal c : tous) {
    ASSERT_TRUE(LireCours(c));
    TableCours()->Extrait = c == extrait ? 1 : 0;
    ASSERT_TRUE(XiModifier(TableCours()));
  }
  // Ticked: one marker, however often brought in line; the selection is
  // not the user's own.
  p->ModifierServicesCoursExtraitsSeulement(true);
  ActualiserMarqueCoursExtraits();
  ActualiserMarqueCoursExtraits();
  EXPECT_EQ(marques(), 1);
  EXPECT_EQ(TableDemandesServices.size(), 2u);
  EXPECT_FALSE(SelectionServicesPersonnalisee());
  ASSERT_TRUE(CalculerServices());
  EXPECT_EQ(coursDetailles(), std::set<Cardinal>{extrait});
  // Started again (the extraction commands): the marker stays and still
  // applies after the empty row.
  ReinitialiserSelectionServices();
  EXPECT_EQ(marques(), 1);
  EXPECT_EQ(TableDemandesServices.size(), 2u);
  ASSERT_TRUE(CalculerServices());
  EXPECT_EQ(coursDetailles(), std::set<Cardinal>{extrait});
  // The marker alone: every course, then the extracted ones.
  SupprimerSelectionsServices();
  ASSERT_EQ(TableDemandesServices.size(), 1u);
  ASSERT_TRUE(CalculerServices());
  EXPECT_EQ(coursDetailles(), std::set<Cardinal>{extrait});
  // Which the display, becoming current, completes with the empty row.
  PreparerSelectionServices();
  EXPECT_EQ(TableDemandesServices.size(), 2u);
  EXPECT_EQ(marques(), 1);
  // Unticked: the marker goes, every course counts again.
  p->ModifierServicesCoursExtraitsSeulement(false);
  ActualiserMarqueCoursExtraits();
  EXPECT_EQ(marques(), 0);
  EXPECT_EQ(TableDemandesServices.size(), 1u);
  ASSERT_TRUE(CalculerServices());
  EXPECT_EQ(coursDetailles(), tous);
  p->ModifierServicesCoursExtraitsSeulement(option);
  TableDemandesServices.clear();
}

// Extract on the services display: the services shown limited to those of
// the selected course rows, by their teacher on the teachers list and by
// their subject on the subjects list; no course row selected adds nothing.
TEST_F(ServicesEcranBase, DemandeDesServicesSelectionnes) {
  Fixture();
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 52));
  auto coursDetailles = [] {
    std::set<Cardinal> cours;
    ParcourirLignesServices(
        [&](void*) {
          if (LigneServiceCourante()->Cours != 0) cours.insert(LigneServiceCourante()->Cours);
          return false;
        },
        nullptr);
    return cours;
  };
  // The first shown course row whose course the teacher (or, as a subject, the subject) has.
  auto choisir = [](auto test) {
    LignesServicesSelectionnees.clear();
    for (Integer i = 0; i < Integer(NombreLignesServices()); ++i) {
      const Cardinal n = LigneServiceALaLigne(i);
      ASSERT_TRUE(AllerLigneService(n));
      const Cardinal c = LigneServiceCourante()->Cours;
      if (c != 0 && test(c)) {
        LignesServicesSelectionnees.push_back(n);
        return;
      }
    }
    FAIL() << "no such row";
  };
  PreparerSelectionServices();
  ASSERT_TRUE(CalculerServices());
  AfficherNiveauServices(4);
  const std::set<Cardinal> tous = coursDetailles();
  ASSERT_EQ(tous.size(), 4u);
  // Nothing selected: nothing added.
  LignesServicesSelectionnees.clear();
  EXPECT_FALSE(AjouterDemandeServicesSelectionnes());
  EXPECT_EQ(TableDemandesServices.size(), 1u);
  // A row of Martin's: his two courses only.
  choisir([this](Cardinal c) { return RessourceLieeAuCours(martin_, c, Semaines(1, 52), false); });
  ASSERT_TRUE(AjouterDemandeServicesSelectionnes());
  ASSERT_EQ(TableDemandesServices.size(), 2u);
  EXPECT_EQ(TableDemandesServices.back().Operation, 1);
  EXPECT_EQ(TableDemandesServices.back().Enseignants, std::vector<Cardinal>{martin_});
  EXPECT_TRUE(SelectionServicesPersonnalisee());
  ASSERT_TRUE(CalculerServices());
  std::set<Cardinal> martin;
  for (Cardinal c : tous)
    if (RessourceLieeAuCours(martin_, c, Semaines(1, 52), false)) martin.insert(c);
  ASSERT_EQ(martin.size(), 2u);
  EXPECT_EQ(coursDetailles(), martin);
  // The subjects list: a row of "Matiere 3" keeps the three courses of
  // that subject.
  ListeServices = 0;
  ReinitialiserSelectionServices();
  ASSERT_TRUE(CalculerServices());
  AfficherNiveauServices(4);
  choisir([](Cardinal c) { return Fiche(c).Matiere == 3; });
  ASSERT_TRUE(AjouterDemandeServicesSelectionnes());
  EXPECT_EQ(TableDemandesServices.back().Matieres, std::vector<Cardinal>{3});
  EXPECT_TRUE(TableDemandesServices.back().Enseignants.empty());
  ASSERT_TRUE(CalculerServices());
  std::set<Cardinal> matiere3;
  for (Cardinal c : tous)
    if (Fiche(c).Matiere == 3) matiere3.insert(c);
  ASSERT_EQ(matiere3.size(), 3u);
  EXPECT_EQ(coursDetailles(), matiere3);
  LignesServicesSelectionnees.clear();
  TableDemandesServices.clear();
}

}  // namespace servicesecrantest
