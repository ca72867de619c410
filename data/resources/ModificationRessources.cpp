// Modifying one resource: fields of any kind, teachers' personal fields,
// curriculum, calendar, external identifier, modified weeks, and the walk
// routines other tables hand to the resource walkers.
#include "data/resources/ModificationRessources.h"
#include "data/resources/SupCursus.h"

#include "data/resources/CreationRessources.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/ModificationRessources_p.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupCalendrier.h"
#include "data/resources/SupParametres.h"
#include "data/resources/SupProtections.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRelationsRessources.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"

// Raised when a change of name, code or publication is refused for lack of rights. Nothing here
// lowers it again, so whoever reads it must reset it first.
bool RefusModificationRessourceSignale = false;
TServicesSallesCours ServicesSallesCours;

namespace modification_ressources {

// Answers 0 without a resource table; the modifying functions test this before they touch the
// fields of the current record.
Cardinal Courante() { return Ressources() ? XiNumeroCourant(Ressources()) : 0; }

bool EstPartie(Byte genre) { return genre == GenrePartieTD || genre == GenrePartieOption; }

void MessageRefus() {
  AfficherMessage(0, TraduireCle("SupRessourceSuppressionImpossibleDroitUtilisateur"),
                  TraduireCle("SupRessourceModificationImpossible"), MB_Ok);
}

bool DroitSurCourante(bool message) {
  if (DroitModifierGenreRessource(Ressources()->Genre)) return true;
  if (message) MessageRefus();
  return false;
}

// Changes the current record in place and writes it while the treatment `code` is on the stack.
// Neither the rights nor the presence of a current record is checked here: the callers do both
// first.
bool Ecrire(Cardinal code, const std::function<void(TFicheRessource&)>& changer) {
  TEmpilementTraitement traitement(code);
  changer(*Ressources());
  return UniteRessources.Modifier();
}

bool FicheExiste(void* table, Cardinal numero) {
  if (!table || numero == 0) return false;
  // The existence test reads the record, which moves the table's position; the guard puts it back.
  TGardePosition garde(table);
  return XiLire(table, numero);
}

}  // namespace modification_ressources

using namespace modification_ressources;

namespace {

// A field of any kind under the kind's right, refused with a message.
bool ChampGenre(Cardinal code, const std::function<void(TFicheRessource&)>& changer) {
  if (Courante() == 0 || !DroitSurCourante(true)) return false;
  return Ecrire(code, changer);
}

// A teacher's field; another kind or no right answers `refus`.
bool ChampProfesseur(Cardinal code, bool refus, const std::function<void(TFicheRessource&)>& changer) {
  if (Courante() == 0) return false;
  // `refus` lets a caller choose what a refusal answers: ModifierPrenomProfesseur passes true, the
  // text fields false. No message is shown, unlike ChampGenre.
  if (Ressources()->Genre != GenreProfesseur || !DroitModifierProf()) return refus;
  return Ecrire(code, changer);
}

template <std::size_t N>
bool TexteProfesseur(Cardinal code, Byte (TFicheRessource::*champ)[N], const std::string& texte) {
  // The limit comes from the field's own size, one byte of which is not available for characters:
  // a field of 31 bytes takes 30. Longer text is cut, not refused.
  constexpr Integer maximum = Integer(N) - 1;
  return ChampProfesseur(code, false,
                         [&](TFicheRessource& f) { EcrireChaineCourte(f.*champ, maximum, texte.substr(0, maximum)); });
}

// The name or the code (a short string of the record) changed: the
// relations follow.
template <std::size_t N>
bool TexteIdentite(Cardinal code, Byte (TFicheRessource::*champ)[N], const std::string& texte) {
  constexpr Integer maximum = Integer(N) - 1;
  if (Courante() == 0) return false;
  const std::string t = texte.substr(0, maximum);
  // Compared after the cut, so a text that differs only beyond the limit counts as unchanged. An
  // unchanged text answers true before the rights are looked at, so neither the message nor the
  // refusal flag is raised for it.
  if (LireChaineCourte(Ressources()->*champ, maximum) == t) return true;
  if (!DroitSurCourante(true)) {
    RefusModificationRessourceSignale = true;
    return false;
  }
  TEmpilementTraitement traitement(code);
  EcrireChaineCourte(Ressources()->*champ, maximum, t);
  if (!UniteRessources.Modifier()) return false;
  // Done after the write has succeeded, so the relations do not take up a name or code that was
  // not stored.
  if (RelationsRessources()) ModifierNomsRelationsRessource();
  return true;
}

// Searches among the resources of one kind without moving the current one. `sauf` is a number that
// may hold the identifier without counting as taken; 0 excepts nobody.
bool IdentifiantPrisParGenre(Byte genre, const std::string& identifiant, Cardinal sauf) {
  return UniteRessources.SansBouger(false, [&] {
    return AllerRessourceIdentifiantExterne(TGenreRessource(genre), identifiant) &&
           (sauf == 0 || XiNumeroCourant(Ressources()) != sauf);
  });
}

}  // namespace

