/*
 * Gives a record table one object that creates it, declares it to the base, searches and walks it,
 * and tells the base of changes. The table's handle is also its record buffer: a search key is
 * written into it and the record found replaces the key, so most searches move the current record.
 * A table is created with its indexes first and declared afterwards; an undeclared one still takes
 * changes, but the base is not notified. The walks save the current record number on the unit's
 * own stack and put it back when they end.
 */
#include "data/resources/UniteTable.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "data/resources/EcransHooks.h"
#include "database/RecordStoreGenerations.h"
#include "database/RecordStoreLectures.h"
#include "framework/Resultat.h"
#include "framework/Traceur.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/NetBase.h"

// Indexed by the unit's slot. `Declarer` writes from slot 1 up, so a unit with slot 0 leaves no
// number here.
Integer NumerosTables[NombreSlotsTables] = {};

// Takes the first layout whose threshold is above the version, so thresholds must ascend. A layout
// with no components has no threshold and is passed over; the last layout serves when none
// matches. With thresholds 3, 5 and none, version 4 gives rank 1 and version 6 rank 2. An empty
// list gives 0, which is then no valid rank.
std::size_t ChoisirDisposition(std::span<const TDispositionStockee> dispositions,
                               const TypeVersionBase& version) {
  for (std::size_t i = 0; i < dispositions.size(); ++i) {
    const TDispositionStockee& d = dispositions[i];
    if (d.Composants > 0 && VersionInferieure(version, d.Seuil, d.Composants)) return i;
  }
  return dispositions.empty() ? 0 : dispositions.size() - 1;
}

// --- short strings ------------------------------------------------------------------

std::string LireChaineCourte(const Byte* champ, Integer maximum) {
  // The first byte is the length, capped by the field: a stored 40 in a field of 32 reads 32
  // characters.
  const Integer n = std::min<Integer>(champ[0], maximum);
  return std::string(reinterpret_cast<const char*>(champ + 1), std::size_t(n));
}

void EcrireChaineCourte(Byte* champ, Integer maximum, const std::string& texte) {
  const Integer n = std::min<Integer>(Integer(texte.size()), maximum);
  // The field occupies `maximum` + 1 bytes. All are cleared, so the tail of a longer former text
  // does not stay behind the new one.
  std::memset(champ, 0, std::size_t(maximum) + 1);
  champ[0] = Byte(n);
  std::memcpy(champ + 1, texte.data(), std::size_t(n));
}

void CopierChaineCourte(Byte* cible, Integer maximumCible, const Byte* source, Integer maximumSource) {
  // As writing what reading gives, without a string between (the two fields
  // may be one).
  const Integer n = std::min<Integer>(std::min<Integer>(source[0], maximumSource), maximumCible);
  // The length byte cannot exceed 255, so the text fits. It is set aside before the target is
  // cleared, since clearing would erase the source when both are the same field.
  Byte texte[256];
  std::memcpy(texte, source + 1, std::size_t(std::max<Integer>(n, 0)));
  std::memset(cible, 0, std::size_t(maximumCible) + 1);
  cible[0] = Byte(std::max<Integer>(n, 0));
  std::memcpy(cible + 1, texte, std::size_t(std::max<Integer>(n, 0)));
}

// --- the unit -------------------------------------------------------------------------

TUniteTableBase::TUniteTableBase(std::string nom, Integer slot, Integer tailleFiche)
    : nom_(std::move(nom)), slot_(slot), tailleFiche_(tailleFiche) {}

TUniteTableBase::~TUniteTableBase() { LibererTable(); }

