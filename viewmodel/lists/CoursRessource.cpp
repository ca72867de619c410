// The courses of the resources selected in a list, with their subtotals.
#include "viewmodel/lists/CoursRessource.h"

#include <algorithm>
#include <tuple>

#include "containers/EnsembleNumeros.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupPreci.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupJoursFeries.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "database/RecordStore.h"
#include "viewmodel/lists/TypesCours.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "viewmodel/lists/EtatListes.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/LibellesHeures.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/lists/PeriodeCours.h"
#include "viewmodel/settings/Services_p.h"

namespace {

using Semaines = TypeDomaineHebdomadaire;
using services::PositionRelationRessource;
using services::RessourceDePosition;

// Builds a table of course lines for the selected resources or students, then turns those lines
// into column texts. Each course is first spread into level 4 lines, one per dated occurrence;
// later passes append subtotal lines to the same table, each pass summing the finished lines of an
// earlier one. Lines refer to resources, subjects and types by their position in a sorted index,
// so that comparing numbers orders them by name, and the text functions turn positions back into
// records. Line numbers start at 1, and 0 means none. A last pass computes the gaps, so lines must
// not be read before the build ends.
const TValeursParametresUtilisateur& Preferences() { return ParametresUtilisateur()->Valeurs(); }

bool EstPartie(Byte genre) { return genre == GenrePartieTD || genre == GenrePartieOption; }

// Returns the weeks in ascending order; callers rely on this to take front() and back() as the
// first and last week of the set.
std::vector<Cardinal> Semaines1A52(const Semaines& s) {
  std::vector<Cardinal> v;
  for (Integer w = 1; w <= 52; ++w)
    if (s.Contient(w)) v.push_back(Cardinal(w));
  return v;
}

// Keeps the list sorted and free of duplicates: inserting 5 into {3, 8} gives {3, 5, 8}, and
// inserting it again changes nothing.
void InsererTrie(std::vector<Cardinal>& v, Cardinal x) {
  auto i = std::lower_bound(v.begin(), v.end(), x);
  if (i == v.end() || *i != x) v.insert(i, x);
}

// One build: its options and the table.
struct TConstruction {
  TTableCoursDeRessource* Table = nullptr;
  Byte TypeListe = 0;
  // Deepest level whose lines are marked as shown. Lines of deeper levels are still built, since
  // the subtotals are summed from them.
  Integer Niveau = 4;
  Byte ModeFamille = 0;
  Semaines Ensemble{};
  TPeriodeCoursDeRessource Periode;
  // Stays 0 unless family mode finds the displayed subject family; PositionType then gives 0 for
  // each course.
  Cardinal FamilleMatieres = 0;
};

// Inverse of MatiereDePosition. Both pick the index from the same preference, so a table built
// under one setting must be rebuilt once the setting changes, or its numbers would be looked up in
// the other order.
Cardinal PositionMatiere(Cardinal matiere) {
  if (!TableMatieres() || matiere == 0) return 0;
  return XiPositionDeFiche(TableMatieres(), matiere,
                           Preferences().AfficherCodeMatiere ? IndexMatieres::CodeNom : IndexMatieres::NomCode);
}

Cardinal MatiereDePosition(Cardinal position) {
  if (!TableMatieres() || position == 0) return 0;
  return XiFicheALaPosition(TableMatieres(), position,
                            Preferences().AfficherCodeMatiere ? IndexMatieres::CodeNom : IndexMatieres::NomCode);
}

Cardinal TypologieDePosition(Cardinal position) {
  return TableTypologies() && position != 0 ? XiFicheALaPosition(TableTypologies(), position, IndexTypologies::Nom) : 0;
}

Cardinal PositionTypologie(Cardinal typologie) {
  return TableTypologies() && typologie != 0 ? XiPositionDeFiche(TableTypologies(), typologie, IndexTypologies::Nom)
                                             : 0;
}

// In family mode the key is the sub-family of the course's subject within the chosen family,
// otherwise the course's own type. 0 groups the courses that have neither.
Cardinal PositionType(const TConstruction& b, const TypeCours& c) {
  if (b.ModeFamille == 1) {
    if (b.FamilleMatieres == 0 || !SousFamilles()) return 0;
    const Cardinal sf = SousFamilleDElement(b.FamilleMatieres, c.Matiere);
    return sf == 0 ? 0 : XiPositionDeFiche(SousFamilles(), sf, IndexSousFamilles::FamilleNom);
  }
  return PositionTypologie(c.Typologie);
}

// A student's position in the students' index 2 (name, first name, date).
Cardinal PositionEleve(Cardinal eleve) {
  return Eleves() ? XiPositionDeFiche(Eleves(), eleve, IndexEleves::NomPrenomDate) : 0;
}

// The lines of one course for one resource (the course current); for a
// student's line the student stands for the relation and the attachment.
void LignesDuCours(TConstruction& b, Cardinal ressource, Cardinal cours, Cardinal eleve = 0) {
  // A copy, because the calls below read other records and the current course need not stay the
  // same.
  const TypeCours c = *TableCours();
  if (c.Genre == GC_Pere) return;
  const bool place = EtatPlace(c.Etat) && c.Place < PlaceIndefinie();
  const Integer nombreSemaines = TMethodesDomaine::NombreSemaines(c.Semaines);
  // An unplaced course whose session count differs from its number of weeks cannot be given one
  // session per week: 5 sessions over 3 weeks, for example. Its lines get artificial dates further
  // down.
  const bool parOccurrences = !place && c.NombreSeances != 0 && Integer(c.NombreSeances) != nombreSemaines;
  // Such a count cannot be split between weeks inside and outside the requested set, so the course
  // is kept only when its weeks all lie within the set.
  if (parOccurrences && !c.Semaines.InclusDans(b.Ensemble)) return;
  if (Preferences().CompterCoursExtraitsSeulement && !c.Extrait) return;
  if (!place && !Preferences().CompterCoursNonPlaces) return;

  const Integer pph = NombrePlacesParHeure();
  // Duration is in places, converted to seconds: 3 places at 2 places per hour give 3 * 3600 / 2 =
  // 5400, or 1 h 30. Multiplying before dividing keeps the half hour.
  const Integer heures = pph > 0 ? Integer(c.Duree) * 3600 / pph : 0;
  Cardinal valeur = ValeurPonderation(c.Ponderation);
  if (valeur == 0) valeur = PonderationNormaleValeur;
  // The product is taken in 64 bits because seconds times weighting could exceed an Integer. A
  // course at the normal weighting, or with none, keeps its plain hours.
  const Integer ponderees = Integer(Int64(heures) * valeur / PonderationNormaleValeur);

  TFicheRessource r{};
  XiCopierFiche(Ressources(), ressource, &r);
  TLigneCoursDeRessource l;
  l.Relation = PositionRelationRessource(ressource);
  l.Rattachement = l.Relation;
  if (EstPartie(r.Genre)) {
    l.HorsDecompte = r.HorsEnseignement ? 1 : 0;
    // In the classes list, a part's lines are attached to its class while Relation still names the
    // part, so the class total takes in its parts. A part without a class stays attached to
    // itself.
    if (b.TypeListe == 4 && !OptionsComposition[GenreClasse]) {
      const Cardinal classe = ClasseDeRessource(ressource);
      if (classe != 0) l.Rattachement = PositionRelationRessource(classe);
    }
  }
  // The student replaces the resource in both keys, and hours count for the student even when the
  // course comes through a part that is out of count.
  if (eleve != 0) {
    l.Relation = l.Rattachement = PositionEleve(eleve);
    l.HorsDecompte = 0;
  }
  l.Matiere = PositionMatiere(c.Matiere);
  l.Type = PositionType(b, c);
  l.Niveau = 4;
  l.Cours = cours;
  l.Place = c.Place;
  l.GenreCours = c.Genre;
  // An out-of-count line is still listed, but with zero hours, so no subtotal above it can pick
  // them up.
  l.Heures = l.HorsDecompte ? 0 : heures;
  l.HeuresPonderees = l.HorsDecompte ? 0 : ponderees;
  l.Affichee = b.Niveau >= 4 ? 1 : 0;

  // The resource may be linked to the course by several relations, each for its own weeks; their
  // union is what the resource attends.
  Semaines liens{};
  ParcourirRelationsRessourceCours(ressource, cours, [&] {
    liens += TableRelationsCours()->Semaines;
    return false;
  });
  // The product is an intersection: a week remains only if it lies in the period, the requested
  // set, the links and the course itself.
  Semaines semaines = SemainesPeriodeCours(c, b.Periode.Debut, b.Periode.Fin) * b.Ensemble * liens * c.Semaines;
  // Only a placed course has a known day, so only there can the weeks in which that day is a
  // holiday be removed.
  if (place && !Preferences().CompterJoursFeries)
    semaines -= DomaineJoursFeries(ParametresBase()->JourDePlace(Integer(c.Place)), semaines, PremiereDateBase());
  const std::vector<Cardinal> liste = Semaines1A52(semaines);
  if (liste.empty()) return;
  std::size_t occurrences = liste.size();
  if (!place) {
    // A cumulable course yields its full session count even over fewer weeks; the loop below then
    // goes round the weeks again. Other unplaced courses give at most one occurrence per remaining
    // week.
    if (c.ModePlace == MP_VariableCumulable)
      occurrences = c.NombreSeances;
    else if (c.NombreSeances != 0)
      occurrences = std::min<std::size_t>(c.NombreSeances, liste.size());
  }
  // The groups and rooms are worked out once over the remaining weeks and copied to each
  // occurrence, so the lines of one course carry the same details.
  TPrecisionsDuCours precisions;
  TListesLigneCoursDeRessource listes;
  precisions.Calculer(PrecisionGroupes, ressource, semaines, 0);
  for (Cardinal i = 1; i <= precisions.NombreRessources(); ++i) listes.Details1.push_back(precisions.Ressource(i));
  precisions.Calculer(PrecisionSalles, ressource, semaines, 0);
  for (Cardinal i = 1; i <= precisions.NombreRessources(); ++i) listes.Details2.push_back(precisions.Ressource(i));
  listes.Relations = {l.Relation};
  for (std::size_t k = 0; k < occurrences; ++k) {
    // The modulo cycles through the weeks: 5 occurrences over weeks 10, 11, 12 take 10, 11, 12,
    // 10, 11.
    const Integer j = Integer(liste[k % liste.size()]);
    if (place)
      l.Date = DateDuJourDeSemaineNumero(ParametresBase()->JourDePlace(Integer(c.Place)), j, PremiereDateBase());
    else if (parOccurrences)
      l.Date = DerniereDateBase() + 1000.0 * j + double(k + 1);
    else
      l.Date = DateDuJourDeSemaineNumero(ParametresBase()->DernierJourOuvre(), j, PremiereDateBase());
    TLigneCoursDeRessource cle = l;
    // The relation is left out of the comparison, so a class and its parts attending the same
    // session share one line and its hours count once. The second resource is only added to the
    // line's list of names.
    if (const Cardinal n = b.Table->Chercher(cle, false, false, false, false, true)) {
      InsererTrie(b.Table->Listes(n).Relations, l.Relation);
      continue;
    }
    b.Table->Ajouter(l, listes);
  }
}

// The courses linked to a resource within the weeks.
std::vector<Cardinal> CoursDeRessource(Cardinal ressource, const Semaines& semaines) {
  std::vector<Cardinal> cours;
  ParcourirCoursLiesARessource(
      ressource,
      [&] {
        cours.push_back(CoursCourant());
        return false;
      },
      semaines, false, false, false);
  return cours;
}

// The courses of a resource within the weeks, each with its lines.
void LignesDeRessource(TConstruction& b, Cardinal ressource) {
  for (Cardinal n : CoursDeRessource(ressource, b.Ensemble))
    if (LireCours(n)) LignesDuCours(b, ressource, n);
}

// The expected-only flag of a subtotal that nothing was merged into yet.
constexpr Byte NouveauTotal = 2;

// The subtotal line with the key of `source` at `niveau`, created when
// absent.
Cardinal Total(TConstruction& b, TLigneCoursDeRessource cle, Cardinal niveau, bool avecRelation, bool avecType,
               bool avecMatiere, bool avecGroupement, Byte affichee) {
  cle.Niveau = niveau;
  cle.Cours = 0;
  // Without the relation, the line stands for the attached resource itself: lines of two parts of
  // a class then meet under the class.
  if (!avecRelation) cle.Relation = cle.Rattachement;
  if (!avecType) cle.Type = 0;
  if (!avecMatiere) cle.Matiere = 0;
  if (!avecGroupement) cle.Groupement = 0;
  if (const Cardinal n = b.Table->Chercher(cle, true, true, true, true, false)) return n;
  cle.Affichee = affichee;
  cle.Date = PremiereDateBase();
  cle.Place = 0;
  cle.GenreCours = 0;
  cle.Heures = cle.HeuresPonderees = cle.Reportees = cle.PondereesReportees = 0;
  cle.Prevues = cle.Ecart = 0;
  cle.PrevuesSeules = NouveauTotal;
  TListesLigneCoursDeRessource listes;
  listes.Relations = {cle.Relation};
  return b.Table->Ajouter(cle, listes);
}

// Merges a line into a subtotal; the subtotal stays expected-only while
// every line merged into it is.
void Ajouter(TLigneCoursDeRessource& cible, const TLigneCoursDeRessource& source) {
  // The flags combine by AND: a new total at 2 takes 1 from an expected-only line, then drops to 0
  // when a line with courses arrives and stays there.
  cible.PrevuesSeules =
      cible.PrevuesSeules == NouveauTotal ? source.PrevuesSeules : Byte(cible.PrevuesSeules & source.PrevuesSeules);
  if (source.HorsDecompte && source.Niveau == 4) return;
  cible.Heures += source.Heures;
  cible.HeuresPonderees += source.HeuresPonderees;
  cible.Reportees += source.Heures;
  cible.PondereesReportees += source.HeuresPonderees;
}

bool EstProfesseur(Cardinal position) {
  const Cardinal r = RessourceDePosition(position);
  return r != 0 && GenreDeRessource(r) == GenreProfesseur;
}

// The service is stored in hundredths of an hour, 36 seconds each: 1800 gives 64800 seconds, or 18
// hours. A resource that is not a teacher gives 0.
Integer Quota(Cardinal ressource) {
  TFicheRessource f{};
  return XiCopierFiche(Ressources(), ressource, &f) && f.Genre == GenreProfesseur ? f.QuotiteService() * 36 : 0;
}

// The level 0 line of an attached resource (a teacher's gets its quota).
Cardinal LigneRessource(TConstruction& b, const TLigneCoursDeRessource& source) {
  const Cardinal n = Total(b, source, 0, false, false, false, false, 1);
  TLigneCoursDeRessource& l = b.Table->Ligne(n);
  if (b.TypeListe != 5 && EstProfesseur(l.Rattachement)) l.Prevues = Quota(RessourceDePosition(l.Rattachement));
  return n;
}

// Decides which occurrences share a level 3 subtotal. When the preference is on and the listed
// classes and parts all belong to one class, the key is that class's position, so sessions of its
// various parts fall together. Otherwise it is the sum of the positions, which does not depend on
// their order: 4 and 7 give 11.
Cardinal CleGroupement(const TListesLigneCoursDeRessource& listes) {
  if (Preferences().RattacherPartiesAClasse && !listes.Details1.empty()) {
    Cardinal commune = 0;
    bool memes = true;
    for (Cardinal position : listes.Details1) {
      const Cardinal r = XiFicheALaPosition(Ressources(), position, IndexRessources::GenrePartitionNom);
      const Byte g = r ? GenreDeRessource(r) : Byte(0xFF);
      const Cardinal classe = g == GenreClasse ? r : EstPartie(g) ? ClasseDeRessource(r) : 0;
      // One detail outside any class, or a second class, is enough to give up the common key and
      // fall back to the sum.
      if (classe == 0 || (commune != 0 && classe != commune)) {
        memes = false;
        break;
      }
      commune = classe;
    }
    if (memes) return PositionRelationRessource(commune);
  }
  Cardinal somme = 0;
  for (Cardinal position : listes.Details1) somme += position;
  return somme;
}

}  // namespace

