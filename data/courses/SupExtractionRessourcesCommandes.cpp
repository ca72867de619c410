// The menu commands that set the extraction of resources, subjects,
// modules and curricula: the resource displays' commands, the listed
// resources, the carried-resources option of classes and groups, the
// teachers over their T1 maximum, the resources of the course card's
// courses and of teaching services, the module and curriculum lists.
#include <algorithm>
#include <vector>

#include "data/courses/FicheCours.h"
#include "data/courses/SupControleCFA.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupCursus.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/TraitementsRessources.h"
#include "database/RecordStore.h"

namespace {

// Carries out the commands that change many extraction flags at once, on resource relations,
// subjects and module or curriculum records. The resource commands usually gather record numbers
// in a first walk, then read each record again and change it, so that a change cannot disturb the
// walk that chose it. AffecterExtractionRelation, AffecterExtractionRelationMere and
// ChangerExtractionRessource apply the rules on carriers and rooms, while
// ExtraireRessourcesSelectionnees and ExtraireRessourcesDesServices write the relation's flag
// themselves. Position guards surround the walks, and hooks tell the displays and lists what has
// changed.
TFicheRelationRessource* R() { return RelationsRessources(); }

TypeDomaineHebdomadaire SemainesDeTravail() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  // Without user parameters, the working weeks are the whole range 1 to 52.
  return p ? p->Valeurs().DomaineTravail : TypeDomaineHebdomadaire::Intervalle(1, 52);
}

bool Option(Byte genre) { return ServicesExtractionRessources.OptionRessourcesRattachees(genre); }

// The classes display also shows the TD and option parts.
bool DuGenreAffiche(Byte genreLigne, Byte genre) {
  if (genreLigne == genre) return true;
  // The widening goes one way: a part is admitted in the classes display, but a class is not
  // admitted when the kind asked for is a part.
  return genre == GenreClasse && (genreLigne == GenrePartieTD || genreLigne == GenrePartieOption);
}

// The listed relations whose first resource's kind the test admits.
template <class F>
std::vector<Cardinal> RelationsListeesSi(F admise) {
  std::vector<Cardinal> r;
  if (!R()) return r;
  TGardePosition garde(UniteRelationsRessources);
  UniteRelationsRessources.PourChaque([&] {
    if (R()->Listee && admise(R()->Genre1)) r.push_back(UniteRelationsRessources.Courant());
    return false;
  });
  return r;
}

// Those of the display's kind.
std::vector<Cardinal> RelationsListees(Byte genre) {
  return RelationsListeesSi([genre](Byte genreLigne) { return DuGenreAffiche(genreLigne, genre); });
}

// Each relation made current in turn.
template <class F>
void PourChaqueRelation(const std::vector<Cardinal>& relations, F f) {
  // The callback may move the relation table, because each turn starts by reading its own record
  // by number. A record that cannot be read is skipped, and the guard gives the caller's position
  // back at the end.
  TGardePosition garde(UniteRelationsRessources);
  for (Cardinal n : relations)
    if (XiLire(R(), n)) f();
}

Cardinal RessourceCourante() { return Ressources() ? XiNumeroCourant(Ressources()) : 0; }

// Whether the current resource has, over the working weeks, a course that
// is not a parent, is placed and has weeks in its link's weeks that meet
// the working weeks.
bool AUnCoursPlace(const TypeDomaineHebdomadaire& travail) {
  if (travail.EstVide()) return false;
  return ParcourirCoursDeRessource(
      [&travail] {
        const TypeCours& c = *TableCours();
        if (c.Genre == GC_Pere || !EtatPlace(c.Etat)) return false;
        // All three week sets must share a week. With course weeks 1 to 10 and link weeks 8 to 20,
        // working weeks 5 to 52 leave 8 to 10 and the course counts; working weeks 11 to 52 leave
        // nothing.
        return !(c.Semaines * TableRelationsCours()->Semaines * travail).EstVide();
      },
      true, false, false, travail);
}

// The subjects of the lists after the built-in one become extracted
// exactly when the test admits them.
template <class F>
void ExtraireMatieresSelon(F admise) {
  if (!TableMatieres()) return;
  TGardePosition garde(UniteMatieres);
  ParcourirMatieres([&] {
    // The change is not signalled here, so the caller has to do it.
    AffecterExtractionMatiere(admise(MatiereCourante()));
    return false;
  });
}

