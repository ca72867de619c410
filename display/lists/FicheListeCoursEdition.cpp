// The course list's cells edited in place and the menus' commands on the
// course selection: the dialog or pick list each one opens, then the rules
// of EditionCellulesCours.h (the checks, the value given to the course or
// to the selection, what follows a change) and the list refreshed.
#include <algorithm>

#include "containers/EnsembleNumeros.h"
#include "display/lists/ColonnesRessourcesDessin.h"
#include "display/lists/FicheListeCours.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/SelectionListe.h"
#include "ui/controls/Saisies.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/SaisirMemo.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/TriCours.h"

// The edits below hand their changes to these command hooks. A true return means something was
// changed, and the sort and refresh that follow depend on it.
TServicesCommandesListeCours ServicesCommandesListeCours;
TServicesDialoguesListeCours ServicesDialoguesListeCours;
// Both hooks start with a working default: the first delegates to the lists' shared number entry,
// the second opens the in-place editor on the cell.
TServicesEffectifListeCours ServicesEffectifListeCours{
    .SaisirEffectif = THook<bool(Integer&)>{[](Integer& effectif) { return ServicesEditionListes.SaisirNombre(effectif); }},
    .SaisirEffectifCellule = THook<bool(TOWKCustomList*, Integer, Integer, Integer&, TypeToucheDeValidation&)>{
        [](TOWKCustomList* liste, Integer col, Integer row, Integer& effectif, TypeToucheDeValidation& touche) {
          // The number goes through the cell editor as text, so it is written out before the entry
          // and parsed again after it.
          std::string texte = IntToStr(effectif);
          if (!liste ||
              !EditerCelluleListe(liste, edtInteger, col, row, 6, true, false, ValiderSurRetour, touche, texte))
            return false;
          // Text that is not a number gives 0, and so does a negative one: "24" gives 24, "abc"
          // gives 0, "-5" gives 0. When the entry is refused the caller's number is left as it
          // was.
          effectif = std::max<Integer>(0, StrToIntDef(texte, 0));
          return true;
        }},
};

namespace {

namespace k = colonne_cours;

// The typologies' pick list (the shared selection dialog, one column of
// their texts), the weightings' picker or the sites' pick list: true with
// the value chosen.
bool ChoisirValeurCours(Byte colonne, Cardinal& valeur) {
  // A site of 0 is accepted here, whereas the other columns treat 0 as no choice. The clamp comes
  // before the conversion because a negative Integer would become a huge Cardinal.
  if (colonne == k::Site) {
    Integer site = 0;
    if (!ServicesEditionListes.ChoisirSite(site)) return false;
    valeur = Cardinal(std::max<Integer>(site, 0));
    return true;
  }
  // Both weightings use the same picker and differ by its title. A confirmed choice that yields 0
  // still counts as cancelled.
  if (colonne == k::Pond || colonne == k::PondT2) {
    const char* titre =
        colonne == k::Pond ? Q_CLE_TRADUCTION("SupConstPondérations2") : Q_CLE_TRADUCTION("SupConstPondérationT2");
    return ServicesEditionListes.ChoisirPonderation(TraduireCle(titre), valeur) && valeur != 0;
  }
  const char* titre = Q_CLE_TRADUCTION("EcrEditionTypes");
  auto dessin = [colonne](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& r) {
    // The colour stays at -1 when the entry has none, and the text then keeps the full width of
    // the cell.
    Integer couleur = -1;
    const std::string texte = TexteChoixColonneCours(colonne, liste->LigneDonnee(row), &couleur);
    TCanvas* c = liste->Canvas();
    c->FillRect(r);
    TRect zone = r;
    // The swatch is 7 pixels wide and the text area starts after it: with a cell at 100, the
    // swatch covers 103 to 110 and the text area begins at 112. The brush colour is put back so
    // that it does not leak into what is painted next.
    if (couleur >= 0) {
      const TColor brosse = c->Brush()->Color();
      c->Brush()->SetColor(TColor(couleur));
      c->FillRect(TRect{r.Left + 3, r.Top + 3, r.Left + 10, r.Bottom - 3});
      c->Brush()->SetColor(brosse);
      zone.Left += 12;
    }
    EcrireTexteCellule(c, zone, 3, DT_LEFT | DT_SINGLELINE, texte, 2);
  };
  Integer ligne = 0;
  // The count is passed once as a value and once as a function, which lets the dialog count again
  // after a new entry has been added.
  const Integer lignes = NombreChoixColonneCours(colonne);
  // The types' choice offers the new-entry button over the types' list
  // (the parameter-list editor's list 1).
  const bool choisi = ServicesEditionListes.ChoisirLigneAvecNouveau(
      TraduireCle(titre), 150, dessin, lignes, 1, [colonne] { return NombreChoixColonneCours(colonne); }, ligne);
  if (!choisi) return false;
  // The dialog returns a line number, and the drawing above and this lookup must number the lines
  // alike for the value to match the text that was clicked.
  valeur = ValeurChoixColonneCours(colonne, ligne);
  return valeur != 0;
}

// The value given to the selection (a parent standing for its children)
// through the course command.
bool DonnerValeurSelection(Byte colonne, Cardinal valeur, bool sinonCourant) {
  TEnsembleNumeros cours;
  // The last argument tells whether the current course stands in for an empty selection: in-place
  // edits pass true, the menu commands pass false.
  CoursDeLaSelection(cours, true, sinonCourant);
  // An empty set returns false without calling the command, so callers skip the sort and the
  // refresh.
  return cours.NombreElements > 0 && ServicesCommandesListeCours.ModifierValeur(colonne, cours, valeur);
}

// The course list refreshed, when it is shown, its selection followed.
void ActualiserListeCours() {
  if (IAffichageListe* liste = InfosListes[TypeListeCours].Liste) liste->Actualiser(true);
}

// A selection command: the value, the question, the value applied.
void ChangerSelection(Byte colonne, const char* question) {
  // The value is chosen before the question is asked, so cancelling the picker ends the command
  // without a confirmation. A refusal at any of the three steps leaves before the sort and the
  // refresh.
  Cardinal valeur = 0;
  if (!ChoisirValeurCours(colonne, valeur)) return;
  if (!ConfirmerCommandeSelectionCours(question, true)) return;
  if (!DonnerValeurSelection(colonne, valeur, false)) return;
  ApresEditionListeCours(colonne);
  ActualiserListeCours();
  // A change of site also opens the sheet of the current course, after the list has been
  // refreshed.
  if (colonne == k::Site) ServicesHotesAffichage.OuvrirFicheCours(CoursCourantListe(), 0);
}

// A control's rectangle on the screen.
TRect RectangleEcran(TControl* c) {
  // The control's origin is converted to screen coordinates and its size added: a 300 by 400
  // control shown at 200, 150 gives 200, 150, 500, 550.
  const TPoint haut = c->ClientToScreen(TPoint{0, 0});
  return TRect{haut.X, haut.Y, haut.X + c->Width(), haut.Y + c->Height()};
}

}  // namespace

