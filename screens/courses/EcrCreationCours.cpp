/*
 * Builds the modal dialog that creates courses, and holds the function that turns its choices into
 * stored courses. The entry point resets the shared creation card, fills it from the main window's
 * current selection, then builds the form over it. The controls edit either that card or the
 * form's own choices, and the create button gathers these into one structure and saves the card
 * once per copy. File-level variables tell the hooks whether the dialog is up and keep the last
 * weighting for the next opening. The card must be prepared before the form is built, because the
 * constructor reads it.
 */
#include "screens/courses/EcrCreationCours.h"

#include <algorithm>

#include "containers/TableIndices.h"
#include "data/courses/CommandesCours.h"
#include "data/courses/FicheCours.h"
#include "data/courses/SupCours.h"
#include "data/courses/SupEditeFiche.h"
#include "data/courses/SupTypologieCours.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/CalendriersChoix.h"
#include "data/resources/ParametresTraitement.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/Sites.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupSite.h"
#include "database/RecordStore.h"
#include "display/Composition.h"
#include "viewmodel/lists/DonneesGrilleDisponibilites.h"
#include "viewmodel/lists/EditionListes.h"
#include "viewmodel/lists/TypesCours.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "platform/qt/Bitmaps.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/GenresControlesCours.h"
#include "viewmodel/courses/SupDialoguesCours.h"
#include "viewmodel/courses/SupGroupesCours.h"
#include "screens/courses/SupSelectionCours.h"
#include "screens/courses/EcrFicheCours.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/dialogs/CalendriersDomaine.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesParametres.h"
#include "viewmodel/settings/Ponderations.h"
#include "viewmodel/courses/SupSelection.h"
#include "viewmodel/lists/TriCours.h"

namespace {

// The week rows and both buttons are placed from this width: the rows take 1000 - 20 = 980 pixels,
// and the create button ends at 1000 - 125 + 110 = 985.
constexpr Integer Largeur = 1000;
// The top of the controls under the week rows.
constexpr Integer Haut = 150;

// Whether the creation dialog is open (the card of no course is then computed).
bool CreationOuverte = false;
// Set from just before ShowModal until just after it, so it is still null while the card is filled
// and the form is built, although CreationOuverte is already true. The hooks test it before asking
// for the site or the headcount.
TFicheCreation* Ouverte = nullptr;
// The weighting chosen at the last creation (the typology, duration and
// site are kept with the data layer's creation values).
Cardinal PonderationRetenue = 0;

// The weeks a new course may use. Without loaded parameters the domain is empty.
TypeDomaineHebdomadaire SemainesModifiablesCreation() {
  return ParametresTraitement() ? ParametresTraitement()->DomaineModifiable(true) : TypeDomaineHebdomadaire();
}

// False as long as the sites are not loaded, so the callers need no null test of their own.
bool SitesEnUsage() { return SitesInstance() && SitesInstance()->SitesUtilises(); }

// The width of a control's caption in its own font.
Integer LargeurTexte(TControl* c) {
  // A one-pixel bitmap is enough: its canvas serves to measure with the control's font, and
  // nothing is drawn on it.
  TBitmap mesure;
  mesure.SetSize(1, 1);
  mesure.Canvas()->Font()->Assign(*c->Font());
  return mesure.Canvas()->TextWidth(c->Caption());
}

// The dialog's parts, each made in turn (the constructor's order): the
// copies; the characteristics; the placement properties; the protection;
// the memo, the resources' group, the time constraints' group with its
// grid and brushes; the week rows; the buttons.
const TDescriptionControle kExemplaires[] = {
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheCreation, LabelNombre)), .X = 15, .Y = 14, .L = 230, .H = 17,
     .Legende = "EcrCreatNombreExemplaires"},
    {.Genre = kComboSimple, .Nom = SansNom(Q_MEMBRE(TFicheCreation, ComboBoxExemplaire)), .X = 250, .Y = 10, .L = 60,
     .H = 22, .Option = csDropDownList},
};

// The group stands first and the other rows name it as their parent, with positions counted inside
// it. The three site controls are tied to TVueCreationCours, which lets ActiverSite change them
// through the view.
const TDescriptionControle kCaracteristiques[] = {
    {.Genre = kGroupeSimple, .Nom = SansNom(Q_MEMBRE(TFicheCreation, GBCaracteristique)), .X = 10, .Y = Haut, .L = 330,
     .H = 220, .Legende = "SupConstCaracteristiques"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheCreation, LabelDuree)), .Parent = "GBCaracteristique", .X = 10,
     .Y = 24, .L = 110, .H = 17, .Legende = "SupConstDurée_:4"},
    {.Genre = kComboSimple, .Nom = SansNom(Q_MEMBRE(TFicheCreation, ComboBoxDuree)), .Parent = "GBCaracteristique",
     .X = 125, .Y = 20, .L = 100, .H = 22, .Option = csDropDownList},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheCreation, LabelTypologie)), .Parent = "GBCaracteristique",
     .X = 10, .Y = 52, .L = 110, .H = 17, .Legende = "EcrCreatTypologie"},
    {.Genre = kComboSimple, .Nom = SansNom(Q_MEMBRE(TFicheCreation, ComboBoxType)), .Parent = "GBCaracteristique",
     .X = 125, .Y = 48, .L = 160, .H = 22, .Option = csDropDownList},
    {.Genre = kBoutonSimple, .Nom = SansNom(Q_MEMBRE(TFicheCreation, BtnAccesType)), .Parent = "GBCaracteristique",
     .X = 290, .Y = 48, .L = 28, .H = 22, .Texte = "..."},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheCreation, LabelPonderation)), .Parent = "GBCaracteristique",
     .X = 10, .Y = 80, .L = 110, .H = 17, .Legende = "SupConstPondération_:4"},
    {.Genre = kComboSimple, .Nom = SansNom(Q_MEMBRE(TFicheCreation, ComboBoxPonderation)),
     .Parent = "GBCaracteristique", .X = 125, .Y = 76, .L = 160, .H = 22, .Option = csOwnerDrawFixed},
    {.Genre = kBoutonSimple, .Nom = SansNom(Q_MEMBRE(TFicheCreation, BtnAccesPonderation)),
     .Parent = "GBCaracteristique", .X = 290, .Y = 76, .L = 28, .H = 22, .Texte = "..."},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheCreation, LabelEffectif)), .Parent = "GBCaracteristique",
     .X = 10, .Y = 108, .L = 110, .H = 17, .Legende = "EcrCreatEffectif"},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheCreation, PanelEffectif)), .Parent = "GBCaracteristique",
     .X = 125, .Y = 105, .L = 60, .H = 20, .Texte = "-"},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheCreation, LabelEffectifCalcule)), .Parent = "GBCaracteristique",
     .X = 10, .Y = 136, .L = 110, .H = 17, .Legende = "SupColonEffCalculeLong", .Texte = " :"},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheCreation, PanelEffectifCalcule)), .Parent = "GBCaracteristique",
     .X = 125, .Y = 133, .L = 60, .H = 20, .Texte = "-"},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueCreationCours, TFicheCreation, LabelSite)),
     .Parent = "GBCaracteristique", .X = 10, .Y = 164, .L = 110, .H = 17, .Legende = "EcrCreatSite"},
    {.Genre = kComboSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueCreationCours, TFicheCreation, ComboBoxSite)),
     .Parent = "GBCaracteristique", .X = 125, .Y = 160, .L = 160, .H = 22, .Option = csOwnerDrawFixed},
    {.Genre = kBoutonSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueCreationCours, TFicheCreation, BtnAccesSite)),
     .Parent = "GBCaracteristique", .X = 290, .Y = 160, .L = 28, .H = 22, .Texte = "..."},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheCreation, CheckBoxNonPlacable)), .Parent = "GBCaracteristique",
     .X = 10, .Y = 192, .L = 150, .H = 17, .Legende = "SupConstNon_plaçable3"},
};

