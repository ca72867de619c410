// The walks and counts over courses, links, resources, relations and
// partitions. Every walk restores what it moved through guards that restore
// exactly once, on every way out.
#include "data/courses/SupParco.h"

#include <cstdint>
#include <cstring>
#include <deque>
#include <optional>
#include <vector>

#include "containers/GroupesParCle.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupCours_p.h"
#include "data/courses/SupPartition.h"
#include "data/courses/SupRelationCours.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStoreGenerations.h"
#include "database/RecordStoreLectures.h"

bool SalleMultipleEnCours = false;

namespace {

TypeRelationCours* L() { return TableRelationsCours(); }
// The lowest value of a relation's sort keys (a search before every record).
constexpr Integer CleLaPlusBasse = Integer(0x80000000u);
TFicheRelationRessource* RR() { return RelationsRessources(); }

bool EstMultiple(Cardinal ressource) { return EstSalleMultipleNumero(ressource); }

// Searches the relations' index `index` from the key that `cle` puts in the
// emptied buffer (every other field lowest): XiChercher's answer, the
// relation reached current.
template <class F>
Cardinal ChercherRelation(Integer index, F cle) {
  std::memset(static_cast<void*>(RR()), 0, sizeof *RR());
  cle(*RR());
  return XiChercher(RR(), index);
}

// Saves the current relation and restores it exactly once.
class TGardeRelationRessource : public TGardePosition {
 public:
  TGardeRelationRessource() : TGardePosition(UniteRelationsRessources) {}
};

// The link numbers of an index range, in index order.
std::vector<Cardinal> LiensDepuis(Integer index, const std::function<void()>& cle, const std::function<bool()>& garder) {
  std::vector<Cardinal> liens;
  if (!L()) return liens;
  UniteRelationsCours.PourChaqueDepuis(index, cle, garder, [&liens] {
    liens.push_back(XiNumeroCourant(L()));
    return false;
  });
  return liens;
}

// Link numbers kept by number (of a course or a resource) from one walk to
// the next while the links answer the same generation: they are what a walk
// of that index range reads again, and the placement writes courses, not
// links. The vector answered stands until the next call.
struct TLiensGardes {
  struct TEntree {
    bool Lus = false;
    std::uint64_t Generation = 0;
    std::vector<Cardinal> Liens;
  };
  std::vector<TEntree> ParNumero;
  // Those of `numero`, read by `lire` when not kept.
  template <class Lire>
  const std::vector<Cardinal>& De(Cardinal numero, Lire lire) {
    if (numero >= ParNumero.size()) ParNumero.resize(std::size_t(numero) + 1);
    TEntree& t = ParNumero[numero];
    const std::uint64_t generation = XiGeneration(L());
    if (t.Lus && t.Generation == generation) return t.Liens;
    t.Liens = lire();
    t.Lus = true;
    t.Generation = generation;
    return t.Liens;
  }
};

// A course's, in the order of the course index (a routine may walk another
// course's resources).
TLiensGardes LiensDesCours;
const std::vector<Cardinal>& LiensDuCours(Cardinal cours) {
  return LiensDesCours.De(cours, [cours] {
    return LiensDepuis(
        IndexRelationsCours::CoursGenre, [cours] { L()->Cours = cours; }, [cours] { return L()->Cours == cours; });
  });
}

// A resource's, in the order of the resource index. A walk copies them: its
// routine may walk the same resource again.
TLiensGardes LiensDesRessources;
const std::vector<Cardinal>& LiensDeLaRessource(Cardinal ressource) {
  return LiensDesRessources.De(ressource, [ressource] {
    return LiensDepuis(
        IndexRelationsCours::RessourceCours, [ressource] { L()->Ressource = ressource; },
        [ressource] { return L()->Ressource == ressource; });
  });
}

TypeRelationCours Copie(Cardinal lien) {
  TypeRelationCours l{};
  if (!L() || !XiCopierFiche(L(), lien, &l)) l.Cours = 0, l.Ressource = 0;
  return l;
}

bool Rencontre(const TypeDomaineHebdomadaire& a, const TypeDomaineHebdomadaire& b) { return !(a * b).EstVide(); }

}  // namespace

TGardeRessourceCours::TGardeRessourceCours() : garde_(UniteRessources), salleMultiple_(SalleMultipleEnCours) {}