// --- the table ----------------------------------------------------------------------------------

Cardinal TTableCoursDeRessource::Ajouter(const TLigneCoursDeRessource& ligne, TListesLigneCoursDeRessource listes) {
  // Both vectors grow together, which keeps a line and its lists under the same number. References
  // obtained earlier from Ligne or Listes may become invalid.
  lignes_.push_back(ligne);
  listes_.push_back(std::move(listes));
  return Cardinal(lignes_.size());
}

Cardinal TTableCoursDeRessource::Chercher(const TLigneCoursDeRessource& c, bool avecRelation, bool avecType,
                                          bool avecMatiere, bool avecGroupement, bool avecDate) const {
  for (Cardinal n = 1; n <= lignes_.size(); ++n) {
    const TLigneCoursDeRessource& l = lignes_[n - 1];
    if (l.Rattachement != c.Rattachement || l.Niveau != c.Niveau || l.Cours != c.Cours) continue;
    if (avecRelation && l.Relation != c.Relation) continue;
    if (avecType && l.Type != c.Type) continue;
    if (avecMatiere && l.Matiere != c.Matiere) continue;
    if (avecGroupement && l.Groupement != c.Groupement) continue;
    if (avecDate && (l.Date != c.Date || l.Place != c.Place)) continue;
    return n;
  }
  return 0;
}

