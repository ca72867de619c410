/*
 * Builds the dialog that collects the criteria for finding courses and runs the extraction with
 * them. The constructor creates the controls from constant description tables, part after part,
 * and later parts use controls made by earlier ones. Clicks change either the boxes themselves or
 * the sets of chosen numbers and places kept beside the lists; Criteres gathers both into one
 * value, which Extraire hands to the extraction. AppliquerVue recomputes the controls' states
 * after a drag on the grid or a change to the card's resources. OuvrirExtractionCours resets the
 * shared card around the dialog and restores the course selection it found.
 */
#include "screens/courses/EcrExtractionCours.h"

#include <algorithm>

#include "data/courses/FicheCours.h"
#include "data/courses/SupRegroupementCours.h"
#include "data/courses/SupTypologieCours.h"
#include "data/courses/SupExtractionCours.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupJours.h"
#include "data/resources/SupParametres.h"
#include "data/resources/Sites.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupSite.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "platform/qt/StdCtrls.h"
#include "screens/courses/ControlesExtraction.h"
#include "screens/courses/GenresControlesCours.h"
#include "viewmodel/courses/DonneesFichesCours.h"
#include "screens/courses/ListesFicheExtraction.h"
#include "screens/courses/SupSelectionCours.h"
#include "containers/EnsembleNumeros.h"
#include "ui/controls/Patience.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/dialogs/PreparationDomaines.h"
#include "ui/skin/dialogs/QSRadioButton.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "ui/skin/dialogs/QSSkinObjetDomaine.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/LibellesHeures.h"

// Kept outside the dialog so that the choice outlives it: the two range radios write it on a
// click, and CreerPlage reads it to tick the right one at the next opening.
bool DansPlageExtraction = false;

namespace {

// The range's heading and its two radios are placed from these values (the heading 18 above
// GrilleY, the radios 6 below the grid), so moving or resizing the grid vertically carries them
// along.
constexpr Integer GrilleX = 770, GrilleY = 254;
constexpr TGrilleExtraction Grille{330, 200, 14, 36, 0};

// On a set, erase returns how many elements it removed, 0 or 1, so one lookup decides the
// direction: {3, 5} with 5 becomes {3}, and with 5 again becomes {3, 5}.
void Basculer(std::set<Cardinal>& ensemble, Cardinal valeur) {
  if (!ensemble.erase(valeur)) ensemble.insert(valeur);
}

// The dialog's parts, each made in turn (the constructor's order).
// The state boxes, each with its picture (the locked box with the red and
// the green locks).
const TDescriptionControle kCasesEtats[] = {
    {.Genre = kEnTeteExtraction, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, LabelEtat)), .X = 16, .Y = 12,
     .Legende = "SupConstEtat_des_cours3"},
    {.Genre = kImageNommee, .Nom = SansNom("VerrouRouge"), .X = 16, .Y = 34},
    {.Genre = kImageNommee, .Nom = SansNom("VerrouVert"), .X = 34, .Y = 34},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, CheckBoxVerrouilles)), .X = 56, .Y = 34, .L = 170,
     .H = 17, .Legende = "EcrExtCrVerrouilles"},
    {.Genre = kImageNommee, .Nom = SansNom("EtatPlace"), .X = 34, .Y = 54},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, CheckBoxPlaces)), .X = 56, .Y = 54, .L = 170,
     .H = 17, .Legende = "SupConstPlacés2"},
    {.Genre = kImageNommee, .Nom = SansNom("EtatNonPlace"), .X = 34, .Y = 74},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, CheckBoxNonPlaces)), .X = 56, .Y = 74, .L = 170,
     .H = 17, .Legende = "SupConstNon_placés3"},
    {.Genre = kImageNommee, .Nom = SansNom("EtatNonPlacable"), .X = 34, .Y = 94},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, CheckBoxNonPlacables)), .X = 56, .Y = 94, .L = 170,
     .H = 17, .Legende = "EcrExtCrNonPlacables"},
    {.Genre = kImageNommee, .Nom = SansNom("EtatEnEchec"), .X = 34, .Y = 114},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, CheckBoxEnEchec)), .X = 56, .Y = 114, .L = 170,
     .H = 17, .Legende = "EcrExtCrEnEchec"},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, CheckBoxFractionnes)), .X = 16, .Y = 144, .L = 200,
     .H = 17, .Legende = "EcrExtCrFractionnes"},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, CheckBoxNonFractionnes)), .X = 16, .Y = 164,
     .L = 200, .H = 17, .Legende = "EcrExtCrNonFractionnes"},
};

