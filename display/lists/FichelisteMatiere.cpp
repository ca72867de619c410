/*
 * Runs the subjects list: it builds the list and its columns, walks the subjects as rows, and
 * handles creation, entry in the cells, hints, type-ahead and sorting. Rows are positions in one
 * index of the subjects table, and the cell functions read the subject that is current when they
 * are called. On the creation line the typed name and code wait in NomSaisi and CodeSaisi, with a
 * flag telling that a name still waits for its code, until CreerMatiereSaisie makes the subject. A
 * successful change passes through Modifie, which signals the data and refreshes the display.
 * Construire must come first, since the other methods rely on its controls.
 */
#include "display/lists/FichelisteMatiere.h"

#include <algorithm>
#include <iterator>

#include "data/courses/SupMatiere.h"
#include "data/courses/SupTauxOccupation.h"
#include "data/resources/CommandesVisibilite.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupSite.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "database/RecordStore.h"
#include "display/CommandesMatieres.h"
#include "display/Composition.h"
#include "display/lists/ActionsListes.h"
#include "viewmodel/lists/ColonnesRessources.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/FicheListeRessource.h"
#include "display/lists/MenuFamilles.h"
#include "display/lists/SupTriListesAttente.h"
#include "display/lists/TypesCoursColonnes.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/Menus.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/ListeMatieresRegles.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/lists/TablesColonnes.h"

namespace {

constexpr Byte CatalogueMatieres = 0;
constexpr Integer HauteurTitre = 22;

// The frame's size, the title band and the list (both placed on a resize).
const TDescriptionControle kListeMatieres[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 600, .H = 400},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFichelisteMatiere, PanelTitreMatieres))},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFichelisteMatiere, ListeMatieres))}};
// The subjects' list order (listed, extracted, then by name).
constexpr Integer IndexListe = IndexMatieres::ListeeExtraite;

// Widths before the user's own settings are applied; a key not named here, such as
// ColMatierePubliable, gets 42.
Integer LargeurInitiale(const std::string& cle) {
  if (cle == "ColMatiereCouleur") return 30;
  if (cle == "ColMatiereCode") return 96;
  if (cle == "ColMatiereLibelle" || cle == "ColMatiereIdentifiant") return 140;
  if (cle == "ColMatiereCoeff" || cle == "ColMatiereLibelleLong" || cle == "ColMatiereProprietaire") return 250;
  if (cle == "ColMatiereFamille" || cle == "ColMatiereMHJ" || cle == "ColMatiereMHH") return 50;
  return 42;
}

// The current subject's text in a column ("" for the pictures' columns).
std::string TexteCellule(const std::string& cle) {
  const TFicheMatiere* m = TableMatieres();
  if (!m) return {};
  if (cle == "ColMatiereCode") return LireChaineCourte(m->Code, 16);
  if (cle == "ColMatiereLibelle") return LireChaineCourte(m->Nom, 30);
  if (cle == "ColMatiereIdentifiant") return LireChaineCourte(m->IdentifiantTexte, 80);
  if (cle == "ColMatiereLibelleLong") return LireChaineCourte(m->NomComplet, 65);
  if (cle == "ColMatiereProprietaire") return LireChaineCourte(m->Proprietaire, 3);
  if (cle == "ColMatiereCoeff") return TexteCoefficient(m->Coefficient);
  if (cle == "ColMatiereMHJ") return TexteMHJMatiere(false, false, "");
  if (cle == "ColMatiereMHH") return TexteMHHMatiere(false, false, "");
  // The text depends on the family currently shown for subjects, so the same subject reads
  // differently when another family is chosen.
  if (cle == "ColMatiereFamille") return NomSousFamilleElement(Integer(FamilleAfficheeParGenre[0]), Byte(0));
  return {};
}

// The picture of a mark column, "" when none.
std::string ImageCellule(const std::string& cle) {
  const TFicheMatiere* m = TableMatieres();
  if (!m) return {};
  // The field holds the opposite of the column: the tick appears when the subject is not marked as
  // unprintable.
  if (cle == "ColMatiereImprimable") return m->NonImprimable ? "" : "COCHEVERTE";
  // A hidden subject has a picture of its own, the barred eye, while the two other marks leave the
  // cell empty.
  if (cle == "ColMatiereVisible") return VisibiliteMatiere(MatiereCourante()) != 0 ? "Oeil" : "OeilBarre";
  if (cle == "ColMatierePubliable") return m->Publiable ? "Publiable" : "";
  return {};
}

