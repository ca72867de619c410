// The links display's two dialogs: links put to every row where one is
// impossible ("EcrAffLiensCertainsLiensImpossibles"), removed from every
// row keeping the one from the students, the selection choices offered
// only with selected rows; the option across classes shown off again when
// its check is cancelled or the students are not managed.
#include "screens/curricula/subdivision/FichesLiens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenduSubdivision.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CompositionGroupes.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "screens/curricula/subdivision/FicheAffichageLiens.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "viewmodel/lists/EtatListes.h"
#include "support/DescriptionControles.h"

namespace ficheslienstest {

Cardinal LigneDeListe(Cardinal ressource) {
  TFicheRelationRessource cle{};
  TypeParcoursXi parcours;
  XiDebutParcours(parcours, RelationsRessources(), IndexRelationsRessources::Ressource1Ressource2, &cle);
  TFicheRelationRessource f{};
  while (XiParcoursSuivant(parcours, &f))
    if (f.Ressource2 == ressource) return parcours.Numero;
  return 0;
}

// Class A: A1 and A2 (partition P), B1 and B2 (partition Q); A1 and B1 in
// a group G; a hand-made link A1-A2, a link from the students A1-B2. A1
// chosen in the classes list.
class FichesLiens : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    gestion_ = ParametresEtablissement.GestionParEleves;
    ParametresEtablissement.GestionParEleves = true;
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string& titre,
                                                  TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                  Integer, bool) {
      messages.push_back(texte + "|" + titre);
      return RM_Ok;
    });
    // The lower layers' messages reach the widget layer's, as the program has them.
    hooks_.Replace(AfficherMessageHook, [](Integer genre, const std::string& texte, const std::string& titre,
                                           Integer boutons) {
      return AfficherMessage(true, texte, titre, TypeGenreMessage(genre), TypeBoutonsMessage(boutons));
    });
    hooks_.Keep(ServicesLiensEleves);
    EXPECT_TRUE(CreerRessource(GenreClasse, "1A", "1A", 0, false, 0, ""));
    classe = UniteRessources.Courant();
    a1 = Partie("P", "A1");
    a2 = Partie("P", "A2");
    b1 = Partie("Q", "B1");
    b2 = Partie("Q", "B2");
    const Cardinal g = Ressource(GenreGroupe, "G");
    EXPECT_TRUE(CreerRelation(g, g));
    EXPECT_TRUE(AjouterComposanteAuGroupe(a1, g));
    EXPECT_TRUE(AjouterComposanteAuGroupe(b1, g));
    EXPECT_TRUE(CreerLienPartieEntreRessources(a1, a2, false));
    EXPECT_TRUE(CreerLienPartieEntreRessources(a1, b2, true));
    TableIndAjouter(LigneDeListe(a1), InfosListes[TypeListeClasses].Selection);
    forme_ = NewForm<TForm>();
    forme_->SetBounds(0, 0, 600, 520);
    liens = new TFicheAffichageLiens(forme_);
    liens->Initialiser();
    liens->SetParent(forme_);
    liens->InitialiserFiche();
    TypeTailleAffichage taille{};
    TZoneAffichage zone{};
    TRect r{0, 0, 600, 520};
    liens->Positionner(taille, zone, r);
    liens->Actualiser(0);
  }
  void TearDown() override {
    forme_->Free();
    TableIndVider(InfosListes[TypeListeClasses].Selection);
    ParametresEtablissement.GestionParEleves = gestion_;
    BaseDeCours::TearDown();
  }
  Cardinal Partie(const std::string& partition, const std::string& nom) {
    Cardinal p = NumeroPartitionParClasseEtNom(classe, partition);
    if (p == 0) {
      EXPECT_TRUE(CreerPartition(partition, classe));
      p = NumeroPartitionParClasseEtNom(classe, partition);
    }
    EXPECT_TRUE(CreerRessource(GenrePartieTD, nom, nom, 0, false, Integer(p), "")) << nom;
    return UniteRessources.Courant();
  }

  Cardinal classe = 0, a1 = 0, a2 = 0, b1 = 0, b2 = 0;
  TFicheAffichageLiens* liens = nullptr;
  std::vector<std::string> messages;
  TForm* forme_ = nullptr;
  bool gestion_ = false;
};

