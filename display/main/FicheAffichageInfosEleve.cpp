// The student information frames (see the header).
#include "display/main/FicheAffichageInfosEleve.h"

#include <algorithm>
#include <string>

#include "data/resources/SupEleve.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/lists/GenresAffichage.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/ComCtrls.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Graphics.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/QSbsSkinTabs.h"
#include "ui/skin/SaisiesZV.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SupAffEleve.h"
#include "viewmodel/main/VueInfosEleve.h"

namespace {

// Shows and edits the record of one student, the first of the students list's selection, on an
// identity page and a schooling page held by a tabbed container. The container keeps the frame of
// the active page only, and destroys and recreates frames as the tab changes. Each refresh rereads
// the selection into eleve_, applies a TVueInfosEleve to the controls and fills in the values with
// miseAJourEnCours_ raised, so that change handlers ignore what the code itself sets. An edit goes
// through a view model function, whose TIssueEleve result decides whether the lists are refreshed.
constexpr Integer HauteurLigne = 19;

// The identity page: a label and a field a line, the birth date, place and
// nationality and the sex after the national number, the town after the
// post code; each reference list's combo box with its edit button.
constexpr const char* kPanneauPage = "Panneau";
// The names Champ0 to Champ9 are a contract with Construire, which binds them by number, and with
// Champ, which gives the student field of each number. Champ3 stands beside the national number's
// label and Champ8 beside the telephone's, so inserting a field means renumbering here and in
// Champ together. The birth date has its own name because it is edited as a date and not as text.
const TDescriptionControle kIdentite[] = {
    {.Genre = kPanneauNu,
     .Nom = SansNom(TNomControle(kPanneauPage, LienVue<TVueInfosEleve, &TVueInfosEleve::PanelInfosEleveIdent>(),
                                 LienMembre<TFicheAffichageInfosEleveIdent,
                                            &TFicheAffichageInfosEleveIdent::PanelInfosEleveIdent>())),
     .L = 452,
     .H = 416},
    {.Genre = kLibelle, .Parent = kPanneauPage, .X = 8, .Y = 11, .L = 128, .H = 16, .Legende = "SupConstNom1",
     .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ0"), .Parent = kPanneauPage, .X = 140, .Y = 8, .L = 300},
    {.Genre = kLibelle, .Parent = kPanneauPage, .X = 8, .Y = 36, .L = 128, .H = 16,
     .Legende = "EcrAffInfosEleveScolaNomJF", .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ1"), .Parent = kPanneauPage, .X = 140, .Y = 33, .L = 300},
    {.Genre = kLibelle, .Parent = kPanneauPage, .X = 8, .Y = 61, .L = 128, .H = 16,
     .Legende = "EcrAffInfosEleveIdentPrenoms", .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ2"), .Parent = kPanneauPage, .X = 140, .Y = 58, .L = 300},
    {.Genre = kLibelle, .Parent = kPanneauPage, .X = 8, .Y = 86, .L = 128, .H = 16,
     .Legende = "EcrAffInfosEleveIdentDateNaiss", .Option = 4},
    {.Genre = kChampPanneau,
     .Nom = SansNom(Q_MEMBRE_NOMME(TFicheAffichageInfosEleveIdent, OWKPanelDateNaissance, "DateNaissance")),
     .Parent = kPanneauPage, .X = 140, .Y = 83, .L = 120},
    {.Genre = kLibelle, .Parent = kPanneauPage, .X = 8, .Y = 111, .L = 128, .H = 16,
     .Legende = "EcrAffInfosEleveIdentLieuNaiss", .Option = 4},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleveIdent, CBLieuNaissance)), .Parent = kPanneauPage,
     .X = 140, .Y = 108,
     .L = 270, .H = 21},
    {.Genre = kBoutonApresLegende, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleveIdent, BtnLieuNaissance)),
     .Parent = kPanneauPage, .X = 414,
     .Y = 108, .L = 24, .H = 21, .Texte = "..."},
    {.Genre = kLibelle, .Parent = kPanneauPage, .X = 8, .Y = 136, .L = 128, .H = 16,
     .Legende = "EcrAffInfosEleveIdentNationalite", .Option = 4},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleveIdent, CBNationalite)), .Parent = kPanneauPage,
     .X = 140, .Y = 133,
     .L = 270, .H = 21},
    {.Genre = kBoutonApresLegende, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleveIdent, BtnNationalite)),
     .Parent = kPanneauPage, .X = 414,
     .Y = 133, .L = 24, .H = 21, .Texte = "..."},
    {.Genre = kLibelle, .Parent = kPanneauPage, .X = 8, .Y = 161, .L = 128, .H = 16,
     .Legende = "EcrAffInfosEleveIdentNumNational", .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ3"), .Parent = kPanneauPage, .X = 140, .Y = 158, .L = 300},
    {.Genre = kGroupeSimple, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleveIdent, GroupBoxSexe)),
     .Parent = kPanneauPage, .X = 140, .Y = 183, .L = 300, .H = 44, .Legende = "EcrAffInfosEleveIdentSexe"},
    {.Genre = kRadioSimple, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleveIdent, RBMasculin)),
     .Parent = "GroupBoxSexe", .X = 10, .Y = 18, .L = 120, .H = 20, .Legende = "EcrAffInfosEleveIdentMasculin"},
    {.Genre = kRadioSimple, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleveIdent, RBFeminin)),
     .Parent = "GroupBoxSexe", .X = 140, .Y = 18, .L = 120, .H = 20, .Legende = "EcrAffInfosEleveIdentFeminin"},
    {.Genre = kLibelle, .Parent = kPanneauPage, .X = 8, .Y = 236, .L = 128, .H = 16,
     .Legende = "EcrAffInfosProfIdentEmail", .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ4"), .Parent = kPanneauPage, .X = 140, .Y = 233, .L = 300},
    {.Genre = kLibelle, .Parent = kPanneauPage, .X = 8, .Y = 261, .L = 128, .H = 16,
     .Legende = "EcrAffInfosEleveScolaAdresse", .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ5"), .Parent = kPanneauPage, .X = 140, .Y = 258, .L = 300},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ6"), .Parent = kPanneauPage, .X = 140, .Y = 283, .L = 300},
    {.Genre = kLibelle, .Parent = kPanneauPage, .X = 8, .Y = 311, .L = 128, .H = 16,
     .Legende = "EcrAffInfosEleveScolaCodePostal", .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ7"), .Parent = kPanneauPage, .X = 140, .Y = 308, .L = 300},
    {.Genre = kLibelle, .Parent = kPanneauPage, .X = 8, .Y = 336, .L = 128, .H = 16,
     .Legende = "EcrAffInfosEleveScolaVille", .Option = 4},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleveIdent, CBVille)), .Parent = kPanneauPage,
     .X = 140, .Y = 333,
     .L = 270, .H = 21},
    {.Genre = kBoutonApresLegende, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleveIdent, BtnVille)),
     .Parent = kPanneauPage, .X = 414,
     .Y = 333, .L = 24, .H = 21, .Texte = "..."},
    {.Genre = kLibelle, .Parent = kPanneauPage, .X = 8, .Y = 361, .L = 128, .H = 16,
     .Legende = "EcrAffInfosEleveScolaTelephone", .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ8"), .Parent = kPanneauPage, .X = 140, .Y = 358, .L = 300},
    {.Genre = kLibelle, .Parent = kPanneauPage, .X = 8, .Y = 386, .L = 128, .H = 16,
     .Legende = "EcrAffInfosEleveScolaTelephonePort", .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ9"), .Parent = kPanneauPage, .X = 140, .Y = 383, .L = 300}};

// The schooling page: the current year (repeating, classes, parts and
// options), the admission and the training.
const TDescriptionControle kScolarite[] = {
    {.Genre = kPanneauNu,
     .Nom = SansNom(TNomControle(kPanneauPage, LienVue<TVueInfosEleve, &TVueInfosEleve::PanelInfosEleveScola>(),
                                 LienMembre<TFicheAffichageInfosEleveScola,
                                            &TFicheAffichageInfosEleveScola::PanelInfosEleveScola>())),
     .L = 500, .H = 560},
    {.Genre = kGroupeSimple, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleveScola, GroupBoxAnneeEnCours)),
     .Parent = kPanneauPage, .X = 8, .Y = 8, .L = 484, .H = 300, .Legende = "EcrAffInfosEleveIdentAnneeEnCours"},
    {.Genre = kCaseApresLegende, .Nom = SansNom(Q_LIE_MEMBRE(TVueInfosEleve, TFicheAffichageInfosEleveScola, CBEleveRedoublant)),
     .Parent = "GroupBoxAnneeEnCours", .X = 10, .Y = 20, .L = 300, .H = 18,
     .Legende = "EcrAffInfosEleveIdentEleveRedoublant"},
    {.Genre = kLibelle, .Parent = "GroupBoxAnneeEnCours", .X = 10, .Y = 47, .L = 80, .H = 16,
     .Legende = "SupConstDiplomes2", .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueInfosEleve, TFicheAffichageInfosEleveScola, OWKPanelClasse)),
     .Parent = "GroupBoxAnneeEnCours", .X = 96, .Y = 44, .L = 376},
    {.Genre = kLibelle, .Parent = "GroupBoxAnneeEnCours", .X = 10, .Y = 73, .L = 200, .H = 16,
     .Legende = "SupConstParties", .Option = 4},
    {.Genre = kLibelle, .Parent = "GroupBoxAnneeEnCours", .X = 250, .Y = 73, .L = 200, .H = 16,
     .Legende = "SupConstOptions1", .Option = 4},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleveScola, ListeParties)),
     .Parent = "GroupBoxAnneeEnCours", .X = 10, .Y = 92, .L = 224, .H = 100},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleveScola, ListeOptions)),
     .Parent = "GroupBoxAnneeEnCours", .X = 250, .Y = 92, .L = 224, .H = 100},
    {.Genre = kGroupeSimple, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleveScola, GroupBoxAdmission)),
     .Parent = kPanneauPage, .X = 8, .Y = 320, .L = 484, .H = 56,
     .Legende = "EcrAffInfosEleveScolaEntreeDansLEtablissement"},
    {.Genre = kLibelle, .Parent = "GroupBoxAdmission", .X = 10, .Y = 25, .L = 150, .H = 16,
     .Legende = "EcrAffInfosEleveScolaModalitesDAdmission", .Option = 4},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleveScola, CBModaliteAdmission)),
     .Parent = "GroupBoxAdmission", .X = 170, .Y = 22, .L = 270, .H = 21},
    {.Genre = kBoutonApresLegende, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleveScola, BtnModaliteAdmission)),
     .Parent = "GroupBoxAdmission", .X = 446, .Y = 22, .L = 24, .H = 21, .Texte = "..."},
    {.Genre = kGroupeSimple, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleveScola, GroupBoxFormation)),
     .Parent = kPanneauPage, .X = 8, .Y = 390, .L = 484, .H = 56, .Legende = "EcrAffInfosEleveScolaFormation"},
    {.Genre = kLibelle, .Parent = "GroupBoxFormation", .X = 10, .Y = 25, .L = 150, .H = 16,
     .Legende = "EcrAffInfosEleveScolaCursus", .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleveScola, OWKPanelCursus)),
     .Parent = "GroupBoxFormation", .X = 170, .Y = 22, .L = 300}};