// The columns holding figures are aligned on the right so that their digits line up.
bool ADroite(const std::string& cle) {
  return cle == "ColMatiereCoeff" || cle == "ColMatiereMHJ" || cle == "ColMatiereMHH";
}

void Refuser() {
  MessageBeep(MB_OK);
  AfficherMessage(true, TraduireCle("SupConstCe_nom_est_déjà_dans_la_liste.10"), "", GMS_Information, BMS_Ok);
}

// The preference: a subject may be created without a code.
bool CodeFacultatif() {
  // Without user parameters the answer is false: the code is then asked for.
  return ParametresUtilisateur() && ParametresUtilisateur()->Valeurs().CodeMatiereFacultatif;
}

// To be read right after an entry, whose cancel and leave flags it tests.
bool Continuer() { return !(DrapeauxSaisie & (DS_Annule | DS_Sortie)); }

// Called once a change has succeeded, so that a refused entry does not mark the data as modified.
void Modifie() {
  SignalerModificationDonnees();
  RafraichirAffichageCourant(true, true, true, 0);
}

}  // namespace

TFichelisteMatiere::TFichelisteMatiere(TComponent* owner)
    : TFicheListe(owner, TypeListeMatieres, CatalogueMatieres, 1) {}

bool TFichelisteMatiere::Construire() {
  TControlesNommes controles(this);
  // The controls are made and tied to their members here; PanelTitreMatieres and ListeMatieres
  // cannot be used before this line.
  controles.Construire(kListeMatieres);
  PanelTitreMatieres->SetHeight(HauteurTitre);
  TQSSkinListe* l = ListeMatieres;
  l->SetDefaultRowHeight(19);
  l->SetFixedCols(0);
  // Two fixed rows: the headings in row 0, then the creation line.
  l->SetFixedRows(2);
  l->SetNombreTris(1);
  l->SetOWKOptions(TOWKOptions{AvecMultiSelec, AvecCreation, AvecSuppression, AvecModification});
  l->SetLibelleCreationCourt(TraduireCle("SupConstNouvelle1"));
  l->SetLibelleCreationLong(TraduireCle("EcrListeMatiereCliquez"));
  l->SetAvecBoutonCle(true);
  l->SetHintBoutonCle(TraduireCle("SupConstPersonnaliserLesColonnesDeLaListe"));
  // The rows: the subjects' list order walked while the list paints.
  TOWKStringList* interne = l->Liste();
  l->SurAccederAuPremier = [interne](TObject*, TListCoord c) {
    const Cardinal m = XiFicheALaPosition(TableMatieres(), Cardinal(interne->LigneDonnee(c.Y) + 1), IndexListe);
    return m != 0 && LireMatiere(m);
  };
  // Steps through the same index as the first access; another order would show rows that disagree
  // with ElementDeRang.
  l->SurAvancer = [](TObject*, TListCoord) { return XiSuivant(TableMatieres(), IndexListe); };
  l->SurParseur = [this](TObject*, const std::string& texte) { return LigneParNom(texte); };
  // Saving and restoring go together: the row walk moves the current subject, which other code may
  // still be using.
  l->SurSauverPointeurs = [](TObject*) { UniteMatieres.SauverPointeur(); };
  l->SurRestaurerPointeurs = [](TObject*) { UniteMatieres.RestaurerPointeur(); };
  Suppression = [](TObject*) { SupprimerMatieresSelectionnees(); };
  InfoFantome = [](TObject*, Integer, Integer) { return LibelleMatiereCourante(); };
  l->Liste()->SetShowHint(true);
  l->SurAccederHint = [this](TObject*, Cardinal colonne, Cardinal ligne, std::string& nom, Integer&) {
    // The column key goes back through `nom` and also picks the text of the hint.
    nom = ListeMatieres->NomColonneAffichee(Integer(colonne)).substr(0, 30);
    return TexteBulleMatiere(nom, Integer(ligne));
  };
  DefinirListe(l, PanelTitreMatieres);
  // The panel is returned and its button is put in BtnFamille. It is made before the handlers
  // below, which hide it without testing it.
  PanelBtnFamille = CreerPanneauBoutonFamille(this, BtnFamille, [this] { BtnFamilleClick(); });
  PopupFamilles = new TQSPopupMenu(this);
  l->OnMouseUp = [this](TObject*, TMouseButton bouton, TShiftState, Integer x, Integer y) {
    ListeMatieresMouseUp(bouton, x, y);
  };
  // The button's panel is a control of its own and does not scroll with the columns. It is hidden
  // here and placed again when the family title is drawn.
  l->OnPreTopLeftChanged = [this](TObject*, const TListCoord&, const TListCoord&) {
    PanelBtnFamille->SetVisible(false);
  };
  ColonnesRetaillablesEtDeplacables(l);
  // A moved column would also leave the button over the wrong title, so it is hidden once the new
  // order is recorded.
  l->OnColumnMoved = [this](TObject*, Integer, Integer) {
    ColonnesDeplacees();
    PanelBtnFamille->SetVisible(false);
  };
  // A line left before its code was validated makes the subject of the
  // name typed (as the code's Enter would), else there is nothing to make.
  l->SurTerminerCreation = [this](TObject*) {
    // The flag is set when a name was validated and its code was still to come. The sort follows
    // in both cases, and true tells the list that the line is done.
    if (creationEnAttente_) CreerMatiereSaisie();
    Trier();
    return true;
  };
  // Comes last because the column routines use the list, the panel and the menu made above.
  DefinirColonnes();
  return true;
}

