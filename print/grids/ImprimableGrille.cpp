/*
 * Draws the grids of a source onto report pages, one per block, with their footnotes, page header
 * and HTML footnote tables. Initialiser prepares the source and resets the run; for a block,
 * DimensionnerBloc sets the size and flags, then ImprimerBloc draws the current grid, in several
 * passes if its footnotes must fit underneath. Drawing a course files its footnotes in renvois_
 * under the grid's key; ImprimerRenvois, TableauRenvoisHTML or RenvoisPublication later consume
 * what is left there, removing each grid they finish. blocs_ and blocCourant_ tie a page's blocks
 * to their grids, so that per-block footnotes find the right one. colonnes_ is shared by several
 * parts of a block, which set its widths and count before use.
 */
#include "print/grids/ImprimableGrille.h"

#include <algorithm>
#include <cmath>

#include "data/resources/SupParametres.h"
#include "framework/Traduction.h"
#include "platform/qt/Metafile.h"
#include "print/framework/ImpressionDessin.h"
#include "print/modele/ReglesCadresGrille.h"
#include "print/options/UnitesImpression.h"
#include "ui/controls/VclDialogue.h"

namespace {

const char* const kCRLF = "\r\n";

// The operations recorded on a page since a mark, for a pass that
// replaces the previous one.
std::size_t MarquePage(TCanvas* c) {
  // Only a metafile canvas can be rewound. Any other gives mark 0 and RevenirAMarque leaves it
  // alone, so a new pass then relies on the white fill that ImprimerBloc does first.
  auto* m = dynamic_cast<TMetafileCanvas*>(c);
  return m ? m->Metafile()->Operations().size() : 0;
}
// Cuts the recording back to the mark. The size test keeps resize from ever lengthening the list
// with blank operations.
void RevenirAMarque(TCanvas* c, std::size_t marque) {
  auto* m = dynamic_cast<TMetafileCanvas*>(c);
  if (m && m->Metafile()->Operations().size() > marque) m->Metafile()->Mutable().Ops.resize(marque);
}

Integer Arrondi(Extended x) { return ArrondiEntierPair(x); }

}  // namespace

// Exact, case-sensitive match: "arial" is not recognised. TableauRenvoisHTML writes Arial for a
// name that fails here.
bool EstFamillePoliceConnue(const std::string& nom) {
  static const char* const kFamilles[] = {
      "Arial",         "Arial Narrow", "Book Antiqua", "Calibri",   "Cambria",   "Century Gothic", "Comic Sans MS",
      "Courier",       "Courier New",  "Garamond",     "Georgia",   "Helvetica", "Tahoma",         "Times",
      "Times New Roman", "Trebuchet MS", "Verdana",    "sans-serif", "serif",    "monospace"};
  for (const char* f : kFamilles)
    if (nom == f) return true;
  return false;
}

// Returns the index of the new entry, 0 for the first one.
Integer TypePublicationRenvois::Ajouter(const std::string& titre, const std::vector<std::string>& renvois) {
  Entrees.push_back({titre, renvois});
  return Integer(Entrees.size()) - 1;
}

// Takes ownership of the source. Null options are replaced by default ones, so OptionsGrille() has
// an object to return from here on.
TImprimableGrille::TImprimableGrille(TRapport* rapport, std::unique_ptr<TSourcesGrilles> source,
                                     std::unique_ptr<TOptionsImprimableGrille> options)
    : TImprimable(rapport), source_(std::move(source)) {
  DefinirOptions(options ? std::move(options) : std::make_unique<TOptionsImprimableGrille>());
}

TImprimableGrille::~TImprimableGrille() {
  if (source_) source_->Vider();
  renvois_.Vider();
}

Integer TImprimableGrille::HauteurGrille() const {
  return ConvertisseurUnitesImp().PointsVersPixels(OptionsGrille().PoliceGrille.TailleSouhaitee);
}
// At least 1 pixel, because the label code negates this value as a font height and a height of 0
// would not mean "tiny".
Integer TImprimableGrille::HauteurGrilleMin() const {
  return std::max(ConvertisseurUnitesImp().PointsVersPixels(OptionsGrille().PoliceGrille.TailleMin), 1);
}
void TImprimableGrille::PoliceGrille(TCanvas* c, Byte style) const {
  TDessinImp::DefinirPolice(c->Font(), OptionsGrille().PoliceGrille.Nom, OptionsGrille().PoliceGrille.TailleSouhaitee);
  c->Font()->SetStyle(StylesPolice(style));
  c->Font()->SetColor(clBlack);
}

// --- The run --------------------------------------------------------------------

