// Week changes from the editors: the confirmation texts, the requests of
// an edit, the sorting by trial, the in-period flag.
#include "data/courses/SupAffDomaine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/CommandesCours.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"

namespace {

using coursdetest::BaseDeCours;

std::string T(const char* cle) { return TraduireCle(cle); }

class AffDomaine : public BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Keep(ServicesCommandesCours);
    hooks_.Keep(ServicesDomaine);
    hooks_.Keep(ServicesAffDomaine);
    ServicesCommandesCours.PoserCoursCourant = [](Cardinal place, Byte etat, const TypeDomaineHebdomadaire& s) {
      TypeCours& c = *TableCours();
      c.Etat = etat;
      c.Place = place;
      if (EtatPlace(etat)) c.Semaines = s;
      return ModifierCoursCourant();
    };
    ServicesAffDomaine.Question = [this](const std::string& texte) {
      questions_.push_back(texte);
      return reponse_;
    };
    ServicesAffDomaine.Information = [this](const std::string& texte) { informations_.push_back(texte); };
  }
  void TearDown() override {
    FicheCoursCourante() = nullptr;
    ParametresUtilisateur()->ModifierDomaineTravail(Semaines(1, 52));
    ServicesCours.AccesAuCoursProtege = nullptr;
    ModeTravail = 0;
    BaseDeCours::TearDown();
  }
  Cardinal Place(const TypeDomaineHebdomadaire& semaines, Cardinal place) {
    const Cardinal c = Cours(semaines);
    TableCours()->Etat = EC_Place;
    TableCours()->Place = place;
    EXPECT_TRUE(ModifierCoursCourant());
    return c;
  }
  static TypeDomaineHebdomadaire Une(Integer w) { return Semaines(w, w); }
  std::vector<std::string> questions_, informations_;
  bool reponse_ = true;
};

// The confirmation texts, key by key.
TEST_F(AffDomaine, LesTextesDeConfirmation) {
  const std::string fin = T("SupConstConfirmez-vous_cette_modification_?6");
  struct Cas {
    Byte drapeaux;
    bool remplacer, place;
    std::string attendu;
  };
  const std::vector<Cas> cas = {
      {0, false, false, fin},
      {SA_UneNonPlacee, false, false,
       T("SupAffDomaineZendrovaliqueVa") + " " + T("SupAffDomaineAjouterUneSeanceNonPlacee") + "\r\n" + fin},
      {SA_PlusieursNonPlacees, true, false,
       T("SupAffDomaineZendrovaliqueVaRemplacer") + " " + T("SupAffDomaineCreantDesSeancesNonPlacees") + "\r\n" + fin},
      {SA_UnePlacee, false, false,
       T("SupAffDomaineZendrovaliqueVa") + " " + T("SupAffDomainePlacerUneSeanceSupplementaire") + ".\r\n" + fin},
      {SA_PlusieursPlacees, false, true,
       T("SupAffDomaineZendrovaliqueVa") + " " + T("SupAffDomainePlacerPlusieursSeancesSupplementaires") + " " +
           T("SupAffDomaineALaPlaceDiagnostiquee") + ".\r\n" + fin},
      {SA_UnePlacee, true, true,
       T("SupAffDomaineZendrovaliqueVaRemplacer") + " " + T("SupAffDomainePlacantUneSeance") + " " +
           T("SupAffDomaineALaPlaceDiagnostiquee") + ".\r\n" + fin},
      {SA_PlusieursNonPlacees | SA_PlusieursPlacees, true, true,
       T("SupAffDomaineZendrovaliqueVaRemplacer") + "\r\n" + "   - " + T("SupAffDomaineCreantDesSeancesNonPlacees") +
           "\r\n" + "   - " + T("SupAffDomainePlacantDesSeances") + " " + T("SupAffDomaineALaPlaceDiagnostiquee") +
           ".\r\n" + fin},
      {SA_UnePlacee | SA_UneFeriee, false, false,
       T("SupAffDomaineZendrovaliqueVa") + " " + T("SupAffDomainePlacerUneSeanceSupplementaire") + ".\r\n" +
           T("SupAffDomaineUneSeanceSurJourFerie") + "\r\n" + fin},
      {SA_PlusieursFeriees, false, false,
       T("SupAffDomaineZendrovaliqueVa") + " " + T("SupAffDomaineCertainesSeancesSurJourFerie") + "\r\n" + fin},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TexteConfirmationSemaines(c.drapeaux, c.remplacer, c.place), c.attendu) << int(c.drapeaux);
}

