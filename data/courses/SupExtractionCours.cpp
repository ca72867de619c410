// The extraction of courses: criteria, lists, memorised extractions and
// special searches.
#include "data/courses/SupExtractionCours.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupAffDomaine.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupDomaine.h"
#include "data/courses/SupFractionnementCours.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupProtectionCours.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/Sites.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"

namespace {

// Decides which courses carry the extraction flag, from criteria, lists, memorised families or
// special searches. The searches walk the course table, test the current course and hand the
// result to ChangerExtractionFamilleCours, which keeps a parent and its children on the same flag.
// Criteria go through CoursSatisfaitCriteresExtraction, which checks kind and properties first,
// then the detailed tests and the resource entries. The current course is the state they share:
// walks and reads move it, and position guards put it back. A walk callback returns true to stop
// and false to go on.
TypeCours* C() { return TableCours(); }

TypeDomaineHebdomadaire SemainesDeTravail() {
  TParametresUtilisateur* p = ParametresUtilisateur();
  // Without user settings the whole year counts as working weeks.
  return p ? p->Valeurs().DomaineTravail : TypeDomaineHebdomadaire::Intervalle(1, 52);
}

bool Rencontre(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return !(a * b).EstVide(); }

// The flag of the current course, written without a change signal.
void EcrireExtraction(bool valeur) {
  C()->Extrait = valeur ? 1 : 0;
  XiModifier(C());
}

// Every course's extraction cleared, then set on the courses the test
// admits (the current course kept).
template <class Test>
void ExtraireSelon(Test test) {
  if (!C()) return;
  TGardeCours garde;
  // Clearing is a pass of its own because the flag is set by family. In a single pass, a child
  // that fails the test would wipe the flag just set through a sibling that passed.
  PourChaqueCours([] {
    ChangerExtractionFamilleCours(false, false);
    return false;
  });
  PourChaqueCours([&] {
    if (test()) ChangerExtractionFamilleCours(true, false);
    return false;
  });
  SignalerModificationDonnees();
}

// Whether the kinds of a link answer an entry of kind `genre`: a class
// entry takes its parts too, a part entry the classes.
bool GenreCorrespond(Byte genreEntree, Byte genreLien) {
  if (genreEntree == genreLien) return true;
  const bool classeOuPartie = [](Byte g) { return g == GenreClasse || g == GenrePartieTD || g == GenrePartieOption; }(genreLien);
  if (genreEntree == GenreClasse) return genreLien == GenrePartieTD || genreLien == GenrePartieOption;
  // Parts do not answer for one another: a TD part entry is not met by an option part link, only
  // by its own kind or a class.
  if (genreEntree == GenrePartieTD || genreEntree == GenrePartieOption) return classeOuPartie && genreLien == GenreClasse;
  return false;
}

bool EntreeSatisfaite(const TRessourceCritere& r, const TCriteresExtractionCours& k) {
  const Cardinal cours = CoursCourant();
  const TypeDomaineHebdomadaire& w = k.Semaines;
  if (r.Ressource != 0) {
    TGardeRelationCours garde;
    // Requiring all resources also ties the link to the weeks of the criteria. Otherwise the
    // user's working weeks are used, and a link without weeks is accepted.
    if (k.ToutesLesRessources)
      return AllerARelationCoursRessource(cours, r.Ressource, 1) && Rencontre(TableRelationsCours()->Semaines, w);
    const TypeDomaineHebdomadaire travail = SemainesDeTravail();
    return ParcourirRelationsDeCours(cours, [&] {
      const TypeRelationCours& l = *TableRelationsCours();
      return l.Ressource == r.Ressource && l.Genre == r.Genre &&
             (l.Semaines.EstVide() || Rencontre(l.Semaines, travail));
    });
  }
  // The unnamed resource: the course lacks one of the kind in some week.
  const TypeDomaineHebdomadaire attendues = C()->Semaines * w;
  // Course weeks 1 to 10 and criteria 5 to 20 expect 5 to 10. Links covering only 5 to 7 leave 8
  // to 10 open, so the entry is satisfied. With no expected week nothing can be lacking and the
  // answer is false.
  TypeDomaineHebdomadaire couvertes;
  ParcourirRelationsDeCours(cours, [&] {
    const TypeRelationCours& l = *TableRelationsCours();
    if (!GenreCorrespond(r.Genre, l.Genre)) return false;
    if (k.ToutesLesRessources && !Rencontre(l.Semaines, w)) return false;
    couvertes += l.Semaines * attendues;
    // Stops the walk once the expected weeks are covered, since further links cannot change the
    // answer.
    return attendues.InclusDans(couvertes);
  });
  return !attendues.InclusDans(couvertes);
}

Integer LiensDeGenre(Byte genre, const TypeDomaineHebdomadaire& w) {
  Integer n = 0;
  ParcourirRelationsDeCours(CoursCourant(), [&] {
    // The kind must match exactly, unlike in GenreCorrespond: a link to a class part does not
    // count towards the minimum of classes.
    if (TableRelationsCours()->Genre == genre && Rencontre(TableRelationsCours()->Semaines, w)) ++n;
    return false;
  });
  return n;
}

bool ProprietesAdmises(const TCriteresExtractionCours& k) {
  const TypeCours& c = *C();
  // This state outranks the placing mode, and it is tested before the child shortcut, so a child
  // in this state needs SansPropriete too.
  if (c.Etat == EC_NonPlacable) return k.SansPropriete;
  // The mode of a child is not looked at here; CoursSatisfaitCriteresExtraction has already tested
  // its parent's when it gets to the children.
  if (c.Genre == GC_Fils) return true;
  const Byte mode = ModeSeancesCours();
  if (c.ModePlace == MP_Fixe) return mode == 0 ? k.FixeNonMobile : k.FixeMobile;
  return mode == 0 ? k.VariableSimple : mode == 1 ? k.VariableMobile : k.VariableCumulable;
}

// The course's site over W (the whole year when W is empty): its own, else
// its rooms' sites, which may put two sites in one week.
bool SitesAdmis(const TCriteresExtractionCours& k) {
  const TypeDomaineHebdomadaire w = k.Semaines.EstVide() ? TypeDomaineHebdomadaire::Intervalle(1, 52) : k.Semaines;
  Cardinal site = C()->Site;
  std::vector<Cardinal> sites;
  // Stays true when there is no site object, so such a course is judged on its own site alone.
  bool disjoints = true;
  if (TSites* s = SitesInstance()) {
    TEnsembleNumeros liste;
    TableIndInitialiser(liste);
    disjoints = s->SitesDesSallesDuCours(site, &liste, w);
    sites.assign(liste.Elements, liste.Elements + liste.NombreElements);
  }
  // Conflicting sites are enough for admission when asked for, whatever sites are chosen.
  // Otherwise the course goes on to the ordinary site tests.
  if (!disjoints && k.SitesIncoherents) return true;
  if (site != 0) return k.Sites.count(site) != 0;
  // Number 0 among the chosen sites stands for courses without a site. Rooms on sites 2 and 5 pass
  // with 5 chosen, but not with 0 alone.
  if (sites.empty()) return k.Sites.count(0) != 0;
  for (Cardinal x : sites)
    if (x != 0 && k.Sites.count(x)) return true;
  return false;
}

bool DansPlages(const TCriteresExtractionCours& k) {
  const TypeCours& c = *C();
  // A course without length touches no place: it counts as entirely inside, never as partly
  // inside.
  if (c.Duree == 0) return k.EntierementDansPlage;
  // Place 10 with length 3 tests 10, 11 and 12. If only 12 is chosen, the partial test succeeds
  // there, while the entire one already fails at 10.
  for (Cardinal p = c.Place; p < c.Place + c.Duree; ++p) {
    const bool choisie = k.Places.count(p) != 0;
    if (k.EntierementDansPlage && !choisie) return false;
    if (!k.EntierementDansPlage && choisie) return true;
  }
  return k.EntierementDansPlage;
}

// The tests after the family step, on the current course.
bool CriteresDuCours(const TCriteresExtractionCours& k) {
  const TypeCours c = *C();
  // An empty set of weeks on the course does not reject it; only a filled set that misses the
  // criteria does. Below, a zero or empty criterion likewise means no restriction.
  if (!k.Semaines.EstVide()) {
    if (!c.Semaines.EstVide() && !Rencontre(c.Semaines, k.Semaines)) return false;
    if (!c.SemainesPotentielles.EstVide() && !Rencontre(c.SemainesPotentielles, k.Semaines)) return false;
  }
  if (k.Duree != 0 && c.Duree != k.Duree) return false;
  if (!k.Matieres.empty() && !k.Matieres.count(c.Matiere)) return false;
  if (!EtatDansEnsemble(c.Etat, k.Etats)) return false;
  if (!k.Typologies.empty() && !k.Typologies.count(c.Typologie)) return false;
  if (!k.Regroupements.empty() && !k.Regroupements.count(c.Regroupement)) return false;
  if (k.Ponderation != 0 && c.Ponderation != k.Ponderation) return false;
  if (!k.Proprietaire.empty() && LireChaineCourte(c.Proprietaire, 3) != k.Proprietaire) return false;
  if (!k.Acces.empty() && AccesAuCoursProtegePour(k.Acces)) return false;
  if (k.MinimumProfesseurs > 0 && LiensDeGenre(GenreProfesseur, k.Semaines) < k.MinimumProfesseurs) return false;
  if (k.MinimumClasses > 0 && LiensDeGenre(GenreClasse, k.Semaines) < k.MinimumClasses) return false;
  if (!k.Places.empty() && (!EtatPlace(c.Etat) || !DansPlages(k))) return false;
  if ((!k.Sites.empty() || k.SitesIncoherents) && !SitesAdmis(k)) return false;
  // Needed before the loop: with no entry and any one resource sufficient, the final return would
  // reject the course.
  if (k.Ressources.empty()) return true;
  for (const TRessourceCritere& r : k.Ressources) {
    const bool satisfaite = EntreeSatisfaite(r, k);
    if (k.ToutesLesRessources && !satisfaite) return false;
    if (!k.ToutesLesRessources && satisfaite) return true;
  }
  // Reaching this point means no entry failed when all are required, or none succeeded when one is
  // enough.
  return k.ToutesLesRessources;
}

void Informer(const std::string& texte) { AfficherMessage(0, texte, "", MB_Ok); }

}  // namespace

