/*
 * Moves print options to the planning screen's view and back, and fits them to one run.
 * AfficherOptionsPlanning fills the view, then goes through ReglesActivationPlanning to
 * ReglesRenvoisPlanning; handlers write an option and rerun the part of that chain it affects. The
 * rules do more than enable boxes: they also correct options that no longer fit, such as the
 * footnote placement. Some handlers return a bit naming a conflict, 0 meaning none.
 * TGardeExecutionPlanning saves options, changes them for printing and writes them back when
 * destroyed.
 */
#include "print/modele/ReglesPlanning.h"

#include <algorithm>

#include "print/modele/CopiesParFeuille.h"
#include "print/options/OptionsRapport.h"

namespace {

// Changes one flag and keeps the rest: 0x03 with bit 0x01 turned off gives 0x02.
void DefinirBit(Byte& ensemble, Byte bit, bool actif) { ensemble = actif ? Byte(ensemble | bit) : Byte(ensemble & ~bit); }

// The course-filter boxes and their bits.
struct TCaseFiltrePlanning {
  // A pointer to member, so the one table works on whichever view is passed in.
  TEtatControle TVuePlanning::*Case;
  // A Word, because 0x100 does not fit in a Byte.
  Word Bit;
};
// This table is used to tick the boxes, to rebuild the filter word and to recognise a clicked box,
// so a row added here reaches all three; the array size has to follow.
const std::array<TCaseFiltrePlanning, 8> kCasesFiltre{{
    {&TVuePlanning::CheckBoxPourDiplomeCoursDiplome, 0x01},
    {&TVuePlanning::CheckBoxPourDiplomeCoursTD, 0x02},
    {&TVuePlanning::CheckBoxPourDiplomeCoursOptions, 0x04},
    {&TVuePlanning::CheckBoxPourTDCoursDiplome, 0x08},
    {&TVuePlanning::CheckBoxPourTDCoursPartiesLies, 0x10},
    {&TVuePlanning::CheckBoxPourOptionCoursDiplome, 0x20},
    {&TVuePlanning::CheckBoxPourOptionCoursPartiesLies, 0x40},
    {&TVuePlanning::CheckBoxRegrouperRessourcesMemeDiplome, 0x100},
}};

}  // namespace

// The position in this array is the index into JoursOuvres and JoursCases of the context, so
// reordering it would attach boxes to other days.
const std::array<TEtatControle TVuePlanning::*, 7>& CasesJoursPlanning() {
  static const std::array<TEtatControle TVuePlanning::*, 7> cases{
      &TVuePlanning::CheckBoxPlageJour0, &TVuePlanning::CheckBoxPlageJour1, &TVuePlanning::CheckBoxPlageJour2,
      &TVuePlanning::CheckBoxPlageJour3, &TVuePlanning::CheckBoxPlageJour4, &TVuePlanning::CheckBoxPlageJour5,
      &TVuePlanning::CheckBoxPlageJour6};
  return cases;
}

// The position is the numeric value of GestionRenvois, from 0 for none to 3 for cumulated;
// ReglesRenvoisPlanning indexes the array with it.
const std::array<TEtatControle TVuePlanning::*, 4>& RadiosRenvoisPlanning() {
  static const std::array<TEtatControle TVuePlanning::*, 4> radios{
      &TVuePlanning::RadioButtonRenvoisAucun, &TVuePlanning::RadioButtonRenvoisGrille,
      &TVuePlanning::RadioButtonRenvoisPage, &TVuePlanning::RadioButtonRenvoisCumules};
  return radios;
}

std::vector<Integer> NombresGrillesPlanningProposes() {
  std::vector<Integer> r;
  // The source order is kept, since positions in this list become the combo's index.
  for (Integer n : ValeursCopiesParFeuille())
    if (n <= 6) r.push_back(n);
  return r;
}