std::vector<Cardinal> TTableCoursDeRessource::OrdreAffichage() const {
  std::vector<Cardinal> r(lignes_.size());
  for (Cardinal n = 1; n <= r.size(); ++n) r[n - 1] = n;
  // Shown lines come first through the negated mark. A subtotal's cleared type, subject, grouping
  // key and place sort it ahead of the lines it sums under the same relation. The level comes last
  // to settle ties, as when the type itself is 0: level 0 then precedes level 1.
  auto cle = [&](Cardinal n) {
    const TLigneCoursDeRessource& l = lignes_[n - 1];
    return std::make_tuple(-Integer(l.Affichee), l.Rattachement, l.Relation, l.Type, l.Matiere, l.Groupement, l.Date,
                           l.Place, l.Cours, l.Niveau);
  };
  std::stable_sort(r.begin(), r.end(), [&](Cardinal a, Cardinal b) { return cle(a) < cle(b); });
  return r;
}

void TTableCoursDeRessource::Vider() {
  lignes_.clear();
  listes_.clear();
}

// Example with weeks 5 to 8 and 5 days shown: a start date in week 5 is kept, while an end date in
// week 10 becomes the base's first date + 7 * 7 + 4, the fifth day of week 8.
TPeriodeCoursDeRessource FixerPeriodeCoursDeRessource(Byte typeListe, const TypeDomaineHebdomadaire& semaines,
                                                      TDateTime debut, TDateTime fin) {
  TPeriodeCoursDeRessource p;
  const std::vector<Cardinal> liste = Semaines1A52(semaines);
  if (typeListe < 3 || typeListe > 6 || liste.empty()) return p;
  p.Debut = debut;
  p.Fin = fin;
  const TDateTime premiere = PremiereDateBase();
  if (SemaineDeDate(debut) != Integer(liste.front())) p.Debut = premiere + 7.0 * (liste.front() - 1);
  if (SemaineDeDate(fin) != Integer(liste.back()))
    p.Fin = premiere + 7.0 * (liste.back() - 1) + Preferences().NombreJoursAffiches - 1;
  return p;
}

