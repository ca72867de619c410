/*
 * Maps display paths to print definitions and settings keys to property trees, and moves those
 * trees to and from a stream. A path leads to a definition, its CleProprietes to a slot, and the
 * slot to a tree that may not exist yet. Registration therefore has to come before Charger, since
 * a tree read for an undeclared key has no slot to go to and is dropped. Charger picks one of
 * three routes by version: nothing to read, conversion of the old trees, or the single nested tree
 * that Enregistrer writes.
 */
#include "print/options/DefinitionsImpression.h"

#include <algorithm>
#include <tuple>

#include "database/SauvegardeurTLV.h"
#include "platform/Collation.h"
#include "print/options/ProprietesImpression.h"

using namespace props_imp;

namespace {

bool Avant(const TypeVersionBase& v, Integer majeur, Integer mineur, Integer release, Integer build = -1) {
  if (build < 0) return std::tie(v.Majeur, v.Mineur, v.Release) < std::tie(majeur, mineur, release);
  return std::tie(v.Majeur, v.Mineur, v.Release, v.Build) < std::tie(majeur, mineur, release, build);
}

// The resource kinds of the old layout, with their key names.
struct AncienGenre {
  Integer Genre;
  const char* Nom;
};
// Names are the first half of the old stored keys, so they must keep their spelling. Kinds 3 and 4
// have no entry, and a tree stored for them would not be picked up.
constexpr AncienGenre kAnciensGenres[] = {
    {0, "GenreProfesseur"}, {1, "GenreGroupe"}, {2, "GenreClasse"}, {5, "GenreSalle"}, {6, "GenreEleve"}};

// The display path that takes the old settings of a print type (0..3),
// resource kind and target (0 print, 1 publish); "" when none.
std::string NouveauChemin(Integer type, Integer genre, Integer cible) {
  switch (type) {
    case 0:
      switch (genre) {
        case 0: return cible ? "PROFESSEURS.GRILLEOWK.PUBLIHTML" : "PROFESSEURS.GRILLEOWK";
        case 1: return "GROUPES.GRILLEOWK";
        case 2: return cible ? "CLASSES.GRILLEOWK.PUBLIHTML" : "CLASSES.GRILLEOWK";
        case 5: return cible ? "SALLES.GRILLEOWK.PUBLIHTML" : "SALLES.GRILLEOWK";
        case 6: return "ETUDIANTS.GRILLEOWK";
      }
      return "";
    case 2: return genre == 5 && cible == 0 ? "SALLES.OCCUPATION" : "";
    case 3:
      switch (genre) {
        case 0: return "PROFESSEURS.PLANNINGHEBDO";
        case 2: return "CLASSES.PLANNINGHEBDO";
        case 5: return "SALLES.PLANNINGHEBDO";
      }
      return "";
  }
  return "";
}

}  // namespace

// The shared options exist from construction on and are only ever replaced, never emptied, because
// OptionsCommunes dereferences the pointer unchecked.
TEnsembleDefinitionsImpression::TEnsembleDefinitionsImpression()
    : options_(std::make_unique<TOptionsImpressionCommun>()) {}

TEnsembleDefinitionsImpression::~TEnsembleDefinitionsImpression() = default;

std::string TEnsembleDefinitionsImpression::JoindreChemin(const std::vector<std::string>& parties) {
  std::string chemin;
  for (std::size_t i = 0; i < parties.size(); ++i) {
    // Only the first part is taken even when empty: {"A", "", "B"} gives "A.B", but {"", "B"}
    // gives ".B".
    if (i == 0) {
      chemin = parties[0];
    } else if (!parties[i].empty()) {
      chemin += "." + parties[i];
    }
  }
  return chemin;
}

void TEnsembleDefinitionsImpression::Definir(const std::vector<std::string>& chemin, TDefFormImpression def) {
  const std::string c = JoindreChemin(chemin);
  // The key is declared before the definition is stored because def is moved from at the end.
  // Registering a path again replaces its definition in place, while the slot of the earlier key
  // stays declared.
  DeclarerProprietes(def.CleProprietes);
  for (auto& [nom, existante] : definitions_)
    if (nom == c) {
      existante = def;
      return;
    }
  definitions_.emplace_back(c, std::move(def));
}

