/*
 * Keeps the print options and the screen's view in step, in both directions.
 * ImposerOptionsOccupation sets the fixed options, AfficherOptionsOccupation turns options into
 * ticks, and ActualiserDispositionOccupation then works out captions, combo and enabled boxes;
 * that order matters, as the last one reads the repetition tick the second one wrote. The handlers
 * go the other way: they write the option first, then rerun the rules that depend on it.
 * TGardeExecutionOccupation adjusts the same options for a single run.
 */
#include "print/modele/ReglesOccupation.h"

#include <algorithm>
#include <vector>

#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/OptionsRapport.h"

namespace {

// Sets or clears one flag and leaves the others: 0x05 with bit 0x04 turned off gives 0x01. The
// casts bring the int result of the operators back to a Byte.
void DefinirBitOccupation(Byte& octet, Byte bit, bool actif) {
  octet = actif ? Byte(octet | bit) : Byte(octet & ~bit);
}

// The three grid-mode boxes: repetition with more than one grid a page,
// the optimisation and the page break per resource only without it.
void RegleBoitesGrilles(const TOptionsImprimableEmploi& o, TVueOccupation& v) {
  // The number comes from the options but the repetition from the view's tick, so that tick must
  // be current before the call. With 4 grids and no repetition all three boxes are enabled;
  // ticking the repetition disables the last two; with 1 grid all three are disabled.
  v.CheckBoxRepeterMemeGrille.Actif = o.NbGrillesMaxParPage > 1;
  const bool plusieurs = o.NbGrillesMaxParPage >= 2 && !v.CheckBoxRepeterMemeGrille.Coche;
  v.CheckBoxMaximiserGrille.Actif = plusieurs;
  v.CheckBoxSautPageChaqueRessource.Actif = plusieurs;
}

// The title boxes a list type may offer.
constexpr TEtatControle TVueTitre::*kCasesTitreMasquees[] = {
    &TVueTitre::CheckBoxTitreCivilite, &TVueTitre::CheckBoxTitrePrenom, &TVueTitre::CheckBoxTitrePeriodesCalendrier,
    &TVueTitre::CheckBoxTitreLibelleLong, &TVueTitre::CheckBoxTitreCapacite};

}  // namespace

// Gives a translation key, not a text; a list type without a case of its own gets the plain key.
const char* CleTitreFenetreOccupation(Byte typeListe) {
  switch (typeListe) {
    case GenreImpEnseignants: return Q_CLE_TRADUCTION("EcrImpressionOccupationTitreEnseignants");
    case GenreImpDiplomes: return Q_CLE_TRADUCTION("EcrImpressionOccupationTitreDiplomes");
    case GenreImpRegroupements: return Q_CLE_TRADUCTION("EcrImpressionOccupationTitreRegroupements");
    case GenreImpSalles: return Q_CLE_TRADUCTION("EcrImpressionOccupationTitreSalles");
  }
  return Q_CLE_TRADUCTION("EcrImpressionOccupationTitre");
}

// AdapterTypeListeOccupation tests the result before translating it, since nullptr stands for a
// type without a caption.
const char* CleCaseOccupation(Byte typeListe) {
  switch (typeListe) {
    case GenreImpEnseignants: return Q_CLE_TRADUCTION("EcrImpressionOccupationEnseignants");
    case GenreImpDiplomes: return Q_CLE_TRADUCTION("EcrImpressionOccupationDiplomes");
    case GenreImpRegroupements: return Q_CLE_TRADUCTION("EcrImpressionOccupationRegroupements");
    case GenreImpSalles: return Q_CLE_TRADUCTION("EcrImpressionOccupationSalles");
  }
  return nullptr;
}

