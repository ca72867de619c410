/*
 * Fills a tab with the students of the current selection. AttacherListeElevesSelection creates the
 * frame, lends its panel to the tab and calls Remplir, which rebuilds lignes_;
 * DetacherListeElevesSelection takes the panel back and leaves the frame to a deferred release.
 * Sort changes and the installed hooks also come back through Remplir. Painting, type-ahead and
 * selection translate between grid rows, which include the title row, and record numbers through
 * lignes_. Reading a student moves the shared position of Eleves(), so the painting, the hint and
 * the type-ahead hold a TGardePosition, while ChoisirEleveCourant moves it on purpose.
 */
#include "display/lists/ListeElevesSelection.h"

#include <algorithm>
#include <iterator>

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupParametres.h"
#include "data/resources/UniteTable.h"
#include "display/Composition.h"
#include "viewmodel/lists/ElevesSelection.h"
#include "display/lists/FicheListeRessource.h"
#include "display/lists/ListeElevesImages.h"
#include "display/lists/MenuFamilles.h"
#include "display/lists/SupColonControles.h"
#include "framework/Traduction.h"
#include "grid/FicheAffichageGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "grid/GrilleZoomAvecLabel.h"
#include "platform/Collation.h"
#include "platform/Colors.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/FichesGerees.h"
#include "ui/controls/GraphPan.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/DispositionFormulaire.h"
#include "ui/skin/EcrTaill.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/ColonnesEleves.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/lists/SupColon.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

constexpr Byte ListeCatalogueEleves = 12;

// The frame's size, its panel (moved into the tab it is attached to) and
// the list filling it.
const TDescriptionControle kListeElevesSelection[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 460, .H = 400},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheListeElevesSelection, PanelElevesSelection)), .Aligne = alClient},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheListeElevesSelection, ListeElevesSelection)),
     .Parent = "PanelElevesSelection", .Aligne = alClient}};

// A column's key, shared with the catalogue, its starting width and the translation key of its
// hint; an empty `aide` means no hint.
struct TColonneSelection {
  const char* cle;
  Integer largeur;
  const char* aide;
};
// The widths are starting values: AppliquerCatalogue sets the catalogue's width on each key it
// finds there and may move the column.
const TColonneSelection Colonnes[] = {
    {"ColEleveNom", 90, Q_CLE_TRADUCTION("EcrListeEleveHintNomEleve")},
    {"ColElevePrenom", 90, Q_CLE_TRADUCTION("EcrListeEleveHintPrenomEleve")},
    {"ColEleveNaissance", 90, Q_CLE_TRADUCTION("EcrListeEleveDateDeNaissance")},
    {"ColEleveSexe", 90, Q_CLE_TRADUCTION("EcrListeEleveSexeFM")},
    {"ColEleveClasse", 90, Q_CLE_TRADUCTION("EcrListeEleveClasse")},
    {"ColEleveMajeur", 90, Q_CLE_TRADUCTION("EcrListeEleveIndiqueMajeur")},
    {"ColEleveNoNation", 90, Q_CLE_TRADUCTION("EcrListeEleveHintNumNationalEleve")},
    {"ColEleveFamille", 92, ""},
    {"ColEleveGroupes", 90, Q_CLE_TRADUCTION("EcrListeEleveGroupe")},
    {"ColEleveEmail", 150, Q_CLE_TRADUCTION("EcrListeEleveEMail")},
    {"ColEleveProprietaire", 50, ""},
    {"ColEleveVisible", 42, Q_CLE_TRADUCTION("EcrListeEleveHintColEleveVisible")},
};

// At most one frame is attached. The pointer is cleared by the detaching or by the frame's
// destructor, whichever comes first.
TFicheListeElevesSelection* FicheAttachee = nullptr;
// The frame last detached, until it is freed at the next idle pass.
TComponentRef FicheDetachee;


TColor Couleur(TCouleurTexteEleve c) {
  switch (c) {
    case TCouleurTexteEleve::Rouge: return clRed;
    case TCouleurTexteEleve::Blanc: return clWhite;
    default: return clBlack;
  }
}

