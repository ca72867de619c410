// The classes list frame offscreen: its columns by the students'
// management, the presence variant (five columns, no creation line, nothing
// editable), a column moved written to the catalogue's per-user block and
// nothing else, both variants rendered and checked by pngcheck, and the
// normal list's deploy button showing and hiding the parts; the family
// button and the families menu; the folding students pane.
#include "screens/settings/lists/FicheListeClasse.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "application/ReglagesUtilisateur.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupFamilles.h"
#include "display/lists/ListeElevesSelection.h"
#include "display/lists/MenuFamilles.h"
#include "framework/Traduction.h"
#include "grid/GrilleZoom.h"
#include "netlib/Droits.h"
#include "platform/Streams.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/WidgetSet.h"
#include "support/TestSupport.h"
#include "support/TitresListe.h"
#include "ui/controls/QSFrame.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupColon.h"

namespace fichelisteclasse_test {

class FicheListeClasse : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Keep(BlocsReglagesUtilisateur.CatalogueColonnes.Ecrire);
    hooks_.Keep(BlocsReglagesUtilisateur.CatalogueColonnes.Lire);
    hooks_.Keep(BlocsReglagesUtilisateur.CatalogueColonnes.Defauts);
    hooks_.Keep(ServicesHotesAffichage);
    hooks_.Keep(TypeListeCourante);
    hooks_.Replace(ServicesHotesAffichage.CleAffichageCourant, [this] { return cle_; });
    gestion_ = ParametresEtablissement.GestionParEleves;
    InstallerCatalogueColonnes();
    InitialiserCatalogueColonnes(false);
    for (const char* nom : {"1A", "1B"}) {
      ASSERT_TRUE(CreerRessource(GenreClasse, nom, std::string("Classe ") + nom, 0, false, 0, ""));
      const Cardinal r = UniteRessources.Courant();
      if (!ExisteRelation(r, r)) {
        ASSERT_TRUE(CreerRelation(r, r));
      }
      ASSERT_TRUE(AllerRelationRessources(r, r));
      RelationsRessources()->Listee = 1;
      RelationsRessources()->Extraction = 1;
      UniteRelationsRessources.Modifier();
    }
  }
  void TearDown() override {
    if (forme_) forme_->Free();
    forme_ = nullptr;
    ParametresEtablissement.GestionParEleves = gestion_;
    TableIndVider(InfosListes[TypeListeClasses].Selection);
    TableIndVider(InfosListes[TypeListeClasses].SelectionAffichee);
    DesinstallerCatalogueColonnes();
    Application->ProcessMessages();
    BaseDeCours::TearDown();
  }
  TFicheListeClasse* Ouvrir() {
    if (forme_) forme_->Free();
    forme_ = NewForm<TForm>();
    forme_->SetBorderStyle(bsNone);
    forme_->SetBounds(0, 0, 760, 240);
    auto* f = static_cast<TFicheListeClasse*>(TQSCustomFrame::CreerDeClasse(TFicheListeClasse::StaticClass(), forme_));
    f->SetParent(forme_);
    TypeTailleAffichage taille{};
    taille.PasLargeur = 4;
    taille.IndiceLargeur = 3;
    taille.HauteurLigne = 19;
    taille.TaillePolice = 9;
    TRect rectangle{0, 0, 760, 240};
    f->Positionner(taille, rectangle);
    f->Actualiser(false);
    forme_->Show();
    Application->ProcessMessages();
    return f;
  }
  static bool Colonne(TFicheListeClasse* f, const char* cle) { return f->ListeClasses->Liste()->NumeroColonne(cle) > 0; }
  static std::vector<Byte> Bloc() {
    TMemoryStream flux;
    BlocsReglagesUtilisateur.CatalogueColonnes.Ecrire(flux);
    return flux.Bytes();
  }
  void Rendu(const std::string& nom) {
    TBitmap image;
    ASSERT_TRUE(HandleFromWnd(forme_->Handle())->PaintTo(image));
    image.Flush();
    qttest::DumpPng(image, nom);
#ifdef QUILLON_PNGCHECK
    TPngImage png;
    png.Assign(&image);
    const std::string fichier = testsupport::ProcessTempDir() + nom + ".png";
    png.SaveToFile(fichier);
    EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
  }

  std::string cle_ = "LISTE";
  bool gestion_ = false;
  TForm* forme_ = nullptr;
};

