/*
 * Shows and edits the teacher statuses, with their durations and worked weeks, together with the
 * default status, the T1 cycle and the overtime limits. Actualiser sorts the statuses into
 * statuts_, which turns a list row or a combo rank into a status number. Reads and edits of a
 * status first make it the store's current record under a position guard, then use functions that
 * act on that record. Each entry ends in a method that checks Modifiable itself before writing.
 * Durations are stored in hundredths and entered in minutes.
 */
#include "screens/settings/establishment/FicheParametreKMWAStatutsEnseignants.h"

#include <algorithm>

#include "data/courses/SupAffStatut.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupStatuts.h"
#include "database/RecordStore.h"
#include "framework/Temps.h"
#include "framework/Traduction.h"
#include "platform/SysUtils.h"
#include "platform/qt/Canvas.h"
#include "platform/qt/ExtCtrls.h"
#include "platform/qt/StdCtrls.h"
#include "screens/settings/general/FichesPreferencesGenerales.h"
#include "ui/controls/GraphPan.h"
#include "ui/controls/Patience.h"
#include "ui/controls/SaisieDuree.h"
#include "ui/controls/Saisies.h"
#include "ui/controls/VclDialogue.h"
#include "ui/controls/VclListe.h"
#include "ui/skin/DescriptionFormulaire.h"
#include "ui/skin/FlatBoutonImage.h"
#include "ui/skin/PanelTitre.h"
#include "ui/skin/ServicesApplication.h"
#include "ui/skin/QSCheckBox.h"
#include "ui/skin/QSSkinListe.h"
#include "ui/skin/QSbsSkinBoxCtrls.h"
#include "ui/skin/dialogs/PreparationDomaines.h"
#include "ui/skin/dialogs/QSSkinEditeurDomaine.h"
#include "viewmodel/settings/StatutsEnseignants.h"

