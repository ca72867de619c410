// The curricula and modules lists over the curricula base
// (tests/viewmodel/BaseCursusEssai.h): the rows shown, the selection read
// and applied, the pane of the selection, the deletion by tab through the
// installers, the families menu from the family title and its button, the
// column catalogue's modules entries, the reduction button, and a render
// checked by pngcheck.
#include "screens/curricula/curricula/FicheListeCursus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "application/ReglagesUtilisateur.h"
#include "containers/EnsembleNumeros.h"
#include "display/lists/MenuFamilles.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupVisibilite.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "support/ImagesPartagees.h"
#include "support/TestSupport.h"
#include "ui/controls/FichesGerees.h"
#include "ui/controls/SelectionListe.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "platform/Colors.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Menus.h"
#include "platform/qt/WidgetSet.h"
#include "screens/curricula/InstallationCursus.h"
#include "screens/curricula/curricula/FicheFamille.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/BaseCursusEssai.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/ListesRelations.h"
#include "viewmodel/curricula/VoletsCursus.h"
#include "support/DescriptionControles.h"
#include "screens/curricula/DispositionsEssai.h"

namespace fichelistecursustest {

// The modules entries of a column catalogue, walked in order.
class CatalogueModules : public ICatalogueColonnes {
 public:
  std::vector<TEntreeColonne> entrees;
  std::map<std::string, Byte> ecrites;
  bool TrouverColonne(Byte genre, const std::string& cle, TEntreeColonne& entree) override {
    for (std::size_t i = 0; i < entrees.size(); ++i)
      if (entrees[i].Genre == genre && entrees[i].Cle == cle) {
        courante_ = i;
        entree = entrees[i];
        return true;
      }
    return false;
  }
  bool Suivante(TEntreeColonne& entree) override {
    if (++courante_ >= entrees.size()) return false;
    entree = entrees[courante_];
    return true;
  }
  void Modifier(const TEntreeColonne& entree) override { ecrites[entree.Cle] = entree.Options; }