// Unlike Quota, it reads the record the resource table stands on and does not check that it is a
// teacher.
Integer QuotaRessourceCourante() { return Ressources() ? Ressources()->QuotiteService() * 36 : 0; }

// The walk covers the contributions for this resource and subject and stops at the first with the
// wanted type, so a second one of the same type is not added. The value, in hundredths of an hour,
// becomes seconds: 150 gives 5400.
Integer ApportMatiereRessource(Cardinal ressource, Cardinal matiere, Cardinal typologie) {
  const Byte genre = ressource ? GenreDeRessource(ressource) : Byte(0xFF);
  if ((genre != GenreClasse && !EstPartie(genre)) || !ApportsMatiere()) return 0;
  Integer heures = 0;
  PourChaqueApportMatiereDeRessourceEtMatiere(ressource, matiere, [&] {
    if (ApportsMatiere()->Typologie != typologie) return false;
    heures = ApportsMatiere()->Valeur * 36;
    return true;
  });
  return heures;
}

namespace {

// A student's classes, options and TD parts, in the resources' order, each
// with its courses; a course met again just after is skipped.
void LignesDesEleves(TConstruction& b, const std::vector<Cardinal>& eleves) {
  TGardePosition gardeE(UniteEleves);
  for (Cardinal eleve : eleves) {
    // Sorting on the position first gives the resources' order, and since a pair holds both
    // numbers, a resource reached by two routes is dropped by unique.
    std::vector<std::pair<Cardinal, Cardinal>> ressources;  // position, record number
    const auto noter = [&] {
      const Cardinal r = XiNumeroCourant(Ressources());
      ressources.emplace_back(XiPositionDeFiche(Ressources(), r, IndexRessources::GenrePartitionNom), r);
      return false;
    };
    PourChaqueClasseDeEleve(eleve, noter);
    PourChaqueOptionDeEleve(eleve, noter);
    PourChaqueTDDeEleve(eleve, noter);
    std::sort(ressources.begin(), ressources.end());
    ressources.erase(std::unique(ressources.begin(), ressources.end()), ressources.end());
    // Reset for each student, as two students may attend the same course. A repeat that is not
    // adjacent still goes through LignesDuCours, which finds the student's existing line for the
    // same date and place.
    Cardinal precedent = 0;
    for (const auto& [position, ressource] : ressources) {
      for (Cardinal n : CoursDeRessource(ressource, b.Ensemble)) {
        if (n == precedent) continue;
        precedent = n;
        if (LireCours(n)) LignesDuCours(b, ressource, n, eleve);
      }
    }
  }
}

// The subject contributions of the chosen resources (a class's with its
// parts') that no course line holds: a level-2 line each, with its expected
// hours alone, added to `niveaux2`.
void ApportsSansCours(TConstruction& b, const std::vector<Cardinal>& selection, std::vector<Cardinal>& niveaux2) {
  TTableCoursDeRessource& table = *b.Table;
  for (Cardinal r : selection) {
    std::vector<Cardinal> ressources{r};
    if (!OptionsComposition[GenreClasse] && GenreDeRessource(r) == GenreClasse) {
      TEnsembleNumeros parties;
      ReferencesRessource.RessourcesPortees(r, parties);
      ressources.insert(ressources.end(), parties.Elements, parties.Elements + parties.NombreElements);
    }
    for (Cardinal ressource : ressources) {
      TLigneCoursDeRessource cle;
      cle.Relation = PositionRelationRessource(ressource);
      cle.Rattachement = cle.Relation;
      if (EstPartie(GenreDeRessource(ressource))) {
        TFicheRessource f{};
        XiCopierFiche(Ressources(), ressource, &f);
        cle.HorsDecompte = f.HorsEnseignement ? 1 : 0;
        if (!OptionsComposition[GenreClasse]) cle.Rattachement = PositionRelationRessource(ClasseDeRessource(ressource));
      }
      // The contributions are copied out before any is handled, so the lookups below cannot
      // disturb the walk.
      std::vector<TFicheApportMatiere> liste;
      PourChaqueApportMatiereDeRessource(ressource, [&] {
        liste.push_back(*ApportsMatiere());
        return false;
      });
      for (const TFicheApportMatiere& a : liste) {
        cle.Matiere = PositionMatiere(a.Matiere);
        cle.Type = PositionTypologie(a.Typologie);
        cle.Niveau = 2;
        // Also skips a second contribution with the same subject and type, since the first one has
        // just created the line; ApportMatiereRessource likewise keeps the first.
        if (table.Chercher(cle, true, true, true, true, false) != 0) continue;
        const Cardinal n2 = Total(b, cle, 2, true, true, true, false, b.Niveau > 1 ? 1 : 0);
        table.Ligne(n2).Prevues = a.Valeur * 36;
        table.Ligne(n2).PrevuesSeules = 1;
        niveaux2.push_back(n2);
      }
    }
  }
}

}  // namespace

