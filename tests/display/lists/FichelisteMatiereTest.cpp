// The subjects list frame on a small base: subjects created from the
// creation line become rows after the built-in nameless subject, which is
// never one; the selection reads and applies the subjects of the rows; a
// name already held is refused; in consultation only the visibility reacts;
// the colour cell opens the shared colour dialog; the coefficient is typed
// in place; the maxima, the family and the owner are chosen in their
// dialogs.
#include "display/lists/FichelisteMatiere.h"

#include <gtest/gtest.h>

#include <string>

#include "ListeEssai.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRessource.h"
#include "display/lists/MenuFamilles.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Menus.h"
#include "platform/qt/Messages.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/FlatBoutonImage.h"
#include "data/resources/SupSite.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "database/RecordStore.h"
#include "display/lists/TypesCoursColonnes.h"
#include "netlib/Droits.h"
#include "support/DescriptionControles.h"
#include "support/HookGuard.h"
#include "ui/controls/QSFrame.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/lists/EtatListes.h"

namespace fiche_liste_matiere_test {

class FichelisteMatiereTest : public listesessai::TListeEssai {
 protected:
  void SetUp() override {
    TListeEssai::SetUp();
    if (HasFatalFailure()) return;
    gardes.Keep(ModeTravail);
    gardes.Keep(TypeListeCourante);
    gardes.Keep(ServicesMatieres);
    listesessai::ModeConsultationEssai(false);
    CreerTableMatieres();
    CreerMatieresParDefaut();
    fiche = NewForm<TForm>();
    fiche->SetBounds(0, 0, 900, 300);
    cadre = static_cast<TFichelisteMatiere*>(
        TQSCustomFrame::CreerDeClasse(TFichelisteMatiere::StaticClass(), fiche));
    cadre->SetParent(fiche);
    cadre->SetBounds(0, 0, 900, 300);
  }
  void TearDown() override {
    TableIndVider(InfosListes[TypeListeMatieres].Selection);
    TableIndVider(InfosListes[TypeListeMatieres].SelectionAffichee);
    InfosListes[TypeListeMatieres].ElementCourant = 0;
    if (fiche) fiche->Free();
    fiche = nullptr;
    LibererTableMatieres();
    TListeEssai::TearDown();
  }
  Cardinal Creer(const std::string& code, const std::string& nom) {
    cadre->CodeSaisi = code;
    cadre->NomSaisi = nom;
    EXPECT_TRUE(cadre->CreerMatiereSaisie()) << nom;
    return MatiereCourante();
  }
  bool Modifiable(const char* cle) {
    TQSSkinListe* l = cadre->ListeMatieres;
    return l->SurRequeteModification(l, TListCoord{l->PositionColonne(cle) - 1, l->FixedRows()});
  }
  testsupport::HookGuard gardes;
  TFichelisteMatiere* cadre = nullptr;
};

// A frame as built: its size, the title band and the list.
TEST_F(FichelisteMatiereTest, ControlsPinned) {
  TQSCustomFrame* neuf = TQSCustomFrame::CreerDeClasse(TFichelisteMatiere::StaticClass(), fiche);
  testsupport::EpinglerFormulaire(__FILE__, "controles_liste_matieres.txt", *neuf);
  neuf->Free();
}

TEST_F(FichelisteMatiereTest, CreatedSubjectsAreTheRowsAfterTheNamelessOne) {
  const Cardinal maths = Creer("MA", "Maths"), anglais = Creer("AN", "Anglais");
  cadre->Actualiser(false);
  EXPECT_EQ(cadre->NombreElements(), 2);
  EXPECT_EQ(cadre->ListeMatieres->RowCount(), 2 + 2);
  // In name order under the fixed rows; the nameless subject is no row.
  EXPECT_EQ(cadre->ElementDeRang(cadre->RangDeLigne(1)), anglais);
  EXPECT_EQ(cadre->ElementDeRang(cadre->RangDeLigne(2)), maths);
  EXPECT_EQ(cadre->RangDElement(NumeroMatiereSansNom()), 0);
  TEnsembleNumeros voulue;
  TableIndInsererTrie(maths, voulue);
  cadre->AppliquerSelection(voulue);
  ASSERT_EQ(cadre->ListeMatieres->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(cadre->ListeMatieres->LigneSelectionnee(1), 2);
  TEnsembleNumeros lue;
  cadre->LireSelection(lue);
  ASSERT_EQ(lue.NombreElements, 1u);
  EXPECT_EQ(lue.Elements[0], maths);
  cadre->AfficherInfos();
  EXPECT_EQ(cadre->ListeMatieres->LibelleExtraction()->Caption(), "2 / 2");
}

TEST_F(FichelisteMatiereTest, ANameAndCodeAlreadyHeldAreRefused) {
  Creer("MA", "Maths");
  cadre->CodeSaisi = "MA";
  cadre->NomSaisi = "Maths";
  EXPECT_FALSE(cadre->CreerMatiereSaisie());
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte, "SupConstCe_nom_est_déjà_dans_la_liste.10");
  EXPECT_EQ(cadre->NombreElements(), 1);
}

// A refused creation puts its code back into the buffer; a new creation
// line starts from nothing of it: the code typed is the whole code.
TEST_F(FichelisteMatiereTest, ANewCreationLineStartsFromNothingOfTheLastOne) {
  Creer("MA", "Maths");
  cadre->CodeSaisi = "MA";
  cadre->NomSaisi = "Maths";
  EXPECT_FALSE(cadre->CreerMatiereSaisie());
  cadre->Actualiser(false);
  fiche->Show();
  Application->ProcessMessages();
  TQSSkinListe* l = cadre->ListeMatieres;
  // The code validated makes the subject; the line ends at its first
  // toggle column.
  Taper("Physique", VK_RETURN);
  Taper("PH", VK_RETURN);
  gestes.Jouer();
  l->Liste()->EditionCreation({l->PositionColonne("ColMatiereLibelle") - 1, l->FixedRows() - 1});
  Application->ProcessMessages();
  EXPECT_EQ(cadre->NombreElements(), 2);
  EXPECT_EQ(LibelleMatiereCourante(), "Physique");
  EXPECT_EQ(CodeMatiereCourante(), "PH");
}

// A creation line left in its code's entry makes the subject of the code
// typed; left in the name's entry, before the code, the subject of that
// name and no code, as the code's Enter would. A code another subject holds
// (in any case) is refused with the list's message, once.
TEST_F(FichelisteMatiereTest, ACreationLineLeftMakesTheSubjectTyped) {
  Creer("MA", "Maths");
  cadre->Actualiser(false);
  fiche->Show();
  Application->ProcessMessages();
  TQSSkinListe* l = cadre->ListeMatieres;
  const TListCoord ligne{l->PositionColonne("ColMatiereLibelle") - 1, l->FixedRows() - 1};
  const auto saisir = [&] {
    gestes.Jouer();
    l->Liste()->EditionCreation(ligne);
    Application->ProcessMessages();
  };
  Taper("Physique", VK_RETURN);
  TaperPuisQuitter("PH");
  saisir();
  EXPECT_EQ(cadre->NombreElements(), 2);
  EXPECT_EQ(LibelleMatiereCourante(), "Physique");
  EXPECT_EQ(CodeMatiereCourante(), "PH");
  TaperPuisQuitter("Grec");
  saisir();
  EXPECT_EQ(cadre->NombreElements(), 3);
  EXPECT_EQ(LibelleMatiereCourante(), "Grec");
  EXPECT_EQ(CodeMatiereCourante(), "");
  EXPECT_TRUE(hotes.messages.empty());
  Taper("Maths bis", VK_RETURN);
  TaperPuisQuitter("ma");
  saisir();
  EXPECT_EQ(cadre->NombreElements(), 3);
  ASSERT_EQ(hotes.messages.size(), 1u);
  EXPECT_EQ(hotes.messages[0].texte, "SupConstCe_nom_est_déjà_dans_la_liste.10");
}

TEST_F(FichelisteMatiereTest, InConsultationOnlyTheVisibilityReacts) {
  Creer("MA", "Maths");
  cadre->Actualiser(false);
  TQSSkinListe* l = cadre->ListeMatieres;
  EXPECT_TRUE(Modifiable("ColMatiereLibelle"));
  EXPECT_TRUE(l->SurRequeteCreation(l, TListCoord{0, 1}));
  listesessai::ModeConsultationEssai(true);
  cadre->Initialiser(true);
  EXPECT_FALSE(Modifiable("ColMatiereLibelle"));
  EXPECT_FALSE(Modifiable("ColMatiereCode"));
  EXPECT_TRUE(Modifiable("ColMatiereVisible"));
  EXPECT_FALSE(l->SurRequeteCreation(l, TListCoord{0, 1}));
}

// The colour cell: the dialog opens with the subject's colour and OK writes
// the one chosen; cancel writes nothing; the creation line passes over it;
// in consultation the cell has no entry. The entry chain stops after it.
TEST_F(FichelisteMatiereTest, TheColourCellChoosesTheColourInTheSharedDialog) {
  gardes.Keep(ServicesColonnesTypes);
  const Cardinal maths = Creer("MA", "Maths");
  ASSERT_TRUE(ModifierCouleurMatiere(maths, TColor(0x102030)));
  cadre->Actualiser(false);
  TQSSkinListe* l = cadre->ListeMatieres;
  struct Cas {
    bool accepte;
    TColor attendue;
  };
  for (const Cas& c : {Cas{false, TColor(0x102030)}, Cas{true, TColor(0x405060)}}) {
    TColor ouverte = TColor(0);
    int ouvertures = 0;
    ServicesColonnesTypes.ChoisirCouleur = [&](TColor& couleur) {
      ++ouvertures;
      ouverte = couleur;
      couleur = TColor(0x405060);
      return c.accepte;
    };
    ASSERT_TRUE(LireMatiere(maths));
    const TypeColonne* colonne = l->Liste()->Colonnes().Colonne(l->NumeroColonne("ColMatiereCouleur"));
    ASSERT_TRUE(colonne && colonne->Edition);
    bool continuer = true;
    TypeToucheDeValidation touche = tvAucune;
    colonne->Edition(l->Liste(), 0, l->FixedRows(), continuer, touche);
    EXPECT_EQ(ouvertures, 1);
    EXPECT_EQ(ouverte, TColor(0x102030));
    EXPECT_FALSE(continuer);
    ASSERT_TRUE(LireMatiere(maths));
    EXPECT_EQ(TableMatieres()->Couleur, c.attendue) << c.accepte;
    ASSERT_TRUE(ModifierCouleurMatiere(maths, TColor(0x102030)));
  }
  // The creation line: no dialog, the entry goes on.
  int ouvertures = 0;
  ServicesColonnesTypes.ChoisirCouleur = [&](TColor&) { return ++ouvertures, true; };
  l->Liste()->ModeInteraction = ModeListeCreation;
  bool continuer = true;
  TypeToucheDeValidation touche = tvAucune;
  l->Liste()->Colonnes().Colonne(l->NumeroColonne("ColMatiereCouleur"))->Edition(l->Liste(), 0, 1, continuer, touche);
  l->Liste()->ModeInteraction = ModeListeNormal;
  EXPECT_EQ(ouvertures, 0);
  EXPECT_EQ(touche, tvRetour);
  EXPECT_TRUE(continuer);
  listesessai::ModeConsultationEssai(true);
  cadre->Initialiser(true);
  EXPECT_FALSE(l->Liste()->Colonnes().Colonne(l->NumeroColonne("ColMatiereCouleur"))->Edition);
}

// The in-place numeric entry under way given `texte` and validated with
// Enter, once its field is up.
void SaisirNombre(const std::string& texte, Integer essais = 0) {
  TChampsSaisieNumerique* champ = ChampsSaisieNumerique();
  if (!champ || DrapeauxSaisie != 0) {
    if (essais < 500) Application->QueueCall([texte, essais] { SaisirNombre(texte, essais + 1); });
    return;
  }
  champ->SetText(texte);
  champ->Perform(WM_KEYDOWN, KeyWParam(VK_RETURN, {}));
}

// Runs the editor of a column on the first data row, the subject current.
bool Editer(TQSSkinListe* l, Cardinal matiere, const char* cle, TypeToucheDeValidation* touche = nullptr) {
  EXPECT_TRUE(LireMatiere(matiere));
  const TypeColonne* colonne = l->Liste()->Colonnes().Colonne(l->NumeroColonne(cle));
  EXPECT_TRUE(colonne && colonne->Edition) << cle;
  if (!colonne || !colonne->Edition) return false;
  bool continuer = true;
  TypeToucheDeValidation t = tvAucune;
  colonne->Edition(l->Liste(), l->PositionColonne(cle) - 1, l->FixedRows(), continuer, touche ? *touche : t);
  return continuer;
}

// The coefficient typed in place: 100 kept, above 100 refused with its
// message and the chain stopped, empty gives 0, decimals kept in hundredths.
TEST_F(FichelisteMatiereTest, TheCoefficientIsTypedInPlace) {
  ParametresBase()->ModifierActivationCFA(true);
  const Cardinal maths = Creer("MA", "Maths");
  cadre->Initialiser(true);
  cadre->Actualiser(false);
  fiche->Show();
  Application->ProcessMessages();
  TQSSkinListe* l = cadre->ListeMatieres;
  ASSERT_GT(l->NumeroColonne("ColMatiereCoeff"), 0);
  struct TCas {
    const char* texte;
    Integer attendu;
    const char* message;
  };
  for (const TCas& c : {TCas{"100", 10000, nullptr}, TCas{"12.34", 1234, nullptr}, TCas{"100.5", 1234, "EcrMatiereCoeffCompris0Et100"},
                        TCas{"", 0, nullptr}}) {
    SCOPED_TRACE(c.texte);
    hotes.messages.clear();
    Application->QueueCall([t = std::string(c.texte)] { SaisirNombre(t); });
    const bool continuer = Editer(l, maths, "ColMatiereCoeff");
    ASSERT_TRUE(LireMatiere(maths));
    EXPECT_EQ(TableMatieres()->Coefficient, c.attendu);
    if (c.message) {
      EXPECT_FALSE(continuer);
      ASSERT_EQ(hotes.messages.size(), 1u);
      EXPECT_EQ(hotes.messages[0].texte, c.message);
    } else {
      EXPECT_TRUE(hotes.messages.empty());
    }
  }
  ParametresBase()->ModifierActivationCFA(false);
}

// The maxima: the selection dialog's row r + 1 sets r places a day, or r
// hours (r times the places of an hour) a week; cancelled, nothing changes
// and the chain stops. The family and owner cells open their dialogs, whose
// answer goes on or stops the chain; none of them on the creation line.
TEST_F(FichelisteMatiereTest, MaximaFamilyAndOwnerAreChosenInTheirDialogs) {
  gardes.Keep(ServicesEditionListes);
  const Cardinal maths = Creer("MA", "Maths");
  cadre->Actualiser(false);
  TQSSkinListe* l = cadre->ListeMatieres;
  std::vector<std::string> titres;
  Integer choisie = 0;
  bool valide = true;
  ServicesEditionListes.ChoisirLigne = [&](const std::string& titre, Integer, const TDessinColonne&, Integer lignes,
                                           Integer& ligne) {
    titres.push_back(titre);
    EXPECT_GT(lignes, 3);
    ligne = choisie;
    return valide;
  };
  choisie = 4;
  EXPECT_TRUE(Editer(l, maths, "ColMatiereMHJ"));
  choisie = 3;
  EXPECT_TRUE(Editer(l, maths, "ColMatiereMHH"));
  ASSERT_TRUE(LireMatiere(maths));
  EXPECT_EQ(TableMatieres()->MaxHeuresJour, 3);
  EXPECT_EQ(TableMatieres()->MaxHeuresSemaine, 2 * NombrePlacesParHeure());
  valide = false;
  EXPECT_FALSE(Editer(l, maths, "ColMatiereMHJ"));
  ASSERT_TRUE(LireMatiere(maths));
  EXPECT_EQ(TableMatieres()->MaxHeuresJour, 3);
  EXPECT_EQ(titres, (std::vector<std::string>{"SupConstMhj3", "SupConstMhh3", "SupConstMhj3"}));

  Integer familles = 0, proprietaires = 0;
  bool suite = true;
  ServicesEditionListes.ChoisirFamilleCellule = [&](TOWKCustomList*, Integer, Integer, bool& continuer) {
    ++familles;
    continuer = suite;
  };
  ServicesEditionListes.ChoisirProprietaire = [&](TOWKCustomList*) { return ++proprietaires, suite; };
  for (const bool s : {true, false}) {
    suite = s;
    EXPECT_EQ(Editer(l, maths, "ColMatiereFamille"), s);
    EXPECT_EQ(Editer(l, maths, "ColMatiereProprietaire"), s);
  }
  EXPECT_EQ(familles, 2);
  EXPECT_EQ(proprietaires, 2);
  // The creation line passes over them.
  l->Liste()->ModeInteraction = ModeListeCreation;
  for (const char* cle : {"ColMatiereMHJ", "ColMatiereFamille", "ColMatiereProprietaire"}) {
    TypeToucheDeValidation touche = tvAucune;
    EXPECT_TRUE(Editer(l, maths, cle, &touche));
    EXPECT_EQ(touche, tvRetour) << cle;
  }
  l->Liste()->ModeInteraction = ModeListeNormal;
  EXPECT_EQ(titres.size(), 3u);
  EXPECT_EQ(familles, 2);
  EXPECT_EQ(proprietaires, 2);
}

// The hints of the data cells: the row's subject's texts, nothing for a
// mark column or a row beyond the list; the current subject is kept.
TEST_F(FichelisteMatiereTest, HintsGiveTheRowsTexts) {
  const Cardinal anglais = Creer("AN", "Anglais");
  Creer("MA", "Maths");
  cadre->Actualiser(false);
  ASSERT_TRUE(LireMatiere(anglais));
  EXPECT_EQ(cadre->TexteBulleMatiere("ColMatiereLibelle", 2), "Maths");
  EXPECT_EQ(cadre->TexteBulleMatiere("ColMatiereCode", 1), "AN");
  EXPECT_EQ(cadre->TexteBulleMatiere("ColMatiereVisible", 1), "");
  EXPECT_EQ(cadre->TexteBulleMatiere("ColMatiereLibelle", 3), "");
  EXPECT_EQ(MatiereCourante(), anglais);
  std::string nom;
  Integer sup = 0;
  TQSSkinListe* l = cadre->ListeMatieres;
  EXPECT_EQ(l->SurAccederHint(l, Cardinal(l->PositionColonne("ColMatiereLibelle")), 2, nom, sup), "Maths");
  EXPECT_EQ(nom, "ColMatiereLibelle");
}

// Type-ahead finds the first row whose name is at or after the typed text
// (the last row past them all); a letter typed on the list selects it.
TEST_F(FichelisteMatiereTest, TypeAheadFindsTheRowOfTheTypedName) {
  const Cardinal physique = Creer("PH", "Physique");
  Creer("AN", "Anglais");
  Creer("MA", "Maths");
  cadre->Actualiser(false);
  ASSERT_TRUE(LireMatiere(physique));
  TQSSkinListe* l = cadre->ListeMatieres;
  struct Cas {
    const char* tape;
    Integer ligne;
  };
  for (const Cas& c : {Cas{"a", 1}, Cas{"ma", 2}, Cas{"mb", 3}, Cas{"PHY", 3}, Cas{"zz", 3}})
    EXPECT_EQ(l->SurParseur(l, c.tape), c.ligne) << c.tape;
  EXPECT_EQ(MatiereCourante(), physique);
  l->Liste()->Perform(WM_CHAR, 'm');
  ASSERT_EQ(l->NombreLignesSelectionnees(), 1);
  EXPECT_EQ(l->LigneSelectionnee(1), 2);
}

// The family column's title: its button drawn at the cell's left; a left
// click on the title pops the subjects' families menu up at the column's
// cell in row 1, the button under itself; a family chosen becomes the
// subjects' shown one.
TEST_F(FichelisteMatiereTest, TheFamilyTitleOpensTheFamiliesMenu) {
  gardes.Keep(FamilleAfficheeParGenre);
  gardes.Keep(ServicesMenuFamilles.NouvelleFamille);
  CreerTableFamilles();
  ASSERT_TRUE(CreerFamille(GF_Matiere, "Pole"));
  ASSERT_TRUE(CreerFamille(GF_Matiere, "Cycle"));
  Creer("MA", "Maths");
  cadre->Initialiser(true);
  listesessai::PlacerCadre(cadre, 900, 300, fiche);
  TQSSkinListe* l = cadre->ListeMatieres;
  ASSERT_TRUE(l->ColonneAffichee("ColMatiereFamille"));
  l->Liste()->Repaint();
  Application->ProcessMessages();
  EXPECT_TRUE(cadre->PanelBtnFamille->Visible());
  const Integer colonne = l->Liste()->PositionColonne("ColMatiereFamille") - 1;
  const TRect titre = l->RectangleCellule(colonne, 0);
  const TPoint bouton = l->Liste()->ScreenToClient(cadre->PanelBtnFamille->ClientToScreen(TPoint{0, 0}));
  EXPECT_EQ(bouton.X, titre.Left + 1);
  listesessai::RenduVerifie(fiche, "liste_matieres_famille");

  Integer choix = -1;
  std::vector<std::string> menus;
  std::vector<TPoint> points;
  gardes.Replace(PopupMenuChoiceHook, [&](TPopupMenu* m, TPoint p) -> TMenuItem* {
    std::string textes;
    for (Integer i = 0; i < m->Items()->Count(); ++i) textes += m->Items()->Items(i)->Caption + ";";
    menus.push_back(textes);
    points.push_back(p);
    return choix >= 0 ? m->Items()->Items(choix) : nullptr;
  });
  choix = 2;
  l->OnMouseUp(l, mbLeft, TShiftState{}, titre.Left + 30, titre.Top + 4);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0], "SupConstNouveau1;Cycle;Pole;");
  const TRect ligne1 = l->RectangleCellule(colonne, 1);
  EXPECT_EQ(points[0], l->Liste()->ClientToScreen(TPoint{ligne1.Left, ligne1.Top}));
  EXPECT_EQ(FamilleAfficheeParGenre[GF_Matiere], 2u);
  // Another column's title: no menu.
  const TRect nom = l->RectangleCellule(l->Liste()->PositionColonne("ColMatiereLibelle") - 1, 0);
  l->OnMouseUp(l, mbLeft, TShiftState{}, nom.Left + 10, nom.Top + 4);
  EXPECT_EQ(menus.size(), 1u);
  choix = 1;
  cadre->BtnFamille->OnClick(cadre->BtnFamille);
  ASSERT_EQ(menus.size(), 2u);
  EXPECT_EQ(points[1], cadre->PanelBtnFamille->ClientToScreen(TPoint{0, 15}));
  EXPECT_EQ(FamilleAfficheeParGenre[GF_Matiere], 1u);
  // The catalogue applied hides the button until the title is drawn again.
  cadre->AppliquerColonnes(true);
  EXPECT_FALSE(cadre->PanelBtnFamille->Visible());
  LibererTableFamilles();
}

}  // namespace fiche_liste_matiere_test