namespace {

using T = TFicheParametreKMWAStatutsEnseignants;

// Gives the stored hundredths of one field. This switch and the one in ModifierChamp must cover
// the same fields, or a column would show one value and store another.
Integer ValeurChamp(const TFicheStatut& s, T::TChampDuree champ) {
  switch (champ) {
    case T::cdQuotite: return s.Quotite;
    case T::cdT1: return s.T1;
    case T::cdT2Forfait: return s.T2Forfait;
    case T::cdT3: return s.T3;
    case T::cdHebdo: return s.QuotiteHebdo;
    case T::cdMaxT1Semaine: return s.MaxT1Semaine;
    case T::cdMaxT1Cycle: return s.MaxT1Cycle;
  }
  return 0;
}

// Takes no status: the change applies to the store's current one, so the caller must have read the
// right status just before. Answers false when nothing was changed or the field is unknown.
bool ModifierChamp(T::TChampDuree champ, Integer v) {
  switch (champ) {
    case T::cdQuotite: return ModifierQuotiteStatut(v);
    case T::cdT1: return ModifierT1Statut(v);
    case T::cdT2Forfait: return ModifierT2ForfaitStatut(v);
    case T::cdT3: return ModifierT3Statut(v);
    case T::cdHebdo: return ModifierQuotiteHebdoStatut(v);
    case T::cdMaxT1Semaine: return ModifierMaxT1SemaineStatut(v);
    case T::cdMaxT1Cycle: return ModifierMaxT1CycleStatut(v);
  }
  return false;
}

// These limits belong to the establishment and not to a status, so no record has to be read first.
// The page casts the panel numbers 0 to 4 to THeuresSup, so the order of that enumeration must
// follow the order of the panels.
Integer ValeurHeuresSup(T::THeuresSup champ) {
  const TParametresEtablissement& p = ParametresEtablissement;
  switch (champ) {
    case T::hsSeuilHSA: return p.SeuilHSAProfesseur;
    case T::hsSeuilHSS: return p.SeuilHSSProfesseur;
    case T::hsMaxHSA: return p.MaxHSAProfesseur;
    case T::hsMaxHSS: return p.MaxHSSProfesseur;
    case T::hsT3MinHS: return p.T3MinHSProfesseur;
  }
  return 0;
}

// Writing counterpart of ValeurHeuresSup, with v in hundredths; both switches must list the same
// limits.
bool ModifierHeuresSup(T::THeuresSup champ, Integer v) {
  switch (champ) {
    case T::hsSeuilHSA: return ModifierSeuilHSAProfesseur(v);
    case T::hsSeuilHSS: return ModifierSeuilHSSProfesseur(v);
    case T::hsMaxHSA: return ModifierMaxHSAProfesseur(v);
    case T::hsMaxHSS: return ModifierMaxHSSProfesseur(v);
    case T::hsT3MinHS: return ModifierT3MinHSProfesseur(v);
  }
  return false;
}

// Shared by the list's cells and the overtime panels, so that a duration reads the same in both
// places.
std::string Duree(Integer centiemes) { return TCustomTime::CentiemesEnTexte(centiemes, false, true); }

void Informer(const std::string& texte) { AfficherMessage(true, texte, "", GMS_Information, BMS_Ok); }

// One column of the statuses' list. A null Titre makes the heading show Nom as it stands, without
// translation. Champ decides how the cell is drawn and whether it can be edited.
struct TColonne {
  const char* Nom;
  Integer Largeur;
  const char* Titre;
  Integer Champ;  // -1 the name, -2 the coefficient, else a TChampDuree
};
// The heading painters keep pointers into this table, so it must outlive the list; being a
// constant at namespace level, it does.
const TColonne Colonnes[] = {
    {"Nom", 210, Q_CLE_TRADUCTION("SupConstNom"), -1},
    {"Quotité", 75, Q_CLE_TRADUCTION("SupConstApport1"), T::cdQuotite},
    {"T1", 70, Q_CLE_TRADUCTION("EcrEtatT1Annuel"), T::cdT1},
    {"T2forf", 50, Q_CLE_TRADUCTION("EcrParametreKMWAT2Forfaitaire"), T::cdT2Forfait},
    {"T3", 70, Q_CLE_TRADUCTION("EcrEtatT3Annuel"), T::cdT3},
    {"Coeff", 50, Q_CLE_TRADUCTION("SupConstCoeff.2"), -2},
    {"App.h", 60, nullptr, T::cdHebdo},
    {"T1Max/s", 60, nullptr, T::cdMaxT1Semaine},
    {"T1Max/c", 60, nullptr, T::cdMaxT1Cycle},
};

// The apprentice-centre band and its switch, the statuses' band and list,
// the default status, the weeks of the selected one, the weeks per cycle,
// the overtime band with its five entries, and the two bands' help buttons.
const TDescriptionControle kControles[] = {
    {.Genre = kFiche, .Nom = nullptr, .L = 743, .H = 471},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheParametreKMWAStatutsEnseignants, PanelTitreCFA)), .L = 730,
     .H = 22, .Legende = "SupConstCFA"},
    {.Genre = kCase, .Nom = SansNom(Q_LIE_MEMBRE(TVueStatutsEnseignants, TFicheParametreKMWAStatutsEnseignants, checkBoxActiverCFA)),
     .Parent = "PanelTitreCFA", .X = 300, .Y = 3, .L = 400, .H = 16, .Legende = "EcrParametreActiverCFA"},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheParametreKMWAStatutsEnseignants, PanelTitre)), .Y = 28,
     .L = 730, .H = 22, .Legende = "SupConstStatuts_des_enseignants3"},
    {.Genre = kListe, .Nom = SansNom(Q_MEMBRE(TFicheParametreKMWAStatutsEnseignants, ListeStatuts)), .X = 4, .Y = 54,
     .L = 735, .H = 170},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParametreKMWAStatutsEnseignants, LabelStatutCFA)), .X = 8,
     .Y = 232, .L = 140, .H = 16, .Texte = "Statut par d\xE9" "faut :"},
    {.Genre = kCombo, .Nom = SansNom(Q_LIE_MEMBRE(TVueStatutsEnseignants, TFicheParametreKMWAStatutsEnseignants, QSbsSkinComboBoxSatutParDefaut)),
     .X = 150, .Y = 229, .L = 220, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParametreKMWAStatutsEnseignants, LabelCommentaire)), .X = 8,
     .Y = 258, .L = 720, .H = 16,
     .Texte = "Semaines travaill\xE9" "es pour le statut s\xE9" "lectionn\xE9 (concern\xE9" "es par l'apport hebdomadaire) :"},
    {.Genre = kDomaine, .Nom = SansNom(Q_LIE_MEMBRE(TVueStatutsEnseignants, TFicheParametreKMWAStatutsEnseignants, DomaineApplication)), .X = 8,
     .Y = 276, .L = 720, .H = 60},
    {.Genre = kLibelle, .Nom = SansNom(Q_MEMBRE(TFicheParametreKMWAStatutsEnseignants, LabelCycleT1CFA)), .X = 8,
     .Y = 346, .L = 200, .H = 16, .Texte = "Nombre de semaines par cycle :"},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE_MEMBRE(TVueStatutsEnseignants, TFicheParametreKMWAStatutsEnseignants, PanelSaisieCycleT1CFA)),
     .X = 210, .Y = 343, .L = 40, .H = 20},
    {.Genre = kPanneauTitre, .Nom = SansNom(Q_MEMBRE(TFicheParametreKMWAStatutsEnseignants, PanelTitreHeuresSupp)),
     .Y = 372, .L = 730, .H = 22, .Legende = "EcrParametreKMWAHeuresSup"},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_LIE_MEMBRE(TVueStatutsEnseignants, TFicheParametreKMWAStatutsEnseignants, BtnAideKMWAStatut)),
     .Parent = "PanelTitre", .X = 706, .Y = 2, .L = 18, .H = 18},
    {.Genre = kBoutonImage, .Nom = SansNom(Q_LIE_MEMBRE(TVueStatutsEnseignants, TFicheParametreKMWAStatutsEnseignants, BtnAideKMWAHeuresSup)),
     .Parent = "PanelTitreHeuresSupp", .X = 706, .Y = 2, .L = 18, .H = 18},
    {.Genre = kLibelle, .Nom = SansNom("LabelHeuresSup0"), .X = 8, .Y = 400, .L = 140, .H = 16,
     .Legende = "EcrParametreKMWAHeuresSupSeuilHSACFA"},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE(TVueStatutsEnseignants, PanelSaisieHeuresSup0)), .X = 8, .Y = 418, .L = 70, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom("LabelHeuresSup1"), .X = 154, .Y = 400, .L = 140, .H = 16,
     .Legende = "EcrParametreKMWAHeuresSupSeuilHSSCFA"},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE(TVueStatutsEnseignants, PanelSaisieHeuresSup1)), .X = 154, .Y = 418, .L = 70, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom("LabelHeuresSup2"), .X = 300, .Y = 400, .L = 140, .H = 16,
     .Legende = "EcrParametreKMWAHeuresSupMaxHSACFA"},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE(TVueStatutsEnseignants, PanelSaisieHeuresSup2)), .X = 300, .Y = 418, .L = 70, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom("LabelHeuresSup3"), .X = 446, .Y = 400, .L = 140, .H = 16,
     .Legende = "EcrParametreKMWAHeuresSupMaxHSSCFA"},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE(TVueStatutsEnseignants, PanelSaisieHeuresSup3)), .X = 446, .Y = 418, .L = 70, .H = 20},
    {.Genre = kLibelle, .Nom = SansNom("LabelHeuresSup4"), .X = 592, .Y = 400, .L = 140, .H = 16,
     .Legende = "EcrParametreKMWAHeuresSupT3MinHSCFA"},
    {.Genre = kPanneau, .Nom = SansNom(Q_LIE(TVueStatutsEnseignants, PanelSaisieHeuresSup4)), .X = 592, .Y = 418, .L = 70, .H = 20},
};

}  // namespace

