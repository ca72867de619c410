// The course card: loading and removing courses, entries under headings,
// week sets, counters, saving the card as a new course.
#include "data/courses/FicheCours.h"

#include <algorithm>

#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupCours_p.h"
#include "data/courses/SupDisponibiliteCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/SupResea.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"

THook<bool()> CreationCoursOuverteHook;

namespace {

// The shared buffer of the current course. LireCours changes what it holds, so code that reads
// other courses copies the record first.
TypeCours* C() { return TableCours(); }
TypeDomaineHebdomadaire Toutes() { return TypeDomaineHebdomadaire::Intervalle(1, 52); }
// A plain pointer that owns nothing. FicheCoursCourante() returns it by reference, so callers can
// both read and set it.
DonneesFicheCours* Courante = nullptr;
// One total for the whole unit, not one per card: initialising any card puts it back to 0.
Integer DureeExtraits = 0;


void AjouterSemainesTraitement(const TypeDomaineHebdomadaire& semaines) {
  if (TParametresTraitement* p = ParametresTraitement()) p->ModifierDomaine(p->Domaine() + semaines);
}

// Must run after each insertion or removal in Entrees, since navigation relies on these counts and
// starts. Starts are 1-based positions, and an empty heading shares its start with the next one:
// counts of 2, 0 and 3 give starts 1, 3 and 3.
void RecompterRubriques(DonneesFicheCours& k) {
  for (Integer h = 0; h < NombreRubriquesFiche; ++h) k.NombreRubriques[h] = 0;
  for (const auto& e : k.Entrees) ++k.NombreRubriques[std::min<Byte>(e->Rubrique, 6)];
  Integer debut = 1;
  for (Integer h = 0; h < NombreRubriquesFiche; ++h) {
    k.DebutsRubriques[h] = debut;
    debut += k.NombreRubriques[h];
  }
}

// Stops at 0, so removing something that was never counted cannot make a counter negative.
void Decrementer(Integer& n) { n = std::max<Integer>(0, n - 1); }

Integer IndiceEtat(Byte etat) {
  switch (etat) {
    case EC_Verrouille: return CE_Verrouille;
    case EC_VerrouilleSouple: return CE_VerrouilleSouple;
    case EC_Place: return CE_Place;
    case EC_EnEchec: return CE_EnEchec;
    case EC_NonPlacable: return CE_NonPlacable;
    default: return CE_NonPlace;
  }
}

// The state counters of a course (a parent: its children), raised or lowered.
void CompterEtats(const TypeCours& c, Cardinal numero, DonneesFicheCours& k, bool ajouter) {
  // A failed course raises two counters, CE_EnEchec and CE_NonPlace, so the sum of the state
  // counters can exceed the number of courses.
  auto compter = [&](Byte etat) {
    Integer& n = k.Etats[IndiceEtat(etat)];
    if (ajouter)
      ++n;
    else
      Decrementer(n);
    // The failed and not placeable courses are unplaced courses too.
    if (etat == EC_EnEchec || etat == EC_NonPlacable) {
      if (ajouter)
        ++k.Etats[CE_NonPlace];
      else
        Decrementer(k.Etats[CE_NonPlace]);
    }
  };
  // CoursFils() works on the current course, hence the read of the parent first. The parent's own
  // state is not counted.
  if (c.Genre == GC_Pere) {
    TGardeCours garde;
    if (LireCours(numero))
      for (Cardinal f : CoursFils()) compter(CopieCours(f).Etat);
  } else {
    compter(c.Etat);
  }
}

// A parent that cannot be read counts as having no children.
Integer NombreFils(Cardinal pere) {
  TGardeCours garde;
  return LireCours(pere) ? Integer(CoursFils().size()) : 0;
}

// The counters of mobile sessions and place modes of a course.
void CompterModes(const TypeCours& c, DonneesFicheCours& k, bool ajouter) {
  auto changer = [&](Integer i) {
    if (ajouter)
      ++k.Compteurs[i];
    else
      Decrementer(k.Compteurs[i]);
  };
  // Children are left out of these three counters, so a family counts once, through its parent.
  if (c.Genre != GC_Fils) {
    if (c.SeancesMobiles) changer(CF_MobilesNonFils);
    if (c.ModePlace == MP_VariableCumulable) changer(CF_CumulablesNonFils);
    if (c.ModePlace == MP_Fixe) changer(CF_FixesNonFils);
  }
  // A cumulable course counts here when it has at least as many potential weeks as sessions: 10
  // weeks for 10 sessions qualify, 9 weeks do not.
  if (c.Genre == GC_Simple && (c.ModePlace == MP_Variable ||
                               (c.ModePlace == MP_VariableCumulable &&
                                Cardinal(TMethodesDomaine::NombreSemaines(c.SemainesPotentielles)) >= c.NombreSeances)))
    changer(CF_VariablesAjustes);
  if (c.SeancesMobiles) {
    changer(CF_Mobiles);
    // A mobile parent counts as not placed whatever its own state byte says.
    if (!EtatPlace(c.Etat) || c.Genre == GC_Pere) changer(CF_MobilesNonPlaces);
  }
}

// Whether a resource of the course is out of the user's reach in the card weeks.
bool RessourceInaccessibleDansFiche(Cardinal cours, const DonneesFicheCours& k) {
  for (Cardinal lien : LiensDeCours(cours)) {
    const TypeRelationCours l = CopieLienCours(lien);
    // On week sets, * is the intersection, + the union and - the difference. A link outside the
    // card weeks does not count, even if its resource is out of reach.
    if (!(l.Semaines * k.SemainesFiche).EstVide() && RessourceInaccessibleNumero(l.Ressource)) return true;
  }
  return false;
}

// The subject entries of a course (a parent: each child in period).
void AjouterMatieres(const TypeCours& c, Cardinal numero, DonneesFicheCours& k) {
  auto ajouter = [&](Cardinal matiere) {
    // The week sets are empty on purpose: with ficheNonVide false, AjouterRessourceFicheCours does
    // not turn the entry away for having no weeks.
    AjouterRessourceFicheCours(matiere, 0, 0, k, false, false, TypeDomaineHebdomadaire(), TypeDomaineHebdomadaire(),
                               RF_Matiere);
  };
  if (c.Genre == GC_Pere) {
    TGardeCours garde;
    if (LireCours(numero))
      for (Cardinal f : CoursFils()) {
        const TypeCours x = CopieCours(f);
        if (x.DansPeriode) ajouter(x.Matiere);
      }
  } else {
    ajouter(c.Matiere);
  }
}

// The resource entries of a course's links (a parent: its children in period).
bool AjouterEntreesCours(const TypeCours& c, Cardinal numero, DonneesFicheCours& k) {
  // The courses are copied out first, so the reads in the second loop cannot disturb the walk
  // through the children.
  std::vector<std::pair<Cardinal, TypeCours>> cours;
  if (c.Genre == GC_Pere) {
    TGardeCours garde;
    if (LireCours(numero))
      for (Cardinal f : CoursFils()) {
        const TypeCours x = CopieCours(f);
        if (x.DansPeriode) cours.emplace_back(f, x);
      }
  } else {
    cours.emplace_back(numero, c);
  }
  bool inaccessible = false;
  for (const auto& [n, x] : cours) {
    // The family weeks of a child are its parent's potential weeks. A child with no distinct
    // parent keeps its own.
    TypeDomaineHebdomadaire famille = x.SemainesPotentielles;
    if (x.Genre == GC_Fils) {
      TGardeCours garde;
      if (LireCours(n)) {
        const Cardinal pere = CoursPere();
        if (pere != 0 && pere != n) famille = CopieCours(pere).SemainesPotentielles;
      }
    }
    for (Cardinal lien : LiensDeCours(n)) {
      const TypeRelationCours l = CopieLienCours(lien);
      const bool horsPortee = RessourceInaccessibleNumero(l.Ressource);
      // Noted before the entry is added, so the result tells of an unreachable resource even when
      // AjouterRessourceFicheCours refuses the entry.
      if (!(l.Semaines * k.SemainesFiche).EstVide() && horsPortee) inaccessible = true;
      // Mobile sessions keep the link's weeks whole. Otherwise the course's weeks limit them: a
      // link over weeks 1 to 10 in a course held in weeks 5 to 20 gives 5 to 10.
      const TypeDomaineHebdomadaire semaines = x.SeancesMobiles ? l.Semaines : l.Semaines * x.Semaines;
      AjouterRessourceFicheCours(l.Ressource, lien, l.Genre == GenreSalle ? GroupeDeSalle(l.Ressource) : 0, k, true,
                                 horsPortee, famille, semaines, OrdreGenreFicheCours(l.Genre));
    }
  }
  return inaccessible;
}

// Merges consecutive entries of the same heading and resource.
void FusionnerEntreesIdentiques(DonneesFicheCours& k) {
  // The index does not advance after a merge, so three like entries in a row all end up in the
  // first. Entries of heading placeholders, whose resource is 0, are never merged.
  for (std::size_t i = 1; i < k.Entrees.size();) {
    EntreeFicheCours& a = *k.Entrees[i - 1];
    const EntreeFicheCours& b = *k.Entrees[i];
    if (a.Ressource != 0 && a.Ressource == b.Ressource && a.Rubrique == b.Rubrique) {
      // A link of 0 says that the entry stands for more than one link.
      if (a.Lien != b.Lien) a.Lien = 0;
      a.Nombre += b.Nombre;
      a.SemainesFamille += b.SemainesFamille;
      a.Semaines += b.Semaines;
      a.SemainesPartielles += b.SemainesPartielles;
      k.Entrees.erase(k.Entrees.begin() + std::ptrdiff_t(i));
    } else {
      ++i;
    }
  }
  RecompterRubriques(k);
}

void LibererEnsembles(DonneesFicheCours& k) {
  for (auto& e : k.Entrees) e->EnsemblesAlloues = false;
}

}  // namespace

