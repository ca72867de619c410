/*
 * Writes the period of a printed list as one line of text when the chosen weeks form a single run,
 * and otherwise as a strip of 52 weeks. DessinerPeriode makes that choice, computes the strip's
 * geometry once and passes it to the months, the slanted dates and the week numbers, so that their
 * columns line up. LignesPeriode makes the same choice to say how many lines to reserve, so the
 * two have to change together.
 */
#include "print/lists/coursderessource/PeriodeCoursDeRessource.h"

#include <algorithm>
#include <cmath>

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "framework/Calendrier.h"
#include "framework/Traduction.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"
#include "print/framework/ImpressionDessin.h"
#include "print/modele/OptionsCoursDeRessource.h"

namespace {

// 52 weeks of 7 days, so the strip's last day is the first plus 363.
constexpr Integer JoursBandeau = 364;

// An empty selection counts as broken: it has no first or last week to write, and is shown as a
// strip with no week marked.
bool Continu(const TOptions& o) { return !o.Semaines.EstVide() && TMethodesDomaine::EstContinu(o.Semaines); }

std::string DeuxChiffres(Word n) {
  std::string t = std::to_string(n % 100);
  return t.size() < 2 ? "0" + t : t;
}

// Whole days from the first date.
Integer Jour(TDateTime date) { return Integer(std::floor(date)); }

void Trait(TCanvas* c, Integer x1, Integer y1, Integer x2, Integer y2) {
  c->MoveTo(x1, y1);
  c->LineTo(x2, y2);
}

// The point size shrinks, one point at a time, while the condition holds.
template <class F>
void Reduire(TCanvas* c, Integer minimum, F tropGrand) {
  while (tropGrand() && c->Font()->Size() > std::max<Integer>(minimum, 1)) c->Font()->SetSize(c->Font()->Size() - 1);
}

// Without user parameters the answer is false.
bool Calendaire() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p && p->Valeurs().NumerosSemainesCalendaires;
}

void DessinerMois(TQRVCLBande& b, TCanvas* c, const TRect& ligne, const TOptions& o, TDateTime premiere,
                  const TGeometrieBandeau& g) {
  // With dates shown, the months start one column further right, because the slanted cells below
  // them reach their top edge one column to the right of their foot.
  const Integer gauche = g.DebutBandeau() + (o.AvecDate ? g.LargeurColonne : 0);
  const Integer i = c->TextWidth("i");
  for (const TBoiteMois& m : BoitesMois(premiere, gauche, g.FinBandeau(), g.LargeurColonne)) {
    const TRect r{m.Gauche, ligne.Top, m.Droite, ligne.Bottom};
    // Clamping in BoitesMois can leave a month without width.
    if (r.Width() <= 0) continue;
    const TDateTime jour = EncodeDate(m.Annee, m.Mois, 1);
    std::string texte = FormatDateTime("mmmm", jour);
    if (c->TextWidth(texte) > r.Width() - 2 * i) {
      texte = FormatDateTime("mmm", jour);
      b.EcrireTexte(c, r, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE, true, ".");
    } else {
      b.EcrireTexte(c, r, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE, false, "");
    }
    c->Pen()->SetColor(clBlack);
    // Draws a bracket under the name: a bottom line with an upright at each end, half the row
    // high.
    const Integer bas = r.Bottom - 1, milieu = r.Bottom - r.Height() / 2;
    Trait(c, r.Left, bas, r.Right, bas);
    Trait(c, r.Left, bas, r.Left, milieu);
    Trait(c, r.Right - 1, bas, r.Right - 1, milieu);
  }
}

