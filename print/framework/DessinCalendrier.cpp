/*
 * Draws a year calendar on a report band, one block for each month set in a bit mask. Dessiner
 * lays the blocks out 3 across in portrait or 4 in landscape, and DessinerMois fills each with a
 * title, an optional row of week numbers and a grid of days with weekdays down and weeks across.
 * Months count from the first month of the base, not from January. Dessiner stores the display
 * flags in the object before drawing, and the methods under it read them there.
 */
#include "print/framework/DessinCalendrier.h"

#include <algorithm>
#include <cmath>

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "framework/Calendrier.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"

namespace {

// The font one point smaller for a while.
class TPoliceReduite {
 public:
  // Never goes below size 1.
  explicit TPoliceReduite(TCanvas* c) : c_(c), taille_(c->Font()->Size()) {
    c_->Font()->SetSize(std::max(1, taille_ - 1));
  }
  // Puts back the saved size at the end of the scope. Copying is forbidden because a copy would
  // restore the size a second time, at its own end.
  ~TPoliceReduite() { c_->Font()->SetSize(taille_); }
  TPoliceReduite(const TPoliceReduite&) = delete;
  TPoliceReduite& operator=(const TPoliceReduite&) = delete;

 private:
  TCanvas* c_;
  Integer taille_;
};

// The calendar month, 1 to 12, in which the base starts.
Integer PremierMoisBase() {
  Word a = 0, m = 0, j = 0;
  DecodeDate(PremiereDateBase(), a, m, j);
  return m;
}

}  // namespace

TDessinCalendrier::TDessinCalendrier(TQRVCLBande* bande, TCanvas* canvas, Word mois, bool portrait)
    : Bande(bande), Canvas(canvas), Portrait(portrait), Mois(mois) {
  // Without a band or its report the colours are kept.
  NoirEtBlanc = bande && bande->Etat() && !bande->Etat()->Couleur;
}

// The band turns clBtnFace white when printing without colour but keeps clSilver, so the shading
// survives.
TColor TDessinCalendrier::CouleurFondEntete() const { return NoirEtBlanc ? clSilver : clBtnFace; }

// Splits the block into 7 by 7 cells, counted from 1. The division drops the remainder: a width of
// 150 gives cells of 21 and leaves 3 pixels free at the right.
void TDessinCalendrier::CelluleGrille(const TRect& bloc, Integer ligne, Integer colonne, TRect& r) {
  const Integer w = bloc.Width() / 7, h = bloc.Height() / 7;
  r.Left = bloc.Left + (colonne - 1) * w;
  r.Top = bloc.Top + (ligne - 1) * h;
  r.Right = std::min(r.Left + w, bloc.Right);
  r.Bottom = std::min(r.Top + h, bloc.Bottom);
}

// Column 1 holds the day names, so column 2 is the first week: its row 1 has offset 0, while row 4
// of column 3 is 10 days later.
TDateTime TDessinCalendrier::DateCellule(Integer mois, Integer ligne, Integer colonne) const {
  return TMethodesCalendrier::DebutDeMois(mois, true, PremiereDateBase()) + (ligne - 1) + (7 * colonne - 14);
}

void TDessinCalendrier::Dessiner(const TRect& r, bool avecNumeroSemaine, bool avecLegende) {
  AvecNumeroSemaine = avecNumeroSemaine;
  AvecLegende = avecLegende;
  const Integer P = Portrait ? 3 : 4, M = Portrait ? 4 : 3;
  const Integer L = NombreLignesLegende(), R = LignesParMois();
  const Integer colonne = r.Width() / P;
  // One unit is the height of a text row. Each of the M rows of blocks takes R units and a blank
  // one, and the legend L more: in portrait with R = 8 and L = 1 that is 37 units, or 20 pixels
  // each for a height of 740.
  const Integer u = r.Height() / (L + M * (R + 1));
  // A block is one unit narrower than its column, which leaves the gap between neighbours.
  TRect bloc{r.Left, r.Top, r.Left + colonne - u, r.Top + R * u};
  // Finds the last chosen month, where the layout stops. It stays 0 for an empty mask, and then no
  // month is drawn.
  Integer plusHaut = 0;
  for (Integer j = 15; j >= 1 && plusHaut == 0; --j)
    if (Mois & (1u << j)) plusHaut = j;
  bool commence = false;
  Integer places = 0;
  for (Integer j = 1; j <= 12; ++j) {
    const bool dedans = Mois & (1u << j);
    // Months before the first chosen one take no place, but an unchosen month in between leaves
    // its place empty: with months 3 and 5, month 5 stands in the third place.
    commence = commence || dedans;
    if (!commence) continue;
    if (dedans) DessinerMois(bloc, j);
    if (j == plusHaut) break;
    ++places;
    // After P places the block returns to the left edge, one block and one blank unit lower.
    if (places % P == 0) {
      if (j != 12) {
        bloc.Left = r.Left;
        bloc.Right = r.Left + colonne - u;
        bloc.Top += (R + 1) * u;
        bloc.Bottom += (R + 1) * u;
      }
    } else {
      bloc.Left += colonne;
      bloc.Right += colonne;
    }
  }
  if (AvecLegende && L > 0) DessinerLegende({r.Left, r.Bottom - u, r.Right, r.Bottom});
}