// Fills the set for the current course: genre 1 gives the unavailable places and genre 0 the
// wished ones. The set is emptied first, so an early return leaves it empty.
void PlacesIndisponiblesCoursCourant(Byte genre, EnsemblePlaces& places) {
  places.reset();
  if (!C() || CoursCourant() == 0 || !IndisponibilitesCours()) return;
  ParcourirIndisponibilitesCours(
      [&places] {
        const TFicheIndisponibilite& f = *IndisponibilitesCours();
        // The stored range is clipped to the set at both ends, because set() on a place outside it
        // would fail.
        for (Integer p = std::max<Integer>(0, f.PremierePlace); p <= f.DernierePlace && p < Integer(places.size()); ++p)
          places.set(std::size_t(p));
        return false;
      },
      genre, TypeDomaineHebdomadaire::Intervalle(1, 52), true);
}

namespace {

// True when the course is a child and its parent is in the card. A course recorded as its own
// parent does not count.
bool PereDansFiche(Cardinal cours, const DonneesFicheCours& k) {
  TGardeCours garde;
  if (!LireCours(cours) || C()->Genre != GC_Fils) return false;
  const Cardinal pere = CoursPere();
  return pere != 0 && pere != cours && k.Contient(pere);
}

}  // namespace

// The binary search needs Cours in ascending order, which ChargerCoursDansFiche keeps by inserting
// at the lower bound.
bool DonneesFicheCours::Contient(Cardinal cours) const { return std::binary_search(Cours.begin(), Cours.end(), cours); }

// Maps a resource kind to its heading: kinds 1 to 5 give 2 to 6, and any other value gives 1. The
// top bit is dropped first, so 0x81 is treated as kind 1 and gives 2.
Byte OrdreGenreFicheCours(Byte genre) {
  genre &= 0x7F;
  return genre >= 1 && genre <= 5 ? Byte(genre + 1) : Byte(1);
}
// The way back from OrdreGenreFicheCours: headings 2 to 6 give kinds 1 to 5, the others 0.
Byte GenreDeRubriqueFicheCours(Byte rubrique) {
  rubrique &= 0x7F;
  return rubrique >= 2 && rubrique <= 6 ? Byte(rubrique - 1) : Byte(0);
}
// Kinds 3 and 4 share rank 4, so the rank cannot be turned back into a kind. An unknown kind gives
// 0.
Byte OrdreGenreAffichage(Byte genre) {
  switch (genre & 0x7F) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    case 3:
    case 4: return 4;
    case 5: return 5;
    default: return 0;
  }
}

