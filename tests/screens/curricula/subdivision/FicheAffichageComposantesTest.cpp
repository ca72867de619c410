// The components display offscreen: two groups selected (the message), one
// group with a class and a TD part ("<class> <partition> code name"), a
// component taken out after the question; components added through the
// selection dialog; rendered and checked by pngcheck.
#include "screens/curricula/subdivision/FicheAffichageComposantes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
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
#include "screens/courses/EcrSelec.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/courses/SupSelection.h"
#include "support/DescriptionControles.h"
#include "screens/curricula/DispositionsEssai.h"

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
    LibererFicheSelection();
    TableIndVider(InfosListes[TypeListeGroupes].Selection);
    BaseDeCours::TearDown();
  }
  // The frame built on its window for the groups, then put in it, placed
  // and shown.
  TFicheAffichageComposantes* Construire(std::initializer_list<Cardinal> groupes) {
    for (Cardinal g : groupes) TableIndAjouter(LignePropre(g), InfosListes[TypeListeGroupes].Selection);
    forme_ = NewForm<TForm>();
    forme_->SetBorderStyle(bsNone);
    forme_->SetBounds(0, 0, 420, 240);
    auto* f = new TFicheAffichageComposantes(forme_);
    f->Initialiser();
    return f;
  }
  void Montrer(TFicheAffichageComposantes* f) {
    f->SetParent(forme_);
    TypeTailleAffichage taille{};
    TZoneAffichage zone{};
    TRect r{0, 0, 420, 240};
    f->Positionner(taille, zone, r);
    f->Actualiser(0);
    forme_->Show();
    Application->ProcessMessages();
  }
  TFicheAffichageComposantes* Ouvrir(std::initializer_list<Cardinal> groupes) {
    TFicheAffichageComposantes* f = Construire(groupes);
    Montrer(f);
    return f;
  }

  Cardinal classe = 0, td = 0, autre = 0, groupe = 0, groupe2 = 0;
  std::vector<std::string> messages;
  TForm* forme_ = nullptr;
};

// The frame's controls as built, then once placed and showing a group's
// components (data/controles_affichage_composantes.txt).
TEST_F(FicheAffichageComposantes, ControlesEpingles) {
  TFicheAffichageComposantes* f = Construire({groupe});
  testsupport::EpinglerFormulaire(__FILE__, "controles_affichage_composantes.txt", *f, [this, f] { Montrer(f); });
}

// The frame's layout showing a group's components, at its usual size, a
// large one and one too small for its list
// (data/disposition_affichage_composantes.txt).
TEST_F(FicheAffichageComposantes, DispositionEpinglee) {
  TFicheAffichageComposantes* f = Ouvrir({groupe});
  dispositionsessai::EpinglerPositionner(__FILE__, "disposition_affichage_composantes.txt", *f,
                                         dispositionsessai::Tailles({420, 240}, {1000, 800}, {100, 20}));
}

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

// The creation line opens the selection dialog over the classes and
// parts not yet in the group: the chosen part is added, the group's own
// class and the one whose part is in it are not offered as choosable.
TEST_F(FicheAffichageComposantes, AjoutParLaSelection) {
  EXPECT_TRUE(CreerRessource(GenrePartieTD, "ESP", "Espagnol", 0, false,
                             Integer(NumeroPartitionParClasseEtNom(classe, "Langues")), ""));
  const Cardinal td2 = UniteRessources.Courant();
  const Byte typeAvant = TypeListeCourante;
  const Cardinal courantAvant = InfosListes[TypeListeGroupes].ElementCourant;
  TypeListeCourante = TypeListeGroupes;
  InfosListes[TypeListeGroupes].ElementCourant = groupe;
  TFicheAffichageComposantes* f = Ouvrir({groupe});
  ASSERT_EQ(f->Groupe(), groupe);
  EXPECT_EQ(f->ListeComposantes->Liste()->FixedRows(), 2);

  struct TVu {
    std::vector<Cardinal> Offerts, Choisissables;
    bool Montre = false;
    bool LignesHorizontales = false;
  };
  auto vu = std::make_shared<TVu>();
  std::function<void(int)> piloter;
  piloter = [vu, td2, &piloter](int attente) {
    Application->QueueCall([vu, td2, attente, &piloter] {
      TFicheSelection* d = FicheSelectionExistante();
      if (!d || !d->Visible()) {
        if (attente > 0) piloter(attente - 1);
        return;
      }
      vu->Montre = true;
      vu->LignesHorizontales = d->ListeSelection->Liste()->Options().Contains(goHorzLine);
      // The class opened onto its partitions and parts.
      for (Integer i = 1; i <= NombreLignesVisiblesSelection(); ++i)
        if (const TypeLigneSelection* l = d->LigneTable(i); l && l->LigneClasse && l->AvecPartitions) {
          d->ListeSelection->SelectionnerLigne(i);
          d->ListeSelectionClick(d->ListeSelection);
          break;
        }
      d->ListeSelection->ViderSelection();
      Integer ligneTd2 = 0;
      for (Integer i = 1; i <= NombreLignesVisiblesSelection(); ++i)
        if (const TypeLigneSelection* l = d->LigneTable(i); l && !l->Rubrique && !l->LignePartition) {
          vu->Offerts.push_back(l->Element);
          if (d->LigneValidable(i)) vu->Choisissables.push_back(l->Element);
          if (l->Element == td2) ligneTd2 = i;
        }
      rendusubdivision::Rendu(d, "SelectionComposantes");
      if (ligneTd2 != 0) d->ListeSelection->SelectionnerLigne(ligneTd2);
      d->SetModalResult(ligneTd2 != 0 ? mrOk : mrCancel);
    });
  };
  // The shared dialog's list without horizontal lines beforehand, to see
  // them put for this choice and taken away again.
  TOWKStringList* lsel = FicheSelection()->ListeSelection->Liste();
  const TListOptions lignesAvant = lsel->Options();
  TListOptions sansLignes = lignesAvant;
  lsel->SetOptions(sansLignes.Exclude(goHorzLine));
  piloter(2000);
  EXPECT_TRUE(f->AjouterComposantes());
  EXPECT_TRUE(vu->Montre);
  EXPECT_TRUE(vu->LignesHorizontales);
  EXPECT_FALSE(lsel->Options().Contains(goHorzLine));
  lsel->SetOptions(lignesAvant);
  // 1B is in the group; 1A has a part in it and is offered, not choosable.
  EXPECT_EQ(std::count(vu->Offerts.begin(), vu->Offerts.end(), autre), 0);
  EXPECT_EQ(std::count(vu->Offerts.begin(), vu->Offerts.end(), td), 0);
  EXPECT_EQ(std::count(vu->Choisissables.begin(), vu->Choisissables.end(), classe), 0);
  EXPECT_EQ(std::count(vu->Choisissables.begin(), vu->Choisissables.end(), td2), 1);
  std::vector<Cardinal> membres = ComposantesDeGroupe();
  std::sort(membres.begin(), membres.end());
  std::vector<Cardinal> attendus{autre, td, td2};
  std::sort(attendus.begin(), attendus.end());
  EXPECT_EQ(membres, attendus);

  // Consultation: no creation line and nothing opened.
  ModeTravail = ModeConsultation;
  f->Actualiser(0);
  EXPECT_EQ(f->ListeComposantes->Liste()->FixedRows(), 1);
  EXPECT_FALSE(f->AjouterComposantes());
  ModeTravail = 0;
  InfosListes[TypeListeGroupes].ElementCourant = courantAvant;
  TypeListeCourante = typeAvant;
}

}  // namespace ficheaffcomposantestest
