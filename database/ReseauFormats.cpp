/*
 * Dispatches reading and writing of an object to the interface it implements for the chosen form,
 * after turning the received IInterface into a formatter. SauverObjet and ChargerObjet work on an
 * existing object and pass over one that lacks the interface, whereas CreerObjet goes through
 * InstanceVierge, which refuses an unsuitable class with an exception. The declaration, request
 * and response forms hand their new instance to the caller. The two reference-based forms share
 * ObjetReference, where the new instance serves only to read an identifier and the result is an
 * object already registered.
 */
#include "database/ReseauFormats.h"

#include <memory>

#include "framework/Formatter.h"
#include "framework/GestionnaireNomsDeClasse.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(SFormatReseauSansFormateur, "Forme de sérialisation réseau : aucun formateur");
Q_RESOURCESTRING(SFormatReseauClasseRefusee,
                 "Erreur de lecture du flux : la classe %s ne peut pas être relue sous la forme %s");

// A stream holds the name of its form, such as "TFSModeRequete", so the forms themselves have to
// be known by name.
Q_INSCRIRE_CLASSES(TFSDeclarationObjet, TFSObjetParReference, TFSContenuObjet, TFSModeRequete, TFSModeReponse)

IFormatter* FormateurDe(IInterface* formateur) {
  IFormatter* f = SupportsAs<IFormatter>(formateur);
  // Throwing here lets every caller pass the result straight to a read or write method without
  // testing it for null.
  if (!f) throw EInvalidCast(LoadResString(SFormatReseauSansFormateur));
  return f;
}

namespace {

// A blank instance of a class named by a stream, for the form `forme`: only a
// class registered by name under that very name, able to make a blank
// instance and implementing interface I. Anything else stops the load.
template <class I>
std::unique_ptr<TObject> InstanceVierge(TClass classe, TClass forme) {
  // Comparing the class found with the one received matters when names collide: if two classes are
  // called TOrdre and the other one is registered, Chercher returns that other one and this one is
  // refused. A null class stops before its name is read.
  const bool inscrite = classe && TGestionnaireNomsDeClasse::Chercher(classe->Name) == classe;
  std::unique_ptr<TObject> objet(inscrite ? classe->NewInstance() : nullptr);
  // One test covers an unregistered class, a class that gave no instance and a missing interface.
  // In the last case the unique_ptr frees the instance as the exception leaves.
  if (!objet || !SupportsAs<I>(objet.get()))
    throw EReadError(Format(LoadResString(SFormatReseauClasseRefusee),
                            {classe ? std::string(classe->Name) : std::string("NIL"), std::string(forme->Name)}));
  return objet;
}

// The registered object behind the reference the stream holds next (see
// TFSObjetParReference::CreerObjet).
TObject* ObjetReference(TClass classe, IInterface* formateur) {
  std::unique_ptr<TObject> temporaire = InstanceVierge<IFSObjetParReference>(classe, TFSObjetParReference::StaticClass());
  // ISerializable comes first, so a class with its own Charger decides how its reference is read.
  // LireReference is called directly only for a class without it; InstanceVierge has already
  // established that this interface is there.
  ISerializable* serialisable = SupportsAs<ISerializable>(temporaire.get());
  if (serialisable)
    serialisable->Charger(FormateurDe(formateur), TFSObjetParReference::StaticClass());
  else
    SupportsAs<IFSObjetParReference>(temporaire.get())->LireReference(FormateurDe(formateur));
  IObjetReseau* reseau = SupportsAs<IObjetReseau>(temporaire.get());
  // The reference has already been consumed at this point, so the stream has moved past it even
  // though the answer is nil.
  if (!reseau) return nullptr;
  TObject* inscrit = TGestionnaireIdentificationReseau::ObjetParIdentifiant(reseau->GetIdentifiant());
  // The temporary never registered itself; zero keeps its destruction from
  // touching the entry of the object it names.
  reseau->SetIdentifiant(TypeIdentifiantReseau{});
  // The caller receives a borrowed pointer and must not free it; only the temporary is destroyed
  // on return.
  return inscrit;
}

}  // namespace

// ---- TFSDeclarationObjet ---------------------------------------------------------------

void TFSDeclarationObjet::SauverObjet(TObject* objet, IInterface* formateur) {
  // For an object without the interface nothing is written and FormateurDe is not even called, so
  // an unsuitable formatter goes unnoticed in that case.
  if (auto* i = SupportsAs<IFSDeclarationObjet>(objet)) i->EcrireDeclaration(FormateurDe(formateur));
}