void ConstruireCoursDeRessources(TTableCoursDeRessource& table, Byte typeListe, const std::vector<Cardinal>& selection,
                                 Byte modeAffichage, Integer niveau, Byte modeFamille,
                                 const TypeDomaineHebdomadaire& semaines, TDateTime debut, TDateTime fin) {
  // Emptied before the check on the tables, so a build that cannot run leaves no lines of the
  // previous one.
  table.Vider();
  if (!Ressources() || !TableCours()) return;
  TGardePosition gardeR(UniteRessources);
  TGardePosition gardeL(UniteRelationsRessources);
  TGardePosition gardeC(UniteCours);
  TConstruction b;
  b.Table = &table;
  b.TypeListe = typeListe;
  b.Niveau = niveau;
  b.ModeFamille = modeFamille;
  b.Ensemble = semaines;
  b.Periode = FixerPeriodeCoursDeRessource(typeListe, semaines, debut, fin);
  if (modeFamille == 1 && Familles()) {
    TGardePosition gardeF(UniteFamilles);
    if (AllerFamilleDeRang(Integer(FamilleAfficheeParGenre[0]), GF_Matiere)) b.FamilleMatieres = XiNumeroCourant(Familles());
  }
  if (typeListe == 5) LignesDesEleves(b, selection);
  // For students the selection holds student numbers, which must not be read as resources; the
  // loop then runs over an empty list.
  for (Cardinal r : typeListe == 5 ? std::vector<Cardinal>{} : selection) {
    TFicheRessource f{};
    if (!XiCopierFiche(Ressources(), r, &f)) continue;
    LignesDeRessource(b, r);
    // The parts' courses join the class's own. A session they share with the class merges into its
    // line instead of being added twice.
    if (typeListe == 4 && f.Genre == GenreClasse && !OptionsComposition[GenreClasse]) {
      TEnsembleNumeros parties;
      ReferencesRessource.RessourcesPortees(r, parties);
      for (Cardinal i = 0; i < parties.NombreElements; ++i) LignesDeRessource(b, parties.Elements[i]);
    }
  }

  // The numbers are fixed now, while the table holds nothing but level 4 lines; the subtotals
  // appended below must not be taken for details.
  std::vector<Cardinal> details;
  for (Cardinal n = 1; n <= table.Nombre(); ++n) details.push_back(n);
  if (modeAffichage == 1) {
    std::vector<Cardinal> niveaux3;
    for (Cardinal n : details) {
      // Set before the call to Total, which compares the grouping key at level 3.
      table.Ligne(n).Groupement = CleGroupement(table.Listes(n));
      const TLigneCoursDeRessource l = table.Ligne(n);
      const Cardinal n3 = Total(b, l, 3, true, true, true, true, niveau > 2 ? 1 : 0);
      table.Ligne(n3).HorsDecompte = l.HorsDecompte;
      if (std::find(niveaux3.begin(), niveaux3.end(), n3) == niveaux3.end()) niveaux3.push_back(n3);
      Ajouter(table.Ligne(n3), l);
    }
    const bool apports = typeListe == 4 && modeFamille == 0;
    std::vector<Cardinal> niveaux2;
    // A separate pass, so each level 3 total is complete before its hours are carried up. Walking
    // level 2 inside the first loop would add partial sums.
    for (Cardinal n3 : niveaux3) {
      const TLigneCoursDeRessource l = table.Ligne(n3);
      const Cardinal n2 = Total(b, l, 2, true, true, true, false, niveau > 1 ? 1 : 0);
      // Expected hours are looked up when the subtotal is first met: three groups of one subject
      // must not count its contribution three times.
      if (std::find(niveaux2.begin(), niveaux2.end(), n2) == niveaux2.end()) {
        niveaux2.push_back(n2);
        if (apports)
          table.Ligne(n2).Prevues = ApportMatiereRessource(RessourceDePosition(l.Relation), MatiereDePosition(l.Matiere),
                                                           TypologieDePosition(l.Type));
      }
      Ajouter(table.Ligne(n2), l);
    }
    // The curriculum's contributions without courses, when shown.
    if (apports && (Preferences().ColonnesCoursDeRessource & 8) != 0) ApportsSansCours(b, selection, niveaux2);
    for (Cardinal n2 : niveaux2) {
      const TLigneCoursDeRessource l = table.Ligne(n2);
      // Numbers, not references: adding a line may move the others.
      const Cardinal n1 = Total(b, l, 1, true, true, false, false, niveau > 0 ? 1 : 0);
      Ajouter(table.Ligne(n1), l);
      const Cardinal n0 = LigneRessource(b, l);
      Ajouter(table.Ligne(n0), l);
      // Expected hours are summed upwards for classes only; on a teacher's total, Prevues already
      // holds the quota set by LigneRessource.
      if (apports) {
        table.Ligne(n1).Prevues += l.Prevues;
        table.Ligne(n0).Prevues += l.Prevues;
      }
    }
  } else {
    // In chronological mode, each occurrence goes straight into its resource's total, with no
    // levels in between.
    for (Cardinal n : details) {
      const TLigneCoursDeRessource l = table.Ligne(n);
      Ajouter(table.Ligne(LigneRessource(b, l)), l);
    }
  }
  // Teachers with a quota and no course, when the expected hours are shown.
  if (typeListe == 3 && (Preferences().ColonnesCoursDeRessource & 8) != 0) {
    // Teachers who have courses pass here too, but LigneRessource finds their existing total and
    // creates nothing new.
    for (Cardinal r : selection) {
      if (Quota(r) == 0) continue;
      TLigneCoursDeRessource cle;
      cle.Relation = cle.Rattachement = PositionRelationRessource(r);
      LigneRessource(b, cle);
    }
  }
  // Runs last because gaps need final sums. A teacher's total compares weighted hours with the
  // quota: 61200 against 64800 gives -3600, one hour short. Other lines compare plain hours, and a
  // line expecting nothing keeps a gap of 0.
  for (Cardinal n = 1; n <= table.Nombre(); ++n) {
    TLigneCoursDeRessource& l = table.Ligne(n);
    if (l.PrevuesSeules == NouveauTotal) l.PrevuesSeules = 0;
    if (l.Prevues == 0)
      l.Ecart = 0;
    else if (l.Niveau == 0 && typeListe != 5 && EstProfesseur(l.Rattachement))
      l.Ecart = l.HeuresPonderees - l.Prevues;
    else
      l.Ecart = l.Heures - l.Prevues;
  }
}

