/*
 * Surrounds an inner grid with a band of draggable sort cursors, a vertical and a horizontal strip
 * holding scroll bars and buttons, and two counters. The strips send scroll messages or a new
 * first cell to the grid, whose notifications come back to move the bars; GlissementEnCours cuts
 * that echo while a thumb is dragged. TQSSkinListe::Disposer shares out the space and then places
 * the cursors. Sorting is decided by one TDecisionsTri object, to which cursors, clicks and menu
 * items hand a key and a column name. Colours start from a built-in scheme and are replaced by the
 * skin callback.
 */
#include "ui/skin/QSSkinListe.h"

#include <algorithm>

#include "framework/JeuxCouleurs.h"
#include "framework/Traceur.h"
#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/Fantome.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/MenuContextuel.h"
#include "ui/skin/QSPopupMenu.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/SkinData.h"

namespace QSSkinListe {

// --- strips -------------------------------------------------------------------------------------

TQSAscenseurListe::TQSAscenseurListe(TQSSkinListe* liste, TScrollBarKind sens)
    : TCustomPanel(liste), liste_(liste), horizontal_(sens == sbHorizontal) {
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  SetCaption("");
  barre_ = new TQSbsSkinScrollBar(this);
  barre_->SetParent(this);
  barre_->SetTabStop(false);
  barre_->SetKind(sens);
  barre_->SetParams(1, 1, 1);
  barre_->OnScroll = [this](TObject*, TScrollCode code, Integer& position) {
    switch (code) {
      case scLineUp:
      case scLineDown:
      case scPageUp:
      case scPageDown:
        GlissementEnCours = false;
        // The strip sends the step; the bar itself stays until the list follows.
        Defiler(code == scLineUp ? SB_LINEUP : code == scLineDown ? SB_LINEDOWN : code == scPageUp ? SB_PAGEUP : SB_PAGEDOWN);
        position = barre_->Position();
        break;
      // While the thumb is tracked, ChangementBarre scrolls the list and SynchroniserPosition does
      // nothing, so the list can't pull the thumb away from the pointer. At the end of the scroll
      // the thumb snaps to the first shown cell, except with a single column, whose bar counts
      // differently.
      case scTrack: GlissementEnCours = true; break;
      case scEndScroll:
        GlissementEnCours = false;
        SynchroniserPosition();
        position = barre_->Position();
        break;
      default: break;
    }
  };
  barre_->OnChange = [this](TObject*) { ChangementBarre(); };
}

TQSAscenseurListe::~TQSAscenseurListe() = default;

TOWKStringList* TQSAscenseurListe::ListeInterne() const { return liste_->Liste(); }

void TQSAscenseurListe::Resize() {
  TCustomPanel::Resize();
  Disposer();
}

// Sizes are listed from cell 0, fixed cells included, because the position helpers receive the
// number of fixed cells separately. The qualified call takes the base class's width, whatever the
// derived class declares under that name.
std::vector<Integer> TQSAscenseurListe::Tailles() const {
  const TOWKStringList* l = ListeInterne();
  std::vector<Integer> t;
  if (horizontal_)
    for (Integer c = 0; c < l->ColCount(); ++c) t.push_back(l->TOWKCustomList::LargeurColonne(c));
  else
    for (Integer r = 0; r < l->RowCount(); ++r) t.push_back(l->HauteurLigne(r));
  return t;
}

Integer TQSAscenseurListe::Fixes() const { return horizontal_ ? ListeInterne()->FixedCols() : ListeInterne()->FixedRows(); }
Integer TQSAscenseurListe::Ligne() const { return ListeInterne()->ListLineWidth(); }

void TQSAscenseurListe::Defiler(Integer code) {
  TOWKStringList* l = ListeInterne();
  if (!l) return;
  // The page is raised to at least 1, since Actualiser sets it to 0 for a moment and a bar may not
  // have one yet.
  const TPlageBarre plage{barre_->Max(), std::max(barre_->PageSize(), 1), barre_->Enabled()};
  const bool parPixels = horizontal_ && l->ColCount() == 1;
  Integer envoyee = 0;
  // A false answer means that the code leads to no new position, and nothing is sent. Otherwise
  // the code travels in the low word and the position in the high word, as a scroll message lays
  // them out, so the position has to fit 16 bits.
  if (!PositionAEnvoyer(plage, barre_->Position(), code, parPixels, envoyee)) return;
  l->Perform(horizontal_ ? WM_HSCROLL : WM_VSCROLL, WPARAM(MakeLong(Word(code), Word(envoyee))), 0);
}

void TQSAscenseurListe::Actualiser() {
  TOWKStringList* l = ListeInterne();
  if (!l || ComponentState().Contains(csLoading) || liste_->ComponentState().Contains(csLoading)) return;
  // The first cell is corrected before the range is computed: after rows or columns are removed,
  // it may lie beyond the last one that can still stand at the top left.
  liste_->AjusterPremiereCellule();
  const std::vector<Integer> t = Tailles();
  const Integer etendue = horizontal_ ? l->Width() : l->Height();
  const TPlageBarre p = PlageBarre(LongueurDefilable(t, Fixes(), Ligne()), LongueurVisible(etendue, t, Fixes(), Ligne()));
  // The page is taken off before the range changes and put back afterwards, so the new maximum is
  // not held against the old page. With Max = 100 and Page = 30 the last position is 71, the page
  // then covering 71 to 100. The inner max keeps the upper bound of the clamp at 1 or more, as
  // std::clamp requires.
  barre_->SetPageSize(0);
  barre_->SetParams(std::clamp(barre_->Position(), 1, std::max(p.Max - p.Page + 1, 1)), 1, p.Max);
  barre_->SetPageSize(p.Page);
  barre_->SetEnabled(p.Active);
}

void TQSAscenseurListe::SynchroniserPosition() {
  TOWKStringList* l = ListeInterne();
  if (!l || GlissementEnCours) return;
  // A single column scrolls by pixels and not by cells, so its first cell says nothing about the
  // thumb; its position arrives through SurDecalageHorizontal instead.
  if (horizontal_ && l->ColCount() == 1) return;
  const Integer premiere = horizontal_ ? l->LeftCol() : l->TopRow();
  const bool garde = GlissementEnCours;
  GlissementEnCours = false;
  // The bar keeps its thumb within the range, at most at the end.
  const Integer fin = std::max(barre_->Max() - std::max(barre_->PageSize(), 1) + 1, 1);
  barre_->SetPosition(std::min(PositionDeCellule(Tailles(), Fixes(), Ligne(), premiere), fin));
  GlissementEnCours = garde;
}

void TQSAscenseurListe::ChangementBarre() {
  // Changes made by code, such as those of SynchroniserPosition and Actualiser, also arrive here.
  // Only a drag may move the list, or the two would drive each other.
  if (!GlissementEnCours) return;
  TOWKStringList* l = ListeInterne();
  if (horizontal_ && l->ColCount() == 1) {
    // The flag is dropped around the message so that the list's answer, SurDecalageHorizontal, may
    // place the bar. The change this causes re-enters here and stops at the first test. The flag
    // is set again because the drag is still going on.
    GlissementEnCours = false;
    l->Perform(WM_HSCROLL, WPARAM(MakeLong(Word(SB_THUMBTRACK), Word(barre_->Position()))), 0);
    GlissementEnCours = true;
    return;
  }
  const TPlageBarre plage{barre_->Max(), std::max(barre_->PageSize(), 1), barre_->Enabled()};
  const Integer c = CelluleDePosition(Tailles(), Fixes(), Ligne(), plage, barre_->Position());
  // Only the axis of this strip moves; the other keeps its first cell. The OnTopLeftChanged that
  // results finds the flag still set and leaves the dragged thumb alone.
  if (horizontal_)
    l->DefinirHautGauche(c, l->TopRow());
  else
    l->DefinirHautGauche(l->LeftCol(), c);
}

TQSAscenseurHListe::TQSAscenseurHListe(TQSSkinListe* liste) : TQSAscenseurListe(liste, sbHorizontal) {
  labelExtraction_ = new TLabel(this);
  labelSelection_ = new TLabel(this);
  for (TLabel* l : {labelExtraction_, labelSelection_}) {
    l->SetParent(this);
    l->SetAutoSize(false);
    l->SetAlignment(taCenter);
    l->SetLayout(tlCenter);
    l->SetTransparent(false);
  }
  labelExtraction_->SetWidth(50);
  labelSelection_->SetWidth(20);
}

void TQSAscenseurHListe::Disposer() {
  const Integer a = Height() - 2;
  // x is the next free pixel. With counters 20 and 50 wide and no buttons it goes from 1 to 22,
  // then to 73; the bar starts one pixel back, at 72, to touch what precedes it. Hidden counters
  // take no room.
  Integer x = 1;
  if (labelSelection_->Visible()) {
    labelSelection_->SetBounds(1, 1, labelSelection_->Width(), a);
    x = labelSelection_->Width() + 2;
  }
  if (labelExtraction_->Visible()) {
    labelExtraction_->SetBounds(x, 1, labelExtraction_->Width(), Height() - 2);
    x += labelExtraction_->Width() + 1;
  }
  for (TQSFlatBoutonImage* b : boutons_) {
    b->SetBounds(x, 1, a, a);
    x += b->Width() + 1;
  }
  if (barre_->Visible()) barre_->SetBounds(x - 1, 0, std::max(Width() - x, 0), std::max(Height() - 1, 0));
}

void TQSAscenseurHListe::MettreAJourVisibilite() {
  // Visibility is settled first, because the list's Disposer reads it to decide how much space the
  // strip gets. The strip's own parts are placed in between, then again if the list resizes it.
  SetVisible(barre_->Visible() || labelExtraction_->Visible() || labelSelection_->Visible());
  Disposer();
  liste_->Disposer();
}

TQSAscenseurVListe::TQSAscenseurVListe(TQSSkinListe* liste) : TQSAscenseurListe(liste, sbVertical) {}

TQSFlatBoutonImage* TQSAscenseurVListe::CreerBouton(const std::string& ressource) {
  auto* b = new TQSFlatBoutonImage(this);
  b->SetParent(this);
  b->ChargerImage(ressource);
  // A button made before any skin data arrives keeps its original image until AppliquerSkin
  // repeats the same two steps. ReappliquerImage comes second, so that the button takes up the
  // recoloured pixels.
  if (liste_->AvecDonneesSkin()) {
    liste_->RecolorerImage(b->Images());
    b->ReappliquerImage();
  }
  b->SetShowHint(true);
  return b;
}

void TQSAscenseurVListe::CreerBoutonCle() {
  // A second call keeps the existing button with its hint and state. The click handler looks up
  // the list's event when the click happens, so the event may be assigned later.
  if (BoutonCle) return;
  BoutonCle = CreerBouton("ClefPourListe");
  BoutonCle->OnClick = [this](TObject*) {
    if (liste_->OnBoutonCleClick) liste_->OnBoutonCleClick(liste_);
  };
}

void TQSAscenseurVListe::CreerBoutonDeploiement() {
  if (BoutonDeploiement) return;
  BoutonDeploiement = CreerBouton("DeployerPourListe");
  // A group of its own, with all-up allowed, makes this a two-state button: a click presses it,
  // another releases it. EstDeployee reads that state, and the statistics button uses group 3 so
  // that the two don't release each other.
  BoutonDeploiement->SetGroupIndex(2);
  BoutonDeploiement->SetAllowAllUp(true);
  BoutonDeploiement->OnClick = [this](TObject*) {
    if (liste_->OnBoutonDeploiementClick) liste_->OnBoutonDeploiementClick(liste_);
  };
}

void TQSAscenseurVListe::CreerBoutonStat() {
  if (BoutonStat) return;
  BoutonStat = CreerBouton("BtnListeVide");
  BoutonStat->SetCaption("%");
  TFont f;
  f.SetName("arial");
  f.SetSize(9);
  f.SetStyle({fsBold});
  f.SetColor(clBlack);
  BoutonStat->SetFont(f);
  BoutonStat->SetGroupIndex(3);
  BoutonStat->SetAllowAllUp(true);
  BoutonStat->OnClick = [this](TObject*) {
    if (liste_->OnBoutonStatClick) liste_->OnBoutonStatClick(liste_);
  };
}

void TQSAscenseurVListe::CreerBoutonsNiveaux() {
  static const char* const ressources[] = {"CumulLight", "CumulClair", "CumulMoyen", "CumulFonce", "CumulSombre"};
  // Slots 0 to 4 hold the levels from the highest down, and slot 5 is kept for level 0. Slots
  // already filled are left as they are, so the call can be repeated.
  for (Integer i = 0; i < liste_->NombreNiveaux() && i < 5; ++i) {
    if (BoutonsNiveaux[size_t(i)]) continue;
    TQSFlatBoutonImage* b = CreerBouton(ressources[i]);
    b->SetBounds(1, 1, 15, 15);
    b->Tag = i;
    b->OnClick = [this](TObject* s) { BoutonNiveauClic(s); };
    BoutonsNiveaux[size_t(i)] = b;
  }
}

void TQSAscenseurVListe::LibererBoutonsNiveaux(Integer nombre) {
  for (Integer i = 0; i < nombre && i < 5; ++i) {
    // The reference reaches the array slot itself, which must become null: the layout and the skin
    // callback test the slots before using them. Slot 5 is outside this loop.
    if (TQSFlatBoutonImage*& b = BoutonsNiveaux[size_t(i)]) {
      b->Free();
      b = nullptr;
    }
  }
}

void TQSAscenseurVListe::SetAvecBoutonSansCumul(bool v) {
  // Without levels a request to show the button is refused, while a request to hide it still goes
  // through. Hiding keeps the button, so its hint is there when it is shown again.
  if (liste_->NombreNiveaux() <= 0 && v) return;
  TQSFlatBoutonImage*& b = BoutonsNiveaux[5];
  if (b) {
    b->SetVisible(v);
  } else if (v) {
    b = CreerBouton("CumulSans");
    b->SetBounds(1, 1, 15, 15);
    b->Tag = 5;
    b->OnClick = [this](TObject* s) { BoutonNiveauClic(s); };
  }
}

void TQSAscenseurVListe::LibellesNiveaux() {
  TFont f;
  f.SetName("arial");
  f.SetSize(8);
  f.SetStyle({fsBold});
  f.SetColor(clBlack);
  for (Integer i = 0; i < 5; ++i) {
    TQSFlatBoutonImage* b = BoutonsNiveaux[size_t(i)];
    if (!b || !b->Visible()) continue;
    b->SetFont(f);
    // Captions run against the slots: with three levels, slots 0, 1 and 2 read 3, 2 and 1.
    b->SetCaption(IntToStr(liste_->NombreNiveaux() - i));
    b->Invalidate();
  }
  if (liste_->NombreNiveaux() == 0) liste_->SetAvecBoutonSansCumul(false);
  MettreAJourVisibilite();
}

void TQSAscenseurVListe::BoutonNiveauClic(TObject* bouton) {
  const Integer t = Integer(static_cast<TComponent*>(bouton)->Tag);
  // Tag 5 is level 0; otherwise the level is counted back from the top, so with three levels tag 0
  // gives 3 and tag 2 gives 1. The level is set before the event, so that a handler can read it,
  // and the event follows even when the level was already current.
  liste_->SetNiveauCourant(t == 5 ? 0 : liste_->NombreNiveaux() - Integer(t));
  if (liste_->OnBoutonNiveauClick) liste_->OnBoutonNiveauClick(liste_);
}

void TQSAscenseurVListe::Disposer() {
  const Integer a = Width() - 2;
  // y is the next free pixel from the top. In a strip 17 wide the buttons are 15 square: the key
  // at 1 moves y to 20, the next button moves it to 39. A hidden or absent button takes no room.
  Integer y = 1;
  if (BoutonCle && BoutonCle->Visible()) {
    BoutonCle->SetBounds(1, 1, a, a);
    y = BoutonCle->Height() + 5;
  }
  if (BoutonDeploiement && BoutonDeploiement->Visible()) {
    BoutonDeploiement->SetBounds(1, y, a, a);
    y += BoutonDeploiement->Height() + 4;
  }
  if (BoutonStat && BoutonStat->Visible()) {
    BoutonStat->SetBounds(1, y, a, a);
    y += BoutonStat->Height() + 4;
  }
  bool place = false;
  // Going through the slots backwards puts level 0 at the top and the numbered levels below it in
  // rising order: 1, 2, 3 with three levels.
  for (Integer i = 5; i >= 0; --i) {
    TQSFlatBoutonImage* b = BoutonsNiveaux[size_t(i)];
    if (!b || !b->Visible()) continue;
    b->SetBounds(1, y, a, a);
    y += b->Height() + 1;
    place = true;
  }
  if (place) y += 3;
  for (TQSFlatBoutonImage* b : boutons_) {
    b->SetBounds(1, y, a, a);
    y += b->Height() + 1;
  }
  if (barre_->Visible()) barre_->SetBounds(0, y - 1, std::max(Width() - 1, 0), std::max(Height() - y, 0));
}

void TQSAscenseurVListe::MettreAJourVisibilite() {
  const bool bouton = (BoutonCle && BoutonCle->Visible()) || (BoutonDeploiement && BoutonDeploiement->Visible()) ||
                      (BoutonStat && BoutonStat->Visible());
  // Any number of levels keeps the strip shown even when its bar and the three single buttons are
  // hidden.
  SetVisible(barre_->Visible() || bouton || liste_->NombreNiveaux() > 0);
  Disposer();
  liste_->Disposer();
}

// --- counters -----------------------------------------------------------------------------------

std::string TInfosLibelle::Caption() const { return etiquette_->Caption(); }

Integer TInfosLibelle::LargeurTexte(const std::string& texte) const {
  return TQSRetaillageObjet::LargeurTexte(*etiquette_->Font(), texte);
}

void TInfosLibelle::SetCaption(const std::string& texte) {
  etiquette_->SetCaption(texte);
  // With autosize the label follows its text plus 10 pixels, and the strip is laid out again
  // because everything to the right of the counter moves.
  if (autosize_) {
    etiquette_->SetWidth(LargeurTexte(texte) + 10);
    liste_->AscenseurH()->Disposer();
  }
}

Integer TInfosLibelle::Width() const { return etiquette_->Width(); }

void TInfosLibelle::SetWidth(Integer w) {
  // Autosize owns the width: an explicit one is ignored until autosize is switched off.
  if (autosize_) return;
  etiquette_->SetWidth(w);
  liste_->AscenseurH()->Disposer();
}

bool TInfosLibelle::Visible() const { return etiquette_->Visible(); }

void TInfosLibelle::SetVisible(bool v) {
  etiquette_->SetVisible(v);
  // Going through the strip's visibility matters here: a counter can be the only part that keeps
  // the strip shown, and the inner list then gains or loses that height.
  liste_->AscenseurH()->MettreAJourVisibilite();
}

void TInfosLibelle::SetAutosize(bool v) {
  autosize_ = v;
  if (!v) return;
  etiquette_->SetWidth(LargeurTexte(etiquette_->Caption()));
  liste_->AscenseurH()->Disposer();
}

void TInfosLibelle::SetHint(const std::string& texte) { etiquette_->SetHint(texte); }

// --- sort cursors -------------------------------------------------------------------------------

TCurseurTri::TCurseurTri(TQSSkinListe* liste, TypeTris cle, const std::string& ressource)
    : TCustomPanel(liste), liste_(liste), cle_(cle) {
  // The list owns the cursor, but the sort band is its parent, so its Left is measured in the
  // band.
  SetParent(liste->PanneauTri());
  SetParentColor(true);
  SetBevelOuter(bvNone);
  SetBevelInner(bvNone);
  SetCaption("");
  image_ = new TImage(this);
  image_->SetParent(this);
  image_->SetTransparent(true);
  std::unique_ptr<TGraphic> g(ChargerImageRessource(TBitmap::StaticClass(), ressource));
  // The pixels are recoloured before the picture takes the graphic; without skin data they are
  // left as loaded.
  if (auto* b = dynamic_cast<TBitmap*>(g.get())) liste->RecolorerImage(b);
  image_->Picture()->SetGraphic(g.get());
  LargeurImage = g->Width();
  HauteurImage = g->Height();
  image_->SetBounds(0, 0, LargeurImage, HauteurImage);
  etiquette_ = new TLabel(this);
  etiquette_->SetParent(this);
  etiquette_->SetAutoSize(true);
  etiquette_->SetVisible(false);
  // The picture and the label cover the cursor and receive the mouse in its place. Each reports x
  // from its own left edge, hence the separate handlers.
  image_->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer) { SourisEnfoncee(b, x, false); };
  etiquette_->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer) { SourisEnfoncee(b, x, true); };
  image_->OnMouseMove = [this](TObject*, TShiftState, Integer x, Integer) { SourisDeplacee(x); };
  etiquette_->OnMouseMove = [this](TObject*, TShiftState, Integer x, Integer) { SourisDeplacee(x - Ecart); };
  image_->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer) { SourisRelachee(x); };
  etiquette_->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, Integer x, Integer) { SourisRelachee(x - Ecart); };
  image_->OnDblClick = [this](TObject*) { DoubleClic(); };
  SetBounds(0, 1, LargeurImage, HauteurImage);
}

