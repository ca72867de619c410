/*
 * Shows the students in a list sorted on two keys under a two-level filter, and hands clicks,
 * entries, sorts and column changes to the shared student rules. Construire makes the controls and
 * wires the events, DefinirColonnes declares the columns, and ReconstruireListe rebuilds the row
 * table, sorts it and puts the selection back. The cell painters and several entries work on the
 * current student record, so the list has to move to a row through its access callbacks before
 * drawing it. Changes end in a refresh through InfosListes, and the free functions reach the shown
 * frame through one file-level pointer.
 */
#include "display/lists/ListeEleves.h"

#include <algorithm>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupEleve.h"
#include "data/resources/UniteTable.h"
#include "display/Composition.h"
#include "display/OngletsCourants.h"
#include "display/lists/FicheListe.h"
#include "viewmodel/lists/EditionListes.h"
#include "display/lists/ListeElevesImages.h"
#include "display/lists/SupColonControles.h"
#include "framework/Traduction.h"
#include "platform/Colors.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/lists/ColonnesEleves.h"
#include "viewmodel/lists/DomainesPresence.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/ListeElevesRegles.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

// The list number under which TrouverColonne and TitreColonne look these columns up; saved widths,
// positions and options hang on it.
constexpr Byte ListeCatalogueEleves = 12;
constexpr Integer HauteurTitre = 22;
// The combos start 6 pixels under the 22-pixel band and end at 49; HautListe, 22 + 21 + 12 = 55,
// leaves the same 6 pixels above the list.
constexpr Integer HautCombos = 28;
constexpr Integer HauteurCombos = 21;

// The title band, the filter's kind and resource, the list (placed on a
// resize).
const TDescriptionControle kListeEleves[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 460, .H = 400},
    {.Genre = kPanneauTitreSkin, .Nom = SansNom(Q_MEMBRE(TFicheListeEtudiants, PanelTitreEleves)), .L = 460,
     .H = HauteurTitre},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheListeEtudiants, ComboBoxGenreRessource)), .Y = HautCombos,
     .L = 113, .H = HauteurCombos},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheListeEtudiants, ComboBoxRessources)), .X = 120, .Y = HautCombos,
     .L = 321, .H = HauteurCombos},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheListeEtudiants, ListeEleves))}};

// The list's top, below the combos.
constexpr Integer HautListe = HauteurTitre + HauteurCombos + 12;

// The fixed description from which DefinirColonnes builds a column's callbacks. The key names the
// column in the list, in the catalogue and for NumeroColonneEtudiant, so the three must agree. The
// width is only a starting value, replaced when the catalogue knows the column. The hint may be
// empty but not null, since its first character is read.
struct TDefinitionColonne {
  const char* cle;
  Integer largeur;
  const char* aide;
  bool editee;
  bool creation;  // draws the creation line
  Byte presence;  // 0 not on the presence display, 1 on both, 2 there only
};

// The columns in the order they are added.
const TDefinitionColonne DefinitionsColonnes[] = {
    {"ColEleveNom", 90, Q_CLE_TRADUCTION("EcrListeEleveHintNomEleve"), true, true, 1},
    {"ColElevePrenom", 90, Q_CLE_TRADUCTION("EcrListeEleveHintPrenomEleve"), true, true, 1},
    {"ColEleveNaissance", 90, Q_CLE_TRADUCTION("EcrListeEleveDateDeNaissance"), true, true, 1},
    {"ColEleveSexe", 90, Q_CLE_TRADUCTION("EcrListeEleveSexeFM"), true, false, 1},
    {"ColEleveIdentifiant", 140, Q_CLE_TRADUCTION("SupConstHintListeIdentifiant"), false, false, 1},
    {"ColEleveClasse", 90, Q_CLE_TRADUCTION("EcrListeEleveClasse2"), true, false, 0},
    {"ColEleveTD", 90, Q_CLE_TRADUCTION("EcrListeEleveTD"), true, false, 0},
    {"ColEleveOption", 90, Q_CLE_TRADUCTION("EcrListeEleveOption"), true, false, 0},
    {"ColEleveMajeur", 90, Q_CLE_TRADUCTION("EcrListeEleveIndiqueMajeur"), false, false, 0},
    {"ColEleveNoNation", 90, Q_CLE_TRADUCTION("EcrListeEleveHintNumNationalEleve"), true, false, 0},
    {"ColEleveFamille", 92, "", true, false, 0},
    {"ColEleveGroupes", 90, Q_CLE_TRADUCTION("EcrListeEleveGroupe"), false, false, 0},
    {"ColEleveEmail", 150, Q_CLE_TRADUCTION("EcrListeEleveEMail"), true, false, 0},
    {"ColEleveNbJoursPresent", 42, Q_CLE_TRADUCTION("SupConstNombre_de_jours_de_présence6"), false, false, 1},
    {"ColEleveProprietaire", 50, Q_CLE_TRADUCTION("EcrListeEtudiantHintProprietaire"), true, false, 0},
    {"ColEleveVisible", 42, Q_CLE_TRADUCTION("EcrListeEleveHintColEleveVisible"), true, false, 0},
    {"ColElevePubliable", 42, Q_CLE_TRADUCTION("EcrProfesseurHintColProfPublie"), true, false, 0},
    {"ColElevePresents", 475, "", false, false, 2},
};