TFicheParametreKMWAStatutsEnseignants::TFicheParametreKMWAStatutsEnseignants(TComponent* owner)
    : TQSSkinFrame(owner) {
  if (CrochetSaisieEnPlaceEnCours()) DrapeauxSaisie |= DS_Annule;
  // The controls must exist and be bound before Activer, which applies the view to them and fills
  // the list.
  CreerControles();
  Activer();
}

// Also requires the apprentice centre to be switched on: with it off, the statuses, the cycle and
// the overtime limits refuse changes even from an administrator. The switch itself must not use
// this test, or it could never be turned on again.
bool T::Modifiable() {
  return ReglagesBaseModifiables() && ParametresBase() && ParametresBase()->CFA() && Statuts();
}

void T::CreerControles() {
  TControlesNommes& controles = controles_;
  controles.Construire(kControles);
  // The five panels are held in an array and are bound here by name, PanelSaisieHeuresSup0 to
  // PanelSaisieHeuresSup4, which must match the names in kControles. CreerHeuresSup uses these
  // pointers, so the binding comes first.
  for (Integer i = 0; i < 5; ++i) controles.Lier(PanelSaisiesHeuresSup[i], "PanelSaisieHeuresSup" + IntToStr(i));
  CreerBandeauCFA();
  CreerListeStatuts();
  CreerStatutParDefautEtSemaines();
  CreerCycleT1();
  CreerHeuresSup();
}