// The placement-property boxes, each master with its sub-boxes.
const TDescriptionControle kCasesProprietes[] = {
    {.Genre = kEnTeteExtraction, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, LabelProprietes)), .X = 246, .Y = 12,
     .Legende = "SupConstPropriétés_de_placement5"},
    {.Genre = kImageNommee, .Nom = SansNom("CoursFixe"), .X = 246, .Y = 34},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, CheckBoxFixe)), .X = 266, .Y = 34, .L = 190,
     .H = 17, .Legende = "SupConstPlace_fixe2"},
    {.Genre = kImageNommee, .Nom = SansNom("CoursMobile"), .X = 266, .Y = 54},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, CheckBoxFixeMobiles)), .X = 286, .Y = 54, .L = 170,
     .H = 17, .Legende = "SupConstSéances_mobiles3"},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, CheckBoxFixeDetermines)), .X = 286, .Y = 74,
     .L = 170, .H = 17, .Legende = "SupConstSéances_non_mobiles4"},
    {.Genre = kImageNommee, .Nom = SansNom("CoursVariable"), .X = 246, .Y = 98},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, CheckBoxVariable)), .X = 266, .Y = 98, .L = 190,
     .H = 17, .Legende = "SupConstPlace_variable2"},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, CheckBoxVariableMobiles)), .X = 286, .Y = 118,
     .L = 170, .H = 17, .Legende = "SupConstSéances_mobiles3"},
    {.Genre = kImageNommee, .Nom = SansNom("CoursCumulable"), .X = 266, .Y = 138},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, CheckBoxVariableCumulables)), .X = 286, .Y = 138,
     .L = 170, .H = 17, .Legende = "SupConstSéances_cumulables3"},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, CheckBoxVariableDetermines)), .X = 286, .Y = 158,
     .L = 170, .H = 17, .Legende = "EcrExtCrVariableDetermines"},
};

// The duration, the least numbers of teachers and classes (the first
// label's caption two texts), the weeks and the limit to the extracted
// courses; the action buttons follow (LignesBoutonsExtraction).
const TDescriptionControle kCriteres[] = {
    {.Genre = kLibelle, .X = 16, .Y = 199, .L = 90, .H = 15, .Legende = "SupConstDurée", .Texte = " :"},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, ComboBoxDuree)), .X = 110, .Y = 196, .L = 110,
     .H = 21},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, LabelAuMoins)), .X = 16, .Y = 229, .L = 150,
     .H = 15, .Legende = "EcrExtCrCoursAyant"},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, EditAuMoinsUnProf)), .X = 170, .Y = 226,
     .L = 40, .H = 21, .Texte = "0"},
    {.Genre = kLibelle, .X = 216, .Y = 229, .L = 90, .H = 15, .Legende = "EcrExtCrProfesseurs"},
    {.Genre = kSaisieSkin, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, EditAuMoinsUneClasse)), .X = 306, .Y = 226,
     .L = 40, .H = 21, .Texte = "0"},
    {.Genre = kLibelle, .X = 352, .Y = 229, .L = 110, .H = 15, .Legende = "EcrExtCrDiplomes"},
    {.Genre = kObjetDomaine, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, DomaineExtraction)), .X = 16, .Y = 254,
     .L = 728, .H = 60},
    {.Genre = kCase, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, BtnDepuisListeCrs)), .X = 16, .Y = 326, .L = 440,
     .H = 17, .Legende = "EcrExtCrLimiterRechercheCoursDejaExtraits"},
};

// The weighting, the owner and the access codes.
const TDescriptionControle kChoixPonderationEtCodes[] = {
    {.Genre = kLibelle, .X = 240, .Y = 199, .L = 90, .H = 15, .Legende = "SupConstPondération2", .Texte = " :"},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, ComboBoxPonderation)), .X = 334, .Y = 196,
     .L = 110, .H = 21},
    {.Genre = kLibelle, .X = 472, .Y = 199, .L = 96, .H = 15, .Legende = "SupConstPropriété_de4", .Texte = " :"},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, ComboBoxProprietaire)), .X = 572, .Y = 196,
     .L = 70, .H = 21},
    {.Genre = kLibelle, .X = 472, .Y = 229, .L = 96, .H = 15, .Legende = "SupConstAccessible_à3", .Texte = " :"},
    {.Genre = kCombo, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, ComboBoxAcces)), .X = 572, .Y = 226, .L = 70,
     .H = 21},
};

// The three lists at the top right have a table each because each is built by its own method,
// which then fits the columns and rows to the member the table has just filled.
const TDescriptionControle kListeTypologies[] = {
    {.Genre = kListeAEnTete, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, ListeTypologie)), .X = 770, .Y = 12,
     .L = 160, .H = 120, .Option = 17},
};
const TDescriptionControle kListeRegroupements[] = {
    {.Genre = kListeAEnTete, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, ListeRegroupementCours)), .X = 940,
     .Y = 12, .L = 160, .H = 120, .Option = 17},
};
const TDescriptionControle kListeSites[] = {
    {.Genre = kListeAEnTete, .Nom = SansNom(Q_LIE_MEMBRE(TVueExtractionCours, TFicheExtractionCours, ListeSite)),
     .X = 770, .Y = 140, .L = 330, .H = 90, .Option = 17},
};

// The range of places: the grid and the overlapping-or-within choice.
const TDescriptionControle kPlage[] = {
    {.Genre = kEnTeteExtraction, .X = 770, .Y = GrilleY - 18, .Legende = "EcrExtCrChoixPlage"},
    {.Genre = kDessin, .Nom = SansNom(Q_MEMBRE(TFicheExtractionCours, GrilleExtraction)), .X = GrilleX, .Y = GrilleY,
     .L = Grille.Largeur, .H = Grille.Hauteur},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueExtractionCours, TFicheExtractionCours, RBChevauchantPlage)),
     .X = 770, .Y = GrilleY + Grille.Hauteur + 6, .L = 165, .H = 17, .Legende = "EcrExtCrCoursChevauchantPlage",
     .Option = 2},
    {.Genre = kRadio, .Nom = SansNom(Q_LIE_MEMBRE(TVueExtractionCours, TFicheExtractionCours, RBDansPlage)), .X = 940,
     .Y = GrilleY + Grille.Hauteur + 6, .L = 165, .H = 17, .Legende = "EcrExtCrCoursDansLaPlage", .Option = 2},
};

