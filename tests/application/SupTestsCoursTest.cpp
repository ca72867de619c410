// The checks of one course and its family: each defect made by writing a
// course or link record directly, then found by a check (no change) and
// mended by a repair.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

#include "application/VerificationDeTest.h"
#include "data/courses/SupParco.h"
#include "database/RecordStore.h"

namespace {

using verificationdetest::BaseAVerifier;

class VerificationCours : public BaseAVerifier {
 protected:
  // A link added as it stands (no merging, no check), like one read from
  // a damaged file.
  static Cardinal LienDirect(Cardinal cours, Cardinal ressource, const TypeDomaineHebdomadaire& semaines) {
    InitialiserRelationCours();
    TypeRelationCours& l = *TableRelationsCours();
    l.Cours = cours;
    l.Ressource = ressource;
    TFicheRessource r{};
    EXPECT_TRUE(XiCopierFiche(Ressources(), ressource, &r));
    l.Genre = r.Genre;
    l.Semaines = semaines;
    EXPECT_TRUE(UniteRelationsCours.Ajouter());
    return UniteRelationsCours.Courant();
  }
  static std::vector<TypeRelationCours> Liens(Cardinal cours) {
    std::vector<TypeRelationCours> liens;
    ParcourirRelationsDeCours(cours, [&] {
      liens.push_back(*TableRelationsCours());
      return false;
    });
    return liens;
  }
  // Checks (and with `reparer` repairs) the course; the codes recorded.
  static TEnsembleAnomalies Verifier(Cardinal cours, bool reparer) {
    const bool sain = VerifierCoursEtFamille(cours, reparer);
    EXPECT_EQ(sain, AnomaliesTrouvees().none());
    return AnomaliesTrouvees();
  }
  static TEnsembleAnomalies Codes(std::initializer_list<Integer> codes) {
    TEnsembleAnomalies e;
    for (Integer c : codes) e.set(std::size_t(c));
    return e;
  }
};

TEST_F(VerificationCours, UnCoursSainNeSignaleRien) {
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal c = Cours(Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
  const TypeCours avant = Fiche(c);
  EXPECT_TRUE(VerifierCoursEtFamille(c, true));
  EXPECT_TRUE(AnomaliesTrouvees().none());
  EXPECT_EQ(Fiche(c).Semaines, avant.Semaines);
  EXPECT_EQ(Fiche(c).NombreSeances, avant.NombreSeances);
}

// Duration, place and state of a simple course: the defect, the codes a
// check records and the fields after a repair.
TEST_F(VerificationCours, DureePlaceEtEtatDUnCoursSimple) {
  struct Cas {
    const char* nom;
    Cardinal duree, place;
    Byte etat;
    TEnsembleAnomalies codes;
    Cardinal dureeReparee;
    bool placeIndefinie;
    Byte etatRepare;
  };
  const Cardinal aucune = PlaceIndefinie();
  const Cardinal parJour = Cardinal(BlocPreferencesBase.PlacesParJour);
  const Cardinal parHeure = Cardinal(BlocPreferencesBase.PlacesParHeure());
  const Cas cas[] = {
      {"durée nulle", 0, aucune, EC_NonPlace, Codes({AN_DureeInvalide}), parHeure, true, EC_NonPlace},
      {"plus longue qu'un jour", parJour + 3, aucune, EC_NonPlace, Codes({AN_DureeInvalide}), parJour, true,
       EC_NonPlace},
      {"placé au-delà de la fin du jour", 2, parJour - 1, EC_Place, Codes({AN_PlaceInvalide, AN_EtatInvalide}), 2, true,
       EC_EnEchec},
      {"placé sans place", 2, aucune, EC_Verrouille, Codes({AN_EtatInvalide}), 2, true, EC_EnEchec},
      {"non placé avec une place", 2, 3, EC_NonPlace, Codes({AN_PlaceInvalide, AN_EtatInvalide}), 2, true,
       EC_EnEchec},
      {"état inconnu", 2, aucune, 9, Codes({AN_EtatInvalide}), 2, true, EC_EnEchec},
      {"placé dans son jour", 2, parJour - 2, EC_Place, Codes({}), 2, false, EC_Place},
  };
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const Cardinal c = Cours(Semaines(1, 10));
    ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
    Abimer(c, [&](TypeCours& f) {
      f.Duree = k.duree;
      f.Place = k.place;
      f.Etat = k.etat;
    });
    const TypeCours avant = Fiche(c);
    EXPECT_EQ(Verifier(c, false), k.codes);
    EXPECT_EQ(Fiche(c).Duree, avant.Duree);  // a check changes nothing
    EXPECT_EQ(Fiche(c).Etat, avant.Etat);
    EXPECT_EQ(Verifier(c, true), k.codes);
    EXPECT_EQ(Fiche(c).Duree, k.dureeReparee);
    EXPECT_EQ(Fiche(c).Place == aucune, k.placeIndefinie);
    EXPECT_EQ(Fiche(c).Etat, k.etatRepare);
    EXPECT_TRUE(VerifierCoursEtFamille(c, false)) << "repaired for good";
    ASSERT_TRUE(LireCours(c));
    ASSERT_TRUE(SupprimerCoursCourantEntier(0));
  }
}

// The values of a course that no placement step judges, damaged bytes as
// a file may hold them: each is found and given a value its field can
// hold, and the repair holds.
TEST_F(VerificationCours, LesAutresValeursDUnCoursSimple) {
  struct Cas {
    const char* nom;
    std::function<void(TypeCours&)> abimer;
    TEnsembleAnomalies codes;
    std::function<void(const TypeCours&)> verifier;
  };
  const Cas cas[] = {
      {"différences de famille d'un cours simple", [](TypeCours& f) { f.DifferencesFamille = 0xFF; },
       Codes({AN_CompactabiliteInvalide}), [](const TypeCours& f) { EXPECT_EQ(f.DifferencesFamille, 0); }},
      {"protection d'un cours qui a un propriétaire",
       [](TypeCours& f) {
         EcrireChaineCourte(f.Proprietaire, 3, "SPR");
         f.Protege = 0xFF;
       },
       Codes({AN_ProtectionInvalide}), [](const TypeCours& f) { EXPECT_EQ(f.Protege, 1); }},
      {"protection d'un cours sans propriétaire", [](TypeCours& f) { f.Protege = 0x80; },
       Codes({AN_ProtectionInvalide}), [](const TypeCours& f) { EXPECT_EQ(f.Protege, 0); }},
      {"effectif négatif", [](TypeCours& f) { f.Effectif = -16777216; }, Codes({AN_ValeurCoursInvalide}),
       [](const TypeCours& f) { EXPECT_EQ(f.Effectif, 0); }},
      {"date de modification qui n'est pas un nombre",
       [](TypeCours& f) { f.DateMarque = std::numeric_limits<double>::quiet_NaN(); }, Codes({AN_ValeurCoursInvalide}),
       [](const TypeCours& f) { EXPECT_EQ(f.DateMarque, 0.0); }},
      {"date de modification hors du calendrier", [](TypeCours& f) { f.DateMarque = 1e300; },
       Codes({AN_ValeurCoursInvalide}), [](const TypeCours& f) { EXPECT_EQ(f.DateMarque, 0.0); }},
  };
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const Cardinal c = Cours(Semaines(1, 10));
    ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
    Abimer(c, k.abimer);
    EXPECT_EQ(Verifier(c, false), k.codes);
    EXPECT_EQ(Verifier(c, true), k.codes);
    k.verifier(Fiche(c));
    EXPECT_TRUE(VerifierCoursEtFamille(c, false)) << "repaired for good: " << AnomaliesTrouvees();
    ASSERT_TRUE(LireCours(c));
    ASSERT_TRUE(SupprimerCoursCourantEntier(0));
  }
}

