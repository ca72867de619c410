// The typologies table: record, indexes, stored layouts, lookups and changes.
#include "containers/EnsembleNumeros.h"
#include "data/courses/SupTypologieCours.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "data/courses/ServicesCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupRelationParenteCours.h"
#include "data/resources/CodesCommandes.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupApports.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupSite.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/ByteOrder.h"
#include "platform/Collation.h"

// Keeps the table of course typologies: it creates and indexes the table, converts stored records,
// answers lookups and applies changes. Everything turns on one current record, whose buffer T()
// exposes; a lookup may move it, so routines that must not disturb the caller go through
// SansBouger, SurNumero or a saved number. Changes fill the buffer, then call Ajouter or Modifier,
// and reread the former record when that fails. The table must be created before use, and that
// step also installs the hooks through which courses and subject inputs query typologies. Changing
// a category or deleting a typology also updates the inputs or courses that depend on it.
TUniteTable<TFicheTypologie> UniteTypologies("SupTypologieCours", NT_TYP);

namespace {

using F = TFicheTypologie;
// Null while no table exists, hence the test of T() at the head of most entry points.
F* T() { return TableTypologies(); }
bool ModePermis() { return ModeTravail != ModeConsultation; }

constexpr const char* NomAucun = "Aucun";
constexpr const char* NomCours = "Cours";
// Exact, untranslated names as stored. The order pairs with the categories array in
// CreerTypologiesCoursParDefaut, so both must change together.
constexpr const char* NomsPredefinis[] = {"Aucun", "Cours", "TD", "TP", "Option"};
// The course command's code for a change of typology.
constexpr CodeCommandeModification CodeTypologieCours = 0x80190205u;

// The second argument of SurNumero is the fallback answer: an unknown typology gives address 0 and
// structure StructureAucune.
void RenseignerServices() {
  ServicesCours.NombreTypologies = [] { return T() ? Integer(XiNombreFiches(T())) : 0; };
  ServicesApports.TypologieExiste = ExisteTypologie;
  ServicesApports.TypologieDAdresse = [](Integer adresse) {
    return UniteTypologies.NumeroDAdresse(adresse, IndexTypologies::Adresse);
  };
  ServicesApports.AdresseTypologie = [](Cardinal typologie) {
    return UniteTypologies.SurNumero(typologie, Integer(0), [] { return T()->Adresse; });
  };
  ServicesApports.StructureTypologie = [](Cardinal typologie) {
    return UniteTypologies.SurNumero(typologie, StructureAucune, [] { return T()->Categorie; });
  };
  ServicesApports.TypologieParDefaut = NumeroTypologieParDefaut;
}

// The typology's name compared as the screens do: case ignored.
bool MemeNomSansCasse(const std::string& a, const std::string& b) { return AnsiSameText(a, b); }

}  // namespace

// --- stored layouts ----------------------------------------------------------------------

std::span<const TDispositionStockee> DispositionsTypologie() {
  // The row number is the `rang` that LireTypologieStockee tests, so rows cannot be reordered or
  // inserted without changing it. Sizes grow by appending: 14 bytes hold the name (length byte
  // plus 13), 20 add the colour at 16 to 19, and the current size adds the duration at 20 and the
  // category at 24.
  static const TDispositionStockee table[] = {
      {{2, 0, 12, 0}, 3, 14},
      {{4, 0, 99, 0}, 3, 20},
      {{0, 0, 0, 0}, 0, TailleStockeeTypologie},
  };
  return table;
}

bool LireTypologieStockee(std::size_t rang, const Byte* s, F& f, Integer adresse) {
  f = F{};
  f.Adresse = adresse;
  CopierChaineCourte(f.Nom, 13, s, 13);
  // An unnamed record of the oldest layout becomes "Cours", which then counts as a predefined
  // typology.
  if (rang == 0 && f.Nom[0] == 0) EcrireChaineCourte(f.Nom, 13, NomCours);
  f.Couleur = rang == 0 ? CouleurTypologieParDefaut : GetLEInt32(s + 16);
  if (rang >= 2) {
    f.Duree = GetLEInt32(s + 20);
    f.Categorie = s[24];
  } else {
    // Layouts without a duration get one hour, expressed in places of the grid: with 4 places per
    // hour, 4. The places per hour must therefore be known before records are read.
    f.Duree = NombrePlacesParHeure();
    f.Categorie = 1;
  }
  return true;
}

