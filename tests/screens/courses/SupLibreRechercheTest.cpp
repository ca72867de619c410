// The free-room search over a small base: the rooms of each scope and
// filter, a shared room's entries, the full-day duration, the course's own
// evaluation, the free-at-least-one-week mode, the reservation's subject,
// and the placing at the chosen place with its refusal put back.
#include "screens/courses/SupLibreRecherche.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/FicheCours.h"
#include "data/courses/SupEditeFiche.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "placement/FixturePlacement.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "ui/controls/Patience.h"

namespace sup_libre_recherche_test {

using Dom = TypeDomaineHebdomadaire;

Dom Liste(std::initializer_list<Integer> s) {
  Dom d;
  for (Integer x : s) d.Inclure(x);
  return d;
}

// Keys read as themselves, but for the reservation subject (its built-in text).
std::string Cle(const std::string& cle, Integer) { return cle == "SupMatiereRéservationSalles" ? "" : cle; }

class RechercheLibre : public placementtest::BasePlacement {
 protected:
  void SetUp() override {
    BasePlacement::SetUp();
    hooks_.Keep(TexteDeCleHook);
    hooks_.Keep(AfficherMessageHook);
    TexteDeCleHook = Cle;
    AfficherMessageHook = [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages.push_back(texte);
      return ID_Oui;
    };
    prof = Ressource(GenreProfesseur, "P1");
    s1 = Salle("S1", 20);
    s2 = Salle("S2", 40);
    s3 = Salle("S3", 0);
    partagee = Ressource(GenreSalle, "S4", 3);
    // Each room's own relation
    // carries its extraction flag, cleared here.
    for (Cardinal s : {s1, s2, s3, partagee}) {
      EXPECT_TRUE(CreerRelation(s, s));
      EXPECT_TRUE(XiLire(Ressources(), s));
      ChangerExtractionRessource(false);
    }
  }
  void TearDown() override {
    LibererRecherche();
    RechercheSalles().Criteres = {};
    BasePlacement::TearDown();
  }
  Cardinal Salle(const std::string& nom, Integer capacite) {
    const Cardinal s = Ressource(GenreSalle, nom);
    EXPECT_TRUE(XiLire(Ressources(), s));
    Ressources()->EffectifSaisi = capacite;
    EXPECT_TRUE(XiModifier(Ressources()));
    return s;
  }
  // The rooms listed at a place, by record number.
  static std::vector<Cardinal> SallesA(Integer place) {
    std::vector<Cardinal> salles;
    const TRechercheSallesLibres& r = RechercheSalles().Resultat;
    for (const TEnregistrementPlace& x : r.Enregistrements(place)) salles.push_back(r.Entrees()[std::size_t(x.Entree)].Salle);
    std::sort(salles.begin(), salles.end());
    return salles;
  }
  // Chooses the place and ticks the room's first record there.
  static void Cocher(Integer place, Cardinal salle) {
    TRechercheSallesLibres& r = RechercheSalles().Resultat;
    r.Choisir(place, ParametresRechercheCourants());
    const auto enregistrements = r.Enregistrements(place);
    for (std::size_t i = 0; i < enregistrements.size(); ++i)
      if (r.Entrees()[std::size_t(enregistrements[i].Entree)].Salle == salle) {
        ASSERT_TRUE(r.Cocher(Integer(i)));
        return;
      }
    FAIL() << "room " << salle << " not free at " << place;
  }
  static bool Extraite(Cardinal salle) {
    TGardePosition garde(UniteRessources);
    TGardePosition gardeRelation(UniteRelationsRessources);
    return AllerRelationRessources(salle, salle) && RelationsRessources()->Extraction != 0;
  }
  static std::vector<Cardinal> RessourcesDuCours(Cardinal cours) {
    std::vector<Cardinal> r;
    PourChaqueLien([&](const TypeRelationCours& l) {
      if (l.Cours == cours) r.push_back(l.Ressource);
    });
    std::sort(r.begin(), r.end());
    return r;
  }
  template <typename F>
  static void PourChaqueLien(F f) {
    for (Cardinal n = 1; n <= XiNombreFiches(TableRelationsCours()); ++n) {
      TypeRelationCours l{};
      if (XiCopierFiche(TableRelationsCours(), n, &l)) f(l);
    }
  }