// The cell is filled before anything else, so an empty name or a missing picture leaves it blank.
// The picture is centred: 16 pixels wide in a 42 pixel cell, it starts 13 pixels from the left.
void DessinerImage(TCanvas* canvas, const TRect& rect, const std::string& nom) {
  canvas->FillRect(rect);
  if (nom.empty()) return;
  TGraphic* image = ImageListeEleves(nom);
  if (!image) return;
  canvas->Draw(rect.Left + (rect.Width() - image->Width()) / 2, rect.Top + (rect.Height() - image->Height()) / 2,
               image);
}

}  // namespace

bool OngletElevesSelectionDeploye = false;

TFicheListeElevesSelection::TFicheListeElevesSelection(TComponent* owner) : TQSSkinFrame(owner) {}

TFicheListeElevesSelection::~TFicheListeElevesSelection() {
  // A frame freed after its detaching is no longer the attached one and must leave the pointer
  // alone.
  if (FicheAttachee == this) FicheAttachee = nullptr;
}

bool TFicheListeElevesSelection::Construire() {
  TControlesNommes controles(this);
  controles.Construire(kListeElevesSelection);
  ListeElevesSelection->SetDefaultRowHeight(19);
  ListeElevesSelection->SetFixedRows(1);
  ListeElevesSelection->SetFixedCols(0);
  ListeElevesSelection->SetOWKOptions(TOWKOptions{AvecMultiSelec});
  ListeElevesSelection->SetHintCursor(2);
  ListeElevesSelection->SetShowOWKHint(true);
  ListeElevesSelection->SetNombreTris(2);
  ListeElevesSelection->SetLibelleTri(1, TraduireCle("SupConstTri1"));
  ListeElevesSelection->SetLibelleTri(2, TraduireCle("SupConstTri2"));
  ListeElevesSelection->SurSelection = [this](TObject*) { ChoisirEleveCourant(); };
  ListeElevesSelection->SurAfficherInfos = [this](TObject*) { AfficherInfos(); };
  // The text is for the first student of the set LireSelection builds, whatever cell the grid
  // passes. The name is read from the current record, so the returned string is built before the
  // guard gives the position back.
  ListeElevesSelection->SurAccederInfoFantome = [this](TObject*, Integer, Integer) {
    TEnsembleNumeros choisis;
    LireSelection(choisis);
    if (choisis.NombreElements == 0) return std::string();
    TGardePosition garde(UniteEleves);
    return XiLire(Eleves(), choisis.Elements[0]) ? NomPrenomCompletEleve() : std::string();
  };
  ListeElevesSelection->SurTrierColonnes = [this](TObject*, TypeTrisChanges tris) {
    TrierColonnes(tris.Contains(1), tris.Contains(2));
  };
  // Turning the order needs the same work as moving a cursor: the rows are rebuilt for the sort
  // ranks concerned.
  ListeElevesSelection->SurInverserTri = ListeElevesSelection->SurTrierColonnes;
  ListeElevesSelection->SurParseur = [this](TObject*, const std::string& texte) { return LigneParNom(texte); };
  // The family column's title hosts the families button.
  PanelBtnFamille = CreerPanneauBoutonFamille(PanelElevesSelection, BtnFamille, [this] { BtnFamilleClick(); });
  MenuFamilles = new TQSPopupMenu(this);
  ListeElevesSelection->OnMouseUp = [this](TObject*, TMouseButton bouton, TShiftState, Integer x, Integer y) {
    ListeMouseUp(bouton, x, y);
  };
  // The family button is a control laid over the title, not part of the cell. It is hidden before
  // the grid scrolls so that it does not stay behind over another column; DessinerTitreFamille
  // deals with it again when the title is painted.
  ListeElevesSelection->OnPreTopLeftChanged = [this](TObject*, const TListCoord&, const TListCoord&) {
    PanelBtnFamille->SetVisible(false);
  };
  // Last, because the columns are added to the list created from the table above.
  CreerColonnes();
  return true;
}