// No column is stored in the cursor; it is asked from the sort decisions each time, so a cursor
// can't disagree with the sort in force.
Integer TCurseurTri::Colonne() const { return liste_->Decisions().Colonne(cle_); }

std::string TCurseurTri::NomColonne() const { return liste_->Liste()->NomColonne(Colonne()).substr(0, 30); }

std::string TCurseurTri::Libelle() const { return etiquette_->Caption(); }

void TCurseurTri::SetLibelle(const std::string& texte) {
  etiquette_->SetCaption(texte);
  etiquette_->SetVisible(!texte.empty());
  // The label counts in the cursor's width, so the place is computed only after its text and
  // visibility are set.
  PlacerSurColonne();
}

void TCurseurTri::Resize() {
  TCustomPanel::Resize();
  image_->SetBounds(0, (Height() - HauteurImage) / 2, LargeurImage, HauteurImage);
  etiquette_->SetLeft(LargeurImage + Ecart);
  etiquette_->SetTop((Height() - etiquette_->Height()) / 2);
}

void TCurseurTri::PlacerSurColonne() {
  const Integer c = Colonne();
  // A key without a column leaves the cursor where it is. Otherwise the picture, and not the whole
  // cursor, is centred on the column: a column shown at x = 100, 60 wide, puts a 10-pixel picture
  // at 125, with the label extending to the right of it.
  if (c > 0) {
    const TOWKStringList* l = liste_->Liste();
    const Integer w = l->LargeurColonne(c);
    const Integer x = liste_->XAbsoluVersListe(l->PositionXColonne(l->NomColonne(c)));
    const Integer gauche = x + (w - LargeurImage) / 2;
    const Integer largeur = LargeurImage + Ecart + (etiquette_->Visible() ? etiquette_->Width() : 0);
    // Bounds are set only when they differ, as this method runs at each layout and each scroll of
    // the list.
    if (gauche != Left() || largeur != Width()) SetBounds(gauche, Top(), largeur, Height());
  }
  // A drag keeps the cursor within the panel itself.
  const TWinControl* panneau = Parent();
  // A column scrolled out of view takes its cursor with it: a cursor even partly outside the band
  // is hidden and returns once it fits again. Being in service is the other condition, and both
  // are tested at each placement.
  const bool dedans = GlissementEnCours || !panneau || (Left() >= 0 && Left() + Width() <= panneau->ClientWidth());
  if (Visible() != (enService_ && dedans)) SetVisible(enService_ && dedans);
}

