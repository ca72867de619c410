// The students display offscreen: nothing selected, a class's students in
// name order, the deletion question and the students taken out of the
// class's selected parts, a group's members' students without deletion nor
// creation line, students added through the creation line's pick list, the
// cells' hints; rendered and checked by pngcheck.
#include "screens/curricula/subdivision/FicheAffEleves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "RenduSubdivision.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/CompositionGroupes.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"
#include "support/DescriptionControles.h"
#include "screens/curricula/DispositionsEssai.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/SupColon.h"

namespace ficheaffelevestest {

Cardinal LigneDeRessource(Cardinal ressource) {
  TFicheRelationRessource cle{};
  TypeParcoursXi parcours;
  XiDebutParcours(parcours, RelationsRessources(), IndexRelationsRessources::Ressource1Ressource2, &cle);
  TFicheRelationRessource f{};
  while (XiParcoursSuivant(parcours, &f))
    if (f.Ressource1 == ressource && f.Ressource2 == ressource) return parcours.Numero;
  return 0;
}

// Class 1A with its TD part A1; Martin and Durand in 1A and A1; a group G
// of 1A.
class FicheAffEleves : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages.push_back(texte);
      return ID_Oui;
    });
    typeListe_ = TypeListeCourante;
    EXPECT_TRUE(CreerRessource(GenreClasse, "1A", "1A", 0, false, 0, ""));
    classe = UniteRessources.Courant();
    EXPECT_TRUE(CreerPartition("P", classe));
    EXPECT_TRUE(CreerRessource(GenrePartieTD, "A1", "A1", 0, false, Integer(NumeroPartitionParClasseEtNom(classe, "P")),
                               ""));
    a1 = UniteRessources.Courant();
    for (const char* nom : {"Martin", "Durand"}) {
      EXPECT_TRUE(CreerEleve(nom, "Jean", 0));
      const Cardinal e = UniteEleves.Courant();
      Eleves()->Visible = 1;
      XiModifier(Eleves());
      EXPECT_TRUE(AjouterRelationRessourceEleve(classe, e));
      EXPECT_TRUE(AjouterRelationRessourceEleve(a1, e));
      eleves.push_back(e);
    }
    groupe = Ressource(GenreGroupe, "G");
    EXPECT_TRUE(CreerRelation(groupe, groupe));
    EXPECT_TRUE(AjouterComposanteAuGroupe(classe, groupe));
  }
  void TearDown() override {
    if (forme_) forme_->Free();
    for (Byte t : {Byte(TypeListeClasses), Byte(TypeListeGroupes)}) TableIndVider(InfosListes[t].Selection);
    TypeListeCourante = typeListe_;
    BaseDeCours::TearDown();
  }
  // The frame built on its window for the list's resource, then put in it,
  // placed and shown.
  TFicheAffEleves* Construire(Byte typeListe, Cardinal ressource) {
    TypeListeCourante = typeListe;
    if (ressource) TableIndAjouter(LigneDeRessource(ressource), InfosListes[typeListe].Selection);
    forme_ = NewForm<TForm>();
    forme_->SetBorderStyle(bsNone);
    forme_->SetBounds(0, 0, 800, 300);
    auto* f = new TFicheAffEleves(forme_);
    f->Initialiser();
    return f;
  }
  void Montrer(TFicheAffEleves* f) {
    f->SetParent(forme_);
    TypeTailleAffichage taille{};
    TZoneAffichage zone{};
    TRect r{0, 0, 800, 300};
    f->Positionner(taille, zone, r);
    f->Actualiser(0);
    forme_->Show();
    Application->ProcessMessages();
  }
  TFicheAffEleves* Ouvrir(Byte typeListe, Cardinal ressource) {
    TFicheAffEleves* f = Construire(typeListe, ressource);
    Montrer(f);
    return f;
  }

  Cardinal classe = 0, a1 = 0, groupe = 0;
  std::vector<Cardinal> eleves;
  std::vector<std::string> messages;
  TForm* forme_ = nullptr;
  Byte typeListe_ = 0;
};

// The frame's controls as built, then once placed and showing a class's
// students (data/controles_affichage_eleves.txt).
TEST_F(FicheAffEleves, ControlesEpingles) {
  TFicheAffEleves* f = Construire(TypeListeClasses, classe);
  testsupport::EpinglerFormulaire(__FILE__, "controles_affichage_eleves.txt", *f, [this, f] { Montrer(f); });
}

// The frame's layout showing a class's students, at its usual size, a
// large one and one too small for its list
// (data/disposition_affichage_eleves.txt).
TEST_F(FicheAffEleves, DispositionEpinglee) {
  TFicheAffEleves* f = Ouvrir(TypeListeClasses, classe);
  dispositionsessai::EpinglerPositionner(__FILE__, "disposition_affichage_eleves.txt", *f,
                                         dispositionsessai::Tailles({800, 300}, {1200, 800}, {100, 20}));
}

