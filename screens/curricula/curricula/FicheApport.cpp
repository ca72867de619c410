/*
 * Shows one amount in a small modal dialog, lets it be edited in place and gives it to a whole
 * selection. AfficherFicheApport sets the mode, has FormShow work out the starting value and
 * texts, then runs the dialog. Entries pass through PrendreValeur into Valeur, which nothing
 * outside the dialog receives until BtnValiderClick. That method picks the target from the current
 * tab: the selected teachers, or the selected rows of the curriculum or module frame.
 * CommandeAffecterUnApport is the menu's way in and turns its tag into a mode.
 */
#include "screens/curricula/curricula/FicheApport.h"

#include <algorithm>

#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupStatuts.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "display/Composition.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/curricula/ControlesCursus.h"
#include "screens/curricula/apprentices/FicheSuiviHebdomadaireCFA.h"
#include "screens/curricula/curricula/FicheAffichageCursus.h"
#include "screens/curricula/curricula/FicheAffichageModule.h"
#include "ui/controls/SaisieDuree.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/curricula/ModesApport.h"
#include "viewmodel/lists/SupTriListes.h"

namespace {

// Shared by the control table and AfficherTextes, so the value's box and the width worked out for
// the dialog change together.
constexpr Integer LargeurValeur = 80;
constexpr Integer Marge = 12;
constexpr Integer LargeurBouton = 90;
// The close button of the title band and its margins.
constexpr Integer LargeurBoutonsTitre = 40;

// The label and the value a click edits in place; the buttons, placed with
// the dialog's width once the label is written (AfficherTextes).
const TDescriptionControle kControles[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheApport, PanelPrincipal)), .Option = 3, .Aligne = alClient},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheApport, PanelApportService)), .Parent = "PanelPrincipal", .Y = 8,
     .L = 320, .H = 40, .Option = 3},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheApport, LabelAffecter)), .Parent = "PanelApportService",
     .X = Marge, .Y = 11, .L = 200, .H = 18},
    {.Genre = kPanneauValeur, .Nom = SansNom(Q_MEMBRE(TFicheApport, PanelApport)), .Parent = "PanelApportService",
     .X = 220, .Y = 5, .L = LargeurValeur, .H = 30},
    {.Genre = kBoutonPose, .Nom = SansNom(Q_MEMBRE(TFicheApport, BtnAnnuler)), .Parent = "PanelPrincipal",
     .Legende = Q_CLE_TRADUCTION("SupConstAnnuler")},
    {.Genre = kBoutonPose, .Nom = SansNom(Q_MEMBRE(TFicheApport, BtnValider)), .Parent = "PanelPrincipal",
     .Legende = Q_CLE_TRADUCTION("SupConstValider")},
};

// Without base parameters the answer is false, and the dialog then behaves as it does without
// apprentice-centre management.
bool GestionCFA() { return ParametresBase() && ParametresBase()->CFA(); }

// The default status's amounts and the base's defaults.
TDefautsApport DefautsApport() {
  TDefautsApport d;
  d.ApportBase = ParametresEtablissement.ApportProfesseurParDefaut;
  d.MoisTravailBase = ParametresEtablissement.NombreMoisProfesseurParDefaut;
  const Cardinal statut = StatutParDefaut();
  TFicheStatut s{};
  // The status amounts are filled only when a default status exists and its record can be copied;
  // otherwise they keep the initial values of TDefautsApport, while the two base amounts are set
  // in either case.
  if (statut != 0 && Statuts() && XiCopierFiche(Statuts(), statut, &s)) {
    d.ApportStatut = s.Quotite;
    d.QuotiteHebdoStatut = s.QuotiteHebdo;
    d.T1Statut = s.T1;
    d.T3Statut = s.T3;
  }
  return d;
}

}  // namespace

TFicheApport::TFicheApport(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetAide(false);
  SetConfiguration(false);
  SetFermer(true);
  SetCaption(TraduireCle("EcrApporTitre"));
  SetClientWidth(320);
  SetClientHeight(96);
  controles_.Construire(kControles);
  PanelApport->OnClick = [this](TObject*) { PanelApportClick(); };
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;
  BtnValider->SetDefault(true);
  // The button has no ModalResult of its own: the value is given to the selection first, and the
  // dialog is told to close afterwards.
  BtnValider->OnClick = [this](TObject*) {
    BtnValiderClick();
    SetModalResult(mrOk);
  };
  OnClose = [this](TObject*, TCloseAction&) { FormClose(); };
}

