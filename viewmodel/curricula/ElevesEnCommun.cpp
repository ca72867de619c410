/*
 * Finds pairs of parts or classes that share students, lets a dialog settle them, then applies the
 * outcome. The check fills two work tables, PairesDeParties and ElevesDesPaires; the dialog's rows
 * and edits read and change only those tables. ValiderElevesEnCommun carries the choices into the
 * real student relations, groups, courses and links, and counts the effects in a
 * TBilanElevesEnCommun for the report. It must run while the work tables exist. The last functions
 * keep the links between parts in step with shared students, without the dialog.
 */
#include "viewmodel/curricula/ElevesEnCommun.h"

#include <algorithm>
#include <cstring>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/courses/SupExtractionRessources.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/CompositionGroupes.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"

// Holds the Dialogue and InformerAvecCase callbacks through which this code reaches the user; both
// are called without a test, so they must be set beforehand.
TServicesElevesEnCommun ServicesElevesEnCommun;

namespace {

using TEleves = std::vector<Cardinal>;  // sorted record numbers

// The result is sorted and free of duplicates, which SeCroisent needs.
TEleves ElevesDe(Cardinal ressource) {
  TEleves eleves;
  PourChaqueEleveDeRessource(GenreDeRessource(ressource), ressource, [&eleves] {
    eleves.push_back(UniteEleves.Courant());
    return false;
  });
  std::sort(eleves.begin(), eleves.end());
  eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
  return eleves;
}

// Walks both sorted lists together, advancing the side with the smaller number, and stops at the
// first match. With {2, 5, 9} and {3, 5}: 2 is passed, then 3, then 5 equals 5 and the answer is
// true. An empty list meets nothing.
bool SeCroisent(const TEleves& a, const TEleves& b) {
  auto i = a.begin();
  auto j = b.begin();
  while (i != a.end() && j != b.end()) {
    if (*i < *j)
      ++i;
    else if (*j < *i)
      ++j;
    else
      return true;
  }
  return false;
}

// Resources with their students, collected once: the pair scans intersect
// these, never reading a part's students twice.
struct TRessourceEleves {
  Cardinal Ressource;
  // The resource this one is attached to; ClassesDifferentes compares it to tell whether two
  // entries belong to different classes.
  Cardinal Rattachement;
  TEleves Eleves;
};

std::vector<TRessourceEleves> AvecEleves(const std::vector<Cardinal>& ressources) {
  std::vector<TRessourceEleves> r;
  r.reserve(ressources.size());
  for (Cardinal n : ressources) r.push_back({n, ServicesAppartenances.RessourceDeRattachement(n), ElevesDe(n)});
  return r;
}

// Every pair i < j of `r` that `retenir` keeps and whose students meet.
template <typename F>
void PourChaquePaireAvecEleves(const std::vector<TRessourceEleves>& r, F retenir,
                               const std::function<void(const TRessourceEleves&, const TRessourceEleves&)>& routine) {
  // Starting j after i visits each unordered pair once and never pairs an entry with itself. The
  // routine receives the two in list order, so with PartiesEtClasses a part comes before a class.
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i].Eleves.empty()) continue;
    for (std::size_t j = i + 1; j < r.size(); ++j)
      if (retenir(r[i], r[j]) && SeCroisent(r[i].Eleves, r[j].Eleves)) routine(r[i], r[j]);
  }
}

// Resources without a name are left out. The numbers are copied into a list so that callers can
// move the table's position while going through them.
std::vector<Cardinal> RessourcesDeGenre(TGenreRessource genre) {
  std::vector<Cardinal> r;
  PourChaqueRessourceDeGenre(genre, [&r] {
    if (!EstRessourceSansNom()) r.push_back(UniteRessources.Courant());
    return false;
  });
  return r;
}

// The TD parts of the base, then its classes: what the links across
// classes join.
std::vector<Cardinal> PartiesEtClasses() {
  std::vector<Cardinal> r = RessourcesDeGenre(GenrePartieTD);
  const std::vector<Cardinal> classes = RessourcesDeGenre(GenreClasse);
  r.insert(r.end(), classes.begin(), classes.end());
  return r;
}

