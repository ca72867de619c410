/*
 * Shows a settings page with a check box that turns the reduction of lists on or off, and a list
 * of groups that carry a tick when active. The rows and the switch live in page_; the handlers
 * pass a change to it, and the list is painted from it. The constructor builds the controls and
 * their handlers, then fills them. Painting goes through a cursor, ligneCourante_, which the
 * list's callbacks move and the column painters read. A flag, miseAJour_, keeps the page's own
 * filling of the check box from passing for a user's click.
 */
#include "display/main/FicheReductionListe.h"

#include <utility>

#include "framework/Traduction.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSGroupBox.h"
#include "ui/skin/QSSkinListe.h"

namespace {

// These widths give both the list's own width in the table below (30 + 240 + 24 = 294) and its
// columns in AfficherGroupesReduction, so the two stay in step.
constexpr Integer LargeurColonneCoche = 30;
constexpr Integer LargeurColonneNom = 240;
// Below this size the loaded picture is the loader's blank stand-in.
constexpr Integer TailleMinimaleCoche = 4;

// The page's own size, the box: the switch and its eye, its two explanations, the groups' list
// and the note under it. The captions are FormCreate's.
const TDescriptionControle kReductionListe[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 460, .H = 420},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheReductionListe, panelbouton)), .Aligne = alClient},
    {.Genre = kGroupe, .Nom = SansNom(Q_MEMBRE(TFicheReductionListe, GBReductionListe)), .Parent = "panelbouton",
     .X = 8, .Y = 8, .L = 440, .H = 400},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheReductionListe, CBRessourcesVisualisables)),
     .Parent = "GBReductionListe", .X = 12, .Y = 24, .L = 300, .H = 18},
    {.Genre = kImage, .Nom = SansNom(Q_MEMBRE(TFicheReductionListe, ImageOeil)), .Parent = "GBReductionListe",
     .X = 320, .Y = 22, .L = 22, .H = 22},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheReductionListe, LabelCommentaireFiltrage)),
     .Parent = "GBReductionListe", .X = 12, .Y = 52, .L = 416},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheReductionListe, LabelCommentaireFiltrage2)),
     .Parent = "GBReductionListe", .X = 12, .Y = 70, .L = 416},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheReductionListe, ListeGroupesUtilisateurs)),
     .Parent = "GBReductionListe", .X = 12, .Y = 96, .L = LargeurColonneCoche + LargeurColonneNom + 24, .H = 260},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheReductionListe, LabelAffichagePersonnalise)),
     .Parent = "GBReductionListe", .X = 12, .Y = 364, .L = 416}};

}  // namespace

TFicheReductionListe::TFicheReductionListe(TComponent* owner)
    : TFicheReductionListe(owner, ServicesReductionListeDonnees()) {}

TFicheReductionListe::TFicheReductionListe(TComponent* owner, TServicesReductionListe services)
    : TQSSkinFrame(owner), page_(std::move(services)) {
  // FormCreate uses the controls through their pointers, which are null until CreerControles has
  // built them, so this order must hold.
  CreerControles();
  FormCreate();
}

TFicheReductionListe::~TFicheReductionListe() = default;

