/*
 * Builds what the cells of the student lists show and applies what is typed or clicked in them.
 * The cell functions read the current record of the students table, so the caller must place it
 * first. The entry functions take a record number instead, check the text, then make the change
 * through SurEleve, which puts the position back. On the creation line the surname, first name and
 * date gather in EleveEnSaisie: the surname marks a creation as waiting, and the date, or
 * TerminerCreationEleve in its place, creates the student. Each entry answers with a
 * TResultatSaisie that tells the frame whether to move on or rebuild.
 */
#include "viewmodel/lists/ColonnesEleves.h"

#include "containers/EnsembleNumeros.h"
#include "data/resources/EcransHooks.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupVisibilite.h"
#include "database/RecordStore.h"
#include "framework/Traduction.h"
#include "netlib/Droits.h"
#include "netlib/NetHooks.h"
#include "platform/SysUtils.h"
#include "viewmodel/common/HotesAffichage.h"
#include "viewmodel/common/LibellesSemaines.h"
#include "viewmodel/lists/EtatListes.h"
#include "viewmodel/lists/SaisiesListes.h"
#include "viewmodel/lists/SupAffEleve.h"

THook<void()> BipSaisieEleve{[] { ServicesHotesAffichage.Bip(0); }};

namespace {

constexpr Integer GenreErreur = 0;
const char* const CleDejaDansListe = Q_CLE_TRADUCTION("SupAffEleveDejaDansListe");

bool Consultation() { return ModeTravail == ModeConsultation; }

// With an empty error only the beep is given, as for a blank surname. The result returned has all
// its flags false, so nothing is rebuilt.
TResultatSaisie Refuser(const std::string& erreur) {
  BipSaisieEleve();
  if (!erreur.empty()) AfficherMessage(GenreErreur, erreur, "", MB_Ok);
  return {};
}

// The arguments follow the field order of TResultatSaisie: Accepter(false, true, true) stays on
// the cell and rebuilds both the list and the detail frame.
TResultatSaisie Accepter(bool continuer = false, bool actualiser = false, bool fiche = false) {
  return {true, continuer, actualiser, fiche};
}

// Runs the change on the student (his record current), the position kept.
template <class F>
bool SurEleve(Cardinal eleve, F&& changement) {
  // False has several causes that callers can't tell apart: no students table, number 0, a record
  // that can't be read, or a change that was refused.
  if (!Eleves() || eleve == 0) return false;
  TGardePosition garde(UniteEleves);
  // The change runs only once the record has been read; otherwise it would act on whichever
  // student was current before.
  return XiLire(Eleves(), eleve) && changement();
}

void EcrireSaisie(Byte* champ, Integer maximum, const std::string& texte) {
  EcrireChaineCourte(champ, maximum, texte.substr(0, std::size_t(maximum)));
}

TCouleurTexteEleve CouleurSelon(bool selectionnee) {
  return selectionnee ? TCouleurTexteEleve::Blanc : TCouleurTexteEleve::Noir;
}

}  // namespace

// --- cells ----------------------------------------------------------------------------------