 private:
  std::size_t courante_ = 0;
};

class FicheListeCursusTest : public cursusessai::BaseCursus {
 protected:
  void SetUp() override {
    cursusessai::BaseCursus::SetUp();
    hooks_.Keep(TypeListeCourante);
    hooks_.Keep(ServicesListesGrille.SupprimerCursus);
    hooks_.Keep(ServicesListesGrille.SupprimerModules);
    hooks_.Replace(AfficherMessageHook, [](Integer, const std::string&, const std::string&, Integer) { return ID_Oui; });
    cursusessai::SuivreCursus(base_.Classe6B, base_.C1);
    fenetre_ = NewForm<TForm>(Application);
    fenetre_->SetBounds(0, 0, 440, 520);
  }
  void TearDown() override {
    fenetre_->Free();
    for (Byte t : {TypeListeCursus, TypeListeModules}) {
      TableIndVider(InfosListes[t].Selection);
      TableIndVider(InfosListes[t].SelectionAffichee);
      InfosListes[t].Liste = ListeParDefaut();
      InfosListes[t].ElementCourant = 0;
    }
    Application->ProcessMessages();
    LibererFichesDifferees();
    cursusessai::BaseCursus::TearDown();
  }
  // The list built on the window, then put in it as the current list,
  // placed and filled.
  template <class T>
  T* Construire() {
    return static_cast<T*>(TQSCustomFrame::CreerDeClasse(T::StaticClass(), fenetre_));
  }
  template <class T>
  void Placer(T* f) {
    f->SetParent(fenetre_);
    InfosListes[f->TypeListe()].Liste = f;
    f->Initialiser(false);
    TypeTailleAffichage taille{};
    taille.HauteurLigne = 19;
    taille.TaillePolice = 8;
    TRect r{0, 0, 420, 500};
    f->Positionner(taille, r);
    f->Actualiser(false);
  }
  template <class T>
  T* Creer() {
    T* f = Construire<T>();
    Placer(f);
    return f;
  }
  TForm* fenetre_ = nullptr;
};

// Both lists' controls as built, then once placed and shown, and the lent
// pane's form as built (data/controles_liste_cursus.txt,
// controles_liste_modules.txt, controles_volet_cursus.txt).
TEST_F(FicheListeCursusTest, ControlesEpingles) {
  auto* cursus = Construire<TFicheListeCursus>();
  testsupport::EpinglerFormulaire(__FILE__, "controles_liste_cursus.txt", *cursus, [this, cursus] {
    Placer(cursus);
    fenetre_->Show();
    Application->ProcessMessages();
  });
  cursus->Free();
  auto* modules = Construire<TFicheListeModules>();
  testsupport::EpinglerFormulaire(__FILE__, "controles_liste_modules.txt", *modules, [this, modules] {
    Placer(modules);
    Application->ProcessMessages();
  });
  modules->Free();
  auto* volet = NewForm<TFicheVoletCursus>(Application);
  testsupport::EpinglerFormulaire(__FILE__, "controles_volet_cursus.txt", *volet);
  volet->Free();
}

// The curricula list's layout and the lent pane's, at their usual sizes, a
// large one and one too small for their lists
// (data/disposition_liste_cursus.txt, disposition_volet_cursus.txt).
TEST_F(FicheListeCursusTest, DispositionEpinglee) {
  auto* cursus = Creer<TFicheListeCursus>();
  testsupport::EpinglerDispositions(__FILE__, "disposition_liste_cursus.txt", *cursus,
                                    dispositionsessai::Tailles({420, 500}, {800, 1000}, {200, 60}), [cursus] {
                                      TypeTailleAffichage taille{};
                                      taille.HauteurLigne = 19;
                                      taille.TaillePolice = 8;
                                      TRect r = cursus->BoundsRect();
                                      cursus->Positionner(taille, r);
                                    });
  cursus->Free();
  auto* volet = NewForm<TFicheVoletCursus>(Application);
  testsupport::EpinglerDispositions(__FILE__, "disposition_volet_cursus.txt", *volet,
                                    dispositionsessai::Tailles({420, 160}, {800, 400}, {100, 30}));
  volet->Free();
}

TEST_F(FicheListeCursusTest, CurriculaWithTheirDiplomasPane) {
  auto* f = Creer<TFicheListeCursus>();
  EXPECT_EQ(TypeListeCourante, TypeListeCursus);
  TQSSkinListe* l = f->Liste();
  // Title and creation line, then Bac Pro, CAP, Vide in name order.
  EXPECT_EQ(l->FixedRows(), 2);
  EXPECT_EQ(l->RowCount(), 5);
  const TEnsembleNumeros bacPro(std::vector<Cardinal>{base_.C1});
  f->AppliquerSelection(bacPro);
  TableIndInsererTrie(base_.C1, InfosListes[TypeListeCursus].SelectionAffichee);
  f->TraiterSelection();
  TEnsembleNumeros lue;
  f->LireSelection(lue);
  ASSERT_EQ(lue.NombreElements, 1u);
  EXPECT_EQ(lue.Elements[0], base_.C1);
  // 6A and 6B follow Bac Pro, which names the ghost row of a drag.
  EXPECT_EQ(f->LignesVolet(), 2);
  EXPECT_EQ(l->SurAccederInfoFantome(l, 1, 3), "Bac Pro");
  fenetre_->Show();
  Application->ProcessMessages();
  TBitmap image;
  ASSERT_TRUE(HandleFromWnd(fenetre_->Handle())->PaintTo(image));
  image.Flush();
  qttest::DumpPng(image, "ListeCursus");
#ifdef QUILLON_PNGCHECK
  TPngImage png;
  png.Assign(&image);
  const std::string fichier = testsupport::ProcessTempDir() + "ListeCursus.png";
  png.SaveToFile(fichier);
  EXPECT_EQ(std::system((std::string(QUILLON_PNGCHECK) + " -q '" + fichier + "'").c_str()), 0);
#endif
}

TEST_F(FicheListeCursusTest, ModulesAndTheDeletionByTab) {
  InstallerEcransCursus();
  const Cardinal libre = cursusessai::NouveauModuleEssai("Libre");
  auto* f = Creer<TFicheListeModules>();
  EXPECT_EQ(f->Liste()->RowCount(), 2 + 3);
  const TEnsembleNumeros selection(std::vector<Cardinal>{base_.M1, libre});
  f->AppliquerSelection(selection);
  f->TraiterSelection();
  // Atelier is in Bac Pro and CAP.
  EXPECT_EQ(f->LignesVolet(), 2);
  ServicesListesGrille.SupprimerModules();
  DesinstallerEcransCursus();
  EXPECT_FALSE(EstModuleExistant(libre));
  EXPECT_TRUE(EstModuleExistant(base_.M1));
  EXPECT_EQ(f->Liste()->RowCount(), 2 + 2);
}

// The creation line shows the list's own text in the name column, navy,
// bold, 8 points, instead of the skinned list's generic caption; nothing
// while the line is being entered.
TEST_F(FicheListeCursusTest, CreationLineText) {
  const struct {
    bool cursus;
    const char* cle;
  } cas[] = {{true, "EcrCursusCreationCursus"}, {false, "EcrModuleCreationModule"}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cle);
    TFicheListeElementsCursus* f =
        c.cursus ? static_cast<TFicheListeElementsCursus*>(Creer<TFicheListeCursus>()) : Creer<TFicheListeModules>();
    TQSSkinListe* l = f->Liste();
    EXPECT_EQ(l->LibelleCreationLong(), "");
    const std::string texte = TraduireCle(c.cle);
    EXPECT_EQ(f->TexteCreation(1), texte);
    for (Integer col : {0, 2, 3}) EXPECT_EQ(f->TexteCreation(col), "");
    TCanvas* canvas = l->Liste()->Canvas();
    canvas->Font()->SetColor(clBlack);
    canvas->Font()->SetStyle(TFontStyles{});
    canvas->Font()->SetSize(12);
    TRect r = l->RectangleCellule(1, 1);
    f->DessinerCreation(l->Liste(), 1, r);
    EXPECT_EQ(canvas->Font()->Color(), clNavy);
    EXPECT_EQ(canvas->Font()->Style(), TFontStyles{fsBold});
    EXPECT_EQ(canvas->Font()->Size(), 8);
    l->Liste()->ModeInteraction = ModeListeCreation;
    EXPECT_EQ(f->TexteCreation(1), "");
    l->Liste()->ModeInteraction = ModeListeNormal;
  }
}

