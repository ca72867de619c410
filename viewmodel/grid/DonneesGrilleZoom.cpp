/*
 * Answers the grid's and the course blocks' questions by moving the current records of the shared
 * tables and copying plain values out of them. A record reader typically sets a guard that
 * restores the position on return, tests that the table exists, goes to the record, then reads it.
 * TextesCours is the longest path: it gathers four lists for a course, counts the filled lines,
 * then writes the texts in the order of the display lines. CoursSeChevauchent and
 * NombreMaxRelationsParSemaine take no number and work on the resource that is already current, so
 * the caller must position it first.
 */
#include "viewmodel/grid/DonneesGrilleZoom.h"

#include <algorithm>
#include <array>
#include <map>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupPreci.h"
#include "data/courses/SupProtectionCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/Sites.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupParametresPreferences.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/LibellesHeures.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/grid/LignesAffichage.h"

using namespace geometrie_zoom;

THook<std::string(Cardinal)> NomMatiereBlocHook{[](Cardinal matiere) { return NomMatiereParDefaut(matiere); }};

// A course that cannot be read gives the default values with Existe false, so Existe has to be
// tested before the rest means anything.
TCoursBloc LireCoursBloc(Cardinal cours) {
  TCoursBloc b;
  TGardeCours garde;
  if (!TableCours() || !LireCours(cours)) return b;
  const TypeCours& c = *TableCours();
  b.Existe = true;
  b.Genre = c.Genre;
  b.Etat = c.Etat;
  b.Semaines = c.Semaines;
  b.Place = c.Place;
  b.Duree = c.Duree;
  // Only the value 1 counts here: another non-zero Transitoire leaves the flag false.
  b.Temporaire = c.Transitoire == 1;
  return b;
}

Cardinal PlacesSemaineGrille() { return PlaceIndefinie(); }
Integer PlacesParHeureGrille() { return NombrePlacesParHeure(); }
Integer PlacesParJourGrille() { return PlacesParJour(); }
Integer NombreJoursGrille() { return NombreJoursOuvresGlobal; }

namespace {

// The name at a position of the resources' first index.
std::string NomRessourceDePosition(Cardinal position) {
  // The argument is a rank in the index by kind, partition and name, not a record number. It is
  // meaningful only as long as that index does not change.
  TGardePosition garde(UniteRessources);
  if (!XiAllerA(Ressources(), IndexRessources::GenrePartitionNom, position)) return {};
  return NomRessourceCourante();
}

// The four lists of a course, by fixed subscript: 0 teachers, 1 classes, 2 rooms, 3 sites.
// TextesCours relies on this order when it matches a list to a line type.
struct TListes {
  std::array<TEnsembleNumeros, 4> l;
  TListes() {
    for (auto& t : l) TableIndInitialiser(t);
  }
};

}  // namespace