void TCurseurTri::SetEnService(bool valeur) {
  enService_ = valeur;
  PlacerSurColonne();
}

namespace {
// Brackets a cursor's mouse handler with the trace's entry and exit marks.
class TraceGestionnaire {
 public:
  explicit TraceGestionnaire(const char* nom) : nom_(nom) { TraceEntree(nom_); }
  ~TraceGestionnaire() { TraceSortie(nom_); }
  // A copy would write the exit mark twice. The handlers hold one instance as a local, so the mark
  // is written on their early returns too.
  TraceGestionnaire(const TraceGestionnaire&) = delete;
  TraceGestionnaire& operator=(const TraceGestionnaire&) = delete;

 private:
  std::string nom_;
};
}  // namespace

void TCurseurTri::SourisEnfoncee(TMouseButton bouton, Integer x, bool surEtiquette) {
  const TraceGestionnaire trace("TCurseurTri.SourisEnfoncee");
  if (bouton != mbLeft) return;
  // A first click during an in-place entry only ends the entry.
  if (InterrompreSaisieEnPlace(false)) return;
  // Keeps the distance between the pointer and the picture's centre. A picture 11 wide grabbed at
  // x = 2 gives 5 - 2 = 3; adding that to later positions makes the cursor follow without a jump
  // at the first move.
  DecalageSaisie = LargeurImage / 2 - x - (surEtiquette ? Ecart : 0);
  BringToFront();
  // The pointer hides while the cursor follows it.
  if (Screen) Screen->SetCursor(crNone);
  GlissementEnCours = true;
}

Integer TCurseurTri::CentreBorne(Integer x, bool defiler) {
  // x is the picture's centre in the band. For a 10-pixel cursor without a label in a band of 200,
  // x = 3 is brought to 6 and x = 198 to 195, or 194 during a drag. A drag past an edge also
  // scrolls the list one step at each mouse move, but only when the horizontal bar is shown.
  const Integer h = LargeurImage / 2;
  const Integer largeurPanneau = liste_->PanneauTri()->Width();
  const bool avecBarre = liste_->ScrollBars() == ssHorizontal || liste_->ScrollBars() == ssBoth;
  if (x <= h) {
    x = h + 1;
    if (defiler && avecBarre) liste_->AscenseurH()->Defiler(SB_LINEUP);
  } else if (x - h > largeurPanneau - Width()) {
    x = largeurPanneau - Width() + h - (defiler ? 1 : 0);
    if (defiler && avecBarre) liste_->AscenseurH()->Defiler(SB_LINEDOWN);
  }
  return x;
}

void TCurseurTri::SourisDeplacee(Integer x) {
  const TraceGestionnaire trace("TCurseurTri.SourisDeplacee");
  if (!GlissementEnCours) return;
  const Integer centre = CentreBorne(Left() + x + DecalageSaisie, true);
  // Left is read again after CentreBorne: a scroll started there can lay out the list and put the
  // cursor back on its column, and this line returns it to the pointer.
  if (centre - LargeurImage / 2 != Left()) SetLeft(centre - LargeurImage / 2);
}

void TCurseurTri::SourisRelachee(Integer x) {
  const TraceGestionnaire trace("TCurseurTri.SourisRelachee");
  if (!GlissementEnCours) return;
  if (Screen) Screen->SetCursor(crDefault);
  // The flag falls before the drop, so that placements made by the sort decisions apply the normal
  // visibility rule again.
  GlissementEnCours = false;
  // The release is bounded but doesn't scroll. The centre is then turned from a shown x into an
  // unscrolled one, which is what the column lookup expects.
  const Integer centre = liste_->XListeVersAbsolu(CentreBorne(Left() + x + DecalageSaisie, false));
  liste_->SetActionTriUtilisateur(true);
  liste_->Decisions().Deposer(cle_, liste_->NomColonneEnX(centre));
  liste_->SetActionTriUtilisateur(false);
  // The cursor settles on its column even if the drop changed nothing; without this it would stay
  // where the mouse left it.
  PlacerSurColonne();
}

void TCurseurTri::DoubleClic() {
  const TraceGestionnaire trace("TCurseurTri.DoubleClic");
  liste_->Decisions().DoubleClic(cle_);
}

}  // namespace QSSkinListe

using namespace QSSkinListe;

// --- the list -----------------------------------------------------------------------------------

