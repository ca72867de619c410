/*
 * Converts grid cells to places and weeks, repaints packed availability cells, computes their
 * colours and hatching, and writes planning strokes. The cell and hatching functions depend on
 * their arguments alone. The shared state is ServicesGrilleDisponibilites, through which
 * EnregistrerTraitPlanning writes each day that DecouperTraitPlanning cuts from a stroke. The
 * summed counts it returns are what MessageEnregistrementDisponibilites turns into text.
 */
#include "viewmodel/lists/GrilleDisponibilites.h"

#include <algorithm>

#include "data/resources/SupDisponibilites.h"
#include "framework/Traduction.h"
#include "platform/Colors.h"

TServicesGrilleDisponibilites ServicesGrilleDisponibilites;

// --- cells -----------------------------------------------------------------------------------

Integer PlaceDeLaCellule(const TGeometrieGrilleDisponibilites& g, Integer colonne, Integer ligne) {
  // Columns are days here: with 10 places per day, column 2 and row 3 give place 23.
  if (g.Genre == GenreGrilleSemaine) return ligne + colonne * g.PlacesParJour;
  // Time runs down the rows when weeks are columns, and across the columns otherwise. With 10
  // places per day and RangPremierJour at 1, position 3 is place 13.
  if (g.Genre == GenreGrillePlanning)
    return (g.Orientation == SemainesEnColonnes ? ligne : colonne) + g.RangPremierJour * g.PlacesParJour;
  return 0;
}

Integer SemaineDeLaCellule(const TGeometrieGrilleDisponibilites& g, Integer colonne, Integer ligne) {
  if (g.Genre == GenreGrilleSemaine) return 1;
  // Cells count from 0 and working weeks from 1, hence the + 1.
  return TMethodesDomaine::NiemeSemaine(g.SemainesTravail, (g.Orientation == SemainesEnColonnes ? colonne : ligne) + 1);
}

TCouleursCellule CouleursCelluleDisponibilite(Cardinal cellule) {
  // Gray is the neutral value, so a colour left untouched is not drawn.
  TCouleursCellule c{clGray, clGray, clGray};
  Cardinal valeur = 0;
  bool indispo = false, indispoToutes = false, voeu = false, voeuToutes = false;
  DecoderCelluleDisponibilite(cellule, valeur, indispo, indispoToutes, voeu, voeuToutes);
  if (indispo) {
    // A full fill needs the state in every week and the other state absent. Otherwise each state
    // has its own hatching, so a cell unavailable in every week that also holds a wish shows red
    // and green stripes together.
    if (indispoToutes && !voeu) c.Fond = clRed;
    else c.Hachure1 = clRed;
  }
  if (voeu) {
    if (voeuToutes && !indispo) c.Fond = clGreen;
    else c.Hachure2 = clGreen;
  }
  return c;
}

bool CelluleAvecPinceau(Cardinal cellule, Byte pinceau) {
  // This tests the flag without regard to the number of weeks, so a cell marked in some weeks only
  // already counts as holding the brush.
  return (cellule & (pinceau == PinceauIndispo ? BitIndisponible : BitSouhait)) != 0;
}

Cardinal AppliquerPinceau(Cardinal cellule, Byte pinceau, bool peindre) {
  if (pinceau == PinceauIndispo) {
    if (!peindre) return cellule & ~(BitIndisponible | BitIndispoToutesSemaines);
    // Both wish flags go with the same stroke, and the other bits of the cell are kept.
    return (cellule | BitIndisponible | BitIndispoToutesSemaines) & ~(BitSouhait | BitSouhaitToutesSemaines);
  }
  if (!peindre) return cellule & ~(BitSouhait | BitSouhaitToutesSemaines);
  // Only an unavailability of every week blocks the wish. One that covers some weeks stays, and
  // the wish is added beside it.
  if (cellule & BitIndispoToutesSemaines) return cellule;
  return cellule | BitSouhait | BitSouhaitToutesSemaines;
}

// --- hatching ----------------------------------------------------------------------------------

Integer DecalageHachure(Integer taille) {
  // The lower bound keeps a size of 0 out of the modulo; it falls through to the next line and
  // gives 12.
  if (taille >= 1 && taille <= PasHachure) return PasHachure % taille;
  // A size of 20 gives 12 - 8 = 4: a stripe at 3 in one cell starts at 7 in the next, and 7 + 20 =
  // 27 is 3 plus two pitches.
  return PasHachure - (taille % PasHachure);
}

Integer DebutHachure(Integer colonne, Integer ligne, Integer decalageX, Integer decalageY, Integer phase) {
  // The products are taken in 64 bits so that large coordinates do not overflow.
  const Int64 s = Int64(colonne) * decalageX + Int64(ligne) * decalageY + phase;
  // The remainder of a negative sum is negative in C++, so it is folded back: -5 becomes 7. The
  // result lies within 0 to 11.
  return Integer(((s % PasHachure) + PasHachure) % PasHachure);
}

