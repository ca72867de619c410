// The week-set editor's row of week cells and its months band: painting,
// mouse gestures and the cell hint.
#include <algorithm>
#include <cmath>

#include "framework/Calendrier.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Forms.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/Fantome.h"
#include "ui/controls/ImagesRessources.h"
#include "ui/controls/QSPNGImage.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"

using namespace ReglesDomaine;

namespace {

// The colours of the periods in mePeriode: the period at position p of the
// list takes entry (p + 1) mod 10.
constexpr TColor kCouleursPeriodes[10] = {0x008000, 0x800080, 0x008080, 0x808000, 0x00FF00,
                                          0x00FFFF, 0xFF00FF, 0xFFFF00, 0xC0C0C0, 0x0000FF};
// The same value goes to the pen and the brush, so the highlight is a plain pale green block with
// no outline.
constexpr TColor kSurligne = 0xC9FFC9;

// The row that shows the hint now (one hint for the program).
TQSSkinCustomPanelDomaine* gProprietaireFantome = nullptr;

// The flag travels with the colour, so callers pass both without testing pale themselves.
TColor Gris(bool pale, TColor c) { return CouleurEclaircie(pale, c); }

// The rectangle comes by value, so whatever Frame3D does to its own copy, the caller's cell bounds
// stay as they were for the mark painted next.
void Cadre3D(TCanvas* c, TRect r, TColor clair, TColor fonce) { Frame3D(c, r, clair, fonce, 1); }

}  // namespace

// ---- The week row ----

TQSSkinCustomPanelDomaine::TQSSkinCustomPanelDomaine(TQSSkinCustomDomaine* editeur)
    : TOWKPanel(editeur), editeur_(editeur) {
  SetDisabledColor(clNone);
  SetBevelOuter(bvNone);
  SetParentColor(true);
  // Weeks 1 to 52 are a starting value; MouseDown replaces it with the editor's own set before a
  // press is handled.
  selection_.Relief = D7::Intervalle(1, 52);
  // The loaded image's name is kept beside it so that PeindreVerrou can tell whether it must load
  // another.
  nomVerrou_ = "VerrouPeriodeActiveGris";
  verrou_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), nomVerrou_));
}

// The global hint owner and the timer's callback both hold this panel's address, so the hint has
// to go before the panel does.
TQSSkinCustomPanelDomaine::~TQSSkinCustomPanelDomaine() { CacherFantome(); }

// One pixel is kept back from the width, and the division drops the remainder: 530 pixels for 52
// weeks give 529 / 52 = 10 per cell, with the rest unused. The two inner limits keep an editor
// without weeks from dividing by zero and the result from falling below 1, since mouse positions
// are converted with this width too.
void TQSSkinCustomPanelDomaine::CalculerLargeurCellule() {
  largeurCellule_ = std::max((Width() - 1) / std::max(editeur_->NombreSemaines(), Integer(1)), Integer(1));
}

// The cell width is cached for painting, hit tests and partial repaints, so it must follow each
// resize, once the base class has done its part.
void TQSSkinCustomPanelDomaine::PreResize() {
  TOWKPanel::PreResize();
  CalculerLargeurCellule();
}

// Repaints weeks debut to fin, both included. A start of 0 or less means that there is nothing to
// repaint. The 2 extra pixels take in the frame on the right edge: weeks 3 to 5 at 10 pixels each
// invalidate x from 20 to 52.
void TQSSkinCustomPanelDomaine::RepeindreCellules(Integer debut, Integer fin) {
  if (debut <= 0) return;
  InvalidateRect(TRect((debut - 1) * largeurCellule_, 0, fin * largeurCellule_ + 2, Height()));
}

void TQSSkinCustomPanelDomaine::Paint() {
  TOWKPanel::Paint();
  TCanvas* c = Canvas();
  TColor pinceau = c->Pen()->Color(), brosse = c->Brush()->Color();
  c->Brush()->SetStyle(bsSolid);
  // These two live outside the loop because a selected week in the period modes, under
  // configurable colours, leaves them unset and so takes those of an earlier week, or white if
  // none has set them. The weeks must therefore be painted in ascending order.
  TColor clair = clWhite, fonce = clWhite;
  for (Integer i = 1; i <= editeur_->NombreSemaines(); ++i) PeindreCellule(c, i, clair, fonce);
  c->Pen()->SetColor(pinceau);
  c->Brush()->SetColor(brosse);
}

