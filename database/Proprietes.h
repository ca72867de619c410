// Property trees: named values addressed by paths ("Impression.Marges.Haut").
//
// A TProprietes is a sorted list of names (compared without regard to case,
// duplicates refused), each holding a TValeurProp object; a nested tree is a
// value of kind tvProprietes, owned by that value. A value travels as a
// TypeValeurProp record, copied by value:
//
//   TProprietes p;
//   TypeValeurProp v;
//   EntierEnValeurProp(12, v);
//   p.EcrireValeur("Grille.Colonnes", v);      // creates the tree "Grille"
//   p.LireEntier("Grille.Colonnes", 0);        // 12
//   p.Existe("Grille.Lignes");                 // false
//
// Failures raise exceptions of the EExceptionPropriete family; nothing is
// logged. The TLV and XML property files (database/SauvegardeurTLV.h,
// database/SauvegardeurXML.h) walk a tree with Nombre and LireParIndice.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Classes.h"
#include "platform/Exceptions.h"
#include "platform/ResourceStrings.h"
#include "platform/Types.h"

class TProprietes;

// The kind of a value (the byte stored by the property files).
enum TTypeValeurProp : Byte {
  tvEntier = 0,      // Integer
  tvCardinal = 1,    // Cardinal
  tvInt64 = 2,       // Int64
  tvExtended = 3,    // Extended (80-bit in the files)
  tvChaine = 4,      // 8-bit text, cut at its first zero byte
  tvBooleen = 5,     // Boolean
  tvProprietes = 6,  // nested tree
  tvDonnees = 7,     // up to 32 bytes held in the value ("Set")
  tvBloc = 8,        // block of bytes ("Blob")
  tvDouble = 9,      // Double (a TDateTime in the property files)
};
constexpr Integer TailleDonneesValeurProp = 32;

// A value. Texts and blocks are held by the record itself, so every copy
// stands alone; a nested tree is a pointer: the value that is stored in a
// tree (Possede set) owns it, and a copy read out of a tree only refers to
// it (never free it). A value just built (Possede clear) that is not handed
// to TValeurProp must be released with LibererValeurProp.
struct TypeValeurProp {
  bool Possede = false;
  TTypeValeurProp Genre = tvEntier;
  union {
    Integer Entier;
    Cardinal Card;
    Int64 I64;
    Extended Ext;
    bool Booleen;
    TProprietes* Proprietes;
    double Double;
  };
  std::string Chaine;
  std::array<Byte, TailleDonneesValeurProp> Donnees{};
  std::vector<Byte> Bloc;

  TypeValeurProp() : I64(0) {}
};

// Frees what a value owns (its nested tree) and leaves it an empty Integer.
void LibererValeurProp(TypeValeurProp& valeur);

// ---------------------------------------------------------------------------
// Exceptions

Q_EXCEPTION(EExceptionPropriete, Exception)
Q_EXCEPTION(EExceptionProprieteTypeMismatch, EExceptionPropriete)
Q_EXCEPTION(EExceptionProprieteInexistante, EExceptionPropriete)
Q_EXCEPTION(EExceptionProprietePathInvalide, EExceptionPropriete)

// ---------------------------------------------------------------------------
// Building and reading values

void EntierEnValeurProp(Integer v, TypeValeurProp& valeur);
void CardinalEnValeurProp(Cardinal v, TypeValeurProp& valeur);
void Int64EnValeurProp(Int64 v, TypeValeurProp& valeur);
void ExtendedEnValeurProp(Extended v, TypeValeurProp& valeur);
void DoubleEnValeurProp(double v, TypeValeurProp& valeur);
// The same kind 9, under the name the property files give it.
void DateTimeEnValeurProp(TDateTime v, TypeValeurProp& valeur);
void BooleenEnValeurProp(bool v, TypeValeurProp& valeur);
// The value owns the tree from now on.
void ProprietesEnValeurProp(TProprietes* v, TypeValeurProp& valeur);
// A text is cut at its first zero byte, as a zero-terminated text would be.
void ChaineEnValeurProp(const std::string& v, TypeValeurProp& valeur);

// Raises EExceptionProprieteTypeMismatch ("Type mismatch : %d attendu %d
// trouvé") when the value is not of kind `attendu`.
void VerifierTypeValeurProp(const TypeValeurProp& valeur, TTypeValeurProp attendu);
Integer ValeurPropEnEntier(const TypeValeurProp& valeur);
Cardinal ValeurPropEnCardinal(const TypeValeurProp& valeur);
Extended ValeurPropEnExtended(const TypeValeurProp& valeur);
double ValeurPropEnDouble(const TypeValeurProp& valeur);
std::string ValeurPropEnChaine(const TypeValeurProp& valeur);
bool ValeurPropEnBooleen(const TypeValeurProp& valeur);
// The nested tree, still owned by its value.
TProprietes* ValeurPropEnProprietes(const TypeValeurProp& valeur);