std::vector<TSegment> SegmentsHachure(const TRect& rect, Integer debut) {
  std::vector<TSegment> segments;
  const Integer l = rect.Right - rect.Left, h = rect.Bottom - rect.Top;
  if (l <= 0 || h <= 0) return segments;
  // The lines u + v = c (u across, v down from the top-left corner) rise
  // from lower left to upper right; two adjacent ones every 12 pixels.
  for (Integer base = debut; base <= l + h - 2; base += PasHachure) {
    // The greatest useful c is l + h - 2, the bottom right pixel, so the second line of a pair is
    // dropped when it would pass it.
    for (Integer c = base; c <= base + 1 && c <= l + h - 2; ++c) {
      // The ends are clipped to pixels inside the rectangle. For 20 by 10 and c = 15, u runs from
      // 6 to 15, so the line goes from (6, 9) to (15, 0).
      const Integer u1 = std::max(0, c - (h - 1));
      const Integer u2 = std::min(l - 1, c);
      if (u1 > u2) continue;
      segments.push_back({rect.Left + u1, rect.Top + c - u1, rect.Left + u2, rect.Top + c - u2});
    }
  }
  return segments;
}

// --- writing a stroke ----------------------------------------------------------------------------

std::vector<TAppelJour> DecouperTraitPlanning(Integer haut, Integer bas, Integer placesParJour,
                                              Integer rangPremierJour) {
  std::vector<TAppelJour> appels;
  // This also protects the divisions below from a day without places. A stroke whose end precedes
  // its start gives no call, so haut and bas must come in order.
  if (placesParJour <= 0 || haut < 0 || bas < haut) return appels;
  const Integer premier = haut / placesParJour, dernier = bas / placesParJour;
  for (Integer jour = premier; jour <= dernier; ++jour) {
    // For 8 to 21 with 10 places per day, the calls cover places 8 to 9 of day 0, 0 to 9 of day 1
    // and 0 to 1 of day 2.
    const Integer debut = jour == premier ? haut % placesParJour : 0;
    const Integer fin = jour == dernier ? bas % placesParJour : placesParJour - 1;
    appels.push_back({rangPremierJour + jour, debut, fin});
  }
  return appels;
}

TComptesDisponibilites EnregistrerTraitPlanning(const std::vector<Cardinal>& ressources,
                                                const TypeDomaineHebdomadaire& semaines, Integer haut, Integer bas,
                                                Integer placesParJour, Integer rangPremierJour, Byte pinceau,
                                                bool peindre) {
  TComptesDisponibilites total;
  if (ressources.empty() || semaines.EstVide()) return total;
  for (const TAppelJour& a : DecouperTraitPlanning(haut, bas, placesParJour, rangPremierJour)) {
    // The weeks go to each call as received, so any week to leave out must already be gone from
    // the set.
    const TComptesDisponibilites c =
        ServicesGrilleDisponibilites.MarquerJour(ressources, semaines, a.Jour, a.PremierePlace, a.DernierePlace,
                                                 pinceau, peindre);
    // These are sums over the daily calls, not counts of distinct resources.
    total.Ecrites += c.Ecrites;
    total.RefuseesGroupe += c.RefuseesGroupe;
    total.Protegees += c.Protegees;
  }
  return total;
}

std::string MessageEnregistrementDisponibilites(const TComptesDisponibilites& c, Integer nombreRessources,
                                                bool peindre) {
  std::string texte;
  // The precise wording needs one refusal on a single resource; any other refusal gets the general
  // two-line text.
  if (c.RefuseesGroupe == 1 && nombreRessources == 1)
    texte = TraduireCle(peindre ? Q_CLE_TRADUCTION("SupConstCette_salle_ne_peut_pas_être_moins_dispo9")
                                : Q_CLE_TRADUCTION("SupConstCe_groupe_ne_peut_pas_être_plus_disponib9"));
  else if (c.RefuseesGroupe >= 1)
    texte = TraduireCle("EcrAffDonneeGrilleOWKAlerteCompatibiliteGroupeSalle") + "\r\n" +
            TraduireCle("EcrAffDonneeGrilleOWKAlerteModifsNomPrisesEnCompte");
  // The refusal text must be settled first, since the opening words here depend on whether
  // something precedes them.
  if (c.Protegees == 1) {
    texte = (texte.empty() ? TraduireCle("EcrAffDonneeGrilleOWKUne")
                           : texte + "\r\n" + TraduireCle("EcrAffDonneeGrilleOWKDePlusUne")) +
            " " + TraduireCle("EcrAffDonneeGrilleOWKRessourceProtegeeNonTraitee");
  } else if (c.Protegees >= 2) {
    if (!texte.empty()) texte += "\r\n" + TraduireCle("EcrAffDonneeGrilleOWKDePlus") + " ";
    texte += TraduireCle("SupConstVous_navez_pas_de_droit_daccés_sur8") + " " + std::to_string(c.Protegees) + " " +
             TraduireCle("EcrAffDonneeGrilleOWKRessourcesProtegeesNonTraitees");
  }
  return texte;
}

void ReglerVueGrilleDisponibilites(bool selection, TVueGrilleDisponibilites& v) {
  v.TitreGrilleOWK.Visible = selection;
  v.PanelAffichageDonneeGrilleOWK.Visible = selection;
  v.LabelMessageAucuneSelection.Visible = !selection;
}
