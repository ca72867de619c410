/*
 * Writes the titles of day planning grids and their public-holiday watermarks. The watermark step
 * first tells a grid of one day from a grid of chained days, finds the rows concerned and the text
 * to show, then hands a zone and a fitting rectangle to the drawing routine. The free functions at
 * the end reach the planning printable, its options and its source from a report, each going
 * through the first.
 */
#include "print/grids/ImprimablePlanning.h"

#include <algorithm>

#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "platform/SysUtils.h"
#include "platform/WinTypes.h"
#include "print/framework/ImpressionDessin.h"

// The kind is read from the source in the same call that passes the source on, and arguments have
// no fixed evaluation order. This works because the private constructor takes the pointer by
// rvalue reference: std::move alone empties nothing, and the transfer happens only in the
// initializer. Taking it by value there could leave a null source to read. A null source gives the
// teachers' kind.
TImprimablePlanning::TImprimablePlanning(TRapport* rapport, std::unique_ptr<TJoursGrilles> source)
    : TImprimablePlanning(rapport, source ? source->GenrePlanning() : Byte(PlanningEnseignants), std::move(source)) {}

TImprimablePlanning::TImprimablePlanning(TRapport* rapport, Byte genrePlanning, std::unique_ptr<TJoursGrilles>&& source)
    : TImprimableGrilleZV(rapport, std::move(source), std::make_unique<TOptionsImprimablePlanning>(genrePlanning)) {}

void TImprimablePlanning::DimensionsComplement(TBlocImpression&, Integer& hauteur, Integer& nombreLignes) {
  hauteur = 0;
  nombreLignes = 0;
}

void TImprimablePlanning::ImprimerTitreGrille(TBlocImpression& bloc) {
  // The longest date pattern that fits.
  ImprimerTitre(bloc, false, SourcePlanning().IndicateursTitre, true);
}

void TImprimablePlanning::ImprimerFiligrane(TCanvas* c, const TRect& zone, const TRect& ajustement,
                                            const std::string& texte) {
  c->Font()->SetStyle(StylesPolice(StyleGras));
  c->Font()->SetColor(clSilver);
  TDessinImp::DefinirPolice(c->Font(), Options()->Police.Nom, 200);
  // A result of 0 leaves the starting size in place. The width measured further down depends on
  // the height chosen here.
  const Integer h = TDessinImp::HauteurPoliceAjusteeAngle(c, ajustement, texte, 45);
  if (h != 0) c->Font()->SetHeight(h);
  TDessinImp::EcrireTexteAngleDecoupe(c, zone, texte, 45);
  const Integer l = c->TextWidth(texte);
  // A text 200 wide gives bands of 250. A zone of 600 by 400 is then cut into columns of 250, 250
  // and 100, each split into 250 at the bottom and 150 at the top.
  const Integer pas = l + l / 4;
  // A step of 0, as for a text without width, would keep the loops below from ending. A zone that
  // fits in one band already has its text.
  if (pas <= 0 || (zone.Width() <= pas && zone.Height() <= pas)) return;
  // Bands of `pas` across the zone (or the zone itself), each cut into
  // bands of `pas` going up from its bottom when the zone is taller.
  std::vector<TRect> colonnes;
  if (zone.Width() > pas) {
    for (Integer x = zone.Left; x < zone.Right; x += pas) colonnes.push_back(TRect(x, zone.Top, std::min(x + pas, zone.Right), zone.Bottom));
  } else {
    colonnes.push_back(zone);
  }
  for (const TRect& colonne : colonnes) {
    if (zone.Height() > pas) {
      for (Integer y = zone.Bottom; y > zone.Top; y -= pas)
        TDessinImp::EcrireTexteAngleDecoupe(c, TRect(colonne.Left, std::max(y - pas, zone.Top), colonne.Right, y),
                                            texte, 45);
    } else {
      TDessinImp::EcrireTexteAngleDecoupe(c, colonne, texte, 45);
    }
  }
}

