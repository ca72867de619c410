/*
 * Draws what surrounds the cells of a printed timetable (title, month, day and week strips,
 * availability symbols, slanted day mentions, the lines or summary table beneath) and describes a
 * page for web publication. The printing methods share the block: they set its HauteurLigne, take
 * rectangles from LignesComptees and move that cursor with AvancerLignes, so the order of calls is
 * the order down the page. ImprimerTitre runs the strips, while DimensionsComplement and
 * ImprimerComplement work from the same sources to measure and then draw what follows the grid.
 * Several methods also rely on a current resource or course record, read under a position guard
 * just before use. The free functions at the end give typed access to the first printable of a
 * report.
 */
#include "print/grids/ImprimableEmploi.h"

#include "print/modele/RessourcesAImprimer.h"

#include <algorithm>
#include <cmath>

#include "data/courses/CommandesCours.h"
#include "data/courses/SupControleCFA.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupParco.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "viewmodel/lists/EditionListes.h"
#include "framework/Calendrier.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/WinTypes.h"
#include "print/framework/ImpressionDessin.h"
#include "print/modele/ContenuEmploi.h"
#include "print/modele/RessourcesAImprimer.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/UnitesImpression.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "web/OutilsPublication.h"

namespace {

// Strips spaces only, not tabs. The early return is needed because substr would throw on npos when
// the text is empty or blank. For "  ab c ", the first kept index is 2 and the last is 5, so 5 - 2
// + 1 = 4 characters remain: "ab c".
std::string Rogner(const std::string& s) {
  const auto debut = s.find_first_not_of(' ');
  if (debut == std::string::npos) return "";
  return s.substr(debut, s.find_last_not_of(' ') - debut + 1);
}

// Counts from position 0, not from week 1, up to kDernierePosition. The strips and the summary use
// the result to tell a single week from a longer period.
Integer NombreSemaines(const TypeDomaineHebdomadaire& d) {
  Integer n = 0;
  for (Integer s = 0; s <= kDernierePosition; ++s) n += d.Contient(s);
  return n;
}

// The strips under a grid write a point smaller than the comments.
Integer TaillePoliceBandes(const TPoliceImpression& p) { return std::max(p.TailleSouhaitee - 1, 1); }
// The largest pixel height a strip's text may take. The week and day strips lower it when a cell
// is too small. A wished size of 8 points gives 7, and a wished size of 1 stays at 1.
Integer PixelsPoliceBandes(const TPoliceImpression& p) {
  return ConvertisseurUnitesImp().PointsVersPixels(TaillePoliceBandes(p));
}

// The plain black font of the week and day strips.
void PreparerPoliceBandes(TCanvas* c, const TPoliceImpression& p) {
  TDessinImp::DefinirPolice(c->Font(), p.Nom, TaillePoliceBandes(p));
  c->Font()->SetStyle(TFontStyles());
  c->Font()->SetColor(clBlack);
}

}  // namespace

// --- TImprimableGrilleZV ------------------------------------------------------------------

void TImprimableGrilleZV::LignesEnTete(std::vector<std::string>& lignes) {
  // The list is emptied first, so lines from an earlier call do not survive. A header made only of
  // spaces yields no line, but any other header is added untrimmed, keeping its own leading
  // spaces.
  lignes.clear();
  if (!Rogner(texteEnTete_).empty()) lignes.push_back(texteEnTete_);
}

// Repeats one symbol along the time axis of the cell: across its width when horairesEnLignes is
// true, down its height otherwise. Genre 0 gives "-", 1 gives "+" and any other value "?". The
// font height decides the spacing, and then each box gets its own fitted font.
void TImprimableGrilleZV::ImprimerSymbolesDisponibilite(TCanvas* c, const TRect& r, Integer genre,
                                                         bool horairesEnLignes) {
  TGardePolice garde(c);
  c->Font()->SetName(Options()->Police.Nom);
  c->Font()->SetStyle(TFontStyles());
  // A font height can be negative, which means character height, hence abs here and the minus sign
  // when it is set. A zero height falls back to 10, and the result never exceeds what lets an "X"
  // fit in the cell.
  const Integer actuelle = std::abs(c->Font()->Height());
  const Integer h = std::max(1, std::min(actuelle > 0 ? actuelle : 10, TDessinImp::HauteurPoliceAjustee(c, r, "X")));
  c->Font()->SetHeight(-h);
  const std::string symbole = genre == 0 ? "-" : genre == 1 ? "+" : "?";
  const TConvertisseurUnitesImp conv = ConvertisseurUnitesImp();
  const Integer longueur = horairesEnLignes ? r.Width() : r.Height();
  const Integer pas1 = horairesEnLignes ? 2 * h : Integer(1.5 * h);
  const Integer minimum = std::max<Integer>(horairesEnLignes ? conv.CentimetresVersPixelsX(0.2)
                                                             : conv.CentimetresVersPixelsY(0.2), 1);
  // Three limits compete: room for the symbol, at least 0.2 cm per symbol, and 30. With a width of
  // 200, h = 20 and a minimum of 8, they give 200 / 40 = 5, 200 / 8 = 25 and 30, so n is 5.
  Integer n = std::min({pas1 > 0 ? longueur / pas1 : 0, longueur / minimum, Integer(30)});
  if (n <= 0) n = 1;
  // A count of 1 or 2 is spaced as 2, so a small cell is split into halves. n fixes the spacing
  // rather than the exact number drawn: for a length of 200 and n = 30, the step is 6 and the loop
  // below draws 33 boxes. The floor of 1 keeps that loop advancing.
  const Integer pas = std::max<Integer>(longueur / (n < 3 ? 2 : n), 1);
  for (Integer p = 0; p + pas <= longueur; p += pas) {
    TRect boite = r;
    if (horairesEnLignes) {
      boite.Left = r.Left + p;
      boite.Right = boite.Left + pas;
    } else {
      boite.Top = r.Top + p;
      boite.Bottom = boite.Top + pas;
    }
    c->Font()->SetHeight(-std::max<Integer>(TDessinImp::HauteurPoliceAjustee(c, boite, symbole), 20));
    TDessinImp::EcrireTexte(c, boite, symbole, AlignementCentre, 2, false);
  }
}

