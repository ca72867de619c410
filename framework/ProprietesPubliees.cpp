/*
 * Keeps the tables of published properties that classes register at start-up, and turns their
 * entries into description objects that can be saved, loaded and traced. Creation by class goes
 * through the virtual Initialiser, where TParametrePublie also makes a typed parameter for the
 * value, chosen by the upper-case type name. Parameter classes must therefore be registered before
 * such descriptions are built. Saving and loading run the base part first and must keep the same
 * field order.
 */
#include "framework/ProprietesPubliees.h"

#include <algorithm>
#include <unordered_map>

#include "platform/SysUtils.h"

Q_RESOURCESTRING(SProprieteSansClasseParametre,
                 "La propriété publiée \"%s\" de la classe %s est du type \"%s\", "
                 "pour lequel aucune classe de paramètre n'est inscrite");
Q_RESOURCESTRING(SProprieteClasseElement, "La classe %s ne décrit pas de propriétés publiées");
Q_RESOURCESTRING(SProprieteParametreAttendu,
                 "Erreur de lecture du flux : un paramètre était attendu pour la propriété \"%s\", "
                 "la classe %s a été lue");

Q_INSCRIRE_CLASSES(TProprietePubliee, TParametrePublie)

const char* NomTypeKind(Byte type) {
  static const char* const noms[] = {"tkUnknown", "tkInteger",   "tkChar",   "tkEnumeration", "tkFloat",
                                     "tkString",  "tkSet",       "tkClass",  "tkMethod",      "tkWChar",
                                     "tkLString", "tkWString",   "tkVariant", "tkArray",      "tkRecord",
                                     "tkInterface", "tkInt64",   "tkDynArray"};
  // The kind is the array index, so the names must stay in TTypeKind order: 17 gives "tkDynArray",
  // 18 is past the end and gives "".
  return type < std::size(noms) ? noms[type] : "";
}

// ---- Declared tables -------------------------------------------------------------

namespace {

using TFonctionTable = const TTableProprietes& (*)();

// Filled while the program starts; never freed (lists may be built while it ends).
std::unordered_map<TClass, TFonctionTable>* tables = nullptr;

}  // namespace

// Called from static initialisers, whose order across units is not fixed. The pointer tables is
// already nullptr before they run, so whichever call comes first creates the map. Registering a
// class again replaces its table.
bool InscrireProprietesPubliees(TClass classe, TFonctionTable table) {
  if (!tables) tables = new std::unordered_map<TClass, TFonctionTable>();
  (*tables)[classe] = table;
  return true;
}

const TTableProprietes* TableProprietesDe(TClass classe) {
  if (!tables || !classe) return nullptr;
  const auto it = tables->find(classe);
  // The stored function is called here, not at registration, so a table is built when it is first
  // asked for.
  return it == tables->end() ? nullptr : &it->second();
}

// Climbs from the class to its root, then walks that path backwards to put base properties first:
// for TErreur deriving from TResultat, those of TResultat come before LeMessage. Classes without a
// table add nothing, and a null class gives an empty list. The pointers refer to entries inside
// the registered tables, which must outlive the result.
std::vector<const TInfoPropriete*> ProprietesPublieesDe(TClass classe) {
  std::vector<TClass> lignee;
  for (TClass c = classe; c; c = c->Parent) lignee.push_back(c);
  std::vector<const TInfoPropriete*> proprietes;
  for (auto it = lignee.rbegin(); it != lignee.rend(); ++it)
    if (const TTableProprietes* table = TableProprietesDe(*it))
      for (const TInfoPropriete& p : table->Proprietes) proprietes.push_back(&p);
  return proprietes;
}

// ---- TProprietePubliee -----------------------------------------------------------

void TProprietePubliee::Initialiser(TClass proprietaire, const std::string& libelle, const std::string& nomDuType,
                                    Byte type, TClass classe, Boolean stocke) {
  classeProprietaire_ = proprietaire;
  libelle_ = libelle;
  // Upper case makes the name match the form used for parameter lookup: "string" becomes "STRING".
  nomDuType_ = UpperCase(nomDuType);
  type_ = type;
  classe_ = classe;
  stocke_ = stocke;
}

TProprietePubliee* TProprietePubliee::Creer(TClass classeElement, TClass proprietaire, const std::string& libelle,
                                            const std::string& nomDuType, Byte type, TClass classe,
                                            Boolean stocke) {
  if (!classeElement) classeElement = StaticClass();
  TObject* objet = classeElement->InheritsFrom(StaticClass()) ? classeElement->NewInstance() : nullptr;
  if (!objet) throw EProprietePubliee(Format(LoadResString(SProprieteClasseElement), {classeElement->Name}));
  // Holds the new description while Initialiser runs, since TParametrePublie's version throws for
  // a type without a parameter class; the object is then freed, not leaked.
  std::unique_ptr<TProprietePubliee> description(static_cast<TProprietePubliee*>(objet));
  description->Initialiser(proprietaire, libelle, nomDuType, type, classe, stocke);
  return description.release();
}