void TFichelisteMatiere::DefinirColonnes() {
  TQSSkinListe* l = ListeMatieres;
  if (!l) return;
  l->SupprimerColonnes();
  // The mode is read once, while the columns are built: a column without an entry routine stays so
  // until DefinirColonnes runs again, as Initialiser makes it do.
  const bool consultation = EnConsultation();
  // Without base parameters the list takes the columns of the ordinary case.
  const bool cfa = ParametresBase() && ParametresBase()->CFA();
  for (const std::string& cle : ColonnesListeMatieres(cfa)) {
    // The titles that fit the whole cell; the colour and visibility
    // columns show a picture instead.
    TDessinColonne entete = TFicheListeRessource::DessinTitre(CatalogueMatieres, cle, 0);
    // These three columns replace the text heading made just above.
    if (cle == "ColMatiereFamille")
      entete = [this](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
        DessinerTitreFamille(liste, row, rect);
      };
    else if (cle == "ColMatiereCouleur")
      entete = DessinerTitrePalette;
    else if (cle == "ColMatiereVisible")
      entete = DessinerTitreVisible;
    // The key is captured by copy, since the routine is called long after the loop variable is
    // gone.
    TDessinColonne donnee = [cle](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
      // The colour cell is a plain fill and leaves before the text painting, which would have
      // nothing to show.
      if (cle == "ColMatiereCouleur") {
        if (TableMatieres()) {
          TCanvas* canevas = liste->Canvas();
          canevas->Brush()->SetColor(TableMatieres()->Couleur);
          canevas->FillRect(rect);
        }
        return;
      }
      // Text and picture can both be asked for because no key gives both: the one that does not
      // apply comes back empty.
      TCelluleRessource c;
      c.Texte = TexteCellule(cle);
      c.Image = ImageCellule(cle);
      if (ADroite(cle)) c.Alignement = TAlignementCellule::Droite;
      if (cle == "ColMatiereFamille") c.Marge = 2;
      PeindreCelluleRessource(liste, rect, c);
    };
    // Left empty except for the name, the one column that draws its typed value on the creation
    // line.
    TDessinColonne creation;
    if (cle == "ColMatiereLibelle")
      creation = [this](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
        // Without the right to create, the typed name is not drawn.
        if (!DroitCreerMatiere()) return;
        TCelluleRessource c;
        c.Texte = NomSaisi;
        c.Fond = true;
        PeindreCelluleRessource(liste, rect, c);
      };
    TEditionColonne edition;
    const bool texte = cle == "ColMatiereCode" || cle == "ColMatiereLibelle" || cle == "ColMatiereLibelleLong";
    const bool bascule = cle == "ColMatiereImprimable" || cle == "ColMatiereVisible" || cle == "ColMatierePubliable";
    if (texte && !consultation)
      edition = [this, cle](TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                            TypeToucheDeValidation& touche) { EditerTexte(liste, col, row, continuer, touche, cle); };
    // The visibility can be switched in consultation too; the two other marks need a mode that
    // allows changes.
    if (bascule && (!consultation || cle == "ColMatiereVisible"))
      edition = [this, cle](TOWKCustomList* liste, Integer, Integer row, bool& continuer, TypeToucheDeValidation&) {
        Basculer(liste, row, continuer, cle);
      };
    if (cle == "ColMatiereCouleur" && !consultation)
      edition = [this](TOWKCustomList* liste, Integer, Integer, bool& continuer, TypeToucheDeValidation& touche) {
        EditerCouleur(liste, continuer, touche);
      };
    // These columns open a field or a dialog, and get no entry routine at all in consultation.
    if (!consultation) {
      if (cle == "ColMatiereCoeff")
        edition = [this](TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                         TypeToucheDeValidation& touche) { EditerCoefficient(liste, col, row, continuer, touche); };
      // One routine serves both maxima; `jour` is worked out now and kept by copy, true for
      // ColMatiereMHJ.
      if (cle == "ColMatiereMHJ" || cle == "ColMatiereMHH")
        edition = [this, jour = cle == "ColMatiereMHJ"](TOWKCustomList* liste, Integer, Integer, bool& continuer,
                                                         TypeToucheDeValidation& touche) {
          EditerMaximum(liste, continuer, touche, jour);
        };
      if (cle == "ColMatiereFamille")
        edition = [this](TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                         TypeToucheDeValidation& touche) { EditerFamille(liste, col, row, continuer, touche); };
      if (cle == "ColMatiereProprietaire")
        edition = [this](TOWKCustomList* liste, Integer, Integer, bool& continuer, TypeToucheDeValidation& touche) {
          EditerProprietaire(liste, continuer, touche);
        };
    }
    l->AjouterColonne(cle, LargeurInitiale(cle), entete, creation, donnee, edition);
  }
  // The creation line's order: the name first, then the code when it is asked for.
  const bool codeAffiche = l->NumeroColonne("ColMatiereCode") > 0;
  // The rank grows only when a column is really placed, so a number outside the list leaves no
  // gap: with 2, 0, 3 in a list of ten columns, column 2 gets rank 1 and column 3 rank 2.
  Integer rang = 1;
  for (Integer numero : OrdreCreationMatiere(codeAffiche, CodeFacultatif()))
    if (numero >= 1 && numero <= l->NombreColonnes()) l->SetOrdreEditionColonne(numero, rang++);
  PreparerEdition();
  AppliquerColonnes(false);
}