// A heading's list of the card; a change to its entries updates the
// resource buttons of the dialog that owns it.
TControl* CreerListeRubrique(TControlesNommes& f, const TDescriptionControle& d, TWinControl* parent) {
  // With an owner of another type the cast gives null and the list is still built, but changes to
  // its entries update nothing. The callback keeps the bare pointer, so the list must not report
  // changes once the dialog is gone.
  auto* fiche = dynamic_cast<TFicheExtractionCours*>(f.Proprietaire());
  return PlacerListeFicheExtraction(f, d, parent, [fiche] {
    if (fiche) fiche->ActualiserBoutonsRessources();
  });
}
// The rows below store this object's address as their kind, so it must live as long as the table;
// that is why it stands at namespace level and before it.
const TGenreControle GenreListeRubrique{&CreerListeRubrique};

// The resources' choice (its second caption two texts) above the card's
// lists, one list per heading of the card (a click on its heading row
// opening the pick list), Option the heading.
constexpr Integer HautListes = 372, LargeurListe = 102, HauteurListe = 110, PasListes = 104;
// Heading r starts at 16 + r * 104 and is 102 wide, which leaves a gap of 2; the seventh list runs
// from 640 to 742. The names given here must be those of kListesRubriques, since the lists are
// found again by name after construction.
const TDescriptionControle kChoixRessources[] = {
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueExtractionCours, TFicheExtractionCours, BtnRadioToutesLesRessources)), .X = 16,
     .Y = 352, .L = 230, .H = 17, .Legende = "EcrExtCrToutesLesRessources", .Option = 3},
    {.Genre = kRadio,
     .Nom = SansNom(Q_LIE_MEMBRE(TVueExtractionCours, TFicheExtractionCours, BtnRadioAuMoinsUneRessource)), .X = 250,
     .Y = 352, .L = 300, .H = 17, .Legende = "EcrExtCrAuMoinsUneRessource", .Option = 3},
    {.Genre = &GenreListeRubrique, .Nom = SansNom("ListeMatieres"), .X = 16, .Y = HautListes, .L = LargeurListe,
     .H = HauteurListe, .Option = RF_Matiere},
    {.Genre = &GenreListeRubrique, .Nom = SansNom("ListeEnseignants"), .X = 16 + PasListes, .Y = HautListes,
     .L = LargeurListe, .H = HauteurListe, .Option = RF_Professeurs},
    {.Genre = &GenreListeRubrique, .Nom = SansNom("ListeRegroupements"), .X = 16 + 2 * PasListes, .Y = HautListes,
     .L = LargeurListe, .H = HauteurListe, .Option = RF_Groupes},
    {.Genre = &GenreListeRubrique, .Nom = SansNom("ListeDiplomes"), .X = 16 + 3 * PasListes, .Y = HautListes,
     .L = LargeurListe, .H = HauteurListe, .Option = RF_Classes},
    {.Genre = &GenreListeRubrique, .Nom = SansNom("ListePartiesTD"), .X = 16 + 4 * PasListes, .Y = HautListes,
     .L = LargeurListe, .H = HauteurListe, .Option = RF_PartiesTD},
    {.Genre = &GenreListeRubrique, .Nom = SansNom("ListeOptions"), .X = 16 + 5 * PasListes, .Y = HautListes,
     .L = LargeurListe, .H = HauteurListe, .Option = RF_PartiesOption},
    {.Genre = &GenreListeRubrique, .Nom = SansNom("ListeSalles"), .X = 16 + 6 * PasListes, .Y = HautListes,
     .L = LargeurListe, .H = HauteurListe, .Option = RF_Salles},
};
// The lists' names, by heading.
const char* const kListesRubriques[NombreRubriquesFiche] = {
    "ListeMatieres", "ListeEnseignants", "ListeRegroupements", "ListeDiplomes", "ListePartiesTD", "ListeOptions",
    "ListeSalles"};

// Whatever is typed gives a usable minimum: "4" gives 4, while "abc", an empty field and "-3" all
// give 0.
Integer NombreLu(const TQSbsSkinEdit* e) { return std::max<Integer>(0, StrToIntDef(e->Text(), 0)); }

// The greyed state is tested first because Checked() has only two answers and can't tell the third
// state apart.
TEtatCase EtatDe(const TQSSkinCheckBox* c) {
  if (c->State() == cbGrayed) return TEtatCase::Grisee;
  return c->Checked() ? TEtatCase::Cochee : TEtatCase::NonCochee;
}

// The reverse of EtatDe, used to show on a master box the state that the dialog keeps for it.
TCheckBoxState EtatBoite(TEtatCase e) {
  if (e == TEtatCase::Grisee) return cbGrayed;
  return e == TEtatCase::Cochee ? cbChecked : cbUnchecked;
}

}  // namespace