// The container: the title band, the message without a selection, and the
// two pages, each filled by a bare panel its page's frame goes into.
const TDescriptionControle kInfosEleve[] = {
    {.Genre = kPanneauNu, .Nom = SansNom(Q_MEMBRE_NOMME(TFicheAffichageInfosEleve, PanelInfosEleve, kPanneauPage)),
     .Aligne = alClient},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_LIE_MEMBRE(TVueInfosEleve, TFicheAffichageInfosEleve, PanelTitreEleveIdent)),
     .Parent = kPanneauPage, .L = 510, .H = 22},
    {.Genre = kLibelle, .Nom = SansNom(Q_LIE_MEMBRE(TVueInfosEleve, TFicheAffichageInfosEleve, LabelMessageAucuneSelection)),
     .Parent = kPanneauPage, .Legende = "EcrAffInfosEleveIdentSelectionnezEleve"},
    {.Genre = kPages, .Nom = SansNom(Q_LIE_MEMBRE(TVueInfosEleve, TFicheAffichageInfosEleve, OngletInfosEleve)), .Parent = kPanneauPage,
     .Y = 26, .L = 510, .H = 560},
    {.Genre = kOngletSimple, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleve, TabIdentite)),
     .Parent = "OngletInfosEleve", .Legende = "EcrAffInfosEleveIdentite"},
    {.Genre = kPanneauNu, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleve, PanelIdentiteEleve)),
     .Parent = "TabIdentite", .Aligne = alClient},
    {.Genre = kOngletSimple, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleve, TabScolarite)),
     .Parent = "OngletInfosEleve", .Legende = "EcrAffInfosEleveScolarite"},
    {.Genre = kPanneauNu, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosEleve, PanelScolariteEleve)),
     .Parent = "TabScolarite", .Aligne = alClient}};

