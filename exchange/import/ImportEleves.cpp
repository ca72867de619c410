// The students, with their countries, places, admission modes, families
// and diplomas.
#include <cstring>

#include "data/courses/SupExtractionRessources.h"
#include "data/resources/SupAppartenances.h"
#include "data/resources/SupEleve.h"
#include "data/resources/SupFamilles.h"
#include "data/resources/SupReferences.h"
#include "data/resources/SupRessource.h"
#include "database/ComparaisonsCles.h"
#include "exchange/import/ControlesImport.h"
#include "exchange/import/ImportGenres.h"
#include "framework/Traduction.h"

namespace {

const TypeValeursLigneImport& V() { return ValeursLigneImport; }
TFicheEleve* E() { return Eleves(); }

// Reads the student's record again after work on other tables, so that later comparisons through
// E() bear on that student; number 0 is passed over.
void LireEleveCourantDeNouveau(Cardinal eleve) {
  if (eleve != 0) XiLire(Eleves(), eleve);
}

// The nationality serves as the search key, on thirty characters at most, and as both texts of a
// country created when none is found. A refused creation gives 0 and is not counted.
Cardinal TrouverOuCreerPays(const std::string& nationalite) {
  TGardePosition garde(UnitePays);
  if (UnitePays.Chercher(IndexPays::Nom, [&] { EcrireChaineCourte(Pays()->Nom, 30, nationalite); }))
    return UnitePays.Courant();
  if (!CreerPays(nationalite, nationalite, " ")) return 0;
  ++CompteursImport.PaysCrees;
  return UnitePays.Courant();
}

Cardinal TrouverOuCreerModalite(const std::string& nom) {
  TGardePosition garde(UniteModalites);
  // The label found is compared with the first 60 characters of the name, so a 70-character label
  // can match the stored one and is not created again at each import.
  if (AllerModaliteParLibelle(nom) && LibelleModaliteCourante() == nom.substr(0, 60)) return UniteModalites.Courant();
  if (!CreerModalite(nom)) return 0;
  ++CompteursImport.ModalitesCreees;
  return UniteModalites.Courant();
}

// Another student holds the national number.
bool NumeroNationalPris(const std::string& numero, Cardinal eleve) {
  // The search moves the current student and overwrites the key field in its record, hence the
  // guard around it.
  TGardePosition garde(UniteEleves);
  return UniteEleves.Chercher(IndexEleves::NumeroNational,
                              [&] { EcrireChaineCourte(E()->NumeroNational, 16, numero); }) &&
         UniteEleves.Courant() != eleve;
}

// The line's national number given to the current student unless another
// student has it (counted as refused); whether it was written.
bool AppliquerNumeroNational(bool creation) {
  const std::string& numero = V().NumeroNationalEtudiant;
  // On an update, an absent or unchanged number stops here, before the search for another holder.
  if (!creation && (numero.empty() || numero == NumeroNationalEleve())) return false;
  // A number held by someone else is counted as ignored, but the rest of the line still applies to
  // the student.
  if (!numero.empty() && NumeroNationalPris(numero, UniteEleves.Courant())) {
    ++CompteursImport.NbNumerosNationauxIgnores;
    return false;
  }
  return !numero.empty() && ModifierNumeroNationalEleve(numero);
}

// The line's diplomas: the student joins every resource of the lists when
// the last element was found; whether a new membership was made.
bool AppliquerDiplomes() {
  if (V().DiplomeEtudiant.empty() && V().IdentDiplomeEtudiant.empty()) return false;
  // Saved before the lists are walked; the memberships and the final reading again need this
  // number.
  const Cardinal eleve = UniteEleves.Courant();
  TContexteReference contexte;
  {
    // The guard covers just the walk over the resources. A false answer leaves before the first
    // membership, so nothing is attached even if earlier elements were found.
    TGardePosition garde(UniteRessources);
    if (!ImporterListeDiplomes(V().DiplomeEtudiant, V().CodeDiplomeEtudiant, V().IdentDiplomeEtudiant, contexte))
      return false;
  }
  bool lie = false;
  for (Cardinal ressource : contexte.Trouvees) {
    const Byte genre = GenreDeRessource(ressource);
    // An existing membership is passed over, so importing the same file again does not report the
    // student as modified for it.
    if (AllerRelationEleveRessource(eleve, genre, ressource)) continue;
    if (AjouterEleveARessource(eleve, ressource)) lie = true;
  }
  // EcrireEleve goes on comparing the line with E() after this call, so the student's record has
  // to be back in place.
  LireEleveCourantDeNouveau(eleve);
  return lie;
}

}  // namespace