TQSSkinListe::TQSSkinListe(TComponent* owner) : TQSPanelArrondi(owner) {
  skin_ = std::make_unique<TQSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); });
  arrondi_->SetCoinsArrondis({akBasDroit});
  arrondi_->SetRayonCourbure(8);
  SetCaption("");
  // The parts are made in order of need: the strips read the inner list, and the counters wrap
  // labels of the horizontal strip. A resize on the way is harmless to the layout, because
  // Disposer returns until the inner list and both strips exist.
  CreerPanneauTri();
  CreerListeInterne();
  ascenseurV_ = new TQSAscenseurVListe(this);
  ascenseurV_->SetParent(this);
  ascenseurH_ = new TQSAscenseurHListe(this);
  ascenseurH_->SetParent(this);
  libelleExtraction_ = std::make_unique<TInfosLibelle>(this, ascenseurH_->LabelExtraction());
  libelleSelection_ = std::make_unique<TInfosLibelle>(this, ascenseurH_->LabelSelection());
  SetScrollBars(ssBoth);
  SetNombreTris(0);
  SetBounds(Left(), Top(), liste_->ColCount() * liste_->DefaultColWidth(),
            liste_->RowCount() * liste_->DefaultRowHeight());
  liste_->SetParentColor(false);
  liste_->SetParentFont(true);
  liste_->SetTabStop(false);
  liste_->SetBorderStyle(bsNone);
  RelayerDefilementListe();
  RelayerEditionListe();
  RelayerSourisListe();
  // The Olive scheme colours the list until the skin callback brings another one.
  AppliquerJeu(JeuCouleurs(JeuCouleursOlive));
  Disposer();
  // This comes last because it walks the components that exist at that moment to give them their
  // drag handlers.
  RelayerGlisser(this);
}

// The band of the sort cursors, above the inner list.
void TQSSkinListe::CreerPanneauTri() {
  panneauTri_ = new TPanel(this);
  panneauTri_->SetParent(this);
  panneauTri_->SetBevelOuter(bvNone);
  panneauTri_->SetBevelInner(bvNone);
  panneauTri_->SetCaption("");
  panneauTri_->OnResize = [this](TObject*) {
    // Cursors keep their place and width and follow only the band's height, less one pixel at the
    // top and at the bottom. Slots stay null until a key is first used.
    for (TCurseurTri* c : curseurs_)
      if (c) c->SetBounds(c->Left(), c->Top(), c->Width(), panneauTri_->Height() - 2);
  };
  panneauTri_->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
    CliquerPanneauTri(b, x, y);
  };
}

// The inner list and the sort decisions over its columns.
void TQSSkinListe::CreerListeInterne() {
  liste_ = new TOWKStringList(this);
  // The inner list has no bars of its own: the two strips take their place and drive it by
  // messages.
  liste_->SetScrollBars(ssNone);
  liste_->SetParent(this);
  liste_->SetModeSkin(true);
  liste_->SetCreateBitmap(cbNone);
  decisions_ = std::make_unique<TDecisionsTri>(liste_->Colonnes());
  decisions_->SurTrierColonnes = [this](TypeTrisChanges t) {
    if (SurTrierColonnes) SurTrierColonnes(this, t);
  };
  decisions_->SurInverserTri = [this](TypeTrisChanges t) {
    if (SurInverserTri) SurInverserTri(this, t);
  };
  decisions_->SurPlacer = [this](TypeTris cle) {
    // The decisions know keys, not controls. A key whose cursor hasn't been created yet is simply
    // passed over.
    if (TCurseurTri* c = CurseurTri(cle)) c->PlacerSurColonne();
  };
  decisions_->SurApresTri = [this] {
    Invalidate();
    // After a sort the first selected row may have moved out of view. The selection counts from 1,
    // so the test on the number keeps an empty selection from being asked for its first row;
    // LigneGrille turns the data row into a grid row.
    if (liste_->NombreLignesSelectionnees() > 0)
      liste_->RendreVisible(liste_->LeftCol(), liste_->LigneGrille(liste_->LigneSelectionnee(1)));
  };
}

// The inner list's notifications the list acts on, then hands on: clicks,
// scrolling, sizes and moves.
void TQSSkinListe::RelayerDefilementListe() {
  // In these relays the list does its own work first and calls the outer event last, so that a
  // handler sees strips and cursors already up to date. Each event is tested when it fires and may
  // be assigned at any time.
  liste_->OnClick = [this](TObject*) {
    if (OnClick) OnClick(this);
  };
  liste_->OnDblClick = [this](TObject*) {
    if (OnDblClick) OnDblClick(this);
  };
  liste_->OnTopLeftChanged = [this](TObject*) {
    liste_->Invalidate();
    // The layout is redone although no size changed, because the sort cursors have to move with
    // the scrolled columns. Both bars then follow, apart from one being dragged.
    Disposer();
    ascenseurH_->SynchroniserPosition();
    ascenseurV_->SynchroniserPosition();
    if (OnTopLeftChanged) OnTopLeftChanged(this);
  };
  liste_->OnColWidthsChanged = [this](TObject*) {
    // Widths affect the horizontal range only, so the vertical strip is left alone; row heights do
    // the reverse.
    Disposer();
    ascenseurH_->Actualiser();
    if (OnColWidthsChanged) OnColWidthsChanged(this);
  };
  liste_->OnRowHeightsChanged = [this](TObject*) {
    Disposer();
    ascenseurV_->Actualiser();
    if (OnRowHeightsChanged) OnRowHeightsChanged(this);
  };
  liste_->OnRowCountChanged = [this](TObject*) {
    ascenseurV_->Actualiser();
    if (OnRowCountChanged) OnRowCountChanged(this);
  };
  liste_->SurTailleColonneChangee = [this](TObject*, Integer n) {
    Disposer();
    ascenseurH_->Actualiser();
    if (SurTailleColonneChangee) SurTailleColonneChangee(this, n);
  };
  liste_->OnColumnMoved = [this](TObject*, Integer de, Integer a) {
    Disposer();
    if (OnColumnMoved) OnColumnMoved(this, de, a);
  };
  liste_->OnRowMoved = [this](TObject*, Integer de, Integer a) {
    if (OnRowMoved) OnRowMoved(this, de, a);
  };
  liste_->OnPreTopLeftChanged = [this](TObject*, const TListCoord& a, const TListCoord& n) {
    if (OnPreTopLeftChanged) OnPreTopLeftChanged(this, a, n);
  };
}

// The selection, creation, edition and deletion notifications and
// requests, handed on under the list's own name.
void TQSSkinListe::RelayerEditionListe() {
  // A pointer to the member is captured, not the event's present value. The event is thus looked
  // up at each call, and a handler assigned after construction is found.
  auto notification = [this](TSelectEvent TQSSkinListe::*e) {
    return [this, e](TObject*) {
      if (this->*e) (this->*e)(this);
    };
  };
  liste_->SurSelection = notification(&TQSSkinListe::SurSelection);
  liste_->SurSuppression = notification(&TQSSkinListe::SurSuppression);
  liste_->SurSauverPointeurs = notification(&TQSSkinListe::SurSauverPointeurs);
  liste_->SurRestaurerPointeurs = notification(&TQSSkinListe::SurRestaurerPointeurs);
  liste_->SurModification = notification(&TQSSkinListe::SurModification);
  // The last argument is the answer when nobody handles the request: creating, modifying,
  // deleting, moving and selecting are then allowed, while the two navigation requests answer
  // false.
  auto requete = [this](TRequeteEvent TQSSkinListe::*e, bool defaut) {
    return [this, e, defaut](TObject*, TListCoord c) { return this->*e ? (this->*e)(this, c) : defaut; };
  };
  liste_->SurRequeteCreation = requete(&TQSSkinListe::SurRequeteCreation, true);
  liste_->SurRequeteModification = requete(&TQSSkinListe::SurRequeteModification, true);
  liste_->SurRequeteSuppression = requete(&TQSSkinListe::SurRequeteSuppression, true);
  liste_->SurRequeteDeplacement = requete(&TQSSkinListe::SurRequeteDeplacement, true);
  liste_->SurRequeteSelection = requete(&TQSSkinListe::SurRequeteSelection, true);
  liste_->SurAccederAuPremier = requete(&TQSSkinListe::SurAccederAuPremier, false);
  liste_->SurAvancer = requete(&TQSSkinListe::SurAvancer, false);
  liste_->SurCreation = [this](TObject*) { return SurCreation ? SurCreation(this) : false; };
  liste_->SurDeplacement = [this](TObject*, TMouseButton b, TShiftState st, Integer x, Integer y) {
    if (SurDeplacement) SurDeplacement(this, b, st, x, y);
  };
  liste_->SurAccederInfoFantome = [this](TObject*, Integer c, Integer r) {
    return SurAccederInfoFantome ? SurAccederInfoFantome(this, c, r) : std::string();
  };
  liste_->SurAccederCouleursFantome = [this](TObject*, TColor& fond, TColor& forme) {
    if (SurAccederCouleursFantome)
      SurAccederCouleursFantome(this, fond, forme);
    else
      CouleursFantomeParDefaut(fond, forme);
  };
  liste_->SurParseur = [this](TObject*, const std::string& c) { return SurParseur ? SurParseur(this, c) : -1; };
  // The next cell is an output: without a handler it must still be filled, here with the inner
  // list's default step for the validation key.
  liste_->SurContinuerEdition = [this](TObject* s, TListCoord c, TypeToucheDeValidation t, TListCoord& suivant) {
    if (SurContinuerEdition) SurContinuerEdition(s, c, t, suivant);
    else suivant = liste_->DecalageSuivantParDefaut(t);
  };
  liste_->SurTerminerEdition = [this](TObject* s) {
    if (SurTerminerEdition) SurTerminerEdition(s);
  };
  liste_->SurTerminerCreation = [this](TObject* s) { return SurTerminerCreation ? SurTerminerCreation(s) : true; };
  liste_->OnOWKHint = [this](TObject*, Integer c, Integer r) { return OnOWKHint ? OnOWKHint(this, c, r) : std::string(); };
}

