/*
 * Turns a sort criterion into an integer key for each course and stores the keys in the course
 * records, where the list index reads them. ExecuterTriCours walks the courses that are not
 * children; RetrierListesCours computes their keys through ValeurCritereCours and passes a
 * parent's group keys on to its children. All of this works through one shared buffer, the course
 * table's current record, so a computation that moves the table runs under a guard and reads its
 * course from a copy. The band pass comes last, because it follows the order that the new keys
 * produce.
 */
#include "viewmodel/lists/TriCours.h"

#include <algorithm>
#include <cstring>

#include "application/ReglagesUtilisateur.h"
#include "containers/EnsembleNumeros.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/LotRafraichissements.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCompactageCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupMatiere.h"
#include "data/courses/SupMemoCours.h"
#include "data/courses/SupRegroupementCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/Sites.h"
#include "data/resources/SitesUtilises.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "netlib/Session.h"
#include "viewmodel/lists/CellulesCours.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/SupTriListes.h"

TypeTriCours TriCours;

namespace {

// Serves both as the table handle given to the Xi calls and as the buffer of the current course.
// It can be null, so the public routines that compute or write keys test it first; the helpers
// below rely on that test.
TypeCours* C() { return TableCours(); }

// The code the sort's writes are made under: a modification of the course
// records (only their working fields change).
constexpr Cardinal CodeTriCours = 0x80190200u;

// End key for the resource and headcount criteria, for an unknown criterion and for a missing
// current course. The other criteria that need an end value use the larger CleTriFin.
constexpr Integer SansValeur = 32767;

// Keeps the current course and its buffer as they were, unsaved changes
// included: the walks below move the course table, and restoring a
// position reads the stored record back.
class TGardeTamponCours {
 public:
  // The buffer is dereferenced here, so the table must exist. copie_ is declared before garde_ and
  // is therefore filled first, before the guard is built.
  TGardeTamponCours() : copie_(*C()) {}
  ~TGardeTamponCours() {
    // The position goes back first, since that rereads the stored record; the copy then overwrites
    // it with the unsaved values. Left to its own destructor, garde_ would act after this body and
    // the unsaved values would be lost.
    garde_.Restaurer();
    *C() = copie_;
  }
  TGardeTamponCours(const TGardeTamponCours&) = delete;
  TGardeTamponCours& operator=(const TGardeTamponCours&) = delete;
  // The reference points into the guard, so it stays valid while the table moves but must not
  // outlive the guard.
  const TypeCours& Copie() const { return copie_; }

