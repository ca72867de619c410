// The files of a library base: each knows its code (the extension with its
// full stop, ".RES", ".SMP"), its full disk name, its base, its formatter
// class and the data objects stored in it, and creates, opens, reads, writes
// and verifies its disk file through the formatters of NetFormatter.h,
// either on disk or through a memory stream a caller supplies or receives.
//
// A file is written whole into a temporary file of the same folder, pushed
// to the disk and renamed over the previous one, so a write that fails part
// way leaves the previous file as it was. A file held open (the control
// file, the base's lock) is held through the new file once renamed. The two
// halves can be run apart (PreparerEcriture, ValiderEcriture), so that a
// caller renames a whole set of files together.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "database/Verification.h"
#include "framework/Erreur.h"
#include "framework/ObjetAbonnant.h"
#include "netlib/FichierReseau.h"
#include "platform/Exceptions.h"

class TNetBase;
class TCustomNetDonnee;
class TCompresseurZip;
class TNetFormatter;

// Events published by a file (sender: the file).
extern const TypeEventId EvtAvantLectureFichier;
extern const TypeEventId EvtApresLectureFichier;
extern const TypeEventId EvtAvantEcritureFichier;
extern const TypeEventId EvtApresEcritureFichier;
extern const TypeEventId EvtAvantVerificationFichier;
extern const TypeEventId EvtApresVerificationFichier;

// Partial sending: a data object's flag, and for a file the start and end
// of partial sending of all its data objects besides its own flag.
class IEnvoiPartiel : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{5C2B8E71-0D4A-4F36-B1E9-7A3D2C6F8E05}");
  virtual void CommencerEnvoiPartiel() = 0;
  virtual void TerminerEnvoiPartiel() = 0;
  virtual bool EnvoiPartiel() const = 0;
  virtual void SetEnvoiPartiel(bool actif) = 0;
};

// A file of a base, in the order of its operations.
class INetFichier : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{0E6F3A92-58C1-4B7D-9D24-3F1A6B8C5E70}");
  virtual void SetCode(const std::string& code) = 0;
  virtual const std::string& Code() const = 0;
  virtual const std::string& NomFichier() const = 0;
  virtual TErreur* SetNomFichier(const std::string& nom, bool prendreExtension) = 0;
  virtual bool Existe() const = 0;
  virtual bool Supprimer() = 0;
  virtual TFichierReseau* FichierReseau() const = 0;
  virtual void SetFichierReseau(TFichierReseau* fichier) = 0;
  virtual TNetBase* Base() const = 0;
  virtual Integer NombreDonnees() const = 0;
  virtual TCustomNetDonnee* Donnee(Integer index) const = 0;
  virtual void FournirFlux(const std::function<void(TStream* flux)>& receveur) = 0;
  virtual bool AjouterAuZip(TCompresseurZip& zip) = 0;
  virtual TErreur* Creer() = 0;
  virtual TErreur* Ouvrir(Integer mode, bool reessayer) = 0;
  virtual void Fermer() = 0;
  virtual Int64 Taille() = 0;
  virtual TErreur* Lire(TStream* source, bool signalerErreurs) = 0;
  virtual TErreur* Ecrire(TStream* destination) = 0;
  virtual TErreur* Verifier(TStream* source) = 0;
};

// The parameters of a file (the control file's). The file operations are
// those of the same object's INetFichier.
class INetFichierParametres : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{A73D1C58-2E94-4B06-8F5A-C90B4E7D2163}");
  virtual bool AvecParametres() const = 0;
  virtual void SetAvecParametres(bool avec) = 0;
  virtual TErreur* LireParametres(IFormatter* f, Integer limite) = 0;
  virtual TErreur* EcrireParametres(IFormatter* f, Integer limite) = 0;
  virtual TErreur* LireParametresFichier() = 0;
  virtual TErreur* EcrireParametresFichier() = 0;
};

// A file answers INetFichier and IEnvoiPartiel, and IVerifiable through its
// verification rules (made on first use).
// Whether a write's result only gathers cancellations (records whose writers
// left them out, TErreurAnnulation, perhaps under titles): the file was
// written whole without them, unlike any other failure.
bool SeulementDesAnnulations(TResultat* resultat);
// Raised while a table loads when the user declines to go on with the
// reading; the file's reading answers it as a cancellation
// (TErreurAnnulation) saying, in the user's words, which file stopped it.
Q_EXCEPTION(EAbandonLecture, Exception)

class TNetFichier : public TObjetEvent, public INetFichier, public IEnvoiPartiel {
  Q_CLASS(TNetFichier, TObjetEvent)
 public:
  TNetFichier(TNetBase* base, TClasseFormatter classe, const std::string& code);
  ~TNetFichier() override;
  Q_INTERFACED(TObjetEvent)
  bool GetInterface(const TGUID& iid, void** obj) override;

  // The code becomes `code` and the file name's extension follows it.
  void SetCode(const std::string& code) override;
  const std::string& Code() const override { return code_; }
  const std::string& NomFichier() const override { return nomFichier_; }
  // The name with its extension changed to the code (taken from the name
  // first when `prendreExtension`). A file of that name that exists
  // read-only is refused: message shown (OK) and answered as an error.
  TErreur* SetNomFichier(const std::string& nom, bool prendreExtension) override;
  bool Existe() const override;
  // True when the disk file does not exist or was deleted.
  bool Supprimer() override;
  TFichierReseau* FichierReseau() const override { return fichier_; }
  void SetFichierReseau(TFichierReseau* fichier) override { fichier_ = fichier; }
  TNetBase* Base() const override { return base_; }
  TClasseFormatter ClasseFormatter() const { return classe_; }
  Integer NombreDonnees() const override { return Integer(donnees_.size()); }
  // nullptr past the end.
  TCustomNetDonnee* Donnee(Integer index) const override;
  void AttacherDonnee(TCustomNetDonnee* donnee);
  void DetacherDonnee(TCustomNetDonnee* donnee);
  // Opens the file when closed, gives its stream to `receveur` (from
  // position 0), closes it again when it was closed; nothing when it cannot
  // be opened.
  void FournirFlux(const std::function<void(TStream* flux)>& receveur) override;
  bool AjouterAuZip(TCompresseurZip& zip) override;