std::vector<Cardinal> PartiesDeClasse(Cardinal classe, bool avecOptions) {
  std::vector<Cardinal> parties;
  auto ajouter = [&parties] {
    parties.push_back(UniteRessources.Courant());
    return false;
  };
  PourChaquePartieTD(classe, ajouter);
  if (avecOptions) PourChaquePartieOption(classe, ajouter);
  return parties;
}

// A classe of 0 marks a pair found across classes, as ScannerEntreClasses passes it.
void AjouterPaire(Cardinal classe, const TRessourceEleves& a, const TRessourceEleves& b) {
  AjouterPaireElevesEnCommun(classe, a.Ressource, b.Ressource, TEnsembleNumeros(a.Eleves), TEnsembleNumeros(b.Eleves));
}

bool SansLien(const TRessourceEleves& a, const TRessourceEleves& b) {
  return !ExisteLienPartie(a.Ressource, b.Ressource);
}
bool ClassesDifferentes(const TRessourceEleves& a, const TRessourceEleves& b) {
  return a.Rattachement != b.Rattachement;
}

// Activation takes the class even if its own LiensSelonEleves setting is off; otherwise that
// setting must be on. Only TD parts are compared here, and only pairs with no link yet are
// recorded.
void ScannerClasse(Cardinal classe, bool activation) {
  const bool retenue = UniteRessources.SurNumero(classe, false, [activation] {
    return Ressources()->Genre == GenreClasse && !EstRessourceSansNom() &&
           (activation || Ressources()->LiensSelonEleves() != 0);
  });
  if (!retenue || NombreElevesDeRessource(classe) == 0) return;
  PourChaquePaireAvecEleves(
      AvecEleves(PartiesDeClasse(classe, false)), SansLien,
      [classe](const TRessourceEleves& a, const TRessourceEleves& b) { AjouterPaire(classe, a, b); });
}

void ScannerEntreClasses() {
  PourChaquePaireAvecEleves(
      AvecEleves(PartiesEtClasses()),
      [](const TRessourceEleves& a, const TRessourceEleves& b) { return SansLien(a, b) && ClassesDifferentes(a, b); },
      [](const TRessourceEleves& a, const TRessourceEleves& b) { AjouterPaire(0, a, b); });
}

// --- the work tables --------------------------------------------------------------------

TFichePaireDeParties Paire(Cardinal paire) {
  // Returns a copy, so later moves in the table do not change it. A missing table or record gives
  // zeros, which is why callers test Partie1 or Partie2 against 0.
  TFichePaireDeParties p{};
  if (PairesDeParties && XiLire(PairesDeParties, paire)) p = *PairesDeParties;
  return p;
}

void EcrireEtat(Cardinal paire, Byte etat) {
  if (PairesDeParties && XiLire(PairesDeParties, paire)) {
    PairesDeParties->Etat = etat;
    XiModifier(PairesDeParties);
  }
}

TFicheEleveDePaire EleveDePaire(Cardinal enregistrement) {
  // As with Paire, an unreadable record gives zeros, so a Paire of 0 means there is no such row.
  TFicheEleveDePaire e{};
  if (ElevesDesPaires && XiLire(ElevesDesPaires, enregistrement)) e = *ElevesDesPaires;
  return e;
}

// Every record of a table in its index order.
std::vector<Cardinal> EnregistrementsDansLOrdre(void* table) {
  // The numbers are all collected before returning, so callers may read and modify records of the
  // same table in their loop without disturbing this walk.
  std::vector<Cardinal> r;
  if (!table) return r;
  XiPremier(table, 1);
  while (XiStatut > 0) {
    r.push_back(XiNumeroCourant(table));
    XiSuivant(table, 1);
  }
  return r;
}

bool EstClasse(Cardinal ressource) { return GenreDeRessource(ressource) == GenreClasse; }

// The state a pair takes when its shared students change.
Byte EtatSelonEleves(Byte etat, bool partages) {
  switch (etat) {
    case EtatPaireSansLien: return partages ? EtatPaireNonReglee : etat;
    case EtatPaireNonReglee: return partages ? etat : EtatPaireSansLien;
    case EtatPaireLieeAvecEleves: return partages ? etat : EtatPaireLiee;
    case EtatPaireLiee: return partages ? EtatPaireLieeAvecEleves : etat;
    default: return etat;
  }
}

bool EtatLie(Byte etat) { return etat == EtatPaireLieeAvecEleves || etat == EtatPaireLiee; }