// The mouse, the horizontal shift, the counters below the list and the
// cells' painting and selection.
void TQSSkinListe::RelayerSourisListe() {
  liste_->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState st, Integer x, Integer y) {
    if (OnMouseDown) OnMouseDown(this, b, st, x, y);
  };
  liste_->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState st, Integer x, Integer y) {
    if (OnMouseUp) OnMouseUp(this, b, st, x, y);
  };
  liste_->OnMouseMove = [this](TObject*, TShiftState st, Integer x, Integer y) {
    // The hint is judged before the outer handler runs; x and y are those of the inner list in
    // both cases.
    EvaluerHint(x, y);
    if (OnMouseMove) OnMouseMove(this, st, x, y);
  };
  liste_->OnMouseEnter = [this](TObject*) {
    if (OnMouseEnter) OnMouseEnter(this);
    liste_->SetHint("");
    if (Application) Application->CancelHint();
    // Forgetting the last cell makes the first move after the pointer enters evaluate its hint
    // again, even over the same cell as before.
    DerniereColonneHint = 0;
    DerniereLigneHint = 0;
  };
  liste_->OnMouseLeave = [this](TObject*) {
    if (OnMouseLeave) OnMouseLeave(this);
  };
  liste_->SurDecalageHorizontal = [this](TObject*, Integer decalage) {
    // This is how a single column scrolled by pixels moves the bar. During a drag the thumb
    // already leads, so the shift is ignored, except where ChangementBarre lifts the flag on
    // purpose.
    if (!ascenseurH_->GlissementEnCours) ascenseurH_->Barre()->SetPosition(decalage);
  };
  liste_->SurAfficherInfos = [this](TObject*) {
    // A counter writes its own number only when shown and automatic; otherwise its text belongs to
    // the caller. Fixed rows are not data: 12 rows with 1 fixed show 11.
    if (libelleExtraction_->Visible() && libelleExtraction_->Automatique)
      libelleExtraction_->SetCaption(IntToStr(liste_->RowCount() - liste_->FixedRows()));
    if (libelleSelection_->Visible() && libelleSelection_->Automatique)
      libelleSelection_->SetCaption(IntToStr(liste_->NombreLignesSelectionnees()));
    if (SurAfficherInfos) SurAfficherInfos(this);
  };
  liste_->OnDrawCell = [this](TObject*, Integer c, Integer r, TRect& rect, TListOWKDrawState etat) {
    if (OnDrawCell) OnDrawCell(this, c, r, rect, etat);
  };
  liste_->OnSelectCell = [this](TObject*, Integer c, Integer r, bool& possible) {
    if (OnSelectCell) OnSelectCell(this, c, r, possible);
  };
}

TQSSkinListe::~TQSSkinListe() {
  if (menuPopup_) {
    // The menu is detached before it is freed, so that the control doesn't keep a pointer to it.
    SetPopupMenu(nullptr);
    menuPopup_->Free();
    menuPopup_ = nullptr;
  }
  menuContextuel_.reset();
  // The skin link goes while the strips still exist, since its callback writes to them.
  skin_.reset();
}

TObject* TQSSkinListe::SourceDansListe(TObject* objet) {
  auto* c = dynamic_cast<TControl*>(objet);
  // Handlers should see the list as one control: an object found anywhere below it is reported as
  // the list itself. Foreign objects, non-controls and null come back unchanged.
  if (!c || c == this) return objet;
  for (TControl* p = c->Parent(); p; p = p->Parent())
    if (p == this) return this;
  return objet;
}

void TQSSkinListe::RelayerGlisser(TComponent* proprietaire) {
  // The walk follows ownership, not parentage, and goes down into each windowed component, which
  // reaches the strips' buttons and labels.
  for (Integer i = 0; i < proprietaire->ComponentCount(); ++i) {
    auto* c = dynamic_cast<TControl*>(proprietaire->Components(i));
    if (!c) continue;
    c->OnDragOver = [this, c](TObject*, TObject* source, Integer x, Integer y, TDragState etat, bool& accepte) {
      // The point arrives in the child's coordinates and passes through the screen to become one
      // of the outer list, the sender that the handler sees.
      const TPoint p = ScreenToClient(c->ClientToScreen({x, y}));
      if (OnDragOver) OnDragOver(this, SourceDansListe(source), p.X, p.Y, etat, accepte);
    };
    c->OnDragDrop = [this](TObject*, TObject* source, Integer x, Integer y) {
      if (OnDragDrop) OnDragDrop(this, SourceDansListe(source), x, y);
    };
    c->OnEndDrag = [this](TObject*, TObject* cible, Integer x, Integer y) {
      if (OnEndDrag) OnEndDrag(this, SourceDansListe(cible), x, y);
    };
    if (dynamic_cast<TWinControl*>(c)) RelayerGlisser(c);
  }
}

void TQSSkinListe::Dispatch(TMessage& m) {
  TQSPanelArrondi::Dispatch(m);
  // The inner list's edges follow the 3-D look.
  if (m.Msg == CM_CTL3DCHANGED && liste_) liste_->Invalidate();
}

bool TQSSkinListe::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TQSPanelArrondi::GetInterface(iid, obj);
}

// --- strips ---

TScrollStyle TQSSkinListe::ScrollBars() const {
  // The style isn't stored: it is deduced from the two bars, so it can't drift from what is shown.
  const bool v = ascenseurV_->Barre()->Visible(), h = ascenseurH_->Barre()->Visible();
  return v && h ? ssBoth : v ? ssVertical : h ? ssHorizontal : ssNone;
}

void TQSSkinListe::SetScrollBars(TScrollStyle s) {
  // Both bars are set before either strip is updated, because each update lays out the whole list.
  ascenseurV_->Barre()->SetVisible(s == ssVertical || s == ssBoth);
  ascenseurH_->Barre()->SetVisible(s == ssHorizontal || s == ssBoth);
  ascenseurV_->MettreAJourVisibilite();
  ascenseurH_->MettreAJourVisibilite();
}

void TQSSkinListe::MettreAJourCoins() {
  // The bottom right corner is rounded only when the two strips meet there; with one strip or none
  // all corners stay square.
  arrondi_->SetCoinsArrondis(ascenseurV_->Visible() && ascenseurH_->Visible() ? TCoinsArrondis{akBasDroit} : TCoinsArrondis{});
}

namespace {
bool Montre(TQSFlatBoutonImage* b) { return b && b->Visible(); }
// Taking the pointer by reference empties the strip's own slot, after which Montre and the layout
// treat the button as absent.
void Liberer(TQSFlatBoutonImage*& b) {
  if (b) b->Free();
  b = nullptr;
}
}  // namespace

bool TQSSkinListe::AvecBoutonCle() const { return Montre(ascenseurV_->BoutonCle); }
void TQSSkinListe::SetAvecBoutonCle(bool v) {
  // Switching off frees the button, so switching on again starts from a new one without the former
  // hint or pressed state.
  if (v) ascenseurV_->CreerBoutonCle(); else Liberer(ascenseurV_->BoutonCle);
  ascenseurV_->MettreAJourVisibilite();
}
bool TQSSkinListe::AvecBoutonDeploiement() const { return Montre(ascenseurV_->BoutonDeploiement); }
void TQSSkinListe::SetAvecBoutonDeploiement(bool v) {
  if (v) ascenseurV_->CreerBoutonDeploiement(); else Liberer(ascenseurV_->BoutonDeploiement);
  ascenseurV_->MettreAJourVisibilite();
}
bool TQSSkinListe::AvecBoutonStat() const { return Montre(ascenseurV_->BoutonStat); }
void TQSSkinListe::SetAvecBoutonStat(bool v) {
  if (v) ascenseurV_->CreerBoutonStat(); else Liberer(ascenseurV_->BoutonStat);
  ascenseurV_->MettreAJourVisibilite();
}
// The pressed state of the button is the value itself. Without the button the answer is false, and
// the setter has nothing to act on.
bool TQSSkinListe::EstDeployee() const { return ascenseurV_->BoutonDeploiement && ascenseurV_->BoutonDeploiement->EstEnfonce(); }
void TQSSkinListe::SetEstDeployee(bool v) {
  if (ascenseurV_->BoutonDeploiement) ascenseurV_->BoutonDeploiement->SetEnfonce(v);
}
bool TQSSkinListe::EstStatistique() const { return ascenseurV_->BoutonStat && ascenseurV_->BoutonStat->EstEnfonce(); }
void TQSSkinListe::SetEstStatistique(bool v) {
  if (ascenseurV_->BoutonStat) ascenseurV_->BoutonStat->SetEnfonce(v);
}

void TQSSkinListe::SetNombreNiveaux(Integer n) {
  if (n < 0 || n > 5 || n == nombreNiveaux_) return;
  // The old buttons are released with the old count, before it is replaced; the creation below
  // reads the new one. All are remade because slots and captions depend on the total: slot 0 means
  // level 3 of three but level 5 of five.
  ascenseurV_->LibererBoutonsNiveaux(nombreNiveaux_);
  nombreNiveaux_ = n;
  if (n > 0) {
    ascenseurV_->CreerBoutonsNiveaux();
    ascenseurV_->LibellesNiveaux();
  } else {
    Liberer(ascenseurV_->BoutonsNiveaux[5]);
    ascenseurV_->MettreAJourVisibilite();
  }
  SetNiveauCourant(n == 0 ? 0 : 1);
}