// One session more on a placed course: the single wording; more: the plural.
TEST_F(AffDomaine, UneSeanceDePlusOuPlusieurs) {
  const Cardinal c = Place(Semaines(1, 5), 3);
  for (auto [nombre, cle] : {std::pair{6, "SupAffDomaineAjouterUneSeanceNonPlacee"},
                             std::pair{8, "SupAffDomaineAjouterDesSeancesNonPlacees"}}) {
    TypeDemandeModificationSemaines r;
    r.NouveauNombreSeances = nombre;
    TypeListesModificationSemaines listes;
    listes.AModifier = {c};
    questions_.clear();
    EXPECT_TRUE(ConfirmerModificationSemaines(r, listes));
    ASSERT_EQ(questions_.size(), 1u);
    EXPECT_NE(questions_[0].find(T(cle)), std::string::npos) << nombre;
  }
}

// The wording is built from every course concerned, not from the last one.
TEST_F(AffDomaine, LaConfirmationParleDeTousLesCours) {
  const Cardinal place = Place(Semaines(1, 5), 3);
  const Cardinal nonPlace = Cours(Semaines(1, 5));
  TypeDemandeModificationSemaines r;
  r.SemainesAAjouter = Une(6);
  TypeListesModificationSemaines listes;
  listes.AModifier = {place, nonPlace};
  EXPECT_TRUE(ConfirmerModificationSemaines(r, listes));
  ASSERT_EQ(questions_.size(), 1u);
  EXPECT_EQ(questions_[0], TexteConfirmationSemaines(SA_UnePlacee | SA_UneNonPlacee, false, false));
  EXPECT_NE(questions_[0].find(T("SupAffDomainePlacerUneSeanceSupplementaire")), std::string::npos);
  EXPECT_NE(questions_[0].find(T("SupAffDomaineAjouterUneSeanceNonPlacee")), std::string::npos);
}

TEST_F(AffDomaine, SansCoursAModifierRienNEstDemande) {
  TypeDemandeModificationSemaines r;
  r.SemainesAAjouter = Une(6);
  TypeListesModificationSemaines listes;
  EXPECT_FALSE(ConfirmerModificationSemaines(r, listes));
  EXPECT_EQ(informations_, std::vector<std::string>{T("SupAffDomaineAucunCoursAModifier")});
  const Cardinal c = Place(Semaines(1, 5), 3);
  ServicesCours.AccesAuCoursProtege = [c] { return CoursCourant() == c; };
  listes.AModifier = {c};
  EXPECT_FALSE(ConfirmerModificationSemaines(r, listes));
  EXPECT_EQ(informations_.back(), T("SupAffDomaineAucunCoursSelectionnesNePeutEtreModifies"));
  EXPECT_EQ(listes.Refuses, std::vector<Cardinal>{c});
  EXPECT_TRUE(questions_.empty());
}

