// The teachers list frame on the small base of the list tests: its rows,
// its columns by the user's rights, the editing rules by working mode and a
// teacher created with a first name on the creation line; the civility,
// e-mail, password and contribution cells.
#include "display/lists/FicheListeProfesseur.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ListeEssai.h"
#include "TitreFamilleEssai.h"
#include "application/ReglagesUtilisateur.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "support/HookGuard.h"
#include "data/resources/SupFamilles.h"
#include "display/lists/MenuFamilles.h"
#include "platform/qt/Menus.h"
#include "platform/qt/Messages.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/ListesRelations.h"
#include "ui/skin/EcrTaill.h"
#include "viewmodel/lists/EtatListes.h"
#include "ui/controls/QSFrame.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SaisiesListes.h"
#include "viewmodel/lists/SupTriListes.h"

namespace fiche_liste_professeur_test {

class FicheListeProfesseurTest : public listesessai::TListeEssai {
 protected:
  void SetUp() override {
    TListeEssai::SetUp();
    if (HasFatalFailure()) return;
    gardes.Keep(ModeTravail);
    gardes.Keep(TypeListeCourante);
    gardes.Keep(GenreListeCourante);
    listesessai::ModeConsultationEssai(false);
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 900, 300);
    cadre = static_cast<TFicheListeProfesseur*>(
        TQSCustomFrame::CreerDeClasse(TFicheListeProfesseur::StaticClass(), fiche));
    cadre->SetParent(fiche);
    cadre->SetBounds(0, 0, 900, 300);
    cadre->Actualiser(false);
  }
  void TearDown() override {
    TableIndVider(InfosListes[TypeListeProfesseurs].Selection);
    TableIndVider(InfosListes[TypeListeProfesseurs].SelectionAffichee);
    InfosListes[TypeListeProfesseurs].ElementCourant = 0;
    TListeEssai::TearDown();
  }
  bool Modifiable(const char* cle) {
    TQSSkinListe* l = cadre->ListeProfesseurs;
    return l->SurRequeteModification(l, TListCoord{l->PositionColonne(cle) - 1, l->FixedRows()});
  }
  testsupport::HookGuard gardes;
  TFicheListeProfesseur* cadre = nullptr;
};

// The four listed and extracted teachers are the rows (Bertin, not listed,
// is not); the selection holds their own relations.
TEST_F(FicheListeProfesseurTest, ItsRowsAreTheTeachersShown) {
  EXPECT_EQ(TypeListeCourante, TypeListeProfesseurs);
  EXPECT_EQ(cadre->ListeProfesseurs->RowCount(), 2 + 4);
  std::set<Cardinal> lignes;
  for (Integer rang = 1; rang <= 4; ++rang) {
    const Cardinal relation = cadre->ElementDeRang(rang);
    EXPECT_EQ(cadre->RangDElement(relation), rang);
    lignes.insert(relation);
  }
  EXPECT_EQ(lignes.count(listesessai::LigneDe(base.Bertin)), 0u);
  EXPECT_EQ(lignes.count(listesessai::LigneDe(base.Arnaud)), 1u);
  EXPECT_EQ(cadre->RangDElement(listesessai::LigneDe(base.Salle1)), 0);
  cadre->AfficherInfos();
  EXPECT_EQ(cadre->ListeProfesseurs->LibelleExtraction()->Caption(), "4 / 4");
}

// The columns follow the rules of the teachers list; the first name and the
// civility are drawn by the frame itself.
TEST_F(FicheListeProfesseurTest, TheColumnsAreTheListsInTheirOrder) {
  TQSSkinListe* l = cadre->ListeProfesseurs;
  EXPECT_EQ(l->NomColonne(1), "ColProfCivilite");
  EXPECT_EQ(l->NomColonne(2), "ColProfCode");
  EXPECT_EQ(l->NomColonne(4), "ColProfPrenom");
  EXPECT_GT(l->NumeroColonne("ColProfVisible"), 0);
  EXPECT_LT(l->NumeroColonne("ColProfPresents"), 0);
}

