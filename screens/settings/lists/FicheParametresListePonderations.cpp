/*
 * Shows weighting records as rows of fraction and decimal text and lets rows be created, changed
 * and deleted. Actualiser fills numeros_ with the record numbers in value order, and row n stands
 * for numeros_[n - 1] in drawing, hints and changes. An edit goes from the cell callback to
 * EditerCellule, then the dialog, then EcrireValeur; a deletion goes from the list's callback to
 * SupprimerLignes, which asks first. Both writers check the right to change by themselves and, on
 * success, signal the change and rebuild the rows. Text widths are measured on the canvas to line
 * up the separators.
 */
#include "screens/settings/lists/FicheParametresListePonderations.h"

#include <algorithm>

#include "data/resources/EcransHooks.h"
#include "data/resources/SupReferences.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "screens/settings/general/FichesPreferencesGenerales.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/QSSkinListe.h"
#include "viewmodel/settings/Ponderations.h"

// The weighting dialog's entry (screens/settings/dialogs/FichePonderation.h,
// whose form shares its class name with the weightings' record, so the two
// headers stay apart).
bool SaisirPonderation(Cardinal& valeur);

std::function<bool(Cardinal& valeur)> SaisirPonderationListe = [](Cardinal& valeur) {
  return SaisirPonderation(valeur);
};

namespace {

// Pixels from the cell's left edge; the 3 pixels between the two keep the clipped texts apart.
constexpr Integer LargeurFraction = 100, DebutDecimal = 103;

void Informer(const std::string& texte) { AfficherMessage(true, texte, "", GMS_Information, BMS_Ok); }
// Only an explicit yes counts; any other result of the dialogue is taken as a no.
bool Demander(const std::string& texte) {
  return AfficherMessage(true, texte, "", GMS_Confirmation, BMS_Oui | BMS_Non) == RM_Oui;
}

// The reference's width from its separator on, less the text's (the whole
// reference's when the text has no separator).
Integer Decalage(TCanvas* canvas, const std::string& texte, const std::string& reference, char separateur) {
  // With characters 6 pixels wide, "1/2" against "/36000" gives 36 - 12 = 24, the room left for
  // the four missing digits. A plain "1" gives the full 36, so it ends where a slash would begin.
  const std::size_t r = reference.find(separateur), t = texte.find(separateur);
  const Integer largeurReference = canvas->TextWidth(reference.substr(r == std::string::npos ? 0 : r));
  if (t == std::string::npos) return largeurReference;
  return largeurReference - canvas->TextWidth(texte.substr(t));
}

}  // namespace

Integer DecalageFraction(TCanvas* canvas, const std::string& texte) {
  return Decalage(canvas, texte, "/" + std::to_string(PonderationUnite), '/');
}

Integer DecalageDecimale(TCanvas* canvas, const std::string& texte) {
  // Read at each call, so that the search follows the separator set at that moment.
  const char separateur = FormatSettings.DecimalSeparator;
  return Decalage(canvas, texte, std::string(1, separateur) + "000" + MarqueValeurApprochee, separateur);
}

// The title band over the list; the band's caption written by the code.
const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 745, .H = 453},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheParametresListePonderations, PanelTitre)), .L = 400,
     .H = 22},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheParametresListePonderations, ListePonderations)), .X = 5, .Y = 45,
     .L = 198, .H = 400},
};

void DessinerCellulePonderation(TCanvas* canvas, const TRect& rect, Cardinal valeur) {
  const std::string fraction = FormaterPonderation(valeur, 6), decimale = FormaterPonderation(valeur, 10);
  // Centred on the height of "0" for both texts, so that they share one vertical position.
  const Integer haut = rect.Top + (rect.Height() - canvas->TextHeight("0")) / 2;
  // The right end is worked out first, then the text's width is taken off to get its start. With
  // 6-pixel characters and Left at 0, "1/2" ends at 100 - 24 = 76 and starts at 58, which puts its
  // slash at 64; "1" ends at 100 - 36 = 64.
  const Integer finFraction = rect.Left + LargeurFraction - DecalageFraction(canvas, fraction);
  canvas->TextRect({rect.Left + 3, rect.Top, rect.Left + LargeurFraction, rect.Bottom},
                   finFraction - canvas->TextWidth(fraction), haut, fraction);
  const Integer finDecimale = rect.Right - DecalageDecimale(canvas, decimale);
  canvas->TextRect({rect.Left + DebutDecimal, rect.Top, rect.Right, rect.Bottom},
                   finDecimale - canvas->TextWidth(decimale), haut, decimale);
}

