// The rules of the course dialogs: number entries, the state dialog's
// choice, the placement-property boxes, the grouping answer, the week-domain
// buttons, the occurrences of a shared room; and the group links of a course
// kept in agreement with its classes and parts.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupRelationsRessources.h"
#include "viewmodel/courses/SupDialoguesCours.h"
#include "viewmodel/courses/SupGroupesCours.h"

namespace dialoguescourstest {

TEST(SaisieNombre, LesLettresGardentLaValeurEtLesNegatifsSontRefuses) {
  struct Cas {
    TypeSaisieNombre genre;
    const char* texte;
    TLectureNombre lecture;
    Integer valeur;  // after the entry, from 7
  } cas[] = {
      {SN_Exemplaires, "12", LN_Accepte, 12},       {SN_Exemplaires, " 3 ", LN_Accepte, 3},
      {SN_Exemplaires, "ab", LN_FormatNonValide, 7}, {SN_Exemplaires, "", LN_FormatNonValide, 7},
      {SN_Exemplaires, "0", LN_HorsBornes, 7},       {SN_NombreSalles, "-1", LN_HorsBornes, 7},
      {SN_Effectif, "0", LN_Accepte, 0},             {SN_Effectif, "-5", LN_HorsBornes, 7},
      {SN_Effectif, "1x", LN_FormatNonValide, 7},
  };
  for (const Cas& c : cas) {
    Integer v = 7;
    EXPECT_EQ(LireNombreSaisi(c.genre, c.texte, v), c.lecture) << c.texte;
    EXPECT_EQ(v, c.valeur) << c.texte;
  }
  // Headcounts: a non-number gives 0, shown "-"; a negative one is refused.
  Integer e = 25;
  EXPECT_TRUE(LireEffectifSaisi("abc", e));
  EXPECT_EQ(e, 0);
  EXPECT_EQ(TexteEffectifSaisi(e), "-");
  EXPECT_TRUE(LireEffectifSaisi("30", e));
  EXPECT_EQ(TexteEffectifSaisi(e), "30");
  EXPECT_FALSE(LireEffectifSaisi("-2", e));
  EXPECT_EQ(e, 30);
}

TEST(DialogueEtatCours, LesActionsOffertesEtPreselectionnees) {
  // Placed: unplace, lock, soft-lock; unplace preselected.
  const TypeEnsembleModificationsEtat place = ActionsEtatAutorisees(EC_Place, 0);
  EXPECT_EQ(place, ModificationEtat(MEC_Depositionner) | ModificationEtat(MEC_Verrouiller) |
                       ModificationEtat(MEC_VerrouillerSouple));
  EXPECT_EQ(ActionPreselectionnee(place), MEC_Depositionner);
  // Not placeable: only make placeable.
  const TypeEnsembleModificationsEtat nonPlacable = ActionsEtatAutorisees(EC_NonPlacable, 0);
  EXPECT_EQ(nonPlacable, ModificationEtat(MEC_RendrePlacable));
  EXPECT_EQ(ActionPreselectionnee(nonPlacable), MEC_RendrePlacable);
  EXPECT_EQ(ActionPreselectionnee(ModificationEtat(MEC_Deverrouiller) | ModificationEtat(MEC_VerrouillerSouple)),
            MEC_VerrouillerSouple);
  EXPECT_EQ(ActionPreselectionnee(0), MEC_Depositionner);
}

// The state dialog's view: a button per allowed change, the preselected
// one ticked, nothing ticked for an empty set.
TEST(DialogueEtatCours, LaVueOffreLesActionsAutoriseesEtCocheLaPreselectionnee) {
  const struct Cas {
    TypeEnsembleModificationsEtat autorisees;
    Byte actifs;  // bit m: the button of change m enabled
    Integer cochee;  // -1: none
  } cas[] = {
      {ActionsEtatAutorisees(EC_Place, 0), 0b100011, MEC_Depositionner},
      {ActionsEtatAutorisees(EC_NonPlacable, 0), 0b010000, MEC_RendrePlacable},
      {Byte(ModificationEtat(MEC_Deverrouiller) | ModificationEtat(MEC_VerrouillerSouple)), 0b100100,
       MEC_VerrouillerSouple},
      {Byte(ModificationEtat(MEC_RendreNonPlacable)), 0b001000, MEC_RendreNonPlacable},
      {0, 0, -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(int(c.autorisees));
    const TVueEtatCours v = VueEtatCours(c.autorisees);
    const TEtatControle* boutons[] = {&v.Bouton0, &v.Bouton1, &v.Bouton2, &v.Bouton3, &v.Bouton4, &v.Bouton5};
    for (Integer m = 0; m < 6; ++m) {
      EXPECT_EQ(bool(boutons[m]->Actif), ((c.actifs >> m) & 1) != 0) << m;
      EXPECT_EQ(bool(boutons[m]->Coche), m == c.cochee) << m;
      // Every button written, so that the dialog reused takes the new set.
      EXPECT_TRUE(boutons[m]->Ecrit()) << m;
    }
  }
}

TEST(DialogueProprietesPlacement, LesCasesEnCascade) {
  // Variable and cumulable: the cumulable box ticked, the mobile one not.
  TModeleProprietesPlacement m(true, 0b111, true, 2);
  EXPECT_TRUE(m.PlaceVariable.Coche);
  EXPECT_TRUE(m.Cumulables.Coche);
  EXPECT_FALSE(m.MobilesVariable.Coche);
  EXPECT_EQ(m.Mobilite(), 2);
  // To fixed and back: the cumulable tick comes back.
  m.CliquerPlaceFixe();
  EXPECT_FALSE(m.Cumulables.Coche);
  EXPECT_FALSE(m.Cumulables.Actif);
  EXPECT_TRUE(m.MobilesFixe.Coche);
  EXPECT_EQ(m.Mobilite(), 1);
  m.CliquerPlaceVariable();
  EXPECT_TRUE(m.Cumulables.Coche);
  EXPECT_FALSE(m.MobilesVariable.Coche);
  EXPECT_FALSE(m.MobilesFixe.Coche);
  // The mobile box unticks the cumulable one.
  m.CocherMobilesVariable(true);
  EXPECT_FALSE(m.Cumulables.Coche);
  EXPECT_EQ(m.Mobilite(), 1);
  EXPECT_TRUE(m.Variable());

  // The place kind fixed by the course: both place buttons disabled; the
  // boxes follow the allowed mobilities (none but 1: a ticked box may not
  // be unticked, an unticked one may be ticked).
  TModeleProprietesPlacement f(false, 0b010, true, 1);
  EXPECT_FALSE(f.PlaceFixe.Actif);
  EXPECT_FALSE(f.PlaceVariable.Actif);
  EXPECT_TRUE(f.MobilesVariable.Coche);
  EXPECT_FALSE(f.MobilesVariable.Actif);
  EXPECT_TRUE(f.Cumulables.Actif);
  // Fixed place without mobility 0: the fixed mobile box stays disabled.
  TModeleProprietesPlacement g(true, 0b010, false, 1);
  EXPECT_TRUE(g.MobilesFixe.Coche);
  EXPECT_FALSE(g.MobilesFixe.Actif);
  EXPECT_FALSE(g.Variable());
}

// The placement dialog's view follows the model's boxes, each written.
TEST(DialogueProprietesPlacement, LaVueSuitLeModele) {
  TModeleProprietesPlacement m(false, 0b010, true, 1);
  const TVuePlacement v = VuePlacement(m);
  const std::pair<const TEtatControle*, TModeleProprietesPlacement::Case> attendus[] = {
      {&v.BtnPlaceFixe, {false, false}},          {&v.BtnPlaceVariable, {true, false}},
      {&v.CheckBoxMobilesFixe, {false, false}},   {&v.CheckBoxMobilesVariable, {true, false}},
      {&v.CheckBoxCumulables, {false, true}}};
  for (std::size_t i = 0; i < std::size(attendus); ++i) {
    const auto& [etat, c] = attendus[i];
    EXPECT_EQ(bool(etat->Coche), c.Coche) << i;
    EXPECT_EQ(bool(etat->Actif), c.Actif) << i;
    EXPECT_TRUE(etat->Ecrit()) << i;
  }
}

TEST(DialogueGroupement, LaReponseEtLeNomCoupe) {
  std::string nom = "x";
  EXPECT_FALSE(ReponseSaisieGroupement(true, "A1", "A1", 1, nom));
  EXPECT_EQ(nom, "");
  EXPECT_TRUE(ReponseSaisieGroupement(true, "A1", "A1", 2, nom));
  EXPECT_EQ(nom, "A1");
  EXPECT_FALSE(ReponseSaisieGroupement(false, "A1", "B", 2, nom));
  // The first row of the pick list: no grouping any more.
  EXPECT_TRUE(ReponseSaisieGroupement(true, "A1", "", 1, nom));
  EXPECT_EQ(nom, "");
  EXPECT_TRUE(ReponseSaisieGroupement(true, "", "GROUPEMENT9", 1, nom));
  EXPECT_EQ(nom, "GROUPEME");
}

TEST(DialogueSaisieDomaine, LesBoutonsSelonLeMode) {
  const TypeDomaineHebdomadaire vide, semaines = TypeDomaineHebdomadaire::Intervalle(3, 5);
  Integer appels = 0;
  auto niveau = [&appels](Integer n) {
    return [&appels, n] {
      ++appels;
      return n;
    };
  };
  struct Cas {
    Integer mode;
    bool avecSemaines, cumulable;
    Integer niveau;
    bool valider, enlever, evalue;
  } cas[] = {
      {2, false, false, 0, false, true, false}, {3, false, true, 0, false, true, false},
      {2, true, true, 5, true, false, false},   {2, true, false, 1, true, false, true},
      {3, true, false, 2, false, false, true},  {4, true, false, 5, true, false, false},
      {4, false, false, 0, false, true, false}, {4, false, true, 0, true, true, false},
  };
  for (const Cas& c : cas) {
    appels = 0;
    const TBoutonsSaisieDomaine b = BoutonsSaisieDomaine(c.mode, c.avecSemaines ? semaines : vide, c.cumulable,
                                                         niveau(c.niveau));
    EXPECT_EQ(b.Valider, c.valider) << c.mode << c.avecSemaines << c.cumulable;
    EXPECT_EQ(b.Enlever, c.enlever) << c.mode;
    EXPECT_EQ(appels > 0, c.evalue) << c.mode;
  }
}

// What the dialog shows by what it is asked: the make-cumulable box for
// potential weeks and for a course's period that had weeks, its tick kept
// and counted only when shown; the removal but for a resource that may not
// leave its course.
TEST(DialogueSaisieDomaine, LaCaseCumulableEtLEnlevementSelonLaSaisie) {
  const TypeDomaineHebdomadaire vide, semaines = TypeDomaineHebdomadaire::Intervalle(3, 5);
  struct Cas {
    Integer mode;
    bool avaitSemaines, retirable, coche;
    bool caseVisible, valider, enleverVisible;
  } cas[] = {
      // Mode 2: the box shown; ticked, it validates a change graded 5.
      {2, false, false, true, true, true, true},
      {2, true, false, false, true, false, true},
      // Mode 3 with weeks before: the box shown; without, hidden and its
      // tick not counted.
      {3, true, false, true, true, true, true},
      {3, false, false, true, false, false, true},
      // Mode 4: no box; the removal only for a resource that may leave.
      {4, true, false, false, false, true, false},
      {4, true, true, false, false, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.mode << c.avaitSemaines << c.retirable << c.coche);
    TSaisiePeriode saisie;
    saisie.Mode = c.mode;
    saisie.Semaines = c.avaitSemaines ? semaines : vide;
    saisie.RessourceRetirable = c.retirable;
    TVueSaisieDomaine v;
    ReglerVueSaisieDomaine(saisie, semaines, c.coche, [] { return 5; }, v);
    EXPECT_EQ(v.CheckBoxRendreCumulable.Visible, c.caseVisible);
    EXPECT_EQ(v.CheckBoxRendreCumulable.Coche, c.coche);
    EXPECT_EQ(v.BoutonValider.Actif, c.valider);
    EXPECT_EQ(v.BtnEnlever.Visible, c.enleverVisible);
    EXPECT_EQ(EnlevementOffert(saisie), c.enleverVisible);
    // Weeks in row 1: nothing to remove.
    EXPECT_FALSE(v.BtnEnlever.Actif);
  }
}

// The session count's bounds: a placed or locked course's count is the
// floor, and the ceiling too in mode 2 without a count given; the source
// editor's bounds otherwise. The out-of-range message only for a placed
// course whose row holds more than the floor.
TEST(DialogueSaisieDomaine, LesBornesDuNombreDeSeances) {
  struct Cas {
    Integer mode;
    bool place, donnee;
    TBornesValeurDomaine bornes;
  } cas[] = {
      {2, true, false, {4, 4}}, {2, true, true, {4, 30}}, {3, true, false, {4, 30}},
      {2, false, false, {2, 30}}, {2, false, true, {2, 30}},
  };
  for (const Cas& c : cas) {
    TSaisiePeriode s;
    s.Mode = c.mode;
    s.CoursPlace = c.place;
    s.ValeurDonnee = c.donnee;
    s.SeancesCours = 4;
    s.MinimumSource = 2;
    s.MaximumSource = 30;
    EXPECT_EQ(BornesValeurSaisieDomaine(s), c.bornes) << c.mode << c.place << c.donnee;
  }
  TSaisiePeriode s;
  s.CoursPlace = true;
  const std::string texte = MessageValeurHorsBornes(s, 5, 4);
  EXPECT_NE(texte, "");
  EXPECT_EQ(texte.substr(texte.size() - 3), " 4.");
  EXPECT_EQ(MessageValeurHorsBornes(s, 4, 4), "");
  s.CoursPlace = false;
  EXPECT_EQ(MessageValeurHorsBornes(s, 5, 4), "");
}

TEST(SallesPartagees, LesOccurrencesDisponibles) {
  // 4 occurrences, 3 used in every week of the course: one is left.
  auto libres = [](Integer n) { return n <= 1 ? TypeDomaineHebdomadaire::Intervalle(1, 10) : TypeDomaineHebdomadaire(); };
  auto aucune = [](Integer) { return 0; };
  const Integer n = OccurrencesDisponiblesSalle(4, true, libres, aucune);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(TexteOccurrences(1, n), "1/1");
  Integer valeur = 1;
  EXPECT_FALSE(LireOccurrencesSaisies("2", n, valeur));
  EXPECT_EQ(valeur, 1);
  EXPECT_TRUE(LireOccurrencesSaisies(" 1 ", n, valeur));
  EXPECT_TRUE(LireOccurrencesSaisies("zz", n, valeur));  // not a number: one
  EXPECT_EQ(valeur, 1);
  // No week free at any count.
  EXPECT_EQ(OccurrencesDisponiblesSalle(3, true, [](Integer) { return TypeDomaineHebdomadaire(); }, aucune), -1);
  // Without course: the count less the busiest week of the card's entries.
  EXPECT_EQ(OccurrencesDisponiblesSalle(4, false, libres, [](Integer s) { return s == 7 ? 3 : 1; }), 1);
  EXPECT_EQ(OccurrencesDisponiblesSalle(1, false, libres, aucune), 0);
}

class GroupesCours : public coursdetest::BaseDeCours {
 protected:
  Cardinal Groupe(const std::string& nom, std::initializer_list<Cardinal> membres) {
    const Cardinal g = Ressource(GenreGroupe, nom);
    EXPECT_TRUE(CreerRelation(g, g));
    for (Cardinal m : membres) EXPECT_TRUE(CreerRelation(g, m));
    return g;
  }
  Cardinal Classe(const std::string& nom) {
    const Cardinal c = Ressource(GenreClasse, nom);
    EXPECT_TRUE(CreerRelation(c, c));
    return c;
  }
  static TypeDomaineHebdomadaire SemainesLien(Cardinal cours, Cardinal ressource) {
    TypeDomaineHebdomadaire s;
    ParcourirRelationsRessourceCours(ressource, cours, [&] {
      s = s + TableRelationsCours()->Semaines;
      return false;
    });
    return s;
  }
  static bool Verifier(Cardinal cours, bool appliquer) {
    EXPECT_TRUE(LireCours(cours));
    return VerifierDomainesCoursGroupes(appliquer);
  }
};

TEST_F(GroupesCours, LeLienDuGroupeRestreintAuxSemainesDeSesMembres) {
  const Cardinal a = Classe("A"), b = Classe("B");
  const Cardinal g = Groupe("G", {a, b});
  EXPECT_TRUE(MemesMembresGroupes(g, Groupe("G2", {b, a})));
  EXPECT_FALSE(MemesMembresGroupes(g, Groupe("G3", {a})));
  const Cardinal c = Cours(Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(c, a, Semaines(1, 10)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, b, Semaines(1, 6)));
  ASSERT_TRUE(AjouterRessourceAuCours(c, g, Semaines(1, 10)));
  EXPECT_NE(GroupeExistantDuCours(c), 0u);
  EXPECT_TRUE(Verifier(c, false));
  EXPECT_EQ(SemainesLien(c, g), Semaines(1, 10));
  EXPECT_TRUE(Verifier(c, true));
  EXPECT_EQ(SemainesLien(c, g), Semaines(1, 6));
  EXPECT_FALSE(Verifier(c, true));
}

TEST_F(GroupesCours, LesLiensEnDesaccordRetires) {
  const Cardinal a = Classe("A"), b = Classe("B");
  const Cardinal g = Groupe("G", {a, b}), autre = Groupe("H", {a});
  // Two groups over the course's weeks: both links go.
  const Cardinal deux = Cours(Semaines(1, 10));
  for (Cardinal r : {a, b, g, autre}) ASSERT_TRUE(AjouterRessourceAuCours(deux, r, Semaines(1, 10)));
  EXPECT_TRUE(Verifier(deux, true));
  EXPECT_TRUE(SemainesLien(deux, g).EstVide());
  EXPECT_TRUE(SemainesLien(deux, autre).EstVide());
  EXPECT_EQ(SemainesLien(deux, a), Semaines(1, 10));
  // A group of other members: its link goes.
  const Cardinal etranger = Cours(Semaines(1, 10));
  for (Cardinal r : {a, b, autre}) ASSERT_TRUE(AjouterRessourceAuCours(etranger, r, Semaines(1, 10)));
  EXPECT_TRUE(Verifier(etranger, true));
  EXPECT_TRUE(SemainesLien(etranger, autre).EstVide());
  // A group without any class or part on the course: its link goes.
  const Cardinal seul = Cours(Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(seul, g, Semaines(1, 10)));
  EXPECT_TRUE(Verifier(seul, true));
  EXPECT_TRUE(SemainesLien(seul, g).EstVide());
  // A course without group: nothing to say.
  const Cardinal sans = Cours(Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(sans, a, Semaines(1, 10)));
  EXPECT_FALSE(Verifier(sans, true));
}

}  // namespace dialoguescourstest