// The apprentice-centre switch as stored.
void T::CreerBandeauCFA() {
  // The stored state is set before the handler is connected, so opening the page does not run the
  // switch's processing.
  checkBoxActiverCFA->SetCheckedSansNotification(ParametresBase() && ParametresBase()->CFA());
  checkBoxActiverCFA->OnClick = [this](TObject*) { checkBoxActiverCFAMouseUp(); };
}

// The statuses' list's columns: a name column, then one per duration (the
// coefficient computed, not entered).
void T::CreerListeStatuts() {
  ListeStatuts->SetFixedCols(0);
  ListeStatuts->SetDefaultRowHeight(19);
  ListeStatuts->SetScrollBars(ssVertical);
  ListeStatuts->SetLibelleCreationLong(TraduireCle("EcrParametreKMWAStatutsEnseignantsCreationStatut"));
  for (const TColonne& c : Colonnes) {
    // The painter runs long after this loop has ended, so it captures a pointer to the table's
    // entry and not the loop's reference.
    const TColonne* col = &c;
    auto titre = [col](TOWKCustomList* liste, Integer, Integer, TListOWKDrawState, TRect& rect) {
      TCanvas* cv = liste->Canvas();
      cv->Font()->SetStyle(TFontStyles{fsBold});
      DessinerTexteCellule(cv, rect, 3, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                           col->Titre ? TraduireCle(col->Titre) : std::string(col->Nom), 3);
    };
    // Copied by value for the drawing and editing functions below, which share it and outlive the
    // loop.
    const Integer champ = c.Champ;
    auto cellule = [this, champ](TOWKCustomList* liste, Integer, Integer row, TListOWKDrawState, TRect& rect) {
      DessinerCelluleStatut(champ, liste, row, rect);
    };
    TEditionColonne edition = [this, champ](TOWKCustomList* liste, Integer c, Integer row, bool& continuer,
                                             TypeToucheDeValidation& touche) {
      continuer = false;
      EditerCelluleStatut(champ, liste, c, row, touche);
    };
    // The coefficient column gets no editing function, because its value is computed from the
    // other fields each time it is drawn.
    ListeStatuts->AjouterColonne(c.Nom, c.Largeur, titre, nullptr, cellule, c.Champ == -2 ? nullptr : edition);
  }
  ListeStatuts->SetOrdreEditionColonne(1, 1);
  ListeStatuts->SurSelection = [this](TObject*) {
    std::vector<Integer> lignes;
    // The selected rows are asked for by rank, 1, 2, 3 and so on, until the answer falls below 1.
    // With rows 2 and 5 selected, the vector receives 2 and 5 and the third request ends the loop.
    for (Integer i = 1;; ++i) {
      const Integer l = ListeStatuts->Liste()->LigneSelectionnee(i);
      if (l < 1) break;
      lignes.push_back(l);
    }
    SelectionnerLignes(lignes);
  };
}

// A status's cell: its name (champ -1), the coefficient (-2) or a
// duration, the weekly contribution in red when it does not fit.
void T::DessinerCelluleStatut(Integer champ, TOWKCustomList* liste, Integer row, const TRect& rect) {
  // Data rows count from 1 and statuts_ from 0, so data row 3 draws statuts_[2]. A row without
  // data gives a negative index and nothing is drawn.
  const Integer i = liste->LigneDonnee(row) - 1;
  if (i < 0 || i >= Integer(statuts_.size()) || !Statuts()) return;
  // Painting can happen at any moment and XiLire changes the current status, so the position is
  // guarded before the read.
  TGardePosition garde(UniteStatuts);
  if (!XiLire(Statuts(), statuts_[std::size_t(i)])) return;
  const TFicheStatut& s = *Statuts();
  std::string texte;
  Cardinal format = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
  if (champ == -1) {
    texte = NomStatutCourant();
    format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
  } else if (champ == -2) {
    // What remains of the quota after T1, T2 and T3, relative to T1. With a quota of 1600, T1 800,
    // T2 100 and T3 100, it is 600 / 800 = 0.75, shown as 75 with two decimals. A T1 of zero gives
    // 0 and avoids the division. The result is negative when the three parts exceed the quota.
    const double coeff = s.T1 > 0 ? double(s.Quotite - s.T1 - s.T2Forfait - s.T3) / s.T1 : 0;
    texte = FormatFloat("0.00", coeff * 100);
  } else {
    texte = Duree(ValeurChamp(s, TChampDuree(champ)));
    if (champ == cdHebdo && ApportHebdomadaireIncoherent(s.Semaines, s.QuotiteHebdo, s.T2Forfait, s.Quotite))
      liste->Canvas()->Font()->SetColor(clRed);
  }
  DessinerTexteCellule(liste->Canvas(), rect, 3, format, texte, 3);
}

