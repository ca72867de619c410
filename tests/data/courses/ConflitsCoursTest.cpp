// The grid's occupation read once gives the same conflicts as reading every
// resource's links again for each course: on generated bases full of
// conflicts (shared teachers, rooms and classes at few places, link weeks
// within the course's, multiple rooms, courses past their day, without
// duration, unplaced with a place, parents), course by course on the base
// as it stands, and through a check of every course in turn that fails each
// course in conflict (so that a course failed early no longer stands in the
// way of those checked after it).
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/courses/ConflitsCours.h"
#include "data/courses/CoursDeTest.h"
#include "data/courses/SupCoursTemporaires.h"

namespace {

// The check as it was before the occupation: every link of every resource
// of the course read again, with its course.
bool EstPlaceeSurGrille(const TypeCours& c) { return EtatPlace(c.Etat) && c.Place < PlaceIndefinie(); }

bool ConflitEnRelisant(Cardinal cours) {
  TypeCours c{};
  if (!XiCopierFiche(TableCours(), cours, &c) || !EstPlaceeSurGrille(c)) return false;
  const Cardinal fin = c.Place + c.Duree;
  for (Cardinal n : LiensDeCours(cours)) {
    TypeRelationCours lien{};
    if (!XiCopierFiche(TableRelationsCours(), n, &lien) || EstSalleMultipleNumero(lien.Ressource)) continue;
    const TypeDomaineHebdomadaire semaines = lien.Semaines * c.Semaines;
    if (semaines.EstVide()) continue;
    for (Cardinal m : LiensDeRessource(lien.Ressource)) {
      TypeRelationCours autreLien{};
      TypeCours autre{};
      if (!XiCopierFiche(TableRelationsCours(), m, &autreLien) ||
          !XiCopierFiche(TableCours(), autreLien.Cours, &autre))
        continue;
      if (autreLien.Cours == cours || !EstPlaceeSurGrille(autre)) continue;
      if ((autreLien.Semaines * autre.Semaines * semaines).EstVide()) continue;
      if (autre.Place < fin && c.Place < autre.Place + autre.Duree) return true;
    }
  }
  return false;
}

class TAleasConflits {
 public:
  explicit TAleasConflits(std::uint32_t graine) : x_(graine * 2654435761u + 1) {}
  std::uint32_t operator()(std::uint32_t n) {
    x_ = x_ * 1664525u + 1013904223u;
    return (x_ >> 8) % n;
  }