TTextesCours TextesCours(Cardinal cours, Byte ga, Cardinal reference, bool eleve,
                         const TypeDomaineHebdomadaire& semainesJournee) {
  TTextesCours textes;
  TGardeCours gardeCours;
  TGardePosition gardeRessource(UniteRessources);
  if (!TableCours() || !LireCours(cours)) return textes;
  // A copy, so that these values stay those of the course whatever the calls below do to the
  // table's current record.
  const TypeCours c = *TableCours();
  TListes listes;
  {
    TPrecisionsDuCours precisions;
    for (Integer j = 0; j < 4; ++j) {
      // Both branches work on the weeks common to the course and the day: a course of weeks 1 to
      // 10 on a day showing weeks 5 to 20 is read over weeks 5 to 10.
      if (eleve)
        precisions.CalculerPourCoursSansReference(j, reference, c.Semaines * semainesJournee, cours);
      else
        precisions.CalculerPourCours(j, cours, semainesJournee * c.Semaines, reference);
      precisions.CopierDans(listes.l[std::size_t(j)]);
    }
  }
  // The memo and typology labels below are not given the course's number, so the course must be
  // current again after the list calculations.
  LireCours(cours);
  const bool sites = SitesInstance() && SitesInstance()->SitesUtilises();
  // A line must exist for the kind and be switched on. The site line also needs a base that uses
  // sites, and the weighting line a weighting other than the normal one.
  auto affichee = [&](Byte type) {
    const TypeLigneAffichage* l = LignesAffichage().Ligne(ga, type);
    if (!l || !l->Affichee) return false;
    if (type == LA_Site && !sites) return false;
    if (type == LA_Ponderation && ValeurPonderation(c.Ponderation) == PonderationNormaleValeur) return false;
    return true;
  };
  const bool jointes = ga == 1 || ga == 2;
  textes.ClassesSurUneLigne = jointes && listes.l[1].NombreElements > 0;
  auto noms = [&](const TypeTableIndices& l, bool site) {
    std::vector<std::string> v;
    for (Cardinal i = 0; i < l.NombreElements; ++i) {
      const Cardinal x = l.Elements[i];
      // Site entries go to NomDeSite, with 0 replaced by a translated message; the entries of the
      // other lists are ranks in the resource index.
      v.push_back(site ? (x == 0 ? TraduireCle("EcrCoursAffSiteAucunAvecIncohérence") : NomDeSite(x))
                       : NomRessourceDePosition(x));
    }
    return v;
  };
  auto simple = [&](Byte type) -> std::string {
    switch (type) {
      case LA_Matiere:
        return NomMatiereBlocHook(c.Matiere);
      case LA_Ponderation: {
        const Cardinal v = ValeurPonderation(c.Ponderation);
        // The weighting is shown as a ratio to the normal one, with at most two decimals: one and
        // a half times the normal value shows 1.5. A zero value gives no text, hence no line.
        return v ? FormatFloat("0.##", double(v) / double(PonderationNormaleValeur)) : std::string();
      }
      case LA_Memo:
        return LibelleMemoCours(1, " ");
      case LA_Typologie:
        return LibelleTypologieCours();
      default:
        return {};
    }
  };
  // The count of lines with content, over line types 0 to 7.
  for (Byte type = 0; type <= 7; ++type) {
    if (!affichee(type)) continue;
    switch (type) {
      case LA_Professeurs: textes.LignesRenseignees += Integer(listes.l[0].NombreElements); break;
      case LA_Salles: textes.LignesRenseignees += Integer(listes.l[2].NombreElements); break;
      case LA_Site: textes.LignesRenseignees += Integer(listes.l[3].NombreElements); break;
      case LA_Classes:
        textes.LignesRenseignees += ga == 2 ? (listes.l[1].NombreElements ? 1 : 0) : Integer(listes.l[1].NombreElements);
        break;
      default:
        textes.LignesRenseignees += simple(type).empty() ? 0 : 1;
        break;
    }
  }
  // The texts in the kind's order.
  if (AllerPremiereLigneAffichage(ga)) {
    do {
      const TypeLigneAffichage* l = LigneAffichageCourante();
      // The walk starts on the kind's first line and ends at the first line of another kind.
      if (!l || l->Genre != ga) break;
      // In a do-while loop, continue still evaluates the condition, so the walk moves on to the
      // next line.
      if (!affichee(l->TypeLigne)) continue;
      const Byte t = l->TypeLigne;
      if (t == LA_Professeurs || t == LA_Salles || t == LA_Site || (t == LA_Classes && !jointes)) {
        const auto& liste = listes.l[t == LA_Professeurs ? 0 : t == LA_Salles ? 2 : t == LA_Site ? 3 : 1];
        for (std::string& n : noms(liste, t == LA_Site)) textes.Lignes.push_back({t, std::move(n), false});
      } else if (t == LA_Classes) {
        std::string joint;
        for (const std::string& n : noms(listes.l[1], false)) joint += (joint.empty() ? "" : ", ") + n;
        if (!joint.empty()) textes.Lignes.push_back({t, joint, true});
      } else if (std::string s = simple(t); !s.empty())
        textes.Lignes.push_back({t, std::move(s), false});
    } while (LigneAffichageSuivante());
  }
  return textes;
}

TColor CouleurFondCours(Cardinal cours, Byte ga, TColor parDefaut) {
  TGardeCours garde;
  if (!TableCours() || !LireCours(cours)) return parDefaut;
  switch (ParametresUtilisateur()->ModeCouleurCours()) {
    case 0: {
      TGardeMatiere gardeMatiere;
      const Cardinal matiere = TableCours()->Matiere;
      // A subject that cannot be read falls back on the caller's colour.
      return XiLire(TableMatieres(), matiere) ? TableMatieres()->Couleur : parDefaut;
    }
    case 1:
      return CouleurTypologieCours();
    case 2:
      // Only the course's weeks inside the user's working weeks decide the site colour.
      return CouleurSiteDuDomaine(ParametresUtilisateur()->Valeurs().DomaineTravail * TableCours()->Semaines, ga == 5);
    default:
      return parDefaut;
  }
}