// A status's name entered in place (row 0 creates one), or one of its
// durations.
void T::EditerCelluleStatut(Integer champ, TOWKCustomList* liste, Integer c, Integer row,
                            TypeToucheDeValidation& touche) {
  // A value below 1 means the row holds no status; in the name column that is the creation row, in
  // a duration column nothing is entered.
  const Integer ligne = liste->LigneDonnee(row);
  if (champ == -1) {
    // Stays empty on the creation row, so a new status starts from a blank name, while a rename
    // starts from the current one.
    std::string nom;
    if (ligne >= 1 && ligne <= Integer(statuts_.size())) {
      TGardePosition garde(UniteStatuts);
      if (XiLire(Statuts(), statuts_[std::size_t(ligne - 1)])) nom = NomStatutCourant();
    }
    // Nothing is stored if the entry is cancelled. The row is brought back to 0 for creation, the
    // value NommerStatut expects.
    if (EditerCelluleListe(liste, edtText, c, row, 30, true, false, ValiderSurTabulationOuRetour, touche, nom))
      NommerStatut(ligne < 1 ? 0 : ligne, nom);
  } else if (champ >= 0 && ligne >= 1 && ligne <= Integer(statuts_.size())) {
    // The entry starts at 0 if the status cannot be read. The inner block releases the position
    // guard before the entry opens, and SaisirDureeStatut reads the status again by its row.
    Integer minutes = 0;
    {
      TGardePosition garde(UniteStatuts);
      if (XiLire(Statuts(), statuts_[std::size_t(ligne - 1)]))
        minutes = TCustomTime::CentiemesEnMinutes(ValeurChamp(*Statuts(), TChampDuree(champ)));
    }
    if (SaisieDureeEnPlace(liste, liste->RectangleCellule(c, row), true, false, 0, 0, DureeSaisieMaximumMinutes,
                           minutes))
      SaisirDureeStatut(ligne, TChampDuree(champ), minutes);
  }
}

// The default status's choice and the weeks' editor.
void T::CreerStatutParDefautEtSemaines() {
  // The item's rank is passed on as an index into statuts_, since Actualiser fills both in the
  // same loop. Sorting the combo box separately would select the wrong status.
  QSbsSkinComboBoxSatutParDefaut->OnChange = [this](TObject*) {
    ChoisirStatutParDefaut(QSbsSkinComboBoxSatutParDefaut->ItemIndex());
  };
  PreparerEditeurDomaine(DomaineApplication);
  AjusterParametresDomaine(DomaineApplication, DomaineApplication->CouleurSelection(), "");
  // Adds to the options already set by the preparation above, so it has to come after it.
  DomaineApplication->SetOptions(Byte(DomaineApplication->Options() | Ocd_Nombres | Ocd_Rect3d));
  DomaineApplication->Sur1Chiffre = true;
  DomaineApplication->CellHint = true;
  if (ParametresBase()) DomaineApplication->SetPremierJour(ParametresBase()->PremiereDate());
  DomaineApplication->SetLibelle(" ");
  // Connected last, once the editor is set up, so that its preparation is not taken for an edit.
  DomaineApplication->SurPostModificationDomaine = [this](TObject*) { DomaineApplicationPostModification(); };
}

// The entry of the weeks per cycle of the T1 maxima.
void T::CreerCycleT1() {
  PanelSaisieCycleT1CFA->OnClick = [this](TObject*) {
    // The entry is offered the stored value and not the panel's caption. What was typed goes on as
    // text, and SaisirCycleT1 does the reading and the refusing.
    std::string texte = IntToStr(ParametresEtablissement.CycleT1Professeur);
    TypeToucheDeValidation touche;
    if (SaisieNumeriqueEnPlace(PanelSaisieCycleT1CFA, edtInteger, PanelSaisieCycleT1CFA->ClientRect(), "99", false, true, true,
                               ValiderSurTabulationOuRetour, touche, texte, false))
      SaisirCycleT1(texte);
  };
}