// Values other than Rouge and Blanc, including one added later, draw in black.
TColor Couleur(TCouleurTexteEleve c) {
  switch (c) {
    case TCouleurTexteEleve::Rouge: return clRed;
    case TCouleurTexteEleve::Blanc: return clWhite;
    default: return clBlack;
  }
}

bool Selectionnee(TListOWKDrawState etat) { return etat.Contains(gdSelected); }

// The frame made last, or null. The destructor clears it only if it still points to the dying
// frame, so an older frame destroyed late does not cut off its successor.
TFicheListeEtudiants* affichee = nullptr;

}  // namespace

// The callbacks capture nothing and read the frame pointer when called, so they may be installed
// before a frame exists and stay valid from one frame to the next. Without a frame the selection
// comes back empty and the other requests to the list do nothing.
void InstallerListeEtudiants() {
  ServicesListeEleves.LignesSelectionnees = [](std::vector<Cardinal>& lignes) {
    lignes.clear();
    if (affichee) affichee->LignesSelectionnees(lignes);
  };
  ServicesListeEleves.SelectionnerLignes = [](const std::vector<Cardinal>& lignes) {
    if (affichee) affichee->SelectionnerLignes(lignes);
  };
  ServicesEditionListesDonnees.TrierEtudiants = [] {
    if (affichee) affichee->Retrier();
  };
  // With no user settings loaded the answer is false, and the names go without their partition.
  ServicesListeEleves.PartitionDansNoms = [] {
    const TParametresUtilisateur* p = ParametresUtilisateur();
    return p && p->Valeurs().NommageClasses[0] != 0;
  };
}

void DesinstallerListeEtudiants() {
  ServicesListeEleves.LignesSelectionnees = nullptr;
  ServicesListeEleves.SelectionnerLignes = nullptr;
  ServicesEditionListesDonnees.TrierEtudiants = nullptr;
  ServicesListeEleves.PartitionDansNoms = nullptr;
}

// The display key is read once, here. Columns, titles and sort criteria all depend on
// PresenceMode, so it stays the same for the frame's whole life even if the current display
// changes.
TFicheListeEtudiants::TFicheListeEtudiants(TComponent* owner) : TQSSkinFrame(owner) {
  affichee = this;
  TypeListeCourante = TypeListeEtudiants;
  GenreListeCourante = 2;
  PresenceMode = CleAffichageCourant() == "PRESENCE";
}

// Hands the filter over to the next frame before the shared student data is emptied. The null
// tests cover a frame destroyed before Construire made its controls.
TFicheListeEtudiants::~TFicheListeEtudiants() {
  TypeListeCourante = 0;
  if (ComboBoxGenreRessource) {
    const Integer genre = ComboBoxGenreRessource->ItemIndex();
    // The kind is -1 while no filter is set (RestaurerFiltre); it is not stored, so the last real
    // choice between classes and groups is kept.
    if (genre == 0 || genre == 1) ParametresEleves.GenreFiltreEleves = Byte(genre);
  }
  if (ComboBoxRessources) FixerFiltreEleves(ComboBoxRessources->ItemIndex());
  if (affichee == this) affichee = nullptr;
  RessourcesFiltreEleves.clear();
  // The row table is shared with the free functions and goes away with the frame, which is why the
  // callbacks test it for null.
  TableLignesEleves.reset();
}

// The order matters: the controls must exist before they are set up, and the events are wired
// before the filter is filled, because a filled filter ends in a refresh through InfosListes. The
// list must therefore be registered there by then.
bool TFicheListeEtudiants::Construire() {
  controles_.Construire(kListeEleves);
  ListeEleves->SetDefaultRowHeight(19);
  // Two rows stay fixed: the titles, then the creation line or, in presence mode, the lower half
  // of the titles. PositionDeLigne takes them off again.
  ListeEleves->SetFixedRows(2);
  ListeEleves->SetFixedCols(0);
  ListeEleves->SetOWKOptions(TOWKOptions{AvecMultiSelec, AvecCreation, AvecSuppression, AvecModification});
  ColonnesRetaillablesEtDeplacables(ListeEleves);
  ListeEleves->SetFixedColor(TColor(15073278));
  ListeEleves->SetCreateColor(clWhite);
  ListeEleves->SetHintCursor(2);
  ListeEleves->SetShowOWKHint(true);
  ListeEleves->SetAvecBoutonCle(true);
  ListeEleves->SetNombreTris(2);
  ListeEleves->SetLibelleTri(1, TraduireCle("SupConstTri1"));
  ListeEleves->SetLibelleTri(2, TraduireCle("SupConstTri2"));
  ListeEleves->SetLibelleCreationCourt(TraduireCle("SupConstNouveau1"));
  ListeEleves->SetLibelleCreationLong(TraduireCle("EcrListeEtudiantCliquez"));
  ListeEleves->SetHintBoutonCle(TraduireCle("SupConstPersonnaliserLesColonnesDeLaListe"));
  ListeEleves->OnBoutonCleClick = [](TObject*) { ServicesDialoguesParametres.EditerColonnesListes(); };
  InstallerEvenements();

  ComboBoxGenreRessource->Items()->Add(TraduireCle("SupAffEleveClasses"));
  ComboBoxGenreRessource->Items()->Add(TraduireCle("SupConstGroupes1"));
  // Every stored kind other than 0 is shown as groups.
  ComboBoxGenreRessource->SetItemIndex(ParametresEleves.GenreFiltreEleves == 0 ? 0 : 1);
  ComboBoxGenreRessource->OnChange = [this](TObject*) { ComboBoxGenreRessourceChange(); };
  ComboBoxRessources->OnChange = [this](TObject*) { ComboBoxRessourcesChange(); };
  // Passing true keeps the stored filter entry; false would start again from the first one.
  RemplirFiltreRessources(true);
  return true;
}