// Only the subjects and resources are replaced; the other criteria keep their values. Reading
// resources moves the current one, hence the guard.
void CriteresDepuisFiche(DonneesFicheCours& fiche, TCriteresExtractionCours& k) {
  k.Matieres.clear();
  k.Ressources.clear();
  TGardeRessourceCours garde;
  ParcourirRessourcesFicheCours(fiche, [&k](EntreeFicheCours& e) {
    if (e.Ressource == 0) return false;
    if (e.Rubrique == RF_Matiere) {
      k.Matieres.insert(e.Ressource);
      return false;
    }
    const Byte genre = GenreDeRubriqueFicheCours(e.Rubrique);
    const bool sansNom = LireRessourceCours(e.Ressource) && EstRessourceSansNom();
    // The kind comes from the heading, and an unnamed resource becomes 0, which EntreeSatisfaite
    // reads as a search for courses lacking that kind. Empty card entries were dropped above, so
    // they cannot be mistaken for it.
    k.Ressources.push_back({genre, sansNom ? 0 : e.Ressource});
    return false;
  });
}

void ChangerExtractionFamilleCours(bool valeur, bool forcer) {
  if (!C() || CoursCourant() == 0) return;
  // Without forcing, the flag of the current course speaks for its family: if it already has the
  // value, nothing is written or signalled.
  if (!forcer && bool(C()->Extrait) == valeur) return;
  TGardeCours garde;
  // A child first climbs to its parent, so the whole family is written from any member. For a
  // parent with 3 children, a call on the second child writes 4 records.
  if (C()->Genre == GC_Fils) AllerAuCoursPere();
  EcrireExtraction(valeur);
  if (C()->Genre == GC_Pere)
    ParcourirCoursFils(
        [&] {
          EcrireExtraction(valeur);
          return false;
        },
        false);
  SignalerModificationDonnees();
}

