// The rooms list frame on the small base of the list tests: its rows and
// the relations its selection holds, the information line, the editing
// rules by working mode and right, a room created on the creation line, and
// the number of rooms and long label typed in their cells, the site column
// drawn through the program's installer, hints and the multiple-room flag.
#include "display/lists/FicheListeSalle.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ListeEssai.h"
#include "TitreFamilleEssai.h"
#include "application/ReglagesUtilisateur.h"
#include "containers/EnsembleNumeros.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/Sites.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupLibelles.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "database/RecordStore.h"
#include "display/EpinglageAffichage.h"
#include "display/InstallationAffichage.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/MenuFamilles.h"
#include "netlib/Droits.h"
#include "platform/qt/Menus.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/controls/QSFrame.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/lists/ArbreAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/ListesRelations.h"
#include "viewmodel/lists/SaisiesListes.h"
#include "viewmodel/lists/SupColon.h"

namespace fiche_liste_salle_test {

class FicheListeSalleTest : public listesessai::TListeEssai {
 protected:
  void SetUp() override {
    TListeEssai::SetUp();
    if (HasFatalFailure()) return;
    gardes.Keep(ModeTravail);
    gardes.Keep(TypeListeCourante);
    gardes.Keep(GenreListeCourante);
    gardes.Keep(ConserverSelectionListe);
    listesessai::ModeConsultationEssai(false);
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 700, 300);
    cadre = static_cast<TFicheListeSalle*>(TQSCustomFrame::CreerDeClasse(TFicheListeSalle::StaticClass(), fiche));
    cadre->SetParent(fiche);
    cadre->SetBounds(0, 0, 700, 300);
    cadre->Actualiser(false);
  }
  void TearDown() override {
    TableIndVider(InfosListes[TypeListeSalles].Selection);
    TableIndVider(InfosListes[TypeListeSalles].SelectionAffichee);
    InfosListes[TypeListeSalles].ElementCourant = 0;
    TListeEssai::TearDown();
  }
  // The data row of a room, wherever the rooms' sort puts it.
  Integer LigneSalle(Cardinal salle) const {
    return cadre->LigneDeRang(cadre->RangDElement(listesessai::LigneDe(salle)));
  }
  // Whether a cell of the column on the first data row may be entered.
  bool Modifiable(const char* cle) {
    TQSSkinListe* l = cadre->ListeSalles;
    return l->SurRequeteModification(l, TListCoord{l->PositionColonne(cle) - 1, l->FixedRows()});
  }
  testsupport::HookGuard gardes;
  TFicheListeSalle* cadre = nullptr;
};

// A frame as built: its size, the title band, the list and the families'
// button.
TEST_F(FicheListeSalleTest, ControlsPinned) {
  TQSCustomFrame* neuf = TQSCustomFrame::CreerDeClasse(TFicheListeSalle::StaticClass(), fiche);
  testsupport::EpinglerFormulaire(__FILE__, "controles_liste_salles.txt", *neuf);
  neuf->Free();
}

// The list's layout: the title band across the frame, the list below it,
// at the usual size, a large one and one small enough for the minimum.
TEST_F(FicheListeSalleTest, LayoutPinned) {
  testsupport::EpinglerDispositions(__FILE__, "disposition_liste_salles.txt", *cadre, {{700, 300}, {1500, 1000}, {50, 20}},
                                    [this] { testsupport::RepositionnerEnPlace(*cadre); });
}