// --- texts ----------------------------------------------------------------------------------------

namespace {

std::string Duree(Int64 secondes) { return TCustomTime::DureeEnTexte("", false, true, "", false, secondes); }

}  // namespace

std::string TexteHeuresCoursDeRessource(const TLigneCoursDeRessource& l) {
  return l.Heures == 0 ? std::string() : Duree(l.Heures);
}

// The difference weighting makes: 3600 plain and 5400 weighted seconds give 1800 with a plus sign.
// Equal hours give an empty text.
std::string TexteGainPonderationCoursDeRessource(const TLigneCoursDeRessource& l) {
  const Int64 gain = Int64(l.HeuresPonderees) - l.Heures;
  if (gain == 0) return {};
  return (gain > 0 ? "+" : "") + Duree(gain);
}

// Zero is written out here, whereas the plain hours column leaves it empty.
std::string TexteHeuresPondereesCoursDeRessource(const TLigneCoursDeRessource& l) { return Duree(l.HeuresPonderees); }

std::string TextePrevuesCoursDeRessource(const TLigneCoursDeRessource& l) {
  if (l.HorsDecompte && l.Niveau != 4) return TraduireCle(Q_CLE_TRADUCTION("SupColonHSCourt"));
  return l.Prevues == 0 ? std::string() : Duree(l.Prevues);
}