TEST_F(FicheListeProfesseurTest, InConsultationOnlyTheVisibilityReacts) {
  TQSSkinListe* l = cadre->ListeProfesseurs;
  EXPECT_TRUE(Modifiable("ColProfNom"));
  EXPECT_TRUE(l->SurRequeteCreation(l, TListCoord{0, 1}));
  listesessai::ModeConsultationEssai(true);
  cadre->Initialiser(true);
  EXPECT_FALSE(Modifiable("ColProfNom"));
  EXPECT_FALSE(Modifiable("ColProfCode"));
  EXPECT_TRUE(Modifiable("ColProfVisible"));
  EXPECT_FALSE(l->SurRequeteCreation(l, TListCoord{0, 1}));
}

// The creation line's name and first name make a teacher who shows; the
// same name and code again are refused with the teachers' message.
TEST_F(FicheListeProfesseurTest, TheCreationLineMakesATeacherWithHisFirstName) {
  RessourceEnSaisie = TFicheRessource{};
  EcrireChaineCourte(RessourceEnSaisie.Nom, 30, "Martin");
  EcrireChaineCourte(RessourceEnSaisie.Prenom, 30, "Paul");
  EXPECT_TRUE(cadre->TerminerCreation());
  EXPECT_EQ(PrenomProfesseur(), "Paul");
  EXPECT_EQ(cadre->NombreElements(), 5);
  EXPECT_TRUE(hotes.messages.empty());
  EcrireChaineCourte(RessourceEnSaisie.Nom, 30, "Arnaud");
  EcrireChaineCourte(RessourceEnSaisie.Code, 16, "ARN");
  EXPECT_TRUE(cadre->TerminerCreation());
  EXPECT_EQ(cadre->NombreElements(), 5);
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte, "EcrProfesseurRessourceExistante");
}

// A new teacher takes nothing of the teacher selected before his creation
// line was entered: his first-name entry starts empty (what is typed over
// it is all of it) and he has no code. A code the buffer still held from
// another teacher would be refused as the teacher's existing one.
TEST_F(FicheListeProfesseurTest, TheCreationLineTakesNothingOfTheSelectedTeacher) {
  fiche->Show();
  Application->ProcessMessages();
  TQSSkinListe* l = cadre->ListeProfesseurs;
  ASSERT_TRUE(XiLire(Ressources(), base.Arnaud));
  ASSERT_TRUE(ModifierPrenomProfesseur("Jean"));
  l->Liste()->SelectionnerLigneUnique({0, l->FixedRows()});
  ASSERT_EQ(LireChaineCourte(RessourceEnSaisie.Code, 16), "ARN");
  Taper("Moreau", VK_RETURN);
  Taper("Ines", VK_RETURN);
  Taper("", VK_ESCAPE);  // the next teacher's name, not typed
  gestes.Jouer();
  l->Liste()->EditionCreation({l->PositionColonne("ColProfNom") - 1, l->FixedRows() - 1});
  Application->ProcessMessages();
  EXPECT_EQ(cadre->NombreElements(), 5);
  EXPECT_EQ(NomRessourceCourante(), "Moreau");
  EXPECT_EQ(PrenomProfesseur(), "Ines");
  EXPECT_EQ(CodeRessourceCourante(), "");
  EXPECT_TRUE(hotes.messages.empty());

  RessourceEnSaisie = TFicheRessource{};
  EcrireChaineCourte(RessourceEnSaisie.Nom, 30, "Lenoir");
  EcrireChaineCourte(RessourceEnSaisie.Code, 16, "arn");
  EXPECT_TRUE(cadre->TerminerCreation());
  EXPECT_EQ(cadre->NombreElements(), 5);
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte, "EcrProfesseurRessourceExistante");
}

