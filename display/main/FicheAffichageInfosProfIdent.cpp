// The teacher identity frame (see the header).
#include "display/main/FicheAffichageInfosProfIdent.h"

#include <algorithm>
#include <string>

#include "data/resources/NomsRessources.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "display/lists/GenresAffichage.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "platform/qt/WinApi.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/SaisiesZV.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/main/InfosEleve.h"

namespace {

// Index of the teachers list in InfosListes. The same entry gives the selection to show and the
// list to refresh after a change.
constexpr Byte ListeProfesseurs = 3;
// GaucheChamp repeats the .X = 130 given to the fields in kIdentiteProfesseur, so both must change
// together; Positionner derives the fields' width from it. HauteurChamp is the height of the date
// entry, which opens over a lower label.
constexpr Integer HauteurChamp = 21, GaucheChamp = 130;

// Parallel to Edits and to the names Champ0 to Champ8 in the layout table: index 6 is the panel
// "Champ6" and the value CodePostal. Reordering one without the others would show and store a
// value under the wrong label.
const TChampIdentite Champs[TFicheAffichageInfosProfIdent::NombreChamps] = {
    TChampIdentite::Nom,      TChampIdentite::NomJeuneFille, TChampIdentite::Prenoms,
    TChampIdentite::Email,    TChampIdentite::Adresse1,      TChampIdentite::Adresse2,
    TChampIdentite::CodePostal, TChampIdentite::Telephone,   TChampIdentite::TelephonePortable};
const char* const Libelles[TFicheAffichageInfosProfIdent::NombreChamps] = {
    Q_CLE_TRADUCTION("SupConstNom1"),
    Q_CLE_TRADUCTION("EcrAffInfosEleveScolaNomJF"),
    Q_CLE_TRADUCTION("EcrAffInfosEleveIdentPrenoms"),
    Q_CLE_TRADUCTION("EcrAffInfosProfIdentEmail"),
    Q_CLE_TRADUCTION("EcrAffInfosEleveScolaAdresse"),
    nullptr,
    Q_CLE_TRADUCTION("EcrAffInfosEleveScolaCodePostal"),
    Q_CLE_TRADUCTION("EcrAffInfosEleveScolaTelephone"),
    Q_CLE_TRADUCTION("EcrAffInfosEleveScolaTelephonePort")};

// The teacher of the teachers list's first selected element (its selection
// holds relation records; a resource number is taken as it is).
Cardinal ProfesseurSelectionne() {
  // With several teachers selected, the first one is shown. Zero is returned for an empty
  // selection, and the rest of the frame reads zero as "no teacher".
  const TypeTableIndices& s = InfosListes[ListeProfesseurs].Selection;
  if (s.NombreElements == 0) return 0;
  const Cardinal n = s.Elements[0];
  TFicheRelationRessource r{};
  // The number is tried as a relation record first. It counts when that record exists and its
  // second side is a teacher, whose resource number is then returned.
  if (RelationsRessources() && XiCopierFiche(RelationsRessources(), n, &r) && r.Genre2 == GenreProfesseur)
    return r.Ressource2;
  // Otherwise the number itself must be an existing resource of the teacher kind; anything else
  // ends as 0, as an empty selection does.
  return Ressources() && GenreDeRessource(n) == GenreProfesseur && EstRessourceExistante(n) ? n : 0;
}

// The title band, the message without a selection, then the identity's
// panel: the civility, a label and a field a line (the birth date after the
// first names), the town's combo box and its edit button.
constexpr const char* kPanelProf = "PanelProf";
// Lines are 25 pixels apart, with each caption 3 pixels below the top of its field: the civility
// is at 8, the name at 33, and the town, twelfth line, at 8 + 11 * 25 = 283. The second address
// line has no caption. Inserting a line means shifting all those below it and raising
// HauteurPanelProf.
const TDescriptionControle kIdentiteProfesseur[] = {
    {.Genre = kPanneauTitre,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueIdentiteProfesseur, TFicheAffichageInfosProfIdent, PanelTitreProf)),
     .L = 400,
     .H = 22},
    {.Genre = kLibelle,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueIdentiteProfesseur, TFicheAffichageInfosProfIdent, LabelMessageAucuneSelection)),
     .Legende = "EcrAffInfosProfIdentSelectionnezProf"},
    {.Genre = kPanneau,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueIdentiteProfesseur, TFicheAffichageInfosProfIdent, PanelProf)),
     .Option = 3},
    {.Genre = kLibelle, .Parent = kPanelProf, .X = 8, .Y = 11, .L = 118, .H = 16, .Legende = "SupConstCivilité2",
     .Option = 4},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosProfIdent, CBCivilite)), .Parent = kPanelProf,
     .X = 130, .Y = 8, .L = 120, .H = 21},
    {.Genre = kLibelle, .Parent = kPanelProf, .X = 8, .Y = 36, .L = 118, .H = 16, .Legende = "SupConstNom1",
     .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ0"), .Parent = kPanelProf, .X = 130, .Y = 33, .L = 250},
    {.Genre = kLibelle, .Parent = kPanelProf, .X = 8, .Y = 61, .L = 118, .H = 16,
     .Legende = "EcrAffInfosEleveScolaNomJF", .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ1"), .Parent = kPanelProf, .X = 130, .Y = 58, .L = 250},
    {.Genre = kLibelle, .Parent = kPanelProf, .X = 8, .Y = 86, .L = 118, .H = 16,
     .Legende = "EcrAffInfosEleveIdentPrenoms", .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ2"), .Parent = kPanelProf, .X = 130, .Y = 83, .L = 250},
    {.Genre = kLibelle, .Parent = kPanelProf, .X = 8, .Y = 111, .L = 118, .H = 16,
     .Legende = "EcrAffInfosEleveIdentDateNaiss", .Option = 4},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosProfIdent, LabelDateNaissance)),
     .Parent = kPanelProf, .X = 130, .Y = 111, .L = 120, .H = 16, .Texte = "", .Option = 4},
    {.Genre = kLibelle, .Parent = kPanelProf, .X = 8, .Y = 136, .L = 118, .H = 16,
     .Legende = "EcrAffInfosProfIdentEmail", .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ3"), .Parent = kPanelProf, .X = 130, .Y = 133, .L = 250},
    {.Genre = kLibelle, .Parent = kPanelProf, .X = 8, .Y = 161, .L = 118, .H = 16,
     .Legende = "EcrAffInfosEleveScolaAdresse", .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ4"), .Parent = kPanelProf, .X = 130, .Y = 158, .L = 250},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ5"), .Parent = kPanelProf, .X = 130, .Y = 183, .L = 250},
    {.Genre = kLibelle, .Parent = kPanelProf, .X = 8, .Y = 211, .L = 118, .H = 16,
     .Legende = "EcrAffInfosEleveScolaCodePostal", .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ6"), .Parent = kPanelProf, .X = 130, .Y = 208, .L = 250},
    {.Genre = kLibelle, .Parent = kPanelProf, .X = 8, .Y = 236, .L = 118, .H = 16,
     .Legende = "EcrAffInfosEleveScolaTelephone", .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ7"), .Parent = kPanelProf, .X = 130, .Y = 233, .L = 250},
    {.Genre = kLibelle, .Parent = kPanelProf, .X = 8, .Y = 261, .L = 118, .H = 16,
     .Legende = "EcrAffInfosEleveScolaTelephonePort", .Option = 4},
    {.Genre = kChampPanneau, .Nom = SansNom("Champ8"), .Parent = kPanelProf, .X = 130, .Y = 258, .L = 250},
    {.Genre = kLibelle, .Parent = kPanelProf, .X = 8, .Y = 286, .L = 118, .H = 16,
     .Legende = "EcrAffInfosEleveScolaVille", .Option = 4},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosProfIdent, CBVille)), .Parent = kPanelProf, .X = 130,
     .Y = 283, .L = 200, .H = 21},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_MEMBRE(TFicheAffichageInfosProfIdent, BtnVille)), .Parent = kPanelProf,
     .X = 334, .Y = 284, .L = 18, .H = 18}};