TFicheParametresListePonderations::TFicheParametresListePonderations(TComponent* owner) : TQSSkinFrame(owner) {
  TControlesNommes controles(this);
  controles.Construire(kControles);
  PanelTitre->SetCaption(" " + TraduireCle("SupConstPondérations2"));
  ListePonderations->SetFixedCols(0);
  ListePonderations->SetDefaultRowHeight(19);
  ListePonderations->SetScrollBars(ssVertical);
  ListePonderations->SetLibelleCreationCourt(TraduireCle("EcrParametresListePonderationsCreationPonderation"));
  // Read once: the rows, options and callbacks set up below keep this answer for the life of the
  // page, while EcrireValeur and SupprimerLignes ask again at each call.
  const bool modifiable = ReglagesBaseModifiables();
  if (modifiable) {
    // One row for the title and one for the creation line; the read-only list keeps the title
    // alone.
    ListePonderations->SetFixedRows(2);
    ListePonderations->SetOWKOptions(TOWKOptions{AvecCreation, AvecSuppression, AvecModification});
  } else {
    ListePonderations->SetFixedRows(1);
    ListePonderations->SetOWKOptions(TOWKOptions{});
  }
  auto titre = [](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
    TCanvas* c = liste->Canvas();
    c->Font()->SetStyle(TFontStyles{fsBold});
    DessinerTexteCellule(c, rect, 2, DT_CENTER | DT_TOP | DT_SINGLELINE, TraduireCle("SupConstCoefficient1"), 2);
  };
  auto cellule = [this](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
    // Data rows count from 1 and the vector from 0. A row with no record behind it is left
    // undrawn.
    const Integer i = liste->LigneDonnee(row) - 1;
    if (i < 0 || i >= Integer(numeros_.size())) return;
    DessinerCellulePonderation(liste->Canvas(), rect, ValeurPonderation(numeros_[std::size_t(i)]));
  };
  TEditionColonne edition;
  if (modifiable)
    edition = [this](TOWKCustomList* liste, Integer, Integer row, bool& continuer, TypeToucheDeValidation&) {
      // The value is entered in the dialog and not in the cell, so continuer is cleared whatever
      // the outcome.
      continuer = false;
      EditerCellule(std::max<Integer>(liste->LigneDonnee(row), 0));
    };
  ListePonderations->AjouterColonne("1", 180, titre, nullptr, cellule, edition);
  ListePonderations->SetOrdreEditionColonne(1, 1);
  if (modifiable)
    ListePonderations->SurAccederInfoFantome = [this](TObject*, Integer, Integer row) {
      return InfoLigne(ListePonderations->Liste()->LigneDonnee(row));
    };
  if (modifiable)
    ListePonderations->SurSuppression = [this](TObject*) {
      std::vector<Integer> lignes;
      // Selected rows are asked for by rank until one comes back below 1, and all are gathered
      // before the deletion rebuilds the list.
      for (Integer i = 1;; ++i) {
        const Integer l = ListePonderations->Liste()->LigneSelectionnee(i);
        if (l < 1) break;
        lignes.push_back(l);
      }
      SupprimerLignes(lignes);
    };
  Actualiser();
}

void TFicheParametresListePonderations::Actualiser() {
  numeros_.clear();
  if (Ponderations()) {
    // The records in the order of key 1, the value.
    TGardePosition garde(UnitePonderations);
    // Positions run from 1 to the count; one that yields record 0 is skipped, so numeros_ holds no
    // zero.
    const Cardinal nombre = XiNombreFiches(Ponderations());
    for (Cardinal position = 1; position <= nombre; ++position)
      if (const Cardinal n = XiFicheALaPosition(Ponderations(), position, IndexPonderations::Valeur)) numeros_.push_back(n);
  }
  ListePonderations->ActualiserNombreLignes(Integer(numeros_.size()), 2, 0);
}

std::string TFicheParametresListePonderations::InfoLigne(Integer ligne) const {
  if (ligne < 1 || ligne > Integer(numeros_.size())) return {};
  return FormaterPonderation(ValeurPonderation(numeros_[std::size_t(ligne - 1)]), 0);
}

void TFicheParametresListePonderations::EditerCellule(Integer ligne) {
  // The dialog starts from the row's present value, or from 0 on the creation line.
  Cardinal valeur = ligne >= 1 && ligne <= Integer(numeros_.size()) ? ValeurPonderation(numeros_[std::size_t(ligne - 1)])
                                                                     : 0;
  // Stops the neutral weighting before the dialog opens. EcrireValeur makes its own test, since it
  // can be called directly.
  if (ligne >= 1 && valeur == PonderationNormaleValeur) {
    Informer(TraduireCle("EcrEtatModifImpossiblePonderation"));
    return;
  }
  // valeur goes in as the starting value and comes back through the reference; when the dialog
  // returns false nothing is written.
  if (SaisirPonderationListe(valeur)) EcrireValeur(ligne, valeur);
}