// The overtime entries (thresholds and maxima) and the two help buttons.
void T::CreerHeuresSup() {
  auto aide = [](TQSFlatBoutonImage* b, const char* cle) {
    b->ChargerImage("MonsieurFiche");
    b->SetHint(TitreAide(cle));
    b->SetShowHint(true);
    // The click handler outlives this call, so it holds its own copy of the key instead of the
    // caller's pointer.
    const std::string c = cle;
    b->OnClick = [c](TObject*) { AfficherAide(c); };
  };
  aide(BtnAideKMWAStatut, "MFicheKMWAStatut");
  aide(BtnAideKMWAHeuresSup, "MFicheKMWAHeureSup");
  for (Integer i = 0; i < 5; ++i) {
    TPanel* p = PanelSaisiesHeuresSup[i];
    // i and p are captured by value because each handler runs after the loop. The limit is read at
    // the time of the click, so the entry starts from the present value even if it has changed
    // since the page was built.
    p->OnClick = [this, i, p](TObject*) {
      Integer minutes = TCustomTime::CentiemesEnMinutes(ValeurHeuresSup(THeuresSup(i)));
      if (SaisieDureeEnPlace(p, p->ClientRect(), true, false, 0, 0, DureeSaisieMaximumMinutes, minutes))
        SaisirHeuresSup(THeuresSup(i), minutes);
    };
  }
}

// Recomputes what the page allows and then reloads it. It must run again whenever the apprentice
// centre is switched, since Modifiable depends on that.
void T::Activer() {
  const bool e = Modifiable();
  // Reglable leaves the centre's state out, so it can be true while Modifiable is false: an
  // administrator whose base has the centre switched off is in that case.
  ReglerVueStatutsEnseignants({.Reglable = ReglagesBaseModifiables() && ParametresBase(),
                               .CFA = ParametresBase() && ParametresBase()->CFA(),
                               .Modifiable = e},
                              Vue);
  controles_.Appliquer(Vue);
  if (e) {
    // Two fixed rows here, the heading and the creation row; the read-only list below has the
    // heading alone.
    ListeStatuts->SetFixedRows(2);
    ListeStatuts->SetOWKOptions(TOWKOptions{AvecMultiSelec, AvecCreation, AvecSuppression, AvecModification});
    ListeStatuts->SurSuppression = [this](TObject*) { SupprimerSelection(); };
  } else {
    ListeStatuts->SetFixedRows(1);
    // Empty options take away selection of several rows, creation, deletion and modification
    // together. The methods behind them still check Modifiable, as they can be called directly.
    ListeStatuts->SetOWKOptions(TOWKOptions{});
  }
  // Comes after the fixed rows are set, since it updates the list's number of rows.
  Actualiser();
}

// Rebuilds the order on which rows and ranks depend. Row numbers kept from before this call may
// then stand for other statuses.
void T::Actualiser() {
  statuts_.clear();
  std::vector<std::pair<std::string, Cardinal>> noms;
  if (Statuts()) {
    TGardePosition garde(UniteStatuts);
    PourChaqueStatut([&] {
      // The upper-case name is the sort key, so case does not affect the order; equal keys are
      // ordered by number. With "beta" numbered 4 and "Alpha" numbered 9, statuts_ becomes 9, 4
      // and list row 1 is status 9.
      noms.push_back({AnsiUpperCase(NomStatutCourant()), XiNumeroCourant(Statuts())});
      return false;
    });
  }
  std::sort(noms.begin(), noms.end());
  QSbsSkinComboBoxSatutParDefaut->Items()->Clear();
  // Without a store, 0 is used and the list of names is empty, so no rank is found.
  const Cardinal defaut = Statuts() ? StatutParDefaut() : 0;
  Integer rangDefaut = -1;
  for (const auto& [nom, numero] : noms) {
    // Taken before the number is added, so the size is exactly the index this status is about to
    // receive.
    if (numero == defaut) rangDefaut = Integer(statuts_.size());
    statuts_.push_back(numero);
    TGardePosition garde(UniteStatuts);
    // Read again because the sorted pairs hold the upper-case key, whereas the combo box shows the
    // name as stored.
    if (XiLire(Statuts(), numero)) QSbsSkinComboBoxSatutParDefaut->Items()->Add(NomStatutCourant());
  }
  // Set after the items are filled; -1 leaves the combo box without a choice when the default
  // status is not among them.
  QSbsSkinComboBoxSatutParDefaut->SetItemIndex(rangDefaut);
  ListeStatuts->ActualiserNombreLignes(Integer(statuts_.size()), 2, 0);
  AfficherValeurs();
  AfficherSemaines();
}

