// The program's base on the library: the base class that declares the
// timetable tables in their fixed order, the control file (".SMP") that
// carries the base preferences block, the formatter of that file, the
// library base of the single-seat edition with its per-user settings, and
// the two working-session classes that say when a base may be changed.
//
// Files of one base: "<stem>.SMP" (the preferences block, nothing else),
// then one file per table, "<stem>.<table code>", each starting with FF FF.
#pragma once

#include <functional>

#include "netlib/NetBase.h"
#include "netlib/NetFormatter.h"
#include "netlib/Session.h"
#include "platform/Hook.h"

// The product's version record: 6.0.7 build 2.
TypeVersionBase VersionProduit();

// What base reading needs of the table units: creating every table empty
// once the control file has been read (the base opening order fills it).
extern THook<void()> CreerToutesLesTablesHook;
// Each table unit's declaration, in table-number order (the base opening
// order fills it; empty: no table).
extern THook<void()> DeclarerToutesLesTablesHook;

class TSupNetBase : public TNetBase {
  Q_CLASS(TSupNetBase, TNetBase)
 public:
  explicit TSupNetBase(TClasseFormatter classe = CreerFormatterBinaire,
                       TClasseControleBase classeControle = nullptr, bool identAuto = false);
  ~TSupNetBase() override;
  void DeclarerTables(const TypeVersionBase& version) override;
  TypeVersionBase Version() const override { return VersionProduit(); }
};

// Per-user settings of the single-seat edition (the per-user block's
// reader and writer; defaults when the base has no settings file).
struct TReglagesUtilisateurBase {
  THook<void()> Initialiser;
  THook<void(TStream& flux)> Lire;
  THook<void(TStream& flux)> Ecrire;
};
extern TReglagesUtilisateurBase ReglagesUtilisateurBase;

class TSupNetBaseUtilisateur : public TSupNetBase {
  Q_CLASS(TSupNetBaseUtilisateur, TSupNetBase)
 public:
  // Binary files, the single-seat session, the control class with
  // parameters, no automatic identifiers.
  TSupNetBaseUtilisateur();
  Integer InitialiserReglages() override;
  Integer LireReglages(IFormatter* f) override;
  Integer EcrireReglages(IFormatter* f) override;
};

class TSupNetControleBase : public TNetControleBase {
  Q_CLASS(TSupNetControleBase, TNetControleBase)
 public:
  using TNetControleBase::TNetControleBase;
};

// Reads and writes the base preferences block as the control file's
// parameters.
class TSupNetControleBaseAvecParametres : public TSupNetControleBase {
  Q_CLASS(TSupNetControleBaseAvecParametres, TSupNetControleBase)
 public:
  using TSupNetControleBase::TSupNetControleBase;
  // Nothing when the base reads no parameters (option 2); else the block
  // is read with command recording off (option 0) for the time of it.
  TErreur* LireParametres(IFormatter* f, Integer limite) override;
  TErreur* EcrireParametres(IFormatter* f, Integer limite) override;
  // Only into the control file open and locked for writing.
  TErreur* EcrireParametresFichier() override;
};

TNetControleBase* CreerSupNetControleBase(TNetBase* base, TClasseFormatter classe);
TNetControleBase* CreerSupNetControleBaseAvecParametres(TNetBase* base, TClasseFormatter classe);

// The control file's formatter: accepts ".SMP" (without regard to case)
// for reading and the control file for writing; reading creates every
// table empty unless a connection is reading the base.
class TSupOldFormatter : public TNetFormatter {
  Q_CLASS(TSupOldFormatter, TNetFormatter)
 public:
  using TNetFormatter::TNetFormatter;
  static const TClasseNetFormatter Classe;
  TErreur* LireEntete() override;
  TErreur* EcrireEntete() override;
};
// Registers the control file's formatter after the library's own.
void InscrireFormatterBase();

class TSupSessionDeTravail : public TNetSessionDeTravail {
  Q_CLASS(TSupSessionDeTravail, TNetSessionDeTravail)
 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  // Not in consultation mode.
  bool PeutEtreModifiee() override;
};

class TSupSessionDeTravailMonoposte : public TSupSessionDeTravail {
  Q_CLASS(TSupSessionDeTravailMonoposte, TSupSessionDeTravail)
 public:
  using TSupSessionDeTravail::TSupSessionDeTravail;
  // And the base's control object is no longer in write-through mode (the
  // base has been read).
  bool PeutEtreModifiee() override;
};
