// The questions asked of the current course: its session weeks, the state
// a parent takes from its children, whether a family agrees on a value, and
// the texts of its typology, grouping, memo, headcount and stamp.
#include <algorithm>
#include <vector>

#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMemoCours.h"
#include "data/courses/SupRegroupementCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/SupTypologieCours.h"

namespace {

// The table's buffer is the current course: it holds whichever course was read last. Functions
// here that move to another course do so under TGardeCours, and those that need just a field of
// another one copy its record, so the caller's position is kept.
TypeCours* C() { return TableCours(); }

// Ranks the states for a parent: the highest among its children wins. A placed child (4) and a
// failed one (6) make a failed parent; an unknown state ranks 0, below all the others.
Integer RangEtat(Byte etat) {
  switch (etat) {
    case EC_EnEchec: return 6;
    case EC_NonPlace: return 5;
    case EC_Place: return 4;
    case EC_VerrouilleSouple: return 3;
    case EC_Verrouille: return 2;
    case EC_NonPlacable: return 1;
    default: return 0;
  }
}

// Whether every child of the current course's parent has the parent's
// value (`valeur` read on the current course).
template <class V>
bool MemeDansFamille(V valeur) {
  // True means that no difference was found, which also covers no current course, a child whose
  // parent cannot be reached and a course without family.
  if (!C() || CoursCourant() == 0) return true;
  TGardeCours garde;
  if (C()->Genre == GC_Fils && !AllerAuCoursPere()) return true;
  if (C()->Genre != GC_Pere) return true;
  // The parent's value is copied before the walk, which overwrites the buffer `valeur` reads. The
  // walk stops at the first child that differs.
  const auto duPere = valeur();
  return !ParcourirCoursFils([&] { return !(valeur() == duPere); }, false);
}

// The difference flags are read on the parent, so a child moves there first; the guard brings it
// back.
bool BitFamille(Byte bit) {
  if (!C() || CoursCourant() == 0) return false;
  TGardeCours garde;
  if (C()->Genre == GC_Fils && !AllerAuCoursPere()) return false;
  return (C()->DifferencesFamille & bit) != 0;
}

}  // namespace

TypeDomaineHebdomadaire SemainesSeancesCours() {
  if (!C() || CoursCourant() == 0) return {};
  // A placed course answers its real weeks, an unplaced one the weeks it could take.
  return EtatPlace(C()->Etat) ? C()->Semaines : C()->SemainesPotentielles;
}

bool CoursSansSeanceDansSemaines(const TypeDomaineHebdomadaire& semaines) {
  if (!C() || CoursCourant() == 0) return true;
  // A parent is judged on its potential weeks whatever its state. The product is an intersection:
  // weeks 1 to 10 against 12 to 20 leave nothing, hence no session.
  const TypeDomaineHebdomadaire s = C()->Genre == GC_Pere ? C()->SemainesPotentielles : SemainesSeancesCours();
  return (s * semaines).EstVide();
}

TypeDomaineHebdomadaire SemainesPotentiellesCours(Cardinal cours) {
  // Copied into a local record, so neither the current course nor its buffer moves. A missing
  // course answers no weeks.
  TypeCours c{};
  if (!C() || cours == 0 || !XiCopierFiche(C(), cours, &c)) return {};
  return c.SemainesPotentielles;
}

// On equal ranks b is returned.
Byte EtatCoursPrioritaire(Byte a, Byte b) { return RangEtat(a) > RangEtat(b) ? a : b; }

Integer NombreCoursSelectionnesNonPeres() {
  if (!C()) return 0;
  Integer n = 0;
  for (Cardinal cours : ServicesFicheCommandes.LireSelectionCours()) {
    TypeCours c{};
    if (XiCopierFiche(C(), cours, &c) && c.Genre != GC_Pere) ++n;
  }
  return n;
}

// Acts when the current course is a child, and does nothing for a parent or a lone course.
void RecalculerEtatCoursPere() {
  if (!C() || CoursCourant() == 0 || C()->Genre != GC_Fils) return;
  TGardeCours garde;
  if (!AllerAuCoursPere()) return;
  // Starts from the lowest named rank, so a child in any other known state replaces it.
  Byte etat = EC_NonPlacable;
  ParcourirCoursFils(
      [&etat] {
        etat = EtatCoursPrioritaire(etat, C()->Etat);
        return false;
      },
      false);
  // The walk has to leave the parent current again, as the state is compared and written through
  // the same buffer. An unchanged state causes no write.
  if (C()->Etat == etat) return;
  C()->Etat = etat;
  ModifierCoursCourant();
}