void TImprimableGrille::Initialiser() {
  TImprimable::Initialiser();
  TOptionsImprimableGrille& o = OptionsGrille();
  // The useful days are ranks of the base's working days: a list made for
  // a longer week (the default 0 .. 6, another base's setting) is brought
  // back within them, as the layout frame shows it, and a rank with no
  // working day never makes a column.
  if (const TParametresBase* base = ParametresBase()) {
    // With 5 working days, ranks 5 and 6 of the default list go. This has to come before Preparer,
    // which receives these options.
    const Integer jours = base->NombreJoursOuvres();
    BornerPlagesCadre(o, jours, 0);
    std::erase_if(o.RenduGrille.JoursUtiles, [jours](Cardinal j) { return Integer(j) >= jours; });
  }
  // The number returned by Preparer sizes the progress bar. ImprimerBloc advances it once per
  // grid, whether the grid is printed or skipped as empty.
  Integer n = source_->Preparer(o);
  grillesParPage_ = Rapport()->Options()->CopiesParFeuille > 1 ? 1 : o.NbGrillesMaxParPage;
  renvois_.Vider();
  Rapport()->InitialiserProgression(n);
  avertissementRenvois_ = false;
  rectJours_.clear();
  cache_.Vider();
  blocs_ = {};
  blocCourant_ = 0;
  PassesDessinees = 0;
}

void TImprimableGrille::Liberer() {
  if (source_) source_->Vider();
  renvois_.Vider();
  cache_.Vider();
}

void TImprimableGrille::Suivant() { source_->GrilleSuivante(); }
bool TImprimableGrille::EstTermine() { return source_->FinGrilles(); }
// A first key of 0 means that no grid has footnotes left; ImprimerRenvois ends its loop on the
// same test.
bool TImprimableGrille::AvecRenvois() { return renvois_.PremiereGrille() != 0; }

void TImprimableGrille::LireProprietes(const TProprietes& p) {
  TypeValeurProp v;
  if (p.Chercher("OptionsGrille", v) && v.Genre == tvProprietes) OptionsGrille().LireProprietes(*ValeurPropEnProprietes(v));
  TImprimable::LireProprietes(p);
}

// Files a footnote under the current grid and returns the number to show in the cell. The grid's
// entry, with its title, is made at its first footnote, so a grid without footnotes has none.
// ImprimerCours hands this method to the formatter as a callback, so it runs while the course text
// is being laid out.
Cardinal TImprimableGrille::AjouterRenvoiCours(const TypeInfosCours& infos) {
  const Cardinal cle = Cardinal(source_->GrilleCourante());
  TRenvoisCoursGrille* g = renvois_.RenvoisGrille(cle);
  if (!g) g = renvois_.AjouterGrille(cle, source_->TitreGrille(OptionsGrille(), 0, false));
  return g->AjouterRenvoi(infos);
}

// --- Blocks ---------------------------------------------------------------------

Integer TImprimableGrille::OptimiserGrillesParPage() {
  // Counts the grids for the coming page by walking the source forward, then returns to the
  // starting grid. The walk stops at the end, at a change of resource when early page breaks are
  // allowed, or at the maximum: with a maximum of 4 and a new resource after 3 grids, the result
  // is 3. Empty grids that will be skipped are passed over without being counted, so the result
  // can be 0 even though grids remain.
  if (EstTermine()) return 0;
  TOptionsImprimableGrille& o = OptionsGrille();
  const Integer cle = source_->GrilleCourante();
  Integer n = 0;
  while (true) {
    if (!o.IgnorerGrillesVides || !GrilleCouranteSansCours(*source_, o)) ++n;
    source_->GrilleSuivante();
    if (source_->FinGrilles()) break;
    if (o.AutoriserSautPageAnticipe && source_->ChangementRessource()) break;
    if (n >= o.NbGrillesMaxParPage) break;
  }
  // Without this return, the grids just counted would never be printed.
  source_->AllerAGrille(cle);
  return n;
}

void TImprimableGrille::DimensionnerBloc(bool premierSurPage, bool modeRenvois, Byte& drapeaux, TSize& taille) {
  TOptionsImprimableGrille& o = OptionsGrille();
  // Rank of the block on its page. ImprimerBloc steps it back when it skips an empty grid, so the
  // next grid takes over the same rank.
  blocCourant_ = premierSurPage ? 0 : blocCourant_ + 1;
  if (modeRenvois) {
    // Footnote blocks replay the layout recorded when the grids were sized: same size, and the
    // flags of the block of the same rank. A rank beyond the record gets a plain full-height
    // block.
    if (o.EstRenvoisParBloc) {
      drapeaux = BlocHauteurEntiere;
      if (blocCourant_ < grillesParPage_ && blocCourant_ < Integer(blocs_.Blocs.size()))
        drapeaux = blocs_.Blocs[std::size_t(blocCourant_)].Drapeaux;
      taille = blocs_.Taille;
    } else {
      TImprimable::DimensionnerBloc(premierSurPage, modeRenvois, drapeaux, taille);
    }
    return;
  }
  // When optimised, the count is made on the first block only and holds for the whole page;
  // recounting further down would change the block size in the middle of a page.
  if (!o.OptimiserNbGrillesParPage) grillesParPage_ = o.NbGrillesMaxParPage;
  else if (premierSurPage) grillesParPage_ = OptimiserGrillesParPage();
  drapeaux = grillesParPage_ > 0 ? BlocHauteurEntiere : BlocVide;
  // A change of resource asks for a new page, except on the first block, which already starts one.
  if (!premierSurPage && !o.AutoriserRepetitionGrilles && o.AutoriserSautPageAnticipe && !EstTermine() &&
      source_->ChangementRessource())
    drapeaux |= BlocNouvellePage;
  Integer colonnes = 1, rangees = 1;
  // The count may be 0 here, for an empty block; the layout is still asked for one place.
  Rapport()->DispositionPages(std::max(grillesParPage_, 1), Rapport()->Options()->Orientation, colonnes, rangees);
  const TZoneImpression& z = Rapport()->Zone();
  taille = TRapport::TailleBlocDansZone(colonnes, rangees, &o.GouttieresBlocs, {z.Width, z.Height});
  // Keeps the key of the grid due in each block of the page, which is how ImprimerRenvois finds
  // the footnotes for a block. The list restarts with each page.
  if (o.EstRenvoisParBloc) {
    if (premierSurPage) blocs_.Blocs.clear();
    blocs_.Taille = taille;
    blocs_.Blocs.push_back({drapeaux, EstTermine() ? 0 : Cardinal(source_->GrilleCourante())});
  }
}

