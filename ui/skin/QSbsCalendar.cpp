/*
 * A month calendar with a month combo and a year box in a band above the day grid, and a pop-up
 * variant that never takes the activation. Most changes of date go through SetDate, which bounds
 * the date by regles_ and calls Actualiser to bring the two boxes into line and repaint. Those
 * boxes call back when they change, so miseAJour_ keeps Actualiser's own writes from being taken
 * for the user's. Drawing and mouse clicks use the same Grille, so a click falls on the day drawn
 * there.
 */
#include "ui/skin/QSbsCalendar.h"

#include <algorithm>
#include <cmath>

#include "platform/qt/Forms.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"

namespace {

// WM_MOUSEACTIVATE's answer: no activation.
constexpr LRESULT kPasDActivation = 3;

}  // namespace

TQSbsSkinMonthCalendar::TQSbsSkinMonthCalendar(TComponent* owner) : TbsSkinCustomControl(owner) {
  skin_ = std::make_unique<TQSBSCustomSkinnable>(this, [this](TQSbsSkinData* d) { AppliquerSkin(d); });
  SetSkinDataName("QSCalendar");
  // The mouse-grey scheme serves until skin data arrives: colour 5 for the text and the band,
  // colour 0 for the background.
  const TJeuxCouleurs souris = JeuCouleurs(JeuCouleursSouris);
  couleurTexte_ = souris.Couleurs[5];
  color_ = souris.Couleurs[0];
  bandeau_ = new TQSPanelArrondi(this);
  bandeau_->SetParent(this);
  // The band stops following its parent's rounding, so that its own radius and its two rounded
  // bottom corners hold.
  bandeau_->Arrondi()->SetParentRayonCourbure(false);
  bandeau_->Arrondi()->SetParentCoinsArrondis(false);
  bandeau_->Arrondi()->SetRayonCourbure(8);
  bandeau_->Arrondi()->SetCoinsArrondis({akBasGauche, akBasDroit});
  bandeau_->SetParentColor(false);
  bandeau_->SetColor(couleurTexte_);
  choixMois_ = new TQSbsSkinComboBox(this);
  choixMois_->SetParent(bandeau_);
  choixMois_->SetBounds(9, 6, 100, 17);
  // Room for a whole year's months without scrolling.
  choixMois_->DropDownCount = 12;
  choixMois_->OnChange = [this](TObject*) { ChoixMoisChange(); };
  choixAnnee_ = new TQSbsSkinSpinEdit(this);
  choixAnnee_->SetParent(bandeau_);
  // The left edge is provisional; Disposer sets the box against the right of the band.
  choixAnnee_->SetBounds(0, 6, 60, 17);
  choixAnnee_->SetMaxLength(4);
  choixAnnee_->SetMinValue(AnneeMinCalendrier);
  choixAnnee_->SetMaxValue(AnneeMaxCalendrier);
  choixAnnee_->OnChange = [this](TObject*) { ChoixAnneeChange(); };
  Aujourdhui = ::Date();
  // Sized once the band and both boxes exist, since Disposer places all three.
  SetBounds(left_, top_, 200, 150);
  date_ = ::Date();
  Actualiser();
}

TQSbsSkinMonthCalendar::~TQSbsSkinMonthCalendar() { skin_.reset(); }

bool TQSbsSkinMonthCalendar::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ISkinnable>(this, iid, obj) || TbsSkinCustomControl::GetInterface(iid, obj);
}

void TQSbsSkinMonthCalendar::SetDate(TDateTime d) {
  date_ = regles_.Borner(d);
  Actualiser();
}

void TQSbsSkinMonthCalendar::SetDateMin(TDateTime d) {
  // The new limit is stored first so that Borner already applies it. A date before the limit is
  // moved; 0 means no limit.
  regles_.DateMin = d;
  if (d != 0 && d > date_) date_ = regles_.Borner(d);
  if (d != 0) {
    Word a, m, j;
    DecodeDate(d, a, m, j);
    // The year box knows only whole years: a limit of 15 March 2020 gives it a minimum of 2020,
    // and the days before 15 March are left to regles_.
    choixAnnee_->SetMinValue(a);
  } else {
    choixAnnee_->SetMinValue(AnneeMinCalendrier);
  }
  Actualiser();
}

void TQSbsSkinMonthCalendar::SetDateMax(TDateTime d) {
  regles_.DateMax = d;
  if (d != 0 && d < date_) date_ = regles_.Borner(d);
  if (d != 0) {
    Word a, m, j;
    DecodeDate(d, a, m, j);
    choixAnnee_->SetMaxValue(a);
  } else {
    choixAnnee_->SetMaxValue(AnneeMaxCalendrier);
  }
  Actualiser();
}