  // The disk file created empty (replacing any), open for reading and
  // writing without sharing, kept as the open network file.
  TErreur* Creer() override;
  // Nothing when open; mode 1 reads and writes exclusively, others read.
  TErreur* Ouvrir(Integer mode, bool reessayer) override;
  void Fermer() override;
  bool EstOuvert() const { return fichier_ != nullptr; }
  Int64 Taille() override;
  // An optional file: a base written before it existed has none, which
  // reads as an empty file, is not counted missing (TNetBase::FichiersAbsents)
  // and is packed without it.
  bool Facultatif() const { return facultatif_; }
  void SetFacultatif(bool facultatif) { facultatif_ = facultatif; }

  // From `source` (a memory stream holding the file; empty: nothing read)
  // or from the disk file; see the .cpp.
  TErreur* Lire(TStream* source, bool signalerErreurs) override;
  // Into `destination` (a memory stream that receives the file) or onto the
  // disk.
  TErreur* Ecrire(TStream* destination) override;
  TErreur* Verifier(TStream* source) override;
  // The disk write in two halves. PreparerEcriture writes the whole file
  // into NomEcritureEnAttente (locked as the held file is) and pushes it to
  // the disk; ValiderEcriture renames it over the file (a held file is then
  // held through it); AbandonnerEcriture lets it go, deleting it or leaving
  // it on the disk for whoever completes the rename.
  TErreur* PreparerEcriture();
  TErreur* ValiderEcriture();
  void AbandonnerEcriture(bool supprimer);
  std::string NomEcritureEnAttente() const { return nomFichier_ + ".~ecr"; }

  // IEnvoiPartiel: the start and end set every data object's flag; the
  // file's own flag is apart.
  void CommencerEnvoiPartiel() override;
  void TerminerEnvoiPartiel() override;
  bool EnvoiPartiel() const override { return envoiPartiel_; }
  void SetEnvoiPartiel(bool actif) override { envoiPartiel_ = actif; }
  // The file's verification rules, made on first use.
  TCustomVerifiable* Verifiable();

  // The file is the base's control object (the table formatter refuses it).
  virtual bool EstControle() const { return false; }
  // The file carries parameters (TNetFichierParametres).
  virtual bool AvecParametres() const { return false; }
  virtual TErreur* LireParametres(IFormatter* f, Integer limite) { return nullptr; }
  virtual TErreur* EcrireParametres(IFormatter* f, Integer limite) { return nullptr; }

  // Class operations on disk files.
  static bool SupprimerFichier(const std::string& nom);
  static bool FichierExiste(const std::string& nom);
  static Int64 TailleFichier(const std::string& nom);
  // The name when it has a folder, else expanded against the current one.
  static std::string NomComplet(const std::string& nom);
  // folder + stem + suffix + extension when the trimmed suffix is not empty.
  static std::string InsererSuffixe(const std::string& suffixe, const std::string& nom);
  static std::string NomAncien(const std::string& nom) { return InsererSuffixe("_ancien", nom); }
  // Copies; an existing target makes it fail unless `ecraser` is 1.
  static bool CopierFichier(const std::string& source, const std::string& cible, Integer ecraser);

  Integer Valeur = 0;  // free for callers

 protected:
  void Publier(TypeEventId evenement) { Notifier(evenement, this); }

 private:
  TErreur* LireAvec(TFichierReseau* reseau, bool verification);
  TErreur* EcrireAvec(TFichierReseau* reseau);

  std::unique_ptr<TCustomVerifiable> verifiable_;
  bool envoiPartiel_ = false;
  std::string code_;
  TClasseFormatter classe_;
  std::string nomFichier_;
  std::vector<TCustomNetDonnee*> donnees_;
  TNetFormatter* formatterCourant_ = nullptr;
  TNetBase* base_;
  TFichierReseau* fichier_ = nullptr;
  std::unique_ptr<TFichierReseau> enAttente_;  // written, not yet renamed
  bool reouvrir_ = false;                      // held again once renamed
  bool facultatif_ = false;
};

// A file with parameters (the control file derives from it).
class TNetFichierParametres : public TNetFichier, public INetFichierParametres {
  Q_CLASS(TNetFichierParametres, TNetFichier)
 public:
  using TNetFichier::TNetFichier;
  Q_INTERFACED(TNetFichier)
  bool GetInterface(const TGUID& iid, void** obj) override;
  bool AvecParametres() const override { return avecParametres_; }
  void SetAvecParametres(bool avec) override { avecParametres_ = avec; }
  TErreur* LireParametres(IFormatter* f, Integer limite) override { return nullptr; }
  TErreur* EcrireParametres(IFormatter* f, Integer limite) override { return nullptr; }
  // From the open network file, when the file has parameters.
  TErreur* LireParametresFichier() override;
  // The open file rewritten whole with its parameters (see the .cpp).
  TErreur* EcrireParametresFichier() override;

 private:
  bool avecParametres_ = true;
};