// Height of n comment lines plus a single margin above them: 2 lines of 12 pixels with a margin of
// 4 take 28. Zero lines take nothing, not even the margin. ImprimerBloc adds this to the reserve
// and the same amount is taken off once the part is drawn.
Integer TImprimableGrille::HauteurLignesCommentaire(Integer n) const {
  if (n <= 0) return 0;
  return n * Options()->HauteurLigneCommentaire() + Options()->MargeCommentaire.EnPixels(1);
}

// Tells whether the grid has a footer, and in how many columns. ImprimerBloc reserves one line for
// it whatever the column count.
bool TImprimableGrille::NombreLignesPied(TBlocImpression&, TCoursDansGrille&, Integer& colonnes) {
  colonnes = 1;
  return !OptionsGrille().PiedGrilles.empty();
}

void TImprimableGrille::ImprimerPiedGrille(TBlocImpression& bloc, TCoursDansGrille&) {
  TCanvas* c = bloc.Canevas;
  TGardePolice garde(c);
  // The margin is passed as a line of its own height before the real line height is set, which
  // matches the one margin that HauteurLignesCommentaire counts.
  bloc.HauteurLigne = std::max(Options()->MargeCommentaire.EnPixels(1), 1);
  bloc.AvancerLignes(1, false);
  bloc.HauteurLigne = Options()->HauteurLigneCommentaire();
  const TPoliceImpression& p = Options()->PoliceCommentaire;
  TDessinImp::DefinirPolice(c->Font(), p.Nom, p.TailleSouhaitee);
  c->Font()->SetStyle(StylesPolice(StyleGras));
  c->Font()->SetColor(clBlack);
  // Right aligned where the right side column, if any, starts.
  TRect r = bloc.RectangleLignes(bloc.LignesComptees, 0, 1, -1);
  if (bloc.Colonnes == &colonnes_) r.Right -= colonnes_.LargeurDroite;
  EcrireTexte(c, r, OptionsGrille().PiedGrilles, AlignementDroite, 2, true);
}

