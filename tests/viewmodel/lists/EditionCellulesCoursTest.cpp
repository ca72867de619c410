// What an edit of a course list cell does: the checks of each column in
// their order (a child, a soft-locked course, a protected course: the
// refusal told or not, and nothing changed), the grouping given to a
// family, the values given to the selection leaving protected courses out,
// the weeks remark of the selection commands and what follows a change.
#include "viewmodel/lists/EditionCellulesCours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupRegroupementCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "viewmodel/courses/SupSelection.h"
#include "viewmodel/lists/TriCours.h"

namespace {

namespace k = colonne_cours;

class EditionCellulesCoursTest : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(ServicesSelection);
    hooks_.Keep(AfficherMessageHook);
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(AfficherMessageHook, [this](Integer genre, const std::string& texte, const std::string&, Integer) {
      messages_.push_back(texte);
      genres_.push_back(genre);
      return reponse_;
    });
    criteres_ = {CritereEcranCours(0), CritereEcranCours(1)};
  }
  void TearDown() override {
    ModeTravail = 0;
    FixerCritereEcranCours(0, criteres_[0]);
    FixerCritereEcranCours(1, criteres_[1]);
    TriCours.AFaire = 0;
    BaseDeCours::TearDown();
  }
  // A course protected by "ABC", refused to the connected user.
  void Proteger(Cardinal cours) {
    EcrireCours(cours, [](TypeCours& f) {
      f.Protege = 1;
      EcrireChaineCourte(f.Proprietaire, 3, "ABC");
    });
    proteges_.push_back(cours);
    ServicesCours.AccesAuCoursProtege = [this] {
      for (Cardinal p : proteges_)
        if (CoursCourant() == p) return true;
      return false;
    };
  }
  static TEnsembleNumeros Ensemble(std::initializer_list<Cardinal> cours) {
    TEnsembleNumeros e;
    for (Cardinal c : cours) TableIndInsererTrie(c, e);
    return e;
  }

  std::vector<std::string> messages_;
  std::vector<Integer> genres_;
  Integer reponse_ = ID_OK;
  std::vector<Cardinal> proteges_;
  std::array<Byte, 2> criteres_{};
};

const std::string Protege = "EcrCoursAccesProtege ABC SupConstPeut_léditer_!4";
const std::string Verrouille = "EcrCoursPasEditerCoursVerouille\r\nEcrCoursIlVousFaudraDeverouiller";