// Typed on the creation line, a name and a first name make the teacher, and
// the walk ends there: no entry comes back to the name, which would rename
// the current teacher once the line had been left.
TEST_F(FicheListeProfesseurTest, TheCreationLineEndsAfterTheFirstName) {
  fiche->Show();
  Application->ProcessMessages();
  TQSSkinListe* l = cadre->ListeProfesseurs;
  RessourceEnSaisie = TFicheRessource{};
  Taper("Durand", VK_RETURN);
  Taper("\xC9lodie", VK_RETURN);
  Taper("", VK_ESCAPE);  // the next teacher's name, not typed
  gestes.Jouer();
  l->Liste()->EditionCreation({l->PositionColonne("ColProfNom") - 1, l->FixedRows() - 1});
  Application->ProcessMessages();
  EXPECT_EQ(cadre->NombreElements(), 5);
  EXPECT_EQ(NomRessourceCourante(), "Durand");
  EXPECT_EQ(PrenomProfesseur(), "\xC9lodie");
}

// A creation line left in its first name's entry (a click elsewhere, a
// menu's shortcut) makes the teacher as the last Enter would; left in the
// name's entry, the teacher of that name alone. Each once, and the change
// signalled for the save.
TEST_F(FicheListeProfesseurTest, ACreationLineLeftMakesTheTeacherTyped) {
  fiche->Show();
  Application->ProcessMessages();
  TQSSkinListe* l = cadre->ListeProfesseurs;
  const auto saisir = [&] {
    gestes.Jouer();
    l->Liste()->EditionCreation({l->PositionColonne("ColProfNom") - 1, l->FixedRows() - 1});
    Application->ProcessMessages();
  };
  Integer signaux = 0;
  gardes.Replace(SignalerModificationHook, [&] { ++signaux; });
  Taper("Dubois", VK_RETURN);
  TaperPuisQuitter("Marie");
  saisir();
  EXPECT_EQ(cadre->NombreElements(), 5);
  EXPECT_EQ(NomRessourceCourante(), "Dubois");
  EXPECT_EQ(PrenomProfesseur(), "Marie");
  EXPECT_GT(signaux, 0);
  EXPECT_EQ(l->Liste()->ModeInteraction, ModeListeNormal);

  TaperPuisQuitter("Lefort");
  saisir();
  EXPECT_EQ(cadre->NombreElements(), 6);
  EXPECT_EQ(NomRessourceCourante(), "Lefort");
  EXPECT_EQ(PrenomProfesseur(), "");

  // Escape drops the line: nothing is made.
  Taper("Dubois", VK_RETURN);
  Taper("Paul", VK_ESCAPE);
  saisir();
  EXPECT_EQ(cadre->NombreElements(), 6);
  EXPECT_TRUE(hotes.messages.empty());
}

// A first name typed in the cell of the first row is the teacher's.
TEST_F(FicheListeProfesseurTest, AFirstNameTypedInItsCellIsTheTeachers) {
  fiche->Show();
  Application->ProcessMessages();
  TQSSkinListe* l = cadre->ListeProfesseurs;
  ASSERT_TRUE(XiLire(RelationsRessources(), cadre->ElementDeRang(1)));
  const Cardinal premier = RelationsRessources()->Ressource2;
  // Enter moves the entry to the next row's cell, which Escape leaves.
  Taper("Paul", VK_RETURN);
  Taper("", VK_ESCAPE);
  gestes.Jouer();
  l->Liste()->EditionModification({l->PositionColonne("ColProfPrenom") - 1, l->FixedRows()});
  Application->ProcessMessages();
  ASSERT_TRUE(XiLire(Ressources(), premier));
  EXPECT_EQ(PrenomProfesseur(), "Paul");
}

// Minutes typed as a contribution are stored in hundredths, rounded to the
// nearest; what does not fit the stored field is refused.
TEST(CentiemesApportDeMinutes, RoundedAndRefusedBeyondTheField) {
  struct TCas {
    Integer minutes;
    Int64 centiemes;
  };
  for (const TCas& c : {TCas{0, 0}, TCas{60, 100}, TCas{90, 150}, TCas{1, 2}, TCas{1080, 1800},
                        TCas{1288490188, 2147483647}, TCas{1288490189, -1}, TCas{2147483647, -1}, TCas{-1, -1}})
    EXPECT_EQ(CentiemesApportDeMinutes(c.minutes), c.centiemes) << c.minutes;
}