// Draws the current grid, repeating the whole drawing until its footnotes have found their place.
// Returns false, with nothing drawn, for an empty grid that the options ignore.
bool TImprimableGrille::ImprimerBloc(TBlocImpression& bloc, bool) {
  TOptionsImprimableGrille& o = OptionsGrille();
  std::unique_ptr<TCoursDansGrille> cours = source_->CreerCoursDansGrille(o);
  cours->Initialiser(o, false);
  if (o.IgnorerGrillesVides && cours->EstVide()) {
    // DimensionnerBloc has already recorded this block. The record and the rank are both undone,
    // otherwise the footnotes of the following grids would be looked up under the wrong block.
    if (!blocs_.Blocs.empty()) blocs_.Blocs.pop_back();
    --blocCourant_;
    Rapport()->AvancerProgression();
    return false;
  }
  cours->CalculerDisposition(o);
  TCanvas* c = bloc.Canevas;
  // Taken before the title, so that a rewind removes the title too; each pass draws it again.
  const std::size_t marque = MarquePage(c);
  ImprimerTitreGrille(bloc);
  Integer colonnesPied = 1;
  const Integer F = NombreLignesPied(bloc, *cours, colonnesPied) ? 1 : 0;
  Integer P = 0;
  // P is the largest number of footnote lines allowed under the grid: 3 with one grid per page, 2
  // with two, none with more. The footer uses one of them, so one grid per page with a footer
  // leaves 2.
  if (o.GestionRenvois == impRenvoisSousBloc) P = o.NbGrillesMaxParPage == 1 ? 3 : o.NbGrillesMaxParPage == 2 ? 2 : 0;
  if (P > 0) P = std::max(P - F, 0);
  const Cardinal cle = Cardinal(source_->GrilleCourante());
  coursCourants_ = cours.get();
  Integer issue = 2;
  // Pass 0 reserves no footnote room and shows whether there are footnotes at all. Pass q then
  // reserves q lines and tries to place them. With P = 3, passes 1 to 3 try 1, 2 and 3 lines; if
  // the third fails, P drops to 0 and pass 4 draws the grid at full height, leaving its footnotes
  // in renvois_ for later. A grid without footnotes, or with P = 0 from the start, takes one pass.
  for (Integer q = 0;; ++q) {
    RevenirAMarque(c, marque);
    ++PassesDessinees;
    // One pass.
    bloc.HauteurReservee = 0;
    // The previous pass moved these along; each pass must lay the block out from its top again.
    bloc.HauteurUtilisee = 0;
    bloc.LignesComptees = 0;
    bloc.DefinirColonnes(nullptr);
    TDessinImp::RemplirElargi(c, bloc.Rect, clWhite, 10);
    ImprimerTitreGrille(bloc);
    if (F > 0) bloc.HauteurReservee += HauteurLignesCommentaire(F);
    if (P > 0) bloc.HauteurReservee += HauteurLignesCommentaire(q);
    Integer hComplement = 0, colonnesComplement = 1;
    // The complement has room only when the grid is alone on its page and grids are not repeated.
    if (o.NbGrillesMaxParPage == 1 && !o.AutoriserRepetitionGrilles) {
      DimensionsComplement(bloc, hComplement, colonnesComplement);
      if (hComplement > 0) bloc.HauteurReservee += hComplement;
    }
    TCoordsUtilesGrille& coords = cours->Coords();
    if (o.RenduGrille.HorairesEnLignes) ImprimerCadreGrille(bloc, coords);
    else ImprimerCadreGrilleTransposee(bloc, coords);
    // The courses.
    cours->AllerAuDebut();
    while (cours->CoursSuivant()) {
      TPositionCours pos = cours->PositionCours();
      // A negative column or line means the course has no place in the grid shown.
      if (pos.Colonne < 0 || pos.Ligne < 0) continue;
      TRect r;
      if (o.RenduGrille.HorairesEnLignes) {
        r = bloc.RectangleLignes(pos.Ligne, pos.Colonne + 1, Integer(pos.Duree), 1);
        // Decalage and Largeur are fractions of the cell, for courses sharing it: in a cell 200
        // wide, 0.5 and 0.5 give the right half, from 100 to 200. Width and left edge are read
        // first, since changing r.Left changes Width().
        const Integer l = r.Width(), g = r.Left;
        r.Left = g + Arrondi(l * pos.Decalage);
        r.Right = r.Left + Arrondi(l * pos.Largeur);
      } else {
        // Transposed grid: column and line swap roles, the duration runs across, and courses
        // sharing a cell are stacked in its height.
        r = bloc.RectangleLignes(pos.Colonne, pos.Ligne + 1, 1, Integer(pos.Duree));
        const Integer h = r.Height(), t = r.Top;
        r.Top = t + Arrondi(h * pos.Decalage);
        r.Bottom = r.Top + Arrondi(h * pos.Largeur);
      }
      c->Pen()->SetWidth(1);
      ImprimerCours(*cours, c, r);
    }
    ImprimerBandesJours(bloc, coords);
    // The footer.
    if (F > 0) {
      // The reserved area is filled in the order footer, footnotes, complement. Each of the first
      // two takes its height off HauteurReservee afterwards, so what remains covers only the parts
      // still to be drawn.
      bloc.PasserALaReserve();
      colonnes_.LargeurGauche = colonnes_.LargeurDroite = 0;
      colonnes_.NbColonnes = colonnesPied;
      bloc.DefinirColonnes(&colonnes_);
      ImprimerPiedGrille(bloc, *cours);
      bloc.HauteurReservee -= HauteurLignesCommentaire(F);
    }
    // Outcome: 2 no footnote under the grid, 1 another pass, 0 placed.
    TRenvoisCoursGrille* g = renvois_.RenvoisGrille(cle);
    // Footnotes that were not drawn under the grid must stay in renvois_; that is outcome 2.
    if (!g || P == 0) issue = 2;
    else if (q == 0) issue = 1;
    else if (RenvoisSousGrille(bloc, q)) issue = 0;
    else {
      issue = 1;
      // The last allowed height was not enough: the next pass has P = 0 and therefore ends the
      // loop.
      if (q == P) P = 0;
    }
    // Footnotes already placed must not be printed again, and a new pass files its own as it
    // redraws the courses, so it needs to start without those of this pass.
    if (issue != 2) renvois_.RetirerGrille(cle);
    // Drawn in the final pass only, below the footnotes if they were placed.
    if (issue != 1 && bloc.HauteurReservee > 0 && hComplement > 0) {
      bloc.PasserALaReserve();
      colonnes_.LargeurGauche = colonnes_.LargeurDroite = 0;
      colonnes_.NbColonnes = colonnesComplement;
      bloc.DefinirColonnes(&colonnes_);
      ImprimerComplement(bloc);
    }
    if (issue != 1) break;
  }
  // cours is destroyed when this method returns; the member must not keep pointing at it.
  coursCourants_ = nullptr;
  if (issue == 2) renvois_.ReinitialiserNumerotation();
  source_->NoterPageGrille(Rapport()->NombrePages());
  // The block counts as full whatever was drawn, so nothing else is placed under the grid.
  bloc.HauteurUtilisee = bloc.Height();
  Rapport()->AvancerProgression();
  return true;
}