bool SurRessourceNumero(Cardinal numero, const std::function<bool()>& operation) {
  return UniteRessources.SurNumero(numero, false, operation);
}

bool ModifierRessource(const TFicheRessource& fiche) {
  return ChampGenre(CM_MODIFIER_RESSOURCE, [&fiche](TFicheRessource& f) {
    // The whole record is replaced except its Adresse, which belongs to the stored resource:
    // taking the one in `fiche` would give the resource another identity.
    const Integer adresse = f.Adresse;
    f = fiche;
    f.Adresse = adresse;
  });
}

bool ModifierNomRessource(const std::string& nom) {
  return TexteIdentite(CM_MODIFIER_NOM_RESSOURCE, &TFicheRessource::Nom, nom);
}

bool ModifierCodeRessource(const std::string& code) {
  return TexteIdentite(CM_MODIFIER_CODE_RESSOURCE, &TFicheRessource::Code, code);
}

bool ModifierMaxHeuresJour(Integer places) {
  return ChampGenre(CM_MODIFIER_MAXHEURESJOUR_RESSOURCE, [places](TFicheRessource& f) { f.MaxJour = places; });
}

bool ModifierMaxHeuresHebdo(Integer places) {
  return ChampGenre(CM_MODIFIER_MAXHEURESHEBDO_RESSOURCE, [places](TFicheRessource& f) { f.MaxSemaine = places; });
}

bool ModifierEffectifSaisi(Integer effectif) {
  if (Courante() == 0) return false;
  // An equal value is a success with nothing written, whatever the rights or the protection.
  if (Ressources()->EffectifSaisi == effectif) return true;
  if (ProtectionsRessource() && RessourceInaccessible()) return false;
  if (!ChampGenre(CM_MODIFIER_EFFECTIF_SAISI_RESSOURCE, [effectif](TFicheRessource& f) { f.EffectifSaisi = effectif; }))
    return false;
  const Byte genre = Ressources()->Genre;
  if ((genre == GenreClasse || EstPartie(genre)) && RelationsRessources()) {
    // The groups are collected first and recomputed after the walk, since both the walk and the
    // recomputation may move the current resource that the walk depends on.
    std::vector<Cardinal> groupes;
    const Cardinal r = Courante();
    PourChaqueGroupeDeRessourceCourante([&groupes] {
      groupes.push_back(XiNumeroCourant(Ressources()));
      return false;
    });
    for (Cardinal g : groupes) RecalculerEffectifGroupe(g);
    // Makes the modified resource current again for the caller.
    XiLire(Ressources(), r);
  }
  return true;
}

bool ModifierHorsEnseignement(Byte valeur) {
  return ChampGenre(CM_MODIFIER_HORS_ENSEIGNEMENT_RESSOURCE, [valeur](TFicheRessource& f) { f.HorsEnseignement = valeur; });
}

bool ModifierPublicationRessource(Byte valeur) {
  if (Courante() == 0) return false;
  // Tested before the rights: asking for the value already held raises neither the message nor the
  // refusal flag.
  if (Ressources()->Publiee == valeur) return true;
  if (!DroitSurCourante(true)) {
    RefusModificationRessourceSignale = true;
    return false;
  }
  return Ecrire(CM_MODIFIER_PUBLICATION_RESSOURCE, [valeur](TFicheRessource& f) { f.Publiee = valeur; });
}