void TGardeRessourceCours::Restaurer() {
  if (!restaurer_) return;
  restaurer_ = false;
  garde_.Restaurer();
  SalleMultipleEnCours = salleMultiple_;
}

bool LireRessourceCours(Cardinal ressource) {
  if (!Ressources() || ressource == 0 || !XiLire(Ressources(), ressource)) return false;
  SalleMultipleEnCours = EstSalleMultiple();
  return true;
}

// --- courses of a resource --------------------------------------------------------------

// 1. Nothing to meet: false at once. 2.-3. The links of the resource
// gathered in index 1 order. 4. Each link read again (skipped when gone or
// moved to another resource); a multiple room's links to one course are
// united into one visit unless each link counts. 5. The week test.
// 6. The course current; without `toutes` its potential weeks must meet
// both. 7. The resource current again before the next link. 8. Everything
// as it was.
bool ParcourirCoursDeRessource(const TRoutineParcours& routine, bool parLien, bool toutes, bool sansSemaines,
                               const TypeDomaineHebdomadaire& semaines) {
  if (!toutes && !sansSemaines && semaines.EstVide()) return false;
  if (!Ressources() || !L() || XiNumeroCourant(Ressources()) == 0) return false;
  const Cardinal ressource = XiNumeroCourant(Ressources());
  TGardeRessourceCours gardeRessource;
  TGardeCours gardeCours;
  TGardeRelationCours gardeLien;
  SalleMultipleEnCours = EstSalleMultiple();
  const bool multiple = SalleMultipleEnCours;
  const std::vector<Cardinal> liens = LiensDeLaRessource(ressource);
  bool reponse = false;
  for (std::size_t i = 0; i < liens.size() && !reponse; ++i) {
    TypeRelationCours lien = Copie(liens[i]);
    if (lien.Ressource != ressource) continue;
    Cardinal dernier = liens[i];
    if (multiple && !parLien) {
      while (i + 1 < liens.size()) {
        const TypeRelationCours suivant = Copie(liens[i + 1]);
        if (suivant.Ressource != ressource || suivant.Cours != lien.Cours) break;
        lien.Semaines += suivant.Semaines;
        dernier = liens[++i];
      }
    }
    if (!toutes && !Rencontre(lien.Semaines, semaines) && !(sansSemaines && lien.Semaines.EstVide())) continue;
    LireRelationCours(dernier);
    if (LireCours(lien.Cours)) {
      if (toutes || Rencontre(TableCours()->SemainesPotentielles * lien.Semaines, semaines)) reponse = routine();
    }
    XiLire(Ressources(), ressource);
  }
  return reponse;
}

// The links in the order of their resources' index (resource, course,
// number) without walking that index: the rows read in place in number
// order, then grouped by course and by resource, each pass keeping the
// order of the one before. A base just read leaves that index to be
// ordered when something walks it.
std::vector<TypeRelationCours> LiensDansOrdreDesRessources() {
  std::vector<TypeRelationCours> liens;
  if (!L()) return liens;
  liens.reserve(XiNombreFiches(L()));
  XiPourChaqueLigne(L(), [&liens](Cardinal, const Byte* ligne) {
    TypeRelationCours lien;
    std::memcpy(static_cast<void*>(&lien), ligne, sizeof lien);
    liens.push_back(lien);
  });
  GrouperPar(liens, [](const TypeRelationCours& l) { return l.Cours; });
  GrouperPar(liens, [](const TypeRelationCours& l) { return l.Ressource; });
  return liens;
}

// The kept link numbers are read where they stand (not copied): the routine
// writes no link, so they stay as they are, and a routine that makes the
// kept table grow moves the vectors, not their numbers.
bool ParcourirFichesCoursDeRessource(const TRoutineFicheCours& routine, const TypeDomaineHebdomadaire& semaines) {
  if (semaines.EstVide()) return false;
  if (!Ressources() || !L() || XiNumeroCourant(Ressources()) == 0) return false;
  const Cardinal ressource = XiNumeroCourant(Ressources());
  const bool multiple = EstSalleMultiple();
  const std::vector<Cardinal>& gardes = LiensDeLaRessource(ressource);
  const Cardinal* const liens = gardes.data();
  const std::size_t n = gardes.size();
  TypeCours fiche;
  for (std::size_t i = 0; i < n; ++i) {
    TypeRelationCours lien = Copie(liens[i]);
    if (lien.Ressource != ressource) continue;
    if (multiple) {
      while (i + 1 < n) {
        const TypeRelationCours suivant = Copie(liens[i + 1]);
        if (suivant.Ressource != ressource || suivant.Cours != lien.Cours) break;
        lien.Semaines += suivant.Semaines;
        ++i;
      }
    }
    if (!Rencontre(lien.Semaines, semaines)) continue;
    if (lien.Cours == 0 || !XiCopierFiche(TableCours(), lien.Cours, &fiche)) continue;
    if (Rencontre(fiche.SemainesPotentielles * lien.Semaines, semaines) && routine(lien.Cours, fiche)) return true;
  }
  return false;
}