DonneesFicheCours*& FicheCoursCourante() { return Courante; }
Integer DureeCoursExtraitsFiches() { return DureeExtraits; }

std::unique_ptr<DonneesFicheCours> AllouerDonneesFicheCours() { return std::make_unique<DonneesFicheCours>(); }

// Empties the card without deleting it. The object still belongs to its holder and can be filled
// again at once.
void LibererDonneesFicheCours(DonneesFicheCours* fiche) {
  if (!fiche) return;
  *fiche = DonneesFicheCours{};
}

void InitialiserFicheCours(const TypeDomaineHebdomadaire& semaines, DonneesFicheCours& k) {
  LibererDonneesFicheCours(&k);
  // Set before the entries are added, because each one compares its weeks with the card's.
  k.SemainesFiche = semaines;
  // Gives each heading one placeholder entry with resource 0. It is the first entry of its
  // heading, so the first real one is number 2 there; EnregistrerFicheCours counts on this.
  for (Byte h = 0; h < NombreRubriquesFiche; ++h)
    AjouterRessourceFicheCours(0, 0, 0, k, false, false, TypeDomaineHebdomadaire(), TypeDomaineHebdomadaire(), h);
  DureeExtraits = 0;
  k.PlaceVariable = 1;
  k.ModeSeances = 0;
}

// Returns null when the entry is refused, the existing entry when the new one was merged into it,
// and otherwise the new entry, which the card owns.
EntreeFicheCours* AjouterRessourceFicheCours(Cardinal ressource, Cardinal lien, Cardinal groupeSalles,
                                             DonneesFicheCours& k, bool ficheNonVide, bool inaccessible,
                                             const TypeDomaineHebdomadaire& famille,
                                             const TypeDomaineHebdomadaire& semaines, Byte rubrique) {
  // Without the right to consult courses, teachers are kept out of the card; the placeholder
  // passes because its resource is 0.
  if (rubrique == RF_Professeurs && ressource != 0 && !DroitConsulterCours()) return nullptr;
  if (ressource != 0 && ficheNonVide && semaines.EstVide()) return nullptr;
  auto e = std::make_unique<EntreeFicheCours>();
  e->Ressource = ressource;
  e->Lien = lien;
  e->SemainesFamille = famille;
  e->Semaines = semaines;
  e->Rubrique = rubrique;
  e->GroupeSalles = groupeSalles;
  e->RessourceInaccessible = inaccessible;
  e->EnsemblesAlloues = ficheNonVide;
  // Outside when its weeks, the family weeks and the card weeks have no week in common. Subjects
  // are never marked so.
  e->HorsSemaines = rubrique != RF_Matiere && (semaines * famille * k.SemainesFiche).EstVide();
  if (!(semaines * k.SemainesFiche).EstVide()) ++k.EntreesDansSemaines;
  if (ressource != 0) {
    // A like entry takes the new one in.
    bool fusion = k.Cours.size() > 1;
    // Merging across links applies once the card has several courses or a parent.
    // ChargerCoursDansFiche has already put the new course in Cours, so this holds from the second
    // course on.
    if (!fusion)
      for (Cardinal c : k.Cours)
        if (CopieCours(c).Genre == GC_Pere) fusion = true;
    for (auto& x : k.Entrees) {
      if (x->Rubrique != rubrique || x->Ressource != ressource) continue;
      // In a card with one course that is no parent, different links stay separate entries, and a
      // multiple room is not merged even with the same link.
      if (!fusion && (x->Lien != lien || EstSalleMultipleNumero(ressource))) continue;
      if (x->Lien != lien) x->Lien = 0;
      x->Nombre += e->Nombre;
      x->SemainesFamille += famille;
      x->Semaines += semaines;
      // Collects the card weeks in which the added entry is missing: with card weeks 1 to 10 and
      // an entry over 1 to 6, weeks 7 to 10 become partial.
      x->SemainesPartielles += k.SemainesFiche - semaines;
      // One entry inside the weeks is enough to bring the merged entry inside.
      x->HorsSemaines = x->HorsSemaines && e->HorsSemaines;
      return x.get();
    }
  }
  // After the last entry of a heading not greater than its own.
  auto position = k.Entrees.begin();
  for (auto i = k.Entrees.begin(); i != k.Entrees.end(); ++i)
    if ((*i)->Rubrique <= rubrique) position = i + 1;
  // Taken before the move. The pointer stays good when the vector grows, since the vector holds
  // pointers and the entry itself does not move.
  EntreeFicheCours* nouvelle = e.get();
  k.Entrees.insert(position, std::move(e));
  RecompterRubriques(k);
  return nouvelle;
}

void RecompterRubriquesFicheCours(DonneesFicheCours& k) { RecompterRubriques(k); }

// Finds the entry by identity and destroys it, so the caller's pointer must not be used
// afterwards.
void RetirerEntreeFicheCours(EntreeFicheCours* entree, DonneesFicheCours& k) {
  std::erase_if(k.Entrees, [entree](const auto& e) { return e.get() == entree; });
  RecompterRubriques(k);
}

void DiminuerRessourceFicheCours(Cardinal ressource, Integer nombre, Byte rubrique, DonneesFicheCours& k) {
  EntreeFicheCours* e = ChercherEntreeFicheCours(ressource, rubrique, k);
  if (!e) return;
  e->Nombre -= nombre;
  // Merging may have set the link to 0. With one occurrence left, the link is looked up again with
  // the card's first course, and taken if that pair has exactly one.
  if (e->Nombre == 1 && !k.Cours.empty() && rubrique != RF_Matiere) {
    const std::vector<Cardinal> liens = LiensDePaire(ressource, k.Cours.front());
    if (liens.size() == 1) e->Lien = liens.front();
  }
  if (e->Nombre <= 0) RetirerEntreeFicheCours(e, k);
}