TCelluleEleve ContenuCelluleEleve(Byte colonne, const TEtatCelluleEleve& etat) {
  TCelluleEleve c;
  // Without a current student the cell stays at its defaults: no text, no picture, black.
  if (!Eleves() || XiNumeroCourant(Eleves()) == 0) return c;
  const bool lignes = !etat.Selectionnee && !etat.Consultation;
  switch (colonne) {
    case ColEleveNom: {
      c.Texte = NomEleve();
      if (etat.Selectionnee) {
        c.Couleur = TCouleurTexteEleve::Blanc;
      } else if (NombreClassesDeLEleveCourant() == 0) {
        // Red marks a student without a class; italics are added when he has no TD and no option
        // either. A selected row stays white and upright, as this branch is skipped.
        c.Couleur = TCouleurTexteEleve::Rouge;
        c.Italique = NombreTDDeLEleveCourant() == 0 && NombreOptionsDeLEleveCourant() == 0;
      }
      c.CouleurLignes = etat.AffichageListeEleves && lignes;
      break;
    }
    case ColElevePrenom:
      c.Texte = PrenomEleve();
      c.Couleur = CouleurSelon(etat.Selectionnee);
      break;
    case ColEleveNaissance:
      c.Texte = TexteDateEleve();
      c.CouleurLignes = etat.AffichageListeEleves && lignes;
      break;
    case ColEleveSexe: c.Image = Eleves()->Sexe != 0 ? "SexeVenus" : "SexeMars"; break;
    case ColEleveIdentifiant:
      c.Texte = IdentifiantEleve();
      c.Marge = 3;
      c.CouleurLignes = lignes;
      break;
    case ColEleveClasse:
    case ColEleveTD:
    case ColEleveOption:
      c.Texte = colonne == ColEleveClasse ? TexteRessourcesEleve()
                : colonne == ColEleveTD   ? TexteTDEleve()
                                          : TexteOptionsEleve();
      c.Couleur = CouleurSelon(etat.Selectionnee);
      c.CouleurLignes = etat.AffichageListeEleves && lignes;
      break;
    case ColEleveMajeur:
      c.Texte = TexteMajeurEleve();
      c.CouleurLignes = lignes;
      break;
    case ColEleveNoNation: c.Texte = NumeroNationalEleve(); break;
    case ColEleveFamille: c.Texte = NomSousFamilleElement(Integer(FamilleAfficheeParGenre[3]), 3); break;
    case ColEleveGroupes:
      c.Texte = TexteGroupesEleve();
      c.CouleurLignes = lignes;
      break;
    case ColEleveEmail: c.Texte = EmailEleve(); break;
    case ColEleveNbJoursPresent:
      c.Texte = TexteNombreJoursPresenceEleve();
      c.ADroite = true;
      c.Marge = 3;
      // Unlike the other columns, this one keeps the line colour in consultation mode too; only
      // selection removes it.
      c.CouleurLignes = !etat.Selectionnee;
      break;
    case ColEleveProprietaire: c.Texte = ProprietaireEleve(); break;
    case ColEleveVisible: {
      // The lambda limits the guard's life to the reading itself. The visibility is read only
      // after the move to it has succeeded, and a student with an empty name counts as hidden.
      const bool visible = [] {
        TGardeVisibiliteEleve garde;
        return AllerVisibiliteEleveCourant() && VisibiliteEleveCourant() != 0 && !NomEleve().empty();
      }();
      c.Image = visible ? "Oeil" : "OeilBarre";
      break;
    }
    case ColElevePubliable:
      if (PublicationEleve() != 0) c.Image = "Publiable";
      break;
    default: break;
  }
  return c;
}

TCelluleEleve ContenuNomCompletEleve(const TEtatCelluleEleve& etat) {
  TCelluleEleve c;
  if (!Eleves() || XiNumeroCourant(Eleves()) == 0) return c;
  c.Texte = NomCompletEleve();
  c.Couleur = etat.Selectionnee                    ? TCouleurTexteEleve::Blanc
              : NombreClassesDeLEleveCourant() > 0 ? TCouleurTexteEleve::Noir
                                                   : TCouleurTexteEleve::Rouge;
  c.CouleurLignes = etat.AffichageListeEleves && !etat.Consultation && !etat.Selectionnee;
  return c;
}

TLigneCreationEleve ContenuCreationEleve(Byte colonne, bool creationEnCours) {
  TLigneCreationEleve l;
  switch (colonne) {
    case ColEleveNom:
      // Tested before creationEnCours: without the right to create, or in consultation, the
      // surname cell stays empty even during a creation.
      if (Consultation() || !DroitCreerEleve()) break;
      if (creationEnCours) l.Texte = LireChaineCourte(EleveEnSaisie.Nom, 25);
      else l = {TraduireCle("SupConstNouveau1"), true};
      break;
    case ColElevePrenom:
      if (creationEnCours) l.Texte = LireChaineCourte(EleveEnSaisie.Prenom, 25);
      break;
    case ColEleveNaissance:
      // A date of 0 means none was entered, so the cell is left empty instead of showing a date.
      if (creationEnCours && EleveEnSaisie.DateNaissance > 0)
        l.Texte = FormatDateTime("dd/mm/yyyy", EleveEnSaisie.DateNaissance);
      break;
    default: break;
  }
  return l;
}

// --- entries ----------------------------------------------------------------------------------

TResultatSaisie SaisirNomEleve(Cardinal eleve, const std::string& texte) {
  // The cut comes before the trim, so leading spaces count: two spaces and 25 letters leave 23
  // letters.
  const std::string nom = Trim(texte.substr(0, 25));
  if (nom.empty()) return Refuser("");
  EcrireSaisie(EleveEnSaisie.Nom, 25, nom);
  if (eleve == 0) {
    // From here TerminerCreationEleve has something to finish; no record exists yet.
    EleveEnSaisieACreer = true;
    return Accepter(true);
  }
  if (!SurEleve(eleve, [&] { return ModifierNomEleve(nom); })) return Refuser(TraduireCle(CleDejaDansListe));
  return Accepter(false, true);
}

