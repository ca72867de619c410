// Typed parameters: named values of one type that can be saved, loaded,
// copied and traced. A parameter holds the value of one published property
// of a serialisable object (framework/ProprietesPubliees.h); other subsystems
// use parameters of their own types the same way.
//
// One template, TParametre<M>, is written once over the base TCustomParametre
// and instantiated per value type; M is the type's class of value operations:
//
//   struct TMethodesParametreBooleen {
//     using Valeur = Boolean;
//     static constexpr const char* Libelle = "BOOLEAN";            // trace label
//     static void Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass mode);
//     static void Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass mode);
//     static std::string Texte(const Valeur& v);                   // the trace's value text
//     // optional: static void Copier(const Valeur& source, Valeur& copie);
//     // optional: static std::string TracerValeur(const Valeur& v, TCustomTraceur* t);
//   };
//   Q_PARAMETRE(TParametreBooleen, TMethodesParametreBooleen);
//
// and its unit registers the public class by name and by value-type name
// (InscrireClasse, InscrireTypeParametre). A parameter never owns its value.
//
// Stream layout (after the class-name texts EcrireObjet writes): text Nom;
// 32-bit Reserve; Boolean Confie; then the value as M writes it.
#pragma once

#include <string>

#include "framework/CompagnonTrace.h"
#include "framework/CustomSerializable.h"
#include "framework/RamasseMiettes.h"
#include "platform/Exceptions.h"

class TCustomParametre : public TCustomSerializable, public ITracable, public IObjetTemporaire {
  Q_CLASS(TCustomParametre, TCustomSerializable)
 public:
  // The blank instance that LireObjet fills from a stream.
  TCustomParametre() = default;
  // A parameter named `nom`; with `confier`, confided to the garbage
  // collector at once (and flagged Confie).
  TCustomParametre(const std::string& nom, Boolean confier) { Initialiser(nom, confier); }
  // Withdraws the parameter from the collector when it is there.
  ~TCustomParametre() override;

  // A parameter of class `classe` (TCustomParametre or a descendant) made as
  // the constructor above makes it: the "class of parameter" construction.
  // nullptr when `classe` is not a parameter class.
  static TCustomParametre* Creer(TClass classe, const std::string& nom, Boolean confier);

  Q_INTERFACED(TCustomSerializable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // Copies Nom from the source.
  virtual void Assigner(const TCustomParametre& source);

  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;

  const std::string& Nom() const { return nom_; }
  void SetNom(const std::string& nom) { nom_ = nom; }
  // Set by the typed arrays' copy to the index being copied; saved.
  Integer Reserve() const { return reserve_; }
  void SetReserve(Integer reserve) { reserve_ = reserve; }
  // Whether the parameter was confided when it was created or loaded (the
  // three operations below leave it as it is).
  Boolean Confie() const { return confie_; }

  // IObjetTemporaire: straight to the collector.
  Boolean ConfierAuRamasseMiettes() override;
  Boolean RetirerDuRamasseMiettes() override;
  Boolean EstConfie() override;

  // ITracable.
  Boolean GetTraceActive() override { return trace_.Active(); }
  void SetTraceActive(Boolean actif) override { trace_.SetActive(static_cast<TObjetInterfacable*>(this), actif); }
  std::string TracerProprietes(TCustomTraceur* traceur) override { return {}; }
  std::string TracerElements(Boolean detaille, TCustomTraceur* traceur) override { return {}; }
  // When the trace is on: the block "classe" with the class name around the
  // properties and elements; else "".
  std::string Tracer(Boolean detaille, TCustomTraceur* traceur) override;
  std::string TexteTrace() override;

 protected:
  // What the constructor does, for a blank instance made by class.
  void Initialiser(const std::string& nom, Boolean confier);

 private:
  TCompagnonTrace trace_;
  std::string nom_;
  Integer reserve_ = 0;
  Boolean confie_ = false;
};

Q_RESOURCESTRING(SParametreTranstypage, "Transtypage de classe incorrect");

namespace quillon_detail {
// Stored name of the template class for one value type ("TParametre<BOOLEAN>").
template <class M>
const char* NomGabaritParametre() {
  static const std::string nom = std::string("TParametre<") + M::Libelle + ">";
  return nom.c_str();
}
}  // namespace quillon_detail

template <class M>
class TParametre : public TCustomParametre {
  Q_CLASS_NAMED(TParametre, TCustomParametre, (quillon_detail::NomGabaritParametre<M>()))
 public:
  using T = typename M::Valeur;

  TParametre() = default;
  TParametre(const std::string& nom, Boolean confier) : TCustomParametre(nom, confier) {}
  TParametre(const std::string& nom, Boolean confier, T valeur) : TCustomParametre(nom, confier) {
    SetValeur(std::move(valeur));
  }

  virtual T GetValeur() const { return valeur_; }
  // Replaces the value (nothing is released).
  virtual void SetValeur(T valeur) { valeur_ = std::move(valeur); }

  // Nom, then the value; the source must be of this parameter class (or a
  // descendant), else EInvalidCast and nothing is copied.
  void Assigner(const TCustomParametre& source) override {
    auto* meme = dynamic_cast<const TParametre<M>*>(&source);
    if (!meme) throw EInvalidCast(LoadResString(SParametreTranstypage));
    TCustomParametre::Assigner(source);
    if constexpr (requires(const T& a, T& b) { M::Copier(a, b); })
      M::Copier(meme->GetValeur(), valeur_);
    else
      valeur_ = meme->GetValeur();
  }

  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override {
    TCustomParametre::Sauver(formateur, mode);
    M::Ecrire(*formateur, valeur_, mode);
  }
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override {
    TCustomParametre::Charger(formateur, mode);
    M::Lire(*formateur, valeur_, mode);
  }

  // When the trace is on: the block "Parametre" with the type label, one
  // level deeper the line "Valeur" (or what M traces), then the closing.
  std::string TracerProprietes(TCustomTraceur* traceur) override {
    std::string texte = TCustomParametre::TracerProprietes(traceur);
    if (!GetTraceActive()) return texte;
    if (!traceur) traceur = TraceurParDefaut();
    texte += traceur->OuvrirSection("Parametre", M::Libelle);
    {
      TNiveauTraceSupplementaire niveau(traceur);
      if constexpr (requires(const T& v) { M::TracerValeur(v, traceur); })
        texte += M::TracerValeur(valeur_, traceur);
      else
        texte += traceur->TracerValeur("Valeur", M::Texte(valeur_));
    }
    texte += traceur->FermerSection("Parametre");
    return texte;
  }

 private:
  T valeur_{};
};

// A public parameter class: the template instance under its own stored name.
#define Q_PARAMETRE(Name, Methodes)                \
  class Name : public TParametre<Methodes> {       \
    Q_CLASS(Name, TParametre<Methodes>)            \
   public:                                         \
    using TParametre<Methodes>::TParametre;        \
    Name() = default;                              \
  }
