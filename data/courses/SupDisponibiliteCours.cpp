/*
 * Keeps the intervals of places in which a course family is unavailable or wished, and converts
 * them between memory and their stored form. Changes to the current course go through
 * ChangerCoursCourant, which turns a rectangle of days and slots into place intervals and hands
 * them to the interval operation it receives. The list versions run that same change on course
 * after course and count the answers. Records belong to the parent course, so the children of one
 * family share them. Table creation and declaration must name the same record type, and the stored
 * layout is picked once, at declaration, from the version of the open base.
 */
#include "data/courses/SupDisponibiliteCours.h"

#include <cstring>

#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/SupResea.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupJours.h"
#include "data/resources/EcransHooks.h"
#include "netlib/NetBase.h"
#include "netlib/NetXi.h"
#include "platform/ByteOrder.h"

TUniteTable<TFicheIndisponibilite> UniteIndisponibilitesCours("SupDisponibiliteCours", NT_ICR);

namespace {

// The position in this array is the rank that LireIndisponibiliteCoursStockee receives: 0 for the
// 20-byte layout, 1 for the 24-byte one. Inserting or swapping a layout means changing the offsets
// chosen there.
const TDispositionStockee Dispositions[] = {
    {{3, 0, 3, 0}, 3, 20},
    {{0, 0, 0, 0}, 0, 24},
};
// Size of the last layout, the one that is written; it must stay equal to the size in the last row
// of Dispositions.
constexpr Integer TailleStockee = 24;

TFicheIndisponibilite* F() { return IndisponibilitesCours(); }

using TOperationIntervalle = bool (*)(Cardinal, Integer, Integer, Byte, const TypeDomaineHebdomadaire&, Integer);

// Places number the slots of the week one day after another: place = day * slots per day + slot.
// With 10 slots a day, days 1 to 3 and slots 0 to 9 give the single interval 10..39, while days 1
// to 2 and slots 2 to 4 give 12..14 and 22..24.
Integer ChangerCoursCourant(Cardinal code, TOperationIntervalle operation, Byte genre,
                            const TypeDomaineHebdomadaire& w, Integer d1, Integer d2, Integer s1, Integer s2) {
  // Tested before the operation code is pushed, so a protected course answers without entering the
  // operation.
  if (AccesAuCoursProtege()) return RIC_Protege;
  TEmpilementTraitement traitement(code);
  const Cardinal famille = CoursPere();
  const Integer p = PlacesParJour();
  bool ok = true;
  if (d1 == d2 || (s1 == 0 && s2 == p - 1)) {
    ok = operation(famille, TableIntervallesCours, d1 * p + s1, genre, w, d2 * p + s2);
  } else {
    // The operation stands before "&& ok" so that it runs for each day; the other way round, the
    // first failed day would skip the following ones.
    for (Integer d = d1; d <= d2; ++d) ok = operation(famille, TableIntervallesCours, d * p + s1, genre, w, d * p + s2) && ok;
  }
  if (!ok) return RIC_Echec;
  if (SignalerModificationHook) SignalerModificationHook();
  return RIC_Fait;
}

using TChangementCours = Integer (*)(Byte, const TypeDomaineHebdomadaire&, Integer, Integer, Integer, Integer);

// The guard puts the caller's course back at the end, since the loop moves the current course. The
// code of the list operation is pushed around the codes that each course's change pushes itself.
void ChangerListe(Cardinal code, TChangementCours changer, const TypeTableIndices& cours, Byte genre,
                  const TypeDomaineHebdomadaire& w, Integer d1, Integer d2, Integer s1, Integer s2,
                  Integer compteurs[3]) {
  // Reset before the test for an empty list, so the caller reads three zeros in that case and not
  // old values.
  compteurs[0] = compteurs[1] = compteurs[2] = 0;
  if (cours.NombreElements == 0) return;
  TEmpilementTraitement traitement(code);
  TGardeCours garde;
  for (Cardinal i = 0; i < cours.NombreElements; ++i) {
    // A course number that cannot be read is skipped and appears in none of the three counters.
    if (!LireCours(cours.Elements[i])) continue;
    // A course whose interval failed is counted as such, not as changed.
    switch (changer(genre, w, d1, d2, s1, s2)) {
      case RIC_Fait: ++compteurs[0]; break;
      case RIC_Echec: ++compteurs[1]; break;
      case RIC_Protege: ++compteurs[2]; break;
      default: break;
    }
  }
}

}  // namespace