bool ParcourirCoursDeRessourceEnPlace(const TRoutineParcours& routine, bool toutes,
                                      const TypeDomaineHebdomadaire& semaines) {
  if (!toutes && semaines.EstVide()) return false;
  if (!Ressources() || !L() || XiNumeroCourant(Ressources()) == 0) return false;
  const Cardinal ressource = XiNumeroCourant(Ressources());
  TGardeRessourceCours gardeRessource;
  TGardeCours gardeCours;
  TGardeRelationCours gardeLien;
  SalleMultipleEnCours = EstSalleMultiple();
  const bool multiple = SalleMultipleEnCours;
  std::memset(static_cast<void*>(L()), 0, sizeof *L());
  L()->Ressource = ressource;
  XiChercher(L(), IndexRelationsCours::RessourceCours);
  bool reponse = false;
  while (!reponse && XiStatut > 0 && L()->Ressource == ressource) {
    Cardinal dernier = XiNumeroCourant(L());
    const Cardinal cours = L()->Cours;
    TypeDomaineHebdomadaire liees = L()->Semaines;
    if (multiple) {
      // The links of one course that follow: united, the last remembered.
      for (;;) {
        XiSuivant(L(), IndexRelationsCours::RessourceCours);
        if (XiStatut <= 0 || L()->Ressource != ressource || L()->Cours != cours) break;
        liees += L()->Semaines;
        dernier = XiNumeroCourant(L());
      }
      XiLire(L(), dernier);
    }
    if (toutes || Rencontre(liees, semaines)) {
      if (LireCours(cours)) reponse = routine();
      XiLire(Ressources(), ressource);
      XiLire(L(), dernier);
    }
    if (!reponse) XiSuivant(L(), IndexRelationsCours::RessourceCours);
  }
  return reponse;
}

bool ParcourirCoursDuGroupeDeSalles(const TRoutineParcours& routine, bool parLien, const TypeDomaineHebdomadaire& semaines,
                                    bool sansSemaines, bool toutes) {
  if (!toutes && !sansSemaines && semaines.EstVide()) return false;
  if (!Ressources() || XiNumeroCourant(Ressources()) == 0) return false;
  const Cardinal groupe = XiNumeroCourant(Ressources());
  TGardeRessourceCours garde;
  std::vector<Cardinal> salles;
  UniteRessources.PourChaqueDepuis(
      1, [] { Ressources()->Genre = GenreSalle; }, [] { return Ressources()->Genre == GenreSalle; },
      [&salles] {
        salles.push_back(XiNumeroCourant(Ressources()));
        return false;
      });
  for (Cardinal salle : salles) {
    if (salle != groupe && GroupeDeSalle(salle) != groupe) continue;
    if (!XiLire(Ressources(), salle)) continue;
    if (ParcourirCoursDeRessource(routine, parLien, toutes, sansSemaines, semaines)) return true;
  }
  return false;
}

// --- resources of a course ---------------------------------------------------------------

namespace {

// The lists of links a walk of a course's resources retains, one per walk
// under way (a routine may walk another course's resources), kept with
// their capacity from one walk to the next: a deque keeps the outer ones
// where they are when a deeper walk adds one.
std::deque<std::vector<Cardinal>> ListesRetenues;
std::size_t ListesRetenuesPrises = 0;
class TListeRetenue {
 public:
  TListeRetenue() {
    if (ListesRetenuesPrises == ListesRetenues.size()) ListesRetenues.emplace_back();
    liste_ = &ListesRetenues[ListesRetenuesPrises++];
    liste_->clear();
  }
  ~TListeRetenue() { --ListesRetenuesPrises; }
  TListeRetenue(const TListeRetenue&) = delete;
  TListeRetenue& operator=(const TListeRetenue&) = delete;
  std::vector<Cardinal>& Liste() { return *liste_; }

