#include "screens/settings/dialogs/FicheListeEdition.h"

#include <algorithm>
#include <memory>

#include "data/resources/EcransHooks.h"
#include "data/resources/SupReferences.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/Forms.h"
#include "screens/courses/EcrSelec.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinCtrls.h"
#include "ui/skin/ServicesApplication.h"
#include "viewmodel/main/InfosEleve.h"

namespace {

// A character of the list's font, and the scroll bar's arrow (the sizes
// of the offscreen screen step).
constexpr Integer LargeurCaractere = 7, HauteurFleche = 17;
const TMetriquesEditionListes Metriques{};

// The list in its panel, the buttons in theirs, each given to its panel and
// placed once the entries are counted (Dimensionner).
const TDescriptionControle kControles[] = {
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheListeEdition, PanelListeEdition)), .Option = 1},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheListeEdition, ListeEdition)), .Parent = "PanelListeEdition"},
    {.Genre = kPanneau, .Nom = SansNom(Q_MEMBRE(TFicheListeEdition, PanelBoutons)), .Option = 1},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheListeEdition, BtnQuitter)), .Parent = "PanelBoutons",
     .Legende = "EcrLstEditionFermer"},
    {.Genre = kBouton, .Nom = SansNom(Q_MEMBRE(TFicheListeEdition, BtnValider)), .Parent = "PanelBoutons",
     .Legende = "EcrLstEditionValider"},
};

// Any value other than countries or admission modes means places; Table, IndexNom and the text
// choices below follow the same rule and must stay in step.
TUniteTableBase& Unite(Byte liste) {
  if (liste == ListeEditionPays) return UnitePays;
  if (liste == ListeEditionModalites) return UniteModalites;
  return UniteLieux;
}

void* Table(Byte liste) {
  if (liste == ListeEditionPays) return Pays();
  if (liste == ListeEditionModalites) return Modalites();
  return Lieux();
}

// The index that gives the alphabetical order of the lines, each table having its own.
Integer IndexNom(Byte liste) {
  if (liste == ListeEditionPays) return IndexPays::Nom;
  if (liste == ListeEditionModalites) return IndexModalites::Libelle;
  return IndexLieux::Libelle;
}

// One width per column, so the size of this vector is also the number of columns. Countries have
// 3; the others have one, of 60 * 7 + 17 = 437 pixels for admission modes and 30 * 7 + 17 = 227
// for places.
std::vector<Integer> Largeurs(Byte liste) {
  if (liste == ListeEditionPays) return {50, 200, 200};
  return {(liste == ListeEditionModalites ? 60 : 30) * LargeurCaractere + HauteurFleche};
}

void Informer(const std::string& texte, const std::string& titre = "") {
  AfficherMessage(true, texte, titre, GMS_Information, BMS_Ok);
}

}  // namespace

TFicheListeEdition::TFicheListeEdition(TComponent* owner, Byte liste) : TQSSkinFormArrondie(owner), liste_(liste) {
  SetAide(false);
  SetConfiguration(false);
  TControlesNommes& controles = controles_;
  // Fills the control members used from the next line on.
  controles.Construire(kControles);
  ListeEdition->SetFixedCols(0);
  ListeEdition->SetDefaultRowHeight(Metriques.HauteurLigne);
  ListeEdition->SetScrollBars(ssVertical);
  BtnQuitter->Cancel = true;
  BtnQuitter->ModalResult = mrCancel;
  BtnValider->ModalResult = mrOk;
  Colonnes();
  // Selecting a line also makes its record current in the table, and the data functions rely on
  // that.
  ListeEdition->SurSelection = [this](TObject*) { SelectionnerLigne(ListeEdition->LigneSelectionnee(1)); };
  ListeEdition->SurAccederInfoFantome = [this](TObject*, Integer, Integer row) {
    // The hint gets a displayed row, which is turned into a data line before Texte is asked.
    return Info(ListeEdition->Liste()->LigneDonnee(row));
  };
  // Without the right to edit, no deletion handler is attached, and Colonnes leaves out the
  // creation, deletion and cell editing options too.
  if (EleveModifiable())
    ListeEdition->SurSuppression = [this](TObject*) { SupprimerLigne(ListeEdition->LigneSelectionnee(1)); };
  // Last, since it sets the number of lines and then sizes a window whose columns and buttons must
  // exist.
  Actualiser();
}

