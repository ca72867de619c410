// The checks' refusal codes and the commands' effects, as tables of cases.
#include "data/courses/CommandesCours.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/SupMemoCours.h"
#include "data/courses/SupRegroupementCours.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/SupSite.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "support/HookGuard.h"

namespace {

using coursdetest::BaseDeCours;

// Runs the checks and commands on courses against a small course base and compares refusal codes,
// return values and stored records with what is expected. A test makes a course with CoursEnEtat
// or a parent with Famille, makes it current with LireCours, calls a command that acts on the
// current course, then reads the record back through Fiche or Etat. The service hooks, the
// protection hook, ModeTravail and the connected user are shared global state, so a test that
// changes one affects each call after it until it is put back.
class CommandesCours : public BaseDeCours {
 protected:
  // Puts the globals back before the base class tears down. DupliquerUnPere, for instance, ends
  // with ModeTravail still at ModeConsultation, and commands in a later test would be refused if
  // it stayed there.
  void TearDown() override {
    ServicesCommandesCours = {};
    ServicesCours.AccesAuCoursProtege = nullptr;
    ModeTravail = 0;
    BaseDeCours::TearDown();
  }
  // A simple course over weeks 1 to 10 in a state (placed ones at place 3).
  Cardinal CoursEnEtat(Byte etat, TypeGenreCours genre = GC_Simple) {
    // Cours leaves the new course current, so the fields below are written into its record in
    // TableCours() and stored by ModifierCoursCourant.
    const Cardinal c = Cours(Semaines(1, 10));
    TableCours()->Etat = etat;
    TableCours()->Genre = genre;
    // State and place have to agree: EC_Place gets place 3, while EC_NonPlace gets
    // PlaceIndefinie().
    TableCours()->Place = EtatPlace(etat) ? 3 : PlaceIndefinie();
    EXPECT_TRUE(ModifierCoursCourant());
    return c;
  }
  // A parent with children in the states, its own state theirs combined.
  Cardinal Famille(std::initializer_list<Byte> etats) {
    // The parent is created before its children, so the children's numbers follow its own.
    // DupliquerUnPere counts on this when it reaches them as pere + 1 and pere + 2.
    const Cardinal pere = CoursEnEtat(EC_NonPlace, GC_Pere);
    Cardinal fils = 0;
    // The assignment inside the call keeps the number of the last child made; with an empty list
    // it stays 0.
    for (Byte e : etats) EXPECT_TRUE(CreerRelationParenteCours(pere, fils = CoursEnEtat(e, GC_Fils)));
    // The recalculation starts from a child, so the last one is made current first. The parent is
    // therefore not the current course on return, and callers read it again before giving a
    // command.
    if (LireCours(fils)) RecalculerEtatCoursPere();
    return pere;
  }
  // Protects one course only: the hook compares the number captured here with the course that is
  // current when it is called. It stays installed until it is set to nullptr, in the test or in
  // TearDown.
  static void Proteger(Cardinal cours) {
    ServicesCours.AccesAuCoursProtege = [cours] { return CoursCourant() == cours; };
  }
  // A failed ASSERT leaves only this helper, not the test that called it. The guest stays
  // connected until another ConnexionUtilisateur.
  static void Invite() { ASSERT_EQ(ConnexionUtilisateur("INV", ""), 0); }
  static Byte Etat(Cardinal cours) { return Fiche(cours).Etat; }
};

// Every refusal code of every check, in the order the checks test them.
TEST_F(CommandesCours, LesCodesDeRefus) {
  // The courses made here run over weeks 1 to 10, so tout covers them whole and moitie covers only
  // their first five weeks.
  const TypeDomaineHebdomadaire tout = Semaines(1, 52), moitie = Semaines(1, 5);
  // Both functions run when the loop reaches the row, not when the table is built. A row that
  // connects the guest or protects a course thus affects itself alone.
  struct Cas {
    const char* nom;
    std::function<Cardinal()> preparer;  // the course checked
    std::function<TRefusCommandeCours(Cardinal)> verifier;
    TRefusCommandeCours attendu;
  };
  // The inner lambda copies d, garderFin and w because it is called after this one has returned;
  // references to the parameters would dangle.
  auto duree = [&](Cardinal d, bool garderFin, TypeDomaineHebdomadaire w) {
    return [=](Cardinal c) { return VerifierModificationDuree(c, d, garderFin, w); };
  };
  auto etat = [this](Byte e) { return [this, e] { return CoursEnEtat(e); }; };
  // The lock states a command has to respect. Passing 0 instead respects none, which is why the
  // same locked course is refused with RC_Verrouille in one row and accepted in the next.
  const TypeEnsembleEtats verrous = EnsembleEtats({EC_Verrouille, EC_VerrouilleSouple});
  const Cas cas[] = {
      {"durée, cours absent", [] { return Cardinal(9999); }, duree(2, false, tout), RC_Inexistant},
      {"durée, sans droit", [&] { const Cardinal c = CoursEnEtat(EC_NonPlace); Invite(); return c; }, duree(2, false, tout), RC_Droit},
      {"durée nulle", etat(EC_NonPlace), duree(0, false, tout), RC_DureeInvalide},
      {"durée au-delà du jour", etat(EC_NonPlace), duree(Cardinal(NombrePlacesParJour() + 1), false, tout), RC_DureeInvalide},
      {"durée, cours protégé", [&] { const Cardinal c = CoursEnEtat(EC_NonPlace); Proteger(c); return c; }, duree(2, false, tout), RC_Protege},
      {"durée, marge trop courte", [&] {
         // The hook answers 2 for the margin before the course and 8 for the margin after. With
         // the end kept, the course can only grow backwards, so the smaller margin counts and a
         // duration of 3 is refused as too long.
         ServicesCommandesCours.MargesCours = [](bool avant, const TypeDomaineHebdomadaire&) { return avant ? 2 : 8; };
         return CoursEnEtat(EC_Place); }, duree(3, true, tout), RC_TropLong},
      {"durée, marge après suffisante", etat(EC_Place), duree(3, false, tout), RC_Accepte},
      {"durée, cours fils", etat(EC_NonPlace), duree(2, false, tout), RC_Partiel},
      {"durée, simple non placé sur une partie", etat(EC_NonPlace), duree(2, false, moitie), RC_Partiel},
      {"durée, placé sur une partie", etat(EC_Place), duree(2, false, moitie), RC_Partiel},
      {"dépositionner, absent", [] { return Cardinal(9999); }, [&](Cardinal c) { return VerifierDepositionnement(c, 0); }, RC_Inexistant},
      {"dépositionner un verrouillé respecté", etat(EC_Verrouille), [&](Cardinal c) { return VerifierDepositionnement(c, verrous); }, RC_Verrouille},
      {"dépositionner un verrouillé non respecté", etat(EC_Verrouille), [&](Cardinal c) { return VerifierDepositionnement(c, 0); }, RC_Accepte},
      {"dépositionner un non placé", etat(EC_NonPlace), [&](Cardinal c) { return VerifierDepositionnement(c, 0); }, RC_NonPlace},
      {"dépositionner un non plaçable", etat(EC_NonPlacable), [&](Cardinal c) { return VerifierDepositionnement(c, 0); }, RC_NonPlacable},
      {"dépositionner un verrouillé souple respecté", etat(EC_VerrouilleSouple), [&](Cardinal c) { return VerifierDepositionnement(c, verrous); }, RC_VerrouilleSouple},
      {"dépositionner un protégé", [&] { const Cardinal c = CoursEnEtat(EC_Place); Proteger(c); return c; }, [&](Cardinal c) { return VerifierDepositionnement(c, 0); }, RC_Protege},
      {"dépositionner un père, d'après son premier fils placé", [&] { return Famille({EC_NonPlace, EC_Verrouille}); }, [&](Cardinal c) { return VerifierDepositionnement(c, verrous); }, RC_Verrouille},
      {"non plaçable, placé", etat(EC_Place), VerifierRendreNonPlacable, RC_Place},
      {"non plaçable, père aux fils tous placés", [&] { return Famille({EC_Place, EC_Place}); }, VerifierRendreNonPlacable, RC_Place},
      {"non plaçable, déjà", etat(EC_NonPlacable), VerifierRendreNonPlacable, RC_DejaNonPlacable},
      {"non plaçable, accepté", etat(EC_NonPlace), VerifierRendreNonPlacable, RC_Accepte},
      {"plaçable, déjà", etat(EC_NonPlace), VerifierRendrePlacable, RC_DejaPlacable},
      {"plaçable, père d'un fils non plaçable", [&] { return Famille({EC_NonPlace, EC_NonPlacable}); }, VerifierRendrePlacable, RC_Accepte},
      {"plaçable, protégé", [&] { const Cardinal c = CoursEnEtat(EC_NonPlacable); Proteger(c); return c; }, VerifierRendrePlacable, RC_Protege},
      {"verrouiller un non placé", etat(EC_NonPlace), [](Cardinal c) { return VerifierVerrouillage(c); }, RC_NonPlace},
      {"verrouiller un verrouillé", etat(EC_Verrouille), [](Cardinal c) { return VerifierVerrouillage(c); }, RC_Verrouille},
      {"verrouiller un placé", etat(EC_Place), [](Cardinal c) { return VerifierVerrouillage(c); }, RC_Accepte},
      {"verrouiller hors des états permis", etat(EC_Place), [](Cardinal c) { return VerifierVerrouillage(c, EnsembleEtats({EC_VerrouilleSouple})); }, RC_Inexistant},
      {"verrouiller souplement un verrouillé souple", etat(EC_VerrouilleSouple), [](Cardinal c) { return VerifierVerrouillageSouple(c); }, RC_VerrouilleSouple},
      {"verrouiller souplement un verrouillé", etat(EC_Verrouille), [](Cardinal c) { return VerifierVerrouillageSouple(c); }, RC_Accepte},
      {"déverrouiller un placé", etat(EC_Place), [](Cardinal c) { return VerifierDeverrouillage(c); }, RC_NonVerrouille},
      {"déverrouiller un non placé", etat(EC_NonPlace), [](Cardinal c) { return VerifierDeverrouillage(c); }, RC_NonPlace},
      {"déverrouiller un verrouillé souple", etat(EC_VerrouilleSouple), [](Cardinal c) { return VerifierDeverrouillage(c); }, RC_Accepte},
      {"déverrouiller un protégé", [&] { const Cardinal c = CoursEnEtat(EC_Verrouille); Proteger(c); return c; }, [](Cardinal c) { return VerifierDeverrouillage(c); }, RC_Protege},
      {"droits d'accès, absent", [] { return Cardinal(9999); }, VerifierModificationDroitsAcces, RC_Inexistant},
      {"droits d'accès, sans droit", [&] { const Cardinal c = CoursEnEtat(EC_NonPlace); Invite(); return c; }, VerifierModificationDroitsAcces, RC_Droit},
      {"droits d'accès, protégé", [&] { const Cardinal c = CoursEnEtat(EC_NonPlace); Proteger(c); return c; }, VerifierModificationDroitsAcces, RC_Protege},
      {"droits d'accès, verrouillé", etat(EC_Verrouille), VerifierModificationDroitsAcces, RC_Verrouille},
      {"droits d'accès, verrouillé souple", etat(EC_VerrouilleSouple), VerifierModificationDroitsAcces, RC_VerrouilleSouple},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Cardinal cours = c.preparer();
    // "cours fils": the last course made becomes a child.
    if (std::string(c.nom) == "durée, cours fils") {
      // This step is chosen by the row's name, so the text in the table and the text in the
      // condition must change together. Otherwise the row would check a simple course instead of a
      // child.
      LireCours(cours);
      TableCours()->Genre = GC_Fils;
      ModifierCoursCourant();
    }
    // A check takes the course by number and may have to read it, but it must leave the current
    // course as it found it, even when the number asked for, such as 9999, does not exist.
    const Cardinal courant = CoursCourant();
    EXPECT_EQ(c.verifier(cours), c.attendu);
    EXPECT_EQ(CoursCourant(), courant);  // kept
    // Undoes whatever the row set up, whether or not it set anything. Without this, a protected
    // course, the margins of 2 and 8 or the guest's rights would carry over into the rows below.
    ServicesCours.AccesAuCoursProtege = nullptr;
    ServicesCommandesCours = {};
    ASSERT_EQ(ConnexionUtilisateur("SPR", ""), 0);
  }
}

// The state commands: what they change, and the unlock rules.
TEST_F(CommandesCours, LesChangementsDEtat) {
  // The command takes no course number: it acts on the course that CoursEnEtat has just left
  // current. The field fait is its return value and apres the state then stored.
  struct Cas {
    const char* nom;
    Byte avant;
    std::function<bool()> commande;
    bool fait;
    Byte apres;
  };
  // Rows with fait at false also check that the state is untouched. In the last one, weeks 1 to 5
  // are only part of a course over weeks 1 to 10 and no service is installed, so the command
  // answers false and the course stays at EC_Place.
  const Cas cas[] = {
      {"non plaçable", EC_NonPlace, [] { return RendreNonPlacableCours(); }, true, EC_NonPlacable},
      {"non plaçable d'un échec", EC_EnEchec, [] { return RendreNonPlacableCours(); }, true, EC_NonPlacable},
      {"non plaçable d'un placé", EC_Place, [] { return RendreNonPlacableCours(); }, false, EC_Place},
      {"plaçable", EC_NonPlacable, [] { return RendrePlacableCours(); }, true, EC_NonPlace},
      {"verrouiller", EC_Place, [] { return VerrouillerCours(); }, true, EC_Verrouille},
      {"verrouiller un verrouillé souple", EC_VerrouilleSouple, [] { return VerrouillerCours(); }, true, EC_Verrouille},
      {"verrouiller souplement", EC_Verrouille, [] { return VerrouillerSoupleCours(); }, true, EC_VerrouilleSouple},
      {"déverrouiller", EC_Verrouille, [] { return DeverrouillerCours(); }, true, EC_Place},
      {"déverrouiller un verrouillé souple", EC_VerrouilleSouple, [] { return DeverrouillerCours(); }, true, EC_Place},
      {"déverrouiller un placé", EC_Place, [] { return DeverrouillerCours(); }, false, EC_Place},
      {"dépositionner un placé", EC_Place, [] { return DepositionnerCours(0, Semaines(1, 52)); }, true, EC_NonPlace},
      {"dépositionner un verrouillé respecté", EC_Verrouille,
       [] { return DepositionnerCours(EnsembleEtats({EC_Verrouille}), Semaines(1, 52)); }, false, EC_Verrouille},
      {"dépositionner un verrouillé non respecté", EC_Verrouille, [] { return DepositionnerCours(0, Semaines(1, 52)); }, true,
       EC_NonPlace},
      {"dépositionner une partie, sans moteur", EC_Place, [] { return DepositionnerCours(0, Semaines(1, 5)); }, false, EC_Place},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const Cardinal cours = CoursEnEtat(c.avant);
    EXPECT_EQ(c.commande(), c.fait);
    EXPECT_EQ(Etat(cours), c.apres);
    // In consultation, or for a protected course, nothing changes.
    LireCours(cours);
    // The first call may have changed the state. Putting the starting state back means that the
    // refusals below come from the mode or the protection, not from a command that has nothing
    // left to do.
    TableCours()->Etat = c.avant;
    ModifierCoursCourant();
    ModeTravail = ModeConsultation;
    EXPECT_FALSE(c.commande());
    // The mode is cleared before the course is protected, so that each of the two refusals has a
    // single cause.
    ModeTravail = 0;
    Proteger(cours);
    EXPECT_FALSE(c.commande());
    ServicesCours.AccesAuCoursProtege = nullptr;
    EXPECT_EQ(Etat(cours), c.avant);
  }
}

// A parent's children change, and the parent takes their combined state.
TEST_F(CommandesCours, UnPereSuitSesFils) {
  const Cardinal pere = Famille({EC_Verrouille, EC_Place});
  LireCours(pere);
  // One locked child is enough for the command to succeed on the parent, although the other child
  // is only placed and would be refused by itself.
  EXPECT_TRUE(DeverrouillerCours());
  EXPECT_EQ(Etat(pere), EC_Place);
  std::vector<Byte> etats;
  // The callback returns false to go on to the next child; the comma lets push_back, which returns
  // nothing, stand in front of that value.
  ParcourirCoursFils([&] { return etats.push_back(TableCours()->Etat), false; }, false);
  EXPECT_EQ(etats, (std::vector<Byte>{EC_Place, EC_Place}));

  struct Cas {
    std::initializer_list<Byte> fils;
    Byte pere;
  };
  // Each row mixes two states to show which one the parent takes: failure wins over placed, locked
  // wins over not placeable, and not placeable appears when both children have it.
  for (const Cas& c : {Cas{{EC_Place, EC_EnEchec}, EC_EnEchec}, Cas{{EC_Verrouille, EC_NonPlacable}, EC_Verrouille},
                       Cas{{EC_NonPlacable, EC_NonPlacable}, EC_NonPlacable}}) {
    const Cardinal p = Famille(c.fils);
    ASSERT_TRUE(LireCours(p));
    // Famille has already combined the states starting from the last child; starting from the
    // first one must give the same result.
    ASSERT_TRUE(AllerAuPremierCoursFils());
    RecalculerEtatCoursPere();
    EXPECT_EQ(Etat(p), c.pere);
  }
  EXPECT_EQ(EtatCoursPrioritaire(EC_Place, EC_EnEchec), EC_EnEchec);
}

// The selected rows of the course list that hold no parent: a parent, its
// children and a simple course selected; a course gone since is not counted.
TEST_F(CommandesCours, LesCoursSelectionnesQuiNeSontPasDesPeres) {
  // Asked before this test installs a selection, so there is nothing to count.
  EXPECT_EQ(NombreCoursSelectionnesNonPeres(), 0);
  const Cardinal p = Famille({EC_Place, EC_NonPlace});
  ASSERT_TRUE(LireCours(p));
  // CoursFils lists the children of the current course, so it has to come after the parent is read
  // and before CoursEnEtat makes another course current.
  const std::vector<Cardinal> fils = CoursFils();
  const Cardinal simple = CoursEnEtat(EC_NonPlace);
  std::vector<Cardinal> selection{p, fils[0], fils[1], simple, 9999};
  // The selection is captured by reference, so assigning a new list to it further down changes
  // what the hook returns without installing it again.
  hooks_.Replace(ServicesFicheCommandes.LireSelectionCours, [&] { return selection; });
  // Five numbers are selected; the parent and the missing 9999 drop out, which leaves the two
  // children and the simple course.
  EXPECT_EQ(NombreCoursSelectionnesNonPeres(), 3);
  selection = {p};
  EXPECT_EQ(NombreCoursSelectionnesNonPeres(), 0);
}

// An attribute over part of a course's weeks splits it first; over all of
// them it changes the course whole.
TEST_F(CommandesCours, UnChangementSurUnePartieDesSemainesFractionneLeCours) {
  // Derived from the default type so that it is sure to differ from the one a new course is
  // expected to have; the comparisons below depend on that difference.
  const Cardinal td = NumeroTypologieParDefaut() + 2;  // "TD"
  const Cardinal cours = CoursEnEtat(EC_NonPlace);
  // Without the split, a change over some weeks is refused.
  LireCours(cours);
  EXPECT_FALSE(ModifierTypologieCours(td, Semaines(1, 5)));
  EXPECT_NE(Fiche(cours).Typologie, td);
  // With it, the split is asked for those weeks and the part changes.
  std::vector<TypeDomaineHebdomadaire> fractionnements;
  ServicesCommandesCours.FractionnerCours = [&](const TypeDomaineHebdomadaire& w, Cardinal*) {
    fractionnements.push_back(w);
    return true;
  };
  LireCours(cours);
  EXPECT_TRUE(ModifierTypologieCours(td, Semaines(1, 5)));
  EXPECT_EQ(fractionnements, std::vector<TypeDomaineHebdomadaire>{Semaines(1, 5)});
  EXPECT_EQ(Fiche(cours).Typologie, td);
  // Over every week: no split.
  LireCours(cours);
  // Weeks 1 to 52 include all of the course's weeks 1 to 10, so the list of recorded splits keeps
  // its single entry.
  EXPECT_TRUE(ModifierTypologieCours(NumeroTypologieParDefaut(), Semaines(1, 52)));
  EXPECT_EQ(fractionnements.size(), 1u);
  // Weeks that miss the course change nothing.
  LireCours(cours);
  EXPECT_FALSE(ModifierTypologieCours(td, Semaines(20, 30)));
  // A parent whose children differ in durations or subjects stays as it is.
  const Cardinal pere = Famille({EC_NonPlace, EC_NonPlace});
  LireCours(pere);
  TableCours()->DifferencesFamille = DF_DureesOuMatieres;
  ModifierCoursCourant();
  EXPECT_TRUE(ModifierPonderationCours(Fiche(pere).Ponderation + 1, Semaines(1, 52)));
  // The command answers true, yet the parent's own value must not have gone up by one. The simple
  // course serves as the reference because its Ponderation is not changed in this test.
  EXPECT_NE(Fiche(pere).Ponderation, Fiche(cours).Ponderation + 1);
}

TEST_F(CommandesCours, EffectifRegroupementMemoEtDroits) {
  const Cardinal pere = Famille({EC_NonPlace, EC_NonPlace});
  LireCours(pere);
  // The command is given on the parent only; the walk below checks that each child received the
  // same number.
  EXPECT_TRUE(ModifierEffectifCours(24));
  ParcourirCoursFils([] {
    EXPECT_EQ(TableCours()->Effectif, 24);
    return false;
  }, false);
  EXPECT_TRUE(MemeEffectifDansFamille());

  ASSERT_TRUE(CreerRegroupement("0001"));
  // The number is read straight after the creation, while this group is still the current one;
  // creating the next group moves on from it.
  const Cardinal g1 = UniteRegroupements.Courant();
  ASSERT_TRUE(CreerRegroupement("0002"));
  const Cardinal g2 = UniteRegroupements.Courant();
  LireCours(pere);
  EXPECT_TRUE(ModifierRegroupementCours(g1));
  ParcourirCoursFils([g1] {
    EXPECT_EQ(TableCours()->Regroupement, g1);
    return false;
  }, true);
  EXPECT_TRUE(ModifierRegroupementCours(g2));
  // The callback returns true whenever it is called, so a false result means that no record has
  // this number.
  EXPECT_FALSE(UniteRegroupements.SurNumero(g1, false, [] { return true; }));  // no longer used: gone

  const Cardinal c = CoursEnEtat(EC_NonPlace);
  EXPECT_TRUE(ModifierMemoCours("Salle info\r\nprévoir clés", Semaines(1, 52)));
  // The second argument picks the form: 0 gives the text unchanged, 1 joins the lines with the
  // given separator, 2 gives the first line and sets coupe when more follows, and 3 gives one line
  // by its index from zero, so index 1 is "prévoir clés".
  EXPECT_EQ(LibelleMemoCours(0), "Salle info\r\nprévoir clés");
  EXPECT_EQ(LibelleMemoCours(1, " / "), "Salle info / prévoir clés");
  bool coupe = false;
  EXPECT_EQ(LibelleMemoCours(2, "", &coupe), "Salle info");
  EXPECT_TRUE(coupe);
  EXPECT_EQ(LibelleMemoCours(3, "", nullptr, 1), "prévoir clés");
  // The memo's number is kept before the text is emptied, because the course's field then becomes
  // 0 and could no longer lead to the record that must be gone.
  const Cardinal memo = Fiche(c).Memo;
  EXPECT_TRUE(ModifierMemoCours("", Semaines(1, 52)));
  EXPECT_EQ(Fiche(c).Memo, 0u);
  EXPECT_FALSE(UniteMemos.SurNumero(memo, false, [] { return true; }));

  // The memo calls left the simple course current, so the parent is read again before its record
  // is written.
  LireCours(pere);
  EcrireChaineCourte(TableCours()->Proprietaire, 3, "");
  ModifierCoursCourant();
  EXPECT_TRUE(ModifierDroitsAccesCours(true, ""));
  EXPECT_EQ(LibelleProprietaireCours(), "SPR");
  ParcourirCoursFils([] {
    EXPECT_EQ(TableCours()->Protege, 1);
    return false;
  }, false);
}

// Protecting a course or giving it away: its owner or an administrator of
// the base, never in consultation mode, whoever calls the data operation.
TEST_F(CommandesCours, LaProtectionDUnCoursParSonProprietaireOuUnAdministrateur) {
  testsupport::HookGuard garde;
  garde.Keep(NumeroBaseCourante);
  const Cardinal c = CoursEnEtat(EC_NonPlace);
  LireCours(c);
  EcrireChaineCourte(TableCours()->Proprietaire, 3, "SPR");
  ModifierCoursCourant();
  // The course belongs to SPR, who may change it a few lines below, so the refusal here comes from
  // the mode alone.
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(ModifierDroitsAccesCours(true, ""));
  EXPECT_EQ(Fiche(c).Protege, 0);
  ModeTravail = 0;

  ASSERT_TRUE(CreerUtilisateur("JKL"));
  const Cardinal jkl = Utilisateurs->Numero;
  ASSERT_TRUE(CreerGroupe("Cours"));
  ASSERT_TRUE(AffecterUtilisateur(jkl, GroupesUtilisateurs->Numero, NumeroBaseCourante));
  ASSERT_EQ(ConnexionUtilisateur("JKL", ""), 0);
  // The command acts on the current course, so the course is read again after each change of user.
  LireCours(c);
  EXPECT_FALSE(ModifierDroitsAccesCours(true, "JKL"));  // the supervisor's course
  EXPECT_EQ(Fiche(c).Protege, 0);
  ASSERT_EQ(ConnexionUtilisateur("SPR", ""), 0);
  LireCours(c);
  // Gives the course to JKL without protecting it. The same user who was refused above is then
  // accepted, since only the owner has changed.
  EXPECT_TRUE(ModifierDroitsAccesCours(false, "JKL"));
  ASSERT_EQ(ConnexionUtilisateur("JKL", ""), 0);
  LireCours(c);
  EXPECT_TRUE(ModifierDroitsAccesCours(true, ""));  // his own course now
  EXPECT_EQ(Fiche(c).Protege, 1);
  ASSERT_EQ(ConnexionUtilisateur("SPR", ""), 0);
}

// Duplicating a parent over some weeks: a new parent and a new child for
// each child, linked, not placed, owned by the user, with their links.
TEST_F(CommandesCours, DupliquerUnPere) {
  const Cardinal salle = Ressource(GenreSalle, "B12");
  const Cardinal pere = Famille({EC_Place, EC_Verrouille});
  for (Cardinal f : {pere + 1, pere + 2}) ASSERT_TRUE(AjouterRessourceAuCours(f, salle, Semaines(1, 10)));
  LireCours(pere);
  // An owner other than the connected user, so that the check on the copy's owner can tell a new
  // value from a copied one.
  EcrireChaineCourte(TableCours()->Proprietaire, 3, "XYZ");
  ModifierCoursCourant();
  // Counted once the family is complete, so the duplicate must add exactly three records: one
  // parent and two children.
  const Cardinal nombre = XiNombreFiches(TableCours());
  const Cardinal copie = DupliquerCoursCourant(Semaines(1, 5));
  ASSERT_NE(copie, 0u);
  EXPECT_EQ(XiNombreFiches(TableCours()), nombre + 3);
  const TypeCours p = Fiche(copie);
  EXPECT_EQ(p.Genre, GC_Pere);
  EXPECT_EQ(p.SemainesPotentielles, Semaines(1, 5));
  EXPECT_EQ(LireChaineCourte(p.Proprietaire, 3), CodeUtilisateurConnecte);
  std::vector<Cardinal> fils;
  // The walk goes through the children of the current course, so the copy has to be read first or
  // the original's children would be listed.
  ASSERT_TRUE(LireCours(copie));
  ParcourirCoursFils([&fils] {
    fils.push_back(CoursCourant());
    EXPECT_EQ(TableCours()->Etat, EC_NonPlace);
    EXPECT_EQ(TableCours()->Place, PlaceIndefinie());
    EXPECT_EQ(TableCours()->Semaines, Semaines(1, 5));
    return false;
  }, false);
  EXPECT_EQ(fils.size(), 2u);
  for (Cardinal f : fils) EXPECT_TRUE(RessourceLieeAuCours(salle, f, Semaines(1, 5), false)) << f;
  // Weeks that miss the course, consultation: no copy.
  LireCours(pere);
  EXPECT_EQ(DupliquerCoursCourant(Semaines(30, 40)), 0u);
  ModeTravail = ModeConsultation;
  EXPECT_EQ(DupliquerCoursCourant(Semaines(1, 5)), 0u);
  // The count has not moved, so the two refused calls left no partly made copy behind.
  EXPECT_EQ(XiNombreFiches(TableCours()), nombre + 3);
}

TEST_F(CommandesCours, LaSuppressionSurDesSemaines) {
  const TypeEnsembleEtats verrous = EnsembleEtats({EC_Verrouille, EC_VerrouilleSouple});
  const Cardinal verrouille = CoursEnEtat(EC_Verrouille);
  LireCours(verrouille);
  // Weeks 1 to 52 would remove the course entirely, but its locked state is in the set to respect,
  // so it stays.
  EXPECT_FALSE(SupprimerCoursSurSemaines(Semaines(1, 52), true, verrous));
  EXPECT_TRUE(ExisteCours(verrouille));
  const Cardinal c = CoursEnEtat(EC_NonPlace);
  LireCours(c);
  EXPECT_TRUE(SupprimerCoursSurSemaines(Semaines(1, 5), false, verrous));  // a part: the weeks go
  EXPECT_TRUE(ExisteCours(c));
  // Weeks 1 to 10 less weeks 1 to 5 leave weeks 6 to 10, and the number of sessions follows: one a
  // week, so 5.
  EXPECT_EQ(Fiche(c).Semaines, Semaines(6, 10));
  EXPECT_EQ(Fiche(c).NombreSeances, 5u);
  LireCours(c);
  EXPECT_TRUE(SupprimerCoursSurSemaines(Semaines(1, 10), false, verrous));  // nothing would remain
  EXPECT_FALSE(ExisteCours(c));
  TEnsembleNumeros liste;
  TableIndInsererTrie(verrouille, liste);
  // Starts at -1, a value no count can have, so that the 1 expected below must come from the call.
  Integer supprimes = -1;
  // With 0 as the set of states to respect, the locked course that was refused at the start of the
  // test is now deleted.
  EXPECT_TRUE(SupprimerListeCours(liste, supprimes, Semaines(1, 52), true, 0));
  EXPECT_EQ(supprimes, 1);
}

}  // namespace