// The list flag of a module or curriculum, repeated in the lists' table.
void AffecterExtractionListe(TUniteTable<TFicheCursus>& unite, Byte liste, bool valeur) {
  TFicheCursus* f = unite.Fiche();
  if (!f || unite.Courant() == 0 || bool(f->Liste) == valeur) return;
  // The old flag is kept before it is overwritten, because the hook needs it, with the record
  // number, to find the entry in the lists' table.
  const Byte ancien = f->Liste;
  f->Liste = valeur ? 1 : 0;
  XiModifier(f);
  ServicesExtractionRessources.RepeterExtractionListe(liste, unite.Courant(), ancien, f->Liste);
}

void ExtraireListe(TUniteTable<TFicheCursus>& unite, Byte liste, Integer tag, const std::vector<Cardinal>& selection) {
  if (!unite.Fiche() || tag < 0 || tag > 2) return;
  auto choisi = [&selection](Cardinal n) { return std::find(selection.begin(), selection.end(), n) != selection.end(); };
  {
    // The guard's block closes before the display is refreshed, so the refresh starts from the
    // caller's position.
    TGardePosition garde(unite);
    unite.PourChaque([&] {
      const Cardinal n = unite.Courant();
      if (tag == 0) AffecterExtractionListe(unite, liste, true);
      if (tag == 1) AffecterExtractionListe(unite, liste, choisi(n));
      if (tag == 2 && choisi(n)) AffecterExtractionListe(unite, liste, false);
      return false;
    });
  }
  ServicesExtractionRessources.RafraichirAffichage();
  SignalerModificationDonnees();
}

}  // namespace

void ExtraireRessourcesAffichage(Integer tag, Byte genre, const std::vector<Cardinal>& relations) {
  if (!R() || !Ressources()) return;
  if (tag == 0 || tag == 1) {
    // For the selection alone, all the listed lines are first cleared, then the block below sets
    // the selected ones. The reverse order would wipe out the selection.
    PourChaqueRelation(RelationsListees(genre), [tag] { AffecterExtractionRelation(tag == 0); });
  }
  if (tag == 1 || tag == 2) {
    const bool valeur = tag == 1;
    PourChaqueRelation(relations, [&] {
      // These values are copied because the branches below move to other relations.
      const Byte genre1 = R()->Genre1, genre2 = R()->Genre2;
      const Cardinal seconde = R()->Ressource2;
      if (!DuGenreAffiche(genre1, genre) || genre1 != genre2) {
        // A carried resource shown under its carrier: its carriers of the
        // display's kind.
        TGardePosition gardeRessource(UniteRessources);
        // This return leaves the callback, so a resource that cannot be read skips one selected
        // line and not the whole command.
        if (!XiLire(Ressources(), seconde)) return;
        std::vector<Cardinal> meres;
        PourChaqueRessourceMere(genre, [&meres] {
          meres.push_back(RessourceCourante());
          return false;
        });
        for (Cardinal m : meres) {
          TGardePosition g(UniteRelationsRessources);
          if (AllerRelationRessources(m, m)) AffecterExtractionRelationMere(valeur);
        }
      } else if (genre1 != GenreSalle) {
        // The command acts on the first resource's own line, whichever of its lines was selected.
        // Two selected lines of one resource do the work once: the second finds the flag already
        // at the value.
        AffecterExtractionRelationMere(valeur);
      } else if (bool(R()->Extraction) != valeur) {
        AffecterExtractionRelation(valeur);
      }
    });
  }
  if (tag == 4) {
    const TypeDomaineHebdomadaire travail = SemainesDeTravail();
    std::vector<Cardinal> ressources;
    PourChaqueRelation(RelationsListees(genre), [&ressources] { ressources.push_back(R()->Ressource2); });
    TGardePosition garde(UniteRessources);
    for (Cardinal r : ressources) {
      if (!LireRessourceCours(r)) continue;
      // Clearing first means that a resource without a placed course ends up out. For kinds other
      // than rooms, clearing touches the resource's own line and setting its carrier's, so
      // clearing a second carried resource does not undo the carrier set for the first.
      ChangerExtractionRessource(false);
      TraiterRessourceSelonGenreMethode(false, false, nullptr, [&travail](void*) {
        if (AUnCoursPlace(travail)) ChangerExtractionRessource(true);
        return false;
      });
    }
  }
  ServicesExtractionRessources.RafraichirAffichage();
  SignalerModificationDonnees();
}

