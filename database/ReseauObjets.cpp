/*
 * Gives objects random 16-byte identifiers, maps those identifiers to the objects, and carries
 * identifier and class name to a peer in declaration records. Applying a received record moves an
 * object from its old registry entry to the declared identifier. The declaration list owns its
 * records, but travels as a typed array that releases its elements, so both writing and reading
 * detach the records before that array is freed. The registry is one static map, created by the
 * first registration, that holds plain pointers.
 */
#include "database/ReseauObjets.h"

#include <sys/random.h>

#include <cerrno>
#include <cstdio>

#include "containers/ArrayOfObject.h"
#include "containers/Association_impl.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(SIdentifiantReseauAleatoire,
                 "Impossible d'obtenir un identifiant réseau de la source aléatoire du système : %s");
Q_RESOURCESTRING(SIdentifiantReseauTronque,
                 "Erreur de lecture du flux : identifiant réseau incomplet à la position %d");
Q_RESOURCESTRING(SDeclarationsListeAttendue,
                 "Erreur de lecture du flux : une liste de déclarations était attendue, la classe %s a été lue");
Q_RESOURCESTRING(SDeclarationsElementInattendu,
                 "Erreur de lecture du flux : la liste de déclarations contient un objet de la classe %s");

// Emits the map's member code here, the place where the template's implementation header is
// included.
template class TEMPLATE_ASSOC<TraitsIdentifiantReseau, TraitsAdresse<TObject*>>;

Q_INSCRIRE_CLASSES(TCustomInfoDeclaration, TInfoDeclarationObjetReseau, TDeclarationObjetsReseau)

// ---- Identifiers -----------------------------------------------------------------

bool TypeIdentifiantReseau::EstNul() const {
  for (Byte b : Octets)
    if (b) return false;
  return true;
}

TypeIdentifiantReseau NouvelIdentifiantReseau() {
  TypeIdentifiantReseau id;
  do {
    std::size_t lus = 0;
    // getrandom may deliver fewer bytes than asked, or be interrupted by a signal before
    // delivering any. The loop goes on from the bytes already received: after 10 of 16, it asks
    // for 6 more at offset 10.
    while (lus < id.Octets.size()) {
      const ssize_t n = getrandom(id.Octets.data() + lus, id.Octets.size() - lus, 0);
      if (n < 0) {
        if (errno == EINTR) continue;
        throw EOSError(Format(LoadResString(SIdentifiantReseauAleatoire), {SysErrorMessage(errno)}));
      }
      lus += std::size_t(n);
    }
  } while (id.EstNul());  // zero means "no identifier"
  return id;
}

namespace {

// Assembles eight bytes from the highest down, so the byte at debut ends up lowest whatever the
// machine's byte order. Bytes 01 00 00 00 00 00 00 00 give 1, and eight FF bytes give -1. The
// shifts are done unsigned and the sign appears only in the final cast.
Int64 MoitieSignee(const TypeIdentifiantReseau& id, int debut) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | id.Octets[std::size_t(debut + i)];
  return static_cast<Int64>(v);
}

}  // namespace

// The second half counts only when the first halves are equal. Because the halves are signed, an
// identifier starting with eight FF bytes sorts before the all-zero one. The map's keys use this
// order, so it must agree with equality: 0 only for identical bytes.
Integer ComparerIdentifiantsReseau(const TypeIdentifiantReseau& a, const TypeIdentifiantReseau& b) {
  for (int debut : {0, 8}) {
    const Int64 x = MoitieSignee(a, debut), y = MoitieSignee(b, debut);
    if (x != y) return x < y ? -1 : 1;
  }
  return 0;
}

void EcrireIdentifiantReseau(IFormatter* formateur, const TypeIdentifiantReseau& identifiant) {
  formateur->EcrireBloc(identifiant.Octets.data(), Integer(identifiant.Octets.size()));
}

TypeIdentifiantReseau LireIdentifiantReseau(IFormatter* formateur) {
  TypeIdentifiantReseau id;
  // Taken before the read, so the error names where the identifier starts and not where the stream
  // ended.
  const Int64 position = formateur->Position();
  const Integer n = formateur->LireBloc(id.Octets.data(), Integer(id.Octets.size()));
  if (n != Integer(id.Octets.size()) || formateur->LectureIncomplete())
    throw EReadError(Format(LoadResString(SIdentifiantReseauTronque), {position}));
  return id;
}

