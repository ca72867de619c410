// The card operations of the commands: the working weeks and the selection
// kept across them, the selection loaded into another card, the subjects'
// colour, the dates of a course.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupAffDomaine.h"
#include "data/courses/SupCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupSite.h"

namespace {

using coursdetest::BaseDeCours;

class FicheCommandes : public BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesFicheCommandes);
    fiche_ = AllouerDonneesFicheCours();
    InitialiserFicheCours(Semaines(1, 52), *fiche_);
    FicheCoursCourante() = fiche_.get();
  }
  void TearDown() override {
    FicheCoursCourante() = nullptr;
    ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 52));
    BaseDeCours::TearDown();
  }
  std::unique_ptr<DonneesFicheCours> fiche_;
};

// Emptying the working weeks keeps the selection; filling them again gives
// it back, limited to the courses in the new period.
TEST_F(FicheCommandes, LaSelectionGardeeAuTraversDeLaPeriode) {
  const Cardinal tot = Cours(Semaines(1, 10)), tard = Cours(Semaines(30, 40));
  ChargerCoursDansFiche(tot, true, false, {}, *fiche_);
  std::vector<Cardinal> selection{tot, tard}, choisis;
  ServicesFicheCommandes.LireSelectionCours = [&] { return selection; };
  ServicesFicheCommandes.SelectionnerCours = [&](const std::vector<Cardinal>& c) { choisis = c; };
  EXPECT_TRUE(ChangerPeriodeTravail({}));
  selection.clear();  // the screens lost it meanwhile
  EXPECT_TRUE(ChangerPeriodeTravail(Semaines(25, 45)));
  EXPECT_EQ(choisis, std::vector<Cardinal>{tard});
  EXPECT_EQ(Fiche(tot).DansPeriode, 0);
  EXPECT_EQ(Fiche(tard).DansPeriode, 1);
}

TEST_F(FicheCommandes, LaSelectionChargeeDansUneAutreFiche) {
  const Cardinal a = Cours(Semaines(1, 10));
  ASSERT_TRUE(CreerCours(2, 2, 0, false, Semaines(1, 10), Semaines(1, 10)));
  const Cardinal b = CoursCourant();
  ChargerCoursDansFiche(a, true, false, {}, *fiche_);
  auto autre = AllouerDonneesFicheCours();
  InitialiserFicheCours(Semaines(1, 52), *autre);
  ChargerSelectionDansFiche(*autre);
  EXPECT_EQ(autre->Cours, std::vector<Cardinal>{a});
  EXPECT_NE(NiemeEntreeDeRubrique(2, RF_Matiere, *autre)->Rubrique, RF_Professeurs);
  // Two subjects: no subject entry is kept.
  ChargerCoursDansFiche(b, true, false, {}, *fiche_);
  InitialiserFicheCours(Semaines(1, 52), *autre);
  ChargerSelectionDansFiche(*autre);
  EXPECT_EQ(autre->NombreRubriques[RF_Matiere], 1);
  EXPECT_EQ(autre->DebutsRubriques[RF_Professeurs], 2);
}

TEST_F(FicheCommandes, LaCouleurDesMatieresChoisies) {
  ServicesFicheCommandes.ChoisirCouleur = [](TColor& c) { return c = TColor(0x123456), true; };
  ServicesFicheCommandes.MatieresSelectionnees = [](TypeTableIndices& m) {
    TableIndInsererTrie(2, m);
    TableIndInsererTrie(3, m);
  };
  XiLire(TableMatieres(), 2);
  EXPECT_TRUE(ChoisirCouleurMatieresSelectionnees());
  for (Cardinal m : {2u, 3u}) {
    XiLire(TableMatieres(), m);
    EXPECT_EQ(TableMatieres()->Couleur, TColor(0x123456)) << m;
  }
  XiLire(TableMatieres(), 4);
  EXPECT_NE(TableMatieres()->Couleur, TColor(0x123456));
}

