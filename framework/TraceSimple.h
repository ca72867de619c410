// Simple trace files: a named, levelled trace appended to a text file, one
// line at a time (the file is open only while a line is written, so other
// programs can read it meanwhile). A trace is silent at level 0; its owner
// raises the level.
//
// Line layout (CR LF): "dd/mm/yyyy hh:nn:ss : " when time-stamped, then the
// indentation's blanks and the message.
//
// The network trace ("Reseau") writes to "<executable name>.Reseau.traces"
// in the user's data folder (the install folder is read-only); its level is
// the 32-bit value "Reseau" under "Software\Quillon Savaret\Traces" of the
// machine settings, 0 when absent.
//
// A trace writes what its callers hand it and nothing else: callers never
// pass a password or any other secret.
#pragma once

#include <string>
#include <vector>

#include "framework/ClasseFinalisable.h"
#include "platform/Object.h"

class TTraceSimple : public TObject {
  Q_CLASS(TTraceSimple, TObject)
 public:
  // Level 0, indentation 0; the trace joins the list of all traces.
  // `valeur` is kept for the owner's use; the trace does not use it.
  TTraceSimple(const std::string& nom, const std::string& fichier, Boolean horodatee, Integer valeur,
               Boolean actif);
  // Desactiver, then the trace leaves the list.
  ~TTraceSimple() override;

  // When the level changes: stores it and writes "Trace activée (n)." (at
  // minimum level 1).
  void SetNiveau(Integer niveau);
  // When the level is not 0: writes "Trace désactivée." and sets level 0.
  void Desactiver();
  // Writes the message when `actif` and the level is at least niveauMinimum.
  void Ecrire(const std::string& message, Boolean actif, Integer niveauMinimum);
  // Same on a trace that may be nil (a nil trace writes nothing).
  static void Ecrire(TTraceSimple* trace, const std::string& message, Boolean actif,
                     Integer niveauMinimum);

  const std::string& Nom() const { return nom_; }
  const std::string& Fichier() const { return fichier_; }
  Integer Valeur() const { return valeur_; }
  Integer Niveau() const { return niveau_; }
  // Blanks written before each message.
  Integer Indentation() const { return indentation_; }
  void SetIndentation(Integer indentation) { indentation_ = indentation < 0 ? 0 : indentation; }
  Boolean Horodatee() const { return horodatee_; }
  void SetHorodatee(Boolean horodatee) { horodatee_ = horodatee; }
  // The trace's own switch, handed to Ecrire by its own messages.
  Boolean Actif() const { return actif_; }
  void SetActif(Boolean actif) { actif_ = actif; }

 protected:
  // Appends one line to the file, creating the file and its folders when
  // missing; a line that cannot be written is dropped silently.
  void EcrireLigne(const std::string& message);

 private:
  std::string nom_;
  std::string fichier_;
  Integer valeur_;
  Integer niveau_ = 0;
  Integer indentation_ = 0;
  Boolean horodatee_;
  Boolean actif_;
};

// The list of every simple trace. Its finalisation frees the traces still
// listed, first to last (each writes its "Trace désactivée." when it was on).
class TTracesSimples : public TClasseFinalisable {
  Q_CLASS_META(TTracesSimples, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  static std::vector<TTraceSimple*> Traces();
  static void Finaliser();

 private:
  friend class TTraceSimple;
  static void Ajouter(TTraceSimple* trace);
  static void Retirer(TTraceSimple* trace);
  static inline std::vector<TTraceSimple*>* liste_ = nullptr;  // plain pointer: usable at exit
};

// "<user data folder>/<executable name>.Reseau.traces".
std::string FichierTraceReseau();
// The network trace's level from the machine settings; 0 when the value is
// absent or not an integer.
Integer LireNiveauTraceReseau();
// The network trace "Reseau" (time-stamped, active) writing to
// FichierTraceReseau(), at the level of LireNiveauTraceReseau(). The caller
// owns it (or leaves it to the list's finalisation).
TTraceSimple* CreerTraceReseau();