bool TFicheParametresListePonderations::EcrireValeur(Integer ligne, Cardinal valeur) {
  // These refusals are silent, unlike the two below that show a message. Zero is refused here
  // whatever PonderationAcceptable answers.
  if (!ReglagesBaseModifiables() || !Ponderations() || !PonderationAcceptable(valeur) || valeur == 0) return false;
  // Keeps the listed values unique, for a creation and a change alike, before any record is
  // touched.
  for (Cardinal n : numeros_)
    if (ValeurPonderation(n) == valeur) {
      Informer(TraduireCle("EcrEtatValeurDejaDansListe"));
      return false;
    }
  bool ok = false;
  TGardePosition garde(UnitePonderations);
  if (ligne == 0) {
    ok = CreerPonderation(valeur);
  } else if (ligne <= Integer(numeros_.size()) && XiLire(Ponderations(), numeros_[std::size_t(ligne - 1)])) {
    // EstPonderationNormale and ModifierValeurPonderation are given no record number: they rely on
    // XiLire having just read the row's record, so the read must stay first.
    if (EstPonderationNormale()) {
      Informer(TraduireCle("EcrEtatModifImpossiblePonderation"));
      return false;
    }
    ok = ModifierValeurPonderation(valeur);
  }
  // Rows are in value order, so a write can move them: with 18000 and 36000 listed, changing 18000
  // to 54000 takes it from row 1 to row 2. numeros_ has to be rebuilt before any row number is
  // used again.
  if (ok) {
    SignalerModificationDonnees();
    Actualiser();
  }
  return ok;
}

bool TFicheParametresListePonderations::SupprimerLignes(const std::vector<Integer>& lignes) {
  if (!ReglagesBaseModifiables() || !Ponderations()) return false;
  // choisies holds the records of the valid rows, and libres those among them that no course uses.
  // Rows out of range are dropped without a message.
  std::vector<Cardinal> choisies, libres;
  for (Integer l : lignes)
    if (l >= 1 && l <= Integer(numeros_.size())) choisies.push_back(numeros_[std::size_t(l - 1)]);
  if (choisies.empty()) return false;
  // A single neutral weighting refuses the whole selection, whereas a weighting in use is merely
  // left out of libres.
  for (Cardinal n : choisies)
    if (ValeurPonderation(n) == PonderationNormaleValeur) {
      Informer(TraduireCle("SupAffPonderationSuppressionImpossible"));
      return false;
    }
  for (Cardinal n : choisies)
    if (!ReferencesPonderations.CoursUtilisantPonderation(n)) libres.push_back(n);
  const bool une = choisies.size() == 1;
  if (libres.empty()) {
    Informer(TraduireCle("SupConstSuppression_impossible_:4") + " " +
             TraduireCle(une ? "SupAffPonderationCettePonderationEstUtilisee"
                             : "SupAffPonderationCesPonderationsSontUtilisees"));
    return false;
  }
  std::string question;
  if (libres.size() == choisies.size()) {
    question = TraduireCle("SupConstVoulez-vous_supprimer3") + " " +
               TraduireCle(une ? "SupAffPonderationLaPonderationSelectionnee"
                               : "SupAffPonderationLesPonderationsSelectionnees");
  } else {
    // With 5 chosen and 3 free, utilisees is 2: the plural text receives 2 and 5, and the question
    // then offers to delete the others.
    const Integer utilisees = Integer(choisies.size() - libres.size());
    question = TraduireCleFormat(utilisees == 1 ? "SupAffPonderationUnePonderationSur"
                                                : "SupAffPonderationPonderationsSur",
                                 {utilisees, Integer(choisies.size())}) +
               " " + TraduireCle("SupConstVoulez-vous_supprimer_les_autres_?7");
  }
  // Nothing has been written up to here, so a no leaves both the records and the selection as they
  // were.
  if (!Demander(question)) return false;
  {
    TGardePosition garde(UnitePonderations);
    // SupprimerPonderationCourante acts on the record just read; if the read fails the deletion is
    // skipped, so that it cannot fall on another record.
    for (Cardinal n : libres)
      if (XiLire(Ponderations(), n)) SupprimerPonderationCourante();
  }
  SignalerModificationDonnees();
  // The selected row numbers belong to the old order, so they are dropped before the rows are
  // rebuilt.
  ListePonderations->ViderSelection();
  Actualiser();
  return true;
}