// An out-of-count resource shows the short mark on levels 1 to 3 and nothing on its total.
std::string TexteEcartCoursDeRessource(const TLigneCoursDeRessource& l) {
  if (l.HorsDecompte && l.Niveau >= 1 && l.Niveau <= 3) return TraduireCle(Q_CLE_TRADUCTION("SupColonHSCourt"));
  if (l.Ecart == 0 || (l.HorsDecompte && l.Niveau == 0)) return {};
  return Duree(l.Ecart);
}

namespace {

std::string NomRessource(Cardinal r, bool classe) {
  TFicheRessource f{};
  if (r == 0 || !XiCopierFiche(Ressources(), r, &f)) return {};
  if (f.Genre == GenreProfesseur) return NomCompletProfesseurNumero(r, false, true);
  if (EstPartie(f.Genre)) return NomAvecParenteNumero(r, false, true, classe);
  return LireChaineCourte(f.Nom, 30);
}

// The line's resource has subject contributions or follows a curriculum.
bool AvecCursus(const TLigneCoursDeRessource& l) {
  const Cardinal r = RessourceDePosition(l.Rattachement);
  TFicheRessource f{};
  if (r == 0 || !XiCopierFiche(Ressources(), r, &f)) return false;
  if (f.Genre != GenreClasse && !EstPartie(f.Genre)) return false;
  if (f.Cursus() != 0) return true;
  return ApportsMatiere() && PourChaqueApportMatiereDeRessource(r, [] { return true; });
}

}  // namespace

