// The room group display offscreen: a group of three places with two tied
// rooms whose courses need three rooms at once; the empty entry heads the
// group list and the distribution stays off until a third room is dropped
// on the group; a removal brings the entry back; consultation mode leaves
// every move off; no group selected shows the message; a render checked by
// pngcheck.
#include "screens/settings/rooms/FicheGeneration.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupExtractionCours.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/SupDisponibilites.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "platform/qt/StdCtrls.h"
#include "support/DescriptionControles.h"
#include "support/ImagesPartagees.h"
#include "support/TestSupport.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/settings/GestionGroupesSalles.h"

namespace fichegenerationtest {

class FicheGenerationTest : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages_.push_back(texte);
      return ID_Oui;
    });
    InstallerExtractionCours();
    places_ = PlacesSemaineGrilles;
    DimensionnerGrillesDisponibilite(Integer(PlaceIndefinie()));
    groupe_ = Salle("Labos", 3);
    r1_ = Salle("L1");
    r2_ = Salle("L2");
    r3_ = Salle("L3");
    ASSERT_TRUE(CreerRelation(groupe_, r1_));
    ASSERT_TRUE(CreerRelation(groupe_, r2_));
    for (Integer i = 0; i < 3; ++i) {
      const Cardinal c = Cours(Semaines(1, 1), 2);
      TableCours()->Etat = EC_Place;
      TableCours()->Place = 10;
      ASSERT_TRUE(ModifierCoursCourant());
      ASSERT_TRUE(AjouterRessourceAuCours(c, groupe_, Semaines(1, 1)));
    }
    fenetre_ = NewForm<TForm>(Application);
    fenetre_->SetBounds(0, 0, 640, 420);
  }
  void TearDown() override {
    fenetre_->Free();
    Application->ProcessMessages();
    TableIndVider(InfosListes[TypeListeSalles].Selection);
    ModeTravail = ModeModification;
    DimensionnerGrillesDisponibilite(places_);
    BaseDeCours::TearDown();
  }
  // A room listed and extracted, with its own relation.
  Cardinal Salle(const std::string& nom, Integer places = 1) {
    const Cardinal r = Ressource(GenreSalle, nom, places);
    EXPECT_TRUE(CreerRelation(r, r));
    EXPECT_TRUE(UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [&] {
      RelationsRessources()->Genre1 = GenreSalle;
      RelationsRessources()->Ressource1 = r;
      RelationsRessources()->Genre2 = GenreSalle;
      RelationsRessources()->Ressource2 = r;
    }));
    RelationsRessources()->Extraction = 1;
    RelationsRessources()->Listee = 1;
    EXPECT_TRUE(XiModifier(RelationsRessources()));
    relations_.push_back(UniteRelationsRessources.Courant());
    return r;
  }
  TFicheGeneration* Creer(Cardinal relation) {
    TFicheGeneration* f = Construire(relation);
    Montrer(f);
    return f;
  }
  // Built over the selection of `relation` (none for 0), not yet shown.
  TFicheGeneration* Construire(Cardinal relation) {
    TableIndVider(InfosListes[TypeListeSalles].Selection);
    if (relation != 0) TableIndInsererTrie(relation, InfosListes[TypeListeSalles].Selection);
    return static_cast<TFicheGeneration*>(TQSCustomFrame::CreerDeClasse(TFicheGeneration::StaticClass(), fenetre_));
  }
  // Put in the window, opened, placed and shown as the rooms tab does.
  void Montrer(TFicheGeneration* f) {
    f->SetParent(fenetre_);
    f->InitialiserFiche();
    TypeTailleAffichage taille{};
    TZoneAffichage zone{};
    TRect r{0, 0, 620, 400};
    f->Positionner(taille, zone, r);
    f->Actualiser(0);
  }
  // Placed again over its own bounds, as the composition places it at a
  // new size.
  static void Replacer(TFicheGeneration* f) {
    TypeTailleAffichage taille{};
    TZoneAffichage zone{};
    TRect r = f->BoundsRect();
    f->Positionner(taille, zone, r);
  }
  static Integer Rang(TQSSkinListe* l, const std::vector<Cardinal>& positions, Cardinal salle) {
    for (std::size_t i = 0; i < positions.size(); ++i)
      if (XiFicheALaPosition(Ressources(), positions[i], IndexRessources::GenrePartitionNom) == salle)
        return Integer(i) + 1;
    ADD_FAILURE() << salle;
    return 0;
  }

  testsupport::TImagesPartagees images_{QUILLON_DOSSIER_PARTAGE};
  std::vector<std::string> messages_;
  std::vector<Cardinal> relations_;
  Cardinal groupe_ = 0, r1_ = 0, r2_ = 0, r3_ = 0;
  Integer places_ = 0;
  TForm* fenetre_ = nullptr;
};