// Reads the selection afresh on each call instead of relying on a stored one. Callers treat a
// result of 0 as no student.
Cardinal EleveDeLaSelection() {
  TEnsembleNumeros selection;
  LireSelectionListeEleves(selection);
  return PremierEleveSelectionne(selection);
}

// Counts the whole selection, whereas the pages only ever show its first student.
Cardinal NombreElevesSelectionnes() {
  TEnsembleNumeros selection;
  LireSelectionListeEleves(selection);
  return selection.NombreElements;
}

// The list shown refreshed after a change, its selection kept.
void ActualiserListe(bool listeCourante) {
  // Either the list currently displayed or the students list is refreshed, depending on the flag.
  // The entry may hold no list, in which case there is nothing to refresh.
  IAffichageListe* liste = InfosListes[listeCourante ? TypeListeCourante : TypeListeEleves].Liste;
  if (liste) liste->Actualiser(true);
}

// An outcome without a message key passes silently. Those with one show their message, preceded by
// a beep except for NumeroPris.
void SignalerEleveExistant(TIssueEleve issue) {
  const char* cle = CleIssueEleve(issue);
  if (!cle) return;
  if (issue != TIssueEleve::NumeroPris) MessageBeep(0);
  AfficherMessage(true, TraduireCle(cle), "", GMS_Information, BMS_Ok);
}

// The box is emptied and refilled from the reference list, then placed on the student's entry, or
// on -1 when there is no student. Callers raise miseAJourEnCours_ around this call, so that a
// change notification from the box is not taken for a choice of the user and written to the
// record.
void RemplirCombo(TQSbsSkinComboBox* cb, TListeReference liste, Cardinal eleve) {
  cb->Vider();
  for (const std::string& t : TextesReference(liste)) cb->Items()->Add(t);
  cb->SetItemIndex(eleve ? IndexReferenceEleve(eleve, liste) : -1);
}

}  // namespace

// --- identity ------------------------------------------------------------------------------

TFicheAffichageInfosEleveIdent::TFicheAffichageInfosEleveIdent(TComponent* owner) : TQSSkinFrame(owner) {}