bool CoursSatisfaitCriteresExtraction(const TCriteresExtractionCours& k) {
  if (!C() || CoursCourant() == 0) return false;
  const TypeCours& c = *C();
  if (c.Genre == GC_Simple && !k.Simples) return false;
  if (c.Genre == GC_Pere && !k.Peres) return false;
  if (!ProprietesAdmises(k)) return false;
  // A parent is admitted through its children: one of them must meet all the criteria by itself.
  // The parent's own length, subject or resources are not compared.
  if (c.Genre == GC_Pere)
    return ParcourirCoursFils([&] { return ProprietesAdmises(k) && CriteresDuCours(k); }, false);
  return CriteresDuCours(k);
}

void ExtraireCoursSelonCriteres(const TCriteresExtractionCours& criteres, TModeExtraction mode, bool limite) {
  if (!C()) return;
  TGardeCours garde;
  PourChaqueCours([&] {
    // The parent decides for the family, so children are not tested separately.
    if (C()->Genre == GC_Fils) return false;
    const bool extrait = C()->Extrait;
    if (limite && mode == ME_Remplacer && !extrait) return false;
    if (mode == ME_Ajouter && extrait) return false;
    if (mode == ME_Enlever && !extrait) return false;
    const bool test = CoursSatisfaitCriteresExtraction(criteres);
    // When removing, matching courses lose the flag and the others get true, which they already
    // have. When adding, a failed test leaves false in place. When replacing, the flag simply
    // follows the test.
    ChangerExtractionFamilleCours(mode == ME_Enlever ? !test : test, false);
    return false;
  });
}

