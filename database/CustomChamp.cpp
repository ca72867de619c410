/*
 * Finds the class that stores a given property type, and supplies the part of a field that does
 * not depend on its element type. The registry fills itself on first use; a table then asks
 * ClasseDuType which class to construct. The field's number and its table's article class decide
 * in PreparerInfosAcces whether it is derived. A derived field tracks its computed rows in
 * FNumerosCalcules, which is emptied when the path goes stale.
 */
#include "database/CustomChamp.h"

#include <memory>

#include "database/ChampObjet.h"
#include "database/ChampReference.h"
#include "database/ChampsTypes.h"
#include "database/CustomTable.h"
#include "database/Ident.h"
#include "database/InfosAcces.h"
#include "database/Referentiel.h"
#include "database/TableauxArticles.h"
#include "framework/ClasseFinalisable.h"
#include "framework/TraceTracable.h"
#include "framework/Traceur.h"

// ---------------------------------------------------------------------------
// The field-class registry

namespace {

// Holder of the registry: a sorted array of (name, class) without repeats,
// created by its first use (which registers the standard field classes) and
// freed by class finalisation.
class TRegistreChamps : public TClasseFinalisable {
  Q_CLASS_META(TRegistreChamps, TClasseFinalisable, TClasseFinalisableMeta)
 public:
  static TArrayOfTypeNomTypeEtClasseChamp& Tableau() {
    if (!tableau_) {
      // The pointer is set before EnregistrerStandard runs, because Enregistrer writes through
      // tableau_ directly. Sorting and the refusal of repeats are switched on while the array is
      // still empty.
      tableau_ = new TArrayOfTypeNomTypeEtClasseChamp(32, true, false, false);
      tableau_->SetToujoursTrie(true);
      tableau_->SetAvecDoublons(false);
      InscrireAFinaliser(StaticClass());
      EnregistrerStandard();
    }
    return *tableau_;
  }
  static void Finaliser() {
    TracerModule("Finalisation du module CustomChamp.");
    delete tableau_;
    tableau_ = nullptr;
  }
  static bool Existe() { return tableau_ != nullptr; }

 private:
  // The standard field classes, in the order their units register them.
  static void EnregistrerStandard() {
    static const TCustomChampClass standard[] = {
        TChampReference::StaticClass(), TChampInterface::StaticClass(), TChampObject::StaticClass(),
        TChampBooleen::StaticClass(),   TChampCardinal::StaticClass(),  TChampDouble::StaticClass(),
        TChampDuree::StaticClass(),     TChampInt64::StaticClass(),     TChampInteger::StaticClass(),
        TChampReal::StaticClass(),      TChampSingle::StaticClass(),    TChampString::StaticClass(),
        TChampTDateTime::StaticClass(), TChampWideString::StaticClass(), TChampIdent::StaticClass(),
    };
    InscrireParametreIdent();
    for (TCustomChampClass c : standard) {
      TracerModule(std::string("Initialisation du module ") + c->Name + ".");
      Enregistrer(c);
    }
  }

 public:
  // Tableau() must have run first, since tableau_ is used without a test. A class with three type
  // names takes three entries.
  static void Enregistrer(TCustomChampClass classe) {
    if (!classe || !classe->NomsDeTypes) return;
    for (const std::string& nom : classe->NomsDeTypes())
      tableau_->Ajouter(TypeNomTypeEtClasseChamp{UpperCase(nom), classe});  // a repeat is refused
  }

 private:
  static inline TArrayOfTypeNomTypeEtClasseChamp* tableau_ = nullptr;  // plain pointer: usable at exit
};

}  // namespace

void EnregistrerClasseChamp(TCustomChampClass classe) {
  TRegistreChamps::Tableau();  // the standard classes first
  TRegistreChamps::Enregistrer(classe);
}

std::vector<std::pair<std::string, TCustomChampClass>> ClassesChampsEnregistrees() {
  std::vector<std::pair<std::string, TCustomChampClass>> r;
  auto& t = TRegistreChamps::Tableau();
  for (Integer i = 0; i < t.NombreElements(); ++i) {
    TypeNomTypeEtClasseChamp e = t.GetElementDuNieme(i);
    r.emplace_back(e.Nom, e.Classe);
  }
  return r;
}

TCustomChampClass TCustomChamp::ClasseDuType(const std::string& nomType) {
  auto& t = TRegistreChamps::Tableau();
  Integer rang;
  // The key carries a null class, so the search counts on entries being ordered by name alone.
  // "Int32" is looked up as "INT32", the form Enregistrer stores.
  if (!t.Chercher(TypeNomTypeEtClasseChamp{UpperCase(nomType), nullptr}, rang)) return nullptr;
  return t.GetElementDuNieme(rang).Classe;
}

// ---------------------------------------------------------------------------
// TCustomChamp

TCustomChamp::TCustomChamp() : FNumerosCalcules(std::make_unique<TArrayOfInteger>(32, true, false, false)) {
  FNumerosCalcules->SetToujoursTrie(true);
  FNumerosCalcules->SetAvecDoublons(false);
}

