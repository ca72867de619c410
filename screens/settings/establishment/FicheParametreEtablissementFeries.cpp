/*
 * Lets an administrator set the first Monday of the year and mark public holidays, on a month grid
 * or through a list of periods. A drag on the grid works on scratch copies of the days shown; its
 * release writes to the stored holidays, and the list is then read again from them. A new first
 * day that would lose holidays is confirmed first, then the tabs, the grid and the list are
 * rebuilt. Cell dates are counted from lundi_, so AfficherOnglet must have set it before a cell is
 * used.
 */
#include "screens/settings/establishment/FicheParametreEtablissementFeries.h"

#include <algorithm>

#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "framework/Calendrier.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/GenresReglages.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "viewmodel/common/HotesParametres.h"

namespace {

constexpr Integer LargeurDate = 76;
// TColor keeps red in its low byte, so 0x0000FF is pure red and not blue.
constexpr TColor Rouge = TColor(0x0000FF);
constexpr TColor GrisNonOuvre = TColor(0x808080);

// Indexed by the grid's column, Monday first, to match rows counted from lundi_.
const char* const ClesJours[7] = {
    Q_CLE_TRADUCTION("EcrParametreEtablissementFeriesLun"), Q_CLE_TRADUCTION("EcrParametreEtablissementFeriesMar"),
    Q_CLE_TRADUCTION("EcrParametreEtablissementFeriesMer"), Q_CLE_TRADUCTION("EcrParametreEtablissementFeriesJeu"),
    Q_CLE_TRADUCTION("EcrParametreEtablissementFeriesVen"), Q_CLE_TRADUCTION("EcrParametreEtablissementFeriesSam"),
    Q_CLE_TRADUCTION("EcrParametreEtablissementFeriesDim")};

// Gives 0 without base parameters, so callers need no null test of their own.
TDateTime PremiereDate() { return ParametresBase() ? ParametresBase()->PremiereDate() : 0; }

std::string TexteDate(TDateTime d) { return FormatDateTime(FormatSettings.ShortDateFormat, d); }

// The closure keeps the bare pointer and translates at each drawing, so cle must outlive the list,
// as the string literals given below do. A null key draws an empty title, used for the third
// column.
TDessinColonne TitreGras(const char* cle) {
  return [cle](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
    TCanvas* c = liste->Canvas();
    c->Font()->SetStyle(TFontStyles{fsBold});
    DessinerTexteCellule(c, rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE, cle ? TraduireCle(cle) : std::string(),
                         2);
  };
}

using F = TFicheParametreEtablissementFeries;
// The drawing area is exactly the titles plus whole cells, which lets CelluleEn turn a point into
// a cell by division.
constexpr Integer LargeurGrille = F::Colonnes * F::LargeurCellule;
constexpr Integer HauteurGrille = F::HauteurTitres + F::Rangees * F::HauteurCellule;

// The first Monday under its band; under the holidays' band, the months'
// tabs over the grid of days and, right of the grid, the list of periods.
const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 755, .H = 584},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementFeries, PanelTitre)), .L = 440,
     .H = 22, .Legende = "EcrParametreEtablissementFeriesTitre"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementFeries, Label1erLundi)), .X = 12, .Y = 34,
     .L = 200, .H = 16, .Legende = "EcrParametreEtablissementFeriesTitre1erLundi", .Option = 1},
    {.Genre = kSaisieDate, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementFeries, Edit1erLundi)), .X = 220,
     .Y = 31, .L = 110, .H = 21},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementFeries, PanelTitre2)), .Y = 64,
     .L = 440, .H = 22, .Legende = "EcrParametreEtablissementFeriesTitre2"},
    {.Genre = kBandeOnglets, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementFeries, TabSetMois)), .X = 12,
     .Y = 94, .L = LargeurGrille + 8, .H = 24},
    {.Genre = kDessin, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementFeries, GrilleJoursFeries)), .X = 12,
     .Y = 120, .L = LargeurGrille, .H = HauteurGrille},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheParametreEtablissementFeries, ListeJoursFeries)),
     .X = 12 + LargeurGrille + 24, .Y = 94, .L = 2 * LargeurDate + 22 + 6, .H = HauteurGrille + 26},
};

}  // namespace