// The display's tree of controls, as built and as shown on the group.
TEST_F(FicheGenerationTest, ItsTreeOfControls) {
  TFicheGeneration* f = Construire(relations_[0]);
  testsupport::EpinglerFormulaire(__FILE__, "controles_generation.txt", *f, [&] { Montrer(f); });
}

// The display's layout at its usual size, a large one, odd sizes (the
// halves' rounding) and sizes small enough for every minimum.
TEST_F(FicheGenerationTest, ItsLayoutAtEachSize) {
  TFicheGeneration* f = Creer(relations_[0]);
  testsupport::EpinglerDispositions(__FILE__, "disposition_generation.txt", *f,
                                    {{620, 400}, {1400, 900}, {621, 401}, {197, 87}, {150, 60}, {40, 20}},
                                    [f] { Replacer(f); });
}

// Without a group: the message alone, across the middle.
TEST_F(FicheGenerationTest, ItsLayoutWithoutAGroup) {
  TFicheGeneration* f = Creer(0);
  testsupport::EpinglerDispositions(__FILE__, "disposition_generation_sans_groupe.txt", *f,
                                    {{620, 400}, {1400, 900}, {621, 401}, {150, 60}, {40, 20}},
                                    [f] { Replacer(f); });
}

TEST_F(FicheGenerationTest, ATheThirdRoomDroppedOnTheGroup) {
  TFicheGeneration* f = Creer(relations_[0]);
  ASSERT_EQ(f->Groupe(), groupe_);
  EXPECT_FALSE(f->LabelMessageAucuneSelection->Visible());
  EXPECT_EQ(f->PanelProtection->Caption(), "");
  // The needed entry heads the group list; the distribution waits.
  EXPECT_EQ(f->ListeSallesDuGroupe->RowCount(), 1 + 3);
  EXPECT_EQ(SalleDeLigneGroupe(1), 0u);
  EXPECT_EQ(SalleDeLigneGroupe(2), r1_);
  EXPECT_FALSE(f->BtnGenerer->Enabled());
  // The free room is offered; selected, its "<<" button acts.
  ASSERT_EQ(f->SallesTotales().size(), 1u);
  const Integer ligne = Rang(f->ListeSallesTotales, f->SallesTotales(), r3_);
  f->ListeSallesTotales->SelectionnerLigne(ligne);
  f->ListeSallesTotales->SurSelection(f->ListeSallesTotales);
  EXPECT_TRUE(f->BtnAjouterSalleTotale->Enabled());
  // Dropped on the group: it fills the entry, is written, and the
  // distribution may run.
  f->Deposer(f->ListeSallesTotales, f->ListeSallesDuGroupe);
  EXPECT_EQ(GroupeDeSalle(r3_), groupe_);
  EXPECT_EQ(f->ListeSallesDuGroupe->RowCount(), 1 + 3);
  EXPECT_EQ(SalleDeLigneGroupe(1), r3_);
  EXPECT_TRUE(f->SallesTotales().empty());
  EXPECT_TRUE(f->BtnGenerer->Enabled());
  EXPECT_EQ(f->ListeSallesDuGroupe->LibelleExtraction()->Caption(), "3 / 3");
  // The distribution after its question.
  f->BtnGenererClick();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0].substr(0, 31), "EcrGenerVoulezVousRepartirCours");
  messages_.clear();
  // A drop from a free list on the other free list does nothing.
  f->Deposer(f->ListeSallesTotales, f->ListeSallesPartielles);
  EXPECT_EQ(NombreSallesLiees, 3);
  // The group is full: a fourth room (protected by the user, his initials
  // in its access cell) is refused with its message.
  const Cardinal r4 = Salle("L4");
  ASSERT_TRUE(XiLire(Ressources(), r4));
  Ressources()->SlotB = 1;
  EcrireChaineCourte(Ressources()->Proprietaire, 3, CodeUtilisateurConnecte);
  ASSERT_TRUE(XiModifier(Ressources()));
  f->Actualiser(0);
  f->ListeSallesTotales->SelectionnerLigne(Rang(f->ListeSallesTotales, f->SallesTotales(), r4));
  f->BtnAjouterSalleTotale->Click();
  ASSERT_EQ(messages_.size(), 1u);
  EXPECT_EQ(messages_[0], "EcrGenerDepassementNBSalles\nEcrGenerInserablesDansGroupe");
  EXPECT_EQ(GroupeDeSalle(r4), 0u);

  fenetre_->Show();
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(fenetre_->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "GroupeDeSalles");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "groupe_salles.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