// Each week is a leaning cell: for x = 100 and w = 10 its foot runs from 100 to 110 and its top
// from 110 to 120. Neighbours share a slanted side, and only the outer sides of the first and last
// weeks are drawn in black.
void DessinerJours(TQRVCLBande& b, TCanvas* c, const TRect& bloc, const TOptions& o, TDateTime premiere,
                   const TGeometrieBandeau& g, Extended angle) {
  const Integer w = g.LargeurColonne, haut = bloc.Top, bas = bloc.Bottom - 1;
  const Integer hauteurMax = Integer(w * std::cos(angle * M_PI / 180));
  Reduire(c, 3, [&] { return c->TextWidth("00-00") > bloc.Height(); });
  Reduire(c, 3, [&] { return c->TextHeight("00-00") > hauteurMax; });
  const TColor fond = b.Etat()->Couleur ? CouleurSemainesImprimees : clWhite;
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s) {
    const Integer x = g.Colonne(s);
    if (o.Semaines.Contient(s)) {
      c->Brush()->SetStyle(bsSolid);
      c->Brush()->SetColor(fond);
      c->Pen()->SetColor(fond);
      c->Polygon({{x, bas}, {x + w, haut}, {x + 2 * w, haut}, {x + w, bas}});
      TQRVCLBande::TexteIncline(c, TRect{x, bloc.Top, x + 2 * w, bloc.Bottom}, 1, angle,
                                TexteJoursSemaine(s, o, premiere));
    }
    c->Pen()->SetColor(clBlack);
    // The black lines come after the fill, which would otherwise cover them.
    Trait(c, x, bas, x + w, bas);
    if (s == kPremiereSemaine) Trait(c, x, bas, x + w, haut);
    if (s == kDerniereSemaine) Trait(c, x + w, bas, x + 2 * w, haut);
  }
}

void DessinerSemaines(TQRVCLBande& b, TCanvas* c, const TRect& ligne, const TOptions& o, TDateTime premiere,
                      const TGeometrieBandeau& g) {
  // Sized once on a two-digit sample, so that the week numbers share one size.
  Reduire(c, 1, [&] { return c->TextWidth("52") > g.LargeurColonne; });
  const bool calendaire = Calendaire();
  const bool vide = o.Semaines.EstVide();
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s) {
    const TRect r{g.Colonne(s), ligne.Top, g.Colonne(s + 1), ligne.Bottom};
    Byte cotes = CoteBandeHaut | CoteBandeBas;
    if (o.Semaines.Contient(s)) {
      b.FondCellule(c, r, CouleurSemainesImprimees, true);
      b.CouleurTexte(c, clBlack, TFontStyles{});
      const TBrushStyle avant = c->Brush()->Style();
      // A clear brush keeps the number from painting its own background over the fill.
      c->Brush()->SetStyle(bsClear);
      TRect zone = r;
      c->DrawText(TMethodesCalendrier::LibelleSemaine(s, calendaire, premiere), zone,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      c->Brush()->SetStyle(avant);
      cotes |= CoteBandeGauche | CoteBandeDroite;
    }
    // An unmarked week has only its top and bottom lines, so a gap shows as an open stretch. When
    // no week is chosen the cells are all closed, giving an empty grid; the strip's two ends are
    // closed in either case.
    if (vide) cotes |= CoteBandeGauche | CoteBandeDroite;
    if (s == kPremiereSemaine) cotes |= CoteBandeGauche;
    if (s == kDerniereSemaine) cotes |= CoteBandeDroite;
    TQRVCLBande::Cadre(c, r, cotes, clBlack);
  }
}

}  // namespace

// Gives only the first and last weeks, so gaps between them would not show; the caller here uses
// it for unbroken selections. A single week is written without a dash.
std::string TexteSemainesPeriode(const TypeDomaineHebdomadaire& semaines, bool calendaire, TDateTime premiereDate) {
  if (semaines.EstVide()) return {};
  const Integer premiere = TMethodesDomaine::PremiereSemaine(semaines);
  const Integer derniere = TMethodesDomaine::DerniereSemaine(semaines);
  std::string t = TraduireCle("SupConstSemaine") + " " + TMethodesCalendrier::LibelleSemaine(premiere, calendaire, premiereDate);
  if (derniere != premiere) t += " - " + TMethodesCalendrier::LibelleSemaine(derniere, calendaire, premiereDate);
  return t;
}