// The order follows the numbers in the Champ names of the identity table: 0 is the name, 3 the
// national number, 9 the mobile telephone. The index is not checked here, so it must lie between 0
// and NombreChamps - 1; EditerChamp tests its own before calling.
TChampEleve TFicheAffichageInfosEleveIdent::Champ(Integer i) {
  static const TChampEleve champs[NombreChamps] = {
      TChampEleve::Nom,      TChampEleve::NomJeuneFille, TChampEleve::Prenoms,    TChampEleve::NumeroNational,
      TChampEleve::Email,    TChampEleve::Adresse1,      TChampEleve::Adresse2,   TChampEleve::CodePostal,
      TChampEleve::Telephone, TChampEleve::TelephonePortable};
  return champs[i];
}

bool TFicheAffichageInfosEleveIdent::Construire() {
  // The flag stays up while controls are created and wired, so a handler fired in the meantime
  // does nothing. It is lowered before the first refresh, which raises and lowers it itself.
  miseAJourEnCours_ = true;
  controles_.Construire(kIdentite);
  for (Integer i = 0; i < NombreChamps; ++i) {
    // Binds each entry of Edits to the control of the same number, so Edits[4] becomes Champ4, the
    // e-mail field. The handler captures i by value and therefore keeps its own field number after
    // the loop.
    controles_.Lier(Edits[std::size_t(i)], "Champ" + std::to_string(i));
    Edits[std::size_t(i)]->OnDblClick = [this, i](TObject*) { EditerChamp(i); };
  }
  OWKPanelDateNaissance->OnDblClick = [this](TObject*) { EditerDateNaissance(); };
  // A single click on a field asks any in-place entry still open to end; editing itself starts on
  // a double click.
  for (TQSbsSkinPanelEdit* e : Edits) e->OnClick = [](TObject*) { InterrompreSaisieEnPlace(false); };
  OWKPanelDateNaissance->OnClick = [](TObject*) { InterrompreSaisieEnPlace(false); };
  struct TReference {
    TQSbsSkinComboBox* Combo;
    TQSbsSkinButton* Bouton;
    const char* Indice;
    TListeReference Liste;
  };
  // The three reference lists share the same wiring: the box assigns an existing entry, and the
  // button opens the list's editor.
  for (const TReference& r :
       {TReference{CBLieuNaissance, BtnLieuNaissance, "EcrAffInfosEleveIdentHintEditionLieuNaissance",
                   TListeReference::LieuNaissance},
        TReference{CBNationalite, BtnNationalite, "EcrAffInfosEleveIdentHintEditionNationalite",
                   TListeReference::Nationalite},
        TReference{CBVille, BtnVille, "EcrAffInfosEleveIdentHintEditionVille", TListeReference::Ville}}) {
    r.Bouton->SetHint(TraduireCle(r.Indice));
    // The value is copied out of r because the handlers outlive the temporary array that this loop
    // runs through.
    const TListeReference liste = r.Liste;
    r.Combo->OnChange = [this, liste](TObject*) { CBReferenceChange(liste); };
    r.Bouton->OnClick = [this, liste](TObject*) { BtnReferenceClick(liste); };
  }
  // The numbers are the stored values of the sex: 0 for masculine and 1 for feminine, as the
  // refresh reads them back.
  RBMasculin->OnClick = [this](TObject*) { RBSexeClick(0); };
  RBFeminin->OnClick = [this](TObject*) { RBSexeClick(1); };
  miseAJourEnCours_ = false;
  ActualiserAffichageInfosEleveIdent();
  return true;
}

// Birth place and nationality have their own case, and any other value leads to the town's box.
// The admission list has its box on the schooling page, so it should not be passed here.
TQSbsSkinComboBox* TFicheAffichageInfosEleveIdent::Combo(TListeReference liste) const {
  switch (liste) {
    case TListeReference::LieuNaissance: return CBLieuNaissance;
    case TListeReference::Nationalite: return CBNationalite;
    default: return CBVille;
  }
}

void TFicheAffichageInfosEleveIdent::ActualiserAffichageInfosEleveIdent() {
  // Without the page's panel there is nothing to fill, so a call made before construction returns
  // harmlessly.
  if (!PanelInfosEleveIdent) return;
  // The student is remembered for the handlers of the combo boxes and radio buttons, which write
  // to eleve_ without reading the selection again.
  eleve_ = EleveDeLaSelection();
  const bool avec = eleve_ != 0;
  TVueInfosEleve vue;
  // A page is modifiable only when a student is selected and EleveModifiable agrees; with no
  // student, that function is not even called.
  ReglerVueInfosEleve({.Eleve = eleve_, .Modifiable = avec && EleveModifiable()}, vue);
  controles_.Appliquer(vue);
  miseAJourEnCours_ = true;
  // The leading space belongs to the caption only. Editing starts from ValeurChampEleve again and
  // never from the caption, so the space does not reach the record.
  for (Integer i = 0; i < NombreChamps; ++i)
    Edits[std::size_t(i)]->SetCaption(avec ? " " + ValeurChampEleve(eleve_, Champ(i)) : std::string());
  TFicheEleve f{};
  // The record is copied into f, and lu stays false without a student or when the copy fails. The
  // tests below all go through lu, so the zeroes of an unread record are not displayed as data.
  const bool lu = avec && XiCopierFiche(Eleves(), eleve_, &f);
  // A date of zero or less means that no birth date is entered, and the field stays empty.
  OWKPanelDateNaissance->SetCaption(lu && f.DateNaissance > 0 ? " " + FormatDateTime("dd/mm/yyyy", f.DateNaissance)
                                                              : std::string());
  for (TListeReference l : {TListeReference::LieuNaissance, TListeReference::Nationalite, TListeReference::Ville})
    RemplirCombo(Combo(l), l, eleve_);
  // Both buttons are cleared when no record was read. Otherwise exactly one is checked: 0 gives
  // masculine, and any other value gives feminine.
  RBMasculin->SetChecked(lu && f.Sexe == 0);
  RBFeminin->SetChecked(lu && f.Sexe != 0);
  miseAJourEnCours_ = false;
}

