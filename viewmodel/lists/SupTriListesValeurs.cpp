// The values of the sort criteria that come from other units than the
// resource record (see SupTriListes_p.h).
#include <cstring>

#include "data/courses/SupControleCFA.h"
#include "data/courses/SupMatiere.h"
#include "data/resources/EffectifsRessources.h"
#include "data/resources/PreferencesUtilisateur.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupRelationsMatieres.h"
#include "data/resources/SupRessource.h"
#include "data/resources/SupVisibilite.h"
#include "data/resources/UniteTable.h"
#include "database/RecordStore.h"
#include "framework/Semaines.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/lists/SupTriListes.h"
#include "viewmodel/lists/SupTriListes_p.h"

namespace tri_listes {

// Searches the owners index by using the table's own buffer as the search key, then puts the
// record back. Without a table or a current resource the key is 0.
Integer CleProprietaire() {
  TFicheRessource* r = Ressources();
  const Cardinal numero = r ? XiNumeroCourant(r) : 0;
  if (numero == 0) return 0;
  // Copied before the buffer is cleared; the owner, the kind and the protection are read from this
  // copy afterwards.
  const TFicheRessource fiche = *r;
  Integer cle = 0;
  {
    // The search goes through the buffer: every field empty but the owner.
    TGardePosition garde(r);
    std::memset(static_cast<void*>(r), 0, sizeof(TFicheRessource));
    std::memcpy(r->Proprietaire, fiche.Proprietaire, sizeof(r->Proprietaire));
    // The factor 10 leaves the last digit free for the protection: position 7 gives 70, or 71 for
    // a protected room within reach and 72 for one out of reach.
    cle = Integer(XiChercher(r, IndexRessources::Proprietaire)) * 10;
  }
  // Brings the fields back after the buffer served as a key. It has to precede
  // RessourceInaccessible, which takes no argument and so depends on the current resource.
  XiLire(r, numero);
  if (fiche.Genre == GenreSalle && fiche.Protection() == 1) cle += RessourceInaccessible() ? 2 : 1;
  return cle;
}

Byte VisibiliteCourante(bool& existe) {
  existe = false;
  if (!VisibilitesRessources) return 0;
  TGardePosition garde(VisibilitesRessources);
  if (!AllerVisibiliteRessourceCourante()) return 0;
  existe = true;
  // The value is read before the guard's destructor moves the table back to its earlier record.
  return VisibilitesRessources->Visible;
}

// Reads counters that are already computed: the caller must run CalculerCompteursCFA for this
// teacher first, except for the quotas, which it also requests without the centre management.
bool ValeurCompteurProfesseur(Byte critere, Integer& valeur) {
  const TCompteursCFA& cfa = CompteursCFA();
  // The whole year, first to last week, for the sums of criteria 27 and 29; criteria 31 to 35 are
  // limited to PeriodeCFA instead.
  const TypeDomaineHebdomadaire annee = TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
  // Selects which variant of the counters criteria 38 to 43 read; 0 when there are no user
  // parameters.
  const Integer type = ParametresUtilisateur() ? ParametresUtilisateur()->Valeurs().AffichageEcartsT3 : 0;
  switch (critere) {
    case 10: valeur = QuotaT1CFA(RecapCFA()); return true;
    case 13: valeur = QuotaT2CFA(RecapCFA()); return true;
    case 14: valeur = QuotaT3CFA(RecapCFA()); return true;
    case 47: valeur = HeuresAnnuellesCFA(RecapCFA()); return true;
    case 17: valeur = LireTotalT1(); return true;
    case 18: valeur = LireTotalT2Realise(); return true;
    case 19: valeur = LireT3Minimum(); return true;
    case 20: valeur = LireTotalT3(); return true;
    case 21: valeur = LireT3Retenu(); return true;
    case 22: valeur = LireTotalA1(); return true;
    case 23: valeur = LireTotalFait(); return true;
    case 24: valeur = LireResteT1(); return true;
    case 25: valeur = LireResteT3(); return true;
    case 26: valeur = SommeEcartT2Periode(); return true;
    case 27: valeur = SommeHeuresSupSemaines(annee); return true;
    case 28: valeur = LireTotalHeuresSup(); return true;
    case 29: valeur = SommeA2Semaines(annee); return true;
    case 30: valeur = LireTotalHeuresComplementaires(); return true;
    case 31: valeur = SommeT1Semaines(cfa.PeriodeCFA); return true;
    case 32: valeur = SommeT2ConvSemaines(cfa.PeriodeCFA); return true;
    case 33: valeur = SommeT3Semaines(cfa.PeriodeCFA); return true;
    case 34: valeur = SommeA1Semaines(cfa.PeriodeCFA); return true;
    case 35: valeur = SommeTotalSemaines(cfa.PeriodeCFA); return true;
    case 36: valeur = SommeA2Periode(); return true;
    case 37: valeur = cfa.EcartT3; return true;
    case 38: valeur = CompteurT1(type); return true;
    case 39: valeur = CompteurT2Realise(type); return true;
    case 40: valeur = CompteurT3(type); return true;
    case 41: valeur = CompteurA1(type); return true;
    case 42: valeur = CompteurTotalCFA(type); return true;
    case 43: valeur = CompteurA2(type); return true;
    case 56: valeur = SommeT1Semaines(ServicesEffectifs.SemainesTravail()); return true;
    case 57: valeur = SommeT2RealiseSemaines(ServicesEffectifs.SemainesTravail()); return true;
    case 58: valeur = SommeT2ConvSemaines(ServicesEffectifs.SemainesTravail()); return true;
    case 59: valeur = SommeT3Semaines(ServicesEffectifs.SemainesTravail()); return true;
    // valeur is left untouched, so the caller's initial 0 stands.
    default: return false;
  }
}

// The subjects are compared by their position in the NomCode index, so the result is a position
// and not a record number. The resources table is guarded because going through the subjects may
// move it.
Integer PremiereMatiere() {
  if (!TableMatieres()) return 0x7FFFFFFF;
  TGardePosition ressources(UniteRessources);
  Cardinal premiere = 0;
  PourChaqueMatiereDeRessourceCourante([&premiere](Cardinal matiere) {
    const Cardinal position = XiPositionDeFiche(TableMatieres(), matiere, IndexMatieres::NomCode);
    // Position 0 means the subject was not found and is skipped, while premiere at 0 means none
    // has been kept yet. Positions 12, 5 and 9 give 5.
    if (position != 0 && (premiere == 0 || position < premiere)) premiere = position;
    return false;
  });
  return premiere != 0 ? Integer(premiere) : 0x7FFFFFFF;
}

bool OccupationPeriode(Integer& valeur) {
  // Refuses without touching valeur, which sends ValeurProfesseur to the ValeurTri hook.
  if (ServicesTriListes.AffichageTauxOccupationActif()) return false;
  valeur = ServicesTriListes.MinutesPeriode();
  return true;
}

}  // namespace tri_listes

// Gives 0 when the table is missing or no resource is current, so callers need no check of their
// own.
Integer OccupationRessourceCourante() { return Ressources() && UniteRessources.Courant() ? Ressources()->Occupation : 0; }

// The user's display setting is required in both cases. With the centre management on, the annual
// recap display must also be the current one; with it off, the setting is enough.
bool RecapCFA() {
  const bool affichage = ParametresUtilisateur() && ParametresUtilisateur()->Valeurs().AffichageCFA;
  const bool gestionCFA = ParametresBase() && ParametresBase()->CFA();
  return affichage && (!gestionCFA || ServicesHotesAffichage.CleAffichageCourant() == "CFARECAPANNUEL");
}