// Shows the stored settings and not what was typed, so an entry adjusted while being stored
// appears with its final value.
void T::AfficherValeurs() {
  PanelSaisieCycleT1CFA->SetCaption(IntToStr(ParametresEtablissement.CycleT1Professeur));
  for (Integer i = 0; i < 5; ++i) PanelSaisiesHeuresSup[i]->SetCaption(Duree(ValeurHeuresSup(THeuresSup(i))));
}

// Turns the selected rows into status numbers and drops those outside the list. With five
// statuses, rows 2 and 9 give statuts_[1] alone.
std::vector<Cardinal> T::StatutsSelectionnes() const {
  std::vector<Cardinal> r;
  for (Integer l : selection_)
    if (l >= 1 && l <= Integer(statuts_.size())) r.push_back(statuts_[std::size_t(l - 1)]);
  return r;
}

// Combines the weeks of the selected statuses for the editor. It is also the way to undo a refused
// edit, since it reloads the stored weeks.
void T::AfficherSemaines() {
  std::vector<TypeDomaineHebdomadaire> semaines;
  if (Statuts()) {
    TGardePosition garde(UniteStatuts);
    for (Cardinal n : StatutsSelectionnes())
      if (XiLire(Statuts(), n)) semaines.push_back(Statuts()->Semaines);
  }
  const TSemainesStatuts s = SemainesStatuts(semaines);
  // Kept for DomaineApplicationPostModification, which compares the edited weeks with it. It must
  // therefore be updated together with what the editor shows.
  particulieres_ = s.Particulieres;
  DomaineApplication->SetDomaine(s.Domaine);
  DomaineApplication->SetSemainesParticulieres(s.Particulieres);
  // With no status selected, no week is raised, and an edit would be refused anyway.
  DomaineApplication->SetSemainesEnRelief(semaines.empty() ? TypeDomaineHebdomadaire()
                                                           : TypeDomaineHebdomadaire::Intervalle(1, 52));
  DomaineApplication->SetTexteDomaine("semaines : ");
}

void T::SelectionnerLignes(const std::vector<Integer>& lignes) {
  // The selection is kept as row numbers and turned into statuses at each use, so it is meaningful
  // only with the present order of statuts_.
  selection_ = lignes;
  AfficherSemaines();
}

bool T::checkBoxActiverCFAMouseUp() {
  TParametresBase* p = ParametresBase();
  if (!p) return false;
  // Tests the right to change the settings and not Modifiable, so the centre can be switched on
  // while it is off. On refusal the tick returns to the stored value.
  if (!ReglagesBaseModifiables()) {
    checkBoxActiverCFA->SetCheckedSansNotification(p->CFA());
    return false;
  }
  bool change = false;
  // The change runs inside the waiting message and hands its result back through the captured
  // variable.
  FairePatienter(TraduireCle("SupConstTraitement_en_cours_...7"),
                 [&] { change = p->ModifierActivationCFA(checkBoxActiverCFA->Checked()); });
  // Done whether or not the setting changed: the rights, the list's options and its rows are all
  // recomputed from the stored state.
  Activer();
  return change;
}

bool T::SupprimerSelection() {
  if (!Modifiable() || !Statuts()) return false;
  const std::vector<Cardinal> choisis = StatutsSelectionnes();
  // Rows no longer in the list are dropped by the line above, so a selection made up of such rows
  // also ends here, before the question.
  if (choisis.empty()) return false;
  // Asks, explains the statuses kept (in use, default or built in) and
  // deletes the others on yes.
  if (!ConfirmerSuppressionStatuts(choisis)) return false;
  SignalerModificationDonnees();
  // Emptied before Actualiser, which reloads the weeks from the selection: the old row numbers
  // would otherwise point to the statuses that moved up into those places.
  selection_.clear();
  ListeStatuts->ViderSelection();
  Actualiser();
  return true;
}