// Sets the current grid's footnotes one after another on at most n reserved lines. Returns false
// when they need more; those already drawn then stay on the canvas until the next pass of
// ImprimerBloc rewinds it.
bool TImprimableGrille::RenvoisSousGrille(TBlocImpression& bloc, Integer n) {
  if (n <= 0) return false;
  TRenvoisCoursGrille* g = renvois_.RenvoisGrille(Cardinal(source_->GrilleCourante()));
  if (!g) return false;
  TCanvas* c = bloc.Canevas;
  bloc.PasserALaReserve();
  colonnes_.LargeurGauche = colonnes_.LargeurDroite = 0;
  colonnes_.NbColonnes = 1;
  bloc.DefinirColonnes(&colonnes_);
  bloc.HauteurLigne = std::max(Options()->MargeCommentaire.EnPixels(1), 1);
  bloc.AvancerLignes(1, false);
  bloc.HauteurLigne = Options()->HauteurLigneCommentaire();
  const TPoliceImpression& police = Options()->PoliceCommentaire;
  Integer espace;
  {
    // Measures a space in the plain comment font, to separate footnotes on the same line.
    TGardePolice garde(c);
    TDessinImp::DefinirPolice(c->Font(), police.Nom, police.TailleSouhaitee);
    c->Font()->SetStyle(TFontStyles());
    espace = c->TextWidth(" ");
  }
  Integer ligne = 0, x = bloc.Left();
  for (Cardinal num : g->NumerosRenvois()) {
    const Integer l = g->LargeurRenvoi(num, c, police);
    // In a block 300 wide, with footnotes of 120 and a space of 4, the third would run from 248 to
    // 368 and goes to the next line; with n = 1 that makes the call fail. A footnote wider than
    // the block stays at the start of its line, since moving it down would gain nothing.
    if (x > bloc.Left() && x + l > bloc.Right()) {
      ++ligne;
      x = bloc.Left();
      if (ligne >= n) return false;
    }
    TRect r = bloc.RectangleLignes(ligne, 0, 1, -1);
    r.Left = x;
    g->ImprimerRenvoiSurLigne(num, c, r, police);
    x += l + espace;
  }
  bloc.HauteurReservee -= HauteurLignesCommentaire(n);
  return true;
}

// --- Footnotes after the page or at the end ------------------------------------------

