// The students list frame offscreen: its rows follow the extraction and the
// sort, the select-all command selects the rows shown, and the filter's
// combo boxes extract again.
#include "display/lists/ListeEleves.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ElevesDeTest.h"
#include "ListeEssai.h"
#include "containers/EnsembleNumeros.h"
#include "display/AffichageZV.h"
#include "display/Composition.h"
#include "display/EpinglageAffichage.h"
#include "display/HotesAffichageFactices.h"
#include "display/ObjetAffichage.h"
#include "display/OngletsCourants.h"
#include "viewmodel/lists/EditionListes.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "support/TitresListe.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "viewmodel/lists/DomainesPresence.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

class ListeElevesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    filtreAvant = FiltreEleves();
    gardes_.Keep(TriEtudiants);
    // The students list logic reaches this frame as the program's
    // installer has it do.
    gardes_.Keep(ServicesListeEleves);
    gardes_.Keep(ServicesEditionListesDonnees);
    // Texts by their keys, whatever dictionary an earlier test loaded.
    gardes_.Replace(TexteDeCleHook, [](const std::string& cle, Integer) { return cle; });
    InstallerListeEtudiants();
    eleves = elevesdetest::CreerBase(40, 25);
    ASSERT_EQ(eleves.size(), 40u);
    ReinitialiserListeEleves();
    FixerFiltreEleves(FiltreAucun);
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 900, 700);
    cadre = TQSCustomFrame::Creer<TFicheListeEtudiants>(fiche);
    construit = {cadre->Left(), cadre->Top(), cadre->Width(), cadre->Height()};
    cadre->SetParent(fiche);
    InfosListes[TypeListeEtudiants].Liste = cadre;
    cadre->Initialiser(false);
    TRect zone{0, 0, 800, 600};
    cadre->Positionner(TypeTailleAffichage{}, zone);
    fiche->Show();
  }
  void TearDown() override {
    InfosListes[TypeListeEtudiants].Liste = ListeParDefaut();
    fiche->Free();
    ReinitialiserListeEleves();
    elevesdetest::LibererBase();
    FixerFiltreEleves(filtreAvant);
  }

  // The gestures played into the creation line's walk, from its surname.
  void SaisirLigneCreation(listesessai::TGestes& gestes) {
    TQSSkinListe* l = cadre->ListeEleves;
    gestes.Jouer();
    l->Liste()->EditionCreation({l->PositionColonne("ColEleveNom") - 1, l->FixedRows() - 1});
    Application->ProcessMessages();
  }
  // Dupont Lea made by the creation line, without a birth date.
  static void DupontLeaCree() {
    EXPECT_EQ(elevesdetest::NombreEleves(), 41u);
    const Cardinal nouveau = elevesdetest::EleveDeNom("Dupont");
    ASSERT_NE(nouveau, 0u);
    EXPECT_EQ(elevesdetest::Prenom(nouveau), "Lea");
    EXPECT_EQ(elevesdetest::DateNaissance(nouveau), 0);
  }

  testsupport::HotesAffichageFactices hotes;
  testsupport::HookGuard gardes_;
  std::vector<Cardinal> eleves;
  Integer filtreAvant = FiltreAucun;
  TForm* fiche = nullptr;
  TFicheListeEtudiants* cadre = nullptr;
  std::array<Integer, 4> construit{};  // left, top, width, height once built
};

TEST_F(ListeElevesTest, BuiltAtItsOwnSizeBeforeItIsPlaced) {
  EXPECT_EQ(construit, (std::array<Integer, 4>{0, 0, 460, 400}));
}

TEST_F(ListeElevesTest, ControlsPinned) {
  testsupport::EpinglerFormulaire(__FILE__, "controles_liste_eleves.txt", *cadre);
}

// The frame's layout at its usual size, a large one and one small enough
// for its minimum.
TEST_F(ListeElevesTest, LayoutPinned) {
  testsupport::EpinglerDispositions(__FILE__, "disposition_liste_eleves.txt", *cadre, {{800, 600}, {1500, 1000}, {120, 50}},
                                    [this] { testsupport::RepositionnerEnPlace(*cadre); });
}

TEST_F(ListeElevesTest, LesLignesSontLesElevesExtraitsEnOrdreDeNom) {
  cadre->Actualiser(true);
  EXPECT_EQ(TypeListeCourante, TypeListeEtudiants);
  ASSERT_TRUE(TableLignesEleves);
  EXPECT_EQ(TableLignesEleves->Nombre(), 25u);
  EXPECT_EQ(cadre->ListeEleves->RowCount(), 25 + cadre->ListeEleves->FixedRows());
  EXPECT_EQ(elevesdetest::Nom(TableLignesEleves->EleveALaPosition(1)), "Nom100");
  EXPECT_EQ(elevesdetest::Nom(TableLignesEleves->EleveALaPosition(25)), "Nom124");
  EXPECT_GE(cadre->ListeEleves->NumeroColonne("ColEleveNom"), 1);
  EXPECT_LT(cadre->ListeEleves->NumeroColonne("ColElevePresents"), 1);  // not on the students list
}