// The three rooms are the rows under the header and the creation line; the
// selection holds their own relations, both ways.
TEST_F(FicheListeSalleTest, ItsRowsAreTheRoomsAndItsSelectionTheirRelations) {
  EXPECT_EQ(TypeListeCourante, TypeListeSalles);
  EXPECT_EQ(cadre->ListeSalles->FixedRows(), 2);
  EXPECT_EQ(cadre->ListeSalles->RowCount(), 2 + 3);
  std::set<Cardinal> lignes;
  for (Integer rang = 1; rang <= 3; ++rang) {
    const Cardinal relation = cadre->ElementDeRang(rang);
    EXPECT_EQ(cadre->RangDElement(relation), rang);
    lignes.insert(relation);
  }
  const std::set<Cardinal> attendues{listesessai::LigneDe(base.Salle1), listesessai::LigneDe(base.Salle2),
                                     listesessai::LigneDe(base.Protegee)};
  EXPECT_EQ(lignes, attendues);
  EXPECT_EQ(cadre->ElementDeRang(4), 0u);
  // A teacher's row is no row of this list.
  EXPECT_EQ(cadre->RangDElement(listesessai::LigneDe(base.Arnaud)), 0);

  TEnsembleNumeros voulue;
  TableIndInsererTrie(listesessai::LigneDe(base.Salle2), voulue);
  cadre->AppliquerSelection(voulue);
  ASSERT_EQ(cadre->ListeSalles->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(cadre->ListeSalles->LigneSelectionnee(1), cadre->RangDElement(listesessai::LigneDe(base.Salle2)));
  ConserverSelectionListe = true;
  cadre->TraiterSelection();
  // The current element is the row's room, not its relation.
  EXPECT_EQ(InfosListes[TypeListeSalles].ElementCourant, base.Salle2);
  EXPECT_EQ(LireChaineCourte(RessourceEnSaisie.Nom, 30), "Salle 2");
}

TEST_F(FicheListeSalleTest, TheInformationLineCountsTheRooms) {
  cadre->AfficherInfos();
  EXPECT_EQ(cadre->ListeSalles->LibelleExtraction()->Caption(), "3 / 3");
}

// In consultation only the visibility may be changed and nothing created;
// outside it the cells are open with the right.
TEST_F(FicheListeSalleTest, TheEditingRulesFollowTheWorkingMode) {
  TQSSkinListe* l = cadre->ListeSalles;
  EXPECT_TRUE(Modifiable("ColSalleCode"));
  EXPECT_TRUE(Modifiable("ColSalleVisible"));
  EXPECT_TRUE(l->SurRequeteCreation(l, TListCoord{0, 1}));
  EXPECT_TRUE(l->OWKOptions().Contains(AvecSuppression));
  listesessai::ModeConsultationEssai(true);
  cadre->Initialiser(true);
  EXPECT_FALSE(Modifiable("ColSalleCode"));
  EXPECT_FALSE(Modifiable("ColSalleNom"));
  EXPECT_TRUE(Modifiable("ColSalleVisible"));
  EXPECT_FALSE(l->SurRequeteCreation(l, TListCoord{0, 1}));
  EXPECT_FALSE(l->OWKOptions().Contains(AvecSuppression));
}

// The name typed on the creation line makes a room that shows at once; a
// name already held is refused with its message.
TEST_F(FicheListeSalleTest, TheCreationLineMakesARoomThatShows) {
  RessourceEnSaisie = TFicheRessource{};
  EcrireChaineCourte(RessourceEnSaisie.Nom, 30, "Atelier");
  EXPECT_TRUE(cadre->TerminerCreation());
  cadre->Actualiser(false);
  EXPECT_EQ(cadre->NombreElements(), 4);
  EXPECT_EQ(cadre->ListeSalles->RowCount(), 2 + 4);
  EXPECT_TRUE(hotes.messages.empty());
  EcrireChaineCourte(RessourceEnSaisie.Nom, 30, "Salle 1");
  EcrireChaineCourte(RessourceEnSaisie.Code, 16, "S1");
  EXPECT_TRUE(cadre->TerminerCreation());
  EXPECT_EQ(cadre->NombreElements(), 4);
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte, "EcrSalleRessourceExistante");
}

// The entry buffer left by another list (a code just typed for a class, a
// teacher made current) gives nothing to a room typed on the creation line:
// it has the name typed and no code.
TEST_F(FicheListeSalleTest, ARoomCreatedAfterAnotherListsEntryHasOnlyWhatIsTyped) {
  fiche->Show();
  Application->ProcessMessages();
  ASSERT_TRUE(XiLire(Ressources(), base.Arnaud));
  RessourceEnSaisie = *Ressources();
  TQSSkinListe* l = cadre->ListeSalles;
  Taper("Atelier", VK_RETURN);
  Taper("", VK_ESCAPE);  // the next room's name, not typed
  gestes.Jouer();
  l->Liste()->EditionCreation({l->PositionColonne("ColSalleNom") - 1, l->FixedRows() - 1});
  Application->ProcessMessages();
  EXPECT_EQ(cadre->NombreElements(), 4);
  EXPECT_EQ(NomRessourceCourante(), "Atelier");
  EXPECT_EQ(Ressources()->Genre, GenreSalle);
  EXPECT_EQ(CodeRessourceCourante(), "");
  EXPECT_TRUE(hotes.messages.empty());
}