TResultatSaisie SaisirPrenomEleve(Cardinal eleve, const std::string& texte) {
  const std::string prenom = texte.substr(0, 25);
  EcrireSaisie(EleveEnSaisie.Prenom, 25, prenom);
  if (eleve == 0) return Accepter(true);
  // A failed change gives the beep and message directly, without Refuser, because the entry is
  // still accepted and the list rebuilt.
  if (!SurEleve(eleve, [&] { return ModifierPrenomEleve(prenom); })) {
    BipSaisieEleve();
    AfficherMessage(GenreErreur, TraduireCle(CleDejaDansListe), "", MB_Ok);
  }
  return Accepter(false, true);
}

TResultatSaisie SaisirDateEleve(Cardinal eleve, double date, double aujourdhui) {
  // Both values are cut to whole days before comparing: 45000.75 against 45000 is the same day and
  // becomes 0, no date. This must precede the range check below.
  if (static_cast<Integer>(date) == static_cast<Integer>(aujourdhui)) date = 0;
  if (eleve != 0) {
    if (!(date > -1) || date > aujourdhui)
      return Refuser(FormatDateTime("dd/mm/yyyy", date) + " " + TraduireCle("SupAffEleveNEstPasDateValide"));
    TFicheEleve fiche{};
    XiCopierFiche(Eleves(), eleve, &fiche);
    // An unchanged date skips the change, and so can't be refused as a duplicate.
    if (fiche.DateNaissance != date) {
      EleveEnSaisie.DateNaissance = date;
      if (!SurEleve(eleve, [&] { return ModifierDateEleve(date); })) return Refuser(TraduireCle(CleDejaDansListe));
    }
    return Accepter(false, true);
  }
  EleveEnSaisie.DateNaissance = date;
  // Cleared before the attempt, so after a refusal TerminerCreationEleve does nothing until a
  // surname is entered again.
  EleveEnSaisieACreer = false;
  if (!CreerEleve(LireChaineCourte(EleveEnSaisie.Nom, 25), LireChaineCourte(EleveEnSaisie.Prenom, 25), date))
    return Refuser(TraduireCle(CleDejaDansListe));
  MarquerEleve(true);
  InvaliderFiltreEleves(RaisonFiltreCreation);
  SignalerModificationDonnees();
  return Accepter(true);
}

TResultatSaisie TerminerCreationEleve() {
  if (!EleveEnSaisieACreer) return {};
  // Number 0 selects the creation branch, with the date already under entry, 0 if none was given.
  TResultatSaisie r = SaisirDateEleve(0, EleveEnSaisie.DateNaissance, DateDuJour());
  if (!r.Accepte) return r;
  // Reached only on success: after a refusal the typed values stay in EleveEnSaisie.
  NouvelEleveEnSaisie();
  return Accepter(false, true, true);
}

TResultatSaisie BasculerSexeEleve(Cardinal eleve) {
  // The value toggled is the one in EleveEnSaisie, not the record's, so EleveEnSaisie must hold
  // this row's student beforehand.
  EleveEnSaisie.Sexe = EleveEnSaisie.Sexe != 0 ? 0 : 1;
  const Byte sexe = EleveEnSaisie.Sexe;
  SurEleve(eleve, [&] { return ModifierSexeEleve(sexe); });
  return Accepter(false, true, true);
}

TResultatSaisie SaisirSexeEleve(Cardinal creeLigne, const std::string& texte) {
  const std::string sexe = Trim(texte);
  // The whole text is compared, so "Fe" is refused although it begins with a valid letter.
  if (sexe != "M" && sexe != "F" && sexe != "m" && sexe != "f")
    return Refuser(sexe + " " + TraduireCle("SupAffEleveNEstPasValide"));
  const Byte valeur = (sexe == "F" || sexe == "f") ? 1 : 0;
  SurEleve(creeLigne, [&] { return ModifierSexeEleve(valeur); });
  // The sex ends the creation line's entries, so the values under entry are reset for the next
  // student.
  NouvelEleveEnSaisie();
  return Accepter(true, true, true);
}

TResultatSaisie SaisirEmailEleve(Cardinal eleve, const std::string& texte) {
  if (eleve == 0) return {};
  const std::string avant = EmailEleve(eleve);
  SurEleve(eleve, [&] { return ModifierEmailEleve(texte.substr(0, 60)); });
  // The address is read again and compared, so a refused or identical entry doesn't rebuild the
  // list.
  return Accepter(false, EmailEleve(eleve) != avant, true);
}