// Shared by the group and its help button: the button starts at 330 - 24 = 306 and is 18 wide,
// which leaves 6 pixels before the group's edge.
constexpr Integer LargeurPlacement = 330;
// The mobile sessions box exists twice, once under each radio button, and boites_ keeps a separate
// value for each of the two.
const TDescriptionControle kPlacement[] = {
    {.Genre = kGroupeSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueCreationCours, TFicheCreation, GBPlacement)), .X = 10,
     .Y = Haut + 226, .L = LargeurPlacement, .H = 92, .Legende = "SupConstPropriétés_de_placement5"},
    {.Genre = kRadioSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueCreationCours, TFicheCreation, BtnPlaceFixe)),
     .Parent = "GBPlacement", .X = 10, .Y = 20, .L = 150, .H = 17, .Legende = "SupConstPlace_fixe2"},
    {.Genre = kRadioSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueCreationCours, TFicheCreation, BtnPlaceVariable)),
     .Parent = "GBPlacement", .X = 170, .Y = 20, .L = 130, .H = 17, .Legende = "SupConstPlace_variable2"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueCreationCours, TFicheCreation, CheckBoxMobilesFixe)),
     .Parent = "GBPlacement", .X = 25, .Y = 42, .L = 150, .H = 17, .Legende = "SupConstSéances_mobiles3"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueCreationCours, TFicheCreation, CheckBoxMobilesVariable)),
     .Parent = "GBPlacement", .X = 175, .Y = 42, .L = 150, .H = 17, .Legende = "SupConstSéances_mobiles3"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueCreationCours, TFicheCreation, CheckBoxCumulables)),
     .Parent = "GBPlacement", .X = 175, .Y = 64, .L = 150, .H = 17, .Legende = "SupConstSéances_cumulables3"},
    // The help page of the placement properties, at the group's right.
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheCreation, BtnAideProprietesPlacement)),
     .Parent = "GBPlacement", .X = LargeurPlacement - 24, .Y = 18, .L = 18, .H = 18},
};

// The access button follows the personalised choice once sized to its
// caption (CreerProtection).
const TDescriptionControle kProtection[] = {
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheCreation, CheckBoxProtection)), .X = 15, .Y = Haut + 326, .L = 150,
     .H = 17, .Legende = "SupConstCours_protégé4"},
    {.Genre = kGroupeSimple, .Nom = SansNom(Q_MEMBRE(TFicheCreation, PanelAccesLimite)), .X = 10, .Y = Haut + 346,
     .L = 330, .H = 50},
    {.Genre = kRadioSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueCreationCours, TFicheCreation, RBUtilisateurGroupe)),
     .Parent = "PanelAccesLimite", .X = 10, .Y = 8, .L = 300, .H = 17, .Legende = "EcrCreatUtilisateurGroupe"},
    {.Genre = kRadioSimple, .Nom = SansNom(Q_LIE_MEMBRE(TVueCreationCours, TFicheCreation, RBPersonnalise)),
     .Parent = "PanelAccesLimite", .X = 10, .Y = 28, .L = 100, .H = 17, .Legende = "EcrCreatPersonnalise"},
};

// The member LabelMemo is the group box that frames the memo, and so the memo's parent, not a
// plain label.
const TDescriptionControle kLignesMemo[] = {
    {.Genre = kGroupeSimple, .Nom = SansNom(Q_MEMBRE(TFicheCreation, LabelMemo)), .X = 350, .Y = Haut + 226, .L = 400,
     .H = 170, .Legende = "EcrCreatMemo"},
    {.Genre = kMemoSimple, .Nom = SansNom(Q_MEMBRE(TFicheCreation, MemoTexte)), .Parent = "LabelMemo", .X = 8, .Y = 18,
     .L = 384, .H = 144},
};

const TDescriptionControle kRessources[] = {
    {.Genre = kGroupeSimple, .Nom = SansNom(Q_MEMBRE(TFicheCreation, GBRessources)), .X = 760, .Y = Haut, .L = 230,
     .H = 396, .Legende = "SupConstMatièreEtRessources"},
};

const TDescriptionControle kContraintes[] = {
    {.Genre = kGroupeSimple, .Nom = SansNom(Q_MEMBRE(TFicheCreation, GBIndisponibilites)), .X = 350, .Y = Haut,
     .L = 400, .H = 220, .Legende = "EcrCreatContraintesHoraires"},
};

const TDescriptionControle kLignesSemaines[] = {
    {.Genre = kObjetDomaine, .Nom = SansNom(Q_MEMBRE(TFicheCreation, DomaineCreation)), .X = 10, .Y = 40,
     .L = Largeur - 20, .H = 100},
};

const TDescriptionControle kBoutons[] = {
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheCreation, BtnAnnuler)), .X = Largeur - 250, .Y = Haut + 406,
     .L = 110, .H = 26, .Legende = "SupConstAnnuler"},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheCreation, BtnCreer)), .X = Largeur - 125, .Y = Haut + 406,
     .L = 110, .H = 26, .Legende = "EcrCreatCreer"},
};

// The record at a position (from 0) of a list read from a table's index.
Cardinal ChoixALaPosition(const std::vector<Cardinal>& numeros, Integer index) {
  // Returns 0, the value used here for "no record", when the index is outside the list. A combo
  // without a choice gives -1 and so reads as 0.
  return index >= 0 && index < Integer(numeros.size()) ? numeros[std::size_t(index)] : 0;
}