void ChangerTypologieSelection() {
  ChangerSelection(k::Typologie, Q_CLE_TRADUCTION("EcrCoursConfirmerChangerTypologie"));
}
void ChangerPonderationSelection() {
  ChangerSelection(k::Pond, Q_CLE_TRADUCTION("EcrCoursVVChangerPonderationSelection"));
}
void ChangerPonderationT2Selection() {
  ChangerSelection(k::PondT2, Q_CLE_TRADUCTION("EcrCoursVVChangerPonderationSelection"));
}
void ChangerSiteSelection() { ChangerSelection(k::Site, Q_CLE_TRADUCTION("EcrCoursConfirmerChangerSite")); }

// The headcount has its own path instead of ChangerSelection: the number comes from an entry hook,
// and the selection is read as it stands, without the parent and child handling of
// CoursDeLaSelection.
void ChangerEffectifSelection() {
  Integer effectif = 0;
  if (!ServicesEffectifListeCours.SaisirEffectif(effectif)) return;
  if (!ConfirmerCommandeSelectionCours(Q_CLE_TRADUCTION("EcrCoursVVChangerEffectifSelection"), false)) return;
  TEnsembleNumeros selection;
  ServicesHotesAffichage.LireSelectionCours(selection);
  // The clamp is repeated here because the entry hook can be replaced by one that lets negative
  // numbers through.
  if (!ServicesCommandesListeCours.ModifierEffectif(selection, std::max<Integer>(0, effectif))) return;
  ApresEditionListeCours(k::Eff);
  ActualiserListeCours();
}

void ChangerMatiereSelection() {
  TEnsembleNumeros selection;
  // The selection is read before the subject picker opens, so the change applies to the courses
  // selected when the command was started.
  ServicesHotesAffichage.LireSelectionCours(selection);
  IAffichageListe* liste = InfosListes[TypeListeCours].Liste;
  const TRect place = liste && liste->Liste() ? RectangleEcran(liste->Liste()) : TRect{};
  const Cardinal matiere = ChoisirMatiereCoursListe(place);
  // Zero has two meanings here, no subject chosen or no course changed, and both leave the list
  // untouched.
  if (matiere == 0 || ModifierMatiereCoursPeresListe(selection, matiere) == 0) return;
  ApresEditionListeCours(k::Matiere, true);
  ActualiserListeCours();
}