// Draws during the first pass only, and does nothing without a matrix. Matrix cells of another
// type are skipped. A cell holding both an unavailability and a wish shows only the
// unavailability, since it is tested first.
void TImprimableGrilleZV::ImprimerDisponibilites(bool horairesEnLignes, bool premierePasse, TBlocImpression& bloc,
                                                 TMatriceDisponibilites* matrice) {
  if (!matrice || !premierePasse) return;
  for (Integer r = 0; r < matrice->NombreLignes(); ++r)
    for (Integer c = 0; c < matrice->NombreColonnes(); ++c) {
      auto* cellule = dynamic_cast<TDisponibilitesImp*>(matrice->Cellule(r, c));
      if (!cellule) continue;
      // The matrix indices swap with the orientation, and the + 1 leaves index 0 of the second
      // argument unused. Matrix cell (2, 5) maps to RectangleCellule(5, 3) when horairesEnLignes
      // is true and to RectangleCellule(2, 6) otherwise.
      const TRect rect = horairesEnLignes ? bloc.RectangleCellule(c, r + 1) : bloc.RectangleCellule(r, c + 1);
      if (cellule->Present(TDisponibilitesImp::Indisponibilite))
        ImprimerSymbolesDisponibilite(bloc.Canevas, rect, 0, horairesEnLignes);
      else if (cellule->Present(TDisponibilitesImp::Voeu))
        ImprimerSymbolesDisponibilite(bloc.Canevas, rect, 1, horairesEnLignes);
    }
}

// One framed cell per week from 1 to 52, with the printed weeks filled and labelled. A period of
// one week or less draws nothing and leaves the block's cursor where it was.
void TImprimableGrilleZV::ImprimerBandeSemaines(TBlocImpression& bloc) {
  const TypeDomaineHebdomadaire periode = PeriodeImpression(OptionsGrilleZV());
  if (NombreSemaines(periode) <= 1) return;
  TCanvas* c = bloc.Canevas;
  TGardePolice garde(c);
  const TPoliceImpression& p = Options()->PoliceCommentaire;
  PreparerPoliceBandes(c, p);
  bloc.HauteurLigne = Options()->HauteurLigneCommentaire();
  TRect ligne = bloc.RectangleLignes(bloc.LignesComptees, 0, 1, -1);
  TRect libelle = ligne;
  // A tenth of the line goes to the label. The rest is divided by 53 rather than 52, the same
  // division as in the month and day strips, so the week columns have the same width in the three
  // of them.
  libelle.Right = ligne.Left + ArrondiEntierPair(ligne.Width() / 10.0);
  EcrireTexteAjuste(c, libelle, TraduireCle("EcrImpCalendrierNoSemaine"), 1, AlignementGauche, 2, true);
  const Integer largeur = (ligne.Right - libelle.Right) / 53;
  if (largeur > 0) {
    TRect essai(0, 0, largeur, ligne.Height());
    // One font height is computed from a trial cell holding "52" and kept for the whole strip, so
    // the week labels do not vary in size from cell to cell.
    const Integer h = std::min(PixelsPoliceBandes(p),
                               TDessinImp::HauteurPoliceAjustee(c, essai, "52"));
    c->Font()->SetHeight(-std::max(h, 1));
    for (Integer s = 1; s <= 52; ++s) {
      TRect cellule(libelle.Right + (s - 1) * largeur, ligne.Top, libelle.Right + s * largeur, ligne.Bottom);
      if (periode.Contient(s)) {
        // The fill comes first because it would cover the text and the frame if drawn after them.
        TDessinImp::Remplir(c, cellule, RGB(255, 255, 204));
        TDessinImp::EcrireTexte(c, cellule, TMethodesCalendrier::LibelleSemaine(s, false, PremiereDateBase()),
                                AlignementCentre, 2, false);
        TDessinImp::Cadre(c, cellule, CadreHaut | CadreBas | CadreGauche | CadreDroite);
      } else {
        // Weeks outside the period get only top and bottom lines, so neighbouring ones read as one
        // empty band. The outer sides are closed at weeks 1 and 52.
        TDessinImp::Cadre(c, cellule, Byte(CadreHaut | CadreBas | (s == 1 ? CadreGauche : 0) |
                                           (s == 52 ? CadreDroite : 0)));
      }
    }
  }
  // The line is consumed even when the cells were too narrow to draw, so what follows starts below
  // the label.
  bloc.AvancerLignes(1, false);
}

// Puts the session number in corner 3, the bottom right, when the course is a TCoursDansGrilleZV
// whose rendering asks for it. A number of 0, which is also the result when the course cannot be
// read, draws nothing. The coins array has the type that TFormatteurContenu takes to keep the text
// clear of the labels.
void TImprimableGrilleZV::DessinerMarquesCours(TCoursDansGrille& cours, TCanvas* c, const TRect& cellule,
                                                TFormatteurContenu::TypeTaillesCoins& coins) {
  auto* zv = dynamic_cast<TCoursDansGrilleZV*>(&cours);
  if (!zv || !zv->RenduCours(OptionsGrilleZV()).AfficherNumeroSeance) return;
  TypeDomaineHebdomadaire domaine;
  zv->DomaineCours(OptionsGrille(), domaine);
  Integer n = 0;
  {
    // NumeroSeanceCours is given only the weeks, so it depends on the course that LireCours has
    // just made current. The inner braces end the guard before any drawing starts.
    TGardeCours garde;
    if (LireCours(cours.NumeroCours())) n = NumeroSeanceCours(domaine);
  }
  if (n == 0) return;
  TGardePolice garde(c);
  DessinerEtiquetteCoin(c, cellule, std::to_string(n), 3, RGB(255, 153, 51), RGB(0, 0, 153), StyleGras,
                        Integer(std::max<Cardinal>(cours.DureeCours(), 1)), coins, EtiquetteFanion);
}

