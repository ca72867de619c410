// The links display's rules: the cell toggle and its refusals (rights,
// related elements, a course in common, the students mark kept), the
// removal of many hand-made links, the two options that make the links
// follow the students (a refused application undone), and the cell's
// picture, colour and hint.
#include "viewmodel/curricula/LiensPartiesEcran.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/courses/CoursDeTest.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CompositionGroupes.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"

namespace liensparticsecrantest {

// Class A: partition P with A1 and A2, partition Q with B1; class B with
// X1. Student s1 in A1, B1 and X1 (and both classes). A group G of A2 and
// B1; a course of A1 that A2 also takes.
class LiensPartiesEcran : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    gestion_ = ParametresEtablissement.GestionParEleves;
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string& titre, Integer) {
      messages.push_back(texte + "|" + titre);
      return ID_OK;
    });
    hooks_.Keep(ServicesLiensEleves);
    classeA = Classe("1A");
    classeB = Classe("1B");
    a1 = Partie(classeA, "P", "A1");
    a2 = Partie(classeA, "P", "A2");
    b1 = Partie(classeA, "Q", "B1");
    x1 = Partie(classeB, "X", "X1");
    ASSERT_TRUE(CreerEleve("s1", "", 0));
    const Cardinal s1 = UniteEleves.Courant();
    for (Cardinal r : {classeA, classeB, a1, b1, x1}) ASSERT_TRUE(AjouterRelationRessourceEleve(r, s1));
    groupe = Ressource(GenreGroupe, "G");
    ASSERT_TRUE(CreerRelation(groupe, groupe));
    ASSERT_TRUE(AjouterComposanteAuGroupe(a2, groupe));
    ASSERT_TRUE(AjouterComposanteAuGroupe(b1, groupe));
    // The course data's answers: a course of A1 that occupies A2.
    hooks_.Keep(ServicesAppartenances);
    ServicesAppartenances.ParcourirCoursDeRessource = [this](Cardinal r, const auto& routine) {
      TCoursDeRessource c;
      c.Cours = 1;
      c.Semaines = Semaines(1, 4);
      return r == a1 && routine(c);
    };
    ServicesAppartenances.CoursOccupeRessource = [this](Cardinal, Cardinal r, const TypeDomaineHebdomadaire&) {
      return r == a2;
    };
  }
  void TearDown() override {
    ModeTravail = 0;
    ParametresEtablissement.GestionParEleves = gestion_;
    BaseDeCours::TearDown();
  }
  static Cardinal Classe(const std::string& nom) {
    EXPECT_TRUE(CreerRessource(GenreClasse, nom, nom, 0, false, 0, "")) << nom;
    return UniteRessources.Courant();
  }
  static Cardinal Partie(Cardinal classe, const std::string& partition, const std::string& nom) {
    Cardinal p = NumeroPartitionParClasseEtNom(classe, partition);
    if (p == 0) {
      EXPECT_TRUE(CreerPartition(partition, classe));
      p = NumeroPartitionParClasseEtNom(classe, partition);
    }
    EXPECT_TRUE(CreerRessource(GenrePartieTD, nom, nom, 0, false, Integer(p), "")) << nom;
    return UniteRessources.Courant();
  }
  // "" when not linked, "main" or "eleves".
  static std::string Lien(Cardinal a, Cardinal b) {
    bool marque = false;
    if (!LienPartieObligatoire(a, b, marque)) return "";
    return marque ? "eleves" : "main";
  }

  Cardinal classeA = 0, classeB = 0, a1 = 0, a2 = 0, b1 = 0, x1 = 0, groupe = 0;
  std::vector<std::string> messages;
  bool gestion_ = false;
};

