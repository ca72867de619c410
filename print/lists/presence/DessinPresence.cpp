/*
 * Draws the presence band, a row of equal week cells over month backgrounds, and the day cells of
 * the presence calendar. PartiesMoisPresence works out where each month falls, DessinerMois paints
 * those parts, and DessinerSemaines lays the bars on top, so the months must be drawn first. Both
 * must be given the same rectangle and number of weeks to line up. For the calendar, DessinerJour
 * picks a cell's background and asks JourDePresence about working days.
 */
#include "print/lists/presence/DessinPresence.h"

#include <algorithm>
#include <cmath>

#include "data/resources/EffectifsRessources.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "data/resources/UniteTable.h"
#include "framework/Calendrier.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/WinApi.h"
#include "print/framework/EtatListe.h"
#include "viewmodel/lists/DomainesPresence.h"

namespace {

constexpr Byte CadreComplet = 0x0F;

}  // namespace

std::vector<TPartieMoisPresence> PartiesMoisPresence(TDateTime premiere, Integer n, Integer gauche, Integer w) {
  std::vector<TPartieMoisPresence> parties;
  // The last day is included: 52 weeks cover 364 days, so fin is debut + 363.
  const Integer debut = Integer(std::floor(premiere)), fin = debut + 7 * n - 1;
  const Integer droiteBande = gauche + n * w;
  // Zero weeks would give fin = debut - 1; leaving here also keeps the divisor below above zero.
  if (fin <= debut) return parties;
  // Thousandths of a unit per day, to keep precision in whole numbers. With 52 cells of 10 units,
  // 520 * 1000 / 363 rounds to 1433, so a month of 30 days starting the band ends 43 units in, and
  // one of 31 days after it ends at 87.
  const Integer k = MulDiv(n * w, 1000, fin - debut);
  auto x = [&](Integer d) {
    const Integer decalage = MulDiv(k, d - debut, 1000);
    return std::min(decalage <= 0 ? gauche : gauche + decalage, droiteBande);
  };
  Word a = 0, m = 0, j = 0;
  DecodeDate(premiere, a, m, j);
  // Goes back to the first of the month: a band starting on the 15th gives debut - 14, which x()
  // brings back to the left edge.
  Integer mois = debut - (j - 1);
  Integer bord = x(mois);
  while (mois < fin) {
    DecodeDate(TDateTime(mois), a, m, j);
    const Integer suivant = mois + TMethodesCalendrier::NombreJoursDuMois(a, m);
    const Integer borne = x(suivant);
    TPartieMoisPresence p;
    // One unit is skipped so that the fill does not cover the previous month's separator.
    p.Gauche = std::max(bord + 1, gauche);
    p.Droite = borne;
    p.Annee = a;
    p.Mois = m;
    // Computed again without the limit of x(), so a boundary beyond the band can be told from one
    // inside it and gets no separator.
    const Integer decalage = MulDiv(k, suivant - debut, 1000);
    p.XSeparateur = gauche + decalage;
    p.Separateur = p.XSeparateur < droiteBande;
    parties.push_back(p);
    bord = borne;
    mois = suivant;
  }
  return parties;
}

void TDessinDomaineDePresence::DessinerMois(TQRVCLBande& bande, TCanvas* c, TColor fond2, TColor fond1,
                                             bool noirEtBlanc, bool avecNoms, Integer n, TDateTime premiere,
                                             const TRect& r) {
  // The division drops the remainder: a width of 525 for 52 weeks gives cells of 10 and leaves 5
  // units unpainted on the right.
  const Integer w = n > 0 ? r.Width() / n : 0;
  if (w <= 0) return;
  Integer rang = 0;
  for (const TPartieMoisPresence& p : PartiesMoisPresence(premiere, n, r.Left, w)) {
    const TRect partie{p.Gauche, r.Top, p.Droite, r.Bottom};
    if (!noirEtBlanc && partie.Width() > 0) bande.FondCellule(c, partie, rang % 2 == 0 ? fond1 : fond2, true);
    ++rang;
    if (avecNoms && partie.Width() > 0) {
      std::string texte = TMethodesCalendrier::NomDuMois(p.Mois, true, true);
      const Integer place = partie.Width() - 2 * c->TextWidth("i");
      // If the first form of the name is too wide the second is tried, and that one is cut when it
      // does not fit either.
      if (c->TextWidth(texte) > place) {
        texte = TMethodesCalendrier::NomDuMois(p.Mois, false, true);
        if (c->TextWidth(texte) > place) TQRVCLBande::TronquerTexte(texte, c, place, ".", partie);
      }
      c->Font()->SetColor(clBlack);
      c->Brush()->SetStyle(bsClear);
      TQRVCLBande::EcrireTexte(c, partie, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE, false, "");
    }
    if (p.Separateur) {
      c->Pen()->SetColor(clBlack);
      c->MoveTo(p.XSeparateur, r.Top);
      c->LineTo(p.XSeparateur, r.Bottom);
    }
  }
}