// A course record zeroed by the damage (a parent without children, no
// weeks, no duration) whose links hold weeks: one repair of the base
// removes its links, then the course itself, left without any resource;
// the next check finds nothing.
TEST_F(VerificationCours, UnCoursMisAZeroPartEnUneReparation) {
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal c = Cours(Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
  Abimer(c, [](TypeCours& f) {
    const Integer adresse = f.Adresse;
    std::memset(static_cast<void*>(&f), 0, sizeof f);
    f.Adresse = adresse;
  });
  EXPECT_TRUE(VerifierBase(ModeReparation, false, nullptr));
  EXPECT_FALSE(ExisteCours(c));
  EXPECT_EQ(Nombre(UniteRelationsCours), 0u);
  EXPECT_FALSE(VerifierBase(ModeVerificationComplete, false, nullptr)) << AnomaliesTrouvees();
}

// Weeks and sessions of a simple course.
TEST_F(VerificationCours, SemainesEtSeancesDUnCoursSimple) {
  struct Cas {
    const char* nom;
    TypeDomaineHebdomadaire semaines, potentielles;
    Cardinal seances;
    bool mobiles;
    TEnsembleAnomalies codes;
    TypeDomaineHebdomadaire semainesReparees, potentiellesReparees;
    Cardinal seancesReparees;
  };
  const Cas cas[] = {
      {"potentielles au-delà de ses semaines", Semaines(1, 5), Semaines(1, 10), 5, false,
       Codes({AN_DomainePotentielInvalide}), Semaines(1, 5), Semaines(1, 5), 5},
      {"sans semaines", {}, Semaines(1, 4), 0, false, Codes({AN_DomaineCoursInvalide, AN_NombreSeancesInvalide}),
       Semaines(1, 4), Semaines(1, 4), 4},
      {"plus de séances que de semaines", Semaines(1, 3), Semaines(1, 3), 7, false,
       Codes({AN_NombreSeancesInvalide}), Semaines(1, 3), Semaines(1, 3), 3},
      {"mobile non placé avec des semaines", Semaines(1, 2), Semaines(1, 6), 0, true,
       Codes({AN_DomaineCoursInvalide, AN_NombreSeancesInvalide}), {}, Semaines(1, 6), 1},
      {"mobile non placé trop de séances", {}, Semaines(1, 6), 1500, true, Codes({AN_NombreSeancesInvalide}), {},
       Semaines(1, 6), 6},
  };
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    const Cardinal c = Cours(Semaines(1, 10));
    Abimer(c, [&](TypeCours& f) {
      f.Semaines = k.semaines;
      f.SemainesPotentielles = k.potentielles;
      f.NombreSeances = k.seances;
      f.SeancesMobiles = k.mobiles;
    });
    // A link over the weeks the course keeps: only the course's own fields
    // are judged here.
    LienDirect(c, prof, k.potentiellesReparees);
    const TEnsembleAnomalies trouvees = Verifier(c, true);
    EXPECT_EQ(trouvees & k.codes, k.codes) << trouvees;
    EXPECT_EQ(Fiche(c).Semaines, k.semainesReparees);
    EXPECT_EQ(Fiche(c).SemainesPotentielles, k.potentiellesReparees);
    EXPECT_EQ(Fiche(c).NombreSeances, k.seancesReparees);
    ASSERT_TRUE(LireCours(c));
    ASSERT_TRUE(SupprimerCoursCourantEntier(0));
  }
}