// The controls must exist before anything is filled. The date goes in without notification, or the
// first display would pass for a change typed by the user. The month tabs stay enabled for someone
// who may not change anything, so the year can still be browsed.
TFicheParametreEtablissementFeries::TFicheParametreEtablissementFeries(TComponent* owner) : TQSSkinFrame(owner) {
  CreerControles();
  const TDateTime premiere = PremiereDate();
  Edit1erLundi->SetDateSansNotification(premiere);
  ConstruireOnglets(0);
  ActualiserListe();
  const bool modifiable = Modifiable();
  Edit1erLundi->SetEnabled(modifiable);
  GrilleJoursFeries->SetEnabled(modifiable);
  ListeJoursFeries->SetEnabled(modifiable);
}

TFicheParametreEtablissementFeries::~TFicheParametreEtablissementFeries() = default;

// Besides the rights, this checks that ParametresBase() and JoursFeries() exist; code that has
// passed it uses them without a further test.
bool TFicheParametreEtablissementFeries::Modifiable() {
  return ModeTravail != ModeConsultation && ConnecteEstAdministrateurNet() && ParametresBase() && JoursFeries();
}

void TFicheParametreEtablissementFeries::CreerControles() {
  TControlesNommes controles{this};
  controles.Construire(kControles);
  Edit1erLundi->OnDateChange = [this](TObject*) { Edit1erLundiDateChange(); };
  TabSetMois->OnChange = [this](TObject*) { AfficherOnglet(TabSetMois->TabIndex()); };
  GrilleJoursFeries->OnPaint = [this](TObject*) { DessinerGrille(); };
  GrilleJoursFeries->OnMouseDown = [this](TObject*, TMouseButton b, TShiftState, Integer x, Integer y) {
    Integer c, r;
    if (b == mbLeft && CelluleEn(x, y, c, r)) AppuyerCellule(c, r);
  };
  // While dragging, a pointer outside the grid is brought back to its edge, so the rectangle still
  // reaches the border cells: x = -5 counts as 0, and a y over the titles as the first row of
  // days.
  GrilleJoursFeries->OnMouseMove = [this](TObject*, TShiftState, Integer x, Integer y) {
    Integer c, r;
    if (glisse_ && CelluleEn(std::clamp<Integer>(x, 0, GrilleJoursFeries->Width() - 1),
                             std::clamp<Integer>(y, HauteurTitres, GrilleJoursFeries->Height() - 1), c, r))
      DeplacerCellule(c, r);
  };
  GrilleJoursFeries->OnMouseUp = [this](TObject*, TMouseButton b, TShiftState, Integer, Integer) {
    if (b == mbLeft) RelacherCellule();
  };
  ListeJoursFeries->SetFixedCols(0);
  ListeJoursFeries->SetFixedRows(1);
  ListeJoursFeries->SetDefaultRowHeight(19);
  ListeJoursFeries->SetScrollBars(ssVertical);
  ListeJoursFeries->SetOWKOptions(TOWKOptions{AvecSuppression});
  auto dessinDate = [this](bool fin) {
    return [this, fin](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
      const Integer i = liste->LigneDonnee(row) - 1;
      if (i < 0 || i >= Integer(periodes_.size())) return;
      const TPlageDates& p = periodes_[std::size_t(i)];
      DessinerTexteCellule(liste->Canvas(), rect, 2, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                           TexteDate(fin ? p.second : p.first), 2);
    };
  };
  ListeJoursFeries->AjouterColonne("1", LargeurDate, TitreGras("SupConstDuDate1"), nullptr, dessinDate(false),
                                   nullptr);
  ListeJoursFeries->AjouterColonne("2", LargeurDate, TitreGras("SupConstAu1"), nullptr, dessinDate(true), nullptr);
  ListeJoursFeries->AjouterColonne("3", 22, TitreGras(nullptr), nullptr, nullptr, nullptr);
  ListeJoursFeries->SurSelection = [this](TObject*) {
    SelectionnerPeriode(ListeJoursFeries->Liste()->LigneSelectionnee(1));
  };
  ListeJoursFeries->SurSuppression = [this](TObject*) { SupprimerPeriodeSelectionnee(); };
}