TEST_F(LiensPartiesEcran, BasculeDUneCellule) {
  ASSERT_TRUE(CreerLienPartieEntreRessources(a1, x1, true));
  const std::string impossible = "|EcrAffLiensLienImpossible";
  const std::string apparentes = "SupConstLien_impossible_:_les_ressources_apparti7" + impossible;
  struct Cas {
    const char* nom;
    Cardinal e, x;
    bool resultat;
    std::string lien, message;
  } cas[] = {
      {"lien pose a la main", a1, b1, true, "main", ""},
      {"puis enleve", a1, b1, true, "", ""},
      {"cours en commun", a1, a2, false, "", "EcrAffLiensCoursCommun" + impossible},
      {"meme regroupement", a2, b1, false, "", apparentes},
      {"la classe et sa partie", classeA, a1, false, "", apparentes},
      {"la marque des eleves reste", a1, x1, false, "eleves", ""},
      {"une classe et une partie d'une autre", classeA, x1, true, "main", ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    messages.clear();
    EXPECT_EQ(BasculerLienPartie(c.e, c.x), c.resultat);
    EXPECT_EQ(Lien(c.e, c.x), c.lien);
    EXPECT_EQ(Lien(c.x, c.e), c.lien);  // both directions
    EXPECT_EQ(messages, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
  }

  // Consultation: nothing, silently. Nobody connected: no right.
  messages.clear();
  ModeTravail = ModeConsultation;
  EXPECT_FALSE(BasculerLienPartie(a1, b1));
  EXPECT_TRUE(messages.empty());
  ModeTravail = 0;
  const std::string connecte = CodeUtilisateurConnecte;
  CodeUtilisateurConnecte.clear();
  const bool sansDroit = BasculerLienPartie(a1, b1);
  CodeUtilisateurConnecte = connecte;
  EXPECT_FALSE(sansDroit);
  EXPECT_EQ(messages, std::vector<std::string>{"SupRessourceSuppressionImpossibleDroitUtilisateur|"
                                               "SupRessourceModificationImpossible"});
  EXPECT_EQ(Lien(a1, b1), "");
}

TEST_F(LiensPartiesEcran, EnleverTousLesLiensGardeCeuxDesEleves) {
  ASSERT_TRUE(CreerLienPartieEntreRessources(a1, b1, false));
  ASSERT_TRUE(CreerLienPartieEntreRessources(a1, x1, true));
  EXPECT_EQ(SupprimerLiensPartieALaMain(a1, {b1, x1, a2, a1}), 1);
  EXPECT_EQ(Lien(a1, b1), "");
  EXPECT_EQ(Lien(a1, x1), "eleves");
}

TEST_F(LiensPartiesEcran, OptionsDesLiensSelonLesEleves) {
  // Across classes: refused while the students are not managed, or when
  // the check of the parts sharing students is cancelled; the option is
  // then put back.
  ParametresEtablissement.GestionParEleves = false;
  EXPECT_FALSE(ChoisirLienSelonAutresClasses(true));
  EXPECT_FALSE(ParametresBase()->LienSelonAutresClasses());
  ParametresEtablissement.GestionParEleves = true;
  ServicesLiensEleves.VerifierLiensAvantCalcul = [](const std::vector<Cardinal>&) { return true; };
  EXPECT_FALSE(ChoisirLienSelonAutresClasses(true));
  ServicesLiensEleves.VerifierLiensAvantCalcul = [](const std::vector<Cardinal>&) { return false; };
  Integer calculs = 0;
  ServicesLiensEleves.CalculerLiensEntreClasses = [&calculs] { ++calculs; };
  EXPECT_TRUE(ChoisirLienSelonAutresClasses(true));
  EXPECT_TRUE(ChoisirLienSelonAutresClasses(true));  // unchanged: not applied again
  EXPECT_EQ(calculs, 1);
  EXPECT_FALSE(ChoisirLienSelonAutresClasses(false));

  // A class's own option (a new class's links follow its students).
  std::vector<Cardinal> calculees;
  ServicesLiensEleves.CalculerLiensClasse = [&calculees](Cardinal c) { calculees.push_back(c); };
  EXPECT_FALSE(ChoisirLienSelonElevesClasse(classeB, true));
  EXPECT_TRUE(ChoisirLienSelonElevesClasse(classeB, false));
  EXPECT_TRUE(ChoisirLienSelonElevesClasse(classeB, true));
  EXPECT_EQ(calculees, std::vector<Cardinal>{classeB});
  EXPECT_FALSE(ChoisirLienSelonElevesClasse(a1, true));  // not a class
}

TEST_F(LiensPartiesEcran, AspectDesCellules) {
  ASSERT_TRUE(CreerLienPartieEntreRessources(a1, x1, true));
  ASSERT_TRUE(CreerLienPartieEntreRessources(classeA, classeB, false));
  using I = TImageLien;
  struct Cas {
    const char* nom;
    Cardinal e, x;
    bool autres, gestion, selectionnee;
    I image;
    bool couleur;
    std::string indice;
  } cas[] = {
      {"eleves sans lien", a1, b1, false, true, false, I::EtudiantsSansLien, false, "EcrAffLiensCommentaire3"},
      {"eleves sans lien, choisie", a1, b1, false, true, true, I::EtudiantsSansLienBlanc, false,
       "EcrAffLiensCommentaire3"},
      {"eleves sans lien, non geres", a1, b1, false, false, false, I::Aucune, false, ""},
      {"lien impossible", a2, b1, false, true, false, I::Aucune, true, ""},
      {"lien impossible, choisie", a2, b1, false, true, true, I::Aucune, false, ""},
      {"lien des eleves", a1, x1, true, true, false, I::LienAvecEtudiants, true, "EcrAffLiensCommentaire4"},
      {"lien des eleves, choisie", a1, x1, true, true, true, I::LienAvecEtudiants, false, "EcrAffLiensCommentaire4"},
      {"lien a la main entre classes", classeA, classeB, true, true, false, I::LienAvecEtudiants, false,
       "EcrAffLiensCommentaire5"},
      {"lien a la main, non geres", classeA, classeB, true, false, false, I::LienEntrePartie, false, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const TAspectLien a = AspectLien(c.e, c.x, c.autres, c.gestion, c.selectionnee);
    EXPECT_EQ(a.Image, c.image);
    EXPECT_EQ(a.CouleurLigne, c.couleur);
    EXPECT_EQ(a.Indice ? std::string(a.Indice) : std::string(), c.indice);
  }
}

// The frame's view: a part shows its own links and, while the students are
// managed, the other classes'; a class only the other classes' (and only
// then); nothing selected the message alone.
TEST(LiensPartiesEcranVue, WhatTheFrameShowsOfTheSelection) {
  struct Cas {
    const char* nom;
    TDonneesAffichageLiens d;
    bool montre, propres, image2, autres;
  } const cas[] = {
      {"rien", {.ElevesGeres = true, .Saisie = true}, false, false, false, false},
      {"partie", {.Selection = true, .ElevesGeres = true, .Saisie = true}, true, true, true, true},
      {"partie sans eleves", {.Selection = true, .Saisie = true}, true, true, false, false},
      {"classe", {.Selection = true, .Classe = true, .ElevesGeres = true}, true, false, false, true},
      {"classe sans eleves", {.Selection = true, .Classe = true, .Saisie = true}, false, false, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(LiensMontres(c.d), c.montre);
    const TVueAffichageLiens v = VueAffichageLiens(c.d);
    EXPECT_EQ(bool(v.LabelMessageAucuneSelection.Visible), !c.montre);
    EXPECT_EQ(bool(v.PanelFenetreLiens.Visible), c.propres);
    EXPECT_EQ(bool(v.PanelCrayonClasse.Visible), c.propres);
    EXPECT_EQ(bool(v.PanelImage2.Visible), c.image2);
    for (const TEtatControle* e : {&v.TitreListeAutresClasses, &v.ListePartiesAutresClasses, &v.PanelCrayonAutre,
                                   &v.PanelImage3})
      EXPECT_EQ(bool(e->Visible), c.autres);
    // The pencils follow the mode alone.
    EXPECT_EQ(bool(v.BtnCrayonClasse.Actif), c.d.Saisie);
    EXPECT_EQ(bool(v.BtnCrayonAutre.Actif), c.d.Saisie);
  }
}

// The entry dialog puts links between every row unless told otherwise, and
// offers the selected rows only when there are some.
TEST(LiensPartiesEcranVue, TheEntryDialogOffersTheSelectionWhenThereIsOne) {
  for (bool selection : {false, true}) {
    SCOPED_TRACE(selection);
    const TVueSaisieLien v = VueSaisieLien(selection);
    EXPECT_TRUE(v.RBMettreTous.Coche);
    EXPECT_TRUE(v.RBMettreTous.Actif);
    for (const TEtatControle* e : {&v.RBMettreSelection, &v.RBEnleverSelection}) {
      EXPECT_EQ(bool(e->Actif), selection);
      EXPECT_FALSE(e->Coche);
    }
  }
}

// Each option ticks exactly one of its two choices; consultation mode
// refuses all four.
TEST(LiensPartiesEcranVue, TheSettingsTickTheStoredChoices) {
  struct Cas {
    TDonneesParamLiens d;
    bool classe, autres;
  } const cas[] = {
      {{.Modifiable = true, .ClasseSelonEleves = true, .AutresSelonEleves = false}, true, false},
      {{.Modifiable = true, .ClasseSelonEleves = false, .AutresSelonEleves = true}, false, true},
      {{.Modifiable = false, .ClasseSelonEleves = true, .AutresSelonEleves = true}, true, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.d.Modifiable << c.d.ClasseSelonEleves << c.d.AutresSelonEleves);
    const TVueParamLiens v = VueParamLiens(c.d);
    EXPECT_EQ(bool(v.RBPrendreEnCompteEleves.Coche), c.classe);
    EXPECT_EQ(bool(v.RBNePasPrendreEnCompteEleves.Coche), !c.classe);
    EXPECT_EQ(bool(v.RBPrendreEnCompteEleves2.Coche), c.autres);
    EXPECT_EQ(bool(v.RBNePasPrendreEnCompteEleves2.Coche), !c.autres);
    for (const TEtatControle* e : {&v.RBPrendreEnCompteEleves, &v.RBNePasPrendreEnCompteEleves,
                                   &v.RBPrendreEnCompteEleves2, &v.RBNePasPrendreEnCompteEleves2})
      EXPECT_EQ(bool(e->Actif), c.d.Modifiable);
  }
}

}  // namespace liensparticsecrantest
