/*
 * Builds the lists of resources a print works on, and the labels that go with them. For resources,
 * a content choice becomes a table of relation positions; each position is then read back as a
 * relation whose second resource heads a grid, and the filter bits widen that resource to the
 * groups, classes and parts linked to it. The walks hand over their result through the current
 * record of shared tables, so position guards surround the code that moves it. A walk's callback
 * answers false to go on and true to stop.
 */
#include "print/modele/RessourcesAImprimer.h"

#include <algorithm>

#include "containers/TableIndices.h"
#include "data/courses/SupParco.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Calendrier.h"
#include "framework/Traduction.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"

TServicesRessourcesAImprimer ServicesRessourcesAImprimer;

namespace {

// Positions have a meaning in this index only. The same constant serves to turn a relation into a
// position and, in ListerRessourcesParGrille, a position back into a relation, so both must keep
// using it.
constexpr Integer IndexAffichage = IndexRelationsRessources::Cles;

// Position 0 means that the relation is not in the index, and it is dropped. The others are
// inserted in sorted order, so the table follows the index and not the order of the calls.
void AjouterPositionRelation(Cardinal relation, TTableauIndices& table) {
  const Cardinal position = XiPositionDeFiche(RelationsRessources(), relation, IndexAffichage);
  if (position != 0) table.AjouterTrie(position);
}

// The resources linked to one resource, in walk order (the resource
// current during the walks).
void Liees(Cardinal numero, Word filtre, std::vector<Cardinal>& sortie, Integer profondeur) {
  // The read also makes this resource the current one, which the walks below start from.
  if (numero == 0 || !XiLire(Ressources(), numero)) return;
  // Copied now, because the walks move the current record.
  const Byte genre = Ressources()->Genre;
  auto ajouter = [&sortie] {
    sortie.push_back(XiNumeroCourant(Ressources()));
    return false;
  };
  switch (genre) {
    case GenreGroupe: {
      sortie.push_back(numero);
      // Only the group first asked for is opened. A group found among its members is listed at
      // depth 1 but not expanded, which also keeps the recursion from running on if groups
      // contained each other.
      if (!(filtre & FiltreMembresGroupe) || profondeur > 0) break;
      // The members are gathered before any is expanded: the recursive call reads other resources
      // and would move the record the walk stands on.
      std::vector<Cardinal> membres;
      PourChaqueMembreDuGroupe(numero, [&membres] {
        membres.push_back(XiNumeroCourant(Ressources()));
        return false;
      });
      for (Cardinal m : membres) Liees(m, filtre, sortie, profondeur + 1);
      break;
    }
    case GenreClasse:
      // A class is the one kind listed under a condition; the other kinds always list themselves.
      // With only the FiltrePartiesTD bit set, a class gives its TD parts without itself.
      if (filtre & FiltreRessource) sortie.push_back(numero);
      if (filtre & FiltrePartiesTD) PourChaqueRessourceFilleDeGenre(GenrePartieTD, 0, ajouter);
      if (filtre & FiltrePartiesOption) PourChaqueRessourceFilleDeGenre(GenrePartieOption, 0, ajouter);
      break;
    case GenrePartieTD:
    case GenrePartieOption: {
      sortie.push_back(numero);
      const bool td = genre == GenrePartieTD;
      if (filtre & (td ? FiltreClassesDuTD : FiltreClassesDeLOption)) PourChaqueRessourceMere(GenreClasse, ajouter);
      if (filtre & (td ? FiltreRessourcesDuTD : FiltreRessourcesDeLOption)) {
        PourChaqueRessourceFille(true, [&sortie, numero] {
          const Cardinal r = XiNumeroCourant(Ressources());
          // The part was already pushed above, so it is kept out of its own linked resources.
          if (r != numero) sortie.push_back(r);
          return false;
        });
      }
      break;
    }
    default:
      sortie.push_back(numero);
  }
  // Makes the starting resource current again after the walks. AjouterRessourcesLiees guards the
  // relations only, so it counts on this line to find its resource back.
  XiLire(Ressources(), numero);
}

// Keeps the first occurrence of each number and therefore the order, which a sort would lose: 5,
// 8, 5, 2 becomes 5, 8, 2.
void SansDoublons(std::vector<Cardinal>& table) {
  std::vector<Cardinal> resultat;
  for (Cardinal r : table) {
    if (std::find(resultat.begin(), resultat.end(), r) == resultat.end()) resultat.push_back(r);
  }
  table = std::move(resultat);
}

}  // namespace