void TFicheReductionListe::CreerControles() {
  TControlesNommes controles(this, TControlesNommes::TPropriete::Parent);
  controles.Construire(kReductionListe);
  ListeGroupesUtilisateurs->SetFixedCols(0);
  ListeGroupesUtilisateurs->SetFixedRows(0);
  ListeGroupesUtilisateurs->SetDefaultRowHeight(19);
  ListeGroupesUtilisateurs->SetScrollBars(ssVertical);
  // The page takes the height its host gives it: the groups' list grows or
  // shrinks with the box, the note stays under it.
  ListeGroupesUtilisateurs->SetAnchors(TAnchors{akLeft, akTop, akBottom});
  LabelAffichagePersonnalise->SetAnchors(TAnchors{akLeft, akBottom});
  GBReductionListe->SetAlign(alClient);

  // A SetChecked made by code reaches this handler too. The explanations below rely on that, and
  // it is why FormCreate raises miseAJour_ around its own call.
  CBRessourcesVisualisables->OnClick = [this](TObject* s) { CBRessourcesVisualisablesClick(s); };
  // A click on either explanation acts as a click on the check box.
  for (TLabel* l : {LabelCommentaireFiltrage, LabelCommentaireFiltrage2})
    l->OnClick = [this](TObject*) { CBRessourcesVisualisables->SetChecked(!CBRessourcesVisualisables->Checked()); };
  // Puts the cursor on the first row to paint. LigneDonnee counts from 1 and Lignes() from 0, so
  // data row 3 gives index 2. A data row of 0 would give -1, which turns into a huge size_t, so
  // max holds it at 0. The result is false when no such row exists, as with an empty page.
  ListeGroupesUtilisateurs->SurAccederAuPremier = [this](TObject*, TListCoord c) {
    ligneCourante_ = size_t(std::max(0, ListeGroupesUtilisateurs->Liste()->LigneDonnee(c.Y) - 1));
    return ligneCourante_ < page_.Lignes().size();
  };
  // The cursor moves before the test, so after the last row it equals Lignes().size(). The column
  // painters therefore check it again before they index.
  ListeGroupesUtilisateurs->SurAvancer = [this](TObject*, TListCoord) {
    ++ligneCourante_;
    return ligneCourante_ < page_.Lignes().size();
  };
  ListeGroupesUtilisateurs->SurSelection = [this](TObject*) {
    ListeGroupesUtilisateursSurSelection(ListeGroupesUtilisateurs->Liste()->LigneDonnee(
        ListeGroupesUtilisateurs->Liste()->Row()));
  };
}

void TFicheReductionListe::FormCreate() {
  SetCaption(TraduireCle("EcrParametrePreferenceDonneesFiltrageDonnees"));
  coche_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), "COCHEVERTE"));
  // With the blank picture dropped, DessinerCoche falls back to drawing its own tick.
  if (coche_ && coche_->Width() < TailleMinimaleCoche) coche_.reset();
  const std::string libelle = TraduireCle("EcrParametrePreferenceDonneesActiverFiltrageDonnees2") + " " +
                              TraduireCle("EcrParametrePreferenceDonneesActiverFiltrageDonnees3");
  CBRessourcesVisualisables->SetCaption(libelle);
  LabelCommentaireFiltrage->SetCaption(TraduireCle("EcrParametrePreferenceDonneesCommentaireFiltrageDonnees"));
  LabelCommentaireFiltrage2->SetCaption(TraduireCle("EcrParametrePreferenceDonneesCommentaireFiltrageDonnees2"));
  LabelAffichagePersonnalise->SetCaption(TraduireCle("EcrParametrePreferenceDonneesAfichagePersonnalise"));
  // The eye after the caption, measured in the note's font.
  const Integer largeur = LabelAffichagePersonnalise->Canvas()->TextWidth(libelle);
  // Replaces the fixed place from the table, as the caption's length depends on the translation.
  // With the check box at 12 and a caption 200 wide, the eye starts at 237, while the box is made
  // 220 wide and ends at 232, just short of it.
  ImageOeil->SetLeft(largeur + CBRessourcesVisualisables->Left() + 25);
  CBRessourcesVisualisables->SetWidth(largeur + 20);
  AffecterImageOeil();
  GBReductionListe->SetCaption(" " + TraduireCle("EcrParametrePreferenceDonneesCommentaireFiltrageDonnees3") + " ");
  // Loading the stored state is not a change by the user: without the flag the handler would send
  // the value back to page_.ChangerReduction.
  miseAJour_ = true;
  CBRessourcesVisualisables->SetChecked(page_.ReductionActive());
  miseAJour_ = false;
  // This call refills page_, so NoteVisible is asked only after it.
  AfficherGroupesReduction();
  LabelAffichagePersonnalise->SetVisible(page_.NoteVisible());
}