// The background goes first, and its colour is handed on so that the mark can be contrasted with
// it.
void TQSSkinCustomPanelDomaine::PeindreCellule(TCanvas* c, Integer i, TColor& clair, TColor& fonce) {
  const TRect r = RectCellule(i, largeurCellule_, Height());
  const TColor fond = PeindreFondCellule(c, i, r, clair, fonce);
  PeindreMarqueCellule(c, i, r, fond);
}

// 1. The period colour.
TColor TQSSkinCustomPanelDomaine::CouleurPeriode(Integer i) const {
  TQSSkinCustomDomaine& e = *editeur_;
  const auto mode = e.ModeEdition();
  TColor p = clGreen;
  // A handler takes precedence over the mode's own colour. When set, it is asked for each painted
  // week in any mode, although only the period and frequency modes use the answer.
  if (e.SurAccederCouleurPeriode) {
    p = e.SurAccederCouleurPeriode(&e, i);
  } else if (mode == mePeriode) {
    // The position is brought to base 0, then clamped. A result of 0 or 1 takes entry 1, 10 wraps
    // round to entry 0, and 11 takes entry 1 again.
    Integer position = ReglesDomaine::PeriodeDeSemaine(e.SemainesPeriodes(), i) - 1;
    p = kCouleursPeriodes[std::size_t((std::max(position, Integer(0)) + 1) % 10)];
  }
  // Tested last, so in frequency mode a holiday is red even when the handler gave another colour.
  if (mode == meFrequence && e.SemainesFeriees().Contient(i)) p = clRed;
  return p;
}

// The cell's background and frame (the relief colours kept from the cell
// before when a case sets none); answers the background colour.
TColor TQSSkinCustomPanelDomaine::PeindreFondCellule(TCanvas* c, Integer i, const TRect& r, TColor& clair,
                                                     TColor& fonce) {
  TQSSkinCustomDomaine& e = *editeur_;
  const auto mode = e.ModeEdition();
  const bool periodes = mode == mePeriode || mode == meFrequence;
  const TColor p = CouleurPeriode(i);
  // 3. Paled.
  const bool pale = e.GriserSiInerte && (!e.SemainesEnRelief().Contient(i) || !e.Enabled() || mode == meMois);
  // In months mode no week counts as selected here, since the selection is shown by the months
  // band.
  const bool dansDomaine = e.Domaine().Contient(i) && mode != meMois;
  TColor fond;
  if (e.AvecCouleursParametrables) {
    // 4.
    if (dansDomaine) {
      if (!periodes) {
        // The selected colour is used as it comes, even on a paled week; the relief and outline
        // colours are the ones that go through Gris.
        fond = e.SurCouleurCelluleActive ? e.SurCouleurCelluleActive(this, i) : e.CouleurSelection();
        clair = Gris(pale, clBtnHighlight);
        fonce = Gris(pale, clBlack);
      } else {
        fond = p;
      }
    } else {
      // A colour from the period or from a handler is taken unchanged, while the default
      // unselected colour is paled when needed.
      fond = periodes ? p
                      : (e.SurCouleurCelluleInerte ? e.SurCouleurCelluleInerte(this, i)
                                                   : Gris(pale, e.CouleurNonSelection()));
      clair = Gris(pale, clBtnHighlight);
      fonce = Gris(pale, clBlack);
    }
    c->Brush()->SetColor(fond);
    c->Pen()->SetColor(Gris(pale, clBlack));
    c->Rectangle(r);
    // With configurable colours the relief is drawn around selected weeks alone, unlike the branch
    // below, where it depends on SemainesEnRelief.
    if (dansDomaine && (e.Options() & Ocd_Rect3d)) Cadre3D(c, r, clair, fonce);
  } else if (e.Enabled()) {
    // 5.
    if (!periodes) {
      if (dansDomaine) {
        fond = e.CouleurSelection();
        clair = Gris(pale, clBtnHighlight);
        fonce = Gris(pale, clBlack);
      } else {
        fond = Gris(pale, e.SemainesCouleurFond().Contient(i) ? e.CouleurFond : e.CouleurNonSelection());
        // Light and dark are swapped compared with a selected week, so that selected weeks look
        // raised and the others sunken.
        clair = Gris(pale, clBlack);
        fonce = Gris(pale, clBtnHighlight);
      }
    } else {
      fond = p;
      clair = Gris(pale, clBtnHighlight);
      fonce = Gris(pale, clBlack);
    }
    c->Brush()->SetColor(fond);
    c->Pen()->SetColor(Gris(pale, clBlack));
    c->Rectangle(r);
    if (e.ParticulieresAffichees().Contient(i)) HachurerRectangle(c, r, 4, c->Pen()->Color(), c->Pen()->Color());
    // A selected week keeps its selection colour. For the others the block is inset by one pixel
    // to spare the outline, and being drawn after the hatching it covers it inside the frame.
    if (e.SurligneesAffichees().Contient(i) && !e.Domaine().Contient(i)) {
      c->Brush()->SetColor(kSurligne);
      c->Pen()->SetColor(kSurligne);
      c->Rectangle(TRect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1));
      c->Brush()->SetColor(fond);
    }
    if (e.SemainesEnRelief().Contient(i) && mode != meMois && (e.Options() & Ocd_Rect3d)) Cadre3D(c, r, clair, fonce);
  } else {
    // 6.
    fond = Gris(pale, e.CouleurNonSelection());
    c->Brush()->SetColor(fond);
    c->Pen()->SetColor(Gris(pale, clBlack));
    c->Rectangle(r);
  }
  return fond;
}