void TUniteTableBase::CreerTable(std::initializer_list<TDeclarationIndex> index) {
  CreerTable(Integer(index.size()));
  Integer numero = 0;
  for (const TDeclarationIndex& d : index) {
    // Indexes must be listed as 1, 2, 3 and so on. The check comes before the handle test, so a
    // wrong list raises even when no table was created.
    if (d.Numero != ++numero) throw std::logic_error(nom_ + " : index " + std::to_string(d.Numero) + " hors de son rang");
    if (!handle_) continue;
    XiDeclarerIndex(handle_, d.Numero, Integer(d.Cles.size()), d.Unicite == IndexUnique);
    Integer partie = 0;
    for (const TCleIndex& c : d.Cles) {
      // The handle points at the record buffer, so a key field is given as the handle plus its
      // offset in the record. Keys can therefore be declared only once the table exists.
      XiDeclarerCle(handle_, d.Numero, ++partie, static_cast<Byte*>(handle_) + c.Decalage, c.Extra, c.Routine);
    }
  }
}

// Any former table is freed first, so calling this again starts from an empty table that has to be
// declared anew.
void TUniteTableBase::CreerTable(Integer nombreIndex, Integer capacite) {
  LibererTable();
  XiCreer(handle_, capacite, tailleFiche_, nombreIndex);
}

// Everything tied to the old handle goes with it: saved record numbers would mean nothing in
// another table, and clearing `declaree_` stops the notifications.
void TUniteTableBase::LibererTable() {
  if (handle_) XiLiberer(handle_);
  handle_ = nullptr;
  declaree_ = false;
  pile_.clear();
}

namespace {

// What one record of each table is, for the user, by the table's file
// code: the records a reading leaves out are named by it.
const char* CleDesignationFiche(const std::string& code) {
  static const std::unordered_map<std::string, const char*> cles = {
      {".CIV", Q_CLE_TRADUCTION("SupTableFicheCIV")}, {".PON", Q_CLE_TRADUCTION("SupTableFichePON")},
      {".CAL", Q_CLE_TRADUCTION("SupTableFicheCAL")}, {".JRF", Q_CLE_TRADUCTION("SupTableFicheJRF")},
      {".MAD", Q_CLE_TRADUCTION("SupTableFicheMAD")}, {".PAY", Q_CLE_TRADUCTION("SupTableFichePAY")},
      {".LIE", Q_CLE_TRADUCTION("SupTableFicheLIE")}, {".ELE", Q_CLE_TRADUCTION("SupTableFicheELE")},
      {".FMR", Q_CLE_TRADUCTION("SupTableFicheFMR")}, {".SFM", Q_CLE_TRADUCTION("SupTableFicheSFM")},
      {".TYP", Q_CLE_TRADUCTION("SupTableFicheTYP")}, {".MAT", Q_CLE_TRADUCTION("SupTableFicheMAT")},
      {".RLM", Q_CLE_TRADUCTION("SupTableFicheRLM")}, {".CUR", Q_CLE_TRADUCTION("SupTableFicheCUR")},
      {".STP", Q_CLE_TRADUCTION("SupTableFicheSTP")}, {".RES", Q_CLE_TRADUCTION("SupTableFicheRES")},
      {".PRT", Q_CLE_TRADUCTION("SupTableFichePRT")}, {".RFM", Q_CLE_TRADUCTION("SupTableFicheRFM")},
      {".RLR", Q_CLE_TRADUCTION("SupTableFicheRLR")}, {".LPP", Q_CLE_TRADUCTION("SupTableFicheLPP")},
      {".RLP", Q_CLE_TRADUCTION("SupTableFicheRLP")}, {".LCL", Q_CLE_TRADUCTION("SupTableFicheLCL")},
      {".RGC", Q_CLE_TRADUCTION("SupTableFicheRGC")}, {".MCR", Q_CLE_TRADUCTION("SupTableFicheMCR")},
      {".CRS", Q_CLE_TRADUCTION("SupTableFicheCRS")}, {".RLC", Q_CLE_TRADUCTION("SupTableFicheRLC")},
      {".RPC", Q_CLE_TRADUCTION("SupTableFicheRPC")}, {".IRS", Q_CLE_TRADUCTION("SupTableFicheIRS")},
      {".ICR", Q_CLE_TRADUCTION("SupTableFicheICR")}, {".PAM", Q_CLE_TRADUCTION("SupTableFichePAM")},
      {".RRU", Q_CLE_TRADUCTION("SupTableFicheRRU")}, {".PRC", Q_CLE_TRADUCTION("SupTableFichePRC")},
      {".APP", Q_CLE_TRADUCTION("SupTableFicheAPP")}, {".RRE", Q_CLE_TRADUCTION("SupTableFicheRRE")},
      {".LSL", Q_CLE_TRADUCTION("SupTableFicheLSL")}, {".PSI", Q_CLE_TRADUCTION("SupTableFichePSI")},
      {".SIT", Q_CLE_TRADUCTION("SupTableFicheSIT")}, {".TSI", Q_CLE_TRADUCTION("SupTableFicheTSI")},
      {".RRM", Q_CLE_TRADUCTION("SupTableFicheRRM")}, {".MDL", Q_CLE_TRADUCTION("SupTableFicheMDL")},
      {".RCM", Q_CLE_TRADUCTION("SupTableFicheRCM")}, {".RAP", Q_CLE_TRADUCTION("SupTableFicheRAP")},
      {".RGR", Q_CLE_TRADUCTION("SupTableFicheRGR")},
  };
  // The keys are in upper case, so ".civ" finds ".CIV". An unknown code gives null, and `Declarer`
  // then keeps the designation its caller supplied.
  const auto it = cles.find(UpperCase(code));
  return it == cles.end() ? nullptr : it->second;
}

}  // namespace