 private:
  std::vector<Cardinal>* liste_;
};

}  // namespace

bool ParcourirRessourcesDuCours(const TRoutineParcours& routine, bool parLien, const TypeDomaineHebdomadaire& semaines,
                                bool toutes) {
  if (!toutes && semaines.EstVide()) return false;
  if (!TableCours() || !L() || !Ressources() || CoursCourant() == 0) return false;
  const Cardinal cours = CoursCourant();
  TGardeRessourceCours gardeRessource;
  TGardeCours gardeCours;
  TGardeRelationCours gardeLien;
  // Read before any routine runs (LiensDuCours).
  const std::vector<Cardinal>& liens = LiensDuCours(cours);
  // The links to visit: a multiple room's run once (its last link) or once
  // per link, the week test made on the run's first link.
  TListeRetenue liste;
  std::vector<Cardinal>& retenus = liste.Liste();
  for (std::size_t i = 0; i < liens.size(); ++i) {
    const TypeRelationCours lien = Copie(liens[i]);
    std::size_t fin = i;
    const bool multiple = lien.Genre == GenreSalle && EstMultiple(lien.Ressource);
    if (multiple)
      while (fin + 1 < liens.size() && Copie(liens[fin + 1]).Ressource == lien.Ressource &&
             Copie(liens[fin + 1]).Cours == cours)
        ++fin;
    if (toutes || Rencontre(lien.Semaines, semaines)) {
      if (multiple && parLien)
        for (std::size_t k = i; k <= fin; ++k) retenus.push_back(liens[k]);
      else
        retenus.push_back(liens[fin]);
    }
    i = fin;
  }
  bool reponse = false;
  for (Cardinal lien : retenus) {
    if (!LireRelationCours(lien) || L()->Cours != cours) continue;
    if (!LireRessourceCours(L()->Ressource)) continue;
    reponse = routine();
    LireCours(cours);
    if (reponse) break;
  }
  return reponse;
}

bool ParcourirRessourcesDuCoursDeGenre(Byte genre, const TRoutineParcours& routine,
                                       const TypeDomaineHebdomadaire& semaines, bool toutes) {
  if (!TableCours() || !L() || !Ressources() || CoursCourant() == 0) return false;
  const Cardinal cours = CoursCourant();
  TGardeRessourceCours gardeRessource;
  TGardeCours gardeCours;
  TGardeRelationCours gardeLien;
  const std::vector<Cardinal> liens = LiensDepuis(
      IndexRelationsCours::CoursGenre,
      [cours, genre] {
        L()->Cours = cours;
        L()->Genre = genre;
      },
      [cours, genre] { return L()->Cours == cours && L()->Genre == genre; });
  bool reponse = false;
  for (std::size_t i = 0; i < liens.size() && !reponse; ++i) {
    const TypeRelationCours lien = Copie(liens[i]);
    if (lien.Cours != cours || lien.Genre != genre) continue;
    if (!toutes && !Rencontre(lien.Semaines, semaines)) continue;
    if (!XiLire(Ressources(), lien.Ressource)) continue;
    SalleMultipleEnCours = genre == GenreSalle && EstSalleMultiple();
    // A multiple room comes with the last link of its run current, once for
    // each of its links.
    std::size_t fin = i;
    if (SalleMultipleEnCours)
      while (fin + 1 < liens.size() && Copie(liens[fin + 1]).Ressource == lien.Ressource &&
             Copie(liens[fin + 1]).Cours == cours)
        ++fin;
    LireRelationCours(liens[fin]);
    reponse = routine();
    LireCours(cours);
  }
  return reponse;
}

// --- rooms, classes, partitions --------------------------------------------------------------

bool ParcourirSallesEnRelation(const TRoutineParcours& routine) {
  if (!Ressources() || !RR() || XiNumeroCourant(Ressources()) == 0) return false;
  const Cardinal salle = XiNumeroCourant(Ressources());
  TGardeRessourceCours gardeRessource;
  TGardeRelationRessource gardeRelation;
  ChercherRelation(1, [salle](TFicheRelationRessource& r) {
    r.Genre1 = GenreSalle;
    r.Ressource1 = salle;
    r.Genre2 = GenreSalle;
  });
  bool reponse = false;
  while (!reponse && XiStatut > 0 && RR()->Genre2 == GenreSalle && RR()->Genre1 == GenreSalle &&
         RR()->Ressource1 == salle) {
    const Cardinal relation = XiNumeroCourant(RR());
    const Cardinal autre = RR()->Ressource2;
    if (autre != salle && XiLire(Ressources(), autre)) {
      reponse = routine();
      XiLire(RR(), relation);
    }
    if (!reponse) XiSuivant(RR(), 1);
  }
  return reponse;
}