// A name typed on the creation line and left (a click elsewhere, another
// tab) makes the room; the same name again, left, is refused with the
// list's message, once.
TEST_F(FicheListeSalleTest, ARoomTypedAndLeftIsMade) {
  fiche->Show();
  Application->ProcessMessages();
  TQSSkinListe* l = cadre->ListeSalles;
  const TListCoord ligne{l->PositionColonne("ColSalleNom") - 1, l->FixedRows() - 1};
  for (Integer fois = 1; fois <= 2; ++fois) {
    TaperPuisQuitter("Atelier");
    gestes.Jouer();
    l->Liste()->EditionCreation(ligne);
    Application->ProcessMessages();
    EXPECT_EQ(cadre->NombreElements(), 4) << fois;
  }
  EXPECT_EQ(NomRessourceCourante(), "Atelier");
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte, "EcrSalleRessourceExistante");
  EXPECT_EQ(l->Liste()->ModeInteraction, ModeListeNormal);
}

// The number of rooms typed in the cell of the first room: a number from 1 is
// taken; 0 and -1 are refused with their message; a text that is no number
// keeps the present one. The long label is typed the same way.
TEST_F(FicheListeSalleTest, TheNumberOfRoomsAndTheLongLabelAreTypedInTheirCells) {
  CreerTableLibellesSalle();
  CreerLibellesSalleManquants();
  cadre->Initialiser(true);
  cadre->Actualiser(false);
  fiche->Show();
  Application->ProcessMessages();
  TQSSkinListe* l = cadre->ListeSalles;
  const Cardinal salle = base.Salle1;
  const Integer rang = cadre->RangDElement(listesessai::LigneDe(salle));
  ASSERT_GT(rang, 0);
  const auto entrer = [&](const char* cle) {
    gestes.Jouer();
    l->Liste()->EditionModification({l->PositionColonne(cle) - 1, l->FixedRows() + rang - 1});
    Application->ProcessMessages();
  };
  struct TCas {
    const char* texte;
    Integer nombre;
    bool message;
  };
  for (const TCas& c : {TCas{"3", 3, false}, TCas{"0", 3, true}, TCas{"-1", 3, true}, TCas{"ab", 3, false},
                        TCas{" 2", 2, false}}) {
    SCOPED_TRACE(c.texte);
    hotes.messages.clear();
    Taper(c.texte, VK_RETURN);
    if (!c.message) Taper("", VK_ESCAPE);
    entrer("ColSalleNb");
    ASSERT_TRUE(XiLire(Ressources(), salle));
    EXPECT_EQ(Ressources()->Occurrences(), c.nombre);
    if (c.message) {
      ASSERT_EQ(hotes.messages.size(), 1u);
      EXPECT_EQ(hotes.messages[0].texte, "EcrSalleValeurSaisieSupZero");
    } else {
      EXPECT_TRUE(hotes.messages.empty());
    }
  }
  Taper("Grande salle du fond", VK_RETURN);
  Taper("", VK_ESCAPE);
  entrer("ColSalleLibelleLong");
  std::string libelle;
  EXPECT_TRUE(LibelleSalleDe(salle, libelle));
  EXPECT_EQ(libelle, "Grande salle du fond");
  LibererTableLibellesSalle();
}

