// The checks of one course: kind and family, resources, duration,
// protection, place and state, weeks and sessions, links, and overlaps with
// the other courses of its resources (SupTests.h). Every correcting setter
// follows one pattern: a field that differs from its correct value records
// its anomaly against the current course; with the repair flag the field
// takes the value and the course is written (stamp held by the run).
#include <algorithm>
#include <cstring>
#include <vector>

#include "application/SupTests.h"
#include "application/SupTests_p.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/SupCompactageCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupDomaine.h"
#include "data/courses/SupEdite.h"
#include "data/courses/SupParco.h"
#include "data/courses/SupRelationCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "database/RecordStore.h"
#include "placement/SupCalcu.h"

using suptests::Arreter;
using suptests::Etat;
using suptests::Reparer;

namespace {

const TypeDomaineHebdomadaire Annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
// The day after the last of the calendar (31/12/9999).
const double DateMarqueAuPlus = EncodeDate(9999, 12, 31) + 1;

Cardinal Nombre(const TypeDomaineHebdomadaire& d) { return Cardinal(TMethodesDomaine::NombreSemaines(d)); }

// The correcting setter of a field of the current course; answers the
// field's correct value (what the following checks go on with).
template <class T>
T Corriger(T TypeCours::*champ, T correct, Integer code) {
  TypeCours& c = *TableCours();
  if (c.*champ == correct) return correct;
  SignalerAnomalie(code, CibleCours, true);
  if (Reparer()) {
    c.*champ = correct;
    (void)ModifierCoursCourant();
  }
  return correct;
}

// The state's setter also forgets the solver's byte of a failed course.
Byte CorrigerEtat(Byte correct, Integer code) {
  TypeCours& c = *TableCours();
  if (c.Etat == correct) return correct;
  SignalerAnomalie(code, CibleCours, true);
  if (Reparer()) {
    c.Etat = correct;
    if (correct == EC_EnEchec) c.OctetSolveur = 0;
    (void)ModifierCoursCourant();
  }
  return correct;
}

std::vector<Cardinal> LiensDuCours(Cardinal cours) {
  std::vector<Cardinal> liens;
  ParcourirRelationsDeCours(cours, [&] {
    liens.push_back(UniteRelationsCours.Courant());
    return false;
  });
  return liens;
}

// The links of a child's parent rebuilt from its children's (the parent
// made current, as the rebuild asks); the child is current again after.
void ReconstruireLiensDuPere(Cardinal fils) {
  if (!LireCours(fils)) return;
  const Cardinal pere = CoursPere();
  if (pere != 0 && LireCours(pere)) ReconstruireLiensCoursPere();
  (void)LireCours(fils);
}

// Writes new weeks into a link (signalled), the current link kept.
void EcrireSemainesLien(Cardinal lien, const TypeDomaineHebdomadaire& semaines) {
  TGardeRelationCours garde;
  if (!LireRelationCours(lien)) return;
  TableRelationsCours()->Semaines = semaines;
  (void)UniteRelationsCours.Modifier();
}

// --- the steps of one course -------------------------------------------------------------

// A kind outside the three (a damaged record) becomes the one its family
// links give it: a parent's when it is the parent of one, else a child's
// when it is the child of one, else a simple course's; anomaly 32, as a
// resource of an unknown kind. The kinship's check then judges its links.
void VerifierGenre(Cardinal n) {
  if (TableCours()->Genre <= GC_Simple) return;
  Byte genre = GC_Simple;
  ParcourirRelationsParenteDuCours([&] {
    const RelationParenteCours lien = *TableRelationsParenteCours();
    if (lien.Pere == n)
      genre = GC_Pere;
    else if (lien.Fils == n && genre != GC_Pere)
      genre = GC_Fils;
    return false;
  });
  Corriger(&TypeCours::Genre, genre, AN_GenreInvalide);
}

// A place mode outside the three (a damaged record) is a variable place,
// as every mode but the fixed one reads.
Byte ModePlaceConnu(Byte mode) { return mode > MP_VariableCumulable ? Byte(MP_Variable) : mode; }

// A family link that does not fit the course's kind records anomaly 23
// (each one with the repair flag, which deletes it; else once per side).
void VerifierParente(Cardinal n) {
  const Byte genre = TableCours()->Genre;
  bool signaleCommePere = false, signaleCommeFils = false;
  ParcourirRelationsParenteDuCours([&] {
    const RelationParenteCours lien = *TableRelationsParenteCours();
    bool faux = false;
    if (genre == GC_Simple) {
      faux = true;
    } else if (genre == GC_Fils) {
      faux = lien.Fils != n || !ExisteCours(lien.Pere) || CopieCours(lien.Pere).Genre != GC_Pere;
    } else {
      faux = lien.Pere != n || !ExisteCours(lien.Fils) || CopieCours(lien.Fils).Genre != GC_Fils;
    }
    if (!faux) return false;
    bool& deja = lien.Pere == n ? signaleCommePere : signaleCommeFils;
    if (Reparer()) {
      SignalerAnomalie(AN_RelationParenteInvalide, CibleCours, true);
      (void)SupprimerRelationParenteCourante();
    } else if (!deja) {
      SignalerAnomalie(AN_RelationParenteInvalide, CibleCours, true);
    }
    deja = true;
    return false;
  });
  TypeCours& c = *TableCours();
  if (genre == GC_Fils) {
    const Cardinal pere = CoursPere();
    if (pere == 0 || !ExisteCours(pere)) Corriger(&TypeCours::Genre, Byte(GC_Simple), AN_ParenteInvalide);  // keeps its state
  } else if (genre == GC_Pere && NombreCoursFils() == 0 && c.Genre != GC_Simple) {
    SignalerAnomalie(AN_ParenteInvalide, CibleCours, true);
    if (Reparer()) {
      c.Genre = GC_Simple;
      if (EtatPlace(c.Etat)) c.Etat = EC_NonPlace;
      (void)ModifierCoursCourant();
    }
  }
}

// A course of the family without potential weeks whose links hold no week
// is deleted; answers false when the course being checked is gone.
bool VerifierCoursSansRessource(Cardinal n) {
  std::vector<Cardinal> famille;
  {
    TGardeCours garde;
    Cardinal tete = n;
    if (TableCours()->Genre == GC_Fils && CoursPere() != 0 && ExisteCours(CoursPere())) tete = CoursPere();
    famille.push_back(tete);
    if (LireCours(tete) && TableCours()->Genre == GC_Pere)
      for (Cardinal f : CoursFils()) famille.push_back(f);
  }
  for (Cardinal m : famille) {
    TGardeCours garde;
    if (!LireCours(m) || !TableCours()->SemainesPotentielles.EstVide()) continue;
    bool semaines = false;
    ParcourirRelationsDuCoursCourant([&] {
      semaines = !TableRelationsCours()->Semaines.EstVide();
      return semaines;
    });
    if (semaines) continue;
    SignalerAnomalie(AN_CoursSansRessource, CibleCours, true);
    if (!Reparer()) continue;
    TypeCours& c = *TableCours();
    if (c.Etat == EC_Verrouille || c.Etat == EC_VerrouilleSouple) {
      c.Etat = EC_Place;
      (void)ModifierCoursCourant();
    }
    (void)SupprimerCoursSurSemaines(Annee, false, 0);
  }
  return LireCours(n);
}

void VerifierDuree() {
  const Cardinal duree = TableCours()->Duree;
  const Integer parJour = PlacesParJour();
  if (duree == 0)
    Corriger(&TypeCours::Duree, Cardinal(std::max(1, NombrePlacesParHeure())), AN_DureeInvalide);
  else if (parJour > 0 && duree > Cardinal(parJour))
    Corriger(&TypeCours::Duree, Cardinal(parJour), AN_DureeInvalide);
}

void CorrigerProprietaire(const Byte (&proprietaire)[4]) {
  TypeCours& c = *TableCours();
  if (std::memcmp(c.Proprietaire, proprietaire, sizeof proprietaire) == 0) return;
  SignalerAnomalie(AN_ProtectionInvalide, CibleCours, true);
  if (Reparer()) {
    std::memcpy(c.Proprietaire, proprietaire, sizeof proprietaire);
    (void)ModifierCoursCourant();
  }
}

void VerifierProtection() {
  // The flag is a boolean: a damaged byte other than 0 reads as protected.
  if (TableCours()->Protege > 1) Corriger(&TypeCours::Protege, Byte(1), AN_ProtectionInvalide);
  const TypeCours c = *TableCours();
  if (c.Genre != GC_Fils && c.Proprietaire[0] == 0) Corriger(&TypeCours::Protege, Byte(0), AN_ProtectionInvalide);
  if (c.Genre != GC_Pere) return;
  const TypeCours pere = *TableCours();
  ParcourirCoursFils(
      [&] {
        Corriger(&TypeCours::Protege, pere.Protege, AN_ProtectionInvalide);
        CorrigerProprietaire(pere.Proprietaire);
        return false;
      },
      false);
}

// The values no other step judges: a headcount is 0 (none entered) or
// more, a stamp date a date of the calendar (0: none).
void VerifierValeurs() {
  Corriger(&TypeCours::Effectif, std::max<Integer>(TableCours()->Effectif, 0), AN_ValeurCoursInvalide);
  const double date = TableCours()->DateMarque;
  if (!(date >= 0 && date < DateMarqueAuPlus)) Corriger(&TypeCours::DateMarque, 0.0, AN_ValeurCoursInvalide);
}

// A course that is not a parent: a place that agrees with its state and
// ends within its day.
void VerifierPlaceEtEtatSimple() {
  const TypeCours c = *TableCours();
  const Cardinal aucune = PlaceIndefinie();
  const Integer parJour = PlacesParJour();
  const bool place = EtatPlace(c.Etat);
  bool faux = (place && c.Place >= aucune) || (!place && c.Place != aucune);
  if (!faux && c.Place < aucune && parJour > 0) faux = c.Place % Cardinal(parJour) + c.Duree > Cardinal(parJour);
  if (!faux) faux = c.Place > aucune || c.Etat > EC_VerrouilleSouple;
  if (!faux) return;
  Corriger(&TypeCours::Place, aucune, AN_PlaceInvalide);
  CorrigerEtat(EC_EnEchec, AN_EtatInvalide);
}

void VerifierPlaceEtEtat() {
  if (TableCours()->Genre != GC_Pere) {
    if (TableCours()->Genre == GC_Simple) VerifierPlaceEtEtatSimple();
    return;
  }
  Byte etat = EC_NonPlacable;
  ParcourirCoursFils(
      [&] {
        VerifierPlaceEtEtatSimple();
        etat = EtatCoursPrioritaire(etat, TableCours()->Etat);
        return false;
      },
      false);
  Corriger(&TypeCours::Place, PlaceIndefinie(), AN_PlacePereInvalide);
  CorrigerEtat(etat, AN_EtatPereInvalide);
}

// Weeks and potential weeks within the year, the weeks among the potential
// weeks; answers the weeks and potential weeks as they must be.
void BornerSemaines(TypeDomaineHebdomadaire& semaines, TypeDomaineHebdomadaire& potentielles) {
  const TypeCours c = *TableCours();
  semaines = Corriger(&TypeCours::Semaines, c.Semaines * Annee, AN_DomaineCoursInvalide);
  potentielles = Corriger(&TypeCours::SemainesPotentielles, c.SemainesPotentielles * Annee,
                          AN_DomainePotentielInvalide);
  potentielles = Corriger(&TypeCours::SemainesPotentielles, potentielles + semaines, AN_DomainePotentielInvalide);
}

void VerifierSemainesSimple() {
  TypeDomaineHebdomadaire s, p;
  BornerSemaines(s, p);
  const TypeCours c = *TableCours();
  Cardinal seances = c.NombreSeances;
  Byte mode = Corriger(&TypeCours::ModePlace, ModePlaceConnu(c.ModePlace), AN_FractionnementInvalide);
  Byte mobiles = c.SeancesMobiles;
  if (mode != MP_VariableCumulable && seances > Nombre(p))
    seances = Corriger(&TypeCours::NombreSeances, Nombre(p), AN_NombreSeancesInvalide);
  if (mode == MP_VariableCumulable && !mobiles) {
    if (Nombre(s) == seances)
      mode = Corriger(&TypeCours::ModePlace, Byte(MP_Variable), AN_FractionnementInvalide);
    else
      mobiles = Corriger(&TypeCours::SeancesMobiles, Byte(1), AN_MobiliteInvalide);
  }
  if (mobiles) {
    if (EtatPlace(c.Etat)) {
      Corriger(&TypeCours::NombreSeances, Nombre(s), AN_NombreSeancesInvalide);
    } else {
      Corriger(&TypeCours::Semaines, TypeDomaineHebdomadaire{}, AN_DomaineCoursInvalide);
      if (seances == 0)
        Corriger(&TypeCours::NombreSeances, Cardinal(1), AN_NombreSeancesInvalide);
      else if (seances > 999)
        Corriger(&TypeCours::NombreSeances, Cardinal(999), AN_NombreSeancesInvalide);
    }
    return;
  }
  if (!s.EstVide() || p.EstVide())
    p = Corriger(&TypeCours::SemainesPotentielles, s, AN_DomainePotentielInvalide);
  else
    s = Corriger(&TypeCours::Semaines, p, AN_DomaineCoursInvalide);
  Corriger(&TypeCours::NombreSeances, Nombre(s), AN_NombreSeancesInvalide);
}

// The weeks and sessions of a family agree between the parent and its
// children. Answers false when the course being checked is gone.
bool VerifierSemainesFamille(Cardinal pere) {
  TypeDomaineHebdomadaire potentiellesFamille, semainesFamille, semainesPlacees, avant;
  bool rencontre = false, mobileFamille = false;
  Cardinal seancesPlacees = 0, seancesNonPlacees = 0;
  const std::vector<Cardinal> fils = CoursFils();
  for (Cardinal f : fils) {  // 1
    TGardeCours garde;
    if (!LireCours(f)) continue;
    TypeDomaineHebdomadaire s, p;
    BornerSemaines(s, p);
    potentiellesFamille += p;
    if (!(s * avant).EstVide()) rencontre = true;
    avant += s;
    semainesFamille += s;
    const TypeCours c = *TableCours();
    if (EtatPlace(c.Etat)) {
      seancesPlacees += Corriger(&TypeCours::NombreSeances, Nombre(s), AN_NombreSeancesInvalide);
      semainesPlacees += s;
    } else {
      seancesNonPlacees += c.NombreSeances == 0
                               ? Corriger(&TypeCours::NombreSeances, Cardinal(1), AN_NombreSeancesInvalide)
                               : c.NombreSeances;
    }
    if (c.SeancesMobiles && !(s == p)) mobileFamille = true;
  }
  if (seancesPlacees + seancesNonPlacees >= 1000)  // 2
    seancesNonPlacees = seancesPlacees < 999 ? 999 - seancesPlacees : 0;
  const Cardinal total = seancesPlacees + seancesNonPlacees;
  if (!LireCours(pere)) return false;
  const TypeCours p = *TableCours();  // 3
  const Byte mode = Nombre(semainesPlacees) < seancesPlacees || rencontre || Nombre(potentiellesFamille) < total
                        ? Byte(MP_VariableCumulable)
                        : ModePlaceConnu(p.ModePlace);
  const Byte mobiles = mobileFamille || p.SeancesMobiles || mode == MP_VariableCumulable ? 1 : 0;
  Corriger(&TypeCours::ModePlace, mode, AN_FractionnementInvalide);  // 4
  Corriger(&TypeCours::SeancesMobiles, mobiles, AN_MobiliteInvalide);
  Corriger(&TypeCours::Semaines, semainesFamille, AN_DomaineCoursInvalide);
  if (mobiles) {
    Corriger(&TypeCours::NombreSeances, total, AN_NombreSeancesInvalide);
    Corriger(&TypeCours::SemainesPotentielles, potentiellesFamille, AN_DomainePotentielInvalide);
  } else {
    Corriger(&TypeCours::SemainesPotentielles, semainesFamille, AN_DomainePotentielInvalide);
    Corriger(&TypeCours::NombreSeances, Nombre(semainesFamille), AN_NombreSeancesInvalide);
  }
  Cardinal reste = seancesNonPlacees;  // 5
  for (Cardinal f : fils) {
    TGardeCours garde;
    if (!LireCours(f)) continue;
    Corriger(&TypeCours::ModePlace, mode, AN_FractionnementInvalide);
    Corriger(&TypeCours::SeancesMobiles, mobiles, AN_MobiliteInvalide);
    const TypeCours c = *TableCours();
    const bool place = EtatPlace(c.Etat);
    TypeDomaineHebdomadaire potentielles;
    if (!mobiles)
      potentielles = c.Semaines;
    else if (mode == MP_VariableCumulable)
      potentielles = potentiellesFamille;
    else
      potentielles = (potentiellesFamille - semainesFamille) + (place ? c.Semaines : TypeDomaineHebdomadaire{});
    Corriger(&TypeCours::SemainesPotentielles, potentielles, AN_DomainePotentielInvalide);
    Cardinal seances = c.NombreSeances;
    if (!mobiles || place) seances = Corriger(&TypeCours::NombreSeances, Nombre(c.Semaines), AN_NombreSeancesInvalide);
    if (!place && mobiles) {
      if (Reparer() && reste == 0) {
        (void)SupprimerCoursSurSemaines(Annee, false, 0);
        continue;
      }
      Corriger(&TypeCours::Semaines, TypeDomaineHebdomadaire{}, AN_DomaineCoursInvalide);
      if (seances > reste) seances = Corriger(&TypeCours::NombreSeances, reste, AN_NombreSeancesInvalide);
      // The sessions given to this child are no longer left for the next
      // ones, also when its count had to come down to what was left.
      reste -= seances;
    }
    if (Reparer() && seances == 0) (void)SupprimerCoursSurSemaines(Annee, false, 0);
  }
  if (!LireCours(pere)) return false;  // 6
  if (mobiles) {
    Corriger(&TypeCours::NombreSeances, total, AN_NombreSeancesInvalide);
    Corriger(&TypeCours::Semaines, SemainesPlaceesCoursFils(), AN_DomaineCoursInvalide);
  } else {
    // Its potential weeks are the family's weeks since step 4.
    Corriger(&TypeCours::NombreSeances, Nombre(semainesFamille), AN_NombreSeancesInvalide);
    Corriger(&TypeCours::Semaines, semainesFamille, AN_DomaineCoursInvalide);
  }
  return true;
}

// The family differences every member records: the joined comparison of
// the children, each first child against every later one.
void VerifierDifferencesFamille(Cardinal pere) {
  std::vector<Cardinal> fils;
  {
    TGardeCours garde;
    if (!LireCours(pere)) return;
    fils = CoursFils();
  }
  std::sort(fils.begin(), fils.end());
  Byte difference = 0;
  for (std::size_t i = 0; i + 1 < fils.size(); ++i) {
    for (std::size_t j = i + 1; j < fils.size(); ++j) {
      difference |= ComparerCoursFils(fils[i], fils[j], MasqueFusion);
      if (difference & DF_DureesOuMatieres) break;
    }
  }
  const Byte attendu = Byte(difference & 0xFE);
  for (Cardinal m : [&] {
         std::vector<Cardinal> v{pere};
         v.insert(v.end(), fils.begin(), fils.end());
         return v;
       }()) {
    TGardeCours garde;
    if (LireCours(m)) Corriger(&TypeCours::DifferencesFamille, attendu, AN_CompactabiliteInvalide);
  }
  if (difference != 0) return;
  TGardeCours garde;
  if (!LireCours(pere)) return;
  SignalerAnomalie(AN_CompactageInvalide, CibleCours, true);
  if (Reparer()) (void)FusionnerCoursFils(false, false);
}

}  // namespace