bool ParcourirClasseDePartie(const TRoutineParcours& routine) {
  if (!Ressources() || !RR() || XiNumeroCourant(Ressources()) == 0) return false;
  const Byte genre = Ressources()->Genre;
  if (genre != GenrePartieTD && genre != GenrePartieOption) return false;
  const Cardinal partie = XiNumeroCourant(Ressources());
  TGardeRessourceCours gardeRessource;
  TGardeRelationRessource gardeRelation;
  ChercherRelation(2, [genre, partie](TFicheRelationRessource& r) {
    r.Genre2 = genre;
    r.Ressource2 = partie;
    r.Genre1 = GenreClasse;
  });
  if (XiStatut <= 0 || RR()->Genre1 != GenreClasse || RR()->Ressource2 != partie || RR()->Genre2 != genre) return false;
  if (!XiLire(Ressources(), RR()->Ressource1)) return false;
  return routine();
}

bool ParcourirPartitionsDeClasse(Byte genrePartie, const TRoutineParcours& routine) {
  if (!Ressources() || XiNumeroCourant(Ressources()) == 0 || Ressources()->Genre != GenreClasse) return false;
  const Cardinal classe = XiNumeroCourant(Ressources());
  TGardeRessourceCours gardeRessource;
  TGardePartition gardePartition;
  std::vector<Cardinal> retenues;
  for (Cardinal p : PartitionsDeClasse(classe)) {
    const bool sansNom = LibellePartition(NumeroDePartition(p)).empty();
    if ((genrePartie == GenrePartieOption) == sansNom) retenues.push_back(p);
  }
  for (Cardinal p : retenues)
    if (LirePartition(p) && routine()) return true;
  return false;
}

bool ParcourirRelationsRessourcesDeGenre(Integer mode, Byte genre, bool tousGenres, const TRoutineParcours& routine) {
  if (!RR() || mode < 0 || mode > 2) return false;
  std::optional<TGardeRessourceCours> gardeRessource;
  if (mode == 2) gardeRessource.emplace();
  TGardeRelationRessource gardeRelation;
  const Integer index = mode == 2 ? 3 : 1;
  ChercherRelation(index, [mode, genre](TFicheRelationRessource& r) {
    r.Genre1 = genre;
    if (mode == 2) {
      r.Listee = 1;
      r.Extraction = 1;
      r.CleA = r.CleB = r.CleC = CleLaPlusBasse;
    } else {
      r.Genre2 = genre;
    }
  });
  bool reponse = false;
  while (!reponse && XiStatut > 0 && RR()->Genre1 == genre && (mode != 2 || (RR()->Listee && RR()->Extraction))) {
    const Cardinal relation = XiNumeroCourant(RR());
    const bool retenue = (tousGenres || RR()->Genre2 == genre) && (mode != 1 || RR()->Listee);
    if (retenue) {
      reponse = routine();
      XiLire(RR(), relation);
    }
    if (!reponse) XiSuivant(RR(), index);
  }
  return reponse;
}

// --- counts ---------------------------------------------------------------------------------

bool CompterUn(Integer* compteur) {
  if (compteur) ++*compteur;
  return false;
}

Integer NombreLiensDuCours() {
  Integer n = 0;
  ParcourirRessourcesDuCours([&n] { return CompterUn(&n); }, true, TypeDomaineHebdomadaire(), true);
  return n;
}

Integer NombrePartiesDePartition(Cardinal partition) {
  if (!Ressources()) return 0;
  const Integer numero = NumeroDePartition(partition);
  if (numero == 0) return 0;
  Integer n = 0;
  PourChaqueRessource([&n, numero] {
    const Byte g = Ressources()->Genre;
    if ((g == GenrePartieTD || g == GenrePartieOption) && Ressources()->Partition == numero) ++n;
    return false;
  });
  return n;
}

