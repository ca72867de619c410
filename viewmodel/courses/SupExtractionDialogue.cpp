/*
 * Converts the extraction dialogs' boxes, grid drags and list choices into criteria and
 * selections, and computes which controls are shown, enabled or ticked. The functions keep no
 * state of their own: each works from its arguments, apart from the list of user codes, which
 * walks the shared user base. An index into that list is meant to be passed back to CodeChoisi
 * with the same list.
 */
#include "viewmodel/courses/SupExtractionDialogue.h"

#include <algorithm>

#include "data/resources/SupRessource.h"
#include "netlib/BaseUtilisateurs.h"
#include "viewmodel/settings/Ponderations.h"

void AppliquerCasesExtraction(const TCasesExtraction& k, TCriteresExtractionCours& c) {
  TypeEnsembleEtats etats = 0;
  if (k.Verrouilles) etats |= EnsembleEtats({EC_Verrouille, EC_VerrouilleSouple});
  if (k.Places) etats |= EnsembleEtats({EC_Place});
  if (k.NonPlaces) etats |= EnsembleEtats({EC_NonPlace});
  if (k.NonPlacables) etats |= EnsembleEtats({EC_NonPlacable});
  if (k.EnEchec) etats |= EnsembleEtats({EC_EnEchec});
  // An empty set would admit no state, so no ticked box is turned into all six bits, one for each
  // state named above.
  c.Etats = etats == 0 ? TypeEnsembleEtats(0x3F) : etats;
  const bool aucunFractionnement = !k.Fractionnes && !k.NonFractionnes;
  c.Peres = aucunFractionnement || k.Fractionnes;
  c.Simples = aucunFractionnement || k.NonFractionnes;
  // A grey master counts as in use. Once either master is in use, the sub-boxes of both decide,
  // and courses without a property are left out; with both unchecked, the sub-boxes are ignored.
  const bool aucunePropriete = k.Fixe == TEtatCase::NonCochee && k.Variable == TEtatCase::NonCochee;
  c.SansPropriete = aucunePropriete;
  c.FixeNonMobile = aucunePropriete || k.FixeDetermines;
  c.FixeMobile = aucunePropriete || k.FixeMobiles;
  c.VariableSimple = aucunePropriete || k.VariableDetermines;
  c.VariableMobile = aucunePropriete || k.VariableMobiles;
  c.VariableCumulable = aucunePropriete || k.VariableCumulables;
}

TEtatCase ClicCaseMaitre(TEtatCase avant) {
  return avant == TEtatCase::Cochee ? TEtatCase::NonCochee : TEtatCase::Cochee;
}

TEtatCase EtatCaseMaitre(Integer cochees, Integer total) {
  // Tested before the total, so a master with no sub-boxes (0 of 0) is unchecked rather than
  // checked. 2 of 3 gives grey.
  if (cochees <= 0) return TEtatCase::NonCochee;
  return cochees >= total ? TEtatCase::Cochee : TEtatCase::Grisee;
}

// Each call starts again from the copy, so cells the rectangle no longer covers return to their
// earlier state when the drag shrinks. With 10 steps a day, a drag from 12 to 31 spans columns 1
// to 3 and rows 1 to 2: cells 11, 12, 21, 22, 31 and 32.
std::set<Cardinal> SelectionGlissee(const std::set<Cardinal>& copie, Integer premiere, Integer courante,
                                    Integer pasParJour) {
  std::set<Cardinal> s = copie;
  if (pasParJour <= 0 || premiere < 0 || courante < 0) return s;
  // The first cell's state in the copy sets the direction for the whole rectangle, whatever the
  // other cells hold.
  const bool ajout = copie.count(Cardinal(premiere)) == 0;
  const Integer c1 = std::min(premiere / pasParJour, courante / pasParJour);
  const Integer c2 = std::max(premiere / pasParJour, courante / pasParJour);
  const Integer r1 = std::min(premiere % pasParJour, courante % pasParJour);
  const Integer r2 = std::max(premiere % pasParJour, courante % pasParJour);
  for (Integer c = c1; c <= c2; ++c)
    for (Integer r = r1; r <= r2; ++r) {
      const Cardinal n = Cardinal(r + c * pasParJour);
      if (ajout)
        s.insert(n);
      else
        s.erase(n);
    }
  return s;
}

std::vector<std::string> ChoixCodesUtilisateurs(bool sansSuperviseur) {
  std::vector<std::string> choix = {""};
  ParcourirUtilisateurs(
      [&](void*) {
        const std::string code = Utilisateurs ? Utilisateurs->Code.Texte() : std::string();
        // Users without a code are skipped, which keeps the blank at index 0 the only one, as
        // CodeChoisi expects.
        if (!code.empty() && !(sansSuperviseur && code == "SPR")) choix.push_back(code);
        return false;
      },
      nullptr);
  return choix;
}

std::string CodeChoisi(const std::vector<std::string>& choix, Integer index) {
  // Covers a negative index, the blank item and an index past the end, all read as no condition.
  if (index <= 0 || std::size_t(index) >= choix.size()) return {};
  return choix[std::size_t(index)].substr(0, 3);
}

std::string TexteChoixPonderation(Cardinal valeur) {
  return FormaterPonderation(valeur, 6) + "   " + FormaterPonderation(valeur, 9);
}

TVueExtractionCours VueExtractionCours(const TEtatExtractionCours& e) {
  TVueExtractionCours v;
  v.ListeSite.Visible = e.AvecSites;
  for (TEtatControle* c : {&v.RBChevauchantPlage, &v.RBDansPlage}) c->Actif = e.Places != 0;
  v.RBDansPlage.Coche = e.DansPlage;
  v.RBChevauchantPlage.Coche = !e.DansPlage;
  // With fewer than two resources, "all" and "at least one" select alike, so the choice is
  // disabled but keeps its tick.
  for (TEtatControle* c : {&v.BtnRadioToutesLesRessources, &v.BtnRadioAuMoinsUneRessource}) c->Actif = e.Ressources > 1;
  v.BtnRadioToutesLesRessources.Coche = e.ToutesLesRessources;
  v.BtnRadioAuMoinsUneRessource.Coche = !e.ToutesLesRessources;
  return v;
}

TVueExtractionRessource VueExtractionRessource(const TEtatExtractionRessource& e) {
  TVueExtractionRessource v;
  for (TEtatControle* c : {&v.LabelFamille, &v.ComboBoxFamille, &v.ListeSousFamille}) c->Visible = e.Genre != GenreGroupe;
  v.ComboBoxFamille.Actif = e.AvecFamilles;
  v.ListeSousFamille.Actif = e.Famille != 0;
  v.ListeSite.Visible = e.Genre == GenreSalle && e.AvecSites;
  v.LabelAcces.Visible = e.Genre == GenreSalle;
  v.ComboBoxAcces.Visible = e.Genre == GenreSalle;
  v.CBAvecParties.Visible = e.Genre == GenreClasse;
  // The tick follows the request for every kind, even when the box is hidden.
  v.CBAvecParties.Coche = e.AvecParties;
  v.DomaineExtraction.Actif = e.Marquee;
  return v;
}

TVueExtractionMatiere VueExtractionMatiere(bool avecFamilles, Integer rangFamille) {
  TVueExtractionMatiere v;
  v.ComboBoxFamille.Actif = avecFamilles;
  // Rank 0 or below means no family is chosen, so the headings stay disabled.
  v.ListeSousFamille.Actif = rangFamille > 0;
  return v;
}
