/*
 * Works out, without drawing anything, which weeks or months a press, drag and release select,
 * where weeks, months and period markers fall in pixels, and how the parts of the control share
 * its rectangle. Both selection types follow one sequence: Appuyer saves the starting set and the
 * anchor, Deplacer and Relacher follow the pointer, and Etendre rebuilds the result from that
 * saved set. TGeometrieMois needs Calculer before its other methods, which read the month start
 * and scale it stores. The marker functions share an ascending list of starting weeks, where
 * period p sits at index p - 1.
 */
#include "ui/skin/dialogs/ReglesDomaine.h"

#include <algorithm>
#include <cmath>

#include "framework/Calendrier.h"
#include "platform/SysUtils.h"
#include "platform/qt/WinApi.h"

namespace ReglesDomaine {

namespace {

Integer Jour(TDateTime d) { return static_cast<Integer>(std::floor(d)); }

// Toggle over [x..y]: every active week leaves the domain when the anchor is
// in it at that moment, else joins it.
void Basculer(D7& domaine, const D7& relief, Integer ancre, Integer x, Integer y) {
  // Read once before the loop: the anchor is itself inside [x..y], so testing it again after its
  // own week has flipped would reverse the action for the remaining weeks.
  bool retirer = domaine.Contient(ancre);
  for (Integer j = x; j <= y; ++j) {
    if (!relief.Contient(j)) continue;
    if (retirer) domaine.Exclure(j);
    else domaine.Inclure(j);
  }
}

void Inclure(D7& domaine, const D7& relief, Integer x, Integer y, bool ajouter) {
  for (Integer j = x; j <= y; ++j) {
    if (!relief.Contient(j)) continue;
    if (ajouter) domaine.Inclure(j);
    else domaine.Exclure(j);
  }
}

// Grows the interval to hold v. Debut == 0 stands for an empty interval, which works because
// positions start at 1; zero and negative values are ignored.
void Elargir(TIntervalle& r, Integer v) {
  if (v <= 0) return;
  if (r.Debut == 0 || v < r.Debut) r.Debut = v;
  if (v > r.Fin) r.Fin = v;
}

}  // namespace

D7 DomaineEnRelief(const D7& domaine, const D7& relief) { return domaine * relief; }

// Weeks inside the relief come from nouveau, the others keep their old state. With domaine {1, 2,
// 8}, relief 1..5 and nouveau {3, 9} the result is {3, 8}.
D7 AffecterDomaineEnRelief(const D7& domaine, const D7& relief, const D7& nouveau) {
  return (nouveau * relief) + (domaine - relief);
}

TypeEnsembleMois MoisCompletsDuDomaine(const D7& d, TDateTime premierJour) {
  return TMethodesDomaine::MoisCouverts(d, false, premierJour);
}

D7 EspacerSemaines(const D7& d, Integer cycle) {
  D7 r = d;
  if (cycle < 2) return r;
  // Positions 2..cycle of each cycle leave the set.
  TMethodesDomaine::AppliquerFrequence(false, false, cycle, cycle - 1, r);
  return r;
}

// The rank is 1-based, and 0 means that w is not in the set: in {3, 5, 9}, week 5 has rank 2 and
// week 6 has rank 0.
Integer RangDansDomaine(Integer w, const D7& d) {
  if (!d.Contient(w)) return 0;
  Integer rang = 0;
  for (Integer j = 1; j <= w; ++j) rang += d.Contient(j);
  return rang;
}

std::string LibelleCourt(const std::string& libelle, bool sur1Chiffre, bool tropLarge) {
  if ((sur1Chiffre || tropLarge) && libelle.size() > 1) return libelle.substr(libelle.size() - 1);
  return libelle;
}

TRect RectCellule(Integer k, Integer c, Integer hauteur) { return TRect((k - 1) * c + 1, 0, k * c + 1, hauteur); }

// Clamped to 1..n, so a point past the last cell still gives a valid week; with c = 10, x = 25
// gives cell 3. Callers that must reject outside points need DansLaRangee as well.
Integer CelluleSousX(Integer x, Integer c, Integer n) {
  if (c <= 0 || x < 0) return 1;
  return std::clamp(x / c + 1, Integer(1), std::max(n, Integer(1)));
}

bool DansLaRangee(Integer x, Integer y, Integer c, Integer n, Integer hauteur) {
  return x >= 1 && x <= n * c + 1 && y >= 0 && y <= hauteur;
}

// ---- TSelectionSemaines ----

Integer TSelectionSemaines::Borner(Integer k) const { return std::clamp(k, Etat.Minimum, Etat.Maximum); }

bool TSelectionSemaines::Appuyer(Integer k, bool shift, bool ctrl, D7& domaine, TIntervalle* repeint) {
  if (Mode == mePeriode || Mode == meFrequence || Mode == meMois) return false;
  bool shiftSeul = shift && !ctrl;
  // Shift alone extends the earlier selection, so the saved domain stays. In meDomaineCommeListe
  // the first shift click after a click without shift does save the current domain, and the
  // following shift clicks reuse it.
  if (!(shiftSeul && (Etat.DernierClicAvecShift || Mode != meDomaineCommeListe))) Etat.DomaineInitial = domaine;
  // Set even when k is outside the relief and no selection starts, so a later shift click extends
  // from that week.
  if (!shiftSeul) Etat.Ancre = k;
  bool debut = false;
  if (Relief.Contient(k)) {
    Etat.EnSelection = true;
    // Equal bounds pin the selection to k: Deplacer then clamps every position back to k and
    // reports no change.
    if (!WithDrag || shift) Etat.Minimum = Etat.Maximum = k;
    else {
      Etat.Minimum = 1;
      Etat.Maximum = std::max(NombreSemaines, Integer(1));
    }
    TIntervalle r = Etendre(k, shift, ctrl, domaine);
    if (repeint) *repeint = r;
    debut = true;
  }
  Etat.DernierClicAvecShift = shift;
  return debut;
}

// Returns true only when the clamped week differs from the current one, so moves within one cell
// cost no recalculation or repaint.
bool TSelectionSemaines::Deplacer(Integer k, bool shift, bool ctrl, D7& domaine, TIntervalle* repeint) {
  if (!Etat.EnSelection) return false;
  k = Borner(k);
  if (k == Etat.Courante) return false;
  TIntervalle r = Etendre(k, shift, ctrl, domaine);
  if (repeint) *repeint = r;
  return true;
}

void TSelectionSemaines::Relacher(Integer k, bool shift, bool ctrl, D7& domaine) {
  if (!Etat.EnSelection) return;
  domaine = Etat.DomaineInitial;
  Etendre(Borner(k), shift, ctrl, domaine);
  Etat.EnSelection = false;
}

// Starts again from DomaineInitial or an empty set at each call, so weeks recover their state when
// the drag shrinks. The result is the interval to repaint, and it includes the previous position
// o, whose cell may just have been left.
TIntervalle TSelectionSemaines::Etendre(Integer k, bool shift, bool ctrl, D7& domaine) {
  Integer o = Etat.Courante, a = Etat.Ancre;
  Etat.Courante = k;
  Integer lo = std::min(a, k), hi = std::max(a, k);
  switch (Mode) {
    case meUneSeuleSemaine:
      domaine = D7();
      if (Relief.Contient(k)) domaine.Inclure(k);
      break;
    case meDomaineCommeListe:
      if (ctrl && !shift) {
        domaine = Etat.DomaineInitial;
        Basculer(domaine, Relief, a, lo, hi);
      } else if (shift && !ctrl) {
        domaine = Etat.DomaineInitial;
        // The range takes the anchor's state in the saved domain: it is added when the anchor is
        // selected and removed otherwise.
        Inclure(domaine, Relief, lo, hi, domaine.Contient(a));
      } else {
        // With no modifier, or with both, the range replaces the whole domain.
        domaine = D7();
        Inclure(domaine, Relief, lo, hi, true);
      }
      break;
    default:
      domaine = Etat.DomaineInitial;
      Basculer(domaine, Relief, a, lo, hi);
      break;
  }
  TIntervalle r;
  Elargir(r, o);
  if (Mode == meDomaine) {
    Elargir(r, a);
    Elargir(r, k);
  } else {
    // A list click can clear weeks far from the anchor, so the interval is found by comparing with
    // the saved domain.
    for (Integer j = 1; j <= kDernierePosition; ++j)
      if (domaine.Contient(j) != Etat.DomaineInitial.Contient(j)) Elargir(r, j);
  }
  return r;
}

// ---- TGeometrieMois ----

void TGeometrieMois::Calculer(TDateTime premierJour, Integer n, Integer c, Integer gaucheRangee) {
  premierJour_ = std::floor(premierJour);
  DernierJour = premierJour_ + 7.0 * n - 1;
  Word y, m, d;
  DecodeDate(premierJour_, y, m, d);
  DebutPremierMois = EncodeDate(y, m, 1);
  Integer jours = Jour(DernierJour) - Jour(premierJour_);
  // An integer scale per thousand days keeps the precision that whole pixels per day would lose.
  // For 52 weeks of 10 pixels, 520 * 1000 / 363 rounds to 1433. The test avoids a zero or negative
  // divisor when n is 0.
  PixelsParMilleJours = jours > 0 ? MulDiv(c * n, 1000, jours) : 0;
  LargeurMois31 = MulDiv(PixelsParMilleJours, 31, 1000);
  // The month usually begins before the first day shown, so the offset is zero or negative: a
  // first day on the 15th puts the month start 14 days to the left.
  XPremierMois = MulDiv(PixelsParMilleJours, Jour(DebutPremierMois) - Jour(premierJour_), 1000) + gaucheRangee;
}

TDateTime TGeometrieMois::DebutMois(Integer k) const {
  Word y, m, d;
  DecodeDate(DebutPremierMois, y, m, d);
  // Counting months from year 0 carries over the year end: from September 2024, k = 5 gives 24300,
  // that is January 2025.
  Integer total = Integer(y) * 12 + (m - 1) + (k - 1);
  return EncodeDate(Word(total / 12), Word(total % 12 + 1), 1);
}

Integer TGeometrieMois::XFinMois(Integer k) const {
  if (k < 1) k = 1;
  return MulDiv(PixelsParMilleJours, Jour(DebutMois(k + 1)) - Jour(DebutPremierMois), 1000) + XPremierMois;
}

Integer TGeometrieMois::NombreMois() const {
  Integer k = 1;
  while (k <= 15 && DebutMois(k) < DernierJour) ++k;
  return k - 1;
}

// Inverse of the month positions. The result is not clamped: a point left of the first month can
// give 0 or less, and TSelectionMois::Deplacer does its own clamping.
Integer TGeometrieMois::MoisSousPosition(Integer x) const {
  if (PixelsParMilleJours <= 0) return 1;
  Integer jours = MulDiv(x - XPremierMois, 1000, PixelsParMilleJours);
  Word y0, m0, d0, y, m, d;
  DecodeDate(DebutPremierMois, y0, m0, d0);
  DecodeDate(DebutPremierMois + jours, y, m, d);
  return (Integer(y) * 12 + m) - (Integer(y0) * 12 + m0) + 1;
}

// ---- TSelectionMois ----

bool TSelectionMois::Appuyer(Integer k, bool shift, bool ctrl, bool actif, TypeEnsembleMois& masque) {
  bool shiftSeul = shift && !ctrl;
  // Shift alone keeps the saved mask and the anchor, so the range is redrawn from the previous
  // click instead of toggling on top of its result.
  if (!shiftSeul) MoisInitiaux = masque;
  if (!shiftSeul) Etat.Ancre = k;
  bool debut = false;
  if (actif) {
    Etat.EnSelection = true;
    if (!WithDrag || shift) Etat.Minimum = Etat.Maximum = k;
    else {
      Etat.Minimum = 1;
      Etat.Maximum = std::max(NombreMois, Integer(1));
    }
    Etendre(k, masque);
    debut = true;
  }
  Etat.DernierClicAvecShift = shift;
  return debut;
}

bool TSelectionMois::Deplacer(Integer k, TypeEnsembleMois& masque) {
  if (!Etat.EnSelection) return false;
  k = std::clamp(k, Etat.Minimum, Etat.Maximum);
  if (k == Etat.Courante) return false;
  Etendre(k, masque);
  return true;
}

void TSelectionMois::Relacher(Integer k, TypeEnsembleMois& masque) {
  if (!Etat.EnSelection) return;
  masque = MoisInitiaux;
  Etendre(std::clamp(k, Etat.Minimum, Etat.Maximum), masque);
  Etat.EnSelection = false;
}

TIntervalle TSelectionMois::Etendre(Integer k, TypeEnsembleMois& masque) {
  Integer o = Etat.Courante, a = Etat.Ancre;
  Etat.Courante = k;
  masque = MoisInitiaux;
  bool retirer = masque.Contient(a);
  // Bounded to 0..15, the bits of the Word mask. As with weeks, the anchor's saved state decides
  // for the whole range: with months {3, 4}, anchor 3 and k = 5, months 3 and 4 leave and 5 stays
  // out.
  for (Integer j = std::max(std::min(a, k), Integer(0)); j <= std::min(std::max(a, k), Integer(15)); ++j) {
    if (retirer) masque.Bits = Word(masque.Bits & ~(1u << j));
    else masque.Inclure(j);
  }
  TIntervalle r;
  Elargir(r, o);
  Elargir(r, a);
  Elargir(r, k);
  return r;
}

// ---- Period markers ----

std::vector<Integer> MarqueursDePeriodes(const D7& debuts) {
  std::vector<Integer> r{1};
  for (Integer i = 1; i <= kDerniereSemaine; ++i)
    if (debuts.Contient(i)) r.push_back(i);
  return r;
}

Integer TGeometriePeriodes::GaucheMarqueur(Integer w) const {
  Integer l = LargeurMarqueur();
  Integer gauche = (w - 1) * (l + 2) - l / 2;
  if (gauche < 0) gauche = 1;
  if (gauche > LargeurBande - l) gauche = LargeurBande - l - 1;
  return gauche;
}

Integer TGeometriePeriodes::SemaineSousCentre(Integer gauche) const {
  Integer centre = gauche + LargeurMarqueur() / 2;
  Integer g = CelluleSousX(centre, LargeurCellule, NombreSemaines);
  // Moves to the next week when the cell under the centre begins left of the marker. With 20-pixel
  // cells, a marker at 25 centred on 34 is over cell 2, which starts at 21, so the answer is 3.
  if ((g - 1) * LargeurCellule + 1 < gauche) ++g;
  return g;
}

Integer TGeometriePeriodes::SemaineLaPlusProche(Integer x) const {
  Integer w = CelluleSousX(x, LargeurCellule, NombreSemaines);
  // Rounds to the nearer cell edge, so the result can reach NombreSemaines + 1, the end of the
  // last week.
  if (x > (w - 1) * LargeurCellule + 1 + LargeurCellule / 2) ++w;
  return w;
}

Integer PeriodeSousPosition(const std::vector<Integer>& semaines, const TGeometriePeriodes& g, Integer x) {
  // Starts at index 1: the first period's marker cannot be grabbed, so the result is 0 or at least
  // 2, as DecisionLacher requires.
  for (std::size_t i = 1; i < semaines.size(); ++i) {
    Integer gauche = g.GaucheMarqueur(semaines[i]);
    if (gauche < x && x < gauche + g.LargeurMarqueur()) return Integer(i) + 1;
  }
  return 0;
}

Integer PeriodeDeSemaine(const std::vector<Integer>& semaines, Integer w) {
  Integer r = 0;
  for (std::size_t i = 0; i < semaines.size(); ++i)
    if (semaines[i] <= w) r = Integer(i) + 1;
  return r;
}

// Limits for the marker's centre, not its left edge: the centres of the neighbouring markers, or
// just beyond the row's ends where there is no neighbour to stop it.
TCourse CourseMarqueur(const std::vector<Integer>& semaines, const TGeometriePeriodes& g, Integer p) {
  Integer demi = g.LargeurMarqueur() / 2;
  TCourse c;
  c.Gauche = p <= 2 ? -demi : g.GaucheMarqueur(semaines[std::size_t(p - 2)]) + demi;
  c.Droite = p >= Integer(semaines.size()) ? g.LargeurCellule * g.NombreSemaines + demi + 2
                                          : g.GaucheMarqueur(semaines[std::size_t(p)]) + demi + 1;
  return c;
}

// Needs p >= 2, because it reads the preceding marker.
TDecisionLacher DecisionLacher(const std::vector<Integer>& semaines, const TGeometriePeriodes& g, Integer p,
                               Integer gauche) {
  Integer demi = g.LargeurMarqueur() / 2;
  TCourse course = CourseMarqueur(semaines, g, p);
  Integer centre = std::clamp(gauche + demi, course.Gauche, course.Droite);
  gauche = centre - demi;
  TDecisionLacher d;
  d.Semaine = g.SemaineSousCentre(gauche);
  Integer initiale = semaines[std::size_t(p - 1)];
  bool aSuivant = p < Integer(semaines.size());
  // Neighbours are tested before a move, since their weeks also differ from the initial one. For
  // {1, 10, 20} and p = 2, week 1 deletes the period, week 20 deletes it and enlarges the previous
  // one, and week 14 moves it.
  if (d.Semaine == semaines[std::size_t(p - 2)]) {
    d.Action = TActionLacher::Supprimer;
    d.AgrandirPrecedent = false;
  } else if ((aSuivant && d.Semaine == semaines[std::size_t(p)]) ||
             centre >= g.LargeurCellule * g.NombreSemaines - demi) {
    d.Action = TActionLacher::Supprimer;
    d.AgrandirPrecedent = true;
  } else if (d.Semaine != initiale) {
    d.Action = TActionLacher::Deplacer;
  }
  return d;
}

// ---- Value entry ----

std::string TexteSaisieValeur(Integer valeur) { return valeur < 0 ? "999" : std::to_string(valeur); }

std::string TexteValeur(Integer valeur) { return valeur < 0 ? "xxx" : std::to_string(valeur); }

TResultatValeur AppliquerSaisieValeur(const std::string& texte, Integer valeur, Integer minimum, Integer maximum) {
  TResultatValeur r;
  Integer nombre = valeur;
  // TexteSaisieValeur shows a negative value as 999, so leaving that text untouched must not count
  // as an entry. When the value is not negative, 999 is an ordinary number.
  if (!(texte == "999" && valeur < 0)) {
    // The entry takes three digits; anything else keeps the value.
    std::string chiffres = Trim(texte);
    bool lisible = !chiffres.empty() && chiffres.size() <= 3 &&
                   std::all_of(chiffres.begin(), chiffres.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    if (lisible) nombre = std::stoi(chiffres);
  }
  if (nombre == valeur) return r;
  // A negative bound means no limit on that side. A refused entry sets only HorsIntervalle, and
  // Change stays unset.
  if ((minimum >= 0 && nombre < minimum) || (maximum >= 0 && nombre > maximum)) {
    r.HorsIntervalle = true;
    return r;
  }
  r.Change = true;
  r.Nouvelle = nombre;
  return r;
}

// ---- Dates ----

void BornerDernierJour(TDateTime premierJour, TDateTime& dernierJour, Integer& nombreSemaines) {
  Integer jourSemaine = DayOfWeek(premierJour);
  Integer jour = Jour(dernierJour);
  // Pushes the last day forward, by 0 to 6 days, to the weekday before the first day's, so that
  // weeks are whole. With a Monday start, a Wednesday moves 4 days to Sunday and a Sunday stays.
  jour += ((jourSemaine - DayOfWeek(jour) + 6) % 7 + 7) % 7;
  dernierJour = jour;
  Integer ecart = jour - Jour(premierJour);
  nombreSemaines = ecart >= 0 ? ecart / 7 + 1 : 0;
}

// ---- Layout ----

TDisposition Disposer(const TParametresDisposition& p) {
  TDisposition d;
  // N divides widths below, hence the minimum of 1.
  const Integer W = p.Largeur, H = p.Hauteur, N = std::max(p.NombreSemaines, Integer(1));
  // 1. The months band and the row's bottom (the band stops where the
  // right margin starts).
  Integer b = H - 2;
  // The months band keeps the margin free in any case; a row with a button
  // keeps only its button's room (its weeks stop before the button).
  const Integer margeBande = std::max(p.MargeDroite, Integer(0));
  const Integer marge = p.AvecBouton ? 0 : margeBande;
  if (p.InfosMois) {
    Integer n = p.Mode == meMois ? MulDiv(p.HauteurPoliceMois, 3, 2) : p.HauteurPoliceMois;
    d.BandeMois = {1, H - n - 7, W - 2 - margeBande, n + 4, true};
    b = H - (n + 4) - 2;
  } else if (p.SeparateursMois) {
    d.BandeMois = {1, H - 7, W - 2 - margeBande, 6, true};
    b = H - 8;
  }
  // 4, 5. The caption column (its width decides the row's).
  Integer m = p.LeftDomaine == -1 ? W / 8 : p.LeftDomaine;
  // The value entry is 30 wide and starts at m - 31, so a narrower column would push it off the
  // left edge.
  if (p.EditionValeur) m = std::max(m, Integer(32));
  bool libelleCache = !p.EditionValeur && p.LibelleVide && !p.AfficherTotal;
  if (libelleCache) m = 0;
  // 7 (width only). The row's width.
  Integer w = W - m - marge;
  if (p.AvecBouton) {
    Integer r = p.AvecTexteBouton ? 120 : 70;
    // Rounds down to a whole number of pixels per week, plus 2. With W = 800, m = 100, r = 70 and
    // N = 52, 629 becomes 12 * 52 + 2 = 626, and the button panel takes the remaining 74.
    w = ((W - m - r - 1) / N) * N + 2;
  }
  // 2. The period band.
  Integer g = 0, t = 1;
  bool periodes = p.InfosPeriodes && (p.Mode == mePeriode || p.Mode == meFrequence);
  if (periodes) {
    // Needs the row width computed above: the band is as high as a cell is wide less 2, limited to
    // a third of the height, but never lower than its font.
    g = std::max(p.HauteurPolicePeriodes, std::min(b / 3, (w - 1) / N - 2));
    b = b - g - 2;
    t = g + 1;
  }
  // 3. The week-number band.
  if (p.InfosSemaines && p.Mode == meFrequence) {
    d.BandeNumeros = {m, g * (p.InfosPeriodes ? 1 : 0) + 1, w, 20, true};
    b -= 15;
    t += 14;
  } else {
    d.BandeNumeros.Visible = false;
  }
  // 5. Caption panel and entry.
  if (!libelleCache) {
    if (!p.EditionValeur) {
      d.Libelle = {1, t, m - 1, b - t, true};
      // With a total displayed, the caption entry starts 20 pixels further right and is narrower
      // by as much, so its right edge does not move.
      d.SaisieLibelle = p.AfficherTotal ? TPlace{21, t, m - 21, b - t, true} : TPlace{1, t, m - 1, b - t, true};
    } else {
      d.Libelle = {1, t, m - 32, b - t, true};
      d.SaisieLibelle = p.AfficherTotal ? TPlace{21, t, m - 52, b - t, true} : TPlace{1, t, m - 32, b - t, true};
    }
  }
  // 6. The value entry.
  d.Valeur = {m - 31, t, 30, b - t, p.EditionValeur};
  // 7. The row and the button panel.
  d.Rangee = {m, t, w, b - t, true};
  if (p.AvecBouton) d.Bouton = {m + w, t, W - m - w, b - t, true};
  // 8. The period band over the row.
  if (periodes) d.BandePeriodes = {m, 1, w, g, true};
  return d;
}

}  // namespace ReglesDomaine