// The order of the parts matters. CreerPlage hooks the state boxes made by CreerCasesEtats, and
// CreerListesRessources moves the limit box and the buttons made by CreerCriteresEtBoutons. The
// resources' radios come last, and AppliquerVue relies on the first of them being null until then
// to know that the dialog is incomplete.
TFicheExtractionCours::TFicheExtractionCours(TComponent* owner) : TQSSkinFormArrondie(owner) {
  SetPosition(poMainFormCenter);
  SetClientWidth(760);
  SetClientHeight(394);
  SetCaption(TraduireCle("EcrExtCrExtractionDesCours"));
  CreerCasesEtats();
  CreerCasesProprietes();
  CreerCriteresEtBoutons();
  CreerChoixPonderationEtCodes();
  CreerListeTypologies();
  CreerListeRegroupements();
  CreerListeSites();
  CreerPlage();
  CreerListesRessources();
  // The final size, once everything is in place: the rightmost lists start at 940 and are 160
  // wide, so they end at 1100 and leave a margin of 16, the same as on the left.
  SetClientWidth(1116);
  SetClientHeight(556);
  // Both the domain's level 1 and the database parameters may be absent; the dialog then opens
  // without marked weeks.
  if (TQSSkinCustomDomaine* l1 = DomaineExtraction->Domaine(1))
    if (ParametresBase()) l1->SetSemainesMarquees(ParametresBase()->DomaineVerrouillage());
  // Comes after all the boxes exist, since the handlers are set directly on them.
  RelierCasesMaitres();
}

// The state boxes, each with its picture (the locked box with the red and
// the green locks).
void TFicheExtractionCours::CreerCasesEtats() {
  controles_.Construire(kCasesEtats);
}

// The placement-property boxes, each master with its sub-boxes.
void TFicheExtractionCours::CreerCasesProprietes() {
  controles_.Construire(kCasesProprietes);
}

// The duration, the least numbers of teachers and classes, the weeks, the
// limit to the extracted courses and the action buttons.
void TFicheExtractionCours::CreerCriteresEtBoutons() {
  controles_.Construire(kCriteres);
  // The buttons' first position is provisional: CreerListesRessources later moves them down, below
  // the card's lists.
  controles_.Construire(LignesBoutonsExtraction(354, 644, NomsBoutonsExtraction<TFicheExtractionCours>()));
  // A table row holds a single caption key, so a label made of two translated texts gets its full
  // caption here, after construction.
  LabelAuMoins->SetCaption(TraduireCle("EcrExtCrCoursAyant") + " " + TraduireCle("EcrExtCrauMoins"));
  // The blank first entry makes an entry's index equal to its duration in places, which Criteres
  // relies on: index 0 means no duration chosen, and index 3 is a duration of 3, shown as
  // TexteHeure(6).
  ComboBoxDuree->Items()->Add("");
  for (Integer i = 1; i <= PlacesParJour(); ++i) ComboBoxDuree->Items()->Add(TexteHeure(2 * i));
  ComboBoxDuree->SetItemIndex(0);
  // Enter in a least-number field ends its entry without pressing a button.
  for (TQSbsSkinEdit* e : {EditAuMoinsUnProf, EditAuMoinsUneClasse})
    e->OnKeyPress = [e](TObject*, char& key) {
      if (key != '\r') return;
      // Zeroing the key consumes it, so that the control does nothing more with Enter.
      key = 0;
      // The field is rewritten with the number that Criteres would read, so the user sees what
      // counts: "007" becomes "7" and "abc" becomes "0".
      e->SetText(std::to_string(NombreLu(e)));
    };
  PreparerSemainesExtraction(DomaineExtraction, false);
  // The mode arrives as a plain number and is cast without a check, so the numbers handed out for
  // the buttons must stay in step with the values of TModeExtraction.
  BrancherBoutonsExtraction({BtnExtraire, BtnAjouter, BtnEnlever, BtnAnnuler},
                            [this](Byte mode) { Extraire(TModeExtraction(mode)); });
}

// The weighting, the owner and the access codes.
void TFicheExtractionCours::CreerChoixPonderationEtCodes() {
  controles_.Construire(kChoixPonderationEtCodes);
  ComboBoxPonderation->Items()->Add("");
  // Runs parallel to the combo's entries: position 0, the blank entry, holds 0 for no weighting.
  // Criteres turns the chosen index into a record number through this vector.
  ponderations_ = {0};
  UnitePonderations.PourChaque(
      [this] {
        // The number and the text are added in the same step, which keeps the vector and the combo
        // aligned; skipping a record in only one of them would shift every later choice.
        ponderations_.push_back(UnitePonderations.Courant());
        ComboBoxPonderation->Items()->Add(TexteChoixPonderation(Ponderations()->Valeur));
        return false;
      },
      IndexPonderations::Valeur);
  ComboBoxPonderation->SetItemIndex(0);
  // The codes are kept beside each combo because CodeChoisi later finds the chosen one by its
  // index. Neither the vector nor its combo may be sorted or shortened alone.
  proprietaires_ = ChoixCodesUtilisateurs(false);
  RemplirChoixCodesExtraction(ComboBoxProprietaire, proprietaires_);
  acces_ = ChoixCodesUtilisateurs(true);
  RemplirChoixCodesExtraction(ComboBoxAcces, acces_);
}