// The reverse of ChoixALaPosition: -1 when the record is 0 or not in the list, which as an
// ItemIndex means no choice. With {7, 12, 30}, record 12 gives 1 and record 5 gives -1.
Integer PositionDe(const std::vector<Cardinal>& numeros, Cardinal numero) {
  const auto it = std::find(numeros.begin(), numeros.end(), numero);
  return numero != 0 && it != numeros.end() ? Integer(it - numeros.begin()) : -1;
}

// Lists a table's record numbers in the order of the given index. A combo filled from the result
// has the same positions as the vector, so an ItemIndex leads straight back to its record.
std::vector<Cardinal> FichesDansLOrdre(void* table, Integer index) {
  std::vector<Cardinal> numeros;
  if (!table) return numeros;
  const Cardinal nombre = XiNombreFiches(table);
  // Table positions count from 1 while the vector counts from 0. A position that yields no record
  // is skipped and leaves no gap.
  for (Cardinal position = 1; position <= nombre; ++position)
    if (const Cardinal n = XiFicheALaPosition(table, position, index)) numeros.push_back(n);
  return numeros;
}

}  // namespace

// The order of the steps matters. CreerPlacement already calls Synchroniser, which leaves out the
// week rows and the creation check while BtnCreer is null; the calls after the buttons are built
// make up for that. The creation card must exist, as it is dereferenced at once.
TFicheCreation::TFicheCreation(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poOwnerFormCenter);
  SetClientWidth(Largeur);
  SetCaption(TraduireCle("EcrCreatTitreFenetre"));
  DonneesFicheCours& k = *DonneesFicheCoursCreation();
  controles_.Construire(kExemplaires);
  // Line n - 1 carries the number n, so the count is read back as ItemIndex + 1. The upper bound
  // of 10 matches the clamp in CreerCoursDeFicheCreation.
  for (Integer n = 1; n <= 10; ++n) ComboBoxExemplaire->Items()->Add(std::to_string(n));
  ComboBoxExemplaire->SetItemIndex(0);
  CreerCaracteristiques();
  CreerPlacement();
  CreerProtection();

  // The memo.
  controles_.Construire(kLignesMemo);
  MemoTexte->SetScrollBars(ssVertical);
  MemoTexte->Lines()->Clear();

  // The subject and resources.
  controles_.Construire(kRessources);
  CreerListes();

  // The course's own unavailabilities and wishes.
  controles_.Construire(kContraintes);
  CreerGrille();
  CreerLignesSemaines();

  controles_.Construire(kBoutons);
  // Cancelling needs no handler: the modal result closes the dialog. The create button has none,
  // because BtnCreerClick must save the courses before it ends the dialog itself.
  BtnAnnuler->ModalResult = mrCancel;
  BtnAnnuler->Cancel = true;
  BtnCreer->OnClick = [this](TObject*) { BtnCreerClick(); };
  // 150 + 442 = 592: the buttons end at 150 + 406 + 26 = 582, which leaves a margin of 10.
  SetClientHeight(Haut + 442);
  MettreAJourDomaineCreation(k.ModeSeances != 0);
  InitialiserChoix();
  AfficherEffectifCalcule();
  VerifierCreationPossible();
}

// The characteristics: duration, typology, weighting, headcounts, site and
// the not-placeable box.
void TFicheCreation::CreerCaracteristiques() {
  controles_.Construire(kCaracteristiques);
  for (TPanel* p : {PanelEffectif, PanelEffectifCalcule}) p->SetBevelOuter(bvLowered);
  PanelEffectif->SetColor(clWindow);
  PanelEffectif->OnClick = [this](TObject*) { PanelEffectifClick(); };
  PanelEffectifCalcule->SetEnabled(false);
  // At least one duration is offered, even when the day has no places, so that the combo is never
  // empty.
  const Integer places = std::max<Integer>(1, NombrePlacesParJour());
  for (Integer n = 1; n <= places; ++n) ComboBoxDuree->Items()->Add(TexteHeure(2 * n));
  const Integer duree = Integer(ValeursCreationCours().Duree);
  ComboBoxDuree->SetItemIndex(duree >= 1 && duree <= places ? duree - 1 : 0);
  ComboBoxPonderation->OnDrawItem = [this](TWinControl*, Integer index, TRect rect, TOwnerDrawState) {
    DessinerPonderation(index, rect);
  };
  ComboBoxSite->OnDrawItem = [this](TWinControl*, Integer index, TRect rect, TOwnerDrawState) {
    DessinerSite(index, rect);
  };
  // A settings screen changes the tables: the combos filled again keep the
  // choices read before it.
  auto parametres = [this](const char* groupe, const char* onglet) {
    // The choices are stored before the settings screen opens. RemplirListesChoix then takes the
    // chosen record numbers from the old vectors before it rebuilds them.
    LireChoix();
    ServicesDialoguesParametres.AfficherParametres(groupe, onglet, 0);
    RemplirListesChoix();
  };
  BtnAccesType->OnClick = [parametres](TObject*) { parametres("AUT", "TYPE"); };
  BtnAccesPonderation->OnClick = [parametres](TObject*) { parametres("AUT", "POND"); };
  BtnAccesSite->OnClick = [parametres](TObject*) { parametres("OPT", "SITE"); };
  // The rooms' site markers follow the course's site.
  ComboBoxSite->OnChange = [this](TObject*) {
    // The handler may be called when there are no resource lists to repaint, hence the test.
    if (MultiListesCreation) ListeDeRubrique(RF_Salles)->Invalidate();
  };

}

