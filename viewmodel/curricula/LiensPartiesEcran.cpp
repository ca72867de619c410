/*
 * Changes the part links of the classes tab and works out how its screens look. The toggle and the
 * drawing of a cell both start from LienPartieObligatoire, which tells whether the link exists and
 * sets a flag when it carries the students mark; CompatibiliteLienPartie then matters only for an
 * unlinked pair. The view functions keep no state: they build a fresh record from the data passed
 * in.
 */
#include "viewmodel/curricula/LiensPartiesEcran.h"

#include "containers/EnsembleNumeros.h"
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupRessource.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"

namespace {

constexpr Integer MessageInformationOk = 3;

bool EstPartie(Byte genre) { return genre == GenrePartieTD || genre == GenrePartieOption; }

// The rights the toggle asks: a class asks to modify diplomas, a part to
// modify parts.
bool DroitsBascule(Cardinal e, Cardinal x) {
  // The two tests add up: a pair made of a class and a TD part needs both rights, a pair of two
  // parts only the second.
  const Byte ge = GenreDeRessource(e), gx = GenreDeRessource(x);
  if ((ge == GenreClasse || gx == GenreClasse) && !DroitModifierDiplome()) return false;
  if ((EstPartie(ge) || EstPartie(gx)) && !DroitModifierTD()) return false;
  return true;
}

void LienImpossible(const std::string& texte) {
  AfficherMessage(MessageInformationOk, texte, TraduireCle("EcrAffLiensLienImpossible"), MB_Ok);
}

bool ElevesEnCommun(Cardinal e, Cardinal x) {
  // Both sets are scratch space for the call; only the yes or no answer is kept.
  TEnsembleNumeros ee, ex;
  return PartiesOntElevesEnCommun(e, x, ee, ex);
}

}  // namespace

bool BasculerLienPartie(Cardinal e, Cardinal x) {
  if (ModeTravail == ModeConsultation || e == 0 || x == 0) return false;
  if (!DroitsBascule(e, x)) {
    AfficherMessage(MessageInformationOk, TraduireCle("SupRessourceSuppressionImpossibleDroitUtilisateur"),
                    TraduireCle("SupRessourceModificationImpossible"), MB_Ok);
    return false;
  }
  bool marque = false;
  // An existing link ends the toggle here. One with the students mark answers false without a
  // message, so the compatibility codes below concern unlinked pairs only.
  if (LienPartieObligatoire(e, x, marque)) return !marque && SupprimerLienPartie(e, x, false);
  switch (CompatibiliteLienPartie(e, x)) {
    case 0: return CreerLienPartieEntreRessources(e, x, false);
    case 2: LienImpossible(TraduireCle("SupConstLien_impossible_:_les_ressources_apparti7")); return false;
    case 3: LienImpossible(TraduireCle("EcrAffLiensCoursCommun")); return false;
    default: return false;
  }
}

Integer SupprimerLiensPartieALaMain(Cardinal e, const std::vector<Cardinal>& autres) {
  Integer n = 0;
  for (Cardinal x : autres)
    if (x != e && SupprimerLienPartie(e, x, false)) ++n;
  return n;
}

bool ChoisirLienSelonElevesClasse(Cardinal classe, bool avecEleves) {
  // ModifierLiensSelonEleves takes no class number, so it runs inside SurRessourceNumero, which is
  // given the class.
  return SurRessourceNumero(classe, [avecEleves] { return ModifierLiensSelonEleves(avecEleves ? 1 : 0); });
}

bool ChoisirLienSelonAutresClasses(bool avecEleves) {
  TParametresBase* p = ParametresBase();
  if (p->LienSelonAutresClasses() != avecEleves) {
    // The option is stored before the links are recomputed and put back if that fails: going from
    // false to true with a refusal ends at false. An unchanged choice recomputes nothing.
    p->ModifierLienSelonAutresClasses(avecEleves);
    if (!ModifierLiensAutresClasses(avecEleves)) p->ModifierLienSelonAutresClasses(!avecEleves);
  }
  return p->LienSelonAutresClasses();
}

