/*
 * Stores named values of several kinds in a tree and reaches them by dotted paths, each level
 * handling one name and passing the rest down. Writers wrap a value record in an owned object, and
 * Ranger carries it to its level, creating trees on the way, before placing it in that level's
 * sorted list. The typed readers split paths the same way, copy the record out and check its kind
 * before using its field. Ownership turns on the record's Possede mark: when clear, a nested tree
 * is taken over; when set, it is duplicated. Freeing a value therefore frees the whole subtree
 * below it.
 */
#include "database/Proprietes.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/SysUtils.h"

Q_RESOURCESTRING(SProprieteTypeMismatch, "Type mismatch : %d attendu %d trouvé");
Q_RESOURCESTRING(SProprieteNonTrouvee, "Propriété non trouvée : %s");
Q_RESOURCESTRING(SProprieteIndexHorsLimites, "Index propriété hors limites (%d)");
Q_RESOURCESTRING(SProprieteSeparateurMalPlace, "Séparateur \"%s\" mal placé dans \"%s\"");
// Two spellings, as the two operations have always written them.
Q_RESOURCESTRING(SProprietePathInvalideRanger, "Path invalide : sous-propriete de type %d et non %d (tvProprietes)");
Q_RESOURCESTRING(SProprietePathInvalideChercher, "Path invalide : sous-propriété de type %d et non %d (tvProprietes)");

namespace {

constexpr char SeparateurChemin = '.';

void Vierge(TypeValeurProp& valeur, TTypeValeurProp genre) {
  // Resets the whole record, so text, bytes and the Possede mark of an earlier use do not survive.
  // A nested tree it pointed to is forgotten, not freed.
  valeur = TypeValeurProp();
  valeur.Genre = genre;
}

}  // namespace

// ---------------------------------------------------------------------------
// Values

void LibererValeurProp(TypeValeurProp& valeur) {
  // Possede is not consulted here: the tree goes whenever the kind is tvProprietes. A record
  // merely read out of a tree must not be passed in.
  if (valeur.Genre == tvProprietes) delete valeur.Proprietes;
  valeur = TypeValeurProp();
}

void EntierEnValeurProp(Integer v, TypeValeurProp& valeur) {
  Vierge(valeur, tvEntier);
  valeur.Entier = v;
}

void CardinalEnValeurProp(Cardinal v, TypeValeurProp& valeur) {
  Vierge(valeur, tvCardinal);
  valeur.Card = v;
}

void Int64EnValeurProp(Int64 v, TypeValeurProp& valeur) {
  Vierge(valeur, tvInt64);
  valeur.I64 = v;
}

void ExtendedEnValeurProp(Extended v, TypeValeurProp& valeur) {
  Vierge(valeur, tvExtended);
  valeur.Ext = v;
}

void DoubleEnValeurProp(double v, TypeValeurProp& valeur) {
  Vierge(valeur, tvDouble);
  valeur.Double = v;
}

void DateTimeEnValeurProp(TDateTime v, TypeValeurProp& valeur) { DoubleEnValeurProp(v, valeur); }

void BooleenEnValeurProp(bool v, TypeValeurProp& valeur) {
  Vierge(valeur, tvBooleen);
  valeur.Booleen = v;
}

void ProprietesEnValeurProp(TProprietes* v, TypeValeurProp& valeur) {
  // Possede stays clear, which tells the TValeurProp constructor to adopt this tree instead of
  // copying it.
  Vierge(valeur, tvProprietes);
  valeur.Proprietes = v;
}

void ChaineEnValeurProp(const std::string& v, TypeValeurProp& valeur) {
  Vierge(valeur, tvChaine);
  // Without a zero byte, find answers npos and the whole text is kept; five bytes "ab", zero, "cd"
  // give "ab".
  valeur.Chaine = v.substr(0, v.find('\0'));
}

void VerifierTypeValeurProp(const TypeValeurProp& valeur, TTypeValeurProp attendu) {
  // No conversion between kinds is attempted, because the numeric fields share one union. Reading
  // a text (4) as an Integer (0) reports 0 expected, 4 found.
  if (valeur.Genre != attendu)
    throw EExceptionProprieteTypeMismatch(
        Format(LoadResString(SProprieteTypeMismatch), {Integer(attendu), Integer(valeur.Genre)}));
}

Integer ValeurPropEnEntier(const TypeValeurProp& valeur) {
  VerifierTypeValeurProp(valeur, tvEntier);
  return valeur.Entier;
}