// Without sites in use there is no site column; with them, the site picked
// is the room's and closing the list stops the walk; the list renders.
TEST_F(FicheListeSalleTest, TheSiteColumnWhileSitesAreInUse) {
  gardes.Keep(ServicesEditionListes);
  EXPECT_LT(cadre->ListeSalles->NumeroColonne("ColSalleSite"), 0);
  TSites* sites = SitesInstance();
  const bool tables = TableSites() == nullptr;
  if (tables) sites->CreerTables();
  ASSERT_TRUE(sites->CreerSite("Nord", TColor(0x0000FF)));
  const Cardinal nord = XiNumeroCourant(TableSites());
  ASSERT_TRUE(sites->SetModeSites(1));
  cadre->Initialiser(true);
  cadre->Actualiser(false);
  TQSSkinListe* l = cadre->ListeSalles;
  ASSERT_GT(l->NumeroColonne("ColSalleSite"), 0);
  Integer choix = 0;
  bool valide = true;
  ServicesEditionListes.ChoisirSite = [&](Integer& site) {
    ++choix;
    site = Integer(nord);
    return valide;
  };
  const TypeColonne* colonne = l->Liste()->Colonnes().Colonne(l->NumeroColonne("ColSalleSite"));
  ASSERT_TRUE(colonne && colonne->Edition);
  const auto editer = [&](Cardinal salle) {
    EXPECT_TRUE(XiLire(Ressources(), salle));
    bool continuer = true;
    TypeToucheDeValidation touche = tvAucune;
    colonne->Edition(l->Liste(), l->PositionColonne("ColSalleSite") - 1, l->FixedRows(), continuer, touche);
    return continuer;
  };
  EXPECT_TRUE(editer(base.Salle1));
  EXPECT_EQ(SiteDeSalleNumero(base.Salle1), Integer(nord));
  valide = false;
  EXPECT_FALSE(editer(base.Salle2));
  EXPECT_EQ(SiteDeSalleNumero(base.Salle2), 0);
  EXPECT_EQ(choix, 2);
  // The site cell draws its name and the site's mark through the program's
  // installer.
  gardes.Keep(ServicesAffichage);
  gardes.Keep(ServicesHotesAffichage);
  gardes.Keep(ListesHook);
  gardes.Keep(GenreListeAfficheeHook);
  gardes.Keep(SelectionListeHook);
  InstallerAffichage();
  listesessai::PlacerCadre(cadre, 700, 300, fiche);
  const auto image = listesessai::RenduVerifie(fiche, "liste_salles_sites");
  // The row of Salle 1, wherever the rooms' sort puts it.
  const Integer ligne = cadre->LigneDeRang(cadre->RangDElement(listesessai::LigneDe(base.Salle1)));
  ASSERT_GT(ligne, 0);
  const TRect cellule = l->RectangleCellule(l->PositionColonne("ColSalleSite") - 1, l->FixedRows() - 1 + ligne);
  const TPoint haut = l->Liste()->ClientToScreen(TPoint{cellule.Left, cellule.Top});
  const TPoint origine = fiche->ClientToScreen(TPoint{0, 0});
  const TRect zone{haut.X - origine.X, haut.Y - origine.Y, haut.X - origine.X + cellule.Width(),
                   haut.Y - origine.Y + cellule.Height()};
  EXPECT_GT(qttest::Count(*image, [&](Integer x, Integer y, TColor c) {
              return x >= zone.Left && x < zone.Left + 16 && y >= zone.Top && y < zone.Bottom && c == TColor(0x0000FF);
            }),
            10);
  Integer sup = 0;
  EXPECT_EQ(cadre->TexteBulleSalle("ColSalleSite", ligne, sup), "Nord");
  EXPECT_EQ(sup, 16);
  ASSERT_TRUE(sites->SetModeSites(0));
  if (tables) sites->LibererTables();
  LibererSitesInstance();
}

// The family column's title: its button drawn at the cell's left; a left
// click on the title pops the rooms' families menu up; a family chosen
// becomes the one the rooms show; the catalogue applied hides the button.
TEST_F(FicheListeSalleTest, TheFamilyTitleOpensTheFamiliesMenu) {
  listesessai::VerifierTitreFamille(cadre, fiche, &TFicheListeSalle::ListeSalles, "ColSalleFamille", GF_Salle, gardes);
}