TEST_F(FicheAffEleves, SansSelection) {
  TFicheAffEleves* f = Ouvrir(TypeListeClasses, 0);
  EXPECT_TRUE(f->LabelMessageAucuneSelection->Visible());
  EXPECT_EQ(f->LabelMessageAucuneSelection->Caption(), "EcrAffPartiesSelectionnezUneClasseOuPartie");
  EXPECT_FALSE(f->ListeEleve->Visible());
}

TEST_F(FicheAffEleves, LesElevesDUneClasseEtLeurRetrait) {
  TFicheAffEleves* f = Ouvrir(TypeListeClasses, classe);
  ASSERT_EQ(f->ElevesMontres().Lignes().size(), 2u);
  EXPECT_EQ(f->ElevesMontres().Lignes()[0].Eleve, eleves[1]);  // Durand before Martin
  EXPECT_EQ(f->PanelTitreEleve->Text(), "1A - EcrAffPartiesElevesDuGroupe");
  rendusubdivision::Rendu(f, "FicheAffEleves");
  f->ListeEleve->SelectionnerLigne(2);  // Martin
  EXPECT_TRUE(f->RetirerElevesSelectionnes());
  EXPECT_EQ(messages, std::vector<std::string>{"EcrAffElevesConfirmationSuppression"});
  EXPECT_FALSE(EleveEstDansClasse(eleves[0], classe));
  EXPECT_TRUE(UniteEleves.SurNumero(eleves[0], false, [] { return true; }));  // taken out, not deleted
  EXPECT_EQ(f->ElevesMontres().Lignes().size(), 1u);
}

TEST_F(FicheAffEleves, LesElevesDUnRegroupementSansSuppression) {
  TFicheAffEleves* f = Ouvrir(TypeListeGroupes, groupe);
  EXPECT_EQ(f->ElevesMontres().Lignes().size(), 2u);
  f->ListeEleve->SelectionnerLigne(1);
  EXPECT_FALSE(f->RetirerElevesSelectionnes());
  EXPECT_TRUE(messages.empty());
}

// The creation line opens the pick list for the class shown; the ticked
// student joins the class. A group's list and consultation have none.
TEST_F(FicheAffEleves, AjoutParLaLigneDeCreation) {
  EXPECT_TRUE(CreerEleve("Bernard", "Paul", 0));
  const Cardinal bernard = UniteEleves.Courant();
  Eleves()->Visible = 1;
  XiModifier(Eleves());
  hooks_.Keep(ServicesListeEleves);
  Cardinal demandee = 0;
  ServicesListeEleves.ListeSelectionEleves = [&](Cardinal ressource, Byte, TypeTableIndices& coches) {
    demandee = ressource;
    TableIndInsererTrie(bernard, coches);
    return true;
  };
  TFicheAffEleves* f = Ouvrir(TypeListeClasses, classe);
  EXPECT_EQ(f->ListeEleve->Liste()->FixedRows(), 2);
  f->AjouterEleves();
  EXPECT_EQ(demandee, classe);
  EXPECT_TRUE(EleveEstDansClasse(bernard, classe));
  EXPECT_EQ(f->ElevesMontres().Lignes().size(), 3u);

  ModeTravail = ModeConsultation;
  f->Actualiser(0);
  EXPECT_EQ(f->ListeEleve->Liste()->FixedRows(), 1);
  ModeTravail = 0;
}

TEST_F(FicheAffEleves, PasDeLigneDeCreationSurLesRegroupements) {
  TFicheAffEleves* f = Ouvrir(TypeListeGroupes, groupe);
  EXPECT_EQ(f->ListeEleve->Liste()->FixedRows(), 1);
  bool ouverte = false;
  hooks_.Keep(ServicesListeEleves);
  ServicesListeEleves.ListeSelectionEleves = [&](Cardinal, Byte, TypeTableIndices&) { return ouverte = true; };
  f->AjouterEleves();
  EXPECT_FALSE(ouverte);
}

// Each cell's hint is its text; the parts' columns one part a line.
TEST_F(FicheAffEleves, IndicesDesCellules) {
  TFicheAffEleves* f = Ouvrir(TypeListeClasses, a1);
  ASSERT_EQ(f->ElevesMontres().Lignes().size(), 2u);
  const Cardinal durand = f->ElevesMontres().Lignes()[0].Eleve;
  ASSERT_TRUE(XiLire(Eleves(), durand));
  EXPECT_EQ(f->Indice(0, 1), NomCompletEleve());
  EXPECT_EQ(f->Indice(2, 1), TexteRessourcesEleve());
  EXPECT_EQ(f->Indice(3, 1), TexteTDEleveLignes());
  EXPECT_EQ(f->Indice(4, 1), TexteOptionsEleveLignes());
  EXPECT_EQ(f->Indice(0, 3), "");
  EXPECT_EQ(f->InfoFantome(), "");
  f->ListeEleve->SelectionnerLigne(1);
  EXPECT_EQ(f->InfoFantome(), f->Indice(0, 1));
  // A part's title carries its class as the user shows the parentage.
  EXPECT_NE(f->PanelTitreEleve->Text().find("A1"), std::string::npos);
}