// Both dialogs' controls, for the part's own links and for the other
// classes', built and shown (data/controles_saisie_lien.txt,
// controles_saisie_lien_autres.txt, controles_param_liens.txt).
TEST_F(FichesLiens, ControlesEpingles) {
  for (const bool autres : {false, true}) {
    auto* saisie = NewForm<TFicheSaisieLien>(Application, liens, autres);
    testsupport::EpinglerFormulaire(__FILE__, autres ? "controles_saisie_lien_autres.txt" : "controles_saisie_lien.txt",
                                    *saisie, [saisie] {
                                      saisie->Show();
                                      Application->ProcessMessages();
                                    });
    saisie->Free();
  }
  auto* param = NewForm<TFicheParamLiens>(Application, liens, classe);
  testsupport::EpinglerFormulaire(__FILE__, "controles_param_liens.txt", *param, [param] {
    param->Show();
    Application->ProcessMessages();
  });
  param->Free();
}

TEST_F(FichesLiens, MettreEtEnleverLesLiensDeTousLesElements) {
  ASSERT_EQ(liens->Reference(), a1);
  ASSERT_EQ(liens->Liens().LiensDeLaPartie.size(), 3u);  // A2, B1 and B2
  auto* saisie = NewForm<TFicheSaisieLien>(Application, liens, false);
  EXPECT_FALSE(saisie->RBMettreSelection->Enabled());  // no selected row
  EXPECT_TRUE(saisie->RBMettreTous->Checked());
  rendusubdivision::Rendu(saisie, "FicheSaisieLien");
  saisie->Valider();  // A2 and B2 linked already, B1 impossible (same group)
  EXPECT_EQ(messages, std::vector<std::string>{"EcrSaisieLiensCoursCommunOuMemeRegroupement|"
                                               "EcrAffLiensCertainsLiensImpossibles"});
  EXPECT_FALSE(ExisteLienPartie(a1, b1));
  saisie->Free();

  saisie = NewForm<TFicheSaisieLien>(Application, liens, false);
  saisie->RBEnleverTous->SetChecked(true);
  saisie->Valider();
  EXPECT_FALSE(ExisteLienPartie(a1, a2));  // the hand-made link removed
  EXPECT_TRUE(ExisteLienPartie(a1, b2));   // the one from the students kept
  saisie->Free();
}

TEST_F(FichesLiens, OptionEntreClassesRemiseSiRefusee) {
  auto* param = NewForm<TFicheParamLiens>(Application, liens, classe);
  EXPECT_TRUE(param->RBPrendreEnCompteEleves->Checked());  // a new class's links follow its students
  EXPECT_TRUE(param->RBNePasPrendreEnCompteEleves2->Checked());
  // The check of parts sharing students cancelled: the option stays off.
  ServicesLiensEleves.VerifierLiensAvantCalcul = [](const std::vector<Cardinal>&) { return true; };
  param->RBPrendreEnCompteEleves2->SetChecked(true);
  EXPECT_FALSE(ParametresBase()->LienSelonAutresClasses());
  EXPECT_TRUE(param->RBNePasPrendreEnCompteEleves2->Checked());
  // Students not managed: off too.
  ServicesLiensEleves.VerifierLiensAvantCalcul = nullptr;
  ParametresEtablissement.GestionParEleves = false;
  param->RBPrendreEnCompteEleves2->SetChecked(true);
  EXPECT_TRUE(param->RBNePasPrendreEnCompteEleves2->Checked());
  // Accepted: on.
  ParametresEtablissement.GestionParEleves = true;
  param->RBPrendreEnCompteEleves2->SetChecked(true);
  EXPECT_TRUE(ParametresBase()->LienSelonAutresClasses());
  EXPECT_TRUE(param->RBPrendreEnCompteEleves2->Checked());
  // The class's own option.
  param->RBNePasPrendreEnCompteEleves->SetChecked(true);
  EXPECT_EQ(UniteRessources.SurNumero(classe, 9, [] { return Ressources()->SlotC; }), 0);
  rendusubdivision::Rendu(param, "FicheParamLiens");
  param->Free();
  ParametresBase()->ModifierLienSelonAutresClasses(false);
}

}  // namespace ficheslienstest