TEST_F(FicheCommandes, LesDatesDUnCours) {
  const Cardinal c = Cours(Semaines(3, 6));
  TableCours()->Etat = EC_Place;
  TableCours()->Place = 0;
  ModifierCoursCourant();
  LireCours(c);
  const std::string texte = LibelleDatesCours(Semaines(1, 4));
  EXPECT_NE(texte.find(" au "), std::string::npos) << texte;
  // In figures for a narrow cell: "dd/mm au dd/mm".
  const Integer jourPlace = ParametresBase()->JourDePlace(0);
  EXPECT_EQ(LibelleDatesCoursCourt(Semaines(1, 4)),
            FormatDateTime("dd/mm", PremiereDateBase() + 14 + (jourPlace - 1)) + " au " +
                FormatDateTime("dd/mm", PremiereDateBase() + 21 + (jourPlace - 1)));
  EXPECT_EQ(LibelleDatesCoursCourt(Semaines(10, 12)), "");
  TDateTime debut = 0, fin = 0;
  hooks_.Replace(TexteIntervalleDatesHook, [&](TDateTime d, TDateTime f) {
    debut = d;
    fin = f;
    return std::string("x");
  });
  LireCours(c);
  EXPECT_EQ(LibelleDatesCours(Semaines(1, 4)), "x");
  const Integer jour = ParametresBase()->JourDePlace(0);
  EXPECT_EQ(debut, PremiereDateBase() + 14 + (jour - 1));
  EXPECT_EQ(fin, PremiereDateBase() + 21 + (jour - 1));
  EXPECT_EQ(LibelleDatesCours(Semaines(10, 12)), "");
  // Out of the period: dropped by the filter.
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(20, 30));
  TEnsembleNumeros liste;
  TableIndInsererTrie(c, liste);
  FiltrerCoursDansPeriode(liste);
  EXPECT_EQ(liste.NombreElements, 0u);
}

// The courses shown become the selection; without session: a parent's
// children, and only those without session in the working weeks.
TEST_F(FicheCommandes, LesCoursExtraitsSelectionnes) {
  const Cardinal pere = CoursDeGenre(GC_Pere, Semaines(1, 10));
  const Cardinal f1 = CoursDeGenre(GC_Fils, Semaines(1, 5)), f2 = CoursDeGenre(GC_Fils, Semaines(6, 10));
  ASSERT_TRUE(CreerRelationParenteCours(pere, f1));
  ASSERT_TRUE(CreerRelationParenteCours(pere, f2));
  LireCours(f2);
  TableCours()->Etat = EC_Place;
  TableCours()->Place = 3;
  ModifierCoursCourant();
  std::vector<Cardinal> choisis;
  ServicesFicheCommandes.LireCoursExtraits = [pere] { return std::vector<Cardinal>{pere}; };
  ServicesFicheCommandes.SelectionnerCours = [&](const std::vector<Cardinal>& c) { choisis = c; };
  SelectionnerCoursExtraits(false);
  EXPECT_EQ(choisis, std::vector<Cardinal>{pere});
  SelectionnerCoursExtraits(true);
  EXPECT_TRUE(choisis.empty());  // both children have sessions in the working weeks
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(6, 30));
  SelectionnerCoursExtraits(true);
  EXPECT_EQ(choisis, std::vector<Cardinal>{f1});  // f2's sessions fall in weeks 6 to 10
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 52));
  // After an extraction, a course now outside the period leaves the card.
  ChargerCoursDansFiche(f1, true, false, {}, *fiche_);
  LireCours(f1);
  TableCours()->DansPeriode = 0;
  ModifierCoursCourant();
  bool videe = false;
  ServicesFicheCommandes.ActiverListeCours = [] { return true; };
  ServicesFicheCommandes.ViderSelectionListeCours = [&videe] { videe = true; };
  ActiverListeCoursApresExtraction();
  EXPECT_TRUE(fiche_->Cours.empty());
  EXPECT_TRUE(videe);
  InitialiserValeursCreationCours();
  EXPECT_EQ(ValeursCreationCours().Duree, Cardinal(NombrePlacesParHeure()));
}