// One routine for the code, the name and the long label, on a row or on the creation line. On a
// row the text goes straight to the current subject; on the creation line it is kept until the
// subject can be made.
void TFichelisteMatiere::EditerTexte(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                                     TypeToucheDeValidation& touche, const std::string& cle) {
  const bool creation = liste->ModeInteraction == ModeListeCreation;
  // The lengths match those with which TexteCellule reads the three fields.
  const Integer longueur = cle == "ColMatiereCode" ? 16 : cle == "ColMatiereLibelle" ? 30 : 65;
  // The long label is not part of a creation: the cell passes as if Enter had been pressed.
  if (creation && cle == "ColMatiereLibelleLong") {
    touche = tvRetour;
    return;
  }
  std::string texte = creation ? (cle == "ColMatiereCode" ? CodeSaisi : NomSaisi) : TexteCellule(cle);
  // The unnamed default subject keeps its name. The test concerns the name column alone, so its
  // code and long label go on to the entry.
  if (!creation && cle == "ColMatiereLibelle" && EstMatiereSansNom()) {
    continuer = false;
    AfficherMessage(true, TraduireCle("EcrMatiereMatiereDefaut"), "", GMS_Information, BMS_Ok);
    return;
  }
  const bool valide = EditerCelluleListe(liste, edtText, col, row, longueur, true, false,
                                         ValiderSurTabulationOuRetour, touche, texte);
  continuer = Continuer();
  // An entry that was not validated leaves both the subject and the typed values unchanged.
  if (!valide) return;
  texte = Trim(texte).substr(0, std::size_t(longueur));
  // An empty name is refused with a beep. An empty code or long label is let through and handled
  // below.
  if (cle == "ColMatiereLibelle" && texte.empty()) {
    MessageBeep(MB_OK);
    return;
  }
  if (creation) {
    // The code is the last thing asked for on the creation line, so validating it makes the
    // subject with the name typed before.
    if (cle == "ColMatiereCode") {
      CodeSaisi = texte;
      CreerMatiereSaisie();
    } else {
      NomSaisi = texte;
      if (!CodeFacultatif()) CodeSaisi = UpperCase(CodeSaisi);
      // When no code is to be typed the name alone makes the subject. Otherwise the flag is
      // raised, so that a line left before its code still creates the subject through
      // SurTerminerCreation.
      if (CreationSurNom(ListeMatieres->NumeroColonne("ColMatiereCode") > 0, CodeFacultatif()))
        CreerMatiereSaisie();
      else
        creationEnAttente_ = true;
    }
    return;
  }
  // At most one of the three calls runs, as the key is one of them; `fait` stays false when the
  // change was refused.
  bool fait = false;
  if (cle == "ColMatiereCode") fait = ModifierCodeMatiereDeLaListe(texte);
  if (cle == "ColMatiereLibelle") fait = ModifierLibelleMatiereCourante(texte);
  if (cle == "ColMatiereLibelleLong") fait = ModifierLibelleLongMatiereCourante(texte);
  // A refused long label is passed over without a message, unlike a refused code or name.
  if (fait)
    Modifie();
  else if (cle != "ColMatiereLibelleLong")
    Refuser();
}