void TImprimableGrille::ImprimerRenvois(TBlocImpression& bloc, bool tous) {
  // Prints footnotes in the text font: with `tous`, those of the remaining grids in turn,
  // otherwise those of the grid recorded for the current block. When the block is full it returns
  // with the rest still in renvois_, and a later call resumes from there.
  TCanvas* c = bloc.Canevas;
  TGardePolice garde(c);
  const TPoliceImpression& police = Options()->Police;
  TDessinImp::DefinirPolice(c->Font(), police.Nom, police.TailleSouhaitee);
  c->Font()->SetStyle(TFontStyles());
  c->Font()->SetColor(clBlack);
  // As wide as the largest number label, so that the texts line up whatever their number.
  colonnes_.LargeurGauche = c->TextWidth(renvois_.LibelleNumeroMax());
  colonnes_.LargeurDroite = 0;
  colonnes_.NbColonnes = 1;
  bloc.DefinirColonnes(&colonnes_);
  DefinirHauteurLigneTexte(bloc, 1.0);
  const Integer L = bloc.NombreLignesRestantes();
  Integer ligne = 0, premiere = 0;
  while (renvois_.PremiereGrille() != 0) {
    // One empty line between two grids.
    if (ligne != 0) ++ligne;
    Cardinal cle;
    if (tous) {
      cle = renvois_.PremiereGrille();
    } else {
      if (blocCourant_ < 0 || blocCourant_ >= Integer(blocs_.Blocs.size())) break;
      cle = blocs_.Blocs[std::size_t(blocCourant_)].Grille;
    }
    TRenvoisCoursGrille* g = renvois_.RenvoisGrille(cle);
    if (!g) break;
    std::vector<Cardinal> numeros = g->NumerosRenvois();
    const Cardinal k = g->ProchainRenvoi;
    // ProchainRenvoi is where an earlier block stopped. The search needs the numbers in ascending
    // order.
    auto debut = std::lower_bound(numeros.begin(), numeros.end(), k);
    if (debut == numeros.end()) {
      renvois_.RetirerGrille(cle);
      if (!tous) break;
      continue;
    }
    const bool suite = k > 1;
    Integer T = g->NombreLignesTitre(bloc, suite);
    const Integer H = g->NombreLignesRenvoi(*debut, bloc, T + ligne + 1, police);
    bool avecTitre = true;
    // The title needs its first footnote with it. With L = 20, ligne = 15, T = 2 and H = 3, the
    // sum is 21: too many here, but 6 lines fit in a block of this size, so both wait for the next
    // one. If they would not fit even there, waiting is useless and printing goes on after the
    // warning.
    if (ligne + T + H + 1 > L) {
      if (T + H + 1 <= L) return;  // on the next page
      if (!avertissementRenvois_) {
        const std::string q = TraduireCle("ImpressionMecanismeMessageAvertRenvoiTronque") + kCRLF +
                              TraduireCle("ImpressionMecanismeMessageAvertInterruption");
        // Asked once per run, since Initialiser clears the flag. Yes stops the printing through
        // the exception; any other answer goes on with footnotes that may be cut.
        const Integer r = AfficherMessage(true, q, "", GMS_Confirmation, BMS_Oui | BMS_Non);
        avertissementRenvois_ = true;
        if (r == RM_Oui) throw EExceptionImpressionInterruption(TexteInterruptionImpression);
      }
      // Not even the title fits: the footnotes go without it rather than
      // leave "(n)" markers without their texts.
      if (L < T) avecTitre = false;
    }
    if (avecTitre) g->ImprimerTitre(bloc, ligne, suite);
    ++ligne;
    if (premiere == 0) premiere = ligne;
    for (auto it = debut; it != numeros.end(); ++it) {
      const Integer M = g->NombreLignesRenvoi(*it, bloc, ligne, police);
      // At least one footnote is printed per call, even one that is too tall, because ligne equals
      // premiere for the first. Without that test a long footnote would be put off from page to
      // page without end.
      if (ligne > premiere && ligne + M >= L) {
        g->ProchainRenvoi = *it;
        return;
      }
      g->ImprimerRenvoi(*it, bloc, ligne, police);
      ++ligne;
    }
    renvois_.RetirerGrille(cle);
    if (!tous) break;
  }
}

// --- HTML -----------------------------------------------------------------------

void TImprimableGrille::TableauRenvoisHTML(const std::vector<Cardinal>& grilles, bool avecTitres, std::string& texte) {
  // Builds one outer table with, for each grid, an optional title row and a row holding an inner
  // table of its footnotes. The grids written are removed from renvois_, so a second call for the
  // same ones adds nothing. The text stays empty when none of the grids has footnotes.
  texte.clear();
  if (grilles.empty()) return;
  const TPoliceImpression& p = Options()->Police;
  const std::string famille = EstFamillePoliceConnue(p.Nom) ? p.Nom : "Arial";
  const std::string ouverture = std::string(kCRLF) + "<table style=\"font-family:" + famille +
                                ";font-size:" + std::to_string(p.TailleSouhaitee) + "px\">";
  std::string corps;
  for (Cardinal cle : grilles) {
    TRenvoisCoursGrille* g = renvois_.RenvoisGrille(cle);
    if (!g || g->Nombre() == 0) continue;
    if (avecTitres)
      corps += std::string(kCRLF) + "<tr><td>" + kCRLF + "<font style=\"font-weight:bold; \">" + kCRLF +
               EchapperTexteHtml(g->Titre()) + kCRLF + "</font>" + kCRLF + "</td></tr>";
    corps += std::string(kCRLF) + "<tr><td>" + kCRLF + ouverture + kCRLF;
    for (Cardinal n : g->NumerosRenvois()) g->LigneTableauHTML(n, corps);
    // The inner table is closed before its cell (the rows end with their
    // own "</td></tr>").
    corps += std::string(kCRLF) + "</table></td></tr>";
    renvois_.RetirerGrille(cle);
  }
  if (corps.empty()) return;
  texte = ouverture + corps + kCRLF + "</table>";
}

// Same selection as TableauRenvoisHTML, but delivered as a title and a list of HTML texts per
// grid. It also removes the grids it delivers, so only one of the two can serve a given grid.
void TImprimableGrille::RenvoisPublication(const std::vector<Cardinal>& grilles, TypePublicationRenvois& publication) {
  for (Cardinal cle : grilles) {
    TRenvoisCoursGrille* g = renvois_.RenvoisGrille(cle);
    if (!g || g->Nombre() == 0) continue;
    std::vector<std::string> liste;
    for (Cardinal n : g->NumerosRenvois()) {
      std::string h;
      g->TexteHTML(n, h);
      liste.push_back(h);
    }
    publication.Ajouter(EchapperTexteHtml(g->Titre()), liste);
    renvois_.RetirerGrille(cle);
  }
}