// Mode 0: the positions in resource index 1 of the kind's first resource
// (its nameless one, first in name order) and of its last: their distance
// is the number of named resources. A kind without any resource counts 0.
Integer CompterRessourcesDeGenre(Byte genre, Integer mode) {
  if (mode == 0) {
    if (!Ressources()) return 0;
    TGardeRessourceCours garde;
    if (!AllerPremiereRessourceDeGenre(TGenreRessource(genre))) return 0;
    const Cardinal p1 = XiPosition(Ressources(), 1);
    Cardinal p2;
    if (genre >= GenreSalle) {
      XiDernier(Ressources(), 1);
      p2 = XiPosition(Ressources(), 1);
    } else {
      const bool suivant = AllerPremiereRessourceDeGenre(TGenreRessource(genre + 1)) ||
                           (XiNumeroCourant(Ressources()) != 0 && Ressources()->Genre > genre);
      if (suivant) {
        XiPrecedent(Ressources(), 1);
      } else {
        XiDernier(Ressources(), 1);
      }
      p2 = XiPosition(Ressources(), 1);
    }
    return p2 > p1 ? Integer(p2 - p1) : 0;
  }
  if (mode != 1 && mode != 2) return 0;
  if (!RR()) return 0;
  TGardeRelationRessource garde;
  const Byte premier = (genre == GenrePartieTD || genre == GenrePartieOption) ? Byte(GenreClasse) : genre;
  const Byte extrait = mode == 2 ? 1 : 0;
  ChercherRelation(7, [premier, genre, extrait](TFicheRelationRessource& r) {
    r.Genre1 = premier;
    r.Genre2 = genre;
    r.Listee = 1;
    r.Extraction = extrait;
  });
  if (XiStatut <= 0 || RR()->Genre1 != premier || RR()->Genre2 != genre) return 0;
  if (mode == 2 && (RR()->Listee != 1 || RR()->Extraction != 1)) return 0;
  const Integer p1 = Integer(XiPosition(RR(), 7));
  const Integer total = Integer(XiNombreFiches(RR()));
  if (genre == GenreSalle) return total - p1 + 1;
  const Cardinal p = ChercherRelation(7, [premier, genre](TFicheRelationRessource& r) {
    r.Genre1 = premier;
    r.Genre2 = Byte(genre + 1);
  });
  return XiStatut > 0 ? Integer(p) - p1 : total - p1 + 1;
}

Integer NombreRessourcesDeGenre(Byte genre, Integer mode, bool avecParties) {
  if (!avecParties) return CompterRessourcesDeGenre(genre, mode);
  if (genre == GenreGroupe) return CompterRelationsExtraitesDeGroupes();
  if (genre == GenreClasse)
    return CompterRessourcesDeGenre(GenreClasse, mode) + CompterRessourcesDeGenre(GenrePartieTD, mode) +
           CompterRessourcesDeGenre(GenrePartieOption, mode);
  return 0;
}

Integer CompterRelationsDeGenreDansListe(Byte genre, const TypeTableIndices& relations) {
  if (!RR()) return 0;
  Integer n = 0;
  TFicheRelationRessource r;
  for (Cardinal i = 0; i < relations.NombreElements; ++i)
    if (XiCopierFiche(RR(), relations.Elements[i], &r) && r.Genre2 == genre) ++n;
  return n;
}

Integer CompterRelationsExtraitesDeGroupes() {
  if (!RR()) return 0;
  TGardeRelationRessource garde;
  auto chercher = [](Byte genre1, Byte genre2) {
    return ChercherRelation(3, [genre1, genre2](TFicheRelationRessource& r) {
      r.Listee = 1;
      r.Extraction = 1;
      r.Genre1 = genre1;
      r.CleA = r.CleB = r.CleC = CleLaPlusBasse;
      r.Genre2 = genre2;
    });
  };
  chercher(GenreGroupe, GenreGroupe);
  if (XiStatut <= 0 || !RR()->Listee || !RR()->Extraction || RR()->Genre1 != GenreGroupe) return 0;
  const Integer p1 = Integer(XiPosition(RR(), 3));
  const Cardinal p = chercher(GenreClasse, 0);
  return XiStatut > 0 ? Integer(p) - p1 : Integer(XiNombreFiches(RR())) - p1 + 1;
}

Integer NombreFichesIndexPrincipal(void* table) {
  if (!table) return 0;
  TGardePosition garde(table);
  XiDernier(table, 1);
  return Integer(XiPosition(table, 1));
}
