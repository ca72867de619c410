// Texts and counts of the current course: its place, resources, groups and
// rooms, headcounts (entered, computed, per week), stamp, the counts of
// courses by extraction group, the extension margins and the rank of a
// session. Every position moved is restored.
#include <algorithm>
#include <map>
#include <vector>

#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/MargesCoursSelon.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupCours_p.h"
#include "data/courses/SupDomaine.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/SupAffDomaine.h"
#include "data/resources/AffichageHooks.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"

namespace {

// Names, rooms, headcounts and margins below are all computed from the course this buffer holds.
// Walks change it, so what is needed afterwards is copied beforehand.
TypeCours* C() { return TableCours(); }
bool SansCours() { return !C() || CoursCourant() == 0; }
// The comma depends on what has been joined so far, so leading empty texts leave no trace: {"",
// "A", "B"} gives "A, B". An empty text in the middle still takes its place: "A, , B".
std::string Joindre(const std::vector<std::string>& textes) {
  std::string t;
  for (const std::string& s : textes) {
    if (!t.empty()) t += ", ";
    t += s;
  }
  return t;
}

// The links of a kind of the current course meeting W, in index order
// (by kind, then resource).
std::vector<TypeRelationCours> LiensDeGenre(Byte genre, const TypeDomaineHebdomadaire& semaines) {
  std::vector<TypeRelationCours> liens;
  for (Cardinal n : LiensDeCours(CoursCourant())) {
    // Links are taken as copies, so callers may read other records while going through the list.
    const TypeRelationCours l = CopieLienCours(n);
    if (l.Genre == genre && !(l.Semaines * semaines).EstVide()) liens.push_back(l);
  }
  return liens;
}

// The weeks a teacher list looks at: W, within the course's weeks unless
// its sessions are mobile.
TypeDomaineHebdomadaire SemainesProfesseurs(const TypeDomaineHebdomadaire& semaines) {
  // Needs a current course, since the buffer is read without a test; callers check SansCours()
  // first.
  return C()->SeancesMobiles ? semaines : semaines * C()->Semaines;
}

// The resource position is restored on return, which lets callers use this in the middle of a
// walk. A resource that cannot be read counts for 0.
Integer EffectifDe(Cardinal ressource) {
  TGardeRessourceCours garde;
  return LireRessourceCours(ressource) ? EffectifRessource() : 0;
}

}  // namespace

// --- texts ----------------------------------------------------------------------------------------

std::string LibellePlaceCours(bool fin) {
  // A parent gets no text.
  if (SansCours() || C()->Genre == GC_Pere) return "";
  const TypeCours& c = *C();
  if (EtatPlace(c.Etat) && c.Place < PlaceIndefinie()) {
    // At least 1, so that the remainders below cannot divide by zero.
    const Integer parJour = std::max<Integer>(1, NombrePlacesParJour());
    const Integer place = Integer(c.Place);
    std::string texte = ServicesSites.NomDuJour(ServicesSites.JourDePlace(place)) + " " +
                        ServicesAffichage.LibelleDebutPlace(place % parJour);
    // The last place occupied is place + duration - 1. With 20 places a day, place 43 and duration
    // 4, the start is 43 % 20 = 3 and the end 46 % 20 = 6.
    if (fin) texte += " - " + ServicesAffichage.LibelleFinPlace((place + Integer(c.Duree) - 1) % parJour);
    return texte;
  }
  // A course that cannot be placed shows nothing; the remaining cases show the translated "not
  // placed" text.
  if (c.Etat == EC_NonPlacable) return "";
  return TraduireCle("SupConstNon_placé3");
}

std::string LibellePlaceCoursCourt() {
  // Whatever has no place to abbreviate is left to the long form, which answers the empty or "not
  // placed" text.
  if (SansCours() || C()->Genre == GC_Pere || !EtatPlace(C()->Etat) || C()->Place >= PlaceIndefinie())
    return LibellePlaceCours(false);
  const Integer parJour = std::max<Integer>(1, NombrePlacesParJour());
  const Integer place = Integer(C()->Place);
  std::string jour = ServicesSites.NomDuJour(ServicesSites.JourDePlace(place));
  // Names longer than four bytes are cut to three and a point: "lundi" becomes "lun.", while a
  // name of four stays whole.
  if (jour.size() > 4) jour = jour.substr(0, 3) + ".";
  return jour + " " + ServicesAffichage.LibelleDebutPlace(place % parJour);
}

