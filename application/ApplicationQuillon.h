// The application object: one per process, made on first request from the
// class the program fixes (ClasseApplication), and driving the program's
// life: Executer initialises it, runs the main loop with the idle-time
// services and finalises it.
//
//   int main() { ...module start-ups...; ObjetApplication()->Executer(); FinaliserClasses(); }
//
// The chain, from the root: TApplicationQuillon (start-up, main loop,
// shut-down), TApplicationDBQuillon (the verification service's
// notifications), TApplicationNetlib (the library's bases by number),
// TApplicationCommuneQuillon (the resource-module check, messages and
// errors). Each level adds its share through the virtual operations, which
// call their parent's version at a fixed point.
//
// The widget application (its loop, idle event, main-window hook, forms)
// lives with the interface: this layer reaches it through
// ApplicationWidgets, which the start-up fills over the widget layer and
// tests fill with a scripted fake; while it is empty there is no widget
// application (Existe false) and the loop ends at once.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/ClasseFinalisable.h"
#include "framework/ObjetAbonnant.h"

class IVerifiable;
class IServiceApplication;
class TErreur;
class TNetBase;
class TServiceNTQuillon;

// The message the desktop sends when its session ends.
constexpr Integer WM_ENDSESSION = 22;

struct TApplicationWidgets {
  std::function<bool()> Existe;
  // The widget application's idle event (empty: none); `fait` as it set it.
  std::function<void(std::function<void(bool& fait)>)> DefinirInactivite;
  // A hook on every message of the main window (true: handled); empty
  // removes it.
  std::function<void(std::function<bool(Integer message)>)> DefinirCrochet;
  std::function<void()> Initialiser;
  // Asks the loop to end (the quit message).
  std::function<void()> Terminer;
  std::function<bool()> Termine;
  // Nothing of any kind waits in the queue.
  std::function<bool()> FileVide;
  // Handles one message, waiting for one when there is none.
  std::function<void()> TraiterUnMessage;
  std::function<void(TObject* emetteur, const std::exception& e)> GererException;
  // Minimises the application or shows its main form, when it has one to
  // show.
  std::function<void()> MontrerFichePrincipale;
  // Hides the pop-up windows, turns hints off and destroys every form the
  // application owns.
  std::function<void()> Detruire;
};
extern TApplicationWidgets ApplicationWidgets;

class TApplicationQuillon : public TObjetAbonne {
  Q_CLASS(TApplicationQuillon, TObjetAbonne)
 public:
  // Name: the executable's file name without extension; service mode
  // decided from the command line (ArgumentsLigneCommande).
  TApplicationQuillon();
  ~TApplicationQuillon() override;

  std::string NomApplication;
  // Called first by the idle handler (the menus' idle routine).
  std::function<void(bool& fait)> EvenementInactivite;

  virtual void ApresCreation() {}
  virtual void Informer(const std::string& titre, const std::string& texte);
  virtual void SignalerErreur(const std::string& titre, const std::string& texte);
  virtual void AfficherAide(Integer) {}
  virtual std::string TitreAide(Integer) { return {}; }
  // Initialiser (a failure asks the loop to end), BouclePrincipale,
  // Finaliser always; nothing escapes.
  void Executer();
  // The program's exit status after Executer: 0, or 1 when the start-up
  // failed (a step raised) or something escaped the main loop. A step that
  // stops because the user chose so (a cancelled login) raises EAbort:
  // that is no failure.
  Integer CodeSortie() const { return codeSortie_; }
  // The real work runs at nesting level 1 only.
  virtual void Initialiser();
  virtual void Finaliser();
  virtual void BouclePrincipale();
  void DemarrerService();
  void ArreterService();
  void DefinirTexteService(const std::string& texte);
  // The widget application's idle event: the idle event, then the kind-1
  // services.
  void SurInactivite(bool& fait);
  // True (handled) for WM_ENDSESSION only.
  bool CrochetFenetrePrincipale(Integer message) { return message == WM_ENDSESSION; }