// Mode must be set before this call, since the starting value, the label and the way the value is
// written all follow from it.
void TFicheApport::FormShow() {
  Valeur = ValeurInitialeApport(Mode, GestionCFA(), DefautsApport());
  AfficherTextes();
}

void TFicheApport::AfficherTextes() {
  const bool cfa = GestionCFA();
  SetCaption(TraduireCle("SupConstAffecter"));
  std::string libelle = TraduireCle(CleLibelleApport(Mode, cfa, ParametresEtablissement.ApportProfesseurAnnuel));
  if (LibelleApportAvecDeuxPoints(Mode, cfa)) libelle += " :";
  LabelAffecter->SetCaption(libelle);
  // Valeur has no unit of its own: 10 is written "10" in the months mode and as a duration of ten
  // minutes in the others.
  PanelApport->SetCaption(SaisieDuModeApport(Mode) == SaisieApport::NombreMois ? IntToStr(Valeur)
                                                                              : TCustomTime::MinutesEnTexte(Valeur));
  // The label's width, in its own font, decides the dialog's: the value
  // right of the label, 15 pixels after it; never narrower than the two
  // buttons, nor than the title band's caption in the skin's font with
  // the band's close button.
  TCanvas* c = Canvas();
  // TextWidth measures with the canvas's font, so the font of the text to measure is assigned
  // first, here for the label and further down for the title.
  c->Font()->Assign(*LabelAffecter->Font());
  const Integer texte = c->TextWidth(libelle);
  LabelAffecter->SetWidth(texte + 4);
  PanelApport->SetLeft(LabelAffecter->Left() + LabelAffecter->Width() + 4);
  // For a text of 200 pixels the label is 204 wide, the value starts at 12 + 204 + 4 = 220, and
  // the width is 220 + 80 + 15 = 315 plus the left offsets of the two panels. The floor for the
  // buttons is 2 * 90 + 3 * 12 = 216.
  Integer largeur = PanelApportService->Left() + PanelPrincipal->Left() + PanelApport->Left() + LargeurValeur + 15;
  largeur = std::max<Integer>(largeur, 2 * LargeurBouton + 3 * Marge);
  if (TQSCustomPanelTitre* bandeau = Titre(); bandeau && bandeau->Libelle()) {
    c->Font()->Assign(*bandeau->Libelle()->Font());
    largeur = std::max<Integer>(largeur, bandeau->Libelle()->Left() + c->TextWidth(GetText()) + LargeurBoutonsTitre);
  }
  SetClientWidth(largeur);
  PanelApportService->SetWidth(largeur);
  // The buttons at the bottom right, validation against the right margin,
  // cancellation a margin before it.
  const Integer droite = ClientWidth() - Marge, haut = ClientHeight() - 34;
  // In a client area 320 wide, validation runs from 218 to 308 and cancellation from 116 to 206,
  // which leaves 12 pixels between them.
  BtnValider->SetBounds(droite - LargeurBouton, haut, LargeurBouton, 26);
  BtnAnnuler->SetBounds(droite - Marge - 2 * LargeurBouton, haut, LargeurBouton, 26);
}

bool TFicheApport::PrendreValeur(Integer valeur) {
  if (SaisieDuModeApport(Mode) == SaisieApport::NombreMois && !NombreMoisTravailAccepte(valeur)) {
    AfficherMessage(0, TraduireCle("EcrApporNBMoisFourchette"), "", MB_Ok);
    return false;
  }
  Valeur = valeur;
  AfficherTextes();
  // Focus goes to validation after an accepted entry, so the keyboard can confirm at once.
  if (BtnValider->CanFocus()) BtnValider->SetFocus();
  return true;
}