Cardinal ValeurPropEnCardinal(const TypeValeurProp& valeur) {
  VerifierTypeValeurProp(valeur, tvCardinal);
  return valeur.Card;
}

Extended ValeurPropEnExtended(const TypeValeurProp& valeur) {
  VerifierTypeValeurProp(valeur, tvExtended);
  return valeur.Ext;
}

double ValeurPropEnDouble(const TypeValeurProp& valeur) {
  VerifierTypeValeurProp(valeur, tvDouble);
  return valeur.Double;
}

std::string ValeurPropEnChaine(const TypeValeurProp& valeur) {
  VerifierTypeValeurProp(valeur, tvChaine);
  return valeur.Chaine;
}

bool ValeurPropEnBooleen(const TypeValeurProp& valeur) {
  VerifierTypeValeurProp(valeur, tvBooleen);
  return valeur.Booleen;
}

TProprietes* ValeurPropEnProprietes(const TypeValeurProp& valeur) {
  VerifierTypeValeurProp(valeur, tvProprietes);
  return valeur.Proprietes;
}

// "Impression.Marges.Haut" gives "Impression" and "Marges.Haut". "Marges." gives an empty rest, so
// callers treat it like "Marges". The outputs must be distinct from the path, which is still read
// after the head is assigned.
void DecouperCheminPropriete(const std::string& chemin, std::string& tete, std::string& reste) {
  std::size_t p = chemin.find(SeparateurChemin);
  if (p == 0)
    throw EExceptionProprietePathInvalide(
        Format(LoadResString(SProprieteSeparateurMalPlace), {std::string(1, SeparateurChemin), chemin}));
  if (p == std::string::npos) {
    tete = chemin;
    reste.clear();
  } else {
    tete = chemin.substr(0, p);
    reste = chemin.substr(p + 1);
  }
}

// ---------------------------------------------------------------------------
// TValeurProp

TProprietes::TValeurProp::TValeurProp(const TypeValeurProp& valeur) : valeur_(valeur) {
  // A copy read out of a tree refers to that tree's nested set: give this
  // value its own, so that freeing either tree leaves the other whole.
  if (valeur.Possede && valeur.Genre == tvProprietes && valeur.Proprietes)
    valeur_.Proprietes = valeur.Proprietes->Copier();
  // Copies handed out by Valeur carry this mark, so storing one elsewhere duplicates its tree.
  valeur_.Possede = true;
}

TProprietes::TValeurProp::~TValeurProp() { LibererValeurProp(valeur_); }

TProprietes::TValeurProp* TProprietes::TValeurProp::CreerDonnees(const void* octets, Integer nombre) {
  auto* v = new TValeurProp();
  v->valeur_.Genre = tvDonnees;
  // A negative count becomes 0 and 40 becomes 32; bytes beyond the limit are dropped without an
  // error.
  Integer n = std::clamp<Integer>(nombre, 0, TailleDonneesValeurProp);
  if (n > 0 && octets) std::memcpy(v->valeur_.Donnees.data(), octets, n);
  return v;
}

TProprietes::TValeurProp* TProprietes::TValeurProp::CreerBloc(const void* octets, Integer nombre) {
  auto* v = new TValeurProp();
  v->valeur_.Genre = tvBloc;
  // A null pointer or a count of zero or less still yields a tvBloc value, with an empty block.
  if (nombre > 0 && octets) {
    const Byte* p = static_cast<const Byte*>(octets);
    v->valeur_.Bloc.assign(p, p + nombre);
  }
  return v;
}

TProprietes* TProprietes::TValeurProp::AbandonnerProprietes() {
  TProprietes* p = valeur_.Genre == tvProprietes ? valeur_.Proprietes : nullptr;
  // The pointer is cleared because Extraire deletes this value next, and its destructor would
  // otherwise free the tree being handed over.
  if (p) valeur_.Proprietes = nullptr;
  return p;
}

// ---------------------------------------------------------------------------
// TProprietes

TProprietes::TProprietes() {
  // Find searches by order and the duplicate refusal applies to sorted lists, so both depend on
  // this setting.
  noms_.SetSorted(true);
  noms_.SetDuplicates(dupError);
  noms_.SetCaseSensitive(false);
  noms_.SetOwnsObjects(false);  // values are freed here, never by the list
}

TProprietes::~TProprietes() { Vider(); }