// ---------------------------------------------------------------- names

bool ExisteEleveDeMemeNom(const std::string& nom) {
  if (!E()) return false;
  Byte cle[26];
  std::memset(cle, 0, sizeof cle);
  EcrireChaineCourte(cle, 25, nom);
  // The index walk starts at the 25-character key and lasts while the stored key equals it.
  // MemeNomImport then decides on the name itself, so two long names sharing their first 25
  // characters are not confused by the key alone.
  return UniteEleves.PourChaqueDepuis(
      IndexEleves::NomPrenom, [&] { std::memcpy(E()->Nom, cle, sizeof cle); },
      [&] { return ComparerChaineCourte(E()->Nom, cle, 26) == 0; }, [&] { return MemeNomImport(NomEleve(), nom); });
}

Integer CompterElevesDeMemeNomParcours(const std::string& nom) {
  Integer n = 0;
  PourChaqueEleve(0, [&] {
    if (MemeNomImport(NomEleve(), nom)) ++n;
    // Returning false keeps the walk going to the last student, which a count needs.
    return false;
  });
  return n;
}

// ---------------------------------------------------------------- the students kind

void TImportEleves::DebutDeLigne(TOWKFichierImport& fichier) {
  TImportGenre::DebutDeLigne(fichier);
  // A sex the file does not give leaves a stored student's as it is; a new
  // student without one is a man.
  ValeursLigneImport.SexeEtudiant.clear();
}

// A name or an identifier is enough; a first name or a birth date alone is not.
std::string TImportEleves::LigneIncomplete() const {
  return V().NomEtudiant.empty() && V().IdentEtudiant.empty()
             ? Q_CLE_TRADUCTION("EcrImportErreurLigneIgnoreeEleveIdentVide")
             : "";
}

// Identifies the student by identifier, then by name, first name and date. Just one student is
// updated or created, or the line is ignored with a reason.
void TImportEleves::ImporterLigne() {
  TGardePosition garde(UniteEleves);
  const std::string &nom = V().NomEtudiant, &prenom = V().PrenomEtudiant;
  const double date = V().DateNaissanceEtudiant;
  if (!V().IdentEtudiant.empty()) {
    if (AllerEleveParIdentifiantExterne(V().IdentEtudiant)) {
      if (nom.empty()) {
        // Without a name, just the values the line gives are compared. One difference is taken as
        // a correction; a differing date together with a differing first name means another
        // person.
        const int differences = (date != 0 && date != E()->DateNaissance) + (!prenom.empty() && prenom != PrenomEleve());
        if (differences >= 2) return Ignorer(MotifIdentifiantAutreElement);
      } else {
        // Here an absent first name or date counts as a difference when one is stored. A new name
        // with the same first name and date gives 1 and updates the student; a new name with no
        // date, against a stored date, gives 2 and the line is ignored.
        const int differences = (prenom != PrenomEleve()) + (nom != NomEleve()) + (date != E()->DateNaissance);
        if (differences > 1 || (nom != NomEleve() && date != 0 && date != E()->DateNaissance)) return Ignorer(MotifIdentifiantAutreElement);
      }
      return MettreAJour();
    }
    // An unknown identifier with a name goes on below as a search by name.
    if (nom.empty()) return Ignorer(MotifIdentifiantInconnuSansNom);
  }
  // Without a student of that name the closer searches are pointless, and the new one is no
  // homonym.
  if (!ExisteEleveDeMemeNom(nom)) return Creer(false);
  if (AllerEleveParNomPrenomDate(nom, prenom, date)) return MettreAJour();
  // Whether a student of that name has that date (or first name): the
  // walk stops at the first.
  const auto premier = [] { return true; };
  // The exact match was ruled out above, so a student with this name and date has another first
  // name: the line's student is created as a homonym.
  if (PourChaqueEleveNomDate(nom, date, premier)) {
    if (AllerEleveParNomDate(nom, date)) Creer(true);
    return;
  }
  // The other near match, with the same name and first name but another date, is also created as a
  // homonym.
  if (PourChaqueEleveNomPrenom(nom, prenom, premier)) {
    if (AllerEleveParNomPrenom(nom, prenom)) Creer(true);
    return;
  }
  // Sharing just the family name is not enough to count as a homonym.
  Creer(false);
}