 private:
  TypeCours copie_;
  TGardeCours garde_;
};

Integer Nombre(void* table) { return Integer(XiNombreFiches(table)); }

Integer Position(void* table, Cardinal numero, Integer index) {
  return Integer(XiPositionDeFiche(table, numero, index));
}

// A value the sub-courses of a family may disagree on: courses whose
// family agrees come after those whose family differs.
Integer AvecAccord(bool accord, Cardinal reference, Integer position, Integer nombre) {
  // With 40 entries, position 3 gives 3 when the family differs and 43 when it agrees. Without a
  // reference, a differing family gets 40, still below the agreeing ones, and an agreeing family
  // goes to the very end.
  if (reference == 0) return accord ? CleTriFin : nombre;
  return accord ? BornerCleTri(Int64(position) + nombre) : position;
}

TypeDomaineHebdomadaire SemainesTravail() {
  // Without user parameters, weeks 1 to 52 count as worked.
  TParametresUtilisateur* p = ParametresUtilisateur();
  return p ? p->Valeurs().DomaineTravail : TypeDomaineHebdomadaire::Intervalle(1, 52);
}

bool Place(const TypeCours& c) { return c.Place < PlaceIndefinie(); }

Integer CleJourHeureSimple(const TypeCours& c) {
  // The + 6 leaves 0 to 5 to the ranks of the known placement states, so unplaced courses in those
  // states come before the placed ones: place 0 gives 6, place 10 gives 16.
  return Place(c) ? BornerCleTri(Int64(c.Place) + 6) : OrdreEtatPlacement(c.Etat);
}

// A parent: the smallest key of its children (its own without any).
Integer CleJourHeureCours(const TypeCours& c) {
  // `c` must be a copy and not the live buffer, because the walk over the children loads each of
  // them into C().
  if (c.Genre != GC_Pere) return CleJourHeureSimple(c);
  Integer cle = CleTriFin;
  // Tells a parent without children apart from one whose children's keys are all at the end value;
  // only the former falls back on its own key.
  bool fils = false;
  ParcourirCoursFils(
      [&] {
        fils = true;
        cle = std::min(cle, CleJourHeureSimple(*C()));
        return false;
      },
      false);
  return fils ? cle : CleJourHeureSimple(c);
}

Integer CleEtatCours(const TypeCours& c) {
  if (c.Genre != GC_Pere) return OrdreEtatPlacement(c.Etat);
  // Starts above the highest rank, 6. A parent without children keeps 10 and sorts after every
  // state; unlike the day and hour key, it does not fall back on its own state.
  Integer cle = 10;
  ParcourirCoursFils(
      [&] {
        cle = std::min(cle, OrdreEtatPlacement(C()->Etat));
        return false;
      },
      false);
  return cle;
}

// The smallest name position of the resources a lister gives.
template <class Lister>
Integer PlusPetitePosition(Lister lister) {
  // The lister fills the set with positions in name order, not record numbers, so the minimum is
  // the resource that comes first by name. A course with positions 12, 4 and 9 gets 4; an empty
  // set leaves SansValeur.
  TEnsembleNumeros positions;
  lister(SemainesTravail(), &positions);
  Integer plusPetite = SansValeur;
  for (Cardinal i = 0; i < positions.NombreElements; ++i)
    plusPetite = std::min(plusPetite, Integer(positions.Elements[i]));
  return plusPetite;
}

// Steps of ten leave room for a unit digit. With 3 sites and rank 2, a course set on the site gets
// 20 and one that merely uses this single site gets 21. Several sites give 40 or 50, no site 60. A
// family that agrees adds 60, which moves the first case to 80.
Integer CleSiteCours(const TypeCours& c) {
  TSites* sites = SitesInstance();
  const Integer n = sites ? sites->NombreSites() : 0;
  Int64 cle;
  if (c.Site != 0) {
    cle = 10 * Int64(sites ? sites->RangDuSite(c.Site) : 1);
  } else {
    const TypeDomaineHebdomadaire travail = SemainesTravail();
    Cardinal site = 0;
    // SitesDuCours may set this pointer; the set then belongs to this function, which deletes it
    // below. It can be non-null only if `sites` is, so the single-site branch uses `sites` without
    // a test.
    TUsedSites* utilises = nullptr;
    const bool disjoints = sites ? sites->SitesDuCours(site, utilises, travail) : true;
    const Integer nombre = utilises ? utilises->NombreSites() : 0;
    if (nombre == 1) {
      TypeDomaineHebdomadaire semaines;
      bool d = true;
      utilises->AnalyserSites(site, semaines, d);
      cle = 10 * Int64(sites->RangDuSite(site)) + 1;
    } else if (nombre > 1) {
      cle = 10 * Int64(n) + (disjoints ? 10 : 20);
    } else {
      cle = 10 * Int64(n) + 30;
    }
    delete utilises;
  }
  // 10 * n + 30 is also the largest key given above, so adding it moves agreeing families behind
  // differing ones while keeping their order among themselves.
  if (MemeSiteDansFamille(SemainesTravail())) cle += 10 * Int64(n) + 30;
  return BornerCleTri(cle);
}

// The tens hold the owner's position and the unit digit the protection, so protection orders only
// courses of the same owner. Position 7 gives 70 unprotected, and 71 or 72 protected depending on
// the access test.
Integer CleProprietaireCours(const TypeCours& c) {
  const bool protege = c.Protege != 0;
  const bool acces = !AccesAuCoursProtege();
  Cardinal position = 0;
  {
    TGardeCours garde;
    // The search record holds nothing but the owner, so all courses of one owner search with the
    // same key and get the same position. Clearing the live buffer requires `c` to be a copy; the
    // inner guard brings the current course back.
    std::memset(static_cast<void*>(C()), 0, sizeof(TypeCours));
    std::memcpy(C()->Proprietaire, c.Proprietaire, sizeof c.Proprietaire);
    position = XiChercher(C(), IndexCours::Proprietaire);
  }
  Int64 cle = 10 * Int64(position);
  if (protege) cle += acces ? 1 : 2;
  return BornerCleTri(cle);
}

// Follows the scheme of AvecAccord with two differences: a memo whose text is empty counts as no
// memo, and the offset for agreeing families is the number of courses.
Integer CleMemoCours(const TypeCours& c) {
  const bool accord = MemeMemoDansFamille();
  const Integer nombre = Nombre(C());
  if (c.Memo == 0 || LibelleMemoCours(0).empty()) return accord ? CleTriFin : nombre;
  const Integer position = TableMemos() ? Position(TableMemos(), c.Memo, IndexMemos::Texte) : 0;
  return accord ? BornerCleTri(Int64(position) + nombre) : position;
}

}  // namespace

