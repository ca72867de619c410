// The course table: record, indexes, declaration, stamp, lookups, creation
// and filters. The stored layouts' reading and writing are in
// CoursLecture.cpp; what the resource tables ask of the courses in
// SupCoursServices.cpp.
#include "data/courses/SupCours.h"

#include <cstddef>
#include <cstring>

#include "data/courses/CoursDispositions.h"
#include "data/courses/Cours_p.h"
#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours_p.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/courses/SupVerificationCours.h"
#include "data/resources/CodesCommandes.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/IdentitesEnregistrement.h"
#include "data/resources/MAJRessources.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupVisibiliteMatieres.h"
#include "database/RecordStoreLectures.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetBase.h"
#include "platform/SysUtils.h"

// Holds the single course table and works through its current record: lookups move it, creation
// fills its buffer, and the filters read whatever course is current. DeclarerTableCours hands the
// library the conversions and the callbacks, so a signalled change is stamped first and its
// resources and family visibility are brought up to date afterwards. The filters answer false
// while the table does not exist. Code that moves the current course has to put it back, since
// later calls depend on it.
TUniteTable<TypeCours> UniteCours("SupCours", NT_CRS);
TypeTableIndices CoursARafraichir;

namespace {

// A counter, not a flag, so suspensions nest: after two calls with false, Marquer writes again
// only once true has been passed twice.
Integer suspensionsMarque = 0;

TypeCours* C() { return TableCours(); }

// A flag whose 1 comes first; sort key k (0 to 4).
template <class T>
TCleIndex Inverse(T TypeCours::*champ) {
  return Cle(champ, ComparerOctetDecroissant);
}
// The keys are consecutive 4-byte integers, so k = 2 lies 8 bytes after the start of ClesTri. k is
// not checked against the array's size.
TCleIndex CleTri(std::size_t k) { return TCleIndex{offsetof(TypeCours, ClesTri) + 4 * k, 4, ComparerEntier}; }

// The stamp, before the library writes a signalled course.
void Marquer(TypeGenreModif) {
  // XiModifier is used below rather than ModifierCoursCourant, whose signalled write would call
  // this stamp again.
  if (suspensionsMarque > 0 || !C() || XiNumeroCourant(C()) == 0) return;
  EcrireChaineCourte(C()->InitialesMarque, 3, CodeUtilisateurConnecte);
  C()->DateMarque = Now();
  C()->CodeMarque = CodeTraitementEnCours();
  XiModifier(C());
}

// The course's resources over the whole year go to the pending updates of
// resources; then the visibility of its family is recomputed.
void ApresSignalement(TypeGenreModif) {
  NoterRessourcesDuCoursARafraichir();
  MettreAJourVisibiliteCours();
}

}  // namespace

void NoterCoursARafraichir(Cardinal cours) {
  // AvantModificationRecue searches this list: a number already in it means the course is not
  // taken off the grids a second time.
  TableIndInsererTrie(cours, CoursARafraichir);
}

// --- the table ---------------------------------------------------------------------------

void CreerTableCours() {
  using C = TypeCours;
  // Key order matters to the walks. The one by subject in InstallerApports starts at a subject and
  // goes on while Matiere stays the same, which needs Matiere as the leading key of its index.
  UniteCours.CreerTable({
      {IndexCours::Extraction, IndexAvecDoublons,
       {Inverse(&C::Visible), Inverse(&C::DansPeriode), Inverse(&C::Extrait), Cle(&C::Etat), Cle(&C::Genre),
        Cle(&C::ValeurPlacement)}},
      {IndexCours::Matiere, IndexAvecDoublons, {Cle(&C::Matiere)}},
      {IndexCours::Liste, IndexAvecDoublons,
       {Inverse(&C::Visible), Inverse(&C::DansPeriode), Inverse(&C::Extrait), CleTri(0), CleTri(1), CleTri(2),
        Cle(&C::Genre), CleTri(3), CleTri(4)}},
      {IndexCours::Adresse, IndexAvecDoublons, {Cle(&C::Adresse)}},
      {IndexCours::Place, IndexAvecDoublons, {Inverse(&C::Visible), Inverse(&C::Extrait), Cle(&C::Place)}},
      {IndexCours::Marque, IndexAvecDoublons, {Cle(&C::InitialesMarque)}},  // case ignored
      {IndexCours::Genre, IndexAvecDoublons, {Cle(&C::Genre)}},
      {IndexCours::Proprietaire, IndexAvecDoublons, {Cle(&C::Proprietaire), Cle(&C::Protege)}},
  });
  InstallerServicesCoursPourRessources();
}

void LibererTableCours() { UniteCours.LibererTable(); }