// --- Page header ------------------------------------------------------------------

void TImprimableGrille::ImprimerEnTetePage(TBlocImpression& bloc, TPoint& origineZone, TSize& tailleZone) {
  // Writes the header lines at the top of the page and shrinks the zone left for the blocks.
  // Without lines, the zone is unchanged.
  std::vector<std::string> lignes;
  LignesEnTete(lignes);
  if (lignes.empty()) return;
  TCanvas* c = bloc.Canevas;
  TGardePolice garde(c);
  // Restarted from zero because the final value is the height taken from the zone.
  bloc.HauteurUtilisee = 0;
  bloc.LignesComptees = 0;
  colonnes_.LargeurGauche = colonnes_.LargeurDroite = 0;
  colonnes_.NbColonnes = 1;
  bloc.DefinirColonnes(&colonnes_);
  bloc.HauteurLigne = Options()->HauteurLignePolice(0);
  const TPoliceImpression& p = Options()->Police;
  TDessinImp::DefinirPolice(c->Font(), p.Nom, p.TailleSouhaitee);
  c->Font()->SetStyle(TFontStyles());
  c->Font()->SetColor(clBlack);
  for (std::size_t i = 0; i < lignes.size(); ++i)
    EcrireTexte(c, bloc.RectangleLignes(Integer(i), 0, 1, -1), lignes[i], AlignementGauche, 2, true);
  bloc.AvancerLignes(Integer(lignes.size()), true);
  bloc.HauteurLigne = std::max(Options()->MargeCommentaire.EnPixels(1), 1);
  bloc.AvancerLignes(1, true);
  // Both change by the same amount: for a header of 40 pixels the zone starts 40 lower and is 40
  // shorter, so its bottom edge does not move.
  origineZone.Y += bloc.HauteurUtilisee;
  tailleZone.cy -= bloc.HauteurUtilisee;
}

// --- One course -------------------------------------------------------------------

void TImprimableGrille::DessinerEtiquetteCoin(TCanvas* c, const TRect& cellule, const std::string& texte,
                                              Integer coin, TColor fond, TColor couleurTexte, Byte style,
                                              Integer divisions, TFormatteurContenu::TypeTaillesCoins& coins,
                                              Integer forme) {
  // Draws a small text in a corner of the cell: 0 top left, 1 top right, 2 bottom left, 3 bottom
  // right. The size is noted in `coins` for later labels and the course text.
  TOptionsImprimableGrille& o = OptionsGrille();
  const bool enLignes = o.RenduGrille.HorairesEnLignes;
  // In a transposed grid time runs across, so an end time asked for at the bottom left goes to the
  // top right. The size noted at the end is therefore that of the corner really used.
  if (!enLignes && (coin == 1 || coin == 2)) coin = 3 - coin;
  TRect zone = cellule;
  if (forme == EtiquetteFanion) {
    // A flag makes room for labels already noted: below the one at the top right, to the right of
    // the one at the bottom left. Those labels must be drawn before it.
    if (coins[1].cy > 0) zone.Top += coins[1].cy;
    if (coins[2].cx > 0) zone.Left += coins[2].cx;
  }
  TGardePolice garde(c);
  PoliceGrille(c, style);
  const Integer marge = MargeInterieureCours(o);
  Integer lMax, hMax;
  // A label may take half the cell across time and one place along it, never more than a quarter:
  // a 200 x 80 cell with 2 divisions allows 100 x 20. With divisions at 0 the label has nearly the
  // whole cell.
  if (divisions == 0) {
    lMax = cellule.Width() * 39 / 40;
    hMax = cellule.Height() * 39 / 40;
  } else if (enLignes) {
    lMax = cellule.Width() / 2;
    hMax = cellule.Height() / std::max(divisions, 4);
  } else {
    lMax = cellule.Width() / std::max(divisions, 4);
    hMax = cellule.Height() / 2;
  }
  TSize e = c->TextExtent(texte);
  TSize taille(e.cx + 2 * marge, e.cy + 2 * marge);
  if (taille.cx > lMax || taille.cy > hMax) {
    TRect boite(0, 0, std::max(lMax - 2 * marge, 1), std::max(hMax - 2 * marge, 1));
    // A negative height sets the character height itself. The minimum grid size wins over the fit,
    // so a label in a very small cell can still exceed the limits.
    c->Font()->SetHeight(-std::max(HauteurGrilleMin(), TDessinImp::HauteurPoliceAjustee(c, boite, texte)));
    e = c->TextExtent(texte);
    taille = TSize(e.cx + 2 * marge, e.cy + 2 * marge);
  }
  TRect r;
  r.Left = (coin == 1 || coin == 3) ? zone.Right - taille.cx : zone.Left;
  r.Top = (coin == 0 || coin == 1) ? zone.Top : zone.Bottom - taille.cy;
  r.Right = r.Left + taille.cx;
  r.Bottom = r.Top + taille.cy;
  // The flag's triangle is twice the label's width and 4/3 of its height: a 30 x 12 label needs 60
  // x 16 inside the cell.
  if (forme == EtiquetteFanion &&
      (r.Bottom - taille.cy * 4 / 3 < cellule.Top || r.Right - 2 * taille.cx < cellule.Left)) {
    // The flag would leave the cell: a box pushed down into it.
    forme = EtiquetteBoite;
    if (r.Top < cellule.Top) {
      const Integer d = cellule.Top - r.Top;
      r.Top += d;
      r.Bottom += d;
    }
  }
  if (forme == EtiquetteFanion) {
    // The brush and pen style are put back after the triangle, which is filled without an outline.
    const TColor couleurPinceau = c->Brush()->Color();
    const auto stylePinceau = c->Brush()->Style();
    const auto styleTrait = c->Pen()->Style();
    c->Brush()->SetStyle(bsSolid);
    c->Brush()->SetColor(fond);
    c->Pen()->SetStyle(psClear);
    c->Polygon({TPoint(r.Right, r.Bottom), TPoint(r.Right - 2 * taille.cx, r.Bottom),
                TPoint(r.Right, r.Bottom - taille.cy * 4 / 3)});
    c->Brush()->SetColor(couleurPinceau);
    c->Brush()->SetStyle(stylePinceau);
    c->Pen()->SetStyle(styleTrait);
  } else {
    TDessinImp::Remplir(c, r, fond);
    c->Pen()->SetColor(clBlack);
    c->Pen()->SetStyle(psSolid);
    c->Pen()->SetWidth(1);
    TDessinImp::Cadre(c, r, CadreHaut | CadreBas | CadreGauche | CadreDroite);
  }
  c->Font()->SetColor(couleurTexte);
  TRect t = r;
  t.Left += marge;
  t.Top += marge;
  t.Right -= marge;
  t.Bottom -= marge;
  TDessinImp::EcrireTexte(c, t, texte, AlignementCentre, 2, false);
  // A flag is noted at twice the label's size in both directions, so its surroundings stay free as
  // well.
  coins[std::size_t(coin)] = forme == EtiquetteFanion ? TSize(2 * taille.cx, 2 * taille.cy) : taille;
}