// The panel's height: its last line and a margin.
constexpr Integer HauteurPanelProf = 316;

}  // namespace

TFicheAffichageInfosProfIdent::TFicheAffichageInfosProfIdent(TComponent* owner) : TQSSkinFrame(owner) {}

TFicheAffichageInfosProfIdent::~TFicheAffichageInfosProfIdent() = default;

bool TFicheAffichageInfosProfIdent::Construire() {
  // Must come first: it makes the controls that the following lines dereference.
  controles_.Construire(kIdentiteProfesseur);
  LabelMessageAucuneSelection->SetAlignment(taCenter);
  LabelMessageAucuneSelection->SetVisible(false);
  CBCivilite->OnChange = [this](TObject*) { CBCiviliteChange(); };
  for (Integer i = 0; i < NombreChamps; ++i) {
    // The nine panels have no member of their own, so they are bound by name, "Champ" followed by
    // the index. A name missing from the table would leave that entry of Edits without its panel.
    controles_.Lier(Edits[std::size_t(i)], "Champ" + std::to_string(i));
    // The index is captured by value, so each panel keeps its own number after the loop ends.
    Edits[std::size_t(i)]->OnMouseUp = [this, i](TObject*, TMouseButton, TShiftState, Integer, Integer) {
      EditerChamp(i);
    };
  }
  LabelDateNaissance->OnDblClick = [this](TObject*) { EditerDateNaissance(); };
  CBVille->OnChange = [this](TObject*) { CBVilleChange(); };
  BtnVille->ChargerImage("Btn3Points");
  BtnVille->SetShowHint(true);
  BtnVille->SetHint(TraduireCle("EcrAffInfosProfIdentHintEditionVille"));
  BtnVille->OnClick = [this](TObject*) { BtnVilleClick(); };
  // The town's combo box ends at 283 + 21 = 304, which leaves 12 pixels below it. Positionner
  // keeps this height and changes the position and width.
  PanelProf->SetHeight(HauteurPanelProf);
  return true;
}