TResultatSaisie SaisirNumeroNationalEleve(Cardinal eleve, const std::string& texte) {
  if (eleve == 0 || !Eleves()) return {};
  const std::string numero = texte.substr(0, 13);
  // An empty number skips the search, so several students may be without one.
  if (!numero.empty()) {
    bool pris = false;
    PourChaqueEleve(IndexEleves::NumeroNational, [&] {
      // The student's own record is left out, so typing his present number again is no duplicate.
      pris = XiNumeroCourant(Eleves()) != eleve && NumeroNationalEleve() == numero;
      return pris;
    });
    if (pris) return Refuser(TraduireCle("EcrAffInfosEleveIdentEleveNumeroNationalExisteDeja"));
  }
  TFicheEleve fiche{};
  XiCopierFiche(Eleves(), eleve, &fiche);
  const bool change = LireChaineCourte(fiche.NumeroNational, 16) != numero;
  if (change) SurEleve(eleve, [&] { return ModifierNumeroNationalEleve(numero); });
  return Accepter(false, change, true);
}

TResultatSaisie BasculerVisibiliteEleve(Cardinal eleve) {
  if (eleve == 0) return {};
  bool change = false;
  SurEleve(eleve, [&] {
    TGardeVisibiliteEleve garde;
    // The new value is the opposite of the current one; change stays false when there is no
    // visibility to move to, and the recalculation below is then skipped.
    if (AllerVisibiliteEleveCourant()) change = ModifierVisibiliteEleve(VisibiliteEleveCourant() != 0 ? 0 : 1);
    return change;
  });
  if (change) {
    TEnsembleNumeros selection;
    // The selection is read before the shown flags are recalculated and applied again afterwards,
    // so that the user keeps it.
    InfosListes[TypeListeCourante].Liste->LireSelection(selection);
    RecalculerVisibilitesAffichees();
    InfosListes[TypeListeCourante].Liste->AppliquerSelection(selection);
  }
  return Accepter(false, true, true);
}

TResultatSaisie BasculerPubliableEleve(Cardinal eleve) {
  if (eleve == 0) return {};
  SurEleve(eleve, [] { return ModifierPublicationEleve(PublicationEleve() == 0); });
  return Accepter(false, true, true);
}

bool ModificationColonneEleveAutorisee(Byte colonne) {
  if (colonne == ColEleveVisible) return true;
  return !Consultation() && DroitModifierEleve();
}

bool CreationEleveAutorisee() { return !Consultation() && DroitCreerEleve(); }

// --- for the list frame ---------------------------------------------------------------------

std::string TexteInitialSaisieEleve(Byte colonne, Cardinal eleve) {
  switch (colonne) {
    case ColEleveNom: return eleve ? LireChaineCourte(EleveEnSaisie.Nom, 25) : std::string();
    case ColElevePrenom: return eleve ? LireChaineCourte(EleveEnSaisie.Prenom, 25) : std::string();
    case ColEleveNaissance:
      return FormatDateTime("dd/mm/yyyy", EleveEnSaisie.DateNaissance > 0 ? EleveEnSaisie.DateNaissance : DateDuJour());
    case ColEleveEmail: return EmailEleve(eleve);
    case ColEleveNoNation: {
      TFicheEleve f{};
      XiCopierFiche(Eleves(), eleve, &f);
      return LireChaineCourte(f.NumeroNational, 16);
    }
    default: return {};
  }
}

TResultatSaisie SaisirDateEleveTexte(Cardinal eleve, const std::string& texte) {
  const std::string date = Trim(texte);
  // An empty text passes as 0: on a row it removes the date, on the creation line it creates the
  // student without one.
  if (date.empty()) return SaisirDateEleve(eleve, 0, DateDuJour());
  double valeur = 0;
  try {
    valeur = double(StrToDate(date));
  } catch (const std::exception&) {
    // StrToDate throws on a text that is no date; catching it here turns that into an ordinary
    // refusal for the frame.
    return Refuser(date + " " + TraduireCle("SupAffEleveNEstPasDateValide"));
  }
  return SaisirDateEleve(eleve, valeur, DateDuJour());
}

// The conversion to Integer drops any time of day, leaving the whole day number that
// SaisirDateEleve compares with.
double DateDuJour() { return double(Integer(Date())); }