std::string LibelleRessourcesCours(const TypeDomaineHebdomadaire& semaines, Integer mode) {
  if (SansCours()) return "";
  std::vector<std::string> noms;
  for (const TypeRelationCours& l : LiensDeGenre(GenreProfesseur, SemainesProfesseurs(semaines))) {
    TGardeRessourceCours garde;
    if (!LireRessourceCours(l.Ressource)) continue;
    // Modes 0 to 3 are the four combinations of the two name options, 4 the code, 5 the first
    // name; any other value gives the plain name.
    switch (mode) {
      case 0: noms.push_back(NomCompletProfesseur(false, false)); break;
      case 1: noms.push_back(NomCompletProfesseur(false, true)); break;
      case 2: noms.push_back(NomCompletProfesseur(true, false)); break;
      case 3: noms.push_back(NomCompletProfesseur(true, true)); break;
      case 4: noms.push_back(CodeRessourceCourante()); break;
      case 5: noms.push_back(PrenomRessourceCourante()); break;
      default: noms.push_back(NomRessourceCourante()); break;
    }
  }
  return Joindre(noms);
}

std::string LibelleGroupesCours(const TypeDomaineHebdomadaire& semaines, bool code, bool partition, Byte* genres) {
  if (genres) *genres = 0;
  if (SansCours()) return "";
  // Groups are sought over the potential weeks, so an unplaced course shows its groups as well.
  const TypeDomaineHebdomadaire w = semaines * C()->SemainesPotentielles;
  std::vector<TypeRelationCours> liens = LiensDeGenre(GenreGroupe, w);
  // Classes and parts are listed only when no group is linked over these weeks; a single group is
  // enough to hide them.
  if (liens.empty())
    for (Byte g : {Byte(GenreClasse), Byte(GenrePartieTD), Byte(GenrePartieOption)}) {
      const std::vector<TypeRelationCours> l = LiensDeGenre(g, w);
      liens.insert(liens.end(), l.begin(), l.end());
    }
  std::vector<std::string> noms;
  for (const TypeRelationCours& l : liens) {
    TGardeRessourceCours garde;
    if (!LireRessourceCours(l.Ressource)) continue;
    // One bit for each kind shown: kind 2 sets the value 4. A resource that cannot be read sets
    // none.
    if (genres) *genres = Byte(*genres | (1u << l.Genre));
    std::string nom = NomAvecParente(code, partition, true);
    // Strips the leading spaces; a name made only of spaces becomes empty.
    nom.erase(0, nom.find_first_not_of(' ') == std::string::npos ? nom.size() : nom.find_first_not_of(' '));
    noms.push_back(nom);
  }
  return Joindre(noms);
}

std::string LibelleSallesCours(const TypeDomaineHebdomadaire& semaines, Integer mode, bool* interdite) {
  if (interdite) *interdite = false;
  if (SansCours()) return "";
  std::vector<std::string> noms;
  std::vector<Integer> sites;
  // Links to the same room follow each other in the index order, so a run is counted by comparing
  // with the previous resource alone.
  Cardinal precedente = 0;
  Integer repetitions = 0;
  // Ends a run by adding its count to the last name when above one: a room "B12" linked three
  // times is shown as "B12(3)".
  auto fermer = [&] {
    if (repetitions > 1) noms.back() += "(" + std::to_string(repetitions) + ")";
  };
  for (const TypeRelationCours& l : LiensDeGenre(GenreSalle, semaines)) {
    TGardeRessourceCours garde;
    if (!LireRessourceCours(l.Ressource)) continue;
    // One unusable room is enough to raise the flag; it is tested for each link, repeated ones
    // included.
    if (interdite && !RessourceUtilisableDansCours(l.Ressource, CoursCourant())) *interdite = true;
    if (l.Ressource == precedente) {
      ++repetitions;
      continue;
    }
    if (precedente != 0) fermer();
    precedente = l.Ressource;
    repetitions = 1;
    switch (mode) {
      case 2: noms.push_back(CodeRessourceCourante()); break;
      case 3: {
        const Integer site = SiteDeSalle();
        if (std::find(sites.begin(), sites.end(), site) != sites.end()) {
          // The site is already listed, so no name is added. Resetting the run keeps the next room
          // from closing it and adding a count to a name it does not belong to.
          precedente = 0;
          repetitions = 0;
          continue;
        }
        sites.push_back(site);
        noms.push_back(NomDeSite(Cardinal(site)));
        break;
      }
      case 4: noms.push_back(NomRessourceCourante()); break;
      default: noms.push_back(NomSalleAvecGroupe(true)); break;
    }
  }
  // The last run has no following room to close it.
  if (precedente != 0) fermer();
  return Joindre(noms);
}

