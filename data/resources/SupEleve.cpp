/*
 * Keeps the students table, UniteEleves: its indexes, its ".ELE" declaration with conversions and
 * callbacks, its key lookups and the texts drawn from a student. All of it turns on one shared
 * record buffer, reached through Eleves(), which is null while there is no table; the readers test
 * it for that reason. A lookup writes the key fields into that buffer and searches one index, and
 * the student found then stays there for the text functions to read. The variants taking a record
 * number or an address go through SurNumero or NumeroDAdresse instead, so the caller's current
 * student is kept. Texts of places, countries and admission modes come through the ReferencesEleve
 * hooks, which other units fill.
 */
#include "data/resources/SupEleve.h"

#include <cstring>

#include "data/resources/EcransHooks.h"
#include "data/resources/PileTraitements.h"
#include "data/resources/SupAppartenances.h"
#include "database/ComparaisonsCles.h"
#include "framework/Traduction.h"
#include "netlib/BaseUtilisateurs.h"
#include "netlib/Droits.h"
#include "platform/SysUtils.h"

TUniteTable<TFicheEleve> UniteEleves("SupEleve", NT_ELE);
// The last identifier given out, not the next one: AjouterEleve writes this value plus one into
// the record and moves the counter only once the record is stored.
Cardinal CompteurIdentifiantsEleves = 0;
TReferencesEleve ReferencesEleve;

namespace {

Cardinal Courant() { return UniteEleves.Courant(); }

// The callers below pass a null field when there is no buffer. The same test made here means that
// null is never read.
std::string T(const Byte* champ, Integer maximum) { return Eleves() ? LireChaineCourte(champ, maximum) : ""; }

}  // namespace

// --- table routines ---------------------------------------------------------------------

void CreerTableEleves() {
  using F = TFicheEleve;
  using I = IndexEleves;
  // One key part can serve several indexes. The order inside an index's list is the sort order, so
  // {nom, date} and {nom, prenom, date} give different walks.
  const TCleIndex nom = Cle(&F::Nom), prenom = Cle(&F::Prenom), date = Cle(&F::DateNaissance);
  // The visible and marked students first.
  const TCleIndex visible = Cle(&F::Visible, ComparerOctetDecroissant),
                  marque = Cle(&F::Marque, ComparerOctetDecroissant);
  // A key buffer filled by a lookup must set every part of the index it names. IdentifiantExterne
  // admits duplicates because many students may have an empty one; ModifierIdentifiantEleve is
  // what refuses a second holder of a non-empty one. NombreEleves depends on the descending
  // Visible and Marque parts, since it counts by the position of a key in that index.
  UniteEleves.CreerTable({
      {I::Adresse, IndexAvecDoublons, {Cle(&F::Adresse)}},
      {I::NomPrenomDate, IndexUnique, {nom, prenom, date}},
      {I::VisibleMarqueNom, IndexAvecDoublons, {visible, marque, nom, prenom}},
      {I::NumeroNational, IndexAvecDoublons, {Cle(&F::NumeroNational)}},
      {I::Identifiant, IndexUnique, {Cle(&F::Identifiant)}},
      {I::IdentifiantExterne, IndexAvecDoublons, {Cle(&F::IdentifiantExterne)}},
      {I::NomDate, IndexAvecDoublons, {nom, date}},
      {I::NomPrenom, IndexAvecDoublons, {nom, prenom}},
  });
}

void LibererTableEleves() { UniteEleves.LibererTable(); }