void AjouterRessourceCourante(Byte genre, Cardinal numero, TTableauIndices& table) {
  if (!RelationsRessources()) return;
  TGardePosition garde(UniteRelationsRessources);
  // The key looked for is the relation of the resource with itself, both kinds and both numbers
  // being equal. When there is none, the table is left as it was.
  const bool trouvee = UniteRelationsRessources.Chercher(IndexRelationsRessources::Ressource1Ressource2, [&] {
    TFicheRelationRessource& r = *RelationsRessources();
    r.Genre1 = r.Genre2 = genre;
    r.Ressource1 = r.Ressource2 = numero;
  });
  if (trouvee) AjouterPositionRelation(XiNumeroCourant(RelationsRessources()), table);
}

// The numbers added are pupil records for list type 5 and relation positions for the other types;
// only the latter suit ListerRessourcesParGrille. The current display is settled first and ignores
// the choice.
void ListerRessourcesAImprimer(Integer choix, Byte typeListe, TTableauIndices& table) {
  if (!RelationsRessources() || !Ressources()) return;
  TGardePosition gardeRelations(UniteRelationsRessources);
  TGardePosition gardeRessources(UniteRessources);
  if (typeListe == TypeListeAffichageCourant) {
    // A hook that is not set, or one that answers no value, falls through to the current resource.
    // An empty list is still an answer: it adds nothing and ends there.
    if (const auto& planning = ServicesRessourcesAImprimer.RelationsPlanningGeneral) {
      if (const std::optional<std::vector<Cardinal>> relations = planning()) {
        for (Cardinal r : *relations) AjouterPositionRelation(r, table);
        return;
      }
    }
    const Cardinal courante = XiNumeroCourant(Ressources());
    if (courante != 0) AjouterRessourceCourante(Ressources()->Genre, courante, table);
    return;
  }
  if (typeListe == 5) {
    if (!Eleves()) return;
    TGardePosition gardeEleves(UniteEleves);
    if (choix == ChoixSelection || choix == ChoixSelectionMarquee) {
      TypeTableIndices selection;
      TableIndInitialiser(selection);
      LireSelectionEleves(selection);
      // Both selection choices come here, and a selected number is kept only if the pupil still
      // exists.
      for (Cardinal i = 0; i < selection.NombreElements; ++i)
        if (ExisteEleve(selection.Elements[i])) table.AjouterTrie(selection.Elements[i]);
      // The selection is released by hand, so a return added above this line would have to release
      // it too.
      TableIndLiberer(selection);
      return;
    }
    PourChaqueEleve(0, [&] {
      const TFicheEleve& e = *Eleves();
      // Pupils that are not visible are left out for every choice that reaches this walk; the
      // extraction also asks for the mark. A visible, unmarked pupil is thus listed for the whole
      // content but not for the extraction.
      if (e.Visible != 0 && (choix != ChoixExtraction || e.Marque != 0)) table.AjouterTrie(XiNumeroCourant(Eleves()));
      return false;
    });
    return;
  }
  const Byte genre = GenreDuTypeListe(typeListe);
  if (choix == ChoixSelection || choix == ChoixSelectionMarquee) {
    // The lines selected in the list, those the screen's choice counts; the
    // marked choice keeps those of the extraction.
    TypeTableIndices selection;
    TableIndInitialiser(selection);
    ServicesAffichage.SelectionDeListe(typeListe, selection);
    for (Cardinal i = 0; i < selection.NombreElements; ++i) {
      // The relation is read into a local record; one that cannot be copied, or whose first kind
      // is not the list's, is dropped.
      TFicheRelationRessource r{};
      if (XiCopierFiche(RelationsRessources(), selection.Elements[i], &r) && r.Genre1 == genre &&
          (choix != ChoixSelectionMarquee || r.Extraction != 0))
        AjouterPositionRelation(selection.Elements[i], table);
    }
    TableIndLiberer(selection);
    return;
  }
  const bool composition = choix == ChoixToutComposition;
  const Integer mode = choix == ChoixExtraction ? 2 : 0;
  std::vector<Cardinal> relations;
  ParcourirRelationsRessourcesDeGenre(mode, genre, composition, [&relations] {
    relations.push_back(XiNumeroCourant(RelationsRessources()));
    return false;
  });
  for (Cardinal r : relations) AjouterPositionRelation(r, table);
}