// Runs from Construire and again from Initialiser(bool), hence the removal of the existing columns
// first; without it each run would add the twelve columns again.
void TFicheListeElevesSelection::CreerColonnes() {
  ListeElevesSelection->SupprimerColonnes();
  for (const TColonneSelection& c : Colonnes)
    ListeElevesSelection->AjouterColonne(
        c.cle, c.largeur,
        [this](TOWKCustomList* l, Integer col, Integer, TListOWKDrawState, TRect& rect) {
          // The key is looked up at each painting, not captured, because the columns can change
          // place after their creation.
          if (CleColonne(col) == "ColEleveFamille")
            DessinerTitreFamille(l, rect);
          else
            DessinerTitre(l, col, rect);
        },
        nullptr,
        [this](TOWKCustomList* l, Integer col, Integer row, TListOWKDrawState etat, TRect& rect) {
          DessinerDonnee(l, col, row, etat.Contains(gdSelected), rect);
        },
        nullptr, *c.aide ? TraduireCle(c.aide) : std::string());
  AppliquerCatalogue();
}

// The grid counts columns from 0 and NomColonneAffichee from 1: column 0 asks for name 1. A
// negative column gives an empty key, which equals none of the keys tested here.
std::string TFicheListeElevesSelection::CleColonne(Integer col) const {
  return col >= 0 ? ListeElevesSelection->NomColonneAffichee(col + 1) : std::string();
}

void TFicheListeElevesSelection::AppliquerCatalogue() {
  TQSSkinListe* l = ListeElevesSelection;
  // Hidden until the end, so that the moves and width changes are not shown one by one.
  l->SetVisible(false);
  if (TableColonnes) {
    for (Integer n = 1; n <= l->NombreColonnes(); ++n) {
      const std::string cle = l->NomColonne(n);
      // TrouverColonne also places TableColonnes on the entry found, and the fields read below are
      // that entry's. A column the catalogue lacks keeps its settings.
      if (!TrouverColonne(ListeCatalogueEleves, cle)) continue;
      const Byte options = TableColonnes->Options;
      // There are widths for steps 0 to 6; a higher step, 9 for instance, takes the last one.
      l->SetLargeurColonne(n, TableColonnes->Largeurs[IndexPasLargeur < 7 ? IndexPasLargeur : 6]);
      // Position 0 leaves the column where it is.
      if (TableColonnes->Position > 0) l->DeplacerColonne(cle, Integer(TableColonnes->Position));
      l->SetColonneAffichable(cle, (options & OptionColonneDisponible) != 0);
      l->SetColonneAffichee(cle, (options & OptionColonneAffichee) != 0);
      l->SetColonneEditable(cle, (options & OptionColonneEditable) != 0);
    }
  }
  // The students list's sort columns while shown, else the name and the first name.
  const auto cleTri = [l](Byte critere, const char* parDefaut) {
    // A column counts only while displayed: if the current criterion belongs to a column hidden
    // here, the cursor goes to the default key instead.
    for (Integer n = 1; n <= l->NombreColonnes(); ++n) {
      const std::string cle = l->NomColonne(n);
      if (NumeroColonneEtudiant(cle) == critere && l->ColonneAffichee(cle)) return cle;
    }
    return std::string(parDefaut);
  };
  const std::string tri1 = cleTri(TriEtudiants.Courant[0], "ColEleveNom");
  const std::string tri2 = cleTri(TriEtudiants.Courant[1], "ColElevePrenom");
  l->SetColonneTri(1, tri1);
  l->SetColonneTri(2, tri2);
  // The pair is handed back even when a default key was taken, so the criteria in force match the
  // cursors just placed.
  ChoisirCriteresEtudiants(TriEtudiantsTexte1 | TriEtudiantsTexte2, NumeroColonneEtudiant(tri1),
                           NumeroColonneEtudiant(tri2));
  // These two columns have fixed widths here, set after the loop so that they win over the
  // catalogue's. The key is made a std::string to compare its characters, not its address.
  for (const char* cle : {"ColEleveNaissance", "ColEleveNoNation"}) {
    const Integer n = l->NumeroColonne(cle);
    if (n > 0) l->SetLargeurColonne(n, std::string(cle) == "ColEleveNaissance" ? 65 : 100);
  }
  l->SetVisible(true);
}