TEST_F(FicheGenerationTest, CountersFollowRemovals) {
  // A group protected by the user: his initials in the title band.
  ASSERT_TRUE(XiLire(Ressources(), groupe_));
  Ressources()->SlotB = 1;
  EcrireChaineCourte(Ressources()->Proprietaire, 3, CodeUtilisateurConnecte);
  ASSERT_TRUE(XiModifier(Ressources()));
  TFicheGeneration* f = Creer(relations_[0]);
  EXPECT_EQ(f->PanelProtection->Caption(), CodeUtilisateurConnecte + " ");
  f->ListeSallesTotales->SelectionnerLigne(Rang(f->ListeSallesTotales, f->SallesTotales(), r3_));
  f->BtnAjouterSalleTotale->Click();
  ASSERT_TRUE(f->BtnGenerer->Enabled());
  // r1 leaves: the entry is needed again, the distribution waits, and r1
  // is offered among the free rooms.
  f->ListeSallesDuGroupe->ViderSelection();
  for (Integer l = 1; l <= NombreLignesGroupe(); ++l)
    if (SalleDeLigneGroupe(l) == r1_) f->ListeSallesDuGroupe->SelectionnerLigne(l);
  f->ListeSallesDuGroupe->SurSelection(f->ListeSallesDuGroupe);
  ASSERT_TRUE(f->BtnSupprimerSalleTotale->Enabled());
  f->BtnSupprimerSalleTotale->Click();
  EXPECT_EQ(GroupeDeSalle(r1_), 0u);
  EXPECT_EQ(SalleDeLigneGroupe(1), 0u);
  EXPECT_EQ(f->ListeSallesDuGroupe->RowCount(), 1 + 3);
  EXPECT_FALSE(f->BtnGenerer->Enabled());
  EXPECT_EQ(f->SallesTotales().size() + f->SallesPartielles().size(), 1u);
  // In consultation mode nothing moves.
  ModeTravail = ModeConsultation;
  f->Actualiser(0);
  f->ListeSallesDuGroupe->SelectionnerLigne(2);
  f->ListeSallesDuGroupe->SurSelection(f->ListeSallesDuGroupe);
  EXPECT_FALSE(f->BtnSupprimerSalleTotale->Enabled());
  f->Retirer();
  EXPECT_EQ(GroupeDeSalle(r2_) + GroupeDeSalle(r3_), 2 * groupe_);
}

TEST_F(FicheGenerationTest, NoGroupSelectedShowsTheMessage) {
  TFicheGeneration* f = Creer(relations_[1]);  // a room of one place
  EXPECT_EQ(f->Groupe(), 0u);
  EXPECT_TRUE(f->LabelMessageAucuneSelection->Visible());
  EXPECT_FALSE(f->PanelGenererSalle->Visible());
  f = Creer(0);
  EXPECT_TRUE(f->LabelMessageAucuneSelection->Visible());
}

// The lists' font and row height follow the display's size classes; a
// class without an entry (0) keeps the former ones; the group's refresh
// keeps them.
TEST_F(FicheGenerationTest, FontsAndRowHeightsFollowTheSizeClasses) {
  TFicheGeneration* f = Creer(relations_[0]);
  EXPECT_EQ(f->TaillePolice(), 9);
  EXPECT_EQ(f->HauteurLigneListes(), 19);
  struct Cas {
    Integer police, hauteur, policeAttendue, hauteurAttendue;
  };
  const Cas cas[] = {{11, 23, 11, 23}, {0, 0, 11, 23}, {TaillesPoliceParPas[1], HauteursLigneParPas[1], 9, 19}};
  for (const Cas& c : cas) {
    TypeTailleAffichage taille{};
    taille.TaillePolice = c.police;
    taille.HauteurLigne = c.hauteur;
    TZoneAffichage zone{};
    TRect r{0, 0, 620, 400};
    f->Positionner(taille, zone, r);
    f->Actualiser(0);
    for (TQSSkinListe* l : {f->ListeSallesDuGroupe, f->ListeSallesTotales, f->ListeSallesPartielles}) {
      EXPECT_EQ(l->Font()->Size(), c.policeAttendue) << c.police;
      EXPECT_EQ(l->DefaultRowHeight(), c.hauteurAttendue) << c.hauteur;
    }
  }
}

}  // namespace fichegenerationtest