void TFicheListeEtudiants::LignesSelectionnees(std::vector<Cardinal>& lignes) const {
  lignes.clear();
  if (!ListeEleves) return;
  // The list's selection holds data rows (from 1), the table's positions:
  // the title and creation rows are not counted.
  const Integer n = ListeEleves->NombreLignesSelectionnees();
  const bool multiple = ListeEleves->OWKOptions().Contains(AvecMultiSelec);
  for (Integer i = 1; i <= n && (multiple || i == 1); ++i) {
    // Answers below 1 are not data rows and are dropped before the conversion, so the caller gets
    // only usable positions.
    const Integer ligne = ListeEleves->LigneSelectionnee(i);
    if (ligne >= 1) lignes.push_back(Cardinal(ligne));
  }
}

void TFicheListeEtudiants::SelectionnerLignes(const std::vector<Cardinal>& lignes) {
  if (!ListeEleves) return;
  ListeEleves->ViderSelection();
  for (Cardinal l : lignes) ListeEleves->SelectionnerLigne(Integer(l));
  ListeEleves->Invalidate();
}

// Both flags are needed because the sort texts themselves may be out of date, not just the order.
// Nothing is done until the row table has been built.
void TFicheListeEtudiants::Retrier() {
  if (ListeEleves && TableLignesEleves) Trier(TriEtudiantsTexte1 | TriEtudiantsTexte2);
}