// The flags tell which cursor changed: with `second` alone, aFaire is TriEtudiantsTexte2 and only
// that rank is asked for. With neither, the rows are left as they are.
void TFicheListeElevesSelection::TrierColonnes(bool premier, bool second) {
  const Byte aFaire = (premier ? TriEtudiantsTexte1 : 0) | (second ? TriEtudiantsTexte2 : 0);
  if (aFaire == 0) return;
  const Byte c1 = NumeroColonneEtudiant(ListeElevesSelection->NomColonneTri(1));
  const Byte c2 = NumeroColonneEtudiant(ListeElevesSelection->NomColonneTri(2));
  // A cursor on a column without a criterion number gives 0; the current criterion of that rank is
  // passed in its place.
  ChoisirCriteresEtudiants(aFaire, c1 ? c1 : TriEtudiants.Courant[0], c2 ? c2 : TriEtudiants.Courant[1]);
  Remplir();
}

// With Durand, Bernard and Dubois shown in that order, "du" gives row 3: Bernard comes before the
// text, and Dubois comes before Durand.
Integer TFicheListeElevesSelection::LigneParNom(const std::string& texte) {
  if (!Eleves()) return -1;
  TGardePosition garde(UniteEleves);
  // Of the students shown, the one whose name comes first at or after the text.
  Integer trouvee = -1;
  std::string meilleur;
  // The whole list is walked because the rows may be sorted on something other than the name, so
  // the first match met need not be the best.
  for (Cardinal p = 1; p <= lignes_.Nombre(); ++p) {
    if (!XiLire(Eleves(), lignes_.EleveALaPosition(p))) continue;
    const std::string nom = LireChaineCourte(Eleves()->Nom, 25);
    if (CollateStringCI(nom, texte) < 0) continue;
    // The comparison is strict, so of several students with the same name the uppermost row is
    // kept.
    if (trouvee < 0 || CollateStringCI(nom, meilleur) < 0) {
      trouvee = Integer(p);
      meilleur = nom;
    }
  }
  return trouvee;
}

void TFicheListeElevesSelection::DessinerTitreFamille(TOWKCustomList* liste, TRect& rect) {
  if (!PanelBtnFamille) return;
  DessinerTitreFamilleColonne(*PanelElevesSelection, PanelBtnFamille, liste, rect, GF_Eleve);
}

void TFicheListeElevesSelection::ListeMouseUp(TMouseButton bouton, Integer x, Integer y) {
  TQSSkinListe* l = ListeElevesSelection;
  if (bouton != mbLeft) return;
  const TListCoord c = l->CelluleEnPosition(x, y, l->CalculerDimensions());
  // Row 0 is the title row; a release on a student, outside the columns or on another title does
  // nothing here.
  if (c.Y != 0 || c.X < 0 || CleColonne(c.X) != "ColEleveFamille") return;
  // The cell's corner is relative to the grid and the menu wants a screen point, hence the
  // conversion.
  const TRect r = l->RectangleCellule(c.X, 0);
  AfficherMenuFamilles(MenuFamilles, GF_Eleve, false, l->Liste()->ClientToScreen(TPoint{r.Left, r.Top}), l);
}

void TFicheListeElevesSelection::BtnFamilleClick() {
  AfficherMenuFamilles(MenuFamilles, GF_Eleve, true,
                       PanelBtnFamille->ClientToScreen(TPoint{0, PanelBtnFamille->Height()}), ListeElevesSelection);
}

