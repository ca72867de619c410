#include "display/Composition.h"

#include <gtest/gtest.h>

#include <QtTest/QTest>

#include <memory>
#include <string>
#include <vector>

#include "data/resources/PreferencesUtilisateur.h"
#include "display/HotesAffichageFactices.h"
#include "display/OngletsCourants.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/QtWidgets_p.h"
#include "data/resources/CommandesVisibilite.h"
#include "containers/EnsembleNumeros.h"
#include "display/InstallationAffichage.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/controls/QSFrame.h"
#include "ui/controls/VclStringList.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"

// The session's working mode (netlib/Droits.h, whose headers cannot sit
// beside the widget layer's).
extern Byte ModeTravail;

namespace {

std::vector<std::string> journal;

// A list frame of the teachers' list type that places itself where it is told.
class TCadreListeEssai : public TQSFrame, public IAffichageListe {
  Q_CLASS(TCadreListeEssai, TQSFrame)
 public:
  explicit TCadreListeEssai(TComponent* owner = nullptr) : TQSFrame(owner) { TypeListeCourante = TypeListeProfesseurs; }
  ~TCadreListeEssai() override { TypeListeCourante = 0; }
  TQSSkinListe* Liste() const override { return liste_; }
  Byte TypeListe() const override { return TypeListeProfesseurs; }
  void Initialiser(bool) override {
    journal.push_back("liste initialiser");
    if (retourListe && CompositionPrincipale()) CompositionPrincipale()->DemanderRetourListe(true);
  }
  void Positionner(const TypeTailleAffichage&, TRect& r) override { SetBoundsRect(r); }
  Integer LargeurParDefaut(const TypeTailleAffichage&) const override { return largeurParDefaut; }
  void Actualiser(bool valeur) override {
    journal.push_back(std::string("liste actualiser ") + (ConserverSelectionListe ? "conserver" : "-"));
  }
  void MenuContextuel() override { journal.push_back("liste menu"); }
  static inline bool retourListe = false;
  static inline bool avecListe = false;
  static inline Integer largeurParDefaut = 0;

 protected:
  // With a skinned list that allows creation (its creation row the last
  // fixed row) and entry.
  bool Construire() override {
    if (avecListe) {
      liste_ = new TQSSkinListe(this);
      liste_->SetParent(this);
      liste_->Liste()->SetFixedRows(2);
      liste_->Liste()->SetOWKOptions(TOWKOptions{AvecCreation, AvecModification, AvecMultiSelec});
    }
    return true;
  }

 private:
  TQSSkinListe* liste_ = nullptr;
};

// A detail frame asking for `largeur` pixels, fixed or not.
class TCadreFicheEssai : public TQSFrame, public IAffichageFiche {
  Q_CLASS(TCadreFicheEssai, TQSFrame)
 public:
  explicit TCadreFicheEssai(TComponent* owner = nullptr) : TQSFrame(owner) {}
  void LargeurListe(const TypeTailleAffichage&, TZoneAffichage& zone, bool& fixe) override {
    zone.Largeur = largeur;
    fixe = largeurFixe;
  }
  void Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& r) override { SetBoundsRect(r); }
  void InitialiserFiche() override {
    journal.push_back("fiche initialiser");
    if (echec) throw Exception("calcul impossible");
  }
  void Terminer() override { journal.push_back("fiche terminer"); }
  void Actualiser(Byte mode) override { journal.push_back("fiche actualiser " + std::to_string(mode)); }
  static inline Integer largeur = 600;
  static inline bool largeurFixe = false;
  static inline bool echec = false;

 protected:
  bool Construire() override { return true; }
};

QWidget* WidgetDe(TControl* c) {
  auto* h = dynamic_cast<QtHandleBase*>(c->WSHandle());
  return h ? h->Widget() : nullptr;
}