// The placement properties, their help button and the boxes' rules.
void TFicheCreation::CreerPlacement() {
  controles_.Construire(kPlacement);
  BtnAideProprietesPlacement->ChargerImage("MonsieurFiche");
  BtnAideProprietesPlacement->SetHint(TitreAide(AideProprietesPlacement));
  BtnAideProprietesPlacement->SetShowHint(true);
  BtnAideProprietesPlacement->OnClick = [](TObject*) { AfficherAide(AideProprietesPlacement); };
  BtnPlaceFixe->SetChecked(true);
  // The rules start from the card's number of sessions, so the card must have been through
  // PreparerFicheCreation.
  boites_.MemoireSeances = DonneesFicheCoursCreation()->NombreSeances;
  Synchroniser();

  // The boxes notify every change, from code too: only a change the rules
  // have not made yet runs them.
  BtnPlaceFixe->OnClick = [this](TObject*) {
    // Synchroniser sets the ticks itself and so can call this handler back. By then boites_
    // already holds the new state, the test fails, and the rule is not applied a second time.
    if (!boites_.PlaceFixe) boites_.ChoisirPlaceFixe(*DonneesFicheCoursCreation());
    Synchroniser();
  };
  BtnPlaceVariable->OnClick = [this](TObject*) {
    if (boites_.PlaceFixe) boites_.ChoisirPlaceVariable(*DonneesFicheCoursCreation());
    Synchroniser();
  };
  CheckBoxMobilesFixe->OnClick = [this](TObject*) {
    // The tick is compared with the state, not taken as a click. If the user ticks the box, true
    // differs from false and the rule runs; when Synchroniser then sets the same tick, both are
    // true and nothing more is changed.
    if (CheckBoxMobilesFixe->Checked() != boites_.MobilesFixe)
      boites_.CocherMobilesFixe(CheckBoxMobilesFixe->Checked(), *DonneesFicheCoursCreation());
    Synchroniser();
  };
  CheckBoxMobilesVariable->OnClick = [this](TObject*) {
    if (CheckBoxMobilesVariable->Checked() != boites_.MobilesVariable)
      boites_.CocherMobilesVariable(CheckBoxMobilesVariable->Checked(), *DonneesFicheCoursCreation());
    Synchroniser();
  };
  CheckBoxCumulables->OnClick = [this](TObject*) {
    if (CheckBoxCumulables->Checked() != boites_.Cumulables)
      boites_.CocherCumulables(CheckBoxCumulables->Checked(), *DonneesFicheCoursCreation());
    Synchroniser();
  };
  CheckBoxNonPlacable->OnClick = [this](TObject*) {
    if (CheckBoxNonPlacable->Checked() != boites_.NonPlacable) {
      DonneesFicheCours& f = *DonneesFicheCoursCreation();
      boites_.CocherNonPlacable(CheckBoxNonPlacable->Checked(), f);
      // The card takes the state as the rule left it, not the raw tick, so the card and boites_
      // agree.
      f.Etats[CE_NonPlacable] = boites_.NonPlacable ? 1 : 0;
    }
    Synchroniser();
  };
}

// The protection: the access controls only while the course is protected.
void TFicheCreation::CreerProtection() {
  controles_.Construire(kProtection);
  // 22 pixels are added to the measured caption to leave room for the box itself.
  CheckBoxProtection->SetWidth(LargeurTexte(CheckBoxProtection) + 22);
  RBPersonnalise->SetWidth(LargeurTexte(RBPersonnalise) + 22);
  // This table is local because the button's position depends on a width known only after
  // RBPersonnalise has been sized. For a caption of 78 pixels the radio button is 100 wide, and
  // the button starts at 10 + 100 + 2 = 112.
  const TDescriptionControle acces[] = {
      {.Genre = kBouton, .Nom = SansNom(Q_LIE_MEMBRE(TVueCreationCours, TFicheCreation, BtnAccesLimite)),
       .Parent = "PanelAccesLimite", .X = RBPersonnalise->Left() + RBPersonnalise->Width() + 2, .Y = 26, .L = 120,
       .H = 20, .Legende = "EcrCreatBtnPersonnalise"}};
  controles_.Construire(acces);
  RBUtilisateurGroupe->SetChecked(true);
  CheckBoxProtection->OnClick = [this](TObject*) { ProtectionClick(); };
  RBUtilisateurGroupe->OnClick = [this](TObject*) { ProtectionClick(); };
  // Choosing the personalised rights opens their editor at once; the button next to it opens the
  // same editor again later.
  RBPersonnalise->OnClick = [this](TObject*) {
    ProtectionClick();
    BtnAccesLimiteClick();
  };
  BtnAccesLimite->OnClick = [this](TObject*) { BtnAccesLimiteClick(); };
  // Gives the access controls and the card's flag their first state, whether or not setting the
  // tick above has notified anything.
  ProtectionClick();
}

// The week rows, on the user's calendar.
void TFicheCreation::CreerLignesSemaines() {
  controles_.Construire(kLignesSemaines);
  if (ParametresBase()) DomaineCreation->SetPremierJour(ParametresBase()->PremiereDate());
  DomaineCreation->SetSur1Chiffre(true);
  DomaineCreation->SetNombreCalendriers(NombreCalendriers());
  NommerCalendriersDomaine(DomaineCreation);
  if (DomaineCreation->NombreCalendriers() > 0) {
    // A user calendar that is not found, with a negative position, falls back to the first one.
    DomaineCreation->SetItemIndexCalendriers(std::max<Integer>(0, PositionCalendrierUtilisateur()));
    // Applied by hand, since SurChangeCalendrier is connected only further down and cannot react
    // to the selection just made.
    AppliquerCalendrierAuDomaine(DomaineCreation, DomaineCreation->ItemIndexCalendriers());
  }
  DomaineCreation->SurChangeCalendrier = [this](TObject*, Integer position) {
    AppliquerCalendrierAuDomaine(DomaineCreation, position);
  };
  DomaineCreation->SurPreModificationDomaine = [this](TObject*, Integer ligne) {
    DomaineCreationSurPreModificationDomaine(ligne);
  };
  DomaineCreation->SurPostModificationDomaine = [this](TObject*, Integer ligne) {
    DomaineCreationSurModificationDomaine(ligne);
  };
}

// Brings the screen in line with boites_, the one source for the placement choices: the state goes
// into vue_, then from vue_ to the tied controls. Every placement handler ends here, even when its
// rule did not run, so that a tick the rules refused is put back.
void TFicheCreation::Synchroniser() {
  // Plain radio buttons: their ticks are not the view's.
  BtnPlaceFixe->SetChecked(boites_.PlaceFixe);
  BtnPlaceVariable->SetChecked(!boites_.PlaceFixe);
  AfficherPlacementCreation(boites_, vue_);
  controles_.Appliquer(vue_);
  ActiverGrille();
  // BtnCreer is the last control built, so this test tells a finished dialog from one under
  // construction. The first call, from CreerPlacement, comes before the week rows exist and must
  // not touch them.
  if (BtnCreer) {
    // The rows follow the mobility.
    MettreAJourDomaineCreation(DonneesFicheCoursCreation()->ModeSeances != 0);
    AfficherEffectifCalcule();
    VerifierCreationPossible();
  }
}

// The tick goes to the card, where CreerCoursDeFicheCreation reads it before applying rights, and
// the view then decides the state of the access controls.
void TFicheCreation::ProtectionClick() {
  const bool protege = CheckBoxProtection->Checked();
  DonneesFicheCoursCreation()->CoursProteges = protege ? 1 : 0;
  AfficherProtectionCreation(protege, RBPersonnalise->Checked(), vue_);
  controles_.Appliquer(vue_);
}