void DeclarerTableCours() {
  // The version of the open base must be known before this call. The reading conversion captures
  // the chosen rank by value and keeps it after the function returns; writing takes no rank.
  const std::size_t rang = ChoisirDisposition(DispositionsCours(), VersionBaseOuverte);
  TProceduresNetXi p = TUniteTable<TypeCours>::Conversions(
      [rang](const Byte* s, TypeCours& c, Integer adresse) { return LireCoursStockeAdresse(rang, s, c, adresse); },
      EcrireCoursStocke);
  p.AllerAAdresse = ChercherCoursParIdentifiant;
  p.AvantSignalement = [](TypeGenreModif g, Integer) { Marquer(g); };
  p.ApresSignalement = [](TypeGenreModif g, Integer) { ApresSignalement(g); };
  // Changes received from a peer have their own pair of callbacks. The one before runs while the
  // old links can still be read, so resources the course is about to lose are noted too.
  p.AvantApplication = [](const Byte*, void*, TypeGenreModif g) { AvantModificationRecue(g); };
  p.ApresApplication = [](const Byte*, void*, TypeGenreModif g) { ApresModificationRecue(g); };
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerCoursParDefaut); };
  const Integer numero = UniteCours.Declarer(DispositionsCours(), rang, ".CRS", p);
  // Needs the number that Declarer returned, so it comes after the declaration.
  AjouterVerificateursCours(numero);
}

// The courses have no default record: the step only records its code.
void CreerCoursParDefaut() { TEmpilementTraitement t(0x80190000u); }

// Each push needs its own pop, in reverse order; TGardeCours guarantees this on early returns.
void EmpilerCoursCourant() { UniteCours.SauverPointeur(); }
void DepilerCoursCourant() { UniteCours.RestaurerPointeur(); }

// One past the last real place: with 20 places a day and 5 open days it is 100, and real places
// run from 0 to 99.
Cardinal PlaceIndefinie() { return Cardinal(PlacesParJour() * NombreJoursOuvresGlobal); }

void InitialiserCours(TypeCours& c) {
  std::memset(static_cast<void*>(&c), 0, sizeof c);
  c.Genre = GC_Simple;
  c.Etat = EC_NonPlace;
  // Zero would name the first place of the week, so the cleared field has to be overwritten.
  c.Place = PlaceIndefinie();
  c.Extrait = 1;
  c.Visible = 1;
  c.ModePlace = MP_Fixe;
  c.Matiere = 1;
  // The second weighting too: a course whose second weighting named no
  // record would read back with record 1 instead.
  c.Ponderation = PonderationNormale();
  c.PonderationT2 = c.Ponderation;
  c.Typologie = NumeroTypologieParDefaut();
}

void InitialiserCours() {
  if (C()) InitialiserCours(*C());
}

bool ChercherCoursParIdentifiant(Integer identifiant) {
  if (!C() || identifiant <= 0) return false;
  return UniteCours.AllerAAdresse(identifiant, IndexCours::Adresse);
}

// Read without moving the table: the save asks it for every link.
Integer IdentifiantDeCours(Cardinal cours) {
  if (TIdentitesEnregistrement::Actives() && C()) return TIdentitesEnregistrement::Cours().Lire(C(), &C()->Adresse, cours);
  Integer adresse = 0;
  // The pointer into the buffer only says which field to copy; the value comes from record
  // `cours`. The initial 0 stands for a null number.
  if (cours != 0 && C()) XiCopierChamp(C(), cours, &C()->Adresse, sizeof adresse, &adresse);
  return adresse;
}

bool LireCours(Cardinal cours) { return C() && cours != 0 && XiLire(C(), cours); }

bool ExisteCours(Cardinal cours) {
  if (!C() || cours == 0) return false;
  TypeCours f;
  return XiCopierFiche(C(), cours, &f);
}

Cardinal CoursCourant() { return C() ? XiNumeroCourant(C()) : 0; }

TypeCours CopieCours(Cardinal cours) {
  TypeCours c{};
  // Cleared again on failure, so nothing a failed copy may have left in c reaches the caller.
  if (C() && cours != 0 && !XiCopierFiche(C(), cours, &c)) c = TypeCours{};
  return c;
}

bool CreerCours(Cardinal matiere, Cardinal duree, Cardinal nombreSeances, bool seancesMobiles,
                const TypeDomaineHebdomadaire& semaines, const TypeDomaineHebdomadaire& potentielles) {
  if (!C() || !DroitCreerCours() || duree == 0) return false;
  // Pushed before the record is added, so the stamp finds a treatment code under way.
  TEmpilementTraitement traitement(0x80190100u);  // a creation
  TGardeMatiere gardeMatiere;
  if (!LireMatiere(matiere)) return false;
  // Overwrites the buffer, so it waits until every refusal has been passed.
  InitialiserCours();
  TypeCours& c = *C();
  c.Matiere = matiere;
  c.Duree = duree;
  c.SeancesMobiles = seancesMobiles ? 1 : 0;
  c.SemainesPotentielles = potentielles;
  // Mobile sessions start with no weeks and keep the caller's count: 3 sessions give empty
  // Semaines and NombreSeances 3. Otherwise nombreSeances is ignored.
  if (seancesMobiles) {
    c.Semaines = TypeDomaineHebdomadaire();
    c.NombreSeances = nombreSeances;
  } else {
    c.Semaines = semaines;
    c.NombreSeances = Cardinal(TMethodesDomaine::NombreSemaines(potentielles));
  }
  // Set before the add because DansPeriode is a key of the Extraction and Liste indexes.
  c.DansPeriode = CoursDansPeriodeUtilisateur() ? 1 : 0;
  return UniteCours.Ajouter();
}

