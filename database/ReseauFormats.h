// Serialisation formats of the network objects: class references whose class
// operations write or read an object in one particular form. An object takes
// part in a form by implementing the matching interface; the format class
// only dispatches to it.
//
//   form                   interface              operations
//   TFSDeclarationObjet    IFSDeclarationObjet    EcrireDeclaration / LireDeclaration
//   TFSObjetParReference   IFSObjetParReference   EcrireReference / LireReference
//   TFSContenuObjet        IFSContenuObjet        the reference, then EcrireContenu / LireContenu
//   TFSModeRequete         IFSModeRequete         EcrireRequete / LireRequete
//   TFSModeReponse         IFSModeReponse         EcrireReponse / LireReponse
//
//   formateur.EcrireObjet(ordre, TFSModeRequete::StaticClass());
//   //  class name, "TFSModeRequete", then the order's EcrireRequete
//   TObject* o = formateur.LireObjet();   // TFSModeRequete::CreerObjet(class)
//
// Re-creating (CreerObjet, reached by the formatter's LireObjet when the
// stream names a form): the class must be registered by name and implement
// the form's interface, else EReadError and nothing is made. A blank
// instance (default constructor) is read. TFSObjetParReference and
// TFSContenuObjet answer the object registered under the identifier read
// (TGestionnaireIdentificationReseau), which belongs to whoever registered
// it, never to the reader; nil when none is registered.
#pragma once

#include "database/ReseauObjets.h"
#include "framework/ISerializable.h"

class IFSObjetParReference : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{9C41D7A2-5B63-4E08-B1F4-7A2E6D8C0B93}");
  virtual void EcrireReference(IFormatter* formateur) = 0;
  virtual void LireReference(IFormatter* formateur) = 0;

 protected:
  ~IFSObjetParReference() = default;
};

class IFSContenuObjet : public IFSObjetParReference {
 public:
  static constexpr TGUID IID = TGUID::Parse("{2F6A9E13-C847-4B5D-9A02-E5C1B7D3F846}");
  virtual void EcrireContenu(IFormatter* formateur) = 0;
  virtual void LireContenu(IFormatter* formateur) = 0;

 protected:
  ~IFSContenuObjet() = default;
};

class IFSModeRequete : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{B7E3051C-94AD-4F2E-8C6B-1D0A5F9E2C47}");
  virtual void EcrireRequete(IFormatter* formateur) = 0;
  virtual void LireRequete(IFormatter* formateur) = 0;

 protected:
  ~IFSModeRequete() = default;
};

class IFSModeReponse : public IInterface {
 public:
  static constexpr TGUID IID = TGUID::Parse("{5D28C4F7-1E9B-4A63-B0D8-7C3F2E6A9B14}");
  virtual void EcrireReponse(IFormatter* formateur) = 0;
  virtual void LireReponse(IFormatter* formateur) = 0;

 protected:
  ~IFSModeReponse() = default;
};

class TFSDeclarationObjet : public TCustomFormatSerialisation {
  Q_CLASS_META(TFSDeclarationObjet, TCustomFormatSerialisation, TCustomFormatSerialisationMeta)
 public:
  static void SauverObjet(TObject* objet, IInterface* formateur);
  static void ChargerObjet(TObject* objet, IInterface* formateur);
  static TObject* CreerObjet(TClass classe, IInterface* formateur);
};

class TFSObjetParReference : public TCustomFormatSerialisation {
  Q_CLASS_META(TFSObjetParReference, TCustomFormatSerialisation, TCustomFormatSerialisationMeta)
 public:
  static void SauverObjet(TObject* objet, IInterface* formateur);
  static void ChargerObjet(TObject* objet, IInterface* formateur);
  // A blank temporary of the class reads its reference (its ISerializable
  // Charger with this form); for a network object, the object registered
  // under the identifier read (nil when none), the temporary's identifier
  // set back to zero; nil otherwise. The temporary is always freed.
  static TObject* CreerObjet(TClass classe, IInterface* formateur);
};

class TFSContenuObjet : public TFSObjetParReference {
  Q_CLASS_META(TFSContenuObjet, TFSObjetParReference, TCustomFormatSerialisationMeta)
 public:
  // The reference, then the content when the object has one.
  static void SauverObjet(TObject* objet, IInterface* formateur);
  static void ChargerObjet(TObject* objet, IInterface* formateur);
  // The registered object (as TFSObjetParReference), which then reads its
  // content; nil, with the content left unread, when none is registered.
  static TObject* CreerObjet(TClass classe, IInterface* formateur);
};

class TFSModeRequete : public TCustomFormatSerialisation {
  Q_CLASS_META(TFSModeRequete, TCustomFormatSerialisation, TCustomFormatSerialisationMeta)
 public:
  static void SauverObjet(TObject* objet, IInterface* formateur);
  static void ChargerObjet(TObject* objet, IInterface* formateur);
  static TObject* CreerObjet(TClass classe, IInterface* formateur);
};

class TFSModeReponse : public TCustomFormatSerialisation {
  Q_CLASS_META(TFSModeReponse, TCustomFormatSerialisation, TCustomFormatSerialisationMeta)
 public:
  static void SauverObjet(TObject* objet, IInterface* formateur);
  static void ChargerObjet(TObject* objet, IInterface* formateur);
  static TObject* CreerObjet(TClass classe, IInterface* formateur);
};

// The formatter behind the IInterface a format class receives (EInvalidCast
// when it is none).
IFormatter* FormateurDe(IInterface* formateur);
// The IInterface a format class expects for a formatter.
inline IInterface* CommeInterfaceFormateur(IFormatter* formateur) { return formateur; }