// The hook edits droits_ in place. On an unprotected course nothing opens, even when the call
// comes from the radio button.
void TFicheCreation::BtnAccesLimiteClick() {
  if (CheckBoxProtection->Checked()) ModifierDroitsCreationCoursHook(droits_);
}

// The rights to put on the new courses, or null for an unprotected course. The pointer leads to
// the form's own member, so it must not be used once the form is freed.
const TDroitsCreationCours* TFicheCreation::DroitsChoisis() {
  if (!CheckBoxProtection->Checked()) return nullptr;
  // Personalised rights left empty are treated like the group choice. In both cases the lines are
  // rebuilt from the connected user, replacing what droits_ held.
  if (RBUtilisateurGroupe->Checked() || droits_.DroitsCreationCours.empty()) {
    // The creating user's profile and its users.
    droits_.ProprietaireCreationCours = CodeUtilisateurConnecte;
    droits_.DroitsCreationCours = LignesDroitsAcces();
    CocherToutLesUtilisateursDuGroupe(droits_.DroitsCreationCours, CodeUtilisateurConnecte, ChangementAucun,
                                      ResumeTousProteges, true);
  }
  return &droits_;
}

// Makes the first choice in each combo: the value of the last creation if its record still exists,
// otherwise a default. LireChoix stores those values.
void TFicheCreation::InitialiserChoix() {
  typologies_.clear();
  ponderations_.clear();
  const Cardinal typologie = ValeursCreationCours().Typologie;
  Cardinal parDefaut = 0;
  if (TableTypologies()) {
    // ChercherTypologieCours moves the table's current record to the one found, so Courant must be
    // read straight after it, within the guard's scope.
    TGardePosition garde(UniteTypologies);
    if (ChercherTypologieCours()) parDefaut = UniteTypologies.Courant();
  }
  if (TableTypologies()) typologies_ = FichesDansLOrdre(TableTypologies(), IndexTypologies::Nom);
  if (Ponderations()) ponderations_ = FichesDansLOrdre(Ponderations(), IndexPonderations::Valeur);
  Cardinal normale = 0;
  // The default weighting is the one whose value equals PonderationUnite. If several do, the last
  // in the order of the index is kept; if none does, normale stays 0 and no line is selected.
  for (Cardinal p : ponderations_)
    if (ValeurPonderation(p) == PonderationUnite) normale = p;
  // The combos have no choice yet, so this call only fills them and restores nothing. The
  // selections must therefore come after it.
  RemplirListesChoix();
  ComboBoxType->SetItemIndex(PositionDe(typologies_, typologie) >= 0 ? PositionDe(typologies_, typologie)
                                                                      : PositionDe(typologies_, parDefaut));
  ComboBoxPonderation->SetItemIndex(PositionDe(ponderations_, PonderationRetenue) >= 0
                                        ? PositionDe(ponderations_, PonderationRetenue)
                                        : PositionDe(ponderations_, normale));
  const Integer site = PositionDe(sites_, ValeursCreationCours().Site);
  ComboBoxSite->SetItemIndex(site >= 0 ? site + 1 : (ComboBoxSite->Items()->Count() > 0 ? 0 : -1));
}

// Stores the choices for the next creation: typology and site with the creation values, the
// weighting in this file's variable. The duration is stored separately by BtnCreerClick.
void TFicheCreation::LireChoix() {
  ValeursCreationCours().Typologie = TypologieChoisie();
  PonderationRetenue = PonderationChoisie();
  MemoriserSite();
}

void TFicheCreation::RemplirListesChoix() {
  const Cardinal typologie = TypologieChoisie(), ponderation = PonderationChoisie(), site = SiteChoisi();
  // Tells a refill from the first fill, where InitialiserChoix makes the selection itself.
  const bool lu = ComboBoxType->ItemIndex() >= 0;
  typologies_ = TableTypologies() ? FichesDansLOrdre(TableTypologies(), IndexTypologies::Nom) : std::vector<Cardinal>{};
  ponderations_ = Ponderations() ? FichesDansLOrdre(Ponderations(), IndexPonderations::Valeur) : std::vector<Cardinal>{};
  sites_.clear();
  if (SitesInstance())
    for (Integer r = 0; r < SitesInstance()->NombreSites(); ++r) sites_.push_back(SitesInstance()->SiteDeRang(r));
  ComboBoxType->Items()->Clear();
  for (Cardinal t : typologies_) ComboBoxType->Items()->Add(NomType(t, false));
  ComboBoxPonderation->Items()->Clear();
  for (Cardinal p : ponderations_) ComboBoxPonderation->Items()->Add(FormaterPonderationNumero(p, 6, false));
  ComboBoxSite->Items()->Clear();
  ComboBoxSite->Items()->Add(TraduireCle("SupConstAucun1"));
  for (Cardinal n : sites_) ComboBoxSite->Items()->Add(NomDeSite(n));
  if (lu) {
    // A typology or weighting that has since been deleted leaves its combo without a choice. A
    // deleted site gives -1 + 1 = 0 and so falls back to the "no site" line.
    ComboBoxType->SetItemIndex(PositionDe(typologies_, typologie));
    ComboBoxPonderation->SetItemIndex(PositionDe(ponderations_, ponderation));
    ComboBoxSite->SetItemIndex(PositionDe(sites_, site) + 1);
  }
  ActiverSite();
}

Cardinal TFicheCreation::TypologieChoisie() const { return ChoixALaPosition(typologies_, ComboBoxType->ItemIndex()); }
Cardinal TFicheCreation::PonderationChoisie() const {
  return ChoixALaPosition(ponderations_, ComboBoxPonderation->ItemIndex());
}
// Returns 0 both for the "no site" line, whose index becomes -1, and when the sites are not in
// use, whatever the combo shows.
Cardinal TFicheCreation::SiteChoisi() const {
  return SitesEnUsage() ? ChoixALaPosition(sites_, ComboBoxSite->ItemIndex() - 1) : 0;
}
void TFicheCreation::MemoriserSite() const { ValeursCreationCours().Site = SiteChoisi(); }

void TFicheCreation::ActiverSite() {
  AfficherSiteCreation(SitesEnUsage(), vue_);
  controles_.Appliquer(vue_);
}