  std::vector<std::string> messages;
  Cardinal prof = 0, s1 = 0, s2 = 0, s3 = 0, partagee = 0;
};

TEST_F(RechercheLibre, ScopesAndFiltersChooseTheRoomsSearched) {
  ASSERT_EQ(PlacesParJour(), 20);
  struct Cas {
    const char* Nom;
    Integer Portee, Capacite;
    std::vector<Cardinal> Selection;
    std::vector<Cardinal> Attendues;
  };
  const std::vector<Cas> cas = {
      // A shared room is searched only when selected.
      {"all rooms, no capacity", 2, 0, {}, {s1, s2, s3}},
      // Unknown capacity (0) is kept whatever is required.
      {"all rooms, 30 places", 2, 30, {}, {s2, s3}},
      {"selected rooms", 0, 0, {s2, partagee}, {s2, partagee, partagee, partagee}},
      {"extracted rooms: none", 1, 0, {}, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    PreparerRechercheCreation(MRS_Reservation, 2, Semaines(1, 10));
    RechercheSalles().Criteres.Portee = c.Portee;
    RechercheSalles().Criteres.Capacite = c.Capacite;
    RechercheSalles().Criteres.SallesSelectionnees = c.Selection;
    messages.clear();
    EXPECT_EQ(RechercherSallesLibres(), !c.Attendues.empty());
    EXPECT_EQ(SallesA(0), c.Attendues);
    EXPECT_EQ(messages.size(), c.Attendues.empty() ? 1u : 0u);
  }
  // Every start of a 2-slot course in five days of 20 slots.
  EXPECT_EQ(RechercheSalles().Resultat.NombreTables(), 0);
  PreparerRechercheCreation(MRS_Reservation, 2, Semaines(1, 10));
  RechercheSalles().Criteres.Portee = 2;
  ASSERT_TRUE(RechercherSallesLibres());
  EXPECT_EQ(RechercheSalles().Resultat.NombreTables(), 5 * 19);
  // The extracted rooms' scope once S2 is extracted.
  {
    TGardePosition garde(UniteRessources);
    ASSERT_TRUE(XiLire(Ressources(), s2));
    ChangerExtractionRessource(true);
  }
  RechercheSalles().Criteres.Portee = 1;
  ASSERT_TRUE(RechercherSallesLibres());
  EXPECT_EQ(SallesA(0), (std::vector<Cardinal>{s2}));
}

TEST_F(RechercheLibre, AFullDayTriesTheFirstSlotOnlyAndRoomsTakenAreLeftOut) {
  CoursDe({s1}, 2, 3);  // Monday, slots 3 and 4, weeks 1-10
  PreparerRechercheCreation(MRS_Creation, 20, Semaines(1, 10));
  ASSERT_TRUE(RechercherSallesLibres());
  const TRechercheSallesLibres& r = RechercheSalles().Resultat;
  EXPECT_EQ(r.NombreTables(), 5);
  for (Integer jour = 0; jour < 5; ++jour) EXPECT_TRUE(r.TableExiste(jour * 20)) << jour;
  EXPECT_EQ(SallesA(0), (std::vector<Cardinal>{s2, s3}));
  EXPECT_EQ(SallesA(20), (std::vector<Cardinal>{s1, s2, s3}));
  // A later slot of the day is no place for a full day.
  RechercheSalles().Resultat.Choisir(3, ParametresRechercheCourants());
  EXPECT_EQ(RechercheSalles().Resultat.PlaceChoisie(), AucunePlace);
}

// The room walk runs under the counter wait window; the places are rated
// only while the course card's lists are in use (not while the creation or
// an extraction dialog edits its own card).
TEST_F(RechercheLibre, TheWalkWaitsWithACounterAndRatesOnlyForTheCourseCard) {
  CoursDe({s1}, 1, 4);  // S1 taken on Monday slot 4
  std::vector<std::string> attentes;
  bool dedans = false;
  hooks_.Replace(CrochetFairePatienterAvecCompteur, [&](const std::string& texte, const TRoutinePatience& routine) {
    attentes.push_back(texte);
    dedans = true;
    routine();
    dedans = false;
  });
  const auto noteS1 = [this] {
    for (const TEnregistrementPlace& x : RechercheSalles().Resultat.Enregistrements(5))
      if (RechercheSalles().Resultat.Entrees()[std::size_t(x.Entree)].Salle == s1) return x.Note;
    return -1;
  };
  const Integer usage = UsageListesFiche();
  const struct {
    Integer Usage, Note;
  } cas[] = {{MEC_Fiche, 115}, {MEC_Creation, 100}, {MEC_Extraction, 100}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Usage);
    UsageListesFiche() = c.Usage;
    PreparerRechercheCreation(MRS_Creation, 1, Semaines(1, 10));
    EXPECT_FALSE(dedans);
    ASSERT_TRUE(RechercherSallesLibres());
    EXPECT_EQ(noteS1(), c.Note);
  }
  UsageListesFiche() = usage;
  EXPECT_EQ(attentes, std::vector<std::string>(3, "SupConstRecherche_en_cours_...7"));
}

TEST_F(RechercheLibre, FreeAtLeastOneWeekListsTheRoomWithItsFreeWeeks) {
  // S1 taken at slot 5 in weeks 1, 2, 4 and 6; S2 and S3 taken there always.
  CoursDe({s1}, 1, 5, EC_Place, Liste({1, 2, 4, 6}));
  CoursDe({s2}, 1, 5, EC_Place, Semaines(1, 6));
  CoursDe({s3}, 1, 5, EC_Place, Semaines(1, 6));
  PreparerRechercheCreation(MRS_Creation, 1, Semaines(1, 6));
  RechercheSalles().Criteres.AuMoinsUneSemaine = true;
  ASSERT_TRUE(RechercherSallesLibres());
  const auto enregistrements = RechercheSalles().Resultat.Enregistrements(5);
  ASSERT_EQ(enregistrements.size(), 1u);
  EXPECT_EQ(enregistrements[0].SemainesLibres, Liste({3, 5}));
  bool complete = true;
  EXPECT_EQ(RechercheSalles().Resultat.NombreSallesLibresCouverture(5, RechercheSalles().Recherchees, true, complete), 1);
  EXPECT_FALSE(complete);
  // Another place is free in every week: complete.
  RechercheSalles().Resultat.NombreSallesLibresCouverture(6, RechercheSalles().Recherchees, true, complete);
  EXPECT_TRUE(complete);
}

TEST_F(RechercheLibre, ACourseSearchKeepsOnlyThePlacesItsResourcesAllow) {
  const Cardinal cours = CoursDe({prof, s1}, 2);  // not placed
  CoursDe({prof}, 2, 24);                           // the teacher on Tuesday, slots 4-5
  PreparerRechercheCours({cours});
  EXPECT_EQ(RechercheSalles().Cours(), cours);
  EXPECT_EQ(RechercheSalles().Criteres.Duree, 2);
  EXPECT_EQ(RechercheSalles().Demandees, Semaines(1, 10));
  EXPECT_EQ(RechercheSalles().SemainesSallesCours, Semaines(1, 10));
  EXPECT_EQ(RechercheSalles().TexteSalles.substr(0, 11), "1111111111 ");
  ASSERT_TRUE(RechercherSallesLibres());
  // Its own room is not offered again; the teacher's slots are refused.
  EXPECT_EQ(SallesA(0), (std::vector<Cardinal>{s2, s3}));
  for (Integer place : {23, 24, 25}) EXPECT_FALSE(RechercheSalles().Resultat.TableExiste(place)) << place;
  EXPECT_TRUE(RechercheSalles().Resultat.TableExiste(26));
  // The course was given back its own weeks.
  EXPECT_EQ(CopieCours(cours).Semaines, Semaines(1, 10));
  EXPECT_EQ(CopieCours(cours).Etat, EC_NonPlace);
}

TEST_F(RechercheLibre, AReservationIsCreatedWithItsSubjectAtThePlace) {
  PreparerRechercheCreation(MRS_Reservation, 2, Semaines(1, 4));
  ASSERT_TRUE(RechercherSallesLibres());
  Cocher(42, s2);
  TResultatPlacementLibre r;
  ASSERT_TRUE(PlacerOuCreerCoursALaPlaceChoisie(r));
  EXPECT_EQ(r.PremiereSalle, s2);
  const TypeCours c = CopieCours(r.Cours);
  EXPECT_EQ(c.Place, 42u);
  EXPECT_TRUE(EtatPlace(c.Etat));
  EXPECT_EQ(c.Semaines, Semaines(1, 4));
  ASSERT_NE(MatiereReservationSalles(false), 0u);
  EXPECT_EQ(c.Matiere, MatiereReservationSalles(false));
  ASSERT_TRUE(XiLire(TableMatieres(), c.Matiere));
  EXPECT_EQ(LibelleMatiereCourante(), "Réservation de salles");
  EXPECT_EQ(RessourcesDuCours(r.Cours), (std::vector<Cardinal>{s2}));
  EXPECT_TRUE(Extraite(s2));
}

TEST_F(RechercheLibre, TheCourseIsPlacedWithTheTickedRoom) {
  const Cardinal cours = CoursDe({prof}, 2);
  PreparerRechercheCours({cours});
  ASSERT_TRUE(RechercherSallesLibres());
  Cocher(46, s3);
  TResultatPlacementLibre r;
  ASSERT_TRUE(PlacerOuCreerCoursALaPlaceChoisie(r));
  EXPECT_EQ(r.Cours, cours);
  const TypeCours c = CopieCours(cours);
  EXPECT_EQ(c.Place, 46u);
  EXPECT_TRUE(EtatPlace(c.Etat));
  EXPECT_EQ(RessourcesDuCours(cours), (std::vector<Cardinal>{prof, s3}));
}

TEST_F(RechercheLibre, ARefusedPlacementLeavesTheCourseAsItWas) {
  const Cardinal cours = CoursDe({prof}, 2, 10);  // Monday, slot 10
  const TypeCours avant = CopieCours(cours);
  PreparerRechercheCours({cours});
  ASSERT_TRUE(RechercherSallesLibres());
  Cocher(46, s3);
  // Meanwhile the teacher was given a course there.
  CoursDe({prof}, 2, 46);
  messages.clear();
  TResultatPlacementLibre r;
  EXPECT_FALSE(PlacerOuCreerCoursALaPlaceChoisie(r));
  EXPECT_EQ(messages, (std::vector<std::string>{"SupLibreImpossibleDePlacerLeCoursALaPlaceChoisie"}));
  const TypeCours apres = CopieCours(cours);
  EXPECT_EQ(apres.Place, avant.Place);
  EXPECT_EQ(apres.Etat, avant.Etat);
  EXPECT_EQ(apres.Semaines, avant.Semaines);
  EXPECT_EQ(RessourcesDuCours(cours), (std::vector<Cardinal>{prof}));
  EXPECT_FALSE(Extraite(s3));
}

}  // namespace sup_libre_recherche_test