bool ModifierIdentifiantExterne(const std::string& identifiant) {
  if (Courante() == 0 || !DroitSurCourante(true)) return false;
  const std::string t = identifiant.substr(0, 80);
  const Byte genre = Ressources()->Genre;
  // An empty identifier is not tested for uniqueness, so any number of resources can be without
  // one.
  if (!t.empty()) {
    if (IdentifiantPrisParGenre(genre, t, 0)) return false;
    // Classes, TD parts and option parts share one set of identifiers: one held by a class is
    // refused to a part. For the other kinds, only resources of the same kind are compared.
    if (genre == GenreClasse || EstPartie(genre)) {
      for (Byte autre : {Byte(GenreClasse), Byte(GenrePartieTD), Byte(GenrePartieOption)}) {
        if (autre != genre && IdentifiantPrisParGenre(autre, t, 0)) return false;
      }
    }
  }
  return Ecrire(CM_MODIFIER_IDENTIFIANT_RESSOURCE,
                [&t](TFicheRessource& f) { EcrireChaineCourte(f.IdentifiantExterne, 80, t); });
}

bool ModifierProtectionRessource(Byte protection, const std::string& proprietaire) {
  if (Courante() == 0 || Ressources()->Genre != GenreSalle) return false;
  // Who may protect a room or give it away: its owner or an administrator,
  // never in consultation mode.
  if (!ProtectionModifiablePar(LireChaineCourte(Ressources()->Proprietaire, 3))) return false;
  return ChampGenre(CM_MODIFIER_PROTECTION_RESSOURCE, [&](TFicheRessource& f) {
    // The protection always changes; the owner follows three cases. A given owner is stored, cut
    // to 3 characters; without one, the present owner stays; a room that has none goes to
    // CodeSuperviseur, so that a protected room is not left without an owner.
    f.DefinirProtection(protection);
    if (!proprietaire.empty()) {
      EcrireChaineCourte(f.Proprietaire, 3, proprietaire.substr(0, 3));
    } else if (f.Proprietaire[0] == 0) {
      EcrireChaineCourte(f.Proprietaire, 3, CodeSuperviseur);
    }
  });
}

bool ModifierCursusRessource(Cardinal cursus) {
  if (Courante() == 0) return false;
  const Byte genre = Ressources()->Genre;
  if (genre != GenreClasse && !EstPartie(genre)) return false;
  if (!DroitSurCourante(true)) return false;
  // A curriculum created since the last save has no file address yet.
  if (cursus != 0 && !EstCursusExistant(cursus)) return false;
  if (!Ecrire(CM_MODIFIER_CURSUS_RESSOURCE, [cursus](TFicheRessource& f) { f.DefinirCursus(Integer(cursus)); }))
    return false;
  // The period relations of the resource are removed only once the new curriculum is written; a
  // failed write leaves them in place.
  CascadeRessource.SupprimerRelationsApportPeriodeDeRessource(Courante());
  return true;
}

bool ModifierCalendrierRessource(Cardinal calendrier) {
  if (Courante() == 0) return false;
  const Byte genre = Ressources()->Genre;
  if (genre != GenreGroupe && genre != GenreClasse && !EstPartie(genre)) return false;
  if (!DroitSurCourante(true)) return false;
  // Calendar 0 stands for calendar 1, which must exist like any other.
  const Cardinal c = calendrier == 0 ? 1 : calendrier;
  if (!FicheExiste(Calendriers(), c)) return false;
  const Cardinal r = Courante();
  // Read before the write below: it is what tells which child resources were following the class.
  const Integer ancien = Ressources()->Calendrier();
  if (!Ecrire(CM_MODIFIER_CALENDRIER_RESSOURCE, [c](TFicheRessource& f) { f.DefinirCalendrier(Integer(c)); }))
    return false;
  if (genre == GenreClasse && RelationsRessources()) {
    std::vector<Cardinal> portees;
    PourChaqueRessourceFille(false, [&] {
      // Only the children still on the class's former calendar follow it. If the class goes from 1
      // to 3, a part on 1 goes to 3 and a part on 2 keeps 2. The numbers are collected here and
      // changed after the walk.
      if (Ressources()->Calendrier() == ancien && XiNumeroCourant(Ressources()) != r)
        portees.push_back(XiNumeroCourant(Ressources()));
      return false;
    });
    // Each child goes through the whole function, so its own kind and rights are tested; a refused
    // child does not stop the others. SurRessourceNumero makes the child current for the call.
    for (Cardinal p : portees) SurRessourceNumero(p, [c] { return ModifierCalendrierRessource(c); });
    XiLire(Ressources(), r);
  }
  SignalerModificationDonnees();
  return true;
}