Integer AjouterIndisponibiliteCoursCourant(Byte genre, const TypeDomaineHebdomadaire& w, Integer d1, Integer d2,
                                           Integer s1, Integer s2) {
  return ChangerCoursCourant(CM_AJOUTER_INDISPONIBILITE_COURS, AjouterIntervalle, genre, w, d1, d2, s1, s2);
}

Integer RetirerIndisponibiliteCoursCourant(Byte genre, const TypeDomaineHebdomadaire& w, Integer d1, Integer d2,
                                           Integer s1, Integer s2) {
  return ChangerCoursCourant(CM_RETIRER_INDISPONIBILITE_COURS, RetirerIntervalle, genre, w, d1, d2, s1, s2);
}

std::span<const TDispositionStockee> DispositionsIndisponibiliteCours() { return Dispositions; }

// Both indexes accept duplicates: a family may have several intervals of the same kind. The first
// index serves the walk by owner and kind, the second the search by identifier.
void CreerTableIndisponibiliteCours() {
  using R = TFicheIndisponibilite;
  UniteIndisponibilitesCours.CreerTable({
      {IndexIndisponibilites::RessourceType, IndexAvecDoublons, {Cle(&R::Ressource), Cle(&R::Type)}},
      {IndexIndisponibilites::Adresse, IndexAvecDoublons, {Cle(&R::Adresse)}},
  });
}

void LibererTableIndisponibiliteCours() { UniteIndisponibilitesCours.LibererTable(); }

bool LireIndisponibiliteCoursStockee(std::size_t rang, const Byte* s, TFicheIndisponibilite& f, Integer adresse) {
  if (rang > 1) return false;
  // Both layouts begin with the course's identifier, which is translated here into the record
  // number used in memory.
  const Integer identifiant = GetLEInt32(s);
  const Cardinal cours = UniteCours.SansBouger(
      Cardinal(0), [identifiant] { return ChercherCoursParIdentifiant(identifiant) ? CoursCourant() : Cardinal(0); });
  if (cours == 0) return RefuserReferenceIntrouvable(".CRS", identifiant);
  std::memset(static_cast<void*>(&f), 0, sizeof f);
  // The old layout has no kind, so the places start at byte 4 and the weeks at byte 12; in the
  // newer one the kind sits at byte 4 and the rest moves four bytes further.
  const bool ancien = rang == 0;
  f.Adresse = adresse;
  f.Ressource = cours;
  f.Type = ancien ? 1 : s[4];
  f.PremierePlace = GetLEInt32(s + (ancien ? 4 : 8));
  f.DernierePlace = GetLEInt32(s + (ancien ? 8 : 12));
  std::memcpy(f.Semaines.Octets, s + (ancien ? 12 : 16), 7);
  // Places depend on the grid of the week. They are converted only when the service is installed
  // and answers true; otherwise they are kept as read.
  TGrilleSemaine fichier, courante;
  if (ServicesCours.GrillesConversion && ServicesCours.GrillesConversion(fichier, courante) &&
      !ConvertirIntervalle(f.PremierePlace, f.DernierePlace, fichier, courante))
    f.Ressource = 0;
  return true;
}