// A simple course still named as the parent of family links: one
// anomaly 23 from a check however many links, every link gone after a repair.
TEST_F(VerificationCours, UnCoursSimpleEncorePereDeLiensDeFamille) {
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal pere = Cours(Semaines(1, 10));
  const Cardinal a = Cours(Semaines(1, 10)), b = Cours(Semaines(1, 10));
  for (Cardinal c : {pere, a, b}) ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
  Abimer(pere, [](TypeCours& f) { f.Genre = GC_Pere; });
  for (Cardinal c : {a, b}) Abimer(c, [](TypeCours& f) { f.Genre = GC_Fils; });
  ASSERT_TRUE(CreerRelationParenteCours(pere, a));
  ASSERT_TRUE(CreerRelationParenteCours(pere, b));
  Abimer(pere, [](TypeCours& f) { f.Genre = GC_Simple; });

  const Word avant = NombreAnomaliesCours();
  EXPECT_EQ(Verifier(pere, false), Codes({AN_RelationParenteInvalide}));
  EXPECT_EQ(NombreAnomaliesCours() - avant, 1);
  EXPECT_EQ(Nombre(UniteRelationsParenteCours), 2u);
  EXPECT_TRUE(AnomaliesCours(pere).test(AN_RelationParenteInvalide));

  EXPECT_EQ(Verifier(pere, true), Codes({AN_RelationParenteInvalide}));
  EXPECT_EQ(Nombre(UniteRelationsParenteCours), 0u);
  // The children, left without a parent, become simple courses.
  EXPECT_TRUE(Verifier(a, true).test(AN_ParenteInvalide));
  EXPECT_EQ(Fiche(a).Genre, GC_Simple);
}

// Links to one resource: a room of two occurrences may be linked twice
// within the first link's weeks; a teacher once.
TEST_F(VerificationCours, LiensRepetesAUneRessource) {
  const Cardinal salle = Ressource(GenreSalle, "Amphi", 2);
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal c = Cours(Semaines(1, 10));
  LienDirect(c, salle, Semaines(1, 10));
  LienDirect(c, salle, Semaines(3, 6));
  EXPECT_TRUE(VerifierCoursEtFamille(c, false));

  LienDirect(c, prof, Semaines(1, 5));
  LienDirect(c, prof, Semaines(4, 8));
  EXPECT_EQ(Verifier(c, false), Codes({AN_DoublonRelationCours}));
  EXPECT_EQ(Liens(c).size(), 4u);
  EXPECT_EQ(Verifier(c, true), Codes({AN_DoublonRelationCours}));
  std::vector<TypeRelationCours> liensProf;
  for (const TypeRelationCours& l : Liens(c))
    if (l.Ressource == prof) liensProf.push_back(l);
  ASSERT_EQ(liensProf.size(), 1u);
  EXPECT_EQ(liensProf[0].Semaines, Semaines(1, 8));
  EXPECT_TRUE(VerifierCoursEtFamille(c, false));
}