void TDessinDomaineDePresence::DessinerSemaines(TQRVCLBande& bande, TCanvas* c, const TypeDomaineHebdomadaire& semaines,
                                                 TColor couleur, bool noirEtBlanc, Integer n, const TRect& r) {
  const Integer w = n > 0 ? r.Width() / n : 0;
  if (w <= 0) return;
  TypeDomaineHebdomadaire presence = semaines;
  // An empty domain asks for the current resource's presence. The lookup fills the local copy,
  // leaving the caller's domain unchanged; without the service each bar stays white.
  if (presence.EstVide() && DomainesPresenceCourants) ChercherDomainePresence(presence);
  const Integer quart = r.Height() / 4;
  for (Integer i = 1; i <= n; ++i) {
    // Weeks count from 1: with cells of 10 units, week 3 runs from Left + 20 to Left + 30.
    const TRect barre{r.Left + (i - 1) * w, r.Top + quart, r.Left + i * w, r.Bottom - quart};
    const bool present = presence.Contient(i);
    bande.FondCellule(c, barre, present ? (noirEtBlanc ? clGray : couleur) : clWhite, true);
    TQRVCLBande::Cadre(c, barre, CadreComplet, clBlack);
  }
}

bool JourDePresence(Cardinal ressource, TDateTime date) {
  const TDateTime debut = PremiereDateBase();
  const Integer semaine = TMethodesCalendrier::SemaineDeLaDate(false, date, debut);
  const Integer parJour = NombrePlacesParJour();
  // Also keeps parJour above zero for the division made in the walk below.
  if (semaine < 1 || semaine > kDerniereSemaine || parJour <= 0 || !ServicesEffectifs.ParcourirCoursDeRessource)
    return false;
  const Integer jour = JourDeDate(date);
  // The walk may move the resources table, so its position is restored on return.
  TGardePosition position(UniteRessources);
  TypeDomaineHebdomadaire semaines;
  semaines.Inclure(semaine);
  bool present = false;
  ServicesEffectifs.ParcourirCoursDeRessource(ressource, semaines, [&](const TCoursPresence& c) {
    // Kinds 0, 3 and 4 never make a presence.
    if (!c.Place || c.Genre == 0 || c.Genre == 3 || c.Genre == 4 || c.PlaceSemaine < 0) return false;
    // Places count from 0 through the week: with 20 places a day, place 45 gives 45 / 20 + 1 = 3,
    // the third day. Negative places are rejected above because -1 / 20 would also give day 1.
    if (!c.Semaines.Contient(semaine) || c.PlaceSemaine / parJour + 1 != jour) return false;
    present = true;
    // Returning true ends the walk, as one placed course is enough.
    return true;
  });
  return present;
}

void TDessinCalendrierPresence::DessinerJour(const TRect& r, Integer jour, TDateTime date) {
  const std::string texte = std::to_string(jour);
  TColor fond = clWhite;
  TFontStyles style;
  // Closed days and holidays take the heading background and are not searched for courses. Without
  // base parameters each day is treated this way.
  if (!ParametresBase() || !ParametresBase()->EstDateOuvree(date) || EstJourFerie(date)) {
    fond = CouleurFondEntete();
  } else {
    // A working day whose week number is negative gets no cell at all, not even its number.
    if (TMethodesCalendrier::SemaineDeLaDate(false, date, PremiereDateBase()) < 0) return;
    if (JourDePresence(Ressource, date)) {
      fond = NoirEtBlanc ? clGray : CouleurPresence;
      style = {fsBold};
    }
  }
  Bande->EcrireCellule(Canvas, r, texte, DT_CENTER | DT_VCENTER | DT_SINGLELINE, CadreComplet, fond, style, clBlack,
                       true);
}
