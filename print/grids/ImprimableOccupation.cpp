/*
 * Draws one empty timetable grid per block, with availability marks and occupation labels where
 * courses would be. The block step lays out title, frame and footer in that order; the marks are
 * drawn by a separate override that receives the availability matrix. That override turns each
 * matrix cell into a rectangle and a stripe phase and hands them to the routines for the mark and
 * the label. One reference cell gives both the stripe period and the phases, which is what lets
 * stripes run on from one cell to the next.
 */
#include "print/grids/ImprimableOccupation.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/WinTypes.h"
#include "print/framework/ImpressionDessin.h"
#include "print/grids/RenvoisCours.h"
#include "print/modele/ContenuEmploi.h"
#include "print/options/UnitesImpression.h"

namespace {

// The grid's coordinates, without any course: an occupancy grid shows
// none, but its footer is drawn through a course iterator.
class TCoursAucun : public TCoursDansGrille {
 public:
  using TCoursDansGrille::TCoursDansGrille;
  // Loads nothing, so the iterator carries only the coordinates it was built with.
  void Initialiser(const TOptionsImprimableGrille&, bool) override {}
  void CouleursCours(const TOptionsImprimableGrille&, Integer& fond, Integer& texte) override {
    fond = 0xFFFFFF;
    texte = 0;
  }
  void TexteCours(const TOptionsImprimableGrille&, TypeInfosCours& infos) override { infos.clear(); }
};

const TColor CouleurIndisponible = RGB(255, 0, 0);
const TColor CouleurVoeu = RGB(0, 128, 0);

}  // namespace

// The larger side sets the period: a cell of 96 by 60 gives 96 / 8 = 12. The lower bound of 1
// matters because the phase computation divides by this value.
Integer TImprimableOccupation::PeriodeHachures(Integer largeur, Integer hauteur) {
  // A cell of 4 pixels or less would round to a period of 0.
  return std::max<Integer>(ArrondiEntierPair(std::max(largeur, hauteur) / 8.0), 1);
}

// For offsets of 0 or more the result lies between 1 and `periode`: an exact multiple gives
// `periode` itself, which ImprimerMarqueOccupation folds back to 0. With a period of 12 and a
// reference cell of 96 by 50, the vertical offset counts, so the second row (offset 50) gives 12 -
// 50 % 12 = 10. `periode` must not be 0.
Integer TImprimableOccupation::PhaseCellule(Integer periode, Integer largeur, Integer hauteur, Integer decalageX,
                                            Integer decalageY) {
  const Integer d = hauteur > largeur ? decalageX : decalageY;
  return std::abs(periode - d % periode);
}

bool TImprimableOccupation::ImprimerBloc(TBlocImpression& bloc, bool) {
  const TOptionsImprimableEmploi& o = OptionsEmploi();
  TypeDomaineHebdomadaire domaine;
  // Only the layout with one line per week takes the weeks of the current grid; any other layout
  // computes its coordinates with the domain left as constructed.
  if (o.GrilleAImprimer == GrilleLigneParSemaine) SourceEmploi().DomaineCourant(domaine);
  TCoursAucun grille(std::make_unique<TCoordsUtilesEmploi>(domaine, 0));
  TCoordsUtilesGrille& coords = grille.Coords();
  coords.Vider();
  coords.Calculer(o);
  const bool pied = !o.PiedGrilles.empty();
  // The footer takes one comment line plus its margin; this same amount is reserved before the
  // frame and given back after the footer.
  const Integer hauteurPied = o.HauteurLigneCommentaire() + o.MargeCommentaire.EnPixels(1);
  bloc.HauteurReservee = 0;
  bloc.HauteurUtilisee = 0;
  bloc.LignesComptees = 0;
  bloc.DefinirColonnes(nullptr);
  TDessinImp::RemplirElargi(bloc.Canevas, bloc.Rect, clWhite, 10);
  ImprimerTitreGrille(bloc);
  // Set after the title and before the frame, so that the reserve is already known when the frame
  // is drawn.
  if (pied) bloc.HauteurReservee = hauteurPied;
  if (o.RenduGrille.HorairesEnLignes) ImprimerCadreGrille(bloc, coords);
  else ImprimerCadreGrilleTransposee(bloc, coords);
  if (pied) {
    bloc.PasserALaReserve();
    TColonnesImprimableGrille& colonnes = Colonnes();
    colonnes.LargeurGauche = 0;
    colonnes.Configurer(1, 0);
    bloc.DefinirColonnes(&colonnes);
    ImprimerPiedGrille(bloc, grille);
    bloc.HauteurReservee -= hauteurPied;
  }
  Source().NoterPageGrille(Rapport()->NombrePages());
  // The block counts as fully used, whatever the grid drew in it.
  bloc.HauteurUtilisee = bloc.Height();
  Rapport()->AvancerProgression();
  return true;
}