void DeclarerTableEleves() {
  // Reading follows the layout of the open base, so VersionBaseOuverte must be set before this
  // call. Writing goes through EcrireEleveStocke, which takes no layout rank. The rank is captured
  // by value below because the conversion is used after this function has returned.
  const std::size_t rang = ChoisirDisposition(DispositionsEleve(), VersionBaseOuverte);
  TProceduresNetXi p = UniteEleves.Conversions(
      [rang](const Byte* s, TFicheEleve& f, Integer n, TypeGenreModif g) { return LireEleveStocke(rang, s, f, n, g); },
      EcrireEleveStocke);
  // The visibility records follow the students' creations and deletions,
  // local or received.
  p.AvantSignalement = [](TypeGenreModif g, Integer) {
    // Done before the deletion is signalled, with Courant() naming the student whose visibility
    // record must go.
    if (g == GM_Suppression) ReferencesEleve.SupprimerVisibilite(Courant());
  };
  // Creation is handled afterwards, the reverse of deletion: the visibility record needs the
  // number of a student that already exists.
  p.ApresSignalement = [](TypeGenreModif g, Integer) {
    if (g == GM_Creation) ReferencesEleve.CreerVisibilite(Courant());
  };
  // Same pairing for changes that are applied rather than signalled: visibility goes before a
  // deletion and comes after a creation.
  p.AvantApplication = [](const Byte*, void*, TypeGenreModif g) {
    if (g == GM_Suppression) ReferencesEleve.SupprimerVisibilite(Courant());
  };
  p.ApresApplication = [](const Byte*, void*, TypeGenreModif g) {
    if (g == GM_Creation) ReferencesEleve.CreerVisibilite(Courant());
    // Only an applied deletion refreshes the selection list from here; the signalled ones above do
    // not.
    if (g == GM_Suppression) ActualiserListeElevesSelection();
  };
  p.AllerAAdresse = AllerEleveNumeroReseau;
  p.ApresChargement = [] { return CreerParDefautSaufFusion(CreerElevesParDefaut); };
  UniteEleves.Declarer(DispositionsEleve(), rang, ".ELE", p);
}

void CreerElevesParDefaut() { TEmpilementTraitement traitement(CM_CREER_ELEVES_PAR_DEFAUT); }

void SauverPositionEleve() { UniteEleves.SauverPointeur(); }
void RestaurerPositionEleve() { UniteEleves.RestaurerPointeur(); }

// Clears the whole record first, so anything set in the buffer before this call is lost.
// CreerEleve therefore fills in the names and the date after it. With no buffer it does nothing.
void InitialiserEleve() {
  TFicheEleve* f = Eleves();
  if (!f) return;
  UniteEleves.ViderTampon();
  f->Visible = 1;
  f->Marque = 1;
  f->Publie = 1;
  EcrireChaineCourte(f->Proprietaire, 3, CodeUtilisateurConnecte);
}

// --- lookups --------------------------------------------------------------------------------

std::string NomEleveCoupe(const std::string& texte) {
  // Must stay equal to the 25 characters that Nom, NomJeuneFille and Prenom hold in their 26
  // bytes.
  constexpr std::size_t kLongueur = 25;
  if (texte.size() <= kLongueur) return texte;
  // Only a cut text is trimmed. A name with 24 letters, a blank and more text is cut to 25
  // characters, then loses the blank and comes out with 24. A five-character "Jean " fits, so it
  // keeps its blank. Thirty blanks come out empty.
  std::string coupe = texte.substr(0, kLongueur);
  while (!coupe.empty() && coupe.back() == ' ') coupe.pop_back();
  return coupe;
}

bool AllerEleveNumeroReseau(Integer adresse) { return UniteEleves.AllerAAdresse(adresse, IndexEleves::Adresse); }

bool AllerEleveParNomPrenomDate(const std::string& nom, const std::string& prenom, double date) {
  // The key is cut just as CreerEleve and the name changes cut what they store; a key that kept a
  // trailing blank would differ from the stored name.
  return UniteEleves.Chercher(IndexEleves::NomPrenomDate, [&] {
    EcrireChaineCourte(Eleves()->Nom, 25, NomEleveCoupe(nom));
    EcrireChaineCourte(Eleves()->Prenom, 25, NomEleveCoupe(prenom));
    Eleves()->DateNaissance = date;
  });
}

bool AllerEleveParIdentifiant(Cardinal identifiant) {
  return UniteEleves.Chercher(IndexEleves::Identifiant, [=] { Eleves()->Identifiant = identifiant; });
}

bool AllerEleveParIdentifiantExterne(const std::string& identifiant) {
  return UniteEleves.Chercher(IndexEleves::IdentifiantExterne,
                              [&] { EcrireChaineCourte(Eleves()->IdentifiantExterne, 80, identifiant); });
}