void TQSSkinListe::SetNiveauCourant(Integer n) {
  // A level outside 0 to the number of levels is ignored, and level 0 is accepted only while its
  // button is shown. Nothing is repainted here.
  if (n < 0 || n > nombreNiveaux_ || n == niveauCourant_) return;
  if (n == 0 && !AvecBoutonSansCumul()) return;
  niveauCourant_ = n;
}

bool TQSSkinListe::AvecBoutonSansCumul() const { return Montre(ascenseurV_->BoutonsNiveaux[5]); }
void TQSSkinListe::SetAvecBoutonSansCumul(bool v) {
  ascenseurV_->SetAvecBoutonSansCumul(v);
  ascenseurV_->MettreAJourVisibilite();
}

void TQSSkinListe::SetHintNiveau(Integer niveau, const std::string& texte) {
  if (niveau < 0 || niveau > nombreNiveaux_) return;
  // The reverse of the mapping used for clicks: level 0 is slot 5, and with three levels level 1
  // is slot 2 and level 3 is slot 0.
  TQSFlatBoutonImage* b = ascenseurV_->BoutonsNiveaux[size_t(niveau == 0 ? 5 : nombreNiveaux_ - niveau)];
  if (b) b->SetHint(texte);
}

void TQSSkinListe::SetHintBoutonCle(const std::string& texte) {
  if (ascenseurV_->BoutonCle) ascenseurV_->BoutonCle->SetHint(texte);
}

void TQSSkinListe::SetHintBoutonDeploiement(const std::string& texte) {
  if (ascenseurV_->BoutonDeploiement) ascenseurV_->BoutonDeploiement->SetHint(texte);
}

void TQSSkinListe::SetColCount(Integer n) {
  liste_->SetColCount(n);
  ascenseurH_->Actualiser();
}

Integer TQSSkinListe::AjouterColonne(const std::string& nom, Integer largeur, TDessinColonne entete,
                                     TDessinColonne creation, TDessinColonne donnee, TEditionColonne edition,
                                     const std::string& titre) {
  const Integer n = liste_->AjouterColonne(Nom30(nom), largeur, std::move(entete), std::move(creation),
                                           std::move(donnee), std::move(edition), titre);
  // The new width lengthens the scrollable extent, so the bar's range is recomputed at once.
  ascenseurH_->Actualiser();
  return n;
}

TQSFlatBoutonImage* TQSSkinListe::AjouterBouton(bool vertical, Integer place) {
  TQSAscenseurListe* a = vertical ? static_cast<TQSAscenseurListe*>(ascenseurV_) : ascenseurH_;
  auto* b = new TQSFlatBoutonImage(a);
  b->SetParent(a);
  auto& l = a->Boutons();
  // A place that is negative or past the end appends. The order in this vector is the order on
  // screen, from left to right or from top to bottom.
  if (place < 0 || place >= Integer(l.size()))
    l.push_back(b);
  else
    l.insert(l.begin() + place, b);
  a->Disposer();
  return b;
}

void TQSSkinListe::RetirerBouton(bool vertical, TQSFlatBoutonImage* bouton) {
  TQSAscenseurListe* a = vertical ? static_cast<TQSAscenseurListe*>(ascenseurV_) : ascenseurH_;
  auto& l = a->Boutons();
  auto it = std::find(l.begin(), l.end(), bouton);
  // A button that isn't in this strip is neither freed nor changed. A known one leaves the vector
  // before it is freed, so the layout never meets a dead pointer.
  if (it == l.end()) return;
  l.erase(it);
  bouton->Free();
  a->Disposer();
}

// --- sorting ---

TCurseurTri* TQSSkinListe::CurseurTri(TypeTris cle) const {
  return cle == 1 || cle == 2 ? curseurs_[size_t(cle - 1)] : nullptr;
}

TCurseurTri* TQSSkinListe::CreerCurseur(TypeTris cle) {
  // The key indexes the array, so it must be 1 or 2; callers ensure it. The cursor is made at
  // first use and later only taken out of service, which keeps its label.
  TCurseurTri*& c = curseurs_[size_t(cle - 1)];
  if (!c) {
    c = new TCurseurTri(this, cle, "TriCurseur");
    // The band may still be flat or hidden, so the picture's height is the least the cursor gets.
    c->SetBounds(c->Left(), 1, c->Width(), std::max(panneauTri_->Height() - 2, c->HauteurImage));
  }
  return c;
}

void TQSSkinListe::SetNombreTris(Integer n) {
  n = std::clamp<Integer>(n, 0, 2);
  // The second test catches a band whose visibility contradicts the count, as in the constructor,
  // where the count asked for is 0 but the new band is still shown.
  if (decisions_->SetNombreTris(n) || !panneauTri_->Visible() != (n == 0)) {
    for (TypeTris cle : {1, 2}) {
      if (cle > n) {
        if (TCurseurTri* c = CurseurTri(cle)) c->SetEnService(false);
      } else {
        CreerCurseur(cle)->SetEnService(true);
      }
    }
    panneauTri_->SetVisible(n > 0);
    Disposer();
  }
  ReconstruireMenuTri();
}

void TQSSkinListe::ColorerMenuTri() {
  if (!menuTri_) return;
  const TJeuxCouleurs jeu = AvecDonneesSkin() ? JeuDeSkin(skin_->GetQSSkinData()) : JeuCouleurs(JeuCouleursOlive);
  menuTri_->Color = jeu.Couleurs[3];
  menuTri_->BarColor = jeu.Couleurs[3];
  menuTri_->SelectedColor = jeu.Couleurs[5];
  menuTri_->SelectedBorderColor = jeu.Couleurs[3];
}

void TQSSkinListe::ReconstruireMenuTri() {
  if (!menuTri_) {
    // A choice is needed only between two keys, so the menu is first made when there are two; with
    // one, a click on the band sorts directly. Once made, it is kept and refilled.
    if (NombreTris() != 2) return;
    menuTri_ = new TQSPopupMenu(this);
    // Without automatic opening the menu doesn't answer a right click; CliquerPanneauTri opens it
    // on a left click.
    menuTri_->AutoPopup = false;
    menuTri_->Degrade = false;
    menuTri_->BarWidth = 10;
    ColorerMenuTri();
    panneauTri_->SetPopupMenu(menuTri_);
  }
  menuTri_->Items()->Clear();
  for (TypeTris i = 1; i <= NombreTris(); ++i) {
    auto* item = new TMenuItem(menuTri_);
    const std::string libelle = LibelleTri(i);
    item->Caption = libelle.empty() ? "Trier" : libelle;
    item->Tag = i;
    // The key is captured by value, as the loop variable is gone when the item is chosen.
    item->OnClick = [this, i](TObject*) { ChoisirColonneTri(i); };
    menuTri_->Items()->Add(item);
  }
}

std::string TQSSkinListe::LibelleTri(TypeTris cle) const {
  TCurseurTri* c = CurseurTri(cle);
  return c ? c->Libelle() : std::string();
}

void TQSSkinListe::SetLibelleTri(TypeTris cle, const std::string& texte) {
  if (cle != 1 && cle != 2) return;
  CreerCurseur(cle)->SetLibelle(texte);
  // The menu's captions are copies of the labels, so they are written again whenever a label
  // changes.
  ReconstruireMenuTri();
}

std::string TQSSkinListe::NomColonneTri(TypeTris cle) const {
  TCurseurTri* c = CurseurTri(cle);
  return c ? c->NomColonne() : std::string();
}

void TQSSkinListe::SetColonneTri(TypeTris cle, const std::string& nom) {
  if (cle != 1 && cle != 2) return;
  // The cursor has to exist before the decisions change, since their placing callback looks it up.
  // Names are cut to 30 characters here as in the other name lookups.
  CreerCurseur(cle);
  decisions_->SetColonneParNom(cle, nom.substr(0, 30));
}

void TQSSkinListe::CliquerPanneauTri(TMouseButton bouton, Integer x, Integer y) {
  if (bouton != mbLeft) return;
  // The column is noted before the menu opens: the item chosen later knows its key, but not where
  // the click fell.
  NomColonneCliquee = NomColonneEnX(XListeVersAbsolu(x));
  if (NombreTris() == 1) {
    ChoisirColonneTri(1);
  } else if (NombreTris() == 2 && menuTri_) {
    const TPoint p = panneauTri_->ClientToScreen({x, y});
    menuTri_->Popup(p.X, p.Y);
  }
}

void TQSSkinListe::ChoisirColonneTri(TypeTris cle) {
  // The user-action mark surrounds the drop alone, as in SourisRelachee, so that sorts set by code
  // are not taken for the user's.
  SetActionTriUtilisateur(true);
  CreerCurseur(cle);
  decisions_->Deposer(cle, NomColonneCliquee);
  SetActionTriUtilisateur(false);
}

// --- geometry ---

void TQSSkinListe::Resize() {
  TQSPanelArrondi::Resize();
  // Placing comes first: the bars' ranges are computed from the inner list's new width and height.
  Disposer();
  Actualiser();
}

void TQSSkinListe::Actualiser() {
  if (ascenseurH_) ascenseurH_->Actualiser();
  if (ascenseurV_) ascenseurV_->Actualiser();
}