// A link over weeks the course does not have: cut to the course's weeks,
// or removed when none of them is left.
TEST_F(VerificationCours, SemainesDesLiensDansCellesDuCours) {
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal salle = Ressource(GenreSalle, "B12");
  const Cardinal c = Cours(Semaines(1, 10));
  LienDirect(c, prof, Semaines(5, 20));
  LienDirect(c, salle, Semaines(30, 40));
  EXPECT_EQ(Verifier(c, true), Codes({AN_DomaineRelationInvalide}));
  const std::vector<TypeRelationCours> liens = Liens(c);
  ASSERT_EQ(liens.size(), 1u);
  EXPECT_EQ(liens[0].Ressource, prof);
  EXPECT_EQ(liens[0].Semaines, Semaines(5, 10));
}

// A family whose child's link holds weeks beyond the child's (a damaged
// link): the parent's link, checked first, takes the union of its
// children's links as they are; the child's repair then brings its link
// within its weeks and rebuilds its parent's links from the children's, so
// that the next check of the base finds nothing.
TEST_F(VerificationCours, LeLienDUnFilsRepareRefaitLesLiensDuPere) {
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal pere = Cours(Semaines(1, 10));
  Abimer(pere, [](TypeCours& f) { f.Genre = GC_Pere; });
  ASSERT_TRUE(AjouterRessourceAuCours(pere, prof, Semaines(1, 10)));
  std::vector<Cardinal> fils;
  // Of two durations: the family is not merged.
  for (const auto& [debut, fin] : {std::pair{1, 5}, std::pair{6, 10}}) {
    const Cardinal f = Cours(Semaines(debut, fin), Cardinal(1 + fils.size()));
    Abimer(f, [](TypeCours& k) { k.Genre = GC_Fils; });
    ASSERT_TRUE(CreerRelationParenteCours(pere, f));
    fils.push_back(f);
  }
  LienDirect(fils[0], prof, Semaines(1, 20));
  LienDirect(fils[1], prof, Semaines(6, 10));
  EXPECT_TRUE(VerifierBase(ModeReparation, false, nullptr));
  EXPECT_EQ(Liens(fils[0]).at(0).Semaines, Semaines(1, 5));
  ASSERT_EQ(Liens(pere).size(), 1u);
  EXPECT_EQ(Liens(pere)[0].Semaines, Semaines(1, 10));
  EXPECT_FALSE(VerifierBase(ModeVerificationComplete, false, nullptr)) << AnomaliesTrouvees();
}

// A parent whose three children have weeks {1}, {2} and {1}: the third
// meets the others' weeks, so the family's sessions are cumulable.
TEST_F(VerificationCours, UneFamilleDontLesSemainesSeRencontrent) {
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal pere = Cours(Semaines(1, 2));
  Abimer(pere, [](TypeCours& f) { f.Genre = GC_Pere; });
  std::vector<Cardinal> fils;
  for (Integer s : {1, 2, 1}) {
    const Cardinal f = Cours(SemainesDe({s}));
    Abimer(f, [](TypeCours& k) { k.Genre = GC_Fils; });
    ASSERT_TRUE(CreerRelationParenteCours(pere, f));
    ASSERT_TRUE(AjouterRessourceAuCours(f, prof, SemainesDe({s})));
    fils.push_back(f);
  }
  ASSERT_EQ(Fiche(pere).ModePlace, MP_Fixe);
  const TEnsembleAnomalies trouvees = Verifier(pere, false);
  EXPECT_TRUE(trouvees.test(AN_FractionnementInvalide)) << trouvees;
  EXPECT_TRUE(AnomaliesCours(pere).test(AN_FractionnementInvalide));
  Verifier(pere, true);
  EXPECT_EQ(Fiche(pere).ModePlace, MP_VariableCumulable);
  EXPECT_TRUE(Fiche(pere).SeancesMobiles);
}