bool AllerEleveParNomDate(const std::string& nom, double date) {
  return UniteEleves.Chercher(IndexEleves::NomDate, [&] {
    EcrireChaineCourte(Eleves()->Nom, 25, NomEleveCoupe(nom));
    Eleves()->DateNaissance = date;
  });
}

bool AllerEleveParNomPrenom(const std::string& nom, const std::string& prenom) {
  return UniteEleves.Chercher(IndexEleves::NomPrenom, [&] {
    EcrireChaineCourte(Eleves()->Nom, 25, NomEleveCoupe(nom));
    EcrireChaineCourte(Eleves()->Prenom, 25, NomEleveCoupe(prenom));
  });
}

bool ExisteEleve(Cardinal numero) {
  // The routine runs only when the student could be read, so reaching it is the answer; otherwise
  // SurNumero hands back the false given as default.
  return UniteEleves.SurNumero<bool>(numero, false, [] { return true; });
}

bool ExisteEleveNumeroReseau(Integer adresse) { return EleveDeNumeroReseau(adresse) != 0; }

Integer NumeroReseauEleve(Cardinal numero) {
  return UniteEleves.SurNumero<Integer>(numero, 0, [] { return Eleves()->Adresse; });
}

Cardinal EleveDeNumeroReseau(Integer adresse) { return UniteEleves.NumeroDAdresse(adresse, IndexEleves::Adresse); }

// --- texts ------------------------------------------------------------------------------------

std::string NomEleve() { return T(Eleves() ? Eleves()->Nom : nullptr, 25); }
std::string NomJFEleve() { return T(Eleves() ? Eleves()->NomJeuneFille : nullptr, 25); }
std::string PrenomEleve() { return T(Eleves() ? Eleves()->Prenom : nullptr, 25); }
// The blank is added only with a first name, so a student without one gives no trailing blank.
std::string NomPrenomEleve() {
  const std::string prenom = PrenomEleve();
  return prenom.empty() ? NomEleve() : NomEleve() + " " + prenom;
}
std::string IdentifiantEleve() { return T(Eleves() ? Eleves()->IdentifiantExterne : nullptr, 80); }
std::string NumeroNationalEleve() { return T(Eleves() ? Eleves()->NumeroNational : nullptr, 16); }
std::string EmailEleve() { return T(Eleves() ? Eleves()->EMail : nullptr, 60); }
std::string CursusEleve() { return T(Eleves() ? Eleves()->Cursus : nullptr, 60); }
std::string Adresse1Eleve() { return T(Eleves() ? Eleves()->Adresse1 : nullptr, 60); }
std::string Adresse2Eleve() { return T(Eleves() ? Eleves()->Adresse2 : nullptr, 60); }
std::string CodePostalEleve() { return T(Eleves() ? Eleves()->CodePostal : nullptr, 5); }
std::string TelFixeEleve() { return T(Eleves() ? Eleves()->Fixe : nullptr, 20); }
std::string TelPortableEleve() { return T(Eleves() ? Eleves()->Portable : nullptr, 20); }
std::string ProprietaireEleve() { return T(Eleves() ? Eleves()->Proprietaire : nullptr, 3); }
Byte PublicationEleve() { return Eleves() ? Eleves()->Publie : 0; }

namespace {

// Reference 0 means none and gives an empty text without asking the other table.
std::string TexteReference(const std::function<std::string(Cardinal)>& texte, Cardinal numero) {
  return numero != 0 && texte ? texte(numero) : "";
}

}  // namespace

std::string VilleEleve() { return Eleves() ? TexteReference(ReferencesEleve.LibelleLieu, Eleves()->Ville) : ""; }
std::string LibelleLieuNaissanceEleve() {
  return Eleves() ? TexteReference(ReferencesEleve.LibelleLieu, Eleves()->LieuNaissance) : "";
}
std::string NomPaysEleve() { return Eleves() ? TexteReference(ReferencesEleve.NomPays, Eleves()->Pays) : ""; }
// Nationality has no field of its own: it is read from the same Pays reference as the country
// name, through another hook.
std::string NationaliteEleve() {
  return Eleves() ? TexteReference(ReferencesEleve.Nationalite, Eleves()->Pays) : "";
}
std::string LibelleModaliteAdmissionEleve() {
  return Eleves() ? TexteReference(ReferencesEleve.LibelleModalite, Eleves()->ModaliteAdmission) : "";
}