void TFichelisteMatiere::Basculer(TOWKCustomList* liste, Integer, bool& continuer, const std::string& cle) {
  // A switch is done in one click and does not lead to the next cell, even when nothing changes.
  continuer = false;
  if (liste->ModeInteraction == ModeListeCreation || !TableMatieres()) return;
  bool fait = false;
  // The new value is the opposite of the stored one, read just before the change.
  if (cle == "ColMatiereImprimable") fait = ModifierNonImprimableMatiereCourante(!TableMatieres()->NonImprimable);
  if (cle == "ColMatierePubliable") fait = ModifierPubliableMatiereCourante(!TableMatieres()->Publiable);
  // The visibility record must be reached before it is changed; if it is not, nothing is written.
  // A visibility of 0 becomes 1, and any other value becomes 0.
  if (cle == "ColMatiereVisible" && AllerVisibiliteMatiereCourante())
    fait = ModifierVisibiliteMatiereCourante(VisibiliteMatiere(MatiereCourante()) != 0 ? 0 : 1);
  if (fait) Modifie();
}

void TFichelisteMatiere::EditerCouleur(TOWKCustomList* liste, bool& continuer, TypeToucheDeValidation& touche) {
  // No colour on the creation line: its entry goes on to the next column.
  if (liste->ModeInteraction == ModeListeCreation) {
    touche = tvRetour;
    return;
  }
  continuer = false;
  if (!TableMatieres()) return;
  // The dialog works on a copy, so leaving it without a choice keeps the subject's colour.
  TColor couleur = TableMatieres()->Couleur;
  if (!ServicesColonnesTypes.ChoisirCouleur(couleur)) return;
  if (ModifierCouleurMatiereCourante(couleur))
    Modifie();
  else
    Refuser();
}

// The columns may have changed place or been hidden, so the button waits for the next drawing of
// its title. The test covers a call made before the panel exists.
void TFichelisteMatiere::AppliquerColonnes(bool sansCatalogue) {
  TFicheListe::AppliquerColonnes(sansCatalogue);
  if (PanelBtnFamille) PanelBtnFamille->SetVisible(false);
}

void TFichelisteMatiere::DessinerTitreFamille(TOWKCustomList* liste, Integer row, TRect& rect) {
  // The heading is drawn from row 0; a call for another row must not move the button.
  if (row != 0 || !PanelBtnFamille) return;
  DessinerTitreFamilleColonne(*this, PanelBtnFamille, liste, rect, GF_Matiere);
}

