/*
 * Cuts the planning's lines into grids and fills each grid with the courses of its lines.
 * Initialiser walks the courses of the resources line by line, and AjouterCoursDeLigne filters,
 * cuts and keys the current one before handing it to AjouterCours. The line number, from 1, is the
 * link between the parts: ColonnesUtiles lists it, each course carries it as its column, and
 * RessourceCours turns it back into the line's first resource, on which RenduCours bases its
 * choice. The walk relies on the current records of the course and resource tables, so code that
 * moves them must read them back.
 */
#include "print/modele/ContenuPlanning.h"

#include <algorithm>

#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupRessource.h"
#include "print/modele/DefinitionsProgramme.h"
#include "print/options/OptionsImpressionCommun.h"

namespace {

// Kept at 1 or more, since it serves as the day length when a course is cut and as the multiplier
// of chained days.
Integer PlacesDuJour() { return std::max<Integer>(PlacesParJour(), 1); }

// A resource's position in the resources table's sorted order.
Cardinal PositionTriee(Cardinal ressource) {
  // Without a resources table the rank is 0 for all, so only the week key still orders the
  // courses.
  return ::Ressources() ? XiPositionDeFiche(::Ressources(), ressource, IndexRessources::GenrePartitionNom) : 0;
}

}  // namespace

// With three lines a grid and early breaks, a class, its three parts and a teacher give 3, 1, 1:
// the third part continues the block alone, then the teacher stands alone. Without early breaks
// the same five lines give 3, 2. Parts must directly follow their class, as a block ends at the
// first line that is not one of its parts.
std::vector<Integer> DecouperLignesEnGrilles(const std::vector<TLigneDecoupe>& lignes, Integer parGrille,
                                             bool sautAnticipe) {
  std::vector<Integer> grilles;
  const Integer total = Integer(lignes.size());
  const Integer parGrilleUtile = std::max<Integer>(parGrille, 1);
  bool blocEnCours = false;
  Cardinal classe = 0;
  auto partieDeLaClasse = [&](Integer i) {
    return i < total && lignes[std::size_t(i)].ClasseDeLaPartie != 0 && lignes[std::size_t(i)].ClasseDeLaPartie == classe;
  };
  for (Integer i = 0; i < total;) {
    Integer n = std::min(parGrilleUtile, total - i);
    if (sautAnticipe) {
      Integer k = 1;
      const TLigneDecoupe& l = lignes[std::size_t(i)];
      if (l.Classe || blocEnCours) {
        // A continued block starts on a part, so the class number is kept from the earlier grid
        // rather than taken from this line.
        if (!blocEnCours) classe = l.Ressource;
        while (k < n && partieDeLaClasse(i + k)) ++k;
        // The line just after this grid tells whether the next grid continues the block; past the
        // last line the test is false.
        blocEnCours = partieDeLaClasse(i + k);
      }
      n = std::min(k, n);
    }
    grilles.push_back(n);
    i += n;
  }
  return grilles;
}

void TCoordsUtilesPlanning::ColonnesUtiles(const TOptionsImprimableGrille& options, std::vector<Integer>& colonnes) {
  colonnes.clear();
  const auto* o = dynamic_cast<const TOptionsImprimablePlanning*>(&options);
  if (!o || o->GrilleAImprimer > PlanningGrillesParPage) return;
  // A grid holds at least one line whatever the stored count.
  const Integer n = std::min<Integer>(std::max<Integer>(o->NbLignesParGrille, 1), Integer(NombreLignesGrille));
  for (Integer l = 1; l <= n; ++l) colonnes.push_back(l);
}

// The coordinates get the weeks only when days are chained, as an empty domain means positions
// without a day; the course side keeps the real weeks in both cases.
TCoursDansGrillePlanning::TCoursDansGrillePlanning(const TLignesPlanning& lignes, bool joursEnchaines,
                                                   const TypeDomaineHebdomadaire& domaine)
    : TCoursDansGrilleZV(std::make_unique<TCoordsUtilesPlanning>(joursEnchaines ? domaine : TypeDomaineHebdomadaire{}),
                         domaine),
      lignes_(lignes) {
  // The cast holds because the coordinates were created just above as this very type. Until the
  // count is set it is 0 and ColonnesUtiles would give no column.
  static_cast<TCoordsUtilesPlanning&>(Coords()).NombreLignesGrille = Cardinal(lignes_.size());
}

// Returns 0 for a column outside the lines or a line without resources, so callers must accept 0
// as no resource.
Cardinal TCoursDansGrillePlanning::RessourceCours() {
  const Integer ligne = ColonneCours();
  if (ligne < 1 || ligne > Integer(lignes_.size()) || lignes_[std::size_t(ligne - 1)].empty()) return 0;
  return lignes_[std::size_t(ligne - 1)].front();
}