// Sorted and without duplicates, so a course reported more than once by the walk is kept once.
std::vector<Cardinal> CoursDe(Cardinal ressource) {
  std::vector<Cardinal> cours;
  ParcourirCoursLiesARessource(
      ressource,
      [&cours] {
        cours.push_back(CoursCourant());
        return false;
      },
      TypeDomaineHebdomadaire::Intervalle(1, 52), true, true, false);
  std::sort(cours.begin(), cours.end());
  cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
  return cours;
}

bool FicheCours(Cardinal cours, TypeCours& fiche) { return XiCopierFiche(TableCours(), cours, &fiche); }

// A placed course of `ressource` overlaps the course in time in one of its
// weeks (each starts before the other ends).
bool CoursChevauche(const TypeCours& c, Cardinal ressource) {
  // Weeks must intersect and both strict comparisons must hold, so courses that merely touch do
  // not overlap. With c at place 10 for 4 and d at place 14 for 2, 10 < 16 holds but 14 < 14 does
  // not. The caller checks that c itself is placed, since its Place is used as it stands.
  for (Cardinal n : CoursDe(ressource)) {
    TypeCours d{};
    if (!FicheCours(n, d) || !EtatPlace(d.Etat) || (c.Semaines * d.Semaines).EstVide()) continue;
    if (c.Place < d.Place + d.Duree && d.Place < c.Place + c.Duree) return true;
  }
  return false;
}

// Keeps the list sorted and unique at each insertion; SignalerConsequencesElevesEnCommun depends
// on that order for its binary search.
void Inserer(std::vector<Cardinal>& ensemble, Cardinal n) {
  const auto i = std::lower_bound(ensemble.begin(), ensemble.end(), n);
  if (i == ensemble.end() || *i != n) ensemble.insert(i, n);
}

// Each course of the first part (its own or a group's that holds it) that
// has the second part, or overlaps a placed course of it, loses the
// resource by which it was reached and the second part; otherwise the
// first part's placed courses that a placed course of the second overlaps
// are unplaced.
void TraiterCoursDeLaPaire(Cardinal partie1, Cardinal partie2, TBilanElevesEnCommun& bilan) {
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  // Holds each course with the resource by which it was reached, either the part or a group
  // holding it. The list is completed before the loop because the loop changes the very relations
  // being walked.
  std::vector<std::pair<Cardinal, Cardinal>> atteints;
  PourChaqueCoursDeRessource(partie1, [&atteints](Cardinal atteinte) {
    atteints.emplace_back(CoursCourant(), atteinte);
    return false;
  });
  for (const auto& [n, atteinte] : atteints) {
    // The record is copied for its state, place and weeks. In the unplacing branch, LireCours must
    // still succeed before DepositionnerCours, which is given no course number and acts on the
    // current one.
    TypeCours c{};
    if (!FicheCours(n, c)) continue;
    if (RessourceDansCoursOuChevauchant(partie2, n, annee)) {
      ++bilan.NbCoursModifies;
      Inserer(bilan.Cours, n);
      RetirerRessourceDuCoursEntierement(n, atteinte);
      RetirerRessourceDuCoursEntierement(n, partie2);
    } else if (EtatPlace(c.Etat) && CoursChevauche(c, partie2) && LireCours(n) &&
               DepositionnerCours(0, ParametresTraitement()->DomaineModifiable(false))) {
      ++bilan.NbCoursDepositionnes;
      Inserer(bilan.Cours, n);
    }
  }
}