void TProprietes::Vider() {
  // Take the values out first: a value's destructor frees a whole subtree,
  // and the list must not refer to freed objects meanwhile.
  std::vector<TObject*> valeurs;
  valeurs.reserve(noms_.Count());
  for (Integer i = 0; i < noms_.Count(); ++i) valeurs.push_back(noms_.Objects(i));
  noms_.Clear();
  for (TObject* v : valeurs) delete v;
}

// The answer is the stored object itself, not a copy; it is valid only until that name is
// replaced, extracted or cleared.
TProprietes::TValeurProp* TProprietes::ValeurDeNom(const std::string& nom) const {
  Integer i = 0;
  if (!noms_.Find(nom, i)) return nullptr;
  return static_cast<TValeurProp*>(noms_.Objects(i));
}

TProprietes* TProprietes::SousArbre(const std::string& tete, const TResourceString& message) const {
  TValeurProp* v = ValeurDeNom(tete);
  // Nullptr can also come from the last line, when a tvProprietes value holds no tree; Ranger then
  // supplies one.
  if (!v) return nullptr;
  if (v->Valeur().Genre != tvProprietes)
    throw EExceptionProprietePathInvalide(
        Format(LoadResString(message), {Integer(v->Valeur().Genre), Integer(tvProprietes)}));
  return v->Valeur().Proprietes;
}

// Owns the value from the call on. For "Grille.Colonnes" this level finds or creates "Grille",
// then that tree stores "Colonnes".
void TProprietes::Ranger(const std::string& chemin, TValeurProp* valeur, bool remplacer) {
  if (!valeur) throw EInvalidPointer("TProprietes.Ranger : valeur nil");
  std::string tete, reste;
  TProprietes* sous = nullptr;
  // Covers splitting and descent only. The recursive call stays outside, since it frees the value
  // itself and a second delete would follow.
  try {
    DecouperCheminPropriete(chemin, tete, reste);
    if (!reste.empty()) {
      sous = SousArbre(tete, SProprietePathInvalideRanger);
      if (!sous) {
        TypeValeurProp v;
        ProprietesEnValeurProp(new TProprietes(), v);
        // Replacing is allowed here even for an addition: the name may already exist with a nil
        // tree, which would otherwise raise the duplicate error.
        Ranger(tete, new TValeurProp(v), true);
        sous = ValeurDeNom(tete)->Valeur().Proprietes;
      }
    }
  } catch (...) {
    delete valeur;
    throw;
  }
  if (sous) {
    sous->Ranger(reste, valeur, remplacer);  // disposes of `valeur` on failure
    return;
  }
  try {
    Integer i = 0;
    if (remplacer && noms_.Find(tete, i)) {
      TObject* ancien = noms_.Objects(i);
      // The new object takes the slot before the old one is freed, so the list never points to a
      // freed value.
      noms_.PutObject(i, valeur);
      // The old object is kept if it is the very one being stored, or if another name in this list
      // still refers to it.
      if (ancien != valeur && noms_.IndexOfObject(ancien) < 0) delete ancien;
      return;
    }
    noms_.AddObject(tete, valeur);
  } catch (...) {
    // A refused duplicate leaves the value outside the list, so it is freed here; one already
    // listed belongs to the list.
    if (noms_.IndexOfObject(valeur) < 0) delete valeur;
    throw;
  }
}

void TProprietes::AjouterValeur(const std::string& chemin, const TypeValeurProp& valeur) {
  Ranger(chemin, new TValeurProp(valeur), false);
}

void TProprietes::EcrireValeur(const std::string& chemin, const TypeValeurProp& valeur) {
  // The wrapper is built first, so a record read from this same path can be written back: its
  // nested tree is duplicated before the old one is freed. The caller's record then points to a
  // freed tree.
  Ranger(chemin, new TValeurProp(valeur), true);
}

void TProprietes::AjouterDonnees(const std::string& chemin, const void* octets, Integer nombre) {
  Ranger(chemin, TValeurProp::CreerDonnees(octets, nombre), false);
}

bool TProprietes::Chercher(const std::string& chemin, TypeValeurProp& valeur) const {
  std::string tete, reste;
  DecouperCheminPropriete(chemin, tete, reste);
  if (reste.empty()) {
    TValeurProp* v = ValeurDeNom(tete);
    // On a missing path the caller's record is left as it was.
    if (!v) return false;
    valeur = v->Valeur();
    return true;
  }
  TProprietes* sous = SousArbre(tete, SProprietePathInvalideChercher);
  return sous && sous->Chercher(reste, valeur);
}