// Genre 8 alone follows the combo, held within 0 to 2: a choice of -1 gives 0 and 5 gives 2.
// Genres without a case give 0.
Integer IndexEditePlanning(Byte codeGenre, Integer choixCombo) {
  switch (codeGenre) {
    case 4: return 1;
    case 7: return 2;
    case 8: return std::clamp<Integer>(choixCombo, 0, 2);
  }
  return 0;
}

// --- Showing the options ------------------------------------------------------------------

void AfficherOptionsPlanning(TOptionsRapport& /*r*/, TOptionsImprimablePlanning& o, const TContextePlanning& c,
                             TVuePlanning& v) {
  TRenduGrille& g = o.RenduGrille;
  // Stored hours may not fit the current label lists, so the options themselves are corrected: a
  // start out of range goes back to the first label, an end out of range to the last. With 10 end
  // labels, an end of 12 becomes 9; with no labels it becomes 0.
  if (Integer(g.HeureDebut) >= c.NombreLibellesDebut) g.HeureDebut = 0;
  if (Integer(g.HeureFin) >= c.NombreLibellesFin) g.HeureFin = Cardinal(std::max<Integer>(c.NombreLibellesFin - 1, 0));
  // Without labels there is nothing to select, hence -1 even though the option holds 0.
  v.IndexHeureDebut = c.NombreLibellesDebut > 0 ? Integer(g.HeureDebut) : -1;
  v.IndexHeureFin = c.NombreLibellesFin > 0 ? Integer(g.HeureFin) : -1;
  v.CheckBoxTitreDate.Coche = o.ContenuTitre & TitrePlanningDates;
  v.CheckBoxTitreNumeroSemaine.Coche = o.ContenuTitre & TitrePlanningSemaines;
  v.CheckBoxIndispo.Coche = g.Disponibilites & DispoIndisponibilites;
  v.CheckBoxVoeux.Coche = g.Disponibilites & DispoVoeux;
  v.RadioButtonJoursMemePage.Coche = o.GrilleAImprimer == PlanningJoursMemePage;
  v.RadioButtonNbGrillesParPage.Coche = o.GrilleAImprimer == PlanningGrillesParPage;
  v.ElementsNombreParPage.clear();
  v.IndexNombreParPage = -1;
  for (Integer n : NombresGrillesPlanningProposes()) {
    // Read before the push, the size is the position the value is about to take. If no value
    // matches, the index stays at -1.
    if (n == o.NbGrillesMaxParPage) v.IndexNombreParPage = Integer(v.ElementsNombreParPage.size());
    v.ElementsNombreParPage.push_back(std::to_string(n));
  }
  v.NombreLignesParGrille = o.NbLignesParGrille;
  for (std::size_t i = 0; i < 7; ++i) {
    TEtatControle& k = v.*CasesJoursPlanning()[i];
    k.Actif = c.JoursOuvres[i];
    // A day that is not open shows unticked even when its flag is set in JoursPlanning; the option
    // itself is not changed here.
    k.Coche = c.JoursOuvres[i] && JourDansPlanning(o.JoursPlanning, c.JoursCases[i]);
  }
  v.CheckBoxMaximiserGrille.Coche = o.OptimiserNbGrillesParPage;
  v.CheckBoxSautPageChaqueRessource.Coche = o.AutoriserSautPageAnticipe;
  v.CheckBoxMaximiserTranche.Coche = o.OptimiserNbLignesParPage;
  v.CheckBoxPlagesUtiles.Coche = g.SeulementHorairesUtiles;
  v.CheckBoxRessourcesSansCours.Coche = g.SeulementTranchesUtiles;
  v.RadioButtonGrilleUnique.Coche = !o.SansEnchainementDesJours;
  v.RadioButtonUneGrilleParJour.Coche = o.SansEnchainementDesJours;
  v.CheckBoxRenvoisParBloc.Coche = o.EstRenvoisParBloc;
  // The comparison with 0 yields a real bool for any bit, including 0x100.
  for (const TCaseFiltrePlanning& k : kCasesFiltre) (v.*k.Case).Coche = (o.FiltreCours & k.Bit) != 0;
  // Done after the ticks are set, so the boxes show the stored filter while the option keeps only
  // the grouping and FiltreRessource.
  if (o.FiltreCours & FiltreRegrouperParCle) o.FiltreCours = FiltreRessource | FiltreRegrouperParCle;
  // Last, because the footnote rules at the end of the chain read the tick of
  // CheckBoxRenvoisParBloc set just above.
  ReglesActivationPlanning(o, c, v);
}