// Once the text entry under way is up: its text noted, then Escape.
void ReleverPuisQuitter(std::vector<std::string>* textes, Integer essais = 0) {
  TChampsSaisieSimple* champ = ChampsSaisieSimple();
  if (!champ || DrapeauxSaisie != 0) {
    if (essais < 500) Application->QueueCall([textes, essais] { ReleverPuisQuitter(textes, essais + 1); });
    return;
  }
  textes->push_back(champ->GetText());
  champ->Perform(WM_KEYDOWN, KeyWParam(VK_ESCAPE, {}));
}

// The e-mail and password typed in their cells of the first row: the
// password's field starts empty, whatever the stored password, and an empty
// entry keeps it.
TEST_F(FicheListeProfesseurTest, EmailAndPasswordAreTypedInTheirCells) {
  // The password column is the base administrator's only.
  gardes.Keep(ConnecteEstAdministrateurHook);
  ConnecteEstAdministrateurHook = [] { return false; };
  cadre->Initialiser(true);
  EXPECT_LT(cadre->ListeProfesseurs->NumeroColonne("ColProfMotDePasse"), 0);
  ConnecteEstAdministrateurHook = [] { return true; };
  cadre->Initialiser(true);
  cadre->Actualiser(false);
  fiche->Show();
  Application->ProcessMessages();
  TQSSkinListe* l = cadre->ListeProfesseurs;
  ASSERT_TRUE(XiLire(RelationsRessources(), cadre->ElementDeRang(1)));
  const Cardinal premier = RelationsRessources()->Ressource2;
  const auto entrer = [&](const char* cle) {
    gestes.Jouer();
    l->Liste()->EditionModification({l->PositionColonne(cle) - 1, l->FixedRows()});
    Application->ProcessMessages();
  };
  Taper("paul@exemple.fr", VK_RETURN);
  Taper("", VK_ESCAPE);
  entrer("ColProfEmail");
  ASSERT_TRUE(XiLire(Ressources(), premier));
  EXPECT_EQ(LireChaineCourte(Ressources()->EMail, 50), "paul@exemple.fr");

  ASSERT_GT(l->NumeroColonne("ColProfMotDePasse"), 0);
  {
    Taper("Secret12", VK_RETURN);
    Taper("", VK_ESCAPE);
    entrer("ColProfMotDePasse");
    ASSERT_TRUE(XiLire(Ressources(), premier));
    EXPECT_EQ(LireChaineCourte(Ressources()->MotDePasse, 30), "Secret12");
    // Entered again: the field shows nothing; left with Escape.
    std::vector<std::string> depart;
    Application->QueueCall([&depart] { ReleverPuisQuitter(&depart); });
    l->Liste()->EditionModification({l->PositionColonne("ColProfMotDePasse") - 1, l->FixedRows()});
    Application->ProcessMessages();
    EXPECT_EQ(depart, std::vector<std::string>{""});
    ASSERT_TRUE(XiLire(Ressources(), premier));
    EXPECT_EQ(LireChaineCourte(Ressources()->MotDePasse, 30), "Secret12");
  }
}

