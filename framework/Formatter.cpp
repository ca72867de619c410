// TCustomFormatter: the stream, its ownership, the flags and the object
// protocol (class name, mode name or "NIL", then the object's own data).
#include "framework/Formatter.h"

#include <filesystem>

#include "framework/GestionnaireNomsDeClasse.h"
#include "framework/FormatterMessages.h"
#include "platform/SysUtils.h"

TCustomFormatter::TCustomFormatter(TStream* flux, bool possedeFlux, IInterface* controleur)
    : TObjetInterfacable(controleur), flux_(flux), possedeFlux_(possedeFlux) {
  if (!flux_) {
    flux_ = new TMemoryStream();
    possedeFlux_ = true;
  }
}

TCustomFormatter::TCustomFormatter(const std::string& nomFichier, Word mode, IInterface* controleur)
    : TObjetInterfacable(controleur), possedeFlux_(true) {
  // The file is made empty first only when the mode writes: opening a missing
  // file to read it must fail, not leave an empty file that a later open
  // would take for a damaged one.
  const bool creation = (mode & 0xFF00) == fmCreate;
  const bool ecriture = creation || (mode & 3) != fmOpenRead;
  if (ecriture && !creation) {
    std::error_code erreur;
    if (!std::filesystem::exists(nomFichier, erreur)) TFileStream(nomFichier, fmCreate);
  }
  flux_ = new TFileStream(nomFichier, mode);
}

TCustomFormatter::~TCustomFormatter() {
  if (possedeFlux_) delete flux_;
}

bool TCustomFormatter::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IFormatter>(this, iid, obj) || TObjetInterfacable::GetInterface(iid, obj);
}

Int64 TCustomFormatter::Position() { return flux_->GetPosition(); }

void TCustomFormatter::SetPosition(Integer position) { flux_->SetPosition(static_cast<Int64>(position)); }

Int64 TCustomFormatter::Taille() { return flux_->GetSize(); }

void TCustomFormatter::ErreurLongueur(const char* quoi, Int64 octets, Int64 positionPrefixe, Int64 restants) {
  throw EReadError(Format(LoadResString(SFormateurLongueurHorsFlux), {quoi, octets, positionPrefixe, restants}));
}

void TCustomFormatter::EcrireObjet(TObject* objet, TFormatSerialisationClass mode) {
  if (!objet) {
    EcrireString("NIL");
    return;
  }
  ISerializable* serialisable = SupportsAs<ISerializable>(objet);
  if (!serialisable) return;
  EcrireString(objet->ClassType()->Name);
  if (mode) {
    EcrireString(mode->Name);
    mode->SauverObjet(objet, CommeInterface());
  } else {
    EcrireString("NIL");
    serialisable->Sauver(this, nullptr);
  }
}

TObject* TCustomFormatter::LireObjet(TFormatSerialisationClass) {
  using formatter_messages::NomLisible;
  std::string nomClasse;
  LireString(nomClasse);
  if (LectureIncomplete()) throw EReadError(Format(LoadResString(SFormateurNomAbsent), {Position()}));
  if (nomClasse == "NIL") return nullptr;

  // The stream only ever chooses among registered classes; a name that is
  // not registered (a damaged or foreign stream) stops the load here.
  TClass classe = TGestionnaireNomsDeClasse::Chercher(nomClasse, true);
  if (!classe) throw EReadError(Format(LoadResString(SFormateurClasseInconnue), {NomLisible(nomClasse)}));

  std::string nomMode;
  LireString(nomMode);
  if (LectureIncomplete()) throw EReadError(Format(LoadResString(SFormateurNomAbsent), {Position()}));
  if (nomMode != "NIL") {
    TFormatSerialisationClass mode =
        TCustomFormatSerialisation::ModeDeClasse(TGestionnaireNomsDeClasse::Chercher(nomMode, true));
    if (!mode) throw EReadError(Format(LoadResString(SFormateurModeInconnu), {NomLisible(nomMode)}));
    return mode->CreerObjet(classe, CommeInterface());
  }

  // A blank instance: the default constructor of the object model makes the
  // empty state, and everything else comes from the stream.
  TObject* objet = classe->NewInstance();
  ISerializable* serialisable = objet ? SupportsAs<ISerializable>(objet) : nullptr;
  if (!serialisable) {
    delete objet;
    throw EReadError(Format(LoadResString(SFormateurClasseNonRelisible), {NomLisible(nomClasse)}));
  }
  try {
    serialisable->Charger(this, nullptr);
  } catch (...) {
    delete objet;  // a half-read object is never handed out
    throw;
  }
  return objet;
}