Integer TUniteTableBase::Declarer(Integer tailleStockee, const std::string& code, TProceduresNetXi procedures) {
  if (const char* cle = CleDesignationFiche(code)) procedures.Designation = TraduireCle(cle);
  const Integer numero = DeclarerTableReseau(&handle_, tailleStockee, code, procedures);
  if (slot_ > 0 && slot_ < NombreSlotsTables) NumerosTables[slot_] = numero;
  // A negative number means the declaration was refused; changes are then made without notifying
  // the base.
  declaree_ = numero >= 0;
  return numero;
}

Integer TUniteTableBase::Declarer(std::span<const TDispositionStockee> dispositions, std::size_t rang,
                                  const std::string& code, TProceduresNetXi procedures) {
  // Only the last layout is the current one. Of three layouts, ranks 0 and 1 get the restricted
  // writer and rank 2 keeps its own. `rang` must be a valid rank.
  if (rang + 1 < dispositions.size() && procedures.XiToNetXi) {
    // The capture copies the original writer before the member is replaced, so the new one does
    // not call itself. It passes deletions on and answers false for creations and modifications,
    // which are thus not written in an older layout.
    procedures.XiToNetXi = [ecrire = procedures.XiToNetXi](void* source, void* cible, Integer numero,
                                                           TypeGenreModif genre) {
      return genre == GM_Suppression && ecrire(source, cible, numero, genre);
    };
  }
  return Declarer(dispositions[rang].Taille, code, procedures);
}

void TUniteTableBase::ViderTampon() {
  if (handle_) std::memset(handle_, 0, std::size_t(tailleFiche_));
}

// With no current record a 0 is still pushed, which keeps saves and restores paired. Without a
// table nothing is pushed.
void TUniteTableBase::SauverPointeur() {
  if (handle_) pile_.push_back(XiNumeroCourant(handle_));
}

void TUniteTableBase::RestaurerPointeur() {
  if (!handle_ || pile_.empty()) return;
  const Cardinal n = pile_.back();
  pile_.pop_back();
  XiLire(handle_, n);  // 0 (or a record gone since) leaves no current record
}

// The caller puts the key in the buffer beforehand. On failure, `relire` reads the previous record
// again, which also overwrites that key; otherwise the table stays as the search left it.
bool TUniteTableBase::Chercher(Integer index, bool relire) {
  if (!handle_) return false;
  const Cardinal avant = XiNumeroCourant(handle_);
  XiChercher(handle_, index);
  if (XiStatut == XiStatutLu) return true;
  if (relire) XiLire(handle_, avant);
  return false;
}