// Draws the months to scale above the slanted day strip. Month edges are day offsets from the
// first date of the base, turned into pixels, so months of different lengths get different widths.
void TImprimableGrilleZV::ImprimerBandeMois(TBlocImpression& bloc) {
  const TypeDomaineHebdomadaire periode = PeriodeImpression(OptionsGrilleZV());
  if (NombreSemaines(periode) <= 1) return;
  TCanvas* c = bloc.Canevas;
  TGardePolice garde(c);
  const TPoliceImpression& p = Options()->PoliceCommentaire;
  TDessinImp::DefinirPolice(c->Font(), p.Nom, p.TailleSouhaitee);
  c->Font()->SetStyle(StylesPolice(StyleGras));
  c->Font()->SetColor(clBlack);
  bloc.HauteurLigne = Options()->HauteurLigneCommentaire();
  const TRect ligne = bloc.RectangleLignes(bloc.LignesComptees, 0, 1, -1);
  TRect libelle = ligne;
  libelle.Right = ligne.Left + ArrondiEntierPair(ligne.Width() / 10.0);
  const TDateTime premiere = PremiereDateBase(), derniere = DerniereDateBase();
  Word a1, m1, j1, a2, m2, j2;
  DecodeDate(premiere, a1, m1, j1);
  // 52 weeks are 364 days, so the last day of week 52 is the first date plus 363. The label shows
  // the years of those two ends.
  DecodeDate(premiere + 363, a2, m2, j2);
  EcrireTexteAjuste(c, libelle, Format("%.4d - %.4d", {Integer(a1), Integer(a2)}), 1, AlignementGauche, 2, true);
  const Integer taille = PixelsPoliceBandes(p);
  c->Font()->SetHeight(-taille);
  c->Font()->SetStyle(TFontStyles());
  const Integer unite = (ligne.Right - libelle.Right) / 53;
  // Months start one cell after the label because the day strip below leans right by one cell: the
  // top edge of its week 1 begins at this same x.
  const Integer debut = libelle.Right + unite;
  const Integer jours = Integer(derniere) - Integer(premiere);
  if (unite <= 0 || jours <= 0) {
    bloc.AvancerLignes(1, false);
    return;
  }
  // Pixels per day, in thousandths, to keep precision in integer arithmetic. With a unit of 10 and
  // 364 days, 520 * 1000 / 364 rounds to 1429, and a 30-day month then takes 1429 * 30 / 1000, or
  // 43 pixels.
  const Integer echelle = MulDiv(unite * 52, 1000, jours);
  // The walk starts on the first of the month, which may fall before the first date. The edge is
  // then left of debut, and the clamps below cut the part that lies outside the strip.
  TDateTime mois = EncodeDate(a1, m1, 1);
  Integer bordPrecedent = debut + MulDiv(echelle, Integer(mois) - Integer(premiere), 1000);
  while (mois < derniere) {
    Word a, m, j;
    DecodeDate(mois, a, m, j);
    const Integer nombre = TMethodesCalendrier::NombreJoursDuMois(a, m);
    const TDateTime suivant = mois + nombre;
    Integer bord = debut + MulDiv(echelle, Integer(suivant) - Integer(premiere), 1000);
    if (bord - debut <= 0) bord = debut;
    TRect cellule(std::max(bordPrecedent, debut), ligne.Top, std::min(bord, ligne.Right), ligne.Bottom);
    // The name and the side ticks are omitted when more than half of the month lies after the last
    // date. For a 31-day month the limit is 15: if the last date is the 20th, the next month
    // begins 12 days later and the name is written; if it is the 10th, the gap is 22 and only the
    // bottom line is drawn.
    if (Integer(suivant) - Integer(derniere) <= nombre / 2 && cellule.Right > cellule.Left) {
      std::string nom = FormatSettings.LongMonthNames[m - 1];
      // The font keeps its size from month to month; a name that would need a smaller one is
      // replaced by its short form.
      if (TDessinImp::HauteurPoliceAjustee(c, cellule, nom) < taille) nom = FormatSettings.ShortMonthNames[m - 1];
      TDessinImp::EcrireTexte(c, cellule, nom, AlignementCentre, 2, true);
      const Integer mi = (cellule.Top + cellule.Bottom) / 2;
      TDessinImp::Ligne(c, cellule.Left, cellule.Bottom, cellule.Left, mi);
      TDessinImp::Ligne(c, cellule.Right, cellule.Bottom, cellule.Right, mi);
    }
    if (cellule.Right > cellule.Left) TDessinImp::Cadre(c, cellule, CadreBas);
    bordPrecedent = bord;
    mois = suivant;
  }
  bloc.AvancerLignes(1, false);
}