void TImprimablePlanning::ImprimerTranches(bool horairesEnLignes, TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  TCanvas* c = bloc.Canevas;
  TGardePolice garde(c);
  const TOptionsImprimablePlanning& o = OptionsPlanning();
  TJoursGrilles& source = SourcePlanning();
  const TEntreeJours* e = source.EntreeCourante();
  const Integer lignes = Integer(coords.Tranches().size());
  const Integer rangees = coords.NombreLignes();
  if (!e || lignes == 0 || rangees == 0) return;
  // The zone of every line over rows [debut, fin].
  auto zoneDe = [&](Integer debut, Integer fin) {
    // The first index is the grid row and the second the column, so the roles swap with the
    // orientation; the 1 skips the first column or is added to the row range.
    return horairesEnLignes ? bloc.RectangleLignes(debut, 1, fin - debut + 1, lignes)
                            : bloc.RectangleLignes(0, debut + 1, lignes, fin - debut + 1);
  };
  if (!o.EstUneLigneParSemaine()) {
    const std::vector<Cardinal> rangs = TJoursGrilles::RangsDesJours(e->Jours);
    if (rangs.empty()) return;
    const Integer rang = Integer(rangs.front());
    const TParametresBase* b = ParametresBase();
    const Integer jour = b ? b->JourOuvreDeRang(rang) : rang + 1;
    // A grid without weeks is never a holiday. Otherwise a single ordinary week is enough to drop
    // the watermark: with weeks 10 and 11, a holiday in week 10 alone prints nothing.
    bool ferie = !e->Domaine.EstVide();
    for (Integer s = kPremiereSemaine; s <= kDerniereSemaine && ferie; ++s)
      if (e->Domaine.Contient(s)) ferie = EstJourFerie(DateDuJourDeSemaineNumero(jour, s, PremiereDateBase()));
    if (!ferie) return;
    const std::string mention = source.MentionJour(1, rang, o);
    if (mention.empty()) return;
    const TRect zone = zoneDe(0, rangees - 1);
    // One large watermark, no taller than a quarter of the block.
    TRect ajustement = zone;
    // The centred strip only limits the size of the text; the watermark still covers the whole
    // zone. In a block 1000 high, a zone of 800 gets a strip of 250 starting 275 below its top.
    const Integer quart = std::max<Integer>(bloc.Rect.Height() / 4, 1);
    if (ajustement.Height() > quart) {
      ajustement.Top = zone.Top + (zone.Height() - quart) / 2;
      ajustement.Bottom = ajustement.Top + quart;
    }
    ImprimerFiligrane(c, zone, ajustement, mention);
    return;
  }
  for (Integer debut = 0; debut < rangees;) {
    const Integer jour = coords.JourLigne(0, debut);
    Integer fin = debut;
    while (fin + 1 < rangees && coords.JourLigne(0, fin + 1) == jour) ++fin;
    const std::string mention = source.MentionJour(1, jour, o);
    if (!mention.empty()) {
      const TRect zone = zoneDe(debut, fin);
      ImprimerFiligrane(c, zone, zone, mention);
    }
    debut = fin + 1;
  }
}

// --- Report accessors --------------------------------------------------------------------

TImprimablePlanning& ImprimablePlanningDuRapport(const TRapport& rapport) {
  return ConvertirPartieRapport<TImprimablePlanning>(rapport.Imprimable(0));
}
TOptionsImprimablePlanning& OptionsPlanningDuRapport(const TRapport& rapport) {
  return ConvertirPartieRapport<TOptionsImprimablePlanning>(ImprimablePlanningDuRapport(rapport).Options());
}
TJoursGrilles& JoursGrillesDuRapport(const TRapport& rapport) {
  return ConvertirPartieRapport<TJoursGrilles>(&ImprimablePlanningDuRapport(rapport).Source());
}