// --- state ---------------------------------------------------------------------------------

Byte CritereEcranCours(Integer rang) { return Byte(ReglagesConserves.CriteresTri[rang == 0 ? 0 : 1]); }

void FixerCritereEcranCours(Integer rang, Byte critere) { ReglagesConserves.CriteresTri[rang == 0 ? 0 : 1] = critere; }

void InitialiserTriCours() { TriCours = {}; }

Integer OrdreEtatPlacement(Byte etat) {
  // Indexed by the state: state 5 takes rank 2 and pushes states 2, 3 and 4 one rank down. The
  // bound in the next line must match the table's length.
  static constexpr Integer ordre[6] = {0, 1, 3, 4, 5, 2};
  return etat < 6 ? ordre[etat] : 6;
}

Integer AutreCouleurBande(Integer couleur) { return couleur == CouleurBandeA ? CouleurBandeB : CouleurBandeA; }

Integer CleDateModification(double date) {
  constexpr double Origine = 34700;  // 1995-01-01
  // Written as a negation so that a NaN date also ends up here.
  if (!(date >= Origine)) return CleTriFin;
  // Whole seconds since the origin, subtracted from the end key so that later dates get smaller
  // keys: one day after the origin gives 2147483647 - 86400 = 2147397247. The small addition keeps
  // a value just under a whole second from being truncated to the one before.
  const Int64 secondes = Int64((date - Origine) * 86400.0 + 1e-6);
  return BornerCleTri(Int64(CleTriFin) - secondes);
}

// --- values --------------------------------------------------------------------------------

Integer ValeurCritereCours(Byte critere) {
  if (!C() || CoursCourant() == 0) return SansValeur;
  TGardeTamponCours garde;
  // Cases that need the course's fields read this copy. The family and duration functions take no
  // course argument and work on the current course, so it must be current on entry.
  const TypeCours& c = garde.Copie();
  namespace k = colonne_cours;
  switch (critere) {
    case k::Bidon: return Integer(CoursCourant());
    case k::Regroupement:
      return c.Regroupement != 0 && TableRegroupements()
                 ? Position(TableRegroupements(), c.Regroupement, IndexRegroupements::Nom)
                 : CleTriFin;
    case k::Duree:
      // A family with one common duration is shifted by a day's worth of places, which sets it
      // apart from a differing family of the same duration.
      return BornerCleTri(Int64(c.Duree) + (MemeDureeDansFamille() ? PlacesParJour() : 0));
    case k::DureePlaceeSurPeriode: return BornerCleTri(DureePlaceeSurPeriodeCours());
    case k::DureeAnnuelle: return BornerCleTri(DureeAnnuelleCours());
    case k::Periode: {
      const Integer semaine = TMethodesDomaine::PremiereSemaine(c.Semaines * SemainesTravail());
      // The week weighs 1024, so the day and hour key orders courses within a week as long as it
      // stays below 1024. Week 36 with key 50 gives 36914. A negative first week counts as 0.
      return BornerCleTri(1024 * Int64(std::max(semaine, 0)) + CleJourHeureSimple(c));
    }
    case k::JourHeure: return CleJourHeureCours(c);
    case k::Fractionnement: return c.ModePlace != MP_Fixe ? 1 : 0;
    case k::Mobile:
      if (c.SeancesMobiles == 0) return CleTriFin;
      return c.ModePlace == MP_VariableCumulable ? 1 : 2;
    case k::Etat: return CleEtatCours(c);
    case k::Typologie:
      return AvecAccord(MemeTypologieDansFamille(), c.Typologie,
                        TableTypologies() ? Position(TableTypologies(), c.Typologie, IndexTypologies::Nom) : 0,
                        Nombre(TableTypologies()));
    case k::Couleur: {
      TFicheMatiere m{};
      return TableMatieres() && XiCopierFiche(TableMatieres(), c.Matiere, &m) ? Integer(m.Couleur) : 0;
    }
    case k::Matiere: {
      TParametresUtilisateur* p = ParametresUtilisateur();
      const bool parCode = p && p->Valeurs().AfficherCodeMatiere;
      const Integer index = parCode ? IndexMatieres::CodeNom : IndexMatieres::NomCode;
      return AvecAccord(MemeMatiereDansFamille(), c.Matiere,
                        TableMatieres() ? Position(TableMatieres(), c.Matiere, index) : 0, Nombre(TableMatieres()));
    }
    case k::Prof: return PlusPetitePosition(ListerProfesseursCours);
    case k::Classe: return PlusPetitePosition(ListerGroupesCours);
    case k::Salle: return PlusPetitePosition(ListerSallesCours);
    case k::Site: return CleSiteCours(c);
    case k::Eff:
      if (c.Effectif == 0) return SansValeur;
      // Simple courses are shifted by the number of courses, so with 500 courses a headcount of 30
      // gives 530 for a simple course and 30 for a parent or child.
      return BornerCleTri(Int64(c.Effectif) + (c.Genre == GC_Simple ? Nombre(C()) : 0));
    case k::EffCalcule: {
      const Integer e = EffectifCalculeCours();
      if (e <= 0) return SansValeur;
      return BornerCleTri(Int64(e) + (c.Genre == GC_Simple ? Nombre(C()) : 0));
    }
    case k::Pond:
      return AvecAccord(MemePonderationDansFamille(), c.Ponderation,
                        Ponderations() ? Position(Ponderations(), c.Ponderation, IndexPonderations::Valeur) : 0,
                        Nombre(Ponderations()));
    case k::PondT2:
      return AvecAccord(MemeSecondePonderationDansFamille(), c.PonderationT2,
                        Ponderations() ? Position(Ponderations(), c.PonderationT2, IndexPonderations::Valeur) : 0,
                        Nombre(Ponderations()));
    case k::Proprietaire: return CleProprietaireCours(c);
    case k::Memo: return CleMemoCours(c);
    case k::DernierModifiant: return Position(C(), CoursCourant(), IndexCours::Marque);
    case k::DateModif: return CleDateModification(c.DateMarque);
    case k::DerniereModif: return Integer(c.CodeMarque);
    default: return SansValeur;
  }
}