bool CoursModifiableParUtilisateur(Cardinal cours) {
  TGardeCours garde;
  // A course that cannot be read answers true; false is given only for an existing course whose
  // access is protected.
  if (!TableCours() || !LireCours(cours)) return true;
  return !AccesAuCoursProtege();
}

// Numbers the course among its family. A non-zero Regroupement takes precedence and gathers the
// courses sharing it; otherwise a child is numbered among its parent's children, and a remaining
// course forms a family of one.
Integer NumeroOrdreSeanceAffiche(Cardinal cours, const TypeDomaineHebdomadaire& semaines) {
  if (!ParametresUtilisateur()->Valeurs().ListeCoursNumeroOrdreSeance) return 0;
  TGardeCours garde;
  if (!TableCours() || !LireCours(cours)) return 0;
  const TypeCours c = *TableCours();
  auto seance = [](const TypeCours& x) { return TSeanceFamille{x.Genre, x.Etat, x.Semaines, x.Place}; };
  std::vector<TSeanceFamille> famille;
  if (c.Regroupement != 0) {
    PourChaqueCours([&] {
      if (TableCours()->Regroupement == c.Regroupement) famille.push_back(seance(*TableCours()));
      // Returning false keeps the walk going, so that the whole family is collected.
      return false;
    });
  } else if (c.Genre == GC_Fils) {
    const Cardinal pere = CoursPere();
    // The parent has to be current for the walk over its children; c was copied earlier and still
    // describes the child.
    if (pere != 0 && LireCours(pere))
      ParcourirCoursFils(
          [&] {
            famille.push_back(seance(*TableCours()));
            return false;
          },
          false);
  }
  if (famille.empty()) famille.push_back(seance(c));
  return NumeroOrdreSeance(seance(c), c.Regroupement != 0, semaines, famille);
}

std::string NomMatiereParDefaut(Cardinal matiere) {
  if (!TableMatieres()) return {};
  return NomMatiere(matiere);
}

Byte GenreRessourceNumero(Cardinal ressource) {
  TGardePosition garde(UniteRessources);
  if (!Ressources() || ressource == 0 || !XiLire(Ressources(), ressource)) return 0xFF;
  return Ressources()->Genre;
}

std::vector<Cardinal> CoursFilsDe(Cardinal cours) {
  TGardeCours garde;
  if (!TableCours() || !LireCours(cours) || TableCours()->Genre != GC_Pere) return {};
  return CoursFils();
}

Cardinal CoursPereDe(Cardinal cours) {
  TGardeCours garde;
  if (!TableCours() || !LireCours(cours) || TableCours()->Genre != GC_Fils) return 0;
  return CoursPere();
}

bool CoursConcerneRessource(Cardinal cours, Cardinal ressource, const TypeDomaineHebdomadaire& semaines) {
  TGardePosition garde(UniteRessources);
  if (!Ressources() || ressource == 0 || !XiLire(Ressources(), ressource)) return false;
  // The link test receives no resource number: it uses the current resource, positioned just
  // above.
  return RessourceLieeAuCoursDansSemaines(cours, semaines);
}

std::vector<Cardinal> CoursFicheCourante() {
  const DonneesFicheCours* fiche = FicheCoursCourante();
  return fiche ? fiche->Cours : std::vector<Cardinal>{};
}

bool DomaineTraitementVide() { return ParametresTraitement()->Domaine().EstVide(); }

TypeDomaineHebdomadaire DomaineTravailUtilisateur() { return ParametresUtilisateur()->Valeurs().DomaineTravail; }

Byte JoursOuvresGrille() { return ParametresBase()->JoursOuvres().Jours(); }
TDateTime PremiereDateGrille() { return PremiereDateBase(); }
Integer JourOuvreDeRangGrille(Integer rang) { return ParametresBase()->JourOuvreDeRang(rang); }

bool FerieToutesSemaines(Integer jour, const TypeDomaineHebdomadaire& semaines) {
  // The empty set is refused first, since its holidays would also be empty and compare equal. With
  // weeks 10 and 11 and a holiday in week 10 only, the answer is false.
  return !semaines.EstVide() && DomaineJoursFeries(jour, semaines, PremiereDateBase()) == semaines;
}

bool LibellesHorairesExistent() { return !BlocPreferencesBase.LibellesDebut.empty(); }