TEST_F(FicheListeClasse, ColumnsByStudentsManagement) {
  ParametresEtablissement.GestionParEleves = false;
  TFicheListeClasse* f = Ouvrir();
  EXPECT_FALSE(f->Presence());
  EXPECT_EQ(TypeListeCourante, TypeListeClasses);
  EXPECT_EQ(f->NombreElements(), 2);
  EXPECT_TRUE(Colonne(f, "ColClasseEffectif"));
  EXPECT_FALSE(Colonne(f, "ColClasseEffSaisi"));
  EXPECT_FALSE(Colonne(f, "ColClasseLiensEleve"));
  EXPECT_FALSE(Colonne(f, "ColClassePresents"));
  EXPECT_TRUE(f->ListeClasses->OWKOptions().Contains(AvecCreation));
  Rendu("FicheListeClasse");

  ParametresEtablissement.GestionParEleves = true;
  f = Ouvrir();
  EXPECT_FALSE(Colonne(f, "ColClasseEffectif"));
  EXPECT_TRUE(Colonne(f, "ColClasseEffSaisi"));
  EXPECT_TRUE(Colonne(f, "ColClasseEffCalcule"));
  EXPECT_TRUE(Colonne(f, "ColClasseLiensEleve"));
}

// The cell hints give the row's value by column (the list drops those
// that fit); the context menu takes the application's entries.
TEST_F(FicheListeClasse, HintsAndContextMenu) {
  ParametresEtablissement.GestionParEleves = true;
  TFicheListeClasse* f = Ouvrir();
  EXPECT_EQ(f->TexteBulleClasse("ColClasseNom", 1), "Classe 1A");
  EXPECT_EQ(f->TexteBulleClasse("ColClasseCode", 2), "1B");
  EXPECT_EQ(f->TexteBulleClasse("ColClasseLiensEleve", 1), "EcrClasseHintGestionAuto");  // a new class follows its students
  EXPECT_EQ(f->TexteBulleClasse("ColClasseVisible", 1), "");
  EXPECT_EQ(f->TexteBulleClasse("ColClasseNom", 3), "");
  std::string nom;
  Integer sup = 0;
  const Integer position = f->ListeClasses->PositionColonne("ColClasseNom");
  EXPECT_EQ(f->ListeClasses->SurAccederHint(f->ListeClasses, Cardinal(position), 2, nom, sup), "Classe 1B");
  EXPECT_EQ(nom, "ColClasseNom");
  f->MenuContextuel();
}

TEST_F(FicheListeClasse, PresenceVariant) {
  cle_ = "PRESENCE";
  TFicheListeClasse* f = Ouvrir();
  EXPECT_TRUE(f->Presence());
  TOWKStringList* l = f->ListeClasses->Liste();
  for (const char* cle : {"ColClasseCode", "ColClasseNom", "ColClasseIdentifiant", "ColClasseNbJoursPresent",
                          "ColClassePresents"})
    EXPECT_TRUE(Colonne(f, cle)) << cle;
  EXPECT_EQ(l->NombreColonnes(), 5);
  EXPECT_FALSE(f->ListeClasses->OWKOptions().Contains(AvecCreation));
  EXPECT_FALSE(f->CreationPermise());
  EXPECT_FALSE(f->ModificationPermise(1, 1));
  EXPECT_EQ(f->Titre(), "SupConstSemaines_de_présence4");
  Rendu("FicheListeClassePresence");
}

// A column moved: the catalogue's per-user block changes, and comes back
// when the column is moved back; a frame made again keeps the order.
TEST_F(FicheListeClasse, MovingAColumnWritesTheCatalogue) {
  TFicheListeClasse* f = Ouvrir();
  TOWKStringList* l = f->ListeClasses->Liste();
  // The list's own order written once (the defaults count hidden columns
  // too); written again unmoved, nothing changes.
  f->ColonnesDeplacees();
  const std::vector<Byte> avant = Bloc();
  f->ColonnesDeplacees();
  EXPECT_EQ(Bloc(), avant);
  const Integer position = l->PositionColonne("ColClasseCode");
  const Integer ailleurs = l->PositionColonne("ColClasseMHJ");
  ASSERT_GT(ailleurs, position);
  l->DeplacerColonne("ColClasseCode", ailleurs);
  f->ColonnesDeplacees();
  const std::vector<Byte> apres = Bloc();
  EXPECT_EQ(avant.size(), apres.size());
  EXPECT_NE(avant, apres);
  TEntreeColonne entree;
  ASSERT_TRUE(CatalogueColonnes->TrouverColonne(8, "ColClasseCode", entree));
  EXPECT_EQ(Integer(entree.Position), l->PositionColonne("ColClasseCode"));
  // Moved back: the block is as it was.
  l->DeplacerColonne("ColClasseCode", position);
  f->ColonnesDeplacees();
  EXPECT_EQ(Bloc(), avant);
  // Moved again, then a new frame: the catalogue gives its order.
  l->DeplacerColonne("ColClasseCode", ailleurs);
  f->ColonnesDeplacees();
  const Integer placee = l->PositionColonne("ColClasseCode");
  f = Ouvrir();
  EXPECT_EQ(f->ListeClasses->Liste()->PositionColonne("ColClasseCode"), placee);
}