void ExtraireCoursTableIndices(const TypeTableIndices& cours) {
  // The numbers are copied out before any course moves. A child in the list brings its whole
  // family into the extraction.
  const std::vector<Cardinal> liste = NumerosDe(cours);
  if (!C()) return;
  TGardeCours garde;
  PourChaqueCours([] {
    ChangerExtractionFamilleCours(false, false);
    return false;
  });
  for (Cardinal c : liste)
    if (LireCours(c)) ChangerExtractionFamilleCours(true, false);
}

void RetirerCoursListeDeLExtraction(TypeTableIndices& cours) {
  if (!C()) return;
  const std::vector<Cardinal> liste = NumerosDe(cours);
  TEnsembleNumeros p;
  TableIndInitialiser(p);
  for (Cardinal c : liste) TableIndInsererTrie(c, p);
  // The search set is completed with parents while the caller's list stays as given; a child is
  // removed below only if its parent is found in this set.
  AjouterPeresDesFilsIsoles(p);
  std::vector<Cardinal> traites, restes;
  {
    // The block ends before the messages, so the current course is back in place when they appear.
    TGardeCours garde;
    for (Cardinal c : liste) {
      if (!LireCours(c)) continue;
      if (C()->Genre != GC_Fils) {
        ChangerExtractionFamilleCours(false, false);
        traites.push_back(c);
        continue;
      }
      const Cardinal pere = CoursPere();
      Cardinal rang = 0;
      if (pere != 0 && TableIndChercher(pere, p, rang) && LireCours(pere)) {
        ChangerExtractionFamilleCours(false, false);
        traites.push_back(c);
      } else {
        restes.push_back(c);
      }
    }
  }
  if (traites.empty()) {
    Informer(TraduireCle("SupTraiterCoursAucunAEteTraite"));
  } else if (traites.size() < liste.size()) {
    // Numbers that could not be read count as untreated here, though they are not kept in the
    // remaining list. 5 asked and 3 treated give 2.
    const std::size_t n = liste.size() - traites.size();
    Informer(std::to_string(n) + " " +
             TraduireCle(n == 1 ? "SupTraiterCoursCoursNaPasEteTraite" : "SupTraiterCoursCoursNOntPasEteTraites"));
  }
  // On return the caller's set holds only the children left alone because their family could not
  // be removed.
  TableIndVider(cours);
  for (Cardinal c : restes) TableIndInsererTrie(c, cours);
}

void ToutExtraire() {
  ExtraireSelon([] { return true; });
}

void ChoisirFamilleExtraction(Integer n) {
  // Five families can be recalled, but NommerFamilleExtraction fills only 1 to 4. Family 3 uses
  // the bit of value 8.
  if (n < 1 || n > 5) return;
  const Byte bit = Byte(1u << n);
  ExtraireSelon([bit] { return (C()->BitsFamille & bit) != 0; });
}

bool NommerFamilleExtraction(Integer n) {
  if (!C() || n < 1 || n > 4) return false;
  const std::string question = TraduireCle("SupExtraConfirmRemplacementContenu") + " " + std::to_string(n) + " " +
                               TraduireCle("SupExtraConfirmRemplacementContenuParExtractionCourante");
  if (AfficherMessage(0, question, "", MB_Oui | MB_Non) != ID_Oui) return false;
  const Byte bit = Byte(1u << n);
  {
    TGardeCours garde;
    PourChaqueCours([bit] {
      const bool montre = C()->Visible && C()->DansPeriode && C()->Extrait;
      // The family is replaced, not extended: courses not currently shown lose the bit, and the
      // other bits stay. For n = 2, the value 6 becomes 2 on a course left out.
      C()->BitsFamille = Byte(montre ? C()->BitsFamille | bit : C()->BitsFamille & ~bit);
      XiModifier(C());
      return false;
    });
  }
  SignalerModificationDonnees();
  return true;
}

void ExtraireCoursSansRessource() {
  RestaurerExtractionParquee();
  // Parents are not tested themselves, yet one still gets the flag when a child matches.
  ExtraireSelon([] { return C()->Genre != GC_Pere && NombreRessourcesHorsGroupesCoursCourant() == 0; });
}

