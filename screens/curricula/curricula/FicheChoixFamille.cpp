/*
 * Lets the user tick family headings for the selected elements of the current list, in a grid with
 * two columns per family. Both entry points lead to Choisir, which sets the kind and the elements
 * on the dialog before showing it; FormShow then builds matrice_ and the grid from them. Clicks
 * change matrice_ alone, and the drawing methods read it back. Validation hands the matrix over to
 * be stored, and Choisir refreshes the display when that succeeds. The cell to open beside and the
 * last position are kept outside the dialog, since a new one is created for each call.
 */
#include "screens/curricula/curricula/FicheChoixFamille.h"

#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "display/Composition.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "viewmodel/lists/EditionListes.h"
#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/curricula/ControlesCursus.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DispositionFormulaire.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/common/LibellesSemaines.h"

// Written by FormClose and read when the next dialog is placed. The initial value stands for no
// dialog closed yet, in which case PlacerChoixFamille starts from the cell itself.
TPoint PositionChoixFamille{PositionChoixFamilleNonDefinie, PositionChoixFamilleNonDefinie};

namespace {

constexpr Integer HauteurLigne = 19;
constexpr Integer LargeurColonneRubrique = 150;
constexpr Integer LargeurColonneCoche = 20;
constexpr Integer FamillesVisibles = 3;
constexpr Integer RubriquesVisibles = 16;
constexpr Integer MargeListe = 5;
constexpr Integer LargeurBouton = 90, HauteurBouton = 26;
// Below this size the loaded picture is the loader's blank stand-in.
constexpr Integer TailleMinimaleCoche = 4;

// The cell rectangle the next dialog opens beside (screen coordinates).
TRect celluleChoixFamille{};

std::string NomElement(Byte genre, Cardinal e) {
  // Kinds without a case of their own are looked up among the resources. An absent table or a
  // record that cannot be copied gives an empty name, so the caption then ends after its fixed
  // text.
  switch (genre) {
    case GF_Matiere: return NomMatiere(e);
    case GF_Eleve: return Eleves() ? NomPrenomEleve(e) : std::string();
    case GF_Cursus: return LibelleCursus(e);
    case GF_Module: return LibelleModule(e);
    default: {
      TFicheRessource r{};
      return Ressources() && XiCopierFiche(Ressources(), e, &r) ? LireChaineCourte(r.Nom, 30) : std::string();
    }
  }
}

// The keys of the texts by family kind: the panel without family, the
// caption for one element, for several.
struct TClesGenre {
  const char* Aucune;
  const char* Un;
  const char* Plusieurs;
  // When true, FormShow puts a space after the caption for several elements. The default entry of
  // ClesGenre is the one that has it false.
  bool NomAvecPlusieurs;
};
// The subjects have no case here: they take the default, as would a kind not listed.
TClesGenre ClesGenre(Byte genre) {
  switch (genre) {
    case GF_Professeur:
      return {Q_CLE_TRADUCTION("EcrChFamAucuneFamillePourEnseignants"), Q_CLE_TRADUCTION("EcrChFamFamilleDeLEnseignant"),
              Q_CLE_TRADUCTION("EcrChFamFamilleEnseignants"), true};
    case GF_Classe:
      return {Q_CLE_TRADUCTION("EcrChFamAucuneFamillePourDiplomes"), Q_CLE_TRADUCTION("EcrChFamFamilleDuDiplome"),
              Q_CLE_TRADUCTION("EcrChFamFamilleDiplomes"), true};
    case GF_Salle:
      return {Q_CLE_TRADUCTION("EcrChFamAucuneFamillePourSalles"), Q_CLE_TRADUCTION("EcrChFamFamilleDeLaSalle"),
              Q_CLE_TRADUCTION("EcrChFamFamilleSalles"), true};
    case GF_Eleve:
      return {Q_CLE_TRADUCTION("EcrChFamAucuneFamillePourEleves"), Q_CLE_TRADUCTION("EcrChFamFamilleEleve"),
              Q_CLE_TRADUCTION("EcrChFamFamilleEleves"), true};
    case GF_Module:
      return {Q_CLE_TRADUCTION("EcrChFamAucuneFamillePourModule"), Q_CLE_TRADUCTION("EcrChFamFamilleModules"),
              Q_CLE_TRADUCTION("EcrChFamFamilleModules"), true};
    case GF_Cursus:
      return {Q_CLE_TRADUCTION("EcrChFamAucuneFamillePourCursus"), Q_CLE_TRADUCTION("EcrChFamFamilleCursus"),
              Q_CLE_TRADUCTION("EcrChFamFamilleCursus"), true};
    default:
      return {Q_CLE_TRADUCTION("EcrChFamAucuneFamillePourMatieres"), Q_CLE_TRADUCTION("EcrChFamFamilleDeLaMatiere"),
              Q_CLE_TRADUCTION("EcrChFamFamilleMatieres"), false};
  }
}

// The families' grid (each family a tick column and a heading column), the
// message without family in its place, the buttons. Placed by MettreEnPage
// once the grid is built.
const TDescriptionControle kControles[] = {
    {.Genre = kListe, .Nom = SansNom(Q_LIE_MEMBRE(TVueChoixFamille, TFicheChoixFamille, ListeFamille))},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueChoixFamille, TFicheChoixFamille, PanelAucuneFamille)),
     .Option = 1},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheChoixFamille, LabelAucuneFamille)),
     .Parent = "PanelAucuneFamille"},
    {.Genre = kBoutonPose, .Nom = SansNom(Q_LIE_MEMBRE(TVueChoixFamille, TFicheChoixFamille, BtnValider)),
     .L = LargeurBouton, .H = HauteurBouton, .Legende = Q_CLE_TRADUCTION("SupConstValider"), .Option = 1},
    {.Genre = kBoutonPose, .Nom = SansNom(Q_MEMBRE(TFicheChoixFamille, BtnAnnuler)), .L = LargeurBouton,
     .H = HauteurBouton, .Legende = Q_CLE_TRADUCTION("SupConstAnnuler1"), .Option = 1},
    {.Genre = kBoutonPose, .Nom = SansNom(Q_MEMBRE(TFicheChoixFamille, BtnEditionFamille)), .L = 2 * LargeurBouton,
     .H = HauteurBouton, .Legende = Q_CLE_TRADUCTION("EcrChFamEditionDesFamilles"), .Option = 1},
};
// The buttons 4 pixels above the bottom, from the right 4 pixels apart:
// validate, cancel, then the families' editor at its own width.
constexpr Integer HautBoutons = -HauteurBouton - 4, EcartBoutons = 4 + LargeurBouton;
// Negative values count from the right and bottom edges. In a client area 300 wide, validation
// runs from 206 to 296 and cancellation from 112 to 202, and the editor's button ends at 108.
const TDispositionControle kDispositionBoutons[] = {
    {"BtnValider", cote::L(-EcartBoutons), cote::H(HautBoutons), cote::Fixe(LargeurBouton),
     cote::Fixe(HauteurBouton)},
    {"BtnAnnuler", cote::L(-2 * EcartBoutons), cote::H(HautBoutons), cote::Fixe(LargeurBouton),
     cote::Fixe(HauteurBouton)},
    {"BtnEditionFamille", cote::ADroite(-2 * EcartBoutons - 4), cote::H(HautBoutons), cote::Propre(),
     cote::Fixe(HauteurBouton)},
};