void TQSSkinListe::Disposer() {
  // Resizing a child can lead back here, for example through a strip, and the flag ends that loop.
  // The other tests cover calls made during construction.
  if (enDisposition_ || !liste_ || !ascenseurV_ || !ascenseurH_) return;
  enDisposition_ = true;
  MettreAJourCoins();
  // The three flags turn visibility into factors, so that a hidden part gets no thickness. In a
  // list of 300 by 200 with the band and both strips shown, the band is 298 by 13 at (1, 1), and
  // the inner list starts at (1, 15) with 282 by 168.
  const Integer p = panneauTri_->Visible() ? 1 : 0;
  const Integer v = ascenseurV_->Visible() ? 1 : 0;
  const Integer h = ascenseurH_->Visible() ? 1 : 0;
  const Integer w = Width(), ht = Height();
  const Integer e = EpaisseurAscenseurListe;
  panneauTri_->SetBounds(1, 1, std::max(w - 2, 0), 13 * p);
  ascenseurV_->SetBounds(w - e * v, 14 * p, e * v, std::max(ht - e * h - 14 * p, 0));
  ascenseurH_->SetBounds(0, ht - e * h, std::max(w - e * v, 0), e * h);
  liste_->SetBounds(1, 14 * p + 1, std::max(v ? w - 18 : w - 2, 0), std::max(h ? ht - 14 * p - 18 : ht - 14 * p - 2, 0));
  decisions_->PlacerCurseurs();
  // Cursors come last, as their places depend on the columns and on the band, which has just been
  // sized.
  for (TCurseurTri* c : curseurs_)
    if (c) c->PlacerSurColonne();
  enDisposition_ = false;
}

void TQSSkinListe::AjusterPremiereCellule() {
  const TListCoord max = liste_->HautGaucheMax();
  const TListCoord tl = liste_->TopLeft();
  Integer col = tl.X, row = tl.Y;
  // The first cell moves back only if it is past the last useful one, and never into the fixed
  // cells: with one fixed row, a limit of 5 and a top row of 9, the top becomes 5. An unchanged
  // cell isn't set, which avoids a pointless notification.
  if (col > max.X && col >= liste_->FixedCols()) col = std::max(max.X, liste_->FixedCols());
  if (row > max.Y && row >= liste_->FixedRows()) row = std::max(max.Y, liste_->FixedRows());
  if (col != tl.X || row != tl.Y) liste_->DefinirHautGauche(col, row);
}

namespace {
Integer Somme(const std::vector<Integer>& tailles, Integer ligne) {
  Integer total = 0;
  // Lines lie between cells and none follows the last: three sizes of 20 with a line of 1 make 62.
  // An empty list gives 0.
  for (size_t i = 0; i < tailles.size(); ++i) total += tailles[i] + (i + 1 < tailles.size() ? ligne : 0);
  return total;
}
}  // namespace

Integer TQSSkinListe::LargeurTotale() const {
  std::vector<Integer> t;
  for (Integer c = 0; c < liste_->ColCount(); ++c) t.push_back(liste_->TOWKCustomList::LargeurColonne(c));
  return LargeurPourColonnes(t);
}

Integer TQSSkinListe::LargeurPourColonnes(const std::vector<Integer>& largeurs) const {
  // One pixel of edge on the left, the columns, then the strip or one pixel of edge on the right,
  // and 4 more with a single border. Columns of 50 and 70 with a line of 1, no strip and no border
  // need 123.
  return 1 + Somme(largeurs, liste_->ListLineWidth()) + (ascenseurV_->Visible() ? ascenseurV_->Width() : 1) +
         (liste_->BorderStyle() == bsSingle ? 4 : 0);
}

Integer TQSSkinListe::HauteurPourLignes(Integer n) const {
  std::vector<Integer> t;
  // Fixed rows count with their real height, the n others with the default one, so the answer
  // doesn't depend on the rows present. One fixed row of 20 and n = 3 rows of 18 with a line of 1
  // give 77 before the edges, band and strip are added.
  for (Integer r = 0; r < liste_->FixedRows() && r < liste_->RowCount(); ++r) t.push_back(liste_->HauteurLigne(r));
  for (Integer i = 0; i < n; ++i) t.push_back(liste_->DefaultRowHeight());
  return 1 + Somme(t, liste_->ListLineWidth()) + (panneauTri_->Visible() ? panneauTri_->Height() + 1 : 0) +
         (ascenseurH_->Visible() ? ascenseurH_->Height() : 1) + (liste_->BorderStyle() == bsSingle ? 4 : 0);
}

Integer TQSSkinListe::HauteurTotale() const {
  std::vector<Integer> t;
  for (Integer r = 0; r < liste_->RowCount(); ++r) t.push_back(liste_->HauteurLigne(r));
  return 1 + Somme(t, liste_->ListLineWidth()) + (panneauTri_->Visible() ? panneauTri_->Height() + 1 : 0) +
         (ascenseurH_->Visible() ? ascenseurH_->Height() : 1) + (liste_->BorderStyle() == bsSingle ? 4 : 0);
}

Integer TQSSkinListe::LargeurColonneAjustee(Integer numero) const {
  // Gives the column whatever the others leave free: in a list 400 wide whose total is 360, a
  // column of 50 becomes 90. If the total exceeds the list, the result is smaller than the present
  // width and can be negative.
  return Width() + liste_->LargeurColonne(numero) - LargeurTotale();
}

namespace {
// The shift between the shown and the unscrolled x of the scrolled columns.
Integer Decalage(const TOWKStringList* l) {
  Integer d = 0;
  // With one fixed column and column 3 first, columns 1 and 2 are out of view: widths of 50 and 60
  // with a line of 1 give 112.
  for (Integer c = l->FixedCols(); c < l->LeftCol() && c < l->ColCount(); ++c) d += l->TOWKCustomList::LargeurColonne(c) + l->ListLineWidth();
  return d;
}
Integer LargeurFixes(const TOWKStringList* l) {
  Integer d = 0;
  for (Integer c = 0; c < l->FixedCols() && c < l->ColCount(); ++c) d += l->TOWKCustomList::LargeurColonne(c) + l->ListLineWidth();
  return d;
}
}  // namespace

Integer TQSSkinListe::XListeVersAbsolu(Integer x) const {
  // Fixed columns don't scroll, so an x within them is the same both ways. With fixed columns
  // taking 31 and a shift of 112, a shown x of 40 is 152 unscrolled.
  return x < LargeurFixes(liste_) ? x : x + Decalage(liste_);
}

Integer TQSSkinListe::XAbsoluVersListe(Integer x) const {
  // The test is on the unscrolled x here. A column scrolled out can give a negative result, 32
  // becoming -80 with that same shift, and its cursor is then hidden for lying outside the band.
  return x < LargeurFixes(liste_) ? x : x - Decalage(liste_);
}

std::string TQSSkinListe::NomColonneEnX(Integer x) const { return liste_->NomColonneEnPosition(x).substr(0, 30); }

// --- menus and clicks ---

TQSPopupMenu* TQSSkinListe::MenuPopup() {
  if (!menuPopup_) {
    menuPopup_ = new TQSPopupMenu(this);
    SetPopupMenu(menuPopup_);
  }
  return menuPopup_;
}

TMenuContextuel* TQSSkinListe::MenuContextuel() {
  // Asking for this object also creates the popup menu it works on and attaches it to the list.
  if (!menuContextuel_) menuContextuel_ = std::make_unique<TMenuContextuel>(MenuPopup());
  return menuContextuel_.get();
}

void TQSSkinListe::WMContextMenu(TMessage& m) {
  if (m.Result != 0) return;
  TPoint pt = PointFromLParam(m.LParam);
  // A context menu asked for from the keyboard carries the point (-1, -1), which is no place on
  // the screen and must not be converted.
  const bool clavier = pt.X == -1 && pt.Y == -1;
  if (!clavier) {
    const TPoint local = ScreenToClient(pt);
    if (!PtInRect(ClientRect(), local)) {
      TQSPanelArrondi::WMContextMenu(m);
      return;
    }
  }
  bool traite = false;
  // A handler of the context event goes first and can settle the request alone; the menu is
  // considered only if it declines.
  DoContextPopup(clavier ? pt : ScreenToClient(pt), traite);
  if (traite) {
    m.Result = 1;
    return;
  }
  TPopupMenu* menu = PopupMenu();
  if (!menu || !menu->AutoPopup) {
    DefaultHandler(m);
    return;
  }
  bool montrer = clavier;
  if (!clavier) {
    const TPoint dansListe = liste_->ScreenToClient(pt);
    const TListCoord c = liste_->CelluleEnPosition(liste_->CalculerDimensions(), dansListe.X, dansListe.Y);
    // By mouse the menu opens only over a selected data row, so it can't act on rows the user
    // isn't pointing at. From the keyboard there is no row to test, and it opens at the list's top
    // left corner.
    montrer = c.Y >= liste_->FixedRows() && liste_->LigneEstSelectionnee(liste_->LigneDonnee(c.Y));
  }
  if (montrer) {
    SetCaptureControl(nullptr);
    menu->PopupComponent = this;
    if (clavier) pt = ClientToScreen({0, 0});
    menu->Popup(pt.X, pt.Y);
  }
  // Answered either way, so that no parent's menu opens.
  m.Result = 1;
}

bool TQSSkinListe::CliquerLigne(Integer ligne, bool controle) {
  const Integer row = ligne + liste_->FixedRows() - 1;
  if (row < liste_->FixedRows() || row >= liste_->RowCount()) return false;
  // The click needs a point on the screen, so a row that isn't shown is refused; nothing is
  // scrolled to reach it.
  if (row < liste_->TopRow() || row >= liste_->TopRow() + liste_->VisibleRowCount()) return false;
  const TRect r = liste_->RectangleCellule(liste_->LeftCol(), row);
  if (r.Right <= r.Left || r.Bottom <= r.Top) return false;
  const Integer x = (r.Left + r.Right) / 2, y = (r.Top + r.Bottom) / 2;
  const WPARAM touches = controle ? MK_LBUTTON | MK_CONTROL : Cardinal(MK_LBUTTON);
  // Sending real button messages makes selection and events behave as for a user's click. The
  // release no longer carries the left button flag, only the control key if it is held.
  liste_->Perform(WM_LBUTTONDOWN, touches, MakeLParam(x, y));
  liste_->Perform(WM_LBUTTONUP, controle ? Cardinal(MK_CONTROL) : 0u, MakeLParam(x, y));
  return true;
}