// Starts from the current resource, which the caller must have read; with none current, the table
// is unchanged. The linked resources go after those already in the table, and duplicates are then
// removed over the whole of it.
void AjouterRessourcesLiees(std::vector<Cardinal>& table, Word filtre) {
  if (!Ressources()) return;
  const Cardinal courante = XiNumeroCourant(Ressources());
  if (courante == 0) return;
  std::vector<Cardinal> liees;
  {
    TGardePosition garde(UniteRelationsRessources);
    Liees(courante, filtre, liees, 0);
  }
  table.insert(table.end(), liees.begin(), liees.end());
  SansDoublons(table);
}

// The items follow the order of the positions. A position whose relation or resource cannot be
// read is skipped without leaving a gap, so an item's index does not give its position; the item
// carries it instead.
void ListerRessourcesParGrille(const TTableauIndices& positions, Word filtre, TypeRessourcesParGrille& grilles) {
  grilles.clear();
  if (!RelationsRessources() || !Ressources()) return;
  TGardePosition gardeRelations(UniteRelationsRessources);
  TGardePosition gardeRessources(UniteRessources);
  std::vector<Cardinal> cles;  // the heading resource of each item, when lines are merged
  for (Integer i = 1; i <= positions.NombreElements(); ++i) {
    const Integer position = Integer(positions.Element(i));
    const Cardinal relation = XiFicheALaPosition(RelationsRessources(), Cardinal(position), IndexAffichage);
    if (relation == 0 || !XiLire(RelationsRessources(), relation)) continue;
    const Cardinal cle = RelationsRessources()->Ressource1;
    const Cardinal ressource = RelationsRessources()->Ressource2;
    // Makes the second resource current, as AjouterRessourcesLiees expects.
    if (!XiLire(Ressources(), ressource)) continue;
    std::vector<Cardinal> liees;
    AjouterRessourcesLiees(liees, filtre);
    // Relations sharing their first resource are merged into one item. With the pairs (10, 10),
    // (10, 11) and (12, 12), this bit gives two items: the first keeps 10 as its heading and
    // receives what is linked to 11 as well. Without the bit there are three.
    if (filtre & FiltreRegrouperParCle) {
      const auto deja = std::find(cles.begin(), cles.end(), cle);
      if (deja != cles.end()) {
        auto& item = grilles[std::size_t(deja - cles.begin())];
        item.Ressources.insert(item.Ressources.end(), liees.begin(), liees.end());
        SansDoublons(item.Ressources);
        continue;
      }
    }
    // The two tables grow together, so that an index found in the keys is valid in the grids.
    cles.push_back(cle);
    grilles.push_back({position, ressource, std::move(liees)});
  }
}

std::string TexteMembresGroupe(Cardinal ressource) {
  if (!Ressources() || !RelationsRessources()) return {};
  TGardePosition garde(UniteRessources);
  if (ressource == 0 || !XiLire(Ressources(), ressource) || Ressources()->Genre != GenreGroupe) return {};
  // This call takes no number and works on the current resource, hence the read before it and the
  // guard that restores the caller's.
  return TexteMembresDuGroupe(", ");
}

std::vector<Cardinal> RessourcesDesCoursDeLEleve(const TypeDomaineHebdomadaire& domaine) {
  std::vector<Cardinal> ressources;
  if (!Eleves() || !Ressources()) return ressources;
  const Cardinal eleve = XiNumeroCourant(Eleves());
  if (eleve == 0) return ressources;
  std::vector<Cardinal> siennes;
  {
    TGardePosition garde(UniteRessources);
    PourChaqueRessourceDeEleve(eleve, [&siennes] {
      siennes.push_back(XiNumeroCourant(Ressources()));
      return false;
    });
  }
  // The routine stops at the first course met, so the walk serves as a test: a resource is kept if
  // it has at least one course in the domain.
  for (Cardinal r : siennes)
    if (PourChaqueCoursDesRessources({r}, domaine, [] { return true; })) ressources.push_back(r);
  return ressources;
}

