/*
 * Turns sizes, places and week sets into the lines, rectangles, titles and numbers of the grid.
 * The functions share no state: what one works out reaches the next through arguments. The strip
 * functions fit together that way: EpaisseurBande gives the thickness BandeDe takes,
 * DisposerBoutons lays the cells out, and EstCaseFleche, CoursDeCase, CaseDePoint and
 * DefilerBoutons read that layout. A width, line height or place count of zero or less is caught
 * before it becomes a divisor.
 */
#include "viewmodel/grid/GeometrieZoom.h"

#include <algorithm>
#include <limits>

#include "data/resources/SupJours.h"
#include "platform/SysUtils.h"
#include "platform/WinTypes.h"

namespace geometrie_zoom {

// --- marks on the cells ---

std::vector<TTrait> TraitsDemiPension(Integer place, const TRect& r, Byte orientation, bool cellule3D,
                                      Integer placesParJour, Integer debut, Integer fin) {
  std::vector<TTrait> traits;
  if (placesParJour <= 0) return traits;
  const Integer j = place % placesParJour;
  // `fin` is the first place after the window. With 10 places a day, debut 4 and fin 6, week place
  // 24 (j = 4) gets the start mark and place 25 (j = 5) the end mark; a window one place long puts
  // both on the same cell.
  const bool commence = j == debut, finit = fin == j + 1;
  if (!commence && !finit) return traits;
  const Integer largeur = orientation == 2 ? 2 : 1;
  if (commence) {
    if (orientation == 2)
      traits.push_back({{r.Left - 1, r.Top + 1}, {r.Right - 1, r.Top + 1}, clLime, largeur});
    else {
      const Integer c = cellule3D ? 1 : 0;
      traits.push_back({{r.Left + c, r.Top}, {r.Left + c, r.Bottom}, clLime, largeur});
    }
  }
  if (finit) {
    if (orientation == 2)
      traits.push_back({{r.Left - 1, r.Bottom - 2}, {r.Right - 1, r.Bottom - 2}, clLime, largeur});
    else
      traits.push_back({{r.Right - 2, r.Top}, {r.Right - 2, r.Bottom}, clLime, largeur});
  }
  return traits;
}

std::vector<TTrait> TraitsMidi(Integer place, const TRect& r, Byte orientation, Integer placesParJour, Integer midi) {
  std::vector<TTrait> traits;
  // Without the two noon tests, noon at 0 would mark the first cell of each day and noon at
  // placesParJour the last one, where no half-day boundary lies.
  if (placesParJour <= 0 || midi == 0 || midi == placesParJour) return traits;
  const Integer j = place % placesParJour;
  if (midi == j + 1) {
    if (orientation == 2)
      traits.push_back({{r.Left, r.Bottom - 2}, {r.Right, r.Bottom - 2}, clFuchsia, 1});
    else
      traits.push_back({{r.Right - 2, r.Top}, {r.Right - 2, r.Bottom}, clFuchsia, 1});
  }
  if (j == midi) {
    if (orientation == 2)
      traits.push_back({{r.Left, r.Top}, {r.Right, r.Top}, clFuchsia, 1});
    else
      traits.push_back({{r.Left, r.Top}, {r.Left, r.Bottom}, clFuchsia, 1});
  }
  return traits;
}

// --- titles ---

std::vector<std::string> TitresColonnesJours(Byte joursOuvres, const TypeDomaineHebdomadaire& semaines,
                                             TDateTime premiereDate, bool cadreZoom) {
  std::vector<std::string> titres;
  const bool uneSemaine = TMethodesDomaine::NombreSemaines(semaines) == 1;
  const Integer semaine = TMethodesDomaine::PremiereSemaine(semaines);
  for (Integer jour = 1; jour <= 7; ++jour) {
    // Bit 0 is not read: 0x3E (bits 1 to 5) gives five titles, Monday to Friday. Days off are
    // skipped, so a title's index is a rank among the working days, not a day number.
    if (!((joursOuvres >> jour) & 1)) continue;
    std::string titre = NomDuJour(jour, false, false, false);
    if (uneSemaine) {
      const TDateTime date = DateDuJourDeSemaineNumero(jour, semaine, premiereDate);
      titre = cadreZoom ? titre + " " + FormatDateTime("dd mmm", date) : FormatDateTime("dd/mm", date);
    }
    titres.push_back(std::move(titre));
  }
  return titres;
}

std::vector<TTitreHoraire> TitresLignesHoraires(Integer lignes,
                                                const std::function<TLibelleTitre(Byte fin, Integer place)>& libelle) {
  std::vector<TTitreHoraire> titres;
  for (Integer i = 0; i <= lignes; ++i) {
    const Byte fin = i < lignes ? 0 : 1;
    // The extra turn i == lignes reads the end label of the last place: 3 rows ask for the starts
    // of 0, 1, 2, then the end of 2. With no rows the place is -1, so the label function is not
    // called and one empty title comes out.
    const Integer place = i < lignes ? i : i - 1;
    TTitreHoraire t;
    if (place >= 0) {
      const TLibelleTitre l = libelle(fin, place);
      if (l.Visible) t = {l.Texte, true, fin, place};
    }
    titres.push_back(std::move(t));
  }
  return titres;
}

// --- public holidays ---

std::vector<TRect> BlocsFerieJour(const TRect& jour, Byte orientation, Integer w) {
  std::vector<TRect> blocs;
  if (w <= 0) return blocs;
  const Integer longueur = orientation == 2 ? jour.Height() : jour.Width();
  if (longueur <= 0) return blocs;
  Integer n = longueur / (2 * w);
  // With w = 15, a length of 100 gives 3 blocks (remainder 10), and 110 gives 4 (remainder 20).
  // That last block ends at 120: blocks are not clipped to the day.
  if (longueur % (2 * w) > w) ++n;
  for (Integer i = 0; i < n; ++i) {
    const Integer d = i * 2 * w;
    if (orientation == 2)
      blocs.push_back({jour.Left, jour.Top + d, jour.Left + w, jour.Top + d + 2 * w});
    else
      blocs.push_back({jour.Left + d, jour.Top, jour.Left + d + 2 * w, jour.Bottom});
  }
  return blocs;
}

TPoint OrigineTexteFerie(const TRect& bloc, Integer w) {
  // A block 30 high with w = 20 starts the text 5 above its bottom. The floor of 0 keeps the
  // origin from dropping below a block shorter than the text.
  return {bloc.Left, bloc.Bottom - std::max<Integer>(0, (bloc.Height() - w) / 2)};
}

TTreillisFeries TreillisFeriesPlanning(const TRect& zone, Integer w) {
  TTreillisFeries t;
  if (w <= 0) return t;
  const Integer largeur = 2 * w, hauteur = w * 3 / 2;
  if (hauteur <= 0) return t;
  // For a zone of 95 by 50 and w = 10, blocks are 20 by 15: 5 columns (remainder 15) and 3 rows
  // (remainder 5). Shifted rows keep the same column count, so their last block ends at 110, past
  // the zone's right edge.
  t.Colonnes = zone.Width() / largeur + (zone.Width() % largeur > w ? 1 : 0);
  t.Lignes = zone.Height() / hauteur + (zone.Height() % hauteur > w ? 1 : 0);
  for (Integer l = 0; l < t.Lignes; ++l) {
    const Integer decalage = l % 2 == 1 ? w : 0;
    for (Integer c = 0; c < t.Colonnes; ++c) {
      const Integer x = zone.Left + c * largeur + decalage, y = zone.Top + l * hauteur;
      t.Blocs.push_back({x, y, x + largeur, y + hauteur});
    }
  }
  return t;
}

// --- blocks of courses ---

TPlaceDuree EtendueBloc(const std::vector<TPlaceDuree>& cours, Cardinal placesSemaine) {
  if (cours.empty()) return {};
  TPlaceDuree e = cours.front();
  if (cours.size() < 2) return e;
  Cardinal fin = e.Place + e.Duree;
  for (std::size_t i = 1; i < cours.size(); ++i) {
    const TPlaceDuree& c = cours[i];
    if (c.Place < e.Place) e.Place = c.Place;
    const Cardinal finCours = c.Place + c.Duree;
    // The second test lets a later, smaller end replace one at or past the week. With 50 places,
    // (60, 2) then (10, 2) gives place 10, duration 2; the ordinary case (10, 2), (8, 3), (11, 4)
    // gives place 8, duration 7.
    if (finCours > fin || fin >= placesSemaine) fin = finCours;
  }
  e.Duree = fin - e.Place;
  return e;
}

Integer EpaisseurBande(bool tempsVertical, Integer largeurColonne, Integer hauteurLigne, Cardinal duree) {
  const Integer d = Integer(duree);
  // Taking the smaller share keeps the strip narrow on short blocks. A column 120 wide with rows
  // 20 high gives min(18, 10) = 10 for a duration of 2; for a duration of 1 the share is 5, raised
  // to 8.
  const Integer e = tempsVertical ? std::min(MulDiv(largeurColonne, 15, 100), MulDiv(d * 25, hauteurLigne, 100))
                                  : std::min(MulDiv(d * 25, largeurColonne, 100), MulDiv(hauteurLigne, 15, 100));
  return std::max<Integer>(e, 8);
}

TRect BandeDe(const TRect& r, bool tempsVertical, Integer epaisseur) {
  TRect b = r;
  if (tempsVertical)
    b.Right = b.Left + epaisseur;
  else
    b.Bottom = b.Top + epaisseur;
  return b;
}

TDispositionBoutons DisposerBoutons(const TRect& bande, bool tempsVertical, Integer nombreCours, Integer premier) {
  TDispositionBoutons d;
  // Right or Bottom equals the thickness only when the strip starts at coordinate 0, so the strip
  // has to be given relative to its own corner.
  const Integer cote = tempsVertical ? bande.Right : bande.Bottom;
  d.NombreCases = cote <= 0 ? std::numeric_limits<Integer>::max() : (tempsVertical ? bande.Bottom : bande.Right) / cote;
  d.AvecFleches = d.NombreCases < nombreCours;
  d.Premier = std::max<Integer>(1, premier);
  if (!d.AvecFleches)
    d.Premier = 1;
  else if (d.Premier + (d.NombreCases - 2) - 1 > nombreCours)
    d.Premier = std::max<Integer>(1, nombreCours - (d.NombreCases - 2) + 1);
  return d;
}

TRect CaseBande(const TRect& bande, bool tempsVertical, Integer c) {
  const Integer cote = tempsVertical ? bande.Right : bande.Bottom;
  if (tempsVertical) return {bande.Left, bande.Top + (c - 1) * cote, bande.Right, bande.Top + c * cote};
  return {bande.Left + (c - 1) * cote, bande.Top, bande.Left + c * cote, bande.Bottom};
}

// With arrows and Premier 6, cell 2 shows course 6. Cell 1 would answer 5 although it is an arrow,
// so EstCaseFleche has to be asked first.
Integer CoursDeCase(const TDispositionBoutons& d, Integer c) { return c + d.Premier - 1 - (d.AvecFleches ? 1 : 0); }

bool EstCaseFleche(const TDispositionBoutons& d, Integer c) {
  return d.AvecFleches && (c == 1 || c == d.NombreCases);
}

Integer CaseDePoint(const TRect& bande, bool tempsVertical, const TDispositionBoutons& d, Integer nombreCours,
                    TPoint p) {
  // Bounding by the course count leaves the empty cells after the last course unanswered, and
  // keeps the loop finite when NombreCases is the largest integer.
  const Integer n = std::min(nombreCours, d.NombreCases);
  for (Integer c = 1; c <= n; ++c) {
    const TRect r = CaseBande(bande, tempsVertical, c);
    if (p.X >= r.Left && p.X < r.Right && p.Y >= r.Top && p.Y < r.Bottom) return c;
  }
  return 0;
}

Integer DefilerBoutons(const TDispositionBoutons& d, Integer nombreCours, bool avant) {
  // The last course shown is Premier + NombreCases - 3. With 5 cells and 8 courses, Premier 5
  // shows up to 7 and moves to 6; Premier 6 already shows 8 and stays. The layout itself is not
  // changed.
  if (avant) return nombreCours < d.NombreCases + d.Premier - 2 ? d.Premier : d.Premier + 1;
  return d.Premier < 2 ? d.Premier : d.Premier - 1;
}

// --- texts of a drawn course ---

Integer HauteurPoliceBloc(Integer hauteurLigne, Integer placesParHeure) {
  // One and two places per hour share k = 2. A row height of 20 with p = 1 gives (5 - 40) / 3 =
  // -11; the negative sign is the GDI way to ask for a character height, and makes the line height
  // 1 + 11 = 12.
  const Integer k = placesParHeure <= 1 ? 2 * placesParHeure : placesParHeure;
  return (5 - k * hauteurLigne) / 3;
}

Integer TaillePoliceBloc(Integer taille) { return std::clamp<Integer>(taille, 7, 8); }

TMargesCours MargesCours(Integer f, bool surligne) {
  const Integer s = surligne ? 1 : 0;
  // With f = 4 the result is {2, 2} plain and {3, 10} highlighted: the inset grows by one and the
  // margin by f plus the new inset.
  const Integer i = f / 2 + s;
  return {i, s * (f + i) + i};
}

TLignesCours LignesCours(Integer hauteur, Integer ligne, Integer lignesRenseignees, bool classesSurUneLigne,
                         Integer marge) {
  TLignesCours l;
  Integer n = ligne > 0 ? hauteur / ligne : 0;
  // The comparison is strict: with 2 filled lines, room for 4 grants a third line, while room for
  // 3 still draws 2.
  if (classesSurUneLigne && lignesRenseignees + 1 < n) {
    l.LigneSupplementaire = true;
    n = lignesRenseignees + 1;
  } else
    n = std::min(n, lignesRenseignees);
  l.Nombre = std::max<Integer>(0, n);
  // The lines are centred in the height left over: 3 lines of 12 in 50 start at 7 + marge. When
  // they fill the height exactly, only the margin remains.
  l.Decalage = l.Nombre * ligne < hauteur ? (hauteur - l.Nombre * ligne) / 2 + marge : marge;
  return l;
}

// A width of 24 is the smallest that passes.
bool LigneDessinable(const TRect& ligne) { return ligne.Width() + 1 > 24; }

// --- occurrence numbers ---

Integer NumeroOrdreSeance(const TSeanceFamille& cours, bool regroupe, const TypeDomaineHebdomadaire& semaines,
                          const std::vector<TSeanceFamille>& famille) {
  if (cours.Etat != 1 && cours.Etat != 2 && cours.Etat != 5) return 0;
  const TypeDomaineHebdomadaire communes = cours.Semaines * semaines;
  if (TMethodesDomaine::NombreSemaines(communes) != 1) return 0;
  const Integer w = TMethodesDomaine::PremiereSemaine(communes);
  // The test reads all the course's placed weeks, not just those shared with `semaines`: a simple
  // course running for several weeks is still numbered when one of them is displayed.
  if (cours.Genre != 1 && !regroupe && TMethodesDomaine::NombreSemaines(cours.Semaines) == 1) return 0;
  const TypeDomaineHebdomadaire avant = TypeDomaineHebdomadaire::Intervalle(1, w - 1);
  Integer n = 0;
  for (const TSeanceFamille& f : famille) {
    if (f.Genre == 0 || (f.Etat != 1 && f.Etat != 2 && f.Etat != 5)) continue;
    n += TMethodesDomaine::NombreSemaines(f.Semaines * avant);
    // `<=` makes the course count itself. For w = 3 and place 10, a sibling in weeks 1 and 3 at
    // place 4 adds 2, the course adds 1 and a sibling in week 3 at place 20 adds none: number 3.
    if (f.Semaines.Contient(w) && f.Place <= cours.Place) ++n;
  }
  return n;
}

}  // namespace geometrie_zoom
