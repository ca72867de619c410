// The components display offscreen: two groups selected (the message), one
// group with a class and a TD part ("<class> <partition> code name"), a
// component taken out after the question; rendered and checked by pngcheck.
#include "screens/curricula/subdivision/FicheAffichageComposantes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RenduSubdivision.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/CompositionGroupes.h"
#include "data/resources/CreationRessources.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/EtatListes.h"

namespace ficheaffcomposantestest {

Cardinal LignePropre(Cardinal ressource) {
  TFicheRelationRessource cle{};
  TypeParcoursXi parcours;
  XiDebutParcours(parcours, RelationsRessources(), IndexRelationsRessources::Ressource1Ressource2, &cle);
  TFicheRelationRessource f{};
  while (XiParcoursSuivant(parcours, &f))
    if (f.Ressource1 == ressource && f.Ressource2 == ressource) return parcours.Numero;
  return 0;
}

class FicheAffichageComposantes : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(CrochetAfficherMessage, [this](bool, const std::string& texte, const std::string&,
                                                  TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                                  Integer, bool) {
      messages.push_back(texte);
      return RM_Oui;
    });
    EXPECT_TRUE(CreerRessource(GenreClasse, "1A", "Premiere A", 0, false, 0, ""));
    classe = UniteRessources.Courant();
    EXPECT_TRUE(CreerPartition("Langues", classe));
    EXPECT_TRUE(CreerRessource(GenrePartieTD, "ANG", "Anglais", 0, false,
                               Integer(NumeroPartitionParClasseEtNom(classe, "Langues")), ""));
    td = UniteRessources.Courant();
    EXPECT_TRUE(CreerRessource(GenreClasse, "1B", "Premiere B", 0, false, 0, ""));
    autre = UniteRessources.Courant();
    groupe = Ressource(GenreGroupe, "Sport");
    groupe2 = Ressource(GenreGroupe, "Chorale");
    for (Cardinal g : {groupe, groupe2}) EXPECT_TRUE(CreerRelation(g, g));
    EXPECT_TRUE(AjouterComposanteAuGroupe(autre, groupe));
    EXPECT_TRUE(AjouterComposanteAuGroupe(td, groupe));
  }
  void TearDown() override {
    if (forme_) forme_->Free();
    TableIndVider(InfosListes[TypeListeGroupes].Selection);
    BaseDeCours::TearDown();
  }
  TFicheAffichageComposantes* Ouvrir(std::initializer_list<Cardinal> groupes) {
    for (Cardinal g : groupes) TableIndAjouter(LignePropre(g), InfosListes[TypeListeGroupes].Selection);
    forme_ = NewForm<TForm>();
    forme_->SetBorderStyle(bsNone);
    forme_->SetBounds(0, 0, 420, 240);
    auto* f = new TFicheAffichageComposantes(forme_);
    f->Initialiser();
    f->SetParent(forme_);
    TypeTailleAffichage taille{};
    TZoneAffichage zone{};
    TRect r{0, 0, 420, 240};
    f->Positionner(taille, zone, r);
    f->Actualiser(0);
    forme_->Show();
    Application->ProcessMessages();
    return f;
  }

  Cardinal classe = 0, td = 0, autre = 0, groupe = 0, groupe2 = 0;
  std::vector<std::string> messages;
  TForm* forme_ = nullptr;
};

TEST_F(FicheAffichageComposantes, DeuxRegroupementsChoisis) {
  TFicheAffichageComposantes* f = Ouvrir({groupe, groupe2});
  EXPECT_EQ(f->Groupe(), 0u);
  EXPECT_TRUE(f->LabelMessageAucuneSelection->Visible());
  EXPECT_EQ(f->TitreListeComposantes->Text(), " SupConstComposantes1");
}

TEST_F(FicheAffichageComposantes, LesComposantesEtLeurRetrait) {
  TFicheAffichageComposantes* f = Ouvrir({groupe});
  ASSERT_EQ(f->Groupe(), groupe);
  EXPECT_EQ(f->TitreListeComposantes->Text(), "Sport - EcrAffComposanteComposantesDe");
  ASSERT_EQ(ComposantesDeGroupe().size(), 2u);
  const auto i = std::find(ComposantesDeGroupe().begin(), ComposantesDeGroupe().end(), td);
  ASSERT_NE(i, ComposantesDeGroupe().end());
  EXPECT_EQ(TexteComposante(td), "<Premiere A> <Langues> ANG Anglais");
  rendusubdivision::Rendu(f, "FicheAffichageComposantes");
  f->ListeComposantes->SelectionnerLigne(Integer(i - ComposantesDeGroupe().begin()) + 1);
  EXPECT_TRUE(f->RetirerComposantesSelectionnees());
  EXPECT_EQ(messages.size(), 1u);
  ASSERT_EQ(ComposantesDeGroupe().size(), 1u);
  EXPECT_EQ(ComposantesDeGroupe()[0], autre);
}

}  // namespace ficheaffcomposantestest