void suptests::VerifierGenreCoursCourant() {
  if (!TableCours() || CoursCourant() == 0) return;
  suptests::TMarquageSuspendu marquage;
  VerifierGenre(CoursCourant());
}

void VerifierCoursCourant() {
  TypeCours* c = TableCours();
  if (!c || CoursCourant() == 0) return;
  const Cardinal n = CoursCourant();
  suptests::TMarquageSuspendu marquage;
  VerifierGenre(n);
  // 1
  if (c->Genre == GC_Pere && NombreCoursFils() < 2) {
    SignalerAnomalie(AN_CompactageInvalide, CibleCours, true);
    if (Reparer()) {
      (void)FusionnerCoursFils(false, false);
      if (!LireCours(n)) return;
      (void)ModifierCoursCourant();
    }
  }
  // 2 to 7
  VerifierParente(n);
  if (!VerifierCoursSansRessource(n)) return;
  VerifierDuree();
  VerifierValeurs();
  VerifierProtection();
  VerifierPlaceEtEtat();
  if (TableCours()->Genre == GC_Simple) VerifierSemainesSimple();
  // 8
  if (TableCours()->Genre == GC_Pere) {
    if (!VerifierSemainesFamille(n)) return;
  }
  if (!LireCours(n)) return;
  // 9
  VerifierLiensCours();
  if (!LireCours(n)) return;
  // The links the repair removed may have left the course without any
  // resource: it goes now, not at the next check.
  if (Reparer() && !VerifierCoursSansRessource(n)) return;
  // 10; a simple course has no family to differ in.
  if (TableCours()->Genre != GC_Simple) {
    const Cardinal pere = CoursPere();
    if (pere != 0 && ExisteCours(pere)) VerifierDifferencesFamille(pere);
  } else {
    Corriger(&TypeCours::DifferencesFamille, Byte(0), AN_CompactabiliteInvalide);
  }
  (void)LireCours(n);
}