// Each column's checks on each kind of course, in the column's order: the
// edit goes on or not, and the refusal told (or left silent).
TEST_F(EditionCellulesCoursTest, ChaqueColonneVerifieDansSonOrdre) {
  const TFamille famille = Famille();
  const Cardinal simple = Cours(Semaines(1, 10));
  FixerEtat(simple, EC_Place, 3);
  const Cardinal nonPlace = Cours(Semaines(1, 10));
  const Cardinal verrouille = Cours(Semaines(1, 10));
  FixerEtat(verrouille, EC_Verrouille, 4);
  const Cardinal nonPlacable = Cours(Semaines(1, 10));
  FixerEtat(nonPlacable, EC_NonPlacable);
  const Cardinal protege = Cours(Semaines(1, 10));
  Proteger(protege);
  // A protected child that is also soft-locked: the first check of the
  // column speaks.
  const Cardinal verrouilleProtege = Cours(Semaines(1, 10));
  FixerEtat(verrouilleProtege, EC_Verrouille, 5);
  Proteger(verrouilleProtege);
  ParametresUtilisateur()->ModifierOptionsVerrouillage(false, false);
  ASSERT_NE(ParametresUtilisateur()->VerrouillageSouple(true), 0);

  struct Cas {
    const char* Nom;
    Cardinal Cours;
    Byte Colonne;
    bool Permis;
    std::string Message;  // "" when nothing is told
  };
  const Cas cas[] = {
      {"a child's grouping", famille.Place, k::Regroupement, false, ""},
      {"a child's placement properties", famille.Place, k::Mobile, false, ""},
      {"a child's splitting", famille.Place, k::Fractionnement, false, ""},
      {"a child's owner", famille.Place, k::Proprietaire, false, ""},
      {"a child's subject", famille.Place, k::Matiere, false, ""},
      {"a child's state", famille.Place, k::Etat, true, ""},
      {"a child's headcount", famille.Place, k::Eff, true, ""},
      {"a parent's state", famille.Pere, k::Etat, false, ""},
      {"a parent's subject", famille.Pere, k::Matiere, true, ""},
      {"a parent's place", famille.Pere, k::JourHeure, true, ""},
      {"a simple course's subject", simple, k::Matiere, false, ""},
      {"a placed course's place", simple, k::JourHeure, true, ""},
      {"an unplaced course's place", nonPlace, k::JourHeure, false, ""},
      {"a not placeable course's placement properties", nonPlacable, k::Mobile, false, ""},
      {"a soft-locked course's duration", verrouille, k::Duree, false, Verrouille},
      {"a soft-locked course's typology", verrouille, k::Typologie, true, ""},
      {"a soft-locked protected course's duration", verrouilleProtege, k::Duree, false, Verrouille},
      {"a protected course's duration", protege, k::Duree, true, ""},
      {"a protected course's owner", protege, k::Proprietaire, true, ""},
      {"a protected course's grouping", protege, k::Regroupement, false, Protege},
      {"a protected course's placement properties", protege, k::Mobile, false, Protege},
      {"a protected course's state", protege, k::Etat, false, Protege},
      {"a protected course's typology", protege, k::Typologie, false, Protege},
      {"a protected course's site", protege, k::Site, false, Protege},
      {"a protected course's weighting", protege, k::Pond, false, Protege},
      {"a protected course's T2 weighting", protege, k::PondT2, false, Protege},
      {"a protected course's headcount", protege, k::Eff, false, Protege},
      {"a protected course's memo", protege, k::Memo, false, Protege},
      {"a column without editing", simple, k::Prof, false, ""},
  };
  for (const Cas& c : cas) {
    messages_.clear();
    genres_.clear();
    ASSERT_TRUE(LireCours(c.Cours)) << c.Nom;
    EXPECT_EQ(VerifierEditionCours(c.Colonne), c.Permis) << c.Nom;
    EXPECT_EQ(messages_, c.Message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Message})
        << c.Nom;
    for (Integer g : genres_) EXPECT_EQ(g, 3) << c.Nom;  // information
    EXPECT_EQ(CoursCourant(), c.Cours) << c.Nom;
  }
  // Without the soft-lock preference, a locked course's duration is edited.
  ParametresUtilisateur()->ModifierOptionsVerrouillage(true, false);
  ASSERT_TRUE(LireCours(verrouille));
  EXPECT_TRUE(VerifierEditionCours(k::Duree));
  // In consultation only the place of a placed course opens.
  ModeTravail = ModeConsultation;
  ASSERT_TRUE(LireCours(simple));
  for (Byte colonne : {k::Regroupement, k::Duree, k::Etat, k::Typologie, k::Eff, k::Memo, k::Proprietaire})
    EXPECT_FALSE(VerifierEditionCours(colonne)) << int(colonne);
  EXPECT_TRUE(VerifierEditionCours(k::JourHeure));
  // The headcount typed in the cell goes to the course.
  ModeTravail = ModeModification;
  ASSERT_TRUE(LireCours(simple));
  ASSERT_TRUE(ModifierEffectifListeCours(12));
  EXPECT_EQ(Fiche(simple).Effectif, 12);
  EXPECT_EQ(EffectifCoursListe(), 12);
}

// The grouping cell: the family takes the grouping, made when its name is
// new; an empty name takes it off; the questions follow the user's choice
// of confirmation messages.
TEST_F(EditionCellulesCoursTest, LeRegroupementVaALaFamille) {
  const TFamille famille = Famille();
  ASSERT_TRUE(LireCours(famille.Pere));
  EXPECT_EQ(NomRegroupementCoursListe(), "");
  reponse_ = ID_Oui;
  EXPECT_TRUE(ConfirmerRegroupementCours("G1"));
  EXPECT_TRUE(ConfirmerRegroupementCours(""));
  EXPECT_EQ(messages_, (std::vector<std::string>{"EcrCoursConfirmerChangerRegroupement",
                                                 "EcrCoursConfirmerEnleverRegroupement"}));
  reponse_ = ID_Non;
  EXPECT_FALSE(ConfirmerRegroupementCours("G1"));
  ParametresUtilisateur()->ModifierAfficherMessagesConfirmation(false);
  messages_.clear();
  EXPECT_TRUE(ConfirmerRegroupementCours("G1"));
  EXPECT_TRUE(messages_.empty());

  ASSERT_TRUE(LireCours(famille.Pere));
  ASSERT_TRUE(ModifierRegroupementListeCours("G1"));
  const Cardinal g1 = Fiche(famille.Pere).Regroupement;
  ASSERT_NE(g1, 0u);
  EXPECT_EQ(NomRegroupement(g1), "G1");
  for (Cardinal c : {famille.Reste, famille.Place}) EXPECT_EQ(Fiche(c).Regroupement, g1) << c;
  // The same name again changes nothing; an existing grouping is found.
  EXPECT_FALSE(ModifierRegroupementListeCours("G1"));
  const Cardinal simple = Cours(Semaines(1, 10));
  ASSERT_TRUE(ModifierRegroupementListeCours("G1"));
  EXPECT_EQ(Fiche(simple).Regroupement, g1);
  ASSERT_TRUE(LireCours(famille.Pere));
  EXPECT_EQ(NomRegroupementCoursListe(), "G1");
  ASSERT_TRUE(ModifierRegroupementListeCours(""));
  for (Cardinal c : {famille.Pere, famille.Reste, famille.Place}) EXPECT_EQ(Fiche(c).Regroupement, 0u) << c;
  // Nothing in consultation.
  ModeTravail = ModeConsultation;
  ASSERT_TRUE(LireCours(famille.Pere));
  EXPECT_FALSE(ModifierRegroupementListeCours("G2"));
  EXPECT_EQ(Fiche(famille.Pere).Regroupement, 0u);
}