// Only a Modifie outcome refreshes the list and the page. With any other outcome the captions are
// left alone and still show the stored values, since the text typed was never copied into them.
void TFicheAffichageInfosEleveIdent::Appliquer(TIssueEleve issue, bool listeCourante) {
  if (issue == TIssueEleve::Modifie) {
    ActualiserListe(listeCourante);
    ActualiserAffichageInfosEleveIdent();
  } else {
    SignalerEleveExistant(issue);
  }
}

void TFicheAffichageInfosEleveIdent::EditerChamp(Integer champ) {
  // The selection is read again because it may have moved since the last refresh, and the entry
  // has to apply to the student selected now.
  eleve_ = EleveDeLaSelection();
  // Rejects an index outside the table, an absent student and a disabled page before any entry
  // opens. Champ relies on this index test.
  if (champ < 0 || champ >= NombreChamps || eleve_ == 0 || !PanelInfosEleveIdent->Enabled()) return;
  std::string texte = ValeurChampEleve(eleve_, Champ(champ));
  TypeToucheDeValidation touche = tvAucune;
  // The entry is placed over the field with BoundsRect, which is relative to the field's parent;
  // the panel passed as first argument must therefore be that same parent. The field's own length
  // limit goes with it, and a refused or abandoned entry writes nothing.
  if (SaisieTexteEnPlace(PanelInfosEleveIdent, edtText, Edits[std::size_t(champ)]->BoundsRect(),
                         LongueurChampEleve(Champ(champ)), true, false, true, nullptr, touche, texte))
    AppliquerSaisie(champ, texte);
}

// Works on eleve_, which EditerChamp has just set. A caller coming from elsewhere must make sure
// that it designates the intended student.
void TFicheAffichageInfosEleveIdent::AppliquerSaisie(Integer champ, const std::string& texte) {
  Appliquer(ModifierChampEleve(eleve_, Champ(champ), texte), true);
}

void TFicheAffichageInfosEleveIdent::EditerDateNaissance() {
  eleve_ = EleveDeLaSelection();
  if (eleve_ == 0 || !PanelInfosEleveIdent->Enabled()) return;
  TFicheEleve f{};
  // An unreadable record stops here, so that the entry does not open on a date that was never
  // read.
  if (!XiCopierFiche(Eleves(), eleve_, &f)) return;
  // A student without a birth date is offered today's date as a starting point.
  TDateTime date = f.DateNaissance > 0 ? f.DateNaissance : Date();
  TypeToucheDeValidation touche = tvAucune;
  if (SaisieDateEnPlace(PanelInfosEleveIdent, OWKPanelDateNaissance->BoundsRect(), 0, 0, true, nullptr, touche, date))
    AppliquerDateNaissance(date);
}

// Today's date is passed along with the new one, so the rule applied to the birth date does not
// read the clock itself.
void TFicheAffichageInfosEleveIdent::AppliquerDateNaissance(double date) {
  Appliquer(ModifierDateNaissanceEleveNumero(eleve_, date, Date()), true);
}

void TFicheAffichageInfosEleveIdent::RBSexeClick(Byte sexe) {
  // An in-place entry still open is dealt with first, and a true result abandons the click. The
  // flag then filters out the changes made by SetChecked during a refresh, and 0 means that no
  // student is there to change.
  if (InterrompreSaisieEnPlace(false) || miseAJourEnCours_ || eleve_ == 0) return;
  // Only the list is refreshed, since the radio button already shows the new choice.
  if (ModifierSexeEleveNumero(eleve_, sexe) == TIssueEleve::Modifie) ActualiserListe(true);
}

void TFicheAffichageInfosEleveIdent::CBReferenceChange(TListeReference liste) {
  if (miseAJourEnCours_ || eleve_ == 0) return;
  // What is passed is the position in the box, not a record number, so the box must still hold the
  // reference list in the order RemplirCombo gave it. The students list is the one refreshed here,
  // not the current list.
  if (ModifierReferenceEleve(eleve_, liste, Combo(liste)->ItemIndex()) == TIssueEleve::Modifie) ActualiserListe(false);
}