// The family of a grid column (a tick column and a heading column each).
Integer FamilleDeColonne(Integer col) { return col / 2; }

// The main window's rectangle, else the desktop's.
TRect RectangleEcran() {
  if (Application && Application->MainForm()) return Application->MainForm()->BoundsRect();
  return Screen ? Screen->WorkAreaRect() : TRect{0, 0, 1024, 768};
}

}  // namespace

TFicheChoixFamille::TFicheChoixFamille(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(300);
  SetClientHeight(100);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  Font()->SetName("Arial");
  controles_.Construire(kControles);
  // No fixed column, so every column scrolls with its family; the one fixed row holds the titles,
  // which ListeFamilleMouseDown relies on to ignore clicks there.
  ListeFamille->SetFixedCols(0);
  ListeFamille->SetFixedRows(1);
  ListeFamille->SetRowCount(1);
  ListeFamille->SetOWKOptions(TOWKOptions{SansSelection});
  ListeFamille->SetOptions(TListOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine});
  ListeFamille->SetScrollBars(ssBoth);
  ListeFamille->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
    if (b == mbLeft) ListeFamilleMouseDown(x, y);
  };
  // Whole families only: a move that leaves an odd first column goes one
  // column more the same way.
  ListeFamille->OnPreTopLeftChanged = [this](TObject*, const TListCoord& ancien, const TListCoord&) {
    // Remembers the first column before a move by the user. The correction made below is left out,
    // otherwise it would replace the starting point used to tell the direction.
    if (!defilement_) colonneAvant_ = ancien.X;
  };
  ListeFamille->OnTopLeftChanged = [this](TObject*) {
    // Even columns hold ticks and odd ones headings, so an odd first column would show a heading
    // without its tick. Going from 0 to 1 is carried on to 2; going back from 2 to 1 is carried on
    // to 0. The flag keeps the correction from being handled as another move.
    const Integer colonne = ListeFamille->PremiereColonneVisible();
    if (defilement_ || colonne % 2 == 0) return;
    defilement_ = true;
    ListeFamille->SetPremiereColonneVisible(colonne > colonneAvant_ ? colonne + 1 : colonne - 1);
    defilement_ = false;
  };
  LabelAucuneFamille->SetWordWrap(true);
  LabelAucuneFamille->SetAlignment(taCenter);
  BtnValider->SetDefault(true);
  BtnValider->OnClick = [this](TObject* s) { BtnValiderClick(s); };
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;
  BtnEditionFamille->OnClick = [this](TObject* s) { BtnEditionFamilleClick(s); };
  cocheVerte_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), "COCHEVERTE"));
  // Dropping a picture that is too small makes DessinerCoche fall back on a tick drawn with the
  // pen; a family's title then simply has no tick.
  if (cocheVerte_ && cocheVerte_->Width() < TailleMinimaleCoche) cocheVerte_.reset();
  cocheGrise_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), "CocheGrise"));
  if (cocheGrise_ && cocheGrise_->Width() < TailleMinimaleCoche) cocheGrise_.reset();
  OnClose = [this](TObject* s, TCloseAction&) { FormClose(s); };
}

