// The classes list frame offscreen: its columns by the students'
// management, the presence variant (five columns, no creation line, nothing
// editable), a column moved written to the catalogue's per-user block and
// nothing else, both variants rendered and checked by pngcheck, and the
// normal list's deploy button showing and hiding the parts.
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
#include "display/lists/SupColon.h"
#include "framework/Traduction.h"
#include "platform/Streams.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WidgetSet.h"
#include "ui/controls/QSFrame.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/EtatListes.h"
#include "viewmodel/HotesAffichage.h"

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
    const std::string fichier = ::testing::TempDir() + nom + ".png";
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