// Applies a linked pair in a fixed order: common groups first, then courses, then the link. The
// groups come first because a group still holding both parts decides whether the courses may be
// touched.
void TraiterPaireLiee(const TFichePaireDeParties& p, bool partages, TBilanElevesEnCommun& bilan) {
  TEnsembleNumeros groupes1, groupes2;
  ServicesAppartenances.GroupesDeRessource(p.Partie1, groupes1);
  ServicesAppartenances.GroupesDeRessource(p.Partie2, groupes2);
  // Takes the second part out of each group that both lists contain; the first part stays. Both
  // lists were filled before this loop, so the removals do not affect the search.
  for (Cardinal i = 0; i < groupes1.NombreElements; ++i) {
    const Cardinal g = groupes1.Elements[i];
    if (!TableIndContient(groupes2, g)) continue;
    ++bilan.NbGroupesModifies;
    Inserer(bilan.Groupes, g);
    SoustraireComposanteDuGroupe(p.Partie2, g);
  }
  // A group the second part could not leave still relates the two parts:
  // their courses are left alone.
  TEnsembleNumeros restants;
  // The second part's groups are read again rather than deduced, since a removal may not have
  // taken effect. groupes1 can still serve because only the second part was taken out.
  ServicesAppartenances.GroupesDeRessource(p.Partie2, restants);
  bool groupeCommun = false;
  for (Cardinal i = 0; i < restants.NombreElements; ++i)
    groupeCommun = groupeCommun || TableIndContient(groupes1, restants.Elements[i]);
  if (!groupeCommun) TraiterCoursDeLaPaire(p.Partie1, p.Partie2, bilan);
  // Shared students give a link with the mark, whatever the classes. Without them, an unmarked
  // link is made only when both parts are attached to the same resource; a pair across classes
  // then gets no link from this step.
  if (partages)
    CreerLienPartieEntreRessources(p.Partie1, p.Partie2, true);
  else if (ServicesAppartenances.RessourceDeRattachement(p.Partie1) ==
           ServicesAppartenances.RessourceDeRattachement(p.Partie2))
    CreerLienPartieEntreRessources(p.Partie1, p.Partie2, false);
}

// Links (with the students mark) the pair, or marks its link.
void LierAvecEleves(const TRessourceEleves& a, const TRessourceEleves& b) {
  if (ExisteLienPartie(a.Ressource, b.Ressource))
    ModifierObligatoireLienPartie(a.Ressource, b.Ressource, true);
  else
    CreerLienPartieEntreRessources(a.Ressource, b.Ressource, true);
}

// Only exactly 1 takes the singular; callers skip zero counts, so no line is written for them.
std::string Ligne(Integer n, const char* singulier, const char* pluriel) {
  return "    - " + std::to_string(n) + " " + TraduireCle(n == 1 ? singulier : pluriel) + "\n";
}

}  // namespace

// --- the check --------------------------------------------------------------------------

bool ChercherPartiesElevesEnCommun(const TypeTableIndices& classes, bool activation) {
  // The work tables must exist before the scans, which add the pairs to them. They stay alive when
  // the result is true, and the caller then has to free them; on false they are already freed
  // here.
  CreerTablesElevesEnCommun();
  if (Ressources()) {
    TGardePosition garde(UniteRessources);
    for (Cardinal i = 0; i < classes.NombreElements; ++i) ScannerClasse(classes.Elements[i], activation);
    if (ServicesAppartenances.LienSelonAutresClasses()) ScannerEntreClasses();
  }
  // Headings are records of the same table as the pairs, so a single record is not enough to open
  // the dialog.
  if (XiNombreFiches(PairesDeParties) >= 2) return true;
  LibererTablesElevesEnCommun();
  return false;
}

// True means that the dialog was shown, even if the user cancelled; bilan.Annule tells the two
// apart. The report is reset at the start, so nothing of an earlier run remains. The tables are
// freed once the dialog returns, so whatever must outlive it has to be in bilan.
bool VerifierPartiesElevesEnCommun(const TypeTableIndices& classes, bool activation, TBilanElevesEnCommun& bilan) {
  bilan = TBilanElevesEnCommun{};
  if (!ChercherPartiesElevesEnCommun(classes, activation)) return false;
  bilan.Annule = !ServicesElevesEnCommun.Dialogue(bilan);
  LibererTablesElevesEnCommun();
  return true;
}

// --- the dialog's rows --------------------------------------------------------------------

std::vector<Cardinal> LignesPairesElevesEnCommun() { return EnregistrementsDansLOrdre(PairesDeParties); }

// Also true for a number that cannot be read, since Paire then returns zeros.
bool EstEnTetePaire(Cardinal paire) {
  const TFichePaireDeParties p = Paire(paire);
  return p.Partie1 == 0 && p.Partie2 == 0;
}

// Returns record numbers of ElevesDesPaires, not student numbers; EleveDePaire turns one into its
// row.
std::vector<Cardinal> ElevesDeLaPaire(Cardinal paire) {
  std::vector<Cardinal> r;
  for (Cardinal n : EnregistrementsDansLOrdre(ElevesDesPaires))
    if (EleveDePaire(n).Paire == paire) r.push_back(n);
  return r;
}