// Draws a weighting in two aligned columns: the fractions line up on their slash, the decimal
// values on their separator.
void TFicheCreation::DessinerPonderation(Integer index, const TRect& rect) {
  TCanvas* c = ComboBoxPonderation->Canvas();
  c->FillRect(rect);
  const Cardinal p = ChoixALaPosition(ponderations_, index);
  if (p == 0) return;
  const Integer haut = rect.Top + (rect.Bottom - rect.Top - c->TextHeight("0")) / 2;
  // The fraction's slash where the slash of "n/36000" would stand.
  const std::string fraction = FormaterPonderationNumero(p, 6, false);
  const std::size_t barre = fraction.find('/');
  // The text starts to the left of this column by the width of what precedes the slash. If
  // "/36000" is 36 wide, the column is at 49: a numerator 6 wide starts at 43, one 12 wide at 37,
  // and both slashes meet at 49.
  const Integer colonneBarre = rect.Left + 85 - c->TextWidth("/36000");
  // A text without a slash is measured whole, as find then returns npos, and so ends at the
  // column.
  const std::string avant = fraction.substr(0, barre);
  c->TextOut(colonneBarre - c->TextWidth(avant), haut, fraction);
  // The decimal value on its comma, room kept for ",000" and the suffix.
  const std::string decimal = FormaterPonderationNumero(p, 10, false);
  const std::size_t virgule = decimal.find_first_of(",.");
  // The larger of two columns: one that stays clear of the fraction, one set against the right
  // edge. In a rectangle 160 wide, with "00" 12 wide and ",000 " 27 wide, they are 90 and 125, so
  // 125 is used. In a narrow one the first wins and the two texts do not overlap.
  const Integer colonneVirgule = std::max(rect.Left + 78 + c->TextWidth("00"), rect.Right - c->TextWidth(",000 ") - 8);
  c->TextOut(colonneVirgule - c->TextWidth(decimal.substr(0, virgule)), haut, decimal);
}

void TFicheCreation::DessinerSite(Integer index, const TRect& rect) {
  TCanvas* c = ComboBoxSite->Canvas();
  c->FillRect(rect);
  // The background is already painted at this point, so a draw without a valid line leaves an
  // empty field.
  if (index < 0 || index >= ComboBoxSite->Items()->Count()) return;
  Integer x = rect.Left + 3;
  if (const Cardinal site = ChoixALaPosition(sites_, index - 1)) {
    // The brush colour is put back after the mark, because the same canvas brush paints the
    // background in the next FillRect.
    const TColor brosse = c->Brush()->Color();
    c->Brush()->SetColor(CouleurDeSite(site));
    c->FillRect(TRect{x, rect.Top + 2, x + 12, rect.Bottom - 2});
    c->Brush()->SetColor(brosse);
    x += 16;
  }
  const std::string texte = ComboBoxSite->Items()->Strings(index);
  c->TextOut(x, rect.Top + (rect.Bottom - rect.Top - c->TextHeight(texte)) / 2, texte);
}

// The one place that changes effectif_, so the caption and the value used at creation stay the
// same. A negative number is stored as 0, which stands for no headcount entered.
void TFicheCreation::SetEffectifSaisi(Integer effectif) {
  effectif_ = std::max<Integer>(0, effectif);
  PanelEffectif->SetCaption(TexteEffectifSaisi(effectif_));
}

void TFicheCreation::PanelEffectifClick() {
  // A headcount of 0 opens the entry empty, so the user does not have to erase a zero first.
  std::string texte = effectif_ == 0 ? std::string() : std::to_string(effectif_);
  TypeToucheDeValidation touche;
  // Escape ends the entry only, not the dialog.
  BtnAnnuler->Cancel = false;
  const bool saisi = SaisieNumeriqueEnPlace(PanelEffectif, edtInteger, PanelEffectif->ClientRect(), "####", false, true,
                                            false, ValiderSurTabulationOuRetour, touche, texte, false);
  BtnAnnuler->Cancel = true;
  // An abandoned entry leaves the previous headcount and its caption untouched.
  if (saisi) SetEffectifSaisi(LireEffectifCreation(texte));
}

void TFicheCreation::AfficherEffectifCalcule() {
  const Integer n = CalculerEffectifCreation(*DonneesFicheCoursCreation());
  PanelEffectifCalcule->SetCaption(n == 0 ? "-" : std::to_string(n));
}

void TFicheCreation::VerifierCreationPossible() {
  // The leading :: is needed: without it the name would resolve to this method, which takes no
  // argument, and not to the function that examines the card.
  const TVerificationCreation v = ::VerifierCreationPossible(*DonneesFicheCoursCreation());
  if (v.Alerte)
    AfficherMessageHook(8, TraduireCle("EcrCreatAlerte1") + "\n" + TraduireCle("EcrCreatAlerte2"),
                        TraduireCle("EcrCreatAlerteTitre"), MB_Ok);
  BtnCreer->SetEnabled(v.CreerActif);
  // The course's row is coloured only while the mobile rows are displayed: red under an alert, and
  // back to black as soon as a later check finds none.
  if (mobileAffiche_)
    if (TQSSkinCustomDomaine* d = DomaineCreation->Domaine(LigneCours()))
      d->FontValeur()->SetColor(v.Alerte ? clRed : clBlack);
}

// Stores the choices for the next opening, creates the courses, then ends the dialog. The modal
// result comes last, so crees_ is already filled when ShowModal returns.
void TFicheCreation::BtnCreerClick() {
  ValeursCreationCours().Duree = Cardinal(ComboBoxDuree->ItemIndex() + 1);
  LireChoix();
  // Disabled before the work starts, so that a second click cannot create the same courses again.
  BtnCreer->SetEnabled(false);
  TChoixCreation choix;
  choix.Exemplaires = ComboBoxExemplaire->ItemIndex() + 1;
  choix.Duree = ComboBoxDuree->ItemIndex() + 1;
  choix.Typologie = TypologieChoisie();
  choix.Ponderation = PonderationChoisie();
  choix.Site = SiteChoisi();
  choix.Memo = MemoTexte->Text();
  choix.Effectif = effectif_;
  choix.Droits = DroitsChoisis();
  crees_ = CreerCoursDeFicheCreation(choix);
  SetModalResult(mrOk);
}

// Resets the creation card and refuses, with a message, when no week allows a creation. It must
// run before the card is filled with resources and before the form is built. The explicit values
// follow InitialiserFicheCours, so they are the ones that stay.
bool PreparerFicheCreation() {
  const TypeDomaineHebdomadaire modifiables = SemainesModifiablesCreation();
  if (!OuvertureCreationPossible(modifiables, TypeDomaineHebdomadaire())) {
    AfficherMessageHook(8, TraduireCle("EcrCreatActivezAuMoinsUneSemaine"),
                        TraduireCle("EcrCreatCreationDeCoursImpossible"), MB_Ok);
    return false;
  }
  DonneesFicheCours& k = *DonneesFicheCoursCreation();
  InitialiserFicheCours(modifiables, k);
  k.SemainesCours = k.SemainesPotentielles = modifiables;
  // One session per modifiable week: 30 modifiable weeks give 30 sessions. The dialog later takes
  // this number as MemoireSeances.
  k.NombreSeances = TMethodesDomaine::NombreSemaines(modifiables);
  k.PlaceVariable = 0;
  k.ModeSeances = 0;
  k.CoursProteges = 0;
  return true;
}