void TFicheAffichageInfosProfIdent::LargeurListe(const TypeTailleAffichage& taille, TZoneAffichage& zone, bool& fixe) {
  // The width is computed from the display's width step, and the zone is declared fixed.
  zone.Largeur = LargeurFicheIdentite(taille.PasLargeur);
  fixe = true;
}

void TFicheAffichageInfosProfIdent::Positionner(const TypeTailleAffichage&, TZoneAffichage&, TRect& r) {
  // The frame takes its rectangle before anything else, because the sizes below are read back from
  // Width() and Height().
  SetBoundsRect(r);
  if (PanelTitreProf) PanelTitreProf->SetWidth(Width());
  // The fields' panel and the message are built together: the panel 6
  // pixels under the band (whose height follows its caption), as wide, its
  // height kept; the message half-way down the frame, as wide.
  if (PanelProf) {
    PanelProf->SetBounds(0, PanelTitreProf->Height() + 6, PanelTitreProf->Width(), PanelProf->Height());
    LabelMessageAucuneSelection->SetBounds(0, Height() / 2, Width(), LabelMessageAucuneSelection->Height());
  }
  // The fields take the width right of the captions less a 12 pixel margin: a frame 400 wide gives
  // 400 - 130 - 12 = 258. A narrow frame stops at 60, so 180 gives 60 and not 38.
  for (TQSbsSkinPanelEdit* e : Edits)
    if (e) e->SetWidth(std::max<Integer>(Width() - GaucheChamp - 12, 60));
}