// A main work group with the teachers' tab and its displays, and a form
// whose display panel is 1000 x 700.
class Composition : public ::testing::Test {
 protected:
  void SetUp() override {
    journal.clear();
    TCadreListeEssai::retourListe = false;
    TCadreListeEssai::avecListe = false;
    TCadreListeEssai::largeurParDefaut = 0;
    gardes.Keep(ModeTravail);
    TCadreFicheEssai::largeur = 600;
    TCadreFicheEssai::largeurFixe = false;
    TCadreFicheEssai::echec = false;
    groupe = std::make_unique<TGroupeDeTravailClientGraphiqueZV>("PRINCIPAL");
    onglet = new TOnglet(groupe->Onglets(), "PROFESSEURS");
    onglet->SetLibelle("Enseignants");
    affichage = new TListeEtAffichageZV(onglet->Affichages(), "GRILLEOWK");
    affichage->SetLibelle("Emploi du temps");
    affichage->ClasseListe = TCadreListeEssai::StaticClass();
    affichage->ClasseFiche = TCadreFicheEssai::StaticClass();
    ASSERT_TRUE(affichage->Activer(true, 0));
    SetGroupeDeTravailPrincipal(groupe.get());
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 1100, 800);
    panneau = new TPanel(fiche);
    panneau->SetParent(fiche);
    panneau->SetBounds(0, 0, 1000, 700);
    fiche->Show();
  }
  void TearDown() override {
    composition()->Vider();
    fiche->Free();
    SetGroupeDeTravailPrincipal(nullptr);
    groupe.reset();
  }
  TCompositionAffichage* composition() { return groupe->Composition(); }
  TWinControl* liste() { return composition()->FicheListe(); }
  TWinControl* detail() { return composition()->FicheAffichage(); }

  testsupport::HotesAffichageFactices hotes;
  testsupport::HookGuard gardes;
  std::unique_ptr<TGroupeDeTravailClientGraphiqueZV> groupe;
  TOnglet* onglet = nullptr;
  TListeEtAffichageZV* affichage = nullptr;
  TForm* fiche = nullptr;
  TPanel* panneau = nullptr;
};

TEST_F(Composition, ListSplitterAndDetailSideBySide) {
  composition()->Afficher(affichage, panneau);
  ASSERT_NE(liste(), nullptr);
  ASSERT_NE(detail(), nullptr);
  EXPECT_EQ(composition()->Panneau()->BoundsRect(), TRect(0, 0, 1000, 700));
  EXPECT_EQ(liste()->BoundsRect(), TRect(5, 5, 386, 695));
  EXPECT_TRUE(composition()->Separateur()->Visible());
  EXPECT_EQ(composition()->Separateur()->BoundsRect(), TRect(391, 5, 395, 695));
  EXPECT_EQ(detail()->BoundsRect(), TRect(395, 5, 995, 695));
  EXPECT_EQ(PasEcran, (std::array<Integer, 2>{3, 3}));
  EXPECT_EQ(IndexPasLargeur, 2);
  EXPECT_EQ(InfosListes[TypeListeProfesseurs].Liste, dynamic_cast<IAffichageListe*>(liste()));
  // The list refreshed keeping the selection its initialisation applied
  // (the keep flag is on from start-up).
  EXPECT_EQ(journal, (std::vector<std::string>{"liste menu", "liste initialiser", "liste actualiser conserver",
                                               "fiche initialiser", "fiche actualiser 1"}));
  EXPECT_FALSE(composition()->Occupee());
}

// The display's panel filling its parent, the list, the splitter and the
// detail in it, at the usual size, a large one and a small one.
TEST_F(Composition, LayoutPinned) {
  composition()->Afficher(affichage, panneau);
  testsupport::EpinglerDispositions(__FILE__, "disposition_composition.txt", *panneau,
                                    {{1000, 700}, {1600, 1100}, {10, 10}}, [this] { composition()->Reorganiser(); });
}

TEST_F(Composition, DraggingTheSplitterKeepsTheListWithinItsBounds) {
  composition()->Afficher(affichage, panneau);
  QWidget* separateur = WidgetDe(composition()->Separateur());
  ASSERT_NE(separateur, nullptr);
  QTest::mousePress(separateur, Qt::LeftButton, Qt::NoModifier, QPoint(2, 100));
  EXPECT_TRUE(composition()->DeplacementSeparateur());
  // To x = 5 of the panel: the list keeps 20 pixels.
  QTest::mouseMove(separateur, QPoint(5 - 391, 100));
  EXPECT_EQ(affichage->LargeurListeMemorisee, 20);
  EXPECT_EQ(composition()->Separateur()->Left(), 20);
  // Past W - 20: W - 20 is kept; the panel shows the list no wider than
  // leaves the detail frame readable (400 pixels).
  QTest::mouseMove(separateur, QPoint(998 - composition()->Separateur()->Left(), 100));
  EXPECT_EQ(affichage->LargeurListeMemorisee, 980);
  QTest::mouseRelease(separateur, Qt::LeftButton, Qt::NoModifier, QPoint(2, 100));
  EXPECT_FALSE(composition()->DeplacementSeparateur());
  EXPECT_EQ(liste()->BoundsRect().Right, 586);
  EXPECT_EQ(composition()->Separateur()->BoundsRect(), TRect(591, 5, 595, 695));
  EXPECT_EQ(detail()->BoundsRect(), TRect(595, 5, 995, 695));
  EXPECT_TRUE(ParametresUtilisateur()->EstModifie());
  // The width is kept under the tab's caption and the display's, and read back.
  affichage->LargeurListeMemorisee = 0;
  RestaurerLargeursListes(*groupe);
  EXPECT_EQ(affichage->LargeurListeMemorisee, 980);
}

