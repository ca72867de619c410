/*
 * Gives the parameters of network orders their request and reply forms, and reads network objects
 * as parameter values. Each parameter maps a mode class to the form class for its value, and the
 * presence of the key, not the form, decides whether it takes part. Saving or loading with a mode
 * checks that map, then hands over to the mode class; the request and reply methods pass the value
 * on to the typed parameter. Lists only walk their items, so writer and reader must hold the same
 * parameters with the same modes.
 */
#include "netlib/ObjetsReseau.h"

#include "containers/Association_impl.h"
#include "framework/GestionnaireNomsDeClasse.h"
#include "framework/RamasseMiettes.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(SParametreObjetReseauAttendu,
                 "Erreur de lecture du flux : un objet réseau était attendu, la classe %s a été lue");

Q_INSCRIRE_CLASSES(TParametrePublieReseau, TListeParametresPubliesReseau, TParametreObjetReseau)

namespace {

// The registration runs as a side effect of initialising this constant, so it needs no explicit
// call.
const bool typeObjetReseauInscrit = [] {
  InscrireTypeParametre(TParametreObjetReseau::StaticClass(), "IObjetReseau");
  return true;
}();

}  // namespace

// ---- TParametrePublieReseau -------------------------------------------------------------

TParametrePublieReseau::~TParametrePublieReseau() = default;

bool TParametrePublieReseau::GetInterface(const TGUID& iid, void** obj) {
  // IFSObjetParReference is reached through IFSContenuObjet, so it has no entry of its own in the
  // chain below. That chain stops at the first match and asks the parent last.
  if (iid == IFSObjetParReference::IID) {
    *obj = static_cast<IFSObjetParReference*>(static_cast<IFSContenuObjet*>(this));
    return true;
  }
  return InterfaceEntry<IFSContenuObjet>(this, iid, obj) || InterfaceEntry<IFSModeReponse>(this, iid, obj) ||
         InterfaceEntry<IFSModeRequete>(this, iid, obj) || TParametrePublie::GetInterface(iid, obj);
}

// The map is created at first use, even from const methods, hence the mutable member. PrendPart
// looks at modes_ directly, so merely asking creates nothing.
TAssociationClasseClasse& TParametrePublieReseau::Modes() const {
  if (!modes_) modes_ = std::make_unique<TAssociationClasseClasse>();
  return *modes_;
}

// Both keys are removed first, so each call replaces the earlier setting: mode 3 followed by mode
// 2 leaves replies only, and mode 0 leaves neither. A null format is still associated, since the
// key alone marks participation.
void TParametrePublieReseau::DefinirModes(Integer mode, TFormatSerialisationClass format) {
  TAssociationClasseClasse& modes = Modes();
  modes.RetirerCle(TFSModeRequete::StaticClass());
  modes.RetirerCle(TFSModeReponse::StaticClass());
  if (mode == 1 || mode == 3) modes.Associer(TFSModeRequete::StaticClass(), format);
  if (mode == 2 || mode == 3) modes.Associer(TFSModeReponse::StaticClass(), format);
}

bool TParametrePublieReseau::PrendPart(TFormatSerialisationClass mode) const {
  return mode && modes_ && modes_->Existe(mode);
}

// Null has two meanings here; call PrendPart to tell the default form from a mode the parameter is
// not in.
TFormatSerialisationClass TParametrePublieReseau::FormatDuMode(TFormatSerialisationClass mode) const {
  if (!PrendPart(mode)) return nullptr;
  return TCustomFormatSerialisation::ModeDeClasse(modes_->Objet(mode));
}

// The modele must be another parameter: each key is removed here before modele is asked, so
// copying from itself would lose both modes.
void TParametrePublieReseau::CopierModes(const TParametrePublieReseau& modele) {
  for (TFormatSerialisationClass mode : {TFSModeRequete::StaticClass(), TFSModeReponse::StaticClass()}) {
    Modes().RetirerCle(mode);
    if (modele.PrendPart(mode)) Modes().Associer(mode, modele.FormatDuMode(mode));
  }
}

// A parameter outside the mode writes nothing at all, not even a marker. Charger skips it by the
// same test, so both sides need the same modes to stay aligned in the stream.
void TParametrePublieReseau::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  if (!mode) {
    TParametrePublie::Sauver(formateur, nullptr);
    return;
  }
  if (PrendPart(mode)) mode->SauverObjet(this, CommeInterfaceFormateur(formateur));
}