// Reloads the whole frame from the current selection and the stored data; the mode is ignored. The
// handlers below call it after a change, so what is shown is what was stored and not what was
// typed.
void TFicheAffichageInfosProfIdent::Actualiser(Byte) {
  if (!PanelProf) return;
  // Kept for the handlers, which write to the teacher shown here without reading the selection
  // again.
  professeur_ = ProfesseurSelectionne();
  const bool avec = professeur_ != 0;
  TVueIdentiteProfesseur vue;
  // Editing needs both a session that is not in consultation and the right to modify teachers.
  ReglerVueIdentiteProfesseur({.Professeur = avec, .Modifiable = !EnConsultation() && DroitModifierProf()}, vue);
  controles_.Appliquer(vue);
  for (Integer i = 0; i < NombreChamps; ++i)
    Edits[std::size_t(i)]->SetCaption(avec ? ValeurChampIdentite(professeur_, Champs[i]) : std::string());
  // Filling the combo boxes may raise their OnChange. This flag makes the handlers return at once;
  // without it a refill could be taken for a user's choice, written to the teacher and start
  // another refresh.
  remplissage_ = true;
  CBCivilite->Vider();
  for (const std::string& t : TextesCivilites()) CBCivilite->Items()->Add(t);
  // -1 leaves the box without a choice when no teacher is selected.
  CBCivilite->SetItemIndex(avec ? IndexCiviliteProfesseur(professeur_) : -1);
  CBVille->Vider();
  for (const std::string& t : TextesVilles()) CBVille->Items()->Add(t);
  // The index is a position in the texts just added, so the box must be filled before it is set.
  CBVille->SetItemIndex(avec ? IndexVilleProfesseur(professeur_) : -1);
  remplissage_ = false;
  // Cleared before the early return, so that the previous teacher's date does not stay on screen.
  LabelDateNaissance->SetCaption("");
  if (!avec) return;
  // XiLire moves the current record of the resources, which other code may rely on. The position
  // is saved here and restored at the end, so no return may be added in between.
  SauverPointeurRessource();
  if (XiLire(Ressources(), professeur_)) {
    // NomAfficheProfesseur is given no number: it works on the record just read, and so has to
    // stay after XiLire.
    PanelTitreProf->SetText(NomAfficheProfesseur(false, true, true, " ", true) + " - " +
                            TraduireCle("EcrAffInfosEleveIdentIdentiteDe"));
    // A date of 0 means none is recorded, and the label stays empty.
    if (Ressources()->Date > 0) LabelDateNaissance->SetCaption(FormatDateTime("dd/mm/yyyy", Ressources()->Date));
  }
  RestaurerPointeurRessource();
}

void TFicheAffichageInfosProfIdent::CBCiviliteChange() {
  // Ignores changes made by Actualiser itself, and those made with no teacher shown.
  if (remplissage_ || professeur_ == 0) return;
  const TIssueIdentite issue = ModifierCiviliteIdentite(professeur_, CBCivilite->ItemIndex());
  if (issue == TIssueIdentite::Modifie) {
    // The list is refreshed before the frame, since Actualiser takes the teacher from the list's
    // selection again. The pointer may be null when no list is displayed.
    if (IAffichageListe* liste = InfosListes[ListeProfesseurs].Liste) liste->Actualiser(true);
    Actualiser(0);
  }
}

void TFicheAffichageInfosProfIdent::CBVilleChange() {
  if (remplissage_ || professeur_ == 0) return;
  const TIssueIdentite issue = ModifierVilleIdentite(professeur_, CBVille->ItemIndex());
  if (issue == TIssueIdentite::Modifie) {
    if (IAffichageListe* liste = InfosListes[ListeProfesseurs].Liste) liste->Actualiser(true);
    Actualiser(0);
  } else if (const char* cle = CleIssueIdentite(issue)) {
    AfficherMessage(true, TraduireCle(cle), "", GMS_Information, BMS_Ok);
    // After a refusal the box still shows the rejected town; the refresh puts the stored one back.
    Actualiser(0);
  }
}

