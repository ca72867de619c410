#include "framework/Serializable.h"

#include "framework/ParametresTypes.h"
#include "platform/SysUtils.h"

Q_RESOURCESTRING(SSerializableParametreAbsent,
                 "La classe %s n'a pas de paramètre publié de type %s à la position %d");
Q_RESOURCESTRING(SSerializableListeAttendue,
                 "Erreur de lecture du flux : une liste de paramètres publiés était attendue, "
                 "la classe %s a été lue");

Q_RESOURCESTRING(SSerializableProprieteInaccessible, "La propriété publiée \"%s\" de la classe %s est inaccessible");

Q_INSCRIRE_CLASSES(TSerializable)

TSerializable::TSerializable(Boolean confier, IInterface* controleur)
    : TCustomSerializable(controleur), listeAFaire_(true) {
  if (confier) ConfierAuRamasseMiettes();
}

TSerializable::~TSerializable() {
  if (TSingletonRamasseMiettes::Collecteur()) TSingletonRamasseMiettes::Retirer(this);
}

bool TSerializable::GetInterface(const TGUID& iid, void** obj) {
  return InterfaceEntry<IObjetTemporaire>(this, iid, obj) || InterfaceEntry<ITracable>(this, iid, obj) ||
         TCustomSerializable::GetInterface(iid, obj);
}

TListeParametresPublies* TSerializable::Parametres() const {
  const TClass actuelle = ClassType();
  if (listeAFaire_ || (classeListe_ && classeListe_ != actuelle)) {
    std::unique_ptr<TListeParametresPublies> liste(CreerListeParametres());
    // Values given while a base class was being constructed keep their
    // positions in the list of the actual class.
    if (parametres_ && liste) {
      const Integer n = std::min(parametres_->NombreElements(), liste->NombreElements());
      for (Integer i = 0; i < n; ++i) {
        TCustomParametre* ancien = parametres_->Parametre(i);
        TCustomParametre* nouveau = liste->Parametre(i);
        if (ancien && nouveau && ancien->ClassType() == nouveau->ClassType()) nouveau->Assigner(*ancien);
      }
    }
    parametres_ = std::move(liste);
    classeListe_ = actuelle;
    listeAFaire_ = false;
  }
  return parametres_.get();
}

void TSerializable::SetParametres(TListeParametresPublies* liste) {
  parametres_.reset(liste);
  classeListe_ = nullptr;
  listeAFaire_ = false;
}

TListeParametresPublies* TSerializable::CreerListeParametres() const {
  return new TListeParametresPublies(ClassType());
}

Boolean TSerializable::ConfierAuRamasseMiettes() {
  const Boolean ajoute = TSingletonRamasseMiettes::Ajouter(this);
  confie_ = true;
  return ajoute;
}

Boolean TSerializable::RetirerDuRamasseMiettes() {
  const Boolean retire = TSingletonRamasseMiettes::Retirer(this);
  confie_ = false;
  return retire;
}

Boolean TSerializable::EstConfie() { return TSingletonRamasseMiettes::IndiceDe(this) >= 0; }

TCustomParametre* TSerializable::ParametreBrut(Integer indice) const {
  TListeParametresPublies* liste = Parametres();
  return liste ? liste->Parametre(indice) : nullptr;
}

void TSerializable::ErreurParametre(Integer indice, TClass attendue) const {
  throw EInvalidCast(Format(LoadResString(SSerializableParametreAbsent), {ClassName(), attendue->Name, indice}));
}