// Run again when the first day changes, since the months depend on it. OngletsMois must give at
// least one month, as std::clamp needs an upper bound that is not below 0. Months count from 1 and
// the names array from 0.
void TFicheParametreEtablissementFeries::ConstruireOnglets(Integer onglet) {
  mois_ = OngletsMois(PremiereDate());
  std::vector<std::string> titres;
  for (const TMoisOnglet& m : mois_) titres.push_back(FormatSettings.ShortMonthNames[m.Mois - 1]);
  TabSetMois->SetTabs(titres);
  AfficherOnglet(std::clamp<Integer>(onglet, 0, Integer(mois_.size()) - 1));
}

// Reached both from code and from the tab band's OnChange; the test avoids setting an index the
// band already has. lundi_ has to be set before the repaint, which reads it.
void TFicheParametreEtablissementFeries::AfficherOnglet(Integer onglet) {
  onglet_ = onglet;
  if (TabSetMois->TabIndex() != onglet) TabSetMois->SetTabIndex(onglet);
  lundi_ = LundiDuMoisAffiche(PremiereDate(), onglet);
  GrilleJoursFeries->Invalidate();
}

// During a drag the answer comes from the scratch grid, so the painting shows the choice before it
// is stored.
bool TFicheParametreEtablissementFeries::CelluleFeriee(Integer colonne, Integer rangee) const {
  if (glisse_) return travail_[std::size_t(Index(colonne, rangee))];
  return JoursFeries() && EstJourFerie(DateCellule(lundi_, colonne, rangee));
}

// Negative offsets must be refused before dividing: C++ rounds towards zero, so x = -1 would fall
// in column 0. colonne and rangee are to be used only when the answer is true.
bool TFicheParametreEtablissementFeries::CelluleEn(Integer x, Integer y, Integer& colonne, Integer& rangee) const {
  if (x < 0 || y < HauteurTitres) return false;
  colonne = x / LargeurCellule;
  rangee = (y - HauteurTitres) / HauteurCellule;
  return colonne < Colonnes && rangee < Rangees;
}

void TFicheParametreEtablissementFeries::DessinerGrille() {
  TCanvas* c = GrilleJoursFeries->Canvas();
  const TDateTime premiere = PremiereDate();
  c->Font()->SetName("Arial");
  c->Font()->SetSize(8);
  c->Font()->SetStyle({});
  for (Integer col = 0; col < Colonnes; ++col) {
    const TRect r{col * LargeurCellule, 0, (col + 1) * LargeurCellule, HauteurTitres};
    c->Brush()->SetColor(clBtnFace);
    c->FillRect(r);
    c->Font()->SetColor(clBlack);
    DessinerTexteCellule(c, r, 1, DT_CENTER | DT_VCENTER | DT_SINGLELINE, TraduireCle(ClesJours[col]), 1);
  }
  for (Integer rangee = 0; rangee < Rangees; ++rangee)
    for (Integer col = 0; col < Colonnes; ++col) {
      const TDateTime d = DateCellule(lundi_, col, rangee);
      const Integer haut = HauteurTitres + rangee * HauteurCellule;
      // One pixel is left out on the right and at the bottom, which keeps a line between
      // neighbouring cells.
      const TRect r{col * LargeurCellule, haut, (col + 1) * LargeurCellule - 1, haut + HauteurCellule - 1};
      c->Brush()->SetColor(clWhite);
      // Days outside the painted year stay white with grey text. Inside it a holiday wins over a
      // closed day, so a holiday on a non-working day is red; without base parameters each day
      // counts as working.
      if (DansAnneePeinte(premiere, d)) {
        const bool ouvree = !ParametresBase() || ParametresBase()->EstDateOuvree(d);
        c->Brush()->SetColor(CelluleFeriee(col, rangee) ? Rouge : !ouvree ? GrisNonOuvre : clSilver);
        c->Font()->SetColor(clBlack);
      } else {
        c->Font()->SetColor(clGray);
      }
      c->FillRect(r);
      Word a, m, j;
      DecodeDate(d, a, m, j);
      const Integer milieu = (r.Top + r.Bottom) / 2;
      // A clear brush keeps the text from painting over the cell's colour; it is made solid again
      // before the next fill.
      c->Brush()->SetStyle(bsClear);
      DessinerTexteCellule(c, {r.Left, r.Top, r.Right, milieu}, 1, DT_CENTER | DT_BOTTOM | DT_SINGLELINE,
                           IntToStr(j), 1);
      DessinerTexteCellule(c, {r.Left, milieu, r.Right, r.Bottom}, 1, DT_CENTER | DT_TOP | DT_SINGLELINE,
                           FormatSettings.ShortMonthNames[m - 1], 1);
      c->Brush()->SetStyle(bsSolid);
    }
}