// Counts by the edited membership, not the original one, so the figure follows the user's clicks
// before anything is applied.
Integer NombreElevesEncorePartages(Cardinal paire) {
  Integer n = 0;
  for (Cardinal e : ElevesDeLaPaire(paire))
    if (EleveDePaire(e).AppartenanceModifiee == AppartenanceCommune) ++n;
  return n;
}

std::string TitreElevesDeLaPaire(Cardinal paire) {
  // The first figure follows the edits and the second is fixed by the rows: three students, one of
  // them taken out of a part, give "2/3".
  return TraduireCle("EcrPartieElevesEnCommunElevesConcernes") + " : " +
         std::to_string(NombreElevesEncorePartages(paire)) + "/" + std::to_string(ElevesDeLaPaire(paire).size());
}

// --- the user's edits ---------------------------------------------------------------------

bool BasculerAppartenanceEleve(Cardinal enregistrement, bool premierePartie) {
  // Only a student who was originally in both parts can be clicked; other rows, and numbers that
  // cannot be read, return false without any change.
  const TFicheEleveDePaire clic = EleveDePaire(enregistrement);
  if (clic.Paire == 0 || clic.Appartenance != AppartenanceCommune) return false;
  const TFichePaireDeParties paire = Paire(clic.Paire);
  const Cardinal partie = premierePartie ? paire.Partie1 : paire.Partie2;
  // The same student may appear in several pairs that involve the clicked part, and the rows must
  // agree. All his rows are therefore listed first, then changed in one go.
  std::vector<Cardinal> memeEleve;
  for (Cardinal n : EnregistrementsDansLOrdre(ElevesDesPaires))
    if (EleveDePaire(n).Eleve == clic.Eleve) memeEleve.push_back(n);
  std::vector<Cardinal> pairesTouchees;
  for (Cardinal n : memeEleve) {
    TFicheEleveDePaire e = EleveDePaire(n);
    const TFichePaireDeParties q = Paire(e.Paire);
    if (q.Classe != paire.Classe) continue;
    // The part may stand on either side of another pair, so the bit is chosen for each row. If A
    // is clicked in (A, B), that row gets AppartenancePremiere; a row for (C, A) gets
    // AppartenanceSeconde; a row for (B, C) gets 0 and is skipped.
    const Byte bits =
        Byte((q.Partie1 == partie ? AppartenancePremiere : 0) | (q.Partie2 == partie ? AppartenanceSeconde : 0));
    if (bits == 0) continue;
    // The record is made current again because Paire and EleveDePaire move the tables' positions,
    // and the edit is written through the current record.
    XiLire(ElevesDesPaires, n);
    if (e.Appartenance == AppartenanceCommune) {
      // The exclusive or flips only that part's bit, so a second click puts the student back.
      ElevesDesPaires->AppartenanceModifiee ^= bits;
      pairesTouchees.push_back(e.Paire);
    } else {
      ElevesDesPaires->Appartenance = Byte(ElevesDesPaires->Appartenance ^ bits);
    }
    XiModifier(ElevesDesPaires);
  }
  // States are computed after every row is written, because the count covers all the students of
  // the pair and must see the finished edits.
  for (Cardinal q : pairesTouchees)
    EcrireEtat(q, EtatSelonEleves(Paire(q).Etat, NombreElevesEncorePartages(q) > 0));
  return true;
}

// Switches between linked and unlinked while keeping the information on shared students:
// EtatPaireNonReglee becomes EtatPaireLieeAvecEleves if students are still shared, and a second
// call returns it. Two classes in EtatPaireSansLien or EtatPaireLiee are refused with a message.
// False means that nothing changed, as for a heading.
bool BasculerLienPaire(Cardinal paire) {
  const TFichePaireDeParties p = Paire(paire);
  if (p.Partie1 == 0 || p.Partie2 == 0) return false;
  const bool classes = EstClasse(p.Partie1) && EstClasse(p.Partie2);
  const bool partages = NombreElevesEncorePartages(paire) > 0;
  if (classes && (p.Etat == EtatPaireSansLien || p.Etat == EtatPaireLiee)) {
    AfficherMessage(3, TraduireCle("EcrPartieElevesEnCommunLienImpossible"), TraduireCle("EcrAffLiensLienImpossible"),
                    MB_Ok);
    return false;
  }
  if (EtatLie(p.Etat))
    EcrireEtat(paire, partages ? EtatPaireNonReglee : EtatPaireSansLien);
  else
    EcrireEtat(paire, partages ? EtatPaireLieeAvecEleves : EtatPaireLiee);
  return true;
}