void TFicheListeEdition::Colonnes() {
  const bool pays = liste_ == ListeEditionPays;
  // Countries need one more fixed row, as theirs are the only columns given a title.
  ListeEdition->SetFixedRows(pays ? 2 : 1);
  ListeEdition->SetLibelleCreationCourt(TraduireCle(pays ? "SupConstNouvelle1" : "SupConstNouveau1"));
  ListeEdition->SetLibelleCreationLong(TraduireCle(pays                                ? "EcrLstEditionNouvelleNationalite"
                                                   : liste_ == ListeEditionModalites ? "EcrLstEditionNouvelleAdmission"
                                                                                     : "EcrLstEditionNouveau"));
  ListeEdition->SetOWKOptions(EleveModifiable() ? TOWKOptions{AvecCreation, AvecSuppression, AvecModification}
                                                : TOWKOptions{});
  const std::vector<Integer> largeurs = Largeurs(liste_);
  const char* titres[3] = {Q_CLE_TRADUCTION("SupConstCode"), Q_CLE_TRADUCTION("SupAffInfosEleveIdentPays"),
                           Q_CLE_TRADUCTION("SupAffInfosEleveIdentNationalite")};
  const Integer longueurs[3] = {3, 30, 30};
  // Runs over the widths, so titres and longueurs are read past their first entry only for the
  // three country columns.
  for (Integer k = 0; k < Integer(largeurs.size()); ++k) {
    TDessinColonne titre;
    if (pays)
      titre = [cle = std::string(titres[k])](TOWKCustomList* l, Integer, Integer, TListOWKDrawState, TRect& r) {
        l->Canvas()->Font()->SetStyle(TFontStyles{fsBold});
        l->Canvas()->Font()->SetColor(clBlack);
        DessinerTexteCellule(l->Canvas(), r, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, TraduireCle(cle), 2);
      };
    // Greatest number of characters accepted: 3, 30 and 30 for a country's code, name and
    // nationality, 60 for an admission mode, 30 for a place.
    const Integer longueur = pays ? longueurs[k] : liste_ == ListeEditionModalites ? 60 : 30;
    // Left empty when editing is not allowed, which gives the column no editor.
    TEditionColonne edition;
    if (EleveModifiable())
      edition = [this, k, longueur](TOWKCustomList* l, Integer col, Integer row, bool& continuer,
                                    TypeToucheDeValidation& touche) {
        // Rows that hold no data are brought to 0, the value SaisirTexte takes as a creation.
        const Integer ligne = std::max<Integer>(l->LigneDonnee(row), 0);
        std::string texte = ligne == 0 ? std::string() : Texte(ligne, k);
        // The order matters: when the cell editor gives up, SaisirTexte is not called and nothing
        // is stored. Either failure stops the move to a next cell.
        if (!EditerCelluleListe(l, edtText, col, row, longueur, true, true, ValiderSurTabulationOuRetour, touche,
                                texte) ||
            !SaisirTexte(ligne, k, texte))
          continuer = false;
      };
    ListeEdition->AjouterColonne(
        IntToStr(k), largeurs[std::size_t(k)], titre, nullptr,
        [this, k](TOWKCustomList* l, Integer, Integer row, TListOWKDrawState, TRect& r) {
          // Rows without data are left for the list itself to draw.
          const Integer ligne = l->LigneDonnee(row);
          if (ligne >= 1)
            DessinerTexteCellule(l->Canvas(), r, 3, DT_LEFT | DT_VCENTER | DT_SINGLELINE, Texte(ligne, k), 2);
        },
        edition);
  }
}

// Lines count from 1; one out of range gives an empty text, so drawing and hints may ask freely.
// The column matters only for countries.
std::string TFicheListeEdition::Texte(Integer ligne, Integer colonne) const {
  if (ligne < 1 || ligne > Integer(fiches_.size())) return {};
  const Cardinal n = fiches_[std::size_t(ligne - 1)];
  if (liste_ == ListeEditionPays) return colonne == 0 ? CodePays(n) : colonne == 1 ? NomPays(n) : NationalitePays(n);
  return liste_ == ListeEditionModalites ? LibelleModalite(n) : LibelleLieu(n);
}

void TFicheListeEdition::Actualiser() {
  fiches_.clear();
  // A table that is not available leaves an empty list rather than an error.
  if (void* table = Table(liste_)) {
    TGardePosition garde(Unite(liste_));
    const Cardinal nombre = XiNombreFiches(table);
    // Positions in the index start at 1. One that yields no record number is skipped, so fiches_
    // may be shorter than the table's count.
    for (Cardinal position = 1; position <= nombre; ++position)
      if (const Cardinal n = XiFicheALaPosition(table, position, IndexNom(liste_))) fiches_.push_back(n);
  }
  ListeEdition->ActualiserNombreLignes(Integer(fiches_.size()), 1, 0);
  // The window's height depends on the number of lines, so it is computed again after each reload.
  Dimensionner();
}