TFicheChoixFamille::~TFicheChoixFamille() = default;

// The grid, the size and the position are settled before the inherited part runs. Genre and
// Elements must therefore be set before the dialog is shown.
void TFicheChoixFamille::DoShow() {
  FormShow(this);
  TQSSkinFormArrondie::DoShow();
}

void TFicheChoixFamille::FormShow(TObject*) {
  const TClesGenre cles = ClesGenre(Genre);
  LabelAucuneFamille->SetCaption(TraduireCle(cles.Aucune));
  if (Elements.size() < 2) {
    // An empty selection takes the caption for one element, with the number 0 passed to
    // NomElement.
    const Cardinal e = Elements.empty() ? 0 : Elements.front();
    SetCaption(TraduireCle(cles.Un) + " " + NomElement(Genre, e));
  } else {
    SetCaption(cles.NomAvecPlusieurs ? TraduireCle(cles.Plusieurs) + " " : TraduireCle(cles.Plusieurs));
  }
  ConstruireGrilleFamilles();
}

// The position is kept without looking at the modal result, so a cancelled dialog also decides
// where the next one opens.
void TFicheChoixFamille::FormClose(TObject*) { PositionChoixFamille = TPoint{Left(), Top()}; }

Integer TFicheChoixFamille::RangFamilleAffichee() const {
  // Ranks count from 1 whereas the grid's families count from 0, hence the f + 1 in the drawing
  // methods. The 0 given for a kind outside the table matches no family, so no title is
  // highlighted.
  return Genre < FamilleAfficheeParGenre.size() ? Integer(FamilleAfficheeParGenre[Genre]) : 0;
}

std::string TFicheChoixFamille::NomFamille(Integer f) const {
  if (f < 0 || f >= matrice_.NombreFamilles()) return {};
  // The free function NomFamille takes no argument and reads the current record, so it is called
  // through SurNumero for the family's number; the :: keeps the method from naming itself.
  return UniteFamilles.SurNumero<std::string>(matrice_.Familles[std::size_t(f)], std::string(),
                                              [] { return ::NomFamille(); });
}

std::string TFicheChoixFamille::NomRubrique(Integer f, Integer rang) const {
  if (f < 0 || f >= matrice_.NombreFamilles() || !SousFamilles()) return {};
  TGardePosition garde(UniteSousFamilles);
  // NomSousFamille reads the record that AllerSousFamilleDeRang has just moved to, so the move
  // comes first, and garde is still alive while the name is read. A rank the family does not have
  // gives an empty text.
  return AllerSousFamilleDeRang(rang, matrice_.Familles[std::size_t(f)]) ? NomSousFamille() : std::string();
}

