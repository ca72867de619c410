/*
 * Works out what the rows of an access-rights list show and what a click does to them.
 * BasculerLigne is the one function that writes: it takes a row's new choice from
 * BasculerEtatLigne and carries it to related rows. While a row is unchanged, its new choice is
 * derived from EtatAffiche, as is the tick from CocheAcces in most cases. A user row belongs to
 * the nearest non-user row above it, so the order of the rows matters.
 */
#include "viewmodel/DroitsAcces.h"

Byte FusionnerEtatProtection(Byte resume, bool protege) {
  const Byte item = protege ? ResumeTousProteges : ResumeAucunProtege;
  // 0 means nothing merged yet. Protected, protected, unprotected gives all protected twice, then
  // mixed, and mixed stays mixed.
  if (resume == 0) return item;
  if (resume == ResumeMixte || resume != item) return ResumeMixte;
  return resume;
}

// Returns 1, 2 or 3, which CocheAcces turns into a green tick, no tick and a grey tick. A pending
// change counts as if already made and hides the summary.
Byte EtatAffiche(Byte changement, Byte resume, bool proprietaireChoisi, const TDrapeauxDroitAcces& d) {
  const Byte apres = changement == ChangementProteger     ? ResumeTousProteges
                     : changement == ChangementDeproteger ? ResumeAucunProtege
                                                          : resume;
  if (apres == ResumeAucunProtege) return 3;
  if (apres == ResumeTousProteges) {
    const bool proprietaire = d.ProprietaireProtege || d.ProprietaireLibre;
    if (!d.NonAutoriseProtege && !d.NonAutoriseLibre && (!proprietaire || !proprietaireChoisi)) return 1;
    if (proprietaire && !proprietaireChoisi) return 3;
    if (d.AutoriseProtege || d.AutoriseLibre) return 3;
    return 2;
  }
  // Neither all protected nor all unprotected: only the flags ending in Protege count from here.
  if (!d.NonAutoriseProtege && (!d.ProprietaireProtege || !proprietaireChoisi)) return 1;
  if (!d.ProprietaireProtege && !d.AutoriseProtege) return 2;
  return 3;
}

Byte BasculerEtatLigne(Byte choix, Byte changement, Byte resume, bool proprietaireChoisi, bool creation,
                       const TDrapeauxDroitAcces& d) {
  // With a mixed summary and no pending change large is false, so a click on an unticked row gives
  // ChoixProteges, not ChoixTous.
  const bool large = changement != ChangementAucun || resume == ResumeTousProteges;
  switch (choix) {
    case ChoixInchange:
      if (EtatAffiche(changement, resume, proprietaireChoisi, d) == 2) return large ? ChoixTous : ChoixProteges;
      return creation ? ChoixTous : ChoixAucun;
    case ChoixTous:
    case ChoixProteges: return ChoixAucun;
    default: return large ? ChoixTous : ChoixProteges;
  }
}

void BasculerLigne(std::vector<TLigneDroitAcces>& lignes, int ligne, Byte changement, Byte resume,
                   bool proprietaireChoisi, bool creation, bool protegeCoche) {
  if (!protegeCoche || ligne < 0 || ligne >= int(lignes.size())) return;
  TLigneDroitAcces& l = lignes[ligne];
  l.Choix = BasculerEtatLigne(l.Choix, changement, resume, proprietaireChoisi, creation, l.Drapeaux);
  if (!l.EstUtilisateur) {
    for (std::size_t i = ligne + 1; i < lignes.size() && lignes[i].EstUtilisateur; ++i) lignes[i].Choix = l.Choix;
    return;
  }
  // Only unticking a user reaches its group row; the group's other users keep their choice.
  // Ticking a user leaves the group as it was.
  if (l.Choix != ChoixInchange && l.Choix != ChoixAucun) return;
  for (int i = ligne - 1; i >= 0; --i)
    if (!lignes[i].EstUtilisateur) {
      lignes[i].Choix = l.Choix;
      return;
    }
}

TCocheAcces CocheAcces(const TLigneDroitAcces& l, Byte changement, Byte resume, bool proprietaireChoisi, bool creation,
                       bool estProprietaire) {
  const bool possede = l.Drapeaux.ProprietaireProtege || l.Drapeaux.ProprietaireLibre;
  if (creation)
    return l.Choix == ChoixTous || (l.Choix == ChoixAucun && estProprietaire) ? TCocheAcces::Verte
                                                                               : TCocheAcces::Aucune;
  switch (l.Choix) {
    case ChoixInchange: {
      if (estProprietaire) return TCocheAcces::Verte;
      const Byte e = EtatAffiche(changement, resume, proprietaireChoisi, l.Drapeaux);
      return e == 1 ? TCocheAcces::Verte : e == 3 ? TCocheAcces::Grise : TCocheAcces::Aucune;
    }
    case ChoixTous: return TCocheAcces::Verte;
    case ChoixProteges:
      return changement != ChangementAucun || resume != ResumeMixte ? TCocheAcces::Grise : TCocheAcces::Verte;
    default:
      if (estProprietaire) return TCocheAcces::Verte;
      return !proprietaireChoisi && possede ? TCocheAcces::Grise : TCocheAcces::Aucune;
  }
}
