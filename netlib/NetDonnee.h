// Data objects of a library base: everything a base stores has a name,
// belongs to a base, lives in one file of the base, publishes events around
// its loading, saving and verification, and saves and loads itself through
// a formatter. TCustomNetTable adds what every table shares: a stored record
// size and buffer, the free-slot list, a table number and the state kept
// across a re-declaration. TNetXi (NetXi.h) is the one concrete table.
//
// Results: nullptr is success, otherwise a confided TErreur tree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "database/Verification.h"
#include "framework/CustomSerializable.h"
#include "framework/Erreur.h"
#include "framework/ObjetAbonnant.h"
#include "netlib/NetFichier.h"
#include "platform/Sets.h"

class TNetBase;
class TNetFichier;
class TCommandeModification;
class IControleBase;

// Kind of change of a record.
enum TypeGenreModif : Byte { GM_Creation = 0, GM_Modification = 1, GM_Suppression = 2 };

// Events published by a data object (sender: the object) and, for the
// command event, the recorded command.
extern const TypeEventId EvtAvantChargementDonnee;
extern const TypeEventId EvtApresChargementDonnee;
extern const TypeEventId EvtAvantSauvegardeDonnee;
extern const TypeEventId EvtApresSauvegardeDonnee;
extern const TypeEventId EvtAvantVerificationDonnee;
extern const TypeEventId EvtApresVerificationDonnee;
extern const TypeEventId EvtDonnee;
// Events of a table: before and after applying a modification, after the
// after-load treatment (sender: the table).
extern const TypeEventId EvtAvantApplication;
extern const TypeEventId EvtApresApplication;
extern const TypeEventId EvtApresTraitementChargement;
// The four request events of a table (sender: the request).
extern const TypeEventId EvtRequeteTable1;
extern const TypeEventId EvtRequeteTable2;
extern const TypeEventId EvtRequeteTable3;
extern const TypeEventId EvtRequeteTable4;
// A record was read from a table's file (sender: a TArticleLu naming the
// stored slot and the record in memory, valid during the notification).
extern const TypeEventId EvtApresLectureArticle;

class TCustomNetTable;

// The record just read, as handed to the after-read subscribers.
class TArticleLu : public TObject {
  Q_CLASS(TArticleLu, TObject)
 public:
  TArticleLu() = default;
  TArticleLu(const Byte* stocke, void* fiche) : Stocke(stocke), Fiche(fiche) {}
  const Byte* Stocke = nullptr;
  void* Fiche = nullptr;
};

// A request addressed to a table: its kind (0 to 7), the tables a merge
// concerns (records of Source merged into Cible) and its result (nil:
// success). The request owns neither table.
class TRequeteNetTable : public TObject {
  Q_CLASS(TRequeteNetTable, TObject)
 public:
  TRequeteNetTable() = default;
  TRequeteNetTable(Byte genre, TCustomNetTable* source, TCustomNetTable* cible)
      : Genre(genre), Source(source), Cible(cible) {}

  Byte Genre = 0;
  TCustomNetTable* Source = nullptr;
  TCustomNetTable* Cible = nullptr;
  TErreur* Resultat = nullptr;
};

// A data object answers IEnvoiPartiel (its own flag), IVerifiable through its
// verification rules and IControleBase through its base's control object.
class TCustomNetDonnee : public TObjetEvent, public IEnvoiPartiel {
  Q_CLASS(TCustomNetDonnee, TObjetEvent)
 public:
  Q_INTERFACED(TObjetEvent)
  bool GetInterface(const TGUID& iid, void** obj) override;
  // Keeps the base, the name, the file code and the control interface.
  // The creator then calls Attacher (C++ dispatches no virtual call from a
  // constructor, and the base must see the finished object).
  TCustomNetDonnee(TNetBase* base, IControleBase* controle, const std::string& codeFichier, const std::string& nom);
  // Attaches the object to its base and to the base's file of its code,
  // then empties it (Vider).
  void Attacher();
  // Detaches itself from its file.
  ~TCustomNetDonnee() override;

  const std::string& Nom() const { return nom_; }
  TNetBase* Base() const { return base_; }
  TNetFichier* Fichier() const { return fichier_; }
  IControleBase* Controle() const { return controle_; }
  // The verification rules, made on first use (the object's IVerifiable).
  TCustomVerifiable* Verifiable();