void TFicheChoixFamille::ConstruireGrilleFamilles() {
  // The matrix is computed afresh from the stored data, so ticks not yet validated do not survive
  // a call to this method.
  matrice_ = CalculerMatriceRubriques(Genre, Elements);
  TQSSkinListe* l = ListeFamille;
  l->SupprimerColonnes();
  l->SetDefaultRowHeight(HauteurLigne);
  l->SetDefaultColWidth(LargeurColonneRubrique);
  // The drawing functions capture f by value and use it as an index into matrice_. Columns and
  // matrix must therefore be rebuilt together, and the tick column must come just before its
  // heading column for FamilleDeColonne to hold.
  for (Integer f = 0; f < matrice_.NombreFamilles(); ++f) {
    const std::string n = std::to_string(f + 1);
    l->AjouterColonne(
        n + "Coche", LargeurColonneCoche,
        [this, f](TOWKCustomList*, Integer, Integer, TListOWKDrawState, TRect& r) { DessinerTitreCoche(f, r); },
        nullptr,
        [this, f](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
          DessinerCoche(f, liste->LigneDonnee(row), r);
        },
        nullptr);
    l->AjouterColonne(
        n, LargeurColonneRubrique,
        [this, f](TOWKCustomList*, Integer, Integer, TListOWKDrawState, TRect& r) { DessinerTitreFamille(f, r); },
        nullptr,
        [this, f](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
          DessinerRubrique(f, liste->LigneDonnee(row), r);
        },
        nullptr);
  }
  // These limits bound the visible part, not the contents: with ten families, three are in view
  // and the rest are reached by scrolling. The grid is then 3 * 172 + 17 = 533 wide, and the
  // client area 543.
  const Integer familles = std::min(matrice_.NombreFamilles(), FamillesVisibles);
  const Integer lignes = std::min(matrice_.MaxRubriques, RubriquesVisibles);
  const Integer largeur = familles * (LargeurColonneRubrique + LargeurColonneCoche + 2) + 17;
  // With sixteen headings or more the grid is 20 * 17 + 18 = 358 high, which makes the client area
  // 1 + 358 + 26 + 8 = 393.
  const Integer hauteur = (HauteurLigne + 1) * (l->FixedRows() + lignes) + 17 + 1;
  l->SetBounds(MargeListe, 1, largeur, hauteur);
  SetClientHeight(std::max<Integer>(l->Top() + hauteur + HauteurBouton + 8, 100));
  SetClientWidth(std::max<Integer>(l->Left() + largeur + MargeListe, 300));
  // Comes before the placement because it can bring the dialog back to 300 by 100, and the
  // placement uses the final Width and Height.
  MettreEnPage();
  // Without a cell (the selection's command) the dialog stays centred.
  if (celluleChoixFamille.Right > celluleChoixFamille.Left) {
    const TPoint p = PlacerChoixFamille(celluleChoixFamille, PositionChoixFamille, Width(), Height(), RectangleEcran());
    // The constructor asked for a centred dialog; the position mode is changed so that the
    // coordinates set next are the ones used.
    SetPosition(poDesigned);
    SetLeft(p.X);
    SetTop(p.Y);
  }
  // Left to the end, since the columns have to exist before the displayed family can be scrolled
  // into view.
  l->SetPremiereColonneVisible(PremiereColonneChoixFamille(Cardinal(RangFamilleAffichee())));
}

// Called after a build and after each click that changes a tick: it sets the row count, the state
// of the controls bound to the matrix and the buttons, then has the grid redrawn.
void TFicheChoixFamille::MettreEnPage() {
  TQSSkinListe* l = ListeFamille;
  l->ActualiserNombreLignes(matrice_.MaxRubriques, 2, 0);
  if (matrice_.NombreFamilles() == 0) {
    SetClientWidth(300);
    SetClientHeight(100);
    // The message's panel where the grid stands, the text 4 and 8 pixels
    // inside it.
    PanelAucuneFamille->SetBounds(MargeListe, 1, 300 - 2 * MargeListe, 100 - HauteurBouton - 10);
    LabelAucuneFamille->SetBounds(4, 8, PanelAucuneFamille->Width() - 8, PanelAucuneFamille->Height() - 16);
  }
  controles_.Appliquer(VueChoixFamille(matrice_));
  // The buttons are placed from the right and bottom edges, so this has to follow any change of
  // the client size.
  DisposerControles(controles_, kDispositionBoutons);
  l->Invalidate();
}