bool ModifierDomaineModifie(const TypeDomaineHebdomadaire& semaines, bool ajouter) {
  if (Courante() == 0) return false;
  // The setting governs additions only: weeks can still be removed when it is off.
  if (ajouter && !ParametresBase()->SurlignerModificationsWeb()) return false;
  const TypeDomaineHebdomadaire ancien = Ressources()->SemainesModifiees;
  const TypeDomaineHebdomadaire nouveau = ajouter ? ancien + semaines : ancien - semaines;
  // Nothing is written when the set stays the same: adding week 4 to weeks 3 and 4 answers false,
  // as does removing a week that was not there.
  if (nouveau == ancien) return false;
  return Ecrire(CM_MODIFIER_DOMAINE_MODIFIE_RESS, [&nouveau](TFicheRessource& f) { f.SemainesModifiees = nouveau; });
}

bool ReinitialiserDomaineModifie() {
  if (Courante() == 0) return false;
  const TypeDomaineHebdomadaire toutes = TypeDomaineHebdomadaire::Intervalle(kPremiereSemaine, kDerniereSemaine);
  // Marks the full range of weeks as modified, writing only the records that differ. It writes
  // directly, with no treatment of its own and no test of rights, and answers false whether or not
  // it wrote.
  if (!(Ressources()->SemainesModifiees == toutes)) {
    Ressources()->SemainesModifiees = toutes;
    XiModifier(Ressources());
  }
  return false;
}

// --- teachers ---------------------------------------------------------------------------

bool ModifierCiviliteProfesseur(Cardinal civilite) {
  if (Courante() == 0) return false;
  // Apart from the lack of a current resource, every outcome answers true: another kind, no right,
  // an unknown title or a failed write. The answer therefore does not tell whether the title
  // changed.
  if (Ressources()->Genre != GenreProfesseur || !DroitModifierProf()) return true;
  if (Ressources()->Civilite() == Integer(civilite)) return true;
  if (civilite != 0 && !FicheExiste(Civilites(), civilite)) return true;
  Ecrire(CM_MODIFIER_CIVILITE_RESSOURCE, [civilite](TFicheRessource& f) { f.DefinirCivilite(Integer(civilite)); });
  return true;
}

bool ModifierPrenomProfesseur(const std::string& prenom) {
  if (Courante() == 0) return false;
  const std::string t = prenom.substr(0, 30);
  // The comparison comes before the test of kind, and a refusal also answers true; false is left
  // for a missing current resource or a failed write.
  if (LireChaineCourte(Ressources()->Prenom, 30) == t) return true;
  return ChampProfesseur(CM_MODIFIER_PRENOM_RESSOURCE, true,
                         [&t](TFicheRessource& f) { EcrireChaineCourte(f.Prenom, 30, t); });
}