Cardinal TSerializable::GetCardinal(Integer indice) const { return ParametreA<TParametreCardinal>(indice).GetValeur(); }
void TSerializable::SetCardinal(Integer indice, Cardinal valeur) {
  ParametreA<TParametreCardinal>(indice).SetValeur(valeur);
}
Integer TSerializable::GetInteger(Integer indice) const { return ParametreA<TParametreInteger>(indice).GetValeur(); }
void TSerializable::SetInteger(Integer indice, Integer valeur) {
  ParametreA<TParametreInteger>(indice).SetValeur(valeur);
}
Boolean TSerializable::GetBooleen(Integer indice) const { return ParametreA<TParametreBooleen>(indice).GetValeur(); }
void TSerializable::SetBooleen(Integer indice, Boolean valeur) {
  ParametreA<TParametreBooleen>(indice).SetValeur(valeur);
}
std::string TSerializable::GetString(Integer indice) const {
  return ParametreA<TParametreString>(indice).GetValeur();
}
void TSerializable::SetString(Integer indice, const std::string& valeur) {
  ParametreA<TParametreString>(indice).SetValeur(valeur);
}
TDateTime TSerializable::GetDateTime(Integer indice) const {
  return ParametreA<TParametreTDateTime>(indice).GetValeur();
}
void TSerializable::SetDateTime(Integer indice, TDateTime valeur) {
  ParametreA<TParametreTDateTime>(indice).SetValeur(valeur);
}

void TSerializable::Sauver(IFormatter* formateur, TFormatSerialisationClass mode) {
  TCustomSerializable::Sauver(formateur, mode);
  formateur->EcrireBooleen(ConfieSauvegarde());
  formateur->EcrireObjet(Parametres(), mode);
}

void TSerializable::Charger(IFormatter* formateur, TFormatSerialisationClass mode) {
  TCustomSerializable::Charger(formateur, mode);
  formateur->LireBooleen(confie_);
  if (confie_) ConfierAuRamasseMiettes();
  std::unique_ptr<TObject> objet(formateur->LireObjet(mode));
  if (objet && !objet->Is<TListeParametresPublies>())
    throw EInvalidCast(Format(LoadResString(SSerializableListeAttendue), {objet->ClassName()}));
  SetParametres(static_cast<TListeParametresPublies*>(objet.release()));
}

std::string TSerializable::TracerElements(Boolean detaille, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  std::string texte;
  if (TListeParametresPublies* liste = Parametres())
    for (Integer i = 0; i < liste->NombreElements(); ++i)
      texte += TCustomTracable::TracerObjet(liste->GetElementDuNieme(i), detaille, traceur);
  return texte;
}

std::string TSerializable::Tracer(Boolean detaille, TCustomTraceur* traceur) {
  if (!GetTraceActive()) return {};
  return TracerBlocClasse(ClassName(), *this, detaille, traceur);
}

std::string TSerializable::TexteTrace() { return GetTraceActive() ? Tracer(false, nullptr) : std::string(); }

namespace {

TCustomParametre* ParametreDePropriete(TObject* instance, const TInfoPropriete& propriete) {
  TListeParametresPublies* liste =
      instance && instance->Is<TSerializable>() ? static_cast<TSerializable*>(instance)->Parametres() : nullptr;
  if (liste)
    for (Integer i = 0; i < liste->NombreElements(); ++i)
      if (const TProprietePubliee* p = liste->Propriete(i); p && p->Libelle() == propriete.Nom)
        if (TCustomParametre* parametre = liste->Parametre(i)) return parametre;
  throw EProprietePubliee(Format(LoadResString(SSerializableProprieteInaccessible),
                                 {propriete.Nom, instance ? instance->ClassName() : std::string("nil")}));
}

}  // namespace

void LireValeurPropriete(TObject* instance, const TInfoPropriete& propriete, TCustomParametre& valeur) {
  if (propriete.Lire) {
    propriete.Lire(instance, valeur);
    return;
  }
  const std::string nom = valeur.Nom();
  valeur.Assigner(*ParametreDePropriete(instance, propriete));
  valeur.SetNom(nom);
}

void EcrireValeurPropriete(TObject* instance, const TInfoPropriete& propriete, const TCustomParametre& valeur) {
  if (propriete.Ecrire) {
    propriete.Ecrire(instance, valeur);
    return;
  }
  TCustomParametre* parametre = ParametreDePropriete(instance, propriete);
  const std::string nom = parametre->Nom();
  parametre->Assigner(valeur);
  parametre->SetNom(nom);
}
