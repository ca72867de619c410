// The files of a library base: each knows its code (the extension with its
// full stop, ".RES", ".SMP"), its full disk name, its base, its formatter
// class and the data objects stored in it, and creates, opens, reads, writes
// and verifies its disk file through the formatters of NetFormatter.h,
// either on disk or through a memory stream a caller supplies or receives.
//
// A file is written whole into a temporary file of the same folder, pushed
// to the disk and renamed over the previous one, so a write that fails part
// way leaves the previous file as it was. A file held open (the control
// file, the base's lock) is rewritten in place and cut to its new length.
#pragma once

#include <string>
#include <vector>

#include "framework/Erreur.h"
#include "framework/ObjetAbonnant.h"
#include "netlib/FichierReseau.h"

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

class TNetFichier : public TObjetEvent {
  Q_CLASS(TNetFichier, TObjetEvent)
 public:
  TNetFichier(TNetBase* base, TClasseFormatter classe, const std::string& code);
  ~TNetFichier() override;

  // The code becomes `code` and the file name's extension follows it.
  void SetCode(const std::string& code);
  const std::string& Code() const { return code_; }
  const std::string& NomFichier() const { return nomFichier_; }
  // The name with its extension changed to the code (taken from the name
  // first when `prendreExtension`). A file of that name that exists
  // read-only is refused: message shown (OK) and answered as an error.
  TErreur* SetNomFichier(const std::string& nom, bool prendreExtension);
  bool Existe() const;
  // True when the disk file does not exist or was deleted.
  bool Supprimer();
  TFichierReseau* FichierReseau() const { return fichier_; }
  void SetFichierReseau(TFichierReseau* fichier) { fichier_ = fichier; }
  TNetBase* Base() const { return base_; }
  TClasseFormatter ClasseFormatter() const { return classe_; }
  Integer NombreDonnees() const { return Integer(donnees_.size()); }
  // nullptr past the end.
  TCustomNetDonnee* Donnee(Integer index) const;
  void AttacherDonnee(TCustomNetDonnee* donnee);
  void DetacherDonnee(TCustomNetDonnee* donnee);
  bool AjouterAuZip(TCompresseurZip& zip);

  // The disk file created empty (replacing any), open for reading and
  // writing without sharing, kept as the open network file.
  TErreur* Creer();
  // Nothing when open; mode 1 reads and writes exclusively, others read.
  TErreur* Ouvrir(Integer mode, bool reessayer);
  void Fermer();
  bool EstOuvert() const { return fichier_ != nullptr; }
  Int64 Taille();

  // From `source` (a memory stream holding the file; empty: nothing read)
  // or from the disk file; see the .cpp.
  TErreur* Lire(TStream* source, bool signalerErreurs);
  // Into `destination` (a memory stream that receives the file) or onto the
  // disk.
  TErreur* Ecrire(TStream* destination);
  TErreur* Verifier(TStream* source);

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

  std::string code_;
  TClasseFormatter classe_;
  std::string nomFichier_;
  std::vector<TCustomNetDonnee*> donnees_;
  TNetFormatter* formatterCourant_ = nullptr;
  TNetBase* base_;
  TFichierReseau* fichier_ = nullptr;
};

// A file with parameters (the control file derives from it).
class TNetFichierParametres : public TNetFichier {
  Q_CLASS(TNetFichierParametres, TNetFichier)
 public:
  using TNetFichier::TNetFichier;
  bool AvecParametres() const override { return avecParametres_; }
  void SetAvecParametres(bool avec) { avecParametres_ = avec; }
  // From the open network file, when the file has parameters.
  TErreur* LireParametresFichier();
  // Position 0 of the open network file, then the parameters.
  TErreur* EcrireParametresFichier();

 private:
  bool avecParametres_ = true;
};