// Takes the options as modifiable because the footnote rules it ends with may change
// GestionRenvois.
void ReglesActivationPlanning(TOptionsImprimablePlanning& o, const TContextePlanning& /*c*/, TVuePlanning& v) {
  const bool parPage = o.GrilleAImprimer == PlanningGrillesParPage;
  v.ComboBoxNombreGrillesParPage.Actif = parPage;
  // Filling the page with grids matters only when it can hold more than one.
  v.CheckBoxMaximiserGrille.Actif = parPage && o.NbGrillesMaxParPage > 1;
  v.RadioButtonGrilleUnique.Actif = o.GrilleAImprimer == PlanningJoursMemePage;
  v.RadioButtonUneGrilleParJour.Actif = o.GrilleAImprimer == PlanningJoursMemePage;
  // The presentation frame frames the hours of each grid when several
  // grids share a page.
  v.Cadres.PresentationPlusieursGrilles.Coche = parPage || o.SansEnchainementDesJours;
  v.GroupBoxParSemaine.Visible = true;
  // Whether footnotes can go by block depends on the grid mode and the days, so each activation
  // change has to refresh them.
  ReglesRenvoisPlanning(o, v);
}

// Corrects the footnote placement first and ticks the radio buttons last, so that the view shows
// the corrected value.
void ReglesRenvoisPlanning(TOptionsImprimablePlanning& o, TVuePlanning& v) {
  // Footnotes under the grid are offered for 1 or 2 grids a page. From 3 on the button is disabled
  // and that choice turns into footnotes after the page.
  const bool sousGrille = o.NbGrillesMaxParPage < 3;
  v.RadioButtonRenvoisGrille.Actif = sousGrille;
  v.LabelInfoNbLignesSousGrille.Actif = sousGrille;
  if (!sousGrille && o.GestionRenvois == impRenvoisSousBloc) o.GestionRenvois = impRenvoisApresPage;
  v.LabelInfoNbLignesSousGrille.Legende.clear();
  // Coche serves here as a flag for the line count rather than as a tick.
  v.LabelInfoNbLignesSousGrille.Coche = o.NbGrillesMaxParPage == 1;  // 3 lines, else 2
  // By block needs footnotes and more than one block on the page: several days each with a grid of
  // their own, or several grids a page. Five days with SansEnchainementDesJours qualify; the same
  // days in a single grid do not.
  const bool parBloc =
      o.GestionRenvois != impRenvoisAucun &&
      ((o.GrilleAImprimer == PlanningJoursMemePage && o.SansEnchainementDesJours &&
        NombreJoursPlanning(o.JoursPlanning) > 1) ||
       (o.GrilleAImprimer == PlanningGrillesParPage && o.NbGrillesMaxParPage > 1));
  v.CheckBoxRenvoisParBloc.Actif = parBloc;
  // The tick decides here, not the enabled state: footnotes by block rule out gathering them at
  // the end, so that choice moves to after the page.
  if (v.CheckBoxRenvoisParBloc.Coche) {
    v.RadioButtonRenvoisCumules.Actif = false;
    if (o.GestionRenvois == impRenvoisCumulesALaFin) o.GestionRenvois = impRenvoisApresPage;
  } else {
    v.RadioButtonRenvoisCumules.Actif = true;
  }
  for (TEtatControle TVuePlanning::*k : RadiosRenvoisPlanning()) (v.*k).Coche = false;
  // A value outside 1 to 3 falls back to the first button, which keeps the array access in range
  // and leaves exactly one button ticked.
  const Integer g = o.GestionRenvois >= 1 && o.GestionRenvois <= 3 ? Integer(o.GestionRenvois) : 0;
  (v.*RadiosRenvoisPlanning()[std::size_t(g)]).Coche = true;
}