namespace {
// The list receives positions in the index by kind, partition and name, not resource numbers, so
// its sorted order is that of the index.
void ListerPositions(Byte genre, const TypeDomaineHebdomadaire& semaines, TypeTableIndices* liste) {
  if (!liste || SansCours()) return;
  for (const TypeRelationCours& l : LiensDeGenre(genre, semaines))
    TableIndInsererTrie(XiPositionDeFiche(Ressources(), l.Ressource, IndexRessources::GenrePartitionNom), *liste);
}
}  // namespace

void ListerProfesseursCours(const TypeDomaineHebdomadaire& semaines, TypeTableIndices* liste) {
  // SansCours() is tested before the call because SemainesProfesseurs reads the buffer as soon as
  // the arguments are evaluated.
  if (!SansCours()) ListerPositions(GenreProfesseur, SemainesProfesseurs(semaines), liste);
}
void ListerGroupesCours(const TypeDomaineHebdomadaire& semaines, TypeTableIndices* liste) {
  if (!liste) return;
  ListerPositions(GenreGroupe, semaines, liste);
  // The test looks at the whole list, so the caller should pass an empty one: elements already
  // present would keep the classes and parts out.
  if (liste->NombreElements == 0)
    for (Byte g : {Byte(GenreClasse), Byte(GenrePartieTD), Byte(GenrePartieOption)}) ListerPositions(g, semaines, liste);
}
void ListerSallesCours(const TypeDomaineHebdomadaire& semaines, TypeTableIndices* liste) {
  if (!liste || SansCours()) return;
  // A room linked several times is added as many times.
  for (const TypeRelationCours& l : LiensDeGenre(GenreSalle, semaines))
    TableIndInsererTrieAvecDoublons(XiPositionDeFiche(Ressources(), l.Ressource, IndexRessources::GenrePartitionNom), *liste);
}

std::string TexteEffectifCalculeCours() {
  const Integer e = EffectifCalculeCours();
  return e == 0 ? "-" : std::to_string(e);
}

// A headcount entered by hand takes precedence over the computed one.
std::string TexteEffectifEtCalculeCours() {
  if (!SansCours() && C()->Effectif != 0) return std::to_string(C()->Effectif);
  return TexteEffectifCalculeCours();
}

std::string LibelleDateMarquageCours() {
  // A stamp below this threshold counts as not set.
  if (SansCours() || C()->DateMarque < 34700) return "";
  const TDateTime d = C()->DateMarque;
  // Integer() drops the time of day, so any stamp of today compares equal to Date(). Today's
  // stamps show the time, older ones the date and time.
  return FormatDateTime(Integer(d) == Integer(Date()) ? "tt" : "c", d);
}

std::string LibelleCodeMarquageCours() {
  if (SansCours()) return "";
  std::string texte;
  // The text stays empty if NomCodeTraitement writes nothing for the code.
  NomCodeTraitement(C()->CodeMarque, texte);
  return texte;
}

// --- headcounts -----------------------------------------------------------------------------------

Integer EffectifCalculeCours() {
  // The largest total over the session weeks, not a sum of them: 24 + 6 students in week 3 and 28
  // in week 4 give 30.
  if (SansCours()) return 0;
  const TypeDomaineHebdomadaire seances = SemainesSeancesCours();
  Integer meilleur = 0;
  for (Integer w = 1; w <= 52; ++w) {
    if (!seances.Contient(w)) continue;
    TypeDomaineHebdomadaire une;
    une.Inclure(w);
    std::vector<Cardinal> groupes;
    Integer somme = 0;
    for (const TypeRelationCours& l : LiensDeGenre(GenreGroupe, une)) {
      groupes.push_back(l.Ressource);
      somme += EffectifDe(l.Ressource);
    }
    // A class or part related to a group already counted is left out, so its students are not
    // counted twice: a group of 30 linked together with its own class gives 30.
    for (Byte g : {Byte(GenreClasse), Byte(GenrePartieTD), Byte(GenrePartieOption)})
      for (const TypeRelationCours& l : LiensDeGenre(g, une))
        if (std::none_of(groupes.begin(), groupes.end(), [&](Cardinal gr) { return SontRessourcesLiees(gr, l.Ressource); }))
          somme += EffectifDe(l.Ressource);
    meilleur = std::max(meilleur, somme);
  }
  return meilleur;
}