std::string TextePeriodeContinue(const TOptions& o, bool calendaire, TDateTime premiereDate) {
  std::string t;
  if (o.AvecDate)
    t = TraduireCle("SupConstDu1") + " " + FormatDateTime("dddddd", o.DateDebut) + " " + TraduireCle("SupConstAu") +
        " " + FormatDateTime("dddddd", o.DateFin);
  if (o.AvecNumeroSemaine) t += " (" + TexteSemainesPeriode(o.Semaines, calendaire, premiereDate) + ")";
  return t;
}

// The strip takes one line for the months, two for the slanted dates and one for the week numbers,
// so 4 with both options. With neither option nothing is reserved, even for broken weeks.
Cardinal LignesPeriode(const TOptions& o) {
  if (!o.AvecDate && !o.AvecNumeroSemaine) return 0;
  if (Continu(o)) return 1;
  return 1 + (o.AvecDate ? 2 : 0) + (o.AvecNumeroSemaine ? 1 : 0);
}

TGeometrieBandeau GeometrieBandeau(Integer gauche, Integer largeur) {
  TGeometrieBandeau g;
  g.Gauche = gauche;
  g.LargeurLibelle = Integer(std::lround(largeur * 0.11));
  // Columns are whole pixels, so the remainder of the division stays unused. A width too small for
  // one pixel per column gives 0, on which DessinerPeriode draws no strip.
  g.LargeurColonne = std::max<Integer>(0, (largeur - g.LargeurLibelle) / ColonnesBandeau);
  return g;
}

// The boxes join edge to edge, each starting where the one before ended. The first starts at
// gauche even if its month began before the first date.
std::vector<TBoiteMois> BoitesMois(TDateTime premiereDate, Integer gauche, Integer droite, Integer largeurColonne) {
  std::vector<TBoiteMois> boites;
  const Integer premier = Jour(premiereDate), dernier = premier + JoursBandeau - 1;
  // Thousandths of a pixel a day.
  const Integer echelle = MulDiv(52 * largeurColonne, 1000, JoursBandeau);
  const auto position = [&](Integer jour) {
    // With columns of 14 pixels the scale is 52 * 14 * 1000 / 364 = 2000, or 2 pixels a day, so
    // the 30th day after the first lies 60 pixels from gauche.
    const Integer x = gauche + MulDiv(jour - premier, echelle, 1000);
    // std::clamp needs a low bound no greater than the high one, hence the max in case droite lies
    // left of gauche.
    return std::clamp(x, gauche, std::max(gauche, droite));
  };
  Word annee, mois, jour;
  DecodeDate(premiereDate, annee, mois, jour);
  Integer precedent = gauche;
  for (;;) {
    const Integer debut = Jour(EncodeDate(annee, mois, 1));
    if (debut >= dernier) break;
    const Word jours = DaysInAMonth(annee, mois);
    const Integer fin = debut + jours - 1;
    // Leaves out a last month lying more than half beyond the strip. If the strip ends on the 6th
    // of a 30-day month, 24 days lie beyond, more than 15, and the month is dropped; if it ends on
    // the 20th, 10 do and it is kept.
    if (std::max<Integer>(0, fin - dernier) > jours / 2) break;
    TBoiteMois b;
    b.Annee = annee;
    b.Mois = mois;
    b.Gauche = std::max(precedent, gauche);
    b.Droite = position(fin + 1);
    boites.push_back(b);
    precedent = b.Droite;
    if (++mois > 12) {
      mois = 1;
      ++annee;
    }
  }
  return boites;
}

std::string TexteAnneesBandeau(TDateTime premiereDate) {
  // A strip lying within one calendar year prints that year twice.
  return FormatDateTime("yyyy", premiereDate) + " - " + FormatDateTime("yyyy", premiereDate + JoursBandeau - 1);
}