// Callbacks receive rows counted in two ways: grid rows, which include the fixed ones and go
// through PositionDeLigne, and data rows counted from 1, which are used as they are. Mixing them
// up reaches a student two rows off.
void TFicheListeEtudiants::InstallerEvenements() {
  // Makes the student of a grid row the current record; the answer is false when there is no table
  // or no such row.
  const auto aller = [this](TObject*, TListCoord c) {
    return TableLignesEleves != nullptr && AllerALigneEleve(PositionDeLigne(c.Y));
  };
  ListeEleves->SurAccederAuPremier = aller;
  ListeEleves->SurAvancer = aller;
  // Saving and restoring work on a stack, so each push needs its pop, or a later restore would
  // bring back the wrong student.
  ListeEleves->SurSauverPointeurs = [](TObject*) { EmpilerPositionEleve(); };
  ListeEleves->SurRestaurerPointeurs = [](TObject*) { DepilerPositionEleve(); };
  ListeEleves->SurAfficherInfos = [this](TObject*) { ActualiserTitre(); };
  // The student in entry first follows the selection, then gives way to a blank one in creation
  // mode; the reverse order would fill the new student with the old one's data.
  ListeEleves->SurSelection = [this](TObject*) {
    ActualiserEleveEnSaisie(true);
    // The creation line empties the selection before each new student: he
    // takes nothing of the student made current then.
    if (ListeEleves->Liste()->ModeInteraction == ModeListeCreation) NouvelEleveEnSaisie();
  };
  // The right is checked again at the moment of deletion, since the list's option only reflects
  // what it was when the columns were defined.
  ListeEleves->SurSuppression = [](TObject*) {
    if (!SuppressionElevesAutorisee()) return;
    SupprimerElevesSelectionnes();
  };
  ListeEleves->SurAccederInfoFantome = [](TObject*, Integer, Integer) { return NomPremierEleveSelectionne(); };
  ListeEleves->SurParseur = [this](TObject*, const std::string& texte) {
    // The list wants a data row, whatever its fixed rows.
    const Cardinal position = LigneEleveParNom(texte);
    // A name that matches nobody gives position 0, which is passed on as -1.
    return position == 0 ? Integer(-1) : Integer(position);
  };
  ListeEleves->SurAccederHint = [this](TObject*, Cardinal col, Cardinal row, std::string& nom, Integer&) {
    // The hint counts columns and data rows from 1.
    nom = CleColonne(Integer(col) - 1);
    std::string texte;
    {
      // The guard lives only in this block: reading the hovered row's text moves the students
      // table, and the current student has to be back before anything else uses it.
      TGardePosition garde(Eleves());
      if (AllerALigneEleve(row)) texte = TexteSurvolEleve(NumeroColonneEtudiant(nom));
    }
    const Integer largeur = ListeEleves->LargeurColonneParNom(nom);
    // The hint appears only for text the cell cuts off. In a 90-pixel column 86 pixels are usable,
    // so a text 86 wide gives no hint and one 87 wide does.
    if (largeur - 4 >= ListeEleves->Canevas()->TextWidth(texte)) texte.clear();
    return texte;
  };
  // The answer is an offset from the cell just left, not a cell. On the creation line Enter gives
  // (1, 0), the next column, and other keys give (0, 0). On a student's row the column stays and
  // only the row may change, as DecalageLigneApresSaisie decides.
  ListeEleves->SurContinuerEdition = [this](TObject*, TListCoord cellule, TypeToucheDeValidation touche,
                                            TListCoord& suivant) {
    if (ListeEleves->Liste()->EstLigneCreation(cellule.Y)) {
      suivant = TListCoord(touche == tvRetour ? 1 : 0, 0);
      return;
    }
    const Byte colonne = NumeroColonneEtudiant(CleColonne(cellule.X));
    suivant = TListCoord(0, DecalageLigneApresSaisie(colonne, PositionDeLigne(cellule.Y)));
  };
  // A line left before its date makes the student typed (TerminerCreationEleve).
  ListeEleves->SurTerminerCreation = [](TObject*) {
    const TResultatSaisie r = TerminerCreationEleve();
    if (r.Actualiser) InfosListes[TypeListeCourante].Liste->Actualiser(r.Fiche);
    return true;
  };
  // An entry may have changed a sorted value, so both keys are computed again and the rows
  // reordered before the student in entry is refreshed.
  ListeEleves->SurTerminerEdition = [this](TObject*) {
    Trier(TriEtudiantsTexte1 | TriEtudiantsTexte2);
    ActualiserEleveEnSaisie(true);
  };
  ListeEleves->SurRequeteCreation = [](TObject*, TListCoord) { return CreationEleveAutorisee(); };
  ListeEleves->SurRequeteModification = [this](TObject*, TListCoord c) {
    return ModificationColonneEleveAutorisee(NumeroColonneEtudiant(CleColonne(c.X)));
  };
  // The set holds the sort levels that changed, and only their texts are computed again: a change
  // of the second column alone gives TriEtudiantsTexte2.
  ListeEleves->SurTrierColonnes = [this](TObject*, TypeTrisChanges tris) {
    Byte aFaire = 0;
    if (tris.Contains(1)) aFaire |= TriEtudiantsTexte1;
    if (tris.Contains(2)) aFaire |= TriEtudiantsTexte2;
    Trier(aFaire);
  };
  // Moving one column shifts its neighbours too, so the positions of all displayed columns are
  // stored, not just that of the moved one. A column without a display position keeps its stored
  // one.
  ListeEleves->OnColumnMoved = [this](TObject*, Integer, Integer) {
    for (Integer n = 1; n <= ListeEleves->NombreColonnes(); ++n) {
      const std::string cle = ListeEleves->NomColonne(n);
      const Integer position = ListeEleves->PositionAffichageColonne(n);
      if (position > 0) MemoriserPositionColonneEleve(cle, Cardinal(position));
    }
  };
  // The presence editors sit at the old cell positions, so they are detached first; DessinerDonnee
  // places them again when the cells are painted. The width is stored under the current width
  // index, which keeps one width per display size.
  ListeEleves->SurTailleColonneChangee = [this](TObject*, Integer numero) {
    DetacherEditeursPresence();
    MemoriserLargeurColonneEleve(ListeEleves->NomColonne(numero), indiceLargeur_, ListeEleves->LargeurColonne(numero));
  };
}

// --- IAffichageListe ------------------------------------------------------------------------

void TFicheListeEtudiants::Initialiser(bool) {
  // The columns come first, since defining them removes and adds them all and sorts the rows; the
  // selection is then set on the result.
  DefinirColonnes();
  AppliquerSelection(InfosListes[TypeListeEtudiants].Selection);
}

void TFicheListeEtudiants::AppliquerColonnes(bool sansCatalogue) { AppliquerColonnesEleves(sansCatalogue); }

Byte TFicheListeEtudiants::TypeListe() const { return TypeListeEtudiants; }

void TFicheListeEtudiants::Positionner(const TypeTailleAffichage& taille, TRect& rectangle) {
  // An index of 7 or more is held at 6. It later picks the column width to read from the catalogue
  // and the one to store.
  indiceLargeur_ = taille.IndiceLargeur < 7 ? taille.IndiceLargeur : 6;
  SetBoundsRect(rectangle);
  // The frame takes the rectangle's size as it is (it has no constraint):
  // the title band across it, the list below the combos.
  PanelTitreEleves->SetBounds(0, 0, Width(), HauteurTitre);
  // A frame lower than 55 pixels gives the list a height of zero instead of a negative one.
  ListeEleves->SetBounds(0, HautListe, Width(), std::max<Integer>(0, Height() - HautListe));
  const Integer largeur = rectangle.Right - rectangle.Left;
  // Only a combo sticking out is narrowed: starting at 120 and 321 wide it ends at 441, so a frame
  // of 400 cuts it to 280. At 120 or less there is no room left for it, and its width is not
  // touched.
  if (ComboBoxRessources->Left() + ComboBoxRessources->Width() > largeur && largeur > ComboBoxRessources->Left())
    ComboBoxRessources->SetWidth(largeur - ComboBoxRessources->Left());
}