void ExtraireSeancesSansRessource() {
  RestaurerExtractionParquee();
  std::vector<Cardinal> trouves;
  {
    TGardeCours garde;
    trouves = CoursAuxSemainesSansRessource(false);
  }
  // The binary search in the test needs this order. The list is complete before the flags start to
  // change.
  std::sort(trouves.begin(), trouves.end());
  ExtraireSelon([&] { return std::binary_search(trouves.begin(), trouves.end(), CoursCourant()); });
}

void ExtraireCoursComplexes() {
  RestaurerExtractionParquee();
  const TypeDomaineHebdomadaire travail = SemainesDeTravail();
  ExtraireSelon([&] { return CoursAvecGenreEnDouble(travail); });
}

void ExtraireCoursAvecProblemeCapacite() {
  RestaurerExtractionParquee();
  const TypeDomaineHebdomadaire travail = SemainesDeTravail();
  ExtraireSelon([&] {
    if (C()->Genre == GC_Pere) return false;
    // Only the answer matters here; the weeks and the 52 counts are working space, renewed for
    // each course.
    TypeDomaineHebdomadaire s;
    Integer effectifs[52] = {};
    return EffectifsParSemaineCours(travail, 0, s, effectifs);
  });
}

void RecalculerCoursDansPeriode() {
  if (!C()) return;
  TGardeCours garde;
  // Parents and single courses first: a child may follow its parent.
  for (bool fils : {false, true})
    PourChaqueCours([fils] {
      if ((C()->Genre == GC_Fils) == fils) AffecterCoursDansPeriode(EvaluerCoursDansPeriodeUtilisateur());
      return false;
    });
}

namespace {

bool RefuserProteges(Integer nombre) {
  Informer(TraduireCle(nombre == 1 ? "SupTraiterCoursOperInterditeCoursProtege"
                                   : "SupTraiterCoursOpersInterditesCoursProtege"));
  // Returned as the caller's own answer: forbidden, with the user already told.
  return true;
}

}  // namespace

bool OperationInterditeCoursProteges(bool extraits, bool inaccessibles) {
  if (!C()) return false;
  Integer proteges = 0;
  bool modifiable = false;
  {
    TGardeCours garde;
    const TypeDomaineHebdomadaire semaines = ParametresTraitement()->DomaineModifiable(true);
    PourChaqueCours([&] {
      if (extraits && !(C()->Visible && C()->DansPeriode && C()->Extrait)) return false;
      if (AccesAuCoursProtege() || (inaccessibles && CoursAvecRessourceInaccessible(semaines))) {
        ++proteges;
        return false;
      }
      modifiable = true;
      // One modifiable course allows the operation, so the walk stops. The count of protected
      // courses is used only if none was found, and is then complete: 3 protected give the plural
      // message, 3 plus a modifiable one give none.
      return true;
    });
  }
  if (modifiable || proteges == 0) return false;
  return RefuserProteges(proteges);
}

bool OperationInterditeCoursProtegesFiche(Integer proteges, Integer nombreCours) {
  // Refused only if all the card's courses are protected. The zero test comes first, since 0 of 0
  // would otherwise pass for all.
  if (nombreCours == 0 || proteges != nombreCours) return false;
  return RefuserProteges(proteges);
}

void ExtraireCoursDesMatieres(const std::vector<Cardinal>& matieres, TModeExtraction mode) {
  if (!C()) return;
  auto choisie = [&] { return std::find(matieres.begin(), matieres.end(), C()->Matiere) != matieres.end(); };
  TGardeCours garde;
  if (mode == ME_Enlever) {
    PourChaqueCours([&] {
      // One course of a chosen subject removes its whole family. Members met later already have
      // the flag cleared and are skipped.
      if (C()->Extrait && choisie()) ChangerExtractionFamilleCours(false, false);
      return false;
    });
    return;
  }
  if (mode == ME_Remplacer)
    PourChaqueCours([] {
      ChangerExtractionFamilleCours(false, false);
      return false;
    });
  // Shared by adding and replacing; the latter has just cleared the flags, so the outcome depends
  // on the subjects alone.
  PourChaqueCours([&] {
    if (!C()->Extrait && choisie()) ChangerExtractionFamilleCours(true, false);
    return false;
  });
}

void InstallerExtractionCours() {
  // Lets code that knows only the service table reach these functions; the hooks keep their
  // earlier content until this runs.
  ServicesCours.ChangerExtractionCours = ChangerExtractionFamilleCours;
  ServicesCours.CoursDansPeriodeUtilisateur = EvaluerCoursDansPeriode;
}