// Saves the creation card once per copy, gives each copy the choices that the card does not carry,
// and returns the numbers of the courses made. The list is empty without a card, in consultation
// mode, or when the user has no right to create courses.
std::vector<Cardinal> CreerCoursDeFicheCreation(const TChoixCreation& choix) {
  std::vector<Cardinal> crees;
  DonneesFicheCours* k = DonneesFicheCoursCreation();
  if (!k || ModeTravail == ModeConsultation || !DroitCreerCours()) return crees;
  k->Duree = choix.Duree;
  k->Effectif = std::max<Integer>(0, choix.Effectif);
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(1, 52);
  // The year without its locked weeks: if weeks 1 to 10 are locked, 11 to 52 remain. Only the site
  // is limited to these weeks; typology, weighting and memo are set over the whole year.
  const TypeDomaineHebdomadaire ouvertes =
      ParametresBase() ? annee - ParametresBase()->DomaineVerrouillage() : annee;
  // Trimmed before it is cut, so that leading spaces do not use up the 255 characters. A memo made
  // of blanks becomes empty and is not written.
  const std::string texte = Trim(choix.Memo).substr(0, 255);
  // Courses outside the working weeks would not be seen: the working weeks
  // take the potential weeks in.
  if (TParametresUtilisateur* u = ParametresUtilisateur()) {
    const TypeDomaineHebdomadaire travail = u->Valeurs().DomaineTravail;
    // The working weeks grow only if they share no week with the course. Working weeks 1 to 10 and
    // potential weeks 20 to 30 become 1 to 10 plus 20 to 30, with a message; potential weeks 8 to
    // 30 change nothing, as 8 to 10 are already visible.
    if (!k->SemainesPotentielles.EstVide() && (k->SemainesPotentielles * travail).EstVide()) {
      ChangerPeriodeTravail(travail + k->SemainesPotentielles);
      AfficherMessageHook(8, TraduireCle("EcrConstAugmentationDuFiltreAvecSemainesCoursCree"),
                          TraduireCle("EcrCreatTitreFenetre"), MB_Ok);
    }
  }
  TypeTableIndices selection{};
  // The number of copies is held between 1 and 10, so 0 still makes one course and 15 makes ten. A
  // copy that cannot be saved is skipped and the next one is still tried.
  for (Integer n = 0; n < std::clamp<Integer>(choix.Exemplaires, 1, 10); ++n) {
    if (!EnregistrerFicheCours(*k, false)) continue;
    // The new course is the current one right after it is saved. Its number is kept here because
    // the steps below may move the current record, which is why LireCours comes before each
    // change.
    const Cardinal cours = CoursCourant();
    // Its group links agree with its classes, its sort keys are made.
    if (LireCours(cours)) VerifierDomainesCoursGroupes(true);
    if (LireCours(cours)) {
      RetrierListesCours();
      ModifierCoursCourant();
    }
    // Each copy is the current course while it takes its choices.
    if (choix.Typologie != 0 && LireCours(cours)) ModifierTypologieCours(choix.Typologie, annee);
    if (choix.Ponderation != 0 && LireCours(cours)) ModifierPonderationCours(choix.Ponderation, annee);
    if (choix.Site != 0 && LireCours(cours)) ModifierSiteCours(choix.Site, ouvertes);
    if (!texte.empty() && LireCours(cours)) ModifierMemoCours(texte, annee);
    // Needs both the rights and the card's protection flag: rights passed with an unprotected card
    // are ignored.
    if (choix.Droits && k->CoursProteges) AppliquerDroitsCreationCours(cours, *choix.Droits, CodeUtilisateurConnecte);
    crees.push_back(cours);
    // A course outside the displayed period is created and returned, but not selected. The
    // returned list can thus be longer than the selection.
    if (CopieCours(cours).DansPeriode) TableIndAjouterTrie(selection, cours);
  }
  if (!crees.empty()) SelectionnerCours(selection, true);
  // The index table is released whether or not a course was made; SelectionnerCours must have used
  // it before this point.
  TableIndLiberer(selection);
  if (!crees.empty()) RafraichirAffichageCourant(true, true, true, 0);
  SignalerModificationDonnees();
  return crees;
}

// A short form for callers that have no dialog. Typology, weighting, headcount and rights keep the
// defaults of TChoixCreation, and the creation card must already hold the course.
std::vector<Cardinal> CreerCoursDeFicheCreation(Integer exemplaires, Integer duree, Cardinal site,
                                                const std::string& memo) {
  TChoixCreation choix;
  choix.Exemplaires = exemplaires;
  choix.Duree = duree;
  choix.Site = site;
  choix.Memo = memo;
  return CreerCoursDeFicheCreation(choix);
}