// The defaults apply everywhere except to classes taken from a selection. There, the presence of
// parts shows the layout panel, and ticking the grouping then hides the course options.
void PanneauxFiltreCoursPlanning(const TContextePlanning& c, TVuePlanning& v) {
  bool options = true, disposition = false;
  if (c.GenrePlanning == PlanningClasses && c.ChoixDonnees == ChoixDonneesSelection) {
    disposition = c.PartiesDansSelection > 0;
    options = !(disposition && v.CheckBoxRegrouperRessourcesMemeDiplome.Coche);
  }
  v.PanelOptions.Visible = options;
  v.PanelOptionDisposition.Visible = disposition;
}

// Rebuilds the word from the ticks alone, so bits without a box in kCasesFiltre do not survive.
Word FiltreCoursPlanningDepuisCases(const TVuePlanning& v, const TContextePlanning& c) {
  Word filtre = 0;
  for (const TCaseFiltrePlanning& k : kCasesFiltre)
    if ((v.*k.Case).Coche) filtre |= k.Bit;
  // In a selection the grouping excludes the other filters. Ticks for 0x01 and 0x100 give 0x101,
  // which is kept elsewhere but replaced here by FiltreRessource with the grouping bit.
  if (c.ChoixDonnees == ChoixDonneesSelection && (filtre & FiltreRegrouperParCle))
    filtre = FiltreRessource | FiltreRegrouperParCle;
  return filtre;
}

// --- Handlers -----------------------------------------------------------------------------

Byte CliquerCasePlanning(TOptionsImprimablePlanning& o, const TContextePlanning& c, TVuePlanning& v,
                         TEtatControle& k, bool coche) {
  // Stored first because the rules called below read the ticks from the view. The box is then
  // found by address, so k must be a member of v.
  k.Coche = coche;
  if (&k == &v.CheckBoxTitreDate) {
    DefinirBit(o.ContenuTitre, TitrePlanningDates, coche);
  } else if (&k == &v.CheckBoxTitreNumeroSemaine) {
    DefinirBit(o.ContenuTitre, TitrePlanningSemaines, coche);
  } else if (&k == &v.CheckBoxIndispo) {
    DefinirBit(o.RenduGrille.Disponibilites, DispoIndisponibilites, coche);
  } else if (&k == &v.CheckBoxVoeux) {
    DefinirBit(o.RenduGrille.Disponibilites, DispoVoeux, coche);
  } else if (&k == &v.CheckBoxPlagesUtiles) {
    o.RenduGrille.SeulementHorairesUtiles = coche;
  } else if (&k == &v.CheckBoxRessourcesSansCours) {
    o.RenduGrille.SeulementTranchesUtiles = coche;
  } else if (&k == &v.CheckBoxMaximiserGrille) {
    o.OptimiserNbGrillesParPage = coche;
  } else if (&k == &v.CheckBoxSautPageChaqueRessource) {
    o.AutoriserSautPageAnticipe = coche;
  } else if (&k == &v.CheckBoxMaximiserTranche) {
    o.OptimiserNbLignesParPage = coche;
  } else if (&k == &v.CheckBoxRenvoisParBloc) {
    o.EstRenvoisParBloc = coche;
    // The tick decides whether cumulated footnotes remain possible, and may change GestionRenvois.
    ReglesRenvoisPlanning(o, v);
  } else if (&k == &v.CheckBoxRegrouperRessourcesMemeDiplome) {
    // This box is also in kCasesFiltre, so its branch must come before the general one. The
    // conflict is judged on the panel's visibility and the filter as they were before the click,
    // hence before both are rewritten.
    Byte bits = 0;
    if (c.GenrePlanning == PlanningClasses && v.PanelOptions.Visible && o.FiltreCours != 0)
      bits = IncompatibleGroupementCours;
    o.FiltreCours = FiltreCoursPlanningDepuisCases(v, c);
    PanneauxFiltreCoursPlanning(c, v);
    return bits;
  } else if (std::any_of(kCasesFiltre.begin(), kCasesFiltre.end(),
                         [&](const TCaseFiltrePlanning& f) { return &k == &(v.*f.Case); })) {
    // Any other filter box needs only the word rebuilt; the panels do not depend on it.
    o.FiltreCours = FiltreCoursPlanningDepuisCases(v, c);
  } else if (const auto& jours = CasesJoursPlanning();
             std::any_of(jours.begin(), jours.end(), [&](TEtatControle TVuePlanning::*j) { return &k == &(v.*j); })) {
    // The set is rebuilt from all seven boxes, not just the clicked one. JoursCases gives each
    // box's bit position: a value of 2 adds 0x04.
    Byte ensemble = 0;
    for (std::size_t i = 0; i < 7; ++i)
      if ((v.*jours[i]).Coche) ensemble |= Byte(1 << c.JoursCases[i]);
    // Should no box be enabled, the loop finds nothing and the set stays empty.
    if (ensemble == 0) {
      // The last day cannot be unticked: the first enabled one comes back.
      for (std::size_t i = 0; i < 7; ++i)
        if ((v.*jours[i]).Actif) {
          (v.*jours[i]).Coche = true;
          ensemble = Byte(1 << c.JoursCases[i]);
          break;
        }
    }
    o.JoursPlanning = ensemble;
    // The number of days feeds the footnotes-by-block rule, which needs more than one.
    ReglesActivationPlanning(o, c, v);
  }
  return 0;
}

