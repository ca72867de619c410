// The global data module: what many screens share (the open base's file
// component, the file and folder choosers, the colour dialog), the change
// signal of the data (SignalerModification), the mirror of the working
// session's modified state into the base file component, and the timers of
// the base: automatic backup, automatic closing of the elapsed weeks, the
// journal timer and the general-purpose LeTimer of the long runs.
//
// The backup and closing delays are counted in 64 bits and run in chunks of
// the platform timer (TMinuterieLongue); both wait while a treatment or a
// calculation runs and fire once it is over.
//
//   FicheGlobales->SignalerModification();   // after every change of the data
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "display/main/SupEcranPrincipal.h"
#include "platform/Colors.h"
#include "platform/qt/Components.h"
#include "platform/qt/Dialogs.h"

class TFichier;
class TNetSessionDeTravail;
class TObjetAbonnant;
class TObjetAbonne;
class TQSbsSkinColorDialog;
class TTimer;

class TFicheGlobales : public TComponent {
  Q_CLASS(TFicheGlobales, TComponent)
 public:
  explicit TFicheGlobales(TComponent* owner = nullptr);
  ~TFicheGlobales() override;

  // The open base's file component (the application's).
  TFichier& FichierOWK() const;
  // What its load and file-name events are forwarded to (the main window's).
  std::function<void(TObject*)> SurChargeFichier;
  std::function<void(TObject*)> SurNomFichier;

  // Marks the open base's session modified: once, and never in the
  // consultation working mode (the session refuses).
  void SignalerModification();
  // After a save: the session and the user preferences no longer modified.
  void SignalerEnregistrement();
  // False without a loaded base; else the session, the user preferences or
  // the base parameters carry a change not yet saved.
  bool BaseModifiee() const;
  // The session event: its modified state copied into the file component
  // (and, when not modified, the parameters' and preferences' flags
  // cleared). Every other event is ignored. Always true.
  bool SurEvenement(TObjetAbonnant* emetteur, Integer evenement, TObject* parametre);
  // Subscribes to the open base's session (again: harmless).
  void SAbonnerSession();

  // The folder chooser: true with the folder in `dossier`, false on cancel
  // (`dossier` unchanged).
  bool ChoisirRepertoire(std::string& dossier, const std::string& titre, const std::string& texteBouton,
                         TComponent* proprietaire);
  // The file chooser (an open or save dialog by `enregistrer`), its OK
  // button captioned `texteOk` when given: true with the name in `nom`.
  bool ChoisirFichier(std::string& nom, const std::string& filtre, const std::string& extension,
                      const std::string& dossier, const std::string& titre, const std::string& texteOk,
                      TOpenOptions options, bool enregistrer, TComponent* proprietaire);
  // The shared colour dialog on `couleur`: true with the colour chosen.
  bool ChoisirCouleur(TColor& couleur);

  // Locks the elapsed weeks, then arms the closing timer for 01:00 on the
  // Monday that starts the next week.
  void ArmerClotureAutomatique();
  void ArreterClotureAutomatique();
  // The backup's timer, which the backup module arms and stops.
  void ArmerSauvegarde(Int64 delaiMs) { sauvegarde_.Armer(delaiMs); }
  void ArreterSauvegarde() { sauvegarde_.Arreter(); }

  TMinuterieLongue& MinuterieSauvegardeLongue() { return sauvegarde_; }
  TMinuterieLongue& MinuterieCloture() { return cloture_; }
  TTimer* LeTimer = nullptr;
  TTimer* TimerSauvegarde = nullptr;
  TTimer* TimerClotureAuto = nullptr;
  TTimer* TimerJournal = nullptr;
  TQSbsSkinColorDialog* ColorDialog = nullptr;
  // The date and time now (tests set it). Default: Now().
  std::function<TDateTime()> Maintenant;

 private:
  TNetSessionDeTravail* Session() const;
  TMinuterieLongue sauvegarde_;
  TMinuterieLongue cloture_;
  std::unique_ptr<TObjetAbonne> abonne_;
};

// The module while it exists (made after the main window, freed with it).
extern TFicheGlobales* FicheGlobales;