void ToutExtraireFiches() {
  if (TableMatieres()) ExtraireMatieres(0, TypeTableIndices{});
  // Passing through AffecterExtractionRelation keeps its rules: a carried line whose kind lacks
  // the option keeps its flag, and a room's relation to another resource sets that resource's own
  // line.
  PourChaqueRelation(RelationsListeesSi([](Byte) { return true; }), [] { AffecterExtractionRelation(true); });
  if (TableCours()) ToutExtraire();
}

void ExtraireRessourcesListe(Byte genre, const std::vector<Cardinal>& ressources) {
  if (!R() || !Ressources()) return;
  std::vector<Cardinal> secondes;
  PourChaqueRelation(RelationsListees(genre), [&secondes] { secondes.push_back(R()->Ressource2); });
  // A resource can be listed on its own line and under several carriers; it is handled once. With
  // 4 and 7 listed and {4, 9} asked for, 4 is set, 7 is cleared and 9, not listed, is ignored.
  std::sort(secondes.begin(), secondes.end());
  secondes.erase(std::unique(secondes.begin(), secondes.end()), secondes.end());
  TGardePosition garde(UniteRessources);
  for (Cardinal r : secondes) {
    if (!XiLire(Ressources(), r)) continue;
    ChangerExtractionRessource(std::find(ressources.begin(), ressources.end(), r) != ressources.end());
  }
}

std::vector<Cardinal> ExtraireRessourcesSelectionnees(Byte genre, const std::vector<Cardinal>& relations) {
  std::vector<Cardinal> gardees;
  if (!R() || (genre != GenreClasse && genre != GenreGroupe)) return gardees;
  // Walked by first resource, its own line before the lines it carries.
  std::vector<Cardinal> toutes;
  {
    TGardePosition garde(UniteRelationsRessources);
    UniteRelationsRessources.PourChaque(
        [&] {
          if (R()->Genre1 == genre) toutes.push_back(UniteRelationsRessources.Courant());
          return false;
        },
        IndexRelationsRessources::Ressource1Ressource2);
  }
  // The lines a resource carries take the option, never set while the
  // resource's own line (and those of its kind) is out.
  const bool option = Option(genre);
  // Holds the state of the last line whose second resource is of the kind, so the order of the
  // walk matters. With the option on, (4, 4) at 0 leaves (4, 12) as it is, while (6, 6) at 1 sets
  // (6, 13). With the option off, the carried lines are cleared whatever this says.
  bool g = true;
  PourChaqueRelation(toutes, [&] {
    if (R()->Genre2 == genre) {
      g = R()->Extraction != 0;
      return;
    }
    if ((option && !g) || bool(R()->Extraction) == option) return;
    R()->Extraction = option ? 1 : 0;
    XiModifier(R());
    SignalerModificationDonnees();
  });
  ServicesExtractionRessources.ActualiserListeExtraction();
  // Read after the updates above, so the answer follows the new flags and not those the caller saw
  // when selecting.
  PourChaqueRelation(relations, [&gardees] {
    if (R()->Extraction) gardees.push_back(UniteRelationsRessources.Courant());
  });
  return gardees;
}

void ExtraireEnseignantsDepassementT1(bool parCycle) {
  if (!R() || !Ressources()) return;
  TGardePosition garde(UniteRessources);
  PourChaqueRelation(RelationsListees(GenreProfesseur), [parCycle] {
    // The teacher is made current before the counters are computed. If the record cannot be read,
    // the line keeps its flag.
    if (!XiLire(Ressources(), R()->Ressource1)) return;
    CalculerCompteursCFA(true);
    const TCompteursCFA& k = CompteursCFA();
    AffecterExtractionRelation(!(parCycle ? k.SemainesDepassementCycleT1 : k.SemainesDepassementT1).EstVide());
  });
  ServicesExtractionRessources.ActualiserListeExtraction();
  SignalerModificationDonnees();
}