// Keeps start at or before end by moving the end along: choosing 5 while the end is 3 puts both at
// 5.
void ChoisirHeureDebutPlanning(TOptionsImprimablePlanning& o, TVuePlanning& v, Cardinal place) {
  o.RenduGrille.HeureDebut = place;
  v.IndexHeureDebut = Integer(place);
  if (o.RenduGrille.HeureFin < place) {
    o.RenduGrille.HeureFin = place;
    v.IndexHeureFin = Integer(place);
  }
}

// The mirror of the start's rule: choosing an end of 2 while the start is 4 brings both to 2.
void ChoisirHeureFinPlanning(TOptionsImprimablePlanning& o, TVuePlanning& v, Cardinal place) {
  o.RenduGrille.HeureFin = place;
  v.IndexHeureFin = Integer(place);
  if (o.RenduGrille.HeureDebut > place) {
    o.RenduGrille.HeureDebut = place;
    v.IndexHeureDebut = Integer(place);
  }
}

void ChoisirGrilleAImprimerPlanning(TOptionsImprimablePlanning& o, const TContextePlanning& c, TVuePlanning& v,
                                    Byte grille) {
  o.GrilleAImprimer = grille;
  v.RadioButtonJoursMemePage.Coche = grille == PlanningJoursMemePage;
  v.RadioButtonNbGrillesParPage.Coche = grille == PlanningGrillesParPage;
  // The combo, the optimisation and the day-grid buttons all depend on the mode, so they are
  // worked out again.
  ReglesActivationPlanning(o, c, v);
}

void ChoisirSansEnchainementPlanning(TOptionsImprimablePlanning& o, const TContextePlanning& c, TVuePlanning& v,
                                     bool sans) {
  o.SansEnchainementDesJours = sans;
  v.RadioButtonGrilleUnique.Coche = !sans;
  v.RadioButtonUneGrilleParJour.Coche = sans;
  // One grid per day changes both the presentation frame and the footnotes by block.
  ReglesActivationPlanning(o, c, v);
}