// Opens the families menu for a left button released on the family title; anything else is
// ignored.
void TFichelisteMatiere::ListeMatieresMouseUp(TMouseButton bouton, Integer x, Integer y) {
  if (bouton != mbLeft || !ListeMatieres) return;
  const TListCoord c = ListeMatieres->CelluleEnPosition(x, y, ListeMatieres->CalculerDimensions());
  // Row 0 is the heading row, and a negative column means the point is on no column.
  if (c.Y != 0 || c.X < 0) return;
  // Cells count their columns from 0 and the displayed columns from 1: a click in cell column 2
  // asks for displayed column 3. Going through the displayed number keeps this right after columns
  // are moved.
  if (ListeMatieres->NomColonne(ListeMatieres->NumeroColonneAffichee(c.X + 1)) != "ColMatiereFamille") return;
  // The top left corner of row 1 is the lower edge of the title, so the menu opens just below it.
  const TRect r = ListeMatieres->RectangleCellule(c.X, 1);
  AfficherMenuFamilles(PopupFamilles, GF_Matiere, true,
                       ListeMatieres->Liste()->ClientToScreen(TPoint{r.Left, r.Top}), ListeMatieres);
}

// Same menu as a click on the title, but opened at the lower left corner of the button's panel.
void TFichelisteMatiere::BtnFamilleClick() {
  AfficherMenuFamilles(PopupFamilles, GF_Matiere, true,
                       PanelBtnFamille->ClientToScreen(TPoint{0, PanelBtnFamille->Height()}), ListeMatieres);
}

// Gives the full text of a data cell without changing which subject is current for the rest of the
// program.
std::string TFichelisteMatiere::TexteBulleMatiere(const std::string& cle, Integer ligne) const {
  static const char* const cles[] = {"ColMatiereCode", "ColMatiereLibelle", "ColMatiereFamille",
                                     "ColMatiereMHJ",  "ColMatiereMHH",     "ColMatiereLibelleLong",
                                     "ColMatiereProprietaire", "ColMatiereCoeff", "ColMatiereIdentifiant"};
  // The colour and mark columns are not in the table and have no hint; neither have the rows
  // numbered 0 or less.
  if (std::find(std::begin(cles), std::end(cles), cle) == std::end(cles) || ligne <= 0) return {};
  const Cardinal matiere = ElementDeRang(RangDeLigne(ligne));
  if (matiere == 0) return {};
  // The text is read between the saving and the restoring, because TexteCellule works on the
  // current subject. After the restoring it would describe another one.
  UniteMatieres.SauverPointeur();
  std::string texte = LireMatiere(matiere) ? TexteCellule(cle) : std::string();
  UniteMatieres.RestaurerPointeur();
  return texte;
}

// Finds the row for a name being typed: -1 when the list is empty, else the row of the first
// listed subject at or after the text. With LATIN and MATHS listed, "MA" leads to MATHS.
Integer TFichelisteMatiere::LigneParNom(const std::string& texte) const {
  const Integer nombre = NombreElements();
  if (nombre <= 0) return -1;
  TGardePosition garde(UniteMatieres);
  // The first subject at or after the name (with an empty code), then on in
  // names order past the subjects that are no row.
  UniteMatieres.Chercher(IndexMatieres::NomCode, [&] {
    // The text is cut to the 30 characters of the name field before it is written as the search
    // key.
    EcrireChaineCourte(TableMatieres()->Nom, 30, texte.substr(0, 30));
  }, false);
  while (XiStatut > 0) {
    // A rank of 0 means that the subject exists but is not among the rows, so the search goes on
    // to the next name.
    if (const Integer rang = RangDElement(UniteMatieres.Courant()); rang > 0) return LigneDeRang(rang);
    if (!XiSuivant(TableMatieres(), IndexMatieres::NomCode)) break;
  }
  // No listed subject follows the text: the number of elements is returned rather than a failure.
  return nombre;
}

// Sorts again only when the column just changed is the main criterion; otherwise the order of the
// rows cannot depend on it. The numbers are those CleDeCritere turns into column keys.
void TFichelisteMatiere::RetrierSurCle(Byte numero) {
  if (Criteres[0] == numero) Trier();
}