// The civility cell: the selection dialog's first row is "none"; closed, the
// walk stops and nothing changes.
TEST_F(FicheListeProfesseurTest, TheCivilityIsPickedInTheSelectionDialog) {
  gardes.Keep(ServicesEditionListes);
  TQSSkinListe* l = cadre->ListeProfesseurs;
  std::vector<std::string> titres;
  bool valide = true;
  ServicesEditionListes.ChoisirLigne = [&](const std::string& titre, Integer, const TDessinColonne&, Integer,
                                           Integer& ligne) {
    titres.push_back(titre);
    ligne = 1;
    return valide;
  };
  ASSERT_TRUE(XiLire(RelationsRessources(), cadre->ElementDeRang(1)));
  ASSERT_TRUE(XiLire(Ressources(), RelationsRessources()->Ressource2));
  const TypeColonne* colonne = l->Liste()->Colonnes().Colonne(l->NumeroColonne("ColProfCivilite"));
  ASSERT_TRUE(colonne && colonne->Edition);
  for (const bool v : {true, false}) {
    valide = v;
    bool continuer = true;
    TypeToucheDeValidation touche = tvAucune;
    colonne->Edition(l->Liste(), l->PositionColonne("ColProfCivilite") - 1, l->FixedRows(), continuer, touche);
    EXPECT_EQ(continuer, v);
  }
  EXPECT_EQ(titres, (std::vector<std::string>{"SupConstCivilités2", "SupConstCivilités2"}));
  // Not on the creation line.
  l->Liste()->ModeInteraction = ModeListeCreation;
  bool continuer = true;
  TypeToucheDeValidation touche = tvAucune;
  colonne->Edition(l->Liste(), 0, 1, continuer, touche);
  l->Liste()->ModeInteraction = ModeListeNormal;
  EXPECT_EQ(touche, tvRetour);
  EXPECT_EQ(titres.size(), 2u);
}

// The family column's title: its button drawn at the cell's left; a left
// click on the title pops the teachers' families menu up; a family chosen
// becomes the one the teachers show; the catalogue applied hides the button.
TEST_F(FicheListeProfesseurTest, TheFamilyTitleOpensTheFamiliesMenu) {
  listesessai::VerifierTitreFamille(cadre, fiche, &TFicheListeProfesseur::ListeProfesseurs, "ColProfFamille", GF_Professeur, gardes);
}

// A letter typed on the list selects the first teacher at or after it (the
// list has two fixed rows: the rows it answers are data rows).
TEST_F(FicheListeProfesseurTest, TypeAheadSelectsTheTeacherOfTheTypedName) {
  TQSSkinListe* l = cadre->ListeProfesseurs;
  struct Cas {
    char tape;
    Cardinal professeur;
  };
  for (const Cas& c : {Cas{'c', base.Colin}, Cas{'a', base.Arnaud}, Cas{'z', base.Durand}}) {
    l->Liste()->TypeAhead.Vider(0);
    l->Liste()->Perform(WM_CHAR, static_cast<unsigned char>(c.tape));
    ASSERT_EQ(l->NombreLignesSelectionnees(), 1) << c.tape;
    EXPECT_EQ(cadre->ElementDeRang(cadre->RangDeLigne(l->LigneSelectionnee(1))), listesessai::LigneDe(c.professeur))
        << c.tape;
  }
}

// The sort cursor moved onto a column makes its key the first criterion
// and sorts the rows: by code, Arnaud (given the code ZZZ) comes after Colin.
TEST_F(FicheListeProfesseurTest, TheSortCursorSortsByItsColumn) {
  gardes.Keep(ReglagesConserves);
  gardes.Keep(TrisListes);
  TQSSkinListe* l = cadre->ListeProfesseurs;
  EXPECT_EQ(cadre->CritereDeCle("ColProfNom"), 3);
  EXPECT_EQ(cadre->CritereDeCle("ColInconnue"), 0);
  ASSERT_TRUE(XiLire(Ressources(), base.Arnaud));
  EcrireChaineCourte(Ressources()->Code, 16, "ZZZ");
  ASSERT_TRUE(XiModifier(Ressources()));
  const auto rang = [this](Cardinal professeur) { return cadre->RangDElement(listesessai::LigneDe(professeur)); };
  l->SetColonneTri(1, "ColProfCode");
  l->SurTrierColonnes(l, TypeTrisChanges{1});
  EXPECT_EQ(cadre->CleDeCritere(cadre->Criteres[0]), "ColProfCode");
  EXPECT_EQ(CritereEcran(TypeListeTri::Professeurs), cadre->Criteres[0]);
  EXPECT_GT(rang(base.Arnaud), rang(base.Colin));
  l->SetColonneTri(1, "ColProfNom");
  l->SurTrierColonnes(l, TypeTrisChanges{1});
  EXPECT_EQ(cadre->Criteres[0], 3);
  EXPECT_EQ(rang(base.Arnaud), 1);
}