Byte ChoisirNombreGrillesParPage(TOptionsImprimablePlanning& o, const TContextePlanning& /*c*/, TVuePlanning& v,
                                 Integer nombre) {
  // With all days on one page the number has no role, so neither the option nor the view changes.
  if (o.GrilleAImprimer == PlanningJoursMemePage) return 0;
  Byte bits = 0;
  if (o.NbGrillesMaxParPage <= 3 && nombre > 3 && v.RadioButtonRenvoisGrille.Actif &&
      v.RadioButtonRenvoisGrille.Coche)
    bits = IncompatibleRenvoisSousGrille;
  o.NbGrillesMaxParPage = nombre;
  const std::vector<Integer> proposes = NombresGrillesPlanningProposes();
  const auto it = std::find(proposes.begin(), proposes.end(), nombre);
  // A number that is not proposed is still stored in the option but selects nothing in the combo.
  v.IndexNombreParPage = it == proposes.end() ? -1 : Integer(it - proposes.begin());
  v.CheckBoxMaximiserGrille.Actif = nombre > 1;
  // Must follow the conflict test above: this call may disable the under-grid button and move its
  // tick. Going from 2 grids to 6 with that button ticked returns the bit, then sets footnotes
  // after the page.
  ReglesRenvoisPlanning(o, v);
  return bits;
}

void ChoisirNombreLignesParGrille(TOptionsImprimablePlanning& o, Integer nombre) {
  // Held within 1 to 999, so 0 becomes 1 and 1200 becomes 999.
  o.NbLignesParGrille = std::clamp<Integer>(nombre, 1, 999);
}

void ChoisirRenvoisPlanning(TOptionsImprimablePlanning& o, TVuePlanning& v, Integer gestion) {
  // Clamped before the cast, so the enum gets a value that has a radio button: -1 gives 0 and 7
  // gives 3.
  o.GestionRenvois = TypeGestionRenvoisImp(std::clamp<Integer>(gestion, 0, 3));
  // The value chosen may be corrected at once, for instance cumulated footnotes while those by
  // block are ticked.
  ReglesRenvoisPlanning(o, v);
}

// Relies on the panel's visibility, so PanneauxFiltreCoursPlanning must have run for the current
// context. It reports the conflict and changes nothing.
Byte AvantQuitterSelectionPlanning(const TContextePlanning& c, const TVuePlanning& v) {
  if (c.ChoixDonnees == ChoixDonneesSelection && c.GenrePlanning == PlanningClasses &&
      v.PanelOptionDisposition.Visible && v.CheckBoxRegrouperRessourcesMemeDiplome.Coche)
    return IncompatibleGroupementParties;
  return 0;
}

void ChoixDonneesChangePlanning(TOptionsImprimablePlanning& o, const TContextePlanning& c, TVuePlanning& v) {
  // Both calls read ChoixDonnees from c, so the context must already hold the choice to apply.
  o.FiltreCours = FiltreCoursPlanningDepuisCases(v, c);
  PanneauxFiltreCoursPlanning(c, v);
}

// --- Identification -------------------------------------------------------------------------

bool ItemIdentificationPresent(Integer index, Integer item) {
  // Index 0 offers items 0, 1, 2 and 4, the other indices 0, 1 and 3; anything outside 0 to 4 is
  // refused before the test.
  if (item < 0 || item > 4) return false;
  if (index == 0) return item != 3;
  return item <= 1 || item == 3;
}

namespace {
// A row counts as named by its code or its name, and by its long label too when the index is not
// 0.
bool NommeLaLigne(Integer index, Byte bits) {
  return (bits & (IdentCode | IdentNom)) || (index != 0 && (bits & IdentLibelleLong));
}
}  // namespace

// Adds the name for display when nothing names the row; the caller's bits are passed by value and
// stay as they were.
Byte IdentificationAffichee(Integer index, Byte bits) {
  return NommeLaLigne(index, bits) ? bits : Byte(bits | IdentNom);
}