TEST_F(FicheListeCursusTest, TheMenusDuplicationSelectsTheCopies) {
  std::vector<std::string> titres;
  Integer reponse = RM_Non;
  hooks_.Replace(CrochetAfficherMessage, [&](bool, const std::string& texte, const std::string& titre,
                                             TypeGenreMessage, TypeBoutonsMessage, TControl*, Integer, Integer,
                                             Integer, bool) {
    titres.push_back(texte + "|" + titre);
    return reponse;
  });
  auto* f = Creer<TFicheListeCursus>();
  const TEnsembleNumeros vide(std::vector<Cardinal>{base_.C3});
  f->AppliquerSelection(vide);
  // Asked first: no copy on a no.
  DupliquerCursusListeCourante();
  EXPECT_EQ(titres, std::vector<std::string>{TraduireCle("EcrCoursConfirmerDupliquerSelection") + " ?|" +
                                             TraduireCle("EcrMenusDuplicationCursusTitre")});
  EXPECT_EQ(f->Liste()->RowCount(), 2 + 3);
  reponse = RM_Oui;
  DupliquerCursusListeCourante();
  EXPECT_EQ(f->Liste()->RowCount(), 2 + 4);
  TEnsembleNumeros lue;
  f->LireSelection(lue);
  ASSERT_EQ(lue.NombreElements, 1u);
  EXPECT_EQ(NomCursus(lue.Elements[0]), "SupConstCopieDe Vide");
}

TEST_F(FicheListeCursusTest, SortByDurationAndTypeAhead) {
  hooks_.Keep(ReglagesConserves);
  auto* f = Creer<TFicheListeCursus>();
  TQSSkinListe* l = f->Liste();
  const TEnsembleNumeros cap(std::vector<Cardinal>{base_.C2});
  f->AppliquerSelection(cap);
  l->SetColonneTri(1, "ColModuleDuree");
  l->SurTrierColonnes(l, TypeTrisChanges{1});
  EXPECT_EQ(ColonneTriDeListe(ListeCursus), TriCursusDuree);
  // Vide 0h00, CAP 8h30, Bac Pro 17h24; CAP stays selected.
  EXPECT_EQ(f->TexteCellule(1, 1), "Vide");
  EXPECT_EQ(f->TexteCellule(1, 3), "Bac Pro");
  EXPECT_EQ(f->TexteCellule(3, 3), "17h24");
  TEnsembleNumeros lue;
  f->LireSelection(lue);
  ASSERT_EQ(lue.NombreElements, 1u);
  EXPECT_EQ(lue.Elements[0], base_.C2);
  // Back to names: "ca" finds CAP, "zz" the last row.
  l->SetColonneTri(1, "ColModuleLibelle");
  l->SurTrierColonnes(l, TypeTrisChanges{1});
  EXPECT_EQ(l->SurParseur(l, "ca"), 2);
  EXPECT_EQ(l->SurParseur(l, "zz"), 3);
}