// Adds a course with its counters, entries and week summary. A parent and its children are not
// shown together unless the family differs in durations or subjects, so loading one side may do
// nothing or may push the other out.
void ChargerCoursDansFiche(Cardinal cours, bool recalculerSemaines, bool recalculerValeurs,
                           const TypeDomaineHebdomadaire& semaines, DonneesFicheCours& k) {
  if (!C()) return;
  TGardeCours gardeCours;
  TGardeRelationCours gardeLien;
  TGardeRessourceCours gardeRessource;
  // A course already in the card is not counted twice; the call then just widens the processing
  // weeks.
  if (k.Contient(cours)) {
    AjouterSemainesTraitement(semaines);
    return;
  }
  if (!LireCours(cours)) return;
  // A copy, because the helpers below read other courses into the same buffer.
  const TypeCours c = *C();
  if (c.Genre == GC_Fils && !(c.DifferencesFamille & DF_DureesOuMatieres) && PereDansFiche(cours, k)) return;
  // The parent stands for its family here, so children loaded earlier leave first; otherwise their
  // resources and durations would count twice.
  if (c.Genre == GC_Pere && !(c.DifferencesFamille & DF_DureesOuMatieres)) {
    for (Cardinal f : CoursFils())
      if (k.Contient(f)) RetirerCoursDeFiche(f, false, false, TypeDomaineHebdomadaire(), k);
  }
  if (!c.DansPeriode) return;
  // Noted before the course enters Cours, since the duration rules below differ for the first one.
  const bool premier = k.Cours.empty();
  // Counters of states and kinds.
  CompterEtats(c, cours, k, true);
  // A parent counts as its children: one with 3 children adds 3 to CF_Placables and 1 to CF_Peres.
  if (c.Genre == GC_Pere) {
    k.Compteurs[CF_Placables] += NombreFils(cours);
    ++k.Compteurs[CF_Peres];
  } else {
    ++k.Compteurs[CF_Placables];
    if (c.Genre == GC_Fils) ++k.Compteurs[CF_Fils];
  }
  // A parent whose children differ in duration or subject has no single duration or subject to
  // show, so it adds neither entries nor duration.
  const bool sansEntrees = c.Genre == GC_Pere && (c.DifferencesFamille & DF_DureesOuMatieres);
  if (!sansEntrees) {
    if (c.Extrait) DureeExtraits += Integer(c.Duree);
    if (!premier) {
      k.Duree += Integer(c.Duree);
      // The second course is arriving. Until now each link could have its own entry; they are
      // merged so that the new course's entries find a single one per resource.
      if (k.Cours.size() == 1) {
        LibererEnsembles(k);
        FusionnerEntreesIdentiques(k);
      }
    } else {
      k.Duree = Integer(c.Duree);
      // The session count comes from the first course and is not summed, whereas durations add up.
      k.NombreSeances = Integer(c.NombreSeances);
    }
  }
  // Must come before the entries are added: AjouterRessourceFicheCours looks at Cours to decide
  // whether to merge.
  k.Cours.insert(std::lower_bound(k.Cours.begin(), k.Cours.end(), cours), cours);
  AjouterSemainesTraitement(semaines);
  if (!sansEntrees) AjouterMatieres(c, cours, k);
  // AccesAuCoursProtege() takes no argument and works on the current course, so the course is read
  // again after the helpers.
  LireCours(cours);
  if (AccesAuCoursProtege()) ++k.CoursProteges;
  CompterModes(c, k, true);
  const bool inaccessible = !sansEntrees && AjouterEntreesCours(c, cours, k);
  if (inaccessible) ++k.Compteurs[CF_RessourceInaccessible];
  // A child whose parent is in the card is left out of the summary. The flag is true for the first
  // course, which starts the summary.
  if (!PereDansFiche(cours, k) && LireCours(cours)) AjouterResumeSemainesCours(k.Resume, k.Cours.size() == 1);
  if (recalculerSemaines) CalculerSemainesFicheCours(k);
  if (recalculerValeurs) CalculerValeursFicheCours(k);
}

void ChargerCoursCourantDansFiche(bool reinitialiser, const TypeDomaineHebdomadaire& semaines, bool recalculerSemaines,
                                  DonneesFicheCours& k, bool recalculerValeurs) {
  if (!C() || CoursCourant() == 0) return;
  if (reinitialiser) InitialiserFicheCours(semaines, k);
  // The weeks go to the reset alone. An empty set is passed on, so the processing weeks do not
  // change.
  ChargerCoursDansFiche(CoursCourant(), reinitialiser || recalculerSemaines, recalculerValeurs,
                        TypeDomaineHebdomadaire(), k);
}