// Writes the newest layout whatever the layout read. The address is not stored; the reader
// receives it as a parameter. Clearing first leaves zeros in the gap at bytes 14 and 15 and after
// the category.
void EcrireTypologieStockee(const F& f, Byte* s) {
  std::memset(s, 0, TailleStockeeTypologie);
  CopierChaineCourte(s, 13, f.Nom, 13);
  PutLEInt32(s + 16, f.Couleur);
  PutLEInt32(s + 20, f.Duree);
  s[24] = f.Categorie;
}

// --- the table ---------------------------------------------------------------------------

void CreerTableTypologie() {
  // The name key is unique, so adding or renaming to a name already present fails, and the callers
  // restore the buffer. Addresses may repeat.
  UniteTypologies.CreerTable({
      {IndexTypologies::Nom, IndexUnique, {Cle(&F::Nom)}},
      {IndexTypologies::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
  });
  RenseignerServices();
}

void LibererTableTypologie() { UniteTypologies.LibererTable(); }

void DeclarerTableTypologie() {
  // The layout is chosen once, here, from the version of the open base and captured by the reader;
  // VersionBaseOuverte must be set before this call.
  const std::size_t rang = ChoisirDisposition(DispositionsTypologie(), VersionBaseOuverte);
  TProceduresNetXi p = UniteTypologies.Conversions(
      [rang](const Byte* s, F& f, Integer n) { return LireTypologieStockee(rang, s, f, n); }, EcrireTypologieStockee);
  p.AllerAAdresse = ChercherTypologieParIdentifiant;
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerTypologiesCoursParDefaut); };
  UniteTypologies.Declarer(DispositionsTypologie(), rang, ".TYP", p);
}

void CreerTypologiesCoursParDefaut() {
  if (!T()) return;
  TEmpilementTraitement traitement(CM_CREER_TYPOLOGIES_COURS_PAR_DEFAUT);
  const Byte categories[] = {0, 1, 2, 2, 3};
  // Results are ignored, so a name that cannot be added does not stop the following ones. The
  // pairs are Aucun 0, Cours 1, TD 2, TP 2, Option 3.
  for (std::size_t i = 0; i < 5; ++i) CreerTypologie(NomsPredefinis[i], categories[i]);
}

void EmpilerTypologieCourante() { UniteTypologies.SauverPointeur(); }
void DepilerTypologieCourante() { UniteTypologies.RestaurerPointeur(); }

// Prepares the buffer only; nothing reaches the table until Ajouter.
void InitialiserTypologie() {
  UniteTypologies.ViderTampon();
  T()->Couleur = CouleurTypologieParDefaut;
  T()->Duree = NombrePlacesParHeure();
  T()->Categorie = 0;
}

// --- lookups ------------------------------------------------------------------------------

bool ChercherTypologieParIdentifiant(Integer adresse) {
  return UniteTypologies.AllerAAdresse(adresse, IndexTypologies::Adresse);
}

bool ChercherTypologieAucun() {
  return UniteTypologies.Chercher(IndexTypologies::Nom, [] { EcrireChaineCourte(T()->Nom, 13, NomAucun); }, false);
}

bool ChercherTypologieCours() {
  return UniteTypologies.Chercher(IndexTypologies::Nom, [] { EcrireChaineCourte(T()->Nom, 13, NomCours); }, false);
}

// Moves the current record on success. Number 0 means no typology and is refused without reading.
bool LireTypologie(Cardinal typologie) { return T() && typologie != 0 && XiLire(T(), typologie); }
bool ExisteTypologie(Cardinal typologie) { return UniteTypologies.SurNumero(typologie, false, [] { return true; }); }

std::string LibelleTypologieCourante() {
  return T() && UniteTypologies.Courant() != 0 ? LireChaineCourte(T()->Nom, 13) : "";
}

// Case counts here: "TD" is predefined, "td" is not.
bool EstTypologiePredefinie() {
  if (!T() || UniteTypologies.Courant() == 0) return false;
  const std::string nom = LibelleTypologieCourante();
  return std::any_of(std::begin(NomsPredefinis), std::end(NomsPredefinis), [&](const char* n) { return nom == n; });
}

bool EstTypologieAucun(Cardinal typologie) {
  return UniteTypologies.SurNumero(typologie, false, [] { return LibelleTypologieCourante() == NomAucun; });
}