// Applies the ticks one item at a time and checks after each that the row is still named. Since it
// starts from the previous bits, the item that comes back can depend on what was set before.
Byte IdentificationDepuisCoches(Integer index, Byte avant, const std::array<bool, 5>& cochesActives) {
  Byte bits = avant;
  std::array<bool, 5> coches = cochesActives;
  for (Integer item = 0; item < 5; ++item) {
    // An item the index does not offer counts as unticked, so a leftover bit is cleared.
    const bool coche = ItemIdentificationPresent(index, item) && coches[std::size_t(item)];
    DefinirBit(bits, BitsItemsIdentification[std::size_t(item)], coche);
    if (!NommeLaLigne(index, bits)) {
      // Ticked again, so the items after it read it ticked.
      const Integer remis = item == 1 ? 0 : 1;
      bits |= BitsItemsIdentification[std::size_t(remis)];
      // Example for index 0, no bits before and no ticks: item 0 leaves the row unnamed, so item 1
      // is set; read as ticked on the next turn, it keeps its bit instead of being cleared.
      coches[std::size_t(remis)] = true;
    }
  }
  return bits;
}

// --- A run -----------------------------------------------------------------------------------

std::vector<Integer> IndicesConcernes(Byte genrePlanning, Integer indexEdite) {
  // The general planning prints all three genres, so the guard must treat their renderings
  // together; the others touch just the edited one.
  if (genrePlanning == PlanningGeneral) return {0, 1, 2};
  return {indexEdite};
}

// Saves everything first, then changes the options, then the renderings. Some saved options, such
// as ContenuTitre, are not altered here but are still put back, so changes made during the run do
// not last.
TGardeExecutionPlanning::TGardeExecutionPlanning(TOptionsRapport& r, TOptionsImprimablePlanning& o,
                                                 const TExecutionPlanning& e)
    : rapport_(r), options_(o), execution_(e) {
  nbGrilles_ = o.NbGrillesMaxParPage;
  nbLignes_ = o.NbLignesParGrille;
  sautPage_ = o.AutoriserSautPageAnticipe;
  optimiserGrilles_ = o.OptimiserNbGrillesParPage;
  contenuTitre_ = o.ContenuTitre;
  gestionRenvois_ = o.GestionRenvois;
  renvoisParBloc_ = o.EstRenvoisParBloc;
  sansEnchainement_ = o.SansEnchainementDesJours;
  encadrerHoraires_ = o.RenduGrille.EncadrerHoraires;
  grillesVides_ = o.IgnorerGrillesVides;
  repetition_ = o.AutoriserRepetitionGrilles;
  masquer_ = o.RenduGrille.MasquerHorairesSiVide;
  copies_ = r.CopiesParFeuille;
  colonnesMinimum_ = o.NombreColonnesMinimum;
  const std::vector<Integer> indices = IndicesConcernes(e.GenrePlanning, e.IndexEdite);
  for (Integer i : indices)
    if (const TRenduCoursZV* rendu = o.RenduCoursDeGenre(i))
      rendus_[std::size_t(i)] = {rendu->DateSeance.Actif, rendu->Diplome.Rendu};

  // The rooms' rendering writes the classes in italics.
  if (e.GenrePlanning == PlanningSalles || e.GenrePlanning == PlanningGeneral)
    if (TRenduCoursZV* salles = o.RenduCoursDeGenre(2)) salles->Diplome.Rendu = StyleItalique;
  // The day and grid layouts below settle what a page holds, so copies per sheet are set to one.
  r.CopiesParFeuille = 1;
  std::array<Byte, 7> octets{};
  o.LireDomaineSemaines(octets);
  // Counts the set bits of the week domain: a first byte of 0x0F and six zero bytes make 4 weeks.
  Integer semaines = 0;
  for (Byte b : octets)
    for (Integer k = 0; k < 8; ++k) semaines += (b >> k) & 1;
  o.IgnorerGrillesVides = false;
  o.AutoriserRepetitionGrilles = false;
  o.RenduGrille.MasquerHorairesSiVide = true;
  // Every grid as wide as its lines per grid, unless the lines fill it.
  o.NombreColonnesMinimum = o.OptimiserNbLignesParPage ? 0 : o.NbLignesParGrille;
  // The page holds one grid per day or one for all. Five days with SansEnchainementDesJours give 5
  // grids, otherwise 1; the max keeps at least one grid when no day is set.
  if (o.GrilleAImprimer == PlanningJoursMemePage) {
    o.OptimiserNbGrillesParPage = false;
    o.NbGrillesMaxParPage = o.SansEnchainementDesJours ? std::max<Integer>(NombreJoursPlanning(o.JoursPlanning), 1) : 1;
    o.RenduGrille.EncadrerHoraires = true;
  }
  o.RenduGrille.LargeurSeparationJoursMm = o.EstUneLigneParSemaine() ? 0.3 : 0.1;
  // The grouping bit is kept only for index 1 with data from a selection; the other filter bits
  // are untouched.
  if ((o.FiltreCours & FiltreRegrouperParCle) && (e.IndexEdite != 1 || e.ChoixDonnees != ChoixDonneesSelection))
    o.FiltreCours = Word(o.FiltreCours & ~FiltreRegrouperParCle);
  for (Integer i : indices) {
    TRenduCoursZV* rendu = o.RenduCoursDeGenre(i);
    if (!rendu) continue;
    // The lesson's date only over more than one week.
    rendu->DateSeance.Actif = rendu->DateSeance.Actif && semaines > 1;
    const TypeCochesContenu& coches = e.Coches[std::size_t(i)];
    if (std::any_of(coches.begin(), coches.end(), [](const TCocheContenu& k) { return k.Present; })) {
      // The week rule's result is kept aside and applied again after the ticks, which therefore
      // cannot bring the date back for a single week.
      const bool date = rendu->DateSeance.Actif;
      RenduDepuisCoches(*rendu, coches, true);
      rendu->DateSeance.Actif = rendu->DateSeance.Actif && date;
    }
  }
}