// Undoes ChargerCoursDansFiche. A child that is not in the card itself but whose parent is makes
// the parent leave and the other children take its place.
void RetirerCoursDeFiche(Cardinal cours, bool recalculerSemaines, bool recalculerValeurs,
                         const TypeDomaineHebdomadaire& semaines, DonneesFicheCours& k) {
  if (!C()) return;
  TGardeCours garde;
  if (!LireCours(cours)) return;
  const TypeCours c = *C();
  if (k.Contient(cours)) {
    if (!semaines.EstVide()) {
      if (TParametresTraitement* p = ParametresTraitement()) {
        // Weeks are given up bit by bit: with processing weeks 1 to 10, withdrawing 1 to 4 leaves
        // 5 to 10 and the course stays. It leaves when no week remains, or at once when no weeks
        // are given.
        p->ModifierDomaine(p->Domaine() - semaines);
        if (!p->Domaine().EstVide()) return;
      }
    }
    CompterEtats(c, cours, k, false);
    if (c.Genre == GC_Pere) {
      k.Compteurs[CF_Placables] = std::max<Integer>(0, k.Compteurs[CF_Placables] - NombreFils(cours));
      Decrementer(k.Compteurs[CF_Peres]);
    } else {
      Decrementer(k.Compteurs[CF_Placables]);
      if (c.Genre == GC_Fils) Decrementer(k.Compteurs[CF_Fils]);
    }
    LireCours(cours);
    if (AccesAuCoursProtege()) Decrementer(k.CoursProteges);
    if (RessourceInaccessibleDansFiche(cours, k)) Decrementer(k.Compteurs[CF_RessourceInaccessible]);
    CompterModes(c, k, false);
    const bool sansEntrees = c.Genre == GC_Pere && (c.DifferencesFamille & DF_DureesOuMatieres);
    if (c.Genre == GC_Pere) {
      for (Cardinal f : CoursFils()) DiminuerRessourceFicheCours(CopieCours(f).Matiere, 1, RF_Matiere, k);
    } else {
      DiminuerRessourceFicheCours(c.Matiere, 1, RF_Matiere, k);
    }
    if (!sansEntrees) {
      std::vector<Cardinal> cours1{cours};
      // A parent's entries came from its children's links, so those are the ones lowered.
      if (c.Genre == GC_Pere && LireCours(cours)) cours1 = CoursFils();
      for (Cardinal n : cours1)
        for (Cardinal lien : LiensDeCours(n)) {
          const TypeRelationCours l = CopieLienCours(lien);
          DiminuerRessourceFicheCours(l.Ressource, 1, OrdreGenreFicheCours(l.Genre), k);
        }
    }
    // Contient() was true above, so the lower bound is the course itself and the erase is valid.
    k.Cours.erase(std::lower_bound(k.Cours.begin(), k.Cours.end(), cours));
    if (recalculerSemaines) {
      CalculerSemainesFicheCours(k);
      // The summary is rebuilt from the remaining courses, the first of which starts it again. The
      // other branch just takes this course out.
      ViderResumeSemaines(k.Resume);
      bool premier = true;
      for (Cardinal n : k.Cours) {
        AjouterResumeSemainesCoursNumero(k.Resume, n, premier);
        premier = false;
      }
    } else if (LireCours(cours)) {
      RetirerResumeSemainesCours(k.Resume);
    }
    if (!k.Cours.empty()) {
      k.Duree = std::max<Integer>(0, k.Duree - Integer(c.Duree));
      if (c.Extrait) DureeExtraits = std::max<Integer>(0, DureeExtraits - Integer(c.Duree));
      if (recalculerValeurs) CalculerValeursFicheCours(k);
    } else {
      // An empty card goes back to plain zeros, which also clears any counter that did not come
      // down to 0 by itself.
      k.Duree = 0;
      k.NombreSeances = 0;
      k.CoursProteges = 0;
      std::fill(std::begin(k.Compteurs), std::end(k.Compteurs), 0);
      std::fill(std::begin(k.Etats), std::end(k.Etats), 0);
    }
    return;
  }
  // A child whose parent is in the card: the parent leaves, its other children come in.
  if (c.Genre == GC_Fils) {
    const Cardinal pere = CoursPere();
    if (pere == 0 || pere == cours || !k.Contient(pere)) return;
    RetirerCoursDeFiche(pere, false, false, TypeDomaineHebdomadaire(), k);
    // Removing the parent reads other courses, and the walk through the siblings starts from the
    // current course.
    LireCours(cours);
    ParcourirCoursFreres(
        [&k] {
          ChargerCoursDansFiche(CoursCourant(), false, false, TypeDomaineHebdomadaire(), k);
          return false;
        },
        false);
    if (recalculerSemaines) CalculerSemainesFicheCours(k);
    if (recalculerValeurs) CalculerValeursFicheCours(k);
  }
}

void ReconstruireFicheCours(DonneesFicheCours& k) {
  // A copy, because InitialiserFicheCours empties the card's own list.
  const std::vector<Cardinal> cours = k.Cours;
  const TypeDomaineHebdomadaire periode =
      ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().DomaineTravail : Toutes();
  InitialiserFicheCours(periode, k);
  // Courses deleted in the meantime are dropped. Weeks and values are computed once at the end
  // instead of after each course.
  for (Cardinal c : cours)
    if (ExisteCours(c)) ChargerCoursDansFiche(c, false, false, TypeDomaineHebdomadaire(), k);
  CalculerSemainesFicheCours(k);
  CalculerValeursFicheCours(k);
}

namespace {

// Computes the entry's weeks anew from the links, for each course of the card or, for a parent,
// its children.
void CalculerSemainesEntree(EntreeFicheCours& e, DonneesFicheCours& k) {
  e.SemainesFamille = e.SemainesPartielles = e.Semaines = {};
  auto appliquer = [&e](const TypeCours& x, const TypeRelationCours& l) {
    e.Semaines += x.SeancesMobiles ? l.Semaines : l.Semaines * x.Semaines;
    // Gathers the weeks each link lacks; they are cut down once all links are known.
    e.SemainesPartielles += Toutes() - l.Semaines;
  };
  for (Cardinal n : k.Cours) {
    const TypeCours c = CopieCours(n);
    std::vector<Cardinal> cibles{n};
    if (c.Genre == GC_Pere) {
      TGardeCours garde;
      if (LireCours(n)) cibles = CoursFils();
    }
    // An entry with a single known link follows that link alone, and courses it does not belong to
    // are passed over. Other entries take in each link between the resource and the courses.
    if (e.Nombre == 1 && e.Lien != 0) {
      const TypeRelationCours l = CopieLienCours(e.Lien);
      if (l.Cours != n && std::find(cibles.begin(), cibles.end(), l.Cours) == cibles.end()) continue;
      e.SemainesFamille += c.SemainesPotentielles;
      appliquer(CopieCours(l.Cours), l);
      continue;
    }
    bool lie = false;
    for (Cardinal cible : cibles)
      for (Cardinal lien : LiensDePaire(e.Ressource, cible)) {
        lie = true;
        appliquer(CopieCours(cible), CopieLienCours(lien));
      }
    if (lie) e.SemainesFamille += c.SemainesPotentielles;
  }
  // Leaves the weeks that some link has and another lacks. Links over 1 to 10 and 1 to 6 give
  // weeks 1 to 10, of which 7 to 10 are partial.
  e.SemainesPartielles = e.SemainesPartielles * e.Semaines;
  const TypeDomaineHebdomadaire periode =
      ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().DomaineTravail : Toutes();
  // The mark is cleared here but never set, so an entry once inside the weeks stays so.
  if (!(e.SemainesPartielles * periode).EstVide()) e.HorsSemaines = false;
}

}  // namespace