void TEnsembleDefinitionsImpression::EnregistrerFiche(TClass classe, const std::vector<std::string>& chemin,
                                                      const std::string& cle) {
  TDefFormImpression d;
  d.Genre = DefinitionFiche;
  d.ClasseFiche = classe;
  d.CleProprietes = cle;
  Definir(chemin, std::move(d));
}

void TEnsembleDefinitionsImpression::EnregistrerImprimable(TClass classe, Byte genreEcran, Byte genreImpression,
                                                           bool publication, const std::vector<std::string>& chemin,
                                                           const std::string& cle) {
  TDefFormImpression d;
  d.Genre = DefinitionImprimable;
  d.ClasseFiche = classe;
  d.CleProprietes = cle;
  d.GenreEcran = genreEcran;
  d.GenreImpression = genreImpression;
  d.Publication = publication;
  Definir(chemin, std::move(d));
}

// Paths are compared exactly, case included. The pointer refers into the vector, so a later
// registration that adds a path can invalidate it.
const TDefFormImpression* TEnsembleDefinitionsImpression::Definition(const std::string& chemin) const {
  for (const auto& [nom, def] : definitions_)
    if (nom == chemin) return &def;
  return nullptr;
}

TEnsembleDefinitionsImpression::Slot* TEnsembleDefinitionsImpression::SlotDe(const std::string& cle) {
  for (Slot& s : slots_)
    if (s.Cle == cle) return &s;
  return nullptr;
}

const TEnsembleDefinitionsImpression::Slot* TEnsembleDefinitionsImpression::SlotDe(const std::string& cle) const {
  for (const Slot& s : slots_)
    if (s.Cle == cle) return &s;
  return nullptr;
}

bool TEnsembleDefinitionsImpression::DeclarerProprietes(const std::string& cle) {
  if (cle.empty() || cle == CleAucunePropriete || SlotDe(cle)) return false;
  // Adding a slot can move the others, so a Slot pointer must not be kept across this call. The
  // trees themselves are on the heap and do not move.
  slots_.push_back({cle, nullptr});
  return true;
}

TProprietes* TEnsembleDefinitionsImpression::ProprietesDe(const std::string& cle) {
  if (cle == CleAucunePropriete) return nullptr;
  Slot* s = SlotDe(cle);
  if (!s) return nullptr;
  // Asking for a tree is enough to create it, and from then on Enregistrer writes it, even if
  // still empty. AProprietes tests without creating.
  if (!s->Arbre) s->Arbre = std::make_unique<TProprietes>();
  return s->Arbre.get();
}

bool TEnsembleDefinitionsImpression::AProprietes(const std::string& cle) const {
  const Slot* s = SlotDe(cle);
  return s && s->Arbre;
}

// Tree pointers from ProprietesDe and references from OptionsCommunes taken earlier are dangling
// after this.
void TEnsembleDefinitionsImpression::Reinitialiser() {
  for (Slot& s : slots_) s.Arbre.reset();
  options_ = std::make_unique<TOptionsImpressionCommun>();
}

bool TEnsembleDefinitionsImpression::Enregistrer(TStream& flux) const {
  try {
    TProprietes racine;
    TProprietes& props = SousArbre(racine, "PropsImpression");
    options_->Enregistrer(SousArbre(props, "PropsImpressionCommunes"));
    for (const Slot& s : slots_) {
      if (!s.Arbre) continue;
      TypeValeurProp v;
      // A copy goes into the temporary root, so the slot keeps its own tree when the root is
      // destroyed.
      ProprietesEnValeurProp(s.Arbre->Copier(), v);
      props.Ranger(s.Cle, new TValeurProp(v), true);
    }
    TSauvegardeurTLV::Ecrire(&racine, flux);
    return true;
  } catch (...) {
    return false;
  }
}