// A value given to the selection: a parent stands for its children, a
// protected course keeps its value; with `sinonCourant` an empty selection
// stands for the edited course.
TEST_F(EditionCellulesCoursTest, UneValeurDonneeALaSelectionLaisseLesCoursProteges) {
  const TFamille famille = Famille();
  const Cardinal libre = Cours(Semaines(1, 10));
  const Cardinal protege = Cours(Semaines(1, 10));
  Proteger(protege);
  TEnsembleNumeros lue = Ensemble({famille.Pere, libre, protege});
  ServicesHotesAffichage.LireSelectionCours = [&lue](TypeTableIndices& s) { TableIndCopier(lue, s); };
  TEnsembleNumeros cours;
  CoursDeLaSelection(cours, true, true);
  EXPECT_EQ(NumerosDe(cours), (std::vector<Cardinal>{famille.Reste, famille.Place, libre, protege}));
  ASSERT_GE(NombreChoixColonneCours(k::Typologie), 2);
  const Cardinal type = ValeurChoixColonneCours(k::Typologie, 2);
  EXPECT_TRUE(AppliquerValeurSelectionCours(k::Typologie, cours, type));
  for (Cardinal c : {famille.Reste, famille.Place, libre}) EXPECT_EQ(Fiche(c).Typologie, type) << c;
  EXPECT_NE(Fiche(protege).Typologie, type);
  EXPECT_TRUE(ModifierMemoSelectionCours(cours, "  Salle 12  "));
  ASSERT_TRUE(LireCours(libre));
  EXPECT_EQ(LibelleMemoCours(0), "Salle 12");
  ASSERT_TRUE(LireCours(protege));
  EXPECT_EQ(LibelleMemoCours(0), "");
  EXPECT_TRUE(AppliquerEffectifSelectionCours(cours, 18));
  EXPECT_EQ(Fiche(libre).Effectif, 18);
  EXPECT_EQ(Fiche(protege).Effectif, 0);
  // An empty selection: the edited course for a cell, nothing for a command.
  TableIndLiberer(lue);
  ASSERT_TRUE(LireCours(libre));
  CoursDeLaSelection(cours, true, true);
  EXPECT_EQ(NumerosDe(cours), std::vector<Cardinal>{libre});
  CoursDeLaSelection(cours, true, false);
  EXPECT_EQ(cours.NombreElements, 0u);
}

// The selection commands' question ends with the weeks remark only when
// the weeks that may be changed do not hold the card's weeks.
TEST_F(EditionCellulesCoursTest, LaQuestionDitLesSemainesActives) {
  CreerDonneesFichesCours();
  DonneesFicheCours* fiche = DonneesFicheCoursCourante();
  ASSERT_NE(fiche, nullptr);
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 20));
  // The working weeks alone, whatever a run before left to process.
  ParametresTraitement()->Vider();
  hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) {
    return cle == "SupAffCoursSurLesSemainesActives" ? std::string("sur les %d semaines actives ?") : cle;
  });
  struct Cas {
    TypeDomaineHebdomadaire Carte;
    bool Semaines;
    std::string Question;
  } cas[] = {
      {Semaines(1, 10), true, "EcrCoursConfirmerChangerSite ?"},
      {Semaines(15, 30), true, "EcrCoursConfirmerChangerSite sur les 20 semaines actives ?"},
      {Semaines(15, 30), false, "EcrCoursConfirmerChangerSite"},
  };
  reponse_ = ID_Non;
  for (const Cas& c : cas) {
    messages_.clear();
    fiche->SemainesCours = c.Carte;
    EXPECT_FALSE(ConfirmerCommandeSelectionCours("EcrCoursConfirmerChangerSite", c.Semaines)) << c.Question;
    EXPECT_EQ(messages_, std::vector<std::string>{c.Question});
  }
  reponse_ = ID_Oui;
  EXPECT_TRUE(ConfirmerCommandeSelectionCours("EcrCoursConfirmerChangerSite", true));
  LibererDonneesFichesCours();
}