// In the students list the relations are positions among students, so they must be resolved in the
// students' index, never through RessourceDePosition.
std::string TexteRessourcesCoursDeRessource(const TTableCoursDeRessource& table, Cardinal numero, Byte typeListe) {
  const TLigneCoursDeRessource& l = table.Ligne(numero);
  if (typeListe == 5) {
    // The students' names.
    const auto nom = [](Cardinal position) {
      const Cardinal e = Eleves() ? XiFicheALaPosition(Eleves(), position, IndexEleves::NomPrenomDate) : 0;
      return e ? NomPrenomEleve(e) : std::string();
    };
    if (l.Niveau != 4) return nom(l.Relation);
    std::string texte;
    for (Cardinal p : table.Listes(numero).Relations) {
      if (!texte.empty()) texte += ", ";
      texte += nom(p);
    }
    return texte;
  }
  if (l.Niveau != 4) {
    std::string texte = NomRessource(RessourceDePosition(l.Niveau == 0 ? l.Rattachement : l.Relation), true);
    if (l.Niveau == 0 && typeListe == 4 && !OptionsComposition[GenreClasse])
      texte += " " + TraduireCle(Q_CLE_TRADUCTION("SupAffCoursDeRessourceEtSesParties"));
    return texte;
  }
  std::string texte;
  for (Cardinal p : table.Listes(numero).Relations) {
    if (!texte.empty()) texte += ", ";
    texte += NomRessource(RessourceDePosition(p), true);
  }
  return texte;
}

// The colour is written in type mode only; in family mode the caller's variable keeps its value. A
// null pointer is accepted.
std::string TexteTypeCoursDeRessource(const TLigneCoursDeRessource& l, Byte modeFamille, TColor* couleur) {
  if (modeFamille == 1) {
    if (l.Type != 0 && SousFamilles()) {
      const Cardinal sf = XiFicheALaPosition(SousFamilles(), l.Type, IndexSousFamilles::FamilleNom);
      TFicheSousFamille f{};
      if (sf != 0 && XiCopierFiche(SousFamilles(), sf, &f)) return LireChaineCourte(f.Nom, LongueurNomFamille);
    }
    return l.Niveau == 0 ? std::string() : TraduireCle(Q_CLE_TRADUCTION("SupConstAucune1"));
  }
  const Cardinal type = TypologieDePosition(l.Type);
  if (couleur) *couleur = CouleurType(type);
  const std::string nom = type ? NomType(type, true) : std::string();
  return nom.empty() ? TraduireCle(Q_CLE_TRADUCTION("SupConstAucun1")) : nom;
}

std::string TexteMatiereCoursDeRessource(const TLigneCoursDeRessource& l) {
  const Cardinal m = MatiereDePosition(l.Matiere);
  return m ? NomMatiere(m) : std::string();
}

// Set 2 gives the rooms; any other number gives the groups, classes and parts.
std::string TexteDetailsCoursDeRessource(const TTableCoursDeRessource& table, Cardinal numero, Integer ensemble) {
  const TListesLigneCoursDeRessource& listes = table.Listes(numero);
  std::string texte;
  for (Cardinal position : ensemble == 2 ? listes.Details2 : listes.Details1) {
    if (!texte.empty()) texte += ", ";
    texte += NomRessource(XiFicheALaPosition(Ressources(), position, IndexRessources::GenrePartitionNom), true);
  }
  return texte;
}

std::string TextePrevuesLongCoursDeRessource(const TLigneCoursDeRessource& l) {
  if (l.HorsDecompte && l.Niveau != 4) return TraduireCle(Q_CLE_TRADUCTION("EcrAffCoursDeRessourceHorsDecompte"));
  return l.Prevues == 0 ? std::string() : Duree(l.Prevues);
}

std::string TexteEcartLongCoursDeRessource(const TLigneCoursDeRessource& l, Byte typeListe) {
  if (l.HorsDecompte && l.Niveau != 4) return TraduireCle(Q_CLE_TRADUCTION("EcrAffCoursDeRessourceHorsDecompte"));
  // A class total reaches the duration below only if something is expected, the gap is zero and
  // courses were merged in. Otherwise it reports an anomaly when the class follows a curriculum,
  // and stays empty when it does not.
  if (typeListe == 4 && l.Niveau == 0 && (l.Prevues <= 0 || l.Ecart != 0 || l.PrevuesSeules)) {
    const Cardinal r = RessourceDePosition(l.Rattachement);
    TFicheRessource f{};
    const bool cursus = r != 0 && XiCopierFiche(Ressources(), r, &f) && f.Cursus() != 0;
    return cursus ? TraduireCle(Q_CLE_TRADUCTION("SupAffCoursDeRessourceAnomalieCursus")) : std::string();
  }
  return AvecCursus(l) ? Duree(l.Ecart) : std::string();
}

std::string TextePlaceCoursDeRessource(const TLigneCoursDeRessource& l) {
  if (l.Cours == 0) return {};
  if (l.Place >= PlaceIndefinie()) {
    // A course planned by lessons has no week of its own.
    if (l.Date > DerniereDateBase()) return {};
    return LibelleDatesSemaine(SemaineDeDate(l.Date), "dd/MM");
  }
  const Integer parJour = NombrePlacesParJour();
  // The remainder is the slot within the day: place 27 with 20 places per day gives slot 7. The
  // day itself comes from the line's date.
  const Integer creneau = parJour > 0 ? Integer(l.Place % Cardinal(parJour)) : 0;
  return FormatDateTime("ddd dd/mm ", l.Date) + TexteLibelleHeure(LigneLibellesDebut, creneau);
}
