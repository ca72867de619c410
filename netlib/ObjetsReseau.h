// The library's network objects: identifiers, their registry, declarations and
// serialisation forms (database/ReseauObjets.h, database/ReseauFormats.h), and
// here the published parameters of orders, which record for each exchange
// mode (request, reply) whether they take part and with which form their
// value is written.
//
//   auto* liste = new TListeParametresPubliesReseau(TMonOrdre::StaticClass());
//   liste->Parametre(0)->DefinirModes(2, nullptr);  // replies only, default form
//   liste->Sauver(&f, TFSModeRequete::StaticClass()); // parameter 0 left out
//
// A parameter written with a form takes part only when that form is one of
// its modes; it then writes its value's serialised form (TCustomParametre's
// Sauver, without class name) with the form recorded for the mode, and reads
// it back in the value's default form. Without a form a parameter and a list
// keep the published parameters' own layout (framework/ProprietesPubliees.h).
#pragma once

#include <memory>

#include "containers/Association.h"
#include "containers/AssociationClasseClasse.h"
#include "database/ReseauFormats.h"
#include "database/ReseauObjets.h"
#include "framework/ParametresTypes.h"
#include "framework/ProprietesPubliees.h"

// A published parameter of an order.
class TParametrePublieReseau : public TParametrePublie,
                               public IFSContenuObjet,
                               public IFSModeReponse,
                               public IFSModeRequete {
  Q_CLASS(TParametrePublieReseau, TParametrePublie)
 public:
  TParametrePublieReseau() = default;
  ~TParametrePublieReseau() override;

  Q_INTERFACED(TParametrePublie)
  // IFSObjetParReference and IFSContenuObjet (one table), IFSModeReponse,
  // IFSModeRequete, then the parent's.
  bool GetInterface(const TGUID& iid, void** obj) override;

  // Mode 1: requests only, 2: replies only, 3: both, each with `format`
  // (nil: the value's default form). Other modes leave the parameter out of
  // both.
  void DefinirModes(Integer mode, TFormatSerialisationClass format);
  // Whether the parameter takes part in the form `mode` (TFSModeRequete ...).
  bool PrendPart(TFormatSerialisationClass mode) const;
  // The form recorded for `mode` (nil: default form, or not taking part).
  TFormatSerialisationClass FormatDuMode(TFormatSerialisationClass mode) const;
  // Takes the other parameter's modes and forms (the modes are not part of
  // the stored layout).
  void CopierModes(const TParametrePublieReseau& modele);

  // Without a form, the published parameter's own layout; with one, written
  // by that form only when it is one of the parameter's modes.
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;

  // Reference: nothing. Content: the value in its default form.
  void EcrireReference(IFormatter*) override {}
  void LireReference(IFormatter*) override {}
  void EcrireContenu(IFormatter* formateur) override;
  void LireContenu(IFormatter* formateur) override;
  void EcrireRequete(IFormatter* formateur) override;
  void LireRequete(IFormatter* formateur) override;
  void EcrireReponse(IFormatter* formateur) override;
  void LireReponse(IFormatter* formateur) override;

 private:
  TAssociationClasseClasse& Modes() const;
  void EcrireValeur(IFormatter* formateur, TFormatSerialisationClass format);
  void LireValeur(IFormatter* formateur);

  mutable std::unique_ptr<TAssociationClasseClasse> modes_;
};

// The parameter list of an order: items of class TParametrePublieReseau
// unless another item class is given.
class TListeParametresPubliesReseau : public TListeParametresPublies {
  Q_CLASS(TListeParametresPubliesReseau, TListeParametresPublies)
 public:
  TListeParametresPubliesReseau() = default;
  explicit TListeParametresPubliesReseau(TClass classeDecrite, TClass classeElement = nullptr);

  // The network parameter at a rank (nil when the item is not one). Hides
  // the list's Parametre, which answers the typed parameter it holds.
  TParametrePublieReseau* Parametre(Integer indice) const;

  // Without a form, the list's own layout; with one, each parameter written
  // (read) with that form, in index order.
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;
};

// A typed parameter whose value is a network object (type name
// "IObjetReseau"), written and read as an object with the parameter's form.
// The value is never owned: an object read that is the one registered under
// its identifier stays its registrant's; any other object read is confided
// to the collector. An object read that is no network object stops the load
// (EReadError).
struct TMethodesParametreObjetReseau {
  using Valeur = TObject*;
  static constexpr const char* Libelle = "Parametre";
  static void Ecrire(IFormatter& f, const Valeur& v, TFormatSerialisationClass mode) { f.EcrireObjet(v, mode); }
  static void Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass mode);
  static std::string Texte(const Valeur& v) { return {}; }
  static std::string TracerValeur(const Valeur& v, TCustomTraceur* traceur) {
    return TCustomTracable::TracerObjet(v, false, traceur);
  }
};
Q_PARAMETRE(TParametreObjetReseau, TMethodesParametreObjetReseau);

// The value-type tag of a published property holding a network object:
//   Q_PROPRIETE(2, Table, IObjetReseau)     // a TParametreObjetReseau
namespace qtype {
struct IObjetReseau {
  static constexpr const char* Nom = "IObjetReseau";
  static constexpr TTypeKind Type = tkInterface;
};
}  // namespace qtype