// After a change: the base marked modified, the list sorted when the
// column is one of its criteria, the selection selected again when asked.
TEST_F(EditionCellulesCoursTest, ApresUnChangementLaListeSeTrieEtLaSelectionRevient) {
  const Cardinal c = Cours(Semaines(1, 10));
  Integer signaux = 0;
  hooks_.Replace(SignalerModificationHook, [&signaux] { ++signaux; });
  std::vector<std::vector<Cardinal>> selections;
  ServicesHotesAffichage.LireSelectionCours = [c](TypeTableIndices& s) { TableIndInsererTrie(c, s); };
  ServicesHotesAffichage.SelectionnerCours = [&](const TypeTableIndices& s, bool, const TypeDomaineHebdomadaire&) {
    selections.push_back(NumerosDe(s));
  };
  FixerCritereEcranCours(0, k::Matiere);
  FixerCritereEcranCours(1, k::Eff);
  TriCours.AFaire = 0;
  ApresEditionListeCours(k::Memo);
  EXPECT_EQ(signaux, 1);
  EXPECT_TRUE(selections.empty());
  ApresEditionListeCours(k::Memo, true);
  EXPECT_EQ(signaux, 2);
  EXPECT_EQ(selections, std::vector<std::vector<Cardinal>>{{c}});
  // A criterion's column: that criterion sorted, nothing left pending.
  ApresEditionListeCours(k::Eff);
  EXPECT_EQ(signaux, 3);
  EXPECT_EQ(TriCours.AFaire, 0);
}

// The subject cell's pick list opens 50 pixels below the list's top,
// centred on it, 200 x 500; the row chosen is read back as a subject;
// only parent courses take it.
TEST_F(EditionCellulesCoursTest, LaMatiereChoisieVaAuxCoursPeres) {
  const TRect place = PlaceChoixMatiereListeCours(TRect{100, 40, 500, 700});
  EXPECT_EQ(place.Left, 200);
  EXPECT_EQ(place.Top, 90);
  EXPECT_EQ(place.Width(), 200);
  EXPECT_EQ(place.Height(), 500);
  TRect vue{};
  Integer resultat = 1;
  ServicesSelection.ChoisirMatieres = [&](bool multiple, std::vector<Cardinal>& positions, const TRect& p) {
    EXPECT_FALSE(multiple);
    vue = p;
    positions = {XiPositionDeFiche(TableMatieres(), 4, IndexMatieres::NomCode)};
    return resultat;
  };
  EXPECT_EQ(ChoisirMatiereCoursListe(place), 4u);
  EXPECT_EQ(vue.Top, place.Top);
  resultat = 2;  // closed
  EXPECT_EQ(ChoisirMatiereCoursListe(place), 0u);

  const TFamille famille = Famille();
  const Cardinal simple = Cours(Semaines(1, 10));
  const TEnsembleNumeros cours = Ensemble({famille.Pere, simple});
  ModeTravail = ModeConsultation;
  EXPECT_EQ(ModifierMatiereCoursPeresListe(cours, 4), 0);
  ModeTravail = ModeModification;
  EXPECT_EQ(ModifierMatiereCoursPeresListe(cours, 4), 1);
  // The whole family, the parent's own record with its children's.
  for (Cardinal c : {famille.Pere, famille.Reste, famille.Place}) EXPECT_EQ(Fiche(c).Matiere, 4u) << c;
  EXPECT_EQ(Fiche(simple).Matiere, 1u);
  // A subject that does not exist changes nothing.
  EXPECT_EQ(ModifierMatiereCoursPeresListe(cours, 999), 0);
}

// The owner's dialog is read-only but for the base's administrators and
// the course's owner.
TEST_F(EditionCellulesCoursTest, LaProtectionSeModifieParLAdministrateurOuLeProprietaire) {
  const Cardinal sien = Cours(Semaines(1, 10));
  EcrireCours(sien, [](TypeCours& f) { EcrireChaineCourte(f.Proprietaire, 3, "INV"); });
  const Cardinal autre = Cours(Semaines(1, 10));
  EcrireCours(autre, [](TypeCours& f) { EcrireChaineCourte(f.Proprietaire, 3, "ABC"); });
  ASSERT_TRUE(LireCours(autre));
  EXPECT_TRUE(ProtectionModifiableCoursListe());  // the supervisor
  ASSERT_EQ(ConnexionUtilisateur("INV", ""), 0);
  ASSERT_TRUE(LireCours(autre));
  EXPECT_FALSE(ProtectionModifiableCoursListe());
  ASSERT_TRUE(LireCours(sien));
  EXPECT_TRUE(ProtectionModifiableCoursListe());
  ASSERT_EQ(ConnexionUtilisateur("SPR", ""), 0);
}

}  // namespace