// Only repaints: the current date stays even if its weekday becomes forbidden, and is then drawn
// as a forbidden day.
void TQSbsSkinMonthCalendar::SetJoursInterdits(TbsDaysOfWeeks s) {
  regles_.JoursInterdits = s;
  Invalidate();
}

void TQSbsSkinMonthCalendar::ChangerMois(Integer delta) { SetDate(ChangerMoisCalendrier(date_, delta)); }

void TQSbsSkinMonthCalendar::ChangerAnnee(Integer delta) {
  TDateTime d;
  // When the change of year is refused, d is not used and the date stays.
  if (ChangerAnneeCalendrier(date_, delta, d)) SetDate(d);
}

// Refills the month combo with the months offered in d's year, and returns false if the list is
// already right.
bool TQSbsSkinMonthCalendar::RemplirMois(TDateTime d) {
  Word a, m, j;
  DecodeDate(d, a, m, j);
  std::array<Integer, 12> offerts = regles_.MoisOfferts(a);
  // listeRemplie_ makes the first call fill the combo even if the months happen to equal the
  // array's starting content.
  if (offerts == moisAffiches_ && listeRemplie_) return false;
  moisAffiches_ = offerts;
  listeRemplie_ = true;
  choixMois_->Vider();
  for (Integer mois : moisAffiches_)
    if (mois != 0) choixMois_->Items()->Add(FormatSettings.LongMonthNames[mois - 1]);
  return true;
}

void TQSbsSkinMonthCalendar::Actualiser() {
  // Setting the boxes below fires their change handlers; the flag makes those, and any nested
  // call, return at once.
  if (miseAJour_) return;
  miseAJour_ = true;
  Word a, m, j;
  DecodeDate(date_, a, m, j);
  if (choixAnnee_->Value() != a) choixAnnee_->SetValue(a);
  RemplirMois(date_);
  choixMois_->SetItemIndex(IndexMoisOffert(moisAffiches_, m));
  miseAJour_ = false;
  Invalidate();
}

void TQSbsSkinMonthCalendar::ChoixMoisChange() {
  if (miseAJour_) return;
  Integer i = choixMois_->ItemIndex();
  // The combo's index is used directly in moisAffiches_, which works because the offered months
  // come first and the zeros after them.
  if (i < 0 || i >= 12 || moisAffiches_[std::size_t(i)] == 0) return;
  Word a, m, j;
  DecodeDate(date_, a, m, j);
  Integer choisi = moisAffiches_[std::size_t(i)];
  if (choisi != m) {
    // The choice is passed on as a difference: from March, choosing July gives +4 and January -2.
    // Click is raised only for a real change.
    ChangerMois(choisi - m);
    Click();
  }
}

void TQSbsSkinMonthCalendar::ChoixAnneeChange() {
  if (miseAJour_) return;
  Integer v = choixAnnee_->Value();
  Word a, m, j;
  DecodeDate(date_, a, m, j);
  if (v >= AnneeMinCalendrier && v <= AnneeMaxCalendrier && v != a) {
    ChangerAnnee(v - a);
    Click();
  }
}

void TQSbsSkinMonthCalendar::Disposer() {
  if (!bandeau_) return;
  bandeau_->SetBounds(1, 1, width_ - 1, 29);
  const Integer h = bandeau_->Height();
  // Centred in the band: with a band of 29 and a box of 17, 14 - 8 puts the top at 6.
  choixMois_->SetBounds(9, h / 2 - choixMois_->Height() / 2, choixMois_->Width(), choixMois_->Height());
  choixAnnee_->SetBounds(bandeau_->Width() - 68, h / 2 - choixAnnee_->Height() / 2, choixAnnee_->Width(),
                         choixAnnee_->Height());
}

void TQSbsSkinMonthCalendar::Resize() {
  Disposer();
  TbsSkinCustomControl::Resize();
}

void TQSbsSkinMonthCalendar::Loaded() {
  TbsSkinCustomControl::Loaded();
  // After the inherited loading, so that today's date replaces the one read from the form.
  if (TodayDefault) SetDate(::Date());
}

void TQSbsSkinMonthCalendar::AppliquerSkin(TQSbsSkinData* donnees) {
  // The inner boxes receive the skin data directly from the calendar.
  choixMois_->SetQSSkinData(donnees);
  choixAnnee_->SetQSSkinData(donnees);
  const TJeuxCouleurs& jeu = donnees->SkinJeuxCouleurs();
  SetColor(jeu.Couleurs[0]);
  couleurTexte_ = jeu.Couleurs[5];
  bandeau_->SetColor(jeu.Couleurs[5]);
  Invalidate();
}