void VerifierLiensCours() {
  if (!TableCours() || CoursCourant() == 0 || !TableRelationsCours()) return;
  const Cardinal n = CoursCourant();
  const TypeCours cours = *TableCours();
  const bool pere = cours.Genre == GC_Pere;
  // 1: the runs of links to one resource
  if (NombreLiensDuCours() > 0) {
    std::vector<Cardinal> aRetirer;
    Cardinal precedent = 0, ressource = 0;
    Integer marge = 0;
    for (Cardinal l : LiensDuCours(n)) {
      TypeRelationCours lien = CopieLienCours(l);
      if (precedent == 0 || lien.Ressource != ressource) {
        ressource = lien.Ressource;
        marge = 1;
        if (lien.Genre == GenreSalle) {
          TFicheRessource r{};
          if (XiCopierFiche(Ressources(), ressource, &r)) marge = std::max<Integer>(1, r.Occurrences());
        }
        precedent = l;
        continue;
      }
      const TypeRelationCours avant = CopieLienCours(precedent);
      if (marge <= 1) {
        SignalerAnomalie(AN_DoublonRelationCours, CibleCours, true);
        if (Reparer()) {
          EcrireSemainesLien(l, lien.Semaines + avant.Semaines);
          aRetirer.push_back(precedent);
        }
      } else {
        if (!lien.Semaines.InclusDans(avant.Semaines)) {
          SignalerAnomalie(AN_RelationCoursInvalide, CibleCours, true);
          if (Reparer() && !pere) {
            EcrireSemainesLien(precedent, avant.Semaines + lien.Semaines);
            EcrireSemainesLien(l, lien.Semaines * avant.Semaines);
            if ((lien.Semaines * avant.Semaines).EstVide()) aRetirer.push_back(l);
          }
        }
        --marge;
      }
      precedent = l;
    }
    for (Cardinal l : aRetirer) (void)RetirerRelation(l, false);
    (void)LireCours(n);
  }
  // 2: the agreement with grouped courses belongs to the week editors'
  // check (ServicesDomaine.VerifierDomainesCoursGroupes), run with repairs.
  if (!pere && Reparer()) ServicesDomaine.VerifierDomainesCoursGroupes();
  // 3: a parent's link covers the weeks of its children's links
  if (pere) {
    const std::vector<Cardinal> fils = CoursFils();
    for (Cardinal l : LiensDuCours(n)) {
      TGardeRelationCours garde;
      if (!LireRelationCours(l)) continue;
      const TypeRelationCours lien = *TableRelationsCours();
      const Integer rang = RangRelationCourante();
      TypeDomaineHebdomadaire unionFils;
      for (Cardinal f : fils) {
        TGardeRelationCours gardeFils;
        if (AllerARelationCoursRessource(f, lien.Ressource, rang)) unionFils += TableRelationsCours()->Semaines;
      }
      if (unionFils == lien.Semaines) continue;
      SignalerAnomalie(AN_RelationCoursInvalide, CibleCours, true);
      if (Reparer()) EcrireSemainesLien(l, unionFils);
    }
    (void)LireCours(n);
    return;
  }
  // 4: a link within the course's weeks
  if (NombreLiensDuCours() > 0) {
    TypeDomaineHebdomadaire r = cours.SemainesPotentielles;
    if (cours.Genre == GC_Fils && cours.SeancesMobiles) {
      const Cardinal p = CoursPere();
      if (p != 0) r = CopieCours(p).SemainesPotentielles;
    }
    const Integer code = cours.Genre == GC_Fils ? AN_DomaineRelationFilsInvalide : AN_DomaineRelationInvalide;
    for (Cardinal l : LiensDuCours(n)) {
      if (Arreter()) break;
      TGardeRelationCours garde;
      if (!LireRelationCours(l)) continue;
      const TypeDomaineHebdomadaire m = TableRelationsCours()->Semaines * r;
      if (!m.EstVide() && (cours.SeancesMobiles || !(m * cours.Semaines).EstVide())) {
        if (TableRelationsCours()->Semaines == m) continue;
        SignalerAnomalie(code, CibleCours, true);
        if (Reparer()) EcrireSemainesLien(l, m);
      } else {
        SignalerAnomalie(code, CibleCours, true);
        if (Reparer()) (void)RetirerRelationCourante(false);
      }
    }
    (void)LireCours(n);
  }
  // 5
  if (Reparer() && cours.Genre == GC_Fils) ReconstruireLiensDuPere(n);
}