 private:
  std::uint32_t x_;
};

constexpr Cardinal PlacesParJourConflits = 20;

class ConflitsCours : public coursdetest::BaseDeCours {
 protected:
  std::vector<Cardinal> GenererBase(std::uint32_t graine, int nombre);
  static std::vector<TypeCours> Fiches(const std::vector<Cardinal>& cours) {
    std::vector<TypeCours> fiches;
    for (Cardinal c : cours) fiches.push_back(Fiche(c));
    return fiches;
  }
};

// A base of `nombre` courses over few resources and places.
std::vector<Cardinal> ConflitsCours::GenererBase(std::uint32_t graine, int nombre) {
  TAleasConflits aleas(graine);
  std::vector<Cardinal> ressources;
  for (int i = 0; i < 8; ++i) ressources.push_back(Ressource(GenreProfesseur, "P" + std::to_string(i)));
  for (int i = 0; i < 5; ++i) ressources.push_back(Ressource(GenreSalle, "S" + std::to_string(i), i < 2 ? 2 : 1));
  for (int i = 0; i < 6; ++i) ressources.push_back(Ressource(GenreClasse, "C" + std::to_string(i)));
  const TypeDomaineHebdomadaire motifs[] = {Semaines(1, 52), Semaines(1, 26),
                                            Semaines(27, 52), Semaines(10, 12)};
  std::vector<Cardinal> cours;
  for (int i = 0; i < nombre; ++i) {
    const TypeDomaineHebdomadaire semaines = motifs[aleas(4)];
    const Cardinal c = Cours(semaines, 1 + aleas(3));
    const int liens = 1 + int(aleas(3));
    for (int l = 0; l < liens; ++l) {
      // Some links hold only part of the course's weeks (none: refused, as a
      // resource given twice may be).
      const TypeDomaineHebdomadaire s = aleas(4) == 0 ? semaines * motifs[aleas(4)] : semaines;
      (void)AjouterRessourceAuCours(c, ressources[aleas(Cardinal(ressources.size()))], s);
    }
    EXPECT_TRUE(LireCours(c));
    TypeCours& f = *TableCours();
    const std::uint32_t sorte = aleas(20);
    if (sorte < 14) {
      f.Etat = aleas(5) == 0 ? EC_Verrouille : EC_Place;
      f.Place = aleas(3) * PlacesParJourConflits + aleas(8);
    } else if (sorte == 14) {  // past its day
      f.Etat = EC_Place;
      f.Place = PlacesParJourConflits - 1;
    } else if (sorte == 15) {  // no duration
      f.Etat = EC_Place;
      f.Place = aleas(8);
      f.Duree = 0;
    } else if (sorte == 16) {  // a parent
      f.Genre = GC_Pere;
      f.Etat = EC_Place;
      f.Place = aleas(8);
    } else {  // unplaced, with or without a place
      f.Etat = EC_NonPlace;
      f.Place = aleas(2) ? aleas(8) : PlaceIndefinie();
    }
    EXPECT_TRUE(ModifierCoursCourant());
    cours.push_back(c);
  }
  return cours;
}

// The check of every course in turn, as the opening makes it: a placed
// course (not a parent) past its day, without duration or in conflict fails
// and loses its place. Answers the failed courses, in order.
std::vector<Cardinal> VerifierChaqueCours(const std::function<bool(Cardinal)>& enConflit) {
  std::vector<Cardinal> echecs;
  PourChaqueCours([&] {
    TypeCours& c = *TableCours();
    if (c.Genre == GC_Pere || !EstCoursPlace()) return false;
    const bool dansLaGrille =
        c.Duree > 0 && c.Place < PlaceIndefinie() && c.Place % PlacesParJourConflits + c.Duree <= PlacesParJourConflits;
    if (!dansLaGrille || enConflit(CoursCourant())) {
      echecs.push_back(CoursCourant());
      c.Etat = EC_EnEchec;
      c.Place = PlaceIndefinie();
      if (c.Duree == 0) c.Duree = PlacesParJourConflits;
      EXPECT_TRUE(ModifierCoursCourant());
    }
    return false;
  });
  return echecs;
}

// Damaged links: those of every third resource moved to far numbers and
// one link moved to a course that does not exist, so that the occupation's
// keys spread too wide to be counted and it searches them instead.
void EloignerLiens(const std::vector<Cardinal>& cours) {
  std::vector<Cardinal> liens;
  for (Cardinal c : cours)
    for (Cardinal n : LiensDeCours(c)) liens.push_back(n);
  ASSERT_GT(liens.size(), 6u);
  for (Cardinal n : liens) {
    ASSERT_TRUE(XiLire(TableRelationsCours(), n));
    TypeRelationCours& l = *TableRelationsCours();
    if (l.Ressource % 3 == 0) l.Ressource += 1000000;
    if (n == liens[5]) l.Cours = 5000000;
    ASSERT_TRUE(XiModifier(TableRelationsCours()));
  }
}

void RestaurerFichesCours(const std::vector<Cardinal>& cours, const std::vector<TypeCours>& fiches) {
  for (std::size_t i = 0; i < cours.size(); ++i) {
    ASSERT_TRUE(LireCours(cours[i]));
    *TableCours() = fiches[i];
    ASSERT_TRUE(ModifierCoursCourant());
  }
}

TEST_F(ConflitsCours, LOccupationLueUneFoisTrouveLesMemesConflits) {
  struct Cas {
    std::uint32_t graine;
    int nombre;
    bool lointains;  // damaged links (EloignerLiens)
  };
  for (const Cas& cas : {Cas{1, 60, false}, Cas{2, 150, false}, Cas{3, 300, false}, Cas{4, 150, true}}) {
    SCOPED_TRACE(cas.graine);
    const std::vector<Cardinal> cours = GenererBase(cas.graine, cas.nombre);
    if (cas.lointains) EloignerLiens(cours);
    const std::vector<TypeCours> fiches = Fiches(cours);

    // Course by course, the base untouched.
    {
      const TOccupationGrilleCours occupation;
      int conflits = 0;
      for (Cardinal c : cours) {
        EXPECT_EQ(occupation.EnConflit(c), ConflitEnRelisant(c)) << c;
        conflits += ConflitEnRelisant(c);
      }
      EXPECT_GT(conflits, 0);
      EXPECT_LT(conflits, cas.nombre);
    }

    // Every course in turn, each failure seen by the courses after it.
    const std::vector<Cardinal> avant = VerifierChaqueCours(ConflitEnRelisant);
    const std::vector<TypeCours> apres = Fiches(cours);
    RestaurerFichesCours(cours, fiches);
    const TOccupationGrilleCours occupation;
    const std::vector<Cardinal> maintenant =
        VerifierChaqueCours([&occupation](Cardinal c) { return occupation.EnConflit(c); });
    EXPECT_EQ(maintenant, avant);
    EXPECT_GT(avant.size(), 0u);
    const std::vector<TypeCours> fin = Fiches(cours);
    for (std::size_t i = 0; i < cours.size(); ++i) {
      EXPECT_EQ(fin[i].Etat, apres[i].Etat) << cours[i];
      EXPECT_EQ(fin[i].Place, apres[i].Place) << cours[i];
    }
    // A course whose conflicting neighbour failed before it stays placed: the
    // order counts, and both checks keep it.
    Integer encorePlaces = 0;
    for (const TypeCours& f : fin) encorePlaces += EstPlaceeSurGrille(f);
    EXPECT_GT(encorePlaces, 0);
    // The next case on a base of its own.
    coursdetest::FermerBaseDeCours();
    coursdetest::OuvrirBaseDeCours();
  }
}

// No course table, no relation: nothing is in conflict.
TEST_F(ConflitsCours, UneBaseSansCoursNAAucunConflit) {
  const TOccupationGrilleCours occupation;
  EXPECT_FALSE(occupation.EnConflit(1));
  EXPECT_FALSE(occupation.EnConflit(0));
}

}  // namespace
