// The Edit menu's states: one drop-down serves every list and every course
// display, so its items are shown, enabled, captioned, moved and given or
// stripped of shortcuts by the list shown, the displays, the selections and
// the rights.
// Here although Qt-free: a part of the command states' rule
// (display/main/SupEtatsCommandes.cpp, which reads the clipboard).
#include "display/main/SupEtatsCommandes.h"

#include <initializer_list>

#include "data/courses/FicheCours.h"

namespace {

// Applies the Edit menu's rule to one context and writes the answers into the caller's
// TEtatsCommandes. The constructor condenses the context into short flags; then either
// Modification or Consultation runs, once, and both share the helpers for the heading, select-all,
// order and list reduction items. Results live only in e_.Items, where a later call for the same
// item overwrites an earlier one. Some steps read back what a previous step decided, so the order
// of the calls is part of the rule.
class TReglesEdition {
 public:
  // The list flags and SelectionsNonVides of e must already be computed: they are read here and
  // never filled by this class. The context and the result are held by reference, so both must
  // outlive the object.
  TReglesEdition(const TContexteCommandes& c, TEtatsCommandes& e)
      : c_(c), d_(c.Edition), e_(e), s_(e.SelectionsNonVides) {
    T = c.TypeListe;
    Srv = c.AffichageServices;
    L = e.ListeCoursCourante;
    R = e.ListeRessourceCourante;
    E = e.ListeEtudiantsCourante;
    G = c.AffichageGrille;
    P = c.AffichagePlanning;
    // True for each display that shows courses; it decides whether the items acting on selected
    // courses are offered at all.
    CD = L || G || P || c.AffichagePlanningHebdomadaire || c.AffichageCoursDeRessource;
    Sel = s_[9];
    SelC = s_[2];
    Cls = d_.DroitModifierDiplome || d_.DroitModifierTD;
    // TousPlaces needs at least one placed or locked course and none in the three other states.
    // With 2 placed and 1 locked it is true; one failed course more makes it false, and so does a
    // card with all counts at 0.
    const Integer etatsPlaces = c.Etats[CE_Verrouille] + c.Etats[CE_VerrouilleSouple] + c.Etats[CE_Place];
    const bool calcul = CD && SelC;
    TousPlaces = calcul && etatsPlaces > 0 && c.Etats[CE_NonPlace] == 0 && c.Etats[CE_EnEchec] == 0 &&
                 c.Etats[CE_NonPlacable] == 0;
    // Compares two counts of the course card. Without the guard in calcul, an empty selection
    // would pass as "all children", since 0 == 0.
    TousFils = calcul && c.CoursFiche == d_.CoursFils;
  }

  void Modification();
  void Consultation();

 private:
  bool Dans(std::initializer_list<Integer> types) const {
    for (Integer t : types)
      if (T == t) return true;
    return false;
  }
  // An item is never enabled while hidden.
  void Regle(std::initializer_list<const char*> noms, bool visible, bool actif) {
    // operator[] creates the entry when the item has none yet, so naming an item here is enough to
    // bring it under the rule.
    for (const char* n : noms) {
      e_.Items[n].Visible = visible;
      e_.Items[n].Enabled = visible && actif;
    }
  }
  // Leaves Enabled as it is, empty if nothing has set it; use MasquerInactif where the item must
  // also answer as disabled.
  void Masquer(std::initializer_list<const char*> noms) {
    for (const char* n : noms) e_.Items[n].Visible = false;
  }
  void MasquerInactif(std::initializer_list<const char*> noms) { Regle(noms, false, false); }
  void Libelle(const char* nom, const char* cle) { e_.Items[nom].CleLibelle = cle; }
  void Raccourci(const char* nom, const char* raccourci) { e_.Items[nom].Raccourci = raccourci; }
  // The false default makes an item that has no answer yet count as hidden. A caller must
  // therefore have applied the rule to the item before asking.
  bool Visible(const char* nom) const { return e_.Visible(nom, false); }
  bool Active(const char* nom) const { return e_.Active(nom, false); }
  // Reads the Enabled value just decided, so it must follow Regle for the same item; a disabled
  // item gets -1 instead of its picture.
  void Image(const char* nom, Integer image) { e_.Items[nom].Image = Active(nom) ? image : -1; }

  void TitreRessources(bool consultation);
  void SelectionnerTout();
  void Ordre();
  void Visibilite(bool visible);