void VerifierSuperpositions(bool reparation, TypeTableIndices& coursTrouves, TypeTableIndices& liensTrouves) {
  if (!TableCours() || CoursCourant() == 0 || !TableRelationsCours()) return;
  const Cardinal n = CoursCourant();
  if (TableCours()->Genre == GC_Pere) return;
  // 1: a class and one of its parts linked to the course in the same weeks
  const std::vector<Cardinal> liens = LiensDuCours(n);
  bool superposition = false;
  for (Cardinal lc : liens) {
    if (superposition && !Etat().Continuer) break;
    const TypeRelationCours classe = CopieLienCours(lc);
    if (classe.Genre != GenreClasse) continue;
    for (Cardinal lp : liens) {
      const TypeRelationCours partie = CopieLienCours(lp);
      if (partie.Genre != GenrePartieTD && partie.Genre != GenrePartieOption) continue;
      if (!ExisteRelation(classe.Ressource, partie.Ressource)) continue;
      const TypeDomaineHebdomadaire communes = classe.Semaines * partie.Semaines;
      if (communes.EstVide()) continue;
      superposition = true;
      SignalerAnomalie(AN_Superposition, CibleCours, true);
      if (reparation) EcrireSemainesLien(lp, partie.Semaines - communes);
      if (!Etat().Continuer) break;
    }
  }
  if (reparation && TableCours()->Genre == GC_Fils && AnomaliesCours(n).test(AN_Superposition)) {
    ReconstruireLiensDuPere(n);
    if (!LireCours(n)) return;
  }
  // 2: another course of one of its resources in the same place and weeks
  const TypeCours cours = *TableCours();
  if (!EtatPlace(cours.Etat) || cours.Transitoire) return;
  bool trouve = false;
  for (Cardinal l : LiensDuCours(n)) {
    const TypeRelationCours lien = CopieLienCours(l);
    if (lien.Genre == GenreGroupe) continue;
    const TypeDomaineHebdomadaire w = lien.Semaines * cours.Semaines;
    if (w.EstVide()) continue;
    TGardePosition gardeRessource(UniteRessources);
    if (!XiLire(Ressources(), lien.Ressource)) continue;
    // Only other courses overlap: the course's own links to other classes
    // and parts do not make a class or part "already there" (a course may
    // teach several parts of one class at once, and the placement places
    // it so; a class with one of its parts is the first step's finding).
    TGardeExclusionLiens exclusion;
    if (lien.Genre >= GenreClasse && lien.Genre <= GenrePartieOption)
      for (Cardinal autre : LiensDuCours(n)) {
        const TypeRelationCours a = CopieLienCours(autre);
        if (a.Ressource != lien.Ressource && a.Genre >= GenreClasse && a.Genre <= GenrePartieOption)
          ExclureLien(autre);
      }
    const TClassementCours classement = ClasserCoursPourRessource({n}, lien.Ressource, w, false, false, false);
    const bool libre = std::find(classement.Libres.begin(), classement.Libres.end(), n) != classement.Libres.end();
    if (libre || w.InclusDans(classement.SemainesLibres)) continue;
    TableIndInsererTrie(n, coursTrouves);
    TableIndInsererTrie(l, liensTrouves);
    trouve = true;
  }
  // 3
  if (!reparation || !trouve || !LireCours(n)) return;
  TOptionsPose options;
  (void)PoserCoursCourant(EC_EnEchec, TableCours()->SemainesPotentielles, PlaceIndefinie(), options);
  if (Etat().Repares && LireCours(n)) {
    const Cardinal pere = CoursPere();
    TableIndInsererTrie(pere != 0 ? pere : n, *Etat().Repares);
  }
  (void)LireCours(n);
}

bool VerifierCoursEtFamille(Cardinal cours, bool reparation) {
  suptests::TEtatRun& etat = Etat();
  if (etat.EnCours || !TableCours() || !ExisteCours(cours)) return true;
  reparation = reparation && ReparationAutorisee();
  TGardeCours garde;
  if (!LireCours(cours)) return true;
  etat.Reparation = etat.Continuer = reparation;
  etat.Trouvees.reset();
  etat.Repares = nullptr;
  VerifierCoursCourant();
  TEnsembleNumeros coursTrouves, liensTrouves;
  if (LireCours(cours)) {
    if (TableCours()->Genre == GC_Pere) {
      for (Cardinal f : CoursFils()) {
        if (!LireCours(f)) continue;
        VerifierSuperpositions(reparation, coursTrouves, liensTrouves);
      }
    } else {
      VerifierSuperpositions(reparation, coursTrouves, liensTrouves);
    }
    if ((coursTrouves.NombreElements > 0 || liensTrouves.NombreElements > 0) && LireCours(cours))
      SignalerAnomalie(AN_Superposition, CibleCours, true);
  }
  const bool trouve = etat.Trouvees.any();
  if (reparation && trouve) SignalerModificationDonnees();
  return !trouve;
}