namespace {

// The values of the line written over the current student's; whether one
// was applied. The identity (name, first name, date, identifier) is
// written by the caller.
bool EcrireEleve(bool creation) {
  bool modifie = false;
  // An empty value on the line leaves the stored one alone, so an import can't erase a text. A
  // change counts once its write succeeds.
  auto texte = [&](const std::string& valeur, const std::string& stocke, bool (*ecrire)(const std::string&)) {
    if (!valeur.empty() && valeur != stocke && ecrire(valeur)) modifie = true;
  };
  if (AppliquerNumeroNational(creation)) modifie = true;
  texte(V().NomJeuneFilleEtudiant, NomJFEleve(), &ModifierNomJFEleve);
  if (creation || !V().SexeEtudiant.empty()) {
    // Just the text F gives 1; anything else, an empty text on creation included, gives 0.
    const Byte sexe = V().SexeEtudiant == "F" ? 1 : 0;
    if ((E()->Sexe != 0) != (sexe != 0) && ModifierSexeEleve(sexe)) modifie = true;
  }
  texte(V().EMailEtudiant, EmailEleve(), &ModifierEmailEleve);
  if (!V().RedoublantEtudiant.empty()) {
    // An absent value was skipped above. O sets the flag and any other text, such as N, clears it.
    const bool redoublant = V().RedoublantEtudiant == "O";
    if ((E()->Redoublant != 0) != redoublant && ModifierRedoublantEleve(redoublant)) modifie = true;
  }
  // Comparing the names first avoids looking up or creating a country for an unchanged value. The
  // numbers are then compared, and 0, a country that could not be made, leaves the student as is.
  if (!V().NationaliteEtudiant.empty() && NomPaysEleve() != V().NationaliteEtudiant) {
    const Cardinal pays = TrouverOuCreerPays(V().NationaliteEtudiant);
    if (pays != 0 && pays != E()->Pays && ModifierPaysEleve(pays)) modifie = true;
  }
  if (!V().LieuNaissanceEtudiant.empty() && LibelleLieuNaissanceEleve() != V().LieuNaissanceEtudiant) {
    const Cardinal lieu = TrouverOuCreerLieuImport(V().LieuNaissanceEtudiant);
    if (lieu != 0 && lieu != E()->LieuNaissance && ModifierLieuNaissanceEleve(lieu)) modifie = true;
  }
  if (AppliquerDiplomes()) modifie = true;
  texte(V().Adresse1Etudiant, Adresse1Eleve(), &ModifierAdresse1Eleve);
  texte(V().Adresse2Etudiant, Adresse2Eleve(), &ModifierAdresse2Eleve);
  texte(V().CodePostalEtudiant, CodePostalEleve(), &ModifierCodePostalEleve);
  // The town goes through the same place search as the birthplace, so one place record can serve
  // both.
  if (!V().VilleEtudiant.empty() && VilleEleve() != V().VilleEtudiant) {
    const Cardinal lieu = TrouverOuCreerLieuImport(V().VilleEtudiant);
    if (lieu != 0 && lieu != E()->Ville && ModifierVilleEleve(lieu)) modifie = true;
  }
  texte(V().TelFixeEtudiant, TelFixeEleve(), &ModifierTelFixeEleve);
  texte(V().TelPortableEtudiant, TelPortableEleve(), &ModifierTelPortableEleve);
  texte(V().CursusEtudiant, CursusEleve(), &ModifierCursusEleve);
  if (!V().ModaliteAdmissionEtudiant.empty() && LibelleModaliteAdmissionEleve() != V().ModaliteAdmissionEtudiant) {
    const Cardinal modalite = TrouverOuCreerModalite(V().ModaliteAdmissionEtudiant);
    if (modalite != 0 && modalite != E()->ModaliteAdmission && ModifierModaliteAdmissionEleve(modalite))
      modifie = true;
  }
  if (AppliquerFamilleImport(GF_Eleve, UniteEleves.Courant(), V().FamilleEtudiant, !creation)) modifie = true;
  return modifie;
}

}  // namespace

