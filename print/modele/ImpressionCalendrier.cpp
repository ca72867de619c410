/*
 * Calendars become paged rows, and a year becomes month cells in proportion to its 52 weeks;
 * nothing is drawn here. The row builder reads each calendar record, settles whether its block
 * fits on the current page, then appends the calendar row before its period rows. Paging rests on
 * the row count modulo the page size, so the blank rows added are what moves the next block to a
 * new page.
 */
#include "print/modele/ImpressionCalendrier.h"

#include <algorithm>
#include <cmath>

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupParametres.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Calendrier.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/WinTypes.h"

namespace {

// Red sits in the low byte: Rgb(255, 204, 51) gives 0x33CCFF.
constexpr TColor Rgb(Byte r, Byte g, Byte b) { return TColor(r | (g << 8) | (b << 16)); }

}  // namespace

Word MoisDesSemainesDeTravail() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  // Without user settings every week counts as worked.
  const TypeDomaineHebdomadaire semaines =
      p ? p->Valeurs().DomaineTravail : TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
  return TMethodesDomaine::MoisDuDomaine(semaines, PremiereDateBase()).Bits;
}

TColor CouleurPeriode(Integer periode) {
  switch (periode) {
    case 1: return Rgb(181, 243, 181);
    case 2: return Rgb(255, 204, 153);
    case 3: return Rgb(255, 255, 153);
    case 4: return Rgb(204, 255, 255);
    case 5: return Rgb(255, 153, 204);
    default: return clWhite;
  }
}

TColor CouleurLigneCalendrier(Integer paire) { return paire == 0 ? Rgb(255, 204, 51) : Rgb(153, 255, 153); }
TColor CouleurLignePeriode(Integer paire) { return paire == 0 ? Rgb(255, 255, 204) : Rgb(227, 253, 227); }

// Counts on the record the calendars table stands on, so the caller must have read the calendar
// first.
Integer NombrePeriodesAImprimer(bool avecPeriodeVide) {
  if (avecPeriodeVide) return NombrePeriodesCalendrier_;
  const TFicheCalendrier* c = Calendriers();
  if (!c) return 0;
  Integer n = 0;
  for (const TPeriodeCalendrier& p : c->Periodes)
    if (!p.Semaines.EstVide()) ++n;
  return n;
}

namespace {

class TRemplissage {
 public:
  TRemplissage(Cardinal lignesParPage, TTableLignes<TLigneCalendrier>& lignes) : r_(lignesParPage), lignes_(lignes) {}
  // Empty rows up to the end of the current page.
  void CompleterPage() {
    if (r_ == 0) return;
    const Cardinal reste = lignes_.Nombre() % r_;
    // A full page or an empty table gets nothing, so a second call adds no blank page. With 13
    // rows and 5 a page, the remainder 3 leads to 2 blank rows.
    if (reste == 0) return;
    for (Cardinal i = reste; i < r_; ++i) lignes_.Ajouter();
  }
  // A block of `a` rows kept on one page: the page completed when it holds
  // rows already and the block does not fit in the rest of it (a block
  // longer than a page stays where it is).
  void GarderEnsemble(Cardinal a) {
    if (r_ == 0 || a > r_) return;
    const Cardinal surPage = lignes_.Nombre() % r_;
    if (surPage > 0 && surPage + a <= r_) return;
    CompleterPage();
  }

 private:
  Cardinal r_;
  TTableLignes<TLigneCalendrier>& lignes_;
};

std::string NomLigne(std::string nom) { return CelluleTexte(nom, 50); }

}  // namespace