void TFicheChoixFamille::DessinerTitreCoche(Integer f, TRect& rect) {
  TCanvas* c = ListeFamille->Canevas();
  c->Brush()->SetColor(f + 1 == RangFamilleAffichee() ? clActiveCaption : clBtnFace);
  c->FillRect(rect);
  if (cocheVerte_) {
    c->Draw((rect.Left + rect.Right - cocheVerte_->Width()) / 2, (rect.Top + rect.Bottom - cocheVerte_->Height()) / 2,
            cocheVerte_.get());
  }
}

void TFicheChoixFamille::DessinerTitreFamille(Integer f, TRect& rect) {
  TCanvas* c = ListeFamille->Canevas();
  const bool affichee = f + 1 == RangFamilleAffichee();
  c->Brush()->SetColor(affichee ? clActiveCaption : clBtnFace);
  c->Font()->SetColor(affichee ? clWhite : clBlack);
  c->Font()->SetStyle(TFontStyles{fsBold});
  DessinerTexteCellule(c, rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, NomFamille(f), 2);
}

void TFicheChoixFamille::DessinerCoche(Integer f, Integer rang, TRect& rect) {
  TCanvas* c = ListeFamille->Canevas();
  c->Brush()->SetColor(clWhite);
  c->FillRect(rect);
  const Byte valeur = matrice_.Cellule(f, rang);
  // The background is already painted, so an unticked cell stays white. Of the remaining values,
  // RubriqueCochee gets the green tick and anything else the grey one.
  if (valeur == RubriqueNonCochee) return;
  TGraphic* image = valeur == RubriqueCochee ? cocheVerte_.get() : cocheGrise_.get();
  const Integer cx = (rect.Left + rect.Right) / 2, cy = (rect.Top + rect.Bottom) / 2;
  if (image) {
    c->Draw(cx - image->Width() / 2, cy - image->Height() / 2, image);
    return;
  }
  // Used when the picture could not be loaded: two strokes around the centre of the cell, in the
  // same green or grey distinction.
  c->Pen()->SetColor(valeur == RubriqueCochee ? TColor(0x00A000) : TColor(0xA0A0A0));
  c->Pen()->SetWidth(2);
  c->MoveTo(cx - 5, cy);
  c->LineTo(cx - 1, cy + 4);
  c->LineTo(cx + 6, cy - 4);
}

void TFicheChoixFamille::DessinerRubrique(Integer f, Integer rang, TRect& rect) {
  TCanvas* c = ListeFamille->Canevas();
  c->Brush()->SetColor(CouleurLignesListe(ListeFamille->Liste()));
  c->Font()->SetColor(clBlack);
  c->Font()->SetStyle({});
  // All families share the same number of rows, so a family with fewer headings gets an empty text
  // in its last cells.
  DessinerTexteCellule(c, rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, NomRubrique(f, rang), 2);
}

void TFicheChoixFamille::ListeFamilleMouseDown(Integer x, Integer y) {
  TQSSkinListe* l = ListeFamille;
  const TListCoord cellule = l->CelluleEnPosition(x, y, l->CalculerDimensions());
  // Clicks on the titles or outside the cells are ignored.
  if (cellule.Y < l->FixedRows() || cellule.X < 0) return;
  // The tick and its heading react alike: columns 4 and 5 both give family 2, counted from 0. The
  // grid row is turned into a data row first, because the matrix is indexed without the title row.
  // When nothing was toggled, no layout is redone.
  if (!BasculerCelluleRubrique(matrice_, FamilleDeColonne(cellule.X), l->Liste()->LigneDonnee(cellule.Y))) return;
  MettreEnPage();
}

void TFicheChoixFamille::BtnValiderClick(TObject*) {
  // A refusal (a missing right) changes nothing: the dialog ends as cancelled.
  SetModalResult(ValiderMatriceRubriques(matrice_, Genre, Elements) ? mrOk : mrCancel);
}

void TFicheChoixFamille::BtnEditionFamilleClick(TObject*) {
  ServicesDialoguesParametres.AfficherParametres("AUT", "FAMILLE", 0);
  // Families may have been added, renamed or removed in the editor, so columns, matrix and size
  // are all rebuilt.
  ConstruireGrilleFamilles();
}

// An empty rectangle is stored as well, and has to be: it clears the cell of an earlier call, so
// that a dialog opened without a cell stays centred.
void TFicheChoixFamille::LaisserVisibleSiPossibleLaCellule(const TRect& cellule) { celluleChoixFamille = cellule; }