bool ModifierCoursCourant() { return UniteCours.Modifier(); }

void AutoriserMarquageCours(bool autoriser) {
  if (!autoriser)
    ++suspensionsMarque;
  else if (suspensionsMarque > 0)
    --suspensionsMarque;
}

bool MarquageCoursAutorise() { return suspensionsMarque == 0; }

bool CoursModifiableParUtilisateur() {
  // The right is tested first, so its holder gets true even when no course is current.
  if (DroitSupprimerCours()) return true;
  return C() && LireChaineCourte(C()->Proprietaire, 3) == CodeUtilisateurConnecte;
}

bool PourChaqueCours(const std::function<bool()>& routine, Integer index) { return UniteCours.PourChaque(routine, index); }

// --- filters -------------------------------------------------------------------------------

bool EstCoursPlace() { return C() && EtatPlace(C()->Etat); }
bool EstCoursPere() { return C() && C()->Genre == GC_Pere; }
bool EstCoursFils() { return C() && C()->Genre == GC_Fils; }
bool CoursNonPlace() { return C() && C()->Genre != GC_Pere && !EtatPlace(C()->Etat); }
bool CoursNonPlaceNonMarque() { return CoursNonPlace() && C()->Transitoire != 1; }
// Compares with EC_Place alone, whereas CoursNonPlace uses EtatPlace: another state that EtatPlace
// accepts passes here and fails there.
bool CoursHorsEtatPlace() { return C() && C()->Genre != GC_Pere && C()->Etat != EC_Place; }
bool CoursPlaceOuVerrouille() {
  return C() && C()->Genre != GC_Pere && (C()->Etat == EC_Place || C()->Etat == EC_Verrouille);
}
bool CoursPlaceOuVerrouilleSouple() {
  return C() && C()->Genre != GC_Pere && (C()->Etat == EC_Place || C()->Etat == EC_VerrouilleSouple);
}
bool CoursVerrouille() { return C() && C()->Genre != GC_Pere && C()->Etat == EC_Verrouille; }
bool CoursVerrouilleSouple() { return C() && C()->Genre != GC_Pere && C()->Etat == EC_VerrouilleSouple; }
bool CoursVerrouilleDurOuSouple() {
  return C() && C()->Genre != GC_Pere && (C()->Etat == EC_Verrouille || C()->Etat == EC_VerrouilleSouple);
}
bool CoursNonPlacableOuPere() { return C() && (C()->Genre == GC_Pere || C()->Etat == EC_NonPlacable); }
bool CoursPereAvecFilsNonPlacable() {
  if (!EstCoursPere()) return false;
  // The walk makes each child current, so C() inside the routine is the child; false leaves the
  // parent out.
  return ParcourirCoursFils([] { return C()->Etat == EC_NonPlacable; }, false);
}
bool CoursDansEtats(TypeEnsembleEtats etats) {
  // A parent passes whatever its own state, even with an empty set.
  return C() && (C()->Genre == GC_Pere || EtatDansEnsemble(C()->Etat, etats));
}
bool CoursVisibleEtExtrait() { return C() && C()->Extrait != 0 && C()->Visible != 0; }
bool CoursDeMatiere(Cardinal matiere) {
  if (!C() || C()->Matiere != matiere) return false;
  if (C()->Genre != GC_Pere) return true;
  // Looks for a child with another subject and negates the answer. For subject 7 with children on
  // 7 and 9, the walk stops at 9 and the parent is refused; a parent without children matches.
  return !ParcourirCoursFils([matiere] { return C()->Matiere != matiere; }, false);
}
bool CoursDePonderation(Cardinal ponderation, Byte tests) {
  if (!C()) return false;
  // With weightings 4 and 6 and 6 asked for, tests 1 gives false, 2 and 3 give true; tests 0
  // matches nothing.
  return ((tests & 1) && C()->Ponderation == ponderation) || ((tests & 2) && C()->PonderationT2 == ponderation);
}
bool CoursDeTypologie(Cardinal typologie) { return C() && C()->Typologie == typologie; }
bool CoursDeRegroupement(Cardinal regroupement) { return C() && C()->Regroupement == regroupement; }
// Asking for site 0 finds a course without a site, the value InitialiserCours leaves.
bool CoursDeSite(Cardinal site) { return C() && C()->Site == site; }
