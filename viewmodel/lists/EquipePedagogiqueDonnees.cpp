// The teaching-team frame's data side (see the header).
#include "viewmodel/lists/EquipePedagogiqueDonnees.h"

#include <array>
#include <vector>

#include "data/courses/SupEquipePedagogique.h"
#include "data/resources/NomsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupRelationsRessources.h"
#include "data/resources/SupRessource.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SelectionListes.h"

namespace {

// Indexed by width step less 1; the last step has width 0.
constexpr std::array<Integer, 8> LargeursFiche = {400, 540, 700, 700, 700, 700, 700, 0};

}  // namespace

// A step outside 1 to 8 gets the first width: 0 or 9 gives 400, while 2 gives 540 and 8 gives 0.
Integer LargeurFicheEquipe(Byte pasLargeur) {
  if (pasLargeur < 1 || pasLargeur > 8) return LargeursFiche[0];
  return LargeursFiche[pasLargeur - 1];
}

// Multiplying before dividing matters, since 22 / 47 alone is 0 in integers. Each width is rounded
// down, so the columns may fall a few pixels short of the total: 100 with the hours gives 46, 42
// and 10, that is 98.
TLargeursEquipe LargeursColonnesEquipe(Integer largeur, bool avecDuree) {
  if (avecDuree) return {largeur * 22 / 47, largeur * 20 / 47, largeur * 5 / 47};
  return {largeur * 25 / 47, largeur * 22 / 47, 0};
}

std::string TitreEquipePedagogique(Byte typeListe, const TypeTableIndices& selection,
                                   const TypeTableIndices& selectionAffichee) {
  const std::string titre = TraduireCle(Q_CLE_TRADUCTION("EcrAffEquipePedagogiqueTitre"));
  // An empty selection takes this path too. The test reads the selected relation lines, but the
  // count shown is that of the displayed selection.
  if (selection.NombreElements != 1)
    return TexteNombreRessources(typeListe, Integer(selectionAffichee.NombreElements)) + " - " + titre;
  std::string nom;
  if (Ressources() && RelationsRessources()) {
    // Reaching the relation's resource moves the current record; the guard restores it on leaving
    // the block.
    TGardePosition ressources(UniteRessources);
    if (AllerRessourceDeRelation(selection.Elements[0])) {
      const Byte genre = Ressources()->Genre;
      if (genre == GenreSalle || genre == GenreProfesseur) {
        nom = LireChaineCourte(Ressources()->Nom, 30);
      } else {
        // These values stand when there are no user parameters.
        bool code = false, parente = true;
        if (TParametresUtilisateur* p = ParametresUtilisateur()) {
          code = p->Valeurs().NommageClasses[0] != 0;
          parente = p->Valeurs().AfficherParenteClasses;
        }
        nom = NomAvecParente(code, parente, parente);
        if (genre == GenreClasse && !OptionsComposition[GenreClasse])
          nom += " " + TraduireCle(Q_CLE_TRADUCTION("EcrAffEquipePedagogiqueEtSesTDOptions"));
      }
    }
  }
  return nom + " - " + titre;
}

void CreerTableEquipe() { CreerTableAffichageIntervenants(); }
void LibererTableEquipe() { LibererTableAffichageIntervenants(); }
// Only stores the level; nothing is recomputed here.
void FixerNiveauEquipe(Integer niveau) { NiveauAffichageIntervenants = niveau; }

bool AnneeCompleteEquipe = true;

Integer CalculerEquipe(const TypeTableIndices& selection, bool avecParties, bool anneeComplete) {
  // Kept before computing, so that a later print uses the same choice of weeks.
  AnneeCompleteEquipe = anneeComplete;
  // The table is made on demand, so the computation does not depend on an earlier
  // CreerTableEquipe.
  if (!UniteAffichageIntervenants.Fiche()) CreerTableAffichageIntervenants();
  const std::vector<Cardinal> relations(selection.Elements, selection.Elements + selection.NombreElements);
  // Weeks 1 to 52 also remain when the working weeks are asked for but there are no user
  // parameters.
  TypeDomaineHebdomadaire semaines = TypeDomaineHebdomadaire::Intervalle(1, 52);
  if (!anneeComplete)
    if (TParametresUtilisateur* p = ParametresUtilisateur()) semaines = p->Valeurs().DomaineTravail;
  RemplirAffichageIntervenants(relations, avecParties, semaines, true);
  return NombreIntervenantsExtraits();
}

bool LigneEquipe(Integer ligne, TLigneEquipe& textes) {
  TAffichageIntervenant* table = UniteAffichageIntervenants.Fiche();
  if (!table || ligne <= 0 || ligne > NombreIntervenantsExtraits()) return false;
  // The row is a rank in the ParValeurTri1 index, not a record number; the index turns it into
  // one, and 0 means no record at that rank.
  const Cardinal numero = XiFicheALaPosition(table, Cardinal(ligne), IndexAffichageIntervenants::ParValeurTri1);
  TAffichageIntervenant entree{};
  // The texts are built from a local copy, and `textes` is left untouched on every path that
  // answers false.
  if (numero == 0 || !XiCopierFiche(table, numero, &entree)) return false;
  textes.Professeur = NomCompletProfesseurNumero(entree.CNumeroProfesseur, false, true);
  // A row without a subject (number 0) gets an empty text rather than a lookup.
  textes.Matiere = entree.CNumeroMatiere != 0 ? NomMatiere(entree.CNumeroMatiere) : std::string();
  textes.Duree = entree.TexteDuree();
  textes.Teinte = entree.CNiveau == 1;
  return true;
}

THook<bool()> HeuresEquipeVisibles{[] { return DroitConsulterEnseignants(); }};

// The message is the exact opposite of the three other controls, so it never shows together with
// the team.
void ReglerVueCadreEquipePedagogique(bool selection, TVueCadreEquipePedagogique& v) {
  v.PanelTitreEquipePedagogique.Visible = selection;
  v.PanelOptions.Visible = selection;
  v.ListeEquipePedagogique.Visible = selection;
  v.LabelMessageAucuneSelection.Visible = !selection;
}