// Undoes the run in the same genres as the constructor, so execution_ must still give the same
// GenrePlanning and IndexEdite.
TGardeExecutionPlanning::~TGardeExecutionPlanning() {
  TOptionsImprimablePlanning& o = options_;
  o.NbGrillesMaxParPage = nbGrilles_;
  o.NbLignesParGrille = nbLignes_;
  o.AutoriserSautPageAnticipe = sautPage_;
  o.OptimiserNbGrillesParPage = optimiserGrilles_;
  o.ContenuTitre = contenuTitre_;
  o.GestionRenvois = TypeGestionRenvoisImp(gestionRenvois_);
  o.EstRenvoisParBloc = renvoisParBloc_;
  o.SansEnchainementDesJours = sansEnchainement_;
  o.RenduGrille.EncadrerHoraires = encadrerHoraires_;
  o.IgnorerGrillesVides = grillesVides_;
  o.AutoriserRepetitionGrilles = repetition_;
  o.RenduGrille.MasquerHorairesSiVide = masquer_;
  o.NombreColonnesMinimum = colonnesMinimum_;
  // The filter comes back from FiltreCases of the run's description, not from a copy taken by the
  // constructor.
  o.FiltreCours = execution_.FiltreCases;
  for (Integer i : IndicesConcernes(execution_.GenrePlanning, execution_.IndexEdite)) {
    TRenduCoursZV* rendu = o.RenduCoursDeGenre(i);
    if (!rendu) continue;
    const TypeCochesContenu& coches = execution_.Coches[std::size_t(i)];
    if (std::any_of(coches.begin(), coches.end(), [](const TCocheContenu& k) { return k.Present; }))
      RenduDepuisCoches(*rendu, coches, false);
    // Written after the ticks have been applied, so the saved date and class style have the last
    // word.
    rendu->DateSeance.Actif = rendus_[std::size_t(i)].DateSeance;
    rendu->Diplome.Rendu = rendus_[std::size_t(i)].RenduDiplome;
  }
  rapport_.CopiesParFeuille = copies_;
}