// After a command, a lone course without a place is shown on the open day
// planning: valued first while a display is active, the day tab of its best
// place chosen when it has one; a placed course, a closed planning or a
// card of two courses show nothing.
TEST_F(FicheCommandes, LeCoursSeulSansPlaceMontreSurLePlanning) {
  const Cardinal c = Cours(Semaines(1, 10)), autre = Cours(Semaines(1, 10));
  const Integer parJour = PlacesParJour();
  const Cardinal meilleure = Cardinal(2 * parJour + 1), aucune = PlaceIndefinie();
  struct TCas {
    const char* nom;
    bool planning, actif, place, deux;
    Cardinal meilleure;
    std::vector<std::string> attendu;
  };
  const std::string n = std::to_string(c);
  const std::vector<TCas> cas = {
      {"planning open, a display active", true, true, false, false, meilleure,
       {"value " + n, "day 2", "show " + n}},
      {"no display active", true, false, false, false, meilleure, {"show " + n}},
      {"no best place", true, true, false, false, aucune, {"value " + n, "show " + n}},
      {"a placed course", true, true, true, false, meilleure, {}},
      {"the planning closed", false, true, false, false, meilleure, {}},
      {"two courses on the card", true, true, false, true, meilleure, {}},
  };
  for (const TCas& t : cas) {
    FixerEtat(c, t.place ? EC_Place : EC_NonPlace);
    FixerEtat(autre, EC_Place, 0);
    InitialiserFicheCours(Semaines(1, 52), *fiche_);
    ChargerCoursDansFiche(c, true, false, {}, *fiche_);
    if (t.deux) ChargerCoursDansFiche(autre, true, false, {}, *fiche_);
    std::vector<std::string> journal;
    ServicesFicheCommandes.PlanningJourOuvert = [&] { return t.planning; };
    ServicesFicheCommandes.AffichageActif = [&] { return t.actif; };
    ServicesFicheCommandes.EvaluerCoursDansFiche = [&](Cardinal cours) {
      journal.push_back("value " + std::to_string(cours));
      LireCours(cours);
      TableCours()->MeilleurePlace = t.meilleure;
      ModifierCoursCourant();
    };
    ServicesFicheCommandes.SelectionnerJourPlanning = [&](Integer jour) {
      journal.push_back("day " + std::to_string(jour));
    };
    ServicesFicheCommandes.MontrerCoursSurPlanning = [&](Cardinal cours) {
      journal.push_back("show " + std::to_string(cours));
    };
    TEnsembleNumeros liste;
    TableIndInsererTrie(c, liste);
    ActualiserApresModificationCours(liste, true);
    EXPECT_EQ(journal, t.attendu) << t.nom;
  }
}

// A grid's drop asks the next refresh to open the card again: that refresh
// hands the request over and clears it; an empty card is not opened.
TEST_F(FicheCommandes, LaDemandeDUnDepotLueUneFois) {
  const Cardinal c = Cours(Semaines(1, 10));
  ChargerCoursDansFiche(c, true, false, {}, *fiche_);
  std::vector<bool> demandes;
  ServicesFicheCommandes.RouvrirFicheCours = [&](Cardinal cours, bool depot) {
    EXPECT_EQ(cours, c);
    demandes.push_back(depot);
    return depot;
  };
  const TEnsembleNumeros liste;
  DemanderFicheCoursApresDepot();
  EXPECT_TRUE(ActualiserApresModificationCours(liste, false));
  EXPECT_FALSE(ActualiserApresModificationCours(liste, false));
  EXPECT_EQ(demandes, (std::vector<bool>{true, false}));
  EXPECT_FALSE(PrendreDemandeFicheCoursApresDepot());
  InitialiserFicheCours(Semaines(1, 52), *fiche_);
  DemanderFicheCoursApresDepot();
  EXPECT_FALSE(ActualiserApresModificationCours(liste, false));
  EXPECT_FALSE(PrendreDemandeFicheCoursApresDepot());
  EXPECT_EQ(demandes.size(), 2u);
  DemanderFicheCoursApresDepot();
  EXPECT_TRUE(PrendreDemandeFicheCoursApresDepot());
  EXPECT_FALSE(PrendreDemandeFicheCoursApresDepot());
}

}  // namespace