// Edits one cell of the row according to its column. The row's course is made current first, since
// the checks and most branches work on the current course and not on a parameter. The validation
// key is filled by the headcount entry alone.
void TFicheListeCours2::EditerCellule(Byte colonne, Integer col, Integer row, bool& continuer,
                                      TypeToucheDeValidation& touche) {
  // Cleared before the first test, so each way out of the method reports that the entry does not
  // go on.
  continuer = false;
  TOWKStringList* l = listeCours_->Liste();
  // Nothing while the creation line is entered.
  if (l->ModeInteraction == ModeListeCreation) return;
  // The displayed row is turned into a data line once, before a dialog can repaint the list, and
  // that line is what the later returns to the course use.
  const Integer ligne = l->LigneDonnee(row);
  if (!AccederLigneCours(ligne) || !VerifierEditionCours(colonne)) return;
  // The dialogs may paint the list, which moves the course table: the edited
  // course is made current again after each.
  auto revenir = [ligne] { return AccederLigneCours(ligne); };
  // What follows a change: sorted, the selection made again when asked,
  // the list refreshed.
  auto terminer = [this](Byte c, bool reselectionner) {
    ApresEditionListeCours(c, reselectionner);
    Actualiser(true);
  };
  switch (colonne) {
    case k::Regroupement: {
      TEnsembleNumeros selection;
      ServicesHotesAffichage.LireSelectionCours(selection);
      std::string nom;
      // The order of this chain matters: the course is made current again after the name entry and
      // once more after the confirmation, because the change itself applies to the current course.
      // The first refusal stops the rest.
      if (!ServicesDialoguesListeCours.SaisirRegroupement(NomRegroupementCoursListe(),
                                                         Integer(selection.NombreElements), nom) ||
          !revenir() || !ConfirmerRegroupementCours(nom) || !revenir() || !ModifierRegroupementListeCours(nom))
        return;
      terminer(colonne, true);
      return;
    }
    case k::Duree:
      if (ServicesCommandesListeCours.ModifierDuree(RectangleEcran(listeCours_))) terminer(colonne, false);
      return;
    // This cell shows the placement's detail and changes nothing, so neither sort nor refresh
    // follows.
    case k::JourHeure: ServicesDialoguesListeCours.AfficherDetailPlace(); return;
    case k::Mobile:
    case k::Fractionnement:
      if (ServicesCommandesListeCours.ModifierProprietesPlacement()) terminer(colonne, false);
      return;
    case k::Etat:
      if (ServicesCommandesListeCours.ModifierEtat()) terminer(colonne, false);
      return;
    case k::Typologie:
    case k::Pond:
    case k::PondT2:
    case k::Site: {
      Cardinal valeur = 0;
      // The value goes to the selection, or to the edited course when nothing is selected, which
      // is why the course must be current again before the call.
      if (!ChoisirValeurCours(colonne, valeur) || !revenir() || !DonnerValeurSelection(colonne, valeur, true)) return;
      terminer(colonne, false);
      if (colonne == k::Site) ServicesHotesAffichage.OuvrirFicheCours(CoursCourantListe(), 0);
      return;
    }
    case k::Matiere: {
      const Cardinal matiere = ChoisirMatiereCoursListe(PlaceChoixMatiereListeCours(RectangleEcran(listeCours_)));
      if (matiere == 0 || !revenir()) return;
      TEnsembleNumeros cours;
      // The set holds the edited course alone, unlike ChangerMatiereSelection, which applies the
      // subject to the whole selection.
      TableIndInsererTrie(CoursCourantListe(), cours);
      if (ModifierMatiereCoursPeresListe(cours, matiere) > 0) terminer(colonne, true);
      return;
    }
    case k::Eff: {
      // The entry opens on the course's present headcount, and the key that ended it is handed
      // back to the caller through the last argument.
      Integer effectif = EffectifCoursListe();
      if (!ServicesEffectifListeCours.SaisirEffectifCellule(l, col, row, effectif, touche) || !revenir() ||
          !ModifierEffectifListeCours(std::max<Integer>(0, effectif)))
        return;
      terminer(colonne, true);
      return;
    }
    case k::Proprietaire: {
      const TRect liste = RectangleEcran(listeCours_);
      if (ServicesDialoguesListeCours.ModifierProtection(CoursCourantListe(), TPoint{liste.Right, liste.Top},
                                                         !ProtectionModifiableCoursListe()))
        terminer(colonne, false);
      return;
    }
    case k::Memo: {
      TEnsembleNumeros cours;
      // The set is built before the dialog and reused after it, so the memo goes to the same
      // courses whose text was prepared for the entry.
      CoursDeLaSelection(cours, true, true);
      std::string texte, libelle;
      PreparerMemoListeCours(cours, texte, libelle);
      if (!SaisirTexteMemo(TraduireCle("SupConstAffecter"), libelle, 0, 0, 255, texte, true) || !revenir()) return;
      // Surrounding blanks are removed first, so a memo made of spaces reaches the command as an
      // empty text.
      if (ServicesCommandesListeCours.ModifierMemo(cours, Trim(texte))) terminer(colonne, false);
      return;
    }
    default: return;
  }
}