  const TContexteCommandes& c_;
  const TContexteEdition& d_;
  TEtatsCommandes& e_;
  const std::array<bool, 10>& s_;
  Integer T = 0;
  bool Srv = false, L = false, R = false, E = false, G = false, P = false, CD = false, Sel = false, SelC = false,
       Cls = false, TousPlaces = false, TousFils = false;
};

void TReglesEdition::TitreRessources(bool consultation) {
  const char* cle = "????";
  // The course test comes first: a course list gets the course heading whatever its type code, and
  // so does a planning with type 0.
  if (L || (P && T == 0)) {
    cle = "SupConstCours5";
  } else {
    switch (T) {
      case 1: cle = "SupConstMatieres8"; break;
      case 2: cle = consultation ? "SupConstModules" : "SupConstModules2"; break;
      case 3: cle = "SupConstEnseignants11"; break;
      case 4: cle = "SupConstDiplomes8"; break;
      case 5: cle = "SupConstEleves"; break;
      case 6: cle = "SupConstRegroupements13"; break;
      case 7: cle = "SupConstSalles6"; break;
      case 8: cle = "SupConstCours5"; break;
      case 9: cle = consultation ? "SupConstCursus1" : "SupConstCursus2"; break;
      default: break;
    }
  }
  Regle({"EditerSepRessources"}, true, true);
  Libelle("EditerSepRessources", cle);
}

void TReglesEdition::SelectionnerTout() {
  // A course list qualifies only when its type code is not 0, and the services display rules the
  // item out for every list.
  const bool tout = !Srv && (R || E || Dans({1, 2, 9}) || (L && T != 0));
  Regle({"CmdSelectionnerTout"}, tout, true);
  // Over a course list this item and the next form a pair, one leaving parent courses out and one
  // including them; a grid beside the list changes both captions.
  Libelle("CmdSelectionnerTout", L ? (G ? "EcrMenusToutSelectionnerSimplesEtFilsSurlaListe"
                                        : "EcrMenusToutSelectionnerSimplesEtFils")
                                   : "EcrMenusToutSelectionnerSaufCours");
  const bool avecPere = !Srv && L && T != 0;
  Regle({"CmdSelectionnerToutAvecPere"}, avecPere, true);
  Libelle("CmdSelectionnerToutAvecPere", G ? "EcrMenusToutSelectionnerSurlaListe" : "EcrMenusToutSelectionner");
  // Modification reads this item's visibility later to decide on a separator.
  Regle({"CmdToutSelectionnerSurGrille"}, L && G, true);
}

// With the course list the clipboard items and the list personalisation
// go to the bottom of the drop-down; with another list they follow the
// identifiers item.
void TReglesEdition::Ordre() {
  const char* suite[] = {"N11", "CmdExporterVersPressePapier", "CmdImporterPressePapier", "EditerSepSupp",
                         "CmdPersonnalisationDesListes"};
  // With another list each item is anchored on the one before: N11 after
  // CmdEffacerlesidentifiants, CmdExporterVersPressePapier after N11, and so on. With the course
  // list the anchor stays empty and each item goes to the end in turn, which gives the same
  // sequence. Changing the order of the array changes the menu.
  const char* apres = L ? "" : "CmdEffacerlesidentifiants";
  for (const char* nom : suite) {
    e_.Deplacements.emplace_back(nom, apres);
    if (!L) apres = nom;
  }
}

// The list reduction items (pictures 4, 5, 4 while enabled).
void TReglesEdition::Visibilite(bool visible) {
  Regle({"EditerSepReduction"}, visible, true);
  Libelle("EditerSepReduction", "SupConstReductionListe");
  // An active reduction disables this item even when hidden elements are selected; the two others
  // do not depend on it.
  Regle({"CmdRendreVisible"}, visible, !d_.ReductionListe && d_.SelectionAvecMasques);
  Regle({"CmdRendreNonVisible"}, visible, d_.SelectionAvecVisibles);
  Regle({"CmdRendreTousElementsVisible"}, visible, d_.ExisteElementMasque);
  // The pictures come after the three rules because Image looks at the enabled state they set.
  Image("CmdRendreVisible", 4);
  Image("CmdRendreNonVisible", 5);
  Image("CmdRendreTousElementsVisible", 4);
}

// Visibility mostly follows the list type and the display, while enabling follows the selection
// and the user's rights. A few rights and options hide an item instead of disabling it.
void TReglesEdition::Modification() {
  const TContexteEdition& d = d_;
  // Each cell tells whether the matching selection is non-empty: subjects, modules, curricula,
  // students, and for cell 8 the classes that can be duplicated.
  const bool SelMat = s_[5], SelMod = s_[3], SelCur = s_[4], SelEtu = s_[6], Dup = s_[8];
  Regle({"Editer1"}, !Srv, true);
  Regle({"CmdPersonnalisationDesListes", "EditerSepSupp"}, !Dans({0, 2, 9}), true);
  TitreRessources(false);
  SelectionnerTout();
  // Must follow SelectionnerTout, whose answer it reads. With a course list beside a grid this
  // separator gives way to EditerSepOperationsSallesCours, shown further down.
  Regle({"N10"}, Visible("CmdSelectionnerTout") && !(L && G), true);

  bool supprimer = (R && Sel) || (E && SelEtu && d.DroitSupprimerEleve) || (T == 2 && SelMod && d.DroitSupprimerCursus) ||
                   (T == 9 && SelCur && d.DroitSupprimerCursus) || (T == 1 && SelMat && d.DroitSupprimerMatiere);
  // For a resource list this replaces the value above, so that the right matches the type. With
  // type 4, the right to delete either classes or TD parts is enough; a type not named here needs
  // only a selection.
  if (R)
    supprimer = Sel && (T == 3   ? d.DroitSupprimerProf
                        : T == 4 ? d.DroitSupprimerDiplome || d.DroitSupprimerTD
                        : T == 7 ? d.DroitSupprimerSalle
                                 : true);
  Regle({"CmdSupprimerSelection"}, !Srv && !L, supprimer);
  // Grids and plannings are excluded because CmdDupliquerCours takes Ctrl+D there.
  const bool dupliquer = !Srv && !G && !P && T == 4;
  Regle({"CmdDupliquerSelectionRessource"}, dupliquer, Dup);
  Raccourci("CmdDupliquerSelectionRessource", dupliquer ? "Ctrl+D" : "");

  Regle({"CmdExporterVersPressePapier", "N11"}, !c_.AffichageTauxOccupation && !Dans({2, 9, 0}), !Dans({2, 9}));
  // Both clipboard shortcuts are withdrawn during an in-place entry, so the menu items do not
  // claim Ctrl+C and Ctrl+V while the user is typing.
  Raccourci("CmdExporterVersPressePapier", c_.SaisieEnPlace ? "" : "Ctrl+C");
  // Stays visible but disabled over the services display, unlike most resource items, which
  // disappear there.
  Regle({"CmdImporterPressePapier"}, T != 0, d.PressePapierTexte && !Srv);
  Raccourci("CmdImporterPressePapier", c_.SaisieEnPlace ? "" : "Ctrl+V");
  Ordre();

  // The resource-editing items of Modifier1.
  Regle({"CmdAffecterCouleur"}, T == 1 && !Srv, SelMat && d.DroitModifierMatiere);
  Regle({"CmdAffecterCivilite"}, T == 3 && !Srv, Sel && d.DroitModifierProf);
  // Types without a modification right of their own give false. Groups (6) are among them, which
  // is why CmdModifierProprio lets type 6 through separately.
  const bool droitParType = T == 1   ? d.DroitModifierMatiere
                            : T == 3 ? d.DroitModifierProf
                            : T == 4 ? Cls
                            : T == 5 ? d.DroitModifierEleve
                            : T == 7 ? d.DroitModifierSalle
                                     : false;
  Regle({"CmdModifierPublication", "CmdModifierPublicationOui", "CmdModifierPublicationNon"},
        Dans({1, 3, 4, 5, 7}) && !Srv, Sel && droitParType);
  bool maxHeures = (R && Sel) || (T == 1 && SelMat && d.DroitModifierMatiere);
  // As for deletion, a resource list replaces the general value with the right of its own type;
  // Cls accepts the right over classes or over TD parts.
  if (R) maxHeures = Sel && (T == 3 ? d.DroitModifierProf : T == 4 ? Cls : true);
  Regle({"CmdAffecterMaxHeuresJour", "CmdAffecterMaxHeuresHebdo"}, Dans({1, 3, 4}) && !Srv, maxHeures);
  Regle({"CmdAffecterCalendrier", "CmdAffecterCursus"}, T == 4 && !Srv, Sel && Cls);
  // Without link management in the base these three items are hidden, not merely disabled.
  const bool liens = T == 4 && !Srv && d.GestionLiens;
  Regle({"CmdGererLiens", "CmdPrendreEnCompteEleves", "CmdNePasPrendreEnCompteEleves"}, liens,
        Sel && d.DroitModifierDiplome);
  Image("CmdPrendreEnCompteEleves", 8);
  Image("CmdNePasPrendreEnCompteEleves", 7);
  Regle({"CmdModifierHD", "CmdModifierHDcomptabiliser", "CmdModifierHDNePas"}, T == 4 && !Srv,
        Sel && d.DroitModifierTD);
  Regle({"CmdModifierSexe", "CmdModifierSexeF", "CmdModifierSexeM"}, T == 5 && !Srv,
        SelEtu && d.DroitModifierEleve);
  bool famille = (T == 1 && SelMat && d.DroitModifierMatiere) || (T == 9 && SelCur && d.DroitModifierCursus) ||
                 (T == 2 && SelMod && d.DroitModifierCursus) || ((R || E) && Sel);
  if (R) famille = Sel && (T == 3 ? d.DroitModifierProf : T == 4 ? Cls : T == 7 ? d.DroitModifierSalle : true);
  Regle({"CmdAffecterFamille"}, Dans({1, 2, 3, 4, 5, 7, 9}) && !Srv, famille);
  Regle({"CmdModifierProtectionSalles"}, T == 7 && !Srv, Sel && d.DroitModifierSalle);
  Regle({"CmdModifierProprio"}, Dans({1, 3, 4, 5, 6}) && !Srv, Sel && (T == 6 || droitParType));
  // Needs two selections: teachers in the list, and at least one row in the weekly follow-up list
  // of the quota entry frame.
  Regle({"CmdAffecterUnApportHebdo"}, T == 3 && d.SaisieQuotiteActive, Sel && d.DroitModifierProf && d.LignesSuiviSelectionnees > 0);
  Regle({"CmdAffecterUnApportT1", "CmdAffecterUnApportT3", "CmdAffecterApportMensuel",
         "CmdAffecterNombreMoisSurSelection", "CmdAffecterUnApportT1MaxHebdo", "CmdAffecterUnApportT1MaxCycle"},
        T == 3 && c_.OptionCFA, d.DroitModifierProf && Sel);
  Regle({"CmdAffecterApport"}, T == 3 && !Srv, d.DroitModifierProf && Sel);
  Libelle("CmdAffecterApport", d.ApportsAnnuels ? "EcrMenusAffecterApportAnnuel" : "EcrMenusAffecterApportHebdo");
  Regle({"CmdAffecterMotDePasse"}, T == 3 && c_.Administrateur && !Srv, Sel);
  Regle({"CmdAffecterNbSalles"}, T == 7 && !Srv, d.DroitModifierSalle && Sel);
  Regle({"CmdModifierUnSiteSalle"}, T == 7 && !Srv && d.AvecSites, d.DroitModifierSalle && Sel);
  // For groups the selection itself is not tested: only the attached resources count. With type 4
  // or 7 both a selection and the matching right are required.
  Regle({"CmdAffecterEffectif"}, Dans({4, 6, 7}) && !Srv,
        T == 6 ? d.RessourcesRattacheesGroupes : Sel && (T == 4 ? Cls : T == 7 ? d.DroitModifierSalle : true));
  Libelle("CmdAffecterEffectif", T == 7 ? "EcrMenusAffecterCapacite" : "EcrMenusAffecterEffectif");
  Regle({"CmdModifierClasse"}, E, d.DroitModifierEleve && Sel);
  Regle({"CmdModifierMatiere"}, T == 3 && !Srv, d.DroitModifierProf && Sel);
  Regle({"CmdDupliquerModule"}, T == 2, SelMod && d.DroitCreerCursus);
  Raccourci("CmdDupliquerModule", T == 2 ? "Ctrl+D" : "");
  Regle({"CmdDupliquerCursus"}, T == 9, SelCur && d.DroitCreerCursus);
  Raccourci("CmdDupliquerCursus", T == 9 ? "Ctrl+D" : "");
  Regle({"CmdEffacerlesidentifiants"}, Dans({1, 3, 4, 5, 6, 7}) && !Srv, Sel);
  Visibilite(!Dans({0, 2, 8, 9}) && !Srv);

  // The courses.
  Regle({"EditerSepCours"}, !Dans({0, 8}) && !Srv, true);
  Libelle("EditerSepCours", "SupConstCours5");
  Regle({"CmdNouveauCours"}, !Srv, d.DroitCreerCours);
  const bool dupliquerCours = L || G || P;
  // From the course list any selection can be duplicated; on a grid or planning every selected
  // course must be placed. With 3 placed and 1 not placed, the item is enabled in the list and
  // disabled on the grid.
  Regle({"CmdDupliquerCours"}, dupliquerCours, SelC && (L || TousPlaces) && d.DroitCreerCours);
  Raccourci("CmdDupliquerCours", dupliquerCours ? "Ctrl+D" : "");
  Libelle("CmdDupliquerCours", L ? "SupConstDupliquer1" : "EcrMenusDupliquerLesCours");
  Regle({"CmdSupprimerCours"}, CD, SelC && d.DroitSupprimerCours);
  Regle({"CmdSelectionnerLesCoursDeLaGrille"}, G && !L, true);
  // One of the two items tested is visible whenever a grid exists, the first without a course
  // list, the second with one. It must stay after both rules, since an item not yet ruled on
  // counts as hidden.
  Regle({"EditerSepOperationsSallesCours"},
        Visible("CmdSelectionnerLesCoursDeLaGrille") || Visible("CmdToutSelectionnerSurGrille"), true);
  const bool modifier = c_.DroitModifierCours;
  // The modification right is part of the visibility here, so a user without it does not see the
  // item at all.
  Regle({"CmdModifierMatiereCoursPere"}, CD && d.CoursPeres > 0 && modifier, true);
  Regle({"Modifier1"}, !L, true);
  Regle({"Modifier2", "CmdModifierPonderation", "CmdModifierDuree"}, CD, SelC && modifier);
  Regle({"CmdModifierPonderationT2"}, c_.OptionCFA && CD, SelC && modifier);
  // Over a course list the items stay in place and are only disabled when nothing is selected;
  // elsewhere they appear only once a course is selected.
  const bool coursOuSelection = L || SelC;
  Regle({"CmdModifierUnetypologie", "CmdModifierEffectifCours", "CmdAffecterUnMemo"}, coursOuSelection,
        SelC && modifier);
  Regle({"CmdModifierUnSiteCours"}, coursOuSelection && d.AvecSites, SelC && modifier);
  // One selected course that is not a child is enough to enable these; a selection made up of
  // children alone disables them.
  Regle({"CmdModifierProprietesPlacementCours", "CmdModifierProtectionCours"}, coursOuSelection,
        SelC && modifier && !TousFils);
  // Depends on the resource rows selected on the course card, not on the selected courses.
  Regle({"CmdRendrePresentesLesRessourcesSurTouteLaPeriodeActives"}, coursOuSelection,
        modifier && d.EntreesSelectionneesFiche > 0);
  Regle({"CmdGrouperSelectionCours"}, L, SelC && !TousFils);
  Regle({"CmdGrouperCoursExtraitsAuto"}, false, false);
  Regle({"EditerSepRegroupementCours"}, L, true);
  // Both naming items need the card visible with exactly one course that is not a child.
  const bool unCours = SelC && d.FicheCoursVisible && c_.CoursFiche == 1 && !TousFils;
  const std::array<Integer, 7>& r = d.EntreesParRubrique;
  // Rubrics 0 to 3 are subject, teachers, groups and classes. One subject with 3 teachers enables
  // the item; one subject with 2 teachers and 1 class does not. Two subjects enable
  // CmdModifierNomGroupe instead, so the two are never enabled together.
  Regle({"CmdNommerRegroupement"}, L, unCours && r[0] == 1 && (r[1] > 2 || r[2] > 1 || r[3] > 1));
  Regle({"CmdModifierNomGroupe"}, L, unCours && r[0] == 2);
}

void TReglesEdition::Consultation() {
  // Over the services display the whole menu is hidden and the method stops, leaving the other
  // items without an answer from here.
  Regle({"Editer1"}, !Srv, true);
  if (Srv) return;
  Masquer({"Modifier1", "Modifier2", "N10", "N11"});
  TitreRessources(true);
  // Type 0 keeps these items here, whereas Modification hides them.
  Regle({"CmdPersonnalisationDesListes", "EditerSepSupp"}, !Dans({2, 9}), true);
  Ordre();
  Masquer({"EditerSepCours", "CmdExporterVersPressePapier", "CmdImporterASCII", "EditerSepRegroupementCours",
           "CmdSupprimerSelection", "CmdModifierMatiere", "CmdEffacerlesidentifiants", "CmdDupliquerSelectionRessource",
           "EditerSepOperationsSallesCours", "CmdModifierProtectionSalles", "CmdModifierProprio",
           "CmdAffecterMotDePasse", "CmdModifierProtectionCours", "CmdNommerRegroupement", "CmdModifierNomGroupe",
           // Modifier1's resource items and sub-items, the contributions among them.
           "CmdAffecterCouleur", "CmdAffecterCivilite", "CmdAffecterMaxHeuresJour", "CmdAffecterMaxHeuresHebdo",
           "CmdAffecterCalendrier", "CmdAffecterFamille", "CmdAffecterCursus", "CmdAffecterApport",
           "CmdAffecterApportMensuel", "CmdAffecterUnApportHebdo", "CmdAffecterUnApportT1", "CmdAffecterUnApportT3",
           "CmdAffecterNombreMoisSurSelection", "CmdAffecterUnApportT1MaxHebdo", "CmdAffecterUnApportT1MaxCycle",
           "CmdAffecterNbSalles", "CmdModifierUnSiteSalle", "CmdAffecterEffectif", "CmdModifierClasse",
           "CmdGererLiens", "CmdPrendreEnCompteEleves", "CmdNePasPrendreEnCompteEleves", "CmdModifierPublication",
           "CmdModifierPublicationOui", "CmdModifierPublicationNon", "CmdModifierHD", "CmdModifierHDcomptabiliser",
           "CmdModifierHDNePas", "CmdModifierSexe", "CmdModifierSexeF", "CmdModifierSexeM",
           // Modifier2's course items.
           "CmdModifierMatiereCoursPere", "CmdModifierPonderation", "CmdModifierPonderationT2", "CmdModifierDuree",
           "CmdModifierUnetypologie", "CmdModifierUnSiteCours", "CmdModifierEffectifCours", "CmdAffecterUnMemo",
           "CmdModifierProprietesPlacementCours", "CmdRendrePresentesLesRessourcesSurTouteLaPeriodeActives"});
  // These also get Enabled false, so a command that asks the rule before running is refused for
  // them, not just missing from the menu.
  MasquerInactif({"CmdImporterPressePapier", "CmdGrouperSelectionCours", "CmdGrouperCoursExtraitsAuto",
                  "CmdNouveauCours", "CmdDupliquerCours", "CmdSupprimerCours", "CmdDupliquerModule",
                  "CmdDupliquerCursus"});
  SelectionnerTout();
  // Refines the enabled state SelectionnerTout has just set to true, and so must follow it.
  // Select-all is disabled once every row is selected; for type 8 it stays enabled as long as
  // something is selected, so only "all selected" with a count of 0 disables it.
  if (Visible("CmdSelectionnerTout"))
    e_.Items["CmdSelectionnerTout"].Enabled =
        T == 8 ? c_.SelectionListe > 0 || !d_.ListeToutSelectionnee : !d_.ListeToutSelectionnee;
  Visibilite(!Srv && !Dans({2, 8, 9}));
}

}  // namespace

// With no base open nothing is written and MenuEditer keeps its value. Otherwise the caller must
// have filled the computed flags and the selection cells first. Mode 2 gives consultation; any
// other value gives modification.
void CalculerEtatsEdition(const TContexteCommandes& contexte, TEtatsCommandes& etats) {
  if (!contexte.BaseOuverte) return;
  etats.MenuEditer = true;
  TReglesEdition regles(contexte, etats);
  if (contexte.ModeTravail == 2)
    regles.Consultation();
  else
    regles.Modification();
}

std::string CentrerTitreMenu(const std::string& libelle, Integer largeurMax,
                             const std::function<Integer(const std::string&)>& mesure) {
  // With a measure of 1 per character, "Cours" (5) and a maximum of 8 get a blank at the left (6),
  // the right (7) and the left again (8), then the loop stops. The width is measured again before
  // each blank, so the result passes the maximum by less than one blank.
  std::string titre = libelle;
  // A bound on the blanks, should a blank measure nothing.
  for (Integer n = 0; n < 400 && mesure(titre) < largeurMax; ++n) titre = n % 2 == 0 ? " " + titre : titre + " ";
  return titre;
}