bool PourChaqueCoursDesRessources(const std::vector<Cardinal>& ressources, const TypeDomaineHebdomadaire& domaine,
                                  const std::function<bool()>& routine) {
  if (!Ressources()) return false;
  TGardePosition garde(UniteRessources);
  for (Cardinal r : ressources) {
    if (r == 0 || !XiLire(Ressources(), r)) continue;
    // True means that the routine stopped the walk, and the remaining resources are not visited.
    // Nothing is remembered from one resource to the next about the courses already seen.
    if (ParcourirCoursDeRessource(routine, false, false, false, domaine)) return true;
  }
  return false;
}

std::vector<Cardinal> ClassesDeLEleve(Cardinal eleve) {
  std::vector<Cardinal> classes;
  if (!Ressources() || eleve == 0) return classes;
  TGardePosition garde(UniteRessources);
  PourChaqueRessourceDeEleve(eleve, [&classes] {
    if (Ressources()->Genre == GenreClasse) classes.push_back(XiNumeroCourant(Ressources()));
    return false;
  });
  // The classes are ordered by their rank in this index; one absent from it would have position 0
  // and come first.
  auto position = [](Cardinal r) { return XiPositionDeFiche(Ressources(), r, IndexRessources::GenrePartitionNom); };
  std::stable_sort(classes.begin(), classes.end(), [&](Cardinal a, Cardinal b) { return position(a) < position(b); });
  return classes;
}

// Only the first and last weeks are named, and gaps between them do not show: positions 3, 4 and 9
// give the labels of 3 and 9 joined by a dash. A single week gives one label, an empty domain an
// empty text.
std::string LibelleSemainesImpression(const TypeDomaineHebdomadaire& domaine, bool calendaires) {
  Integer premiere = -1, derniere = -1;
  for (Integer s = 0; s <= kDernierePosition; ++s)
    if (domaine.Contient(s)) {
      if (premiere < 0) premiere = s;
      derniere = s;
    }
  if (premiere < 0) return {};
  std::string t = TraduireCle("SupConstSemaine") + " " +
                  TMethodesCalendrier::LibelleSemaine(premiere, calendaires, PremiereDateBase());
  if (derniere != premiere) t += " - " + TMethodesCalendrier::LibelleSemaine(derniere, calendaires, PremiereDateBase());
  return t;
}

std::string LibelleDatesImpression(Integer premierJour, Integer dernierJour, const TypeDomaineHebdomadaire& domaine,
                                   Integer style, const std::string& formulation) {
  static const char* const kFormats[] = {"dd mmmm yyyy", "dd mmm yy", "dd mm yy"};
  // The style is brought within the three formats: -1 gives the longest, 7 the shortest. The
  // wording goes in front of the format in the same string.
  return TMethodesDomaineZV::LibelleDomainePeriode(domaine, premierJour, PremiereDateBase(), dernierJour,
                                                   formulation + " " + kFormats[std::clamp<Integer>(style, 0, 2)]);
}

namespace {
// The calendar of a class or part; 0 for another resource.
Cardinal CalendrierDe(Cardinal ressource) {
  if (!Ressources()) return 0;
  return UniteRessources.SurNumero(ressource, Cardinal(0), [] {
    const Byte g = Ressources()->Genre;
    return g == GenreClasse || g == GenrePartieTD || g == GenrePartieOption ? Cardinal(Ressources()->Calendrier()) : 0u;
  });
}
}  // namespace

// When no period matches, the answer is false and the name is left untouched. Otherwise the name
// is read with the resource's calendar as the current record, because NomPeriodeCalendrier
// receives only the period's index.
bool NomPeriodeDuDomaine(const TypeDomaineHebdomadaire& domaine, Cardinal ressource, std::string& nom) {
  Integer periode = -1;
  if (!PeriodeDeCalendrier(domaine, ressource, periode)) return false;
  nom = UniteCalendriers.SurNumero(CalendrierDe(ressource), std::string(),
                                   [periode] { return NomPeriodeCalendrier(periode); });
  return true;
}

void ListePeriodesCalendrierRessource(Cardinal ressource, std::vector<std::string>& lignes) {
  PeriodesCalendrierRessource(ressource, lignes);
}