// Hints give the row's full texts, the e-mail unmasked, never the password;
// the resources' position is kept. Selecting a teacher clears the
// multiple-room flag.
TEST_F(FicheListeProfesseurTest, HintsGiveTheRowsTexts) {
  gardes.Keep(SalleCourantePartagee);
  listesessai::EntrerRessource(base.Blanc);
  ASSERT_TRUE(ModifierEmailProfesseur("blanc@ecole.fr"));
  listesessai::DonnerMotDePasse(base.Blanc, "secret");
  ASSERT_TRUE(XiLire(Ressources(), base.Arnaud));
  Integer sup = 0;
  EXPECT_EQ(cadre->TexteBulleProfesseur("ColProfNom", 2, sup), "Blanc");
  EXPECT_EQ(cadre->TexteBulleProfesseur("ColProfCode", 1, sup), "ARN");
  EXPECT_EQ(cadre->TexteBulleProfesseur("ColProfEmail", 2, sup), "blanc@ecole.fr");
  EXPECT_EQ(cadre->TexteBulleProfesseur("ColProfMotDePasse", 2, sup), "");
  EXPECT_EQ(cadre->TexteBulleProfesseur("ColProfVisible", 2, sup), "");
  EXPECT_EQ(cadre->TexteBulleProfesseur("ColProfNom", 9, sup), "");
  EXPECT_EQ(sup, 0);
  EXPECT_EQ(UniteRessources.Courant(), base.Arnaud);
  TQSSkinListe* l = cadre->ListeProfesseurs;
  std::string nom;
  EXPECT_EQ(l->SurAccederHint(l, Cardinal(l->PositionColonne("ColProfNom")), 3, nom, sup), "Colin");
  EXPECT_EQ(nom, "ColProfNom");
  SalleCourantePartagee = true;
  l->SelectionnerLigne(2);
  cadre->TraiterSelection();
  EXPECT_FALSE(SalleCourantePartagee);
}

// On the "PRESENCE" display: no creation line, nothing entered, the names
// and days of presence with the weeks' column, the presence title.
TEST_F(FicheListeProfesseurTest, ThePresenceDisplayShowsTheWeeksOfPresence) {
  gardes.Replace(ServicesHotesAffichage.CleAffichageCourant, [] { return std::string("PRESENCE"); });
  auto* presence = static_cast<TFicheListeProfesseur*>(
      TQSCustomFrame::CreerDeClasse(TFicheListeProfesseur::StaticClass(), fiche));
  presence->SetParent(fiche);
  listesessai::PlacerCadre(presence, 900, 300);
  TQSSkinListe* l = presence->ListeProfesseurs;
  EXPECT_TRUE(presence->Presence());
  EXPECT_GT(l->NumeroColonne("ColProfPresents"), 0);
  EXPECT_LT(l->NumeroColonne("ColProfEmail"), 0);
  EXPECT_LT(l->NumeroColonne("ColProfVisible"), 0);
  EXPECT_FALSE(l->OWKOptions().Contains(AvecCreation));
  EXPECT_EQ(l->FixedRows(), 2);
  EXPECT_EQ(l->RowCount(), 2 + 4);
  EXPECT_FALSE(presence->CreationPermise());
  EXPECT_FALSE(presence->ModificationPermise(l->PositionColonne("ColProfNom") - 1, 2));
  EXPECT_EQ(presence->Titre(), "SupConstSemaines_de_présence4");
  EXPECT_FALSE(cadre->Presence());
  EXPECT_EQ(cadre->Titre(), "SupConstEnseignants1");
  fiche->Show();
  Application->ProcessMessages();
  listesessai::RenduVerifie(fiche, "liste_professeurs_presence");
  delete presence;
}

}  // namespace fiche_liste_professeur_test