void TProprietes::LireValeurObligatoire(const std::string& chemin, TypeValeurProp& valeur) const {
  if (!Chercher(chemin, valeur))
    throw EExceptionProprieteInexistante(Format(LoadResString(SProprieteNonTrouvee), {chemin}));
}

bool TProprietes::Existe(const std::string& chemin) const {
  std::string tete, reste;
  DecouperCheminPropriete(chemin, tete, reste);
  TValeurProp* v = ValeurDeNom(tete);
  if (!v) return false;
  if (reste.empty()) return true;
  // This is where it differs from Chercher: if "Grille" holds an Integer, "Grille.Lignes" answers
  // false here but raises the path error there.
  if (v->Valeur().Genre != tvProprietes || !v->Valeur().Proprietes) return false;
  return v->Valeur().Proprietes->Existe(reste);
}

Integer TProprietes::LireEntier(const std::string& chemin, Integer defaut) const {
  TypeValeurProp v;
  // The default stands in for a missing path only; a path that runs through a value of another
  // kind still raises.
  return Chercher(chemin, v) ? ValeurPropEnEntier(v) : defaut;
}

Cardinal TProprietes::LireCardinal(const std::string& chemin, Cardinal defaut) const {
  TypeValeurProp v;
  return Chercher(chemin, v) ? ValeurPropEnCardinal(v) : defaut;
}

std::string TProprietes::LireChaine(const std::string& chemin, const std::string& defaut) const {
  TypeValeurProp v;
  return Chercher(chemin, v) ? ValeurPropEnChaine(v) : defaut;
}

bool TProprietes::LireBooleen(const std::string& chemin, bool defaut) const {
  TypeValeurProp v;
  return Chercher(chemin, v) ? ValeurPropEnBooleen(v) : defaut;
}

bool TProprietes::LireDonnees(const std::string& chemin, void* tampon, Integer nombre) const {
  TypeValeurProp v;
  if (!Chercher(chemin, v)) return false;
  VerifierTypeValeurProp(v, tvDonnees);
  // The stored set is 32 bytes whatever was supplied, so the buffer needs room for the smaller of
  // `nombre` and 32; bytes past that are left untouched.
  Integer n = std::clamp<Integer>(nombre, 0, TailleDonneesValeurProp);
  if (n > 0 && tampon) std::memcpy(tampon, v.Donnees.data(), n);
  return true;
}

TProprietes* TProprietes::Extraire(const std::string& chemin) {
  std::string tete, reste;
  DecouperCheminPropriete(chemin, tete, reste);
  if (!reste.empty()) {
    TProprietes* sous = SousArbre(tete, SProprietePathInvalideChercher);
    return sous ? sous->Extraire(reste) : nullptr;
  }
  Integer i = 0;
  if (!noms_.Find(tete, i)) return nullptr;
  auto* v = static_cast<TValeurProp*>(noms_.Objects(i));
  // Unlisted before being freed, and the tree is detached before the delete, so the caller's tree
  // survives its former holder.
  noms_.Delete(i);
  TProprietes* p = v->AbandonnerProprietes();
  delete v;
  return p;
}

TProprietes* TProprietes::Copier() const {
  // Should an allocation or insertion throw midway, the partial copy is freed with the values it
  // already lists.
  auto copie = std::make_unique<TProprietes>();
  for (Integer i = 0; i < noms_.Count(); ++i) {
    const TypeValeurProp& v = static_cast<TValeurProp*>(noms_.Objects(i))->Valeur();
    // The value is marked owned, so TValeurProp duplicates its nested tree.
    copie->noms_.AddObject(noms_.Strings(i), new TValeurProp(v));
  }
  return copie.release();
}

void TProprietes::LireParIndice(Integer indice, std::string& nom, TypeValeurProp& valeur) const {
  // An empty tree refuses even index 0. Positions follow name order, so adding or removing a name
  // during a walk shifts those after it.
  if (indice < 0 || indice >= Nombre())
    throw EExceptionProprieteInexistante(Format(LoadResString(SProprieteIndexHorsLimites), {indice}));
  nom = noms_.Strings(indice);
  valeur = static_cast<TValeurProp*>(noms_.Objects(indice))->Valeur();
}