bool ModifierMotDePasseProfesseur(const std::string& motDePasse) {
  return TexteProfesseur(CM_MODIFIER_MOT_DE_PASSE_RESSOURCE, &TFicheRessource::MotDePasse, motDePasse);
}
bool ModifierEmailProfesseur(const std::string& email) {
  return TexteProfesseur(CM_MODIFIER_EMAIL_RESSOURCE, &TFicheRessource::EMail, email);
}
bool ModifierNomJeuneFilleProfesseur(const std::string& nom) {
  return TexteProfesseur(CM_MODIFIER_NOMJF_RESSOURCE, &TFicheRessource::NomJeuneFille, nom);
}
bool ModifierAdresse1Professeur(const std::string& adresse) {
  return TexteProfesseur(CM_MODIFIER_ADRESSE1_RESSOURCE, &TFicheRessource::Adresse1, adresse);
}
bool ModifierAdresse2Professeur(const std::string& adresse) {
  return TexteProfesseur(CM_MODIFIER_ADRESSE2_RESSOURCE, &TFicheRessource::Adresse2, adresse);
}
bool ModifierCodePostalProfesseur(const std::string& code) {
  return TexteProfesseur(CM_MODIFIER_CODEPOSTAL_RESSOURCE, &TFicheRessource::CodePostal, code);
}
bool ModifierTelephonePortableProfesseur(const std::string& numero) {
  return TexteProfesseur(CM_MODIFIER_TELPORTABLE_RESSOURCE, &TFicheRessource::Portable, numero);
}
bool ModifierTelephoneFixeProfesseur(const std::string& numero) {
  return TexteProfesseur(CM_MODIFIER_TELFIXE_RESSOURCE, &TFicheRessource::Fixe, numero);
}
bool ModifierDateProfesseur(double date) {
  return ChampProfesseur(CM_MODIFIER_DATE_RESSOURCE, false, [date](TFicheRessource& f) { f.Date = date; });
}
bool ModifierVilleProfesseur(Cardinal lieu) {
  // A town must exist before it is stored; 0 clears the field and needs no record.
  if (lieu != 0 && !FicheExiste(Lieux(), lieu)) return false;
  return ChampProfesseur(CM_MODIFIER_VILLE_RESSOURCE, false, [lieu](TFicheRessource& f) { f.Ville = Integer(lieu); });
}
bool ModifierNombreMois(Integer mois) {
  return ChampProfesseur(CM_MODIFIER_NOMBRE_MOIS_RESSOURCE, false, [mois](TFicheRessource& f) { f.NombreMois = mois; });
}
bool ModifierModeCalculHS(Byte mode) {
  return ChampProfesseur(CM_MODIFIER_MODE_CALCUL_HS_RESSOURCE, false,
                         [mode](TFicheRessource& f) { f.ModeHeuresSup = mode; });
}
bool ModifierQuotiteMensuelle(Integer quotite) {
  return ChampProfesseur(CM_MODIFIER_QUOTITE_MENSUELLE_RESSOURCE, false,
                         [quotite](TFicheRessource& f) { f.QuotaMensuel = quotite; });
}
bool ModifierQuotiteT1MaxHebdo(Integer valeur) {
  return ChampProfesseur(CM_MODIFIER_QUOTITE_T1MAX_HEBDO_RESSOURCE, false,
                         [valeur](TFicheRessource& f) { f.MaxT1Semaine = valeur; });
}
bool ModifierQuotiteT1MaxCycle(Integer valeur) {
  return ChampProfesseur(CM_MODIFIER_QUOTITE_T1MAX_CYCLE_RESSOURCE, false,
                         [valeur](TFicheRessource& f) { f.MaxT1Cycle = valeur; });
}

// --- walk routines --------------------------------------------------------------------------

bool RemplacerCiviliteProfesseur(Cardinal civilite) {
  // The result is dropped on purpose in these routines: answering false keeps the walk going, so a
  // resource that refuses the change does not prevent the next ones from being treated.
  ModifierCiviliteProfesseur(civilite);
  return false;
}
bool RemplacerStatutProfesseur(Cardinal statut, bool semaines) {
  ModifierStatutProfesseur(statut, semaines);
  return false;
}
bool RemplacerCursusRessource(Cardinal cursus) {
  ModifierCursusRessource(cursus);
  return false;
}
bool RemplacerCalendrierRessource(Cardinal calendrier) {
  // For a class this also changes the children that followed its former calendar; a walk that
  // reaches such a child later finds it already on the new one.
  ModifierCalendrierRessource(calendrier);
  return false;
}