// Type-ahead answers the data row of the student found: the list's two
// fixed rows are not counted.
TEST_F(ListeElevesTest, LaRechercheRepondLaLigneDeDonneesDeLEleve) {
  cadre->Actualiser(true);
  TQSSkinListe* l = cadre->ListeEleves;
  ASSERT_EQ(l->FixedRows(), 2);
  EXPECT_EQ(l->SurParseur(l, "Nom105"), 6);
  EXPECT_EQ(elevesdetest::Nom(TableLignesEleves->EleveALaPosition(6)), "Nom105");
}

// The cell callbacks count grid columns from 0, the hint request columns
// and data rows from 1: each reaches the column (and the student) it is
// about, and no two grid columns name the same column.
TEST_F(ListeElevesTest, ColonnesEtLignesDesRappelsEtDesBulles) {
  cadre->Actualiser(true);
  TQSSkinListe* l = cadre->ListeEleves;
  ASSERT_GE(l->ColCount(), 3);
  for (Integer col = 0; col < l->ColCount(); ++col) {
    EXPECT_EQ(cadre->CleColonne(col), l->NomColonneAffichee(col + 1)) << col;
    if (col > 0) {
      EXPECT_NE(cadre->CleColonne(col), cadre->CleColonne(col - 1)) << col;
    }
  }
  EXPECT_EQ(cadre->CleColonne(-1), "");
  // A name column too narrow for its text: the hint of data row 2 names
  // the second student.
  const Integer numero = l->NumeroColonne("ColEleveNom");
  l->SetLargeurColonne(numero, 6);
  const Integer position = l->Liste()->PositionColonneParNumero(numero);
  ASSERT_GE(position, 1);
  std::string nom;
  Integer sup = 0;
  const std::string bulle = l->SurAccederHint(l, Cardinal(position), 2, nom, sup);
  EXPECT_EQ(nom, "ColEleveNom");
  EXPECT_EQ(bulle, elevesdetest::Nom(TableLignesEleves->EleveALaPosition(2)));
}

// A student typed on the creation line, name, first name, then birth date
// (today's, which stands for none) and sex: the line walks its columns and
// makes him, with nothing of the student selected before it (his date).
TEST_F(ListeElevesTest, LaLigneDeCreationFaitUnElevePropre) {
  cadre->Actualiser(true);
  Application->ProcessMessages();
  TQSSkinListe* l = cadre->ListeEleves;
  const Cardinal premier = TableLignesEleves->EleveALaPosition(1);
  elevesdetest::DonnerDateNaissance(premier, 36526);
  l->Liste()->SelectionnerLigneUnique({0, l->FixedRows()});
  listesessai::TGestes gestes;
  gestes.Taper("Dupont", VK_RETURN);
  gestes.Taper("Lea", VK_RETURN);
  gestes.Taper("", VK_RETURN);  // the date the entry offers
  gestes.Taper("", VK_RETURN);  // the sex it offers
  SaisirLigneCreation(gestes);
  DupontLeaCree();
  EXPECT_EQ(elevesdetest::DateNaissance(premier), 36526);
}

// A surname and a first name typed on the creation line, then the line
// left (a click elsewhere, a menu's shortcut): the student is made as the
// date's entry would make him, without a date, and shows in the list.
TEST_F(ListeElevesTest, UneLigneQuitteeFaitLEleveTape) {
  cadre->Actualiser(true);
  Application->ProcessMessages();
  listesessai::TGestes gestes;
  gestes.Taper("Dupont", VK_RETURN);
  gestes.TaperPuisQuitter("Lea");
  SaisirLigneCreation(gestes);
  DupontLeaCree();
  EXPECT_EQ(cadre->ListeEleves->Liste()->ModeInteraction, ModeListeNormal);
  EXPECT_TRUE(hotes.messages.empty());
}

TEST_F(ListeElevesTest, ToutSelectionnerChoisitLesVingtCinqLignes) {
  cadre->Actualiser(true);
  SelectionnerTousLesEleves();
  EXPECT_EQ(cadre->ListeEleves->NombreLignesSelectionnees(), 25);
  TEnsembleNumeros selection;
  cadre->LireSelection(selection);
  EXPECT_EQ(selection.NombreElements, 25u);
}

TEST_F(ListeElevesTest, LeFiltreTousLesElevesLesExtraitTous) {
  cadre->ComboBoxGenreRessource->SetItemIndex(0);
  cadre->ComboBoxGenreRessourceChange();  // entry 0: every student
  EXPECT_EQ(FiltreEleves(), FiltreTous);
  EXPECT_EQ(TableLignesEleves->Nombre(), 40u);
  EXPECT_TRUE(cadre->ComboBoxRessources->Enabled());
}