void TFicheAffichageInfosEleveIdent::BtnReferenceClick(TListeReference liste) {
  if (InterrompreSaisieEnPlace(false) || eleve_ == 0) return;
  // The titles are indexed by the value of TListeReference, so their order has to follow that
  // enumeration: places, towns, nationalities, admission modes. Reordering one without the other
  // would open an editor under the wrong title.
  static const char* const titres[] = {Q_CLE_TRADUCTION("EcrLstEditionLieux"), Q_CLE_TRADUCTION("EcrLstEditionVilles"),
                                       Q_CLE_TRADUCTION("EcrLstEditionNationalites"),
                                       Q_CLE_TRADUCTION("EcrLstEditionModaliteAdmission")};
  // The editor returns the record chosen, or 0 when there is none to assign; the student then
  // keeps the present reference.
  if (const Cardinal fiche = ServicesInfosEleve.EditerListeReference(liste, TraduireCle(titres[Integer(liste)])))
    AffecterReferenceEleve(eleve_, liste, fiche);
  // The box is refilled even when nothing was chosen, because the editor may have changed the
  // entries of the list. The flag keeps this refill from being written back to the student.
  miseAJourEnCours_ = true;
  RemplirCombo(Combo(liste), liste, eleve_);
  miseAJourEnCours_ = false;
}

// --- schooling -----------------------------------------------------------------------------

TFicheAffichageInfosEleveScola::TFicheAffichageInfosEleveScola(TComponent* owner) : TQSSkinFrame(owner) {}

bool TFicheAffichageInfosEleveScola::Construire() {
  // As on the identity page, handlers are held off until everything is built, and the first
  // refresh comes after the flag is lowered.
  miseAJourEnCours_ = true;
  controles_.Construire(kScolarite);
  CBEleveRedoublant->OnClick = [this](TObject*) { CBEleveRedoublantClick(); };
  // Both lists are set up alike, with one column without a title and no option; they differ in
  // width and in the rows they draw.
  for (bool options : {false, true}) {
    TQSSkinListe* l = options ? ListeOptions : ListeParties;
    l->SetDefaultRowHeight(HauteurLigne);
    l->SetOWKOptions(TOWKOptions{});
    l->Liste()->SupprimerColonnes();
    l->Liste()->AjouterColonne(
        "1", options ? 200 : 204, nullptr, nullptr,
        [this, options](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
          // The vector is chosen at each drawing and not when the column is created, so the cells
          // follow the rows loaded by the latest refresh.
          DessinerLigne(liste, options ? options_ : parties_, row, rect);
        },
        nullptr);
    l->SetFixedRows(0);
  }
  CBModaliteAdmission->OnChange = [this](TObject*) { CBModaliteAdmissionChange(); };
  BtnModaliteAdmission->SetHint(TraduireCle("EcrAffInfosEleveScolaHintEditionModalite"));
  BtnModaliteAdmission->OnClick = [this](TObject*) { BtnModaliteAdmissionClick(); };
  OWKPanelCursus->OnDblClick = [this](TObject*) { EditerCursus(); };
  OWKPanelCursus->OnClick = [](TObject*) { InterrompreSaisieEnPlace(false); };
  miseAJourEnCours_ = false;
  ActualiserAffichageInfosEleveScola();
  return true;
}

// Only the number of rows is handed to the list; their texts are read at drawing time from
// parties_ and options_. These members must therefore hold the new rows before this call.
void TFicheAffichageInfosEleveScola::Remplir(TQSSkinListe* liste, const std::vector<TLigneScolarite>& lignes) {
  liste->ViderSelection();
  liste->ActualiserNombreLignes(Integer(lignes.size()), 0, 1);
  liste->Invalidate();
}

void TFicheAffichageInfosEleveScola::ActualiserAffichageInfosEleveScola() {
  if (!PanelInfosEleveScola) return;
  eleve_ = EleveDeLaSelection();
  const bool avec = eleve_ != 0;
  TFicheEleve f{};
  TVueInfosEleve vue;
  // The order of the conditions matters: the record is copied into f before its Redoublant is
  // read, and without a student or after a failed copy the box is simply reported as not ticked.
  ReglerVueInfosEleve({.Eleve = eleve_,
                       .Modifiable = avec && EleveModifiable(),
                       .Redoublant = avec && XiCopierFiche(Eleves(), eleve_, &f) && f.Redoublant != 0},
                      vue);
  controles_.Appliquer(vue);
  miseAJourEnCours_ = true;
  OWKPanelCursus->SetCaption(avec ? " " + ValeurChampEleve(eleve_, TChampEleve::Cursus) : std::string());
  RemplirCombo(CBModaliteAdmission, TListeReference::Modalite, eleve_);
  std::string classes;
  if (avec) {
    // TexteRessourcesEleve takes no student number and works on the record just read by XiLire.
    // Since that read moves the current record, the position is saved before and restored after,
    // even when the read fails, so that other users of the table find it where they left it.
    SauverPositionEleve();
    if (XiLire(Eleves(), eleve_)) classes = TexteRessourcesEleve();
    RestaurerPositionEleve();
  }
  OWKPanelClasse->SetCaption(classes);
  // The false and true arguments select the parts and the options. Both are loaded even when
  // eleve_ is 0, which replaces the rows of the previous student.
  parties_ = LignesScolarite(eleve_, false);
  options_ = LignesScolarite(eleve_, true);
  miseAJourEnCours_ = false;
  // Comes last because the heights depend on the number of rows just loaded, and because it is
  // this call that passes the rows to the lists.
  CalculerHauteurListes();
}