void TParametrePublieReseau::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  if (!mode) {
    TParametrePublie::Charger(formateur, nullptr);
    return;
  }
  if (PrendPart(mode)) mode->ChargerObjet(this, CommeInterfaceFormateur(formateur));
}

void TParametrePublieReseau::EcrireValeur(IFormatter* formateur, TFormatSerialisationClass format) {
  if (TCustomParametre* p = Parametre()) p->Sauver(formateur, format);
}

// With no typed parameter nothing is read, which matches EcrireValeur writing nothing in that
// case.
void TParametrePublieReseau::LireValeur(IFormatter* formateur) {
  TCustomParametre* p = Parametre();
  if (!p) return;
  p->Charger(formateur, nullptr);
  // The description owns its parameter: a stream that says it was confided
  // must not leave it to the collector as well.
  if (p->Confie() || p->EstConfie()) p->RetirerDuRamasseMiettes();
}

void TParametrePublieReseau::EcrireContenu(IFormatter* formateur) { EcrireValeur(formateur, nullptr); }
void TParametrePublieReseau::LireContenu(IFormatter* formateur) { LireValeur(formateur); }

// Participation is not tested here but in Sauver. Called directly for a parameter outside
// requests, this writes the value in its default form.
void TParametrePublieReseau::EcrireRequete(IFormatter* formateur) {
  EcrireValeur(formateur, FormatDuMode(TFSModeRequete::StaticClass()));
}
void TParametrePublieReseau::LireRequete(IFormatter* formateur) { LireValeur(formateur); }

void TParametrePublieReseau::EcrireReponse(IFormatter* formateur) {
  EcrireValeur(formateur, FormatDuMode(TFSModeReponse::StaticClass()));
}
void TParametrePublieReseau::LireReponse(IFormatter* formateur) { LireValeur(formateur); }

// ---- TListeParametresPubliesReseau -----------------------------------------------------

TListeParametresPubliesReseau::TListeParametresPubliesReseau(TClass classeDecrite, TClass classeElement)
    : TListeParametresPublies(classeDecrite,
                              classeElement ? classeElement : TParametrePublieReseau::StaticClass()) {}

TParametrePublieReseau* TListeParametresPubliesReseau::Parametre(Integer indice) const {
  TObject* e = GetElementDuNieme(indice);
  return e && e->Is<TParametrePublieReseau>() ? static_cast<TParametrePublieReseau*>(e) : nullptr;
}

// With a mode, the list adds no count or header of its own around the items.
void TListeParametresPubliesReseau::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  if (!mode) {
    TListeParametresPublies::Sauver(formateur, nullptr);
    return;
  }
  for (Integer i = 0; i < NombreElements(); ++i)
    if (auto* s = SupportsAs<ISerializable>(GetElementDuNieme(i))) s->Sauver(formateur, mode);
}

// With a mode, values are read into the items already present; none is created, so the list must
// be filled beforehand.
void TListeParametresPubliesReseau::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  if (!mode) {
    TListeParametresPublies::Charger(formateur, nullptr);
    return;
  }
  for (Integer i = 0; i < NombreElements(); ++i)
    if (auto* s = SupportsAs<ISerializable>(GetElementDuNieme(i))) s->Charger(formateur, mode);
}

// ---- TParametreObjetReseau ------------------------------------------------------------

void TMethodesParametreObjetReseau::Lire(IFormatter& f, Valeur& v, TFormatSerialisationClass mode) {
  // Cleared first, so a null object or an exception leaves null instead of the former value.
  v = nullptr;
  TObject* objet = f.LireObjet(mode);
  if (!objet) return;
  IObjetReseau* reseau = SupportsAs<IObjetReseau>(objet);
  // The registry must answer this very object. A separate copy bearing a known identifier does not
  // count as registered and goes to the collector below, whereas the registered one must not, or
  // it would be freed under its registrant.
  const bool inscrit =
      reseau && TGestionnaireIdentificationReseau::ObjetParIdentifiant(reseau->GetIdentifiant()) == objet;
  if (inscrit) {
    v = objet;
    return;
  }
  if (!reseau) {
    // The name is copied before the delete because the message needs it. The object is freed here
    // since nothing else has taken charge of it yet.
    const std::string classe = objet->ClassName();
    delete objet;
    throw EReadError(Format(LoadResString(SParametreObjetReseauAttendu), {classe}));
  }
  if (auto* temporaire = SupportsAs<IObjetTemporaire>(objet))
    temporaire->ConfierAuRamasseMiettes();
  else
    TSingletonRamasseMiettes::Ajouter(objet);
  v = objet;
}