// The typologies' list, each ticked when chosen.
void TFicheExtractionCours::CreerListeTypologies() {
  // The numbers are gathered in name order, and this order becomes that of the rows: row 1 shows
  // typologies_[0], row 2 typologies_[1]. The name isn't kept, only the record number from which
  // it is read again.
  UniteTypologies.PourChaque(
      [this] {
        typologies_.push_back(UniteTypologies.Courant());
        return false;
      },
      IndexTypologies::Nom);
  controles_.Construire(kListeTypologies);
  ColonnesACocherExtraction(
      ListeTypologie, TraduireCle("SupConstTypologie1"),
      [this](Integer ligne) -> std::string {
        // Rows count from 1, so row 0 and rows past the end must be turned away before the index
        // is lowered by one; otherwise the subtraction would reach outside the vector.
        if (ligne < 1 || ligne > Integer(typologies_.size())) return {};
        TGardePosition garde(UniteTypologies);
        // A record that can't be read gives an empty text, and its row stays in the list so that
        // the rows after it keep their numbers.
        return XiLire(TableTypologies(), typologies_[std::size_t(ligne - 1)]) ? LireChaineCourte(TableTypologies()->Nom, 13)
                                                                             : std::string();
      },
      [this](Integer ligne) {
        // The tick is worked out from the set of chosen numbers each time it is asked for, so a
        // click has only to change the set and have the list repainted.
        return ligne >= 1 && ligne <= Integer(typologies_.size()) &&
               typologiesChoisies_.count(typologies_[std::size_t(ligne - 1)]) != 0;
      });
  ListeTypologie->ActualiserNombreLignes(Integer(typologies_.size()), 0, 1);
  SurClicLigneExtraction(ListeTypologie, [this](Integer ligne) { BasculerTypologie(ligne); });
}

// The course groupings' list, "none" first.
void TFicheExtractionCours::CreerListeRegroupements() {
  // The leading 0 stands for "no grouping" and can be chosen like a real record: ticking row 1
  // puts 0 in regroupementsChoisis_, while row 2 is the first grouping read.
  regroupements_ = {0};
  UniteRegroupements.PourChaque(
      [this] {
        regroupements_.push_back(UniteRegroupements.Courant());
        return false;
      },
      IndexRegroupements::Nom);
  controles_.Construire(kListeRegroupements);
  ColonnesACocherExtraction(
      ListeRegroupementCours, TraduireCle("EcrExtCrRegroupement"),
      [this](Integer ligne) -> std::string {
        // Row 1 has no record behind it and is answered before any read, hence the lower limit of
        // 2 in the next test.
        if (ligne == 1) return TraduireCle("SupConstAucun1");
        if (ligne < 2 || ligne > Integer(regroupements_.size())) return {};
        TGardePosition garde(UniteRegroupements);
        return XiLire(TableRegroupements(), regroupements_[std::size_t(ligne - 1)])
                   ? LireChaineCourte(TableRegroupements()->Nom, 8)
                   : std::string();
      },
      [this](Integer ligne) {
        return ligne >= 1 && ligne <= Integer(regroupements_.size()) &&
               regroupementsChoisis_.count(regroupements_[std::size_t(ligne - 1)]) != 0;
      });
  ListeRegroupementCours->ActualiserNombreLignes(Integer(regroupements_.size()), 0, 1);
  SurClicLigneExtraction(ListeRegroupementCours, [this](Integer ligne) { BasculerRegroupement(ligne); });
}

// The sites' list, "none" first and the inconsistent sites last; shown with
// sites only.
void TFicheExtractionCours::CreerListeSites() {
  // There may be no sites object at all; avecSites_ is then false and sites_ holds just its 0. The
  // list is built all the same, as the code below uses it, and the flag is passed on to the view.
  // The text callback keeps this pointer, so the object must outlive the list.
  TSites* sites = SitesInstance();
  avecSites_ = sites && sites->AvecSites();
  sites_ = {0};
  if (avecSites_)
    for (Integer r = 0; r < sites->NombreSites(); ++r) sites_.push_back(sites->SiteDeRang(r));
  controles_.Construire(kListeSites);
  ColonnesACocherExtraction(
      ListeSite, TraduireCle("EcrExtRessourceSites"),
      [this, sites](Integer ligne) -> std::string {
        if (ligne == 1) return TraduireCle("SupConstAucun1");
        // The last row lies one past the vector. With three sites, sites_ has four elements: row 1
        // is "none", rows 2 to 4 are the sites and row 5 is the inconsistent ones.
        if (ligne == Integer(sites_.size()) + 1) return TraduireCle("EcrCoursAffSiteAucunAvecIncohérence");
        return sites && ligne >= 2 && ligne <= Integer(sites_.size()) ? sites->NomSite(sites_[std::size_t(ligne - 1)])
                                                                     : std::string();
      },
      [this](Integer ligne) {
        // The extra row has no number to put in sitesChoisis_, so its tick has a flag of its own,
        // and it must be tested before sites_ is indexed.
        if (ligne == Integer(sites_.size()) + 1) return sitesIncoherents_;
        return ligne >= 1 && ligne <= Integer(sites_.size()) && sitesChoisis_.count(sites_[std::size_t(ligne - 1)]) != 0;
      });
  // One row more than the vector has elements, for the inconsistent sites; the text, tick and
  // click code all expect this same count.
  ListeSite->ActualiserNombreLignes(Integer(sites_.size()) + 1, 0, 1);
  SurClicLigneExtraction(ListeSite, [this](Integer ligne) { BasculerSite(ligne); });
}