// Splits a path at its first "." into the head and the rest (empty when
// there is none). A path that begins with "." raises
// EExceptionProprietePathInvalide.
void DecouperCheminPropriete(const std::string& chemin, std::string& tete, std::string& reste);

// ---------------------------------------------------------------------------
// The tree

class TProprietes : public TObject {
  Q_CLASS(TProprietes, TObject)
 public:
  // One stored value (Possede always set); freeing it frees its nested tree.
  class TValeurProp : public TObject {
    Q_CLASS(TValeurProp, TObject)
   public:
    TValeurProp() { valeur_.Possede = true; }
    // A value not owned yet is taken over (its nested tree becomes this
    // object's); a value read out of a tree is duplicated, nested tree
    // included, so the two trees never share anything.
    explicit TValeurProp(const TypeValeurProp& valeur);
    ~TValeurProp() override;

    // A tvDonnees value: 32 zero bytes, then the first `nombre` bytes (at
    // most 32) of `octets`.
    static TValeurProp* CreerDonnees(const void* octets, Integer nombre);
    // A tvBloc value holding a copy of the `nombre` bytes.
    static TValeurProp* CreerBloc(const void* octets, Integer nombre);
    // The names the property files use for the same two.
    static TValeurProp* CreerEnsemble(const void* octets, Integer nombre) { return CreerDonnees(octets, nombre); }
    static TValeurProp* CreerBlob(const void* octets, Integer taille) { return CreerBloc(octets, taille); }

    const TypeValeurProp& Valeur() const { return valeur_; }
    // Empties the value without freeing its nested tree (Extraire).
    TProprietes* AbandonnerProprietes();

   private:
    TypeValeurProp valeur_;
  };

  TProprietes();
  ~TProprietes() override;

  // Frees every value (nested trees included) and empties the tree.
  void Vider();

  // Stores a value made from `valeur` under the path: AjouterValeur refuses
  // an existing name (the string list's duplicate error), EcrireValeur
  // replaces its value.
  void AjouterValeur(const std::string& chemin, const TypeValeurProp& valeur);
  void EcrireValeur(const std::string& chemin, const TypeValeurProp& valeur);
  // A tvDonnees value, without replacing.
  void AjouterDonnees(const std::string& chemin, const void* octets, Integer nombre);
  // Stores the value object under the path; the tree takes it (on failure it
  // is freed). The trees named before the last name are created as needed;
  // a name on the way that holds another kind raises
  // EExceptionProprietePathInvalide.
  void Ranger(const std::string& chemin, TValeurProp* valeur, bool remplacer);
  void Ajouter(const std::string& chemin, TValeurProp* valeur, bool remplacer) { Ranger(chemin, valeur, remplacer); }

  // Whether the path exists; when it does, a copy of its value (Possede set:
  // its nested tree is still the stored one's).
  bool Chercher(const std::string& chemin, TypeValeurProp& valeur) const;
  // Chercher, raising EExceptionProprieteInexistante for a missing path.
  void LireValeurObligatoire(const std::string& chemin, TypeValeurProp& valeur) const;
  // Whether every name of the path exists, each one before the last holding
  // a tree. Never raises for a path through another kind.
  bool Existe(const std::string& chemin) const;
  // The value as that kind, or the default when the path does not exist; a
  // value of another kind raises the type mismatch.
  Integer LireEntier(const std::string& chemin, Integer defaut) const;
  Cardinal LireCardinal(const std::string& chemin, Cardinal defaut) const;
  std::string LireChaine(const std::string& chemin, const std::string& defaut) const;
  bool LireBooleen(const std::string& chemin, bool defaut) const;
  // Copies the first `nombre` bytes (at most 32) of a tvDonnees value;
  // answers whether the path exists.
  bool LireDonnees(const std::string& chemin, void* tampon, Integer nombre) const;

  // Takes the value at the path out of its tree and answers the nested tree
  // it held, which the caller then owns; nullptr when the path does not
  // exist (or the value was not a tree, which is then freed).
  TProprietes* Extraire(const std::string& chemin);

  // A deep copy, owned by the caller.
  TProprietes* Copier() const;

  Integer Nombre() const { return noms_.Count(); }
  // The name and a copy of the value at that position of the sorted list
  // (from 0); raises EExceptionProprieteInexistante outside the list.
  void LireParIndice(Integer indice, std::string& nom, TypeValeurProp& valeur) const;
  void Propriete(Integer indice, std::string& nom, TypeValeurProp& valeur) const {
    LireParIndice(indice, nom, valeur);
  }

 private:
  TValeurProp* ValeurDeNom(const std::string& nom) const;
  // The nested tree of `tete` for a step of a path (nullptr when absent);
  // raises the path error with `message` when it holds another kind.
  TProprietes* SousArbre(const std::string& tete, const TResourceString& message) const;

  TStringList noms_;  // sorted, case-insensitive, duplicates refused; objects: TValeurProp
};

using TValeurProp = TProprietes::TValeurProp;
