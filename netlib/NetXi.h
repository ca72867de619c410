// The library table: gives a record-store table a place in the base. It
// reads the table from its table file, writes it back, compares the file
// with memory, signals every created, modified or deleted record and, in
// write-through mode, writes that record's slot in place.
//
// Table file (one per table, stem of the base file, the table code as
// extension), S the stored record size:
//   0       S   header slot: S bytes 0xFF
//   k * S   S   slot k (k >= 1): a stored record, or S bytes 0xFF (free)
// No count, no trailer; an incomplete last slot is ignored.
//
// Memory records begin with AdresseArticle (bytes 0-3: the byte offset of
// the record's slot, 0 for none yet) and, for tables with automatic
// identifiers, the identifier (bytes 4-7).
//
// Invariants kept here:
//  1. The free-slot list holds only offsets of slots that hold no live
//     record: it is emptied after a complete save (which writes no free
//     slot), and a creation in write-through mode appends after the last
//     slot of the file, never at a slot computed from the record count.
//  2. A slot is written only when its record converted without failure.
//  3. Nothing is ever written over the header slot.
#pragma once

#include <functional>
#include <string>

#include "netlib/NetBase.h"

using TProcConvertion = std::function<bool(void* source, void* cible, Integer numero, TypeGenreModif genre)>;
using TProcApresChargement = std::function<bool()>;
using TProcApresLectureArticle = std::function<void(const Byte* stocke, void* fiche)>;
using TProcApplication = std::function<void(const Byte* stocke, void* fiche, TypeGenreModif genre)>;
using TProcSignalement = std::function<void(TypeGenreModif genre, Integer numeroTable)>;
using TProcAller = std::function<bool(Integer valeur)>;

struct TProceduresNetXi {
  TProcConvertion NetXiToXi;       // stored record -> memory record
  TProcConvertion XiToNetXi;       // memory record -> stored record
  TProcApresChargement ApresChargement;
  TProcApresLectureArticle ApresLectureArticle;
  TProcApplication AvantApplication;
  TProcApplication ApresApplication;
  TProcSignalement AvantSignalement;
  TProcSignalement ApresSignalement;
  TProcAller AllerAAdresse;
  TProcAller AllerACle;
};

class TInfoNetXi : public TInfoCustomNetTable {
  Q_CLASS(TInfoNetXi, TInfoCustomNetTable)
 public:
  bool IdentAuto = false;
  Integer DernierIdent = 0;
};

class TNetXi : public TCustomNetTable {
  Q_CLASS(TNetXi, TCustomNetTable)
 public:
  TNetXi(TNetBase* base, void** variable, Integer tailleStockee, const std::string& nom,
         const std::string& codeFichier, bool identAuto, IControleBase* controle);
  ~TNetXi() override;

  // Stores the procedures; nothing for a subclass (which keeps its own).
  void AffecterProcedures(const TProceduresNetXi& procedures);
  // The record-store handle held in the table variable.
  void* Xi() const { return variable_ ? *variable_ : nullptr; }
  bool IdentAuto() const { return identAuto_; }
  Integer DernierIdent() const { return dernierIdent_; }

  TErreur* LireEntete(IFormatter* f) override;
  TErreur* LireDonnee(IFormatter* f) override;
  TErreur* EcrireEntete(IFormatter* f) override;
  TErreur* EcrireDonnee(IFormatter* f) override;
  TErreur* VerifierEntete(IFormatter* f) override;
  TErreur* VerifierArticles(IFormatter* f) override;
  TErreur* ApresChargement() override;
  TErreur* FaireApresChargementFichier() override;
  void Vider() override;
  TErreur* Verifier(TOptionsVerification* options) override;

  TErreur* AvantApplication(const Byte* stocke, void* fiche, TypeGenreModif genre) override;
  TErreur* ApresApplication(const Byte* stocke, void* fiche, TypeGenreModif genre) override;
  Integer AvantSignalement(TypeGenreModif genre) override;
  Integer ApresSignalement(TypeGenreModif genre) override;
  void SauverInfos(TInfoCustomNetTable* infos) override;
  void RestaurerInfos(TInfoCustomNetTable* infos) override;
  TInfoCustomNetTable* CreerInfos() override { return new TInfoNetXi(); }
  Integer NombreArticles() override;
  TErreur* AppliquerModification(const Byte* modification, Integer taille) override;
  TErreur* SignalerModification(TypeGenreModif genre) override;
  TErreur* DeserialiserArticle(TypeGenreModif genre) override;
  TErreur* SerialiserArticle(TypeGenreModif genre) override;
  void EmpilerPosition() override;
  void DepilerPosition() override;
  TErreur* SauverTable() override;
  TErreur* RestaurerTable(bool garder) override;
  TErreur* LibererTableSauvee() override;
  void Fermer() override { Liberer(); }
  void Liberer() override;

  bool AllerAAdresse(Integer adresse);
  bool AllerACle(Integer cle);
  // Lookups (the current record is kept).
  bool AdresseDeNumero(Cardinal numero, Integer& adresse);
  bool NumeroDAdresse(Integer adresse, Cardinal& numero);
  bool IdentDAdresse(Integer adresse, Integer& ident);

  // Record operations for versioned table classes: add, modify, delete the
  // current record, signalled, the session marked.
  TErreur* Creer();
  TErreur* Modifier();
  TErreur* Detruire();

  // The slot a creation in write-through mode takes when no slot is free:
  // the one after the last complete slot of the table file.
  Integer AdresseFinFichier();

 private:
  Integer AdresseCourante() const;
  void SetAdresseCourante(Integer adresse);
  Integer IdentCourant() const;
  TErreur* LireArticle(IFormatter* f, const std::vector<Byte>& vide, bool& fin);
  TErreur* EcrireSlot(Integer adresse);

  void** variable_;
  TProceduresNetXi procs_;
  bool identAuto_;
  Integer dernierIdent_ = 0;
  void* tableSauvee_ = nullptr;
};

// Declares a table in the current base and answers its number (see the
// .cpp). `code` is the table code (".RES") and the file's code.
Integer DeclarerTableReseau(void** variable, Integer tailleStockee, const std::string& code,
                            const TProceduresNetXi& procedures);
// Signals a change of the current record of table `numero` of the current
// base (after XiAjouter/XiModifier, before XiSupprimer).
TErreur* NotifierModificationTable(TypeGenreModif genre, Integer numero);