TCustomChamp::TCustomChamp(const std::string& nom, bool option, TCustomTable* table) : TCustomChamp() {
  FNom = nom;
  FTable = table;
  // The table appends a field after constructing it, so its present count is the new position:
  // with two fields in place, the third gets number 2. PreparerInfosAcces needs both table and
  // number already set.
  FNumeroChamp = table ? table->NombreChamps() : 0;
  PreparerInfosAcces();
  FEvenement = table && table->EstTableDeTransitoires() ? EvenementChampTransitoire
                                                        : TObjetAbonnant::NouvelIdentifiantEvent();
}

// The derived parts are already gone when this runs, so a subscriber can use the pointer it
// receives to recognise the field, but not to read its values.
TCustomChamp::~TCustomChamp() {
  delete FInfosAcces;
  FInfosAcces = nullptr;
  if (NombreAbonnes() > 0) Notifier(EvenementDestructionChamp(), this);
}

TypeEventId TCustomChamp::EvenementDestructionChamp() {
  static const TypeEventId id = TObjetAbonnant::NouvelIdentifiantEvent();
  return id;
}

// Computed rows belong to the old path, so they are dropped with it. Without a table, an article
// class or a published path, FInfosAcces stays null and the field counts as stored.
void TCustomChamp::PreparerInfosAcces() {
  delete FInfosAcces;
  FInfosAcces = nullptr;
  FNumerosCalcules->Vider();
  TArticleClass classe = FTable ? FTable->ClasseArticle() : nullptr;
  if (TInfosAcces* chemin = classe ? TReferentiel::InfosAcces(classe, FNumeroChamp) : nullptr)
    FInfosAcces = new TInfosAccesPourChamp(chemin);
}

std::string TCustomChamp::NomDuType() const {
  // ClassType is virtual and gives the actual object's class; the cast relies on field classes
  // being declared with Q_CHAMP_CLASS.
  auto* meta = static_cast<TCustomChampClass>(ClassType());
  if (!meta->NomsDeTypes) return {};
  std::vector<std::string> noms = meta->NomsDeTypes();
  return noms.empty() ? std::string() : noms.front();
}

void TCustomChamp::Assigner(TCustomChamp* source, Integer mode, TCustomTable* cible, TCustomTable* tableSource,
                            Integer option) {
  FNom = source->FNom;
  FNumeroChamp = source->FNumeroChamp;
  FTable = cible;
  // A copy computes its own values: its cache starts empty.
  PreparerInfosAcces();
  // Zero marks a blank field without an identifier. A field that already has one keeps it, so its
  // subscribers are still reached; the source's identifier is not taken over.
  if (FEvenement == 0)
    FEvenement = cible && cible->EstTableDeTransitoires() ? EvenementChampTransitoire
                                                          : TObjetAbonnant::NouvelIdentifiantEvent();
}

void TCustomChamp::Tracer(Integer niveau, TCustomTraceur* traceur, std::string& texte) {
  texte.clear();
  if (!FTraceActive) return;
  if (!traceur) traceur = TraceurParDefaut();
  texte = TracerBlocClasse(traceur, ClassName(), [&](TCustomTraceur* t) {
    std::string entete, valeurs;
    TexteTraceEntete(t, entete);
    TexteTraceValeurs(niveau, t, valeurs);
    return entete + valeurs;
  });
}

void TCustomChamp::Trace(std::string& texte) {
  texte.clear();
  if (FTraceActive) Tracer(0, nullptr, texte);
}

bool TCustomChamp::InfosAccesPerimees() const { return FInfosAcces && FInfosAcces->Perime; }

bool TCustomChamp::ValeurACalculer(Integer ligne) const { return !FNumerosCalcules->Contient(ligne); }

void TCustomChamp::OublierValeurCalculee(Integer ligne) {
  if (FInfosAcces) FNumerosCalcules->Retirer(ligne);
}

// Reference says where the row comes from: a plain table answers with itself and the same row, so
// the field finds itself. Otherwise the field with the same number in the origin table is taken.
// Each null return leaves ligneCalcul at NumeroAucun.
TCustomChamp* TCustomChamp::ChampDeCalcul(Integer ligne, Integer& ligneCalcul) {
  ligneCalcul = NumeroAucun;
  if (!FTable || !FInfosAcces) return nullptr;
  TypeReferenceArticle r;
  FTable->Reference(ligne, r);
  TCustomChamp* champ = ChampDeTable(r.Table, FNumeroChamp);
  if (!champ || !champ->FInfosAcces || r.IndiceArticle == NumeroAucun) return nullptr;
  // The set emptied is that of the computing field, not this one's; ValeurACalculer then answers
  // true for all its rows.
  if (champ->InfosAccesPerimees()) champ->FNumerosCalcules->Vider();
  ligneCalcul = r.IndiceArticle;
  return champ;
}

// Call this for a derived field with a table: neither pointer is tested. Withdrawing the list from
// the collector is what lets it pass to the caller.
TListeArticles* TCustomChamp::ArticlesAtteints(Integer ligne) {
  TypeReferenceArticle r;
  FTable->Reference(ligne, r);
  TListeArticles* liste = FInfosAcces->ArticlesAtteints(r);
  liste->RetirerDuRamasseMiettes();
  return liste;
}

Integer TCustomChamp::NumeroChampFinal() const {
  return FInfosAcces && FInfosAcces->Chemin ? FInfosAcces->Chemin->DernierNumeroChamp() : NumeroAucun;
}

void TCustomChamp::SignalerChangement() {
  if (FEvenement != EvenementChampTransitoire && NombreAbonnes() > 0) Notifier(FEvenement, nullptr);
}