bool TUniteTableBase::AllerAAdresse(Integer adresse, Integer indexAdresse) {
  if (!handle_) return false;
  const Cardinal avant = XiNumeroCourant(handle_);
  // The rest of the buffer is zeroed so that leftovers of the current record cannot enter the key.
  // Edits not yet written with `Modifier` are lost, whether the search succeeds or not.
  std::memset(handle_, 0, std::size_t(tailleFiche_));
  std::memcpy(handle_, &adresse, sizeof adresse);  // the address is the first field
  XiChercher(handle_, indexAdresse);
  if (XiStatut == XiStatutLu) return true;
  XiLire(handle_, avant);
  return false;
}

// A search of the index that leaves the buffer and the current record as
// they are: the key is made in a buffer of its own (the address is the
// first field, every other byte zero, as AllerAAdresse makes it).
namespace {

// The answers of the address searches of one table, kept while the table
// answers the same generation: the links read with a base look up each
// resource and course many times.
struct TAdressesTrouvees {
  std::uint64_t Generation = 0;
  // Index numbers start at 1, so -1 matches none and the first search resets the entry even at
  // generation 0.
  Integer Index = -1;
  std::unordered_map<Integer, Cardinal> Numeros;
};

}  // namespace

// Unlike `AllerAAdresse`, this answers a record number without reading the record. Address 0
// stands for no record and gives 0 without a search.
Cardinal TUniteTableBase::NumeroDAdresse(Integer adresse, Integer indexAdresse) {
  if (!handle_ || adresse == 0) return 0;
  thread_local std::unordered_map<const TUniteTableBase*, TAdressesTrouvees> trouvees;
  TAdressesTrouvees& t = trouvees[this];
  const std::uint64_t generation = XiGeneration(handle_);
  // One entry holds the answers of a single index at a single generation. Once the table changes
  // generation, or another index is asked for, the old numbers may be wrong and are dropped.
  if (generation != t.Generation || indexAdresse != t.Index) {
    t.Numeros.clear();
    t.Generation = generation;
    t.Index = indexAdresse;
  }
  if (const auto i = t.Numeros.find(adresse); i != t.Numeros.end()) return i->second;
  thread_local std::vector<Byte> cle;
  cle.assign(std::size_t(tailleFiche_), 0);
  std::memcpy(cle.data(), &adresse, sizeof adresse);
  const Cardinal numero = XiTrouver(handle_, indexAdresse, cle.data());
  // A failed search is kept too, as its 0, so a missing address is searched once per generation.
  t.Numeros.emplace(adresse, numero);
  return numero;
}

bool TUniteTableBase::PourChaque(const std::function<bool()>& routine, Integer index) {
  return PourChaqueDepuis(index, nullptr, nullptr, routine);
}

// The guard puts the position back on every way out, including a stop by the routine or an
// exception. `ParcourirDepuis` alone leaves the table wherever the walk ended.
bool TUniteTableBase::PourChaqueDepuis(Integer index, const std::function<void()>& preparerCle,
                                       const std::function<bool()>& garder,
                                       const std::function<bool()>& routine) {
  if (!handle_) return false;
  TGardePosition garde(*this);
  return ParcourirDepuis(index, preparerCle, garder, routine);
}

bool TUniteTableBase::ParcourirDepuis(Integer index, const std::function<void()>& preparerCle,
                                      const std::function<bool()>& garder, const std::function<bool()>& routine) {
  if (!handle_) return false;
  bool trouve;
  // `preparerCle` fills a zeroed buffer, so it sets only the key fields it needs. Without it the
  // walk starts at the first record of the index.
  if (preparerCle) {
    std::memset(handle_, 0, std::size_t(tailleFiche_));
    preparerCle();
    XiChercher(handle_, index);
    trouve = XiStatut > 0;
  } else {
    trouve = XiPremier(handle_, index);
  }
  // Later records are not compared with the starting key here: `garder` has to end the walk when
  // the key changes, otherwise it runs to the end of the index.
  while (trouve && (!garder || garder())) {
    // The next record's number is taken before the routine (which may
    // delete the current one) without reading it: XiSuivant then XiLire of
    // the current record would leave the same state, and read it for nothing.
    const Cardinal courant = XiNumeroCourant(handle_);
    const Cardinal suivant = XiNumeroSuivant(handle_, index);
    // A current record that can no longer be read is skipped and the walk goes on; true from the
    // routine stops it at once.
    if (XiLire(handle_, courant) && routine()) return true;
    // In the order 4, 9, 2, number 9 is held before the routine runs on 4, so deleting 4 does no
    // harm. If the routine deletes 9 instead, this read fails and the walk ends before 2.
    trouve = suivant != 0 && XiLire(handle_, suivant);
  }
  return false;
}