void TFichelisteMatiere::EditerCoefficient(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                                           TypeToucheDeValidation& touche) {
  if (liste->ModeInteraction == ModeListeCreation) {
    touche = tvRetour;
    return;
  }
  if (!TableMatieres()) {
    continuer = false;
    return;
  }
  // The point is asked for as decimal sign to suit the entry mask. A lone "-" stands for no
  // coefficient and becomes an empty field.
  std::string texte = TexteCoefficient(TableMatieres()->Coefficient, '.');
  if (texte == "-") texte.clear();
  const bool valide = SaisieNumeriqueEnPlace(liste, edtFloat, liste->RectangleCellule(col, row), "###.##", false,
                                             true, false, ValiderSurTabulationOuRetour, touche, texte, false);
  continuer = Continuer();
  if (valide) {
    // A field left blank counts as 0, so emptying the cell removes the coefficient instead of
    // being reported as malformed.
    if (Trim(texte).empty()) texte = "0";
    Integer centiemes = 0;
    // Both errors show their own message, stop the entry and leave the coefficient alone.
    switch (LireCoefficient(texte, centiemes)) {
      case TLectureCoefficient::HorsLimites:
        continuer = false;
        AfficherMessage(true, TraduireCle("EcrMatiereCoeffCompris0Et100"), "", GMS_Information, BMS_Ok);
        break;
      case TLectureCoefficient::MalForme:
        continuer = false;
        AfficherMessage(true, TraduireCle("SupImportErreurChampMalForme"), "", GMS_Information, BMS_Ok);
        break;
      case TLectureCoefficient::Valide:
        if (ModifierCoefficientMatiereCourante(centiemes)) Modifie();
        break;
    }
  }
  // The totals and the order wait for the end of the entry, as several rows may be filled one
  // after the other. The totals are worked out before the sort.
  if (!continuer || row >= liste->RowCount() - 1) {
    RecalculerCumulsFamille();
    RetrierSurCle(6);
  }
}

void TFichelisteMatiere::EditerMaximum(TOWKCustomList* liste, bool& continuer, TypeToucheDeValidation& touche,
                                       bool parJour) {
  if (liste->ModeInteraction == ModeListeCreation) {
    touche = tvRetour;
    return;
  }
  Integer ligne = 0;
  // The same dialog serves the daily and the weekly maximum; `parJour` picks its title, its row
  // drawing and its number of rows together.
  const bool valide = ServicesEditionListes.ChoisirLigne(
      TraduireCle(parJour ? "SupConstMhj3" : "SupConstMhh3"), 140,
      parJour ? TDessinColonne(DessinerLigneHeuresJour) : TDessinColonne(DessinerLigneHeuresSemaine),
      parJour ? NombreLignesHeuresJour() : NombreLignesHeuresSemaine(), ligne);
  if (!valide) {
    continuer = false;
    return;
  }
  // The dialog's rows are numbered from 1; row r + 1 stands for r.
  if (ligne < 1 || !TableMatieres()) return;
  // Row 1 means 0. Row 5 gives 4 for the day; for the week it gives 4 hours' worth of places, that
  // is 8 with 2 places per hour.
  const bool fait = parJour ? ModifierMHJMatiereCourante(ligne - 1)
                            : ModifierMHHMatiereCourante((ligne - 1) * NombrePlacesParHeure());
  if (fait) Modifie();
  RetrierSurCle(parJour ? 7 : 8);
}

void TFichelisteMatiere::EditerFamille(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                                       TypeToucheDeValidation& touche) {
  if (liste->ModeInteraction == ModeListeCreation) {
    touche = tvRetour;
    return;
  }
  // Set before the call, which receives `continuer` by reference and may set it to true.
  continuer = false;
  ServicesEditionListes.ChoisirFamilleCellule(liste, col, row, continuer);
  if (!continuer || row >= liste->RowCount() - 1) RetrierSurCle(4);
}

void TFichelisteMatiere::EditerProprietaire(TOWKCustomList* liste, bool& continuer, TypeToucheDeValidation& touche) {
  if (liste->ModeInteraction == ModeListeCreation) {
    touche = tvRetour;
    return;
  }
  continuer = false;
  if (EnConsultation()) return;
  // The dialog's answer decides whether entry goes on; the sort is left for the moment it stops.
  continuer = ServicesEditionListes.ChoisirProprietaire(liste);
  if (!continuer) RetrierSurCle(10);
}