// On the list and on its presence variant, the user drags the first shown
// column's title onto the third: the column takes that place, the
// catalogue keeps every column's place, and the frame made again shows
// the order.
TEST_F(FicheListeClasse, AColumnDraggedByItsTitleKeepsItsNewPlace) {
  for (const char* affichage : {"LISTE", "PRESENCE"}) {
    SCOPED_TRACE(affichage);
    cle_ = affichage;
    TFicheListeClasse* f = Ouvrir();
    TQSSkinListe* l = f->ListeClasses;
    const std::vector<std::string> attendu = testsupport::GlisserPremierSurTroisieme(l);
    EXPECT_EQ(testsupport::ColonnesAffichees(l), attendu);
    testsupport::PlacesDuCatalogue(l, 8);
    f = Ouvrir();
    EXPECT_EQ(testsupport::ColonnesAffichees(f->ListeClasses), attendu);
  }
}

}  // namespace fichelisteclasse_test

namespace fichelisteclasse_test {

// The deploy button: on the normal list only; a click shows the parts under
// the classes (the button deployed, its hint), a second click hides them;
// while an in-place entry cannot end, a click changes nothing.
TEST_F(FicheListeClasse, DeployButtonShowsTheParts) {
  hooks_.Keep(OptionsComposition);
  hooks_.Keep(GenreListeCourante);
  hooks_.Keep(InfosListes[TypeListeClasses].Liste);
  OptionsComposition[GenreClasse] = false;
  TFicheListeClasse* f = Ouvrir();
  InfosListes[TypeListeClasses].Liste = f;
  TQSSkinListe* l = f->ListeClasses;
  ASSERT_TRUE(l->AvecBoutonDeploiement());
  EXPECT_FALSE(l->EstDeployee());
  EXPECT_EQ(l->AscenseurV()->BoutonDeploiement->Hint(), "EcrClasseBoutonMasquerComposantes");

  l->OnBoutonDeploiementClick(l);
  EXPECT_TRUE(OptionsComposition[GenreClasse]);
  EXPECT_TRUE(l->EstDeployee());
  EXPECT_EQ(l->AscenseurV()->BoutonDeploiement->Hint(), "EcrClasseBoutonAfficherComposantes");

  hooks_.Replace(CrochetSaisieEnPlaceEnCours, [] { return true; });
  l->OnBoutonDeploiementClick(l);
  EXPECT_TRUE(OptionsComposition[GenreClasse]);
  EXPECT_TRUE(l->EstDeployee());
  hooks_.Replace(CrochetSaisieEnPlaceEnCours, [] { return false; });

  l->OnBoutonDeploiementClick(l);
  EXPECT_FALSE(OptionsComposition[GenreClasse]);
  EXPECT_FALSE(l->EstDeployee());

  InfosListes[TypeListeClasses].Liste = ListeParDefaut();
  cle_ = "PRESENCE";
  f = Ouvrir();
  EXPECT_FALSE(f->ListeClasses->AvecBoutonDeploiement());
}

}  // namespace fichelisteclasse_test