// Finds the weeks where the students outnumber the places in the rooms, with the excess for each.
// `exclue` is ignored whatever its kind, so a caller can see the result without one room or one
// group.
bool EffectifsParSemaineCours(const TypeDomaineHebdomadaire& semaines, Cardinal exclue, TypeDomaineHebdomadaire& s,
                              Integer effectifs[52]) {
  // Both outputs are reset before any early return, so they are always defined for the caller.
  s = {};
  std::fill(effectifs, effectifs + 52, 0);
  if (SansCours()) return false;
  const TypeDomaineHebdomadaire seances = SemainesSeancesCours();
  // A headcount entered by hand replaces the sum of groups, classes and parts; just the rooms are
  // then still deducted.
  const Integer saisi = C()->Effectif;
  constexpr Integer Plancher = -2147483647;  // the lowest 32-bit value plus one
  for (Integer w = 1; w <= 52; ++w) {
    if (!semaines.Contient(w) || !seances.Contient(w)) continue;
    TypeDomaineHebdomadaire une;
    une.Inclure(w);
    Integer valeur = saisi;
    std::vector<Cardinal> groupes;
    bool sansCapacite = false;
    for (Cardinal n : LiensDeCours(CoursCourant())) {
      const TypeRelationCours l = CopieLienCours(n);
      if (l.Ressource == exclue || (l.Semaines * une).EstVide()) continue;
      if (l.Genre == GenreGroupe) {
        if (saisi == 0) valeur += EffectifDe(l.Ressource);
        groupes.push_back(l.Ressource);
      } else if (l.Genre >= GenreClasse && l.Genre <= GenrePartieOption) {
        if (saisi == 0 &&
            std::none_of(groupes.begin(), groupes.end(), [&](Cardinal g) { return SontRessourcesLiees(g, l.Ressource); }))
          valeur += EffectifDe(l.Ressource);
      } else if (l.Genre == GenreSalle && !sansCapacite) {
        const Integer capacite = EffectifDe(l.Ressource);
        if (capacite == 0) {
          // A room of capacity 0 is taken as unlimited: the floor keeps the value negative
          // whatever headcounts are added later. The flag stops further rooms from being
          // subtracted, which would overflow below the floor.
          valeur = Plancher;
          sansCapacite = true;
        } else {
          valeur -= capacite;
        }
      }
    }
    // With 32 students and rooms of 20 and 10, the excess is 2 and the week is kept; with one room
    // of 35 the value is -3 and the week is left out. Week w is stored at index w - 1.
    if (valeur > 0) {
      s.Inclure(w);
      effectifs[w - 1] = valeur;
    }
  }
  return !s.EstVide();
}

// An excess equal to the limit is accepted, and weeks outside `semaines` are not looked at.
bool EffectifsDansLimite(Integer limite, const Integer effectifs[52], const TypeDomaineHebdomadaire& semaines) {
  for (Integer w = 1; w <= 52; ++w)
    if (semaines.Contient(w) && effectifs[w - 1] > limite) return false;
  return true;
}

bool MemeEffectifCalculeDansFamille() {
  if (SansCours()) return true;
  TGardeCours garde;
  if (C()->Genre == GC_Fils && !AllerAuCoursPere()) return true;
  if (C()->Genre != GC_Pere) return true;
  // Computed on the parent before the walk makes the children current one after the other.
  const Integer duPere = EffectifCalculeCours();
  return !ParcourirCoursFils([duPere] { return EffectifCalculeCours() != duPere; }, false);
}

// Compares the site set on the courses and, when the parent has none, the sites of their rooms.
bool MemeSiteDansFamille(const TypeDomaineHebdomadaire& semaines) {
  if (SansCours()) return true;
  TGardeCours garde;
  if (C()->Genre == GC_Fils && !AllerAuCoursPere()) return true;
  if (C()->Genre != GC_Pere) return true;
  // The sites of the rooms of the current course over W, sorted.
  auto sitesSalles = [&semaines] {
    std::vector<Integer> sites;
    for (const TypeRelationCours& l : LiensDeGenre(GenreSalle, semaines)) sites.push_back(SiteDeSalleNumero(l.Ressource));
    // Sorted and without repeats, so neither the order of the rooms nor two rooms on one site make
    // a difference.
    std::sort(sites.begin(), sites.end());
    sites.erase(std::unique(sites.begin(), sites.end()), sites.end());
    return sites;
  };
  const Cardinal site = C()->Site;
  const std::vector<Integer> sallesPere = sitesSalles();
  return !ParcourirCoursFils(
      [&] {
        // Answering true stops the walk at the first child that differs. Once the parent has a
        // site of its own, the rooms no longer matter.
        if (C()->Site != site) return true;
        return site == 0 && sitesSalles() != sallesPere;
      },
      false);
}