// Makes the subject from the typed name and code, and returns false when there is no name or the
// creation was refused.
bool TFichelisteMatiere::CreerMatiereSaisie() {
  // Lowered before anything else, so that the end of the line does not try the same creation a
  // second time, even after a refusal.
  creationEnAttente_ = false;
  if (NomSaisi.empty()) return false;
  if (!CreerMatiereDeLaListe(CodeSaisi, NomSaisi)) {
    Refuser();
    return false;
  }
  // The typed values are cleared after a success; a refusal keeps them.
  CodeSaisi.clear();
  NomSaisi.clear();
  Modifie();
  return true;
}

void TFichelisteMatiere::Initialiser(bool) {
  // The columns are rebuilt for the present mode before the memorised selection is put back; the
  // argument plays no part.
  DefinirColonnes();
  AppliquerSelection(InfosListes[TypeListeMatieres].SelectionAffichee);
}

bool TFichelisteMatiere::DonneesPresentes() const { return TableMatieres() != nullptr; }

Integer TFichelisteMatiere::NombreElements() const { return DonneesPresentes() ? CompterMatieres(2) : 0; }

Integer TFichelisteMatiere::NombreElementsDuGenre() const { return DonneesPresentes() ? CompterMatieres(1) : 0; }

// Valid ranks run from 2 to the number of elements plus 1: with 3 subjects, 2, 3 and 4 give a
// subject, while 1 and 5 give 0.
Cardinal TFichelisteMatiere::ElementDeRang(Integer rang) const {
  if (!DonneesPresentes() || rang <= 1 || rang > NombreElements() + 1) return 0;
  return XiFicheALaPosition(TableMatieres(), Cardinal(rang), IndexListe);
}

// The reverse of ElementDeRang, with the same bounds: a subject placed outside the rows, such as
// one that is not listed, gives 0.
Integer TFichelisteMatiere::RangDElement(Cardinal element) const {
  if (!DonneesPresentes() || element == 0) return 0;
  const Integer rang = Integer(XiPositionDeFiche(TableMatieres(), element, IndexListe));
  return rang > 1 && rang <= NombreElements() + 1 ? rang : 0;
}

void TFichelisteMatiere::RendreCourant(Cardinal element) {
  // Element 0 leaves the current subject in place.
  if (element != 0 && DonneesPresentes()) LireMatiere(element);
}

// The flag goes with the two texts: left raised, it would announce a waiting name that no longer
// exists.
void TFichelisteMatiere::ViderSaisie() {
  CodeSaisi.clear();
  NomSaisi.clear();
  creationEnAttente_ = false;
}

bool TFichelisteMatiere::DroitSuppression() const { return DroitSupprimerMatiere(); }

std::string TFichelisteMatiere::CleDeCritere(Byte critere) const {
  const auto table = TableCleColonnes(CatalogueMatieres);
  // The number must be inside the catalogue's table and its entry must have a key; otherwise the
  // result is empty.
  return critere < table.size() && table[critere].Cle ? table[critere].Cle : std::string();
}

void TFichelisteMatiere::Trier() { TrierListeMatieres(Criteres[0], true, false); }

void TFichelisteMatiere::TrierSurCritere(Byte critere) {
  // Recorded first, because the sort below is called with 0 instead of the criterion.
  FixerCritereEcran(TypeListeTri::Matieres, critere);
  TrierListeMatieres(0, true, true);
}

std::string TFichelisteMatiere::Titre() const { return TraduireCle("SupConstMatières2"); }

bool TFichelisteMatiere::CreationPermise() const { return CreationMatierePermise(EnConsultation(), DroitCreerMatiere()); }

bool TFichelisteMatiere::ModificationPermise(Integer colonne, Integer ligne) const {
  if (!ListeMatieres) return false;
  // `colonne` counts from 0 and the displayed columns from 1, hence the + 1.
  const std::string cle = ListeMatieres->NomColonneAffichee(colonne + 1);
  if (!ColonneMatiereEditable(cle, EnConsultation(), DroitModifierMatiere())) return false;
  // This answer has an effect: when it is true the row's subject has become current, which is what
  // the entry routines then work on. An empty row or a failed read refuses the entry.
  const Cardinal m = ElementDeRang(RangDeLigne(ListeMatieres->Liste()->LigneDonnee(ligne)));
  return m != 0 && LireMatiere(m);
}