namespace fichelisteclasse_test {

// The family column's title: its button placed at the cell's left once
// drawn (hidden when the list scrolls, a column moves, the catalogue is
// applied or the cell is narrower than it); a left click on the title or
// the button pops the classes' families menu up (the new-family item only
// in modification), the list's hints off meanwhile; a family chosen becomes
// the classes' shown one, the new-family item asks for the editor.
TEST_F(FicheListeClasse, FamilyButtonAndMenu) {
  hooks_.Keep(ModeTravail);
  hooks_.Keep(FamilleAfficheeParGenre);
  hooks_.Keep(ServicesMenuFamilles.NouvelleFamille);
  hooks_.Keep(ServicesDialoguesParametres.EditerColonnesListes);
  ModeTravail = ModeModification;
  ASSERT_TRUE(CreerFamille(GF_Classe, "Filiere"));
  ASSERT_TRUE(CreerFamille(GF_Classe, "Niveau"));
  TFicheListeClasse* f = Ouvrir();
  TQSSkinListe* l = f->ListeClasses;
  ASSERT_TRUE(l->ColonneAffichee("ColClasseFamille"));
  EXPECT_TRUE(f->PanelBtnFamille->Visible());
  EXPECT_EQ(f->PanelBtnFamille->Width(), 17);
  EXPECT_EQ(f->PanelBtnFamille->Height(), 15);
  const Integer colonne = l->Liste()->PositionColonne("ColClasseFamille") - 1;
  const TRect titre = l->RectangleCellule(colonne, 0);
  const TPoint bouton = l->Liste()->ScreenToClient(f->PanelBtnFamille->ClientToScreen(TPoint{0, 0}));
  EXPECT_EQ(bouton.X, titre.Left + 1);
  Rendu("FicheListeClasseFamille");

  Integer choix = -1;
  std::vector<std::string> menus;
  std::vector<TPoint> points;
  bool bullesPendantMenu = true;
  l->SetShowHint(true);
  hooks_.Replace(PopupMenuChoiceHook, [&](TPopupMenu* m, TPoint p) -> TMenuItem* {
    bullesPendantMenu = l->ShowHint();
    std::string textes;
    for (Integer i = 0; i < m->Items()->Count(); ++i) textes += m->Items()->Items(i)->Caption + ";";
    menus.push_back(textes);
    points.push_back(p);
    return choix >= 0 ? m->Items()->Items(choix) : nullptr;
  });
  choix = 2;
  l->OnMouseUp(l, mbLeft, TShiftState{}, titre.Left + 30, titre.Top + 4);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0], "SupConstNouveau1;Filiere;Niveau;");
  const TRect ligne1 = l->RectangleCellule(colonne, 1);
  EXPECT_EQ(points[0], l->Liste()->ClientToScreen(TPoint{ligne1.Left, ligne1.Top}));
  EXPECT_EQ(FamilleAfficheeParGenre[GF_Classe], 2u);
  EXPECT_FALSE(bullesPendantMenu);
  EXPECT_TRUE(l->ShowHint());
  // The right button, or another column's title: no menu.
  l->OnMouseUp(l, mbRight, TShiftState{}, titre.Left + 30, titre.Top + 4);
  const TRect nom = l->RectangleCellule(l->Liste()->PositionColonne("ColClasseNom") - 1, 0);
  l->OnMouseUp(l, mbLeft, TShiftState{}, nom.Left + 10, nom.Top + 4);
  EXPECT_EQ(menus.size(), 1u);
  // The button: the first family; its menu under the button.
  choix = 1;
  f->BtnFamille->OnClick(f->BtnFamille);
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(points[1], f->PanelBtnFamille->ClientToScreen(TPoint{0, 15}));
  EXPECT_EQ(FamilleAfficheeParGenre[GF_Classe], 1u);
  // The new family: the editor asked on the classes' kind, the shown
  // family left as it was.
  std::vector<Byte> editeur;
  ServicesMenuFamilles.NouvelleFamille = [&](Byte genre) { editeur.push_back(genre); };
  choix = 0;
  f->BtnFamilleClick();
  EXPECT_EQ(editeur, std::vector<Byte>{GF_Classe});
  EXPECT_EQ(FamilleAfficheeParGenre[GF_Classe], 1u);
  // In consultation, the families only.
  ModeTravail = ModeConsultation;
  choix = -1;
  f->BtnFamilleClick();
  EXPECT_EQ(menus.back(), "Filiere;Niveau;");
  ModeTravail = ModeModification;

  // Hidden by a scroll, a column moved, the catalogue, the column editor;
  // drawn again by the title.
  l->OnPreTopLeftChanged(l, TListCoord{0, 0}, TListCoord{0, 1});
  EXPECT_FALSE(f->PanelBtnFamille->Visible());
  l->Repaint();
  Application->ProcessMessages();
  EXPECT_TRUE(f->PanelBtnFamille->Visible());
  l->OnColumnMoved(l, 1, 2);
  EXPECT_FALSE(f->PanelBtnFamille->Visible());
  l->Repaint();
  Application->ProcessMessages();
  f->AppliquerColonnes(true);
  EXPECT_FALSE(f->PanelBtnFamille->Visible());
  l->Repaint();
  Application->ProcessMessages();
  Integer editions = 0;
  ServicesDialoguesParametres.EditerColonnesListes = [&] { ++editions; };
  l->OnBoutonCleClick(l);
  EXPECT_EQ(editions, 1);
  EXPECT_FALSE(f->PanelBtnFamille->Visible());
  // A title cell narrower than the button hides it; 17 pixels show it.
  for (const Integer largeur : {16, 17}) {
    TRect etroit{titre.Left, titre.Top, titre.Left + largeur, titre.Bottom};
    f->DessinerTitreFamille(l->Liste(), colonne, 0, etroit);
    EXPECT_EQ(f->PanelBtnFamille->Visible(), largeur == 17) << largeur;
  }
}