// While the display keeps no width, a list that asks for more than the
// detail frame leaves it (386) gets it, as far as the detail frame stays
// readable (586); a list asking less keeps 386; a kept width and a fixed
// detail frame go before what the list asks.
TEST_F(Composition, WithoutAKeptWidthTheListGetsTheWidthItAsks) {
  struct TCas {
    Integer voulue, gardee;
    bool fixe;
    Integer droite;
  };
  for (const TCas& c : {TCas{0, 0, false, 386}, TCas{300, 0, false, 386}, TCas{500, 0, false, 505},
                        TCas{700, 0, false, 586}, TCas{2000, 0, false, 586}, TCas{700, 500, false, 500}, TCas{700, 0, true, 386}}) {
    SCOPED_TRACE(testing::Message() << c.voulue << " " << c.gardee << " " << c.fixe);
    TCadreListeEssai::largeurParDefaut = c.voulue;
    TCadreFicheEssai::largeurFixe = c.fixe;
    affichage->LargeurListeMemorisee = c.gardee;
    composition()->Afficher(affichage, panneau);
    EXPECT_EQ(liste()->BoundsRect().Right, c.droite);
    EXPECT_EQ(detail()->BoundsRect().Left, c.droite + 9);
    // Nothing is kept until the user drags the splitter.
    EXPECT_EQ(affichage->LargeurListeMemorisee, c.gardee);
    composition()->Vider();
  }
}

TEST_F(Composition, AFixedWidthDetailHidesTheSplitterAndIgnoresIt) {
  TCadreFicheEssai::largeurFixe = true;
  composition()->Afficher(affichage, panneau);
  EXPECT_FALSE(composition()->Separateur()->Visible());
  EXPECT_EQ(liste()->BoundsRect().Right, 386);
  EXPECT_EQ(detail()->BoundsRect(), TRect(395, 5, 995, 695));
  composition()->SeparateurMouseDown(nullptr, mbLeft, {}, 2, 2);
  composition()->SeparateurMouseMove(nullptr, {}, -300, 2);
  EXPECT_FALSE(composition()->DeplacementSeparateur());
  EXPECT_EQ(affichage->LargeurListeMemorisee, 0);
}

TEST_F(Composition, EmptyingEndsTheDetailAndPutsTheDefaultListsBack) {
  composition()->Afficher(affichage, panneau);
  journal.clear();
  composition()->Vider();
  EXPECT_EQ(journal, (std::vector<std::string>{"fiche terminer"}));
  EXPECT_EQ(InfosListes[TypeListeProfesseurs].Liste, ListeParDefaut());
  EXPECT_EQ(liste(), nullptr);
  EXPECT_EQ(composition()->Panneau(), nullptr);
  EXPECT_EQ(TypeListeCourante, 0);
}

TEST_F(Composition, EmptyingAfterTheDisplayPanelWasFreedOnlyForgetsTheFrames) {
  composition()->Afficher(affichage, panneau);
  panneau->Free();  // the frames go with it
  panneau = nullptr;
  journal.clear();
  composition()->Reorganiser();
  composition()->Vider();
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(detail(), nullptr);
  EXPECT_EQ(InfosListes[TypeListeProfesseurs].Liste, ListeParDefaut());
}

TEST_F(Composition, AnExceptionWhileShowingIsReportedWithItsCaption) {
  TCadreFicheEssai::echec = true;
  composition()->Afficher(affichage, panneau);
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte, "calcul impossible");
  EXPECT_EQ(hotes.messages[0].titre, "Exception lors du changement de l'affichage");
  EXPECT_FALSE(composition()->Occupee());
  EXPECT_NE(liste(), nullptr);  // what was made stays
}

TEST_F(Composition, AReturnToTheListDuringTheChangeMakesNoDetailAndFollowsWithTheList) {
  TCadreListeEssai::retourListe = true;
  composition()->Afficher(affichage, panneau);
  EXPECT_EQ(detail(), nullptr);
  ASSERT_EQ(hotes.activations.size(), 1u);
  EXPECT_EQ(hotes.activations[0].onglet, "PROFESSEURS");
  EXPECT_EQ(hotes.activations[0].affichage, "LISTE");
  EXPECT_TRUE(hotes.activations[0].avecParents);
  // Outside a change the list display follows at once.
  composition()->DemanderRetourListe(true);
  EXPECT_EQ(hotes.activations.size(), 2u);
}