// Draws a two-line strip of slanted cells, each printed week showing the day numbers of its first
// and last working days, such as "05-09". It uses the same tenth for the label and the same 53
// divisions as the other strips. The 53rd division holds the lean of week 52, whose top right
// corner is at 51 + 2 cells.
void TImprimableGrilleZV::ImprimerBandeJours(TBlocImpression& bloc) {
  const TypeDomaineHebdomadaire periode = PeriodeImpression(OptionsGrilleZV());
  if (NombreSemaines(periode) <= 1) return;
  TCanvas* c = bloc.Canevas;
  TGardePolice garde(c);
  const TPoliceImpression& p = Options()->PoliceCommentaire;
  PreparerPoliceBandes(c, p);
  bloc.HauteurLigne = Options()->HauteurLigneCommentaire(-1);
  const TRect bande = bloc.RectangleLignes(bloc.LignesComptees, 0, 2, -1);
  TRect libelle = bande;
  libelle.Right = bande.Left + ArrondiEntierPair(bande.Width() / 10.0);
  const Integer d = (bande.Right - libelle.Right) / 53;
  const Integer h = bande.Height();
  // Both sizes are divisors in the angle computations below, so a strip with no width or height is
  // skipped, though its two lines are still consumed.
  if (d <= 0 || h <= 0) {
    bloc.AvancerLignes(2, false);
    return;
  }
  // The text follows the cell's slanted side, which rises by h over a run of d. With h = 40 and d
  // = 20, atan(2) is about 63 degrees.
  const Extended pente = std::atan(Extended(h) / Extended(d));  // the slant of the text
  const Integer degres = Integer(std::lround(pente * 180 / M_PI));
  TDessinImp::EcrireTexteAngleDecoupe(c, libelle, TraduireCle("SupConstdu-au"), degres);
  // The width is the distance between the two slanted sides measured at right angles, which is the
  // room the rotated text really has. With d = 20 and h = 40 it is 20 * cos(atan(0.5)), about 18
  // pixels rather than 20.
  TRect boite(0, 0, Integer(std::lround(d * std::cos(std::atan(Extended(d) / h)))), h);
  const Integer taille = std::min(PixelsPoliceBandes(p),
                                  TDessinImp::HauteurPoliceAjustee(c, boite, "00-00"));
  c->Font()->SetHeight(-std::max(taille, 1));
  const TParametresBase* b = ParametresBase();
  // Without base parameters, both the first and the last day fall back to day 1. Otherwise the
  // loop keeps the highest open day, so closed days in the middle of the week do not shorten the
  // range.
  const Integer premierJour = b ? b->JourOuvreDeRang(0) : 1;
  Integer dernierJour = premierJour;
  for (Integer j = 1; j <= 7; ++j)
    if (b && b->EstJourOuvre(j)) dernierJour = j;
  for (Integer s = 1; s <= 52; ++s) {
    const Integer x = libelle.Right + (s - 1) * d;
    if (periode.Contient(s)) {
      // A parallelogram leaning by one cell's width.
      std::vector<TPoint> points{{x, bande.Bottom}, {x + d, bande.Bottom}, {x + 2 * d, bande.Top}, {x + d, bande.Top}};
      // The brush is saved and put back by hand around the polygon, so the yellow fill does not
      // carry over to later drawing.
      TBrushStyle style = c->Brush()->Style();
      TColor couleur = c->Brush()->Color();
      c->Brush()->SetStyle(bsSolid);
      c->Brush()->SetColor(RGB(255, 255, 204));
      c->Polygon(points);
      c->Brush()->SetColor(couleur);
      c->Brush()->SetStyle(style);
      Word a, m, j1, j2;
      DecodeDate(DateDuJourDeSemaineNumero(premierJour, s, PremiereDateBase()), a, m, j1);
      DecodeDate(DateDuJourDeSemaineNumero(dernierJour, s, PremiereDateBase()), a, m, j2);
      TDessinImp::EcrireTexteAngleDecoupe(c, TRect(x, bande.Top, x + 2 * d, bande.Bottom),
                                          Format("%.2d-%.2d", {Integer(j1), Integer(j2)}), degres);
    } else {
      // An unprinted week keeps only its bottom line. The slanted ends are added at weeks 1 and 52
      // to close the outline of the strip.
      TDessinImp::Ligne(c, x, bande.Bottom, x + d, bande.Bottom);
      if (s == 1) TDessinImp::Ligne(c, x, bande.Bottom, x + d, bande.Top);
      if (s == 52) TDessinImp::Ligne(c, x + d, bande.Bottom, x + 2 * d, bande.Top);
    }
  }
  bloc.AvancerLignes(2, false);
}

// Spreads the content font's name to the title, comments, report header and grid, and derives the
// grid's sizes from it. The report header is skipped when there is no report or it has no options.
void TImprimableGrilleZV::HarmoniserPolices() {
  TOptionsImprimableGrille& o = OptionsGrille();
  const std::string& nom = o.Police.Nom;
  o.RenduTitre.Police.Nom = nom;
  o.PoliceCommentaire.Nom = nom;
  if (Rapport() && Rapport()->Options()) Rapport()->Options()->PoliceEntete.Nom = nom;
  o.PoliceGrille.Nom = nom;
  // The grid's least size is the content's, capped at 4: 3 stays 3, while 7 becomes 4. The wished
  // size drops by one from 9 upwards and is kept below that: 12 gives 11, 9 gives 8 and 8 stays 8.
  o.PoliceGrille.TailleMin = o.Police.TailleMin < 5 ? o.Police.TailleMin : 4;
  const Integer t = o.Police.TailleSouhaitee;
  o.PoliceGrille.TailleSouhaitee = t > 9 ? t - 1 : t == 9 ? 8 : t;
}

// --- TImprimableEmploi -------------------------------------------------------------------

TImprimableEmploi::TImprimableEmploi(TRapport* rapport, std::unique_ptr<TRessourcesGrilles> source)
    : TImprimableGrilleZV(rapport, std::move(source), std::make_unique<TOptionsImprimableEmploi>()) {}