  Integer Niveau() const { return niveau_; }
  TServiceNTQuillon* Service() const { return service_.get(); }

 protected:
  // Hands the widget application to this object (its idle event, the main
  // window's hook, its start): done by the root's initialisation when the
  // widget application already has its main form, else by the level that
  // makes it, once made. Once only; undone by the root's finalisation.
  void RaccorderWidgets();

 private:
  Integer niveau_ = 0;
  Integer codeSortie_ = 0;
  bool raccorde_ = false;
  std::unique_ptr<TServiceNTQuillon> service_;
  bool inactiviteActive_ = true;
};

class TApplicationDBQuillon : public TApplicationQuillon {
  Q_CLASS(TApplicationDBQuillon, TApplicationQuillon)
 public:
  // Subscribed to every event of the verification service.
  TApplicationDBQuillon();
  ~TApplicationDBQuillon() override;
  bool RecevoirEvenement(TObjetAbonnant* emetteur, TypeEventId evenement, TObject* parametre) override;
  virtual void SurErreurVerification(IVerifiable*, TErreur*) {}
  virtual void SurNotificationService(IServiceApplication*) {}
};

class TApplicationNetlib : public TApplicationDBQuillon {
  Q_CLASS(TApplicationNetlib, TApplicationDBQuillon)
 public:
  // The library's bases by number are this application's: a missing one is
  // made by CreerBase.
  TApplicationNetlib();
  ~TApplicationNetlib() override;
  virtual TNetBase* CreerBase() = 0;
  TNetBase* NetBase(Integer numero);
  bool BaseExiste(Integer numero) const;
  virtual Integer DebutTraitementLot() { return 0; }
  virtual Integer FinTraitementLot() { return 0; }
  // Every base freed, then the parent's.
  void Finaliser() override;
};

class TApplicationCommuneQuillon : public TApplicationNetlib {
  Q_CLASS(TApplicationCommuneQuillon, TApplicationNetlib)
 public:
  TApplicationCommuneQuillon() = default;
  // The parent's, then the resource-module check (a message, then an
  // exception that ends the start-up).
  void Initialiser() override;
  void Informer(const std::string& titre, const std::string& texte) override;
  // Through SignalerErreurHook (the error trace window), else a message.
  void SignalerErreur(const std::string& titre, const std::string& texte) override;
  // "Erreur Base de données" with the error's full text.
  void SurErreurVerification(IVerifiable* verifiable, TErreur* erreur) override;
  // The single-seat edition's base (its own class, until the program's
  // levels exist).
  TNetBase* CreerBase() override;
};
extern std::function<void(const std::string& titre, const std::string& texte)> SignalerErreurHook;
// The message, then "Détail :" and each sub-result's message, one a line.
std::string TexteCompletErreur(TErreur* erreur);

// The program's command line after its name (the service decision reads
// it); the start-up fills it.
extern std::vector<std::string> ArgumentsLigneCommande;

// The single application object's holder.
class TInstanceApplicationQuillon : public TClasseFinalisable {
  Q_CLASS_META(TInstanceApplicationQuillon, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  // The class made on first request; a single-seat module's start-up
  // writes it before any request.
  static inline TClass ClasseApplication = nullptr;
  // Made on first call (of ClasseApplication, TApplicationCommuneQuillon
  // when none is set), then always the same.
  static TApplicationQuillon* Instance();
  static bool Existe() { return instance_ != nullptr; }
  // Frees it (program end, tests).
  static void Finaliser();

 private:
  static inline TApplicationQuillon* instance_ = nullptr;
};

TApplicationQuillon* ObjetApplication();
// ObjetApplication of that class; another class raises an exception.
TApplicationCommuneQuillon* ObjetApplicationCommune();
TNetBase* NetBaseNumeroApplication(Integer numero);