// The families menu: the new-family item in modification mode only, then
// the kind's families; a left click on the family title or the family
// button pops it up, a family chosen becomes the one the list shows, the
// new-family item opens the families editor on the list's kind.
TEST_F(FicheListeCursusTest, FamiliesMenu) {
  hooks_.Keep(ModeTravail);
  hooks_.Keep(FamilleAfficheeParGenre);
  hooks_.Keep(GenreEdite);
  hooks_.Keep(ServicesDialoguesParametres.AfficherParametres);
  hooks_.Keep(ServicesMenuFamilles.NouvelleFamille);
  // The new-family item reaches the editor through the program's installer.
  ServicesMenuFamilles.NouvelleFamille = nullptr;
  InstallerEcransCursus();
  ModeTravail = ModeModification;
  ASSERT_TRUE(CreerFamille(GF_Cursus, "Filiere"));
  ASSERT_TRUE(CreerFamille(GF_Cursus, "Niveau"));
  testsupport::TImagesPartagees images(QUILLON_DOSSIER_PARTAGE);
  auto* f = Creer<TFicheListeCursus>();
  EXPECT_EQ(f->BtnFamille->Width(), 12);  // one frame of the picture's strip
  TQSSkinListe* l = f->Liste();
  Integer choix = -1;
  std::vector<std::string> menus;
  bool bullesPendantMenu = true;
  l->SetShowHint(true);
  hooks_.Replace(PopupMenuChoiceHook, [&](TPopupMenu* m, TPoint) -> TMenuItem* {
    bullesPendantMenu = l->ShowHint();
    std::string textes;
    for (Integer i = 0; i < m->Items()->Count(); ++i) textes += m->Items()->Items(i)->Caption + ";";
    menus.push_back(textes);
    return choix >= 0 ? m->Items()->Items(choix) : nullptr;
  });
  const TRect titre = l->RectangleCellule(2, 0);
  choix = 2;
  l->OnMouseUp(l, mbLeft, TShiftState{}, titre.Left + 30, titre.Top + 4);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0], "SupConstNouveau1;Filiere;Niveau;");
  EXPECT_EQ(FamilleAfficheeParGenre[GF_Cursus], 2u);
  EXPECT_FALSE(bullesPendantMenu);  // the list's hints off meanwhile, on again after
  EXPECT_TRUE(l->ShowHint());
  // Another column's title, the right button: no menu.
  const TRect nom = l->RectangleCellule(1, 0);
  l->OnMouseUp(l, mbLeft, TShiftState{}, nom.Left + 10, nom.Top + 4);
  l->OnMouseUp(l, mbRight, TShiftState{}, titre.Left + 30, titre.Top + 4);
  EXPECT_EQ(menus.size(), 1u);
  // The button, drawn in the title once shown.
  fenetre_->Show();
  Application->ProcessMessages();
  EXPECT_TRUE(f->PanelBtnFamille->Visible());
  choix = 1;
  f->BtnFamille->OnClick(f->BtnFamille);
  EXPECT_EQ(FamilleAfficheeParGenre[GF_Cursus], 1u);
  l->OnPreTopLeftChanged(l, TListCoord{0, 0}, TListCoord{0, 1});
  EXPECT_FALSE(f->PanelBtnFamille->Visible());
  // The new family: the editor opened on the curricula's kind, the shown
  // family left as it was.
  std::vector<std::string> pages;
  bool parMenu = false;
  ServicesDialoguesParametres.AfficherParametres = [&](const std::string& groupe, const std::string& onglet, Integer) {
    pages.push_back(groupe + "/" + onglet);
    parMenu = OuvertParMenuFamilles;
  };
  choix = 0;
  f->BtnFamilleClick(nullptr);
  EXPECT_EQ(pages, (std::vector<std::string>{"AUT/FAMILLE"}));
  EXPECT_TRUE(parMenu);
  EXPECT_FALSE(OuvertParMenuFamilles);
  EXPECT_EQ(GenreEdite, Byte(GF_Cursus));
  EXPECT_EQ(FamilleAfficheeParGenre[GF_Cursus], 1u);
  // In consultation the menu offers the families only.
  ModeTravail = ModeConsultation;
  EXPECT_EQ(f->ConstruireMenuFamilles(), 2);
  EXPECT_EQ(f->PopupFamilles->Items()->Items(0)->Caption, "Filiere");
  DesinstallerEcransCursus();
}