void TFicheAffichageInfosEleveScola::CalculerHauteurListes() {
  TQSSkinListe* p = ListeParties;
  const Integer haut = p->Top();
  // The leading :: reaches the free function of the same name; without it the compiler would find
  // this method, which takes no argument. It computes one height for both lists and the height of
  // the year's group around them.
  const THauteursScolarite h = ::CalculerHauteurListes(
      p->DefaultRowHeight(), haut, PanelInfosEleveScola->Height(), GroupBoxFormation->Height(),
      GroupBoxAdmission->Height(), GroupBoxAnneeEnCours->Top(), Integer(parties_.size()),
      ListeOptions->DefaultRowHeight(), Integer(options_.size()));
  ListeParties->SetHeight(h.Listes);
  ListeOptions->SetHeight(h.Listes);
  Remplir(ListeParties, parties_);
  Remplir(ListeOptions, options_);
  GroupBoxAnneeEnCours->SetHeight(h.Annee);
  // The groups are stacked downwards with gaps of 15, so their order counts: each top depends on
  // the group above. With the year's group at 8 and 300 high, admission goes to 323; being 56
  // high, it puts training at 394.
  GroupBoxAdmission->SetTop(GroupBoxAnneeEnCours->Top() + h.Annee + 15);
  GroupBoxFormation->SetTop(GroupBoxAdmission->Top() + GroupBoxAdmission->Height() + 15);
}

void TFicheAffichageInfosEleveScola::DessinerLigne(TOWKCustomList* liste, const std::vector<TLigneScolarite>& lignes,
                                                   Integer row, const TRect& rect) {
  const Integer ligne = liste->LigneDonnee(row);
  TCanvas* canvas = liste->Canvas();
  // A selected row keeps the background that the list prepared, and the others take the list's row
  // colour.
  if (!liste->LigneEstSelectionnee(ligne)) canvas->Brush()->SetColor(CouleurLignesListe(liste));
  // Data rows start at 1. A row outside the loaded ones is drawn empty, which also protects the
  // vector access below.
  if (ligne < 1 || ligne > Integer(lignes.size())) {
    DessinerTexteCellule(canvas, rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, "", 2);
    return;
  }
  const TLigneScolarite& l = lignes[std::size_t(ligne - 1)];
  // Rows of the GenreClasse kind stand out in bold from the parts or options listed with them.
  if (l.Genre == GenreClasse) canvas->Font()->SetStyle(TFontStyles{fsBold});
  DessinerTexteCellule(canvas, rect, 2, DT_LEFT | DT_VCENTER | DT_SINGLELINE, TexteLigneScolarite(l), 2);
}

void TFicheAffichageInfosEleveScola::EditerCursus() {
  eleve_ = EleveDeLaSelection();
  if (eleve_ == 0 || !PanelInfosEleveScola->Enabled()) return;
  std::string texte = ValeurChampEleve(eleve_, TChampEleve::Cursus);
  TypeToucheDeValidation touche = tvAucune;
  // The entry opens in the training group and not in the page's panel, because the field's bounds
  // are relative to that group. The length is limited to 60 characters.
  if (SaisieTexteEnPlace(GroupBoxFormation, edtText, OWKPanelCursus->BoundsRect(), 60, true, false, true, nullptr,
                         touche, texte))
    AppliquerCursus(texte);
}

// Follows the same rule as the identity page's Appliquer: a successful change refreshes the
// current list and the page, and any other outcome goes to the message function.
void TFicheAffichageInfosEleveScola::AppliquerCursus(const std::string& texte) {
  const TIssueEleve issue = ModifierChampEleve(eleve_, TChampEleve::Cursus, texte);
  if (issue == TIssueEleve::Modifie) {
    ActualiserListe(true);
    ActualiserAffichageInfosEleveScola();
  } else {
    SignalerEleveExistant(issue);
  }
}

void TFicheAffichageInfosEleveScola::CBEleveRedoublantClick() {
  // The same three guards as for the sex: an entry that could not be ended, a change made by the
  // refresh, or no student.
  if (InterrompreSaisieEnPlace(false) || miseAJourEnCours_ || eleve_ == 0) return;
  // Checked already gives the state after the click, which is the value to store.
  if (ModifierRedoublantEleveNumero(eleve_, CBEleveRedoublant->Checked()) == TIssueEleve::Modifie)
    ActualiserListe(false);
}

void TFicheAffichageInfosEleveScola::CBModaliteAdmissionChange() {
  // Filling the box during a refresh can fire this handler; without the flag, the refresh would
  // write to the student being displayed.
  if (miseAJourEnCours_ || eleve_ == 0) return;
  if (ModifierReferenceEleve(eleve_, TListeReference::Modalite, CBModaliteAdmission->ItemIndex()) ==
      TIssueEleve::Modifie)
    ActualiserListe(false);
}

void TFicheAffichageInfosEleveScola::BtnModaliteAdmissionClick() {
  if (InterrompreSaisieEnPlace(false) || eleve_ == 0) return;
  // A result of 0 leaves the student's admission mode unchanged. As on the identity page, the box
  // is refilled in both cases, because the entries themselves may have been edited.
  if (const Cardinal fiche = ServicesInfosEleve.EditerListeReference(
          TListeReference::Modalite, TraduireCle("EcrLstEditionModaliteAdmission")))
    AffecterReferenceEleve(eleve_, TListeReference::Modalite, fiche);
  miseAJourEnCours_ = true;
  RemplirCombo(CBModaliteAdmission, TListeReference::Modalite, eleve_);
  miseAJourEnCours_ = false;
}