// The eye the caption speaks of: the face of the button the reduced lists
// show at the start of their horizontal scroll bar ("OeilPourScroll", its
// first frame of five), so the user knows it again there.
void TFicheReductionListe::AffecterImageOeil() {
  std::unique_ptr<TGraphic> bande(ChargerImageRessource(TQSPngObject::StaticClass(), "OeilPourScroll"));
  // The width is divided by five below; under 5 pixels a frame would have no width at all.
  if (!bande || bande->Empty() || bande->Width() < 5) return;
  TBitmap face;
  face.SetSize(bande->Width() / 5, bande->Height());
  // The background is painted first, so that see-through parts of the picture show the group box's
  // colour.
  face.Canvas()->Brush()->SetColor(GBReductionListe->Color());
  face.Canvas()->FillRect(Rect(0, 0, face.Width(), face.Height()));
  // The whole strip is drawn from the left edge, but the bitmap is one frame wide, so the other
  // four fall outside it. A strip 110 pixels wide leaves a face of 22.
  face.Canvas()->Draw(0, 0, bande.get());
  ImageOeil->SetCenter(true);
  ImageOeil->Picture()->SetGraphic(&face);
}

void TFicheReductionListe::AfficherGroupesReduction() {
  page_.Remplir();
  TQSSkinListe* l = ListeGroupesUtilisateurs;
  // The old columns go first, so that calling this again does not add a second pair.
  l->SupprimerColonnes();
  l->AjouterColonne("1", LargeurColonneCoche, nullptr, nullptr,
                    [this](TOWKCustomList*, Integer, Integer, TListOWKDrawState, TRect& rect) {
                      TCanvas* c = ListeGroupesUtilisateurs->Canevas();
                      c->Brush()->SetColor(clWhite);
                      c->FillRect(rect);
                      if (ligneCourante_ < page_.Lignes().size() && page_.Lignes()[ligneCourante_].Actif)
                        DessinerCoche(c, rect);
                    },
                    nullptr);
  l->AjouterColonne("2", LargeurColonneNom, nullptr, nullptr,
                    [this](TOWKCustomList*, Integer, Integer, TListOWKDrawState, TRect& rect) {
                      if (ligneCourante_ >= page_.Lignes().size()) return;
                      TCanvas* c = ListeGroupesUtilisateurs->Canevas();
                      c->Brush()->SetColor(clWhite);
                      c->Font()->SetColor(clBlack);
                      c->Font()->SetStyle({});
                      DessinerTexteCellule(c, rect, 3, DT_LEFT | DT_VCENTER,
                                           TexteGroupeReduction(page_.Lignes()[ligneCourante_]), 2);
                    },
                    nullptr);
  l->SetRowCount(Integer(page_.Lignes().size()));
  l->SetOptions(TListOptions{goHorzLine, goFixedHorzLine});
}

void TFicheReductionListe::DessinerCoche(TCanvas* c, const TRect& rect) const {
  // Either mark is centred on the cell. In a cell 30 wide and 19 high placed at 0, 0 the centre is
  // 15, 9, and the drawn tick goes from 10, 9 down to 14, 13 and up to 21, 5.
  const Integer cx = (rect.Left + rect.Right) / 2, cy = (rect.Top + rect.Bottom) / 2;
  if (coche_) {
    c->Draw(cx - coche_->Width() / 2, cy - coche_->Height() / 2, coche_.get());
    return;
  }
  c->Pen()->SetColor(TColor(0x00A000));
  c->Pen()->SetWidth(2);
  c->MoveTo(cx - 5, cy);
  c->LineTo(cx - 1, cy + 4);
  c->LineTo(cx + 6, cy - 4);
}

void TFicheReductionListe::CBRessourcesVisualisablesClick(TObject*) {
  if (miseAJour_) return;
  page_.ChangerReduction(CBRessourcesVisualisables->Checked());
}

void TFicheReductionListe::ListeGroupesUtilisateursSurSelection(Integer ligne) {
  // The list counts its rows from 1 and page_ from 0, so a click on row 1 selects index 0.
  page_.Selectionner(ligne - 1);
  // The row count, the ticks and the note are all taken again from page_ after the selection, so
  // the screen follows whatever it changed there.
  ListeGroupesUtilisateurs->SetRowCount(Integer(page_.Lignes().size()));
  ListeGroupesUtilisateurs->Invalidate();
  LabelAffichagePersonnalise->SetVisible(page_.NoteVisible());
}
