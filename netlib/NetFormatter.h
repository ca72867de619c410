// Formatters of the files of a base. A formatter wraps the binary encoding
// around the stream of one file and knows its format. The registry keeps the
// formatter classes in registration order; to read a file each class is
// asked whether it recognises its first 16-bit value and code, to write one
// whether it will write that file.
//
// The library database file (".OWK"), little-endian; a string is a signed
// 32-bit length and its bytes:
//   0    2    magic 3339 (0x0D0B)
//   2    1    1
//   3    1    0
//   4    256  version name: length byte, up to 255 characters
//   260  4    major      264  4  minor      268  4  release      272  4  build
//   276  ...  the file's parameters
//   then blocks "DATA", name, class name, the object's content;
//   then blocks "CMD" and a command object.
// Command blocks are never carried out: a file holding one is refused.
#pragma once

#include <string>

#include "framework/Erreur.h"
#include "framework/Formatter.h"
#include "netlib/NetHooks.h"

class TNetFichier;
class TCustomNetDonnee;
class TCommandeModification;

class TNetFormatter : public TBinaryFormatter {
  Q_CLASS(TNetFormatter, TBinaryFormatter)
 public:
  TNetFormatter(TNetFichier* fichier, TStream* flux) : TBinaryFormatter(flux, false), fichier_(fichier) {}
  TNetFichier* Fichier() const { return fichier_; }

  virtual TErreur* LireEntete() { return nullptr; }
  virtual bool DonneeSuivante() { return false; }
  virtual TErreur* LireDonneeSuivante() { return nullptr; }
  virtual bool CommandeSuivante() { return false; }
  virtual TErreur* LireCommande(TCommandeModification*& commande) { commande = nullptr; return nullptr; }
  virtual TErreur* EcrireEntete() { return nullptr; }
  virtual TErreur* EcrireDonnee(TCustomNetDonnee* donnee) { return nullptr; }
  virtual TErreur* EcrireCommande(TObject* commande) { return nullptr; }

 protected:
  TNetFichier* fichier_;
};

// A formatter class: its name, its class operations and its factory.
struct TClasseNetFormatter {
  const char* Nom;
  bool (*AccepteLecture)(SmallInt premiereValeur, const std::string& code);
  bool (*AccepteEcriture)(TNetFichier* fichier);
  TNetFormatter* (*Creer)(TNetFichier* fichier, TStream* flux);
};

// Appends a formatter class to the registry (the table formatter and the
// library database formatter register themselves at start-up, in this
// order; the program's control file formatter after them). Registering the
// same class again does nothing.
void InscrireFormatter(const TClasseNetFormatter* classe);
void RetirerFormatter(const TClasseNetFormatter* classe);
// The first class that recognises the file's stream (the signed 16-bit
// value at offset 0, or 0 when the stream holds fewer than 2 bytes), or
// nullptr. The position is put back.
const TClasseNetFormatter* TrouverFormatterLecture(TNetFichier* fichier, TStream* flux);
const TClasseNetFormatter* TrouverFormatterEcriture(TNetFichier* fichier);

// Table files: a header slot of 0xFF bytes, one data object per file.
class TNetOldXiFormatter : public TNetFormatter {
  Q_CLASS(TNetOldXiFormatter, TNetFormatter)
 public:
  using TNetFormatter::TNetFormatter;
  static const TClasseNetFormatter Classe;
  TErreur* LireEntete() override { lus_ = 0; return nullptr; }
  bool DonneeSuivante() override { return lus_ == 0; }
  TErreur* LireDonneeSuivante() override;
  TErreur* EcrireDonnee(TCustomNetDonnee* donnee) override;

 private:
  Integer lus_ = 0;
};

constexpr SmallInt MagicNetDatabase = 3339;
constexpr Integer TailleEnteteNetDatabase = 276;

// The library database file (".OWK").
class TNetDatabaseFormatter : public TNetFormatter {
  Q_CLASS(TNetDatabaseFormatter, TNetFormatter)
 public:
  using TNetFormatter::TNetFormatter;
  static const TClasseNetFormatter Classe;
  TErreur* LireEntete() override;
  bool DonneeSuivante() override { return BlocSuivant("DATA"); }
  TErreur* LireDonneeSuivante() override;
  bool CommandeSuivante() override { return BlocSuivant("CMD"); }
  // Refused: a command block read from a file is never carried out.
  TErreur* LireCommande(TCommandeModification*& commande) override;
  TErreur* EcrireEntete() override;
  TErreur* EcrireDonnee(TCustomNetDonnee* donnee) override;
  TErreur* EcrireCommande(TObject* commande) override;

  // The 276-byte header of a version record.
  static void EncoderEntete(const TypeVersionBase& version, Byte* entete);
  static TypeVersionBase DecoderEntete(const Byte* entete);

 private:
  bool BlocSuivant(const char* marque);
  std::string nomLu_, classeLue_;
};
