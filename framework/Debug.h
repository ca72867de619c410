// Call stacks of the running program, named from its debug information, and
// the hook through which the widget application's unhandled exceptions can be
// routed to a routine of our own.
//
// A stack is captured with the platform's unwinder and each code address is
// named from the DWARF information of the module it lies in (source file,
// line, routine): the module file's own, else its separate debug file found
// by build ID in this machine's debug folders (<prefix>/lib/debug beside the
// program, where its debug-symbols package puts it, then /usr/lib/debug);
// a stripped module whose routines' names it carries in .gnu_debugdata (the
// package's program) has them named without the file and line. Nothing is
// fetched over the network.
//
// The printed form of a call (see TAppel::Texte):
//   "@00005555555A1B2C Module DebugTest.cpp  (  42) Routine Foo()"
// The address has as many hexadecimal digits as a pointer has nibbles
// (16 on 64-bit systems). Frame contents (parameters and locals) are never
// copied nor printed, so a printed stack cannot carry a password or any
// other data the program was handling.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Hook.h"
#include "platform/Object.h"
#include "platform/Types.h"

// ---------------------------------------------------------------------------
// Looking up code addresses

// Prepares the lookups (maps the program's modules and their debug
// information), once; every lookup calls it first. Answers false when the
// lookups can name nothing (the debug library could not start).
bool InitialiserDebug();

// The source file name (without its folder) of a code address, empty when
// unknown.
std::string NomUniteAdresse(std::uintptr_t adresse);
// The source line of a code address as decimal text, empty when unknown.
std::string LigneAdresse(std::uintptr_t adresse);
// The routine a code address lies in, demangled, empty when unknown.
std::string NomRoutineAdresse(std::uintptr_t adresse);
// Whether the address lies in one of the program's loaded modules (the
// program, its libraries). Addresses outside every module print bare.
bool AdresseDansUnModule(std::uintptr_t adresse);

// The address as printed: "@" and one hexadecimal digit per nibble of a
// pointer, upper case, zero-padded ("@00007F3A12345678" on 64-bit systems).
std::string TexteAdresse(std::uintptr_t adresse);

// ---------------------------------------------------------------------------
// Captured call stacks

// One call of a captured stack.
class TAppel : public TObject {
  Q_CLASS(TAppel, TObject)
 public:
  TAppel() = default;
  explicit TAppel(std::uintptr_t adresse) : Adresse(adresse) {}

  // One call as text: the address, then (when the address lies in a loaded
  // module) the source file in a column of `largeurModule` characters and
  // the line in a column of `largeurLigne` characters (a column is left out
  // when its width is 0), then " Routine " and the routine's name, or
  // " (pas d'info de debug)" when the routine is unknown.
  // `avecDonnees` is kept for callers of the original form: frame contents
  // are never copied, so it adds nothing.
  std::string Texte(Integer largeurModule, Integer largeurLigne, Boolean avecDonnees) const;

  // The code address of the call: the return address minus one, so that it
  // lies inside the calling instruction and names the caller's line.
  std::uintptr_t Adresse = 0;
};

// Hook: answers true while the program must not capture stacks (the
// application answers true while its main window is being destroyed).
// Default: always false.
extern THook<bool()> CaptureDePileInterditeHook;

// A snapshot of the calling thread's call stack. It owns its calls and stays
// valid after the frames are gone.
class TPileDAppel : public TObject {
  Q_CLASS(TPileDAppel, TObject)
 public:
  // Captures the stack of the calling thread. Call 0 is the place in the
  // code that created the object; `ignorer` leaves out that many innermost
  // calls (so TPileDAppel(1) starts at the caller of that code).
  explicit TPileDAppel(Integer ignorer);
  ~TPileDAppel() override;

  Integer Nombre() const { return static_cast<Integer>(appels_.size()); }
  const TAppel& Appel(Integer i) const { return *appels_.at(static_cast<std::size_t>(i)); }

  // The printed stack: "\r\n", then for each call, numbered from 1,
  // "%2d : " and the call's text with the widest file name and line as
  // column widths, and "\r\n".
  std::string Texte() const;

 private:
  std::vector<std::unique_ptr<TAppel>> appels_;
};

// ---------------------------------------------------------------------------
// The widget application's exception hook

// A handler of an exception that escaped an event handler of the widget
// application. `sender` may be nullptr when the source is not an object of
// ours.
using TEvenementException = std::function<void(TObject* sender, const std::exception& e)>;

// Hook: the widget application calls it for every exception that escapes an
// event handler (the platform's Application.OnException). The application
// fills it at start-up with its own report (a message box). Default: an
// EAbort is ignored, any other exception's message is written to the
// standard error stream.
extern THook<void(TObject* sender, const std::exception& e)> ExceptionApplicationHook;

// Routes the widget application's unhandled exceptions to a routine while
// active: installs its own handler in ExceptionApplicationHook and puts the
// saved one back when deactivated or destroyed.
class TErreurDExecution : public TObject {
  Q_CLASS(TErreurDExecution, TObject)
 public:
  TErreurDExecution() = default;
  explicit TErreurDExecution(TEvenementException routine) : routine_(std::move(routine)) {}
  ~TErreurDExecution() override;

  // Changes nothing when the flag already has that value.
  void Activer(Boolean actif);
  Boolean Actif() const { return actif_; }
  void SetRoutine(TEvenementException routine) { routine_ = std::move(routine); }

  // The installed handler: without a routine, or when inactive, passes the
  // exception to the saved handler; otherwise ignores an EAbort and hands any
  // other exception to the routine with its sender.
  void Gerer(TObject* sender, const std::exception& e);

 private:
  TEvenementException routine_;
  THook<void(TObject*, const std::exception&)> ancien_;  // the hook saved at activation
  Boolean actif_ = false;
};

// Creates the program's one TErreurDExecution with `routine` and activates
// it; a hook installed earlier is deactivated and freed first. The hook is
// freed at program end.
void InstallerErreurDExecution(TEvenementException routine);
// The hook InstallerErreurDExecution made, or nullptr.
TErreurDExecution* ErreurDExecution();
// Deactivates and frees the hook InstallerErreurDExecution made, if any.
void DesinstallerErreurDExecution();
