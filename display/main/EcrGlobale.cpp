/*
 * Ties together the open base's session, the application's file component and the base's timers. A
 * session change arrives as an event through a small subscriber and is copied to the file
 * component, whose own load and name events go on to the callbacks set from outside. Loading a
 * base subscribes again, because its session may be a new one. Each long timer is driven in slices
 * by a platform timer, and the closing timer rearms itself when it expires. The choosers write
 * their result only once the dialog is accepted.
 */
#include "display/main/EcrGlobale.h"

#include "application/ApplicationZV.h"
#include "application/Fichier.h"
#include "application/SauvegardeAutomatique.h"
#include "application/SupFichiers.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "framework/ObjetAbonnant.h"
#include "netlib/NetBase.h"
#include "netlib/NetHooks.h"
#include "netlib/Session.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "ui/controls/VclDlgs.h"
#include "ui/skin/dialogs/QSbsColorCtrls.h"

// Not set by the constructor; the destructor clears it only when it still designates the module
// being destroyed.
TFicheGlobales* FicheGlobales = nullptr;

namespace {

// The module's subscriber: every event goes to SurEvenement.
class TAbonneGlobales : public TObjetAbonne {
  Q_CLASS(TAbonneGlobales, TObjetAbonne)
 public:
  explicit TAbonneGlobales(TFicheGlobales* fiche = nullptr) : fiche_(fiche) {}
  bool RecevoirEvenement(TObjetAbonnant* emetteur, TypeEventId evenement, TObject* parametre) override {
    return fiche_ ? fiche_->SurEvenement(emetteur, evenement, parametre) : true;
  }

 private:
  TFicheGlobales* fiche_;
};

// One timer, stopped, of 400 ms and tag 1 as the module's timers are made.
TTimer* NouvelleMinuterie(TComponent* proprietaire) {
  auto* t = new TTimer(proprietaire);
  t->SetEnabled(false);
  t->SetInterval(400);
  t->Tag = 1;
  return t;
}

// Drives a long timer through a platform timer.
void Raccorder(TMinuterieLongue& longue, TTimer* timer) {
  // The platform timer's handler keeps a reference to `longue`, and `longue` a pointer to the
  // timer, so both must exist as long as either can fire. The module's destructor therefore begins
  // by stopping the long timers.
  longue.ArmerTranche = [timer](Cardinal ms) {
    timer->SetInterval(ms);
    timer->SetEnabled(true);
  };
  longue.ArreterTranche = [timer] { timer->SetEnabled(false); };
  longue.Occupe = [] { return TraitementOuCalculEnCours(); };
  timer->SetOnTimer([&longue](TObject*) { longue.TrancheEcoulee(); });
}

}  // namespace

TFicheGlobales::TFicheGlobales(TComponent* owner) : TComponent(owner) {
  Maintenant = [] { return Now(); };
  LeTimer = new TTimer(this);
  LeTimer->SetEnabled(false);
  TimerSauvegarde = NouvelleMinuterie(this);
  TimerClotureAuto = NouvelleMinuterie(this);
  TimerJournal = NouvelleMinuterie(this);
  // One shot: the first tick stops the timer, which then waits to be enabled again.
  TimerJournal->SetOnTimer([this](TObject*) { TimerJournal->SetEnabled(false); });
  Raccorder(sauvegarde_, TimerSauvegarde);
  Raccorder(cloture_, TimerClotureAuto);
  sauvegarde_.Echue = [] { SauvegardeAutomatiqueEchue(); };
  // On expiry the same method locks the weeks now elapsed and arms the next closing, so a single
  // first call keeps the cycle going.
  cloture_.Echue = [this] { ArmerClotureAutomatique(); };
  ColorDialog = new TQSbsSkinColorDialog(this);
  ColorDialog->Color = clBlack;
  TFichier& f = ::FichierOWK();
  f.OnCharge = [this](TObject* s) {
    // The base just loaded may have been made after this module: its
    // session's changes are followed from now on, and the file takes the
    // state the opening left.
    if (::FichierOWK().Charge() && BaseExiste(NumeroNetBaseCourante)) {
      SAbonnerSession();
      ::FichierOWK().SetModifie(Session()->Modifiee());
    }
    if (SurChargeFichier) SurChargeFichier(s);
  };
  f.OnModifie = f.OnNomFichier = [this](TObject* s) {
    if (SurNomFichier) SurNomFichier(s);
  };
  // Made before the subscription below, which hands its pointer to the session's publisher.
  abonne_ = std::make_unique<TAbonneGlobales>(this);
  if (BaseExiste(NumeroNetBaseCourante)) SAbonnerSession();
}

