// The print definitions of the client: for every printable display (a dotted
// display path such as PROFESSEURS.LISTE) which print screen prints it and
// under which settings key its saved print settings (a property tree) are
// kept, with the shared print and e-mail options. All of a user's print
// settings travel as one block, the last item of the per-user settings.
//
// Stored block: one TLV tree (TSauvegardeurTLV) whose root holds the nested
// tree "PropsImpression", holding "PropsImpressionCommunes" (the shared
// options) and one copy of the tree of every declared key that has one,
// under the key's name. Blocks of layouts before 4.0.99 hold nothing; those
// before 5.0.99 hold four TLV trees, one per old print type, keyed by
// resource kind and target ("GenreProfesseur_CibleImprimer"...), and from
// 5.0.0.3 a fifth one with ProprietesCommunes.RemonterExceptions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "database/Proprietes.h"
#include "netlib/NetHooks.h"
#include "platform/Object.h"
#include "platform/Streams.h"
#include "print/options/OptionsImpressionCommun.h"

// The settings key that means "no saved settings": never stored.
inline constexpr const char* CleAucunePropriete = "ImpAucunePropriete";

// Kinds of definition.
enum : Byte { DefinitionFiche = 0, DefinitionImprimable = 1 };
// Grid print screens (GenreEcran).
enum : Byte { EcranEmploiDuTemps = 0, EcranPlanningJour = 1, EcranPlanningSemaine = 2, EcranOccupation = 3 };

struct TDefFormImpression {
  Byte Genre = DefinitionFiche;
  TClass ClasseFiche = nullptr;
  std::string CleProprietes;
  Byte GenreEcran = 0;
  Byte GenreImpression = 0;
  bool Publication = false;
};

class TEnsembleDefinitionsImpression {
 public:
  TEnsembleDefinitionsImpression();
  virtual ~TEnsembleDefinitionsImpression();
  TEnsembleDefinitionsImpression(const TEnsembleDefinitionsImpression&) = delete;
  TEnsembleDefinitionsImpression& operator=(const TEnsembleDefinitionsImpression&) = delete;

  // The parts joined with "."; an empty part after the first is skipped.
  static std::string JoindreChemin(const std::vector<std::string>& parties);

  // A list print form opened by its class, under the joined path, with its
  // settings key declared.
  void EnregistrerFiche(TClass classe, const std::vector<std::string>& chemin, const std::string& cle);
  // A grid print screen.
  void EnregistrerImprimable(TClass classe, Byte genreEcran, Byte genreImpression, bool publication,
                             const std::vector<std::string>& chemin, const std::string& cle);
  // The definition of a path, or nullptr.
  const TDefFormImpression* Definition(const std::string& chemin) const;
  Integer NombreDefinitions() const { return Integer(definitions_.size()); }

  // Adds an empty slot for the key; false for CleAucunePropriete, an empty
  // key or a key already declared (which keeps its tree).
  bool DeclarerProprietes(const std::string& cle);
  // The key's tree, created empty on first request and owned by the set;
  // nullptr for CleAucunePropriete and an undeclared key.
  TProprietes* ProprietesDe(const std::string& cle);
  // Whether the declared key has a tree.
  bool AProprietes(const std::string& cle) const;

  TOptionsImpressionCommun& OptionsCommunes() { return *options_; }

  // Frees every settings tree (the keys stay declared) and puts back new
  // shared options.
  void Reinitialiser();
  // Writes the whole set; false when anything fails.
  bool Enregistrer(TStream& flux) const;
  // Reads the whole set written under `version`, converting the older
  // layouts; false when anything fails (the keys whose trees were read whole
  // before the fault keep them, the others, the one cut short included, stay
  // without one).
  bool Charger(TStream& flux, const TypeVersionBase& version);

 private:
  struct Slot {
    std::string Cle;
    std::unique_ptr<TProprietes> Arbre;
  };
  Slot* SlotDe(const std::string& cle);
  const Slot* SlotDe(const std::string& cle) const;
  void Definir(const std::vector<std::string>& chemin, TDefFormImpression def);
  bool ConvertirAncienFormat(TStream& flux, const TypeVersionBase& version);
  // The key whose tree was being read when the block failed (empty when none).
  static std::string CleInterrompue(const std::vector<std::string>& interrompus);
  // Takes the shared options and the keys' trees out of a block read, all but
  // the tree named `interrompu`, which was cut short.
  bool PrendreArbres(TProprietes& racine, const std::string& interrompu);

  std::vector<std::pair<std::string, TDefFormImpression>> definitions_;
  std::vector<Slot> slots_;
  std::unique_ptr<TOptionsImpressionCommun> options_;
};