// The request of an edit of the weeks row.
TEST_F(AffDomaine, LaDemandeDUneEdition) {
  TSemainesFicheEditees fiche;
  fiche.Semaines = Semaines(1, 10);
  fiche.SemainesPartielles = Une(4);  // week 4: some courses only
  TEditeurSemaines e;
  e.Relief = Semaines(1, 20);
  e.Particulieres = Une(4);
  e.Domaine = Semaines(3, 12);  // weeks 1-2 taken away, 11-12 given, 4 left as it was
  const TypeDemandeModificationSemaines r = DemandeDepuisEditeur(false, LS_Semaines, e, fiche, Semaines(1, 30), false);
  EXPECT_EQ(r.SemainesAAjouter, Semaines(11, 12));
  EXPECT_EQ(r.SemainesARetirer, Semaines(1, 2));
  EXPECT_FALSE(r.Remplacer);
  EXPECT_TRUE(r.Restreinte);
  EXPECT_EQ(r.SemainesRestriction, Semaines(1, 30));
  // A period applied by a period button replaces the weeks.
  e.RemplaceParPeriode = true;
  const TypeDemandeModificationSemaines p = DemandeDepuisEditeur(false, LS_Semaines, e, fiche, Semaines(1, 30), false);
  EXPECT_TRUE(p.Remplacer);
  EXPECT_EQ(p.SemainesAAjouter, Semaines(3, 12) - Une(4));
  EXPECT_EQ(p.SemainesARetirer, Semaines(1, 52) - p.SemainesAAjouter);
  // The potential weeks row; a value change.
  fiche.Potentielles = Semaines(1, 10);
  e.RemplaceParPeriode = false;
  const TypeDemandeModificationSemaines q =
      DemandeDepuisEditeur(false, LS_SemainesPotentielles, e, fiche, Semaines(1, 30), false);
  EXPECT_EQ(q.PotentiellesAAjouter, Semaines(3, 12) - Une(4) - Semaines(1, 10));
  EXPECT_EQ(q.PotentiellesARetirer, Semaines(1, 2));
  e.Valeur = 7;
  EXPECT_EQ(DemandeDepuisEditeur(true, LS_Semaines, e, fiche, Semaines(1, 30), false).NouveauNombreSeances, 7);
}

TEST_F(AffDomaine, LeTriParEssai) {
  const Cardinal a = Place(Semaines(1, 5), 3), b = Place(Semaines(1, 5), 8);
  const Cardinal protege = Place(Semaines(1, 5), 12);
  ServicesCours.AccesAuCoursProtege = [protege] { return CoursCourant() == protege; };
  TypeDemandeModificationSemaines r;
  r.SemainesARetirer = Semaines(1, 5);  // every week of each course: a problem
  TypeListesModificationSemaines listes;
  std::vector<Cardinal> problemes;
  TrierCoursSelonEssai({a, b, protege}, r, listes, problemes);
  EXPECT_EQ(listes.AModifier, (std::vector<Cardinal>{a, b}));
  EXPECT_EQ(problemes, (std::vector<Cardinal>{a, b}));
  EXPECT_EQ(listes.Refuses, std::vector<Cardinal>{protege});
}

TEST_F(AffDomaine, LaModificationDepuisLEditeurDemandeLAccord) {
  const Cardinal c = Place(Semaines(1, 5), 3);
  TSemainesFicheEditees fiche;
  fiche.Semaines = fiche.Potentielles = Semaines(1, 5);
  TEditeurSemaines e;
  e.Relief = Semaines(1, 52);
  e.Domaine = Semaines(1, 6);
  reponse_ = false;
  EXPECT_FALSE(ModifierSemainesDepuisEditeur(false, LS_Semaines, e, fiche, {c}));
  EXPECT_EQ(Fiche(c).Semaines, Semaines(1, 5));
  EXPECT_EQ(questions_.size(), 1u);
  reponse_ = true;
  EXPECT_TRUE(ModifierSemainesDepuisEditeur(false, LS_Semaines, e, fiche, {c}));
  EXPECT_EQ(Fiche(c).Semaines, Semaines(1, 6));
  // Consultation mode: a message, nothing else.
  ModeTravail = ModeConsultation;
  e.Domaine = Semaines(1, 7);
  EXPECT_FALSE(ModifierSemainesDepuisEditeur(false, LS_Semaines, e, fiche, {c}));
  EXPECT_EQ(informations_.back(), T("SupRessourceSuppressionImpossibleDroitUtilisateur"));
  EXPECT_EQ(Fiche(c).Semaines, Semaines(1, 6));
}