void TImprimableOccupation::ImprimerDisponibilites(bool horairesEnLignes, bool premierePasse, TBlocImpression& bloc,
                                                   TMatriceDisponibilites* matrice) {
  if (!matrice || !premierePasse) return;
  // The cell at row 0, column 1 is the first one that carries a mark: column 0 is skipped here, as
  // the + 1 in both branches below shows.
  const TRect reference = bloc.RectangleCellule(0, 1);
  const Integer W = reference.Width(), H = reference.Height();
  const Integer P = PeriodeHachures(W, H);
  for (Integer r = 0; r < matrice->NombreLignes(); ++r)
    for (Integer i = 0; i < matrice->NombreColonnes(); ++i) {
      // A null cell, or one of another class, fails the cast and stays unmarked.
      const auto* etat = dynamic_cast<const TDisponibilitesImp*>(matrice->Cellule(r, i));
      if (!etat) continue;
      TRect cellule;
      Integer phase;
      // With hours in rows a matrix line becomes a grid column and a matrix column a grid row;
      // otherwise they keep their sense. The offsets are multiples of the reference size, swapped
      // along with the indices: matrix cell (2, 3) lies at 2 W, 3 H in the first case and at 3 W,
      // 2 H in the second.
      if (horairesEnLignes) {
        cellule = bloc.RectangleCellule(i, r + 1);
        phase = PhaseCellule(P, W, H, W * r, H * i);
      } else {
        cellule = bloc.RectangleCellule(r, i + 1);
        phase = PhaseCellule(P, W, H, W * i, H * r);
      }
      // The mark comes before the label, which would otherwise be covered by a full fill.
      ImprimerOccupationCellule(bloc.Canevas, cellule, *etat, phase, P);
      if (const auto* occupation = dynamic_cast<const TDisponibilitesOccupationImp*>(etat);
          occupation && occupation->NombreOccupations > 0)
        ImprimerNombreOccupations(bloc.Canevas, cellule, occupation->NombreOccupations, occupation->SalleMultiple);
    }
}

// The display options are tested first, so a full unavailability that is not to be shown does not
// hide the wish.
void TImprimableOccupation::ImprimerOccupationCellule(TCanvas* c, const TRect& cellule, const TDisponibilitesImp& etat,
                                                      Integer phase, Integer periode) {
  const Byte montrees = OptionsGrille().RenduGrille.Disponibilites;
  if ((montrees & DispoIndisponibilites) && etat.Present(TDisponibilitesImp::Indisponibilite)) {
    const bool complet = etat.Complet(TDisponibilitesImp::Indisponibilite);
    ImprimerMarqueOccupation(c, TDisponibilitesImp::Indisponibilite, cellule, complet, phase, periode);
    if (complet) return;
  }
  if ((montrees & DispoVoeux) && etat.Present(TDisponibilitesImp::Voeu))
    ImprimerMarqueOccupation(c, TDisponibilitesImp::Voeu, cellule, etat.Complet(TDisponibilitesImp::Voeu), phase,
                             periode);
}

void TImprimableOccupation::ImprimerMarqueOccupation(TCanvas* c, Integer genre, const TRect& cellule, bool complet,
                                                     Integer phase, Integer periode) {
  const Integer P = std::max<Integer>(periode, 1);
  TColor couleur;
  if (genre == TDisponibilitesImp::Indisponibilite) {
    couleur = CouleurIndisponible;
    // Half a period apart, both kinds of stripes stay visible in a cell that has both: with a
    // period of 12 and a phase of 10, red starts at (10 + 6) % 12 = 4 and green at 10.
    phase = (phase + ArrondiEntierPair(P / 2.0)) % P;
  } else {
    couleur = CouleurVoeu;
    phase = (P + phase) % P;
  }
  if (complet) TDessinImp::Remplir(c, cellule, couleur);
  else TDessinImp::Hachurer(c, cellule, P, couleur, P / 10, phase);
}

void TImprimableOccupation::ImprimerNombreOccupations(TCanvas* c, const TRect& cellule, Integer nombre,
                                                      bool salleMultiple) {
  if (nombre <= 0) return;
  TGardePolice garde(c);
  const TPoliceImpression& police = Options()->Police;
  c->Font()->SetSize(police.TaillePixels(0));
  c->Font()->SetName(police.Nom);
  c->Font()->SetStyle(TFontStyles());
  c->Font()->SetColor(clBlack);
  std::string texte = "T";
  // The count is written only for a room with several occurrences; three courses in any other cell
  // still give one "T".
  if (salleMultiple) texte = std::to_string(nombre);
  else c->Font()->SetStyle(StylesPolice(StyleGras));
  TDessinImp::EcrireTexteAjuste(c, cellule, texte, 20, AlignementCentre, AlignementCentre, false);
}