// Starts a drag: the shown days are copied into travail_, the pressed cell is switched, and its
// new value is the one the whole rectangle will take.
void TFicheParametreEtablissementFeries::AppuyerCellule(Integer colonne, Integer rangee) {
  if (!Modifiable()) return;
  ListeJoursFeries->ViderSelection();
  for (Integer r = 0; r < Rangees; ++r)
    for (Integer c = 0; c < Colonnes; ++c)
      travail_[std::size_t(Index(c, r))] = EstJourFerie(DateCellule(lundi_, c, r));
  departC_ = dernierC_ = colonne;
  departR_ = dernierR_ = rangee;
  const TDateTime premiere = PremiereDate();
  const TDateTime d = DateCellule(lundi_, colonne, rangee);
  // A drag can start only on one of the 365 days from premiere to premiere + 364. Otherwise
  // glisse_ stays false, and the moves and the release that follow do nothing.
  if (d < premiere || d > premiere + 364) return;
  // Taken before the switch, as each move starts again from this state.
  copie_ = travail_;
  travail_[std::size_t(Index(colonne, rangee))] = !travail_[std::size_t(Index(colonne, rangee))];
  glisse_ = true;
  // The start cell is already recorded as the last one, so without this flag the call below would
  // return at once and a plain click would leave rectangle_ as it was.
  premierDeplacement_ = true;
  DeplacerCellule(colonne, rangee);
}

void TFicheParametreEtablissementFeries::DeplacerCellule(Integer colonne, Integer rangee) {
  if (!glisse_) return;
  if (!premierDeplacement_ && colonne == dernierC_ && rangee == dernierR_) return;
  premierDeplacement_ = false;
  dernierC_ = colonne;
  dernierR_ = rangee;
  // Read before travail_ is restored, because copie_ holds the start cell's old value: for a cell
  // that was no holiday, travail_ says true here and copie_ false.
  const bool valeur = travail_[std::size_t(Index(departC_, departR_))];
  rectangle_ = RectangleEntre(departC_, departR_, colonne, rangee);
  // Restoring first gives back the cells that a shrinking rectangle leaves. The loop then has to
  // write the start cell again, since the next move and the release read the value there.
  travail_ = copie_;
  const TDateTime premiere = PremiereDate();
  for (Integer r = rectangle_.Haut; r <= rectangle_.Bas; ++r)
    for (Integer c = rectangle_.Gauche; c <= rectangle_.Droite; ++c)
      if (DansAnneePeinte(premiere, DateCellule(lundi_, c, r))) travail_[std::size_t(Index(c, r))] = valeur;
  GrilleJoursFeries->Invalidate();
}

void TFicheParametreEtablissementFeries::RelacherCellule() {
  if (!glisse_) return;
  // Cleared first, so that the repaint reads the stored holidays and not the scratch grid.
  glisse_ = false;
  if (!Modifiable()) return;
  const bool ajouter = travail_[std::size_t(Index(departC_, departR_))];
  // A rectangle narrower than the week covers separate days on each row, so it is stored as a
  // series of date ranges. The start cell's value decides between adding and removing for the
  // whole of it.
  for (const TPlageDates& p : PlagesRectangle(lundi_, rectangle_, PremiereDate())) {
    if (ajouter)
      AjouterJoursFeries(p.first, p.second);
    else
      SupprimerJoursFeries(p.first, p.second);
  }
  GrilleJoursFeries->Invalidate();
  ActualiserListe();
}