void AdapterTypeListeOccupation(const TContexteOccupation& c, TVueOccupation& v) {
  // Hiding all five first removes what a previous list type had shown; the switch then names just
  // the boxes to bring back.
  for (TEtatControle TVueTitre::*k : kCasesTitreMasquees) (v.*k).Visible = false;
  std::vector<TEtatControle TVueTitre::*> montrees;
  switch (c.TypeListe) {
    case GenreImpEnseignants: montrees = {&TVueTitre::CheckBoxTitreCivilite, &TVueTitre::CheckBoxTitrePrenom}; break;
    case GenreImpDiplomes:
      montrees = {&TVueTitre::CheckBoxTitrePeriodesCalendrier, &TVueTitre::CheckBoxTitreLibelleLong};
      break;
    case GenreImpSalles:
      montrees = {&TVueTitre::CheckBoxTitrePeriodesCalendrier, &TVueTitre::CheckBoxTitreLibelleLong,
                  &TVueTitre::CheckBoxTitreCapacite};
      break;
  }
  for (TEtatControle TVueTitre::*k : montrees) (v.*k).Visible = true;
  // With a null key the view keeps the caption it already had.
  if (const char* cle = CleCaseOccupation(c.TypeListe)) v.CBOccupation.Legende = TraduireCle(cle);
}

void ImposerOptionsOccupation(TOptionsRapport& r, TOptionsImprimableEmploi& o, const TContexteOccupation& c) {
  // Outside planning mode these seven options are left as they are, so the values held for the
  // grid layout survive.
  if (c.Planning) {
    o.GrilleAImprimer = GrilleLigneParSemaine;
    o.NbLignesParGrille = 10;
    r.CopiesParFeuille = 1;
    o.NbGrillesMaxParPage = 1;
    o.AutoriserRepetitionGrilles = false;
    o.AutoriserSautPageAnticipe = true;
    o.OptimiserNbGrillesParPage = false;
  }
  o.RenduCoursZV().AfficherNumeroSeance = false;
  o.GestionRenvois = impRenvoisAucun;
  o.IgnorerGrillesVides = false;
  o.HorairesAffiches = HorairesSurGrille;
  o.RenduGrille.SeulementHorairesUtiles = false;
  o.RenduGrille.SeulementTranchesUtiles = false;
  o.FiltreCours = FiltreRessource;
  // Replaces the whole set of flags instead of adding to it, so a shading chosen earlier does not
  // remain beside the imposed one.
  o.RenduGrille.Disponibilites =
      c.TypeListe == GenreImpSalles ? Byte(DispoOccupation) : Byte(DispoIndisponibilites | DispoVoeux);
}

void AfficherOptionsOccupation(const TOptionsImprimableEmploi& o, const TContexteOccupation& c, TVueOccupation& v) {
  AfficherTitre(o, v);
  RegleNomTitre(v);
  // The three boxes mirror separate flags of one byte; a non-zero mask result counts as ticked.
  v.CheckBoxIndispo.Coche = o.RenduGrille.Disponibilites & DispoIndisponibilites;
  v.CheckBoxVoeux.Coche = o.RenduGrille.Disponibilites & DispoVoeux;
  v.CBOccupation.Coche = o.RenduGrille.Disponibilites & DispoOccupation;
  // In planning mode GrilleAImprimer is GrilleLigneParSemaine, which neither radio button stands
  // for, so their ticks are not touched.
  if (!c.Planning) {
    // The first button is the one ticked at design time.
    v.RadioButtonGrilleParSemaine.Coche = o.GrilleAImprimer == GrilleSemaine;
    v.RadioButtonGrilleParPeriode.Coche = o.GrilleAImprimer != GrilleSemaine;
  }
  v.CheckBoxMaximiserGrille.Coche = o.OptimiserNbGrillesParPage;
  v.CheckBoxSautPageChaqueRessource.Coche = o.AutoriserSautPageAnticipe;
  // RegleBoitesGrilles reads this tick back, which is why the layout rules have to run after this
  // function.
  v.CheckBoxRepeterMemeGrille.Coche = o.AutoriserRepetitionGrilles;
  v.CheckBoxMaximiserLigne.Coche = o.OptimiserNbLignesParPage;
}

// With HorairesEnLignes set the box speaks of the column size, otherwise of the line size; call it
// again whenever that option changes.
void LegendeMaximiserLigne(const TOptionsImprimableEmploi& o, TVueOccupation& v) {
  v.CheckBoxMaximiserLigne.Legende = TraduireCle(o.RenduGrille.HorairesEnLignes
                                                        ? Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleColonnes")
                                                        : Q_CLE_TRADUCTION("EcrImpressionEmploiMaximiserTailleLignes"));
}