// Installed for the course services as the base opening installs it: the
// current course is judged with its family; a record being read on its own
// values, whatever course the buffer holds (a child's parent is out of
// reach then: it keeps its own value).
TEST_F(AffDomaine, LeDrapeauDansLaPeriode) {
  InstallerExtractionCours();
  ParametresUtilisateur()->ModifierDomaineTravail(Semaines(10, 20));
  const Cardinal pere = CoursDeGenre(GC_Pere, Semaines(10, 12));
  const Cardinal fils = CoursDeGenre(GC_Fils, Semaines(1, 5));
  EXPECT_EQ(Fiche(fils).DansPeriode, 0);  // created: its own weeks
  ASSERT_TRUE(CreerRelationParenteCours(pere, fils));
  LireCours(pere);
  AffecterCoursDansPeriode(std::nullopt);
  EXPECT_EQ(Fiche(pere).DansPeriode, 1);
  // A child follows its parent even when its own weeks miss the period.
  LireCours(fils);
  EXPECT_TRUE(EvaluerCoursDansPeriodeUtilisateur());
  EXPECT_TRUE(CoursDansPeriodeUtilisateur());
  EXPECT_FALSE(CoursLuDansPeriodeUtilisateur(Fiche(fils)));  // no family while read
  // The user's "list every course of a family" option off (the course data's
  // installer reads it): the child keeps its own weeks.
  ASSERT_TRUE(ParametresUtilisateur()->Valeurs().ListeCoursTousCoursFils);
  ParametresUtilisateur()->ModifierListeCoursTousCoursFils(false);
  EXPECT_FALSE(EvaluerCoursDansPeriodeUtilisateur());
  ParametresUtilisateur()->ModifierListeCoursTousCoursFils(true);
  hooks_.Replace(ServicesAffDomaine.FilsPlacesHorsFiltre, [] { return false; });
  // A placed course: its weeks; an unplaced one: its potential weeks.
  const Cardinal place = Place(Semaines(1, 5), 3);
  LireCours(place);
  EXPECT_FALSE(EvaluerCoursDansPeriodeUtilisateur());
  TypeCours lu = Fiche(place);
  LireCours(pere);
  EXPECT_FALSE(CoursLuDansPeriodeUtilisateur(lu));  // the buffer holds a course in the period
  lu.Semaines = Semaines(12, 14);
  EXPECT_TRUE(CoursLuDansPeriodeUtilisateur(lu));
  lu.SemainesPotentielles = {};
  lu.Semaines = Semaines(1, 2);
  EXPECT_TRUE(CoursLuDansPeriodeUtilisateur(lu));  // no potential weeks
  const Cardinal libre = Cours(Semaines(15, 16));
  LireCours(libre);
  EXPECT_TRUE(EvaluerCoursDansPeriodeUtilisateur());
  EXPECT_TRUE(SemainesModifiables(Semaines(15, 16)));
  EXPECT_FALSE(SemainesModifiables(Semaines(1, 5)));
  EXPECT_EQ(NumeroterEditeursSemaines(false), (std::vector<Integer>{0, 1, -1, 2, 3}));
}

