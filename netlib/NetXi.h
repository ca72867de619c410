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
#include <vector>

#include "containers/ArrayOfInteger.h"
#include "containers/ArrayOfNumero.h"
#include "containers/TableIndices.h"
#include "containers/TableauIndices.h"
#include "netlib/NetBase.h"
#include "netlib/NetVerification.h"

using TProcConvertion = std::function<bool(void* source, void* cible, Integer numero, TypeGenreModif genre)>;
using TProcApresChargement = std::function<bool()>;
using TProcApresLectureArticle = std::function<void(const Byte* stocke, void* fiche)>;
using TProcApplication = std::function<void(const Byte* stocke, void* fiche, TypeGenreModif genre)>;
using TProcSignalement = std::function<void(TypeGenreModif genre, Integer numeroTable)>;
using TProcAller = std::function<bool(Integer valeur)>;

// A write conversion (XiToNetXi) that leaves its record out of the file on
// purpose (a working copy that must not be saved) calls this before
// answering false: the save goes on without the record and answers a
// cancellation, where any other false answer stops it.
void AnnulerEcritureArticle();
// A read conversion (NetXiToXi) that refuses its record calls this before
// answering false with what is wrong, in the user's words (which record,
// which value): the reading's error carries it under the table's.
void SignalerRefusLectureArticle(const std::string& raison);
// The same for a record refused because the record it points at cannot be
// found: that record's table file code (".ELE") and stored address, and
// what is wrong ("" says "élève introuvable dans le fichier Lycee.ELE").
// Where that file was passed over (missing, the user having chosen to open
// the base without it) or that record was left out by an earlier question
// of the same reading, the record goes with it under the question already
// answered, with no question of its own.
void SignalerReferenceIntrouvable(const std::string& codeFichier, Integer adresse, const std::string& raison = "");
// Both, answering false, for a conversion's `return`.
inline bool RefuserLectureArticle(const std::string& raison) {
  SignalerRefusLectureArticle(raison);
  return false;
}
inline bool RefuserReferenceIntrouvable(const std::string& codeFichier, Integer adresse, const std::string& raison = "") {
  SignalerReferenceIntrouvable(codeFichier, adresse, raison);
  return false;
}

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
  // What one record of the table is, for the user ("un élève"): the
  // records a reading leaves out are named by it. Empty: "enregistrement".
  std::string Designation;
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
  // The records the last reading left out, the user having chosen to go
  // on: each named by what it is and its slot, with why it was refused
  // ("élève, enregistrement n° 12 : ..."), and whether the file held a
  // record at an address (the stored address of a slot) that was left out,
  // or lost with the end of a file cut short.
  const std::vector<std::string>& ArticlesEcartes() const { return ecartes_; }
  bool AdresseEcartee(Integer adresse) const;
  Integer DernierIdent() const { return dernierIdent_; }

  TErreur* LireEntete(IFormatter* f) override;
  TErreur* LireDonnee(IFormatter* f) override;
  TErreur* EcrireEntete(IFormatter* f) override;
  TErreur* EcrireDonnee(IFormatter* f) override;
  TErreur* VerifierEntete(IFormatter* f) override;
  TErreur* VerifierArticles(IFormatter* f) override;
  TErreur* ApresChargement() override;
  TErreur* FaireApresChargementFichier() override;
  // Free-slot list emptied, verification list and article verifier freed.
  void Vider() override;
  // The records listed for verification (every record on a complete run,
  // those signalled since the last run on an incremental one), each checked
  // by the article verifier; see the .cpp.
  TErreur* Verifier(TOptionsVerification* options) override;
  // Adds a rule (an object answering IVerifiable that checks the current
  // record) to the table's article verifier, made on first use; the
  // verifier owns it. False (and the object stays the caller's) when it does
  // not answer IVerifiable.
  bool AjouterVerificateur(TObject* regle);
  TVerificationArticle* Verificateur() const { return verificateur_.get(); }
  // The article verifier's check of the current record; without a verifier
  // the run is told not to go on.
  TErreur* VerifierArticle(TOptionsVerificationArticle* options);
  // The addresses still to verify (nullptr before the first run and after
  // a complete one).
  const TArrayOfInteger* AVerifier() const { return aVerifier_.get(); }

  // Partial sending: between the two a save writes only the records whose
  // keys (values for AllerACle) are listed, and the records keep their
  // addresses.
  void DebutEnvoiPartiel() override;
  void FinEnvoiPartiel() override;
  // Lists a key to send (kept sorted, without duplicates); false outside
  // partial sending.
  bool AjouterAEnvoyer(Cardinal cle);
  const TArrayOfNumero* AEnvoyer() const { return aEnvoyer_.get(); }

  // The third request operation merges (see Fusionner).
  TErreur* Requete3(TRequeteNetTable* requete) override { return Fusionner(requete); }
  // Walks this table's records (index 0) and has the request's target table
  // merge the source table's current record; the first failure goes into
  // the request's result under "Erreur pendant la fusion" and ends the walk.
  TErreur* Fusionner(TRequeteNetTable* requete);

  TErreur* AvantApplication(const Byte* stocke, void* fiche, TypeGenreModif genre) override;
  TErreur* ApresApplication(const Byte* stocke, void* fiche, TypeGenreModif genre) override;
  // The inherited event, then the table's after-read procedure.
  void ApresLectureArticle(const Byte* stocke, void* fiche) override;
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

  // Lookups (NetXiRecherches.cpp). Each keeps the current record and
  // position; by address through AllerAAdresse, by key through AllerACle,
  // by record number through XiLire. Outputs of type TypeTableIndices are
  // emptied first and filled as sorted sets; the arrays made are the
  // caller's, in the order of the values given.
  bool AdresseDeCle(Integer cle, Integer& adresse);
  bool IdentDAdresse(Integer adresse, Integer& ident);
  bool AdresseDeNumero(Cardinal numero, Integer& adresse);
  bool NumeroDAdresse(Integer adresse, Cardinal& numero);
  bool IdentDeNumero(Cardinal numero, Integer& ident);
  bool NumeroDeCle(Integer cle, Cardinal& numero);
  void NumerosDAdresses(const TypeTableIndices& adresses, TypeTableIndices& numeros);
  void AdressesDeNumeros(const TypeTableIndices& numeros, TypeTableIndices& adresses);
  void NumerosDeCles(const TypeTableIndices& cles, TypeTableIndices& numeros);
  TTableauIndices* NumerosDeCles(const TTableauIndices& cles);
  void NumerosDeCles(const TTableauIndices& cles, TypeTableIndices& numeros);
  void IdentsDeNumeros(const TypeTableIndices& numeros, TypeTableIndices& idents);
  TTableauIndices* IdentsDeNumeros(const TTableauIndices& numeros);
  TTableauIndices* IdentsDeNumeros(const TypeTableIndices& numeros);
  // True when every key (number) was found.
  bool NumerosDeCles(const TCustomTypedArray<TMethodesCardinal>& cles, TArrayOfNumero*& numeros);
  bool IdentsDeNumeros(const TCustomTypedArray<TMethodesCardinal>& numeros, TArrayOfNumero*& idents);

  // Record operations for versioned table classes: add, modify, delete the
  // current record, signalled, the base's working session marked modified.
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
  void MarquerSession();
  // Values -> values through a lookup, kept as a sorted set.
  template <class F>
  void Correspondances(const Cardinal* valeurs, Cardinal nombre, TypeTableIndices& sortie, F&& chercher);
  TErreur* LireArticle(IFormatter* f, const std::vector<Byte>& vide, bool& fin);
  std::string NomDuFichier() const;
  std::string DesignationArticle(Integer position) const;
  // The last record refused points at a record that the reading passed
  // over or left out (SignalerReferenceIntrouvable): "" when not, else why,
  // in the user's words.
  std::string DependanceEcartee() const;
  // The base's table of a file code, or nullptr.
  TNetXi* TableDeCode(const std::string& code) const;
  TErreur* EcrireSlot(Integer adresse);

  void** variable_;
  TProceduresNetXi procs_;
  bool identAuto_;
  Integer dernierIdent_ = 0;
  std::string derniereRaisonRefus_;        // what refused the last record read, in the user's words
  std::string derniereReferenceCode_;      // the file code of the record it pointed at, or ""
  Integer derniereReferenceAdresse_ = 0;   // and that record's stored address
  std::vector<std::string> ecartes_;       // the records the last reading left out, named
  std::vector<Integer> adressesEcartees_;  // and their addresses, ascending
  Integer adresseCoupure_ = 0;             // the slot a file cut short ends within, or 0
  void* tableSauvee_ = nullptr;
  std::unique_ptr<TVerificationArticle> verificateur_;
  std::unique_ptr<TArrayOfInteger> aVerifier_;
  std::unique_ptr<TArrayOfNumero> aEnvoyer_;
};

// Declares a table in the current base and answers its number (see the
// .cpp). `code` is the table code (".RES") and the file's code.
Integer DeclarerTableReseau(void** variable, Integer tailleStockee, const std::string& code,
                            const TProceduresNetXi& procedures);
// Signals a change of the current record of table `numero` of the current
// base (after XiAjouter/XiModifier, before XiSupprimer).
TErreur* NotifierModificationTable(TypeGenreModif genre, Integer numero);