void TFicheListeEtudiants::LireSelection(TypeTableIndices& selection) { LireSelectionEleves(selection); }

void TFicheListeEtudiants::AppliquerSelection(const TypeTableIndices& selection) {
  AppliquerSelectionEleves(selection);
}

// The combos are brought into line with the stored filter before the rows are rebuilt.
void TFicheListeEtudiants::Actualiser(bool valeur) {
  RestaurerFiltre();
  ReconstruireListe(valeur);
}

// --- filter -----------------------------------------------------------------------------------

void TFicheListeEtudiants::RemplirFiltreRessources(bool garder) {
  ComboBoxRessources->Vider();
  // A kind of -1, shown when no filter is set, is read as classes.
  const Integer genre = ComboBoxGenreRessource->ItemIndex() == 1 ? 1 : 0;
  for (const std::string& entree : EntreesFiltreEleves(Byte(genre))) ComboBoxRessources->Items()->Add(entree);
  // With no entry to choose, the stored filter and the rows are left as they are.
  if (ComboBoxRessources->Items()->Count() == 0) return;
  // An entry kept from another base's settings falls back to none.
  if (garder) RessourceDuFiltreEleves();
  ComboBoxRessources->SetItemIndex(garder ? FiltreEleves() : 0);
  // Called directly, so that the filter and the list follow the new index whether or not setting
  // it raises OnChange.
  ComboBoxRessourcesChange();
}

// An entry index of the old kind means nothing in the new one, so the choice restarts at entry 0.
// The combo is enabled last because the refresh during the fill can pass through RestaurerFiltre,
// which disables it when no filter is set.
void TFicheListeEtudiants::ComboBoxGenreRessourceChange() {
  RemplirFiltreRessources(false);
  ComboBoxRessources->SetEnabled(true);
}

// The index is stored before the filter is applied and the list refreshed, as the refresh reads
// the stored filter back into the combos.
void TFicheListeEtudiants::ComboBoxRessourcesChange() {
  FixerFiltreEleves(ComboBoxRessources->ItemIndex());
  AppliquerFiltre();
  InfosListes[TypeListeEtudiants].Liste->Actualiser(true);
}

void TFicheListeEtudiants::AppliquerFiltre() {
  // No chosen entry means there is nothing to apply.
  if (ComboBoxRessources->ItemIndex() < 0) return;
  AppliquerFiltreEleves();
}

void TFicheListeEtudiants::RestaurerFiltre() {
  RessourceDuFiltreEleves();
  ComboBoxRessources->SetItemIndex(FiltreEleves());
  // Without a filter the kind is blank and the resource combo disabled; choosing a kind enables it
  // again (ComboBoxGenreRessourceChange).
  if (FiltreEleves() == FiltreAucun) {
    ComboBoxGenreRessource->SetItemIndex(-1);
    ComboBoxRessources->SetEnabled(false);
  }
}

void TFicheListeEtudiants::ActualiserTitre() {
  ListeEleves->LibelleExtraction()->SetCaption(TexteExtractionEleves());
  PanelTitreEleves->SetText(PresenceMode ? TraduireCle("SupConstSemaines_de_présence4") : TitreListeEleves());
  // This runs at each refresh, so the button is added only while none is held; otherwise buttons
  // would pile up.
  if (!ReductionListesDemandee()) RetirerBoutonReductionListe(ListeEleves, boutonReduction_);
  else if (!boutonReduction_) boutonReduction_ = AjouterBoutonReductionListe(ListeEleves);
}

// --- rows -------------------------------------------------------------------------------------

Cardinal TFicheListeEtudiants::PositionDeLigne(Integer row) const {
  // With two fixed rows, grid row 2 gives position 1 and row 5 gives 4. Rows 0 and 1 give 0, which
  // means no student.
  const Integer p = row - ListeEleves->FixedRows() + 1;
  return p > 0 ? Cardinal(p) : 0;
}

// Cell callbacks count displayed columns from 0 and the list from 1, so column 0 asks for
// displayed column 1. That is then turned into the column's own number, because the user may have
// moved or hidden columns.
std::string TFicheListeEtudiants::CleColonne(Integer col) const {
  if (col < 0) return {};
  return ListeEleves->NomColonne(ListeEleves->NumeroColonneAffichee(col + 1));
}

// The flags are added to those already waiting, so an earlier request to compute a key again is
// not lost. The criteria come from the list's two sort columns, and their meaning may differ in
// presence mode.
void TFicheListeEtudiants::Trier(Byte aFaire) {
  TriEtudiants.AFaire |= aFaire;
  const Byte c1 = CritereColonneEleves(NumeroColonneEtudiant(ListeEleves->NomColonneTri(1)), PresenceMode);
  const Byte c2 = CritereColonneEleves(NumeroColonneEtudiant(ListeEleves->NomColonneTri(2)), PresenceMode);
  // A criterion of 0 means the sort column gives none; the current one is then kept for that
  // level.
  TrierListeEtudiants(c1 ? c1 : TriEtudiants.Courant[0], c2 ? c2 : TriEtudiants.Courant[1]);
  ListeEleves->Invalidate();
}