void TFicheListeEdition::Dimensionner() {
  dimensions_ = DimensionnerEditionListes(Integer(fiches_.size()), Largeurs(liste_), Metriques);
  // The client width is set first because the panel and button positions below are computed from
  // it.
  SetClientWidth(dimensions_.LargeurDialogue - 2 * Metriques.CadreLargeur);
  const Integer hauteurListe = dimensions_.HauteurListe;
  PanelListeEdition->SetBounds(0, 0, dimensions_.LargeurListe + 4, hauteurListe);
  // The list across its panel but 2 pixels each side.
  ListeEdition->SetBounds(2, 0, PanelListeEdition->ClientWidth() - 4, PanelListeEdition->ClientHeight());
  PanelBoutons->SetBounds(0, hauteurListe, ClientWidth(), Metriques.HauteurBoutons);
  // The buttons 8 pixels apart at the right of the form's client width, 75
  // wide whatever their texts.
  BtnValider->SetBounds(ClientWidth() - (8 + 75), 8, 75, 25);
  // For a client width of 400, Validate starts at 317 and Close at 234; Close ends at 309, 8
  // pixels before Validate.
  BtnQuitter->SetBounds(ClientWidth() - 2 * (8 + 75), 8, 75, 25);
  SetClientHeight(hauteurListe + Metriques.HauteurBoutons);
}

bool TFicheListeEdition::SelectionnerLigne(Integer ligne) {
  if (ligne < 1 || ligne > Integer(fiches_.size()) || !Table(liste_)) return false;
  // Reads the record so that it becomes the table's current one; false for a line out of range or
  // when there is no table.
  return XiLire(Table(liste_), fiches_[std::size_t(ligne - 1)]);
}

bool TFicheListeEdition::SaisirTexte(Integer ligne, Integer colonne, const std::string& saisi) {
  // Surrounding blanks are dropped before the test, so a text of blanks alone is refused like an
  // empty one.
  const std::string texte = Trim(saisi);
  if (!EleveModifiable() || !Table(liste_) || texte.empty()) return false;
  if (ligne >= 1) {
    // The Modifier functions take only the text and act on the current record, so the edited
    // line's record must be made current first.
    if (!SelectionnerLigne(ligne)) return false;
    bool ok = false;
    if (liste_ == ListeEditionPays)
      ok = colonne == 0 ? ModifierCodePays(texte) : colonne == 1 ? ModifierNomPays(texte) : ModifierNationalitePays(texte);
    else
      ok = liste_ == ListeEditionModalites ? ModifierNomModalite(texte) : ModifierLibelleLieu(texte);
    if (ok) {
      // Signalled only after a successful change; the list is then just redrawn, and the line
      // keeps its place until the next Actualiser.
      SignalerModificationDonnees();
      ListeEdition->Invalidate();
    }
    return ok;
  }
  // The creation line: a country waits for its third column.
  if (liste_ == ListeEditionPays && colonne < 2) {
    (colonne == 0 ? codeSaisi_ : nomSaisi_) = texte;
    // The code or name is only kept aside, and true lets the entry go on to the next column; the
    // record is created once the nationality is given.
    return true;
  }
  // For a country the text just typed is the nationality, so the name comes from the column typed
  // before.
  const std::string nom = liste_ == ListeEditionPays ? nomSaisi_ : texte;
  // Names are compared in upper case, so "France" is found when "FRANCE" is in the list. For a
  // country the name column is compared, not the code.
  bool existe = false;
  for (Integer l = 1; l <= Integer(fiches_.size()); ++l)
    existe = existe || AnsiUpperCase(Texte(l, liste_ == ListeEditionPays ? 1 : 0)) == AnsiUpperCase(nom);
  bool ok = false;
  if (!existe) {
    TGardePosition garde(Unite(liste_));
    ok = liste_ == ListeEditionPays        ? CreerPays(nom, texte, codeSaisi_)
         : liste_ == ListeEditionModalites ? CreerModalite(texte)
                                           : CreerLieu(texte);
  }
  // Emptied whether or not the creation worked, so nothing of this country carries over into the
  // next one typed.
  codeSaisi_.clear();
  nomSaisi_.clear();
  if (!ok) {
    Informer(TraduireCle("SupConstNomDejaDansListe"));
    return false;
  }
  // The reload puts the new entry at its alphabetical place, so its line is not known beforehand
  // and is looked up by name below.
  Actualiser();
  // The new entry selected.
  for (Integer l = 1; l <= Integer(fiches_.size()); ++l)
    if (AnsiUpperCase(Texte(l, liste_ == ListeEditionPays ? 1 : 0)) == AnsiUpperCase(nom)) {
      // The list's own selection and the table's current record are separate, and both are moved
      // to the new entry.
      ListeEdition->ViderSelection();
      ListeEdition->SelectionnerLigne(l);
      SelectionnerLigne(l);
    }
  SignalerModificationDonnees();
  return true;
}