// Puts the selected elements of a list on the creation card and returns the entry the dialog
// should select, or null if nothing was added. What is accepted depends on the list: a single
// subject or group, several teachers, classes or rooms, and for students the classes of the first
// one.
EntreeFicheCours* PreRemplirFicheCreation(Byte typeListe, const std::vector<Cardinal>& selection) {
  DonneesFicheCours* k = DonneesFicheCoursCreation();
  if (!k || selection.empty()) return nullptr;
  // A copy, so that each resource is added over the same weeks even if the additions change the
  // card.
  const TypeDomaineHebdomadaire semaines = k->SemainesCours;
  auto ajouter = [&](Cardinal ressource, Byte rubrique) {
    return AjouterRessourceFicheCours(ressource, 0, 0, *k, false, false, semaines, semaines, rubrique);
  };
  EntreeFicheCours* choisie = nullptr;
  switch (typeListe) {
    case TypeListeMatieres:
      // A course takes one subject here, so a selection of several adds none.
      if (selection.size() == 1) choisie = ajouter(selection.front(), RF_Matiere);
      break;
    case TypeListeProfesseurs:
    case TypeListeClasses:
    case TypeListeSalles:
      for (Cardinal r : selection) {
        if (RessourceInaccessibleNumero(r)) continue;
        EntreeFicheCours* e = ajouter(r, OrdreGenreFicheCours(GenreDeRessource(r)));
        // The first entry obtained is the one returned; resources skipped as inaccessible do not
        // count.
        if (!choisie) choisie = e;
      }
      // One teacher: his first subject, when he teaches one.
      if (typeListe == TypeListeProfesseurs && selection.size() == 1)
        for (Cardinal m : ServicesMatieresEnseignants.Matieres())
          if (ServicesMatieresEnseignants.RessourceAMatiere(selection.front(), m)) {
            // The subject's entry is not returned, so the teacher stays the one selected. The
            // break leaves the loop on the subjects, not the switch.
            ajouter(m, RF_Matiere);
            break;
          }
      break;
    case TypeListeEtudiants: {
      // The classes of the first student the user may reach.
      std::vector<Cardinal> classes;
      {
        // The walk moves the current resource record. The class numbers are gathered first and
        // added to the card after the guard's scope has ended, so adding them does not interfere
        // with the walk.
        TGardePosition garde(UniteRessources);
        PourChaqueClasseDeEleve(selection.front(), [&classes] {
          classes.push_back(XiNumeroCourant(Ressources()));
          return false;
        });
      }
      for (Cardinal c : classes) {
        if (RessourceInaccessibleNumero(c)) continue;
        EntreeFicheCours* e = ajouter(c, RF_Classes);
        if (!choisie) choisie = e;
      }
      break;
    }
    case TypeListeGroupes:
      if (selection.size() != 1) break;
      // An empty group is refused with a message, whereas a selection of several groups is passed
      // over in silence above.
      if (NombreMembresDuGroupe(selection.front()) > 0)
        choisie = ajouter(selection.front(), RF_Groupes);
      else
        AfficherMessageHook(8, TraduireCle("EcrCreatCreationImpossible"), TraduireCle("EcrCreatTitreFenetre"), MB_Ok);
      break;
    default: break;
  }
  // Done once, after all the additions, so that the card's headings agree with its entries.
  RecompterRubriquesFicheCours(*k);
  return choisie;
}

namespace {

// The selected elements of the list shown in the main window: the subjects'
// or students' records, or the resources of the resource lists.
std::vector<Cardinal> SelectionListeCourante() {
  if (TypeListeCourante == TypeListeMatieres || TypeListeCourante == TypeListeEtudiants) {
    TypeInfosListe& info = InfosListes[TypeListeCourante];
    // The selection is read again from the displayed list when there is one; otherwise the stored
    // one is used. The vector returned is a copy and stays valid if that selection changes.
    if (info.Liste) info.Liste->LireSelection(info.Selection);
    return std::vector<Cardinal>(info.Selection.Elements, info.Selection.Elements + info.Selection.NombreElements);
  }
  return RessourcesSelectionneesListe();
}

}  // namespace

// Runs the whole creation: ends a pending entry, prepares and fills the card, shows the dialog,
// then restores the shared state. The steps after ShowModal run whether the user created or
// cancelled.
void OuvrirCreationCours() {
  if (SaisieEnPlaceEnCours()) {
    InterrompreSaisieEnPlace(false);
    // An entry that is still open after the interruption stops the opening, so the dialog never
    // comes up over it.
    if (SaisieEnPlaceEnCours()) return;
  }
  if (!DonneesFicheCoursCreation()) return;
  CreationOuverte = true;
  if (PreparerFicheCreation()) {
    // The usage decides which card the shared lists and headcounts refer to. It is switched before
    // the card is filled and the form built, and the previous value is put back once the form is
    // gone.
    const Integer usage = UsageListesFiche();
    UsageListesFiche() = MEC_Creation;
    // The card is filled before the form exists, so the constructor finds the resources on it. The
    // entry itself can be selected only once the form is there.
    EntreeFicheCours* choisie = PreRemplirFicheCreation(TypeListeCourante, SelectionListeCourante());
    TFicheCreation* f = NewForm<TFicheCreation>(nullptr);
    if (choisie) f->SelectionnerEntree(choisie);
    f->AfficherEffectifCalcule();
    f->VerifierCreationPossible();
    Ouverte = f;
    // The course card leaves the screen while the dialog is up; shown, it
    // comes back with the selection the dialog leaves (the course made).
    const bool carte = FicheCoursVisible();
    MasquerFicheCours();
    f->ShowModal();
    // Cleared before the form is freed, so that the hooks cannot reach a destroyed dialog.
    Ouverte = nullptr;
    f->Free();
    UsageListesFiche() = usage;
    // Empties the card of this creation's resources, so that nothing is left over from it.
    InitialiserFicheCours(SemainesModifiablesCreation(), *DonneesFicheCoursCreation());
    // Shown again after the usage has been restored, and only if the card was visible before the
    // dialog.
    if (carte) ReafficherFicheCours();
  }
  // Reached also when PreparerFicheCreation refuses, so the flag does not stay set without a
  // dialog.
  CreationOuverte = false;
}

// Null outside the modal display, so callers must test it.
TFicheCreation* FicheCreationOuverte() { return Ouverte; }

// The headcount of each of the 52 weeks for the card in use. An extraction, a missing card, or a
// creation whose dialog is not up yet gives 52 zeros.
std::array<Integer, 52> EffectifsParSemaineFicheEnUsage() {
  switch (UsageListesFiche()) {
    case MEC_Creation: {
      const DonneesFicheCours* k = DonneesFicheCoursCreation();
      if (!k || !Ouverte) return {};
      return EffectifsParSemaineCreation(*k, Ouverte->EffectifSaisi(), 0);
    }
    case MEC_Extraction: return {};
    default: {
      const DonneesFicheCours* k = DonneesFicheCoursCourante();
      return k ? EffectifsParSemaineCoursFiche(*k, 0) : std::array<Integer, 52>{};
    }
  }
}

// Connects this dialog to the services that ask about it. The functions read the file's variables
// at each call, so they can be installed once, before any dialog is opened.
void InstallerCreationCours() {
  CreationCoursOuverteHook = [] { return CreationOuverte; };
  ServicesSelection.SiteChoisi = [] { return Integer(Ouverte ? Ouverte->SiteChoisi() : 0); };
  ServicesSelection.EffectifsParSemaineFiche = EffectifsParSemaineFicheEnUsage;
}
// Undoes InstallerCreationCours. The weekly headcount keeps a function that returns 52 zeros and
// can still be called, whereas SiteChoisi is emptied.
void DesinstallerCreationCours() {
  CreationCoursOuverteHook = THook<bool()>();
  ServicesSelection.SiteChoisi = nullptr;
  ServicesSelection.EffectifsParSemaineFiche = [] { return std::array<Integer, 52>{}; };
}