// --- counts by extraction group ---------------------------------------------------------------------

Integer NombreCoursDuGroupe(bool visible, bool dansPeriode, bool extrait, Byte etat) {
  Integer n = 0;
  if (!C()) return 0;
  PourChaqueCours([&] {
    const TypeCours& c = *C();
    // Parents are left out, and the flags are compared as truth values, any non-zero byte counting
    // as set.
    if (c.Genre != GC_Pere && (c.Visible != 0) == visible && (c.DansPeriode != 0) == dansPeriode &&
        (c.Extrait != 0) == extrait && c.Etat == etat)
      ++n;
    return false;
  });
  return n;
}

bool ExisteCoursDuGroupe(bool visible, bool dansPeriode, bool extrait, Byte etat) {
  return NombreCoursDuGroupe(visible, dansPeriode, extrait, etat) != 0;
}

void CompterCours(Integer& extraits, Integer& dansPeriode, Integer& visibles, Integer& tous) {
  extraits = dansPeriode = visibles = tous = 0;
  if (!C()) return;
  PourChaqueCours([&] {
    const TypeCours& c = *C();
    // Parents are not counted. The counters are nested: a visible course outside the period adds
    // to `tous` and `visibles`, but not to `dansPeriode` or `extraits`, even if it is extracted.
    if (c.Genre == GC_Pere) return false;
    ++tous;
    if (c.Visible) {
      ++visibles;
      if (c.DansPeriode) {
        ++dansPeriode;
        if (c.Extrait) ++extraits;
      }
    }
    return false;
  });
}

bool ExisteCoursDansPeriode() {
  if (!C()) return false;
  // Stops at the first course found rather than counting them all.
  return PourChaqueCours([] { return C()->Genre != GC_Pere && C()->DansPeriode != 0; });
}

// --- margins and session rank ---------------------------------------------------------------------

Integer MargesCoursSelon(
    bool avant, const TypeDomaineHebdomadaire& semaines,
    const std::function<std::function<bool(Integer)>(const TypeDomaineHebdomadaire&)>& ouvertures) {
  const Integer parJour = NombrePlacesParJour();
  if (SansCours()) return parJour;
  // Both margins start at a full day and shrink to the smallest one met, so for a parent the most
  // constrained child decides.
  Integer debut = parJour, fin = parJour;
  auto marge = [&] {
    const TypeCours c = *C();
    const Integer duree = Integer(c.Duree);
    const TypeDomaineHebdomadaire w = c.Semaines * semaines;
    // An unplaced course, or one without sessions in these weeks, has no neighbouring places to
    // test: its margin is its duration. The test also comes before the division by parJour.
    if (!EtatPlace(c.Etat) || c.Place >= PlaceIndefinie() || w.EstVide() || parJour <= 0) {
      debut = std::min(debut, duree);
      fin = std::min(fin, duree);
      return false;
    }
    const std::function<bool(Integer)> ouvert = ouvertures(w);
    const Integer place = Integer(c.Place);
    // Rounds down to the first place of the day: with 20 places a day, place 47 gives 40.
    const Integer jour = place / parJour * parJour;
    Integer avantOuverts = 0;
    // Counts the open starting places just before the course, within the day. At place 47 with
    // duration 4, if 46 and 45 are open and 44 is not, the count is 2 and the margin 4 + 2 = 6.
    for (Integer p = place - 1; p >= jour && ouvert(p); --p) ++avantOuverts;
    Integer apresOuverts = 0;
    // The course must still end within the day: for the day from 40 to 59 and duration 4, the last
    // start tried is 56.
    for (Integer p = place + 1; p + duree <= jour + parJour && ouvert(p); ++p) ++apresOuverts;
    debut = std::min(debut, duree + avantOuverts);
    fin = std::min(fin, duree + apresOuverts);
    return false;
  };
  if (C()->Genre == GC_Pere)
    ParcourirCoursFils(marge, false);
  else
    marge();
  // Both sides are computed in one pass, whichever is asked for.
  return avant ? debut : fin;
}

Integer MargesCoursCourant(bool avant, bool sansDiagnostics, const TypeDomaineHebdomadaire& semaines) {
  (void)sansDiagnostics;  // the evaluation seam decides how it refuses
  return MargesCoursSelon(avant, semaines, [](const TypeDomaineHebdomadaire& w) {
    // The place is open when none of the wanted weeks is refused. The weeks are captured by value,
    // so the returned function does not depend on the caller's variable.
    return [w](Integer p) { return (ServicesDomaine.SemainesRefuseesPlace(Cardinal(p), w, true) * w).EstVide(); };
  });
}