// The range of places: the grid and the overlapping-or-within choice.
void TFicheExtractionCours::CreerPlage() {
  controles_.Construire(kPlage);
  // The grid's callbacks carry a drag through its three stages: the first cell, the cells passed
  // over and the end. They share glissement_, premiere_, courante_ and copie_.
  BrancherGrilleExtraction(
      GrilleExtraction, Grille, [this] { DessinerGrille(); }, [this](Integer cellule) { CommencerGlissement(cellule); },
      [this](Integer cellule) { PoursuivreGlissement(cellule); }, [this] { TerminerGlissement(); });
  (DansPlageExtraction ? RBDansPlage : RBChevauchantPlage)->SetChecked(true);
  // The range applies to placed and locked courses: with neither ticked
  // it is emptied.
  for (TQSSkinCheckBox* c : {CheckBoxPlaces, CheckBoxVerrouilles})
    c->OnClick = [this](TObject*) {
      // One box still ticked is enough to keep the range, and an already empty range needs no
      // repainting.
      if (CheckBoxPlaces->Checked() || CheckBoxVerrouilles->Checked() || places_.empty()) return;
      places_.clear();
      // Besides ending any drag in progress, this reapplies the view, which depends on the number
      // of places chosen and has just seen it fall to 0.
      TerminerGlissement();
      GrilleExtraction->Invalidate();
    };
  RBDansPlage->OnClick = [](TObject*) { DansPlageExtraction = true; };
  RBChevauchantPlage->OnClick = [](TObject*) { DansPlageExtraction = false; };
}

// The subjects and resources of the extraction card, below which the limit
// box and the buttons go.
void TFicheExtractionCours::CreerListesRessources() {
  controles_.Construire(kChoixRessources);
  BtnRadioAuMoinsUneRessource->SetCaption(TraduireCle("EcrExtCrAuMoinsUneRessource") + " " +
                                          TraduireCle("EcrExtCrRessource"));
  BtnRadioToutesLesRessources->SetChecked(true);
  // The member at position r is bound to the control named at position r, so ListesFiche,
  // kListesRubriques and the heading numbers must share one order. Swapping two names would show
  // one heading's entries through another's member.
  for (std::size_t r = 0; r < ListesFiche.size(); ++r) {
    controles_.Lier(ListesFiche[r], kListesRubriques[r]);
    ListesFiche[r]->SetLargeurColonneParNom("Nom", 80);
  }
  // Counts what the card holds already, since entries present before the lists were made have sent
  // no change to this dialog, then applies the view.
  ActualiserBoutonsRessources();
  // The lists end at 372 + 110 = 482. The limit box goes to 492 and, being 17 high, ends at 509,
  // which leaves room for the buttons at 518.
  BtnDepuisListeCrs->SetTop(492);
  for (TQSbsSkinButton* b : {BtnExtraire, BtnAjouter, BtnEnlever, BtnAnnuler}) b->SetTop(518);
}

// The placement-property masters lead their sub-boxes and follow them.
void TFicheExtractionCours::RelierCasesMaitres() {
  // The same sub-boxes must be listed for the master's click and for theirs: the first sets them
  // all, the second compares how many are ticked with how many are listed.
  CheckBoxFixe->OnClick = [this](TObject*) {
    ClicMaitre(CheckBoxFixe, fixe_, {CheckBoxFixeMobiles, CheckBoxFixeDetermines});
  };
  for (TQSSkinCheckBox* c : {CheckBoxFixeMobiles, CheckBoxFixeDetermines})
    c->OnClick = [this](TObject*) {
      ClicSousCase(CheckBoxFixe, fixe_, {CheckBoxFixeMobiles, CheckBoxFixeDetermines});
    };
  CheckBoxVariable->OnClick = [this](TObject*) {
    ClicMaitre(CheckBoxVariable, variable_,
               {CheckBoxVariableMobiles, CheckBoxVariableCumulables, CheckBoxVariableDetermines});
  };
  for (TQSSkinCheckBox* c : {CheckBoxVariableMobiles, CheckBoxVariableCumulables, CheckBoxVariableDetermines})
    c->OnClick = [this](TObject*) {
      ClicSousCase(CheckBoxVariable, variable_,
                   {CheckBoxVariableMobiles, CheckBoxVariableCumulables, CheckBoxVariableDetermines});
    };
}

// Works from the state kept in etat and not from the box, because the click has already changed
// what the box shows. The kept state moves on through ClicCaseMaitre, then is shown on the master
// and spread to the sub-boxes.
void TFicheExtractionCours::ClicMaitre(TQSSkinCheckBox* maitre, TEtatCase& etat,
                                       std::initializer_list<TQSSkinCheckBox*> sous) {
  if (miseAJour_) return;
  // Setting a box from code can fire its OnClick just as a click does. Without this flag the
  // sub-boxes would call ClicSousCase halfway through the loop, and the master would be recomputed
  // from a partly updated group.
  miseAJour_ = true;
  etat = ClicCaseMaitre(etat);
  maitre->SetState(EtatBoite(etat));
  // The sub-boxes have two states only: they are ticked for a fully ticked master and cleared for
  // a greyed or an empty one.
  for (TQSSkinCheckBox* c : sous) c->SetChecked(etat == TEtatCase::Cochee);
  miseAJour_ = false;
}

// The opposite direction: the master's state is derived from its sub-boxes. With two of the three
// boxes under CheckBoxVariable ticked, EtatCaseMaitre receives 2 and 3. The result is stored in
// etat too, so that the next click on the master starts from what is shown.
void TFicheExtractionCours::ClicSousCase(TQSSkinCheckBox* maitre, TEtatCase& etat,
                                         std::initializer_list<TQSSkinCheckBox*> sous) {
  if (miseAJour_) return;
  miseAJour_ = true;
  Integer cochees = 0;
  for (TQSSkinCheckBox* c : sous) cochees += c->Checked() ? 1 : 0;
  etat = EtatCaseMaitre(cochees, Integer(sous.size()));
  maitre->SetState(EtatBoite(etat));
  miseAJour_ = false;
}