// --- the container ----------------------------------------------------------------------------

TFicheAffichageInfosEleve::TFicheAffichageInfosEleve(TComponent* owner) : TQSSkinFrame(owner) {}

// The active page's frame is freed explicitly while the container's controls still exist, since
// its panel was placed inside one of them.
TFicheAffichageInfosEleve::~TFicheAffichageInfosEleve() { LibererSousFiches(); }

bool TFicheAffichageInfosEleve::Construire() {
  controles_.Construire(kInfosEleve);
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  OngletInfosEleve->OnChanging = [this](TObject*, bool& autoriser) { OngletInfosEleveChanging(autoriser); };
  OngletInfosEleve->OnChange = [this](TObject*) { OngletInfosEleveChange(); };
  // The first page is chosen and then built by a direct call, so its frame exists whether or not
  // setting the index fires OnChange. A double call would do no harm, as the handler frees the
  // existing frame before making a new one.
  OngletInfosEleve->SetActivePageIndex(0);
  OngletInfosEleveChange();
  return true;
}

// Resetting the pointers makes a repeated call harmless and lets Actualiser see which page is
// present.
void TFicheAffichageInfosEleve::LibererSousFiches() {
  if (ident_) ident_->Free();
  if (scola_) scola_->Free();
  ident_ = nullptr;
  scola_ = nullptr;
}

// The old frame goes first, so at most one of ident_ and scola_ is set. Page 1 is schooling, and
// any other index gives identity. A page is rebuilt at each visit and so reads the selection as it
// is then.
void TFicheAffichageInfosEleve::OngletInfosEleveChange() {
  LibererSousFiches();
  if (OngletInfosEleve->ActivePageIndex() == 1) {
    scola_ = new TFicheAffichageInfosEleveScola(this);
    // Initialiser has to precede the next line, because the page's panel is created during
    // construction. That panel alone is then moved into the tab, while the frame itself remains
    // the owner of the logic behind it.
    scola_->Initialiser();
    scola_->PanelInfosEleveScola->SetParent(PanelScolariteEleve);
  } else {
    ident_ = new TFicheAffichageInfosEleveIdent(this);
    ident_->Initialiser();
    ident_->PanelInfosEleveIdent->SetParent(PanelIdentiteEleve);
  }
}

void TFicheAffichageInfosEleve::OngletInfosEleveChanging(bool& autoriser) {
  // The tab may change only if no in-place entry holds it back: the entry lives on the page about
  // to be destroyed.
  autoriser = !InterrompreSaisieEnPlace(false);
}

// Changes the page from code with the same steps as a click on a tab: ask permission, set the
// index, rebuild the frame. Asking for the page already shown succeeds without rebuilding it, and
// false means that an open entry refused the change.
bool TFicheAffichageInfosEleve::ChoisirPage(Integer page) {
  if (page == OngletInfosEleve->ActivePageIndex()) return true;
  bool autoriser = true;
  OngletInfosEleveChanging(autoriser);
  if (!autoriser) return false;
  OngletInfosEleve->SetActivePageIndex(page);
  OngletInfosEleveChange();
  return true;
}

void TFicheAffichageInfosEleve::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  zone.Largeur = LargeurFicheInfosEleve(taille.PasLargeur);
  fixe = true;
}

void TFicheAffichageInfosEleve::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& r) {
  // The frame takes its place even before its controls exist; only their placement depends on the
  // test that follows.
  SetBoundsRect(r);
  if (!PanelInfosEleve) return;
  const Integer bandeau = PanelTitreEleveIdent->Height();
  PanelTitreEleveIdent->SetWidth(Width());
  // With a height of 600 and a band of 22, the pages start at 25 and are 575 high, and the message
  // sits at 290 after the integer division of 581 by 2. The height never goes below zero.
  OngletInfosEleve->SetBounds(0, bandeau + 3, Width(), std::max<Integer>(Height() - bandeau - 3, 0));
  LabelMessageAucuneSelection->SetBounds(0, (Height() - bandeau + 3) / 2, Width(),
                                         LabelMessageAucuneSelection->Height());
}

void TFicheAffichageInfosEleve::Actualiser(Byte) {
  if (!PanelInfosEleve) return;
  // Only the page present is refreshed, and it reads the selection for itself; the container then
  // handles its own title and message.
  if (ident_) ident_->ActualiserAffichageInfosEleveIdent();
  if (scola_) scola_->ActualiserAffichageInfosEleveScola();
  // An empty selection gives 0 directly, without looking for a first student.
  const Cardinal eleve = NombreElevesSelectionnes() ? EleveDeLaSelection() : 0;
  const bool avec = eleve != 0;
  TVueInfosEleve vue;
  ReglerVueInfosEleve({.Eleve = eleve}, vue);
  controles_.Appliquer(vue);
  // The title is composed only when there is a student to name, from the stored name and first
  // names.
  if (avec)
    PanelTitreEleveIdent->SetText(NomCompletEleve(ValeurChampEleve(eleve, TChampEleve::Nom),
                                                  ValeurChampEleve(eleve, TChampEleve::Prenoms)) +
                                  " - " + TraduireCle("EcrAffInfosEleveIdentIdentiteDe"));
}