void TFicheAffichageInfosProfIdent::BtnVilleClick() {
  if (CrochetSaisieEnPlaceEnCours()) {
    InterrompreSaisieEnPlace(false);
    // The interruption may not succeed. If an entry is still open the click is dropped, so the
    // places list is not opened over it.
    if (CrochetSaisieEnPlaceEnCours()) return;
  }
  if (professeur_ == 0) return;
  // The places list edited; the place chosen in it becomes the teacher's town.
  const Cardinal lieu =
      ServicesInfosEleve.EditerListeReference(TListeReference::Ville, TraduireCle("EcrLstEditionVilles"));
  if (lieu != 0 && Lieux()) {
    // ModifierVilleIdentite expects a position, as CBVilleChange gives it from the combo box,
    // whereas the places list returns a record number. The number is therefore converted to its
    // rank in the index by label.
    const TIssueIdentite issue =
        ModifierVilleIdentite(professeur_, Integer(XiPositionDeFiche(Lieux(), lieu, IndexLieux::Libelle)));
    if (issue == TIssueIdentite::Modifie) {
      if (IAffichageListe* liste = InfosListes[ListeProfesseurs].Liste) liste->Actualiser(true);
    } else if (const char* cle = CleIssueIdentite(issue)) {
      AfficherMessage(true, TraduireCle(cle), "", GMS_Information, BMS_Ok);
    }
  }
  // The combo refilled with the places as they are now.
  Actualiser(0);
}

void TFicheAffichageInfosProfIdent::EditerDateNaissance() {
  // The label still receives double clicks when the teacher may not be edited, so the panel's
  // state is tested here.
  if (professeur_ == 0 || !PanelProf->Enabled()) return;
  TFicheRessource f{};
  if (!XiCopierFiche(Ressources(), professeur_, &f)) return;
  // The entry starts from the recorded date, or from today when there is none.
  TDateTime date = f.Date > 0 ? f.Date : Date();
  TypeToucheDeValidation touche = tvAucune;
  TRect r = LabelDateNaissance->BoundsRect();
  // The label is 16 pixels high, too low for an entry. From its top at 111 the rectangle is
  // extended to 132.
  r.Bottom = r.Top + HauteurChamp;
  if (SaisieDateEnPlace(PanelProf, r, 0, 0, true, nullptr, touche, date)) AppliquerDateNaissance(date);
}

void TFicheAffichageInfosProfIdent::AppliquerDateNaissance(double date) {
  // Today's date is passed along with the new one, so the rule does not read the clock itself.
  const TIssueIdentite issue = ModifierDateNaissanceIdentite(professeur_, date, Date());
  if (issue == TIssueIdentite::Modifie) {
    if (IAffichageListe* liste = InfosListes[ListeProfesseurs].Liste) liste->Actualiser(true);
    Actualiser(0);
  } else if (const char* cle = CleIssueIdentite(issue)) {
    // Nothing is refreshed on a refusal: the entry was separate from the label, which still shows
    // the stored date.
    MessageBeep(0);
    AfficherMessage(true, TraduireCle(cle), "", GMS_Information, BMS_Ok);
  }
}

void TFicheAffichageInfosProfIdent::EditerChamp(Integer champ) {
  // The index is checked before it is used in Edits and Champs; valid values are 0 to 8.
  if (champ < 0 || champ >= NombreChamps || professeur_ == 0 || !PanelProf->Enabled()) return;
  TQSbsSkinPanelEdit* e = Edits[std::size_t(champ)];
  // The text to edit is read from the stored data and not from the panel's caption.
  std::string texte = ValeurChampIdentite(professeur_, Champs[champ]);
  TypeToucheDeValidation touche = tvAucune;
  // The entry covers the panel exactly and limits the text to the field's length. A cancelled
  // entry returns false and nothing is written.
  if (SaisieTexteEnPlace(PanelProf, edtText, e->BoundsRect(), LongueurChampIdentite(Champs[champ]), true, false,
                         true, nullptr, touche, texte))
    AppliquerSaisie(champ, texte);
}

// Stores a text without opening an entry. The index is not checked here, so a caller must pass one
// from 0 to 8 with a teacher shown.
void TFicheAffichageInfosProfIdent::AppliquerSaisie(Integer champ, const std::string& texte) {
  const TIssueIdentite issue = ModifierChampIdentite(professeur_, Champs[champ], texte);
  if (issue == TIssueIdentite::Modifie) {
    if (IAffichageListe* liste = InfosListes[ListeProfesseurs].Liste) liste->Actualiser(true);
    Actualiser(0);
  } else if (const char* cle = CleIssueIdentite(issue)) {
    MessageBeep(0);
    AfficherMessage(true, TraduireCle(cle), "", GMS_Information, BMS_Ok);
  }
}