// The students pane: never while the students are not managed one by one;
// with them, under the timetable grid or beside the zoomed grid, folded
// (nine tenths for the list, one tenth for the pane) or deployed (half
// each, the students of the selection in its tab); taken away when folded
// and when the frame goes.
TEST_F(FicheListeClasse, StudentsPane) {
  hooks_.Keep(CadreZoomOuvert);
  hooks_.Keep(OngletElevesSelectionDeploye);
  OngletElevesSelectionDeploye = false;
  CadreZoomOuvert = false;
  ParametresEtablissement.GestionParEleves = false;
  cle_ = "GRILLEOWK";
  TFicheListeClasse* f = Ouvrir();
  f->Initialiser(true);
  EXPECT_FALSE(f->PanneauElevesAffiche());
  EXPECT_FALSE(f->PanelListeEleve->Visible());
  EXPECT_EQ(f->TabEleve->Caption(), "SupConstListeEtudiants");
  const Integer h = f->PanelFenetreClasses->Height();
  EXPECT_EQ(f->PanelFenetreClasses->Top(), f->PanelTitre->Height() + 6);
  EXPECT_EQ(f->PanelListeClasses->Top(), 6);
  EXPECT_EQ(f->PanelListeClasses->Height(), h - 6);
  EXPECT_EQ(f->ListeClasses->Height(), h - 6);

  ParametresEtablissement.GestionParEleves = true;
  f = Ouvrir();
  f->Initialiser(true);
  EXPECT_TRUE(f->PanneauElevesAffiche());
  EXPECT_TRUE(f->PanelListeEleve->Visible());
  EXPECT_FALSE(f->PageCoursNonPlaces->Deploye());
  EXPECT_EQ(ListeElevesSelectionAttachee(), nullptr);
  EXPECT_EQ(f->PanelListeClasses->Height(), 9 * (h - 12) / 10);
  EXPECT_EQ(f->PanelListeEleve->Top(), 6 + f->PanelListeClasses->Height() + 6);
  EXPECT_EQ(f->PanelListeEleve->Height(), (h - 12) / 10);
  EXPECT_EQ(f->PageCoursNonPlaces->Hint(), "EcrListeClasseDeployerListe");

  f->PageCoursNonPlaces->Basculer();
  ASSERT_NE(ListeElevesSelectionAttachee(), nullptr);
  EXPECT_EQ(ListeElevesSelectionAttachee()->PanelElevesSelection->Parent(), f->TabEleve);
  EXPECT_EQ(f->PanelListeClasses->Height(), (h - 12) / 2);
  EXPECT_EQ(f->PanelListeEleve->Height(), (h - 12) / 2);
  EXPECT_EQ(f->PageCoursNonPlaces->Hint(), "EcrListeClasseRefermerListe");
  // The unfolded state is the display model's, shared with the groups list.
  EXPECT_TRUE(OngletElevesSelectionDeploye);
  Rendu("FicheListeClasseEleves");
  f->PageCoursNonPlaces->Basculer();
  EXPECT_EQ(ListeElevesSelectionAttachee(), nullptr);

  // Beside the zoomed grid of another display; the frame freed gives the
  // students list back.
  cle_ = "LISTE";
  EXPECT_FALSE(f->PanneauElevesAffiche());
  CadreZoomOuvert = true;
  EXPECT_TRUE(f->PanneauElevesAffiche());
  f->PageCoursNonPlaces->Basculer();
  ASSERT_NE(ListeElevesSelectionAttachee(), nullptr);
  forme_->Free();
  forme_ = nullptr;
  EXPECT_EQ(ListeElevesSelectionAttachee(), nullptr);
}

}  // namespace fichelisteclasse_test