TEST_F(Composition, RefreshGoesToTheListShownElseToTheDetail) {
  composition()->Afficher(affichage, panneau);
  // The keep flag is the refresh's own and goes back to what it was.
  gardes.Keep(ConserverSelectionListe);
  for (const bool avant : {false, true}) {
    ConserverSelectionListe = avant;
    journal.clear();
    RafraichirAffichageCourant(true, !avant, false, 0);
    EXPECT_EQ(journal, (std::vector<std::string>{avant ? "liste actualiser -" : "liste actualiser conserver"}));
    EXPECT_EQ(ConserverSelectionListe, avant);
  }
  journal.clear();
  RafraichirAffichageCourant(false, true, false, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"fiche actualiser 1"}));
  // No list shown: the detail frame refreshes instead.
  TypeListeCourante = 0;
  journal.clear();
  RafraichirAffichageCourant(true, true, false, 0);
  EXPECT_EQ(journal, (std::vector<std::string>{"fiche actualiser 0"}));
}

// The visibility recomputed through the program's installer: the list
// shown memorises its selection, then is refreshed applying it; another
// list type's refresh leaves the display alone.
TEST_F(Composition, TheVisibilityCommandsRefreshTheListShownWithItsSelection) {
  gardes.Keep(ServicesListesVisibilite.DebutMiseAJour);
  gardes.Keep(ServicesListesVisibilite.Rafraichir);
  gardes.Keep(ReorganiserAffichageHook);
  InstallerReorganisationAffichage();
  composition()->Afficher(affichage, panneau);
  TEnsembleNumeros selection;
  for (Cardinal n : {9u, 5u}) TableIndInsererTrie(n, selection);
  ServicesListesVisibilite.DebutMiseAJour(TypeListeProfesseurs, selection);
  const TypeTableIndices& memorisee = InfosListes[TypeListeProfesseurs].SelectionAffichee;
  ASSERT_EQ(memorisee.NombreElements, 2u);
  EXPECT_EQ(memorisee.Elements[0], 5u);
  EXPECT_EQ(memorisee.Elements[1], 9u);
  journal.clear();
  ServicesListesVisibilite.Rafraichir(TypeListeCours);
  EXPECT_TRUE(journal.empty());
  ServicesListesVisibilite.Rafraichir(TypeListeProfesseurs);
  ASSERT_FALSE(journal.empty());
  EXPECT_EQ(journal.front(), "liste actualiser -");
  TableIndVider(InfosListes[TypeListeProfesseurs].SelectionAffichee);
}

TEST_F(Composition, InConsultationTheListLosesItsCreationRowAndEntry) {
  TCadreListeEssai::avecListe = true;
  ModeTravail = 2;
  composition()->Afficher(affichage, panneau);
  TOWKStringList* l = dynamic_cast<IAffichageListe*>(liste())->Liste()->Liste();
  EXPECT_EQ(l->FixedRows(), 1);
  EXPECT_FALSE(l->OWKOptions().Contains(AvecCreation));
  EXPECT_FALSE(l->OWKOptions().Contains(AvecModification));
  EXPECT_TRUE(l->OWKOptions().Contains(AvecMultiSelec));
}

TEST_F(Composition, TheKindOfTheCurrentTab) {
  struct Cas {
    std::string cle;
    Byte genre;
  };
  for (const Cas& c : std::vector<Cas>{{"MATIERES", 0}, {"CLASSES", 2}, {"ETUDIANTS", 3}, {"SALLES", 4},
                                       {"MODULESCURSUS", 5}, {"GROUPES", 1}, {"COURS", 1}}) {
    auto* o = new TOnglet(groupe->Onglets(), c.cle);
    ASSERT_TRUE(o->Activer(true, 0));
    EXPECT_EQ(GenreOngletCourant(), c.genre) << c.cle;
  }
  testsupport::HookGuard garde(FicheModulesExisteHook, [] { return true; });
  EXPECT_EQ(GenreOngletCourant(), 1);  // "COURS" is current
  ASSERT_TRUE(groupe->Onglets()->Rechercher("MODULESCURSUS")->Activer(true, 0));
  EXPECT_EQ(GenreOngletCourant(), 6);
}

}  // namespace