// Prints the title line, then the strips asked for, then the margin that separates them from the
// grid. The indicator bits choose the strips: TitreSansDates brings months and days,
// TitreSansSemaines brings weeks, and neither appears when bandes is false.
void TImprimableGrilleZV::ImprimerTitre(TBlocImpression& bloc, bool force, const Byte& indicateurs, bool bandes) {
  TCanvas* c = bloc.Canevas;
  const TOptionsImprimableGrille& o = OptionsGrille();
  const TRenduTitre& rt = o.RenduTitre;
  const TMarges& m = o.MargesTexte;
  {
    TGardePolice garde(c);
    const Integer h = rt.Police.TaillePixels();
    bloc.HauteurLigne = h + m.EnPixels(1) + m.EnPixels(3);
    if (!rt.Police.Nom.empty()) c->Font()->SetName(rt.Police.Nom);
    // The title font must be in place before the loop below, since TextWidth measures with the
    // canvas's current font.
    c->Font()->SetHeight(-h);
    c->Font()->SetStyle(StylesPolice(rt.StylePolice));
    c->Font()->SetColor(clBlack);
    const TRect ligne = bloc.RectangleLignes(bloc.LignesComptees, 0, 1, -1);
    TRect utile = ligne;
    AppliquerMargesTexte(utile);
    std::string titre;
    // Tries the title variants 0, 1 and 2 and keeps the first one strictly narrower than the line
    // less its margins. When none is, variant 2 remains and is handed to EcrireTexteAjuste with
    // the font's least pixel size, itself raised to at least 1.
    for (Integer v = 0; v <= 2; ++v) {
      titre = Source().TitreGrille(o, v, force);
      if (c->TextWidth(titre) < utile.Width()) break;
    }
    EcrireTexteAjuste(c, ligne, titre, std::max(rt.Police.TaillePixelsMin(), 1), rt.Alignement, 2, true);
    bloc.AvancerLignes(1, false);
  }
  const Byte bits = indicateurs;
  if ((bits & (TitreSansDates | TitreSansSemaines)) && bandes) {
    bloc.HauteurLigne = std::max(rt.MargeSousTitre.EnPixels(1), 0);
    bloc.AvancerLignes(1, false);
    if (bits & TitreSansDates) {
      ImprimerBandeMois(bloc);
      ImprimerBandeJours(bloc);
    }
    if (bits & TitreSansSemaines) ImprimerBandeSemaines(bloc);
  }
  bloc.HauteurLigne = std::max(rt.MargeTitre.EnPixels(1), 0);
  bloc.AvancerLignes(1, false);
}

// The strips are left out for the one-line-per-week and monthly grids. The first of these also
// passes true as the force argument used to build the title.
void TImprimableEmploi::ImprimerTitreGrille(TBlocImpression& bloc) {
  const TOptionsImprimableEmploi& o = OptionsEmploi();
  ImprimerTitre(bloc, o.GrilleAImprimer == GrilleLigneParSemaine, SourceEmploi().IndicateursTitre,
                o.GrilleAImprimer != GrilleLigneParSemaine && o.GrilleAImprimer != GrilleMois);
}

// The text lines to print under the grid, empty when there is no current entry. Both
// DimensionsComplement and ImprimerComplement take their lines from here, so a change of condition
// affects the reserved height and the drawing together.
std::vector<std::string> TImprimableEmploi::LignesComplement(TBlocImpression& bloc) {
  std::vector<std::string> lignes;
  const TEntreeGrille* e = SourceEmploi().EntreeCourante();
  if (!e) return lignes;
  const Byte genre = SourceEmploi().Genre();
  if (genre == 2 && OptionsEmploi().PeriodesCalendrierEnBasPage) ListePeriodesCalendrierRessource(e->Ressource, lignes);
  if (genre == 6 && OptionsEmploi().PeriodesCalendrierEnBasPage) {
    // Each distinct calendar of the student's classes once, the classes in
    // resource list order.
    for (Cardinal r : ClassesDeLEleve(e->Ressource)) {
      std::vector<std::string> autres;
      ListePeriodesCalendrierRessource(r, autres);
      // A class's lines are skipped only when the whole run already appears in sequence. After {A,
      // B}, a class giving {B} adds nothing, but one giving {B, C} is added in full and B appears
      // twice.
      if (!autres.empty() && std::search(lignes.begin(), lignes.end(), autres.begin(), autres.end()) == lignes.end())
        lignes.insert(lignes.end(), autres.begin(), autres.end());
    }
  }
  if (genre == 1 && OptionsEmploi().CompositionRegroupements) {
    // The members' names joined by ", ", broken after the commas.
    std::string membres;
    {
      // Reading the group and walking its members moves the current resource, hence the guard. The
      // names come from that moving record, not from an argument of the callback.
      TGardePosition garde(UniteRessources);
      if (LireRessourceCours(e->Ressource))
        PourChaqueMembreDuGroupeCourant([&] {
          membres += (membres.empty() ? "" : ", ") + Rogner(NomRessourceCourante());
          return false;
        });
    }
    if (!membres.empty()) TDessinImp::DecouperLigne(bloc.Canevas, membres, bloc.Width(), ",", &lignes);
  }
  return lignes;
}

Integer TImprimableEmploi::HauteurLigneComplement() const {
  const TMarges& m = Options()->MargesTexte;
  return Options()->PoliceCommentaire.TaillePixels() + m.EnPixels(1) + m.EnPixels(3);
}