bool TFicheListeEdition::SupprimerLigne(Integer ligne) {
  // Makes the record current, since the usage tests that follow take no argument.
  if (!EleveModifiable() || !SelectionnerLigne(ligne)) return false;
  const bool utilise = liste_ == ListeEditionPays        ? PaysUtilise()
                       : liste_ == ListeEditionModalites ? ModaliteUtilisee()
                                                         : LieuUtilise();
  // An entry still in use is refused with a message, before any question is put to the user.
  if (utilise) {
    Informer(TraduireCle(liste_ == ListeEditionPays        ? "EcrLstSelectionSuppressionImpossible2"
                         : liste_ == ListeEditionModalites ? "EcrLstSelectionSuppressionImpossible5"
                                                           : "EcrLstSelectionSuppressionImpossible4"),
             TraduireCle("EcrLstSelectionSuppressionImpossible3"));
    return false;
  }
  const std::string question =
      TraduireCle(liste_ == ListeEditionPays        ? "EcrLstSelectionSupprimerPays"
                  : liste_ == ListeEditionModalites ? "SupAffInfosEleveIdentLieuConfirmerSuppressionModaliteAdmission"
                                                    : "SupAffInfosEleveIdentLieuConfirmerSuppressionLieu");
  // Any answer but yes, closing the box included, keeps the entry.
  if (AfficherMessage(true, question, "", GMS_Confirmation, BMS_Oui | BMS_Non) != RM_Oui) return false;
  // Deletion goes by record number, not by the current record.
  const Cardinal n = fiches_[std::size_t(ligne - 1)];
  const bool ok = liste_ == ListeEditionPays        ? SupprimerPaysNumero(n)
                  : liste_ == ListeEditionModalites ? SupprimerModaliteNumero(n)
                                                    : SupprimerLieuNumero(n);
  if (!ok) return false;
  SignalerModificationDonnees();
  // The lines after the deleted one move up, so a selection kept by line number would point to
  // another entry.
  ListeEdition->ViderSelection();
  Actualiser();
  return true;
}

// The hint shows the nationality for a country and the label itself for the other lists.
std::string TFicheListeEdition::Info(Integer ligne) const { return Texte(ligne, liste_ == ListeEditionPays ? 2 : 0); }

// Opens the dialog at the given position and returns mrOk only when an entry was chosen; the
// choice is then the table's current record.
TModalResult EditerListe(const TPoint& position, const std::string& titre, Byte liste) {
  auto* brut = new TFicheListeEdition(Application, liste);
  AppliquerDonneesSkin(brut, 0);
  const std::unique_ptr<TFicheListeEdition, void (*)(TFicheListeEdition*)> fiche(
      brut, [](TFicheListeEdition* f) { f->Free(); });
  fiche->SetCaption(titre);
  fiche->SetPosition(poDesigned);
  fiche->SetBounds(position.X, position.Y, fiche->Width(), fiche->Height());
  const TModalResult r = fiche->ShowModal();
  // Validating with nothing selected counts as a cancel, so callers never take an old current
  // record for a choice.
  if (r != mrOk || fiche->ListeEdition->NombreLignesSelectionnees() == 0) return mrCancel;
  // The chosen entry made current.
  fiche->SelectionnerLigne(fiche->ListeEdition->LigneSelectionnee(1));
  return mrOk;
}

bool EditerListeLieux(const TPoint& position) {
  return EditerListe(position, TraduireCle("EcrLstEditionLieux"), ListeEditionLieux) == mrOk;
}
// Towns share the table of places; only the window's title differs.
bool EditerListeVilles(const TPoint& position) {
  return EditerListe(position, TraduireCle("EcrLstEditionVilles"), ListeEditionLieux) == mrOk;
}
bool EditerListeNationalites(const TPoint& position) {
  return EditerListe(position, TraduireCle("EcrLstEditionNationalites"), ListeEditionPays) == mrOk;
}
bool EditerListeModalitesAdmission(const TPoint& position) {
  return EditerListe(position, TraduireCle("EcrLstEditionModaliteAdmission"), ListeEditionModalites) == mrOk;
}

// Returns the number of the chosen record, or 0 when nothing was chosen. Anything but a
// nationality or an admission mode opens the places.
Cardinal EditerListeReferenceEleve(TListeReference liste, const std::string& titre) {
  const Byte l = liste == TListeReference::Nationalite ? ListeEditionPays
                 : liste == TListeReference::Modalite  ? ListeEditionModalites
                                                       : ListeEditionLieux;
  // The dialog opens at the selection window's top left corner, so that window must exist when
  // this is called.
  const TFicheSelection* selection = FicheSelection();
  if (EditerListe({selection->Left(), selection->Top()}, titre, l) != mrOk || !Table(l)) return 0;
  // EditerListe has just made the chosen entry current, so its number can be read straight from
  // the table.
  return XiNumeroCourant(Table(l));
}