std::string TexteDateEleve() {
  // Written as a negated "greater than" so that zero, negative values and NaN all count as no
  // date.
  if (!Eleves() || !(Eleves()->DateNaissance > 0)) return "";
  return FormatDateTime("dd/mm/yyyy", Eleves()->DateNaissance);
}

std::string TexteSexeEleve(bool longue) {
  // Any nonzero value counts as feminine, not just 1.
  const bool feminin = Eleves() && Eleves()->Sexe != 0;
  if (longue) return TraduireCle(feminin ? "SupAffEleveFeminin" : "SupAffEleveMasculin");
  return TraduireCle(feminin ? "SupAffEleveF" : "SupAffEleveM");
}

std::string TexteRedoublantEleve(bool longue) {
  const bool redoublant = Eleves() && Eleves()->Redoublant != 0;
  // The long form speaks only for a repeating student; the short form always gives a true or false
  // text.
  if (longue) return redoublant ? TraduireCle("SupAffEleveRedoublant") : "";
  return TraduireCle(redoublant ? "SupConst/Vrai" : "SupConst/Faux");
}

std::string TexteMajeurEleve(TDateTime maintenant) {
  if (!Eleves() || !(Eleves()->DateNaissance > 0)) return "";
  // The difference is in days with their fraction, and the limit itself is excluded. For a birth
  // date of 30000, 36575 gives nothing while 36575.5 gives the text, so with Now() the time of day
  // counts.
  return maintenant - Eleves()->DateNaissance > 6575 ? TraduireCle("SupAffEleveMajeur") : "";
}

std::string TexteMajeurEleve() { return TexteMajeurEleve(Now()); }

std::string PremierPrenomEleve() {
  const std::string prenom = PrenomEleve();
  const std::size_t debut = prenom.find_first_not_of(' ');
  if (debut == std::string::npos) return "";
  const std::size_t blanc = prenom.find(' ', debut);
  // The +1 keeps the blank. For " Anne Marie", debut is 1 and blanc is 5, so five characters are
  // taken: "Anne ". A text of blanks alone has already answered empty above.
  return blanc == std::string::npos ? prenom.substr(debut) : prenom.substr(debut, blanc - debut + 1);
}

bool MotDePasseEleveDefini() {
  if (!Eleves()) return false;
  // Byte 0 is the length. The second bound stops at index 16 whatever that length says, so the
  // loop stays inside the 17-byte field. A length above 0 whose bytes are all zero still answers
  // false.
  for (Integer i = 1; i <= Eleves()->MotDePasse[0] && i < Integer(sizeof(TFicheEleve::MotDePasse)); ++i) {
    if (Eleves()->MotDePasse[i] != 0) return true;
  }
  return false;
}

// Each of these moves to student n, calls the version without argument on the buffer, then returns
// to the former student. Inside the routine, the call without argument picks that other overload,
// so there is no recursion.
std::string NomPrenomEleve(Cardinal n) { return UniteEleves.SurNumero<std::string>(n, "", [] { return NomPrenomEleve(); }); }
std::string IdentifiantEleve(Cardinal n) { return UniteEleves.SurNumero<std::string>(n, "", [] { return IdentifiantEleve(); }); }
std::string NomEleve(Cardinal n) { return UniteEleves.SurNumero<std::string>(n, "", [] { return NomEleve(); }); }
std::string PrenomEleve(Cardinal n) { return UniteEleves.SurNumero<std::string>(n, "", [] { return PrenomEleve(); }); }
std::string TexteDateEleve(Cardinal n) { return UniteEleves.SurNumero<std::string>(n, "", [] { return TexteDateEleve(); }); }
std::string EmailEleve(Cardinal n) { return UniteEleves.SurNumero<std::string>(n, "", [] { return EmailEleve(); }); }