// The first three groups print their bytes in reverse, as a GUID's little-endian fields, and the
// last two in stored order. Bytes 00 to 0F give {03020100-0504-0706-0809-0A0B0C0D0E0F}. The text
// takes 38 characters and a terminator, which fits the buffer of 40.
std::string IdentifiantReseauEnTexte(const TypeIdentifiantReseau& id) {
  const auto& o = id.Octets;
  char texte[40];
  std::snprintf(texte, sizeof texte, "{%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X}", o[3],
                o[2], o[1], o[0], o[5], o[4], o[7], o[6], o[8], o[9], o[10], o[11], o[12], o[13], o[14], o[15]);
  return texte;
}

// ---- Registry --------------------------------------------------------------------

TAssociationIdentifiantObject::TAssociationIdentifiantObject()
    : TAssociationIdentifiantObjectBase(nullptr, true, false, false) {}

bool TGestionnaireIdentificationReseau::InscrireObjet(TObject* objet) {
  IObjetReseau* reseau = SupportsAs<IObjetReseau>(objet);
  if (!reseau) return false;
  if (!associations_) {
    associations_ = new TAssociationIdentifiantObject();
    InscrireAFinaliser(StaticClass());
  }
  TypeIdentifiantReseau id = reseau->GetIdentifiant();
  if (id.EstNul()) {
    id = NouvelIdentifiantReseau();
    // The object is told its new identifier before it is mapped, because DesinscrireObjet later
    // finds the entry by asking the object.
    reseau->SetIdentifiant(id);
  }
  associations_->Associer(id, objet);
  return true;
}

bool TGestionnaireIdentificationReseau::DesinscrireObjet(TObject* objet) {
  if (!associations_) return false;
  IObjetReseau* reseau = SupportsAs<IObjetReseau>(objet);
  if (!reseau) return false;
  const TypeIdentifiantReseau id = reseau->GetIdentifiant();
  if (id.EstNul()) return false;
  bool retire = false;
  // The entry may meanwhile belong to another object. If A and then B are registered under the
  // same identifier, the map holds B; unregistering A leaves B's entry alone, zeroes A's
  // identifier and answers false.
  if (associations_->Objet(id) == objet) {
    associations_->RetirerCle(id);
    retire = true;
  }
  reseau->SetIdentifiant(TypeIdentifiantReseau{});
  return retire;
}

TObject* TGestionnaireIdentificationReseau::ObjetParIdentifiant(const TypeIdentifiantReseau& identifiant) {
  return associations_ ? associations_->Objet(identifiant) : nullptr;
}

Integer TGestionnaireIdentificationReseau::Nombre() { return associations_ ? associations_->Nombre() : 0; }

// The objects themselves are untouched and keep their identifiers, so registering one again later
// maps it under the same key.
void TGestionnaireIdentificationReseau::Finaliser() {
  delete associations_;
  associations_ = nullptr;
}

// ---- TInfoDeclarationObjetReseau ------------------------------------------------------

void TInfoDeclarationObjetReseau::Construire(TObject* objet) {
  IObjetReseau* reseau = SupportsAs<IObjetReseau>(objet);
  // Building a record does not register the object: a network object that has no identifier yet is
  // declared with zero.
  identifiant_ = reseau ? reseau->GetIdentifiant() : TypeIdentifiantReseau{};
  nomClasse_ = objet ? objet->ClassName() : std::string();
}

void TInfoDeclarationObjetReseau::AppliquerA(TObject* objet) {
  IObjetReseau* reseau = SupportsAs<IObjetReseau>(objet);
  if (!reseau) return;
  // Must come before SetIdentifiant: the old entry is found through the identifier the object
  // still has, and would otherwise stay in the map. If the declared identifier is zero,
  // InscrireObjet draws a new one. The recorded class name is not compared with the object's.
  TGestionnaireIdentificationReseau::DesinscrireObjet(objet);
  reseau->SetIdentifiant(identifiant_);
  TGestionnaireIdentificationReseau::InscrireObjet(objet);
}

// Charger must read the same parts in the same order: parent, class name, identifier.
void TInfoDeclarationObjetReseau::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  TCustomInfoDeclaration::Sauver(formateur, mode);
  formateur->EcrireString(nomClasse_);
  EcrireIdentifiantReseau(formateur, identifiant_);
}

void TInfoDeclarationObjetReseau::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  TCustomInfoDeclaration::Charger(formateur, mode);
  formateur->LireString(nomClasse_);
  identifiant_ = LireIdentifiantReseau(formateur);
}

// ---- TDeclarationObjetsReseau ---------------------------------------------------------