Cardinal NumeroTypologieParDefaut() {
  return UniteTypologies.SansBouger<Cardinal>(0, [] {
    // The name is compared again after the search, so landing on another record gives 0 rather
    // than a wrong default.
    return ChercherTypologieAucun() && LibelleTypologieCourante() == NomAucun ? UniteTypologies.Courant() : 0;
  });
}

Integer DureeTypologieAucun() {
  return UniteTypologies.SansBouger<Integer>(0, [] { return ChercherTypologieAucun() ? T()->Duree : 0; });
}

Integer DureeTypologieCours() {
  return UniteTypologies.SansBouger<Integer>(0, [] { return ChercherTypologieCours() ? T()->Duree : 0; });
}

// Falls back to category 1, not 0, when "Aucun" is not found.
Byte CategorieTypologieAucun() {
  return UniteTypologies.SansBouger<Byte>(1, [] { return ChercherTypologieAucun() ? T()->Categorie : Byte(1); });
}

Byte CategorieTypologie(Cardinal typologie) {
  return UniteTypologies.SurNumero(typologie, Byte(1), [] { return T()->Categorie; });
}

Byte CategorieDeGenre(Byte genre) {
  if (genre == GenrePartieTD) return 2;
  if (genre == GenrePartieOption) return 3;
  return 1;
}

// --- changes ------------------------------------------------------------------------------

bool CreerTypologie(const std::string& nom, Byte categorie) {
  if (!T() || !ModePermis()) return false;
  const std::string n = nom.substr(0, 13);
  if (n.empty()) return false;
  // The translated default label is refused, whatever its case, once the table counts more than
  // one record.
  if (XiNombreFiches(T()) > 1 && MemeNomSansCasse(n, TraduireCle("SupAffTypologieCoursParDefaut")))
    return false;
  TEmpilementTraitement traitement(CM_CREER_TYPOLOGIE_COURS);
  const Cardinal avant = UniteTypologies.Courant();
  InitialiserTypologie();
  EcrireChaineCourte(T()->Nom, 13, n);
  // Must follow InitialiserTypologie, which sets the category to 0.
  T()->Categorie = categorie;
  if (!UniteTypologies.Ajouter()) {
    XiLire(T(), avant);
    return false;
  }
  if (!EstTypologiePredefinie()) {
    const Cardinal nouvelle = UniteTypologies.Courant();
    const Integer duree = DureeTypologieAucun();
    // Looking up the duration of "Aucun" used the same buffer, so the new record is read again
    // before being changed. Without "Aucun" the duration becomes 0.
    if (LireTypologie(nouvelle)) {
      T()->Duree = duree;
      UniteTypologies.Modifier();
    }
  }
  return true;
}

namespace {

// Common path of the modifiers: checks the mode and the current record, applies `changer` to the
// buffer, then writes. If the write is refused, rereading the record discards the edits left in
// the buffer.
template <class Changer>
bool ModifierCourante(CodeCommandeModification code, Changer changer) {
  if (!T() || !ModePermis() || UniteTypologies.Courant() == 0) return false;
  TEmpilementTraitement traitement(code);
  const Cardinal courante = UniteTypologies.Courant();
  changer(*T());
  if (UniteTypologies.Modifier()) return true;
  XiLire(T(), courante);
  return false;
}

}  // namespace

bool ModifierTypologie(const F& fiche) {
  return ModifierCourante(CM_MODIFIER_TYPOLOGIE_COURS, [&](F& f) {
    // The record keeps its own address whatever `fiche` carries, so lookups by address still find
    // it.
    const Integer adresse = f.Adresse;
    f = fiche;
    f.Adresse = adresse;
  });
}

bool ModifierNomTypologie(const std::string& nom) {
  return ModifierCourante(CM_MODIFIER_NOM_TYPOLOGIE_COURS, [&](F& f) { EcrireChaineCourte(f.Nom, 13, nom); });
}

bool ModifierDureeTypologie(Integer duree) {
  return ModifierCourante(CM_MODIFIER_DUREE_TYPOLOGIE_COURS, [=](F& f) { f.Duree = duree; });
}

// Only category 0 can be refused, and only while a subject input uses the typology; the callback
// returns true to stop at the first one.
bool ChangementCategorieTypologieRefuse(Byte categorie) {
  if (categorie != 0 || !T() || UniteTypologies.Courant() == 0) return false;
  return PourChaqueApportMatiereDeTypologie(UniteTypologies.Courant(), [] { return true; });
}