// Hints give the row's texts; the resources' position is kept.
TEST_F(FicheListeSalleTest, HintsGiveTheRowsTexts) {
  ASSERT_TRUE(XiLire(Ressources(), base.Salle2));
  Integer sup = 0;
  EXPECT_EQ(cadre->TexteBulleSalle("ColSalleCode", LigneSalle(base.Salle1), sup), "S1");
  EXPECT_EQ(cadre->TexteBulleSalle("ColSalleNom", LigneSalle(base.Protegee), sup), "Labo");
  EXPECT_EQ(cadre->TexteBulleSalle("ColSalleAcces", LigneSalle(base.Protegee), sup), "XYZ");
  EXPECT_EQ(cadre->TexteBulleSalle("ColSalleNb", LigneSalle(base.Salle2), sup), "1");
  EXPECT_EQ(cadre->TexteBulleSalle("ColSalleVisible", LigneSalle(base.Salle2), sup), "");
  EXPECT_EQ(cadre->TexteBulleSalle("ColSalleCode", 7, sup), "");
  EXPECT_EQ(sup, 0);
  EXPECT_EQ(UniteRessources.Courant(), base.Salle2);
}

// One room of three occurrences selected sets the display model's
// multiple-room flag with its count; two rooms, or a single room, clear it.
TEST_F(FicheListeSalleTest, OneRoomOfSeveralOccurrencesSetsTheMultipleRoomFlag) {
  gardes.Keep(SalleCourantePartagee);
  gardes.Keep(OccurrencesSalleCourante);
  ConserverSelectionListe = true;
  ASSERT_TRUE(XiLire(Ressources(), base.Salle1));
  Ressources()->SlotA = 3;
  ASSERT_TRUE(XiModifier(Ressources()));
  TQSSkinListe* l = cadre->ListeSalles;
  struct Cas {
    std::vector<Integer> lignes;
    bool multiple;
    Integer occurrences;
  };
  const Integer s1 = LigneSalle(base.Salle1), s2 = LigneSalle(base.Salle2), labo = LigneSalle(base.Protegee);
  const Cas cas[] = {{{s1}, true, 3}, {{s1, s2}, false, s1 < s2 ? 3 : 1}, {{s2}, false, 1}, {{labo}, false, 1}};
  for (const Cas& c : cas) {
    l->ViderSelection();
    for (Integer ligne : c.lignes) l->SelectionnerLigne(ligne);
    cadre->TraiterSelection();
    EXPECT_EQ(SalleCourantePartagee, c.multiple) << c.lignes.size() << ' ' << c.lignes[0];
    EXPECT_EQ(OccurrencesSalleCourante, c.occurrences) << c.lignes[0];
  }
}

// A column moved writes the columns' display positions into the catalogue;
// the key button opens the lists' column chooser unless an in-place entry
// cannot end.
TEST_F(FicheListeSalleTest, MovedColumnsAndTheKeyButtonGoToTheCatalogue) {
  gardes.Keep(BlocsReglagesUtilisateur.CatalogueColonnes.Ecrire);
  gardes.Keep(BlocsReglagesUtilisateur.CatalogueColonnes.Lire);
  gardes.Keep(BlocsReglagesUtilisateur.CatalogueColonnes.Defauts);
  gardes.Keep(ServicesDialoguesParametres.EditerColonnesListes);
  gardes.Keep(CrochetSaisieEnPlaceEnCours);
  InstallerCatalogueColonnes();
  InitialiserCatalogueColonnes(false);
  TQSSkinListe* l = cadre->ListeSalles;
  l->DeplacerColonne("ColSalleFamille", 2);
  const Integer position = l->Liste()->PositionColonne("ColSalleFamille");
  l->OnColumnMoved(l, 0, 0);
  TEntreeColonne entree;
  ASSERT_TRUE(CatalogueColonnes->TrouverColonne(10, "ColSalleFamille", entree));
  EXPECT_EQ(Integer(entree.Position), position);
  Integer editions = 0;
  ServicesDialoguesParametres.EditerColonnesListes = [&editions] { ++editions; };
  l->OnBoutonCleClick(l);
  EXPECT_EQ(editions, 1);
  CrochetSaisieEnPlaceEnCours = [] { return true; };
  l->OnBoutonCleClick(l);
  EXPECT_EQ(editions, 1);
  DesinstallerCatalogueColonnes();
}

}  // namespace fiche_liste_salle_test