void CalculerSemainesFicheCours(DonneesFicheCours& k) {
  if (!C()) return;
  TGardeCours garde;
  k.SemainesCoursPartielles = k.SemainesPotentiellesPartielles = k.SemainesCours = k.SemainesPotentielles = {};
  for (Cardinal n : k.Cours) {
    const TypeCours c = CopieCours(n);
    k.SemainesCoursPartielles += Toutes() - c.Semaines;
    k.SemainesPotentiellesPartielles += Toutes() - c.SemainesPotentielles;
    k.SemainesCours += c.Semaines;
    k.SemainesPotentielles += c.SemainesPotentielles;
  }
  // Cut to the union of the potential weeks before the next statement, which uses the result.
  k.SemainesPotentiellesPartielles = k.SemainesPotentiellesPartielles * k.SemainesPotentielles;
  // Adds potential weeks that are partial and not held. Courses held in 1 to 4 and 1 to 2, with
  // potential weeks 1 to 6 and 1 to 4, give 3 to 4 from the first part and 5 to 6 from the second.
  k.SemainesCoursPartielles =
      (k.SemainesCoursPartielles * k.SemainesCours) + (k.SemainesPotentiellesPartielles - k.SemainesCours);
  // Unavailable and wished places: for some and for all the courses.
  k.IndisposUnion.reset();
  k.SouhaitsUnion.reset();
  // The intersections start full so that the first course's set passes through &= unchanged.
  k.IndisposIntersection.set();
  k.SouhaitsIntersection.set();
  for (Cardinal n : k.Cours) {
    EnsemblePlaces indispos, souhaits;
    if (LireCours(n)) {
      PlacesIndisponiblesCoursCourant(1, indispos);
      PlacesIndisponiblesCoursCourant(0, souhaits);
    }
    k.IndisposUnion |= indispos;
    k.IndisposIntersection &= indispos;
    k.SouhaitsUnion |= souhaits;
    k.SouhaitsIntersection &= souhaits;
  }
  // Without a course the loop never narrowed the full sets, which would say that each place is
  // common to all.
  if (k.Cours.empty()) {
    k.IndisposIntersection.reset();
    k.SouhaitsIntersection.reset();
  }
  for (auto& e : k.Entrees)
    if (e->Rubrique != RF_Matiere && e->Ressource != 0) CalculerSemainesEntree(*e, k);
}

// Creates a course from the card and leaves it current. Returns false without creating anything
// when the card has no existing resource besides subjects.
bool EnregistrerFicheCours(DonneesFicheCours& k, bool typologieEtPonderations) {
  if (!C()) return false;
  bool uneRessource = false;
  for (const auto& e : k.Entrees)
    if (e->Rubrique != RF_Matiere && e->Ressource != 0 && EstRessourceExistante(e->Ressource)) uneRessource = true;
  if (!uneRessource) return false;
  Cardinal matiere = 1;
  // Number 2 because the placeholder is number 1. The heading is checked too, since the count can
  // run into the next heading; without a subject, record 1 is used.
  if (EntreeFicheCours* m = NiemeEntreeDeRubrique(2, RF_Matiere, k); m && m->Rubrique == RF_Matiere && m->Ressource != 0)
    matiere = m->Ressource;
  if (!CreerCours(matiere, Cardinal(std::max<Integer>(0, k.Duree)), Cardinal(std::max<Integer>(0, k.NombreSeances)),
                  k.ModeSeances != 0, k.SemainesCours, k.SemainesPotentielles))
    return false;
  const Cardinal cours = CoursCourant();
  // A reference into the buffer: the assignments below count once ModifierCoursCourant() is
  // called.
  TypeCours& c = *C();
  if (typologieEtPonderations) {
    c.Typologie = UniteTypologies.Courant();
    c.Ponderation = UnitePonderations.Courant();
    // The second weighting is the default one (the readers' choice for a
    // weighting that names no record), never a record looked up by a made-up
    // identifier.
    c.PonderationT2 = PonderationNormale();
  }
  if (k.Etats[CE_NonPlacable] > 0) c.Etat = EC_NonPlacable;
  c.Protege = k.CoursProteges > 0 ? 1 : 0;
  EcrireChaineCourte(c.Proprietaire, 3, CodeUtilisateurConnecte);
  c.ModePlace = k.PlaceVariable ? MP_Variable : MP_Fixe;
  c.SeancesMobiles = k.ModeSeances != 0 ? 1 : 0;
  // Comes after the choice between variable and fixed, which it replaces.
  if (k.ModeSeances == 2) c.ModePlace = MP_VariableCumulable;
  c.Effectif = k.Effectif;
  ModifierCoursCourant();
  CreerRelationsFicheCours(k, TypeDomaineHebdomadaire());
  const Integer derniere = Integer(k.IndisposPropres.size()) - 1;
  auto ecrire = [&](const EnsemblePlaces& places, Byte genre) {
    for (Integer p = 0; p <= derniere; ++p) {
      if (!places.test(std::size_t(p))) continue;
      // Neighbouring places are written as one interval: places 3, 4, 5 and 8 give 3 to 5 and 8 to
      // 8. Moving p to q then skips the run.
      Integer q = p;
      while (q + 1 <= derniere && places.test(std::size_t(q + 1))) ++q;
      AjouterIntervalle(cours, TableIntervallesCours, p, genre, Toutes(), q);
      p = q;
    }
  };
  ecrire(k.IndisposPropres, 1);
  ecrire(k.SouhaitsPropres, 0);
  if (!LireCours(cours)) return false;
  // Worked out after the links are written and the course is read again, then saved by a second
  // update.
  C()->DansPeriode = CoursDansPeriodeUtilisateur() ? 1 : 0;
  ModifierCoursCourant();
  ChangerExtractionCours(true, false);
  LireCours(cours);
  return true;
}