bool ModifierCategorieTypologie(Byte categorie) {
  if (!T() || !ModePermis() || UniteTypologies.Courant() == 0) return false;
  if (ChangementCategorieTypologieRefuse(categorie)) return false;
  const Cardinal typologie = UniteTypologies.Courant();
  TEmpilementTraitement traitement(CM_MODIFIER_STRUCTURE_TYPOLOGIE_COURS);
  if (categorie != T()->Categorie) {
    // Numbers are gathered first and relations removed afterwards, so the walk does not run over
    // data being changed. An unchanged category leaves the relations alone.
    std::vector<Cardinal> apports;
    PourChaqueApportMatiereDeTypologie(typologie, [&apports] {
      apports.push_back(UniteApportsMatiere.Courant());
      return false;
    });
    for (Cardinal a : apports) SupprimerRelationsApportPeriodeDApport(a);
    // The walk and the removals may have moved the current typology, and ModifierCourante writes
    // whichever is current.
    LireTypologie(typologie);
  }
  return ModifierCourante(CM_MODIFIER_STRUCTURE_TYPOLOGIE_COURS, [=](F& f) { f.Categorie = categorie; });
}

// `raison` is 1 for a predefined typology and 0 for one used by a course or subject input; it is
// left untouched when the answer is false.
bool TypologieNonSupprimable(Integer& raison) {
  if (!T() || UniteTypologies.Courant() == 0) return false;
  if (EstTypologiePredefinie()) {
    raison = 1;
    return true;
  }
  const Cardinal typologie = UniteTypologies.Courant();
  const bool utilisee = (TableCours() && PourChaqueCours([typologie] { return CoursDeTypologie(typologie); })) ||
                        PourChaqueApportMatiereDeTypologie(typologie, [] { return true; });
  if (utilisee) raison = 0;
  return utilisee;
}

bool TypologieNonSupprimableNumero(Cardinal typologie, Integer& raison) {
  return UniteTypologies.SurNumero(typologie, false, [&raison] { return TypologieNonSupprimable(raison); });
}

// Use by courses does not block deletion: they are moved to a replacement first. Since predefined
// typologies are refused, the replacement ("Cours" or "Aucun") is never the record being deleted.
bool SupprimerTypologieCourante() {
  if (!T() || !ModePermis() || UniteTypologies.Courant() == 0 || EstTypologiePredefinie()) return false;
  const Cardinal typologie = UniteTypologies.Courant();
  TEmpilementTraitement traitement(CM_SUPPRIMER_TYPOLOGIE_COURS);
  // The courses go to "Cours"; a base without it gives them the default
  // typology, and one without either keeps the typology.
  Cardinal remplacante =
      UniteTypologies.SansBouger<Cardinal>(0, [] { return ChercherTypologieCours() && LibelleTypologieCourante() == NomCours ? UniteTypologies.Courant() : 0; });
  if (remplacante == 0) remplacante = NumeroTypologieParDefaut();
  if (remplacante == 0 || !LireTypologie(typologie)) return false;
  if (TableCours()) {
    // Collected before any change, because changing a course's typology alters what the walk is
    // selecting.
    std::vector<Cardinal> cours;
    PourChaqueCours([&cours, typologie] {
      if (CoursDeTypologie(typologie)) cours.push_back(CoursCourant());
      return false;
    });
    TGardeCours garde;
    TEmpilementTraitement code(CodeTypologieCours);
    for (Cardinal c : cours) {
      if (!LireCours(c)) continue;
      TableCours()->Typologie = remplacante;
      ModifierCoursCourant();
      // A child's parent follows.
      if (TableCours()->Genre == GC_Fils && AllerAuCoursPere() && TableCours()->Typologie == typologie) {
        TableCours()->Typologie = remplacante;
        ModifierCoursCourant();
      }
    }
  }
  // Reads the typology again before deleting, as the course updates may have moved the current
  // record.
  return LireTypologie(typologie) && UniteTypologies.Supprimer();
}

bool SupprimerTypologie(Cardinal typologie) {
  if (!T()) return false;
  TGardePosition garde(UniteTypologies);
  if (!LireTypologie(typologie)) return false;
  SupprimerTypologieCourante();
  return true;
}

void SupprimerTypologies(const TypeTableIndices& typologies) {
  // Works on a copy of the numbers, so deletions cannot disturb the loop if the caller's list
  // changes.
  const std::vector<Cardinal> copie = NumerosDe(typologies);
  for (Cardinal t : copie) SupprimerTypologie(t);
}