Integer NumeroSeanceCours(const TypeDomaineHebdomadaire& semaines) {
  if (SansCours() || !EtatPlace(C()->Etat)) return 0;
  const TypeDomaineHebdomadaire dedans = C()->Semaines * semaines;
  // A rank has a meaning for a single session, so the weeks given must hold exactly one week of
  // the course; otherwise the answer is 0.
  if (TMethodesDomaine::NombreSemaines(dedans) != 1) return 0;
  const Integer w = TMethodesDomaine::PremiereSemaine(dedans);
  const TypeCours c = *C();
  // A course with one week, no parent and no grouping has nothing to be ranked among.
  if (c.Genre != GC_Fils && TMethodesDomaine::NombreSemaines(c.Semaines) == 1 && c.Regroupement == 0) return 0;
  // The courses the sessions are counted over.
  std::vector<Cardinal> cours;
  TGardeCours garde;
  // The grouping has priority over the family: a child that also belongs to a grouping is ranked
  // among the grouping's courses.
  if (c.Regroupement != 0) {
    PourChaqueCours([&] {
      if (C()->Regroupement == c.Regroupement && C()->Genre != GC_Pere) cours.push_back(CoursCourant());
      return false;
    });
  } else if (c.Genre == GC_Fils && AllerAuCoursPere()) {
    cours = CoursFils();
  } else {
    cours.push_back(CoursCourant());
  }
  Integer rang = 0;
  for (Cardinal n : cours) {
    const TypeCours x = CopieCours(n);
    if (!EtatPlace(x.Etat)) continue;
    // Every earlier week of each placed course counts as one session, whether or not that week is
    // in `semaines`.
    for (Integer s = 1; s < w; ++s)
      if (x.Semaines.Contient(s)) ++rang;
    // In the same week, sessions up to this place count, its own included, so ranks start at 1.
    // For week 5 and place 30, another course on weeks 3 to 5 at place 12 adds 2 + 1, and the
    // course itself makes 4.
    if (x.Semaines.Contient(w) && x.Place <= c.Place) ++rang;
  }
  return rang;
}

// --- walks and lists ------------------------------------------------------------------------------

bool ParcourirFilsChevauchants(const std::function<bool()>& routine) {
  if (SansCours() || C()->Genre != GC_Fils || C()->Place >= PlaceIndefinie()) return false;
  // Copied because the walk overwrites the buffer with the courses being compared.
  const TypeCours c = *C();
  const Cardinal soi = CoursCourant();
  TGardeCours garde;
  return PourChaqueCours([&] {
    const TypeCours& x = *C();
    if (CoursCourant() == soi || x.Genre != GC_Fils || x.Place >= PlaceIndefinie()) return false;
    // Two courses overlap when each starts before the other ends: place 10 with duration 4 meets a
    // course at 13 but not one at 14. Weeks play no part here.
    if (!(x.Place < c.Place + c.Duree && c.Place < x.Place + x.Duree)) return false;
    // The routine runs with the overlapping course current; true ends the walk.
    return routine();
  });
}

bool ParcourirCoursDeSite(Cardinal site, const std::function<bool()>& routine) {
  if (!C()) return false;
  return PourChaqueCours([&] { return C()->Site == site && routine(); });
}

void AjouterPeresDesFilsIsoles(TypeTableIndices& cours) {
  if (!C()) return;
  TGardeCours garde;
  // Walks a copy, since parents are inserted into `cours` during the loop.
  const std::vector<Cardinal> liste = NumerosDe(cours);
  for (Cardinal n : liste) {
    if (!LireCours(n) || C()->Genre != GC_Fils) continue;
    // A child with a sibling in the list is not isolated, and its parent is left out.
    const bool frere = ParcourirCoursFreres(
        [&] { return TableIndContient(cours, CoursCourant()); }, false);
    // Read again because the walk over the siblings changed the current course.
    if (!frere && LireCours(n)) {
      const Cardinal pere = CoursPere();
      if (pere != 0 && pere != n) TableIndInsererTrie(pere, cours);
    }
  }
}

void TetesDeFamilleCours(const TypeTableIndices& cours, TypeTableIndices& tetes) {
  if (!C()) return;
  TGardeCours garde;
  // Heads are added as the courses come; a course that cannot be read adds none, so positions in
  // the two lists need not match.
  for (Cardinal i = 0; i < cours.NombreElements; ++i)
    if (LireCours(cours.Elements[i])) TableIndAjouter(CoursPere(), tetes);
}