// Returning false lets the walk go on to the next period. Pairs sort by start and then by end,
// which puts the list in date order. Selection and deletion rely on that same order, as row n of
// the list is periodes_[n - 1].
void TFicheParametreEtablissementFeries::ActualiserListe() {
  periodes_.clear();
  if (JoursFeries())
    PourChaqueJourFerieExport([this](TDateTime debut, TDateTime fin) {
      periodes_.push_back({debut, fin});
      return false;
    });
  std::sort(periodes_.begin(), periodes_.end());
  ListeJoursFeries->ActualiserNombreLignes(Integer(periodes_.size()), 2, 0);
}

void TFicheParametreEtablissementFeries::SelectionnerPeriode(Integer ligne) {
  if (ligne < 1 || ligne > Integer(periodes_.size())) return;
  const TDateTime debut = periodes_[std::size_t(ligne - 1)].first;
  AfficherOnglet(OngletDeLaDate(PremiereDate(), debut, Integer(mois_.size())));
}

bool TFicheParametreEtablissementFeries::SupprimerPeriodeSelectionnee() {
  const Integer ligne = ListeJoursFeries->Liste()->LigneSelectionnee(1);
  if (!Modifiable() || ligne < 1 || ligne > Integer(periodes_.size())) return false;
  const TPlageDates p = periodes_[std::size_t(ligne - 1)];
  // The period's days are exactly the period: periods are kept merged.
  SupprimerJoursFeries(p.first, p.second);
  // The selection is emptied before the list is read again, or it could point at the period that
  // moved up into the deleted one's place.
  ListeJoursFeries->ViderSelection();
  ActualiserListe();
  GrilleJoursFeries->Invalidate();
  return true;
}

// An unreadable text does not reach ChangerPremiereDate; the field goes back to the stored first
// day without raising another change.
bool TFicheParametreEtablissementFeries::Edit1erLundiDateChange() {
  TDateTime date = 0;
  if (!TryStrToDate(Edit1erLundi->Text(), date)) {
    // Said and undone, where the platform's conversion error used to escape.
    AfficherMessage(true, TraduireCle("EcrParametreEtablissementFeriesDateIllisible"), "", GMS_Information, BMS_Ok);
    Edit1erLundi->SetDateSansNotification(PremiereDate());
    return false;
  }
  return ChangerPremiereDate(date);
}

// Answers true only if the first day was changed. The field takes the Monday at once, so a date
// that comes down to the current first day is corrected on screen and nothing is stored.
bool TFicheParametreEtablissementFeries::ChangerPremiereDate(TDateTime date) {
  const TDateTime actuelle = PremiereDate();
  const TDateTime d = TMethodesCalendrier::LundiLePlusProche(date);
  Edit1erLundi->SetDateSansNotification(d);
  if (d == actuelle) return false;
  if (!Modifiable()) {
    Edit1erLundi->SetDateSansNotification(actuelle);
    return false;
  }
  // The walk stops at the first holiday the new year would lose, as one is enough to ask. An
  // answer other than Yes restores the old date, and nothing has been stored by then.
  bool perte = false;
  PourChaqueJourFerieExport([&](TDateTime debut, TDateTime fin) {
    perte = JourFeriePerdu(debut, fin, d);
    return perte;
  });
  if (perte) {
    // The first and the last day that leave the year.
    const TPlageDates jours = JoursQuittantLAnnee(actuelle, d);
    const std::string texte = TraduireCleFormat("EcrParametreEtablissementFeriesPerteJoursFeries",
                                                {TexteDate(jours.first), TexteDate(jours.second)});
    if (AfficherMessage(true, texte, "", GMS_Confirmation, BMS_Oui | BMS_Non) != RM_Oui) {
      Edit1erLundi->SetDateSansNotification(actuelle);
      return false;
    }
  }
  // Must precede ConstruireOnglets and ActualiserListe, which read the stored settings again.
  ParametresBase()->ModifierPremiereDate(d);
  // The main window's period bar takes the new first day; the locked weeks
  // were emptied with the change.
  ServicesBarrePeriode.PrendrePremierJour(d);
  ServicesBarrePeriode.ARebatir();
  // Opens the tab for today's date. The number of tabs is computed from d because mois_ still
  // holds the former months until ConstruireOnglets replaces them.
  ConstruireOnglets(OngletDeLaDate(d, Date(), Integer(OngletsMois(d).size())));
  ActualiserListe();
  return true;
}