TGrilleCalendrier TQSbsSkinMonthCalendar::Grille() {
  TRect r = ClientRect();
  // A one-pixel frame, as the calendar's border style draws.
  InflateRect(r, -1, -1);
  // The font must be set before TextHeight measures with it, as the row heights depend on the
  // result; DessinerCalendrier draws with the same font.
  canvas_.Font()->Assign(*DefaultFont());
  return TGrilleCalendrier(r, bandeau_ ? bandeau_->Height() : 0, canvas_.TextHeight("Wq"), date_, FirstDayOfWeek);
}

// The look without skin: background and frame, then the calendar, whose grid lies one pixel inside
// and leaves the frame visible.
void TQSbsSkinMonthCalendar::CreateControlDefaultImage(TBitmap* b) {
  TCanvas* c = b->Canvas();
  c->Brush()->SetColor(color_);
  c->FillRect({0, 0, b->Width(), b->Height()});
  c->Brush()->SetColor(couleurTexte_);
  c->FrameRect({0, 0, b->Width(), b->Height()});
  DessinerCalendrier(c);
}

void TQSbsSkinMonthCalendar::CreateControlSkinImage(TBitmap* b) {
  TbsSkinCustomControl::CreateControlSkinImage(b);
  DessinerCalendrier(b->Canvas());
}

void TQSbsSkinMonthCalendar::DessinerCalendrier(TCanvas* c) {
  TGrilleCalendrier g = Grille();
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(color_);
  c->FillRect(g.R);
  c->Font()->Assign(*DefaultFont());
  c->Font()->SetColor(clBlack);
  c->Font()->SetStyle({});
  c->Brush()->SetStyle(bsClear);
  for (Integer i = 0; i < 7; ++i) {
    // The modulo wraps the week round: with a first day of 1, the last column takes (1 + 6) % 7 =
    // 0.
    const std::string nom = FormatSettings.ShortDayNames[(Integer(FirstDayOfWeek) + i) % 7];
    Integer x = g.R.Left + 1 + i * g.LargeurColonne + (g.LargeurColonne - c->TextWidth(nom)) / 2;
    c->TextOut(x, g.YJours, nom);
  }
  c->Pen()->SetColor(couleurTexte_);
  c->MoveTo(g.R.Left + 1, g.YLigne);
  c->LineTo(g.R.Right - 1, g.YLigne);
  Word a, m, jour;
  DecodeDate(date_, a, m, jour);
  const TDateTime premier = EncodeDate(a, m, 1);
  for (Integer k = 1; k <= 6; ++k)
    for (Integer j = 0; j < 7; ++j) {
      const Integer n = g.JourCellule(k, j);
      // 0 marks a cell outside the month.
      if (n == 0) continue;
      const TRect cell = g.Cellule(k, j);
      // Dates count in days, so day n is n - 1 after the first.
      const TDateTime d = premier + (n - 1);
      const bool interdit = regles_.JourInterdit(d);
      const std::string texte = IntToStr(n);
      // Tested before the current day, so a forbidden day is greyed even when it is the selected
      // one. Each branch sets both colour and style, because the font keeps what the previous cell
      // left.
      if (interdit) {
        c->Font()->SetColor(TColor(0xB3B3B3));
        c->Font()->SetStyle({fsItalic});
      } else if (n == jour) {
        // The ring comes first because it bounds the fill: fsBorder spreads from the inner point
        // until it meets clHighlight. The brush then goes back to clear so the number is written
        // over the disc without a background box.
        c->FillRegion(RegionAnneau(true, cell.Left, cell.Top + 1), clHighlight);
        c->Brush()->SetColor(clHighlight);
        c->FloodFill(cell.Left + 5, cell.Top + 1 + 8, clHighlight, fsBorder);
        c->Brush()->SetStyle(bsClear);
        c->Font()->SetColor(clWhite);
        c->Font()->SetStyle(BoldDays ? TFontStyles{fsBold} : TFontStyles{});
      } else {
        c->Font()->SetColor(couleurTexte_);
        c->Font()->SetStyle(BoldDays ? TFontStyles{fsBold} : TFontStyles{});
      }
      TRect t = cell;
      c->DrawText(texte, t, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      // Drawn last and whatever the branch, so today keeps its ring even when selected or
      // forbidden. floor drops the time of day.
      if (std::floor(d) == std::floor(Aujourdhui))
        c->FillRegion(RegionAnneau(false, cell.Left, cell.Top + 1), couleurTexte_);
    }
}

void TQSbsSkinMonthCalendar::MouseUp(TMouseButton b, TShiftState s, Integer x, Integer y) {
  // The inherited call can run handlers that destroy the calendar; the reference tells whether it
  // is still there before a member is touched.
  TComponentRef self = Ref();
  TbsSkinCustomControl::MouseUp(b, s, x, y);
  if (!self || b != mbLeft) return;
  TGrilleCalendrier g = Grille();
  const Integer jour = g.JourEnPosition(x, y);
  if (jour == 0) return;
  Word a, m, j;
  DecodeDate(date_, a, m, j);
  // The grid shows only the current month, so the clicked day is combined with date_'s year and
  // month.
  const TDateTime d = EncodeDate(a, m, Word(jour));
  if (regles_.JourInterdit(d)) return;
  SetDate(d);
  if (self && OnNumberClick) OnNumberClick(this);
}

void TQSbsSkinMonthCalendar::Dispatch(TMessage& m) {
  // While no skin data has been found, each erase looks for it again among the parents.
  if (m.Msg == WM_ERASEBKGND && skin_ && !skin_->EstSkine()) skin_->ChercherSkinDataParent();
  TbsSkinCustomControl::Dispatch(m);
}

// --- the pop-up calendar ----------------------------------------------------------------------------

TQSbsSkinPopupMonthCalendar::TQSbsSkinPopupMonthCalendar(TComponent* owner) : TQSbsSkinMonthCalendar(owner) {
  SetSkinDataName("Calendar");
  arrondi_ = std::make_unique<TQSCustomArrondi>(this);
  arrondi_->SetParentRayonCourbure(false);
  arrondi_->SetParentCoinsArrondis(false);
  arrondi_->SetRayonCourbure(8);
  // The top-left corner is not in the set and stays square.
  arrondi_->SetCoinsArrondis({akBasGauche, akHautDroit, akBasDroit});
  arrondi_->SetBordure(true);
  arrondi_->SetLargeurBordure(1);
  arrondi_->CouleurBordure()->SetCouleur(true, couleurTexte_);
  arrondi_->CouleurBordure()->SetCouleur(false, couleurTexte_);
  arrondi_->SetARecalculer(true);
  visible_ = false;
}

TQSbsSkinPopupMonthCalendar::~TQSbsSkinPopupMonthCalendar() {
  // region_ is a GDI handle, which no destructor frees, so it is deleted here.
  if (region_) DeleteObject(region_);
  region_ = nullptr;
  arrondi_->OublierControle();
}

bool TQSbsSkinPopupMonthCalendar::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IArrondi>(this, iid, obj) || TQSbsSkinMonthCalendar::GetInterface(iid, obj);
}