// Must stay in step with the rows ImprimerRecapitulatifKMWA draws: headings, period, optional
// running total, and the optional week row with its gap. With L = 20 and M = 5, the full table
// takes 3 * 20 + 5 + 25 = 90 pixels and the smallest 2 * 20 + 5 = 45.
Integer TImprimableEmploi::HauteurRecapitulatifKMWA() const {
  const TOptionsImprimableEmploi& o = OptionsEmploi();
  if (!o.AvecRecapitulatifKMWA()) return 0;
  const Integer L = HauteurLigneComplement(), M = std::max(o.MargeCommentaire.EnPixels(1), 0);
  Integer e = M;
  if (NombreSemaines(PeriodeImpression(o)) > 1 && !(o.ContenuTitre & TitreSemaines)) e += L + M;
  return (o.CumulDebutAnneePourProf ? 3 : 2) * L + e;
}

// Draws the summary table: an optional row of week numbers, the eight headings, the values for the
// printed period and, on request, the running total since the first week. Returns without drawing
// if the option is off, there is no current entry or the resource cannot be read.
void TImprimableEmploi::ImprimerRecapitulatifKMWA(TBlocImpression& bloc) {
  const TOptionsImprimableEmploi& o = OptionsEmploi();
  const TEntreeGrille* e = SourceEmploi().EntreeCourante();
  if (!o.AvecRecapitulatifKMWA() || !e) return;
  // The value functions further down receive weeks but no resource, so the record read here has to
  // remain the current one until the last row is written.
  TGardePosition gardeRessource(UniteRessources);
  if (!LireRessourceCours(e->Ressource)) return;
  TCanvas* c = bloc.Canevas;
  TGardePolice garde(c);
  c->Font()->SetColor(clBlack);
  c->Font()->SetStyle(TFontStyles());
  c->Font()->SetName(o.PoliceCommentaire.Nom);
  const TypeDomaineHebdomadaire P = PeriodeImpression(o);
  const Integer M = std::max(o.MargeCommentaire.EnPixels(1), 0);
  const Integer taille = o.PoliceCommentaire.TaillePixels();
  // Advances by the margin alone, then restores the comment line height. Without the restoration,
  // the rows that follow would be laid out with the margin as their height.
  auto ecart = [&] {
    bloc.HauteurLigne = M;
    bloc.AvancerLignes(1, false);
    bloc.HauteurLigne = Options()->HauteurLigneCommentaire();
  };
  // Rows count from the block's current line. Column 1 holds the row's label and is left unframed;
  // the values start at column 2.
  auto cellule = [&](Integer ligne, Integer colonne, const std::string& texte) {
    const TRect r = bloc.RectangleLignes(bloc.LignesComptees + ligne, colonne, 1, 1);
    if (colonne > 1) bloc.Encadrer(r, CadreHaut | CadreBas | CadreGauche | CadreDroite);
    EcrireTexte(c, r, texte, AlignementCentre, 2, true);
  };
  Integer ligne0 = 0;
  if (NombreSemaines(P) > 1 && !(o.ContenuTitre & TitreSemaines)) {
    ecart();
    c->Font()->SetHeight(-std::max(taille - 1, 1));
    cellule(0, 1, TraduireCle("SupPrUtlSEMAINE"));
    const TRect zone = bloc.RectangleLignes(bloc.LignesComptees, 2, 1, 8);
    // Integer division leaves the remainder blank on the right: a zone of 530 pixels gives cells
    // of 10, covering 520. Under 52 pixels the width is 0 and the loop draws no week.
    const Integer l = zone.Width() / 52;
    for (Integer s = 1; s <= 52 && l > 0; ++s) {
      const TRect r(zone.Left + (s - 1) * l, zone.Top, zone.Left + s * l, zone.Bottom);
      bloc.Encadrer(r, CadreHaut | CadreBas | CadreGauche | CadreDroite);
      if (P.Contient(s)) TDessinImp::EcrireTexte(c, r, std::to_string(s), AlignementCentre, 2, true);
    }
    // The table's rows are shifted down by one instead, so the headings fall on row 1, the period
    // on row 2 and the running total on row 3.
    ligne0 = 1;  // the week row's line is not consumed
  }
  ecart();
  c->Font()->SetHeight(-taille);
  static const char* const kEntetes[] = {
      Q_CLE_TRADUCTION("SupConstApport1"),   Q_CLE_TRADUCTION("SupConstT12"),
      Q_CLE_TRADUCTION("SupConstT2_conv.5"), Q_CLE_TRADUCTION("SupConstT2_prog.5"),
      Q_CLE_TRADUCTION("SupConstT2_réal.6"), Q_CLE_TRADUCTION("SupConstT32"),
      Q_CLE_TRADUCTION("SupConstA12"),       Q_CLE_TRADUCTION("SupConstA22")};
  for (Integer k = 0; k < 8; ++k) cellule(ligne0, k + 2, TraduireCle(kEntetes[k]));
  CalculerCompteursCFA(true);
  // Each value under its own heading.
  auto valeurs = [&](Integer ligne, const TypeDomaineHebdomadaire& semaines) {
    const std::string textes[] = {TexteQuotiteRessourceSemaines(semaines), TexteT1Semaines(semaines, false, 'h'),
                                  TexteT2ConvSemaines(semaines, false, 'h'), TexteT2ProgrammeSemaines(semaines),
                                  TexteT2RealiseSemaines(semaines, false, 'h'), TexteT3Semaines(semaines, false, 'h'),
                                  TexteA1Semaines(semaines), TexteA2Semaines(semaines)};
    for (Integer k = 0; k < 8; ++k) cellule(ligne, k + 2, textes[k]);
  };
  // Stays 0 when the period holds no week in the range, in which case the running total is
  // omitted. Otherwise that total covers kPremiereSemaine up to this week, including weeks that
  // the printed period skips.
  Integer derniere = 0;
  for (Integer s = kPremiereSemaine; s <= kDerniereSemaine; ++s)
    if (P.Contient(s)) derniere = s;
  cellule(ligne0 + 1, 1,
          NombreSemaines(P) == 1
              ? TraduireCle("SupConstSemaine") + " " + TMethodesCalendrier::LibelleSemaine(derniere, false, PremiereDateBase())
              : TraduireCle("SupConstPeriode7"));
  valeurs(ligne0 + 1, P);
  if (o.CumulDebutAnneePourProf && derniere > 0) {
    cellule(ligne0 + 2, 1, TraduireCle("SupConstCUMUL"));
    valeurs(ligne0 + 2, TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, derniere));
  }
}