// --- keys ------------------------------------------------------------------------------------

namespace {

// The band colour of the current course (the buffer's record number):
// the first colour, or that of the course before it in the list, switched
// when that course's grouping differs.
Integer CouleurBandeCalculee() {
  TGardeTamponCours garde;
  const TypeCours& c = garde.Copie();
  // A course that fails one of the three display flags has no row to colour and keeps the colour
  // it has.
  if (!(c.Visible && c.DansPeriode && c.Extrait)) return c.CouleurListe;
  Integer couleur = CouleurBandeA;
  const Cardinal position = XiPositionDeFiche(C(), CoursCourant(), IndexCours::Liste);
  // Positions start at 1, so below 2 there is no preceding row and the first colour stands.
  if (position >= 2) {
    const TypeCours avant = CopieCours(XiFicheALaPosition(C(), position - 1, IndexCours::Liste));
    couleur = avant.Regroupement == c.Regroupement ? avant.CouleurListe : AutreCouleurBande(avant.CouleurListe);
  }
  return couleur;
}

// The current course's two criterion keys in the buffer.
void CalculerClesCritere() {
  const Integer v1 = ValeurCritereCours(TriCours.Courant[0]);
  const Integer v2 = ValeurCritereCours(TriCours.Courant[1]);
  const Integer couleur = CouleurBandeCalculee();
  C()->CouleurListe = couleur;
  C()->ClesTri[3] = v1;
  C()->ClesTri[4] = v2;
}

}  // namespace

void CalculerCleTriCours(Byte critere, Integer cle) {
  if (!C() || CoursCourant() == 0) return;
  const Integer v = ValeurCritereCours(critere);
  // Any `cle` other than 2 is treated as the first key.
  if (cle == 2) {
    C()->ClesTri[4] = v;
    return;
  }
  C()->CouleurListe = CouleurBandeCalculee();
  C()->ClesTri[3] = v;
}