namespace {

// Moves the rectangle one pixel right and down without changing its size: (10, 0, 21, 20) becomes
// (11, 1, 22, 21).
TRect Agrandi(TRect x) { return TRect(x.Left + 1, x.Top + 1, x.Right + 1, x.Bottom + 1); }

}  // namespace

// 7. Marks, the first that applies: a holiday's "F", a signalled week's
// letter, the week's number, lock or text, or a hard or soft cross.
void TQSSkinCustomPanelDomaine::PeindreMarqueCellule(TCanvas* c, Integer i, const TRect& r, TColor fond) {
  TQSSkinCustomDomaine& e = *editeur_;
  // Text must not paint a box over the background just drawn. The solid style is put back at the
  // end because the next cell's Rectangle needs it to fill.
  c->Brush()->SetStyle(bsClear);
  const bool dure = e.SemainesCroixDures().Contient(i), souple = e.SemainesCroixSouples().Contient(i);
  // A hard cross beats the holiday mark, and a soft one does too unless FeriesSurCroixSouples is
  // set. A signalled week is tested before the crosses, so its letter replaces either kind.
  if (e.SemainesFeriees().Contient(i) && !dure && (e.FeriesSurCroixSouples || !souple)) {
    PeindreFerie(c, r, fond);
  } else if (e.SignaleesAffichees().Contient(i)) {
    // The canvas font is shared by all the cells, so it is saved whole before its size, style and
    // colour change.
    TFont ancienne;
    ancienne.Assign(*c->Font());
    c->Font()->SetSize(c->Font()->Size() + 1);
    c->Font()->SetStyle(TFontStyles{fsBold});
    c->Font()->SetColor(CouleurContraste(clRed, fond));
    EcrireTexteDansRect(c, Agrandi(r), TraduireCle("vcleddomS"), DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    c->Font()->Assign(ancienne);
  } else if (!dure && !souple) {
    PeindreTexteCellule(c, i, r, fond);
  } else {
    PeindreCroix(c, r, dure, fond);
  }
  c->Brush()->SetStyle(bsSolid);
}

// A holiday's "F", in Arial on narrow cells, else in Arial Black over the
// whole cell.
void TQSSkinCustomPanelDomaine::PeindreFerie(TCanvas* c, const TRect& r, TColor fond) {
  TQSSkinCustomDomaine& e = *editeur_;
  TFont ancienne;
  ancienne.Assign(*c->Font());
  TRect t = r;
  // At 10 pixels and more the wide face is used; at 9 it is Arial in the current size, and at 8 or
  // less Arial one size smaller.
  if (largeurCellule_ < 10) {
    c->Font()->SetName("Arial");
    if (largeurCellule_ < 9) c->Font()->SetSize(c->Font()->Size() - 1);
  } else {
    t = TRect(r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1);
    c->Font()->SetName("Arial Black");
  }
  TColor couleur = e.CouleurPoliceFerie;
  // The contrasted treatment starts from the configured colour and adapts it to the background;
  // the matching one ignores it and depends on the background alone. Any other value leaves the
  // configured colour as it is.
  if (e.TraitementCouleurPoliceFerie == Tc_Contrastee) couleur = CouleurContraste(e.CouleurPoliceFerie, fond);
  else if (e.TraitementCouleurPoliceFerie == Tc_Correspondante) couleur = CouleurTexteSurFond(fond);
  c->Font()->SetColor(couleur);
  EcrireTexteDansRect(c, t, "F", e.StylePoliceFerie);
  c->Font()->Assign(ancienne);
}

// The week's rank among the numbered weeks, else its lock and its number
// (or value), else its letter of the row's text.
void TQSSkinCustomPanelDomaine::PeindreTexteCellule(TCanvas* c, Integer i, const TRect& r, TColor fond) {
  TQSSkinCustomDomaine& e = *editeur_;
  TColor ancienne = c->Font()->Color();
  if (e.SemainesNumerotees().Contient(i)) {
    c->Font()->SetColor(clWhite);
    // The number is the week's place within SemainesNumerotees, not its calendar number. It counts
    // as too wide when it leaves less than 4 pixels of the cell free.
    std::string texte = std::to_string(RangDansDomaine(i, e.SemainesNumerotees()));
    texte = LibelleCourt(texte, e.Sur1Chiffre, c->TextWidth(texte) > largeurCellule_ - 4);
    EcrireTexteDansRect(c, Agrandi(r), texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  } else if ((verrou_ && e.SemainesMarquees().Contient(i)) || (e.Options() & Ocd_Nombres)) {
    // The text colour must be set before PeindreVerrou is called, because that method chooses the
    // white or grey padlock from it.
    c->Font()->SetColor(CouleurTexteSurFond(fond));
    if (e.SemainesMarquees().Contient(i)) PeindreVerrou(c, r);
    if (e.Options() & Ocd_Nombres) {
      TRect t = Agrandi(r);
      std::string texte;
      if (e.SurAccederValeurCellule) {
        // A handler's text is drawn as given; only the calendar label goes through LibelleCourt.
        texte = e.SurAccederValeurCellule(&e, i);
      } else {
        texte = TMethodesCalendrier::LibelleSemaine(i, e.SemainesCalendaires, e.PremierJour());
        texte = LibelleCourt(texte, e.Sur1Chiffre, c->TextWidth(texte) > largeurCellule_ - 4);
      }
      // The number sits at the bottom, lifted by 2 pixels in cells taller than 20 and by 1 in the
      // others, which leaves the top left to the padlock.
      t.Bottom -= t.Height() > 20 ? 2 : 1;
      EcrireTexteDansRect(c, t, texte, DT_CENTER | DT_BOTTOM | DT_SINGLELINE);
    }
  } else if ((e.Options() & Ocd_Textes) && Integer(e.TexteDomaine().size()) >= i) {
    c->Font()->SetColor(CouleurTexteSurFond(fond));
    // Weeks count from 1 and characters from 0, so week 3 shows the character at index 2. Weeks
    // beyond the end of the text stay blank.
    EcrireTexteDansRect(c, Agrandi(r), std::string(1, e.TexteDomaine()[std::size_t(i - 1)]),
                        DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  }
  c->Font()->SetColor(ancienne);
}

// A locked week's padlock, white or grey by the text's colour: at the top
// left beside a number, else centred.
void TQSSkinCustomPanelDomaine::PeindreVerrou(TCanvas* c, const TRect& r) {
  std::string nom = c->Font()->Color() != clBlack ? "VerrouPeriodeActiveBlanc" : "VerrouPeriodeActiveGris";
  // One image is held at a time: neighbouring cells with the same text colour reuse it, and a
  // change of colour replaces and frees it.
  if (nom != nomVerrou_) {
    nomVerrou_ = nom;
    verrou_.reset(ChargerImageRessource(TQSPngObject::StaticClass(), nom));
  }
  if (!verrou_) return;
  Integer x, y;
  if (editeur_->Options() & Ocd_Nombres) {
    Integer d = r.Height() < 21 ? 1 : 2;
    x = r.Left + d;
    y = r.Top + d;
  } else {
    // An image larger than the cell is aligned on the left or top edge, as centring it would start
    // it outside the cell.
    x = verrou_->Width() <= r.Width() ? r.Left + (r.Width() - verrou_->Width()) / 2 : r.Left;
    y = verrou_->Height() <= r.Height() ? r.Top + (r.Height() - verrou_->Height()) / 2 : r.Top;
  }
  c->Draw(x, y, verrou_.get());
}

// A hard cross (red, a third in) or a soft one (blue, two fifths in), two
// pixels thick.
void TQSSkinCustomPanelDomaine::PeindreCroix(TCanvas* c, const TRect& r, bool dure, TColor fond) {
  TRect x = r;
  // For a cell of (0, 0, 30, 20) a hard cross has dx 10 and dy 6 and spans (9, 5, 20, 14); a soft
  // one has 12 and 8 and spans the smaller (11, 7, 18, 12).
  Integer dx = dure ? x.Width() / 3 : (x.Width() * 2) / 5, dy = dure ? x.Height() / 3 : (x.Height() * 2) / 5;
  x = TRect(x.Left + dx - 1, x.Top + dy - 1, x.Right - dx, x.Bottom - dy);
  c->Pen()->SetWidth(1);
  c->Pen()->SetColor(CouleurContraste(dure ? clRed : TColor(0xFF0000), fond));
  // The second pass repeats both diagonals one pixel lower, which gives the thickness with a pen
  // of width 1.
  for (Integer d = 0; d <= 1; ++d) {
    c->MoveTo(x.Left, x.Top + d);
    c->LineTo(x.Right, x.Bottom + d);
    c->MoveTo(x.Right, x.Top + d);
    c->LineTo(x.Left, x.Bottom + d);
  }
}

// Common follow-up to a change of the domain by the mouse: the months are recalculated, then the
// changed weeks alone are repainted. The label and its input are repainted as well when they carry
// the total.
void TQSSkinCustomPanelDomaine::ApresExtension(const TIntervalle& r) {
  editeur_->RecalculerMois();
  RepeindreCellules(r.Debut, r.Fin);
  if (editeur_->AfficherTotal()) {
    editeur_->PanneauLibelle()->Invalidate();
    editeur_->SaisieLibelle()->Invalidate();
  }
}

void TQSSkinCustomPanelDomaine::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  // Stored before any early return, because DblClick receives no position and relies on this one.
  derniereX_ = x;
  // A press during an in-place edit does nothing but end that edit; it must not change the
  // selection as well.
  if (SaisieEnPlaceEnCours()) {
    InterrompreSaisieEnPlace(false);
    return;
  }
  const auto mode = editeur_->ModeEdition();
  if (mode == mePeriode || mode == meFrequence || mode == meMois) return;
  TOWKPanel::MouseDown(button, shift, x, y);
  if (button != mbLeft || shift.Contains(ssRight)) return;
  const bool maj = shift.Contains(ssShift), ctrl = shift.Contains(ssCtrl);
  Integer k = CelluleSousX(x, largeurCellule_, editeur_->NombreSemaines());
  // The selection object works on copies of the editor's settings, so they are refreshed at each
  // press, before Appuyer reads them.
  selection_.Mode = mode;
  selection_.Relief = editeur_->SemainesEnRelief();
  selection_.WithDrag = editeur_->WithDrag;
  selection_.NombreSemaines = editeur_->NombreSemaines();
  // Weeks outside the relief set announce no change. PreModification comes before Appuyer, which
  // is given the editor's own domain to work on.
  if (selection_.Relief.Contient(k)) {
    if (editeur_->OnClick) editeur_->OnClick(editeur_);
    editeur_->PreModification();
  }
  TIntervalle r;
  if (selection_.Appuyer(k, maj, ctrl, editeur_->domaine_, &r)) {
    // With the capture, the drag goes on and its release is received even when the pointer leaves
    // the row.
    SetMouseCapture(true);
    ApresExtension(r);
  }
}

void TQSSkinCustomPanelDomaine::MouseMove(TShiftState shift, Integer x, Integer y) {
  TOWKPanel::MouseMove(shift, x, y);
  derniereX_ = x;
  if (shift.Contains(ssRight)) return;
  TQSSkinCustomDomaine& e = *editeur_;
  if (selection_.Etat.EnSelection) {
    if (!shift.Contains(ssLeft)) return;
    TIntervalle r;
    Integer k = CelluleSousX(x, largeurCellule_, e.NombreSemaines());
    if (selection_.Deplacer(k, shift.Contains(ssShift), shift.Contains(ssCtrl), e.domaine_, &r)) {
      ApresExtension(r);
      // The handler and the hint get the week the selection has settled on, which need not be the
      // one under the pointer.
      k = selection_.Etat.Courante;
      if (e.SurCelluleMouseMove) e.SurCelluleMouseMove(&e, k);
      if (e.CellHint && e.SurAccederInfoFantome) MontrerFantome(k);
    }
    return;
  }
  // A hover does not start while the application is inactive, but one already under way is still
  // followed so that it can end.
  if (celluleSurvolee_ < 0 && !Application->Active()) return;
  Integer k = -1;
  if (DansLaRangee(x, y, largeurCellule_, e.NombreSemaines(), Height())) {
    // Capturing during a mere hover lets the row receive the first move outside it, which then
    // gives -1, releases the capture and hides the hint.
    SetMouseCapture(true);
    k = CelluleSousX(x, largeurCellule_, e.NombreSemaines());
  } else {
    SetMouseCapture(false);
  }
  // Moves within one week stop here, so the handler is called once per change of week, and with -1
  // on leaving.
  if (k == celluleSurvolee_) return;
  celluleSurvolee_ = k;
  if (e.SurCelluleMouseMove) e.SurCelluleMouseMove(&e, k);
  if (e.CellHint && e.SurAccederInfoFantome) {
    if (k < 0) CacherFantome();
    else MontrerFantome(k);
  }
}

void TQSSkinCustomPanelDomaine::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TQSSkinCustomDomaine& e = *editeur_;
  Integer k = CelluleSousX(x, largeurCellule_, e.NombreSemaines());
  // In period mode MouseDown returns early, so the click is reported on release.
  if (e.ModeEdition() == mePeriode && e.SurSelectionPeriode) e.SurSelectionPeriode(&e, k);
  // Forgetting the hovered week makes the next move count as a new one, so its hint can appear
  // again.
  celluleSurvolee_ = -1;
  CacherFantome();
  if (selection_.Etat.EnSelection) {
    selection_.Relacher(k, shift.Contains(ssShift), shift.Contains(ssCtrl), e.domaine_);
    ApresExtension(TIntervalle{1, e.NombreSemaines()});
    // CellHint must come out of PostModification with the value it had, whatever runs inside.
    bool hint = e.CellHint;
    e.PostModification();
    e.CellHint = hint;
  }
  SetMouseCapture(false);
  e.PanneauBouton()->Invalidate();
  TOWKPanel::MouseUp(button, shift, x, y);
}

void TQSSkinCustomPanelDomaine::DblClick() {
  editeur_->CelluleDblClick(CelluleSousX(derniereX_, largeurCellule_, editeur_->NombreSemaines()));
}

void TQSSkinCustomPanelDomaine::MontrerFantome(Integer k) {
  // Also drops the pending timer of this row's last hint, so that quick moves over several weeks
  // show just the last one.
  CacherFantome();
  TQSSkinCustomDomaine& e = *editeur_;
  TFantome* f = CreerFantomeTexte(e.Height(), e.HauteurInfosMois(), *e.FontLibelle(), true);
  if (!f) return;
  gProprietaireFantome = this;
  f->SetBounds(f->Left(), f->Top(), f->Width(), 2 * e.FontLibelle()->Size());
  f->SetText(e.SurAccederInfoFantome ? e.SurAccederInfoFantome(&e, k) : std::string());
  TRect r = RectCellule(k, largeurCellule_, Height());
  TPoint coin = e.ModeEdition() == mePeriode ? TPoint(r.Right, r.Bottom) : TPoint(r.Left, r.Top);
  PlacerFantome(ClientToScreen(coin), false);
  f->Hide();  // shown by the timer
  minuterie_ = std::make_unique<TTimer>();
  minuterie_->SetInterval(400);
  // While an edit is running or the application is inactive the timer stays enabled and tries
  // again 400 ms later. Otherwise it stops itself and shows the hint once.
  minuterie_->SetOnTimer([this](TObject*) {
    if (SaisieEnPlaceEnCours() || !Application->Active()) return;
    minuterie_->SetEnabled(false);
    if (Fantome()) Fantome()->Show();
  });
  minuterie_->SetEnabled(true);
}

void TQSSkinCustomPanelDomaine::CacherFantome() {
  // Only the row that owns the hint may remove it; a call from another row leaves it alone.
  if (gProprietaireFantome != this) return;
  gProprietaireFantome = nullptr;
  if (Fantome()) Fantome()->Hide();
  DetruireFantome();
  minuterie_.reset();
}

// ---- The months band ----

TQSSkinMoisDomaine::TQSSkinMoisDomaine(TQSSkinCustomDomaine* editeur) : TOWKPanel(editeur), editeur_(editeur) {
  SetDisabledColor(clNone);
  SetBevelOuter(bvNone);
  SetParentColor(true);
}

void TQSSkinMoisDomaine::PreResize() {
  TOWKPanel::PreResize();
  editeur_->Disposer();
}

// The geometry is in the band's own coordinates, hence the offset to the week row: a row at 40 and
// a band at 30 give 10, which lines the months up with the cells.
void TQSSkinMoisDomaine::CalculerGeometrie() {
  auto* rangee = editeur_->Rangee();
  geometrie_.Calculer(editeur_->PremierJour(), editeur_->NombreSemaines(), rangee->LargeurCellule(),
                      rangee->Left() - Left());
}

// Uses the geometry as last calculated by Paint or MouseDown. A month below 1 is taken as the
// first.
TRect TQSSkinMoisDomaine::RectMois(Integer k) {
  if (k < 1) k = 1;
  TRect r = ClientRect();
  return TRect(geometrie_.XDebutMois(k), r.Top + 1, geometrie_.XFinMois(k), r.Bottom - 1);
}

void TQSSkinMoisDomaine::Paint() {
  TOWKPanel::Paint();
  TQSSkinCustomDomaine& e = *editeur_;
  TCanvas* c = Canvas();
  TRect zone = ClientRect();
  zone = TRect(zone.Left + 1, zone.Top + 1, zone.Right - 1, zone.Bottom - 1);
  const bool actif = Enabled() && e.Enabled();
  c->Pen()->SetColor(CouleurEclaircie(!actif, clBlack));
  CalculerGeometrie();
  c->Font()->Assign(*e.FontInfosMois());
  // Names are indexed from 0, so entry 8 is September. If it does not fit a 31-day month with 8
  // pixels to spare, every month takes its short name, for an even look.
  const bool courts = geometrie_.LargeurMois31 < c->TextWidth(FormatSettings.LongMonthNames[8]) + 8;
  const bool mois = e.ModeEdition() == meMois;
  const Integer trois4 = zone.Top + 1 + (zone.Height() * 3) / 4;
  // The loop draws a separator at each month's end only, so the start of the first month needs its
  // own.
  c->MoveTo(geometrie_.XPremierMois, zone.Top + 1);
  c->LineTo(geometrie_.XPremierMois, trois4);
  Integer n = geometrie_.NombreMois();
  for (Integer k = 1; k <= n; ++k) {
    Integer fin = geometrie_.XFinMois(k);
    TRect r(geometrie_.XDebutMois(k) + 3, zone.Top + 1 + (mois ? 3 : 0), fin - 2, zone.Bottom);
    TColor fond = actif ? (mois && e.MoisSelectionnes().Contient(k) ? e.CouleurMoisSelection : e.CouleurFondMois)
                        : CouleurEclaircie(true, e.CouleurNonSelection());
    c->Brush()->SetColor(fond);
    if (e.InfosMois()) {
      c->FillRect(r);
      Word y, m, d;
      DecodeDate(geometrie_.DebutMois(k), y, m, d);
      // A month the band shows in part (the first days of the one after
      // the last week, the band ending before a control laid over its
      // end) takes its short name, and no name where even that is cut.
      const TRect vu(r.Left, r.Top, std::min(r.Right, zone.Right), r.Bottom);
      std::string nom = courts ? FormatSettings.ShortMonthNames[m - 1] : FormatSettings.LongMonthNames[m - 1];
      if (c->TextWidth(nom) > vu.Width()) nom = FormatSettings.ShortMonthNames[m - 1];
      if (c->TextWidth(nom) > vu.Width()) nom.clear();
      r = vu;
      c->Font()->SetColor(CouleurTexteSurFond(fond));
      c->Brush()->SetStyle(bsClear);
      EcrireTexteDansRect(c, r, nom, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      c->Brush()->SetStyle(bsSolid);
      c->MoveTo(fin, zone.Top + 1);
      c->LineTo(fin, trois4);
    } else {
      c->MoveTo(fin, zone.Top);
      c->LineTo(fin, zone.Bottom);
    }
    if (mois && (e.Options() & Ocd_Rect3d)) {
      // A selected month has its light edge on top and looks raised; the others have it below and
      // look sunken.
      bool dans = e.MoisSelectionnes().Contient(k);
      bool griser = e.GriserSiInerte && !actif;
      TColor haut = CouleurEclaircie(griser, dans ? clBtnHighlight : clBlack);
      TColor bas = CouleurEclaircie(griser, dans ? clBlack : clBtnHighlight);
      TRect cadre = r;
      Frame3D(c, cadre, haut, bas, 1);
    }
  }
}

void TQSSkinMoisDomaine::MouseDown(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  if (SaisieEnPlaceEnCours()) {
    InterrompreSaisieEnPlace(false);
    return;
  }
  TQSSkinCustomDomaine& e = *editeur_;
  if (e.ModeEdition() != meMois) return;
  TOWKPanel::MouseDown(button, shift, x, y);
  if (button != mbLeft || shift.Contains(ssRight)) return;
  // The layout may have changed since the last paint, and the month under the pointer is found
  // from this geometry.
  CalculerGeometrie();
  Integer k = geometrie_.MoisSousPosition(x);
  Integer premiere = 0, derniere = 0;
  TMethodesCalendrier::SemainesDuMois(k, false, e.PremierJour(), premiere, derniere);
  // One week in relief is enough to make the month active: weeks 5 to 9 against a relief set
  // holding just 9 still meet.
  bool actif = !(D7::Intervalle(premiere, derniere) * e.SemainesEnRelief()).EstVide();
  selection_.WithDrag = e.WithDrag;
  selection_.NombreMois = geometrie_.NombreMois();
  if (actif) {
    if (e.OnClick) e.OnClick(&e);
    e.PreModification();
  }
  // The selection object edits this local copy, and ChangerMasqueMois hands the result to the
  // editor. Dragging and releasing follow the same path.
  TypeEnsembleMois masque = e.MoisSelectionnes();
  if (selection_.Appuyer(k, shift.Contains(ssShift), shift.Contains(ssCtrl), actif, masque)) {
    e.ChangerMasqueMois(masque);
    SetMouseCapture(true);
    Invalidate();
  }
}

void TQSSkinMoisDomaine::MouseMove(TShiftState shift, Integer x, Integer y) {
  TOWKPanel::MouseMove(shift, x, y);
  if (!selection_.Etat.EnSelection || !shift.Contains(ssLeft) || shift.Contains(ssRight)) return;
  TypeEnsembleMois masque = editeur_->MoisSelectionnes();
  if (selection_.Deplacer(geometrie_.MoisSousPosition(x), masque)) {
    editeur_->ChangerMasqueMois(masque);
    Invalidate();
  }
}

void TQSSkinMoisDomaine::MouseUp(TMouseButton button, TShiftState shift, Integer x, Integer y) {
  TQSSkinCustomDomaine& e = *editeur_;
  if (selection_.Etat.EnSelection) {
    // The release settles the mask and passes it on before PostModification closes the change that
    // the press opened.
    TypeEnsembleMois masque = e.MoisSelectionnes();
    selection_.Relacher(geometrie_.MoisSousPosition(x), masque);
    e.ChangerMasqueMois(masque);
    Invalidate();
    bool hint = e.CellHint;
    e.PostModification();
    e.CellHint = hint;
  }
  SetMouseCapture(false);
  TOWKPanel::MouseUp(button, shift, x, y);
}