// A course that poses a problem: alone, the period dialog decides; with
// others, the user may only extract them.
TEST_F(AffDomaine, UnCoursQuiPoseProblemePasseParLaPeriode) {
  const Cardinal c = Place(Semaines(1, 5), 3);
  TSemainesFicheEditees fiche;
  fiche.Semaines = fiche.Potentielles = Semaines(1, 5);
  TEditeurSemaines e;
  e.Relief = Semaines(1, 52);
  e.Domaine = {};  // every week taken away: a problem
  TSaisiePeriode vue;
  bool valider = false;
  hooks_.Replace(ServicesAffDomaine.SaisirPeriode, [&](TSaisiePeriode& s) {
    vue = s;
    s.Semaines = Semaines(2, 4);
    return valider;
  });
  // The weeks the diagnostics give for its place go to the dialog.
  hooks_.Replace(ServicesDomaine.PremieresSemainesPlace, [](Cardinal p, const TypeDomaineHebdomadaire& w) {
    return p == 3 ? w * Semaines(7, 8) : TypeDomaineHebdomadaire();
  });
  EXPECT_FALSE(ModifierSemainesDepuisEditeur(false, LS_Semaines, e, fiche, {c}));  // cancelled
  EXPECT_EQ(vue.Mode, 3);
  EXPECT_EQ(vue.Semaines, Semaines(1, 5));
  EXPECT_EQ(vue.Premieres, Semaines(7, 8));
  EXPECT_TRUE(vue.AvecDiagnostic);
  EXPECT_EQ(Fiche(c).Semaines, Semaines(1, 5));
  valider = true;
  EXPECT_TRUE(ModifierSemainesDepuisEditeur(false, LS_Semaines, e, fiche, {c}));
  EXPECT_EQ(Fiche(c).Semaines, Semaines(2, 4));
  // The dialog may delete the course.
  hooks_.Replace(ServicesAffDomaine.SaisirPeriode, [](TSaisiePeriode& s) { return s.Supprimer = true; });
  fiche.Semaines = fiche.Potentielles = Semaines(2, 4);
  EXPECT_TRUE(ModifierSemainesDepuisEditeur(false, LS_Semaines, e, fiche, {c}));
  EXPECT_FALSE(ExisteCours(c));
  // Several courses: extraction offered, nothing changed.
  const Cardinal a = Place(Semaines(1, 5), 3), b = Place(Semaines(1, 5), 9);
  std::vector<Cardinal> extraits;
  hooks_.Replace(ServicesAffDomaine.ProposerExtraction, [](const std::string&) { return true; });
  hooks_.Replace(ServicesAffDomaine.ExtraireCoursListe, [&](const std::vector<Cardinal>& l) { extraits = l; });
  fiche.Semaines = fiche.Potentielles = Semaines(1, 5);
  EXPECT_FALSE(ModifierSemainesDepuisEditeur(false, LS_Semaines, e, fiche, {a, b}));
  EXPECT_EQ(extraits, (std::vector<Cardinal>{a, b}));
  EXPECT_EQ(Fiche(a).Semaines, Semaines(1, 5));
}

// Row 4: the card's current resource joins the course where the edit gives it weeks.
TEST_F(AffDomaine, LaPresenceDUneRessourceDepuisLaFiche) {
  const Cardinal prof = Ressource(GenreProfesseur, "Prof");
  const Cardinal c = Cours(Semaines(1, 10));
  ASSERT_TRUE(AjouterRessourceAuCours(c, prof, Semaines(1, 5)));
  auto fiche = AllouerDonneesFicheCours();
  InitialiserFicheCours(Semaines(1, 52), *fiche);
  ChargerCoursDansFiche(c, true, false, {}, *fiche);
  EntreeFicheCours* e = ChercherEntreeFicheCours(prof, RF_Professeurs, *fiche);
  ASSERT_NE(e, nullptr);
  TEditeurSemaines editeur;
  editeur.Relief = Semaines(1, 52);
  editeur.Domaine = Semaines(1, 8);
  EXPECT_TRUE(ModifierPresenceDepuisFicheCours(editeur, *e, *fiche));
  EXPECT_EQ(questions_, std::vector<std::string>{T("SupConstConfirmez-vous_cette_modification_?6")});
  EXPECT_TRUE(RessourceLieeAuCours(prof, c, Semaines(8, 8), false));
  // Every week taken away, one course: the period dialog (resource mode)
  // decides; cancelled, nothing changes.
  ReconstruireFicheCours(*fiche);
  e = ChercherEntreeFicheCours(prof, RF_Professeurs, *fiche);
  ASSERT_NE(e, nullptr);
  editeur.Domaine = {};
  TSaisiePeriode vue;
  bool valider = false;
  hooks_.Replace(ServicesAffDomaine.SaisirPeriode, [&](TSaisiePeriode& s) {
    vue = s;
    s.Semaines = Semaines(1, 3);
    return valider;
  });
  EXPECT_FALSE(ModifierPresenceDepuisFicheCours(editeur, *e, *fiche));
  EXPECT_EQ(vue.Mode, 4);
  EXPECT_EQ(vue.Semaines, e->Semaines);
  EXPECT_FALSE(vue.RessourceRetirable);  // the course's only resource
  EXPECT_TRUE(RessourceLieeAuCours(prof, c, Semaines(1, 5), false));
  valider = true;
  EXPECT_TRUE(ModifierPresenceDepuisFicheCours(editeur, *e, *fiche));
  EXPECT_TRUE(RessourceLieeAuCours(prof, c, Semaines(1, 3), false));
  EXPECT_FALSE(RessourceLieeAuCours(prof, c, Semaines(4, 4), false));
  // With two courses: refused with the message.
  ChargerCoursDansFiche(Cours(Semaines(1, 10)), true, false, {}, *fiche);
  EXPECT_FALSE(ModifierPresenceDepuisFicheCours(editeur, *e, *fiche));
  EXPECT_EQ(informations_.back(), T("SupAffDomaineUnCoursPoseProbleme"));
}