// The row is 0 to create a status or a data row from 1 to rename one. Answers true when the name
// was stored.
bool T::NommerStatut(Integer ligne, const std::string& saisi) {
  // Outer spaces are removed first, so a name made of spaces counts as empty and is refused
  // without a message.
  const std::string nom = Trim(saisi);
  if (!Modifiable() || nom.empty()) return false;
  bool ok = false;
  TGardePosition garde(UniteStatuts);
  if (ligne == 0) {
    if (!AllerStatutParDefaut()) return false;
    // Copied by value, because the creation works on the same store and could change the current
    // record while its fields are being read. The new status takes its quota, T1 and T3 from the
    // default one.
    const TFicheStatut d = *Statuts();
    ok = CreerStatut(nom, d.Quotite, d.T1, d.T3);
  } else if (ligne <= Integer(statuts_.size()) && XiLire(Statuts(), statuts_[std::size_t(ligne - 1)])) {
    ok = RenommerStatutCourant(nom);
  }
  if (!ok) {
    Informer(TraduireCle("SupConstCe_nom_est_déjà_dans_la_liste.10"));
    return false;
  }
  // A new or changed name can move the status within the sorted order, so statuts_, the list and
  // the combo box are rebuilt together.
  Actualiser();
  return true;
}

bool T::SaisirDureeStatut(Integer ligne, TChampDuree champ, Int64 minutes) {
  // The duration is checked while still on 64 bits, before it is narrowed to Integer below; in the
  // other order an oversized value could wrap round into an acceptable one.
  if (!Modifiable() || !DureeSaisieAcceptable(minutes) || ligne < 1 || ligne > Integer(statuts_.size())) return false;
  TGardePosition garde(UniteStatuts);
  if (!XiLire(Statuts(), statuts_[std::size_t(ligne - 1)])) return false;
  // Changes the status read just above; no other read may come between the two.
  const bool change = ModifierChamp(champ, TCustomTime::MinutesEnCentiemes(Integer(minutes)));
  // The whole list is repainted, since one duration also affects the coefficient and the red
  // colour of the weekly contribution. Names do not change, so the order stays valid.
  ListeStatuts->Invalidate();
  return change;
}

bool T::SaisirHeuresSup(THeuresSup champ, Int64 minutes) {
  // As for a status's duration, the limit is checked before it is narrowed, but no row is
  // involved.
  if (!Modifiable() || !DureeSaisieAcceptable(minutes)) return false;
  const bool change = ModifierHeuresSup(champ, TCustomTime::MinutesEnCentiemes(Integer(minutes)));
  if (change) AfficherValeurs();
  return change;
}

bool T::SaisirCycleT1(const std::string& texte) {
  if (!Modifiable()) return false;
  Integer valeur = 0;
  // The reading also receives the present cycle. When it fails, the message is shown and the
  // stored cycle stays.
  if (!LireCycleT1(texte, ParametresEtablissement.CycleT1Professeur, valeur)) {
    Informer(TraduireCle("EcrEtatNBSemainesInferieureEgal"));
    return false;
  }
  // A negative value that was read successfully stores nothing and shows no message; the answer is
  // then false.
  const bool change = valeur >= 0 && ModifierCycleT1Professeur(valeur);
  if (change) AfficherValeurs();
  return change;
}

void T::ChoisirStatutParDefaut(Integer rang) {
  // The rank starts at 0, unlike the list's rows. A combo box without a choice gives -1, which is
  // refused here.
  if (!Modifiable() || rang < 0 || rang >= Integer(statuts_.size())) return;
  TGardePosition garde(UniteStatuts);
  DefinirStatutParDefaut(statuts_[std::size_t(rang)]);
}

bool T::DomaineApplicationPostModification() {
  // An edit without the right or without a selected status is undone on screen by reloading the
  // stored weeks.
  if (!Modifiable() || selection_.empty()) {
    AfficherSemaines();
    return false;
  }
  // Read before any call to AfficherSemaines, which replaces the editor's weeks with the stored
  // ones.
  const TypeDomaineHebdomadaire domaine = DomaineApplication->Domaine();
  // A status must keep at least one week, so clearing the editor is refused and the stored weeks
  // come back.
  if (TMethodesDomaine::NombreSemaines(domaine) == 0) {
    Informer("Le domaine d'application du statut doit contenir au moins une semaine !");
    AfficherSemaines();
    return false;
  }
  // The edit is turned into weeks to add and weeks to remove for the selected statuses, instead of
  // one set replacing them all, so several statuses with different weeks can be edited together.
  const TChangementSemainesStatuts c = ChangementSemainesStatuts(domaine, particulieres_);
  const bool change = ModifierDomaineStatuts(c.Ajout, c.Retrait, StatutsSelectionnes());
  // Also refreshes particulieres_, so that the next edit is compared with the weeks just stored.
  AfficherSemaines();
  // The red colour of the weekly contribution depends on the weeks, so the list is repainted
  // although no duration changed.
  ListeStatuts->Invalidate();
  return change;
}