// Each real pair must be settled, either by a link or by having no shared student left; one
// EtatPaireNonReglee is enough to refuse. Headings are ignored.
bool ValidationElevesEnCommunPossible() {
  for (Cardinal n : LignesPairesElevesEnCommun())
    if (!EstEnTetePaire(n) && Paire(n).Etat == EtatPaireNonReglee) return false;
  return true;
}

void ValiderElevesEnCommun(TBilanElevesEnCommun& bilan) {
  if (!PairesDeParties || !ElevesDesPaires) return;
  TGardePosition garde(UniteRessources);
  // Runs before any relation is removed, so links are marked according to the students as they
  // were before the user's edits.
  MettreAJourLiensSelonEleves();
  const bool gestion = ServicesAppartenances.GestionParEleves();
  // Only rows whose membership was edited are applied. AppartenanceModifiee says where the student
  // remains: AppartenanceSeconde alone removes him from the first part, AppartenancePremiere alone
  // from the second, and 0 from both.
  for (Cardinal n : EnregistrementsDansLOrdre(ElevesDesPaires)) {
    const TFicheEleveDePaire e = EleveDePaire(n);
    if (e.Appartenance == e.AppartenanceModifiee) continue;
    const TFichePaireDeParties p = Paire(e.Paire);
    const Cardinal v = e.AppartenanceModifiee;
    if (v == 0 || v == AppartenanceSeconde)
      SupprimerRelationRessourceEleveDe(GenreDeRessource(p.Partie1), p.Partie1, e.Eleve, gestion);
    if (v == 0 || v == AppartenancePremiere)
      SupprimerRelationRessourceEleveDe(GenreDeRessource(p.Partie2), p.Partie2, e.Eleve, gestion);
  }
  // Linked pairs are handled after all the student removals, so groups, courses and links are
  // worked out from the final memberships. Unlinked pairs need nothing more here.
  for (Cardinal n : LignesPairesElevesEnCommun()) {
    const TFichePaireDeParties p = Paire(n);
    if (p.Partie1 != 0 && EtatLie(p.Etat)) TraiterPaireLiee(p, NombreElevesEncorePartages(n) > 0, bilan);
  }
}

// --- the report ---------------------------------------------------------------------------

std::string TexteConsequencesElevesEnCommun(const TBilanElevesEnCommun& bilan, std::string& option) {
  // An empty text means nothing to report, and option is then empty as well, even if the caller
  // passed it filled. With 0 courses unplaced, 2 modified and 1 group modified, the text has two
  // detail lines and option is the wording for courses and groups together.
  option.clear();
  if (bilan.NbCoursDepositionnes == 0 && bilan.NbCoursModifies == 0 && bilan.NbGroupesModifies == 0) return "";
  std::string texte = TraduireCle("SupAffEleveCoherenceAffectation") + "\n\n";
  if (bilan.NbCoursDepositionnes != 0)
    texte += Ligne(bilan.NbCoursDepositionnes, Q_CLE_TRADUCTION("SupAffEleveNbCoursDepositionne"),
                   Q_CLE_TRADUCTION("SupAffEleveNbCoursDepositionnes"));
  if (bilan.NbCoursModifies != 0)
    texte += Ligne(bilan.NbCoursModifies, Q_CLE_TRADUCTION("SupAffEleveNbCoursModifie"),
                   Q_CLE_TRADUCTION("SupAffEleveNbCoursModifies"));
  if (bilan.NbGroupesModifies != 0)
    texte += Ligne(bilan.NbGroupesModifies, Q_CLE_TRADUCTION("SupAffEleveNbGroupeModifie"),
                   Q_CLE_TRADUCTION("SupAffEleveNbGroupesModifies"));
  const bool cours = bilan.NbCoursDepositionnes != 0 || bilan.NbCoursModifies != 0;
  if (bilan.NbGroupesModifies == 0)
    option = TraduireCle("SupAffEleveExtraireCoursConcernes");
  else if (cours)
    option = TraduireCle("SupAffEleveExtraireCoursEtGroupesConcernes");
  else
    option = TraduireCle("SupAffEleveExtraireGroupesConcernes");
  return texte;
}