void ActualiserDispositionOccupation(const TOptionsImprimableEmploi& o, const TContexteOccupation& c, TVueOccupation& v) {
  const bool p = c.Planning;
  v.GroupBoxDispoBlocs.Legende =
      " " +
      TraduireCle(p ? Q_CLE_TRADUCTION("EcrImpressionPlanningSemaineAgencement")
                    : Q_CLE_TRADUCTION("EcrImpressionEmploiOWKAImprimer")) +
      " ";
  v.LabelNombreParPage.Legende =
      TraduireCle(p ? Q_CLE_TRADUCTION("EcrImpressionEmploiNbreLignesParPage")
                    : Q_CLE_TRADUCTION("EcrImpressionEmploiNbreGrillesParPage")) +
      " :";
  // The values depend on the mode, not on GrilleAImprimer: grids per period and per week share the
  // list obtained with GrillePeriode.
  const std::vector<Integer> nombres = NombresParPageProposes(p ? GrilleLigneParSemaine : GrillePeriode);
  // Emptied first because this function runs again after each grid or repetition change, and the
  // items would otherwise pile up.
  v.ElementsNombreParPage.clear();
  for (Integer n : nombres) v.ElementsNombreParPage.push_back(IntToStr(n));
  const Integer valeur = p ? o.NbLignesParGrille : o.NbGrillesMaxParPage;
  const auto it = std::find(nombres.begin(), nombres.end(), valeur);
  // A value missing from the list selects nothing rather than the nearest entry; a match on the
  // second item gives 1.
  v.IndexNombreParPage = it == nombres.end() ? -1 : Integer(it - nombres.begin());
  if (p) {
    v.Cadres.DispositionLibelleJours.Legende = TraduireCle("SupConstSemaines1");
    v.CheckBoxMaximiserLigne.Actif = o.NbLignesParGrille > 1;
  } else {
    RegleBoitesGrilles(o, v);
  }
  // Visibility is written for both modes, so a call made after a change of mode also brings back
  // what the other mode had hidden.
  v.Cadres.PresentationEncadrerHoraires.Visible = !p;
  for (TEtatControle TVueOccupation::*k :
       {&TVueOccupation::CheckBoxMaximiserGrille, &TVueOccupation::CheckBoxRepeterMemeGrille,
        &TVueOccupation::CheckBoxSautPageChaqueRessource, &TVueOccupation::PanelImgCurseurVertical,
        &TVueOccupation::RadioButtonGrilleParPeriode, &TVueOccupation::RadioButtonGrilleParSemaine,
        &TVueOccupation::PanelSeparation})
    (v.*k).Visible = !p;
  v.CheckBoxMaximiserLigne.Visible = p;
}

void ChoisirGrilleOccupation(TOptionsImprimableEmploi& o, const TContexteOccupation& c, TVueOccupation& v, Byte grille) {
  o.GrilleAImprimer = grille;
  v.RadioButtonGrilleParPeriode.Coche = grille == GrillePeriode;
  v.RadioButtonGrilleParSemaine.Coche = grille == GrilleSemaine;
  ActualiserDispositionOccupation(o, c, v);
}

void ChoisirNombreOccupation(TOptionsImprimableEmploi& o, const TContexteOccupation& c, TVueOccupation& v,
                             Integer nombre) {
  // One combo feeds two options: the lines per grid in planning mode, the grids per page
  // otherwise. Each branch reruns only the enabling that depends on its own number.
  if (c.Planning) {
    o.NbLignesParGrille = nombre;
    v.CheckBoxMaximiserLigne.Actif = nombre > 1;
  } else {
    o.NbGrillesMaxParPage = nombre;
    RegleBoitesGrilles(o, v);
  }
  // Looked up as text because the view holds strings; the items are those
  // ActualiserDispositionOccupation wrote with IntToStr, so it must have run before and the
  // conversion must stay the same on both sides.
  const auto& elements = v.ElementsNombreParPage;
  const auto it = std::find(elements.begin(), elements.end(), IntToStr(nombre));
  v.IndexNombreParPage = it == elements.end() ? -1 : Integer(it - elements.begin());
}

