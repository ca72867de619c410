// Tracers: diagnostic text for developers and support. A tracer writes
// numbered, time-stamped, indented lines to a stream (a file, or memory) and
// hands each line back to the caller, so that a trace can be built as a
// string as well. Traceable objects (framework/TraceTracable.h) describe
// themselves through a tracer; the default tracer serves every caller that
// gives none.
//
// Line layout (CR LF line ends, whatever the system):
//   [ "[ %5d ] " when numbered ] [ "dd/mm/yy hh:nn:ss | " when time-stamped ]
//   [ level x indentation width blanks ] text "\r\n"
// An inner line break of the text is followed by the indentation too.
//
// Also here: the module and routine markers, which do nothing.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "framework/ClasseFinalisable.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"

class TCustomTraceur;

// Receives each line written (with its prefix and final "\r\n").
using TSurTrace = std::function<void(TCustomTraceur* sender, const std::string& ligne)>;

class TCustomTraceur : public TObject {
  Q_CLASS(TCustomTraceur, TObject)
 public:
  // Writes to the named file; an existing file is appended to (its earlier
  // lines are kept whole). Without a name, or when the file can be neither
  // opened nor created, the tracer writes to memory.
  explicit TCustomTraceur(const std::string& fichier = "");
  ~TCustomTraceur() override;

  // Each answers the text it wrote ("" when it wrote nothing).
  virtual std::string OuvrirSection(const std::string& nom, const std::string& valeur);
  virtual std::string TracerLigne(const std::string& texte);
  virtual std::string TracerFormat(const std::string& format, const std::vector<TVarRec>& arguments);
  std::string TracerFormat(const std::string& format, std::initializer_list<TVarRec> arguments) {
    return TracerFormat(format, std::vector<TVarRec>(arguments));
  }
  virtual std::string FermerSection(const std::string& nom);
  virtual std::string TracerValeur(const std::string& nom, const std::string& valeur);

  Boolean Actif() const { return actif_; }
  void SetActif(Boolean actif) { actif_ = actif; }
  Integer Niveau() const { return niveau_; }
  // A negative level gives 0.
  void SetNiveau(Integer niveau) { niveau_ = niveau < 0 ? 0 : niveau; }
  // Blanks per level (2 at creation).
  Integer Indentation() const { return indentation_; }
  void SetIndentation(Integer largeur) { indentation_ = largeur < 0 ? 0 : largeur; }
  // The number of lines written so far.
  Integer Compteur() const { return compteur_; }
  Boolean Numerotation() const { return numerotation_; }
  void SetNumerotation(Boolean numeroter) { numerotation_ = numeroter; }
  Boolean Horodatage() const { return horodatage_; }
  void SetHorodatage(Boolean horodater) { horodatage_ = horodater; }
  // The output: the file, or the memory stream.
  TStream* Flux() const { return flux_.get(); }
  // Whether the output is the named file (false: memory).
  Boolean EcritDansFichier() const { return fichier_; }

  TSurTrace SurTrace;

 private:
  Boolean actif_ = true;
  Integer niveau_ = 0;
  Integer indentation_ = 2;
  std::unique_ptr<TStream> flux_;
  Integer compteur_ = 0;
  Boolean numerotation_ = false;
  Boolean horodatage_ = false;
  Boolean fichier_ = false;
};

// A tracer whose sections indent their contents: OuvrirSection raises the
// level by one after writing, FermerSection lowers it first.
class TTraceurTexte : public TCustomTraceur {
  Q_CLASS(TTraceurTexte, TCustomTraceur)
 public:
  explicit TTraceurTexte(const std::string& fichier = "") : TCustomTraceur(fichier) {}
  std::string OuvrirSection(const std::string& nom, const std::string& valeur) override;
  std::string FermerSection(const std::string& nom) override;
};

// The operations on a tracer that may be nil: a nil tracer writes nothing
// and answers "".
std::string OuvrirSection(TCustomTraceur* traceur, const std::string& nom, const std::string& valeur);
std::string TracerLigne(TCustomTraceur* traceur, const std::string& texte);
std::string TracerFormat(TCustomTraceur* traceur, const std::string& format,
                         std::initializer_list<TVarRec> arguments);
std::string FermerSection(TCustomTraceur* traceur, const std::string& nom);
std::string TracerValeur(TCustomTraceur* traceur, const std::string& nom, const std::string& valeur);

// Holder of the default tracer: a TCustomTraceur without file, created on
// first use and freed by the class's finalisation.
class TTraceurParDefaut : public TClasseFinalisable {
  Q_CLASS_META(TTraceurParDefaut, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  static TCustomTraceur* Traceur();
  static void Finaliser();

 private:
  static inline TCustomTraceur* traceur_ = nullptr;  // plain pointer: usable at exit
};

// The default tracer.
inline TCustomTraceur* TraceurParDefaut() { return TTraceurParDefaut::Traceur(); }

// Markers called from start-up and finalisation ("Initialisation du module
// X." / "Finalisation du module X.") and at the entry and exit of routines.
// They do nothing.
inline void TracerModule(const std::string&) {}
inline void TraceEntree(const std::string&) {}
inline void TraceSortie(const std::string&) {}