void TDessinCalendrier::DessinerMois(const TRect& r, Integer mois) {
  const Integer R = LignesParMois();
  const Integer u = r.Height() / R, w = r.Width() / 7;
  // From the base's month to the calendar's: when the base starts in September, month 5 gives 13 %
  // 12 = 1, January, and month 4 gives 0, corrected to 12.
  Integer numero = (mois + PremierMoisBase() - 1) % 12;
  if (numero == 0) numero = 12;
  // Seven whole cell widths, so that the title ends with the grid below it and not at the block's
  // undivided edge.
  const TRect titre{r.Left, r.Top, r.Left + 7 * w, r.Top + u};
  Bande->EcrireCellule(Canvas, titre, TMethodesCalendrier::NomDuMois(numero, true, true), DT_CENTER | DT_VCENTER,
                       CoteBandeHaut | CoteBandeDroite | CoteBandeGauche, clSilver, {fsBold}, clBlack, true);
  Integer haut = r.Top + u;
  if (AvecNumeroSemaine) {
    DessinerNumerosSemaines({r.Left, haut, r.Left + w, haut + u},
                            TMethodesCalendrier::DebutDeMois(mois, true, PremiereDateBase()));
    haut += u;
  }
  DessinerJoursMois({r.Left, haut, r.Right, r.Bottom}, mois);
}

void TDessinCalendrier::DessinerNumerosSemaines(const TRect& premiere, TDateTime lundi) {
  TPoliceReduite police(Canvas);
  const TDateTime debut = PremiereDateBase(), fin = DerniereDateBase();
  TParametresUtilisateur* p = ParametresUtilisateur();
  // Without user settings the weeks are not numbered by the calendar.
  const bool calendaire = p && p->Valeurs().NumerosSemainesCalendaires;
  const Integer w = premiere.Width();
  for (Integer c = 1; c <= 7; ++c) {
    const TRect cellule{premiere.Left + (c - 1) * w, premiere.Top, premiere.Left + c * w, premiere.Bottom};
    std::string texte;
    if (c == 1) {
      texte = TraduireCle("EcrImpCalendrierNoSem");
    } else {
      // The same offset as DateCellule on row 1, so each number stands above its week: column 2 is
      // the start date itself. Weeks that start outside the base's dates keep an empty cell.
      const TDateTime date = lundi + 7 * c - 14;
      if (date >= debut && date <= fin)
        texte = std::to_string(TMethodesCalendrier::SemaineDeLaDate(calendaire, date, debut));
    }
    Bande->EcrireCellule(Canvas, cellule, texte, DT_CENTER | DT_VCENTER,
                         CoteBandeDroite | CoteBandeBas | CoteBandeGauche, clSilver, {}, clBlack, true);
  }
}

void TDessinCalendrier::DessinerJoursMois(const TRect& r, Integer mois) {
  // These are the month's own first day and that of the next month, not the start of the week as
  // in DateCellule. The day test below includes the first and excludes the second.
  const TDateTime premierJour = TMethodesCalendrier::DebutDeMois(mois, false, PremiereDateBase());
  const TDateTime suivant = TMethodesCalendrier::DebutDeMois(mois + 1, false, PremiereDateBase());
  const TJoursOuvres& ouvres = JoursOuvresBase();
  for (Integer ligne = 1; ligne <= 7; ++ligne) {
    TRect cellule;
    CelluleGrille(r, ligne, 1, cellule);
    {
      // The inner scope gives the normal font size back before the days are drawn.
      TPoliceReduite police(Canvas);
      Bande->EcrireCellule(Canvas, cellule, NomDuJour(ligne, true, true, false), DT_LEFT | DT_VCENTER, 0x0F,
                           ouvres.EstJourOuvre(ligne) ? clWhite : CouleurFondEntete(), {fsBold}, clBlack, true);
    }
    for (Integer colonne = 2; colonne <= 7; ++colonne) {
      CelluleGrille(r, ligne, colonne, cellule);
      const TDateTime date = DateCellule(mois, ligne, colonne);
      // Compares whole days, so a time of day in a date can't move it into another month.
      if (std::floor(date) >= std::floor(premierJour) && std::floor(date) < std::floor(suivant)) {
        Word a = 0, m = 0, j = 0;
        DecodeDate(date, a, m, j);
        DessinerJour(cellule, j, date);
      } else {
        // Cells outside the month stay blank and get just the edges on the outline of the grid,
        // which closes it.
        Byte cotes = 0;
        if (ligne == 1) cotes |= CoteBandeHaut;
        if (ligne == 7) cotes |= CoteBandeBas;
        if (colonne == 7) cotes |= CoteBandeDroite;
        TQRVCLBande::Cadre(Canvas, cellule, cotes, clBlack);
      }
    }
  }
}