void TFicheListeElevesSelection::DessinerTitre(TOWKCustomList* liste, Integer col, TRect& rect) {
  TCanvas* canvas = liste->Canvas();
  const std::string cle = CleColonne(col);
  if (cle == "ColEleveVisible") {
    DessinerImage(canvas, rect, "Oeil");
    return;
  }
  std::string titre;
  // The title is chosen for 10 pixels less than the cell: in a 90 pixel column the long title is
  // kept up to 80 pixels wide, then the short one is taken. It is still centred in the full cell.
  TitreColonne(canvas, TRect{rect.Left, rect.Top, rect.Right - 10, rect.Bottom}, ListeCatalogueEleves, cle, titre);
  canvas->Font()->SetStyle(TFontStyles{fsBold});
  DessinerTexteCentre(canvas, rect, titre, liste->Enabled());
}

void TFicheListeElevesSelection::DessinerDonnee(TOWKCustomList* liste, Integer col, Integer row, bool selectionnee,
                                                TRect& rect) {
  TCanvas* canvas = liste->Canvas();
  // Grid rows include the fixed ones and data rows start at 1: with one fixed row, grid row 1 is
  // data row 1.
  const Cardinal eleve = EleveDeLigne(Cardinal(row - liste->FixedRows() + 1));
  TGardePosition garde(UniteEleves);
  // A row without a student, or whose record cannot be read, is painted blank instead of with the
  // fields of the record that happened to be current.
  if (eleve == 0 || !XiLire(Eleves(), eleve)) {
    canvas->FillRect(rect);
    return;
  }
  TEtatCelluleEleve etat;
  etat.Selectionnee = selectionnee;
  etat.Consultation = EnConsultation();
  // ContenuCelluleEleve is given no student, only the column and the state; it relies on the
  // record read just above.
  const TCelluleEleve c = ContenuCelluleEleve(NumeroColonneEtudiant(CleColonne(col)), etat);
  // Set before the picture is drawn, as DessinerImage fills the cell with the current brush.
  if (c.CouleurLignes) canvas->Brush()->SetColor(CouleurLignesListe(liste));
  if (!c.Image.empty()) {
    DessinerImage(canvas, rect, c.Image);
    return;
  }
  canvas->Font()->SetColor(Couleur(c.Couleur));
  // The style is set in both cases, or the italics of one cell would carry over to the next one
  // drawn on this canvas.
  canvas->Font()->SetStyle(c.Italique ? TFontStyles{fsItalic} : TFontStyles{});
  DessinerTexteCellule(canvas, rect, c.Marge, (c.ADroite ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE, c.Texte,
                       2);
}

// --- IAffichageListe ------------------------------------------------------------------------

void TFicheListeElevesSelection::Initialiser(bool) { CreerColonnes(); }

Byte TFicheListeElevesSelection::TypeListe() const { return TypeListeEtudiants; }

// Turns the selected grid rows into record numbers through lignes_, so it must run while lignes_
// still describes the rows on screen. Fixed rows are skipped, and a row without a student adds
// nothing.
void TFicheListeElevesSelection::LireSelection(TypeTableIndices& selection) {
  TableIndVider(selection);
  const Integer fixes = ListeElevesSelection->FixedRows();
  const Integer n = ListeElevesSelection->NombreLignesSelectionnees();
  for (Integer i = 1; i <= n; ++i) {
    const Integer row = ListeElevesSelection->LigneSelectionnee(i);
    if (row < fixes) continue;
    if (const Cardinal eleve = EleveDeLigne(Cardinal(row - fixes + 1))) TableIndInsererTrie(eleve, selection);
  }
}

// The reverse of LireSelection: with one fixed row, the student at position 3 selects grid row 3.
// A student no longer in the rows has position 0 and drops out of the selection.
void TFicheListeElevesSelection::AppliquerSelection(const TypeTableIndices& selection) {
  ListeElevesSelection->ViderSelection();
  for (Cardinal i = 0; i < selection.NombreElements; ++i)
    if (const Cardinal p = lignes_.PositionDeEleve(selection.Elements[i]))
      ListeElevesSelection->SelectionnerLigne(Integer(p) - 1 + ListeElevesSelection->FixedRows());
  ListeElevesSelection->Invalidate();
}

void TFicheListeElevesSelection::Remplir() {
  TEnsembleNumeros gardee;
  // Read before lignes_ is rebuilt: afterwards the selected row numbers would stand for other
  // students.
  LireSelection(gardee);
  RemplirLignesElevesSelection(InfosListes[TypeListeCourante].Selection, TypeListeCourante, lignes_);
  // The grid gets its new row count before the selection is put back, so that the rows to select
  // exist.
  ListeElevesSelection->ActualiserNombreLignes(Integer(lignes_.Nombre()), 2, 0);
  AppliquerSelection(gardee);
  AfficherInfos();
}

void TFicheListeElevesSelection::ViderLignes() {
  lignes_.Vider();
  ListeElevesSelection->ActualiserNombreLignes(0, 2, 0);
}

void TFicheListeElevesSelection::AfficherInfos() {
  if (!Eleves()) return;
  // With 24 rows and 610 students counted, the caption reads "24 / 610".
  if (QSSkinListe::TInfosLibelle* extraction = ListeElevesSelection->LibelleExtraction())
    extraction->SetCaption(IntToStr(Integer(lignes_.Nombre())) + " / " + IntToStr(NombreEleves(1)));
  // Called at each refill, so the button is added only when there is none yet and is taken away
  // once the preference is off.
  if (!ReductionListesDemandee())
    RetirerBoutonReductionListe(ListeElevesSelection, BoutonReduction);
  else if (!BoutonReduction)
    BoutonReduction = AjouterBoutonReductionListe(ListeElevesSelection);
}

// No position guard here: leaving Eleves() on the first selected student is what makes him current
// for the display refreshed next. With nothing selected the position stays and the display is
// still refreshed.
void TFicheListeElevesSelection::ChoisirEleveCourant() {
  TEnsembleNumeros choisis;
  LireSelection(choisis);
  if (choisis.NombreElements > 0 && Eleves()) XiLire(Eleves(), choisis.Elements[0]);
  RafraichirAffichageCourant(false, false, false, 1);
}

// --- attaching --------------------------------------------------------------------------------

void AttacherListeElevesSelection(TWinControl* onglet) {
  // A second call changes nothing, even with another tab; the frame must be detached first.
  if (FicheAttachee) return;
  // A frame still waiting for its release is freed now.
  if (TComponent* attente = FicheDetachee.Get()) {
    // The pending release is cancelled before the deletion, so that the idle pass does not come
    // back to a frame already gone.
    AnnulerLiberationDifferee(FicheDetachee);
    delete attente;
  }
  FicheDetachee = TComponentRef();
  // Created without an owner: its release rests on the detaching or on the next attaching.
  FicheAttachee = new TFicheListeElevesSelection(nullptr);
  FicheAttachee->Initialiser();
  // The panel stays hidden while it changes parent and is filled, so the tab does not show an
  // empty list first.
  FicheAttachee->PanelElevesSelection->SetVisible(false);
  FicheAttachee->PanelElevesSelection->SetParent(onglet);
  FicheAttachee->Remplir();
  FicheAttachee->PanelElevesSelection->SetVisible(true);
}

void DetacherListeElevesSelection() {
  if (!FicheAttachee) return;
  TFicheListeElevesSelection* fiche = FicheAttachee;
  // Cleared before the rest, so that a refresh set off by the steps below finds no attached frame
  // to refill.
  FicheAttachee = nullptr;
  fiche->PanelElevesSelection->SetVisible(false);
  ActualiserGrilleSelection();
  // The panel goes back under its frame to be freed with it and not stay a child of the tab.
  fiche->PanelElevesSelection->SetParent(fiche);
  fiche->PanelElevesSelection->SetVisible(true);
  fiche->ViderLignes();
  // Freed at the next idle pass: the detaching may come from one of its
  // own handlers.
  FicheDetachee = fiche->Ref();
  DifererLiberationFiche(FicheDetachee);
}

void ActualiserGrilleSelection() {
  TFicheAffichageGrilleZoom* zoom = FicheAffichageGrilleZoom();
  if (zoom && zoom->Grilles(1) && zoom->Grilles(1)->Visible()) zoom->Actualiser(0);
}

TFicheListeElevesSelection* ListeElevesSelectionAttachee() { return FicheAttachee; }

bool PanneauElevesSelectionAffiche() {
  return ParametresEtablissement.GestionParEleves &&
         (CadreZoomOuvert || ServicesHotesAffichage.CleAffichageCourant() == "GRILLEOWK");
}

namespace {

// The window shared by the list and the selected students, each line
// measured in the outer size of the window or of the list's panel just
// placed: the list alone (kSiSeule) below a 6 margin; with the students'
// panel, halves once the tab is unfolded (kSiDeploye; the students' panel as
// high as the list's), else nine tenths for the list (kSiReplie, its
// students' tenth in code); the list fills its panel (code).
constexpr Cardinal kSiSeule = 1, kSiDeploye = 2, kSiReplie = 4;
// The last mask of each line picks the states it serves. For a window 412 high, 12 go to the two
// gaps and 400 are shared: 200 and 200 unfolded, 360 and 40 folded. The 108 is nine times 12, as
// the margin is taken off before the division by ten.
const TDispositionControle kListeEtEleves[] = {
    {"PanneauListe", cote::Fixe(0), cote::Fixe(6), cote::L(), cote::PartH(1, 2, 0, 0, -12), "Fenetre", kSiDeploye,
     true},
    {"PanneauListe", cote::Fixe(0), cote::Fixe(6), cote::L(), cote::PartH(9, 10, 0, 0, -108), "Fenetre", kSiReplie,
     true},
    {"PanneauListe", cote::Fixe(0), cote::Fixe(6), cote::L(), cote::H(-6, 0), "Fenetre", kSiSeule, true},
    {"PanneauEleves", cote::Fixe(0), cote::H(12), cote::L(), cote::H(), "PanneauListe", kSiDeploye, true}};

}  // namespace

void DisposerListeEtElevesSelection(TPanel* fenetre, TPanel* panneauListe, TControl* liste, TPanel* panneauEleves,
                                    TQSbsSkinPageControlPopup* onglets) {
  TControlesNommes controles(fenetre);
  // These names must be the ones used in kListeEtEleves, which finds its controls and its measures
  // by them.
  controles.Nommer(SansNom("Fenetre"), fenetre);
  controles.Nommer(SansNom("PanneauListe"), panneauListe);
  controles.Nommer(SansNom("PanneauEleves"), panneauEleves);
  const bool eleves = PanneauElevesSelectionAffiche();
  const bool deploye = eleves && onglets->Deploye();
  DisposerControles(controles, kListeEtEleves, !eleves ? kSiSeule : deploye ? kSiDeploye : kSiReplie);
  if (eleves) {
    // Placed after DisposerControles because its top depends on the height just given to the
    // list's panel. A window less than 12 high would give a negative height, which is held at 0.
    if (!deploye)
      panneauEleves->SetBounds(0, 6 + panneauListe->Height() + 6, fenetre->Width(),
                               std::max<Integer>(0, (fenetre->Height() - 12) / 10));
    panneauEleves->SetVisible(true);
    onglets->SetHint(TraduireCle(deploye ? "EcrListeClasseRefermerListe" : "EcrListeClasseDeployerListe"));
  } else {
    panneauEleves->SetVisible(false);
  }
  // Last, since the list copies the size its panel has just received.
  liste->SetBounds(0, 0, panneauListe->Width(), panneauListe->Height());
}

// The hooks look FicheAttachee up when they are called, so they can be installed before a frame
// exists and stay valid from one frame to the next; without a frame they do nothing.
void InstallerListeElevesSelection() {
  ActualiserListeElevesSelectionHook = [] {
    if (FicheAttachee) FicheAttachee->Remplir();
  };
  ServicesCadreZoom.RafraichirSelectionEleves = [] {
    if (FicheAttachee) FicheAttachee->Remplir();
  };
}
