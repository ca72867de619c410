/*
 * Turns the timetable print's options and view into those of a table with one line per week. The
 * defaults write both the report and the printable; the forcing step rewrites the grid kind alone,
 * so it can follow any settings loaded over those defaults. The view step leaves the options
 * untouched: it hides a fixed list of controls, then shows, enables and renames the few this
 * screen needs. It has to run after the rules that fill the same view, or they would undo it.
 */
#include "print/modele/ReglesPlanningSemaine.h"

#include "framework/Traduction.h"
#include "platform/ResourceStrings.h"
#include "print/options/ImpressionCommunZV.h"
#include "print/options/OptionsRapport.h"

namespace {

Q_RESOURCESTRING(SPlanningParSemaine, "Planning par semaine");

}  // namespace

Byte GenrePlanningSemaine(Byte genreImpression) {
  switch (genreImpression) {
    case GenreImpEnseignants: return 0;
    case GenreImpDiplomes: return 2;
    case GenreImpSalles: return 5;
  }
  return 0xFF;
}

// Answers the key and not the text, so the caption is still to be translated, and the pointer has
// to be tested before use.
const char* CleTitreFenetrePlanningSemaine(Byte genreImpression) {
  switch (genreImpression) {
    case GenreImpEnseignants: return Q_CLE_TRADUCTION("EcrImpressionPlanningSemaineTitreFenetreOWKEnseignants");
    case GenreImpDiplomes: return Q_CLE_TRADUCTION("EcrImpressionPlanningSemaineTitreFenetreOWKDiplomes");
    case GenreImpSalles: return Q_CLE_TRADUCTION("EcrImpressionPlanningSemaineTitreFenetreOWKSalles");
  }
  return nullptr;
}

std::string TitreDocumentPlanningSemaine() { return LoadResString(SPlanningParSemaine); }

// Each assignment is unconditional, so a call made after saved settings are read would overwrite
// them. The fields not named here keep the value they had.
void DefautsPlanningSemaine(TOptionsRapport& r, TOptionsImprimableEmploi& o) {
  o.NbGrillesMaxParPage = 1;
  o.NbLignesParGrille = 10;
  r.TitreDocument = TitreDocumentPlanningSemaine();
  r.CopiesParFeuille = 1;
  o.RenduGrille.MasquerHorairesSiVide = true;
  o.RenduGrille.SeulementHorairesUtiles = true;
  o.GrilleAImprimer = GrilleLigneParSemaine;
  o.AutoriserSautPageAnticipe = true;
  o.AutoriserRepetitionGrilles = false;
  o.PeriodesCalendrierEnBasPage = false;
  o.OptimiserNbGrillesParPage = false;
  // Clears the periods bit alone; the other title contents stay as chosen.
  o.ContenuTitre = Byte(o.ContenuTitre & ~TitrePeriodes);
}

void ForcerPlanningSemaine(TOptionsImprimableEmploi& o) { o.GrilleAImprimer = GrilleLigneParSemaine; }

// The entries are pointers to members, not to controls, so the one list, built at the first call,
// applies to whichever view it is combined with.
const std::vector<TEtatControle TVueEmploi::*>& ControlesMasquesPlanningSemaine() {
  static const std::vector<TEtatControle TVueEmploi::*> masques = {
      &TVueEmploi::RadioButton1GrilleParPeriode,
      &TVueEmploi::RadioButton1GrilleOWKDifferent,
      &TVueEmploi::RadioButton1GrilleParSemaine,
      &TVueEmploi::RadioButton1LigneParSemaine,
      &TVueEmploi::RadioButton1TableauParMois,
      &TVueEmploi::PanelImgCurseurVertical,
      &TVueEmploi::CheckBoxCalendrierBasPage,
      &TVueEmploi::CheckBoxSautPageChaqueRessource,
      &TVueEmploi::CheckBoxMaximiserGrille,
      &TVueEmploi::CheckBoxJoursSansCours,
      &TVueEmploi::CheckBoxDomainesSansCours,
      &TVueEmploi::CheckBoxRepeterMemeGrille,
      &TVueEmploi::CheckBoxLibSemaineEnNumero,
      &TVueEmploi::CheckBoxImpressionOWKModifie,
      &TVueEmploi::CheckBoxTitrePeriodesCalendrier,
      &TVueEmploi::OptionsKMWA,
      &TVueEmploi::OptionsRegroupement,
      &TVueEmploi::DomaineMoisImp,
      &TVueEmploi::PanelCompteurMois,
      &TVueEmploi::CheckBoxRenvoisParBloc,
      &TVueEmploi::PanelSeparateurRenvois,
      &TVueEmploi::PanelNomRessourceCoursCourant};
  return masques;
}

// Hiding a control changes neither its tick nor the option behind it, so the options' own values
// must already suit this print.
void AjusterVuePlanningSemaine(const TOptionsImprimableEmploi& o, TVueEmploi& v) {
  for (TEtatControle TVueEmploi::*k : ControlesMasquesPlanningSemaine()) (v.*k).Visible = false;
  v.FrameImpDomaine.Visible = true;
  v.CheckBoxSemaineSansCours.Visible = true;
  v.CheckBoxSemaineSansCours.Actif = true;
  v.CheckBoxTitreNumeroSemaine.Visible = true;
  v.CheckBoxMaximiserLigne.Visible = true;
  // The box stays visible but is greyed for a table of one line: with the default 10 lines it is
  // active, with 1 it is not.
  v.CheckBoxMaximiserLigne.Actif = o.NbLignesParGrille > 1;
  v.GroupBoxDispoBlocs.Legende = " " + TraduireCle("EcrImpressionPlanningSemaineAgencement") + " ";
  v.CheckBoxSemaineSansCours.Legende = TraduireCle("EcrImpressionEmploiIgnorerSemainesSansCours");
  v.CheckBoxTitreNom.Legende = TraduireCle("SupConstNom");
  // The footnotes under a table: three lines at most, always offered.
  v.RadioButtonRenvoisGrille.Actif = true;
  v.RadioButtonRenvoisCumules.Actif = true;
  v.LabelInfoNbLignesSousGrille.Actif = true;
  v.LabelInfoNbLignesSousGrille.Legende =
      "(" + TraduireCle("EcrImpressionEmploiMax") + " 3 " + TraduireCle("EcrImpressionEmploiLignes") + ")";
}