// A parent whose two children are alike in everything: the family is
// merged by a repair.
TEST_F(VerificationCours, UneFamilleDeDeuxFilsIdentiquesEstFusionnee) {
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal pere = Cours(Semaines(1, 10));
  Abimer(pere, [](TypeCours& f) { f.Genre = GC_Pere; });
  ASSERT_TRUE(AjouterRessourceAuCours(pere, prof, Semaines(1, 10)));
  for (Integer i = 0; i < 2; ++i) {
    const Cardinal f = Cours(Semaines(1, 10));
    Abimer(f, [](TypeCours& k) { k.Genre = GC_Fils; });
    ASSERT_TRUE(CreerRelationParenteCours(pere, f));
    ASSERT_TRUE(AjouterRessourceAuCours(f, prof, Semaines(1, 10)));
  }
  EXPECT_TRUE(Verifier(pere, false).test(AN_CompactageInvalide));
  EXPECT_EQ(Nombre(UniteCours), 3u);
  EXPECT_TRUE(Verifier(pere, true).test(AN_CompactageInvalide));
  EXPECT_LT(Nombre(UniteCours), 3u);
}

// Repairs belong to those who administer the base: asked by anyone else,
// the course is only checked.
TEST_F(VerificationCours, SansDroitDAdministrerLaReparationNeChangeRien) {
  ConnecteEstAdministrateurHook = [] { return false; };
  const Cardinal c = Cours(Semaines(1, 10));
  Abimer(c, [](TypeCours& f) { f.Duree = 0; });
  EXPECT_EQ(Verifier(c, true), Codes({AN_DureeInvalide}));
  EXPECT_EQ(Fiche(c).Duree, 0u);
  EXPECT_TRUE(ExisteCours(c));
}

// Two placed courses of one teacher at the same place and weeks: the
// overlap is found on each, and a repair takes the course checked off the grid.
TEST_F(VerificationCours, DeuxCoursPlacesAuMemeEndroit) {
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal a = Cours(Semaines(1, 10)), b = Cours(Semaines(1, 10));
  for (Cardinal c : {a, b}) {
    ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 10)));
    Abimer(c, [](TypeCours& f) {
      f.Etat = EC_Place;
      f.Place = 4;
    });
  }
  EXPECT_EQ(Verifier(a, false), Codes({AN_Superposition}));
  EXPECT_EQ(Fiche(a).Etat, EC_Place);
  EXPECT_EQ(Verifier(b, true), Codes({AN_Superposition}));
  EXPECT_FALSE(EtatPlace(Fiche(b).Etat));
  EXPECT_EQ(Fiche(b).Place, PlaceIndefinie());
  EXPECT_TRUE(VerifierCoursEtFamille(a, false));
}

}  // namespace

namespace {

// A family of unplaced children with mobile sessions whose counts run past
// 999: the family keeps 999 sessions in all, the child left with none is
// deleted (the merging that follows may then make the family one course).
TEST_F(VerificationCours, LesSeancesDUneFamilleMobileRestentDansLeTotal) {
  const Cardinal prof = Ressource(GenreProfesseur, "Durand");
  const Cardinal pere = Cours(Semaines(1, 20));
  Abimer(pere, [](TypeCours& f) {
    f.Genre = GC_Pere;
    f.SeancesMobiles = 1;
  });
  std::vector<Cardinal> fils;
  for (Cardinal seances : {900u, 900u, 50u}) {
    const Cardinal f = Cours(Semaines(1, 20));
    Abimer(f, [seances](TypeCours& k) {
      k.Genre = GC_Fils;
      k.SeancesMobiles = 1;
      k.Semaines = TypeDomaineHebdomadaire{};
      k.NombreSeances = seances;
      k.ModePlace = MP_VariableCumulable;
    });
    ASSERT_TRUE(CreerRelationParenteCours(pere, f));
    ASSERT_TRUE(AjouterRessourceAuCours(f, prof, Semaines(1, 20)));
    fils.push_back(f);
  }
  Verifier(pere, false);
  for (Cardinal f : fils) ASSERT_TRUE(ExisteCours(f)) << "a check deletes nothing";
  EXPECT_TRUE(Verifier(pere, true).test(AN_NombreSeancesInvalide));
  EXPECT_EQ(Fiche(pere).NombreSeances, 999u);
  EXPECT_FALSE(ExisteCours(fils[2]));
  Cardinal somme = 0;
  for (Cardinal f : fils)
    if (ExisteCours(f)) somme += Fiche(f).NombreSeances;
  if (Fiche(pere).Genre == GC_Pere) {
    EXPECT_EQ(somme, 999u);
  } else {
    EXPECT_EQ(somme, 0u) << "the family is now one course";
  }
}

}  // namespace