// The selection is read before the rows are rebuilt and applied after the sort, because a
// student's row can change in between. The row count and the title follow, once the table is
// final. With no base open nothing is touched.
void TFicheListeEtudiants::ReconstruireListe(bool rafraichir) {
  if (!BaseElevesOuverte()) return;
  TEnsembleNumeros gardee;
  if (ConserverSelectionListe) LireSelectionEleves(gardee);
  // The editors belong to rows about to disappear.
  DetacherEditeursPresence();
  ConstruireLignesEleves(true);
  Trier(TriEtudiantsTexte1 | TriEtudiantsTexte2);
  // When the selection is not to be kept, the one recorded for display in InfosListes is applied
  // instead.
  AppliquerSelectionEleves(ConserverSelectionListe ? gardee : InfosListes[TypeListeEtudiants].SelectionAffichee);
  ListeEleves->ActualiserNombreLignes(Integer(TableLignesEleves->Nombre()), 2, 0);
  ActualiserTitre();
  ActualiserEleveEnSaisie(rafraichir);
}

// --- columns ----------------------------------------------------------------------------------

void TFicheListeEtudiants::DefinirColonnes() {
  // A working copy: the rights and the mode change it along the way, and it takes effect only when
  // set back near the end.
  TOWKOptions options = ListeEleves->OWKOptions();
  if (!SuppressionElevesAutorisee()) options.Exclude(AvecSuppression);
  else options.Include(AvecSuppression);
  // Starting from no columns lets this run again without doubling them.
  ListeEleves->SupprimerColonnes();
  for (const TDefinitionColonne& d : DefinitionsColonnes) {
    // In presence mode ColEleveClasse (0) is skipped; outside it ColElevePresents (2) is. Columns
    // marked 1 are in both.
    if (PresenceMode ? d.presence == 0 : d.presence == 2) continue;
    const std::string cle = d.cle;
    TDessinColonne entete = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& r) {
      DessinerTitre(l, col, row, r);
    };
    // Stays empty for a column that draws nothing on the creation line.
    TDessinColonne creation;
    if (d.creation)
      creation = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState, TRect& r) {
        DessinerCreation(l, col, row, r);
      };
    TDessinColonne donnee = [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState e, TRect& r) {
      DessinerDonnee(l, col, row, Selectionnee(e), r);
    };
    // Stays empty for a column without in-place entry, such as ColEleveIdentifiant.
    TEditionColonne edition;
    if (d.editee)
      edition = [this](TOWKCustomList* l, Integer col, Integer row, bool& continuer,
                       TypeToucheDeValidation& touche) { Editer(l, col, row, continuer, touche); };
    // An empty hint is not a translation key and stays empty, as for ColEleveFamille.
    std::string aide = *d.aide ? TraduireCle(d.aide) : std::string();
    // This hint is a shared text with a place for the kind of person, filled here with the word
    // for student.
    if (cle == "ColEleveIdentifiant") aide = TraduireCleFormat(d.aide, {TraduireCle("SupConstEtudiant")});
    ListeEleves->AjouterColonne(cle, d.largeur, entete, creation, donnee, edition, aide);
  }
  // The presence display only reads the list: no cell entry and no creation line.
  if (PresenceMode) {
    ListeEleves->SetEditable(false);
    options.Exclude(AvecCreation);
  } else {
    options.Include(AvecCreation);
    // The grid needs at least as many rows as the two that are about to be fixed.
    if (ListeEleves->RowCount() < 2) ListeEleves->SetRowCount(2);
  }
  ListeEleves->SetOWKOptions(options);
  ListeEleves->SetFixedRows(2);
  ListeEleves->SetNombreTris(2);
  AppliquerColonnesEleves(false);
  ListeEleves->SetHintCursor(2);
}