TAspectLien AspectLien(Cardinal e, Cardinal x, bool autresClasses, bool gestionEleves, bool selectionnee) {
  // The hints of the two lists: a link with the students mark; another
  // link, or none, between elements that share students.
  const char* indiceMarque =
      autresClasses ? Q_CLE_TRADUCTION("EcrAffLiensCommentaire4") : Q_CLE_TRADUCTION("EcrAffLiensCommentaire2");
  const char* indiceEleves =
      autresClasses ? Q_CLE_TRADUCTION("EcrAffLiensCommentaire5") : Q_CLE_TRADUCTION("EcrAffLiensCommentaire3");
  TAspectLien a;
  bool marque = false;
  if (LienPartieObligatoire(e, x, marque)) {
    a.CouleurLigne = marque && !selectionnee;
    // Elements listed from other classes already share students with E, so the comparison of the
    // two student sets is skipped for them.
    const bool eleves = gestionEleves && (autresClasses || ElevesEnCommun(e, x));
    a.Image = eleves ? TImageLien::LienAvecEtudiants : TImageLien::LienEntrePartie;
    // The mark wins over shared students; a hand-made link between elements without shared
    // students has no hint.
    a.Indice = marque ? indiceMarque : eleves ? indiceEleves : nullptr;
    return a;
  }
  // Without a link, the line colour shows a pair that cannot be linked. A selected row never takes
  // it.
  a.CouleurLigne = !selectionnee && CompatibiliteLienPartie(e, x) != 0;
  if (gestionEleves && ElevesEnCommun(e, x)) {
    a.Image = selectionnee ? TImageLien::EtudiantsSansLienBlanc : TImageLien::EtudiantsSansLien;
    a.Indice = indiceEleves;
  }
  return a;
}

bool LiensMontres(const TDonneesAffichageLiens& d) { return d.Selection && (d.ElevesGeres || !d.Classe); }

TVueAffichageLiens VueAffichageLiens(const TDonneesAffichageLiens& d) {
  const bool montre = LiensMontres(d);
  // For a class with managed students, montre is true, propres false and autres true: only the
  // other classes' side appears.
  const bool propres = montre && !d.Classe, autres = montre && d.ElevesGeres;
  TVueAffichageLiens v;
  v.LabelMessageAucuneSelection.Visible = !montre;
  v.PanelFenetreLiens.Visible = propres;
  v.PanelCrayonClasse.Visible = propres;
  v.PanelImage2.Visible = propres && d.ElevesGeres;
  for (TEtatControle* c : {&v.TitreListeAutresClasses, &v.ListePartiesAutresClasses, &v.PanelCrayonAutre,
                           &v.PanelImage3})
    c->Visible = autres;
  v.BtnCrayonClasse.Actif = d.Saisie;
  v.BtnCrayonAutre.Actif = d.Saisie;
  return v;
}

TVueSaisieLien VueSaisieLien(bool lignesSelectionnees) {
  TVueSaisieLien v;
  v.RBMettreTous.Coche = true;
  v.RBMettreSelection.Actif = lignesSelectionnees;
  v.RBEnleverSelection.Actif = lignesSelectionnees;
  return v;
}

TVueParamLiens VueParamLiens(const TDonneesParamLiens& d) {
  TVueParamLiens v;
  // The rows hold references, so the loop below writes straight into v.
  const struct {
    TEtatControle& Oui;
    TEtatControle& Non;
    bool Coche;
  } choix[] = {{v.RBPrendreEnCompteEleves, v.RBNePasPrendreEnCompteEleves, d.ClasseSelonEleves},
               {v.RBPrendreEnCompteEleves2, v.RBNePasPrendreEnCompteEleves2, d.AutresSelonEleves}};
  for (const auto& [oui, non, coche] : choix) {
    oui.Coche = coche;
    non.Coche = !coche;
    oui.Actif = d.Modifiable;
    non.Actif = d.Modifiable;
  }
  return v;
}
