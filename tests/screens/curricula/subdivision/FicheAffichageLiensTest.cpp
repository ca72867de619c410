// The links frame offscreen: nothing selected, a part with the other parts
// of its class and the elements of another class sharing its students,
// the four link pictures drawn (rendered and checked by pngcheck), a cell
// entered to put and remove a link, a class without the students managed,
// the classes list's deploy button hidden while the display is current.
#include "screens/curricula/subdivision/FicheAffichageLiens.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "RenduSubdivision.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupPartition.h"
#include "data/resources/CreationRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WidgetSet.h"
#include "screens/curricula/subdivision/FichesLiens.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "support/DescriptionControles.h"
#include "screens/curricula/DispositionsEssai.h"

namespace fichelienstest {

Cardinal LigneDeClasses(Cardinal ressource) {
  TFicheRelationRessource cle{};
  TypeParcoursXi parcours;
  XiDebutParcours(parcours, RelationsRessources(), IndexRelationsRessources::Ressource1Ressource2, &cle);
  TFicheRelationRessource f{};
  while (XiParcoursSuivant(parcours, &f))
    if (f.Ressource2 == ressource) return parcours.Numero;
  return 0;
}

// Class A: partition P with A1 and A2, partition Q with B1; class B with
// X1. Student s1 in A1, B1, X1 and both classes. A hand-made link A1-A2
// and a link from the students A1-X1.
class FicheAffichageLiens : public coursdetest::BaseDeCours {
 protected:
  void SetUp() override {
    BaseDeCours::SetUp();
    gestion_ = ParametresEtablissement.GestionParEleves;
    ParametresEtablissement.GestionParEleves = true;
    hooks_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    hooks_.Replace(AfficherMessageHook, [this](Integer, const std::string& texte, const std::string&, Integer) {
      messages.push_back(texte);
      return ID_OK;
    });
    classeA = Classe("1A");
    classeB = Classe("1B");
    a1 = Partie(classeA, "P", "A1");
    a2 = Partie(classeA, "P", "A2");
    b1 = Partie(classeA, "Q", "B1");
    x1 = Partie(classeB, "X", "X1");
    ASSERT_TRUE(CreerEleve("s1", "", 0));
    const Cardinal s1 = UniteEleves.Courant();
    for (Cardinal r : {classeA, classeB, a1, b1, x1}) ASSERT_TRUE(AjouterRelationRessourceEleve(r, s1));
    ASSERT_TRUE(CreerLienPartieEntreRessources(a1, a2, false));
    ASSERT_TRUE(CreerLienPartieEntreRessources(a1, x1, true));
  }
  void TearDown() override {
    if (forme_) forme_->Free();
    TableIndVider(InfosListes[TypeListeClasses].Selection);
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
  void Choisir(Cardinal ressource) {
    TableIndVider(InfosListes[TypeListeClasses].Selection);
    if (ressource) TableIndAjouter(LigneDeClasses(ressource), InfosListes[TypeListeClasses].Selection);
  }
  // The frame built on its window, then put in it, placed and shown.
  TFicheAffichageLiens* Construire() {
    forme_ = NewForm<TForm>();
    forme_->SetBorderStyle(bsNone);
    forme_->SetBounds(0, 0, 600, 520);
    auto* f = new TFicheAffichageLiens(forme_);
    f->Initialiser();
    return f;
  }
  void Montrer(TFicheAffichageLiens* f) {
    f->SetParent(forme_);
    f->InitialiserFiche();
    TypeTailleAffichage taille{};
    TZoneAffichage zone{};
    TRect r{0, 0, 600, 520};
    f->Positionner(taille, zone, r);
    f->Actualiser(0);
    forme_->Show();
    Application->ProcessMessages();
  }
  TFicheAffichageLiens* Ouvrir() {
    TFicheAffichageLiens* f = Construire();
    Montrer(f);
    return f;
  }
  std::vector<Cardinal> Autres(const TFicheAffichageLiens* f) const {
    std::vector<Cardinal> r;
    for (const TLienDeLaPartie& l : f->Liens().LiensDeLaPartie) r.push_back(l.Partie);
    return r;
  }

  Cardinal classeA = 0, classeB = 0, a1 = 0, a2 = 0, b1 = 0, x1 = 0;
  std::vector<std::string> messages;
  TForm* forme_ = nullptr;
  bool gestion_ = false;
  rendusubdivision::TImagesDuProgramme images_;  // the link pictures
};

// The frame's controls as built, then once placed and showing a part with
// its links (data/controles_affichage_liens.txt).
TEST_F(FicheAffichageLiens, ControlesEpingles) {
  Choisir(a1);
  TFicheAffichageLiens* f = Construire();
  testsupport::EpinglerFormulaire(__FILE__, "controles_affichage_liens.txt", *f, [this, f] { Montrer(f); });
}

// The frame's layout showing a part, a class, and a part without the
// students managed, at its usual size, a large one and one too small for
// its lists (data/disposition_affichage_liens*.txt).
TEST_F(FicheAffichageLiens, DispositionEpinglee) {
  const auto tailles = dispositionsessai::Tailles({600, 520}, {1200, 900}, {100, 50});
  Choisir(a1);
  TFicheAffichageLiens* f = Ouvrir();
  dispositionsessai::EpinglerPositionner(__FILE__, "disposition_affichage_liens.txt", *f, tailles);
  Choisir(classeA);
  f->Actualiser(0);
  dispositionsessai::EpinglerPositionner(__FILE__, "disposition_affichage_liens_classe.txt", *f, tailles);
  ParametresEtablissement.GestionParEleves = false;
  Choisir(a1);
  f->Actualiser(0);
  dispositionsessai::EpinglerPositionner(__FILE__, "disposition_affichage_liens_sans_eleves.txt", *f, tailles);
}

// Without a selection, with and without the students managed, through the
// same changes of size (data/disposition_affichage_liens_sans_selection*.txt).
TEST_F(FicheAffichageLiens, DispositionSansSelectionEpinglee) {
  Choisir(0);
  TFicheAffichageLiens* f = Ouvrir();
  const auto tailles = dispositionsessai::Tailles({600, 520}, {1200, 900}, {100, 50});
  dispositionsessai::EpinglerPositionner(__FILE__, "disposition_affichage_liens_sans_selection.txt", *f, tailles);
  ParametresEtablissement.GestionParEleves = false;
  f->Actualiser(0);
  dispositionsessai::EpinglerPositionner(__FILE__, "disposition_affichage_liens_sans_selection_sans_eleves.txt", *f,
                                         tailles);
}

TEST_F(FicheAffichageLiens, SansElementChoisi) {
  Choisir(0);
  TFicheAffichageLiens* f = Ouvrir();
  EXPECT_EQ(f->Reference(), 0u);
  EXPECT_TRUE(f->LabelMessageAucuneSelection->Visible());
  EXPECT_EQ(f->LabelMessageAucuneSelection->Caption(), "EcrAffLiensAucuneSelection");
  EXPECT_FALSE(f->PanelFenetreLiens->Visible());
}

TEST_F(FicheAffichageLiens, UnePartieSesLiensEtLesQuatreImages) {
  Choisir(a1);
  TFicheAffichageLiens* f = Ouvrir();
  ASSERT_EQ(f->Reference(), a1);
  EXPECT_TRUE(f->PanelFenetreLiens->Visible());
  EXPECT_TRUE(f->ListePartiesAutresClasses->Visible());
  // The other parts of its class, and the parts linked to them.
  std::vector<Cardinal> autres = Autres(f);
  std::vector<Cardinal> tries = autres;
  std::sort(tries.begin(), tries.end());
  EXPECT_EQ(tries, (std::vector<Cardinal>{a2, b1, x1}));
  std::vector<Cardinal> eleves;
  for (const TPartieAElevesCommuns& p : f->Liens().PartiesAElevesCommuns) eleves.push_back(p.Ressource);
  std::sort(eleves.begin(), eleves.end());
  EXPECT_EQ(eleves, (std::vector<Cardinal>{classeB, x1}));
  // B1 (students in common, no link) selected: the white picture.
  const auto b = std::find(autres.begin(), autres.end(), b1) - autres.begin();
  f->ListeLiens->SelectionnerLigne(Integer(b) + 1);
  f->ListeLiens->Invalidate();
  Application->ProcessMessages();
  rendusubdivision::Rendu(f, "FicheAffichageLiens");

  // Entering B1's cell puts a hand-made link; entering it again removes it.
  f->BasculerLigne(false, Integer(b) + 1);
  bool marque = true;
  EXPECT_TRUE(LienPartieObligatoire(a1, b1, marque));
  EXPECT_FALSE(marque);
  f->BasculerLigne(false, Integer(b) + 1);
  EXPECT_FALSE(ExisteLienPartie(a1, b1));
  // The link set from the students stays.
  const auto& p = f->Liens().PartiesAElevesCommuns;
  const auto x = std::find_if(p.begin(), p.end(), [this](const TPartieAElevesCommuns& e) { return e.Ressource == x1; });
  ASSERT_NE(x, p.end());
  f->BasculerLigne(true, Integer(x - p.begin()) + 1);
  EXPECT_TRUE(ExisteLienPartie(a1, x1));
  EXPECT_TRUE(messages.empty());
}

TEST_F(FicheAffichageLiens, UneClasseSansGestionDesEleves) {
  ParametresEtablissement.GestionParEleves = false;
  Choisir(classeA);
  TFicheAffichageLiens* f = Ouvrir();
  EXPECT_EQ(f->Reference(), 0u);
  EXPECT_TRUE(f->LabelMessageAucuneSelection->Visible());
  EXPECT_EQ(f->LabelMessageAucuneSelection->Caption(), "EcrAffLiensAucuneSelectionSansDiplome");
  EXPECT_FALSE(f->ListePartiesAutresClasses->Visible());
}

}  // namespace fichelienstest

namespace fichelienstest {

// While the display is current the classes list shows the parts under the
// classes; it is put back when the display ends.
TEST_F(FicheAffichageLiens, LaListeDesClassesMontreLesParties) {
  const Byte genre = GenreListeCourante;
  const bool avant = OptionsComposition[GenreClasse];
  GenreListeCourante = GenreClasse;
  OptionsComposition[GenreClasse] = false;
  TFicheAffichageLiens* f = Ouvrir();
  EXPECT_TRUE(OptionsComposition[GenreClasse]);
  f->Terminer();
  EXPECT_FALSE(OptionsComposition[GenreClasse]);
  OptionsComposition[GenreClasse] = avant;
  GenreListeCourante = genre;
}

}  // namespace fichelienstest

namespace fichelienstest {

// The classes list seen by the display: a skinned list with its deploy
// button, whose click switches the parts as the classes list frame does.
class TListeClassesEssai : public IAffichageListe {
 public:
  explicit TListeClassesEssai(TForm* fiche) : liste(new TQSSkinListe(fiche)) {
    liste->SetParent(fiche);
    liste->SetBounds(0, 0, 200, 200);
    liste->SetAvecBoutonDeploiement(true);
    liste->OnBoutonDeploiementClick = [this](TObject*) {
      ++clics;
      BasculerAffichageComposition();
    };
  }
  TQSSkinListe* Liste() const override { return liste; }
  TQSSkinListe* liste;
  Integer clics = 0;
};

// The switch goes through the list's deploy button, hidden while the
// display is current and shown again when it ends; a list already showing
// the parts is not switched, its button hidden all the same.
TEST_F(FicheAffichageLiens, LeBoutonDeDeploiementEstMasque) {
  hooks_.Keep(OptionsComposition);
  hooks_.Keep(GenreListeCourante);
  TForm* fiche = NewForm<TForm>();
  TListeClassesEssai classes(fiche);
  hooks_.Replace(ListesHook, [&classes](Integer type) -> IAffichageListe* {
    return type == TypeListeClasses ? &classes : nullptr;
  });
  GenreListeCourante = GenreClasse;
  for (const bool montrees : {false, true}) {
    SCOPED_TRACE(montrees);
    OptionsComposition[GenreClasse] = montrees;
    classes.clics = 0;
    TFicheAffichageLiens* f = Ouvrir();
    EXPECT_TRUE(OptionsComposition[GenreClasse]);
    EXPECT_EQ(classes.clics, montrees ? 0 : 1);
    EXPECT_FALSE(classes.liste->AvecBoutonDeploiement());
    f->Terminer();
    EXPECT_EQ(OptionsComposition[GenreClasse], montrees);
    EXPECT_EQ(classes.clics, montrees ? 0 : 2);
    EXPECT_TRUE(classes.liste->AvecBoutonDeploiement());
    forme_->Free();
    forme_ = nullptr;
  }
  fiche->Free();
}

}  // namespace fichelienstest

namespace fichelienstest {

// Closes the first dialog shown modally and tells which it was (its class
// and, for the bulk dialog, the list it works on).
struct TDialogueVu {
  std::string Nom;
  bool AutresClasses = false;
};
void FermerProchainDialogue(std::shared_ptr<TDialogueVu> vu, int attente = 2000) {
  Application->QueueCall([vu, attente] {
    for (Integer i = Screen->FormCount() - 1; i >= 0; --i) {
      TCustomForm* f = Screen->Forms(i);
      if (!f->Visible() || f->ModalResult() != mrNone) continue;
      if (auto* s = dynamic_cast<TFicheSaisieLien*>(f)) {
        vu->Nom = "TFicheSaisieLien";
        vu->AutresClasses = s->RBMettreTous->GetText() == "EcrSaisieLienEntreTousDiplome";
      } else if (dynamic_cast<TFicheParamLiens*>(f)) {
        vu->Nom = "TFicheParamLiens";
      } else {
        continue;
      }
      f->SetModalResult(mrCancel);
      return;
    }
    if (attente > 0) FermerProchainDialogue(vu, attente - 1);
  });
}

// The pencils open the bulk dialog on their own list, the configuration
// button and the two pictures the settings; in consultation the pencils
// are disabled and open nothing.
TEST_F(FicheAffichageLiens, CrayonsEtReglages) {
  Choisir(a1);
  TFicheAffichageLiens* f = Ouvrir();
  ASSERT_EQ(f->Reference(), a1);
  EXPECT_TRUE(f->TitreListeLiens->BoutonConfiguration());
  for (TPanel* p : {f->PanelCrayonClasse, f->PanelCrayonAutre, f->PanelImage2, f->PanelImage3})
    EXPECT_TRUE(p->Visible());
  EXPECT_TRUE(f->BtnCrayonClasse->Enabled());
  EXPECT_EQ(f->BtnCrayonClasse->Hint(), "EcrAffLiensSaisieLienHint");
  // The pencil sits over the link column of its list.
  EXPECT_GE(f->PanelCrayonClasse->Left(), f->ListeLiens->Left() + f->ListeLiens->PositionXColonne("2"));
  EXPECT_EQ(f->PanelCrayonAutre->Top(), f->ListePartiesAutresClasses->Top() + 1);

  struct TCas {
    const char* Quoi;
    std::function<void()> Clic;
    const char* Dialogue;
    bool AutresClasses;
  };
  const std::vector<TCas> cas{
      {"crayon classe", [f] { f->BtnCrayonClasse->OnClick(f->BtnCrayonClasse); }, "TFicheSaisieLien", false},
      {"crayon autres", [f] { f->BtnCrayonAutre->OnClick(f->BtnCrayonAutre); }, "TFicheSaisieLien", true},
      {"configuration", [f] {
         TQSFlatBoutonImage* b = f->TitreListeLiens->BoutonConfigurationControle();
         b->OnClick(b);
       }, "TFicheParamLiens", false},
      {"image 2", [f] { f->Image2->OnClick(f->Image2); }, "TFicheParamLiens", false},
      {"image 3", [f] { f->Image3->OnClick(f->Image3); }, "TFicheParamLiens", false},
  };
  for (const TCas& c : cas) {
    auto vu = std::make_shared<TDialogueVu>();
    FermerProchainDialogue(vu);
    c.Clic();
    EXPECT_EQ(vu->Nom, c.Dialogue) << c.Quoi;
    EXPECT_EQ(vu->AutresClasses, c.AutresClasses) << c.Quoi;
  }

  ModeTravail = ModeConsultation;
  f->Actualiser(0);
  EXPECT_FALSE(f->BtnCrayonClasse->Enabled());
  EXPECT_FALSE(f->BtnCrayonAutre->Enabled());
  auto vu = std::make_shared<TDialogueVu>();
  FermerProchainDialogue(vu, 20);
  f->OuvrirSaisieLiens(false);
  Application->ProcessMessages();
  EXPECT_EQ(vu->Nom, "");
}

// Students not managed: no configuration button, no pencil nor picture for
// the other classes.
TEST_F(FicheAffichageLiens, SansGestionDesElevesNiReglagesNiAutresClasses) {
  ParametresEtablissement.GestionParEleves = false;
  Choisir(a1);
  TFicheAffichageLiens* f = Ouvrir();
  ASSERT_EQ(f->Reference(), a1);
  EXPECT_FALSE(f->TitreListeLiens->BoutonConfiguration());
  EXPECT_TRUE(f->PanelCrayonClasse->Visible());
  EXPECT_FALSE(f->PanelCrayonAutre->Visible());
  EXPECT_FALSE(f->PanelImage2->Visible());
  EXPECT_FALSE(f->PanelImage3->Visible());
}

}  // namespace fichelienstest