// --- the position guard -------------------------------------------------------------

TGardePosition::TGardePosition(TUniteTableBase& unite) : unite_(&unite), profondeur_(unite.ProfondeurPile()) {
  // Comparing depths tells whether something was pushed: from 2 to 3 there is a position to
  // restore, while a unit without a table stays at 2.
  unite.SauverPointeur();
  sauve_ = unite.ProfondeurPile() > profondeur_;
}

// This form uses the record store's own position stack instead of a unit's, so the table has to
// outlive the guard.
TGardePosition::TGardePosition(void* table) : table_(table) {
  if (!table_) return;
  XiEmpilerPosition(table_);
  sauve_ = true;
}

void TGardePosition::Restaurer() {
  if (!sauve_) return;
  // Cleared before restoring, so a second call cannot pop a position saved by someone else.
  sauve_ = false;
  if (unite_) {
    // A table freed since (its stack emptied) has nothing of ours to pop.
    if (unite_->ProfondeurPile() > profondeur_) unite_->RestaurerPointeur();
  } else {
    XiDepilerPosition(table_);
  }
}

bool CreerParDefautSaufFusion(const std::function<void()>& creer) {
  // The base is tested first, so its option is read only when it exists; having no base counts as
  // not merging.
  const bool fusion = BaseExiste(NumeroNetBaseCourante) && NetBaseNumero(NumeroNetBaseCourante)->Option(OB_Fusion);
  if (!fusion && ConnecteEstAdministrateur()) creer();
  // The answer is false whether or not `creer` ran, so it does not tell if defaults were created.
  return false;
}

namespace {

// Passes the kind and the table number but no record number, so callers signal while the record
// concerned is current. A failure is traced and does not undo the change.
void Signaler(const TUniteTableBase& unite, TypeGenreModif genre) {
  if (!unite.Declaree()) return;  // not declared in a base: nothing to tell
  const Integer numero = unite.NumeroTable();
  TResultat* r = NotifierModificationTable(genre, numero);
  // A failure to write the slot in place leaves the record in memory; the
  // base's next save writes it. It is traced so it is not lost silently.
  if (EstErreur(r)) TracerLigne(nullptr, "Signalement " + unite.Nom() + " : " + MessageDe(r));
}

}  // namespace

bool TUniteTableBase::Ajouter() {
  if (!handle_) return false;
  XiAjouter(handle_);
  // Adding succeeds with the "read" status, the new record being current, whereas modifying and
  // deleting succeed with `XiStatutRien`. The tests are not interchangeable.
  if (XiStatut != XiStatutLu) return false;
  Signaler(*this, GM_Creation);
  SignalerModificationDonnees();
  return true;
}

bool TUniteTableBase::Modifier() {
  if (!handle_) return false;
  XiModifier(handle_);
  // A refused modification returns before anything is signalled, so neither the base nor the
  // session hears of it.
  if (XiStatut != XiStatutRien) return false;
  Signaler(*this, GM_Modification);
  SignalerModificationDonnees();
  return true;
}

bool TUniteTableBase::Supprimer() {
  if (!handle_ || XiNumeroCourant(handle_) == 0) return false;
  // Signalled before the deletion, while the record is still current; afterwards there would be no
  // current record to notify.
  Signaler(*this, GM_Suppression);
  XiSupprimer(handle_);
  if (XiStatut != XiStatutRien) return false;
  SignalerModificationDonnees();
  return true;
}