// The option dates serve only for their weekdays, which are applied to the week asked for. If the
// first date falls on the 4th, week 3 starts on the 18th; ranks 1 and 4 then give "19-22". The
// month is not shown, so a week across a month's end can read "30-03".
std::string TexteJoursSemaine(Integer semaine, const TOptions& o, TDateTime premiereDate) {
  const Integer debutSemaine = Jour(premiereDate) + 7 * (semaine - 1);
  // The weekday (0 .. 6 in the timetable's weeks) of a printed date.
  const auto rang = [&](TDateTime date, Integer defaut) {
    if (date <= 0) return defaut;
    const Integer r = (Jour(date) - Jour(premiereDate)) % 7;
    // The remainder is negative for a date before the first one: two days earlier gives -2, hence
    // rank 5.
    return r < 0 ? r + 7 : r;
  };
  Integer premier = rang(o.DateDebut, 0), dernier = rang(o.DateFin, 6);
  // A period may end on an earlier weekday than it starts; the swap keeps the days in order within
  // the week.
  if (dernier < premier) std::swap(premier, dernier);
  Word a, m, j1, j2;
  DecodeDate(TDateTime(debutSemaine + premier), a, m, j1);
  DecodeDate(TDateTime(debutSemaine + dernier), a, m, j2);
  return DeuxChiffres(j1) + "-" + DeuxChiffres(j2);
}

// r is one line high and serves as the unit for the strip, which continues below it. The caller
// has to have reserved the number of lines given by LignesPeriode.
void DessinerPeriode(TQRVCLBande& b, TCanvas* c, const TRect& r, const TOptions& o) {
  TGardePolice garde(c);
  b.CouleurTexte(c, clBlack, TFontStyles{fsBold});
  const TDateTime premiere = PremiereDateBase();
  if (Continu(o)) {
    b.EcrireTexte(c, r, TextePeriodeContinue(o, Calendaire(), premiere), DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                  false, "");
    return;
  }
  const Integer h = r.Height();
  const auto ligne = [&](Integer n, Integer hauteur) {
    return TRect{r.Left, r.Top + n * h, r.Right, r.Top + (n + hauteur) * h};
  };
  const TGeometrieBandeau g = GeometrieBandeau(r.Left, r.Width());
  if (g.LargeurColonne <= 0) return;
  // Reduire only shrinks the font, so each block has to start again from this size.
  const Integer taille = c->Font()->Size();
  // Years and months.
  TRect libelle = ligne(0, o.AvecDate ? 2 : 1);
  libelle.Right = g.DebutBandeau();
  b.EcrireTexte(c, libelle, TexteAnneesBandeau(premiere), DT_CENTER | DT_WORDBREAK, false, "");
  b.CouleurTexte(c, clBlack, TFontStyles{});
  DessinerMois(b, c, ligne(0, 1), o, premiere, g);
  Integer n = 1;
  if (o.AvecDate) {
    const TRect bloc = ligne(n, 2);
    // The slope of the day cells' sides, so that the text runs along them: a block 40 high with
    // columns 10 wide gives about 76 degrees.
    const Extended angle = std::atan2(Extended(bloc.Height()), Extended(g.LargeurColonne)) * 180 / M_PI;
    const std::string texte = TraduireCle("SupConstdu-au");
    const Integer hauteurMax = Integer(g.LargeurColonne * std::cos(angle * M_PI / 180));
    Reduire(c, 3, [&] { return c->TextHeight(texte) > hauteurMax; });
    TRect zone = bloc;
    zone.Right = g.DebutBandeau();
    TQRVCLBande::TexteIncline(c, zone, 2, angle, texte);
    c->Font()->SetSize(taille);
    DessinerJours(b, c, bloc, o, premiere, g, angle);
    c->Font()->SetSize(taille);
    n += 2;
  }
  if (o.AvecNumeroSemaine) {
    TRect zone = ligne(n, 1);
    zone.Right = g.DebutBandeau();
    const std::string texte =
        TraduireCle(Calendaire() ? "EcrImpCalendrierNoCalendaire" : "EcrImpCalendrierNoSemaine");
    // The two extra letters reserve a margin beside the label.
    Reduire(c, 3, [&] { return c->TextWidth("XX" + texte) > zone.Width(); });
    b.EcrireTexte(c, zone, texte, DT_RIGHT | DT_VCENTER | DT_SINGLELINE, false, "");
    c->Font()->SetSize(taille);
    DessinerSemaines(b, c, ligne(n, 1), o, premiere, g);
  }
}