// Applies the stored layout, then restores the sort columns and sorts. The list is hidden
// meanwhile, so the intermediate states do not show. Without the catalogue, widths, order and
// visibility stay as they are, but the sort is still redone.
void TFicheListeEtudiants::AppliquerColonnesEleves(bool sansCatalogue) {
  ListeEleves->SetVisible(false);
  if (!sansCatalogue && TableColonnes) {
    for (Integer n = 1; n <= ListeEleves->NombreColonnes(); ++n) {
      const std::string cle = ListeEleves->NomColonne(n);
      // A successful search leaves TableColonnes on the column's record, which the lines below
      // read. A column not found keeps its defined settings.
      if (!TrouverColonne(ListeCatalogueEleves, cle)) continue;
      const Byte options = TableColonnes->Options;
      ListeEleves->SetLargeurColonne(n, TableColonnes->Largeurs[indiceLargeur_]);
      // A stored position of 0 means none was chosen, and the column stays where it is.
      if (TableColonnes->Position > 0) ListeEleves->DeplacerColonne(cle, Integer(TableColonnes->Position));
      ListeEleves->SetColonneAffichable(cle, (options & OptionColonneDisponible) != 0);
      ListeEleves->SetColonneAffichee(cle, (options & OptionColonneAffichee) != 0);
      ListeEleves->SetColonneEditable(cle, (options & OptionColonneEditable) != 0);
    }
  }
  // Works the other way round from Trier: from a stored criterion back to a column. Only displayed
  // columns qualify, so a sort on a hidden one falls back to the name for the first key and the
  // first name for the second.
  const auto cleTri = [this](Byte critere, const char* parDefaut) {
    for (Integer n = 1; n <= ListeEleves->NombreColonnes(); ++n) {
      const std::string cle = ListeEleves->NomColonne(n);
      if (NumeroColonneEtudiant(cle) == critere && ListeEleves->ColonneAffichee(cle)) return cle;
    }
    return std::string(parDefaut);
  };
  ListeEleves->SetColonneTri(1, cleTri(TriEtudiants.Courant[0], "ColEleveNom"));
  ListeEleves->SetColonneTri(2, cleTri(TriEtudiants.Courant[1], "ColElevePrenom"));
  // Must follow the two lines above, since Trier reads its criteria from the sort columns they
  // set.
  Trier(TriEtudiantsTexte1 | TriEtudiantsTexte2);
  // Set last, these two widths win over both the definitions and the catalogue. ColEleveNoNation
  // is not added in presence mode, hence the test on its number.
  for (const char* cle : {"ColEleveNaissance", "ColEleveNoNation"}) {
    const Integer n = ListeEleves->NumeroColonne(cle);
    if (n > 0) ListeEleves->SetLargeurColonne(n, std::string(cle) == "ColEleveNaissance" ? 65 : 100);
  }
  ListeEleves->SetVisible(true);
}

// --- painting ---------------------------------------------------------------------------------

void TFicheListeEtudiants::DessinerImage(TCanvas* canvas, const TRect& rect, const std::string& nom) {
  // The background is filled even when there is no picture, so a cell that lost its image does not
  // keep the old one.
  canvas->FillRect(rect);
  if (nom.empty()) return;
  TGraphic* image = ImageListeEleves(nom);
  if (!image) return;
  // Centred both ways: a picture 16 wide in a cell of 42 starts 13 pixels from the left.
  canvas->Draw(rect.Left + (rect.Width() - image->Width()) / 2, rect.Top + (rect.Height() - image->Height()) / 2,
               image);
}

// Called for each of the two fixed rows. In presence mode the weeks column has its title above and
// the week header below, while the other columns show one title across both rows.
void TFicheListeEtudiants::DessinerTitre(TOWKCustomList* liste, Integer col, Integer row, TRect& rect) {
  TCanvas* canvas = liste->Canvas();
  const std::string cle = CleColonne(col);
  if (cle == "ColEleveVisible") {
    if (row == 0) DessinerImage(canvas, rect, "Oeil");
    return;
  }
  TRect r = rect;
  if (PresenceMode && cle == "ColElevePresents" && row == 1) {
    PlacerEnTetePresence(rect, liste);
    return;
  }
  // Row 0 has already drawn this title over both rows; drawing again here would paint over its
  // lower half.
  if (PresenceMode && cle != "ColElevePresents" && row != 0) return;
  if (PresenceMode && cle != "ColElevePresents") r.Bottom = r.Top + liste->HauteurLigne(0) + liste->HauteurLigne(1);
  std::string titre;
  TitreColonne(canvas, TRect{r.Left, r.Top, r.Right - 10, r.Bottom}, ListeCatalogueEleves, cle, titre);
  canvas->Font()->SetStyle(TFontStyles{fsBold});
  DessinerTexteCentre(canvas, r, titre, liste->Enabled());
}

void TFicheListeEtudiants::DessinerDonnee(TOWKCustomList* liste, Integer col, Integer row, bool selectionnee,
                                          TRect& rect) {
  const std::string cle = CleColonne(col);
  const Byte colonne = NumeroColonneEtudiant(cle);
  // The weeks are not drawn as text: an editor is placed over the cell for the current student,
  // with the row counted as in PositionDeLigne.
  if (colonne == ColElevePresents) {
    PlacerEditeurPresenceEleve(rect, row - liste->FixedRows() + 1, EleveCourantListe(), liste,
                               [](Integer semaine) { return LibelleSemaine(semaine); });
    return;
  }
  DessinerCelluleEleve(liste, colonne, selectionnee, rect);
}