// Takes a plain copy of the boxes, so that the rules turning them into criteria need no controls.
// The two masters keep their three states; the other boxes are simply ticked or not.
TCasesExtraction TFicheExtractionCours::Cases() const {
  TCasesExtraction k;
  k.Verrouilles = CheckBoxVerrouilles->Checked();
  k.Places = CheckBoxPlaces->Checked();
  k.NonPlaces = CheckBoxNonPlaces->Checked();
  k.NonPlacables = CheckBoxNonPlacables->Checked();
  k.EnEchec = CheckBoxEnEchec->Checked();
  k.Fractionnes = CheckBoxFractionnes->Checked();
  k.NonFractionnes = CheckBoxNonFractionnes->Checked();
  k.Fixe = EtatDe(CheckBoxFixe);
  k.Variable = EtatDe(CheckBoxVariable);
  k.FixeDetermines = CheckBoxFixeDetermines->Checked();
  k.FixeMobiles = CheckBoxFixeMobiles->Checked();
  k.VariableDetermines = CheckBoxVariableDetermines->Checked();
  k.VariableMobiles = CheckBoxVariableMobiles->Checked();
  k.VariableCumulables = CheckBoxVariableCumulables->Checked();
  return k;
}

// Reads the whole dialog into a value of its own and changes nothing in it, so the criteria no
// longer depend on the controls once it returns.
TCriteresExtractionCours TFicheExtractionCours::Criteres() const {
  TCriteresExtractionCours c;
  AppliquerCasesExtraction(Cases(), c);
  // The index is -1 when nothing is selected, and converting that to an unsigned number would give
  // a huge duration; the limit at 0 makes it the same as the blank entry.
  c.Duree = Cardinal(std::max<Integer>(0, ComboBoxDuree->ItemIndex()));
  c.MinimumProfesseurs = NombreLu(EditAuMoinsUnProf);
  c.MinimumClasses = NombreLu(EditAuMoinsUneClasse);
  if (TQSSkinCustomDomaine* l1 = DomaineExtraction->Domaine(1)) c.Semaines = l1->Domaine();
  const Integer p = ComboBoxPonderation->ItemIndex();
  // Both the blank entry (0) and no selection (-1) give 0. Index 2 gives ponderations_[2], the
  // second weighting read, because position 0 is taken by the blank.
  c.Ponderation = p > 0 && std::size_t(p) < ponderations_.size() ? ponderations_[std::size_t(p)] : 0;
  c.Proprietaire = CodeChoisi(proprietaires_, ComboBoxProprietaire->ItemIndex());
  c.Acces = CodeChoisi(acces_, ComboBoxAcces->ItemIndex());
  c.Typologies = typologiesChoisies_;
  c.Regroupements = regroupementsChoisis_;
  c.Sites = sitesChoisis_;
  c.SitesIncoherents = sitesIncoherents_;
  c.Places = places_;
  c.EntierementDansPlage = RBDansPlage->Checked();
  // The subjects and resources come from the shared card, not from controls of this dialog;
  // without a card none are added. ToutesLesRessources is set after this call so that the radio
  // has the last word on it.
  if (DonneesFicheCours* k = DonneesFicheExtraction()) CriteresDepuisFiche(*k, c);
  c.ToutesLesRessources = BtnRadioToutesLesRessources->Checked();
  return c;
}

// Runs one extraction in the given mode: criteria read, courses extracted behind the waiting
// message, work period widened if the user agrees, course views refreshed.
void TFicheExtractionCours::Extraire(TModeExtraction mode) {
  // Done before the long work starts, so that a second click can't launch another extraction on
  // top of this one.
  for (TQSbsSkinButton* b : {BtnExtraire, BtnAjouter, BtnEnlever}) b->SetEnabled(false);
  const TCriteresExtractionCours criteres = Criteres();
  const bool limite = BtnDepuisListeCrs->Checked();
  // The work captures the local criteria and limit by reference, so it must be finished when this
  // call returns.
  FairePatienter(TraduireCle("SupConstExtraction_en_cours_...7"),
                 [&] { ExtraireCoursSelonCriteres(criteres, mode, limite); });
  if (TParametresUtilisateur* p = ParametresUtilisateur()) {
    const TypeDomaineHebdomadaire travail = p->Valeurs().DomaineTravail;
    // The difference leaves the weeks asked for that lie outside the work period, and the question
    // is put only if there are some. With a period of weeks 1 to 20 and criteria on 18 to 25,
    // weeks 21 to 25 remain; a yes makes the period 1 to 25.
    if (!(criteres.Semaines - travail).EstVide() &&
        ServicesExtractionCours.Question(TraduireCle("EcrExtCrConfirmationPeriode")))
      ChangerPeriodeTravail(travail + criteres.Semaines);
  }
  // Outside the condition above, because the extraction has been run whether or not the period
  // changes.
  ServicesExtractionCours.ActualiserVuesCours({});
}

void TFicheExtractionCours::ActualiserBoutonsRessources() {
  std::size_t ressources = 0;
  // Starts at 1 to leave out heading 0, the subjects, which aren't resources: two subjects and one
  // room count as 1.
  for (Byte r = 1; r < NombreRubriquesFiche; ++r) ressources += EntreesFicheExtraction(r).size();
  ressources_ = ressources;
  AppliquerVue();
}

// A click outside the records, such as on row 0, is ignored. The repaint is needed because the set
// has changed without the list knowing of it.
void TFicheExtractionCours::BasculerTypologie(Integer ligne) {
  if (ligne < 1 || ligne > Integer(typologies_.size())) return;
  Basculer(typologiesChoisies_, typologies_[std::size_t(ligne - 1)]);
  ListeTypologie->Liste()->Invalidate();
}