// The catalogue's modules entries give the widths and the shown columns;
// an entry the list lacks is marked absent. The reduction option adds the
// eye button, which goes when the option is off.
TEST_F(FicheListeCursusTest, ColumnCatalogueAndReductionButton) {
  hooks_.Keep(CatalogueColonnes);
  hooks_.Keep(IndexPasLargeur);
  hooks_.Keep(FiltrageVisibiliteHook);
  CatalogueModules catalogue;
  auto entree = [](const char* cle, Byte options, Integer largeur, Integer position) {
    TEntreeColonne e;
    e.Genre = 2;
    e.Cle = cle;
    e.Options = options;
    e.Position = position;
    e.Largeurs = {largeur, largeur};
    return e;
  };
  catalogue.entrees = {entree("ColMatiereDuree", 7, 10, 1), entree("ColModuleBidon", 0, 40, 0),
                       entree("ColModuleCode", 4, 60, 1),   entree("ColModuleLibelle", 7, 150, 2),
                       entree("ColModuleAutre", 7, 30, 3),  entree("ColModuleFamille", 7, 110, 4),
                       entree("ColModuleDuree", 7, 75, 5)};
  catalogue.entrees[0].Genre = 0;
  CatalogueColonnes = &catalogue;
  IndexPasLargeur = 1;
  FiltrageVisibiliteHook = [] { return false; };
  auto* f = Creer<TFicheListeModules>();
  TQSSkinListe* l = f->Liste();
  EXPECT_FALSE(l->ColonneAffichee("ColModuleCode"));
  EXPECT_TRUE(l->ColonneAffichee("ColModuleLibelle"));
  EXPECT_EQ(l->LargeurColonne(l->NumeroColonne("ColModuleLibelle")), 150);
  EXPECT_EQ(l->LargeurColonne(l->NumeroColonne("ColModuleFamille")), 110);
  EXPECT_EQ(catalogue.ecrites["ColModuleAutre"], 6);
  EXPECT_EQ(catalogue.ecrites["ColModuleLibelle"], 7);
  EXPECT_EQ(catalogue.ecrites.count("ColMatiereDuree"), 0u);
  EXPECT_EQ(f->BoutonReduction(), nullptr);
  FiltrageVisibiliteHook = [] { return true; };
  f->AfficherInfos();
  EXPECT_NE(f->BoutonReduction(), nullptr);
  FiltrageVisibiliteHook = [] { return false; };
  f->AfficherInfos();
  EXPECT_EQ(f->BoutonReduction(), nullptr);
}

// The pane is lent to the list: its panel moves into the list's host; the
// list gone, it goes back hidden to its form, which waits for its release;
// the next list takes the same pane back and cancels that release.
TEST_F(FicheListeCursusTest, PaneLentAndGivenBack) {
  LibererFichesDifferees();
  const Integer attentesAvant = NombreFichesADetruire();
  auto* f = Creer<TFicheListeCursus>();
  TFicheVoletCursus* volet = VoletCursus(ListeCursus);
  ASSERT_NE(volet, nullptr);
  EXPECT_EQ(volet->PanelVolet->Parent(), f->PanelListeVolet);
  EXPECT_EQ(f->ListeVolet, volet->Liste);
  EXPECT_EQ(volet->Liste->ColCount(), 2);
  f->Free();
  ASSERT_EQ(VoletCursus(ListeCursus), volet);
  EXPECT_EQ(volet->PanelVolet->Parent(), volet);
  EXPECT_FALSE(volet->PanelVolet->Visible());
  EXPECT_EQ(NombreFichesADetruire(), attentesAvant + 1);
  auto* g = Creer<TFicheListeCursus>();
  EXPECT_EQ(VoletCursus(ListeCursus), volet);
  EXPECT_EQ(volet->PanelVolet->Parent(), g->PanelListeVolet);
  EXPECT_EQ(NombreFichesADetruire(), attentesAvant);
  g->Free();
  LibererFichesDifferees();
  EXPECT_EQ(VoletCursus(ListeCursus), nullptr);
}

}  // namespace fichelistecursustest