// Defaults to no height and a count of 1. For genre 0 the count is 9, matching the summary table's
// label column and eight value columns.
void TImprimableEmploi::DimensionsComplement(TBlocImpression& bloc, Integer& hauteur, Integer& nombreLignes) {
  hauteur = 0;
  nombreLignes = 1;
  if (SourceEmploi().Genre() == 0) {
    hauteur = HauteurRecapitulatifKMWA();
    nombreLignes = 9;
    return;
  }
  const auto lignes = LignesComplement(bloc);
  if (lignes.empty()) return;
  hauteur = Integer(lignes.size()) * HauteurLigneComplement();
}

void TImprimableEmploi::ImprimerComplement(TBlocImpression& bloc) {
  if (SourceEmploi().Genre() == 0) {
    ImprimerRecapitulatifKMWA(bloc);
    return;
  }
  const auto lignes = LignesComplement(bloc);
  if (lignes.empty()) return;
  TCanvas* c = bloc.Canevas;
  TGardePolice garde(c);
  c->Font()->SetName(Options()->Police.Nom);
  c->Font()->SetHeight(-Options()->PoliceCommentaire.TaillePixels());
  c->Font()->SetStyle(TFontStyles());
  c->Font()->SetColor(clBlack);
  bloc.HauteurLigne = HauteurLigneComplement();
  for (std::size_t i = 0; i < lignes.size(); ++i)
    EcrireTexte(c, bloc.RectangleLignes(bloc.LignesComptees + Integer(i), 0, 1, -1), lignes[i], AlignementGauche, 2,
                true);
  bloc.AvancerLignes(Integer(lignes.size()), true);
}

// Fills the name for any page, but returns true only where a document starts: on page 1, or when
// the resource differs from the previous page's. Pages for resources 5, 5, 8 return true, false,
// true. Testing page 1 first avoids asking for page 0.
bool TImprimableEmploi::NomDocument(Integer numeroPage, std::string& nom) {
  const Cardinal r = SourceEmploi().RessourceDeLaPage(numeroPage);
  nom = SourceEmploi().Genre() == 6 ? TCleUnique::DesignationEtudiant(r, " ")
                                    : TCleUnique::DesignationRessource(r, " ");
  return numeroPage == 1 || r != SourceEmploi().RessourceDeLaPage(numeroPage - 1);
}

// Writes the day mentions in large silver text at 45 degrees. Consecutive lines of the same day
// are merged into one zone: days 1, 1, 1, 2, 2 give the runs 0 to 2 and 3 to 4, so a mention spans
// its whole day instead of being drawn per line.
void TImprimableEmploi::ImprimerTranches(bool horairesEnLignes, TBlocImpression& bloc, TCoordsUtilesGrille& coords) {
  TCanvas* c = bloc.Canevas;
  TGardePolice garde(c);
  const TOptionsImprimableGrille& o = OptionsGrille();
  const std::vector<Integer>& tranches = coords.Tranches();
  const Integer R = coords.NombreLignes();
  for (std::size_t t = 0; t < tranches.size(); ++t) {
    Integer debut = 0;
    while (debut < R) {
      const Integer jour = coords.JourLigne(tranches[t], debut);
      Integer fin = debut;
      while (fin + 1 < R && coords.JourLigne(tranches[t], fin + 1) == jour) ++fin;
      const std::string mention = Source().MentionJour(tranches[t], jour, o);
      if (!mention.empty()) {
        // The + 1 leaves column 0 free in both orientations. A run extends down the rows when
        // horairesEnLignes is true and across the columns otherwise.
        const TRect zone = horairesEnLignes ? bloc.RectangleLignes(debut, Integer(t) + 1, fin - debut + 1, 1)
                                            : bloc.RectangleLignes(Integer(t), debut + 1, 1, fin - debut + 1);
        c->Font()->SetStyle(StylesPolice(StyleGras));
        c->Font()->SetColor(clSilver);
        TDessinImp::DefinirPolice(c->Font(), Options()->Police.Nom, 200);
        const Integer h = TDessinImp::HauteurPoliceAjusteeAngle(c, zone, mention, 45);
        if (h != 0) c->Font()->SetHeight(h);
        TDessinImp::EcrireTexteAngleDecoupe(c, zone, mention, 45);
        const Integer l = c->TextWidth(mention);
        const Integer pas = l + l / 4;
        const Integer longueur = horairesEnLignes ? zone.Height() : zone.Width();
        if (pas > 0 && longueur > pas) {
          // Repeats the mention in a long zone, with steps of 1.25 times its width and only while
          // a full step remains. For a width of 80 and a length of 350, the step is 100 and two
          // repeats are added (200 and 300 fit, 400 does not). They go up from the bottom or right
          // from the left edge.
          for (Integer k = 1; (k + 1) * pas <= longueur; ++k) {
            TRect bande = zone;
            if (horairesEnLignes) {
              bande.Bottom = zone.Bottom - k * pas;
              bande.Top = std::max(zone.Top, bande.Bottom - pas);
            } else {
              bande.Left = zone.Left + k * pas;
              bande.Right = std::min(zone.Right, bande.Left + pas);
            }
            TDessinImp::EcrireTexteAngleDecoupe(c, bande, mention, 45);
          }
        }
      }
      debut = fin + 1;
    }
  }
}

// --- web publication ----------------------------------------------------------------------