// The first three titles come from the students list's columns, the long
// one while it fits in the cell less 8 pixels; TD and options keep theirs.
TEST_F(FicheAffEleves, TitresDesColonnes) {
  TFicheAffEleves* f = Ouvrir(TypeListeClasses, a1);
  TCanvas* canvas = f->ListeEleve->Liste()->Canvas();
  canvas->Font()->SetStyle(TFontStyles{fsBold});
  // Without the catalogue, the frame's own titles.
  EXPECT_EQ(f->TitreColonneAffiche(canvas, 0, 500), "SupConstNom");
  CreerTableColonnes();
  InitialiserCatalogueColonnes(false);
  const char* cles[] = {"ColEleveNom", "ColEleveNaissance", "ColEleveClasse"};
  for (Integer i = 0; i < 3; ++i) {
    SCOPED_TRACE(cles[i]);
    if (!TrouverColonne(12, cles[i])) {
      ADD_FAILURE() << "not in the students list's columns";
      continue;
    }
    const std::string court = TitreCourtColonne(), long_ = TitreLongColonne();
    const Integer juste = canvas->TextWidth(long_) + 8;
    EXPECT_EQ(f->TitreColonneAffiche(canvas, i, juste), long_);
    EXPECT_EQ(f->TitreColonneAffiche(canvas, i, juste - 1), court);
  }
  EXPECT_EQ(f->TitreColonneAffiche(canvas, 3, 0), "SupConstTd2");
  EXPECT_EQ(f->TitreColonneAffiche(canvas, 4, 500), "SupConstOptions1");
  LibererTableColonnes();
}

}  // namespace ficheaffelevestest

namespace ficheaffelevestest {

// The pixels of a cell of the list (the column by its key, the data row
// from 1) whose red, green and blue answer the test (the text is smoothed).
Integer PixelsDeCouleur(TQSSkinListe* liste, const std::string& cle, Integer donnee,
                        const std::function<bool(Byte, Byte, Byte)>& couleur) {
  TOWKStringList* l = liste->Liste();
  Integer row = -1;
  for (Integer r = 0; r < l->RowCount(); ++r)
    if (l->LigneDonnee(r) == donnee) row = r;
  if (row < 0) return -1;
  TBitmap image;
  if (!HandleFromWnd(l->Handle())->PaintTo(image)) return -1;
  image.Flush();
  image.SetPixelFormat(pf24bit);
  const TRect rect = l->RectangleCellule(l->NumeroColonne(cle) - 1, row);
  Integer n = 0;
  for (Integer y = std::max(rect.Top, 0); y < std::min(rect.Bottom, image.Height()); ++y) {
    const Byte* p = image.ScanLine(y);
    for (Integer x = std::max(rect.Left, 0); x < std::min(rect.Right, image.Width()); ++x) {
      const Byte* q = p + 3 * x;
      n += couleur(q[2], q[1], q[0]);
    }
  }
  return n;
}

// The data cells are drawn by the students list's own cell routine: the
// full name of a student without a class in red, the texts of a selected
// row in white.
TEST_F(FicheAffEleves, CellulesDeLaListeDesEleves) {
  ASSERT_TRUE(CreerEleve("Zola", "Emile", 0));
  const Cardinal z = UniteEleves.Courant();
  Eleves()->Visible = 1;
  XiModifier(Eleves());
  ASSERT_TRUE(AjouterRelationRessourceEleve(a1, z));
  TFicheAffEleves* f = Ouvrir(TypeListeClasses, a1);
  ASSERT_EQ(f->ElevesMontres().Lignes().size(), 3u);
  ASSERT_EQ(f->ElevesMontres().Lignes()[2].Eleve, z);
  const auto rouge = [](Byte r, Byte g, Byte b) { return r > 180 && g < 90 && b < 90; };
  const auto sombre = [](Byte r, Byte g, Byte b) { return r < 90 && g < 90 && b < 90; };
  EXPECT_GT(PixelsDeCouleur(f->ListeEleve, "ColEleveNom", 3, rouge), 0);
  EXPECT_EQ(PixelsDeCouleur(f->ListeEleve, "ColEleveNom", 1, rouge), 0);
  EXPECT_GT(PixelsDeCouleur(f->ListeEleve, "ColEleveClasse", 1, sombre), 0);
  f->ListeEleve->SelectionnerLigne(1);  // Durand
  Application->ProcessMessages();
  EXPECT_EQ(PixelsDeCouleur(f->ListeEleve, "ColEleveClasse", 1, sombre), 0);
  EXPECT_GT(PixelsDeCouleur(f->ListeEleve, "ColEleveClasse", 2, sombre), 0);
}

}  // namespace ficheaffelevestest
