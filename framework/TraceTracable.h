// Traceable objects: objects that describe themselves (class, properties,
// elements) to a tracer, and the instance visitors that walk collections of
// instances to trace, count or free them.
//
// A traceable class overrides TracerProprietes (one TracerValeur per
// property) and TracerElements (each element: a section per element when
// detailed, one line otherwise); Tracer frames them:
//
//   <class name>                      at the tracer's current level
//     <properties and elements>       one level deeper (two with TTraceurTexte)
//
// Classes that cannot derive from TCustomTracable answer ITracable through a
// companion TCustomTracable created on first use with themselves as its
// controller (it keeps their trace on/off flag).
#pragma once

#include <functional>
#include <string>

#include "framework/RamasseMiettes.h"
#include "framework/Traceur.h"

class ITracable : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{454F9B8B-6D59-4B4D-A0D5-0B40AFB5F880}");
  virtual Boolean GetTraceActive() = 0;
  virtual void SetTraceActive(Boolean actif) = 0;
  // Each answers the text written; a nil tracer means the default tracer.
  virtual std::string TracerProprietes(TCustomTraceur* traceur) = 0;
  virtual std::string TracerElements(Boolean detaille, TCustomTraceur* traceur) = 0;
  virtual std::string Tracer(Boolean detaille, TCustomTraceur* traceur) = 0;
  // A short text describing the object.
  virtual std::string TexteTrace() = 0;
};

class TCustomTracable : public TObjetInterfacable, public ITracable {
  Q_CLASS(TCustomTracable, TObjetInterfacable)
 public:
  // Trace on. The controller (or nil) answers every interface query.
  explicit TCustomTracable(IInterface* controleur = nullptr) : TObjetInterfacable(controleur) {}
  Q_INTERFACED(TObjetInterfacable)
  bool GetInterface(const TGUID& iid, void** obj) override;

  Boolean GetTraceActive() override { return traceActive_; }
  void SetTraceActive(Boolean actif) override { traceActive_ = actif; }
  // "" here; descendants write their properties and elements.
  std::string TracerProprietes(TCustomTraceur* traceur) override { return {}; }
  std::string TracerElements(Boolean detaille, TCustomTraceur* traceur) override { return {}; }
  // "" when the trace is off. Otherwise opens the section "classe" with the
  // class name, writes the properties and then the elements one level
  // deeper, and closes the section.
  std::string Tracer(Boolean detaille, TCustomTraceur* traceur) override;
  std::string TexteTrace() override { return {}; }

  // The instance's Tracer when it answers ITracable, otherwise "".
  static std::string TracerObjet(TObject* instance, Boolean detaille, TCustomTraceur* traceur);

 private:
  Boolean traceActive_ = true;
};

// Raises a tracer's level by one for the lifetime of the object (lowered
// again even when what it guards raises).
class TNiveauTraceSupplementaire {
 public:
  explicit TNiveauTraceSupplementaire(TCustomTraceur* traceur) : traceur_(traceur) {
    if (traceur_) traceur_->SetNiveau(traceur_->Niveau() + 1);
  }
  ~TNiveauTraceSupplementaire() {
    if (traceur_) traceur_->SetNiveau(traceur_->Niveau() - 1);
  }
  TNiveauTraceSupplementaire(const TNiveauTraceSupplementaire&) = delete;
  TNiveauTraceSupplementaire& operator=(const TNiveauTraceSupplementaire&) = delete;

 private:
  TCustomTraceur* traceur_;
};

// The block "classe" named `nomClasse`: the tracer's opening, what `contenu`
// writes one level deeper, the closing. A nil tracer means the default one;
// `contenu` receives the tracer actually used.
std::string TracerBlocClasse(TCustomTraceur* traceur, const std::string& nomClasse,
                             const std::function<std::string(TCustomTraceur*)>& contenu);
// The same block holding the object's TracerProprietes and TracerElements.
// The caller checks that the trace is on.
std::string TracerBlocClasse(const std::string& nomClasse, ITracable& objet, Boolean detaille,
                             TCustomTraceur* traceur);


// ---------------------------------------------------------------------------
// Instance visitors. A walk calls Traiter on each instance in order until it
// answers true.

class TCustomTraiterInstance : public TObjetTemporaire {
  Q_CLASS(TCustomTraiterInstance, TObjetTemporaire)
 public:
  explicit TCustomTraiterInstance(Boolean confier = false) : TObjetTemporaire(confier) {}
  // True stops the walk; false here.
  virtual Boolean Traiter(TObject* instance) { return false; }
};

// Accumulates the traces of traceable instances in Texte (others are
// skipped). Created confided to the collector.
class TTracerInstance : public TCustomTraiterInstance {
  Q_CLASS(TTracerInstance, TCustomTraiterInstance)
 public:
  TTracerInstance(Boolean detaille, Boolean court, TCustomTraceur* traceur);
  TTracerInstance() : TTracerInstance(false, false, nullptr) {}
  // Short mode: the instance's TexteTrace, after "\r\n" when Texte is not
  // empty; otherwise its Tracer (detaille, traceur). Answers false.
  Boolean Traiter(TObject* instance) override;

  TCustomTraceur* Traceur;
  Boolean Detaille;
  std::string Texte;
  Boolean Court;
};

// Counts the instances. Created confided to the collector.
class TCompterInstances : public TCustomTraiterInstance {
  Q_CLASS(TCompterInstances, TCustomTraiterInstance)
 public:
  TCompterInstances() : TCustomTraiterInstance(true) {}
  Boolean Traiter(TObject* instance) override {
    ++Nombre;
    return false;
  }

  Integer Nombre = 0;
};

// Frees each instance.
class TSupprimerInstances : public TCustomTraiterInstance {
  Q_CLASS(TSupprimerInstances, TCustomTraiterInstance)
 public:
  explicit TSupprimerInstances(Boolean confier = false) : TCustomTraiterInstance(confier) {}
  Boolean Traiter(TObject* instance) override {
    delete instance;
    return false;
  }
};