// Row 1 passes the test too and switches the number 0, so "none" can be combined with real
// groupings.
void TFicheExtractionCours::BasculerRegroupement(Integer ligne) {
  if (ligne < 1 || ligne > Integer(regroupements_.size())) return;
  Basculer(regroupementsChoisis_, regroupements_[std::size_t(ligne - 1)]);
  ListeRegroupementCours->Liste()->Invalidate();
}

// The row after the last site switches the flag, the others switch a number in the set. With four
// elements in sites_, row 5 is the flag and row 4 the number sites_[3].
void TFicheExtractionCours::BasculerSite(Integer ligne) {
  if (ligne == Integer(sites_.size()) + 1)
    sitesIncoherents_ = !sitesIncoherents_;
  else if (ligne >= 1 && ligne <= Integer(sites_.size()))
    Basculer(sitesChoisis_, sites_[std::size_t(ligne - 1)]);
  ListeSite->Liste()->Invalidate();
}

void TFicheExtractionCours::CommencerGlissement(Integer cellule) {
  glissement_ = true;
  // A range applies only to placed and locked courses, so drawing one ticks both boxes if neither
  // is ticked. A single ticked box is left as the user's choice.
  if (!CheckBoxPlaces->Checked() && !CheckBoxVerrouilles->Checked()) {
    CheckBoxPlaces->SetChecked(true);
    CheckBoxVerrouilles->SetChecked(true);
  }
  premiere_ = courante_ = cellule;
  // The range as it was before the drag is kept, because each step is computed afresh from it and
  // not from the previous step; cells passed over and then left again can thus return to their
  // former state.
  copie_ = places_;
  // The lower limit of 1 keeps a day from having no places, should PlacesParJour() give 0.
  places_ = SelectionGlissee(copie_, premiere_, courante_, std::max<Integer>(1, PlacesParJour()));
  GrilleExtraction->Invalidate();
}

void TFicheExtractionCours::PoursuivreGlissement(Integer cellule) {
  // Moves without a drag begun are ignored, and so are those within one cell, which would only
  // recompute and repaint the same range.
  if (!glissement_ || cellule == courante_) return;
  courante_ = cellule;
  places_ = SelectionGlissee(copie_, premiere_, courante_, std::max<Integer>(1, PlacesParJour()));
  GrilleExtraction->Invalidate();
}

// The view is applied here and not at each step, so the controls that depend on the number of
// places follow once the drag is over. It may be called with no drag in progress, as when the
// range is emptied.
void TFicheExtractionCours::TerminerGlissement() {
  glissement_ = false;
  AppliquerVue();
}

void TFicheExtractionCours::AppliquerVue() {
  if (!BtnRadioToutesLesRessources) return;  // not built yet
  // The view receives only flags and counts, so its rules can be worked out without the dialog.
  // What it answers is applied to the controls by controles_.
  controles_.Appliquer(VueExtractionCours({.AvecSites = avecSites_,
                                           .DansPlage = RBDansPlage->Checked(),
                                           .Places = places_.size(),
                                           .Ressources = ressources_,
                                           .ToutesLesRessources = BtnRadioToutesLesRessources->Checked()}));
}

// Reads places_ while painting, which is why each change to the range must be followed by an
// Invalidate of the grid.
void TFicheExtractionCours::DessinerGrille() {
  DessinerGrilleExtraction(GrilleExtraction->Canvas(), Grille, [this](Cardinal cellule) {
    return places_.count(cellule) ? TColor(0xFF0000) : TColor(0xFFFFFF);
  });
}

namespace {
// Set while OuvrirExtractionCours is showing the dialog, null otherwise. It only refers to the
// dialog and doesn't own it.
TFicheExtractionCours* Ouverte = nullptr;
}  // namespace

// Gives null when the dialog isn't being shown, so callers must test the result.
TFicheExtractionCours* FicheExtractionCoursOuverte() { return Ouverte; }

// Shows the dialog from start to end. The selection and the work period are read before anything
// can change them, and the shared card is reset both before and after, so that no entries pass
// from one opening to the next.
void OuvrirExtractionCours() {
  const TParametresUtilisateur* p = ParametresUtilisateur();
  // Without user preferences the card starts on weeks 1 to 52.
  const TypeDomaineHebdomadaire travail =
      p ? p->Valeurs().DomaineTravail : TypeDomaineHebdomadaire::Intervalle(1, 52);
  TEnsembleNumeros selection;
  LireSelectionCours(selection);
  DonneesFicheCours* carte = DonneesFicheExtraction();
  // Must come before the dialog is created, since its constructor counts the card's entries to set
  // the first state of its controls.
  if (carte) InitialiserFicheCours(travail, *carte);
  // The dialog is created inside the callback, and Ouverte is set there at once, so that code
  // running while it is shown can find it.
  MontrerDialogueExtraction(false, [] {
    Ouverte = NewForm<TFicheExtractionCours>(Application);
    return Ouverte;
  });
  // Cleared before the card is reset and the views are refreshed, so that nothing they call can
  // reach a dialog that is over.
  Ouverte = nullptr;
  // Hidden: the card emptied, the selection of the opening chosen again,
  // the course list refreshed.
  if (carte) InitialiserFicheCours(travail, *carte);
  SelectionnerCours(selection, true);
  ServicesExtractionCours.ActualiserVuesCours(NumerosDe(selection));
}
