// A network object for the tests: an identifier and one integer of content,
// in every serialisation form.
#pragma once

#include "database/ReseauFormats.h"
#include "database/ReseauObjets.h"
#include "framework/Formatter.h"

// The identifier and the value are kept apart so that each interface can write just its part:
// references and declarations carry the identifier alone, contents the value alone. A saved object
// without a form carries both.
class TObjetReseauDeTest : public TCustomSerializable,
                           public IObjetReseau,
                           public IFSContenuObjet,
                           public IFSDeclarationObjet {
  Q_CLASS(TObjetReseauDeTest, TCustomSerializable)
 public:
  TObjetReseauDeTest() = default;
  explicit TObjetReseauDeTest(Integer valeur) : Valeur(valeur) {}
  // Withdraws the object from the identification manager, which must not keep an entry for an
  // object that no longer exists.
  ~TObjetReseauDeTest() override { TGestionnaireIdentificationReseau::DesinscrireObjet(this); }

  Q_INTERFACED(TCustomSerializable)
  bool GetInterface(const TGUID& iid, void** obj) override {
    // This interface is not among the direct bases, so the pointer is reached through
    // `IFSContenuObjet`. The other interfaces are tried in turn below, and what none of them
    // answers goes to the base class.
    if (iid == IFSObjetParReference::IID) {
      *obj = static_cast<IFSObjetParReference*>(static_cast<IFSContenuObjet*>(this));
      return true;
    }
    return InterfaceEntry<IObjetReseau>(this, iid, obj) || InterfaceEntry<IFSContenuObjet>(this, iid, obj) ||
           InterfaceEntry<IFSDeclarationObjet>(this, iid, obj) || TCustomSerializable::GetInterface(iid, obj);
  }

  // With a form, the form; otherwise the identifier and the value.
  void Sauver(IFormatter* f, TFormatSerialisationClass mode) override {
    // The base part is written first in both cases, and `Charger` reads in the same order.
    // Changing one of the two methods alone would shift everything read after it.
    TCustomSerializable::Sauver(f, mode);
    if (mode) return mode->SauverObjet(this, f);
    EcrireIdentifiantReseau(f, id_);
    f->EcrireInteger(Valeur);
  }
  void Charger(IFormatter* f, TFormatSerialisationClass mode) override {
    TCustomSerializable::Charger(f, mode);
    if (mode) return mode->ChargerObjet(this, f);
    id_ = LireIdentifiantReseau(f);
    f->LireInteger(Valeur);
  }

  void SetIdentifiant(const TypeIdentifiantReseau& id) override { id_ = id; }
  TypeIdentifiantReseau GetIdentifiant() override { return id_; }
  void Declarer(TDeclarationObjetsReseau* d) override { d->Ajouter(new TInfoDeclarationObjetReseau(this)); }
  // Takes the first declaration made for this class, removes it from the list and applies it.
  // Being removed, it cannot serve a second object: two objects of this class get the first and
  // second declarations in turn. Without a match the object stays as it was.
  void Parametrer(TDeclarationObjetsReseau* d) override {
    for (Integer i = 0; i < d->Nombre(); ++i) {
      auto* info = dynamic_cast<TInfoDeclarationObjetReseau*>(d->Declaration(i));
      if (info && info->NomClasse() == ClassName()) {
        std::unique_ptr<TCustomInfoDeclaration> pris(d->Extraire(i));
        pris->AppliquerA(this);
        // The list is one shorter after `Extraire`, so the loop ends here instead of going on with
        // an index that has shifted.
        return;
      }
    }
  }

  void EcrireReference(IFormatter* f) override { EcrireIdentifiantReseau(f, id_); }
  void LireReference(IFormatter* f) override { id_ = LireIdentifiantReseau(f); }
  void EcrireContenu(IFormatter* f) override { f->EcrireInteger(Valeur); }
  void LireContenu(IFormatter* f) override { f->LireInteger(Valeur); }
  void EcrireDeclaration(IFormatter* f) override { EcrireIdentifiantReseau(f, id_); }
  void LireDeclaration(IFormatter* f) override { id_ = LireIdentifiantReseau(f); }

  Integer Valeur = 0;

 private:
  TypeIdentifiantReseau id_;
};

// A byte view of a memory stream.
inline std::string OctetsDe(TMemoryStream& flux) {
  return std::string(reinterpret_cast<const char*>(flux.Memory()), static_cast<size_t>(flux.GetSize()));
}

// A 32-bit little-endian length and the text, as the binary formatter writes it.
inline std::string TexteLE(const std::string& texte) {
  // The length counts bytes, not letters. "abc" gives 03 00 00 00 61 62 63, and an empty text
  // gives four zero bytes.
  const auto n = static_cast<std::uint32_t>(texte.size());
  std::string o{char(n & 0xFF), char((n >> 8) & 0xFF), char((n >> 16) & 0xFF), char(n >> 24)};
  return o + texte;
}

inline std::string OctetsIdentifiant(const TypeIdentifiantReseau& id) {
  return std::string(reinterpret_cast<const char*>(id.Octets.data()), 16);
}