TProprietePubliee* TProprietePubliee::CreerDepuisPropriete(TClass classeElement, TClass proprietaire,
                                                           const TInfoPropriete& information) {
  // Kinds other than tkClass, and a tkClass entry without a class, get TObject, so classe_ is not
  // null here.
  TClass classe = information.Type == tkClass && information.Classe ? information.Classe : TObject::StaticClass();
  return Creer(classeElement, proprietaire, information.Nom, information.NomDuType, information.Type, classe,
               information.Stocke);
}

bool TProprietePubliee::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<ITracable>(this, iid, obj) || TCustomSerializable::GetInterface(iid, obj);
}

void TProprietePubliee::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  TCustomSerializable::Sauver(formateur, mode);
  formateur->EcrireString(NomDeClasse(classeProprietaire_));
  formateur->EcrireString(libelle_);
  formateur->EcrireString(nomDuType_);
  formateur->EcrireInteger(type_);
  // Written for tkClass only; Charger tests the kind it has just read to know whether this text
  // follows.
  if (type_ == tkClass) formateur->EcrireString(NomDeClasse(classe_));
}

// Reads the fields in the order Sauver writes them. Stocke is not in the stream, so a blank
// instance keeps false after loading.
void TProprietePubliee::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  TCustomSerializable::Charger(formateur, mode);
  std::string nom;
  formateur->LireString(nom);
  classeProprietaire_ = ClasseDeNomLu(nom);
  formateur->LireString(libelle_);
  formateur->LireString(nomDuType_);
  Integer type = 0;
  formateur->LireInteger(type);
  // The kind takes 32 bits in the stream but one byte here, so only the low byte counts: 0x107
  // would load as 7, tkClass.
  type_ = static_cast<Byte>(type & 0xFF);
  classe_ = TObject::StaticClass();
  if (type_ == tkClass) {
    formateur->LireString(nom);
    classe_ = ClasseDeNomLu(nom);
  }
}

std::string TProprietePubliee::TracerProprietes(TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (!traceur) traceur = TraceurParDefaut();
  std::string texte = traceur->TracerValeur("Libelle", libelle_);
  texte += traceur->TracerValeur("NomDuType", nomDuType_);
  texte += traceur->TracerValeur("Type", NomTypeKind(type_));
  if (type_ == tkClass) texte += traceur->TracerValeur("Classe", NomDeClasse(classe_));
  return texte;
}

std::string TProprietePubliee::Tracer(Boolean detaille, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  return TracerBlocClasse(ClassName(), *this, detaille, traceur);
}

std::string TProprietePubliee::TexteTrace() { return GetTraceActive() ? Tracer(false, nullptr) : std::string(); }

// ---- TParametrePublie ------------------------------------------------------------

TParametrePublie::~TParametrePublie() = default;

void TParametrePublie::Initialiser(TClass proprietaire, const std::string& libelle, const std::string& nomDuType,
                                   Byte type, TClass classe, Boolean stocke) {
  // Must come first: it stores the upper-case type name that NomDuType() returns for the lookup
  // below.
  TProprietePubliee::Initialiser(proprietaire, libelle, nomDuType, type, classe, stocke);
  TClass classeParametre = ClasseParametreDeType(NomDuType());
  // Passes false because parametre_ owns the parameter; confiding it as well would give it two
  // owners.
  TCustomParametre* parametre = TCustomParametre::Creer(classeParametre, libelle, false);
  if (!parametre)
    throw EProprietePubliee(Format(LoadResString(SProprieteSansClasseParametre),
                                   {libelle, NomDeClasse(proprietaire), nomDuType}));
  parametre_.reset(parametre);
}

void TParametrePublie::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  TProprietePubliee::Sauver(formateur, mode);
  formateur->EcrireObjet(parametre_.get(), mode);
}

void TParametrePublie::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  TProprietePubliee::Charger(formateur, mode);
  // Owned from the start, so an object of the wrong class is freed when the check below throws. A
  // null object passes the check and leaves the description without a parameter.
  std::unique_ptr<TObject> objet(formateur->LireObjet(mode));
  if (objet && !objet->Is<TCustomParametre>())
    throw EInvalidCast(Format(LoadResString(SProprieteParametreAttendu), {Libelle(), objet->ClassName()}));
  auto* parametre = static_cast<TCustomParametre*>(objet.release());
  // The description owns its parameter: a stream that says it was confided
  // must not leave it to the collector as well.
  if (parametre && parametre->Confie()) parametre->RetirerDuRamasseMiettes();
  parametre_.reset(parametre);
}

std::string TParametrePublie::TracerProprietes(TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  if (!traceur) traceur = TraceurParDefaut();
  std::string texte = TProprietePubliee::TracerProprietes(traceur);
  // A parameter whose own trace is off answers "", so the line is then present but empty; "NIL"
  // means there is no parameter.
  texte += traceur->TracerValeur("Parametre", parametre_ ? parametre_->TexteTrace() : std::string("NIL"));
  return texte;
}