const TRenduCoursZV& TCoursDansGrillePlanning::RenduCours(const TOptionsImprimableGrilleZV& options) {
  const auto* o = dynamic_cast<const TOptionsImprimablePlanning*>(&options);
  if (!o) return options.RenduCoursZV();
  Integer index = 0;
  {
    // Reading the genre changes the current resource, so the guard is confined to this block. A
    // resource that cannot be read leaves index 0.
    TGardePosition garde(UniteRessources);
    if (LireRessourceCours(RessourceCours())) {
      const Byte genre = ::Ressources()->Genre;
      if (genre == GenreClasse || genre == GenrePartieTD || genre == GenrePartieOption) index = 1;
      else if (genre == GenreSalle) index = 2;
    }
  }
  const TRenduCoursZV* r = o->RenduCoursDeGenre(index);
  return r ? *r : options.RenduCoursZV();
}

void TCoursDansGrillePlanning::Initialiser(const TOptionsImprimableGrille& options, bool arretPremier) {
  arretPremier_ = arretPremier;
  const auto* o = dynamic_cast<const TOptionsImprimablePlanning*>(&options);
  if (!o || o->GrilleAImprimer > PlanningGrillesParPage) return;
  TGardeRessourceCours gardeRessource;
  TGardeCours gardeCours;
  for (std::size_t i = 0; i < lignes_.size(); ++i)
    for (Cardinal r : lignes_[i]) {
      if (!LireRessourceCours(r)) continue;
      // The callback's true ends the walk, and the return below then leaves both loops. A course
      // that is filtered out returns false, so the search for a first course goes on, into later
      // lines if needed.
      const bool arret = ParcourirCoursDeRessource([&] { return AjouterCoursDeLigne(*o, Integer(i) + 1); }, false,
                                                   false, false, domaine_);
      if (arret) return;
    }
}

bool TCoursDansGrillePlanning::AjouterCoursDeLigne(const TOptionsImprimablePlanning& o, Integer ligne) {
  const TypeCours& c = *TableCours();
  if (!EtatPlace(c.Etat) || TypeMatiere(c.Matiere)) return false;
  if ((domaine_ * c.Semaines).EstVide()) return false;
  // Both numbers are noted before the relation weeks are computed, then used to read the two
  // records again: c refers to the table's current course and is still needed below.
  const Cardinal ressource = XiNumeroCourant(Ressources());
  const Cardinal numero = CoursCourant();
  TypeDomaineHebdomadaire liees;
  SemainesRelationRessource(ressource, numero, true, liees, true, true);
  LireCours(numero);
  LireRessourceCours(ressource);
  // A course may run in the grid's weeks while this resource takes part only in others; it is then
  // left out of the line.
  if ((domaine_ * liees).EstVide()) return false;
  TCoursGrille k;
  k.Cours = numero;
  // Block optimisation (a shared print option) places the courses by
  // themselves, without the week and resource order.
  const TOptionsImpressionCommun* communes = OptionsCommunesProgramme();
  if (!(communes && communes->OptimiserBloc)) {
    const TypeDomaineHebdomadaire premiere = domaine_ * c.Semaines;
    // The key is the first week common to the grid and the course: grid weeks 5 to 8 and course
    // weeks 3 and 7 give 7. The test at the top ensures that there is one.
    for (Integer s = kPremiereSemaine; s <= kDernierePosition; ++s)
      if (premiere.Contient(s)) {
        k.CleA = Cardinal(s);
        break;
      }
    k.CleB = PositionTriee(ressource);
  }
  const Integer parJour = PlacesDuJour();
  Integer jour = 0, creneau = 0, duree = Integer(c.Duree);
  // Day, slot and length come out of the cut, so the duration and start must be stored after it.
  if (!CouperAuxHeuresImprimees(o.RenduGrille, Integer(c.Place), parJour, jour, creneau, duree)) return false;
  k.Duree = Cardinal(duree);
  k.Debut = Cardinal(creneau);
  if (o.EstUneLigneParSemaine()) {
    const TParametresBase* b = ParametresBase();
    // The planning's days are tested by day of the week, so the working-day rank is converted
    // first; without a base, rank 0 counts as day 1.
    if (!JourDansPlanning(o.JoursPlanning, b ? b->JourOuvreDeRang(jour) : jour + 1)) return false;
    // With 10 slots a day, slot 3 of day rank 2 becomes position 23; unchained it stays 3.
    k.Debut = Cardinal(creneau + jour * parJour);
  }
  k.Colonne = ligne;
  AjouterCours(k);
  // Reached only once a course has been added, so a first-course search stops on a real result.
  return arretPremier_;
}