void SignalerConsequencesElevesEnCommun(const TBilanElevesEnCommun& bilan) {
  std::string option;
  const std::string texte = TexteConsequencesElevesEnCommun(bilan, option);
  if (texte.empty()) return;
  bool coche = false;
  ServicesElevesEnCommun.InformerAvecCase(texte, option, coche);
  // The extraction happens only if the user ticked the box, which starts unticked.
  if (!coche) return;
  if (!bilan.Cours.empty()) ExtraireCoursTableIndices(TEnsembleNumeros(bilan.Cours));
  if (!Ressources()) return;
  TGardePosition garde(UniteRessources);
  // Each named group that can be read is set one way or the other, so the extraction of groups
  // becomes exactly the modified ones instead of adding to an earlier choice.
  for (Cardinal g : RessourcesDeGenre(GenreGroupe)) {
    if (!XiLire(Ressources(), g)) continue;
    ChangerExtractionRessource(std::binary_search(bilan.Groupes.begin(), bilan.Groupes.end(), g));
  }
}

// --- the links that follow the students ----------------------------------------------------

void MettreAJourLiensSelonEleves() {
  if (!Ressources()) return;
  TGardePosition garde(UniteRessources);
  // Links are collected here first and marked after the walks, so no link is modified while links
  // are being walked.
  std::vector<std::pair<Cardinal, Cardinal>> marquer;
  auto liensDe = [&marquer](Cardinal a, bool memeClasse, bool autreClasse) {
    PourChaqueLienPartie(
        a,
        [&marquer, a] {
          const Cardinal b = UniteRessources.Courant();
          // A link can be met from either of its ends; keeping only a < b retains it once. The
          // link between 4 and 9 is kept when walking from 4 and ignored from 9.
          if (a < b) marquer.emplace_back(a, b);
          return false;
        },
        memeClasse, autreClasse);
  };
  // Two independent settings choose the links: those inside classes that have LiensSelonEleves
  // set, option parts included, and those across classes.
  if (ServicesAppartenances.GestionParEleves())
    for (Cardinal classe : RessourcesDeGenre(GenreClasse)) {
      if (!UniteRessources.SurNumero(classe, false, [] { return Ressources()->LiensSelonEleves() != 0; })) continue;
      for (Cardinal partie : PartiesDeClasse(classe, true)) liensDe(partie, true, false);
    }
  if (ServicesAppartenances.LienSelonAutresClasses())
    for (Cardinal r : PartiesEtClasses()) liensDe(r, false, true);
  // This only adds the mark to existing links whose parts share students; it creates no link and
  // removes no mark.
  for (const auto& [a, b] : marquer) {
    TEnsembleNumeros ea, eb;
    if (PartiesOntElevesEnCommun(a, b, ea, eb)) ModifierObligatoireLienPartie(a, b, true);
  }
}

// Unlike the check, this includes option parts and keeps pairs already linked, because
// LierAvecEleves marks an existing link and creates a missing one. A number that is not a class is
// ignored.
void CalculerLiensSelonElevesClasse(Cardinal classe) {
  if (!Ressources() || GenreDeRessource(classe) != GenreClasse) return;
  TGardePosition garde(UniteRessources);
  PourChaquePaireAvecEleves(AvecEleves(PartiesDeClasse(classe, true)),
                            [](const TRessourceEleves&, const TRessourceEleves&) { return true; }, LierAvecEleves);
}

// Compares the TD parts and classes of the whole base, keeping only pairs attached to different
// resources.
void CalculerLiensSelonElevesEntreClasses() {
  if (!Ressources()) return;
  TGardePosition garde(UniteRessources);
  PourChaquePaireAvecEleves(AvecEleves(PartiesEtClasses()), ClassesDifferentes, LierAvecEleves);
}

// Plugs the two calculations into ServicesLiensEleves, so code calling through those fields
// reaches them without depending on this module; it has to run before such calls can get here.
void InstallerLiensSelonEleves() {
  ServicesLiensEleves.CalculerLiensClasse = CalculerLiensSelonElevesClasse;
  ServicesLiensEleves.CalculerLiensEntreClasses = CalculerLiensSelonElevesEntreClasses;
}