void TFSDeclarationObjet::ChargerObjet(TObject* objet, IInterface* formateur) {
  if (auto* i = SupportsAs<IFSDeclarationObjet>(objet)) i->LireDeclaration(FormateurDe(formateur));
}

TObject* TFSDeclarationObjet::CreerObjet(TClass classe, IInterface* formateur) {
  std::unique_ptr<TObject> objet = InstanceVierge<IFSDeclarationObjet>(classe, StaticClass());
  // The instance stays in the unique_ptr until the read has succeeded, so an exception from
  // LireDeclaration frees it instead of leaking it.
  SupportsAs<IFSDeclarationObjet>(objet.get())->LireDeclaration(FormateurDe(formateur));
  return objet.release();
}

// ---- TFSObjetParReference --------------------------------------------------------------

void TFSObjetParReference::SauverObjet(TObject* objet, IInterface* formateur) {
  if (auto* i = SupportsAs<IFSObjetParReference>(objet)) i->EcrireReference(FormateurDe(formateur));
}

void TFSObjetParReference::ChargerObjet(TObject* objet, IInterface* formateur) {
  if (auto* i = SupportsAs<IFSObjetParReference>(objet)) i->LireReference(FormateurDe(formateur));
}

TObject* TFSObjetParReference::CreerObjet(TClass classe, IInterface* formateur) {
  return ObjetReference(classe, formateur);
}

// ---- TFSContenuObjet -------------------------------------------------------------------

void TFSContenuObjet::SauverObjet(TObject* objet, IInterface* formateur) {
  // The reference must precede the content, because reading back needs the identifier to find the
  // object that will then read the content.
  TFSObjetParReference::SauverObjet(objet, formateur);
  if (auto* i = SupportsAs<IFSContenuObjet>(objet)) i->EcrireContenu(FormateurDe(formateur));
}

void TFSContenuObjet::ChargerObjet(TObject* objet, IInterface* formateur) {
  TFSObjetParReference::ChargerObjet(objet, formateur);
  if (auto* i = SupportsAs<IFSContenuObjet>(objet)) i->LireContenu(FormateurDe(formateur));
}

TObject* TFSContenuObjet::CreerObjet(TClass classe, IInterface* formateur) {
  TObject* objet = ObjetReference(classe, formateur);
  // The registered object is updated in place. If LireContenu throws, it stays registered with
  // whatever it had read so far.
  if (auto* i = SupportsAs<IFSContenuObjet>(objet)) i->LireContenu(FormateurDe(formateur));
  return objet;
}

// ---- TFSModeRequete / TFSModeReponse -----------------------------------------------------

void TFSModeRequete::SauverObjet(TObject* objet, IInterface* formateur) {
  if (auto* i = SupportsAs<IFSModeRequete>(objet)) i->EcrireRequete(FormateurDe(formateur));
}

void TFSModeRequete::ChargerObjet(TObject* objet, IInterface* formateur) {
  if (auto* i = SupportsAs<IFSModeRequete>(objet)) i->LireRequete(FormateurDe(formateur));
}

TObject* TFSModeRequete::CreerObjet(TClass classe, IInterface* formateur) {
  std::unique_ptr<TObject> objet = InstanceVierge<IFSModeRequete>(classe, StaticClass());
  SupportsAs<IFSModeRequete>(objet.get())->LireRequete(FormateurDe(formateur));
  return objet.release();
}

void TFSModeReponse::SauverObjet(TObject* objet, IInterface* formateur) {
  if (auto* i = SupportsAs<IFSModeReponse>(objet)) i->EcrireReponse(FormateurDe(formateur));
}

void TFSModeReponse::ChargerObjet(TObject* objet, IInterface* formateur) {
  if (auto* i = SupportsAs<IFSModeReponse>(objet)) i->LireReponse(FormateurDe(formateur));
}

TObject* TFSModeReponse::CreerObjet(TClass classe, IInterface* formateur) {
  std::unique_ptr<TObject> objet = InstanceVierge<IFSModeReponse>(classe, StaticClass());
  // A class implementing only IFSModeRequete never gets here: InstanceVierge has thrown EReadError
  // naming that class and TFSModeReponse, before anything was read through the formatter.
  SupportsAs<IFSModeReponse>(objet.get())->LireReponse(FormateurDe(formateur));
  return objet.release();
}