void TFicheApport::PanelApportClick() {
  const TRect zone = TQSbsSkinPanelEdit::ZoneSaisie(0, PanelApport->ClientRect());
  // The cancel button must not close the dialog while the entry runs:
  // Escape ends the entry only.
  BtnAnnuler->Cancel = false;
  if (SaisieDuModeApport(Mode) == SaisieApport::NombreMois) {
    std::string texte = IntToStr(Valeur);
    TypeToucheDeValidation touche;
    const bool saisi = SaisieNumeriqueEnPlace(PanelApport, edtInteger, zone, "99", false, true, true,
                                              ValiderSurTabulationOuRetour, touche, texte, false);
    BtnAnnuler->Cancel = true;
    // A text that is not a number becomes 0, which PrendreValeur refuses like any number of months
    // outside its range.
    if (saisi) PrendreValeur(StrToIntDef(Trim(texte), 0));
    return;
  }
  Integer minutes = Valeur;
  // The entry works on a local copy, so an abandoned one leaves Valeur as it was.
  const bool saisi = SaisieDureeEnPlace(PanelApport, zone, true, false, 0, 0, DureeApportMaximale, minutes);
  BtnAnnuler->Cancel = true;
  if (saisi) PrendreValeur(minutes);
}

void TFicheApport::BtnValiderClick() {
  const std::string onglet = ServicesHotesAffichage.CleOngletCourant();
  if (onglet == "PROFESSEURS") {
    // Modes above the monthly one do not name a teacher's amount, so nothing is written for them
    // in this tab.
    if (Mode > ModeApportMensuel) return;
    AffecterApportProfesseurs(Mode, Valeur, InfosListes[TypeListeProfesseurs].Selection, GestionCFA());
    TrierListeProfesseurs(0);
    return;
  }
  if (onglet != "MODULESCURSUS") return;
  // The current list tells which of the two frames is meant; if that frame does not exist, no row
  // is changed, but the display is still refreshed.
  if (TypeListeCourante == TypeListeModules) {
    if (TFicheAffichageModule* f = FicheAffichageModuleCourante()) f->DefinirDureeLignesSelectionnees(Valeur);
  } else if (TFicheAffichageCursus* f = FicheAffichageCursus()) {
    f->ModifierDureeApportsSelection(Valeur);
  }
  RafraichirAffichageCourant(false, true, false, 1);
}

void TFicheApport::FormClose() {
  if (ServicesHotesAffichage.CleOngletCourant() != "PROFESSEURS") return;
  IAffichageListe* liste = InfosListes[TypeListeCourante % NombreTypesListe].Liste;
  // The modulo keeps the index inside InfosListes, and the default list is passed over as if there
  // were none.
  if (liste && liste != ListeParDefaut()) liste->Actualiser(true);
}

Integer AfficherFicheApport(Byte mode) {
  TFicheApport* f = nullptr;
  CreerFicheSkinee(f, 1);
  if (!f) return mrCancel;
  // The reference is tested before both calls to Free, so a form already destroyed while it was
  // shown is not freed a second time.
  TComponentRef ref = f->Ref();
  Integer resultat = mrCancel;
  try {
    f->Mode = mode;
    f->FormShow();
    resultat = f->ShowModal();
  } catch (...) {
    if (ref) f->Free();
    throw;
  }
  if (ref) f->Free();
  return resultat;
}

Byte ModeApportDeCommande(Integer tag, bool gestionCFA, bool apportAnnuel) {
  // Without apprentice-centre management the tag plays no part: tag 6 gives the annual or the
  // weekly mode like any other tag.
  if (!gestionCFA) return apportAnnuel ? ModeApportAnnuel : ModeApportHebdomadaire;
  switch (tag) {
    case 1: return ModeApportHebdomadaire;
    case 2: return ModeApportT1;
    case 3: return ModeApportT3;
    case 4: return ModeApportT1MaxSemaine;
    case 5: return ModeApportT1MaxCycle;
    case 6: return ModeApportMoisTravail;
    case 7: return ModeApportMensuel;
    default: return ModeApportAnnuel;
  }
}

void CommandeAffecterUnApport(Integer tag) {
  // Tested before the tab, so the weekly follow-up takes the command whatever the tag and no
  // dialog is opened from here.
  if (SuiviHebdomadaireActif()) {
    FicheSuivi()->AffecterApportSemainesSelectionnees();
    return;
  }
  if (ServicesHotesAffichage.CleOngletCourant() != "PROFESSEURS") return;
  // The modal result is not needed, because BtnValiderClick has already applied the value when the
  // dialog closes.
  AfficherFicheApport(ModeApportDeCommande(tag, GestionCFA(), ParametresEtablissement.ApportProfesseurAnnuel));
}