// Draws one course from back to front: background, frame, times, marks, then text. The text must
// come last, because the formatter receives the corner sizes that the labels have noted.
void TImprimableGrille::ImprimerCours(TCoursDansGrille& cours, TCanvas* c, const TRect& cellule) {
  TOptionsImprimableGrille& o = OptionsGrille();
  TGardePolice garde(c);
  TFormatteurContenu::TypeTaillesCoins coins{};
  // The background.
  Integer fond = 0xFFFFFF, texte = 0;
  cours.CouleursCours(o, fond, texte);
  TDessinImp::Remplir(c, cellule, TColor(fond));
  TDessinImp::Cadre(c, cellule, CadreHaut | CadreBas | CadreGauche | CadreDroite);
  c->Font()->SetColor(TColor(texte));
  if (o.HorairesAffiches == HorairesDansCours) {
    std::string debut, fin;
    bool distincte = false;
    cours.HorairesCours(debut, fin, distincte);
    // At least 1, since it divides the cell's size below.
    const Integer duree = Integer(std::max<Cardinal>(cours.DureeCours(), 1));
    if (!debut.empty())
      DessinerEtiquetteCoin(c, cellule, debut, 0, clWhite, clBlack, o.StylePoliceGrille, duree, coins);
    if (!fin.empty()) {
      if (distincte) {
        DessinerEtiquetteCoin(c, cellule, fin, 2, clWhite, clBlack, o.StylePoliceGrille, duree, coins);
      } else {
        // An end time that is not distinct goes into the place just after the course: a cell from
        // 100 to 220 lasting 3 places gives a box from 220 to 260.
        TRect apres = cellule;
        if (o.RenduGrille.HorairesEnLignes) {
          apres.Top = cellule.Bottom;
          apres.Bottom = apres.Top + cellule.Height() / duree;
        } else {
          apres.Left = cellule.Right;
          apres.Right = apres.Left + cellule.Width() / duree;
        }
        // This label lies outside the course's cell; separate sizes keep it from taking room from
        // the course's own text.
        TFormatteurContenu::TypeTaillesCoins autres{};
        DessinerEtiquetteCoin(c, apres, fin, 0, clWhite, clBlack, o.StylePoliceGrille, 0, autres);
      }
    }
    c->Font()->SetColor(TColor(texte));
  }
  DessinerMarquesCours(cours, c, cellule, coins);
  TypeInfosCours infos;
  cours.TexteCours(o, infos);
  // Footnotes created while formatting come back through the callback and land under the current
  // grid. cache_ serves the whole run and is emptied by Initialiser and Liberer.
  TFormatteurContenu f(
      c, o, [this](const TypeInfosCours& i) { return AjouterRenvoiCours(i); }, coins, cellule, &cache_);
  f.Formater(infos);
}