void TQSbsSkinPopupMonthCalendar::CreateParams(TCreateParams& p) {
  TQSbsSkinMonthCalendar::CreateParams(p);
  // A pop-up tool window that a click never activates: the edit's form keeps the activation.
  p.Style = WS_POPUP;
  // Above other windows, absent from the taskbar and never activated by a click.
  p.ExStyle |= WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE | WS_EX_TOPMOST;
  p.WindowClassStyle |= CS_SAVEBITS;
}

void TQSbsSkinPopupMonthCalendar::AppliquerSkin(TQSbsSkinData* donnees) {
  TQSbsSkinMonthCalendar::AppliquerSkin(donnees);
  // The inherited call has just updated couleurTexte_, so the border follows the new scheme.
  arrondi_->CouleurBordure()->SetCouleur(true, couleurTexte_);
  arrondi_->CouleurBordure()->SetCouleur(false, couleurTexte_);
}

void TQSbsSkinPopupMonthCalendar::Paint() {
  TQSbsSkinMonthCalendar::Paint();
  // Over the finished calendar, so that the border is not painted over.
  arrondi_->Dessiner(true, &canvas_, ClientRect(), region_);
}

void TQSbsSkinPopupMonthCalendar::Dispatch(TMessage& m) {
  switch (m.Msg) {
    // Answered without the inherited handling, so a click leaves the activation where it was.
    case WM_MOUSEACTIVATE: m.Result = kPasDActivation; return;
    case WM_SIZE:
      TQSbsSkinMonthCalendar::Dispatch(m);
      // The rounded outline depends on the size and is marked to be worked out again at the next
      // drawing.
      arrondi_->SetARecalculer(true);
      return;
    case WM_NCACTIVATE: {
      TQSbsSkinMonthCalendar::Dispatch(m);
      TPoint p;
      // WParam 0 means deactivation. The calendar hides only if the cursor is outside it, so using
      // the calendar itself does not close it.
      if (m.WParam == 0 && GetCursorPos(p) && !PtInRect(BoundsRect(), p)) SetVisible(false);
      return;
    }
    default: TQSbsSkinMonthCalendar::Dispatch(m); return;
  }
}