void RetrierListesCours() {
  if (!C() || CoursCourant() == 0) return;
  CalculerClesCritere();
  if (C()->Genre == GC_Fils) {
    const Cardinal pere = CoursPere();
    if (pere != 0 && pere != CoursCourant()) {
      // The group keys come from the parent's stored record, so a parent whose keys changed must
      // be written before its child is recomputed alone. Without a distinct parent, the child's
      // group keys stay as they are.
      const TypeCours p = CopieCours(pere);
      std::copy(p.ClesTri, p.ClesTri + 3, C()->ClesTri);
    }
    return;
  }
  C()->ClesTri[0] = C()->ClesTri[3];
  C()->ClesTri[1] = C()->ClesTri[4];
  // The record number makes the group unique. Parents 12 and 15 with equal criteria 50 and 60 get
  // groups (50, 60, 12) and (50, 60, 15), so their children cannot mix.
  C()->ClesTri[2] = Integer(CoursCourant());
  if (C()->Genre != GC_Pere) return;
  // The loop loads the children into the same buffer, so the parent's new, still unwritten keys
  // are kept here. They go back after the inner guard has ended, since its reread would wipe them;
  // writing the parent is left to the caller.
  const TypeCours pere = *C();
  {
    TGardeCours garde;
    for (Cardinal fils : CoursFils()) {
      if (!LireCours(fils)) continue;
      CalculerClesCritere();
      std::copy(pere.ClesTri, pere.ClesTri + 3, C()->ClesTri);
      XiModifier(C());
    }
  }
  *C() = pere;
}

void RetrierCoursCourant() {
  if (!C() || CoursCourant() == 0) return;
  TEmpilementTraitement traitement(CodeTriCours);
  RetrierListesCours();
  XiModifier(C());
}

void ExecuterTriCours() {
  if (!C()) return;
  TEmpilementTraitement traitement(CodeTriCours);
  TGardeCours garde;
  PourChaqueCours([] {
    // Children are skipped because their parent's turn computes and writes them.
    if (C()->Genre != GC_Fils) {
      RetrierListesCours();
      XiModifier(C());
    }
    return false;
  });
  if (TriCours.Courant[0] != colonne_cours::Regroupement) return;
  // The bands: the colour switches at each change of grouping key down the
  // list, up to the first course without a grouping.
  const Cardinal nombre = XiNombreFiches(C());
  Integer couleur = CouleurBandeA;
  Integer groupePrecedent = 0;
  for (Cardinal position = 1; position <= nombre; ++position) {
    if (!XiAllerA(C(), IndexCours::Liste, position)) break;
    // With grouping as first criterion, this key is the grouping's name position, and a child has
    // its parent's, so a family stays in one band. Keys 5, 5, 9 give the first colour twice, then
    // the second.
    const Integer groupe = C()->ClesTri[0];
    if (position > 1) {
      if (groupe > 32766) break;
      if (groupe != groupePrecedent) couleur = AutreCouleurBande(couleur);
    }
    groupePrecedent = groupe;
    // The colour is not part of the list index, so writing it does not move the row and the walk
    // by position stays valid.
    if (C()->CouleurListe != couleur) {
      C()->CouleurListe = couleur;
      XiModifier(C());
    }
  }
}

void TrierListeCours(Byte& aFaire, Byte critere, bool avecPatience, bool actualiser, bool garderSelection) {
  // The pair is set before the test of `aFaire`, so later key computations use it even when
  // nothing is sorted now.
  if (critere == 0)
    TriCours.Courant = {CritereEcranCours(0), CritereEcranCours(1)};
  else if (critere == 1)
    TriCours.Courant = TriCoursImpression;
  if (aFaire == 0 || !C()) return;
  {
    TGardeCours garde;
    TEnsembleNumeros selection;
    if (garderSelection) ServicesHotesAffichage.LireSelectionCours(selection);
    if (avecPatience)
      FairePatienterHook(TraduireCle("SupTriEnCours"), [] { ExecuterTriCours(); });
    else
      ExecuterTriCours();
    if (garderSelection) ServicesHotesAffichage.SelectionnerCours(selection, true, SemainesTravail());
  }
  aFaire = 0;
  if (actualiser) DonnerNombreLignesListeCours(NombreCoursPrecedantCle());
}

void InstallerTriCours() {
  ServicesFamillesCours.RetrierListesCours = [] { RetrierListesCours(); };
  // After a batch of course changes the course list, when shown, gets its
  // row count again.
  ActualiserListesApresLotHook = [] { DonnerNombreLignesListeCours(NombreCoursPrecedantCle()); };
}