bool EcrireIndisponibiliteCoursStockee(const TFicheIndisponibilite& f, Byte* s) {
  // Clearing the whole record first gives the reserved bytes 5 to 7 and 23 a fixed value, whatever
  // the buffer held.
  std::memset(s, 0, TailleStockee);
  PutLEInt32(s, f.Ressource != 0 ? IdentifiantDeCours(f.Ressource) : 0);
  s[4] = f.Type;
  PutLEInt32(s + 8, f.PremierePlace);
  PutLEInt32(s + 12, f.DernierePlace);
  std::memcpy(s + 16, f.Semaines.Octets, 7);
  return true;
}

void DeclarerTableIndisponibiliteCours() {
  // The rank is captured by value in the reading function below, which outlives this call.
  const std::size_t rang = ChoisirDisposition(Dispositions, VersionBaseOuverte);
  TProceduresNetXi p = UniteIndisponibilitesCours.Conversions(
      [rang](const Byte* s, TFicheIndisponibilite& f, Integer a) {
        return LireIndisponibiliteCoursStockee(rang, s, f, a);
      },
      EcrireIndisponibiliteCoursStockee);
  p.AllerAAdresse = ChercherIndisponibiliteCoursParIdentifiant;
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerIndisponibilitesCoursParDefaut); };
  UniteIndisponibilitesCours.Declarer(Dispositions, rang, ".ICR", p);
}

void CreerIndisponibilitesCoursParDefaut() { TEmpilementTraitement t(CM_CREER_INDISPONIBILITES_COURS_PAR_DEFAUT); }
void EmpilerIndisponibiliteCours() { UniteIndisponibilitesCours.SauverPointeur(); }
void DepilerIndisponibiliteCours() { UniteIndisponibilitesCours.RestaurerPointeur(); }

// Answers false without a table and for identifiers of 0 or less, before the index is searched.
bool ChercherIndisponibiliteCoursParIdentifiant(Integer identifiant) {
  return F() && identifiant > 0 && UniteIndisponibilitesCours.AllerAAdresse(identifiant, IndexIndisponibilites::Adresse);
}

void AjouterIndisponibiliteCoursListe(const TypeTableIndices& cours, Byte genre, const TypeDomaineHebdomadaire& w,
                                      Integer d1, Integer d2, Integer s1, Integer s2, Integer compteurs[3]) {
  ChangerListe(CM_AJOUTER_INDISPONIBILITE_COURS_LISTE, AjouterIndisponibiliteCoursCourant, cours, genre, w, d1, d2, s1, s2, compteurs);
}

void RetirerIndisponibiliteCoursListe(const TypeTableIndices& cours, Byte genre, const TypeDomaineHebdomadaire& w,
                                      Integer d1, Integer d2, Integer s1, Integer s2, Integer compteurs[3]) {
  ChangerListe(CM_RETIRER_INDISPONIBILITE_COURS_LISTE, RetirerIndisponibiliteCoursCourant, cours, genre, w, d1, d2, s1, s2, compteurs);
}

bool ParcourirIndisponibilitesCours(const std::function<bool()>& routine, Byte genre,
                                    const TypeDomaineHebdomadaire& semaines, bool toutes) {
  if (!F() || !TableCours()) return false;
  // The course and its family are noted before the walk, because the routine may move the current
  // course and the key must keep comparing with the starting family.
  const Cardinal courant = CoursCourant();
  const Cardinal famille = CoursPere();
  bool reponse = false;
  UniteIndisponibilitesCours.PourChaqueDepuis(
      IndexIndisponibilites::RessourceType,
      [&] {
        F()->Ressource = famille;
        F()->Type = genre;
      },
      [&] { return F()->Ressource == famille && F()->Type == genre; },
      [&] {
        // Only records sharing a week with the set reach the routine: weeks 1 to 10 against a set
        // of 11 to 20 are passed over, and the walk goes on.
        if (!toutes && (F()->Semaines * semaines).EstVide()) return false;
        // The record number is kept so that the walk resumes from this record even if the routine
        // has moved elsewhere in the table.
        const Cardinal fiche = XiNumeroCourant(F());
        reponse = routine();
        LireCours(courant);
        XiLire(F(), fiche);
        return reponse;
      });
  LireCours(courant);
  return reponse;
}