TLibelleTitre LibelleHoraire(Byte fin, Integer place) {
  const auto& l = fin ? BlocPreferencesBase.LibellesFin : BlocPreferencesBase.LibellesDebut;
  // A place outside the list gives an empty label: with 10 labels, places 0 to 9 are valid.
  if (place < 0 || place >= Integer(l.size())) return {};
  return {l[std::size_t(place)].Texte, l[std::size_t(place)].Ecran};
}

Integer DebutDemiPensionBase() { return BlocPreferencesBase.DemiPension.PremierePlace; }
Integer FinDemiPensionBase() { return BlocPreferencesBase.DemiPension.DernierePlace; }

bool SaisieLibellesHorairesPermise() { return ModeTravail != ModeConsultation && ConnecteEstAdministrateurNet(); }

bool EcrireLibelleHoraire(Byte fin, Integer place, const std::string& texte) {
  return ModifierLibelleHeure(fin, place, texte);
}

// The caller owns the object and hands it back to LibererPositionGrille, which accepts null as
// delete does.
TPositionGrille* NouvellePositionGrille() { return new TPositionGrille; }
void LibererPositionGrille(TPositionGrille* position) { delete position; }

// Keeps, for each place, the weeks already taken, and stops at the first clash. A course at place
// 4 lasting 2 places in weeks 1 to 10 and another at place 5 in weeks 10 to 12 meet at place 5 in
// week 10.
bool CoursSeChevauchent() {
  if (!Ressources() || UniteRessources.Courant() == 0) return false;
  const Integer places = Integer(PlaceIndefinie());
  std::vector<TypeDomaineHebdomadaire> occupees(std::size_t(std::max<Integer>(0, places)));
  bool chevauchement = false;
  TGardeCours garde;
  ParcourirCoursDeRessource(
      [&] {
        const TypeCours& c = *TableCours();
        if (!EtatPlace(c.Etat)) return false;
        // A course occupies the resource only in the weeks of the link being walked, so both sets
        // are met.
        const TypeDomaineHebdomadaire w = c.Semaines * TableRelationsCours()->Semaines;
        if (w.EstVide()) return false;
        // Places past the end of the grid are left out, which keeps the subscript within occupees.
        for (Integer p = Integer(c.Place); p < Integer(c.Place + c.Duree) && p < places; ++p) {
          TypeDomaineHebdomadaire& entree = occupees[std::size_t(p)];
          if (!(w * entree).EstVide()) {
            chevauchement = true;
            return true;
          }
          entree += w;
        }
        return false;
      },
      true, true, false, TypeDomaineHebdomadaire::Intervalle(1, 52));
  return chevauchement;
}

Integer NombreMaxRelationsParSemaine() {
  if (!Ressources() || UniteRessources.Courant() == 0) return 0;
  // Counters per course, indexed directly by week 1 to 52; slot 0 stays at zero. A course seen for
  // the first time gets zeroed counters from the map. Links over weeks 1 to 5 and 5 to 8 of one
  // course give 2, reached in week 5.
  std::map<Cardinal, std::array<Integer, 53>> comptes;
  TGardeCours garde;
  ParcourirCoursDeRessource(
      [&] {
        auto& compte = comptes[UniteCours.Courant()];
        const TypeDomaineHebdomadaire& w = TableRelationsCours()->Semaines;
        for (Integer s = 1; s <= 52; ++s)
          if (w.Contient(s)) ++compte[std::size_t(s)];
        return false;
      },
      true, true, false, TypeDomaineHebdomadaire::Intervalle(1, 52));
  Integer maximum = 0;
  for (const auto& [cours, compte] : comptes)
    for (Integer n : compte) maximum = std::max(maximum, n);
  return maximum;
}

void RestreindreDomaineTraitementAuCours(Cardinal ressource) {
  const DonneesFicheCours* fiche = FicheCoursCourante();
  // Without a card, with several courses on it or with resource 0, the treatment's weeks stay as
  // they are.
  if (!fiche || fiche->Cours.size() != 1 || ressource == 0) return;
  const TypeDomaineHebdomadaire modifiables = ParametresTraitement()->DomaineModifiable(true);
  TypeDomaineHebdomadaire semaines;
  SemainesRelationRessource(ressource, fiche->Cours.front(), false, semaines, true, true);
  // If the course concerns the resource in weeks 3 to 12 and weeks 10 to 20 are modifiable, the
  // treatment gets weeks 10 to 12. Without a common week it gets an empty set.
  ParametresTraitement()->ModifierDomaine(semaines * modifiables);
}