// A clear flag settles the question without a walk. A set one is shared by durations and subjects,
// so the walk tells which differs: durations 4 and 4 with subjects 7 and 9 give true here and
// false for the subject.
bool MemeDureeDansFamille() {
  return !BitFamille(DF_DureesOuMatieres) || MemeDansFamille([] { return C()->Duree; });
}
bool MemeMatiereDansFamille() {
  return !BitFamille(DF_DureesOuMatieres) || MemeDansFamille([] { return C()->Matiere; });
}
bool MemeMemoDansFamille() {
  // Memos are compared by their text, so two memo numbers with the same words agree.
  return !BitFamille(DF_Descriptions) || MemeDansFamille([] { return LibelleMemoCours(0); });
}
bool MemeTypologieDansFamille() {
  return !BitFamille(DF_Descriptions) || MemeDansFamille([] { return C()->Typologie; });
}
bool MemePonderationDansFamille() {
  return !BitFamille(DF_Descriptions) || MemeDansFamille([] { return C()->Ponderation; });
}
bool MemeSecondePonderationDansFamille() {
  return !BitFamille(DF_Descriptions) || MemeDansFamille([] { return C()->PonderationT2; });
}
// No difference flag is consulted for the headcount, so the family is walked at each call.
bool MemeEffectifDansFamille() { return MemeDansFamille([] { return C()->Effectif; }); }

// Mode 1 replaces line breaks by the separator, 2 keeps the first line and sets `coupe` if more
// followed, 3 extracts line `ligne` counted from 0; other modes return the whole text.
std::string LibelleMemoCours(Integer mode, const std::string& separateur, bool* coupe, Integer ligne) {
  if (coupe) *coupe = false;
  if (!C() || CoursCourant() == 0 || C()->Memo == 0) return "";
  std::string texte = TexteMemo(C()->Memo);
  // The line breaks, longest first.
  static const char* const sauts[] = {"\n\r", "\r\n", "\n", "\r"};
  // Finds the nearest break and its length. At one position the longer break wins: in "a\r\nb"
  // both "\r\n" and "\r" match at 1, and keeping length 2 makes the next line start at 3 rather
  // than on the "\n".
  auto premierSaut = [&texte](std::size_t depuis, std::size_t& longueur) {
    std::size_t meilleur = std::string::npos;
    for (const char* s : sauts) {
      const std::size_t p = texte.find(s, depuis);
      if (p < meilleur || (p == meilleur && p != std::string::npos && std::char_traits<char>::length(s) > longueur)) {
        meilleur = p;
        longueur = std::char_traits<char>::length(s);
      }
    }
    return meilleur;
  };
  if (mode == 1) {
    for (const char* s : sauts) {
      const std::string saut = s;
      // The two-character breaks go first, so "\r\n" yields one separator, not two. The search
      // resumes after the inserted text, so the loop ends even if the separator contains a break.
      for (std::size_t p = texte.find(saut); p != std::string::npos; p = texte.find(saut, p + separateur.size()))
        texte.replace(p, saut.size(), separateur);
    }
  } else if (mode == 2) {
    std::size_t longueur = 0;
    const std::size_t p = premierSaut(0, longueur);
    if (p != std::string::npos) {
      texte.resize(p);
      if (coupe) *coupe = true;
    }
  } else if (mode == 3) {
    std::size_t debut = 0;
    for (Integer n = 0; n < ligne; ++n) {
      std::size_t longueur = 0;
      const std::size_t p = premierSaut(debut, longueur);
      if (p == std::string::npos) return texte;  // fewer lines: the text as it is
      debut = p + longueur;
    }
    std::size_t longueur = 0;
    const std::size_t fin = premierSaut(debut, longueur);
    texte = texte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
  }
  return texte;
}

std::string LibelleTypologieCours() {
  if (!C() || CoursCourant() == 0) return "";
  return UniteTypologies.SurNumero<std::string>(C()->Typologie, "", LibelleTypologieCourante);
}

TColor CouleurTypologieCours() {
  if (!C() || CoursCourant() == 0) return CouleurTypologieParDefaut;
  return UniteTypologies.SurNumero(C()->Typologie, CouleurTypologieParDefaut, [] { return TableTypologies()->Couleur; });
}

std::string NomRegroupement(Cardinal regroupement) {
  return UniteRegroupements.SurNumero<std::string>(regroupement, "", [] {
    return LireChaineCourte(TableRegroupements()->Nom, 8);
  });
}

std::string LibelleRegroupementCours() { return C() && CoursCourant() != 0 ? NomRegroupement(C()->Regroupement) : ""; }

std::string TexteEffectifCours() {
  if (!C() || CoursCourant() == 0 || C()->Effectif == 0) return "-";
  return std::to_string(C()->Effectif);
}

std::string LibelleProprietaireCours() { return C() && CoursCourant() != 0 ? LireChaineCourte(C()->Proprietaire, 3) : ""; }

std::string LibelleInitialesMarquageCours() {
  return C() && CoursCourant() != 0 ? LireChaineCourte(C()->InitialesMarque, 3) : "";
}