void ExtraireRessourcesDesCoursDeLaFiche(DonneesFicheCours& fiche) {
  if (!R() || !Ressources() || !TableCours()) return;
  ServicesExtractionRessources.ViderExtractionEleves();
  // The listed lines are cleared before the card's resources are set, so that nothing from the
  // former extraction remains among them.
  for (Byte genre = GenreProfesseur; genre <= GenreSalle; ++genre)
    PourChaqueRelation(RelationsListees(genre), [] {
      if (R()->Genre1 <= GenreSalle) AffecterExtractionRelation(false);
    });
  const TypeDomaineHebdomadaire travail = SemainesDeTravail();
  std::vector<Cardinal> ressources, matieres;
  {
    TGardeCours garde;
    for (Cardinal c : fiche.Cours) {
      if (!LireCours(c)) continue;
      matieres.push_back(TableCours()->Matiere);
      ParcourirRessourcesDuCours(
          [&ressources] {
            ressources.push_back(RessourceCourante());
            return false;
          },
          false, travail, false);
    }
  }
  // A teacher of three of the courses was gathered three times; removing duplicates avoids
  // repeating the change and, for a class, the walk through its students.
  std::sort(ressources.begin(), ressources.end());
  ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
  {
    TGardePosition garde(UniteRessources);
    for (Cardinal r : ressources) {
      if (!XiLire(Ressources(), r)) continue;
      const Byte genre = Ressources()->Genre;
      ChangerExtractionRessource(true);
      if (genre == GenreClasse || genre == GenrePartieTD || genre == GenrePartieOption)
        PourChaqueEleveDeRessource(genre, r, [] {
          ServicesExtractionRessources.ExtraireEleveCourant();
          return false;
        });
    }
  }
  // The binary search below needs sorted numbers; duplicates do not affect it.
  std::sort(matieres.begin(), matieres.end());
  ExtraireMatieresSelon([&matieres](Cardinal m) { return std::binary_search(matieres.begin(), matieres.end(), m); });
  SignalerModificationDonnees();
  ServicesExtractionRessources.ViderSelectionsGardees();
}

void ExtraireRessourcesDesServices(const std::vector<Cardinal>& cours) {
  if (!R() || !Ressources() || !TableCours()) return;
  const TypeDomaineHebdomadaire travail = SemainesDeTravail();
  std::vector<Cardinal> ressources;
  {
    TGardeCours garde;
    for (Cardinal c : cours) {
      if (!LireCours(c)) continue;
      ParcourirRessourcesDuCours(
          [&ressources] {
            const Cardinal r = RessourceCourante();
            const Byte genre = Ressources()->Genre;
            if (genre == GenrePartieTD || genre == GenrePartieOption) {
              // A part is replaced by its class, and one without a class adds nothing.
              if (const Cardinal classe = ClasseDeRessource(r)) ressources.push_back(classe);
              return false;
            }
            ressources.push_back(r);
            if (genre == GenreSalle)
              if (const Cardinal porteur = RessourceDeRattachementCourante(); porteur != 0) ressources.push_back(porteur);
            return false;
          },
          false, travail, false);
    }
  }
  std::sort(ressources.begin(), ressources.end());
  TGardePosition garde(UniteRelationsRessources);
  // All relations are rewritten, listed or not, so a line whose resource is not among those
  // gathered is cleared. The field is written directly because AffecterExtractionRelation could
  // move the table in the middle of this walk.
  UniteRelationsRessources.PourChaque([&ressources] {
    const TFicheRelationRessource& r = *R();
    const bool propre = r.Ressource1 == r.Ressource2;
    // Take a class 12 among the resources: its own line (12, 12) is set, while the line (12, 30)
    // is set only if the option holds for classes.
    bool valeur = std::binary_search(ressources.begin(), ressources.end(), r.Ressource1) &&
                  r.Genre1 != GenrePartieTD && (propre || Option(r.Genre1) || r.Genre1 == GenreSalle);
    // A room that belongs to a group has its own line left out, even when one of the courses uses
    // it.
    if (valeur && propre && r.Genre1 == GenreSalle && GroupeDeSalle(r.Ressource1) != 0) valeur = false;
    R()->Extraction = valeur ? 1 : 0;
    XiModifier(R());
    return false;
  });
  SignalerModificationDonnees();
  ServicesExtractionRessources.ViderSelectionsGardees();
}

// Modules and curricula have the same record type, so one walk serves both; the list number, 0
// here and 1 for curricula, tells the hook which list to update.
void ExtraireModules(Integer tag, const std::vector<Cardinal>& selection) { ExtraireListe(UniteModules, 0, tag, selection); }

void ExtraireCursus(Integer tag, const std::vector<Cardinal>& selection) { ExtraireListe(UniteCursus, 1, tag, selection); }