void RetablirSelectionCours(TypeTableIndices& cours, const TypeTableIndices& remplacants) {
  if (!C()) return;
  // Replacements are paired by position in the original list, which removals would shift, hence
  // the copy. With {4, 7, 9}, replacements {4, 12, 9} and course 7 gone, the result is {4, 9, 12}.
  const std::vector<Cardinal> liste = NumerosDe(cours);
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (ExisteCours(liste[i])) continue;
    TableIndSupprimer(liste[i], cours);
    // Without an existing replacement at that position, the vanished course is just removed.
    if (i < remplacants.NombreElements && ExisteCours(remplacants.Elements[i]))
      TableIndInsererTrie(remplacants.Elements[i], cours);
  }
}

// --- dates, students, counts in the period ------------------------------------------------------

THook<std::string(TDateTime debut, TDateTime fin)> TexteIntervalleDatesHook{[](TDateTime debut, TDateTime fin) {
  // The word is quoted in the format so that FormatDateTime copies it instead of reading its
  // letters as date codes.
  return FormatDateTime("dd mmm", debut) + " " + FormatDateTime("\"au\" dd mmm", fin);
}};

namespace {
// The first and last dates of the current course over W within its weeks;
// false when they share none.
bool DatesCours(const TypeDomaineHebdomadaire& semaines, TDateTime& debut, TDateTime& fin) {
  if (SansCours() || !ParametresBase()) return false;
  const TypeDomaineHebdomadaire w = semaines * C()->Semaines;
  if (w.EstVide()) return false;
  const bool place = C()->Place < PlaceIndefinie();
  // Weekdays 1 (Monday) to 7: the place's day, or the first and last working days.
  const Integer premierJour = place ? ParametresBase()->JourDePlace(Integer(C()->Place)) : ParametresBase()->PremierJourOuvre();
  // A placed course begins and ends on the same weekday; an unplaced one spans from the first to
  // the last working day.
  const Integer dernierJour = place ? premierJour : ParametresBase()->DernierJourOuvre();
  // Takes PremiereDateBase() as the Monday of week 1: week 3 on a Tuesday is 7 × 2 + 1 = 15 days
  // later.
  debut = PremiereDateBase() + 7.0 * (TMethodesDomaine::PremiereSemaine(w) - 1) + (premierJour - 1);
  fin = PremiereDateBase() + 7.0 * (TMethodesDomaine::DerniereSemaine(w) - 1) + (dernierJour - 1);
  return true;
}
}  // namespace

std::string LibelleDatesCours(const TypeDomaineHebdomadaire& semaines) {
  TDateTime debut = 0, fin = 0;
  return DatesCours(semaines, debut, fin) ? TexteIntervalleDatesHook(debut, fin) : std::string();
}

std::string LibelleDatesCoursCourt(const TypeDomaineHebdomadaire& semaines) {
  TDateTime debut = 0, fin = 0;
  return DatesCours(semaines, debut, fin) ? FormatDateTime("dd/mm", debut) + " " + FormatDateTime("\"au\" dd/mm", fin)
                                          : std::string();
}

namespace {
// The students of the groups (through their members), classes and parts of
// the current course over W, each once, in the order met.
std::vector<Cardinal> ElevesDuCours(const TypeDomaineHebdomadaire& semaines) {
  std::vector<Cardinal> eleves;
  if (SansCours() || !Eleves()) return eleves;
  auto ajouter = [&eleves](Byte genre, Cardinal ressource) {
    PourChaqueEleveDeRessource(genre, ressource, [&eleves] {
      const Cardinal e = XiNumeroCourant(Eleves());
      // A student may come through several classes or groups. The search of the list keeps the
      // first occurrence, and with it the order met.
      if (std::find(eleves.begin(), eleves.end(), e) == eleves.end()) eleves.push_back(e);
      return false;
    });
  };
  for (Cardinal n : LiensDeCours(CoursCourant())) {
    const TypeRelationCours l = CopieLienCours(n);
    if ((l.Semaines * semaines).EstVide()) continue;
    // Relies on the kinds from GenreClasse to GenrePartieOption being consecutive values.
    if (l.Genre >= GenreClasse && l.Genre <= GenrePartieOption) {
      ajouter(l.Genre, l.Ressource);
    } else if (l.Genre == GenreGroupe) {
      TGardeRessourceCours garde;
      // The members are collected first and their students listed after the walk, so that listing
      // them cannot disturb the position in the resource table.
      std::vector<std::pair<Byte, Cardinal>> membres;
      if (LireRessourceCours(l.Ressource))
        PourChaqueRessourceFille(false, [&membres] {
          membres.emplace_back(Ressources()->Genre, XiNumeroCourant(Ressources()));
          return false;
        });
      for (auto [g, r] : membres) ajouter(g, r);
    }
  }
  return eleves;
}
}  // namespace