// Expects the student to update as the current one. The check on the identifier comes before the
// first write, so a line carrying another identifier than the stored one changes nothing.
void TImportEleves::MettreAJour() {
  const std::string stocke = IdentifiantEleve();
  if (!V().IdentEtudiant.empty() && !stocke.empty() && stocke != V().IdentEtudiant) return Ignorer(MotifIdentifiantDejaAttribue);
  bool modifie = false;
  auto texte = [&](const std::string& valeur, const std::string& ancien, bool (*ecrire)(const std::string&)) {
    if (!valeur.empty() && valeur != ancien && ecrire(valeur)) modifie = true;
  };
  texte(V().PrenomEtudiant, PrenomEleve(), &ModifierPrenomEleve);
  texte(V().NomEtudiant, NomEleve(), &ModifierNomEleve);
  if (V().DateNaissanceEtudiant != 0 && V().DateNaissanceEtudiant != E()->DateNaissance &&
      ModifierDateEleve(V().DateNaissanceEtudiant))
    modifie = true;
  // Given the refusal above, this write can only fill in an identifier that was empty.
  texte(V().IdentEtudiant, stocke, &ModifierIdentifiantEleve);
  if (EcrireEleve(false)) modifie = true;
  ChangerExtractionEleve(true);
  // Counts the student once, whatever the number of changed fields, and not at all when the line
  // matched what was stored.
  if (modifie) ++CompteursImport.Modifies;
}

void TImportEleves::Creer(bool homonyme) {
  if (!CreerEleve(V().NomEtudiant, V().PrenomEtudiant, V().DateNaissanceEtudiant)) {
    // A refused creation is recorded as an ignored line for a homonym only; otherwise it ends
    // without a reason.
    if (homonyme) Ignorer(MotifCreationRefusee);
    return;
  }
  ++CompteursImport.Crees;
  // A homonym raises both counters: one such student adds 1 to Crees and 1 to NbHomonymesCrees.
  if (homonyme) ++CompteursImport.NbHomonymesCrees;
  if (!V().IdentEtudiant.empty()) ModifierIdentifiantEleve(V().IdentEtudiant);
  // Runs after the creation because it writes to the current student. Passing true makes the sex
  // be considered even if the line leaves it out.
  EcrireEleve(true);
  ChangerExtractionEleve(true);
}

std::vector<Integer> TImportEleves::ValeursRapport() const {
  const TCompteursImport& c = CompteursImport;
  // Same grouping in threes as the other reports. The classes and parts are here because a
  // student's diploma list can create them.
  return {c.Crees, 39, 40, c.Modifies, 49, 50, c.PaysCrees, 43, 44, c.LieuxCrees, 45, 46, c.ClassesCreees, 21, 22,
          c.PartiesTDCreees, 25, 26, c.PartiesOptionCreees, 23, 24, c.ModalitesCreees, 60, 61,
          c.FamillesCreees, 58, 59, c.SousFamillesCreees, 3, 4};
}