// Links the card's resources to the current course. Subjects and placeholders are passed over, and
// the same course is current again at the end.
void CreerRelationsFicheCours(DonneesFicheCours& k, const TypeDomaineHebdomadaire& semaines) {
  if (!C() || CoursCourant() == 0) return;
  const Cardinal cours = CoursCourant();
  for (auto& e : k.Entrees) {
    if (e->Rubrique == RF_Matiere || e->Ressource == 0) continue;
    LireCours(cours);
    // Mobile sessions not yet placed have no weeks of their own: their
    // resources are linked over the weeks they may take.
    const TypeDomaineHebdomadaire portee =
        C()->SeancesMobiles ? C()->Semaines + C()->SemainesPotentielles : C()->Semaines;
    // The entry's weeks are limited to those of the course, 1 to 20 in a course of 5 to 30 giving
    // 5 to 20. The weeks passed by the caller are added without that limit.
    const TypeDomaineHebdomadaire w = semaines + (e->Semaines * portee);
    // A part of a class is not linked when the class itself is already on the course for these
    // weeks.
    if (e->Rubrique == RF_PartiesTD || e->Rubrique == RF_PartiesOption) {
      const Cardinal classe = ClasseDeRessource(e->Ressource);
      if (classe != 0 && RessourceLieeAuCours(classe, cours, w, false)) continue;
    }
    if (RessourceInaccessibleNumero(e->Ressource) || w.EstVide()) continue;
    for (Integer i = 0; i < e->Nombre; ++i) {
      // One link per occurrence; the first refusal ends the attempts for this entry.
      if (!AjouterRessourceAuCours(cours, e->Ressource, w)) break;
      if (e->Nombre == 1) {
        const std::vector<Cardinal> liens = LiensDePaire(e->Ressource, cours);
        if (!liens.empty()) e->Lien = liens.back();
      }
    }
  }
  LireCours(cours);
}

// With mode true, courses out of period or not visible leave; with false, those both extracted and
// visible leave. The list is copied because each removal changes k.Cours.
void RetirerCoursSelonIndicateurs(bool mode, DonneesFicheCours& k) {
  const std::vector<Cardinal> cours = k.Cours;
  for (Cardinal n : cours) {
    const TypeCours c = CopieCours(n);
    const bool retirer = mode ? (!c.DansPeriode || !c.Visible) : (c.Extrait && c.Visible);
    if (retirer) RetirerCoursDeFiche(n, false, false, TypeDomaineHebdomadaire(), k);
  }
  CalculerSemainesFicheCours(k);
  CalculerValeursFicheCours(k);
}

void RetirerCoursNonPlacesDeFiche(bool garderExtraits, DonneesFicheCours& k) {
  const std::vector<Cardinal> cours = k.Cours;
  for (Cardinal n : cours) {
    const TypeCours c = CopieCours(n);
    // Parents stay whatever their state.
    if (EtatPlace(c.Etat) || c.Genre == GC_Pere) continue;
    if (garderExtraits && c.Extrait && c.Visible) continue;
    RetirerCoursDeFiche(n, true, true, TypeDomaineHebdomadaire(), k);
  }
}

void RestreindreFicheAuxRessources(DonneesFicheCours& k, Integer jour, std::vector<Cardinal> ressources) {
  if (!C()) return;
  for (auto i = ressources.begin(); i != ressources.end(); ++i) {
    TGardeRessourceCours garde;
    if (LireRessourceCours(*i) && EstRessourceSansNom()) {
      // Drops the first resource without a name and stops there, since the erase invalidates the
      // iterator. If the list becomes empty, no course passes the link test below and the card is
      // emptied.
      ressources.erase(i);
      break;
    }
  }
  const TypeDomaineHebdomadaire periode =
      ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().DomaineTravail : Toutes();
  // At least 1, because it divides the place below.
  const Integer parJour = std::max<Integer>(1, NombrePlacesParJour());
  const std::vector<Cardinal> cours = k.Cours;
  for (Cardinal n : cours) {
    const TypeCours c = CopieCours(n);
    const bool place = EtatPlace(c.Etat) && c.Place < PlaceIndefinie();
    // A negative day means any day. With 10 places a day, place 27 falls on day 2, counted from 0.
    // An unplaced course leaves while the card holds others, so the last one goes on to the link
    // test.
    bool retirer = (!place && k.Cours.size() > 1) || (jour >= 0 && place && Integer(c.Place) / parJour != jour);
    if (!retirer)
      retirer = std::none_of(ressources.begin(), ressources.end(),
                             [&](Cardinal r) { return RessourceLieeAuCours(r, n, periode, true); });
    if (retirer) RetirerCoursDeFiche(n, true, false, TypeDomaineHebdomadaire(), k);
  }
  CalculerSemainesFicheCours(k);
  CalculerValeursFicheCours(k);
}

void RestreindreFicheARessource(DonneesFicheCours& k, Integer jour, Cardinal ressource) {
  RestreindreFicheAuxRessources(k, jour, {ressource});
}

// Adds 1-based positions to the caller's list, which is not cleared and must already be in
// ascending order.
void PositionsRessourceFicheCours(Cardinal ressource, const DonneesFicheCours& k, std::vector<Integer>& positions) {
  for (std::size_t i = 0; i < k.Entrees.size(); ++i)
    if (k.Entrees[i]->Ressource == ressource && k.Entrees[i]->Rubrique != RF_Matiere) {
      const Integer p = Integer(i + 1);
      positions.insert(std::lower_bound(positions.begin(), positions.end(), p), p);
    }
}

bool CoursDansFicheCourante(Cardinal cours) {
  if (!Courante || !C()) return false;
  if (Courante->Contient(cours)) return true;
  TGardeCours garde;
  if (!LireCours(cours) || C()->Genre != GC_Fils) return false;
  // A child counts as being in the card when its parent is.
  return Courante->Contient(CoursPere());
}