// Boxes are recognised by address, so k has to be the member of v itself and not a copy of it.
void CliquerCaseOccupation(TOptionsImprimableEmploi& o, const TContexteOccupation& c, TVueOccupation& v,
                           TEtatControle& k, bool coche) {
  k.Coche = coche;
  // The title rules get the first look; when they report the box as handled, nothing below
  // applies.
  if (CliquerCaseTitre(o, v, k, coche)) return;
  Byte& dispo = o.RenduGrille.Disponibilites;
  if (&k == &v.CheckBoxIndispo) {
    DefinirBitOccupation(dispo, DispoIndisponibilites, coche);
  } else if (&k == &v.CheckBoxVoeux) {
    DefinirBitOccupation(dispo, DispoVoeux, coche);
  } else if (&k == &v.CBOccupation) {
    DefinirBitOccupation(dispo, DispoOccupation, coche);
  } else if (&k == &v.CheckBoxRepeterMemeGrille) {
    o.AutoriserRepetitionGrilles = coche;
    // The repetition tick decides whether optimisation and page break are enabled, so the layout
    // is worked out again; the tick was already stored in k at the top.
    ActualiserDispositionOccupation(o, c, v);
  } else if (&k == &v.CheckBoxSautPageChaqueRessource) {
    o.AutoriserSautPageAnticipe = coche;
  } else if (&k == &v.CheckBoxMaximiserGrille) {
    o.OptimiserNbGrillesParPage = coche;
  } else if (&k == &v.CheckBoxMaximiserLigne) {
    o.OptimiserNbLignesParPage = coche;
  }
}

// The initialiser list saves the four options before the body changes them. Only references and
// copies are held, so the options must outlive the guard.
TGardeExecutionOccupation::TGardeExecutionOccupation(TOptionsRapport& r, TOptionsImprimableEmploi& o,
                                                     const TContexteOccupation& c, bool pdfUnDocumentParRessource)
    : options_(o),
      nbGrilles_(o.NbGrillesMaxParPage),
      sautPage_(o.AutoriserSautPageAnticipe),
      repetition_(o.AutoriserRepetitionGrilles),
      optimiser_(o.OptimiserNbGrillesParPage) {
  if (c.Planning) {
    // 0 lifts the minimum width; otherwise 10 lines per grid give at least 10 columns.
    o.NombreColonnesMinimum = o.OptimiserNbLignesParPage ? 0 : o.NbLignesParGrille;
  } else {
    // The copies must be computed before the grids per page are reduced. With repetition and 4
    // grids, copies become 4, grids per page 1, and the repetition goes off because a page now
    // holds one grid. Without repetition, copies are 1 and the 4 grids stay.
    r.CopiesParFeuille = o.AutoriserRepetitionGrilles ? o.NbGrillesMaxParPage : 1;
    if (r.CopiesParFeuille >= 2) o.NbGrillesMaxParPage = 1;
    o.AutoriserRepetitionGrilles = o.AutoriserRepetitionGrilles && o.NbGrillesMaxParPage > 1;
    o.AutoriserSautPageAnticipe = o.AutoriserSautPageAnticipe && !o.AutoriserRepetitionGrilles;
    o.OptimiserNbGrillesParPage = o.OptimiserNbGrillesParPage && !o.AutoriserRepetitionGrilles;
  }
  if (pdfUnDocumentParRessource) {
    // Comes after the mode's own settings so that it overrides the page break they left.
    o.AutoriserSautPageAnticipe = true;
    if (o.GestionRenvois == impRenvoisCumulesALaFin) o.GestionRenvois = impRenvoisApresPage;
  }
}

TGardeExecutionOccupation::~TGardeExecutionOccupation() {
  // Writes back the saved values whatever the run did to them in between; the other options fitted
  // by the constructor are not among them.
  options_.NbGrillesMaxParPage = nbGrilles_;
  options_.AutoriserSautPageAnticipe = sautPage_;
  options_.AutoriserRepetitionGrilles = repetition_;
  options_.OptimiserNbGrillesParPage = optimiser_;
}