TFicheGlobales::~TFicheGlobales() {
  sauvegarde_.Arreter();
  cloture_.Arreter();
  TFichier& f = ::FichierOWK();
  // The file component belongs to the application and these handlers capture `this`; left in
  // place, they would be called on a destroyed module.
  f.OnCharge = nullptr;
  f.OnModifie = nullptr;
  f.OnNomFichier = nullptr;
  if (BaseExiste(NumeroNetBaseCourante)) NetBaseNumero(NumeroNetBaseCourante)->Session()->Publieur()->Desabonner(abonne_.get());
  if (FicheGlobales == this) FicheGlobales = nullptr;
}

TFichier& TFicheGlobales::FichierOWK() const { return ::FichierOWK(); }

// Null without an open base: callers either test the answer or have checked BaseExiste first.
TNetSessionDeTravail* TFicheGlobales::Session() const {
  return BaseExiste(NumeroNetBaseCourante) ? NetBaseNumero(NumeroNetBaseCourante)->Session() : nullptr;
}

void TFicheGlobales::SAbonnerSession() {
  if (TNetSessionDeTravail* s = Session()) s->Publieur()->Abonner(abonne_.get(), {EvtSessionModifiee});
}

void TFicheGlobales::SignalerModification() {
  if (TNetSessionDeTravail* s = Session()) s->MarquerModifiee();
}

void TFicheGlobales::SignalerEnregistrement() {
  if (TNetSessionDeTravail* s = Session()) s->MarquerNonModifiee();
  ParametresUtilisateur()->MarquerModifie(false);
}

bool TFicheGlobales::BaseModifiee() const {
  if (!FichierOWK().Charge()) return false;
  TNetSessionDeTravail* s = Session();
  // The session alone is not enough: preferences and base parameters carry their own flags, and a
  // change to them counts even when the session is null or unmodified.
  return (s && s->Modifiee()) || ParametresUtilisateur()->EstModifie() || ParametresBase()->EstModifie();
}

bool TFicheGlobales::SurEvenement(TObjetAbonnant*, Integer evenement, TObject* parametre) {
  if (evenement != EvtSessionModifiee) return true;
  auto* session = dynamic_cast<TNetSessionDeTravail*>(parametre);
  if (!session) return true;
  const bool modifiee = session->Modifiee();
  if (!modifiee) {
    // A session back to unmodified takes the two other flags down with it; otherwise BaseModifiee
    // would go on answering true.
    ParametresBase()->MarquerModifie(false);
    ParametresUtilisateur()->MarquerModifie(false);
  }
  FichierOWK().SetModifie(modifiee);
  return true;
}

bool TFicheGlobales::ChoisirRepertoire(std::string& dossier, const std::string& titre, const std::string& texteBouton,
                                       TComponent* proprietaire) {
  std::unique_ptr<TChoixRepertoireDialog> d(new TChoixRepertoireDialog(proprietaire));
  d->InitialDir = dossier;
  d->SetFullPath(dossier);
  if (!titre.empty()) d->Title = titre;
  if (!texteBouton.empty()) d->LabelToButtonAction = texteBouton;
  if (!d->Execute()) return false;
  dossier = d->FullPath();
  return true;
}

bool TFicheGlobales::ChoisirFichier(std::string& nom, const std::string& filtre, const std::string& extension,
                                    const std::string& dossier, const std::string& titre, const std::string& texteOk,
                                    TOpenOptions options, bool enregistrer, TComponent* proprietaire) {
  std::unique_ptr<TOpenDialog> d;
  if (enregistrer)
    d.reset(new TCustomizeSaveDialog(proprietaire, nullptr, nullptr));
  else
    d.reset(new TOpenDialog(proprietaire));
  d->DefaultExt = extension;
  d->Filter = filtre;
  // Empty arguments leave the dialog's own defaults in place, whereas the extension, the filter
  // and the options are set in every case.
  if (!dossier.empty()) d->InitialDir = dossier;
  if (!titre.empty()) d->Title = titre;
  if (!nom.empty()) d->FileName = nom;
  if (!texteOk.empty()) d->OkButtonCaption = texteOk;
  d->Options = options;
  if (!d->Execute()) return false;
  nom = d->FileName;
  return true;
}

bool TFicheGlobales::ChoisirCouleur(TColor& couleur) {
  // The dialog is shared between callers, so the starting colour is set at each call; a cancel
  // leaves `couleur` as it was.
  ColorDialog->Color = couleur;
  if (!ColorDialog->Executer(InterfaceApplication.DonneesSkin(1))) return false;
  couleur = ColorDialog->Color;
  return true;
}

void TFicheGlobales::ArmerClotureAutomatique() {
  cloture_.Arreter();
  // One reading of the clock serves both the locking and the delay. With two readings around
  // midnight on a Sunday, the weeks locked and the Monday aimed at could disagree.
  const TDateTime maintenant = Maintenant();
  // Every week before the current one is locked, as the settings' own
  // closing does.
  ParametresBase()->CloturerSemainesEcoulees(maintenant);
  cloture_.Armer(DelaiClotureMs(maintenant, ParametresBase()->PremiereDate()));
}

void TFicheGlobales::ArreterClotureAutomatique() { cloture_.Arreter(); }