bool CoursDansFicheCouranteEtDomaine(Cardinal cours, const TypeDomaineHebdomadaire& semaines) {
  if (!CoursDansFicheCourante(cours)) return false;
  const TypeDomaineHebdomadaire traitement =
      ParametresTraitement() ? ParametresTraitement()->Domaine() : TypeDomaineHebdomadaire();
  // An empty processing set sets no limit.
  return traitement.EstVide() || !(traitement * semaines).EstVide();
}

// --- navigation -----------------------------------------------------------------------------------

EntreeFicheCours* NiemeElementListe(Integer n, DonneesFicheCours& k) {
  // Numbers start at 1; anything outside the list gives null.
  return n >= 1 && n <= k.NombreEntrees() ? k.Entrees[std::size_t(n - 1)].get() : nullptr;
}

// Counts real entries alone: n goes down just for those with a resource, so placeholders are
// skipped. An n of 0 or less gives null.
EntreeFicheCours* NiemeEntreeRenseignee(Integer n, DonneesFicheCours& k) {
  for (auto& e : k.Entrees)
    if (e->Ressource != 0 && --n == 0) return e.get();
  return nullptr;
}

EntreeFicheCours* NiemeEntreeDeRubrique(Integer n, Byte rubrique, DonneesFicheCours& k) {
  Integer avant = 0;
  // With 2 entries in heading 0, the first entry of heading 1 is at position 3. An n beyond the
  // heading's size reaches a later heading, so callers must check Rubrique.
  for (Byte h = 0; h < rubrique && h < NombreRubriquesFiche; ++h) avant += k.NombreRubriques[h];
  return NiemeElementListe(n + avant, k);
}

Integer PositionEntree(const DonneesFicheCours& k, const EntreeFicheCours* entree) {
  for (std::size_t i = 0; i < k.Entrees.size(); ++i)
    if (k.Entrees[i].get() == entree) return Integer(i + 1);
  return 0;
}

// The rank is 1-based and includes the placeholder. The entry must not be null; one that is not in
// the card gives 0.
Integer RangEntreeDansRubrique(const DonneesFicheCours& k, const EntreeFicheCours* entree) {
  Integer rang = 0;
  for (const auto& e : k.Entrees) {
    if (e->Rubrique == entree->Rubrique) ++rang;
    if (e.get() == entree) return rang;
  }
  return 0;
}

Byte RubriqueDePosition(Integer position, const DonneesFicheCours& k, bool* debut) {
  Byte h = 0;
  for (Byte i = 0; i < NombreRubriquesFiche; ++i)
    if (k.DebutsRubriques[i] <= position) h = i;
  if (debut) *debut = k.DebutsRubriques[h] == position;
  return h;
}

// Resource 0 never matches, so a placeholder is never returned.
EntreeFicheCours* ChercherEntreeFicheCours(Cardinal ressource, Byte rubrique, DonneesFicheCours& k) {
  for (auto& e : k.Entrees)
    if (e->Ressource == ressource && e->Rubrique == rubrique && ressource != 0) return e.get();
  return nullptr;
}

std::string LibelleEntreeFicheCours(const EntreeFicheCours& e) {
  std::string texte;
  if (e.Rubrique == RF_Matiere) {
    TGardePosition garde(UniteMatieres);
    if (e.Ressource != 0 && XiLire(TableMatieres(), e.Ressource)) texte = LibelleMatiereCourante();
  } else if (e.Ressource != 0) {
    TGardeRessourceCours garde;
    if (LireRessourceCours(e.Ressource)) {
      switch (Ressources()->Genre) {
        case GenreProfesseur: texte = NomCompletProfesseur(false, true); break;
        case GenreClasse:
        case GenrePartieTD:
        case GenrePartieOption: {
          texte = NomAvecParente(false, false, true);
          const auto p = texte.find_first_not_of(' ');
          // A name made of spaces becomes empty and then gets the "none" text below.
          texte.erase(0, p == std::string::npos ? texte.size() : p);
          break;
        }
        case GenreSalle: {
          // Taken before the group is read, because that read changes the current resource, and
          // the same call then names the group.
          texte = NomRessourceCourante();
          const Cardinal groupe = GroupeDeSalleCourante();
          if (groupe != 0 && groupe != e.Ressource && LireRessourceCours(groupe))
            texte += " (" + NomRessourceCourante() + ")";
          break;
        }
        default: texte = NomRessourceCourante(); break;
      }
    }
  }
  // Also reached when the subject or resource can no longer be read, so the label is not left
  // empty by a failed read.
  if (texte.empty())
    texte = TraduireCle(e.Rubrique == RF_PartiesOption || e.Rubrique == RF_Salles ? "SupConstAucune1" : "SupConstAucun1");
  return texte;
}

Integer NombreEntreesSalle(Cardinal salle, const DonneesFicheCours& k) {
  if (!EstRessourceExistante(salle) || GenreDeRessource(salle) != GenreSalle) return 0;
  Integer n = 0;
  // Counts an entry that is the room itself or a room of that group, so a group counts its member
  // rooms too.
  for (const auto& e : k.Entrees)
    if (e->Rubrique == RF_Salles && e->Ressource != 0 && (e->Ressource == salle || e->GroupeSalles == salle)) ++n;
  return n;
}

// Calls the routine until it returns true and gives back that entry, or null. The routine must not
// add or remove entries, which would invalidate the loop.
EntreeFicheCours* ParcourirRessourcesFicheCours(DonneesFicheCours& k,
                                                const std::function<bool(EntreeFicheCours&)>& routine) {
  // The flag is shared with other code, so its earlier value is put back after the walk, whether
  // or not an entry was found.
  const bool avant = SalleMultipleEnCours;
  EntreeFicheCours* trouvee = nullptr;
  for (auto& e : k.Entrees) {
    SalleMultipleEnCours = e->Rubrique == RF_Salles && e->Ressource != 0 && EstSalleMultipleNumero(e->Ressource);
    if (routine(*e)) {
      trouvee = e.get();
      break;
    }
  }
  SalleMultipleEnCours = avant;
  return trouvee;
}