// Reads the current record and no frame state, which is what lets other lists call it; they must
// make the right student current first.
void TFicheListeEtudiants::DessinerCelluleEleve(TOWKCustomList* liste, Byte colonne, bool selectionnee,
                                                const TRect& rect, bool nomComplet) {
  TCanvas* canvas = liste->Canvas();
  TEtatCelluleEleve etat;
  etat.Selectionnee = selectionnee;
  etat.AffichageListeEleves = CleAffichageCourant() == "LISTEELEVES";
  etat.Consultation = EnConsultation();
  const TCelluleEleve c =
      nomComplet && colonne == ColEleveNom ? ContenuNomCompletEleve(etat) : ContenuCelluleEleve(colonne, etat);
  // Otherwise the brush keeps the colour the list gave it.
  if (c.CouleurLignes) canvas->Brush()->SetColor(CouleurLignesListe(liste));
  // The publication column goes this way even without a picture, which leaves an empty, filled
  // cell instead of text.
  if (!c.Image.empty() || colonne == ColElevePubliable) {
    DessinerImage(canvas, rect, c.Image);
    return;
  }
  // Colour and style are set for each text cell because the canvas is shared; without this,
  // italics would carry over to the next cell.
  canvas->Font()->SetColor(Couleur(c.Couleur));
  canvas->Font()->SetStyle(c.Italique ? TFontStyles{fsItalic} : TFontStyles{});
  DessinerTexteCellule(canvas, rect, c.Marge, (c.ADroite ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE, c.Texte,
                       2);
}

void TFicheListeEtudiants::DessinerCreation(TOWKCustomList* liste, Integer col, Integer, TRect& rect) {
  TCanvas* canvas = liste->Canvas();
  // The text depends on whether an entry is under way as well as on the column.
  const TLigneCreationEleve l = ContenuCreationEleve(NumeroColonneEtudiant(CleColonne(col)),
                                                     liste->EditionEnCours);
  if (l.Invite) {
    canvas->Font()->SetColor(clNavy);
    canvas->Font()->SetStyle(TFontStyles{fsBold});
    canvas->Font()->SetSize(8);
  }
  DessinerTexteCellule(canvas, rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, l.Texte, 2);
}

// --- entries ----------------------------------------------------------------------------------

void TFicheListeEtudiants::Editer(TOWKCustomList* liste, Integer col, Integer row, bool& continuer,
                                  TypeToucheDeValidation& touche) {
  // These values mean stop, so every early return below ends the entry without moving on or
  // refreshing.
  continuer = false;
  touche = tvAucune;
  const Byte colonne = NumeroColonneEtudiant(CleColonne(col));
  const bool creation = liste->EstLigneCreation(row);
  // 0 stands for the student being created. On an ordinary row it means no student is there, and
  // the next line gives up.
  const Cardinal eleve = creation ? 0 : (TableLignesEleves ? TableLignesEleves->EleveALaPosition(PositionDeLigne(row)) : 0);
  if (!creation && eleve == 0) return;
  // The key that ended the entry tells the list where the line goes on.
  const auto saisir = [&](Integer longueur, std::string& texte) {
    // Runs the cell editor and returns true only if it accepted the text and the entry flags also
    // report success; on false the callers leave the record alone.
    const bool ok = EditerCelluleListe(liste, edtText, col, row, longueur, true, false, ValiderSurTabulationOuRetour,
                                       touche, texte);
    return ok && SaisieReussie(DrapeauxSaisie);
  };
  TResultatSaisie r;
  std::string texte = TexteInitialSaisieEleve(colonne, eleve);
  switch (colonne) {
    case ColEleveNom:
      if (!saisir(25, texte)) return;
      r = SaisirNomEleve(eleve, texte);
      break;
    case ColElevePrenom:
      if (!saisir(25, texte)) return;
      r = SaisirPrenomEleve(eleve, texte);
      break;
    case ColEleveNaissance:
      if (!saisir(10, texte)) return;
      r = SaisirDateEleveTexte(eleve, texte);
      break;
    case ColEleveSexe:
      // For an existing student the entry simply switches the value, with no editor. The creation
      // line asks for one letter, starting from M, and gives it to the current student because the
      // number is 0 there.
      if (!creation) {
        r = BasculerSexeEleve(eleve);
        break;
      }
      texte = "M";
      if (!saisir(1, texte)) return;
      r = SaisirSexeEleve(EleveCourantListe(), texte);
      break;
    case ColEleveClasse:
    case ColEleveTD:
    case ColEleveOption:
      // The parts are changed in ModifierPartiesEleve, which gives no result here, so the refresh
      // is requested by hand. A student still being created cannot go through it.
      if (creation) return;
      ModifierPartiesEleve(eleve);
      r.Actualiser = true;
      r.Fiche = true;
      break;
    case ColEleveEmail:
      // On the creation line the first test already returns, so no editor opens there.
      if (creation || !saisir(61, texte)) return;
      r = SaisirEmailEleve(eleve, texte);
      break;
    case ColEleveNoNation:
      if (creation || !saisir(13, texte)) return;
      r = SaisirNumeroNationalEleve(eleve, texte);
      break;
    case ColEleveVisible:
      if (creation) return;
      r = BasculerVisibiliteEleve(eleve);
      break;
    case ColElevePubliable:
      if (creation) return;
      r = BasculerPubliableEleve(eleve);
      break;
    // The remaining columns have no entry of their own and leave everything unchanged.
    default: return;
  }
  // An entry left by cancelling or by leaving the field stops there.
  continuer = r.Continuer && !(DrapeauxSaisie & (DS_Annule | DS_Sortie));
  // Comes last because a refresh may rebuild and reorder the rows, after which this row number
  // could belong to another student.
  if (r.Actualiser) InfosListes[TypeListeCourante].Liste->Actualiser(r.Fiche);
}