// The layout the user makes is kept in the column catalogue: a column
// moved keeps its place, a column resized its width for the width class.
TEST_F(ListeElevesTest, LaDispositionDesColonnesVaAuCatalogue) {
  CreerTableColonnes();
  InitialiserCatalogueColonnes(false);
  cadre->AppliquerColonnes(false);
  TQSSkinListe* l = cadre->ListeEleves;
  l->DeplacerColonne("ColEleveSexe", 1);
  l->OnColumnMoved(l, 4, 1);
  ASSERT_TRUE(TrouverColonne(12, "ColEleveSexe"));
  EXPECT_EQ(TableColonnes->Position, 1u);
  const Integer n = l->NumeroColonne("ColEleveEmail");
  l->SetLargeurColonne(n, 222);
  l->SurTailleColonneChangee(l, n);
  ASSERT_TRUE(TrouverColonne(12, "ColEleveEmail"));
  EXPECT_EQ(TableColonnes->Largeurs[0], 222);
  LibererTableColonnes();
}

// The user drags the first shown column's title onto the third: it takes
// that place, the catalogue keeps every column's place, and the list made
// again shows that order.
TEST_F(ListeElevesTest, AColumnDraggedByItsTitleKeepsItsNewPlace) {
  CreerTableColonnes();
  InitialiserCatalogueColonnes(false);
  cadre->AppliquerColonnes(false);
  TQSSkinListe* l = cadre->ListeEleves;
  const std::vector<std::string> attendu = testsupport::GlisserPremierSurTroisieme(l);
  EXPECT_EQ(testsupport::ColonnesAffichees(l), attendu);
  testsupport::PlacesDuCatalogue(l, 12);
  auto* autre = TQSCustomFrame::Creer<TFicheListeEtudiants>(fiche);
  autre->SetParent(fiche);
  autre->Initialiser(false);
  autre->AppliquerColonnes(false);
  EXPECT_EQ(testsupport::ColonnesAffichees(autre->ListeEleves), attendu);
  autre->Free();
  InfosListes[TypeListeEtudiants].Liste = cadre;
  TypeListeCourante = TypeListeEtudiants;
  LibererTableColonnes();
}

// On the "PRESENCE" display the list shows a reduced set of columns, the
// presence column among them, and no creation line.
TEST_F(ListeElevesTest, LAffichagePresenceReduitLesColonnes) {
  auto groupe = std::make_unique<TGroupeDeTravailClientGraphiqueZV>("PRINCIPAL");
  auto* onglet = new TOnglet(groupe->Onglets(), "ETUDIANTS");
  auto* presence = new TListeEtAffichageZV(onglet->Affichages(), "PRESENCE");
  ASSERT_TRUE(presence->Activer(true, 0));
  SetGroupeDeTravailPrincipal(groupe.get());
  auto* autre = TQSCustomFrame::Creer<TFicheListeEtudiants>(fiche);
  autre->SetParent(fiche);
  autre->Initialiser(false);
  EXPECT_TRUE(autre->PresenceMode);
  TQSSkinListe* l = autre->ListeEleves;
  for (const char* cle : {"ColEleveNom", "ColElevePrenom", "ColEleveNaissance", "ColEleveSexe", "ColEleveIdentifiant",
                          "ColEleveNbJoursPresent", "ColElevePresents"})
    EXPECT_GE(l->NumeroColonne(cle), 1) << cle;
  for (const char* cle : {"ColEleveClasse", "ColEleveEmail", "ColEleveVisible"})
    EXPECT_LT(l->NumeroColonne(cle), 1) << cle;
  EXPECT_EQ(l->NombreColonnes(), 7);
  EXPECT_FALSE(l->OWKOptions().Contains(AvecCreation));
  autre->Free();
  TypeListeCourante = TypeListeEtudiants;  // the first frame is still there
  SetGroupeDeTravailPrincipal(nullptr);
}

// The skinned week editors over the rows: 60 at most, moved and taken off
// their parent before the rows are painted again.
TEST(EditeursPresenceTest, SoixanteLignesAuPlusRecoiventUnEditeur) {
  testsupport::HookGuard gardes;
  gardes.Keep(ServicesEditeursPresence);
  InstallerEditeursPresence();
  ServicesEditeursPresence.PremierJour = [] { return TDateTime(45166); };
  TDomainesDePresence domaines;
  DomainesPresenceCourants = &domaines;
  TForm* fiche = NewForm<TForm>();
  auto* panneau = new TPanel(fiche);
  panneau->SetParent(fiche);
  panneau->SetBounds(0, 0, 500, 1300);
  CreerEditeursPresence();
  for (Integer n = 1; n <= 62; ++n)
    EXPECT_EQ(PlacerEditeurPresenceRessource(TRect{0, 19 * n, 475, 19 * n + 19}, n, panneau), n <= 60) << n;
  EXPECT_EQ(panneau->ControlCount(), 60);
  // Scrolled: the same editors move.
  for (Integer n = 1; n <= 60; ++n) PlacerEditeurPresenceRessource(TRect{0, 19 * (n - 1), 475, 19 * n}, n, panneau);
  EXPECT_EQ(panneau->ControlCount(), 60);
  EXPECT_TRUE(PlacerEnTetePresence(TRect{0, 0, 475, 19}, panneau));
  EXPECT_EQ(panneau->ControlCount(), 61);
  DetacherEditeursPresence();
  EXPECT_EQ(panneau->ControlCount(), 0);
  DetruireEditeursPresence();
  DomainesPresenceCourants = nullptr;
  fiche->Free();
}

}  // namespace
