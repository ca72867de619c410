// The dialog of parts sharing students, through the installed check: its
// pairs and headings, a student unticked and links asked for, the
// validation button following the unsettled pairs, the validation's
// effects; a cancelled check seen by the class's links option; rendered
// and checked by pngcheck.
#include "screens/curricula/subdivision/FichePartieElevesEnCommun.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenduSubdivision.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "viewmodel/lists/LiensParties.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "screens/curricula/subdivision/InstallationSubdivision.h"
#include "ui/skin/QSSkinListe.h"
#include "support/DescriptionControles.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/lists/SupAffEleve.h"

namespace elevescommunsdialoguetest {

// The dialog being shown, owned by the application.
TFichePartieElevesEnCommun* Ouverte() {
  for (Integer i = 0; i < Application->ComponentCount(); ++i)
    if (auto* f = dynamic_cast<TFichePartieElevesEnCommun*>(Application->Components(i))) return f;
  return nullptr;
}

// Class A (links following its students): partition P with A1 (s1, s2),
// partition Q with B1 (s1). One pair, A1-B1, sharing s1.
class FichePartieElevesEnCommun : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(AfficherMessageHook, [](Integer, const std::string&, const std::string&, Integer) { return ID_OK; });
    hooks_.Keep(ServicesElevesEnCommun);
    hooks_.Keep(ServicesLiensEleves);
    hooks_.Keep(ServicesListeEleves.ControlerPartiesElevesEnCommun);
    hooks_.Keep(NommageLiensHook);
    gestion_ = ParametresEtablissement.GestionParEleves;
    ParametresEtablissement.GestionParEleves = true;
    InstallerEcransSubdivision();
    ServicesElevesEnCommun.InformerAvecCase = [this](const std::string& texte, const std::string&, bool&) {
      rapports.push_back(texte);
    };
    EXPECT_TRUE(CreerRessource(GenreClasse, "1A", "1A", 0, false, 0, ""));
    classe = UniteRessources.Courant();
    EXPECT_TRUE(CreerPartition("P", classe));
    EXPECT_TRUE(CreerPartition("Q", classe));
    a1 = Partie("A1", NumeroPartitionParClasseEtNom(classe, "P"));
    b1 = Partie("B1", NumeroPartitionParClasseEtNom(classe, "Q"));
    for (const char* n : {"s1", "s2"}) {
      ASSERT_TRUE(CreerEleve(n, "", 0));
      eleves.push_back(UniteEleves.Courant());
      ASSERT_TRUE(AjouterRelationRessourceEleve(classe, eleves.back()));
    }
    for (Cardinal e : eleves) ASSERT_TRUE(AjouterRelationRessourceEleve(a1, e));
    ASSERT_TRUE(AjouterRelationRessourceEleve(b1, eleves[0]));
  }
  void TearDown() override {
    ParametresEtablissement.GestionParEleves = gestion_;
    BaseDeCours::TearDown();
  }
  static Cardinal Partie(const std::string& nom, Cardinal partition) {
    EXPECT_TRUE(CreerRessource(GenrePartieTD, nom, nom, 0, false, Integer(partition), "")) << nom;
    return UniteRessources.Courant();
  }
  // The check as the students management's activation runs it, the dialog
  // scripted while it shows.
  bool Controler(const std::function<void(TFichePartieElevesEnCommun*)>& script) {
    Application->QueueCall([script] {
      if (auto* f = Ouverte()) script(f);
    });
    return ServicesListeEleves.ControlerPartiesElevesEnCommun();
  }

  Cardinal classe = 0, a1 = 0, b1 = 0;
  std::vector<Cardinal> eleves;
  std::vector<std::string> rapports;
  bool gestion_ = false;
  rendusubdivision::TImagesDuProgramme images_;
};

// The dialog's controls as built, then once given the check's pairs and
// shown (data/controles_eleves_en_commun.txt).
TEST_F(FichePartieElevesEnCommun, ControlesEpingles) {
  bool vu = false;
  ServicesElevesEnCommun.Dialogue = [&vu](TBilanElevesEnCommun& bilan) {
    vu = true;
    TFichePartieElevesEnCommun* fiche = nullptr;
    CreerFicheSkinee(fiche, 1);
    testsupport::EpinglerFormulaire(__FILE__, "controles_eleves_en_commun.txt", *fiche, [fiche, &bilan] {
      fiche->Preparer(&bilan);
      fiche->Show();
      Application->ProcessMessages();
    });
    fiche->Free();
    return false;
  };
  ServicesListeEleves.ControlerPartiesElevesEnCommun();
  EXPECT_TRUE(vu);
}

TEST_F(FichePartieElevesEnCommun, UnElevePartageRetireEtLaValidation) {
  bool montre = false;
  const bool accepte = Controler([&](TFichePartieElevesEnCommun* f) {
    montre = true;
    ASSERT_EQ(f->Paires().size(), 2u);  // the heading, the pair
    EXPECT_TRUE(EstEnTetePaire(f->Paires()[0]));
    EXPECT_EQ(f->PaireChoisie(), f->Paires()[1]);
    EXPECT_EQ(f->Eleves().size(), 2u);
    EXPECT_FALSE(f->BoutonValider->Enabled());
    rendusubdivision::Rendu(f, "FichePartieElevesEnCommun");
    // s1 (the shared student, last in the membership order) out of B1.
    f->BasculerEleve(2, false);
    EXPECT_TRUE(f->BoutonValider->Enabled());
    f->BasculerLien(2);  // and the two parts linked again
    EXPECT_TRUE(f->BoutonValider->Enabled());
    f->BoutonValider->Cliquer();
  });
  EXPECT_TRUE(montre);
  EXPECT_TRUE(accepte);
  EXPECT_FALSE(EleveEstDansPartie(eleves[0], b1));
  EXPECT_TRUE(EleveEstDansPartie(eleves[0], a1));
  bool marque = true;
  EXPECT_TRUE(LienPartieObligatoire(a1, b1, marque));
  EXPECT_FALSE(marque);  // no student shared any more: a hand-made link
  EXPECT_EQ(PairesDeParties, nullptr);
  EXPECT_TRUE(rapports.empty());  // no course nor group changed
}

TEST_F(FichePartieElevesEnCommun, UnControleAnnuleLaisseLOptionDeLaClasse) {
  ASSERT_TRUE(XiLire(Ressources(), classe));
  Ressources()->SlotC = 0;
  XiModifier(Ressources());
  Application->QueueCall([] {
    if (auto* f = Ouverte()) f->BoutonAnnuler->Cliquer();
  });
  ASSERT_TRUE(XiLire(Ressources(), classe));
  EXPECT_FALSE(ModifierLiensSelonEleves(1));
  EXPECT_EQ(UniteRessources.SurNumero(classe, 9, [] { return Ressources()->SlotC; }), 0);
  EXPECT_FALSE(ExisteLienPartie(a1, b1));
}

}  // namespace elevescommunsdialoguetest
