// The drawings the presence prints share: the presence band (N week cells
// of equal width over alternating month backgrounds, each week of presence
// a coloured bar) and the presence day cells of the month grids (the days
// on which the resource has a placed course highlighted).
//
//   TDessinDomaineDePresence::DessinerMois(bande, c, fond2, fond1, noirEtBlanc, true, 52, premiere, r);
//   TDessinDomaineDePresence::DessinerSemaines(bande, c, semaines, couleur, noirEtBlanc, 52, r);
//   TDessinCalendrierPresence calendrier(&bande, c, mois, portrait);
//   calendrier.Ressource = professeur;
//   calendrier.Dessiner(zone, true, false);
#pragma once

#include <vector>

#include "framework/Semaines.h"
#include "platform/Colors.h"
#include "platform/Types.h"
#include "platform/WinTypes.h"
#include "print/framework/DessinCalendrier.h"

class TCanvas;
class TQRVCLBande;

// One month's part of a presence band, in printer units: from Gauche to
// Droite, with its separator at XSeparateur when Separateur.
struct TPartieMoisPresence {
  Integer Gauche = 0, Droite = 0;
  Word Annee = 0, Mois = 0;
  bool Separateur = false;
  Integer XSeparateur = 0;
  bool operator==(const TPartieMoisPresence&) const = default;
};
// The months over n week cells of width w from `gauche`, for weeks starting
// on `premiere`: each month from one unit right of the previous boundary to
// the place of its last day's morrow (in proportion over the n cells), kept
// inside the band; the last month drawn even when most of it lies after
// the n weeks.
std::vector<TPartieMoisPresence> PartiesMoisPresence(TDateTime premiere, Integer n, Integer gauche, Integer w);

class TDessinDomaineDePresence {
 public:
  // The month backgrounds (first, third... month in `fond1`; nothing filled
  // in black and white), the month names with `avecNoms`, the separators.
  static void DessinerMois(TQRVCLBande& bande, TCanvas* c, TColor fond2, TColor fond1, bool noirEtBlanc, bool avecNoms,
                           Integer n, TDateTime premiere, const TRect& r);
  // One bar per week from a quarter of the height to a quarter above the
  // bottom: the presence colour (grey in black and white) on a week of
  // `semaines`, or when `semaines` is empty on a week of the current
  // resource's presence, white otherwise; each framed.
  static void DessinerSemaines(TQRVCLBande& bande, TCanvas* c, const TypeDomaineHebdomadaire& semaines, TColor couleur,
                               bool noirEtBlanc, Integer n, const TRect& r);
};

// Whether the resource has a placed course on the date's weekday in the
// date's week (counted from the base's first date); false for a date before
// the first week.
bool JourDePresence(Cardinal ressource, TDateTime date);

class TDessinCalendrierPresence : public TDessinCalendrier {
 public:
  TDessinCalendrierPresence(TQRVCLBande* bande, TCanvas* canvas, Word mois, bool portrait)
      : TDessinCalendrier(bande, canvas, mois, portrait) {}
  Cardinal Ressource = 0;
  // The selection colour of present days (grey in black and white).
  TColor CouleurPresence = clNavy;
  void DessinerJour(const TRect& r, Integer jour, TDateTime date) override;
};