namespace {

// Empties a typed array of objects without releasing anything, whatever its
// LibererElements option says, and frees it; answers its elements in rank
// order. An element removed in front of another is only moved, never
// released, so a nil guard is kept last until the end.
std::vector<TObject*> DetacherEtLiberer(TArrayOfTObject* tableau) {
  std::vector<TObject*> elements;
  // Sorting is switched off so that the nil guard lands behind the elements. With A and B the
  // array becomes A, B, nil; two rounds take out A and B, and the delete then meets only nil.
  tableau->SetToujoursTrie(false);
  tableau->Ajouter(nullptr);
  while (tableau->NombreElements() > 1) {
    elements.push_back(tableau->GetElementDuNieme(0));
    tableau->Supprimer(0, false);
  }
  delete tableau;
  return elements;
}

}  // namespace

TDeclarationObjetsReseau::~TDeclarationObjetsReseau() { Vider(); }

bool TDeclarationObjetsReseau::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IFSDeclarationObjet>(this, iid, obj) || TCustomSerializable::GetInterface(iid, obj);
}

TCustomInfoDeclaration* TDeclarationObjetsReseau::Declaration(Integer indice) const {
  return indice >= 0 && indice < Nombre() ? declarations_[std::size_t(indice)] : nullptr;
}

// The record must not be in the list already, since Vider deletes entry by entry and would free it
// twice.
Integer TDeclarationObjetsReseau::Ajouter(TCustomInfoDeclaration* declaration) {
  declarations_.push_back(declaration);
  return Nombre() - 1;
}

// Later records move down one place: after taking index 1 from A, B, C, the record C is at index
// 1.
TCustomInfoDeclaration* TDeclarationObjetsReseau::Extraire(Integer indice) {
  if (indice < 0 || indice >= Nombre()) return nullptr;
  TCustomInfoDeclaration* d = declarations_[std::size_t(indice)];
  declarations_.erase(declarations_.begin() + indice);
  return d;
}

void TDeclarationObjetsReseau::Vider() {
  std::vector<TCustomInfoDeclaration*> liste;
  // The list is emptied before the first delete, so a record's destructor that looks at it finds
  // no freed pointers.
  liste.swap(declarations_);
  for (TCustomInfoDeclaration* d : liste) delete d;
}

// Writes the parent's part ahead of the list, so this form is read back by Charger, while
// LireDeclaration alone reads what EcrireDeclaration wrote.
void TDeclarationObjetsReseau::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  TCustomSerializable::Sauver(formateur, mode);
  EcrireDeclaration(formateur);
}

void TDeclarationObjetsReseau::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  TCustomSerializable::Charger(formateur, mode);
  LireDeclaration(formateur);
}

void TDeclarationObjetsReseau::EcrireDeclaration(IFormatter* formateur) {
  // The stored form is an owning typed array; the records stay ours, so the
  // array is emptied without releasing them before it goes.
  auto* tableau = new TArrayOfTObject(32, true, true, false);
  for (TCustomInfoDeclaration* d : declarations_) tableau->Ajouter(d);
  // Both ways out detach the records, because deleting the array directly would free records that
  // declarations_ still holds.
  try {
    formateur->EcrireObjet(tableau, nullptr);
  } catch (...) {
    DetacherEtLiberer(tableau);
    throw;
  }
  DetacherEtLiberer(tableau);
}

// Replaces the list with the one read. All checks come before Vider, so a wrong object or item
// raises while the present records are still in place. A nil object read from the stream leaves
// the list empty.
void TDeclarationObjetsReseau::LireDeclaration(IFormatter* formateur) {
  std::unique_ptr<TObject> objet(formateur->LireObjet(nullptr));
  // On this error the unique_ptr frees whatever object was read.
  if (objet && !objet->Is<TArrayOfTObject>())
    throw EReadError(Format(LoadResString(SDeclarationsListeAttendue), {objet->ClassName()}));
  std::vector<TObject*> elements;
  // DetacherEtLiberer frees the array itself, so the unique_ptr gives it up; from here the
  // elements belong to this method.
  if (objet) elements = DetacherEtLiberer(static_cast<TArrayOfTObject*>(objet.release()));
  std::string intrus;
  for (TObject* e : elements)
    if (e && !e->Is<TCustomInfoDeclaration>() && intrus.empty()) intrus = e->ClassName();
  if (!intrus.empty()) {
    // Everything read is freed, valid records included. The class name for the message was copied
    // beforehand, as the offending object goes too.
    for (TObject* e : elements) delete e;
    throw EReadError(Format(LoadResString(SDeclarationsElementInattendu), {intrus}));
  }
  Vider();
  // Nil items are dropped, so indexes can differ from the stored ranks: A, nil, B loads as A at 0
  // and B at 1.
  for (TObject* e : elements)
    if (e) declarations_.push_back(static_cast<TCustomInfoDeclaration*>(e));
}