std::string LibelleElevesCours(const TypeDomaineHebdomadaire& semaines) {
  std::vector<std::string> noms;
  for (Cardinal e : ElevesDuCours(semaines)) noms.push_back(NomPrenomEleve(e));
  return Joindre(noms);
}

std::string LibelleElevesCoursPrenomNom(const TypeDomaineHebdomadaire& semaines) {
  std::vector<std::string> noms;
  for (Cardinal e : ElevesDuCours(semaines)) {
    TGardePosition garde(UniteEleves);
    if (!XiLire(Eleves(), e)) continue;
    const std::string prenom = PrenomEleve();
    // Without a first name the name stands alone, with no space before it.
    noms.push_back(prenom.empty() ? NomEleve() : prenom + " " + NomEleve());
  }
  return Joindre(noms);
}

Integer NombreCoursPrecedantCle() {
  Integer n = 0;
  if (C())
    PourChaqueCours([&n] {
      // Parents count as well when they carry the three flags, unlike in CompterCours.
      if (C()->Visible && C()->DansPeriode && C()->Extrait) ++n;
      return false;
    });
  return n;
}

Integer NombreCoursVisiblesDansPeriode() {
  Integer n = 0;
  if (C())
    PourChaqueCours([&n] {
      // Same count without the extraction flag, parents included here too.
      if (C()->Visible && C()->DansPeriode) ++n;
      return false;
    });
  return n;
}

// --- routines adding the current course to a list ------------------------------------------------

std::function<bool()> ListerCoursSansSite(TypeTableIndices& liste) {
  // The routine holds the list by reference, as do the ones below, so the list must outlive the
  // walk it is given to. Answering false lets the walk go on.
  return [&liste] {
    if (C()->Site == 0) TableIndInsererTrie(CoursCourant(), liste);
    return false;
  };
}
std::function<bool()> ListerCours(TypeTableIndices& liste) {
  return [&liste] { return TableIndInsererTrie(CoursCourant(), liste), false; };
}
std::function<bool()> AjouterCours(TypeTableIndices& liste) {
  // Adds in the order of the walk, where ListerCours inserts in sorted order.
  return [&liste] { return TableIndAjouter(CoursCourant(), liste), false; };
}
std::function<bool()> ListerCoursPeres(TypeTableIndices& liste) {
  return [&liste] {
    if (C()->Genre == GC_Pere) TableIndInsererTrie(CoursCourant(), liste);
    return false;
  };
}
std::function<bool()> ListerCoursProteges(TypeTableIndices& liste) {
  return [&liste] {
    // The access question concerns the current course, so the routine has to run inside a walk
    // that sets it.
    if (AccesAuCoursProtege()) TableIndInsererTrie(CoursCourant(), liste);
    return false;
  };
}

void FiltrerCoursDansPeriode(TypeTableIndices& cours) {
  if (!C()) return;
  TGardeCours garde;
  const std::vector<Cardinal> liste = NumerosDe(cours);
  for (Cardinal n : liste) {
    // The stored flag is brought up to date first and the course read again before it is tested,
    // so the filter does not rely on a flag from the previous weeks. Listed courses therefore have
    // their flag updated even when they stay in the list.
    if (LireCours(n)) AffecterCoursDansPeriode(EvaluerCoursDansPeriodeUtilisateur());
    if (!LireCours(n) || !C()->DansPeriode) TableIndSupprimer(n, cours);
  }
}

void GarderCoursSansSeanceDansPeriode(TypeTableIndices& cours) {
  if (!C()) return;
  TGardeCours garde;
  const TypeDomaineHebdomadaire travail =
      ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().DomaineTravail : TypeDomaineHebdomadaire::Intervalle(1, 52);
  // A copy, because entries are removed from `cours` during the loop.
  const std::vector<Cardinal> liste = NumerosDe(cours);
  // The course must be read before the test, which works on the current one; a course that cannot
  // be read leaves the list too.
  for (Cardinal n : liste)
    if (!LireCours(n) || !CoursSansSeanceDansSemaines(travail)) TableIndSupprimer(n, cours);
}
