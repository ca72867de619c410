// The serialisable object with published parameters: the base of results and
// errors and of the network orders. Its published properties (declared with
// Q_PUBLIER, framework/ProprietesPubliees.h) keep their values in a parameter
// list that is saved and loaded with the object, and read and write them by
// position through the indexed accessors:
//
//   class TCommande : public TSerializable {
//     Q_CLASS(TCommande, TSerializable)
//     Q_PUBLIER(TCommande,
//               Q_PROPRIETE(0, Numero, Integer),
//               Q_PROPRIETE(1, Libelle, String))
//    public:
//     TCommande() = default;                                  // blank (LireObjet)
//     explicit TCommande(Integer numero) : TSerializable(true) { SetInteger(0, numero); }
//     Integer Numero() const { return GetInteger(0); }
//     std::string Libelle() const { return GetString(1); }
//   };
//
// The list is made for the object's actual class the first time it is needed
// (a base constructor cannot know the class being constructed; values set
// while a base class was being constructed are carried over by position).
//
// Stream layout (after the class-name texts): the Confie Boolean, then the
// parameter list as an object ("NIL" for none); a derived class writes its
// own fields after these.
#pragma once

#include <memory>

#include "framework/CompagnonTrace.h"
#include "framework/CustomSerializable.h"
#include "framework/ProprietesPubliees.h"
#include "framework/RamasseMiettes.h"

class TSerializable : public TCustomSerializable, public IObjetTemporaire, public ITracable {
  Q_CLASS(TSerializable, TCustomSerializable)
 public:
  // The blank instance that LireObjet fills: no list, not confided.
  TSerializable() = default;
  // With `confier`, confided to the garbage collector at once.
  explicit TSerializable(Boolean confier, IInterface* controleur = nullptr);
  // Withdraws the object from the collector when it is there.
  ~TSerializable() override;

  Q_INTERFACED(TCustomSerializable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // The published-parameter list (nullptr for a blank object that has read
  // none, or after SetParametres(nullptr)).
  TListeParametresPublies* Parametres() const;
  // Replaces (and frees) the list; the object owns the new one.
  void SetParametres(TListeParametresPublies* liste);
  // The list of the object's class: a TListeParametresPublies of ClassType()
  // here; a class with another kind of list overrides it.
  virtual TListeParametresPublies* CreerListeParametres() const;

  // IObjetTemporaire. Confier and Retirer answer the collector's answer and
  // set or clear Confie whatever it is.
  Boolean ConfierAuRamasseMiettes() override;
  Boolean RetirerDuRamasseMiettes() override;
  Boolean EstConfie() override;
  Boolean Confie() const { return confie_; }

  // The indexed accessors: the value of the typed parameter at position
  // `indice` of the list. A position without a parameter of that type
  // raises EInvalidCast.
  Cardinal GetCardinal(Integer indice) const;
  void SetCardinal(Integer indice, Cardinal valeur);
  Integer GetInteger(Integer indice) const;
  void SetInteger(Integer indice, Integer valeur);
  Boolean GetBooleen(Integer indice) const;
  void SetBooleen(Integer indice, Boolean valeur);
  std::string GetString(Integer indice) const;
  void SetString(Integer indice, const std::string& valeur);
  TDateTime GetDateTime(Integer indice) const;
  void SetDateTime(Integer indice, TDateTime valeur);
  // The parameter at a position, of class P (EInvalidCast otherwise): the
  // accessor of any other value type.
  template <class P>
  P& ParametreA(Integer indice) const {
    TCustomParametre* p = ParametreBrut(indice);
    if (!p || !p->Is<P>()) ErreurParametre(indice, P::StaticClass());
    return *static_cast<P*>(p);
  }

  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  // The list read must be a TListeParametresPublies (EInvalidCast otherwise);
  // it replaces (and frees) the one the object had.
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;

  Boolean GetTraceActive() override { return trace_.Active(); }
  void SetTraceActive(Boolean actif) override { trace_.SetActive(static_cast<TObjetInterfacable*>(this), actif); }
  std::string TracerProprietes(TCustomTraceur* traceur) override { return {}; }
  // Each element of the list traced in turn.
  std::string TracerElements(Boolean detaille, TCustomTraceur* traceur) override;
  std::string Tracer(Boolean detaille, TCustomTraceur* traceur) override;
  std::string TexteTrace() override;

 protected:
  // The Confie Boolean written by Sauver.
  virtual Boolean ConfieSauvegarde() const { return confie_; }

 private:
  TCustomParametre* ParametreBrut(Integer indice) const;
  [[noreturn]] void ErreurParametre(Integer indice, TClass attendue) const;

  TCompagnonTrace trace_;
  Boolean confie_ = false;
  mutable std::unique_ptr<TListeParametresPublies> parametres_;
  // The class the list was made for by this object, while it may still have
  // to be made again for the actual class (nullptr once read or replaced).
  mutable TClass classeListe_ = nullptr;
  mutable bool listeAFaire_ = false;
};

// Generic access to a published property of any object: through the
// property's accessors (TInfoPropriete::Lire / Ecrire) when it has them,
// else through the serialisable object's parameter of that name. `valeur`
// is a parameter of the property's type (its name is left as it is).
// EProprietePubliee when the property can be reached neither way;
// EInvalidCast when `valeur` is of another parameter class.
void LireValeurPropriete(TObject* instance, const TInfoPropriete& propriete, TCustomParametre& valeur);
void EcrireValeurPropriete(TObject* instance, const TInfoPropriete& propriete, const TCustomParametre& valeur);