TPoint PlacerChoixFamille(const TRect& c, TPoint position, Integer largeur, Integer hauteur, const TRect& ecran) {
  TPoint p;
  if (position.X == PositionChoixFamilleNonDefinie || position.Y == PositionChoixFamilleNonDefinie) {
    p = TPoint{c.Right, c.Top};
  } else {
    p = position;
    const Integer L = position.X, T = position.Y;
    // True when the dialog at its previous position and the cell share some height; without that
    // they cannot overlap and the position is kept. For a cell from 400 to 550 and a dialog 300
    // wide, a previous left of 350 becomes 400 - 300 = 100, and one of 450 becomes 550.
    const bool vertical = c.Top < T + hauteur && T < c.Bottom;
    if (L < c.Left && c.Left < L + largeur && vertical)
      p.X = c.Left - largeur;
    else if (c.Left < L && L < c.Right && vertical)
      p.X = c.Right;
    else if ((L < c.Left && c.Right < L + largeur && vertical) ||
             (c.Top < T && T + hauteur < c.Bottom && c.Left < L && L + largeur < c.Right))
      p.X = c.Right;
  }
  if (p.X + largeur < 0) p.X = ecran.Left;
  // With a right limit of 1920 and a width of 300, a left of 2000 becomes 1620; a left of 1900 is
  // not changed, although part of the dialog lies beyond the limit.
  if (p.X > ecran.Right) p.X = ecran.Right - largeur;
  if (p.Y + hauteur < 0) p.Y = ecran.Top;
  if (p.Y > ecran.Bottom) p.Y = ecran.Bottom - hauteur;
  return p;
}

Byte GenreFamilleDeTypeListe(Byte typeListe) {
  // Types 4 and 6 share one kind. The 255 returned for the others means no family, and Choisir
  // then opens nothing.
  switch (typeListe) {
    case 1: return GF_Matiere;
    case TypeListeModules: return GF_Module;
    case 3: return GF_Professeur;
    case 4: case 6: return GF_Classe;
    case TypeListeEtudiants: return GF_Eleve;
    case 7: return GF_Salle;
    case TypeListeCursus: return GF_Cursus;
  }
  return 255;
}

namespace {

// The elements of the current list's selection (a resource list's rows are
// relations: their resources).
std::vector<Cardinal> ElementsSelectionnes(Byte genre) {
  TEnsembleNumeros elements;
  if (genre == GF_Professeur || genre == GF_Classe || genre == GF_Salle) {
    RessourcesSelectionnees(elements);
  } else if (IAffichageListe* liste = InfosListes[TypeListeCourante % NombreTypesListe].Liste) {
    liste->LireSelection(elements);
  }
  // A list type without a list object gives an empty vector, which the dialog accepts.
  return NumerosDe(elements);
}

bool Choisir(const TRect* cellule) {
  const Byte genre = GenreFamilleDeTypeListe(TypeListeCourante);
  if (genre == 255) return false;
  TFicheChoixFamille* f = nullptr;
  CreerFicheSkinee(f, 1);
  if (!f) return false;
  TComponentRef ref = f->Ref();
  bool valide = false;
  try {
    // These fields and the cell are set before ShowModal because the grid is built while the
    // dialog is being shown.
    f->Genre = genre;
    f->TypeListe = TypeListeCourante;
    f->Elements = ElementsSelectionnes(genre);
    f->LaisserVisibleSiPossibleLaCellule(cellule ? *cellule : TRect{});
    valide = f->ShowModal() == mrOk;
  } catch (...) {
    if (ref) f->Free();
    throw;
  }
  if (ref) f->Free();
  // A cancelled dialog and a refused validation both leave valide false, so the display is not
  // refreshed and no change is reported.
  if (valide) {
    RafraichirAffichageCourant(true, true, true, 1);
    SignalerModificationDonnees();
  }
  return valide;
}

}  // namespace

void ChoisirFamilleCellule(TOWKCustomList* liste, Integer col, Integer row, bool& change) {
  if (!liste) {
    change = Choisir(nullptr);
    return;
  }
  const TRect r = liste->RectangleCellule(col, row);
  // The corners are converted to screen coordinates because the cell is compared with the dialog's
  // own position. The result overwrites change in both branches, so it is false after a
  // cancellation.
  const TPoint hautGauche = liste->ClientToScreen(TPoint{r.Left, r.Top});
  const TPoint basDroite = liste->ClientToScreen(TPoint{r.Right, r.Bottom});
  const TRect cellule{hautGauche.X, hautGauche.Y, basDroite.X, basDroite.Y};
  change = Choisir(&cellule);
}

void ChoisirFamilleSelection() { Choisir(nullptr); }