Byte TImprimableEmploi::GenrePublie() const {
  const Byte g = SourceEmploi().Genre();
  return g == GenreClasse || g == GenreSalle ? g : Byte(GenreProfesseur);
}

namespace {

// Reads bits 1 to 13 only; bit 0 and those above 13 are ignored.
TypeEnsembleMois EnsembleMois(const std::bitset<256>& mois) {
  TypeEnsembleMois e;
  for (Integer m = 1; m <= 13; ++m)
    if (mois.test(std::size_t(m))) e.Inclure(m);
  return e;
}

}  // namespace

// Gathers what the web page needs: resource, period codes, font and footnotes. CodePage covers
// only the first grid of the page, while CodeDescripteur covers the whole printed range. A page
// without grids gets the code of an empty set.
TPagePubliee TImprimableEmploi::PagePubliee(Integer page) {
  const TOptionsImprimableEmploi& o = OptionsEmploi();
  const TRessourcesGrilles& source = SourceEmploi();
  TPagePubliee p;
  p.Ressource = source.RessourceDeLaPage(page);
  if (p.Ressource != 0) {
    // Genre and identifier are read from the current resource record, so they must be copied
    // before the guard ends. With resource 0, or one that cannot be read, both fields keep their
    // initial values.
    TGardePosition garde(UniteRessources);
    if (LireRessourceCours(p.Ressource)) {
      p.Genre = ::Ressources()->Genre;
      p.Identifiant = ::Ressources()->Identifiant;
    }
  }
  const std::vector<Integer> grilles = source.GrillesDeLaPage(page);
  // Grid numbers start at 1 and the entries at 0, hence the - 1.
  const TEntreeGrille* premiere =
      grilles.empty() ? nullptr : &source.Entrees()[std::size_t(grilles.front() - 1)];
  if (o.GrilleAImprimer == GrilleMois) {
    p.Type = 'M';
    TypeEnsembleMois mois;
    if (premiere) mois.Inclure(premiere->Valeur);
    p.CodePage = CodeMois(mois);
    p.CodeDescripteur = CodeMois(EnsembleMois(o.MoisAImprimer));
  } else {
    p.Type = 'S';
    p.CodePage = CodeSemaines(premiere ? premiere->Domaine : TypeDomaineHebdomadaire{});
    p.CodeDescripteur = CodeSemaines(PeriodeImpression(o));
  }
  p.PoliceNom = Options()->Police.Nom;
  p.PoliceTaille = Options()->Police.TailleSouhaitee;
  TypePublicationRenvois renvois;
  RenvoisPublication(std::vector<Cardinal>(grilles.begin(), grilles.end()), renvois);
  for (const TypePublicationRenvois::Entree& e : renvois.Entrees) p.Renvois.push_back({e.Titre, e.Renvois});
  return p;
}

// Hands the published weeks to ModifierDomaineModifie for the page's resource. When the options
// give no weeks, they are built as the union of the weeks of the months to print. The resource
// must be made current first, as the call does not name it.
void TImprimableEmploi::RessourcePubliee(const TPagePubliee& page) {
  const TOptionsImprimableEmploi& o = OptionsEmploi();
  TypeDomaineHebdomadaire semaines = PeriodeImpression(o);
  if (semaines.EstVide())
    for (Integer m = 1; m <= 13; ++m)
      if (o.MoisAImprimer.test(std::size_t(m))) semaines += SemainesDuMois(m);
  TGardePosition garde(UniteRessources);
  if (page.Ressource != 0 && LireRessourceCours(page.Ressource)) ModifierDomaineModifie(semaines, false);
}

// --- Report accessors --------------------------------------------------------------------

TOptionsImprimable& OptionsPremierImprimable(const TRapport& rapport) {
  TImprimable* i = rapport.Imprimable(0);
  if (!i || !i->Options()) throw EInvalidCast("Transtypage incorrect");
  return *i->Options();
}
// Like the accessors below, looks only at printable 0 and returns a reference to the report's own
// object, so changes made through it affect the report itself.
TImprimableGrilleZV& ImprimableGrilleZVDuRapport(const TRapport& rapport) {
  return ConvertirPartieRapport<TImprimableGrilleZV>(rapport.Imprimable(0));
}
TImprimableEmploi& ImprimableEmploiDuRapport(const TRapport& rapport) {
  return ConvertirPartieRapport<TImprimableEmploi>(rapport.Imprimable(0));
}
TOptionsImprimableEmploi& OptionsEmploiDuRapport(const TRapport& rapport) {
  return ConvertirPartieRapport<TOptionsImprimableEmploi>(ImprimableEmploiDuRapport(rapport).Options());
}
TOptionsImprimableGrille& OptionsGrilleDuRapport(const TRapport& rapport) {
  TImprimableGrille& grille = ConvertirPartieRapport<TImprimableGrille>(rapport.Imprimable(0));
  return ConvertirPartieRapport<TOptionsImprimableGrille>(grille.Options());
}
TRenduGrille& RenduGrilleDuRapport(const TRapport& rapport) { return OptionsGrilleDuRapport(rapport).RenduGrille; }
TOptionsImprimableGrilleZV& OptionsGrilleZVDuRapport(const TRapport& rapport) {
  return ConvertirPartieRapport<TOptionsImprimableGrilleZV>(ImprimableGrilleZVDuRapport(rapport).Options());
}
// Goes through ImprimableEmploiDuRapport, so the first printable has to be a TImprimableEmploi;
// another kind of grid is not enough even if it has a source.
TRessourcesGrilles& RessourcesGrillesDuRapport(const TRapport& rapport) {
  return ConvertirPartieRapport<TRessourcesGrilles>(&ImprimableEmploiDuRapport(rapport).Source());
}