bool TEnsembleDefinitionsImpression::Charger(TStream& flux, const TypeVersionBase& version) {
  try {
    // The stream is not touched for these versions; only the two flags record that older settings
    // were not recovered.
    if (Avant(version, 4, 0, 99)) {
      options_->RemonterExceptions = true;
      options_->ParametresPlanningPerdus = true;
      return true;
    }
    if (Avant(version, 5, 0, 99)) return ConvertirAncienFormat(flux, version);
    TProprietes racine;
    std::vector<std::string> interrompus;
    bool lu = true;
    // The inner catch keeps what was read before the fault in racine, so it can still be used. The
    // outer one turns any other failure, conversion included, into false.
    try {
      TSauvegardeurTLV::Lire(racine, flux, interrompus);
    } catch (...) {
      lu = false;
    }
    // A block cut short still gives the keys whose trees were read whole;
    // the tree being read at the fault is dropped.
    return PrendreArbres(racine, lu ? std::string() : CleInterrompue(interrompus)) && lu;
  } catch (...) {
    return false;
  }
}

// The names run from the outermost open tree inwards. {"PropsImpression",
// "PropsImpressionCommunes"} gives "PropsImpressionCommunes", so the shared options are left
// unread.
std::string TEnsembleDefinitionsImpression::CleInterrompue(const std::vector<std::string>& interrompus) {
  if (interrompus.empty() || !SameText(interrompus[0], "PropsImpression")) return std::string();
  // The fault came inside PropsImpression but between its trees: nothing to drop.
  return interrompus.size() > 1 ? interrompus[1] : std::string();
}

bool TEnsembleDefinitionsImpression::PrendreArbres(TProprietes& racine, const std::string& interrompu) {
  TypeValeurProp v;
  // A block without the nested tree counts as success and leaves options and slots as they were.
  if (!racine.Chercher("PropsImpression", v) || v.Genre != tvProprietes) return true;
  TProprietes& props = *ValeurPropEnProprietes(v);
  auto entier = [&](const std::string& nom) { return interrompu.empty() || !SameText(nom, interrompu); };
  if (entier("PropsImpressionCommunes"))
    if (const TProprietes* communes = SousArbreLu(props, "PropsImpressionCommunes")) options_->Lire(*communes);
  for (Slot& s : slots_) {
    // The old tree goes first, so a declared key that is absent from the block, or was cut short,
    // ends without a tree instead of keeping earlier settings.
    s.Arbre.reset();
    TypeValeurProp a;
    if (entier(s.Cle) && props.Chercher(s.Cle, a) && a.Genre == tvProprietes) s.Arbre.reset(props.Extraire(s.Cle));
  }
  return true;
}

bool TEnsembleDefinitionsImpression::ConvertirAncienFormat(TStream& flux, const TypeVersionBase& version) {
  options_->ParametresPlanningPerdus = true;
  for (Integer type = 0; type < 4; ++type) {
    TProprietes arbre;
    // The four trees follow one another in the stream, so each must be read even when no path
    // takes its content; skipping one would shift all later reads.
    TSauvegardeurTLV::Lire(arbre, flux);
    for (const AncienGenre& g : kAnciensGenres)
      for (Integer cible = 0; cible < 2; ++cible) {
        const std::string cle = std::string(g.Nom) + (cible ? "_CiblePublier" : "_CibleImprimer");
        std::unique_ptr<TProprietes> ancien(arbre.Extraire(cle));
        if (!ancien) continue;
        const std::string chemin = NouveauChemin(type, g.Genre, cible);
        const TDefFormImpression* def = chemin.empty() ? nullptr : Definition(chemin);
        Slot* s = def ? SlotDe(def->CleProprietes) : nullptr;
        // The slot takes over the extracted tree. When two old keys lead to the same slot, the one
        // handled last stays: for type 0, GenreGroupe gives one path for both targets.
        if (s) s->Arbre = std::move(ancien);
      }
  }
  if (!Avant(version, 5, 0, 0, 3)) {
    TProprietes cinquieme;
    TSauvegardeurTLV::Lire(cinquieme, flux);
    props_imp::Lire(cinquieme, "ProprietesCommunes.RemonterExceptions", options_->RemonterExceptions);
  }
  return true;
}