void TQSSkinListe::CliquerLignes(const std::vector<Cardinal>& lignes) {
  // With several lines the control key is held, so that each click adds to the selection instead
  // of replacing it. Lines that can't be clicked are passed over.
  const bool controle = lignes.size() > 1;
  for (Cardinal l : lignes) CliquerLigne(Integer(l), controle);
}

// --- hints and ghost ---

void TQSSkinListe::EvaluerHint(Integer x, Integer y) {
  const TListCoord cellule = liste_->CelluleEnPosition(liste_->CalculerDimensions(), x, y);
  // Columns and lines are counted from 1 here, which leaves 0 free to mean that no hint is shown.
  const Integer colonne = cellule.X + 1;
  auto effacer = [this] {
    liste_->SetHint("");
    if (Application) Application->CancelHint();
    DerniereColonneHint = 0;
    DerniereLigneHint = 0;
  };
  if (!liste_->ShowHint() || colonne <= 0 || cellule.Y < liste_->FixedRows()) {
    effacer();
    return;
  }
  const Integer ligne = cellule.Y - liste_->FixedRows() + 1;
  // The same cell is evaluated once, or each small move would restart its hint. HintForce lifts
  // that for one evaluation.
  if (Cardinal(colonne) == DerniereColonneHint && ligne == DerniereLigneHint && !HintForce) return;
  HintForce = false;
  std::string nom;
  Integer largeurSup = 0;
  if (SurAccederHint) liste_->SetHint(SurAccederHint(this, Cardinal(colonne), Cardinal(ligne), nom, largeurSup));
  nom = nom.substr(0, 30);
  if (!SurAutoriserHint || !SurAutoriserHint(this, Cardinal(ligne), nom)) {
    TCanvas* c = liste_->Canvas();
    // Without a handler's consent a hint appears only for text that doesn't fit. A column of 100
    // offers 96: a text of 90 with 10 extra pixels is too wide and gets its hint, one of 80 with
    // the same extra doesn't.
    if (liste_->LargeurColonneParNom(nom) - 4 >= c->TextWidth(liste_->Hint()) + largeurSup) {
      effacer();
      return;
    }
  }
  TPoint p;
  GetCursorPos(p);
  if (Application) Application->ActivateHint(p);
  DerniereColonneHint = Cardinal(colonne);
  DerniereLigneHint = ligne;
}

void TQSSkinListe::CouleursFantomeParDefaut(TColor& fond, TColor& forme) const {
  forme = clWhite;
  TPoint p;
  GetCursorPos(p);
  const TPoint local = liste_->ScreenToClient(p);
  // Over the list the ghost takes the selection colour. Elsewhere it is red when dropping would
  // delete and green otherwise; a TColor holds blue, green and red from high to low, so 0x0000FF
  // is red.
  if (PtInRect(liste_->ClientRect(), local))
    fond = liste_->CouleurSelection();
  else if (liste_->ModeInteraction == ModeListeSuppression)
    fond = TColor(0x0000FF);
  else
    fond = TColor(0x008000);
}

// --- skin ---

bool TQSSkinListe::AvecDonneesSkin() const { return skin_ && skin_->GetQSSkinData(); }

void TQSSkinListe::RecolorerImage(TBitmap* image) const {
  // Without skin data the image keeps its colours, so callers needn't test first. The Olive scheme
  // is given as the one to replace.
  if (!image || !AvecDonneesSkin()) return;
  TQSbsSkinData* d = skin_->GetQSSkinData();
  const TJeuxCouleurs olive = JeuCouleurs(JeuCouleursOlive);
  const TJeuxCouleurs cible = d->SkinJeuxCouleurs();
  d->RecolorerImages(image, olive, &cible, false);
}

void TQSSkinListe::AppliquerJeu(const TJeuxCouleurs& s) {
  // One route for the built-in scheme and for a skin's. The cells' white background and the
  // selection colour are the same under both.
  SetColor(s.Couleurs[3]);
  liste_->SetFixedColor(s.Couleurs[0]);
  liste_->SetCouleurTexteFixe(s.Couleurs[5]);
  liste_->SetColor(TColor(0xFFFFFF));
  liste_->SetCouleurSelection(clHighlight);
  liste_->SetCouleurFond(s.Couleurs[0]);
  liste_->SetCouleurLignes(s.Couleurs[3]);
  liste_->SetCouleurLignesFixes(s.Couleurs[3]);
  liste_->SetCreateColor(CouleurLigneCreation());
  liste_->SetCouleurTexteCreation(CouleurTexteSkin());
  ascenseurV_->SetColor(s.Couleurs[3]);
  ascenseurH_->SetColor(s.Couleurs[3]);
  ascenseurH_->LabelExtraction()->SetColor(s.Couleurs[5]);
  ascenseurH_->LabelExtraction()->Font()->SetColor(clWhite);
  ascenseurH_->LabelSelection()->SetColor(clGray);
  ascenseurH_->LabelSelection()->Font()->SetColor(clWhite);
  panneauTri_->SetColor(s.Couleurs[0]);
}

void TQSSkinListe::AppliquerSkin(TQSbsSkinData* donnees) {
  if (!donnees) return;
  AppliquerJeu(donnees->SkinJeuxCouleurs());
  ColorerMenuTri();
  std::vector<TQSFlatBoutonImage*> boutons{ascenseurV_->BoutonCle, ascenseurV_->BoutonDeploiement, ascenseurV_->BoutonStat};
  // Buttons are made on demand, so some of these pointers may be null; the loop below skips them.
  for (TQSFlatBoutonImage* b : ascenseurV_->BoutonsNiveaux) boutons.push_back(b);
  for (TQSFlatBoutonImage* b : boutons) {
    if (!b) continue;
    RecolorerImage(b->Images());
    b->ReappliquerImage();
  }
  for (TCurseurTri* c : curseurs_) {
    if (!c) continue;
    if (auto* b = dynamic_cast<TBitmap*>(c->Image()->Picture()->Graphic())) {
      RecolorerImage(b);
      c->Image()->Invalidate();
    }
  }
  Invalidate();
}

void TQSSkinListe::WMEraseBkgnd(TMessage& m) {
  // Without data of its own the list looks for its parents' at each erase, before the background
  // is painted, so a list placed on a skinned form later still takes its colours.
  if (skin_ && !skin_->GetQSSkinData()) skin_->ChercherSkinDataParent();
  // A ghost over the list is painted through: the list paints directly then.
  if (liste_) liste_->DoubleBuffered = DoubleBufferListe && !Fantome();
  TQSPanelArrondi::WMEraseBkgnd(m);
}

void TQSSkinListe::Invalidate() {
  // During destruction the children may already be gone. The null tests below serve the other end,
  // when the constructor hasn't made them yet.
  if (Destroying()) return;
  TQSPanelArrondi::Invalidate();
  if (panneauTri_) panneauTri_->Invalidate();
  for (TCurseurTri* c : curseurs_)
    if (c) c->Invalidate();
  if (liste_) liste_->Invalidate();
}

// --- free functions ---

TQSSkinListe* ListeSkinnee(const TOWKCustomList* liste) {
  // Skin mode is switched on by CreerListeInterne, which also makes the outer list the owner. The
  // cast still gives null for a list in that mode with another kind of owner.
  if (!liste || !liste->ModeSkin()) return nullptr;
  return dynamic_cast<TQSSkinListe*>(liste->Owner());
}

TQSSkinListe* ListeSkinneeParente(TControl* controle) {
  // The search starts with the control itself, so a skinned list is its own answer.
  for (TControl* c = controle; c; c = c->Parent())
    if (auto* l = dynamic_cast<TQSSkinListe*>(c)) return l;
  return nullptr;
}

void JeuCouleursListe(const TOWKCustomList* liste, TJeuxCouleurs& jeu) {
  TQSSkinListe* l = ListeSkinnee(liste);
  jeu = l && l->AvecDonneesSkin() ? l->GetQSSkinData()->SkinJeuxCouleurs() : JeuCouleurs(JeuCouleursSouris);
}

TColor CouleurFondNiveau(const TOWKCustomList* liste, Integer niveau, Integer reference) {
  TQSSkinListe* l = ListeSkinnee(liste);
  if (!l) return TColor(0xFFFFFF);
  // A reference of -1 stands for the list's own number of levels; another value lets the caller
  // grade the colour on a different scale.
  if (reference == -1) reference = l->NombreNiveaux();
  // A list without skin data takes the scheme "Souris", as JeuCouleursListe does.
  TJeuxCouleurs jeu;
  JeuCouleursListe(liste, jeu);
  return CouleurNiveauJeu(jeu, niveau, reference);
}

TColor CouleurLignesListe(const TOWKCustomList* liste) {
  TQSSkinListe* l = ListeSkinnee(liste);
  if (!l) return TColor(0xFFFFFF);
  // White is for a list outside any skinned one, mid grey for a skinned list that has no data yet.
  return l->AvecDonneesSkin() ? l->GetQSSkinData()->SkinJeuxCouleurs().Couleurs[1] : TColor(0x808080);
}