// The edits of the main window's rows reach their treatment.
TEST_F(AffDomaine, LesEditionsDesLignes) {
  hooks_.Keep(ServicesEditeursSemaines);
  const Cardinal c = Place(Semaines(1, 5), 3);
  auto fiche = AllouerDonneesFicheCours();
  InitialiserFicheCours(Semaines(1, 52), *fiche);
  ChargerCoursDansFiche(c, true, false, {}, *fiche);
  FicheCoursCourante() = fiche.get();
  NumeroterLignesDomaine(false);  // rows 0, 1, 3, 4 at keys 0, 1, 2, 3
  std::vector<TLigneDomaine> lignes(4);
  for (Integer i = 0; i < 4; ++i) lignes[std::size_t(i)].Cle = i;
  lignes[2].Editeur.Relief = Semaines(1, 52);
  lignes[2].Editeur.Domaine = Semaines(1, 5);
  // The weeks row: one week more.
  AvantModificationEditeur(lignes, 2);
  lignes[2].Editeur.Domaine = Semaines(1, 6);
  EXPECT_TRUE(ApresModificationEditeur(lignes));
  EXPECT_EQ(Fiche(c).Semaines, Semaines(1, 6));
  // Nothing changed: nothing done.
  AvantModificationEditeur(lignes, 2);
  EXPECT_FALSE(ApresModificationEditeur(lignes));
  EXPECT_EQ(questions_.size(), 1u);
  // A count out of bounds: the message, and the edit is dropped.
  AvantModificationEditeur(lignes, 2);
  lignes[2].Editeur.Domaine = Semaines(1, 7);
  SignalerNombreSeancesHorsLimites(1, false, 1);
  EXPECT_EQ(informations_.back(), T("SupAffDomaineNbSeanceEntre") + " " + T("SupAffDomainePasvaleurInferieure"));
  EXPECT_FALSE(ApresModificationEditeur(lignes));
  EXPECT_EQ(Fiche(c).Semaines, Semaines(1, 6));
  // The working weeks row.
  AvantModificationEditeur(lignes, 1);
  lignes[1].Editeur.Domaine = Semaines(1, 3);
  bool periode = false;
  ServicesEditeursSemaines.RafraichirApresPeriode = [&periode] { periode = true; };
  EXPECT_TRUE(ApresModificationEditeur(lignes));
  EXPECT_TRUE(periode);
  EXPECT_EQ(ParametresUtilisateur()->Valeurs().DomaineTravail, Semaines(1, 3));
  FicheCoursCourante() = nullptr;
}

}  // namespace