  // Called when partial sending starts or ends.
  virtual void DebutEnvoiPartiel() {}
  virtual void FinEnvoiPartiel() {}
  // IEnvoiPartiel: a change of the flag calls DebutEnvoiPartiel or
  // FinEnvoiPartiel.
  bool EnvoiPartiel() const override { return envoiPartiel_; }
  void SetEnvoiPartiel(bool actif) override;
  void CommencerEnvoiPartiel() override { SetEnvoiPartiel(true); }
  void TerminerEnvoiPartiel() override { SetEnvoiPartiel(false); }

  virtual TErreur* LireEntete(IFormatter* f) = 0;
  virtual TErreur* LireDonnee(IFormatter* f) = 0;
  virtual TErreur* AvantChargement();
  virtual TErreur* ApresChargement();
  virtual TErreur* EcrireEntete(IFormatter* f) = 0;
  virtual TErreur* EcrireDonnee(IFormatter* f) = 0;
  virtual TErreur* VerifierEntete(IFormatter* f) = 0;
  virtual TErreur* VerifierArticles(IFormatter* f) = 0;
  // The command to record; no data object of the program has one.
  virtual TCommandeModification* CommandeAEnregistrer() { return nullptr; }
  // Switches the object's verification off.
  virtual void TraiterErreurs();
  // The base's file of `code` (created when missing), this object attached.
  virtual void AttacherFichier(const std::string& code);
  virtual void Vider() {}
  virtual Integer AvantEnregistrementCommande() { return 0; }
  virtual Integer ApresEnregistrementCommande() { return 0; }
  // Appends the pending command at the end of the object's file (see .cpp).
  virtual Integer EnregistrerCommande();

  // Before-save event, header, data, after-save event.
  virtual TErreur* Sauver(IFormatter* f);
  // Before-load event, header, data, after-load event.
  virtual TErreur* Charger(IFormatter* f);
  virtual TErreur* Verifier(TOptionsVerification* options) { return nullptr; }
  virtual TErreur* VerifierFichier(IFormatter* f);
  virtual TErreur* TraiterCommande(TCommandeModification* commande) { return nullptr; }

  // Called by the file when it forgets the object.
  void OublierFichier() { fichier_ = nullptr; }

 protected:
  void Publier(TypeEventId evenement) { Notifier(evenement, this); }

 private:
  std::unique_ptr<TCustomVerifiable> verifiable_;
  bool envoiPartiel_ = false;
  IControleBase* controle_ = nullptr;
  std::string nom_;
  std::string codeFichier_;
  TNetBase* base_ = nullptr;
  TNetFichier* fichier_ = nullptr;
};

// The state of a table kept by name while its base declares its tables
// again.
class TInfoCustomNetTable : public TObject {
  Q_CLASS(TInfoCustomNetTable, TObject)
};

class TCustomNetTable : public TCustomNetDonnee {
  Q_CLASS(TCustomNetTable, TCustomNetDonnee)
 public:
  TCustomNetTable(TNetBase* base, IControleBase* controle, const std::string& codeFichier, const std::string& nom,
                  Integer tailleStockee);
  ~TCustomNetTable() override;

  Integer NumeroTable() const { return numeroTable_; }
  void SetNumeroTable(Integer numero) { numeroTable_ = numero; }
  // Stored record size S: the bytes of one slot of the table file.
  Integer TailleStockee() const { return tailleStockee_; }
  Byte* TamponStocke() { return tampon_.data(); }
  // The free slots of the table file: sorted byte offsets.
  const std::vector<Integer>& Libres() const { return libres_; }
  void InsererLibre(Integer adresse);
  bool RetirerLibre(Integer adresse);
  bool EstLibre(Integer adresse) const;
  void ViderLibres() { libres_.clear(); }