void RemplirLignesCalendrier(const std::vector<Cardinal>& calendriers, const TOptionsCalendrier& options,
                             Cardinal lignesParPage, bool noirEtBlanc, TTableLignes<TLigneCalendrier>& lignes) {
  if (!Calendriers()) return;
  TGardePosition position(UniteCalendriers);
  TRemplissage remplissage(lignesParPage, lignes);
  Integer imprimes = 0;
  for (Cardinal numero : calendriers) {
    // A calendar that cannot be read is skipped without using up a colour pair.
    if (!XiLire(Calendriers(), numero)) continue;
    const TFicheCalendrier c = *Calendriers();
    if (options.General) {
      const Integer n = NombrePeriodesAImprimer(options.AvecPeriodeVide);
      if (n == 0) continue;
      // The extra row is the calendar's own. With 10 rows a page, 7 used and 3 periods, the block
      // of 4 does not fit and 3 blank rows come first.
      remplissage.GarderEnsemble(Cardinal(n) + 1);
    }
    const Integer paire = imprimes++ % 2;
    TLigneCalendrier& l = lignes.Ajouter();
    l.Genre = LigneCalendrierCalendrier;
    l.Calendrier = numero;
    const std::string nom = LireChaineCourte(c.Nom, 30);
    // The literal is split because the letters after \xE9 are hexadecimal digits and would be read
    // as part of the escape.
    l.Nom = NomLigne(nom.empty() ? TraduireCle("SupConstD\xE9" "faut2") : nom);
    for (const TPeriodeCalendrier& p : c.Periodes) l.Semaines += p.Semaines;
    l.Couleur = noirEtBlanc ? clSilver : CouleurLigneCalendrier(paire);
    if (options.General) {
      for (Integer p = 1; p <= NombrePeriodesCalendrier_; ++p) {
        const TPeriodeCalendrier& periode = c.Periodes[p - 1];
        if (periode.Semaines.EstVide() && !options.AvecPeriodeVide) continue;
        TLigneCalendrier& lp = lignes.Ajouter();
        lp.Genre = LigneCalendrierPeriode;
        lp.Calendrier = numero;
        const std::string nomPeriode = LireChaineCourte(periode.Nom, 12);
        lp.Nom = NomLigne(nomPeriode.empty() ? TraduireCle("SupConstP\xE9riode2") + " " + std::to_string(p) : nomPeriode);
        lp.Semaines = periode.Semaines;
        lp.Couleur = noirEtBlanc ? clWhite : CouleurLignePeriode(paire);
      }
    }
    if (options.UnCalendrierParPage || !options.General) remplissage.CompleterPage();
  }
}

std::vector<TMoisBande> DecouperBandeMois(TDateTime premiereDate, Integer gauche, Integer largeurSemaine,
                                          Integer bordGauche, Integer bordDroit) {
  std::vector<TMoisBande> mois;
  const Integer P = Integer(std::floor(premiereDate)), E = P + 363;
  // Thousandths of a unit per day, which keeps precision in integer arithmetic: a week width of 20
  // gives 1040 * 1000 / 363, or 2865, and day 30 then falls 86 units from the left.
  const Integer k = MulDiv(52 * largeurSemaine, 1000, E - P);
  auto x = [&](Integer d) {
    const Integer decalage = MulDiv(k, d - P, 1000);
    return decalage <= 0 ? gauche : gauche + decalage;
  };
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires.
  auto borner = [&](Integer v) { return std::clamp(v, bordGauche, std::max(bordGauche, bordDroit)); };
  Word a = 0, m = 0, j = 0;
  DecodeDate(premiereDate, a, m, j);
  // Starts from the first of the month, even before the year begins; x() brings such days back to
  // the left edge.
  Integer debut = P - (j - 1);
  Integer bord = borner(x(debut));
  while (debut < E) {
    DecodeDate(TDateTime(debut), a, m, j);
    const Integer jours = TMethodesCalendrier::NombreJoursDuMois(a, m);
    const Integer suivant = debut + jours;
    // For a 30-day month, 15 days past the end are accepted and 16 end the list.
    if (suivant - E > jours / 2) break;
    const Integer droite = borner(x(suivant));
    mois.push_back({bord, droite, a, m});
    // The clamped edge is reused as the next month's left, so neighbouring cells leave no gap.
    bord = droite;
    debut = suivant;
  }
  return mois;
}
