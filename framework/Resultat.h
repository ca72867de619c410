// Results: how operations report their outcome. nullptr means success; a
// TResultat (usually a TErreur, framework/Erreur.h) describes anything else.
// A result is a serialisable object with published parameters, so it can be
// saved and sent, and a tree node, so one error can gather the errors of the
// steps under it.
//
//   TResultat* Copier(...);                      // nullptr: done
//   if (TResultat* r = Copier(...); EstErreur(r))
//     Journal(r->Message());                     // dropped: freed at the next idle pass
//   auto garde = Garder(Copier(...));            // kept: withdrawn from the collector
//
// Lifetimes. A result is created confided to the garbage collector, so a
// receiver may simply drop it. A result attached under another result
// belongs to that parent: it leaves the collector and is freed with the
// parent, so a kept result keeps its children; detached again, it goes back
// to the collector. RetirerDuRamasseMiettes takes a result back from
// whichever holds it (the collector or its parent).
//
// Saved form (after the class-name texts): the published parameters as
// TSerializable saves them, the number of children (4 bytes), then each
// child as an object (class name, mode or "NIL", its own data).
#pragma once

#include <memory>
#include <string>

#include "framework/Arbre.h"
#include "framework/Serializable.h"
#include "platform/Exceptions.h"

class IResultat : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{AC15BF1D-9D54-4066-8558-52E28EF62EC8}");
  virtual std::string Message() = 0;
  virtual Boolean EstErreur() = 0;
  virtual Boolean EstAnnulation() = 0;

 protected:
  ~IResultat() = default;
};

class TResultat : public TSerializable, public IResultat {
  Q_CLASS(TResultat, TSerializable)
 public:
  // The blank instance that LireObjet fills (not confided, no parameter list).
  TResultat() = default;
  // A result; with `confier` (as every result is made), confided to
  // the garbage collector.
  explicit TResultat(Boolean confier) : TSerializable(confier) {}
  // A new confided result.
  static TResultat* Creer() { return new TResultat(true); }
  // Frees the children it owns and its node, and leaves the collector.
  ~TResultat() override;

  Q_INTERFACED(TSerializable)
  // IResultat, INoeud (answered by the node delegate), and the rest.
  bool GetInterface(const TGUID& iid, void** obj) override;

  // "" here; the error's message for errors.
  std::string Message() override { return {}; }
  Boolean EstErreur() override { return false; }
  Boolean EstAnnulation() override { return false; }
  // Raises an EResultat carrying this result.
  [[noreturn]] virtual void Declencher();

  // The result's node (its delegate).
  INoeud* Noeud();
  // Makes `fils` a child of this result (it then belongs to this result).
  void AjouterFils(TResultat* fils);
  TResultat* Parent();
  Integer NombreFils();
  // The child at a 0-based position; nullptr outside, or for a child that is
  // not a result.
  TResultat* FilsNumero(Integer position);
  // The result whose node this is, or nullptr.
  static TResultat* DeNoeud(INoeud* noeud);

  // Confided again, a child no longer belongs to its parent.
  Boolean ConfierAuRamasseMiettes() override;
  // Takes the result back from the collector, or from the parent it belongs
  // to (it stays attached, but its parent no longer frees it).
  Boolean RetirerDuRamasseMiettes() override;

  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  // The children read are attached (and belong to this result); an object
  // read there that is not a result is left to the collector.
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;

 protected:
  // A child saved while it belongs to its parent is saved as confided (as it
  // comes back confided, then taken by its parent).
  Boolean ConfieSauvegarde() const override { return Confie() || possedeParParent_; }

 private:
  TDelegueNoeud& Delegue();
  void ChangementDeParent(INoeud* ancien, INoeud* nouveau);
  void LibererNoeud();

  std::unique_ptr<TDelegueNoeud> delegue_;
  bool possedeParParent_ = false;
  bool enDestruction_ = false;
};

// The exception that carries a raised result (not owned: the result keeps
// its own lifetime). As an object it saves the result it carries.
class EResultat : public Exception, public ISerializable {
  Q_CLASS(EResultat, Exception)
 public:
  EResultat() = default;
  // The message is the result's Message.
  explicit EResultat(IResultat* resultat);
  EResultat(const EResultat& autre) : Exception(autre), ISerializable(), resultat_(autre.resultat_) {}

  IResultat* Resultat() const { return resultat_; }

  // ISerializable only while the carried result can save itself
  // (ISauvegardable), otherwise E_NOINTERFACE; any other interface from the
  // exception's own table.
  HRESULT QueryInterface(const TGUID& iid, void** obj) override;
  Integer _AddRef() override { return 1; }
  Integer _Release() override { return 1; }
  bool GetInterface(const TGUID& iid, void** obj) override;

  // The carried result as an object ("NIL" for none).
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  // An object that is a result becomes the carried one (confided to the
  // collector unless it is already); any other object is freed.
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;

 private:
  IResultat* resultat_ = nullptr;
};

// --- Convenience: nullptr is success. ---------------------------------------

inline bool EstErreur(TResultat* r) { return r && r->EstErreur(); }
inline bool EstAnnulation(TResultat* r) { return r && r->EstAnnulation(); }
inline std::string MessageDe(TResultat* r) { return r ? r->Message() : std::string(); }
// Raises the result when it is an error.
inline void DeclencherSiErreur(TResultat* r) {
  if (EstErreur(r)) r->Declencher();
}
// Keeps a result beyond the next idle pass: taken back from the collector
// (or its parent) and handed to the caller.
template <class R>
std::unique_ptr<R> Garder(R* r) {
  if (r) r->RetirerDuRamasseMiettes();
  return std::unique_ptr<R>(r);
}