  // The kinds of request the table takes (1 and 3 at creation).
  TSet<Byte, 8> GenresAcceptes{1, 3};
  // A request of an accepted kind: kind 0 goes to Requete2, any other to
  // Requete3; other kinds answer nil.
  virtual TErreur* TraiterRequete(Integer numero, TRequeteNetTable* requete);
  // Each publishes its request event with the request and answers the
  // request's result.
  virtual TErreur* Requete1(TRequeteNetTable* requete) { return PublierRequete(EvtRequeteTable1, requete); }
  virtual TErreur* Requete2(TRequeteNetTable* requete) { return PublierRequete(EvtRequeteTable2, requete); }
  virtual TErreur* Requete3(TRequeteNetTable* requete) { return PublierRequete(EvtRequeteTable3, requete); }
  virtual TErreur* Requete4(TRequeteNetTable* requete) { return PublierRequete(EvtRequeteTable4, requete); }
  // Merges the current record of `source` into this table: nothing here.
  virtual TErreur* FusionnerArticle(TCustomNetTable* source) { return nullptr; }

  virtual Integer AdresseDeRang(Integer rang) const { return rang * tailleStockee_; }
  virtual Integer RangDAdresse(Integer adresse, Integer& reste) const;

  virtual TErreur* AvantApplication(const Byte* stocke, void* fiche, TypeGenreModif genre);
  // Publishes EvtApresLectureArticle for a record just read from the file.
  virtual void ApresLectureArticle(const Byte* stocke, void* fiche);
  virtual TErreur* ApresApplication(const Byte* stocke, void* fiche, TypeGenreModif genre);
  virtual Integer AvantSignalement(TypeGenreModif genre) { return 0; }
  virtual Integer ApresSignalement(TypeGenreModif genre) { return 0; }
  // The after-load treatment of the file (skipped in merge mode or for a
  // user who does not administer the base), then its event.
  virtual TErreur* FaireApresChargementFichier();
  virtual void SauverInfos(TInfoCustomNetTable* infos) {}
  virtual void RestaurerInfos(TInfoCustomNetTable* infos) {}
  virtual TInfoCustomNetTable* CreerInfos() { return nullptr; }
  virtual Integer NombreArticles() = 0;
  // Applies a 2,080-byte modification record: copies the stored record
  // (from byte 32) unless the kind (byte 20) is a deletion.
  virtual TErreur* AppliquerModification(const Byte* modification, Integer taille);
  virtual TErreur* SignalerModification(TypeGenreModif genre) = 0;
  virtual TErreur* DeserialiserArticle(TypeGenreModif genre) = 0;
  virtual TErreur* SerialiserArticle(TypeGenreModif genre) = 0;
  virtual TErreur* CrochetApresChargement() { return nullptr; }
  virtual void EmpilerPosition() {}
  virtual void DepilerPosition() {}
  // A copy of the free-slot list, kept for RestaurerTable.
  virtual TErreur* SauverTable();
  virtual TErreur* RestaurerTable(bool garder);
  virtual TErreur* LibererTableSauvee();
  virtual void Fermer() = 0;
  virtual void Liberer() = 0;
  bool TableSauvee() const { return libresSauves_ != nullptr; }

  void Vider() override { libres_.clear(); }
  TErreur* ApresChargement() override;

  static constexpr Integer TailleModification = 2080;
  static constexpr Integer PositionGenreModification = 20;
  static constexpr Integer PositionAdresseModification = 28;
  static constexpr Integer PositionStockeModification = 32;

 protected:
  TErreur* PublierRequete(TypeEventId evenement, TRequeteNetTable* requete);

  Integer tailleStockee_ = 0;
  std::vector<Byte> tampon_;
  std::vector<Integer> libres_;
  std::unique_ptr<std::vector<Integer>> libresSauves_;
  Integer numeroTable_ = -1;
  bool adressesDeLEmetteur_ = false;
};

// A modification addressed to one data object of base 0, by name.
class TCommandeModification : public TCustomSerializable {
  Q_CLASS(TCommandeModification, TCustomSerializable)
 public:
  TCommandeModification() = default;
  explicit TCommandeModification(TCustomNetDonnee* donnee) : FNetDonnee(donnee) {}
  // The data object's TraiterCommande, or "%s.Traiter : FNetDonnee non trouvée".
  TErreur* Traiter();
  // The data object's name as a string.
  void Sauver(IFormatter* formateur, TFormatSerialisationClass mode) override;
  // Reads the name; the data object of that name in base 0, nil when absent.
  void Charger(IFormatter* formateur, TFormatSerialisationClass mode) override;

  TCustomNetDonnee* FNetDonnee = nullptr;
};
